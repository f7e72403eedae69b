// The Qt canvas against the pixels the canvas's rules give (platform/canvas.h), text in
// proportion at two resolutions, and the bundled examples drawn whole into pictures under the
// build folder.
#include "gui/canvas/qtcanvas.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/calc/loadflow.h"
#include "core/drawing/goldenblad.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenattributen.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstblok.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace qtcanvas_test {
namespace {

void EnsureApplication() {
  if (QApplication::instance()) return;
  // These outlive the call because QApplication goes on referring to them.
  static int argc = 1;
  static char name[] = "qtcanvas_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Smoothed edges give greys; a pixel counts as dark from the darker half of the scale on.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Returns the number of dark pixels, not of rows, and gives the first and last row that hold one.
// Without any dark pixel top is INT_MAX and bottom is -1, so callers check that something was
// drawn before they trust the rows.
int DarkRows(const QImage& image, int& top, int& bottom) {
  top = INT_MAX;
  bottom = -1;
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Dark(image, x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        ++count;
      }
  return count;
}

template <class Draw>
QImage Paint(int w, int h, Draw draw) {
  QImage image(w, h, QImage::Format_RGB32);
  // A new QImage has undefined contents, so it is filled before anything is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.SetPenColor(clBlack);
  // Shapes are drawn as outlines unless a case sets a solid brush itself.
  canvas.SetBrushStyle(bsClear);
  draw(canvas);
  // The painter must let go of the image before the image is returned.
  painter.end();
  return image;
}

TEST(QtCanvas, PrimitivesKeepTheCanvasPixelRules) {
  EnsureApplication();
  struct Pixel {
    int x, y;
    bool dark;
  };
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*draw)(TQtCanvas&);
    std::vector<Pixel> pixels;
  };
  const Case cases[] = {
      {"a line leaves out its last pixel",
       [](TQtCanvas& c) {
         c.MoveTo(2, 5);
         c.LineTo(8, 5);
       },
       {{2, 5, true}, {7, 5, true}, {8, 5, false}, {1, 5, false}}},
      {"a rectangle leaves out its right and bottom edge",
       [](TQtCanvas& c) { c.Rectangle(2, 2, 8, 8); },
       {{2, 2, true}, {7, 2, true}, {7, 7, true}, {8, 2, false}, {2, 8, false}, {4, 4, false}}},
      {"a filled pie takes the lower right half from radial to radial counter-clockwise",
       [](TQtCanvas& c) {
         // With y running down, the first radial points to the lower left and the second to the
         // upper right. Counter-clockwise between them lies the half below the diagonal, so
         // (15,15) is filled and (5,5) is not.
         c.SetBrushStyle(bsSolid);
         c.SetBrushColor(clBlack);
         c.Pie(0, 0, 21, 21, 0, 20, 20, 0);
       },
       {{15, 15, true}, {5, 5, false}}},
      {"an arc runs counter-clockwise from the right to the top",
       [](TQtCanvas& c) { c.Arc(0, 0, 21, 21, 20, 10, 10, 0); },
       {{17, 3, true}, {0, 10, false}, {10, 20, false}}},
      {"an ellipse with both corners on one point leaves a dot of the pen's width",
       [](TQtCanvas& c) {
         // A pen of 5 reaches about two and a half pixels from the point, so (21,21) is covered
         // and (26,20), six pixels away, stays white.
         c.SetPenWidth(5);
         c.Ellipse(20, 20, 20, 20);
       },
       {{20, 20, true}, {21, 21, true}, {26, 20, false}}},
  };
  for (const Case& c : cases) {
    const QImage image = Paint(40, 40, c.draw);
    for (const Pixel& p : c.pixels) EXPECT_EQ(Dark(image, p.x, p.y), p.dark) << c.what << " at " << p.x << "," << p.y;
  }
}

