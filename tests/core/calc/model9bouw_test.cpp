/*
 * Builds small networks and compares the equation numbers that BouwGeleidermodel gives their
 * conductors, mostly as whole lists, so one number too many or too few shows in all that follow.
 * TestNetwerk supplies the objects, Built runs the build, and NodeModel, BranchModel and
 * ElementModel read the model hung on an object, or null where it has none. Nodes are numbered
 * first, open or unlanded conductors get new numbers after them, and a conductor that is joined
 * repeats the number of its partner. N ends as the highest number given out. The last tests cover
 * cable splitting, parallel builds and the storage of branch blocks.
 */
#include "core/calc/model9bouw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "core/calc/model9.h"
#include "core/model/testnetwerk.h"
#include "platform/errors.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// Indices run from 1 and both bounds count, so the default takes all nine conductors: 1 to 3 the
// phases, 4 N, 5 PE, 6 to 9 H1 to H4. As a vector a mismatch prints the whole list. A 0 in it
// means the conductor has no equation.
std::vector<int32_t> Numbers(const T9Integer& k, int from = 1, int to = 9) {
  std::vector<int32_t> v;
  for (int i = from; i <= to; ++i) v.push_back(k[i]);
  return v;
}

// Builds and frees around each test so that a forgotten free shows as a leak.
struct Built {
  // Only a reference: the TestNetwerk must be declared before its Built, so that the model is
  // freed while the network still exists.
  TNetwerk& net;
  // Starts at -1, a value no build gives, so a build that leaves N alone can't pass for an empty
  // network with 0.
  int32_t N = -1;
  Built(TNetwerk& n, bool alleenDitBlad = false, uint16_t soorten = ModelElementsLoadFlow, bool prot = false)
      : net(n) {
    BouwGeleidermodel(net, alleenDitBlad, soorten, prot, 1.0, N);
  }
  // Runs on a failed ASSERT too, since that only returns from the test, so the model goes in that
  // case as well.
  ~Built() { VrijGeleidermodel(net); }
};

// Expects 0 and not the -1 that Built starts with: the build must set N even when there is nothing
// to number.
TEST(BouwGeleidermodel, EmptyNetworkHasNoEquations) {
  TestNetwerk t;
  Built b(*t.net);
  EXPECT_EQ(b.N, 0);
}

// Only the node is marked deleted, not the load on it. The load must drop out with its node, as it
// has no numbers to connect to.
TEST(BouwGeleidermodel, DeletedNodeIsLeftOut) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  a->ForceDeleted = true;
  TElement* load = t.Element(ekBelasting, a);
  Built b(*t.net);
  EXPECT_EQ(b.N, 0);
  EXPECT_EQ(NodeModel(a), nullptr);
  EXPECT_EQ(ElementModel(load), nullptr);
}

// The arrays hold H1 to H4 at 0 to 3. A kH of 1 to 3 ties that conductor to a phase and 0 ties it
// to nothing; an sH puts it on the junction that the H conductors of the node share.
struct NodeCase {
  const char* what;
  bool sNPE;
  int8_t kH[4];
  bool sH[4];
  std::vector<int32_t> expected;
};

