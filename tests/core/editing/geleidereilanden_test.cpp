/*
 * Runs the per-conductor island and phase analyses on small networks and checks what they leave
 * behind. A test builds nodes, branches and sources with the Net helper, changes conductor
 * assignments or switch states, and calls DetermineConductorIslands or DetermineConductorPhases.
 * The results are stored on the objects themselves, flags in WexaEiland and conductor sets in
 * _Fasen, so an analysis has to run again after a change before they are read. Where a scenario is
 * involved, ApplyNetworkSetting has to come before the analysis. The query functions then judge
 * nodes, branches, elements and secondary objects from that stored state.
 */
#include "core/editing/geleidereilanden.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/werkwaarden.h"
#include "core/model/resultaten_overig.h"
#include "topologienet.h"

namespace wexa {
namespace {

using topologie_testnet::Net;

// Gives the expected set in the same unsigned 16-bit form as PhasesOf, so that both sides of a
// comparison have one type although _Fasen holds signed values.
uint16_t ConductorSet(std::initializer_list<TWexaGeleider> conductors) {
  return static_cast<uint16_t>(TWexaGeleiderSet(conductors).Bits);
}
uint16_t PhasesOf(const TGeleiderArray<int16_t>& fasen, int32_t c) { return static_cast<uint16_t>(fasen[c]); }

// The nine island flags as a string of 0 and 1, L1 first.
std::string IslandFlags(const TGeleiderArray<bool>& flags) {
  std::string s;
  // The conductor arrays are read from index 1, so conductor c ends up at string position c - 1
  // and substr(0, 3) holds the three phases. In the tests 4 is the neutral, 5 is PE and 6 is H1.
  for (int32_t c = 1; c <= 9; ++c) s += flags[c] ? '1' : '0';
  return s;
}

TEST(ConductorIslands, WithoutSourcesEverythingIsIslandAndOnlyEarthingGivesPhases) {
  Net n;
  TKnooppunt* mv = n.NodeAt(10);
  TKnooppunt* lv = n.NodeAt(0.4);
  TKnooppunt* far = n.NodeAt(0.4);
  auto* trafo = static_cast<TTrafo*>(n.Branch(tkTrafo, mv, lv));
  trafo->s_PE_a = true;
  n.Cable(lv, far);
  TBelasting* load = n.Load(far);
  DetermineConductorIslands(*n.net);
  DetermineConductorPhases(*n.net);
  for (TKnooppunt* node : {mv, lv, far}) EXPECT_EQ(IslandFlags(node->WexaEiland), "111111111");
  EXPECT_EQ(IslandFlags(load->WexaEiland), "111111111");
  // Without a source the phase conductor keeps an empty set, while neutral and PE below still
  // receive theirs from the transformer.
  EXPECT_EQ(PhasesOf(far->_Fasen, 1), 0);
  EXPECT_EQ(PhasesOf(lv->_Fasen, 4), ConductorSet({gN}));   // the low-voltage secondary's neutral
  EXPECT_EQ(PhasesOf(far->_Fasen, 4), ConductorSet({gN}));  // carried on by the cable
  EXPECT_EQ(PhasesOf(mv->_Fasen, 5), ConductorSet({gPE}));  // earthed at the transformer
  EXPECT_EQ(PhasesOf(far->_Fasen, 5), ConductorSet({gPE}));
  EXPECT_EQ(PhasesOf(trafo->_Fasen, 4), 0);        // a transformer carries no sets of its own
}

TEST(ConductorIslands, CableCrossingPhasesSwapsWhatTheyCarry) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  n.Source(s);
  TKabel* c = n.Cable(s, b);
  // First_k[i] names the node conductor on which cable conductor i lands at the first end.
  // Conductor 1 takes L2 from s and, as the second end is left straight, delivers it to conductor
  // 1 of b.
  c->First_k[1] = 2;
  c->First_k[2] = 1;
  DetermineConductorPhases(*n.net);
  EXPECT_EQ(PhasesOf(b->_Fasen, 1), ConductorSet({gL2}));
  EXPECT_EQ(PhasesOf(b->_Fasen, 2), ConductorSet({gL1}));
  EXPECT_EQ(PhasesOf(b->_Fasen, 3), ConductorSet({gL3}));
  EXPECT_EQ(PhasesOf(c->_Fasen, 1), ConductorSet({gL2}));  // the cable's L1 sits on L2 at its first end
  // The arguments are the node conductors at the first and the second end. Conductor 2 at s
  // reaches 1 at b through cable conductor 1, so the pair (1, 1) is not joined.
  EXPECT_TRUE(BranchJoinsConductors(*c, 2, 1));
  EXPECT_FALSE(BranchJoinsConductors(*c, 1, 1));
}

TEST(ConductorIslands, TransformerNeedsAllThreePhasesSwitchedInOnItsFirstSide) {
  Net n;
  TKnooppunt* mv = n.NodeAt(10);
  TKnooppunt* lv = n.NodeAt(0.4);
  n.Source(mv);
  TTak* trafo = n.Branch(tkTrafo, mv, lv);
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(lv->WexaEiland).substr(0, 3), "000");
  // One open phase on the first side is enough: all three phases of lv become island, not just L2.
  trafo->First_s_L2 = false;
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(lv->WexaEiland).substr(0, 3), "111");
  // The transformer's own phases are cleared where its fed first node is switched in.
  EXPECT_EQ(IslandFlags(trafo->WexaEiland).substr(0, 3), "010");
}

