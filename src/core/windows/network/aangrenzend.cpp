/*
 * Extends the selection by one step, where the code chooses which kind of object leads and which
 * kind follows. Each case walks a list of the network, tests the leading objects with bron and
 * passes the followers to neem. The selection itself changes only in the last loop.
 */
#include "core/windows/network/aangrenzend.h"

#include <vector>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

void SelectAdjacent(TNetwerk& n, const TSheet* sheet, int32_t scope, int32_t code) {
  auto in = [&](const TKardonObject* o) { return o != nullptr && TestObjectVisibility(o, sheet, scope); };
  auto bron = [&](const TKardonObject* o) { return o != nullptr && o->Selected && in(o); };
  // Targets are collected first and selected afterwards, so that nothing selected here leads.
  std::vector<TKardonObject*> doel;
  auto neem = [&](TKardonObject* o) {
    // Null is refused by in, so callers may pass a missing node. An object can be collected twice,
    // which does no harm as it is only set to selected.
    if (in(o)) doel.push_back(o);
  };
  switch (code) {
    case 11:
      for (TTak* t : n.TakLijst)
        if (bron(t)) neem(t->FirstKnoop), neem(t->SecKnoop);
      for (TDwTrafo* d : n.DwTrafoLijst)
        if (bron(d)) neem(d->FirstKnoop), neem(d->SecKnoop), neem(d->ThirdKnoop);
      break;
    case 12:
      for (TKnooppunt* k : n.KnoopLijst)
        for (TElement* e : k->ElementLijst)
          if (bron(e)) {
            neem(k);
            // One selected element is enough; stopping here collects the node once.
            break;
          }
      break;
    case 21:
    case 22: {
      const bool alle = code == 22;
      auto past = [&](std::initializer_list<const TKnooppunt*> knopen) {
        bool een = false, elk = true;
        for (const TKnooppunt* k : knopen) {
          // A missing node counts as not selected. With two of three nodes selected, code 21 takes
          // the transformer and code 22 does not.
          const bool s = bron(k);
          een = een || s;
          elk = elk && s;
        }
        return alle ? elk : een;
      };
      for (TTak* t : n.TakLijst)
        if (past({t->FirstKnoop, t->SecKnoop})) neem(t);
      for (TDwTrafo* d : n.DwTrafoLijst)
        if (past({d->FirstKnoop, d->SecKnoop, d->ThirdKnoop})) neem(d);
      break;
    }
    case 31:
      for (TKnooppunt* k : n.KnoopLijst)
        if (bron(k))
          for (TElement* e : k->ElementLijst) neem(e);
      break;
    case 41:
      for (TSecundair* s : n.SecundairLijst)
        if (bron(s->KardonObject)) neem(s);
      break;
    case 42:
      for (TSecundair* s : n.SecundairLijst)
        if (bron(s)) neem(s->KardonObject);
      break;
    default: return;
  }
  for (TKardonObject* o : doel) o->Selected = true;
}

}  // namespace wexa
