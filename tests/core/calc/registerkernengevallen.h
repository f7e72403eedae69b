// The cases of the wide kernels against the plain loops, to the bit: the branch currents, the
// rows of a factorisation side by side and the moment writer. Two programs run them: the
// calculation tests with the kernels as built for the processor (each width it has), and a
// small program of the kernels built on an emulation of the registers (every width, on any
// processor). Each check takes the way under test as a callable.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/lfstromen.h"
#include "core/calc/lsschrijfkernen.h"
#include "core/calc/model9.h"
#include "core/calc/registerbreedte.h"
#include "core/calc/sparselu.h"
#include "core/calc/sparsetestmatrices.h"

namespace wexa::registerkernen_test {

inline std::string WidthName(TRegisters w) { return w == TRegisters::Wide512 ? "512bit" : "256bit"; }

// Why the calculation tests do not run a kernel of that width here (empty when they do).
inline std::string WhyWidthIsSkipped(TRegisters w) {
  const std::string why = WhyRegistersDoNotRun(w, ProcessorRegisters, Registers);
  return why.empty() ? why : why + " (test_core_calc_emulatie runs every width)";
}

// ---- Branch currents

// Deterministic values with full mantissas (so that the sums round, and an order of adding
// other than the plain loop's shows), spread over several magnitudes and both signs.
struct TValues {
  uint64_t seed;
  double Next() {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>(seed >> 11) * 0x1p-53 - 0.5;
    return std::ldexp(unit, static_cast<int>((seed >> 4) % 12) - 4);
  }
  TComplex Complex() { return {Next(), Next()}; }
};

inline bool SameBits(const T9Complex& a, const T9Complex& b) {
  for (int32_t c = 1; c <= 9; ++c)
    if (std::bit_cast<uint64_t>(a[c].re) != std::bit_cast<uint64_t>(b[c].re) ||
        std::bit_cast<uint64_t>(a[c].im) != std::bit_cast<uint64_t>(b[c].im))
      return false;
  return true;
}

// Conductors missing at an end, blocks that mirror their ends, values of every kind (signed
// zeros, a current that cancels, numbers that are not finite) and a branch split in two.
enum class TKind { Plain, Absent, Mirrored, SignedZeros, NotFinite, Split };

struct TBranchCase {
  int32_t dim;
  TKind kind;
};

inline std::vector<TBranchCase> BranchCases() {
  std::vector<TBranchCase> cases;
  for (int32_t n = 1; n <= 9; ++n)
    for (TKind kind :
         {TKind::Plain, TKind::Absent, TKind::Mirrored, TKind::SignedZeros, TKind::NotFinite, TKind::Split})
      cases.push_back({n, kind});
  return cases;
}

inline std::string BranchCaseName(const TBranchCase& c) {
  const char* const kinds[] = {"Plain", "Absent", "Mirrored", "SignedZeros", "NotFinite", "Split"};
  return "Dim" + std::to_string(c.dim) + kinds[static_cast<int>(c.kind)];
}

// compute(branch, V, U1, U2, I1, I2, loss) against the plain loops.
template <class Compute>
void ExpectBranchCurrentsLikePlain(const TBranchCase& c, Compute compute) {
  const auto [n, kind] = c;
  TValues values{static_cast<uint64_t>(17 * n + static_cast<int>(kind))};
  TWexa9Branch b;
  b.CYdimensie = n;
  TNodeComplexArray V(3 * 9 + 1, ComplexZero);
  for (int32_t k = 1; k <= 9; ++k) {
    b.VanK[k] = k;
    b.NaarK[k] = 9 + k;
  }
  // A conductor missing at one end, another at the other.
  if (kind == TKind::Absent) {
    b.VanK[std::min(n, 2)] = 0;
    b.NaarK[n] = 0;
  }
  for (std::size_t e = 1; e < V.size(); ++e) V[e] = values.Complex();
  if (kind == TKind::Mirrored) {
    b._22CY99.ResetMirrored(n);
    for (int32_t side = 1; side <= 2; ++side)
      for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 0; j < n; ++j) b._22CY99.FirstEnd(side, i)[j] = values.Complex();
  } else {
    b._22CY99.Reset(n);
    for (int32_t a = 1; a <= 2; ++a)
      for (int32_t s = 1; s <= 2; ++s)
        for (int32_t i = 1; i <= n; ++i)
          for (int32_t j = 1; j <= n; ++j) b._22CY99(a, s, i, j) = values.Complex();
  }
  if (kind == TKind::SignedZeros) {
    // Rows whose terms are all zeros of either sign, and a row whose terms cancel exactly.
    for (int32_t j = 1; j <= n; ++j) {
      b._22CY99(1, 1, 1, j) = {-0.0, 0.0};
      b._22CY99(1, 2, 1, j) = {0.0, -0.0};
    }
    V[1] = {-0.0, -0.0};
    if (n >= 2) {
      for (int32_t j = 1; j <= n; ++j) b._22CY99(2, 1, n, j) = {0.0, 0.0};
      b._22CY99(2, 2, n, 1) = {1.0, 0.0};
      b._22CY99(2, 2, n, 2) = {-1.0, 0.0};
      V[10] = V[11] = {0.75, -0.25};
    }
  }
  if (kind == TKind::NotFinite) {
    V[b.VanK[n]] = {std::numeric_limits<double>::infinity(), 0.0};
    b._22CY99(2, 2, 1, 1) = {std::numeric_limits<double>::quiet_NaN(), 1.0};
  }
  if (kind == TKind::Split) {
    // The two sections with the split point's conductors; the first one missing there.
    b.Splitted = true;
    for (int32_t k = 1; k <= 9; ++k) b.SplitK[k] = k == 1 ? 0 : 18 + k;
    b.Split_22CY99.resize(2);
    for (T22CY99& Y : b.Split_22CY99)
      for (int32_t a = 1; a <= 2; ++a)
        for (int32_t s = 1; s <= 2; ++s)
          for (int32_t i = 1; i <= 9; ++i)
            for (int32_t j = 1; j <= 9; ++j) Y[a][s][i][j] = values.Complex();
  }
  T9Complex U1, U2;
  for (int32_t k = 1; k <= 9; ++k) {
    U1[k] = V[static_cast<std::size_t>(b.VanK[k])];
    U2[k] = V[static_cast<std::size_t>(b.NaarK[k])];
  }
  T9Complex wide1, wide2, plain1, plain2;
  double wideLoss = 0, plainLoss = 0;
  compute(b, V, U1, U2, wide1, wide2, wideLoss);
  lfstromen_detail::BranchCurrents(b, V, U1, U2, plain1, plain2, plainLoss, TRegisters::Plain);
  EXPECT_TRUE(SameBits(wide1, plain1));
  EXPECT_TRUE(SameBits(wide2, plain2));
  EXPECT_EQ(std::bit_cast<uint64_t>(wideLoss), std::bit_cast<uint64_t>(plainLoss));
}

