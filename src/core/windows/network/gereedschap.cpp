// The network window's editing tools besides the new objects: the look of the selected
// presentations, the display choices of the diagram, switching a branch, element or
// protection by hand, moving an object to another node, and the text of an object shown
// under the mouse.
#include <string>
#include <vector>

#include "core/drawing/presentatiekleuren.h"
#include "core/engineering/secundairhulp.h"
#include "core/drawing/selectievragen.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/schikken.h"
#include "core/editing/slepen.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/editing/verplaatsen.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// One end of a branch: its switches per conductor, the four extra conductors of cables and
// links included when there are any.
struct TTakEind {
  // Pointers into the branch itself: writing through them switches it, and they are valid only as
  // long as the branch lives.
  bool *L1, *L2, *L3, *N, *PE;
  // Null for a branch that is neither a cable nor a link, so test before writing.
  bool* H[4];
};

// Gathers the switches of one end, so that SchakelEind needs no separate code for the first and
// the second end.
TTakEind EindVan(TTak& t, bool eerste) {
  TTakEind e{};
  if (eerste) {
    e = {&t.First_s_L1, &t.First_s_L2, &t.First_s_L3, &t.First_s_N, &t.First_s_PE, {}};
  } else {
    e = {&t.Sec_s_L1, &t.Sec_s_L2, &t.Sec_s_L3, &t.Sec_s_N, &t.Sec_s_PE, {}};
  }
  // A generic lambda, because TKabel and TLink are separate types that happen to use the same
  // field names; the kind code is tested before each cast.
  auto extra = [&](auto& b) {
    if (eerste) {
      e.H[0] = &b.First_s_H1, e.H[1] = &b.First_s_H2, e.H[2] = &b.First_s_H3, e.H[3] = &b.First_s_H4;
    } else {
      e.H[0] = &b.Sec_s_H1, e.H[1] = &b.Sec_s_H2, e.H[2] = &b.Sec_s_H3, e.H[3] = &b.Sec_s_H4;
    }
  };
  if (GetBranchKindCode(&t) == tkKabel) extra(static_cast<TKabel&>(t));
  if (GetBranchKindCode(&t) == tkLink) extra(static_cast<TLink&>(t));
  return e;
}

// The phases take the state; isolating also opens the neutral, the protective earth and the
// extra conductors.
void SchakelEind(const TTakEind& e, bool stand, bool isoleren) {
  *e.L1 = *e.L2 = *e.L3 = stand;
  // Plain closing and opening stop here, so the neutral, the protective earth and the extra
  // conductors keep the state they had.
  if (!isoleren) return;
  *e.N = *e.PE = false;
  for (bool* h : e.H)
    if (h != nullptr) *h = false;
}

// The rule of SchakelEind for an element, which has one set of switches: the phases follow stand,
// the neutral opens only when isolating. s_PE and s_Hh are reached through TAansluiting, so the
// kind must be tested before the cast.
void SchakelElement(TElement& e, bool stand, bool isoleren) {
  e.s_L1 = e.s_L2 = e.s_L3 = stand;
  if (!isoleren) return;
  e.s_N = false;
  if (GetElementKindCode(&e) == ekAansluiting) {
    auto& a = static_cast<TAansluiting&>(e);
    a.s_PE = false;
    a.s_Hh = false;
  }
}

// The lines of a block joined by CR LF, empty lines left out.
std::string Samengevoegd(const TStringList& regels) {
  std::string r;
  for (int32_t i = 0; i < regels.Count(); ++i) {
    if (regels[i].empty()) continue;
    // The separator goes in front of a line, and only when there is text already, so the result
    // never starts or ends with a line break added here: "A", "", "B" gives "A", CR LF, "B".
    if (!r.empty()) r += "\r\n";
    r += regels[i];
  }
  return r;
}

}  // namespace

// ---- The look of the selected presentations ----

