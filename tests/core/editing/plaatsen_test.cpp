// Placing objects that have no usable place in the diagram.
#include "core/editing/plaatsen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "platform/checked.h"

namespace wexa {
namespace plaatsen_test {
namespace {

// The tests use TEST and not TEST_F, so each makes its own Placing and with it a fresh network.
// The options are made after the base network and freed before it is destroyed.
struct Placing : model_testnet::TestNetwerk {
  Placing() { CreateProgramOptions(); }
  ~Placing() { FreeProgramOptions(); }

  // Sets both flags, since Deleted alone means removed by choice and does not make an object
  // unplaced.
  static void Unplace(TKardonObject* o) {
    for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = p->Unplaced = true;
  }
  // A node without any drawing, at the given grid coordinates.
  TKnooppunt* BareNode(double gx, double gy) {
    // Made without the Node helper, which would add a presentation. The node has to be put in
    // KnoopLijst by hand to be found by code that walks the network.
    TKnooppunt* n = CreateNode(net);
    net->KnoopLijst.push_back(n);
    n->GX = gx;
    n->GY = gy;
    return n;
  }
  // Links the cable in the network and at both nodes, without a presentation. Placing a node finds
  // its cables through these lists. The cast holds because the kind is fixed to tkKabel.
  TKabel* BareCable(TKnooppunt* a, TKnooppunt* b) {
    TTak* c = CreateBranch(net, tkKabel, a, b);
    net->TakLijst.push_back(c);
    a->FirstTakken.push_back(c);
    b->SecTakken.push_back(c);
    return static_cast<TKabel*>(c);
  }
  // Gives the first presentation that is not unplaced, or null when there is none. One that is
  // merely deleted would be returned as well.
  static TKnooppuntPresentatie* Drawn(TKnooppunt* n) {
    for (TKardonObjectPresentatie* p : n->Presentaties)
      if (!p->Unplaced) return static_cast<TKnooppuntPresentatie*>(p);
    return nullptr;
  }
  static bool Has(const std::vector<TKardonObject*>& list, const TKardonObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  }
};

TEST(Placing, WhatCountsAsUnplaced) {
  Placing t;
  TKnooppunt* drawn = t.Node();
  TKnooppunt* bare = t.BareNode(0, 0);
  TKnooppunt* gone = t.Node();
  gone->Presentaties[0]->Deleted = true;  // deleted but placed: not unplaced
  TKnooppunt* lost = t.Node();
  Placing::Unplace(lost);
  TElement* e = t.Element(ekBelasting, drawn);
  EXPECT_FALSE(IsUnplaced(*drawn));
  EXPECT_TRUE(IsUnplaced(*bare));
  EXPECT_FALSE(IsUnplaced(*gone));
  EXPECT_TRUE(IsUnplaced(*lost));
  EXPECT_TRUE(HasUnplacedNode(*t.net));
  // These are bare, which has no presentation, and lost, whose presentation is flagged. The
  // element and the cable added below are followers, which brings the total to 4.
  EXPECT_EQ(CountUnplacedObjects(*t.net), 2);
  EXPECT_EQ(CountUnplacedFollowers(*t.net), 0);
  Placing::Unplace(e);
  t.BareCable(drawn, bare);
  EXPECT_EQ(CountUnplacedFollowers(*t.net), 2);
  EXPECT_EQ(CountUnplacedObjects(*t.net), 4);
  EXPECT_FALSE(HasUnplacedText(*t.net));
  Placing::Unplace(t.Text());
  EXPECT_TRUE(HasUnplacedText(*t.net));
}

// One unit of geography becomes 20 on the sheet, measured from the west and from the north. b lies
// 10 east and 20 north of a, so b lands at X 200 and Y 0, and a at X 0 and Y 400: Y grows
// downwards, against the direction of the northing.
TEST(Placing, NodesByGeographyLandWestAndNorthOnTheAxes) {
  Placing t;
  TKnooppunt* a = t.BareNode(155000, 463000);
  TKnooppunt* b = t.BareNode(155010, 463020);
  TKnooppunt* c = t.BareNode(155100, 0);  // one coordinate missing: origin, no part in the extent
  TKabel* cable = t.BareCable(a, b);
  std::vector<TKardonObject*> placed;
  PlaceUnplacedNodes(*t.net, *t.sheet, placed);
  struct Case {
    TKnooppunt* node;
    int32_t x, y;
  };
  for (const Case& k : {Case{a, 0, 400}, Case{b, 200, 0}, Case{c, 0, 0}}) {
    ASSERT_NE(Placing::Drawn(k.node), nullptr);
    EXPECT_EQ(Placing::Drawn(k.node)->X, k.x) << k.node->Nr;
    EXPECT_EQ(Placing::Drawn(k.node)->Y, k.y) << k.node->Nr;
    EXPECT_TRUE(k.node->Selected);
  }
  // The cable came along with its second node, attached to both.
  ASSERT_EQ(cable->Presentaties.size(), 1u);
  auto* cp = static_cast<TTakPresentatie*>(cable->Presentaties[0]);
  EXPECT_EQ(cp->FirstKnooppuntPresentatie, Placing::Drawn(a));
  EXPECT_EQ(cp->SecKnooppuntPresentatie, Placing::Drawn(b));
  EXPECT_FALSE(cp->FirstHoeken.empty());
  // The order shows the course of the work: the cable follows directly after b, the node that
  // completed its pair of ends, and before the next node is placed.
  EXPECT_EQ(placed, (std::vector<TKardonObject*>{a, b, cable, c}));
}

// A zero in either coordinate counts as missing, so a, with only GY filled in, is treated like b.
TEST(Placing, NodesWithoutCoordinatesAllLandAtTheOrigin) {
  Placing t;
  TKnooppunt* a = t.BareNode(0, 5);
  TKnooppunt* b = t.BareNode(0, 0);
  std::vector<TKardonObject*> placed;
  PlaceUnplacedNodes(*t.net, *t.sheet, placed);
  for (TKnooppunt* n : {a, b}) EXPECT_EQ(Placing::Drawn(n)->X, 0);
}

// The distance from a is about 2e8, and times 20 that is about 4e9, past the 2147483647 that fits
// in an int32_t. The first node is in range by itself but must stay unplaced too, so the range is
// checked for the whole group before a presentation is made.
TEST(Placing, ACoordinateBeyondTheSheetStopsBeforeAnythingMoves) {
  Placing t;
  TKnooppunt* a = t.BareNode(155000, 463000);
  t.BareNode(2e8, 463000);  // 20 times that does not fit the sheet
  std::vector<TKardonObject*> placed;
  EXPECT_THROW(PlaceUnplacedNodes(*t.net, *t.sheet, placed), ERangeError);
  EXPECT_TRUE(IsUnplaced(*a));
  EXPECT_TRUE(placed.empty());
}

// A follower is placed once what it hangs on is placed: the element after its node, the fuse after
// the element, the cable when both its nodes are there. Placing a therefore leaves the cable and b
// alone, although b is reported as a neighbour.
TEST(Placing, ANodeBringsItsElementsAndTheirSwitchgearButNotAnUnplacedNeighbour) {
  Placing t;
  TKnooppunt* a = t.BareNode(0, 0);
  TKnooppunt* b = t.BareNode(0, 0);
  TKabel* cable = t.BareCable(a, b);
  TElement* e = CreateElement(ekBelasting, a);
  a->ElementLijst.push_back(e);
  TSecundair* fuse = CreateSecondary(t.net, skSmeltVeiligheid, e, 1);
  t.net->SecundairLijst.push_back(fuse);

  std::vector<TKnooppunt*> neighbours;
  EXPECT_TRUE(CollectUnplacedNeighbours(*a, &neighbours));
  EXPECT_EQ(neighbours, std::vector<TKnooppunt*>{b});

  std::vector<TKardonObject*> placed;
  PlaceNodeAt(*t.net, *a, *t.sheet, 100, 100, placed);
  // Owners come before what hangs on them, because the presentation of a follower points to that
  // of its owner.
  EXPECT_EQ(placed, (std::vector<TKardonObject*>{a, e, fuse}));
  ASSERT_EQ(e->Presentaties.size(), 1u);
  EXPECT_EQ(static_cast<TElementPresentatie*>(e->Presentaties[0])->KnooppuntPresentatie, Placing::Drawn(a));
  ASSERT_EQ(fuse->Presentaties.size(), 1u);
  EXPECT_EQ(static_cast<TSecundairPresentatie*>(fuse->Presentaties[0])->KardonObjectPresentatie, e->Presentaties[0]);
  EXPECT_TRUE(IsUnplaced(*cable));
  EXPECT_TRUE(IsUnplaced(*b));

  // The neighbour's turn: now the cable has both ends on the sheet.
  PlaceNodeAt(*t.net, *b, *t.sheet, 300, 100, placed);
  EXPECT_FALSE(IsUnplaced(*cable));
  EXPECT_TRUE(Placing::Has(placed, cable));
  // The list may be null when just the answer matters. With b placed, a has no unplaced neighbour
  // left.
  EXPECT_FALSE(CollectUnplacedNeighbours(*a, nullptr));
}

// Placing again must not leave a second presentation behind. The old one is moved to the requested
// sheet and position and its flags are cleared, while its colour stays.
TEST(Placing, AnUnplacedPresentationIsTakenBackBeforeANewOneIsMade) {
  Placing t;
  TKnooppunt* a = t.Node();
  TKnooppuntPresentatie* old = Placing::NodePresentation(a);
  old->Kleur = 0x123456;
  Placing::Unplace(a);
  TSheet* other = t.AddSheet();
  old->Sheet = other;  // unplaced on another sheet still counts
  std::vector<TKardonObject*> placed;
  PlaceNodeAt(*t.net, *a, *t.sheet, 40, 60, placed);
  ASSERT_EQ(a->Presentaties.size(), 1u);
  EXPECT_EQ(old->Sheet, t.sheet);
  EXPECT_FALSE(old->Deleted);
  EXPECT_EQ(old->X, 40);
  EXPECT_EQ(old->Kleur, 0x123456u);  // a reused presentation keeps its looks
}

// Both nodes are drawn on two sheets, so the cable, the element and the fuse need two
// presentations each. None of them has one at the start.
TEST(Placing, FollowersGetAPresentationOnEverySheetTheirNodesShare) {
  Placing t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  Placing::NodePresentation(b)->X = 200;
  TSheet* second = t.AddSheet();
  AddNodePresentation(a, second, 0, 500);
  AddNodePresentation(b, second, 200, 500);
  TKabel* cable = t.BareCable(a, b);
  TElement* e = CreateElement(ekBelasting, b);
  b->ElementLijst.push_back(e);
  TSecundair* fuse = CreateSecondary(t.net, skSmeltVeiligheid, cable, 2);
  t.net->SecundairLijst.push_back(fuse);
  std::vector<TKardonObject*> placed{cable};  // already listed: not twice
  PlaceUnplacedFollowers(*t.net, placed);
  EXPECT_EQ(placed, (std::vector<TKardonObject*>{cable, e, fuse}));
  EXPECT_EQ(cable->Presentaties.size(), 2u);
  EXPECT_EQ(e->Presentaties.size(), 2u);
  EXPECT_EQ(fuse->Presentaties.size(), 2u);
  // The second drawing of the fuse must hang on the second drawing of the cable; otherwise it
  // would be tied to a drawing on the other sheet.
  EXPECT_EQ(static_cast<TSecundairPresentatie*>(fuse->Presentaties[1])->KardonObjectPresentatie,
            cable->Presentaties[1]);
  // Unlike nodes placed by their geography, followers are not selected here.
  EXPECT_FALSE(cable->Selected);
  EXPECT_EQ(CountUnplacedFollowers(*t.net), 0);
}

TEST(Placing, WhatSitsAtTheOriginBecomesUnplaced) {
  Placing t;
  TKnooppunt* atOrigin = t.Node();
  Placing::NodePresentation(atOrigin)->X = 0;
  TKnooppunt* elsewhere = t.Node();
  Placing::NodePresentation(elsewhere)->X = 100;
  Placing::NodePresentation(elsewhere)->Y = 100;
  TElement* onOrigin = t.Element(ekBelasting, atOrigin);
  // With X at 60 the element is not at the origin itself. It becomes unplaced because its node
  // does.
  static_cast<TElementPresentatie*>(onOrigin->Presentaties[0])->X = 60;
  TElement* kept = t.Element(ekBelasting, elsewhere);
  static_cast<TElementPresentatie*>(kept->Presentaties[0])->X = 140;
  TTak* cable = t.Branch(tkKabel, elsewhere, atOrigin);
  TLegenda* legend = t.Legend();  // one corner at the origin only
  TKader* frame = t.Frame();      // no corners
  UnplaceObjectsAtOrigin(*t.net);
  EXPECT_TRUE(IsUnplaced(*atOrigin));
  EXPECT_TRUE(IsUnplaced(*onOrigin));
  EXPECT_TRUE(IsUnplaced(*cable));
  EXPECT_TRUE(atOrigin->Presentaties[0]->Deleted);
  EXPECT_FALSE(IsUnplaced(*elsewhere));
  EXPECT_FALSE(IsUnplaced(*kept));
  EXPECT_FALSE(IsUnplaced(*legend));
  EXPECT_TRUE(IsUnplaced(*frame));
}

// The second argument chooses between looking and repairing. With false the end at Y 300 is
// reported as loose and left there; with true it is pulled onto the node and the answer becomes
// true. A course without corners has no end to pull, so the answer stays false even then.
TEST(Placing, BranchEndsOffTheirNodesAreClampedOrRouted) {
  Placing t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  Placing::NodePresentation(a)->X = 0;
  Placing::NodePresentation(b)->X = 400;
  TTak* cable = t.Branch(tkKabel, a, b);
  auto* p = static_cast<TTakPresentatie*>(cable->Presentaties[0]);
  EXPECT_FALSE(BranchEndsTouchNodes(*p, true));  // no corners: never touching
  p->FirstHoeken.push_back(new THoekPunt{0, 0});
  p->SecHoeken.push_back(new THoekPunt{400, 300});
  EXPECT_FALSE(BranchEndsTouchNodes(*p, false));
  EXPECT_EQ(p->SecHoeken[0]->Y, 300);
  EXPECT_TRUE(BranchEndsTouchNodes(*p, true));
  EXPECT_LT(p->SecHoeken[0]->Y, 300);  // pulled onto the symbol

  // Opening a network routes a course whose end left its node, and fills offsets never set.
  p->SecHoeken[0]->Y = 300;
  // An offset of zero in both directions stands for never set, so any other value has to survive
  // InitTextOffsets.
  p->MidStringsX = 7;
  p->MidStringsY = 7;
  InitTextOffsets(*t.net);
  // Asked with false, so that the check does not pull the end into place itself.
  EXPECT_TRUE(BranchEndsTouchNodes(*p, false));
  EXPECT_EQ(p->MidStringsX, 7);  // a placed text stays where the user put it
  const auto* np = Placing::NodePresentation(a);
  EXPECT_TRUE(np->UpStringsX != 0 || np->UpStringsY != 0);
}

}  // namespace
}  // namespace plaatsen_test
}  // namespace wexa
