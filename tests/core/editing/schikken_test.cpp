/*
 * Exercises aligning, scaling and resetting the selected objects of one sheet. A test builds a
 * small net, marks objects as selected, opens an undo session and passes that list to the layout
 * function, which records what it changes there. The checks then read the presentations directly
 * and, in most tests, undo the session to see the old places return. Much of the arithmetic rests
 * on a grid of 20 units, to which nodes are snapped while aligned texts are not.
 */
#include "core/editing/schikken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/editing/hoekpunten.h"
#include "core/model/options.h"
#include "platform/checked.h"
#include "platform/picture.h"

namespace wexa {
namespace schikken_test {
namespace {

using drawing_testnet::TekenNetwerk;
using hoekpunten::Points;
using hoekpunten::Pt;
using hoekpunten::SetCorners;

// Holds the net and the two undo lists that a test shares with the functions it calls. TearDown
// empties the lists before the program options are freed and while t still exists, since members
// are destroyed only after TearDown.
struct Layout : ::testing::Test {
  TekenNetwerk t;
  TUndoList undo, redo;
  void SetUp() override { CreateProgramOptions(); }
  void TearDown() override {
    ClearUndoList(undo);
    ClearUndoList(redo);
    FreeProgramOptions();
  }
  void Begin(const char* caption) { BeginUndoSession(undo, uaEditPresentatie, caption, *t.net, nullptr, nullptr); }
  // Counts the objects in session 0, which is the open one because its callers begin a single
  // session. Zero after Begin therefore means that the call recorded nothing.
  size_t Recorded() const { return undo.empty() ? 0 : undo[0]->UndoObjects.size(); }
  void Undo() { UndoLastSession(undo, 0, *t.net, t.sheet, 0, redo); }
  static TKnooppuntPresentatie* NodeP(TKnooppunt* n) { return TekenNetwerk::NodePresentation(n); }
  static TTekstPresentatie* TextP(TTekst* text) { return static_cast<TTekstPresentatie*>(text->Presentaties[0]); }
  // Unlike the nodes, which a test selects itself, a text made here is already selected.
  TTekst* TextAt(int32_t x, int32_t y) {
    TTekst* text = t.Text();
    TextP(text)->X = x;
    TextP(text)->Y = y;
    text->Selected = true;
    return text;
  }
};

TEST_F(Layout, AlignPutsNodesOnTheirSnappedMeanAndTextsOnTheirOwnMean) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(100, 10);
  TKnooppunt* c = t.NodeAt(200, 35);
  TKnooppunt* rail = t.NodeAt(300, 400, ksHorizontaal, 4);  // not selected
  // The load is not selected; it has to follow its node b.
  TElement* load = t.ElementAt(ekBelasting, b, 100, 50);
  // Only one end of this cable is on a selected node, so aligning must move the corner at c and
  // leave the one at the rail alone.
  TTakPresentatie* cable = TekenNetwerk::BranchPresentation(t.Branch(tkKabel, rail, c));
  cable->FirstHoeken.push_back(new THoekPunt{300, 400});
  cable->SecHoeken.push_back(new THoekPunt{200, 35});
  for (TKnooppunt* n : {a, b, c}) n->Selected = true;
  TTekst* t1 = TextAt(0, 0);
  TTekst* t2 = TextAt(50, 10);
  TTekst* t3 = TextAt(90, 35);
  Begin("Uitlijnen");
  AlignSelection(*t.net, t.sheet, 1, undo);
  for (TKnooppunt* n : {a, b, c}) EXPECT_EQ(NodeP(n)->Y, 20);  // mean 15, onto the grid
  EXPECT_EQ(NodeP(c)->X, 200);
  for (TTekst* text : {t1, t2, t3}) EXPECT_EQ(TextP(text)->Y, 15);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 60);  // still 40 below its node
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(Points(cable->SecHoeken), (std::vector<Pt>{{200, 20}}));  // back on the point symbol
  EXPECT_EQ(Points(cable->FirstHoeken), (std::vector<Pt>{{300, 400}}));
  // Vertically the texts meet at X 47 (140 / 3), the nodes at 100.
  AlignSelection(*t.net, t.sheet, 2, undo);
  EXPECT_EQ(NodeP(a)->X, 100);
  EXPECT_EQ(TextP(t3)->X, 47);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->X, 100);
  // Both alignments were recorded in the same session, so one undo returns the Y values changed by
  // the first call and the X values changed by the second.
  Undo();
  EXPECT_EQ(NodeP(c)->Y, 35);
  EXPECT_EQ(NodeP(a)->X, 0);
  EXPECT_EQ(TextP(t2)->Y, 10);
  EXPECT_EQ(Points(cable->SecHoeken), (std::vector<Pt>{{200, 35}}));
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 50);
}

