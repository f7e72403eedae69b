// The clearing of a sheet, last: over the whole sheet, each block that still lies on another, in
// order, moves to the cheapest place it has on no other block, of its own places or further out
// from where it belongs, the nearest first; a block that does not name its object and found none
// makes room at one of its own places where only a block or two that name theirs lie; and only
// a block with none such anywhere within reach of the widest search stays on another, at the
// place of its first few that covers least of the others. Each step judges against every block
// on the sheet, so blocks solved in separate groups never meet.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "core/drawing/tekstindeling.h"

namespace wexa::tekstindeling {

namespace {

// How far out from where it belongs a block on another looks for a place on no other block,
// in text sizes, and in steps of how many units at least.
constexpr int32_t FarReachSizes = 600;
constexpr int32_t FarStep = 8;
// What a unit further out costs there, against a unit of the move within its reach: a block
// stands crossed by a line rather than a few grid steps away from its own.
constexpr int32_t FarMoveWeight = 4;
// Of the places on no other block further out, the nearest so many are priced; and the places
// further out looked at over a sheet, at most so many times its blocks that lie clear and so many
// times those on another.
constexpr int32_t FarPriced = 16;
constexpr int64_t FarWorkPerBlock = 2000, FarWorkPerBlockOn = 3000;
// Beyond so many cells out, a ring is looked at only every so many cells, as many as it lies
// that many times further out.
constexpr int32_t FarFine = 16;
// How many of its places a block that does not name its object tries to make room at, and how
// many of its first a block with no place on no other block tries for the least covering.
constexpr int32_t RoomTries = 8;
constexpr size_t LeastTries = 64;

}  // namespace

// The state of one clearing: every block where it lies now, and what the blocks and what is
// drawn hold, by a raster over what they and the places looked at further out cover.
class TClearing {
 public:
  TClearing(TLayoutMaker& maker, std::vector<TPoint>& offsets, std::vector<TRect>& boxes)
      : m_(maker), offsets_(offsets), boxes_(boxes), first_(boxes) {}

  void Run() {
    const size_t n = m_.movables_.size();
    m_.untangling_ = true;
    all_.Start(m_.Bounds(), n);
    for (size_t i = 0; i < n; ++i) all_.Put(int32_t(i), boxes_[i]);
    for (size_t i = 0; i < n; ++i)
      if (OnAnother(int32_t(i), boxes_[i])) on_.push_back(int32_t(i));
    if (on_.empty()) return;
    MakeRasters();
    const std::vector<std::pair<int64_t, int32_t>> order = Order();
    for (const auto& entry : order) {
      const int32_t i = entry.second;
      if (m_.Stopped()) return;
      if (!OnAnother(i, boxes_[size_t(i)])) continue;  // the block it lay on moved
      const TFree f = FreeOf(i);
      if (f.Cost != std::numeric_limits<int64_t>::max()) MoveTo(i, f.Offset, f.Box);
    }
    if (!MakeRoom(order)) return;
    LeastCovering(order);
  }

 private:
  struct TFree {
    int64_t Cost = std::numeric_limits<int64_t>::max();
    TPoint Offset{};
    TRect Box{};
  };

  bool OnAnother(int32_t self, const TRect& r) {
    bool on = false;
    all_.ForEach(r, [&](int32_t other, const TRect& q) { on = on || (other != self && BoxesOverlap(r, q)); });
    return on;
  }

  // What the block at r costs with the others where they are.
  int64_t Pairs(int32_t self, const TRect& r) {
    int64_t total = 0;
    all_.ForEach(Widened(r, m_.maxGap_), [&](int32_t other, const TRect& q) {
      if (other != self) total += m_.PairCost(self, r, other, q);
    });
    return total;
  }

  void MoveTo(int32_t i, const TPoint& o, const TRect& r) {
    all_.Take(i, boxes_[size_t(i)]);
    offsets_[size_t(i)] = o;
    boxes_[size_t(i)] = r;
    all_.Put(i, r);
  }

