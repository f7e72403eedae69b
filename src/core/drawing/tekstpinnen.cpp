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
  away_.assign(n, 0);
  homes_.assign(n, {});
  if (before_ == nullptr) return;
  pins_.assign(n, {});
  // Of each block the last layout had: where it stood and what that cost, whether it stood still
  // there, whether it was tied or away from an object that moved since, and where it goes back to.
  struct TWas {
    TPlace At{};
    bool Away = false;
    int32_t Lying = 0;
    bool Stood = false, Moved = false, Back = false;
    TRect HomeBox{};
  };
  std::vector<TWas> was(n);
  std::vector<uint8_t> had(n, 0);
  for (size_t i = 0; i < n; ++i) {
    TMovable& m = movables_[i];
    const TSheetTextLayout::TEntry* e = before_->Find(entries_[size_t(m.Entry)].first);
    const uint32_t bit = 1u << m.Block;
    if (e == nullptr || (e->Laid & bit) == 0 || (e->WithBox & bit) == 0) continue;
    const TRect& box = e->Box[m.Block];
    const TPoint& o = e->Offset[m.Block];
    TWas& w = was[i];
    w.Away = (e->Away & bit) != 0;
    TRect r;
    // As large, but for the unit the rounding of a line's pitch may give or take where the
    // block's anchor moved.
    if (!BoxAt(m, o, r, w.Away) || std::abs((r.Right - r.Left) - (box.Right - box.Left)) > 1 ||
        std::abs((r.Bottom - r.Top) - (box.Bottom - box.Top)) > 1)
      continue;
    had[i] = 1;
    w.At = {o, r, 0};
    w.Lying = e->Lying[m.Block];
    w.Stood = r == box;
    // A block tied to or away from an object that moved comes back as near its object as the
    // sheet has room for it now, so that a block once sent far does not stay far; where there is
    // none, it keeps as near where it stood as it can.
    w.Moved = (e->Tied & bit) != 0 || w.Away ? !w.Stood : false;
    // Where it stood before an edit made it leave, or where it stands.
    THome& home = homes_[i];
    if ((e->AwayFromHome & bit) != 0)
      home = {true, true, (e->HomeAway & bit) != 0, e->Home[m.Block], e->HomeLying[m.Block]};
    else
      home = {true, false, w.Away, o, w.Lying};
    // Back there, where that costs no more again than it did.
    TPlace at{home.Offset, {}, 0};
    w.Back = home.Elsewhere && BoxAt(m, home.Offset, at.Box, home.Away) && UntangledCost(m, at) <= home.Lying;
    w.HomeBox = at.Box;
  }
  // The blocks that stand where they stood first, then those whose objects moved them along, each
  // in the order of the blocks, so that one edit of one layout gives one layout: of two that
  // would lie on each other, the one that stood there before the one that came, else the first.
  // Those at home go first, then those that go back home, then those that stay away from it.
  TBlockIndex back;
  back.Start(Bounds(), n);
  const auto lies = [&](const TRect& r) {
    bool on = false;
    back.ForEach(r, [&](int32_t, const TRect& q) { on = on || BoxesOverlap(r, q); });
    return on;
  };
  const auto pin = [&](size_t i, const TPlace& at, bool away, int32_t lying) {
    TPlace there = at;
    const bool free = UntangledCost(movables_[i], there) <= lying && !lies(at.Box);
    pins_[i] = at;
    away_[i] = uint8_t(away);
    pinned_[i] = free ? 1 : 2;
    if (free) back.Put(int32_t(i), at.Box);
  };
  for (const uint8_t first : {1, 0})
    for (size_t i = 0; i < n; ++i)
      if (had[i] != 0 && !homes_[i].Elsewhere && !was[i].Moved && was[i].Stood == bool(first))
        pin(i, was[i].At, was[i].Away, was[i].Lying);
  for (size_t i = 0; i < n; ++i)
    if (had[i] != 0 && was[i].Back && !lies(was[i].HomeBox)) {
      pins_[i] = {homes_[i].Offset, was[i].HomeBox, 0};
      away_[i] = uint8_t(homes_[i].Away);
      pinned_[i] = 1;
      homes_[i].Elsewhere = false;
      back.Put(int32_t(i), was[i].HomeBox);
    }
  for (const uint8_t first : {1, 0})
    for (size_t i = 0; i < n; ++i)
      if (had[i] != 0 && pinned_[i] == 0 && homes_[i].Elsewhere && !was[i].Moved && was[i].Stood == bool(first))
        pin(i, was[i].At, was[i].Away, was[i].Lying);
  // A tied or away block whose object moved is searched anew, looking further out from where it
  // stood where nothing near its object serves.
  for (size_t i = 0; i < n; ++i)
    if (had[i] != 0 && pinned_[i] == 0 && was[i].Moved) {
      pins_[i] = was[i].At;
      fromStood_[i] = 1;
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
