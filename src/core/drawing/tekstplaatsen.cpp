#include "core/drawing/tekstplaatsen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/drawing/canvasprim.h"
#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/routering.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

bool BoxesOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool StraightUpDown(const TSegment& s) { return s.X1 == s.X2 && s.Y1 != s.Y2; }

// ---- The boxes of the blocks of one presentation at a given offset ----

struct TBranchBlocks {
  const TTak& B;
  const TTakPresentatie& P;
  bool Result;
  bool Forced;

  const TStringList& Lines(int32_t block) const {
    switch (block) {
      case 1:
        return Result ? B.ResultFirstStrings : B.EditFirstStrings;
      case 2:
        return Result ? B.ResultSecStrings : B.EditSecStrings;
      case 3:
        return Result ? B.ResultMidStrings : B.EditMidStrings;
      default:
        return B.StoringStrings;
    }
  }
  bool End(int32_t end, const TPoint& o, TRect& r) const {
    TPoint e;
    if (!GetBranchEndPoint(B, P, end, e)) return false;
    TSegment s;
    const bool upDown = GetBranchConnectionSegment(B, P, end, s) && StraightUpDown(s);
    return GetTextBlockBox(Lines(end), P.TekstGrootte, P.TekstOpDeKop, e.X, e.Y, o.X, o.Y,
                           IsTextBlockVertical(Forced, upDown, o.X, o.Y, false), r);
  }
  bool Middle(const TPoint& o, TRect& r) const {
    TSegment m;
    if (!GetBranchMiddleSegment(B, P, m)) return false;
    return GetSegmentTextBlockBox(Lines(3), P.TekstGrootte, P.TekstOpDeKop, m.X1, m.Y1, m.X2, m.Y2, o.X, o.Y,
                                  IsTextBlockVertical(Forced, StraightUpDown(m), o.X, o.Y, true), r);
  }
  bool Fault(const TPoint& o, TRect& r) const {
    TPoint m;
    if (!Result || !GetBranchMiddlePoint(B, P, m)) return false;
    return GetTextBlockBox(Lines(4), P.TekstGrootte, P.TekstOpDeKop, m.X, m.Y, o.X, o.Y, false, r);
  }
  bool Block(int32_t b, const TPoint& o, TRect& r) const {
    return b < 2 ? End(b + 1, o, r) : b == 2 ? Middle(o, r) : Fault(o, r);
  }
};

struct TElementBlocks {
  const TElement& E;
  const TElementPresentatie& P;
  bool Result;
  bool Forced;

  bool Block(int32_t b, const TPoint& o, TRect& r) const {
    const TStringList& lines = b == 0 ? (Result ? E.ResultFirstStrings : E.EditFirstStrings)
                                      : (Result ? E.ResultSymStrings : E.EditSymStrings);
    TPoint c;
    GetElementConnectionPoint(E, P, c);
    const bool upDown = P.X == c.X && P.Y != c.Y;
    return GetTextBlockBox(lines, P.TekstGrootte, P.TekstOpDeKop, c.X, c.Y, o.X, o.Y,
                           IsTextBlockVertical(Forced, upDown, o.X, o.Y, false), r);
  }
};

struct TNodeBlocks {
  const TKnooppunt& N;
  const TKnooppuntPresentatie& P;
  bool Result;

  bool Block(int32_t b, const TPoint& o, TRect& r) const {
    if (b == 0) {
      if (P.SchuineTekst) return false;  // slanted blocks keep their own place
      return GetTextBlockBox(Result ? N.ResultUpStrings : N.EditUpStrings, P.TekstGrootte, P.TekstOpDeKop, P.X, P.Y,
                             o.X, o.Y, false, r);
    }
    if (!Result) return false;
    int32_t x, y;
    GetNodeFaultAnchor(P, x, y);
    return GetTextBlockBox(N.StoringStrings, P.TekstGrootte, P.TekstOpDeKop, x, y, o.X, o.Y, false, r);
  }
};

struct TSecondaryBlock {
  const TSecundair& S;
  const TSecundairPresentatie& P;
  bool Result;
  bool Forced;

  bool Block(int32_t, const TPoint& o, TRect& r) const {
    TPoint pos;
    if (!GetSecondaryDrawPosition(S, P, pos)) return false;
    return GetTextBlockBox(Result ? S.ResultStrings : S.EditStrings, P.TekstGrootte, P.TekstOpDeKop, pos.X, pos.Y,
                           o.X, o.Y, Forced, r);
  }
};

// ---- The sheet's obstacles and blocks, by cell ----

// Whether the segment runs through the inside of the box (touching its edge is not).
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

enum TItemKind : uint8_t {
  ikBox,      // a symbol, a mark or a block that keeps its place
  ikLine,     // a line drawn on the sheet
  ikDefault,  // where a block that may move lies at its default, while it is not yet placed
  ikPlaced,   // a block where it was placed
};

struct TItem {
  TRect Box;  // a line's own bounds
  int32_t X1, Y1, X2, Y2;
  TItemKind Kind;
  int32_t Block;  // the movable block of ikDefault and ikPlaced
  int32_t Owner;  // an ikBox that the texts of this entry may lie on, else -1
};

class TCellIndex {
 public:
  void Start(const TRect& bounds, int32_t itemsHint) {
    const int64_t w = int64_t(bounds.Right) - bounds.Left + 1, h = int64_t(bounds.Bottom) - bounds.Top + 1;
    cell_ = int32_t(std::max<int64_t>(64, (std::max(w, h) + 511) / 512));
    x0_ = bounds.Left;
    y0_ = bounds.Top;
    nx_ = int32_t(std::clamp<int64_t>((w + cell_ - 1) / cell_, 1, 1024));
    ny_ = int32_t(std::clamp<int64_t>((h + cell_ - 1) / cell_, 1, 1024));
    head_.assign(size_t(nx_) * ny_, -1);
    links_.clear();
    links_.reserve(size_t(itemsHint) * 2);
    items_.clear();
    items_.reserve(size_t(itemsHint));
    stamps_.clear();
  }
  int32_t AddBox(const TRect& r, TItemKind kind, int32_t block = -1, int32_t owner = -1) {
    const int32_t i = Push({r, 0, 0, 0, 0, kind, block, owner});
    Cover(r, i);
    return i;
  }
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 == x2 && y1 == y2) return;
    const TRect b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const int32_t i = Push({b, x1, y1, x2, y2, ikLine, -1, -1});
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
  void SetKind(int32_t item, TItemKind kind) { items_[size_t(item)].Kind = kind; }
  // Calls f(item) once for every item whose bounds may touch the box, until f says true.
  template <class F>
  bool Any(const TRect& r, F f) {
    if (++stamp_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      stamp_ = 1;
    }
    stamps_.resize(items_.size(), 0);
    int32_t cx1, cy1, cx2, cy2;
    Cells(r, cx1, cy1, cx2, cy2);
    for (int32_t cy = cy1; cy <= cy2; ++cy)
      for (int32_t cx = cx1; cx <= cx2; ++cx)
        for (int32_t l = head_[size_t(cy) * nx_ + cx]; l >= 0; l = links_[size_t(l)].Next) {
          const int32_t i = links_[size_t(l)].Item;
          if (stamps_[size_t(i)] == stamp_) continue;
          stamps_[size_t(i)] = stamp_;
          if (f(items_[size_t(i)])) return true;
        }
    return false;
  }

 private:
  struct TLink {
    int32_t Item, Next;
  };
  int32_t Push(const TItem& item) {
    items_.push_back(item);
    return int32_t(items_.size() - 1);
  }
  int32_t Col(int64_t x) const { return int32_t(std::clamp<int64_t>((x - x0_) / cell_, 0, nx_ - 1)); }
  int32_t Row(int64_t y) const { return int32_t(std::clamp<int64_t>((y - y0_) / cell_, 0, ny_ - 1)); }
  void Cells(const TRect& r, int32_t& cx1, int32_t& cy1, int32_t& cx2, int32_t& cy2) const {
    cx1 = Col(std::min(r.Left, r.Right));
    cx2 = Col(std::max(r.Left, r.Right));
    cy1 = Row(std::min(r.Top, r.Bottom));
    cy2 = Row(std::max(r.Top, r.Bottom));
  }
  void Cover(const TRect& r, int32_t item) {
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

  int32_t cell_ = 64, x0_ = 0, y0_ = 0, nx_ = 1, ny_ = 1;
  std::vector<int32_t> head_;
  std::vector<TLink> links_;
  std::vector<TItem> items_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
};

// ---- Where a block may go ----

// The places tried for a block: from a base offset, Along steps along U and Across steps
// along V (unit vectors), each within its range, the cost of a place counted in half steps:
// two for each step along, AcrossCost for each step across, and twice the frame's penalty.
struct TFrame {
  TPoint Base;
  double Ux, Uy, Vx, Vy;
  int16_t A0, A1, C0, C1;  // ranges in steps, A0 <= 0 <= A1 and C0 <= 0 <= C1
  int16_t Penalty;
  int16_t AcrossCost = 2;
  bool Back = false;  // it may slide against U as well as along it
};

// Which blocks give way first when several want one place: those bound closest to their own
// line or symbol before those that can go around it.
enum TPriority : int8_t { prLineEnd, prSwitch, prElementLine, prElementSymbol, prMiddle, prNode, prFault };

