// Deleting what has no drawing of its own: the active sheet, a rail system, mutual couplings,
// the network's shared items and particulars. Nothing is freed: each sets the Deleted flag
// inside an undo session, so that undo gives it back.
#include <algorithm>
#include <string>
#include <vector>

#include "core/editing/kiezers.h"
#include "core/editing/undo.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Pairs each picked item with the address of its own Deleted flag, so that VerwijderGekozen can
// handle items of different types without knowing them. The addresses stay usable because deleting
// only sets the flag and frees no item.
template <class T>
std::vector<TNetwerkVenster::TTeVerwijderen> MetVlag(const std::vector<T*>& gekozen) {
  std::vector<TNetwerkVenster::TTeVerwijderen> items;
  for (T* item : gekozen) items.push_back({TUndoRef(item), &item->Deleted});
  return items;
}

// Deleted items keep their place in the network's lists, so a list that is not empty may still
// have nothing to delete: two patterns that both have the flag set give false, as an empty list
// does.
template <class T>
bool HeeftNietVerwijderd(const std::vector<T*>& lijst) {
  return std::any_of(lijst.begin(), lijst.end(), [](const T* item) { return !item->Deleted; });
}

std::string Verwijderen() { return Vertaal("verwijderen"); }

// Whether any object still stands on the sheet, also one absent at the study date (which
// the drawing does not show but which would be lost with the sheet).
bool BladHoudtObjecten(const TNetwerk& n, const TSheet* sheet) {
  const auto staat = [sheet](const TKardonObject* o) {
    return std::any_of(o->Presentaties.begin(), o->Presentaties.end(), [sheet](const TKardonObjectPresentatie* p) {
      return p->Sheet == sheet && !IsPresentationDeleted(p);
    });
  };
  const auto op = [&staat](const auto& lijst) { return std::any_of(lijst.begin(), lijst.end(), staat); };
  for (const TKnooppunt* k : n.KnoopLijst)
    if (staat(k) || op(k->ElementLijst)) return true;
  return op(n.TakLijst) || op(n.DwTrafoLijst) || op(n.SecundairLijst) || op(n.TekstLijst) || op(n.KaderLijst) ||
         op(n.LegendaLijst);
}

}  // namespace

