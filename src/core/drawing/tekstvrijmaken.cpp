// The clearing of a sheet, last, over the whole sheet and against every block on it, so that
// blocks solved in separate groups never meet. A block stands well where it lies on no other
// block, reads as its own object's (the nearest symbol of its kind to its box is its object's)
// and lies on no symbol, mark or node bar. Each block that does not, in order, looks for such a
// place: among its own places and the places around where it belongs (its default place; for a
// block that had to leave where it stood after an edit, that place), the nearest; where none
// near its object reads as its own, the nearest place on no other block further out, searched
// outward from there, and it is tied to its object by a leader. It moves only where it stands
// better so. Blocks look again where a move made room near them, until none moves. What the
// blocks hold is followed move by move. A block with no free place anywhere within reach makes
// room, or else takes the place of its first few that covers least of the others. Last, the
// blocks that do not read as their own get their leaders, routed to cross as few blocks as
// they can.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstleiders.h"

namespace wexa::tekstindeling {

namespace {

// How far out from where it belongs a block looks for a free place at all, and within how far
// it looks for one that reads as its own, in text sizes; in steps of how many units at least.
constexpr int32_t FarReachSizes = 600;
constexpr int32_t NearReachSizes = 16;
constexpr int32_t FarStep = 8;
// Beyond so many cells out, a ring is looked at only every so many cells, as many as it lies
// that many times further out; of the places found there clear of what is drawn, so many are
// judged for whose they read as.
constexpr int32_t FarFine = 16;
constexpr int32_t FarJudged = 16;
// How many of its own places a block looks at.
constexpr size_t OwnTries = 1000;
// How often the blocks look again where moves made room near them, at most.
constexpr int32_t Passes = 4;
// After so many moves what the blocks hold is gathered anew; between, the moves are noted.
constexpr size_t MovesNoted = 256;
// How many of its places a block with no free place, or none where it reads as its own, tries to
// make room at, and how many blocks at most make way for it there; how many of its first a block
// with no place on no other block tries for the least covering.
constexpr int32_t RoomTries = 8;
constexpr size_t RoomMakers = 3;
constexpr size_t LeastTries = 64;

// How well a place serves a block, best first: it reads as its own, clear of what is drawn
// (cOwn), with a line through it (cOwnCrossed); it does not read as its own and is tied, clear
// (cAway), crossed by a line (cAwayCrossed); it lies on a symbol, a mark or a node bar, which it
// hides, reading as its own (cOwnOnSymbol) or not (cAwayOnSymbol); it lies on another block.
enum TClass : int8_t { cOwn, cOwnCrossed, cAway, cAwayCrossed, cOwnOnSymbol, cAwayOnSymbol, cOnBlock };

// What a place is worth, the lower the better: a block that had to leave where it stood looks
// for a place that reads as its own clear of lines too (a line that came across it is a reason to
// move); any other keeps to the place the search chose for it unless it may read as its own or
// leave a symbol, a line through it weighed by the search alone. Of places where it does not read
// as its own, where it is tied, a line through it does not count.
int32_t Rank(int8_t c, bool repaired) {
  static constexpr int8_t searched[] = {0, 0, 1, 1, 2, 3, 4}, left[] = {0, 1, 2, 2, 3, 4, 5};
  return repaired ? left[c] : searched[c];
}

int32_t Chebyshev(const TPoint& a, const TPoint& b) {
  return int32_t(std::min<int64_t>(std::max(std::llabs(int64_t(a.X) - b.X), std::llabs(int64_t(a.Y) - b.Y)),
                                   std::numeric_limits<int32_t>::max()));
}

int64_t Overlap(const TCellRect& a, const TCellRect& b) {
  const int64_t w = int64_t(std::min(a.X2, b.X2)) - std::max(a.X1, b.X1) + 1;
  const int64_t h = int64_t(std::min(a.Y2, b.Y2)) - std::max(a.Y1, b.Y1) + 1;
  return w > 0 && h > 0 ? w * h : 0;
}

// What the blocks hold, by the cells of a raster, following every move: the raster as it was
// last made, and the boxes taken off and put on since, summed along the rows they touch.
class THeldCells {
 public:
  void Start(const TRect& bounds, int32_t cell) {
    bounds_ = bounds;
    cell_ = cell;
  }
  // Made anew from where the boxes lie now.
  void Make(const std::vector<TRect>& boxes) {
    base_.Start(bounds_, cell_);
    for (const TRect& r : boxes) base_.Add(r);
    base_.Sum();
    starts_.clear();
    changes_.clear();
    beyond_.clear();
    rows_.assign(size_t(base_.Rows()) * RowWidth(), 0);
  }
  int32_t Cell() const { return base_.Cell(); }
  TCellRect Reaches(const TRect& r) const { return base_.Reaches(r); }
  TCellRect Holds(const TRect& r) const { return base_.Holds(r); }
  // How many of the boxes where they lie now hold cells of the block, a box counted once for
  // every such cell.
  int64_t Count(const TCellRect& c) const {
    int64_t n = base_.Count(c);
    if (changes_.empty()) return n;
    const int32_t x1 = std::max(c.X1, 0), y1 = std::max(c.Y1, 0);
    const int32_t x2 = std::min(c.X2, base_.Columns() - 1), y2 = std::min(c.Y2, base_.Rows() - 1);
    if (x1 <= x2)
      for (int32_t y = y1; y <= y2; ++y) {
        const int32_t* row = rows_.data() + size_t(y) * RowWidth();
        n += row[x2 + 1] - row[x1];
      }
    for (const TChange& k : beyond_) n += k.Sign * Overlap(k.Cells, c);
    return n;
  }
  // A box taken off at from and put on at to, noted; false, with nothing noted, once so many
  // moves are, when the raster is to be made anew.
  bool Moved(const TRect& from, const TRect& to) {
    if (changes_.size() + 2 > 2 * MovesNoted) return false;
    Note(Holds(from), -1);
    Note(Holds(to), 1);
    return true;
  }
  // Whether a block of the box's size may start in the block of cells on no cell a box holds:
  // false only where surely none can.
  bool MayStartIn(const TRect& box, const TCellRect& c) {
    // Of a size no larger than the box's least reach into cells, in steps of two cells.
    const auto down = [](int32_t v) { return v < 4 ? v : v / 2 * 2; };
    const int32_t cell = Cell();
    const std::pair<int32_t, int32_t> size{down(std::max(1, (box.Right - box.Left) / cell)),
                                           down(std::max(1, (box.Bottom - box.Top) / cell))};
    const TCoverage* free = nullptr;
    for (const auto& [s, f] : starts_)
      if (s == size) free = &f;
    if (free == nullptr) {
      starts_.emplace_back(size, TCoverage{});
      base_.FreeStarts(size.first, size.second, starts_.back().second);
      free = &starts_.back().second;
    }
    if (free->Count(c) > 0) return true;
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
  size_t RowWidth() const { return size_t(base_.Columns()) + 1; }
  // A change within the raster is added to the running sums of its rows; one reaching beyond
  // it is counted by itself.
  void Note(const TCellRect& c, int32_t sign) {
    if (c.X1 > c.X2 || c.Y1 > c.Y2) return;
    changes_.push_back({c, sign});
    const int32_t nx = base_.Columns();
    if (c.X1 < 0 || c.Y1 < 0 || c.X2 >= nx || c.Y2 >= base_.Rows()) {
      beyond_.push_back({c, sign});
      return;
    }
    for (int32_t y = c.Y1; y <= c.Y2; ++y) {
      int32_t* row = rows_.data() + size_t(y) * RowWidth();
      int32_t add = 0;
      for (int32_t x = c.X1; x < nx; ++x) {
        if (x <= c.X2) add += sign;
        row[x + 1] += add;
      }
    }
  }

  TRect bounds_{};
  int32_t cell_ = FarStep;
  TCoverage base_;
  std::vector<TChange> changes_, beyond_;
  // By row of the raster, the changes noted since it was made, summed from its left edge: at x + 1
  // those of the cells up to x.
  std::vector<int32_t> rows_;
  std::deque<std::pair<std::pair<int32_t, int32_t>, TCoverage>> starts_;
};

}  // namespace

class TClearing {
 public:
  TClearing(TLayoutMaker& maker, std::vector<TPoint>& offsets, std::vector<TRect>& boxes, std::vector<uint8_t>& tied,
            std::vector<TSheetTextLayout::TEntry::TLeader>& leaders)
      : m_(maker), offsets_(offsets), boxes_(boxes), tied_(tied), leaders_(leaders), n_(boxes.size()) {}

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
  }

