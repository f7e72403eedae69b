// Default places of text blocks and notes: offsets from the anchor that the drawing
// computes, beside the line and outside the symbol, on the side the line leaves to. A block
// whose offsets are both 0 has never been placed; without force only such blocks are set.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

// Blocks: node 3 texts, 4 fault texts, 5 note; branch 1 and 2 end texts, 3 middle, 4 fault,
// 5 note; three-winding transformer 1 to 3 winding texts, 4 middle, 5 note; 0 all blocks.
void SetDefaultNodeTextOffsets(TKnooppuntPresentatie& presentation, int32_t block, bool force);
void SetDefaultBranchTextOffsets(const TTak& branch, TTakPresentatie& presentation, int32_t block, bool force);
void SetDefaultThreeWindingTextOffsets(const TDwTrafo& transformer, TDwTrafoPresentatie& presentation, int32_t block,
                                       bool force);
void SetDefaultElementTextOffsets(const TElement& element, TElementPresentatie& presentation, bool force);
void SetDefaultSecondaryTextOffsets(const TSecundair& secondary, TSecundairPresentatie& presentation, bool force);
void SetDefaultFrameTextOffsets(const TKader& frame, TKaderPresentatie& presentation, bool force);

// The default offsets of one block, as the setters above write them: node blocks 3 to 5,
// branch blocks 1 to 5; false when the block has no default place (a missing segment). The
// element's line texts, symbol texts and note together; false without a node presentation.
bool GetDefaultNodeTextOffset(const TKnooppuntPresentatie& presentation, int32_t block, TPoint& offset);
bool GetDefaultBranchTextOffset(const TTak& branch, const TTakPresentatie& presentation, int32_t block,
                                TPoint& offset);
bool GetDefaultElementTextOffsets(const TElement& element, const TElementPresentatie& presentation, TPoint& first,
                                  TPoint& sym, TPoint& note);

// The text offset at a line end whose connection point is (x1, y1) and next point (x2, y2),
// and the offset of a switch's text there.
void GetEndTextOffset(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                      const TKnooppuntPresentatie& node, int32_t& dx, int32_t& dy);
void GetSecondaryTextOffset(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                            const TKnooppuntPresentatie& node, int32_t& dx, int32_t& dy);
bool IsSteep(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsFlat(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsSteepOrPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace wexa
