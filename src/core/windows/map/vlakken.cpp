/*
 * Builds two coloured map layers for the network on top: cells around its connections in their
 * node colour, and discs around its nodes that show how far the voltage is from nominal.
 * BuildVoronoi and BuildHeatMap empty and refill the record lists in SceneRecords, then call
 * FillTriangles or FillHeatMapCircles to turn the records into vertices. The fill step needs no
 * network, only the records and the view, so it can be repeated without a new build.
 */
#include "core/windows/map/vlakken.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/delaunay.h"
#include "core/engineering/geo.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/sceneprimitieven.h"
#include "core/windows/map/zichtbaarheid.h"

namespace wexa {

namespace {

// A model colour ($00BBGGRR) as the mesh carries it in a point's Z; -1 marks a point that
// only bounds cells.
constexpr double kGeenKleur = -1;

// Averages each colour byte on its own, so no carry spills into the next channel; halves are
// dropped, so 0xFF and 0x00 give 0x7F.
uint32_t Gemiddeld(uint32_t a, uint32_t b) {
  uint32_t uit = 0;
  for (int s = 0; s < 24; s += 8) uit |= ((((a >> s) & 0xFF) + ((b >> s) & 0xFF)) / 2) << s;
  return uit;
}

// The size option works exponentially: 80 gives a factor of 1, and each 20 more multiplies the
// radius by about 2.72. In coordinate system 0 that makes 1.2 at 80 and about 3.26 at 100.
double HeatMapStraal(const TKaartVenster& v) {
  return std::exp(v.Opties.HeatMapSize / 20.0 - 4) * (v.Beeld.CoordSysteem == 0 ? 1.2 : 3.8671875);
}

// A fixed point of the colour ramp: c holds the cold colour, h the hot one, both as red, green,
// blue, alpha.
struct TRampPunt {
  int kolom;
  uint8_t c[4], h[4];
};
// Columns must rise strictly from 0 to 255: a repeated column would divide by zero in HeatMapRamp,
// and a later start or earlier end would leave entries at zero.
constexpr TRampPunt kRamp[] = {
    {0, {255, 255, 255, 0}, {255, 255, 255, 0}},   {16, {31, 255, 0, 66}, {64, 255, 0, 66}},
    {32, {0, 255, 0, 141}, {95, 255, 0, 141}},     {48, {0, 255, 31, 200}, {128, 255, 0, 200}},
    {64, {0, 255, 74, 204}, {161, 255, 0, 204}},   {96, {0, 255, 176, 204}, {220, 255, 0, 204}},
    {128, {0, 255, 252, 204}, {255, 251, 0, 204}}, {160, {0, 175, 255, 204}, {255, 204, 0, 204}},
    {192, {0, 61, 255, 204}, {255, 137, 0, 204}},  {224, {11, 0, 255, 204}, {255, 68, 0, 204}},
    {255, {92, 0, 255, 204}, {255, 16, 0, 204}},
};

}  // namespace

// Interpolates linearly between neighbouring fixed points. Cold column 8 lies halfway between 0
// and 16, so red is 143 (between 255 and 31) and alpha 33 (between 0 and 66). A shared column is
// written twice with the same value.
std::array<uint32_t, 256> HeatMapRamp(THeatMapType type) {
  std::array<uint32_t, 256> uit{};
  const bool heet = type == THeatMapType::hmHot;
  for (std::size_t i = 0; i + 1 < std::size(kRamp); ++i) {
    const TRampPunt& a = kRamp[i];
    const TRampPunt& b = kRamp[i + 1];
    for (int k = a.kolom; k <= b.kolom; ++k) {
      const double t = static_cast<double>(k - a.kolom) / (b.kolom - a.kolom);
      uint32_t c[4];
      for (int j = 0; j < 4; ++j) {
        const double va = heet ? a.h[j] : a.c[j], vb = heet ? b.h[j] : b.c[j];
        c[j] = static_cast<uint32_t>(std::lround(va + (vb - va) * t));
      }
      uit[static_cast<std::size_t>(k)] = PackARGB(c[3], c[0], c[1], c[2]);
    }
  }
  return uit;
}

// Nominal voltage gives 255 and the level falls to 0 at 10% below or 7% above it: 0.98 gives 204.
// The clamp comes before the cast because larger deviations go negative, which would wrap around
// in a byte.
uint8_t HeatLevel(double v) {
  double L = 255;
  if (v < 1) L = std::round(255 - (1 - v) / 0.1 * 255);
  else if (v > 1) L = std::round(255 - (v - 1) / 0.07 * 255);
  return static_cast<uint8_t>(std::clamp(L, 0.0, 255.0));
}

// Gives the voltage as a fraction of nominal, or -1 when there is none to show. A film step of 0
// or more goes before the step chosen in the result view; without either, load flow uses index 1
// and bLS index 0.
double HeatMapVoltage(const TKnooppunt& k, const TNetwerk& n, TBerekening kind, int32_t filmStap) {
  if (k.Unom == 0) return -1;
  if (kind == bLF) {
    if (!k.LFResult) return -1;
    int32_t stap = 1;
    if (filmStap >= 0) stap = filmStap;
    else if (n.LFSubResultaat == sbLFp && n.LFResult && n.LFResult->ViewIndex != -1) stap = n.LFResult->ViewIndex;
    const auto& u = k.LFResult->Umod;
    if (stap < 0 || static_cast<std::size_t>(stap) >= u.size()) return -1;
    // A step marked as not calculated has no value, even though the array has a place for it.
    if (static_cast<std::size_t>(stap) < k.LFResult->Berekend.size() && !k.LFResult->Berekend[stap]) return -1;
    // Results are singles: a node at its nominal voltage must read exactly 1.
    return static_cast<double>(u[static_cast<std::size_t>(stap)] / static_cast<float>(k.Unom));
  }
  if (kind == bLS) {
    if (!k.LSResult) return -1;
    int32_t stap = 0;
    if (filmStap >= 0) stap = filmStap;
    else if (n.LSSubResultaat == sbLSprofiel && n.LSResult && n.LSResult->ViewIndex != -1) stap = n.LSResult->ViewIndex;
    const auto& u = k.LSResult->Umin;
    if (stap < 0 || static_cast<std::size_t>(stap) >= u.size()) return -1;
    // These results are compared in volts, and a low-voltage node against its phase voltage: 0.4
    // kV gives 400 / 1.732, about 231 V. Other nodes use the full nominal voltage.
    const double basis = IsLowVoltageNode(&k) ? k.Unom * 1000 / std::sqrt(3.0) : k.Unom * 1000;
    return static_cast<double>(u[static_cast<std::size_t>(stap)] / static_cast<float>(basis));
  }
  // The pseudo-monitoring short circuit (KS5) keeps no node results in this model, so its
  // heat map stays empty like any kind without node voltages.
  return -1;
}

// Puts the connections into a Delaunay mesh as sites and draws its dual, the Voronoi cells. The
// colour travels in a site's Z, so the edge walk at the end needs no way back to the element.
void BuildVoronoi(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  s.Triangles.Leeg();
  s.TriangleLines.Leeg();
  TKaartNetwerkVenster* w = v.OnTopNetwerkform;
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  if (!n || !v.Acties.Aan("VlakkenActn")) {
    // The lists were emptied above, so filling from them here takes the earlier cells out of the
    // buffers too.
    FillTriangles(v);
    return;
  }
  const TKaartBeeld& b = v.Beeld;
  TMeshDelaunay mesh(b.XKaartmin, b.XKaartmax, b.YKaartmin, b.YKaartmax, kGeenKleur, 1);
  const TVPoint* c0 = mesh.Corner(0);
  const TVPoint* c1 = mesh.Corner(1);
  const TVPoint* c2 = mesh.Corner(2);
  const bool alleenSelectie = v.Acties.Aan("SelectionOnlyActn");
  TPointArray punten;
  auto voegToe = [&](double x, double y, double kleur) {
    // Points outside the mesh's outer triangle are left out.
    if (!InTriangle(x, y, c0->FX, c0->FY, c1->FX, c1->FY, c2->FX, c2->FY)) return;
    TVPoint* p = mesh.InsertPoint(x, y, kleur, true);
    if (!p) return;
    // Two connections on one spot share a cell in the mean of their colours; a bounding
    // point (-1) takes no part in the mean.
    if (p->FZ != kleur && !alleenSelectie && p->FZ >= 0 && kleur >= 0)
      p->FZ = Gemiddeld(static_cast<uint32_t>(std::llround(p->FZ)), static_cast<uint32_t>(kleur));
    punten.push_back({static_cast<float>(std::round(x)), static_cast<float>(std::round(y)), false});
  };
  const TZichtFilter f = v.Filter();
  const TKleurInvoer in = KleurInvoer(v);
  for (TKnooppunt* k : n->KnoopLijst) {
    if (!k || !IsInsideMapArea(b, k->GX, k->GY)) continue;
    for (TElement* e : k->ElementLijst) {
      auto* a = dynamic_cast<TAansluiting*>(e);
      if (!a || a->GX == 0 || a->GY == 0 || (a->Soort != asCombi && a->Soort != asGebouw)) continue;
      // A hidden connection still goes in, without a colour: it keeps its own cell, which stays
      // unfilled, instead of letting the neighbours' cells grow over its place.
      double kleur = kGeenKleur;
      if (IsObjectShown(a, w, f)) {
        uint8_t r = 0, g = 0, bl = 0;
        NodeColour(in, a, w, r, g, bl);
        // Red is the lowest byte, so pure blue is 16711680. A double holds such whole numbers
        // exactly.
        kleur = static_cast<double>(r | (g << 8) | (static_cast<uint32_t>(bl) << 16));
      }
      voegToe(a->IX, a->IY, kleur);
    }
  }
  // A ring around all connections closes the outer cells.
  if (punten.size() >= 2 && punten.size() <= 10000 && ComputeConvexHull(punten)) {
    // Pushes the hull 10% outward from its centre, so that the ring lies outside the connections.
    ScalePolygonAboutCentre(punten, 1.1);
    // The ring's points are added to the list as they go in. Every corner goes in and every
    // side is walked, the closing one too, whether or not the hull repeats its first point.
    TPointArray ring = punten;
    if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) ring.pop_back();
    const std::size_t m = ring.size();
    for (std::size_t i = 0; i < m; ++i) {
      const TPointF& p = ring[i];
      const TPointF& q = ring[(i + 1) % m];
      voegToe(p.x, p.y, kGeenKleur);
      double d = 0, x = p.x, y = p.y;
      // Adds a point every 10 along the side until at most 20 is left: a side of 45 gets points at
      // 10, 20 and 30. The distance d is counted from the corner p, not from the last point.
      while (MapDistance(b, x, y, q.x, q.y) > 20) {
        d += 10;
        PointTowards(x, y, p.x, p.y, q.x, q.y, d);
        voegToe(x, y, kGeenKleur);
      }
    }
  }
  const uint32_t vulling = v.Acties.Aan("ColorRangeActn") ? 150 : 100;
  const uint32_t selectie = ProgramOptions ? ProgramOptions->GeselecteerdKleur : 0x0000FF;
  auto eenheden = [&](const TVPoint* p, float& x, float& y) {
    double ux, uy;
    CoordToMapUnits(b, ux, uy, p->FX, p->FY);
    x = static_cast<float>(ux), y = static_cast<float>(uy);
  };
  TQuad* e0 = mesh.TopQuad();
  // Each mesh edge joins two sites, and its rotated edge is the border between their cells. One
  // triangle from that border to each site, over all edges, fills a cell as a fan around its site.
  mesh.WalkEdges({e0->Lnext()->Sym(), e0->Lnext()->Lnext()->Sym()}, [&](TQuad* e) {
    float ax, ay, bx, by;
    eenheden(e->Rot()->Org(), ax, ay);
    eenheden(e->Rot()->Dest(), bx, by);
    const TVPoint* s1 = e->Org();
    const TVPoint* s2 = e->Dest();
    // The border is drawn when at least one side has a colour; between two bounding points it is
    // left out.
    if (v.Opties.KaderVlak && (s1->FZ >= 0 || s2->FZ >= 0))
      AddTriangleLine(s.TriangleLines, SceneColour(v.Opties.KaderVlakKleur, 255), ax, ay, bx, by, -1);
    for (const TVPoint* site : {s1, s2}) {
      if (std::round(site->FZ) < 0) continue;
      const auto kleur = static_cast<uint32_t>(std::llround(site->FZ));
      float sx, sy;
      eenheden(site, sx, sy);
      // Cells in the selection colour get opacity 150 whatever the colour range setting. The test
      // is on colour, so a connection that merely has that colour gets it too.
      AddTriangle(s.Triangles, SceneColour(kleur, static_cast<uint8_t>(kleur == selectie ? 150 : vulling)), ax, ay,
                  bx, by, sx, sy, -1);
    }
  });
  FillTriangles(v);
}

