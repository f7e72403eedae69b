/*
 * Works on coordinates that carry no label of their system: the value ranges of RD and WGS84 do
 * not overlap, so the numbers alone tell which one a pair is in. GetGeoDistance builds on those
 * range tests and on the conversions, and nearly all route code measures through it, including the
 * greedy chaining that orders a branch's geo series. The polygon and polyline functions stand
 * apart and treat their input as plain plane coordinates. A pair (0, 0) means "no position"
 * throughout, and distances that cannot be determined count as 0, so missing data leaves an
 * existing direction as it is. No state is kept between calls; functions change their arguments or
 * the network objects passed in.
 */
#include "core/engineering/geo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"

namespace wexa {

namespace geo_detail {

constexpr double kGeoPi = std::numbers::pi;
constexpr double kGeoDegToRad = kGeoPi / 180.0;

// The RD origin (Amersfoort) in WGS84 degrees.
constexpr double kRDOriginX = 155000.0;
// Both origins must describe the same point: the polynomials below give offsets from one origin to
// be added to the other, so changing one pair alone shifts each converted point.
constexpr double kRDOriginY = 463000.0;
constexpr double kOriginLat = 52.1551744;
constexpr double kOriginLon = 5.38720621;

// The Mercator radius must be the same in both directions, since it cancels only when a point is
// converted there and back. The great-circle radius is independent of it and scales real
// distances.
constexpr double kMercatorRadius = 6367000.0;
constexpr double kGreatCircleRadius = 6378137.0;

// One term c * a^p * b^q of a conversion polynomial in the two offsets from the origin.
struct GeoPolyTerm {
  int p;
  int q;
  double c;
};

// RD to WGS84: terms in dX^p dY^q giving seconds of arc.
constexpr GeoPolyTerm kLatTerms[] = {
    {0, 1, 3235.65389}, {2, 0, -32.58297}, {0, 2, -0.2475},  {2, 1, -0.84978}, {0, 3, -0.0655}, {2, 2, -0.01709},
    {1, 0, -0.00738},   {4, 0, 0.0053},    {2, 3, -0.00039}, {4, 1, 0.00033},  {1, 1, -0.00012},
};
constexpr GeoPolyTerm kLonTerms[] = {
    {1, 0, 5260.52916}, {1, 1, 105.94684}, {1, 2, 2.45656},  {3, 0, -0.81885}, {1, 3, 0.05594},   {3, 1, -0.05607},
    {0, 1, 0.01199},    {3, 2, -0.00256},  {1, 4, 0.00128},  {0, 2, 0.00022},  {2, 0, -0.00022},  {5, 0, 0.00026},
};
// WGS84 to RD: terms in dphi^p dlambda^q giving metres.
constexpr GeoPolyTerm kXTerms[] = {
    {0, 1, 190094.945}, {1, 1, -11832.228}, {2, 1, -114.221}, {0, 3, -32.391}, {1, 0, -0.705},
    {3, 1, -2.34},      {1, 3, -0.608},     {0, 2, -0.008},   {2, 3, 0.148},
};
constexpr GeoPolyTerm kYTerms[] = {
    {1, 0, 309056.544}, {0, 2, 3638.893}, {2, 0, 73.077}, {1, 2, -157.984}, {3, 0, 59.788},
    {0, 1, 0.433},      {2, 2, -6.439},   {1, 1, -0.032}, {0, 4, 0.092},    {1, 4, -0.054},
};

// Sums over a table whose length N is taken from the array itself, so a table can grow without a
// separate count. No table has a term with p = q = 0, so zero offsets give a sum of 0 and the
// origin maps exactly onto the other origin.
template <std::size_t N>
double SumGeoTerms(const GeoPolyTerm (&terms)[N], double a, double b) {
  double s = 0;
  for (const GeoPolyTerm& t : terms) s += t.c * std::pow(a, t.p) * std::pow(b, t.q);
  return s;
}

// Straight distance without a test of the coordinate system; it means metres only when both points
// are RD.
double GeoPlaneDistance(const TGeoPunt* a, const TGeoPunt* b) { return std::hypot(b->X - a->X, b->Y - a->Y); }

// Yields 0 when the two positions cannot be compared, so such a pair looks adjacent to callers.
// Comparisons between two ends then tie and fall to the first one.
double GeoPointDistance(double x1, double y1, const TGeoPunt* p) { return GetGeoDistance(x1, y1, p->X, p->Y, 0); }

// One non-zero coordinate is enough; only the exact pair (0, 0) counts as unset.
bool NodeHasGeoPosition(const TKnooppunt* node) { return node != nullptr && (node->GX != 0 || node->GY != 0); }

// One way of walking a branch's series: +k taken from its first point, -k from its last.
struct GeoChain {
  // Positions are 1-based because the sign carries the direction, and 0 has no sign. With three
  // series, {2, -1, 3} walks the second forwards, the first backwards and then the third forwards.
  std::vector<int32_t> order;
  // Sum of the gaps bridged between series, not of the lengths of the series themselves.
  double total = 0;
};

// Takes, from (x, y), the nearest unused series by either end again and again; adds the gap to
// the end point unless that is (0, 0).
void ChainGeoSeries(const std::vector<TGeoSerie>& series, std::vector<bool>& used, double x, double y, double endX,
                    double endY, GeoChain& chain) {
  // Each round marks one series as used, so the loop ends after at most series.size() rounds plus
  // the one that finds nothing. Empty series are passed over and so do not appear in the order.
  for (;;) {
    int32_t best = 0;  // signed 1-based position
    double bestDistance = 0;
    for (std::size_t k = 0; k < series.size(); ++k) {
      if (used[k] || series[k].empty()) continue;
      const double dFirst = GeoPointDistance(x, y, series[k].front());
      const double dLast = GeoPointDistance(x, y, series[k].back());
      const int32_t pos = static_cast<int32_t>(k) + 1;
      // Both comparisons are strict, so on equal distances the earlier series wins, and within a
      // series its first point wins over its last.
      if (best == 0 || dFirst < bestDistance) {
        best = pos;
        bestDistance = dFirst;
      }
      if (dLast < bestDistance) {
        best = -pos;
        bestDistance = dLast;
      }
    }
    if (best == 0) break;
    const std::size_t k = static_cast<std::size_t>(std::abs(best) - 1);
    used[k] = true;
    chain.order.push_back(best);
    chain.total += bestDistance;
    // The walk leaves a series at the end opposite to the one it entered, and the next search
    // starts from there.
    const TGeoPunt* next = best > 0 ? series[k].back() : series[k].front();
    x = next->X;
    y = next->Y;
  }
  // Counting the last gap makes the total favour a chain that finishes near the second node, which
  // matters when OrderBranchGeoSeries compares trials.
  if (endX != 0 || endY != 0) chain.total += GetGeoDistance(x, y, endX, endY, 0);
}

// The vertices of the triangulation walk: a circular list in walking order over the array.
struct TVertex {
  // Links are indices into the vertex vector. A clipped vertex stays in the vector and is merely
  // skipped by its neighbours' links.
  int32_t Previous;
  int32_t Next;
  double x;
  double y;
};

// Z component of the cross product: positive when b lies counter-clockwise of a, 0 when they are
// parallel.
double GeoCross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Stores the corners counter-clockwise whatever order they arrive in. The sum s is minus twice the
// signed area: (0,0), (1,0), (0,1) gives 0 - 1 + 0 = -1, so that order is kept; the reverse order
// gives +1 and is turned round.
void AddTriangle(TTriangulationTriangles& triangles, const TTriangulationPoint& a, const TTriangulationPoint& b,
                 const TTriangulationPoint& c) {
  const double s = (b.x - a.x) * (b.y + a.y) + (c.x - b.x) * (c.y + b.y) + (a.x - c.x) * (a.y + c.y);
  if (s < 0)
    triangles.push_back({a, b, c});
  else
    triangles.push_back({c, b, a});
}

// Expects at least four points; TriangulatePolygon handles smaller inputs before calling. A
// successful run appends n - 2 triangles, while a failed one leaves those already cut in the
// output, which the caller clears.
bool ClipEars(const TTriangulationPolygon& polygon, TTriangulationTriangles& triangles) {
  const std::size_t n = polygon.size();
  // Builds up twice the signed area, positive for a counter-clockwise polygon. Only its sign is
  // used.
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TTriangulationPoint& p = polygon[i];
    const TTriangulationPoint& q = polygon[(i + 1) % n];
    area += (p.x - q.x) * (p.y + q.y);
  }
  // Linked so that the walk runs counter-clockwise: along the array, or against it for a
  // clockwise polygon. The walk starts at the array's first vertex either way.
  const bool forward = area >= 0;
  std::vector<TVertex> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto before = static_cast<int32_t>((i + n - 1) % n);
    const auto after = static_cast<int32_t>((i + 1) % n);
    v[i] = {forward ? before : after, forward ? after : before, polygon[i].x, polygon[i].y};
  }
  // Compared with cross products, so it is an absolute area in the polygon's own units and does
  // not scale with the polygon.
  constexpr double eps = 1e-14;
  auto point = [&](int32_t i) { return TTriangulationPoint{v[i].x, v[i].y}; };
  int32_t cur = 0;
  // The vertex at which the walk last made progress. Coming back to it without having cut anything
  // means that no remaining vertex is an ear.
  int32_t mark = 0;
  // Previous and Next are equal once two vertices remain, which is when the last triangle has been
  // cut.
  while (v[cur].Previous != v[cur].Next) {
    const int32_t ip = v[cur].Previous;
    const int32_t in = v[cur].Next;
    const TVertex& P = v[ip];
    const TVertex& V = v[cur];
    const TVertex& N = v[in];
    // A strictly convex corner is required: with the walk counter-clockwise, a reflex or straight
    // corner gives a cross product of at most eps.
    bool ear = GeoCross(V.x - P.x, V.y - P.y, N.x - V.x, N.y - V.y) > eps;
    if (ear) {
      // Tests the vertices still linked outside the candidate triangle. One that lies inside it,
      // or on its edge within eps, rules the ear out because the cut would run across the polygon.
      for (int32_t w = N.Next; w != ip; w = v[w].Next) {
        const TVertex& W = v[w];
        // Vertices with the same position as a corner are passed over. Otherwise a polygon that
        // touches itself at a point would have its ears there refused.
        if ((W.x == P.x && W.y == P.y) || (W.x == V.x && W.y == V.y) || (W.x == N.x && W.y == N.y)) continue;
        if (GeoCross(N.x - V.x, N.y - V.y, W.x - V.x, W.y - V.y) >= -eps &&
            GeoCross(V.x - P.x, V.y - P.y, W.x - P.x, W.y - P.y) >= -eps &&
            GeoCross(P.x - N.x, P.y - N.y, W.x - N.x, W.y - N.y) >= -eps) {
          ear = false;
          break;
        }
      }
    }
    if (ear) {
      AddTriangle(triangles, point(ip), point(cur), point(in));
      // Unlinking the tip is enough to remove it. The walk goes on from the following vertex, and
      // the mark moves along so that it never rests on a removed vertex.
      v[ip].Next = in;
      v[in].Previous = ip;
      cur = in;
      mark = in;
    } else {
      cur = in;
      if (cur == mark) return false;
    }
  }
  return true;
}

}  // namespace geo_detail

