// The loads spread along a cable, each drawn as a small symbol on the left of the cable's
// drawn line at the place of its Afstand (percent of the usable length between the end
// margins).
#pragma once

#include <vector>

#include "core/drawing/canvasprim.h"

namespace wexa {

// With preview the cable's ends are used unchanged and the size step is 1 (the cable
// dialog and the cable preview draw a straight copy of the presentation this way).
void DrawCableLoads(const TDrawContext& dc, const TKabel& cable, const TTakPresentatie& presentation, bool preview);

// The box of each load figure the sheet shows along the cable.
void GetCableLoadBoxes(const TKabel& cable, const TTakPresentatie& presentation, std::vector<TRect>& boxes);

}  // namespace wexa
