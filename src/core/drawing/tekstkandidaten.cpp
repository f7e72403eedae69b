// What the text layout of a sheet works with: the symbols, marks, lines and fixed texts the
// blocks keep clear of, whose each is, and the blocks that may move with the places each may
// take: its default place first, then along its own line (an end block also past its line's
// first bend), on its other side or around its node, nearest first.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <span>

#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa::tekstindeling {

namespace {

bool StraightUpDown(const TSegment& s) { return s.X1 == s.X2 && s.Y1 != s.Y2; }

// What the drawing writes a presentation's blocks in that sizes them.
TTextLook Look(const TKardonObjectPresentatie& p, bool upsideDown) {
  return {0, p.TekstGrootte, p.Lettertype, p.TekstStijl, upsideDown};
}

}  // namespace

// ---- The boxes of one presentation's blocks ----

bool BlockBoxAt(const TStringList& lines, const TTextLook& look, const TBlockAnchor& a, const TPoint& o,
                bool verticalTexts, TRect& r) {
  const bool vertical = a.VerticalAt(o, verticalTexts);
  if (a.Segment)
    return GetDrawnSegmentTextBlockBox(lines, look, a.At.X1, a.At.Y1, a.At.X2, a.At.Y2, o.X, o.Y, vertical, r);
  return GetDrawnTextBlockBox(lines, look, a.At.X1, a.At.Y1, o.X, o.Y, vertical, r);
}

bool BlockBoxAt(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                const TBlockAnchor& a, const TPoint& o, bool verticalTexts, TRect& r) {
  const bool vertical = a.VerticalAt(o, verticalTexts);
  if (a.Segment)
    return GetDrawnSegmentTextBlockBox(lines, widths, look, a.At.X1, a.At.Y1, a.At.X2, a.At.Y2, o.X, o.Y, vertical, r);
  return GetDrawnTextBlockBox(lines, widths, look, a.At.X1, a.At.Y1, o.X, o.Y, vertical, r);
}

namespace {

// At a point, upright as forced or by its offset beside a line straight up or down.
bool AtPoint(TBlockAnchor& a, const TPoint& p, bool forced, bool upDown) {
  a.At = {p.X, p.Y, p.X, p.Y};
  a.Upright = forced ? 1 : upDown ? 2 : 0;
  return true;
}

}  // namespace

const TStringList& TBranchBlocks::Lines(int32_t b) const {
  switch (b) {
    case 0: return Result ? B.ResultFirstStrings : B.EditFirstStrings;
    case 1: return Result ? B.ResultSecStrings : B.EditSecStrings;
    case 2: return Result ? B.ResultMidStrings : B.EditMidStrings;
    default: return B.StoringStrings;
  }
}

const TKardonObject& TBranchBlocks::Object() const { return B; }

TTextLook TBranchBlocks::Look() const { return tekstindeling::Look(P, P.TekstOpDeKop); }

bool TBranchBlocks::Anchor(int32_t b, TBlockAnchor& a) const {
  if (b < 2) {
    TPoint e;
    if (!GetBranchEndPoint(B, P, b + 1, e)) return false;
    TSegment s;
    return AtPoint(a, e, Forced, GetBranchConnectionSegment(B, P, b + 1, s) && StraightUpDown(s));
  }
  if (b == 2) {
    if (!GetBranchMiddleSegment(B, P, a.At)) return false;
    a.Segment = a.Middle = true;
    a.Upright = Forced ? 1 : StraightUpDown(a.At) ? 2 : 0;
    return true;
  }
  TPoint m;
  return Result && GetBranchMiddlePoint(B, P, m) && AtPoint(a, m, false, false);
}

const TStringList& TElementBlocks::Lines(int32_t b) const {
  return b == 0 ? (Result ? E.ResultFirstStrings : E.EditFirstStrings)
                : (Result ? E.ResultSymStrings : E.EditSymStrings);
}

const TKardonObject& TElementBlocks::Object() const { return E; }

TTextLook TElementBlocks::Look() const { return tekstindeling::Look(P, P.TekstOpDeKop); }

bool TElementBlocks::Anchor(int32_t, TBlockAnchor& a) const {
  TPoint c;
  GetElementConnectionPoint(E, P, c);
  return AtPoint(a, c, Forced, P.X == c.X && P.Y != c.Y);
}

const TStringList& TNodeBlocks::Lines(int32_t b) const {
  return b == 0 ? (Result ? N.ResultUpStrings : N.EditUpStrings) : N.StoringStrings;
}

const TKardonObject& TNodeBlocks::Object() const { return N; }

TTextLook TNodeBlocks::Look() const { return tekstindeling::Look(P, P.TekstOpDeKop); }

bool TNodeBlocks::Anchor(int32_t b, TBlockAnchor& a) const {
  if (b == 0) return !P.SchuineTekst && AtPoint(a, {P.X, P.Y}, false, false);  // slanted blocks keep their place
  if (!Result) return false;
  TPoint f;
  GetNodeFaultAnchor(P, f.X, f.Y);
  return AtPoint(a, f, false, false);
}

const TStringList& TSecondaryBlock::Lines(int32_t) const { return Result ? S.ResultStrings : S.EditStrings; }

const TKardonObject& TSecondaryBlock::Object() const { return S; }

TTextLook TSecondaryBlock::Look() const { return tekstindeling::Look(P, P.TekstOpDeKop); }

bool TSecondaryBlock::Anchor(int32_t, TBlockAnchor& a) const {
  TPoint pos;
  return GetSecondaryDrawPosition(S, P, pos) && AtPoint(a, pos, Forced, false);
}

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