struct TMovable {
  int32_t Entry;
  int8_t Block;
  TPriority Priority;
  TPoint Default;
  int32_t Step;
  int8_t FrameCount;
  TFrame Frames[4];
  int32_t DefaultItem;
  bool Pending;
  int32_t W, H;  // the size of the block at its default place
  bool Clear = false;  // placed where it lies on nothing
};

// Unit vectors along a segment and across it towards the side the offset lies on (the
// left-hand normal for an offset on the line itself).
void SegmentFrame(const TSegment& s, const TPoint& offset, double& ux, double& uy, double& vx, double& vy) {
  const double dx = double(s.X2) - s.X1, dy = double(s.Y2) - s.Y1, len = std::hypot(dx, dy);
  ux = len > 0 ? dx / len : 1;
  uy = len > 0 ? dy / len : 0;
  vx = -uy;
  vy = ux;
  if (vx * offset.X + vy * offset.Y < 0) {
    vx = -vx;
    vy = -vy;
  }
}

// The offset mirrored across the line through the anchor along (ux, uy).
TPoint Mirrored(const TPoint& o, double vx, double vy) {
  const double d = vx * o.X + vy * o.Y;
  return {RoundHalfEven<int32_t>(o.X - 2 * d * vx), RoundHalfEven<int32_t>(o.Y - 2 * d * vy)};
}

int16_t Steps(double length, int32_t step) { return int16_t(std::clamp(length / step, 0.0, 400.0)); }

// A block beside a segment, searched on the side of its default place and on the other side
// (which costs a little): slid along the segment up to half its length, one way or both, and
// further from it by up to `acrossSizes` text sizes and half its own extent across the line,
// so that a block lying across a slanted line can clear it; a step away from the line costs
// acrossCost half steps along it.
void AddSegmentFrames(TMovable& m, const TSegment& s, int32_t size, bool bothWays, double acrossSizes,
                      int16_t acrossCost) {
  double ux, uy, vx, vy;
  SegmentFrame(s, m.Default, ux, uy, vx, vy);
  const double len = std::hypot(double(s.X2) - s.X1, double(s.Y2) - s.Y1);
  const double extent = (m.W * std::abs(vx) + m.H * std::abs(vy)) / 2;
  const int16_t along = Steps(std::min(len / 2, 20.0 * size), m.Step),
                across = Steps(acrossSizes * size + extent, m.Step);
  const int16_t back = bothWays ? int16_t(-along) : int16_t(0), other = Steps(size, m.Step);
  m.Frames[m.FrameCount++] = {m.Default, ux, uy, vx, vy, back, along, 0, across, 0, acrossCost, bothWays};
  m.Frames[m.FrameCount++] = {Mirrored(m.Default, vx, vy), ux, uy, -vx, -vy, back, along, 0, across, other,
                              acrossCost, bothWays};
}

// Texts beside a line end (a branch end, an element's line at its node, a switch): slid
// along the line away from the node, a little further from the line, or on its other side.
// Along the line comes first: moved away from it past the texts of the next line at the node,
// a block would read as that line's.
void AddLineEndFrames(TMovable& m, const TSegment& s, int32_t size) { AddSegmentFrames(m, s, size, false, 5.0, 3); }

// A middle block: slid either way along its segment, further from it, or on its other side.
void AddMiddleFrames(TMovable& m, const TSegment& s, int32_t size) { AddSegmentFrames(m, s, size, true, 8.0, 2); }

// A block around a point (a node's texts, fault texts): each of the given places, moved
// further out along x and y by up to eight text sizes and half its own width or height, or
// either way along an axis it is centred on.
void AddAroundFrames(TMovable& m, const TPoint* bases, int32_t count, int32_t size) {
  const int16_t reachX = Steps(8.0 * size + m.W / 2.0, m.Step), reachY = Steps(8.0 * size + m.H / 2.0, m.Step);
  const int16_t other = Steps(size, m.Step);
  for (int32_t i = 0; i < count && m.FrameCount < 4; ++i) {
    const TPoint& b = bases[i];
    const bool cx = std::abs(b.X) <= 3, cy = std::abs(b.Y) <= 3;
    m.Frames[m.FrameCount++] = {b,
                                b.X < 0 ? -1.0 : 1.0,
                                0,
                                0,
                                b.Y < 0 ? -1.0 : 1.0,
                                int16_t(cx ? -reachX : 0),
                                reachX,
                                int16_t(cy ? -reachY : 0),
                                reachY,
                                int16_t(i * other),
                                2,
                                cx};
  }
}

// The texts beyond an element's symbol: further out along the element's line, or to either
// side of it.
void AddBeyondSymbolFrames(TMovable& m, const TSegment& s, int32_t size) {
  double ux, uy, vx, vy;
  SegmentFrame(s, m.Default, ux, uy, vx, vy);
  const int16_t along = Steps(4.0 * size, m.Step), across = Steps(2.0 * size, m.Step);
  m.Frames[m.FrameCount++] = {m.Default, ux, uy, vx, vy, 0, along, int16_t(-across), across, 0};
}

// How many block heights (across its line, or up and down from its node) a block may move
// when nothing within its usual reach is free.
constexpr int32_t FarBlocks = 3;

// The places of a block beyond its usual reach: its frames a line pitch at a time, further
// from the line or the point by up to FarBlocks times its own extent that way, and along the
// line (or sideways from the point) as far as before or, where that is less, by its own
// extent that way, so that the texts of a line shorter than they are wide get past its ends.
TMovable FarOut(const TMovable& m) {
  TMovable far = m;
  far.Step = 3 * m.Step;
  for (int32_t f = 0; f < m.FrameCount; ++f) {
    const TFrame& near = m.Frames[f];
    TFrame& g = far.Frames[f];
    const double across = std::abs(near.Vx) * m.W + std::abs(near.Vy) * m.H;
    const double along = std::abs(near.Ux) * m.W + std::abs(near.Uy) * m.H;
    const int16_t c = Steps(std::max(double(near.C1) * m.Step, FarBlocks * across), far.Step);
    const int16_t a = Steps(std::max(double(std::max<int32_t>(-near.A0, near.A1)) * m.Step, along), far.Step);
    g.A0 = near.Back ? int16_t(-a) : int16_t(0);
    g.A1 = a;
    g.C0 = near.C0 < 0 ? int16_t(-c) : int16_t(0);
    g.C1 = c;
    g.Penalty = int16_t(near.Penalty / 3);
  }
  return far;
}

// The places the node's texts try: their default, then the mirrored places around the symbol
// (below it, then on its left for a point symbol; the other side of a vertical rail, the other
// end of a horizontal one). Returns how many.
int32_t NodeTextCandidates(const TKnooppuntPresentatie& p, const TPoint& byDefault, TPoint (&candidates)[4]) {
  candidates[0] = byDefault;
  if (p.Symbool == ksVerticaal) {
    candidates[1] = {byDefault.X, -byDefault.Y};
    return 2;
  }
  if (p.Symbool == ksHorizontaal) {
    candidates[1] = {-byDefault.X, byDefault.Y};
    return 2;
  }
  candidates[1] = {byDefault.X, -byDefault.Y};
  candidates[2] = {-byDefault.X, byDefault.Y};
  candidates[3] = {-byDefault.X, -byDefault.Y};
  return 4;
}

// Fault texts hang below left of their anchor; else below right, above left, above right.
int32_t FaultTextCandidates(const TPoint& byDefault, TPoint (&candidates)[4]) {
  candidates[0] = byDefault;
  candidates[1] = {-byDefault.X, byDefault.Y};
  candidates[2] = {byDefault.X, -byDefault.Y};
  candidates[3] = {-byDefault.X, -byDefault.Y};
  return 4;
}

// The box a node's symbol covers for the texts around it: a round symbol leaves its box's
// corners free, where a text at its default place may reach; a rail is as wide as its pen.
TRect NodeObstacle(const TKnooppuntPresentatie& p) {
  TRect r;
  GetNodeSymbolRect(p, r);
  if (IsRailSymbol(p.Symbool)) {
    const int32_t t = std::max(1, p.Dikte / 2);
    return {r.Left - t, r.Top - t, r.Right + t, r.Bottom + t};
  }
  const int32_t mx = (r.Right - r.Left) * 15 / 100, my = (r.Bottom - r.Top) * 15 / 100;
  return {r.Left + mx, r.Top + my, r.Right - mx, r.Bottom - my};
}

// The room kept between a text and a switch or fuse symbol, so that the currents at a branch
// end do not touch the box of the fuse beside them.
constexpr int32_t SymbolTextRoom = 3;

TRect Widened(const TRect& r, int32_t d) { return {r.Left - d, r.Top - d, r.Right + d, r.Bottom + d}; }

// The box of the lightning flash hanging down-left from (x, y).
TRect FaultMarkBox(int32_t x, int32_t y) { return {x - 20, y, x, y + 20}; }

bool FaultMarkNearEnd(const TKardonObject& object, const TKardonObjectPresentatie& p, int32_t end, TRect& box) {
  TSegment s;
  if (!GetObjectEndSegment(&object, &p, end, s)) return false;
  const int32_t L = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  TPoint m;
  GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, std::min(L, 60), 0, 0, m);
  box = FaultMarkBox(m.X, m.Y);
  return true;
}

// ---- Making the layout ----

// Calls f(object, presentation) for every presentation on the sheet of the list's objects.
template <class P, class List, class F>
void ForOnSheet(const List& list, const TSheet* sheet, F f) {
  for (const auto* object : list) {
    if (object == nullptr) continue;
    for (const TKardonObjectPresentatie* q : object->Presentaties)
      if (q != nullptr && q->Sheet == sheet) f(object, static_cast<const P*>(q));
  }
}