TEST_F(Layout, AlignNeedsTwoAndAKnownDirection) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(100, 40);
  b->Presentaties[0]->Sheet = t.AddSheet();  // selected, but not on this sheet
  a->Selected = b->Selected = true;
  // Nodes and texts are averaged apart. With b on another sheet there is one node and one text
  // left here, so neither group reaches the two it needs.
  TextAt(5, 5);
  Begin("Uitlijnen");
  AlignSelection(*t.net, t.sheet, 1, undo);
  EXPECT_EQ(NodeP(a)->Y, 0);
  EXPECT_EQ(NodeP(b)->Y, 40);
  b->Presentaties[0]->Sheet = t.sheet;
  // Both nodes are on the sheet now and differ in height, so direction 1 would move them to 20.
  // Only the unknown direction 3 keeps them in place.
  AlignSelection(*t.net, t.sheet, 3, undo);
  EXPECT_EQ(NodeP(b)->Y, 40);
  EXPECT_EQ(Recorded(), 0u);
}

TEST_F(Layout, ScaledSizesStayInTheirBounds) {
  // Rounding up has a small tolerance: 2.001 still counts as 2, while 2.01 goes on to 4. A tiny
  // excess in a scaled size therefore does not make a rail a step longer.
  EXPECT_EQ(RoundUpToEven(3), 4);
  EXPECT_EQ(RoundUpToEven(1), 2);
  EXPECT_EQ(RoundUpToEven(2), 2);
  EXPECT_EQ(RoundUpToEven(2.001), 2);
  EXPECT_EQ(RoundUpToEven(2.01), 4);
  // A vertical rail follows only the Y factor and a horizontal one only the X factor: 3 * 1 gives
  // 4 although X is 5, and 3 * 1.5 = 4.5 gives 6. Rails end on an even size of at least 2, circles
  // may be odd and go down to 1. In the last case 30000 * 10 exceeds int16_t, so the size stops at
  // 32766, the largest even value that fits.
  struct Case {
    TKnooppuntSymbool symbol;
    int16_t size;
    double sx, sy;
    int16_t expected;
  } cases[] = {
      {ksVerticaal, 3, 5, 1, 4},     {ksVerticaal, 1, 1, 1, 2},     {ksVerticaal, 2, 1, 1, 2},
      {ksHorizontaal, 3, 1.5, 9, 6}, {ksDichteCirkel, 2, 2, 1, 3},  {ksDichteCirkel, 1, 0.1, 0.1, 1},
      {ksVerticaal, 4, 1, -0.5, 2},  {ksVerticaal, 30000, 1, 10, 32766},
  };
  for (const Case& c : cases) {
    // A net and undo list per case, so the one selected node is all that is scaled.
    TekenNetwerk net;
    TKnooppunt* n = net.NodeAt(0, 0, c.symbol, c.size);
    n->Selected = true;
    TUndoList list;
    BeginUndoSession(list, uaEditPresentatie, "Schalen", *net.net, nullptr, nullptr);
    TSchaalFactoren f;
    f.SchaalX = c.sx;
    f.SchaalY = c.sy;
    EXPECT_TRUE(ScaleSelection(*net.net, net.sheet, 0, 0, f, list));
    EXPECT_EQ(NodeP(n)->Grootte, c.expected) << c.symbol << " " << c.size;
    ClearUndoList(list);
  }
  // Texts at most 200, symbols at least 1.
  TKnooppunt* a = t.NodeAt(0, 0);
  a->Selected = true;
  NodeP(a)->TekstGrootte = 150;
  TElement* load = t.ElementAt(ekBelasting, a, 0, 40);
  TekenNetwerk::ElementPresentation(load)->Grootte = 3;
  TSchaalFactoren f;
  // Text and symbol sizes have factors of their own. The node's text would become 150 * 2 = 300
  // and is held at 200; the load's symbol would become 3 * 0.1 = 0.3 and is held at 1. The load
  // itself is not selected but scales along with its node.
  f.SchaalTekstGrootte = 2;
  f.SchaalElementGrootte = 0.1;
  Begin("Schalen");
  ASSERT_TRUE(ScaleSelection(*t.net, t.sheet, 0, 0, f, undo));
  EXPECT_EQ(NodeP(a)->TekstGrootte, 200);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Grootte, 1);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->TekstGrootte, 20);
}

