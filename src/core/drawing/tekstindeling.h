// The text layout of one sheet, inside: what the sheet shows that the text blocks keep clear of,
// the blocks that may move with the places each may take, what a place costs, and the search
// that gives every block its place. The candidates and the gathering of the sheet are in
// tekstkandidaten.cpp, the costs in tekstkosten.cpp, the search of the groups in tekstzoeken.cpp,
// the keeping of places through an edit in tekstpinnen.cpp, the clearing of the whole sheet in
// tekstvrijmaken.cpp, what is kept from one layout for the next in tekstbewaren.cpp.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/options.h"
#include "platform/stringlist.h"

namespace wexa::tekstindeling {

inline bool BoxesOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
inline TRect Widened(const TRect& r, int32_t d) { return {r.Left - d, r.Top - d, r.Right + d, r.Bottom + d}; }
// A value mixed into a running hash.
inline uint64_t HashMix(uint64_t h, uint64_t v) {
  uint64_t x = h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
// Whether the segment runs through the inside of the box (touching its edge is not).
bool SegmentCrossesBox(const TRect& r, double x1, double y1, double x2, double y2);
// How far apart two boxes are, a box from a point and a segment from a box: 0 where they meet.
double BoxDistance(const TRect& a, const TRect& b);
double BoxDistance(const TRect& r, double x, double y);
double BoxDistance(const TRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// What the layout of a sheet in a mode rests on: every presentation on it with its geometry,
// offsets, flags, look and label lines.
uint64_t SheetFingerprint(const TNetwerk& network, const TSheet* sheet, bool result);

// What the boxes and places of one presentation's blocks rest on: its geometry, offsets, flags,
// look and label lines, and its own address.
uint64_t PresentationFingerprint(const TKardonObject* object, const TKardonObjectPresentatie* p, bool result);

// Of every node, element, branch and secondary presentation on the sheet, by address, what its
// blocks are gathered from: its own fingerprint with those of the presentations its geometry is
// drawn from (an element's node, a branch's nodes, a switch's carrier with its nodes).
using TEntryFingerprints = std::vector<std::pair<const TKardonObjectPresentatie*, uint64_t>>;
void GetEntryFingerprints(const TNetwerk& network, const TSheet* sheet, bool result, TEntryFingerprints& out);

// The box a node's symbol covers for the texts around it: a round symbol leaves its box's
// corners free, where a text at its default place may reach; a rail is as wide as its pen.
TRect NodeObstacle(const TKnooppuntPresentatie& p);

// Calls f(object, presentation) for every presentation on the sheet of the list's objects.
template <class P, class List, class F>
void ForOnSheet(const List& list, const TSheet* sheet, F f) {
  for (const auto* object : list) {
    if (object == nullptr) continue;
    for (const TKardonObjectPresentatie* q : object->Presentaties)
      if (q != nullptr && q->Sheet == sheet) f(object, static_cast<const P*>(q));
  }
}

// ---- What a place costs ----

// What lying on something costs a block beyond its move, against a move measured in sheet
// units: a node's or an element's block lies on something rather than stand far from its own
// symbol where another of its kind is nearer, as a reader would take it for that one's; a block
// goes anywhere within its reach, read as another's, crossed by lines and touching other blocks,
// rather than lie on another block, a symbol or a mark, and once the search has done what it
// can, on a symbol or a mark rather than on another block, where neither text can be read, and
// then on another block the more, the more of the smaller of the two it covers (as much again
// for the whole of it). It stands where it is taken for another's or alone far from its own rather than
// touch another block, and touches one rather than have a line drawn through it. Of blocks at its
// node that could be taken for each other's, one moves several of its lines rather than stand
// closer than a line pitch to the next.
inline constexpr int32_t CostFarAndTaken = 30000;
inline constexpr int32_t CostOnText = 25000;
inline constexpr int32_t CostOnSomething = 20000;
inline constexpr int32_t CostCovered = 20000;
inline constexpr int32_t CostNotOwn = 3000;
inline constexpr int32_t CostLineThrough = 2500;
inline constexpr int32_t CostTouching = 2000;
inline constexpr int32_t CostTooClose = 300;
inline constexpr int32_t CostAwayFromSwitch = 1000;

// What a block at a costs for lying on another at b (0 where they do not share some area):
// more than a line through it, in the search as much as lying on a symbol or a mark; once the
// search has done what it can (untangling), more than that, and the more the more of the
// smaller of the two it covers.
int32_t CoveringCost(const TRect& a, const TRect& b, bool untangling);

// ---- The boxes of one presentation's blocks at a given offset ----

// Where the drawing anchors a block, and whether it writes it upright: never, always (forced),
// or by its offset beside a line straight up or down (a middle block by the middle's rule).
struct TBlockAnchor {
  bool Segment = false;  // at the middle of the segment; else at its first point
  TSegment At{};
  uint8_t Upright = 0;
  bool Middle = false;
  bool VerticalAt(const TPoint& o, bool verticalTexts) const {
    return Upright == 1 || (Upright == 2 && IsTextBlockVertical(false, verticalTexts, true, o.X, o.Y, Middle));
  }
};

// The box of a block of the lines at the offset from its anchor, as the drawing writes it with
// the option VerticaleTeksten as given.
bool BlockBoxAt(const TStringList& lines, const TTextLook& look, const TBlockAnchor& a, const TPoint& o,
                bool verticalTexts, TRect& r);
// The same of lines whose drawn widths are known (GetDrawnLineWidths).
bool BlockBoxAt(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                const TBlockAnchor& a, const TPoint& o, bool verticalTexts, TRect& r);

// What a block's box at any offset is made of, copied from the sheet as it is gathered: the
// search reads nothing of the network.
struct TBlockSource {
  TStringList Lines;
  int32_t Size = 10;
  std::string Font;
  int32_t Style = 0;
  bool UpsideDown = false;
  TBlockAnchor Anchor;
  std::string Name;             // what it opens with where it stands away from its object
  std::vector<int32_t> Widths;  // the drawn width of each of its lines
  // Away from its object, it opens with its object's name.
  bool BoxAt(const TPoint& o, bool verticalTexts, TRect& r, bool away = false) const {
    const TTextLook look{0, Size, Font, Style, UpsideDown};
    TStringList named;
    return away ? BlockBoxAt(LinesOpenedWith(Lines, Name, named), look, Anchor, o, verticalTexts, r)
                : BlockBoxAt(Lines, Widths, look, Anchor, o, verticalTexts, r);
  }
};

// The blocks of one presentation of each kind: their lines, look and anchors, and their boxes at
// an offset as the drawing writes them now (with the option as it is set).
template <class Blocks>
struct TBlocksOf {
  // False when the block is not drawn.
  bool Block(int32_t b, const TPoint& o, TRect& r) const {
    const Blocks& self = static_cast<const Blocks&>(*this);
    TBlockAnchor a;
    return self.Anchor(b, a) && BlockBoxAt(self.Lines(b), self.Look(), a, o, DrawingOptions().VerticaleTeksten, r);
  }
};

struct TBranchBlocks : TBlocksOf<TBranchBlocks> {
  const TTak& B;
  const TTakPresentatie& P;
  bool Result;
  bool Forced;
  TBranchBlocks(const TTak& b, const TTakPresentatie& p, bool result, bool forced)
      : B(b), P(p), Result(result), Forced(forced) {}
  // 0, 1 the ends, 2 the middle, 3 the fault texts.
  const TStringList& Lines(int32_t b) const;
  TTextLook Look() const;
  bool Anchor(int32_t b, TBlockAnchor& a) const;
  const TKardonObject& Object() const;
};

struct TElementBlocks : TBlocksOf<TElementBlocks> {
  const TElement& E;
  const TElementPresentatie& P;
  bool Result;
  bool Forced;
  TElementBlocks(const TElement& e, const TElementPresentatie& p, bool result, bool forced)
      : E(e), P(p), Result(result), Forced(forced) {}
  // 0 the line texts, 1 those beyond the symbol.
  const TStringList& Lines(int32_t b) const;
  TTextLook Look() const;
  bool Anchor(int32_t b, TBlockAnchor& a) const;
  const TKardonObject& Object() const;
};

struct TNodeBlocks : TBlocksOf<TNodeBlocks> {
  const TKnooppunt& N;
  const TKnooppuntPresentatie& P;
  bool Result;
  TNodeBlocks(const TKnooppunt& n, const TKnooppuntPresentatie& p, bool result) : N(n), P(p), Result(result) {}
  // 0 the node's texts, 1 its fault texts.
  const TStringList& Lines(int32_t b) const;
  TTextLook Look() const;
  bool Anchor(int32_t b, TBlockAnchor& a) const;
  const TKardonObject& Object() const;
};

struct TSecondaryBlock : TBlocksOf<TSecondaryBlock> {
  const TSecundair& S;
  const TSecundairPresentatie& P;
  bool Result;
  bool Forced;
  TSecondaryBlock(const TSecundair& s, const TSecundairPresentatie& p, bool result, bool forced)
      : S(s), P(p), Result(result), Forced(forced) {}
  const TStringList& Lines(int32_t) const;
  TTextLook Look() const;
  bool Anchor(int32_t, TBlockAnchor& a) const;
  const TKardonObject& Object() const;
};

// ---- What the sheet shows, by cell ----

enum TItemKind : uint8_t {
  ikBox,    // a symbol, a mark or a block that keeps its place
  ikLine,   // a line drawn on the sheet
  ikShape,  // a node's symbol as a reader sees it, to tell whose a block is; nothing keeps clear of it
};

// The field of a node's symbol or bar as the texts around it see it, and of a fault mark: no
// object's field, what hides the network most where a block lies on it.
inline constexpr int32_t NodeOrMark = -2;

struct TItem {
  TRect Box;  // a line's own bounds
  int32_t X1, Y1, X2, Y2;
  TItemKind Kind;
  int32_t Owner;  // an ikBox that the texts of this entry may lie on, else -1
  int32_t Field;  // the field whose symbol or line this is, else -1 (NodeOrMark)
  bool Text;      // an ikBox that is a block keeping its place
};

// Whether the line runs through the inside of the box: told first by its bounds, which reach
// into the box wherever it does, as most lines near a box pass it by.
inline bool LineThrough(const TRect& r, const TItem& it) {
  return it.Box.Left < r.Right && r.Left < it.Box.Right && it.Box.Top < r.Bottom && r.Top < it.Box.Bottom &&
         SegmentCrossesBox(r, it.X1, it.Y1, it.X2, it.Y2);
}

// The cells of a uniform grid from (x0, y0) of cells of the size, nx by ny, that the box touches,
// its corners included; those beyond the grid taken as its outer cells.
inline void CellsOf(const TRect& r, int32_t cell, int32_t x0, int32_t y0, int32_t nx, int32_t ny, int32_t& cx1,
                    int32_t& cy1, int32_t& cx2, int32_t& cy2) {
  // A cell of a power of two, as of every sheet up to 32768 units a side, by a shift; else
  // mostly in 32 bits, which divide faster.
  const int32_t shift = (cell & (cell - 1)) == 0 ? std::countr_zero(uint32_t(cell)) : -1;
  const auto at = [cell, shift](int64_t d, int32_t n) {
    if (d <= 0) return 0;
    if (d >= int64_t(cell) * n) return n - 1;
    if (shift >= 0) return int32_t(d >> shift);
    return int32_t(d <= int64_t(UINT32_MAX) ? uint32_t(d) / uint32_t(cell) : d / cell);
  };
  const auto col = [&](int64_t x) { return at(x - x0, nx); };
  const auto row = [&](int64_t y) { return at(y - y0, ny); };
  cx1 = col(std::min(r.Left, r.Right));
  cx2 = col(std::max(r.Left, r.Right));
  cy1 = row(std::min(r.Top, r.Bottom));
  cy2 = row(std::max(r.Top, r.Bottom));
}

// What lies where, found by the cells of a uniform grid over the sheet; items are only added.
class TCellIndex {
 public:
  void Start(const TRect& bounds, int32_t itemsHint);
  void AddBox(const TRect& r, TItemKind kind, int32_t owner = -1, int32_t field = -1, bool text = false);
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t field);
  // Adds to each cell's hash what lies in it: the hashes of its items (hashOf(item)). Then, the
  // hashes of every index of the same cells added, the sums from the sheet's top left corner,
  // from which what lies in the cells a box touches is told at once.
  template <class F>
  void HashCells(F hashOf, std::vector<uint64_t>& cells) const {
    std::vector<uint64_t> of(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) of[i] = hashOf(items_[i]);
    cells.resize(head_.size(), 0);
    for (size_t c = 0; c < head_.size(); ++c)
      for (int32_t l = head_[c]; l >= 0; l = links_[size_t(l)].Next) cells[c] += of[size_t(links_[size_t(l)].Item)];
  }
  void SumCells(const std::vector<uint64_t>& cells, std::vector<uint64_t>& sums) const;
  uint64_t HashWithin(const std::vector<uint64_t>& sums, const TRect& r) const;
  // Calls f(item) once for every item whose bounds may touch the box, until f says true.
  template <class F>
  bool Any(const TRect& r, F f) {
    NextStamp();
    if (links_.size() - sealed_ > sealed_ / 4 + 256) Seal();
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    const auto visit = [&](int32_t i) {
      if (stamps_[size_t(i)] == stamp_) return false;
      stamps_[size_t(i)] = stamp_;
      return bool(f(items_[size_t(i)]));
    };
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx) {
        const size_t c = size_t(cy) * nx_ + cx;
        // A cell's list runs from its newest link to its oldest: those added since the last
        // seal first, then the sealed ones, side by side in the same order.
        int32_t l = head_[c];
        for (; l >= int32_t(sealed_); l = links_[size_t(l)].Next)
          if (visit(links_[size_t(l)].Item)) return true;
        if (l < 0) continue;
        for (uint32_t k = sealedStart_[c]; k < sealedStart_[c + 1]; ++k)
          if (visit(sealedItems_[k])) return true;
      }
    return false;
  }

 private:
  struct TLink {
    int32_t Item, Next;
  };
  void NextStamp();
  int32_t Push(const TItem& item);
  void Cells(const TRect& r, int32_t& cx1, int32_t& cy1, int32_t& cx2, int32_t& cy2) const {
    CellsOf(r, cell_, x0_, y0_, nx_, ny_, cx1, cy1, cx2, cy2);
  }
  void Cover(const TRect& r, int32_t item);
  // Copies every cell's list as it stands into sealedItems_, cell after cell, so that a search
  // reads the items of a cell side by side instead of chasing its links.
  void Seal();

  int32_t cell_ = 64, x0_ = 0, y0_ = 0, nx_ = 1, ny_ = 1;
  std::vector<int32_t> head_;
  std::vector<TLink> links_;
  size_t sealed_ = 0;  // the links copied by the last seal: those with a lower index
  std::vector<uint32_t> sealedStart_;
  std::vector<int32_t> sealedItems_;
  std::vector<TItem> items_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
};

// Where the blocks that may move lie now, by cell, each with its box there; a block is taken
// out and put back as it moves.
class TBlockIndex {
 public:
  void Start(const TRect& bounds, size_t blocks);
  void Put(int32_t block, const TRect& r);
  void Take(int32_t block, const TRect& r);
  // Told anew by every start, put and take: while it stays, every block lies where it lay.
  uint64_t Version() const { return version_; }
  // Calls f(block, box) once for every block put in a cell the box touches.
  template <class F>
  void ForEach(const TRect& r, F f) {
    if (++stamp_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      stamp_ = 1;
    }
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx)
        for (const TPlaced& p : CellAt(cx, cy)) {
          if (stamps_[size_t(p.Block)] == stamp_) continue;
          stamps_[size_t(p.Block)] = stamp_;
          f(p.Block, p.Box);
        }
  }
  // Whether f(block, box) says true of some block put in a cell the box touches; it stops there.
  template <class F>
  bool Any(const TRect& r, F f) const {
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx)
        for (const TPlaced& p : CellAt(cx, cy))
          if (f(p.Block, p.Box)) return true;
    return false;
  }
  // Of an index whose blocks are put in rising order and never taken, the last put in a cell the
  // box touches; -1 where none is.
  int32_t LastIn(const TRect& r) const {
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    int32_t last = -1;
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx) {
        const std::span<const TPlaced> c = CellAt(cx, cy);
        if (!c.empty()) last = std::max(last, c.back().Block);
      }
    return last;
  }

 private:
  struct TPlaced {
    int32_t Block;
    TRect Box;
  };
  void Cells(const TRect& r, int32_t& cx1, int32_t& cy1, int32_t& cx2, int32_t& cy2) const {
    CellsOf(r, cell_, x0_, y0_, nx_, ny_, cx1, cy1, cx2, cy2);
  }
  // The blocks put in the cell, in the order they were put.
  std::span<const TPlaced> CellAt(int32_t cx, int32_t cy) const {
    const uint32_t s = slots_[size_t(cy) * size_t(nx_) + size_t(cx)];
    return s == 0 ? std::span<const TPlaced>() : std::span<const TPlaced>(cells_[s - 1]);
  }
  int32_t cell_ = 64, x0_ = 0, y0_ = 0, nx_ = 1, ny_ = 1;
  // By cell, one more than where its list stands in cells_, 0 for a cell nothing was put in: a
  // sheet leaves most cells empty, and a list for each of its quarter million cells would fill
  // megabytes of fresh pages at every start. The lists in use are the first used_; those after
  // keep their room for the next start.
  std::vector<uint32_t> slots_;
  std::vector<std::vector<TPlaced>> cells_;
  size_t used_ = 0;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
  uint64_t version_ = 0;
};

