// The network window's edits of what belongs to the network as a whole (sheet, properties,
// comment, hyperlinks, variables, type updates, protection standardising), the pattern
// situation, taking a variant over, and the study setting chosen in the ribbon's galleries.
#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/patronen.h"
#include "core/editing/kiezers.h"
#include "core/editing/profielsituatie.h"
#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/editing/werkwaarden.h"
#include "core/model/arrays.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/model/tellen.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/selectietelling.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Whether the whole network has any selected object of the kinds the type update reaches.
bool IetsGeselecteerdInNetwerk(const TNetwerk& n) {
  // The totals and the first-found pointers are required outputs that nobody reads here; what
  // matters is the selected count each call leaves in gekozen. That is added to som before the
  // next call reuses the variable.
  int32_t totaal = 0, gekozen = 0, som = 0;
  TKnooppunt* k = nullptr;
  TTak* t = nullptr;
  TDwTrafo* d = nullptr;
  TElement* e = nullptr;
  TSecundair* s = nullptr;
  CountNodesByPredicate(n, nullptr, 7, totaal, gekozen, k);
  som += gekozen;
  CountBranchesByPredicate(n, nullptr, 7, AllBranchKinds, totaal, gekozen, t);
  som += gekozen;
  CountThreeWindingTransformersByPredicate(n, nullptr, 7, totaal, gekozen, d);
  som += gekozen;
  CountElementsByPredicate(n, nullptr, 7, AllElementKinds, totaal, gekozen, e);
  som += gekozen;
  CountSecondariesByPredicate(n, nullptr, 7, AllSecondaryKinds, totaal, gekozen, s);
  // The count of secondaries is still only in gekozen at this point, so it is added here instead
  // of in another som line.
  return som + gekozen > 0;
}

// The gallery of variants or scenarios: "Geen", then each not deleted (or the active one).
template <class T>
void VulLijstGalerij(TRibbonElementStaat& g, const std::vector<T*>& lijst, const T* actief) {
  g.Items.clear();
  g.Items.push_back({.Label = "Geen"});
  // With an active entry the selection starts at none and is set once the loop meets that entry;
  // without one, item 0 ("Geen") is selected.
  g.Selected = actief ? -1 : 0;
  for (const T* x : lijst) {
    if (x->Deleted && x != actief) continue;
    // The index is taken before the push, so it is the position the entry is about to get. With A,
    // a deleted B and an active C, the items are Geen, A, C and Selected becomes 2.
    if (x == actief) g.Selected = static_cast<int32_t>(g.Items.size());
    g.Items.push_back({.Label = x->Naam});
  }
  // This enables the gallery unconditionally; FragmentenStaat switches it off again afterwards
  // while Rekent() holds.
  g.Enabled = true;
}

}  // namespace

// Renames or edits the active sheet inside one undo session. The session opens before the dialog
// so that it holds the state from before the edit; it is kept when something was confirmed and
// dropped otherwise.
void TNetwerkVenster::MEditSheet() {
  if (!ActiveSheet || Rekent()) return Ververs();
  TNetwerk& n = *netwerk_;
  BeginUndoSession(UndoSessions, uaEditSheet, Vertaal("Bewerken"), n, ActiveSheet, nullptr);
  bool ok = false;
  if (GedeeldeDialogen.Sheet) {
    ok = GedeeldeDialogen.Sheet(*ActiveSheet, true);
  } else {
    // Without the sheet dialog its name is what can be edited.
    std::string naam = ActiveSheet->Naam;
    if (UI().InputQuery(Vertaal("Blad"), Vertaal("Naam"), naam)) {
      // Trimming comes before the checks, so a name of only spaces counts as empty. Utf8Length
      // counts characters and not bytes: 25 letters of two bytes each still pass.
      naam = Trim(naam);
      if (naam.empty() || Utf8Length(naam) > 25) {
        UI().MessageDlg(Vertaal("De naam van een blad telt 1 tot 25 tekens."), TMsgDlgType::mtError, mbCancel);
      } else if (const std::string melding = OnbewaarbaarMelding(naam, "Naam", TTextPlace::QuotedLines); !melding.empty()) {
        // Stored between apostrophes: a name a save would change keeps the old one.
        UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
      } else {
        // Typing the same name, or the same name with spaces around it, leaves ok false, so the
        // session is dropped and the redo list survives. A refused name takes the same path, as ok
        // keeps its initial false.
        ok = naam != ActiveSheet->Naam;
        ActiveSheet->Naam = naam;
      }
    }
  }
  if (ok) {
    // The tabs are refreshed because they may show the old name.
    RefreshSheetTabs();
    NetworkChanged(5);
    DrawNetwork();
    // Redo steps were recorded against the state before this edit and no longer fit it. The list
    // is emptied only on success, so a cancelled dialog costs the user no redo steps.
    ClearUndoList(RedoSessions);
  } else {
    DropUndoSession(UndoSessions, 0);
  }
  Ververs();
}