// The objects of a list grouped by kind, each kind in its order. A network file keeps the
// objects of each kind together, so a list that grew mixed in a session comes back grouped
// (not by kind code, but in the order of the file's sections); grouped alike here, the session
// and the reopened network give the same order. The layout takes them in it, so that where two
// blocks want one place does not depend on how the network came to be.
template <class T, class Kind>
std::vector<const T*> AsSaved(const std::vector<T*>& list, Kind kind) {
  std::vector<const T*> v;
  v.reserve(list.size());
  for (const T* o : list)
    if (o != nullptr) v.push_back(o);
  std::stable_sort(v.begin(), v.end(), [&](const T* a, const T* b) { return kind(a) < kind(b); });
  return v;
}

// The segments of a line through the corner points of a list, then those of another list from
// its last point back, then the last point.
void AddPolyline(std::vector<TSegment>& lines, const std::vector<THoekPunt*>& a,
                 const std::vector<THoekPunt*>& reversed, const THoekPunt* last) {
  const THoekPunt* previous = nullptr;
  const auto to = [&](const THoekPunt* h) {
    if (h == nullptr) return;
    if (previous != nullptr) lines.push_back({previous->X, previous->Y, h->X, h->Y});
    previous = h;
  };
  for (const THoekPunt* h : a) to(h);
  for (auto h = reversed.rbegin(); h != reversed.rend(); ++h) to(*h);
  to(last);
}

