/*
 * Builds and steps the moving points that show active (P) or reactive (Q) power along the
 * branches, HVDC links and connections of the front network. After a scene build PQNaSceneBouw has
 * BuildPQAnimation walk each eligible route, and PQFlowFactor gives the direction and size of the
 * flow there. The resulting points stay in SceneRecords with their sequence numbers. Each timer
 * tick advances two step counters, and StepPQAnimation writes just the points whose number matches
 * to the vertex buffer. PQOproepen turns that buffer into draw calls, so a new scene shows no flow
 * points until the first step has run.
 */
#include "core/windows/map/pqanimatie.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/sceneprimitieven.h"

namespace wexa {

namespace {

// The values of GetBranchKindCode whose branches get moving points; branches with another code are
// passed over in BuildPQAnimation.
constexpr uint8_t kPqVerbinding = 1, kPqKabel = 2;

// The result becomes a circle width, so the floor of 0.1 keeps a weak flow visible and the cap of
// 1 stops a heavy one from growing further.
double PqKlem(double x) { return std::clamp(x, 0.1, 1.0); }

// Bounds-checked read of a result array. On a negative or too large index it returns false and
// leaves uit as it was, so a caller must test the result before using the value.
template <class V>
bool PqBij(const V& v, int32_t i, double& uit) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return false;
  uit = v[static_cast<std::size_t>(i)];
  return true;
}

// Forward (first end above t, second below) or backward, by the smaller magnitude over g.
double OpGrootte(double w1, double w2, double t, double g) {
  // With w1 = 5, w2 = -4.9, t = 0.001 and g = 20 the smaller magnitude 4.9 gives 0.245, forward;
  // with g = 0.2 it would be 24.5 and is held at 1.
  const double m = std::min(std::abs(w1), std::abs(w2));
  if (w1 > t && w2 < t) return PqKlem(m / g);
  if (w1 < t && w2 > t) return -PqKlem(m / g);
  return 0;
}

// The node whose nominal voltage picks the distances and thresholds, and from which a straight
// route starts. Null for other kinds of object, or when the link is missing.
const TKnooppunt* EersteKnoop(const TKardonObject* o) {
  if (auto* t = dynamic_cast<const TTak*>(o)) return t->FirstKnoop;
  if (auto* a = dynamic_cast<const TAansluiting*>(o)) return a->Knooppunt;
  if (auto* h = dynamic_cast<const THVDCVerbinding*>(o)) return h->Element1 ? h->Element1->Knooppunt : nullptr;
  return nullptr;
}

// The time index of the shown results: the profile's view step, else 1 (load flow) or 0
// (network loading); -1 for none.
// While the profile film runs (filmStap 0 or more) its step stands in for the view step.
int32_t PQIndex(const TNetwerk& n, TBerekening kind, int32_t filmStap) {
  // A profile takes the film step first, then the view step of the result, then -1 when there is
  // no result. Outside a profile the film step is ignored.
  if (kind == bLF || kind == b9LF) {
    if (n.LFSubResultaat == sbLFp) return filmStap >= 0 ? filmStap : n.LFResult ? n.LFResult->ViewIndex : -1;
    return 1;
  }
  if (kind == bLS) {
    if (n.LSSubResultaat == sbLSprofiel) return filmStap >= 0 ? filmStap : n.LSResult ? n.LSResult->ViewIndex : -1;
    return 0;
  }
  return -1;
}

// The nine-conductor power arrays hold three moments (-1, 0, 1): an index outside reads nothing.
bool PqBand(const TLF9Band& b, int32_t i, TComplex& uit) {
  if (i < -1 || i > 1) return false;
  uit = b[i];
  return true;
}

// A fixed-speed flow by the sign of a nine-conductor power part above 0.001.
double PqTeken(double w) { return std::abs(w) > 0.001 ? (w > 0 ? 0.1 : -0.1) : 0; }

// An object counts as unplaced when both coordinates are exactly zero; one non-zero coordinate is
// enough.
bool PqGeplaatst(double gx, double gy) { return gx != 0 || gy != 0; }

// Walks a route placing a point every r metres from its start: the distance to the next point
// carries over from segment to segment and from series to series.
class TLoper {
 public:
  explicit TLoper(double r, std::vector<TParticlePosition>& uit) : r_(r), uit_(uit) {}
  // With r = 10 a first segment of 25 gives points at 0, 10 and 20 and carries 5 over, so the next
  // segment gets its first point at 5. With strikt a point falling exactly on the end is left out.
  void Segment(double x1, double y1, double x2, double y2, bool strikt = false) {
    const double l = GetPointDistance(x1, y1, x2, y2);
    // The start of the route gets a point once, at the first segment; later segments continue from
    // the carried distance.
    if (uit_.empty() && !begonnen_) {
      uit_.push_back({x1, y1});
      begonnen_ = true;
      volgende_ = r_;
    }
    // Ends only because r_ is positive, which PQAfstand guarantees by returning at least 1.
    double d = volgende_;
    while (strikt ? d < l : d <= l) {
      double x, y;
      PointTowards(x, y, x1, y1, x2, y2, d);
      uit_.push_back({x, y});
      d += r_;
    }
    volgende_ = d - l;
    ++segmenten_;
  }
  // A series of fewer than two points adds no segment. A gap between two series is not walked and
  // does not count towards the distance.
  void Serie(const TGeoSerie& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) Segment(s[i]->IX, s[i]->IY, s[i + 1]->IX, s[i + 1]->IY);
  }
  // Zero means that no series had two points, which is how BuildPQRoutePoints decides to fall back
  // on another route.
  int32_t Segmenten() const { return segmenten_; }

