/*
 * Checks the questions the program asks about network objects: whether one is deleted, deleted in
 * a variant, active, visible or present on a sheet. Each test builds a small network with
 * TestNetwerk, flips flags on objects or their presentations, and looks how far the answer
 * travels. Deletion runs from nodes to branches and elements, and from a carrier to its
 * secondaries, but not back. The flags stay set until a test resets them, so later checks in a
 * test often build on earlier ones. The last test gathers objects from a whole network with the
 * same predicate codes.
 */
#include "core/model/predicaten.h"

#include <gtest/gtest.h>

#include <vector>

#include "testnetwerk.h"

namespace wexa {
namespace predicaten_test {
namespace {

using model_testnet::TestNetwerk;

// Marks every presentation of the object deleted.
void DeleteAllPresentations(TKardonObject* o) {
  // The presentations stay in the list and are only flagged, so the object has presentations but
  // no live one.
  for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = true;
}

// Kind k is bit k of the mask. Kind 0 is refused even when bit 0 is set, as in 0xFF, and a kind
// beyond the width of the mask is refused too: 8 for a byte, 16 for a 16-bit set.
TEST(PredicatenTest, KindSetConstantsHoldEveryKindAndNoBitZero) {
  for (uint8_t k = 1; k <= 6; ++k) EXPECT_TRUE(IsBranchKindInSet(AllBranchKinds, k));
  for (uint8_t k = 1; k <= 15; ++k) EXPECT_TRUE(IsElementKindInSet(AllElementKinds, k));
  for (uint8_t k = 1; k <= 5; ++k) EXPECT_TRUE(IsSecondaryKindInSet(AllSecondaryKinds, k));
  EXPECT_FALSE(IsBranchKindInSet(0xFF, 0));
  EXPECT_FALSE(IsBranchKindInSet(0xFF, 8));
  EXPECT_FALSE(IsElementKindInSet(0xFFFF, 16));
  EXPECT_FALSE(IsSecondaryKindInSet(AllSecondaryKinds, 6));
}

// ForceDeleted is decisive first, then ForceUndeleted, and only then do the presentations count.
TEST(PredicatenTest, NodeDeletionFollowsForceFlagsThenPresentations) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  EXPECT_FALSE(IsNodeDeleted(n));
  DeleteAllPresentations(n);
  EXPECT_TRUE(IsNodeDeleted(n));
  n->ForceUndeleted = true;
  EXPECT_FALSE(IsNodeDeleted(n));
  n->ForceDeleted = true;  // wins over ForceUndeleted
  EXPECT_TRUE(IsNodeDeleted(n));