// What a layout holds within an area: its symbols, marks and fixed texts, the blocks where it
// placed them, and its lines.
void GatherWithin(const TSheetTextLayout& layout, const TRect& area, std::vector<TRect>& boxes,
                  std::vector<TSegment>& lines) {
  for (const TRect& r : layout.Obstacles)
    if (BoxesOverlap(r, area)) boxes.push_back(r);
  for (const auto& [presentation, e] : layout.Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if ((e.WithBox & (1u << b)) != 0 && BoxesOverlap(e.Box[b], area)) boxes.push_back(e.Box[b]);
  for (const TSegment& s : layout.Lines)
    if (SegmentCrossesBox(area, s.X1, s.Y1, s.X2, s.Y2)) lines.push_back(s);
}

class TLayoutMaker {
 public:
  TLayoutMaker(const TNetwerk& n, const TSheet* sheet, bool result, bool forced, TSheetTextLayout& out)
      : n_(n), sheet_(sheet), result_(result), forced_(forced), out_(out) {}

  void Make() {
    Gather();
    out_.Obstacles = boxes_;
    out_.Lines = lines_;
    Arrange();
    out_.Entries = std::move(entries_);
    std::sort(out_.Entries.begin(), out_.Entries.end(),
              [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
  }

  // What a layout of the sheet holds within the area, kept where it lies: its symbols, marks,
  // lines and the blocks where it placed them.
  void AddFixed(const TSheetTextLayout& layout, const TRect& area) { GatherWithin(layout, area, boxes_, lines_); }
  void AddFixedBox(const TRect& r) { boxes_.push_back(r); }
  // Only within the usual reach of each block, never further out.
  void StayNear() { far_ = false; }
  void AddBranch(const TTak* b, const TTakPresentatie* p);
  void AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p);

  // Places the blocks that may move; true when each lies clear of everything, at its default
  // or where it moved to.
  bool Arrange() {
    if (entries_.empty()) return true;
    grid_.Start(Bounds(), int32_t(boxes_.size() + room_.size() + lines_.size() + movables_.size() * 2));
    for (const TRect& b : boxes_) grid_.AddBox(b, ikBox);
    for (const auto& [b, owner] : room_) grid_.AddBox(b, ikBox, -1, owner);
    for (const TSegment& l : lines_) grid_.AddLine(l.X1, l.Y1, l.X2, l.Y2);
    for (size_t i = 0; i < movables_.size(); ++i) {
      TMovable& m = movables_[i];
      m.DefaultItem = grid_.AddBox(EntryOf(m).Box[m.Block], ikDefault, int32_t(i));
    }
    // Blocks whose default place is free of everything stay there, whatever order they
    // come in; the others then take the nearest free place in turn.
    std::vector<size_t> moving;
    for (size_t i = 0; i < movables_.size(); ++i) {
      TMovable& m = movables_[i];
      if (!Taken(EntryOf(m).Box[m.Block], int32_t(i), true)) {
        m.Pending = false;
        m.Clear = true;
        grid_.SetKind(m.DefaultItem, ikPlaced);
      } else {
        moving.push_back(i);
      }
    }
    std::stable_sort(moving.begin(), moving.end(),
                     [&](size_t a, size_t b) { return movables_[a].Priority < movables_[b].Priority; });
    for (const size_t i : moving) Place(i);
    return std::all_of(movables_.begin(), movables_.end(), [](const TMovable& m) { return m.Clear; });
  }

 private:
  using TEntry = TSheetTextLayout::TEntry;
  TEntry& EntryOf(const TMovable& m) { return entries_[size_t(m.Entry)].second; }

  // A block at an offset: its box, from the maker of the presentation's kind.
  bool BoxAt(const TMovable& m, const TPoint& o, TRect& r) const {
    const TKardonObjectPresentatie* p = entries_[size_t(m.Entry)].first;
    const TKardonObject* object = objects_[size_t(m.Entry)];
    switch (GetObjectKindCode(object)) {
      case okTak:
        return TBranchBlocks{*static_cast<const TTak*>(object), *static_cast<const TTakPresentatie*>(p), result_,
                             forced_}
            .Block(m.Block, o, r);
      case okElement:
        return TElementBlocks{*static_cast<const TElement*>(object), *static_cast<const TElementPresentatie*>(p),
                              result_, forced_}
            .Block(m.Block, o, r);
      case okKnooppunt:
        return TNodeBlocks{*static_cast<const TKnooppunt*>(object), *static_cast<const TKnooppuntPresentatie*>(p),
                           result_}
            .Block(m.Block, o, r);
      case okSecundair:
        return TSecondaryBlock{*static_cast<const TSecundair*>(object), *static_cast<const TSecundairPresentatie*>(p),
                               result_, forced_}
            .Block(m.Block, o, r);
      default:
        return false;
    }
  }

  // Whether the box lies on an obstacle, a placed block or (when asked) the default place of
  // a block still to be placed other than self.
  bool Taken(const TRect& r, int32_t self, bool withDefaults) {
    return grid_.Any(r, [&](const TItem& it) {
      switch (it.Kind) {
        case ikBox:
          return (it.Owner < 0 || it.Owner != movables_[size_t(self)].Entry) && BoxesOverlap(r, it.Box);
        case ikPlaced:
          return it.Block != self && BoxesOverlap(r, it.Box);
        case ikLine:
          return it.Box.Left < r.Right && r.Left < it.Box.Right + 1 && it.Box.Top < r.Bottom &&
                 r.Top < it.Box.Bottom + 1 && SegmentCrossesBox(r, it.X1, it.Y1, it.X2, it.Y2);
        case ikDefault:
          return withDefaults && it.Block != self && movables_[size_t(it.Block)].Pending && BoxesOverlap(r, it.Box);
      }
      return false;
    });
  }

  // Calls visit(offset) for the places of the block other than its default, cheapest first,
  // until it says true. Costs count in half steps: two for a step along, the frame's
  // AcrossCost for a step across.
  template <class Visit>
  static void ForEachPlace(const TMovable& m, Visit visit) {
    int32_t maxLevel = 0;
    for (int32_t f = 0; f < m.FrameCount; ++f) {
      const TFrame& fr = m.Frames[f];
      maxLevel = std::max(maxLevel, 2 * fr.Penalty + 2 * std::max<int32_t>(-fr.A0, fr.A1) +
                                        fr.AcrossCost * std::max<int32_t>(-fr.C0, fr.C1));
    }
    for (int32_t level = 0; level <= maxLevel; ++level)
      for (int32_t f = 0; f < m.FrameCount; ++f) {
        const TFrame& fr = m.Frames[f];
        const int32_t rest = level - 2 * fr.Penalty;
        // Along the line first, then further from it.
        for (int32_t across = 0; across * fr.AcrossCost <= rest; ++across) {
          if ((rest - across * fr.AcrossCost) % 2 != 0) continue;
          const int32_t along = (rest - across * fr.AcrossCost) / 2;
          for (int32_t sa = 0; sa < (along == 0 ? 1 : 2); ++sa) {
            const int32_t a = sa == 0 ? along : -along;
            if (a < fr.A0 || a > fr.A1) continue;
            for (int32_t sc = 0; sc < (across == 0 ? 1 : 2); ++sc) {
              const int32_t c = sc == 0 ? across : -across;
              if (c < fr.C0 || c > fr.C1 || (level == 0 && f == 0)) continue;
              const TPoint o{CheckedAdd(fr.Base.X, RoundHalfEven<int32_t>(m.Step * (a * fr.Ux + c * fr.Vx))),
                             CheckedAdd(fr.Base.Y, RoundHalfEven<int32_t>(m.Step * (a * fr.Uy + c * fr.Vy)))};
              if (visit(o)) return;
            }
          }
        }
      }
  }

  // Tries the places of the block cheapest first, at most maxTries of them: the nearest free
  // one, or one also clear of the default places of the blocks still to come when such a one
  // follows soon after the first free one. False when none was free.
  bool Search(const TMovable& m, size_t index, int32_t maxTries, TPoint& free, TRect& freeBox) {
    constexpr int32_t Patience = 40;
    int32_t tries = 0, firstFree = -1;
    ForEachPlace(m, [&](const TPoint& o) {
      if (++tries > maxTries || (firstFree >= 0 && tries - firstFree > Patience)) return true;
      TRect r{};
      if (!BoxAt(m, o, r) || Taken(r, int32_t(index), false)) return false;
      if (firstFree < 0) {
        firstFree = tries;
        free = o;
        freeBox = r;
      }
      if (Taken(r, int32_t(index), true)) return false;
      free = o;
      freeBox = r;
      return true;
    });
    return firstFree >= 0;
  }

  // The nearest free place of the block within reach; where none is, further out a line pitch
  // at a time; the default when nothing is free there either.
  void Place(size_t index) {
    TMovable& m = movables_[index];
    m.Pending = false;
    TEntry& e = EntryOf(m);
    // The default lies only on the default place of a block still to come: that one gives way.
    if (!Taken(e.Box[m.Block], int32_t(index), false)) {
      m.Clear = true;
      grid_.SetKind(m.DefaultItem, ikPlaced);
      return;
    }
    TPoint free{};
    TRect freeBox{};
    m.Clear = Search(m, index, 2500, free, freeBox) || (far_ && Search(FarOut(m), index, 3000, free, freeBox));
    if (m.Clear) {
      e.Offset[m.Block] = free;
      e.Box[m.Block] = freeBox;
    }
    grid_.AddBox(e.Box[m.Block], ikPlaced, int32_t(index));
  }

  void Gather();
  void AddElement(const TElement* el, const TElementPresentatie* p);
  TRect Bounds() const;
  int32_t NewEntry(const TKardonObject* object, const TKardonObjectPresentatie* p) {
    entries_.push_back({p, TEntry{}});
    objects_.push_back(object);
    return int32_t(entries_.size() - 1);
  }
  // A block of the entry at its stored offset: kept there as it is when that is not its
  // default, else one that may move within the frames the caller adds.
  template <class Blocks>
  TMovable* AddBlock(int32_t entry, const Blocks& blocks, int32_t block, TPriority priority, const TPoint& stored,
                     bool haveDefault, const TPoint& byDefault, int32_t size) {
    TEntry& e = entries_[size_t(entry)].second;
    e.Offset[block] = stored;
    TRect r{};
    if (!blocks.Block(block, stored, r)) return nullptr;
    e.Box[block] = r;
    e.WithBox |= uint8_t(1u << block);
    if (!haveDefault || !(stored == byDefault)) {
      boxes_.push_back(r);
      return nullptr;
    }
    movables_.push_back({entry, int8_t(block), priority, stored, std::max(2, std::abs(size) / 2), 0, {}, -1, true,
                         r.Right - r.Left, r.Bottom - r.Top});
    return &movables_.back();
  }

  const TNetwerk& n_;
  const TSheet* sheet_;
  bool result_;
  bool forced_;
  bool far_ = true;
  TSheetTextLayout& out_;
  std::vector<std::pair<const TKardonObjectPresentatie*, TEntry>> entries_;
  std::vector<const TKardonObject*> objects_;
  std::vector<TMovable> movables_;
  std::vector<TRect> boxes_;
  std::vector<std::pair<TRect, int32_t>> room_;  // the room around switch symbols, by owner
  std::vector<TSegment> lines_;
  TCellIndex grid_;
};

void TLayoutMaker::AddBranch(const TTak* b, const TTakPresentatie* p) {
  if (!IsBranchPresentationVisibleOnSheet(p, sheet_)) return;
  AddPolyline(lines_, p->FirstHoeken, p->SecHoeken, nullptr);
  TRect r;
  if (GetBranchMiddleBox(*b, *p, r)) boxes_.push_back(r);
  if (GetBranchKindCode(b) == tkKabel) GetCableLoadBoxes(*static_cast<const TKabel*>(b), *p, boxes_);
  if (result_) {
    TPoint mid;
    if (b->Storing == 1 && GetBranchMiddlePoint(*b, *p, mid)) boxes_.push_back(FaultMarkBox(mid.X, mid.Y));
    if (b->Storing == 2)
      for (int32_t end = 1; end <= 2; ++end)
        if (FaultMarkNearEnd(*b, *p, end, r)) boxes_.push_back(r);
  }
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(b, p);
  const TBranchBlocks blocks{*b, *p, result_, forced_};
  const TPoint stored[4] = {{p->FirstStringsX, p->FirstStringsY},
                            {p->SecStringsX, p->SecStringsY},
                            {p->MidStringsX, p->MidStringsY},
                            {p->StoringStringsX, p->StoringStringsY}};
  for (int32_t block = 0; block < 4; ++block) {
    if (block == 3 && !result_) continue;
    TPoint d;
    const bool haveDefault = GetDefaultBranchTextOffset(*b, *p, block + 1, d);
    const TPriority priority = block < 2 ? prLineEnd : block == 2 ? prMiddle : prFault;
    TMovable* m = AddBlock(entry, blocks, block, priority, stored[block], haveDefault, d, p->TekstGrootte);
    if (m == nullptr) continue;
    TSegment s;
    if (block < 2 && GetBranchConnectionSegment(*b, *p, block + 1, s)) AddLineEndFrames(*m, s, p->TekstGrootte);
    if (block == 2 && GetBranchMiddleSegment(*b, *p, s)) AddMiddleFrames(*m, s, p->TekstGrootte);
    if (block == 3) {
      TPoint bases[4];
      AddAroundFrames(*m, bases, FaultTextCandidates(d, bases), p->TekstGrootte);
    }
  }
}

void TLayoutMaker::AddElement(const TElement* el, const TElementPresentatie* p) {
  if (!IsElementPresentationVisibleOnSheet(p, sheet_)) return;
  TRect r;
  GetElementSymbolRect(*el, *p, r);
  boxes_.push_back(r);
  TSegment line;
  GetElementEndPoints(*el, *p, line);
  lines_.push_back(line);
  if (result_ && el->Storing > 0) boxes_.push_back(FaultMarkBox(p->X, p->Y));
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(el, p);
  const TElementBlocks blocks{*el, *p, result_, forced_};
  TPoint first, sym, note;
  const bool haveDefault = GetDefaultElementTextOffsets(*el, *p, first, sym, note);
  if (TMovable* m = AddBlock(entry, blocks, 0, prElementLine, {p->FirstStringsX, p->FirstStringsY}, haveDefault,
                             first, p->TekstGrootte))
    AddLineEndFrames(*m, line, p->TekstGrootte);
  if (TMovable* m = AddBlock(entry, blocks, 1, prElementSymbol, {p->SymStringsX, p->SymStringsY}, haveDefault,
                             sym, p->TekstGrootte))
    AddBeyondSymbolFrames(*m, line, p->TekstGrootte);
}

void TLayoutMaker::AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p) {
  if (!IsNodePresentationVisibleOnSheet(p, sheet_)) return;
  boxes_.push_back(NodeObstacle(*p));
  if (result_ && k->Storing > 0) {
    int32_t x, y;
    GetNodeFaultAnchor(*p, x, y);
    boxes_.push_back(FaultMarkBox(x, y));
  }
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(k, p);
  const TNodeBlocks blocks{*k, *p, result_};
  TPoint d, bases[4];
  bool haveDefault = GetDefaultNodeTextOffset(*p, 3, d);
  if (TMovable* m = AddBlock(entry, blocks, 0, prNode, {p->UpStringsX, p->UpStringsY}, haveDefault, d,
                             p->TekstGrootte))
    AddAroundFrames(*m, bases, NodeTextCandidates(*p, d, bases), p->TekstGrootte);
  if (!result_) return;
  haveDefault = GetDefaultNodeTextOffset(*p, 4, d);
  if (TMovable* m = AddBlock(entry, blocks, 1, prFault, {p->StoringStringsX, p->StoringStringsY}, haveDefault, d,
                             p->TekstGrootte))
    AddAroundFrames(*m, bases, FaultTextCandidates(d, bases), p->TekstGrootte);
}

void TLayoutMaker::Gather() {
  // Branches: their lines, middle symbols and marks; then their blocks.
  ForOnSheet<TTakPresentatie>(AsSaved(n_.TakLijst, GetBranchKindCode), sheet_,
                              [&](const TTak* b, const TTakPresentatie* p) { AddBranch(b, p); });
  // Three-winding transformers keep their texts where they are: symbols, lines and blocks.
  ForOnSheet<TDwTrafoPresentatie>(n_.DwTrafoLijst, sheet_, [&](const TDwTrafo* t, const TDwTrafoPresentatie* p) {
    if (!IsThreeWindingTransformerPresentationVisibleOnSheet(p, sheet_)) return;
    TRect r;
    if (p->Positie != nullptr) {
      GetThreeWindingSymbolRect(*p, r);
      boxes_.push_back(r);
    }
    const std::vector<THoekPunt*> none;
    AddPolyline(lines_, p->FirstHoeken, none, p->Positie);
    AddPolyline(lines_, p->SecHoeken, none, p->Positie);
    AddPolyline(lines_, p->ThirdHoeken, none, p->Positie);
    if (result_ && t->Storing == 1 && p->Positie != nullptr)
      boxes_.push_back(FaultMarkBox(p->Positie->X, p->Positie->Y));
    if (result_ && t->Storing == 2)
      for (int32_t w = 1; w <= 3; ++w)
        if (FaultMarkNearEnd(*t, *p, w, r)) boxes_.push_back(r);
    if (p->GeenTekst) return;
    const TStringList* lines[4] = {&t->EditFirstStrings, &t->EditSecStrings, &t->EditThirdStrings,
                                   &t->EditMidStrings};
    if (result_) {
      lines[0] = &t->ResultFirstStrings;
      lines[1] = &t->ResultSecStrings;
      lines[2] = &t->ResultThirdStrings;
      lines[3] = &t->ResultMidStrings;
    }
    const TPoint offsets[4] = {{p->FirstStringsX, p->FirstStringsY},
                               {p->SecStringsX, p->SecStringsY},
                               {p->ThirdStringsX, p->ThirdStringsY},
                               {p->MidStringsX, p->MidStringsY}};
    for (int32_t w = 0; w < 4; ++w) {
      TPoint a;
      if (w < 3 && !GetThreeWindingEndPoint(*t, *p, w + 1, a)) continue;
      if (w == 3) {
        if (p->Positie == nullptr) continue;
        a = {p->Positie->X, p->Positie->Y};
      }
      if (GetTextBlockBox(*lines[w], p->TekstGrootte, p->TekstOpDeKop, a.X, a.Y, offsets[w].X, offsets[w].Y,
                          forced_, r))
        boxes_.push_back(r);
    }
  });
  // Secondary objects: their symbols, with room around them; then their texts.
  ForOnSheet<TSecundairPresentatie>(AsSaved(n_.SecundairLijst, GetSecondaryKindCode), sheet_, [&](const TSecundair* sec,
                                                                   const TSecundairPresentatie* p) {
    if (!IsSecondaryPresentationVisibleOnSheet(p, sheet_)) return;
    TRect symbol;
    const bool haveSymbol = GetSecondarySymbolRect(*sec, *p, symbol);
    if (haveSymbol) boxes_.push_back(symbol);
    TPoint pos;
    if (p->GeenTekst || !GetSecondaryDrawPosition(*sec, *p, pos)) {
      if (haveSymbol) room_.push_back({Widened(symbol, SymbolTextRoom), -1});
      return;
    }
    // At a branch end the texts have a default place beside the end segment.
    TSegment s{};
    TPoint d{};
    bool haveDefault = false;
    const TKardonObjectPresentatie* cp = p->KardonObjectPresentatie;
    if (sec->KardonObject != nullptr && cp != nullptr && GetObjectKindCode(sec->KardonObject) == okTak &&
        (sec->Zijde == 1 || sec->Zijde == 2)) {
      const auto& branch = static_cast<const TTak&>(*sec->KardonObject);
      const auto& bp = static_cast<const TTakPresentatie&>(*cp);
      const TKnooppuntPresentatie* np = sec->Zijde == 1 ? bp.FirstKnooppuntPresentatie : bp.SecKnooppuntPresentatie;
      if (np != nullptr && GetBranchConnectionSegment(branch, bp, sec->Zijde, s)) {
        GetSecondaryTextOffset(s.X1, s.Y1, s.X2, s.Y2, bp.Dikte, *np, d.X, d.Y);
        haveDefault = true;
      }
    }
    const int32_t entry = NewEntry(sec, p);
    // Its own texts may come as close to it as their default place does.
    if (haveSymbol) room_.push_back({Widened(symbol, SymbolTextRoom), entry});
    TMovable* m = AddBlock(entry, TSecondaryBlock{*sec, *p, result_, forced_}, 0, prSwitch, {p->StringsX, p->StringsY},
                           haveDefault, d, p->TekstGrootte);
    if (m != nullptr) AddLineEndFrames(*m, s, p->TekstGrootte);
  });
  // Nodes with their elements.
  for (const TKnooppunt* k : n_.KnoopLijst) {
    if (k == nullptr) continue;
    for (const TElement* el : AsSaved(k->ElementLijst, GetElementKindCode))
      for (const TKardonObjectPresentatie* q : el->Presentaties) AddElement(el, static_cast<const TElementPresentatie*>(q));
    for (const TKardonObjectPresentatie* q : k->Presentaties) AddNode(k, static_cast<const TKnooppuntPresentatie*>(q));
  }
  // Free texts, frame names and legends keep their places.
  ForOnSheet<TTekstPresentatie>(n_.TekstLijst, sheet_, [&](const TTekst* t, const TTekstPresentatie* p) {
    TRect r;
    if (IsTextPresentationVisibleOnSheet(p, sheet_) &&
        GetTextBlockBox(t->Strings, p->TekstGrootte, p->TekstOpDeKop, p->X - 5, p->Y - 5, 5, 5, false, r))
      boxes_.push_back(r);
  });
  for (const TKader* f : n_.KaderLijst) {
    if (f == nullptr || f->Naam.empty()) continue;
    for (const TKardonObjectPresentatie* q : f->Presentaties) {
      const auto* p = static_cast<const TKaderPresentatie*>(q);
      if (!IsFramePresentationVisibleOnSheet(p, sheet_)) continue;
      TStringList name;
      name.Add(f->Naam);
      TPoint a;
      GetFrameCornerAverage(*p, a);
      TRect r;
      if (GetTextBlockBox(name, p->TekstGrootte, false, a.X, a.Y, p->NaamX, p->NaamY, false, r)) boxes_.push_back(r);
    }
  }
  ForOnSheet<TLegendaPresentatie>(n_.LegendaLijst, sheet_, [&](const TLegenda* l, const TLegendaPresentatie* p) {
    if (IsLegendPresentationVisibleOnSheet(p, sheet_))
      boxes_.push_back({std::min(p->X1, p->X2), std::min(p->Y1, p->Y2), std::max(p->X1, p->X2),
                        std::max(p->Y1, p->Y2)});
  });
}

TRect TLayoutMaker::Bounds() const {
  TRect b{};
  bool any = false;
  const auto add = [&](const TRect& r) {
    if (!any) {
      b = r;
      any = true;
      return;
    }
    b = {std::min(b.Left, r.Left), std::min(b.Top, r.Top), std::max(b.Right, r.Right), std::max(b.Bottom, r.Bottom)};
  };
  for (const TRect& r : boxes_) add(r);
  for (const auto& [r, owner] : room_) add(r);
  for (const TSegment& l : lines_)
    add({std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2), std::max(l.Y1, l.Y2)});
  for (const auto& [p, e] : entries_)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if ((e.WithBox & (1u << b)) != 0) add(e.Box[b]);
  return Widened(b, 1000);
}

