// Printed pages on the recording canvas: margins, colour mode, the footer's cells and
// contents, the inner margin, the page of nothing selected, the map-sheet grid with its
// numbers, border labels and neighbour arrows, and the pages of the PDF of all sheets.
#include "core/exchange/afdrukken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/calc/lftestnet.h"
#include "core/exchange/kaartbladen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace afdrukken_test {
namespace {

// The constructor creates the global ProgramOptions and the destructor frees it, so a test has to
// declare this before it touches the options, and may not keep the pointer beyond the scope.
struct TOptionsScope {
  TOptionsScope() { CreateProgramOptions(); }
  ~TOptionsScope() { FreeProgramOptions(); }
};

// Takes the text of both kinds of text call, in the order of drawing, so a test can look for a
// label without caring which call drew it.
std::vector<std::string> Texts(const TRecordingCanvas& c) {
  std::vector<std::string> texts;
  for (const TCanvasCall& call : c.Calls)
    if (call.Op == TCanvasOp::TextOut || call.Op == TCanvasOp::TextRect) texts.push_back(call.Text);
  return texts;
}

TEST(Plot, MarginsColourModeAndFrame) {
  TOptionsScope scope;
  TOptions& o = *ProgramOptions;
  // The margins are in centimetres and all differ, so that two swapped sides would show. At 10
  // pixels per millimetre the right edge is 2100 - 200 = 1900 and the bottom is 2970 - 50 = 2920.
  o.Plot_MargeLinks = 1;
  o.Plot_MargeBoven = 1.5;
  o.Plot_MargeRechts = 2;
  o.Plot_MargeOnder = 0.5;
  // 254 dots per inch: 10 pixels per millimetre.
  EXPECT_EQ(PlotMarginArea(o, 2100, 2970, 254), (TRect{100, 150, 1900, 2920}));
  // The pen follows the resolution, but at 50 dots per inch the frame still has a line of one
  // pixel.
  EXPECT_EQ(PlotFramePenWidth(254), 3);
  EXPECT_EQ(PlotFramePenWidth(50), 1);
  // Each row holds the setting, whether colour is available, and the expected mode. Settings 1 and
  // 2 hold even against the colour flag; 0 follows the flag, giving 2 with colour and 1 without.
  const std::tuple<int, bool, int> modes[] = {{1, true, 1}, {2, false, 2}, {0, true, 2}, {0, false, 1}, {7, false, 1}};
  for (const auto& [kleur, colour, mode] : modes) EXPECT_EQ(PlotDrawingMode(kleur, colour), mode) << kleur << colour;
}

TEST(Plot, FooterCellsWidthsAndHeight) {
  TOptionsScope scope;
  TOptions& o = *ProgramOptions;
  o.Plot_Footer_Breedte = 150;  // counts as 100
  o.Plot_Footer_BreedteOpHoogte = 4;
  // Five cells of 30 percent ask for more than the footer has. The first three take 600 of the
  // 2000 pixels each, the fourth gets the remaining 200 and the fifth nothing, so it is not drawn.
  // The options count cells from 1, the layout from 0.
  for (int i = 1; i <= 5; ++i) o.Plot_Footer_Item_Breedte[i] = 30;
  const TRect area{0, 0, 2000, 3000};  // 200 mm at 10 pixels per millimetre
  const TPlotFooterLayout l = PlotFooterLayout(o, area);
  // The height follows from the width: 2000 / 4 = 500 pixels, measured up from the bottom of the
  // area, so the top lies at 3000 - 500 = 2500.
  EXPECT_EQ(l.Footer, (TRect{0, 2500, 2000, 3000}));  // 50 mm high
  const int32_t widths[] = {600, 600, 600, 200, 0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(l.Cells[i].Right - l.Cells[i].Left, widths[i]) << i;
  EXPECT_TRUE(l.Drawn[3]);
  EXPECT_FALSE(l.Drawn[4]);
  // The extra comment is asked for only when a cell with width shows it.
  o.Plot_Footer = true;
  // Content 9 is the extra comment. Its width decides whether it counts: 0 hides the cell, and 1
  // is already enough.
  o.Plot_Footer_Item_Inhoud[5] = 9;
  o.Plot_Footer_Item_Breedte[5] = 0;
  EXPECT_FALSE(FooterShowsExtraComment(o));
  o.Plot_Footer_Item_Breedte[5] = 1;
  EXPECT_TRUE(FooterShowsExtraComment(o));
}

struct TPlotNet {
  // Members are built in this order and destroyed in reverse, so the options exist before the
  // network and outlive it. Keep Scope first.
  TOptionsScope Scope;
  lf_test::TLFNet Net;
  TKnooppunt* A;
  TKnooppunt* B;
  TPlotNet() {
    A = Net.Node(0.4);
    A->Naam = "Begin";
    B = Net.Node(0.4);
    B->Naam = "Eind";
    Net.Cable(A, B, 10);
    lf_test::TLFNet::NodePresentation(A)->X = 1000;
    lf_test::TLFNet::NodePresentation(B)->X = 3000;
    lf_test::TLFNet::NodePresentation(B)->Y = 1000;
  }
};

// A footer of half the page's width, four times as wide as high, of two cells side by side.
void TwoFooterCells(TOptions& o, int32_t first, int32_t second) {
  o.Plot_Footer = true;
  o.Plot_Footer_Breedte = 50;
  o.Plot_Footer_BreedteOpHoogte = 4;
  o.Plot_Footer_Item_Breedte[1] = 50;
  o.Plot_Footer_Item_Inhoud[1] = first;
  o.Plot_Footer_Item_Breedte[2] = 50;
  o.Plot_Footer_Item_Inhoud[2] = second;
}

TEST(Plot, FooterContentsByKind) {
  TPlotNet n;
  TOptions& o = *ProgramOptions;
  // Content 12 gives the file name and date of the network, content 10 the name of the sheet
  // followed by its comment lines.
  TwoFooterCells(o, 12, 10);
  o.Plot_Footer_Item_Breedte[3] = 0;  // no width: not filled
  o.Plot_Footer_Item_Inhoud[3] = 4;
  // The folder is there to show that the footer prints only the name of the file.
  n.Net.net->FileNaam = "/ergens/net.wnf";
  n.Net.sheet->Naam = "Blad 1";
  n.Net.sheet->Commentaar.Add("opmerking");
  TPlot plot;
  plot.Setup(n.Net.net, n.Net.sheet, bGeen, 2100, 2970, 254, true, false, true, gvL);
  ASSERT_TRUE(plot.PlotFooter());
  ASSERT_EQ(plot.FooterCell(1).Lines.Count(), 2);  // no year, variant or scenario
  EXPECT_EQ(plot.FooterCell(1).Lines[0], "Netwerk: net.wnf");
  // Searching backwards from position 0 can only match at the very start, so this tests the prefix
  // and leaves out the date itself, which changes from day to day.
  EXPECT_EQ(plot.FooterCell(1).Lines[1].rfind("Datum: ", 0), 0u);
  EXPECT_EQ(plot.FooterCell(2).Lines.Lines(), (std::vector<std::string>{"Blad: Blad 1", "opmerking"}));
  EXPECT_TRUE(plot.FooterCell(3).Lines.Empty());
  // The checks above read the prepared cells; drawing on a canvas shows that their lines also
  // reach the page.
  TRecordingCanvas canvas(2100, 2970);
  plot.PlotNetwerk(canvas, 2100, 2970, 254);
  const auto texts = Texts(canvas);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Blad: Blad 1"), texts.end());
  plot.CleanUp();
  EXPECT_TRUE(plot.FooterCell(1).Lines.Empty());
}

// A cell's lines that do not fit at the chosen size are drawn smaller, each within the cell,
// instead of running past its edge or below its bottom; lines that fit keep their size.
TEST(Plot, FooterTextShrinksToFitItsCell) {
  TPlotNet n;
  TOptions& o = *ProgramOptions;
  TwoFooterCells(o, 10, 8);
  // Both cells start at the same size, so a difference found later can only come from the
  // shrinking of one of them.
  o.Plot_Footer_Item_TekstGrootte[1] = o.Plot_Footer_Item_TekstGrootte[2] = 20;
  n.Net.sheet->Naam = "B";
  // The long line is too wide at size 20: 200 characters of 12 pixels are 2400, more than the
  // whole page of 2100. The twelve lines after it test the height as well.
  n.Net.net->Commentaar.Add(std::string(200, 'x'));
  for (int i = 0; i < 12; ++i) n.Net.net->Commentaar.Add("regel " + std::to_string(i));
  TPlot plot;
  plot.Setup(n.Net.net, n.Net.sheet, bGeen, 2100, 2970, 254, true, false, true, gvL);
  TRecordingCanvas canvas(2100, 2970);
  plot.PlotNetwerk(canvas, 2100, 2970, 254);
  // The layout is computed again from the same options and page to get the bounds of the cell.
  // Cells[1] is the second cell, which the options call number 2.
  const TPlotFooterLayout l = PlotFooterLayout(o, PlotMarginArea(o, 2100, 2970, 254));
  int32_t shortSize = 0, longSize = 0;
  // The checks on position run only when their line is met in the loop. This flag and the two
  // sizes starting at 0 make the test fail if a line was never drawn.
  bool lastLineShown = false;
  for (const TCanvasCall& call : canvas.Calls) {
    if (call.Op != TCanvasOp::TextRect) continue;
    // The third point of a TextRect call is taken as the place where its text starts.
    const int32_t x = call.Points.at(2).X, y = call.Points.at(2).Y;
    // Estimated text measures: a character is 6/10 of the font size wide, at least one pixel, and
    // a line is 4/3 of it high, rounded. Size 20 gives 12 by 27 pixels.
    const int32_t charWidth = std::max(1, call.Font.Size * 6 / 10);
    const int32_t lineHeight = (call.Font.Size * 4 + 1) / 3;
    if (call.Text == "Blad: B") shortSize = call.Font.Size;
    if (call.Text.front() == 'x') {
      longSize = call.Font.Size;
      EXPECT_LE(x + charWidth * static_cast<int32_t>(call.Text.size()), l.Cells[1].Right) << "the long line runs out";
    }
    if (call.Text == "regel 11") {
      lastLineShown = true;
      EXPECT_LE(y + lineHeight, l.Cells[1].Bottom) << "the last line falls below the cell";
    }
  }
  EXPECT_TRUE(lastLineShown);
  EXPECT_GT(shortSize, 0);
  EXPECT_GT(longSize, 0);
  EXPECT_LT(longSize, shortSize);  // the short cell keeps its chosen size
}

TEST(Plot, InnerMarginAboveFortyCountsAsFortyAndNothingSelectedLeavesTheFrame) {
  TPlotNet n;
  ProgramOptions->Plot_Footer = false;
  // Every call uses a new plot and a new canvas, so the margin is the only thing that differs
  // between runs with the same selection flag. The margin has to be set before the page is drawn.
  auto draw = [&](int32_t inner, bool all) {
    ProgramOptions->Plot_BinnenMarge = inner;
    TPlot plot;
    plot.Setup(n.Net.net, n.Net.sheet, bGeen, 2100, 2970, 254, all, false, true, gvL);
    TRecordingCanvas canvas(2100, 2970);
    plot.PlotNetwerk(canvas, 2100, 2970, 254);
    return canvas.Calls;
  };
  const auto at40 = draw(40, true), at60 = draw(60, true), at0 = draw(0, true);
  ASSERT_EQ(at40.size(), at60.size());
  for (std::size_t i = 0; i < at40.size(); ++i) EXPECT_EQ(at40[i].Points, at60[i].Points) << i;
  EXPECT_GT(at40.size(), 1u);
  // Without this check the comparison of 40 with 60 would also pass if the inner margin did
  // nothing at all.
  EXPECT_NE(at40[1].Points, at0[1].Points);
  const auto none = draw(0, false);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].Op, TCanvasOp::Rectangle);
}

