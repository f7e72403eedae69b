// Geographic coordinates of network objects: telling the Dutch national grid (RD) and WGS84
// apart, converting between RD, WGS84 and spherical Mercator, distances, the polygon operations
// of the map mode, and ordering, measuring and checking the geo series of branches.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

struct TGeoPunt;
struct TKardonObject;
struct TKnooppunt;
struct TTak;
struct TKabel;
struct TAansluiting;

// A point of the map mode's plane; CollectionSeparator marks where one collection ends.
struct TPointF {
  float x{};
  float y{};
  bool CollectionSeparator{};
};
using TPointArray = std::vector<TPointF>;

struct TTriangulationPoint {
  double x{};
  double y{};
  friend bool operator==(const TTriangulationPoint&, const TTriangulationPoint&) = default;
};
using TTriangulationPolygon = std::vector<TTriangulationPoint>;
using TTriangulationTriangle = std::array<TTriangulationPoint, 3>;
using TTriangulationTriangles = std::vector<TTriangulationTriangle>;

// Validity, bounds included. A WGS84 pair with a latitude or longitude of exactly 0 is not valid.
bool IsValidRDCoordinate(double X, double Y);
bool IsValidWGS84Coordinate(double Lat, double Lon);
// The area in which a WGS84 point may be converted to RD.
bool IsWithinRDRegion(double Lat, double Lon);

// Conversions; none checks its input, callers test validity first.
void ConvertRDToWGS84(double& Lat, double& Lon, double X, double Y);
void ConvertWGS84ToRD(double& X, double& Y, double Lat, double Lon);
void ConvertWGS84ToMercator(double& X, double& Y, double Lat, double Lon);
void ConvertMercatorToWGS84(double& Lat, double& Lon, double X, double Y);
// In place; a point outside the RD region becomes (0, 0).
void ConvertMercatorToRD(double& X, double& Y);
// A stored geo point (RD, or longitude X and latitude Y) as WGS84; false when no valid pair results.
bool ConvertGeoPointToWGS84(double& Lat, double& Lon, double X, double Y);

// Distances in metres.
double GetGreatCircleDistance(double Lat1, double Lon1, double Lat2, double Lon2);
double GetMercatorDistance(double X1, double Y1, double X2, double Y2);
// Between two stored geo points in either system; Fallback when they cannot be compared.
double GetGeoDistance(double X1, double Y1, double X2, double Y2, double Fallback);

// Polygons and point lists of the map mode.
// Crossing-number test; the polygon is closed implicitly and a point on a horizontal edge's y
// counts by the half-open rule.
bool IsPointInPolygon(const TPointArray& polygon, const TPointF& point);
// The part of the segment within the rectangle; false when nothing of it lies inside.
bool ClipSegmentToRect(double& X1, double& Y1, double& X2, double& Y2, double inX1, double inY1, double inX2,
                       double inY2, double XMin, double YMin, double XMax, double YMax);
// Sorts list[lo..hi] ascending by the scratch value RZReal.
void SortListByValue(std::vector<TKardonObject*>& list, int32_t lo, int32_t hi);
// The hull of the points, counter-clockwise from the lowest point and closed by it again;
// false and the points unchanged below three points.
bool ComputeConvexHull(TPointArray& points);
void ScalePolygonAboutCentre(TPointArray& points, double factor);
// Ear clipping; every triangle is stored counter-clockwise (y up). False for fewer than three
// points and for a polygon without ears (self-intersecting or degenerate); triangles is then empty.
bool TriangulatePolygon(const TTriangulationPolygon& polygon, TTriangulationTriangles& triangles);
// Douglas-Peucker on the map-mode coordinates IX, IY: keep (sized to the points) tells which to draw.
void SimplifyPolyline(const std::vector<TGeoPunt*>& points, std::vector<bool>& keep, double tolerance);
template <class T>
void ReverseList(std::vector<T>& list) {
  for (std::size_t i = 0, j = list.size(); i + 1 < j; ++i, --j) std::swap(list[i], list[j - 1]);
}

// Geo series of network objects.
// Puts the branch's geo series in order from its first node to its second, reversing series
// that run the other way and leaving out empty ones; optionally puts the cable parts in the same
// order. A cable's parts are then each turned to run away from the first node.
void OrderBranchGeoSeries(TTak* branch, bool alsoCableParts);
// Turns the house connection's series to start at its node.
void OrientConnectionGeoSeries(TAansluiting* connection);
double GetGeoSeriesLength(const std::vector<TGeoPunt*>& series);
double GetNodesGeoDistance(const TKnooppunt* node1, const TKnooppunt* node2);
double GetCableEndNodesGeoDistance(const TKabel* cable);
int32_t CountBranchGeoSeries(const TTak* branch);
// Consecutive cable parts whose routes do not meet within 2 m, as "k&k+1 " pairs.
bool FindCablePartGeoGaps(const TKabel* cable, std::string& text);
// Cable parts (all but the last) whose length differs more than 20 m from their route, as "k ".
bool FindCablePartLengthDeviations(const TKabel* cable, std::string& text);
// The position of the node, or when asked of its nearest neighbour that has one.
bool FindGeoPointForPV(const TKnooppunt* node, bool searchNeighbours, double& X, double& Y);

}  // namespace wexa
