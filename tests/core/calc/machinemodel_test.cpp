#include "core/calc/machinemodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/calc/linkmodel.h"
#include "core/calc/model9.h"
#include "core/model/testnetwerk.h"
#include "platform/errors.h"

namespace wexa {
namespace machinemodel_test {
namespace {

using model_testnet::TestNetwerk;

void ExpectNear(TComplex x, TComplex y, double tol = 1e-9) {
  const double scale = std::max(1.0, GetComplexModulus(y));
  EXPECT_NEAR(x.re, y.re, tol * scale);
  EXPECT_NEAR(x.im, y.im, tol * scale);
}

void ExpectStar(const RMachine& m, TComplex y) {
  for (int i = 1; i <= 3; ++i) {
    ExpectNear(m.CY44[i][i], y);
    ExpectNear(m.CY44[i][4], -y);
    ExpectNear(m.CY44[4][i], -y);
    for (int j = 1; j <= 3; ++j)
      if (j != i) ExpectNear(m.CY44[i][j], ComplexZero);
  }
  ExpectNear(m.CY44[4][4], 3.0 * y);
}

// Currents of the block for phase voltages v (star point at 0).
std::array<TComplex, 4> Currents(const RMachine& m, std::array<TComplex, 4> v) {
  std::array<TComplex, 4> r{};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) r[i - 1] += m.CY44[i][j] * v[j - 1];
  return r;
}

const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});

// The active power the block draws at balanced 400 V, W (negative: delivers).
double BalancedPower(const RMachine& m) {
  const double v = 400.0 / std::numbers::sqrt3;
  const std::array<TComplex, 4> V = {TComplex{v, 0}, a * a * v, a * v, ComplexZero};
  const auto I = Currents(m, V);
  double P = 0.0;
  for (int i = 0; i < 3; ++i) P += (V[i] * ConjugateComplex(I[i])).re;
  return P;
}

TEST(BuildLinkModel, JoinsAllNineConductors) {
  T22CY99 Y;
  int32_t dim = 0;
  BuildLinkModel(Y, dim);
  EXPECT_EQ(dim, 9);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(Y[1][1][i][i].re, Ymax);
    EXPECT_EQ(Y[1][2][i][i].re, -Ymax);
    EXPECT_EQ(Y[2][1][i][i].re, -Ymax);
    EXPECT_EQ(Y[2][2][i][i].re, Ymax);
  }
  EXPECT_TRUE(AreComplexEqual(Y[1][1][1][2], ComplexZero));
}

TEST(BuildChokeCoilModel, SeriesReactorInThePhases) {
  TestNetwerk t;
  auto* coil = static_cast<TSmoorSpoel*>(t.Branch(tkSmoorSpoel, t.Node(), t.Node()));
  coil->SmoorSpoelType->R = 0.1;
  coil->SmoorSpoelType->X = 2.0;
  T22CY99 Y;
  int32_t dim = 0;
  BuildChokeCoilModel(*coil, 3, Y, dim);
  EXPECT_EQ(dim, 5);
  const TComplex y = 1.0 / TComplex{0.1, 6.0};  // only the reactance follows the harmonic order
  for (int i = 1; i <= 3; ++i) {
    ExpectNear(Y[1][1][i][i], y);
    ExpectNear(Y[1][2][i][i], -y);
  }
  for (int i = 4; i <= 5; ++i) ExpectNear(Y[2][1][i][i], -YmaxComplex);
  for (int i = 6; i <= 9; ++i) ExpectNear(Y[1][1][i][i], ComplexZero);

  coil->SmoorSpoelType->R = 0.0;
  coil->SmoorSpoelType->X = 0.0;
  try {
    BuildChokeCoilModel(*coil, 1, Y, dim);
    FAIL();
  } catch (const EWexaError& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }
}

struct Elements : ::testing::Test {
  TestNetwerk t;
  TKnooppunt* node = nullptr;
  RMachine m;
  void SetUp() override {
    node = t.Node();
    node->Unom = 0.4;
  }
};

TEST_F(Elements, StiffSourceIsAThousandMVA) {
  BuildStiffSourceModel(1, m, 0.4);
  // |Z| = 0.01 pu * 0.016 ohm with X/Z = 0.995.
  const double z = 0.01 * 0.016;
  const TComplex Z{z * std::sqrt(1.0 - 0.995 * 0.995), z * 0.995};
  ExpectStar(m, 1.0 / Z);
  EXPECT_THROW(BuildStiffSourceModel(1, m, 0.0), EWexaError);
}

