/*
 * Checks the queries that turn the selection on a sheet into the objects to work on, such as one
 * node, a branch with its free end, a field or a rail system. Each query returns whether the
 * selection fits and hands the objects back through reference parameters. The tests set Selected,
 * Visible or Deleted flags directly on a TestNetwerk and ask again after each change. Flags stay
 * set between the steps of a test, so the order of the steps matters.
 */
#include "core/model/selectie.h"

#include <gtest/gtest.h>

#include "testnetwerk.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// The selection grows from none to three nodes, and each query accepts only its own number of
// them.
TEST(SelectieTest, SelectedNodesByCount) {
  TestNetwerk t;
  TSheet* other = t.AddSheet();
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TKnooppunt* n1 = nullptr;
  TKnooppunt* n2 = nullptr;
  TKnooppunt* n3 = nullptr;
  EXPECT_FALSE(GetSingleSelectedNode(*t.net, t.sheet, n1));
  a->Selected = true;
  EXPECT_TRUE(GetSingleSelectedNode(*t.net, t.sheet, n1));
  EXPECT_EQ(n1, a);
  EXPECT_FALSE(GetSingleSelectedNode(*t.net, other, n1));  // not visible on that sheet
  b->Selected = true;
  EXPECT_TRUE(GetTwoSelectedNodes(*t.net, t.sheet, n1, n2));
  EXPECT_EQ(n1, a);
  EXPECT_EQ(n2, b);
  c->Selected = true;
  EXPECT_FALSE(GetTwoSelectedNodes(*t.net, t.sheet, n1, n2));
  EXPECT_TRUE(GetSelectedNodesOnSheet(*t.net, t.sheet, n1, n2, n3));
  EXPECT_EQ(n3, c);
  // Hiding its presentation takes c out of the count although it is still selected, so two nodes
  // remain.
  c->Presentaties[0]->Visible = false;
  EXPECT_TRUE(GetTwoSelectedNodes(*t.net, t.sheet, n1, n2));
}

TEST(SelectieTest, BranchWithOneSelectedEnd) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  k->Selected = true;
  a->Selected = true;
  TTak* branch = nullptr;
  TKnooppunt* node = nullptr;
  EXPECT_TRUE(GetSelectedBranchWithOneSelectedEnd(*t.net, t.sheet, branch, node));
  EXPECT_EQ(branch, k);
  // The node handed back is the end that is not selected: a is selected, so b is returned.
  EXPECT_EQ(node, b);
  // With both ends selected there is no free end left. The query fails and sets both outputs to
  // null, so old results do not linger.
  b->Selected = true;
  EXPECT_FALSE(GetSelectedBranchWithOneSelectedEnd(*t.net, t.sheet, branch, node));
  EXPECT_EQ(branch, nullptr);
  EXPECT_EQ(node, nullptr);
  // The plain branch query does not look at the selected end nodes, so it still succeeds.
  EXPECT_TRUE(GetSingleSelectedBranch(*t.net, t.sheet, branch));
  EXPECT_EQ(branch, k);
}

TEST(SelectieTest, SingleBranchLikeObject) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  TDwTrafo* d = t.ThreeWinding(a, b, c);
  TElement* e = t.Element(ekBelasting, a);
  // Starts as a real object, so that the null check below proves that a failed query clears its
  // output.
  TKardonObject* object = k;
  EXPECT_FALSE(GetSingleSelectedBranchLikeObject(*t.net, t.sheet, object));
  EXPECT_EQ(object, nullptr);
  d->Selected = true;
  EXPECT_TRUE(GetSingleSelectedBranchLikeObject(*t.net, t.sheet, object));
  EXPECT_EQ(object, d);
  // The count runs over the kinds together: one transformer plus one element is two objects, so
  // there is no single one.
  e->Selected = true;
  EXPECT_FALSE(GetSingleSelectedBranchLikeObject(*t.net, t.sheet, object));
  d->Selected = false;
  EXPECT_TRUE(GetSingleSelectedBranchLikeObject(*t.net, t.sheet, object));
  EXPECT_EQ(object, e);
  TElement* single = nullptr;
  EXPECT_TRUE(GetSingleSelectedElement(*t.net, t.sheet, single));
  EXPECT_EQ(single, e);
}