// A joined conductor takes no number of its own and the later ones close up. With H1 on L1, H2 on
// L2 and both on the junction, L1, L2, H1 and H2 become one conductor with number 1; L3, N, PE, H3
// and H4 then get 2 to 6. With H2 and H4 on the junction but tied to no phase, H2 takes 7, H3
// takes 8 and H4 repeats 7.
TEST(BouwGeleidermodel, NodeConductorsJoinAsTheNodeSays) {
  const std::vector<NodeCase> cases = {
      {"plain", false, {0, 0, 0, 0}, {false, false, false, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"N and PE joined", true, {0, 0, 0, 0}, {false, false, false, false}, {1, 2, 3, 4, 4, 5, 6, 7, 8}},
      {"H1 tied to L2", false, {2, 0, 0, 0}, {false, false, false, false}, {1, 2, 3, 4, 5, 2, 6, 7, 8}},
      {"L1 and L2 bridged through H1, H2", false, {1, 2, 0, 0}, {true, true, false, false},
       {1, 1, 2, 3, 4, 1, 1, 5, 6}},
      {"L2 and L3 bridged through H3, H4", false, {0, 0, 2, 3}, {false, false, true, true},
       {1, 2, 2, 3, 4, 5, 6, 2, 2}},
      {"H2, H4 on the junction", false, {0, 0, 0, 0}, {false, true, false, true}, {1, 2, 3, 4, 5, 6, 7, 8, 7}},
      {"H3 and H4 tied to the same phase", false, {0, 0, 1, 1}, {false, false, false, false},
       {1, 2, 3, 4, 5, 6, 7, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestNetwerk t;
    TKnooppunt* n = t.Node();
    n->s_N_PE = c.sNPE;
    n->k_H1 = c.kH[0];
    n->k_H2 = c.kH[1];
    n->k_H3 = c.kH[2];
    n->k_H4 = c.kH[3];
    n->s_H1 = c.sH[0];
    n->s_H2 = c.sH[1];
    n->s_H3 = c.sH[2];
    n->s_H4 = c.sH[3];
    Built b(*t.net);
    ASSERT_NE(NodeModel(n), nullptr);
    EXPECT_EQ(Numbers(NodeModel(n)->K), c.expected);
    // Numbers are given without gaps, so the highest in the list is also the number of equations:
    // 8 when N and PE are joined, 6 when two phases are bridged.
    int32_t highest = 0;
    for (int32_t k : c.expected) highest = std::max(highest, k);
    EXPECT_EQ(b.N, highest);
  }
}

// Three nodes, a load, a cable with an open L2 switch at its first end and a transformer
// whose PE is open at its second end: every number in build order.
TEST(BouwGeleidermodel, NumbersFollowTheNetworkOrderWithOpenSwitches) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  bnode->s_N_PE = true;
  TKnooppunt* c = t.Node();
  TElement* load = t.Element(ekBelasting, a);
  TTak* cable = t.Branch(tkKabel, a, bnode);
  // An open switch cuts the cable's L2 from the node but leaves it in the model, so it needs an
  // equation of its own: 27, the first after the 26 of the three nodes.
  cable->First_s_L2 = false;
  auto* trafo = static_cast<TTrafo*>(t.Branch(tkTrafo, bnode, c));
  trafo->Sec_s_PE = false;
  trafo->s_N_PE = true;
  Built b(*t.net);

  EXPECT_EQ(Numbers(NodeModel(a)->K), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The load takes over the node's L1 to N and gets no new number; PE and H1 to H4 stay 0 because
  // it doesn't use them.
  EXPECT_EQ(Numbers(ElementModel(load)->K), (std::vector<int32_t>{1, 2, 3, 4, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Numbers(NodeModel(bnode)->K), (std::vector<int32_t>{10, 11, 12, 13, 13, 14, 15, 16, 17}));
  EXPECT_EQ(Numbers(NodeModel(c)->K), (std::vector<int32_t>{18, 19, 20, 21, 22, 23, 24, 25, 26}));
  const TWexa9Branch* k = BranchModel(cable);
  EXPECT_EQ(Numbers(k->VanK), (std::vector<int32_t>{1, 27, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Numbers(k->NaarK), (std::vector<int32_t>{10, 11, 12, 13, 13, 14, 15, 16, 17}));
  const TWexa9Branch* tr = BranchModel(trafo);
  // The transformer has no H conductors, so 6 to 9 stay 0 at both ends, unlike the cable above,
  // which carries all nine.
  EXPECT_EQ(Numbers(tr->VanK), (std::vector<int32_t>{10, 11, 12, 13, 13, 0, 0, 0, 0}));
  EXPECT_EQ(Numbers(tr->NaarK), (std::vector<int32_t>{18, 19, 20, 21, 28, 0, 0, 0, 0}));
  EXPECT_EQ(tr->AardK, 21);  // PE open, N and PE linked in the transformer: earthed through N
  EXPECT_EQ(tr->Inom_a, 10000.0);
  // 9 + 8 + 9 for the nodes, the second being one short by its joined N and PE, plus 27 for the
  // cable's open L2 and 28 for the transformer's open PE.
  EXPECT_EQ(b.N, 28);
}

// After 18 node numbers the first end takes 19 and 20 for its two conductors that land nowhere,
// then the second end takes 21 for its open H2. The third conductor lands on L1 and so shares
// number 1 without needing a new one.
TEST(BouwGeleidermodel, CableConductorsLandWhereTheirLandingSays) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, bnode));
  cable->First_k[1] = 0;   // not landed: floats even with its switch closed
  cable->First_k[2] = 12;  // outside 1..9
  cable->First_k[3] = 1;   // L3 of the cable on L1 of the node
  cable->Sec_s_H2 = false;
  Built b(*t.net);
  const TWexa9Branch* k = BranchModel(cable);
  EXPECT_EQ(Numbers(k->VanK), (std::vector<int32_t>{19, 20, 1, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Numbers(k->NaarK), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 21, 17, 18}));
  EXPECT_EQ(b.N, 21);
}

// All nine conductors of a link run through, so the open H3 at the first end floats on 19 while
// the second end keeps the node's own number. With Beperkt set, the single Inom must reach all
// four ratings of the model.
TEST(BouwGeleidermodel, LinkJoinsAuxiliaryConductorsAndRatesThemAllAlike) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  auto* link = static_cast<TLink*>(t.Branch(tkLink, a, bnode));
  link->First_s_H3 = false;
  link->Beperkt = true;
  link->Inom = 250.0;
  Built b(*t.net);
  const TWexa9Branch* m = BranchModel(link);
  EXPECT_EQ(Numbers(m->VanK), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 19, 9}));
  EXPECT_EQ(Numbers(m->NaarK, 6, 9), (std::vector<int32_t>{15, 16, 17, 18}));
  EXPECT_EQ(m->Inom, 250.0);
  EXPECT_EQ(m->Inom_n, 250.0);
  EXPECT_EQ(m->Inom_a, 250.0);
  EXPECT_EQ(m->Inom_h, 250.0);
}

// Elements take new numbers in the order they were added: 10 for the open L2 of the first load, 11
// for the star point of the load without N, 12 for the generator and 13 for the three-phase motor.
// The single-phase motor uses the node's N, number 4, as its return and adds nothing.
TEST(BouwGeleidermodel, ElementsGetTheirOwnStarPointWhereTheyNeedOne) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TElement* load = t.Element(ekBelasting, a);
  load->s_L2 = false;
  TElement* noN = t.Element(ekBelasting, a);
  noN->s_N = false;
  TElement* asyngen = t.Element(ekASynGen, a);
  TElement* motor = t.Element(ekASynMot, a);
  TElement* motor1 = t.Element(ekASynMot, a);
  static_cast<TASynMot*>(motor1)->AsynMotType->Eenfasig = true;
  Built b(*t.net);
  EXPECT_EQ(Numbers(ElementModel(load)->K, 1, 5), (std::vector<int32_t>{1, 10, 3, 4, 0}));
  EXPECT_EQ(Numbers(ElementModel(noN)->K, 1, 4), (std::vector<int32_t>{1, 2, 3, 11}));
  EXPECT_EQ(Numbers(ElementModel(asyngen)->K, 1, 4), (std::vector<int32_t>{1, 2, 3, 12}));
  EXPECT_EQ(Numbers(ElementModel(motor)->K, 1, 4), (std::vector<int32_t>{1, 2, 3, 13}));
  EXPECT_EQ(Numbers(ElementModel(motor1)->K, 1, 4), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(b.N, 13);
}

TEST(BouwGeleidermodel, OnlyTheChosenElementKindsAreModelled) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  std::vector<TElement*> all;
  for (uint8_t kind = 1; kind <= 15; ++kind) all.push_back(t.Element(kind, a));
  {
    // The braces end this model before the next build on the same network, so that the second half
    // can't see element models left over from the first.
    Built b(*t.net);
    for (TElement* e : all) {
      const uint8_t kind = GetElementKindCode(e);
      // These five kinds get no model even under the default selection, so code that walks the
      // elements has to expect a null ElementModel.
      const bool modelled = kind != ekSynMot && kind != ekASynMotGroep && kind != ekTrafoBel && kind != ekSpoel &&
                            kind != ekWindturbine;
      EXPECT_EQ(ElementModel(e) != nullptr, modelled) << int(kind);
    }
  }
  {
    // The narrower mask leaves out loads and machines, though they sit on the same node as the
    // kinds that stay.
    Built b(*t.net, false, ModelElementsVoltageStiffness);
    for (TElement* e : all) {
      const uint8_t kind = GetElementKindCode(e);
      EXPECT_EQ(ElementModel(e) != nullptr, kind == ekNetvoeding || kind == ekNultrafo || kind == ekAansluiting)
          << int(kind);
    }
  }
}

