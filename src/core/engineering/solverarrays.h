// Array types shared by the per-conductor model and the complex solvers, the
// base power of the solvers' per-unit system and two small per-unit helpers.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/complex.h"
#include "platform/array.h"

namespace wexa {

// Dynamic arrays: zero-based; the solver or model that owns one decides its
// length and whether element 0 is used (the per-conductor model and the
// solvers index equations and entries from 1 and leave element 0 unused).
using TNodeComplexArray = std::vector<TComplex>;
using TWorkRealArray = std::vector<double>;
using TIWIntegerArray = std::vector<int32_t>;
using TSparseIntegerArray = std::vector<int32_t>;
using TSparseComplexArray = std::vector<TComplex>;
using TJacobComplexArray = std::vector<TComplex>;
using TBooleanVector = std::vector<bool>;
using TIntegerVector = std::vector<int32_t>;
using TIntegerMatrix = std::vector<std::vector<int32_t>>;
using TDoubleVector = std::vector<double>;
using TComplexVector = std::vector<TComplex>;
using TComplexMatrix = std::vector<std::vector<TComplex>>;
using TComplexSquareArray = std::vector<std::vector<TComplex>>;

// Fixed matrices, indexed from 1 and checked on every access.
// Machine block over L1, L2, L3, N (index 4 is the neutral).
using TCY44 = Array<Array<TComplex, 1, 4>, 1, 4>;
// Per-conductor block of a branch over the nine conductors.
using TCY99 = Array<Array<TComplex, 1, 9>, 1, 9>;
// The four blocks of a branch's two-port admittance: [row side][column side],
// side 1 the first end, side 2 the second end.
using T22CY99 = Array<Array<TCY99, 1, 2>, 1, 2>;

// Base power of the solvers' per-unit system, MVA.
inline constexpr double BasePower = 10.0;

// U² / BasePower: the base impedance in ohm of a voltage U in kV.
constexpr double BaseImpedance(double U) { return U * U / BasePower; }

// Tap positions relative to the nominal tap, counted in the direction in which
// the tap numbers run (negated when Tapmin > Tapmax). Throws EIntOverflow when
// a difference does not fit 32 bits.
void GetRelativeTapRange(int32_t Tapmin, int32_t Tapmax, int32_t Tapnom, int32_t Tapstand, int32_t& RelMin,
                         int32_t& RelMax, int32_t& RelPos);

}  // namespace wexa