 private:
  // A place looked at: its offset and box, how far it lies from where the block looks from, and
  // how well it serves the block.
  // Of places alike, one is awkward for each of these: it reads as its own only by the tie, a line
  // runs through it (its own object's too), it touches another block or stands closer than a line
  // to another end's, or, an end block, it stands nearer a node close to its own than its own.
  struct TFound {
    TPoint Offset{};
    TRect Box{};
    int32_t Distance = std::numeric_limits<int32_t>::max();
    int8_t Class = cOnBlock;
    int32_t Rank = std::numeric_limits<int32_t>::max();
    int32_t Awkward = 0;
    bool Better(const TFound& o) const {
      if (Rank != o.Rank) return Rank < o.Rank;
      if (Awkward != o.Awkward) return Awkward < o.Awkward;
      return Distance != o.Distance ? Distance < o.Distance : Class < o.Class;
    }
    // Nothing further off can serve better.
    bool Final() const { return Rank == 0 && Awkward == 0; }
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

  // The blocks where they lie, the texts that keep their places among them; what the blocks
  // hold, by a raster over the sheet and as far out as any block may look; what is drawn.
  void Start() {
    fixed_.clear();
    for (size_t k = 0; k < m_.boxes_.size(); ++k)
      if (m_.boxMeta_[k].Text) fixed_.push_back(m_.boxes_[k]);
    int32_t far = 0;
    TRect covered = m_.Bounds();
    for (size_t i = 0; i < n_; ++i) {
      const TRect& r = boxes_[i];
      covered = {std::min(covered.Left, r.Left), std::min(covered.Top, r.Top), std::max(covered.Right, r.Right),
                 std::max(covered.Bottom, r.Bottom)};
      const TMovable& m = m_.movables_[i];
      far = std::max(far, FarReachSizes * std::abs(m.Size) + 2 * std::max(m.W, m.H));
    }
    looked_ = Widened(covered, far);
    // The indexes over the sheet: what lies further out shares their outer cells.
    all_.Start(m_.Bounds(), n_ + fixed_.size());
    const std::vector<TRect> held = HeldBoxes();
    for (size_t i = 0; i < held.size(); ++i) all_.Put(int32_t(i), held[i]);
    // The places the clearing leaves as it goes, and since when.
    vacated_.Start(m_.Bounds(), VacatedRoom());
    lastLook_.assign(n_, -1);
  }

