/*
 * Draws small marks on the network drawing (faults, earthing, warnings, conductors, rail
 * connections) and works out where node and boundary marks belong. Positions and sizes are in
 * drawing units, which the draw context converts to canvas pixels, while pen widths are multiplied
 * by the zoom. Most draw functions first test the clip rectangle and return before touching the
 * canvas. They leave their pen and brush settings behind, except DrawRailConnectionCircle, which
 * saves and restores both. The anchor and boundary functions draw nothing and only fill their
 * output arguments.
 */
#include "core/drawing/markeringen.h"

#include <algorithm>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/predicaten.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {
void Line(const TDrawContext& dc, double x1, double y1, double x2, double y2) {
  dc.Canvas.MoveTo(dc.X(x1), dc.Y(y1));
  dc.Canvas.LineTo(dc.X(x2), dc.Y(y2));
}
}  // namespace

// The box lies left of and below the point, matching the 20 by 20 that DrawFaultMarker covers;
// changing the shape there means changing this box too.
bool FaultMarkTouchesRect(int32_t x, int32_t y, const TRect& clip) {
  return DoesPointPairBoxOverlapRect(CheckedSub(x, 20), y, x, CheckedAdd(y, 20), clip);
}

bool NodeMarkTouchesRect(int32_t x, int32_t y, const TRect& clip) {
  const int32_t s = SymbolSizeUnit;
  return DoesPointPairBoxOverlapRect(CheckedSub(x, s), y, CheckedAdd(x, s), CheckedAdd(y, s), clip);
}

// The flash runs from the given point to its tip 20 left and 20 down; the arrow head shares that
// tip as its middle point.
void DrawFaultMarker(const TDrawContext& dc, int32_t x, int32_t y) {
  if (!FaultMarkTouchesRect(x, y, dc.Clip)) return;
  SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(dc.Zoom));
  const double fx = x, fy = y;
  const TPixelPoint flash[] = {dc.P(fx, fy), dc.P(fx - 13, fy + 9), dc.P(fx - 7, fy + 11), dc.P(fx - 20, fy + 20)};
  CanvasPolyline(dc.Canvas, flash);
  const TPixelPoint head[] = {dc.P(fx - 16, fy + 13), dc.P(fx - 20, fy + 20), dc.P(fx - 12, fy + 19)};
  CanvasPolyline(dc.Canvas, head);
}

void DrawFaultMarkerNearEnd(const TDrawContext& dc, const TKardonObject& object,
                            const TKardonObjectPresentatie& presentation, int32_t end) {
  TSegment s;
  if (!GetObjectEndSegment(&object, &presentation, end, s)) return;
  if (!DoesPointPairBoxOverlapRect(s.X1, s.Y1, s.X2, s.Y2, dc.Clip)) return;
  const int32_t L = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  TPoint p;
  // The mark sits 60 along the end segment, or at the segment's full length when that is shorter:
  // a length of 40 gives 40.
  GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, std::min(L, 60), 0, 0, p);
  DrawFaultMarker(dc, p.X, p.Y);
}

void DrawEarthBar(const TDrawContext& dc, int32_t x, int32_t y) {
  if (!NodeMarkTouchesRect(x, y, dc.Clip)) return;
  SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(2 * dc.Zoom));
  const double S = SymbolSizeUnit;
  Line(dc, x, y, x, y + S);
  Line(dc, x - 0.75 * S, y + S, x + 0.75 * S, y + S);
}

// DrawEarthBar supplies the stem and the widest bar and also sets the pen width that the two lines
// here rely on. The bars shrink from 1.5 to 1 to 0.5 times S, at steps of 0.25 S.
void DrawEarthSymbol(const TDrawContext& dc, int32_t x, int32_t y) {
  if (!NodeMarkTouchesRect(x, y, dc.Clip)) return;
  DrawEarthBar(dc, x, y);
  const double S = SymbolSizeUnit;
  Line(dc, x - 0.5 * S, y + 1.25 * S, x + 0.5 * S, y + 1.25 * S);
  Line(dc, x - 0.25 * S, y + 1.5 * S, x + 0.25 * S, y + 1.5 * S);
}