TEST(MapSheets, GridNumbersAndCaptions) {
  TSheet s;
  // A map sheet unit is 20 sheet units: 50 by 35 becomes 1000 by 700. The offsets count whole map
  // sheets, so the grid starts at x 2000 and y 700.
  s.KaartBladBreedte = 50;
  s.KaartBladHoogte = 35;
  s.KaartBladRasterLinks = 2;
  s.KaartBladRasterBoven = 1;
  s.KaartBladRasterBreedte = 4;
  s.KaartBladRasterHoogte = 3;
  s.KaartBladNummerOffset = 100;
  int32_t number = 0;
  // Numbering 2 goes row by row. The point lies in column 1 and row 1, both from 0, so its number
  // is 100 + 1 * 4 + 1 + 1 = 106.
  s.KaartBladNummering = 2;
  ASSERT_TRUE(GetKaartbladNummer(s, 3500, 1500, number));
  EXPECT_EQ(number, 106);
  // Numbering 1 goes column by column, with three map sheets in each: 100 + 1 * 3 + 1 + 1 = 105.
  s.KaartBladNummering = 1;
  ASSERT_TRUE(GetKaartbladNummer(s, 3500, 1500, number));
  EXPECT_EQ(number, 105);
  EXPECT_EQ(KaartbladMenuCaption(s, 3500, 1500), "Kaartblad 105 afdrukken...");
  EXPECT_FALSE(GetKaartbladNummer(s, 1999, 1500, number));  // left of the grid
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(KaartbladMenuCaption(s, 1999, 1500).empty());
  // Without numbering there is no number to return, yet the point still lies on a map sheet, so
  // the menu keeps its caption. Only outside the grid is the caption empty.
  s.KaartBladNummering = 0;
  EXPECT_FALSE(GetKaartbladNummer(s, 3500, 1500, number));
  EXPECT_EQ(KaartbladMenuCaption(s, 3500, 1500), "Kaartblad afdrukken...");
  // A grid width of 0 lets the grid run on to 160000, while the height still ends after 1 + 3
  // rows. A map sheet height of 0, further down, leaves no grid, so no point is inside it.
  s.KaartBladRasterBreedte = 0;
  int32_t l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(GetKaartbladRaster(s, l, t, r, b));
  EXPECT_EQ(r, 160000);
  EXPECT_EQ(b, 4 * 700);
  s.KaartBladHoogte = 0;
  EXPECT_FALSE(GetKaartbladRaster(s, l, t, r, b));
  EXPECT_FALSE(IsPointInKaartbladRaster(s, 3500, 1500));
}

