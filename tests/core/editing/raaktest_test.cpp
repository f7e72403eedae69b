#include "core/editing/raaktest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/raakvormen.h"
#include "core/model/options.h"

namespace wexa {
namespace raaktest_test {
namespace {

using drawing_testnet::TekenNetwerk;

TStringList Lines(std::initializer_list<const char*> texts) {
  TStringList l;
  for (const char* t : texts) l.Add(t);
  return l;
}

void SetCorners(std::vector<THoekPunt*>& list, std::initializer_list<TPoint> points) {
  for (const TPoint& p : points) list.push_back(new THoekPunt{p.X, p.Y});
}

TEST(HitShapes, TextBlocksByOffsetLineOrderAndColumns) {
  const TStringList ab = Lines({"ab"});  // 15 wide, 15 high
  struct Case {
    int ox, px;
    bool in;
  } along[] = {
      {3, 96, true},  {3, 95, false},   {3, 110, true},  {3, 111, false},  // centred on 103
      {4, 104, true}, {4, 103, false},  {4, 119, true},                    // after 104
      {-4, 96, true}, {-4, 97, false},  {-4, 81, true},  {-4, 80, false},  // before 96
  };
  for (const Case& c : along)
    EXPECT_EQ(IsPointInTextBlock(c.px, 200, 100, 200, c.ox, 0, false, false, ab, 10), c.in) << c.ox << " " << c.px;
  // Ten characters of size 10 reach 37 units to either side of the anchor.
  EXPECT_TRUE(IsPointInSingleLineText(-37, 0, 0, 0, 0, 0, "abcdefghij", 10));
  EXPECT_TRUE(IsPointInSingleLineText(37, 0, 0, 0, 0, 0, "abcdefghij", 10));
  EXPECT_FALSE(IsPointInSingleLineText(38, 0, 0, 0, 0, 0, "abcdefghij", 10));
  EXPECT_FALSE(IsPointInTextBlock(0, 0, 0, 0, 0, 0, false, false, TStringList(), 10));
  // Upside down, line 0 (one character) takes the place of the last line (eight).
  const TStringList three = Lines({"a", "bbbb", "cccccccc"});
  EXPECT_FALSE(IsPointInTextBlock(50, 15, 0, 0, 10, 10, false, false, three, 10));
  EXPECT_TRUE(IsPointInTextBlock(50, 15, 0, 0, 10, 10, false, true, three, 10));
  EXPECT_TRUE(IsPointInTextBlock(50, 45, 0, 0, 10, 10, false, false, three, 10));
  EXPECT_FALSE(IsPointInTextBlock(50, 45, 0, 0, 10, 10, false, true, three, 10));
  // A vertical block runs its lines as columns and never reverses them.
  for (bool upsideDown : {false, true}) {
    EXPECT_TRUE(IsPointInTextBlock(45, 60, 0, 0, 10, 10, true, upsideDown, three, 10));
    EXPECT_FALSE(IsPointInTextBlock(15, 60, 0, 0, 10, 10, true, upsideDown, three, 10));
  }
  // Along a horizontal segment the middle block is centred whatever the offset; beside a
  // vertical one it keeps its side and is centred on the midpoint.
  EXPECT_TRUE(IsPointInMiddleTextBlock(147, 110, 0, 100, 200, 100, 40, 10, false, false, ab, 10));
  EXPECT_FALSE(IsPointInMiddleTextBlock(148, 110, 0, 100, 200, 100, 40, 10, false, false, ab, 10));
  EXPECT_TRUE(IsPointInMiddleTextBlock(115, 100, 100, 0, 100, 200, 10, 0, false, false, ab, 10));
  EXPECT_FALSE(IsPointInMiddleTextBlock(95, 100, 100, 0, 100, 200, 10, 0, false, false, ab, 10));
}

TEST(HitShapes, SlantedLinesNotesAndTheSignedDistance) {
  // "abcd" at size 10 from (0, 0): its baseline runs from (-11, 11) up to (10, -10).
  const TStringList abcd = Lines({"abcd"});
  EXPECT_FALSE(IsPointInSlantedTextBlock(0, 0, 0, 0, 0, 0, false, abcd, 10));  // on the baseline
  EXPECT_TRUE(IsPointInSlantedTextBlock(2, 2, 0, 0, 0, 0, false, abcd, 10));
  EXPECT_FALSE(IsPointInSlantedTextBlock(-1, -1, 0, 0, 0, 0, false, abcd, 10));
  EXPECT_EQ(GetSignedDistanceToLine(0, 10, 0, 0, 10, 0), 10);
  EXPECT_EQ(GetSignedDistanceToLine(0, -10, 0, 0, 10, 0), -10);
  // A note of two lines at zoom 0.5 is 64 units high; it is never hit at a zoom of 0.
  const std::string note = "ab\r\nabcd";
  EXPECT_TRUE(IsPointInNoteText(30, 74, 0, 0, 10, 10, 0.5, note));
  EXPECT_FALSE(IsPointInNoteText(30, 75, 0, 0, 10, 10, 0.5, note));
  EXPECT_TRUE(IsPointInNoteText(50, 20, 0, 0, 10, 10, 0.5, note));
  EXPECT_FALSE(IsPointInNoteText(51, 20, 0, 0, 10, 10, 0.5, note));
  EXPECT_FALSE(IsPointInNoteText(30, 20, 0, 0, 10, 10, 0, note));
  EXPECT_FALSE(IsPointInNoteText(0, 0, 0, 0, 0, 0, 1, ""));
}

TEST(HitShapes, SwitchgearSymbolsOnTheirCarrier) {
  struct Case {
    const char* what;
    std::function<bool()> test;
    bool hit;
  } cases[] = {
      {"fuse centre", [] { return IsPointOnFuseSymbol(49, 0, 1, 0, 0, 100, 0); }, true},
      {"fuse beyond its reach", [] { return IsPointOnFuseSymbol(50, 0, 1, 0, 0, 100, 0); }, false},
      {"disconnector without making capacity is 10 long",
       [] { return IsPointOnLoadSwitchSymbol(3, 0, 2, false, true, 0, 0, 100, 0); }, false},
      {"load switch with making capacity",
       [] { return IsPointOnLoadSwitchSymbol(3, 0, 2, true, true, 0, 0, 100, 0); }, true},
      {"breaker relays on this side", [] { return IsPointOnCircuitBreakerSymbol(15, 14, 1, false, 2, 0, 0, 100, 0); },
       true},
      {"breaker relays on the other side",
       [] { return IsPointOnCircuitBreakerSymbol(15, 14, 1, true, 2, 0, 0, 100, 0); }, false},
      {"fault indicator", [] { return IsPointOnFaultIndicatorSymbol(25, 15, 1, false, 2, 0, 0, 100, 0); }, true},
      {"fault indicator turned", [] { return IsPointOnFaultIndicatorSymbol(25, 15, 1, true, 2, 0, 0, 100, 0); }, false},
      {"fault indicator other side",
       [] { return IsPointOnFaultIndicatorSymbol(25, -15, 1, true, 2, 0, 0, 100, 0); }, true},
      {"measuring field without transformers",
       [] { return IsPointOnMeasuringFieldSymbol(35, 0, 1, false, 0, false, false, false, 0, 0, 100, 0); }, false},
      {"measuring field with a current transformer",
       [] { return IsPointOnMeasuringFieldSymbol(35, 0, 1, false, 0, false, true, false, 0, 0, 100, 0); }, true},
      {"the same along a vertical carrier",
       [] { return IsPointOnMeasuringFieldSymbol(0, 35, 1, false, 0, false, true, false, 0, 0, 0, 100); }, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(), c.hit) << c.what;
}

struct HitSheet : ::testing::Test {
  TekenNetwerk t;
  void SetUp() override { CreateProgramOptions(); }
  void TearDown() override { FreeProgramOptions(); }
};

TEST_F(HitSheet, ElementAndMiddleSymbols) {
  TKnooppunt* n = t.NodeAt(0, 0);
  TElement* load = t.ElementAt(ekBelasting, n, 0, 60);  // line 60, symbol 40 long and 20 to each side
  const auto& ep = *TekenNetwerk::ElementPresentation(load);
  EXPECT_FALSE(IsPointOnElementSymbol(0, 100, *load, ep, 100));  // beyond the far end, whatever the margin
  EXPECT_TRUE(IsPointOnElementSymbol(0, 99, *load, ep, 8));
  EXPECT_TRUE(IsPointOnElementSymbol(-19, 80, *load, ep, 0));
  EXPECT_TRUE(IsPointOnElementSymbol(5, 30, *load, ep, 8));   // near its line
  EXPECT_FALSE(IsPointOnElementSymbol(15, 30, *load, ep, 8));
  // A middle segment from (0, 200) to (200, 200): a transformer's symbol 60 long, a choke
  // coil's 40, a cable has none.
  for (uint8_t kind : {tkTrafo, tkSmoorSpoel, tkKabel}) {
    TTak* b = t.Branch(kind, t.NodeAt(-100, 200), t.NodeAt(300, 200));
    TTakPresentatie* bp = TekenNetwerk::BranchPresentation(b);
    bp->Grootte = 1;
    SetCorners(bp->FirstHoeken, {{-100, 200}, {0, 200}});
    SetCorners(bp->SecHoeken, {{300, 200}, {200, 200}});
    EXPECT_EQ(IsPointOnBranchMiddleSymbol(125, 215, *b, *bp), kind == tkTrafo) << int(kind);
    EXPECT_EQ(IsPointOnBranchMiddleSymbol(115, 215, *b, *bp), kind != tkKabel) << int(kind);
    EXPECT_FALSE(IsPointOnBranchMiddleSymbol(100, 221, *b, *bp));
  }
}

TEST_F(HitSheet, TextsAndSymbolsFarFromTheirLineAreStillFound) {
  // Texts moved far from a short cable, and a large transformer symbol reaching well beyond
  // the pick tolerance of its line: a search that passes over far lines must not miss them.
  TTak* cable = t.Branch(tkKabel, t.NodeAt(0, 0), t.NodeAt(400, 0));
  TTakPresentatie* cp = TekenNetwerk::BranchPresentation(cable);
  SetCorners(cp->FirstHoeken, {{0, 0}});
  SetCorners(cp->SecHoeken, {{400, 0}});
  cable->EditMidStrings.Add("Kabel 1");
  cp->MidStringsY = 300;
  cable->EditFirstStrings.Add("Begin 1");  // 52 wide, ending 250 before the first end
  cp->FirstStringsX = -250;
  TTak* trafo = t.Branch(tkTrafo, t.NodeAt(0, 1000), t.NodeAt(400, 1000));
  TTakPresentatie* tp = TekenNetwerk::BranchPresentation(trafo);
  tp->Grootte = 5;  // 100 to either side of the line
  SetCorners(tp->FirstHoeken, {{0, 1000}});
  SetCorners(tp->SecHoeken, {{400, 1000}});
  struct Case {
    int32_t x, y;
    TKardonObject* object;
    int32_t part;
  } cases[] = {
      {200, 307, cable, 3}, {200, 330, nullptr, 0}, {-270, 0, cable, 1}, {-320, 0, nullptr, 0},
      {200, 1090, trafo, 0}, {200, 1110, nullptr, 0},
  };
  for (const Case& c : cases) {
    const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, c.x, 1, c.y, false);
    EXPECT_EQ(hit.Object, c.object) << c.x << ", " << c.y;
    EXPECT_EQ(hit.Part, c.part) << c.x << ", " << c.y;
  }
}

// Two cables leave one node to the right: their first-end texts have the same default place,
// so the drawing puts one of them clear of the other. The hit test finds each block where it
// is drawn, and after the first block is moved away by hand the second one is drawn and found
// at its own place.
TEST_F(HitSheet, ATextBlockIsFoundWhereTheDrawingPlacedIt) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TTak* one = t.RoutedBranch(tkKabel, a, t.NodeAt(400, 0));
  TTak* two = t.RoutedBranch(tkKabel, a, t.NodeAt(400, 200));
  // Eight lines: a block that gives way to it moves further than its own span.
  one->ResultFirstStrings.Add("Eerste");
  for (int i = 2; i <= 8; ++i) one->ResultFirstStrings.Add("regel " + std::to_string(i));
  two->ResultFirstStrings.Add("Tweede");
  for (TTak* b : {one, two}) SetDefaultBranchTextOffsets(*b, *TekenNetwerk::BranchPresentation(b), 0, true);
  TTakPresentatie* op = TekenNetwerk::BranchPresentation(one);
  const TTakPresentatie* tp = TekenNetwerk::BranchPresentation(two);
  // A point well inside the first letters of a text where the drawing writes it.
  const auto drawnAt = [&](const std::string& text) {
    TPoint at;
    EXPECT_TRUE(t.DrawnAt(text, true, at)) << text;
    return TPoint{at.X + 4, at.Y + 4};
  };
  const auto hit = [&](const TPoint& w) { return FindObjectAtPoint(*t.net, t.sheet, w.X, 1, w.Y, true); };

