// What a place costs a text block: how far it moved from its default place; lying on a symbol,
// a rail, a mark or a text that keeps its place; a line drawn through it; standing where a
// reader takes it for another object's, or alone far from its own; and, with the other blocks
// where they are, lying on or touching another block, and the end blocks that could be taken
// for each other's less than a line pitch apart.
#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "core/drawing/tekstindeling.h"

namespace wexa::tekstindeling {

namespace {

double PointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  const double ex = px - (x1 + t * dx), ey = py - (y1 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

bool SegmentCrossesBox(const TRect& r, double x1, double y1, double x2, double y2) {
  double lo = 0, hi = 1;
  const auto clip = [&](double p, double d, double low, double high) {
    if (d == 0) return p > low && p < high;
    double t1 = (low - p) / d, t2 = (high - p) / d;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
    return lo < hi;
  };
  return clip(x1, x2 - x1, r.Left, r.Right) && clip(y1, y2 - y1, r.Top, r.Bottom);
}

namespace {
// The distance between two boxes, and between a box and a line, asked of every item near every
// place the costs judge: at hand where they are asked, the slanted lines apart.
inline double Apart(const TRect& a, const TRect& b) {
  const double dx = std::max({0.0, double(b.Left) - a.Right, double(a.Left) - b.Right});
  const double dy = std::max({0.0, double(b.Top) - a.Bottom, double(a.Top) - b.Bottom});
  return std::sqrt(dx * dx + dy * dy);
}
// Most lines of a sheet run straight across or down: then the line is a box of no width.
inline bool Straight(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return x1 == x2 || y1 == y2; }
inline double ApartStraight(const TRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Apart(r, TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}
inline double Apart(const TRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Straight(x1, y1, x2, y2) ? ApartStraight(r, x1, y1, x2, y2) : BoxDistance(r, x1, y1, x2, y2);
}
}  // namespace

double BoxDistance(const TRect& a, const TRect& b) { return Apart(a, b); }

double BoxDistance(const TRect& r, double x, double y) {
  const double dx = std::max({0.0, r.Left - x, x - r.Right}), dy = std::max({0.0, r.Top - y, y - r.Bottom});
  return std::sqrt(dx * dx + dy * dy);
}

double BoxDistance(const TRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (Straight(x1, y1, x2, y2)) return ApartStraight(r, x1, y1, x2, y2);
  if (SegmentCrossesBox(r, x1, y1, x2, y2)) return 0;
  double d = std::min(BoxDistance(r, double(x1), double(y1)), BoxDistance(r, double(x2), double(y2)));
  for (const double cx : {double(r.Left), double(r.Right)})
    for (const double cy : {double(r.Top), double(r.Bottom)})
      d = std::min(d, PointSegmentDistance(cx, cy, x1, y1, x2, y2));
  return d;
}

// ---- The cells ----

namespace {

// A square cell of the sheet's grid: at least 64 units, at most 512 cells a side.
int32_t CellFor(const TRect& bounds, int32_t& nx, int32_t& ny) {
  const int64_t w = int64_t(bounds.Right) - bounds.Left + 1, h = int64_t(bounds.Bottom) - bounds.Top + 1;
  const int32_t cell = int32_t(std::max<int64_t>(64, (std::max(w, h) + 511) / 512));
  nx = int32_t(std::clamp<int64_t>((w + cell - 1) / cell, 1, 1024));
  ny = int32_t(std::clamp<int64_t>((h + cell - 1) / cell, 1, 1024));
  return cell;
}

}  // namespace

void TCellIndex::Start(const TRect& bounds, int32_t itemsHint) {
  cell_ = CellFor(bounds, nx_, ny_);
  x0_ = bounds.Left;
  y0_ = bounds.Top;
  head_.assign(size_t(nx_) * ny_, -1);
  links_.clear();
  links_.reserve(size_t(itemsHint) * 2);
  items_.clear();
  items_.reserve(size_t(itemsHint));
  stamps_.clear();
  sealed_ = 0;
  sealedStart_.clear();
  sealedItems_.clear();
}

void TCellIndex::Seal() {
  sealedStart_.assign(head_.size() + 1, 0);
  sealedItems_.clear();
  sealedItems_.reserve(links_.size());
  for (size_t c = 0; c < head_.size(); ++c) {
    sealedStart_[c] = uint32_t(sealedItems_.size());
    for (int32_t l = head_[c]; l >= 0; l = links_[size_t(l)].Next) sealedItems_.push_back(links_[size_t(l)].Item);
  }
  sealedStart_[head_.size()] = uint32_t(sealedItems_.size());
  sealed_ = links_.size();
}

void TCellIndex::AddBox(const TRect& r, TItemKind kind, int32_t owner, int32_t field, bool text) {
  Cover(r, Push({r, 0, 0, 0, 0, kind, owner, field, text}));
}

void TCellIndex::AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t field) {
  if (x1 == x2 && y1 == y2) return;
  const TRect b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const int32_t i = Push({b, x1, y1, x2, y2, ikLine, -1, field, false});
  // Pieces no longer than half a cell each cover the cells their bounds touch.
  const double len = std::hypot(double(x2) - x1, double(y2) - y1);
  const int32_t pieces = std::max(1, int32_t(std::ceil(len / (cell_ / 2.0))));
  for (int32_t k = 0; k < pieces; ++k) {
    const double t0 = double(k) / pieces, t1 = double(k + 1) / pieces;
    const double ax = x1 + t0 * (x2 - x1), ay = y1 + t0 * (y2 - y1);
    const double bx = x1 + t1 * (x2 - x1), by = y1 + t1 * (y2 - y1);
    Cover({int32_t(std::floor(std::min(ax, bx))), int32_t(std::floor(std::min(ay, by))),
           int32_t(std::ceil(std::max(ax, bx))), int32_t(std::ceil(std::max(ay, by)))},
          i);
  }
}

void TCellIndex::NextStamp() {
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  stamps_.resize(items_.size(), 0);
}

int32_t TCellIndex::Push(const TItem& item) {
  items_.push_back(item);
  return int32_t(items_.size() - 1);
}

void TCellIndex::Cover(const TRect& r, int32_t item) {
  int32_t cx1, cy1, cx2, cy2;
  Cells(r, cx1, cy1, cx2, cy2);
  for (int32_t cy = cy1; cy <= cy2; ++cy)
    for (int32_t cx = cx1; cx <= cx2; ++cx) {
      int32_t& h = head_[size_t(cy) * nx_ + cx];
      if (h >= 0 && links_[size_t(h)].Item == item) continue;  // the piece before covered it
      links_.push_back({item, h});
      h = int32_t(links_.size() - 1);
    }
}

void TBlockIndex::Start(const TRect& bounds, size_t blocks) {
  cell_ = CellFor(bounds, nx_, ny_);
  x0_ = bounds.Left;
  y0_ = bounds.Top;
  slots_.assign(size_t(nx_) * ny_, 0);
  for (size_t k = 0; k < used_; ++k) cells_[k].clear();
  used_ = 0;
  stamps_.assign(blocks, 0);
  stamp_ = 0;
  ++version_;
}

void TBlockIndex::Put(int32_t block, const TRect& r) {
  ++version_;
  int32_t cx1, cy1, cx2, cy2;
  Cells(r, cx1, cy1, cx2, cy2);
  for (int32_t cy = cy1; cy <= cy2; ++cy)
    for (int32_t cx = cx1; cx <= cx2; ++cx) {
      uint32_t& s = slots_[size_t(cy) * size_t(nx_) + size_t(cx)];
      if (s == 0) {
        if (used_ == cells_.size()) cells_.emplace_back();
        s = uint32_t(++used_);
      }
      cells_[s - 1].push_back({block, r});
    }
}

void TBlockIndex::Take(int32_t block, const TRect& r) {
  ++version_;
  int32_t cx1, cy1, cx2, cy2;
  Cells(r, cx1, cy1, cx2, cy2);
  for (int32_t cy = cy1; cy <= cy2; ++cy)
    for (int32_t cx = cx1; cx <= cx2; ++cx) {
      const uint32_t s = slots_[size_t(cy) * size_t(nx_) + size_t(cx)];
      if (s == 0) continue;
      std::vector<TPlaced>& c = cells_[s - 1];
      const auto it = std::find_if(c.begin(), c.end(), [&](const TPlaced& p) { return p.Block == block; });
      if (it != c.end()) c.erase(it);
    }
}

void TReachIndex::Start(const TRect& bounds, const std::vector<TRect>& reaches) {
  cell_ = CellFor(bounds, nx_, ny_);
  x0_ = bounds.Left;
  y0_ = bounds.Top;
  const size_t cells = size_t(nx_) * size_t(ny_);
  // Counted first, then filled: each cell's blocks in the order of the blocks.
  first_.assign(cells + 1, 0);
  const auto each = [&](auto f) {
    for (size_t b = 0; b < reaches.size(); ++b) {
      int32_t cx1, cy1, cx2, cy2;
      Cells(reaches[b], cx1, cy1, cx2, cy2);
      for (int32_t cy = cy1; cy <= cy2; ++cy)
        for (int32_t cx = cx1; cx <= cx2; ++cx) f(size_t(cy) * size_t(nx_) + size_t(cx), int32_t(b));
    }
  };
  each([&](size_t c, int32_t) { ++first_[c + 1]; });
  for (size_t c = 0; c < cells; ++c) first_[c + 1] += first_[c];
  blocks_.resize(first_[cells]);
  // Each cell's start moves on as its blocks are put, ending where the next cell's starts; moved
  // back a cell after, instead of a copy of them all to fill by.
  each([&](size_t c, int32_t b) { blocks_[first_[c]++] = b; });
  for (size_t c = cells; c > 0; --c) first_[c] = first_[c - 1];
  first_[0] = 0;
}

void TNearBlocks::Start(const TRect& reach, int32_t size, int32_t gap) {
  // Cells a power of two as large as the block and its gap, no more than 32 a side.
  shift_ = 5;
  while ((int64_t(1) << shift_) < int64_t(size) + gap) ++shift_;
  const int64_t w = int64_t(reach.Right) - reach.Left, h = int64_t(reach.Bottom) - reach.Top;
  while ((w >> shift_) >= 32 || (h >> shift_) >= 32) ++shift_;
  x0_ = reach.Left;
  y0_ = reach.Top;
  nx_ = int32_t(w >> shift_) + 1;
  ny_ = int32_t(h >> shift_) + 1;
  gap_ = gap;
  added_.clear();
  first_.assign(size_t(nx_) * size_t(ny_) + 1, 0);
}

void TNearBlocks::Add(int32_t block, const TRect& box) {
  // In the cells its box with the gap around it touches, counted as it comes.
  const int32_t cx1 = Col(int64_t(box.Left) - gap_), cx2 = Col(int64_t(box.Right) + gap_);
  const int32_t cy1 = Row(int64_t(box.Top) - gap_), cy2 = Row(int64_t(box.Bottom) + gap_);
  added_.push_back({{box, block, int16_t(cx1), int16_t(cy1)}, int16_t(cx2), int16_t(cy2)});
  for (int32_t cy = cy1; cy <= cy2; ++cy)
    for (int32_t cx = cx1; cx <= cx2; ++cx) ++first_[size_t(cy) * size_t(nx_) + size_t(cx) + 1];
}

void TNearBlocks::Index() {
  // Each cell's blocks in the order they were added.
  const size_t cells = size_t(nx_) * size_t(ny_);
  for (size_t c = 0; c < cells; ++c) first_[c + 1] += first_[c];
  in_.resize(first_[cells]);
  at_.assign(first_.begin(), first_.end() - 1);
  for (const TAdded& a : added_)
    for (int32_t cy = a.In.Row; cy <= a.LastRow; ++cy)
      for (int32_t cx = a.In.Col; cx <= a.LastCol; ++cx) in_[at_[size_t(cy) * size_t(nx_) + size_t(cx)]++] = a.In;
}

void TCoverage::Start(const TRect& bounds, int32_t cell, bool counts) {
  const int64_t w = int64_t(bounds.Right) - bounds.Left + 1, h = int64_t(bounds.Bottom) - bounds.Top + 1;
  cell_ = int32_t(std::max<int64_t>(std::max(1, cell), (std::max(w, h) + 1023) / 1024));
  x0_ = bounds.Left;
  y0_ = bounds.Top;
  nx_ = int32_t(std::clamp<int64_t>((w + cell_ - 1) / cell_, 1, 1024));
  ny_ = int32_t(std::clamp<int64_t>((h + cell_ - 1) / cell_, 1, 1024));
  if (counts)
    sums_.assign((size_t(nx_) + 1) * (size_t(ny_) + 1), 0);
  else
    sums_ = {};
}

namespace {
// The cell of a coordinate, rounded down, on a raster from o with cells c.
int64_t CellDown(int64_t v, int64_t o, int64_t c) { return v >= o ? (v - o) / c : -((o - v + c - 1) / c); }
}  // namespace

TCellRect TCoverage::Reaches(const TRect& r) const {
  // Up to its right and bottom edges, which it does not hold.
  const auto col = [&](int64_t x) { return int32_t(std::clamp<int64_t>(CellDown(x, x0_, cell_), -1, nx_)); };
  const auto row = [&](int64_t y) { return int32_t(std::clamp<int64_t>(CellDown(y, y0_, cell_), -1, ny_)); };
  return {col(r.Left), row(r.Top), col(std::max<int64_t>(r.Left, int64_t(r.Right) - 1)),
          row(std::max<int64_t>(r.Top, int64_t(r.Bottom) - 1))};
}

TCellRect TCoverage::Holds(const TRect& r) const {
  const auto col = [&](int64_t x) { return int32_t(std::clamp<int64_t>(x, -1, nx_)); };
  const auto row = [&](int64_t y) { return int32_t(std::clamp<int64_t>(y, -1, ny_)); };
  return {col(CellDown(int64_t(r.Left) + cell_ - 1, x0_, cell_)), row(CellDown(int64_t(r.Top) + cell_ - 1, y0_, cell_)),
          col(CellDown(r.Right, x0_, cell_) - 1), row(CellDown(r.Bottom, y0_, cell_) - 1)};
}

void TCoverage::Add(const TRect& r) { AddCells(Holds(r)); }

void TCoverage::AddReaching(const TRect& r) { AddCells(Reaches(r)); }

void TCoverage::AddLine(const TSegment& l) {
  // Pieces no longer than a cell, each as the box of its ends; a line straight across or down is
  // one such box.
  const double len = std::hypot(double(l.X2) - l.X1, double(l.Y2) - l.Y1);
  const int32_t pieces = l.X1 == l.X2 || l.Y1 == l.Y2 ? 1 : std::max(1, int32_t(std::ceil(len / cell_)));
  for (int32_t k = 0; k < pieces; ++k) {
    const double t0 = double(k) / pieces, t1 = double(k + 1) / pieces;
    const double ax = l.X1 + t0 * (l.X2 - l.X1), ay = l.Y1 + t0 * (l.Y2 - l.Y1);
    const double bx = l.X1 + t1 * (l.X2 - l.X1), by = l.Y1 + t1 * (l.Y2 - l.Y1);
    AddReaching({int32_t(std::floor(std::min(ax, bx))), int32_t(std::floor(std::min(ay, by))),
                 int32_t(std::ceil(std::max(ax, bx))) + 1, int32_t(std::ceil(std::max(ay, by))) + 1});
  }
}

void TCoverage::AddCells(TCellRect c) {
  c = {std::max(c.X1, 0), std::max(c.Y1, 0), std::min(c.X2, nx_ - 1), std::min(c.Y2, ny_ - 1)};
  if (c.X1 > c.X2 || c.Y1 > c.Y2) return;
  const size_t w = size_t(nx_) + 1;
  sums_[size_t(c.Y1) * w + size_t(c.X1)] += 1;
  sums_[size_t(c.Y1) * w + size_t(c.X2) + 1] -= 1;
  sums_[(size_t(c.Y2) + 1) * w + size_t(c.X1)] -= 1;
  sums_[(size_t(c.Y2) + 1) * w + size_t(c.X2) + 1] += 1;
}

void TCoverage::Sum() {
  // The corners' differences summed give each cell's count; summed again, the counts above and
  // left of each cell, the cell included.
  const size_t w = size_t(nx_) + 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t y = 0; y <= size_t(ny_); ++y)
      for (size_t x = 1; x <= size_t(nx_); ++x) sums_[y * w + x] += sums_[y * w + x - 1];
    for (size_t y = 1; y <= size_t(ny_); ++y)
      for (size_t x = 0; x <= size_t(nx_); ++x) sums_[y * w + x] += sums_[(y - 1) * w + x];
  }
}

namespace {
// Of a row of so many words, bit x set where bits x to x + s - 1 all are, for s at most 64 times
// the words; in place, from the first word on, as a word reads only those after it.
void AndAlong(uint64_t* row, size_t words, int32_t s) {
  const size_t q = size_t(s) / 64;
  const int32_t r = s % 64;
  for (size_t i = 0; i < words; ++i) {
    const uint64_t lo = i + q < words ? row[i + q] : 0, hi = i + q + 1 < words ? row[i + q + 1] : 0;
    row[i] &= r == 0 ? lo : (lo >> r) | (hi << (64 - r));
  }
}
}  // namespace

void TFreeStarts::Make(const std::vector<uint64_t>& held, int32_t nx, int32_t ny, int32_t w, int32_t h) {
  nx_ = nx;
  ny_ = ny;
  const size_t words = (size_t(nx) + 63) / 64;
  // Row by row, the cells free, then those from which w are: a block of 2k from one of k and the
  // one k on; the rest by the one as far back from the end.
  std::vector<uint64_t> free(words * size_t(ny));
  const uint64_t lastWord = nx % 64 == 0 ? ~uint64_t(0) : (uint64_t(1) << (nx % 64)) - 1;
  for (size_t y = 0; y < size_t(ny); ++y) {
    uint64_t* row = free.data() + y * words;
    for (size_t i = 0; i < words; ++i) row[i] = ~held[y * words + i];
    row[words - 1] &= lastWord;
    int32_t k = 1;
    for (; 2 * k <= w; k *= 2) AndAlong(row, words, k);
    if (k < w) AndAlong(row, words, w - k);
  }
  // Then down the rows the same, from the first row on; the rows past the last hold none.
  const auto andDown = [&](int32_t s) {
    for (size_t y = 0; y < size_t(ny); ++y)
      for (size_t i = 0; i < words; ++i)
        free[y * words + i] &= y + size_t(s) < size_t(ny) ? free[(y + size_t(s)) * words + i] : 0;
  };
  int32_t k = 1;
  for (; 2 * k <= h; k *= 2) andDown(k);
  if (k < h) andDown(h - k);
  // Into squares, eight of a word's bits a square's row; their counts summed.
  cw_ = (size_t(nx) + 7) / 8;
  ch_ = (size_t(ny) + 7) / 8;
  squares_.assign(cw_ * ch_, 0);
  for (size_t y = 0; y < size_t(ny); ++y)
    for (size_t a = 0; a < cw_; ++a)
      squares_[(y / 8) * cw_ + a] |= ((free[y * words + a / 8] >> (8 * (a % 8))) & 0xFF) << (8 * (y % 8));
  const size_t sw = cw_ + 1;
  sums_.assign(sw * (ch_ + 1), 0);
  for (size_t b = 0; b < ch_; ++b)
    for (size_t a = 0; a < cw_; ++a)
      sums_[(b + 1) * sw + a + 1] = int32_t(std::popcount(squares_[b * cw_ + a])) + sums_[b * sw + a + 1] +
                                    sums_[(b + 1) * sw + a] - sums_[b * sw + a];
}

bool TFreeStarts::Any(const TCellRect& c) const {
  const int32_t x1 = std::max(c.X1, 0), y1 = std::max(c.Y1, 0), x2 = std::min(c.X2, nx_ - 1),
                y2 = std::min(c.Y2, ny_ - 1);
  if (x1 > x2 || y1 > y2) return false;
  const size_t a = size_t(x1) / 8, b = size_t(y1) / 8, e = size_t(x2) / 8, f = size_t(y2) / 8;
  if (InSquares(a, b, e, f) == 0) return false;
  // The squares it holds wholly, the raster's last ones held as far as they reach.
  const size_t fa = x1 % 8 == 0 ? a : a + 1, fb = y1 % 8 == 0 ? b : b + 1;
  const bool toRight = x2 % 8 == 7 || x2 == nx_ - 1, toBottom = y2 % 8 == 7 || y2 == ny_ - 1;
  const bool inner = fa + (toRight ? 0 : 1) <= e && fb + (toBottom ? 0 : 1) <= f;
  const size_t fe = inner ? e - (toRight ? 0 : 1) : 0, ff = inner ? f - (toBottom ? 0 : 1) : 0;
  if (inner && InSquares(fa, fb, fe, ff) > 0) return true;
  // Else the squares along its edges, each for the cells of it within the block.
  const auto some = [&](size_t sx, size_t sy) {
    const uint64_t s = squares_[sy * cw_ + sx];
    if (s == 0) return false;
    const uint32_t lo = sx == a ? uint32_t(x1 % 8) : 0, hi = sx == e ? uint32_t(x2 % 8) : 7;
    const uint32_t top = sy == b ? uint32_t(y1 % 8) : 0, bottom = sy == f ? uint32_t(y2 % 8) : 7;
    const uint64_t across = (uint64_t(0xFF) << lo) & (uint64_t(0xFF) >> (7 - hi));
    const uint64_t rows = (~uint64_t(0) << (8 * top)) & (~uint64_t(0) >> (8 * (7 - bottom)));
    return (s & across * 0x0101010101010101ULL & rows) != 0;
  };
  for (size_t sy = b; sy <= f; ++sy) {
    const bool innerRow = inner && sy >= fb && sy <= ff;
    for (size_t sx = a; sx <= e; ++sx) {
      if (innerRow && sx == fa) sx = fe + 1;
      if (sx > e) break;
      if (some(sx, sy)) return true;
    }
  }
  return false;
}

// ---- Whose a block reads as ----

bool TMovable::Rival(int32_t field) const {
  return std::find(Rivals, Rivals + RivalCount, field) != Rivals + RivalCount;
}

// Whether the block at r lies within the limit of what its object stands with: a node's
// elements, an element's node, a branch's nodes.
bool TLayoutMaker::BesideKin(const TMovable& m, const TRect& r, double limit) {
  const TField& own = fields_[size_t(m.Field)];
  return grid_.Any(Widened(r, int32_t(std::ceil(limit))), [&](const TItem& it) {
    if (it.Field < 0 || it.Field == m.Field) return false;
    const TField& f = fields_[size_t(it.Field)];
    const bool kin = own.Node ? f.Element && (f.Nodes[0] == m.Field || f.Nodes[1] == m.Field)
                              : it.Field == own.Nodes[0] || it.Field == own.Nodes[1];
    return kin && (it.Kind == ikLine ? Apart(r, it.X1, it.Y1, it.X2, it.Y2) : Apart(r, it.Box)) <= limit;
  });
}

// Whether no symbol, mark, line or fixed text lies within two line pitches of the block at r.
bool TLayoutMaker::Alone(const TMovable& m, const TRect& r) {
  const TRect around = Widened(r, 2 * m.Pitch);
  return !grid_.Any(around, [&](const TItem& it) {
    return it.Kind == ikLine ? Apart(around, it.X1, it.Y1, it.X2, it.Y2) == 0 : BoxesOverlap(around, it.Box);
  });
}

double TLayoutMaker::FieldDistance(const TField& field, const TRect& r) const {
  double d = 1e300;
  for (int32_t i = field.First; i >= 0; i = shapes_[size_t(i)].Next) {
    const TFieldShape& s = shapes_[size_t(i)];
    d = std::min(d, s.IsLine ? Apart(r, s.X1, s.Y1, s.X2, s.Y2) : Apart(r, TRect{s.X1, s.Y1, s.X2, s.Y2}));
  }
  return d;
}

// The nodes near the one at the end of an end block, within two of the block's extents: the
// block keeps nearer its own node than any of them, so that at a short branch or between
// close nodes it is not taken for another end's.
void TLayoutMaker::FindRivals(TMovable& m) {
  if (m.EndNode < 0 || fields_[size_t(m.EndNode)].First < 0) return;
  const TFieldShape& s = shapes_[size_t(fields_[size_t(m.EndNode)].First)];
  const TRect home{s.X1, s.Y1, s.X2, s.Y2};
  const int32_t reach = 2 * std::max(m.W, m.H);
  nodeGrid_.Any(Widened(home, reach), [&](const TItem& it) {
    if (it.Field != m.EndNode && Apart(home, it.Box) < reach && !m.Rival(it.Field))
      m.Rivals[m.RivalCount++] = it.Field;
    return m.RivalCount == TMovable::MaxRivals;
  });
}

// Whether an end block at r stands, with its middle, nearer its own node than any node close
// enough to that one to be taken for it.
bool TLayoutMaker::AtOwnNode(const TMovable& m, const TRect& r) const {
  if (m.RivalCount == 0) return true;
  const TRect middle{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  const double home = FieldDistance(fields_[size_t(m.EndNode)], middle);
  for (const int32_t f : std::span(m.Rivals, size_t(m.RivalCount)))
    if (FieldDistance(fields_[size_t(f)], middle) <= home) return false;
  return true;
}

// Whether no other node's symbol lies nearer the block at r than its own node's: the name a
// node's block opens with is looked for at the nearest node.
bool TLayoutMaker::NearestOfNodes(const TMovable& m, const TRect& r) {
  const double home = FieldDistance(fields_[size_t(m.Field)], r);
  return !nodeGrid_.Any(Widened(r, int32_t(std::ceil(home))),
                        [&](const TItem& it) { return it.Field != m.Field && Apart(r, it.Box) < home; });
}

bool TLayoutMaker::FarAndNearAnother(const TMovable& m, const TRect& r) {
  if (!m.OfNode && !m.OfElement) return false;
  // Within a few text sizes of its own symbol a block reads as its object's.
  const double own = Apart(r, m.Symbol);
  if (own <= 8.0 * std::abs(m.Size)) return false;
  const double nearer = own - std::abs(m.Size);
  return (m.OfNode ? nodeGrid_ : elementGrid_).Any(Widened(r, int32_t(std::ceil(nearer))), [&](const TItem& it) {
    return it.Field != m.Field && Apart(r, it.Box) < nearer;
  });
}

int32_t TLayoutMaker::AwayFromItsSwitch(const TMovable& m, const TRect& r) {
  if (!m.OfSwitch) return 0;
  // A switch's texts are read beside its symbol, and by the symbol nearest them: the further
  // beyond two of its lines, the less they read as its.
  const double own = Apart(r, m.Symbol);
  const double nearer = own - m.Pitch / 3.0;
  if (nearer > 0 && switchGrid_.Any(Widened(r, int32_t(std::ceil(nearer))), [&](const TItem& it) {
        return it.Owner != m.Entry && Apart(r, it.Box) < nearer;
      }))
    return CostNotOwn;
  const double beyond = own - 2.0 * m.Pitch;
  return beyond > 0 ? CostAwayFromSwitch + int32_t(std::lround(10 * beyond)) : 0;
}

double TLayoutMaker::HomeDistance(const TMovable& m, const TRect& r) const {
  const double d = FieldDistance(fields_[size_t(m.Field)], r);
  // An end block of a branch too short to carry it stands by its node, and what else stands
  // at that node is no other owner it could be taken for.
  return m.Short && m.EndNode >= 0 ? std::min(d, FieldDistance(fields_[size_t(m.EndNode)], r)) : d;
}

// Whether a reader takes the block at r for its own object's: not further from the symbols
// and lines of its field (a switch with the branch or element it sits on) than a few of its
// lines or its own height and two lines, unless what it stands with or other things drawn are
// near; a node's block no further from its node than from another node; a branch's end block
// nearer its own node than a node close by; and no field of its sort (nodes are told from
// nodes, the rest from one another) clearly nearer than its own, unless it opens with its
// object's name and stands within a few of its lines of it.
bool TLayoutMaker::Owned(const TMovable& m, const TRect& r) {
  return m.Field < 0 || Owned(m, r, HomeDistance(m, r));
}

bool TLayoutMaker::Owned(const TMovable& m, const TRect& r, double d, bool* clear) {
  if (clear != nullptr) *clear = false;
  const TField& own = fields_[size_t(m.Field)];
  const bool byNode = m.Short && m.EndNode >= 0;
  // Not alone, far from what it belongs to: beside its own object or what that stands with,
  // or else among other things drawn. Whether anything lies near is told first, in the smaller
  // box, and stops at the first thing found.
  const double limit = std::max(4.0 * m.Pitch, double(m.H) + 2.0 * m.Pitch);
  if (d > limit && Alone(m, r) && !BesideKin(m, r, limit)) return false;
  if (m.Named && own.Node) return NearestOfNodes(m, r);
  if (m.Named && d <= 4.0 * m.Pitch) return true;
  if (!m.Named && !AtOwnNode(m, r)) return false;
  // Of two things about as near, the reader takes its own: only one clearly nearer counts.
  const double nearer = d - m.Pitch / 3.0;
  if (nearer <= 0) return true;
  const bool none = !grid_.Any(Widened(r, int32_t(std::ceil(nearer))), [&](const TItem& it) {
    if (it.Field < 0 || it.Field == m.Field || fields_[size_t(it.Field)].Node != own.Node) return false;
    const TField& f = fields_[size_t(it.Field)];
    if (byNode && (f.Nodes[0] == m.EndNode || f.Nodes[1] == m.EndNode)) return false;
    return (it.Kind == ikLine ? Apart(r, it.X1, it.Y1, it.X2, it.Y2) : Apart(r, it.Box)) < nearer;
  });
  if (clear != nullptr) *clear = none && !own.Node && m.Pitch >= 0;
  return none;
}

bool TLayoutMaker::NearestToOwnSymbol(const TMovable& m, const TRect& r) {
  if (!m.OfNode && !m.OfElement && !m.OfSwitch) return false;
  const double own = Apart(r, m.Symbol);
  if (own > TSheetTextLayout::OwnSymbolSizes * std::abs(m.Size)) return false;
  const TRect around = Widened(r, int32_t(std::ceil(own)) + 1);
  const auto nearer = [&](const TRect& q) { return Apart(r, q) <= own; };
  if (m.OfNode) return !nodeGrid_.Any(around, [&](const TItem& it) { return it.Field != m.Field && nearer(it.Box); });
  // Of the symbols of the other objects (a switch's carrier with its other switches among them).
  if (m.OfSwitch &&
      switchGrid_.Any(around, [&](const TItem& it) { return it.Owner != m.Entry && nearer(it.Box); }))
    return false;
  return !grid_.Any(around, [&](const TItem& it) {
    return it.Kind == ikBox && !it.Text && it.Field >= 0 && it.Field != m.Field && !fields_[size_t(it.Field)].Node &&
           nearer(it.Box);
  });
}

bool TLayoutMaker::ReadsAsOwn(const TMovable& m, const TRect& r, bool clearly) {
  return m.Field < 0 || ReadsAsOwn(m, r, clearly, HomeDistance(m, r));
}

bool TLayoutMaker::WithinNearReach(const TMovable& m, double home) {
  return !(home > TSheetTextLayout::NearReachSizes * std::abs(m.Size));
}

bool TLayoutMaker::ReadsAsOwn(const TMovable& m, const TRect& r, bool clearly, double home) {
  const TField& own = fields_[size_t(m.Field)];
  const bool byNode = m.Short && m.EndNode >= 0;
  // Further from its object than a reader looks for it, it reads as nobody's.
  if (!WithinNearReach(m, home)) return false;
  // Another's counts where it lies nearer by more than the tie, or runs into the block where its
  // own does not.
  if (home <= 0) return true;
  const double limit = std::max(home - (clearly ? 0.0 : m.Pitch), 0.0);
  const auto nearer = [&](double d) { return d < limit || d <= 0; };
  const TRect around = Widened(r, int32_t(std::ceil(limit)));
  const bool noneNearer =
      own.Node ? !nodeGrid_.Any(around,
                                [&](const TItem& it) { return it.Field != m.Field && nearer(Apart(r, it.Box)); })
               : !grid_.Any(around, [&](const TItem& it) {
                   if (it.Field < 0 || it.Field == m.Field || it.Kind == ikShape) return false;
                   const TField& f = fields_[size_t(it.Field)];
                   if (f.Node || (byNode && (f.Nodes[0] == m.EndNode || f.Nodes[1] == m.EndNode))) return false;
                   return nearer(it.Kind == ikLine ? Apart(r, it.X1, it.Y1, it.X2, it.Y2)
                                                   : Apart(r, it.Box));
                 });
  // Else beside its own symbol, nearer it than any other's, whatever line runs past: looked at
  // last, as most places are told by the others' distances alone.
  return noneNearer || NearestToOwnSymbol(m, r);
}

bool TLayoutMaker::OnNodeOrMark(const TRect& r) {
  return grid_.Any(r, [&](const TItem& it) {
    return it.Kind == ikBox && it.Field == NodeOrMark && !it.Text && BoxesOverlap(r, it.Box);
  });
}

bool TLayoutMaker::OnSymbol(const TMovable& m, const TRect& r) {
  return grid_.Any(r, [&](const TItem& it) {
    return it.Kind == ikBox && !it.Text && (it.Owner < 0 || it.Owner != m.Entry) && BoxesOverlap(r, it.Box);
  });
}

// ---- The costs ----

int32_t TLayoutMaker::CostOf(TMovable& m, TPlace& place) {
  ++work_;
  if (place.Cost >= 0) return place.Cost;
  const TRect& r = place.Box;
  int32_t on = 0, through = 0;
  grid_.Any(Widened(r, 1), [&](const TItem& it) {
    if (it.Kind == ikBox && (it.Owner < 0 || it.Owner != m.Entry) &&
        BoxesOverlap(it.Text ? Widened(r, 1) : r, it.Box))
      ++on;
    if (it.Kind == ikLine && LineThrough(r, it)) ++through;
    return false;
  });
  // On something, whose it reads as hardly matters.
  place.FarAndTaken = FarAndNearAnother(m, r);
  // Both tests of whose it reads as start from how far it lies from its own object: reckoned
  // once.
  const auto own = [&] {
    if (m.Field < 0) return true;
    const double home = HomeDistance(m, r);
    // Owned of a block not a node's because nothing of another field lies nearer than its own
    // less a third of a pitch, nothing lies nearer less a whole pitch, nor on it, which is all
    // ReadsAsOwn looks for before its own symbol: only the near reach is left to tell.
    bool clear = false;
    return Owned(m, r, home, &clear) && (clear ? WithinNearReach(m, home) : ReadsAsOwn(m, r, false, home));
  };
  place.Cost = place.Move + CostOnSomething * on + CostLineThrough * through + (on > 0 || own() ? 0 : CostNotOwn) +
               (on > 0 ? 0 : AwayFromItsSwitch(m, r)) +
               (place.FarAndTaken ? CostFarAndTaken : 0);
  return place.Cost;
}

int64_t TLayoutMaker::UntangledCost(TMovable& m, TPlace& place) {
  const int64_t cost = CostOf(m, place);
  return place.FarAndTaken && m.Named && m.OfElement ? cost - CostFarAndTaken + CostNotOwn : cost;
}

// End blocks, which carry no name, could be taken for each other's: the two ends of one
// branch, and the ends at two nodes close together.
bool TLayoutMaker::Rivals(const TMovable& a, const TMovable& b) const {
  return a.End && b.End &&
         (a.Entry == b.Entry || (a.EndNode != b.EndNode && (a.Rival(b.EndNode) || b.Rival(a.EndNode))));
}

int32_t CoveringCost(const TRect& a, const TRect& b, bool untangling) {
  const int64_t w = int64_t(std::min(a.Right, b.Right)) - std::max(a.Left, b.Left);
  const int64_t h = int64_t(std::min(a.Bottom, b.Bottom)) - std::max(a.Top, b.Top);
  if (w <= 0 || h <= 0) return 0;
  if (!untangling) return CostOnSomething;
  const auto area = [](const TRect& r) {
    return std::max<int64_t>(1, (int64_t(r.Right) - r.Left) * (int64_t(r.Bottom) - r.Top));
  };
  const int64_t smaller = std::min(area(a), area(b)), covered = std::min(w * h, smaller);
  return CostOnText + int32_t(int64_t(CostCovered) * covered / smaller);
}

namespace {
// Whether two blocks lie the gap or more apart on some side, where they cost nothing together.
inline bool GapApart(const TRect& a, const TRect& b, int32_t gap) {
  return b.Left - a.Right >= gap || a.Left - b.Right >= gap || b.Top - a.Bottom >= gap || a.Top - b.Bottom >= gap;
}
// Whether what two blocks cost together needs more than their boxes to tell.
inline bool MayCost(const TRect& a, const TRect& b, int32_t gap) { return BoxesOverlap(a, b) || !GapApart(a, b, gap); }
}  // namespace

int32_t TLayoutMaker::PairCost(int32_t a, const TRect& ra, int32_t b, const TRect& rb) const {
  if (BoxesOverlap(ra, rb)) return CoveringCost(ra, rb, untangling_);
  if (GapApart(ra, rb, maxGap_)) return 0;
  const TMovable &ma = movables_[size_t(a)], &mb = movables_[size_t(b)];
  // How far apart they are, squared: whole units, so that touching is no distance at all.
  const int64_t dx = std::max<int64_t>({0, int64_t(rb.Left) - ra.Right, int64_t(ra.Left) - rb.Right});
  const int64_t dy = std::max<int64_t>({0, int64_t(rb.Top) - ra.Bottom, int64_t(ra.Top) - rb.Bottom});
  const int64_t d2 = dx * dx + dy * dy;
  // The blocks of one object may touch one above the other, where they read as one; those of
  // two may not touch, nor two of one object side by side, where their lines run on into each
  // other ("Kabel 1IL1: 3 A").
  if (d2 == 0 && (ma.Entry != mb.Entry || (ra.Top < rb.Bottom && rb.Top < ra.Bottom))) return CostTouching;
  // The gap is the largest pitch of any block: a pitch or more apart, no two are too close, told
  // without reading either block.
  if (d2 >= int64_t(maxGap_) * maxGap_) return 0;
  const int64_t pitch = std::max(ma.Pitch, mb.Pitch);
  if (d2 < pitch * pitch && Rivals(ma, mb)) return CostTooClose;
  return 0;
}

int32_t TLayoutMaker::PairCosts(int32_t self, const TRect& r) {
  ++work_;
  TPairsKnown& known = pairsKnown_;
  if (known.Block == self && known.Version == placed_.Version() && known.Untangling == untangling_ &&
      known.Box == r)
    return known.Total;
  int32_t total = 0;
  placed_.ForEach(Widened(r, maxGap_), [&](int32_t other, const TRect& q) {
    if (other != self && group_[size_t(other)] == group_[size_t(self)] && MayCost(r, q, maxGap_))
      total += PairCost(self, r, other, q);
  });
  known = {self, r, placed_.Version(), untangling_, total};
  return total;
}

void TLayoutMaker::Blockers(int32_t self, const TRect& r, std::vector<int32_t>& blockers) {
  ++work_;
  blockers.clear();
  placed_.ForEach(Widened(r, maxGap_), [&](int32_t other, const TRect& q) {
    if (other != self && group_[size_t(other)] == group_[size_t(self)] && MayCost(r, q, maxGap_) &&
        PairCost(self, r, other, q) > 0)
      blockers.push_back(other);
  });
}

}  // namespace wexa::tekstindeling