using namespace geo_detail;

// The lower bound of 10000 on X is far above any longitude, so a valid RD pair can never pass as
// WGS84 or the other way round.
bool IsValidRDCoordinate(double X, double Y) {
  return X >= 10000 && X <= 300000 && Y >= 300000 && Y <= 630000;
}

// Refusing an exact 0 makes an unset (0, 0) invalid here as well, so GetGeoDistance does not
// measure to a point on the equator.
bool IsValidWGS84Coordinate(double Lat, double Lon) {
  return Lat != 0 && Lon != 0 && Lat >= -90 && Lat <= 90 && Lon >= -180 && Lon <= 180;
}

bool IsWithinRDRegion(double Lat, double Lon) {
  return Lat >= 50.6718 && Lat <= 53.636 && Lon >= 3.33602 && Lon <= 7.57939;
}

// Offsets are scaled to units of 100 km, and the sums in arc seconds are divided by 3600 to give
// degrees. For a point 10 km north of the origin dX = 0 and dY = 0.1, so the latitude sum is about
// 323.563 seconds, or 0.08988 degrees.
void ConvertRDToWGS84(double& Lat, double& Lon, double X, double Y) {
  const double dX = (X - kRDOriginX) * 1e-5;
  const double dY = (Y - kRDOriginY) * 1e-5;
  Lat = kOriginLat + SumGeoTerms(kLatTerms, dX, dY) / 3600.0;
  Lon = kOriginLon + SumGeoTerms(kLonTerms, dX, dY) / 3600.0;
}

