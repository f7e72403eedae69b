// Keeping the places of the blocks through an edit: before the search, each block stays where
// the last finished layout of the sheet had it, at the same offset from its object and written as
// large, where it costs no more there than it did and lies on no other block that stays. To the
// search such a block is a fixed text, a group of its own that no search moves.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/drawing/tekstindeling.h"

namespace wexa::tekstindeling {

void TLayoutMaker::Pin() {
  const size_t n = movables_.size();
  pinned_.assign(n, 0);
  if (before_ == nullptr) return;
  // In the order of the blocks, so that one edit of one layout gives one layout; of two that
  // would lie on each other, the first.
  pins_.assign(n, {});
  TBlockIndex back;
  back.Start(Bounds(), n);
  for (size_t i = 0; i < n; ++i) {
    TMovable& m = movables_[i];
    const TSheetTextLayout::TEntry* e = before_->Find(entries_[size_t(m.Entry)].first);
    const uint32_t bit = 1u << m.Block;
    if (e == nullptr || (e->Laid & bit) == 0 || (e->WithBox & bit) == 0) continue;
    const TPoint& o = e->Offset[m.Block];
    const TRect& was = e->Box[m.Block];
    TRect r;
    if (!BoxAt(m, o, r) || r.Right - r.Left != was.Right - was.Left || r.Bottom - r.Top != was.Bottom - was.Top)
      continue;
    // Where nothing came to lie that was not there, it reads there as it read and hides what
    // it hid: nothing, where the last layout could help it.
    TPlace there{o, r, 0};
    if (UntangledCost(m, there) > e->Lying[m.Block]) continue;
    bool free = true;
    back.ForEach(r, [&](int32_t, const TRect& q) { free = free && !BoxesOverlap(r, q); });
    if (!free) continue;
    pinned_[i] = 1;
    pins_[i] = {o, r, 0};
    back.Put(int32_t(i), r);
  }
  // A block that must move may take the place of one that could stay close to where it
  // belongs, within its own size of its default place: those are searched with it, and only
  // the blocks further away stay.
  std::vector<uint8_t> near(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (pinned_[i] != 0) continue;
    const TMovable& m = movables_[i];
    const TRect around = Widened(m.Places[0].Box, std::max(m.W, m.H));
    back.ForEach(around, [&](int32_t other, const TRect& q) {
      if (BoxesOverlap(around, q)) near[size_t(other)] = 1;
    });
  }
  for (size_t i = 0; i < n; ++i)
    if (near[i] != 0) pinned_[i] = 0;
  // To the others a block that stays is as a fixed text; it is searched no further.
  for (size_t i = 0; i < n; ++i) {
    if (pinned_[i] == 0) continue;
    TMovable& m = movables_[i];
    grid_.AddBox(pins_[i].Box, ikBox, m.Entry, -1, true);
    placed_.Take(int32_t(i), m.Places[size_t(m.At)].Box);
    placed_.Put(int32_t(i), pins_[i].Box);
  }
}

}  // namespace wexa::tekstindeling