// The blocks whose places may reach each cell, put once: a cell's blocks lie together.
class TReachIndex {
 public:
  void Start(const TRect& bounds, const std::vector<TRect>& reaches);
  // Calls f(cell's blocks) for every cell that holds some, its blocks in their order.
  template <class F>
  void ForEachCell(F f) const {
    for (size_t c = 0; c + 1 < first_.size(); ++c)
      if (first_[c] < first_[c + 1]) f(std::span<const int32_t>(blocks_.data() + first_[c], first_[c + 1] - first_[c]));
  }
  // Calls f(block) for every block whose reach touches a cell the box touches, some more than once.
  template <class F>
  void ForEach(const TRect& r, F f) const {
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx) {
        const size_t c = size_t(cy) * size_t(nx_) + size_t(cx);
        for (uint32_t k = first_[c]; k < first_[c + 1]; ++k) f(blocks_[k]);
      }
  }

 private:
  void Cells(const TRect& r, int32_t& cx1, int32_t& cy1, int32_t& cx2, int32_t& cy2) const {
    CellsOf(r, cell_, x0_, y0_, nx_, ny_, cx1, cy1, cx2, cy2);
  }
  int32_t cell_ = 64, x0_ = 0, y0_ = 0, nx_ = 1, ny_ = 1;
  std::vector<uint32_t> first_;  // by cell, where its blocks start
  std::vector<int32_t> blocks_;
};

