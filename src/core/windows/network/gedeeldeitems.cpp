// New and edited sheets, stored selections, load growths and load profiles: the items of the
// network that have no drawing of their own. A new item enters its list only on OK, as one
// undo step; an edit keeps its undo session exactly when OK was pressed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/editing/kiezers.h"
#include "core/editing/selecteren.h"
#include "core/editing/standaarden.h"
#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

template <class T>
struct TVrij;
template <>
struct TVrij<TSheet> {
  void operator()(TSheet* s) const { FreeSheet(s); }
};
template <>
struct TVrij<TSelectie> {
  void operator()(TSelectie* s) const { FreeStoredSelection(s); }
};
template <>
struct TVrij<TGroei> {
  void operator()(TGroei* g) const { FreeLoadGrowth(g); }
};
template <>
struct TVrij<TPatroon> {
  void operator()(TPatroon* p) const { FreeLoadPattern(p); }
};
// An item not (yet) in the network: freed unless it is handed over.
template <class T>
using TEigen = std::unique_ptr<T, TVrij<T>>;

// The new item into its list and one undo step "Nieuw" on OK of its dialog; freed on Cancel.
template <class T>
bool VoegToeBijOk(TNetwerkVenster& v, TEigen<T> item, const std::function<bool(T&, bool)>& dialoog,
                  std::vector<T*>& lijst, const std::string& caption) {
  if (!dialoog(*item, true)) return false;
  T* t = item.get();
  lijst.push_back(t);
  item.release();
  BeginUndoSession(v.UndoSessions, uaNieuwObject, Vertaal(caption), *v.Netwerk(), t, nullptr);
  ClearUndoList(v.RedoSessions);
  return true;
}

// An edit of the item in one undo session "Bewerken", kept only on OK.
template <class T>
void BewerkMetSessie(TNetwerkVenster& v, T* item, TUndoAction actie, uint8_t code, const std::function<bool()>& toon) {
  BeginUndoSession(v.UndoSessions, actie, Vertaal("Bewerken"), *v.Netwerk(), item, nullptr);
  if (toon()) {
    v.NetworkChanged(code);
    v.DrawNetwork();
    ClearUndoList(v.RedoSessions);
  } else {
    DropUndoSession(v.UndoSessions, 0);
  }
}

// The selected objects visible on any sheet and those visible on the sheet, which the
// selection dialog may offer as contents; freed after the dialog (not their objects).
struct TTijdelijkeSelecties {
  TTijdelijkeSelecties(const TNetwerk& n, const TSheet* sheet)
      : OpElkBlad(CreateStoredSelection()), OpDitBlad(CreateStoredSelection()) {
    AddObjectsToSelection(n, nullptr, true, *OpElkBlad, 7);
    if (sheet) AddObjectsToSelection(n, sheet, true, *OpDitBlad, 8);
  }
  TEigen<TSelectie> OpElkBlad, OpDitBlad;
};

std::string Bewerken() { return Vertaal("bewerken"); }

template <class T>
bool HeeftItem(const std::vector<T*>& lijst) {
  for (const T* item : lijst)
    if (!item->Deleted) return true;
  return false;
}

}  // namespace

void TNetwerkVenster::MNieuwSheet() {
  if (!GedeeldeDialogen.Sheet || Rekent()) return Ververs();
  TEigen<TSheet> sheet(CreateSheet(netwerk_));
  SetDefaultSheetColour(*sheet);
  // Named by its number, so that its tab never stands blank.
  sheet->Naam = Utf8Left(Vertaal("Blad") + " " + std::to_string(sheet->Nr), 25);
  TSheet* s = sheet.get();
  if (VoegToeBijOk(*this, std::move(sheet), GedeeldeDialogen.Sheet, netwerk_->SheetLijst, "Nieuw")) {
    RefreshSheetTabs();
    ShowSheet(s);
    NetworkChanged(10);
  }
  Ververs();
}

void TNetwerkVenster::MNieuwSelectie() {
  if (!GedeeldeDialogen.Selectie || Rekent()) return Ververs();
  TTijdelijkeSelecties tijdelijk(*netwerk_, ActiveSheet);
  const auto dialoog = [this, &tijdelijk](TSelectie& s, bool editable) {
    return GedeeldeDialogen.Selectie(s, *tijdelijk.OpElkBlad, *tijdelijk.OpDitBlad, true, editable);
  };
  if (VoegToeBijOk<TSelectie>(*this, TEigen<TSelectie>(CreateStoredSelection()), dialoog, netwerk_->SelectieLijst,
                              "Nieuwe")) {
    NetworkChanged(5);
    DrawNetwork();
  }
  Ververs();
}

