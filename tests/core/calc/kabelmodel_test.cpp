#include "core/calc/kabelmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/calc/ingebouwdetypes.h"
#include "core/calc/model9hulp.h"
#include "core/calc/modelfout.h"
#include "platform/errors.h"
#include "core/model/testnetwerk.h"
#include "core/model/types.h"

namespace wexa {
namespace kabelmodel_test {
namespace {

void ExpectNear(TComplex a, TComplex b, double tol = 1e-9) {
  EXPECT_NEAR(a.re, b.re, tol * std::max(1.0, std::fabs(b.re)));
  EXPECT_NEAR(a.im, b.im, tol * std::max(1.0, std::fabs(b.im)));
}

// A medium-voltage type with self impedances only: every conductor stands alone.
TKabeltype Separate() {
  TKabeltype t;
  t.Naam = "test";
  t.r_g = 0.2;
  t.x_g = 0.08;
  t.r_a = 0.5;
  t.x_a = 0.1;
  t.C = 0.25;
  t.C0 = 0.1;
  t.TR = 20.0;
  t.Frequentie = 50.0;
  t.Nul = 1.0;
  return t;
}

TEST(BuildCableModel, SelfImpedancesOnlyGiveTheirReciprocals) {
  const TKabeltype t = Separate();
  T22CY99 Y;
  int32_t dim = 0;
  // 500 m, no temperature correction.
  BuildCableModel(t, 1, Y, 500.0, 10.0, 50.0, 0.0, 0.0, dim);
  EXPECT_EQ(dim, 5);
  // Phase: Z = (0.2 + j0.08) * 0.5 = 0.1 + j0.04, y = 1 / Z = 8.62069 - j3.44828.
  const TComplex yPhase{0.1 / 0.0116, -0.04 / 0.0116};
  // PE: Z = 0.25 + j0.05, y = 3.84615 - j0.76923.
  const TComplex yPE{0.25 / 0.065, -0.05 / 0.065};
  // Half the capacitances: C0 0.1 µF/km to PE, (C - C0) / 3 = 0.05 µF/km between phases.
  const double w = std::numbers::pi * 50.0 * 1e-6 * 0.5;
  const TComplex Yc0{0.0, w * 0.1};
  const TComplex Ycm{0.0, w * 0.05};
  for (int i = 1; i <= 3; ++i) {
    ExpectNear(Y[1][2][i][i], -yPhase);
    ExpectNear(Y[1][1][i][i], yPhase + 2.0 * Ycm + Yc0);
    ExpectNear(Y[1][1][i][5], -Yc0);
    for (int j = 1; j <= 3; ++j)
      if (j != i) {
        ExpectNear(Y[1][1][i][j], -Ycm);
        ExpectNear(Y[1][2][i][j], ComplexZero);
      }
  }
  ExpectNear(Y[1][1][5][5], yPE + 3.0 * Yc0);
  ExpectNear(Y[2][1][5][5], -yPE);
  // N and the auxiliary conductors are absent at medium voltage.
  for (int i = 4; i <= 9; ++i)
    if (i != 5) ExpectNear(Y[1][1][i][i], ComplexZero);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      EXPECT_TRUE(AreComplexEqual(Y[1][1][r][c], Y[2][2][r][c]));
      EXPECT_TRUE(AreComplexEqual(Y[1][2][r][c], Y[2][1][r][c]));
    }
}

TEST(BuildCableModel, PositiveSequenceImpedanceOfCoupledPhases) {
  // Three phases with mutual impedances and no earth conductor: a balanced set sees Zg - Zm.
  TKabeltype t;
  t.r_g = 0.3;
  t.x_g = 0.5;
  t.r_gg_n = 0.05;
  t.x_gg_n = 0.4;
  t.r_gg_t = 0.05;
  t.x_gg_t = 0.4;
  t.Frequentie = 50.0;
  T22CY99 Y;
  int32_t dim = 0;
  BuildCableModel(t, 1, Y, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});
  const TComplex V[3] = {ComplexOne, a * a, a};
  const TComplex y1 = 1.0 / TComplex{0.25, 0.1};
  for (int r = 1; r <= 3; ++r) {
    TComplex I = ComplexZero;
    for (int c = 1; c <= 3; ++c) I += Y[1][2][r][c] * V[c - 1];
    ExpectNear(I, -(y1 * V[r - 1]));
  }
}

TEST(BuildCableModel, LowVoltageConductorsSitInTheirSquare) {
  // Every mutual impedance its own value, so that the impedance matrix read back from the
  // series block shows which pair got which.
  TKabeltype t = BuiltinCable6Cu();
  t.r_g = t.r_a = t.r_h = 2.0;  // no temperature correction: r_g - r_gg_n is thin
  t.x_g = t.x_a = t.x_h = 3.0;
  t.r_gg_n = t.r_gg_t = t.r_ga = t.r_gh_n = t.r_gh_t = t.r_hh_n = t.r_hh_t = t.r_ha = 0.0;
  t.x_gg_n = 0.9;
  t.x_gg_t = 0.8;
  t.x_ga = 0.7;
  t.x_gh_n = 0.6;
  t.x_gh_t = 0.5;
  t.x_hh_n = 0.4;
  t.x_hh_t = 0.3;
  t.x_ha = 0.2;
  T22CY99 Y;
  int32_t dim = 0;
  BuildCableModel(t, 1, Y, 1000.0, 0.4, 50.0, 0.0, 0.0, dim);
  ASSERT_EQ(dim, 9);
  // Z = (-Y12)^-1.
  TComplexSquareArray A(10, std::vector<TComplex>(10, ComplexZero)), Z(10, std::vector<TComplex>(10, ComplexZero));
  for (int i = 1; i <= 9; ++i) {
    Z[i][i] = ComplexOne;
    for (int j = 1; j <= 9; ++j) A[i][j] = -Y[1][2][i][j];
  }
  TWorkRealArray work(10, 0.0);
  int32_t status = -1;
  LUSolveComplex(A, 9, Z, 9, 0, work, status);
  ASSERT_EQ(status, 0);
  struct Pair {
    int i, j;
    double x;
    const char* what;
  } pairs[] = {
      {1, 1, 3.0, "L1 self"},         {4, 4, 3.0, "N self (Nul 1)"},   {1, 2, 0.9, "L1-L2 adjacent"},
      {3, 4, 0.9, "L3-N adjacent"},   {1, 3, 0.8, "L1-L3 opposite"},   {2, 4, 0.8, "L2-N opposite"},
      {2, 5, 0.7, "L2-PE"},           {1, 6, 0.6, "L1-H1 adjacent"},   {1, 7, 0.6, "L1-H2 adjacent"},
      {1, 8, 0.5, "L1-H3 far"},       {4, 9, 0.6, "N-H4 adjacent"},    {4, 7, 0.5, "N-H2 far"},
      {6, 7, 0.4, "H1-H2 adjacent"},  {6, 8, 0.3, "H1-H3 opposite"},   {9, 6, 0.4, "H4-H1 adjacent"},
      {8, 5, 0.2, "H3-PE"},           {7, 7, 3.0, "H2 self"},          {5, 5, 3.0, "PE self"},
  };
  for (const Pair& p : pairs) ExpectNear(Z[p.i][p.j], {p.i == p.j ? 2.0 : 0.0, p.x}, 1e-9);
}

TEST(BuildCableModel, TemperatureCorrectsOnlyTheConductorsOwnShare) {
  TKabeltype t = Separate();
  t.r_gg_n = 0.05;  // r_g - r_gg_n = 0.15: a thick conductor
  t.x_gg_n = 0.0;
  t.r_ga = 0.1;
  t.x_ga = 0.0;
  T22CY99 Y, Yref;
  int32_t dim = 0;
  // 70 degrees against a reference of 20: b = 1.2, so Rg = 0.05 + 0.15 * 1.2 = 0.23 ohm/km. Compare
  // with a type that has those resistances uncorrected.
  BuildCableModel(t, 1, Y, 1000.0, 10.0, 50.0, 70.0, 10.0, dim);
  TKabeltype ref = t;
  ref.r_g = 0.23;
  ref.r_a = 0.1 + 0.4 * 1.2;
  BuildCableModel(ref, 1, Yref, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) ExpectNear(Y[1][2][r][c], Yref[1][2][r][c], 1e-12);
  // A thin conductor takes the other temperature.
  TKabeltype thin = t;
  thin.r_g = 1.0;  // r_g - r_gg_n = 0.95
  BuildCableModel(thin, 1, Y, 1000.0, 10.0, 50.0, 10.0, 70.0, dim);
  ref = thin;
  ref.r_g = 0.05 + 0.95 * 1.2;
  ref.r_a = 0.1 + 0.4 * 1.2;
  BuildCableModel(ref, 1, Yref, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  ExpectNear(Y[1][2][1][1], Yref[1][2][1][1], 1e-12);
}

TEST(BuildCableModel, FrequencyAndHarmonicScaleTheReactancesOnly) {
  const TKabeltype t = Separate();
  T22CY99 Y50, Y60, Y5;
  int32_t dim = 0;
  BuildCableModel(t, 1, Y50, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  BuildCableModel(t, 1, Y60, 1000.0, 10.0, 60.0, 0.0, 0.0, dim);
  BuildCableModel(t, 5, Y5, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  ExpectNear(Y60[1][2][1][1], -(1.0 / TComplex{0.2, 0.08 * 1.2}));
  ExpectNear(Y5[1][2][1][1], -(1.0 / TComplex{0.2, 0.08 * 5}));
  // The shunt susceptance does not follow the harmonic order.
  ExpectNear(Y5[1][1][1][5], Y50[1][1][1][5]);
  // Without a frequency of the type its reactances are taken as they are.
  TKabeltype noF = t;
  noF.Frequentie = 0.0;
  BuildCableModel(noF, 1, Y60, 1000.0, 10.0, 60.0, 0.0, 0.0, dim);
  ExpectNear(Y60[1][2][1][1], Y50[1][2][1][1]);
}

TEST(BuildCableModel, EdgeLayouts) {
  T22CY99 Y;
  int32_t dim = 0;
  // Length 0: nothing is present, nothing joins.
  BuildCableModel(BuiltinCable4Cu(), 1, Y, 0.0, 0.4, 50.0, 0.0, 0.0, dim);
  EXPECT_EQ(dim, 5);
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q)
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) EXPECT_TRUE(AreComplexEqual(Y[p][q][r][c], ComplexZero));

  // The shunt part of an entry: Y11 holds the series part plus the shunt, Y12 minus the series part.
  auto shunt = [&](int r, int c) { return Y[1][1][r][c] + Y[1][2][r][c]; };
  const TKabeltype& lv = BuiltinCable4Cu();
  const double ycm = std::numbers::pi * 50.0 * 1e-6 * 0.1 * (lv.C - lv.C0) / 3.0;

  // No neutral: N absent, the three-core capacitances even at low voltage.
  TKabeltype noN = lv;
  noN.Nul = 0.0;
  BuildCableModel(noN, 1, Y, 100.0, 0.4, 50.0, 0.0, 0.0, dim);
  EXPECT_TRUE(AreComplexEqual(Y[1][1][4][4], ComplexZero));
  EXPECT_TRUE(AreComplexEqual(Y[1][2][1][4], ComplexZero));
  EXPECT_NEAR(shunt(1, 3).im, -ycm, 1e-15);  // L1 and L3 couple in the three-core layout

  // Four cores with N: only cores side by side couple capacitively.
  BuildCableModel(lv, 1, Y, 100.0, 0.4, 50.0, 0.0, 0.0, dim);
  EXPECT_NEAR(shunt(1, 2).im, -ycm, 1e-15);  // L1-L2 side by side
  EXPECT_NEAR(shunt(1, 3).im, 0.0, 1e-15);   // L1-L3 opposite
  EXPECT_NEAR(shunt(4, 1).im, -ycm, 1e-15);  // N-L1 side by side
  EXPECT_NEAR(shunt(2, 4).im, 0.0, 1e-15);   // L2-N opposite

  // Exactly 1 kV counts as medium voltage.
  BuildCableModel(BuiltinCable4Cu(), 1, Y, 100.0, 1.0, 50.0, 0.0, 0.0, dim);
  EXPECT_EQ(dim, 5);
  EXPECT_TRUE(AreComplexEqual(Y[1][1][4][4], ComplexZero));
}

TEST(BuildCableModel, SingularImpedanceMatrixKeepsOnlyTheShunt) {
  // Phase conductors with self and mutual impedances equal: three identical rows.
  TKabeltype t;
  t.r_g = t.r_gg_n = t.r_gg_t = 0.2;
  t.x_g = t.x_gg_n = t.x_gg_t = 0.1;
  t.C = 0.3;
  t.C0 = 0.0;
  T22CY99 Y;
  int32_t dim = 0;
  BuildCableModel(t, 1, Y, 1000.0, 10.0, 50.0, 0.0, 0.0, dim);
  EXPECT_TRUE(AreComplexEqual(Y[1][2][1][1], ComplexZero));
  EXPECT_EQ(Y[1][1][1][1].re, 0.0);
  EXPECT_GT(Y[1][1][1][1].im, 0.0);
}

TEST(BuildCableModel, DataThatAreNoNumbersAreRefused) {
  T22CY99 Y;
  int32_t dim = 0;
  EXPECT_THROW(BuildCableModel(BuiltinCable4Cu(), 1, Y, std::numeric_limits<double>::quiet_NaN(), 0.4, 50.0, 0.0,
                               0.0, dim),
               EWexaError);
  TKabeltype t = Separate();
  t.x_gg_t = std::numeric_limits<double>::infinity();
  try {
    BuildCableModel(t, 1, Y, 100.0, 10.0, 50.0, 0.0, 0.0, dim);
    FAIL();
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("test"), std::string::npos);  // names the type
  }
}

TEST(InverteerMatrix9, SolvesAndReportsSingularity) {
  TCY99 A{}, B{};
  A[1][1] = {0, 0};
  A[1][2] = {2, 0};
  A[2][1] = {1, 1};
  A[2][2] = {0, 0};
  B[1][1] = {4, 0};
  B[2][1] = {1, 1};
  int32_t status = -1;
  InverteerMatrix9(A, 2, B, 1, 0, Array<double, 1, 9>{}, status);
  EXPECT_EQ(status, 0);
  ExpectNear(B[1][1], ComplexOne);
  ExpectNear(B[2][1], {2, 0});

  TCY99 S{}, C{};
  S[1][1] = {1, 0};
  S[1][2] = {1, 0};
  S[2][1] = {2, 0};
  S[2][2] = {2, 0};
  C[1][1] = {5, 0};
  InverteerMatrix9(S, 2, C, 1, 0, Array<double, 1, 9>{}, status);
  EXPECT_EQ(status, 129);
  EXPECT_TRUE(AreComplexEqual(C[1][1], {5, 0}));
  EXPECT_THROW(InverteerMatrix9(S, 10, C, 1, 0, Array<double, 1, 9>{}, status), std::out_of_range);
}

TEST(BuiltinTypes, ValuesAndChoiceByCrossSection) {
  EXPECT_EQ(BuiltinCable6Cu().Naam, "Vulto 4x6 Cu");
  EXPECT_EQ(BuiltinCable6Cu().R, 3.08);
  EXPECT_EQ(BuiltinCable1_5Cu().r_g, 12.0);
  EXPECT_EQ(BuiltinCable2_5Cu().Inom_a, 10.0);
  EXPECT_EQ(BuiltinCable4Cu().x_gg_t, 0.8318);
  EXPECT_EQ(BuiltinCurrentProtectionC80().Naam, "C-80 aut IEC 947");
  EXPECT_EQ(BuiltinCurrentProtectionC80().Inom, 80.0);
  EXPECT_EQ(BuiltinCurrentProtectionC80().I[16], 40000.0);
  EXPECT_EQ(BuiltinCurrentProtectionC80().t[1], 1000.0);
  struct Case {
    double d;
    const TKabeltype* t;
  } cases[] = {{1.5, &BuiltinCable1_5Cu()}, {1.99, &BuiltinCable1_5Cu()}, {2.0, &BuiltinCable2_5Cu()},
               {4.0, &BuiltinCable4Cu()},   {5.0, &BuiltinCable6Cu()},   {10.0, &BuiltinCable6Cu()}};
  for (const Case& c : cases) EXPECT_EQ(&BuiltinInverterCableType(c.d), c.t) << c.d;
}

}  // namespace
}  // namespace kabelmodel_test
}  // namespace wexa

