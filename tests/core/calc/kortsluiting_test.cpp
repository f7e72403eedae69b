// The short-circuit calculation against hand calculations: the currents of IEC 60909-0 in an
// unloaded radial low-voltage network, a fuse clearing a fault by its IEC 60269 curve, the
// compensated first state against a full solve, the selection of fault places and the run's
// bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/calc/kortsluitfout.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/kortsluitresultaten.h"
#include "core/model/netwerkkopie.h"
#include "core/model/typecopy.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace kortsluiting_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;
using kortsluit_test::Z;

constexpr double c = 1.1;  // voltage factor of IEC 60909-0 for the maximum currents
constexpr double Sk = 300.0;

const TKortsluitFaultSequentie& FirstState(const TKnooppunt& node, size_t fault = 0) {
  return *node.KortsluitResult->Results.at(fault)->Sequenties.at(0);
}

TKabeltype Transposed(const TKabeltype& type) { return kortsluit_test::TransposedCable(type); }

// The fuse's melting time at I by hand, log-log between the two points of its curve around it;
// 0 off the curve.
double MeltingTime(const TSmeltveiligheidType& f, double I) {
  for (int i = 1; i < 16; ++i)
    if (f.I[i] <= I && I < f.I[i + 1]) {
      const double s = (std::log(f.t[i + 1]) - std::log(f.t[i])) / (std::log(f.I[i + 1]) - std::log(f.I[i]));
      return std::exp(std::log(f.t[i]) + s * (std::log(I) - std::log(f.I[i])));
    }
  return 0.0;
}

// One fault of the kind at the node, calculated: its result.
const TKortsluitFaultResult& RunFault(TScNet& n, TKnooppunt* at, uint8_t kind) {
  TStringList errors, warnings;
  EXPECT_TRUE(RunShortCircuit(*n.t.net, nullptr, kortsluit_test::SingleFault(at, kind), kortsluit_test::Options(),
                              &errors, &warnings, nullptr))
      << errors.Text();
  return *at->KortsluitResult->Results.at(0);
}

// IEC 60909-0 by hand: Ik3 = c Un / (sqrt3 |Z1|), Ik2 = c Un / |2 Z1|, Ik1 = sqrt3 c Un / |2 Z1 + Z0|
// with the source as the model takes it (Sk2nom, no zero sequence), Z0 of the Dyn5 equal to its
// ZT, the cable's Z0 with the neutral as return 4 ZL, and KT = 1. In the bundled cable itself the
// phases lie in a square, so L1 and L2 are neighbours, as are L1 and N: its loops are checked
// with the neighbours' mutual impedance.
TEST(ShortCircuitIec60909, CurrentsAtTheCableEndMatchTheHandCalculation) {
  const double Un = 400.0, length = 200.0, km = length / 1000.0;
  const Z ZQ = kortsluit_test::SourceImpedanceLV(Sk, 0.4);
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const TKabeltype& square = Bundled().Cable150;
  const TKabeltype transposed = Transposed(square);
  const Z ZL = Z{transposed.r_g - transposed.r_gg_t, transposed.x_g - transposed.x_gg_t} * km;
  const Z Z1 = ZQ + ZT + ZL;
  const Z Z0 = ZT + 4.0 * ZL;
  const Z neighbours = kortsluit_test::CablePhaseNeutralLoopPerKm(square) * km;  // L1 with L2, or with N
  const struct {
    const TKabeltype* cable;
    uint8_t kind;
    double expected;
  } cases[] = {
      {&transposed, 19, c * Un / (std::numbers::sqrt3 * std::abs(Z1))},
      {&transposed, 16, c * Un / std::abs(2.0 * Z1)},
      {&transposed, 1, std::numbers::sqrt3 * c * Un / std::abs(2.0 * Z1 + Z0)},
      {&square, 16, c * Un / std::abs(2.0 * (ZQ + ZT) + neighbours)},
      {&square, 1, c * Un / std::numbers::sqrt3 / std::abs(ZQ + ZT + neighbours)},
  };
  for (const auto& k : cases) {
    TScNet n(c * 10.0, Sk);
    TKnooppunt* end = n.t.Node(0.4);
    n.Cable(n.lv, end, length, *k.cable);
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*n.t.net, nullptr, kortsluit_test::SingleFault(end, k.kind), kortsluit_test::Options(),
                                &errors, &warnings, nullptr))
        << errors.Text();
    const double I = FirstState(*end).Ifout;
    EXPECT_NEAR(I / k.expected, 1.0, 0.01) << (k.cable == &square ? "square" : "transposed") << " kind "
                                           << int(k.kind) << ": " << I << " A against " << k.expected;
  }
}

