/*
 * Builds the admittance blocks of ordinary and special transformers and compares them with values
 * worked out by hand. A result is indexed [p][q][r][c]: p and q are the sides, r and c the
 * conductors, counted from 1, with 1 to 3 the phases, 4 the neutral and 5 the earth conductor. The
 * fixtures fill in a transformer type, a test changes a few fields and builds again, and the
 * helpers multiply the phase part by a symmetrical vector to read off one sequence admittance.
 * Most expected admittances are referred to side 2, so those of side 1 are divided by the ratio
 * squared.
 */
#include "core/calc/trafomodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/calc/model9.h"
#include "core/calc/bijzonderetrafomodel.h"
#include "core/model/gedeeld.h"
#include "core/model/testnetwerk.h"
#include "platform/errors.h"

namespace wexa {
namespace trafomodel_test {
namespace {

using model_testnet::TestNetwerk;

// The 120 degree operator. It has to stand above Positive, which is computed from it, because
// globals of one source file are initialised in the order they are written.
const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});

// The tolerance is relative to the size of the expected value but does not drop below tol itself,
// so an expected zero is still compared with an absolute margin of 1e-9.
void ExpectNear(TComplex x, TComplex y, double tol = 1e-9) {
  const double scale = std::max(1.0, GetComplexModulus(y));
  EXPECT_NEAR(x.re, y.re, tol * scale);
  EXPECT_NEAR(x.im, y.im, tol * scale);
}

// The phase part of block b applied to a vector over L1..L3.
std::array<TComplex, 3> Apply(const TCY99& b, std::array<TComplex, 3> v) {
  // The blocks count from 1 and std::array from 0, hence the i - 1 and j - 1. The neutral and
  // earth columns are left out, which amounts to holding both at zero volts.
  std::array<TComplex, 3> r{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) r[i - 1] += b[i][j] * v[j - 1];
  return r;
}

// Compares all 81 entries of the four blocks, including conductors 6 to 9 that a model of
// dimension 5 does not need, so stray values there are noticed too.
void ExpectSameBlocks(const T22CY99& x, const T22CY99& y) {
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q)
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
          EXPECT_TRUE(AreComplexEqual(x[p][q][r][c], y[p][q][r][c])) << p << q << " " << r << c;
}

// L2 lags L1 by 120 degrees: a * a is a turn of 240 degrees forward, the same as 120 back.
const std::array<TComplex, 3> Positive = {ComplexOne, a * a, a};
const std::array<TComplex, 3> Zero = {ComplexOne, ComplexOne, ComplexOne};

// Checks that v is an eigenvector of the phase part with eigenvalue f. For a symmetrical block f
// is the admittance of that sequence, and testing all three rows also shows that the phases are
// treated alike.
void ExpectTimes(const TCY99& b, std::array<TComplex, 3> v, TComplex f) {
  const auto r = Apply(b, v);
  for (int i = 0; i < 3; ++i) ExpectNear(r[i], f * v[i]);
}

// A 400 kVA 10/0.4 kV Dyn5 transformer without no-load losses.
struct Dyn5 : ::testing::Test {
  TestNetwerk t;
  TTrafo* tr = nullptr;
  TTrafotype* type = nullptr;
  TComplex y1{};
  void SetUp() override {
    TKnooppunt* hv = t.Node();
    TKnooppunt* lv = t.Node();
    tr = static_cast<TTrafo*>(t.Branch(tkTrafo, hv, lv));
    type = tr->TrafoType;
    type->Snom = 0.4;
    type->Unom1 = 10.0;
    type->Unom2 = 0.4;
    type->Uk = 4.0;
    type->Pk = 4.6;
    type->Schak1 = sD;
    type->Schak2 = sYN;
    type->Klok = 5;
    type->Tapzijde = 1;
    type->Tapgrootte = 0.25;
    type->Tapmin = 1;
    type->Tapnom = 3;
    type->Tapmax = 5;
    tr->Trapstand = 3;
    // Zk = 0.04 * 0.16 / 0.4 = 0.016 ohm, Rk = 0.0046 * 0.16 / 0.16 = 0.0046 ohm.
    y1 = 1.0 / TComplex{0.0046, std::sqrt(0.016 * 0.016 - 0.0046 * 0.0046)};
  }
  // Returns a fresh set of blocks for harmonic order h. Moment 0.0 means that no profile moment
  // applies, so the set tap is used. The dimension is checked on every build: three phases,
  // neutral and earth.
  T22CY99 Build(int32_t h = 1, double moment = 0.0) {
    T22CY99 Y;
    int32_t dim = 0;
    BuildTransformerModel(*tr, h, Y, moment, dim);
    EXPECT_EQ(dim, 5);
    return Y;
  }
};

