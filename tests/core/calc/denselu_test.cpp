/*
 * Checks the dense complex inversion, the reciprocal condition number and the LU solver against
 * values worked by hand, an independent pivoted solve and a plain Gauss-Jordan elimination.
 * Matrices and vectors count from 1, so the builders add a row and column 0 as padding and the
 * comparisons skip them. Inversion writes to a second matrix and reports through a status, while
 * LU works in place: the decomposition overwrites the matrix, and the solve then needs that
 * overwritten matrix and turns the right-hand side into the solution. The random generators have
 * fixed seeds, so a failing case comes back on the next run.
 */
#include "core/calc/denselu.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

#include "core/calc/sparsetestmatrices.h"

namespace wexa {
namespace {

// Takes rows written from 0 and shifts them to the 1-based layout: rows[0][0] lands in a[1][1].
// Each row must hold at least as many entries as there are rows.
TComplexMatrix MatrixOf(const std::vector<std::vector<TComplex>>& rows) {
  const auto n = rows.size();
  TComplexMatrix a(n + 1, TComplexVector(n + 1, ComplexZero));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[i + 1][j + 1] = rows[i][j];
  return a;
}

TComplexMatrix Square(int32_t n) {
  return TComplexMatrix(static_cast<std::size_t>(n) + 1, TComplexVector(static_cast<std::size_t>(n) + 1, ComplexZero));
}

TComplexMatrix RandomMatrix(int32_t n, std::mt19937& rng) {
  TComplexMatrix a = Square(n);
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) a[i][j] = sparsetest::RandomComplex(rng);
  return a;
}

// A⁻¹ column by column with the tests' own pivoted elimination.
TComplexMatrix ReferenceInverse(const TComplexMatrix& a, int32_t n) {
  // Rows 0 to n go along, padding included, because the reference solver counts from 1 as well.
  sparsetest::Dense d(a.begin(), a.begin() + n + 1);
  TComplexMatrix inv = Square(n);
  for (int32_t c = 1; c <= n; ++c) {
    std::vector<TComplex> e(static_cast<std::size_t>(n) + 1, ComplexZero), x;
    e[c] = ComplexOne;
    // EXPECT instead of ASSERT, since a failing ASSERT returns without a value and so compiles
    // only in a void function.
    EXPECT_TRUE(sparsetest::DenseReferenceSolve(d, e, x));
    // The solution of A x = e_c is column c of the inverse.
    for (int32_t r = 1; r <= n; ++r) inv[r][c] = x[r];
  }
  return inv;
}

double MaxDifference(const TComplexMatrix& a, const TComplexMatrix& b, int32_t n) {
  double d = 0;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) d = std::max(d, GetComplexModulus(a[i][j] - b[i][j]));
  return d;
}

// Both norms are exactly 1 and no step rounds, hence equality without a tolerance.
TEST(DenseLUTest, TheIdentityHasConditionOne) {
  TComplexMatrix a = Square(3);
  for (int32_t i = 1; i <= 3; ++i) a[i][i] = ComplexOne;
  EXPECT_EQ(ComplexMatrixRcond(3, a), 1.0);
}

TEST(DenseLUTest, ConditionIsOneOverTheNormsOfMatrixAndInverse) {
  // [[1, 2], [3, 4]]: norm 6, inverse [[-2, 1], [1.5, -0.5]] of norm 3.5.
  EXPECT_NEAR(ComplexMatrixRcond(2, MatrixOf({{{1, 0}, {2, 0}}, {{3, 0}, {4, 0}}})), 1.0 / 21, 1e-15);
  std::mt19937 rng(41);
  for (int32_t n : {2, 3, 4, 6}) {
    for (int rep = 0; rep < 5; ++rep) {
      const TComplexMatrix a = RandomMatrix(n, rng);
      const double direct = 1 / (ComplexMatrixOneNorm(n, a) * ComplexMatrixOneNorm(n, ReferenceInverse(a, n)));
      EXPECT_NEAR(ComplexMatrixRcond(n, a), direct, 1e-12 * direct) << n;
    }
  }
}