void FillTriangles(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& lijnen = s.Buffers.Begin(TSceneBuffer::TriangleLine, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t i = 0; i < s.TriangleLines.Count; ++i) {
    const TTriangleLine& l = s.TriangleLines[i];
    // AddHairLine takes both x values before both y values, unlike AddGroundTriangle below, which
    // takes points in pairs.
    AddHairLine(lijnen, l.color, l.x1, l.x2, l.y1, l.y2, 0, 0);
  }
  TVertexBytes& vlak = s.Buffers.Begin(TSceneBuffer::Triangle, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t i = 0; i < s.Triangles.Count; ++i) {
    const TTriangle& t = s.Triangles[i];
    AddGroundTriangle(vlak, t.color, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
  }
}

void BuildHeatMap(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  s.HeatMapCircles.Leeg();
  TKaartNetwerkVenster* w = v.OnTopNetwerkform;
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  if (n && w->InResultMode() && v.Acties.Aan("HeatMapActn")) {
    const float straal = static_cast<float>(HeatMapStraal(v));
    const TZichtFilter f = v.Filter();
    const TBerekening kind = w->ActiveResultaat();
    for (TKnooppunt* k : n->KnoopLijst) {
      if (!k || k->GX == 0 || k->GY == 0 || !IsObjectShown(k, w, f)) continue;
      if (!k->Resultaten.Contains(kind)) continue;
      const double u = HeatMapVoltage(*k, *n, kind, v.Film.bPatroon ? v.Film.PatroonIdx : -1);
      // A node without a value and one at exactly nominal voltage both get no disc.
      if (u == -1 || u == 1 || u < 0) continue;
      const uint8_t L = HeatLevel(u);
      double x, y;
      CoordToMapUnits(v.Beeld, x, y, k->IX, k->IY);
      // Both colours carry the same level and differ only in alpha, 255 against 0, so the disc
      // fades out without changing its level.
      AddHeatMapCircle(s, PackARGB(255, L, L, L), PackARGB(0, L, L, L), static_cast<float>(x), static_cast<float>(y),
                       straal, u < 1 ? THeatMapType::hmCold : THeatMapType::hmHot, -1);
    }
  }
  FillHeatMapCircles(v);
}

void FillHeatMapCircles(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::HeatMap, fvfSceneVertex, sizeof(TSceneVertex));
  // The radius is divided by this to match the map units of the centres: 1.2 at mpix 2 becomes
  // 0.6. Zero or less counts as 1, which avoids a division by zero.
  const double mpix = v.Beeld.mpix > 0 ? v.Beeld.mpix : 1;
  const auto straal = static_cast<float>(HeatMapStraal(v) / mpix);
  for (int32_t i = 0; i < s.HeatMapCircles.Count; ++i) {
    const THeatMapCircle& c = s.HeatMapCircles[i];
    BuildDisc(vb, c.color1, c.color2, c.x, c.y, straal);
  }
}

}  // namespace wexa
