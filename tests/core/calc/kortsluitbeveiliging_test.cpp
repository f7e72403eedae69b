// The protection response over the network states of a fault, on protections made by hand: the
// currents and voltages they see are set directly in the voltage vector (a closed conductor is
// the link conductance between its two equations), so every state of a sequence is chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "core/calc/kortsluitbeveiliging.h"
#include "core/calc/kortsluitgroepen.h"
#include "core/calc/machinemodel.h"
#include "core/calc/model9.h"
#include "core/calc/model9hulp.h"
#include "core/model/knooppunt.h"
#include "core/model/types.h"

namespace wexa {
namespace kortsluitbeveiliging_test {
namespace {

// A fuse or relay curve of constant I²t, 1e5 A²s: 100 A in 10 s, 200 A in 2.5 s, 10 kA in 1 ms.
template <class T>
void ConstantI2t(T& type) {
  type.I[1] = 100;
  type.t[1] = 10;
  type.I[2] = 1000;
  type.t[2] = 0.1;
  type.I[3] = 10000;
  type.t[3] = 0.001;
}

// Protections with equations of their own: slot s of protection p is Van 10 p + s, Naar
// 10 p + 5 + s, its neutral 10 p + 9.
struct TBench {
  std::vector<std::unique_ptr<TKnooppunt>> objects;
  std::vector<std::unique_ptr<TWexaProtection>> owned;
  std::vector<std::unique_ptr<TSmeltveiligheidType>> fuses;
  std::vector<std::unique_ptr<TStroomType>> relays;
  std::vector<std::unique_ptr<TSpanningType>> voltages;
  TModelProtections list;
  TNodeComplexArray U = TNodeComplexArray(200, ComplexZero);

  ~TBench() {
    for (auto& p : owned) FreeProtectionSituations(p.get());
  }