void TNetwerkVenster::MEditRailsysteem() {
  TRailSysteem* rail = nullptr;
  // The order of the tests matters: GetSelectedRailSystem needs the active sheet tested first, and
  // it fills rail. Past this guard rail can be dereferenced.
  if (!NetwerkDialogen.Railsysteem || !ActiveSheet || Rekent() ||
      !GetSelectedRailSystem(*netwerk_, ActiveSheet, false, rail))
    return Ververs();
  // The dialog opens in result mode too, but is told not to edit when the EditVerhindering option
  // is on. Without ProgramOptions nothing blocks editing.
  const bool editable = !(NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering);
  BewerkInSessie(uaEditRailsysteem, Vertaal("Bewerken"), rail, 8,
                 [&] { return NetwerkDialogen.Railsysteem(*netwerk_, *rail, editable); });
  Ververs();
}

// The common frame for an edit through a dialog: open a session, run the dialog, then either
// report the change or drop the session. The dialog runs before this returns, so callers may pass
// lambdas that capture their locals by reference. The code goes unchanged to NetworkChanged;
// callers here pass 6, 8 or 12. Guards and the closing Ververs are left to the caller.
void TNetwerkVenster::BewerkInSessie(TUndoAction actie, const std::string& caption, const TUndoRef& focus,
                                     uint8_t code, const std::function<bool()>& dialoog) {
  BeginUndoSession(UndoSessions, actie, caption, *netwerk_, focus, nullptr);
  if (dialoog()) {
    NetworkChanged(code);
    DrawNetwork();
    ClearUndoList(RedoSessions);
  } else {
    // Index 0 is the session just begun, as new sessions come at the front. The dialog must
    // therefore not leave another session of its own in front of it.
    DropUndoSession(UndoSessions, 0);
  }
}

void TNetwerkVenster::MEditMutueel() {
  TVerbinding *a = nullptr, *b = nullptr;
  // Both connections are filled by the last test, so a and b are used only after it has succeeded.
  // If the two share no coupling, the loop below does nothing. Cancelling one dialog does not stop
  // the loop: the next coupling is still offered.
  if (!NetwerkDialogen.Mutueel || !ActiveSheet || Rekent() || !GetTwoSelectedConnections(*netwerk_, ActiveSheet, a, b))
    return Ververs();
  // One session per coupling, each kept only when its dialog confirmed a change.
  for (TMutueel* m : MutualCouplingsBetween(*netwerk_, a, b))
    BewerkInSessie(uaEditMutueel, Vertaal("Bewerken"), m, 6, [&] { return NetwerkDialogen.Mutueel(*netwerk_, *m); });
  Ververs();
}

void TNetwerkVenster::MEditEigenschappen(int32_t mode) {
  if (!NetwerkDialogen.Eigenschappen || Rekent()) return Ververs();
  TNetwerk& n = *netwerk_;
  BewerkInSessie(uaEditEigenschappen, Vertaal("Bewerken eigenschappen"), &n.Eigenschappen, 12,
                 [&] { return NetwerkDialogen.Eigenschappen(n, mode); });
  Ververs();
}

