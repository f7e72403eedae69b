/*
 * Checks moving branch ends, elements and secondaries from one node or carrier to another, and
 * merging two nodes into one. Each test builds a small network through the Moves fixture, calls
 * one operation with its message list and hooks, and then reads the pointers and lists on both
 * sides. A refused operation has to return false, add a message and leave the model as it was. The
 * merge test also runs undo and redo, for which the undo session must be opened before the merge.
 */
#include "core/editing/verplaatsen.h"

#include <gtest/gtest.h>

#include "core/model/testnetwerk.h"

namespace wexa {
namespace verplaatsen_test {
namespace {

// Adds to the test network what the operations take as arguments: undo and redo lists, drawing
// hooks and a message list.
struct Moves : model_testnet::TestNetwerk {
  TUndoList undo, redo;
  TTekenHaken hooks;
  std::vector<std::string> messages;
  Moves() {
    // Stands in for the drawing layer. It ignores the coordinates and returns the first
    // presentation on the sheet that is not deleted, or null when the node is not drawn there.
    hooks.FindNearestNodePresentationOnSheet = [](const TKnooppunt& n, const TSheet* s, int32_t, int32_t) {
      for (TKardonObjectPresentatie* p : n.Presentaties)
        if (p->Sheet == s && !p->Deleted) return static_cast<TKnooppuntPresentatie*>(p);
      return static_cast<TKnooppuntPresentatie*>(nullptr);
    };
  }
  // The destructor body runs before the base class is torn down, so the undo records are released
  // while the network they refer to still exists.
  ~Moves() {
    ClearUndoList(undo);
    ClearUndoList(redo);
  }
  // The voltage is set because a move between nodes of different voltage is refused.
  TKnooppunt* NodeAt(double unom) {
    TKnooppunt* n = Node();
    n->Unom = unom;
    return n;
  }
  TKabel* Cable(TKnooppunt* a, TKnooppunt* b) {
    auto* c = static_cast<TKabel*>(Branch(tkKabel, a, b));
    AddCablePart(c, false)->Lengte = 10;
    return c;
  }
};

TEST(MoveBetweenNodes, ABranchEndMovesAndARefusedMoveStaysAtItsPlace) {
  Moves m;
  TKnooppunt* a = m.NodeAt(0.4);
  TKnooppunt* b = m.NodeAt(0.4);
  TKnooppunt* c = m.NodeAt(0.4);
  TKnooppunt* high = m.NodeAt(10);
  TKabel* first = m.Cable(a, c);
  // The cable under test sits between two others, so a refusal that took it out and appended it
  // again would show up as a changed order.
  TKabel* moved = m.Cable(a, c);
  TKabel* last = m.Cable(a, c);
  EXPECT_FALSE(MoveBranchEnds(*moved, *a, *high, m.messages, m.hooks));  // another voltage
  EXPECT_EQ(m.messages.size(), 1u);
  EXPECT_EQ(a->FirstTakken, (std::vector<TTak*>{first, moved, last}));
  EXPECT_TRUE(high->FirstTakken.empty());
  EXPECT_TRUE(MoveBranchEnds(*moved, *a, *b, m.messages, m.hooks));
  EXPECT_EQ(moved->FirstKnoop, b);
  EXPECT_EQ(b->FirstTakken, (std::vector<TTak*>{moved}));
  // The drawing must follow the model: the cable's first end now hangs on the presentation of b.
  EXPECT_EQ(static_cast<TTakPresentatie*>(moved->Presentaties[0])->FirstKnooppuntPresentatie, b->Presentaties[0]);
}

TEST(MoveBetweenNodes, AnElementTakesTheLowestFreeNumberAtItsNewNode) {
  Moves m;
  TKnooppunt* a = m.NodeAt(0.4);
  TKnooppunt* b = m.NodeAt(0.4);
  // The two loads at b hold numbers 1 and 2, so the arriving load, number 1 at its old node, has
  // to become 3.
  m.Element(ekBelasting, b);
  m.Element(ekBelasting, b);
  TElement* e = m.Element(ekBelasting, a);
  ASSERT_EQ(e->SubNr, 1);
  EXPECT_TRUE(MoveElementToNode(*e, *b, m.messages, m.hooks));
  EXPECT_EQ(e->SubNr, 3);
  EXPECT_EQ(e->Knooppunt, b);
  EXPECT_TRUE(a->ElementLijst.empty());
}

TEST(MoveBetweenNodes, ASecondaryTakesTheSideAtTheNode) {
  Moves m;
  TKnooppunt* a = m.NodeAt(0.4);
  TKnooppunt* b = m.NodeAt(0.4);
  TKabel* k = m.Cable(a, b);
  TKabel* other = m.Cable(a, b);
  // The fuse starts at side 1 of k, the end at a. It is moved to the end of the other cable at b,
  // which is that cable's second end, so its side becomes 2.
  TSecundair* fuse = m.Secondary(skSmeltVeiligheid, k, 1);
  EXPECT_TRUE(MoveSecondaryToCarrier(*m.net, *fuse, *other, *b, m.messages, m.hooks));
  EXPECT_EQ(fuse->KardonObject, other);
  EXPECT_EQ(fuse->Zijde, 2);
}

TEST(MergeNodes, RefusedWhileABranchJoinsTheTwo) {
  Moves m;
  TKnooppunt* a = m.NodeAt(0.4);
  TKnooppunt* b = m.NodeAt(0.4);
  // Merging would leave this cable with both ends on the same node.
  m.Cable(a, b);
  EXPECT_FALSE(MergeNodes(*a, *b, *m.net, m.undo, m.messages, m.hooks));
  ASSERT_EQ(m.messages.size(), 1u);
  EXPECT_FALSE(a->Presentaties[0]->Deleted);
  EXPECT_FALSE(b->Presentaties[0]->Deleted);
}

TEST(MergeNodes, TheKeeperTakesEverythingAndUndoPutsItBack) {
  Moves m;
  TKnooppunt* keep = m.NodeAt(0.4);
  TKnooppunt* go = m.NodeAt(0.4);
  TKnooppunt* x = m.NodeAt(0.4);
  TKnooppunt* y = m.NodeAt(0.4);
  go->Naam = "Kast 7";
  // The keeper has two cables against one on the node that goes. It survives although it is passed
  // second below.
  m.Cable(keep, x);
  m.Cable(keep, y);
  TKabel* fromGo = m.Cable(go, y);
  TElement* keeperLoad = m.Element(ekBelasting, keep);
  TElement* moved = m.Element(ekBelasting, go);  // number 1 too: a clash
  auto* earthed = static_cast<TBelasting*>(m.Element(ekBelasting, x));
  // This load is connected to x and refers to go only as its earthing node, so it is not found
  // through go's own lists.
  earthed->AardingsKnooppunt = go;
  auto* transformer = static_cast<TTrafo*>(m.Branch(tkTrafo, x, y));
  transformer->AardingsKnooppunt2 = go;  // a transformer's earthing node too
  // The node that goes is drawn on a second sheet the keeper is not on.
  TSheet* second = m.AddSheet();
  AddNodePresentation(go, second, 40, 40);
  keep->Presentaties[0]->Present = true;  // as the display pass leaves it
  ASSERT_EQ(keeperLoad->SubNr, moved->SubNr);

  // The session has to be open before the merge, because the undo below takes back one whole
  // session.
  BeginUndoSession(m.undo, uaEditKardonObject, "Samenvoegen", *m.net, nullptr, nullptr);
  ASSERT_TRUE(MergeNodes(*go, *keep, *m.net, m.undo, m.messages, m.hooks));  // the order does not matter
  EXPECT_EQ(keep->Naam, "Kast 7");
  EXPECT_EQ(fromGo->FirstKnoop, keep);
  EXPECT_EQ(moved->Knooppunt, keep);
  EXPECT_NE(moved->SubNr, keeperLoad->SubNr);
  EXPECT_EQ(earthed->AardingsKnooppunt, keep);
  EXPECT_EQ(transformer->AardingsKnooppunt2, keep);
  // One presentation was there already and one is new, on the sheet where only the other node was
  // drawn.
  ASSERT_EQ(keep->Presentaties.size(), 2u);
  TKardonObjectPresentatie* added = keep->Presentaties[1];
  EXPECT_EQ(added->Sheet, second);
  // The presentation is flagged and not destroyed, which lets undo bring the same object back.
  EXPECT_TRUE(go->Presentaties[0]->Deleted);

  // Undo passes the session on to the redo list, which the redo further down depends on.
  UndoLastSession(m.undo, 0, *m.net, m.sheet, 0, m.redo);
  EXPECT_EQ(keep->Naam, "");
  EXPECT_EQ(fromGo->FirstKnoop, go);
  EXPECT_EQ(go->FirstTakken, (std::vector<TTak*>{fromGo}));
  EXPECT_EQ(go->ElementLijst, (std::vector<TElement*>{moved}));
  EXPECT_EQ(keep->ElementLijst, (std::vector<TElement*>{keeperLoad}));
  EXPECT_EQ(moved->SubNr, keeperLoad->SubNr);
  EXPECT_EQ(earthed->AardingsKnooppunt, go);
  EXPECT_EQ(transformer->AardingsKnooppunt2, go);
  EXPECT_EQ(keep->Presentaties.size(), 1u);
  EXPECT_FALSE(go->Presentaties[0]->Deleted);
  RedoLastSession(m.redo, 0, *m.net, m.sheet, 0, m.undo);
  ASSERT_EQ(keep->Presentaties.size(), 2u);
  EXPECT_EQ(keep->Presentaties[1], added);  // the same presentation, not a new one
  EXPECT_EQ(moved->Knooppunt, keep);
}

}  // namespace
}  // namespace verplaatsen_test
}  // namespace wexa