// ---- What a layout rests on ----

// A running hash of everything the layout of a sheet reads: the presentations on the sheet
// with their geometry, offsets and flags, and the number and length of each label line.
class TFingerprint {
 public:
  void Add(uint64_t v) {
    h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
  }
  void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
  void Add(const TStringList& lines) {
    Add(uint64_t(lines.Count()));
    for (int32_t i = 0; i < lines.Count(); ++i) Add(uint64_t(lines[i].size()));
  }
  void Corners(const std::vector<THoekPunt*>& corners) {
    Add(uint64_t(corners.size()));
    for (const THoekPunt* h : corners) Point(h);
  }
  void Point(const THoekPunt* h) {
    if (h == nullptr) return Add(uint64_t(1) << 63);
    Add((uint64_t(uint32_t(h->X)) << 32) | uint32_t(h->Y));
  }
  void Pair(int32_t a, int32_t b) { Add((uint64_t(uint32_t(a)) << 32) | uint32_t(b)); }
  void Offsets(std::initializer_list<TPoint> offsets) {
    for (const TPoint& o : offsets) Pair(o.X, o.Y);
  }
  // The label lines the drawing shows in the mode asked for.
  void Labels(bool result, std::initializer_list<std::pair<const TStringList*, const TStringList*>> editAndResult) {
    for (const auto& lines : editAndResult) Add(result ? *lines.second : *lines.first);
  }
  // What every presentation brings.
  void Common(const TKardonObjectPresentatie& p) {
    Add(&p);
    Add(uint64_t(p.Deleted) | uint64_t(p.Visible) << 1 | uint64_t(p.GeenTekst) << 2 | uint64_t(p.TekstOpDeKop) << 3 |
        uint64_t(uint16_t(p.Grootte)) << 8 | uint64_t(uint8_t(p.Dikte)) << 24 |
        uint64_t(uint16_t(p.TekstGrootte)) << 32);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

uint64_t FingerprintOf(const TNetwerk& n, const TSheet* sheet, bool result) {
  TFingerprint f;
  f.Add(uint64_t(DrawingOptions().VerticaleTeksten));
  ForOnSheet<TKnooppuntPresentatie>(n.KnoopLijst, sheet, [&](const TKnooppunt* k, const TKnooppuntPresentatie* p) {
    f.Common(*p);
    f.Pair(p->X, p->Y);
    f.Offsets({{p->UpStringsX, p->UpStringsY}, {p->StoringStringsX, p->StoringStringsY}});
    f.Add(uint64_t(p->Symbool) | uint64_t(p->SchuineTekst) << 8 | uint64_t(k->Storing) << 16);
    f.Add(k->Railsysteem);
    f.Add(result ? k->ResultUpStrings : k->EditUpStrings);
    if (result) f.Add(k->StoringStrings);
  });
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (k == nullptr) continue;
    ForOnSheet<TElementPresentatie>(k->ElementLijst, sheet, [&](const TElement* e, const TElementPresentatie* p) {
      f.Common(*p);
      f.Add(p->KnooppuntPresentatie);
      f.Pair(p->X, p->Y);
      f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SymStringsX, p->SymStringsY}});
      f.Add(uint64_t(GetElementKindCode(e)) | uint64_t(GetElementSymbolLengthFactor(*e)) << 8 |
            uint64_t(e->Storing) << 16);
      float special = p->TekenSpecial;
      uint32_t bits;
      std::memcpy(&bits, &special, sizeof bits);
      f.Add(uint64_t(bits));
      f.Labels(result, {{&e->EditFirstStrings, &e->ResultFirstStrings}, {&e->EditSymStrings, &e->ResultSymStrings}});
    });
  }
  ForOnSheet<TTakPresentatie>(n.TakLijst, sheet, [&](const TTak* b, const TTakPresentatie* p) {
    f.Common(*p);
    f.Add(p->FirstKnooppuntPresentatie);
    f.Add(p->SecKnooppuntPresentatie);
    f.Corners(p->FirstHoeken);
    f.Corners(p->SecHoeken);
    f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SecStringsX, p->SecStringsY},
               {p->MidStringsX, p->MidStringsY}, {p->StoringStringsX, p->StoringStringsY}});
    f.Add(uint64_t(GetBranchKindCode(b)) | uint64_t(b->Storing) << 8);
    f.Labels(result, {{&b->EditFirstStrings, &b->ResultFirstStrings},
                      {&b->EditSecStrings, &b->ResultSecStrings},
                      {&b->EditMidStrings, &b->ResultMidStrings}});
    if (result) f.Add(b->StoringStrings);
  });
  ForOnSheet<TDwTrafoPresentatie>(n.DwTrafoLijst, sheet, [&](const TDwTrafo* t, const TDwTrafoPresentatie* p) {
    f.Common(*p);
    f.Point(p->Positie);
    for (const TKnooppuntPresentatie* np :
         {p->FirstKnooppuntPresentatie, p->SecKnooppuntPresentatie, p->ThirdKnooppuntPresentatie})
      f.Add(np);
    for (const auto* corners : {&p->FirstHoeken, &p->SecHoeken, &p->ThirdHoeken}) f.Corners(*corners);
    f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SecStringsX, p->SecStringsY},
               {p->ThirdStringsX, p->ThirdStringsY}, {p->MidStringsX, p->MidStringsY}});
    f.Add(uint64_t(t->Storing));
    f.Labels(result, {{&t->EditFirstStrings, &t->ResultFirstStrings},
                      {&t->EditSecStrings, &t->ResultSecStrings},
                      {&t->EditThirdStrings, &t->ResultThirdStrings},
                      {&t->EditMidStrings, &t->ResultMidStrings}});
  });
  ForOnSheet<TSecundairPresentatie>(n.SecundairLijst, sheet, [&](const TSecundair* s, const TSecundairPresentatie* p) {
    f.Common(*p);
    f.Add(p->KardonObjectPresentatie);
    f.Add(s->KardonObject);
    f.Pair(p->StringsX, p->StringsY);
    f.Add(uint64_t(GetSecondaryKindCode(s)) | uint64_t(uint8_t(s->Zijde)) << 8 | uint64_t(p->Overzijde) << 16);
    f.Add(uint64_t(uint32_t(p->Afstand)));
    f.Add(result ? s->ResultStrings : s->EditStrings);
  });
  ForOnSheet<TTekstPresentatie>(n.TekstLijst, sheet, [&](const TTekst* t, const TTekstPresentatie* p) {
    f.Common(*p);
    f.Pair(p->X, p->Y);
    f.Add(t->Strings);
  });
  ForOnSheet<TKaderPresentatie>(n.KaderLijst, sheet, [&](const TKader* k, const TKaderPresentatie* p) {
    f.Common(*p);
    f.Corners(p->Hoeken);
    f.Pair(p->NaamX, p->NaamY);
    f.Add(uint64_t(k->Naam.size()));
  });
  ForOnSheet<TLegendaPresentatie>(n.LegendaLijst, sheet, [&](const TLegenda* l, const TLegendaPresentatie* p) {
    f.Common(*p);
    f.Pair(p->X1, p->Y1);
    f.Pair(p->X2, p->Y2);
  });
  return f.Value();
}