TEST(BouwGeleidermodel, MachinePowersComeFromTheTypes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  auto* syn = static_cast<TSyngen*>(t.Element(ekSyngen, a));
  syn->SyngenType->Snom = 2.0;
  syn->SyngenType->Cosnom = 0.8;
  auto* mot = static_cast<TASynMot*>(t.Element(ekASynMot, a));
  mot->AsynMotType->Pmnom = 0.09;
  mot->AsynMotType->Rendement = 90.0;
  auto* bad = static_cast<TASynMot*>(t.Element(ekASynMot, a));
  bad->AsynMotType->Pmnom = 0.09;
  // Would divide by zero in the step from Pmnom to MachinePnom.
  bad->AsynMotType->Rendement = 0.0;
  auto* accu = static_cast<TAccu*>(t.Element(ekAccu, a));
  accu->Capaciteit = 0.1;
  accu->Crate = 2.0;
  accu->Inverter.Pnom = 0.15;
  auto* pv = static_cast<TPV*>(t.Element(ekPV, a));
  pv->Inverter.Pnom = 0.004;
  Built b(*t.net);
  EXPECT_DOUBLE_EQ(ElementModel(syn)->MachinePnom, 1.6);
  EXPECT_DOUBLE_EQ(ElementModel(mot)->MachinePnom, 0.1);
  EXPECT_EQ(ElementModel(bad)->MachinePnom, 0.0);  // unknown rather than infinite
  EXPECT_DOUBLE_EQ(ElementModel(accu)->MachinePnom, 0.15);
  EXPECT_DOUBLE_EQ(ElementModel(pv)->MachinePnom, 0.004);
}

