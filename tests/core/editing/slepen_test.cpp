/*
 * Checks dragging by comparing coordinates after each step. A drag has two phases: a Prepare call
 * marks what will move and the moves may bring in new bends, then MoveDraggedBy shifts the marked
 * items and can be repeated. Marks outlast a move, so they are cleared before a new preparation.
 * The corner lists of a branch start at their own node and run towards the middle, where the first
 * and second list meet.
 */
#include "core/editing/slepen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/editing/hoekpunten.h"
#include "core/model/options.h"

namespace wexa {
namespace slepen_test {
namespace {

using drawing_testnet::TekenNetwerk;
using hoekpunten::Points;
using hoekpunten::Pt;
using hoekpunten::SetCorners;

// The network member is constructed before SetUp and destroyed after TearDown, so the options
// exist while a test body runs but not during the construction or destruction of t itself.
struct Drag : ::testing::Test {
  TekenNetwerk t;
  void SetUp() override { CreateProgramOptions(); }
  void TearDown() override { FreeProgramOptions(); }

  // Replaces the corners of a new cable from a to b. The first corner of each list is the
  // connection at that end, so it has to match where the node is drawn.
  TTakPresentatie* Cable(TKnooppunt* a, TKnooppunt* b, std::initializer_list<Pt> first, std::initializer_list<Pt> sec) {
    TTakPresentatie* p = TekenNetwerk::BranchPresentation(t.Branch(tkKabel, a, b));
    SetCorners(p->FirstHoeken, first);
    SetCorners(p->SecHoeken, sec);
    return p;
  }
  // The window's sequence for dragging the selection by one step.
  void DragSelection(int32_t dx, int32_t dy) {
    // The order matters: old picks are dropped, new ones are made from the selection, and old
    // marks are cleared before the preparation sets its own. Leftovers of an earlier drag would
    // otherwise count in this one.
    UnpickAllPresentations(*t.net);
    PickPresentationsForDrag(*t.net, t.sheet);
    ClearDragMarks(*t.net);
    PrepareSelectionDrag(*t.net);
    MoveDraggedBy(*t.net, dx, dy);
  }
  static TKnooppuntPresentatie* NodeP(TKnooppunt* n) { return TekenNetwerk::NodePresentation(n); }
};

TEST_F(Drag, OneEndOfAStraightCableMakesAJogInTheMiddle) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(0, 200);
  TTakPresentatie* p = Cable(a, b, {{0, 0}}, {{0, 200}});
  a->Selected = true;
  DragSelection(60, 0);
  // The cable ran straight from y 0 to 200, so both lists get a bend at the middle, y 100. The
  // bend on a's side moves along to x 60, the one on b's side stays at x 0.
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{60, 0}, {60, 100}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{0, 200}, {0, 100}}));
  // The new bend keeps the middle piece horizontal: it no longer follows vertically.
  MoveDraggedBy(*t.net, 0, 20);
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{60, 20}, {60, 100}}));
  EXPECT_EQ(NodeP(a)->Y, 20);
  // A step of nothing changes nothing.
  MoveDraggedBy(*t.net, 0, 0);
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{60, 20}, {60, 100}}));
  // Both ends dragged: every corner moves freely.
  b->Selected = true;
  DragSelection(-20, -20);
  // The bends of the first drag are reused: (60, 100) becomes (40, 80), and no new corners appear.
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{40, 0}, {40, 80}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{-20, 180}, {-20, 80}}));
}

