/*
 * Wraps TCanvas for the drawing code: it changes pen, brush and font settings, draws lines and
 * shapes, and converts sheet coordinates and line thickness to pixels. Dashed lines are the main
 * work. CanvasLineTo calculates each dash itself and draws it with a solid pen, and the polyline,
 * polygon and rectangle functions pass their sides through it when the pen is dashed. Pen and
 * brush can each be put aside in a single file-wide slot, so a save has to be followed by its
 * restore before the next save.
 */
#include "core/drawing/canvasprim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/geometry.h"
#include "core/model/kardonobject.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// The defaults are what a restore would set if nothing had been saved yet.
struct TSavedPen {
  TColor Color = clBlack;
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
  int32_t Width = 1;
};
struct TSavedBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// One slot for the whole program and not one per canvas: a second save overwrites the first, so
// saves cannot be nested.
TSavedPen SavedPen;
TSavedBrush SavedBrush;

// The parameter interval [t0, t1] of the segment p0 -> p1 that lies in the box; false when
// no part of it does (Liang-Barsky).
bool ClipSegmentParameters(double x0, double y0, double x1, double y1, double left, double top, double right,
                           double bottom, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  // One entry per box edge, in the order left, right, top, bottom: p tells how the segment moves
  // relative to the edge and q how far the start lies inside it.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this edge. It is rejected when it starts outside, and otherwise
    // this edge sets no limit. The test also avoids dividing by zero.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    // A negative p means entering the box and raises t0; a positive p means leaving and lowers t1.
    // For x from 0 to 100 and a box from 20 to 60, left gives -20 / -100 = 0.2 and right gives 60
    // / 100 = 0.6.
    const double r = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// Draws the dashes of one line. A period i (1..n) holds up to three drawn pieces, each
// given by its start and end within the period as fractions of one period; a piece runs
// from P((i - 1 + a) / n) to P((i - 1 + b) / n) as the whole pattern would place it.
void DrawDashPieces(TCanvas& canvas, TPixelPoint p0, TPixelPoint p1, int64_t n, std::span<const double> pieces,
                    int64_t every, int32_t width) {
  // Only periods near the visible area are drawn, which keeps a long line at high zoom affordable.
  // The margin covers the pen width, so a thick line just outside the edge still shows its visible
  // half. The callers see to it that n is at least 1.
  const TPixelRect area = canvas.VisibleArea();
  const double margin = width + 2.0;
  double t0, t1;
  if (!ClipSegmentParameters(p0.X, p0.Y, p1.X, p1.Y, area.Left - margin, area.Top - margin, area.Right + margin,
                             area.Bottom + margin, t0, t1))
    return;
  // Takes a spare period on both sides against rounding: with n = 100, t0 = 0.2 and t1 = 0.6 the
  // loop runs from 20 to 61. The bounds keep it within 1 and n.
  const int64_t first = std::max<int64_t>(1, static_cast<int64_t>(std::floor(t0 * static_cast<double>(n))));
  const int64_t last = std::min<int64_t>(n, static_cast<int64_t>(std::ceil(t1 * static_cast<double>(n))) + 1);
  const TRect box{area.Left - width - 1, area.Top - width - 1, area.Right + width + 1, area.Bottom + width + 1};
  for (int64_t i = first; i <= last; ++i) {
    // The test uses the period number in the whole line and not in the visible part, so dashes do
    // not shift when another part of the line comes into view.
    if (every > 1 && (i - 1) % every != 0) continue;
    for (size_t k = 0; k + 1 < pieces.size(); k += 2) {
      TPoint a, b;
      const double base = static_cast<double>(i - 1);
      InterpolatePointInt(p0.X, p0.Y, p1.X, p1.Y, (base + pieces[k]) / static_cast<double>(n), a);
      InterpolatePointInt(p0.X, p0.Y, p1.X, p1.Y, (base + pieces[k + 1]) / static_cast<double>(n), b);
      // The range above includes spare periods, so each piece is tested once more on its rounded
      // pixel ends.
      if (!DoesPointPairBoxOverlapRect(a.X, a.Y, b.X, b.Y, box)) continue;
      canvas.MoveTo(a.X, a.Y);
      canvas.LineTo(b.X, b.Y);
    }
  }
}

}  // namespace