TEST_F(Dyn5, PositiveSequenceIsShiftedBy150Degrees) {
  const T22CY99 Y = Build();
  // The complex ratio: 10 / 0.4 = 25 in size, and clock number 5 times 30 degrees gives the 150
  // degree angle.
  const TComplex t = ComputeComplexExp({0.0, 5.0 * std::numbers::pi / 6.0}) * 25.0;
  ExpectTimes(Y[1][1], Positive, y1 / (25.0 * 25.0));
  // The two couplings use the ratio and its conjugate. Swapping them would leave the magnitudes
  // right but turn the shift into 150 degrees leading.
  ExpectTimes(Y[1][2], Positive, -(y1 / ConjugateComplex(t)));
  ExpectTimes(Y[2][1], Positive, -(y1 / t));
  ExpectTimes(Y[2][2], Positive, y1);
  // Open secondary: V2 = -P22^-1 P21 V1 = V1 / t: 1/25 of the primary, lagging by 150 degrees.
  const TComplex v2 = -(Apply(Y[2][1], Positive)[0]) / y1;
  EXPECT_NEAR(GetComplexModulus(v2), 0.04, 1e-12);
  EXPECT_NEAR(GetComplexArgument(v2), -5.0 * std::numbers::pi / 6.0, 1e-12);
}

TEST_F(Dyn5, ZeroSequenceOnlyOnTheStarSide) {
  const T22CY99 Y = Build();
  // Without R0 and Z0 the zero-sequence impedance is taken as 0.95 times the short-circuit
  // impedance, so the admittance is divided by 0.95.
  const TComplex y0 = y1 / 0.95;  // no zero-sequence data of the type
  ExpectTimes(Y[1][1], Zero, ComplexZero);
  ExpectTimes(Y[1][2], Zero, ComplexZero);
  ExpectTimes(Y[2][1], Zero, ComplexZero);
  ExpectTimes(Y[2][2], Zero, y0);
  // The star point of side 2 carries the phases' return; side 1 has no N entries.
  for (int c = 1; c <= 3; ++c) {
    // Each phase row sums to zero over phases and neutral: y0 from the three phases and -y0 from
    // the neutral. Lifting all four conductors by the same voltage therefore draws no current, and
    // the neutral's own entry must be 3 y0.
    ExpectNear(Y[2][2][4][c], -y0);
    ExpectNear(Y[2][2][c][4], -y0);
    ExpectNear(Y[1][1][4][c], ComplexZero);
    ExpectNear(Y[1][1][c][4], ComplexZero);
  }
  ExpectNear(Y[2][2][4][4], 3.0 * y0);
  ExpectNear(Y[1][1][4][4], ComplexZero);
  // PE passes straight through.
  EXPECT_EQ(Y[1][1][5][5].re, Ymax);
  EXPECT_EQ(Y[1][2][5][5].re, -Ymax);
  EXPECT_EQ(Y[2][2][5][5].re, Ymax);
}

TEST_F(Dyn5, NeutralAndEarthOnTheStarSide) {
  const T22CY99 plain = Build();
  tr->s_N_PE = true;
  tr->s_PE_a = true;
  tr->Ra = 0.0;
  T22CY99 Y = Build();
  // A link between two conductors adds its admittance to both diagonal entries and subtracts it
  // from both couplings. Comparing with the build without switches isolates that contribution.
  ExpectNear(Y[2][2][4][4], plain[2][2][4][4] + YmaxComplex);
  ExpectNear(Y[2][2][4][5], -YmaxComplex);
  ExpectNear(Y[2][2][5][4], -YmaxComplex);
  ExpectNear(Y[2][2][5][5], TComplex{3 * Ymax, 0.0});  // pass-through, N-PE link and solid earth
  ExpectNear(Y[1][1][4][4], ComplexZero);
  tr->Ra = 10.0;
  Y = Build();
  // An earthing resistance of 10 ohm adds 1 / 10 = 0.1 S in place of the solid connection; the
  // pass-through and the N-PE link still give 2 Ymax.
  ExpectNear(Y[2][2][5][5], TComplex{2 * Ymax + 0.1, 0.0});
}