 private:
  double r_;
  std::vector<TParticlePosition>& uit_;
  bool begonnen_ = false;
  double volgende_ = 0;
  int32_t segmenten_ = 0;
};

}  // namespace

// The distance between points along a route, growing with mpix and with the voltage class. For zl
// = 4 and mpix = 20, a unom of 10 gives 20 * 40 / 4 = 200 and a unom of 150 gives 400.
int32_t PQAfstand(int32_t zl, double mpix, double unom, int32_t coordSysteem) {
  const int32_t klasse = unom < 0.5 ? 0 : unom <= 100 ? 1 : 2;
  // Divides by zl, so it may be used only in the branches where zl is at least 1; the lower levels
  // take fixed distances.
  auto rond = [&](double f) { return static_cast<int32_t>(std::nearbyint(mpix * f / zl)); };
  int32_t r;
  if (zl >= 6) r = rond(100);
  else if (zl >= 3 && klasse == 2) r = rond(80);
  else if (zl >= 1) r = klasse == 0 ? rond(coordSysteem == 0 ? 1 : 3) : rond(40);
  else if (zl == 0) r = klasse == 0 ? 2 : 10;
  else r = klasse == 0 ? 1 : 5;
  // The walk only ends with a step of at least a metre.
  return std::max(r, 1);
}