void ConvertWGS84ToRD(double& X, double& Y, double Lat, double Lon) {
  // The factor 0.36 turns degrees into units of 10000 arc seconds (3600 / 10000), the unit that
  // the X and Y tables expect.
  const double dPhi = 0.36 * (Lat - kOriginLat);
  const double dLambda = 0.36 * (Lon - kOriginLon);
  X = kRDOriginX + SumGeoTerms(kXTerms, dPhi, dLambda);
  Y = kRDOriginY + SumGeoTerms(kYTerms, dPhi, dLambda);
}

void ConvertWGS84ToMercator(double& X, double& Y, double Lat, double Lon) {
  const double phi = Lat * kGeoDegToRad;
  X = Lon * kGeoDegToRad * kMercatorRadius;
  // Equals ln(tan(phi) + sec(phi)), which grows without bound towards the poles.
  // ConvertMercatorToWGS84 inverts it with atan(sinh(y)).
  Y = std::log(std::tan(phi) + 1.0 / std::cos(phi)) * kMercatorRadius;
}

void ConvertMercatorToWGS84(double& Lat, double& Lon, double X, double Y) {
  Lon = (X / kMercatorRadius) / kGeoDegToRad;
  Lat = std::atan(std::sinh(Y / kMercatorRadius)) / kGeoDegToRad;
}

void ConvertMercatorToRD(double& X, double& Y) {
  double lat, lon;
  // The result goes to locals first because X and Y are both input and output.
  ConvertMercatorToWGS84(lat, lon, X, Y);
  if (IsWithinRDRegion(lat, lon)) {
    ConvertWGS84ToRD(X, Y, lat, lon);
  } else {
    X = 0;
    Y = 0;
  }
}

// Lat and Lon are written even when the result is false; they then hold Y and X unconverted. Note
// the swap: a stored WGS84 point has its longitude in X.
bool ConvertGeoPointToWGS84(double& Lat, double& Lon, double X, double Y) {
  if (IsValidRDCoordinate(X, Y)) {
    ConvertRDToWGS84(Lat, Lon, X, Y);
    return true;
  }
  Lat = Y;
  Lon = X;
  return IsValidWGS84Coordinate(Lat, Lon);
}

