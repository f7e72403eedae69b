/*
 * Checks the map's unit conversions with fixed numbers: points to web tiles, zoom levels to metres
 * per pixel, network coordinates to map coordinates, and map to screen and back. The tests share
 * no state; each builds its own view through the helper below or calls the conversions directly.
 * System 0 is the national grid (RD) and system 1 the web map. The last test lays out the grid of
 * tile quads and checks one quad's corners.
 */
#include "core/windows/map/kaarteenheden.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engineering/geo.h"

namespace wexa {
namespace kaarteenheden_test {
namespace {

TKaartBeeld Beeld(int32_t cs) {
  TKaartBeeld b;
  ZetTegelSchema(b, cs);
  SetMapBounds(b, -85, 85, -180, 180);
  return b;
}

TEST(KaartEenheden, SlippyTilesFollowTheFormulas) {
  struct Geval {
    double lat, lon;
    int32_t z, x, y;
  };
  // Rows count from the north: at zoom 1, latitude 0.0001 is in row 0 and -0.0001 in row 1.
  // Longitude 180 is not clamped: 360 / 360 * 8 gives column 8 at zoom 3, one past the last
  // column, 7.
  for (const Geval& g : {Geval{52.1552, 5.3872, 14, 8437, 5400}, Geval{0.0001, -179.9999, 1, 0, 0},
                         Geval{-0.0001, 0.0001, 1, 1, 1}, Geval{52.1552, 180, 3, 8, 2}}) {
    int32_t x = 0, y = 0;
    GetXYTile(g.lat, g.lon, g.z, x, y);
    EXPECT_EQ(x, g.x) << g.lat << " " << g.lon << " " << g.z;
    EXPECT_EQ(y, g.y) << g.lat << " " << g.lon << " " << g.z;
  }
  // A latitude past the pole is folded: 90.5 counts as -89.5.
  int32_t x1, y1, x2, y2;
  GetXYTile(90.5, 5, 4, x1, y1);
  GetXYTile(-89.5, 5, 4, x2, y2);
  EXPECT_EQ(y1, y2);
  // The tile's box holds the point it was found for; its south-west corner is its origin.
  double left, right, bottom, top, lat0, lon0;
  GetBoundingBoxTile(8437, 5400, 14, left, right, bottom, top);
  EXPECT_LE(left, 5.3872);
  EXPECT_GT(right, 5.3872);
  EXPECT_LE(bottom, 52.1552);
  EXPECT_GT(top, 52.1552);
  EXPECT_NEAR(right - left, 360.0 / 16384, 1e-12);
  GetOrgLatLonTile(8437, 5400, 14, lat0, lon0);
  EXPECT_DOUBLE_EQ(lat0, bottom);
  EXPECT_DOUBLE_EQ(lon0, left);
  // Both values fit 19 - level: 19 - (-2) = 21 and 19 - 15 = 4, so a higher map level means a
  // coarser tile zoom.
  EXPECT_EQ(GetTMSZoom(-2), 21);
  EXPECT_EQ(GetTMSZoom(15), 4);
}

TEST(KaartEenheden, MetresPerPixelAndWebTilesOnTheObjectsSphere) {
  const TKaartBeeld rd = Beeld(0), web = Beeld(1);
  // The two grid values fit a doubling per level: 0.8 * 2^9 = 409.6.
  EXPECT_DOUBLE_EQ(GetMpix(rd, 1), 0.8);
  EXPECT_DOUBLE_EQ(GetMpix(rd, 10), 409.6);
  // Level 0 is tile zoom 19: the sphere's circumference over 2^19 tiles of 256 pixels, about 0.298
  // m per pixel.
  EXPECT_NEAR(GetMpix(web, 0), 2 * M_PI * 6367000 / (std::ldexp(1.0, 19) * 256), 1e-12);
  // A web tile spans exactly the map coordinates of its own longitudes, so what is drawn on
  // it and the objects placed by their coordinates stay together at every zoom.
  for (int32_t zl : {0, 5, 10, 14}) {
    const int32_t z = GetTMSZoom(zl);
    double left, right, bottom, top, x1, y1, x2, y2;
    GetBoundingBoxTile(100, 50, z, left, right, bottom, top);
    ConvertWGS84ToMercator(x1, y1, 0.0, left);
    ConvertWGS84ToMercator(x2, y2, 0.0, right);
    // Compared as a ratio, so that the tolerance is equally strict for small and large tiles.
    EXPECT_NEAR((x2 - x1) / (GetMpix(web, zl) * web.TileSize), 1.0, 1e-9) << zl;
  }
}

TEST(KaartEenheden, NetworkCoordinatesIntoBothSystems) {
  // Amersfoort, the origin of the national grid: RD (155000, 463000) is 52.15517440 N,
  // 5.38720621 E.
  double x, y;
  ConvertToMapCoordinates(0, x, y, 155000, 463000);
  EXPECT_EQ(x, 155000);
  EXPECT_EQ(y, 463000);
  ConvertToMapCoordinates(0, x, y, 5.38720621, 52.15517440);  // longitude in GX
  EXPECT_NEAR(x, 155000, 1.0);
  EXPECT_NEAR(y, 463000, 1.0);
  double mx, my;
  ConvertWGS84ToMercator(mx, my, 52.15517440, 5.38720621);
  ConvertToMapCoordinates(1, x, y, 155000, 463000);
  // RD input may differ by 2 m from the direct Mercator result, while degrees must give exactly
  // that result.
  EXPECT_NEAR(x, mx, 2.0);
  EXPECT_NEAR(y, my, 2.0);
  ConvertToMapCoordinates(1, x, y, 5.38720621, 52.15517440);
  EXPECT_DOUBLE_EQ(x, mx);
  EXPECT_DOUBLE_EQ(y, my);
  for (int32_t cs : {0, 1}) {
    // (0, 0) counts as no position and gives -1, not a point on the map.
    ConvertToMapCoordinates(cs, x, y, 0, 0);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    ConvertToMapCoordinates(cs, x, y, 400000, 700000);  // neither RD nor degrees
    EXPECT_EQ(x, -1);
  }
  const TKaartBeeld rd = Beeld(0);
  EXPECT_TRUE(IsInsideMapArea(rd, 10000, 300000));  // bounds included
  EXPECT_FALSE(IsInsideMapArea(rd, 0, 0));
}

TEST(KaartEenheden, ScreenAndMapRoundTripAndSegments) {
  TKaartBeeld b = Beeld(0);
  b.zl = 3;
  b.mpix = GetMpix(b, 3);
  b.OffsetX = 155000;
  b.OffSetY = 463000;
  b.Breedte = 800;
  b.Hoogte = 600;
  for (double zz : {0.0, 0.5, -1.0})
    for (int32_t shift : {0, 2, -3}) {
      b.zz = zz;
      b.UnitShiftX = shift;
      // The opposite sign makes a mix-up of the two shifts show.
      b.UnitShiftY = -shift;
      double sx, sy, x, y;
      MapToScreen(b, sx, sy, 155123.5, 462876.25);
      ScreenToMap(b, x, y, sx, sy);
      EXPECT_NEAR(x, 155123.5, 1e-6);
      EXPECT_NEAR(y, 462876.25, 1e-6);
    }
  b.zz = 0;
  b.UnitShiftX = b.UnitShiftY = 0;
  double sx, sy;
  // Without zoom or shifts the view's offset lies at the centre of the screen: 800 / 2 and 600 /
  // 2.
  MapToScreen(b, sx, sy, b.OffsetX, b.OffSetY);
  EXPECT_DOUBLE_EQ(sx, 400);
  EXPECT_DOUBLE_EQ(sy, 300);
  b.zl = 10;
  // At level 10 a segment must be longer than 128, so exactly 128 fails; at level 11, or in edit
  // mode, a length of 1 is enough.
  EXPECT_FALSE(IsSegmentLongEnough(b, 0, 0, 128, 0));
  EXPECT_TRUE(IsSegmentLongEnough(b, 0, 0, 128.01, 0));
  b.zl = 11;
  EXPECT_TRUE(IsSegmentLongEnough(b, 0, 0, 1, 0));
  b.zl = 10;
  b.EditMode = true;
  EXPECT_TRUE(IsSegmentLongEnough(b, 0, 0, 1, 0));
  double px, py;
  PointTowards(px, py, 10, 10, 10, 20, 5);
  EXPECT_NEAR(px, 10, 1e-12);
  EXPECT_NEAR(py, 15, 1e-12);
}

TEST(KaartEenheden, TheGridOfTileQuads) {
  TKaartBeeld b = Beeld(1);
  b.Breedte = 1000;
  b.Hoogte = 500;
  std::vector<TMapUnit> units;
  std::vector<TMapUnitIndex> indexes;
  MaakTegelRaster(b, units, indexes);
  // The 3 and 1 match whole 256-pixel tiles in 1000 and 500 pixels, giving 15 by 9 units.
  EXPECT_EQ(b.UnitsX, 3 * 3 + 6);
  EXPECT_EQ(b.UnitsY, 1 * 3 + 6);
  EXPECT_EQ(units.size(), static_cast<std::size_t>(b.UnitsX * b.UnitsY + 2));
  EXPECT_EQ(indexes.size(), static_cast<std::size_t>(b.UnitsX * b.UnitsY));
  b.MapX = 10;
  b.MapY = 20;
  b.TileGridOffsetX = 0.25;
  SetTileQuad(b, units, 3, 2, 1);
  const TMapUnit& u = units[3];
  // Corner 0 is the lower left, in tile units: the grid position plus the map's tile, less the
  // unit offset and the part of a tile scrolled.
  const float x0 = static_cast<float>(2 + 10 - b.UnitOffX1 - 0.25), y0 = static_cast<float>(1 + 20 - b.UnitOffY1);
  EXPECT_FLOAT_EQ(u.v[0].x, x0);
  EXPECT_FLOAT_EQ(u.v[0].y, y0);
  EXPECT_FLOAT_EQ(u.v[1].y, y0 + 1);
  EXPECT_FLOAT_EQ(u.v[3].x, x0 + 1);
  EXPECT_FLOAT_EQ(u.v[1].v, 0);  // north up
  EXPECT_FLOAT_EQ(u.v[0].v, 1);
  // Adding column 2 to this value leaves the int32 range; that must throw, not wrap to a wrong
  // position.
  b.MapX = INT32_MAX;
  EXPECT_ANY_THROW(SetTileQuad(b, units, 3, 2, 1));
  EXPECT_ANY_THROW(SetTileQuad(b, units, static_cast<int32_t>(units.size()), 0, 0));
}

}  // namespace
}  // namespace kaarteenheden_test
}  // namespace wexa