// The sign tells the direction, positive from the first end to the second, and the magnitude
// becomes the circle width. Zero means that the object gets no points: no result, an index outside
// it, or a flow under the threshold.
double PQFlowFactor(const TKardonObject* o, char16_t pq, TBerekening kind, int32_t idx) {
  const TKnooppunt* k = EersteKnoop(o);
  const double unom = k ? k->Unom : 0;
  double w1 = 0, w2 = 0;
  if (auto* t = dynamic_cast<const TTak*>(o)) {
    if (kind == bLF && t->LFResult) {
      const TLFTakResult& r = *t->LFResult;
      if (!(pq == u'P' ? PqBij(r.P1, idx, w1) && PqBij(r.P2, idx, w2) : PqBij(r.Q1, idx, w1) && PqBij(r.Q2, idx, w2))) return 0;
      double drempel = 0.001, g = 0;
      if (unom > 100) drempel = 0.2, g = pq == u'P' ? 2000 : 500;
      else if (unom >= 1) g = pq == u'P' ? 20 : 7;
      else g = pq == u'P' ? 0.2 : 0.07;  // low voltage: a hundredth of the medium-voltage divisors
      return OpGrootte(w1, w2, drempel, g);
    }
    if (kind == b9LF && t->LF9Result) {
      // The end powers of the nine-conductor result: real parts for P, imaginary for Q.
      TComplex s1, s2;
      // This result gives a direction at a fixed width of 0.1, not a width that follows the power.
      if (!PqBand(t->LF9Result->S1, idx, s1) || !PqBand(t->LF9Result->S2, idx, s2)) return 0;
      w1 = pq == u'P' ? s1.re : s1.im, w2 = pq == u'P' ? s2.re : s2.im;
      const double drempel = unom > 100 ? 0.2 : 0.001;
      if (w1 > drempel && w2 < drempel) return 0.1;
      if (w1 < drempel && w2 > drempel) return -0.1;
      return 0;
    }
    // Network loading holds currents, so there is nothing to show for Q. One end must exceed the
    // threshold and the signs must differ; otherwise the code falls through to 0.
    if (kind == bLS && t->LSResult && pq == u'P') {
      if (!PqBij(t->LSResult->I1max, idx, w1) || !PqBij(t->LSResult->I2max, idx, w2)) return 0;
      const double drempel = unom > 100 ? 0.2 : 0.001;
      if (std::max(std::abs(w1), std::abs(w2)) <= drempel) return 0;
      if (w1 > 0 && w2 < 0) return 0.1;
      if (w1 < 0 && w2 > 0) return -0.1;
    }
    return 0;
  }
  // An HVDC link has its results on its two elements, and moves only for P in a bLF calculation.
  if (auto* h = dynamic_cast<const THVDCVerbinding*>(o)) {
    if (kind != bLF || pq != u'P' || !h->Element1 || !h->Element2 || !h->Element1->LFResult || !h->Element2->LFResult)
      return 0;
    if (!PqBij(h->Element1->LFResult->P, idx, w1) || !PqBij(h->Element2->LFResult->P, idx, w2)) return 0;
    return unom <= 100 ? OpGrootte(w1, w2, 0.001, 30) : OpGrootte(w1, w2, 0.2, 2000);
  }
  if (auto* a = dynamic_cast<const TAansluiting*>(o)) {
    if (kind == b9LF) {
      TComplex S;
      if (!a->LF9Result || !PqBand(a->LF9Result->S, idx, S)) return 0;
      return PqTeken(pq == u'P' ? S.re : S.im);
    }
    // A connection has one end, so the sign of its single value gives the direction. Under bLF it
    // ends here with 0, although BuildPQAnimation does offer it.
    if (kind != bLS || pq != u'P' || !a->LSResult || !PqBij(a->LSResult->Imax, idx, w1)) return 0;
    if (std::abs(w1) <= 1) return 0;
    return w1 > 0 ? 0.1 : -0.1;
  }
  return 0;
}

