// Growing the selection by one step along the connections of the model.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;

// Selects (never deselects) by code: 11 the end nodes of selected branches and three-winding
// transformers, 12 the nodes with a selected element, 21 the branches and three-winding
// transformers at a selected node, 22 those whose nodes are all selected, 31 the elements of
// selected nodes, 41 the switches and protections in selected objects, 42 the objects that
// carry selected switches. Source and target must both be in scope (visible on the sheet, or
// with scope 1 on some sheet); what this call selects leads nothing in the same call. Any
// other code does nothing.
void SelectAdjacent(TNetwerk& network, const TSheet* sheet, int32_t scope, int32_t code);

}  // namespace wexa