TEST(MapSheets, BorderCrossingsOnlyBeyondTheTolerance) {
  const TRect box{0, 0, 1000, 700};
  struct Case {
    TPoint P, Q;
    std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>> Expected;
  };
  // The label belongs to the end that lies outside the box, and stands where the line cuts the
  // border. A line through the whole box gets both, the near one first. The angle tells the side:
  // 0 for the top, 90 for the left and 270 for the right.
  const Case cases[] = {
      {{500, -100}, {500, 300}, {{"near", 500, 0, 0}}},        // enters over the top: the node outside
      {{500, 300}, {500, -100}, {{"far", 500, 0, 0}}},         // leaves over the top
      {{500, -10}, {500, 300}, {}},                             // within 20 of the border
      {{-100, 350}, {1100, 350}, {{"near", 0, 350, 90}, {"far", 1000, 350, 270}}},
      {{100, 100}, {900, 600}, {}},                             // inside
  };
  for (const Case& c : cases) {
    std::vector<TBorderCrossing> out;
    LabelBorderCrossings(box, c.P, c.Q, "near", "far", out);
    ASSERT_EQ(out.size(), c.Expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto& [text, x, y, angle] = c.Expected[i];
      EXPECT_EQ(out[i].Text, text);
      EXPECT_EQ(out[i].X, x);
      EXPECT_EQ(out[i].Y, y);
      EXPECT_EQ(out[i].Angle, angle);
    }
  }
}