  // Without presentations there is no live one either, so a bare node counts as deleted until it
  // is forced to stay.
  TKnooppunt bare;  // no presentation at all
  EXPECT_TRUE(IsNodeDeleted(&bare));
  bare.ForceUndeleted = true;
  EXPECT_FALSE(IsNodeDeleted(&bare));
}

// The state of the nodes outranks the branch's own ForceUndeleted, which only makes up for missing
// live presentations of the branch itself.
TEST(PredicatenTest, BranchDeletionRunsDownhillFromItsNodes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  EXPECT_FALSE(IsBranchDeleted(k));

  DeleteAllPresentations(k);
  EXPECT_TRUE(IsBranchDeleted(k));
  k->ForceUndeleted = true;  // both nodes alive: kept without live presentations
  EXPECT_FALSE(IsBranchDeleted(k));

  DeleteAllPresentations(a);  // a deleted node takes the branch along, ForceUndeleted or not
  EXPECT_TRUE(IsNodeDeleted(a));
  EXPECT_TRUE(IsBranchDeleted(k));
}

TEST(PredicatenTest, BranchPresentationFallsWithEitherNodePresentation) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* k = t.Branch(tkVerbinding, a, b);
  // The list holds base pointers; the cast is right because the helper made this presentation for
  // a branch.
  auto* p = static_cast<TTakPresentatie*>(k->Presentaties[0]);
  EXPECT_FALSE(IsBranchPresentationDeleted(p));
  TestNetwerk::NodePresentation(b)->Deleted = true;
  EXPECT_TRUE(IsBranchPresentationDeleted(p));
  EXPECT_TRUE(IsPresentationDeleted(p));
  // Restored first, so that the missing link alone explains the next result.
  TestNetwerk::NodePresentation(b)->Deleted = false;
  // A presentation that lost its link to a node presentation cannot be drawn.
  p->FirstKnooppuntPresentatie = nullptr;
  EXPECT_TRUE(IsBranchPresentationDeleted(p));
  // Its own flag decides without needing the links.
  p->Deleted = true;
  EXPECT_TRUE(IsBranchPresentationDeleted(p));
}

TEST(PredicatenTest, ThreeWindingTransformerFallsWithAnyOfItsNodes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TDwTrafo* d = t.ThreeWinding(a, b, c);
  EXPECT_FALSE(IsThreeWindingTransformerDeleted(d));
  auto* p = static_cast<TDwTrafoPresentatie*>(d->Presentaties[0]);
  // This is the only presentation of c, so the flag deletes both that presentation and the node,
  // and with the node the transformer.
  TestNetwerk::NodePresentation(c)->Deleted = true;
  EXPECT_TRUE(IsThreeWindingTransformerPresentationDeleted(p));
  EXPECT_TRUE(IsThreeWindingTransformerDeleted(d));  // c itself is deleted too
  // Forcing the transformer to stay does not help against a deleted node.
  d->ForceUndeleted = true;
  EXPECT_TRUE(IsThreeWindingTransformerDeleted(d));
}

// The chain has two steps: the fuse hangs on the load and the load on the node. Deleting the
// node's presentations must reach the fuse although neither the fuse nor the load is flagged.
TEST(PredicatenTest, ElementsAndTheirSecondariesFallWithTheNode) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  TElement* e = t.Element(ekBelasting, n);
  TSecundair* s = t.Secondary(skSmeltVeiligheid, e, 1);
  EXPECT_FALSE(IsElementDeleted(e));
  EXPECT_FALSE(IsSecondaryDeleted(s));
  DeleteAllPresentations(n);
  EXPECT_TRUE(IsElementDeleted(e));
  EXPECT_TRUE(IsSecondaryDeleted(s));
  EXPECT_TRUE(IsSecondaryPresentationDeleted(static_cast<TSecundairPresentatie*>(s->Presentaties[0])));
  s->ForceUndeleted = true;  // never against a deleted carrier
  EXPECT_TRUE(IsSecondaryDeleted(s));
  EXPECT_TRUE(IsObjectDeleted(s));

  // Without a carrier there is nothing to fall with, so only the secondary's own state counts.
  TSecundair* loose = t.Secondary(skMeetveld, nullptr, 1);
  EXPECT_FALSE(IsSecondaryDeleted(loose));
}

TEST(PredicatenTest, SecondaryOnBranchFallsWithTheBranchNodePresentations) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  // The breaker sits on side 2, the side of b, yet deleting the presentation of a on side 1 takes
  // it along, because the presentation of the whole branch falls.
  TSecundair* s = t.Secondary(skVermogenSchakelaar, k, 2);
  auto* sp = static_cast<TSecundairPresentatie*>(s->Presentaties[0]);
  EXPECT_FALSE(IsSecondaryPresentationDeleted(sp));
  TestNetwerk::NodePresentation(a)->Deleted = true;
  EXPECT_TRUE(IsSecondaryPresentationDeleted(sp));
}

