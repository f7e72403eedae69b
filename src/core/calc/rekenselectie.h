// Which objects a short-circuit, touch-voltage or voltage-stiffness run takes: by the control
// record's Welke, 0 every active object, 1 the selected active ones, 2 the selected ones
// present on the active sheet.
#pragma once

#include <cstdint>

namespace wexa {

struct TKardonObject;
struct TSheet;

bool PassesCalculationSelection(const TKardonObject* Object, const TSheet* Sheet, uint8_t Welke);

}  // namespace wexa