TEST_F(Dyn5, HarmonicOrderScalesTheSeriesPartOnly) {
  type->Pnul = 0.6;
  type->Inul = 1.0;
  // No-load loss as a conductance at 400 V: 0.6 kW over 0.16 kV squared is 0.00375 S. The no-load
  // current of 1 A at 231 V gives 0.00433 S in total, which leaves 0.00217 S for the inductive
  // part.
  const double G = 0.6 / (0.16 * 1000.0);
  const double Ym = 1.0 / (1000.0 * 0.4 / std::numbers::sqrt3);
  const TComplex ym{G, -std::sqrt(Ym * Ym - G * G)};
  const T22CY99 Y = Build(5);
  // At order 5 the resistance grows with the square root of the order and the reactance with the
  // order itself.
  const TComplex y1h = 1.0 / TComplex{0.0046 * std::sqrt(5.0), 5.0 * std::sqrt(0.016 * 0.016 - 0.0046 * 0.0046)};
  // The magnetising admittance sits on side 2 only and is not scaled with the order; the block of
  // side 1 below holds just the series part.
  ExpectTimes(Y[2][2], Positive, y1h + ym);
  ExpectTimes(Y[1][1], Positive, y1h / 625.0);
}

// The build in between at another tap would show up in the last one if anything were kept from
// call to call.
TEST_F(Dyn5, BuildingTwiceGivesTheSameBlocks) {
  const T22CY99 first = Build();
  tr->Trapstand = 5;
  Build();
  tr->Trapstand = 3;
  ExpectSameBlocks(Build(), first);
}

TEST_F(Dyn5, TapAndTapProfile) {
  tr->Trapstand = 5;  // two steps of 0.25 kV on side 1: 10.5 / 0.4
  const double n = 10.5 / 0.4;
  ExpectTimes(Build()[1][1], Positive, y1 / (n * n));

  TProfiel profile;
  profile.t = {100.0, 100.5};
  profile.f = {2.5, 3.5};
  tr->TrapstandProfiel = &profile;
  // The set tap differs from both rounded profile values, so the results show which source was
  // used.
  tr->Trapstand = 3;
  EXPECT_EQ(TapPositionAtMoment(*tr, 0.0), 3);    // no moment: the set tap
  EXPECT_EQ(TapPositionAtMoment(*tr, 100.0), 2);  // 2.5 rounds to even
  EXPECT_EQ(TapPositionAtMoment(*tr, 100.5), 4);  // 3.5 rounds to even
  EXPECT_EQ(TapPositionAtMoment(*tr, 300.0), 3);  // no value there
  // At moment 100.5 the profile gives tap 4, one step above nominal: 10.25 kV on side 1.
  ExpectTimes(Build(1, 100.5)[1][1], Positive, y1 / std::pow(10.25 / 0.4, 2));
  // A profile value far beyond the tap range ends in an error and is not clipped to Tapmax.
  profile.f = {1e9, 1e9};
  EXPECT_THROW(Build(1, 100.0), EWexaError);
  // The profile is a local variable while the transformer lives in the fixture, so the pointer is
  // cleared before the profile goes out of scope.
  tr->TrapstandProfiel = nullptr;
}

