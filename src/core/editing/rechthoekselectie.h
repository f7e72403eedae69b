// Selecting by a rectangle dragged on a sheet: dragged to the right an object is selected when
// it lies wholly inside, dragged to the left (or straight up or down) when any of its lines or
// boxes touches the rectangle. Objects only get selected; selected ones are not examined.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;

// The rectangle from (x1, y1) where the drag started to (x2, y2) where it ended, bounds
// included; inside mode when x1 < x2. True when at least one object became selected.
bool SelectInRectangle(TNetwerk& network, const TSheet* sheet, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace wexa
