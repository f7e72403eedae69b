// The network window's selections through the dialogs of the selection subsystem (by
// particulars, notes, type, attribute tables, the selections by fixed rule), the adjacent objects,
// the conductor trace, and the editing of many objects at once through the edit grid and the
// collective editors. The dialogs come in through SelectieDialogen and BewerkDialogen.
#include <array>
#include <functional>
#include <string>

#include "core/editing/geleidertrace.h"
#include "core/editing/selecteren.h"
#include "core/editing/topologie.h"
#include "core/editing/undo.h"
#include "core/drawing/rails.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/aangrenzend.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/selectietelling.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Selection dialogs ----

void TNetwerkVenster::DialoogSelectieAf(bool zoom) {
  // The shared ending of the selection commands: the drawing shows the new selection first, then
  // the view may zoom to it, and last the rest of the window hears that the selection changed.
  DrawNetwork();
  if (zoom) MZoomGeselecteerd();
  SelectedChanged(true, false);
}

void TNetwerkVenster::MSelecteerBijzonderheden() {
  // The dialog sets this through its reference argument, and it becomes the zoom flag of
  // DialoogSelectieAf. It starts false, so a dialog that leaves it alone causes no zoom.
  bool dubbel = false;
  // The tests run from left to right, so the dialog opens only with an active sheet, no
  // calculation running and its hook set. Calling an unset std::function would throw.
  if (ActiveSheet && !Rekent() && SelectieDialogen.Bijzonderheden &&
      SelectieDialogen.Bijzonderheden(*netwerk_, ActiveSheet, SelecteerScope(), dubbel))
    DialoogSelectieAf(dubbel);
  Ververs();
}

void TNetwerkVenster::MSelecteerNotities() {
  bool dubbel = false;
  if (ActiveSheet && !Rekent() && SelectieDialogen.Notities &&
      SelectieDialogen.Notities(*netwerk_, ActiveSheet, SelecteerScope(), dubbel))
    DialoogSelectieAf(dubbel);
  Ververs();
}

void TNetwerkVenster::MSelecteerType() {
  // This dialog has no argument to ask for a zoom, so the view stays where it is.
  if (ActiveSheet && !Rekent() && SelectieDialogen.Type && SelectieDialogen.Type(*netwerk_, ActiveSheet, SelecteerScope()))
    DialoogSelectieAf(false);
  Ververs();
}

void TNetwerkVenster::MSelecteerGeavanceerd() {
  if (ActiveSheet && !Rekent() && SelectieDialogen.Geavanceerd) {
    {
      // The dialog selects by protection group too.
      TBusyScope bezig;
      // Must run before the dialog opens. The inner block ends the busy state first, so that it
      // does not last while the user is choosing.
      DetermineProtectionGroups(*netwerk_, false, false);
    }
    bool dubbel = false;
    if (SelectieDialogen.Geavanceerd(*netwerk_, ActiveSheet, SelecteerScope(), dubbel)) DialoogSelectieAf(dubbel);
  }
  Ververs();
}

void TNetwerkVenster::MSelecteerAangrenzend(int32_t wat) {
  if (ActiveSheet && !Rekent()) {
    // Needs no dialog or hook: wat goes straight to SelectAdjacent, and the window is updated
    // whatever was found.
    SelectAdjacent(*netwerk_, ActiveSheet, SelecteerScope(), wat);
    DialoogSelectieAf(false);
  }
  Ververs();
}

void TNetwerkVenster::MSelecteerSpeciaal(int32_t wat) {
  if (ActiveSheet && !Rekent() && SelectieDialogen.VasteRegels) {
    {
      // The busy state covers only the selecting and has ended before the message below can wait
      // for the user.
      TBusyScope bezig;
      SelectieDialogen.VasteRegels(*netwerk_, ActiveSheet, SelecteerScope(), wat);
    }
    // Runs even when nothing matched, so the drawing already shows the empty selection when the
    // message appears.
    DialoogSelectieAf(false);
    // An empty selection alone would look as if the command did nothing.
    if (!IetsGeselecteerd(SelecteerScope() == 1))
      UI().MessageDlg(Vertaal("Er zijn geen objecten die hieraan voldoen."), TMsgDlgType::mtInformation, mbOK);
  }
  Ververs();
}

