/*
 * Advances two timer-driven animations of the map scene and turns their state into draw calls. The
 * fan works on the last gPointedKnoopCircles records of KnoopCircles, and nDistanceCounter in
 * Wijzen carries its progress from one timer call to the next. The fireworks first sample a branch
 * route into ParticleEmitterTraject; each timer step then moves the emitter to the next point and
 * updates the particle system. Both stop their timer through a callback that may be unset, so it
 * is tested before each call. The functions that add draw calls only look at the flags and buffers
 * the steps left behind.
 */
#include "core/windows/map/waaiervuurwerk.h"

#include <cmath>
#include <numbers>

#include "core/engineering/geo.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/sceneprimitieven.h"
#include "core/windows/map/scenebouw.h"

namespace wexa {

namespace {

constexpr uint32_t kSpaakKleur = PackARGB(192, 255, 255, 255);
// Serves both as the divisor of the radius and as the step at which the timer stops, so the last
// step lands exactly on nDistance.
constexpr int32_t kUitklapStappen = 6;

// The fan position at direction a and q sixths of the radius, in map units.
void FanPunt(const TKaartVenster& kaart, double a, int32_t q, float& x, float& y) {
  const TKaartWijzen& w = kaart.Wijzen;
  // Sine on X and cosine on Y make direction 0 point along +Y and turn towards +X: with four
  // circles, k = 1 gives a = pi/2, straight along +X. At q = 3 the point lies at half of
  // nDistance. The sum is made in ground coordinates and converted only afterwards.
  const double gx = w.MousePointX + std::sin(a) * w.nDistance * q / kUitklapStappen;
  const double gy = w.MousePointY + std::cos(a) * w.nDistance * q / kUitklapStappen;
  double ux, uy;
  CoordToMapUnits(kaart.Beeld, ux, uy, gx, gy);
  x = static_cast<float>(ux), y = static_cast<float>(uy);
}

// Moves only the outer end of each spoke; x1, y1 stay at the circle's true place. UitklapLijnen
// must already hold a record for each of the n circles, which the first step of
// TimerUitklappenTimer sees to.
void SchrijfSpaken(TKaartVenster& kaart, int32_t q) {
  TKaartScene& s = kaart.SceneRecords;
  const int32_t n = s.gPointedKnoopCircles;
  // The width is in map units and shrinks as zz grows: with TileSize 256 and zz 0 it is 8 / 2560 =
  // 0.003125.
  const float breedte = static_cast<float>(8.0 / (10.0 * kaart.Beeld.TileSize) * (1 - kaart.Beeld.zz / 2));
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::Uitklap, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t k = 0; k < n; ++k) {
    TTakLine& l = s.UitklapLijnen[k];
    const double hoek = 2 * std::numbers::pi * k / n;
    FanPunt(kaart, hoek, q, l.x2, l.y2);
    // The end point has just moved, so the direction is worked out again before the rectangle is
    // built from it.
    LineDirection(l.x1, l.y1, l.x2, l.y2, l.dx, l.dy);
    l.color = kSpaakKleur;
    AddRectangleVertices(vb, l.color, l.x1, l.x2, l.y1, l.y2, l.dx, l.dy, breedte);
  }
}

TNetwerk* VoorsteNetwerk(const TKaartVenster& kaart) {
  return kaart.OnTopNetwerkform ? kaart.OnTopNetwerkform->Netwerk() : nullptr;
}

// The points of one route segment: one when the step is longer than the segment (two on an
// empty path), else one per step; spread evenly so the last lands on the segment's end.
void Bemonster(std::vector<TParticlePosition>& traject, double x1, double y1, double x2, double y2, double stap) {
  // With g = 25 and stap = 10, lround(2.5) gives 3 points, at 8.33, 16.67 and 25. With g = 4 there
  // is one point, at 4, or two, at 2 and 4, when the path is still empty. Counting from j = 1
  // leaves out the segment's start, which the segment before it has already added as its end.
  const double g = GetPointDistance(x1, y1, x2, y2);
  const long nieuw = stap > g ? (traject.empty() ? 2 : 1) : std::max(1L, std::lround(g / stap));
  for (long j = 1; j <= nieuw; ++j) {
    double x, y;
    PointTowards(x, y, x1, y1, x2, y2, g * static_cast<double>(j) / static_cast<double>(nieuw));
    traject.push_back({x, y});
  }
}

}  // namespace