// The layouts made last on this thread, the newest first.
struct TKeptLayout {
  const TNetwerk* Network;
  const TSheet* Sheet;
  bool Result, Forced;
  uint64_t Fingerprint;
  std::shared_ptr<const TSheetTextLayout> Layout;
};
constexpr size_t KeptLayouts = 4;
thread_local std::vector<TKeptLayout> Kept;

bool BlocksMeet(const TSheetTextLayout::TEntry& e, const TRect& rect) {
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
    if ((e.WithBox & (1u << b)) != 0 && e.Box[b].Left <= rect.Right && rect.Left <= e.Box[b].Right &&
        e.Box[b].Top <= rect.Bottom && rect.Top <= e.Box[b].Bottom)
      return true;
  return false;
}

// Whether a block at the stored offset from the anchor, or moved from there by a layout, may
// reach the rectangle.
bool StoredMeets(const TStringList& lines, int32_t size, const TPoint& anchor, const TPoint& offset,
                 const TRect& rect) {
  if (lines.Count() == 0) return false;
  const int64_t block = GetTextBlockSpan(lines, size), span = block + GetTextMoveReach(offset, size, block);
  const int64_t x = int64_t(anchor.X) + offset.X, y = int64_t(anchor.Y) + offset.Y;
  return x >= rect.Left - span && x <= rect.Right + span && y >= rect.Top - span && y <= rect.Bottom + span;
}

}  // namespace

std::shared_ptr<const TSheetTextLayout> TSheetTextLayout::Make(const TNetwerk& network, const TSheet* sheet,
                                                               bool resultMode, bool forcedVertical) {
  auto layout = std::make_shared<TSheetTextLayout>(sheet, resultMode, forcedVertical);
  TLayoutMaker(network, sheet, resultMode, forcedVertical, *layout).Make();
  return layout;
}

std::shared_ptr<const TSheetTextLayout> TSheetTextLayout::For(const TNetwerk& network, const TSheet* sheet,
                                                              bool resultMode, bool forcedVertical) {
  const uint64_t fingerprint = FingerprintOf(network, sheet, resultMode);
  for (size_t i = 0; i < Kept.size(); ++i) {
    const TKeptLayout& k = Kept[i];
    if (k.Network == &network && k.Sheet == sheet && k.Result == resultMode && k.Forced == forcedVertical &&
        k.Fingerprint == fingerprint) {
      std::rotate(Kept.begin(), Kept.begin() + std::ptrdiff_t(i), Kept.begin() + std::ptrdiff_t(i) + 1);
      return Kept.front().Layout;
    }
  }
  auto layout = Make(network, sheet, resultMode, forcedVertical);
  Kept.insert(Kept.begin(), {&network, sheet, resultMode, forcedVertical, fingerprint, layout});
  if (Kept.size() > KeptLayouts) Kept.pop_back();
  return layout;
}

const TSheetTextLayout::TEntry* TSheetTextLayout::Find(const TKardonObjectPresentatie* presentation) const {
  const auto it = std::lower_bound(Entries.begin(), Entries.end(), presentation, [](const auto& e, const void* p) {
    return std::less<const void*>()(e.first, p);
  });
  return it != Entries.end() && it->first == presentation ? &it->second : nullptr;
}

namespace {

// Lines of that many characters, as wide as the results of a calculation show beside an object.
TStringList ResultSizedLines(int32_t lines, int32_t characters) {
  TStringList l;
  for (int32_t i = 0; i < lines; ++i) l.Add(std::string(size_t(characters), '0'));
  return l;
}

// What a node, a cable's end and a cable's middle show after a calculation, at most: the
// voltages of a node, the currents at an end, and a middle's name, type and loading lines.
const TStringList& NodeResultLines() {
  static const TStringList l = ResultSizedLines(5, 12);
  return l;
}
const TStringList& EndResultLines() {
  static const TStringList l = ResultSizedLines(4, 10);
  return l;
}
const TStringList& MiddleResultLines() {
  static const TStringList l = ResultSizedLines(4, 20);
  return l;
}

// Where the blocks at the node beside which a new one goes will lie after a calculation: its
// own texts and those of the lines at it, each at its place in the layout, as large as results
// make them.
void ResultSizedBlocksAt(const TSheetTextLayout& layout, const TNodeBeside& beside, std::vector<TRect>& boxes) {
  const TKnooppuntPresentatie& np = *beside.Presentation;
  const TSheetTextLayout::TEntry* e = layout.Find(&np);
  TRect r;
  if (e != nullptr && !np.SchuineTekst &&
      GetTextBlockBox(NodeResultLines(), np.TekstGrootte, np.TekstOpDeKop, np.X, np.Y, e->Offset[0].X, e->Offset[0].Y,
                      false, r))
    boxes.push_back(r);
  for (int32_t end = 1; end <= 2; ++end)
    for (const TTak* b : end == 1 ? beside.Node->FirstTakken : beside.Node->SecTakken) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* q : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(q);
        if ((end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie) != &np) continue;
        const TSheetTextLayout::TEntry* be = layout.Find(bp);
        TPoint a;
        if (be != nullptr && GetBranchEndPoint(*b, *bp, end, a) &&
            GetTextBlockBox(EndResultLines(), bp->TekstGrootte, bp->TekstOpDeKop, a.X, a.Y, be->Offset[end - 1].X,
                            be->Offset[end - 1].Y, false, r))
          boxes.push_back(r);
      }
    }
  for (const TElement* el : beside.Node->ElementLijst) {
    if (el == nullptr) continue;
    for (const TKardonObjectPresentatie* q : el->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(q);
      if (ep->KnooppuntPresentatie != &np) continue;
      const TSheetTextLayout::TEntry* ee = layout.Find(ep);
      TPoint c;
      GetElementConnectionPoint(*el, *ep, c);
      if (ee != nullptr && GetTextBlockBox(EndResultLines(), ep->TekstGrootte, ep->TekstOpDeKop, c.X, c.Y,
                                           ee->Offset[0].X, ee->Offset[0].Y, false, r))
        boxes.push_back(r);
    }
  }
}