void TNetwerkVenster::MSelecteerTrace(bool /*limited*/) {
  std::array<bool, 9> keuze{};
  // Cancelling the conductor choice leaves here too, before anything is deselected, so the old
  // selection remains.
  if (!ActiveSheet || Rekent() || !SelectieDialogen.Geleiders || !SelectieDialogen.Geleiders(keuze)) {
    Ververs();
    return;
  }
  TGeleiderBooleanArray geleiders;
  // The dialog's choices count from 0 and the trace's conductors from 1: keuze[0] goes to
  // geleiders[1] and keuze[8] to geleiders[9].
  for (int i = 0; i < 9; ++i) geleiders[i + 1] = keuze[static_cast<size_t>(i)];
  {
    TBusyScope bezig;
    TNetwerk& n = *netwerk_;
    // The one selected of each kind, where there is exactly one.
    const TSelectieTelling t = TelSelectie(n, ActiveSheet);
    const int32_t scope = SelecteerScope();
    // Must come after the counting, which reads the selection. The trace starts from the objects
    // kept in t and builds a new selection from nothing.
    DeselectObjects(n, ActiveSheet, scope);
    const bool netwerk = scope == 1;
    // The most specific start wins: a node with a branch gives the trace a direction, and a node
    // alone comes before an element, and an element before a secondary object. If none of these
    // applies, nothing is traced and the selection stays empty.
    if (t.Knoop && t.Tak) {
      if (netwerk) TraceConductorsThroughBranchInNetwork(n, t.Knoop, t.Tak, geleiders);
      else TraceConductorsThroughBranchOnSheet(n, ActiveSheet, t.Knoop, t.Tak, geleiders);
    } else if (t.Knoop) {
      if (netwerk) TraceConductorsFromNodeInNetwork(n, t.Knoop, geleiders);
      else TraceConductorsFromNodeOnSheet(n, ActiveSheet, t.Knoop, geleiders);
    } else if (t.El) {
      if (netwerk) TraceConductorsFromElementInNetwork(n, t.El, geleiders);
      else TraceConductorsFromElementOnSheet(n, ActiveSheet, t.El, geleiders);
    } else if (t.Sec) {
      if (netwerk) TraceConductorsFromSecondaryInNetwork(n, t.Sec, geleiders);
      else TraceConductorsFromSecondaryOnSheet(n, ActiveSheet, t.Sec, geleiders);
    }
  }
  DialoogSelectieAf(false);
  Ververs();
}

// ---- Editing many objects ----

void TNetwerkVenster::Collectief(const std::string& caption, TUndoAction actie, uint8_t code, bool blokkeer,
                                 const std::string& meldingCaption, const std::function<bool(TStringList&)>& dialoog) {
  // The result mode is consulted only when blokkeer is set, so a caller passing false can also
  // edit while results are shown.
  if (!ActiveSheet || Rekent() || (blokkeer && EditBlockedInResultMode())) {
    Ververs();
    return;
  }
  // The session must exist before the dialog runs, because the dialog records its changes in
  // UndoSessions. The caption is translated here, so callers pass the untranslated text.
  BeginUndoSession(UndoSessions, actie, Vertaal(caption), *netwerk_, nullptr, nullptr);
  TStringList meldingen;
  bool ok = false;
  try {
    TBusyScope bezig;
    // The callback returns true when its changes are to be kept; false is treated as a cancel.
    ok = dialoog(meldingen);
  } catch (...) {
    // What the dialog changed before it failed stays recorded, so one undo takes it back.
    NetworkChanged(code);
    // The window is brought up to date before the exception travels on, since the network may
    // already be partly changed.
    DrawNetwork();
    throw;
  }
  if (!ok) {
    // New sessions go to the front, so index 0 is the one begun above. Without this, a cancelled
    // dialog would leave an undo step that does nothing.
    DropUndoSession(UndoSessions, 0);
    Ververs();
    return;
  }
  if (actie == uaEditPresentatie) {
    // Sizes may have changed: every rail of a selected node reaches what hangs on it again.
    for (TKnooppunt* k : netwerk_->KnoopLijst) {
      // Only selected nodes are refitted, and of those only the presentations visible on the
      // active sheet.
      if (!k->Selected) continue;
      for (TKardonObjectPresentatie* p : k->Presentaties)
        if (IsPresentationVisibleOnSheet(p, ActiveSheet))
          FitRailSizeToConnections(*k, *static_cast<TKnooppuntPresentatie*>(p));
    }
  }
  // Comes before the drawing and the messages, so both follow the updated network.
  NetworkChanged(code);
  DrawNetwork();
  if (meldingen.Count() > 0 && Omgeving.ToonTekst) Omgeving.ToonTekst(Vertaal(meldingCaption), meldingen);
  SelectedChanged(true, false);
  // Reached only after an accepted edit, so a cancelled dialog leaves the redo steps available.
  ClearUndoList(RedoSessions);
  Ververs();
}

