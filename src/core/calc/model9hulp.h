// Small services that go with the per-conductor model: a dense complex LU solver (the
// engineering calculators invert a matrix with it), a name match with '*' wildcards (the
// linking of profiles to objects by name) and the release of a protection's situations.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TWexaProtection;

// Solves matrix · X = rhs by Crout LU with scaled partial pivoting. matrix is n x n and
// rhs has k columns, both used from index 1 (row and column 0 carry nothing); work holds
// the row scales and afterwards the pivot rows (1..n). Mode 0 decomposes and solves, 1
// only decomposes, 2 solves with an earlier decomposition (matrix and work as it left
// them). The matrix becomes its LU factors, each right-hand-side column its solution.
// status 0 on success, 129 when the matrix is singular (the right-hand sides then stay as
// they were). Arrays too small for n and k, or pivot rows outside 1..n in mode 2, throw
// std::out_of_range before anything is changed.
void LUSolveComplex(TComplexSquareArray& matrix, int32_t n, TComplexSquareArray& rhs, int32_t k, int32_t mode,
                    TWorkRealArray& work, int32_t& status);

// Whether name matches pattern. With wildcards every '*' stands for any run of characters
// (none included); without, the pattern is taken literally. Not case sensitive compares
// in upper case.
bool WildcardMatch(std::string_view pattern, std::string_view name, bool caseSensitive, bool withWildcards);

// Frees every situation of the protection and empties its list; the protection itself
// stays (its owner frees it). Nothing happens for nil.
void FreeProtectionSituations(TWexaProtection* protection);

}  // namespace wexa
