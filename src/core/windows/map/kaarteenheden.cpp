/*
 * Works out positions, distances and tile numbers for the map window from the view geometry in
 * TKaartBeeld. That struct is the shared state, so the order of calls counts: ZetTegelSchema sets
 * the coordinate system and TileSize that SetMapBounds and GetMpix read, and MaakTegelRaster sets
 * the unit offsets that SetTileQuad subtracts. System 0 works in national-grid metres, system 1 in
 * spherical Mercator. Network coordinates come in as GX, GY with the longitude in GX, while the
 * WGS84 conversions take latitude first.
 */
#include "core/windows/map/kaarteenheden.h"

#include <cmath>

#include "core/engineering/geo.h"
#include "platform/checked.h"

namespace wexa {

namespace {
constexpr double kPi = 3.14159265358979323846;
// The sphere of the internal coordinates (see geo.h's Mercator conversion).
constexpr double kBolStraal = 6367000.0;
constexpr double kRadNaarGraad = 57.29577951308232;

// Gives the latitude in degrees of the top edge of row yTile by inverting the Mercator projection.
// Rows count from the north: at zoom 1, row 0 gives about 85.05 and row 1 gives 0. The bottom edge
// of a row is therefore the value for yTile + 1.
double TegelBreedte(int32_t yTile, int32_t zoom) {
  const double n = std::ldexp(1.0, zoom);
  return (2 * std::atan(std::exp((1 - 2.0 * yTile / n) * kPi)) - kPi / 2) * kRadNaarGraad;
}
}  // namespace

void ZetTegelSchema(TKaartBeeld& b, int32_t coordSysteem) {
  b.CoordSysteem = coordSysteem;
  if (coordSysteem == 0) {
    b.TileSize = 500;
    b.MaxZoomlevel = 10;
  } else {
    b.TileSize = 256;
    b.MaxZoomlevel = 14;
  }
}

void SetMapBounds(TKaartBeeld& b, double minLat, double maxLat, double minLon, double maxLon) {
  // The national grid has a fixed box and ignores the latitudes and longitudes passed in.
  if (b.CoordSysteem == 0) {
    b.XKaartmin = 10000;
    b.XKaartmax = 300000;
    b.YKaartmin = 300000;
    b.YKaartmax = 630000;
  } else {
    ConvertWGS84ToMercator(b.XKaartmin, b.YKaartmin, minLat, minLon);
    ConvertWGS84ToMercator(b.XKaartmax, b.YKaartmax, maxLat, maxLon);
  }
}

// Zoomlevel grows when zooming out and the web tile zoom grows when zooming in: level 1 is tile
// zoom 18, level 14 is tile zoom 5.
int32_t GetTMSZoom(int32_t zoomlevel) { return 19 - zoomlevel; }

double GetMpix(const TKaartBeeld& b, int32_t zoomlevel) {
  // Each level doubles the size of a pixel: level 1 gives 0.8, level 4 gives 6.4.
  if (b.CoordSysteem == 0) return 0.8 * std::ldexp(1.0, zoomlevel - 1);
  // The circumference of the objects' sphere over the tiles of that zoom.
  return 2 * kPi * kBolStraal / (std::ldexp(1.0, GetTMSZoom(zoomlevel)) * b.TileSize);
}

void GetXYTile(double latitude, double longitude, int32_t zoom, int32_t& xTile, int32_t& yTile) {
  const double n = std::ldexp(1.0, zoom);
  xTile = static_cast<int32_t>(std::floor((longitude + 180) / (360 / n)));
  if (latitude > 90) latitude -= 180;
  else if (latitude < -90) latitude += 180;
  const double phi = latitude / kRadNaarGraad;
  // The logarithm is 0 at the equator, which lands on row n / 2, and the row number rises towards
  // the south.
  yTile = static_cast<int32_t>(std::floor((1 - std::log(std::fabs(std::tan(phi) + 1 / std::cos(phi))) / kPi) / 2 * n));
}

void GetOrgLatLonTile(int32_t xTile, int32_t yTile, int32_t zoom, double& latitude, double& longitude) {
  const double n = std::ldexp(1.0, zoom);
  longitude = xTile * 360 / n - 180;
  // The origin of a tile is its bottom left corner, hence the top edge of the next row.
  latitude = TegelBreedte(yTile + 1, zoom);
}

void GetBoundingBoxTile(int32_t xTile, int32_t yTile, int32_t zoom, double& leftLon, double& rightLon,
                        double& bottomLat, double& topLat) {
  const double n = std::ldexp(1.0, zoom);
  leftLon = xTile * 360 / n - 180;
  rightLon = leftLon + 360 / n;
  bottomLat = TegelBreedte(yTile + 1, zoom);
  topLat = TegelBreedte(yTile, zoom);
}

void MapCoordinatesToSystem(int32_t van, int32_t naar, double& x, double& y) {
  if (van == naar) return;
  double lat = 0, lon = 0;
  if (van == 0) ConvertRDToWGS84(lat, lon, x, y);
  else ConvertMercatorToWGS84(lat, lon, x, y);
  if (naar == 0) ConvertWGS84ToRD(x, y, lat, lon);
  else ConvertWGS84ToMercator(x, y, lat, lon);
  if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
}

void ConvertToMapCoordinates(int32_t coordSysteem, double& x, double& y, double GX, double GY) {
  // The preset -1 stays when neither check accepts the pair. The national-grid check goes first,
  // so a pair that passes both is taken as national grid.
  x = -1;
  y = -1;
  const bool rd = IsValidRDCoordinate(GX, GY);
  if (coordSysteem == 0) {
    if (rd) {
      x = GX;
      y = GY;
    } else if (IsValidWGS84Coordinate(GY, GX)) {
      ConvertWGS84ToRD(x, y, GY, GX);
    }
  } else if (coordSysteem == 1) {
    if (rd) {
      double lat = 0, lon = 0;
      ConvertRDToWGS84(lat, lon, GX, GY);
      ConvertWGS84ToMercator(x, y, lat, lon);
    } else if (IsValidWGS84Coordinate(GY, GX)) {
      ConvertWGS84ToMercator(x, y, GY, GX);
    }
  }
}

void CoordToMapUnits(const TKaartBeeld& b, double& ux, double& uy, double x, double y) {
  // The side of one tile in map coordinates. With mpix 0.8, TileSize 500 and MapX 3, a point 200
  // past OffsetX gives (200 + 1200) / 400 = 3.5 units.
  const double eenheid = b.mpix * b.TileSize;
  ux = (x - b.OffsetX + b.MapX * eenheid) / eenheid;
  uy = (y - b.OffSetY + b.MapY * eenheid) / eenheid;
}

// The two scale factors differ a little by design of the flat view; kept as they are so that
// picked positions match what is drawn.
void MapToScreen(const TKaartBeeld& b, double& sx, double& sy, double x, double y) {
  const double k = (1 - b.zz / 2) * b.mpix;
  sx = (x - b.OffsetX - b.TileSize * b.UnitShiftX * b.mpix) / (k * 0.826) + b.Breedte / 2.0;
  sy = -(y - b.OffSetY + b.TileSize * b.UnitShiftY * b.mpix) / (k * 0.825) + b.Hoogte / 2.0;
}

void ScreenToMap(const TKaartBeeld& b, double& x, double& y, double sx, double sy) {
  // The exact inverse of MapToScreen: k and the factors 0.826 and 0.825 must change in both
  // together. Screen y runs downwards and map y upwards, hence the minus sign.
  const double k = (1 - b.zz / 2) * b.mpix;
  x = (sx - b.Breedte / 2.0) * k * 0.826 + b.mpix * b.TileSize * b.UnitShiftX + b.OffsetX;
  y = b.OffSetY - b.TileSize * b.UnitShiftY * b.mpix - (sy - b.Hoogte / 2.0) * k * 0.825;
}

double MapDistance(const TKaartBeeld& b, double x1, double y1, double x2, double y2) {
  if (b.CoordSysteem == 0) return std::hypot(x2 - x1, y2 - y1);
  if (b.CoordSysteem == 1) return GetMercatorDistance(x1, y1, x2, y2);
  return 0;
}

double GeoDistance(const TKaartBeeld& b, double GX1, double GY1, double GX2, double GY2) {
  double x1, y1, x2, y2;
  ConvertToMapCoordinates(b.CoordSysteem, x1, y1, GX1, GY1);
  ConvertToMapCoordinates(b.CoordSysteem, x2, y2, GX2, GY2);
  return MapDistance(b, x1, y1, x2, y2);
}

// Goes the given distance from point 1 in the direction of point 2, and past it when the distance
// is longer: from (0, 0) towards (3, 4) over 10 gives (6, 8). Coinciding points give angle 0, so
// the step goes along x.
void PointTowards(double& x, double& y, double x1, double y1, double x2, double y2, double distance) {
  const double hoek = std::atan2(y2 - y1, x2 - x1);
  x = x1 + std::cos(hoek) * distance;
  y = y1 + std::sin(hoek) * distance;
}

bool IsInsideMapArea(const TKaartBeeld& b, double GX, double GY) {
  double x, y;
  ConvertToMapCoordinates(b.CoordSysteem, x, y, GX, GY);
  return b.XKaartmin <= x && x <= b.XKaartmax && b.YKaartmin <= y && y <= b.YKaartmax;
}

bool IsSegmentLongEnough(const TKaartBeeld& b, double x1, double y1, double x2, double y2) {
  if (b.EditMode) return true;
  if (b.zl < 4 || b.zl > 10) return true;
  // The threshold doubles per level, from 2 at level 4 to 128 at level 10.
  return MapDistance(b, x1, y1, x2, y2) > std::ldexp(1.0, b.zl - 3);
}

void MaakTegelRaster(TKaartBeeld& b, std::vector<TMapUnit>& units, std::vector<TMapUnitIndex>& indexes) {
  // Whole tiles across the view, three times over plus 6: a width of 1920 with tiles of 256 gives
  // 7 * 3 + 6 = 27 columns, with UnitOffX1 13 and UnitOffX2 12.
  b.UnitsX = (b.Breedte / b.TileSize) * 3 + 6;
  b.UnitsY = (b.Hoogte / b.TileSize) * 3 + 6;
  b.UnitOffX1 = b.UnitsX / 2;
  b.UnitOffX2 = b.UnitOffX1 - 1;
  b.UnitOffY1 = b.UnitsY / 2;
  b.UnitOffY2 = b.UnitOffY1 - 1;
  const std::size_t n = static_cast<std::size_t>(b.UnitsX) * static_cast<std::size_t>(b.UnitsY);
  units.assign(n + 2, TMapUnit{});
  indexes.assign(n, TMapUnitIndex{});
  for (TMapUnit& u : units) {
    // The corners run bottom left, top left, bottom right, top right, the order in which
    // SetTileQuad fills the positions.
    u.v[0].u = 0, u.v[0].v = 1;
    u.v[1].u = 0, u.v[1].v = 0;
    u.v[2].u = 1, u.v[2].v = 1;
    u.v[3].u = 1, u.v[3].v = 0;
    for (TTreeVertex& v : u.v) v.color = 0xFFFFFFFF;
  }
}

void SetTileQuad(const TKaartBeeld& b, std::vector<TMapUnit>& units, int32_t index, int32_t c, int32_t r) {
  TMapUnit& u = units.at(static_cast<std::size_t>(index));
  const int32_t cx = CheckedAdd(c, b.MapX), ry = CheckedAdd(r, b.MapY);
  // UnitOffX2 is one less than UnitOffX1, so each quad is exactly one unit wide: with offsets 13
  // and 12, column 0 spans -13 to -12 when MapX and the grid offset are 0.
  const double x0 = CheckedSub(cx, b.UnitOffX1) - b.TileGridOffsetX;
  const double x1 = CheckedSub(cx, b.UnitOffX2) - b.TileGridOffsetX;
  const double y0 = CheckedSub(ry, b.UnitOffY1) - b.TileGridOffsetY;
  const double y1 = CheckedSub(ry, b.UnitOffY2) - b.TileGridOffsetY;
  u.v[0].x = static_cast<float>(x0), u.v[0].y = static_cast<float>(y0);
  u.v[1].x = static_cast<float>(x0), u.v[1].y = static_cast<float>(y1);
  u.v[2].x = static_cast<float>(x1), u.v[2].y = static_cast<float>(y0);
  u.v[3].x = static_cast<float>(x1), u.v[3].y = static_cast<float>(y1);
  for (TTreeVertex& v : u.v) v.z = 0;
}

}  // namespace wexa
