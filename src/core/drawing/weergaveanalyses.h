// What the colouring and the supply areas need of the topology analyses and of the drawing
// colours, as hooks set by whoever wires those parts in (tests set their own). An unset hook
// leaves its analysis out: the colouring then reads the stored results as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

struct TDisplayAnalysisHooks {
  // Topology analyses; each does nothing while its result is valid and force is false.
  std::function<void(TNetwerk& network, bool force)> DetermineMeshes;
  std::function<void(TNetwerk& network, bool breakersWithProtectionOnly, bool force)> DetermineProtectionGroups;
  std::function<void(TNetwerk& network, bool force)> DetermineFlowDirections;
  std::function<bool(TNetwerk& network, const TDwTrafo& transformer)> IsThreeWindingTransformerInIsland;
  // Traces: each marks TraceBool on every active node (reached or not), the start node set.
  std::function<void(TNetwerk& network, TKnooppunt& start, TTak& branch, bool upOnly, bool downOnly)>
      TraceAcrossBranch;
  // pair 1 to the other winding with the lower number, 2 to the one with the higher number.
  std::function<void(TNetwerk& network, TKnooppunt& start, TDwTrafo& transformer, bool upOnly, bool downOnly,
                     int32_t pair)>
      TraceAcrossThreeWindingTransformer;
  std::function<void(TNetwerk& network, TElement& element, bool downOnly, bool upOnly)> TraceFromElement;
  // The element takes part in a trace; unset: active with a phase switch closed.
  std::function<bool(const TElement& element)> IsElementInServiceForTrace;
  // Drawing colours: the background colours of the sheets in use, the automatic colour of a
  // number that avoids them, and whether an object has more than one live presentation.
  std::function<std::vector<TColor>(const TNetwerk& network)> GetSheetColours;
  std::function<TColor(int32_t number, const std::vector<TColor>& avoid)> GetAutoColour;
  std::function<bool(const TKardonObject& object)> HasMultiplePresentations;
};
TDisplayAnalysisHooks& DisplayAnalysisHooks();

// Through the hook when it is set; else more than one presentation that is not deleted.
bool ObjectHasMultiplePresentations(const TKardonObject& object);

}  // namespace wexa
