// What the colouring before every redraw does to the presentations of a network that is
// shown: each live presentation counts as present on its sheet. The tools between networks
// look for present presentations, as they find them in an open window.
#pragma once

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::exchange_test {

inline void MarkShown(TNetwerk& network) {
  auto mark = [](TKardonObject* o) {
    for (TKardonObjectPresentatie* p : o->Presentaties) p->Present = !p->Deleted && p->Sheet != nullptr;
  };
  for (TKnooppunt* n : network.KnoopLijst) {
    mark(n);
    for (TElement* e : n->ElementLijst) mark(e);
  }
  for (TTak* t : network.TakLijst) mark(t);
  for (TDwTrafo* t : network.DwTrafoLijst) mark(t);
  for (TSecundair* s : network.SecundairLijst) mark(s);
  for (TTekst* t : network.TekstLijst) mark(t);
  for (TKader* f : network.KaderLijst) mark(f);
  for (TLegenda* l : network.LegendaLijst) mark(l);
}

}  // namespace wexa::exchange_test
