// Colours, the branch line's switch symbols and the loads along a cable, against numbers
// worked out by hand from their rules, and the web colour names against the CSS keywords.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "core/drawing/elementsymbolen.h"
#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/raster.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekennet.h"
#include "core/model/elementen.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace tekenaars_test {
namespace {

using drawing_testnet::TekenNetwerk;

struct CssKeyword {
  const char* Name;
  uint32_t Rgb;  // #RRGGBB
};
// CSS Color Module Level 3, extended colour keywords.
const CssKeyword Keywords[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

TEST(Colours, WebColourNamesAreTheCssKeywords) {
  std::map<TColor, std::vector<std::string>> namesOf;
  for (const CssKeyword& k : Keywords) {
    const TColor bgr = ((k.Rgb & 0xFF) << 16) | (k.Rgb & 0xFF00) | ((k.Rgb >> 16) & 0xFF);
    namesOf[bgr].push_back(k.Name);
  }
  for (const auto& [colour, names] : namesOf) {
    std::string text;
    WebColourName(colour, text);
    EXPECT_NE(std::find(names.begin(), names.end(), Lower(text)), names.end()) << text;
  }
  std::string text;
  WebColourName(0xFF00FF, text);
  EXPECT_EQ(text, "Magenta");
  WebColourName(0xFFFF00, text);
  EXPECT_EQ(text, "Cyan");
  WebColourName(0x00ABCDEF, text);
  EXPECT_EQ(text, "$00ABCDEF");
}

TEST(Colours, AutomaticColoursCycleAndSkipSheetColours) {
  CreateProgramOptions();
  for (int i = 1; i <= 16; ++i) ProgramOptions->AutoKleuren[i] = TColor(i);
  EXPECT_EQ(GetAutoColourPlain(17), 1u);
  EXPECT_EQ(GetAutoColourPlain(0), 0u);
  EXPECT_EQ(GetAutoColour(1, {1}), 2u);
  for (int i = 1; i <= 16; ++i) ProgramOptions->AutoKleuren[i] = 0;
  EXPECT_EQ(GetAutoColourPlain(3), 0u);
  FreeProgramOptions();
  TekenNetwerk t;
  EXPECT_EQ(GetDrawColour(nullptr, t.sheet), 0u);
  EXPECT_EQ(GetDrawStyle(t.Text(), nullptr), 0);
}

// The squares of style 0 as the corners of their polygons, in sheet units at zoom 1.
std::vector<TPixelPoint> SquareCorners(const TRecordingCanvas& c) {
  std::vector<TPixelPoint> out;
  for (const TCanvasCall& call : c.Calls)
    if (call.Op == TCanvasOp::Polygon) out.push_back(call.Points[0]);
  return out;
}

TEST(BranchLine, OpenSwitchSymbolsAndTheirPlaces) {
  CreateProgramOptions();
  ProgramOptions->OpenSchakelaarSymbool = 0;  // square, size step 0
  const TRect clip{-100, -100, 200, 200};
  auto draw = [&](int32_t s1, int32_t s2, bool boundary, bool small) {
    TRecordingCanvas c;
    DrawBranchLine({c, clip, 0, 1.0, 0, 0}, 0, 0, 30, 0, s1, s2, false, false, boundary, small);
    return c;
  };
  // Both ends open on a 30-long line: each square at 10 from its end (left edge 10 - 5).
  EXPECT_EQ(SquareCorners(draw(0, 0, false, false)), (std::vector<TPixelPoint>{{5, -5}, {25, 5}}));
  // One end closed: the open end's square at the limit of 15.
  EXPECT_EQ(SquareCorners(draw(0, 1, false, false)), (std::vector<TPixelPoint>{{10, -5}}));
  // Closed at both ends: only the line.
  EXPECT_TRUE(SquareCorners(draw(1, 1, false, false)).empty());
  // A boundary doubles the square: side 20 with side 10 inside.
  EXPECT_EQ(SquareCorners(draw(0, 1, true, false)), (std::vector<TPixelPoint>{{5, -10}, {10, -5}}));
  // A style of 40 or more draws no symbol at all.
  ProgramOptions->OpenSchakelaarSymbool = 40;
  EXPECT_TRUE(SquareCorners(draw(0, 0, false, false)).empty());
  // Nothing at all for a line outside the clip rectangle.
  TRecordingCanvas outside;
  DrawBranchLine({outside, {500, 500, 600, 600}, 0, 1.0, 0, 0}, 0, 0, 30, 0, 0, 0, false, false, false, false);
  EXPECT_TRUE(std::none_of(outside.Calls.begin(), outside.Calls.end(),
                           [](const TCanvasCall& call) { return call.Op != TCanvasOp::MoveTo; }));
  FreeProgramOptions();
}

// The arc of a shunt coil and of an earthing transformer only where it is more than 2 pixels
// (size unit 20 at zoom 0.1 is 2 pixels); a load of exactly 0 is drawn as consumption, as one
// that takes power, not as one that gives it.
TEST(ElementSymbols, ArcsAtAReadableSizeAndANoughtLoadConsumes) {
  CreateProgramOptions();
  TekenNetwerk t;
  TKnooppunt* k = t.NodeAt(0, 0);
  const auto teken = [&](TElement* e, double zoom, auto symbool) {
    TRecordingCanvas c;
    symbool({c, {-1000, -1000, 1000, 1000}, 0, zoom, 0, 0}, 1, *e, *TekenNetwerk::ElementPresentation(e), 1);
    return c.Calls;
  };
  const auto bogen = [](const std::vector<TCanvasCall>& calls) {
    return std::count_if(calls.begin(), calls.end(), [](const TCanvasCall& c) { return c.Op == TCanvasOp::Arc; });
  };
  TElement* spoel = t.ElementAt(ekSpoel, k, 100, 0);
  TElement* nultrafo = t.ElementAt(ekNultrafo, k, 100, 0);
  for (const double zoom : {0.2, 0.1}) {
    SCOPED_TRACE(zoom);
    const long verwacht = zoom > 0.1 ? 1 : 0;
    EXPECT_EQ(bogen(teken(spoel, zoom, DrawShuntCoilSymbol)), verwacht);
    EXPECT_EQ(bogen(teken(nultrafo, zoom, DrawEarthingTransformerSymbol)), verwacht);
  }
  auto* last = static_cast<TBelasting*>(t.ElementAt(ekBelasting, k, 100, 0));
  const auto met = [&](double p) {
    last->Pa = last->Pb = last->Pc = p;
    return teken(last, 1.0, DrawLoadSymbol);
  };
  const auto nul = met(0), afname = met(0.001), opwekking = met(-0.001);
  EXPECT_EQ(nul.size(), afname.size());
  for (size_t i = 0; i < nul.size() && i < afname.size(); ++i) EXPECT_EQ(nul[i].Points, afname[i].Points) << i;
  EXPECT_NE(nul.size(), opwekking.size());
  FreeProgramOptions();
}

TEST(CableLoads, PlacedAlongTheUsableLength) {
  TekenNetwerk t;
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(360, 0);
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  TTakPresentatie* p = TekenNetwerk::BranchPresentation(cable);
  p->Grootte = 1;
  SetBranchCornerPoints(*p, 0, 0, 0, 0, 360, 0, 0, 0);
  TKabelBelasting* load = CreateCableLoad();
  load->Afstand = 50;
  load->Pa = 0.01;
  cable->Belastingen.push_back(load);
  TKabelPV* nothing = CreateCablePV();  // Pnom 0: not drawn
  cable->PVs.push_back(nothing);
  TRecordingCanvas c;
  DrawCableLoads({c, {-100, -100, 500, 100}, 0, 1.0, 0, 0}, *cable, *p, false);
  // 340 units between the two outlines, margins of 70: U = 198 and K = 99 + 71 = 170 from
  // the first outline at x = 10; the stroke goes across to the left of the direction.
  ASSERT_FALSE(c.Calls.empty());
  EXPECT_EQ(c.Calls[0].Op, TCanvasOp::MoveTo);
  EXPECT_EQ(c.Calls[0].Points[0], (TPixelPoint{180, 0}));
  EXPECT_EQ(c.Calls[1].Points[1], (TPixelPoint{180, -20}));
  int figures = 0;
  for (const TCanvasCall& call : c.Calls) figures += call.Op == TCanvasOp::Polyline;
  EXPECT_EQ(figures, 1);
  // Each figure, whatever its kind, is drawn within its box on the sheet, the box the text
  // placement keeps clear: houses, lighting and generation beside the load, on a slanted cable.
  TKabelSA* houses = CreateCableSA();
  houses->Afstand = 10;
  houses->Aantal = 3;
  cable->SAs.push_back(houses);
  TKabelOV* lamps = CreateCableOV();
  lamps->Afstand = 90;
  lamps->Aantal = 2;
  cable->OVs.push_back(lamps);
  nothing->Afstand = 70;
  nothing->Pnom = 0.004;
  SetBranchCornerPoints(*p, 0, 0, 0, 0, 360, 120, 0, 0);
  static_cast<TKnooppuntPresentatie*>(b->Presentaties.at(0))->Y = 120;
  std::vector<TRect> boxes;
  GetCableLoadBoxes(*cable, *p, boxes);
  EXPECT_EQ(boxes.size(), 4u);
  TRecordingCanvas all;
  DrawCableLoads({all, {-100, -100, 500, 300}, 0, 1.0, 0, 0}, *cable, *p, false);
  int32_t points = 0;
  for (const TCanvasCall& call : all.Calls)
    for (const TPixelPoint& q : call.Points) {
      ++points;
      EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const TRect& r) {
        return r.Left - 1 <= q.X && q.X <= r.Right + 1 && r.Top - 1 <= q.Y && q.Y <= r.Bottom + 1;
      })) << q.X << "," << q.Y;
    }
  EXPECT_GT(points, 20);
  houses->Aantal = lamps->Aantal = 0;
  nothing->Pnom = 0;
  // All loads zero: nothing.
  load->Pa = 0;
  TRecordingCanvas none;
  DrawCableLoads({none, {-100, -100, 500, 100}, 0, 1.0, 0, 0}, *cable, *p, false);
  EXPECT_TRUE(none.Calls.empty());
}