  // Where the blocks stand, by a raster over what they and the places looked at further out
  // cover: a place is looked at closer only where it reaches into no cell another block holds.
  // And the symbols, marks, fixed texts and lines, told as near as a cell: a place further out
  // that reaches into none of their cells lies clear of all of them.
  void MakeRasters() {
    int32_t far = 0;
    TRect covered = boxes_.front();
    for (const TRect& r : boxes_)
      covered = {std::min(covered.Left, r.Left), std::min(covered.Top, r.Top), std::max(covered.Right, r.Right),
                 std::max(covered.Bottom, r.Bottom)};
    for (const int32_t i : on_) {
      const TMovable& m = m_.movables_[size_t(i)];
      far = std::max(far, FarReachSizes * std::abs(m.Size) + 2 * std::max(m.W, m.H));
    }
    const TRect looked = Widened(covered, far);
    blocks_.Start(looked, FarStep);
    for (const TRect& r : boxes_) blocks_.Add(r);
    blocks_.Sum();
    cell_ = blocks_.Cell();
    things_.Start(looked, cell_);
    for (const TRect& r : m_.boxes_) things_.AddReaching(r);
    for (const TSegment& l : m_.lines_) things_.AddLine(l);
    things_.Sum();
    // What looking further out may spend over the sheet, counted in places looked at: as much for
    // each block that lies clear of the others, enough for those on another where the sheet has
    // room for them, and a little for each on another, where it has hardly any.
    const size_t n = m_.movables_.size();
    budget_ = FarWorkPerBlock * int64_t(n - on_.size()) + FarWorkPerBlockOn * int64_t(on_.size());
  }

  // Where a block of each size could start on no cell another holds, made as they are asked
  // for: a block that could start nowhere within its reach, or further out, has no place there.
  const TCoverage& StartsFor(const TRect& box) {
    // Of a size no larger than the box's least reach into cells, in steps of two cells.
    const auto down = [](int32_t v) { return v < 4 ? v : v / 2 * 2; };
    const std::pair<int32_t, int32_t> size{down(std::max(1, (box.Right - box.Left) / cell_)),
                                           down(std::max(1, (box.Bottom - box.Top) / cell_))};
    for (const auto& [s, c] : starts_)
      if (s == size) return c;
    starts_.emplace_back(size, TCoverage{});
    blocks_.FreeStarts(size.first, size.second, starts_.back().second);
    return starts_.back().second;
  }

  // Each block still on another to its place, those with the most room around them first, so
  // that what looking further out may spend goes where it finds places; in order of the blocks
  // where their room is alike. A block that went back to where the last layout had it moves
  // only after those the search placed, so that one of those makes room for it rather than it
  // for them.
  std::vector<std::pair<int64_t, int32_t>> Order() {
    std::vector<std::pair<int64_t, int32_t>> order;
    for (const int32_t i : on_) {
      const TMovable& m = m_.movables_[size_t(i)];
      const TCellRect home = blocks_.Reaches(m.Places[0].Box);
      const int32_t r = (FarReachSizes * std::abs(m.Size) + std::max(m.W, m.H)) / cell_ + 2;
      order.push_back({-StartsFor(m.Places[0].Box).Count({home.X1 - r, home.Y1 - r, home.X1 + r, home.Y1 + r}), i});
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
      const bool backA = m_.pinned_[size_t(a.second)] != 0, backB = m_.pinned_[size_t(b.second)] != 0;
      return backA != backB ? backB : a.first < b.first;
    });
    return order;
  }

  // Whether a block of i could stand on the cells, none of which another block holds (those the
  // block itself held at first do not count).
  bool Clear(int32_t i, const TCellRect& c) const {
    const TCellRect own = blocks_.Holds(first_[size_t(i)]);
    int64_t count = blocks_.Count(c);
    const int32_t w = std::min(c.X2, own.X2) - std::max(c.X1, own.X1) + 1,
                  h = std::min(c.Y2, own.Y2) - std::max(c.Y1, own.Y1) + 1;
    if (w > 0 && h > 0) count -= int64_t(w) * h;
    return count == 0;
  }

  void Consider(int32_t i, TPlace& p, TFree& best) {
    if (OnAnother(i, p.Box)) return;
    const int64_t cost = m_.UntangledCost(m_.movables_[size_t(i)], p) + Pairs(i, p.Box);
    if (cost < best.Cost) best = {cost, p.Offset, p.Box};
  }