// Both the objects and their presentations point at each other in a ring. A walk along the
// carriers has to notice this and stop, yet still pick up a flag from the other member of the
// ring.
TEST(PredicatenTest, CarrierLoopsOfSecondariesEndWithoutRecursion) {
  TestNetwerk t;
  TSecundair* s1 = t.Secondary(skMeetveld, nullptr, 1);
  TSecundair* s2 = t.Secondary(skMeetveld, s1, 1);
  // The first secondary had to exist before the second could hang on it, so the ring is closed
  // afterwards.
  s1->KardonObject = s2;
  static_cast<TSecundairPresentatie*>(s1->Presentaties[0])->KardonObjectPresentatie = s2->Presentaties[0];
  static_cast<TSecundairPresentatie*>(s2->Presentaties[0])->KardonObjectPresentatie = s1->Presentaties[0];
  s1->VariantDeleted = true;
  // Being deleted in a variant is kept apart from being deleted, so this flag changes nothing
  // here.
  EXPECT_FALSE(IsSecondaryDeleted(s1));
  EXPECT_FALSE(IsSecondaryDeleted(s2));
  EXPECT_TRUE(IsSecondaryVariantDeleted(s2));
  s1->Presentaties[0]->Deleted = true;
  EXPECT_TRUE(IsSecondaryDeleted(s1));
  // Its own presentation is still live; it falls through its carrier s1.
  EXPECT_TRUE(IsSecondaryDeleted(s2));
}

// The flag on a reaches the cable, the transformer that has a as its third node, and the element
// directly. The fuse gets it through its carrier, the cable, even though it sits on the side of b.
TEST(PredicatenTest, VariantDeletionReachesOneStepFromNodesAndThroughCarriers) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TTak* k = t.Branch(tkKabel, a, b);
  TDwTrafo* d = t.ThreeWinding(b, c, a);
  TElement* e = t.Element(ekAansluiting, a);
  TSecundair* s = t.Secondary(skSmeltVeiligheid, k, 2);
  a->VariantDeleted = true;
  EXPECT_TRUE(IsBranchVariantDeleted(k));
  EXPECT_TRUE(IsThreeWindingTransformerVariantDeleted(d));
  EXPECT_TRUE(IsElementVariantDeleted(e));
  EXPECT_TRUE(IsSecondaryVariantDeleted(s));
  EXPECT_FALSE(IsBranchActive(k));
  EXPECT_FALSE(IsObjectActive(s));
  // An object deleted in a variant is not active, but it is not deleted either.
  EXPECT_FALSE(IsBranchDeleted(k));

  // Reset so that only the element and the cable carry the flag, which must not climb back to the
  // node.
  a->VariantDeleted = false;
  e->VariantDeleted = true;
  k->VariantDeleted = true;
  EXPECT_FALSE(IsNodeVariantDeleted(a));  // never through its elements or branches
  EXPECT_TRUE(IsNodeActive(a));
}

TEST(PredicatenTest, RailSystemsAndMutualCouplings) {
  TestNetwerk t;
  TRailSysteem empty;
  // A rail system needs at least one live node, so an empty one counts as deleted.
  EXPECT_TRUE(IsRailSystemDeleted(&empty));
  TKnooppunt* n = t.Node();
  TKnooppunt* dead = t.Node();
  DeleteAllPresentations(dead);
  TRailSysteem rail;
  // The deleted node comes first, so a check that looked no further than the first node would
  // fail.
  rail.Knooppunten = {dead, n};
  EXPECT_FALSE(IsRailSystemDeleted(&rail));
  // Its own flag is enough, even with a live node in the list.
  rail.Deleted = true;
  EXPECT_TRUE(IsRailSystemDeleted(&rail));
  rail.Deleted = false;
  rail.Knooppunten = {dead};
  EXPECT_TRUE(IsRailSystemDeleted(&rail));

  auto* v1 = static_cast<TVerbinding*>(t.Branch(tkVerbinding, n, t.Node()));
  auto* v2 = static_cast<TVerbinding*>(t.Branch(tkVerbinding, n, dead));
  TMutueel m;
  // A coupling needs both of its connections to be there and alive. The same live connection in
  // both places satisfies this, so the later changes to Verbinding2 are the only cause of the
  // results that follow.
  m.Verbinding1 = v1;
  m.Verbinding2 = v1;
  EXPECT_FALSE(IsMutualCouplingDeleted(&m));
  m.Verbinding2 = v2;  // hangs on a deleted node
  EXPECT_TRUE(IsMutualCouplingDeleted(&m));
  m.Verbinding2 = nullptr;
  EXPECT_TRUE(IsMutualCouplingDeleted(&m));
}

