/*
 * Answers geometric questions on a 32-bit integer drawing plane: distances, angles, clamping, hit
 * tests of shapes, and overlap or crossing of segments and rectangles. The functions share no
 * state and hand results back by return value or reference parameter. Segment hit tests turn the
 * point into the segment's own frame through distance and angle, then finish as a widened box
 * test. Rectangle tests settle axis-parallel segments by box overlap and sloped ones by end points
 * first, edge crossings second. A TRect must have Left <= Right and Top <= Bottom to contain a
 * point.
 */
#include "core/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "core/model/kardonobject.h"
#include "core/model/numhelpers.h"
#include "platform/checked.h"

namespace wexa {

namespace geometry_detail {

// A whole number that must fit the 32-bit drawing plane.
int32_t ToDrawingCoordinate(double v) {
  // The negated range test also rejects NaN, for which every comparison is false. The upper bound
  // is exclusive because 2147483648 itself does not fit, and casting an out-of-range double is
  // undefined.
  if (!(v >= -2147483648.0 && v < 2147483648.0)) throw EIntOverflow();
  return static_cast<int32_t>(v);
}

bool IsInSpanInclusive(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace geometry_detail

using namespace geometry_detail;

double GetPointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

int32_t GetPointDistanceRounded(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return RoundHalfEven<int32_t>(GetPointDistance(x1, y1, x2, y2));
}

// The result runs from -pi/2 up to, but not including, 3pi/2, not the range of atan2: (-1, -1)
// gives pi/4 + pi = 5pi/4. Differences of two results may thus be a full turn off, which cosine
// and sine ignore. The zero vector gives 0.
double GetVectorAngle(double dx, double dy) {
  constexpr double pi = std::numbers::pi;
  if (dx == 0) {
    if (dy > 0) return pi / 2;
    if (dy < 0) return -pi / 2;
    return 0;
  }
  if (dy == 0) return dx < 0 ? pi : 0.0;
  const double a = std::atan(dy / dx);
  return dx < 0 ? a + pi : a;
}

// The offset from the first point is rounded, not the final coordinate, so direction matters:
// halfway from 1 to 4 gives 1 + 2 = 3, halfway from 4 to 1 gives 4 - 2 = 2.
void InterpolatePointInt(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double t, TPoint& point) {
  const double dx = static_cast<double>(CheckedSub(x2, x1));
  const double dy = static_cast<double>(CheckedSub(y2, y1));
  point.X = ToDrawingCoordinate(x1 + RoundHalfEvenValue(dx * t));
  point.Y = ToDrawingCoordinate(y1 + RoundHalfEvenValue(dy * t));
}

// The tests are independent, without else, so a rectangle started inside out takes its first point
// on all four sides.
void ExtendRectToPoint(int32_t x, int32_t y, TRect& rect) {
  if (x < rect.Left) rect.Left = x;
  if (x > rect.Right) rect.Right = x;
  if (y < rect.Top) rect.Top = y;
  if (y > rect.Bottom) rect.Bottom = y;
}

void ClampPointToRect(int32_t& x, int32_t& y, const TRect& rect) {
  ClampIntInPlace(x, rect.Left, rect.Right);
  ClampIntInPlace(y, rect.Top, rect.Bottom);
}

void ClampPointToPointPairBox(int32_t& x, int32_t& y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ClampIntInPlace(x, std::min(x1, x2), std::max(x1, x2));
  ClampIntInPlace(y, std::min(y1, y2), std::max(y1, y2));
}

// Each axis is snapped separately, so the result is one of the box's four corners. A tie goes to
// the lower side: on a span of 0 to 10, 5 becomes 0 and 6 becomes 10.
void SnapPointToNearestBoxEdge(int32_t& x, int32_t& y, int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2) {
  // Distances are taken in 64 bits because the difference of two 32-bit coordinates can overflow.
  auto nearer = [](int32_t p, int32_t a, int32_t b) {
    const int32_t lo = std::min(a, b);
    const int32_t hi = std::max(a, b);
    return std::llabs(int64_t{p} - hi) < std::llabs(int64_t{p} - lo) ? hi : lo;
  };
  x = nearer(px, x1, x2);
  y = nearer(py, y1, y2);
}

bool IsPointInRect(int32_t x, int32_t y, const TRect& rect) {
  return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

bool IsPointInWidenedBoxInt(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin) {
  return CheckedSub(std::min(x1, x2), margin) <= px && px <= CheckedAdd(std::max(x1, x2), margin) &&
         CheckedSub(std::min(y1, y2), margin) <= py && py <= CheckedAdd(std::max(y1, y2), margin);
}

bool IsPointInWidenedBox(double px, double py, double x1, double y1, double x2, double y2, double margin) {
  return std::min(x1, x2) - margin <= px && px <= std::max(x1, x2) + margin && std::min(y1, y2) - margin <= py &&
         py <= std::max(y1, y2) + margin;
}

// A side counts only along its own span, so the margin does not reach diagonally around corners.
// For a box of 0 to 10 with margin 2, (5, 12) hits and (11, 11) misses.
bool IsPointNearBoxOutline(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin) {
  const bool inX = IsInSpanInclusive(px, x1, x2);
  const bool inY = IsInSpanInclusive(py, y1, y2);
  auto near = [margin](int32_t a, int32_t b) { return std::llabs(int64_t{a} - b) <= margin; };
  return (inX && near(py, y1)) || (inX && near(py, y2)) || (near(px, x1) && inY) || (near(px, x2) && inY);
}

namespace geometry_detail {
struct EllipseTerms {
  double a, b, dx, dy;
};
// Half axes and the point's offset from the centre, computed in double so that sums and
// differences of extreme coordinates do not overflow.
EllipseTerms GetEllipseTerms(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double a = std::abs(double(x2) - x1) / 2;
  const double b = std::abs(double(y2) - y1) / 2;
  const double cx = (double(x1) + x2) / 2;
  const double cy = (double(y1) + y2) / 2;
  return {a, b, px - cx, py - cy};
}
}  // namespace geometry_detail

// The ellipse equation is multiplied out by both half axes, which avoids dividing by zero for a
// flat box; such a box contains no point. The outline itself is outside.
bool IsPointInEllipse(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const EllipseTerms e = GetEllipseTerms(px, py, x1, y1, x2, y2);
  const double ab = e.a * e.b;
  const double bdx = e.b * e.dx;
  const double ady = e.a * e.dy;
  return ab * ab > bdx * bdx + ady * ady;
}

// The margin changes the half axes in the product only, while the point's terms keep the original
// ones. With half axes 10 and 5 and margin 1, v must lie between 36² and 66², so on the horizontal
// axis offsets of 7.2 to 13.2 hit.
bool IsPointNearEllipseOutline(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t margin) {
  const EllipseTerms e = GetEllipseTerms(px, py, x1, y1, x2, y2);
  const double bdx = e.b * e.dx;
  const double ady = e.a * e.dy;
  const double v = bdx * bdx + ady * ady;
  const double inner = (e.a - margin) * (e.b - margin);
  const double outer = (e.a + margin) * (e.b + margin);
  return inner * inner <= v && v <= outer * outer;
}

// The slopes are fixed at 2, which fits a square box with y1 as its top: the apex lies halfway
// along y1 and the base on y2. In a box of 0 to 10, the row y = 4 runs from x = 3 to x = 7.
bool IsPointInTriangle(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!IsPointInWidenedBoxInt(px, py, x1, y1, x2, y2, 0)) return false;
  const int64_t rx = int64_t{px} - x1;
  return py >= int64_t{y2} - 2 * rx && py >= 2 * rx + 2 * int64_t{y1} - y2;
}

// The edges run at 45 degrees from the left and right corners, so the shape fits a square box. In
// a box of 0 to 10, x = 3 allows y from 2 to 8. With x1 > x2 nothing matches.
bool IsPointInDiamond(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!IsPointInWidenedBoxInt(px, py, x1, y1, x2, y2, 0)) return false;
  const int32_t cy = GetIntMidpoint(y1, y2);
  const int64_t h = std::llabs(int64_t{py} - cy);
  return h <= int64_t{px} - x1 && h <= int64_t{x2} - px;
}

bool DoesPointPairBoxOverlapRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRect& rect) {
  return std::max(x1, x2) >= rect.Left && std::min(x1, x2) <= rect.Right && std::max(y1, y2) >= rect.Top &&
         std::min(y1, y2) <= rect.Bottom;
}

bool DoesPointPairBoxOverlapRectDouble(const TRect& rect, double x1, double y1, double x2, double y2) {
  return std::max(x1, x2) >= rect.Left && std::min(x1, x2) <= rect.Right && std::max(y1, y2) >= rect.Top &&
         std::min(y1, y2) <= rect.Bottom;
}

// Each segment is judged by its bounding box, so a sloped one can count without touching the
// rectangle.
bool DoesPolylineBoxOverlapRect(std::span<const TPoint> points, const TRect& rect) {
  if (points.empty()) return false;
  if (points.size() == 1) return IsPointInRect(points[0].X, points[0].Y, rect);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    if (DoesPointPairBoxOverlapRect(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, rect)) return true;
  return false;
}

// Rotates the point so that A is the origin and B lies at (l, 0). Points at least as far from A as
// B is are rejected first, so the tolerance extends behind A but not past B, and swapping A and B
// can change the answer. A zero-length segment never matches.
bool IsPointNearSegment(double px, double py, double ax, double ay, double bx, double by, double tol) {
  const double d = GetPointDistance(ax, ay, px, py);
  const double l = GetPointDistance(ax, ay, bx, by);
  if (d >= l) return false;
  const double theta = GetVectorAngle(px - ax, py - ay) - GetVectorAngle(bx - ax, by - ay);
  return IsPointInWidenedBox(d * std::cos(theta), d * std::sin(theta), 0, 0, l, 0, tol);
}

bool IsPointNearSegmentInt(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t tol) {
  // Rounding comes before the comparison: a point at distance 9.6 on a segment of length 10 is
  // already rejected.
  const int32_t d = GetPointDistanceRounded(ax, ay, px, py);
  const int32_t l = GetPointDistanceRounded(ax, ay, bx, by);
  if (d >= l) return false;
  // The angles are held in single precision, as the hit test of the diagram always did.
  const float ap = static_cast<float>(GetVectorAngle(double(px) - ax, double(py) - ay));
  const float ab = static_cast<float>(GetVectorAngle(double(bx) - ax, double(by) - ay));
  const double theta = double(ap) - double(ab);
  const int32_t rx = RoundHalfEven<int32_t>(d * std::cos(theta));
  const int32_t ry = RoundHalfEven<int32_t>(d * std::sin(theta));
  return IsPointInWidenedBoxInt(rx, ry, 0, 0, l, 0, tol);
}

namespace geometry_detail {
// The crossing test of a sloped segment against the four edges of a rectangle, with the slope and
// offset of the segment's line in single precision.
bool DoesSlopedSegmentCrossRect(const TRect& r, double x1, double y1, double x2, double y2) {
  // Needs a segment that is neither vertical nor horizontal, since both the slope and its inverse
  // are used. A segment wholly inside crosses no edge and yields false, which is why callers test
  // the end points first.
  const float s = static_cast<float>((y2 - y1) / (x2 - x1));
  const float o = static_cast<float>(y1 - x1 * double(s));
  const double sd = s;
  const double od = o;
  if (IsInSpanInclusive(r.Left, x1, x2) && IsInSpanInclusive(sd * r.Left + od, r.Top, r.Bottom)) return true;
  if (IsInSpanInclusive(r.Right, x1, x2) && IsInSpanInclusive(sd * r.Right + od, r.Top, r.Bottom)) return true;
  if (IsInSpanInclusive(r.Top, y1, y2) && IsInSpanInclusive((r.Top - od) / sd, r.Left, r.Right)) return true;
  if (IsInSpanInclusive(r.Bottom, y1, y2) && IsInSpanInclusive((r.Bottom - od) / sd, r.Left, r.Right)) return true;
  return false;
}
bool IsRealPointInDrawingRect(double x, double y, const TRect& r) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}
}  // namespace geometry_detail