// Lays the points along the route in internal coordinates first, then picks direction, order and
// numbering from the flow, and converts to map units last.
void BuildPQRoutePoints(TKaartVenster& kaart, TKardonObject* o, TBerekening kind, int32_t idx) {
  const TKnooppunt* ref = EersteKnoop(o);
  if (!ref) return;
  const TKaartBeeld& b = kaart.Beeld;
  const double r = PQAfstand(b.zl, b.mpix, ref->Unom, b.CoordSysteem);
  std::vector<TParticlePosition> punten;
  TLoper loop(r, punten);
  if (auto* t = dynamic_cast<TTak*>(o)) {
    const TKnooppunt *k1 = t->FirstKnoop, *k2 = t->SecKnoop;
    // Without a drawn route the branch is a straight line between its nodes, which needs both
    // placed and apart.
    if (CountBranchGeoSeries(t) < 1) {
      if (!k1 || !k2 || !PqGeplaatst(k1->GX, k1->GY) || !PqGeplaatst(k2->GX, k2->GY) || (k1->IX == k2->IX && k1->IY == k2->IY))
        return;
      loop.Segment(k1->IX, k1->IY, k2->IX, k2->IY, true);
    } else {
      // Must come before the walk, because the loop takes the series in list order and carries the
      // distance from one to the next.
      OrderBranchGeoSeries(t, false);
      if (auto* kabel = dynamic_cast<TKabel*>(t))
        for (const TKabeldeel* deel : kabel->Kabeldelen) loop.Serie(deel->GeoSerie);
      // The branch's own series serve when the cable parts gave no segment; adding them to a
      // walked route would lay points twice.
      if (loop.Segmenten() == 0)
        for (const TGeoSerie& s : t->GeoSeriesLijst) loop.Serie(s);
    }
  } else if (auto* a = dynamic_cast<TAansluiting*>(o)) {
    // Not null here: ref is this same node and was tested above.
    const TKnooppunt* k = a->Knooppunt;
    if (a->GeoSerie.size() < 2) {
      if (!PqGeplaatst(a->GX, a->GY) || !PqGeplaatst(k->GX, k->GY) || (a->IX == k->IX && a->IY == k->IY)) return;
      // Walked from the node towards the connection, the direction that a positive flow factor
      // follows.
      loop.Segment(k->IX, k->IY, a->IX, a->IY, true);
    } else {
      OrientConnectionGeoSeries(a);
      loop.Serie(a->GeoSerie);
    }
  } else if (auto* h = dynamic_cast<THVDCVerbinding*>(o)) {
    const TKnooppunt* k2 = h->Element2 ? h->Element2->Knooppunt : nullptr;
    if (!k2 || !PqGeplaatst(ref->GX, ref->GY) || !PqGeplaatst(k2->GX, k2->GY) || (ref->IX == k2->IX && ref->IY == k2->IY))
      return;
    loop.Segment(ref->IX, ref->IY, k2->IX, k2->IY, true);
  }
  if (punten.empty()) return;
  // P wins when both views are on. HVDC links are left out of Q.
  const bool p = kaart.Acties.Aan("PQViewPActn");
  const bool q = !p && kaart.Acties.Aan("PQViewQActn") && !dynamic_cast<THVDCVerbinding*>(o);
  if (!p && !q) return;
  const char16_t soort = p ? u'P' : u'Q';
  const double v = PQFlowFactor(o, soort, kind, idx);
  if (v == 0) return;
  auto n = static_cast<int32_t>(punten.size());
  int32_t van = 0, tot = n - 1;
  // A route of one or two points then shows nothing, as the loop below runs zero times; three
  // points leave the middle one.
  if (q) ++van, --tot;  // reactive power leaves out both ends
  TKaartScene& s = kaart.SceneRecords;
  int32_t nr = 0;
  // A negative factor walks from the far end back, so the numbers always rise in the direction of
  // the flow.
  for (int32_t j = 0; j <= tot - van; ++j) {
    const TParticlePosition& g = punten[static_cast<std::size_t>(v > 0 ? van + j : tot - j)];
    // A point outside the loaded tile area takes no number, so the kept points stay numbered
    // without gaps.
    if (g.IX < kaart.TileMapXmin || g.IX > kaart.TileMapXmax || g.IY < kaart.TileMapYmin || g.IY > kaart.TileMapYmax)
      continue;
    double ux, uy;
    CoordToMapUnits(b, ux, uy, g.IX, g.IY);
    // Numbered along the flow; the 200 ms steps light every third point in turn, and every
    // twenty-seventh in the second colour.
    AddPQAnimatiePunt(s, nr % 3 + 1, nr % 27 + 1, static_cast<float>(ux), static_cast<float>(uy),
                      static_cast<float>(std::abs(v)), o, soort, -1);
    ++nr;
  }
}