void TNetwerkVenster::MEditIndividual() {
  // An unset hook ends the command before Collectief opens an undo session.
  if (!BewerkDialogen.Individueel) return Ververs();
  // Code 8 is the one the import passes to have islands and meshes rebuilt. The message caption is
  // empty because this dialog gets no list to fill, so no messages can appear.
  Collectief("Bewerken individueel", uaEditKardonObject, 8, true, "", [&](TStringList&) {
    return BewerkDialogen.Individueel(*netwerk_, ActiveSheet, UndoSessions);
  });
}

void TNetwerkVenster::MEditMultipleObject() {
  if (!BewerkDialogen.Objecten) return Ververs();
  // Unlike the individual editor, this one receives the scope, so it can work on the sheet or on
  // the whole network.
  Collectief("Bewerken objecten collectief", uaEditKardonObject, 8, true, "", [&](TStringList&) {
    return BewerkDialogen.Objecten(*netwerk_, ActiveSheet, SelecteerScope(), UndoSessions);
  });
}

void TNetwerkVenster::CollectiefMetMeldingen(const TLijstDialoog& dialoog, const std::string& caption, uint8_t code,
                                             const std::string& meldingCaption) {
  if (!dialoog) return Ververs();
  // Capturing by reference is sound here because Collectief runs the callback before it returns
  // and does not keep it.
  Collectief(caption, uaEditKardonObject, code, true, meldingCaption,
             [&](TStringList& m) { return dialoog(*netwerk_, ActiveSheet, m, UndoSessions, SelecteerScope()); });
}

void TNetwerkVenster::MEditMultipleKnooppunt() {
  // Nodes pass code 6, as switches do; branches and elements pass 8.
  CollectiefMetMeldingen(BewerkDialogen.Knooppunten, "Bewerken knooppunten collectief", 6,
                         "Fouten bij collectief knooppunten bewerken");
}

void TNetwerkVenster::MEditMultipleTak() {
  CollectiefMetMeldingen(BewerkDialogen.Takken, "Bewerken takken collectief", 8,
                         "Fouten bij collectief takken bewerken");
}

void TNetwerkVenster::MEditMultipleElement() {
  CollectiefMetMeldingen(BewerkDialogen.Elementen, "Bewerken elementen collectief", 8,
                         "Fouten bij collectief elementen bewerken");
}

void TNetwerkVenster::MEditMultipleSecundair() {
  CollectiefMetMeldingen(BewerkDialogen.Schakelaars, "Bewerken schakelaars collectief", 6,
                         "Fouten bij collectief schakelaars bewerken");
}

void TNetwerkVenster::MEditMultipleBeeld() {
  if (!BewerkDialogen.Presentaties) return Ververs();
  // With blokkeer false, presentations can be edited in result mode too. The action
  // uaEditPresentatie is also what makes Collectief refit the rails afterwards.
  Collectief("Bewerken presentaties collectief", uaEditPresentatie, 5, false, "",
             [&](TStringList&) { return BewerkDialogen.Presentaties(*netwerk_, ActiveSheet, UndoSessions); });
}

void TNetwerkVenster::MBeeldAanpassen() {
  // The dialog works on a copy, so a cancel leaves Display as it was.
  RDisplay d = Display;
  // On cancel nothing at all, not even the ribbon.
  if (!BewerkDialogen.Beeld || !BewerkDialogen.Beeld(d)) return;
  TBusyScope bezig;
  // Display must hold the new settings before DisplayToegepast is called. No undo session is
  // opened, so this change is not an undo step.
  Display = d;
  DisplayToegepast(true);
  Ververs();
}

}  // namespace wexa