// A phase-to-neutral fault at the end of a long cable behind a gG fuse: the fuse melts after the
// time its curve gives at the loop current, the fault is gone in the state after, and the cable
// carried I²t = Tk (I / 1000)².
TEST(ShortCircuitFuse, FaultBehindAFuseIsClearedAtItsMeltingTime) {
  TScNet n(c * 10.0, Sk);
  TKnooppunt* end = n.t.Node(0.4);
  const double length = 400.0;
  TKabel* cable = n.Cable(n.lv, end, length, Bundled().Cable95);
  TSmeltVeiligheid* fuse = n.Fuse(cable, 1, Bundled().Fuse160);

  const Z ZQ = kortsluit_test::SourceImpedanceLV(Sk, 0.4);
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(Bundled().Cable95) * (length / 1000.0);
  const double Ihand = c * 400.0 / std::numbers::sqrt3 / std::abs(ZQ + ZT + loop);
  const double tHand = MeltingTime(Bundled().Fuse160, Ihand);
  ASSERT_GT(tHand, 0.0) << "the current " << Ihand << " A lies on the fuse's curve";

  const TKortsluitFaultResult& fault = RunFault(n, end, 1);
  ASSERT_EQ(fault.Sequenties.size(), 2u);
  const TKortsluitFaultSequentie& first = *fault.Sequenties[0];
  EXPECT_NEAR(first.Ifout / Ihand, 1.0, 0.01);
  EXPECT_EQ(first.BevObject, fuse);
  EXPECT_TRUE(first.BevSign.Contains(gL1));
  EXPECT_LT(fault.Sequenties[1]->Ifout, 1.0f);
  EXPECT_EQ(fault.Sequenties[1]->BevObject, nullptr);
  // The curve is steep here: a 1 % current gives some 5 % time.
  EXPECT_NEAR(end->KortsluitResult->Tk / tHand, 1.0, 0.06);
  EXPECT_NEAR(fault.Tk, first.BevdTuit, 1e-6);
  const double I2t = first.BevdTuit * std::pow(first.Ifout / 1000.0, 2);
  EXPECT_NEAR(cable->KortsluitResult->IkIkT / I2t, 1.0, 1e-3);
  EXPECT_EQ(cable->KortsluitResult->FoutObject, end);
  EXPECT_TRUE(end->KortsluitResult->Netveilig);
}

// A phase-to-neutral fault so far out on a thin cable that the gG fuse before it melts only
// after hours, on its curve's first part: the place is told as one that nothing clears (Tk the
// time that stands for never, unsafe), but the cable carries its current, above its rating,
// until the fuse melts, and its I²t counts that long.
TEST(ShortCircuitFuse, AFaultAFuseClearsOnlyAfterHoursHeatsTheCableUntilItMelts) {
  const Z ZQ = kortsluit_test::SourceImpedanceLV(Sk, 0.4);
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const TKabeltype& type = Bundled().Cable35;
  const TSmeltveiligheidType& f = Bundled().Fuse160;
  // The cable's length for a loop current a tenth above the curve's first point.
  const double target = 1.1 * f.I[1];
  const auto loopCurrent = [&](double length) {
    const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(type) * (length / 1000.0);
    return c * 400.0 / std::numbers::sqrt3 / std::abs(ZQ + ZT + loop);
  };
  double shorter = 1.0, longer = 10000.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (shorter + longer);
    (loopCurrent(mid) > target ? shorter : longer) = mid;
  }
  const double length = shorter, Ihand = loopCurrent(length);
  const double tHand = MeltingTime(f, Ihand);
  ASSERT_GT(tHand, 3.0 * NeverTime) << "a current of " << Ihand << " A melts the fuse in " << tHand << " s";
  ASSERT_GT(Ihand, type.Inom0) << "the cable carries more than its rating";

  TScNet n(c * 10.0, Sk);
  TKnooppunt* end = n.t.Node(0.4);
  TKabel* cable = n.Cable(n.lv, end, length, type);
  n.Fuse(cable, 1, f);
  const TKortsluitFaultResult& fault = RunFault(n, end, 1);
  ASSERT_EQ(fault.Sequenties.size(), 1u);
  const TKortsluitFaultSequentie& only = *fault.Sequenties[0];
  EXPECT_NEAR(only.Ifout / Ihand, 1.0, 0.01);
  EXPECT_EQ(only.BevObject, nullptr);
  EXPECT_EQ(fault.Tk, NeverTime);
  EXPECT_FALSE(end->KortsluitResult->Netveilig);
  const double I2t = tHand * std::pow(only.Ifout / 1000.0, 2);
  EXPECT_NEAR(cable->KortsluitResult->IkIkT / I2t, 1.0, 0.06) << cable->KortsluitResult->IkIkT << " kA²s";
}