  // The cheapest place of the block on no other block, where it has one: of its own places, or
  // further out.
  TFree FreeOf(int32_t i) {
    TFree best;
    OwnPlaces(i, best);
    if (m_.movables_[size_t(i)].Named) FurtherOut(i, best);
    return best;
  }

  // Its own places, in order of their move, where one could start within its reach.
  void OwnPlaces(int32_t i, TFree& best) {
    TMovable& m = m_.movables_[size_t(i)];
    const TCoverage& free = StartsFor(m.Places[0].Box);
    const TCellRect reach = blocks_.Reaches(m_.ReachOf(m));
    if (free.Count(reach) == 0) return;
    for (size_t k = 0; m_.PlaceOf(m, k) != nullptr && m.Places[k].Move < best.Cost; ++k)
      if (Clear(i, blocks_.Reaches(m.Places[k].Box))) Consider(i, m.Places[k], best);
  }

  // A block that names its object may stand further out: ring by ring from its default place, a
  // cell at a time, from the first ring where one could start and while a place there could
  // cost less; from the first ring that has a place on no other block, those within the block's
  // own size further out are priced, and the cheapest taken.
  void FurtherOut(int32_t i, TFree& best) {
    TMovable& m = m_.movables_[size_t(i)];
    const TCoverage& free = StartsFor(m.Places[0].Box);
    const int32_t size = std::max(m.W, m.H) / cell_ + 2;
    const TCellRect home = blocks_.Reaches(m.Places[0].Box);
    const int32_t rings = (FarReachSizes * std::abs(m.Size) + cell_ - 1) / cell_;
    const auto around = [&](int32_t r) {
      return TCellRect{home.X1 - r - size, home.Y1 - r - size, home.X1 + r + size, home.Y1 + r + size};
    };
    if (free.Count(around(rings)) == 0) return;
    int32_t lo = 0, hi = rings;  // the first ring around which one could start
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (free.Count(around(mid)) > 0)
        hi = mid;
      else
        lo = mid + 1;
    }
    // Its box at every way the drawing writes it, found once each at an offset whole cells from
    // its default: the box at any such offset is one of them moved by whole cells.
    struct TWay {
      TPoint Offset;
      TRect Box;
      TCellRect Cells;
      bool Known = false;
    };
    TWay ways[27];
    int32_t last = rings, priced = 0, dirty = 0;
    bool cleanFound = false;
    const auto at = [&](int32_t ring, int32_t dx, int32_t dy) {
      const TPoint o{m.Default.X + cell_ * dx, m.Default.Y + cell_ * dy};
      TWay& way = ways[m_.LayoutOf(m, o)];
      if (!way.Known) {
        if (!m_.BoxAt(m, o, way.Box)) return;
        way = {o, way.Box, blocks_.Reaches(way.Box), true};
      }
      const int32_t cx = (o.X - way.Offset.X) / cell_, cy = (o.Y - way.Offset.Y) / cell_;
      const TCellRect cells = way.Cells.Moved(cx, cy);
      if (!Clear(i, cells)) return;
      // Of places clear of what is drawn, the nearest few are priced; of the others as many,
      // until one such is found.
      const bool clean = things_.Count(cells) == 0;
      if (!clean && (cleanFound || dirty >= FarPriced)) return;
      TPlace p{o,
               {way.Box.Left + cx * cell_, way.Box.Top + cy * cell_, way.Box.Right + cx * cell_,
                way.Box.Bottom + cy * cell_},
               FarMoveWeight * ring * cell_};
      if (OnAnother(i, p.Box)) return;
      ++(clean ? priced : dirty);
      if (clean && !cleanFound) {
        cleanFound = true;
        last = std::min(rings, ring + size);
      }
      Consider(i, p, best);
    };
    for (int32_t ring = std::max(1, lo - size);
         ring <= last && priced < FarPriced && int64_t(FarMoveWeight) * ring * cell_ < best.Cost; ++ring) {
      const int32_t stride = std::max(1, ring / FarFine);
      // The four sides of the ring, each from its corner on; a side where no block could start is
      // passed over whole.
      for (int32_t side = 0; side < 4 && priced < FarPriced; ++side) {
        const bool across = side == 0 || side == 2;  // the top and the bottom
        const int32_t at0 = side == 0 || side == 3 ? -ring : ring;
        const TCellRect strip = across ? TCellRect{home.X1 - ring - size, home.Y1 + at0 - size, home.X1 + ring + size,
                                                   home.Y1 + at0 + size}
                                       : TCellRect{home.X1 + at0 - size, home.Y1 - ring - size, home.X1 + at0 + size,
                                                   home.Y1 + ring + size};
        if (free.Count(strip) == 0) continue;
        for (int32_t t = -ring; t < ring && priced < FarPriced; t += stride) {
          if (--budget_ < 0) return;
          const int32_t u = side < 2 ? t : -t;
          at(ring, across ? u : at0, across ? at0 : u);
        }
      }
    }
  }

  // A block that does not name its object and found none of its places on no other block: of
  // its places where only a block or two that name theirs lie, the first where each of those
  // finds a place on no other block with it there. False when the clearing is to stop.
  bool MakeRoom(const std::vector<std::pair<int64_t, int32_t>>& order) {
    for (const auto& entry : order) {
      const int32_t i = entry.second;
      TMovable& m = m_.movables_[size_t(i)];
      if (m_.Stopped()) return false;
      if (m.Named || !OnAnother(i, boxes_[size_t(i)])) continue;
      int32_t tried = 0;
      for (size_t k = 0; m_.PlaceOf(m, k) != nullptr && tried < RoomTries; ++k) {
        const TPlace p = m.Places[k];
        std::vector<int32_t> in;
        bool named = true;
        all_.ForEach(p.Box, [&](int32_t other, const TRect& q) {
          if (other == i || !BoxesOverlap(p.Box, q)) return;
          in.push_back(other);
          named = named && m_.movables_[size_t(other)].Named;
        });
        if (in.empty() || !named || in.size() > 2) continue;
        ++tried;
        std::vector<std::tuple<int32_t, TPoint, TRect>> was{{i, offsets_[size_t(i)], boxes_[size_t(i)]}};
        MoveTo(i, p.Offset, p.Box);
        bool made = true;
        for (const int32_t b : in) {
          const TFree f = FreeOf(b);
          if (f.Cost == std::numeric_limits<int64_t>::max()) {
            made = false;
            break;
          }
          was.push_back({b, offsets_[size_t(b)], boxes_[size_t(b)]});
          MoveTo(b, f.Offset, f.Box);
        }
        if (made) break;
        for (auto it = was.rbegin(); it != was.rend(); ++it)
          MoveTo(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it));
      }
    }
    return true;
  }

  // Only a block with no such place anywhere stays on another: at the place of its first few,
  // and where it is, that costs least, where it covers least of the others.
  void LeastCovering(const std::vector<std::pair<int64_t, int32_t>>& order) {
    for (const auto& entry : order) {
      const int32_t i = entry.second;
      TMovable& m = m_.movables_[size_t(i)];
      if (m_.Stopped()) return;
      if (!OnAnother(i, boxes_[size_t(i)])) continue;
      TPlace here{offsets_[size_t(i)], boxes_[size_t(i)], 0};
      int64_t least = m_.UntangledCost(m, here) - here.Move + Pairs(i, here.Box);
      const TPlace* to = nullptr;
      for (size_t k = 0; k < LeastTries && m_.PlaceOf(m, k) != nullptr; ++k) {
        TPlace& p = m.Places[k];
        const int64_t cost = m_.UntangledCost(m, p) - p.Move + Pairs(i, p.Box);
        if (cost < least) {
          least = cost;
          to = &p;
        }
      }
      if (to != nullptr) MoveTo(i, to->Offset, to->Box);
    }
  }

  TLayoutMaker& m_;
  std::vector<TPoint>& offsets_;
  std::vector<TRect>& boxes_;
  const std::vector<TRect> first_;  // where each block lay when the clearing began
  TBlockIndex all_;
  std::vector<int32_t> on_;  // the blocks on another when the clearing began
  TCoverage blocks_, things_;
  int32_t cell_ = FarStep;
  std::deque<std::pair<std::pair<int32_t, int32_t>, TCoverage>> starts_;
  int64_t budget_ = 0;
};

void TLayoutMaker::Clear(std::vector<TPoint>& offsets, std::vector<TRect>& boxes) {
  TClearing(*this, offsets, boxes).Run();
}

}  // namespace wexa::tekstindeling