// Edits one of the network's text lists, with lijst referring to the network's own field. An empty
// dialoog means that no editor is available and ends the call before a session is opened.
void TNetwerkVenster::BewerkNetwerkLijst(TUndoAction actie, const std::string& caption, const char* veld,
                                         TStringList& lijst, const std::function<bool(TStringList&)>& dialoog) {
  if (!dialoog || Rekent()) return Ververs();
  BeginUndoSession(UndoSessions, actie, caption, *netwerk_, nullptr, nullptr);
  // The dialog edits a copy: a cancel leaves the lines as they were.
  TStringList kopie = lijst;
  // A line the file cannot hold as typed is said and the editor opens again on what was typed
  // (the dialogs of hyperlinks and variables refuse it themselves and stay open).
  bool ok = dialoog(kopie);
  // The loop ends on accepted lines or on a cancel. For example, a refused line gives a message
  // and reopens the dialog; cancelling there sets ok to false, which stops the loop before the
  // lines are checked again, and lijst is still untouched.
  for (std::string melding; ok && !(melding = OnbewaarbareRegelMelding(kopie, veld)).empty(); ok = dialoog(kopie))
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
  // Confirming the lines unchanged (as after reading the comment on opening) changes nothing.
  if (ok && !(kopie == lijst)) {
    lijst = kopie;
    NetworkChanged(10);
    ClearUndoList(RedoSessions);
  } else {
    DropUndoSession(UndoSessions, 0);
  }
  Ververs();
}

namespace {
// Wraps the general text editor as a list dialog. Without that editor the result is an empty
// function, which BewerkNetwerkLijst reads as "not available". The lambda keeps a reference to
// omgeving and the bare caption pointer, so both must outlive it; the callers pass string
// literals.
std::function<bool(TStringList&)> TekstDialoog(const TVensterOmgeving& omgeving, const char* caption) {
  if (!omgeving.BewerkTekst) return {};
  return [&omgeving, caption](TStringList& lijst) {
    return omgeving.BewerkTekst(Vertaal(caption), lijst, Vertaal("Bewaren?"));
  };
}
}  // namespace

void TNetwerkVenster::MEditCommentaar() {
  BewerkNetwerkLijst(uaEditCommentaar, Vertaal("Bewerken commentaar"), "Commentaar", netwerk_->Commentaar,
                     TekstDialoog(Omgeving, "Commentaar"));
}

// The dedicated dialog goes first and the general text editor is the fallback. FragmentenStaat
// enables the action on the same either-or condition, so the two must change together.
void TNetwerkVenster::MEditHyperlinks() {
  BewerkNetwerkLijst(uaEditHyperlinks, Vertaal("Bewerken hyperlinks"), "Hyperlinks", netwerk_->Hyperlinks,
                     NetwerkDialogen.Hyperlinks ? NetwerkDialogen.Hyperlinks : TekstDialoog(Omgeving, "Hyperlinks"));
}

void TNetwerkVenster::MEditVariabelen() {
  BewerkNetwerkLijst(uaEditVariabelen, Vertaal("Bewerken variabelen"), "Variabelen", netwerk_->Variabelen,
                     NetwerkDialogen.Variabelen ? NetwerkDialogen.Variabelen : TekstDialoog(Omgeving, "Variabelen"));
}

// Like BewerkInSessie, but for dialogs that also collect messages and that may not run when
// editing is blocked in result mode. The messages are shown only after a confirmed run, once the
// network has been redrawn; on a cancel they are discarded with the session.
void TNetwerkVenster::BewerkMetTypeDialoog(TUndoAction actie, const std::string& caption,
                                           const std::string& foutCaption,
                                           const std::function<bool(TStringList&)>& dialoog) {
  if (!dialoog || !ActiveSheet || Rekent() || EditBlockedInResultMode()) return Ververs();
  BeginUndoSession(UndoSessions, actie, caption, *netwerk_, nullptr, nullptr);
  TStringList meldingen;
  if (dialoog(meldingen)) {
    NetworkChanged(6);
    DrawNetwork();
    MeldRegels(foutCaption, meldingen);
    SelectedChanged(true, false);
    ClearUndoList(RedoSessions);
  } else {
    DropUndoSession(UndoSessions, 0);
  }
  Ververs();
}

void TNetwerkVenster::MEditUpdateTypen() {
  // The lambda is assigned only if the dialog exists. Wrapping it unconditionally would give a
  // function that is never empty, and the guard in BewerkMetTypeDialoog would no longer stop the
  // command.
  std::function<bool(TStringList&)> dialoog;
  if (NetwerkDialogen.TypeUpdaten)
    dialoog = [this](TStringList& m) {
      return NetwerkDialogen.TypeUpdaten(*netwerk_, ActiveSheet, m, UndoSessions, SelecteerScope());
    };
  BewerkMetTypeDialoog(uaUpdateTypen, Vertaal("Updaten typen"), Vertaal("Fouten bij updaten"), dialoog);
}