TEST_F(Elements, NetworkSourceAboveThirtyFiveKilovoltIsPurelyReactive) {
  auto* src = static_cast<TNetvoeding*>(t.Element(ekNetvoeding, node));
  src->Sk2nom = 500.0;
  node->Unom = 150.0;
  BuildNetworkSourceModel(*src, 1, m);
  EXPECT_EQ(m.CY44[1][1].re, 0.0);
  ExpectNear(m.CY44[1][1], 1.0 / TComplex{0.0, 10.0 / 500.0 * 150.0 * 150.0 / 10.0});
  node->Unom = 35.001;
  double R = 0, X = 0;
  NetworkSourceImpedance(*src, R, X);
  EXPECT_NEAR(X / std::hypot(R, X), 0.995, 1e-12);
  src->Sk2nom = 0.0;  // counts as 0.001 MVA
  NetworkSourceImpedance(*src, R, X);
  EXPECT_NEAR(std::hypot(R, X), 10.0 / 0.001, 1e-6);
}

TEST_F(Elements, SynchronousGenerator) {
  auto* g = static_cast<TSyngen*>(t.Element(ekSyngen, node));
  g->SyngenType->Snom = 0.5;
  g->SyngenType->Cosnom = 0.8;
  g->SyngenType->Unom = 0.4;
  g->SyngenType->Rg = 0.01;
  g->SyngenType->Xd2sat = 0.15;
  g->Pref = 0.2;
  g->Regeling = sgrCos;
  g->Cosref = 1.0;
  BuildSyngenLoadModel(*g, m, 0.5, 0.0);
  ExpectStar(m, TComplex{-0.2 * 0.5 / 0.16, 0.0});  // a negative load, purely real
  g->Cosref = 0.8;
  BuildSyngenLoadModel(*g, m, 1.0, 0.0);
  // p = -0.2 / 3, q = p * 0.75 per phase: y = (p - jq) / (U^2 / 3).
  ExpectStar(m, TComplex{-0.2, 0.15} / 0.16);
  g->Regeling = sgrQ;
  g->Qref = 0.05;
  BuildSyngenLoadModel(*g, m, 1.0, 0.0);
  ExpectStar(m, TComplex{-0.2, 0.05} / 0.16);
  g->Regeling = sgrCos;
  g->Cosref = 0.0;
  EXPECT_THROW(BuildSyngenLoadModel(*g, m, 1.0, 0.0), EWexaError);

  BuildSyngenFaultModel(*g, 1, m);
  // r and x on 0.5 MVA at 0.4 kV: 0.32 ohm base; in ohm 0.0032 + j0.048.
  ExpectStar(m, 1.0 / TComplex{0.0032, 0.048});
  BuildSyngenFaultModel(*g, 5, m);
  ExpectStar(m, 1.0 / TComplex{0.0032 * std::sqrt(5.0), 0.24});
}

TEST_F(Elements, CapacitorPlainAndTuned) {
  auto* c = static_cast<TCondensator*>(t.Element(ekCondensator, node));
  c->Q = 0.1;
  BuildCapacitorModel(*c, 1, m, 50.0);
  ExpectStar(m, TComplex{0.0, 0.1 / 0.16});
  BuildCapacitorModel(*c, 5, m, 50.0);
  ExpectStar(m, TComplex{0.0, 5 * 0.1 / 0.16});
  c->PassiefFilter.Frequentie = 225.0;
  c->PassiefFilter.Kwaliteit = 1e9;
  BuildCapacitorModel(*c, 1, m, 50.0);
  ExpectNear(m.CY44[1][1], TComplex{0.0, 0.1 / 0.16}, 1e-6);
  c->PassiefFilter.Kwaliteit = 50.0;
  // Without a network frequency the tuning has no value: refused rather than infinite.
  EXPECT_THROW(BuildCapacitorModel(*c, 1, m, 0.0), EWexaError);
}

