// Drawing one node on one sheet: its symbol by Symbool, the fault mark in result mode, the
// earthing mark of the neutral and earth views, its text block, fault texts and note.
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"

namespace wexa {

void TekenKnooppunt(const TKnooppunt& node, const TSheet* sheet, const TDrawContext& dc, bool resultMode,
                    TWexaView view);
// The node's texts and fault texts at the offsets their places give (tekstplaatsen.h).
void DrawNodeTexts(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TPoint& offset,
                   const TDrawContext& dc, bool resultMode);
void DrawNodeFaultTexts(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TPoint& offset,
                        const TDrawContext& dc, bool resultMode);

}  // namespace wexa
