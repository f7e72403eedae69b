// Map units: the two coordinate systems of the map window, the zoom and tile arithmetic of
// both tile schemes, the grid of background tile quads and the conversions between network,
// map, map-unit and screen coordinates.
//
// Map coordinates are national-grid metres (system 0) or spherical-Mercator metres on the
// sphere of radius 6367000 m on which the network objects are placed (system 1). Web tiles
// are scaled on that same sphere, so an object and the tile image under it stay together at
// every zoom.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

// The vertex of a tile quad: position, colour, texture coordinates.
struct TTreeVertex {
  float x{}, y{}, z{};
  uint32_t color{};
  float u{}, v{};
};

struct TMapUnit {
  TTreeVertex v[4]{};
  uint32_t dwOffset{};
  bool NeedUpdate{};
  bool Foto{};
  bool WMSLoading{};
  bool MapLoading{};
  double Xmin{}, Xmax{}, Ymin{}, Ymax{};
  int32_t XTile{}, YTile{};
  int32_t Zoomlevel{};
  double Scale{};
  std::vector<bool> OverlayNeedUpdate;  // per WMS overlay slot
};

struct TMapUnitIndex {
  int32_t Index{};
  double Afstand{};
};

// The view geometry the conversions read; one per map window.
struct TKaartBeeld {
  int32_t CoordSysteem = 1;  // 0 national grid, 1 WGS84 with web tiles
  int32_t TileSize = 256;
  int32_t MaxZoomlevel = 14;
  int32_t zl = 8;
  double mpix = 1;
  double OffsetX = 0, OffSetY = 0;
  int32_t MapX = 0, MapY = 0;
  double UnitShiftX = 0, UnitShiftY = 0;  // pan not yet taken into the grid, in tiles
  double TileGridOffsetX = 0, TileGridOffsetY = 0;
  int32_t UnitsX = 0, UnitsY = 0;
  int32_t UnitOffX1 = 0, UnitOffX2 = 0, UnitOffY1 = 0, UnitOffY2 = 0;
  double zz = 0;  // view height
  double XKaartmin = 0, XKaartmax = 0, YKaartmin = 0, YKaartmax = 0;
  int32_t Breedte = 0, Hoogte = 0;  // the view's client size in pixels
  bool EditMode = false;
};

// The tile scheme of a coordinate system: tile size and most zoomed-out level.
void ZetTegelSchema(TKaartBeeld& beeld, int32_t coordSysteem);
// The map bounds of the view's coordinate system (national grid box, or the WGS84 bounds in
// Mercator).
void SetMapBounds(TKaartBeeld& beeld, double minLat, double maxLat, double minLon, double maxLon);

// Tile arithmetic.
int32_t GetTMSZoom(int32_t zoomlevel);
double GetMpix(const TKaartBeeld& beeld, int32_t zoomlevel);
void GetXYTile(double latitude, double longitude, int32_t zoom, int32_t& xTile, int32_t& yTile);
void GetOrgLatLonTile(int32_t xTile, int32_t yTile, int32_t zoom, double& latitude, double& longitude);
void GetBoundingBoxTile(int32_t xTile, int32_t yTile, int32_t zoom, double& leftLon, double& rightLon,
                        double& bottomLat, double& topLat);

// Conversions; (-1, -1) for a network coordinate that is valid in neither system.
void ConvertToMapCoordinates(int32_t coordSysteem, double& x, double& y, double GX, double GY);
// A point of map coordinates in one system (0 national grid, 1 spherical Mercator) moved into
// the other's, through WGS84; unchanged for the same system, (0, 0) where it has no place.
void MapCoordinatesToSystem(int32_t van, int32_t naar, double& x, double& y);
void CoordToMapUnits(const TKaartBeeld& beeld, double& ux, double& uy, double x, double y);
void MapToScreen(const TKaartBeeld& beeld, double& sx, double& sy, double x, double y);
void ScreenToMap(const TKaartBeeld& beeld, double& x, double& y, double sx, double sy);
double MapDistance(const TKaartBeeld& beeld, double x1, double y1, double x2, double y2);
double GeoDistance(const TKaartBeeld& beeld, double GX1, double GY1, double GX2, double GY2);
void PointTowards(double& x, double& y, double x1, double y1, double x2, double y2, double distance);
bool IsInsideMapArea(const TKaartBeeld& beeld, double GX, double GY);
bool IsSegmentLongEnough(const TKaartBeeld& beeld, double x1, double y1, double x2, double y2);

// The grid: sized from the view (UnitsX, UnitsY and the offsets), the units made with their
// texture coordinates, two more after the grid for the render pass's special quads.
void MaakTegelRaster(TKaartBeeld& beeld, std::vector<TMapUnit>& units, std::vector<TMapUnitIndex>& indexes);
// Places the quad of unit index at column c, row r. Throws on integer overflow.
void SetTileQuad(const TKaartBeeld& beeld, std::vector<TMapUnit>& units, int32_t index, int32_t c, int32_t r);

}  // namespace wexa