void TimerUitklappenTimer(TKaartVenster& kaart) {
  TKaartScene& s = kaart.SceneRecords;
  TKaartWijzen& w = kaart.Wijzen;
  const int32_t n = s.gPointedKnoopCircles;
  // The circles to fan out must be the last n records of the array; eerste is the index of the
  // first of them.
  const int32_t eerste = s.KnoopCircles.Count - n;
  if (n < 1 || eerste < 0) {
    if (w.UitklapTimer) w.UitklapTimer(false);
    w.UitklappenLoopt = false;
    return;
  }
  // Counter 0 marks a new fan: the directions are fixed here and each spoke starts with both ends
  // on the circle's true place. Whoever starts a fan has to put the counter back to 0, or the old
  // spokes are used.
  if (w.nDistanceCounter == 0) {
    s.UitklapLijnen.Leeg();
    for (int32_t k = 0; k < n; ++k) {
      TKnoopCircle& c = s.KnoopCircles[eerste + k];
      c.angle = static_cast<float>(2 * std::numbers::pi * k / n);
      AddNetworkLines(s.UitklapLijnen, c.x_org, c.y_org, c.x_org, c.y_org, c.KardonObject, nullptr, nullptr,
                      c.NetwerkForm, -1);
    }
    w.bTekenUitklappen = true;
  }
  // The spokes get the counter plus one and the circles the counter after its increment, so both
  // stand at the same sixth: q = 1 in the first call.
  SchrijfSpaken(kaart, w.nDistanceCounter + 1);
  ++w.nDistanceCounter;
  for (int32_t k = 0; k < n; ++k) {
    TKnoopCircle& c = s.KnoopCircles[eerste + k];
    FanPunt(kaart, c.angle, w.nDistanceCounter, c.x1, c.y1);
  }
  // The circles' vertices rewritten in place from their records (the hover moved the fanned
  // ones to the end of the array without a refill).
  TVertexBytes& vb = s.Buffers[TSceneBuffer::TextureCircle];
  // The bytes are overwritten as TPointVertex, which holds only if the buffer has that format and
  // one vertex per record; otherwise it is left alone.
  if (vb.Formaat == fvfPointVertex && vb.Count() == static_cast<std::size_t>(s.KnoopCircles.Count)) {
    auto* v = reinterpret_cast<TPointVertex*>(vb.Bytes.data());
    for (int32_t i = 0; i < s.KnoopCircles.Count; ++i) {
      const TKnoopCircle& c = s.KnoopCircles[i];
      v[i] = TPointVertex{c.x1, c.y1, 0, c.circlewidth, c.color};
    }
    // Writing through the pointer leaves no trace of its own, so the version is raised by hand.
    ++s.Buffers.Versie[static_cast<std::size_t>(TSceneBuffer::TextureCircle)];
  }
  // Only the timer ends here. bTekenUitklappen stays set, so the opened fan remains drawn.
  if (w.nDistanceCounter >= kUitklapStappen) {
    if (w.UitklapTimer) w.UitklapTimer(false);
    w.UitklappenLoopt = false;
  }
  kaart.Render();
}

void BuildParticleTrajectory(TKaartVenster& kaart, TTak* b) {
  TVuurwerk& vw = kaart.Vuurwerk;
  auto& traject = vw.ParticleEmitterTraject;
  // Cleared first, so a null branch, or one with neither route nor both nodes, leaves an empty
  // path and does not start the timer.
  traject.clear();
  if (!b) return;
  const double zl = kaart.ZlCont();
  const double stap = zl <= 3.5 ? 0.5 : zl <= 5 ? 1 : 10;
  // The emitter follows the points in list order, so the series are put in order before they are
  // read.
  OrderBranchGeoSeries(b, false);
  if (CountBranchGeoSeries(b) < 1) {
    if (!b->FirstKnoop || !b->SecKnoop) return;
    const double x1 = b->FirstKnoop->IX, y1 = b->FirstKnoop->IY, x2 = b->SecKnoop->IX, y2 = b->SecKnoop->IY;
    const double d = GetPointDistance(x1, y1, x2, y2);
    // Both ends are included in the count: d = 100 and stap = 10 give 10 points, 100 / 9 = 11.1
    // apart. There are at least two, and the first and last are copied from the nodes rather than
    // computed.
    const std::size_t aantal = stap > d ? 2 : std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(d / stap)));
    for (std::size_t k = 0; k < aantal; ++k) {
      double x = x2, y = y2;
      if (k == 0) x = x1, y = y1;
      else if (k + 1 < aantal) PointTowards(x, y, x1, y1, x2, y2, d / static_cast<double>(aantal - 1) * static_cast<double>(k));
      traject.push_back({x, y});
    }
  } else {
    std::vector<const TGeoSerie*> series;
    for (const TGeoSerie& s : b->GeoSeriesLijst) series.push_back(&s);
    // The series of the cable parts are used only when the branch has none of its own.
    if (series.empty())
      if (auto* kabel = dynamic_cast<TKabel*>(b))
        for (const TKabeldeel* deel : kabel->Kabeldelen) series.push_back(&deel->GeoSerie);
    for (const TGeoSerie* s : series)
      for (std::size_t i = 0; i + 1 < s->size(); ++i)
        Bemonster(traject, (*s)[i]->IX, (*s)[i]->IY, (*s)[i + 1]->IX, (*s)[i + 1]->IY, stap);
  }
  if (traject.empty()) return;
  vw.Loopt = true;
  if (vw.Timer) vw.Timer(true);
}

