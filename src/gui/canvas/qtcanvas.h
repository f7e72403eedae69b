// The drawing canvas over a QPainter, so that one drawing engine serves the screen, QImage,
// QPrinter, QPdfWriter and QSvgGenerator. It carries the canvas's pixel rules (see
// platform/canvas.h) once, so that no drawer knows where Qt differs: Qt includes the last pixel of a line and
// the right and bottom edges of a shape, draws text from the baseline and measures arcs in
// sixteenths of a degree. Font names the program stores (such as "Arial") are drawn with
// their metric stand-ins from fonts-liberation2 and read back as stored.
//
// Usage: QPainter painter(&image); TQtCanvas canvas(painter); DrawSheet(canvas, ...);
#pragma once

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <optional>
#include <string>

#include "platform/canvas.h"

class QPainter;
class QColor;

namespace wexa {

// $00BBGGRR to Qt and back.
QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);

class TQtCanvas : public TCanvas {
 public:
  // The painter must be active on its device for the canvas's lifetime.
  explicit TQtCanvas(QPainter& painter);
  // Fonts sized for `dpi` rather than the device's: for a painter whose transform already maps
  // screen pixels onto the device, as when a window is rendered onto a printer or a PDF.
  TQtCanvas(QPainter& painter, int32_t dpi);
  ~TQtCanvas() override;

  void SetPenColor(TColor color) override { penColor_ = color; }
  TColor PenColor() const override { return penColor_; }
  void SetPenWidth(int32_t width) override { penWidth_ = width < 1 ? 1 : width; }
  int32_t PenWidth() const override { return penWidth_; }
  void SetPenStyle(TPenStyle style) override { penStyle_ = style; }
  TPenStyle PenStyle() const override { return penStyle_; }
  void SetPenMode(TPenMode mode) override { penMode_ = mode; }
  TPenMode PenMode() const override { return penMode_; }
  void SetBrushColor(TColor color) override { brushColor_ = color; }
  TColor BrushColor() const override { return brushColor_; }
  void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
  TBrushStyle BrushStyle() const override { return brushStyle_; }
  void SetFontName(const std::string& name) override;
  const std::string& FontName() const override { return fontName_; }
  void SetFontSize(int32_t points) override;
  int32_t FontSize() const override { return fontSize_; }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  TColor FontColor() const override { return fontColor_; }
  void SetFontStyle(uint8_t styleBits) override;
  uint8_t FontStyle() const override { return fontStyle_; }

  void MoveTo(int32_t x, int32_t y) override { pos_ = {x, y}; }
  void LineTo(int32_t x, int32_t y) override;
  TPixelPoint PenPos() const override { return pos_; }
  void Polyline(std::span<const TPixelPoint> points) override;
  void Polygon(std::span<const TPixelPoint> points) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void FillRect(const TPixelRect& rect) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void TextOutAngled(int32_t x, int32_t y, const std::string& text, double angle) override;
  void TextRect(const TPixelRect& rect, int32_t x, int32_t y, const std::string& text) override;
  int32_t TextWidth(const std::string& text) override;
  int32_t TextHeight(const std::string& text) override;
  void StretchDraw(const TPixelRect& rect, const TPicture& picture) override;
  TPixelRect VisibleArea() const override;

  // The family a stored font name is drawn with.
  static QString DrawnFamily(const std::string& name);

 private:
  void ApplyPen(bool withBrush);
  const QFont& Font();
  const QFontMetrics& Metrics();

  QPainter& painter_;
  TColor penColor_ = clBlack;
  int32_t penWidth_ = 1;
  TPenStyle penStyle_ = psSolid;
  TPenMode penMode_ = pmCopy;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
  std::string fontName_ = "Arial";
  int32_t fontSize_ = 10;
  TColor fontColor_ = clBlack;
  uint8_t fontStyle_ = 0;
  TPixelPoint pos_{};
  std::optional<QFont> font_;
  std::optional<QFontMetrics> metrics_;
  int dpi_ = 96;
};

}  // namespace wexa