namespace {

// The room kept between a text and a switch or fuse symbol, so that the currents at a branch
// end do not touch the box of the fuse beside them.
constexpr int32_t SymbolTextRoom = 3;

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

// ---- Where a block may go ----

// How far from a frame's base, in text sizes, a block moves a fine step at a time; and how far
// a node's or an element's block goes at most beyond its own extent.
constexpr int32_t FineReachSizes = 4;
constexpr double NearSymbolSizes = 12;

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

int32_t Units(double v) { return int32_t(std::clamp(v, 0.0, 100000.0)); }

// The block's extents along and across a frame's axes.
double ExtentAlong(const TMovable& m, double ux, double uy) { return m.W * std::abs(ux) + m.H * std::abs(uy); }
double ExtentAcross(const TMovable& m, double vx, double vy) { return m.W * std::abs(vx) + m.H * std::abs(vy); }

// A frame reaching as far as given each way and, when nothing nearer is free, a few of the
// block's own extents across and along as far as the far reach given or, where that is less,
// its own extent, so that the texts of a line shorter than they are wide get past its ends.
TFrame Frame(const TMovable& m, const TPoint& base, double ux, double uy, double vx, double vy, double back,
             double along, double in, double out, double farAlong, bool farBack, int32_t penalty,
             int32_t acrossCost) {
  double a = std::max({along, back, ExtentAlong(m, ux, uy), farAlong});
  double c = std::max(out, FarBlocks * ExtentAcross(m, vx, vy));
  // A node's or an element's block further than that from its symbol is taken for another's
  // where another is near.
  if (m.OfNode || m.OfElement) {
    a = std::min(a, std::max({along, back, NearSymbolSizes * std::abs(m.Size) + ExtentAlong(m, ux, uy)}));
    c = std::min(c, std::max(out, NearSymbolSizes * std::abs(m.Size) + ExtentAcross(m, vx, vy)));
  }
  return {base, ux, uy, vx, vy, back > 0 || farBack ? Units(a) : 0, Units(a), in > 0 ? Units(c) : 0, Units(c),
          penalty, acrossCost};
}

void AddFrame(TMovable& m, const TFrame& f) {
  if (m.FrameCount < MaxFrames) m.Frames[m.FrameCount++] = f;
}

// A block beside a segment, on the side of its default place and on the other side (which
// costs a text size): slid along the segment up to half its length, one way or both, and
// further from it by up to acrossSizes text sizes and half its own extent across the line, so
// that a block lying across a slanted line can clear it. A block at a line's end may go as far
// along its line as the line runs, up to FarAlongSizes text sizes; of a line shorter than the
// block, back past its node as well.
void AddSegmentFrames(TMovable& m, const TSegment& s, int32_t size, bool bothWays, double acrossSizes,
                      int32_t acrossCost) {
  double ux, uy, vx, vy;
  SegmentFrame(s, m.Default, ux, uy, vx, vy);
  const double len = std::hypot(double(s.X2) - s.X1, double(s.Y2) - s.Y1);
  const double along = std::min(len / 2, 20.0 * std::abs(size));
  const double out = acrossSizes * std::abs(size) + ExtentAcross(m, vx, vy) / 2;
  const double extentAlong = ExtentAlong(m, ux, uy);
  const double far = bothWays ? 0 : std::min(len - extentAlong, FarAlongSizes * std::abs(size));
  const bool shorter = !bothWays && (len < extentAlong || m.Short);
  const double back = bothWays ? along : 0;
  AddFrame(m, Frame(m, m.Default, ux, uy, vx, vy, back, along, 0, out, far, shorter, 0, acrossCost));
  AddFrame(m, Frame(m, Mirrored(m.Default, vx, vy), ux, uy, -vx, -vy, back, along, 0, out, far, shorter,
                    std::abs(size), acrossCost));
}

// Texts beside a line end (a branch end, an element's line at its node, a switch): slid along
// the line away from the node, a little further from the line, or on its other side; a step
// across costs more than one along, as moved away from the line past the texts of the next
// line at the node a block would read as that line's.
void AddLineEndFrames(TMovable& m, const TSegment& s, int32_t size) { AddSegmentFrames(m, s, size, false, 5.0, 15); }

// A branch's end block past the bend its line makes after the node: beside the next segment,
// on the outer side of the bend, and along it up to FarAlongSizes text sizes. Where several
// lines leave a rail side by side their first segments lie too close for a block between them,
// and above or below the bundle a block reads as the outermost line's; past the bend each line
// runs on its own. Only for a line that runs square, as the routing draws it, and no further
// than where the block would begin nearer the line's other end (half, half its drawn length);
// the move costs the way to the bend.
void AddPastBendFrames(TMovable& m, const TSegment& s, const THoekPunt& next, int32_t half, int32_t thickness,
                       int32_t size) {
  const int32_t l1 = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  const int32_t l2 = GetPointDistanceRounded(s.X2, s.Y2, next.X, next.Y);
  const bool square = (s.Y1 == s.Y2 && s.X2 == next.X) || (s.X1 == s.X2 && s.Y2 == next.Y);
  if (!square || l1 == 0 || l2 == 0) return;
  const double u1x = (double(s.X2) - s.X1) / l1, u1y = (double(s.Y2) - s.Y1) / l1;
  const double u2x = (double(next.X) - s.X2) / l2, u2y = (double(next.Y) - s.Y2) / l2;
  const double gap = thickness / 2 + 6.0;
  const double along = std::min({double(l2) - ExtentAlong(m, u2x, u2y) - gap, FarAlongSizes * std::abs(size),
                                 double(half) - l1 - gap});
  if (along < 0) return;
  // The block's corner nearest the bend, a gap past it both ways: the drawing lays a block out
  // after its anchor along an axis where the offset is positive, and before it where negative.
  const double x = (l1 + gap) * u1x + gap * u2x, y = (l1 + gap) * u1y + gap * u2y;
  if (std::abs(x) > 1e9 || std::abs(y) > 1e9) return;
  const TPoint base{RoundHalfEven<int32_t>(x), RoundHalfEven<int32_t>(y)};
  AddFrame(m, Frame(m, base, u2x, u2y, u1x, u1y, 0, along, 0, 0, 0, false, l1, 10));
}

// A middle block: slid either way along its segment, further from it, or on its other side.
void AddMiddleFrames(TMovable& m, const TSegment& s, int32_t size) { AddSegmentFrames(m, s, size, true, 8.0, 10); }

// A block around a point (a node's texts, fault texts): each of the given places, moved
// further out along x and y by up to eight text sizes and half its own width or height, or
// either way along an axis it is centred on; each place after the first costs a text size more.
void AddAroundFrames(TMovable& m, const TPoint* bases, int32_t count, int32_t size) {
  const double reachX = 8.0 * std::abs(size) + m.W / 2.0, reachY = 8.0 * std::abs(size) + m.H / 2.0;
  for (int32_t i = 0; i < count; ++i) {
    const TPoint& b = bases[i];
    const bool cx = std::abs(b.X) <= 3, cy = std::abs(b.Y) <= 3;
    AddFrame(m, Frame(m, b, b.X < 0 ? -1.0 : 1.0, 0, 0, b.Y < 0 ? -1.0 : 1.0, cx ? reachX : 0, reachX,
                      cy ? reachY : 0, reachY, 0, false, i * std::abs(size), 10));
  }
}

// The texts beyond an element's symbol: further out along the element's line, or to either
// side of it, and from there back along the symbol and the line as far as the block is long.
void AddBeyondSymbolFrames(TMovable& m, const TSegment& s, int32_t size) {
  double ux, uy, vx, vy;
  SegmentFrame(s, m.Default, ux, uy, vx, vy);
  const double across = 2.0 * std::abs(size);
  const double back = std::min(ExtentAlong(m, ux, uy), std::hypot(double(s.X2) - s.X1, double(s.Y2) - s.Y1));
  AddFrame(m, Frame(m, m.Default, ux, uy, vx, vy, back, 4.0 * std::abs(size), across, across, 0, false, 0, 10));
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

// What the leader of a branch's block leads to: for an end block a point of its line a little
// way from the node, past the rail or symbol it leaves; for the middle and fault blocks the
// middle of the line, or the symbol standing there.
TRect BranchBlockTarget(const TTak& b, const TTakPresentatie& p, int32_t block, int32_t pitch) {
  TSegment s;
  TPoint m;
  TRect r;
  if (block < 2) {
    if (GetBranchConnectionSegment(b, p, block + 1, s)) {
      const double len = std::hypot(double(s.X2) - s.X1, double(s.Y2) - s.Y1);
      const double t = len > 0 ? std::min(0.5, 2.0 * pitch / len) : 0;
      const TPoint q{RoundHalfEven<int32_t>(s.X1 + t * (double(s.X2) - s.X1)),
                     RoundHalfEven<int32_t>(s.Y1 + t * (double(s.Y2) - s.Y1))};
      return {q.X, q.Y, q.X, q.Y};
    }
    if (GetBranchEndPoint(b, p, block + 1, m)) return {m.X, m.Y, m.X, m.Y};
    return {};
  }
  if (GetBranchMiddleBox(b, p, r)) return r;
  if (GetBranchMiddlePoint(b, p, m)) return {m.X, m.Y, m.X, m.Y};
  return {};
}

// ---- The sheet ----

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

// Calls f(segment) for the segments of a line through the corner points of a list, then those
// of another list from its last point back, then the last point.
template <class F>
void ForPolyline(const std::vector<THoekPunt*>& a, const std::vector<THoekPunt*>& reversed, const THoekPunt* last,
                 F f) {
  const THoekPunt* previous = nullptr;
  const auto to = [&](const THoekPunt* h) {
    if (h == nullptr) return;
    if (previous != nullptr) f(TSegment{previous->X, previous->Y, h->X, h->Y});
    previous = h;
  };
  for (const THoekPunt* h : a) to(h);
  for (auto h = reversed.rbegin(); h != reversed.rend(); ++h) to(*h);
  to(last);
}

void AddPolyline(std::vector<TSegment>& lines, const std::vector<THoekPunt*>& a,
                 const std::vector<THoekPunt*>& reversed, const THoekPunt* last) {
  ForPolyline(a, reversed, last, [&](const TSegment& l) { lines.push_back(l); });
}

}  // namespace

// ---- The places a block may take, cheapest first ----

namespace {

// The highest power of two at most n (n at least 1), and the lowest at least n.
size_t FloorLog2(size_t n) { return size_t(std::bit_width(n)) - 1; }
size_t CeilLog2(size_t n) { return n <= 1 ? 0 : size_t(std::bit_width(n - 1)); }

// No piece of the room larger than this many places unless a list asks for more at once: below
// the size the C library maps afresh from the system, so that a piece takes memory the thread
// freed before (about 126 kB).
constexpr size_t LargestPiece = 3584;

}  // namespace

TPlace* TPlaceRoom::Take(size_t& count) {
  const size_t c = CeilLog2(count);
  if (c < Classes && given_[c] != nullptr) {
    TPlace* const at = given_[c];
    TGiven g;
    std::memcpy(&g, at, sizeof g);
    given_[c] = g.Next;
    count = g.Count;
    return at;
  }
  if (size_t(end_ - free_) < count) {
    const size_t n = std::max(nextPiece_, count);
    // Left unwritten: the system gives a page where a place first lies on it.
    pieces_.push_back(std::unique_ptr<std::byte[]>(new std::byte[n * sizeof(TPlace)]));
    nextPiece_ = std::min(2 * nextPiece_, LargestPiece);
    if (end_ != free_) Give(free_, size_t(end_ - free_));
    begin_ = free_ = reinterpret_cast<TPlace*>(pieces_.back().get());
    end_ = free_ + n;
  }
  TPlace* at = free_;
  free_ += count;
  return at;
}

void TPlaceRoom::Give(TPlace* at, size_t count) {
  // Handed out last from the piece at hand: that piece has it back.
  if (std::less_equal<const TPlace*>()(begin_, at) && at + count == free_) {
    free_ = at;
    return;
  }
  // Else told where the next given back of its size lies, in its own first bytes.
  const size_t c = std::min(FloorLog2(count), Classes - 1);
  const TGiven g{given_[c], count};
  std::memcpy(static_cast<void*>(at), &g, sizeof g);
  given_[c] = at;
}

bool TPlaceRoom::Widen(TPlace* at, size_t& count, size_t more) {
  if (std::less<const TPlace*>()(at, begin_) || at + count != free_ || size_t(end_ - at) < more) return false;
  free_ = at + more;
  count = more;
  return true;
}

void TPlaceList::push_back(const TPlace& p) { Add(p, nullptr, std::numeric_limits<size_t>::max()); }

void TPlaceList::Add(const TPlace& p, const std::shared_ptr<TPlaceRoom>* room, size_t limit) {
  if (size_ == capacity_) {
    // Twice as much each time, but never room for more than the list will hold.
    const size_t want = std::max(size_t(size_) + 1, std::min(limit, std::max<size_t>(8, 2 * size_t(capacity_))));
    size_t held = capacity_;
    if (room != nullptr && room_ == *room && data_ != &first_ && room_->Widen(data_, held, want)) {
      capacity_ = uint32_t(held);
    } else {
      // The new room first: where there is none to be had, the list stays as it was.
      held = want;
      const bool inRoom = room != nullptr && *room != nullptr;
      TPlace* const at = inRoom ? (*room)->Take(held) : static_cast<TPlace*>(::operator new(held * sizeof(TPlace)));
      std::uninitialized_copy_n(data_, size_, at);
      const uint32_t size = size_;
      Release();
      data_ = at;
      size_ = size;
      capacity_ = uint32_t(held);
      if (inRoom) room_ = *room;
      onHeap_ = !inRoom;
    }
  }
  std::construct_at(data_ + size_, p);
  ++size_;
}

void TPlaceList::Take(TPlaceList& o) noexcept {
  if (o.data_ == &o.first_) {
    first_ = o.first_;
    data_ = &first_;
  } else {
    data_ = o.data_;
  }
  size_ = o.size_;
  capacity_ = o.capacity_;
  room_ = std::move(o.room_);
  onHeap_ = o.onHeap_;
  o.data_ = &o.first_;
  o.size_ = 0;
  o.capacity_ = 1;
  o.onHeap_ = false;
}

void TPlaceList::Release() noexcept {
  if (data_ != &first_) {
    if (onHeap_)
      ::operator delete(data_);
    else
      room_->Give(data_, capacity_);
  }
  room_.reset();
  data_ = &first_;
  size_ = 0;
  capacity_ = 1;
  onHeap_ = false;
}

int32_t TPlaceStream::TAxis::Signed(int32_t i) const {
  if (i == 0) return 0;
  const int32_t both = std::min(Forward, Backward);
  if (i <= 2 * both) return i % 2 == 1 ? (i + 1) / 2 : -(i / 2);
  const int32_t k = both + (i - 2 * both);
  return Forward > Backward ? k : -k;
}

int32_t TPlaceStream::TAxis::Distance(int32_t steps, int32_t fine) const {
  const int32_t n = std::abs(steps);
  return n <= FineSteps ? n * fine : FineSteps * fine + (n - FineSteps) * 3 * fine;
}

namespace {

// How many steps of an axis lie within the reach: fine ones up to the fine reach, three fine
// ones at a time beyond it.
int32_t StepsWithin(int32_t reach, int32_t fineSteps, int32_t fine) {
  if (reach <= fineSteps * fine) return reach / fine;
  return fineSteps + (reach - fineSteps * fine) / (3 * fine);
}

}  // namespace

void TPlaceStream::Start(const TFrame* frames, int32_t count, int32_t step, int32_t fineReach) {
  step_ = std::max(2, step);
  const int32_t fine = std::max(0, fineReach) / step_;
  heap_.clear();
  count_ = 0;
  for (int32_t f = 0; f < count; ++f) {
    const TFrame& fr = frames[f];
    along_[f] = {StepsWithin(fr.Along, fine, step_), StepsWithin(fr.Back, fine, step_), fine};
    across_[f] = {StepsWithin(fr.Out, fine, step_), StepsWithin(fr.In, fine, step_), fine};
    count_ += int64_t(along_[f].Count()) * across_[f].Count();
    Push(frames, f, 0, 0);
  }
}

int32_t TPlaceStream::CostAt(const TFrame& f, int32_t frame, int32_t i, int32_t j) const {
  const int32_t a = along_[frame].Distance(along_[frame].Signed(i), step_);
  const int32_t c = across_[frame].Distance(across_[frame].Signed(j), step_);
  return a + c * f.AcrossCost / 10 + f.Penalty;
}

void TPlaceStream::Push(const TFrame* frames, int32_t frame, int32_t i, int32_t j) {
  heap_.push_back({CostAt(frames[frame], frame, i, j), int16_t(frame), int16_t(i), int16_t(j)});
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

namespace {

// A step's offset rounded as everywhere else; where it is whole already, as wherever the frame
// runs along the sheet's axes, that is the number itself, told without the rounding's calls.
inline int32_t RoundedStep(double x) {
  if (x >= -2147483648.0 && x < 2147483648.0) {
    const int32_t whole = int32_t(x);
    if (double(whole) == x) return whole;
  }
  return RoundHalfEven<int32_t>(x);
}

// The least item of a heap that keeps the least first replaced by another: sifted down from the
// top in one pass, where taking the least out and pushing the other would sift twice.
template <class T>
void ReplaceLeast(std::vector<T>& heap, const T& item) {
  const size_t n = heap.size();
  size_t hole = 0;
  for (size_t child = 1; child < n; child = 2 * hole + 1) {
    if (child + 1 < n && heap[child] > heap[child + 1]) ++child;
    if (!(item > heap[child])) break;
    heap[hole] = heap[child];
    hole = child;
  }
  heap[hole] = item;
}

}  // namespace

bool TPlaceStream::Next(const TFrame* frames, TPoint& offset, int32_t& move) {
  if (heap_.empty()) return false;
  const TAt at = heap_.front();
  // The indices of an axis cost more the further they are, so every pair is reached once, from
  // the one before it across, or along from the line's own row. Every pair is told from every
  // other by its frame and indices, so the heap gives them in one order however it is kept.
  if (at.J + 1 < across_[at.Frame].Count()) {
    ReplaceLeast(heap_, {CostAt(frames[at.Frame], at.Frame, at.I, at.J + 1), at.Frame, at.I, int16_t(at.J + 1)});
  } else {
    const TAt last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) ReplaceLeast(heap_, last);
  }
  if (at.J == 0 && at.I + 1 < along_[at.Frame].Count()) Push(frames, at.Frame, at.I + 1, 0);
  const TFrame& f = frames[at.Frame];
  const int32_t a = along_[at.Frame].Signed(at.I), c = across_[at.Frame].Signed(at.J);
  const double da = (a < 0 ? -1 : 1) * along_[at.Frame].Distance(a, step_);
  const double dc = (c < 0 ? -1 : 1) * across_[at.Frame].Distance(c, step_);
  offset = {CheckedAdd(f.Base.X, RoundedStep(da * f.Ux + dc * f.Vx)),
            CheckedAdd(f.Base.Y, RoundedStep(da * f.Uy + dc * f.Vy))};
  move = at.Cost;
  return true;
}

const TPlace* TLayoutMaker::PlaceOf(TMovable& m, size_t index) {
  // No place lies further than this many looked at: a block that finds nothing within them
  // is as badly off further out.
  constexpr size_t MaxPlaces = 4000;
  while (index >= m.Places.size() && !m.Exhausted) {
    if (!m.Streaming) {
      m.Stream.Start(m.Frames, m.FrameCount, m.Step, FineReachSizes * std::abs(m.Size));
      m.Streaming = true;
    }
    TPoint o;
    int32_t move;
    if (m.Places.size() >= MaxPlaces || !m.Stream.Next(m.Frames, o, move)) {
      m.Exhausted = true;
      break;
    }
    TRect r{};
    if (o == m.Default || !MovedBox(m, o, r)) continue;
    // The default first, then at most what the stream gives.
    const size_t limit = size_t(std::min<int64_t>(int64_t(MaxPlaces), 1 + m.Stream.Count()));
    m.Places.Add({o, r, move}, kept_ != nullptr ? &kept_->Room : nullptr, limit);
  }
  return index < m.Places.size() ? &m.Places[index] : nullptr;
}

const TPlace* TLayoutMaker::PlaceBelow(TMovable& m, size_t index, int64_t bound) {
  // The places after the made ones come in order of their moves, none cheaper than the
  // stream's next: where that costs the bound or more, so does the place, which is left to be
  // made as it stands when it is asked for.
  int32_t least;
  if (index >= m.Places.size() && m.Streaming && !m.Exhausted && m.Stream.Least(least) && least >= bound)
    return nullptr;
  const TPlace* p = PlaceOf(m, index);
  return p != nullptr && p->Move < bound ? p : nullptr;
}

int32_t TLayoutMaker::LayoutOf(const TMovable& m, const TPoint& o) const {
  // Which way the drawing writes the block at the offset: centred on its anchor, before it or
  // after it, along x and y, and upright or not.
  const auto side = [](int32_t d) { return std::abs(d) <= 3 ? 0 : d <= 0 ? 1 : 2; };
  return side(o.X) + 3 * side(o.Y) + 9 * int32_t(SourceOf(m).Anchor.VerticalAt(o, verticalTexts_));
}

bool TLayoutMaker::MovedBox(TMovable& m, const TPoint& o, TRect& r) const {
  const TBlockSource& source = SourceOf(m);
  const int32_t layout = LayoutOf(m, o);
  for (int32_t i = 0; i < m.KnownCount; ++i) {
    const TMovable::TBoxAt& k = m.Known[i];
    if (k.Layout != layout) continue;
    const int32_t dx = o.X - k.Offset.X, dy = o.Y - k.Offset.Y;
    r = {CheckedAdd(k.Box.Left, dx), CheckedAdd(k.Box.Top, dy), CheckedAdd(k.Box.Right, dx),
         CheckedAdd(k.Box.Bottom, dy)};
    return true;
  }
  if (!source.BoxAt(o, verticalTexts_, r)) return false;
  if (m.KnownCount < int8_t(std::size(m.Known))) m.Known[m.KnownCount++] = {layout, o, r};
  return true;
}

bool TLayoutMaker::BoxAt(const TMovable& m, const TPoint& o, TRect& r, bool away) const {
  return SourceOf(m).BoxAt(o, verticalTexts_, r, away);
}

// ---- Gathering the sheet ----

void TFieldIndex::Reserve(size_t n) {
  size_t size = 64;
  while (size < 2 * n) size *= 2;
  if (size > slots_.size()) {
    slots_.assign(size, {nullptr, -1});
    count_ = 0;
  }
}

int32_t TFieldIndex::Find(const void* p, int32_t next, bool& added) {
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

size_t TFieldIndex::Slot(const void* p) const {
  const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
  return size_t(h >> 20) & (slots_.size() - 1);
}

void TFieldIndex::Grow() {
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

int32_t TLayoutMaker::NewEntry(const TKardonObject* object, const TKardonObjectPresentatie* p) {
  entries_.push_back({p, TEntry{}});
  // The presentation and those whose geometry its blocks are drawn from: a branch's nodes, an
  // element's node, a switch's carrier with its nodes.
  TDrawnFrom& from = drawnFrom_.emplace_back();
  const auto add = [&](const TKardonObjectPresentatie* q) { from.Of[from.Count++] = q; };
  const auto nodesOf = [&](const TKardonObjectPresentatie* q, const TKardonObject* o) {
    if (q == nullptr || o == nullptr) return;
    if (GetObjectKindCode(o) == okTak) {
      const auto* b = static_cast<const TTakPresentatie*>(q);
      add(b->FirstKnooppuntPresentatie);
      add(b->SecKnooppuntPresentatie);
    } else if (GetObjectKindCode(o) == okElement) {
      add(static_cast<const TElementPresentatie*>(q)->KnooppuntPresentatie);
    }
  };
  if (object != nullptr && p != nullptr) {
    add(p);
    if (GetObjectKindCode(object) == okSecundair) {
      const TKardonObjectPresentatie* carrier = static_cast<const TSecundairPresentatie*>(p)->KardonObjectPresentatie;
      add(carrier);
      nodesOf(carrier, static_cast<const TSecundair*>(object)->KardonObject);
    } else {
      nodesOf(p, object);
    }
  }
  return int32_t(entries_.size() - 1);
}

// A block of the entry at its stored offset: kept there as it is when that is not its default,
// else one that may move within the frames the caller adds.
template <class Blocks>
TMovable* TLayoutMaker::AddBlock(int32_t entry, const Blocks& blocks, int32_t block, const TPoint& stored,
                                 bool haveDefault, const TPoint& byDefault, int32_t size) {
  TEntry& e = entries_[size_t(entry)].second;
  e.Offset[block] = stored;
  TBlockAnchor anchor;
  TRect r{};
  const TTextLook look = blocks.Look();
  if (!blocks.Anchor(block, anchor)) return nullptr;
  // Its lines' widths, which every box of it at any offset is made of: reckoned once.
  std::vector<int32_t> widths = GetDrawnLineWidths(blocks.Lines(block), look);
  if (!BlockBoxAt(blocks.Lines(block), widths, look, anchor, stored, verticalTexts_, r)) return nullptr;
  e.Box[block] = r;
  e.WithBox |= uint8_t(1u << block);
  if (!haveDefault || !(stored == byDefault)) {
    Obstacle(r, -1, true);
    return nullptr;
  }
  e.Laid |= uint8_t(1u << block);
  e.Default[block] = stored;
  TMovable& m = movables_.emplace_back();
  sources_.push_back({blocks.Lines(block), look.Size, look.Font, look.Style, look.UpsideDown, anchor,
                      GetAwayBlockName(blocks.Object()), std::move(widths)});
  m.Entry = entry;
  m.Block = int8_t(block);
  m.Default = stored;
  m.Size = size;
  m.Step = std::max(2, std::abs(size) * 4 / 5);
  m.W = r.Right - r.Left;
  m.H = r.Bottom - r.Top;
  m.Upright = anchor.Upright;
  m.Middle = anchor.Middle;
  m.Places.push_back({stored, r, 0});
  return &m;
}

int32_t TLayoutMaker::FieldOf(const TKardonObjectPresentatie* p, bool node) {
  bool added = false;
  const int32_t f = fieldIds_.Find(p, int32_t(fields_.size()), added);
  if (added) {
    fields_.push_back({-1, {-1, -1}, node});
    fieldOwners_.push_back(p);
  }
  return f;
}

void TLayoutMaker::Obstacle(const TRect& r, int32_t field, bool text) {
  boxes_.push_back(r);
  boxMeta_.push_back({field, text});
  if (field >= 0) AddShape(field, {r.Left, r.Top, r.Right, r.Bottom, -1, false});
}

void TLayoutMaker::Line(const TSegment& l, int32_t field) {
  lines_.push_back(l);
  lineField_.push_back(field);
  if (field >= 0) AddShape(field, {l.X1, l.Y1, l.X2, l.Y2, -1, true});
}

void TLayoutMaker::Polyline(const std::vector<THoekPunt*>& a, const std::vector<THoekPunt*>& reversed,
                            const THoekPunt* last, int32_t field) {
  std::vector<TSegment> lines;
  AddPolyline(lines, a, reversed, last);
  for (const TSegment& l : lines) Line(l, field);
}

void TLayoutMaker::AddShape(int32_t field, TFieldShape shape) {
  shape.Next = fields_[size_t(field)].First;
  fields_[size_t(field)].First = int32_t(shapes_.size());
  shapes_.push_back(shape);
}

void TLayoutMaker::StandsAt(int32_t field, int32_t node) {
  int32_t(&nodes)[2] = fields_[size_t(field)].Nodes;
  (nodes[0] < 0 ? nodes[0] : nodes[1]) = node;
}

void TLayoutMaker::Own(TMovable* m, int32_t field, int32_t size, const TStringList* lines, const std::string& name) {
  if (m == nullptr) return;
  m->Field = field;
  m->Named = lines != nullptr && !name.empty() && lines->Count() > 0 && (*lines)[0] == name;
  m->Pitch = std::max(1, RoundHalfEven<int32_t>(TextLineHeightFactor * std::abs(size)));
}

void TLayoutMaker::AddBranch(const TTak* b, const TTakPresentatie* p) {
  if (!IsBranchPresentationVisibleOnSheet(p, sheet_)) return;
  Remember(b, p);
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
    if (b->Storing == 1 && GetBranchMiddlePoint(*b, *p, mid)) Obstacle(FaultMarkBox(mid.X, mid.Y), NodeOrMark);
    if (b->Storing == 2)
      for (int32_t end = 1; end <= 2; ++end)
        if (FaultMarkNearEnd(*b, *p, end, r)) Obstacle(r, NodeOrMark);
  }
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(b, p);
  const TBranchBlocks blocks{*b, *p, result_, forced_};
  const TPoint stored[4] = {{p->FirstStringsX, p->FirstStringsY},
                            {p->SecStringsX, p->SecStringsY},
                            {p->MidStringsX, p->MidStringsY},
                            {p->StoringStringsX, p->StoringStringsY}};
  int32_t firstEnd = -1;
  // Half the line's drawn length, from its first corner over the others to its last.
  int64_t drawn = 0;
  ForPolyline(p->FirstHoeken, p->SecHoeken, nullptr,
              [&](const TSegment& l) { drawn += GetPointDistanceRounded(l.X1, l.Y1, l.X2, l.Y2); });
  const int32_t half = int32_t(std::min<int64_t>(drawn / 2, std::numeric_limits<int32_t>::max()));
  for (int32_t block = 0; block < 4; ++block) {
    if (block == 3 && !result_) continue;
    TPoint d;
    const bool haveDefault = GetDefaultBranchTextOffset(*b, *p, block + 1, d);
    TMovable* m = AddBlock(entry, blocks, block, stored[block], haveDefault, d, p->TekstGrootte);
    if (m == nullptr) continue;
    Own(m, field, p->TekstGrootte, &blocks.Lines(block), b->Naam);
    const int32_t index = int32_t(movables_.size() - 1);
    if (block < 2) {
      m->End = true;
      if (const TKnooppuntPresentatie* at = block == 0 ? p->FirstKnooppuntPresentatie : p->SecKnooppuntPresentatie)
        endNodes_.push_back({index, at});
      TPoint a, z;
      m->Short = GetBranchEndPoint(*b, *p, 1, a) && GetBranchEndPoint(*b, *p, 2, z) &&
                 GetPointDistanceRounded(a.X, a.Y, z.X, z.Y) < 2 * std::max(m->W, m->H);
      if (block == 0) firstEnd = index;
      if (block == 1 && firstEnd >= 0) partners_.push_back({firstEnd, index});
    }
    TSegment s;
    m->Target = BranchBlockTarget(*b, *p, block, m->Pitch);
    if (block < 2 && GetBranchConnectionSegment(*b, *p, block + 1, s)) {
      AddLineEndFrames(*m, s, p->TekstGrootte);
      THoekPunt *p1, *p2, *p3;
      GetBranchCornerPoints(*p, block + 1, p1, p2, p3);
      if (p3 != nullptr && !forced_) AddPastBendFrames(*m, s, *p3, half, p->Dikte, p->TekstGrootte);
    }
    if (block == 2 && GetBranchMiddleSegment(*b, *p, s)) {
      AddMiddleFrames(*m, s, p->TekstGrootte);
    }
    if (block == 3) {
      TPoint bases[4];
      AddAroundFrames(*m, bases, FaultTextCandidates(d, bases), p->TekstGrootte);
    }
  }
}

void TLayoutMaker::AddElement(const TElement* el, const TElementPresentatie* p) {
  if (!IsElementPresentationVisibleOnSheet(p, sheet_)) return;
  Remember(el, p);
  const int32_t field = FieldOf(p, false);
  fields_[size_t(field)].Element = true;
  if (p->KnooppuntPresentatie != nullptr) standsAt_.push_back({field, p->KnooppuntPresentatie});
  TRect r;
  GetElementSymbolRect(*el, *p, r);
  Obstacle(r, field);
  elementShapes_.push_back({r, field});
  const TRect symbol = r;
  TSegment line;
  GetElementEndPoints(*el, *p, line);
  Line(line, field);
  if (result_ && el->Storing > 0) Obstacle(FaultMarkBox(p->X, p->Y), NodeOrMark);
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(el, p);
  const TElementBlocks blocks{*el, *p, result_, forced_};
  TPoint first, sym, note, c;
  const bool haveDefault = GetDefaultElementTextOffsets(*el, *p, first, sym, note);
  GetElementConnectionPoint(*el, *p, c);
  if (TMovable* m = AddBlock(entry, blocks, 0, {p->FirstStringsX, p->FirstStringsY}, haveDefault, first,
                             p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte);
    m->Symbol = m->Target = symbol;
    m->OfElement = true;
    AddLineEndFrames(*m, line, p->TekstGrootte);
  }
  if (TMovable* m = AddBlock(entry, blocks, 1, {p->SymStringsX, p->SymStringsY}, haveDefault, sym, p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte, result_ ? &el->ResultSymStrings : &el->EditSymStrings, el->Naam);
    m->Symbol = m->Target = symbol;
    m->OfElement = true;
    AddBeyondSymbolFrames(*m, line, p->TekstGrootte);
  }
}

void TLayoutMaker::AddNode(const TKnooppunt* k, const TKnooppuntPresentatie* p) {
  if (!IsNodePresentationVisibleOnSheet(p, sheet_)) return;
  Remember(k, p);
  const int32_t field = FieldOf(p, true);
  Obstacle(NodeObstacle(*p), NodeOrMark);
  TRect symbol;
  GetNodeSymbolRect(*p, symbol);
  nodeShapes_.push_back({symbol, field});
  AddShape(field, {symbol.Left, symbol.Top, symbol.Right, symbol.Bottom, -1, false});
  if (result_ && k->Storing > 0) {
    int32_t x, y;
    GetNodeFaultAnchor(*p, x, y);
    Obstacle(FaultMarkBox(x, y), NodeOrMark);
  }
  if (p->GeenTekst) return;
  const int32_t entry = NewEntry(k, p);
  const TNodeBlocks blocks{*k, *p, result_};
  TPoint d, bases[4];
  bool haveDefault = GetDefaultNodeTextOffset(*p, 3, d);
  if (TMovable* m = AddBlock(entry, blocks, 0, {p->UpStringsX, p->UpStringsY}, haveDefault, d, p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte, result_ ? &k->ResultUpStrings : &k->EditUpStrings, k->Naam);
    m->Symbol = m->Target = symbol;
    m->OfNode = true;
    AddAroundFrames(*m, bases, NodeTextCandidates(*p, d, bases), p->TekstGrootte);
  }
  if (!result_) return;
  haveDefault = GetDefaultNodeTextOffset(*p, 4, d);
  if (TMovable* m = AddBlock(entry, blocks, 1, {p->StoringStringsX, p->StoringStringsY}, haveDefault, d,
                             p->TekstGrootte)) {
    Own(m, field, p->TekstGrootte);
    m->Symbol = m->Target = symbol;
    m->OfNode = true;
    AddAroundFrames(*m, bases, FaultTextCandidates(d, bases), p->TekstGrootte);
  }
}

// Three-winding transformers keep their texts where they are: symbols, lines and blocks.
void TLayoutMaker::AddThreeWinding(const TDwTrafo* t, const TDwTrafoPresentatie* p) {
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
  if (result_ && t->Storing == 1 && p->Positie != nullptr)
    Obstacle(FaultMarkBox(p->Positie->X, p->Positie->Y), NodeOrMark);
  if (result_ && t->Storing == 2)
    for (int32_t w = 1; w <= 3; ++w)
      if (FaultMarkNearEnd(*t, *p, w, r)) Obstacle(r, NodeOrMark);
  if (p->GeenTekst) return;
  const TStringList* lines[4] = {&t->EditFirstStrings, &t->EditSecStrings, &t->EditThirdStrings, &t->EditMidStrings};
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
    if (GetDrawnTextBlockBox(*lines[w], Look(*p, p->TekstOpDeKop), a.X, a.Y, offsets[w].X, offsets[w].Y, forced_, r))
      Obstacle(r, -1, true);
  }
}

// Secondary objects: their symbols, with room around them; then their texts.
void TLayoutMaker::AddSecondary(const TSecundair* sec, const TSecundairPresentatie* p) {
  if (!IsSecondaryPresentationVisibleOnSheet(p, sheet_)) return;
  Remember(sec, p);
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
  if (sec->KardonObject != nullptr && cp != nullptr && carrier == okTak && (sec->Zijde == 1 || sec->Zijde == 2)) {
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
  if (haveSymbol) switchShapes_.push_back({symbol, entry});
  TMovable* m = AddBlock(entry, TSecondaryBlock{*sec, *p, result_, forced_}, 0, {p->StringsX, p->StringsY},
                         haveDefault, d, p->TekstGrootte);
  if (m != nullptr) {
    Own(m, field, p->TekstGrootte, result_ ? &sec->ResultStrings : &sec->EditStrings, sec->Naam);
    m->Symbol = symbol;
    m->Target = haveSymbol ? symbol : TRect{pos.X, pos.Y, pos.X, pos.Y};
    m->OfSwitch = haveSymbol;
    AddLineEndFrames(*m, s, p->TekstGrootte);
  }
}

void TLayoutMaker::Gather() {
  ForOnSheet<TTakPresentatie>(AsSaved(n_.TakLijst, GetBranchKindCode), sheet_,
                              [&](const TTak* b, const TTakPresentatie* p) {
                                if (Wanted(p)) AddBranch(b, p);
                              });
  if (only_ == nullptr)
    ForOnSheet<TDwTrafoPresentatie>(n_.DwTrafoLijst, sheet_,
                                    [&](const TDwTrafo* t, const TDwTrafoPresentatie* p) { AddThreeWinding(t, p); });
  ForOnSheet<TSecundairPresentatie>(AsSaved(n_.SecundairLijst, GetSecondaryKindCode), sheet_,
                                    [&](const TSecundair* s, const TSecundairPresentatie* p) {
                                      if (Wanted(p)) AddSecondary(s, p);
                                    });
  // Nodes with their elements.
  for (const TKnooppunt* k : n_.KnoopLijst) {
    if (k == nullptr) continue;
    for (const TElement* el : AsSaved(k->ElementLijst, GetElementKindCode))
      for (const TKardonObjectPresentatie* q : el->Presentaties)
        if (Wanted(q)) AddElement(el, static_cast<const TElementPresentatie*>(q));
    for (const TKardonObjectPresentatie* q : k->Presentaties)
      if (Wanted(q)) AddNode(k, static_cast<const TKnooppuntPresentatie*>(q));
  }
  if (only_ != nullptr) return;
  // Free texts, frame names and legends keep their places.
  ForOnSheet<TTekstPresentatie>(n_.TekstLijst, sheet_, [&](const TTekst* t, const TTekstPresentatie* p) {
    TRect r;
    if (IsTextPresentationVisibleOnSheet(p, sheet_) &&
        GetDrawnTextBlockBox(t->Strings, Look(*p, p->TekstOpDeKop), p->X - 5, p->Y - 5, 5, 5, false, r))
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
      if (GetDrawnTextBlockBox(name, Look(*p, false), a.X, a.Y, p->NaamX, p->NaamY, false, r))
        Obstacle(r, -1, true);
    }
  }
  ForOnSheet<TLegendaPresentatie>(n_.LegendaLijst, sheet_, [&](const TLegenda*, const TLegendaPresentatie* p) {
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

}  // namespace wexa::tekstindeling
