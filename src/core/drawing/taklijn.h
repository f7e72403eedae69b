// Lines between two places of the schematic: a polyline through corner points with the
// open-switch symbol at each end that is open or partly open (square, pennant, banner or
// knife blade by the option OpenSchakelaarSymbool, doubled on a network-part boundary), a
// plain clipped segment, and a cable with its loads drawn straight into a box.
#pragma once

#include <cstdint>
#include <span>

#include "core/drawing/canvasprim.h"

namespace wexa {

// End states: 0 open, 1 closed, 2 partly open. The pen is the caller's.
void DrawBranchPolyline(const TDrawContext& dc, std::span<const TPoint> points, int32_t firstState,
                        int32_t secondState, bool firstReversed, bool secondReversed, bool boundary,
                        bool smallSymbols);
void DrawBranchLine(const TDrawContext& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t firstState,
                    int32_t secondState, bool firstReversed, bool secondReversed, bool boundary, bool smallSymbols);
void DrawScaledSegment(const TDrawContext& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The cable straight from (x1, y1) to (x2, y2) with its loads; dc.Clip is the target box.
void DrawCablePreview(const TDrawContext& dc, const TKabel& cable, const TTakPresentatie& presentation, int32_t x1,
                      int32_t y1, int32_t x2, int32_t y2, int32_t firstState, int32_t secondState,
                      bool firstReversed, bool secondReversed, bool boundary, bool smallSymbols);

}  // namespace wexa