TEST(MapSheets, AWideViewIsFittedWithItsFullWidth) {
  const TPrintFit f = FitPrintTarget({0, 0, 1000, 1000}, {0, 0, 2000, 500});
  // The width decides: 1000 / 2000 = 0.5, whereas the height alone would allow 2. The view becomes
  // 250 high and is centred, which leaves (1000 - 250) / 2 = 375 above and below.
  EXPECT_DOUBLE_EQ(f.Scale, 0.5);
  EXPECT_EQ(f.Area, (TRect{0, 375, 1000, 625}));
  EXPECT_EQ(f.OffsetX, 0);
  EXPECT_EQ(f.OffsetY, 375);
}

TEST(MapSheets, PrintedMapSheetLabelsTheFarNodeAndPointsToNeighbours) {
  TPlotNet n;
  TSheet& s = *n.Net.sheet;
  s.KaartBladBreedte = 100;  // 2000 units
  s.KaartBladHoogte = 100;
  s.KaartBladRasterBreedte = 3;
  s.KaartBladRasterHoogte = 3;
  s.KaartBladNummering = 2;
  // The cable runs from (1000, 0) into the next map sheet at (3000, 1000).
  auto* p = static_cast<TTakPresentatie*>(n.Net.net->TakLijst.at(0)->Presentaties.at(0));
  p->Visible = true;
  // FirstHoeken runs from the first node and SecHoeken from the second. The stretch from (1000, 0)
  // to (2500, 0) cuts the right border of the first map sheet at x 2000.
  p->FirstHoeken = {new THoekPunt{1000, 0}, new THoekPunt{2500, 0}};
  p->SecHoeken = {new THoekPunt{3000, 1000}};
  TRecordingCanvas canvas(2970, 2100);
  const TPrintPage page{canvas, 2970, 2100, 254, 256};
  PrintSheet(page, *n.Net.net, s, 500, 500, gvL, false, true);
  const auto texts = Texts(canvas);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Eind"), 1);   // crossing the right border once
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Begin"), 0);
  // Map sheet 1 of a 3 by 3 grid has neighbours below (4) and to the right (2) only.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 1);
  s.KaartBladNummering = 0;
  // A second canvas is needed because the calls of the first print stay recorded on the old one.
  TRecordingCanvas plain(2970, 2100);
  PrintSheet({plain, 2970, 2100, 254, 256}, *n.Net.net, s, 500, 500, gvL, false, true);
  const auto plainTexts = Texts(plain);
  EXPECT_EQ(std::count(plainTexts.begin(), plainTexts.end(), "4"), 0);
}

TEST(Plot, PdfHoldsEverySheetInEditModeThenPerResultKind) {
  TPlotNet n;
  TSheet* second = CreateSheet(n.Net.net);
  // The test puts the new sheets into the list itself. With the sheet of the network there are
  // three, of which the deleted one gets no page.
  n.Net.net->SheetLijst.push_back(second);
  TSheet* gone = CreateSheet(n.Net.net);
  gone->Deleted = true;
  n.Net.net->SheetLijst.push_back(gone);
  EXPECT_EQ(PdfPages(*n.Net.net).size(), 2u);
  n.Net.net->Resultaten.Include(b9LF);
  // One result kind adds a second round over the two sheets: pages 0 and 1 are in edit mode, pages
  // 2 and 3 show results.
  const auto pages = PdfPages(*n.Net.net);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_FALSE(pages[1].ResultMode);
  EXPECT_TRUE(pages[2].ResultMode);
  EXPECT_EQ(pages[3].Calculation, b9LF);
  EXPECT_EQ(pages[3].Sheet, second);
}

}  // namespace
}  // namespace afdrukken_test
}  // namespace wexa