void TNetwerkVenster::PasUiterlijkAan(const std::string& caption, const TUiterlijk& u) {
  // Common path of the appearance commands below. Without a sheet or during a calculation nothing
  // is changed and only the window state is refreshed.
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  // Old picks are cleared first, so that only the selection on the active sheet is picked. This
  // has to precede the undo session, which is given no object of its own and is opened for the
  // picked presentations.
  UnpickAllPresentations(*netwerk_);
  PickSelectedPresentations(*netwerk_, ActiveSheet);
  BeginUndoSession(UndoSessions, uaEditPickedPresentatie, Vertaal(caption), *netwerk_, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  ApplyPresentationSettings(*netwerk_, ActiveSheet, u.Kleur, u.Grootte, u.Dikte, u.Stijl, -1, u.TekstGrootte, u.Vet,
                            u.Cursief, u.Onderstreept, u.GeenTekst);
  NetworkChanged(11);
  DrawNetwork();
  Ververs();
}

// Each command names only the fields it sets; the others keep the defaults of TUiterlijk and are
// passed on as such to ApplyPresentationSettings.
void TNetwerkVenster::MEditKleur(int32_t kleur) { PasUiterlijkAan("Bewerken kleur", {.Kleur = kleur}); }
void TNetwerkVenster::MEditGrootte(int32_t grootte) { PasUiterlijkAan("Bewerken grootte", {.Grootte = grootte}); }
void TNetwerkVenster::MEditDikte(int32_t dikte) { PasUiterlijkAan("Bewerken dikte", {.Dikte = dikte}); }
void TNetwerkVenster::MEditStijl(int32_t stijl) { PasUiterlijkAan("Bewerken stijl", {.Stijl = stijl}); }
void TNetwerkVenster::MEditTekstGrootte(int32_t grootte) {
  PasUiterlijkAan("Bewerken tekstgrootte", {.TekstGrootte = grootte});
}
void TNetwerkVenster::MEditTekstStijl(int32_t vet, int32_t cursief, int32_t onderstreept) {
  PasUiterlijkAan("Bewerken tekststijl", {.Vet = vet, .Cursief = cursief, .Onderstreept = onderstreept});
}
void TNetwerkVenster::MEditGeenTekst(bool geenTekst) {
  // The field is a number, not a bool, so both choices are written out: 1 hides the text and 0
  // shows it again.
  PasUiterlijkAan("Bewerken tekstzichtbaarheid", {.GeenTekst = geenTekst ? 1 : 0});
}

// ---- Display of the diagram ----

void TNetwerkVenster::DisplayToegepast(bool teksten) {
  // Carries a changed Display through to the diagram. Texts and colours are brought up to date
  // before DrawNetwork, which would otherwise draw the old ones. Callers pass teksten as false
  // when the change leaves the texts as they are, which also skips the update of the other window
  // at the end.
  TNetwerk& n = *netwerk_;
  if (teksten && View) {
    BuildDisplayTexts(n, *View, ActiveResultaat, true, false, Display);
    // The second pass, with the two flags the other way round, runs only when a result is active.
    if (ActiveResultaat != bGeen) BuildDisplayTexts(n, *View, ActiveResultaat, false, true, Display);
  }
  KleurPresentaties(n, NetwerkMode == nmResult, ActiveResultaat, WexaView, Display);
  DesktopDisplay = Display;
  DrawNetwork();
  if (teksten) UpdateRoutaraWindow(false);
}

void TNetwerkVenster::MDisplayAanpassen(int32_t item, int32_t waarde) {
  // The number holds two choices: above 10 means the result mode, and the last digit picks the
  // property. So 12 sets ObjectStijl of Display.Result, and 3 sets ObjectSymbool of Display.Edit.
  // Other numbers are turned away here, because the switch below would take them for a symbol
  // choice in its default case.
  const bool bekend = (item >= 1 && item <= 3) || (item >= 11 && item <= 13);
  if (!bekend) {
    Ververs();
    return;
  }
  TBusyScope bezig;
  TDisplayModus& m = item > 10 ? Display.Result : Display.Edit;
  switch (item % 10) {
    case 1: m.ObjectKleur = waarde; break;
    case 2: m.ObjectStijl = waarde; break;
    default: m.ObjectSymbool = waarde; break;
  }
  DisplayToegepast(true);
  Ververs();
}

void TNetwerkVenster::MNotitieWeergaveToggelen() {
  TBusyScope bezig;
  // Each mode is inverted from its own value, so two modes that differ go on differing.
  Display.Edit.Zichtbaarheid.GeenNotities = !Display.Edit.Zichtbaarheid.GeenNotities;
  Display.Result.Zichtbaarheid.GeenNotities = !Display.Result.Zichtbaarheid.GeenNotities;
  DisplayToegepast(false);
  Ververs();
}

// ---- Switching by hand ----

void TNetwerkVenster::SchakelHandmatig(TSchakelHandeling h) {
  // Supplies a fixed caption for callers without a menu item; the overload below does the work.
  SchakelHandmatig(h, h == TSchakelHandeling::Sluiten  ? "Schakelaar sluiten"
                      : h == TSchakelHandeling::Openen ? "Schakelaar openen"
                                                       : "Isoleren");
}

void TNetwerkVenster::SchakelHandmatig(TSchakelHandeling h, const std::string& menuCaption) {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  // Sluiten gives stand true; Openen and Isoleren both give false, and only isoleren tells those
  // two apart further on.
  const bool stand = h == TSchakelHandeling::Sluiten;
  const bool isoleren = h == TSchakelHandeling::Isoleren;
  // The accelerator mark of the menu item is no part of the undo entry.
  std::string caption = menuCaption;
  std::erase(caption, '&');
  TSecundair* sec = nullptr;
  // When the target was reached through a protection, sec is set and the returned object is its
  // carrier; otherwise sec stays null.
  TKardonObject* doel = SchakelDoel(&sec);
  if (doel != nullptr) {
    ClearUndoList(RedoSessions);
    // Opened before the first switch is touched, so that the session can record the old state.
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal(caption) + " " + Vertaal("in"), *netwerk_, doel,
                     nullptr);
    // The object itself is switched at every end, a protection's carrier only at its end.
    const bool alle = sec == nullptr;
    // Zero matches no end and is harmless, since alle is then true. With a protection at Zijde 2
    // of a branch, the first end is skipped and only the second is switched.
    const int32_t zijde = sec ? sec->Zijde : 0;
    switch (GetObjectKindCode(doel)) {
      case okTak: {
        auto& t = static_cast<TTak&>(*doel);
        if (alle || zijde == 1) SchakelEind(EindVan(t, true), stand, isoleren);
        if (alle || zijde == 2) SchakelEind(EindVan(t, false), stand, isoleren);
        break;
      }
      // There is one flag per winding and no separate neutral, so isolating does the same here as
      // opening.
      case okDwTrafo: {
        auto& d = static_cast<TDwTrafo&>(*doel);
        if (alle || zijde == 1) d.FirstClosed = stand;
        if (alle || zijde == 2) d.SecClosed = stand;
        if (alle || zijde == 3) d.ThirdClosed = stand;
        break;
      }
      case okElement:
        // An element has a single end, numbered 1; a protection with another Zijde switches
        // nothing.
        if (alle || zijde == 1) SchakelElement(static_cast<TElement&>(*doel), stand, isoleren);
        break;
      default: break;
    }
  }
  NetworkChanged(8);
  DrawNetwork();
  Ververs();
}

