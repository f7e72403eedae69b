// Drawing one element on one sheet: pen, connections to a rail system, the symbol with its
// connection line (or the special-view disc), the conductor marks of a house connection,
// the fault mark, the two text blocks and the note; and the text blocks of branches, which
// follow the same pattern.
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"

namespace wexa {

void TekenElement(const TElement& element, const TSheet* sheet, bool vertical, const TDrawContext& dc,
                  bool resultMode, TWexaView view);
void DrawElementSymbol(const TElement& element, const TElementPresentatie& presentation, const TDrawContext& dc,
                       TWexaView view, TColor colour2);
// The symbol of the element's kind alone, at the presentation's place; placement 1 as on a
// sheet, 2 with the symbol's line folded onto the presentation's point (a small fixed drawing).
void DrawElementKindSymbol(const TElement& element, const TElementPresentatie& presentation, const TDrawContext& dc,
                           int32_t state, TWexaView view, TColor colour2, uint8_t placement);
// The text blocks, each at the offset its place gives (tekstplaatsen.h).
void DrawElementFirstTexts(const TElement& element, const TElementPresentatie& presentation, const TPoint& offset,
                           const TDrawContext& dc, bool resultMode, bool vertical);
void DrawElementSymTexts(const TElement& element, const TElementPresentatie& presentation, const TPoint& offset,
                         const TDrawContext& dc, bool resultMode, bool vertical);
void DrawBranchEndTexts(const TTak& branch, const TTakPresentatie& presentation, int32_t end, const TPoint& offset,
                        const TDrawContext& dc, bool resultMode, bool vertical);
void DrawBranchMiddleTexts(const TTak& branch, const TTakPresentatie& presentation, const TPoint& offset,
                           const TDrawContext& dc, bool resultMode, bool vertical);
void DrawBranchFaultTexts(const TTak& branch, const TTakPresentatie& presentation, const TPoint& offset,
                          const TDrawContext& dc, bool resultMode);
void DrawBranchSegmentLine(const TDrawContext& dc, const THoekPunt& a, const THoekPunt& b, int32_t firstState,
                           int32_t secondState, bool firstReversed, bool secondReversed, bool boundary);

}  // namespace wexa
