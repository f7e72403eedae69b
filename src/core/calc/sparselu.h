// Sparse complex LU factorisation on the analysed structure of sparsematrix.h
// (diagonal pivots in the minimum-degree order, no pivoting, no allocation),
// the solves, and the drivers that analyse, refill, factorise and solve.
#pragma once

#include <cstdint>
#include <vector>

#include "core/calc/registerbreedte.h"
#include "core/calc/sparsematrix.h"

namespace wexa {

// Factorises the filled matrix in place: P·A·Pᵀ = L·U, L unit lower triangular
// (multipliers left of each diagonal slot), U from the diagonal slot on. Stops
// at a pivot that is exactly zero or below 16 rounding units of its original
// diagonal (SolverSingular) or that is not finite (SolverNotFinite); the status
// is also stored in m.SolverStatus, which is never reset. Returns the outcome.
int32_t SparseFactoriseLU(TSparseMatrix& m);

// The same factors, row by row, each row computed only from the rows above it
// (the form the short-circuit engine refactorises changed rows in).
int32_t SparseFactoriseLURowwise(TSparseMatrix& m);

// X[e] for e = 1..N from RHS[1..N] (element 0 unused) with the factors. X is
// enlarged to N + 1 when shorter. Refuses (returns m.SolverStatus, or
// SolverBadInput without factors or with RHS shorter than N + 1) and leaves X as
// it was when the factors are not valid; returns SolverNotFinite, X unchanged,
// when the solution is not finite.
[[nodiscard]] int32_t SparseSolveLU(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X);

// As SparseSolveLU for a right-hand side that is mostly zero: the forward
// substitution starts at the first position with a non-zero entry. A zero
// right-hand side gives X = 0.
[[nodiscard]] int32_t SolveLuSparseRightHandSide(const TSparseMatrix& m, const TNodeComplexArray& RHS,
                                                 TNodeComplexArray& X);

// Forward and backward substitution on V indexed by position (1..N), in place.
// On SolverNotFinite V holds the non-finite result.
[[nodiscard]] int32_t SparseSolveLUInPlace(const TSparseMatrix& m, TNodeComplexArray& V);

// The positions (ascending) that a right-hand side which is zero outside Equations reaches:
// the paths of the elimination tree from those equations' positions to its root. Such a
// right-hand side leaves the forward substitution zero outside them, and the solution's
// entries on them depend on nothing outside them. Mark is scratch of N + 1 entries, all 0 on
// entry and on return.
void SparseReachedPositions(const TSparseMatrix& m, const int32_t* Equations, int32_t Count,
                            std::vector<uint8_t>& Mark, std::vector<int32_t>& Path);

// Forward and backward substitution restricted to Path (from SparseReachedPositions): W,
// indexed by position and zero outside Path, holds the right-hand side on Path and receives
// there the entries a full solve gives (the same operations in the same order); nothing
// outside Path is read or written. False when a factor is missing or an entry is not finite.
[[nodiscard]] bool SubstituteOnPath(const TSparseMatrix& m, const std::vector<int32_t>& Path, TComplex* W);

// The forward substitution of Rows alone (ascending) on W indexed by position: W holds the
// right-hand side on Rows and zero at every other position those rows read (as a full solve's
// forward substitution leaves them for a right-hand side that reaches none of them), and
// receives on Rows what a full solve's forward substitution leaves there. False when a factor
// is missing.
[[nodiscard]] bool ForwardSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W);

// The backward substitution of Rows alone (ascending, taken in descending order) on W indexed
// by position: W holds there what the forward substitution left, and the solution at every
// position those rows read beyond them (the entries a full solve gives, by the same operations in
// the same order); it receives the solution on Rows. False as for SubstituteOnPath.
[[nodiscard]] bool BackSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W);

// What a reading of the solution takes of a right-hand side: W, indexed by position, holds the
// reading's weights w on Rows (ascending, from SparseReachedPositions) and zero at every other
// position of them, and receives there y with Uᵀ y = w, so that the reading of the solution for
// a right-hand side b is y · (what the forward substitution leaves of b). Nothing outside Rows
// is read or written. False as for SubstituteOnPath.
[[nodiscard]] bool TransposedSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W);

// The full solution for a right-hand side zero outside Path: the forward substitution over
// Path alone, then the full backward substitution, on W indexed by position (zero outside
// Path on entry, the whole solution on return). False as for SubstituteOnPath.
[[nodiscard]] bool SubstituteFromPath(const TSparseMatrix& m, const std::vector<int32_t>& Path, TComplex* W);