TEST_F(Drag, WhatMovesWithASelectionDrag) {
  // A rail system of two rails, an element selected on an unselected node, and a node whose
  // presentation lies on another sheet.
  TKnooppunt* r1 = t.NodeAt(0, 0, ksVerticaal, 4);
  TKnooppunt* r2 = t.NodeAt(100, 0, ksVerticaal, 4);
  auto* rs = new TRailSysteem{};
  rs->Knooppunten = {r1, r2};
  t.net->RailsysteemLijst.push_back(rs);
  for (TKnooppunt* n : {r1, r2}) NodeP(n)->Present = true;
  TKnooppunt* lone = t.NodeAt(400, 0);
  // The element is selected but its node is not, which separates moving by its own selection from
  // moving along with a node.
  TElement* load = t.ElementAt(ekBelasting, lone, 400, 60);
  load->Selected = true;
  TTekst* text = t.Text();
  text->Selected = true;
  TLegenda* legend = t.Legend();
  r1->Selected = true;
  DragSelection(20, 40);
  EXPECT_EQ(NodeP(r1)->X, 20);
  EXPECT_EQ(NodeP(r2)->X, 120);  // the whole rail system
  EXPECT_EQ(NodeP(r2)->Y, 40);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 60);  // never alone in this drag
  EXPECT_EQ(NodeP(lone)->X, 400);
  auto* tp = static_cast<TTekstPresentatie*>(text->Presentaties[0]);
  EXPECT_EQ(tp->X, 20);
  EXPECT_EQ(tp->Y, 40);
  EXPECT_EQ(static_cast<TLegendaPresentatie*>(legend->Presentaties[0])->X1, 0);  // not selected
  // A deleted rail system no longer carries its rails.
  rs->Deleted = true;
  DragSelection(20, 0);
  // The node that is selected itself goes on from 20 to 40, while the other rail stays at the 120
  // where the first drag left it.
  EXPECT_EQ(NodeP(r1)->X, 40);
  EXPECT_EQ(NodeP(r2)->X, 120);
}

TEST_F(Drag, AContainerFrameCarriesWhatLiesWhollyInside) {
  TKnooppunt* in = t.NodeAt(0, 0);
  TKnooppunt* out = t.NodeAt(400, 0);
  // The centre at x 100 is inside the frame's right edge of 120, so a test on the centre alone
  // would wrongly carry this node.
  TKnooppunt* straddling = t.NodeAt(100, 0, ksHorizontaal, 4);  // its rail sticks out
  for (TKnooppunt* n : {in, out, straddling}) NodeP(n)->Present = true;
  TElement* load = t.ElementAt(ekBelasting, in, 0, 60);
  TSecundair* meter = t.Secondary(skMeetveld, load, 1);
  TTakPresentatie* cable = Cable(in, out, {{0, 0}}, {{400, 0}});
  TKader* frame = t.Frame();
  frame->Container = true;
  frame->Selected = true;
  auto* fp = static_cast<TKaderPresentatie*>(frame->Presentaties[0]);
  fp->Soort = ksRechtHoek;
  fp->Present = true;
  SetFrameRectangle(*fp, -100, -100, 120, 100);
  DragSelection(0, 40);
  EXPECT_EQ(NodeP(in)->Y, 40);
  EXPECT_EQ(NodeP(out)->Y, 0);
  EXPECT_EQ(NodeP(straddling)->Y, 0);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 100);
  // The secondary is not selected and is reached through its element, which itself came along with
  // the node inside the frame.
  EXPECT_TRUE(meter->Presentaties[0]->Picked);
  EXPECT_TRUE(meter->Presentaties[0]->Slepen);
  // Only one end of the cable is carried, so it gets a jog halfway at x 200: one half at y 40, the
  // other still at y 0.
  EXPECT_EQ(Points(cable->FirstHoeken), (std::vector<Pt>{{0, 40}, {200, 40}}));
  EXPECT_EQ(Points(cable->SecHoeken), (std::vector<Pt>{{400, 0}, {200, 0}}));
  TRect bounds;
  ASSERT_TRUE(GetFrameBounds(frame, *fp, bounds));
  // The frame itself moves by the same 40: top from -100 to -60, bottom from 100 to 140.
  EXPECT_EQ(bounds.Top, -60);
  EXPECT_EQ(bounds.Bottom, 140);
}

