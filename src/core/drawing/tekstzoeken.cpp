// The search that gives every text block of a sheet its place. The blocks fall into independent
// groups, those whose places may meet and those whose places may meet theirs, each solved on its
// own. In a group every block starts at its default place; then, in the order a saved network
// holds its objects, each block that costs more than its move (it lies on something, has a line
// through it, is taken for another's or lies on or beside another block) takes the place that
// lowers the layout's cost most: its own cheapest place with the others where they are, or a
// place whose blockers move to theirs; one that still costs much gets the deep tries, more places
// with blockers, its neighbourhood annealed, the blocks around it put back anew. The first round
// goes through every block; the rounds after it stop when no block lowers the cost or the group
// has spent its work, a count of the places priced that grows with its blocks. Last, blocks
// still lying on one another move off where one of them has a place on no other block. The cost
// of a block depends only on what lies near it, and every step on the order of the blocks alone,
// so the same sheet gives the same layout however it came to be, and a change leaves the groups
// far from it as they were.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>

#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstleiders.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::tekstindeling {

namespace {

// How often the blocks in conflict are gone through at most, and how hard a block tries each
// time: enough for what a crowded sheet asks. The first round moves each block alone; the quick
// rounds try a few places with one or two blockers moved; a block still costing more than a
// touch after them gets the deep tries: more places with blockers, then its neighbourhood
// annealed.
constexpr int32_t Rounds = 6;
constexpr TEffort Quick{3, 2, 0};
constexpr TEffort First{0, 2, 0};
constexpr TEffort Deep{12, 3, 1000};
constexpr int32_t DeepRounds = 4;
constexpr int32_t DeepFrom = 3000;
// The blocks around a block put back anew: that many of the nearest.
constexpr size_t RebuildCount = 12;
// A place that lies on something is no option for a neighbourhood.
constexpr int32_t CostLimit = 20000;
// A neighbourhood annealed: the blocks nearest where a block belongs, each with a few of its
// cheapest places a pitch apart, looked for among its first places, for a number of steps per
// block, from a temperature of a few touches down.
constexpr int32_t WindowSize = 16;
constexpr int32_t WindowOptions = 24;
constexpr int32_t WindowLook = 400;
constexpr int32_t WindowSteps = 300;
constexpr int64_t Heat = 3000;
constexpr double WindowHeat = double(Heat);
// A step's draw, in whole millionths; a change above the most any step costs is told as that,
// which keeps the test in whole numbers within their range.
constexpr int64_t Millionths = 1000000;
constexpr int64_t MostChange = int64_t(1) << 40;
// The work a group of blocks may spend beyond its first round: the pricing of a place of a block
// with what stands around it is one unit, a step of an annealing one. As much a block, and what a
// group of a few blocks shares besides, a smaller group the part its blocks are of it, so that
// what a sheet may spend grows with its blocks. Enough for a group of a crowded sheet to come to
// rest, and for the groups of a sheet as full as a network window shows (of some hundred
// stations) each; a grid mesh so dense that its blocks have no free places stops there, and the
// clearing of the sheet takes up what is left, tying a block near its object or sending it away.
constexpr int64_t WorkPerGroup = 300000;
constexpr int64_t WorkPerBlock = 600;
constexpr int64_t SmallGroup = 20;
// And what moving a block off another may spend after that, in how many rounds at most.
constexpr int64_t UntangleWorkPerBlock = 500;
constexpr int32_t UntangleRounds = 6;

// How far the temperature of a neighbourhood of n blocks has come down at each step, the same
// for every neighbourhood of that size, so reckoned once.
const std::vector<double>& Cooling(size_t n) {
  static const std::vector<std::vector<double>> tables = [] {
    std::vector<std::vector<double>> t(WindowSize + 1);
    for (size_t k = 1; k < t.size(); ++k) {
      const int64_t steps = int64_t(WindowSteps) * int64_t(k);
      t[k].resize(size_t(steps));
      for (int64_t step = 0; step < steps; ++step) t[k][size_t(step)] = std::pow(0.002, double(step) / double(steps));
    }
    return t;
  }();
  return tables[n];
}

// And its inverse, times the start: what a change is divided by at each step, up to rounding.
const std::vector<double>& Coldness(size_t n) {
  static const std::vector<std::vector<double>> tables = [] {
    std::vector<std::vector<double>> t(WindowSize + 1);
    for (size_t k = 1; k < t.size(); ++k)
      for (const double c : Cooling(k)) t[k].push_back(1 / (WindowHeat * c));
    return t;
  }();
  return tables[n];
}

// The remainder of a 64-bit draw by a small number, by multiplying: with the inverse of the
// divisor in 128 bits the product's top word is the remainder exactly for every draw and divisor,
// in a few multiplications where a division takes several times as long.
class TRemainder {
 public:
  explicit TRemainder(uint64_t d = 1) : d_(d), inverse_(~Wide(0) / d + 1) {}
  uint64_t Of(uint64_t a) const {
    const Wide low = inverse_ * a;
    return uint64_t(((Wide(uint64_t(low)) * d_ >> 64) + (low >> 64) * d_) >> 64);
  }

 private:
  __extension__ typedef unsigned __int128 Wide;
  uint64_t d_;
  Wide inverse_;
};

}  // namespace

void TLayoutMaker::Make() {
  Collect();
  Finish();
}

void TLayoutMaker::Collect() {
  // Room for what a sheet of the network's objects brings, made once: memory reserved and never
  // written costs nothing, a list that grows copies all it held.
  size_t objects = n_.TakLijst.size() + n_.SecundairLijst.size() + n_.DwTrafoLijst.size(), blocks = 0;
  for (const TKnooppunt* k : n_.KnoopLijst)
    if (k != nullptr) {
      objects += 1 + k->ElementLijst.size();
      blocks += 2 + 2 * k->ElementLijst.size();
    }
  blocks += 4 * n_.TakLijst.size() + n_.SecundairLijst.size();
  movables_.reserve(blocks);
  entries_.reserve(objects);
  drawnFrom_.reserve(objects);
  sources_.reserve(blocks);
  fields_.reserve(objects);
  fieldIds_.Reserve(objects);
  shapes_.reserve(2 * objects);
  boxMeta_.reserve(objects);
  lineField_.reserve(objects);
  Gather();
  out_.Obstacles = boxes_;
  out_.Lines = lines_;
}

