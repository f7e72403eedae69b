// The branch currents summed in the wide registers against the plain loops: the same bits for
// every block dimension, with conductors missing at an end, blocks that mirror their ends and
// values of every kind (signed zeros, a current that cancels, numbers that are not finite).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/brederegisters.h"
#include "core/calc/lfstromen.h"
#include "core/calc/model9.h"

namespace wexa {
namespace {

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

bool SameBits(const T9Complex& a, const T9Complex& b) {
  for (int32_t c = 1; c <= 9; ++c)
    if (std::bit_cast<uint64_t>(a[c].re) != std::bit_cast<uint64_t>(b[c].re) ||
        std::bit_cast<uint64_t>(a[c].im) != std::bit_cast<uint64_t>(b[c].im))
      return false;
  return true;
}

enum class TKind { Plain, Absent, Mirrored, SignedZeros, NotFinite };

struct TCase {
  int32_t dim;
  TKind kind;
};

class BranchCurrentsTest : public ::testing::TestWithParam<TCase> {};

TEST_P(BranchCurrentsTest, TheWideRegistersGiveThePlainLoopsBits) {
  if (!WideRegisters) GTEST_SKIP() << "the processor has no wide registers";
  const auto [n, kind] = GetParam();
  TValues values{static_cast<uint64_t>(17 * n + static_cast<int>(kind))};
  TWexa9Branch b;
  b.CYdimensie = n;
  TNodeComplexArray V(2 * 9 + 1, ComplexZero);
  for (int32_t c = 1; c <= 9; ++c) {
    b.VanK[c] = c;
    b.NaarK[c] = 9 + c;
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
  T9Complex U1, U2;
  for (int32_t c = 1; c <= 9; ++c) {
    U1[c] = V[static_cast<std::size_t>(b.VanK[c])];
    U2[c] = V[static_cast<std::size_t>(b.NaarK[c])];
  }
  T9Complex wide1, wide2, plain1, plain2;
  double wideLoss = 0, plainLoss = 0;
  lfstromen_detail::BranchCurrents(b, V, U1, U2, wide1, wide2, wideLoss, true);
  lfstromen_detail::BranchCurrents(b, V, U1, U2, plain1, plain2, plainLoss, false);
  EXPECT_TRUE(SameBits(wide1, plain1));
  EXPECT_TRUE(SameBits(wide2, plain2));
  EXPECT_EQ(std::bit_cast<uint64_t>(wideLoss), std::bit_cast<uint64_t>(plainLoss));
}

std::vector<TCase> Cases() {
  std::vector<TCase> cases;
  for (int32_t n = 1; n <= 9; ++n)
    for (TKind kind : {TKind::Plain, TKind::Absent, TKind::Mirrored, TKind::SignedZeros, TKind::NotFinite})
      cases.push_back({n, kind});
  return cases;
}

std::string NameOf(const ::testing::TestParamInfo<TCase>& info) {
  const char* const kinds[] = {"Plain", "Absent", "Mirrored", "SignedZeros", "NotFinite"};
  return "Dim" + std::to_string(info.param.dim) + kinds[static_cast<int>(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(EveryDimension, BranchCurrentsTest, ::testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace wexa