bool IsSegmentInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRect& rect) {
  // For an axis-parallel segment the bounding box is the segment itself, so this is exact and
  // keeps zero divisors out of the slope test.
  if (x1 == x2 || y1 == y2) return DoesPointPairBoxOverlapRect(x1, y1, x2, y2, rect);
  if (IsPointInRect(x1, y1, rect) || IsPointInRect(x2, y2, rect)) return true;
  return DoesSlopedSegmentCrossRect(rect, x1, y1, x2, y2);
}

bool IsSegmentInRectDouble(const TRect& rect, double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) return DoesPointPairBoxOverlapRectDouble(rect, x1, y1, x2, y2);
  if (IsRealPointInDrawingRect(x1, y1, rect) || IsRealPointInDrawingRect(x2, y2, rect)) return true;
  return DoesSlopedSegmentCrossRect(rect, x1, y1, x2, y2);
}

// Compares coordinates exactly and overlap strictly: spans 0 to 5 and 4 to 9 on one line overlap,
// 0 to 5 and 5 to 9 only touch and do not.
bool DoAxisParallelSegmentsOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4) {
  if (x1 == x2 && x2 == x3 && x3 == x4)
    return std::min(y3, y4) < std::max(y1, y2) && std::min(y1, y2) < std::max(y3, y4);
  if (y1 == y2 && y2 == y3 && y3 == y4)
    return std::min(x3, x4) < std::max(x1, x2) && std::min(x1, x2) < std::max(x3, x4);
  return false;
}

