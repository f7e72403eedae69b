/*
 * Checks the questions asked about network objects: switch states, which conductors have data,
 * joints, sides and earthing nodes, and the grouping of cables into main cables by name. The
 * fixture builds small networks in which branches and nodes refer to each other, because some
 * functions start from the branch and others from the lists in the node. Tests often change one
 * flag or list entry and ask again, so the order of the steps within a test matters. The main
 * cable tests build on the joint rules, since joints influence which nodes become the ends.
 */
#include "core/engineering/objecttests.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {
namespace {

// Objects owned by the fixture; the model's destructors free nothing, so the raw pointers
// between them are only cleaned up here.
class ObjectTests : public ::testing::Test {
 protected:
  // Presentations and parts come from plain new and are deleted here. The objects in owned_ go
  // only after this body, while still holding pointers to what was just deleted, so their
  // destructors must not follow them.
  ~ObjectTests() override {
    for (auto* p : presentations_) delete p;
    for (auto* d : parts_) delete d;
  }
  // The default symbol is a circle, with which a node can count as a joint. Tests that need a node
  // that is no joint pass a bar symbol instead.
  TKnooppunt& Node(double unom, TKnooppuntSymbool symbol = ksDichteCirkel) {
    auto& n = Own<TKnooppunt>();
    n.Unom = unom;
    auto* p = new TKnooppuntPresentatie();
    p->Symbool = symbol;
    presentations_.push_back(p);
    n.Presentaties.push_back(p);
    return n;
  }
  // ForceUndeleted makes the object count as active. The reference is taken before the pointer
  // moves into owned_, and it stays valid when that vector grows because the object itself does
  // not move.
  template <class T>
  T& Own() {
    auto p = std::make_unique<T>();
    p->ForceUndeleted = true;
    T& ref = *p;
    owned_.push_back(std::move(p));
    return ref;
  }
  // Links both directions: the branch gets its end nodes, and each node lists the branch under the
  // side it connects to. With only one direction set, the functions that start from a node would
  // not see the branch.
  template <class T>
  T& Branch(TKnooppunt& a, TKnooppunt& b) {
    auto& t = Own<T>();
    t.FirstKnoop = &a;
    t.SecKnoop = &b;
    a.FirstTakken.push_back(&t);
    b.SecTakken.push_back(&t);
    return t;
  }
  // One part with a parallel count of 1, so the cable's length equals the part's. Without a type
  // the cable has no conductor data, which the main cable tests do not need.
  TKabel& Cable(TKnooppunt& a, TKnooppunt& b, const char* name, double length, TKabeltype* type = nullptr) {
    auto& c = Branch<TKabel>(a, b);
    c.Naam = name;
    auto* part = new TKabeldeel();
    part->Lengte = length;
    part->Parallel = 1;
    part->Kabeltype = type;
    parts_.push_back(part);
    c.Kabeldelen.push_back(part);
    return c;
  }