TEST(SelectieTest, SelectedFieldReportsTheSideOfTheNode) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  b->Selected = true;
  k->Selected = true;
  TKardonObject* object = nullptr;
  TKnooppunt* node = nullptr;
  // -1 is not a valid side, so an output that was never written would show up.
  int32_t side = -1;
  EXPECT_TRUE(FindSelectedField(*t.net, t.sheet, false, object, node, side));
  EXPECT_EQ(object, k);
  EXPECT_EQ(node, b);
  // b is the second end of k, hence side 2.
  EXPECT_EQ(side, 2);

  // A selected secondary object at the other end passes the candidate over.
  TSecundair* s = t.Secondary(skSmeltVeiligheid, k, 1);
  s->Selected = true;
  EXPECT_FALSE(FindSelectedField(*t.net, t.sheet, true, object, node, side));
  // Moving the secondary to side 2 puts it at the end of the selected node b, and the field is
  // accepted again.
  s->Zijde = 2;
  EXPECT_TRUE(FindSelectedField(*t.net, t.sheet, true, object, node, side));

  // A branch whose two ends are the selected node reports side 2.
  TTak* loop = t.Branch(tkLink, b, b);
  // Deselecting k leaves the loop as the only selected branch.
  k->Selected = false;
  loop->Selected = true;
  EXPECT_TRUE(FindSelectedField(*t.net, t.sheet, false, object, node, side));
  EXPECT_EQ(object, loop);
  EXPECT_EQ(side, 2);

  a->Selected = true;  // two selected nodes
  EXPECT_FALSE(FindSelectedField(*t.net, t.sheet, false, object, node, side));
}

TEST(SelectieTest, SelectedRailSystem) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  auto* r1 = CreateRailSystem(t.net);
  auto* r2 = CreateRailSystem(t.net);
  // TestNetwerk has no helper for rail systems, so the test fills the network's list and the node
  // lists itself.
  t.net->RailsysteemLijst = {r1, r2};
  r1->Knooppunten = {a, b};
  r2->Knooppunten = {c};
  TRailSysteem* rail = nullptr;
  EXPECT_FALSE(GetSelectedRailSystem(*t.net, t.sheet, false, rail));
  a->Selected = true;
  // With false, one selected node is enough to pick its rail system. With true, as below, all of
  // its nodes must be selected, so r1 has to wait for b.
  EXPECT_TRUE(GetSelectedRailSystem(*t.net, t.sheet, false, rail));
  EXPECT_EQ(rail, r1);
  EXPECT_FALSE(GetSelectedRailSystem(*t.net, t.sheet, true, rail));  // b is not selected
  b->Selected = true;
  EXPECT_TRUE(GetSelectedRailSystem(*t.net, t.sheet, true, rail));
  // Node c brings in r2, and with two rail systems touched the answer is no longer unique.
  c->Selected = true;
  EXPECT_FALSE(GetSelectedRailSystem(*t.net, t.sheet, false, rail));
  // A deleted rail system no longer competes, even though its node c is still selected.
  r2->Deleted = true;
  EXPECT_TRUE(GetSelectedRailSystem(*t.net, t.sheet, false, rail));
}