// Intersects the infinite lines; the two flags restrict the point to the segments. Parallel lines
// give false, even when they coincide. For (0, 0)-(10, 10) and (0, 10)-(10, 0), u = 10 / 2 = 5 and
// the result is (5, 5).
bool IntersectSegmentLines(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                           int32_t y4, bool withinFirst, bool withinSecond, int32_t& x, int32_t& y) {
  double rx, ry;
  if (x1 == x2) {
    if (x3 == x4) return false;
    const double s2 = (double(y3) - y4) / (double(x3) - x4);
    const double o2 = y3 - s2 * x3;
    rx = x1;
    ry = RoundHalfEvenValue(s2 * x1 + o2);
  } else {
    const double s1 = (double(y1) - y2) / (double(x1) - x2);
    const double o1 = y1 - s1 * x1;
    if (x3 == x4) {
      rx = x3;
      ry = RoundHalfEvenValue(o1 + s1 * x3);
    } else {
      const double s2 = (double(y3) - y4) / (double(x3) - x4);
      const double o2 = y3 - s2 * x3;
      if (s1 == s2) return false;
      const double u = (o2 - o1) / (s1 - s2);
      rx = RoundHalfEvenValue(u);
      // Uses the unrounded u, because a steep slope would magnify the rounding of x.
      ry = RoundHalfEvenValue(o1 + s1 * u);
    }
  }
  // Nearly parallel lines may meet far beyond anything that can be drawn.
  if (!(rx >= -2147483648.0 && rx < 2147483648.0 && ry >= -2147483648.0 && ry < 2147483648.0)) return false;
  // Written before the segment tests, so x and y may have changed even when the result is false.
  x = static_cast<int32_t>(rx);
  y = static_cast<int32_t>(ry);
  if (withinFirst && !IsPointInWidenedBoxInt(x, y, x1, y1, x2, y2, 0)) return false;
  if (withinSecond && !IsPointInWidenedBoxInt(x, y, x3, y3, x4, y4, 0)) return false;
  return true;
}

}  // namespace wexa