// Gives callers a usable set of options even when no program options exist. The defaults are
// created once and live until the program ends, so the reference stays valid.
const TOptions& DrawingOptions() {
  static const TOptions defaults;
  return ProgramOptions != nullptr ? *ProgramOptions : defaults;
}

namespace {
// The sum of the differences of the three colour channels; the default white selection on
// the default grey sheet differs by 189.
int32_t ColourDistance(TColor a, TColor b) {
  int32_t d = 0;
  for (int32_t shift : {0, 8, 16}) d += std::abs(int32_t((a >> shift) & 0xFF) - int32_t((b >> shift) & 0xFF));
  return d;
}
}  // namespace

TColor SelectionColourOn(TColor background) {
  constexpr int32_t Apart = 96;
  constexpr TColor Magenta = 0xFF00FF;
  // Only the three colour bytes count; higher bits would otherwise end up in the inverted colour
  // below.
  background &= 0xFFFFFF;
  for (const TColor c : {DrawingOptions().GeselecteerdKleur, Magenta})
    if (ColourDistance(c, background) >= Apart) return c;
  // Reached only when the background itself lies close to magenta, so the inverse is far from it:
  // 0xFF00FF gives 0x00FF00.
  return background ^ 0xFFFFFF;
}

// Like most setters below, it compares first, so the canvas is not given a setting it already has.
void SetCanvasPenMode(TCanvas& canvas, TPenMode mode) {
  if (canvas.PenMode() != mode) canvas.SetPenMode(mode);
}
void SetCanvasPenStyle(TCanvas& canvas, TPenStyle style) {
  if (canvas.PenStyle() != style) canvas.SetPenStyle(style);
}
void SetCanvasLineStyle(TCanvas& canvas, int32_t lineStyleCode) {
  // Codes outside 0 to 4 are ignored and leave the current style as it was.
  if (lineStyleCode >= 0 && lineStyleCode <= 4) SetCanvasPenStyle(canvas, static_cast<TPenStyle>(lineStyleCode));
}
void SetCanvasPenWidth(TCanvas& canvas, int32_t width) {
  // Widths of zero or less become 1, which also catches thin lines that PresentationPenWidth
  // rounds down to 0.
  if (width <= 0) width = 1;
  if (canvas.PenWidth() != width) canvas.SetPenWidth(width);
}
void SetCanvasPenColor(TCanvas& canvas, TColor color) {
  if (canvas.PenColor() != color) canvas.SetPenColor(color);
}
void SetCanvasBrushStyle(TCanvas& canvas, TBrushStyle style) {
  if (canvas.BrushStyle() != style) canvas.SetBrushStyle(style);
}
void SetCanvasBrushColor(TCanvas& canvas, TColor color) {
  if (canvas.BrushColor() != color) canvas.SetBrushColor(color);
}
void SetCanvasFontName(TCanvas& canvas, const std::string& name, int32_t size) {
  if (canvas.FontName() != name) canvas.SetFontName(name);
  if (size <= 0) size = 1;
  if (canvas.FontSize() != size) canvas.SetFontSize(size);
}
void SetCanvasFontColor(TCanvas& canvas, TColor color) {
  if (canvas.FontColor() != color) canvas.SetFontColor(color);
}
void SetCanvasFontStyle(TCanvas& canvas, int32_t flags) {
  // Bits other than bold, italic and underline are dropped before the narrowing cast.
  canvas.SetFontStyle(static_cast<uint8_t>(flags & (fsBold | fsItalic | fsUnderline)));
}
void SetCanvasBrushColorFromPen(TCanvas& canvas) { canvas.SetBrushColor(canvas.PenColor()); }

int32_t GetCanvasPenWidth(const TCanvas& canvas) { return canvas.PenWidth(); }
TColor GetCanvasPenColor(const TCanvas& canvas) { return canvas.PenColor(); }
TColor GetCanvasFontColor(const TCanvas& canvas) { return canvas.FontColor(); }
TBrushStyle GetCanvasBrushStyle(const TCanvas& canvas) { return canvas.BrushStyle(); }