// The blocks near one block, by the cells of a grid over its reach as large as the block, so
// that a place of it, which touches at most four of them, meets only the blocks in those.
class TNearBlocks {
 public:
  // Started, the blocks added, then indexed once before anything is asked.
  void Start(const TRect& reach, int32_t size, int32_t gap);
  void Add(int32_t block, const TRect& box);
  void Index();
  // Calls f(block, box) once for every block whose box lies less than the gap from the box,
  // while f says true; false when it said false. The blocks come cell by cell, row after row,
  // each cell's in the order they were added, a block in the first of the cells it lies in.
  template <class F>
  bool All(const TRect& r, F f) const {
    const int32_t cx1 = Col(r.Left), cx2 = Col(r.Right), cy1 = Row(r.Top), cy2 = Row(r.Bottom);
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx) {
        const size_t c = size_t(cy) * size_t(nx_) + size_t(cx);
        for (const TIn* e = in_.data() + first_[c], *end = in_.data() + first_[c + 1]; e != end; ++e) {
          const TRect& q = e->Box;
          // Most are too far off to cost anything.
          if (q.Top - r.Bottom >= gap_ || r.Top - q.Bottom >= gap_ || q.Left - r.Right >= gap_ ||
              r.Left - q.Right >= gap_)
            continue;
          // A block met in a cell before this one, which is its first the box touches too.
          if ((cx != cx1 && cx != e->Col) || (cy != cy1 && cy != e->Row)) continue;
          if (!f(e->Block, q)) return false;
        }
      }
    return true;
  }

 private:
  // A block as a cell holds it: its box beside it, and the first column and row it lies in.
  struct TIn {
    TRect Box;
    int32_t Block;
    int16_t Col, Row;
  };
  // A block added, with the last column and row it lies in.
  struct TAdded {
    TIn In;
    int16_t LastCol, LastRow;
  };
  int32_t Col(int64_t x) const { return int32_t(std::clamp<int64_t>((x - x0_) >> shift_, 0, nx_ - 1)); }
  int32_t Row(int64_t y) const { return int32_t(std::clamp<int64_t>((y - y0_) >> shift_, 0, ny_ - 1)); }
  int64_t x0_ = 0, y0_ = 0;
  int32_t shift_ = 6, gap_ = 1, nx_ = 1, ny_ = 1;
  std::vector<TAdded> added_;
  std::vector<uint32_t> first_, at_;  // until indexed, first_[c + 1] counts the blocks of cell c
  std::vector<TIn> in_;
};