TEST(SelectieTest, CommonNodesOfSelectedBranchesAndTransformers) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TTak* k1 = t.Branch(tkKabel, a, b);
  // k2 runs the other way, from b to a. The pair of nodes counts, not the direction, and the
  // result follows k1: a first, b second.
  TTak* k2 = t.Branch(tkLink, b, a);
  TTak* k3 = t.Branch(tkKabel, a, c);
  TKnooppunt* first = nullptr;
  TKnooppunt* second = nullptr;
  TKnooppunt* third = nullptr;
  EXPECT_FALSE(GetCommonEndNodesOfSelectedBranches(*t.net, t.sheet, first, second));
  k1->Selected = k2->Selected = true;
  EXPECT_TRUE(GetCommonEndNodesOfSelectedBranches(*t.net, t.sheet, first, second));
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  // k3 shares only node a with the others, so there is no common pair any more.
  k3->Selected = true;
  EXPECT_FALSE(GetCommonEndNodesOfSelectedBranches(*t.net, t.sheet, first, second));

  TDwTrafo* d1 = t.ThreeWinding(a, b, c);
  // The same three nodes in rotated order still match, and the result keeps the order of d1.
  TDwTrafo* d2 = t.ThreeWinding(c, a, b);
  d1->Selected = d2->Selected = true;
  EXPECT_TRUE(GetCommonNodesOfSelectedThreeWindingTransformers(*t.net, t.sheet, first, second, third));
  EXPECT_EQ(first, a);
  EXPECT_EQ(third, c);
  // d2 now joins c, a and a, so b is missing from it. Only the pointer changes; b's own list still
  // holds d2, so the query has to go by the transformer's end pointers.
  d2->ThirdKnoop = a;
  EXPECT_FALSE(GetCommonNodesOfSelectedThreeWindingTransformers(*t.net, t.sheet, first, second, third));
}

TEST(SelectieTest, TwoSelectedNodesOrElementsAndConnections) {
  TestNetwerk t;
  TSheet* other = t.AddSheet();
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TElement* e = t.Element(ekBelasting, a);
  e->Selected = true;
  b->Selected = true;
  TKardonObject* first = nullptr;
  TKardonObject* second = nullptr;
  EXPECT_TRUE(GetTwoSelectedNodesOrElementsOnSheet(*t.net, t.sheet, first, second));
  EXPECT_EQ(first, e);  // a's elements come before b
  EXPECT_EQ(second, b);
  // Nothing is presented on the other sheet. The variant below takes no sheet and does find the
  // pair.
  EXPECT_FALSE(GetTwoSelectedNodesOrElementsOnSheet(*t.net, other, first, second));
  EXPECT_TRUE(GetTwoSelectedVisibleNodesOrElements(*t.net, first, second));
  // A third selected object breaks the pair.
  a->Selected = true;
  EXPECT_FALSE(GetTwoSelectedVisibleNodesOrElements(*t.net, first, second));

  TKnooppunt* node = nullptr;
  EXPECT_TRUE(GetSingleNodeWithSelectedElements(*t.net, t.sheet, node));
  // The selected element decides here: e hangs on a, while b is selected itself but has no
  // elements.
  EXPECT_EQ(node, a);

  auto* v1 = static_cast<TVerbinding*>(t.Branch(tkVerbinding, a, b));
  auto* v2 = static_cast<TVerbinding*>(t.Branch(tkVerbinding, b, a));
  // A selected cable between the same nodes must not be counted as a connection.
  t.Branch(tkKabel, a, b)->Selected = true;
  v1->Selected = v2->Selected = true;
  TVerbinding* c1 = nullptr;
  TVerbinding* c2 = nullptr;
  EXPECT_TRUE(GetTwoSelectedConnections(*t.net, t.sheet, c1, c2));
  EXPECT_EQ(c1, v1);
  EXPECT_EQ(c2, v2);

  TSecundair* secondary = nullptr;
  EXPECT_FALSE(GetSingleSelectedSecondary(*t.net, t.sheet, secondary));
  TSecundair* s = t.Secondary(skMeetveld, v1, 1);
  s->Selected = true;
  EXPECT_TRUE(GetSingleSelectedSecondary(*t.net, t.sheet, secondary));
  EXPECT_EQ(secondary, s);
}

}  // namespace
}  // namespace wexa
