// What the network window's tool commands ask of the rest of the program: the take-over
// dialog and routine between two networks, adding a whole network, the macro editor and the
// protection window. The dialogs and windows are set by whoever wires the window; while one
// is unset its command does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/editing/undo.h"
#include "core/exchange/overnemen.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TMacroHooks;
class TStringList;

// What the take-over dialog asks; the dialog keeps the last choice between uses.
struct TOvernemenKeuze {
  TOvernemenSoorten Soorten;
  bool AlleObjecten = false;   // else only the selected ones
  bool AlleBladen = false;     // else only the other window's active sheet
  bool Bijzonderheid = false;  // a particular added to the source and target objects
};

struct TNetwerkToolsDiensten {
  // The take-over dialog, set up with both networks and the captions of source and target;
  // true on OK with the choice filled in.
  std::function<bool(TNetwerk& doel, TNetwerk& bron, const std::string& bronCaption, const std::string& doelCaption,
                     TOvernemenKeuze& keuze)>
      OvernemenDialoog;
  // Takes the chosen data over from bron into doel, recording into the newest session of
  // undo (and returning how many sessions it put above it); what it could not take over goes
  // to fouten, its report to resultaten. Unset: the program's own take-over.
  std::function<int32_t(TNetwerk& doel, TNetwerk& bron, const TSheet* bronSheet, const TOvernemenKeuze& keuze,
                        TStringList& fouten, TStringList& resultaten, TUndoList& undo)>
      Overnemen;
  // Copies the whole of bron into doel, recording the new objects into the newest session;
  // false with the reason when nothing was added. Unset: the program's own.
  std::function<bool(TNetwerk& doel, TNetwerk& bron, TUndoList& undo, std::string& melding)> Toevoegen;
  // The macro editor, given this network and sheet, shown modally.
  std::function<void(TNetwerk&, TSheet*)> MacroEditor;
  // Adds what only the host can give a macro run (showing a network in a new window).
  std::function<void(TMacroHooks&)> MacroHaken;
  // The protection window, shown modally; true when the user changed the network's own
  // protection characteristics.
  std::function<bool(TNetwerk&, TSheet*)> Beveiligingen;
  // Builds into the network what the new-network wizard described; true when it built it.
  std::function<bool(TNetwerk&)> WizardUit;
};

}  // namespace wexa
