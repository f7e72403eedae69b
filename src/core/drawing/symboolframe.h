// Drawing in the frame of a segment: points given as (along, across) in sheet units,
// across being along turned a quarter toward positive y, mapped to pixels only at the end.
// Symbols are described in such frames so that they turn with their line.
#pragma once

#include <initializer_list>
#include <utility>

#include "core/drawing/canvasprim.h"

namespace wexa {

class TSymbolFrame {
 public:
  // The frame with its origin at (x1, y1) (FromStart) or at (x2, y2) (FromEnd), its first
  // axis pointing from (x1, y1) toward (x2, y2).
  enum TOrigin { FromStart, FromEnd };
  TSymbolFrame(const TDrawContext& dc, double x1, double y1, double x2, double y2, TOrigin origin = FromStart)
      : dc_(dc), x1_(x1), y1_(y1), x2_(x2), y2_(y2), origin_(origin) {}

  void Sheet(double along, double across, double& x, double& y) const;
  TPixelPoint At(double along, double across) const;
  // Lines through the engine's dash code; Plain* straight through the canvas.
  void MoveTo(double along, double across) const;
  void LineTo(double along, double across) const;
  void Line(double a1, double c1, double a2, double c2) const;
  void PlainMoveTo(double along, double across) const;
  void PlainLineTo(double along, double across) const;
  void Polygon(std::initializer_list<std::pair<double, double>> corners) const;
  void Polyline(std::initializer_list<std::pair<double, double>> corners) const;
  // A circle of radius r (sheet units, not turned) around the frame point.
  void Circle(double along, double across, double r) const;
  // The canvas's arc of that circle, counter-clockwise from the radial through the first
  // frame point to the radial through the second.
  void Arc(double along, double across, double r, double fromAlong, double fromAcross, double toAlong,
           double toAcross) const;
  const TDrawContext& Context() const { return dc_; }

 private:
  const TDrawContext& dc_;
  double x1_, y1_, x2_, y2_;
  TOrigin origin_;
};

}  // namespace wexa