// A fault between L1 and L2 fed both ways round a ring, the fused cable and one without a fuse:
// the fuse's two poles melt only after hours, and from then on all the current goes the other
// way, which nothing clears. The fault is told as one that nothing clears, but the unfused
// cable heats on in the state after the melting as in any last state, at the current of its
// loop alone (the two phases as neighbours in the cable, as above).
TEST(ShortCircuitFuse, WhatFlowsAfterAMeltingThatComesOnlyAfterHoursHeatsToo) {
  const Z ZQ = kortsluit_test::SourceImpedanceLV(Sk, 0.4);
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const TKabeltype& type = Bundled().Cable35;
  const double fused = 1040.0, other = 1660.0;
  const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(type) * (other / 1000.0);
  const double Ilast = c * 400.0 / std::abs(2.0 * (ZQ + ZT) + loop);
  ASSERT_GT(Ilast, type.Inom0) << "the other way carries more than its rating";

  TScNet n(c * 10.0, Sk);
  TKnooppunt* end = n.t.Node(0.4);
  TKabel* a = n.Cable(n.lv, end, fused, type);
  TKabel* b = n.Cable(n.lv, end, other, type);
  n.Fuse(a, 1, Bundled().Fuse160);
  const TKortsluitFaultResult& fault = RunFault(n, end, 16);
  ASSERT_EQ(fault.Sequenties.size(), 1u);
  EXPECT_EQ(fault.Tk, NeverTime);
  const auto first = [](const TKabel* k) { return k->KortsluitResult->Results.at(0)->Sequenties.at(0)->I[1] / 1000.0; };
  // The melting time, from what the fused cable took.
  const double melting = a->KortsluitResult->IkIkT / std::pow(first(a), 2);
  ASSERT_GT(melting, 3.0 * NeverTime) << first(a) << " kA";
  const double after = b->KortsluitResult->IkIkT - melting * std::pow(first(b), 2);
  EXPECT_NEAR(after / (NeverTime * std::pow(Ilast / 1000.0, 2)), 1.0, 0.01) << after << " kA²s after the melting";
}

// The same fault 150 m from the busbar of a 2 MVA supply, with the 200 kW motor on the busbar:
// its share, 2,120 A at first against 1,847 A without it, dies down while the fuse melts (in
// 53 ms against 79 ms): the cable's I²t lies between what the current at the start and what the
// current without the motor give over that time.
TEST(ShortCircuitFuse, AMotorsShareHeatsAsItDiesDown) {
  struct TRun {
    double Tk = 0, first = 0, I2t = 0;
  };
  const auto run = [](bool motor) {
    TScNet n(c * 10.0, 2.0);
    TKnooppunt* end = n.t.Node(0.4);
    TKabel* cable = n.Cable(n.lv, end, 150.0, Bundled().Cable95);
    n.Fuse(cable, 1, Bundled().Fuse160);
    if (motor) n.Motor(n.lv);
    TStringList errors, warnings;
    EXPECT_TRUE(RunShortCircuit(*n.t.net, nullptr, kortsluit_test::SingleFault(end, 1), kortsluit_test::Options(),
                                &errors, &warnings, nullptr))
        << errors.Text();
    TRun r;
    r.Tk = end->KortsluitResult->Tk;
    r.first = end->KortsluitResult->Results.at(0)->Sequenties.at(0)->Ifout;
    r.I2t = cable->KortsluitResult->IkIkT;
    return r;
  };
  const TRun with = run(true), without = run(false);
  ASSERT_GT(with.Tk, 0.015);  // beyond the share's first step, its initial value
  ASSERT_LT(with.Tk, 0.25);
  EXPECT_GT(with.first, without.first);
  EXPECT_LT(with.Tk, without.Tk);
  const auto held = [&](double I) { return with.Tk * std::pow(I / 1000.0, 2); };
  EXPECT_LT(with.I2t, 0.995 * held(with.first));
  EXPECT_GT(with.I2t, held(without.first));
}

