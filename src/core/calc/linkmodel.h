// The two simplest branches of the nine-conductor model: the link, an ideal connection of
// all nine conductors, and the choke coil, a series reactor in the phases with N and PE
// passed straight through.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TSmoorSpoel;

// Ymax between equal conductors of the two ends; CYdimensie 9.
void BuildLinkModel(T22CY99& Y, int32_t& CYdimensie);

// 1 / (R + j h X) of the coil's type in each phase, Ymax in N and PE, nothing in H1..H4;
// CYdimensie 5. A coil without type, or whose R and X are both 0 (no finite admittance),
// throws EWexaError naming the coil.
void BuildChokeCoilModel(const TSmoorSpoel& Coil, int32_t h, T22CY99& Y, int32_t& CYdimensie);

}  // namespace wexa
