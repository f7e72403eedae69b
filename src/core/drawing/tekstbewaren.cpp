// Keeping the places of the blocks between two layouts of one sheet. After an edit most blocks
// stand where they stood among what stood around them: the places such a block may take, and
// what each costs it, are those the last layout found, so they are taken from it instead of
// made and costed anew; and a group of blocks all of which are as they were comes to what it
// came to. A block's key holds everything its places and their costs rest on: its presentation
// and those it is drawn from, what the maker gathered of it, and what lies on the sheet within
// the furthest any of its costs looks; a key that differs in anything makes the places anew, and
// a group is taken only where the keys of all its blocks are the same. The search itself runs as
// it would without them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>
#include <utility>

#include "core/drawing/tekstindeling.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::tekstindeling {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) { return HashMix(h, v); }
uint64_t Mix(uint64_t h, const void* p) { return Mix(h, uint64_t(reinterpret_cast<uintptr_t>(p))); }
uint64_t Mix(uint64_t h, const TRect& r) {
  return Mix(Mix(h, uint64_t(uint32_t(r.Left)) << 32 | uint32_t(r.Top)),
             uint64_t(uint32_t(r.Right)) << 32 | uint32_t(r.Bottom));
}
uint64_t Mix(uint64_t h, double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return Mix(h, bits);
}

// The furthest a point of the box lies from a shape: at one of its corners, as the distance to
// a box or a segment grows no faster inside a box than at its corners.
double FurthestFrom(const TRect& box, const TFieldShape& s) {
  double d = 0;
  for (const int32_t x : {box.Left, box.Right})
    for (const int32_t y : {box.Top, box.Bottom})
      d = std::max(d, s.IsLine ? BoxDistance(TRect{x, y, x, y}, s.X1, s.Y1, s.X2, s.Y2)
                               : BoxDistance(TRect{s.X1, s.Y1, s.X2, s.Y2}, double(x), double(y)));
  return d;
}

// The places of a block moved between it and what is kept of it.
template <class From, class To>
void MovePlaces(From& from, To& to) {
  to.Places = std::move(from.Places);
  to.Stream = std::move(from.Stream);
  to.Streaming = from.Streaming;
  to.Exhausted = from.Exhausted;
  std::copy(std::begin(from.Known), std::end(from.Known), std::begin(to.Known));
  to.KnownCount = from.KnownCount;
}

// No place's costs look further than this: a block that would is not kept.
constexpr double FurthestKept = 1e6;

}  // namespace

void TCellIndex::SumCells(const std::vector<uint64_t>& cells, std::vector<uint64_t>& sums) const {
  // Each cell's hash mixed with where it is (nothing for a cell with nothing in it), summed over
  // the cells above and left of it: the sum over a block of cells is then four of them.
  const size_t w = size_t(nx_) + 1;
  sums.assign(w * (size_t(ny_) + 1), 0);
  for (size_t y = 0; y < size_t(ny_); ++y)
    for (size_t x = 0; x < size_t(nx_); ++x) {
      const size_t c = y * size_t(nx_) + x;
      const uint64_t here = cells[c] == 0 ? 0 : Mix(c, cells[c]);
      sums[(y + 1) * w + x + 1] = here + sums[y * w + x + 1] + sums[(y + 1) * w + x] - sums[y * w + x];
    }
}

uint64_t TCellIndex::HashWithin(const std::vector<uint64_t>& sums, const TRect& r) const {
  int32_t cx1, cy1, cx2, cy2;
  Cells(r, cx1, cy1, cx2, cy2);
  const size_t w = size_t(nx_) + 1;
  const auto at = [&](int32_t x, int32_t y) { return sums[size_t(y) * w + size_t(x)]; };
  const uint64_t within = at(cx2 + 1, cy2 + 1) - at(cx1, cy2 + 1) - at(cx2 + 1, cy1) + at(cx1, cy1);
  uint64_t h = Mix(Mix(Mix(uint64_t(cell_), uint64_t(uint32_t(x0_)) << 32 | uint32_t(y0_)),
                       uint64_t(uint32_t(nx_)) << 32 | uint32_t(ny_)),
                   TRect{cx1, cy1, cx2, cy2});
  return Mix(h, within);
}

void TLayoutMaker::Remember(const TKardonObject* object, const TKardonObjectPresentatie* p) {
  if (keeping_) fingerprints_.push_back({p, PresentationFingerprint(object, p, result_)});
}