// Turns two opposite window corners into world coordinates and sorts them per axis, so that the
// rectangle runs from low to high whichever way an axis points: corners with Y 900 and 400 give
// 400 as the first Y and 900 as the second.
TRect TNetwerkVenster::ZichtbaarDeel() const {
  const TPoint a = WorldPoint(0, 0), b = WorldPoint(width_, height_);
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

void TNetwerkVenster::MEditVerwijderSheet() {
  if (!ActiveSheet || Rekent()) return Ververs();
  // Objects drawn only there would vanish with the sheet: only an empty sheet goes.
  if (BladHoudtObjecten(*netwerk_, ActiveSheet)) {
    UI().MessageDlg(Vertaal("Alleen een leeg blad kan worden verwijderd."), TMsgDlgType::mtError, mbCancel);
    return Ververs();
  }
  TSheet* sheet = ActiveSheet;
  // The session is opened while the sheet's flag is still clear, and only then is the flag set.
  // The steps that were undone earlier are dropped, as they no longer follow from the network
  // after this change.
  BeginUndoSession(UndoSessions, uaVerwijderSheet, Vertaal("Verwijderen"), *netwerk_, sheet, nullptr);
  ClearUndoList(RedoSessions);
  sheet->Deleted = true;
  NetworkChanged(10);
  // The tabs are rebuilt before the index is fitted to them: with three tabs and the last one
  // active, two are left and index 2 becomes 1, while a deleted first tab keeps index 0. An empty
  // list gives -1.
  RefreshSheetTabs();
  // The tab that takes the deleted one's place, else the last; none when no sheet is left.
  tabIndex_ = std::min(tabIndex_, static_cast<int32_t>(tabs_.size()) - 1);
  TabControlChange();
}

void TNetwerkVenster::MEditVerwijderRailsysteem() {
  if (EditBlockedInResultMode() || Rekent()) return;
  TRailSysteem* rail = nullptr;
  if (ActiveSheet && GetSelectedRailSystem(*netwerk_, ActiveSheet, true, rail) && rail) {
    BeginUndoSession(UndoSessions, uaVerwijderRailsysteem, Vertaal("Verwijderen"), *netwerk_, rail, nullptr);
    ClearUndoList(RedoSessions);
    rail->Deleted = true;
    NetworkChanged(5);
    DrawNetwork();
  }
  Ververs();
}

// Deletes the couplings between the two selected connections. Each coupling gets an undo session
// of its own, so a pair with two couplings takes two undo steps to restore.
void TNetwerkVenster::MEditVerwijderMutueel() {
  if (EditBlockedInResultMode() || Rekent()) return;
  TVerbinding *a = nullptr, *b = nullptr;
  if (ActiveSheet && GetTwoSelectedConnections(*netwerk_, ActiveSheet, a, b))
    for (TMutueel* m : MutualCouplingsBetween(*netwerk_, a, b)) {
      BeginUndoSession(UndoSessions, uaVerwijderMutueel, Vertaal("Verwijderen"), *netwerk_, m, nullptr);
      ClearUndoList(RedoSessions);
      m->Deleted = true;
    }
  // Also when nothing was found, as the command has always done: the results are freed.
  NetworkChanged(6);
  DrawNetwork();
  Ververs();
}

// Sets the flags of the picked items in one undo session, so that three deleted patterns come back
// with one undo. A single item is handed to the session as it opens; for more, the session opens
// without an object and the loop adds them. An empty choice leaves undo, redo and results alone.
// The caller still has to call Ververs.
void TNetwerkVenster::VerwijderGekozen(const std::vector<TTeVerwijderen>& items, TUndoAction actie,
                                       const std::string& meervoud) {
  if (items.empty()) return;
  if (items.size() == 1) {
    BeginUndoSession(UndoSessions, actie, Vertaal("Verwijderen"), *netwerk_, items.front().Item, nullptr);
  } else {
    BeginUndoSession(UndoSessions, actie, Vertaal("Verwijderen meerdere") + " " + meervoud, *netwerk_, nullptr,
                     nullptr);
  }
  ClearUndoList(RedoSessions);
  for (const TTeVerwijderen& item : items) {
    // Added before its flag is set, so that the session can keep the item as it was. A single item
    // is already in the session and is not added twice.
    if (items.size() > 1) AddObjectToUndoSession(UndoSessions, 0, *netwerk_, item.Item, nullptr);
    *item.Deleted = true;
  }
  NetworkChanged(5);
  DrawNetwork();
}

// The picker fills the list and its result tells whether to go on; Ververs runs after a cancelled
// choice too. The growth and pattern commands below take the same path with their own list, action
// and plural word.
void TNetwerkVenster::MEditVerwijderBelastingsGedrag() {
  if (EditBlockedInResultMode() || Rekent()) return;
  std::vector<TGedrag*> gekozen;
  if (PickBehaviourToDelete(*netwerk_, Verwijderen(), true, gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderGedrag, GetLoadBehaviourPluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderBelastingGroei() {
  if (EditBlockedInResultMode() || Rekent()) return;
  std::vector<TGroei*> gekozen;
  if (PickGrowthToDelete(*netwerk_, Verwijderen(), true, gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderGroei, GetLoadGrowthPluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderPatroon() {
  if (EditBlockedInResultMode() || Rekent()) return;
  std::vector<TPatroon*> gekozen;
  if (PickPatternToDelete(*netwerk_, Verwijderen(), true, gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderPatroon, GetLoadPatternPluralWord());
  Ververs();
}

// Only Rekent() is asked here, so selections can also be deleted where EditBlockedInResultMode
// would stop the commands above. The same goes for the variants, scenarios and dynamic cases
// below.
void TNetwerkVenster::MEditVerwijderSelectie() {
  if (Rekent()) return;
  std::vector<TSelectie*> gekozen;
  if (PickSelectionToDelete(*netwerk_, Verwijderen(), gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderSelectie, GetSelectionPluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderVariant() {
  if (Rekent()) return;
  std::vector<TVariant*> gekozen;
  if (PickVariantToDelete(*netwerk_, Verwijderen(), gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderVariant, GetVariantPluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderScenario() {
  if (Rekent()) return;
  std::vector<TScenario*> gekozen;
  if (PickScenarioToDelete(*netwerk_, Verwijderen(), gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderScenario, GetScenarioPluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderDynamischenCasus() {
  if (Rekent()) return;
  std::vector<TDynamischenCasus*> gekozen;
  if (PickDynamicCaseToDelete(*netwerk_, Verwijderen(), gekozen))
    VerwijderGekozen(MetVlag(gekozen), uaVerwijderDynamischenCasus, GetDynamicCasePluralWord());
  Ververs();
}

void TNetwerkVenster::MEditVerwijderBijzonderheid() {
  if (!GedeeldeDialogen.Bijzonderheden || Rekent()) return Ververs();
  // The dialog opens its undo session at its first deletion: a session opened here would push
  // the oldest of a full list out even on Cancel, and stay empty after an OK deleting nothing.
  const TUndoSession* voor = UndoSessions.empty() ? nullptr : UndoSessions.front().get();
  if (GedeeldeDialogen.Bijzonderheden(*netwerk_, ActiveSheet, 2, 0, UndoSessions)) {
    // A new session at the front means that the dialog deleted something. The address is compared
    // rather than the number of sessions, because a full list pushes out its oldest and keeps its
    // length. Without a deletion the results and the redo list stay.
    if (!UndoSessions.empty() && UndoSessions.front().get() != voor) {
      NetworkChanged(5);
      ClearUndoList(RedoSessions);
    }
    DrawNetwork();
    SelectedChanged(true, false);
  }
  Ververs();
}

// Switches the delete actions on or off for the present state of the network and the selection.
// The caller must have filled in EditDelete beforehand, as it is read at the end but not set here.
void TNetwerkVenster::VerwijderenStaat(TActieStaatSet& s, int32_t n, int32_t b, int32_t des, int32_t tfl) const {
  const TNetwerk& net = *netwerk_;
  const bool mag = !Rekent();
  const bool blad = ActiveSheet != nullptr && mag;
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  zet("VerwijderBladAction", blad && !AnyObjectPresentOnSheet(net, ActiveSheet));
  TRailSysteem* rail = nullptr;
  zet("VerwijderRailsysteemAction",
      blad && b + des + tfl == 0 && GetSelectedRailSystem(net, ActiveSheet, true, rail));
  TVerbinding *v1 = nullptr, *v2 = nullptr;
  // The order of the tests matters: GetTwoSelectedConnections has to fill v1 and v2 before the
  // couplings between them are looked up.
  zet("VerwijderMutueelAction", blad && b == 2 && n + des + tfl == 0 &&
                                    GetTwoSelectedConnections(net, ActiveSheet, v1, v2) &&
                                    !MutualCouplingsBetween(net, v1, v2).empty());
  zet("VerwijderGedragAction", mag && HeeftNietVerwijderd(net.GedragLijst));
  zet("VerwijderGroeiAction", mag && HeeftNietVerwijderd(net.GroeiLijst));
  zet("VerwijderPatroonAction", mag && HeeftNietVerwijderd(net.PatroonLijst));
  zet("VerwijderSelectieAction", mag && HeeftNietVerwijderd(net.SelectieLijst));
  zet("VerwijderVariantAction", mag && HeeftNietVerwijderd(net.VariantLijst));
  zet("VerwijderScenarioAction", mag && HeeftNietVerwijderd(net.ScenarioLijst));
  zet("VerwijderDynamischenCasusAction", mag && HeeftNietVerwijderd(net.DynamischenLijst));
  // tfl is left out of the sum, so it alone does not enable the action.
  zet("VerwijderBijzonderhedenAction",
      blad && static_cast<bool>(GedeeldeDialogen.Bijzonderheden) && n + b + des > 0);
  bool groep = false;
  for (std::string_view naam :
       {"EditDelete", "VerwijderBladAction", "VerwijderRailsysteemAction", "VerwijderMutueelAction",
        "VerwijderGedragAction", "VerwijderGroeiAction", "VerwijderPatroonAction", "VerwijderSelectieAction",
        "VerwijderBijzonderhedenAction"})
    groep = groep || s[naam].Enabled;
  zet("DeleteActn", groep);
}

}  // namespace wexa