  const auto layout = TSheetTextLayout::For(*t.net, t.sheet, true);
  TBranchTextPlaces places, firstPlaces;
  GetBranchTextPlaces(*two, *tp, true, false, places, layout.get());
  GetBranchTextPlaces(*one, *op, true, false, firstPlaces, layout.get());
  const bool secondMoved = !(places.First == TPoint{tp->FirstStringsX, tp->FirstStringsY});
  const bool firstMoved = !(firstPlaces.First == TPoint{op->FirstStringsX, op->FirstStringsY});
  ASSERT_NE(secondMoved, firstMoved) << "exactly one of the blocks gives way";
  const TPoint second = drawnAt("Tweede"), first = drawnAt("Eerste");
  // Clear of all eight lines of the first block.
  EXPECT_TRUE(second.Y < first.Y - 10 || second.Y > first.Y + 120 || std::abs(second.X - first.X) > 100)
      << second.X << ", " << second.Y;
  // Also drawn when only the few units around it are redrawn.
  TPoint again;
  EXPECT_TRUE(t.DrawnAt("Tweede", true, again, {second.X - 2, second.Y - 2, second.X + 2, second.Y + 2}));
  for (const auto& [w, object] : {std::pair{second, two}, std::pair{first, one}}) {
    const TSheetHit h = hit(w);
    EXPECT_EQ(h.Object, object) << w.X << ", " << w.Y;
    EXPECT_EQ(h.Part, 1) << w.X << ", " << w.Y;
  }

