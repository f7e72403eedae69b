/*
 * Draws the line of a branch and puts an open-switch symbol at an end whose state is 0 or 2.
 * DrawBranchPolyline does the work, and the two-point line and the cable preview both go through
 * it. A symbol is drawn in the frame of its own end, so one set of shapes serves both ends.
 * Squares and knives cut the line short and are drawn before it; pennants and banners stand on the
 * full line and are drawn after it.
 */
#include "core/drawing/taklijn.h"

#include <algorithm>
#include <vector>

#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/routering.h"
#include "core/drawing/symboolframe.h"
#include "core/model/geometry.h"
#include "core/model/kopieren.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// The symbol at one end, in the end's frame: origin at the end, along toward its neighbour.
class TEndSymbol : public TSymbolFrame {
 public:
  TEndSymbol(const TDrawContext& dc, TPoint e, TPoint n) : TSymbolFrame(dc, e.X, e.Y, n.X, n.Y), e_(e), n_(n) {}
  // Pole and flags fly on the upper side of a line unless the end's flag is reversed.
  int32_t Side(bool reversed) const { return (n_.X >= e_.X) != reversed ? -1 : 1; }

 private:
  TPoint e_, n_;
};

}  // namespace

void DrawBranchPolyline(const TDrawContext& dc, std::span<const TPoint> points, int32_t firstState,
                        int32_t secondState, bool firstReversed, bool secondReversed, bool boundary,
                        bool smallSymbols) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  if (points.size() < 2 || !DoesPolylineBoxOverlapRect(points, dc.Clip)) return;
  const int32_t option = DrawingOptions().OpenSchakelaarSymbool;
  // The units digit of the option gives the size less one, the tens digit the style: 12 means
  // style 1 at size 3.
  const int32_t q0 = smallSymbols ? 1 : option % 10 + 1;
  const int32_t style = option / 10;
  const size_t n = points.size() - 1;
  int32_t a1 = GetPointDistanceRounded(points[0].X, points[0].Y, points[1].X, points[1].Y);
  int32_t a2 = GetPointDistanceRounded(points[n].X, points[n].Y, points[n - 1].X, points[n - 1].Y);
  const bool open1 = firstState == 0 || firstState == 2, open2 = secondState == 0 || secondState == 2;
  // On a single segment with both ends open the symbols could meet, so they go to a third of the
  // length: a length of 30 puts them at 10 and 20 instead of both at 15.
  if (points.size() == 2 && open1 && open2) {
    a1 /= 3;
    a2 /= 3;
  }
  a1 = std::min(a1, 15);
  a2 = std::min(a2, 15);
  std::vector<TPixelPoint> line;
  line.reserve(points.size());
  for (const TPoint& p : points) line.push_back(dc.P(p.X, p.Y));

  // The stub from the node stops at the square and lineEnd moves to its far side, so the polyline
  // leaves the inside empty. With a 15 and q 1 the stub ends at 10 and the line resumes at 20.
  auto square = [&](const TEndSymbol& f, double a, int32_t state, TPixelPoint& lineEnd) {
    const double q = boundary ? 2 : std::clamp(q0, 1, 2);
    f.MoveTo(0, 0);
    f.LineTo(a - 5 * q, 0);
    f.Polygon({{a - 5 * q, -5 * q}, {a + 5 * q, -5 * q}, {a + 5 * q, 5 * q}, {a - 5 * q, 5 * q}});
    double h = 5 * q;
    if (boundary) {
      f.Polygon({{a - 5, -5}, {a + 5, -5}, {a + 5, 5}, {a - 5, 5}});
      h = 5;
    }
    lineEnd = f.At(a + 5 * q, 0);
    // Partly open fills the square on one side of its diagonal; on a boundary h is 5, so only the
    // inner square is filled. The clear pen keeps the triangle from adding an outline and must be
    // restored for the line that follows.
    if (state == 2) {
      SaveCanvasPen(dc.Canvas);
      SetCanvasPenWidth(dc.Canvas, 1);
      SetCanvasPenStyle(dc.Canvas, psClear);
      SetCanvasBrushColorFromPen(dc.Canvas);
      SetCanvasBrushStyle(dc.Canvas, bsSolid);
      f.Polygon({{a - h, -h}, {a + h, -h}, {a + h, h}});
      SetCanvasBrushStyle(dc.Canvas, bsClear);
      RestoreCanvasPen(dc.Canvas);
    }
  };
  // The blade leaves the stub at 45 degrees over a gap of 10 q in the line. State 2 closes that
  // gap with a stroke.
  auto knife = [&](const TEndSymbol& f, double a, int32_t state, TPixelPoint& lineEnd) {
    const double q = std::clamp(q0, 1, 2);
    f.MoveTo(0, 0);
    f.LineTo(a - 5 * q, 0);
    f.LineTo(a + 5 * q, 10 * q);
    lineEnd = f.At(a + 5 * q, 0);
    if (state == 2) {
      f.MoveTo(a - 5 * q, 0);
      f.LineTo(a + 5 * q, 0);
    }
  };
  // The flag spans 24 to 10 on the pole with its tip at 17. Partly open fills only the part from
  // 17 down and leaves the upper edge as a line.
  auto pennant = [&](const TEndSymbol& f, double a, int32_t state, bool reversed) {
    const double q = std::clamp(q0, 1, 9), s = f.Side(reversed);
    f.PlainMoveTo(a, 0);
    f.PlainLineTo(a, 24 * s * q);
    if (state == 2) f.PlainLineTo(a + 15 * q, 17 * s * q);
    SetCanvasBrushColorFromPen(dc.Canvas);
    SetCanvasBrushStyle(dc.Canvas, bsSolid);
    const double top = state == 2 ? 17 * s * q : 24 * s * q;
    f.Polygon({{a, top}, {a + 15 * q, 17 * s * q}, {a, 10 * s * q}});
    if (boundary) f.Polygon({{a, top}, {a - 15 * q, 17 * s * q}, {a, 10 * s * q}});
    SetCanvasBrushStyle(dc.Canvas, bsClear);
  };
  // A boundary lengthens the pole from 18 to 30 for a second flag at 30 to 22. In state 2 the
  // lower flag is filled from 14 to 10 and outlined above that.
  auto banner = [&](const TEndSymbol& f, double a, int32_t state, bool reversed) {
    const double q = std::clamp(q0, 1, 9), s = f.Side(reversed);
    f.PlainMoveTo(a, 0);
    f.PlainLineTo(a, (boundary ? 30 : 18) * s * q);
    if (state == 2) {
      f.PlainLineTo(a + 15 * q, 18 * s * q);
      f.PlainLineTo(a + 15 * q, 14 * s * q);
    }
    SetCanvasBrushColorFromPen(dc.Canvas);
    SetCanvasBrushStyle(dc.Canvas, bsSolid);
    const double t = (state == 2 ? 14 : 18) * s * q;
    f.Polygon({{a, t}, {a + 15 * q, t}, {a + 15 * q, 10 * s * q}, {a, 10 * s * q}});
    if (boundary) f.Polygon({{a, 30 * s * q}, {a + 15 * q, 30 * s * q}, {a + 15 * q, 22 * s * q}, {a, 22 * s * q}});
    SetCanvasBrushStyle(dc.Canvas, bsClear);
  };

  // The second frame looks back from the last point, so a positive distance leads into the line at
  // both ends.
  const TEndSymbol first(dc, points[0], points[1]), second(dc, points[n], points[n - 1]);
  if (style == 0 || style == 3) {
    auto draw = [&](const TEndSymbol& f, double a, int32_t state, TPixelPoint& lineEnd) {
      if (style == 0)
        square(f, a, state, lineEnd);
      else
        knife(f, a, state, lineEnd);
    };
    // These calls overwrite the first and last pixel point, so they must come before the polyline.
    if (open1) draw(first, a1, firstState, line.front());
    if (open2) draw(second, a2, secondState, line.back());
    CanvasPolyline(dc.Canvas, line);
  } else if (style == 1 || style == 2) {
    CanvasPolyline(dc.Canvas, line);
    auto draw = [&](const TEndSymbol& f, double a, int32_t state, bool reversed) {
      if (style == 1)
        pennant(f, a, state, reversed);
      else
        banner(f, a, state, reversed);
    };
    if (open1) draw(first, a1, firstState, firstReversed);
    if (open2) draw(second, a2, secondState, secondReversed);
  } else {
    CanvasPolyline(dc.Canvas, line);
  }
}