void TLayoutMaker::CollectOnly(const std::vector<const TKardonObjectPresentatie*>& only) {
  only_ = &only;
  Gather();
  only_ = nullptr;
  out_.Obstacles = boxes_;
  out_.Lines = lines_;
}

namespace {
void SortEntries(std::vector<std::pair<const TKardonObjectPresentatie*, TSheetTextLayout::TEntry>>& entries) {
  const auto before = [](const void* a, const void* b) { return std::less<const void*>()(a, b); };
  // An entry is some hundreds of bytes: their keys are sorted with where each stands, and then
  // every entry moved once to its place, instead of swapping whole entries as a sort does.
  thread_local std::vector<std::pair<const void*, uint32_t>> keys;
  keys.clear();
  for (size_t i = 0; i < entries.size(); ++i) keys.push_back({entries[i].first, uint32_t(i)});
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    return before(a.first, b.first) || (a.first == b.first && a.second < b.second);
  });
  // Two entries of one presentation would come in the order the sort leaves them in: sorted so.
  if (std::adjacent_find(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first == b.first; }) !=
      keys.end()) {
    std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    return;
  }
  // Each cycle of the order in turn: the entry at its start aside, the rest each moved where the
  // one before it in the cycle left.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].second == uint32_t(i)) continue;
    auto aside = std::move(entries[i]);
    size_t to = i;
    for (size_t from = keys[to].second; from != i; from = keys[to].second) {
      entries[to] = std::move(entries[from]);
      keys[to].second = uint32_t(to);
      to = from;
    }
    entries[to] = std::move(aside);
    keys[to].second = uint32_t(to);
  }
}
}  // namespace

void TLayoutMaker::Finish() {
  // A sheet whose numbers the search cannot reckon with (a place beyond the range of a sheet's
  // coordinates) keeps every block where it stands.
  bool placed = true;
  try {
    Arrange();
  } catch (const std::exception&) {
    placed = false;
  }
  if (placed) Keep();
  out_.Entries = std::move(entries_);
  SortEntries(out_.Entries);
}

std::shared_ptr<TSheetTextLayout> TLayoutMaker::CarriedAlong(const TSheetTextLayout* last) const {
  auto layout = std::make_shared<TSheetTextLayout>(sheet_, result_, forced_);
  layout->Obstacles = boxes_;
  layout->Lines = lines_;
  layout->Entries = entries_;
  if (last != nullptr)
    for (const TMovable& m : movables_) {
      TEntry& e = layout->Entries[size_t(m.Entry)].second;
      const TSheetTextLayout::TEntry* was = last->Find(layout->Entries[size_t(m.Entry)].first);
      const uint8_t bit = uint8_t(1u << m.Block);
      TRect r;
      if (was != nullptr && (was->Laid & bit) != 0 && was->Default[m.Block] == m.Default &&
          BoxAt(m, was->Offset[m.Block], r, (was->Away & bit) != 0)) {
        e.Offset[m.Block] = was->Offset[m.Block];
        e.Box[m.Block] = r;
        e.Away |= was->Away & bit;
        // A tied block keeps its leader, drawn to where its object stands now.
        if ((was->Tied & bit) != 0) {
          e.Tied |= bit;
          e.Leader[m.Block] = r == was->Box[m.Block] ? was->Leader[m.Block] : GetStraightTextLeader(r, m.Target);
        }
        e.AwayFromHome |= was->AwayFromHome & bit;
        e.HomeAway |= was->HomeAway & bit;
        e.Home[m.Block] = was->Home[m.Block];
        e.HomeLying[m.Block] = was->HomeLying[m.Block];
      }
    }
  SortEntries(layout->Entries);
  return layout;
}

int64_t TLayoutMaker::CostNow(int32_t self) {
  TMovable& m = movables_[size_t(self)];
  TPlace& at = m.Places[size_t(m.At)];
  return CostOf(m, at) + PairCosts(self, at.Box);
}

void TLayoutMaker::Moved(int32_t self, int32_t from) {
  const TMovable& m = movables_[size_t(self)];
  if (from == m.At) return;
  ++epoch_;
  for (const TRect& r : {m.Places[size_t(from)].Box, m.Places[size_t(m.At)].Box})
    reachGrid_.ForEach(Widened(r, maxGap_), [&](int32_t block) {
      if (group_[size_t(block)] == group_[size_t(self)]) changed_[size_t(block)] = epoch_;
    });
}

int64_t TLayoutMaker::MoveTo(int32_t self, int32_t index) {
  TMovable& m = movables_[size_t(self)];
  if (index == m.At) return 0;
  const int64_t before = CostNow(self);
  Shift(self, index);
  return CostNow(self) - before;
}

// The work counted is what decides where a group's search stops: a move that leaves out a
// pricing nobody reads counts it all the same, and costs each place as MoveTo does (a place's
// own cost is reckoned once and kept), so that every search spends and stops as before.
int64_t TLayoutMaker::MoveTo(int32_t self, int32_t index, int64_t before) {
  TMovable& m = movables_[size_t(self)];
  if (index == m.At) return 0;
  CostOf(m, m.Places[size_t(m.At)]);
  ++work_;
  Shift(self, index);
  return CostNow(self) - before;
}

void TLayoutMaker::PutAt(int32_t self, int32_t index) {
  TMovable& m = movables_[size_t(self)];
  if (index == m.At) return;
  CostOf(m, m.Places[size_t(m.At)]);
  Shift(self, index);
  CostOf(m, m.Places[size_t(index)]);
  work_ += 2;
}

void TLayoutMaker::Shift(int32_t self, int32_t index) {
  TMovable& m = movables_[size_t(self)];
  placed_.Take(self, m.Places[size_t(m.At)].Box);
  m.At = index;
  placed_.Put(self, m.Places[size_t(index)].Box);
}

