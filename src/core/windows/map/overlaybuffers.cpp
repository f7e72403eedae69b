/*
 * Converts the scene records of the map's overlays into vertices, one routine for each kind of
 * record. Most routines start their buffer, walk the records and append a shape for each.
 * Pushpins, stations, measured lines and the GPS position are converted from map coordinates to
 * map units here, so they need a refill when that conversion changes; the import and heat-map
 * records are taken as map units already. The last two functions work on the tile buffer instead,
 * where the veil is the quad after the grid.
 */
#include "core/windows/map/overlaybuffers.h"

#include <cmath>
#include <cstring>

#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/overlays.h"
#include "core/windows/map/sceneprimitieven.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// Used for narrowing at the last moment: positions and sizes are worked out in double and become
// float only as vertex data.
float F(double x) { return static_cast<float>(x); }

void NaarEenheden(const TKaartBeeld& b, double x, double y, float& ux, float& uy) {
  double dx, dy;
  CoordToMapUnits(b, dx, dy, x, y);
  ux = F(dx), uy = F(dy);
}

// The level a line's width is measured at: never below 4.
double ZoomLevelMin4(const TKaartBeeld& b) { return std::max(4, b.zl); }

// Starts a buffer in the scene vertex format. Besides lines, the discs, triangles and station
// boxes use it too.
TVertexBytes& Lijnen(TKaartScene& s, TSceneBuffer b) { return s.Buffers.Begin(b, fvfSceneVertex, sizeof(TSceneVertex)); }

// A record without an overlay gets colour 0, black, at the opacity asked for.
uint32_t OverlayKleur(const TKMLOverlay* o, uint8_t alfa) { return SceneColour(o ? o->Color : 0, alfa); }

}  // namespace

// The record keeps the position in map coordinates; FillPushpins converts it, so the whole buffer
// is written again for one new label.
void AddLabelText(TKaartVenster& v, const std::string& tekst, uint32_t kleur, double x, double y) {
  if (tekst.empty()) return;
  AddPushpin(v.SceneRecords, SceneColour(kleur, 255), tekst, F(x), F(y));
  FillPushpins(v);
}

void FillPushpins(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::Pushpin, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.PushPins.Count; ++i) {
    const TPushpin& p = s.PushPins[i];
    float ux, uy;
    NaarEenheden(v.Beeld, p.x, p.y, ux, uy);
    AddTexturedPoint(vb, p.color, 5, ux, uy);
  }
}

// An overlay width of 0 gives a hairline, any other width a rectangle, each in its own buffer.
// Both buffers are started on every call, so a line whose width changed does not stay behind in
// the other one. A line without an overlay is a black hairline.
void FillImportLines(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& dun = Lijnen(s, TSceneBuffer::ImportHairLine);
  TVertexBytes& dik = Lijnen(s, TSceneBuffer::ImportThickLine);
  // The factor from a line width to map units. With zz 0, tile size 256 and zl 10 it is 1 / 2560,
  // so a width of 8 gives (1 + 5) / 2560, about 0.0023.
  const double schaal = (1 - v.Beeld.zz / 2) / v.Beeld.TileSize / ZoomLevelMin4(v.Beeld);
  for (int32_t i = 0; i < s.ImportLines.Count; ++i) {
    TImportLine& l = s.ImportLines[i];
    // Taken from the overlay again on each fill and stored in the record, so a new overlay colour
    // needs no new records.
    l.color = OverlayKleur(l.KMLOverlay, 192);
    const int32_t breedte = l.KMLOverlay ? l.KMLOverlay->Linewidth : 0;
    if (breedte != 0)
      AddRectangleVertices(dik, l.color, l.x1, l.x2, l.y1, l.y2, l.dx, l.dy, F((breedte / 8.0 + 5) * schaal));
    else
      AddHairLine(dun, l.color, l.x1, l.x2, l.y1, l.y2, 0, 0);
  }
}

void FillImportPoints(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::Importpunten, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.ImportPunten.Count; ++i) {
    TImportPunt& p = s.ImportPunten[i];
    p.color = OverlayKleur(p.KMLOverlay, 192);
    AddTexturedPoint(vb, p.color, p.circlewidth, p.x1, p.y1);
  }
}