// A block of cells of a raster, its corners included.
struct TCellRect {
  int32_t X1, Y1, X2, Y2;
  TCellRect Moved(int32_t dx, int32_t dy) const { return {X1 + dx, Y1 + dy, X2 + dx, Y2 + dy}; }
};

// Where boxes lie on the sheet, by the cells of a raster over it: how many of the boxes added
// hold each cell wholly, summed from the raster's top left corner, so that whether a box reaches
// into any of them is told at once. A box found to reach into none may still meet one at its
// edge; one that does surely meets it.
class TCoverage {
 public:
  // Over the bounds, cells at least as large as given, no more than 1024 a side; without counts,
  // its cells alone, for a raster that counts its boxes itself (nothing is added or counted).
  void Start(const TRect& bounds, int32_t cell, bool counts = true);
  int32_t Cell() const { return cell_; }
  int32_t Columns() const { return nx_; }
  int32_t Rows() const { return ny_; }
  // The cells a box reaches into, and those it holds wholly (none: X1 > X2 or Y1 > Y2).
  TCellRect Reaches(const TRect& r) const;
  TCellRect Holds(const TRect& r) const;
  void Add(const TRect& r);
  // A box that counts in every cell it reaches into, and a line in every cell it passes
  // through, held as boxes are.
  void AddReaching(const TRect& r);
  void AddLine(const TSegment& l);
  // After the boxes are added, before anything is asked.
  void Sum();
  // How many of the boxes added hold cells of the block, a box counted once for every such
  // cell; where it lies partly beyond the raster, of the cells within it.
  int64_t Count(const TCellRect& c) const {
    const int32_t x1 = std::max(c.X1, 0), y1 = std::max(c.Y1, 0), x2 = std::min(c.X2, nx_ - 1),
                  y2 = std::min(c.Y2, ny_ - 1);
    if (x1 > x2 || y1 > y2) return 0;
    const size_t w = size_t(nx_) + 1;
    const auto at = [&](int32_t x, int32_t y) -> int64_t {
      return x < 0 || y < 0 ? 0 : sums_[size_t(y) * w + size_t(x)];
    };
    return at(x2, y2) - at(x1 - 1, y2) - at(x2, y1 - 1) + at(x1 - 1, y1 - 1);
  }

 private:
  void AddCells(TCellRect c);
  int32_t cell_ = 4, x0_ = 0, y0_ = 0, nx_ = 1, ny_ = 1;
  std::vector<int32_t> sums_;  // (nx + 1) x (ny + 1), the corners' differences until summed
};

// Of the cells of a raster, those where a block of so many cells across and down may start on no
// cell held, in squares of 8 by 8 cells, a square's cells the bits of one word, row after row;
// and how many there are in the squares, summed from the raster's top left corner. Whether any
// lies in a block of cells is told from the sums where none lies in the squares it reaches into
// or some in those it holds wholly, as most are, else from the squares along its edges.
class TFreeStarts {
 public:
  // Of the cells held (by row, so many words a row, a cell's bit set where it is held, none
  // past the last column), those where a block of w by h cells within the raster holds none.
  void Make(const std::vector<uint64_t>& held, int32_t nx, int32_t ny, int32_t w, int32_t h);
  bool Any(const TCellRect& c) const;

 private:
  int64_t InSquares(size_t a, size_t b, size_t e, size_t f) const {
    const size_t w = cw_ + 1;
    return int64_t(sums_[(f + 1) * w + e + 1]) - sums_[b * w + e + 1] - sums_[(f + 1) * w + a] + sums_[b * w + a];
  }
  int32_t nx_ = 0, ny_ = 0;
  size_t cw_ = 0, ch_ = 0;        // the squares across and down
  std::vector<uint64_t> squares_;  // by square, bit 8 y + x of its cell (x, y)
  std::vector<int32_t> sums_;      // (cw + 1) x (ch + 1), a row and a column of none first
};

// ---- Whose a block reads as ----

// The symbols and lines a reader takes a block to belong to: an object's, with the switches on
// it; a node's are told only from other nodes'.
struct TField {
  int32_t First = -1;           // its first shape in the maker's list of them, each naming the next
  int32_t Nodes[2] = {-1, -1};  // the fields of the nodes a branch or an element stands at
  bool Node = false;
  bool Element = false;
};

// A symbol's box or a line of a field.
struct TFieldShape {
  int32_t X1, Y1, X2, Y2;  // a box's corners, or a line's ends
  int32_t Next;
  bool IsLine;
};

// The field of each presentation, found by its address: open addressing, kept at most half full.
class TFieldIndex {
 public:
  void Reserve(size_t n);
  // The field of p; when it has none yet, next, and added says so.
  int32_t Find(const void* p, int32_t next, bool& added);

 private:
  size_t Slot(const void* p) const;
  void Grow();
  std::vector<std::pair<const void*, int32_t>> slots_;
  size_t count_ = 0;
};

// ---- Where a block may go ----

// How far, in text sizes, a block at a line's end may go along its line, as far as the line
// runs; and how many of its own extents across its line, or up and down from its node, a
// block may go when nothing nearer is free.
inline constexpr double FarAlongSizes = 40;
inline constexpr int32_t FarBlocks = 3;

// The places a block may take around a base offset: along U and across it along V (unit
// vectors), as far as each reach goes each way (sheet units, from 0 outward: back against U,
// along it, in against V and out along it); a fine step at a time near the base and three at
// a time further out. A place costs what it lies from the base along, AcrossCost times what it
// lies across (in tenths), and the frame's penalty.
struct TFrame {
  TPoint Base;
  double Ux, Uy, Vx, Vy;
  int32_t Back, Along, In, Out;
  int32_t Penalty;
  int32_t AcrossCost = 10;
};

// A candidate place of a block: its offset, its box, what the move costs, and its whole cost
// without the other blocks (the move, what it lies on, crosses or is taken for), once known.
struct TPlace {
  TPoint Offset;
  TRect Box;
  int32_t Move;
  int32_t Cost = -1;
  bool FarAndTaken = false;  // a node's or an element's block far from its own, another of its kind nearer
};

