// Wiring the editing's topology analyses into the parts that ask for them through hooks:
// the colouring and supply areas of the drawing, and the macro language.
#pragma once

#include "core/editing/undo.h"
#include "core/macro/macrokoppelingen.h"

namespace wexa {

struct TUndoHooks;

// Sets the drawing's analysis hooks to the editing's meshes, protection groups, feeding
// directions, islands and traces. Called once at start-up.
void ConnectEditingAnalyses();
// The topology hooks a macro run gets: supply order, feeding directions, meshes, deselect,
// trace, route, supply route, same feeding direction and moving an element to a node.
TMacroTopologyHooks EditingMacroTopologyHooks();
// The undo hooks of the short-circuit settings' protection standardising: each protection it
// changes is recorded in session 0 of the window's undo list (begun by the command), one
// that turns out unchanged taken out again. With no session open nothing is recorded. The
// list and the network must outlive the hooks.
TUndoHooks EditingUndoHooks(TUndoList& undoList, TNetwerk& network);

}  // namespace wexa
