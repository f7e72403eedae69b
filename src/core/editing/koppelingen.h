// Wiring the editing's topology analyses into the parts that ask for them through hooks:
// the colouring and supply areas of the drawing, and the macro language.
#pragma once

#include "core/macro/macrokoppelingen.h"

namespace wexa {

// Sets the drawing's analysis hooks to the editing's meshes, protection groups, feeding
// directions, islands and traces. Called once at start-up.
void ConnectEditingAnalyses();
// The topology hooks a macro run gets: supply order, feeding directions, meshes, deselect,
// trace, route, supply route, same feeding direction and moving an element to a node.
TMacroTopologyHooks EditingMacroTopologyHooks();

}  // namespace wexa