bool StartVuurwerk(TKaartVenster& kaart) {
  TNetwerk* n = VoorsteNetwerk(kaart);
  if (!n) return false;
  TTak* enige = nullptr;
  for (TTak* t : n->TakLijst) {
    if (!t || !t->Selected || !TestBranchPredicateNoSheet(t, 7)) continue;
    // A second match ends the search before anything has been changed, so a refused command leaves
    // a running show as it was.
    if (enige) return false;
    enige = t;
  }
  if (!enige) return false;
  kaart.Wijzen.ClearPointedObjects();
  TVuurwerk& vw = kaart.Vuurwerk;
  // Each show in the next of the four colours.
  vw.ParticleColor = static_cast<TParticleColors>((vw.ParticleColor + 1) % 4);
  BuildParticleTrajectory(kaart, enige);
  vw.ParticleTimerCount = vw.ParticleTimerCountEnding = 0;
  kaart.Render();
  return true;
}

bool ParticleTimerTimer(TKaartVenster& kaart) {
  TVuurwerk& vw = kaart.Vuurwerk;
  if (!vw.Loopt) return false;
  // Without a front network or a path the step is skipped but true is returned, so the show waits
  // instead of ending.
  if (!VoorsteNetwerk(kaart) || vw.ParticleEmitterTraject.empty()) return true;
  const auto laatste = static_cast<int32_t>(vw.ParticleEmitterTraject.size()) - 1;
  int32_t i = vw.ParticleTimerCount;
  // Past the last point the emitter stays there and emits nothing, which lets the remaining
  // particles run out. A path of 50 points takes 50 emitting steps and 201 closing ones, 251 calls
  // in all.
  if (i > laatste) {
    i = laatste;
    vw.NumParticlesToEmit = 0;
    ++vw.ParticleTimerCountEnding;
  } else {
    vw.NumParticlesToEmit = 10;
  }
  const TParticlePosition& p = vw.ParticleEmitterTraject[static_cast<std::size_t>(i)];
  double ux, uy;
  CoordToMapUnits(kaart.Beeld, ux, uy, p.IX, p.IY);
  const TVec3 positie{static_cast<float>(5 * ux), 0, static_cast<float>(5 * uy)};
  // The time step is a fixed 0.01 s, not the time really elapsed, so late timer calls slow the
  // show down rather than make it jump.
  vw.ParticleSystem.Update(TVuurwerk::kInterval / 1000.0f, vw.NumParticlesToEmit, EmitKleur(vw.ParticleColor),
                           FadeKleur(vw.ParticleColor), 8.0f, positie);
  kaart.Render();
  if (vw.ParticleTimerCountEnding > 200) {
    vw.Loopt = false;
    if (vw.Timer) vw.Timer(false);
    ++vw.ParticleTimerCount;
    return false;
  }
  ++vw.ParticleTimerCount;
  return true;
}

bool FormShortCut(TKaartVenster& kaart, int32_t toets) {
  TVuurwerk& vw = kaart.Vuurwerk;
  if (toets != 27 || !vw.Loopt) return false;
  // VuurwerkOproepen adds nothing once this is false, so the particles still in flight vanish with
  // the next Render.
  vw.Loopt = false;
  if (vw.Timer) vw.Timer(false);
  kaart.Render();
  return true;
}

void UitklapOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen) {
  const TKaartScene& s = kaart.SceneRecords;
  if (!kaart.Wijzen.bTekenUitklappen || kaart.Wijzen.bTekenBlink) return;
  const auto n = static_cast<int32_t>(s.Buffers[TSceneBuffer::Uitklap].Count() / 6);
  const int32_t c = std::max(kaart.SceneStaat.MaxPrimitiveCount, 8) / 6 - 1;
  for (auto [i, m] : Batches(n, c)) {
    TTekenOproep o;
    // First and count are in vertices, six per spoke, so a batch never splits a rectangle: i = 10
    // and m = 5 give 60 and 30.
    o.Buffer = TSceneBuffer::Uitklap, o.Soort = TPrimitief::Driehoeken, o.Eerste = 6 * i, o.Aantal = 6 * m;
    oproepen.push_back(o);
  }
}

void VuurwerkOproepen(TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen) {
  TVuurwerk& vw = kaart.Vuurwerk;
  if (!vw.Loopt) return;
  TSceneBuffers& b = kaart.SceneRecords.Buffers;
  TVertexBytes& vb = b.Begin(TSceneBuffer::Deeltjes, fvfPointVertex, sizeof(TPointVertex));
  float maximum = 4;
  // Has to run before the batches are cut, since they divide the number of particles it returns.
  const int32_t n = vw.ParticleSystem.Render(vb, kaart.SceneStaat.zl_cont, maximum);
  const auto flush = static_cast<int32_t>(vw.ParticleSystem.Flush());
  for (auto [i, m] : Batches(n, flush)) {
    TTekenOproep o;
    o.Buffer = TSceneBuffer::Deeltjes, o.Soort = TPrimitief::Punten, o.Eerste = i, o.Aantal = m;
    o.Beeld = TPuntBeeld::Vonk;
    o.MaxPuntGrootte = maximum;
    oproepen.push_back(o);
  }
}

}  // namespace wexa