namespace wexa {
namespace kabelmodel_test {
namespace {

// A cable of two parts of one type without capacitance: the series parts add up exactly.
struct TwoParts : ::testing::Test {
  model_testnet::TestNetwerk t;
  TKabel* cable = nullptr;
  void SetUp() override {
    cable = static_cast<TKabel*>(t.Branch(tkKabel, t.Node(), t.Node()));
    for (double len : {100.0, 200.0}) {
      TKabeldeel* d = AddCablePart(cable, false);
      *d->Kabeltype = BuiltinCable6Cu();
      d->Kabeltype->C = d->Kabeltype->C0 = 0.0;
      d->Lengte = len;
      d->Parallel = 1;
    }
  }
  T22CY99 Section(double from, double to) {
    T22CY99 Y;
    int32_t dim = 0;
    BuildCableSectionModel(*cable, from, to, 1, Y, 0.4, 50.0, 0.0, 0.0, dim);
    return Y;
  }
};

TEST_F(TwoParts, PartsInSeriesEqualOneCableOfTheirLength) {
  T22CY99 whole;
  int32_t dim = 0;
  BuildCableModel(*cable->Kabeldelen[0]->Kabeltype, 1, whole, 300.0, 0.4, 50.0, 0.0, 0.0, dim);
  const T22CY99 Y = Section(0.0, 300.0);
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q)
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) ExpectNear(Y[p][q][r][c], whole[p][q][r][c], 1e-8);
  // A stretch within the second part is that part alone.
  BuildCableModel(*cable->Kabeldelen[1]->Kabeltype, 1, whole, 50.0, 0.4, 50.0, 0.0, 0.0, dim);
  const T22CY99 inner = Section(150.0, 200.0);
  ExpectNear(inner[1][2][1][1], whole[1][2][1][1], 1e-10);
}

TEST_F(TwoParts, ParallelCablesAndEmptyStretch) {
  const T22CY99 single = Section(0.0, 300.0);
  for (TKabeldeel* d : cable->Kabeldelen) d->Parallel = 2;
  const T22CY99 twice = Section(0.0, 300.0);
  ExpectNear(twice[1][2][1][1], 2.0 * single[1][2][1][1], 1e-8);
  ExpectNear(twice[2][2][4][5], 2.0 * single[2][2][4][5], 1e-8);
  const T22CY99 none = Section(120.0, 120.0);
  EXPECT_TRUE(AreComplexEqual(none[1][1][1][1], ComplexZero));
  cable->Kabeldelen[1]->Kabeltype->r_g = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(Section(0.0, 300.0), EWexaError);
}

}  // namespace
}  // namespace kabelmodel_test
}  // namespace wexa