inline constexpr int32_t MaxFrames = 4;

// Room for the places lists of the blocks of one sheet and mode, handed out in large pieces: a
// list grows inside it without asking the system for memory place by place, and the room a list
// gives back serves the next that asks for as much. Not for two threads at once.
class TPlaceRoom {
 public:
  TPlaceRoom() = default;
  TPlaceRoom(const TPlaceRoom&) = delete;
  TPlaceRoom& operator=(const TPlaceRoom&) = delete;
  // Room for at least count places; count becomes what it holds.
  TPlace* Take(size_t& count);
  // The room of a list, of count places, given back.
  void Give(TPlace* at, size_t count);
  // Whether the room of count places at at grows to more in place (it ends where the room of
  // the next would start): count becomes more if so.
  bool Widen(TPlace* at, size_t& count, size_t more);

 private:
  static constexpr size_t Classes = 32;
  std::vector<std::unique_ptr<std::byte[]>> pieces_;
  size_t nextPiece_ = 2048;  // places
  // The piece handed out from last: where it starts, where its room left starts, where it ends.
  TPlace* begin_ = nullptr;
  TPlace* free_ = nullptr;
  TPlace* end_ = nullptr;
  // Given back, by the highest power of two each holds at least: the last of each, which tells
  // in its first bytes how many it holds and where the one before it lies.
  struct TGiven {
    TPlace* Next;
    size_t Count;
  };
  static_assert(sizeof(TGiven) <= sizeof(TPlace));
  TPlace* given_[Classes]{};
};