  std::vector<std::unique_ptr<TKardonObject>> owned_;
  std::vector<TKnooppuntPresentatie*> presentations_;
  std::vector<TKabeldeel*> parts_;
};

// One closed phase is enough to call a side closed, whichever phase it is. A side number the
// object does not have gives false rather than an error.
TEST_F(ObjectTests, SwitchStates) {
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& c = Branch<TKabel>(a, b);
  c.First_s_L3 = true;
  EXPECT_TRUE(IsBranchSideClosed(c, 1));
  EXPECT_FALSE(IsBranchSideClosed(c, 2));
  c.Sec_s_L1 = true;
  EXPECT_TRUE(IsBranchSideClosed(c, 2));
  EXPECT_FALSE(IsBranchSideClosed(c, 3));
  TDwTrafo d;
  d.ThirdClosed = true;
  EXPECT_TRUE(IsThreeWindingTransformerSideClosed(d, 3));
  EXPECT_FALSE(IsThreeWindingTransformerSideClosed(d, 1));
  EXPECT_FALSE(IsThreeWindingTransformerSideClosed(d, 4));
  TBelasting load;
  EXPECT_FALSE(IsElementClosed(load));
  load.s_L2 = true;
  EXPECT_TRUE(IsElementClosed(load));
}

// Presence depends on the cable type, the kind of branch and the voltage of the nodes. The types
// differ on purpose: noPhase has Nul set and earth data but no phase data, while full has phase
// and extra conductor data but no earth data.
TEST_F(ObjectTests, ConductorPresence) {
  auto& lv1 = Node(0.4);
  auto& lv2 = Node(0.4);
  auto& mv1 = Node(10);
  auto& mv2 = Node(10);
  TKabeltype noPhase;
  noPhase.Nul = 1;
  noPhase.r_a = 0.5;
  TKabeltype full;
  full.r_g = 0.2;
  full.Nul = 1;
  full.x_h = 0.1;
  auto& c0 = Cable(lv1, lv2, "", 10, &noPhase);
  auto& c1 = Cable(lv1, mv1, "", 10, &full);
  auto& bare = Branch<TKabel>(lv1, lv2);  // no parts at all
  auto& link = Branch<TLink>(mv1, mv2);
  auto& lvLink = Branch<TLink>(lv1, mv2);
  auto& trafo = Branch<TTrafo>(mv1, lv2);
  // Nul = 1 is not enough: without phase conductor data the neutral does not count either.
  EXPECT_FALSE(HasBranchNeutralConductor(c0, 1));
  EXPECT_FALSE(HasBranchPhaseConductorData(c0));
  EXPECT_TRUE(HasBranchEarthConductorData(c0));
  EXPECT_TRUE(HasBranchNeutralConductor(c1, 1));
  EXPECT_FALSE(HasBranchNeutralConductor(c1, 2));  // medium-voltage end
  // Side 3 is satisfied by the low-voltage end alone, although side 2 on its own gives false.
  EXPECT_TRUE(HasBranchNeutralConductor(c1, 3));
  EXPECT_TRUE(HasBranchExtraConductorData(c1));
  EXPECT_FALSE(HasBranchEarthConductorData(c1));
  EXPECT_FALSE(HasBranchPhaseConductorData(bare));
  EXPECT_FALSE(HasBranchNeutralConductor(bare, 1));
  EXPECT_TRUE(HasBranchNeutralConductor(link, 1));  // even between medium-voltage nodes
  EXPECT_FALSE(HasBranchExtraConductorData(link));
  EXPECT_TRUE(HasBranchExtraConductorData(lvLink));
  // A transformer never passes on extra conductors here, even with one low-voltage end, but it
  // does have a neutral on its low-voltage side.
  EXPECT_FALSE(HasBranchExtraConductorData(trafo));
  EXPECT_FALSE(HasBranchNeutralConductor(trafo, 1));
  EXPECT_TRUE(HasBranchNeutralConductor(trafo, 2));
  EXPECT_TRUE(HasBranchPhaseConductorData(trafo));

  EXPECT_TRUE(NodeHasExtraConductors(lv1));  // through c1 and the low-voltage link
  EXPECT_TRUE(NodeHasExtraConductors(mv2));  // the low-voltage link ends there
  auto& lone = Node(0.4);
  // A node without branches can still qualify by itself, through a value such as k_H2 or a switch
  // such as s_H4. Each is tried with the other one off.
  EXPECT_FALSE(NodeHasExtraConductors(lone));
  lone.k_H2 = 3;
  EXPECT_TRUE(NodeHasExtraConductors(lone));
  lone.k_H2 = 0;
  lone.s_H4 = true;
  EXPECT_TRUE(NodeHasExtraConductors(lone));
  EXPECT_TRUE(NodeHasExtraConductors(mv1));  // c1
  // Own set ForceUndeleted, so it is cleared before the cable is marked deleted. c1 was the only
  // branch giving mv1 extra conductors; the link and the transformer there do not.
  c1.ForceUndeleted = false;
  c1.ForceDeleted = true;  // not active: no longer counts
  EXPECT_FALSE(NodeHasExtraConductors(mv1));

  TAansluiting hc;
  EXPECT_FALSE(HasHouseConnectionPhaseConductorData(hc));
  hc.Kabeltype = &full;
  EXPECT_TRUE(HasHouseConnectionPhaseConductorData(hc));
  EXPECT_TRUE(HasHouseConnectionNeutralConductor(hc));
  EXPECT_FALSE(HasHouseConnectionEarthConductorData(hc));
  EXPECT_TRUE(HasHouseConnectionExtraConductorData(hc));
  hc.Kabeltype = &noPhase;
  EXPECT_FALSE(HasHouseConnectionNeutralConductor(hc));
  EXPECT_TRUE(HasHouseConnectionEarthConductorData(hc));
}

TEST_F(ObjectTests, KindsAndContent) {
  const bool loading[16] = {false, false, true, true, true, true, true, false,
                            true,  false, false, false, true, true, true, true};
  // The table covers codes 0 to 15. A code beyond it, such as 200, must give false rather than an
  // answer from outside the known range.
  for (uint8_t k = 0; k < 16; ++k) EXPECT_EQ(IsLoadingElementKindCode(k), loading[k]) << int(k);
  EXPECT_FALSE(IsLoadingElementKindCode(200));
  TPV pv;
  EXPECT_TRUE(HasElementKindLoading(pv));
  TLink link;
  // A link has a loading only when it is restricted, as otherwise there is no rating to compare
  // its current with.
  EXPECT_FALSE(HasBranchLoading(link));
  link.Beperkt = true;
  EXPECT_TRUE(HasBranchLoading(link));
  TKabel cable;
  EXPECT_TRUE(HasBranchLoading(cable));

  TAccu battery;
  TAansluiting hc;
  EXPECT_TRUE(IsBatteryObject(&battery));
  EXPECT_FALSE(IsBatteryObject(&hc));
  // A house connection counts as a battery only when its built-in battery is marked present.
  hc.Accu.Aanwezig = true;
  EXPECT_TRUE(IsBatteryObject(&hc));
  EXPECT_FALSE(IsBatteryObject(&cable));
  EXPECT_FALSE(IsBatteryObject(nullptr));

  TKnooppunt n;
  n.Unom = 99.9;
  EXPECT_FALSE(IsExtraHighVoltageNode(&n));
  n.Unom = 150;
  EXPECT_TRUE(IsExtraHighVoltageNode(&n));

  THarmonischenType h;
  EXPECT_FALSE(HasHarmonicsTypeValues(h));
  // A negative angle far into the table is enough, so the check looks for values other than 0 and
  // does not stop at the low orders.
  h.Hoeken[100] = -1;
  EXPECT_TRUE(HasHarmonicsTypeValues(h));

  EXPECT_FALSE(HasCableLoads(cable));
  TKabelKoken koken;
  cable.Kokens.push_back(&koken);
  EXPECT_TRUE(HasCableLoads(cable));
  cable.Kokens.clear();
}

TEST(ObjectTestsNetwork, PropertiesContent) {
  // Every case starts from a new network and changes one property, so a true answer can only come
  // from that property. For Datum, 1 counts as filled in and -1 does not.
  const auto with = [](auto change) {
    TNetwerk net;
    change(net.Eigenschappen);
    return HasNetworkPropertiesContent(net);
  };
  EXPECT_FALSE(with([](TNetwerkEigenschappen&) {}));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.Door = "x"; }));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.Datum = 1; }));
  EXPECT_FALSE(with([](TNetwerkEigenschappen& e) { e.Datum = -1; }));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.Historie.Add(""); }));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.HistorieAltijd = true; }));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.Gebruikers.Add("a"); }));
  EXPECT_TRUE(with([](TNetwerkEigenschappen& e) { e.OnzichtbareKenmerken.Add("a"); }));
}