// Makes the point list anew from the front network. The list is emptied first, so without a
// network, result mode or a usable index it stays empty.
void BuildPQAnimation(TKaartVenster& kaart) {
  TKaartScene& s = kaart.SceneRecords;
  s.PQAnimatiePunten.Leeg();
  s.gPQAnimatiePuntenAan = 0;
  TKaartNetwerkVenster* w = kaart.OnTopNetwerkform;
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  if (n && w->InResultMode()) {
    const TBerekening kind = w->ActiveResultaat();
    const int32_t idx = PQIndex(*n, kind, kaart.Film.bPatroon ? kaart.Film.PatroonIdx : -1);
    if ((kind == bLF || kind == bLS || kind == b9LF) && idx >= 0) {
      const TZichtFilter f = kaart.Filter();
      // Both ends must be closed, since an open branch carries no through flow.
      for (TTak* t : n->TakLijst) {
        const uint8_t soort = GetBranchKindCode(t);
        if ((soort == kPqVerbinding || soort == kPqKabel) && IsObjectShown(t, w, f) && t->Resultaten.Contains(kind) &&
            t->_FirstClosed && t->_SecClosed)
          BuildPQRoutePoints(kaart, t, kind, idx);
      }
      for (THVDCVerbinding* h : n->HVDCLijst)
        if (h && h->Element1 && h->Element2 && IsObjectShown(h, w, f) && h->Element1->_Closed && h->Element2->_Closed &&
            h->Element1->Resultaten.Contains(kind) && h->Element2->Resultaten.Contains(kind))
          BuildPQRoutePoints(kaart, h, kind, idx);
      // Connections get points at these low zoom level values only, whereas branches and links get
      // them at every level.
      if (kaart.Beeld.zl <= 1)
        for (TKnooppunt* k : n->KnoopLijst)
          for (TElement* e : k ? k->ElementLijst : std::vector<TElement*>{})
            if (auto* a = dynamic_cast<TAansluiting*>(e);
                a && IsObjectShown(a, w, f) && a->Resultaten.Contains(kind) && a->_Closed)
              BuildPQRoutePoints(kaart, a, kind, idx);
    }
  }
  s.Buffers.Begin(TSceneBuffer::PQPunten, fvfPointVertex, sizeof(TPointVertex));
  TPQAnimatie& pq = kaart.PQAnimatie;
  // A timer already running is left alone, so a rebuild does not restart it.
  if (s.PQAnimatiePunten.Count > 0 && !pq.Loopt) {
    pq.Loopt = true;
    if (pq.Timer) pq.Timer(true);
  }
}

// Refills the vertex buffer from the stored points without walking the routes again, which keeps a
// tick cheap.
void StepPQAnimation(TKaartVenster& kaart) {
  TKaartScene& s = kaart.SceneRecords;
  s.gPQAnimatiePuntenAan = 0;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::PQPunten, fvfPointVertex, sizeof(TPointVertex));
  const TPQAnimatie& pq = kaart.PQAnimatie;
  // Both colour actions must be on; the colouring input is then gathered once for the whole step
  // instead of per point.
  const bool laden = kaart.Acties.Aan("ColorRangeActn") && kaart.Acties.Aan("ColorRangeLoadActn");
  const TKleurInvoer in = laden ? KleurInvoer(kaart) : TKleurInvoer{};
  for (int32_t i = 0; i < s.PQAnimatiePunten.Count; ++i) {
    const TPQAnimatiePunt& p = s.PQAnimatiePunten[i];
    uint32_t eerste, tweede;
    if (p.PQType == u'P') {
      const bool hvdc = dynamic_cast<const THVDCVerbinding*>(p.KardonObject) != nullptr;
      eerste = hvdc ? PackARGB(192, 255, 100, 255) : PackARGB(192, 255, 255, 0);
      tweede = hvdc ? PackARGB(192, 128, 0, 128) : PackARGB(192, 255, 127, 0);
      // With load colours on, the branch colour replaces the first colour and white the second,
      // for HVDC links too. Q points keep their cyan and blue.
      if (laden) {
        uint8_t r = 0, g = 0, b = 0;
        BranchColour(in, p.KardonObject, kaart.OnTopNetwerkform, r, g, b);
        eerste = PackARGB(192, r, g, b);
        tweede = PackARGB(192, 255, 255, 255);
      }
    } else {
      eerste = PackARGB(192, 0, 255, 255);
      tweede = PackARGB(192, 0, 0, 255);
    }
    // Tested first, so a point matching both counters is drawn once, in the second colour.
    if (p.volgnr2 == pq.PQstep2) AddTexturedPoint(vb, tweede, p.circlewidth, p.x1, p.y1);
    else if (p.volgnr == pq.PQstep) AddTexturedPoint(vb, eerste, p.circlewidth, p.x1, p.y1);
    else continue;
    ++s.gPQAnimatiePuntenAan;
  }
}