TEST(PredicatenTest, PredicateCodesOnOneNode) {
  TestNetwerk t;
  TSheet* other = t.AddSheet();
  TKnooppunt* n = t.Node();
  TKardonObjectPresentatie* p = n->Presentaties[0];
  // Visible and Present are set to opposite values, so a code that reads the wrong one of the two
  // gives the wrong answer.
  p->Visible = false;
  p->Present = true;

  struct Case {
    int32_t code;
    const TSheet* sheet;
    bool expected;
  };
  // Codes 3 and 6 depend on the sheet passed in and fail for the other sheet. Codes 7 and 8 fail
  // because Visible is off. The codes 9 and -1 give false.
  const Case cases[] = {
      {0, nullptr, true}, {1, nullptr, true},   {2, nullptr, true},  {3, t.sheet, true}, {3, other, false},
      {4, nullptr, true}, {5, nullptr, true},   {6, t.sheet, true},  {6, other, false},  {7, nullptr, false},
      {8, t.sheet, false}, {9, t.sheet, false}, {-1, t.sheet, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestNodePredicate(n, c.sheet, c.code), c.expected) << "code " << c.code;
    // The general function has to agree with the one for nodes on each code.
    EXPECT_EQ(TestObjectPredicate(n, c.sheet, c.code), c.expected) << "code " << c.code;
  }

  // Code 0 accepts a deleted object too, while codes 1 and 2 turn it down.
  p->Deleted = true;
  EXPECT_TRUE(TestObjectPredicate(n, t.sheet, 0));
  EXPECT_FALSE(TestObjectPredicate(n, t.sheet, 1));
  EXPECT_FALSE(TestObjectPredicate(n, t.sheet, 2));
  EXPECT_TRUE(TestObjectPredicate(n, t.sheet, 4));  // still placed
}

TEST(PredicatenTest, NoSheetVariantAsksForPresentationsWithoutSheet) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  // Here no sheet means a presentation whose sheet is null, not any sheet. The node so far only
  // has one on the sheet of the network, so code 3 fails while code 4, which asks for no
  // particular sheet, holds.
  EXPECT_FALSE(TestNodePredicateNoSheet(n, 3));
  EXPECT_TRUE(TestNodePredicateNoSheet(n, 4));
  AddNodePresentation(n, nullptr, 0, 0);
  EXPECT_TRUE(TestNodePredicateNoSheet(n, 3));
  EXPECT_TRUE(TestObjectPredicateNoSheet(n, 8));  // the new one is visible, without a sheet
}

// Even code 0, which holds for a deleted node, gives false for an object outside the kinds
// handled, and so does null.
TEST(PredicatenTest, DispatchersGiveFalseForObjectsOfNoKind) {
  THVDCVerbinding hvdc;
  EXPECT_FALSE(IsObjectDeleted(&hvdc));
  EXPECT_FALSE(TestObjectPredicate(&hvdc, nullptr, 0));
  EXPECT_FALSE(TestObjectPredicate(nullptr, nullptr, 0));
  EXPECT_FALSE(IsObjectVisible(nullptr));
  EXPECT_FALSE(IsPresentationDeleted(nullptr));
  // Both flags are on, so only the class of the presentation can make the first two answers false.
  // The third passes because this presentation has no sheet and null is asked for.
  TKardonObjectPresentatie plain;
  plain.Visible = true;
  plain.Present = true;
  EXPECT_FALSE(IsPresentationVisibleOnSheet(&plain, nullptr));  // no known class
  EXPECT_FALSE(IsPresentationPresentOnSheet(&plain, nullptr));
  EXPECT_TRUE(IsPresentationOnSheet(&plain, nullptr));          // no class test
}

