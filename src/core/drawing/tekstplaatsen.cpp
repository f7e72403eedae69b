#include "core/drawing/tekstplaatsen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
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
  ikShape,    // a node's symbol as a reader sees it, to tell whose a block is; nothing keeps clear of it
};

struct TItem {
  TRect Box;  // a line's own bounds
  int32_t X1, Y1, X2, Y2;
  TItemKind Kind;
  int32_t Block;  // the movable block of ikDefault and ikPlaced
  int32_t Owner;  // an ikBox that the texts of this entry may lie on, else -1
  int32_t Field;  // the field whose symbol or line this is, else -1
  bool Text;      // an ikBox that is a block keeping its place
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
  int32_t AddBox(const TRect& r, TItemKind kind, int32_t block = -1, int32_t owner = -1, int32_t field = -1,
                 bool text = false) {
    const int32_t i = Push({r, 0, 0, 0, 0, kind, block, owner, field, text});
    Cover(r, i);
    return i;
  }
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t field) {
    if (x1 == x2 && y1 == y2) return;
    const TRect b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const int32_t i = Push({b, x1, y1, x2, y2, ikLine, -1, -1, field, false});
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

// How far, in text sizes, a block at a line's end may slide along its line when nothing nearer
// is free.
constexpr double FarAlongSizes = 40;

// The places tried for a block: from a base offset, Along steps along U and Across steps
// along V (unit vectors), each within its range, the cost of a place counted in half steps:
// two for each step along, AcrossCost for each step across, and twice the frame's penalty.
struct TFrame {
  TPoint Base;
  double Ux, Uy, Vx, Vy;
  int16_t A0, A1, C0, C1;  // ranges in steps, A0 <= 0 <= A1 and C0 <= 0 <= C1
  int16_t Penalty;
  int16_t AcrossCost = 2;
  int16_t FarAlong = 0;  // how far along U, in steps, it may slide when nothing near is free
  bool Back = false;     // it may slide against U as well as along it
  bool Short = false;    // the line is shorter than the block along it: far out it may slide back past its node
};

// Which blocks give way first when several want one place: those bound closest to their own
// line or symbol before those that can go around it; a switch's texts, which only its own
// symbol tells, before the currents at the line's end, which the line itself tells.
enum TPriority : int8_t { prSwitch, prLineEnd, prElementLine, prElementSymbol, prMiddle, prNode, prFault };

struct TMovable {
  static constexpr int32_t MaxRivals = 4;
  int32_t Entry = 0;
  int32_t Step = 2;
  int32_t DefaultItem = -1;
  int32_t W = 0, H = 0;  // the size of the block at its default place
  int32_t Field = -1;    // what a reader takes it to belong to
  int32_t Pitch = 15;    // the pitch of its lines
  int32_t EndNode = -1;  // a branch's end block: the field of the node at its end
  int32_t Partner = -1;  // and the other end block of its branch
  // The fields of the nodes close enough to that one to be taken for it, the nearest few.
  int32_t Rivals[MaxRivals]{};
  TPoint Default{};
  int8_t Block = 0;
  TPriority Priority{};
  int8_t FrameCount = 0;
  int8_t RivalCount = 0;
  bool Pending = true;
  bool Clear = false;  // placed where it lies on nothing
  bool Named = false;  // it opens with its object's name, which tells its owner
  bool End = false;    // a branch's end block
  bool Short = false;  // of a branch no longer than two of it: it reads as its node's
  TFrame Frames[4];
  bool Rival(int32_t field) const { return std::find(Rivals, Rivals + RivalCount, field) != Rivals + RivalCount; }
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
  // A block at a line's end may go as far along it as the line runs, up to FarAlongSizes text
  // sizes, past the texts and bends of the lines beside it at a crowded node.
  const double extentAlong = m.W * std::abs(ux) + m.H * std::abs(uy);
  const int16_t far = bothWays ? int16_t(0) : Steps(std::min(len - extentAlong, FarAlongSizes * size), m.Step);
  const bool shorter = !bothWays && (len < extentAlong || m.Short);
  m.Frames[m.FrameCount++] = {m.Default, ux, uy, vx, vy, back, along, 0, across, 0, acrossCost, far, bothWays, shorter};
  m.Frames[m.FrameCount++] = {Mirrored(m.Default, vx, vy), ux, uy, -vx, -vy, back, along, 0, across, other,
                              acrossCost, far, bothWays, shorter};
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
                                0,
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
    const int16_t a = Steps(
        std::max({double(std::max<int32_t>(-near.A0, near.A1)) * m.Step, along, double(near.FarAlong) * m.Step}),
        far.Step);
    g.A0 = near.Back || near.Short ? int16_t(-a) : int16_t(0);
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

// How far apart two boxes are: 0 where they meet or overlap.
double BoxDistance(const TRect& a, const TRect& b) {
  const double dx = std::max({0.0, double(b.Left) - a.Right, double(a.Left) - b.Right});
  const double dy = std::max({0.0, double(b.Top) - a.Bottom, double(a.Top) - b.Bottom});
  return std::sqrt(dx * dx + dy * dy);
}

double BoxDistance(const TRect& r, double x, double y) {
  const double dx = std::max({0.0, r.Left - x, x - r.Right}), dy = std::max({0.0, r.Top - y, y - r.Bottom});
  return std::sqrt(dx * dx + dy * dy);
}

double PointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  const double ex = px - (x1 + t * dx), ey = py - (y1 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// How far the segment passes from the box: 0 where it meets it.
double BoxDistance(const TRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (SegmentCrossesBox(r, x1, y1, x2, y2)) return 0;
  double d = std::min(BoxDistance(r, double(x1), double(y1)), BoxDistance(r, double(x2), double(y2)));
  for (const double cx : {double(r.Left), double(r.Right)})
    for (const double cy : {double(r.Top), double(r.Bottom)})
      d = std::min(d, PointSegmentDistance(cx, cy, x1, y1, x2, y2));
  return d;
}

// What a layout holds within an area: its symbols, marks and fixed texts, the blocks where it
// placed them (but those for which skip(presentation, block) says true), and its lines.
void GatherWithin(const TSheetTextLayout& layout, const TRect& area, std::vector<TRect>& boxes,
                  std::vector<TSegment>& lines,
                  const std::function<bool(const TKardonObjectPresentatie*, int32_t)>& skip = {}) {
  for (const TRect& r : layout.Obstacles)
    if (BoxesOverlap(r, area)) boxes.push_back(r);
  for (const auto& [presentation, e] : layout.Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if ((e.WithBox & (1u << b)) != 0 && BoxesOverlap(e.Box[b], area) && !(skip && skip(presentation, b)))
        boxes.push_back(e.Box[b]);
  for (const TSegment& s : layout.Lines)
    if (SegmentCrossesBox(area, s.X1, s.Y1, s.X2, s.Y2)) lines.push_back(s);
}

// The symbols and lines a reader takes a block to belong to: an object's, with the switches on
// it; a node's are told only from other nodes'.
struct TField {
  int32_t First = -1;           // its first shape in the maker's list of them, each naming the next
  int32_t Nodes[2] = {-1, -1};  // the fields of the nodes a branch or an element stands at
  bool Node = false;
  bool Element = false;
  bool Contested = false;  // a node close to another, whose end blocks keep a line pitch from that one's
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
  // Room for n fields; before any is found.
  void Reserve(size_t n) {
    size_t size = 64;
    while (size < 2 * n) size *= 2;
    if (size > slots_.size()) {
      slots_.assign(size, {nullptr, -1});
      count_ = 0;
    }
  }
  // The field of p; when it has none yet, next, and added says so.
  int32_t Find(const void* p, int32_t next, bool& added) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    for (size_t i = Slot(p);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].first == p) {
        added = false;
        return slots_[i].second;
      }
      if (slots_[i].first == nullptr) {
        slots_[i] = {p, next};
        ++count_;
        added = true;
        return next;
      }
    }
  }

 private:
  size_t Slot(const void* p) const {
    uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 20) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<std::pair<const void*, int32_t>> old(std::max<size_t>(64, 2 * slots_.size()), {nullptr, -1});
    old.swap(slots_);
    for (const auto& [p, f] : old)
      if (p != nullptr)
        for (size_t i = Slot(p);; i = (i + 1) & (slots_.size() - 1))
          if (slots_[i].first == nullptr) {
            slots_[i] = {p, f};
            break;
          }
  }
  std::vector<std::pair<const void*, int32_t>> slots_;
  size_t count_ = 0;
};

