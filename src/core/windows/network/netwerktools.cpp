// The network window's tools: comparing with, taking data over from and adding another open
// network, running and editing macros, the protection window, and writing the feeding
// directions into the notes.
#include <filesystem>
#include <string>

#include "core/calc/macroberekeningen.h"
#include "core/calc/netbelastingkoppeling.h"
#include "core/editing/koppelingen.h"
#include "core/editing/selecteren.h"
#include "core/editing/topologie.h"
#include "core/exchange/netwerkgereedschap.h"
#include "core/exchange/netwerkvergelijking.h"
#include "core/exchange/overnemen.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/macro/macrorun.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/typelib/meldingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

void TNetwerkVenster::MToolsVergelijkNetwerk(TNetwerk& other, const std::string& otherCaption) {
  TStringList lines;
  {
    TBusyScope busy;
    DrawNetwork();
    VergelijkNetwerk(*netwerk_, other, caption_, lines, otherCaption);
  }
  if (Omgeving.ToonTekst) Omgeving.ToonTekst(Vertaal("Netwerkvergelijking"), lines);
}

void TNetwerkVenster::MToolsOvernemenUitNetwerk(TNetwerk& other, TSheet* otherSheet, const std::string& otherCaption) {
  // Besides a missing dialog and a busy run, the window's own network is refused as a source,
  // because source and target must be two different networks here.
  if (!Tools.OvernemenDialoog || Rekent() || &other == netwerk_) return;
  // The dialog keeps the user's last choice, as a window made once does.
  static TOvernemenKeuze keuze;
  if (!Tools.OvernemenDialoog(*netwerk_, other, otherCaption, caption_, keuze)) return;
  TStringList fouten, resultaten;
  {
    // The busy scope ends with this block, before the text windows below wait for the user.
    TBusyScope busy;
    BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Overnemen uit netwerk"), *netwerk_, nullptr, nullptr);
    // The session is remembered by address and not by index: routines below may put further
    // sessions at the front, which moves this one from index 0 but leaves the object itself where
    // it is. The join afterwards uses the address as its marker.
    const TUndoSession* sessie = UndoSessions.front().get();
    // Redo sessions were recorded against the state before this command, so they cannot be
    // replayed once the network has new contents.
    ClearUndoList(RedoSessions);
    DeselectAllObjects(*netwerk_);
    try {
      if (Tools.Overnemen) {
        Tools.Overnemen(*netwerk_, other, otherSheet, keuze, fouten, resultaten, UndoSessions);
      } else {
        // The built-in routine gets the same choice as the hook, but field by field instead of as
        // one structure.
        OvernemenUitNetwerk(*netwerk_, other, otherSheet, keuze.AlleObjecten, keuze.AlleBladen, keuze.Bijzonderheid,
                            fouten, resultaten, UndoSessions, keuze.Soorten);
      }
    } catch (const std::exception& e) {
      // What was taken over before the fault stays, in the session, and can be undone.
      fouten.Add(e.what());
    }
    // A rail system the take-over needed has a session of its own: one undo takes back both.
    JoinUndoSessions(UndoSessions, sessie);
    RefreshSheetTabs();
    // Code 8 is the change code for altered connections: it marks the network as modified, frees
    // all results, returns to edit mode and resets islands, meshes, protection groups and flow
    // directions before the texts are built again.
    NetworkChanged(8);
    DrawNetwork();
    SelectedChanged(true, false);
  }
  // Errors come first and only when there are some; the result window follows in either case.
  if (fouten.Count() > 0 && Omgeving.ToonTekst) Omgeving.ToonTekst(Vertaal("Fouten bij overnemen"), fouten);
  if (Omgeving.ToonTekst) Omgeving.ToonTekst(Vertaal("Resultaat van overnemen"), resultaten);
  Ververs();
}

void TNetwerkVenster::MToolsToevoegenVanNetwerk(TNetwerk& other, const std::string& /*otherCaption*/) {
  // There is no test for an unset hook, unlike the take-over, since adding falls back on the
  // program's own routine.
  if (Rekent() || &other == netwerk_) return;
  std::string melding;
  bool gelukt = false;
  {
    TBusyScope busy;
    BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Toevoegen van netwerk"), *netwerk_, nullptr, nullptr);
    ClearUndoList(RedoSessions);
    DeselectAllObjects(*netwerk_);
    try {
      // Both routines follow one contract: true when something was added, else false with the
      // reason in melding. An exception is turned into the same failure below, so one path handles
      // both.
      gelukt = Tools.Toevoegen ? Tools.Toevoegen(*netwerk_, other, UndoSessions, melding)
                                     : NetwerkGereedschap().ToevoegenVanNetwerk(*netwerk_, other, UndoSessions, melding);
    } catch (const std::exception& e) {
      melding = e.what();
      gelukt = false;
    }
    // Nothing was added: no empty entry on the undo list.
    if (!gelukt) DropUndoSession(UndoSessions, 0);
    NetworkChanged(8);
    RefreshSheetTabs();
    DrawNetwork();
    SelectedChanged(true, false);
  }
  // This message waits for the user, so it is shown after the busy scope has closed. A failure
  // without a reason gets a general text.
  if (!gelukt)
    UI().MessageDlg(melding.empty() ? Vertaal("Het netwerk is niet toegevoegd.") : melding, TMsgDlgType::mtError,
                    mbCancel);
  Ververs();
}