const TRect& TLayoutMaker::ReachOf(TMovable& m) {
  if (m.HaveReach) return m.Reach;
  const TRect& d = m.Places[0].Box;
  TRect r = d;
  for (int32_t f = 0; f < m.FrameCount; ++f) {
    const TFrame& fr = m.Frames[f];
    for (const int32_t a : {-fr.Back, fr.Along})
      for (const int32_t c : {-fr.In, fr.Out}) {
        const double x = fr.Base.X + a * fr.Ux + c * fr.Vx - m.Default.X;
        const double y = fr.Base.Y + a * fr.Uy + c * fr.Vy - m.Default.Y;
        const int32_t dx = int32_t(std::lround(x)), dy = int32_t(std::lround(y));
        r = {std::min(r.Left, d.Left + dx), std::min(r.Top, d.Top + dy), std::max(r.Right, d.Right + dx),
             std::max(r.Bottom, d.Bottom + dy)};
      }
  }
  // Where the drawing aligns the block another way to its anchor its box lies up to its own
  // width or height further, and written upright, its width either way.
  const int32_t wide = m.Upright == 0 ? m.W : std::max(m.W, m.H), high = m.Upright == 0 ? m.H : std::max(m.W, m.H);
  m.Reach = {r.Left - wide - maxGap_ - 1, r.Top - high - maxGap_ - 1, r.Right + wide + maxGap_ + 1,
             r.Bottom + high + maxGap_ + 1};
  m.HaveReach = true;
  return m.Reach;
}

void TLayoutMaker::GatherNear(int32_t self) {
  // Gathered for the same block while no block was put or taken since, they are what they were.
  if (nearOf_.Block == self && nearOf_.Version == placed_.Version()) return;
  TMovable& m = movables_[size_t(self)];
  const TRect& reach = ReachOf(m);
  near_.Start(reach, std::max(m.W, m.H), maxGap_);
  placed_.ForEach(reach, [&](int32_t other, const TRect& q) {
    if (other != self && group_[size_t(other)] == group_[size_t(self)]) near_.Add(other, q);
  });
  near_.Index();
  nearOf_ = {self, placed_.Version()};
}

TLayoutMaker::TBest TLayoutMaker::BestPlace(int32_t self) {
  TMovable& m = movables_[size_t(self)];
  TBest best{m.At, CostNow(self)};
  // The blocks any of its places may meet, by where they lie: found once a place needs them.
  bool gathered = false;
  const auto gather = [&] {
    GatherNear(self);
    gathered = true;
  };
  const auto consider = [&](int32_t k) {
    const TPlace& p = m.Places[size_t(k)];
    ++work_;
    if (k == m.At || p.Cost >= best.Total) return;
    if (!gathered) gather();
    int64_t total = p.Cost;
    const TRect& r = p.Box;
    const bool cheaper = near_.All(r, [&](int32_t other, const TRect& q) {
      total += PairCost(self, r, other, q);
      return total < best.Total;
    });
    if (cheaper) best = {k, total};
  };
  // Of the places whose cost is known, the cheapest first: none after one that costs as much
  // as the best can be cheaper.
  for (const int32_t k : m.ByCost) {
    if (m.Places[size_t(k)].Cost >= best.Total) break;
    consider(k);
  }
  // Those not yet looked at come in order of their move, which they cost at least.
  const size_t known = m.ByCost.size();
  while (PlaceBelow(m, m.Costed, best.Total) != nullptr) {
    const int32_t k = int32_t(m.Costed++);
    CostOf(m, m.Places[size_t(k)]);
    m.ByCost.push_back(k);
    consider(k);
  }
  if (m.ByCost.size() > known) {
    // By cost, then by index: each place told by one number of both, which sorts without looking
    // its cost up at every comparison; then the two runs merged.
    const auto keyOf = [&](int32_t k) {
      return uint64_t(uint32_t(m.Places[size_t(k)].Cost) ^ 0x80000000u) << 32 | uint32_t(k);
    };
    thread_local std::vector<uint64_t> fresh;
    thread_local std::vector<int32_t> merged;
    fresh.clear();
    for (size_t c = known; c < m.ByCost.size(); ++c) fresh.push_back(keyOf(m.ByCost[c]));
    std::sort(fresh.begin(), fresh.end());
    merged.clear();
    size_t a = 0, b = 0;
    while (a < known && b < fresh.size())
      merged.push_back(keyOf(m.ByCost[a]) < fresh[b] ? m.ByCost[a++] : int32_t(uint32_t(fresh[b++])));
    while (a < known) merged.push_back(m.ByCost[a++]);
    while (b < fresh.size()) merged.push_back(int32_t(uint32_t(fresh[b++])));
    m.ByCost.swap(merged);
  }
  return best;
}

bool TLayoutMaker::Improve(int32_t self, const TEffort& effort) {
  TMovable& m = movables_[size_t(self)];
  const int64_t now = CostNow(self);
  // Alone, with the others where they are; where that costs it no more than its move, nothing
  // better is to be had.
  const TBest alone = BestPlace(self);
  if (alone.Total == m.Places[size_t(alone.Index)].Move) {
    const int32_t from = m.At;
    PutAt(self, alone.Index);
    Moved(self, from);
    return alone.Index != from;
  }
  int64_t bestChange = alone.Total - now;
  std::vector<std::pair<int32_t, int32_t>> best{{self, alone.Index}}, chain;
  std::vector<int32_t> blockers;
  // To a place it costs nothing but its move at, whose blockers go to theirs.
  int32_t tried = 0;
  for (size_t c = 0; tried < effort.Chains && c < m.ByCost.size(); ++c) {
    const int32_t k = m.ByCost[c];
    const TPlace& p = m.Places[size_t(k)];
    if (p.Cost >= now) break;
    if (p.Cost - p.Move > effort.Lying || k == m.At) continue;
    Blockers(self, p.Box, blockers);
    if (blockers.empty() || blockers.size() > effort.Blockers) continue;
    ++tried;
    chain.assign(1, {self, m.At});
    // Every chain starts from where the blocks stood as the try began, the block's cost there
    // the one reckoned then.
    int64_t change = MoveTo(self, k, now);
    for (const int32_t other : std::vector<int32_t>(blockers)) {
      chain.push_back({other, movables_[size_t(other)].At});
      change += MoveTo(other, BestPlace(other).Index);
    }
    if (change < bestChange) {
      bestChange = change;
      best.clear();
      for (const auto& [block, from] : chain) best.push_back({block, movables_[size_t(block)].At});
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) PutAt(it->first, it->second);
  }
  if (bestChange >= 0) return false;
  for (const auto& [block, to] : best) {
    const int32_t from = movables_[size_t(block)].At;
    PutAt(block, to);
    Moved(block, from);
  }
  return true;
}

