#include "core/drawing/tekenbereik.h"

#include <gtest/gtest.h>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/vlakprint.h"
#include "core/model/options.h"
#include "labeltesthulp.h"

namespace wexa {
namespace tekenbereik_test {
namespace {

using labeltest::LabelTest;

TStringList Lines(std::initializer_list<const char*> texts) {
  TStringList l;
  for (const char* t : texts) l.Add(t);
  return l;
}

TEST(DrawingExtentTest, TheFirstPointGivesASmallSquareAndLaterOnesWidenItOnlyAsNeeded) {
  TDrawingExtent e;
  e.AddPoint(100, 50);
  EXPECT_TRUE(e.Found);
  EXPECT_EQ(e.Rect, (TRect{99, 49, 101, 51}));
  e.AddPoint(100, 50);
  EXPECT_EQ(e.Rect, (TRect{99, 49, 101, 51}));
  e.AddRect(TRect{90, 40, 95, 60});
  EXPECT_EQ(e.Rect, (TRect{90, 40, 101, 60}));
}

// Two lines of text size 10, the longest of 4 characters: 30 high, 30 wide.
TEST(TextBlockTest, OffsetsUpToThreeCentreTheBlockAndLargerOnesPutItBeside) {
  const TStringList lines = Lines({"ab", "abcd"});
  struct Case {
    int ox, oy;
    TRect rect;
  } cases[] = {
      {3, -3, {88, 182, 118, 212}},  // centred on the anchor (103, 197)
      {-3, 0, {82, 185, 112, 215}},  // centred
      {4, 0, {104, 185, 134, 215}},  // right of the anchor
      {-4, 0, {66, 185, 96, 215}},   // left of the anchor
      {0, 10, {85, 210, 115, 240}},  // below
  };
  for (const Case& c : cases) {
    TRect r{};
    ASSERT_TRUE(GetTextBlockRect(lines, 10, false, 100, 200, c.ox, c.oy, r));
    EXPECT_EQ(r, c.rect) << c.ox << "," << c.oy;
  }
  TRect untouched{1, 2, 3, 4};
  EXPECT_FALSE(GetTextBlockRect(Lines({"  ", ""}), 10, false, 0, 0, 0, 0, untouched));
  EXPECT_FALSE(GetTextBlockRect(TStringList(), 10, false, 0, 0, 0, 0, untouched));
  EXPECT_EQ(untouched, (TRect{1, 2, 3, 4}));
  // A vertical block swaps its extents.
  TRect v{};
  ASSERT_TRUE(GetTextBlockRect(Lines({"abcdefgh"}), 10, true, 0, 0, 0, 0, v));
  EXPECT_EQ(v, (TRect{-7, -30, 7, 30}));
}

TEST(TextBlockTest, MiddleAndSlantedBlocks) {
  const TStringList lines = Lines({"abcd"});  // 15 high, 30 wide
  TRect r{};
  ASSERT_TRUE(GetMidTextBlockRect(lines, 10, false, 0, 0, 100, 0, 0, 5, r));
  EXPECT_EQ(r, (TRect{35, 5, 65, 20}));
  ASSERT_TRUE(GetMidTextBlockRect(lines, 10, false, 0, 0, 0, 100, 5, 0, r));  // vertical segment
  EXPECT_EQ(r, (TRect{5, 43, 35, 57}));
  ASSERT_TRUE(GetSlantedTextBlockRect(lines, 10, 0, 0, 1, 1, r));
  EXPECT_EQ(r, (TRect{-10, -10, 23, 23}));  // anchor (1, 1): 11 to each side, 11 more along the slant
}

// A block whose lines' drawn widths are reckoned once has at every offset the box its lines
// give: empty lines kept in their places, in every font, bold and upright, at a point and at a
// segment's middle.
TEST(TextBlockTest, ABlockOfKnownWidthsHasTheBoxOfItsDrawnLines) {
  const std::string arial = "Arial", courier = "Courier New", other = "Unknown Sans";
  const TStringList sets[] = {Lines({"Kabel 1", "", "I = 123,4 A", "\xe2\x88\x86U 2,5 %"}), Lines({"", "ab"}),
                              Lines({"Knooppunt met een lange naam"})};
  for (const std::string* font : {&arial, &courier, &other})
    for (const int32_t style : {0, 1})
      for (const TStringList& lines : sets) {
        const TTextLook look{0, 12, *font, style, false};
        const std::vector<int32_t> widths = GetDrawnLineWidths(lines, look);
        for (const TPoint o : {TPoint{0, 0}, TPoint{-20, 8}, TPoint{40, -30}})
          for (const bool vertical : {false, true}) {
            TRect once{}, each{};
            ASSERT_EQ(GetDrawnTextBlockBox(lines, widths, look, 100, 200, o.X, o.Y, vertical, once),
                      GetDrawnTextBlockBox(lines, look, 100, 200, o.X, o.Y, vertical, each));
            EXPECT_EQ(once, each) << *font << " " << style << " " << lines[0] << " " << o.X << "," << o.Y;
            ASSERT_EQ(GetDrawnSegmentTextBlockBox(lines, widths, look, 0, 0, 0, 300, o.X, o.Y, vertical, once),
                      GetDrawnSegmentTextBlockBox(lines, look, 0, 0, 0, 300, o.X, o.Y, vertical, each));
            EXPECT_EQ(once, each) << *font << " " << style << " " << lines[0] << " segment";
          }
      }
}

TEST_F(LabelTest, SideTextsAreVerticalOnlyOnVerticalSegmentsWithSmallOffsets) {
  ProgramOptions->VerticaleTeksten = true;
  EXPECT_TRUE(IsSideTextVertical(0, 0, 0, 100, 9, 39, false));
  EXPECT_FALSE(IsSideTextVertical(0, 0, 0, 100, 9, 40, false));
  EXPECT_TRUE(IsSideTextVertical(0, 0, 0, 100, 9, 400, true));
  EXPECT_FALSE(IsSideTextVertical(0, 0, 10, 100, 0, 0, false));
  ProgramOptions->VerticaleTeksten = false;
  EXPECT_FALSE(IsSideTextVertical(0, 0, 0, 100, 0, 0, false));
}

// A node at (100, 200) of size 1 covers (90, 190)-(110, 210); its text "Node" at offset (0, 0)
// is 30 wide and 15 high around the centre.
struct SheetExtentTest : ::testing::Test {
  drawing_testnet::TekenNetwerk t;
  TKnooppunt* node = nullptr;
  TKnooppuntPresentatie* np = nullptr;
  void SetUp() override {
    CreateProgramOptions();
    node = t.NodeAt(100, 200);
    np = drawing_testnet::TekenNetwerk::NodePresentation(node);
    np->TekstGrootte = 10;
    node->EditUpStrings.Add("Node");
    node->ResultUpStrings.Add("U");
  }
  void TearDown() override { FreeProgramOptions(); }
  bool Extent(bool result, TRect& e, TPoint& centre, bool onlySelected = false) {
    return GetSheetDrawingExtent(*t.net, t.sheet, result, centre, e, false, onlySelected, TTextsOf::Finished);
  }
};

TEST_F(SheetExtentTest, NodeSymbolTextsFaultMarkAndNoteByMode) {
  TRect e{};
  TPoint c{};
  np->GeenTekst = true;
  ASSERT_TRUE(Extent(false, e, c));
  EXPECT_EQ(e, (TRect{89, 189, 110, 210}));  // the symbol alone: its first corner opened the extent
  EXPECT_EQ(c, (TPoint{100, 200}));
  np->GeenTekst = false;
  ASSERT_TRUE(Extent(false, e, c));
  EXPECT_EQ(e, (TRect{85, 189, 115, 210}));
  // Result mode measures the shorter result line only.
  ASSERT_TRUE(Extent(true, e, c));
  EXPECT_EQ(e, (TRect{89, 189, 110, 210}));
  // A fault mark hangs down-left of the symbol; a shown note adds its anchor.
  node->Storing = 1;
  node->Notitie = "n";
  np->TekenNotitie = true;
  np->NotitieX = 30;
  np->NotitieY = -5;
  ASSERT_TRUE(Extent(true, e, c));
  EXPECT_EQ(e, (TRect{70, 189, 140, 230}));
}

TEST_F(SheetExtentTest, OnlySelectedEmptyAndCentre) {
  TRect e{1, 2, 3, 4};
  TPoint c{5, 6};
  EXPECT_FALSE(Extent(false, e, c, true));  // nothing selected: nothing written
  EXPECT_EQ(e, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(c, (TPoint{5, 6}));
  TKnooppunt* other = t.NodeAt(115, 205);
  other->Selected = true;
  node->Selected = true;
  ASSERT_TRUE(Extent(false, e, c, true));
  EXPECT_EQ(c, (TPoint{108, 202}));  // (107.5, 202.5) rounded to even
  node->Selected = false;
  ASSERT_TRUE(Extent(false, e, c, true));
  EXPECT_EQ(c, (TPoint{115, 205}));
  // An object without presentations on the sheet adds nothing.
  TSheet* second = t.AddSheet();
  EXPECT_FALSE(GetSheetDrawingExtent(*t.net, second, false, c, e, false, false, TTextsOf::Finished));
  EXPECT_FALSE(GetObjectExtentAtStoredOffsets(node, second, false, e, false));
  EXPECT_FALSE(GetObjectExtentAtStoredOffsets(nullptr, t.sheet, false, e, false));
}

TEST_F(SheetExtentTest, TextsFramesAndLegends) {
  node->Presentaties[0]->Visible = false;  // the node is not drawn
  TTekst* text = t.Text();
  auto* tp = static_cast<TTekstPresentatie*>(text->Presentaties[0]);
  tp->X = 500;
  tp->Y = 600;
  tp->TekstGrootte = 10;
  text->Strings.Add("  ");
  TRect e{};
  TPoint c{};
  EXPECT_FALSE(Extent(false, e, c));  // blank lines add nothing
  text->Strings.Add("abcd");  // two lines: 30 high; four characters: 30 wide
  ASSERT_TRUE(Extent(false, e, c));
  EXPECT_EQ(e, (TRect{499, 599, 530, 630}));
  // A frame's name counts even with its texts switched off.
  TKader* frame = t.Frame();
  frame->Naam = "ab";  // 15 wide, 15 high, centred on the corner mean (50, 20)
  auto* fp = static_cast<TKaderPresentatie*>(frame->Presentaties[0]);
  SetFrameRectangle(*fp, 0, 0, 100, 40);
  fp->GeenTekst = true;
  fp->TekstGrootte = 10;
  fp->NaamY = 30;  // below the mean
  frame->Strings.Add("a very long text that is not shown");
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(frame, t.sheet, false, e, false));
  EXPECT_EQ(e, (TRect{-1, -1, 100, 65}));
  TLegenda* legend = t.Legend();
  auto* lp = static_cast<TLegendaPresentatie*>(legend->Presentaties[0]);
  lp->X1 = 700;
  lp->Y1 = 800;
  lp->X2 = 650;
  lp->Y2 = 900;
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(legend, t.sheet, false, e, false));
  EXPECT_EQ(e, (TRect{650, 799, 701, 900}));
}

TEST_F(SheetExtentTest, ElementBranchAndSecondaryAddTheirSymbolsAndTexts) {
  TElement* load = t.ElementAt(ekBelasting, node, 100, 260);
  TRect symbol;
  GetElementSymbolRect(*load, *drawing_testnet::TekenNetwerk::ElementPresentation(load), symbol);
  TRect e{};
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(load, t.sheet, false, e, false));
  TDrawingExtent expected;
  TPoint connection;
  GetElementConnectionPoint(*load, *drawing_testnet::TekenNetwerk::ElementPresentation(load), connection);
  expected.AddRect(symbol);
  expected.AddPoint(connection.X, connection.Y);
  EXPECT_EQ(e, expected.Rect);
  // A branch adds every corner point and, for a transformer, its middle box.
  TKnooppunt* far = t.NodeAt(500, 200);
  TTak* trafo = t.RoutedBranch(tkTrafo, node, far);
  TTakPresentatie* bp = drawing_testnet::TekenNetwerk::BranchPresentation(trafo);
  bp->Grootte = 1;
  bp->GeenTekst = true;
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(trafo, t.sheet, false, e, false));
  TDrawingExtent route;
  for (const auto* list : {&bp->FirstHoeken, &bp->SecHoeken})
    for (const THoekPunt* h : *list) route.AddPoint(h->X, h->Y);
  TRect box;
  ASSERT_TRUE(GetBranchMiddleBox(*trafo, *bp, box));
  route.AddRect(box);
  EXPECT_EQ(e, route.Rect);
  // The middle text below the line widens it downward only.
  bp->GeenTekst = false;
  bp->TekstGrootte = 10;
  trafo->EditMidStrings.Add("T");
  bp->MidStringsY = 100;
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(trafo, t.sheet, false, e, false));
  EXPECT_EQ(e.Bottom, 200 + 100 + 15);
  EXPECT_EQ(e.Top, route.Rect.Top);
}