// Whether a new node at (x, y) leaves room for a cable from the node beside it: the cable runs
// straight there through nothing drawn, and its end and middle texts and the node's own texts,
// as large as results make them, each find a place on nothing within their usual reach, with
// what the sheet shows staying where it is.
bool RoomForCable(const TSheetTextLayout& layout, const TKnooppuntPresentatie& p, const TNodeBeside& beside,
                  int32_t x, int32_t y, const std::vector<TRect>& nearBoxes,
                  const std::vector<TSegment>& nearLines) {
  auto* sheet = const_cast<TSheet*>(layout.Sheet());
  TKnooppunt* node = CreateNode(nullptr);
  TKabel* cable = nullptr;
  struct TFree {
    TKnooppunt*& Node;
    TKabel*& Cable;
    ~TFree() {
      if (Cable != nullptr) FreeBranch(Cable);
      FreeNode(Node);
    }
  } free{node, cable};
  TKnooppuntPresentatie* np = AddNodePresentation(node, sheet, x, y);
  np->Symbool = p.Symbool;
  np->Grootte = p.Grootte;
  np->Dikte = p.Dikte;
  np->TekstGrootte = p.TekstGrootte;
  np->TekstOpDeKop = p.TekstOpDeKop;
  np->Present = np->Visible = true;
  SetDefaultNodeTextOffsets(*np, 0, true);
  node->ResultUpStrings = NodeResultLines();
  cable = CreateCable(nullptr, const_cast<TKnooppunt*>(beside.Node), node);
  TTakPresentatie* cp = AddBranchPresentation(cable, sheet);
  cp->FirstKnooppuntPresentatie = const_cast<TKnooppuntPresentatie*>(beside.Presentation);
  cp->SecKnooppuntPresentatie = np;
  cp->TekstGrootte = beside.BranchTextSize;
  cp->Dikte = beside.BranchThickness;
  cp->Present = cp->Visible = true;
  RouteBranchPresentation(*cable, *cp, 0);
  // Straight along an axis from the node beside it, or not here.
  if (cp->FirstHoeken.size() != 1 || cp->SecHoeken.size() != 1) return false;
  const TSegment route{cp->FirstHoeken[0]->X, cp->FirstHoeken[0]->Y, cp->SecHoeken[0]->X, cp->SecHoeken[0]->Y};
  if (route.X1 != route.X2 && route.Y1 != route.Y2) return false;
  // Past the symbol it leaves, the cable meets no symbol, text or line.
  const TRect from = NodeObstacle(*beside.Presentation);
  TRect strip{std::min(route.X1, route.X2) - 1, std::min(route.Y1, route.Y2) - 1, std::max(route.X1, route.X2) + 1,
              std::max(route.Y1, route.Y2) + 1};
  if (route.X2 > route.X1) strip.Left = std::max(strip.Left, from.Right + 1);
  if (route.X2 < route.X1) strip.Right = std::min(strip.Right, from.Left - 1);
  if (route.Y2 > route.Y1) strip.Top = std::max(strip.Top, from.Bottom + 1);
  if (route.Y2 < route.Y1) strip.Bottom = std::min(strip.Bottom, from.Top - 1);
  if (strip.Left >= strip.Right || strip.Top >= strip.Bottom) return false;
  for (const TRect& r : nearBoxes)
    if (BoxesOverlap(r, strip)) return false;
  for (const TSegment& l : nearLines)
    if (SegmentCrossesBox(strip, l.X1, l.Y1, l.X2, l.Y2)) return false;
  SetDefaultBranchTextOffsets(*cable, *cp, 0, true);
  cable->ResultFirstStrings = EndResultLines();
  cable->ResultSecStrings = EndResultLines();
  cable->ResultMidStrings = MiddleResultLines();
  TSheetTextLayout scratch(sheet, true, false);
  TLayoutMaker probe(*beside.Network, sheet, true, false, scratch);
  probe.StayNear();
  const TRect area = Widened({std::min(route.X1, route.X2), std::min(route.Y1, route.Y2), std::max(route.X1, route.X2),
                              std::max(route.Y1, route.Y2)},
                             40 * std::max<int32_t>(p.TekstGrootte, beside.BranchTextSize));
  probe.AddFixed(layout, area);
  std::vector<TRect> atNode;
  ResultSizedBlocksAt(layout, beside, atNode);
  for (const TRect& r : atNode) probe.AddFixedBox(r);
  probe.AddBranch(cable, cp);
  probe.AddNode(node, np);
  return probe.Arrange();
}

// What a layout holds within an area: its symbols, marks and blocks, and its lines.
struct TNearSheet {
  std::vector<TRect> Boxes;
  std::vector<TSegment> Lines;
  TNearSheet(const TSheetTextLayout& layout, const TRect& area) { GatherWithin(layout, area, Boxes, Lines); }
  bool Clear(const TRect& r) const {
    for (const TRect& b : Boxes)
      if (BoxesOverlap(b, r)) return false;
    for (const TSegment& s : Lines)
      if (SegmentCrossesBox(r, s.X1, s.Y1, s.X2, s.Y2)) return false;
    return true;
  }
};

constexpr int32_t FreePlaceReach = 10;  // grid steps each way

bool OnSheet(int64_t x, int64_t y) { return x > 0 && y > 0 && x < INT32_MAX / 2 && y < INT32_MAX / 2; }

// The grid point within reach of (x, y) nearest to it where clear(x, y) holds; of equal
// distance, right of the point before above, below and left. (x, y) itself when none is.
template <class Clear>
TPoint NearestClearGridPoint(int32_t x, int32_t y, Clear clear) {
  const int32_t g = DrawingGridStep;
  std::vector<TPoint> steps;
  for (int32_t dy = -FreePlaceReach; dy <= FreePlaceReach; ++dy)
    for (int32_t dx = -FreePlaceReach; dx <= FreePlaceReach; ++dx)
      if (dx != 0 || dy != 0) steps.push_back({dx, dy});
  std::stable_sort(steps.begin(), steps.end(), [](const TPoint& a, const TPoint& b) {
    const int32_t da = a.X * a.X + a.Y * a.Y, db = b.X * b.X + b.Y * b.Y;
    return da != db ? da < db : a.X > b.X;
  });
  for (const TPoint& s : steps) {
    const int64_t cx = x + int64_t(s.X) * g, cy = y + int64_t(s.Y) * g;
    if (OnSheet(cx, cy) && clear(cx, cy)) return {int32_t(cx), int32_t(cy)};
  }
  return {x, y};
}

// The rectangle moved by (dx, dy), kept within what sheet coordinates can hold.
TRect Shifted(const TRect& r, int64_t dx, int64_t dy) {
  const auto c = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return {c(r.Left + dx), c(r.Top + dy), c(r.Right + dx), c(r.Bottom + dy)};
}

}  // namespace

TPoint FindFreeNodePlace(const TSheetTextLayout& layout, const TKnooppuntPresentatie& p, int32_t x, int32_t y,
                         const TNodeBeside* beside) {
  TRect symbol;
  GetNodeSymbolRect(p, symbol);
  const int32_t g = DrawingGridStep;
  // The symbol's box with a grid step of room, from the node's point.
  const TRect own = Widened({symbol.Left - p.X, symbol.Top - p.Y, symbol.Right - p.X, symbol.Bottom - p.Y}, g);
  // Beside a node a new one goes at least a cable's middle text away and up to twenty grid
  // steps further.
  const int32_t middle =
      beside != nullptr ? RoundHalfEven<int32_t>(beside->BranchTextSize * TextCharWidthFactor * 20) : 0;
  const int32_t first = (middle + g - 1) / g * g, last = first + 20 * g;
  // Only what lies within reach of the point, or beside the node, is looked at.
  TRect area = Widened(Shifted(own, x, y), FreePlaceReach * g);
  if (beside != nullptr && beside->Presentation != nullptr) {
    const TRect around = Widened(Shifted(own, beside->Presentation->X, beside->Presentation->Y), last);
    area = {std::min(area.Left, around.Left), std::min(area.Top, around.Top), std::max(area.Right, around.Right),
            std::max(area.Bottom, around.Bottom)};
  }
  const TNearSheet near(layout, area);
  const auto clear = [&](int64_t cx, int64_t cy) { return near.Clear(Shifted(own, cx, cy)); };
  if (clear(x, y)) return {x, y};
  // Beside the node: straight out from it where no line leaves it, in the order in which an
  // element is placed around a node, the nearest place first where a cable and its texts fit.
  if (beside != nullptr && beside->Network != nullptr && beside->Node != nullptr && beside->Presentation != nullptr) {
    const TKnooppuntPresentatie& from = *beside->Presentation;
    TSectorCounts counts;
    CountOccupiedSectors(*beside->Node, from, counts);
    const int32_t row = std::clamp(DrawingOptions().DefaultElementRichting, 0, 2);
    for (const int8_t u : ElementPlacementOrder[row]) {
      if (u % 4 != 0 || counts[u] > 0) continue;
      const int32_t dx = u == 0 ? 1 : u == 8 ? -1 : 0, dy = u == 12 ? 1 : u == 4 ? -1 : 0;
      for (int32_t d = first; d <= last; d += g) {
        const int64_t cx = from.X + int64_t(dx) * d, cy = from.Y + int64_t(dy) * d;
        if (!OnSheet(cx, cy)) break;
        const int32_t sx = SnapToDrawingGrid(int32_t(cx)), sy = SnapToDrawingGrid(int32_t(cy));
        if (clear(sx, sy) && RoomForCable(layout, p, *beside, sx, sy, near.Boxes, near.Lines)) return {sx, sy};
      }
    }
  }
  return NearestClearGridPoint(x, y, clear);
}