class TLayoutMaker {
 public:
  TLayoutMaker(const TNetwerk& n, const TSheet* sheet, bool result, bool forced, TSheetTextLayout& out)
      : n_(n), sheet_(sheet), result_(result), forced_(forced), out_(out) {}

  void Make() {
    // Room for what a sheet of the network's objects brings, made once: memory reserved and
    // never written costs nothing, a list that grows copies all it held.
    size_t objects = n_.TakLijst.size() + n_.SecundairLijst.size() + n_.DwTrafoLijst.size(), blocks = 0;
    for (const TKnooppunt* k : n_.KnoopLijst)
      if (k != nullptr) {
        objects += 1 + k->ElementLijst.size();
        blocks += 2 + 2 * k->ElementLijst.size();
      }
    blocks += 4 * n_.TakLijst.size() + n_.SecundairLijst.size();
    movables_.reserve(blocks);
    entries_.reserve(objects);
    objects_.reserve(objects);
    fields_.reserve(objects);
    fieldIds_.Reserve(objects);
    shapes_.reserve(2 * objects);
    boxMeta_.reserve(objects);
    lineField_.reserve(objects);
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
  void AddFixed(const TSheetTextLayout& layout, const TRect& area,
                const std::function<bool(const TKardonObjectPresentatie*, int32_t)>& skip) {
    std::vector<TRect> boxes;
    std::vector<TSegment> lines;
    GatherWithin(layout, area, boxes, lines, skip);
    for (const TRect& r : boxes) Obstacle(r);
    for (const TSegment& l : lines) Line(l, -1);
  }
  // A block of the lines at the anchor and offset, standing for the texts a calculation will
  // give an object: with a segment free to move as a line's end block does, with around as a
  // node's block does, else kept where it is.
  void AddStandIn(const TStringList& lines, int32_t size, const TPoint& anchor, const TPoint& offset,
                  const TSegment* along, bool around) {
    const int32_t entry = NewEntry(nullptr, nullptr);
    standIns_.resize(entries_.size());
    standIns_[size_t(entry)] = {lines, size, anchor};
    if (along == nullptr && !around) {
      TRect r;
      if (TStandIn::TBlock{standIns_[size_t(entry)]}.Block(0, offset, r)) Obstacle(r, -1, true);
      return;
    }
    TMovable* m = AddBlock(entry, TStandIn::TBlock{standIns_[size_t(entry)]}, 0, along != nullptr ? prLineEnd : prNode,
                           offset, true, offset, size);
    if (m == nullptr) return;
    Own(m, -1, size);
    m->End = along != nullptr;
    if (along != nullptr) return AddLineEndFrames(*m, *along, size);
    // Around a point, where a node's texts go.
    const TPoint bases[4] = {offset, {offset.X, -offset.Y}, {-offset.X, offset.Y}, {-offset.X, -offset.Y}};
    AddAroundFrames(*m, bases, 4, size);
  }
  void AddBranch(const TTak* b, const TTakPresentatie* p);
  void AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p);

