// What the network window's tool commands ask of the rest of the program: the take-over
// dialog and routine between two networks, adding a whole network, the macro editor and the
// protection window. Each hook is set by whoever wires the window; while one is unset its
// command is not offered and does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TMacroHooks;
class TStringList;

// The kinds the user may take over from another network, in the order the take-over
// routine takes its flags.
enum TOvernemenSoort : uint8_t {
  osKnooppunt, osNetvoeding, osSyngen, osSynmot, osAsyngen, osAsynmot, osAsynmotGroep, osBelasting, osTrafoBel,
  osCondensator, osSpoel, osNultrafo, osWindturbine, osPV, osAccu, osAansluiting, osLink, osKabel, osVerbinding,
  osSmoorspoel, osTrafo, osSpecialTrafo, osDwTrafo, osLastschakelaar, osSmeltveiligheid, osVermogenschakelaar,
  osVerklikker, osMeetveld, osTekst, osKader, osLegenda, osGedrag, osGroei, osPatroon, osBlad, osSelectie,
  osRailsysteem, osAantal
};

// What the take-over dialog asks; the dialog keeps the last choice between uses.
struct TOvernemenKeuze {
  std::array<bool, osAantal> Soorten{};
  bool AlleObjecten = false;  // else only the selected ones
  bool AlleBladen = false;    // else only the active sheet
  bool Bijzonderheid = false;  // a particular added to the source and target objects
};

struct TGereedschapDiensten {
  // The take-over dialog, set up with both networks and the captions of source and target;
  // true on OK with the choice filled in.
  std::function<bool(TNetwerk& doel, TNetwerk& bron, const std::string& bronCaption, const std::string& doelCaption,
                     TOvernemenKeuze& keuze)>
      OvernemenDialoog;
  // Takes the chosen data over from bron into doel, recording into the newest session of
  // undo; what it could not take over goes to fouten, a line per object it did to resultaten.
  std::function<void(TNetwerk& doel, TNetwerk& bron, TSheet* sheet, TSheet* bronSheet, const TOvernemenKeuze& keuze,
                     TStringList& fouten, TStringList& resultaten, TUndoList& undo)>
      Overnemen;
  // Copies the whole of bron into doel, recording the new objects into the newest session.
  std::function<void(TNetwerk& doel, TNetwerk& bron, TUndoList& undo)> Toevoegen;
  // The macro editor, given this network and sheet, shown modally.
  std::function<void(TNetwerk&, TSheet*)> MacroEditor;
  // Adds what only the host can give a macro run (showing a network in a new window).
  std::function<void(TMacroHooks&)> MacroHaken;
  // The protection window, shown modally; true when the user changed the network's own
  // protection characteristics.
  std::function<bool(TNetwerk&, TSheet*)> Beveiligingen;
};

}  // namespace wexa