void DrawBranchLine(const TDrawContext& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t firstState,
                    int32_t secondState, bool firstReversed, bool secondReversed, bool boundary, bool smallSymbols) {
  const TPoint points[] = {{x1, y1}, {x2, y2}};
  DrawBranchPolyline(dc, points, firstState, secondState, firstReversed, secondReversed, boundary, smallSymbols);
}

void DrawScaledSegment(const TDrawContext& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!DoesPointPairBoxOverlapRect(x1, y1, x2, y2, dc.Clip)) return;
  CanvasMoveTo(dc.Canvas, dc.X(x1), dc.Y(y1));
  CanvasLineTo(dc.Canvas, dc.X(x2), dc.Y(y2));
}

void DrawCablePreview(const TDrawContext& dc, const TKabel& cable, const TTakPresentatie& presentation, int32_t x1,
                      int32_t y1, int32_t x2, int32_t y2, int32_t firstState, int32_t secondState,
                      bool firstReversed, bool secondReversed, bool boundary, bool smallSymbols) {
  DrawBranchLine(dc, x1, y1, x2, y2, firstState, secondState, firstReversed, secondReversed, boundary, smallSymbols);
  // The loads get a copy with the straight course, so the caller's presentation keeps its own
  // corner points.
  TTakPresentatie straight;
  CopyBranchPresentation(presentation, straight);
  SetBranchCornerPoints(straight, x1, y1, 0, 0, x2, y2, 0, 0);
  DrawCableLoads(dc, cable, straight, true);
  // The copy holds its corner points by raw pointer, so they are freed by hand once the loads are
  // drawn.
  FreeCornerPoints(straight.FirstHoeken);
  FreeCornerPoints(straight.SecHoeken);
}

}  // namespace wexa