  // Places the blocks that may move; true when each lies clear of everything, at its default
  // or where it moved to.
  bool Arrange() {
    // With nothing to place every block keeps its place.
    if (movables_.empty()) return true;
    for (const auto& [field, node] : standsAt_) StandsAt(field, FieldOf(node, true));
    for (const auto& [movable, node] : endNodes_) movables_[size_t(movable)].EndNode = FieldOf(node, true);
    grid_.Start(Bounds(),
                int32_t(boxes_.size() + room_.size() + nodeShapes_.size() + lines_.size() + movables_.size() * 2));
    for (size_t i = 0; i < boxes_.size(); ++i)
      grid_.AddBox(boxes_[i], ikBox, -1, -1, boxMeta_[i].Field, boxMeta_[i].Text);
    for (const auto& [b, owner] : room_) grid_.AddBox(b, ikBox, -1, owner);
    nodeGrid_.Start(Bounds(), int32_t(nodeShapes_.size()));
    for (const auto& [b, field] : nodeShapes_) {
      grid_.AddBox(b, ikShape, -1, -1, field);
      nodeGrid_.AddBox(b, ikShape, -1, -1, field);
    }
    for (size_t i = 0; i < lines_.size(); ++i)
      grid_.AddLine(lines_[i].X1, lines_[i].Y1, lines_[i].X2, lines_[i].Y2, lineField_[i]);
    for (size_t i = 0; i < movables_.size(); ++i) {
      TMovable& m = movables_[i];
      m.DefaultItem = grid_.AddBox(EntryOf(m).Box[m.Block], ikDefault, int32_t(i));
      FindRivals(m);
    }
    // Blocks whose default place is free of everything stay there, whatever order they
    // come in; the others then take the nearest free place in turn.
    std::vector<size_t> moving;
    for (size_t i = 0; i < movables_.size(); ++i) {
      TMovable& m = movables_[i];
      const TRect& r = EntryOf(m).Box[m.Block];
      if (!Taken(r, int32_t(i), true) && Owned(m, r)) {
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
    if (object == nullptr) return TStandIn::TBlock{standIns_[size_t(m.Entry)]}.Block(m.Block, o, r);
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

  // Blocks of two objects keep apart: they may not touch; and end blocks, which carry no name,
  // keep a line pitch between them where they could be taken for each other's, the two ends
  // of one branch and the ends at two nodes close together.
  int32_t Gap(int32_t self, int32_t other) const {
    const TMovable &a = movables_[size_t(self)], &b = movables_[size_t(other)];
    if (a.End && b.End &&
        (a.Entry == b.Entry || (a.EndNode != b.EndNode && (a.Rival(b.EndNode) || b.Rival(a.EndNode)))))
      return std::max(a.Pitch, b.Pitch);
    return a.Entry == b.Entry ? 0 : 1;
  }

  // Whether the box lies on an obstacle, touches a block that keeps its place, lies on or
  // within the gap of a placed block or (when asked) the default place of a block still to be
  // placed other than self.
  bool Taken(const TRect& r, int32_t self, bool withDefaults) {
    const TMovable& m = movables_[size_t(self)];
    // The other end block of its branch, wherever it lies.
    if (m.Partner >= 0) {
      const TMovable& p = movables_[size_t(m.Partner)];
      if ((withDefaults || !p.Pending) && BoxesOverlap(Widened(r, Gap(self, m.Partner)), EntryOf(p).Box[p.Block]))
        return true;
    }
    // Only an end block at a node close to another looks a line pitch far.
    const bool pitch = m.End && m.EndNode >= 0 && fields_[size_t(m.EndNode)].Contested;
    return grid_.Any(Widened(r, pitch ? m.Pitch : 1), [&](const TItem& it) {
      switch (it.Kind) {
        case ikBox:
          return (it.Owner < 0 || it.Owner != m.Entry) && BoxesOverlap(it.Text ? Widened(r, 1) : r, it.Box);
        case ikPlaced:
          return it.Block != self && it.Block != m.Partner && BoxesOverlap(Widened(r, Gap(self, it.Block)), it.Box);
        case ikLine:
          return it.Box.Left < r.Right && r.Left < it.Box.Right + 1 && it.Box.Top < r.Bottom &&
                 r.Top < it.Box.Bottom + 1 && SegmentCrossesBox(r, it.X1, it.Y1, it.X2, it.Y2);
        case ikDefault:
          return withDefaults && it.Block != self && it.Block != m.Partner && movables_[size_t(it.Block)].Pending &&
                 BoxesOverlap(Widened(r, Gap(self, it.Block)), it.Box);
        case ikShape:
          return false;
      }
      return false;
    });
  }

  // Whether the block at r lies within the limit of what its object stands with: a node's
  // elements, an element's node, a branch's nodes.
  bool BesideKin(const TMovable& m, const TRect& r, double limit) {
    const TField& own = fields_[size_t(m.Field)];
    return grid_.Any(Widened(r, int32_t(std::ceil(limit))), [&](const TItem& it) {
      if (it.Field < 0 || it.Field == m.Field) return false;
      const TField& f = fields_[size_t(it.Field)];
      const bool kin = own.Node ? f.Element && (f.Nodes[0] == m.Field || f.Nodes[1] == m.Field)
                                : it.Field == own.Nodes[0] || it.Field == own.Nodes[1];
      return kin && (it.Kind == ikLine ? BoxDistance(r, it.X1, it.Y1, it.X2, it.Y2) : BoxDistance(r, it.Box)) <= limit;
    });
  }

  // Whether nothing is drawn within two line pitches of the block at r.
  bool Alone(const TMovable& m, const TRect& r) {
    const TRect around = Widened(r, 2 * m.Pitch);
    return !grid_.Any(around, [&](const TItem& it) {
      if (it.Kind == ikDefault || (it.Kind == ikPlaced && movables_[size_t(it.Block)].Entry == m.Entry)) return false;
      return it.Kind == ikLine ? BoxDistance(around, it.X1, it.Y1, it.X2, it.Y2) == 0 : BoxesOverlap(around, it.Box);
    });
  }

  double FieldDistance(const TField& field, const TRect& r) const {
    double d = 1e300;
    for (int32_t i = field.First; i >= 0; i = shapes_[size_t(i)].Next) {
      const TFieldShape& s = shapes_[size_t(i)];
      d = std::min(d, s.IsLine ? BoxDistance(r, s.X1, s.Y1, s.X2, s.Y2)
                               : BoxDistance(r, TRect{s.X1, s.Y1, s.X2, s.Y2}));
    }
    return d;
  }

  // The nodes near the one at the end of an end block, within two of the block's extents: the
  // block keeps nearer its own node than any of them, so that at a short branch or between
  // close nodes it is not taken for another end's.
  void FindRivals(TMovable& m) {
    if (m.EndNode < 0 || fields_[size_t(m.EndNode)].First < 0) return;
    const TFieldShape& s = shapes_[size_t(fields_[size_t(m.EndNode)].First)];
    const TRect home{s.X1, s.Y1, s.X2, s.Y2};
    const int32_t reach = 2 * std::max(m.W, m.H);
    nodeGrid_.Any(Widened(home, reach), [&](const TItem& it) {
      if (it.Field != m.EndNode && BoxDistance(home, it.Box) < reach && !m.Rival(it.Field)) {
        m.Rivals[m.RivalCount++] = it.Field;
        fields_[size_t(it.Field)].Contested = fields_[size_t(m.EndNode)].Contested = true;
      }
      return m.RivalCount == TMovable::MaxRivals;
    });
  }

  // Whether an end block at r stands, with its middle, nearer its own node than any node close
  // enough to that one to be taken for it.
  bool AtOwnNode(const TMovable& m, const TRect& r) const {
    if (m.RivalCount == 0) return true;
    const TRect middle{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    const double home = FieldDistance(fields_[size_t(m.EndNode)], middle);
    for (const int32_t f : std::span(m.Rivals, size_t(m.RivalCount)))
      if (FieldDistance(fields_[size_t(f)], middle) <= home) return false;
    return true;
  }

  // Whether no other node's symbol lies nearer the block at r than its own node's: the name a
  // node's block opens with is looked for at the nearest node.
  bool NearestOfNodes(const TMovable& m, const TRect& r) {
    const double home = FieldDistance(fields_[size_t(m.Field)], r);
    return !nodeGrid_.Any(Widened(r, int32_t(std::ceil(home))), [&](const TItem& it) {
      return it.Field != m.Field && BoxDistance(r, it.Box) < home;
    });
  }

  // Whether a reader takes the block at r for its own object's: not further from the symbols
  // and lines of its field (a switch with the branch or element it sits on) than a few of its
  // lines or its own height and two lines, unless what it stands with or other things drawn
  // are near; a node's block no further from its node than from another node; and, when it
  // does not open with its object's name, a branch's end block nearer
  // its own node than a node close by, and no field of its sort (nodes are told from nodes,
  // the rest from one another) clearly nearer than its own.
  bool Owned(const TMovable& m, const TRect& r) {
    if (m.Field < 0) return true;
    const TField& own = fields_[size_t(m.Field)];
    // An end block of a branch too short to carry it stands by its node, and what else stands
    // at that node is no other owner it could be taken for.
    const bool byNode = m.Short && m.EndNode >= 0;
    const double d = byNode ? std::min(FieldDistance(own, r), FieldDistance(fields_[size_t(m.EndNode)], r))
                            : FieldDistance(own, r);
    // Not alone, far from what it belongs to: beside its own object or what that stands with,
    // or else among other things drawn.
    const double limit = std::max(4.0 * m.Pitch, double(m.H) + 2.0 * m.Pitch);
    if (d > limit && !BesideKin(m, r, limit) && Alone(m, r)) return false;
    if (m.Named) return !own.Node || NearestOfNodes(m, r);
    if (!AtOwnNode(m, r)) return false;
    // Of two things about as near, the reader takes its own: only one clearly nearer counts.
    const double nearer = d - m.Pitch / 3.0;
    if (nearer <= 0) return true;
    return !grid_.Any(Widened(r, int32_t(std::ceil(nearer))), [&](const TItem& it) {
      if (it.Field < 0 || it.Field == m.Field || fields_[size_t(it.Field)].Node != own.Node) return false;
      const TField& f = fields_[size_t(it.Field)];
      if (byNode && (f.Nodes[0] == m.EndNode || f.Nodes[1] == m.EndNode)) return false;
      return (it.Kind == ikLine ? BoxDistance(r, it.X1, it.Y1, it.X2, it.Y2) : BoxDistance(r, it.Box)) < nearer;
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

  struct TFound {
    TPoint Offset{};
    TRect Box{};
    bool Any = false;
    bool AtNode = false;  // at its own node, where it does not read as its own otherwise
  };

  // Tries the places of the block cheapest first, at most maxTries of them: the nearest free
  // one that reads as its own, or one also clear of the default places of the blocks still to
  // come when such a one follows soon after the first. The first free place that does not read
  // as its own is kept in loose, the first of those at its own node before any other; once
  // there is one the search goes on for a while only. False when no place reading as its own
  // was free.
  bool Search(const TMovable& m, size_t index, int32_t maxTries, TFound& owned, TFound& loose) {
    constexpr int32_t Patience = 40, LoosePatience = 400;
    int32_t tries = 0, firstFree = -1, looseTries = 0;
    ForEachPlace(m, [&](const TPoint& o) {
      if (++tries > maxTries || (firstFree >= 0 && tries - firstFree > Patience) ||
          (loose.Any && ++looseTries > LoosePatience))
        return true;
      TRect r{};
      if (!BoxAt(m, o, r) || Taken(r, int32_t(index), false)) return false;
      if (!Owned(m, r)) {
        if (!loose.AtNode) {
          const bool atNode = AtOwnNode(m, r);
          if (!loose.Any || atNode) loose = {o, r, true, atNode};
        }
        return false;
      }
      if (firstFree < 0) {
        firstFree = tries;
        owned = {o, r, true};
      }
      if (Taken(r, int32_t(index), true)) return false;
      owned = {o, r, true};
      return true;
    });
    return firstFree >= 0;
  }

  // The nearest free place of the block within reach that reads as its own; where none is,
  // further out a line pitch at a time; else, of what lies on nothing, a place at its own node
  // before one elsewhere and its default before a place moved to; the default when nothing is
  // free.
  void Place(size_t index) {
    TMovable& m = movables_[index];
    m.Pending = false;
    TEntry& e = EntryOf(m);
    // The default lies only on the default place of a block still to come: that one gives way.
    const bool defaultFree = !Taken(e.Box[m.Block], int32_t(index), false);
    if (defaultFree && Owned(m, e.Box[m.Block])) {
      m.Clear = true;
      grid_.SetKind(m.DefaultItem, ikPlaced);
      return;
    }
    TFound owned, loose;
    m.Clear = Search(m, index, 2500, owned, loose) || Search(FarOut(m), index, 3000, owned, loose);
    // Else the default when it lies on nothing and stands at its own node, a place at its own
    // node, the default when it lies on nothing, the first free place.
    if (!m.Clear && defaultFree && (AtOwnNode(m, e.Box[m.Block]) || !loose.AtNode)) {
      m.Clear = true;
      grid_.SetKind(m.DefaultItem, ikPlaced);
      return;
    }
    const TFound& found = m.Clear ? owned : loose;
    m.Clear = found.Any;
    if (m.Clear) {
      e.Offset[m.Block] = found.Offset;
      e.Box[m.Block] = found.Box;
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
      Obstacle(r, -1, true);
      return nullptr;
    }
    TMovable& m = movables_.emplace_back();
    m.Entry = entry;
    m.Block = int8_t(block);
    m.Priority = priority;
    m.Default = stored;
    m.Step = std::max(2, std::abs(size) / 2);
    m.W = r.Right - r.Left;
    m.H = r.Bottom - r.Top;
    return &m;
  }

  const TNetwerk& n_;
  const TSheet* sheet_;
  bool result_;
  bool forced_;
  TSheetTextLayout& out_;
  std::vector<std::pair<const TKardonObjectPresentatie*, TEntry>> entries_;
  std::vector<const TKardonObject*> objects_;
  std::vector<TMovable> movables_;
  struct TMeta {
    int32_t Field = -1;
    bool Text = false;
  };
  int32_t FieldOf(const TKardonObjectPresentatie* p, bool node) {
    bool added = false;
    const int32_t f = fieldIds_.Find(p, int32_t(fields_.size()), added);
    if (added) fields_.push_back({-1, {-1, -1}, node});
    return f;
  }
  void Obstacle(const TRect& r, int32_t field = -1, bool text = false) {
    boxes_.push_back(r);
    boxMeta_.push_back({field, text});
    if (field >= 0) AddShape(field, {r.Left, r.Top, r.Right, r.Bottom, -1, false});
  }
  void Line(const TSegment& l, int32_t field) {
    lines_.push_back(l);
    lineField_.push_back(field);
    if (field >= 0) AddShape(field, {l.X1, l.Y1, l.X2, l.Y2, -1, true});
  }
  void Polyline(const std::vector<THoekPunt*>& a, const std::vector<THoekPunt*>& reversed, const THoekPunt* last,
                int32_t field) {
    std::vector<TSegment> lines;
    AddPolyline(lines, a, reversed, last);
    for (const TSegment& l : lines) Line(l, field);
  }
  // A movable block's field, line pitch and whether it opens with the name of its object.
  static void Own(TMovable* m, int32_t field, int32_t size, const TStringList* lines = nullptr,
                  const std::string& name = {}) {
    if (m == nullptr) return;
    m->Field = field;
    m->Named = lines != nullptr && !name.empty() && lines->Count() > 0 && (*lines)[0] == name;
    m->Pitch = std::max(1, RoundHalfEven<int32_t>(TextLineHeightFactor * std::abs(size)));
  }

  std::vector<TRect> boxes_;
  std::vector<TMeta> boxMeta_;
  std::vector<std::pair<TRect, int32_t>> room_;  // the room around switch symbols, by owner
  std::vector<std::pair<TRect, int32_t>> nodeShapes_;  // the symbols of nodes, by field
  std::vector<TSegment> lines_;
  std::vector<int32_t> lineField_;
  void AddShape(int32_t field, TFieldShape shape) {
    shape.Next = fields_[size_t(field)].First;
    fields_[size_t(field)].First = int32_t(shapes_.size());
    shapes_.push_back(shape);
  }
  // Adds the node to the ones the field stands at.
  void StandsAt(int32_t field, int32_t node) {
    int32_t(&nodes)[2] = fields_[size_t(field)].Nodes;
    (nodes[0] < 0 ? nodes[0] : nodes[1]) = node;
  }
  std::vector<TField> fields_;
  std::vector<TFieldShape> shapes_;
  TFieldIndex fieldIds_;
  // The nodes the fields of branches and elements stand at, and those at the ends of end
  // blocks (by movable), found once there is something to place.
  std::vector<std::pair<int32_t, const TKardonObjectPresentatie*>> standsAt_, endNodes_;
  struct TStandIn {
    TStringList Lines;
    int32_t Size = 10;
    TPoint Anchor{};
    struct TBlock {
      const TStandIn& S;
      bool Block(int32_t, const TPoint& o, TRect& r) const {
        return GetTextBlockBox(S.Lines, S.Size, false, S.Anchor.X, S.Anchor.Y, o.X, o.Y, false, r);
      }
    };
  };
  std::vector<TStandIn> standIns_;  // by entry, for entries without an object

  TCellIndex grid_;
  TCellIndex nodeGrid_;  // the symbols of the nodes alone, to find the nodes near a node
};

void TLayoutMaker::AddBranch(const TTak* b, const TTakPresentatie* p) {
  if (!IsBranchPresentationVisibleOnSheet(p, sheet_)) return;
  const int32_t field = FieldOf(p, false);
  for (const TKnooppuntPresentatie* np : {p->FirstKnooppuntPresentatie, p->SecKnooppuntPresentatie})
    if (np != nullptr) standsAt_.push_back({field, np});
  Polyline(p->FirstHoeken, p->SecHoeken, nullptr, field);
  TRect r;
  if (GetBranchMiddleBox(*b, *p, r)) Obstacle(r, field);
  if (GetBranchKindCode(b) == tkKabel) {
    std::vector<TRect> loads;
    GetCableLoadBoxes(*static_cast<const TKabel*>(b), *p, loads);
    for (const TRect& l : loads) Obstacle(l, field);
  }
  if (result_) {
    TPoint mid;
    if (b->Storing == 1 && GetBranchMiddlePoint(*b, *p, mid)) Obstacle(FaultMarkBox(mid.X, mid.Y));
    if (b->Storing == 2)
      for (int32_t end = 1; end <= 2; ++end)
        if (FaultMarkNearEnd(*b, *p, end, r)) Obstacle(r);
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
    Own(m, field, p->TekstGrootte, &blocks.Lines(block + 1), b->Naam);
    if (block < 2) {
      m->End = true;
      if (const TKnooppuntPresentatie* at = block == 0 ? p->FirstKnooppuntPresentatie : p->SecKnooppuntPresentatie)
        endNodes_.push_back({int32_t(movables_.size() - 1), at});
      TPoint a, z;
      m->Short = GetBranchEndPoint(*b, *p, 1, a) && GetBranchEndPoint(*b, *p, 2, z) &&
                 GetPointDistanceRounded(a.X, a.Y, z.X, z.Y) < 2 * std::max(m->W, m->H);
    }
    if (block == 1 && movables_.size() >= 2) {
      TMovable& first = movables_[movables_.size() - 2];
      if (first.Entry == entry && first.Block == 0) {
        first.Partner = int32_t(movables_.size() - 1);
        m->Partner = int32_t(movables_.size() - 2);
      }
    }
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
  const int32_t field = FieldOf(p, false);
  fields_[size_t(field)].Element = true;
  if (p->KnooppuntPresentatie != nullptr) standsAt_.push_back({field, p->KnooppuntPresentatie});
  TRect r;
  GetElementSymbolRect(*el, *p, r);
  Obstacle(r, field);
  TSegment line;
  GetElementEndPoints(*el, *p, line);
  Line(line, field);
  if (result_ && el->Storing > 0) Obstacle(FaultMarkBox(p->X, p->Y));
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(el, p);
  const TElementBlocks blocks{*el, *p, result_, forced_};
  TPoint first, sym, note;
  const bool haveDefault = GetDefaultElementTextOffsets(*el, *p, first, sym, note);
  if (TMovable* m = AddBlock(entry, blocks, 0, prElementLine, {p->FirstStringsX, p->FirstStringsY}, haveDefault,
                             first, p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte);
    AddLineEndFrames(*m, line, p->TekstGrootte);
  }
  if (TMovable* m = AddBlock(entry, blocks, 1, prElementSymbol, {p->SymStringsX, p->SymStringsY}, haveDefault,
                             sym, p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte, result_ ? &el->ResultSymStrings : &el->EditSymStrings, el->Naam);
    AddBeyondSymbolFrames(*m, line, p->TekstGrootte);
  }
}

void TLayoutMaker::AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p) {
  if (!IsNodePresentationVisibleOnSheet(p, sheet_)) return;
  const int32_t field = FieldOf(p, true);
  Obstacle(NodeObstacle(*p));
  TRect symbol;
  GetNodeSymbolRect(*p, symbol);
  nodeShapes_.push_back({symbol, field});
  AddShape(field, {symbol.Left, symbol.Top, symbol.Right, symbol.Bottom, -1, false});
  if (result_ && k->Storing > 0) {
    int32_t x, y;
    GetNodeFaultAnchor(*p, x, y);
    Obstacle(FaultMarkBox(x, y));
  }
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(k, p);
  const TNodeBlocks blocks{*k, *p, result_};
  TPoint d, bases[4];
  bool haveDefault = GetDefaultNodeTextOffset(*p, 3, d);
  if (TMovable* m = AddBlock(entry, blocks, 0, prNode, {p->UpStringsX, p->UpStringsY}, haveDefault, d,
                             p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte, result_ ? &k->ResultUpStrings : &k->EditUpStrings, k->Naam);
    AddAroundFrames(*m, bases, NodeTextCandidates(*p, d, bases), p->TekstGrootte);
  }
  if (!result_) return;
  haveDefault = GetDefaultNodeTextOffset(*p, 4, d);
  if (TMovable* m = AddBlock(entry, blocks, 1, prFault, {p->StoringStringsX, p->StoringStringsY}, haveDefault, d,
                             p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte);
    AddAroundFrames(*m, bases, FaultTextCandidates(d, bases), p->TekstGrootte);
  }
}

void TLayoutMaker::Gather() {
  // Branches: their lines, middle symbols and marks; then their blocks.
  ForOnSheet<TTakPresentatie>(AsSaved(n_.TakLijst, GetBranchKindCode), sheet_,
                              [&](const TTak* b, const TTakPresentatie* p) { AddBranch(b, p); });
  // Three-winding transformers keep their texts where they are: symbols, lines and blocks.
  ForOnSheet<TDwTrafoPresentatie>(n_.DwTrafoLijst, sheet_, [&](const TDwTrafo* t, const TDwTrafoPresentatie* p) {
    if (!IsThreeWindingTransformerPresentationVisibleOnSheet(p, sheet_)) return;
    const int32_t field = FieldOf(p, false);
    TRect r;
    if (p->Positie != nullptr) {
      GetThreeWindingSymbolRect(*p, r);
      Obstacle(r, field);
    }
    const std::vector<THoekPunt*> none;
    Polyline(p->FirstHoeken, none, p->Positie, field);
    Polyline(p->SecHoeken, none, p->Positie, field);
    Polyline(p->ThirdHoeken, none, p->Positie, field);
    if (result_ && t->Storing == 1 && p->Positie != nullptr) Obstacle(FaultMarkBox(p->Positie->X, p->Positie->Y));
    if (result_ && t->Storing == 2)
      for (int32_t w = 1; w <= 3; ++w)
        if (FaultMarkNearEnd(*t, *p, w, r)) Obstacle(r);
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
        Obstacle(r, -1, true);
    }
  });
  // Secondary objects: their symbols, with room around them; then their texts.
  ForOnSheet<TSecundairPresentatie>(AsSaved(n_.SecundairLijst, GetSecondaryKindCode), sheet_, [&](const TSecundair* sec,
                                                                   const TSecundairPresentatie* p) {
    if (!IsSecondaryPresentationVisibleOnSheet(p, sheet_)) return;
    // A switch on a branch or an element reads as part of that object's field.
    const TKardonObjectPresentatie* cp = p->KardonObjectPresentatie;
    const uint8_t carrier = sec->KardonObject != nullptr ? GetObjectKindCode(sec->KardonObject) : okGeen;
    const int32_t field = FieldOf(cp != nullptr && (carrier == okTak || carrier == okElement) ? cp : p, false);
    TRect symbol;
    const bool haveSymbol = GetSecondarySymbolRect(*sec, *p, symbol);
    if (haveSymbol) Obstacle(symbol, field);
    TPoint pos;
    if (p->GeenTekst || !GetSecondaryDrawPosition(*sec, *p, pos)) {
      if (haveSymbol) room_.push_back({Widened(symbol, SymbolTextRoom), -1});
      return;
    }
    // At a branch end the texts have a default place beside the end segment.
    TSegment s{};
    TPoint d{};
    bool haveDefault = false;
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
    if (m != nullptr) {
      Own(m, field, p->TekstGrootte);
      AddLineEndFrames(*m, s, p->TekstGrootte);
    }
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
      Obstacle(r, -1, true);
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
      if (GetTextBlockBox(name, p->TekstGrootte, false, a.X, a.Y, p->NaamX, p->NaamY, false, r))
        Obstacle(r, -1, true);
    }
  }
  ForOnSheet<TLegendaPresentatie>(n_.LegendaLijst, sheet_, [&](const TLegenda* l, const TLegendaPresentatie* p) {
    if (IsLegendPresentationVisibleOnSheet(p, sheet_))
      Obstacle({std::min(p->X1, p->X2), std::min(p->Y1, p->Y2), std::max(p->X1, p->X2), std::max(p->Y1, p->Y2)});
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

// The blocks at the node beside which a new one goes, as they will be after a calculation:
// its own texts and those of the lines at it, at their places in the layout and as large as
// results make them. visit(presentation, block, lines, anchor, offset, segment, movable) for
// each; segment is the line an end block goes along (nil for the node's own), movable whether
// the layout may move it (it is at its default place).
template <class Visit>
void ForBlocksAt(const TSheetTextLayout& layout, const TNodeBeside& beside, Visit visit) {
  const TKnooppuntPresentatie& np = *beside.Presentation;
  if (const TSheetTextLayout::TEntry* e = layout.Find(&np); e != nullptr && !np.SchuineTekst) {
    TPoint d;
    const bool byDefault = GetDefaultNodeTextOffset(np, 3, d) && d == TPoint{np.UpStringsX, np.UpStringsY};
    visit(static_cast<const TKardonObjectPresentatie*>(&np), 0, NodeResultLines(), TPoint{np.X, np.Y}, e->Offset[0],
          static_cast<const TSegment*>(nullptr), byDefault);
  }
  for (int32_t end = 1; end <= 2; ++end)
    for (const TTak* b : end == 1 ? beside.Node->FirstTakken : beside.Node->SecTakken) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* q : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(q);
        if ((end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie) != &np) continue;
        const TSheetTextLayout::TEntry* be = layout.Find(bp);
        TPoint a, d;
        TSegment s;
        if (be == nullptr || !GetBranchEndPoint(*b, *bp, end, a) || !GetBranchConnectionSegment(*b, *bp, end, s))
          continue;
        const TPoint stored =
            end == 1 ? TPoint{bp->FirstStringsX, bp->FirstStringsY} : TPoint{bp->SecStringsX, bp->SecStringsY};
        const bool byDefault = GetDefaultBranchTextOffset(*b, *bp, end, d) && d == stored;
        visit(q, end - 1, EndResultLines(), a, be->Offset[end - 1], &s, byDefault);
      }
    }
  for (const TElement* el : beside.Node->ElementLijst) {
    if (el == nullptr) continue;
    for (const TKardonObjectPresentatie* q : el->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(q);
      if (ep->KnooppuntPresentatie != &np) continue;
      const TSheetTextLayout::TEntry* ee = layout.Find(ep);
      if (ee == nullptr) continue;
      TPoint c, first, sym, note;
      GetElementConnectionPoint(*el, *ep, c);
      TSegment s;
      GetElementEndPoints(*el, *ep, s);
      const bool byDefault = GetDefaultElementTextOffsets(*el, *ep, first, sym, note) &&
                             first == TPoint{ep->FirstStringsX, ep->FirstStringsY};
      visit(q, 0, EndResultLines(), c, ee->Offset[0], &s, byDefault);
    }
  }
}

// Whether a new node at (x, y) leaves room for a cable from the node beside it: the cable,
// routed as a new cable is, heads there without turning back, through nothing drawn but the
// blocks of the node beside it that the layout may move, and its end and middle texts, the
// node's own texts and the blocks at the node beside it, as large as results make them, each
// find a place on nothing within their usual reach, with what else the sheet shows staying
// where it is. With straight, only a cable straight along an axis will do.
bool RoomForCable(const TSheetTextLayout& layout, const TKnooppuntPresentatie& p, const TNodeBeside& beside,
                  int32_t x, int32_t y, const std::vector<TRect>& nearBoxes, const std::vector<TSegment>& nearLines,
                  bool straight) {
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
  std::vector<TPoint> route;
  for (const THoekPunt* h : cp->FirstHoeken) route.push_back({h->X, h->Y});
  for (auto h = cp->SecHoeken.rbegin(); h != cp->SecHoeken.rend(); ++h) route.push_back({(*h)->X, (*h)->Y});
  if (route.size() < 2 || (straight && route.size() != 2)) return false;
  const int64_t towardX = int64_t(route.back().X) - route.front().X;
  const int64_t towardY = int64_t(route.back().Y) - route.front().Y;
  const auto sign = [](int64_t v) { return (v > 0) - (v < 0); };
  const TRect from = NodeObstacle(*beside.Presentation);
  TRect area{route[0].X, route[0].Y, route[0].X, route[0].Y};
  for (size_t i = 1; i < route.size(); ++i) {
    const TPoint &a = route[i - 1], &b = route[i];
    // Along an axis, and never back: a cable that turns away from where it goes runs round
    // what it should not.
    const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
    if ((dx != 0 && dy != 0) || (dx != 0 && sign(dx) != sign(towardX)) || (dy != 0 && sign(dy) != sign(towardY)))
      return false;
    // Past the symbol it leaves, the cable meets no symbol, text or line.
    TRect strip{std::min(a.X, b.X) - 1, std::min(a.Y, b.Y) - 1, std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
    if (i == 1) {
      if (dx > 0) strip.Left = std::max(strip.Left, from.Right + 1);
      if (dx < 0) strip.Right = std::min(strip.Right, from.Left - 1);
      if (dy > 0) strip.Top = std::max(strip.Top, from.Bottom + 1);
      if (dy < 0) strip.Bottom = std::min(strip.Bottom, from.Top - 1);
    }
    if (strip.Left < strip.Right && strip.Top < strip.Bottom) {
      for (const TRect& r : nearBoxes)
        if (BoxesOverlap(r, strip)) return false;
      for (const TSegment& l : nearLines)
        if (SegmentCrossesBox(strip, l.X1, l.Y1, l.X2, l.Y2)) return false;
    }
    ExtendRectToPoint(b.X, b.Y, area);
  }
  SetDefaultBranchTextOffsets(*cable, *cp, 0, true);
  cable->ResultFirstStrings = EndResultLines();
  cable->ResultSecStrings = EndResultLines();
  cable->ResultMidStrings = MiddleResultLines();
  TSheetTextLayout scratch(sheet, true, false);
  TLayoutMaker probe(*beside.Network, sheet, true, false, scratch);
  // The blocks at the node beside it take part as they will be after a calculation, each
  // free to move where the layout may move it.
  std::vector<std::pair<const TKardonObjectPresentatie*, int32_t>> atNode;
  ForBlocksAt(layout, beside,
              [&](const TKardonObjectPresentatie* q, int32_t block, const TStringList& lines, const TPoint& anchor,
                  const TPoint& offset, const TSegment* along, bool movable) {
                atNode.push_back({q, block});
                const int32_t size = q == beside.Presentation ? beside.Presentation->TekstGrootte
                                                              : q->TekstGrootte;
                probe.AddStandIn(lines, size, anchor, offset, movable ? along : nullptr, movable && along == nullptr);
              });
  probe.AddFixed(layout, Widened(area, 40 * std::max<int32_t>(p.TekstGrootte, beside.BranchTextSize)),
                 [&](const TKardonObjectPresentatie* q, int32_t block) {
                   return std::find(atNode.begin(), atNode.end(), std::make_pair(q, block)) != atNode.end();
                 });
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
  // element is placed around a node, the nearest place first where a cable straight to it and
  // its texts fit; else in any of those directions or the four between them, the nearest
  // first, where a cable as a new one is routed and its texts fit.
  if (beside != nullptr && beside->Network != nullptr && beside->Node != nullptr && beside->Presentation != nullptr) {
    const TKnooppuntPresentatie& from = *beside->Presentation;
    TSectorCounts counts;
    CountOccupiedSectors(*beside->Node, from, counts);
    // The node's own blocks and those of the lines at it the layout moves: a cable may cross them.
    std::vector<std::pair<const TKardonObjectPresentatie*, int32_t>> movable;
    ForBlocksAt(layout, *beside,
                [&](const TKardonObjectPresentatie* q, int32_t block, const TStringList&, const TPoint&, const TPoint&,
                    const TSegment*, bool m) {
                  if (m) movable.push_back({q, block});
                });
    std::vector<TRect> routeBoxes;
    std::vector<TSegment> routeLines;
    GatherWithin(layout, area, routeBoxes, routeLines, [&](const TKardonObjectPresentatie* q, int32_t block) {
      return std::find(movable.begin(), movable.end(), std::make_pair(q, block)) != movable.end();
    });
    const int32_t row = std::clamp(DrawingOptions().DefaultElementRichting, 0, 2);
    struct TCandidate {
      int32_t X, Y;
      int64_t Distance;
      int32_t Crowd = 0;  // how much is drawn around it
    };
    std::vector<TCandidate> straight, bent;
    for (const int8_t u : ElementPlacementOrder[row]) {
      if (u % 2 != 0 || counts[u] > 0) continue;
      const double angle = u * 3.14159265358979323846 / 8;
      const int32_t dx = int32_t(std::lround(std::cos(angle))), dy = -int32_t(std::lround(std::sin(angle)));
      for (int32_t d = first; d <= last; d += g) {
        const int64_t cx = from.X + int64_t(dx) * d, cy = from.Y + int64_t(dy) * d;
        if (!OnSheet(cx, cy)) break;
        const TCandidate c{SnapToDrawingGrid(int32_t(cx)), SnapToDrawingGrid(int32_t(cy)),
                           (cx - from.X) * (cx - from.X) + (cy - from.Y) * (cy - from.Y)};
        if (u % 4 == 0) straight.push_back(c);
        bent.push_back(c);
      }
    }
    for (const TCandidate& c : straight)
      if (clear(c.X, c.Y) && RoomForCable(layout, p, *beside, c.X, c.Y, routeBoxes, routeLines, true))
        return {c.X, c.Y};
    // Of places as far away, the one with the least drawn around it, where what is drawn there
    // has room for the texts results will give it.
    for (TCandidate& c : bent) {
      const TRect around{c.X - first, c.Y - first, c.X + first, c.Y + first};
      for (const TRect& r : near.Boxes) c.Crowd += BoxesOverlap(r, around);
      for (const TSegment& l : near.Lines) c.Crowd += SegmentCrossesBox(around, l.X1, l.Y1, l.X2, l.Y2);
    }
    std::stable_sort(bent.begin(), bent.end(), [](const TCandidate& a, const TCandidate& b) {
      return a.Distance != b.Distance ? a.Distance < b.Distance : a.Crowd < b.Crowd;
    });
    for (const TCandidate& c : bent)
      if (clear(c.X, c.Y) && RoomForCable(layout, p, *beside, c.X, c.Y, routeBoxes, routeLines, false))
        return {c.X, c.Y};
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
  // Along a line at most FarAlongSizes sizes (far out), away from it 8 and half the block's
  // extent, around a point 8 and half the block each way, and beyond that a few of the block's
  // own extents across and one along; a mirrored place lies at most twice the offset away.
  return (int64_t(FarAlongSizes) + 8) * int64_t(std::abs(size)) +
         2 * (std::abs(int64_t(offset.X)) + std::abs(int64_t(offset.Y))) + (FarBlocks + 2) * span + 10;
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