// Haversine formula on a sphere, which stays accurate for points close together. One degree of
// latitude comes out as about 111319.5 m.
double GetGreatCircleDistance(double Lat1, double Lon1, double Lat2, double Lon2) {
  const double sLat = std::sin((Lat2 - Lat1) * kGeoDegToRad / 2);
  const double sLon = std::sin((Lon2 - Lon1) * kGeoDegToRad / 2);
  const double h = sLat * sLat + std::cos(Lat1 * kGeoDegToRad) * std::cos(Lat2 * kGeoDegToRad) * sLon * sLon;
  return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * kGreatCircleRadius;
}

// Goes through latitude and longitude because lengths in the Mercator plane are stretched more the
// further they lie from the equator.
double GetMercatorDistance(double X1, double Y1, double X2, double Y2) {
  double lat1, lon1, lat2, lon2;
  ConvertMercatorToWGS84(lat1, lon1, X1, Y1);
  ConvertMercatorToWGS84(lat2, lon2, X2, Y2);
  return GetGreatCircleDistance(lat1, lon1, lat2, lon2);
}

// Tries equal systems first and then the mixed pairs, where the WGS84 point is converted to RD if
// it lies in the RD region. For example (155000, 463000) against (5.38720621, 52.1551744) gives 0,
// because the second converts to the RD origin. Latitude and longitude helpers take Y before X.
double GetGeoDistance(double X1, double Y1, double X2, double Y2, double Fallback) {
  if (IsValidRDCoordinate(X1, Y1) && IsValidRDCoordinate(X2, Y2)) return std::hypot(X2 - X1, Y2 - Y1);
  if (IsValidWGS84Coordinate(Y1, X1) && IsValidWGS84Coordinate(Y2, X2)) return GetGreatCircleDistance(Y1, X1, Y2, X2);
  if (IsValidRDCoordinate(X1, Y1) && IsWithinRDRegion(Y2, X2)) {
    double x, y;
    ConvertWGS84ToRD(x, y, Y2, X2);
    return std::hypot(x - X1, y - Y1);
  }
  if (IsWithinRDRegion(Y1, X1) && IsValidRDCoordinate(X2, Y2)) {
    double x, y;
    ConvertWGS84ToRD(x, y, Y1, X1);
    return std::hypot(X2 - x, Y2 - y);
  }
  return Fallback;
}

bool IsPointInPolygon(const TPointArray& polygon, const TPointF& point) {
  bool inside = false;
  const std::size_t n = polygon.size();
  const double x = point.x;
  const double y = point.y;
  // j trails i by one and starts at the last vertex, which supplies the closing edge. For an empty
  // polygon n - 1 wraps round, but the loop body does not run.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = polygon[i].x, yi = polygon[i].y;
    const double xj = polygon[j].x, yj = polygon[j].y;
    // Exactly one end of the edge must lie above y, so a ray through a shared vertex is not
    // counted twice. It also excludes horizontal edges, and with them a division by zero, because
    // the test on y is evaluated first.
    if (((yi <= y && y < yj) || (yj <= y && y < yi)) && x < xi + (xj - xi) * (y - yi) / (yj - yi)) inside = !inside;
  }
  return inside;
}

// Cohen-Sutherland clipping. The inputs are taken by value, so the same variables may serve as
// input and output. When the result is false the outputs may hold a partly moved segment.
bool ClipSegmentToRect(double& X1, double& Y1, double& X2, double& Y2, double inX1, double inY1, double inX2,
                       double inY2, double XMin, double YMin, double XMax, double YMax) {
  // Bit code of the sides a point lies beyond: 1 above YMax, 2 below YMin, 4 left of XMin, 8 right
  // of XMax. Points on the border get 0 and count as inside.
  auto outCode = [&](double x, double y) {
    int code = 0;
    if (y < YMin)
      code |= 2;
    else if (y > YMax)
      code |= 1;
    if (x < XMin)
      code |= 4;
    else if (x > XMax)
      code |= 8;
    return code;
  };
  X1 = inX1;
  Y1 = inY1;
  X2 = inX2;
  Y2 = inY2;
  int c1 = outCode(X1, Y1);
  int c2 = outCode(X2, Y2);
  // Each move puts one end on an edge line and clears that bit for good: a handful of rounds at most.
  for (int round = 0; round < 16; ++round) {
    if (c1 == 0 && c2 == 0) return true;
    // A shared bit means both ends lie beyond the same side, so the segment cannot touch the
    // rectangle. Passing this test also means the ends differ in the coordinate divided by below.
    if ((c1 & c2) != 0) return false;
    // Works on the first end until it is inside, then on the second. In the rectangle 0..10 by
    // 0..10, the segment (-5,5)-(5,5) has codes 4 and 0; its first end moves to (0,5) and the next
    // round accepts it.
    const int code = c1 != 0 ? c1 : c2;
    double x, y;
    if (code & 2) {
      y = YMin;
      x = X1 + (y - Y1) * (X2 - X1) / (Y2 - Y1);
    } else if (code & 1) {
      y = YMax;
      x = X1 + (y - Y1) * (X2 - X1) / (Y2 - Y1);
    } else if (code & 8) {
      x = XMax;
      y = Y1 + (x - X1) * (Y2 - Y1) / (X2 - X1);
    } else {
      x = XMin;
      y = Y1 + (x - X1) * (Y2 - Y1) / (X2 - X1);
    }
    // Tells the two ends apart reliably: the second is chosen only when c1 is 0, and code is then
    // non-zero.
    if (code == c1) {
      X1 = x;
      Y1 = y;
      c1 = outCode(X1, Y1);
    } else {
      X2 = x;
      Y2 = y;
      c2 = outCode(X2, Y2);
    }
  }
  return false;
}