TEST(ConductorIslands, ConnectionsCarryNoConductor) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  n.Source(s);
  TTak* connection = n.Branch(tkVerbinding, s, b);
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(b->WexaEiland), "111111111");
  EXPECT_EQ(IslandFlags(connection->WexaEiland), "111111111");
  EXPECT_FALSE(BranchJoinsConductors(*connection, 1, 1));
}

TEST(ConductorIslands, OnlySourcePhasesFeed) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  n.Source(s);
  TKabel* c = n.Cable(s, b);
  // Conductor 6 of b now hangs on its fed L2, so its flag becomes 0. N and PE stay at 1 because
  // the source feeds phases only.
  b->k_H1 = 2;
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(b->WexaEiland), "000110111");  // H1 joined to L2 in the node is fed
  // Five flags are still 1 here, yet the node does not count as an island because its phases are
  // fed.
  EXPECT_FALSE(IsNodeInConductorIsland(*b, false));
  // Undone first, so that the next result comes from the cable's neutral alone.
  b->k_H1 = 0;
  c->First_k[4] = 1;  // the cable's neutral lands on the source's L1
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(b->WexaEiland), "000011111");
  EXPECT_EQ(IslandFlags(c->WexaEiland), "000011111");
}

TEST(ConductorIslands, AuxiliaryJunctionAndNeutralEarthBondJoinInsideTheNode) {
  Net n;
  TKnooppunt* node = n.NodeAt(0.4);
  node->k_H1 = 3;
  // H1 and H3 meet on the auxiliary junction, and k_H1 ties H1 to L3. Hence 3-6 and 6-8 are joined
  // in either order, while H2, whose switch is not set, stays apart.
  node->s_H1 = node->s_H3 = true;
  node->s_N_PE = true;
  EXPECT_TRUE(NodeJoinsConductors(*node, 3, 6));
  EXPECT_TRUE(NodeJoinsConductors(*node, 6, 3));
  EXPECT_TRUE(NodeJoinsConductors(*node, 6, 8));
  EXPECT_FALSE(NodeJoinsConductors(*node, 6, 7));
  EXPECT_TRUE(NodeJoinsConductors(*node, 4, 5));
  EXPECT_FALSE(NodeJoinsConductors(*node, 6, 6));
  node->Unom = 10;
  EXPECT_FALSE(NodeJoinsConductors(*node, 4, 5));  // only in a low-voltage node
}

TEST(ConductorIslands, HouseConnectionFollowsItsPhaseAssignment) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  n.Source(s);
  auto* hc = static_cast<TAansluiting*>(n.Element(ekAansluiting, s));
  hc->Kabeltype->r_g = 0.5;
  // Conductor 1 of the connection is placed on L3 of the node and so carries L3. A 0 means not
  // connected: conductor 2 stays island and its set is empty. Together with the untouched third
  // conductor this gives "010".
  hc->k[1] = 3;
  hc->k[2] = 0;
  DetermineConductorIslands(*n.net);
  DetermineConductorPhases(*n.net);
  EXPECT_EQ(IslandFlags(hc->WexaEiland).substr(0, 3), "010");
  EXPECT_EQ(PhasesOf(hc->_Fasen, 1), ConductorSet({gL3}));
  EXPECT_EQ(PhasesOf(hc->_Fasen, 2), 0);
}

TEST(ConductorIslands, WithASheetOnlyItsSourcesFeed) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  n.Source(s);
  n.Cable(s, b);
  TSheet* other = n.AddSheet();
  DetermineConductorIslandsFrom(*n.net, n.sheet);
  EXPECT_FALSE(IsNodeInConductorIsland(*b, true));
  // Nothing has been placed on this sheet, so no source feeds and the fed result of the run before
  // is overwritten.
  DetermineConductorIslandsFrom(*n.net, other);
  EXPECT_TRUE(IsNodeInConductorIsland(*b, true));
}