int64_t TLayoutMaker::GroupCost(const std::vector<int32_t>& group) {
  int64_t total = 0;
  for (const int32_t b : group) total += CostNow(b);
  // A pair within the group counts once.
  for (size_t i = 0; i < group.size(); ++i)
    for (size_t j = i + 1; j < group.size(); ++j) {
      const TMovable &a = movables_[size_t(group[i])], &b = movables_[size_t(group[j])];
      total -= PairCost(group[i], a.Places[size_t(a.At)].Box, group[j], b.Places[size_t(b.At)].Box);
    }
  return total;
}

std::vector<int32_t> TLayoutMaker::TakeOff(const std::vector<int32_t>& group) {
  std::vector<int32_t> was;
  for (const int32_t b : group) {
    const TMovable& g = movables_[size_t(b)];
    was.push_back(g.At);
    placed_.Take(b, g.Places[size_t(g.At)].Box);
  }
  return was;
}

bool TLayoutMaker::Rebuild(int32_t self) {
  TMovable& m = movables_[size_t(self)];
  const TRect here = m.Places[0].Box;
  // The block and the blocks nearest its default place, within its own size of it: those that
  // stand where it would read as its own.
  std::vector<std::pair<double, int32_t>> near;
  placed_.ForEach(Widened(here, std::max(m.W, m.H)), [&](int32_t other, const TRect& q) {
    if (other != self && group_[size_t(other)] == group_[size_t(self)]) near.push_back({BoxDistance(here, q), other});
  });
  std::sort(near.begin(), near.end());
  std::vector<int32_t> group{self};
  for (size_t i = 0; i < near.size() && group.size() <= RebuildCount; ++i) group.push_back(near[i].second);
  const int64_t before = GroupCost(group);
  const std::vector<int32_t> was = TakeOff(group);
  // Put back the largest first, each where it costs least with what is placed.
  std::vector<int32_t> order = group;
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    const TMovable &ma = movables_[size_t(a)], &mb = movables_[size_t(b)];
    return int64_t(ma.W) * ma.H > int64_t(mb.W) * mb.H;
  });
  for (const int32_t b : order) {
    TMovable& g = movables_[size_t(b)];
    g.At = BestPlace(b).Index;
    placed_.Put(b, g.Places[size_t(g.At)].Box);
  }
  if (GroupCost(group) < before) {
    for (size_t i = 0; i < group.size(); ++i) Moved(group[i], was[i]);
    return true;
  }
  for (size_t i = 0; i < group.size(); ++i) {
    TMovable& g = movables_[size_t(group[i])];
    placed_.Take(group[i], g.Places[size_t(g.At)].Box);
    g.At = was[i];
    placed_.Put(group[i], g.Places[size_t(g.At)].Box);
  }
  return false;
}