void SaveCanvasPen(const TCanvas& canvas) {
  SavedPen = {canvas.PenColor(), canvas.PenMode(), canvas.PenStyle(), canvas.PenWidth()};
}
void RestoreCanvasPen(TCanvas& canvas) {
  // Goes through the comparing setters, so only settings that were really changed reach the
  // canvas.
  SetCanvasPenColor(canvas, SavedPen.Color);
  SetCanvasPenMode(canvas, SavedPen.Mode);
  SetCanvasPenStyle(canvas, SavedPen.Style);
  SetCanvasPenWidth(canvas, SavedPen.Width);
}
void SaveCanvasBrush(const TCanvas& canvas) { SavedBrush = {canvas.BrushColor(), canvas.BrushStyle()}; }
void RestoreCanvasBrush(TCanvas& canvas) {
  SetCanvasBrushColor(canvas, SavedBrush.Color);
  SetCanvasBrushStyle(canvas, SavedBrush.Style);
}

bool UsesOwnDashPattern(const TCanvas& canvas) {
  const TPenStyle s = canvas.PenStyle();
  // Relies on the dashed styles lying next to each other in the enumeration, from psDash to
  // psDashDotDot.
  return s >= psDash && s <= psDashDotDot;
}

void CanvasMoveTo(TCanvas& canvas, int32_t x, int32_t y) { canvas.MoveTo(x, y); }

// Draws from the current pen position, so a move or an earlier line must come first.
void CanvasLineTo(TCanvas& canvas, int32_t x, int32_t y) {
  if (!UsesOwnDashPattern(canvas)) {
    canvas.LineTo(x, y);
    return;
  }
  const TPenStyle style = canvas.PenStyle();
  const TPixelPoint p0 = canvas.PenPos();
  const TPixelPoint p1{x, y};
  const int64_t length = GetPointDistanceRounded(p0.X, p0.Y, x, y);
  // At least 1, because the period counts below divide by it.
  const int64_t w = std::max(1, canvas.PenWidth());
  // Each piece must be drawn unbroken. The original style was read before this and is put back
  // after the switch.
  canvas.SetPenStyle(psSolid);
  switch (style) {
    case psDash: {
      // Dashes and gaps are one period each, about five pen widths long. The count is made odd,
      // which also turns 0 into 1: length 100 and width 1 give 20, then 21 periods, of which 11
      // are drawn.
      int64_t n = length / (5 * w);
      if (n % 2 == 0) ++n;
      // Odd periods are drawn: the line begins and ends with a dash.
      const double piece[] = {0.0, 1.0};
      DrawDashPieces(canvas, p0, p1, n, piece, 2, static_cast<int32_t>(w));
      break;
    }
    case psDot: {
      // One period of about a pen width in four is drawn. The count is raised until it is a
      // multiple of four plus one, so that the line ends on a dot: length 100 gives 101 periods
      // and 26 dots.
      int64_t n = std::max<int64_t>(1, length / w);
      while ((n - 1) % 4 != 0) ++n;
      const double piece[] = {0.0, 1.0};
      DrawDashPieces(canvas, p0, p1, n, piece, 4, static_cast<int32_t>(w));
      break;
    }
    case psDashDot: {
      const int64_t n = std::max<int64_t>(1, length / (9 * w));
      // Two pieces per period of about nine pen widths: a dash over 0 to 0.4 and a dot over 0.65
      // to 0.75. At width 1 and a length of 90 that is 3.6 and 0.9 pixels.
      const double pieces[] = {0.0, 0.4, 0.65, 0.75};
      DrawDashPieces(canvas, p0, p1, n, pieces, 1, static_cast<int32_t>(w));
      break;
    }
    // Only psDashDotDot is left here, since solid and other styles returned at the top. A period
    // has a dash and two dots.
    default: {
      const int64_t n = std::max<int64_t>(1, length / (12 * w));
      const double pieces[] = {0.0, 0.3, 0.5, 0.55, 0.75, 0.8};
      DrawDashPieces(canvas, p0, p1, n, pieces, 1, static_cast<int32_t>(w));
      break;
    }
  }
  canvas.SetPenStyle(style);
  // The last piece can end before the end point or be skipped as invisible. The pen must still
  // stand at the end point, because the next line starts there.
  if (canvas.PenPos() != p1) canvas.MoveTo(x, y);
}

void CanvasPolyline(TCanvas& canvas, std::span<const TPixelPoint> points) {
  if (points.empty()) return;
  if (!UsesOwnDashPattern(canvas)) {
    canvas.Polyline(points);
    return;
  }
  canvas.MoveTo(points[0].X, points[0].Y);
  // Each segment starts its pattern anew, so every corner begins with a dash or dot.
  for (size_t i = 1; i < points.size(); ++i) CanvasLineTo(canvas, points[i].X, points[i].Y);
}

