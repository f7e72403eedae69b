/*
 * Setters update the current pen, brush and font, and a drawing method appends a TCanvasCall
 * through Record, which copies that state into the entry. Later setter calls therefore leave
 * earlier entries as they were. The pen position is separate state: MoveTo and LineTo change it,
 * the other drawing methods do not.
 */
#include "platform/recordingcanvas.h"

#include <algorithm>

#include "platform/utf8.h"

namespace wexa {

TRecordingCanvas::TRecordingCanvas(int32_t width, int32_t height) : area_{0, 0, width, height} {}

namespace {
// The comparison only feeds the counter; the assignment happens either way, and no entry is added
// to Calls.
template <class T>
void WriteState(T& field, const T& value, int32_t& redundant) {
  if (field == value) ++redundant;
  field = value;
}
}  // namespace

void TRecordingCanvas::SetPenColor(TColor color) { WriteState(pen_.Color, color, RedundantWrites); }
// The width is raised to at least 1 before the comparison, so writing 0 while the width is 1
// counts as redundant.
void TRecordingCanvas::SetPenWidth(int32_t width) { WriteState(pen_.Width, std::max(width, 1), RedundantWrites); }
void TRecordingCanvas::SetPenStyle(TPenStyle style) { WriteState(pen_.Style, style, RedundantWrites); }
void TRecordingCanvas::SetPenMode(TPenMode mode) { WriteState(pen_.Mode, mode, RedundantWrites); }
void TRecordingCanvas::SetBrushColor(TColor color) { WriteState(brush_.Color, color, RedundantWrites); }
void TRecordingCanvas::SetBrushStyle(TBrushStyle style) { WriteState(brush_.Style, style, RedundantWrites); }
void TRecordingCanvas::SetFontName(const std::string& name) { WriteState(font_.Name, name, RedundantWrites); }
void TRecordingCanvas::SetFontSize(int32_t points) { WriteState(font_.Size, std::max(points, 1), RedundantWrites); }
void TRecordingCanvas::SetFontColor(TColor color) { WriteState(font_.Color, color, RedundantWrites); }
void TRecordingCanvas::SetFontStyle(uint8_t styleBits) { WriteState(font_.Style, styleBits, RedundantWrites); }

// The reference points into the Calls vector and may dangle after the next Record, so callers fill
// in the entry at once.
TCanvasCall& TRecordingCanvas::Record(TCanvasOp op) {
  TCanvasCall& call = Calls.emplace_back();
  call.Op = op;
  call.Pen = pen_;
  call.Brush = brush_;
  call.Font = font_;
  return call;
}

void TRecordingCanvas::MoveTo(int32_t x, int32_t y) {
  Record(TCanvasOp::MoveTo).Points = {{x, y}};
  pos_ = {x, y};
}

void TRecordingCanvas::LineTo(int32_t x, int32_t y) {
  // The start point is the old position, so it must be recorded before pos_ moves to the target.
  Record(TCanvasOp::LineTo).Points = {pos_, {x, y}};
  pos_ = {x, y};
}

void TRecordingCanvas::Polyline(std::span<const TPixelPoint> points) {
  Record(TCanvasOp::Polyline).Points.assign(points.begin(), points.end());
}

void TRecordingCanvas::Polygon(std::span<const TPixelPoint> points) {
  Record(TCanvasOp::Polygon).Points.assign(points.begin(), points.end());
}

void TRecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Record(TCanvasOp::Rectangle).Points = {{x1, y1}, {x2, y2}};
}

void TRecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Record(TCanvasOp::Ellipse).Points = {{x1, y1}, {x2, y2}};
}

void TRecordingCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                           int32_t y4) {
  Record(TCanvasOp::Pie).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

void TRecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                           int32_t y4) {
  Record(TCanvasOp::Arc).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

void TRecordingCanvas::FillRect(const TPixelRect& rect) {
  Record(TCanvasOp::FillRect).Points = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
}

// Plain and angled text share one operation in the log; plain text is the one with angle 0.
void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text) { TextOutAngled(x, y, text, 0); }

void TRecordingCanvas::TextOutAngled(int32_t x, int32_t y, const std::string& text, double angle) {
  TCanvasCall& call = Record(TCanvasOp::TextOut);
  call.Points = {{x, y}};
  call.Text = text;
  call.Angle = angle;
}

void TRecordingCanvas::TextRect(const TPixelRect& rect, int32_t x, int32_t y, const std::string& text) {
  TCanvasCall& call = Record(TCanvasOp::TextRect);
  // The text position follows the two corners as a third point.
  call.Points = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}, {x, y}};
  call.Text = text;
}

int32_t TRecordingCanvas::TextWidth(const std::string& text) {
  const int32_t chars = static_cast<int32_t>(Utf8Length(text));
  // Integer division rounds down: size 10 gives 6 pixels per character and size 8 gives 4. Size 1
  // would give 0, which the minimum raises to 1.
  return chars * std::max(1, font_.Size * 6 / 10);
}

// Adding 1 before dividing rounds to the nearest pixel: size 8 gives 33 / 3 = 11 and size 10 gives
// 41 / 3 = 13. The text itself plays no part, so an empty one has the same height.
int32_t TRecordingCanvas::TextHeight(const std::string&) { return (font_.Size * 4 + 1) / 3; }

// Only the target rectangle is logged; the entry does not show which picture was drawn.
void TRecordingCanvas::StretchDraw(const TPixelRect& rect, const TPicture&) {
  Record(TCanvasOp::StretchDraw).Points = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
}

}  // namespace wexa