// The point is the centre of a nearly equilateral triangle and alone decides whether the mark is
// drawn. Size 1 gives s = 20: the top 20 above the point, the base 10 below it and 17.4 to either
// side.
void DrawWarningTriangle(const TDrawContext& dc, int32_t x, int32_t y, int32_t size) {
  if (!IsPointInRect(x, y, dc.Clip)) return;
  const double s = size * 20.0;
  SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(2 * size * dc.Zoom));
  SetCanvasBrushColor(dc.Canvas, clYellow);
  SetCanvasBrushStyle(dc.Canvas, bsSolid);
  const TPixelPoint triangle[] = {dc.P(x - 0.87 * s, y + 0.5 * s), dc.P(x, y - s), dc.P(x + 0.87 * s, y + 0.5 * s)};
  CanvasPolygon(dc.Canvas, triangle);
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(3 * size * dc.Zoom));
  CanvasMoveTo(dc.Canvas, dc.X(x), dc.Y(y - 0.6 * s));
  CanvasLineTo(dc.Canvas, dc.X(x), dc.Y(y + 0.05 * s));
  // The ellipse's box has no extent, so the dot gets its size from the pen, which was widened for
  // the exclamation mark.
  const TPixelPoint dot = dc.P(x, y + 0.25 * s);
  CanvasEllipse(dc.Canvas, dot.X, dot.Y, dot.X, dot.Y);
}

void DrawConductorMarks(const TDrawContext& dc, bool phases, bool neutral, bool earth, bool extra, int32_t x1,
                        int32_t y1, int32_t x2, int32_t y2) {
  if (!DoesPointPairBoxOverlapRect(x1, y1, x2, y2, dc.Clip)) return;
  SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(dc.Zoom));
  const double h = GetPointDistanceRounded(x1, y1, x2, y2) / 2.0;
  // Positions are counted from the middle of the segment, along and across it, so the marks turn
  // with the line.
  auto at = [&](double along, double across) {
    double x, y;
    GetPointInSegmentFrameReal(x1, y1, x2, y2, h + along, 0, across, x, y);
    return dc.P(x, y);
  };
  auto stroke = [&](double a1, double c1, double a2, double c2) {
    const TPixelPoint p = at(a1, c1), q = at(a2, c2);
    dc.Canvas.MoveTo(p.X, p.Y);
    dc.Canvas.LineTo(q.X, q.Y);
  };
  // The slanted strokes are 10 long in the line's direction and have fixed places: phases centred
  // at -25, -20 and -15, neutral at -10, earth at 0, extra from 10 to 25. A conductor left out
  // therefore leaves its gap and the others do not shift.
  if (neutral) {
    stroke(-15, 5, -5, -5);
    double cx, cy;
    // The circle of radius 3 is centred just off the stroke's end at (-5, -5), so that it meets
    // the stroke.
    GetPointInSegmentFrameReal(x1, y1, x2, y2, h - 3, 0, -7, cx, cy);
    CanvasEllipse(dc.Canvas, dc.X(cx - 3), dc.Y(cy - 3), dc.X(cx + 3), dc.Y(cy + 3));
  }
  if (earth) {
    stroke(-10, 5, 0, 5);
    stroke(-5, 5, 5, -5);
  }
  if (phases)
    for (int c : {-25, -20, -15}) stroke(c - 5, 5, c + 5, -5);
  if (extra)
    for (int c : {10, 15, 20, 25}) stroke(c - 5, 5, c + 5, -5);
}

