// What a macro run needs of other parts of the program that it does not own: the user's
// answers, the debug window, and the calculations, topology selections and windows that
// are built elsewhere. Whoever starts a run fills in what it has; a hook left empty makes
// its command report that it cannot be carried out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wexa {

class TMacroInputAsker;
class TStringList;
struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TElement;
struct TLSControl;
struct TWexaControl;
struct TKRTControl;
struct TSVControl;
struct TCalculationOptions;

// The topology analyses the macro commands use.
struct TMacroTopologyHooks {
  // Before the first line: the copy's supply order, flow directions and meshes.
  std::function<void(TNetwerk&)> DetermineSupplyOrder;
  std::function<void(TNetwerk&)> DetermineFlowDirections;
  std::function<void(TNetwerk&)> DetermineMeshes;
  std::function<void(TNetwerk&)> DeselectAll;
  // TRACE: the start (a node, or nil with an element or secondary object in via) and the
  // object it goes through (a branch, three-winding transformer, or nil).
  std::function<void(TNetwerk&, TKardonObject* node, TKardonObject* via, bool limited)> Trace;
  std::function<void(TNetwerk&, TKardonObject* a, TKardonObject* b)> SelectRoute;
  std::function<void(TNetwerk&, TKardonObject* a)> SelectSupplyRoute;
  std::function<void(TNetwerk&, int32_t level)> SelectSameFeedingDirection;
  // Moves an element to another node; false when the move is refused.
  std::function<bool(TNetwerk&, TElement*, TKnooppunt*)> MoveObjectToNode;
};

// Calculations that other parts own; each returns whether it succeeded.
struct TMacroCalculationHooks {
  std::function<bool(TNetwerk&, const TLSControl&, const TCalculationOptions&, TStringList& errors,
                     TStringList& warnings, TStringList& info)>
      Netbelasting;
  std::function<bool(TNetwerk&, const TWexaControl&, const TCalculationOptions&, TStringList& errors,
                     TStringList& warnings)>
      Aanrakingsveiligheid;
  std::function<bool(TNetwerk&, const TKRTControl&, const TCalculationOptions&, TStringList& errors,
                     TStringList& warnings)>
      Kortsluiting;
  std::function<bool(TNetwerk&, const TSVControl&, const TCalculationOptions&, TStringList& errors,
                     TStringList& warnings)>
      Spanningsvastheid;
};

struct TMacroHooks {
  // The file the macro was read from, when it has one: its folder is one a macro may read and
  // write in, and the file itself is never written by the run.
  std::string MacroFile;
  TMacroInputAsker* InputAsker = nullptr;
  // The debug window: emptied and hidden at the start of a file run; a line shows it.
  std::function<void()> DebugReset;
  std::function<void(const std::string&)> DebugLine;
  // SHOWNETWORK: a new network window with a copy of the network, captioned. Left empty
  // (batch runs, tests) the command shows nothing and the run goes on.
  std::function<void(TNetwerk&, const std::string& caption)> ShowNetwork;
  // EXPORTNETWORK: the whole network into a new workbook under that name; false on failure.
  std::function<bool(TNetwerk&, const std::string& fileName)> ExportNetwork;
  // Opens a file the run wrote (book 0 saved at the end) in the program that shows it.
  std::function<void(const std::string& fileName)> OpenDocument;
  TMacroTopologyHooks Topology;
  TMacroCalculationHooks Calculations;
};

// Takes over every hook that is set in from and keeps the rest of into, so that a caller who
// fills in only some hooks does not drop the ones connected before.
void MergeMacroHooks(TMacroHooks& into, const TMacroHooks& from);

}  // namespace wexa
