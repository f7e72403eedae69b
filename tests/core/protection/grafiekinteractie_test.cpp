// The protection chart under the mouse and its text editor: leader lines, dragging and editing
// marks, the own legend, the labels at every voltage level and the settings description.
#include "core/protection/grafiekinteractie.h"

#include <gtest/gtest.h>

#include "core/model/secundair.h"
#include "core/model/types.h"
#include "core/protection/mlineinvoer.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace {

TEST(GrafiekInteractie, LeaderLineEndsOnTheBoxAndOnThePointerSquare) {
  const TPixelRect box{100, 10, 140, 30};  // centre (120, 20)
  struct Geval {
    TPixelPoint P, C, S;
  };
  const Geval gevallen[] = {
      {{120, 0}, {120, 10}, {120, 3}},   // straight above the centre: the top edge at the anchor's x
      {{0, 20}, {100, 20}, {3, 20}},     // exactly left of it: the left edge at the anchor's y
      {{120, 50}, {120, 30}, {120, 47}},  // below: the bottom edge
      {{0, 0}, {100, 17}, {3, 1}},       // slanted: rounded crossings, the nearest wins
  };
  for (const Geval& g : gevallen) {
    TPixelPoint c;
    ASSERT_TRUE(MarkRectangleLineCrossing(g.P, box, c)) << g.P.X << "," << g.P.Y;
    EXPECT_EQ(c, g.C) << g.P.X << "," << g.P.Y;
    EXPECT_EQ(PointerSquareLineCrossing(g.P, c), g.S) << g.P.X << "," << g.P.Y;
  }
  TPixelPoint c;
  EXPECT_FALSE(MarkRectangleLineCrossing({110, 15}, box, c));  // the anchor inside the box: no line
}

TBeveiligingsGrafiek MetMarks(int n) {
  TBeveiligingsGrafiek g;
  TGrafiekSerie s;
  s.Punten = {{100, 10}, {1000, 1}};
  g.Series.push_back(s);
  for (int i = 0; i < n; ++i) {
    TGrafiekMarkering m;
    m.Punt = {100.0 * (i + 1), 1};
    m.Tekst = "m" + std::to_string(i) + "\r\n";
    m.Serie = 0;
    m.Kader = {10 + 100 * i, 10, 89 + 100 * i, 42};
    g.Markeringen.push_back(m);
  }
  return g;
}

TEST(GrafiekInteractie, APressAndReleaseNearbyEditsADragMovesAndStaysInside) {
  TBeveiligingsGrafiek g = MetMarks(2);
  TMarkInteractie m;
  bool sleepte = false;
  // Within 5 pixels: the editor of the mark under the press.
  EXPECT_EQ(MarkPress(m, g, 120, 20, true), 1);
  EXPECT_EQ(MarkRelease(m, 125, 25, true, sleepte), 1);
  EXPECT_TRUE(sleepte);
  // 6 pixels: a drag, no editor, the box follows the mouse.
  ASSERT_EQ(MarkPress(m, g, 20, 20, true), 0);
  ASSERT_TRUE(MarkMove(m, 26, 20));
  PlaatsVersleepteMark(m, g, {0, 0, 800, 600});
  EXPECT_EQ(MarkRelease(m, 26, 20, true, sleepte), -1);
  EXPECT_EQ(g.Markeringen[0].Kader, (TPixelRect{16, 10, 95, 42}));
  // Past the left edge it stops on it with its width; past the bottom likewise.
  ASSERT_EQ(MarkPress(m, g, 20, 20, true), 0);
  MarkMove(m, -50, 700);
  PlaatsVersleepteMark(m, g, {0, 0, 800, 600});
  EXPECT_EQ(g.Markeringen[0].Kader, (TPixelRect{0, 568, 79, 600}));
  EXPECT_FALSE(MarkRelease(m, -50, 700, true, sleepte) >= 0);
  // A right press hits the box but drags nothing; a press beside every box hits none.
  EXPECT_EQ(MarkPress(m, g, 120, 20, false), 1);
  EXPECT_TRUE(m.bMarkClicked);
  EXPECT_FALSE(m.bMoveMark);
  EXPECT_EQ(MarkPress(m, g, 300, 300, true), -1);
  EXPECT_FALSE(m.bMarkClicked);
  // A mark outside the axis ranges is not drawn and cannot be hit.
  g.Limieten.Imin = 150;
  EXPECT_EQ(MarkPress(m, g, 20, 20, true), -1);
}