TEST(QtCanvas, TextCellBackgroundAndRotation) {
  EnsureApplication();
  // The text cell's top-left corner is the point: nothing is drawn above it.
  const QImage plain = Paint(120, 60, [](TQtCanvas& c) {
    c.SetFontName("Arial");
    c.SetFontSize(20);
    c.TextOut(10, 20, "HHH");
  });
  int top, bottom;
  // Without this check an empty picture would pass both limits below, as top would be INT_MAX and
  // bottom -1.
  ASSERT_GT(DarkRows(plain, top, bottom), 0);
  EXPECT_GE(top, 20);
  EXPECT_LE(bottom, 20 + 27);

  // A solid brush gives the cell its colour behind the text; turned text never has one.
  auto redPixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
  };
  auto opaque = [](double angle) {
    return Paint(120, 120, [angle](TQtCanvas& c) {
      c.SetBrushStyle(bsSolid);
      // The canvas colour has red in its lowest byte, the reverse of Qt's QRgb, so 0x0000FF is
      // what redPixels counts as qRgb(255, 0, 0).
      c.SetBrushColor(0x0000FF);
      c.SetFontSize(14);
      c.TextOutAngled(60, 60, "Wexa", angle);
    });
  };
  EXPECT_GT(redPixels(opaque(0)), 100);
  const QImage turned = opaque(90);
  EXPECT_EQ(redPixels(turned), 0);
  // Counter-clockwise about the corner: a quarter turn runs the text upward from it.
  int dark = 0, darkBelow = 0;
  for (int y = 0; y < turned.height(); ++y)
    for (int x = 0; x < turned.width(); ++x)
      if (Dark(turned, x, y)) {
        ++dark;
        // The text turns about y = 60; one row more is allowed for smoothing at the corner.
        darkBelow += y > 61;
      }
  EXPECT_GT(dark, 0);
  EXPECT_EQ(darkBelow, 0);
}

TEST(QtCanvas, PrintedTextKeepsItsProportionAt600Dpi) {
  EnsureApplication();
  TStringList lines;
  lines.Add("HHHH");
  const std::string font = "Arial";
  auto height = [&](int dpi, double zoom) {
    QImage image(int(400 * zoom / 1.0) / 4 + 40, int(60 * zoom), QImage::Format_RGB32);
    // Qt wants dots per metre: 96 dpi becomes 3779 and 600 dpi becomes 23622. The resolution is
    // set before the painter opens on the image.
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    SetPrintScaleFromDpi(dpi);
    const TDrawContext dc{canvas, {-1000, -1000, 1000, 1000}, 2, zoom, 0, 0};
    DrawTextBlock(dc, lines, {clBlack, 10, font, 0, false}, 0, 0, 5, 5, false);
    painter.end();
    // The print scale outlives this canvas, so it is put back before the next height or another
    // test draws text.
    ResetPrintScale();
    int top, bottom;
    DarkRows(image, top, bottom);
    // Both end rows count, hence the 1. A picture without dark pixels gives a negative height,
    // which the check on the screen height stops.
    return bottom - top + 1;
  };
  const int screen = height(96, 1.0), printer = height(600, 6.25);
  ASSERT_GT(screen, 3);
  // 600 / 96 = 6.25, the same factor as the zoom. The tolerance leaves room for rounding to whole
  // pixels: with 10 rows on the screen, 54 to 71 rows in print would pass.
  EXPECT_NEAR(double(printer) / screen, 6.25, 0.9);
}

// The sheet fitted into a picture by its drawing extent, with a margin, and drawn whole.
struct TFittedSheet {
  static constexpr int W = 1600, H = 1000, Margin = 60;
  TRect extent{};
  double zoom = 1;
  int32_t offX = 0, offY = 0;
  QImage image{W, H, QImage::Format_RGB32};