TPoint FindFreeRectPlace(const TSheetTextLayout& layout, const TRect& box, int32_t x, int32_t y) {
  const int32_t g = DrawingGridStep;
  const TRect room = Widened(box, g);
  const TNearSheet near(layout, Widened(room, FreePlaceReach * g));
  const auto clear = [&](int64_t cx, int64_t cy) { return near.Clear(Shifted(room, cx - x, cy - y)); };
  if (clear(x, y)) return {x, y};
  return NearestClearGridPoint(x, y, clear);
}

bool IsElementPlaceClear(const TSheetTextLayout& layout, const TElement& element, const TElementPresentatie& p) {
  TRect symbol;
  GetElementSymbolRect(element, p, symbol);
  TSegment line;
  GetElementEndPoints(element, p, line);
  const auto hits = [&](const TRect& r) {
    if (BoxesOverlap(r, symbol)) return true;
    const bool atNode = r.Left <= line.X1 && line.X1 <= r.Right && r.Top <= line.Y1 && line.Y1 <= r.Bottom;
    return !atNode && SegmentCrossesBox(r, line.X1, line.Y1, line.X2, line.Y2);
  };
  for (const TRect& r : layout.Obstacles)
    if (hits(r)) return false;
  for (const TSegment& s : layout.Lines)
    if (SegmentCrossesBox(symbol, s.X1, s.Y1, s.X2, s.Y2)) return false;
  return true;
}

int64_t GetTextMoveReach(const TPoint& offset, int32_t size, int64_t span) {
  // Along a line at most 20 sizes, away from it 8 and half the block's extent, around a point 8
  // and half the block each way, and beyond that a few of the block's own extents across and
  // one along; a mirrored place lies at most twice the offset away.
  return 28 * int64_t(std::abs(size)) + 2 * (std::abs(int64_t(offset.X)) + std::abs(int64_t(offset.Y))) +
         (FarBlocks + 2) * span + 10;
}

bool IsTextBlockVertical(bool forced, bool straightUpDown, int32_t dx, int32_t dy, bool middle) {
  if (forced) return true;
  return DrawingOptions().VerticaleTeksten && straightUpDown && std::abs(dx) < DrawingGridStep / 2 &&
         (middle || std::abs(dy) < 2 * DrawingGridStep);
}

namespace {
const TSheetTextLayout::TEntry* LaidOut(const TSheetTextLayout* layout, const TKardonObjectPresentatie& p,
                                        bool resultMode, bool vertical) {
  return layout != nullptr && layout->Serves(p, resultMode, vertical) ? layout->Find(&p) : nullptr;
}
}  // namespace

void GetBranchTextPlaces(const TTak&, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                         TBranchTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = LaidOut(layout, p, resultMode, verticalTexts)) {
    places = {e->Offset[0], e->Offset[1], e->Offset[2], e->Offset[3]};
    if (!resultMode) places.Fault = {p.StoringStringsX, p.StoringStringsY};
    return;
  }
  places = {{p.FirstStringsX, p.FirstStringsY},
            {p.SecStringsX, p.SecStringsY},
            {p.MidStringsX, p.MidStringsY},
            {p.StoringStringsX, p.StoringStringsY}};
}

void GetElementTextPlaces(const TElement&, const TElementPresentatie& p, bool resultMode, bool verticalTexts,
                          TElementTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = LaidOut(layout, p, resultMode, verticalTexts)) {
    places = {e->Offset[0], e->Offset[1]};
    return;
  }
  places = {{p.FirstStringsX, p.FirstStringsY}, {p.SymStringsX, p.SymStringsY}};
}

void GetNodeTextPlaces(const TKnooppunt&, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                       TNodeTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = LaidOut(layout, p, resultMode, verticalTexts)) {
    places = {e->Offset[0], resultMode ? e->Offset[1] : TPoint{p.StoringStringsX, p.StoringStringsY}};
    return;
  }
  places = {{p.UpStringsX, p.UpStringsY}, {p.StoringStringsX, p.StoringStringsY}};
}

bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                           bool verticalTexts, TPoint& place, const TSheetTextLayout* layout) {
  place = {p.StringsX, p.StringsY};
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  if (const auto* e = LaidOut(layout, p, resultMode, verticalTexts)) place = e->Offset[0];
  return true;
}

namespace {
template <class Blocks>
void BoxesAt(const Blocks& blocks, const TPoint* offsets, int32_t count, std::vector<TRect>& boxes) {
  TRect r{};
  for (int32_t b = 0; b < count; ++b)
    if (blocks.Block(b, offsets[b], r)) boxes.push_back(r);
}
}  // namespace

void GetBranchTextBoxes(const TTak& branch, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                        std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TBranchTextPlaces places;
  GetBranchTextPlaces(branch, p, resultMode, verticalTexts, places, layout);
  const TPoint offsets[4] = {places.First, places.Sec, places.Mid, places.Fault};
  BoxesAt(TBranchBlocks{branch, p, resultMode, verticalTexts}, offsets, 4, boxes);
}

void GetElementTextBoxes(const TElement& element, const TElementPresentatie& p, bool resultMode, bool verticalTexts,
                         std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TElementTextPlaces places;
  GetElementTextPlaces(element, p, resultMode, verticalTexts, places, layout);
  const TPoint offsets[2] = {places.First, places.Sym};
  BoxesAt(TElementBlocks{element, p, resultMode, verticalTexts}, offsets, 2, boxes);
}

void GetNodeTextBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                      std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TNodeTextPlaces places;
  GetNodeTextPlaces(node, p, resultMode, verticalTexts, places, layout);
  const TPoint offsets[2] = {places.Up, places.Fault};
  BoxesAt(TNodeBlocks{node, p, resultMode}, offsets, 2, boxes);
}

bool MayBranchTextsMeetRect(const TTak& branch, const TTakPresentatie& p, bool resultMode, const TRect& rect,
                            const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  if (const auto* e = LaidOut(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  const TBranchBlocks blocks{branch, p, resultMode, false};
  TPoint a;
  for (int32_t end = 1; end <= 2; ++end)
    if (GetBranchEndPoint(branch, p, end, a) &&
        StoredMeets(blocks.Lines(end), p.TekstGrootte, a,
                    end == 1 ? TPoint{p.FirstStringsX, p.FirstStringsY} : TPoint{p.SecStringsX, p.SecStringsY}, rect))
      return true;
  TSegment s;
  if (GetBranchMiddleSegment(branch, p, s) &&
      StoredMeets(blocks.Lines(3), p.TekstGrootte, {CheckedAdd(s.X1, s.X2) / 2, CheckedAdd(s.Y1, s.Y2) / 2},
                  {p.MidStringsX, p.MidStringsY}, rect))
    return true;
  return resultMode && GetBranchMiddlePoint(branch, p, a) &&
         StoredMeets(blocks.Lines(4), p.TekstGrootte, a, {p.StoringStringsX, p.StoringStringsY}, rect);
}

bool MayElementTextsMeetRect(const TElement& element, const TElementPresentatie& p, bool resultMode,
                             const TRect& rect, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  if (const auto* e = LaidOut(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  return StoredMeets(resultMode ? element.ResultFirstStrings : element.EditFirstStrings, p.TekstGrootte, c,
                     {p.FirstStringsX, p.FirstStringsY}, rect) ||
         StoredMeets(resultMode ? element.ResultSymStrings : element.EditSymStrings, p.TekstGrootte, c,
                     {p.SymStringsX, p.SymStringsY}, rect);
}

bool MayNodeTextsMeetRect(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode,
                          const TRect& rect, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  // A slanted block runs diagonally from its origin and is not laid out: twice its span holds it.
  if (!p.SchuineTekst)
    if (const auto* e = LaidOut(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
      return BlocksMeet(*e, rect);
  const TStringList& up = resultMode ? node.ResultUpStrings : node.EditUpStrings;
  const int32_t size = p.SchuineTekst ? 2 * p.TekstGrootte : p.TekstGrootte;
  if (StoredMeets(up, size, {p.X, p.Y}, {p.UpStringsX, p.UpStringsY}, rect)) return true;
  if (!resultMode) return false;
  TPoint fault;
  GetNodeFaultAnchor(p, fault.X, fault.Y);
  return StoredMeets(node.StoringStrings, p.TekstGrootte, fault, {p.StoringStringsX, p.StoringStringsY}, rect);
}

bool MaySecondaryTextsMeetRect(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                               const TRect& rect, const TSheetTextLayout* layout) {
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  if (const auto* e = LaidOut(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  return StoredMeets(resultMode ? secondary.ResultStrings : secondary.EditStrings, p.TekstGrootte, pos,
                     {p.StringsX, p.StringsY}, rect);
}

}  // namespace wexa