TEST_F(Layout, ScalingMovesTheSelectionAndReroutesLinesLeftBehind) {
  TKnooppunt* a = t.NodeAt(100, 100);
  TKnooppunt* b = t.NodeAt(300, 100);
  TKnooppunt* far = t.NodeAt(300, 500);
  TKnooppunt* c = t.NodeAt(600, 600);
  TKnooppunt* d = t.NodeAt(800, 600);
  TTakPresentatie* inside = TekenNetwerk::BranchPresentation(t.RoutedBranch(tkKabel, a, b));
  TTakPresentatie* leaving = TekenNetwerk::BranchPresentation(t.RoutedBranch(tkKabel, b, far));
  TTakPresentatie* untouched = TekenNetwerk::BranchPresentation(t.Branch(tkKabel, c, d));
  // The corner at (700, 700) is a detour between two nodes at the same height. Neither node is
  // selected, so the line must keep it; a line rerouted by mistake would show here.
  untouched->FirstHoeken.push_back(new THoekPunt{600, 600});
  untouched->FirstHoeken.push_back(new THoekPunt{700, 700});
  untouched->SecHoeken.push_back(new THoekPunt{800, 600});
  TElement* load = t.ElementAt(ekBelasting, a, 100, 140);  // not selected itself
  TTekst* text = TextAt(110, 110);
  TLegenda* legend = t.Legend();
  legend->Selected = true;
  a->Selected = b->Selected = true;
  const std::vector<Pt> untouchedFirst = Points(untouched->FirstHoeken);
  TSchaalFactoren f;
  // The sheet is scaled about (100, 100), where node a lies, so a stays put. For b, (300 - 100) *
  // 2 + 100 = 500, and for the load's Y, (140 - 100) * 0.5 + 100 = 120.
  f.SchaalX = 2;
  f.SchaalY = 0.5;
  Begin("Schalen");
  ASSERT_TRUE(ScaleSelection(*t.net, t.sheet, 100, 100, f, undo));
  EXPECT_EQ(NodeP(a)->X, 100);
  EXPECT_EQ(NodeP(b)->X, 500);
  EXPECT_EQ(NodeP(b)->Y, 100);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 120);
  EXPECT_EQ(TextP(text)->X, 120);  // (110 - 100) * 2 + 100, on the grid
  EXPECT_EQ(TextP(text)->Y, 100);  // 105 to the nearest grid line
  auto* lp = static_cast<TLegendaPresentatie*>(legend->Presentaties[0]);
  EXPECT_EQ(lp->X1, -100);
  EXPECT_EQ(lp->Y1, 60);  // 50 lies halfway: away from zero
  // Stops the test here if the list is empty, because front() on an empty vector is undefined.
  ASSERT_FALSE(inside->FirstHoeken.empty());
  EXPECT_EQ(inside->SecHoeken.front()->X, 500);
  // The line to the node left behind starts at b's new place and still reaches far.
  ASSERT_FALSE(leaving->FirstHoeken.empty());
  ASSERT_FALSE(leaving->SecHoeken.empty());
  EXPECT_EQ(leaving->FirstHoeken.front()->X, 500);
  EXPECT_EQ((Pt{leaving->SecHoeken.front()->X, leaving->SecHoeken.front()->Y}), (Pt{300, 500}));
  EXPECT_EQ(Points(untouched->FirstHoeken), untouchedFirst);
  // One undo gives everything back.
  Undo();
  EXPECT_EQ(NodeP(b)->X, 300);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(load)->Y, 140);
  EXPECT_EQ(TextP(text)->X, 110);
  // lp was taken before scaling and is read again here, so the test relies on undo writing the old
  // values into the same presentation object.
  EXPECT_EQ(lp->X1, 0);
  EXPECT_EQ(leaving->FirstHoeken.front()->X, 300);
}

