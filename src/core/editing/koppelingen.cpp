/*
 * Fills tables of callable hooks with small lambdas that pass calls from the drawing, the macro
 * language and the protection settings on to the editing functions. The lambdas adapt the
 * arguments: references become pointers, limits change places, and fixed choices such as a forced
 * analysis are filled in. The drawing's table is shared and is changed in place, whereas the macro
 * and undo tables are built anew and returned by value. Just the undo hooks capture anything,
 * namely references to the list and network they were made for.
 */
#include "core/editing/koppelingen.h"

#include <string>
#include <vector>

#include "core/drawing/weergaveanalyses.h"
#include "core/editing/eilanden.h"
#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/topologie.h"
#include "core/editing/undohaken.h"
#include "core/editing/verplaatsen.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

// DisplayAnalysisHooks gives a reference, so the assignments take effect for whoever reads the
// table later. The lambdas capture nothing and get the network with each call, so they do not
// depend on which networks are open.
void ConnectEditingAnalyses() {
  TDisplayAnalysisHooks& h = DisplayAnalysisHooks();
  h.DetermineMeshes = [](TNetwerk& n, bool force) { DetermineMeshes(n, force); };
  h.DetermineProtectionGroups = [](TNetwerk& n, bool protectionOnly, bool force) {
    DetermineProtectionGroups(n, protectionOnly, force);
  };
  h.DetermineFlowDirections = [](TNetwerk& n, bool force) { DetermineFlowDirections(n, force); };
  h.IsThreeWindingTransformerInIsland = [](TNetwerk& n, const TDwTrafo& t) {
    return IsThreeWindingTransformerIsland(n, &t);
  };
  // The drawing's hooks name the limits (up, down); the traces take them as (down, up).
  h.TraceAcrossBranch = [](TNetwerk& n, TKnooppunt& start, TTak& b, bool upOnly, bool downOnly) {
    // A call with upOnly true and downOnly false thus passes (false, true). Handing the values on
    // in the order received would turn the direction of the trace round.
    TraceThroughBranch(n, &start, &b, downOnly, upOnly);
  };
  h.TraceAcrossThreeWindingTransformer = [](TNetwerk& n, TKnooppunt& start, TDwTrafo& t, bool upOnly, bool downOnly,
                                            int32_t pair) {
    TraceThroughThreeWindingTransformer(n, &start, &t, pair, downOnly, upOnly);
  };
  // Unlike the two hooks above, this one already receives its limits as (down, up), so they go on
  // unswapped.
  h.TraceFromElement = [](TNetwerk& n, TElement& e, bool downOnly, bool upOnly) {
    TraceFromElement(n, &e, downOnly, upOnly);
  };
  h.IsElementInServiceForTrace = [](const TElement& e) { return IsElementInService(e); };
}

TMacroTopologyHooks EditingMacroTopologyHooks() {
  TMacroTopologyHooks t;
  t.DetermineSupplyOrder = [](TNetwerk& n) { DetermineSupplyOrder(n); };
  t.DetermineFlowDirections = [](TNetwerk& n) { DetermineFlowDirections(n, true); };
  // Forced, so a macro gets meshes computed from the network as it is now and not a result kept
  // from before, which an unforced call would accept.
  t.DetermineMeshes = [](TNetwerk& n) { DetermineMeshes(n, true); };
  t.DeselectAll = [](TNetwerk& n) { DeselectAllObjects(n); };
  // The limit holds both ways, as the trace command passes it.
  t.Trace = [](TNetwerk& n, TKardonObject* node, TKardonObject* via, bool limited) {
    // Stays null when the first object is not a node; the cases below use that to tell a trace
    // from a node from one that starts at the object itself.
    auto* start = GetObjectKindCode(node) == okKnooppunt ? static_cast<TKnooppunt*>(node) : nullptr;
    // The kind of via picks the trace. A branch or transformer needs a start node to give the
    // direction, an element or secondary is itself the start and must come without a node, and any
    // other via leaves a trace from the node alone. Combinations that do not fit select nothing.
    switch (GetObjectKindCode(via)) {
      case okTak:
        if (start != nullptr) SelectTraceThroughBranch(n, start, static_cast<TTak*>(via), limited, limited);
        break;
      case okDwTrafo:
        if (start != nullptr) {
          SelectTraceThroughThreeWindingTransformer(n, start, static_cast<TDwTrafo*>(via), limited, limited);
        }
        break;
      case okElement:
        if (start == nullptr) SelectTraceFromElement(n, static_cast<TElement*>(via), limited, limited);
        break;
      case okSecundair:
        if (start == nullptr) SelectTraceFromSecondary(n, static_cast<TSecundair*>(via), limited, limited);
        break;
      default:
        if (start != nullptr) SelectTraceFromNode(n, start, limited, limited);
        break;
    }
  };
  t.SelectRoute = [](TNetwerk& n, TKardonObject* a, TKardonObject* b) { SelectRoute(n, a, b); };
  t.SelectSupplyRoute = [](TNetwerk& n, TKardonObject* a) { SelectSupplyRoute(n, a); };
  t.SelectSameFeedingDirection = [](TNetwerk& n, int32_t level) { SelectSameFeedingDirection(n, level); };
  t.MoveObjectToNode = [](TNetwerk&, TElement* e, TKnooppunt* node) {
    // The texts of a failed move are dropped here; the macro learns of it through the result,
    // which is also false when the element or node is null.
    std::vector<std::string> messages;
    return e != nullptr && node != nullptr && MoveElementToNode(*e, *node, messages, DrawingHooks());
  };
  return t;
}

TUndoHooks EditingUndoHooks(TUndoList& undoList, TNetwerk& network) {
  TUndoHooks h;
  // The list is tested at each call and not when the hooks are made, so a session begun in between
  // is used.
  h.Add = [&undoList, &network](TKardonObject* o) {
    if (!undoList.empty() && o != nullptr) AddObjectToUndoSession(undoList, 0, network, o, nullptr);
  };
  h.Remove = [&undoList](TKardonObject* o) {
    if (!undoList.empty() && o != nullptr) RemoveObjectFromUndoSession(undoList, 0, o);
  };
  return h;
}

}  // namespace wexa