TEST(DenseLUTest, InversionExchangesRowsAndUndoesTheExchanges) {
  // Column 1 holds 0.1, 3-i and 1, so the first pivot comes from row 2. Without undoing that
  // exchange, columns 1 and 2 of the inverse would be swapped.
  const TComplexMatrix a = MatrixOf({{{0.1, 0}, {2, 1}, {0, 0}}, {{3, -1}, {1, 0}, {0, 2}}, {{1, 0}, {0, 0}, {4, 0}}});
  TComplexMatrix inv = Square(3);
  int32_t status = 0;
  InvertComplexMatrix(3, a, inv, status);
  EXPECT_EQ(status, 0);
  EXPECT_LT(MaxDifference(inv, ReferenceInverse(a, 3), 3), 1e-14);
}

// Gauss-Jordan with partial pivoting as plainly as it is written: every other row plus its
// multiple of the pivot row, one entry after another; the inverse of the rows as exchanged,
// whose column k is the inverse's column of the row that came to stand at k.
TComplexMatrix PlainGaussJordan(const TComplexMatrix& a, int32_t n) {
  TComplexMatrix w = a;
  std::vector<int32_t> from(static_cast<std::size_t>(n) + 1);
  // from[k] is the original number of the row now standing at k; it has to be swapped together
  // with the rows of w.
  std::iota(from.begin(), from.end(), 0);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t best = sparsetest::LargestInColumn(w, i, n, [](TComplex z) { return GetComplexModulus(z); });
    std::swap(w[i], w[best]);
    std::swap(from[i], from[best]);
    const TComplex p = 1.0 / w[i][i];
    for (int32_t r = 1; r <= n; ++r) {
      // A row whose entry is at most 1e-15 is left as it is, sign of zero included. The negated
      // comparison also skips a NaN.
      if (r == i || !(GetComplexModulus(w[r][i]) > 1e-15)) continue;
      // The factor already contains the reciprocal pivot, so the pivot row must still be unscaled
      // in the loop below. Scaling it earlier would apply p twice.
      const TComplex f = -(w[r][i] * p);
      for (int32_t c = 1; c <= n; ++c) w[r][c] = w[r][c] + f * w[i][c];
      // The inverse grows in the place of the matrix: column i, now eliminated, stores the factor
      // instead of a zero. This overwrites what the loop just left in that column.
      w[r][i] = f;
    }
    for (int32_t c = 1; c <= n; ++c) w[i][c] = c == i ? p : w[i][c] * p;
  }
  // Undoes the exchanges on columns. For [[0, 2], [4, 0]] the rows swap, w ends as diag(0.25, 0.5)
  // and from is 2, 1; so 0.25 goes to [1][2] and 0.5 to [2][1].
  TComplexMatrix inverse = Square(n);
  for (int32_t r = 1; r <= n; ++r)
    for (int32_t k = 1; k <= n; ++k) inverse[r][from[k]] = w[r][k];
  return inverse;
}

