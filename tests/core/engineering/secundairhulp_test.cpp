/*
 * Exercises the helpers that take a secondary object, follow its carrier and side to a node, a
 * field name, a switch state or a current, and decide what may be placed or merged. The fixture
 * builds each network by hand: its factories create an object, wire the pointers and, where a net
 * list is filled, register it there. Tests then change flags or fields on the live objects and ask
 * again, so later expectations in a test depend on the changes before them. The last tests cover
 * grid snapping, voltage classes and the clearing of scratch fields.
 */
#include "core/engineering/secundairhulp.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {
namespace {

// A small network of objects owned by the fixture; the network's lists only point at them
// (the model's destructors free nothing).
class SecondaryHelpers : public ::testing::Test {
 protected:
  template <class T>
  T& Make() {
    auto p = std::make_unique<T>();
    p->ForceUndeleted = true;  // an object without presentations would count as deleted
    T& ref = *p;
    // Moving the unique_ptr leaves the object where it is, so references handed out earlier stay
    // valid when the vector grows.
    owned_.push_back(std::move(p));
    return ref;
  }
  TKnooppunt& Node(double unom) {
    auto& n = Make<TKnooppunt>();
    n.Unom = unom;
    net.KnoopLijst.push_back(&n);
    return n;
  }
  // Side 1 is a and side 2 is b. The branch is entered in a.FirstTakken and b.SecTakken as well as
  // in the net, because node-based searches start from the node's own lists.
  template <class T>
  T& Branch(TKnooppunt& a, TKnooppunt& b) {
    auto& t = Make<T>();
    t.FirstKnoop = &a;
    t.SecKnoop = &b;
    a.FirstTakken.push_back(&t);
    b.SecTakken.push_back(&t);
    net.TakLijst.push_back(&t);
    return t;
  }
  // The carrier gets no pointer back; only the net's list links the two, which is why the lookups
  // by carrier and side take the net. The side is not checked, so tests can pass 0 or 3 on
  // purpose.
  template <class T>
  T& Secondary(TKardonObject& carrier, int8_t side) {
    auto& s = Make<T>();
    s.KardonObject = &carrier;
    s.Zijde = side;
    net.SecundairLijst.push_back(&s);
    return s;
  }
  // An element is entered in its node's list and in no list of the net.
  template <class T>
  T& Element(TKnooppunt& n) {
    auto& e = Make<T>();
    e.Knooppunt = &n;
    n.ElementLijst.push_back(&e);
    return e;
  }