void TNetwerkVenster::MEditSelectie() {
  if (!GedeeldeDialogen.Selectie || Rekent()) return Ververs();
  TSelectie* s = PickSelectionToEdit(*netwerk_, Bewerken());
  if (!s) return Ververs();
  TTijdelijkeSelecties tijdelijk(*netwerk_, ActiveSheet);
  BewerkMetSessie(*this, s, uaEditSelectie, 5, [&] {
    return GedeeldeDialogen.Selectie(*s, *tijdelijk.OpElkBlad, *tijdelijk.OpDitBlad, false, true);
  });
  Ververs();
}

void TNetwerkVenster::MNieuwBelastingGroei() {
  if (!GedeeldeDialogen.Groei || Rekent()) return Ververs();
  if (VoegToeBijOk(*this, TEigen<TGroei>(CreateLoadGrowth(netwerk_)), GedeeldeDialogen.Groei, netwerk_->GroeiLijst,
                   "Nieuw")) {
    NetworkChanged(5);
    DrawNetwork();
  }
  Ververs();
}

void TNetwerkVenster::MNieuwPatroon() {
  if (!GedeeldeDialogen.Patroon || Rekent()) return Ververs();
  TEigen<TPatroon> patroon;
  {
    TBusyScope busy;
    patroon.reset(CreateLoadPattern(netwerk_));
  }
  if (VoegToeBijOk(*this, std::move(patroon), GedeeldeDialogen.Patroon, netwerk_->PatroonLijst, "Nieuw")) {
    NetworkChanged(5);
    DrawNetwork();
  }
  Ververs();
}

// In result mode with edits blocked the dialog only shows the item; an OK it should report
// all the same changes nothing that is kept.
static bool BewerkenToegestaan(const TNetwerkVenster& v) {
  return !(v.NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering);
}

void TNetwerkVenster::MEditBelastinggroei() {
  if (!GedeeldeDialogen.Groei || Rekent()) return Ververs();
  TGroei* g = PickGrowthToEdit(*netwerk_, Bewerken(), false);
  if (!g) return Ververs();
  const bool editable = BewerkenToegestaan(*this);
  BewerkMetSessie(*this, g, uaEditGroei, 6, [&] { return GedeeldeDialogen.Groei(*g, editable) && editable; });
  Ververs();
}

void TNetwerkVenster::MEditPatroon() {
  if (!GedeeldeDialogen.Patroon || Rekent()) return Ververs();
  TPatroon* p = PickPatternToEdit(*netwerk_, Bewerken(), false);
  if (!p) return Ververs();
  const bool editable = BewerkenToegestaan(*this);
  BewerkMetSessie(*this, p, uaEditPatroon, 6, [&] { return GedeeldeDialogen.Patroon(*p, editable) && editable; });
  Ververs();
}

void TNetwerkVenster::MNieuwBelastingsgedrag() { Ververs(); }

void TNetwerkVenster::GedeeldeItemsStaat(TActieStaatSet& s) const {
  const TNetwerk& n = *netwerk_;
  const bool mag = !Rekent();
  const TGedeeldeItemDialogen& d = GedeeldeDialogen;
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  zet("NieuwBladAction", mag && static_cast<bool>(d.Sheet));
  zet("NieuwSelectieAction", mag && static_cast<bool>(d.Selectie));
  zet("NieuwGroeiAction", mag && static_cast<bool>(d.Groei));
  zet("NieuwPatroonAction", mag && static_cast<bool>(d.Patroon));
  zet("NieuwGedragAction", true);
  zet("EditSelectieAction", mag && d.Selectie && HeeftItem(n.SelectieLijst));
  zet("EditGroeiAction", mag && d.Groei && HeeftItem(n.GroeiLijst));
  zet("EditPatroonAction", mag && d.Patroon && HeeftItem(n.PatroonLijst));
  zet("EditTrendsActn", s["EditGedragAction"].Enabled || s["EditGroeiAction"].Enabled || s["EditPatroonAction"].Enabled);
}

}  // namespace wexa