// The inversion's steps take rows in pairs and products in registers; every entry still comes out
// as the plain elimination makes it, to the bit, also where rows are exchanged, where a row needs
// no step (a zero in the pivot's column) and where a step is left over for a row without a pair.
TEST(DenseLUTest, InversionGivesTheBitsOfThePlainElimination) {
  std::mt19937 rng(47);
  // Each pivot leaves 2, 3, 6, 7 or 32 other rows, so even and odd numbers of rows are paired.
  for (int32_t n : {3, 4, 7, 8, 33}) {
    TComplexMatrix a = RandomMatrix(n, rng);
    // Puts one zero in each row and each column: right of the diagonal, and in column 1 for the
    // last row. Some have a negative real zero, so a needless step that turns -0.0 into +0.0 is
    // noticed.
    for (int32_t i = 1; i <= n; ++i) a[i][(i % n) + 1] = (i % 3 == 0) ? ComplexZero : TComplex{-0.0, 0.0};
    a[1][1] = {1e-3, 0};  // the first pivot is taken from another row
    TComplexMatrix inv = Square(n);
    int32_t status = 0;
    InvertComplexMatrix(n, a, inv, status);
    ASSERT_EQ(status, 0) << n;
    const TComplexMatrix plain = PlainGaussJordan(a, n);
    for (int32_t r = 1; r <= n; ++r)
      for (int32_t c = 1; c <= n; ++c) {
        // Compares bit patterns because == treats -0.0 and +0.0 as equal.
        EXPECT_EQ(std::bit_cast<uint64_t>(inv[r][c].re), std::bit_cast<uint64_t>(plain[r][c].re)) << n << " " << r << " " << c;
        EXPECT_EQ(std::bit_cast<uint64_t>(inv[r][c].im), std::bit_cast<uint64_t>(plain[r][c].im)) << n << " " << r << " " << c;
      }
    // Equal bits would not reveal an error shared by both eliminations; the independent solver
    // does.
    EXPECT_LT(MaxDifference(inv, ReferenceInverse(a, n), n), 1e-10) << n;
  }
}

TEST(DenseLUTest, NearlySingularMatricesAreRefused) {
  struct Case {
    const char* what;
    TComplexMatrix a;
    int32_t status;
  };
  // The first matrix is diagonal and fails on its own entry. In the second the whole first column
  // is tiny, so no exchange helps. In the third 1 + 1e-17 rounds to 1, which makes the rows
  // identical and the second pivot zero.
  const Case cases[] = {
      {"diagonal with a tiny entry", MatrixOf({{{1, 0}, {0, 0}}, {{0, 0}, {1e-16, 0}}}), InvertSingularDiagonal},
      {"tiny first pivot, not diagonal", MatrixOf({{{1e-16, 0}, {1, 0}}, {{0, 0}, {1, 0}}}), InvertSmallPivot},
      {"rows equal to working precision", MatrixOf({{{1, 0}, {1, 0}}, {{1, 0}, {1 + 1e-17, 0}}}), InvertSmallPivot},
  };
  for (const Case& c : cases) {
    TComplexMatrix inv = Square(2);
    int32_t status = 0;
    InvertComplexMatrix(2, c.a, inv, status);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(ComplexMatrixRcond(2, c.a), 0.0) << c.what;
  }
}

TEST(DenseLUTest, AValueThatIsNotANumberHasNoCondition) {
  const double nan = std::nan("");
  // The NaN stands once in the last column and once in the first, since a maximum taken by plain
  // comparison can lose it depending on order: std::max(1.0, NaN) is 1.0.
  for (const auto& a : {MatrixOf({{{1, 0}, {nan, 0}}, {{0, 0}, {1, 0}}}), MatrixOf({{{nan, 0}, {0, 0}}, {{0, 0}, {1, 0}}})}) {
    EXPECT_TRUE(std::isnan(ComplexMatrixOneNorm(2, a)));
    EXPECT_EQ(ComplexMatrixRcond(2, a), 0.0);
  }
}

