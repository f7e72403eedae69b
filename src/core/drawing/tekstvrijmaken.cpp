// The clearing of a sheet, last, over the whole sheet and against every block on it, so that
// blocks solved in separate groups never meet. A block stands well where it lies on no other
// block, reads as its own object's (beside its own symbol, or the nearest symbol of its kind to
// its box is its object's) and lies on no symbol, mark or node bar. Each block that does not, in
// order, looks for such a place: among its own places and the places around where it belongs
// (its default place; for a block that had to leave where it stood after an edit, that place),
// the nearest. Where none near its object reads as its own, it takes the place whose leader, a
// short line to its object, is shortest and crosses least: no other block or leader, then the
// fewest symbols and lines; the leader reaches no further than the near reach. Where no such
// place is free either, it stands away from its object at the nearest free place further out,
// untied, opening with its object's name. It moves only where it stands better so. Blocks look
// again where a move made room near them, until none moves. What the blocks hold, and where the
// leaders run, is followed move by move. A block with no free place anywhere within reach makes
// room, or else takes the place of its first few that covers least of the others. Last, every
// tied block's leader is routed again among the blocks as they stand: straight, unless a line
// bent once crosses less.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstleiders.h"

namespace wexa::tekstindeling {

namespace {

// How far out from where it belongs a block looks for a free place at all, in text sizes; within
// how far it looks for one that reads as its own or is tied to it, which its leader reaches at
// most; in steps of how many units at least.
constexpr int32_t FarReachSizes = 600;
constexpr int32_t NearReachSizes = TSheetTextLayout::NearReachSizes;
constexpr int32_t FarStep = 8;
// Beyond so many cells out, a ring is looked at only every so many cells, as many as it lies
// that many times further out; of the places found there clear of what is drawn, so many are
// weighed.
constexpr int32_t FarFine = 8;
constexpr int32_t FarJudged = 16;
// How many of its own places a block looks at; and one whose leader crosses another's, last.
constexpr size_t OwnTries = 200;
constexpr size_t UncrossTries = 1000;
// How often the blocks look again where moves made room near them, at most.
constexpr int32_t Passes = 2;
// After so many moves what the blocks hold is gathered anew; between, the moves are noted.
constexpr size_t MovesNoted = 256;
// How many of its places a block with no free place, or none where it reads as its own, tries to
// make room at, and how many blocks at most make way for it there; how many of its first a block
// with no place on no other block tries for the least covering.
constexpr int32_t RoomTries = 8;
constexpr int32_t OwnRoomTries = 3;
constexpr size_t RoomMakers = 3;
constexpr size_t LeastTries = 64;
// What a leader's crossing adds to its length in the worth of a place, in text sizes: a symbol or
// a line of the drawing, and another block or leader (which ranks the place worse besides).
constexpr int32_t CrossDrawnSizes = 4;
constexpr int32_t CrossTextSizes = 8;

// How well a place serves a block, best first: it reads as its own, clear of what is drawn
// (cOwn), with a line through it (cOwnCrossed); it does not, and its leader crosses no other
// block or leader (cTied) or does (cTiedCrossed); it reads as its own on an element's or a
// switch's symbol, which it hides (cOwnOnSymbol); it stands away from its object, named, clear
// of what is drawn (cAway); it reads as its own on a node's symbol or bar or a mark, which hide
// the network most (cOwnOnNode); tied on a symbol (cTiedOnSymbol); away on a symbol
// (cAwayOnSymbol); it neither reads as its own nor is near enough to be tied, unnamed, which no
// block is left at (cLoose); it lies on another block.
enum TClass : int8_t {
  cOwn,
  cOwnCrossed,
  cTied,
  cTiedCrossed,
  cOwnOnSymbol,
  cAway,
  cOwnOnNode,
  cTiedOnSymbol,
  cAwayOnSymbol,
  cLoose,
  cOnBlock
};

// What a place is worth, the lower the better: a block that had to leave where it stood looks
// for a place that reads as its own clear of lines too (a line that came across it is a reason to
// move); any other keeps to the place the search chose for it unless it may read as its own or
// leave a symbol, a line through it weighed by the search alone.
int32_t Rank(int8_t c, bool repaired) {
  static constexpr int8_t searched[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return searched[c] + int32_t(repaired && c != cOwn);
}

// How a block stands where it is: reading as its own, tied by a leader, away from its object
// opening with its name, or none of these (a place the search gave it, which it leaves).
enum TState : uint8_t { sOwn, sTied, sAway, sLoose };

int32_t Chebyshev(const TPoint& a, const TPoint& b) {
  return int32_t(std::min<int64_t>(std::max(std::llabs(int64_t(a.X) - b.X), std::llabs(int64_t(a.Y) - b.Y)),
                                   std::numeric_limits<int32_t>::max()));
}

int64_t Overlap(const TCellRect& a, const TCellRect& b) {
  const int64_t w = int64_t(std::min(a.X2, b.X2)) - std::max(a.X1, b.X1) + 1;
  const int64_t h = int64_t(std::min(a.Y2, b.Y2)) - std::max(a.Y1, b.Y1) + 1;
  return w > 0 && h > 0 ? w * h : 0;
}

using TLeader = TSheetTextLayout::TEntry::TLeader;

double LeaderLength(const TLeader& l) {
  return std::hypot(double(l.Bend.X) - l.From.X, double(l.Bend.Y) - l.From.Y) +
         std::hypot(double(l.To.X) - l.Bend.X, double(l.To.Y) - l.Bend.Y);
}

// Whether two segments cross, each through the other's inside (meeting at an end is no crossing).
bool SegmentsCross(const TPoint& a1, const TPoint& a2, const TPoint& b1, const TPoint& b2) {
  const auto side = [](const TPoint& p, const TPoint& q, const TPoint& r) {
    const int64_t v = (int64_t(q.X) - p.X) * (int64_t(r.Y) - p.Y) - (int64_t(q.Y) - p.Y) * (int64_t(r.X) - p.X);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  const int32_t d1 = side(a1, a2, b1), d2 = side(a1, a2, b2), d3 = side(b1, b2, a1), d4 = side(b1, b2, a2);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// The pieces of a leader: from its box to the bend, where it bends, and on to its object.
template <class F>
void ForPieces(const TLeader& l, F f) {
  if (!(l.Bend == l.From)) f(l.From, l.Bend);
  f(l.Bend, l.To);
}

TRect PieceBounds(const TPoint& a, const TPoint& b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

}  // namespace

// What the blocks hold, by the cells of a raster, following every move: how many boxes hold each
// cell, and whether any does, as they lie now; where a block may start on no cell held, as the
// raster was last made, and the boxes taken off and put on since. A box holds every cell it
// reaches into; a place of a block lies on none of them where none of the cells it holds wholly
// is held, the block's own aside.
class THeldCells {
 public:
  void Start(const TRect& bounds, int32_t cell) { base_.Start(bounds, cell, false); }
  // Made anew from where the boxes lie now.
  void Make(const std::vector<TRect>& boxes) {
    for (TStarts& k : starts_) k.Fresh = false;
    changes_.clear();
    beyond_.clear();
    cells_.assign(size_t(base_.Columns()) * size_t(base_.Rows()), 0);
    words_ = (size_t(base_.Columns()) + 63) / 64;
    bits_.assign(words_ * size_t(base_.Rows()), 0);
    for (const TRect& r : boxes) AddToCells(Reaches(r), 1);
    made_ = bits_;
  }
  int32_t Cell() const { return base_.Cell(); }
  TCellRect Reaches(const TRect& r) const { return base_.Reaches(r); }
  TCellRect Holds(const TRect& r) const { return base_.Holds(r); }
  // How many of the boxes where they lie now hold cells of the block, a box counted once for
  // every such cell: of those noted since the raster was made reaching beyond it, the cells
  // beyond it too.
  int64_t Count(const TCellRect& c) const {
    const int32_t nx = base_.Columns(), ny = base_.Rows();
    const auto inside = [&](const TCellRect& k) {
      return TCellRect{std::max(k.X1, 0), std::max(k.Y1, 0), std::min(k.X2, nx - 1), std::min(k.Y2, ny - 1)};
    };
    const TCellRect in = inside(c);
    int64_t n = 0;
    for (int32_t y = in.Y1; y <= in.Y2; ++y)
      for (int32_t x = in.X1; x <= in.X2; ++x) n += cells_[size_t(y) * size_t(nx) + size_t(x)];
    for (const TChange& k : beyond_) n += k.Sign * (Overlap(k.Cells, c) - Overlap(inside(k.Cells), c));
    return n;
  }
  // Whether no box but the block's own, which holds the cells own where it lies, holds a cell of
  // the block c: where Count of c is no more than the cells both hold. Within the raster each
  // cell of own holds the block's box, so that no cell of c holds more than that box only where
  // Count is so: told row by row, stopping at the first held, by the bits of the cells held at
  // all (which lie close together) where a row meets no cell of own, else by each cell's count.
  bool Free(const TCellRect& own, const TCellRect& c) const {
    const int32_t nx = base_.Columns(), ny = base_.Rows();
    const auto within = [&](const TCellRect& k) { return k.X1 >= 0 && k.Y1 >= 0 && k.X2 < nx && k.Y2 < ny; };
    // A box narrower or lower than a cell holds none wholly.
    if (c.X1 > c.X2 || c.Y1 > c.Y2) return true;
    if (!within(c) || !within(own)) return Count(c) - Overlap(own, c) == 0;
    const bool ownColumns = c.X1 <= own.X2 && own.X1 <= c.X2;
    for (int32_t y = c.Y1; y <= c.Y2; ++y) {
      if (ownColumns && y >= own.Y1 && y <= own.Y2) {
        const int32_t* row = cells_.data() + size_t(y) * size_t(nx);
        for (int32_t x = c.X1; x <= c.X2; ++x)
          if (row[x] > int32_t(x >= own.X1 && x <= own.X2)) return false;
        continue;
      }
      const uint64_t* row = bits_.data() + size_t(y) * words_;
      const size_t a = size_t(c.X1) / 64, b = size_t(c.X2) / 64;
      const uint64_t first = ~uint64_t(0) << (c.X1 % 64), last = ~uint64_t(0) >> (63 - c.X2 % 64);
      if (a == b) {
        if ((row[a] & first & last) != 0) return false;
        continue;
      }
      if ((row[a] & first) != 0 || (row[b] & last) != 0) return false;
      for (size_t k = a + 1; k < b; ++k)
        if (row[k] != 0) return false;
    }
    return true;
  }
  // A box taken off at from and put on at to, noted; false, with nothing noted, once so many
  // moves are, when the raster is to be made anew.
  bool Moved(const TRect& from, const TRect& to) {
    if (changes_.size() + 2 > 2 * MovesNoted) return false;
    Note(Reaches(from), -1);
    Note(Reaches(to), 1);
    return true;
  }
  // Whether a block of the box's size may start in the block of cells on no cell a box holds:
  // false only where surely none can; but for the room boxes taken off since the raster was
  // made left, without sinceToo.
  bool MayStartIn(const TRect& box, const TCellRect& c, bool sinceToo = true, bool roomy = false) {
    // Of a size no larger than the cells the box holds (roomy: than those it reaches into but
    // one, a place with a cell's room round it), of a few sizes: up to four cells, then a power
    // of two or one and a half of one.
    const auto down = [](int32_t v) {
      if (v <= 4) return std::max(1, v);
      int32_t p = 4;
      while (2 * p <= v) p *= 2;
      return p + p / 2 <= v ? p + p / 2 : p;
    };
    const TCellRect cells = roomy ? Reaches(box) : Holds(box);
    const int32_t less = roomy ? 0 : 1;
    if (cells.X1 > cells.X2 || cells.Y1 > cells.Y2) return true;
    const std::pair<int32_t, int32_t> size{down(cells.X2 - cells.X1 + less), down(cells.Y2 - cells.Y1 + less)};
    // Beyond the raster nothing is known.
    if (c.X1 < 0 || c.Y1 < 0 || c.X2 + size.first > base_.Columns() || c.Y2 + size.second > base_.Rows()) return true;
    TStarts* starts = nullptr;
    for (TStarts& k : starts_)
      if (k.Size == size) starts = &k;
    if (starts == nullptr) starts = &starts_.emplace_back(TStarts{size, {}, false});
    if (!starts->Fresh) {
      starts->Free.Make(made_, base_.Columns(), base_.Rows(), size.first, size.second);
      starts->Fresh = true;
    }
    if (starts->Free.Any(c)) return true;
    if (!sinceToo) return false;
    // A box taken off since may have left room.
    const TCellRect wide{c.X1, c.Y1, c.X2 + size.first, c.Y2 + size.second};
    return std::any_of(changes_.begin(), changes_.end(),
                       [&](const TChange& k) { return k.Sign < 0 && Overlap(k.Cells, wide) > 0; });
  }

 private:
  struct TChange {
    TCellRect Cells;
    int32_t Sign;
  };
  // A change is added to the counts of the cells it holds within the raster; one reaching beyond
  // it is counted by itself there.
  void Note(const TCellRect& c, int32_t sign) {
    if (c.X1 > c.X2 || c.Y1 > c.Y2) return;
    AddToCells(c, sign);
    changes_.push_back({c, sign});
    if (c.X1 < 0 || c.Y1 < 0 || c.X2 >= base_.Columns() || c.Y2 >= base_.Rows()) beyond_.push_back({c, sign});
  }

  // The count of each cell of the raster, of the boxes where they lie now, within the raster.
  void AddToCells(const TCellRect& c, int32_t sign) {
    const int32_t nx = base_.Columns();
    const int32_t x1 = std::max(c.X1, 0), y1 = std::max(c.Y1, 0), x2 = std::min(c.X2, nx - 1),
                  y2 = std::min(c.Y2, base_.Rows() - 1);
    for (int32_t y = y1; y <= y2; ++y) {
      int32_t* row = cells_.data() + size_t(y) * size_t(nx);
      uint64_t* bits = bits_.data() + size_t(y) * words_;
      for (int32_t x = x1; x <= x2; ++x) {
        row[x] += sign;
        const uint64_t bit = uint64_t(1) << (x % 64);
        bits[x / 64] = row[x] > 0 ? bits[x / 64] | bit : bits[x / 64] & ~bit;
      }
    }
  }

  TCoverage base_;  // its cells, without counts of its own
  std::vector<int32_t> cells_;  // by row, each cell's count
  std::vector<uint64_t> bits_;   // by row, so many words a row, whether each cell is held
  std::vector<uint64_t> made_;   // and as the raster was last made
  size_t words_ = 1;
  std::vector<TChange> changes_, beyond_;
  // Of each size asked for, where a block of it may start, as the raster was last made (Fresh)
  // or before, its room kept to be filled again.
  struct TStarts {
    std::pair<int32_t, int32_t> Size;
    TFreeStarts Free;
    bool Fresh;
  };
  std::deque<TStarts> starts_;
};

// A block index over the sheet whose cells are laid out when the first block is put in: one
// that holds nothing, as the leaders do where no block is tied, takes no room for its quarter
// million cells, and answers as an empty one does.
class TLateBlockIndex {
 public:
  void Start(const TRect& bounds, size_t blocks) {
    bounds_ = bounds;
    blocks_ = blocks;
    started_ = false;
  }
  void Put(int32_t block, const TRect& r) {
    if (!started_) index_.Start(bounds_, blocks_);
    started_ = true;
    index_.Put(block, r);
  }
  void Take(int32_t block, const TRect& r) {
    if (started_) index_.Take(block, r);
  }
  template <class F>
  void ForEach(const TRect& r, F f) {
    if (started_) index_.ForEach(r, f);
  }
  template <class F>
  bool Any(const TRect& r, F f) const {
    return started_ && index_.Any(r, f);
  }
  int32_t LastIn(const TRect& r) const { return started_ ? index_.LastIn(r) : -1; }

 private:
  TBlockIndex index_;
  TRect bounds_{};
  size_t blocks_ = 0;
  bool started_ = false;
};

class TClearing {
 public:
  TClearing(TLayoutMaker& maker, std::vector<TPoint>& offsets, std::vector<TRect>& boxes, std::vector<uint8_t>& state,
            std::vector<TLeader>& leaders)
      : m_(maker), offsets_(offsets), boxes_(boxes), state_(state), leaders_(leaders), n_(boxes.size()) {}

  void Run() {
    m_.untangling_ = true;
    Start();
    if (!Passes_()) return;
    const std::vector<int32_t> on = OnBlocks();
    if (!on.empty()) {
      if (!MakeRoom(on)) return;
      LeastCovering(on);
    }
    if (!MakeRoomToReadAsOwn()) return;
    Tie();
    Uncross();
  }

 private:
  // A place looked at: its offset and box, how far it lies from where the block looks from, how
  // well it serves the block, how it would stand there and, tied, its leader.
  // Of places alike, one is awkward for each of these: it reads as its own only by the tie, a line
  // runs through it (its own object's too), it touches another block or stands closer than a line
  // to another end's, another block's leader runs through it, or, an end block read by its place,
  // it stands nearer a node close to its own than its own. Of tied places alike, the one whose
  // leader is worth least: the shortest, with what it crosses; of places away, the nearest its
  // object.
  struct TFound {
    TPoint Offset{};
    TRect Box{};
    int32_t Distance = std::numeric_limits<int32_t>::max();
    int8_t Class = cOnBlock;
    int32_t Rank = std::numeric_limits<int32_t>::max();
    int32_t Awkward = 0;
    int32_t Worth = 0;
    uint8_t State = sLoose;
    TLeader Leader{};
    bool Better(const TFound& o) const {
      if (Rank != o.Rank) return Rank < o.Rank;
      if (Awkward != o.Awkward) return Awkward < o.Awkward;
      if (Worth != o.Worth) return Worth < o.Worth;
      return Distance != o.Distance ? Distance < o.Distance : Class < o.Class;
    }
    // Nothing further off can serve better.
    bool Final() const { return Rank == 0 && Awkward == 0; }
  };

  // A leader as routed, with what it crosses: other blocks and leaders, and symbols and lines of
  // the drawing other than its own object's.
  struct TRoute {
    TLeader Leader{};
    int32_t Texts = 0, Drawn = 0;
    double Length = 0;
  };

  TMovable& M(int32_t i) { return m_.movables_[size_t(i)]; }
  // A block the search of an edit let stand where the last layout had it, that must leave it.
  bool Repaired(int32_t i) const { return m_.pinned_[size_t(i)] == 2; }
  // Whether the clearing may move the block at all.
  bool Movable(int32_t i) const { return m_.pinned_[size_t(i)] != 1; }
  // Where the block looks from: where it stood, for a block that had to leave it; else its
  // default place.
  TPoint Origin(int32_t i) { return Repaired(i) ? m_.pins_[size_t(i)].Offset : M(i).Default; }
  TRect Home(int32_t i) { return Repaired(i) ? m_.pins_[size_t(i)].Box : M(i).Places[0].Box; }
  // Where the block looks from further out: where it stood too for a tied block whose object
  // moved.
  bool FromStood(int32_t i) const { return Repaired(i) || m_.fromStood_[size_t(i)] != 0; }
  TPoint FarOrigin(int32_t i) { return FromStood(i) ? m_.pins_[size_t(i)].Offset : M(i).Default; }
  TRect FarHome(int32_t i) { return FromStood(i) ? m_.pins_[size_t(i)].Box : M(i).Places[0].Box; }
  // How long the block's leader may be.
  int32_t Reach(int32_t i) { return NearReachSizes * std::abs(M(i).Size); }

  // The blocks where they lie, the texts that keep their places among them; what the blocks
  // hold, by a raster over the sheet and as far out as any block may look; what is drawn; how
  // each block stands, and the leaders of those tied.
  void Start() {
    fixed_.clear();
    for (size_t k = 0; k < m_.boxes_.size(); ++k)
      if (m_.boxMeta_[k].Text) fixed_.push_back(m_.boxes_[k]);
    // The rasters reach as far out as the near reach of any block, and beyond the blocks as a
    // ring around them half as wide again as all blocks would fill standing side by side: most
    // places away from their objects lie within; further out they are looked at one by one.
    int32_t near = 0;
    double area = 0;
    const TRect bounds = m_.Bounds();
    TRect covered = bounds;
    for (size_t i = 0; i < n_; ++i) {
      const TRect& r = boxes_[i];
      covered = {std::min(covered.Left, r.Left), std::min(covered.Top, r.Top), std::max(covered.Right, r.Right),
                 std::max(covered.Bottom, r.Bottom)};
      const TMovable& m = m_.movables_[i];
      near = std::max(near, NearReachSizes * std::abs(m.Size) + 2 * std::max(m.W, m.H));
      area += double(m.W) * m.H;
    }
    const double around = double(covered.Right - covered.Left) + double(covered.Bottom - covered.Top);
    const double ring = 1.5 * (std::sqrt(around * around + 4 * area) - around) / 4;
    looked_ = Widened(covered, near + int32_t(std::min(ring, 1e7)));
    // The indexes over the sheet: what lies further out shares their outer cells.
    all_.Start(bounds, n_ + fixed_.size());
    const std::vector<TRect> held = HeldBoxes();
    for (size_t i = 0; i < held.size(); ++i) all_.Put(int32_t(i), held[i]);
    // The places the clearing leaves as it goes, and since when.
    vacated_.Start(bounds, VacatedRoom());
    lastLook_.assign(n_, -1);
    // How each block stands where the search or the last layout put it, the leaders of the tied
    // ones routed in order.
    leaderIndex_.Start(bounds, n_);
    settled_.assign(n_, 0);
    ownHere_.assign(n_, 2);
    state_.assign(n_, sLoose);
    leaders_.assign(n_, {});
    for (size_t i = 0; i < n_; ++i) {
      const int32_t b = int32_t(i);
      if (m_.away_[i] != 0) {
        state_[i] = sAway;
        continue;
      }
      ownHere_[i] = uint8_t(m_.ReadsAsOwn(M(b), boxes_[i]));
      if (ownHere_[i] != 0) {
        state_[i] = sOwn;
        continue;
      }
      TRoute route;
      if (RouteOf(b, boxes_[i], route)) SetState(b, sTied, route.Leader);
    }
  }

  // The rasters, made once a block looks away from its object: what the blocks, the texts that
  // keep their places and the symbols, marks and node bars hold, where a place away from its
  // object lies on nothing; and what is drawn, lines too, told as near as a cell (a place that
  // reaches into none of its cells lies clear of all of it).
  void MakeRasters() {
    if (rasters_) return;
    rasters_ = true;
    for (size_t k = 0; k < m_.boxes_.size(); ++k)
      if (!m_.boxMeta_[k].Text) drawn_.push_back(m_.boxes_[k]);
    for (const auto& [r, owner] : m_.room_) drawn_.push_back(r);
    held_.Start(looked_, FarStep);
    held_.Make(RasterBoxes());
    cell_ = held_.Cell();
    things_.Start(looked_, cell_);
    for (const TRect& r : m_.boxes_) things_.AddReaching(r);
    for (const auto& [r, owner] : m_.room_) things_.AddReaching(r);
    for (const TSegment& l : m_.lines_) things_.AddLine(l);
    things_.Sum();
  }

  std::vector<TRect> HeldBoxes() const {
    std::vector<TRect> held(boxes_.begin(), boxes_.end());
    held.insert(held.end(), fixed_.begin(), fixed_.end());
    return held;
  }
  std::vector<TRect> RasterBoxes() const {
    std::vector<TRect> held = HeldBoxes();
    held.insert(held.end(), drawn_.begin(), drawn_.end());
    return held;
  }

  // Every place left free is noted while there is room to number it: a block moves at most once
  // a pass, and in making room.
  size_t VacatedRoom() const { return size_t(Passes + 2 + 2 * RoomTries) * n_ + 1; }
  void Vacate(const TRect& r) {
    ++leaves_;
    if (vacatedCount_ < VacatedRoom()) vacated_.Put(int32_t(vacatedCount_++), r);
  }

  bool OnAnother(int32_t self, const TRect& r) {
    return all_.Any(r, [&](int32_t other, const TRect& q) { return other != self && BoxesOverlap(r, q); });
  }

  // What the block at r costs with the others where they are.
  int64_t Pairs(int32_t self, const TRect& r) {
    int64_t total = 0;
    all_.ForEach(Widened(r, m_.maxGap_), [&](int32_t other, const TRect& q) {
      if (other != self && size_t(other) < n_) total += m_.PairCost(self, r, other, q);
    });
    return total;
  }

  // How the block stands, and its leader where it is tied.
  void SetState(int32_t i, uint8_t state, const TLeader& leader) {
    if (state_[size_t(i)] == sTied) leaderIndex_.Take(i, GetTextLeaderBounds(leaders_[size_t(i)]));
    state_[size_t(i)] = state;
    leaders_[size_t(i)] = state == sTied ? leader : TLeader{};
    if (state == sTied) leaderIndex_.Put(i, GetTextLeaderBounds(leader));
  }

  void MoveTo(int32_t i, const TPoint& o, const TRect& r, uint8_t state, const TLeader& leader) {
    const TRect was = boxes_[size_t(i)];
    all_.Take(i, was);
    offsets_[size_t(i)] = o;
    boxes_[size_t(i)] = r;
    all_.Put(i, r);
    if (rasters_ && !held_.Moved(was, r)) held_.Make(RasterBoxes());
    ownHere_[size_t(i)] = 2;
    Vacate(was);
    SetState(i, state, leader);
  }
  void MoveTo(int32_t i, const TFound& f) {
    MoveTo(i, f.Offset, f.Box, f.State, f.Leader);
    settled_[size_t(i)] = f.Class == cTied && f.Awkward == 0;
  }

  // Whether the block, holding the cells own where it lies, could stand on the cells with no other
  // block holding any of them.
  bool CellsFree(const TCellRect& own, const TCellRect& c) const { return held_.Free(own, c); }

  // Whether another block's leader runs through the box.
  bool LedThrough(int32_t self, const TRect& r) {
    return leaderIndex_.Any(r, [&](int32_t other, const TRect&) {
      if (other == self) return false;
      bool through = false;
      ForPieces(leaders_[size_t(other)],
                [&](const TPoint& a, const TPoint& b) { through = through || SegmentCrossesBox(r, a.X, a.Y, b.X, b.Y); });
      return through;
    });
  }

  // What the route's leader crosses: other blocks and other leaders; the symbols and lines of
  // the drawing but its own object's and where it ends. Against a rival it stops once the route
  // can serve no better than that, as what it crosses only grows: false then, its counts short.
  bool Crossings(int32_t self, TRoute& route, const TRoute* rival = nullptr) {
    const TMovable& m = M(self);
    const TLeader& l = route.Leader;
    int32_t &texts = route.Texts, &drawn = route.Drawn;
    texts = drawn = 0;
    const auto beaten = [&] {
      return rival != nullptr &&
             std::tie(texts, drawn, route.Length) >= std::tie(rival->Texts, rival->Drawn, rival->Length);
    };
    bool lost = false;
    ForPieces(l, [&](const TPoint& a, const TPoint& b) {
      if (lost) return;
      const TRect piece = PieceBounds(a, b);
      all_.ForEach(piece, [&](int32_t other, const TRect& q) {
        texts += other != self && SegmentCrossesBox(q, a.X, a.Y, b.X, b.Y);
      });
      leaderIndex_.ForEach(piece, [&](int32_t other, const TRect&) {
        if (other == self) return;
        ForPieces(leaders_[size_t(other)], [&](const TPoint& c, const TPoint& d) { texts += SegmentsCross(a, b, c, d); });
      });
      if ((lost = beaten())) return;
      m_.grid_.Any(piece, [&](const TItem& it) {
        if (it.Kind == ikShape || it.Text || (it.Field >= 0 && it.Field == m.Field) || it.Owner == m.Entry) return false;
        bool crosses;
        if (it.Kind == ikBox) {
          const TRect& q = it.Box;
          const bool endsIn = l.To.X >= q.Left && l.To.X <= q.Right && l.To.Y >= q.Top && l.To.Y <= q.Bottom;
          crosses = !endsIn && SegmentCrossesBox(q, a.X, a.Y, b.X, b.Y);
        } else {
          crosses = SegmentsCross(a, b, {it.X1, it.Y1}, {it.X2, it.Y2});
        }
        drawn += crosses;
        return crosses && (lost = beaten());
      });
    });
    return !lost;
  }

  // The leader of the block at r: from the edge of its box nearest its object to its object,
  // straight from the nearest point or the middle of the nearest edge, or bent once square; of
  // those within its reach, the one that crosses fewest other blocks and leaders, then fewest
  // symbols and lines, then the shortest. False where even the shortest is longer than its reach.
  bool RouteOf(int32_t i, const TRect& r, TRoute& best) {
    const TLeader straight = GetStraightTextLeader(r, M(i).Target);
    const double reach = Reach(i);
    if (LeaderLength(straight) > reach) return false;
    const TPoint from = straight.From, to = straight.To;
    // The middle of the edge facing the object.
    TPoint edge = from;
    if (from.X == r.Left || from.X == r.Right)
      edge.Y = int32_t((int64_t(r.Top) + r.Bottom) / 2);
    else
      edge.X = int32_t((int64_t(r.Left) + r.Right) / 2);
    const TLeader routes[] = {straight, {edge, edge, to}, {from, {to.X, from.Y}, to}, {from, {from.X, to.Y}, to}};
    bool found = false;
    for (const TLeader& l : routes) {
      TRoute route{l, 0, 0, LeaderLength(l)};
      if (route.Length > reach || !Crossings(i, route, found ? &best : nullptr)) continue;
      if (!found || std::tie(route.Texts, route.Drawn, route.Length) < std::tie(best.Texts, best.Drawn, best.Length))
        best = route;
      found = true;
      // Straight and crossing nothing, no bent line serves better.
      if (best.Texts == 0 && best.Drawn == 0) break;
    }
    return true;
  }

  // How awkward the place is; told only as far as more than most, where it is more, the dearest
  // last.
  int32_t AwkwardAt(int32_t i, const TRect& r, int8_t c, int32_t most = std::numeric_limits<int32_t>::max()) {
    TMovable& m = M(i);
    const bool own = c == cOwn || c == cOwnCrossed || c == cOwnOnSymbol || c == cOwnOnNode;
    const bool byPlace = c != cAway && c != cAwayOnSymbol;
    int32_t awkward = int32_t(m_.grid_.Any(r, [&](const TItem& it) {
      return it.Kind == ikLine && LineThrough(r, it);
    }));
    awkward += int32_t(LedThrough(i, r)) + int32_t(byPlace && m.End && !m_.AtOwnNode(m, r));
    if (awkward > most) return awkward;
    awkward += int32_t(Pairs(i, r) > 0);
    if (awkward > most) return awkward;
    return awkward + int32_t(own && !m_.ReadsAsOwn(m, r, true));
  }

  // The place of the block at the offset, lying on no other block (on another, it serves worse
  // than any), as it would stand there unnamed: reading as its own, tied or neither. Only where it
  // could serve better than the best (or every place, with no best) is it weighed whole. Whether
  // it reads as its own there is owns where that is known (0 or 1, else 2); without awkward, a
  // place that ranks best of all leaves how awkward it is untold.
  TFound Judge(int32_t i, const TPoint& o, const TRect& box, int32_t d, const TFound* best = nullptr,
               uint8_t owns = 2, bool awkward = true) {
    TMovable& m = M(i);
    TFound f{o, box, d, cLoose};
    const bool repaired = Repaired(i);
    // On a symbol a place ranks at best as reading as its own there, on a node's symbol or bar or
    // a mark as reading as its own on that; where the best ranks better, nothing here serves
    // better, nor can a place tied on the symbol be taken for want of one away. Told before whose
    // it reads as, which costs more: most places near a block that found none near lie so. Both
    // are told in one look at what lies under it, as OnSymbol and OnNodeOrMark tell them; and
    // where the best ranks best of all, whether a line runs through it, which makes it awkward.
    int8_t lies = -1;  // 1 where it lies on a symbol, 0 where not, -1 not yet asked
    if (best != nullptr && best->Rank < Rank(cOwnOnNode, repaired)) {
      const bool node = best->Rank >= Rank(cOwnOnSymbol, repaired);  // whether on a node's tells
      const bool lines = best->Rank == 0;                              // whether a line through it tells
      bool symbol = false, onNode = false, crossed = false;
      m_.grid_.Any(box, [&](const TItem& it) {
        if (it.Kind == ikLine) {
          crossed = crossed || (lines && LineThrough(box, it));
          return false;
        }
        if (it.Kind != ikBox || it.Text || !BoxesOverlap(box, it.Box)) return false;
        symbol = symbol || it.Owner < 0 || it.Owner != m.Entry;
        onNode = onNode || (node && it.Field == NodeOrMark);
        return symbol && (!node || onNode);
      });
      if (symbol && (!node || onNode)) {
        f.Rank = std::numeric_limits<int32_t>::max();
        return f;
      }
      // Better than a best that ranks best of all only a place that reads as its own at that
      // rank too (what it reads as told last, which costs most): less awkward, or as awkward and
      // nearer or as near, its leader's worth none either way. A line through it is one awkward.
      if (crossed && (best->Awkward < 1 || (best->Awkward == 1 && d > best->Distance))) {
        f.Rank = std::numeric_limits<int32_t>::max();
        return f;
      }
      lies = int8_t(symbol);
    }
    const auto onSymbol = [&] { return lies >= 0 ? lies != 0 : m_.OnSymbol(m, box); };
    if (owns < 2 ? owns != 0 : m_.ReadsAsOwn(m, box)) {
      const bool symbol = onSymbol();
      // A line of its own through it is told by how awkward the place is.
      const bool lines = !symbol && m_.grid_.Any(box, [&](const TItem& it) {
        return it.Kind == ikLine && it.Field != m.Field && LineThrough(box, it);
      });
      f.Class = symbol ? (m_.OnNodeOrMark(box) ? cOwnOnNode : cOwnOnSymbol) : lines ? cOwnCrossed : cOwn;
      f.State = sOwn;
    } else {
      // Tied, by a leader that crosses nothing at best: which serves no better than a best that
      // reads as its own, nor is then kept for want of a place away.
      if (best != nullptr && best->Rank < Rank(cTied, repaired)) {
        f.Rank = std::numeric_limits<int32_t>::max();
        return f;
      }
      const TLeader straight = GetStraightTextLeader(box, m.Target);
      const double length = LeaderLength(straight);
      if (length > Reach(i)) {
        f.Rank = Rank(cLoose, repaired);
        return f;
      }
      // Asked only here, as a place too far for a leader is none whatever lies under it.
      const bool symbol = onSymbol();
      f.Class = symbol ? cTiedOnSymbol : cTied;
      f.State = sTied;
      f.Rank = Rank(f.Class, repaired);
      // A leader no shorter than the best one's cannot make it better; and of places that rank
      // below standing away, which the block may do, the one with the shortest leader is kept
      // unweighed, where nothing away is found.
      if (f.Rank > cap_) {
        if (fallback_.Rank > f.Rank || (fallback_.Rank == f.Rank && length < fallbackLength_)) {
          fallback_ = f;
          fallbackLength_ = length;
        }
        f.Rank = std::numeric_limits<int32_t>::max();
        return f;
      }
      if (best != nullptr && (f.Rank > best->Rank || (f.Rank == best->Rank && best->Awkward == 0 &&
                                                       int32_t(std::ceil(length)) > best->Worth))) {
        f.Rank = std::numeric_limits<int32_t>::max();
        return f;
      }
      // As awkward as told, where only one no more awkward than the best can serve better.
      const bool alike = best != nullptr && f.Rank == best->Rank;
      f.Awkward = AwkwardAt(i, box, f.Class, alike ? best->Awkward : std::numeric_limits<int32_t>::max());
      if (alike && f.Awkward > best->Awkward) return f;
      TRoute route;
      RouteOf(i, box, route);
      const int32_t size = std::abs(m.Size);
      if (!symbol && route.Texts > 0) f.Class = cTiedCrossed;
      f.Rank = Rank(f.Class, repaired);
      f.Leader = route.Leader;
      f.Worth = int32_t(std::ceil(route.Length)) + CrossDrawnSizes * size * route.Drawn +
                CrossTextSizes * size * route.Texts;
      return f;
    }
    f.Rank = Rank(f.Class, repaired);
    if (best != nullptr && f.Rank > best->Rank) return f;
    if (awkward || f.Rank != 0)
      f.Awkward = AwkwardAt(i, box, f.Class,
                            best != nullptr && f.Rank == best->Rank ? best->Awkward : std::numeric_limits<int32_t>::max());
    return f;
  }

  // Whether the block at r reads as its own clear of what is drawn.
  bool OwnAndClear(int32_t i, const TRect& r) {
    TMovable& m = M(i);
    return !m_.OnSymbol(m, r) && m_.ReadsAsOwn(m, r) && !m_.grid_.Any(r, [&](const TItem& it) {
      return it.Kind == ikLine && it.Field != m.Field && LineThrough(r, it);
    });
  }

  // The same of a place away from its object, the box opening with the object's name.
  TFound JudgeAway(int32_t i, const TPoint& o, const TRect& box, int32_t d, bool symbol) {
    TFound f{o, box, d, symbol ? cAwayOnSymbol : cAway};
    f.State = sAway;
    f.Rank = Rank(f.Class, Repaired(i));
    f.Awkward = AwkwardAt(i, box, f.Class);
    f.Worth = int32_t(std::ceil(BoxDistance(box, M(i).Target)));
    return f;
  }

  // How the block stands where it is; without whole, how awkward it stands there is untold where
  // it ranks best of all on no other block, where it stays.
  TFound Here(int32_t i, bool whole = true) {
    const TPoint& o = offsets_[size_t(i)];
    const TRect& r = boxes_[size_t(i)];
    const int32_t d = Chebyshev(o, Origin(i));
    TFound f;
    const bool away = state_[size_t(i)] == sAway;
    if (away)
      f = JudgeAway(i, o, r, d, m_.OnSymbol(M(i), r));
    else
      f = Judge(i, o, r, d, nullptr, ownHere_[size_t(i)], whole);
    if (OnAnother(i, r)) {
      if (!away && !whole && f.Rank == 0) f.Awkward = AwkwardAt(i, r, f.Class);
      f.Class = cOnBlock;
      f.Rank = Rank(cOnBlock, Repaired(i));
    }
    return f;
  }

  // The place at the offset, where it lies on no other block (known already where free says so)
  // and serves better than the best.
  void Consider(int32_t i, const TPoint& o, const TRect& box, TFound& best, const TPoint& from, bool free = false) {
    const int32_t d = Chebyshev(o, from);
    if (best.Final() && d >= best.Distance) return;
    if (!free && OnAnother(i, box)) return;
    const TFound f = Judge(i, o, box, d, &best);
    if (f.Better(best)) best = f;
  }

  void ConsiderAway(int32_t i, const TPoint& o, const TRect& box, TFound& best, const TPoint& from, bool symbol) {
    const int32_t d = Chebyshev(o, from);
    if (Rank(symbol ? cAwayOnSymbol : cAway, Repaired(i)) > best.Rank) return;
    const TFound f = JudgeAway(i, o, box, d, symbol);
    if (f.Better(best)) best = f;
  }

  // Its box at every way the drawing writes it, found once each at an offset whole steps from
  // where it looks from (so many steps across and down): the box at any such offset is one of
  // them moved by whole steps, and on a raster of cells of that step, the cells it reaches too.
  struct TWays {
    struct TWay {
      int32_t Dx, Dy;
      TRect Box;
      TCellRect Cells;
      bool Known = false;
    };
    TWay Of[27];
    int32_t Step;
    bool Cells;
    bool Away = false;  // the boxes of the block opening with its object's name
  };
  // The box at the offset o, dx and dy steps from where the block looks from; and the way it is
  // written there.
  bool At(int32_t i, TWays& ways, const TPoint& o, int32_t dx, int32_t dy, TRect& box, TCellRect& cells) {
    int32_t w;
    return At(i, ways, o, dx, dy, box, cells, w);
  }
  bool At(int32_t i, TWays& ways, const TPoint& o, int32_t dx, int32_t dy, TRect& box, TCellRect& cells,
          int32_t& w) {
    TMovable& m = M(i);
    w = m_.LayoutOf(m, o);
    TWays::TWay& way = ways.Of[w];
    if (!way.Known) {
      if (!m_.BoxAt(m, o, way.Box, ways.Away)) return false;
      way = {dx, dy, way.Box, ways.Cells ? held_.Holds(way.Box) : TCellRect{}, true};
    }
    const int32_t step = ways.Step, cx = dx - way.Dx, cy = dy - way.Dy;
    cells = way.Cells.Moved(cx, cy);
    box = {way.Box.Left + cx * step, way.Box.Top + cy * step, way.Box.Right + cx * step, way.Box.Bottom + cy * step};
    return true;
  }

  // Whether the block written the way w at dx and dy steps of the lattice near where it looks
  // from (no more than reach each way) lies on another block. The places of each way on one are
  // found at once, when the way is first asked: of the blocks near, each meets the box over a
  // span of steps across and one down.
  bool OnAnotherNear(int32_t i, const TWays& ways, int32_t w, int32_t dx, int32_t dy, int32_t reach) {
    const int32_t side = 2 * reach + 1;
    const size_t area = size_t(side) * size_t(side);
    uint8_t* on = nearOn_.data() + size_t(w) * area;
    if ((nearBuilt_ & (uint32_t(1) << w)) == 0) {
      nearBuilt_ |= uint32_t(1) << w;
      const TWays::TWay& way = ways.Of[w];
      const TRect& b = way.Box;
      const int64_t s = ways.Step;
      const TRect all{int32_t(b.Left + s * (-reach - way.Dx)), int32_t(b.Top + s * (-reach - way.Dy)),
                      int32_t(b.Right + s * (reach - way.Dx)), int32_t(b.Bottom + s * (reach - way.Dy))};
      // Rounded down: by a step that is a power of two, as the lattice's is, shifted.
      const int32_t shift = std::has_single_bit(uint64_t(s)) ? std::countr_zero(uint64_t(s)) : -1;
      const auto down = [&](int64_t a) { return shift >= 0 ? a >> shift : a >= 0 ? a / s : -((-a + s - 1) / s); };
      // The steps k from where the way was found at which the box from lo to hi along an axis
      // meets one from qlo to qhi: lo + s k < qhi and qlo < hi + s k.
      const auto span = [&](int32_t lo, int32_t hi, int32_t qlo, int32_t qhi, int32_t at, int32_t& k1, int32_t& k2) {
        k1 = int32_t(std::max<int64_t>(down(int64_t(qlo) - hi) + 1 + at, -reach));
        k2 = int32_t(std::min<int64_t>(down(int64_t(qhi) - lo - 1) + at, reach));
        return k1 <= k2;
      };
      // The blocks near, gathered once for every way: the ways' boxes lie apart by no more than
      // a box's extent.
      const auto within = [](const TRect& a, const TRect& r) {
        return a.Left >= r.Left && a.Top >= r.Top && a.Right <= r.Right && a.Bottom <= r.Bottom;
      };
      if (!within(all, nearRegion_)) {
        const TMovable& m = M(i);
        nearRegion_ = Widened(all, std::max(m.W, m.H) + int32_t(s));
        nearBlocks_.clear();
        all_.ForEach(nearRegion_, [&](int32_t other, const TRect& q) {
          if (other != i) nearBlocks_.push_back(q);
        });
      }
      // Each block's span of steps marked at its corners, then summed over the lattice.
      const size_t row = size_t(side) + 1;
      nearCount_.assign(row * row, 0);
      for (const TRect& q : nearBlocks_) {
        int32_t x1, x2, y1, y2;
        if (!span(b.Left, b.Right, q.Left, q.Right, way.Dx, x1, x2) ||
            !span(b.Top, b.Bottom, q.Top, q.Bottom, way.Dy, y1, y2))
          continue;
        const size_t a = size_t(x1 + reach), z = size_t(x2 + reach) + 1;
        const size_t t = size_t(y1 + reach) * row, u = (size_t(y2 + reach) + 1) * row;
        ++nearCount_[t + a];
        --nearCount_[t + z];
        --nearCount_[u + a];
        ++nearCount_[u + z];
      }
      for (size_t y = 0; y < size_t(side); ++y) {
        int32_t across = 0;
        int32_t* count = nearCount_.data() + y * row;
        const int32_t* above = y > 0 ? count - row : nullptr;
        uint8_t* out = on + y * size_t(side);
        for (size_t x = 0; x < size_t(side); ++x) {
          across += count[x];
          count[x] = above != nullptr ? across + above[x] : across;
          out[x] = uint8_t(count[x] > 0);
        }
      }
    }
    return on[size_t(dy + reach) * size_t(side) + size_t(dx + reach)] != 0;
  }

  // The best place of the block: its own places and those around where it looks from, ring by
  // ring, the nearest first; where none near reads as its own or is tied to it but on a symbol,
  // away from its object further out, ring by ring, up to the first ring that has a place clear
  // of symbols on no other block.
  TFound Look(int32_t i, bool awayToo = true, int32_t since = -1, const TFound* here = nullptr,
              const std::vector<TRect>* room = nullptr) {
    // Where it may stand away, no place ranked below that is weighed unless nothing away is found.
    cap_ = awayToo ? Rank(cAway, Repaired(i)) : std::numeric_limits<int32_t>::max();
    fallback_ = TFound{};
    TFound best = LookNear(i, here != nullptr ? *here : Here(i), since, room);
    cap_ = std::numeric_limits<int32_t>::max();
    // Away already, it keeps its place unless something near serves better; and it looks away
    // only where that may serve.
    if (awayToo && state_[size_t(i)] != sAway && AwayMayServe(i, best)) best = LookAway(i, best);
    return WithFallback(i, best, fallback_);
  }

  // A place near that serves better than one away: a block that stands away is read by its
  // name, where a reader looks for it beside its object first, and hiding a symbol beside its
  // own reads better than that.
  bool AwayMayServe(int32_t i, const TFound& best) const { return best.Rank >= Rank(cAway, Repaired(i)); }

  // Of the best found and the place with the shortest leader that ranked below standing away,
  // weighed now, the better.
  TFound WithFallback(int32_t i, const TFound& found, const TFound& fallback) {
    if (found.Rank <= fallback.Rank || fallback.Rank == std::numeric_limits<int32_t>::max()) return found;
    const TFound f = Judge(i, fallback.Offset, fallback.Box, fallback.Distance);
    return f.Better(found) ? f : found;
  }

  // The room left near the block since it last looked (the place noted then, since) that no
  // block has taken again; for a block away from its object, only room it fits in.
  void RoomLeft(int32_t i, int32_t since, std::vector<TRect>& room) {
    TMovable& m = M(i);
    room.clear();
    const bool away = state_[size_t(i)] == sAway;
    vacated_.ForEach(Widened(Home(i), NearReachSizes * std::abs(m.Size) + std::max(m.W, m.H) + cell_),
                     [&](int32_t k, const TRect& r) {
                       if (k > since && (!away || (r.Right - r.Left >= m.W && r.Bottom - r.Top >= m.H)) &&
                           !OnAnother(i, Widened(r, -2)))
                         room.push_back(r);
                     });
  }

  TFound LookNear(int32_t i, TFound best, int32_t since, const std::vector<TRect>* left = nullptr) {
    TMovable& m = M(i);
    const TPoint o = Origin(i);
    const int32_t size = std::abs(m.Size);
    const int32_t nearReach = NearReachSizes * size;
    // Looking again, only the places that reach into room left since it last looked can serve
    // better than before.
    std::vector<TRect> gathered;
    if (since >= 0 && left == nullptr) {
      RoomLeft(i, since, gathered);
      left = &gathered;
    }
    static const std::vector<TRect> none;
    const std::vector<TRect>& room = since >= 0 ? *left : none;
    if (since >= 0 && room.empty()) return best;
    TRect roomAll = room.empty() ? TRect{} : room.front();
    for (const TRect& q : room)
      roomAll = {std::min(roomAll.Left, q.Left), std::min(roomAll.Top, q.Top), std::max(roomAll.Right, q.Right),
                 std::max(roomAll.Bottom, q.Bottom)};
    // Of much room, the box that holds it all.
    const bool each = room.size() <= 8;
    const auto roomy = [&](const TRect& r) {
      return since < 0 ||
             (BoxesOverlap(r, roomAll) && (!each || std::any_of(room.begin(), room.end(), [&](const TRect& q) {
                                             return BoxesOverlap(r, q);
                                           })));
    };
    for (size_t k = 0; k < ownTries_ && m_.PlaceOf(m, k) != nullptr; ++k) {
      const TPlace& p = m.Places[k];
      if (roomy(p.Box)) Consider(i, p.Offset, p.Box, best, o);
    }
    TWays near{{}, FarStep, false};
    const auto ring = [&](int32_t r, int32_t stride, const auto& f) {
      if (r == 0) return f(0, 0);
      for (int32_t side = 0; side < 4; ++side)
        for (int32_t t = -r; t < r; t += stride) {
          const int32_t u = side < 2 ? t : -t, at0 = side == 0 || side == 3 ? -r : r;
          const bool across = side == 0 || side == 2;
          if (!f(across ? u : at0, across ? at0 : u)) return false;
        }
      return true;
    };
    const int32_t nearSteps = nearReach / FarStep;
    nearBuilt_ = 0;
    nearRegion_ = {};
    nearOn_.resize(std::size(near.Of) * size_t(2 * nearSteps + 1) * size_t(2 * nearSteps + 1));
    // Of the lattice, the steps whose places may reach into the room left, however written.
    int32_t kx1 = -nearSteps, kx2 = nearSteps, ky1 = -nearSteps, ky2 = nearSteps;
    if (since >= 0) {
      const TRect h = Widened(Home(i), std::max(m.W, m.H) + FarStep);
      const auto floorDiv = [](int64_t a, int64_t b) { return int32_t(a >= 0 ? a / b : -((-a + b - 1) / b)); };
      kx1 = std::max(kx1, floorDiv(int64_t(roomAll.Left) - h.Right, FarStep));
      kx2 = std::min(kx2, floorDiv(int64_t(roomAll.Right) - h.Left, FarStep) + 1);
      ky1 = std::max(ky1, floorDiv(int64_t(roomAll.Top) - h.Bottom, FarStep));
      ky2 = std::min(ky2, floorDiv(int64_t(roomAll.Bottom) - h.Top, FarStep) + 1);
    }
    for (int32_t r = 0; r <= nearSteps; ++r) {
      if (best.Final() && int64_t(r) * FarStep > best.Distance) break;
      ring(r, 1, [&](int32_t dx, int32_t dy) {
        if (dx < kx1 || dx > kx2 || dy < ky1 || dy > ky2) return true;
        const TPoint q{o.X + FarStep * dx, o.Y + FarStep * dy};
        TRect box;
        TCellRect cells;
        int32_t w;
        if (!At(i, near, q, dx, dy, box, cells, w) || (best.Final() && Chebyshev(q, o) >= best.Distance) ||
            !roomy(box) || OnAnotherNear(i, near, w, dx, dy, nearSteps))
          return true;
        Consider(i, q, box, best, o, true);
        return true;
      });
    }
    return best;
  }

  // The nearest place away from its object, opening with its name, where that serves better
  // than the best, searched outward from where the block belongs.
  TFound LookAway(int32_t i, TFound best) {
    TMovable& m = M(i);
    const int32_t size = std::abs(m.Size);
    MakeRasters();
    TWays ways{{}, cell_, true, true};
    // Further out, the block opening with its object's name: from the first ring around which a
    // block could start on no cell another holds.
    const int32_t blocks = std::max(m.W, m.H) / cell_ + 2;
    const int32_t rings = (FarReachSizes * size + cell_ - 1) / cell_;
    const TPoint fo = FarOrigin(i);
    const TRect farHome = FarHome(i);
    const TCellRect home = held_.Reaches(farHome);
    const TCellRect all{home.X1 - rings - blocks, home.Y1 - rings - blocks, home.X1 + rings + blocks,
                        home.Y1 + rings + blocks};
    if (!held_.MayStartIn(farHome, all)) return best;
    // First where a place has a cell's room round it, which is looked for soonest; where none is
    // found, wherever a place may be.
    for (const bool roomy : {true, false}) {
      const TFound found = LookAwayFrom(i, best, ways, fo, farHome, home, rings, roomy);
      if (found.Better(best)) return found;
    }
    return best;
  }

  TFound LookAwayFrom(int32_t i, TFound best, TWays& ways, const TPoint& fo, const TRect& farHome,
                      const TCellRect& home, int32_t rings, bool roomy) {
    TMovable& m = M(i);
    const int32_t blocks = std::max(m.W, m.H) / cell_ + 2;
    const TCellRect own = held_.Reaches(boxes_[size_t(i)]);
    const auto around = [&](int32_t r) {
      return TCellRect{home.X1 - r - blocks, home.Y1 - r - blocks, home.X1 + r + blocks, home.Y1 + r + blocks};
    };
    int32_t lo = 0, hi = rings;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (held_.MayStartIn(farHome, around(mid), false, roomy))
        hi = mid;
      else
        lo = mid + 1;
    }
    // The sides of a ring, each in runs of places written one way: a run is passed over where no
    // block of its box's size could start on the cells its places start on, as the raster was
    // last made.
    const auto sides = [&](int32_t r, int32_t stride, const auto& f) {
      if (r == 0) return f(0, 0);
      for (int32_t side = 0; side < 4; ++side) {
        const int32_t at0 = side == 0 || side == 3 ? -r : r;
        const bool across = side == 0 || side == 2;
        const auto step = [&](int32_t t, int32_t& dx, int32_t& dy) {
          const int32_t u = side < 2 ? t : -t;
          dx = across ? u : at0;
          dy = across ? at0 : u;
        };
        // The places from a on (so many steps apart) before b, all written one way: where no
        // block of the box's size could start on the cells they start on, passed over, else
        // halved until a few are left.
        const auto part = [&](const auto& self, const TWays::TWay& way, const TRect& box, int32_t a, int32_t b) -> bool {
          if (a >= b) return true;
          int32_t ax, ay, bx, by;
          step(a, ax, ay);
          step(a + (b - a - 1) / stride * stride, bx, by);
          const TCellRect c1 = way.Cells.Moved(ax - way.Dx, ay - way.Dy), c2 = way.Cells.Moved(bx - way.Dx, by - way.Dy);
          const TCellRect strip{std::min(c1.X1, c2.X1), std::min(c1.Y1, c2.Y1), std::max(c1.X1, c2.X1),
                                std::max(c1.Y1, c2.Y1)};
          const TCellRect reached{strip.X1, strip.Y1, strip.X2 + (c1.X2 - c1.X1), strip.Y2 + (c1.Y2 - c1.Y1)};
          if (Overlap(own, reached) == 0 && !held_.MayStartIn(box, strip, false, roomy)) return true;
          const int32_t n = (b - a + stride - 1) / stride;
          if (n > 4) {
            const int32_t mid = a + n / 2 * stride;
            return self(self, way, box, a, mid) && self(self, way, box, mid, b);
          }
          for (int32_t k = a; k < b; k += stride) {
            int32_t kx, ky;
            step(k, kx, ky);
            if (!f(kx, ky)) return false;
          }
          return true;
        };
        // The way a block is written changes only where its offset along the side comes near
        // zero: the places there are looked at one by one, those before and after in a run each.
        const int32_t base = across ? fo.X : fo.Y, band = 2 * DrawingGridStep;
        const auto down = [](int64_t a, int64_t d) { return int32_t(a >= 0 ? a / d : -((-a + d - 1) / d)); };
        int32_t ta, tb;  // the steps whose offsets lie within the band, unrounded to the stride
        if (side < 2) {
          ta = -down(int64_t(band) + base, cell_);
          tb = down(int64_t(band) - base, cell_);
        } else {
          ta = -down(int64_t(band) - base, cell_);
          tb = down(int64_t(band) + base, cell_);
        }
        // On the stride's grid from -r.
        const auto grid = [&](int32_t t) { return -r + (std::max(t, -r) + r + stride - 1) / stride * stride; };
        const int32_t bandFrom = std::min(grid(ta), r), bandTo = std::min(std::max(grid(tb + 1), bandFrom), r);
        const auto run = [&](int32_t a, int32_t b) {
          for (; a < b; a += stride) {
            int32_t dx, dy, w;
            step(a, dx, dy);
            TRect box;
            TCellRect cells;
            if (At(i, ways, {fo.X + cell_ * dx, fo.Y + cell_ * dy}, dx, dy, box, cells, w))
              return part(part, ways.Of[w], box, a, b);
            if (!f(dx, dy)) return false;
          }
          return true;
        };
        if (!run(-r, bandFrom)) return false;
        for (int32_t t = bandFrom; t < bandTo; t += stride) {
          int32_t dx, dy;
          step(t, dx, dy);
          if (!f(dx, dy)) return false;
        }
        if (!run(bandTo, r)) return false;
      }
      return true;
    };
    // While nothing left its place, the blocks only took room: a block of a size looking from
    // about where one looked before starts from about where that one found its place.
    const int32_t quantum = std::max(4, blocks);
    TRect named = farHome;
    m_.BoxAt(m, fo, named, true);
    const TCellRect span = held_.Reaches(named);
    const uint64_t key =
        HashMix(HashMix(HashMix(HashMix(uint64_t(uint32_t(home.X1 / quantum)), uint64_t(uint32_t(home.Y1 / quantum))),
                                uint64_t(uint32_t(span.X2 - span.X1))),
                        uint64_t(uint32_t(span.Y2 - span.Y1))),
                uint64_t(roomy));
    int32_t from = std::max(0, lo - blocks);
    if (const auto it = farFound_.find(key); it != farFound_.end() && it->second.first == leaves_)
      from = std::max(from, it->second.second - blocks - quantum);
    int32_t judged = 0;
    for (int32_t r = from; r <= rings && judged < FarJudged; ++r) {
      const int32_t stride = std::max(1, r / FarFine);
      const int32_t found = judged;
      sides(r, stride, [&](int32_t dx, int32_t dy) {
        const TPoint q{fo.X + cell_ * dx, fo.Y + cell_ * dy};
        TRect box;
        TCellRect cells;
        if (!At(i, ways, q, dx, dy, box, cells)) return true;
        if (!CellsFree(own, cells)) return true;
        if (OnAnother(i, box)) return true;
        // Clear of what is drawn at a glance, or else looked at closely.
        if (things_.Count(things_.Reaches(box)) != 0 && m_.OnSymbol(m, box)) {
          ConsiderAway(i, q, box, best, fo, true);
          return true;
        }
        ++judged;
        ConsiderAway(i, q, box, best, fo, false);
        return judged < FarJudged;
      });
      if (judged > found) {
        farFound_[key] = {leaves_, r};
        break;
      }
    }
    return best;
  }

  // Whether anything left room near the block since it last looked: within as far as the
  // place it has lies from where it looks from (but away from its object), or its near reach,
  // and its own size.
  bool RoomNear(int32_t i) {
    TMovable& m = M(i);
    // Away from its object, a block looks again for room near it only.
    const int32_t stands = state_[size_t(i)] == sAway ? 0 : Chebyshev(offsets_[size_t(i)], Origin(i));
    const int32_t reach = std::max(stands, NearReachSizes * std::abs(m.Size)) + std::max(m.W, m.H) + cell_;
    return vacated_.LastIn(Widened(Home(i), reach)) > lastLook_[size_t(i)];
  }


  // Each block that stands badly looks for a better place, in order; then again those near
  // which a move made room, until none moves. False when the clearing is to stop.
  bool Passes_() {
    std::vector<TRect> room;
    for (int32_t pass = 0; pass < Passes; ++pass) {
      bool moved = false;
      for (size_t j = 0; j < n_; ++j) {
        const int32_t i = int32_t(j);
        if (m_.Stopped()) return false;
        if (!Movable(i)) continue;
        // A block that looked already looks again only where room was made near it since.
        if (pass > 0 && (state_[j] == sOwn || settled_[j] != 0 || !RoomNear(i))) continue;
        const int32_t since = pass > 0 ? lastLook_[j] : -1;
        if (pass > 0) {
          RoomLeft(i, since, room);
          if (room.empty()) continue;
        }
        const TFound here = Here(i, false);
        if (here.Rank == 0) continue;
        lastLook_[j] = int32_t(vacatedCount_) - 1;
        const TFound best = Look(i, true, since, &here, pass > 0 ? &room : nullptr);
        if (best.Better(here)) {
          MoveTo(i, best);
          moved = true;
        }
      }
      if (!moved) break;
    }
    return true;
  }

  std::vector<int32_t> OnBlocks() {
    std::vector<int32_t> on;
    for (size_t i = 0; i < n_; ++i)
      if (Movable(int32_t(i)) && OnAnother(int32_t(i), boxes_[i])) on.push_back(int32_t(i));
    return on;
  }

  // A block with no place on no other block within reach: of its places where only a few blocks
  // that may move lie, the first where it reads as its own or is tied and each of those finds a
  // place on no other block with it there. False when the clearing is to stop.
  bool MakeRoom(const std::vector<int32_t>& on) {
    return MakeRoomFor(
        on, RoomTries, [&](int32_t i) { return OnAnother(i, boxes_[size_t(i)]); },
        [&](int32_t i, const TPlace& p) {
          return Judge(i, p.Offset, p.Box, Chebyshev(p.Offset, Origin(i))).State != sLoose;
        },
        [](int32_t) { return true; }, [](const TFound&, const TFound& f) { return f.Class != cOnBlock; },
        [](const TFound&) { return true; });
  }

  // A block tied to its object: of its places where it would read as its own, clear of what is
  // drawn, with only a few blocks there that the search places, the first where each of those
  // finds a place that serves it no worse than where it stood. (A block away from its object
  // found no place near it that would do.) False when the clearing is to stop.
  bool MakeRoomToReadAsOwn() {
    std::vector<int32_t> tied;
    for (size_t i = 0; i < n_; ++i)
      if (Movable(int32_t(i)) && state_[i] == sTied) tied.push_back(int32_t(i));
    return MakeRoomFor(
        tied, OwnRoomTries, [&](int32_t i) { return state_[size_t(i)] == sTied; },
        [&](int32_t i, const TPlace& p) { return OwnAndClear(i, p.Box); },
        [&](int32_t b) { return m_.pinned_[size_t(b)] == 0; },
        [](const TFound& was, const TFound& f) {
          return f.Class != cOnBlock && (f.Rank < was.Rank || (f.Rank == was.Rank && f.Awkward <= was.Awkward));
        },
        [&](const TFound& was) { return was.State == sAway; });
  }

  // For each of the blocks that still needs it (needs), at the first of its first places that
  // serves (fits) and where only a few blocks lie, each of which may make way
  // (yields), it moves there and those look for a place again, away from their objects too where
  // that may do (away, of where each stood); it stays there where each of them finds one that
  // will do (takes, weighed against where it stood), else all go back.
  template <class Needs, class Fits, class Yields, class Takes, class Away>
  bool MakeRoomFor(const std::vector<int32_t>& blocks, int32_t tries, Needs needs, Fits fits, Yields yields,
                   Takes takes, Away away) {
    for (const int32_t i : blocks) {
      TMovable& m = M(i);
      if (m_.Stopped()) return false;
      if (!needs(i)) continue;
      int32_t tried = 0;
      for (size_t k = 0; k < LeastTries && m_.PlaceOf(m, k) != nullptr && tried < tries; ++k) {
        const TPlace p = m.Places[k];
        std::vector<int32_t> in;
        bool movable = true;
        all_.ForEach(p.Box, [&](int32_t other, const TRect& q) {
          if (other == i || !BoxesOverlap(p.Box, q)) return;
          in.push_back(other);
          movable = movable && size_t(other) < n_ && Movable(other) && yields(other);
        });
        if (in.empty() || !movable || in.size() > RoomMakers || !fits(i, p)) continue;
        const TFound there = Judge(i, p.Offset, p.Box, Chebyshev(p.Offset, Origin(i)));
        ++tried;
        std::vector<TFound> before;
        for (const int32_t b : in) before.push_back(Here(b));
        std::vector<std::pair<int32_t, TFound>> was{{i, Here(i)}};
        MoveTo(i, there);
        bool made = true;
        for (size_t j = 0; j < in.size(); ++j) {
          const int32_t b = in[j];
          const TFound f = Look(b, away(before[j]));
          if (!takes(before[j], f)) {
            made = false;
            break;
          }
          was.push_back({b, Here(b)});
          MoveTo(b, f);
        }
        if (made) break;
        for (auto it = was.rbegin(); it != was.rend(); ++it) MoveTo(it->first, it->second);
      }
    }
    return true;
  }

  // Only a block with no such place anywhere stays on another: at the place of its first few,
  // and where it is, that costs least, where it covers least of the others, reading as its own or
  // tied there.
  void LeastCovering(const std::vector<int32_t>& on) {
    for (const int32_t i : on) {
      TMovable& m = M(i);
      if (m_.Stopped()) return;
      if (!OnAnother(i, boxes_[size_t(i)])) continue;
      TPlace here{offsets_[size_t(i)], boxes_[size_t(i)], 0};
      int64_t least = m_.UntangledCost(m, here) - here.Move + Pairs(i, here.Box);
      std::optional<TFound> to;
      for (size_t k = 0; k < LeastTries && m_.PlaceOf(m, k) != nullptr; ++k) {
        TPlace& p = m.Places[k];
        const int64_t cost = m_.UntangledCost(m, p) - p.Move + Pairs(i, p.Box);
        if (cost >= least) continue;
        const TFound f = Judge(i, p.Offset, p.Box, Chebyshev(p.Offset, Origin(i)));
        if (f.State == sLoose) continue;
        least = cost;
        to = f;
      }
      if (to) MoveTo(i, *to);
    }
  }

  // Last, with every block where it stays: each tied block's leader routed among them as they
  // stand; a block left neither reading as its own nor near enough to be tied opens with its
  // object's name where it stands.
  void Tie() {
    for (size_t i = 0; i < n_; ++i) {
      const int32_t b = int32_t(i);
      TRoute route;
      if (state_[i] == sTied && RouteOf(b, boxes_[i], route)) {
        SetState(b, sTied, route.Leader);
      } else if (state_[i] == sTied || state_[i] == sLoose) {
        TRect named;
        if (m_.BoxAt(M(b), offsets_[i], named, true)) MoveTo(b, offsets_[i], named, sAway, {});
      }
    }
  }

  // Whether the tied block's leader crosses another block's leader.
  bool CrossesALeader(int32_t i) {
    bool crosses = false;
    const TLeader& l = leaders_[size_t(i)];
    leaderIndex_.ForEach(GetTextLeaderBounds(l), [&](int32_t other, const TRect&) {
      if (other == i || crosses) return;
      ForPieces(l, [&](const TPoint& a, const TPoint& b) {
        ForPieces(leaders_[size_t(other)],
                  [&](const TPoint& c, const TPoint& d) { crosses = crosses || SegmentsCross(a, b, c, d); });
      });
    });
    return crosses;
  }

  // Of two leaders that cross as the blocks came to stand, each block looks once more near its
  // object for a place that reads as its own or whose leader crosses no other block or leader.
  void Uncross() {
    for (size_t j = 0; j < n_; ++j) {
      const int32_t i = int32_t(j);
      if (m_.Stopped()) return;
      if (state_[j] != sTied || !CrossesALeader(i)) continue;
      if (!Movable(i)) continue;
      const TFound here = Here(i);
      ownTries_ = UncrossTries;
      TFound best = Look(i, false, -1, &here);
      ownTries_ = OwnTries;
      if ((best.State == sOwn || best.Class == cTied) && best.Better(here)) MoveTo(i, best);
    }
  }

  TLayoutMaker& m_;
  std::vector<TPoint>& offsets_;
  std::vector<TRect>& boxes_;
  std::vector<uint8_t>& state_;  // by block, its TState
  std::vector<TLeader>& leaders_;
  const size_t n_;
  std::vector<TRect> fixed_;  // the texts that keep their places, by box
  std::vector<TRect> drawn_;  // the symbols, marks, node bars and the room around switches
  TRect looked_{};
  TBlockIndex all_;  // every block where it lies, the texts that keep their places after them
  TLateBlockIndex leaderIndex_;  // the tied blocks, by the bounds of their leaders
  // By block, 1 where it moved to a place tied by a leader that crosses nothing, as good as any
  // not reading as its own: it looks no further.
  std::vector<uint8_t> settled_;
  // By block, whether it reads as its own where it stands (0 or 1), as told when the clearing
  // started; 2 once it moved.
  std::vector<uint8_t> ownHere_;
  bool rasters_ = false;
  THeldCells held_;
  TCoverage things_;
  int32_t cell_ = FarStep;
  TLateBlockIndex vacated_;  // the places left free, numbered as they were left
  size_t vacatedCount_ = 0;
  size_t leaves_ = 0;  // how many places were left, noted or not
  std::vector<int32_t> lastLook_;  // by block, the last place left free it knew of when it looked
  // Of the block looking, by the way it is written, its places near on another block, and of which
  // ways that is known.
  std::vector<uint8_t> nearOn_;
  uint32_t nearBuilt_ = 0;
  // And the boxes of the blocks within the region.
  TRect nearRegion_{};
  std::vector<TRect> nearBlocks_;
  std::vector<int32_t> nearCount_;
  // By where a block looked from away and its size, the ring it found a place in, and how many
  // places had been left then.
  std::unordered_map<uint64_t, std::pair<size_t, int32_t>> farFound_;
  // While a block looks: the rank below which places are not weighed, and the one of those with
  // the shortest leader.
  int32_t cap_ = std::numeric_limits<int32_t>::max();
  size_t ownTries_ = OwnTries;
  TFound fallback_;
  double fallbackLength_ = 0;
};

void TLayoutMaker::Clear(std::vector<TPoint>& offsets, std::vector<TRect>& boxes, std::vector<uint8_t>& state,
                         std::vector<TSheetTextLayout::TEntry::TLeader>& leaders) {
  TClearing(*this, offsets, boxes, state, leaders).Run();
}

}  // namespace wexa::tekstindeling
