// Cutting a rail into two nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/editing/splitsen.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace knoopsplitsen_test {
namespace {

// A vertical rail of Grootte 5 at (100, 200): from 150 to 250.
struct Rail : model_testnet::TestNetwerk {
  // Members are initialised in declaration order after the base class, so the network exists
  // before the node is made, and n exists before its presentation is looked up.
  TKnooppunt* n = Node();
  TKnooppuntPresentatie* np = NodePresentation(n);
  TUndoList undo, redo;
  std::vector<std::string> messages;
  TKnooppunt* m = nullptr;
  Rail() {
    CreateProgramOptions();
    np->X = 100;
    np->Y = 200;
    np->Grootte = 5;
    np->Symbool = ksVerticaal;
  }
  // The lists are emptied while the network in the base class still exists; the base is destroyed
  // after this body.
  ~Rail() {
    ClearUndoList(undo);
    ClearUndoList(redo);
    FreeProgramOptions();
  }
  // Hangs a cable with its first end on the rail. Its distance along the rail goes in DevReal[1],
  // which decides at the split which part it stays on.
  TTak* CableAt(double along) {
    TKnooppunt* other = Node();
    TTak* c = Branch(tkKabel, n, other);
    c->DevReal[1] = along;
    return c;
  }
  // The session is opened before the split, so that the changes can be taken back as one session.
  // m receives the new node.
  bool Run(int32_t cut) {
    BeginUndoSession(undo, uaSplitsKnooppunt, "Splitsen", *net, n, n);
    return SplitNode(*n, cut, *net, undo, messages, m);
  }
  TKnooppuntPresentatie* Mp() const { return NodePresentation(m); }
};

// One step of Grootte is 10 units to either side of the centre. Cutting the vertical rail at 20
// leaves 150 to 170 (centre 160, size 1) and 190 to 250 (centre 220, size 3), so the outer ends
// 150 and 250 stay where they were.
TEST(SplitNode, TheRailIsCutWithTwoGridStepsBetweenTheParts) {
  struct Case {
    TKnooppuntSymbool symbol;
    int32_t cut;
    int32_t oldCentre, oldSize, newCentre, newSize;
  };
  // Vertical: measured from the top, the old node keeps the top. Horizontal (from 50 to
  // 150 around X 100): measured from the right, the old node keeps the right.
  for (const Case& c : {Case{ksVerticaal, 50, 160, 1, 240, 1}, Case{ksVerticaal, 20, 160, 1, 220, 3},
                        Case{ksHorizontaal, 50, 140, 1, 60, 1}, Case{ksHorizontaal, 80, 120, 3, 60, 1}}) {
    SCOPED_TRACE(testing::Message() << int(c.symbol) << " " << c.cut);
    // The split shortens and shifts np in place, so a case cannot reuse the rail of the one
    // before.
    Rail r;
    r.np->Symbool = c.symbol;
    ASSERT_TRUE(r.Run(c.cut));
    EXPECT_TRUE(r.messages.empty());
    const bool vertical = c.symbol == ksVerticaal;
    EXPECT_EQ(vertical ? r.np->Y : r.np->X, c.oldCentre);
    EXPECT_EQ(r.np->Grootte, c.oldSize);
    EXPECT_EQ(vertical ? r.Mp()->Y : r.Mp()->X, c.newCentre);
    EXPECT_EQ(r.Mp()->Grootte, c.newSize);
    EXPECT_EQ(vertical ? r.Mp()->X : r.Mp()->Y, vertical ? 100 : 200);  // the other axis stays
  }
}

// With the cut at 50 the cables at 30 and 50 stay and the one at 70 moves: a connection exactly on
// the cut belongs to the old node. NaN compares false with any number, and a cable without a
// measured place is expected on the new node.
TEST(SplitNode, ConnectionsBeyondTheCutGoToTheNewNode) {
  Rail r;
  TTak* above = r.CableAt(30);
  TTak* atCut = r.CableAt(50);
  TTak* below = r.CableAt(70);
  TTak* unmeasured = r.CableAt(std::numeric_limits<double>::quiet_NaN());
  TElement* load = r.Element(ekBelasting, r.n);
  load->DevReal[1] = 80;
  TSelectie* sel = CreateStoredSelection();
  r.net->SelectieLijst.push_back(sel);
  sel->KardonObjecten = {r.n};
  ASSERT_TRUE(r.Run(50));
  EXPECT_EQ(r.n->FirstTakken, (std::vector<TTak*>{above, atCut}));
  EXPECT_EQ(r.m->FirstTakken, (std::vector<TTak*>{below, unmeasured}));
  EXPECT_EQ(below->FirstKnoop, r.m);
  // The link between the drawings has to move together with the link between the objects, or the
  // cable would still be attached to the old part in the diagram.
  EXPECT_EQ(static_cast<TTakPresentatie*>(below->Presentaties[0])->FirstKnooppuntPresentatie, r.Mp());
  EXPECT_EQ(static_cast<TTakPresentatie*>(above->Presentaties[0])->FirstKnooppuntPresentatie, r.np);
  EXPECT_EQ(load->Knooppunt, r.m);
  EXPECT_EQ(r.m->ElementLijst, std::vector<TElement*>{load});
  EXPECT_EQ(static_cast<TElementPresentatie*>(load->Presentaties[0])->KnooppuntPresentatie, r.Mp());
  EXPECT_EQ(sel->KardonObjecten, (std::vector<TKardonObject*>{r.n, r.m}));
  EXPECT_NE(r.m->Nr, r.n->Nr);
}

// The node is compared by address after both steps: undo takes it out of KnoopLijst, and redo has
// to bring back that same object, at the end of the list.
TEST(SplitNode, UndoJoinsTheRailAgainAndRedoCutsIt) {
  Rail r;
  TRailSysteem* system = CreateRailSystem(r.net);
  r.net->RailsysteemLijst.push_back(system);
  system->Knooppunten.push_back(r.n);
  r.n->Railsysteem = system;
  TTak* above = r.CableAt(30);
  TTak* below = r.CableAt(70);
  ASSERT_TRUE(r.Run(50));
  EXPECT_EQ(system->Knooppunten, (std::vector<TKnooppunt*>{r.n, r.m}));
  ClearUndoList(r.redo);
  ASSERT_TRUE(UndoLastSession(r.undo, 0, *r.net, r.sheet, 0, r.redo));
  EXPECT_EQ(r.np->Y, 200);
  EXPECT_EQ(r.np->Grootte, 5);
  EXPECT_EQ(r.n->FirstTakken, (std::vector<TTak*>{above, below}));
  EXPECT_EQ(below->FirstKnoop, r.n);
  EXPECT_EQ(static_cast<TTakPresentatie*>(below->Presentaties[0])->FirstKnooppuntPresentatie, r.np);
  EXPECT_EQ(system->Knooppunten, std::vector<TKnooppunt*>{r.n});
  EXPECT_EQ(std::count(r.net->KnoopLijst.begin(), r.net->KnoopLijst.end(), r.m), 0);
  ASSERT_TRUE(RedoLastSession(r.redo, 0, *r.net, r.sheet, 0, r.undo));
  EXPECT_EQ(below->FirstKnoop, r.m);
  EXPECT_EQ(r.np->Y, 160);
  EXPECT_EQ(r.net->KnoopLijst.back(), r.m);
}

TEST(SplitNode, OnlyARailDrawnOnceOnThisSheetCanBeCut) {
  Rail r;
  EXPECT_TRUE(CanSplitNode(*r.n, r.sheet));
  TSheet* other = r.AddSheet();
  EXPECT_FALSE(CanSplitNode(*r.n, other));
  TKnooppuntPresentatie* second = AddNodePresentation(r.n, other, 0, 0);
  EXPECT_FALSE(CanSplitNode(*r.n, r.sheet));  // drawn twice
  // A deleted presentation does not count as a drawing. It is marked before the symbol changes, so
  // that the last refusal can come from the symbol alone.
  second->Deleted = true;
  EXPECT_TRUE(CanSplitNode(*r.n, r.sheet));
  r.np->Symbool = ksDichteCirkel;
  EXPECT_FALSE(CanSplitNode(*r.n, r.sheet));
}

}  // namespace
}  // namespace knoopsplitsen_test
}  // namespace wexa