// Mode 0 looks at the given sheet only, mode 1 ignores which sheet is given, and mode 2 gives
// false here even on the object's own sheet.
TEST(PredicatenTest, VisibilityBySelectionMode) {
  TestNetwerk t;
  TSheet* other = t.AddSheet();
  TKnooppunt* n = t.Node();
  TKardonObjectPresentatie* p = n->Presentaties[0];
  EXPECT_TRUE(TestObjectVisibility(n, t.sheet, 0));
  EXPECT_FALSE(TestObjectVisibility(n, other, 0));
  EXPECT_TRUE(TestObjectVisibility(n, other, 1));
  EXPECT_FALSE(TestObjectVisibility(n, t.sheet, 2));
  EXPECT_FALSE(TestPresentationVisibility(p, other, 0));
  EXPECT_TRUE(TestPresentationVisibility(p, other, 1));
  EXPECT_FALSE(TestPresentationVisibility(p, t.sheet, 2));
  EXPECT_EQ(GetFirstVisibleSheet(n), t.sheet);
  // A presentation that is switched off no longer yields a sheet, and the result is null.
  p->Visible = false;
  EXPECT_EQ(GetFirstVisibleSheet(n), nullptr);
}

TEST(PredicatenTest, PresentOnSheetSearches) {
  TestNetwerk t;
  TSheet* other = t.AddSheet();
  TKnooppunt* n = t.Node();
  TElement* e = t.Element(ekPV, n);
  // New presentations start visible but not present, so the two searches differ on the same sheet.
  EXPECT_FALSE(AnyObjectPresentOnSheet(*t.net, t.sheet));
  EXPECT_TRUE(AnyObjectVisibleOnSheet(*t.net, t.sheet));
  EXPECT_FALSE(AnyObjectVisibleOnSheet(*t.net, other));
  // The new presentation is added behind the one the helper made, which is why it is found at
  // index 1.
  AddElementPresentation(e, other)->Present = true;
  EXPECT_TRUE(AnyObjectPresentOnSheet(*t.net, other));
  EXPECT_EQ(FindPresentationPresentOnSheet(e, other), e->Presentaties[1]);
  EXPECT_EQ(FindPresentationPresentOnSheet(e, t.sheet), nullptr);
}

// Objects come out in a fixed order: each node followed by its own elements, then the branches,
// then the texts. Switching off the nodes leaves their elements in reach.
TEST(PredicatenTest, CollectVisitsElementsAfterTheirNodeEvenWithoutNodes) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TElement* ha = t.Element(ekAansluiting, a);
  t.Element(ekBelasting, a);
  TElement* hb = t.Element(ekAansluiting, b);
  TTak* k = t.Branch(tkKabel, a, b);
  t.Branch(tkTrafo, a, b);
  TTekst* x = t.Text();

  std::vector<TKardonObject*> list{x};  // the list is appended to, never cleared
  // The element mask has a single bit, so the load at a is passed over and only the two
  // connections are added behind the text already in the list.
  CollectObjectsByPredicate(*t.net, nullptr, 1, false, false, uint16_t(1u << ekAansluiting), 0, false, 0, false,
                            false, false, list);
  EXPECT_EQ(list, (std::vector<TKardonObject*>{x, ha, hb}));

  list.clear();
  // Nodes and texts are now switched on and the branch mask holds only cables, so the transformer
  // branch is missing from the result.
  CollectObjectsByPredicate(*t.net, nullptr, 0, false, true, uint16_t(1u << ekAansluiting),
                            uint8_t(1u << tkKabel), false, 0, true, false, false, list);
  EXPECT_EQ(list, (std::vector<TKardonObject*>{a, ha, b, hb, k, x}));

  hb->Selected = true;  // at an unselected node
  list.clear();
  // Everything is asked for but limited to selected objects, so only hb is left; its unselected
  // node neither appears nor hides it.
  CollectObjectsByPredicate(*t.net, nullptr, 0, true, true, AllElementKinds, AllBranchKinds, true,
                            AllSecondaryKinds, true, true, true, list);
  EXPECT_EQ(list, (std::vector<TKardonObject*>{hb}));
}

}  // namespace
}  // namespace predicaten_test
}  // namespace wexa