// A joint is judged by how the node is drawn and by what connects to it. The branches are added
// step by step, so each answer holds only for the network built up to that line.
TEST_F(ObjectTests, JointsAndHouseConnectionNodes) {
  auto& bar = Node(0.4, ksVerticaal);
  auto& circle = Node(0.4);
  auto& other = Node(0.4);
  Branch<TKabel>(bar, other);
  Branch<TKabel>(circle, other);
  EXPECT_FALSE(IsJointNode(bar));
  EXPECT_TRUE(IsJointNode(circle));
  EXPECT_TRUE(IsCableEndJointNode(circle));
  // This earthing configuration makes the node a joint in spite of its bar symbol.
  bar.Aardingsconfiguratie = "Mof-aarding";
  EXPECT_TRUE(IsJointNode(bar));
  // A deleted bar presentation does not count.
  auto& twoFaced = Node(0.4);
  auto* barPresentation = new TKnooppuntPresentatie();
  barPresentation->Symbool = ksHorizontaal;
  barPresentation->Deleted = true;
  presentations_.push_back(barPresentation);
  twoFaced.Presentaties.push_back(barPresentation);
  EXPECT_TRUE(IsJointNode(twoFaced));
  barPresentation->Deleted = false;
  EXPECT_FALSE(IsJointNode(twoFaced));

  EXPECT_FALSE(IsCableEndJointNode(other));  // a joint with two cables
  EXPECT_TRUE(IsJointNode(other));
  // One link among the branches is enough to end the joint, although both cables are still there.
  Branch<TLink>(other, circle);
  EXPECT_FALSE(IsJointNode(other));

  EXPECT_TRUE(IsPlainHouseConnectionNode(other));  // cables without loads and a link
  TAansluiting hc;
  other.ElementLijst.push_back(&hc);
  EXPECT_TRUE(IsPlainHouseConnectionNode(other));
  TBelasting load;
  other.ElementLijst.push_back(&load);
  EXPECT_FALSE(IsPlainHouseConnectionNode(other));
  // The load is taken out again so that the transformer added next is the only reason for the
  // false answer.
  other.ElementLijst.pop_back();
  auto& far = Node(10);
  Branch<TTrafo>(far, other);
  EXPECT_FALSE(IsPlainHouseConnectionNode(other));
  EXPECT_FALSE(IsPlainHouseConnectionNode(bar));
  auto& withLoads = Node(0.4);
  auto& loaded = Branch<TKabel>(withLoads, far);
  TKabelPV pvLoad;
  loaded.PVs.push_back(&pvLoad);
  EXPECT_FALSE(IsPlainHouseConnectionNode(withLoads));
  loaded.PVs.clear();
  EXPECT_TRUE(IsPlainHouseConnectionNode(withLoads));
}

