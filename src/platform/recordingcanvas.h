// A canvas that draws nothing and logs every call with the pen, brush and font in force,
// so that the drawing engine can be tested without fonts or a display. Text metrics are
// fixed: a text is TextHeight = (size x 4 + 1) div 3 pixels high (a size in points at 96
// dots per inch) and 6 pixels per 10 points wide per character (at least 1 per character).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace wexa {

enum class TCanvasOp : uint8_t {
  MoveTo,
  LineTo,
  Polyline,
  Polygon,
  Rectangle,
  Ellipse,
  Pie,
  Arc,
  FillRect,
  TextOut,
  TextRect,
  StretchDraw,
};

struct TPenState {
  TColor Color = clBlack;
  int32_t Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPenState&, const TPenState&) = default;
};
struct TBrushState {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrushState&, const TBrushState&) = default;
};
struct TFontState {
  std::string Name = "Arial";
  int32_t Size = 10;
  TColor Color = clBlack;
  uint8_t Style = 0;
  friend bool operator==(const TFontState&, const TFontState&) = default;
};

// One drawing call. Points: MoveTo and TextOut one point; LineTo the pen position and the
// target; Polyline and Polygon their points; Rectangle, Ellipse, FillRect, TextRect and
// StretchDraw the two corners; Pie and Arc the two corners and the two radial points.
struct TCanvasCall {
  TCanvasOp Op{};
  std::vector<TPixelPoint> Points;
  std::string Text;
  double Angle = 0;
  TPenState Pen;
  TBrushState Brush;
  TFontState Font;
};

class TRecordingCanvas : public TCanvas {
 public:
  // The visible area is 0..width x 0..height.
  explicit TRecordingCanvas(int32_t width = 1920, int32_t height = 1080);

  std::vector<TCanvasCall> Calls;
  // Number of property writes that changed nothing (the engine's setters avoid them).
  int32_t RedundantWrites = 0;

  void SetPenColor(TColor color) override;
  TColor PenColor() const override { return pen_.Color; }
  void SetPenWidth(int32_t width) override;
  int32_t PenWidth() const override { return pen_.Width; }
  void SetPenStyle(TPenStyle style) override;
  TPenStyle PenStyle() const override { return pen_.Style; }
  void SetPenMode(TPenMode mode) override;
  TPenMode PenMode() const override { return pen_.Mode; }
  void SetBrushColor(TColor color) override;
  TColor BrushColor() const override { return brush_.Color; }
  void SetBrushStyle(TBrushStyle style) override;
  TBrushStyle BrushStyle() const override { return brush_.Style; }
  void SetFontName(const std::string& name) override;
  const std::string& FontName() const override { return font_.Name; }
  void SetFontSize(int32_t points) override;
  int32_t FontSize() const override { return font_.Size; }
  void SetFontColor(TColor color) override;
  TColor FontColor() const override { return font_.Color; }
  void SetFontStyle(uint8_t styleBits) override;
  uint8_t FontStyle() const override { return font_.Style; }

  void MoveTo(int32_t x, int32_t y) override;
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
  TPixelRect VisibleArea() const override { return area_; }

 private:
  TCanvasCall& Record(TCanvasOp op);

  TPenState pen_;
  TBrushState brush_;
  TFontState font_;
  TPixelPoint pos_;
  TPixelRect area_;
};

}  // namespace wexa
