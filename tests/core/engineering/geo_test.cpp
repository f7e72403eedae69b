/*
 * Checks map conversions, plane geometry and the ordering of cable routes with small hand-computed
 * cases. The grid conversions are measured against a separate reference in rdref, which is itself
 * tested against a known example. Network tests build nodes, branches and routes on the stack,
 * with route points owned by a helper that has to outlive the routes. Stored points may be RD
 * metres or WGS84 degrees with longitude as X, and several tests turn on how the code tells these
 * apart by value.
 */
#include "core/engineering/geo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"

namespace wexa {
namespace {

constexpr double kGeoTestDeg = std::numbers::pi / 180;

// An independent reference for the national grid: the oblique stereographic projection of the
// Bessel 1841 ellipsoid about Amersfoort, and the seven-parameter shift from the Amersfoort datum
// to ETRS89/WGS84 (position-vector convention), computed rigorously through geocentric coordinates.
namespace rdref {

// Each ellipsoid is given by its semi-major axis in metres and its inverse flattening.
constexpr double kBesselA = 6377397.155;
constexpr double kBesselInvF = 299.1528128;
constexpr double kWgsA = 6378137.0;
constexpr double kWgsInvF = 298.257223563;

// Squared eccentricity from the inverse flattening. For the Bessel value f is about 0.0033428,
// which gives about 0.0066744.
double E2(double invF) {
  const double f = 1 / invF;
  return 2 * f - f * f;
}

// Maps the ellipsoid to a sphere that preserves angles, then projects that sphere onto a plane.
// The constructor works out what depends on the origin alone, so Forward can be called for many
// points.
struct Projection {
  double e, R, n, c, chi0, lam0;
  static constexpr double k0 = 0.9999079;
  static constexpr double FE = 155000, FN = 463000;
  Projection() {
    const double e2 = E2(kBesselInvF);
    e = std::sqrt(e2);
    // Degrees, minutes and seconds of the origin: 52 + 0.15 + 0.0061606 = 52.1561606 degrees.
    const double phi0 = (52 + 9 / 60.0 + 22.178 / 3600) * kGeoTestDeg;
    lam0 = (5 + 23 / 60.0 + 15.5 / 3600) * kGeoTestDeg;
    const double s0 = std::sin(phi0);
    const double rho0 = kBesselA * (1 - e2) / std::pow(1 - e2 * s0 * s0, 1.5);
    const double nu0 = kBesselA / std::sqrt(1 - e2 * s0 * s0);
    // The sphere's radius is the geometric mean of the two principal radii of curvature at the
    // origin, so it fits the ellipsoid best there.
    R = std::sqrt(rho0 * nu0);
    n = std::sqrt(1 + e2 * std::pow(std::cos(phi0), 4) / (1 - e2));
    const double S1 = (1 + s0) / (1 - s0);
    const double S2 = (1 - e * s0) / (1 + e * s0);
    // The order matters: w1 is taken without c, c follows from it, and only w2 = c * w1 gives the
    // origin's latitude on the sphere. Using w1 for chi0 would shift every northing.
    const double w1 = std::pow(S1 * std::pow(S2, e), n);
    const double sinChi0 = (w1 - 1) / (w1 + 1);
    c = (n + s0) * (1 - sinChi0) / ((n - s0) * (1 + sinChi0));
    const double w2 = c * w1;
    chi0 = std::asin((w2 - 1) / (w2 + 1));
  }
  // Bessel latitude and longitude in degrees to RD metres.
  void Forward(double latDeg, double lonDeg, double& E, double& N) const {
    const double phi = latDeg * kGeoTestDeg;
    const double L = n * (lonDeg * kGeoTestDeg - lam0);
    const double s = std::sin(phi);
    // The same expression as w2 in the constructor, so the origin returns chi0. There L = 0, both
    // offsets vanish and the result is exactly the false origin, up to rounding. A latitude of 90
    // would divide by zero.
    const double w = c * std::pow((1 + s) / (1 - s) * std::pow((1 - e * s) / (1 + e * s), e), n);
    const double chi = std::asin((w - 1) / (w + 1));
    // One plus the cosine of the angular distance from the origin: 2 at the origin, falling
    // towards 0 on the opposite side of the globe, where the projection has no image.
    const double B = 1 + std::sin(chi) * std::sin(chi0) + std::cos(chi) * std::cos(chi0) * std::cos(L);
    E = FE + 2 * R * k0 * std::cos(chi) * std::sin(L) / B;
    N = FN + 2 * R * k0 * (std::sin(chi) * std::cos(chi0) - std::cos(chi) * std::sin(chi0) * std::cos(L)) / B;
  }
};

// Bessel latitude and longitude (height 0) to WGS84 degrees.
void BesselToWgs84(double latDeg, double lonDeg, double& lat, double& lon) {
  const double e2b = E2(kBesselInvF);
  const double phi = latDeg * kGeoTestDeg, lam = lonDeg * kGeoTestDeg;
  const double nu = kBesselA / std::sqrt(1 - e2b * std::sin(phi) * std::sin(phi));
  const double X = nu * std::cos(phi) * std::cos(lam);
  const double Y = nu * std::cos(phi) * std::sin(lam);
  // The factor 1 - e2b flattens Z; without it the point would lie on a sphere of radius nu.
  const double Z = (1 - e2b) * nu * std::sin(phi);
  // Turns arc seconds into radians, as the rotations below are given in seconds.
  constexpr double sec = kGeoTestDeg / 3600;
  const double tx = 565.2369, ty = 50.0087, tz = 465.658;
  const double rx = -0.406857330322398 * sec, ry = 0.350732676542563 * sec, rz = -1.8703473836068 * sec;
  const double m = 1 + 4.0812e-6;
  // The rotations are so small that sine is replaced by the angle and cosine by 1. The signs
  // belong to the position-vector convention; the opposite convention would need all three angles
  // negated.
  const double Xw = tx + m * (X - rz * Y + ry * Z);
  const double Yw = ty + m * (rz * X + Y - rx * Z);
  const double Zw = tz + m * (-ry * X + rx * Y + Z);
  const double e2w = E2(kWgsInvF);
  const double p = std::hypot(Xw, Yw);
  // This start is exact for a point on the ellipsoid. The shift leaves a height, so each round
  // recomputes the height from the latitude and then the latitude from the height; with h = 0 the
  // formula below equals this one.
  double lt = std::atan2(Zw, p * (1 - e2w));
  for (int i = 0; i < 10; ++i) {
    const double nw = kWgsA / std::sqrt(1 - e2w * std::sin(lt) * std::sin(lt));
    const double h = p / std::cos(lt) - nw;
    lt = std::atan2(Zw, p * (1 - e2w * nw / (nw + h)));
  }
  lat = lt / kGeoTestDeg;
  lon = std::atan2(Yw, Xw) / kGeoTestDeg;
}

// Treats the surface as flat, with longitude shrunk by the cosine of the first latitude. That
// suits points metres apart, such as a deviation of 0.00001 degree of latitude, about 1.1 m, but
// not long distances.
double GroundDistance(double lat1, double lon1, double lat2, double lon2) {
  const double dn = (lat2 - lat1) * kGeoTestDeg * 6371000;
  const double de = (lon2 - lon1) * kGeoTestDeg * 6371000 * std::cos(lat1 * kGeoTestDeg);
  return std::hypot(dn, de);
}

}  // namespace rdref

TEST(Geo, ReferenceProjectionReproducesThePublishedExample) {
  // The worked example of the oblique stereographic projection for the Dutch grid: 53 N, 6 E.
  double E, N;
  // Agreement to a millimetre here is what allows the next test to use this projection as its
  // yardstick.
  rdref::Projection().Forward(53, 6, E, N);
  EXPECT_NEAR(E, 196105.283, 0.001);
  EXPECT_NEAR(N, 557057.739, 0.001);
}

TEST(Geo, NationalGridAndWgs84AgreeWithTheRigorousTransformationWithinAMetre) {
  const rdref::Projection projection;
  struct PlaceNode {
    double besselLat, besselLon;
  };
  // Positions are in Bessel degrees. Each one is turned into RD metres and, by a separate route,
  // into WGS84 degrees, giving two descriptions of one place that the tested conversions have to
  // connect.
  const PlaceNode places[] = {
      {52 + 9 / 60.0 + 22.178 / 3600, 5 + 23 / 60.0 + 15.5 / 3600},  // Amersfoort, the origin
      {53, 6},       {51.5, 4.0},  {53.4, 6.8},  // north, south-west, north-east
      {50.85, 5.7},  {52.37, 4.9},               // far south, Amsterdam
  };
  for (const PlaceNode& p : places) {
    double E, N, lat, lon;
    projection.Forward(p.besselLat, p.besselLon, E, N);
    rdref::BesselToWgs84(p.besselLat, p.besselLon, lat, lon);
    double gotLat, gotLon;
    // Outputs come first in these calls, latitude before longitude and x before y; swapping a pair
    // still compiles.
    ConvertRDToWGS84(gotLat, gotLon, E, N);
    EXPECT_LT(rdref::GroundDistance(lat, lon, gotLat, gotLon), 1.0) << E << ", " << N;
    double gotX, gotY;
    ConvertWGS84ToRD(gotX, gotY, lat, lon);
    EXPECT_LT(std::hypot(gotX - E, gotY - N), 1.0) << lat << ", " << lon;
    // And back again on the program's own conversions.
    double backX, backY;
    // Starts from the converted position and not from the reference, so only the mismatch between
    // the two conversions remains and the limit can be tighter.
    ConvertWGS84ToRD(backX, backY, gotLat, gotLon);
    EXPECT_LT(std::hypot(backX - E, backY - N), 0.5);
  }
}

TEST(Geo, OriginConvertsExactly) {
  double lat, lon, x, y;
  ConvertRDToWGS84(lat, lon, 155000, 463000);
  // No tolerance on purpose: at the origin both directions must give these values to the last bit,
  // and the second call is fed with the results of the first.
  EXPECT_EQ(lat, 52.1551744);
  EXPECT_EQ(lon, 5.38720621);
  ConvertWGS84ToRD(x, y, lat, lon);
  EXPECT_EQ(x, 155000);
  EXPECT_EQ(y, 463000);
}

TEST(Geo, ValidityTests) {
  // The limits belong to the valid range: 10000 and 630000 pass, 9999 and 630001 do not.
  EXPECT_TRUE(IsValidRDCoordinate(10000, 300000));
  EXPECT_TRUE(IsValidRDCoordinate(300000, 630000));
  EXPECT_FALSE(IsValidRDCoordinate(9999, 400000));
  EXPECT_FALSE(IsValidRDCoordinate(155000, 630001));
  EXPECT_TRUE(IsValidWGS84Coordinate(-90, 180));
  // A zero in either coordinate is rejected although it lies within the numeric range, while the
  // extremes -90 and 180 are accepted.
  EXPECT_FALSE(IsValidWGS84Coordinate(0, 5));
  EXPECT_FALSE(IsValidWGS84Coordinate(52, 0));
  EXPECT_FALSE(IsValidWGS84Coordinate(91, 5));
  EXPECT_TRUE(IsWithinRDRegion(50.6718, 3.33602));
  EXPECT_FALSE(IsWithinRDRegion(53.7, 5));

  double lat, lon;
  // The kind of point is chosen by its values: a pair in RD range is converted, a pair of degrees
  // is copied with its axes swapped, and (0, 0) fits neither and returns false.
  EXPECT_TRUE(ConvertGeoPointToWGS84(lat, lon, 155000, 463000));
  EXPECT_EQ(lat, 52.1551744);
  EXPECT_TRUE(ConvertGeoPointToWGS84(lat, lon, 4.9, 52.37));  // longitude X, latitude Y
  EXPECT_EQ(lat, 52.37);
  EXPECT_EQ(lon, 4.9);
  EXPECT_FALSE(ConvertGeoPointToWGS84(lat, lon, 0, 0));
}

TEST(Geo, MercatorRoundTripAndRegion) {
  double x, y, lat, lon;
  ConvertWGS84ToMercator(x, y, 52.37, 4.9);
  // The projection uses a radius of 6367000, while the distance at the end of this test uses
  // 6378137; the two must not be exchanged.
  EXPECT_NEAR(x, 4.9 * kGeoTestDeg * 6367000, 1e-6);
  ConvertMercatorToWGS84(lat, lon, x, y);
  EXPECT_NEAR(lat, 52.37, 1e-12);
  EXPECT_NEAR(lon, 4.9, 1e-12);
  double rx = x, ry = y;
  // The conversion overwrites its arguments, so it works on copies of the Mercator point.
  ConvertMercatorToRD(rx, ry);
  double ex, ey;
  ConvertWGS84ToRD(ex, ey, 52.37, 4.9);
  EXPECT_NEAR(rx, ex, 1e-6);
  EXPECT_NEAR(ry, ey, 1e-6);
  ConvertWGS84ToMercator(x, y, 48.85, 2.35);  // outside the RD region
  ConvertMercatorToRD(x, y);
  // A point outside the region becomes (0, 0), which the validity tests do not accept as a
  // position.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The distance of two Mercator points is measured on the sphere, not in the stretched plane.
  double x1, y1, x2, y2;
  ConvertWGS84ToMercator(x1, y1, 52, 5);
  ConvertWGS84ToMercator(x2, y2, 53, 5);
  // One degree along a meridian is about 111319.5 m. Measured in the Mercator plane at this
  // latitude it would be about 1.6 times as long.
  EXPECT_NEAR(GetMercatorDistance(x1, y1, x2, y2), kGeoTestDeg * 6378137, 1e-4);
}

TEST(Geo, DistancesBetweenStoredPointsChooseTheirRule) {
  double wx, wy;  // the RD point (160000, 470000) as WGS84 longitude, latitude
  {
    double lat, lon;
    ConvertRDToWGS84(lat, lon, 160000, 470000);
    // Stored WGS84 points have longitude as X, so the latitude and longitude returned by the
    // conversion change places here.
    wx = lon;
    wy = lat;
  }
  // About 8602.3 m, used for the pure RD case and, with a metre of slack, for the mixed ones.
  const double dRD = std::hypot(5000, 7000);
  struct Case {
    double x1, y1, x2, y2, expected, tolerance;
  };
  const Case cases[] = {
      {155000, 463000, 160000, 470000, dRD, 1e-9},      // both RD
      {155000, 463000, wx, wy, dRD, 1.0},               // RD and WGS84 in the region
      {wx, wy, 155000, 463000, dRD, 1.0},
      {5, 52, 5, 53, kGeoTestDeg * 6378137, 1e-6},             // both WGS84: great circle
      {155000, 463000, 2.35, 48.85, -7, 0},             // WGS84 outside the region: fallback
      {0, 0, 155000, 463000, -7, 0},
  };
  // The fallback of -7 cannot be a distance, so it shows plainly that no rule applied; a tolerance
  // of 0 then demands exactly that value.
  for (const Case& c : cases)
    EXPECT_NEAR(GetGeoDistance(c.x1, c.y1, c.x2, c.y2, -7), c.expected, c.tolerance)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(Geo, PointInPolygonUsesTheHalfOpenRule) {
  const TPointArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    float x, y;
    bool in;
  };
  // Counting the lower y and not the upper one means that a point on a horizontal edge shared by
  // two stacked polygons belongs to just one of them.
  const Case cases[] = {
      {5, 5, true}, {15, 5, false}, {5, 0, true},  // on the bottom edge's y: counted (yi <= y < yj)
      {5, 10, false},                             // on the top edge's y: not counted
      {-0.5f, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointInPolygon(square, {c.x, c.y}), c.in) << c.x << ", " << c.y;
  EXPECT_FALSE(IsPointInPolygon({}, {0, 0}));
}

TEST(Geo, SegmentsAreClippedToTheRectangle) {
  struct Case {
    double x1, y1, x2, y2;
    bool visible;
    double cx1, cy1, cx2, cy2;
  };
  // The last case runs along x + y = -1 and crosses x = 0 at y = -1. Its bounding box overlaps the
  // rectangle, so a test on boxes alone would call it visible.
  const Case cases[] = {
      {2, 2, 8, 8, true, 2, 2, 8, 8},          // inside
      {-5, 5, 15, 5, true, 0, 5, 10, 5},       // across
      {5, -5, 5, 5, true, 5, 0, 5, 5},         // from below
      {-5, -5, 15, 15, true, 0, 0, 10, 10},    // diagonal through the corners
      {-5, 12, 15, 12, false, 0, 0, 0, 0},     // above the top
      {-5, 4, 4, -5, false, 0, 0, 0, 0},       // passes the corner outside
  };
  for (const Case& c : cases) {
    double x1, y1, x2, y2;
    EXPECT_EQ(ClipSegmentToRect(x1, y1, x2, y2, c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10), c.visible)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // The clipped ends are compared only for visible segments; the zeros in the other rows are
    // fillers.
    if (c.visible) {
      EXPECT_DOUBLE_EQ(x1, c.cx1);
      EXPECT_DOUBLE_EQ(y1, c.cy1);
      EXPECT_DOUBLE_EQ(x2, c.cx2);
      EXPECT_DOUBLE_EQ(y2, c.cy2);
    }
  }
}

TEST(Geo, ListsSortByTheirScratchValue) {
  std::vector<std::unique_ptr<TKnooppunt>> nodes;
  // The list borrows its objects from nodes, which must live until the last comparison.
  std::vector<TKardonObject*> list;
  for (double v : {5.0, -1.0, 3.0, 3.0, 10.0, 0.0, 7.5}) {
    nodes.push_back(std::make_unique<TKnooppunt>());
    nodes.back()->RZReal = v;
    list.push_back(nodes.back().get());
  }
  // Both bounds are inclusive: seven entries are sorted with 0 and 6, so the call with 7 below
  // reaches past the end and must throw.
  SortListByValue(list, 0, static_cast<int32_t>(list.size()) - 1);
  std::vector<double> values;
  for (const TKardonObject* o : list) values.push_back(o->RZReal);
  EXPECT_EQ(values, (std::vector<double>{-1, 0, 3, 3, 5, 7.5, 10}));
  EXPECT_THROW(SortListByValue(list, 0, 7), std::out_of_range);
}

TEST(Geo, ConvexHullDropsInnerPoints) {
  TPointArray two{{0, 0}, {1, 1}};
  // Fewer than three points enclose nothing, so the call returns false and leaves the input as it
  // was.
  EXPECT_FALSE(ComputeConvexHull(two));
  EXPECT_EQ(two.size(), 2u);

  // Three of these, (5, 5), (2, 3) and (5, 1), lie inside the square and must disappear. The
  // starting point (10, 0) appears once in the result, as its last entry.
  TPointArray points{{5, 5}, {0, 10}, {10, 0}, {2, 3}, {10, 10}, {0, 0}, {5, 1}};
  ASSERT_TRUE(ComputeConvexHull(points));
  std::vector<std::pair<float, float>> hull;
  for (const TPointF& p : points) hull.emplace_back(p.x, p.y);
  // Counter-clockwise from the lowest point (largest x among the lowest), closed by it again.
  EXPECT_EQ(hull, (std::vector<std::pair<float, float>>{{10, 10}, {0, 10}, {0, 0}, {10, 0}}));
}

TEST(Geo, ScalingAboutTheCentreWorksForNegativeCoordinates) {
  TPointArray points{{-30, -20}, {-10, -20}, {-10, -10}, {-30, -10}};
  // Each point moves to centre + 2 * (point - centre): for the first, x = -20 + 2 * (-10) = -40
  // and y = -15 + 2 * (-5) = -25.
  ScalePolygonAboutCentre(points, 2);
  // The centre is (-20, -15); a box whose maxima started at 0 would have put it at (-15, -10).
  EXPECT_FLOAT_EQ(points[0].x, -40);
  EXPECT_FLOAT_EQ(points[0].y, -25);
  EXPECT_FLOAT_EQ(points[2].x, 0);
  EXPECT_FLOAT_EQ(points[2].y, -5);
  TPointArray none;
  ScalePolygonAboutCentre(none, 2);
  EXPECT_TRUE(none.empty());
}

// Returns twice the area, positive for counter-clockwise corners: (0, 0), (10, 0), (10, 10) gives
// 100 for an area of 50. Callers that need the real area halve it.
double TriangleSignedArea(const TTriangulationTriangle& t) {
  return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
}

// Sets ignore the order of the triangles, the starting corner and the winding, so results from
// differently ordered input can be compared. Winding therefore needs its own check through
// TriangleSignedArea.
std::set<std::set<std::pair<double, double>>> TrianglesAsSets(const TTriangulationTriangles& triangles) {
  std::set<std::set<std::pair<double, double>>> s;
  for (const TTriangulationTriangle& t : triangles) {
    std::set<std::pair<double, double>> corners;
    for (const TTriangulationPoint& p : t) corners.insert({p.x, p.y});
    s.insert(corners);
  }
  return s;
}

TEST(Geo, ConvexPolygonsBecomeFans) {
  const TTriangulationPolygon quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  TTriangulationTriangles triangles;
  ASSERT_TRUE(TriangulatePolygon(quad, triangles));
  ASSERT_EQ(triangles.size(), 2u);
  // For a convex polygon the exact order is tested: every triangle starts at the first corner and
  // takes the next two in turn.
  EXPECT_EQ(triangles[0], (TTriangulationTriangle{quad[0], quad[1], quad[2]}));
  EXPECT_EQ(triangles[1], (TTriangulationTriangle{quad[0], quad[2], quad[3]}));
  const TTriangulationPolygon clockwise{quad[0], quad[3], quad[2], quad[1]};
  TTriangulationTriangles cw;
  ASSERT_TRUE(TriangulatePolygon(clockwise, cw));
  EXPECT_EQ(TrianglesAsSets(cw), TrianglesAsSets(triangles));
  // Clockwise input must still come out as counter-clockwise triangles, which the comparison of
  // sets cannot show.
  for (const auto& t : cw) EXPECT_GT(TriangleSignedArea(t), 0);
}

TEST(Geo, ConcavePolygonsAreCutIntoEars) {
  // An L shape of area 75, given both ways round.
  const TTriangulationPolygon l{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
  TTriangulationPolygon reversed{l[0]};
  // Keeps the first corner and appends the others backwards; stopping before rend() avoids adding
  // that corner twice.
  reversed.insert(reversed.end(), l.rbegin(), l.rend() - 1);
  TTriangulationTriangles a, b;
  ASSERT_TRUE(TriangulatePolygon(l, a));
  ASSERT_TRUE(TriangulatePolygon(reversed, b));
  // A simple polygon of n corners gives n - 2 triangles, so six corners give 4.
  EXPECT_EQ(a.size(), 4u);
  EXPECT_EQ(TrianglesAsSets(a), TrianglesAsSets(b));
  double area = 0;
  for (const auto& t : a) {
    EXPECT_GT(TriangleSignedArea(t), 0);
    area += TriangleSignedArea(t) / 2;
  }
  // The lower bar is 10 * 5 and the upright 5 * 5. Together with the positive signs, a matching
  // sum shows that the pieces neither overlap nor leave a hole.
  EXPECT_DOUBLE_EQ(area, 75);

  // An arrow head; a bow tie crosses itself and has no ear to start from.
  ASSERT_TRUE(TriangulatePolygon({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, a));
  // The output still held four triangles from the L shape, so a count of 3 also shows that old
  // results are cleared.
  EXPECT_EQ(a.size(), 3u);
  // Starts with one entry so that the failing call has something to empty.
  TTriangulationTriangles none{{}};
  EXPECT_FALSE(TriangulatePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, none));
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(TriangulatePolygon({{0, 0}, {1, 1}}, none));
  EXPECT_TRUE(none.empty());
}

TEST(Geo, PolylineSimplificationKeepsTheShape) {
  std::vector<std::unique_ptr<TGeoPunt>> pool;
  std::vector<TGeoPunt*> line;
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {1, 0.1}, {2, -0.1}, {3, 5}, {4, 6}, {5, 7}, {6, 8.05}}) {
    pool.push_back(std::make_unique<TGeoPunt>());
    pool.back()->IX = x;
    pool.back()->IY = y;
    line.push_back(pool.back().get());
  }
  std::vector<bool> keep;
  SimplifyPolyline(line, keep, 0.5);
  // Point (2, -0.1) is furthest from the chord between the ends, about 1.66, and stays. From there
  // to the end (3, 5) is about 1.35 off and stays too; the remaining points are within 0.5 of
  // their new chords.
  EXPECT_EQ(keep, (std::vector<bool>{true, false, true, true, false, false, true}));
  SimplifyPolyline(line, keep, 100);
  // With a tolerance larger than the whole line only the two ends survive.
  EXPECT_EQ(keep, (std::vector<bool>{true, false, false, false, false, false, true}));
  SimplifyPolyline({}, keep, 1);
  EXPECT_TRUE(keep.empty());
}

void PlaceNode(TKnooppunt& node, double x, double y) {
  node.GX = x;
  node.GY = y;
}

// Sets the branch's side only. The branch lists of the nodes stay empty, so a test that walks from
// a node has to fill them itself.
void JoinBranch(TTak& branch, TKnooppunt* first, TKnooppunt* second) {
  branch.FirstKnoop = first;
  branch.SecKnoop = second;
}

// A small network whose geo points belong to the test.
struct GeoTestNet {
  // Owns the points while the series hold plain pointers. Growth of the vector moves the
  // unique_ptrs and not the points, so earlier series stay valid as long as this object lives.
  std::vector<std::unique_ptr<TGeoPunt>> points;
  TGeoSerie Serie(std::initializer_list<std::pair<double, double>> xy) {
    TGeoSerie s;
    for (auto [x, y] : xy) {
      points.push_back(std::make_unique<TGeoPunt>());
      points.back()->X = x;
      points.back()->Y = y;
      s.push_back(points.back().get());
    }
    return s;
  }
};

// Comparing coordinates instead of pointers makes the expected order readable after a series has
// been reversed.
std::vector<std::pair<double, double>> SeriesCoordinates(const TGeoSerie& s) {
  std::vector<std::pair<double, double>> v;
  for (const TGeoPunt* p : s) v.emplace_back(p->X, p->Y);
  return v;
}

TEST(Geo, BranchSeriesAreChainedFromTheFirstNode) {
  GeoTestNet net;
  TKnooppunt a, b;
  PlaceNode(a, 100000, 400000);
  PlaceNode(b, 100300, 400000);
  TKabel cable;
  JoinBranch(cable, &a, &b);
  cable.GeoSeriesLijst.push_back(net.Serie({{100300, 400000}, {100200, 400000}}));  // runs backward
  cable.GeoSeriesLijst.push_back({});                                              // empty: dropped
  cable.GeoSeriesLijst.push_back(net.Serie({{100000, 400000}, {100100, 400000}}));
  TKabeldeel p1, p2;
  p1.Lengte = 1;
  p2.Lengte = 2;
  p1.GeoSerie = net.Serie({{100200, 400000}, {100300, 400000}});
  p2.GeoSerie = net.Serie({{100100, 400000}, {100000, 400000}});  // runs backward
  cable.Kabeldelen = {&p1, &p2};
  // Two filled series of the cable plus one for each part make 4; the empty series is not counted.
  EXPECT_EQ(CountBranchGeoSeries(&cable), 4);

  // The first node is at x = 100000, so the series touching it comes first as it is, and the one
  // from 100300 to 100200 follows, reversed.
  OrderBranchGeoSeries(&cable, true);
  ASSERT_EQ(cable.GeoSeriesLijst.size(), 2u);
  EXPECT_EQ(SeriesCoordinates(cable.GeoSeriesLijst[0]),
            (std::vector<std::pair<double, double>>{{100000, 400000}, {100100, 400000}}));
  EXPECT_EQ(SeriesCoordinates(cable.GeoSeriesLijst[1]),
            (std::vector<std::pair<double, double>>{{100200, 400000}, {100300, 400000}}));
  // The parts follow the order of the series, then each is turned away from the first node.
  ASSERT_EQ(cable.Kabeldelen.size(), 2u);
  EXPECT_EQ(cable.Kabeldelen[0], &p2);
  EXPECT_EQ(cable.Kabeldelen[1], &p1);
  EXPECT_EQ(SeriesCoordinates(p2.GeoSerie), (std::vector<std::pair<double, double>>{{100000, 400000}, {100100, 400000}}));
  EXPECT_EQ(SeriesCoordinates(p1.GeoSerie), (std::vector<std::pair<double, double>>{{100200, 400000}, {100300, 400000}}));
  // The parts are locals declared after cable and are destroyed before it, so cable must let go of
  // them before its destructor runs.
  cable.Kabeldelen.clear();
}

TEST(Geo, BranchWithoutFirstPositionStartsWhereTheGapsAreSmallest) {
  GeoTestNet net;
  TKnooppunt a, b;  // a has no position
  PlaceNode(b, 100000, 400000);
  TLink link;
  JoinBranch(link, &a, &b);
  link.GeoSeriesLijst.push_back(net.Serie({{100500, 400000}, {100600, 400000}}));
  link.GeoSeriesLijst.push_back(net.Serie({{100400, 400000}, {100000, 400000}}));
  // Only b can anchor the chain. Reversing series 1 leaves a gap of 100 between 100500 and 100400
  // and none at b; keeping its direction would make the gap 200.
  OrderBranchGeoSeries(&link, false);
  ASSERT_EQ(link.GeoSeriesLijst.size(), 2u);
  // Best: series 1 reversed (from 100600 to 100500), then series 2 as it is, ending at b.
  EXPECT_EQ(SeriesCoordinates(link.GeoSeriesLijst[0]),
            (std::vector<std::pair<double, double>>{{100600, 400000}, {100500, 400000}}));
  EXPECT_EQ(SeriesCoordinates(link.GeoSeriesLijst[1]),
            (std::vector<std::pair<double, double>>{{100400, 400000}, {100000, 400000}}));
}

TEST(Geo, ConnectionSeriesStartsAtItsNode) {
  GeoTestNet net;
  TKnooppunt node;
  PlaceNode(node, 100000, 400000);
  TAansluiting h;
  h.Knooppunt = &node;
  h.GeoSerie = net.Serie({{100020, 400000}, {100001, 400000}});
  // The front lies 20 m from the node and the back 1 m, so the series is reversed. The second call
  // shows that repeating it changes nothing.
  OrientConnectionGeoSeries(&h);
  EXPECT_EQ(SeriesCoordinates(h.GeoSerie), (std::vector<std::pair<double, double>>{{100001, 400000}, {100020, 400000}}));
  OrientConnectionGeoSeries(&h);  // already right
  EXPECT_EQ(h.GeoSerie.front()->X, 100001);
}

TEST(Geo, CablePartFindings) {
  GeoTestNet net;
  TKnooppunt a, b;
  PlaceNode(a, 100000, 400000);
  PlaceNode(b, 100000, 400300);
  TKabel cable;
  JoinBranch(cable, &a, &b);
  EXPECT_DOUBLE_EQ(GetCableEndNodesGeoDistance(&cable), 300);
  TKabeldeel p1, p2, p3, p4;
  p1.GeoSerie = net.Serie({{100000, 400000}, {100000, 400100}});
  // The deviation is 21, just over the limit of 20.
  p1.Lengte = 121;  // more than 20 m off its route of 100 m
  p2.GeoSerie = net.Serie({{100000, 400101.5}, {100000, 400200}});  // joins p1 within 2 m
  // The route is 98.5 m long, so the deviation of 11.5 stays within the limit.
  p2.Lengte = 110;
  p3.GeoSerie = net.Serie({{100000, 400205}, {100000, 400300}});  // 5 m away from p2
  // The route is 95 m long, so this part is 45 off and is reported.
  p3.Lengte = 50;
  p4.Lengte = 500;  // the last part is never tested for length; its empty route is a gap
  cable.Kabeldelen = {&p1, &p2, &p3, &p4};
  // Leftover text shows that the findings replace the string instead of being added to it.
  std::string text = "old";
  EXPECT_TRUE(FindCablePartGeoGaps(&cable, text));
  // Parts are numbered from 1, a gap is named by its two neighbours, and each finding ends with a
  // space.
  EXPECT_EQ(text, "2&3 3&4 ");
  EXPECT_TRUE(FindCablePartLengthDeviations(&cable, text));
  EXPECT_EQ(text, "1 3 ");
  EXPECT_DOUBLE_EQ(GetGeoSeriesLength(p1.GeoSerie), 100);

  TKabel single;
  single.Kabeldelen = {&p1};
  // The same part was reported in the longer cable, but here it is the last one and is left out;
  // the text from the previous call must be cleared as well.
  EXPECT_FALSE(FindCablePartLengthDeviations(&single, text));
  EXPECT_EQ(text, "");
  single.Kabeldelen.clear();

  // Without any RD point there is nothing to judge.
  TKabeldeel w1, w2;
  // These are degrees, not RD metres, and the second part has no route at all.
  w1.GeoSerie = net.Serie({{5.0, 52.0}});
  cable.Kabeldelen = {&w1, &w2};
  EXPECT_FALSE(FindCablePartGeoGaps(&cable, text));
  cable.Kabeldelen.clear();
}

TEST(Geo, PvPositionFallsBackOnNeighbours) {
  TKnooppunt node, viaConnection, viaCable, viaTransformer;
  PlaceNode(viaConnection, 1, 1);
  PlaceNode(viaCable, 2, 2);
  PlaceNode(viaTransformer, 3, 3);
  TVerbinding connection;
  JoinBranch(connection, &node, &viaConnection);
  TKabel cable;
  JoinBranch(cable, &viaCable, &node);
  TDwTrafo transformer;
  transformer.FirstKnoop = &viaTransformer;
  transformer.SecKnoop = &node;
  // Filled by hand because the code under test starts at the node and looks outward; the
  // connection is present throughout to show that it is passed over.
  node.FirstTakken = {&connection};
  node.SecTakken = {&cable};
  node.SecDwTrafos = {&transformer};
  // Starting at -1 makes it visible that a failed search writes zeros instead of leaving the
  // arguments alone.
  double x = -1, y = -1;
  EXPECT_FALSE(FindGeoPointForPV(&node, false, x, y));
  EXPECT_EQ(x, 0);
  // The flag allows a search among neighbours. Cable and transformer are both available here, so
  // the 2 shows that the cable goes first.
  EXPECT_TRUE(FindGeoPointForPV(&node, true, x, y));
  EXPECT_EQ(x, 2);  // the connection is not followed
  node.SecTakken.clear();
  EXPECT_TRUE(FindGeoPointForPV(&node, true, x, y));
  EXPECT_EQ(x, 3);
  node.SecDwTrafos.clear();
  // Only the connection is left, and its far node does have a position, yet the search must fail.
  EXPECT_FALSE(FindGeoPointForPV(&node, true, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Setting GX alone is enough for the node to count as placed, and its own position is then used
  // without looking at neighbours.
  node.GX = 7;
  EXPECT_TRUE(FindGeoPointForPV(&node, false, x, y));
  EXPECT_EQ(x, 7);
}

}  // namespace
}  // namespace wexa
