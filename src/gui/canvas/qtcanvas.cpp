/*
 * Draws lines, shapes, text and pictures on a QPainter with the pen, brush and font state kept by
 * the canvas. That state reaches the painter just before each drawing call, because text and
 * shapes overwrite each other's pen and composition mode. Font and metrics are built on first use
 * and dropped when a font property changes. Pictures go through a cache of decoded images shared
 * by all canvases. Boxes leave out their right and bottom edges, and thin lines their last pixel,
 * so the code converts these to Qt's own conventions.
 */
#include "gui/canvas/qtcanvas.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>
#include <QtSvg/QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace wexa {

// Red sits in the lowest byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
// Higher bits are ignored.
QColor ToQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
TColor FromQColor(const QColor& q) { return TColor(q.red()) | (TColor(q.green()) << 8) | (TColor(q.blue()) << 16); }

namespace {

Qt::PenStyle ToQtPenStyle(TPenStyle s) {
  switch (s) {
    case psDash:
      return Qt::DashLine;
    case psDot:
      return Qt::DotLine;
    case psDashDot:
      return Qt::DashDotLine;
    case psDashDotDot:
      return Qt::DashDotDotLine;
    case psClear:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// A thin line leaves out its last pixel (platform/canvas.h): the end moves back one step along
// its longer axis.
QPointF ThinLineEnd(QPoint from, QPoint to) {
  // The step count is the length of the longer axis. From (0,0) to (10,5) there are 10 steps, so
  // the end becomes (9, 4.5). Equal points return early, which avoids a division by zero.
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return to;
  return QPointF(to.x() - double(dx) / steps, to.y() - double(dy) / steps);
}

// The angle of a radial in Qt's terms: counter-clockwise from 3 o'clock, y up on screen.
double RadialAngle(const QRectF& box, int x, int y) {
  const QPointF c = box.center();
  // Screen y grows downwards, hence the minus sign: with the centre at (50,50), the point (50,0)
  // straight above it gives 90 degrees. Results lie between -180 and 180.
  return std::atan2(-(y - c.y()), x - c.x()) * 180 / std::numbers::pi;
}

// Decoded pictures, each decoded once: the key is the bytes' hash and length. A picture
// that does not decode is remembered as such and draws nothing.
struct TDecoded {
  size_t Hash = 0;
  size_t Size = 0;
  // Filled for raster pictures only; an SVG keeps its renderer in Svg instead, and StretchDraw
  // chooses by whether Svg is set.
  QImage Image;
  std::shared_ptr<QSvgRenderer> Svg;
  bool Failed = false;
};

constexpr size_t PictureCacheEntries = 64;
// Pictures larger than this many pixels are not decoded: a file could claim any size.
constexpr qint64 PictureMaxPixels = qint64(64) * 1024 * 1024;

// Finds or decodes the picture and returns its cache entry. The reference holds until later calls
// push the entry out, so use it at once and don't store it.
const TDecoded& Decode(const TPicture& picture) {
  static std::list<TDecoded> cache;
  const std::string_view bytes(reinterpret_cast<const char*>(picture.Data.data()), picture.Data.size());
  const size_t hash = std::hash<std::string_view>{}(bytes);
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->Hash == hash && it->Size == bytes.size()) {
      // Moves the hit to the front without copying it, which keeps the list in order of last use
      // with the oldest entry at the back.
      cache.splice(cache.begin(), cache, it);
      return cache.front();
    }
  TDecoded d;
  d.Hash = hash;
  d.Size = bytes.size();
  // This wraps the picture's bytes without copying them, which is enough because a raster picture
  // is fully decoded before the function returns.
  const QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  if (picture.Format == TPictureFormat::Svg) {
    auto renderer = std::make_shared<QSvgRenderer>(QByteArray(data));
    if (renderer->isValid())
      d.Svg = renderer;
    else
      d.Failed = true;
  } else {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked before any pixels are decoded, so an oversized picture costs no image
    // memory. The product is taken in 64 bits: 8192 x 8192 is exactly the limit and passes. A
    // reader that can't tell the size counts as failed.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > PictureMaxPixels || !reader.read(&d.Image))
      d.Failed = true;
  }
  // Failures are stored too, so a bad picture is not tried again at each repaint. The new entry
  // goes in front, so dropping the last one can't remove what is returned.
  cache.push_front(std::move(d));
  if (cache.size() > PictureCacheEntries) cache.pop_back();
  return cache.front();
}

}  // namespace

// The canvas refers to the caller's painter, which must outlive it. Smoothing is off so that
// shapes cover whole pixels.
TQtCanvas::TQtCanvas(QPainter& painter) : painter_(painter) {
  if (painter.device() != nullptr) dpi_ = std::max(1, painter.device()->logicalDpiY());
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

// The given dpi replaces the device's own and changes only the size of the fonts. It must be at
// least 1, or text would shrink to nothing.
TQtCanvas::TQtCanvas(QPainter& painter, int32_t dpi) : TQtCanvas(painter) { dpi_ = std::max(1, dpi); }

TQtCanvas::~TQtCanvas() = default;

// The Liberation families have the same character widths as the fonts they stand for, so text
// keeps its layout. An empty name counts as Arial; any other name is used as it is.
QString TQtCanvas::DrawnFamily(const std::string& name) {
  const QString stored = QString::fromStdString(name);
  if (stored.compare("Arial", Qt::CaseInsensitive) == 0 || stored.isEmpty()) return QStringLiteral("Liberation Sans");
  if (stored.compare("Times New Roman", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
  if (stored.compare("Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
  return stored;
}

void TQtCanvas::SetFontName(const std::string& name) {
  fontName_ = name;
  // Only the font is dropped here; Font() discards the old metrics when it builds the new one.
  font_.reset();
}
void TQtCanvas::SetFontSize(int32_t points) {
  fontSize_ = points < 1 ? 1 : points;
  font_.reset();
}
void TQtCanvas::SetFontStyle(uint8_t styleBits) {
  fontStyle_ = styleBits;
  font_.reset();
}

const QFont& TQtCanvas::Font() {
  if (!font_) {
    QFont f(DrawnFamily(fontName_));
    // Points become pixels at 72 points to the inch: 10 points at 96 dpi is 13.33, rounded to 13.
    // Qt refuses a pixel size of 0, hence the minimum of 1.
    f.setPixelSize(std::max(1, int(std::lround(double(fontSize_) * dpi_ / 72.0))));
    f.setBold((fontStyle_ & fsBold) != 0);
    f.setItalic((fontStyle_ & fsItalic) != 0);
    f.setUnderline((fontStyle_ & fsUnderline) != 0);
    f.setStyleStrategy(QFont::NoAntialias);
    font_ = f;
    metrics_.reset();
  }
  return *font_;
}

const QFontMetrics& TQtCanvas::Metrics() {
  // Font() has to come first: it clears metrics that belong to an earlier font, and only then does
  // the test below tell whether new ones are needed.
  const QFont& f = Font();
  if (!metrics_) metrics_.emplace(f, painter_.device());
  return *metrics_;
}

// Sets pen, brush and composition mode together before a shape. Open lines pass false so that they
// are never filled.
void TQtCanvas::ApplyPen(bool withBrush) {
  QPen pen(ToQColor(penColor_));
  pen.setWidth(penWidth_);
  pen.setStyle(ToQtPenStyle(penStyle_));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  if (withBrush && brushStyle_ == bsSolid)
    painter_.setBrush(ToQColor(brushColor_));
  else
    painter_.setBrush(Qt::NoBrush);
  // In XOR mode drawing the same shape twice restores the pixels beneath. The mode stays on the
  // painter afterwards, which is why text, fills and pictures set SourceOver themselves.
  painter_.setCompositionMode(penMode_ == pmXor ? QPainter::RasterOp_SourceXorDestination
                                                : QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::LineTo(int32_t x, int32_t y) {
  const QPoint from(pos_.X, pos_.Y), to(x, y);
  // The position moves even when nothing is drawn, so a following LineTo starts at the right
  // point.
  pos_ = {x, y};
  if (from == to || penStyle_ == psClear) return;
  ApplyPen(false);
  // Leaving out the last pixel means that joined thin lines don't paint their shared point twice,
  // which in XOR mode would erase it.
  if (penWidth_ <= 1)
    painter_.drawLine(QPointF(from), ThinLineEnd(from, to));
  else
    painter_.drawLine(from, to);
}

void TQtCanvas::Polyline(std::span<const TPixelPoint> points) {
  if (points.empty()) return;
  pos_ = points.back();
  if (points.size() == 1 || penStyle_ == psClear) return;
  ApplyPen(false);
  QPolygonF poly;
  for (const TPixelPoint& p : points) poly << QPointF(p.X, p.Y);
  // Only the final segment is shortened; the inner corners are drawn once as part of the whole
  // line. At least two points are certain here, so the last but one exists.
  if (penWidth_ <= 1) {
    const QPoint a(points[points.size() - 2].X, points[points.size() - 2].Y), b(points.back().X, points.back().Y);
    poly.back() = ThinLineEnd(a, b);
  }
  painter_.drawPolyline(poly);
}

void TQtCanvas::Polygon(std::span<const TPixelPoint> points) {
  if (points.empty()) return;
  ApplyPen(true);
  QPolygon poly;
  for (const TPixelPoint& p : points) poly << QPoint(p.X, p.Y);
  // Qt closes the outline itself, so no end pixel is left out. With the odd-even rule, areas that
  // the outline encloses twice stay unfilled.
  painter_.drawPolygon(poly, Qt::OddEvenFill);
}

namespace {
// The shape inside a bounding box whose right and bottom edges lie just outside it.
QRect ShapeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The corners may come in any order. Qt's one-pixel outline of a rectangle covers one pixel more
  // than its width, so a box from 0 to 10 becomes width 9 and covers pixels 0 to 9.
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  return QRect(l, t, std::max(0, r - l - 1), std::max(0, b - t - 1));
}
}  // namespace

void TQtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ApplyPen(true);
  painter_.drawRect(ShapeBox(x1, y1, x2, y2));
}

void TQtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ApplyPen(true);
  if (std::abs(x2 - x1) <= 1 && std::abs(y2 - y1) <= 1) {
    // A box without room leaves a dot of the pen's width.
    if (penStyle_ != psClear) painter_.drawPoint(std::min(x1, x2), std::min(y1, y2));
    return;
  }
  painter_.drawEllipse(ShapeBox(x1, y1, x2, y2));
}

namespace {
// Start and span in sixteenths of a degree, counter-clockwise from radial to radial; equal
// radials give the whole circle.
void ArcAngles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
               int& start16, int& span16) {
  // The centre comes from the full box, not from the reduced ShapeBox, so the radials are measured
  // from the middle of the coordinates as given.
  const QRectF c(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  const double start = RadialAngle(c, x3, y3);
  // In a box from (0,0) to (100,100), radials (100,50) and (50,0) give start 0 and span 90, so 0
  // and 1440. Swapped, the span is -90 and becomes 270, or 4320, the other way round the circle.
  double span = RadialAngle(c, x4, y4) - start;
  while (span <= 0) span += 360;
  start16 = int(std::lround(start * 16));
  span16 = int(std::lround(span * 16));
}
}  // namespace

void TQtCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  ApplyPen(true);
  int start, span;
  ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
  painter_.drawPie(ShapeBox(x1, y1, x2, y2), start, span);
}

void TQtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  ApplyPen(false);
  int start, span;
  ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
  painter_.drawArc(ShapeBox(x1, y1, x2, y2), start, span);
}

// Fills with the brush colour whatever the brush style is, and draws no outline. Right and bottom
// are exclusive.
void TQtCanvas::FillRect(const TPixelRect& rect) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), ToQColor(brushColor_));
}

void TQtCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFontMetrics& fm = Metrics();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The background covers just the text's advance and line height, and is painted first so that
  // the text lies on top.
  if (brushStyle_ == bsSolid) painter_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(brushColor_));
  painter_.setFont(Font());
  painter_.setPen(ToQColor(fontColor_));
  // The given y is the top of the text while Qt places text by its baseline, so the ascent is
  // added.
  painter_.drawText(QPoint(x, y + fm.ascent()), s);
}

void TQtCanvas::TextOutAngled(int32_t x, int32_t y, const std::string& text, double angle) {
  if (angle == 0) {
    // Without a turn the text keeps the brush's background, as at angle 0 everywhere.
    TextOut(x, y, text);
    return;
  }
  const QFontMetrics& fm = Metrics();
  // Saving and restoring keeps the shift and turn below from affecting later drawing.
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.translate(x, y);
  // Qt turns clockwise for positive angles, so the minus sign makes the angle counter-clockwise.
  // The pivot is the text's top left corner, since the origin was moved there first.
  painter_.rotate(-angle);
  painter_.setFont(Font());
  painter_.setPen(ToQColor(fontColor_));
  painter_.drawText(QPoint(0, fm.ascent()), QString::fromStdString(text));
  painter_.restore();
}

void TQtCanvas::TextRect(const TPixelRect& rect, int32_t x, int32_t y, const std::string& text) {
  const QRect r(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
  const QFontMetrics& fm = Metrics();
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Intersecting keeps a clip that the caller has already set; restore() brings that one back
  // afterwards.
  painter_.setClipRect(r, Qt::IntersectClip);
  // Unlike TextOut, a solid brush fills the whole rectangle here, not just the area behind the
  // text.
  if (brushStyle_ == bsSolid) painter_.fillRect(r, ToQColor(brushColor_));
  painter_.setFont(Font());
  painter_.setPen(ToQColor(fontColor_));
  painter_.drawText(QPoint(x, y + fm.ascent()), QString::fromStdString(text));
  painter_.restore();
}

// Measures with the same font and device as the drawing methods, so layouts match what is drawn.
int32_t TQtCanvas::TextWidth(const std::string& text) { return Metrics().horizontalAdvance(QString::fromStdString(text)); }

// The line height of the font, the same for each text, including an empty one.
int32_t TQtCanvas::TextHeight(const std::string&) { return Metrics().height(); }

void TQtCanvas::StretchDraw(const TPixelRect& rect, const TPicture& picture) {
  if (picture.Empty()) return;
  const TDecoded& d = Decode(picture);
  if (d.Failed) return;
  const QRect r(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
  if (r.width() <= 0 || r.height() <= 0) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (d.Svg)
    d.Svg->render(&painter_, QRectF(r));
  else
    painter_.drawImage(r, d.Image);
}

TPixelRect TQtCanvas::VisibleArea() const {
  const QPaintDevice* device = painter_.device();
  if (device == nullptr) return {};
  // Maps the device's area back to drawing coordinates: at a scale of 2, a device of 800 x 600
  // gives 400 x 300.
  QRect mapped = painter_.transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
  if (painter_.hasClipping()) mapped &= painter_.clipBoundingRect().toAlignedRect();
  // QRect's right() and bottom() are the last pixels inside, so 1 is added to get the exclusive
  // edges that TPixelRect has in this canvas.
  return {mapped.left(), mapped.top(), mapped.right() + 1, mapped.bottom() + 1};
}

}  // namespace wexa
