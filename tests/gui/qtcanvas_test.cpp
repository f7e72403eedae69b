// The Qt canvas against the pixels GDI's rules give, text in proportion at two resolutions,
// and the bundled examples drawn whole into pictures under the build folder.
#include "gui/canvas/qtcanvas.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <climits>
#include <string>

#include "core/drawing/goldenblad.h"
#include "core/drawing/tekenattributen.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstblok.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace qtcanvas_test {
namespace {

void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "qtcanvas_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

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
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.SetPenColor(clBlack);
  canvas.SetBrushStyle(bsClear);
  draw(canvas);
  painter.end();
  return image;
}

TEST(QtCanvas, PrimitivesKeepGdiPixelRules) {
  EnsureApplication();
  struct Pixel {
    int x, y;
    bool dark;
  };
  struct Case {
    const char* what;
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
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    SetPrintScaleFromDpi(dpi);
    const TDrawContext dc{canvas, {-1000, -1000, 1000, 1000}, 2, zoom, 0, 0};
    DrawTextBlock(dc, lines, {clBlack, 10, font, 0, false}, 0, 0, 5, 5, false);
    painter.end();
    ResetPrintScale();
    int top, bottom;
    DarkRows(image, top, bottom);
    return bottom - top + 1;
  };
  const int screen = height(96, 1.0), printer = height(600, 6.25);
  ASSERT_GT(screen, 3);
  EXPECT_NEAR(double(printer) / screen, 6.25, 0.9);
}

// The box of everything whose geometry is drawn: node symbols, corner points, element
// symbols, frames and the places of text objects.
bool ObjectsBox(const TNetwerk& net, const TSheet* sheet, TRect& box) {
  bool any = false;
  auto add = [&](int32_t x, int32_t y) {
    if (!any) box = {x, y, x, y};
    box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
    any = true;
  };
  auto addRect = [&](const TRect& r) {
    add(r.Left, r.Top);
    add(r.Right, r.Bottom);
  };
  for (const TKnooppunt* n : net.KnoopLijst) {
    for (const auto* p : n->Presentaties)
      if (p->Sheet == sheet) {
        TRect r;
        GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(p), r);
        addRect(r);
      }
    for (const TElement* e : n->ElementLijst)
      for (const auto* p : e->Presentaties)
        if (p->Sheet == sheet) {
          TRect r;
          GetElementSymbolRect(*e, *static_cast<const TElementPresentatie*>(p), r);
          addRect(r);
        }
  }
  for (const TTak* b : net.TakLijst)
    for (const auto* p : b->Presentaties)
      if (p->Sheet == sheet)
        for (const auto* list : {&static_cast<const TTakPresentatie*>(p)->FirstHoeken,
                                 &static_cast<const TTakPresentatie*>(p)->SecHoeken})
          for (const THoekPunt* h : *list) add(h->X, h->Y);
  for (const TKader* f : net.KaderLijst)
    for (const auto* p : f->Presentaties)
      if (p->Sheet == sheet)
        for (const THoekPunt* h : static_cast<const TKaderPresentatie*>(p)->Hoeken) add(h->X, h->Y);
  for (const TTekst* t : net.TekstLijst)
    for (const auto* p : t->Presentaties)
      if (p->Sheet == sheet) add(static_cast<const TTekstPresentatie*>(p)->X, static_cast<const TTekstPresentatie*>(p)->Y);
  return any;
}