// Quicksort with both bounds inclusive; equal values may change their relative order. RZReal must
// be filled in for each object in the range before the call. An empty list passed as 0 and -1
// returns at once.
void SortListByValue(std::vector<TKardonObject*>& list, int32_t lo, int32_t hi) {
  if (lo >= hi) return;
  // Bounds are checked once here so that the partition can index freely.
  (void)list.at(static_cast<std::size_t>(lo));
  (void)list.at(static_cast<std::size_t>(hi));
  int32_t i = lo;
  int32_t j = hi;
  // The pivot is copied as a value, since the swaps may move the object it came from.
  const double pivot = list[static_cast<std::size_t>(lo + (hi - lo) / 2)]->RZReal;
  while (i <= j) {
    while (list[static_cast<std::size_t>(i)]->RZReal < pivot) ++i;
    while (list[static_cast<std::size_t>(j)]->RZReal > pivot) --j;
    // Equal values are swapped too and both indices move on, which guarantees progress when many
    // values are the same.
    if (i <= j) {
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  }
  if (lo < j) SortListByValue(list, lo, j);
  if (i < hi) SortListByValue(list, i, hi);
}

// Graham scan. The point with the smallest y, and of those the largest x, is surely on the hull;
// it is taken out, the others are sorted around it, and corners that do not turn left are removed.
bool ComputeConvexHull(TPointArray& points) {
  if (points.size() < 3) return false;
  std::size_t pivotIndex = 0;
  double bestY = 1e10;
  double bestX = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPointF& p = points[i];
    if (p.y < bestY || (p.y == bestY && p.x > bestX)) {
      pivotIndex = i;
      bestY = p.y;
      bestX = p.x;
    }
  }
  // Copied before its slot is overwritten by the last point. That shuffles the list, which does
  // not matter because it is sorted next.
  const TPointF pivot = points[pivotIndex];
  points[pivotIndex] = points.back();
  points.pop_back();

  // Ordered counter-clockwise around the pivot; points on one ray from the pivot nearest first.
  struct Keyed {
    TPointF p;
    double key;
    double distance;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(points.size());
  for (const TPointF& p : points) {
    const double d = std::hypot(double(pivot.x) - p.x, double(pivot.y) - p.y);
    // The key is minus the cosine of the direction from the pivot: -1 straight to the right, 0
    // straight up, 1 straight to the left. Since no point lies below the pivot, ascending keys run
    // counter-clockwise without computing angles. A duplicate of the pivot gets 0 instead of a
    // division by zero.
    keyed.push_back({p, d == 0 ? 0.0 : (double(pivot.x) - p.x) / d, d});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.key < b.key || (a.key == b.key && a.distance < b.distance);
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) points[i] = keyed[i].p;

  std::size_t i = 1;
  std::size_t last = points.size() - 1;
  do {
    // The first point has no predecessor in the list, so after stepping back to it the scan moves
    // on to index 1.
    if (i == 0) {
      i = 1;
      continue;
    }
    const TPointF& a = points[i - 1];
    const TPointF& b = points[i];
    const TPointF& c = i == last ? pivot : points[i + 1];
    const double abx = (double(a.x) - b.x) / 1000, aby = (double(a.y) - b.y) / 1000;
    const double cbx = (double(c.x) - b.x) / 1000, cby = (double(c.y) - b.y) / 1000;
    // Negative means a left turn at b, which keeps it: a (0,0), b (1,0), c (1,1) gives -1 before
    // scaling. The division by 1000 does not affect the sign. Straight corners are dropped too,
    // and the index steps back because the removal changes the turn at the previous point.
    if (abx * cby - aby * cbx < 0) {
      ++i;
    } else {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      --last;
      --i;
    }
  } while (i < last);
  // The pivot returns as the last element, so the list starts with the next corner after it.
  points.push_back(pivot);
  return true;
}

void ScalePolygonAboutCentre(TPointArray& points, double factor) {
  if (points.empty()) return;
  // The box starts from the first point, so that coordinates of any sign give their true extent.
  double minX = points[0].x, maxX = points[0].x;
  double minY = points[0].y, maxY = points[0].y;
  for (const TPointF& p : points) {
    minX = std::min(minX, double(p.x));
    maxX = std::max(maxX, double(p.x));
    minY = std::min(minY, double(p.y));
    maxY = std::max(maxY, double(p.y));
  }
  const double cx = minX + (maxX - minX) / 2;
  const double cy = minY + (maxY - minY) / 2;
  for (TPointF& p : points) {
    p.x = static_cast<float>(cx + factor * (p.x - cx));
    p.y = static_cast<float>(cy + factor * (p.y - cy));
  }
}

bool TriangulatePolygon(const TTriangulationPolygon& polygon, TTriangulationTriangles& triangles) {
  triangles.clear();
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  if (n == 3) {
    AddTriangle(triangles, polygon[0], polygon[1], polygon[2]);
    return true;
  }
  // Looks for one turning direction at all corners. A straight corner gives 0 and counts as
  // non-negative, so a clockwise polygon that has one is left to ear clipping.
  bool allNegative = true;
  bool allNonNegative = true;
  for (std::size_t i = 0; i < n; ++i) {
    const TTriangulationPoint& pi = polygon[i];
    const TTriangulationPoint& pj = polygon[(i + 1) % n];
    const TTriangulationPoint& pk = polygon[(i + 2) % n];
    const double c = GeoCross(pk.x - pj.x, pk.y - pj.y, pi.x - pj.x, pi.y - pj.y);
    if (c < 0)
      allNonNegative = false;
    else
      allNegative = false;
  }
  if (allNegative || allNonNegative) {
    // A fan from the first point gives n - 2 triangles without searching for ears.
    for (std::size_t i = 1; i + 1 < n; ++i) AddTriangle(triangles, polygon[0], polygon[i], polygon[i + 1]);
    return true;
  }
  if (!ClipEars(polygon, triangles)) {
    triangles.clear();
    return false;
  }
  return !triangles.empty();
}

// Each pointer must be valid. The end points are kept whatever the tolerance, and lists of one
// point keep that point.
void SimplifyPolyline(const std::vector<TGeoPunt*>& points, std::vector<bool>& keep, double tolerance) {
  const std::size_t n = points.size();
  keep.assign(n, false);
  if (n < 2) {
    keep.assign(n, true);
    return;
  }
  keep.front() = true;
  keep.back() = true;
  // Distances are compared squared, which avoids a square root for each point.
  const double tol2 = tolerance * tolerance;
  // Ranges still to split; each is independent of the others, so the order does not matter.
  std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, n - 1}};
  while (!ranges.empty()) {
    const auto [ia, ib] = ranges.back();
    ranges.pop_back();
    if (ib <= ia + 1) continue;
    const TGeoPunt* A = points[ia];
    const TGeoPunt* B = points[ib];
    const double bx = B->IX - A->IX, by = B->IY - A->IY;
    const double len2 = bx * bx + by * by;
    double best = -1;
    std::size_t bestIndex = ia;
    for (std::size_t i = ia + 1; i < ib; ++i) {
      const TGeoPunt* P = points[i];
      const double px = P->IX - A->IX, py = P->IY - A->IY;
      // The projection on AB decides what the distance is measured to: A before the start, B
      // beyond the end, otherwise the foot on the segment. Using the segment and not the endless
      // line keeps points where a route doubles back.
      const double m = px * bx + py * by;
      double dx, dy;
      if (m <= 0) {
        dx = px;
        dy = py;
      } else if (m > len2) {
        dx = P->IX - B->IX;
        dy = P->IY - B->IY;
      } else {
        const double f = len2 == 0 ? 0 : m / len2;
        dx = px - f * bx;
        dy = py - f * by;
      }
      const double d2 = dx * dx + dy * dy;
      if (d2 > best) {
        best = d2;
        bestIndex = i;
      }
    }
    // Strictly greater, so a point exactly at the tolerance is dropped. With A (0,0), B (10,0), P
    // (5,3) and tolerance 2, f = 50/100, the squared distance is 9 against 4, and P is kept and
    // splits the range.
    if (best > tol2) {
      keep[bestIndex] = true;
      ranges.push_back({ia, bestIndex});
      ranges.push_back({bestIndex, ib});
    }
  }
}