// The buffer is started before the checks, so that it is also renewed when there is nothing to
// draw. Dividing by mpix brings the radius to map units: a perimeter of 50 at mpix 100 becomes
// 0.5.
void FillImportPerimeters(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = Lijnen(s, TSceneBuffer::ImportPerimeter);
  if (s.gImportPerimeters < 1 || s.ImportPunten.Count < 1 || v.Beeld.mpix <= 0) return;
  for (int32_t i = 0; i < s.ImportPunten.Count; ++i) {
    const TImportPunt& p = s.ImportPunten[i];
    if (p.perimeter <= 0) continue;
    // The cast keeps the low 8 bits, so PmAlpha has to lie within 0 to 255. Centre and rim share
    // the colour, which makes the disc even.
    const uint32_t c = OverlayKleur(p.KMLOverlay, static_cast<uint8_t>(p.KMLOverlay ? p.KMLOverlay->PmAlpha : 128));
    BuildDisc(vb, c, c, p.x1, p.y1, F(p.perimeter / v.Beeld.mpix));
  }
}

namespace {
void VulDriehoeken(TKaartScene& s, const TSceneArray<TTriangle>& a, TSceneBuffer b) {
  TVertexBytes& vb = Lijnen(s, b);
  for (int32_t i = 0; i < a.Count; ++i) {
    const TTriangle& t = a[i];
    AddGroundTriangle(vb, t.color, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
  }
}
}  // namespace

void FillImportTriangles(TKaartVenster& v) {
  VulDriehoeken(v.SceneRecords, v.SceneRecords.ImportTriangles, TSceneBuffer::ImportTriangle);
}

void FillHeatMapCircles(TKaartVenster& v, int32_t trackBarHeatmap) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = Lijnen(s, TSceneBuffer::HeatMap);
  if (v.Beeld.mpix <= 0) return;
  // Each 20 steps of the track bar multiply the size by e: 60 gives about 0.37, 80 gives 1 and 100
  // about 2.72. The two base sizes differ by the factor 3.22265625, the same one BuildGPSMarker
  // uses between coordinate systems.
  const double S = std::exp(trackBarHeatmap / 20.0 - 4) * (v.Beeld.CoordSysteem == 0 ? 1.2 : 3.8671875);
  for (int32_t i = 0; i < s.HeatMapCircles.Count; ++i) {
    const THeatMapCircle& c = s.HeatMapCircles[i];
    BuildDisc(vb, c.color1, c.color2, c.x, c.y, F(S / v.Beeld.mpix));
  }
}

// nPointed is an index into the station records; that box is opaque and the others half
// transparent. The box is also stored in the record, in map coordinates, and is worked out anew
// here because its size in pixels is fixed.
void FillStations(TKaartVenster& v, int32_t nPointed) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = Lijnen(s, TSceneBuffer::Stations);
  const TKaartBeeld& b = v.Beeld;
  // Map coordinates per map unit, used below to scale the box's size; at 0 or less there is
  // nothing to divide by.
  const double e = b.TileSize * b.mpix;
  if (e <= 0) return;
  for (int32_t i = 0; i < s.Stations.Count && i < MaxNetlocaties; ++i) {
    TStationVertex& sv = s.Stations[i];
    if (!sv.Station) continue;
    const uint32_t c = SceneColour(sv.Station->Kleur, i == nPointed ? 255 : 128);
    StationKader(b, *sv.Station, sv.x1, sv.y1, sv.x2, sv.y2);
    float ux, uy;
    NaarEenheden(b, sv.x1, sv.y1, ux, uy);
    AddGroundRect(vb, c, ux, F(ux + (sv.x2 - sv.x1) / e), uy, F(uy + (sv.y2 - sv.y1) / e));
  }
}

void StationKader(const TKaartBeeld& b, const TStation& station, double& x1, double& y1, double& x2, double& y2) {
  // The box in pixels, as a size in map coordinates.
  double x0, y0, xe, ye;
  ScreenToMap(b, x0, y0, 0, 0);
  // Letters are counted, not bytes: a name of 3 letters is 28 pixels wide even when UTF-8 needs 5
  // bytes for it. Only the difference with the corner (0, 0) is used, so the place of this
  // rectangle on the screen does not matter.
  ScreenToMap(b, xe, ye, 8.0 * static_cast<double>(Utf8Length(station.Naam)) + 4, 16);
  ConvertToMapCoordinates(b.CoordSysteem, x1, y1, station.X, station.Y);
  x2 = x1 + (xe - x0);
  y2 = y1 + (ye - y0);
}

