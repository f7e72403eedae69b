/*
 * Checks the drawing geometry: angles, distances, clamping, hit tests on symbols and lines,
 * selection by rectangle, and overlaps and crossings of lines. Most tests run a table of cases
 * through one or more functions, and where an integer and a floating-point variant exist they
 * often get the same cases. Coordinates grow downwards, and the edge cases fix whether touching
 * counts and what happens when a result no longer fits 32 bits.
 */
#include "core/model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/checked.h"

namespace wexa {
namespace {

constexpr double kGeomPi = std::numbers::pi;
constexpr int32_t kGeomMaxInt = std::numeric_limits<int32_t>::max();

// The angles run from -pi/2 up to 3pi/2 and not from -pi to pi: direction (-1, -1) gives 5pi/4.
// The jump therefore lies at straight negative y, where the result is -pi/2.
TEST(Geometry, VectorAngleCoversEveryDirection) {
  struct Case {
    double dx, dy, angle;
  };
  const Case cases[] = {
      {0, 0, 0},      {1, 0, 0},           {-1, 0, kGeomPi},           {0, 1, kGeomPi / 2}, {0, -1, -kGeomPi / 2},
      {1, 1, kGeomPi / 4}, {-1, -1, 5 * kGeomPi / 4}, {1, -1, -kGeomPi / 4}, {-1, 1, 3 * kGeomPi / 4},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(GetVectorAngle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
}

TEST(Geometry, DistancesAndInterpolatedPoints) {
  EXPECT_DOUBLE_EQ(GetPointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(GetPointDistanceRounded(0, 0, 1, 1), 1);
  // Both differences are 4294967294, which makes the distance about 6.07e9, too large for the
  // 32-bit result.
  EXPECT_THROW(GetPointDistanceRounded(-kGeomMaxInt, -kGeomMaxInt, kGeomMaxInt, kGeomMaxInt), ERangeError);
  TPoint p;
  InterpolatePointInt(0, 0, 10, -5, 0.25, p);
  EXPECT_EQ(p, (TPoint{2, -1}));  // 2.5 and -1.25 rounded, halves to even
  EXPECT_THROW(InterpolatePointInt(0, 0, kGeomMaxInt, 0, 2.0, p), EIntOverflow);
  // The midpoint would be 0 and fit easily, but the difference between the two ends does not, and
  // that alone must throw.
  EXPECT_THROW(InterpolatePointInt(-kGeomMaxInt, 0, kGeomMaxInt, 0, 0.5, p), EIntOverflow);
}

TEST(Geometry, RectanglesGrowAndPointsAreClampedAndSnapped) {
  TRect r{0, 0, 10, 10};
  // Growing moves only the sides that the point lies beyond: left goes to -5 and bottom to 20,
  // while top and right stay.
  ExtendRectToPoint(-5, 20, r);
  EXPECT_EQ(r, (TRect{-5, 0, 10, 20}));
  int32_t x = 40, y = -3;
  ClampPointToRect(x, y, r);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
  x = 40;
  y = -3;
  // The two corners may come in any order. They span x 2 to 12 and y 4 to 8, so 40 becomes 12 and
  // -3 becomes 4.
  ClampPointToPointPairBox(x, y, 12, 8, 2, 4);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 4);
  SnapPointToNearestBoxEdge(x, y, 5, 9, 10, 0, 0, 10);
  EXPECT_EQ(x, 0);  // exactly halfway: the smaller coordinate
  EXPECT_EQ(y, 10);
  SnapPointToNearestBoxEdge(x, y, 6, -100, 10, 0, 0, 10);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
}

TEST(Geometry, SymbolHitTests) {
  struct Case {
    const char* shape;
    int32_t px, py;
    bool hit;
  };
  // Each shape fills the box from (0, 0) to (10, 10). The triangle has its tip at the top, so (5,
  // 1) hits and (1, 1) misses. The box is widened by 2 on each side: 12 is still inside and 13 is
  // not. The frame uses the same 2 around its outline, which leaves its centre a miss.
  const Case cases[] = {
      {"ellipse", 5, 5, true},    {"ellipse", 10, 5, false},  // on the outline is outside
      {"ellipse", 1, 1, false},   {"outline", 10, 5, true},   {"outline", 5, 5, false},
      {"outline", 11, 5, true},   {"outline", 13, 5, false},  {"triangle", 5, 1, true},
      {"triangle", 1, 1, false},  {"triangle", 5, 10, true},  {"triangle", 0, 10, true},
      {"triangle", 5, 11, false}, {"diamond", 5, 5, true},    {"diamond", 1, 5, true},
      {"diamond", 1, 1, false},   {"diamond", 10, 5, true},   {"diamond", 5, 0, true},
      {"box", 10, 12, true},      {"box", 13, 0, false},      {"frame", 5, 0, true},
      {"frame", 5, 5, false},     {"frame", 12, 9, true},     {"frame", 12, 13, false},
  };
  for (const Case& c : cases) {
    const std::string s = c.shape;
    bool hit = false;
    if (s == "ellipse") hit = IsPointInEllipse(c.px, c.py, 0, 0, 10, 10);
    if (s == "outline") hit = IsPointNearEllipseOutline(c.px, c.py, 0, 0, 10, 10, 1);
    if (s == "triangle") hit = IsPointInTriangle(c.px, c.py, 0, 0, 10, 10);
    if (s == "diamond") hit = IsPointInDiamond(c.px, c.py, 0, 0, 10, 10);
    // The box and frame calls pass the far corner first, so they also check that corner order does
    // not matter.
    if (s == "box") hit = IsPointInWidenedBoxInt(c.px, c.py, 10, 10, 0, 0, 2);
    if (s == "frame") hit = IsPointNearBoxOutline(c.px, c.py, 10, 10, 0, 0, 2);
    EXPECT_EQ(hit, c.hit) << s << " (" << c.px << ", " << c.py << ")";
  }
  // The point lies exactly on the border of the widened box, which counts as inside. Widening the
  // largest integer by 1 below has to throw and must not wrap round.
  EXPECT_TRUE(IsPointInWidenedBox(10.5, -0.5, 0, 0, 10, 10, 0.5));
  EXPECT_THROW(IsPointInWidenedBoxInt(0, 0, 0, 0, kGeomMaxInt, 10, 1), EIntOverflow);
}

TEST(Geometry, SegmentHitTests) {
  struct Case {
    double px, py;
    bool hit;
  };
  // Segment from A (0, 0) to B (10, 0), tolerance 2.
  const Case cases[] = {
      {5, 1.5, true}, {5, 2.5, false}, {-1, 0, true},  // one unit beyond A on the far side
      {10, 0, false},                                  // P = B: d = l
      {9, 0, true},   {-3, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointNearSegment(c.px, c.py, 0, 0, 10, 0, 2), c.hit) << c.px << ", " << c.py;
    // Everything is doubled for the integer variant so that the halves survive the cast: offset
    // 1.5 with tolerance 2 becomes 3 with tolerance 4, and 2.5 becomes 5.
    EXPECT_EQ(IsPointNearSegmentInt(static_cast<int32_t>(c.px * 2), static_cast<int32_t>(c.py * 2), 0, 0, 20, 0, 4),
              c.hit)
        << c.px << ", " << c.py;
  }
  // A sloped segment, rotated into its own frame.
  EXPECT_TRUE(IsPointNearSegment(4, 6, 0, 0, 10, 10, 1.5));
  // The distance to the diagonal is |x - y| / sqrt(2): 1.41 for (4, 6), within 1.5, and 2.83 for
  // (3, 7), outside it.
  EXPECT_FALSE(IsPointNearSegment(3, 7, 0, 0, 10, 10, 1.5));
  EXPECT_TRUE(IsPointNearSegmentInt(40, 60, 0, 0, 100, 100, 15));
  EXPECT_FALSE(IsPointNearSegmentInt(30, 70, 0, 0, 100, 100, 15));
}

TEST(Geometry, SelectionRectangleAgainstLines) {
  const TRect r{0, 0, 10, 10};
  struct Case {
    int32_t x1, y1, x2, y2;
    bool in;
  };
  // Overlapping bounding boxes are not enough for a hit: the last line runs from (-20, 0) to (0,
  // -20), so its box touches the corner (0, 0) while the line itself stays well away from it.
  const Case cases[] = {
      {-10, -10, 20, 20, true},  // crosses without an end point inside
      {-10, 5, 20, 5, true},     // horizontal through
      {-10, 11, 20, 11, false},  // horizontal below
      {5, 5, 30, 40, true},      // one end inside
      {-10, 30, 30, -10, true},  // touches the corner (10, 10) only
      {11, 0, 30, 20, false},    // right of the rectangle
      {-5, 20, 20, -5, true},
      {-20, 0, 0, -20, false},   // passes outside the corner (0, 0)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSegmentInRect(c.x1, c.y1, c.x2, c.y2, r), c.in) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(IsSegmentInRectDouble(r, c.x1, c.y1, c.x2, c.y2), c.in);
  }
  EXPECT_TRUE(IsSegmentInRectDouble(r, -0.5, 10.5, 0.5, 9.5));
  EXPECT_TRUE(DoesPointPairBoxOverlapRectDouble(r, -1, -1, 0, 0));  // touching counts
  EXPECT_FALSE(DoesPointPairBoxOverlapRect(11, 0, 12, 3, r));
}

TEST(Geometry, PolylineBoxes) {
  const TRect r{0, 0, 10, 10};
  // Without points there is no box, so nothing can overlap.
  EXPECT_FALSE(DoesPolylineBoxOverlapRect({}, r));
  const std::vector<TPoint> one{{5, 5}};
  EXPECT_TRUE(DoesPolylineBoxOverlapRect(one, r));
  const std::vector<TPoint> outside{{20, 20}, {30, 20}, {30, 11}};
  EXPECT_FALSE(DoesPolylineBoxOverlapRect(outside, r));
  const std::vector<TPoint> around{{20, 20}, {5, 20}, {5, -5}};
  EXPECT_TRUE(DoesPolylineBoxOverlapRect(around, r));
}

TEST(Geometry, OverlappingConnectionLines) {
  EXPECT_FALSE(DoAxisParallelSegmentsOverlap(0, 0, 0, 5, 0, 5, 0, 9));  // touch at an end only
  EXPECT_TRUE(DoAxisParallelSegmentsOverlap(0, 0, 0, 5, 0, 4, 0, 9));
  // The direction in which a segment is drawn makes no difference: these are the ranges 0 to 5 and
  // 4 to 9 again, with their ends swapped.
  EXPECT_TRUE(DoAxisParallelSegmentsOverlap(0, 5, 0, 0, 0, 9, 0, 4));
  EXPECT_TRUE(DoAxisParallelSegmentsOverlap(2, 3, 8, 3, 7, 3, 12, 3));
  EXPECT_FALSE(DoAxisParallelSegmentsOverlap(0, 0, 0, 5, 1, 0, 1, 5));
  EXPECT_FALSE(DoAxisParallelSegmentsOverlap(0, 0, 5, 5, 1, 1, 4, 4));  // diagonal lines never count
}

TEST(Geometry, CrossingPointsOfLines) {
  struct Case {
    int32_t x1, y1, x2, y2, x3, y3, x4, y4;
    bool withinFirst, withinSecond, found;
    int32_t x, y;
  };
  // The first two flags demand that the crossing lies within the first or the second segment;
  // without them the lines extend endlessly. The diagonal meets the line x = 7 at (7, 7), beyond
  // that segment's end at y = 3, so it is found without the flags and refused when withinSecond is
  // set. The nearly parallel pair crosses near x = -4e18, outside the 32-bit range, and counts as
  // not found.
  const Case cases[] = {
      {0, 0, 10, 10, 0, 10, 10, 0, true, true, true, 5, 5},
      {0, 0, 0, 10, 5, 0, 5, 10, false, false, false, 0, 0},  // two vertical lines
      {0, 0, 10, 0, 0, 5, 10, 5, false, false, false, 0, 0},  // parallel
      {3, -5, 3, 5, 0, 0, 10, 10, true, true, true, 3, 3},    // first vertical
      {0, 0, 10, 10, 7, 0, 7, 3, false, false, true, 7, 7},   // second vertical, beyond it
      {0, 0, 10, 10, 7, 0, 7, 3, false, true, false, 0, 0},
      {0, 0, 2, 2, 0, 10, 10, 0, true, false, false, 0, 0},
      {0, 0, 2, 2, 0, 10, 10, 0, false, true, true, 5, 5},
      // Nearly parallel lines meet beyond the drawing plane.
      {0, 0, 2000000000, 1, 0, 1, 1999999999, 2, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    const bool found =
        IntersectSegmentLines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, c.withinFirst, c.withinSecond, x, y);
    EXPECT_EQ(found, c.found) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    if (c.found) {
      EXPECT_EQ(x, c.x);
      EXPECT_EQ(y, c.y);
    }
  }
}

}  // namespace
}  // namespace wexa
