// The quantities of the per-conductor load-flow results as tables, so that filling,
// spreading, bounding and copying walk one list: the 28 voltages of a node result with the
// two conductors each lies between, and the nine currents of element and branch results.
#pragma once

#include <cstdint>

#include "core/model/resultaten.h"

namespace wexa {

// A node voltage: the voltage of conductor A (1..9) against conductor B, or against remote
// earth when B is 0.
struct TLF9NodeQuantity {
  TLF9Waarde TLF9KnoopResult::*Field;
  int8_t A;
  int8_t B;
};

inline constexpr TLF9NodeQuantity LF9NodeQuantities[28] = {
    {&TLF9KnoopResult::Ua, 1, 0},    {&TLF9KnoopResult::Ub, 2, 0},    {&TLF9KnoopResult::Uc, 3, 0},
    {&TLF9KnoopResult::Un, 4, 0},    {&TLF9KnoopResult::Upe, 5, 0},   {&TLF9KnoopResult::Uan, 1, 4},
    {&TLF9KnoopResult::Ubn, 2, 4},   {&TLF9KnoopResult::Ucn, 3, 4},   {&TLF9KnoopResult::Uae, 1, 5},
    {&TLF9KnoopResult::Ube, 2, 5},   {&TLF9KnoopResult::Uce, 3, 5},   {&TLF9KnoopResult::Uab, 1, 2},
    {&TLF9KnoopResult::Uac, 1, 3},   {&TLF9KnoopResult::Ubc, 2, 3},   {&TLF9KnoopResult::Uh1, 6, 0},
    {&TLF9KnoopResult::Uh2, 7, 0},   {&TLF9KnoopResult::Uh3, 8, 0},   {&TLF9KnoopResult::Uh4, 9, 0},
    {&TLF9KnoopResult::Uh1n, 6, 4},  {&TLF9KnoopResult::Uh2n, 7, 4},  {&TLF9KnoopResult::Uh3n, 8, 4},
    {&TLF9KnoopResult::Uh4n, 9, 4},  {&TLF9KnoopResult::Uh1h2, 6, 7}, {&TLF9KnoopResult::Uh1h3, 6, 8},
    {&TLF9KnoopResult::Uh1h4, 6, 9}, {&TLF9KnoopResult::Uh2h3, 7, 8}, {&TLF9KnoopResult::Uh2h4, 7, 9},
    {&TLF9KnoopResult::Uh3h4, 8, 9},
};

// The currents of an element result per conductor 1..9 (entry c - 1).
inline constexpr TLF9Waarde TLF9ElementResult::*LF9ElementCurrents[9] = {
    &TLF9ElementResult::Ia,  &TLF9ElementResult::Ib,  &TLF9ElementResult::Ic,
    &TLF9ElementResult::Inul, &TLF9ElementResult::Ipe, &TLF9ElementResult::Ih1,
    &TLF9ElementResult::Ih2, &TLF9ElementResult::Ih3, &TLF9ElementResult::Ih4,
};

// The currents of a branch result at its first and its second end per conductor 1..9.
inline constexpr TLF9Waarde TLF9TakResult::*LF9BranchCurrents1[9] = {
    &TLF9TakResult::I1a,  &TLF9TakResult::I1b,  &TLF9TakResult::I1c,  &TLF9TakResult::I1n, &TLF9TakResult::I1pe,
    &TLF9TakResult::I1h1, &TLF9TakResult::I1h2, &TLF9TakResult::I1h3, &TLF9TakResult::I1h4,
};
inline constexpr TLF9Waarde TLF9TakResult::*LF9BranchCurrents2[9] = {
    &TLF9TakResult::I2a,  &TLF9TakResult::I2b,  &TLF9TakResult::I2c,  &TLF9TakResult::I2n, &TLF9TakResult::I2pe,
    &TLF9TakResult::I2h1, &TLF9TakResult::I2h2, &TLF9TakResult::I2h3, &TLF9TakResult::I2h4,
};

}  // namespace wexa