TEST_F(Layout, ScalingNothingOrTooFarChangesNothing) {
  TKnooppunt* a = t.NodeAt(100, 100);
  Begin("Schalen");
  EXPECT_FALSE(ScaleSelection(*t.net, t.sheet, 0, 0, TSchaalFactoren{}, undo));
  EXPECT_EQ(Recorded(), 0u);
  a->Selected = true;
  TKnooppunt* far = t.NodeAt(1000000, 0);  // not selected: its line to a moves along
  t.RoutedBranch(tkKabel, a, far);
  // With a factor of 3000 node a would reach only 300000, but an X of 1000000 becomes 3000000000,
  // beyond int32_t. The error has to come before anything is changed: a keeps its place, and the
  // session, shared by all three rounds, stays empty.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 3000.0}) {
    TSchaalFactoren f;
    f.SchaalX = bad;
    EXPECT_THROW(ScaleSelection(*t.net, t.sheet, 0, 0, f, undo), ERangeError) << bad;
    EXPECT_EQ(NodeP(a)->X, 100);
    EXPECT_EQ(Recorded(), 0u);
  }
}

TEST_F(Layout, ResetOpensFlatFramesAndPutsTextsBack) {
  TKader* frame = t.Frame();
  auto* fp = static_cast<TKaderPresentatie*>(frame->Presentaties[0]);
  fp->Soort = ksPolygoon;
  // Three corners on one point make a polygon without width or height.
  for (int i = 0; i < 3; ++i) fp->Hoeken.push_back(new THoekPunt{210, 290});
  TKader* line = t.Frame();
  auto* lp = static_cast<TKaderPresentatie*>(line->Presentaties[0]);
  lp->Soort = ksRechtHoek;
  SetFrameRectangle(*lp, 0, 400, 300, 400);
  frame->Selected = line->Selected = true;
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(0, 400);
  TTakPresentatie* cable = TekenNetwerk::BranchPresentation(t.Branch(tkKabel, a, b));
  cable->FirstHoeken.push_back(new THoekPunt{0, 0});
  cable->FirstHoeken.push_back(new THoekPunt{200, 0});
  cable->SecHoeken.push_back(new THoekPunt{0, 400});
  cable->SecHoeken.push_back(new THoekPunt{200, 400});
  // 777 here and 999 for the load below are marks: a text that still has them was not put back.
  cable->FirstStringsX = 777;
  // cable is only the presentation, and selection is a flag on the object, so the branch just
  // added is taken from the end of the list.
  TTak* cableObject = t.net->TakLijst.back();
  cableObject->Selected = true;
  TElement* load = t.ElementAt(ekBelasting, a, 0, 60);
  load->Selected = true;
  TekenNetwerk::ElementPresentation(load)->FirstStringsX = 999;

  // Without all, only the text places change.
  Begin("Herplaatsen");
  ResetSelectedLayout(*t.net, t.sheet, false, undo);
  EXPECT_NE(cable->FirstStringsX, 777);
  EXPECT_NE(TekenNetwerk::ElementPresentation(load)->FirstStringsX, 999);
  EXPECT_EQ(cable->FirstHoeken.size(), 2u);
  EXPECT_EQ(fp->Hoeken.size(), 3u);
  // Also takes this session off the list, so that the next one is again session 0.
  Undo();
  EXPECT_EQ(cable->FirstStringsX, 777);

  Begin("Herplaatsen");
  ResetSelectedLayout(*t.net, t.sheet, true, undo);
  TRect r;
  ASSERT_TRUE(GetFrameBounds(frame, *fp, r));
  // The point goes to (220, 300) on the grid and the frame opens 100 to each side of it. The flat
  // rectangle below keeps its width of 300 and opens only in height, 100 above and below Y 400.
  EXPECT_EQ((std::vector<int32_t>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<int32_t>{120, 200, 320, 400}));
  ASSERT_TRUE(GetFrameBounds(line, *lp, r));
  EXPECT_EQ((std::vector<int32_t>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<int32_t>{0, 300, 300, 500}));
  // The straight vertical cable is routed afresh: no detour through x = 200.
  for (const THoekPunt* h : cable->FirstHoeken) EXPECT_EQ(h->X, 0);
  for (const THoekPunt* h : cable->SecHoeken) EXPECT_EQ(h->X, 0);
  Undo();
  EXPECT_EQ(Points(fp->Hoeken), (std::vector<Pt>{{210, 290}, {210, 290}, {210, 290}}));
  EXPECT_EQ(Points(cable->FirstHoeken), (std::vector<Pt>{{0, 0}, {200, 0}}));
}