TEST(GrafiekInteractie, TheEditorsAnswerChangesOrRemovesAMark) {
  TBeveiligingsGrafiek g = MetMarks(3);
  PasMarkAan(g, 0, 0x0000FF, 0x00FFFF, "", true);
  ASSERT_EQ(g.Markeringen.size(), 2u);
  EXPECT_EQ(g.Markeringen[0].Tekst, "m1\r\n");
  EXPECT_EQ(g.Markeringen[1].Tekst, "m2\r\n");
  EXPECT_EQ(g.LaatsteMarkTekstKleur, 0x0000FFu);  // the colours of the next new mark
  PasMarkAan(g, 1, 0x008000, 0xFFFFFF, "nieuw\r\n", false);
  EXPECT_EQ(g.Markeringen[1].Tekst, "nieuw\r\n");
  EXPECT_EQ(g.Markeringen[1].TekstKleur, 0x008000u);
}

TEST(GrafiekInteractie, MarkBoxesFollowTheirText) {
  TBeveiligingsGrafiek g = MetMarks(1);
  auto naar = [](TStroomTijdPunt p) { return TPixelPoint{static_cast<int32_t>(p.I), static_cast<int32_t>(400 * p.T)}; };
  struct Geval {
    std::string Tekst;
    int32_t W, H;
    std::vector<std::string> Regels;
  };
  // Font 10 on the recording canvas: 6 pixels a character, 13 a line.
  const Geval gevallen[] = {
      {"", 79, 32, {}},                    // no line: 67 + 12 by 2 lines of 14 + 4
      {"\r\nab", 24, 30, {"", "ab"}},     // an empty first line is drawn
      {"ab \r\n", 36, 17, {"ab "}},       // a trailing space is measured with a "."
  };
  for (const Geval& c : gevallen) {
    g.Markeringen[0].Tekst = c.Tekst;
    TRecordingCanvas canvas;
    DrawMarks(canvas, g, naar, 10, 0);
    const TPixelRect& k = g.Markeringen[0].Kader;
    EXPECT_EQ(k.Right - k.Left, c.W) << c.Tekst;
    EXPECT_EQ(k.Bottom - k.Top, c.H) << c.Tekst;
    std::vector<std::string> teksten;
    for (const TCanvasCall& call : canvas.Calls)
      if (call.Op == TCanvasOp::TextOut) teksten.push_back(call.Text);
    EXPECT_EQ(teksten, c.Regels) << c.Tekst;
  }
  // A new mark is centred above the press that made it, clear of the pointer square there.
  g.Series[0].Punten = {{100, 10}, {100, 1}, {1000, 1}};
  ASSERT_TRUE(AddMark(g, 0, 0, 120, 5, 300, 200));
  TRecordingCanvas canvas;
  DrawMarks(canvas, g, naar, 10, 0, 0);
  const TGrafiekMarkering& nieuw = g.Markeringen[1];
  EXPECT_EQ(nieuw.Punt, (TStroomTijdPunt{100, 5}));  // on the vertical step: its current
  EXPECT_EQ(nieuw.Kader.Bottom, 200 - 8);
  EXPECT_EQ(nieuw.Kader.Left + (nieuw.Kader.Right - nieuw.Kader.Left) / 2, 300);
}

TEST(GrafiekInteractie, CurvesAreHitOnTheirSegments) {
  TGrafiekSerie s;
  s.Punten = {{10, 10}, {100, 10}, {100, 100}};
  auto naar = [](TStroomTijdPunt p) { return TPixelPoint{static_cast<int32_t>(p.I), static_cast<int32_t>(p.T)}; };
  EXPECT_EQ(SeriesPointAt(s, naar, 50, 12), 0);
  EXPECT_EQ(SeriesPointAt(s, naar, 98, 60), 1);
  EXPECT_EQ(SeriesPointAt(s, naar, 50, 30), -1);
  s.Puntserie = true;
  EXPECT_EQ(SeriesPointAt(s, naar, 101, 99), 2);
  EXPECT_EQ(SeriesPointAt(s, naar, 50, 10), -1);
}

