// The scores of a tried tap position: which voltages and feeding flags of the loading results
// count, in the profile series and in a year's maximum-load and maximum-generation cases, and
// which score beats the best one so far.
#include "core/calc/trapstandzoeken.h"

#include <gtest/gtest.h>

#include "core/model/resultaten.h"
#include "lftestnet.h"

namespace wexa::trapstandzoeken_test {
namespace {

// Two moments of loading results by hand (limits 207 and 253 V, middle 230 V):
// - a low-voltage rail: 230 V at moment 0; at moment 1 a minimum of 260 V (7 over the band,
//   30 from its middle) and a maximum of 100 V (below half the lower limit: nothing);
// - a house-connection node drawn as a point, whose own 260 V does not count, while its house
//   connection's voltages behind the meter do: 200 V at moment 0 (7 under, 30 off) and a
//   maximum of 250 V at moment 1 (20 off);
// - a 10 kV node, which never counts;
// - the load's flags: undersupplied in the maximum-load case at moment 0, oversupplied in the
//   maximum-generation case at moment 1; the cable's: oversupplied in the maximum-load case at
//   moment 1.
struct TScoreNet {
  lf_test::TLFNet t;
  TKnooppunt* rail = t.Node(0.4);
  TKnooppunt* huisknoop = t.Node(0.4);
  TKnooppunt* ms = t.Node(10);
  TKabel* kabel = t.Cable(rail, huisknoop, 30);
  TBelasting* last = t.Load(rail, bgS, 0.001, 0, 0, 0);
  TAansluiting* huis = t.Add(CreateHouseConnection(huisknoop), huisknoop);
  TCalculationOptions opties = lf_test::TestOptions();

  static TLSKnoopResult* Spanningen(std::initializer_list<float> umin, std::initializer_list<float> umax) {
    auto* r = new TLSKnoopResult();
    r->Umin = umin;
    r->Umax = umax;
    r->Uhmin = {0, 0};
    r->Uhmax = {0, 0};
    return r;
  }
  template <class R>
  static void Vlaggen(R& r, std::vector<bool> onderMax, std::vector<bool> overMax, std::vector<bool> onderMin,
                      std::vector<bool> overMin) {
    r.OndervoedMax = std::move(onderMax);
    r.OvervoedMax = std::move(overMax);
    r.OndervoedMin = std::move(onderMin);
    r.OvervoedMin = std::move(overMin);
  }
  TScoreNet() {
    t.NodePresentation(huisknoop)->Symbool = ksOpenCirkel;
    for (TKnooppunt* k : {rail, huisknoop, ms}) k->Resultaten.Include(bLS);
    rail->LSResult = Spanningen({230, 260}, {230, 100});
    huisknoop->LSResult = Spanningen({260, 260}, {260, 260});
    ms->LSResult = Spanningen({5000, 5000}, {5000, 5000});
    last->Resultaten.Include(bLS);
    last->LSResult = new TLSElementResult();
    Vlaggen(*last->LSResult, {true, false}, {false, false}, {false, false}, {false, true});
    huis->Resultaten.Include(bLS);
    huis->LSResult = new TLSElementResult();
    Vlaggen(*huis->LSResult, {false, false}, {false, false}, {false, false}, {false, false});
    huis->LSResult->Uachter = Spanningen({200, 230}, {230, 250});
    kabel->Resultaten.Include(bLS);
    kabel->LSResult = new TLSTakResult();
    Vlaggen(*kabel->LSResult, {false, false}, {false, true}, {false, false}, {false, false});
  }
};

TEST(TapScores, TheVoltagesAndFlagsThatCountInEachCase) {
  TScoreNet n;
  TTrapScore s;
  BeoordeelProfielreeks(*n.t.net, 0, 1, s.Afwijking, s.Overschrijding, s.Aantal, n.opties);
  EXPECT_EQ(s.Aantal, 3);
  EXPECT_DOUBLE_EQ(s.Overschrijding, 14);
  EXPECT_DOUBLE_EQ(s.Afwijking, 80);
  // The maximum-load case: the minimum voltages and the flags of maximum load.
  BeoordeelMaximaleBelasting(*n.t.net, 1, n.opties, s.Afwijking, s.Overschrijding, s.Aantal);
  EXPECT_EQ(s.Aantal, 1);
  EXPECT_DOUBLE_EQ(s.Overschrijding, 7);
  EXPECT_DOUBLE_EQ(s.Afwijking, 30);
  // The maximum-generation case: the maximum voltages and the flags of minimum load.
  BeoordeelMaximaleOpwekking(*n.t.net, 1, n.opties, s.Afwijking, s.Overschrijding, s.Aantal);
  EXPECT_EQ(s.Aantal, 1);
  EXPECT_DOUBLE_EQ(s.Overschrijding, 0);
  EXPECT_DOUBLE_EQ(s.Afwijking, 20);
  // A year's score is the two cases together; the first one beats the start value.
  TTrapScore beste;
  EXPECT_TRUE(BeterJaarScore(*n.t.net, 1, n.opties, beste));
  EXPECT_EQ(beste.Aantal, 2);
  EXPECT_DOUBLE_EQ(beste.Overschrijding, 7);
  EXPECT_DOUBLE_EQ(beste.Afwijking, 50);
  EXPECT_FALSE(BeterJaarScore(*n.t.net, 1, n.opties, beste));  // the same again is no better
}

TEST(TapScores, FewerViolationsThenASmallerSumThenASmallerDeviationWithinOnePercent) {
  const TTrapScore beste{2, 7, 50};
  const struct {
    const char* wat;
    TTrapScore nieuw;
    bool beter;
  } gevallen[] = {
      {"fewer violations, whatever the sums", {1, 100, 1000}, true},
      {"a smaller violation sum, whatever the deviation", {2, 6, 1000}, true},
      {"a sum within 1 % above and a smaller deviation", {2, 7.05, 40}, true},
      {"a sum more than 1 % above", {2, 7.2, 40}, false},
      {"the same sum and a larger deviation", {2, 7, 60}, false},
      {"more violations", {3, 0, 0}, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TTrapScore b = beste;
    EXPECT_EQ(IsBetereScore(g.nieuw, b), g.beter);
    const TTrapScore verwacht = g.beter ? g.nieuw : beste;
    EXPECT_EQ(b.Aantal, verwacht.Aantal);
    EXPECT_EQ(b.Overschrijding, verwacht.Overschrijding);
    EXPECT_EQ(b.Afwijking, verwacht.Afwijking);
  }
}

}  // namespace
}  // namespace wexa::trapstandzoeken_test