TEST(QtCanvas, BundledExamplesDrawEveryObjectWhereItsGeometryPutsIt) {
  EnsureApplication();
  CreateProgramOptions();
  for (const char* example : {"lv-example", "mv-example"}) {
    TNetwerk* net = CreateNetwork();
    TStringList messages;
    const std::string file = std::string(testpaths::SourceDir()) + "/examples/" + example + ".wnf";
    ASSERT_EQ(OpenNetworkFile(*net, file, messages), OpenNetworkFileRead) << file;
    drawing_testnet::FillDrawingAttributes(*net);
    int sheetNumber = 0;
    for (const TSheet* sheet : net->SheetLijst) {
      ++sheetNumber;
      TRect box;
      if (!ObjectsBox(*net, sheet, box)) continue;
      const int W = 1600, H = 1000, margin = 160;
      const double zoom = std::min(double(W - 2 * margin) / std::max(1, box.Right - box.Left),
                                   double(H - 2 * margin) / std::max(1, box.Bottom - box.Top));
      const int32_t offX = margin - int32_t(zoom * box.Left), offY = margin - int32_t(zoom * box.Top);
      QImage image(W, H, QImage::Format_RGB32);
      QPainter painter(&image);
      TQtCanvas canvas(painter);
      TSheetDrawing d;
      d.Network = net;
      d.Sheet = sheet;
      d.Zoom = zoom;
      d.OffsetX = offX;
      d.OffsetY = offY;
      d.ViewBox = {int32_t((0 - offX) / zoom) - 10, int32_t((0 - offY) / zoom) - 10, int32_t((W - offX) / zoom) + 10,
                   int32_t((H - offY) / zoom) + 10};
      DrawSheet(canvas, d);
      painter.end();
      const std::string png = std::string(testpaths::BinaryDir()) + "/drawing_" + example + "_sheet" +
                              std::to_string(sheetNumber) + ".png";
      EXPECT_TRUE(image.save(QString::fromStdString(png)));
      const QRgb background = image.pixel(0, 0);
      // Every node is drawn where its presentation stands.
      for (const TKnooppunt* n : net->KnoopLijst)
        for (const auto* pp : n->Presentaties) {
          if (pp->Sheet != sheet || !pp->Visible) continue;
          const auto* p = static_cast<const TKnooppuntPresentatie*>(pp);
          TRect r;
          GetNodeSymbolRect(*p, r);
          const int x1 = std::max(0, offX + int(zoom * r.Left) - 2), x2 = std::min(W - 1, offX + int(zoom * r.Right) + 2);
          const int y1 = std::max(0, offY + int(zoom * r.Top) - 2), y2 = std::min(H - 1, offY + int(zoom * r.Bottom) + 2);
          bool drawn = false;
          for (int y = y1; y <= y2 && !drawn; ++y)
            for (int x = x1; x <= x2 && !drawn; ++x) drawn = image.pixel(x, y) != background;
          EXPECT_TRUE(drawn) << example << " node " << n->Naam;
        }
      // Nothing far outside the objects' box (labels stand beside them).
      const int slack = 150;  // labels stand beside what they name
      int outside = 0, inside = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          if (image.pixel(x, y) == background) continue;
          const bool near = x >= offX + zoom * box.Left - slack && x <= offX + zoom * box.Right + slack &&
                            y >= offY + zoom * box.Top - slack && y <= offY + zoom * box.Bottom + slack;
          (near ? inside : outside) += 1;
        }
      EXPECT_GT(inside, 1000) << example;
      EXPECT_EQ(outside, 0) << example;
    }
    ClearNetwork(*net);
    FreeNetwork(net);
  }
  FreeProgramOptions();
}

TEST(QtCanvas, GoldenSheetPicture) {
  EnsureApplication();
  CreateProgramOptions();
  ProgramOptions->NetdeelgrensSymbool = true;
  ProgramOptions->BeveiligingsIndicator = true;
  {
    drawing_testnet::TekenNetwerk t;
    t.sheet->Kleur = clWhite;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::ColourEverything(*t.net, 0x804000);
    drawing_testnet::FillDrawingAttributes(*t.net);
    for (bool result : {false, true}) {
      QImage image(1900, 1000, QImage::Format_RGB32);
      QPainter painter(&image);
      TQtCanvas canvas(painter);
      TSheetDrawing d;
      d.Network = t.net;
      d.Sheet = t.sheet;
      d.ViewBox = {0, 0, 4000, 2000};
      d.Zoom = 0.75;
      d.OffsetX = -30;
      d.OffsetY = -150;
      d.ResultMode = result;
      DrawSheet(canvas, d);
      painter.end();
      int drawn = 0;
      for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
      EXPECT_GT(drawn, 2000);
      EXPECT_TRUE(image.save(QString::fromStdString(std::string(testpaths::BinaryDir()) + "/drawing_golden_sheet" +
                                                    (result ? "_result" : "") + ".png")));
    }
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace qtcanvas_test
}  // namespace wexa
