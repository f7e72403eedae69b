/*
 * Turns the discharge measurements of one cable into coloured walls along its route.
 * BranchRoutePoints has to run first, because BuildDischargeSegments tells the pieces apart by the
 * separator points it inserts. The records made there cover all the film's rows, and
 * FillDischarges turns them into vertices. When only the row shown or the risk setting changes,
 * FillDischarges alone is enough. OntladingsOproepen finally cuts the filled buffer into draw
 * calls.
 */
#include "core/windows/map/ontladingen.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/geometry.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/sceneprimitieven.h"

namespace wexa {

// Walks each series from its last point to its first; the length counted in lengte carries over
// into the next series. With one segment of length 100 and n = 4 a piece is 25 long: separators
// come at 25, 50 and 75 from the far end, and the last piece needs none. Separators already
// present stay, so a second run on the same branch adds another set.
void BranchRoutePoints(TTak& tak, int32_t n) {
  if (n < 1) return;
  OrderBranchGeoSeries(&tak, false);
  double totaal = 0;
  for (const TGeoSerie& s : tak.GeoSeriesLijst)
    for (std::size_t i = 0; i + 1 < s.size(); ++i) totaal += GetPointDistance(s[i]->IX, s[i]->IY, s[i + 1]->IX, s[i + 1]->IY);
  const double stuk = totaal / n;
  // Written as a negation so that a NaN length stops here too, as does a route without length.
  if (!(stuk > 0)) return;
  double lengte = 0;
  int32_t gezet = 0;
  for (TGeoSerie& s : tak.GeoSeriesLijst) {
    for (auto k = static_cast<std::ptrdiff_t>(s.size()) - 1; k >= 0;) {
      const auto i = static_cast<std::size_t>(k);
      double e = 0;
      if (i + 1 < s.size()) {
        e = GetPointDistance(s[i]->IX, s[i]->IY, s[i + 1]->IX, s[i + 1]->IY);
        lengte += e;
      }
      // The limit of n - 1 keeps rounding from adding a separator at the very end of the last
      // piece.
      if (i + 1 < s.size() && lengte > stuk && gezet < n - 1) {
        // The separator lies one piece from where this piece began, on the segment k..k+1;
        // the same point k is then tried against the shorter segment up to the separator.
        auto* p = new TGeoPunt;
        p->bSeperator = true;
        PointTowards(p->IX, p->IY, s[i + 1]->IX, s[i + 1]->IY, s[i]->IX, s[i]->IY, stuk - (lengte - e));
        s.insert(s.begin() + k + 1, p);
        ++gezet;
        lengte = 0;
        continue;
      }
      --k;
    }
  }
}

void BuildDischargeSegments(TKaartVenster& kaart) {
  TKaartFilm& film = kaart.Film;
  film.MaxOntladingenValue = 0;
  for (const TRowOntladingen& rij : film.OntladingsData)
    for (float v : rij.Ontladingen) film.MaxOntladingenValue = std::max(film.MaxOntladingenValue, static_cast<double>(v));
  TSceneArray<TOntlading>& uit = kaart.SceneRecords.Ontladingen;
  uit.Leeg();
  if (film.SelectedOntladingenTak)
    for (std::size_t i = 0; i < film.OntladingsData.size(); ++i) {
      const TRowOntladingen& rij = film.OntladingsData[i];
      // Pieces count from 1 and the count runs on from one series into the next; it goes up only
      // after the segment that ends in a separator.
      int32_t j = 1;
      for (const TGeoSerie& s : film.SelectedOntladingenTak->GeoSeriesLijst)
        for (std::size_t k = 1; k < s.size(); ++k) {
          if (j <= film.SegmentCount) {
            double x1, y1, x2, y2;
            CoordToMapUnits(kaart.Beeld, x1, y1, s[k - 1]->IX, s[k - 1]->IY);
            CoordToMapUnits(kaart.Beeld, x2, y2, s[k]->IX, s[k]->IY);
            // Entry j holds segment j; a row shorter than the segment count has no data for the rest.
            const auto e = static_cast<std::size_t>(j);
            const float v = e < rij.Ontladingen.size() ? rij.Ontladingen[e] : -1.0f;
            AddOntlading(uit, static_cast<int32_t>(i), static_cast<float>(x1), static_cast<float>(y1),
                         static_cast<float>(x2), static_cast<float>(y2), v, -1);
          }
          if (s[k]->bSeperator) ++j;
        }
    }
  FillDischarges(kaart);
}

// With a maximum of 1024, a value of 32 gives 5 * 510 / 10 = 255, light yellow (255, 255, 128),
// and 1024 gives 510, red (255, 1, 0). A value between 0 and 1 has a negative logarithm and so
// turns grey.
void DischargeColour(double v, double maximum, bool risico, uint8_t& r, uint8_t& g, uint8_t& b) {
  double c = 0;
  // A largest value of 1 or less gives no log scale: every wall is then grey.
  if (v > 0) c = maximum > 1 ? std::log2(v) * 510 / std::log2(maximum) : -1;
  else if (v < 0) c = -1;
  // Without risico a value of 0 stays green; with it, both 0 and exactly 1 (logarithm 0) turn
  // grey.
  if (c == 0 && risico) c = -1;
  if (c < 0) {
    r = g = b = 192;
    return;
  }
  // A value above the maximum would otherwise take 511 - n below 0 and wrap the green byte.
  const double e = std::min(c, 511.0);
  const auto n = static_cast<int32_t>(std::nearbyint(e));
  if (n < 256) {
    r = static_cast<uint8_t>(n), g = 255, b = static_cast<uint8_t>(std::nearbyint(e / 2));
  } else {
    r = 255, g = static_cast<uint8_t>(511 - n), b = static_cast<uint8_t>((511 - n) / 2);
  }
}

void FillDischarges(TKaartVenster& kaart) {
  const TKaartFilm& film = kaart.Film;
  TKaartScene& s = kaart.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::Ontladingen, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t i = 0; i < s.Ontladingen.Count; ++i) {
    const TOntlading& o = s.Ontladingen[i];
    uint8_t r, g, b;
    DischargeColour(o.ontlading, film.MaxOntladingenValue, film.bRiskLevel, r, g, b);
    AddDischargeWall(vb, kaart.Beeld.mpix, o.volgnr, film.FilmVolgNr, o.x1, o.x2, o.y1, o.y2, r, g, b);
  }
}

void OntladingsOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen) {
  const TKaartScene& s = kaart.SceneRecords;
  if (!kaart.Film.bOntladingen || s.Ontladingen.Count < 1) return;
  // A wall is two triangles, so 6 vertices; batches are counted in whole walls so that no call
  // splits one.
  const auto n = static_cast<int32_t>(s.Buffers[TSceneBuffer::Ontladingen].Count() / 6);
  for (auto [i, m] : Batches(n, std::max(kaart.SceneStaat.MaxPrimitiveCount, 8) / 6 - 1)) {
    TTekenOproep o;
    o.Buffer = TSceneBuffer::Ontladingen, o.Soort = TPrimitief::Driehoeken, o.Eerste = 6 * i, o.Aantal = 6 * m;
    oproepen.push_back(o);
  }
}

}  // namespace wexa