// The full backward substitution of two vectors at once, on A and B indexed by position, which
// hold what their forward substitutions left: each receives what BackSubstituteRows over every
// row gives it alone, and Finite* tells whether its entries are all finite. False (neither
// finite) when a factor is missing.
bool BackSubstituteBoth(const TSparseMatrix& m, TComplex* A, TComplex* B, bool& FiniteA, bool& FiniteB);

// Drivers for one pass: with m.FirstCall set the pattern is analysed
// (PrepareSparseMatrix), otherwise the new values are filled into the existing
// structure; then factorised, and solved for X when m.SolverStatus is still 0.
// A later call with another N is SolverBadInput. Returns m.SolverStatus.
int32_t FactoriseerEnLos(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                         const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                         TNodeComplexArray& X);
// The same for a caller whose entries keep their places from pass to pass: the first call
// takes the row and column lists (PrepareSparseMatrixTakingPattern), later calls refill by the
// slots of the first (FillSparseMatrixBySlot). A solution that is not finite (SolverNotFinite)
// still goes to X, so that the caller can say where it is. LargestChange, when given, receives
// the largest |X[e] after - X[e] before| over e = 1..N (X holding the solution before on entry),
// a running maximum in equation order that keeps a change that is not a number.
int32_t FactoriseerEnLosVastPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                    TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                                    TNodeComplexArray& X, double* LargestChange = nullptr);
// The same for a caller that keeps the row and column lists for later calls (a series of
// moments whose entries come in the same places): the first call analyses without taking them
// (PrepareSparseMatrix), later calls refill by the slots of the first (FillSparseMatrixBySlot).
// Gewijzigd, when given, lists the entries whose values changed since the last call that gave
// one (every other entry holds the same bits): after a successful such call only the rows those
// entries reach are refilled and factorised again, which gives the factors a full pass gives.
// RHSEquations, when given with Gewijzigd, lists (ascending) every equation at which RHS can be
// other than zero, the same from call to call while they hold for the pattern; RHS is then read
// there alone and the rest taken as zero, and the positions they reach are found once instead
// of from RHS at every call. As above, a solution that is not finite still goes to X, and
// LargestChange receives the largest change of X.
int32_t FactoriseerEnLosBewaardPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                       const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                                       const TNodeComplexArray& RHS, TNodeComplexArray& X,
                                       const TIntegerVector* Gewijzigd = nullptr,
                                       const TIntegerVector* RHSEquations = nullptr, double* LargestChange = nullptr);
// The same as FactoriseerEnLos, solving with SolveLuSparseRightHandSide.
int32_t SolveSparseSystem(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                          const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                          TNodeComplexArray& X);
// The same for a caller that names what changed since its last pass on m: Dirty holds every
// equation whose row has an entry whose value, row or column is not what that pass had. The
// entries 1..Indexed keep their rows and columns from pass to pass; those after them may change.
// Where m holds the factors of a successful last pass on its structure, only the rows those
// equations' rows reach are refilled and factorised again, which gives the factors and the
// solution a full pass gives; else it is a full pass.
int32_t SolveSparseSystemRefilling(TSparseMatrix& m, int32_t N, int32_t NNZ, int32_t Indexed,
                                   const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                                   const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty,
                                   const TNodeComplexArray& RHS, TNodeComplexArray& X);

// The same, where the pass refills: only the forward substitution, by position into Forward (the
// row a whole solve's backward substitution starts from), X left as it was and Whole false; a
// full pass, or a right-hand side that is all zero, solves X whole as above (Whole true).
int32_t SolveSparseSystemRefillingForward(TSparseMatrix& m, int32_t N, int32_t NNZ, int32_t Indexed,
                                          const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                                          const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty,
                                          const TNodeComplexArray& RHS, TNodeComplexArray& X,
                                          TNodeComplexArray& Forward, bool& Whole);

// The whole backward substitution on W indexed by position (1..N), which holds what the forward
// substitution left: the solution a whole solve gives, by the same operations. False when a
// factor is missing or an entry is not finite.
[[nodiscard]] bool BackSubstituteWhole(const TSparseMatrix& m, TComplex* W);

namespace sparselu_detail {
// SparseFactoriseLU (or with onlyRows the rows it marks, from their slots as filled in m.Filled)
// with the rows of a run side by side in registers of the width given where the processor has
// them (else the widest it has below), or row by row: every way gives the same bits.
int32_t FactoriseRows(TSparseMatrix& m, TRegisters Width, const uint8_t* onlyRows = nullptr, bool inPlace = false);
}  // namespace sparselu_detail

}  // namespace wexa