TEST_F(Dyn5, UnusableDataStopWithAMessage) {
  type->Snom = 0.0;
  EXPECT_THROW(Build(), EWexaError);
  type->Snom = 0.4;
  type->Unom2 = 0.0;
  EXPECT_THROW(Build(), EWexaError);
  type->Unom2 = 0.4;
  type->Tapgrootte = -5.0;  // two steps down to 0 kV
  tr->Trapstand = 5;
  EXPECT_THROW(Build(), EWexaError);
  type->Tapgrootte = 0.25;
  // A resistance above the impedance leaves no real reactance: 0.05 squared minus 0.1 squared is
  // negative.
  type->R0 = 0.1;
  type->Z0 = 0.05;
  EXPECT_THROW(Build(), EWexaError);
  type->R0 = type->Z0 = 0.0;
  // Losses larger than the short-circuit voltage allow: the reactance takes its floor.
  type->Pk = 100.0;
  // Rk becomes 0.1 ohm against a Zk of 0.016 ohm. The tap still stands at 5, but that does not
  // matter here: the tap is on side 1 and this block is referred to side 2.
  const T22CY99 Y = Build();
  const double Rk = 0.1 * 0.16 / 0.16;
  ExpectTimes(Y[2][2], Positive, 1.0 / TComplex{Rk, 1e-6});
}

struct GroupCase {
  TSchakeling s1, s2;
  int klok;
};

// A 630 kVA 10/0.4 kV transformer of the group.
TTrafo* GroupTransformer(TestNetwerk& t, GroupCase g, double R0 = 0.0, double Z0 = 0.0) {
  auto* tr = static_cast<TTrafo*>(t.Branch(tkTrafo, t.Node(), t.Node()));
  TTrafotype* type = tr->TrafoType;
  type->Snom = 0.63;
  type->Unom1 = 10.0;
  type->Unom2 = 0.4;
  type->Uk = 4.5;
  type->Pk = 6.5;
  type->R0 = R0;
  type->Z0 = Z0;
  type->Schak1 = g.s1;
  type->Schak2 = g.s2;
  type->Klok = static_cast<int8_t>(g.klok);
  return tr;
}

T22CY99 BuildGroup(TestNetwerk& t, GroupCase g, double R0 = 0.0, double Z0 = 0.0) {
  T22CY99 Y;
  int32_t dim = 0;
  BuildTransformerModel(*GroupTransformer(t, g, R0, Z0), 1, Y, 0.0, dim);
  return Y;
}

TEST(BuildTransformerModel, StarStarZeroSequence) {
  TestNetwerk t;
  const double R0 = 0.01, Z0 = 0.05;
  // R0 and Z0 are used as ohms seen from side 2, giving a reactance of about 0.049 ohm.
  const TComplex y0 = 1.0 / TComplex{R0, std::sqrt(Z0 * Z0 - R0 * R0)};
  const double n = 25.0;
  for (int klok : {0, 6}) {
    SCOPED_TRACE(klok);
    const T22CY99 Y = BuildGroup(t, {sYN, sYN, klok}, R0, Z0);
    // Clock 6 is a turn of 180 degrees, which only reverses the sign of the coupling between the
    // sides.
    const double s = klok == 0 ? 1.0 : -1.0;
    // Referred to side 2 this is a series branch of y0 / 2 between the sides and a shunt of y0 / 2
    // at side 2. With side 1 shorted, side 2 sees both together, which is y0.
    ExpectTimes(Y[1][1], Zero, y0 / (2 * n * n));
    ExpectTimes(Y[2][2], Zero, y0);
    ExpectTimes(Y[1][2], Zero, -s * y0 / (2 * n));
    ExpectTimes(Y[2][1], Zero, -s * y0 / (2 * n));
    ExpectNear(Y[1][2][4][4], -s * 3.0 * y0 / (2 * n));
    ExpectNear(Y[1][1][4][4], 3.0 * y0 / (2 * n * n));
  }
}

TEST(BuildTransformerModel, ZigzagClock7IsClock11WithTheSecondaryPhasesTurned) {
  TestNetwerk t;
  const T22CY99 y11 = BuildGroup(t, {sYN, sZN, 11});
  const T22CY99 y7 = BuildGroup(t, {sYN, sZN, 7});
  // Maps a conductor of the clock 7 model to its place in the clock 11 model. Four clock hours are
  // 120 degrees, so on side 2 phases 1, 2, 3 come from 3, 1, 2; the neutral, the earth and all of
  // side 1 stay where they are.
  auto old = [](int side, int i) { return side == 2 && i <= 3 ? (i == 1 ? 3 : i - 1) : i; };
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q)
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
          EXPECT_TRUE(AreComplexEqual(y7[p][q][r][c], y11[p][q][old(p, r)][old(q, c)])) << p << q << r << c;
}