// Works in three steps: find a walking order, rearrange the series (and optionally the cable
// parts) by it, then turn the routes of the parts. The series list is replaced, so references to
// its elements do not survive the call.
void OrderBranchGeoSeries(TTak* branch, bool alsoCableParts) {
  if (branch == nullptr) return;
  std::vector<TGeoSerie>& series = branch->GeoSeriesLijst;
  const TKnooppunt* first = branch->FirstKnoop;
  const TKnooppunt* second = branch->SecKnoop;
  const double endX = second != nullptr ? second->GX : 0;
  const double endY = second != nullptr ? second->GY : 0;

  GeoChain chain;
  // A positioned first node fixes the start, and one greedy walk is enough.
  if (NodeHasGeoPosition(first)) {
    std::vector<bool> used(series.size(), false);
    ChainGeoSeries(series, used, first->GX, first->GY, endX, endY, chain);
  } else {
    // Without a start position, each non-empty series is tried as the beginning in both
    // directions, and the chain with the smallest total of gaps wins; on a tie the earliest trial
    // stays. The work grows with the cube of the number of series.
    bool found = false;
    for (std::size_t k = 0; k < series.size(); ++k) {
      if (series[k].empty()) continue;
      const int32_t pos = static_cast<int32_t>(k) + 1;
      for (const int32_t signedPos : {pos, -pos}) {
        GeoChain trial;
        trial.order.push_back(signedPos);
        std::vector<bool> used(series.size(), false);
        used[k] = true;
        // The starting series is already in the chain, so the walk continues from its far end: the
        // last point when taken forwards, the first when taken backwards.
        const TGeoPunt* from = signedPos > 0 ? series[k].back() : series[k].front();
        ChainGeoSeries(series, used, from->X, from->Y, endX, endY, trial);
        if (!found || trial.total < chain.total) {
          chain = std::move(trial);
          found = true;
        }
      }
    }
  }

  // Part i goes with the i-th series that holds points.
  std::vector<std::size_t> rank(series.size(), 0);
  // Must be computed before the series are moved out below, because it depends on which of them
  // hold points. With series {filled, empty, filled}, the third gets rank 1 and so belongs to the
  // second cable part.
  for (std::size_t k = 0, r = 0; k < series.size(); ++k)
    if (!series[k].empty()) rank[k] = r++;

  // Series in chain order, those taken by their last point reversed; empty series drop out.
  std::vector<TGeoSerie> ordered;
  ordered.reserve(chain.order.size());
  for (const int32_t signedPos : chain.order) {
    TGeoSerie s = std::move(series[static_cast<std::size_t>(std::abs(signedPos) - 1)]);
    if (signedPos < 0) ReverseList(s);
    ordered.push_back(std::move(s));
  }

  if (alsoCableParts && GetBranchKindCode(branch) == tkKabel) {
    auto* cable = static_cast<TKabel*>(branch);
    // Parts can be matched to series only when there are as many parts as non-empty series;
    // otherwise their order is left alone. This also keeps each rank within the part list.
    if (cable->Kabeldelen.size() == ordered.size()) {
      std::vector<TKabeldeel*> parts;
      parts.reserve(ordered.size());
      for (const int32_t signedPos : chain.order)
        parts.push_back(cable->Kabeldelen[rank[static_cast<std::size_t>(std::abs(signedPos) - 1)]]);
      cable->Kabeldelen = std::move(parts);
    }
  }
  series = std::move(ordered);

  if (GetBranchKindCode(branch) == tkKabel) {
    auto* cable = static_cast<TKabel*>(branch);
    // Follows the parts in their list order and turns a route when its last point is closer to
    // where the previous one ended. Without a position for the first node both distances are 0, so
    // the first route keeps its direction and the later ones follow from it.
    double x = first != nullptr ? first->GX : 0;
    double y = first != nullptr ? first->GY : 0;
    for (TKabeldeel* part : cable->Kabeldelen) {
      if (part == nullptr || part->GeoSerie.empty()) continue;
      if (GeoPointDistance(x, y, part->GeoSerie.front()) > GeoPointDistance(x, y, part->GeoSerie.back()))
        ReverseList(part->GeoSerie);
      x = part->GeoSerie.back()->X;
      y = part->GeoSerie.back()->Y;
    }
  }
}