// ---- Rows of a factorisation side by side

// factorise(m, onlyRows) against the rows one by one, on a radial network's matrix whose runs go
// through the block of their own and through the window: as filled, with zeros left of the
// diagonals, with entries there whose multipliers come out zero (a row is reduced by neither),
// with a singular row inside a run, and refactorising only the rows marked (runs cut where a row
// is left out) from changed slots.
template <class Factorise>
void ExpectRunsLikeRows(Factorise factorise) {
  std::mt19937 rng(53);
  const sparsetest::Entries e = sparsetest::RadialNetwork(60, rng, true);
  TSparseMatrix filled;
  ASSERT_EQ(PrepareSparseMatrix(filled, e.N, e.NNZ(), e.Values, e.Rows, e.Cols), SolverOk);
  ASSERT_GT(filled.RunWidth, 1);
  int32_t runRow = 0;  // the second row of a run of three or more whose rows hold the same columns
  for (int32_t p = 1; p < e.N && runRow == 0; ++p)
    if (filled.RunLast[p] >= p + 2 && filled.RunSame[p] != 0) runRow = p + 1;
  ASSERT_GT(runRow, 0);
  const auto slotsOf = [&](TSparseMatrix& m, int32_t p) {
    return std::pair(m.SparseFactors.begin() + m.SparseRowStart[p] + 1,
                     m.SparseFactors.begin() + m.SparseRowStart[p] + 1 + m.SparseRowCount[p]);
  };
  // Every row but one in three, and the slots of the rows marked scaled.
  std::vector<uint8_t> marked(static_cast<std::size_t>(e.N) + 1, 0);
  for (int32_t p = 1; p <= e.N; ++p) marked[static_cast<std::size_t>(p)] = p % 3 != 1;
  const auto refill = [&](TSparseMatrix& m) {
    m.Filled = m.SparseFactors;
    for (int32_t p = 1; p <= e.N; ++p)
      if (marked[static_cast<std::size_t>(p)] != 0)
        for (int32_t t = m.SparseRowStart[p] + 1; t <= m.SparseRowStart[p] + m.SparseRowCount[p]; ++t)
          m.Filled[static_cast<std::size_t>(t)] = m.Filled[static_cast<std::size_t>(t)] * TComplex{1.25, -0.5};
  };
  struct Case {
    const char* what;
    int32_t expected;
    std::function<void(TSparseMatrix&)> change;
    bool onlyMarked;
  };
  const Case cases[] = {
      {"as filled", SolverOk, [](TSparseMatrix&) {}, false},
      {"zeros left of the diagonals", SolverOk,
       [&](TSparseMatrix& m) {
         for (int32_t p = 2; p <= e.N; p += 3)
           for (int32_t j = 1; j < m.SparseDiagonalIndex[p]; j += 2) m.SparseFactors[SparseSlot(m, p, j)] = ComplexZero;
       },
       false},
      {"multipliers that come out zero from entries that are not",
       SolverOk,
       [&](TSparseMatrix& m) {
         const double least = std::numeric_limits<double>::denorm_min();
         for (int32_t p = 2; p <= e.N; p += 2)
           if (m.SparseDiagonalIndex[p] > 1) m.SparseFactors[SparseSlot(m, p, 1)] = {least, -least};
       },
       false},
      {"a singular row inside a run", SolverSingular,
       [&](TSparseMatrix& m) {
         const auto [from, to] = slotsOf(m, runRow);
         std::fill(from, to, ComplexZero);
       },
       false},
      {"the rows marked, from changed slots", SolverOk, refill, true},
  };
  for (const Case& c : cases) {
    TSparseMatrix sideBySide = filled;
    c.change(sideBySide);
    TSparseMatrix oneByOne = sideBySide;
    oneByOne.RunLast.clear();
    TSparseMatrix byWindow = sideBySide;
    byWindow.RunSame.clear();
    const uint8_t* only = c.onlyMarked ? marked.data() : nullptr;
    if (c.onlyMarked) {
      for (TSparseMatrix* m : {&sideBySide, &oneByOne, &byWindow}) ASSERT_EQ(SparseFactoriseLU(*m), SolverOk);
    }
    EXPECT_EQ(sparselu_detail::FactoriseRows(oneByOne, TRegisters::Plain, only), c.expected) << c.what;
    for (TSparseMatrix* m : {&sideBySide, &byWindow}) {
      const std::string what = std::string(c.what) + (m == &byWindow ? ", by the window" : ", in blocks");
      EXPECT_EQ(factorise(*m, only), c.expected) << what;
      ASSERT_EQ(m->SparseFactors.size(), oneByOne.SparseFactors.size());
      for (std::size_t t = 0; t < oneByOne.SparseFactors.size(); ++t)
        ASSERT_TRUE(std::memcmp(&m->SparseFactors[t], &oneByOne.SparseFactors[t], sizeof(TComplex)) == 0)
            << what << ", slot " << t;
      for (std::size_t p = 0; p < oneByOne.PivotInverse.size(); ++p)
        ASSERT_TRUE(std::memcmp(&m->PivotInverse[p], &oneByOne.PivotInverse[p], sizeof(TComplex)) == 0)
            << what << ", row " << p;
      EXPECT_TRUE(
          std::all_of(m->RunWork.begin(), m->RunWork.end(), [](TComplex z) { return z.re == 0 && z.im == 0; }))
          << what << ": the scratch is left zero";
    }
  }
}