// A 200 kW motor between the busbar and a three-phase fault holds its node up while its share
// lasts, so the cable before it carries less then than once the share has gone. Rated just above
// what it carries at first, that cable still heats, from what it carries once the share has gone.
TEST(ShortCircuitFuse, ACableThatCarriesMoreOnceAMotorsShareHasGoneHeatsThen) {
  struct TRun {
    double first = 0, I2t = 0;
  };
  const auto run = [](double rating) {
    TScNet n(c * 10.0, 2.0);
    TKnooppunt* motor = n.t.Node(0.4);
    TKnooppunt* end = n.t.Node(0.4);
    TKabel* before = n.Cable(n.lv, motor, 150.0, Bundled().Cable95);
    TKabeltype& rated = *before->Kabeldelen.front()->Kabeltype;
    rated.G1 = kortsluit_test::Options().Wexa_WarmteWeerstand;
    rated.Inom1 = rating;
    n.Cable(motor, end, 100.0, Bundled().Cable95);
    n.Motor(motor);
    RunFault(n, end, 19);
    return TRun{before->KortsluitResult->Results.at(0)->Sequenties.at(0)->I[1], before->KortsluitResult->IkIkT};
  };
  const TRun unrated = run(0.0);
  const double held = NeverTime * std::pow(unrated.first / 1000.0, 2);
  ASSERT_GT(unrated.I2t, 1.01 * held) << "the cable carries more once the share has gone";
  const TRun rated = run(1.001 * unrated.first);
  EXPECT_EQ(rated.first, unrated.first);
  EXPECT_GT(rated.I2t, 0.9 * (unrated.I2t - held)) << rated.I2t << " kA²s above the rating";
}