void CanvasPolygon(TCanvas& canvas, std::span<const TPixelPoint> points) {
  if (points.empty()) return;
  // A solid brush needs the canvas polygon for its filling, so only unfilled shapes get the own
  // dash pattern.
  if (canvas.BrushStyle() != bsSolid && UsesOwnDashPattern(canvas)) {
    canvas.MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) CanvasLineTo(canvas, points[i].X, points[i].Y);
    // With two points the closing side would run back over the only line and fill its gaps.
    if (points.size() >= 3) CanvasLineTo(canvas, points[0].X, points[0].Y);
    return;
  }
  canvas.Polygon(points);
}

void CanvasRectangle(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (canvas.BrushStyle() != bsSolid && UsesOwnDashPattern(canvas)) {
    // The four sides are drawn one by one and end at the starting corner; the filled case goes to
    // the canvas for the same reason as in CanvasPolygon.
    canvas.MoveTo(x1, y1);
    CanvasLineTo(canvas, x1, y2);
    CanvasLineTo(canvas, x2, y2);
    CanvasLineTo(canvas, x2, y1);
    CanvasLineTo(canvas, x1, y1);
    return;
  }
  canvas.Rectangle(x1, y1, x2, y2);
}

void CanvasEllipse(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas.Ellipse(x1, y1, x2, y2);
}

void DrawSelectionRectangle(TCanvas& canvas, TPixelPoint corner, TPixelPoint opposite) {
  // Uses the canvas lines directly, so the own dash pattern is not applied. The two corners may be
  // given in any order, as only their coordinates are combined.
  canvas.MoveTo(corner.X, corner.Y);
  canvas.LineTo(opposite.X, corner.Y);
  canvas.LineTo(opposite.X, opposite.Y);
  canvas.LineTo(corner.X, opposite.Y);
  canvas.LineTo(corner.X, corner.Y);
}

void DrawTextAngled(TCanvas& canvas, int32_t x, int32_t y, const std::string& text, double angle) {
  if (text.empty()) return;
  // Exactly zero takes the plain text call; any other angle, however small, is drawn as rotated
  // text.
  if (angle == 0)
    canvas.TextOut(x, y, text);
  else
    canvas.TextOutAngled(x, y, text, angle);
}

int32_t SheetToPixel(int32_t offset, double zoom, double coordinate) {
  // The scaled coordinate is rounded before the offset is added, so moving the sheet by whole
  // pixels shifts everything equally. Halves go to the even side: zoom 1.5 and coordinate 3 give
  // 4.5, then 4, and with offset 10 the result is 14.
  return CheckedAdd(offset, RoundHalfEven<int32_t>(zoom * coordinate));
}

TPixelPoint SheetToPixelPoint(int32_t offsetX, int32_t offsetY, double zoom, double x, double y) {
  return {SheetToPixel(offsetX, zoom, x), SheetToPixel(offsetY, zoom, y)};
}

void SheetToScreenPoint(int32_t offsetX, int32_t offsetY, TPixelPoint& point, double x, double y, double zoom) {
  point = SheetToPixelPoint(offsetX, offsetY, zoom, x, y);
}

void CornerToPoint(const THoekPunt& corner, TPoint& point) { point = {corner.X, corner.Y}; }

int32_t PresentationPenWidth(uint8_t drawingMode, double zoom, int32_t thickness) {
  const TOptions& options = DrawingOptions();
  if (IsPrintMode(drawingMode)) {
    // With Plot_Dikker, lines of thickness 1 are printed twice as wide: at zoom 3 they become 6
    // and not 3. Thicker lines just follow the zoom.
    if (thickness == 1 && options.Plot_Dikker) return RoundHalfEven<int32_t>(2.0 * zoom);
    return RoundHalfEven<int32_t>(zoom * thickness);
  }
  const int32_t w = RoundHalfEven<int32_t>(zoom * thickness);
  // DikkerHouden stops lines from thinning out when zoomed far out, with half the thickness,
  // rounded up, as the lower limit: thickness 5 at zoom 0.2 gives 1, which is raised to 3. Without
  // it the width can become 0.
  return options.DikkerHouden ? std::max(w, (thickness + 1) / 2) : w;
}

}  // namespace wexa
