// The conductor groups of a state with switches open, as a later state of a fault takes them from
// the groups with every switch closed, against the groups of the same graph worked out whole: the
// model with those switches taken out and every other closed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/calc/kortsluitfout.h"
#include "core/calc/kortsluitgroepen.h"
#include "core/calc/kortsluiting.h"
#include "kortsluittestnet.h"

namespace wexa {
namespace {

// Whether the two lists group the equations alike: one group of the one is one of the other.
bool SameGroups(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return false;
  std::map<uint32_t, uint32_t> ab, ba;
  for (std::size_t e = 0; e < a.size(); ++e)
    if (ab.try_emplace(a[e], b[e]).first->second != b[e] || ba.try_emplace(b[e], a[e]).first->second != a[e])
      return false;
  return true;
}

// A short circuit of the example at its first node alone, with the tuning's inspection of the
// run's state: the fault-free state is enough.
void RunAtOnePlace(kortsluit_test::TBundledExample& x, TShortCircuitTuning& tuning) {
  TStringList errors, warnings;
  TKRTControl control;
  control.Welke = 1;
  control.SluitingArray[0] = control.BoogweerstandArray[0] = true;
  x.net->KnoopLijst.front()->Selected = true;
  ASSERT_TRUE(RunShortCircuit(*x.net, nullptr, control, kortsluit_test::Options(), &errors, &warnings, nullptr,
                              &tuning))
      << errors.Text();
}

// The LV example, each protection's switches open alone and some with the first one's: the
// components of the loops (with the capacitances and without), the machines fed and the
// transformers driven, and whether faults of three kinds flow at every third place (also as a
// fault's later states ask it, from the protections' open switches), are those of the model
// without those switches. Some switches are all that joins what lies behind them,
// so that opening them splits a component.
TEST(ConductorGroups, AStateWithSwitchesOpenGroupsAsTheModelWithoutThem) {
  kortsluit_test::TBundledExample x;
  int32_t compared = 0, split = 0;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    const TModelConductors model = ModelConductorsOf(S.Netwerk, S.N, S.Frequency);
    const std::vector<TModelConductors::TSwitch>& switches = model.Switches;
    ASSERT_GT(switches.size(), 20u);
    // Each protection's switches open, alone and some with those of the first.
    std::vector<std::vector<uint8_t>> sets;
    for (std::size_t s = 0; s < switches.size(); ++s) {
      if (s > 0 && switches[s].P == switches[s - 1].P) continue;
      std::vector<uint8_t> open(switches.size(), 0);
      for (std::size_t t = 0; t < switches.size(); ++t) open[t] = switches[t].P == switches[s].P ? 1 : 0;
      sets.push_back(open);
      if (sets.size() % 8 != 1) continue;
      for (std::size_t t = 0; t < switches.size(); ++t) open[t] |= switches[t].P == switches[0].P ? 1 : 0;
      sets.push_back(open);
    }
    std::vector<T9Integer> places;
    for (TKnooppunt* node : S.Netwerk.KnoopLijst) {
      if (const TWexa9Node* m = NodeModel(node)) places.push_back(m->K);
      for (TElement* e : node->ElementLijst)
        if (const TWexa9Element* m = ElementModel(e))
          for (const TWexa9Node* own : {m->NodeVoor, m->NodeAchter})
            if (own != nullptr) places.push_back(own->K);
    }
    TConductorWork work, wholeWork;
    TConductorState closed;
    S.Groups.Evaluate(std::vector<uint8_t>(switches.size(), 0), false, closed, work);
    TSwitchedGroups switched(S.Groups);
    for (const std::vector<uint8_t>& open : sets) {
      TModelConductors without = model;
      without.Switches.clear();
      for (std::size_t s = 0; s < switches.size(); ++s)
        if (open[s] == 0) without.Switches.push_back(switches[s]);
      const TConductorGroups whole(S.Values, S.Rows, S.Cols, S.NNZ, S.N, S.Driving, without);
      TConductorState state, expected;
      S.Groups.Evaluate(open, false, state, work);
      S.Groups.EvaluateLoops(open, false, state, work);
      whole.Evaluate(std::vector<uint8_t>(without.Switches.size(), 0), false, expected, wholeWork);
      whole.EvaluateLoops(std::vector<uint8_t>(without.Switches.size(), 0), false, expected, wholeWork);
      EXPECT_TRUE(SameGroups(state.JoinedDirect, expected.JoinedDirect));
      EXPECT_TRUE(SameGroups(state.Joined, expected.Joined));
      EXPECT_EQ(state.Fed, expected.Fed);
      EXPECT_EQ(state.Driven, expected.Driven);
      split += !SameGroups(state.JoinedDirect, closed.JoinedDirect);
      // The same switches opened on the protections, as a fault's later states read them.
      std::vector<Array<bool, 0, 4>> before;
      for (const TModelProtection& mp : S.Protections) {
        before.push_back(mp.P->Uit);
        for (std::size_t s = 0; s < switches.size(); ++s)
          if (open[s] != 0 && switches[s].P == mp.P) mp.P->Uit[switches[s].Slot] = true;
      }
      // Every third place; faults of the phases to the neutral, of a phase to the PE and of two phases.
      for (std::size_t p = compared % 3; p < places.size(); p += 3)
        for (const int32_t kind : {0, 5, 16}) {
          const bool flows = whole.FaultFlows(places[p], kind);
          EXPECT_EQ(S.Groups.FaultFlows(state, places[p], kind), flows) << "kind " << kind;
          EXPECT_EQ(switched.FaultFlows(places[p], kind), flows) << "kind " << kind << ", switched";
        }
      // What those later states keep from state to state, their rooms taken over from the states
      // before, is what a fresh evaluation gives.
      const TConductorState& kept = switched.Now();
      EXPECT_EQ(kept.BlocksDirect, state.BlocksDirect);
      EXPECT_EQ(kept.JoinedDirect, state.JoinedDirect);
      EXPECT_EQ(kept.Fed, state.Fed);
      if (kept.Loops) {
        EXPECT_EQ(kept.Blocks, state.Blocks);
        EXPECT_EQ(kept.Joined, state.Joined);
      }
      for (std::size_t i = 0; i < S.Protections.size(); ++i) S.Protections[i].P->Uit = before[i];
      ++compared;
    }
  };
  RunAtOnePlace(x, tuning);
  EXPECT_GT(compared, 40);
  EXPECT_GT(split, 0);  // some states split a component
}

// The switches a state is asked of are read once while one reading lives, and again for every
// state asked after it: a protection opened once the reading has ended splits the series groups
// of the next state asked for as the model with it open has them.
TEST(ConductorGroups, AReadingOfTheSwitchesEndsWithItsScope) {
  kortsluit_test::TBundledExample x;
  int32_t checked = 0;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    const std::vector<TModelConductors::TSwitch>& switches = S.Groups.Switches();
    TConductorWork work;
    TConductorState closed;
    S.Groups.Evaluate(std::vector<uint8_t>(switches.size(), 0), false, closed, work);
    for (const TModelProtection& mp : S.Protections) {
      std::vector<uint8_t> open(switches.size(), 0);
      for (std::size_t s = 0; s < switches.size(); ++s) open[s] = switches[s].P == mp.P ? 1 : 0;
      TConductorState expected;
      S.Groups.Evaluate(open, false, expected, work);
      if (SameGroups(expected.Series.Joined, closed.Series.Joined)) continue;
      TSwitchedGroups switched(S.Groups);
      {
        const TSwitchedGroups::TOneReading once(&switched);
        EXPECT_TRUE(SameGroups(switched.Now().Series.Joined, closed.Series.Joined));
        EXPECT_TRUE(SameGroups(switched.Now(true).Series.Joined, closed.Series.Joined));
      }
      const Array<bool, 0, 4> before = mp.P->Uit;
      for (const TModelConductors::TSwitch& s : switches)
        if (s.P == mp.P) mp.P->Uit[s.Slot] = true;
      EXPECT_TRUE(SameGroups(switched.Now().Series.Joined, expected.Series.Joined));
      mp.P->Uit = before;
      EXPECT_TRUE(SameGroups(switched.Now().Series.Joined, closed.Series.Joined));
      if (++checked == 4) return;
    }
  };
  RunAtOnePlace(x, tuning);
  EXPECT_EQ(checked, 4);
}

}  // namespace
}  // namespace wexa
