// Placing and moving objects after the drawing of another network.
#include "core/editing/plaatsenvolgens.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editing/plaatsen.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace plaatsenvolgens_test {
namespace {

using model_testnet::TestNetwerk;

// Two versions of one network: nodes "A" and "B" in both, on a sheet named "Blad" in both.
struct TwoNetworks {
  // The networks and nodes below are initialised before this body runs, so they are built before
  // the options exist here.
  TwoNetworks() { CreateProgramOptions(); }
  ~TwoNetworks() { FreeProgramOptions(); }
  // Both networks must be declared above the nodes, whose initialisers use them in declaration
  // order.
  TestNetwerk here;
  TestNetwerk there;
  TKnooppunt* a = Named(here, "A", 0);
  TKnooppunt* b = Named(here, "B", 400);
  TKnooppunt* a2 = Named(there, "A", 0);
  TKnooppunt* b2 = Named(there, "B", 400);

  // Gives node and sheet the names by which the two networks are compared. Y is 100, so that no
  // node lies at the origin. Naming the sheet again for the second node changes nothing.
  static TKnooppunt* Named(TestNetwerk& t, const char* name, int32_t x) {
    t.sheet->Naam = "Blad";
    TKnooppunt* n = t.Node();
    n->Naam = name;
    TestNetwerk::NodePresentation(n)->X = x;
    TestNetwerk::NodePresentation(n)->Y = 100;
    return n;
  }
  static void Unplace(TKardonObject* o) {
    for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = p->Unplaced = true;
  }
};

// The place comes from the other network in both halves. The looks come along only when this
// network's presentation was not restyled: the changed colour and symbol of b stay, and the
// untouched b of the second pair turns 0x0000FF.
TEST(PlaceAfterNetwork, AReusedPresentationTakesThePlaceAndKeepsItsOwnColour) {
  TwoNetworks n;
  TestNetwerk::NodePresentation(n.b2)->X = 640;
  TestNetwerk::NodePresentation(n.b2)->Kleur = 0x0000FF;
  TestNetwerk::NodePresentation(n.b2)->Symbool = ksOpenVierkant;
  auto* own = TestNetwerk::NodePresentation(n.b);
  own->Kleur = 0x00FF00;
  own->Symbool = ksDichteCirkel;
  TwoNetworks::Unplace(n.b);
  PlaceUnplacedFromNetwork(*n.here.net, *n.there.net);
  ASSERT_EQ(n.b->Presentaties.size(), 1u);
  EXPECT_FALSE(own->Unplaced);
  EXPECT_FALSE(own->Deleted);
  EXPECT_EQ(own->X, 640);
  EXPECT_EQ(own->Kleur, 0x00FF00u);
  EXPECT_EQ(own->Symbool, ksDichteCirkel);  // restyled by the user: its looks stay

  // An untouched one takes the looks too.
  TwoNetworks m;
  TestNetwerk::NodePresentation(m.b2)->Kleur = 0x0000FF;
  TwoNetworks::Unplace(m.b);
  PlaceUnplacedFromNetwork(*m.here.net, *m.there.net);
  EXPECT_EQ(TestNetwerk::NodePresentation(m.b)->Kleur, 0x0000FFu);
}

// Sheets are paired by name, since the two networks have their own sheet objects. The other
// network draws B on three sheets and two of those names exist here, so two presentations are made
// and the one on "Derde" is passed over.
TEST(PlaceAfterNetwork, NewPresentationsOnlyOnSheetsThisNetworkHas) {
  TwoNetworks n;
  TSheet* second = n.there.AddSheet();
  second->Naam = "Tweede";
  TSheet* third = n.there.AddSheet();
  third->Naam = "Derde";  // not in this network
  AddNodePresentation(n.b2, second, 40, 60);
  AddNodePresentation(n.b2, third, 80, 80);
  TSheet* mine = n.here.AddSheet();
  mine->Naam = "Tweede";
  // B here has no drawing at all.
  FreeNodePresentations(n.b);
  ASSERT_TRUE(IsUnplaced(*n.b));
  PlaceUnplacedFromNetwork(*n.here.net, *n.there.net);
  ASSERT_EQ(n.b->Presentaties.size(), 2u);
  EXPECT_EQ(n.b->Presentaties[0]->Sheet, n.here.sheet);
  EXPECT_EQ(n.b->Presentaties[1]->Sheet, mine);
  EXPECT_EQ(static_cast<TKnooppuntPresentatie*>(n.b->Presentaties[1])->X, 40);
}

// This network's cable runs from A to B, the other's from B to A. Copying end to end would tie the
// corners at X 400 to A, which is at 0. The ends are therefore exchanged, corner lists and text
// offsets alike: the first text gets 21 from the second end, and the second text gets 12 from the
// first.
TEST(PlaceAfterNetwork, ABranchDrawnTheOtherWayTakesItsEndsSwapped) {
  TwoNetworks n;
  // Made without the Branch helper, so that it has no presentation yet and counts as unplaced.
  TTak* mine = CreateBranch(n.here.net, tkKabel, n.a, n.b);
  n.here.net->TakLijst.push_back(mine);
  n.a->FirstTakken.push_back(mine);
  n.b->SecTakken.push_back(mine);
  TTak* theirs = n.there.Branch(tkKabel, n.b2, n.a2);
  auto* q = static_cast<TTakPresentatie*>(theirs->Presentaties[0]);
  q->FirstHoeken.push_back(new THoekPunt{400, 100});
  q->FirstHoeken.push_back(new THoekPunt{400, 300});
  q->SecHoeken.push_back(new THoekPunt{0, 100});
  q->SecHoeken.push_back(new THoekPunt{0, 300});
  q->FirstStringsX = 11;
  q->FirstStringsY = 12;
  q->SecStringsX = 21;
  q->SecStringsY = 22;
  PlaceUnplacedFromNetwork(*n.here.net, *n.there.net);
  ASSERT_EQ(mine->Presentaties.size(), 1u);
  auto* p = static_cast<TTakPresentatie*>(mine->Presentaties[0]);
  EXPECT_EQ(p->FirstKnooppuntPresentatie, TestNetwerk::NodePresentation(n.a));
  ASSERT_EQ(p->FirstHoeken.size(), 2u);
  EXPECT_EQ(p->FirstHoeken[0]->X, 0);  // from the other's second end
  EXPECT_EQ(p->FirstHoeken[1]->Y, 300);
  EXPECT_EQ(p->FirstStringsX, 21);
  EXPECT_EQ(p->SecStringsY, 12);
}

// Two reasons to skip a node, one after the other: first the counterpart exists but its sheet has
// another name, then the sheet matches but the counterpart is gone.
TEST(PlaceAfterNetwork, NoCounterpartOrNoSheetLeavesTheObjectUnplaced) {
  TwoNetworks n;
  n.there.sheet->Naam = "Anders";
  TwoNetworks::Unplace(n.b);
  PlaceUnplacedFromNetwork(*n.here.net, *n.there.net);
  EXPECT_TRUE(IsUnplaced(*n.b));
  n.there.sheet->Naam = "Blad";
  n.b2->Naam = "C";
  // Name and number both change, so that neither still points to b.
  n.b2->Nr = 99;
  PlaceUnplacedFromNetwork(*n.here.net, *n.there.net);
  EXPECT_TRUE(IsUnplaced(*n.b));
}

// Unlike the tests above, this one moves objects that are already placed, and the selection
// decides which. The other network moves A as well, to 60, to show that an unselected node does
// not follow.
TEST(RepositionAfterNetwork, SelectedObjectsMoveUnselectedStay) {
  TwoNetworks n;
  TElement* e = n.here.Element(ekBelasting, n.b);
  TElement* e2 = n.there.Element(ekBelasting, n.b2);
  // The shared name pairs the two elements.
  e->Naam = e2->Naam = "L";
  auto* ep2 = static_cast<TElementPresentatie*>(e2->Presentaties[0]);
  ep2->X = 700;
  ep2->Y = 160;
  TestNetwerk::NodePresentation(n.a2)->X = 60;
  TestNetwerk::NodePresentation(n.b2)->X = 700;
  TestNetwerk::NodePresentation(n.b2)->Grootte = 4;
  n.b->Selected = true;
  e->Selected = true;
  TTak* cable = n.here.Branch(tkKabel, n.a, n.b);
  auto* cp = static_cast<TTakPresentatie*>(cable->Presentaties[0]);
  cp->FirstHoeken.push_back(new THoekPunt{0, 100});
  // This end touches b at 400. When b moves to 700 the corner is left 300 units behind, although
  // the cable itself is not selected and has no counterpart.
  cp->SecHoeken.push_back(new THoekPunt{400, 100});
  RepositionByNetwork(*n.here.net, *n.here.sheet, *n.there.net);
  EXPECT_EQ(TestNetwerk::NodePresentation(n.b)->X, 700);
  EXPECT_EQ(TestNetwerk::NodePresentation(n.b)->Grootte, 4);
  EXPECT_EQ(TestNetwerk::NodePresentation(n.a)->X, 0);  // not selected
  EXPECT_EQ(static_cast<TElementPresentatie*>(e->Presentaties[0])->X, 700);
  // The unselected cable lost its second node and was routed to it anew.
  EXPECT_TRUE(BranchEndsTouchNodes(*cp, false));
}

}  // namespace
}  // namespace plaatsenvolgens_test
}  // namespace wexa