// ---- Moving an object to another node ----

void TNetwerkVenster::MEditOverplaatsen() {
  if (EditBlockedInResultMode() || Rekent() || !ActiveSheet) return;
  TKardonObject* object = nullptr;
  TKnooppunt *van = nullptr, *naar = nullptr;
  TSecundair* sec = nullptr;
  TKardonObject* drager = nullptr;
  std::vector<std::string> berichten;
  bool gelukt = false;
  // Moving an object goes before moving a protection, which is considered only when the first is
  // impossible. Both questions fill in their output arguments, and these are used only in the
  // branch where the answer was true.
  if (CanMoveObjectBetweenNodes(*netwerk_, ActiveSheet, object, van, naar)) {
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Overplaatsen"), *netwerk_, object, nullptr);
    gelukt = MoveObjectToNode(*netwerk_, *object, *van, *naar, berichten, DrawingHooks());
  } else if (CanMoveSecondary(*netwerk_, ActiveSheet, sec, naar, drager)) {
    // The session is opened on the protection itself, not on the carrier it moves to.
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Overplaatsen"), *netwerk_, sec, nullptr);
    gelukt = MoveSecondaryToCarrier(*netwerk_, *sec, *drager, *naar, berichten, DrawingHooks());
  } else {
    Ververs();
    return;
  }
  // Redo steps are thrown away only after a successful move. A refused move drops the session
  // opened above, so both the undo and the redo history stay as they were, and the collected
  // reasons are shown.
  if (gelukt) {
    NetworkChanged(8);
    DrawNetwork();
    ClearUndoList(RedoSessions);
  } else {
    DropUndoSession(UndoSessions, 0);
    TStringList lijst;
    for (const std::string& b : berichten) lijst.Add(b);
    ShowMessagesInDialogs(UiMeldingDialoog(), lijst, TDialogKind::Error, dbCancel);
  }
  Ververs();
}

// ---- The text under the mouse ----