TEST(GrafiekInteractie, TheOwnLegendSwapsItemsAndMakesRoomForMultiLineItems) {
  TBeveiligingsGrafiek g;
  for (const char* t : {"A", "B", "C"}) {
    TGrafiekSerie s;
    s.Titel = t;
    g.Series.push_back(s);
  }
  TEigenLegenda l;
  PasLegendaItemAan(l, g, 0, 1, "A'", 2, 0x0000FF, 0xFF0000, TGrafiekPen::Streep);
  ASSERT_TRUE(l.bCustomLegend);
  EXPECT_EQ(l.LegendSeriesIndex, (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(l.SeriesLegendIndex, (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(l.LegendFontColors[2], 0x0000FFu);
  EXPECT_EQ(g.Series[0].Titel, "A'");
  EXPECT_EQ(g.Series[0].Pen, TGrafiekPen::Streep);
  EXPECT_EQ(LegendPositie(l, 0), 2);  // the highlight follows the curve, not the position

  auto teken = [&](TRecordingCanvas& c) { DrawCustomLegend(c, l, g, {500, 20, 600, 200}, 10, 2, 0xFFFFFF, 0); };
  TRecordingCanvas een;
  teken(een);
  ASSERT_EQ(l.LegendRects.size(), 3u);
  EXPECT_EQ(l.LegendRects[1].Top - l.LegendRects[0].Top, 13);
  // A two-line item: half a line more between all items.
  PasLegendaItemAan(l, g, 2, 2, "A\r\nzwei", 2, 0x0000FF, 0xFF0000, TGrafiekPen::Streep);
  l.iSelLegendItem = 1;
  TRecordingCanvas twee;
  teken(twee);
  EXPECT_EQ(l.LegendRects[1].Top - l.LegendRects[0].Top, 13 + 6);
  EXPECT_EQ(l.LegendRects[2].Top - l.LegendRects[1].Top, 13 + 6);
  EXPECT_EQ(l.LegendRects[2].Bottom - l.LegendRects[2].Top, 26);
  bool rood = false;
  for (const TCanvasCall& call : twee.Calls)
    if (call.Op == TCanvasOp::TextOut && call.Text == "B") rood = call.Font.Color == 0x0000FF;
  EXPECT_TRUE(rood);  // the item under the mouse
  // Hover by position; a point outside the legend clears it.
  l.iSelLegendItem = -1;
  EXPECT_TRUE(LegendHover(l, 510, l.LegendRects[2].Top + 1));
  EXPECT_EQ(l.iSelLegendItem, 2);
  EXPECT_TRUE(LegendHover(l, 10, 10));
  EXPECT_EQ(l.iSelLegendItem, -1);
  EXPECT_FALSE(LegendHover(l, 10, 10));
  // Another number of curves after a rebuild starts the legend again.
  g.Series.pop_back();
  PasLegendaAanSeries(l, g.Series.size());
  EXPECT_EQ(l.LegendSeriesIndex, (std::vector<int32_t>{0, 1}));
}

TEST(GrafiekInteractie, LabelsAtEveryVoltageNeverOverlap) {
  const std::vector<TSpanningsLabel> labels = SpanningsLabels(100, 10000, 10, {0.4});
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[1].Regels, (std::vector<std::string>{"1 000", "25 000"}));
  EXPECT_EQ(labels[2].Regels[0], "10 000 A (10 kV)");
  EXPECT_EQ(labels[2].Regels[1].rfind("250 000 A (0", 0), 0u);
  EXPECT_EQ(SpanningsLabels(1, 10, 0.4, {10})[0].Regels[1], "0,040");
  EXPECT_TRUE(SpanningsLabels(100, 1000, 0, {0.4}).empty());  // no chosen level read

  // Decades 40 pixels apart: too close for every label; a legend beside the last one.
  const std::vector<TSpanningsLabel> veel = SpanningsLabels(1, 100000, 10, {0.4, 0.23});
  const TPixelRect legenda{260, 280, 400, 400};
  TRecordingCanvas c;
  DrawSpanningsLabels(c, veel, [](double I) { return 20 + static_cast<int32_t>(40 * std::log10(I)); }, 300, legenda,
                      10);
  std::vector<TPixelRect> vakken;
  for (const TCanvasCall& call : c.Calls)
    if (call.Op == TCanvasOp::TextOut) {
      const TPixelPoint p = call.Points.front();
      vakken.push_back({p.X, p.Y, p.X + 6 * static_cast<int32_t>(call.Text.size()), p.Y + 13});
    }
  ASSERT_GE(vakken.size(), 6u);  // at least the first and the last label, three lines each
  auto raken = [](const TPixelRect& a, const TPixelRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
  };
  for (size_t i = 0; i < vakken.size(); ++i) {
    EXPECT_FALSE(raken(vakken[i], legenda)) << i;
    for (size_t j = i + 1; j < vakken.size(); ++j) EXPECT_FALSE(raken(vakken[i], vakken[j])) << i << " " << j;
  }
}

TEST(MultiLineInvoer, ColourRulesOfTheThreeModes) {
  TMultiLineInvoer f;
  // A legend item with its text in its line colour: the text colour follows the line colour.
  SetupLegendItem(f, 1, 3, "a\r\nb\r\nc", 0xFF0000, 0xFF0000, TGrafiekPen::Punt);
  EXPECT_TRUE(f.Gebruik);
  EXPECT_FALSE(f.FontKleurAan);
  EXPECT_EQ(f.Lijnstijl, 2);
  LineColorChange(f, 0x00FF00);
  int32_t n = 0, index = 0;
  std::string tekst;
  TColor font = 0, lijn = 0;
  TGrafiekPen pen{};
  GetOutLegendItem(f, n, tekst, index, font, lijn, pen);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(tekst, "a\r\nb\r\nc");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(font, 0x00FF00u);
  EXPECT_EQ(pen, TGrafiekPen::Punt);
  f.Memo.clear();
  f.LegendNr = -1;
  GetOutLegendItem(f, n, tekst, index, font, lijn, pen);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(tekst, "");
  EXPECT_EQ(index, 1);  // nothing chosen: the item it was given

  // A black title opens with "default"; the result is black while it is checked.
  SetupPlotTitle(f, "Grafiektitel aanpassen", "Nieuwe titel:", {"x"}, 0);
  EXPECT_TRUE(f.Gebruik);
  EXPECT_FALSE(f.LijnKleurZichtbaar);
  f.FontKleur = 0x0000FF;
  EXPECT_EQ(GetOutPlotTitle(f, font), (std::vector<std::string>{"x"}));
  EXPECT_EQ(font, 0u);

  // A mark: its two lines, back with a break after each; "default" is black on white.
  SetupMark(f, 4, "I = 100 A\r\nt = 1,000 s\r\n", 0x0000FF, 0x00FFFF, nullptr, bsGeen, false);
  EXPECT_EQ(f.Memo, (std::vector<std::string>{"I = 100 A", "t = 1,000 s"}));
  EXPECT_FALSE(f.InstellingenZichtbaar);
  bool weg = true;
  TColor achter = 0;
  EXPECT_EQ(GetOutMarkText(f, font, achter, weg), "I = 100 A\r\nt = 1,000 s\r\n");
  EXPECT_EQ(font, 0x0000FFu);
  EXPECT_FALSE(weg);
  f.Gebruik = true;
  UseSeriesColorClick(f);
  EXPECT_FALSE(f.FontKleurAan || f.LijnKleurAan);
  GetOutMarkText(f, font, achter, weg);
  EXPECT_EQ(font, 0u);
  EXPECT_EQ(achter, 0xFFFFFFu);
  DeleteMarkClick(f);
  GetOutMarkText(f, font, achter, weg);
  EXPECT_TRUE(weg);
  SetupMark(f, 0, "", 0, 0xFFFFFF, nullptr, bsGeen, false);
  EXPECT_FALSE(f.bMarkRemoved);  // a new mark editor starts without the removal
}

TEST(MultiLineInvoer, TheSettingsOfTheMarkedDevice) {
  TStroomType vast;
  vast.Naam = "Vast";
  vast.InstellingSoort = 1;
  vast.Igroot = 100;
  vast.Tgroot = 0.5;
  vast.Igrootst = 500;
  vast.Tgrootst = 0.05;
  TStroomType soort2;
  soort2.Naam = "Twee";
  soort2.InstellingSoort = 2;
  TVermogenSchakelaar v;
  v.Naam = "VS1";
  v.StroomType1 = &vast;
  v.Aardtype2 = &soort2;
  v.AardRichting2 = -1;
  v.AardRCA2 = 45;
  // A fixed-time relay with I>> 0 and I>>> 500: the I> and I>>> lines, no I>> line.
  EXPECT_EQ(BeveiligingsInstellingenTekst(v, bsStroom, false),
            "VS1\r\nEerste stroombeveiliging\r\nVast\r\nKarakteristiek: vaste tijd\r\nI> = 100 A,  t> = 0,5 s\r\n"
            "I>>> = 500 A,  t>>> = 0,05 s\r\n");
  // A directional earth-fault second stage of a kind without characteristic lines.
  EXPECT_EQ(BeveiligingsInstellingenTekst(v, bsAard, true),
            "VS1\r\nTweede aardfoutbeveiliging\r\nTwee\r\nRichting: <\r\nRCA: 45°\r\n");
  TMultiLineInvoer f;
  SetupMark(f, 0, "x", 0, 0xFFFFFF, &v, bsAard, true);
  EXPECT_TRUE(f.InstellingenZichtbaar && f.InstellingenAan);
  InstellingenClick(f);
  EXPECT_EQ(f.Memo.back(), "RCA: 45°");  // the last break dropped
  v.StroomType1 = nullptr;
  v.Aardtype2 = nullptr;

  // A fuse with its type; a device of another kind only by its name.
  TSmeltveiligheidType type;
  type.Naam = "gG 63";
  type.Inom = 63;
  TSmeltVeiligheid z;
  z.SmeltveiligheidType = &type;
  EXPECT_EQ(BeveiligingsInstellingenTekst(z, bsStroom, false), "Smeltveiligheid\r\ngG 63\r\nInom = 63 A\r\n");
  z.SmeltveiligheidType = nullptr;
  TLastSchakelaar l;
  EXPECT_EQ(BeveiligingsInstellingenTekst(l, bsStroom, false), "");
  l.Naam = "LS";
  EXPECT_EQ(BeveiligingsInstellingenTekst(l, bsStroom, false), "LS\r\n");
}

}  // namespace
}  // namespace wexa