TEST_F(Elements, EarthingTransformerCarriesOnlyZeroSequence) {
  auto* e = static_cast<TNultrafo*>(t.Element(ekNultrafo, node));
  e->NulTrafoType->R0 = 1.0;
  e->NulTrafoType->X0 = 3.0;
  BuildEarthingTransformerModel(*e, 1, m);
  const auto balanced = Currents(m, {ComplexOne, a * a, a, ComplexZero});
  for (const TComplex& i : balanced) ExpectNear(i, ComplexZero, 1e-12);
  const TComplex y = 1.0 / TComplex{1.0, 3.0};
  const auto common = Currents(m, {ComplexOne, ComplexOne, ComplexOne, ComplexZero});
  for (int i = 0; i < 3; ++i) ExpectNear(common[i], y);
  ExpectNear(common[3], -3.0 * y);
  e->NulTrafoType->R0 = e->NulTrafoType->X0 = 0.0;
  BuildEarthingTransformerModel(*e, 1, m);
  ExpectNear(m.CY44[1][4], -TComplex{Ymax, Ymax});
}

TEST_F(Elements, AsynchronousMotorOperatingAndLockedRotor) {
  auto* mot = static_cast<TASynMot*>(t.Element(ekASynMot, node));
  TASynMotType& type = *mot->AsynMotType;
  type.Unom = 0.4;
  type.Pmnom = 0.011;
  type.Cosnom = 0.85;
  type.Rendement = 90.0;
  type.Toerental = 1460.0;
  type.KippKoppel = 250.0;
  type.IaInom = 6.0;
  type.R_X = 0.3;
  mot->Pmech = 0.011;
  BuildAsynmotLoadModel(*mot, m, 1.0, 0.0, 50.0);
  const double P = BalancedPower(m);
  EXPECT_GT(P, 0.011e6);       // draws its mechanical power and its losses
  EXPECT_LT(P, 0.011e6 / 0.8);
  mot->Pmech = 0.0;
  BuildAsynmotLoadModel(*mot, m, 1.0, 0.0, 50.0);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(AreComplexEqual(m.CY44[i][j], ComplexZero));

  // Locked rotor: |Z| = cos / (Ia/In * S) * U^2 in ohm; the motor's own ratio when it starts so.
  BuildAsynmotFaultModel(*mot, 1, m);
  const double S = 0.011 / 0.9;
  EXPECT_NEAR(1.0 / GetComplexModulus(m.CY44[1][1]), 0.85 / (6.0 * S) * 0.16, 1e-9);
  mot->Aansluitwijze = 2;
  mot->IaInom = 3.0;
  BuildAsynmotFaultModel(*mot, 1, m);
  EXPECT_NEAR(1.0 / GetComplexModulus(m.CY44[1][1]), 0.85 / (3.0 * S) * 0.16, 1e-9);

  type.Eenfasig = true;
  mot->Fase = 4;  // no such phase
  BuildAsynmotFaultModel(*mot, 1, m);
  EXPECT_TRUE(AreComplexEqual(m.CY44[4][4], ComplexZero));
  mot->Fase = 2;
  BuildAsynmotFaultModel(*mot, 1, m);
  EXPECT_TRUE(AreComplexEqual(m.CY44[1][1], ComplexZero));
  EXPECT_FALSE(AreComplexEqual(m.CY44[2][2], ComplexZero));
  ExpectNear(m.CY44[4][4], m.CY44[2][2]);

  type.Rendement = 0.0;
  EXPECT_THROW(BuildAsynmotFaultModel(*mot, 1, m), EWexaError);
}

TEST_F(Elements, AsynchronousGeneratorFeedsIn) {
  auto* g = static_cast<TASynGen*>(t.Element(ekASynGen, node));
  TASyngenType& type = *g->AsynGenType;
  type.Unom = 0.4;
  type.Pnom = 0.05;
  type.Cosnom = 0.86;
  type.Toerental = 1520.0;
  type.KippKoppel = 250.0;
  type.IaInom = 5.0;
  type.R_X = 0.2;
  g->Pref = 0.05;
  BuildAsyngenLoadModel(*g, m, 1.0, 0.0, 50.0);
  EXPECT_LT(BalancedPower(m), 0.0);  // delivers power
  BuildAsyngenLoadModel(*g, m, 0.0, 0.0, 50.0);
  EXPECT_TRUE(AreComplexEqual(m.CY44[1][1], ComplexZero));
  type.Cosnom = 0.0;
  EXPECT_THROW(BuildAsyngenLoadModel(*g, m, 1.0, 0.0, 50.0), EWexaError);
}

