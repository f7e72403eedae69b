#include "core/calc/sparselu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "core/calc/kortsluitgroepen.h"
#include "core/calc/registerbreedte.h"
#include "core/calc/sparselukernen.h"
#include "core/calc/sparsetestmatrices.h"
#include "core/calc/registerkernengevallen.h"

namespace wexa {
namespace {

using sparsetest::DenseReferenceSolve;
using sparsetest::Entries;
using sparsetest::RandomComplex;
using sparsetest::RandomVector;
using sparsetest::RelativeDifference;
using sparsetest::ToDense;

// Solves with the driver on a fresh matrix and checks against the dense
// reference with partial pivoting.
void ExpectSolvesLikeDenseReference(const Entries& e, std::mt19937& rng, double tolerance, const char* what) {
  const auto b = RandomVector(rng, e.N);
  std::vector<TComplex> reference;
  ASSERT_TRUE(DenseReferenceSolve(ToDense(e), b, reference)) << what;
  TSparseMatrix m;
  TNodeComplexArray x(static_cast<std::size_t>(e.N) + 1, ComplexZero);
  ASSERT_EQ(FactoriseerEnLos(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk) << what;
  EXPECT_FALSE(m.FirstCall);
  EXPECT_LE(sparsetest::BackwardError(e, x, b), 1e-14) << what << ", N = " << e.N;
  EXPECT_LE(RelativeDifference(x, reference, e.N), tolerance) << what << ", N = " << e.N;
  TNodeComplexArray y;
  ASSERT_EQ(SolveSparseSystem(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols, b, y), SolverOk) << what;
  EXPECT_LE(RelativeDifference(y, reference, e.N), tolerance) << what << ", sparse right-hand side";
}

// A random sparse matrix whose pattern is made symmetric by the solver; values
// unsymmetric, diagonal strong enough that no pivoting is needed in any order.
Entries RandomDominant(int32_t n, double density, std::mt19937& rng) {
  Entries e = Entries::WithDiagonal(n);
  std::bernoulli_distribution take(density);
  std::vector<double> rowSum(static_cast<std::size_t>(n) + 1, 0);
  for (int32_t r = 1; r <= n; ++r)
    for (int32_t c = 1; c <= n; ++c)
      if (r != c && take(rng)) {
        const TComplex v = RandomComplex(rng);
        e.Add(r, c, v);
        rowSum[r] += sparsetest::Modulus(v);
      }
  for (int32_t r = 1; r <= n; ++r) e.Values[r] = TComplex{rowSum[r] + 1, 0.5} * RandomComplex(rng, 1.0) + TComplex{rowSum[r] + 1, 0};
  return e;
}

TEST(SparseLUTest, RandomSparseMatricesSolveLikeTheDenseReference) {
  std::mt19937 rng(3);
  for (int32_t n : {1, 2, 7, 40, 150})
    for (double density : {0.02, 0.1, 0.3}) ExpectSolvesLikeDenseReference(RandomDominant(n, density, rng), rng, 1e-11, "random");
}

TEST(SparseLUTest, StructuredMatricesSolveLikeTheDenseReference) {
  std::mt19937 rng(5);
  {
    // Arrow with the hub first: the natural order would fill everything.
    const int32_t n = 60;
    Entries e = Entries::WithDiagonal(n, {1, 0});
    for (int32_t i = 2; i <= n; ++i) e.Stamp(1, i, RandomComplex(rng) + TComplex{2, -1});
    ExpectSolvesLikeDenseReference(e, rng, 1e-11, "arrow");
  }
  {
    // Unsymmetric values on a symmetric pattern: L and U differ in mirror slots.
    const int32_t n = 50;
    Entries e = Entries::WithDiagonal(n, {6, 1});
    for (int32_t i = 1; i < n; ++i) {
      e.Add(i, i + 1, RandomComplex(rng));
      e.Add(i + 1, i, RandomComplex(rng, 3));
    }
    ExpectSolvesLikeDenseReference(e, rng, 1e-11, "unsymmetric values");
  }
  {
    // Zero diagonal that only the elimination of its neighbours makes a pivot.
    Entries e;
    e.N = 3;
    e.Add(1, 2, {1, 0});
    e.Add(1, 3, {1, 0});
    e.Add(2, 1, {1, 0});
    e.Add(3, 1, {1, 0});
    e.Add(2, 2, {1, 0});
    e.Add(3, 3, {1, 0});
    ExpectSolvesLikeDenseReference(e, rng, 1e-14, "zero diagonal needing the order");
  }
  {
    // A radial network with fuses and the admittance range of the model.
    const Entries e = sparsetest::RadialNetwork(120, rng, true);
    // The model's range of admittances (1e-8 to 1e5 S) makes the system
    // ill-conditioned; both solves are backward stable and agree to 1e-6.
    ExpectSolvesLikeDenseReference(e, rng, 1e-6, "radial network");
  }
}

TEST(SparseLUTest, SingleEquation) {
  Entries e = Entries::WithDiagonal(1, {0, 2});
  TSparseMatrix m;
  TNodeComplexArray b{ComplexZero, {4, 0}}, x;
  ASSERT_EQ(FactoriseerEnLos(m, 1, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk);
  EXPECT_EQ(x[1].re, 0);
  EXPECT_EQ(x[1].im, -2);
}

TEST(SparseLUTest, FloatingConductorsOnTheDiagonalSeedAreNotSingular) {
  // An island without a source: conductors joined by closed switches and
  // cables, held only by the 1e-8 S seed of each diagonal. Its voltages are 0.
  for (int32_t hubLinks : {1, 4, 40}) {
    const int32_t n = hubLinks + 1 + 3;
    Entries e = Entries::WithDiagonal(n, {0, 1e-8});
    for (int32_t i = 2; i <= hubLinks + 1; ++i) e.Stamp(1, i, {1e5, 0});
    e.Stamp(n - 2, n - 1, {300, -200});
    e.Stamp(n - 1, n, {1e5, 0});
    e.Values[n] += TComplex{2, -1};  // the last three are earthed
    TNodeComplexArray b(static_cast<std::size_t>(n) + 1, ComplexZero), x;
    b[n] = {10, 0};
    TSparseMatrix m;
    ASSERT_EQ(FactoriseerEnLos(m, n, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk) << hubLinks;
    for (int32_t i = 1; i <= hubLinks + 1; ++i) EXPECT_LT(sparsetest::Modulus(x[i]), 1e-12) << i;
    std::vector<TComplex> reference;
    ASSERT_TRUE(DenseReferenceSolve(ToDense(e), b, reference));
    EXPECT_LE(RelativeDifference(x, reference, n), 1e-9);
  }
}

TEST(SparseLUTest, SingularMatricesAreReportedAndLeaveTheSolution) {
  std::mt19937 rng(17);
  struct Case {
    const char* what;
    Entries e;
  };
  std::vector<Case> cases;
  {
    Entries e = RandomDominant(12, 0.2, rng);
    for (int32_t k = 1; k <= e.NNZ(); ++k)
      if (e.Rows[k] == 5 || e.Cols[k] == 5) e.Values[k] = ComplexZero;
    cases.push_back({"zero row and column", e});
  }
  {
    // Row 3 repeats row 2: the elimination cancels it exactly.
    Entries e = Entries::WithDiagonal(4);
    const TComplex row[5] = {ComplexZero, {1, 2}, {3, -1}, {0.5, 0.5}, {2, 0}};
    for (int32_t c = 1; c <= 4; ++c) {
      e.Add(2, c, row[c]);
      e.Add(3, c, row[c]);
      e.Add(1, c, c == 1 ? TComplex{5, 0} : RandomComplex(rng));
      e.Add(4, c, c == 4 ? TComplex{5, 0} : RandomComplex(rng));
    }
    cases.push_back({"two equal rows", e});
  }
  {
    // Two conductors joined to each other only, without the diagonal seed.
    Entries e = Entries::WithDiagonal(3, ComplexZero);
    e.Stamp(1, 2, {1e5, 0});
    e.Values[3] = {1, 0};
    cases.push_back({"floating pair without seed", e});
  }
  {
    // A meshed network of real conductances with no path to earth.
    const int32_t n = 6;
    Entries e = Entries::WithDiagonal(n, ComplexZero);
    for (int32_t i = 1; i <= n; ++i) e.Stamp(i, i % n + 1, {1, 0});
    e.Stamp(1, 4, {2, 0});
    cases.push_back({"ring without earth", e});
  }
  for (const Case& c : cases) {
    const int32_t n = c.e.N;
    TSparseMatrix m;
    const auto b = RandomVector(rng, n);
    TNodeComplexArray x(static_cast<std::size_t>(n) + 1, TComplex{7, 7});
    EXPECT_EQ(FactoriseerEnLos(m, n, c.e.NNZ(), c.e.Values, c.e.Rows, c.e.Cols, b, x), SolverSingular) << c.what;
    EXPECT_EQ(m.SolverStatus, SolverSingular) << c.what;
    for (int32_t i = 1; i <= n; ++i) EXPECT_TRUE(x[i].re == 7 && x[i].im == 7) << c.what;
    EXPECT_EQ(SparseSolveLU(m, b, x), SolverSingular) << c.what;
  }
}

TEST(SparseLUTest, ValuesThatAreNotNumbersOrOverflowAreReported) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    int32_t row, col;
    TComplex value;
  };
  const Case cases[] = {
      {"NaN on a diagonal", 3, 3, {nan, 0}},
      {"NaN off the diagonal", 2, 5, {0, nan}},
      {"infinity off the diagonal", 4, 1, {INFINITY, 0}},
  };
  for (const Case& c : cases) {
    Entries e = Entries::WithDiagonal(6, {1, 0});
    for (int32_t i = 1; i < 6; ++i) e.Stamp(i, i + 1, {0.5, -0.25});
    e.Add(2, 5, {0.1, 0});
    if (c.row == c.col)
      e.Values[c.row] = c.value;
    else
      e.Add(c.row, c.col, c.value);
    TSparseMatrix m;
    TNodeComplexArray b(7, ComplexOne), x(7, ComplexZero);
    EXPECT_EQ(FactoriseerEnLos(m, 6, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverNotFinite) << c.what;
    for (int32_t i = 1; i <= 6; ++i) EXPECT_TRUE(x[i].re == 0 && x[i].im == 0) << c.what;
  }
  // A regular but so badly scaled system that its solution exceeds the doubles.
  Entries e = Entries::WithDiagonal(2, {1e-300, 0});
  e.Values[2] = {1, 0};
  TSparseMatrix m;
  TNodeComplexArray b{ComplexZero, {1e300, 0}, {1, 0}}, x(3, ComplexZero);
  EXPECT_EQ(FactoriseerEnLos(m, 2, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverNotFinite);
  EXPECT_TRUE(x[1].re == 0 && x[2].re == 0);
}

// The same with two more entries on (r, c), which sum onto the slot there as in the general driver.
Entries RandomDominantRepeating(int32_t n, double density, std::mt19937& rng, int32_t r, int32_t c) {
  Entries e = RandomDominant(n, density, rng);
  e.Add(r, c, RandomComplex(rng));
  e.Add(r, c, RandomComplex(rng));
  return e;
}

TEST(SparseLUTest, LaterPassesReuseTheStructureAndAStatusStays) {
  std::mt19937 rng(23);
  Entries e = RandomDominant(30, 0.1, rng);
  const auto b = RandomVector(rng, 30);
  TSparseMatrix m;
  TNodeComplexArray x;
  ASSERT_EQ(FactoriseerEnLos(m, 30, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk);
  const TIntegerVector order = m.SparsePosition;

  // New values on the same entries: the solution of the new matrix.
  for (int32_t k = 1; k <= e.NNZ(); ++k) e.Values[k] = e.Values[k] * TComplex{0.5, 0.5};
  ASSERT_EQ(FactoriseerEnLos(m, 30, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk);
  EXPECT_EQ(m.SparsePosition, order);
  std::vector<TComplex> reference;
  ASSERT_TRUE(DenseReferenceSolve(ToDense(e), b, reference));
  EXPECT_LE(RelativeDifference(x, reference, 30), 1e-11);

  // A pass with a zero pivot sets the status; a later regular pass still
  // factorises but no longer solves.
  Entries singular = e;
  for (int32_t k = 1; k <= singular.NNZ(); ++k)
    if (singular.Rows[k] == 9) singular.Values[k] = ComplexZero;
  const TNodeComplexArray before = x;
  EXPECT_EQ(FactoriseerEnLos(m, 30, singular.NNZ(), singular.Values, singular.Rows, singular.Cols, b, x), SolverSingular);
  EXPECT_EQ(FactoriseerEnLos(m, 30, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverSingular);
  EXPECT_TRUE(m.Factorised);
  for (int32_t i = 1; i <= 30; ++i) EXPECT_TRUE(x[i].re == before[i].re && x[i].im == before[i].im);
  EXPECT_EQ(SolveLuSparseRightHandSide(m, b, x), SolverSingular);

  // Another number of equations on the kept structure is refused.
  TSparseMatrix other;
  ASSERT_EQ(FactoriseerEnLos(other, 30, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk);
  EXPECT_EQ(FactoriseerEnLos(other, 29, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverBadInput);
}

// The driver for entries that keep their places: it takes the row and column lists at the
// first call, and every later pass gives exactly the bits of the general driver.
TEST(SparseLUTest, TheFixedPatternDriverGivesTheSameBitsWithoutTheLists) {
  std::mt19937 rng(41);
  Entries e = RandomDominantRepeating(40, 0.12, rng, 3, 7);
  const auto b = RandomVector(rng, 40);
  TSparseMatrix general, fixed;
  TNodeComplexArray x, y;
  TSparseIntegerArray rows = e.Rows, cols = e.Cols;
  for (int32_t pass = 1; pass <= 3; ++pass) {
    ASSERT_EQ(FactoriseerEnLos(general, 40, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk);
    ASSERT_EQ(FactoriseerEnLosVastPatroon(fixed, 40, e.NNZ(), e.Values, rows, cols, b, y), SolverOk);
    EXPECT_TRUE(rows.empty() && cols.empty());
    for (int32_t i = 1; i <= 40; ++i)
      ASSERT_TRUE(x[i].re == y[i].re && x[i].im == y[i].im) << "pass " << pass << ", equation " << i;
    for (int32_t k = 1; k <= e.NNZ(); ++k) e.Values[k] = e.Values[k] * TComplex{0.75, -0.25};
  }
  for (int32_t k = 1; k <= e.NNZ(); ++k) ASSERT_EQ(SparseEntryEquation(fixed, k), e.Rows[k]) << "entry " << k;
  EXPECT_EQ(SparseEntryEquation(fixed, 0), 0);
  EXPECT_EQ(SparseEntryEquation(fixed, e.NNZ() + 1), 0);

  // More entries than the analysis knew are refused, and the factors no longer count.
  Entries more = e;
  more.Add(1, 2, RandomComplex(rng));
  EXPECT_EQ(FillSparseMatrixBySlot(fixed, more.NNZ(), more.Values), SolverBadInput);
  EXPECT_FALSE(fixed.Factorised);
  // A broken pattern at the first call leaves the lists with the caller.
  TSparseMatrix broken;
  Entries bad = e;
  bad.Rows[bad.NNZ()] = 41;
  rows = bad.Rows;
  cols = bad.Cols;
  EXPECT_EQ(FactoriseerEnLosVastPatroon(broken, 40, bad.NNZ(), bad.Values, rows, cols, b, y), SolverBadInput);
  EXPECT_EQ(rows.size(), bad.Rows.size());
}

// The load flow's drivers measure, as they write the solution, how far it moved from the one
// before: the root of the largest squared change, a change that is not a number kept.
TEST(SparseLUTest, TheDriversMeasureHowFarTheSolutionMoved) {
  std::mt19937 rng(53);
  Entries e = RandomDominant(30, 0.1, rng);
  TNodeComplexArray b(31, ComplexZero);
  b[4] = RandomComplex(rng);
  b[21] = RandomComplex(rng);
  const auto largestChange = [](const TNodeComplexArray& now, const TNodeComplexArray& before) {
    double largest = 0.0;
    for (std::size_t i = 1; i < now.size(); ++i) {
      const TComplex d = now[i] - before[i];
      const double m2 = d.re * d.re + d.im * d.im;
      if (!(m2 <= largest)) largest = m2;
      if (std::isnan(largest)) break;
    }
    return std::sqrt(largest);
  };
  TSparseMatrix fixed, kept;
  TNodeComplexArray x, y;
  const TIntegerVector sources = {4, 21};
  TIntegerVector every;  // every entry changes from pass to pass
  for (int32_t k = 1; k <= e.NNZ(); ++k) every.push_back(k);
  for (int32_t pass = 1; pass <= 4; ++pass) {
    const TNodeComplexArray before = x;
    double moved = -1, movedKept = -1;
    TSparseIntegerArray rows = e.Rows, cols = e.Cols;
    ASSERT_EQ(FactoriseerEnLosVastPatroon(fixed, 30, e.NNZ(), e.Values, rows, cols, b, x, pass > 1 ? &moved : nullptr),
              SolverOk);
    // The series' driver: the whole solve at the first pass, the solve along the sources' path after.
    ASSERT_EQ(FactoriseerEnLosBewaardPatroon(kept, 30, e.NNZ(), e.Values, e.Rows, e.Cols, b, y,
                                             pass > 1 ? &every : nullptr, &sources, pass > 1 ? &movedKept : nullptr),
              SolverOk);
    for (int32_t i = 1; i <= 30; ++i) ASSERT_TRUE(std::memcmp(&x[i], &y[i], sizeof x[i]) == 0) << pass << " " << i;
    if (pass > 1) {
      const double expected = largestChange(x, before);
      EXPECT_TRUE(std::memcmp(&moved, &expected, sizeof moved) == 0) << pass;
      EXPECT_TRUE(std::memcmp(&movedKept, &expected, sizeof moved) == 0) << pass;
    }
    for (int32_t k = 1; k <= e.NNZ(); ++k) e.Values[k] = e.Values[k] * TComplex{0.875, 0.125};
  }
  x[7] = TComplex{std::nan(""), 0};
  double moved = 0;
  TSparseIntegerArray rows, cols;
  ASSERT_EQ(FactoriseerEnLosVastPatroon(fixed, 30, e.NNZ(), e.Values, rows, cols, b, x, &moved), SolverOk);
  EXPECT_TRUE(std::isnan(moved));
}

// A series that names the entries it changed gets the bits of a full pass at every pass, with
// a few entries changed, with none, and after a pass that failed on a singular matrix; and the
// right-hand side of the sources alone solves as a full one.
TEST(SparseLUTest, PassesThatNameTheirChangedEntriesGiveTheBitsOfFullPasses) {
  std::mt19937 rng(47);
  Entries e = RandomDominantRepeating(60, 0.08, rng, 4, 8);
  TNodeComplexArray b(61, ComplexZero);
  b[3] = RandomComplex(rng);
  b[17] = RandomComplex(rng);
  TSparseMatrix kept, full;
  TNodeComplexArray x, y;
  const auto pass = [&](const TIntegerVector& changed, int32_t expected) {
    TSparseIntegerArray rows = e.Rows, cols = e.Cols;
    ASSERT_EQ(FactoriseerEnLosBewaardPatroon(kept, 60, e.NNZ(), e.Values, rows, cols, b, x, &changed), expected);
    ASSERT_EQ(FactoriseerEnLos(full, 60, e.NNZ(), e.Values, e.Rows, e.Cols, b, y), expected);
    if (expected != SolverOk) return;
    for (int32_t i = 1; i <= 60; ++i) ASSERT_TRUE(x[i].re == y[i].re && x[i].im == y[i].im) << "equation " << i;
    full = TSparseMatrix{};
  };
  pass({}, SolverOk);
  const auto change = [&](std::initializer_list<int32_t> entries, TComplex by) {
    TIntegerVector list;
    for (const int32_t k : entries) {
      e.Values[k] = e.Values[k] * by;
      list.push_back(k);
    }
    return list;
  };
  pass(change({5, 40, e.NNZ()}, {1.25, -0.5}), SolverOk);
  pass({}, SolverOk);
  pass(change({2, 7, 8, 9}, {0.5, 0.125}), SolverOk);
  // Row 9 without entries: singular; the pass after it starts again from every entry.
  TIntegerVector row9;
  std::vector<TComplex> saved;
  for (int32_t k = 1; k <= e.NNZ(); ++k)
    if (e.Rows[k] == 9) {
      row9.push_back(k);
      saved.push_back(e.Values[k]);
      e.Values[k] = ComplexZero;
    }
  pass(row9, SolverSingular);
  kept.SolverStatus = SolverOk;
  for (std::size_t i = 0; i < row9.size(); ++i) e.Values[row9[i]] = saved[i];
  full = TSparseMatrix{};
  pass(change({11}, {0.875, 0.0}), SolverOk);
}

// Equations with nothing but their diagonal (the auxiliary conductors no branch joins) keep the
// solution the last pass gave them only while their pivots stay: a pass that changes one of them,
// or the one a source feeds, gives the bits of a full pass, the signs of zeros included.
TEST(SparseLUTest, PassesKeepTheSolutionsOfLoneEquationsOnlyWhileTheirPivotsStay) {
  std::mt19937 rng(59);
  const Entries radial = sparsetest::RadialNetwork(12, rng, false);
  constexpr int32_t lone = 6;
  const int32_t n = radial.N + lone;
  Entries e = Entries::WithDiagonal(n, TComplex{1e-8, 0});
  for (int32_t k = 1; k <= radial.NNZ(); ++k) {
    if (k <= radial.N) e.Values[k] = radial.Values[k];
    else e.Add(radial.Rows[k], radial.Cols[k], radial.Values[k]);
  }
  // A lone row's solution is zero times its pivot's inverse, the signs of its zeros those of the
  // inverse's parts: (1, 1) gives (+0, +0), turned by (-1.5, 0.25) it gives (-0, +0).
  for (int32_t i = radial.N + 1; i <= n; ++i) e.Values[i] = TComplex{1, 1};
  const int32_t fed = n;  // a lone equation a source feeds
  const TIntegerVector sources = {1, 2, 3, fed};
  TNodeComplexArray b(static_cast<std::size_t>(n) + 1, ComplexZero);
  for (const int32_t s : sources) b[s] = RandomComplex(rng, 100);
  TSparseMatrix kept;
  TNodeComplexArray x;
  const auto pass = [&](std::initializer_list<int32_t> entries, TComplex by, const char* what) {
    TIntegerVector changed;
    for (const int32_t k : entries) {
      e.Values[k] = e.Values[k] * by;
      changed.push_back(k);
    }
    ASSERT_EQ(FactoriseerEnLosBewaardPatroon(kept, n, e.NNZ(), e.Values, e.Rows, e.Cols, b, x, &changed, &sources),
              SolverOk)
        << what;
    TSparseMatrix full;
    TNodeComplexArray y;
    ASSERT_EQ(FactoriseerEnLos(full, n, e.NNZ(), e.Values, e.Rows, e.Cols, b, y), SolverOk) << what;
    for (int32_t i = 1; i <= n; ++i) ASSERT_TRUE(std::memcmp(&x[i], &y[i], sizeof x[i]) == 0) << what << ", equation " << i;
  };
  const TComplex turn{-1.5, 0.25};
  pass({}, {1, 0}, "the first pass");
  pass({radial.N + 2}, {1, 0}, "nothing changed");
  pass({n + 1, radial.N + 1}, turn, "a branch entry and a lone pivot");
  pass({}, {1, 0}, "nothing changed again");
  pass({radial.N + 3}, turn, "another lone pivot");
  pass({fed}, turn, "the lone pivot a source feeds");
}

// The load flow hands over lists with room reserved beyond its entries (and what stands there
// is no entry): the driver that takes them gives the general driver's bits all the same.
TEST(SparseLUTest, TheFixedPatternDriverIgnoresTheRoomBeyondItsEntries) {
  std::mt19937 rng(43);
  Entries e = RandomDominantRepeating(25, 0.15, rng, 5, 9);
  const auto b = RandomVector(rng, 25);
  struct Case {
    const char* what;
    int32_t extra;   // places after the last entry
    int32_t filler;  // the row and column numbers standing there
  };
  const Case cases[] = {{"no room", 0, 0}, {"zeros", 17, 0}, {"numbers outside the matrix", 9, 99}};
  for (const Case& c : cases) {
    TSparseMatrix general, fixed;
    TNodeComplexArray x, y;
    TSparseComplexArray values = e.Values;
    TSparseIntegerArray rows = e.Rows, cols = e.Cols;
    values.resize(values.size() + static_cast<std::size_t>(c.extra), TComplex{1e300, 0});
    rows.resize(rows.size() + static_cast<std::size_t>(c.extra), c.filler);
    cols.resize(cols.size() + static_cast<std::size_t>(c.extra), c.filler);
    for (int32_t pass = 1; pass <= 2; ++pass) {
      ASSERT_EQ(FactoriseerEnLos(general, 25, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), SolverOk) << c.what;
      ASSERT_EQ(FactoriseerEnLosVastPatroon(fixed, 25, e.NNZ(), values, rows, cols, b, y), SolverOk) << c.what;
      EXPECT_TRUE(rows.empty() && cols.empty()) << c.what;
      for (int32_t i = 1; i <= 25; ++i)
        ASSERT_TRUE(x[i].re == y[i].re && x[i].im == y[i].im) << c.what << ", pass " << pass << ", equation " << i;
    }
    for (int32_t k = 1; k <= e.NNZ(); ++k) ASSERT_EQ(SparseEntryEquation(fixed, k), e.Rows[k]) << c.what;
    EXPECT_EQ(SparseEntryEquation(fixed, e.NNZ() + 1), 0) << c.what;
  }
}

// The drivers solve in the factorisation's work row, which the next factorisation needs all
// zero: it is so after every solve, a solve that fails on a value that is not a number included.
TEST(SparseLUTest, TheWorkRowIsAllZeroAfterEverySolve) {
  std::mt19937 rng(47);
  const Entries e = RandomDominant(20, 0.2, rng);
  struct Case {
    const char* what;
    bool notFinite;  // a right-hand side that is not a number
    int32_t status;
  };
  const Case cases[] = {{"a regular solve", false, SolverOk}, {"a solve that is not finite", true, SolverNotFinite}};
  for (const Case& c : cases) {
    auto b = RandomVector(rng, 20);
    if (c.notFinite) b[7] = TComplex{std::nan(""), 0};
    TSparseMatrix m;
    TNodeComplexArray x;
    EXPECT_EQ(FactoriseerEnLos(m, 20, e.NNZ(), e.Values, e.Rows, e.Cols, b, x), c.status) << c.what;
    ASSERT_EQ(m.FactorWork.size(), 21u) << c.what;
    for (const TComplex& w : m.FactorWork) ASSERT_TRUE(w.re == 0 && w.im == 0) << c.what;
  }
}

TEST(SparseLUTest, SolvesWithoutValidFactorsAreRefused) {
  Entries e = Entries::WithDiagonal(3, {1, 0});
  TNodeComplexArray b(4, ComplexOne), x;
  TSparseMatrix empty;
  EXPECT_EQ(SparseSolveLU(empty, b, x), SolverBadInput);
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 3, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  EXPECT_EQ(SparseSolveLU(m, b, x), SolverBadInput);  // filled, not factorised
  ASSERT_EQ(SparseFactoriseLU(m), SolverOk);
  EXPECT_EQ(SparseSolveLU(m, TNodeComplexArray(3, ComplexOne), x), SolverBadInput);  // right-hand side too short
  EXPECT_TRUE(x.empty());
  ASSERT_EQ(SparseSolveLU(m, b, x), SolverOk);
  EXPECT_EQ(x[3].re, 1);
}

// A radial network of 40 nodes, its pattern analysed into m.
Entries AnalysedRadialNetwork(std::mt19937& rng, TSparseMatrix& m) {
  Entries e = sparsetest::RadialNetwork(40, rng, true);
  EXPECT_EQ(PrepareSparseMatrix(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  return e;
}

TEST(SparseLUTest, SparseRightHandSidesGiveTheFullSolve) {
  std::mt19937 rng(29);
  TSparseMatrix m;
  const int32_t n = AnalysedRadialNetwork(rng, m).N;
  ASSERT_EQ(SparseFactoriseLU(m), SolverOk);
  int32_t last = 1;
  for (int32_t i = 1; i <= n; ++i)
    if (m.SparsePosition[i] == n) last = i;
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, TComplex>> entries;
  };
  const Case cases[] = {
      {"zero everywhere", {}},
      {"purely real", {{3, {1, 0}}, {17, {-2, 0}}, {n, {0.5, 0}}}},
      {"purely imaginary", {{8, {0, 1}}, {9, {0, -3}}}},
      {"only at the last position", {{last, {2, -1}}}},
      {"one injection", {{n / 2, {1, 1}}}},
      {"a negative zero beside an injection", {{2, {-0.0, -0.0}}, {n / 2, {1, 1}}}},
      {"only negative zeros", {{4, {-0.0, 0.0}}, {n - 1, {0.0, -0.0}}}},
  };
  for (const Case& c : cases) {
    TNodeComplexArray b(static_cast<std::size_t>(n) + 1, ComplexZero);
    for (const auto& [i, v] : c.entries) b[i] = v;
    TNodeComplexArray full, partial(static_cast<std::size_t>(n) + 1, TComplex{9, 9});
    ASSERT_EQ(SparseSolveLU(m, b, full), SolverOk) << c.what;
    ASSERT_EQ(SolveLuSparseRightHandSide(m, b, partial), SolverOk) << c.what;
    for (int32_t i = 1; i <= n; ++i) {
      EXPECT_EQ(std::memcmp(&partial[i], &full[i], sizeof full[i]), 0) << c.what << " " << i;
      if (c.entries.empty()) {
        EXPECT_TRUE(partial[i].re == 0 && partial[i].im == 0);
      }
    }
  }
}

// Two vectors substituted backward in one pass get each the bits of its own pass, and each its
// own word on whether it stayed finite; factors that are not there are refused.
TEST(SparseLUTest, TwoVectorsSubstitutedBackwardTogetherGetTheBitsOfEachAlone) {
  std::mt19937 rng(31);
  TSparseMatrix m;
  const int32_t n = AnalysedRadialNetwork(rng, m).N;
  bool finiteA = true, finiteB = true;
  TNodeComplexArray a = RandomVector(rng, n), b = RandomVector(rng, n);
  EXPECT_FALSE(BackSubstituteBoth(m, a.data(), b.data(), finiteA, finiteB));
  EXPECT_FALSE(finiteA || finiteB);
  ASSERT_EQ(SparseFactoriseLU(m), SolverOk);
  std::vector<int32_t> all(static_cast<std::size_t>(n));
  for (int32_t p = 1; p <= n; ++p) all[static_cast<std::size_t>(p - 1)] = p;
  for (const bool spoilt : {false, true}) {
    a = RandomVector(rng, n);
    b = RandomVector(rng, n);
    ASSERT_TRUE(ForwardSubstituteRows(m, all, a.data()));
    ASSERT_TRUE(ForwardSubstituteRows(m, all, b.data()));
    if (spoilt) b[static_cast<std::size_t>(n / 2)] = {std::nan(""), 0.0};
    TNodeComplexArray aloneA = a, aloneB = b;
    const bool expectA = BackSubstituteRows(m, all, aloneA.data());
    const bool expectB = BackSubstituteRows(m, all, aloneB.data());
    ASSERT_TRUE(BackSubstituteBoth(m, a.data(), b.data(), finiteA, finiteB));
    EXPECT_EQ(finiteA, expectA);
    EXPECT_EQ(finiteB, expectB);
    EXPECT_EQ(finiteB, !spoilt);
    EXPECT_EQ(std::memcmp(a.data() + 1, aloneA.data() + 1, sizeof(TComplex) * static_cast<std::size_t>(n)), 0);
    EXPECT_EQ(std::memcmp(b.data() + 1, aloneB.data() + 1, sizeof(TComplex) * static_cast<std::size_t>(n)), 0);
  }
}

// A radial network whose fuses open and close from pass to pass, with two links of a fault
// appended after the entries the passes keep (their positions reserved in the structure by zero
// entries): the passes that refill only the rows of what changed give the bits of full passes
// on fresh matrices, and so do such passes that stop after the forward substitution, substituted
// backward whole afterwards; a change left unsaid does not (the rows it lies in keep their old
// factors).
TEST(SparseLUTest, PassesThatRefillTheRowsOfTheirChangesGiveTheBitsOfFullPasses) {
  std::mt19937 rng(59);
  Entries e = sparsetest::RadialNetwork(60, rng, true);
  // The fault positions, reserved.
  const int32_t links[2][2] = {{7, 103}, {150, 31}};
  for (const auto& l : links) {
    e.Add(l[0], l[1], ComplexZero);
    e.Add(l[1], l[0], ComplexZero);
  }
  const int32_t kept = e.NNZ();
  // The switches: every entry of 1e5 S off the diagonal.
  std::vector<int32_t> switches;
  for (int32_t k = e.N + 1; k <= kept; ++k)
    if (e.Values[k].re == -1e5) switches.push_back(k);
  ASSERT_GE(switches.size(), 6u);
  const TNodeComplexArray b = RandomVector(rng, e.N);
  TSparseMatrix refilled, waiting;
  TNodeComplexArray x, y, z, forward;
  std::vector<int32_t> dirty;
  int32_t waited = 0;
  const auto pass = [&](const Entries& now) {
    ASSERT_EQ(SolveSparseSystemRefilling(refilled, now.N, now.NNZ(), kept, now.Values, now.Rows, now.Cols, dirty, b, x),
              SolverOk);
    TSparseMatrix full;
    ASSERT_EQ(SolveSparseSystem(full, now.N, now.NNZ(), now.Values, now.Rows, now.Cols, b, y), SolverOk);
    bool whole = true;
    ASSERT_EQ(SolveSparseSystemRefillingForward(waiting, now.N, now.NNZ(), kept, now.Values, now.Rows, now.Cols, dirty,
                                                b, z, forward, whole),
              SolverOk);
    if (!whole) {
      ++waited;
      ASSERT_TRUE(BackSubstituteWhole(waiting, forward.data()));
      z.resize(static_cast<std::size_t>(now.N) + 1);
      for (int32_t i = 1; i <= now.N; ++i) z[i] = forward[waiting.SparsePosition[i]];
    }
    for (int32_t i = 1; i <= now.N; ++i) {
      ASSERT_EQ(std::memcmp(&x[i], &y[i], sizeof(TComplex)), 0) << "equation " << i;
      ASSERT_EQ(std::memcmp(&z[i], &y[i], sizeof(TComplex)), 0) << "equation " << i;
    }
    dirty.clear();
  };
  // A switch opened: its coupling and both diagonals.
  const auto open = [&](Entries& now, int32_t k) {
    const int32_t r = now.Rows[k], c = now.Cols[k];
    now.Values[k] = ComplexZero;
    now.Values[r] -= {1e5, 0};
    dirty.insert(dirty.end(), {r, c});
  };
  // The fault's links after the kept entries.
  const auto fault = [&](Entries now, int32_t link, TComplex y) {
    now.Stamp(links[link][0], links[link][1], y);
    dirty.insert(dirty.end(), {links[link][0], links[link][1]});
    return now;
  };
  Entries now = fault(e, 0, {1e3, 0});
  pass(now);
  open(now, switches[0]);
  open(now, switches[3]);
  pass(now);
  // Another fault: the first's links and openings undone, the other's added.
  dirty.insert(dirty.end(), {now.Rows[switches[0]], now.Cols[switches[0]], now.Rows[switches[3]],
                             now.Cols[switches[3]], links[0][0], links[0][1]});
  now = fault(e, 1, {5e2, 1});
  pass(now);
  open(now, switches[5]);
  pass(now);
  // Every pass but the first refilled.
  EXPECT_EQ(waited, 3);
  // A change the pass is not told of leaves the old factors in its rows.
  now.Values[switches[1]] = now.Values[switches[1]] * 0.5;
  ASSERT_EQ(SolveSparseSystemRefilling(refilled, now.N, now.NNZ(), kept, now.Values, now.Rows, now.Cols, dirty, b, x),
            SolverOk);
  TSparseMatrix full;
  ASSERT_EQ(SolveSparseSystem(full, now.N, now.NNZ(), now.Values, now.Rows, now.Cols, b, y), SolverOk);
  EXPECT_GT(RelativeDifference(x, y, now.N), 1e-9);
}

// The next marked row, found eight rows at a time where none is marked, against a walk of one row
// at a time: marks at either end of a word and of the rows, lengths that end within a word, and
// none at all.
TEST(SparseLUTest, TheNextMarkedRowIsTheFirstMarkedFromWhereItIsAsked) {
  std::mt19937 rng(67);
  for (const int32_t N : {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 200}) {
    for (const int32_t every : {0, 1, 3, 8, 40}) {
      std::vector<uint8_t> marks(static_cast<std::size_t>(N) + 1, 0);
      if (every > 0)
        for (int32_t p = 1; p <= N; ++p)
          if (rng() % static_cast<uint32_t>(every) == 0) marks[static_cast<std::size_t>(p)] = 1;
      if (every == 8 && N >= 16) marks[8] = marks[9] = marks[static_cast<std::size_t>(N)] = 1;
      for (int32_t p = 1; p <= N + 1; ++p) {
        int32_t walked = p;
        while (walked <= N && marks[static_cast<std::size_t>(walked)] == 0) ++walked;
        ASSERT_EQ(sparselu_detail::NextMarkedRow(marks.data(), p, N), walked) << N << " " << every << " " << p;
      }
    }
  }
}

// What a reading takes of the solution for a right-hand side zero but at a few equations, from
// the right-hand side's forward substitution along its own paths and the reading's transposed
// backward one along its own, against the whole solution read.
TEST(SparseLUTest, ReadingsOfSolutionsFromBothEndsAreThoseOfTheSolutions) {
  std::mt19937 rng(61);
  const Entries e = sparsetest::RadialNetwork(60, rng, true);
  TSparseMatrix m;
  TNodeComplexArray x;
  ASSERT_EQ(FactoriseerEnLos(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols, RandomVector(rng, e.N), x), SolverOk);
  TSolverRoom room;
  TFactorsSolver solver(m, room);
  ASSERT_TRUE(solver.Couples());
  std::uniform_int_distribution<int32_t> equation(1, e.N);
  std::vector<TStateSolver::TAtEquations> rhs(5), readings(4);
  for (auto& v : rhs)
    for (int i = 0; i < 4; ++i) v.emplace_back(equation(rng), RandomComplex(rng));
  for (auto& v : readings)
    for (int i = 0; i < 3; ++i) v.emplace_back(equation(rng), RandomComplex(rng));
  TComplexMatrix out;
  ASSERT_TRUE(solver.Couplings(rhs, readings, out));
  for (std::size_t n = 0; n < rhs.size(); ++n) {
    TNodeComplexArray b(static_cast<std::size_t>(e.N) + 1, ComplexZero), solution;
    for (const auto& [q, v] : rhs[n]) b[static_cast<std::size_t>(q)] += v;
    ASSERT_EQ(SparseSolveLU(m, b, solution), SolverOk);
    double largest = 0.0;
    for (int32_t q = 1; q <= e.N; ++q) largest = std::max(largest, sparsetest::Modulus(solution[static_cast<std::size_t>(q)]));
    for (std::size_t r = 0; r < readings.size(); ++r) {
      TComplex expected = ComplexZero;
      double scale = 0.0;
      for (const auto& [q, w] : readings[r]) {
        expected += w * solution[static_cast<std::size_t>(q)];
        scale += sparsetest::Modulus(w) * largest;
      }
      // To the rounding of a solve of a matrix whose switches are 1e5 S.
      EXPECT_LE(sparsetest::Modulus(out[r + 1][n + 1] - expected), 1e-12 * scale) << n << ", " << r;
    }
  }
  // To the bit the sum over each reading's own positions, in increasing order, of its transposed
  // substitution times the right-hand side's forward one (zero where that one leaves nothing).
  const auto along = [&](const TStateSolver::TAtEquations& at, bool transposed) {
    std::vector<int32_t> equations, path;
    for (const auto& [q, v] : at) equations.push_back(q);
    std::vector<uint8_t> mark;
    SparseReachedPositions(m, equations.data(), static_cast<int32_t>(equations.size()), mark, path);
    TNodeComplexArray w(static_cast<std::size_t>(e.N) + 1, ComplexZero);
    for (const auto& [q, v] : at) w[static_cast<std::size_t>(m.SparsePosition[q])] += v;
    EXPECT_TRUE(transposed ? TransposedSubstituteRows(m, path, w.data()) : ForwardSubstituteRows(m, path, w.data()));
    return std::make_pair(path, w);
  };
  for (std::size_t n = 0; n < rhs.size(); ++n) {
    const TNodeComplexArray forward = along(rhs[n], false).second;
    for (std::size_t r = 0; r < readings.size(); ++r) {
      const auto [path, y] = along(readings[r], true);
      TComplex sum = ComplexZero;
      for (const int32_t p : path) sum += y[static_cast<std::size_t>(p)] * forward[static_cast<std::size_t>(p)];
      EXPECT_EQ(std::memcmp(&sum, &out[r + 1][n + 1], sizeof sum), 0) << n << ", " << r;
    }
  }
  // Nothing left in the room.
  for (const TComplex& v : room.W) EXPECT_TRUE(v.re == 0.0 && v.im == 0.0);
  for (const uint8_t mark : room.Mark) EXPECT_EQ(mark, 0);
}

TEST(SparseLUTest, RowwiseFactorsAndInPlaceSolveMatchTheMainPair) {
  std::mt19937 rng(31);
  const Entries e = RandomDominant(45, 0.12, rng);
  const auto b = RandomVector(rng, 45);
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 45, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  TSparseMatrix rowwise = m;
  ASSERT_EQ(SparseFactoriseLU(m), SolverOk);
  ASSERT_EQ(SparseFactoriseLURowwise(rowwise), SolverOk);
  TNodeComplexArray x;
  ASSERT_EQ(SparseSolveLU(m, b, x), SolverOk);
  TNodeComplexArray v(46, ComplexZero);
  for (int32_t i = 1; i <= 45; ++i) v[rowwise.SparsePosition[i]] = b[i];
  ASSERT_EQ(SparseSolveLUInPlace(rowwise, v), SolverOk);
  for (int32_t i = 1; i <= 45; ++i) {
    EXPECT_EQ(v[rowwise.SparsePosition[i]].re, x[i].re);
    EXPECT_EQ(v[rowwise.SparsePosition[i]].im, x[i].im);
  }
}

// The rows of a node's conductors factorised side by side (where the processor has the
// registers for it) give the bits of rows factorised one by one, both where the rows of a run
// hold the same columns (in a block of their own) and where they go by the window of places:
// also where entries of a run are zero (its rows skip those multipliers), and where a row of a
// run is singular (the same status, at the same row, with the same factors before it and the rows
// after it as filled).
// The rows of a run side by side in the registers of each width the processor has (the others
// run on an emulation of the registers in test_core_calc_emulatie).
class SparseLURunsTest : public ::testing::TestWithParam<TRegisters> {};

TEST_P(SparseLURunsTest, RowsSideBySideGiveTheBitsOfRowsOneByOne) {
  const TRegisters width = GetParam();
  if (const std::string why = registerkernen_test::WhyWidthIsSkipped(width); !why.empty()) GTEST_SKIP() << why;
  registerkernen_test::ExpectRunsLikeRows(
      [width](TSparseMatrix& m, const uint8_t* only) { return sparselu_detail::FactoriseRows(m, width, only); });
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, SparseLURunsTest, ::testing::Values(TRegisters::Wide256, TRegisters::Wide512),
                         [](const ::testing::TestParamInfo<TRegisters>& info) {
                           return registerkernen_test::WidthName(info.param);
                         });

// Two rows whose columns left of the diagonal are those of a run go side by side only while
// every column of theirs has a place of its own in the scratch window.
TEST(SparseLUTest, ARunWhoseColumnsShareAPlaceGoesRowByRow) {
  const int32_t n = FactorRunWindow + 8;
  struct Case {
    const char* what;
    int32_t far;  // the column both rows share far right
    bool sideBySide;
  };
  const Case cases[] = {{"a place of its own", FactorRunWindow + 3, true},
                        {"the place of the first row", FactorRunWindow + 1, false},
                        {"the place of the second row", FactorRunWindow + 2, false}};
  for (const Case& c : cases) {
    TSparseMatrix m;
    m.N = n;
    m.SparseRowStart.assign(static_cast<std::size_t>(n) + 2, 0);
    m.SparseRowCount.assign(static_cast<std::size_t>(n) + 1, 0);
    m.SparseDiagonalIndex.assign(static_cast<std::size_t>(n) + 1, 0);
    m.SparseStructure.assign(1, 0);
    for (int32_t p = 1; p <= n; ++p) {
      std::vector<int32_t> columns{p};
      if (p <= 2) columns = {1, 2, c.far};
      if (p == c.far) columns = {1, 2, c.far};
      m.SparseRowStart[p] = static_cast<int32_t>(m.SparseStructure.size()) - 1;
      m.SparseRowCount[p] = static_cast<int32_t>(columns.size());
      m.SparseDiagonalIndex[p] = static_cast<int32_t>(std::find(columns.begin(), columns.end(), p) - columns.begin()) + 1;
      m.SparseStructure.insert(m.SparseStructure.end(), columns.begin(), columns.end());
    }
    m.SparseRowStart[static_cast<std::size_t>(n) + 1] = static_cast<int32_t>(m.SparseStructure.size()) - 1;
    FindFactorRuns(m);
    EXPECT_EQ(m.RunLast[1], c.sideBySide ? 2 : 1) << c.what;
    EXPECT_EQ(m.RunWidth, c.sideBySide ? 2 : 1) << c.what;
  }
}

TEST(SparseLUTest, SeveralThreadsSolveTheirOwnSystemsAtOnce) {
  constexpr int threads = 4;
  std::vector<Entries> systems;
  std::vector<TNodeComplexArray> rhs, alone(threads), together(threads);
  std::mt19937 rng(37);
  for (int t = 0; t < threads; ++t) {
    systems.push_back(sparsetest::RadialNetwork(150 + 20 * t, rng, t % 2 == 0));
    rhs.push_back(RandomVector(rng, systems.back().N));
  }
  const auto solve = [&](int t, TNodeComplexArray& x) {
    const Entries& e = systems[static_cast<std::size_t>(t)];
    TSparseMatrix m;
    for (int pass = 0; pass < 3; ++pass)
      if (FactoriseerEnLos(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols, rhs[static_cast<std::size_t>(t)], x) != SolverOk) x.clear();
  };
  for (int t = 0; t < threads; ++t) solve(t, alone[static_cast<std::size_t>(t)]);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(solve, t, std::ref(together[static_cast<std::size_t>(t)]));
  for (auto& th : pool) th.join();
  for (int t = 0; t < threads; ++t) {
    ASSERT_FALSE(alone[static_cast<std::size_t>(t)].empty());
    ASSERT_EQ(alone[static_cast<std::size_t>(t)].size(), together[static_cast<std::size_t>(t)].size());
    for (std::size_t i = 1; i < alone[static_cast<std::size_t>(t)].size(); ++i) {
      EXPECT_EQ(alone[t][i].re, together[t][i].re);
      EXPECT_EQ(alone[t][i].im, together[t][i].im);
    }
  }
}

}  // namespace
}  // namespace wexa