// Sides are found by comparing node pointers: 1, 2 or 3 for the matching end and 0 for no match.
// An element has only side 1, and an object without sides, such as a node, gives 0 even for
// itself.
TEST_F(ObjectTests, SidesAndEarthingNodes) {
  auto& a = Node(10);
  auto& b = Node(0.4);
  auto& e = Node(0.4);
  auto& t = Branch<TTrafo>(a, b);
  EXPECT_EQ(GetSideAtNode(&t, &b), 2);
  EXPECT_EQ(GetSideAtNode(&t, &a), 1);
  EXPECT_EQ(GetSideAtNode(&t, &e), 0);
  EXPECT_EQ(GetSideAtNode(&t, nullptr), 0);
  TBelasting load;
  load.Knooppunt = &a;
  EXPECT_EQ(GetSideAtNode(&load, &a), 1);
  EXPECT_EQ(GetSideAtNode(&load, &b), 0);
  TDwTrafo d;
  d.FirstKnoop = &a;
  d.ThirdKnoop = &b;
  EXPECT_EQ(GetSideAtNode(&d, &b), 3);
  EXPECT_EQ(GetSideAtNode(&a, &a), 0);

  t.N2 = 2;
  t.AardingsKnooppunt2 = &e;
  // An earthing node being set is not enough. With N1 = 1 the side reports none, while N2 = 2
  // gives the node.
  t.N1 = 1;
  t.AardingsKnooppunt1 = &e;
  EXPECT_EQ(GetEarthingNode(&t, 2), &e);
  EXPECT_EQ(GetEarthingNode(&t, 1), nullptr);
  load.N = 2;
  load.AardingsKnooppunt = &e;
  EXPECT_EQ(GetEarthingNode(&load, 1), &e);
  EXPECT_EQ(GetEarthingNode(&load, 2), nullptr);
  TSyngen gen;
  gen.N = 2;
  gen.AardingsKnooppunt = &e;
  EXPECT_EQ(GetEarthingNode(&gen, 1), &e);
  TNetvoeding source;
  EXPECT_EQ(GetEarthingNode(&source, 1), nullptr);
  TSpecialTrafo st;
  st.N = 2;
  EXPECT_EQ(GetEarthingNode(&st, 1), nullptr);
}