TEST_F(SheetExtentTest, AllSelectedInRect) {
  const TRect view{0, 0, 300, 300};
  EXPECT_TRUE(AllSelectedInRect(*t.net, t.sheet, view));  // nothing selected
  TKnooppunt* far = t.NodeAt(1000, 200);
  TTak* cable = t.RoutedBranch(tkKabel, node, far);
  TTekst* text = t.Text();
  struct Case {
    const char* what;
    TKardonObject* selected;
    bool in;
  } cases[] = {
      {"node inside", node, true},
      {"node outside", far, false},
      {"a cable that runs through the rectangle", cable, true},
      {"a text without lines", text, false},
  };
  for (const Case& c : cases) {
    c.selected->Selected = true;
    EXPECT_EQ(AllSelectedInRect(*t.net, t.sheet, view), c.in) << c.what;
    c.selected->Selected = false;
  }
  // The element's line from its node to its symbol only has to touch.
  TElement* load = t.ElementAt(ekBelasting, far, 1000, 260);
  load->Selected = true;
  EXPECT_FALSE(AllSelectedInRect(*t.net, t.sheet, view));
  EXPECT_TRUE(AllSelectedInRect(*t.net, t.sheet, TRect{990, 250, 1010, 255}));
  // A presentation that is not visible does not count.
  load->Presentaties[0]->Visible = false;
  EXPECT_TRUE(AllSelectedInRect(*t.net, t.sheet, view));
}

}  // namespace
}  // namespace tekenbereik_test
}  // namespace wexa