void DrawRailConnectionCircle(const TDrawContext& dc, int32_t x, int32_t y, bool filled, int32_t lineStyleCode) {
  SaveCanvasPen(dc.Canvas);
  SaveCanvasBrush(dc.Canvas);
  const TOptions& options = DrawingOptions();
  int32_t width;
  // In print mode the width is the zoom, doubled by Plot_Dikker. On screen it may round to 0 at a
  // small zoom, unless DikkerHouden holds it at 1 or more.
  if (IsPrintMode(dc.Mode))
    width = RoundHalfEven<int32_t>((options.Plot_Dikker ? 2 : 1) * dc.Zoom);
  else
    width = std::max(RoundHalfEven<int32_t>(dc.Zoom), options.DikkerHouden ? 1 : 0);
  SetCanvasPenWidth(dc.Canvas, width);
  if (filled) {
    SetCanvasPenStyle(dc.Canvas, psSolid);
    SetCanvasBrushColorFromPen(dc.Canvas);
    SetCanvasBrushStyle(dc.Canvas, bsSolid);
  } else {
    // The brush is not changed for an open circle, so its inside follows whatever brush the caller
    // has set.
    SetCanvasLineStyle(dc.Canvas, lineStyleCode);
  }
  // The radius is rounded once and applied on both sides of the centre, which keeps the circle
  // symmetrical at any zoom.
  const int32_t r = RoundHalfEven<int32_t>(10 * dc.Zoom);
  const TPixelPoint c = dc.P(x, y);
  CanvasEllipse(dc.Canvas, c.X - r, c.Y - r, c.X + r, c.Y + r);
  RestoreCanvasPen(dc.Canvas);
  RestoreCanvasBrush(dc.Canvas);
}

// Looks at the presentations of the nodes in the same rail system, on the same sheet and side by
// side with np, and puts a circle where the line through (x, y) crosses one of them.
void DrawRailCrossingCircles(const TDrawContext& dc, const TKnooppunt& node, const TKnooppuntPresentatie& np,
                             int32_t x, int32_t y, bool ownFilled, int32_t lineStyleCode,
                             const std::function<bool(const TKnooppunt&)>& skip) {
  TSegment span;
  if (!GetRailSystemSpan(&node, np, x, y, span)) return;
  for (const TKnooppunt* r : node.Railsysteem->Knooppunten) {
    // The skip function is optional; it is tested before the call because calling an empty
    // std::function throws.
    if (r == nullptr || (skip && skip(*r))) continue;
    for (const TKardonObjectPresentatie* qp : r->Presentaties) {
      const auto* q = static_cast<const TKnooppuntPresentatie*>(qp);
      if (!IsNodePresentationVisibleOnSheet(q, np.Sheet) || !AreRailsSideBySide(np, *q)) continue;
      TRect box;
      GetNodeSymbolRect(*q, box);
      // Circles on other nodes stay open, even when ownFilled is set.
      const bool filled = r == &node && ownFilled;
      // For a vertical rail the crossing takes its X from the rail and its Y from the line; it
      // counts if that X lies within the span and that Y within the rail's symbol. The horizontal
      // case below swaps the axes.
      if (q->Symbool == ksVerticaal && span.X1 <= q->X && q->X <= span.X2 && box.Top <= y && y <= box.Bottom)
        DrawRailConnectionCircle(dc, q->X, y, filled, lineStyleCode);
      else if (q->Symbool == ksHorizontaal && box.Left <= x && x <= box.Right && span.Y1 <= q->Y && q->Y <= span.Y2)
        DrawRailConnectionCircle(dc, x, q->Y, filled, lineStyleCode);
    }
  }
}

namespace {
// Starts at a lower corner of the symbol's box and moves inwards for shapes that do not reach it.
// A box of 40 by 40 gives 6 each way for an inset of 0.15 and 10 for 0.25.
void NodeAnchor(const TKnooppuntPresentatie& p, bool right, int32_t& x, int32_t& y) {
  TRect r;
  GetNodeSymbolRect(p, r);
  const int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
  x = right ? r.Right : r.Left;
  y = r.Bottom;
  double inset = 0;
  // This is a range test, so it depends on the order of the symbol constants: one inserted between
  // these two gets the same inset.
  if (p.Symbool >= ksDichteCirkel && p.Symbool <= ksHalfOpenCirkel) inset = 0.15;
  if (p.Symbool == ksDichteRuit || p.Symbool == ksOpenRuit) inset = 0.25;
  if (inset == 0) return;
  const int32_t dx = Truncate<int32_t>(inset * w), dy = Truncate<int32_t>(inset * h);
  x = right ? x - dx : x + dx;
  y -= dy;
}
}  // namespace