// A connection brings its own nodes: NodeVoor behind the cable and NodeAchter behind the
// protection. Its joined N and PE make NodeVoor eight numbers, 10 to 17. With protections the back
// node gets 18 to 21 for L1 to N and shares the rest; without them it is the same as the front
// node.
TEST(BouwGeleidermodel, HouseConnectionGetsItsNodesCableAndProtection) {
  for (bool prot : {false, true}) {
    SCOPED_TRACE(prot);
    TestNetwerk t;
    TKnooppunt* a = t.Node();
    auto* h = static_cast<TAansluiting*>(t.Element(ekAansluiting, a));
    h->k[2] = 3;  // its L2 on the node's L3
    h->s_Nh_PEh = true;
    h->Iaardlek = 30.0;
    h->Windmolen.Kabel.Lengte = 12.0;
    h->Kabeltype->Nul = 1.0;
    h->Kabeltype->Inom_a = 40.0;
    h->Stroomtype->Inom = 25.0;
    Built b(*t.net, false, ModelElementsLoadFlow, prot);
    const TWexa9Element* m = ElementModel(h);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Numbers(m->K), (std::vector<int32_t>{1, 3, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Numbers(m->NodeVoor->K), (std::vector<int32_t>{10, 11, 12, 13, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Numbers(m->Branch->VanK), Numbers(m->K));
    EXPECT_EQ(Numbers(m->Branch->NaarK), Numbers(m->NodeVoor->K));
    EXPECT_EQ(m->Branch->Inom_a, 40.0);
    EXPECT_DOUBLE_EQ(m->Branch->Inom_n, m->Branch->Inom);
    if (prot) {
      EXPECT_EQ(Numbers(m->NodeAchter->K), (std::vector<int32_t>{18, 19, 20, 21, 13, 14, 15, 16, 17}));
      ASSERT_NE(m->HouseProt, nullptr);
      EXPECT_EQ(m->HouseProt->WexaObject, h);
      // Iaardlek is in mA and Ie in A: 30 becomes 0.03.
      EXPECT_DOUBLE_EQ(m->HouseProt->Ie, 0.03);
      EXPECT_EQ(m->HouseProt->Te, 0.3);
      // Index 0 of Van and Naar is the neutral and 1 to 3 are the phases. The neutral goes from 13
      // to 21 because this protection switches it too.
      EXPECT_EQ(m->HouseProt->Van[0], 13);
      EXPECT_EQ(m->HouseProt->Naar[0], 21);
      EXPECT_EQ(m->HouseProt->Van[2], 11);
      EXPECT_EQ(m->HouseProt->Naar[2], 19);
      EXPECT_EQ(m->HouseProt->N, 13);
      EXPECT_EQ(m->HouseProt->SmeltveiligheidType, nullptr);  // the connection's fuse type is empty
      EXPECT_EQ(m->HouseProt->StroomType, h->Stroomtype);
    } else {
      EXPECT_EQ(Numbers(m->NodeAchter->K), (std::vector<int32_t>{10, 11, 12, 13, 13, 14, 15, 16, 17}));
      EXPECT_EQ(m->HouseProt, nullptr);
    }
    // The first number still free after the connection's own nodes. The wind turbine's cable has a
    // length, so its L1 to N take the four from here on and N ends at next + 3: 25 with
    // protections, 21 without.
    const int32_t next = prot ? 22 : 18;
    // The PV inverter has no cable of its own; the wind turbine's cable gives its node numbers.
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(m->NodePV->K[i], m->NodeAchter->K[i]);
      EXPECT_EQ(m->NodeWind->K[i], next + i - 1);
    }
    EXPECT_EQ(b.N, next + 3);
  }
}

// The open N and PE at the entry are numbered first, 10 and 11, then the front node from 12.
// Without protection the back node shares L1 to N with it, but its PE and H1 to H4 are joined by
// nothing and take 21 to 25.
TEST(BouwGeleidermodel, HouseConnectionBackNodeKeepsOwnAuxiliaryConductorsWhenNotJoined) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  auto* h = static_cast<TAansluiting*>(t.Element(ekAansluiting, a));
  h->s_N = false;
  h->s_PE = false;
  h->s_PEh_PEh = false;
  h->s_Hh = false;
  Built b(*t.net);
  const TWexa9Element* m = ElementModel(h);
  EXPECT_EQ(Numbers(m->K), (std::vector<int32_t>{1, 2, 3, 10, 11, 6, 7, 8, 9}));
  EXPECT_EQ(Numbers(m->NodeVoor->K), (std::vector<int32_t>{12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(Numbers(m->NodeAchter->K), (std::vector<int32_t>{12, 13, 14, 15, 21, 22, 23, 24, 25}));
}

// A protection keeps the old number on its Van side and gets a new one on its Naar side, which
// then replaces the old one in the K of the branch or element. The cable thus starts at 19, 20, 21
// and no longer at the node's 1, 2, 3. Only a protection that switches the neutral renumbers it as
// well.
TEST(BouwGeleidermodel, ProtectionsSitBetweenTheEndAndNewNumbers) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  TTak* cable = t.Branch(tkKabel, a, bnode);
  auto* fuse = static_cast<TSmeltVeiligheid*>(t.Secondary(skSmeltVeiligheid, cable, 1));
  fuse->SmeltveiligheidType->Inom = 100.0;
  fuse->SmeltveiligheidType->Driefasig = true;
  auto* breaker = static_cast<TVermogenSchakelaar*>(t.Secondary(skVermogenSchakelaar, cable, 2));
  // The earth-fault function makes the breaker switch N too, so it takes four numbers, 22 to 25,
  // where the fuse takes three. Ie and Te come from the type set here.
  breaker->Aard1 = true;
  breaker->Aardtype1->Igroot = 0.5;
  breaker->Aardtype1->Tgroot = 0.2;
  TElement* load = t.Element(ekBelasting, bnode);
  auto* plain = static_cast<TVermogenSchakelaar*>(t.Secondary(skVermogenSchakelaar, load, 1));
  t.Secondary(skSmeltVeiligheid, cable, 1);  // a second fuse in the same place is left out
  t.Secondary(skMeetveld, cable, 2);         // not a protection
  Built b(*t.net, false, ModelElementsLoadFlow, true);

  // a: 1..9, b: 10..18; cable numbers need nothing new; then the protections in list order.
  const TWexa9Branch* k = BranchModel(cable);
  ASSERT_NE(k->FirstProt, nullptr);
  EXPECT_EQ(k->FirstProt->WexaObject, fuse);
  EXPECT_EQ(k->FirstProt->SmeltveiligheidType, fuse->SmeltveiligheidType);
  EXPECT_TRUE(k->FirstProt->Driefasig);
  EXPECT_EQ((std::vector<int32_t>{k->FirstProt->Van[0], k->FirstProt->Van[1], k->FirstProt->Van[2],
                                  k->FirstProt->Van[3]}),
            (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ((std::vector<int32_t>{k->FirstProt->Naar[0], k->FirstProt->Naar[1], k->FirstProt->Naar[2],
                                  k->FirstProt->Naar[3]}),
            (std::vector<int32_t>{0, 19, 20, 21}));
  // The neutral's number is kept here even when the protection doesn't switch it and Van[0] and
  // Naar[0] are 0.
  EXPECT_EQ(k->FirstProt->N, 4);
  EXPECT_EQ(Numbers(k->VanK, 1, 5), (std::vector<int32_t>{19, 20, 21, 4, 5}));

  ASSERT_NE(k->SecProt, nullptr);
  EXPECT_TRUE(k->SecProt->Driefasig);
  EXPECT_EQ(k->SecProt->Ie, 0.5);
  EXPECT_EQ(k->SecProt->Te, 0.2);
  EXPECT_EQ(k->SecProt->Van[0], 13);
  EXPECT_EQ(k->SecProt->Naar[0], 25);  // the neutral is switched behind the earth-fault breaker
  EXPECT_EQ(Numbers(k->NaarK, 1, 5), (std::vector<int32_t>{22, 23, 24, 25, 14}));
  EXPECT_EQ(k->SecProt->N, 13);

  const TWexa9Element* e = ElementModel(load);
  ASSERT_NE(e->Prot, nullptr);
  EXPECT_EQ(e->Prot->WexaObject, plain);
  EXPECT_EQ(e->Prot->Van[0], 0);
  EXPECT_EQ(e->Prot->Naar[0], 0);
  EXPECT_EQ(Numbers(e->K, 1, 4), (std::vector<int32_t>{26, 27, 28, 13}));
  // 18 for the nodes, 3 for the fuse, 4 for the breaker and 3 for the load's breaker. Had the
  // second fuse or the Meetveld been modelled, this would be higher.
  EXPECT_EQ(b.N, 28);
}

// The H conductors have protections of their own, made from the types in the cable and not from
// secondaries. Here index 1 of Van and Naar is H1, going from 6 to 19, and all four conductors
// move to 19 to 22. The second end's types are left empty, so it gets none.
TEST(BouwGeleidermodel, CableAuxiliaryProtectionsOnlyWithTypes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, bnode));
  cable->First_h_Stroomtype->Inom = 16.0;  // no longer empty
  Built b(*t.net, false, ModelElementsLoadFlow, true);
  const TWexa9Branch* k = BranchModel(cable);
  ASSERT_NE(k->First_h_Prot, nullptr);
  EXPECT_EQ(k->Sec_h_Prot, nullptr);
  EXPECT_EQ(k->First_h_Prot->WexaObject, cable);
  EXPECT_EQ(k->First_h_Prot->StroomType, cable->First_h_Stroomtype);
  EXPECT_EQ(k->First_h_Prot->SmeltveiligheidType, nullptr);
  EXPECT_EQ(k->First_h_Prot->Van[1], 6);
  EXPECT_EQ(k->First_h_Prot->Naar[1], 19);
  EXPECT_EQ(k->First_h_Prot->N, 4);
  EXPECT_EQ(Numbers(k->VanK, 6, 9), (std::vector<int32_t>{19, 20, 21, 22}));
}

TEST(BouwGeleidermodel, OnlyTheSheetsObjectsWithAlleenDitBlad) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  TKnooppunt* c = t.Node();
  TTak* ab = t.Branch(tkLink, a, bnode);
  TTak* bc = t.Branch(tkLink, bnode, c);
  TElement* la = t.Element(ekBelasting, a);
  TElement* lb = t.Element(ekBelasting, bnode);
  // LLBool[1] marks what is on the sheet. The load on the second node is left unmarked: that its
  // node is there isn't enough to model it.
  for (TKardonObject* o : std::vector<TKardonObject*>{a, bnode, ab, la}) o->LLBool[1] = true;
  bc->LLBool[1] = true;  // its end node c is not on the sheet: nothing to join
  Built b(*t.net, true);
  EXPECT_NE(NodeModel(a), nullptr);
  EXPECT_NE(NodeModel(bnode), nullptr);
  EXPECT_EQ(NodeModel(c), nullptr);
  EXPECT_NE(BranchModel(ab), nullptr);
  EXPECT_EQ(BranchModel(bc), nullptr);
  EXPECT_NE(ElementModel(la), nullptr);
  EXPECT_EQ(ElementModel(lb), nullptr);
  EXPECT_EQ(b.N, 18);
}

TEST(VrijGeleidermodel, FreesEverythingAndClearsTheLinks) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  TTak* cable = t.Branch(tkKabel, a, bnode);
  TElement* h = t.Element(ekAansluiting, bnode);
  t.Secondary(skSmeltVeiligheid, cable, 1);
  t.Secondary(skSmeltVeiligheid, h, 1);
  // No Built here: the test has to look at the objects after the free, and builds a second time
  // itself.
  int32_t N = 0;
  BouwGeleidermodel(*t.net, false, ModelElementsLoadFlow, true, 1.0, N);
  // The fault engines hang situations on the protections; the free takes them along.
  BranchModel(cable)->FirstProt->Situations.push_back(new TWexaProtectionSituation());
  // The connection carries two protections, HouseProt from its own data and Prot from the
  // secondary fuse. The situations are owned by the protection from here on, so the test doesn't
  // delete them.
  ElementModel(h)->HouseProt->Situations.push_back(new TWexaProtectionSituation());
  ElementModel(h)->Prot->Situations.push_back(new TWexaProtectionSituation());
  VrijGeleidermodel(*t.net);
  EXPECT_EQ(NodeModel(a), nullptr);
  EXPECT_EQ(NodeModel(bnode), nullptr);
  EXPECT_EQ(BranchModel(cable), nullptr);
  EXPECT_EQ(ElementModel(h), nullptr);
  // A second build on the same network starts from scratch.
  BouwGeleidermodel(*t.net, false, ModelElementsLoadFlow, true, 1.0, N);
  EXPECT_GT(N, 0);
  VrijGeleidermodel(*t.net);
  VrijGeleidermodel(*t.net);  // freeing twice is harmless
}

// A split adds a full set of nine numbers for the point in between, 19 to 27 after the cable's 18,
// and two blocks, one for each part. The running N is passed in and out, so the caller must use
// the same variable for split and unsplit.
TEST(SplitCableModel, SplitsOnceAndGivesTheNumbersBack) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, bnode));
  Built b(*t.net);
  ASSERT_EQ(b.N, 18);
  int32_t N = b.N;
  SplitCableModel(*cable, N, 0.25);
  TWexa9Branch* m = BranchModel(cable);
  EXPECT_TRUE(m->Splitted);
  EXPECT_EQ(N, 27);
  EXPECT_EQ(m->SplitK[1], 19);
  EXPECT_EQ(m->SplitK[9], 27);
  EXPECT_EQ(m->Split_22CY99.size(), 2u);
  SplitCableModel(*cable, N, 0.5);  // only the place moves
  EXPECT_EQ(N, 27);
  EXPECT_EQ(m->SplitK[1], 19);
  EXPECT_EQ(m->SplitFractie, 0.5);
  UnsplitCableModel(*cable, N);
  EXPECT_EQ(N, 18);
  EXPECT_FALSE(m->Splitted);
  EXPECT_EQ(m->SplitK[9], 0);
  EXPECT_TRUE(m->Split_22CY99.empty());
  UnsplitCableModel(*cable, N);  // not split: nothing to give back
  EXPECT_EQ(N, 18);

  // Numbers given out after the split are not taken back with it.
  SplitCableModel(*cable, N, 0.5);
  // N is now 30 and 28 to 30 are in use elsewhere. Taking nine off would give numbers out twice,
  // so the unsplit leaves N alone unless the split's numbers are still the last.
  N += 3;
  UnsplitCableModel(*cable, N);
  EXPECT_EQ(N, 30);
}

