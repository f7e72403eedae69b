/*
 * Decides per object whether the map scene draws it, keeping no state: every switch comes in
 * through TZichtFilter. IsObjectShown first settles whether the object is active and placed, and
 * only for the front window goes on to the selection, sheet and voltage tests, the last through
 * PassesUnomFilter. Both functions pick out HVDC connections before looking at the kind code,
 * since these are judged by the elements at their two ends.
 */
#include "core/windows/map/zichtbaarheid.h"

#include "core/engineering/geo.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartnetwerk.h"

namespace wexa {

namespace {

// Without a Beeld no point counts as inside.
bool Binnen(const TZichtFilter& f, double GX, double GY) { return f.Beeld && IsInsideMapArea(*f.Beeld, GX, GY); }
bool Binnen(const TZichtFilter& f, const TKnooppunt* k) { return k && Binnen(f, k->GX, k->GY); }

bool OpBlad(const TKardonObject* o, const TKaartNetwerkVenster* venster) {
  return HasObjectPresentationVisibleOnSheet(o, venster->ActiveSheet());
}

// The entries that hide: not checked, and not empty.
template <class F>
bool TeltEnVerbergt(const TZichtFilter& f, F verbergt) {
  if (!f.UnomFilter) return false;
  // Only unchecked entries hide, so a voltage that is not in the list stays visible. Entry 0 of
  // the 51 is not looked at.
  for (std::size_t i = 1; i <= 50; ++i) {
    const TUnomFilterItem& e = (*f.UnomFilter)[i];
    if (!e.Checked && e.Unom != -1 && verbergt(e.Unom)) return true;
  }
  return false;
}

}  // namespace

bool PassesUnomFilter(const TKardonObject* o, const TZichtFilter& f) {
  if (!f.FilterUnom || !o) return true;
  if (auto* h = dynamic_cast<const THVDCVerbinding*>(o)) {
    // An end without an element counts as not closed. The entry for 450 hides every HVDC
    // connection, the entry for 0 only those open at both ends.
    const bool open = !(h->Element1 && h->Element1->_Closed) && !(h->Element2 && h->Element2->_Closed);
    return !TeltEnVerbergt(f, [&](double u) { return u == 450 || (u == 0 && open); });
  }
  switch (GetObjectKindCode(o)) {
    case 1: {
      const double unom = static_cast<const TKnooppunt*>(o)->Unom;
      // The comparison is exact: an unchecked 10 does not hide a node of 10.5.
      return !TeltEnVerbergt(f, [&](double u) { return u == unom; });
    }
    case 2: {
      const auto* t = static_cast<const TTak*>(o);
      if (!t->FirstKnoop || !t->SecKnoop) return true;
      const double u1 = t->FirstKnoop->Unom, u2 = t->SecKnoop->Unom;
      const bool open = !t->_FirstClosed && !t->_SecClosed;
      // With the filter on, a branch between two levels is hidden unless it is a transformer,
      // whatever the entries say.
      if (GetBranchKindCode(t) != 3 && u1 != u2) return false;
      // A transformer between 150 and 10 matches neither voltage entry, as both ends must equal
      // it; only the entry for 0 can hide it, when it is open at both ends.
      return !TeltEnVerbergt(f, [&](double u) { return (u == u1 && u == u2) || (u == 0 && open); });
    }
    default: return true;
  }
}

bool IsObjectShown(const TKardonObject* o, const TKaartNetwerkVenster* venster, const TZichtFilter& f) {
  if (!o) return false;
  // A null window never counts as the front one, even when there is no front window.
  const bool voorste = venster && venster == f.OnTopNetwerkform;
  if (auto* h = dynamic_cast<const THVDCVerbinding*>(o)) {
    if (!h->Element1 || !h->Element2) return false;
    const TKnooppunt* k1 = h->Element1->Knooppunt;
    const TKnooppunt* k2 = h->Element2->Knooppunt;
    // Binnen rejects a null node, so k1 and k2 can be used without a test after this line.
    if (!IsObjectActive(h->Element1) || !IsObjectActive(h->Element2) || !Binnen(f, k1) || !Binnen(f, k2))
      return false;
    if (!voorste) return true;
    if (f.SelectionOnly && !(k1->Selected && k2->Selected)) return false;
    if (f.ActiveTabsheet && !(OpBlad(k1, venster) && OpBlad(k2, venster))) return false;
    return PassesUnomFilter(o, f);
  }
  bool basis = false;
  switch (GetObjectKindCode(o)) {
    case 1: basis = IsObjectActive(o) && Binnen(f, static_cast<const TKnooppunt*>(o)); break;
    case 2: {
      const auto* t = static_cast<const TTak*>(o);
      // A branch with a route passes even if its nodes lie outside the map; the points of the
      // route are not tested.
      basis = ((Binnen(f, t->FirstKnoop) && Binnen(f, t->SecKnoop)) || CountBranchGeoSeries(t) > 0) &&
              IsBranchActive(t);
      break;
    }
    case 4: {
      const auto* a = dynamic_cast<const TAansluiting*>(o);
      basis = a && IsObjectActive(o) && Binnen(f, a->GX, a->GY);
      break;
    }
    case 7: {
      // One missing or outside point hides the whole frame.
      basis = IsObjectActive(o);
      for (const TGeoSerie& serie : static_cast<const TKader*>(o)->GeoSeriesLijst)
        for (const TGeoPunt* p : serie)
          if (!p || !Binnen(f, p->X, p->Y)) basis = false;
      break;
    }
    default: return false;
  }
  if (!basis || !voorste) return basis;
  if (f.SelectionOnly && !o->Selected) return false;
  if (f.ActiveTabsheet && !OpBlad(o, venster)) return false;
  return PassesUnomFilter(o, f);
}

}  // namespace wexa
