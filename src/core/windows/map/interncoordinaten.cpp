/*
 * Fills IX, IY throughout a network from the geographic positions, by one walk over nodes with
 * their connections, branches with their cable parts and joints, and frames. Null objects and
 * points are skipped.
 */
#include "core/windows/map/interncoordinaten.h"

#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/windows/map/kaarteenheden.h"

namespace wexa {

namespace {
void Punt(int32_t cs, TGeoPunt* p) {
  if (p) ConvertToMapCoordinates(cs, p->IX, p->IY, p->X, p->Y);
}
void Serie(int32_t cs, const TGeoSerie& serie) {
  for (TGeoPunt* p : serie) Punt(cs, p);
}
void Moffen(int32_t cs, const std::vector<TMof*>& moffen) {
  // A joint without a position keeps what it had.
  for (TMof* m : moffen)
    if (m && m->GeoPunt && m->GeoPunt->X != 0 && m->GeoPunt->Y != 0) Punt(cs, m->GeoPunt);
}
}  // namespace

// Each conversion starts from GX, GY or X, Y and not from an earlier IX, IY, so a call with
// another coordinate system replaces the old result.
void ZetInterneCoordinaten(TNetwerk* n, int32_t cs) {
  if (!n) return;
  for (TKnooppunt* k : n->KnoopLijst) {
    if (!k) continue;
    ConvertToMapCoordinates(cs, k->IX, k->IY, k->GX, k->GY);
    for (TElement* e : k->ElementLijst) {
      auto* a = dynamic_cast<TAansluiting*>(e);
      if (!a) continue;
      ConvertToMapCoordinates(cs, a->IX, a->IY, a->GX, a->GY);
      Serie(cs, a->GeoSerie);
    }
  }
  for (TTak* t : n->TakLijst) {
    if (!t) continue;
    for (const TGeoSerie& s : t->GeoSeriesLijst) Serie(cs, s);
    // The joints hang on the concrete branch type, so they need the casts; the branch's own series
    // were done above for every type.
    if (auto* kabel = dynamic_cast<TKabel*>(t)) {
      for (TKabeldeel* d : kabel->Kabeldelen)
        if (d) Serie(cs, d->GeoSerie);
      Moffen(cs, kabel->Moffen);
    } else if (auto* v = dynamic_cast<TVerbinding*>(t)) {
      Moffen(cs, v->Moffen);
    }
  }
  for (TKader* f : n->KaderLijst)
    if (f)
      for (const TGeoSerie& s : f->GeoSeriesLijst) Serie(cs, s);
}

}  // namespace wexa