// How long an induction machine's share of a fault current counts: the square of its share
// integrated over time. Without an equivalent circuit of its own, by IEC 60909-0's factors mu q of
// the breaking current at the minimum time delays of 0.02, 0.05, 0.10 and 0.25 s; for 200 kW on
// two pairs of poles (m 0.1 MW), starting at 7 times its rated current, mu q is 0.665, 0.397,
// 0.205 and 0.019 there, and the trapezoids of its square from 1 at the start give 31.6 ms; with
// 11 kW (m 0.0055) q is 0 from 0.10 s on, 13.9 ms; starting at twice its rated current mu is 1,
// 43.5 ms. A single cage of its own dies down with (Xrl + Xm Xsl / (Xm + Xsl)) / (2 pi f Rr): with
// 0.08, 3, 0.08 and 0.01 pu 50.3 ms at 50 Hz, half of which counts. A double cage the standard's.
void OwnCage(TASynMotType& y) {
  y.EigenParam = true;
  y.Rr = 0.01;
  y.Xrl = y.Xsl = 0.08;
  y.Xm = 3.0;
}

TEST_F(Elements, AnInductionMachinesShareCountsAsItsCircuitOrTheStandardSays) {
  auto* mot = static_cast<TASynMot*>(t.Element(ekASynMot, node));
  TASynMotType& type = *mot->AsynMotType;
  const auto standard = [](TASynMotType& y) {
    y = TASynMotType{};
    y.Pmnom = 0.2;
    y.Polen = 4;
    y.IaInom = 7.0;
  };
  const struct {
    const char* what;
    void (*set)(TASynMot&, TASynMotType&);
    double frequency, seconds;
  } cases[] = {
      {"200 kW", [](TASynMot&, TASynMotType&) {}, 50.0, 0.031572},
      {"11 kW", [](TASynMot&, TASynMotType& y) { y.Pmnom = 0.011; }, 50.0, 0.013856},
      {"poles from the rated speed", [](TASynMot&, TASynMotType& y) {
         y.Polen = 0;
         y.Toerental = 1488.0;
       }, 50.0, 0.031572},
      {"its own starting current", [](TASynMot& m, TASynMotType&) {
         m.Aansluitwijze = 2;
         m.IaInom = 2.0;
       }, 50.0, 0.043477},
      {"a single cage of its own", [](TASynMot&, TASynMotType& y) { OwnCage(y); }, 50.0, 0.025134},
      {"the same at 60 Hz", [](TASynMot&, TASynMotType& y) { OwnCage(y); }, 60.0, 0.020945},
      {"a double cage", [](TASynMot&, TASynMotType& y) {
         OwnCage(y);
         y.DubbeleKooi = true;
       }, 50.0, 0.031572},
  };
  for (const auto& c : cases) {
    standard(type);
    mot->Aansluitwijze = 0;
    c.set(*mot, type);
    EXPECT_NEAR(InductionMachineShareDuration(*mot, c.frequency), c.seconds, 1e-6) << c.what;
  }
  // As a staircase, delay by delay: each value from halfway since the delay before to halfway to
  // the next (the square taken linearly between them), the last for as long as its tail gives,
  // half its time constant of 0.15 s / ln(0.205 / 0.019) = 63 ms: 1 to 10 ms, 0.665 to 35 ms,
  // 0.397 to 75 ms, 0.205 to 175 ms, 0.019 to 281 ms, nothing after. A single cage's steps give
  // the heat of its exponential between the delays.
  standard(type);
  mot->Aansluitwijze = 0;
  const TInductionShare staircase = InductionMachineShare(*mot, 50.0);
  const double until[] = {0.010, 0.035, 0.075, 0.175, 0.28129}, level[] = {1.0, 0.66485, 0.39680, 0.20460, 0.01861};
  ASSERT_EQ(staircase.Count, 5);
  for (int32_t k = 0; k < staircase.Count; ++k) {
    EXPECT_NEAR(staircase.Steps[k].Until, until[k], 1e-5) << k;
    EXPECT_NEAR(staircase.Steps[k].Level, level[k], 1e-5) << k;
  }
  EXPECT_EQ(staircase.At(0.0), 1.0);
  EXPECT_EQ(staircase.At(0.035), staircase.Steps[2].Level);
  EXPECT_EQ(staircase.At(0.29), 0.0);
  // An induction generator as a motor: 250 kW on two pairs of poles starting at 6 times.
  auto* g = static_cast<TASynGen*>(t.Element(ekASynGen, node));
  g->AsynGenType->Pnom = 0.25;
  g->AsynGenType->Polen = 4;
  g->AsynGenType->IaInom = 6.0;
  EXPECT_NEAR(InductionMachineShareDuration(*g, 50.0), 0.035100, 1e-6);
}

}  // namespace
}  // namespace machinemodel_test
}  // namespace wexa