TEST(Notes, LanguagePartsOfANote) {
  // A branch note shows part 0 in the middle and parts 1 and 2 near the ends.
  const std::string note = "main@1:left@2:right";
  EXPECT_EQ(GetLanguagePartOfText(note, 0), "main");
  EXPECT_EQ(GetLanguagePartOfText(note, 1), "left");
  EXPECT_EQ(GetLanguagePartOfText(note, 2), "right");
  EXPECT_EQ(GetLanguagePartOfText(note, 3), "");
  EXPECT_EQ(GetLanguagePartOfText("@2:only", 0), "");
  EXPECT_EQ(GetLanguagePartOfText("mail@x:y", 0), "mail@x:y");  // no digit: no marker
  EXPECT_EQ(GetLanguagePartOfText("end@1", 0), "end@1");
}

TEST(Grids, ZoomLimitsSizesAndMapSheets) {
  CreateProgramOptions();
  ProgramOptions->FijnRaster = ProgramOptions->GrofRaster = ProgramOptions->KaartBladRaster = true;
  auto count = [](double zoom, int32_t coarse, TCanvasOp op) {
    TRecordingCanvas c;
    const TDrawContext dc{c, {0, 0, 400, 400}, 0, zoom, 0, 0};
    DrawFineGrid(dc);
    DrawCoarseGrid(dc, coarse, coarse);
    int n = 0;
    for (const TCanvasCall& call : c.Calls) n += call.Op == op;
    return n;
  };
  EXPECT_EQ(count(0.2, 5, TCanvasOp::LineTo), 0);   // no fine grid at 0.2
  EXPECT_GT(count(0.2, 5, TCanvasOp::Ellipse), 0);  // but the coarse one
  EXPECT_EQ(count(0.09, 5, TCanvasOp::Ellipse), 0);
  EXPECT_EQ(count(1, 0, TCanvasOp::Ellipse), 0);
  EXPECT_EQ(count(1, 5, TCanvasOp::LineTo), 400);   // the fine grid starts one step inside: 20 x 20
  // A map-sheet grid of 2 columns and 1 row: 3 vertical and 2 horizontal lines.
  TRecordingCanvas c;
  DrawMapSheetGrid({c, {0, 0, 100000, 100000}, 0, 0.01, 0, 0}, 50, 40, 2, 1, 0, 0, 0);
  int lines = 0;
  for (const TCanvasCall& call : c.Calls) lines += call.Op == TCanvasOp::LineTo;
  EXPECT_EQ(lines, 5);
  FreeProgramOptions();
}

}  // namespace
}  // namespace tekenaars_test
}  // namespace wexa
