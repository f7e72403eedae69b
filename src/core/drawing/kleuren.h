// Result colours of the drawn objects: one colour per calculation kind on every node,
// element, branch, three-winding transformer and secondary object, cleared by a calculation
// before it colours, and the island colour of the objects that no source reaches.
#pragma once

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;

// ResultKleuren[kind] := 0 on every node, element of every node, branch, three-winding
// transformer and secondary object.
void ClearResultColours(TNetwerk& Netwerk, TBerekening Kind);

// ResultKleuren[kind] := the option EilandKleur on every node, element and branch that is an
// island on all nine conductors and on every secondary object in an island (by the stored
// conductor islands: run the island analysis first). Three-winding transformers are not
// coloured.
void ColourConductorIslands(TNetwerk& Netwerk, TBerekening Kind);

}  // namespace wexa