// Without a node, or with one that has no position, both distances are 0 and the series stays as
// it is.
void OrientConnectionGeoSeries(TAansluiting* connection) {
  if (connection == nullptr || connection->GeoSerie.empty()) return;
  const TKnooppunt* node = connection->Knooppunt;
  const double x = node != nullptr ? node->GX : 0;
  const double y = node != nullptr ? node->GY : 0;
  if (GeoPointDistance(x, y, connection->GeoSerie.front()) > GeoPointDistance(x, y, connection->GeoSerie.back()))
    ReverseList(connection->GeoSerie);
}

// Sums the legs between successive points. Fewer than two points give 0, and a leg whose ends
// cannot be compared adds nothing.
double GetGeoSeriesLength(const std::vector<TGeoPunt*>& series) {
  double length = 0;
  for (std::size_t i = 1; i < series.size(); ++i)
    length += GetGeoDistance(series[i - 1]->X, series[i - 1]->Y, series[i]->X, series[i]->Y, 0);
  return length;
}

// A result of 0 can mean the same place, a missing node or a node without a position; callers
// cannot tell these apart.
double GetNodesGeoDistance(const TKnooppunt* node1, const TKnooppunt* node2) {
  if (node1 == nullptr || node2 == nullptr) return 0;
  return GetGeoDistance(node1->GX, node1->GY, node2->GX, node2->GY, 0);
}

double GetCableEndNodesGeoDistance(const TKabel* cable) {
  if (cable == nullptr) return 0;
  return GetNodesGeoDistance(cable->FirstKnoop, cable->SecKnoop);
}

