// Template bodies of topologiehulp.h.
#pragma once

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::topologie_hulp {

// Runs a callback over the network's objects in a fixed order and builds the selection by number
// on it. The first pass collects the numbers of objects already selected, the second selects what
// shares them. Null entries are skipped, so a number function may dereference its argument.
template <class Fn>
void ForEachNetworkObject(const TNetwerk& network, Fn&& fn) {
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr) continue;
    fn(static_cast<TKardonObject*>(n));
    for (TElement* e : n->ElementLijst)
      if (e != nullptr) fn(static_cast<TKardonObject*>(e));
  }
  for (TTak* b : network.TakLijst)
    if (b != nullptr) fn(static_cast<TKardonObject*>(b));
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) fn(static_cast<TKardonObject*>(t));
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr) fn(static_cast<TKardonObject*>(s));
}

template <class Number, class Widen>
void SelectByNumber(TNetwerk& network, const TSheet* sheet, Number&& number, Widen&& widen) {
  const int32_t code = sheet != nullptr ? 8 : 7;
  TMarks marks;
  ForEachNetworkObject(network, [&](TKardonObject* o) {
    if (o->Selected && TestObjectPredicate(o, sheet, code)) marks.Set(number(o));
  });
  widen(marks);
  // Mark 0 is cleared after widen, so a zero added there is dropped too and unnumbered objects do
  // not select one another.
  marks.Clear(0);
  ForEachNetworkObject(network, [&](TKardonObject* o) {
    if (marks.Get(number(o)) && TestObjectPredicate(o, sheet, code)) o->Selected = true;
  });
}

}  // namespace wexa::topologie_hulp