  bool Draw(const TNetwerk& net, const TSheet* sheet, bool resultMode) {
    TPoint centre;
    // Without a drawing extent there is nothing to fit; the caller learns this from the false and
    // the image is left untouched.
    if (!GetSheetDrawingExtent(net, sheet, resultMode, centre, extent, false, false, TTextsOf::Shown)) return false;
    // The tighter direction decides. An extent of 2960 by 440 gives 1480 / 2960 = 0.5 and 880 /
    // 440 = 2, so the zoom is 0.5. An extent without width or height counts as 1, which avoids a
    // division by zero.
    zoom = std::min(double(W - 2 * Margin) / std::max(1, extent.Right - extent.Left),
                    double(H - 2 * Margin) / std::max(1, extent.Bottom - extent.Top));
    // Puts the left edge of the extent on the margin: with Left 200 and zoom 0.5 the offset is 60
    // - 100 = -40, and PX(200) is 60 again.
    offX = Margin - int32_t(zoom * extent.Left);
    offY = Margin - int32_t(zoom * extent.Top);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    TSheetDrawing d;
    d.Network = &net;
    d.Sheet = sheet;
    d.Zoom = zoom;
    d.OffsetX = offX;
    d.OffsetY = offY;
    d.ResultMode = resultMode;
    // The picture's corners turned back into sheet coordinates, 10 units wider on each side. With
    // zoom 0.5 and offset -40 the left edge is 80 - 10 = 70.
    d.ViewBox = {int32_t((0 - offX) / zoom) - 10, int32_t((0 - offY) / zoom) - 10, int32_t((W - offX) / zoom) + 10,
                 int32_t((H - offY) / zoom) + 10};
    DrawSheet(canvas, d);
    return true;
  }
  int PX(int32_t x) const { return offX + int(std::lround(zoom * x)); }
  int PY(int32_t y) const { return offY + int(std::lround(zoom * y)); }
  // Drawn pixels beyond the extent, give or take a line's width and its smoothing (a turned
  // symbol's corner may stand a pixel past its box); inside counts the others.
  int PixelsOutsideExtent(int& inside) const {
    const int slack = 4;
    // The corner pixel lies in the margin, well outside the extent and its slack, so it serves as
    // the background colour.
    const QRgb background = image.pixel(0, 0);
    int outside = 0;
    inside = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (image.pixel(x, y) == background) continue;
        const bool in = x >= PX(extent.Left) - slack && x <= PX(extent.Right) + slack &&
                        y >= PY(extent.Top) - slack && y <= PY(extent.Bottom) + slack;
        (in ? inside : outside) += 1;
      }
    return outside;
  }
};

