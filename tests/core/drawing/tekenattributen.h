// What the network window does before it redraws a sheet that the tests built or opened: the
// label texts through the display-text pass with a view that shows every object's name, and
// the drawing attributes and visibility through the colouring of presentations, in the
// entered colours ("Eigen") in both modes. Text blocks never placed get their default offsets
// first, as placing an object gives them.
#pragma once

#include <memory>

#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/tekstposities.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"

namespace wexa::drawing_testnet {

// The entered colours in edit and in result mode, nothing hidden.
inline RDisplay EnteredColoursDisplay() {
  RDisplay display;
  display.Edit.ObjectKleur = 0;    // edit mode: "Eigen"
  display.Result.ObjectKleur = 1;  // result mode: "Eigen"
  return display;
}

// Default offsets for the text blocks that were never placed (both offsets still 0), or with all
// for every block, so that the layout places each.
inline void PlaceUnplacedTexts(TNetwerk& net, bool all = false) {
  for (TKnooppunt* n : net.KnoopLijst) {
    for (auto* p : n->Presentaties) SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(p), 0, all);
    for (TElement* e : n->ElementLijst)
      for (auto* p : e->Presentaties) SetDefaultElementTextOffsets(*e, *static_cast<TElementPresentatie*>(p), all);
  }
  for (TTak* b : net.TakLijst)
    for (auto* p : b->Presentaties) SetDefaultBranchTextOffsets(*b, *static_cast<TTakPresentatie*>(p), 0, all);
  for (TSecundair* s : net.SecundairLijst)
    for (auto* p : s->Presentaties) SetDefaultSecondaryTextOffsets(*s, *static_cast<TSecundairPresentatie*>(p), all);
}

// Names of nodes, branches, three-winding transformers, elements and secondary objects in both
// modes.
inline void ShowNames(TView& view) {
  view.EditKnooppuntNaam = view.EditTakNaam = view.EditElementNaam = view.EditSecundairNaam = true;
  view.ResultKnooppuntNaam = view.ResultTakNaam = view.ResultElementNaam = view.ResultSecundairNaam = true;
}

// Both label sets rebuilt with a view that shows the names (or the given view), then the
// colouring for the mode about to be drawn.
inline void FillDrawingAttributes(TNetwerk& net, bool resultMode = false, TWexaView conductors = gvL,
                                  const TView* shown = nullptr, TBerekening kind = b9LF,
                                  const RDisplay& display = EnteredColoursDisplay()) {
  std::unique_ptr<TView, void (*)(TView*)> names(CreateDisplayView(), FreeDisplayView);
  ShowNames(*names);
  BuildDisplayTexts(net, shown != nullptr ? *shown : *names, kind, true, true, display);
  KleurPresentaties(net, resultMode, kind, conductors, display);
}

}  // namespace wexa::drawing_testnet