  TWexaProtection& Add(bool aux = false) {
    const auto p = static_cast<int32_t>(owned.size()) + 1;
    objects.push_back(std::make_unique<TKnooppunt>());
    owned.push_back(std::make_unique<TWexaProtection>());
    TWexaProtection& P = *owned.back();
    P.WexaObject = objects.back().get();
    for (int32_t s = 0; s <= 4; ++s) {
      P.Van[s] = 10 * p + s;
      P.Naar[s] = 10 * p + 5 + s;
    }
    P.N = 10 * p + 9;
    if (!aux) P.Van[4] = P.Naar[4] = 0;
    list.push_back({&P, aux});
    return P;
  }
  TWexaProtection& Fuse(bool threePhase = false) {
    TWexaProtection& P = Add();
    fuses.push_back(std::make_unique<TSmeltveiligheidType>());
    ConstantI2t(*fuses.back());
    P.SmeltveiligheidType = fuses.back().get();
    P.Driefasig = threePhase;
    return P;
  }
  // A breaker whose first stage is definite-time: pickup Is, time t.
  TWexaProtection& Breaker(double Is, double t) {
    TWexaProtection& P = Add();
    relays.push_back(std::make_unique<TStroomType>());
    relays.back()->InstellingSoort = 1;
    relays.back()->Igroot = Is;
    relays.back()->Tgroot = t;
    relays.back()->Igroter = relays.back()->Igrootst = 1e9;
    P.StroomType = relays.back().get();
    P.Driefasig = true;
    return P;
  }
  // The current through slot s (A) and the voltage at its node side against the neutral (V).
  void Current(const TWexaProtection& P, int32_t s, double I) {
    U[static_cast<size_t>(P.Van[s])] = TComplex{I / Ymax, 0.0};
    U[static_cast<size_t>(P.Naar[s])] = ComplexZero;
  }
  void Voltage(const TWexaProtection& P, int32_t s, double V) {
    U[static_cast<size_t>(P.Van[s])] = TComplex{V, 0.0};
    U[static_cast<size_t>(P.Naar[s])] = TComplex{V, 0.0};
  }
  bool Next(TProtectionTrip& trip) { return FindNextProtectionTripIn(list, U, trip); }
};

TEST(ProtectionTrip, NothingSeenGivesNoTripAndOneSituationEach) {
  TBench b;
  TWexaProtection& fuse = b.Fuse();
  TWexaProtection& breaker = b.Breaker(400, 0.2);
  b.Current(fuse, 1, 50);  // below the curve
  b.Current(breaker, 2, 300);
  TProtectionTrip trip;
  trip.BevdTuit = 9;
  EXPECT_FALSE(b.Next(trip));
  EXPECT_EQ(trip.BevObject, nullptr);
  EXPECT_EQ(trip.BevdTuit, 0.0f);
  EXPECT_TRUE(trip.BevUit.Empty());
  EXPECT_EQ(fuse.Situations.size(), 1u);
  EXPECT_EQ(breaker.Situations.size(), 1u);
  ResetModelProtections(b.list);
  EXPECT_TRUE(fuse.Situations.empty());
}

// What one trip opens and reports, by device and by what it sees.
TEST(ProtectionTrip, TheWinnerAndWhatItOpens) {
  const TWexaGeleiderSet phases{gL1, gL2, gL3};
  struct {
    const char* name;
    int kind;  // 0 fuse set, 1 breaker, 2 residual stage, 3 two equal fuses
    double I1;
    double expectedTime;
    TWexaGeleiderSet sign;
    TWexaGeleiderSet open;
  } cases[] = {
      {"breaker opens all phases on its L1 relay", 1, 500, 0.2, {gL1}, phases},
      {"a fast single-pole fuse takes the idle phases of its set along", 0, 4472.136, 0.005, phases, phases},
      {"a slow single-pole fuse opens its own phase", 0, 200, 2.5, {gL1}, {gL1}},
      {"residual stage at twice its current", 2, 0.06, 0.15, {gL1, gL2, gL3, gN}, {gL1, gL2, gL3, gN}},
      {"residual stage at five times", 2, 0.15, 0.06, {gL1, gL2, gL3, gN}, {gL1, gL2, gL3, gN}},
      {"residual stage beyond five times", 2, 0.3, 0.04, {gL1, gL2, gL3, gN}, {gL1, gL2, gL3, gN}},
      {"of two equal fuses the first visited", 3, 200, 2.5, {gL1}, {gL1}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TBench b;
    TWexaProtection* winner = nullptr;
    if (k.kind == 0 || k.kind == 3) {
      winner = &b.Fuse();
      b.Current(*winner, 1, k.I1);
      if (k.kind == 3) b.Current(b.Fuse(), 1, k.I1);
    } else if (k.kind == 1) {
      winner = &b.Breaker(400, 0.2);
      b.Current(*winner, 1, k.I1);
    } else {
      winner = &b.Add();
      winner->Ie = 0.03;
      winner->Te = 0.3;
      b.Current(*winner, 1, k.I1);  // the neutral carries nothing back: all of it is residual
    }
    TProtectionTrip trip;
    ASSERT_TRUE(b.Next(trip));
    EXPECT_EQ(trip.BevObject, winner->WexaObject);
    EXPECT_NEAR(trip.BevdTuit, k.expectedTime, 1e-4 * k.expectedTime);
    EXPECT_EQ(trip.BevSign, k.sign);
    EXPECT_EQ(trip.BevUit, k.open);
    for (int32_t s = 0; s <= 3; ++s)
      EXPECT_EQ(winner->Uit[s], k.open.Contains(s == 0 ? gN : static_cast<TWexaGeleider>(s - 1))) << "slot " << s;
  }
}

// A single-pole fuse set whose L1 pole melts in 5 ms (4.5 kA) and whose L2 and L3 carry nothing
// it melts at: they go along as of no time of their own, but only where the fault's flow test,
// asked with the tripping pole open and L2 and L3 closed, says the fault stops. Where it flows on,
// through them (a source driving it through a machine's windings from those phases) or another
// way (a second source, while the first may still feed a machine through them; L3 of the same
// set, which carries 1 kA and melts only after 0.1 s), they stay. A three-pole fuse opens its
// three phases whatever the test says, and a pole that melts with the first (L2 at the same
// current) goes along with it.
TEST(ProtectionTrip, AnIdlePoleGoesAlongOnlyWhereTheFaultStopsWithTheTrippingPoles) {
  const TWexaGeleiderSet phases{gL1, gL2, gL3};
  enum TFlow { Stops, FlowsOn, ThroughTheIdle };
  struct {
    const char* name;
    TFlow flow;
    bool threePole, l2Melts, l3Later;
    TWexaGeleiderSet sign, open;
  } cases[] = {
      {"the fault stops with the tripping pole", Stops, false, false, false, phases, phases},
      {"the fault flows on another way", FlowsOn, false, false, false, {gL1}, {gL1}},
      {"the fault flows on through the idle poles", ThroughTheIdle, false, false, false, {gL1}, {gL1}},
      {"the fault flows on through a later pole", ThroughTheIdle, false, false, true, {gL1}, {gL1}},
      {"a three-pole fuse", ThroughTheIdle, true, false, false, phases, phases},
      {"a pole that melts with the first", ThroughTheIdle, false, true, false, {gL1, gL2}, {gL1, gL2}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TBench b;
    TWexaProtection& fuse = b.Fuse(k.threePole);
    b.Current(fuse, 1, 4472.136);
    if (k.l2Melts) b.Current(fuse, 2, 4472.136);
    if (k.l3Later) b.Current(fuse, 3, 1000.0);
    int32_t asked = 0;
    const TFaultFlows flows = [&] {
      ++asked;
      EXPECT_TRUE(fuse.Uit[1]);
      EXPECT_FALSE(fuse.Uit[2] && !k.l2Melts);
      EXPECT_FALSE(fuse.Uit[3]);
      if (k.flow == Stops) return false;
      return k.flow == FlowsOn || !fuse.Uit[2] || !fuse.Uit[3];
    };
    TProtectionTrip trip;
    ASSERT_EQ(NextStateEnd(b.list, b.U, 10.0, trip, false, &flows), TStateEnd::Trip);
    EXPECT_NEAR(trip.BevdTuit, 0.005, 1e-6);
    EXPECT_EQ(trip.BevSign, k.sign);
    EXPECT_EQ(trip.BevUit, k.open);
    for (int32_t s = 1; s <= 3; ++s)
      EXPECT_EQ(fuse.Uit[s], k.open.Contains(static_cast<TWexaGeleider>(s - 1))) << "slot " << s;
    EXPECT_EQ(asked, k.threePole ? 0 : 1);
  }
}

TEST(ProtectionTrip, ResidualStageRestsOnceItsPhasesAreOpen) {
  TBench b;
  TWexaProtection& p = b.Add();
  p.Ie = 0.03;
  p.Te = 0.3;
  b.Current(p, 0, 1.0);
  p.Uit[1] = p.Uit[2] = p.Uit[3] = true;
  TProtectionTrip trip;
  EXPECT_FALSE(b.Next(trip));
}

// Three states of one fault: in the first two a faster breaker trips after 0.75 s each, in the
// third the fuse melts. Each state a step of the sequence the engine makes.
TEST(ProtectionTrip, RunTimesCarryOverTheStatesOfAFault) {
  struct {
    const char* name;
    double I2;      // the current of the device under test in the second state
    double third;   // its trip time in the third state
    bool relay;     // a table-curve relay instead of a fuse
  } cases[] = {
      // 200 A melts in 2.5 s: 0.75 s and 0.75 s use 30 % and 30 %, 40 % is left.
      {"fuse heating adds up", 200, 1.0, false},
      {"fuse below its curve loses its heating", 50, 2.5, false},
      {"inverse relay keeps its position", 200, 1.0, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TBench b;
    TWexaProtection& first = b.Breaker(400, 0.75);
    TWexaProtection& second = b.Breaker(400, 0.75);
    TWexaProtection& device = k.relay ? b.Add() : b.Fuse();
    if (k.relay) {
      b.relays.push_back(std::make_unique<TStroomType>());
      ConstantI2t(*b.relays.back());
      b.relays.back()->InstellingSoort = 0;
      device.StroomType = b.relays.back().get();
    }
    TProtectionTrip trip;
    b.Current(first, 1, 500);
    b.Current(device, 1, 200);
    ASSERT_TRUE(b.Next(trip));
    EXPECT_EQ(trip.BevObject, first.WexaObject);
    b.Current(second, 1, 500);
    b.Current(device, 1, k.I2);
    ASSERT_TRUE(b.Next(trip));
    EXPECT_EQ(trip.BevObject, second.WexaObject);
    b.Current(device, 1, 200);
    ASSERT_TRUE(b.Next(trip));
    EXPECT_EQ(trip.BevObject, device.WexaObject);
    EXPECT_NEAR(trip.BevdTuit, k.third, 1e-3);
  }
}

// A state whose current changes within it before any protection acts: the fuse's heating and
// the breaker's run time go on through the change. 400 A melts the fuse in 0.625 s, so that the
// first 0.25 s use 40 %; the breaker, at 500 A throughout, trips after its 0.75 s, and the fuse
// at 200 A (2.5 s) from 0.25 s has 20 % more used by then: in the next state its 40 % left take
// 1 s. A trip that comes only after the latest time is told apart, but taken as any trip: the
// fault's current flows until then.
TEST(ProtectionTrip, WhatRanThroughAChangeOfCurrentCarriesOver) {
  TBench b;
  TWexaProtection& fuse = b.Fuse();
  TWexaProtection& breaker = b.Breaker(400, 0.75);
  b.Current(fuse, 1, 200);
  b.Current(breaker, 1, 500);
  const TNodeComplexArray settled = b.U;
  b.Current(fuse, 1, 400);
  TProtectionTrip trip;
  std::vector<TDecayStep> ran;
  ASSERT_EQ(NextDecayingStateEnd(b.list, b.U, settled, {{0.25, 1.0}}, {{0.25, 1.0, 1.0}}, 10.0, trip, ran), TStateEnd::Trip);
  EXPECT_EQ(trip.BevObject, breaker.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 0.75, 1e-6);
  EXPECT_FALSE(fuse.Uit[1]);
  b.U = settled;
  b.Current(breaker, 1, 0);
  ASSERT_EQ(NextStateEnd(b.list, b.U, 10.0, trip), TStateEnd::Trip);
  EXPECT_EQ(trip.BevObject, fuse.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 1.0, 1e-6);

  TBench later;
  TWexaProtection& slow = later.Fuse();
  later.Current(slow, 1, 100);  // melts in 10 s
  EXPECT_EQ(NextStateEnd(later.list, later.U, 5.0, trip), TStateEnd::Beyond);
  EXPECT_EQ(trip.BevObject, slow.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 10.0, 1e-5);
  EXPECT_TRUE(slow.Uit[1]);
}

// States in which induction machines' shares die down, judged by hand on the curve of constant
// I²t (t = 1e5 / I²): the current at the state's start (Part 1) and once the shares have gone
// (Part 0), and steps between.
TEST(ProtectionTrip, ProgressFollowsAShareAsItDiesDown) {
  struct {
    const char* name;
    bool relay;        // a definite-time breaker (400 A, 0.2 s) instead of a fuse
    double start, settled;
    std::vector<TDecayStep> steps;
    TStateEnd end;
    double at;         // the trip from the state's start, or the steps' time
    std::vector<TDecayStep> ran;
  } cases[] = {
      // Held, 400 A would melt it in 0.625 s. 0.1 s of 400 A use 16 %, 0.2 s of 250 A (1.6 s)
      // 12.5 %: at 100 A (10 s) 71.5 % are left, 7.15 s.
      {"a fuse that the share held would melt", false, 400, 100, {{0.1, 1.0}, {0.2, 0.5}}, TStateEnd::Trip, 7.45,
       {{0.1, 1.0}, {0.2, 0.5}, {7.15, 0.0}}},
      // 0.6245 s of 400 A leave 0.5 ms of it: at 395 A (0.641 s) the rest takes 0.51 ms, not the
      // 1 ms a new state's fuse takes at least.
      {"what a step leaves runs on as it is", false, 400, 390, {{0.6245, 1.0}, {0.1, 0.5}}, TStateEnd::Trip,
       0.6245 + 0.0005 * 400.0 * 400.0 / (395.0 * 395.0),
       {{0.6245, 1.0}, {0.0005 * 400.0 * 400.0 / (395.0 * 395.0), 0.5}}},
      // 300 A does not pick the breaker up; 500 A once the share has gone does, 0.2 s on.
      {"a relay that picks up once the share has gone", true, 300, 500, {{0.1, 1.0}}, TStateEnd::Trip, 0.3,
       {{0.1, 1.0}, {0.2, 0.0}}},
      // 50 A is below the fuse's curve, before and after: the share's time and then never.
      {"a current below the curve throughout", false, 80, 50, {{0.1, 1.0}}, TStateEnd::Last, 0.1, {{0.1, 1.0}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TBench b;
    TWexaProtection& device = k.relay ? b.Breaker(400, 0.2) : b.Fuse();
    b.Current(device, 1, k.settled);
    const TNodeComplexArray settled = b.U;
    b.Current(device, 1, k.start);
    TProtectionTrip trip;
    std::vector<TDecayStep> ran;
    ASSERT_EQ(NextDecayingStateEnd(b.list, b.U, settled, k.steps, StaircaseProgress(k.steps), 1000.0, trip, ran), k.end);
    EXPECT_NEAR(trip.BevdTuit, k.at, 1e-5);
    EXPECT_EQ(trip.BevObject, k.end == TStateEnd::Trip ? device.WexaObject : nullptr);
    ASSERT_EQ(ran.size(), k.ran.size());
    for (std::size_t i = 0; i < ran.size(); ++i) {
      EXPECT_NEAR(ran[i].Length, k.ran[i].Length, 1e-5) << i;
      EXPECT_EQ(ran[i].Part, k.ran[i].Part) << i;
    }
  }
  // A single-pole fuse that melts 5 ms into the second step, 15 ms into its state, opens its
  // own phase: the idle ones of its set go along only with a trip within 10 ms of the state's
  // start, not of a step's.
  TBench b;
  TWexaProtection& fuse = b.Fuse();
  const double I = std::sqrt(1e5 / 0.015);  // melts in 15 ms
  b.Current(fuse, 1, I / 2);
  const TNodeComplexArray settled = b.U;
  b.Current(fuse, 1, I);
  TProtectionTrip trip;
  std::vector<TDecayStep> ran;
  ASSERT_EQ(NextDecayingStateEnd(b.list, b.U, settled, {{0.01, 1.0}, {0.1, 1.0}}, {{0.01, 1.0, 1.0}, {0.1, 1.0, 1.0}}, 1000.0, trip, ran),
            TStateEnd::Trip);
  EXPECT_NEAR(trip.BevdTuit, 0.015, 1e-6);
  EXPECT_EQ(trip.BevSign, TWexaGeleiderSet{gL1});
  EXPECT_EQ(trip.BevUit, TWexaGeleiderSet{gL1});
}

// A fuse set whose L1 pole melts inside a share takes along the poles of no time of their own,
// those that carry no current the curve of constant I²t melts them at (below 100 A): L3, 50 A
// before and after the share. The share's part goes from 1 to 0.8 in a first step of 1 ms and on
// to 0.5 in the next; L1 carries 10 kA at the start and 5 kA without the share, judged at 9 kA in
// the first step (81 % of its 1e5 A²s) and at 7.5 kA in the second, where it melts 0.34 ms in,
// within 10 ms of the state's start. L2 carries 150 A at the start and 20 A without the share, in
// the first step 124 A and in the second 85 to 124 A: a pole with a time of its own, which stays,
// though it carries no melting current at the step's smallest. Nor does a pole that carried one
// only in the first step (115 A at the start, 96 A from there on): it has been heating.
TEST(ProtectionTrip, APoleGoesAlongInAShareOnlyWhereItHasCarriedNoMeltingCurrent) {
  for (const double L2 : {150.0, 115.0}) {
    SCOPED_TRACE(L2);
    TBench b;
    TWexaProtection& fuse = b.Fuse();
    b.Current(fuse, 1, 5000);
    b.Current(fuse, 2, 20);
    b.Current(fuse, 3, 50);
    const TNodeComplexArray settled = b.U;
    b.Current(fuse, 1, 10000);
    b.Current(fuse, 2, L2);
    TProtectionTrip trip;
    std::vector<TDecayStep> ran;
    ASSERT_EQ(NextDecayingStateEnd(b.list, b.U, settled, {{0.001, 1.0}, {0.02, 0.7}},
                                   {{0.001, 1.0, 0.8}, {0.02, 0.8, 0.5}}, 1000.0, trip, ran),
              TStateEnd::Trip);
    EXPECT_EQ(trip.BevObject, fuse.WexaObject);
    EXPECT_NEAR(trip.BevdTuit, 0.001 + (1e5 - 9000.0 * 9000.0 * 0.001) / (7500.0 * 7500.0), 1e-6);
    EXPECT_EQ(trip.BevUit, (TWexaGeleiderSet{gL1, gL3}));
    EXPECT_FALSE(fuse.Uit[2]);
  }
}

// A share that dies down from its start to 0.6, 0.35, 0.18 and 0.03 of itself at IEC 60909-0's
// delays of 0.02, 0.05, 0.10 and 0.25 s, exponentially between them, its staircase gone at 0.3 s:
// a fuse of constant I²t that the dying current melts is judged on the share's own steps at the
// smallest current of each, so that it melts no earlier than the dying current melts it (by the
// integral of I² over time, taken here in microseconds), and hardly later. The staircase of the
// share's heat held at each step, which front-loads it, melts it earlier.
TEST(ProtectionTrip, ATripInsideAShareComesNoEarlierThanTheDyingCurrentMakesIt) {
  TInductionShare share;
  share.Steps[0] = {0.3, 1.0};
  share.Count = 1;
  const double values[5] = {1.0, 0.6, 0.35, 0.18, 0.03};
  std::copy(std::begin(values), std::end(values), std::begin(share.Values));
  std::vector<TProgressStep> progress;
  DyingShareSteps({&share}, {1.0}, 0.0, 1.0, progress);
  // The staircase a heat of the same share gives, held at the level each step starts with.
  const std::vector<TDecayStep> staircase = {{0.01, 1.0}, {0.035, 0.6}, {0.075, 0.35}, {0.175, 0.18}, {0.3, 0.03}};
  const struct {
    double settled, start;  // the fuse's current without the share and at the state's start (A)
  } cases[] = {{1500, 4000}, {800, 1600}, {300, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    double exact = 0.0, heat = 0.0;
    for (constexpr double dt = 1e-6; heat < 1e5; exact += dt) {
      const double I = c.settled + (c.start - c.settled) * share.Dying(exact + dt / 2);
      heat += I * I * dt;
    }
    const auto melts = [&](const std::vector<TDecayStep>& steps, const std::vector<TProgressStep>& on) {
      TBench b;
      TWexaProtection& fuse = b.Fuse();
      b.Current(fuse, 1, c.settled);
      const TNodeComplexArray settled = b.U;
      b.Current(fuse, 1, c.start);
      TProtectionTrip trip;
      std::vector<TDecayStep> ran;
      EXPECT_EQ(NextDecayingStateEnd(b.list, b.U, settled, steps, on, 1000.0, trip, ran), TStateEnd::Trip);
      return static_cast<double>(trip.BevdTuit);
    };
    const double judged = melts(staircase, progress);
    EXPECT_GE(judged, exact - 1e-6);
    EXPECT_LE(judged, exact * 1.02);
    EXPECT_LT(melts(staircase, StaircaseProgress(staircase)), exact);
  }
}

TEST(ProtectionTrip, DefiniteTimeVoltageStageTripsAfterItsRemainingTime) {
  TBench b;
  TWexaProtection& fast1 = b.Breaker(400, 0.1);
  TWexaProtection& fast2 = b.Breaker(400, 0.1);
  TWexaProtection& relay = b.Add();
  b.voltages.push_back(std::make_unique<TSpanningType>());
  b.voltages.back()->Uklein = 200;
  b.voltages.back()->Tklein = 0.5;
  b.voltages.back()->Ukleiner = 0;
  relay.SpanningType = b.voltages.back().get();
  b.Voltage(relay, 1, 100);  // under its U< setting
  TProtectionTrip trip;
  b.Current(fast1, 1, 500);
  ASSERT_TRUE(b.Next(trip));
  b.Current(fast2, 1, 500);
  ASSERT_TRUE(b.Next(trip));
  ASSERT_TRUE(b.Next(trip));
  EXPECT_EQ(trip.BevObject, relay.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 0.3, 1e-6);
  EXPECT_NEAR(trip.BevU, 100.0, 1e-9);
}

// A snapshot taken where an earlier one kept more protections restores only what it kept itself:
// a fuse that was heating at the earlier moment and is idle at the later goes on from nothing.
// 200 A melt a fuse in 2.5 s, so the 0.5 s before a breaker trips use a fifth of it: the fuse
// heated before the later snapshot melts 2 s on, the other 0.5 s after it.
TEST(ProtectionTrip, ASnapshotRestoresWhatItKeptNotWhatAnEarlierOneDid) {
  TBench b;
  TWexaProtection& first = b.Breaker(400, 0.5);
  TWexaProtection& second = b.Breaker(400, 0.5);
  TWexaProtection& heated = b.Fuse();
  TWexaProtection& later = b.Fuse();
  TProtectionsSnapshot snapshot;
  TProtectionTrip trip;
  b.Current(first, 1, 500);
  b.Current(heated, 1, 200);
  b.Current(later, 1, 200);
  ASSERT_TRUE(b.Next(trip));
  snapshot.Take(b.list);
  ResetModelProtections(b.list);
  b.Current(first, 1, 0);
  b.Current(second, 1, 500);
  b.Current(later, 1, 0);
  ASSERT_TRUE(b.Next(trip));
  EXPECT_EQ(trip.BevObject, second.WexaObject);
  snapshot.Take(b.list);
  snapshot.Restore(b.list);
  b.Current(second, 1, 0);
  b.Current(heated, 1, 200);
  b.Current(later, 1, 200);
  ASSERT_TRUE(b.Next(trip));
  EXPECT_EQ(trip.BevObject, heated.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 2.0, 1e-3);
  ASSERT_TRUE(b.Next(trip));
  EXPECT_EQ(trip.BevObject, later.WexaObject);
  EXPECT_NEAR(trip.BevdTuit, 0.5, 1e-3);
}

}  // namespace
}  // namespace kortsluitbeveiliging_test
}  // namespace wexa
