/*
 * Tests which nodes, branches and elements are cut off from a supply. DetermineIslands marks what
 * the sources and the controlling generators reach and leaves its result on the nodes in Eiland
 * and QuasiEilandIndex; the island questions use that result and start a run themselves when none
 * is there. The result stands until it is reset or a run is called for with true, so a test that
 * turns a switch has to do one of these before asking about a node. The last test asks for the
 * switch of each conductor directly.
 */
#include "core/editing/eilanden.h"

#include <gtest/gtest.h>

#include "core/editing/schakelstanden.h"
#include "core/editing/werkwaarden.h"
#include "topologienet.h"

namespace wexa {
namespace {

using topologie_testnet::Net;

// Source - A - B - C along cables.
struct Feeder : Net {
  // Members are built in the order written, so the nodes exist before the source and cables that
  // take them. With one source at the end, opening a cable cuts off what lies beyond it.
  TKnooppunt* s = NodeAt(0.4);
  TKnooppunt* a = NodeAt(0.4);
  TKnooppunt* b = NodeAt(0.4);
  TKnooppunt* c = NodeAt(0.4);
  TNetvoeding* source = Source(s);
  TKabel* sa = Cable(s, a);
  TKabel* ab = Cable(a, b);
  TKabel* bc = Cable(b, c);
};

TEST(Islands, WithoutSourceOrGeneratorEveryNodeIsIsland) {
  Net n;
  TKnooppunt* a = n.Node();
  TKnooppunt* b = n.Node();
  n.Cable(a, b);
  n.Load(a);
  DetermineIslands(*n.net, true);
  for (TKnooppunt* node : {a, b}) {
    EXPECT_TRUE(node->Eiland);
    // 0 stands both for an island, as here, and for a node fed by a source.
    EXPECT_EQ(node->QuasiEilandIndex, 0);
  }
  EXPECT_TRUE(n.net->EilandStatusGezet);
}

TEST(Islands, OpenPhasesAtABranchEndCutOffWhatLiesBehind) {
  Feeder f;
  f.ab->Sec_s_L1 = f.ab->Sec_s_L2 = f.ab->Sec_s_L3 = false;
  DetermineIslands(*f.net, true);
  EXPECT_FALSE(f.s->Eiland);
  EXPECT_FALSE(f.a->Eiland);
  EXPECT_TRUE(f.b->Eiland);
  EXPECT_TRUE(f.c->Eiland);
  // Closed at its first end, whose node is fed: the branch itself is not an island.
  EXPECT_FALSE(IsBranchIsland(*f.net, f.ab));
  // No new run is made: the nodes keep their state, and the branch answer follows its end switches
  // as they are now.
  f.ab->First_s_L1 = f.ab->First_s_L2 = f.ab->First_s_L3 = false;
  EXPECT_TRUE(IsBranchIsland(*f.net, f.ab));
  EXPECT_TRUE(IsBranchIsland(*f.net, f.bc));
}

TEST(Islands, OnePhaseClosedAtBothEndsIsEnough) {
  Feeder f;
  f.ab->First_s_L1 = f.ab->First_s_L2 = false;
  f.ab->Sec_s_L2 = f.ab->Sec_s_L3 = false;
  DetermineIslands(*f.net, true);
  EXPECT_TRUE(f.b->Eiland);  // L1 open at the first end, L3 at the second: no phase through
  f.ab->Sec_s_L1 = true;
  // L3 is now closed at both ends, while L1 and L2 are still open at the first.
  f.ab->First_s_L3 = true;
  f.ab->Sec_s_L3 = true;
  DetermineIslands(*f.net, true);
  EXPECT_FALSE(f.b->Eiland);
}

TEST(Islands, ASourceOutOfServiceFeedsNothing) {
  {
    Feeder f;
    f.source->s_L1 = f.source->s_L2 = f.source->s_L3 = false;
    DetermineIslands(*f.net, true);
    EXPECT_TRUE(f.s->Eiland);
    EXPECT_TRUE(f.c->Eiland);
  }
  {
    Feeder f;
    f.source->Presentaties[0]->Deleted = true;
    EXPECT_TRUE(IsNodeIsland(*f.net, f.a));
  }
}

TEST(Islands, ControllingGeneratorsFeedNumberedParts) {
  // S - A | B - C, and D alone: generators at A (inside the source part), C and D.
  Net n;
  TKnooppunt* s = n.Node();
  TKnooppunt* a = n.Node();
  TKnooppunt* b = n.Node();
  TKnooppunt* c = n.Node();
  TKnooppunt* d = n.Node();
  TKnooppunt* e = n.Node();
  n.Source(s);
  n.Cable(s, a);
  n.Cable(b, c);
  for (TKnooppunt* node : {a, c, d}) {
    TSyngen* g = n.Generator(node);
    // With sgrU a generator also needs droop, here 0.04, or isochronous control to feed a part.
    g->_Regeling = sgrU;
    g->fPStatiek = 0.04;
  }
  TSyngen* weak = n.Generator(e);
  weak->_Regeling = sgrU;  // no droop, no isochronous control: does not control
  DetermineIslands(*n.net, true);
  EXPECT_FALSE(a->Eiland);
  // A is already fed by the source, so its generator starts no part and the numbering begins with
  // B and C.
  EXPECT_EQ(a->QuasiEilandIndex, 0);
  EXPECT_FALSE(b->Eiland);
  EXPECT_EQ(b->QuasiEilandIndex, 1);
  EXPECT_EQ(c->QuasiEilandIndex, 1);
  EXPECT_FALSE(d->Eiland);
  EXPECT_EQ(d->QuasiEilandIndex, 2);
  EXPECT_TRUE(e->Eiland);
  weak->_IsochroneRegeling = true;
  DetermineIslands(*n.net, true);
  EXPECT_FALSE(e->Eiland);
  EXPECT_EQ(e->QuasiEilandIndex, 3);
}

TEST(Islands, CableWithoutPhaseDataConductsOnlyThroughAnAuxiliaryUsedAsPhase) {
  Feeder f;
  TKabeltype* type = f.ab->Kabeldelen[0]->Kabeltype;
  type->r_g = type->x_g = 0;
  type->r_h = 0;
  DetermineIslands(*f.net, true);
  EXPECT_TRUE(f.b->Eiland);
  type->r_h = 0.4;
  f.ab->First_k[6] = 4;  // H1 lands on the neutral at the first end
  DetermineIslands(*f.net, true);
  EXPECT_TRUE(f.b->Eiland);
  // H1 now lands on phase 2 at one end and phase 3 at the other; the numbers need not match for
  // the cable to conduct.
  f.ab->First_k[6] = 2;
  f.ab->Sec_k[6] = 3;
  DetermineIslands(*f.net, true);
  EXPECT_FALSE(f.b->Eiland);
}

TEST(Islands, ElementsInService) {
  Net n;
  TKnooppunt* node = n.NodeAt(0.4);
  auto* battery = static_cast<TAccu*>(n.Element(ekAccu, node));
  battery->Eenfasig = true;
  battery->Fase = 2;
  battery->s_N = false;
  EXPECT_FALSE(IsElementInService(*battery));  // its phase closed, its neutral open
  battery->s_N = true;
  EXPECT_TRUE(IsElementInService(*battery));
  battery->s_L2 = false;
  EXPECT_FALSE(IsElementInService(*battery));  // L1 and L3 do not serve a unit on L2

  auto* hc = static_cast<TAansluiting*>(n.Element(ekAansluiting, node));
  hc->Kabeltype->r_g = 0.5;
  EXPECT_TRUE(IsElementInService(*hc));
  hc->k[1] = 4;
  hc->k[2] = 0;
  hc->k[3] = 5;
  EXPECT_FALSE(IsElementInService(*hc));  // no phase lands on a phase of the node
  // One conductor on a phase is enough, even with the other two elsewhere.
  hc->k[3] = 3;
  EXPECT_TRUE(IsElementInService(*hc));
}

TEST(Islands, QuestionsWithoutObjectAnswerIsland) {
  Feeder f;
  EXPECT_TRUE(IsNodeIsland(*f.net, nullptr));
  EXPECT_TRUE(IsElementIsland(*f.net, nullptr));
  EXPECT_TRUE(IsBranchIsland(*f.net, nullptr));
  EXPECT_TRUE(IsThreeWindingTransformerIsland(*f.net, nullptr));
  EXPECT_FALSE(IsElementIsland(*f.net, f.source));
}

TEST(Islands, StateStaysUntilReset) {
  Feeder f;
  EXPECT_FALSE(IsNodeIsland(*f.net, f.c));
  // The first question stored a result, so this switch goes unseen until the reset.
  f.bc->First_s_L1 = f.bc->First_s_L2 = f.bc->First_s_L3 = false;
  EXPECT_FALSE(IsNodeIsland(*f.net, f.c));  // not asked to run again
  ResetIslands(*f.net);
  EXPECT_FALSE(f.net->EilandStatusGezet);
  EXPECT_TRUE(IsNodeIsland(*f.net, f.c));
}

TEST(Islands, ThreeWindingTransformerFeedsThroughClosedPairs) {
  topologie_testnet::ThreeWindingNet n;
  TKnooppunt* mv = n.mv;
  TKnooppunt* lv = n.lv;
  TDwTrafo* t = n.t;
  DetermineIslands(*n.net, true);
  EXPECT_FALSE(mv->Eiland);
  EXPECT_FALSE(lv->Eiland);
  t->_SecClosed = false;
  DetermineIslands(*n.net, true);
  EXPECT_TRUE(mv->Eiland);
  EXPECT_FALSE(lv->Eiland);  // pair 1-3 still closed
  EXPECT_FALSE(IsThreeWindingTransformerIsland(*n.net, t));
  // With the second side open only the pair 1-3 can be closed, which is number 2 here; a number
  // that is no pair, such as 4, gives false.
  EXPECT_FALSE(IsThreeWindingPairClosed(*t, 1));
  EXPECT_TRUE(IsThreeWindingPairClosed(*t, 2));
  EXPECT_FALSE(IsThreeWindingPairClosed(*t, 4));
}

TEST(Islands, ScenarioSwitchItemsOpenTheTopology) {
  Feeder f;
  TScenario* scenario = CreateScenario();
  f.net->ScenarioLijst.push_back(scenario);
  f.net->Instelling.Scenario = scenario;
  AddOrUpdateScenarioItem(*scenario, 0, f.ab, 2, 0, "");      // second end of A-B open
  AddOrUpdateScenarioItem(*scenario, 0, f.source, 1, 0, "");  // the source switched off
  // Until this call the items are only data; it carries them over to the working switches such as
  // _SecClosed.
  ApplyNetworkSetting(*f.net);
  EXPECT_FALSE(f.ab->_SecClosed);
  EXPECT_FALSE(IsBranchConductorSwitchClosed(*f.ab, 2, 1));
  EXPECT_FALSE(IsElementInService(*f.source));
  EXPECT_TRUE(IsNodeIsland(*f.net, f.a));
  // Items keep the order of adding, so 1 is the source; the cable stays open at its second end.
  scenario->Items[1]->Waarde = 1;
  ApplyNetworkSetting(*f.net);  // resets the islands, which follow the working switches
  EXPECT_FALSE(IsNodeIsland(*f.net, f.a));
  EXPECT_TRUE(IsNodeIsland(*f.net, f.b));
  EXPECT_FALSE(IsBranchIsland(*f.net, f.ab));
}

TEST(Islands, LongFeederIsFloodedWithoutRecursion) {
  Net n;
  // A call for each node would nest 100000 deep and could exhaust the stack.
  const auto nodes = n.LongFeeder(100000);
  DetermineIslands(*n.net, true);
  EXPECT_FALSE(nodes.back()->Eiland);
  EXPECT_EQ(nodes.back()->LijstIndex, 99999);
}

TEST(SwitchStates, WorkingEndSwitchOpensEveryConductor) {
  Net n;
  TKnooppunt* a = n.Node();
  TKnooppunt* b = n.Node();
  TKabel* c = n.Cable(a, b);
  TTak* link = n.Branch(tkLink, a, b);
  TTak* trafo = n.Branch(tkTrafo, a, b);
  for (int32_t k = 1; k <= 9; ++k) {
    EXPECT_TRUE(IsBranchConductorSwitchClosed(*c, 1, k)) << k;
    EXPECT_TRUE(IsBranchConductorSwitchClosed(*link, 2, k)) << k;
    // A transformer has switches for conductors 1 to 5 only, a cable and a link for all nine.
    EXPECT_EQ(IsBranchConductorSwitchClosed(*trafo, 1, k), k <= 5) << k;
  }
  c->Sec_s_H3 = false;
  EXPECT_FALSE(IsBranchConductorSwitchClosed(*c, 2, 8));
  // An end or conductor number that does not exist counts as open.
  EXPECT_FALSE(IsBranchConductorSwitchClosed(*c, 3, 1));
  EXPECT_FALSE(IsBranchConductorSwitchClosed(*c, 1, 10));
  c->_FirstClosed = false;
  for (int32_t k = 1; k <= 9; ++k) EXPECT_FALSE(IsBranchConductorSwitchClosed(*c, 1, k));
  EXPECT_TRUE(IsBranchConductorSwitchClosed(*c, 2, 1));

  auto* hc = static_cast<TAansluiting*>(n.Element(ekAansluiting, a));
  hc->s_PE = true;
  hc->s_Hh = true;
  TBelasting* load = n.Load(a);
  EXPECT_TRUE(IsElementConductorSwitchClosed(*hc, 5));
  EXPECT_TRUE(IsElementConductorSwitchClosed(*hc, 9));
  // Conductor 5 has a switch on a connection, set here through s_PE, but not on a load.
  EXPECT_FALSE(IsElementConductorSwitchClosed(*load, 5));
  EXPECT_TRUE(IsElementConductorSwitchClosed(*load, 4));  // a low-voltage node gives s_N
  hc->_Closed = false;
  for (int32_t k = 1; k <= 9; ++k) EXPECT_FALSE(IsElementConductorSwitchClosed(*hc, k));
}

}  // namespace
}  // namespace wexa
