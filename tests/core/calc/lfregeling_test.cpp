// Tap regulation of a transformer between the passes of the per-conductor load flow: how far
// a tap moves per pass, where it ends, and the worst-case rules of the high and low source
// voltage cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/calc/lfassemblage.h"
#include "core/calc/lfregeling.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/model/resultaten.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

constexpr double kPhase = 1000.0 / std::numbers::sqrt3;

// A 9.4 kV source (6 % low) behind a regulated Dyn5 transformer, one cable and a small load.
// The band is 0.40 .. 0.42 kV; one tap step moves the secondary by about 5.8 V phase voltage,
// so the secondary (about 217 V) needs three steps up to enter the band.
struct TRegulated : lf_test::TOneCableNet {
  TBelasting* load = t.Load(end, bgY, 0.005, 0.001, 0.005, 0.001, 0.005, 0.001);

  TRegulated() : TOneCableNet(9.4, 100) {
    source->Umin = 9.2;
    source->Umax = 9.6;
    auto& r = trafo->SpanningsRegeling;
    r.EigenAanwezig = true;
    r.Status = 1;
    r.Meetzijde = 2;
    r.Soort = 0;
    r.Rc = 0;
    r.Xc = 0;
    r.Uset = 0.41;
    r.Uband = 0.02;
  }
  double BandLow() const { return (0.41 - 0.01) * kPhase; }
  double BandHigh() const { return (0.41 + 0.01) * kPhase; }
};

double MeanPhaseVoltage(const TNodeComplexArray& V, const T9Integer& K) {
  double s = 0;
  for (int p = 1; p <= 3; ++p) s += GetComplexModulus(V.at(static_cast<size_t>(K[p])) - V.at(static_cast<size_t>(K[4])));
  return s / 3;
}

// The model of the network, assembled and solved once, for driving the regulation by hand.
struct TModelRun {
  TNetwerk& net;
  int32_t N = 0, NNZ = 0;
  TSparseComplexArray Values;
  TSparseIntegerArray Rows, Cols;
  TNodeComplexArray RHS, V;
  TSparseMatrix m;
  TModelRun(TNetwerk& n, int32_t Uref) : net(n) {
    BouwGeleidermodel(net, false, ModelElementsLoadFlow, false, 1.0, N);
    BouwAdmittantiematrix(net, N, 1, 50, 20, 20, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, true, false, Values, Rows, Cols, NNZ);
    RHS.resize(static_cast<size_t>(N) + 1);
    V.resize(static_cast<size_t>(N) + 1);
    SetSourceVoltages(net, Uref, RHS, 0);
    Solve();
  }
  ~TModelRun() { VrijGeleidermodel(net); }
  void Solve() { ASSERT_EQ(FactoriseerEnLos(m, N, NNZ, Values, Rows, Cols, RHS, V), SolverOk); }
};

TEST(TapRegulation, BelowTheBandMovesAtMostTwoStepsPerPassAndEndsInside) {
  TRegulated f;
  TModelRun run(*f.t.net, 0);
  const TWexa9Branch& B = *BranchModel(f.trafo);
  EXPECT_LT(MeanPhaseVoltage(run.V, B.NaarK), f.BandLow() - 2 * 5.77);
  int moves = 0;
  for (int pass = 2; pass <= 8; ++pass) {
    const int16_t before = f.trafo->Trapstand;
    RegulateTransformerTaps(*f.t.net, 0, run.V, 0, run.Values);
    EXPECT_LE(std::abs(f.trafo->Trapstand - before), 2) << "pass " << pass;
    if (f.trafo->Trapstand != before) ++moves;
    run.Solve();
  }
  EXPECT_EQ(moves, 2);              // two steps, then one
  EXPECT_EQ(f.trafo->Trapstand, 2);  // fewer primary turns raise the secondary
  const double U = MeanPhaseVoltage(run.V, B.NaarK);
  EXPECT_GT(U, f.BandLow());
  EXPECT_LT(U, f.BandHigh());
}

TEST(TapRegulation, TheLoadFlowLeavesTheTapInTheTransformerAndTheVoltageInTheBand) {
  TRegulated f;
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenLF9(*f.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings))
      << errors.Text();
  EXPECT_EQ(f.trafo->Trapstand, 2);
  const TLF9KnoopResult& U = *f.lv->LF9Result;
  for (const TLF9Waarde* q : {&U.Uan, &U.Ubn, &U.Ucn}) {
    EXPECT_GT(GetComplexModulus((*q)[0]), f.BandLow());
    EXPECT_LT(GetComplexModulus((*q)[0]), f.BandHigh());
  }
}

// The worst-case rules: with the high case (Uref +1) a voltage inside the band is pushed up,
// with the low case (Uref -1) down, by one or two steps a pass but never across the band's
// edge; the mean case leaves it.
struct TWorstCase {
  int32_t Uref;
  int32_t expectedDirection;
};
class TapRegulationWorstCase : public testing::TestWithParam<TWorstCase> {};

TEST_P(TapRegulationWorstCase, InsideTheBandMovesOnlyInTheWorstCases) {
  TRegulated f;
  f.source->Umin = f.source->Umax = 10.0;
  f.trafo->SpanningsRegeling.Uset = 0.40;
  f.trafo->SpanningsRegeling.Uband = 0.06;  // 0.37 .. 0.43 kV: the secondary starts inside, 2.5 steps from each edge
  TModelRun run(*f.t.net, GetParam().Uref);
  const int16_t before = f.trafo->Trapstand;
  RegulateTransformerTaps(*f.t.net, GetParam().Uref, run.V, 0, run.Values);
  const int32_t moved = f.trafo->Trapstand - before;
  // Raising the secondary lowers the tap number (taps on the primary).
  EXPECT_EQ(moved == 0 ? 0 : (moved < 0 ? 1 : -1), GetParam().expectedDirection);
  EXPECT_LE(std::abs(moved), 2);
  run.Solve();
  const T9Integer& K = BranchModel(f.trafo)->NaarK;
  const double U = MeanPhaseVoltage(run.V, K);
  EXPECT_GT(U, (0.40 - 0.03) * kPhase);
  EXPECT_LT(U, (0.40 + 0.03) * kPhase);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapRegulationWorstCase,
                         testing::Values(TWorstCase{0, 0}, TWorstCase{1, 1}, TWorstCase{-1, -1}));

TEST(TapRegulation, SyngenVoltageControlStepsShrinkAndStayWithinLimits) {
  // Always above the set-point: down by the whole range, then a quarter, a ninth, a sixteenth.
  double Q = 0.5;
  const double expected[4] = {-0.5, -0.5, -0.5, -0.5};  // clamped at Qmin after the first step
  for (int pass = 2; pass <= 5; ++pass) {
    Q = SyngenVoltageControlStep(Q, 240, 230, pass, -0.5, 0.5);
    EXPECT_DOUBLE_EQ(Q, expected[pass - 2]);
  }
  EXPECT_DOUBLE_EQ(SyngenVoltageControlStep(0.0, 220, 230, 3, -0.5, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(SyngenVoltageControlStep(0.0, 230, 230, 4, -0.9, 0.9), -0.2);
  EXPECT_DOUBLE_EQ(SyngenVoltageControlStep(std::nan(""), 220, 230, 2, -0.5, 0.5), -0.5);
}

}  // namespace
}  // namespace wexa