TEST_F(Drag, ConnectionsStayOnTheirRail) {
  // A vertical rail with its connection stretch from -40 to 40.
  TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 4);
  TKnooppunt* far = t.NodeAt(200, 0);
  {
    // A connection corner dragged alone stops at the end of the stretch.
    TTakPresentatie* p = Cable(rail, far, {{0, 0}}, {{200, 0}});
    // The cables of the earlier blocks stay in the network, so the marks are cleared before each
    // block prepares its own.
    ClearDragMarks(*t.net);
    // With no second corner given, just this one corner is dragged.
    PrepareBranchDrag(*p, p->FirstHoeken[0], nullptr, *t.net);
    MoveDraggedBy(*t.net, 30, 100);
    // The rail is vertical, so the 30 sideways is dropped, and the 100 down is cut off at 40.
    EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 40}}));
    EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 0}}));
  }
  {
    // The middle segment leaves the rail at a right angle: the connection slides along the
    // rail, the end on the point symbol keeps a fixed corner and becomes a bend.
    TTakPresentatie* p = Cable(rail, far, {{0, 0}}, {{200, 0}});
    ClearDragMarks(*t.net);
    // Two corners stand for the segment between them, here the middle one that joins both lists.
    PrepareBranchDrag(*p, p->FirstHoeken[0], p->SecHoeken[0], *t.net);
    MoveDraggedBy(*t.net, 50, 20);
    EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 20}}));
    EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 0}, {200, 20}}));
    MoveDraggedBy(*t.net, 0, 100);
    // The connection is at 20 and a step of 100 would bring it to 120, so it stops at 40. The bend
    // on the other side stops there too, which keeps the segment horizontal.
    EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 40}}));
    EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 0}, {200, 40}}));
  }
  {
    // A segment running along the rail: the connection stays put and a new bend is dragged.
    TTakPresentatie* p = Cable(rail, far, {{0, 0}, {0, -100}}, {{200, -100}});
    THoekPunt* p1 = p->FirstHoeken[0];
    THoekPunt* p2 = p->FirstHoeken[1];
    ClearDragMarks(*t.net);
    PrepareBranchDrag(*p, p1, p2, *t.net);
    MoveDraggedBy(*t.net, 60, 30);
    // The segment is vertical, so only the 60 sideways counts and the 30 down is dropped. The new
    // bend (60, 0) links the fixed connection to the moved segment.
    EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 0}, {60, 0}, {60, -100}}));
    EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, -100}}));
  }
}

TEST_F(Drag, ElementsSlideAlongTheirRail) {
  TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 4);
  TKnooppunt* dot = t.NodeAt(400, 0);
  TElement* onRail = t.ElementAt(ekBelasting, rail, 60, 0);
  TElement* onDot = t.ElementAt(ekBelasting, dot, 400, 60);
  for (TElement* e : {onRail, onDot}) {
    TElementPresentatie* p = TekenNetwerk::ElementPresentation(e);
    // Without this the first element would still be marked and move again during the second drag.
    ClearDragMarks(*t.net);
    PrepareElementDrag(*p, *t.net);
    MoveDraggedBy(*t.net, 100, 200);
  }
  // Across the rail the element moves freely, 60 + 100; along it the step of 200 ends at 40. The
  // element on the point symbol takes both steps in full.
  EXPECT_EQ(TekenNetwerk::ElementPresentation(onRail)->X, 160);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(onRail)->Y, 40);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(onDot)->X, 500);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(onDot)->Y, 260);
}

TEST_F(Drag, PickingALineTakesItsSecondaries) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(200, 0);
  TTak* cable = t.Branch(tkKabel, a, b);
  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, cable, 1);
  // A second cable between the same two nodes shows that picking follows the cable the secondary
  // sits on, not the nodes they share.
  TSecundair* other = t.Secondary(skSmeltVeiligheid, t.Branch(tkKabel, a, b), 1);
  PickBranchPresentation(*TekenNetwerk::BranchPresentation(cable), *t.net);
  EXPECT_TRUE(cable->Presentaties[0]->Picked);
  EXPECT_TRUE(fuse->Presentaties[0]->Picked);
  EXPECT_FALSE(other->Presentaties[0]->Picked);
  UnpickAllPresentations(*t.net);
  EXPECT_FALSE(cable->Presentaties[0]->Picked);
  EXPECT_FALSE(fuse->Presentaties[0]->Picked);
}

TEST_F(Drag, RailEndLimitIsTheExtentOfItsAttachments) {
  TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 6);
  TRect r;
  ExtendRectByNode(*rail, *NodeP(rail), r);
  EXPECT_GT(r.Top, r.Bottom);  // nothing attached: inside out
  t.ElementAt(ekBelasting, rail, 60, 20);
  TKnooppunt* far = t.NodeAt(200, -40);
  Cable(rail, far, {{0, -40}}, {{200, -40}});
  ExtendRectByNode(*rail, *NodeP(rail), r);
  // The top comes from the cable connection at y -40 and the bottom from the element at y 20.
  EXPECT_EQ(r.Top, -40);
  EXPECT_EQ(r.Bottom, 20);
  // The element is drawn at x 60 and the cable runs to x 200, but across the rail neither widens
  // the extent.
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Right, 0);
}

