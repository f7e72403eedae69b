// The leader lines that tie a text block standing near its object where it does not read as its
// own object's to that object: a short, light, dashed line from its box to its object's symbol,
// with a dot there, where the sheet's layout says the block is tied. Every drawer of text blocks
// draws them from the same answer (on screen, in print and in every picture), and the hit test
// finds a block by its leader.
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"
#include "core/drawing/tekstplaatsen.h"

namespace wexa {

// The rectangle the leader's two pieces lie in, sheet units.
TRect GetTextLeaderBounds(const TSheetTextLayout::TEntry::TLeader& leader);

// The leader from the edge of the box nearest the target straight to the target's nearest point.
TSheetTextLayout::TEntry::TLeader GetStraightTextLeader(const TRect& box, const TRect& target);

// The colour a leader of a text of the colour is drawn in on the background: half way to the
// background, lighter than anything the drawing draws in that colour (in black print, mode 1, a
// mid grey).
TColor GetTextLeaderColour(TColor text, TColor background, uint8_t mode);

// The leaders of the entry's tied blocks, told from the drawing's lines at a glance: dashed, half
// a sheet unit wide and at least a pixel, in the colour of their texts half way to the
// background, with a dot where each meets its object.
void DrawTextLeaders(const TDrawContext& dc, const TSheetTextLayout::TEntry& entry, TColor colour);

// Which tied block of the entry has its leader within k sheet units of the point: its number,
// else -1.
int32_t FindTextLeaderAt(const TSheetTextLayout::TEntry& entry, int32_t x, int32_t y, double k);

}  // namespace wexa
