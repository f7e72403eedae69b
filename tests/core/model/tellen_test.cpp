/*
 * Checks the functions that count objects, parts and lengths in a network. They write totals,
 * selected numbers and sometimes a single selected object into reference parameters, filtered by a
 * predicate code, a sheet or a bit mask of kinds. Several outputs start at -1 or at a real object,
 * so that one left unwritten is noticed. The helpers below mark objects as deleted or set their
 * switches, and the tests then count again on the same network.
 */
#include "core/model/tellen.h"

#include <gtest/gtest.h>

#include "core/model/predicaten.h"
#include "testnetwerk.h"

namespace wexa {
namespace tellen_test {
namespace {

using model_testnet::TestNetwerk;

// Marks an object as deleted the way the counting functions see it, through its presentations. The
// object stays in the network's lists, which is why code 0 can still count it and the network
// still cleans it up.
void DeleteAllPresentations(TKardonObject* o) {
  for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = true;
}

// Side 1 picks the switches of the first end, any other value those of the second. Only L1 follows
// the argument while L2 and L3 stay open, so a closed side here has just one closed phase.
void SetBranchSide(TTak* b, int side, bool closed) {
  bool& l1 = side == 1 ? b->First_s_L1 : b->Sec_s_L1;
  bool& l2 = side == 1 ? b->First_s_L2 : b->Sec_s_L2;
  bool& l3 = side == 1 ? b->First_s_L3 : b->Sec_s_L3;
  l1 = closed;
  l2 = false;
  l3 = false;
}

TEST(TellenTest, SingleSelectedOnlyWhenExactlyOneIsSelected) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  int32_t total = -1;
  int32_t selected = -1;
  // Preset to a node, so the null check proves that the count clears it when nothing is selected.
  TKnooppunt* single = a;
  CountNodesByPredicate(*t.net, t.sheet, 8, total, selected, single);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(single, nullptr);
  c->Selected = true;
  CountNodesByPredicate(*t.net, t.sheet, 8, total, selected, single);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(single, c);
  b->Selected = true;
  CountNodesByPredicate(*t.net, t.sheet, 8, total, selected, single);
  EXPECT_EQ(selected, 2);
  // With two selected nodes the single object is cleared again, not left at c.
  EXPECT_EQ(single, nullptr);
}

TEST(TellenTest, DeletedObjectsCountOnlyUnderCodeZero) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  t.Element(ekAansluiting, a);
  t.Element(ekAansluiting, b);
  t.Element(ekBelasting, b);
  t.Branch(tkKabel, a, b);
  DeleteAllPresentations(a);  // its element and the cable go with it
  int32_t total = 0;
  int32_t selected = 0;
  TElement* single = nullptr;
  // Code 0 with a null sheet includes the element of the deleted node: one at a and two at b make
  // 3.
  CountElementsByPredicate(*t.net, nullptr, 0, AllElementKinds, total, selected, single);
  EXPECT_EQ(total, 3);
  CountElementsOfKinds(*t.net, AllElementKinds, total, selected);
  EXPECT_EQ(total, 2);
  // A kind mask has one bit per kind, at the position of the kind value. Of the two ekAansluiting
  // elements only the one at b is left.
  CountElementsOfKinds(*t.net, uint16_t(1u << ekAansluiting), total, selected);
  EXPECT_EQ(total, 1);
  CountNodes(*t.net, total, selected);
  EXPECT_EQ(total, 1);
  CountBranchesOfKinds(*t.net, AllBranchKinds, total, selected);
  EXPECT_EQ(total, 0);
  CountAllObjectsByPredicate(*t.net, nullptr, 0, total, selected);
  // Two nodes, three elements and one cable make 6, deleted or not.
  EXPECT_EQ(total, 6);
}

TEST(TellenTest, EmptyNetworkCountsNothing) {
  TestNetwerk t;
  int32_t total = -1;
  int32_t selected = -1;
  CountAllObjectsByPredicate(*t.net, t.sheet, 0, total, selected);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(selected, 0);
  // TestNetwerk creates a first sheet itself, and sheets are not among the objects counted above.
  EXPECT_EQ(CountSheets(*t.net), 1);
  EXPECT_EQ(CountVariants(*t.net), 0);
}

TEST(TellenTest, PartsOfConnectionsAndCables) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  auto* connection = static_cast<TVerbinding*>(t.Branch(tkVerbinding, a, b));
  for (int i = 0; i < 3; ++i) AddConnectionPart(connection);
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  AddCablePart(cable, false);
  AddCablePart(cable, false);
  TTak* trafo = t.Branch(tkTrafo, a, b);
  connection->Selected = true;
  cable->Selected = true;
  trafo->Selected = true;
  int32_t total = 0, selected = 0, parts = 0, selectedParts = 0;
  TTak* single = nullptr;
  CountBranchesAndPartsByPredicate(*t.net, t.sheet, 8, AllBranchKinds, total, selected, parts, selectedParts,
                                   single);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(selected, 3);
  // Three connection parts and two cable parts make 5. The transformer counts as a branch but adds
  // no parts.
  EXPECT_EQ(parts, 5);
  EXPECT_EQ(selectedParts, 5);
  EXPECT_EQ(single, nullptr);
  // The transformer is still selected, but the mask leaves it out. That makes the connection the
  // single selected branch, with its 3 parts.
  cable->Selected = false;
  CountBranchesAndPartsByPredicate(*t.net, t.sheet, 8, uint8_t(1u << tkKabel | 1u << tkVerbinding), total, selected,
                                   parts, selectedParts, single);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(parts, 5);
  EXPECT_EQ(selectedParts, 3);
  EXPECT_EQ(single, connection);
}

