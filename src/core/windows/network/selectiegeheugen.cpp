// The network window's selection commands that need no dialog: stepping back through the
// selection history, and the memorised selection kept in the objects' MemSelected flags.
#include <vector>

#include "core/editing/selecteren.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/model/vrijgeven.h"
#include "core/model/alleobjecten.h"
#include "core/windows/network/netwerkvenster.h"

namespace wexa {

void TNetwerkVenster::MSelecteerVorig() {
  if (GeselecteerdHistorie.size() > 1) {
    // Entries that repeat the newest are passed over: going back shows another selection.
    const std::vector<TKardonObject*> nieuwste = GeselecteerdHistorie.back()->KardonObjecten;
    do {
      FreeStoredSelection(GeselecteerdHistorie.back());
      GeselecteerdHistorie.pop_back();
    } while (GeselecteerdHistorie.size() > 1 && GeselecteerdHistorie.back()->KardonObjecten == nieuwste);
    DeselectObjects(*netwerk_, ActiveSheet, 1);
    // Objects deleted since, or drawn nowhere any more, stay unselected.
    for (TKardonObject* o : GeselecteerdHistorie.back()->KardonObjecten)
      if (TestObjectPredicateNoSheet(o, 7)) o->Selected = true;
    DrawNetwork();
    SelectedChanged(false, false);
  }
  Ververs();
}

void TNetwerkVenster::OnthoudSelectie(bool toevoegen) {
  const int32_t scope = SelecteerScope();
  VoorElkObject(*netwerk_, [&](TKardonObject* o) {
    if (o->Selected && TestObjectVisibility(o, ActiveSheet, scope)) o->MemSelected = toevoegen;
  });
  Ververs();
}

void TNetwerkVenster::BAddToMemSelected() { OnthoudSelectie(true); }
void TNetwerkVenster::BSubtractFromMemSelected() { OnthoudSelectie(false); }

void TNetwerkVenster::BRecallMemSelected() {
  const int32_t scope = SelecteerScope();
  DeselectObjects(*netwerk_, ActiveSheet, scope);
  VoorElkObject(*netwerk_, [&](TKardonObject* o) {
    if (o->MemSelected && TestObjectVisibility(o, ActiveSheet, scope)) o->Selected = true;
  });
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

void TNetwerkVenster::BClearMemSelected() {
  VoorElkObject(*netwerk_, [](TKardonObject* o) { o->MemSelected = false; });
  Ververs();
}

}  // namespace wexa