void TNetwerkVenster::MEditStandaardiseerBeveiligingen() {
  std::function<bool(TStringList&)> dialoog;
  if (NetwerkDialogen.BeveiligingenStandaardiseren)
    dialoog = [this](TStringList& m) {
      return NetwerkDialogen.BeveiligingenStandaardiseren(*netwerk_, ActiveSheet, m, UndoSessions);
    };
  BewerkMetTypeDialoog(uaEditKardonObject, Vertaal("Standaardiseren beveiligingen"),
                       Vertaal("Fouten bij standaardiseren"), dialoog);
}

void TNetwerkVenster::MViewHerteken() {
  DrawNetwork();
  Ververs();
}

void TNetwerkVenster::MEditZetPatroonSituatie() {
  if (Rekent()) return Ververs();
  TNetwerk& n = *netwerk_;
  const double moment = PickPatternSituationTime(n, Vertaal("selecteren"));
  // Zero or less means that no moment was picked. Written as a negation, the test also stops a
  // NaN, which compares false with everything.
  if (!(moment > 0)) return Ververs();
  std::vector<std::string> meldingen;
  {
    // The inner block ends the busy state before the messages are shown to the user.
    TBusyScope busy;
    BeginUndoSession(UndoSessions, uaEditKardonObject,
                     Vertaal("Profielsituatie") + " " + FormatCalculationMomentText(moment) + " " + Vertaal("zetten"), n,
                     nullptr, nullptr);
    DeselectObjects(n, ActiveSheet, SelecteerScope());
    SetPatternSituation(n, ActiveSheet, SelecteerScope(), meldingen, UndoSessions, moment);
    // Every factor 1 at that moment: nothing changed, nothing to undo.
    if (!UndoSessions[0]->UndoObjects.empty()) {
      ClearUndoList(RedoSessions);
      NetworkChanged(6);
    } else {
      DropUndoSession(UndoSessions, 0);
    }
    DrawNetwork();
    SelectedChanged(true, false);
  }
  MeldRegels(Vertaal("Fouten bij profielsituatie zetten"), meldingen);
  Ververs();
}

// Makes the active variant's changes up to the chosen date part of the network itself and removes
// those items from the variant; later items stay. With VariatieDatum 20 and items dated 10, 20 and
// 30, the first two are taken over and the third remains.
void TNetwerkVenster::MEditVariantOvernemen() {
  TNetwerk& n = *netwerk_;
  TVariant* variant = n.Instelling.Variant;
  if (!variant || Rekent() || EditBlockedInResultMode()) return Ververs();
  BeginUndoSession(UndoSessions, uaNeemOverVariant,
                   Vertaal("Variant") + " " + variant->Naam + " " + Vertaal("overnemen"), n, variant, nullptr);
  DeselectObjects(n, ActiveSheet, SelecteerScope());
  // Items must be handled in date order, because several may concern one object and the latest has
  // to win. If an object comes in at 10 and goes out at 20, its Variant flag is cleared first and
  // then set again; in the reverse order it would end up present.
  SortVariantItemsByDate(*variant);
  const int32_t tot = n.Instelling.VariatieDatum;
  std::vector<TVariantItem*> blijven;
  for (TVariantItem* item : variant->Items) {
    if (item->Datum > tot) {
      blijven.push_back(item);
      continue;
    }
    if (TKardonObject* o = item->KardonObject) {
      // Only an item that differs from the object's present state changes anything. The object is
      // added to the session before its flag is altered, so that undo gets the old value. Objects
      // that come in are also selected where visible, to show what was taken over.
      if (o->Variant && item->Aanwezig) {
        AddObjectToUndoSession(UndoSessions, 0, n, o, nullptr);
        o->Variant = false;
        if (TestObjectVisibility(o, ActiveSheet, SelecteerScope())) o->Selected = true;
      } else if (!o->Variant && !item->Aanwezig) {
        AddObjectToUndoSession(UndoSessions, 0, n, o, nullptr);
        o->Variant = true;
      }
    }
    // An item taken over is deleted even when it had no object or changed nothing. Until the
    // assignment after the loop, variant->Items still holds pointers to deleted items, so nothing
    // in between may walk that list.
    delete item;
  }
  variant->Items = std::move(blijven);
  NetworkChanged(6);
  DrawNetwork();
  SelectedChanged(true, false);
  ClearUndoList(RedoSessions);
  Ververs();
}

