// The cable in the nine-conductor model: a pi-model whose series part is the inverse of
// the full 9x9 impedance matrix of the type's self and mutual conductor impedances
// (resistances corrected to the conductor temperature) and whose shunt part is half the
// type's capacitance at each end; and the small dense inversion it uses.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TKabel;
struct TKabeltype;
struct TKardonObject;

// Fills all four blocks and CYdimensie (5 or 9) for a cable of Lengte m of the type, at
// harmonic order h. Unom (kV) of the end node chooses the layout: from 1 kV three cores and
// an earth conductor, below that four cores in a square with N, PE and the auxiliary
// conductors in the gaps. A conductor whose impedances are all zero is absent and gets no
// admittance; a singular impedance matrix gives no series admittance. Eigenaar (the cable
// or house connection, may be nil) names the model when its data are not numbers:
// EWexaError.
void BuildCableModel(const TKabeltype& Kabeltype, int32_t h, T22CY99& Y, double Lengte, double Unom,
                     double Frequency, double ThickCableTemp, double ThinCableTemp, int32_t& CYdimensie,
                     const TKardonObject* Eigenaar = nullptr);

// The stretch of the cable from Van to Tot metres from its first end: the pieces of its
// parts in that stretch in series, each piece as BuildCableModel gives it for its own type
// and length, times its part's number of parallel cables (below 1 counts as one). Parts of
// length 0 join their neighbours directly; a stretch of length 0 joins nothing. CYdimensie
// is the largest of the pieces'. A cable without parts, a part without type, or pieces
// that cannot be joined throw EWexaError naming the cable.
void BuildCableSectionModel(const TKabel& Kabel, double Van, double Tot, int32_t h, T22CY99& Y, double Unom,
                            double Frequency, double ThickCableTemp, double ThinCableTemp, int32_t& CYdimensie);

// Dense complex LU of the leading n x n part of A (n <= 9) and the solve of A X = B for
// columns 1..m of B, X replacing B. Mode 0 factorises and solves, 1 only factorises, 2 only
// solves with A holding the factors and Permutation their pivot rows. Status 0, or 129 when
// A is singular (B unchanged, A partly factorised).
void InverteerMatrix9(TCY99& A, int32_t n, TCY99& B, int32_t m, int32_t Mode, Array<double, 1, 9> Permutation,
                      int32_t& Status);

}  // namespace wexa
