// The collective appearance dialog ("Presentatie collectief bewerken"): text colour, size,
// font and style, symbol size, colour and line width of every drawn presentation of the
// selected objects, and three kind-specific settings: the node symbol (a change between rail
// and point symbols lays out again everything drawn at the node), the drawn length of
// elements and the fill of frames. It records presentations, not objects, in undo; the
// selection mode is the program option at OK.
#pragma once

#include <functional>

#include "core/windows/editors/collectief.h"

namespace wexa {

struct TKnooppuntPresentatie;

class TMultipleBeeldEditForm : public TCollectiefDialoog {
 public:
  TMultipleBeeldEditForm();
  // The dialog takes no selection mode nor message list.
  void Setup(TNetwerk& network, TSheet* sheet, TUndoList& undo) { TCollectiefDialoog::Setup(network, sheet, 0, undo, nullptr); }
  // The font names offered, as the screen lists them (the window fills them once).
  void ZetLettertypen(const std::vector<std::string>& namen);
  bool OK() override;

 private:
  bool IsDoelPresentatie(const TKardonObjectPresentatie* p) const;
  // The ticked general properties on one presentation; whether any was ticked.
  bool Algemeen(TKardonObjectPresentatie& p, bool knoop) const;
  // The steps of one object: its target presentations snapshotted, changed, unchanged ones
  // dropped again, and the object deselected when none changed. False: not a target.
  bool Object(TKardonObject& o, const std::function<bool(TKardonObjectPresentatie&)>& extra);
  void Snapshot(TKardonObjectPresentatie& p, TKardonObject& eigenaar);
  // Selected as a re-laid piece is: always network-wide, else when drawn on the sheet.
  void Selecteer(TKardonObject& o, const TKardonObjectPresentatie& p) const;
  void Symbool(TKnooppunt& k, TKnooppuntPresentatie& p);
  void Lengte(TElement& e, TElementPresentatie& p);

  int32_t tekstKleur_ = 0, tekstGrootte_ = 0, lettertype_ = 0, tekstStijl_ = 0, geenTekst_ = 0, opDeKop_ = 0,
          grootte_ = 0, kleur_ = 0, dikte_ = 0, symbool_ = 0, schuin_ = 0, lengte_ = 0, opvulling_ = 0,
          opvulkleur_ = 0;
};

}  // namespace wexa