TEST(TellenTest, CableLoadsSkipDeletedCablesEvenWhenSelected) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  auto* live = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  auto* gone = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  live->Belastingen = {CreateCableLoad(), CreateCableLoad()};
  live->PVs = {CreateCablePV()};
  gone->Belastingen = {CreateCableLoad()};
  // Selected on purpose: if deletion were not checked, the total would be 3 and the selected
  // number 1.
  gone->Selected = true;
  DeleteAllPresentations(gone);
  int32_t total = 0;
  int32_t selected = 0;
  CountCableLoads(*t.net, total, selected);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(selected, 0);
  // The selection is read from the cable, so both of its loads now count as selected.
  live->Selected = true;
  CountCableLoads(*t.net, total, selected);
  EXPECT_EQ(selected, 2);
  CountCablePVs(*t.net, total, selected);
  EXPECT_EQ(total, 1);
  CountCableCookings(*t.net, total, selected);
  EXPECT_EQ(total, 0);
}

TEST(TellenTest, BranchesAtAndBetweenNodes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TTak* ab = t.Branch(tkKabel, a, b);
  TTak* ca = t.Branch(tkLink, c, a);
  TTak* gone = t.Branch(tkKabel, a, c);
  DeleteAllPresentations(gone);
  SetBranchSide(ab, 1, true);
  SetBranchSide(ab, 2, true);
  SetBranchSide(ca, 1, true);
  // The second end of ca is at a, so it is open there, while ab is closed at both ends.
  SetBranchSide(ca, 2, false);
  ca->Selected = true;
  int32_t total = 0, selected = 0, switchedIn = 0;
  CountBranchesAtNodeDetailed(a, total, selected, switchedIn);
  // ab and ca touch node a and the deleted cable is skipped. Only ca is selected and only ab is
  // switched in.
  EXPECT_EQ(total, 2);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(switchedIn, 1);
  // A null node is accepted and counts as a node without branches.
  CountBranchesAtNodeDetailed(nullptr, total, selected, switchedIn);
  EXPECT_EQ(total, 0);

  CountBranchesBetweenNodes(a, b, AllBranchKinds, total, selected);
  EXPECT_EQ(total, 1);
  // The order of the nodes matters: the cable runs from a to b, so asking from b to a finds
  // nothing.
  CountBranchesBetweenNodes(b, a, AllBranchKinds, total, selected);
  EXPECT_EQ(total, 0);
  CountBranchesBetweenNodes(a, b, uint8_t(1u << tkLink), total, selected);
  EXPECT_EQ(total, 0);
  CountBranchesBetweenNodes(a, c, AllBranchKinds, total, selected);
  EXPECT_EQ(total, 0);  // only a deleted one
}

