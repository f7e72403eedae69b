// Small dense complex systems (the fault matrices of order 2 to 4 of the
// short-circuit engine): LU without pivoting, inversion by Gauss-Jordan with
// partial pivoting, the 1-norm and the reciprocal condition number.
// Matrices are TComplexMatrix used with rows and columns 1..N (N + 1 rows of at
// least N + 1 values); vectors are used 1..N. Arrays that are too small throw
// std::out_of_range.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/calc/sparsematrix.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

// InvertComplexMatrix statuses (the caller's 0 is left on success).
inline constexpr int32_t InvertSingularDiagonal = -140821;  // diagonal matrix with an entry of modulus <= 1e-15
inline constexpr int32_t InvertSmallPivot = -141026;        // a pivot of modulus below 1e-15 (or not a number)

// A as a zero matrix of rows and columns 0..N, in the room it has where it has enough.
inline void ZeroComplexMatrix(TComplexMatrix& A, std::size_t N) {
  A.resize(N + 1);
  for (TComplexVector& row : A) row.assign(N + 1, ComplexZero);
}

// Factorises A in place (Doolittle, no pivoting). An exactly zero pivot, the
// last one included, sets SolverStatus to SolverSingular; a pivot that is not
// finite sets SolverNotFinite. SolverStatus is never reset; returns the outcome.
int32_t DenseComplexLUDecompose(int32_t N, TComplexMatrix& A, int32_t& SolverStatus);

// Solves with the factors of DenseComplexLUDecompose: B holds the right-hand
// side on entry and the solution on return. When the solution is not finite B
// is left as it was and SolverNotFinite is returned.
[[nodiscard]] int32_t DenseComplexLUSolve(int32_t N, const TComplexMatrix& A, TComplexVector& B);

// Ainv := A⁻¹; Ainv must have at least N + 1 rows of N + 1 values. On failure
// status is set (see above) and Ainv is incomplete.
void InvertComplexMatrix(int32_t N, const TComplexMatrix& A, TComplexMatrix& Ainv, int32_t& status);

// The largest column sum of moduli; 0 for N < 1.
double ComplexMatrixOneNorm(int32_t N, const TComplexMatrix& A);

// 1 / (‖A‖₁ ‖A⁻¹‖₁); 0 when the matrix counts as singular.
double ComplexMatrixRcond(int32_t N, const TComplexMatrix& A);

// The spacing of doubles at 1: 2⁻⁵².
double MachineEpsilon();

}  // namespace wexa
