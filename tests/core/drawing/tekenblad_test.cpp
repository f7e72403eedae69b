// The golden sheet drawn end to end through the whole-sheet routine on the recording
// canvas, in every drawing mode, conductor view and in edit and result mode, checked
// against what the drawing rules promise rather than against a recorded log.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/drawing/goldenblad.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstblok.h"
#include "core/model/options.h"
#include "platform/checked.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace tekenblad_test {
namespace {

using drawing_testnet::TekenNetwerk;

constexpr TColor Entered = 0x3366CC;
constexpr TColor Selection = 0x7FFF00;

bool IsShape(TCanvasOp op) {
  return op == TCanvasOp::LineTo || op == TCanvasOp::Polyline || op == TCanvasOp::Polygon ||
         op == TCanvasOp::Rectangle || op == TCanvasOp::Ellipse || op == TCanvasOp::Pie || op == TCanvasOp::Arc;
}

struct GoldenSheet : ::testing::Test {
  TekenNetwerk t;
  void SetUp() override {
    CreateProgramOptions();
    ProgramOptions->GeselecteerdKleur = Selection;
    ProgramOptions->NetdeelgrensSymbool = true;
    ProgramOptions->BeveiligingsIndicator = true;
    ProgramOptions->FijnRaster = false;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    t.net->KnoopLijst[0]->Notitie = "Let op@1:eerste";
    drawing_testnet::ColourEverything(*t.net, Entered);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    for (TKnooppunt* n : t.net->KnoopLijst) n->Storing = 1;
    for (TTak* b : t.net->TakLijst) b->Storing = 2;
  }
  void TearDown() override { FreeProgramOptions(); }
  // What the window does: labels and colouring for the mode and view, then the drawing.
  TRecordingCanvas Draw(uint8_t mode, TWexaView view, bool result, double zoom = 0.5) {
    drawing_testnet::FillDrawingAttributes(*t.net, result, view);
    return Render(mode, view, result, zoom);
  }
  TRecordingCanvas Render(uint8_t mode, TWexaView view, bool result, double zoom = 0.5) {
    TRecordingCanvas canvas(2000, 1200);
    TSheetDrawing d;
    d.Network = t.net;
    d.Sheet = t.sheet;
    d.ViewBox = {-1000, -1000, 10000, 10000};
    d.Mode = mode;
    d.Zoom = zoom;
    d.ResultMode = result;
    d.View = view;
    DrawSheet(canvas, d);
    return canvas;
  }
  void SelectAll(bool on) {
    for (TKnooppunt* n : t.net->KnoopLijst) {
      n->Selected = on;
      for (TElement* e : n->ElementLijst) e->Selected = on;
    }
    for (TTak* b : t.net->TakLijst) b->Selected = on;
    for (TDwTrafo* d : t.net->DwTrafoLijst) d->Selected = on;
    for (TSecundair* s : t.net->SecundairLijst) s->Selected = on;
    for (TKader* f : t.net->KaderLijst) f->Selected = on;
  }
};

TEST_F(GoldenSheet, EveryModeViewAndStateDrawsAndPrintInBlackIsBlack) {
  for (uint8_t mode : {0, 1, 2})
    for (TWexaView view : {gvL, gvN, gvPE, gvH})
      for (bool result : {false, true}) {
        const TRecordingCanvas c = Draw(mode, view, result);
        int shapes = 0, texts = 0;
        for (const TCanvasCall& call : c.Calls) {
          shapes += IsShape(call.Op);
          texts += call.Op == TCanvasOp::TextOut;
          if (mode != 1) continue;
          if (IsShape(call.Op)) {
            EXPECT_EQ(call.Pen.Color, clBlack) << "view " << int(view);
          }
          if (call.Op == TCanvasOp::TextOut || call.Op == TCanvasOp::TextRect) {
            EXPECT_EQ(call.Font.Color, clBlack);
          }
        }
        EXPECT_GT(shapes, 150) << int(mode) << int(view) << result;
        EXPECT_GT(texts, 20) << int(mode) << int(view) << result;
      }
}

TEST_F(GoldenSheet, SelectionColourOnlyOnScreen) {
  SelectAll(true);
  for (uint8_t mode : {0, 1, 2}) {
    int selected = 0;
    for (const TCanvasCall& call : Draw(mode, gvL, false).Calls)
      selected += call.Pen.Color == Selection || (call.Op == TCanvasOp::TextOut && call.Font.Color == Selection);
    if (mode == 0)
      EXPECT_GT(selected, 100);
    else
      EXPECT_EQ(selected, 0) << int(mode);
  }
}

// A selection colour that is the sheet's own colour (white on a white sheet) would make the
// selection vanish: the selected objects are drawn in a colour that stands out instead.
TEST_F(GoldenSheet, ASelectionStaysVisibleOnASheetOfItsOwnColour) {
  SelectAll(true);
  for (const TColor sheet : {TColor{0xFFFFFF}, TColor{0xF4F4F4}, TColor{0x000000}}) {
    t.sheet->Kleur = sheet;
    ProgramOptions->GeselecteerdKleur = sheet & 0xFFFFFF;
    int32_t selected = 0, hidden = 0;
    for (const TCanvasCall& call : Draw(0, gvL, false).Calls) {
      const bool text = call.Op == TCanvasOp::TextOut;
      // A note is written in black on its own yellow box.
      if ((!IsShape(call.Op) && !text) || call.Text.rfind("Let op", 0) == 0) continue;
      const TColor c = text ? call.Font.Color : call.Pen.Color;
      hidden += c == sheet;
      selected += c == SelectionColourOn(sheet);
    }
    EXPECT_EQ(hidden, 0) << std::hex << sheet;
    EXPECT_GT(selected, 100) << std::hex << sheet;
  }
  // The default white selection on the default grey sheet stays white.
  ProgramOptions->GeselecteerdKleur = 0xFFFFFF;
  EXPECT_EQ(SelectionColourOn(0xC0C0C0), TColor{0xFFFFFF});
}

TEST_F(GoldenSheet, NeutralEarthMarkOnlyBelowOneKilovolt) {
  // The earth mark's stem runs down from the lower-left corner of the node symbol.
  auto stemAt = [&](const TRecordingCanvas& c, const TKnooppunt* n) {
    const auto* p = static_cast<const TKnooppuntPresentatie*>(n->Presentaties[0]);
    TRect box;
    GetNodeSymbolRect(*p, box);
    const TPixelPoint foot{RoundHalfEven<int32_t>(0.5 * box.Left), RoundHalfEven<int32_t>(0.5 * box.Bottom)};
    for (const TCanvasCall& call : c.Calls)
      if (call.Op == TCanvasOp::LineTo && call.Points[0] == foot && call.Points[1].X == foot.X &&
          call.Points[1].Y == foot.Y + 10)
        return true;
    return false;
  };
  const TKnooppunt* low = t.net->KnoopLijst[2];
  const TKnooppunt* medium = t.net->KnoopLijst[3];  // 10 kV
  const TRecordingCanvas neutral = Draw(0, gvN, false);
  EXPECT_TRUE(stemAt(neutral, low));
  EXPECT_FALSE(stemAt(neutral, medium));
  const TRecordingCanvas earth = Draw(0, gvPE, false);
  EXPECT_FALSE(stemAt(earth, medium));  // its PE is not earthed
  EXPECT_TRUE(stemAt(earth, low));
  EXPECT_FALSE(stemAt(Draw(0, gvL, false), low));
}

TEST_F(GoldenSheet, SmallTextsLeftOutOnScreenButPrinted) {
  // The label lines of nodes, elements, branches and secondary objects (K0, E7, T2, S3);
  // machine letters, frame names, legend cells and notes keep no minimum size.
  auto labels = [](const TRecordingCanvas& c) {
    int n = 0;
    for (const TCanvasCall& call : c.Calls)
      n += call.Op == TCanvasOp::TextOut && call.Text.size() >= 2 && std::string("KETS").find(call.Text[0]) != std::string::npos &&
           std::isdigit(static_cast<unsigned char>(call.Text[1]));
    return n;
  };
  // Size 10 at zoom 0.2 is 2 pixels high: left out on screen, printed.
  EXPECT_EQ(labels(Draw(0, gvL, false, 0.2)), 0);
  EXPECT_GT(labels(Draw(1, gvL, false, 0.2)), 30);
  EXPECT_GT(labels(Draw(0, gvL, false, 0.21)), 30);
}

TEST_F(GoldenSheet, DrawingNeverWritesTheNetwork) {
  const TBelasting* load = nullptr;
  for (const TKnooppunt* n : t.net->KnoopLijst)
    for (const TElement* e : n->ElementLijst)
      if (GetElementKindCode(e) == ekBelasting && load == nullptr) load = static_cast<const TBelasting*>(e);
  ASSERT_NE(load, nullptr);
  drawing_testnet::FillDrawingAttributes(*t.net, true);
  Render(0, gvL, true);
  EXPECT_EQ(load->_P, 0.5);
  EXPECT_EQ(load->P, 0.0);
}

TEST_F(GoldenSheet, PrintScaleStartsAtOne) {
  // Printing without setting the scale keeps screen proportions, not font size 1.
  ResetPrintScale();
  EXPECT_EQ(DrawingDpiFactor, 1.0f);
  SetPrintScaleFromDpi(600);
  TRecordingCanvas c;
  TStringList lines;
  lines.Add("x");
  const std::string font = "Arial";
  DrawTextBlock({c, {-100, -100, 100, 100}, 2, 1.0, 0, 0}, lines, {0, 10, font, 0, false}, 0, 0, 5, 5, false);
  EXPECT_EQ(c.FontSize(), 2);
  ResetPrintScale();
}

}  // namespace
}  // namespace tekenblad_test
}  // namespace wexa