TEST(BuildTransformerModel, DeltaDeltaHasNoZeroSequenceAndNoStarPoint) {
  TestNetwerk t;
  const T22CY99 Y = BuildGroup(t, {sD, sD, 0});
  const T22CY99 ref = BuildGroup(t, {sD, sYN, 0});  // the same positive sequence once
  ExpectTimes(Y[1][1], Zero, ComplexZero);
  ExpectTimes(Y[2][2], Zero, ComplexZero);
  // Positive starts with 1, so the first element of the product is the positive-sequence
  // admittance itself.
  const TComplex y = Apply(ref[1][1], Positive)[0];
  ExpectTimes(Y[1][1], Positive, 3.0 * y);
  for (int i = 1; i <= 4; ++i) {
    ExpectNear(Y[1][1][4][i], ComplexZero);
    ExpectNear(Y[2][2][i][4], ComplexZero);
  }
}

TEST(BuildTransformerModel, NeutralLinkSideFollowsTheStarPoint) {
  TestNetwerk t;
  TTrafo* tr = GroupTransformer(t, {sYN, sD, 5});
  TTrafotype* type = tr->TrafoType;
  tr->s_N_PE = true;
  T22CY99 Y;
  int32_t dim = 0;
  BuildTransformerModel(*tr, 1, Y, 0.0, dim);
  ExpectNear(Y[1][1][4][5], -YmaxComplex);
  ExpectNear(Y[2][2][4][5], ComplexZero);
  type->Schak1 = sD;
  // Y still holds the link of the first build at [1][1][4][5]. The zero expected below therefore
  // also requires the build to clear the blocks it is given.
  BuildTransformerModel(*tr, 1, Y, 0.0, dim);  // Dd: nowhere
  ExpectNear(Y[1][1][4][5], ComplexZero);
  ExpectNear(Y[2][2][4][5], ComplexZero);
}

TEST(BuildTransformerModel, WithoutTypeStops) {
  TestNetwerk t;
  auto* tr = static_cast<TTrafo*>(t.Branch(tkTrafo, t.Node(), t.Node()));
  delete tr->TrafoType;
  // Cleared after the delete so that the build finds no type instead of a dangling pointer.
  tr->TrafoType = nullptr;
  T22CY99 Y;
  int32_t dim = 0;
  EXPECT_THROW(BuildTransformerModel(*tr, 1, Y, 0.0, dim), EWexaError);
}

// ---- Special transformers ----

struct Special : ::testing::Test {
  TestNetwerk t;
  TSpecialTrafo* tr = nullptr;
  TSpecialTrafotype* type = nullptr;
  void SetUp() override {
    tr = static_cast<TSpecialTrafo*>(t.Branch(tkSpecialTrafo, t.Node(), t.Node()));
    type = tr->SpecialTrafoType;
    type->Snom = 1.0;
    type->Unom1 = 10.0;
    type->Unom2 = 10.0;
    type->Ukmin = 1.8;
    type->Uknom = 2.0;
    type->Ukmax = 2.2;
    type->Pkmin = 4.0;
    type->Pknom = 5.0;
    type->Pkmax = 6.0;
    type->Tapzijde = 2;
    type->Tapgrootte = 0.1;
    type->Tapmin = 1;
    type->Tapnom = 5;
    type->Tapmax = 9;
    tr->Trapstand = 5;
  }
  T22CY99 Build() {
    T22CY99 Y;
    int32_t dim = 0;
    BuildSpecialTransformerModel(*tr, 1, Y, dim);
    EXPECT_EQ(dim, 5);
    return Y;
  }
};

TEST_F(Special, KindsWithoutConstructionAddNothing) {
  for (TSpecialTrafoSoort s : {stGeen, stBooster, stSpaarYd11, stDwars, stScheefRS}) {
    type->Soort = s;
    // Even the earth pass-through is absent for these kinds, while Build still sees dimension 5.
    ExpectSameBlocks(Build(), T22CY99{});
  }
}