std::string TNetwerkVenster::ObjectDisplayText(const TKardonObject& o, int32_t part, bool resultMode) {
  // The meaning of part depends on the kind of object, so a number may not be carried over from
  // one kind to another. Part 3 is the middle of a branch but the third winding of a TDwTrafo, and
  // part 2 is the symbol of an element but the second end of a branch. Unknown parts and kinds
  // give an empty text.
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: {
      const auto& k = static_cast<const TKnooppunt&>(o);
      return Samengevoegd(resultMode ? k.ResultUpStrings : k.EditUpStrings);
    }
    case okTak: {
      const auto& t = static_cast<const TTak&>(o);
      if (part == 1) return Samengevoegd(resultMode ? t.ResultFirstStrings : t.EditFirstStrings);
      if (part == 2) return Samengevoegd(resultMode ? t.ResultSecStrings : t.EditSecStrings);
      // These lines exist for the result mode only; in edit mode the answer is empty and does not
      // fall back on the middle lines.
      if (part == 4) return resultMode ? Samengevoegd(t.StoringStrings) : std::string();
      if (part == 0 || part == 3) return Samengevoegd(resultMode ? t.ResultMidStrings : t.EditMidStrings);
      return {};
    }
    case okDwTrafo: {
      const auto& d = static_cast<const TDwTrafo&>(o);
      if (part == 1) return Samengevoegd(resultMode ? d.ResultFirstStrings : d.EditFirstStrings);
      if (part == 2) return Samengevoegd(resultMode ? d.ResultSecStrings : d.EditSecStrings);
      if (part == 3) return Samengevoegd(resultMode ? d.ResultThirdStrings : d.EditThirdStrings);
      // Since 3 is taken by the third winding, the middle has number 4 here, with 0 as the general
      // case.
      if (part == 0 || part == 4) return Samengevoegd(resultMode ? d.ResultMidStrings : d.EditMidStrings);
      return {};
    }
    case okElement: {
      const auto& e = static_cast<const TElement&>(o);
      if (part == 1) return Samengevoegd(resultMode ? e.ResultFirstStrings : e.EditFirstStrings);
      if (part == 0 || part == 2) return Samengevoegd(resultMode ? e.ResultSymStrings : e.EditSymStrings);
      return {};
    }
    case okSecundair: {
      const auto& s = static_cast<const TSecundair&>(o);
      return Samengevoegd(resultMode ? s.ResultStrings : s.EditStrings);
    }
    // Texts and frames read the same in both modes, so part and resultMode play no role.
    case okTekst: return Samengevoegd(static_cast<const TTekst&>(o).Strings);
    case okKader: return static_cast<const TKader&>(o).Naam;
    default: return {};
  }
}

// ---- Their states ----

void TNetwerkVenster::GereedschapStaat(TActieStaatSet& s) const {
  // The base condition for most states below; iets builds on it, so the selection is consulted
  // only with an active sheet and no calculation running.
  const bool blad = ActiveSheet != nullptr && !Rekent();
  const bool iets = blad && SomeSelected();
  for (TRibbonElement e : {TRibbonElement::Omtrek, TRibbonElement::Grootte, TRibbonElement::Tekst}) {
    s.Element(e).Enabled = iets;
    s.Element(e).Selected = -1;
  }
  // The display choices in force ticked in their lists.
  const std::pair<TRibbonElement, int32_t> keuzes[] = {
      {TRibbonElement::EditModeKleur, Display.Edit.ObjectKleur},
      {TRibbonElement::EditModeStijl, Display.Edit.ObjectStijl},
      {TRibbonElement::EditModeSymbool, Display.Edit.ObjectSymbool},
      {TRibbonElement::ResultModeKleur, Display.Result.ObjectKleur},
      {TRibbonElement::ResultModeStijl, Display.Result.ObjectStijl},
      {TRibbonElement::ResultModeSymbool, Display.Result.ObjectSymbool}};
  // Available even without a sheet or during a calculation, in line with MDisplayAanpassen, which
  // tests neither.
  for (const auto& [e, keuze] : keuzes) {
    s.Element(e).Enabled = true;
    s.Element(e).Selected = keuze;
  }
  s["NotitieWeergaveAction"].Enabled = true;
  bool verplaats = false;
  if (blad) {
    const TNetwerk& n = *netwerk_;
    TKardonObject* object = nullptr;
    TKnooppunt *van = nullptr, *naar = nullptr;
    TSecundair* sec = nullptr;
    // Asks the same two questions in the same order as MEditOverplaatsen. Only the answer counts
    // here, so object can serve as the carrier argument of the second call and the filled-in
    // values are dropped.
    verplaats = CanMoveObjectBetweenNodes(n, ActiveSheet, object, van, naar) ||
                CanMoveSecondary(n, ActiveSheet, sec, naar, object);
  }
  s["EditOverplaatsenAction"].Enabled = verplaats;
  // Scaling and searching wait for their dialogs.
  s["EditSchalenAction"].Enabled = iets && static_cast<bool>(GereedschapDialogen.Schalen);
  // Searching needs no selection and, unlike scaling, is not held back by a running calculation.
  s["SelecteerZoekendAction"].Enabled = ActiveSheet != nullptr && static_cast<bool>(GereedschapDialogen.Zoeken);
}