// ---- Moment writer

// Whether each series was written into, for the writer to read and mark.
struct TWritten {
  std::vector<uint8_t> marks;
  bool Beschreven(std::size_t s) const { return marks[s] != 0; }
  void ZetBeschreven(std::size_t s) { marks[s] = 1; }
};

// Series of Length floats one after another from a cache line's start.
struct TSeriesArrays {
  static constexpr std::size_t Length = 256;
  std::size_t count;
  float* at;
  explicit TSeriesArrays(std::size_t series)
      : count(series * Length), at(static_cast<float*>(std::aligned_alloc(64, count * sizeof(float)))) {
    std::fill(at, at + count, 0.0f);
  }
  TSeriesArrays(const TSeriesArrays& o) : TSeriesArrays(o.count / Length) { std::copy(o.at, o.at + count, at); }
  TSeriesArrays& operator=(const TSeriesArrays&) = delete;
  ~TSeriesArrays() { std::free(at); }
  float* Series(std::size_t s) const { return at + s * Length; }
  bool SameBits(const TSeriesArrays& o) const { return std::memcmp(at, o.at, count * sizeof(float)) == 0; }
};

// write(rows, written) against the plain loop: rows of every count up to a write's 64, the first
// moment on a cache line's start or off it, into series of every kind: never written that stay
// zero (whose array is a page that may not be touched at all), that get a first value in some
// row, that get only negative zeros; written before, with values partly the same as those there,
// with zeros over values, with numbers that are not finite or below the normal range, with the
// values already there. Each row holds floats beyond those of the series, as the writer's do.
template <class Write>
void ExpectWriterLikePlain(Write write) {
  constexpr std::size_t Series = 24, Extra = 5, Breedte = Series + Extra;
  constexpr std::size_t Counts[] = {1, 5, 15, 16, 17, 31, 32, 47, 63, 64}, Firsts[] = {0, 3, 16, 21};
  const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* untouchable = mmap(nullptr, pageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(untouchable, MAP_FAILED);
  const float nan = std::bit_cast<float>(uint32_t{0x7FC01234}), tiny = std::bit_cast<float>(uint32_t{0x00000301});
  const float infinity = std::numeric_limits<float>::infinity();
  for (const std::size_t rows : Counts)
    for (const std::size_t first : Firsts) {
      SCOPED_TRACE(std::to_string(rows) + " rows from moment " + std::to_string(first));
      std::vector<float> rijen(rows * Breedte);
      TSeriesArrays before(Series);
      TWritten written{std::vector<uint8_t>(Series, 0)};
      uint32_t seed = static_cast<uint32_t>(7 * rows + first);
      const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return std::bit_cast<float>((seed >> 4) | 0x3F000000u);
      };
      for (std::size_t s = 0; s < Series; ++s) {
        float* d = before.Series(s);
        const std::size_t kind = s % 8;
        written.marks[s] = kind >= 3 && kind <= 6;
        if (written.marks[s] != 0)
          for (std::size_t i = 0; i < TSeriesArrays::Length; ++i)
            d[i] = kind == 6 ? 0.5f + static_cast<float>(i) : next();
        const float odd[4] = {nan, tiny, -infinity, 0};
        for (std::size_t k = 0; k < rows; ++k) {
          const float there = d[first + k];
          float& x = rijen[k * Breedte + s];
          switch (kind) {
            case 1: x = k == rows / 2 ? next() : 0; break;
            case 2: x = -0.0f; break;
            case 3: x = k % 3 == 0 ? there : next(); break;
            case 5: x = k % 4 == 3 ? there : odd[k % 4]; break;
            case 6: x = there; break;
            case 7: x = k == 0 ? next() : 0; break;
            default: x = 0; break;
          }
        }
      }
      for (std::size_t k = 0; k < rows; ++k)
        for (std::size_t f = Series; f < Breedte; ++f) rijen[k * Breedte + f] = next();
      std::vector<std::size_t> index(rows);
      for (std::size_t k = 0; k < rows; ++k) index[k] = first + k;
      TSeriesArrays plainArrays = before, wideArrays = before;
      TWritten plainWritten = written, wideWritten = written;
      const auto doel = [&](const TSeriesArrays& arrays) {
        std::vector<float*> d(Series);
        for (std::size_t s = 0; s < Series; ++s)
          d[s] = s % 8 == 0 ? static_cast<float*>(untouchable) : arrays.Series(s);
        return d;
      };
      const std::vector<float*> plainDoel = doel(plainArrays), wideDoel = doel(wideArrays);
      using lsschrijf_detail::TReeksRijen;
      const TReeksRijen plainRows{plainDoel.data(), Series, rijen.data(), Breedte, index.data(), rows};
      const TReeksRijen wideRows{wideDoel.data(), Series, rijen.data(), Breedte, index.data(), rows};
      ASSERT_TRUE(lsschrijf_detail::Opeenvolgend(wideRows));
      lsschrijf_detail::SchrijfReeksen(plainRows, plainWritten);
      write(wideRows, wideWritten);
      EXPECT_EQ(wideWritten.marks, plainWritten.marks);
      for (std::size_t s = 0; s < Series; ++s) EXPECT_EQ(plainWritten.marks[s] != 0, s % 8 != 0) << "series " << s;
      EXPECT_TRUE(wideArrays.SameBits(plainArrays));
      EXPECT_FALSE(plainArrays.SameBits(before));
    }
  munmap(untouchable, pageSize);
}

}  // namespace wexa::registerkernen_test
