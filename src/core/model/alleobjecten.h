// Visiting every drawn object of a network in the model's order: each node followed by its
// elements, then branches, three-winding transformers, secondary objects, texts, frames and
// legends.
#pragma once

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

// Nodes each followed by its elements, branches, three-winding transformers, secondary
// objects, texts, frames and legends.
template <class F>
void VoorElkObject(TNetwerk& n, F&& f) {
  for (TKnooppunt* k : n.KnoopLijst) {
    f(static_cast<TKardonObject*>(k));
    for (TElement* e : k->ElementLijst) f(static_cast<TKardonObject*>(e));
  }
  for (TTak* t : n.TakLijst) f(static_cast<TKardonObject*>(t));
  for (TDwTrafo* d : n.DwTrafoLijst) f(static_cast<TKardonObject*>(d));
  for (TSecundair* s : n.SecundairLijst) f(static_cast<TKardonObject*>(s));
  for (TTekst* t : n.TekstLijst) f(static_cast<TKardonObject*>(t));
  for (TKader* k : n.KaderLijst) f(static_cast<TKardonObject*>(k));
  for (TLegenda* l : n.LegendaLijst) f(static_cast<TKardonObject*>(l));
}

}  // namespace wexa