// Three numbers are left below the limit and a split needs nine. The check has to come before any
// change, so that after the throw the cable is still whole and N still fits the model.
TEST(BouwGeleidermodel, EquationCountBeyondThirtyTwoBitsFailsCleanly) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* bnode = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, bnode));
  Built b(*t.net);
  int32_t N = std::numeric_limits<int32_t>::max() - 3;
  EXPECT_THROW(SplitCableModel(*cable, N, 0.5), EWexaError);
  EXPECT_FALSE(BranchModel(cable)->Splitted);
  EXPECT_EQ(N, std::numeric_limits<int32_t>::max() - 3);
}

}  // namespace
}  // namespace wexa

namespace wexa {
namespace {

// Quick load flows build models on network copies in several threads at once.
TEST(BouwGeleidermodel, NetworksBuildInParallelThreads) {
  constexpr int threads = 4;
  std::vector<std::unique_ptr<model_testnet::TestNetwerk>> nets;
  for (int k = 0; k < threads; ++k) {
    // The networks are built alike, so their counts must agree. The mix of links, cables, loads
    // and house connections takes the build through its different ways of numbering.
    auto t = std::make_unique<model_testnet::TestNetwerk>();
    TKnooppunt* prev = t->Node();
    for (int i = 0; i < 50; ++i) {
      TKnooppunt* n = t->Node();
      t->Branch(i % 5 == 0 ? tkLink : tkKabel, prev, n);
      t->Element(i % 3 == 0 ? ekAansluiting : ekBelasting, n);
      prev = n;
    }
    nets.push_back(std::move(t));
  }
  // Sized before the threads start and written by each in its own slot, so it needs no lock.
  std::vector<int32_t> counts(threads, -1);
  std::vector<std::thread> workers;
  for (int k = 0; k < threads; ++k)
    workers.emplace_back([&, k] {
      // Repeated so that builds and frees of different threads overlap. Numbering state shared
      // between networks could then show as a count that differs.
      for (int round = 0; round < 20; ++round) {
        int32_t N = 0;
        BouwGeleidermodel(*nets[static_cast<size_t>(k)]->net, false, ModelElementsLoadFlow, true, 1.0, N);
        counts[static_cast<size_t>(k)] = N;
        VrijGeleidermodel(*nets[static_cast<size_t>(k)]->net);
      }
    });
  for (std::thread& w : workers) w.join();
  for (int32_t n : counts) EXPECT_EQ(n, counts[0]);
  EXPECT_GT(counts[0], 0);
}

// Blocks whose second end mirrors the first bit for bit are kept once, read as all four, and
// a write gives the array its four blocks back without touching the other entries.
TEST(BranchBlocksTest, MirroredEndsAreKeptOnceAndSplitOnWrite) {
  T22CY99 Y{};
  for (int32_t i = 1; i <= 5; ++i)
    for (int32_t j = 1; j <= 5; ++j) {
      // The values differ when i and j are swapped, 2.0 at (1, 2) against 2.5 at (2, 1), so a
      // block read transposed would fail.
      Y[1][1][i][j] = Y[2][2][i][j] = TComplex{i + 0.5 * j, -1.0 * i * j};
      Y[1][2][i][j] = Y[2][1][i][j] = TComplex{-0.25 * i, j + 0.125};
    }
  // Compares exactly, without a tolerance, since the storage may not change a bit. The == does
  // take -0.0 for 0.0, which is why the sign is checked separately at the end. Row counts from 0,
  // hence j - 1.
  const auto expectAll = [&](const TBranchBlocks& B, const T22CY99& want) {
    for (int32_t a = 1; a <= 2; ++a)
      for (int32_t b = 1; b <= 2; ++b)
        for (int32_t i = 1; i <= 5; ++i) {
          for (int32_t j = 1; j <= 5; ++j) {
            const TComplex v = B(a, b, i, j);
            ASSERT_TRUE(v.re == want[a][b][i][j].re && v.im == want[a][b][i][j].im) << a << b << i << j;
            ASSERT_EQ(B.Row(a, b, i)[j - 1].re, want[a][b][i][j].re);
          }
          ASSERT_EQ(B(a, b, i, 9).re, 0.0);  // beyond the dimension reads zero
        }
  };
  TBranchBlocks B;
  AssignBranchBlocks(B, Y, 5);
  EXPECT_TRUE(B.Mirrored());
  expectAll(B, Y);

  // Before this write (1, 1) and (2, 2) share one copy. The write must separate them first, or the
  // entry at (1, 1, 3, 4), still 5 - 12j, would change along with it.
  B(2, 2, 3, 4) = TComplex{7.0, 8.0};
  EXPECT_FALSE(B.Mirrored());
  T22CY99 changed = Y;
  changed[2][2][3][4] = TComplex{7.0, 8.0};
  expectAll(B, changed);

  // A negative zero against a zero is a difference: such blocks keep all four.
  T22CY99 Z = Y;
  Z[1][2][5][5] = TComplex{0.0, 1.0};
  Z[2][1][5][5] = TComplex{-0.0, 1.0};
  TBranchBlocks C;
  AssignBranchBlocks(C, Z, 5);
  EXPECT_FALSE(C.Mirrored());
  expectAll(C, Z);
  EXPECT_TRUE(std::signbit(C(2, 1, 5, 5).re));
  // Reading beyond the dimension gives zero, but there is no place to store a value there, so a
  // write at column 6 of 5 is refused.
  EXPECT_THROW(C(1, 1, 1, 6) = ComplexOne, std::out_of_range);
}

}  // namespace
}  // namespace wexa
