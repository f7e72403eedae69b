/*
 * Turns points given along and across a segment into canvas pixels and draws lines, polygons,
 * circles and arcs through them. Sheet does the turning in doubles and At then applies the pixel
 * mapping of the drawing context. A LineTo needs a MoveTo of the same family before it, as Line
 * shows, and the context must outlive the frame, which keeps only a reference to it.
 */
#include "core/drawing/symboolframe.h"

#include <vector>

#include "core/drawing/symboolgeometrie.h"

namespace wexa {

// For a segment from (0, 0) to (100, 0), along 10 and across 5 give (10, 5) from the start and
// (110, 5) from the end, so a negative along walks back over the segment.
void TSymbolFrame::Sheet(double along, double across, double& x, double& y) const {
  if (origin_ == FromStart)
    GetPointInSegmentFrameReal(x1_, y1_, x2_, y2_, along, 0, across, x, y);
  else
    GetPointInSegmentEndFrameReal(x1_, y1_, x2_, y2_, along, across, x, y);
}

TPixelPoint TSymbolFrame::At(double along, double across) const {
  double x, y;
  Sheet(along, across, x, y);
  return dc_.P(x, y);
}

void TSymbolFrame::MoveTo(double along, double across) const {
  const TPixelPoint p = At(along, across);
  CanvasMoveTo(dc_.Canvas, p.X, p.Y);
}
void TSymbolFrame::LineTo(double along, double across) const {
  const TPixelPoint p = At(along, across);
  CanvasLineTo(dc_.Canvas, p.X, p.Y);
}
void TSymbolFrame::Line(double a1, double c1, double a2, double c2) const {
  MoveTo(a1, c1);
  LineTo(a2, c2);
}
void TSymbolFrame::PlainMoveTo(double along, double across) const {
  const TPixelPoint p = At(along, across);
  dc_.Canvas.MoveTo(p.X, p.Y);
}
void TSymbolFrame::PlainLineTo(double along, double across) const {
  const TPixelPoint p = At(along, across);
  dc_.Canvas.LineTo(p.X, p.Y);
}
void TSymbolFrame::Polygon(std::initializer_list<std::pair<double, double>> corners) const {
  std::vector<TPixelPoint> points;
  for (auto [a, c] : corners) points.push_back(At(a, c));
  CanvasPolygon(dc_.Canvas, points);
}
void TSymbolFrame::Polyline(std::initializer_list<std::pair<double, double>> corners) const {
  std::vector<TPixelPoint> points;
  for (auto [a, c] : corners) points.push_back(At(a, c));
  CanvasPolyline(dc_.Canvas, points);
}
// Only the centre is turned; the box around it stays parallel to the sheet axes.
void TSymbolFrame::Circle(double along, double across, double r) const {
  double x, y;
  Sheet(along, across, x, y);
  CanvasEllipse(dc_.Canvas, dc_.X(x - r), dc_.Y(y - r), dc_.X(x + r), dc_.Y(y + r));
}
void TSymbolFrame::Arc(double along, double across, double r, double fromAlong, double fromAcross, double toAlong,
                       double toAcross) const {
  double x, y;
  Sheet(along, across, x, y);
  const TPixelPoint from = At(fromAlong, fromAcross), to = At(toAlong, toAcross);
  dc_.Canvas.Arc(dc_.X(x - r), dc_.Y(y - r), dc_.X(x + r), dc_.Y(y + r), from.X, from.Y, to.X, to.Y);
}

}  // namespace wexa