TEST(TellenTest, ThreeWindingTransformerSwitchedInAtTheNodesSide) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TDwTrafo* d = t.ThreeWinding(a, b, c);
  d->FirstClosed = false;
  d->SecClosed = true;
  d->ThirdClosed = false;
  int32_t total = 0, selected = 0, switchedIn = 0;
  CountThreeWindingTransformersAtNodeDetailed(b, total, selected, switchedIn);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(switchedIn, 0);  // only its own side closed
  // Now b's own side and one other side are closed, which is what counts as switched in.
  d->ThirdClosed = true;
  CountThreeWindingTransformersAtNodeDetailed(b, total, selected, switchedIn);
  EXPECT_EQ(switchedIn, 1);
  CountThreeWindingTransformersAtNodeDetailed(a, total, selected, switchedIn);
  EXPECT_EQ(switchedIn, 0);  // a's side is open

  CountThreeWindingTransformersBetweenNodes(a, b, c, total, selected);
  EXPECT_EQ(total, 1);
  // The nodes must be given in the order first, second, third; swapping the last two finds
  // nothing.
  CountThreeWindingTransformersBetweenNodes(a, c, b, total, selected);
  EXPECT_EQ(total, 0);
}

TEST(TellenTest, ElementsAtNodeSwitchedIn) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  TElement* open = t.Element(ekBelasting, n);
  TElement* closed = t.Element(ekAansluiting, n);
  open->s_L1 = open->s_L2 = open->s_L3 = false;
  // L1 is open and L2 closed, so a count that looked at L1 alone would miss this element.
  closed->s_L1 = false;
  closed->s_L2 = true;
  closed->Selected = true;
  int32_t total = 0, selected = 0, switchedIn = 0;
  CountElementsAtNodeDetailed(n, AllElementKinds, total, selected, switchedIn);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(switchedIn, 1);
  CountElementsAtNode(n, uint16_t(1u << ekBelasting), total, selected);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(selected, 0);
}

TEST(TellenTest, LengthsOfTheSelection) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  AddCablePart(cable, false)->Lengte = 120.0;
  AddCablePart(cable, false)->Lengte = 30.5;
  auto* hc1 = static_cast<TAansluiting*>(t.Element(ekAansluiting, a));
  auto* hc2 = static_cast<TAansluiting*>(t.Element(ekAansluiting, b));
  hc1->Lengte = 15.0;
  hc2->Lengte = 25.0;
  double cableLength = -1, hcLength = -1;
  int32_t hcCount = -1;
  SumSelectedCableAndHouseConnectionLengths(*t.net, t.sheet, 8, cableLength, hcLength, hcCount);
  EXPECT_EQ(cableLength, 0.0);
  EXPECT_EQ(hcLength, 0.0);
  EXPECT_EQ(hcCount, 0);
  cable->Selected = true;
  hc1->Selected = true;
  hc2->Selected = true;
  // Selected but hidden on the sheet, so its 25.0 stays out: the sum is 15.0, not 40.0, and the
  // count is 1.
  hc2->Presentaties[0]->Visible = false;
  SumSelectedCableAndHouseConnectionLengths(*t.net, t.sheet, 8, cableLength, hcLength, hcCount);
  // Both parts of the cable are added: 120.0 + 30.5 = 150.5.
  EXPECT_DOUBLE_EQ(cableLength, 150.5);
  EXPECT_DOUBLE_EQ(hcLength, 15.0);
  EXPECT_EQ(hcCount, 1);
}

TEST(TellenTest, SharedObjectsCountUnlessDeleted) {
  TestNetwerk t;
  // Sheets and variants carry a Deleted flag of their own, unlike nodes and branches, which are
  // deleted through their presentations. The first sheet remains, hence a count of 1.
  t.AddSheet()->Deleted = true;
  t.net->VariantLijst = {CreateVariant(), CreateVariant()};
  t.net->VariantLijst[1]->Deleted = true;
  t.net->GedragLijst = {CreateLoadBehaviour(t.net)};
  EXPECT_EQ(CountSheets(*t.net), 1);
  EXPECT_EQ(CountVariants(*t.net), 1);
  EXPECT_EQ(CountLoadBehaviours(*t.net), 1);
  EXPECT_EQ(CountLoadGrowths(*t.net), 0);
}

}  // namespace
}  // namespace tellen_test
}  // namespace wexa