TEST(ConductorIslands, SecondaryObjectsFollowTheirCarrier) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  TKnooppunt* c = n.NodeAt(0.4);
  n.Source(s);
  TKabel* fed = n.Cable(s, b);
  // Neither c nor the unnamed node at the far end has a source, so this cable and the load on c
  // are island.
  TKabel* dead = n.Cable(c, n.NodeAt(0.4));
  TDwTrafo* t = n.ThreeWinding(n.NodeAt(150), n.NodeAt(10), n.NodeAt(10));
  TSecundair* onFed = n.Secondary(skSmeltVeiligheid, fed, 2);
  TSecundair* onDead = n.Secondary(skSmeltVeiligheid, dead, 1);
  TSecundair* onElement = n.Secondary(skVermogenSchakelaar, n.Load(c), 1);
  TSecundair* onThreeWinding = n.Secondary(skLastSchakelaar, t, 1);
  DetermineConductorIslands(*n.net);
  EXPECT_FALSE(IsSecondaryInConductorIsland(onFed));
  EXPECT_TRUE(IsSecondaryInConductorIsland(onDead));
  EXPECT_TRUE(IsSecondaryInConductorIsland(onElement));
  EXPECT_FALSE(IsSecondaryInConductorIsland(onThreeWinding));  // no flags of its own
  EXPECT_TRUE(IsSecondaryInConductorIsland(nullptr));
  // The cable is still fed, but a secondary object whose only presentation is deleted is reported
  // as island. No new analysis is needed, as the presentation is looked at when the question is
  // asked.
  onFed->Presentaties[0]->Deleted = true;
  EXPECT_TRUE(IsSecondaryInConductorIsland(onFed));
  EXPECT_FALSE(IsObjectInConductorIsland(t, false));
  EXPECT_TRUE(IsObjectInConductorIsland(dead, true));
}

TEST(ConductorIslands, ThreeWindingTransformerPassesThePhasesOfClosedPairs) {
  topologie_testnet::ThreeWindingNet n;
  TKnooppunt* mv = n.mv;
  TKnooppunt* lv = n.lv;
  TBelasting* load = n.Load(lv);
  DetermineConductorIslands(*n.net);
  DetermineConductorPhases(*n.net);
  EXPECT_EQ(IslandFlags(mv->WexaEiland).substr(0, 3), "000");
  EXPECT_FALSE(IsElementInConductorIsland(*load, true));
  EXPECT_EQ(PhasesOf(lv->_Fasen, 2), ConductorSet({gL2}));
  // Opens the winding that feeds lv. The pair of first and second side stays closed, so mv keeps
  // its supply while lv and its load lose theirs.
  n.t->_ThirdClosed = false;
  DetermineConductorIslands(*n.net);
  EXPECT_EQ(IslandFlags(mv->WexaEiland).substr(0, 3), "000");
  EXPECT_TRUE(IsNodeInConductorIsland(*lv, true));
  EXPECT_TRUE(IsElementInConductorIsland(*load, true));
}

TEST(ConductorIslands, ScenarioSwitchItemsOpenConductors) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  TNetvoeding* source = n.Source(s);
  TKabel* c = n.Cable(s, b);
  TBelasting* load = n.Load(b);
  TScenario* scenario = CreateScenario();
  n.net->ScenarioLijst.push_back(scenario);
  n.net->Instelling.Scenario = scenario;
  // The arguments after the object are the attribute and its value: attribute 1 is the first end
  // of the cable, and value 0 opens it.
  AddOrUpdateScenarioItem(*scenario, 0, c, 1, 0, "");
  // Scenario items reach the analysis through the working values, so this call has to come between
  // each change of an item and the next analysis.
  ApplyNetworkSetting(*n.net);
  DetermineConductorIslands(*n.net);
  EXPECT_TRUE(IsNodeInConductorIsland(*b, false));
  EXPECT_TRUE(IsBranchInConductorIsland(*c, true));
  EXPECT_FALSE(BranchJoinsConductors(*c, 1, 1));
  scenario->Items[0]->Attribuut = 2;  // open the second end instead
  ApplyNetworkSetting(*n.net);
  DetermineConductorIslands(*n.net);
  EXPECT_TRUE(IsNodeInConductorIsland(*b, true));
  EXPECT_FALSE(IsBranchInConductorIsland(*c, true));  // fed from its first end
  // Closes the second end again with value 1, which feeds b, while the next item switches the load
  // itself out.
  AddOrUpdateScenarioItem(*scenario, 0, c, 2, 1, "");
  AddOrUpdateScenarioItem(*scenario, 0, load, 1, 0, "");
  ApplyNetworkSetting(*n.net);
  DetermineConductorIslands(*n.net);
  EXPECT_FALSE(IsNodeInConductorIsland(*b, true));
  EXPECT_FALSE(ElementHasConductor(*load, 1));
  EXPECT_TRUE(IsElementInConductorIsland(*load, false));
  // With the only source switched out even its own node is an island.
  AddOrUpdateScenarioItem(*scenario, 0, source, 1, 0, "");
  ApplyNetworkSetting(*n.net);
  DetermineConductorIslands(*n.net);
  EXPECT_TRUE(IsNodeInConductorIsland(*s, true));
}

