/*
 * Works on the Selected flag of the network's objects through one shared walk, VisitAll. The
 * public routines hand it a small function that tests an object against a predicate code and then
 * sets, clears, flips or collects. Code 7 is asked without a sheet, 8 and 3 with one: 8 decides
 * what may be selected, 3 what is cleared, so that clearing a sheet also reaches objects hidden
 * there. The flag lives on the object, not on its presentations, so a change made for one sheet
 * counts on every sheet.
 */
#include "core/editing/selecteren.h"

#include <algorithm>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// Every drawn object of the network in the fixed visiting order; stops when fn returns true.
template <class Fn>
bool VisitAll(const TNetwerk& network, Fn&& fn) {
  for (TKnooppunt* n : network.KnoopLijst) {
    if (fn(static_cast<TKardonObject*>(n))) return true;
    for (TElement* e : n->ElementLijst)
      if (fn(static_cast<TKardonObject*>(e))) return true;
  }
  for (TTak* b : network.TakLijst)
    if (fn(static_cast<TKardonObject*>(b))) return true;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (fn(static_cast<TKardonObject*>(t))) return true;
  for (TSecundair* s : network.SecundairLijst)
    if (fn(static_cast<TKardonObject*>(s))) return true;
  for (TTekst* t : network.TekstLijst)
    if (fn(static_cast<TKardonObject*>(t))) return true;
  for (TKader* k : network.KaderLijst)
    if (fn(static_cast<TKardonObject*>(k))) return true;
  for (TLegenda* l : network.LegendaLijst)
    if (fn(static_cast<TKardonObject*>(l))) return true;
  return false;
}

// Drops the early stop of VisitAll by answering false after each object, so that a pass that
// changes flags reaches the whole network.
template <class Fn>
void Each(const TNetwerk& network, Fn&& fn) {
  VisitAll(network, [&](TKardonObject* o) {
    fn(o);
    return false;
  });
}

bool Deselect(TNetwerk& network, const TSheet* sheet, bool all) {
  bool any = false;
  Each(network, [&](TKardonObject* o) {
    if (!all && !TestObjectPredicate(o, sheet, 3)) return;
    // The old flag has to be read before the next line clears it, otherwise the result would be
    // false every time. With all set the predicate is not asked, which is why a null sheet will do
    // there.
    any = any || o->Selected;
    o->Selected = false;
  });
  return any;
}

}  // namespace

void SelectAllInNetwork(TNetwerk& network) {
  Each(network, [](TKardonObject* o) {
    if (TestObjectPredicate(o, nullptr, 7)) o->Selected = true;
  });
}

void SelectAllOnSheet(TNetwerk& network, const TSheet* sheet) {
  Each(network, [&](TKardonObject* o) {
    if (TestObjectPredicate(o, sheet, 8)) o->Selected = true;
  });
}

void InvertSelectionInNetwork(TNetwerk& network) {
  Each(network, [](TKardonObject* o) {
    // Objects that fail the predicate keep their flag: one that is selected but visible nowhere
    // stays selected after inverting.
    if (TestObjectPredicate(o, nullptr, 7)) o->Selected = !o->Selected;
  });
}

void InvertSelectionOnSheet(TNetwerk& network, const TSheet* sheet) {
  Each(network, [&](TKardonObject* o) {
    if (TestObjectPredicate(o, sheet, 8)) o->Selected = !o->Selected;
  });
}

bool DeselectAllObjects(TNetwerk& network) { return Deselect(network, nullptr, true); }
bool DeselectOnSheet(TNetwerk& network, const TSheet* sheet) { return Deselect(network, sheet, false); }

bool DeselectObjects(TNetwerk& network, const TSheet* sheet, int32_t scope) {
  return scope == 1 ? DeselectAllObjects(network) : DeselectOnSheet(network, sheet);
}

void DeselectOffSheet(TNetwerk& network, const TSheet* sheet) {
  Each(network, [&](TKardonObject* o) {
    // Code 3 is negated here, so a selected object that is present on the sheet but hidden keeps
    // its selection.
    if (!TestObjectPredicate(o, sheet, 3)) o->Selected = false;
  });
}

void DeselectAllObjectsOfKind(uint8_t kind, TNetwerk& network) {
  Each(network, [&](TKardonObject* o) {
    if (kind >= okKnooppunt && kind <= okLegenda && GetObjectKindCode(o) == kind) o->Selected = false;
  });
}

void DeselectObjectsOfKindOnSheet(uint8_t kind, TNetwerk& network, const TSheet* sheet) {
  Each(network, [&](TKardonObject* o) {
    if (kind >= okKnooppunt && kind <= okLegenda && GetObjectKindCode(o) == kind && TestObjectPredicate(o, sheet, 3))
      o->Selected = false;
  });
}

bool AnySelectedOnSheet(const TNetwerk& network, const TSheet* sheet) {
  return VisitAll(network, [&](TKardonObject* o) { return o->Selected && TestObjectPredicate(o, sheet, 8); });
}

void AddObjectsToSelection(const TNetwerk& network, const TSheet* sheet, bool onlySelected, TSelectie& selection,
                           int32_t code) {
  // Taken once, before the pass starts to append. A list that began empty needs no search, because
  // the walk meets each object once; a list with earlier contents is searched for every candidate.
  const bool wasEmpty = selection.KardonObjecten.empty();
  Each(network, [&](TKardonObject* o) {
    if (onlySelected && !o->Selected) return;
    if (!TestObjectPredicate(o, sheet, code)) return;
    auto& list = selection.KardonObjecten;
    if (wasEmpty || std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
  });
}

}  // namespace wexa