uint64_t TLayoutMaker::FieldKey(int32_t field) const {
  if (field < 0) return 0x2545F4914F6CDD1Dull;
  const TField& f = fields_[size_t(field)];
  uint64_t h = Mix(Mix(0, fieldOwners_[size_t(field)]), uint64_t(f.Node) | uint64_t(f.Element) << 1);
  for (const int32_t node : f.Nodes) h = Mix(h, node < 0 ? nullptr : fieldOwners_[size_t(node)]);
  return h;
}

uint64_t TLayoutMaker::ShapesKey(int32_t field) const {
  uint64_t h = FieldKey(field);
  if (field < 0) return h;
  for (int32_t i = fields_[size_t(field)].First; i >= 0; i = shapes_[size_t(i)].Next) {
    const TFieldShape& s = shapes_[size_t(i)];
    h = Mix(Mix(h, TRect{s.X1, s.Y1, s.X2, s.Y2}), uint64_t(s.IsLine));
  }
  return h;
}

uint64_t TLayoutMaker::KeyOf(TMovable& m) {
  const TKardonObjectPresentatie* p = entries_[size_t(m.Entry)].first;
  const TDrawnFrom& drawn = drawnFrom_[size_t(m.Entry)];
  if (p == nullptr || drawn.Count == 0) return 0;
  const std::span<const TKardonObjectPresentatie* const> from(drawn.Of, size_t(drawn.Count));
  uint64_t h = Mix(Mix(0, uint64_t(result_) | uint64_t(forced_) << 1), uint64_t(m.Block));
  for (const TKardonObjectPresentatie* q : from) {
    if (q == nullptr) {
      h = Mix(h, uint64_t(0));
      continue;
    }
    const auto it = std::lower_bound(fingerprints_.begin(), fingerprints_.end(), q,
                                     [](const auto& f, const void* v) { return std::less<const void*>()(f.first, v); });
    if (it == fingerprints_.end() || it->first != q) return 0;
    h = Mix(h, it->second);
  }
  // What the maker gathered of it.
  h = Mix(h, uint64_t(uint32_t(m.Size)) << 32 | uint32_t(m.Step));
  h = Mix(h, uint64_t(uint32_t(m.W)) << 32 | uint32_t(m.H));
  h = Mix(h, uint64_t(uint32_t(m.Pitch)) << 32 | uint32_t(m.Default.X));
  h = Mix(h, uint64_t(uint32_t(m.Default.Y)) << 32 | uint64_t(m.Upright) << 8 | uint64_t(m.Middle));
  h = Mix(h, uint64_t(m.OfNode) | uint64_t(m.OfElement) << 1 | uint64_t(m.OfSwitch) << 2 | uint64_t(m.Named) << 3 |
                 uint64_t(m.End) << 4 | uint64_t(m.Short) << 5);
  h = Mix(Mix(h, m.Symbol), m.Places[0].Box);
  for (int32_t f = 0; f < m.FrameCount; ++f) {
    const TFrame& fr = m.Frames[f];
    h = Mix(Mix(Mix(Mix(Mix(h, uint64_t(uint32_t(fr.Base.X)) << 32 | uint32_t(fr.Base.Y)), fr.Ux), fr.Uy), fr.Vx),
            fr.Vy);
    h = Mix(Mix(h, TRect{fr.Back, fr.Along, fr.In, fr.Out}), uint64_t(uint32_t(fr.Penalty)) << 32 |
                                                                  uint32_t(fr.AcrossCost));
  }
  h = Mix(Mix(h, uint64_t(m.FrameCount)), Mix(0, p));
  // Whose it is, and the shapes of the fields its costs measure to.
  h = Mix(Mix(h, ShapesKey(m.Field)), ShapesKey(m.EndNode));
  for (int32_t r = 0; r < m.RivalCount; ++r) h = Mix(h, ShapesKey(m.Rivals[r]));
  // What lies within the furthest any of its costs looks from a place: what it stands with, two
  // lines around it, and as far as its own field or symbol lies from the furthest place.
  const TRect& reach = ReachOf(m);
  double furthest = std::max({4.0 * m.Pitch, double(m.H) + 2.0 * m.Pitch, 2.0 * m.Pitch});
  if (m.Field >= 0) {
    // A field with nothing drawn is measured to from everywhere: such a block is not kept.
    if (fields_[size_t(m.Field)].First < 0) return 0;
    double field = FurthestKept;
    for (int32_t i = fields_[size_t(m.Field)].First; i >= 0; i = shapes_[size_t(i)].Next) {
      const TFieldShape& s = shapes_[size_t(i)];
      field = std::min(field, FurthestFrom(reach, s));
    }
    furthest = std::max(furthest, field);
  }
  if (m.OfNode || m.OfElement || m.OfSwitch) {
    const TFieldShape symbol{m.Symbol.Left, m.Symbol.Top, m.Symbol.Right, m.Symbol.Bottom, -1, false};
    furthest = std::max(furthest, FurthestFrom(reach, symbol));
  }
  if (!(furthest < FurthestKept)) return 0;
  const TRect area = Widened(reach, int32_t(std::ceil(furthest)) + 2);
  h = Mix(Mix(h, area), grid_.HashWithin(worldSums_, area));
  return h == 0 ? 1 : h;
}