// Cables are grouped by name regardless of case, in the order in which the names are first met, so
// B comes before A. Blank names and objects that are not cables are passed over. Lengths add up
// (100 + 50 = 150) and result flags are merged. n2, where a1 and a2 meet, is no end, which leaves
// n1 and n3.
TEST_F(ObjectTests, MainCables) {
  // Node 2 is a joint; nodes 1, 3 and 4 are drawn as bars, so no joints.
  auto& n1 = Node(0.4, ksVerticaal);
  auto& n2 = Node(0.4);
  auto& n3 = Node(0.4, ksVerticaal);
  auto& n4 = Node(0.4, ksVerticaal);
  TKabel& a1 = Cable(n1, n2, "A", 100);
  TKabel& a2 = Cable(n2, n3, "a", 50);
  TKabel& b1 = Cable(n3, n4, "B", 30);
  TKabel& unnamed = Cable(n3, n4, "  ", 30);
  a1.Resultaten.Include(bLF);
  a2.Resultaten.Include(bIEC);
  TMainCableList names;
  BuildMainCableList({&b1, &a1, &unnamed, &a2, &n1}, {}, names);
  ASSERT_EQ(names.size(), 2u);
  const THoofdkabel& B = *names[0];
  const THoofdkabel& A = *names[1];
  EXPECT_EQ(B.Naam, "B");
  EXPECT_EQ(A.Naam, "A");  // the first spelling met
  EXPECT_DOUBLE_EQ(A.Lengte, 150);
  EXPECT_EQ(A.Kabels, (std::vector<TKabel*>{&a1, &a2}));
  EXPECT_TRUE(A.Resultaten.Contains(bLF));
  EXPECT_TRUE(A.Resultaten.Contains(bIEC));
  EXPECT_EQ(A.FirstKnoop, &n1);
  EXPECT_EQ(A.SecKnoop, &n3);
  EXPECT_EQ(B.FirstKnoop, &n3);
  EXPECT_EQ(B.SecKnoop, &n4);
  // LLBool is indexed by side: it is set at n2, where the two cables meet, and not at the outer
  // end n1.
  EXPECT_FALSE(a1.LLBool[1]);
  EXPECT_TRUE(a1.LLBool[2]);
  EXPECT_TRUE(a2.LLBool[1]);
  // A and B refer to objects owned by the list, so they must not be used after this call. It also
  // empties the list, which can then be filled again.
  FreeMainCableList(names);
  EXPECT_TRUE(names.empty());

  // More cables join existing names only, and never twice.
  TKabel& b2 = Cable(n4, n2, "b", 20);
  TKabel& c = Cable(n4, n2, "C", 20);
  // b1 is in both lists but counts once, so the length is 30 + 20 = 50. C is not a name from the
  // first list and gets no entry.
  BuildMainCableList({&b1}, {&b1, &b2, &c}, names);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0]->Kabels, (std::vector<TKabel*>{&b1, &b2}));
  EXPECT_DOUBLE_EQ(names[0]->Lengte, 50);
  EXPECT_EQ(names[0]->FirstKnoop, &n3);  // n4 is shared; n2 is a joint
  EXPECT_EQ(names[0]->SecKnoop, &n2);
  FreeMainCableList(names);
}

TEST_F(ObjectTests, MainCableEndsAtJoints) {
  // One cable whose two ends are joints: the dead-end joint wins, else the first end.
  auto& j1 = Node(0.4);
  auto& j2 = Node(0.4);
  auto& j3 = Node(0.4);
  TKabel& k = Cable(j1, j2, "K", 10);
  Cable(j1, j3, "", 10);  // j1 has two branches, j2 only k
  TMainCableList names;
  BuildMainCableList({&k}, {}, names);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0]->FirstKnoop, &j2);
  EXPECT_EQ(names[0]->SecKnoop, &j1);
  FreeMainCableList(names);

  // Both ends now have a second cable, so neither is a dead end and the cable's own order of ends
  // is kept.
  auto& m1 = Node(0.4);
  auto& m2 = Node(0.4);
  auto& m3 = Node(0.4);
  TKabel& k2 = Cable(m1, m2, "K2", 10);
  Cable(m1, m3, "", 10);
  Cable(m2, m3, "", 10);
  BuildMainCableList({&k2}, {}, names);
  EXPECT_EQ(names[0]->FirstKnoop, &m1);
  EXPECT_EQ(names[0]->SecKnoop, &m2);
  FreeMainCableList(names);

  // The first free place is filled in turn. A node already stored is ignored, and so is a third
  // node once both places are taken.
  THoofdkabel h;
  AddMainCableEndNode(h, &m1);
  AddMainCableEndNode(h, &m1);
  EXPECT_EQ(h.SecKnoop, nullptr);
  AddMainCableEndNode(h, &m2);
  AddMainCableEndNode(h, &m3);
  EXPECT_EQ(h.FirstKnoop, &m1);
  EXPECT_EQ(h.SecKnoop, &m2);
}

}  // namespace
}  // namespace wexa
