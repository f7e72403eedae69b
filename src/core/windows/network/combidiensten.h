// What the combined calculation, the stored cases, the bottleneck analysis and the map
// commands of the network window ask of the rest of the program: their dialogs and the
// analysis itself. A hook left unset makes its command run as on a quick start (the combined
// calculation) or not be offered (the others), so the window logic runs in tests.
#pragma once

#include <functional>

#include "core/model/berekening.h"

namespace wexa {

class TStringList;
struct TLSControl;
struct TWexaControl;
struct TKRTControl;
struct TSVControl;
struct TCalcCase;
struct TNetwerk;
struct TSheet;

struct TCombiDiensten {
  // The dialog "Alles berekenen", filled from the four records and the touch-voltage box,
  // shown, and written back into them; true on OK. Unset, the command runs on the records as
  // they are, as on a quick start.
  std::function<bool(TLSControl&, bool& aanrakingBerekenen, TWexaControl&, TKRTControl&, TSVControl&)> CombiDialoog;
  // The case dialog in its choosing mode, on the network and the results shown: the case to
  // run, or nil when it was closed without one; gewijzigd when it renamed, deleted or added
  // cases.
  std::function<TCalcCase*(TNetwerk&, TBerekening actiefResultaat, bool& gewijzigd)> CasusKiezen;
  // The bottleneck analysis, its lines in three lists (no database output).
  std::function<void(TNetwerk&, TStringList& errors, TStringList& warnings, TStringList& info)> Knelpunten;
  // The background-map dialog on the network and the active sheet, modal.
  std::function<void(TNetwerk&, TSheet*)> Kaart;
};

}  // namespace wexa