// The common path for the ribbon's study settings: zet writes the setting, after which the network
// is told, redrawn and the Routara window updated. No undo session is opened, so these choices are
// not undo steps.
void TNetwerkVenster::InstellingGekozen(const std::function<void()>& zet) {
  if (Rekent()) return;
  {
    TBusyScope busy;
    zet();
    NetworkChanged(9);
    DrawNetwork();
    UpdateRoutaraWindow(false);
  }
  // The galleries (the dates after a variant or scenario) and the take-over action follow in
  // the ribbon state.
  Ververs();
}

void TNetwerkVenster::MKiesVariant(int32_t variantNummer) {
  InstellingGekozen([&] { netwerk_->Instelling.Variant = GetVariantByIndex(*netwerk_, variantNummer); });
}

void TNetwerkVenster::MKiesScenario(int32_t scenarioNummer) {
  InstellingGekozen([&] { netwerk_->Instelling.Scenario = GetScenarioByIndex(*netwerk_, scenarioNummer); });
}

// The dates of the active variant and scenario together, in sorted order. Both the gallery in
// FragmentenStaat and MKiesVariatietijd use this list, so a gallery position can be turned back
// into a date.
std::vector<int32_t> TNetwerkVenster::VariatieDatums() const {
  std::vector<int32_t> datums;
  if (const TVariant* v = netwerk_->Instelling.Variant) CollectVariantDates(*v, datums);
  if (const TScenario* s = netwerk_->Instelling.Scenario) CollectScenarioDates(*s, datums);
  SortIntegerArray(datums);
  return datums;
}

void TNetwerkVenster::MKiesVariatietijd(int32_t datumIndex) {
  if (Rekent()) return;
  int32_t datum = 0;
  // Index 0 is the "Alvorens" item and gives date 0; the dates start at 1. With dates 10, 20 and
  // 30, index 2 reads datums[1], which is 20.
  if (datumIndex >= 1) {
    const std::vector<int32_t> datums = VariatieDatums();
    // The gallery offers exactly these dates; another index is a fault, not a silent choice.
    datum = datums.at(static_cast<size_t>(datumIndex - 1));
  }
  InstellingGekozen([&] { netwerk_->Instelling.VariatieDatum = datum; });
}

void TNetwerkVenster::MKiesJaar(int32_t jaar) {
  InstellingGekozen([&] { netwerk_->Instelling.Jaar = jaar; });
}