  // Members are destroyed in reverse order, so the objects go first while these lists still hold
  // their addresses.
  TNetwerk net;
  std::vector<std::unique_ptr<TKardonObject>> owned_;
};

TEST_F(SecondaryHelpers, NodesAndFieldsAtSides) {
  auto& a = Node(0.4);
  auto& b = Node(10);
  auto& c = Node(50);
  auto& cable = Branch<TKabel>(a, b);
  cable.FirstVeld = "V1";
  cable.SecVeld = "V2";
  auto& s2 = Secondary<TLastSchakelaar>(cable, 2);
  EXPECT_EQ(GetSecondaryNode(&s2), &b);
  EXPECT_EQ(GetSecondaryOppositeNode(&s2), &a);
  EXPECT_EQ(GetSecondaryFieldName(&s2), "V2");
  EXPECT_TRUE(IsSecondarySideValid(&s2));
  // A cable has no side 3: the answer is a null node and an empty name, not an exception.
  auto& s3 = Secondary<TLastSchakelaar>(cable, 3);
  EXPECT_EQ(GetSecondaryNode(&s3), nullptr);
  EXPECT_FALSE(IsSecondarySideValid(&s3));
  EXPECT_EQ(GetSecondaryFieldName(&s3), "");

  // With a node as carrier the node itself is returned, although the side counts as invalid. An
  // invalid side therefore does not imply a null node.
  auto& onNode = Secondary<TMeetveld>(a, 0);
  EXPECT_EQ(GetSecondaryNode(&onNode), &a);
  EXPECT_EQ(GetSecondaryOppositeNode(&onNode), nullptr);
  EXPECT_FALSE(IsSecondarySideValid(&onNode));

  // This carrier is left out of the net's lists, since these helpers follow the object's own
  // pointers. Side 3 has a node and a field name but no opposite node, and the voltage of the
  // nonexistent side 4 is 0.
  auto& d = Make<TDwTrafo>();
  d.FirstKnoop = &a;
  d.SecKnoop = &b;
  d.ThirdKnoop = &c;
  d.ThirdVeld = "V3";
  auto& onD = Secondary<TMeetveld>(d, 3);
  EXPECT_EQ(GetSecondaryNode(&onD), &c);
  EXPECT_EQ(GetSecondaryFieldName(&onD), "V3");
  EXPECT_EQ(GetSecondaryOppositeNode(&onD), nullptr);
  EXPECT_EQ(ObjectSideNominalVoltage(&d, 2), 10);
  EXPECT_EQ(ObjectSideNominalVoltage(&d, 4), 0);

  auto& load = Element<TBelasting>(b);
  load.Veld = "E";
  auto& onLoad = Secondary<TSmeltVeiligheid>(load, 1);
  EXPECT_EQ(GetSecondaryNode(&onLoad), &b);
  EXPECT_EQ(GetSecondaryFieldName(&onLoad), "E");
  EXPECT_EQ(GetObjectSideNode(&load, 2), nullptr);
  // Side 1 of a node gives null, unlike the secondary object at side 0 above, which did resolve to
  // its node.
  EXPECT_EQ(GetObjectSideNode(&a, 1), nullptr);
  EXPECT_EQ(GetObjectSideNode(nullptr, 1), nullptr);
  EXPECT_EQ(GetSecondaryNode(nullptr), nullptr);
}

TEST_F(SecondaryHelpers, SwitchgearAtAnEndAndPlacing) {
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& cable = Branch<TKabel>(a, b);
  auto& breaker = Secondary<TVermogenSchakelaar>(cable, 1);
  // The last argument narrows the question to switchgear with a protection function; the breaker
  // counts there only once its thermal part is present.
  EXPECT_TRUE(HasProtectionAt(net, &cable, 1, false));
  EXPECT_FALSE(HasProtectionAt(net, &cable, 1, true));  // no protection function
  breaker.Thermisch.Aanwezig = true;
  EXPECT_TRUE(HasProtectionAt(net, &cable, 1, true));
  EXPECT_EQ(FindSwitchAt(net, &cable, 1), &breaker);
  EXPECT_FALSE(HasSwitchAt(net, &cable, 2));

  auto& field = Secondary<TMeetveld>(cable, 2);
  auto& loadSwitch = Secondary<TLastSchakelaar>(cable, 2);
  (void)field;
  struct Case {
    uint8_t kind;
    int side;
    bool expected;
  };
  // Side 1 holds a circuit breaker, side 2 a measuring field and a load switch.
  const Case cases[] = {
      {skSmeltVeiligheid, 1, false},    {skSmeltVeiligheid, 2, true},   {skVermogenSchakelaar, 2, false},
      {skLastSchakelaar, 1, false},     {skMeetveld, 2, false},         {skMeetveld, 1, true},
      {skVerklikker, 1, true},          {0, 1, false},                  {6, 1, false},
  };
  // The outcome depends on what already sits at that side. The breaker at side 1 keeps out a fuse
  // and a load switch but not a measuring field or an indicator; the load switch at side 2 keeps
  // out a breaker but admits a fuse. A second measuring field is refused, and so are the kinds 0
  // and 6.
  for (const Case& c : cases)
    EXPECT_EQ(CanPlaceSecondary(c.kind, &cable, c.side, net), c.expected) << int(c.kind) << " " << c.side;

  // A deleted secondary object no longer sits there.
  loadSwitch.ForceUndeleted = false;
  // Both flags have to change, because Make set ForceUndeleted. The breaker that the table refused
  // at side 2 is now accepted.
  loadSwitch.ForceDeleted = true;
  EXPECT_TRUE(CanPlaceSecondary(skVermogenSchakelaar, &cable, 2, net));
  auto& indicator = Secondary<TVerklikker>(cable, 2);
  (void)indicator;
  EXPECT_TRUE(HasFaultIndicatorAt(net, &cable, 2));
  EXPECT_FALSE(HasFaultIndicatorAt(net, &cable, 1));
  EXPECT_TRUE(HasMeasuringFieldAt(net, &cable, 2));
}

TEST_F(SecondaryHelpers, SwitchStates) {
  struct Case {
    bool l1, l2, l3;
    int expected;
  };
  // Three equal phases give 0 (all false) or 1 (all true), and a mixture gives 2, whichever phase
  // differs.
  for (const Case& c : {Case{false, false, false, 0}, Case{true, true, true, 1}, Case{true, false, true, 2},
                        Case{false, false, true, 2}})
    EXPECT_EQ(MergeThreePhaseStates(c.l1, c.l2, c.l3), c.expected);
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& cable = Branch<TKabel>(a, b);
  cable.Sec_s_L1 = cable.Sec_s_L2 = cable.Sec_s_L3 = true;
  // Only one phase is set at side 1, so that side reports the mixed state 2, while side 2 with all
  // three set reports 1.
  cable.First_s_L2 = true;
  EXPECT_EQ(GetSidePhaseSwitchState(&cable, 1), 2);
  EXPECT_EQ(GetSidePhaseSwitchState(&cable, 2), 1);
  EXPECT_EQ(GetSidePhaseSwitchState(&cable, 3), -1);
  EXPECT_EQ(GetSidePhaseSwitchState(&a, 1), -1);
  auto& load = Element<TBelasting>(a);
  // An element does have a side 1, so unset phases give 0 there; -1 is kept for a side or object
  // without a switch state.
  EXPECT_EQ(GetSidePhaseSwitchState(&load, 1), 0);
  // The load switch reports the phases of the cable side it sits on, here side 2. A fuse on the
  // same side has no such state and gives -1.
  EXPECT_EQ(GetSwitchPhaseState(&Secondary<TLastSchakelaar>(cable, 2)), 1);
  EXPECT_EQ(GetSwitchPhaseState(&Secondary<TSmeltVeiligheid>(cable, 2)), -1);
  EXPECT_EQ(GetSwitchPhaseState(nullptr), -1);
}

TEST_F(SecondaryHelpers, NominalCurrents) {
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& cable = Branch<TKabel>(a, b);
  auto& field = Secondary<TMeetveld>(cable, 1);
  TStroomMeetTrafoType ct1, ct2;
  ct1.Naam = "CT400";
  ct1.Inom = 400;
  ct2.Naam = "CT200";
  ct2.Inom = 200;
  field.StroomMeetTrafo[1] = {true, "", &ct1};
  field.StroomMeetTrafo[2] = {true, "", &ct2};
  // A non-empty start value shows that the name is overwritten, also with an empty string when no
  // current is found.
  std::string name = "x";
  // Of the current transformers present, the one with the smallest Inom supplies both results: 200
  // out of 400 and 200.
  EXPECT_EQ(GetSecondaryInomAndTypeName(&field, name), 200);
  EXPECT_EQ(name, "CT200");
  // The type pointer stays set, so it is the flag that takes the transformer out of the
  // comparison.
  field.StroomMeetTrafo[2].Aanwezig = false;
  EXPECT_EQ(GetSecondaryInomAndTypeName(&field, name), 400);
  EXPECT_EQ(name, "CT400");
  field.StroomMeetTrafo[1].Aanwezig = false;
  EXPECT_EQ(GetSecondaryInomAndTypeName(&field, name), 0);
  EXPECT_EQ(name, "");

  auto& fuse = Secondary<TSmeltVeiligheid>(cable, 2);
  EXPECT_EQ(GetSecondaryInom(&fuse), 0);  // no type
  TSmeltveiligheidType ft;
  ft.Naam = "gG 100";
  ft.Inom = 100;
  fuse.SmeltveiligheidType = &ft;
  EXPECT_EQ(GetSecondaryInomAndTypeName(&fuse, name), 100);
  EXPECT_EQ(name, "gG 100");
  EXPECT_EQ(GetSecondaryInom(&Secondary<TVerklikker>(cable, 2)), 0);
}

TEST_F(SecondaryHelpers, TripCurrentsByDirection) {
  auto& a = Node(10);
  auto& b = Node(10);
  auto& cable = Branch<TKabel>(a, b);
  auto& fuse = Secondary<TSmeltVeiligheid>(cable, 1);
  TSmeltveiligheidType ft;
  ft.Inom = 100;
  ft.I[1] = 300;
  ft.t[1] = 100;
  ft.I[2] = 1000;
  ft.t[2] = 0.1;
  fuse.SmeltveiligheidType = &ft;
  EXPECT_EQ(GetSecondaryMinTripCurrent(&fuse), 160);  // 1.6 x Inom is below the first point
  // Now 1.6 x 250 = 400 lies above the first point of the curve, so the lower value, 300, is
  // returned.
  ft.Inom = 250;
  EXPECT_EQ(GetSecondaryMinTripCurrent(&fuse), 300);

  TStroomType forwardType, plainType;
  forwardType.InstellingSoort = 1;
  forwardType.Igroot = 400;
  forwardType.Tgroot = 0.5;
  plainType.InstellingSoort = 1;
  plainType.Igroot = 600;
  plainType.Tgroot = 0.3;
  auto& breaker = Secondary<TVermogenSchakelaar>(cable, 2);
  breaker.Stroom1 = true;
  breaker.StroomType1 = &forwardType;
  // Direction 1 puts this set's 400 in the forward result and direction 0 puts the other's 600 in
  // the undirected one. Nothing acts backward, so that result is 0.
  breaker.StroomRichting1 = 1;
  breaker.Stroom2 = true;
  breaker.StroomType2 = &plainType;
  breaker.StroomRichting2 = 0;
  // The -1 start values reveal any output left unwritten, including those that must become 0.
  double nd = -1, fw = -1, bw = -1;
  GetSecondaryMinTripCurrents(&breaker, nd, fw, bw);
  EXPECT_EQ(nd, 600);
  EXPECT_EQ(fw, 400);
  EXPECT_EQ(bw, 0);
  breaker.Stroom2 = false;  // switched off: it counts no more
  GetSecondaryMinTripCurrents(&breaker, nd, fw, bw);
  EXPECT_EQ(nd, 0);
  EXPECT_EQ(fw, 400);

  TAansluiting hc;
  EXPECT_EQ(HouseConnectionProtectionCurrent(hc), 0);
  // The fuse type still has Inom 250 and a first point at 300, the other type trips from 400; the
  // result is the lower, 300. Without either type it is 0.
  hc.Smeltveiligheidtype = &ft;
  hc.Stroomtype = &forwardType;
  EXPECT_EQ(HouseConnectionProtectionCurrent(hc), 300);
}

TEST_F(SecondaryHelpers, MergingBranchesAtANode) {
  auto& a = Node(0.4);
  auto& m = Node(0.4);
  auto& b = Node(0.4);
  auto& c1 = Branch<TKabel>(a, m);
  auto& c2 = Branch<TKabel>(m, b);
  TTak* first = nullptr;
  TTak* second = nullptr;
  EXPECT_TRUE(FindTwoCablesAtNode(m, first, second));
  EXPECT_EQ(first, &c1);  // SecTakken first
  EXPECT_EQ(second, &c2);
  EXPECT_TRUE(CanMergeBranchesAtNode(net, m, first, second));

  auto& load = Element<TBelasting>(m);
  EXPECT_FALSE(CanMergeBranchesAtNode(net, m, first, second));  // three connections
  // Deleted elements do not count as connections, so m is back to two.
  load.ForceUndeleted = false;
  load.ForceDeleted = true;
  EXPECT_TRUE(CanMergeBranchesAtNode(net, m, first, second));

  auto& fault = Secondary<TVerklikker>(c2, 1);  // sits at m
  EXPECT_FALSE(CanMergeBranchesAtNode(net, m, first, second));
  fault.Zijde = 2;  // now at b
  EXPECT_TRUE(CanMergeBranchesAtNode(net, m, first, second));

  // Two parallel cables between the same nodes are no series to merge.
  auto& p = Node(0.4);
  // Both cables meet at q, so the search succeeds, but their far ends are the same node p and
  // merging would leave a branch from p to p.
  auto& q = Node(0.4);
  Branch<TKabel>(p, q);
  Branch<TKabel>(q, p);
  EXPECT_TRUE(FindTwoCablesAtNode(q, first, second));
  EXPECT_FALSE(CanMergeBranchesAtNode(net, q, first, second));

  // A link counts for merging but not as a cable.
  auto& x = Node(0.4);
  Branch<TKabel>(b, x);
  EXPECT_TRUE(FindTwoCablesAtNode(b, first, second));
  auto& y = Node(0.4);
  Branch<TLink>(x, y);
  EXPECT_FALSE(FindTwoCablesAtNode(x, first, second));
  // Index 4 is the cable from b to x, after c1, c2 and the parallel pair. The failed search still
  // reports the one cable it found.
  EXPECT_EQ(first, net.TakLijst[4]);
  EXPECT_EQ(second, nullptr);
  // The call succeeds although second is null on entry, so it finds the branches at the node
  // itself.
  EXPECT_TRUE(CanMergeBranchesAtNode(net, x, first, second));
}

TEST_F(SecondaryHelpers, MergingNodesAndCouplings) {
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& c = Node(0.4);
  auto& link = Branch<TLink>(a, b);
  // Two nodes cannot merge while a live branch joins them; once the link is deleted they can.
  EXPECT_FALSE(CanMergeNodes(net, b, a));
  link.ForceUndeleted = false;
  link.ForceDeleted = true;
  EXPECT_TRUE(CanMergeNodes(net, b, a));
  auto& s1 = Element<TNetvoeding>(a);
  Element<TNetvoeding>(b);
  EXPECT_FALSE(IsNodeWithoutSource(a));
  // One source between the two nodes is acceptable, two are not. Deleting s1 leaves only the
  // source at b.
  EXPECT_FALSE(CanMergeNodes(net, a, b));
  s1.ForceUndeleted = false;
  s1.ForceDeleted = true;
  EXPECT_TRUE(CanMergeNodes(net, a, b));
  auto& d = Make<TDwTrafo>();
  d.FirstKnoop = &c;
  d.SecKnoop = &b;
  d.ThirdKnoop = &a;
  // Branch fills only TakLijst, so this object must be listed by hand. It blocks a and c because
  // they are its third and first nodes.
  net.DwTrafoLijst.push_back(&d);
  EXPECT_FALSE(CanMergeNodes(net, a, c));

  auto& v1 = Branch<TVerbinding>(a, c);
  auto& v2 = Branch<TVerbinding>(b, c);
  EXPECT_TRUE(HasNoMutualCoupling(net, &v1, &v2));
  TMutueel mu;
  // The pair is stored in the opposite order from the query, so the coupling must be found either
  // way round.
  mu.Verbinding1 = &v2;
  mu.Verbinding2 = &v1;
  net.MutueelLijst.push_back(&mu);
  EXPECT_FALSE(HasNoMutualCoupling(net, &v1, &v2));
  mu.Deleted = true;
  EXPECT_TRUE(HasNoMutualCoupling(net, &v1, &v2));
}

TEST(SecondaryHelpersGrid, SnappingRoundsHalvesAwayFromZero) {
  struct Case {
    int32_t x, grid, fine;
  };
  // The steps are 20 and 5: 10 / 20 = 0.5 rounds to 20, and -10 to -20. At the lower limit,
  // rounding to the nearest 5 would give -2147483650, which does not fit in 32 bits, so the last
  // multiple that fits, -2147483645, is expected.
  const Case cases[] = {{10, 20, 10},  {9, 0, 10},     {-10, -20, -10}, {-9, 0, -10}, {0, 0, 0},
                        {2, 0, 0},     {3, 0, 5},      {-3, 0, -5},     {35, 40, 35},
                        {2147483647, 2147483640, 2147483645}, {-2147483647 - 1, -2147483640, -2147483645}};
  for (const Case& c : cases) {
    EXPECT_EQ(SnapToDrawingGrid(c.x), c.grid) << c.x;
    EXPECT_EQ(SnapToFineGrid(c.x), c.fine) << c.x;
  }
  // A step of 0 leaves the value unchanged instead of dividing by zero.
  EXPECT_EQ(SnapToGridStep(7, 0), 7);
  int32_t i = 1, j = 2;
  SwapIntegers(i, j);
  EXPECT_EQ(i, 2);
  TKnooppunt n1, n2;
  TKnooppunt* p1 = &n1;
  TKnooppunt* p2 = &n2;
  SwapNodeReferences(p1, p2);
  EXPECT_EQ(p1, &n2);
}

TEST(SecondaryHelpersGrid, RailLinksAndVoltageClasses) {
  TLink link;
  TKabel cable;
  EXPECT_TRUE(IsDrawnAsBranch(&link));
  EXPECT_TRUE(IsDrawnAsBranch(&cable));
  // Value 1 already stops the link being drawn as a branch, but only 2 makes it a rail link.
  link.RailVastheid = 1;
  EXPECT_FALSE(IsDrawnAsBranch(&link));
  EXPECT_FALSE(IsRailLink(&link));
  link.RailVastheid = 2;
  EXPECT_TRUE(IsRailLink(&link));
  struct Case {
    double unom;
    bool low, medium, high;
  };
  // The limits belong to the higher class: 1 is medium and 35 is high. At 150 a node is in none of
  // the three classes, so they do not cover every voltage.
  for (const Case& c : {Case{0.4, true, false, false}, Case{1, false, true, false}, Case{10, false, true, false},
                        Case{35, false, false, true}, Case{50, false, false, true}, Case{150, false, false, false},
                        Case{0, true, false, false}}) {
    TKnooppunt n;
    n.Unom = c.unom;
    EXPECT_EQ(IsLowVoltageNode(&n), c.low) << c.unom;
    EXPECT_EQ(IsMediumVoltageNode(&n), c.medium) << c.unom;
    EXPECT_EQ(IsHighVoltageNode(&n), c.high) << c.unom;
  }
  EXPECT_FALSE(IsLowVoltageNode(nullptr));
}

TEST_F(SecondaryHelpers, ClearingScratchFields) {
  auto& a = Node(0.4);
  auto& b = Node(0.4);
  auto& cable = Branch<TKabel>(a, b);
  auto& load = Element<TBelasting>(a);
  auto& text = Make<TTekst>();
  net.TekstLijst.push_back(&text);
  TSelectie sel;
  net.SelectieLijst.push_back(&sel);
  // One object of each sort, because each is reached by its own route; the load, for instance,
  // only through its node.
  std::vector<TKardonObject*> all{&a, &b, &cable, &load, &text};
  int marker = 0;
  const auto fill = [&] {
    for (TKardonObject* o : all)
      for (int k = 1; k <= 3; ++k) {
        o->LLBool[k] = o->DevBool[k] = true;
        o->DevInt[k] = k;
        o->DevReal[k] = k;
        o->DevString[k] = "s";
        o->DevObject[k] = &marker;
      }
    for (int k = 1; k <= 3; ++k) {
      sel.DevInt[k] = k;
      sel.DevReal[k] = k;
    }
  };
  fill();
  // The mask has one bit per slot, the lowest for slot 1: 5 = 1 + 4 clears slots 1 and 3 and keeps
  // 2. DevBool is untouched.
  ClearSwitchingGroups(net, 5);
  for (TKardonObject* o : all) {
    EXPECT_FALSE(o->LLBool[1]);
    EXPECT_TRUE(o->LLBool[2]);
    EXPECT_FALSE(o->LLBool[3]);
    EXPECT_TRUE(o->DevBool[1]);
  }
  // One mask each for bool, int, real, string and object fields: 1 clears slot 1, 2 slot 2, 4 slot
  // 3, 7 all three and 0 none. The selection's int and real fields follow the same masks.
  ClearNetworkDevFields(net, 1, 2, 4, 7, 0);
  for (TKardonObject* o : all) {
    EXPECT_FALSE(o->DevBool[1]);
    EXPECT_TRUE(o->DevBool[2]);
    EXPECT_EQ(o->DevInt[1], 1);
    EXPECT_EQ(o->DevInt[2], 0);
    EXPECT_EQ(o->DevReal[3], 0);
    EXPECT_EQ(o->DevReal[2], 2);
    EXPECT_EQ(o->DevString[3], "");
    EXPECT_EQ(o->DevObject[1], &marker);
  }
  EXPECT_EQ(sel.DevInt[2], 0);
  EXPECT_EQ(sel.DevInt[1], 1);
  EXPECT_EQ(sel.DevReal[3], 0);
  EXPECT_EQ(sel.DevReal[1], 1);
}

}  // namespace
}  // namespace wexa