void TLayoutMaker::TakeKept() {
  if (kept_ == nullptr) return;
  // What lies in each cell of the sheet: the items with their geometry and whose they are.
  const auto entryKey = [&](int32_t entry) {
    return entry < 0 ? uint64_t(0x6A09E667F3BCC909ull) : Mix(0, entries_[size_t(entry)].first);
  };
  // The four grids share their cells, so one sum holds them all, each item marked with its grid.
  const auto itemKeyIn = [&](uint64_t grid) {
    return [&, grid](const TItem& it) {
      uint64_t h = Mix(Mix(grid, it.Box), uint64_t(it.Kind) | uint64_t(it.Text) << 8);
      if (it.Kind == ikLine) h = Mix(h, TRect{it.X1, it.Y1, it.X2, it.Y2});
      return Mix(Mix(h, entryKey(it.Owner)), FieldKey(it.Field));
    };
  };
  std::sort(fingerprints_.begin(), fingerprints_.end(),
            [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
  std::vector<uint64_t> cells;
  grid_.HashCells(itemKeyIn(1), cells);
  nodeGrid_.HashCells(itemKeyIn(2), cells);
  elementGrid_.HashCells(itemKeyIn(3), cells);
  switchGrid_.HashCells(itemKeyIn(4), cells);
  grid_.SumCells(cells, worldSums_);
  keys_.assign(movables_.size(), 0);
  const std::vector<std::pair<uint64_t, uint32_t>>& keys = kept_->Keys;
  for (size_t i = 0; i < movables_.size(); ++i) {
    TMovable& m = movables_[i];
    keys_[i] = KeyOf(m);
    if (keys_[i] == 0) continue;
    const auto it = std::lower_bound(keys.begin(), keys.end(), std::pair<uint64_t, uint32_t>{keys_[i], 0});
    if (it == keys.end() || it->first != keys_[i]) continue;
    TKeptPlaces::TBlock& k = kept_->Blocks[it->second];
    if (k.Places.empty()) continue;
    MovePlaces(k, m);
    k.Places.clear();
  }
  // A group whose blocks all rest on what they rested on comes to what it came to.
  groupKeys_.assign(groups_.size(), 0);
  outcomes_.assign(groups_.size(), {});
  for (size_t g = 0; g < groups_.size(); ++g) {
    uint64_t h = Mix(Mix(0, uint64_t(groups_[g].size())), uint64_t(maxGap_));
    for (const int32_t i : groups_[g]) h = keys_[size_t(i)] == 0 || h == 0 ? 0 : Mix(h, keys_[size_t(i)]);
    groupKeys_[g] = h;
    if (h == 0) continue;
    const auto& kept = kept_->Groups;
    const auto it =
        std::lower_bound(kept.begin(), kept.end(), h, [](const auto& k, uint64_t v) { return k.first < v; });
    if (it != kept.end() && it->first == h && it->second.size() == groups_[g].size()) outcomes_[g] = it->second;
  }
}

void TLayoutMaker::Keep() {
  if (kept_ == nullptr) return;
  kept_->Keys.clear();
  kept_->Blocks.resize(movables_.size());
  for (size_t i = 0; i < movables_.size() && i < keys_.size(); ++i) {
    TMovable& m = movables_[i];
    TKeptPlaces::TBlock& k = kept_->Blocks[i];
    if (keys_[i] == 0) {
      k.Places.clear();
      continue;
    }
    kept_->Keys.push_back({keys_[i], uint32_t(i)});
    MovePlaces(m, k);
  }
  std::sort(kept_->Keys.begin(), kept_->Keys.end());
  kept_->Windows = std::move(windows_);
  std::stable_sort(kept_->Windows.begin(), kept_->Windows.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  kept_->Groups.clear();
  for (size_t g = 0; g < groups_.size() && g < outcomes_.size(); ++g)
    if (groupKeys_[g] != 0 && outcomes_[g].size() == groups_[g].size())
      kept_->Groups.emplace_back(groupKeys_[g], std::move(outcomes_[g]));
  std::stable_sort(kept_->Groups.begin(), kept_->Groups.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace wexa::tekstindeling