TEST_F(Special, SpaarYN0asymHasATapPerPhase) {
  type->Soort = stSpaarYN0asym;
  tr->Trapstand = 5;
  tr->Trapstand_b = 7;
  tr->Trapstand_c = 3;
  tr->s_N_PE = true;
  const T22CY99 Y = Build();
  // Zk = 0.02 * 100 / 1 = 2 ohm, Rk = 0.005 * 100 = 0.5 ohm.
  const TComplex y1 = 1.0 / TComplex{0.5, std::sqrt(4.0 - 0.25)};
  // Taps 5, 7 and 3 against nominal 5 with steps of 0.1 kV make side 2 10.0, 10.2 and 9.8 kV.
  const double n[3] = {1.0, 10.0 / 10.2, 10.0 / 9.8};  // the tap moves side 2
  for (int i = 1; i <= 3; ++i) {
    ExpectNear(Y[1][1][i][i], y1 / (n[i - 1] * n[i - 1]));
    ExpectNear(Y[1][2][i][i], -(y1 / n[i - 1]));
    ExpectNear(Y[2][2][i][i], y1);
  }
  ExpectNear(Y[1][1][1][2], ComplexZero);
  // The neutral carries the return of three unequal phases, so its coupling is their sum and not
  // three times one of them.
  ExpectNear(Y[1][2][4][4], -(y1 / n[0] + y1 / n[1] + y1 / n[2]));
  ExpectNear(Y[2][2][4][5], -YmaxComplex);  // the N-PE link on side 2
}