TEST_F(Drag, AThreeWindingTransformerWithTwoNodesDraggedKeepsItsThirdSideInLine) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(200, 0);
  TKnooppunt* c = t.NodeAt(100, 200);
  TDwTrafo* tr = t.ThreeWinding(a, b, c);
  auto* p = static_cast<TDwTrafoPresentatie*>(tr->Presentaties[0]);
  // The lines below write through this pointer, so the test has to stop here when it is null.
  ASSERT_NE(p->Positie, nullptr);
  p->Positie->X = 100;
  p->Positie->Y = 0;
  SetCorners(p->FirstHoeken, {{0, 0}});
  SetCorners(p->SecHoeken, {{200, 0}});
  SetCorners(p->ThirdHoeken, {{100, 200}, {100, 100}});
  a->Selected = b->Selected = true;
  DragSelection(20, 40);
  EXPECT_EQ(p->Positie->X, 120);
  EXPECT_EQ(p->Positie->Y, 40);
  // The node and the symbol move by the same step, so this winding shifts as a whole and needs no
  // bend.
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{20, 40}}));
  EXPECT_EQ(Points(p->ThirdHoeken), (std::vector<Pt>{{100, 200}, {120, 100}}));  // only sideways
}

struct ThreeWindingDrag : Drag {
  TDwTrafoPresentatie* p{};
  // A star: the symbol at (0, 0), windings straight out to the left, right and down.
  void SetUp() override {
    // The base version goes first because it creates the program options, which have to exist
    // before the transformer is built.
    Drag::SetUp();
    TDwTrafo* tr = t.ThreeWinding(t.NodeAt(-200, 0), t.NodeAt(200, 0), t.NodeAt(0, 200));
    p = static_cast<TDwTrafoPresentatie*>(tr->Presentaties[0]);
    p->Positie->X = p->Positie->Y = 0;
    SetCorners(p->FirstHoeken, {{-200, 0}});
    SetCorners(p->SecHoeken, {{200, 0}});
    SetCorners(p->ThirdHoeken, {{0, 200}});
    ClearDragMarks(*t.net);
  }
};

TEST_F(ThreeWindingDrag, TheSymbolDrawsEachWindingAsAnOrthogonalJog) {
  // With neither corner given, the symbol itself is dragged.
  PrepareThreeWindingDrag(*p, nullptr, nullptr, *t.net);
  MoveDraggedBy(*t.net, 20, 40);
  EXPECT_EQ((Pt{p->Positie->X, p->Positie->Y}), (Pt{20, 40}));
  // The bends come halfway between node and symbol, at x -100. The first keeps the node's height 0
  // and the second takes the symbol's new height 40, so each piece stays horizontal or vertical.
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{-200, 0}, {-100, 0}, {-100, 40}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 0}, {100, 0}, {100, 40}}));
  // This winding runs vertically, so its jog lies at y 100 and is made sideways.
  EXPECT_EQ(Points(p->ThirdHoeken), (std::vector<Pt>{{0, 200}, {0, 100}, {20, 100}}));
}

TEST_F(ThreeWindingDrag, TheLastSegmentOfAWindingLeavesTheSymbolWhereItIs) {
  THoekPunt* connection = p->FirstHoeken[0];
  // The symbol's position serves as the second corner, since the last segment of a winding ends
  // there and not at a corner of the list.
  PrepareThreeWindingDrag(*p, connection, p->Positie, *t.net);
  MoveDraggedBy(*t.net, 30, 40);
  EXPECT_EQ((Pt{p->Positie->X, p->Positie->Y}), (Pt{0, 0}));
  // The segment is horizontal, so only the 40 down counts. Both its ends are fixed, so each gets a
  // new corner at y 40.
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{-200, 0}, {-200, 40}, {0, 40}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 0}}));
}

}  // namespace
}  // namespace slepen_test
}  // namespace wexa
