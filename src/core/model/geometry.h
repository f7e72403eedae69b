// Geometric tests of the drawing plane: distances and angles, clamping and snapping of points,
// the hit tests of drawn symbols and lines, and the tests of a selection rectangle against lines.
// Drawing coordinates are 32-bit integers with y growing downward; every test includes its bounds
// unless it says strictly.
#pragma once

#include <cstdint>
#include <span>

namespace wexa {

// TPoint and TRect of the drawing plane are defined with the object bases
// (core/model/kardonobject.h).
struct TPoint;
struct TRect;

// Distances, angles and points. The integer versions throw std::overflow_error when a coordinate
// overflows and std::out_of_range when a distance does not fit 32 bits.
double GetPointDistance(double x1, double y1, double x2, double y2);
int32_t GetPointDistanceRounded(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Radians in -pi/2 up to but excluding 3 pi/2; the null vector gives 0.
double GetVectorAngle(double dx, double dy);
void InterpolatePointInt(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double t, TPoint& point);
void ExtendRectToPoint(int32_t x, int32_t y, TRect& rect);
void ClampPointToRect(int32_t& x, int32_t& y, const TRect& rect);
void ClampPointToPointPairBox(int32_t& x, int32_t& y, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The box corner coordinates nearest to (px, py), per axis; a tie gives the smaller coordinate.
void SnapPointToNearestBoxEdge(int32_t& x, int32_t& y, int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2);

// Points and boxes; a box is given by two corners in either order.
bool IsPointInRect(int32_t x, int32_t y, const TRect& rect);
bool IsPointInWidenedBoxInt(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin);
bool IsPointInWidenedBox(double px, double py, double x1, double y1, double x2, double y2, double margin);
bool IsPointNearBoxOutline(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin);
// Strictly inside the ellipse inscribed in the box.
bool IsPointInEllipse(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsPointNearEllipseOutline(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t margin);
// The upright triangle symbol with its base on y2, from x1 to x1 + (y2 - y1), apex on top.
bool IsPointInTriangle(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The diamond symbol with its side corners at (x1, centre) and (x2, centre) and sides of slope 1.
bool IsPointInDiamond(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Segments and polylines.
bool DoesPointPairBoxOverlapRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRect& rect);
bool DoesPointPairBoxOverlapRectDouble(const TRect& rect, double x1, double y1, double x2, double y2);
bool DoesPolylineBoxOverlapRect(std::span<const TPoint> points, const TRect& rect);
// Hit test of a line segment from A to B with tolerance tol; only points closer to A than B is can hit.
bool IsPointNearSegment(double px, double py, double ax, double ay, double bx, double by, double tol);
bool IsPointNearSegmentInt(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t tol);
// True when an end point lies in rect or the segment crosses one of its edges.
bool IsSegmentInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRect& rect);
bool IsSegmentInRectDouble(const TRect& rect, double x1, double y1, double x2, double y2);
// Two vertical segments on one x or two horizontal segments on one y that share more than an end point.
bool DoAxisParallelSegmentsOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4);
// The crossing point of the lines through the two segments, optionally required to lie within the box
// of the first and/or the second segment. False for parallel lines and for a crossing point that lies
// beyond the 32-bit drawing plane.
bool IntersectSegmentLines(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                           int32_t y4, bool withinFirst, bool withinSecond, int32_t& x, int32_t& y);

}  // namespace wexa