// Sets the state of this window's actions and galleries, largely by repeating the guards of the
// matching commands, so a changed guard there needs the same change here. The state of EditCopy
// must already be in s, as EditStore is derived from it.
void TNetwerkVenster::FragmentenStaat(TActieStaatSet& s, const TSelectieTelling& t) const {
  const TNetwerk& n = *netwerk_;
  const bool blad = ActiveSheet != nullptr;
  const bool vrij = !Rekent();
  const TPlakMogelijk plak = PlakMogelijkheden(s, t);
  s["EditPaste"].Enabled = plak.Plakken;
  s["EditPasteSpecial"].Enabled = plak.MetKeuze;
  s["EditStore"].Enabled = s["EditCopy"].Enabled && vrij;
  s["EditRestore"].Enabled = blad && vrij;
  s["SelecteerObjectAction"].Enabled = vrij && static_cast<bool>(NetwerkDialogen.SelecteerObject);
  // Written only when the dialog exists; otherwise the action keeps whatever state s already had.
  if (NetwerkDialogen.SelecteerObject) s["SelecteerObjectNietAction"].Enabled = vrij;
  // Without a sheet the counts are all 0.
  s["EditBeveiligingenStandaardiserenAction"].Enabled =
      vrij && t.S > 0 && static_cast<bool>(NetwerkDialogen.BeveiligingenStandaardiseren);
  s["ResultatenDetailsAction"].Enabled =
      vrij && static_cast<bool>(NetwerkDialogen.DetailInfo) && ActiveResultaat != bGeen && t.Alle() > 0;
  s["EditBladAction"].Enabled = blad && vrij;
  s["FileEigenschappenAction"].Enabled = vrij && static_cast<bool>(NetwerkDialogen.Eigenschappen);
  s["FileCommentaarAction"].Enabled = vrij && static_cast<bool>(Omgeving.BewerkTekst);
  s["FileHyperlinksAction"].Enabled = vrij && (NetwerkDialogen.Hyperlinks || Omgeving.BewerkTekst);
  s["FileVariabelenAction"].Enabled = vrij && (NetwerkDialogen.Variabelen || Omgeving.BewerkTekst);
  // The selection count over the whole network comes last, so it is skipped when one of the
  // cheaper tests already fails.
  s["EditTypeUpdatenAction"].Enabled =
      vrij && blad && static_cast<bool>(NetwerkDialogen.TypeUpdaten) && IetsGeselecteerdInNetwerk(n);
  // Only receives the output; the state depends on whether a rail system was found.
  TRailSysteem* rail = nullptr;
  s["EditRailsysteemAction"].Enabled = vrij && blad && static_cast<bool>(NetwerkDialogen.Railsysteem) &&
                                       GetSelectedRailSystem(n, ActiveSheet, false, rail);
  TVerbinding *v1 = nullptr, *v2 = nullptr;
  // The && order is needed: v1 and v2 are filled by GetTwoSelectedConnections before
  // MultualCouplingsBetween reads them. Two selected branches without a coupling leave the action
  // off.
  s["EditMutueelAction"].Enabled = vrij && blad && static_cast<bool>(NetwerkDialogen.Mutueel) && t.B == 2 &&
                                   GetTwoSelectedConnections(n, ActiveSheet, v1, v2) &&
                                   !MutualCouplingsBetween(n, v1, v2).empty();
  const bool patroon = std::any_of(n.PatroonLijst.begin(), n.PatroonLijst.end(), [](const TPatroon* p) {
    return !p->Deleted;
  });
  s["EditZetPatroonSituatieAction"].Enabled = vrij && patroon;
  s["EditVariantOvernemenAction"].Enabled = vrij && n.Instelling.Variant != nullptr;

  VulLijstGalerij(s.Element(TRibbonElement::Variant), n.VariantLijst, n.Instelling.Variant);
  VulLijstGalerij(s.Element(TRibbonElement::Scenario), n.ScenarioLijst, n.Instelling.Scenario);
  TRibbonElementStaat& d = s.Element(TRibbonElement::VariatieDatum);
  d.Items.clear();
  d.Selected = -1;
  // Dates have a meaning only with a variant or scenario; without either, the gallery is empty and
  // has no selection.
  d.Enabled = n.Instelling.Variant || n.Instelling.Scenario;
  if (d.Enabled) {
    d.Items.push_back({.Label = "Alvorens"});
    d.Selected = 0;
    for (int32_t datum : VariatieDatums()) {
      // As the size is read before the push, dates 10 and 20 get positions 1 and 2 behind
      // "Alvorens", the numbering MKiesVariatietijd expects. If no date matches, "Alvorens" stays
      // selected.
      if (datum == n.Instelling.VariatieDatum) d.Selected = static_cast<int32_t>(d.Items.size());
      d.Items.push_back({.Label = DateToText(datum)});
    }
  }
  TRibbonElementStaat& jaar = s.Element(TRibbonElement::Jaar);
  jaar.Enabled = vrij;
  // Items 0 to 30 stand for those years; another year selects none.
  jaar.Selected = n.Instelling.Jaar >= 0 && n.Instelling.Jaar < static_cast<int32_t>(jaar.Items.size())
                      ? n.Instelling.Jaar
                      : -1;
  // This must come after the galleries are filled, since filling sets Enabled itself. The year
  // gallery is not in the list because it already took vrij into account.
  for (TRibbonElement e : {TRibbonElement::Variant, TRibbonElement::Scenario, TRibbonElement::VariatieDatum})
    if (Rekent()) s.Element(e).Enabled = false;
}

}  // namespace wexa
