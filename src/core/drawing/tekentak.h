// Drawing one branch on one sheet: the line through its corner points with the switch
// symbols at its ends, the symbol of its kind in the middle segment, connections into rail
// systems, conductor marks, loads along a cable, protections of a cable's auxiliary
// conductors, fault marks, boundary marks, texts and note.
#pragma once

#include "core/drawing/canvasprim.h"

namespace wexa {

void TekenTak(const TTak& branch, const TSheet* sheet, const TDrawContext& dc, bool resultMode, bool verticalTexts,
              TWexaView view);

}  // namespace wexa
