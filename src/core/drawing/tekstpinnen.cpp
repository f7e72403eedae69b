// Keeping the places of the blocks through an edit. Before the search each block the last
// finished layout of the sheet placed keeps that place, at the same offset from its object and
// written as large, where it costs no more there than it did and lies on no block kept before it:
// nothing came to lie there that was not there, and whose it reads as is as it was. One that
// costs more there (a symbol, a line or a mark came to lie where it stood, or its object moved
// where it reads worse), or lies on one kept before it, is to leave where it stood for the
// nearest place that serves it from there, which the clearing finds. No other block moves,
// wherever it stands: to the search each of them is a fixed text, a group of its own that no
// search moves. A block the last layout did not have, one written larger or smaller now (its text
// changed), and a tied block whose object moved are searched as in a layout made anew, from where
// they belong; the tied one, where it finds no place near its object, from where it stood.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/drawing/tekstindeling.h"

namespace wexa::tekstindeling {

void TLayoutMaker::Pin() {
  const size_t n = movables_.size();
  pinned_.assign(n, 0);
  fromStood_.assign(n, 0);
  if (before_ == nullptr) return;
  pins_.assign(n, {});
  std::vector<const TSheetTextLayout::TEntry*> was(n, nullptr);
  std::vector<uint8_t> stood(n, 0);
  for (size_t i = 0; i < n; ++i) {
    TMovable& m = movables_[i];
    const TSheetTextLayout::TEntry* e = before_->Find(entries_[size_t(m.Entry)].first);
    const uint32_t bit = 1u << m.Block;
    if (e == nullptr || (e->Laid & bit) == 0 || (e->WithBox & bit) == 0) continue;
    const TRect& box = e->Box[m.Block];
    const TPoint& o = e->Offset[m.Block];
    TRect r;
    // As large, but for the unit the rounding of a line's pitch may give or take where the
    // block's anchor moved.
    if (!BoxAt(m, o, r) || std::abs((r.Right - r.Left) - (box.Right - box.Left)) > 1 ||
        std::abs((r.Bottom - r.Top) - (box.Bottom - box.Top)) > 1)
      continue;
    // A block tied to an object that moved comes back as near its object as the sheet has room
    // for it now, so that a block once sent far does not stay far; where there is none, it keeps
    // as near where it stood as it can.
    if ((e->Tied & bit) != 0 && !(r == box)) {
      pins_[i] = {o, r, 0};
      fromStood_[i] = 1;
      continue;
    }
    was[i] = e;
    pins_[i] = {o, r, 0};
    stood[i] = r == box;
  }
  // The blocks that stand where they stood first, then those whose objects moved them along, each
  // in the order of the blocks, so that one edit of one layout gives one layout: of two that
  // would lie on each other, the one that stood there before the one that came, else the first.
  TBlockIndex back;
  back.Start(Bounds(), n);
  for (const uint8_t first : {1, 0})
    for (size_t i = 0; i < n; ++i) {
      if (was[i] == nullptr || stood[i] != first) continue;
      TMovable& m = movables_[i];
      const TRect& r = pins_[i].Box;
      TPlace there = pins_[i];
      bool free = UntangledCost(m, there) <= was[i]->Lying[m.Block];
      back.ForEach(r, [&](int32_t, const TRect& q) { free = free && !BoxesOverlap(r, q); });
      pinned_[i] = free ? 1 : 2;
      if (free) back.Put(int32_t(i), r);
    }
  // To the others a block that the last layout had is as a fixed text; it is searched no
  // further.
  for (size_t i = 0; i < n; ++i) {
    if (pinned_[i] == 0) continue;
    TMovable& m = movables_[i];
    grid_.AddBox(pins_[i].Box, ikBox, m.Entry, -1, true);
    placed_.Take(int32_t(i), m.Places[size_t(m.At)].Box);
    placed_.Put(int32_t(i), pins_[i].Box);
  }
}

}  // namespace wexa::tekstindeling