void PQAnimatieTimerTimer(TKaartVenster& kaart) {
  TKaartNetwerkVenster* w = kaart.OnTopNetwerkform;
  if (!w || !w->Netwerk()) return;
  TPQAnimatie& pq = kaart.PQAnimatie;
  // The counters run 1 to 3 and 1 to 27, the same ranges as the numbers BuildPQRoutePoints gives
  // out.
  if (++pq.PQstep > 3) pq.PQstep = 1;
  if (++pq.PQstep2 > 27) pq.PQstep2 = 1;
  StepPQAnimation(kaart);
  kaart.Render();
}

// With the view on it rebuilds the points; with the view off it stops the timer and drops them.
void PQNaSceneBouw(TKaartVenster& kaart) {
  TPQAnimatie& pq = kaart.PQAnimatie;
  if (kaart.Acties.Aan("PQViewActn")) return BuildPQAnimation(kaart);
  if (pq.Loopt) {
    pq.Loopt = false;
    if (pq.Timer) pq.Timer(false);
  }
  // The points may point into a network that closes: none are kept while the view is off.
  kaart.SceneRecords.PQAnimatiePunten.Leeg();
  kaart.SceneRecords.gPQAnimatiePuntenAan = 0;
}

void PQViewGewijzigd(TKaartVenster& kaart) {
  TPQAnimatie& pq = kaart.PQAnimatie;
  // Stopping first lets the rebuild decide: BuildPQAnimation starts the timer again only if there
  // are points, so a switch to a view without flow leaves it stopped.
  if (pq.Loopt) {
    pq.Loopt = false;
    if (pq.Timer) pq.Timer(false);
  }
  PQNaSceneBouw(kaart);
  kaart.Render();
}

void PQOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen) {
  const TKaartScene& s = kaart.SceneRecords;
  const TKaartActies& a = kaart.Acties;
  if (!a.Aan("PQViewActn") || !(a.Aan("PQViewPActn") || a.Aan("PQViewQActn")) || s.gPQAnimatiePuntenAan < 1) return;
  const auto n = static_cast<int32_t>(s.Buffers[TSceneBuffer::PQPunten].Count());
  // Splits the points into batches of one less than the device limit, and of at least 7 when that
  // limit is small.
  for (auto [i, m] : Batches(n, std::max(kaart.SceneStaat.MaxPrimitiveCount, 8) - 1)) {
    TTekenOproep o;
    o.Buffer = TSceneBuffer::PQPunten, o.Soort = TPrimitief::Punten, o.Eerste = i, o.Aantal = m;
    o.Beeld = TPuntBeeld::Cirkel;
    // The size option is a percentage of 32: 50 gives 16.
    o.MaxPuntGrootte = static_cast<float>(32.0 * kaart.Opties.PQAnimatieSize / 100);
    oproepen.push_back(o);
  }
}

}  // namespace wexa