bool TLayoutMaker::SolveWindow(int32_t self) {
  TMovable& m = movables_[size_t(self)];
  const TRect home = m.Places[0].Box;
  // The blocks near where it belongs: those whose place or default lies within twice its size,
  // the nearest of them taken.
  const int32_t reach = 2 * std::max(m.W, m.H) + m.Pitch;
  thread_local std::vector<std::pair<double, int32_t>> near;
  near.clear();
  placed_.ForEach(Widened(home, reach), [&](int32_t other, const TRect& q) {
    if (other != self && group_[size_t(other)] == group_[size_t(self)]) near.push_back({BoxDistance(home, q), other});
  });
  const size_t taken = std::min(near.size(), size_t(WindowSize) - 1);
  std::partial_sort(near.begin(), near.begin() + std::ptrdiff_t(taken), near.end());
  std::vector<int32_t> group{self};
  for (size_t i = 0; i < taken; ++i) group.push_back(near[i].second);
  const size_t n = group.size();
  const int64_t before = GroupCost(group);
  const std::vector<int32_t> was = TakeOff(group);
  // Of each member its place now and its cheapest places a little apart, with what each costs
  // it with what stands around the group. At most a window of members with a few places each:
  // kept at hand, none asked of the heap in the steps below.
  struct TOption {
    int32_t Index;
    int64_t Cost;
  };
  std::array<std::array<TOption, WindowOptions>, WindowSize> options;
  std::array<std::array<TRect, WindowOptions>, WindowSize> boxes;  // where each lies
  // Whether a block at r lies too far from one at q, or anywhere within q, for anything: all four
  // sides told at once, as most pairs are far apart on some side the branches cannot foresee.
  const int32_t gap = maxGap_;
  const auto far = [gap](const TRect& r, const TRect& q) {
    return (q.Left - r.Right >= gap) | (r.Left - q.Right >= gap) | (q.Top - r.Bottom >= gap) |
           (r.Top - q.Bottom >= gap);
  };
  std::array<size_t, WindowSize> counts{};
  // Where each member's places lie together, and the blocks around the group that may cost
  // anything with one of them: what each place costs with those is summed from them alone.
  std::array<TRect, WindowSize> bounds;
  thread_local std::vector<std::pair<int32_t, TRect>> around;
  for (size_t i = 0; i < n; ++i) {
    TMovable& g = movables_[size_t(group[i])];
    TOption* kept = options[i].data();
    size_t& count = counts[i];
    // The corners of the places kept side by side, gone through at once for each place looked at.
    std::array<int32_t, WindowOptions> lefts, tops;
    const auto keep = [&](int32_t index) {
      const TRect& b = g.Places[size_t(index)].Box;
      kept[count] = {index, g.Places[size_t(index)].Cost};
      boxes[i][count] = b;
      lefts[count] = b.Left;
      tops[count] = b.Top;
      ++count;
    };
    CostOf(g, g.Places[size_t(was[i])]);
    keep(was[i]);
    const int32_t pitch = g.Pitch;
    for (size_t k = 0; count < size_t(WindowOptions) && k < size_t(WindowLook) && PlaceOf(g, k) != nullptr; ++k) {
      TPlace& p = g.Places[k];
      if (int32_t(k) == was[i]) continue;
      // Whether it lies a pitch from one kept is known without its cost, which takes longer; told
      // of all kept at once, without a branch each.
      const int32_t left = p.Box.Left, top = p.Box.Top;
      int32_t alike = 0;
      for (size_t c = 0; c < count; ++c)
        alike |= int32_t(std::abs(left - lefts[c]) < pitch) & int32_t(std::abs(top - tops[c]) < pitch);
      if (alike == 0 && CostOf(g, p) < CostLimit) keep(int32_t(k));
    }
    TRect& u = bounds[i];
    u = boxes[i][0];
    for (size_t o = 1; o < count; ++o) {
      const TRect& r = boxes[i][o];
      u = {std::min(u.Left, r.Left), std::min(u.Top, r.Top), std::max(u.Right, r.Right), std::max(u.Bottom, r.Bottom)};
    }
    // Every block that may cost anything with one of its places lies in a cell of the index the
    // place's reach touches, and so in one all of them together touch.
    around.clear();
    placed_.ForEach(Widened(u, maxGap_), [&](int32_t other, const TRect& q) {
      if (other != group[i] && group_[size_t(other)] == group_[size_t(group[i])]) around.push_back({other, q});
    });
    for (size_t o = 0; o < count; ++o) {
      const TRect& r = boxes[i][o];
      int32_t with = 0;
      for (const auto& [other, q] : around)
        if (!far(r, q)) with += PairCost(group[i], r, other, q);
      kept[o].Cost += with;
    }
    // Each place priced with what stands around it.
    work_ += int64_t(count);
  }
  // The annealing below rests on nothing but the members' places with what each costs, what
  // each pair of them costs where they stand, and where it starts: a neighbourhood the last
  // layout of the sheet annealed as it stands now comes to what it came to then.
  uint64_t key = 0;
  const TKeptPlaces::TAnnealed* annealed = nullptr;
  if (kept_ != nullptr) {
    key = HashMix(HashMix(HashMix(uint64_t(local_[size_t(self)]), uint64_t(n)), uint64_t(before)), uint64_t(maxGap_));
    for (size_t i = 0; i < n; ++i) {
      const TMovable& g = movables_[size_t(group[i])];
      key = HashMix(key, uint64_t(uint32_t(g.Pitch)) << 8 | uint64_t(g.End) | uint64_t(counts[i]) << 40);
      for (size_t o = 0; o < counts[i]; ++o) {
        const TRect& r = boxes[i][o];
        const TOption& p = options[i][o];
        key = HashMix(HashMix(HashMix(key, uint64_t(uint32_t(p.Index)) << 32 | uint32_t(p.Cost)),
                              uint64_t(uint32_t(r.Left)) << 32 | uint32_t(r.Top)),
                      uint64_t(uint32_t(r.Right)) << 32 | uint32_t(r.Bottom));
      }
      for (size_t j = i + 1; j < n; ++j) {
        const TMovable& h = movables_[size_t(group[j])];
        key = HashMix(key, uint64_t(g.Entry == h.Entry) | uint64_t(Rivals(g, h)) << 1);
      }
    }
    const auto& kept = kept_->Windows;
    const auto it = std::lower_bound(kept.begin(), kept.end(), key,
                                     [](const auto& k, uint64_t v) { return k.first < v; });
    if (it != kept.end() && it->first == key && it->second.Best.size() == n) annealed = &it->second;
  }
  // What the group costs at least: each member at its cheapest place with nothing within the
  // group costing anything between them. Where it costs that now, or the annealing comes to
  // it, nothing is to be had.
  int64_t bottom = 0;
  for (size_t i = 0; i < n; ++i)
    bottom += std::min_element(options[i].begin(), options[i].begin() + std::ptrdiff_t(counts[i]),
                               [](const TOption& a, const TOption& b) { return a.Cost < b.Cost; })
                  ->Cost;
  // The members whose places may meet a member's, the only ones a move of it costs with.
  std::array<std::array<uint8_t, WindowSize>, WindowSize> meets;
  std::array<size_t, WindowSize> meetCount{};
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (j != i && BoxesOverlap(Widened(bounds[i], maxGap_), bounds[j])) meets[i][meetCount[i]++] = uint8_t(j);
  std::array<size_t, WindowSize> at{}, best{};
  std::array<TRect, WindowSize> here;
  // Where the members stand, and their corners side by side, for a step to tell at once which
  // members lie near its place.
  std::array<int32_t, WindowSize> lefts{}, tops{}, rights{}, bottoms{};
  const auto stand = [&](size_t i, const TRect& r) {
    here[i] = r;
    lefts[i] = r.Left;
    tops[i] = r.Top;
    rights[i] = r.Right;
    bottoms[i] = r.Bottom;
  };
  for (size_t i = 0; i < n; ++i) stand(i, boxes[i][0]);
  // What member i at r costs with member j where it stands; most are too far off for anything.
  const auto pair = [&](size_t i, const TRect& r, size_t j) -> int32_t {
    const TRect& q = here[j];
    return far(r, q) ? 0 : PairCost(group[i], r, group[j], q);
  };
  // Of the members that may meet a member, those that may meet it at each of its places, a bit
  // each: with the others it costs nothing there wherever they stand.
  std::array<std::array<uint32_t, WindowOptions>, WindowSize> reaching{};
  for (size_t i = 0; i < n; ++i)
    for (size_t o = 0; o < counts[i]; ++o)
      for (size_t k = 0; k < meetCount[i]; ++k)
        if (!far(boxes[i][o], bounds[meets[i][k]])) reaching[i][o] |= uint32_t(1) << meets[i][k];
  // What each pair that may meet costs where they stand now, and what each member costs with
  // all the others, kept as they move, so that a step prices only the member's new place with
  // those it may meet there.
  std::array<int32_t, WindowSize * WindowSize> now{};
  std::array<int64_t, WindowSize> with{};
  std::array<int32_t, WindowSize> tried;
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < meetCount[i]; ++k) {
      const size_t j = meets[i][k];
      now[i * n + j] = pair(i, boxes[i][0], j);
      with[i] += now[i * n + j];
    }
  // Annealing, from where they stand: a member to one of its places, taken when it costs less
  // or, ever more rarely, a little more; the cheapest state met is kept.
  int64_t cost = before, least = before;
  uint64_t seed = 0x9E3779B97F4A7C15ull ^ (uint64_t(local_[size_t(self)]) * 0xBF58476D1CE4E5B9ull);
  const auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  const int64_t steps = int64_t(WindowSteps) * int64_t(n);
  const std::vector<double>& cooling = Cooling(n);
  const std::vector<double>& coldness = Coldness(n);
  const TRemainder ofMembers(n);
  std::array<TRemainder, WindowSize> ofPlaces;
  for (size_t i = 0; i < n; ++i) ofPlaces[i] = TRemainder(counts[i]);
  int64_t step = 0;
  for (; annealed == nullptr && step < steps && least > bottom; ++step) {
    const size_t i = size_t(ofMembers.Of(next()));
    if (counts[i] < 2) continue;
    const size_t o = size_t(ofPlaces[i].Of(next()));
    if (o == at[i]) continue;
    int64_t change = options[i][o].Cost - options[i][at[i]].Cost - with[i];
    // A step that costs more is taken with the chance exp(-change / temperature), the draw in
    // whole millionths, the temperature never above its start. Since exp(-x) < 1 / (1 + x) and
    // exp(-x) < 1 / (1 + x + x * x / 2), a draw above what the first gives at the start, told in
    // whole numbers, or above what the second gives now, by a margin far beyond the rounding of
    // either, is no chance: known without the power. What the member costs with the others at
    // its new place is never less than nothing, so a step refused for what its own places cost
    // alone is refused before the others are priced, with the draw it would have drawn then;
    // against the power a margin far above its rounding, so that no step taken once is refused
    // now.
    const int64_t alone = change;
    int64_t ticks = -1;
    double chance = 0;
    const auto beyond = [&](int64_t c) { return ticks * (Heat + std::min(c, MostChange)) > Millionths * Heat; };
    // The second told first by multiplying, with a margin twice its own: the product and the
    // quotient differ in their last bits alone, a billionth of a draw where it matters.
    const auto above = [&](double x, double margin) {
      return double(ticks) * (1 + x * (1 + x / 2)) > double(Millionths) + margin;
    };
    const auto hopeless = [&](int64_t c) {
      if (beyond(c) || above(double(c) * coldness[size_t(step)], 0.2)) return true;
      const double x = double(c) / (WindowHeat * cooling[size_t(step)]);
      if (above(x, 0.1)) return true;
      chance = std::exp(-x);
      return false;
    };
    const auto draw = [&] { return double(ticks) / double(Millionths); };
    if (change > 0) {
      ticks = int64_t(next() % uint64_t(Millionths));
      if (hopeless(change) || draw() >= chance * (1 + 1e-9)) continue;
    }
    // Of those it may meet there, the members that stand near enough now to cost anything, told
    // without a branch each; with the rest it costs nothing.
    const TRect& r = boxes[i][o];
    uint32_t costing = 0;
    for (uint32_t b = reaching[i][o]; b != 0; b &= b - 1) {
      const int j = std::countr_zero(b);
      const uint32_t apart = uint32_t(lefts[j] - r.Right >= gap) | uint32_t(r.Left - rights[j] >= gap) |
                             uint32_t(tops[j] - r.Bottom >= gap) | uint32_t(r.Top - bottoms[j] >= gap);
      costing |= (apart ^ 1u) << j;
    }
    // What it costs with each only adds, so a step the whole-number bound refuses part way is
    // refused whatever the rest cost: its draw is the one drawn once it costs more, as nothing
    // draws in between.
    bool refused = false;
    for (uint32_t b = costing; b != 0 && !refused; b &= b - 1) {
      const size_t j = size_t(std::countr_zero(b));
      tried[j] = PairCost(group[i], r, group[j], here[j]);
      change += tried[j];
      if (change > 0 && tried[j] > 0) {
        if (ticks < 0) ticks = int64_t(next() % uint64_t(Millionths));
        refused = beyond(change);
      }
    }
    if (refused) continue;
    if (change > 0) {
      if (ticks < 0) ticks = int64_t(next() % uint64_t(Millionths));
      // Where no other member met it there, both were reckoned above already.
      if (change != alone && hopeless(change)) continue;
      if (draw() >= chance) continue;
    }
    at[i] = o;
    stand(i, r);
    for (size_t k = 0; k < meetCount[i]; ++k) {
      const size_t j = meets[i][k];
      with[j] -= now[i * n + j];
      now[i * n + j] = now[j * n + i] = 0;
    }
    with[i] = 0;
    for (uint32_t b = costing; b != 0; b &= b - 1) {
      const size_t j = size_t(std::countr_zero(b));
      now[i * n + j] = now[j * n + i] = tried[j];
      with[i] += tried[j];
      with[j] += tried[j];
    }
    cost += change;
    if (cost < least) {
      least = cost;
      best = at;
    }
  }
  if (annealed != nullptr) {
    least = annealed->Better ? before - 1 : before;
    for (size_t i = 0; i < n; ++i) best[i] = annealed->Best[i];
    step = annealed->Steps;
  }
  // Each step priced a member at one of its places.
  work_ += step;
  const bool better = least < before;
  if (kept_ != nullptr) {
    TKeptPlaces::TAnnealed& outcome = windows_.emplace_back(key, TKeptPlaces::TAnnealed{better, step, {}}).second;
    for (size_t i = 0; i < n; ++i) outcome.Best.push_back(uint16_t(best[i]));
  }
  for (size_t i = 0; i < n; ++i) {
    TMovable& g = movables_[size_t(group[i])];
    g.At = better ? options[i][best[i]].Index : was[i];
    placed_.Put(group[i], g.Places[size_t(g.At)].Box);
    if (better) Moved(group[i], was[i]);
  }
  return better;
}