  // The rasters, made once a block looks for a place: what the blocks hold, and what is drawn,
  // told as near as a cell (a place that reaches into none of its cells lies clear of all of it).
  void MakeRasters() {
    if (rasters_) return;
    rasters_ = true;
    held_.Start(looked_, FarStep);
    held_.Make(HeldBoxes());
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

  // Every place left free is noted while there is room to number it: a block moves at most once
  // a pass, and in making room.
  size_t VacatedRoom() const { return size_t(Passes + 2 + 2 * RoomTries) * n_ + 1; }
  void Vacate(const TRect& r) {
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

  void MoveTo(int32_t i, const TPoint& o, const TRect& r) {
    const TRect was = boxes_[size_t(i)];
    all_.Take(i, was);
    offsets_[size_t(i)] = o;
    boxes_[size_t(i)] = r;
    all_.Put(i, r);
    if (rasters_ && !held_.Moved(was, r)) held_.Make(HeldBoxes());
    Vacate(was);
  }

  // Whether the block, holding the cells own where it lies, could stand on the cells with no other
  // block holding any of them.
  bool CellsFree(const TCellRect& own, const TCellRect& c) const { return held_.Count(c) - Overlap(own, c) == 0; }

  // How well the place at r serves the block, lying on no other block; -1, before whose it reads
  // as is told, where it would rank worse than worst even reading as its own.
  int8_t ClassOf(int32_t i, const TRect& r, int32_t worst = std::numeric_limits<int32_t>::max()) {
    TMovable& m = M(i);
    const bool symbol = m_.OnSymbol(m, r);
    // A line of its own through it is told by how awkward the place is.
    const bool lines = !symbol && m_.grid_.Any(r, [&](const TItem& it) {
      return it.Kind == ikLine && it.Field != m.Field && SegmentCrossesBox(r, it.X1, it.Y1, it.X2, it.Y2);
    });
    const int8_t own = symbol ? cOwnOnSymbol : lines ? cOwnCrossed : cOwn;
    if (Rank(own, Repaired(i)) > worst) return -1;
    if (m_.ReadsAsOwn(m, r)) return own;
    return symbol ? cAwayOnSymbol : lines ? cAwayCrossed : cAway;
  }

  int32_t AwkwardAt(int32_t i, const TRect& r, int8_t c) {
    TMovable& m = M(i);
    const bool tie = (c == cOwn || c == cOwnCrossed || c == cOwnOnSymbol) && !m_.ReadsAsOwn(m, r, true);
    const bool line = m_.grid_.Any(r, [&](const TItem& it) {
      return it.Kind == ikLine && SegmentCrossesBox(r, it.X1, it.Y1, it.X2, it.Y2);
    });
    return int32_t(tie) + int32_t(line) + int32_t(Pairs(i, r) > 0) + int32_t(m.End && !m_.AtOwnNode(m, r));
  }

  TFound Here(int32_t i) {
    TFound f{offsets_[size_t(i)], boxes_[size_t(i)], Chebyshev(offsets_[size_t(i)], Origin(i)), cOnBlock, 0};
    if (!OnAnother(i, f.Box)) f.Class = ClassOf(i, f.Box);
    f.Rank = Rank(f.Class, Repaired(i));
    f.Awkward = AwkwardAt(i, f.Box, f.Class);
    return f;
  }

  // The place at the offset, where it lies on no other block (known already where free says so)
  // and serves better than the best.
  void Consider(int32_t i, const TPoint& o, const TRect& box, TFound& best, const TPoint& from, bool free = false) {
    const int32_t d = Chebyshev(o, from);
    if (best.Final() && d >= best.Distance) return;
    if (!free && OnAnother(i, box)) return;
    const int8_t c = ClassOf(i, box, best.Rank);
    if (c < 0) return;
    TFound f{o, box, d, c, 0};
    f.Rank = Rank(f.Class, Repaired(i));
    if (f.Rank > best.Rank) return;
    f.Awkward = AwkwardAt(i, box, f.Class);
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
      if (!m_.BoxAt(m, o, way.Box)) return false;
      way = {dx, dy, way.Box, ways.Cells ? held_.Reaches(way.Box) : TCellRect{}, true};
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
      std::fill(on, on + area, uint8_t(0));
      const TWays::TWay& way = ways.Of[w];
      const TRect& b = way.Box;
      const int64_t s = ways.Step;
      const TRect all{int32_t(b.Left + s * (-reach - way.Dx)), int32_t(b.Top + s * (-reach - way.Dy)),
                      int32_t(b.Right + s * (reach - way.Dx)), int32_t(b.Bottom + s * (reach - way.Dy))};
      const auto down = [](int64_t a, int64_t d) { return a >= 0 ? a / d : -((-a + d - 1) / d); };
      // The steps k from where the way was found at which the box from lo to hi along an axis
      // meets one from qlo to qhi: lo + s k < qhi and qlo < hi + s k.
      const auto span = [&](int32_t lo, int32_t hi, int32_t qlo, int32_t qhi, int32_t at, int32_t& k1, int32_t& k2) {
        k1 = int32_t(std::max<int64_t>(down(int64_t(qlo) - hi, s) + 1 + at, -reach));
        k2 = int32_t(std::min<int64_t>(down(int64_t(qhi) - lo - 1, s) + at, reach));
        return k1 <= k2;
      };
      all_.ForEach(all, [&](int32_t other, const TRect& q) {
        int32_t x1, x2, y1, y2;
        if (other == i || !span(b.Left, b.Right, q.Left, q.Right, way.Dx, x1, x2) ||
            !span(b.Top, b.Bottom, q.Top, q.Bottom, way.Dy, y1, y2))
          return;
        for (int32_t y = y1; y <= y2; ++y)
          std::fill(on + size_t(y + reach) * size_t(side) + size_t(x1 + reach),
                    on + size_t(y + reach) * size_t(side) + size_t(x2 + reach) + 1, uint8_t(1));
      });
    }
    return on[size_t(dy + reach) * size_t(side) + size_t(dx + reach)] != 0;
  }

  // The best place of the block: its own places and those around where it looks from, ring by
  // ring, the nearest first; where none near reads as its own and lies clear of symbols, further
  // out, ring by ring, up to the first ring that has a place clear of symbols on no other block.
  TFound Look(int32_t i) {
    TMovable& m = M(i);
    TFound best = Here(i);
    const TPoint o = Origin(i);
    for (size_t k = 0; k < OwnTries && m_.PlaceOf(m, k) != nullptr; ++k) {
      const TPlace& p = m.Places[k];
      Consider(i, p.Offset, p.Box, best, o);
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
    const int32_t size = std::abs(m.Size);
    const int32_t nearReach = NearReachSizes * size;
    const int32_t nearSteps = nearReach / FarStep;
    nearBuilt_ = 0;
    nearOn_.resize(std::size(near.Of) * size_t(2 * nearSteps + 1) * size_t(2 * nearSteps + 1));
    for (int32_t r = 0; r <= nearSteps; ++r) {
      if (best.Final() && int64_t(r) * FarStep > best.Distance) break;
      ring(r, 1, [&](int32_t dx, int32_t dy) {
        const TPoint q{o.X + FarStep * dx, o.Y + FarStep * dy};
        TRect box;
        TCellRect cells;
        int32_t w;
        if (!At(i, near, q, dx, dy, box, cells, w) || (best.Final() && Chebyshev(q, o) >= best.Distance) ||
            OnAnotherNear(i, near, w, dx, dy, nearSteps))
          return true;
        Consider(i, q, box, best, o, true);
        return true;
      });
    }
    // A place that reads as its own on a symbol near it rather than one far off: a long leader
    // across the drawing reads worse than a symbol hidden beside its own.
    if (best.Class < cAwayOnSymbol) return best;
    MakeRasters();
    TWays ways{{}, cell_, true};
    const int32_t nearRings = nearReach / cell_;
    // Further out: from the first ring around which a block could start on no cell another
    // holds.
    const int32_t blocks = std::max(m.W, m.H) / cell_ + 2;
    const int32_t rings = (FarReachSizes * size + cell_ - 1) / cell_;
    const TPoint fo = FarOrigin(i);
    const TRect farHome = FarHome(i);
    const TCellRect home = held_.Reaches(farHome), own = held_.Holds(boxes_[size_t(i)]);
    const auto around = [&](int32_t r) {
      return TCellRect{home.X1 - r - blocks, home.Y1 - r - blocks, home.X1 + r + blocks, home.Y1 + r + blocks};
    };
    if (rings <= nearRings || !held_.MayStartIn(farHome, around(rings))) return best;
    // Beyond the near reach, which it has looked at; a tied block whose object moved from where
    // it stood on.
    const int32_t first = Repaired(i) || !FromStood(i) ? nearRings + 1 : 0;
    int32_t lo = first, hi = rings;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (held_.MayStartIn(farHome, around(mid)))
        hi = mid;
      else
        lo = mid + 1;
    }
    int32_t judged = 0;
    for (int32_t r = std::max(first, lo - blocks); r <= rings && judged < FarJudged; ++r) {
      const int32_t stride = std::max(1, r / FarFine);
      const int32_t found = judged;
      ring(r, stride, [&](int32_t dx, int32_t dy) {
        const TPoint q{fo.X + cell_ * dx, fo.Y + cell_ * dy};
        TRect box;
        TCellRect cells;
        if (!At(i, ways, q, dx, dy, box, cells) || !CellsFree(own, cells) || OnAnother(i, box)) return true;
        // Clear of what is drawn at a glance, or else looked at closely.
        if (things_.Count(cells) != 0) {
          if (m_.OnSymbol(m, box)) {
            if (best.Class == cOnBlock) Consider(i, q, box, best, fo, true);
            return true;
          }
        }
        ++judged;
        Consider(i, q, box, best, fo, true);
        return judged < FarJudged;
      });
      if (judged > found) break;
    }
    return best;
  }

  // Whether anything left room near the block since it last looked: within as far as the
  // place it has lies from where it looks from, or its near reach, and its own size.
  bool RoomNear(int32_t i) {
    TMovable& m = M(i);
    const int32_t reach = std::max(Chebyshev(offsets_[size_t(i)], Origin(i)), NearReachSizes * std::abs(m.Size)) +
                          std::max(m.W, m.H) + cell_;
    return vacated_.LastIn(Widened(Home(i), reach)) > lastLook_[size_t(i)];
  }

  // Each block that stands badly looks for a better place, in order; then again those near
  // which a move made room, until none moves. False when the clearing is to stop.
  bool Passes_() {
    for (int32_t pass = 0; pass < Passes; ++pass) {
      bool moved = false;
      for (size_t j = 0; j < n_; ++j) {
        const int32_t i = int32_t(j);
        if (m_.Stopped()) return false;
        if (!Movable(i)) continue;
        const TFound here = Here(i);
        if (here.Rank == 0) continue;
        // A block that looked already looks again only where room was made near it since.
        if (pass > 0 && !RoomNear(i)) continue;
        lastLook_[j] = int32_t(vacatedCount_) - 1;
        const TFound best = Look(i);
        if (best.Rank < here.Rank) {
          MoveTo(i, best.Offset, best.Box);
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
  // that may move lie, the first where each of those finds a place on no other block with it
  // there. False when the clearing is to stop.
  bool MakeRoom(const std::vector<int32_t>& on) {
    return MakeRoomFor(
        on, [&](int32_t i) { return OnAnother(i, boxes_[size_t(i)]); }, [](int32_t, const TPlace&) { return true; },
        [](int32_t) { return true; }, [](const TFound&, const TFound& f) { return f.Class != cOnBlock; });
  }

  // A block that does not read as its own where it stands: of its places where it would, clear
  // of what is drawn, with only a few blocks there that the search places, the first where each
  // of those finds a place that serves it no worse than where it stood. False when the clearing
  // is to stop.
  bool MakeRoomToReadAsOwn() {
    std::vector<int32_t> away;
    for (size_t i = 0; i < n_; ++i)
      if (Movable(int32_t(i)) && !m_.ReadsAsOwn(M(int32_t(i)), boxes_[i])) away.push_back(int32_t(i));
    return MakeRoomFor(
        away, [&](int32_t i) { return !m_.ReadsAsOwn(M(i), boxes_[size_t(i)]); },
        [&](int32_t i, const TPlace& p) { return ClassOf(i, p.Box) == cOwn; },
        [&](int32_t b) { return m_.pinned_[size_t(b)] == 0; },
        [](const TFound& was, const TFound& f) {
          return f.Class != cOnBlock && (f.Rank < was.Rank || (f.Rank == was.Rank && f.Awkward <= was.Awkward));
        });
  }

  // For each of the blocks that still needs it (needs), at the first of its places that serves
  // (fits) and where only a few blocks lie, each of which may make way (yields), it moves there
  // and those look for a place again; it stays there where each of them finds one that will do
  // (takes, weighed against where it stood), else all go back.
  template <class Needs, class Fits, class Yields, class Takes>
  bool MakeRoomFor(const std::vector<int32_t>& blocks, Needs needs, Fits fits, Yields yields, Takes takes) {
    for (const int32_t i : blocks) {
      TMovable& m = M(i);
      if (m_.Stopped()) return false;
      if (!needs(i)) continue;
      int32_t tried = 0;
      for (size_t k = 0; m_.PlaceOf(m, k) != nullptr && tried < RoomTries; ++k) {
        const TPlace p = m.Places[k];
        std::vector<int32_t> in;
        bool movable = true;
        all_.ForEach(p.Box, [&](int32_t other, const TRect& q) {
          if (other == i || !BoxesOverlap(p.Box, q)) return;
          in.push_back(other);
          movable = movable && size_t(other) < n_ && Movable(other) && yields(other);
        });
        if (in.empty() || !movable || in.size() > RoomMakers || !fits(i, p)) continue;
        ++tried;
        std::vector<TFound> before;
        for (const int32_t b : in) before.push_back(Here(b));
        std::vector<std::tuple<int32_t, TPoint, TRect>> was{{i, offsets_[size_t(i)], boxes_[size_t(i)]}};
        MoveTo(i, p.Offset, p.Box);
        bool made = true;
        for (size_t j = 0; j < in.size(); ++j) {
          const int32_t b = in[j];
          const TFound f = Look(b);
          if (!takes(before[j], f)) {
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
  void LeastCovering(const std::vector<int32_t>& on) {
    for (const int32_t i : on) {
      TMovable& m = M(i);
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

  // The blocks crossed by the segment, other than the block itself, added to those found.
  void Crossed(int32_t self, const TPoint& a, const TPoint& b, std::vector<int32_t>& found) {
    const double len = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    const int32_t pieces = std::max(1, int32_t(std::ceil(len / 64.0)));
    for (int32_t k = 0; k < pieces; ++k) {
      const double t0 = double(k) / pieces, t1 = double(k + 1) / pieces;
      const TRect piece{int32_t(std::floor(std::min(a.X + t0 * (b.X - a.X), a.X + t1 * (b.X - a.X)))),
                        int32_t(std::floor(std::min(a.Y + t0 * (b.Y - a.Y), a.Y + t1 * (b.Y - a.Y)))),
                        int32_t(std::ceil(std::max(a.X + t0 * (b.X - a.X), a.X + t1 * (b.X - a.X)))),
                        int32_t(std::ceil(std::max(a.Y + t0 * (b.Y - a.Y), a.Y + t1 * (b.Y - a.Y))))};
      all_.ForEach(piece, [&](int32_t other, const TRect& q) {
        if (other != self && SegmentCrossesBox(q, a.X, a.Y, b.X, b.Y)) found.push_back(other);
      });
    }
  }

  // The leader of the block: from the edge of its box nearest its object to its object, straight
  // from the nearest point or the middle of the nearest edge, or bent once square; of these the
  // one that crosses fewest other blocks, then the shortest.
  TSheetTextLayout::TEntry::TLeader Route(int32_t i) {
    const TRect& r = boxes_[size_t(i)];
    const TSheetTextLayout::TEntry::TLeader straight = GetStraightTextLeader(r, M(i).Target);
    const TPoint from = straight.From, to = straight.To;
    // The middle of the edge facing the object.
    TPoint edge = from;
    if (from.X == r.Left || from.X == r.Right)
      edge.Y = int32_t((int64_t(r.Top) + r.Bottom) / 2);
    else
      edge.X = int32_t((int64_t(r.Left) + r.Right) / 2);
    const TSheetTextLayout::TEntry::TLeader routes[] = {
        {from, from, to}, {edge, edge, to}, {from, {to.X, from.Y}, to}, {from, {from.X, to.Y}, to}};
    TSheetTextLayout::TEntry::TLeader best = routes[0];
    size_t fewest = std::numeric_limits<size_t>::max();
    double shortest = 0;
    for (const auto& l : routes) {
      std::vector<int32_t> found;
      Crossed(i, l.From, l.Bend, found);
      Crossed(i, l.Bend, l.To, found);
      std::sort(found.begin(), found.end());
      const size_t crossed = size_t(std::unique(found.begin(), found.end()) - found.begin());
      const double length = std::hypot(double(l.Bend.X) - l.From.X, double(l.Bend.Y) - l.From.Y) +
                            std::hypot(double(l.To.X) - l.Bend.X, double(l.To.Y) - l.Bend.Y);
      if (crossed < fewest || (crossed == fewest && length < shortest)) {
        fewest = crossed;
        shortest = length;
        best = l;
      }
    }
    return best;
  }

  // Each block that does not read as its own where it stands is tied to its object.
  void Tie() {
    tied_.assign(n_, 0);
    leaders_.assign(n_, {});
    for (size_t i = 0; i < n_; ++i) {
      if (m_.ReadsAsOwn(m_.movables_[i], boxes_[i])) continue;
      tied_[i] = 1;
      leaders_[i] = Route(int32_t(i));
    }
  }

  TLayoutMaker& m_;
  std::vector<TPoint>& offsets_;
  std::vector<TRect>& boxes_;
  std::vector<uint8_t>& tied_;
  std::vector<TSheetTextLayout::TEntry::TLeader>& leaders_;
  const size_t n_;
  std::vector<TRect> fixed_;  // the texts that keep their places, by box
  TRect looked_{};
  TBlockIndex all_;  // every block where it lies, the texts that keep their places after them
  bool rasters_ = false;
  THeldCells held_;
  TCoverage things_;
  int32_t cell_ = FarStep;
  TBlockIndex vacated_;  // the places left free, numbered as they were left
  size_t vacatedCount_ = 0;
  std::vector<int32_t> lastLook_;  // by block, the last place left free it knew of when it looked
  // Of the block looking, by the way it is written, its places near on another block, and of which
  // ways that is known.
  std::vector<uint8_t> nearOn_;
  uint32_t nearBuilt_ = 0;
};

void TLayoutMaker::Clear(std::vector<TPoint>& offsets, std::vector<TRect>& boxes, std::vector<uint8_t>& tied,
                         std::vector<TSheetTextLayout::TEntry::TLeader>& leaders) {
  TClearing(*this, offsets, boxes, tied, leaders).Run();
}

}  // namespace wexa::tekstindeling
