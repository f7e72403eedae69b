// The network window's check command: the check table is shown, and what the user picks in
// it (rows handed back with the table's select command, or one double-clicked row) becomes
// the selection, on the sheet where it can be seen.
#include <vector>

#include "core/editing/selecteren.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/windows/network/netwerkvenster.h"

namespace wexa {

namespace {

// Objects drawn on sheets; a row may also name something that is not (a type, a case).
bool GetekendObject(const TKardonObject* o) {
  const uint8_t soort = o ? GetObjectKindCode(o) : okGeen;
  return soort >= okKnooppunt && soort <= okLegenda;
}

// A presentation that is neither deleted nor hidden on some sheet of the network.
bool ErgensZichtbaar(const TNetwerk& n, const TKardonObject* o) {
  for (const TSheet* s : n.SheetLijst)
    if (HasObjectPresentationVisibleOnSheet(o, s)) return true;
  return false;
}

}  // namespace

void TNetwerkVenster::ZoomBladMetMeesteGeselecteerd(const std::vector<TKardonObject*>& geselecteerd) {
  int32_t beste = -1, meeste = 0;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    int32_t aantal = 0;
    for (const TKardonObject* o : geselecteerd)
      if (o->Selected && HasObjectPresentationVisibleOnSheet(o, tabs_[i])) ++aantal;
    if (aantal > meeste) {
      meeste = aantal;
      beste = static_cast<int32_t>(i);
    }
  }
  if (beste < 0) return;
  if (beste != tabIndex_) MZoomSheet(beste);
  else {
    MZoomGeselecteerd();
    DrawNetwork();
  }
}

void TNetwerkVenster::MControleerNetwerk() {
  if (Rekent()) return Ververs();
  TKardonObject* dubbel = nullptr;
  std::vector<TKardonObject*> gekozen;
  CheckNetworkTable(*netwerk_, dubbel, gekozen);
  if (!gekozen.empty()) {
    DeselectAllObjects(*netwerk_);
    for (TKardonObject* o : gekozen)
      if (GetekendObject(o) && ErgensZichtbaar(*netwerk_, o)) o->Selected = true;
    DrawNetwork();
    SelectedChanged(true, false);
  }
  if (GetekendObject(dubbel)) {
    if (ActiveSheet && HasObjectPresentationVisibleOnSheet(dubbel, ActiveSheet)) {
      DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
      dubbel->Selected = true;
      DrawNetwork();
      MZoomGeselecteerd();
      SelectedChanged(true, false);
    } else if (ErgensZichtbaar(*netwerk_, dubbel)) {
      DeselectAllObjects(*netwerk_);
      dubbel->Selected = true;
      ZoomBladMetMeesteGeselecteerd({dubbel});
      SelectedChanged(true, false);
    }
  }
  Ververs();
}

}  // namespace wexa