bool TLayoutMaker::Arrange() {
  // With nothing to place every block keeps its place.
  left_ = 0;
  if (movables_.empty()) return true;
  for (const auto& [field, node] : standsAt_) StandsAt(field, FieldOf(node, true));
  for (const auto& [movable, node] : endNodes_) movables_[size_t(movable)].EndNode = FieldOf(node, true);
  const TRect bounds = Bounds();
  grid_.Start(bounds, int32_t(boxes_.size() + room_.size() + nodeShapes_.size() + lines_.size()));
  for (size_t i = 0; i < boxes_.size(); ++i) grid_.AddBox(boxes_[i], ikBox, -1, boxMeta_[i].Field, boxMeta_[i].Text);
  for (const auto& [b, owner] : room_) grid_.AddBox(b, ikBox, owner);
  nodeGrid_.Start(bounds, int32_t(nodeShapes_.size()));
  for (const auto& [b, field] : nodeShapes_) {
    grid_.AddBox(b, ikShape, -1, field);
    nodeGrid_.AddBox(b, ikShape, -1, field);
  }
  switchGrid_.Start(bounds, int32_t(switchShapes_.size()));
  for (const auto& [b, entry] : switchShapes_) switchGrid_.AddBox(b, ikShape, entry);
  elementGrid_.Start(bounds, int32_t(elementShapes_.size()));
  for (const auto& [b, field] : elementShapes_) elementGrid_.AddBox(b, ikShape, -1, field);
  for (size_t i = 0; i < lines_.size(); ++i)
    grid_.AddLine(lines_[i].X1, lines_[i].Y1, lines_[i].X2, lines_[i].Y2, lineField_[i]);
  placed_.Start(bounds, movables_.size());
  for (size_t i = 0; i < movables_.size(); ++i) {
    TMovable& m = movables_[i];
    FindRivals(m);
    maxGap_ = std::max(maxGap_, m.Pitch);
    placed_.Put(int32_t(i), m.Places[0].Box);
  }
  // Where each block's places may lie: a block whose last try found nothing tries again only
  // once something moved there.
  Pin();
  std::vector<TRect> reaches(movables_.size());
  for (size_t i = 0; i < movables_.size(); ++i) reaches[i] = ReachOf(movables_[i]);
  reachGrid_.Start(bounds, reaches);
  FindGroups();
  TakeKept();
  changed_.assign(movables_.size(), 0);
  triedQuick_.assign(movables_.size(), 0);
  triedDeep_.assign(movables_.size(), 0);
  knownAt_.assign(movables_.size(), 0);
  known_.assign(movables_.size(), 0);
  for (size_t g = 0; g < groups_.size(); ++g) {
    if (Stopped()) return false;
    const std::vector<int32_t>& members = groups_[g];
    if (pinned_[size_t(members.front())] != 0) continue;  // a block that stays, alone
    if (g < outcomes_.size() && !outcomes_[g].empty()) {
      for (const TKeptPlaces::TPlaced& placed : outcomes_[g]) left_ += placed.Excess;
      continue;
    }
    Solve(members);
    if (Stopped()) return false;
    // What each block costs is reckoned anew for what is left.
    for (const int32_t i : members) knownAt_[size_t(i)] = 0;
    for (const int32_t i : members) {
      const int64_t excess = Excess(i);
      left_ += excess;
      if (g < groupKeys_.size() && groupKeys_[g] != 0) {
        const TPlace& at = movables_[size_t(i)].Places[size_t(movables_[size_t(i)].At)];
        outcomes_[g].push_back({at.Offset, at.Box, excess});
      }
    }
  }
  // Each block where its group came to, taken or solved; then the sheet cleared.
  std::vector<TPoint> offsets(movables_.size());
  std::vector<TRect> boxes(movables_.size());
  for (size_t i = 0; i < movables_.size(); ++i) {
    const size_t g = size_t(group_[i]);
    if (pinned_[i] != 0) {
      offsets[i] = pins_[i].Offset;
      boxes[i] = pins_[i].Box;
    } else if (g < outcomes_.size() && outcomes_[g].size() == groups_[g].size()) {
      offsets[i] = outcomes_[g][size_t(local_[i])].Offset;
      boxes[i] = outcomes_[g][size_t(local_[i])].Box;
    } else {
      const TPlace& at = movables_[i].Places[size_t(movables_[i].At)];
      offsets[i] = at.Offset;
      boxes[i] = at.Box;
    }
  }
  std::vector<uint8_t> state;
  std::vector<TSheetTextLayout::TEntry::TLeader> leaders;
  Clear(offsets, boxes, state, leaders);
  if (Stopped()) return false;
  for (size_t i = 0; i < movables_.size(); ++i) {
    TMovable& m = movables_[i];
    TEntry& e = EntryOf(m);
    const uint8_t bit = uint8_t(1u << m.Block);
    e.Offset[m.Block] = offsets[i];
    e.Box[m.Block] = boxes[i];
    const bool away = i < state.size() && state[i] == 2;
    if (i < state.size() && state[i] == 1) {
      e.Tied |= bit;
      e.Leader[m.Block] = leaders[i];
    }
    if (away) e.Away |= bit;
    TPlace there{offsets[i], boxes[i], 0};
    e.Lying[m.Block] = int32_t(std::min<int64_t>(UntangledCost(m, there), std::numeric_limits<int32_t>::max()));
    // Where it goes back to once it may, where the last layout had it elsewhere.
    const THome& home = homes_[i];
    if (home.Known && !(home.Offset == offsets[i] && home.Away == away)) {
      e.AwayFromHome |= bit;
      if (home.Away) e.HomeAway |= bit;
      e.Home[m.Block] = home.Offset;
      e.HomeLying[m.Block] = home.Lying;
    }
  }
  return left_ == 0;
}