void TNetwerkVenster::MMacro(const std::string& fileName) {
  if (Rekent()) return;
  // The counter stays raised until the function returns, also while the messages are shown, so
  // Rekent() holds off other commands and monitor ticks. Its destructor lowers it again on any way
  // out.
  TBezigTeller teller(rekent_);
  TStringList resultaten, meldingen;
  bool gelukt = false;
  {
    TBusyScope busy;
    // This makes bMacro the active calculation, which code 15 below takes over as the kind of
    // result to show.
    BeginRun(bMacro, true);
    TMacroHooks haken;
    haken.Topology = EditingMacroTopologyHooks();
    ConnectCalculationMacroHooks(haken.Calculations);
    KoppelNetbelasting(haken.Calculations);
    haken.ExportNetwork = ExportNetworkForMacro;
    // The host's hooks come last, so they can add to or replace what was connected above.
    if (Tools.MacroHaken) Tools.MacroHaken(haken);
    try {
      // Without program options the run uses default calculation options.
      gelukt = RunMacroFile(fileName, *netwerk_, ActiveSheet, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{},
                            true, resultaten, meldingen, haken);
    } catch (const std::exception& e) {
      meldingen.Add(e.what());
      gelukt = false;
    }
    // Code 15 switches to result mode, so it is sent only after a successful run.
    if (gelukt) {
      NetworkChanged(15);
      DrawNetwork();
    }
  }
  if (gelukt) {
    ToonMeldingen(UiMeldingDialoog(), meldingen, TDialogKind::Warning, dbOk, 0);
  } else {
    // A run that failed without saying why still says that it failed.
    if (meldingen.Count() == 0) meldingen.Add(Vertaal("De berekening is mislukt."));
    ToonMeldingen(UiMeldingDialoog(), meldingen, TDialogKind::Error, dbCancel, 0);
  }
  if (resultaten.Count() > 0 && Omgeving.ToonTekst)
    Omgeving.ToonTekst(Vertaal("Macroresultaat") + " " + std::filesystem::path(fileName).filename().string(), resultaten);
  // The name is kept after a failed run too, so the same macro can be found again once it has been
  // corrected.
  LastMacroFileName = fileName;
  // Releases the repeat button that BeginRun was asked to show as pressed.
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(false);
  Ververs();
}

void TNetwerkVenster::MEditMacro() {
  if (!Tools.MacroEditor || Rekent()) return;
  Tools.MacroEditor(*netwerk_, ActiveSheet);
  // The editor's runs write view results onto this network.
  DrawNetwork();
  Ververs();
}

void TNetwerkVenster::MBeveiligingTools() {
  if (!Tools.Beveiligingen || Rekent()) return;
  bool gewijzigd = false;
  {
    TBusyScope busy;
    gewijzigd = Tools.Beveiligingen(*netwerk_, ActiveSheet);
  }
  // Code 10 only marks the network and its backup as modified; results, texts and colours stay as
  // they are.
  if (gewijzigd) NetworkChanged(10);
  DrawNetwork();
  Ververs();
}

void TNetwerkVenster::MTruukje() {
  if (Rekent()) return;
  {
    TBusyScope busy;
    // The session records every note it replaces, so that undoing it brings the notes back.
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Truukje"), *netwerk_, nullptr, nullptr);
    ClearUndoList(RedoSessions);
    if (UI().MessageDlg(Vertaal("Wilt u richtingnummer zetten in de notitie van knooppunten en takken?"),
                        TMsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
      // The numbers must be determined before the loops, which copy RichtingInt into the notes.
      DetermineFlowDirections(*netwerk_, true);
      for (TKnooppunt* k : netwerk_->KnoopLijst) {
        // The object is recorded before its note is overwritten; the other way round, undo would
        // bring back the number instead of the user's text.
        AddObjectToUndoSession(UndoSessions, 0, *netwerk_, k, nullptr);
        // The number replaces the whole note: with RichtingInt 3 the note becomes just "3".
        k->Notitie = std::to_string(k->RichtingInt);
      }
      for (TTak* t : netwerk_->TakLijst) {
        AddObjectToUndoSession(UndoSessions, 0, *netwerk_, t, nullptr);
        t->Notitie = std::to_string(t->RichtingInt);
      }
      // This must follow both loops, because code 8 resets the flow directions they read.
      // Afterwards the numbers live on in the notes.
      NetworkChanged(8);
    }
    DrawNetwork();
    SelectedChanged(true, false);
  }
  Ververs();
}

}  // namespace wexa
