/*
 * Shapes the stored route of a branch, house connection or frame after a screen click, and writes
 * two small outlines as vertices. InsertRoutePoint and DeleteRoutePoint turn the click into a
 * ground position with a tolerance and pick a helper by the object's dynamic type. The helper
 * looks for a hit first and opens a TBewerking only after it, so a miss leaves no undo step; the
 * series changes between Begin and Klaar. The series hold raw pointers to points made with new, so
 * taking a point out also deletes it.
 */
#include "core/windows/map/routepunten.h"

#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"

namespace wexa {

namespace {

// The one kind code, besides cables, whose branches InsertInTak gives route points.
constexpr uint8_t kRpVerbinding = 1;

struct TGrond {
  double x = 0, y = 0, tol = 0;
};

TGrond RpKlik(const TKaartVenster& kaart, double sx, double sy) {
  TGrond g;
  kaart.Grondpunt(sx, sy, g.x, g.y);
  g.tol = RoutePuntTolerantie(kaart);
  return g;
}

// A new point at the click: internal coordinates the click, geographic ones the national grid
// position itself, or in web Mercator the WGS84 position (longitude in X, latitude in Y).
TGeoPunt* NieuwPunt(const TKaartVenster& kaart, const TGrond& g) {
  auto* p = new TGeoPunt;
  p->IX = g.x, p->IY = g.y;
  if (kaart.Beeld.CoordSysteem == 0) {
    p->X = g.x, p->Y = g.y;
  } else {
    double lat, lon;
    ConvertMercatorToWGS84(lat, lon, g.x, g.y);
    p->X = lon, p->Y = lat;
  }
  return p;
}

// Allocates a fresh point, the geographic pair first and the internal pair second. A route end
// made from a node is a copy, so clearing the route leaves the node alone.
TGeoPunt* RpKopie(double gx, double gy, double ix, double iy) { return new TGeoPunt{gx, gy, ix, iy, false}; }
TGeoPunt* RpKopie(const TKnooppunt* k) { return RpKopie(k->GX, k->GY, k->IX, k->IY); }

// The first segment (i, i+1) of the series the click lies near; -1 for none. closed: the
// last corner joins the first.
int32_t NabijSegment(const TGeoSerie& serie, const TGrond& g, bool gesloten) {
  // Signed, so an empty open series gives -1 segments and the loop does not run. A closed series
  // of four corners has four segments: at i = 3 the modulo pairs corner 3 with corner 0.
  const auto n = static_cast<int32_t>(serie.size());
  const int32_t segmenten = gesloten ? (n >= 2 ? n : 0) : n - 1;
  for (int32_t i = 0; i < segmenten; ++i) {
    const TGeoPunt* a = serie[static_cast<std::size_t>(i)];
    const TGeoPunt* b = serie[static_cast<std::size_t>((i + 1) % n)];
    if (IsPointNearSegment(g.x, g.y, a->IX, a->IY, b->IX, b->IY, g.tol)) return i;
  }
  return -1;
}

// Returns the first point strictly within the tolerance, not the nearest; of two points on one
// spot the lower index wins.
int32_t Geraakt(const TGeoSerie& serie, const TGrond& g) {
  for (std::size_t i = 0; i < serie.size(); ++i)
    if (GetPointDistance(serie[i]->IX, serie[i]->IY, g.x, g.y) < g.tol) return static_cast<int32_t>(i);
  return -1;
}

void RpLeeg(TGeoSerie& serie) {
  for (TGeoPunt* p : serie) delete p;
  serie.clear();
}

void RpVerwijder(TGeoSerie& serie, int32_t i) {
  delete serie[static_cast<std::size_t>(i)];
  serie.erase(serie.begin() + i);
}

// Copies both coordinate pairs together, since drawing and hit tests read the internal one while
// the geographic one is the stored position.
void NeemPositie(TGeoPunt* naar, const TGeoPunt* van) {
  naar->X = van->X, naar->Y = van->Y;
  naar->IX = van->IX, naar->IY = van->IY;
}

// Records the undo entry of the object in the front network window and enables the map's undo;
// false when there is no such window or it refuses (nothing is then changed).
class TBewerking {
 public:
  TBewerking(TKaartVenster& kaart, TKardonObject* object) : kaart_(kaart), object_(object) {}
  bool Begin() {
    // The window list comes from an optional callback; without it, or when it returns nothing, the
    // window on top takes the undo entry.
    const auto vensters = kaart_.NetwerkVensters ? kaart_.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
    venster_ = vensters.empty() ? kaart_.OnTopNetwerkform : vensters.front();
    if (!venster_ || !venster_->GeografieExternalToBeChanged(object_)) return false;
    kaart_.Acties["UndoActn"].Enabled = true;
    return true;
  }
  // Call only after Begin returned true: venster_ is used here without a test.
  bool Klaar() {
    venster_->GeografieExternalChanged();
    return true;
  }