// ---- Scaling and searching through their dialogs ----

void TNetwerkVenster::MEditSchaal(bool linkerKnop) {
  if (!ActiveSheet || Rekent() || !GereedschapDialogen.Schalen) {
    Ververs();
    return;
  }
  // The mouse button that led to the command decides which remembered click position is the
  // reference point; it is snapped to the grid before the dialog and the scaling get it.
  const TPoint klik = linkerKnop ? WorldMouseLeftDown : WorldMouseRightDown;
  int32_t mx = SnapToDrawingGrid(klik.X), my = SnapToDrawingGrid(klik.Y);
  TSchaalFactoren f;
  if (!GereedschapDialogen.Schalen(mx, my, f)) {
    Ververs();
    return;
  }
  // Six factors of exactly 1 change nothing, so no undo session is made and the redo steps
  // survive. One factor that differs is enough to go on.
  const bool een = f.SchaalX == 1 && f.SchaalY == 1 && f.SchaalTakGrootte == 1 && f.SchaalElementGrootte == 1 &&
                   f.SchaalSecundairGrootte == 1 && f.SchaalTekstGrootte == 1;
  if (!een) {
    BeginUndoSession(UndoSessions, uaEditPresentatie, Vertaal("Schalen"), *netwerk_, nullptr, nullptr);
    bool geschaald = false;
    try {
      // Works inside the session opened just before and also receives the undo list, so the
      // session must exist before this call.
      geschaald = ScaleSelection(*netwerk_, ActiveSheet, mx, my, f, UndoSessions);
    } catch (...) {
      // Refused before anything changed: no session of nothing.
      DropUndoSession(UndoSessions, 0);
      // The catch only tidies up the undo list; the caller still has to deal with the exception.
      throw;
    }
    if (geschaald) {
      ClearUndoList(RedoSessions);
      NetworkChanged(10);
      DrawNetwork();
    } else {
      // Nothing was scaled: the empty session goes, and the redo steps are left alone.
      DropUndoSession(UndoSessions, 0);
    }
  }
  Ververs();
}

// Turns the outcome of a search into a message and its kind. Three objects on two sheets, none on
// the active one, give "3 Objecten geselecteerd op 2 bladen, maar niet op dit blad." before
// translation.
std::string TNetwerkVenster::ZoekRapport(const TZoekUitkomst& u, TMsgDlgType& soort) {
  soort = TMsgDlgType::mtInformation;
  if (u.NObjecten == 0) {
    soort = TMsgDlgType::mtWarning;
    return Vertaal("Niets gevonden.");
  }
  // An empty text is a signal, not a missing message: the single hit is on this sheet, and
  // MSelecteerZoeken zooms to it instead of reporting.
  if (u.NObjecten == 1 && u.OpDezeSheet) return {};
  std::string t = std::to_string(u.NObjecten) + " " + Vertaal(u.NObjecten == 1 ? "Object" : "Objecten") + " " +
                  Vertaal("geselecteerd op") + " " + std::to_string(u.NSheets) + " " +
                  Vertaal(u.NSheets == 1 ? "blad" : "bladen");
  if (!u.OpDezeSheet) t += ", " + Vertaal("maar niet op dit") + " " + Vertaal("blad");
  return t + ".";
}

void TNetwerkVenster::MSelecteerZoeken() {
  TZoekUitkomst u;
  if (!GereedschapDialogen.Zoeken ||
      !GereedschapDialogen.Zoeken(*netwerk_, ActiveSheet, SelecteerScope(), u)) {
    Ververs();
    return;
  }
  // The drawing and the selection state are updated before the report, so the found objects are
  // already marked when the message box opens.
  DrawNetwork();
  SelectedChanged(true, false);
  TMsgDlgType soort{};
  const std::string rapport = ZoekRapport(u, soort);
  if (rapport.empty()) MZoomGeselecteerd();
  else UI().MessageDlg(rapport, soort, mbOK);
  Ververs();
}

}  // namespace wexa