TEST(ConductorIslands, SelectionMarksIslandObjectsOnTheSheet) {
  Net n;
  TKnooppunt* s = n.NodeAt(0.4);
  TKnooppunt* b = n.NodeAt(0.4);
  TKnooppunt* dead = n.NodeAt(0.4);
  n.Source(s);
  n.Cable(s, b);
  TKabel* cut = n.Cable(b, dead);
  // Only the phases are opened, at the end on b. The cable is then left with a dead node at its
  // other end and counts as island itself.
  cut->First_s_L1 = cut->First_s_L2 = cut->First_s_L3 = false;
  for (TKardonObjectPresentatie* p : {s->Presentaties[0], b->Presentaties[0], dead->Presentaties[0]}) p->Visible = true;
  cut->Presentaties[0]->Visible = true;
  // Selected beforehand to show that the call also clears the selection of fed objects.
  b->Selected = true;
  SelectConductorIslandsOnSheet(*n.net, n.sheet, true);
  EXPECT_FALSE(b->Selected);
  EXPECT_TRUE(dead->Selected);
  EXPECT_TRUE(cut->Selected);
  dead->Selected = false;
  dead->Presentaties[0]->Visible = false;
  SelectConductorIslandsInNetwork(*n.net, true);
  EXPECT_FALSE(dead->Selected);  // not visible anywhere: left as it was
  EXPECT_TRUE(cut->Selected);
}

TEST(ConductorIslands, LongFeederIsFloodedWithoutRecursion) {
  Net n;
  // A walk that called itself for each node would need a stack some 100000 calls deep here.
  const auto nodes = n.LongFeeder(100000);
  DetermineConductorIslands(*n.net);
  DetermineConductorPhases(*n.net);
  EXPECT_FALSE(IsNodeInConductorIsland(*nodes.back(), true));
  EXPECT_EQ(PhasesOf(nodes.back()->_Fasen, 3), ConductorSet({gL3}));
}

TEST(ConductorIslands, AnalysesOfSeparateNetworksRunAtTheSameTime) {
  // Each worker of the network loading analyses its own copy; nothing may be shared.
  constexpr int kNetworks = 4;
  std::vector<std::unique_ptr<Net>> nets;
  std::vector<std::vector<TKnooppunt*>> feeders;
  for (int i = 0; i < kNetworks; ++i) {
    nets.push_back(std::make_unique<Net>());
    feeders.push_back(nets.back()->LongFeeder(2000 + 500 * i));
    // Opens L2 where the cable enters node 1000. Node 999 keeps all three phases, and everything
    // from node 1000 on lacks L2, hence "010" at the end of the feeder.
    feeders.back()[1000]->SecTakken[0]->Sec_s_L2 = false;  // L2 stops halfway
  }
  std::vector<std::thread> workers;
  for (int i = 0; i < kNetworks; ++i) {
    // The index is captured by value because the loop changes it while the threads run. The
    // vectors are captured by reference and are not resized until after the join.
    workers.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) {
        ApplyNetworkSetting(*nets[i]->net);
        DetermineIslands(*nets[i]->net, true);
        DetermineConductorIslands(*nets[i]->net);
        DetermineConductorPhases(*nets[i]->net);
      }
    });
  }
  for (std::thread& w : workers) w.join();
  for (int i = 0; i < kNetworks; ++i) {
    // The ordinary island analysis still sees the feeder as connected, since only one phase is
    // open.
    EXPECT_FALSE(feeders[i].back()->Eiland);
    EXPECT_EQ(IslandFlags(feeders[i].back()->WexaEiland).substr(0, 3), "010");
    EXPECT_EQ(IslandFlags(feeders[i][999]->WexaEiland).substr(0, 3), "000");
  }
}

}  // namespace
}  // namespace wexa