// For a cable, the branch's own series and the routes of its parts are added together: two filled
// series and three parts with a route give 5.
int32_t CountBranchGeoSeries(const TTak* branch) {
  if (branch == nullptr) return 0;
  int32_t count = 0;
  for (const TGeoSerie& s : branch->GeoSeriesLijst)
    if (!s.empty()) ++count;
  if (GetBranchKindCode(branch) == tkKabel)
    for (const TKabeldeel* part : static_cast<const TKabel*>(branch)->Kabeldelen)
      if (part != nullptr && !part->GeoSerie.empty()) ++count;
  return count;
}

// The parts must be non-null. The 2 m limit is applied to plain coordinate differences, so a cable
// without any RD point is not examined at all.
bool FindCablePartGeoGaps(const TKabel* cable, std::string& text) {
  text.clear();
  if (cable == nullptr) return false;
  const std::vector<TKabeldeel*>& parts = cable->Kabeldelen;
  bool anyRD = false;
  for (const TKabeldeel* part : parts)
    for (const TGeoPunt* p : part->GeoSerie)
      if (IsValidRDCoordinate(p->X, p->Y)) anyRD = true;
  if (!anyRD) return false;
  bool found = false;
  for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
    const TGeoSerie& a = parts[k]->GeoSerie;
    const TGeoSerie& b = parts[k + 1]->GeoSerie;
    // A part without a route counts as a gap with both its neighbours.
    bool gap = a.empty() || b.empty();
    if (!gap) {
      constexpr double kJoin = 2.0;
      // All four pairings of ends are tried because the routes may run in either direction; one
      // pair closer than 2 m is enough to join them.
      gap = GeoPlaneDistance(a.front(), b.front()) >= kJoin && GeoPlaneDistance(a.front(), b.back()) >= kJoin &&
            GeoPlaneDistance(a.back(), b.front()) >= kJoin && GeoPlaneDistance(a.back(), b.back()) >= kJoin;
    }
    if (gap) {
      // Numbers are 1-based. Gaps after the first and the third part give "1&2 3&4 ".
      text += std::to_string(k + 1) + "&" + std::to_string(k + 2) + " ";
      found = true;
    }
  }
  return found;
}

bool FindCablePartLengthDeviations(const TKabel* cable, std::string& text) {
  text.clear();
  if (cable == nullptr || cable->Kabeldelen.size() < 2) return false;
  bool found = false;
  for (std::size_t k = 0; k + 1 < cable->Kabeldelen.size(); ++k) {
    const TKabeldeel* part = cable->Kabeldelen[k];
    const double L = GetGeoSeriesLength(part->GeoSerie);
    // Parts without a measurable route are skipped. The limits themselves are accepted: for a
    // route of 100 m a Lengte of 80 or 120 passes, while 121 is reported.
    if (L > 0 && (part->Lengte < L - 20 || part->Lengte > L + 20)) {
      text += std::to_string(k + 1) + " ";
      found = true;
    }
  }
  return found;
}

// X and Y are (0, 0) whenever the result is false. Neighbours are tried one step away in a fixed
// order, first branches and then three-winding connections in TDwTrafo, and the first with a
// position is taken without comparing distances.
bool FindGeoPointForPV(const TKnooppunt* node, bool searchNeighbours, double& X, double& Y) {
  X = 0;
  Y = 0;
  if (node == nullptr) return false;
  X = node->GX;
  Y = node->GY;
  if (X != 0 || Y != 0) return true;
  if (!searchNeighbours) return false;
  // Leaves X and Y alone when the candidate is null or has no position, so candidates can be
  // chained with ||.
  auto take = [&](const TKnooppunt* other) {
    if (!NodeHasGeoPosition(other)) return false;
    X = other->GX;
    Y = other->GY;
    return true;
  };
  // Connections (kind 1) are not followed.
  auto isLine = [](const TTak* b) {
    const uint8_t kind = GetBranchKindCode(b);
    // Relies on the numeric order of the kind codes: the kinds from tkKabel up to tkLink are
    // followed.
    return kind >= tkKabel && kind <= tkLink;
  };
  // The node is the first end of these branches, so the neighbour is the second end; the next loop
  // is the mirror image.
  for (const TTak* b : node->FirstTakken)
    if (isLine(b) && take(b->SecKnoop)) return true;
  for (const TTak* b : node->SecTakken)
    if (isLine(b) && take(b->FirstKnoop)) return true;
  for (const TDwTrafo* t : node->FirstDwTrafos)
    if (t != nullptr && (take(t->SecKnoop) || take(t->ThirdKnoop))) return true;
  for (const TDwTrafo* t : node->SecDwTrafos)
    if (t != nullptr && (take(t->FirstKnoop) || take(t->ThirdKnoop))) return true;
  for (const TDwTrafo* t : node->ThirdDwTrafos)
    if (t != nullptr && (take(t->FirstKnoop) || take(t->SecKnoop))) return true;
  return false;
}

}  // namespace wexa