void TLayoutMaker::FindGroups() {
  const size_t n = movables_.size();
  std::vector<int32_t> parent(n);
  for (size_t i = 0; i < n; ++i) parent[i] = int32_t(i);
  const auto root = [&](int32_t i) {
    while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
    return i;
  };
  // Blocks whose reaches share a cell of the index go together: a little more than those
  // whose reaches meet, found without looking at every pair.
  // A block that stays where the last layout had it is a group of its own, which no search
  // moves.
  reachGrid_.ForEachCell([&](std::span<const int32_t> blocks) {
    int32_t first = -1;
    for (const int32_t k : blocks) {
      if (pinned_[size_t(k)] != 0) continue;
      if (first < 0) {
        first = k;
        continue;
      }
      const int32_t a = root(first), b = root(k);
      if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
    }
  });
  // Each group in the order of its first block, its blocks in theirs.
  groups_.clear();
  group_.assign(n, -1);
  local_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const int32_t r = root(int32_t(i));
    if (group_[size_t(r)] < 0) {
      group_[size_t(r)] = int32_t(groups_.size());
      groups_.emplace_back();
    }
    group_[i] = group_[size_t(r)];
    local_[i] = int32_t(groups_[size_t(group_[i])].size());
    groups_[size_t(group_[i])].push_back(int32_t(i));
  }
}