// The places of a block: its first in the block itself, the rest in the room of its sheet and
// mode (or on the heap where there is none), which it keeps alive as long as it holds some.
class TPlaceList {
 public:
  TPlaceList() = default;
  TPlaceList(const TPlaceList&) = delete;
  TPlaceList& operator=(const TPlaceList&) = delete;
  TPlaceList(TPlaceList&& o) noexcept { Take(o); }
  TPlaceList& operator=(TPlaceList&& o) noexcept {
    if (this != &o) {
      Release();
      Take(o);
    }
    return *this;
  }
  ~TPlaceList() { Release(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  TPlace& operator[](size_t i) { return data_[i]; }
  const TPlace& operator[](size_t i) const { return data_[i]; }
  // Emptied, its room given back.
  void clear() { Release(); }
  // The first place, which needs no room.
  void push_back(const TPlace& p);
  // Another, in the room (null: the heap) where it has to grow, to hold at most limit.
  void Add(const TPlace& p, const std::shared_ptr<TPlaceRoom>* room, size_t limit);

 private:
  void Take(TPlaceList& o) noexcept;
  void Release() noexcept;
  TPlace* data_ = &first_;
  uint32_t size_ = 0, capacity_ = 1;
  std::shared_ptr<TPlaceRoom> room_;  // where data_ lies when it is not first_ nor on the heap
  bool onHeap_ = false;
  TPlace first_{};
};

// The places of a block in order of what the move costs, made as they are asked for.
class TPlaceStream {
 public:
  // Fine steps of step up to the fine reach from the base, coarse ones beyond it. The frames
  // stay where they are while the stream is read.
  void Start(const TFrame* frames, int32_t count, int32_t step, int32_t fineReach);
  // The next offset and what the move there costs; false when there is none.
  bool Next(const TFrame* frames, TPoint& offset, int32_t& move);
  // How many it gives in all, once started.
  int64_t Count() const { return count_; }
  // What the move to the next offset costs at least (the moves come in rising order), where
  // there is a next one.
  bool Least(int32_t& move) const {
    if (heap_.empty()) return false;
    move = heap_.front().Cost;
    return true;
  }

 private:
  // The steps of an axis: a fine step at a time up to the near reach, three beyond it; index i
  // of them counts out from 0 both ways in turn, as far as each way reaches.
  struct TAxis {
    int32_t Forward, Backward;  // how many steps each way
    int32_t FineSteps;          // of those, how many are fine
    int32_t Signed(int32_t i) const;
    int32_t Distance(int32_t steps, int32_t fine) const;
    int32_t Count() const { return Forward + Backward + 1; }
  };
  struct TAt {
    int32_t Cost;
    int16_t Frame, I, J;  // the frame, and the indices along and across
    bool operator>(const TAt& o) const {
      return Cost != o.Cost ? Cost > o.Cost : Frame != o.Frame ? Frame > o.Frame : I != o.I ? I > o.I : J > o.J;
    }
  };
  int32_t CostAt(const TFrame& f, int32_t frame, int32_t i, int32_t j) const;
  void Push(const TFrame* frames, int32_t frame, int32_t i, int32_t j);
  int32_t step_ = 2;
  int64_t count_ = 0;
  TAxis along_[MaxFrames], across_[MaxFrames];
  std::vector<TAt> heap_;
};

// A block at its default place, which the layout may move.
struct TMovable {
  static constexpr int32_t MaxRivals = 4;
  int32_t Entry = 0;
  int32_t Size = 10;  // its text size
  int32_t Step = 2;
  int32_t W = 0, H = 0;  // the size of the block at its default place
  int32_t Field = -1;    // what a reader takes it to belong to
  int32_t Pitch = 15;    // the pitch of its lines
  int32_t EndNode = -1;  // a branch's end block: the field of the node at its end
  // The fields of the nodes close enough to that one to be taken for it, the nearest few.
  int32_t Rivals[MaxRivals]{};
  TPoint Default{};
  int8_t Block = 0;
  int8_t FrameCount = 0;
  int8_t RivalCount = 0;
  // How the drawing writes it: never upright, always, or upright by its offset beside a line
  // straight up or down; a middle block by the middle's rule. Within one way of writing, its
  // box at another offset is the box at a known one moved: the few it has are kept.
  uint8_t Upright = 0;
  bool Middle = false;
  struct TBoxAt {
    int32_t Layout;
    TPoint Offset;
    TRect Box;
  };
  TBoxAt Known[6]{};
  int8_t KnownCount = 0;
  // A node's or an element's block: its object's symbol, which it keeps near where another of
  // its kind is nearer.
  TRect Symbol{};
  // What its leader leads to where it stands away from its object: a node's bar or symbol, an
  // element's or a switch's symbol, a point of a cable near its end, its middle.
  TRect Target{};
  bool OfNode = false, OfElement = false, OfSwitch = false;
  bool Named = false;  // it opens with its object's name, which tells its owner
  bool End = false;    // a branch's end block
  bool Short = false;  // of a branch no longer than two of it: it reads as its node's
  TFrame Frames[MaxFrames];
  // The search: the places looked at so far (the default first), the stream of the rest, those
  // whose cost is known (the first Costed of them) in order of it, and the place it has.
  TPlaceList Places;
  TPlaceStream Stream;
  std::vector<int32_t> ByCost;
  size_t Costed = 0;
  bool Streaming = false, Exhausted = false;
  int32_t At = 0;
  TRect Reach{};  // where its places may lie, with room for what may meet them
  bool HaveReach = false;
  bool Rival(int32_t field) const;
};

// The places the blocks of the last layout of a sheet looked at, with what each cost, kept for
// the next layout of that sheet: a block whose own data and whose surroundings are as they were
// takes them as they were instead of making and costing them anew. What a place costs depends on
// nothing else, so the search goes the same way either way.
struct TKeptPlaces {
  // Where the places lists of its blocks, and of the layout that is to keep them, lie.
  std::shared_ptr<TPlaceRoom> Room = std::make_shared<TPlaceRoom>();
  struct TBlock {
    TPlaceList Places;
    TPlaceStream Stream;
    bool Streaming = false, Exhausted = false;
    TMovable::TBoxAt Known[6]{};
    int8_t KnownCount = 0;
  };
  std::vector<TBlock> Blocks;
  std::vector<std::pair<uint64_t, uint32_t>> Keys;  // what each block's places rest on, in order, with the block
  // The neighbourhoods annealed: by what the annealing rested on, in order, what it came to
  // (whether it found a cheaper way, each member's place in it) and the steps it took.
  struct TAnnealed {
    bool Better = false;
    int64_t Steps = 0;
    std::vector<uint16_t> Best;
  };
  std::vector<std::pair<uint64_t, TAnnealed>> Windows;
  // What each group of blocks came to, by what its blocks rest on in their order: each block's
  // place and what it costs there beyond its move.
  struct TPlaced {
    TPoint Offset;
    TRect Box;
    int64_t Excess;
  };
  std::vector<std::pair<uint64_t, std::vector<TPlaced>>> Groups;
};

// ---- Making the layout ----

// How hard a block in the search tries: how many of its places with blockers, at most how
// many of them, and at most what lying there costs it besides its move.
struct TEffort {
  int32_t Chains;
  size_t Blockers;
  int32_t Lying;
};

class TClearing;

class TLayoutMaker {
 public:
  // With kept, the places the last layout of the sheet kept there are taken where they still
  // hold, and those of this one are kept there for the next.
  TLayoutMaker(const TNetwerk& n, const TSheet* sheet, bool result, bool forced, TSheetTextLayout& out,
               TKeptPlaces* kept = nullptr, bool keeping = false)
      : n_(n), sheet_(sheet), result_(result), forced_(forced), out_(out), kept_(kept),
        keeping_(keeping || kept != nullptr) {}

  // Gathers the sheet, places the blocks and writes the layout.
  void Make();
  // The same in two halves: what the sheet shows, all that is read of the network; and the
  // search with the writing of the layout, which reads nothing of the network, so that it may
  // run on another thread while the network is edited.
  void Collect();
  void Finish();
  // Collect of the presentations named alone (sorted by address), with nothing else of the
  // sheet: what CarriedAlong then gives holds the blocks of those.
  void CollectOnly(const std::vector<const TKardonObjectPresentatie*>& only);
  // After Collect: the layout with every block that is at its default place where the last
  // layout of the sheet had it, where that had it at the same default, else at its default; the
  // obstacles and lines as the sheet is now.
  std::shared_ptr<TSheetTextLayout> CarriedAlong(const TSheetTextLayout* last) const;
  // Before Finish: where this layout's places are kept, of a maker made to keep them.
  void KeepIn(TKeptPlaces& kept) { kept_ = &kept; }
  // Before Finish: the last finished layout of the sheet in this mode, whose blocks stay where
  // it had them while that still reads as their own and hides nothing.
  void KeepFrom(std::shared_ptr<const TSheetTextLayout> before) { before_ = std::move(before); }
  // Finish gives up, its layout unwritten, once the flag is set.
  void StopWhen(const std::atomic<bool>* stop) { stop_ = stop; }
  bool Stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

  void AddBranch(const TTak* b, const TTakPresentatie* p);
  void AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p);
  // Places the blocks that may move; true when each lies clear of everything and reads as its
  // own object's.
  bool Arrange();
  // What the blocks the last Arrange placed still cost beyond their moves: 0 when each lies
  // clear and reads as its own, more the worse they read.
  int64_t Left() const { return left_; }

 private:
  friend class TClearing;
  using TEntry = TSheetTextLayout::TEntry;
  TEntry& EntryOf(const TMovable& m) { return entries_[size_t(m.Entry)].second; }

  // ---- Gathering (tekstkandidaten.cpp) ----
  void Gather();
  // Whether Gather takes the presentation: every one, but where CollectOnly names a few.
  bool Wanted(const TKardonObjectPresentatie* p) const {
    return only_ == nullptr || std::binary_search(only_->begin(), only_->end(), p, std::less<const void*>());
  }
  const std::vector<const TKardonObjectPresentatie*>* only_ = nullptr;
  void AddElement(const TElement* el, const TElementPresentatie* p);
  void AddThreeWinding(const TDwTrafo* t, const TDwTrafoPresentatie* p);
  void AddSecondary(const TSecundair* s, const TSecundairPresentatie* p);
  TRect Bounds() const;
  int32_t NewEntry(const TKardonObject* object, const TKardonObjectPresentatie* p);
  template <class Blocks>
  TMovable* AddBlock(int32_t entry, const Blocks& blocks, int32_t block, const TPoint& stored, bool haveDefault,
                     const TPoint& byDefault, int32_t size);
  int32_t FieldOf(const TKardonObjectPresentatie* p, bool node);
  void Obstacle(const TRect& r, int32_t field = -1, bool text = false);
  void Line(const TSegment& l, int32_t field);
  void Polyline(const std::vector<THoekPunt*>& a, const std::vector<THoekPunt*>& reversed, const THoekPunt* last,
                int32_t field);
  void AddShape(int32_t field, TFieldShape shape);
  void StandsAt(int32_t field, int32_t node);
  static void Own(TMovable* m, int32_t field, int32_t size, const TStringList* lines = nullptr,
                  const std::string& name = {});
  // The box of a block at an offset, from the maker of the presentation's kind; and the same
  // from a box the block had at another offset, where the drawing writes it alike.
  bool BoxAt(const TMovable& m, const TPoint& o, TRect& r, bool away = false) const;
  bool MovedBox(TMovable& m, const TPoint& o, TRect& r) const;
  // Which of the 27 ways the drawing writes the block at the offset (along x, along y,
  // upright): at any two offsets written alike its box is the same box moved.
  int32_t LayoutOf(const TMovable& m, const TPoint& o) const;
  // The place of the block with the index (0 the default), looked for as far as it must be.
  const TPlace* PlaceOf(TMovable& m, size_t index);
  // The same where its move costs less than the bound, else nullptr: a place not yet made is
  // made only where the stream's next move costs less.
  const TPlace* PlaceBelow(TMovable& m, size_t index, int64_t bound);
  // The blocks of its group near the places the block may take, into near_.
  void GatherNear(int32_t self);

  // ---- Places kept between layouts (tekstbewaren.cpp) ----
  // Notes what the presentation's blocks rest on, when places are kept.
  void Remember(const TKardonObject* object, const TKardonObjectPresentatie* p);
  // What the places of the block and their costs rest on; 0 where that cannot be told.
  uint64_t KeyOf(TMovable& m);
  uint64_t FieldKey(int32_t field) const;
  uint64_t ShapesKey(int32_t field) const;
  // Takes the kept places of the blocks whose keys are unchanged; keeps those of every block.
  void TakeKept();
  void Keep();

  // ---- What a place costs (tekstkosten.cpp) ----
  // What the place costs the block without the other blocks: the move, and what it lies on,
  // crosses or is taken for.
  int32_t CostOf(TMovable& m, TPlace& place);
  // What two blocks cost where they lie: on or touching each other, or end blocks too close.
  int32_t PairCost(int32_t a, const TRect& ra, int32_t b, const TRect& rb) const;
  // What the block costs with the others where they are, at the box; and the others it costs
  // something with there.
  int32_t PairCosts(int32_t self, const TRect& r);
  void Blockers(int32_t self, const TRect& r, std::vector<int32_t>& blockers);
  bool Owned(const TMovable& m, const TRect& r);
  // The same of a block of a field, d its distance from its object (HomeDistance). Clear, where
  // given, tells whether it is owned because nothing of another field of its sort, nodes not
  // being its sort, lies nearer than its own less a third of its pitch.
  bool Owned(const TMovable& m, const TRect& r, double d, bool* clear = nullptr);
  // How far the block at r lies from its own field, or from the node it stands at where it is
  // an end block of a branch too short to carry it.
  double HomeDistance(const TMovable& m, const TRect& r) const;
  bool BesideKin(const TMovable& m, const TRect& r, double limit);
  bool Alone(const TMovable& m, const TRect& r);
  double FieldDistance(const TField& field, const TRect& r) const;
  void FindRivals(TMovable& m);
  bool AtOwnNode(const TMovable& m, const TRect& r) const;
  bool NearestOfNodes(const TMovable& m, const TRect& r);
  // Whether a node's or an element's block at r stands far from its own symbol, another of its
  // kind nearer.
  bool FarAndNearAnother(const TMovable& m, const TRect& r);
  // What a switch's block at r costs for standing nearer another switch's symbol than its own,
  // or further than two of its lines from its symbol.
  int32_t AwayFromItsSwitch(const TMovable& m, const TRect& r);
  bool Rivals(const TMovable& a, const TMovable& b) const;
  // Whether the block at r reads as its own object's: no further from it than the near reach,
  // and beside its own symbol (NearestToOwnSymbol), or of the symbols of its kind (the nodes' for
  // a node's blocks; for the others the symbols and lines of branches, elements and switches, a
  // switch with what it sits on), none lies nearer its box than its own by more than a line pitch,
  // nor runs into the box where its own does not; an end block of a branch too short to carry it
  // is read by the node it stands at too. Clearly, with no other's as near as its own.
  bool ReadsAsOwn(const TMovable& m, const TRect& r, bool clearly = false);
  // The same of a block of a field, home its distance from its object (HomeDistance).
  bool ReadsAsOwn(const TMovable& m, const TRect& r, bool clearly, double home);
  // Whether a block that far from its object lies within the near reach, where a reader looks
  // for it.
  static bool WithinNearReach(const TMovable& m, double home);
  // Whether the block at r, a node's, an element's or a switch's, stands within OwnSymbolSizes
  // text sizes of its own symbol and nearer it than any other object's symbol of its kind: it
  // reads as its own then, whatever line runs past.
  bool NearestToOwnSymbol(const TMovable& m, const TRect& r);
  // Whether the block at r lies on a symbol, a mark or a node's bar (not on its own room); and on
  // a node's symbol or bar or a mark.
  bool OnSymbol(const TMovable& m, const TRect& r);
  bool OnNodeOrMark(const TRect& r);

  // ---- The search of the groups (tekstzoeken.cpp), the keeping of places through an edit
  // (tekstpinnen.cpp) and the clearing of the sheet (tekstvrijmaken.cpp) ----
  struct TBest {
    int32_t Index = 0;
    int64_t Total = 0;
  };
  // The place of the block cheapest with the others where they are.
  TBest BestPlace(int32_t self);
  const TRect& ReachOf(TMovable& m);
  // Moves the block to its place with the index; what the whole layout's cost changed by. And the
  // same where what the block costs where it lies now is known (before).
  int64_t MoveTo(int32_t self, int32_t index);
  int64_t MoveTo(int32_t self, int32_t index, int64_t before);
  // Moves it there where nothing asks what that changed, counting the work MoveTo counts.
  void PutAt(int32_t self, int32_t index);
  // The block taken from where it lies and put at its place with the index.
  void Shift(int32_t self, int32_t index);
  // A move kept: what may reach its old or new place has something new to try.
  void Moved(int32_t self, int32_t from);
  // What the block costs where it lies now, with the others.
  int64_t CostNow(int32_t self);
  // Tries to lower the layout's cost around a block that costs more than its move: moved
  // alone, or to a place whose blockers move to theirs; true when it did.
  bool Improve(int32_t self, const TEffort& effort);
  // What a group of blocks costs where they lie, a pair within it counted once.
  int64_t GroupCost(const std::vector<int32_t>& group);
  // Takes the blocks off the sheet; the places they had.
  std::vector<int32_t> TakeOff(const std::vector<int32_t>& group);
  // Takes the block and the blocks nearest it off the sheet and puts them back, the largest
  // first, each where it costs least; keeps that when they cost less, else puts them back where
  // they were. True when it kept it.
  bool Rebuild(int32_t self);
  // The independent groups of blocks: those whose places may meet, those whose places may meet
  // theirs, and so on. Each is solved on its own, from nothing but what its own blocks rest on.
  void FindGroups();
  // Solves a group: the search, then blocks still on one another moved off.
  void Solve(const std::vector<int32_t>& members);
  // The blocks at their default places first take their cheapest places alone, in order; then
  // the rounds of the search go on while the group has work left.
  void Search(const std::vector<int32_t>& members);
  // Moves blocks off one another where they have a place on no other.
  void Untangle(const std::vector<int32_t>& members);
  bool OnAnother(int32_t self);
  // What a place costs a block that moves off another: a block that opens with its element's
  // name is read as that element's wherever it stands, so far from its symbol it costs what a
  // place not read as its own costs.
  int64_t UntangledCost(TMovable& m, TPlace& place);
  // Of the block's places on no other block, the cheapest so, where it is cheaper than where the
  // block lies; else where it lies: of those looked at until the work comes to until.
  TBest FreePlace(int32_t self, int64_t until);
  // What the block costs beyond its move where it lies, known while nothing moved within reach.
  int64_t Excess(int32_t i);
  // Before the search, each block stays where the last finished layout had it, at the same
  // offset from its object and written as large, where it costs no more there than it did and
  // lies on no other block that stays: an edit moves only the blocks it must. One that costs
  // more there (something new lies where it stood, or its object moved where it reads worse)
  // leaves it in the clearing for the nearest place that serves it, from where it stood. To the
  // search each of these is a fixed text; only blocks the last layout did not have, now written
  // larger or smaller, or tied to an object that moved, are searched.
  void Pin();
  // Places the blocks near where the block belongs anew together, by annealing over a few
  // places of each; true when that costs less than they do now.
  bool SolveWindow(int32_t self);
  // Last, over the whole sheet: each block that lies on another, does not read as its own or
  // lies on a symbol moves, in order, to the nearest place that serves it better: on no other
  // block, reading as its own and clear of symbols where the sheet has such a place near its
  // object, else tied to it by the shortest leader that crosses least, else away from it at the
  // nearest free place, opening with its name; only a block with none such anywhere within
  // reach stays on another. By block, how it stands (0 reading as its own, 1 tied, 2 away), and
  // the leaders of the tied ones.
  void Clear(std::vector<TPoint>& offsets, std::vector<TRect>& boxes, std::vector<uint8_t>& state,
             std::vector<TSheetTextLayout::TEntry::TLeader>& leaders);

  const TNetwerk& n_;
  const TSheet* sheet_;
  int64_t left_ = 0;
  bool result_;
  bool forced_;
  TSheetTextLayout& out_;
  TKeptPlaces* kept_;
  std::shared_ptr<const TSheetTextLayout> before_;
  // By block, what the last layout has it keep: 0 nothing (it is searched), 1 its place, 2 where
  // it stood, which it is to leave for the nearest place that serves it; and that place.
  std::vector<uint8_t> pinned_;
  std::vector<TPlace> pins_;
  // Of a tied block searched anew as its object moved, 1: where no place near its object serves
  // it, it looks further out from where it stood (pins_), not from where it belongs.
  std::vector<uint8_t> fromStood_;
  // By block, 1 where the place the last layout had it at (pins_) opens with its object's name.
  std::vector<uint8_t> away_;
  // By block, where it stood before an edit made it leave, which it goes back to once that place
  // costs no more again: as the last layout had it, or where it stands now.
  struct THome {
    bool Known = false;  // the last layout had the block
    bool Elsewhere = false;
    bool Away = false;
    TPoint Offset{};
    int32_t Lying = 0;
  };
  std::vector<THome> homes_;
  bool keeping_;  // what the places rest on is noted as the sheet is gathered
  const std::atomic<bool>* stop_ = nullptr;
  std::vector<std::pair<const void*, uint64_t>> fingerprints_;  // of each presentation, when places are kept
  std::vector<uint64_t> keys_;                              // by block, when places are kept
  std::vector<std::pair<uint64_t, TKeptPlaces::TAnnealed>> windows_;  // annealed in this layout, when kept
  std::vector<std::pair<const TKardonObjectPresentatie*, TEntry>> entries_;
  // By entry, the presentations its blocks are drawn from (none for a stand-in).
  struct TDrawnFrom {
    const TKardonObjectPresentatie* Of[4]{};
    int32_t Count = 0;
  };
  std::vector<TDrawnFrom> drawnFrom_;
  std::vector<TBlockSource> sources_;  // by movable
  const TBlockSource& SourceOf(const TMovable& m) const { return sources_[size_t(&m - movables_.data())]; }
  // The option VerticaleTeksten as the layout was asked for.
  bool verticalTexts_ = DrawingOptions().VerticaleTeksten;
  std::vector<TMovable> movables_;
  struct TMeta {
    int32_t Field = -1;
    bool Text = false;
  };
  std::vector<TRect> boxes_;
  std::vector<TMeta> boxMeta_;
  std::vector<std::pair<TRect, int32_t>> room_;        // the room around switch symbols, by owner
  std::vector<std::pair<TRect, int32_t>> nodeShapes_;     // the symbols of nodes, by field
  std::vector<std::pair<TRect, int32_t>> elementShapes_;  // and of elements
  std::vector<std::pair<TRect, int32_t>> switchShapes_;   // and of switches, by entry
  std::vector<TSegment> lines_;
  std::vector<int32_t> lineField_;
  std::vector<TField> fields_;
  std::vector<const void*> fieldOwners_;  // by field, the presentation it was made for
  std::vector<TFieldShape> shapes_;
  TFieldIndex fieldIds_;
  // The nodes the fields of branches and elements stand at, and those at the ends of end
  // blocks (by movable), found once there is something to place.
  std::vector<std::pair<int32_t, const TKardonObjectPresentatie*>> standsAt_, endNodes_;
  std::vector<std::pair<int32_t, int32_t>> partners_;  // the two end blocks of a branch
  std::vector<int32_t> partner_;                       // by movable, the other end block or -1

  TCellIndex grid_;
  TCellIndex nodeGrid_;     // the symbols of the nodes alone, to find the nodes near a node
  TCellIndex elementGrid_;  // and those of the elements
  TCellIndex switchGrid_;   // and those of the switches
  TBlockIndex placed_;   // the blocks that may move, where they lie now
  TNearBlocks near_;     // the blocks near the one BestPlace looks at, where they lie
  struct {
    int32_t Block = -1;
    uint64_t Version = 0;
  } nearOf_;             // whose they are, gathered as the blocks lay
  TReachIndex reachGrid_;                         // where the places of each block may lie
  std::vector<uint32_t> changed_;  // by block, when something last moved within its reach
  std::vector<uint32_t> triedQuick_, triedDeep_;  // by block, when it last tried in vain
  std::vector<uint32_t> knownAt_;                 // by block, since when its excess is known
  std::vector<int64_t> known_;
  std::vector<std::vector<int32_t>> groups_;  // the independent groups, each its blocks in order
  // By group, when places are kept: what its blocks rest on (0 where that cannot be told), and
  // what it came to, taken from the last layout or solved in this one.
  std::vector<uint64_t> groupKeys_;
  std::vector<std::vector<TKeptPlaces::TPlaced>> outcomes_;
  std::vector<int32_t> group_, local_;  // by block, its group and its place in it
  mutable int64_t work_ = 0;            // what the group being solved spent
  bool untangling_ = false;             // blocks on one another cost more than anything
  // What a block's box last cost with the others, and for what: asked again while no block
  // moved (its excess, then its best place, then its deep tries), the same sum.
  struct TPairsKnown {
    int32_t Block = -1;
    TRect Box{};
    uint64_t Version = 0;
    bool Untangling = false;
    int32_t Total = 0;
  } pairsKnown_;
  // What lies in the cells of the grids above, summed, when places are kept.
  std::vector<uint64_t> worldSums_;
  uint32_t epoch_ = 0;
  int32_t maxGap_ = 1;
};

}  // namespace wexa::tekstindeling