// The bundled examples as the window shows them: the low-voltage view's labels, the entered
// colours, in edit mode and, after a load flow, in result mode.
class BundledExamples : public ::testing::Test {
 protected:
  // Runs once, before any fixture object exists, so the locale member below is not yet in force
  // while the type file is read.
  static void SetUpTestSuite() {
    EnsureApplication();
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden(std::string(testpaths::SourceDir()) + "/examples/Types.xlsx", "", messages);
    SetAsynchronousMachineTypeDefaults();
    ASSERT_EQ(messages.Count(), 0);
  }
  static void TearDownTestSuite() {
    ClearTypeLibrary();
    FreeProgramOptions();
  }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST_F(BundledExamples, DrawEveryNodeWhereItStandsAndNothingOutsideTheSheetExtent) {
  for (const char* example : {"lv-example", "mv-example"})
    for (bool resultMode : {false, true}) {
      TNetwerk* net = CreateNetwork();
      TStringList messages;
      const std::string file = std::string(testpaths::SourceDir()) + "/examples/" + example + ".wnf";
      ASSERT_EQ(OpenNetworkFile(*net, file, messages), OpenNetworkFileRead) << file;
      if (resultMode) {
        // A copy, so the changed time does not reach the shared defaults.
        TLF9Control control = LF9ControlDefaults;
        control.PatroonTijd = 45306.5;
        TStringList errors, warnings;
        TLF9RunStatus status;
        EXPECT_TRUE(BerekenLF9(*net, net->SheetLijst.front(), control, ProgramOptions->Calc, &errors, &warnings,
                               &status))
            << example;
      }
      drawing_testnet::FillDrawingAttributes(*net, resultMode, gvL, StandardViews().Laagspanning);
      int sheetNumber = 0;
      for (const TSheet* sheet : net->SheetLijst) {
        ++sheetNumber;
        TFittedSheet f;
        // Kleur holds red in its lowest byte: 0x804000 would be red 0, green 64 and blue 128.
        f.image.fill(QColor(int(sheet->Kleur & 0xFF), int((sheet->Kleur >> 8) & 0xFF), int((sheet->Kleur >> 16) & 0xFF)));
        // A sheet without a drawing extent gives no picture and is passed over.
        if (!f.Draw(*net, sheet, resultMode)) continue;
        const std::string naam = "drawing_" + std::string(example) + "_sheet" + std::to_string(sheetNumber) +
                                 (resultMode ? "_result" : "") + ".png";
        const std::string png = (test::PlaatjesMap() / naam).string();
        EXPECT_TRUE(f.image.save(QString::fromStdString(png)));
        const QRgb background = f.image.pixel(0, 0);
        // Every node is drawn where its presentation stands.
        for (const TKnooppunt* n : net->KnoopLijst)
          for (const auto* pp : n->Presentaties) {
            if (pp->Sheet != sheet || !pp->Visible) continue;
            TRect r;
            GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(pp), r);
            // The symbol's box in pixels, two wider for rounding, and kept within the image
            // because pixel() may only be asked for points inside it.
            const int x1 = std::max(0, f.PX(r.Left) - 2), x2 = std::min(f.W - 1, f.PX(r.Right) + 2);
            const int y1 = std::max(0, f.PY(r.Top) - 2), y2 = std::min(f.H - 1, f.PY(r.Bottom) + 2);
            bool drawn = false;
            for (int y = y1; y <= y2 && !drawn; ++y)
              for (int x = x1; x <= x2 && !drawn; ++x) drawn = f.image.pixel(x, y) != background;
            EXPECT_TRUE(drawn) << example << " node " << n->Naam;
          }
        int inside = 0;
        EXPECT_EQ(f.PixelsOutsideExtent(inside), 0) << png;
        // An empty picture has no pixels outside its extent either, so a fair amount must lie
        // inside.
        EXPECT_GT(inside, 1000) << example;
      }
      ClearNetwork(*net);
      FreeNetwork(net);
    }
}

TEST(QtCanvas, GoldenSheetPictureLiesInItsExtent) {
  EnsureApplication();
  CreateProgramOptions();
  ProgramOptions->NetdeelgrensSymbool = true;
  ProgramOptions->BeveiligingsIndicator = true;
  {
    // Lives in its own block, so the network is gone before the program options are freed.
    drawing_testnet::TekenNetwerk t;
    t.sheet->Kleur = clWhite;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::ColourEverything(*t.net, 0x804000);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    t.net->KnoopLijst[0]->Notitie = "Let op";
    for (bool result : {false, true}) {
      // Result mode with a fault at every node and near both ends of every branch.
      for (TKnooppunt* n : t.net->KnoopLijst) n->Storing = result ? 1 : 0;
      for (TTak* b : t.net->TakLijst) b->Storing = result ? 2 : 0;
      drawing_testnet::FillDrawingAttributes(*t.net, result);
      // A new picture for each round; nothing drawn in edit mode can be counted in result mode.
      TFittedSheet f;
      ASSERT_TRUE(f.Draw(*t.net, t.sheet, result));
      int inside = 0;
      EXPECT_EQ(f.PixelsOutsideExtent(inside), 0) << (result ? "result" : "edit");
      EXPECT_GT(inside, 2000);
      const std::string naam = std::string("drawing_golden_sheet") + (result ? "_result" : "") + ".png";
      EXPECT_TRUE(f.image.save(QString::fromStdString((test::PlaatjesMap() / naam).string())));
    }
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace qtcanvas_test
}  // namespace wexa
