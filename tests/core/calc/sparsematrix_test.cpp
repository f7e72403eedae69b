/*
 * Checks how a sparse matrix is ordered, laid out in slots, filled with values and given the
 * analysis of another, using matrices whose result follows by hand or from a dense model. A test
 * builds an entry list, hands it to PrepareSparseMatrix and reads the structure and values back
 * through the helpers. Two numberings meet here: entries name equations, while rows and columns of
 * the structure are positions in the elimination order, and SparsePosition leads from the first to
 * the second. Equations, positions, entries and slots count from 1, so element 0 of their arrays
 * is a placeholder.
 */
#include "core/calc/sparsematrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/calc/sparselu.h"
#include "core/calc/sparsetestmatrices.h"

namespace wexa {
namespace {

using sparsetest::Entries;

// Takes a position, not an equation, and returns positions in slot order, so a caller can check
// the sorting as well as the content.
std::vector<int32_t> RowColumns(const TSparseMatrix& m, int32_t p) {
  std::vector<int32_t> cols;
  for (int32_t j = 1; j <= m.SparseRowCount[p]; ++j) cols.push_back(m.SparseStructure[SparseSlot(m, p, j)]);
  return cols;
}

// Takes equation numbers and maps both to positions before scanning the row. A missing slot
// records a failure as well as returning zero, so a test that expects 0 still fails if the slot
// does not exist.
TComplex SlotValue(const TSparseMatrix& m, int32_t row, int32_t col) {
  const int32_t p = m.SparsePosition[row];
  const int32_t q = m.SparsePosition[col];
  for (int32_t j = 1; j <= m.SparseRowCount[p]; ++j)
    if (m.SparseStructure[SparseSlot(m, p, j)] == q) return m.SparseFactors[SparseSlot(m, p, j)];
  ADD_FAILURE() << "no slot for (" << row << ", " << col << ")";
  return ComplexZero;
}

int64_t SlotCount(const TSparseMatrix& m) {
  int64_t n = 0;
  for (int32_t p = 1; p <= m.N; ++p) n += m.SparseRowCount[p];
  return n;
}

// Distinct slots of the entries, mirrored, with the diagonal.
int64_t PatternCount(const Entries& e) {
  std::set<std::pair<int32_t, int32_t>> s;
  for (int32_t k = 1; k <= e.NNZ(); ++k) {
    s.insert({e.Rows[k], e.Cols[k]});
    s.insert({e.Cols[k], e.Rows[k]});
  }
  // The diagonal counts even where no entry names it, because the structure holds a slot for it
  // anyway.
  for (int32_t i = 1; i <= e.N; ++i) s.insert({i, i});
  return static_cast<int64_t>(s.size());
}

// The structure must be exactly the pattern of L+U of Gaussian elimination in
// the order of positions: sorted, symmetric, with every fill slot and no more.
void ExpectExactSymbolicFill(const TSparseMatrix& m, const Entries& e) {
  // The ASSERT macros leave only this helper when they fail; the calling test carries on after it.
  const int32_t n = e.N;
  std::vector<int32_t> seen(static_cast<std::size_t>(n) + 1, 0);
  for (int32_t r = 1; r <= n; ++r) {
    // The range is checked before the position is used as an index into seen. With each position
    // then found exactly once, the order is a permutation of 1..n.
    ASSERT_GE(m.SparsePosition[r], 1);
    ASSERT_LE(m.SparsePosition[r], n);
    ++seen[m.SparsePosition[r]];
  }
  for (int32_t p = 1; p <= n; ++p) ASSERT_EQ(seen[p], 1) << "position " << p;

  // A dense model with one byte per pair of positions: memory grows with the square of n and the
  // elimination below with up to its cube, so this suits test sizes only.
  std::vector<std::vector<uint8_t>> pat(static_cast<std::size_t>(n) + 1, std::vector<uint8_t>(static_cast<std::size_t>(n) + 1, 0));
  for (int32_t k = 1; k <= e.NNZ(); ++k) {
    const int32_t p = m.SparsePosition[e.Rows[k]], q = m.SparsePosition[e.Cols[k]];
    pat[p][q] = pat[q][p] = 1;
  }
  for (int32_t p = 1; p <= n; ++p) pat[p][p] = 1;
  // Eliminating k joins each pair of later positions that are both coupled to k. With 2 and 3
  // coupled to 1 but not to each other, k = 1 sets pat[2][3] and pat[3][2]. The pivots must go
  // upwards, since fill made by one step can cause more in a later one.
  for (int32_t k = 1; k <= n; ++k)
    for (int32_t i = k + 1; i <= n; ++i)
      if (pat[i][k])
        for (int32_t j = k + 1; j <= n; ++j)
          if (pat[k][j]) pat[i][j] = 1;
  for (int32_t p = 1; p <= n; ++p) {
    const auto cols = RowColumns(m, p);
    ASSERT_TRUE(std::is_sorted(cols.begin(), cols.end()));
    std::vector<int32_t> expect;
    for (int32_t q = 1; q <= n; ++q)
      if (pat[p][q]) expect.push_back(q);
    ASSERT_EQ(cols, expect) << "row at position " << p;
    // SparseDiagonalIndex counts within the row, from 1, and becomes a slot of the whole matrix
    // only through SparseSlot.
    ASSERT_EQ(m.SparseStructure[SparseSlot(m, p, m.SparseDiagonalIndex[p])], p);
  }
}

// A path 1-2-...-n with a different admittance on each link. Stamp adds to Values[p] and
// Values[q], which works only because WithDiagonal has put the diagonal at entries 1..n. The link
// from 2 to 3 has y = (3, -2), so entries (2, 3) and (3, 2) are both (-3, 2).
Entries Chain(int32_t n) {
  Entries e = Entries::WithDiagonal(n, {0, 1e-8});
  for (int32_t i = 1; i < n; ++i) e.Stamp(i, i + 1, {1.0 + i, -2.0});
  return e;
}

TEST(SparseMatrixTest, RepeatedEntriesShareOneSlotAndAddUp) {
  Entries e = Entries::WithDiagonal(2, {1, 0});
  e.Add(1, 2, {2, 1});
  e.Add(1, 2, {3, -4});
  e.Add(2, 1, {1, 1});
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 2, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  EXPECT_EQ(m.DuplicateEntryCount, 1);
  // Five entries fall on four slots, as (1, 2) comes twice; its values add up to (2 + 3, 1 - 4) =
  // (5, -3), exact in floating point.
  EXPECT_EQ(SlotCount(m), 4);
  const TComplex v = SlotValue(m, 1, 2);
  EXPECT_EQ(v.re, 5);
  EXPECT_EQ(v.im, -3);
}

TEST(SparseMatrixTest, EntriesAboveTheDiagonalGiveASymmetricStructureWithZeroMirrors) {
  Entries e = Entries::WithDiagonal(4, {4, 0});
  e.Add(1, 3, {1, 1});
  e.Add(2, 4, {2, 2});
  e.Add(3, 4, {3, 3});
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 4, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  ExpectExactSymbolicFill(m, e);
  // Only (1, 3) was entered, so (3, 1) exists purely as its mirror and must hold zero.
  EXPECT_EQ(SlotValue(m, 3, 1).re, 0);
  EXPECT_EQ(SlotValue(m, 4, 2).im, 0);
  EXPECT_EQ(SlotValue(m, 1, 3).re, 1);
}

TEST(SparseMatrixTest, SingleEquation) {
  Entries e = Entries::WithDiagonal(1, {2, 3});
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 1, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  EXPECT_EQ(m.SparsePosition[1], 1);
  EXPECT_EQ(m.SparseRowCount[1], 1);
  EXPECT_EQ(SlotValue(m, 1, 1).im, 3);
}

TEST(SparseMatrixTest, ChainIsOrderedWithoutFill) {
  for (int32_t n : {3, 4, 10, 57}) {
    const Entries e = Chain(n);
    TSparseMatrix m;
    ASSERT_EQ(PrepareSparseMatrix(m, n, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
    // The diagonal gives n slots and the n - 1 links two each: 10 for n = 4. Eliminating an inner
    // equation while both its neighbours remain would join them and add two more.
    EXPECT_EQ(SlotCount(m), 3 * n - 2) << n;
    ExpectExactSymbolicFill(m, e);
  }
}

TEST(SparseMatrixTest, StarPutsTheLeavesFirstAndTheHubLast) {
  for (int32_t leaves : {2, 3, 8}) {
    const int32_t n = leaves + 1;
    // The hub is tried as first, middle and last equation, so the result cannot come from the
    // input numbering alone.
    for (int32_t hub : {1, n / 2 + 1, n}) {
      Entries e = Entries::WithDiagonal(n, {1, 0});
      for (int32_t i = 1; i <= n; ++i)
        if (i != hub) e.Stamp(hub, i, {1, -1});
      TSparseMatrix m;
      ASSERT_EQ(PrepareSparseMatrix(m, n, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
      // Once a single leaf is left, hub and leaf have equally many couplings and either could go
      // next without fill. The slot count would not show that choice, so the hub's position is
      // checked by itself.
      EXPECT_EQ(m.SparsePosition[hub], n) << leaves << " leaves, hub " << hub;
      EXPECT_EQ(SlotCount(m), n + 2 * leaves);
    }
  }
}

TEST(SparseMatrixTest, MutuallyCoupledConductorsAreEliminatedTogether) {
  // Equations 2, 4, 5 are the conductors of one node, coupled to each other
  // and to 1 and 3: one pattern, one group under 2.
  Entries e = Entries::WithDiagonal(5, {1, 0});
  const int32_t node[] = {2, 4, 5};
  for (int32_t a : node) {
    // Taking a < b stamps each pair of conductors once; Stamp writes both directions itself.
    for (int32_t b : node)
      if (a < b) e.Stamp(a, b, {1, -2});
    e.Stamp(a, 1, {0.5, -1});
    e.Stamp(a, 3, {0.5, -1});
  }
  TIntegerMatrix rows, groups;
  TBooleanVector follower;
  int32_t duplicates = 0;
  ASSERT_TRUE(BuildSparseRowStructure(5, e.NNZ(), e.Rows, e.Cols, duplicates, rows));
  FindIdenticalRowGroups(5, rows, groups, follower);
  // The leader 2 is not in its own list and is not marked as a follower. The list is sorted
  // because the order of followers is not part of what is tested.
  std::vector<int32_t> followers = groups[2];
  std::sort(followers.begin(), followers.end());
  EXPECT_EQ(followers, (std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(follower[4] && follower[5]);
  EXPECT_FALSE(follower[1] || follower[2] || follower[3]);

  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 5, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  // Equations 4 and 5 must take the two positions right after 2, in either order.
  const std::set<int32_t> after = {m.SparsePosition[4], m.SparsePosition[5]};
  EXPECT_EQ(after, (std::set<int32_t>{m.SparsePosition[2] + 1, m.SparsePosition[2] + 2}));
  ExpectExactSymbolicFill(m, e);
}

// A sum of column numbers can only preselect candidates: 1 + 4 and 2 + 3 are both 5, yet the rows
// differ. Rows 1 and 4 list the same columns in opposite order, so the comparison must not depend
// on order either.
TEST(SparseMatrixTest, EqualColumnSumsAloneDoNotMakeAGroup) {
  // All four rows sum to 5; rows 1 and 4 are alike, and so are 2 and 3.
  const TIntegerMatrix rows = {{}, {1, 4}, {2, 3}, {3, 2}, {4, 1}};
  TIntegerMatrix groups;
  TBooleanVector follower;
  FindIdenticalRowGroups(4, rows, groups, follower);
  EXPECT_EQ(groups[1], (std::vector<int32_t>{4}));
  EXPECT_EQ(groups[2], (std::vector<int32_t>{3}));
  EXPECT_TRUE(groups[3].empty() && groups[4].empty());
  EXPECT_TRUE(follower[3] && follower[4]);
  EXPECT_FALSE(follower[1] || follower[2]);
}

TEST(SparseMatrixTest, RandomPatternsGetExactlyTheirFill) {
  std::mt19937 rng(7);
  for (int32_t n : {2, 5, 12, 30, 60}) {
    for (double density : {0.05, 0.15, 0.4}) {
      Entries e = Entries::WithDiagonal(n, {1, 0});
      std::bernoulli_distribution take(density);
      // Each direction is drawn separately, so many couplings may be entered one way only and the
      // structure has to supply the mirror.
      for (int32_t r = 1; r <= n; ++r)
        for (int32_t c = 1; c <= n; ++c)
          if (r != c && take(rng)) e.Add(r, c, sparsetest::RandomComplex(rng));
      // Repeated entries, each to be added in its own turn.
      for (int32_t k = e.NNZ(); k >= 1; k -= 3) e.Add(e.Rows[k], e.Cols[k], sparsetest::RandomComplex(rng));
      TSparseMatrix m;
      ASSERT_EQ(PrepareSparseMatrix(m, n, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
      ExpectExactSymbolicFill(m, e);
      // The slots noted at the analysis are those of the entries, and the
      // first values are bit for bit those of a fill that looks every slot up.
      TSparseMatrix looked = m;
      for (int32_t k = 1; k <= e.NNZ(); ++k) {
        const int32_t p = m.SparsePosition[e.Rows[k]];
        const int32_t s = m.EntrySlot[k];
        // SparseRowStart[p] is the slot just before the row's first one, hence the interval open
        // below and closed above.
        ASSERT_TRUE(s > m.SparseRowStart[p] && s <= m.SparseRowStart[p + 1]) << "entry " << k;
        ASSERT_EQ(m.SparseStructure[s], m.SparsePosition[e.Cols[k]]) << "entry " << k;
        // Slots start at 1, so 0 can never be a noted slot. Only the copy is changed, and m keeps
        // the values to compare with.
        looked.EntrySlot[k] = 0;
      }
      ASSERT_EQ(FillSparseMatrixValues(looked, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
      for (std::size_t s = 1; s < m.SparseFactors.size(); ++s) {
        ASSERT_EQ(m.SparseFactors[s].re, looked.SparseFactors[s].re) << "slot " << s;
        ASSERT_EQ(m.SparseFactors[s].im, looked.SparseFactors[s].im) << "slot " << s;
      }
    }
  }
}

TEST(SparseMatrixTest, RadialNetworkIsOrderedWithLittleFill) {
  // Both networks draw from this one generator, so a change to the first block also changes the
  // second network.
  std::mt19937 rng(11);
  {
    const Entries e = sparsetest::RadialNetwork(300, rng, false);
    TSparseMatrix m;
    ASSERT_EQ(PrepareSparseMatrix(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
    EXPECT_EQ(SlotCount(m), PatternCount(e));  // a tree of conductor groups needs no fill at all
  }
  {
    const Entries e = sparsetest::RadialNetwork(300, rng, true);
    TSparseMatrix m;
    ASSERT_EQ(PrepareSparseMatrix(m, e.N, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
    // Behind a fuse the three phases are equations of their own. Eliminated
    // after the node they feed, the first joins the other two to its phase at
    // the feeding node (four slots), the second the third (two slots), the
    // third adds nothing: six slots per fused cable end at most.
    const int64_t fused = 299 / 3;
    // Fused cables are i = 3, 6, ..., 297, which makes 99 and a limit of 594 extra slots. It is an
    // upper bound; the exact fill is checked by the next call.
    EXPECT_LE(SlotCount(m) - PatternCount(e), 6 * fused);
    ExpectExactSymbolicFill(m, e);
  }
}

TEST(SparseMatrixTest, ASecondFillReplacesTheValues) {
  Entries e = Chain(5);
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 5, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  // Chain puts (-3, 2) here. After doubling the entries, a fill that replaces gives -6 for the
  // real part, while one that adds to the old value would give -9. Doubling is exact, so plain
  // equality is enough.
  const TComplex before = SlotValue(m, 2, 3);
  for (auto& v : e.Values) v = v * 2.0;
  ASSERT_EQ(FillSparseMatrixValues(m, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  EXPECT_EQ(SlotValue(m, 2, 3).re, 2 * before.re);
  EXPECT_EQ(SlotValue(m, 2, 3).im, 2 * before.im);
  // Fewer entries leave their slots at zero.
  ASSERT_EQ(FillSparseMatrixValues(m, 5, e.Values, e.Rows, e.Cols), SolverOk);
  // The count of 5 covers just the diagonal entries, although the arrays hold more.
  EXPECT_EQ(SlotValue(m, 2, 3).re, 0);
}

TEST(SparseMatrixTest, RebuiltEntryArraysOnTheSamePatternAreFilled) {
  Entries e = Chain(6);
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 6, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  // The same slots, listed in another order.
  Entries r = Entries::WithDiagonal(6, {1, 1});
  // Entry 7 was (1, 2) at the analysis and is (6, 5) here, so a slot noted under an entry's number
  // may not be used unless it still fits that entry's row and column. Only the lower side is
  // listed, which leaves (3, 4) at zero.
  for (int32_t i = 5; i >= 1; --i) r.Add(i + 1, i, {3, 0});
  ASSERT_EQ(FillSparseMatrixValues(m, r.NNZ(), r.Values, r.Rows, r.Cols), SolverOk);
  EXPECT_EQ(SlotValue(m, 4, 3).re, 3);
  EXPECT_EQ(SlotValue(m, 3, 4).re, 0);
}

TEST(SparseMatrixTest, BrokenEntryListsAreRefused) {
  const Entries good = Chain(4);
  struct Case {
    const char* what;
    int32_t n;
    int32_t row;
    int32_t col;
    int32_t nnzExtra;
  };
  const Case cases[] = {
      {"row above N", 4, 5, 1, 0},
      {"column zero", 4, 1, 0, 0},
      {"negative row", 4, -1, 2, 0},
      {"count beyond the arrays", 4, 1, 1, 5},
      {"no equations", 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Entries e = good;
    // In the last two cases the added entry (1, 1) is harmless by itself; the count or the number
    // of equations is what must be refused.
    e.Add(c.row, c.col, {1, 0});
    TSparseMatrix m;
    EXPECT_EQ(PrepareSparseMatrix(m, c.n, e.NNZ() + c.nnzExtra, e.Values, e.Rows, e.Cols), SolverBadInput) << c.what;
    // A refused matrix reports N = 0.
    EXPECT_EQ(m.N, 0) << c.what;
  }
  // A later fill outside the analysed pattern.
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 4, good.NNZ(), good.Values, good.Rows, good.Cols), SolverOk);
  Entries e = good;
  // A chain is ordered without fill, so (1, 4) has no slot at all; an entry on a fill slot would
  // not test this.
  e.Add(1, 4, {1, 0});
  EXPECT_EQ(FillSparseMatrixValues(m, e.NNZ(), e.Values, e.Rows, e.Cols), SolverBadInput);
  EXPECT_FALSE(m.Factorised);
}

// Compares the results of the analysis and leaves out SparseFactors, so it can be called before
// the taken matrix has been filled. EXPECT rather than ASSERT lets one run report all the fields
// that differ.
void ExpectSameAnalysis(const TSparseMatrix& a, const TSparseMatrix& b, const char* what) {
  EXPECT_EQ(a.N, b.N) << what;
  EXPECT_EQ(a.DuplicateEntryCount, b.DuplicateEntryCount) << what;
  EXPECT_EQ(a.SparsePosition, b.SparsePosition) << what;
  EXPECT_EQ(a.SparseRowCount, b.SparseRowCount) << what;
  EXPECT_EQ(a.SparseRowStart, b.SparseRowStart) << what;
  EXPECT_EQ(a.SparseDiagonalIndex, b.SparseDiagonalIndex) << what;
  EXPECT_EQ(a.SparseStructure, b.SparseStructure) << what;
  EXPECT_EQ(a.EntrySlot, b.EntrySlot) << what;
  EXPECT_EQ(a.RunLast, b.RunLast) << what;
  EXPECT_EQ(a.RunSame, b.RunSame) << what;
  EXPECT_EQ(a.RunWidth, b.RunWidth) << what;
}

TEST(SparseMatrixTest, LaterEntriesThatRepeatEarlierOnesTakeTheirAnalysis) {
  std::mt19937 rng(19);
  for (int32_t n : {3, 12, 40}) {
    for (double density : {0.05, 0.2}) {
      Entries e = Entries::WithDiagonal(n, {1, 0});
      std::bernoulli_distribution take(density);
      for (int32_t r = 1; r <= n; ++r)
        for (int32_t c = 1; c <= n; ++c)
          if (r != c && take(rng)) e.Add(r, c, sparsetest::RandomComplex(rng));
      TSparseMatrix like;
      ASSERT_EQ(PrepareSparseMatrix(like, n, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
      Entries all = e;
      // The draw covers only the entries of e, with repetition. One slot may thus receive three or
      // more values, whose rounded sum depends on the order of adding, and the comparison of
      // factors below needs that order to be the same.
      std::uniform_int_distribution<int32_t> earlier(1, e.NNZ());
      for (int32_t i = 0; i < n; ++i) {
        const int32_t k = earlier(rng);
        all.Add(e.Rows[k], e.Cols[k], sparsetest::RandomComplex(rng));
      }
      TSparseMatrix taken, fresh;
      ASSERT_TRUE(TakeSparseAnalysis(taken, like, all.NNZ(), all.Rows, all.Cols));
      ASSERT_EQ(PrepareSparseMatrix(fresh, n, all.NNZ(), all.Values, all.Rows, all.Cols), SolverOk);
      ExpectSameAnalysis(taken, fresh, "taken");
      EXPECT_FALSE(taken.FirstCall);
      // Filled and factorised, the factors are bit for bit those of the fresh analysis.
      ASSERT_EQ(FillSparseMatrixValues(taken, all.NNZ(), all.Values, all.Rows, all.Cols), SolverOk);
      // The random matrix need not be solvable; both factorisations only have to end with the same
      // status.
      ASSERT_EQ(SparseFactoriseLU(taken), SparseFactoriseLU(fresh));
      ASSERT_EQ(taken.SparseFactors.size(), fresh.SparseFactors.size());
      for (std::size_t s = 1; s < fresh.SparseFactors.size(); ++s) {
        ASSERT_EQ(taken.SparseFactors[s].re, fresh.SparseFactors[s].re) << "slot " << s;
        ASSERT_EQ(taken.SparseFactors[s].im, fresh.SparseFactors[s].im) << "slot " << s;
      }
    }
  }
}

TEST(SparseMatrixTest, AnAnalysisIsTakenOnlyForEntriesThatRepeatThoseItWasFoundFor) {
  // A ring of five, coupled one way from 1 to 3: eliminating a node of it joins two that no entry
  // joins (fill), and (3, 1) is in the structure only as the mirror of (1, 3).
  constexpr int32_t n = 5;
  Entries e = Entries::WithDiagonal(n, {4, 0});
  // The remainder closes the ring: i = 5 is joined to 5 % 5 + 1 = 1. The stamps append entries in
  // pairs, so entry n + 1 = 6 is (1, 2).
  for (int32_t i = 1; i <= n; ++i) e.Stamp(i, i % n + 1, {1, 0});
  e.Add(1, 3, {0.5, 0});
  TSparseMatrix like;
  ASSERT_EQ(PrepareSparseMatrix(like, n, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  // Slots that some entry falls on. What the structure holds beyond these is fill or the mirror
  // (3, 1), as every other coupling was stamped both ways.
  std::set<int32_t> own(like.EntrySlot.begin() + 1, like.EntrySlot.end());
  // Which pair fills in depends on the order chosen, so it is searched for instead of written
  // down. The chord already joins 2's neighbours, but in the remaining ring 1-3-4-5 eliminating 4,
  // for example, joins 3 and 5.
  int32_t fillRow = 0, fillCol = 0;
  for (int32_t r = 1; r <= n && fillRow == 0; ++r)
    for (int32_t c = 1; c <= n && fillRow == 0; ++c) {
      const int32_t p = like.SparsePosition[r];
      for (int32_t j = 1; j <= like.SparseRowCount[p]; ++j) {
        const int32_t s = SparseSlot(like, p, j);
        if (like.SparseStructure[s] == like.SparsePosition[c] && own.count(s) == 0 && !(r == 3 && c == 1)) {
          fillRow = r;
          fillCol = c;
        }
      }
    }
  ASSERT_NE(fillRow, 0) << "the ring's elimination fills in";
  struct Case {
    const char* what;
    int32_t row, col;  // a later entry
    int32_t changed;   // an earlier entry, (1, 2), whose column is changed to n (0: none)
    bool taken;
  };
  const Case cases[] = {
      {"a repeat", 1, 3, 0, true},
      {"on a fill slot", fillRow, fillCol, 0, false},
      {"on a mirror alone", 3, 1, 0, false},
      {"outside the equations", n + 1, 1, 0, false},
      {"an earlier entry not the one analysed", 1, 2, n + 1, false},
  };
  for (const Case& c : cases) {
    Entries all = e;
    all.Add(c.row, c.col, {1, 0});
    // The changed entry becomes (1, 5), which is also a coupling of the ring. A test for an
    // existing slot would let it pass; it must be refused because it is not the entry analysed at
    // that number.
    if (c.changed > 0) all.Cols[c.changed] = n;
    TSparseMatrix m;
    EXPECT_EQ(TakeSparseAnalysis(m, like, all.NNZ(), all.Rows, all.Cols), c.taken) << c.what;
    // A refusal must leave the target as a matrix not yet analysed, with N = 0 and FirstCall still
    // set.
    EXPECT_EQ(m.N, c.taken ? n : 0) << c.what;
    EXPECT_EQ(m.FirstCall, !c.taken) << c.what;
  }
  // Nothing to take from a matrix never analysed, or from one whose analysis failed.
  TSparseMatrix none, m;
  EXPECT_FALSE(TakeSparseAnalysis(m, none, e.NNZ(), e.Rows, e.Cols));
  // The copy has a complete structure and the entries match it, so the status alone must cause the
  // refusal.
  TSparseMatrix failed = like;
  failed.SolverStatus = SolverSingular;
  EXPECT_FALSE(TakeSparseAnalysis(m, failed, e.NNZ(), e.Rows, e.Cols));
}

TEST(SparseMatrixTest, AnEquationWithoutDiagonalEntryStillGetsItsSlot) {
  // Built without WithDiagonal, so that equation 1 has no (1, 1) entry. SlotValue below would
  // record a failure if the slot were missing, so the zero it returns is a stored one.
  Entries e;
  e.N = 3;
  e.Add(1, 2, {1, 0});
  e.Add(2, 2, {1, 0});
  e.Add(3, 3, {1, 0});
  TSparseMatrix m;
  ASSERT_EQ(PrepareSparseMatrix(m, 3, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  EXPECT_EQ(SlotValue(m, 1, 1).re, 0);
  ExpectExactSymbolicFill(m, e);
}

}  // namespace
}  // namespace wexa
