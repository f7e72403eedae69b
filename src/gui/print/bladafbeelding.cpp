/*
 * Turns a sheet into an SVG and a PNG and passes them to the clipboard, a file or the report.
 * RenderSheetPicture measures the drawing, derives the picture's size, zoom and offsets from it,
 * and lets RenderPicture run the same drawing once for each form asked for. The print scale is set
 * around that run and reset afterwards. CopySheetAsMetafile and SheetPicturePng both build on it
 * and differ in the forms they ask for and where the result goes.
 */
#include "gui/print/bladafbeelding.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>

#include <filesystem>
#include <system_error>

#include "core/drawing/canvasprim.h"
#include "core/drawing/tekstblok.h"
#include "core/exchange/afdrukken.h"
#include "core/exchange/bladkopie.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// The zoom and offsets in g place the measured extent inside the picture, so g must come from the
// same sheet, selection and text layout as the ones drawn here.
void DrawSheetPicture(QPainter& painter, const TSheetPictureGeometry& g, const TNetwerk& network, const TSheet& sheet,
                      bool allObjects, bool resultMode, TWexaView view, TTextsOf texts) {
  TQtCanvas canvas(painter);
  SetCanvasBrushStyle(canvas, bsClear);
  const TDrawContext dc{canvas, g.Box, 2, g.Zoom, g.OffsetX, g.OffsetY};
  DrawSheetObjects(dc, network, sheet, allObjects, resultMode, view, texts);
}

}  // namespace

// draw runs once for each output that is not null, so up to twice, and must paint the same each
// time without relying on the earlier run.
void RenderPicture(int32_t width, int32_t height, int32_t dpi, const QString& title,
                   const std::function<void(QPainter&)>& draw, QByteArray* svg, QByteArray* png) {
  if (svg != nullptr) {
    svg->clear();
    // Needs no open call: the generator opens a closed device itself when painting begins.
    QBuffer buffer(svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(dpi);
    generator.setTitle(title);
    // Declared last so that it is destroyed first: its end completes the SVG while the generator
    // and buffer still exist.
    QPainter painter(&generator);
    draw(painter);
  }
  if (png != nullptr) {
    png->clear();
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the parts that draw leaves alone
    // would show rubbish.
    image.fill(Qt::white);
    {
      // The block ends the painter before the image is saved.
      QPainter painter(&image);
      draw(painter);
    }
    QBuffer buffer(png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
}

void SetPictureOnClipboard(const QByteArray& svg, const QByteArray& png) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  // Not deleted here, because the clipboard takes ownership in setMimeData.
  auto* data = new QMimeData();
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(QImage::fromData(png, "PNG"));
  clipboard->setMimeData(data);
}

bool RenderSheetPicture(int32_t size, const TNetwerk& network, const TSheet& sheet, bool allObjects, bool resultMode,
                        TWexaView view, TTextsOf texts, QByteArray* svg, QByteArray* png) {
  // Cleared before the first test, so that each return of false leaves the outputs empty even when
  // the caller passed in old bytes.
  if (svg != nullptr) svg->clear();
  if (png != nullptr) png->clear();
  TRect extent{};
  // The flag is turned round because this call asks whether to measure only the selection, while
  // allObjects says the opposite.
  if (!GetSheetDrawingExtent(network, sheet, !allObjects, extent, resultMode, texts)) return false;
  const TSheetPictureGeometry g = SheetPictureGeometry(extent, size);
  if (g.Width < 1 || g.Height < 1) return false;
  // The same 95 goes to RenderPicture as its resolution; change both together.
  SetPrintScaleFromDpi(95);
  RenderPicture(
      g.Width, g.Height, 95, QS(sheet.Naam),
      [&](QPainter& painter) { DrawSheetPicture(painter, g, network, sheet, allObjects, resultMode, view, texts); },
      svg, png);
  ResetPrintScale();
  return true;
}

bool CopySheetAsMetafile(int32_t size, const TNetwerk& network, const TSheet& sheet, bool allObjects, bool resultMode,
                         TWexaView view, TTextsOf texts, const std::string& fileName) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QByteArray svg, png;
  if (!RenderSheetPicture(size, network, sheet, allObjects, resultMode, view, texts, &svg, &png)) {
    // Emptied so that a paste after a failed copy does not bring back an older picture.
    if (clipboard != nullptr) clipboard->clear();
    return false;
  }
  SetPictureOnClipboard(svg, png);
  if (!IsBlankText(fileName)) {
    std::filesystem::path file = PathFromUtf8(fileName);
    // The bytes are SVG, so "plan.emf" is written as "plan.svg"; other extensions stay as given.
    if (file.extension() == ".emf" || file.extension() == ".EMF") file.replace_extension(".svg");
    // Written beside the target and renamed when complete; a failing write leaves the
    // clipboard's copy and no half-written file.
    try {
      WriteFileAtomically(file, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
    } catch (const std::exception&) {
    }
  }
  return true;
}

std::string SheetPicturePng(const TNetwerk& network, const TSheet& sheet, int32_t size, bool allObjects,
                            bool resultMode, TWexaView view) {
  QByteArray png;
  // No SVG is asked for, so the sheet is drawn only once.
  if (!RenderSheetPicture(size, network, sheet, allObjects, resultMode, view, TTextsOf::Finished, nullptr, &png))
    return {};
  return png.toStdString();
}

}  // namespace wexa