 private:
  TKaartVenster& kaart_;
  TKardonObject* object_;
  TKaartNetwerkVenster* venster_ = nullptr;
};

// Inserts a new point at position i of the series under one undo step.
bool VoegIn(TKaartVenster& kaart, TKardonObject* o, TGeoSerie& serie, std::size_t i, const TGrond& g) {
  TBewerking b(kaart, o);
  if (!b.Begin()) return false;
  // For the closing segment of a four-cornered frame i is 4, the end position, so the new corner
  // lands between the last and the first.
  serie.insert(serie.begin() + static_cast<std::ptrdiff_t>(i), NieuwPunt(kaart, g));
  return b.Klaar();
}

bool InSeries(TKaartVenster& kaart, TKardonObject* o, std::vector<TGeoSerie>& lijst, const TGrond& g, bool gesloten) {
  for (TGeoSerie& serie : lijst) {
    const int32_t i = NabijSegment(serie, g, gesloten);
    if (i >= 0) return VoegIn(kaart, o, serie, static_cast<std::size_t>(i) + 1, g);
  }
  return false;
}

bool InsertInTak(TKaartVenster& kaart, TTak* tak, const TGrond& g) {
  auto* kabel = dynamic_cast<TKabel*>(tak);
  if (kabel && !kabel->Kabeldelen.empty()) {
    for (TKabeldeel* deel : kabel->Kabeldelen) {
      const int32_t i = NabijSegment(deel->GeoSerie, g, false);
      if (i >= 0) return VoegIn(kaart, tak, deel->GeoSerie, static_cast<std::size_t>(i) + 1, g);
    }
    // A cable with a single part and no route anywhere gets one from scratch: a copy of the first
    // node, the click, a copy of the second node. Both nodes must exist.
    if (tak->GeoSeriesLijst.empty() && kabel->Kabeldelen.size() == 1 && kabel->Kabeldelen[0]->GeoSerie.empty()) {
      if (!tak->FirstKnoop || !tak->SecKnoop) return false;
      TBewerking b(kaart, tak);
      if (!b.Begin()) return false;
      kabel->Kabeldelen[0]->GeoSerie = {RpKopie(tak->FirstKnoop), NieuwPunt(kaart, g), RpKopie(tak->SecKnoop)};
      return b.Klaar();
    }
  }
  // Cables end here: what remains for them is a hit on the branch's own series, and no new series
  // is made at this level.
  if (kabel) return InSeries(kaart, tak, tak->GeoSeriesLijst, g, false);
  if (GetBranchKindCode(tak) != kRpVerbinding) return false;
  if (InSeries(kaart, tak, tak->GeoSeriesLijst, g, false)) return true;
  // Reached after a miss. Only a branch without any series gets a new route; one with a route
  // needs a click near it.
  if (!tak->GeoSeriesLijst.empty() || !tak->FirstKnoop || !tak->SecKnoop) return false;
  TBewerking b(kaart, tak);
  if (!b.Begin()) return false;
  tak->GeoSeriesLijst.push_back({RpKopie(tak->FirstKnoop), NieuwPunt(kaart, g), RpKopie(tak->SecKnoop)});
  return b.Klaar();
}

bool InsertInAansluiting(TKaartVenster& kaart, TAansluiting* a, const TGrond& g) {
  if (!a->GeoSerie.empty()) {
    const int32_t i = NabijSegment(a->GeoSerie, g, false);
    return i >= 0 && VoegIn(kaart, a, a->GeoSerie, static_cast<std::size_t>(i) + 1, g);
  }
  const TKnooppunt* k = a->Knooppunt;
  // Without a stored route the connection runs straight from its node to its own position, so the
  // click is tested against that line before a three-point route replaces it.
  if (!k || !IsPointNearSegment(g.x, g.y, k->IX, k->IY, a->IX, a->IY, g.tol)) return false;
  TBewerking b(kaart, a);
  if (!b.Begin()) return false;
  a->GeoSerie = {RpKopie(k), NieuwPunt(kaart, g), RpKopie(a->GX, a->GY, a->IX, a->IY)};
  return b.Klaar();
}

bool DeleteInTak(TKaartVenster& kaart, TTak* tak, const TGrond& g) {
  auto& lijst = tak->GeoSeriesLijst;
  if (lijst.empty()) {
    auto* kabel = dynamic_cast<TKabel*>(tak);
    if (!kabel) return false;
    for (TKabeldeel* deel : kabel->Kabeldelen) {
      TGeoSerie& serie = deel->GeoSerie;
      const int32_t i = Geraakt(serie, g);
      if (i < 0) continue;
      // An end point, or a point of a two-point route, stays: the part keeps its ends.
      if (serie.size() <= 2 || i == 0 || i + 1 == static_cast<int32_t>(serie.size())) return true;
      TBewerking b(kaart, tak);
      // A refused undo still counts as a hit: the caller learns that the click found a point,
      // though nothing changed.
      if (!b.Begin()) return true;
      RpVerwijder(serie, i);
      return b.Klaar();
    }
    return false;
  }
  for (std::size_t s = 0; s < lijst.size(); ++s) {
    TGeoSerie& serie = lijst[s];
    const int32_t i = Geraakt(serie, g);
    if (i < 0) continue;
    TBewerking b(kaart, tak);
    if (!b.Begin()) return true;
    // Points into the series, so raakt has to be used before RpLeeg or RpVerwijder deletes the
    // point. Ends within 1 internal unit count as touching.
    const TGeoPunt* hit = serie[static_cast<std::size_t>(i)];
    auto raakt = [&](const TGeoPunt* p) { return GetPointDistance(p->IX, p->IY, hit->IX, hit->IY) <= 1; };
    if (serie.size() == 2) {
      // The neighbouring series that touched the hit point is led to the point that stays, so
      // the route keeps its chain.
      if (i == 0 && s > 0 && !lijst[s - 1].empty() && raakt(lijst[s - 1].back()))
        NeemPositie(lijst[s - 1].back(), serie[1]);
      else if (i == 1 && s + 1 < lijst.size() && !lijst[s + 1].empty() && raakt(lijst[s + 1].front()))
        NeemPositie(lijst[s + 1].front(), serie[0]);
      // The emptied series stays in the list, which is why the neighbours are tested for empty
      // before front or back is read. It has to come after NeemPositie, which still copies from
      // it.
      RpLeeg(serie);
    } else {
      // Losing its last point, the series ends one point earlier and the next one is pulled along:
      // with A-B-C and C-D, removing C makes the second start at B.
      if (i + 1 == static_cast<int32_t>(serie.size()) && s + 1 < lijst.size() && !lijst[s + 1].empty() &&
          raakt(lijst[s + 1].front()))
        NeemPositie(lijst[s + 1].front(), serie[static_cast<std::size_t>(i) - 1]);
      RpVerwijder(serie, i);
    }
    return b.Klaar();
  }
  return false;
}

bool DeleteInAansluiting(TKaartVenster& kaart, TAansluiting* a, const TGrond& g) {
  const int32_t i = Geraakt(a->GeoSerie, g);
  if (i < 0) return false;
  TBewerking b(kaart, a);
  if (!b.Begin()) return true;
  // One point is no route, so a two-point series is cleared whole; the connection is then drawn
  // straight to its node again.
  if (a->GeoSerie.size() <= 2) RpLeeg(a->GeoSerie);
  else RpVerwijder(a->GeoSerie, i);
  return b.Klaar();
}

bool DeleteInKader(TKaartVenster& kaart, TKader* f, const TGrond& g) {
  for (TGeoSerie& veelhoek : f->GeoSeriesLijst) {
    const int32_t i = Geraakt(veelhoek, g);
    if (i < 0) continue;
    TBewerking b(kaart, f);
    if (!b.Begin()) return true;
    // A triangle that loses a corner is no polygon any more.
    if (veelhoek.size() <= 3) RpLeeg(veelhoek);
    else RpVerwijder(veelhoek, i);
    return b.Klaar();
  }
  return false;
}

// A map unit point of a screen point.
void RpEenheid(const TKaartVenster& kaart, double sx, double sy, float& ux, float& uy) {
  double gx, gy, x, y;
  kaart.Grondpunt(sx, sy, gx, gy);
  CoordToMapUnits(kaart.Beeld, x, y, gx, gy);
  ux = static_cast<float>(x), uy = static_cast<float>(y);
}

void Hoekpunt(TVertexBytes& uit, float x, float y, uint32_t kleur) { uit.Append(TSceneVertex{x, y, 0, 0, 0, 0, kleur}); }

}  // namespace

// With mpix 2 and zz 0 the result is 6; zz 0.5 gives 4.5 and zz -0.5 gives 7.5.
double RoutePuntTolerantie(const TKaartVenster& kaart) { return (1 - kaart.Beeld.zz / 2) * kaart.Beeld.mpix * 3; }

bool InsertRoutePoint(TKaartVenster& kaart, TKardonObject* object, double sx, double sy) {
  if (!object) return false;
  const TGrond g = RpKlik(kaart, sx, sy);
  if (auto* tak = dynamic_cast<TTak*>(object)) return InsertInTak(kaart, tak, g);
  if (auto* a = dynamic_cast<TAansluiting*>(object)) return InsertInAansluiting(kaart, a, g);
  if (auto* f = dynamic_cast<TKader*>(object)) return InSeries(kaart, f, f->GeoSeriesLijst, g, true);
  return false;
}

bool DeleteRoutePoint(TKaartVenster& kaart, TKardonObject* object, double sx, double sy) {
  if (!object) return false;
  const TGrond g = RpKlik(kaart, sx, sy);
  if (auto* tak = dynamic_cast<TTak*>(object)) return DeleteInTak(kaart, tak, g);
  if (auto* a = dynamic_cast<TAansluiting*>(object)) return DeleteInAansluiting(kaart, a, g);
  if (auto* f = dynamic_cast<TKader*>(object)) return DeleteInKader(kaart, f, g);
  return false;
}

void PickScreenRectangle(const TKaartVenster& kaart, uint32_t kleur, double sx1, double sy1, double sx2, double sy2,
                         TVertexBytes& uit) {
  float x1, y1, x2, y2;
  RpEenheid(kaart, sx1, sy1, x1, y1);
  RpEenheid(kaart, sx2, sy2, x2, y2);
  uit.Formaat = fvfSceneVertex, uit.Stride = sizeof(TSceneVertex);
  uit.Bytes.clear();
  // In this order the strip's two triangles share the diagonal from (x2, y1) to (x1, y2) and fill
  // the rectangle; another order could make them cross.
  Hoekpunt(uit, x2, y2, kleur);
  Hoekpunt(uit, x2, y1, kleur);
  Hoekpunt(uit, x1, y2, kleur);
  Hoekpunt(uit, x1, y1, kleur);
}

void BuildSelectionCircle(const TKaartVenster& kaart, uint32_t kleur, double cx, double cy, double rx, double ry,
                          TVertexBytes& uit) {
  float mx, my, px, py;
  RpEenheid(kaart, cx, cy, mx, my);
  RpEenheid(kaart, rx, ry, px, py);
  // The radius is measured after the conversion to map units, the same units the rim is written
  // in.
  const float r = std::hypot(px - mx, py - my);
  uit.Formaat = fvfSceneVertex, uit.Stride = sizeof(TSceneVertex);
  uit.Bytes.clear();
  Hoekpunt(uit, mx, my, kleur);
  for (int32_t k = 0; k <= 18; ++k) {
    const double hoek = (k % 18) * 20.0 * std::numbers::pi / 180;
    // The tables are read at 5000 entries per radian: 20 degrees gives index 1745, 340 degrees
    // 29671. The modulo on k makes the last step repeat index 0, which closes the fan and keeps
    // the index within one turn.
    const auto i = static_cast<std::size_t>(std::lround(hoek * 5000));
    Hoekpunt(uit, mx + r * arSin()[i], my + r * arCos()[i], kleur);
  }
}

}  // namespace wexa