// The lower left, because the fault marker extends left and down from its point and so runs away
// from the symbol.
void GetNodeFaultAnchor(const TKnooppuntPresentatie& presentation, int32_t& x, int32_t& y) {
  NodeAnchor(presentation, false, x, y);
}
void GetNodeNoteAnchor(const TKnooppuntPresentatie& presentation, int32_t& x, int32_t& y) {
  NodeAnchor(presentation, true, x, y);
}

// Without an end segment no output is touched, so callers need to give the positions a value
// beforehand.
void GetBoundaryMarkPositions(const TTak& branch, const TTakPresentatie& presentation, int32_t end, bool reversed,
                              std::string nearText, std::string farText, TStringList& lines, int32_t& triangleX,
                              int32_t& triangleY, int32_t& textX, int32_t& textY) {
  TSegment s;
  if (!GetBranchEndSegment(branch, presentation, end, s)) return;
  // If just one text is present, dots take the other's place so that it stays clear which side is
  // meant; two blank texts stay blank.
  if (!IsBlankText(nearText) || !IsBlankText(farText)) {
    if (IsBlankText(nearText)) nearText = "...";
    if (IsBlankText(farText)) farText = "...";
  }
  lines.Clear();
  // The texts follow the direction of the segment: side by side in left-to-right order when it is
  // horizontal, otherwise with the upper end's text first, as Y grows downwards.
  if (s.Y1 == s.Y2) {
    lines.Add(s.X2 >= s.X1 ? nearText + "   " + farText : farText + "   " + nearText);
  } else if (s.Y2 > s.Y1) {
    lines.Add(nearText);
    lines.Add(farText);
  } else {
    lines.Add(farText);
    lines.Add(nearText);
  }
  const int32_t option = DrawingOptions().OpenSchakelaarSymbool;
  // The option holds two values: the last digit plus 1 is the scale k, the rest is the style.
  // Option 23 gives style 2 with k = 4.
  int32_t k = option % 10 + 1;
  const int32_t style = option / 10;
  const int32_t d = std::min(GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2), 15);
  // Chooses the side of the line for styles 1 and 2: -1 when the segment runs to the right and is
  // not reversed. Changing one of these flips the side, changing both restores it.
  const int32_t sigma = ((s.X2 >= s.X1) != reversed) ? -1 : 1;
  int32_t ta, tc, xa, xc;
  switch (style) {
    case 0:
      k = std::clamp(k, 1, 2);
      // ta and tc place the triangle along and across the segment, xa and xc the text. With d = 15
      // and k = 1 the triangle comes at 35 along and -20 across, the text at 45 and -30.
      ta = d + 10 * k + 10, tc = -(10 * k + 10), xa = d + 20 * k + 10, xc = -(20 * k + 10);
      break;
    case 1:
      k = std::clamp(k, 1, 9);
      ta = d + 25 * k, tc = 34 * k * sigma, xa = d + 35 * k, xc = 44 * k * sigma;
      break;
    case 2:
      k = std::clamp(k, 1, 9);
      ta = d + 25 * k, tc = 40 * k * sigma, xa = d + 35 * k, xc = 50 * k * sigma;
      break;
    case 3:
      k = std::clamp(k, 1, 2);
      ta = d + 10 * k + 10, tc = 10 * k + 20, xa = d + 20 * k + 10, xc = 20 * k + 20;
      break;
    default:
      // For another style the lines have been filled already, but both positions keep the caller's
      // values.
      return;
  }
  TPoint p;
  GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, ta, 0, tc, p);
  triangleX = p.X;
  triangleY = p.Y;
  GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, xa, 0, xc, p);
  textX = p.X;
  textY = p.Y;
}

}  // namespace wexa
