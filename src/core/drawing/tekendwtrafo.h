// Drawing one three-winding transformer on one sheet: three overlapping circles around its
// position, each in the colour of the winding that arrives nearest to it, the winding lines
// with their switch symbols, rail-system connections, fault marks, texts and notes.
#pragma once

#include "core/drawing/canvasprim.h"

namespace wexa {

void TekenDwTrafo(const TDwTrafo& transformer, const TSheet* sheet, const TDrawContext& dc, bool resultMode);

}  // namespace wexa