// A fault that goes on two ways keeps every object's states of the way it is told, and of each
// I²t the larger of the two: in detail, and in summary where only the sums are kept.
TEST(ShortCircuitRecording, AFaultToldOneWayKeepsItsStatesAndTheLargerHeatOfEither) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    TKortsluitElementResult element;
    TKortsluitTakResult branch;
    TKortsluitSecundairResult sw;
    element.Results.push_back(new TKortSluit1ElementResult());
    branch.Results.push_back(new TKortsluit1TakResult());
    sw.Results.push_back(new TKortsluit1SecundairResult());
    TShortCircuitRecording r;
    r.Elements.push_back({nullptr, nullptr, &element, false, false});
    r.Branches.push_back({nullptr, &branch});
    r.Switches.push_back({nullptr, &sw, -1, -1});
    // n states on every object, and the I²t after them.
    const auto states = [&](int n, float phase, float neutral, float through) {
      for (int i = 0; i < n; ++i) {
        element.Results[0]->Sequenties.push_back(new TKortsluitElementSequentie{static_cast<float>(i), 1.0f});
        branch.Results[0]->Sequenties.push_back(new TKortsluitTakSequentie());
        sw.Results[0]->Sequenties.push_back(new TKortsluitSecundairSequentie{static_cast<float>(i), 1.0f});
      }
      branch.Results[0]->IkIkT = phase;
      branch.Results[0]->InInT = neutral;
      sw.Results[0]->IkIkT = through;
    };
    states(1, 1.0f, 0.5f, 1.0f);
    TRecordingFork fork;
    fork.Mark(r, nullptr);
    states(2, 5.0f, 1.0f, 3.0f);
    const TKortsluitTakSequentie* firstWay = branch.Results[0]->Sequenties[1];
    fork.SetAside(r, nullptr);
    EXPECT_EQ(branch.Results[0]->Sequenties.size(), 1u);
    EXPECT_EQ(branch.Results[0]->IkIkT, 1.0f);
    EXPECT_EQ(sw.Results[0]->IkIkT, 1.0f);
    states(3, 4.0f, 2.0f, 6.0f);
    fork.Keep(r, nullptr, second);
    const std::size_t told = second ? 4u : 3u;
    EXPECT_EQ(element.Results[0]->Sequenties.size(), told);
    EXPECT_EQ(sw.Results[0]->Sequenties.size(), told);
    ASSERT_EQ(branch.Results[0]->Sequenties.size(), told);
    EXPECT_EQ(branch.Results[0]->Sequenties[1] == firstWay, !second);
    EXPECT_EQ(branch.Results[0]->IkIkT, 5.0f);
    EXPECT_EQ(branch.Results[0]->InInT, 2.0f);
    EXPECT_EQ(sw.Results[0]->IkIkT, 6.0f);
    for (auto* f : element.Results) {
      for (auto* q : f->Sequenties) delete q;
      delete f;
    }
    for (auto* f : branch.Results) {
      for (auto* q : f->Sequenties) delete q;
      delete f;
    }
    for (auto* f : sw.Results) {
      for (auto* q : f->Sequenties) delete q;
      delete f;
    }
  }
  // In summary, the sums.
  TShortCircuitRecording r;
  TKortsluitTakResult branch;
  r.Summary = true;
  r.Branches.push_back({nullptr, &branch});
  r.BranchFaults.resize(1);
  r.BranchFaults[0].IkIkT = 1.0f;
  TRecordingFork fork;
  fork.Mark(r, nullptr);
  r.BranchFaults[0].IkIkT = 7.0f;
  fork.SetAside(r, nullptr);
  EXPECT_EQ(r.BranchFaults[0].IkIkT, 1.0f);
  r.BranchFaults[0].IkIkT = 3.0f;
  fork.Keep(r, nullptr, true);
  EXPECT_EQ(r.BranchFaults[0].IkIkT, 7.0f);
}

// A machine settles in every state however little that moves it. A 55 kW motor 300 m of 4x35 Al
// from the busbar, and 300 m of 4x6 Cu beyond it to an L1-N fault that nothing clears: 2.4 ohm of
// loop carry some 97 A, 98.9 A with the motor's path for the negative sequence once its share has
// gone, for the time that stands for never: 9.78 kA²s in the thin cable. The fault pulls the
// motor's terminals down by some 8 V, and settling moves its driving current by 25 A of its 700; left
// as the fault's start has it, the motor would go on adding its share, 100.5 A and 10.1 kA²s.
TEST(ShortCircuitFuse, AMachineSettlesHoweverLittleAStateMovesIt) {
  TScNet n(10.0, 300.0);
  TKnooppunt* joint = n.t.Node(0.4);
  n.Cable(n.lv, joint, 300.0, Bundled().Cable35);
  TASynMot* motor = n.Motor(joint);
  CopyAsynchronousMotorType(Bundled().Motor55kW, *motor->AsynMotType);
  motor->Pmech = motor->_Pmech = 0.8 * Bundled().Motor55kW.Pmnom;
  motor->IaInom = Bundled().Motor55kW.IaInom;
  TKnooppunt* end = n.t.Node(0.4);
  TKabel* thin = n.Cable(joint, end, 300.0, Bundled().Cable6Cu);
  const TKortsluitFaultResult& fault = RunFault(n, end, 1);
  ASSERT_EQ(fault.Sequenties.size(), 1u);
  EXPECT_NEAR(fault.Sequenties[0]->Ifout, 100.5f, 0.1f);
  EXPECT_NEAR(thin->KortsluitResult->IkIkT, NeverTime * std::pow(0.0989, 2), 0.01);
}

}  // namespace
}  // namespace kortsluiting_test
}  // namespace wexa