int64_t TLayoutMaker::Excess(int32_t i) {
  if (changed_[size_t(i)] < knownAt_[size_t(i)]) return known_[size_t(i)];
  const TMovable& m = movables_[size_t(i)];
  known_[size_t(i)] = CostNow(i) - m.Places[size_t(m.At)].Move;
  knownAt_[size_t(i)] = epoch_ + 1;
  return known_[size_t(i)];
}

void TLayoutMaker::Solve(const std::vector<int32_t>& members) {
  work_ = 0;
  untangling_ = false;
  Search(members);
  Untangle(members);
}

bool TLayoutMaker::OnAnother(int32_t self) {
  const TMovable& m = movables_[size_t(self)];
  const TRect& r = m.Places[size_t(m.At)].Box;
  bool on = false;
  placed_.ForEach(r, [&](int32_t other, const TRect& q) {
    on = on || (other != self && group_[size_t(other)] == group_[size_t(self)] && BoxesOverlap(r, q));
  });
  return on;
}

void TLayoutMaker::Untangle(const std::vector<int32_t>& members) {
  // Text on text is the worst a layout can leave: of two blocks that still share a place, one
  // takes its cheapest place on no other block where it has one, whatever it lies on there, but
  // not far from its own symbol and nearer another of its kind, unless its first line names its
  // element. A block that found none tries again once something moved within its reach; what
  // still lies on another is left to the clearing of the whole sheet.
  untangling_ = true;
  const int64_t budget = work_ + UntangleWorkPerBlock * int64_t(members.size());
  for (const int32_t i : members) knownAt_[size_t(i)] = triedQuick_[size_t(i)] = 0;
  for (int32_t round = 0; round < UntangleRounds; ++round) {
    bool changed = false;
    for (const int32_t i : members) {
      if (work_ >= budget || Stopped()) return;
      if (changed_[size_t(i)] < triedQuick_[size_t(i)] || !OnAnother(i)) continue;
      TMovable& m = movables_[size_t(i)];
      const int32_t from = m.At;
      const int32_t to = FreePlace(i, budget).Index;
      if (to != from) {
        PutAt(i, to);
        Moved(i, from);
        changed = true;
      } else {
        triedQuick_[size_t(i)] = epoch_ + 1;
      }
    }
    if (!changed) break;
  }
}

TLayoutMaker::TBest TLayoutMaker::FreePlace(int32_t self, int64_t until) {
  TMovable& m = movables_[size_t(self)];
  TPlace& at = m.Places[size_t(m.At)];
  TBest best{m.At, UntangledCost(m, at) + PairCosts(self, at.Box)};
  GatherNear(self);
  for (size_t k = 0; work_ < until && PlaceOf(m, k) != nullptr; ++k) {
    if (int32_t(k) == m.At) continue;
    TPlace& p = m.Places[k];
    ++work_;
    int64_t total = UntangledCost(m, p);
    if (total >= best.Total) continue;
    const TRect& r = p.Box;
    const bool cheaper = near_.All(r, [&](int32_t other, const TRect& q) {
      if (BoxesOverlap(r, q)) return false;
      total += PairCost(self, r, other, q);
      return total < best.Total;
    });
    if (cheaper) best = {int32_t(k), total};
  }
  return best;
}

void TLayoutMaker::Search(const std::vector<int32_t>& members) {
  // What the group may spend: as much a block, and what a group of a few blocks shares, less for
  // a smaller one.
  const int64_t n = int64_t(members.size());
  const int64_t budget = WorkPerBlock * n + WorkPerGroup * std::min(n, SmallGroup) / SmallGroup;
  // Quick rounds until they change nothing, then one deep round over the blocks still in
  // trouble, and again, until a deep round finds nothing more to do; the first round in full,
  // the rest while the group has work left.
  std::vector<bool> inVain(members.size());  // by member, whether its neighbourhood gave nothing
  for (int32_t deep = 0; deep <= DeepRounds; ++deep) {
    for (int32_t round = 0; round < Rounds; ++round) {
      const bool first = round == 0 && deep == 0;
      bool changed = false;
      for (const int32_t i : members) {
        if ((!first && work_ >= budget) || Stopped()) return;
        if (changed_[size_t(i)] < triedQuick_[size_t(i)] || Excess(i) <= 0) continue;
        if (Improve(i, first ? First : Quick))
          changed = true;
        else
          triedQuick_[size_t(i)] = epoch_ + 1;
      }
      if (!changed) break;
    }
    if (deep == DeepRounds) break;
    bool changed = false;
    for (size_t k = 0; k < members.size(); ++k) {
      const int32_t i = members[k];
      if (work_ >= budget || Stopped()) return;
      const TMovable& m = movables_[size_t(i)];
      if (changed_[size_t(i)] < triedDeep_[size_t(i)] || Excess(i) < DeepFrom) continue;
      // A block that meets no other and lies where it costs no more than at its cheapest place
      // gains nothing from others moving: where nothing it is on, crosses or is taken for
      // depends on them, there is no better place for it.
      BestPlace(i);
      if (PairCosts(i, m.Places[size_t(m.At)].Box) == 0 && !m.ByCost.empty() &&
          m.Places[size_t(m.ByCost.front())].Cost >= m.Places[size_t(m.At)].Cost) {
        triedDeep_[size_t(i)] = epoch_ + 1;
        continue;
      }
      // A block whose neighbourhood was annealed and put back anew in vain is not given those
      // again when something near it moved: what moved there was a neighbour's own deep tries,
      // over much the same blocks, and a second annealing of them seldom finds what the first
      // missed, at the price of a whole one. It still tries its places with blockers moved.
      bool better = Improve(i, Deep);
      if (!better && !inVain[k]) {
        better = SolveWindow(i) || Rebuild(i);
        inVain[k] = !better;
      }
      if (!better) triedDeep_[size_t(i)] = epoch_ + 1;
      changed = better || changed;
    }
    if (!changed) break;
  }
}

}  // namespace wexa::tekstindeling