// Writes all five discs at once; the draw code picks one by its index, so their order here is the
// order of the pulse. The first two have a visible centre, the last three are clear in the middle
// and fade in towards the rim.
void BuildGPSMarker(TKaartVenster& v, const TGPSMarker& m) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = Lijnen(s, TSceneBuffer::GPSCircle);
  const double q = v.Beeld.CoordSysteem == 0 ? 1.0 : 3.22265625;
  float x, y;
  NaarEenheden(v.Beeld, m.IX, m.IY, x, y);
  const struct {
    double r;
    uint32_t midden, rand;
  } ringen[] = {{0.01, 255, 255}, {0.02, 128, 255}, {0.04, 0, 180}, {0.08, 0, 180}, {0.12, 0, 180}};
  for (const auto& r : ringen)
    BuildDisc(vb, PackARGB(r.midden, 0, 255, 255), PackARGB(r.rand, 0, 255, 255), x, y, F(r.r * q));
}

void BuildMeasuredLines(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = Lijnen(s, TSceneBuffer::MeasuredHairLine);
  for (int32_t i = 0; i < s.MeasuredLines.Count; ++i) {
    const TMeasuredLine& l = s.MeasuredLines[i];
    float x1, y1, x2, y2;
    NaarEenheden(v.Beeld, l.ProjX1, l.ProjY1, x1, y1);
    NaarEenheden(v.Beeld, l.ProjX2, l.ProjY2, x2, y2);
    AddHairLine(vb, l.color, x1, x2, y1, y2, 0, 0);
  }
}

// The vector must hold the unitsX * unitsY grid units and one more for the veil; with fewer the
// buffer stays empty. Offsets count vertices, 4 per quad: in a grid of 3 columns by 2 rows, column
// 2, row 1 is unit 5 at offset 20, and the veil starts at 24.
void FillMapTreeBuffer(std::vector<TMapUnit>& units, int32_t unitsX, int32_t unitsY, TVertexBytes& vb) {
  vb.Formaat = fvfTekstVertex;  // XYZ, DIFFUSE, TEX1
  vb.Stride = sizeof(TTreeVertex);
  vb.Bytes.clear();
  const int32_t n = unitsX * unitsY;
  if (n < 0 || static_cast<std::size_t>(n) + 1 > units.size()) return;
  vb.Bytes.resize((static_cast<std::size_t>(n) + 1) * sizeof(units[0].v));
  uint32_t o = 0;
  auto kopieer = [&](TMapUnit& u) {
    std::memcpy(vb.Bytes.data() + std::size_t(o) * sizeof(TTreeVertex), u.v, sizeof(u.v));
    u.dwOffset = o;
    o += 4;
  };
  for (int32_t c = 0; c < unitsX; ++c)
    for (int32_t r = 0; r < unitsY; ++r) kopieer(units[static_cast<std::size_t>(c * unitsY + r)]);
  kopieer(units[static_cast<std::size_t>(n)]);
}

// Needs the grid quads to be set already, since the refill at the end copies them along with the
// veil. Without room for the veil it returns and leaves the buffer as it was.
void SetVeilQuad(const TKaartBeeld& b, std::vector<TMapUnit>& units, uint8_t alfa, uint32_t kleur, TVertexBytes& vb) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, b.UnitsX * b.UnitsY));
  if (n >= units.size()) return;
  TMapUnit& veil = units[n];
  // With MapX 100, 8 units across and both offsets 3, the veil runs from 87 to 115.
  const float x1 = F(b.MapX - b.UnitOffX1 - 10), x2 = F(b.MapX + b.UnitsX - b.UnitOffX2 + 10);
  const float y1 = F(b.MapY - b.UnitOffY1 - 10), y2 = F(b.MapY + b.UnitsY - b.UnitOffY2 + 10);
  const uint32_t c = SceneColour(kleur, alfa);
  // The corners go in the zigzag order of a triangle strip.
  veil.v[0] = {x1, y1, 0.0001f, c, 0, 0};
  veil.v[1] = {x1, y2, 0.0001f, c, 0, 0};
  veil.v[2] = {x2, y1, 0.0001f, c, 0, 0};
  veil.v[3] = {x2, y2, 0.0001f, c, 0, 0};
  FillMapTreeBuffer(units, b.UnitsX, b.UnitsY, vb);
}

}  // namespace wexa