  // The first block moved by hand far above the node: the second one has its default place,
  // where the block that stayed was drawn.
  const TPoint byDefault = secondMoved ? first : second;
  op->FirstStringsY = -200;
  const TPoint back = drawnAt("Tweede");
  EXPECT_EQ(back, byDefault);
  EXPECT_EQ(hit(back).Object, two);
  EXPECT_EQ(hit(drawnAt("Eerste")).Object, one);
  if (secondMoved) EXPECT_NE(hit(second).Object, two);
}

// One sheet where texts lie over lines, symbols over symbols, and every part number occurs.
struct HitTable : HitSheet {
  TKnooppunt *a{}, *d{}, *rail{}, *shortRail{}, *e{}, *f{}, *g{};
  TTak *straight{}, *bent{};
  TElement* load{};
  TTekst* text{};
  TLegenda* legend{};
  TKader *ellipse{}, *polygon{};
  void SetUp() override {
    HitSheet::SetUp();
    a = t.NodeAt(100, 100);  // symbol (90, 90)-(110, 110)
    a->EditUpStrings.Add("Aaaa");  // 120..150 x 93..108
    a->ResultUpStrings.Add("R");
    a->StoringStrings.Add("F1");  // result mode: 86..100 x 127..142
    auto* ap = TekenNetwerk::NodePresentation(a);
    ap->UpStringsX = 20;
    ap->StoringStringsY = 20;
    TKnooppunt* b = t.NodeAt(100, 400);
    straight = t.Branch(tkKabel, a, b);
    SetCorners(TekenNetwerk::BranchPresentation(straight)->FirstHoeken, {{100, 100}});
    SetCorners(TekenNetwerk::BranchPresentation(straight)->SecHoeken, {{100, 400}});
    d = t.NodeAt(400, 300);
    bent = t.Branch(tkKabel, a, d);
    SetCorners(TekenNetwerk::BranchPresentation(bent)->FirstHoeken, {{100, 100}, {250, 100}});
    SetCorners(TekenNetwerk::BranchPresentation(bent)->SecHoeken, {{400, 300}, {250, 300}});
    rail = t.NodeAt(600, 100, ksVerticaal, 3);       // (600, 70)-(600, 130)
    shortRail = t.NodeAt(700, 100, ksVerticaal, 1);  // (700, 90)-(700, 110)
    e = t.NodeAt(100, 600);
    load = t.ElementAt(ekBelasting, e, 100, 660);  // symbol from 660 to 700
    f = t.NodeAt(100, 680);                         // drawn later, over the load's symbol
    g = t.NodeAt(1400, 100);
    g->Notitie = "Note";  // anchor (1407, 107): 1417..1437 x 117..133
    auto* gp = TekenNetwerk::NodePresentation(g);
    gp->TekenNotitie = true;
    gp->NotitieX = gp->NotitieY = 10;
    text = t.Text();
    text->Strings.Add("Tekst");
    auto* tp = static_cast<TTekstPresentatie*>(text->Presentaties[0]);
    tp->X = 800;
    tp->Y = 100;
    tp->TekstGrootte = 4;
    legend = t.Legend();
    auto* lp = static_cast<TLegendaPresentatie*>(legend->Presentaties[0]);
    lp->X1 = 800;
    lp->Y1 = 300;
    lp->X2 = 900;
    lp->Y2 = 400;
    ellipse = t.Frame();
    auto* ep = static_cast<TKaderPresentatie*>(ellipse->Presentaties[0]);
    ep->Soort = ksEllips;
    SetFrameRectangle(*ep, 1000, 100, 1200, 200);
    polygon = t.Frame();
    auto* pp = static_cast<TKaderPresentatie*>(polygon->Presentaties[0]);
    pp->Soort = ksPolygoon;
    SetCorners(pp->Hoeken, {{1000, 300}, {1100, 300}, {1050, 400}});
  }
  static THoekPunt* First(TTak* b, size_t i) { return TekenNetwerk::BranchPresentation(b)->FirstHoeken[i]; }
  static THoekPunt* Sec(TTak* b, size_t i) { return TekenNetwerk::BranchPresentation(b)->SecHoeken[i]; }
  static THoekPunt* Corner(TKader* k, size_t i) { return static_cast<TKaderPresentatie*>(k->Presentaties[0])->Hoeken[i]; }
};

TEST_F(HitTable, PointZoomAndModeGiveObjectPartAndCorners) {
  struct Case {
    const char* what;
    int32_t x, y;
    float zoom;
    bool result;
    TKardonObject* object;
    int32_t part;
    THoekPunt* h1;
    THoekPunt* h2;
  } cases[] = {
      {"node symbol", 100, 100, 1, false, a, 0, nullptr, nullptr},
      {"node text over the bent cable's line", 135, 100, 1, false, a, 3, nullptr, nullptr},
      {"the shorter result text leaves the line free", 135, 100, 1, true, bent, 0, First(bent, 0), First(bent, 1)},
      {"fault text in result mode", 93, 130, 1, true, a, 4, nullptr, nullptr},
      {"the line under it in edit mode", 93, 130, 1, false, straight, 0, First(straight, 0), Sec(straight, 0)},
      {"a corner before its segments", 255, 103, 1, false, bent, 0, First(bent, 1), nullptr},
      {"first segment", 180, 104, 1, false, bent, 0, First(bent, 0), First(bent, 1)},
      {"middle segment", 246, 200, 1, false, bent, 0, First(bent, 1), Sec(bent, 1)},
      {"out of reach of the line", 240, 200, 1, false, nullptr, 0, nullptr, nullptr},
      {"reach of 12 units at zoom 0.25", 240, 200, 0.25f, false, bent, 0, First(bent, 1), Sec(bent, 1)},
      {"rail top end", 600, 72, 1, false, rail, 1, nullptr, nullptr},
      {"rail bottom end", 600, 128, 1, false, rail, 2, nullptr, nullptr},
      {"rail body", 605, 100, 1, false, rail, 0, nullptr, nullptr},
      {"a short rail's middle reaches both ends: the second wins", 700, 100, 0.25f, false, shortRail, 2, nullptr,
       nullptr},
      {"element symbol", 100, 665, 1, false, load, 0, nullptr, nullptr},
      {"a later node over the element", 100, 682, 1, false, f, 0, nullptr, nullptr},
      {"node note", 1425, 125, 1, false, g, 5, nullptr, nullptr},
      {"a text 2 pixels high is not hit", 805, 103, 0.5f, false, nullptr, 0, nullptr, nullptr},
      {"at 2.04 pixels it is", 805, 103, 0.51f, false, text, 0, nullptr, nullptr},
      {"legend body", 850, 350, 1, false, legend, 0, nullptr, nullptr},
      {"legend corner (X1, Y2)", 802, 398, 1, false, legend, 3, nullptr, nullptr},
      {"legend corner (X2, Y2)", 898, 398, 1, false, legend, 4, nullptr, nullptr},
      {"ellipse left side", 1000, 150, 1, false, ellipse, 3, Corner(ellipse, 0), Corner(ellipse, 3)},
      {"ellipse outline away from the sides", 1171, 185, 1, false, ellipse, 0, nullptr, nullptr},
      {"polygon corner", 1098, 302, 1, false, polygon, 0, Corner(polygon, 1), nullptr},
      {"polygon closing edge", 1025, 350, 1, false, polygon, 0, Corner(polygon, 2), Corner(polygon, 0)},
      {"nothing", 2000, 2000, 1, false, nullptr, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, c.x, c.zoom, c.y, c.result);
    EXPECT_EQ(hit.Object, c.object) << c.what;
    EXPECT_EQ(hit.Part, c.part) << c.what;
    EXPECT_EQ(hit.HoekPunt1, c.h1) << c.what;
    EXPECT_EQ(hit.HoekPunt2, c.h2) << c.what;
    EXPECT_EQ(hit.Presentatie, hit.Object != nullptr ? hit.Object->Presentaties[0] : nullptr) << c.what;
  }
  // A presentation that is not visible, or another sheet, is never hit.
  a->Presentaties[0]->Visible = false;
  EXPECT_EQ(FindObjectAtPoint(*t.net, t.sheet, 100, 1, 90, false).Object, nullptr);
  EXPECT_EQ(FindObjectAtPoint(*t.net, t.AddSheet(), 600, 1, 100, false).Object, nullptr);
  EXPECT_EQ(FindObjectAtPoint(*t.net, t.sheet, 600, 0, 100, false).Object, nullptr);  // no zoom
}

TEST_F(HitTable, RailSystemUnderAPoint) {
  EXPECT_EQ(FindRailSystemAtPoint(*t.net, t.sheet, 600, 100), nullptr);  // no rail system yet
  TRailSysteem* rs = CreateRailSystem(t.net);
  t.net->RailsysteemLijst.push_back(rs);
  rs->Knooppunten = {rail};
  rail->Railsysteem = rs;
  EXPECT_EQ(FindRailSystemAtPoint(*t.net, t.sheet, 620, 150), rs);  // within 20 of the rail
  EXPECT_EQ(FindRailSystemAtPoint(*t.net, t.sheet, 621, 100), nullptr);
  rs->Deleted = true;
  EXPECT_EQ(FindRailSystemAtPoint(*t.net, t.sheet, 600, 100), nullptr);
}

}  // namespace
}  // namespace raaktest_test
}  // namespace wexa