// A frame takes the size of what it shows: a picture frame becomes its picture around the
// outline's centre, a frame without size opens around its text; a drawn outline stays.
TEST_F(Layout, ResetSizesFramesToWhatTheyShow) {
  TKader* picture = t.Frame();
  // The svg's width and height give the picture its own size of 200 by 100, half of the frame
  // drawn below.
  picture->Picture = std::make_shared<TPicture>(
      PictureFromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)"));
  auto* pp = static_cast<TKaderPresentatie*>(picture->Presentaties[0]);
  pp->Soort = ksAfbeelding;
  SetFrameRectangle(*pp, 0, 0, 400, 200);
  TKader* text = t.Frame();
  text->Tekst.Add("Station Noord");
  auto* tp = static_cast<TKaderPresentatie*>(text->Presentaties[0]);
  SetFrameRectangle(*tp, 1000, 1000, 1000, 1000);
  TKader* drawn = t.Frame();
  drawn->Tekst.Add("Wijk");
  auto* dp = static_cast<TKaderPresentatie*>(drawn->Presentaties[0]);
  SetFrameRectangle(*dp, 0, 600, 800, 900);
  picture->Selected = text->Selected = drawn->Selected = true;

  Begin("Herplaatsen");
  // Frames are fitted to their contents even with all set to false.
  ResetSelectedLayout(*t.net, t.sheet, false, undo);
  TRect r;
  ASSERT_TRUE(GetFrameBounds(picture, *pp, r));
  // The centre (200, 100) stays, with half of 200 by 100 to each side. The top of 50 shows that a
  // picture frame is not snapped to the grid.
  EXPECT_EQ((std::vector<int32_t>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<int32_t>{100, 50, 300, 150}));
  ASSERT_TRUE(GetFrameBounds(text, *tp, r));
  // The exact size depends on how the text is measured, so the checks ask only that the frame
  // opens around X 1000, has height and starts on a grid line.
  EXPECT_LT(r.Left, 1000);
  EXPECT_GT(r.Right, 1000);
  EXPECT_LT(r.Top, r.Bottom);
  EXPECT_EQ(r.Left % 20, 0);
  // This frame also has a text, but its outline already has a size and is therefore kept.
  EXPECT_EQ(Points(dp->Hoeken), (std::vector<Pt>{{0, 600}, {800, 600}, {800, 900}, {0, 900}}));
  Undo();
  EXPECT_EQ(Points(pp->Hoeken), (std::vector<Pt>{{0, 0}, {400, 0}, {400, 200}, {0, 200}}));
  EXPECT_EQ(Points(tp->Hoeken), (std::vector<Pt>(4, Pt{1000, 1000})));
}

}  // namespace
}  // namespace schikken_test
}  // namespace wexa