// The full inverse would have -1e-16 / 8 = -1.25e-17 at [1][2]. The exact 0.0 expected there shows
// that the entry is dropped and only the diagonal is inverted.
TEST(DenseLUTest, ATinyOffDiagonalEntryLeavesTheMatrixDiagonal) {
  const TComplexMatrix a = MatrixOf({{{2, 0}, {1e-16, 0}}, {{0, 0}, {4, 0}}});
  TComplexMatrix inv = Square(2);
  int32_t status = 0;
  InvertComplexMatrix(2, a, inv, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(inv[1][1].re, 0.5);
  EXPECT_EQ(inv[1][2].re, 0.0);
  EXPECT_EQ(inv[2][2].re, 0.25);
}

TEST(DenseLUTest, LuSolvesLikeTheReference) {
  std::mt19937 rng(43);
  for (int32_t n : {1, 2, 3, 4, 7}) {
    TComplexMatrix a = RandomMatrix(n, rng);
    for (int32_t i = 1; i <= n; ++i) a[i][i] += TComplex{2.0 * n, 0};  // no pivoting needed
    const auto b = sparsetest::RandomVector(rng, n);
    std::vector<TComplex> reference;
    // The reference must be solved first, because the decomposition below replaces a by its
    // factors.
    ASSERT_TRUE(sparsetest::DenseReferenceSolve(sparsetest::Dense(a.begin(), a.end()), b, reference));
    int32_t status = 0;
    ASSERT_EQ(DenseComplexLUDecompose(n, a, status), SolverOk);
    TComplexVector x = b;
    ASSERT_EQ(DenseComplexLUSolve(n, a, x), SolverOk);
    EXPECT_LT(sparsetest::RelativeDifference(x, reference, n), 1e-14) << n;
  }
}

TEST(DenseLUTest, LuReportsZeroAndNonFinitePivots) {
  struct Case {
    const char* what;
    TComplexMatrix a;
    int32_t status;
  };
  // In the second case elimination leaves 4 - 2 * 2 = 0 exactly, so the zero appears only at the
  // last pivot.
  const Case cases[] = {
      // Regular, but without pivoting the first pivot is zero.
      {"zero first pivot", MatrixOf({{{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}}), SolverSingular},
      {"zero last pivot", MatrixOf({{{1, 0}, {2, 0}}, {{2, 0}, {4, 0}}}), SolverSingular},
      {"value that is not a number", MatrixOf({{{std::nan(""), 0}, {1, 0}}, {{1, 0}, {1, 0}}}), SolverNotFinite},
  };
  for (const Case& c : cases) {
    TComplexMatrix a = c.a;
    int32_t status = 0;
    EXPECT_EQ(DenseComplexLUDecompose(2, a, status), c.status) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
  // The status is never reset by a later success.
  TComplexMatrix a = MatrixOf({{{1, 0}, {0, 0}}, {{0, 0}, {1, 0}}});
  int32_t status = SolverSingular;
  EXPECT_EQ(DenseComplexLUDecompose(2, a, status), SolverOk);
  EXPECT_EQ(status, SolverSingular);
}

// The pivot 1e-150 is small but neither zero nor non-finite, so the decomposition succeeds. Only
// the solve overflows, as 1e300 / 1e-150 = 1e450 exceeds the largest double, about 1.8e308; b[1]
// then keeps its old value.
TEST(DenseLUTest, ASolutionBeyondTheDoublesIsReported) {
  TComplexMatrix a = MatrixOf({{{1e-150, 0}, {0, 0}}, {{0, 0}, {1, 0}}});
  int32_t status = 0;
  ASSERT_EQ(DenseComplexLUDecompose(2, a, status), SolverOk);
  TComplexVector b{ComplexZero, {1e300, 0}, {1, 0}};
  EXPECT_EQ(DenseComplexLUSolve(2, a, b), SolverNotFinite);
  EXPECT_EQ(b[1].re, 1e300);
}

// Square(2) has indices 0 to 2, so order 3 reaches past it; a vector of length 2 likewise lacks
// index 2.
TEST(DenseLUTest, TooSmallArraysThrow) {
  TComplexMatrix a = Square(2);
  int32_t status = 0;
  EXPECT_THROW(DenseComplexLUDecompose(3, a, status), std::out_of_range);
  EXPECT_THROW(ComplexMatrixRcond(3, a), std::out_of_range);
  TComplexVector b(2, ComplexZero);
  EXPECT_THROW((void)DenseComplexLUSolve(2, a, b), std::out_of_range);
}

TEST(DenseLUTest, MachineEpsilonIsTheSpacingAtOne) { EXPECT_EQ(MachineEpsilon(), std::ldexp(1.0, -52)); }

}  // namespace
}  // namespace wexa