TEST_F(Special, ReloTurnsItsRatioAcrossTheRange) {
  type->Soort = stRelo;
  const double UM = 10.0, UR = 0.4;
  const TComplex j{0.0, 1.0};
  struct Case {
    int16_t tap;
    // A 0.4 kV vector is added to 10 kV and turns with the tap: against it at tap 1 (1 / 0.96), at
    // right angles in the middle, in line with it at tap 9 (1 / 1.04).
    TComplex k;
  } cases[] = {{5, 1.0 / (1.0 + j * (UR / UM))}, {9, 1.0 / TComplex{1.0 + UR / UM, 0.0}},
               {1, 1.0 / TComplex{1.0 - UR / UM, 0.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    tr->Trapstand = c.tap;
    const T22CY99 Y = Build();
    // Without zero-sequence data and magnetising the series matrix is y1 on the diagonal.
    const TComplex y1 = Y[2][2][1][1];
    ExpectNear(Y[2][2][1][2], ComplexZero);
    // The coupling from side 2 to side 1 holds the conjugate of k and the opposite one k itself,
    // so only the first is conjugated back.
    ExpectNear(ConjugateComplex(-(Y[1][2][1][1] / y1)), c.k, 1e-12);
    ExpectNear(Y[2][1][1][1] / y1, -c.k, 1e-12);
  }
  // With Tapmin equal to Tapmax there is no range to spread the angle over, and the ratio falls
  // back to 1.
  type->Tapmin = type->Tapmax = 5;
  tr->Trapstand = 5;
  T22CY99 Y = Build();
  ExpectNear(Y[1][2][1][1], -Y[2][2][1][1], 1e-12);  // k = 1
  type->Tapmin = 1;
  type->Tapmax = 9;
  tr->Trapstand = 12;  // outside the range
  EXPECT_THROW(Build(), EWexaError);
}

TEST_F(Special, AxaNominalPositionCountsAsOneStepUp) {
  type->Soort = stAxa;
  tr->Trapstand = 5;
  const T22CY99 nominal = Build();
  tr->Trapstand = 6;
  const T22CY99 up = Build();
  ExpectSameBlocks(up, nominal);
  // Earthing switches of the branch do not act on this kind.
  tr->s_N_PE = tr->s_PE_a = true;
  const T22CY99 earthed = Build();
  EXPECT_TRUE(AreComplexEqual(earthed[2][2][5][5], up[2][2][5][5]));
  EXPECT_TRUE(AreComplexEqual(earthed[2][2][4][5], up[2][2][4][5]));
}

TEST_F(Special, AxaNeutralEntriesFollowTheTapSide) {
  type->Soort = stAxa;
  tr->Trapstand = 7;
  // Zero-sequence measurements, the same at every position.
  type->R0URomin = type->R0URonom = type->R0URomax = 1.0;
  type->Z0URomin = type->Z0URonom = type->Z0URomax = 5.0;
  type->R0URkmin = type->R0URknom = type->R0URkmax = 0.5;
  type->Z0URkmin = type->Z0URknom = type->Z0URkmax = 2.0;
  type->R0RUkmin = type->R0RUknom = type->R0RUkmax = 0.4;
  type->Z0RUkmin = type->Z0RUknom = type->Z0RUkmax = 1.5;
  type->Tapzijde = 2;
  const T22CY99 side2 = Build();
  // The tap side is the one with phase-to-neutral entries; changing Tapzijde must move them to the
  // other side, not add a second set.
  EXPECT_GT(GetComplexModulus(side2[2][2][1][4]), 1e-3);
  EXPECT_TRUE(AreComplexEqual(side2[1][1][1][4], ComplexZero));
  type->Tapzijde = 1;
  const T22CY99 side1 = Build();
  EXPECT_GT(GetComplexModulus(side1[1][1][1][4]), 1e-3);
  EXPECT_TRUE(AreComplexEqual(side1[2][2][1][4], ComplexZero));
  // A missing zero-sequence value leaves only the ideal link: the neutral shunts vanish.
  type->Z0RUkmin = type->Z0RUknom = type->Z0RUkmax = 0.0;
  const T22CY99 none = Build();
  ExpectNear(none[1][1][1][4], ComplexZero, 1e-6);
  const TComplex L{Ymax, -Ymax};
  ExpectNear(none[1][2][4][4], -L);
}

TEST_F(Special, AxaPositiveSequenceIsATwoPortWithOneComplexRatio) {
  type->Soort = stAxa;
  type->Tapzijde = 2;
  tr->Trapstand = 8;  // up: side 1 plays R, side 2 U
  const T22CY99 Y = Build();
  const TComplex self_U = Apply(Y[2][2], Positive)[0];
  const TComplex self_R = Apply(Y[1][1], Positive)[0];
  const TComplex toR = Apply(Y[1][2], Positive)[0];  // -ys t
  const TComplex toU = Apply(Y[2][1], Positive)[0];  // -ys conj(t)
  // With ys the admittance of side 2, the coupling is -ys t, so dividing by ys gives t. The two
  // checks below then tie the remaining blocks to this same t.
  const TComplex t = -(toR / self_U);
  ExpectNear(toU, -(self_U * ConjugateComplex(t)), 1e-9);
  ExpectNear(self_R, self_U * (t.re * t.re + t.im * t.im), 1e-9);
  EXPECT_GT(GetComplexModulus(t), 1.0);  // a step up
}

TEST_F(Special, AxaStraightThroughPosition) {
  type->Soort = stAxa;
  // One position below nominal is now the lowest one. There the five conductors are each joined
  // directly by the link admittance, without any ratio.
  type->Tapmin = 4;  // dMin = -1
  tr->Trapstand = 4;
  const T22CY99 Y = Build();
  const TComplex L{Ymax, -Ymax};
  for (int i = 1; i <= 5; ++i) {
    ExpectNear(Y[1][2][i][i], -L);
    ExpectNear(Y[2][2][i][i], L);
  }
  ExpectNear(Y[1][1][1][1], L);  // no magnetising losses given
}

TEST_F(Special, UnusableDataStop) {
  type->Soort = stRelo;
  type->Snom = 0.0;
  EXPECT_THROW(Build(), EWexaError);
  type->Snom = 1.0;
  // An ordinary transformer gets a minimum reactance in this situation; this kind stops instead.
  type->Pknom = 1000.0;  // losses beyond the short-circuit voltage
  EXPECT_THROW(Build(), EWexaError);
  delete tr->SpecialTrafoType;
  tr->SpecialTrafoType = nullptr;
  EXPECT_THROW(Build(), EWexaError);
}

TEST(InterpolateLinear, Cases) {
  EXPECT_EQ(InterpolateLinear(1.0, 0.0, 2.0, 10.0, 20.0), 15.0);
  EXPECT_EQ(InterpolateLinear(-1.0, -2.0, 0.0, 1.8, 2.0), 1.9);
  // Equal bounds give 0, not one of the two end values, and avoid a division by zero.
  EXPECT_EQ(InterpolateLinear(1.0, 3.0, 3.0, 10.0, 20.0), 0.0);
}

}  // namespace
}  // namespace trafomodel_test
}  // namespace wexa
