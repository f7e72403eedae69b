/*
 * Computes where nodes, branches, three-winding transformers and elements lie on a sheet: their
 * symbol boxes, the points where lines meet nodes, and points relative to a segment. A line end is
 * found in steps: take the corners nearest the node, clamp the first onto the node's connection
 * range, move it to the outer rail of a rail system, then push it out of the symbol. The
 * Get...ConnectionSegment functions stop before that last step and the Get...EndSegment functions
 * include it. Coordinates are sheet units, largely in checked integer arithmetic, and the grid
 * step and symbol unit below are shared by the calculations.
 */
#include "core/drawing/symboolgeometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

// DrawingGridStep decides where rail connections stop and how far apart side-by-side rails may
// lie. SymbolSizeUnit times Grootte is the basic size of branch, transformer and element symbols,
// so Grootte 2 gives 40.
int32_t DrawingGridStep = 20;
int32_t SymbolSizeUnit = 20;
int32_t SymbolTextGap = 5;

// The range test depends on the order of the symbol constants: a value inserted between these two
// counts as a non-rail symbol too.
bool IsNonRailNodeSymbol(uint8_t symbol) { return symbol >= ksDichteCirkel && symbol <= ksHalfOpenRechthoek; }
bool IsRailSymbol(uint8_t symbol) { return symbol == ksVerticaal || symbol == ksHorizontaal; }

namespace {

// Grootte 2 gives 20, so a square symbol of that size is 40 wide.
int32_t HalfSize(const TKnooppuntPresentatie& node) { return CheckedMul(10, node.Grootte); }

// The cast is unchecked, so p must come from the presentation list of a node.
const TKnooppuntPresentatie* NodePresentationOf(const TKardonObjectPresentatie* p) {
  return static_cast<const TKnooppuntPresentatie*>(p);
}

// A missing presentation counts as a different sheet, which keeps callers from joining the two
// halves of a branch.
bool OnSameSheet(const TKnooppuntPresentatie* a, const TKnooppuntPresentatie* b) {
  return a != nullptr && b != nullptr && a->Sheet == b->Sheet;
}

// The connection point at a node presentation of a line whose first corner is p1 and next
// point p2 (nil when none): clamped into the node's stretch and, on a rail of a rail
// system, moved to the outermost rail on the side the line leaves.
void ConnectionPointAtNode(const TKnooppunt* node, const TKnooppuntPresentatie& np, const THoekPunt& p1,
                           const THoekPunt* p2, TPoint& point) {
  int32_t x = p1.X, y = p1.Y;
  TSegment range;
  GetNodeConnectionRange(np, range);
  // For a symbol that is not a rail the range is just its centre, so any corner ends up there. On
  // a rail the corner slides to the nearest allowed place. The span below is looked up with the
  // clamped x and y, so this has to come first.
  ClampPointToPointPairBox(x, y, range.X1, range.Y1, range.X2, range.Y2);
  TSegment span;
  if (p2 != nullptr && IsRailSystemRail(node, np) && GetRailSystemSpan(node, np, x, y, span) &&
      !IsPointOnSpanLine(p2->X, p2->Y, span))
    SnapPointToNearestBoxEdge(x, y, p2->X, p2->Y, span.X1, span.Y1, span.X2, span.Y2);
  point = {x, y};
}

// The line end point: the connection point pushed out of the symbol toward p2.
void LineEndAtNode(const TKnooppunt* node, const TKnooppuntPresentatie& np, const THoekPunt* p2, bool railLink,
                   TPoint& point) {
  // Without a next point there is no direction to push in, and the connection point stays as it
  // is.
  if (p2 == nullptr) return;
  TPoint offset{};
  // Outside a rail system the offset runs from the node centre to the outline, or is half the
  // thickness of a rail. On a rail of a rail system it is a step of about ten units toward p2,
  // which a rail link skips so that it starts on the rail itself.
  if (!IsRailSystemRail(node, np))
    GetNodeOutlineOffset(np, p2->X, p2->Y, offset);
  else if (!railLink)
    GetStepToward(point.X, point.Y, p2->X, p2->Y, offset);
  point.X = CheckedAdd(point.X, offset.X);
  point.Y = CheckedAdd(point.Y, offset.Y);
}

const std::vector<THoekPunt*>* WindingList(const TDwTrafoPresentatie& p, int32_t winding) {
  switch (winding) {
    case 1:
      return &p.FirstHoeken;
    case 2:
      return &p.SecHoeken;
    case 3:
      return &p.ThirdHoeken;
    default:
      return nullptr;
  }
}

// Corners are matched by address, so two corners at the same position remain distinct.
int32_t IndexOfCorner(const std::vector<THoekPunt*>& list, const THoekPunt* corner) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == corner) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

// A rail gives a box without width or without height; its Dikte is not counted. At (100, 100) with
// Grootte 1 a vertical rail gives 100, 90, 100, 110 and a rectangle symbol, twice as wide as high,
// gives 80, 90, 120, 110.
void GetNodeSymbolRect(const TKnooppuntPresentatie& node, TRect& rect) {
  const int32_t r = HalfSize(node);
  switch (node.Symbool) {
    case ksVerticaal:
      rect = {node.X, CheckedSub(node.Y, r), node.X, CheckedAdd(node.Y, r)};
      break;
    case ksHorizontaal:
      rect = {CheckedSub(node.X, r), node.Y, CheckedAdd(node.X, r), node.Y};
      break;
    case ksDichteRechtHoek:
    case ksOpenRechthoek:
    case ksHalfOpenRechthoek: {
      const int32_t w = CheckedMul(2, r);
      rect = {CheckedSub(node.X, w), CheckedSub(node.Y, r), CheckedAdd(node.X, w), CheckedAdd(node.Y, r)};
      break;
    }
    default:
      rect = {CheckedSub(node.X, r), CheckedSub(node.Y, r), CheckedAdd(node.X, r), CheckedAdd(node.Y, r)};
      break;
  }
}

void GetNodeConnectionRange(const TKnooppuntPresentatie& node, TSegment& range) {
  const int32_t r = HalfSize(node);
  const int32_t step = DrawingGridStep;
  // Walks both rail ends inward to the first grid multiple, but not past the centre. A rail
  // centred at 100 with Grootte 3 reaches from 70 to 130 and keeps 80 to 120 with a grid step of
  // 20. A step of zero keeps the full length and avoids a division by zero.
  auto shrink = [step](int32_t centre, int32_t lo, int32_t hi, int32_t& a, int32_t& b) {
    a = lo;
    while (a < centre && step != 0 && a % step != 0) ++a;
    b = hi;
    while (b > centre && step != 0 && b % step != 0) --b;
  };
  // This single point is the final answer for non-rail symbols; a rail widens only the axis it
  // lies along.
  range = {node.X, node.Y, node.X, node.Y};
  if (node.Symbool == ksVerticaal)
    shrink(node.Y, CheckedSub(node.Y, r), CheckedAdd(node.Y, r), range.Y1, range.Y2);
  else if (node.Symbool == ksHorizontaal)
    shrink(node.X, CheckedSub(node.X, r), CheckedAdd(node.X, r), range.X1, range.X2);
}

// Follows the ray from the node centre toward (tx, ty) and returns where it crosses the outline,
// relative to the centre. A target that coincides with the centre has no direction and gives a
// zero offset.
void GetNodeOutlineOffset(const TKnooppuntPresentatie& node, int32_t tx, int32_t ty, TPoint& offset) {
  offset = {0, 0};
  const int32_t d = GetPointDistanceRounded(node.X, node.Y, tx, ty);
  if (d <= 0) return;
  const double ux = (static_cast<double>(tx) - node.X) / d;
  const double uy = (static_cast<double>(ty) - node.Y) / d;
  const double R = HalfSize(node);
  // The sine of 45 degrees, the direction of a square's corner. A larger uy means the ray leaves
  // through the bottom edge, a smaller -uy through the top.
  const double s2 = std::numbers::sqrt2 / 2;
  auto round = [](double v) { return RoundHalfEven<int32_t>(v); };
  auto sign = [](int32_t a, int32_t b) { return a > b ? 1 : (a < b ? -1 : 0); };
  const int32_t Ri = HalfSize(node);
  switch (node.Symbool) {
    case ksVerticaal:
      // A rail is left only at right angles, by half its thickness in whole units: Dikte 5 gives
      // 2. A target straight in line with the rail gives no offset.
      offset = {sign(tx, node.X) * (node.Dikte / 2), 0};
      return;
    case ksHorizontaal:
      offset = {0, sign(ty, node.Y) * (node.Dikte / 2)};
      return;
    case ksDichteCirkel:
    case ksOpenCirkel:
    case ksHalfOpenCirkel:
      // Truncation keeps the point on or just inside the circle. With R 20 and a target 30 right
      // and 40 below, the offset is (12, 16).
      offset = {Truncate<int32_t>(R * ux), Truncate<int32_t>(R * uy)};
      return;
    case ksDichtVierkant:
    case ksOpenVierkant:
    case ksHalfOpenVierkant:
      // Stretches the direction until it reaches the edge. With R 20 and direction (0.6, 0.8) the
      // bottom edge is hit at (15, 20). The last case divides by ux, which cannot be zero there
      // because a vertical ray has uy 1 or -1.
      if (uy > s2)
        offset = {round(R * ux / std::fabs(uy)), Ri};
      else if (uy < -s2)
        offset = {round(R * ux / std::fabs(uy)), -Ri};
      else
        offset = {ux >= 0 ? Ri : -Ri, round(R * uy / std::fabs(ux))};
      return;
    case ksDichteDriehoek:
    case ksOpenDriehoek: {
      // The base lies at +R and the apex at -R. Steep downward rays hit the base; a ray without ux
      // that gets past this test points straight up to the apex.
      if (uy > s2) {
        offset = {round(R * ux / std::fabs(uy)), Ri};
      } else if (ux == 0) {
        offset = {0, -Ri};
      } else {
        // Intersects the ray y = kx with the right side y = 2x - R or the left side y = -2x - R. A
        // horizontal ray to the right with R 20 gives (10, 0), half the base's half-width at half
        // height.
        const double k = uy / ux;
        if (ux > 0)
          offset = {round(R / (2 - k)), round(R * k / (2 - k))};
        else
          offset = {round(R / (-k - 2)), round(R * k / (-k - 2))};
      }
      return;
    }
    case ksDichteRuit:
    case ksOpenRuit: {
      if (ux == 0) {
        offset = {0, uy >= 0 ? Ri : -Ri};
        return;
      }
      // The outline is |x| + |y| = R, and q holds the signs of the quadrant, so x = R / q.
      // Direction (0.6, 0.8) with R 20 gives k 4/3, q 7/3 and the offset (9, 11).
      const double k = uy / ux;
      double q;
      if (uy >= 0)
        q = ux > 0 ? 1 + k : k - 1;
      else
        q = ux > 0 ? 1 - k : -1 - k;
      offset = {round(R / q), round(R * k / q)};
      return;
    }
    default: {
      // The half-width is 2R against a half-height of R, so the corner lies where the sine is 1 /
      // sqrt(5). A ray straight to the right with R 10 gives (20, 0).
      const double limit = 1 / std::sqrt(5.0);
      if (uy > limit)
        offset = {round(R * ux / std::fabs(uy)), Ri};
      else if (uy < -limit)
        offset = {round(R * ux / std::fabs(uy)), -Ri};
      else
        offset = {ux >= 0 ? CheckedMul(2, Ri) : -CheckedMul(2, Ri), round(2 * R * uy / std::fabs(ux))};
      return;
    }
  }
}

// A step of ten units along the direction, each part truncated: from (0, 0) toward (30, 40) it is
// (6, 8). Coinciding points give no step, which also avoids dividing by zero.
void GetStepToward(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TPoint& offset) {
  const int32_t d = GetPointDistanceRounded(x1, y1, x2, y2);
  if (d == 0) {
    offset = {0, 0};
    return;
  }
  offset = {Truncate<int32_t>((static_cast<double>(x2) - x1) / d * 10),
            Truncate<int32_t>((static_cast<double>(y2) - y1) / d * 10)};
}

// A node still pointing at a deleted rail system is treated as a node on its own.
bool IsNodeOnRailSystem(const TKnooppunt* node) {
  return node != nullptr && node->Railsysteem != nullptr && !node->Railsysteem->Deleted;
}

// The symbol counts as well: a node of a rail system drawn as a circle gets the ordinary outline
// handling.
bool IsRailSystemRail(const TKnooppunt* node, const TKnooppuntPresentatie& presentation) {
  return IsNodeOnRailSystem(node) && IsRailSymbol(presentation.Symbool);
}

// Rails qualify when they have the same direction and sheet, lie at most eight grid steps apart
// (160 units at a step of 20) and overlap lengthwise, touching ends included. A rail therefore
// matches itself. The differences are taken in 64 bits so that distant coordinates cannot
// overflow.
bool AreRailsSideBySide(const TKnooppuntPresentatie& a, const TKnooppuntPresentatie& b) {
  if (a.Symbool != b.Symbool || a.Sheet != b.Sheet) return false;
  TRect ra, rb;
  GetNodeSymbolRect(a, ra);
  GetNodeSymbolRect(b, rb);
  const int64_t reach = 8LL * DrawingGridStep;
  if (a.Symbool == ksVerticaal)
    return std::llabs(int64_t(a.X) - b.X) <= reach && ra.Bottom >= rb.Top && rb.Bottom >= ra.Top;
  if (a.Symbool == ksHorizontaal)
    return std::llabs(int64_t(a.Y) - b.Y) <= reach && ra.Right >= rb.Left && rb.Right >= ra.Left;
  return false;
}

// Starts at (x, y) and stretches across the parallel rails that pass that position. With
// horizontal rails at Y 100, 140 and 180 and the point (50, 100), the span becomes X 50 to 50 and
// Y 100 to 180. The distance is measured from the given presentation and not from rail to rail.
bool GetRailSystemSpan(const TKnooppunt* node, const TKnooppuntPresentatie& presentation, int32_t x, int32_t y,
                       TSegment& span) {
  span = {x, y, x, y};
  if (!IsRailSystemRail(node, presentation)) return false;
  bool found = false;
  for (const TKnooppunt* m : node->Railsysteem->Knooppunten) {
    if (m == nullptr) continue;
    for (const TKardonObjectPresentatie* p : m->Presentaties) {
      if (p == nullptr || p->Deleted) continue;
      const TKnooppuntPresentatie& q = *NodePresentationOf(p);
      if (!AreRailsSideBySide(presentation, q)) continue;
      TRect box;
      GetNodeSymbolRect(q, box);
      // A parallel rail that ends before x does not count, since a line at x would not meet it.
      if (q.Symbool == ksHorizontaal && box.Left <= x && x <= box.Right) {
        span.Y1 = std::min(span.Y1, q.Y);
        span.Y2 = std::max(span.Y2, q.Y);
        found = true;
      } else if (q.Symbool == ksVerticaal && box.Top <= y && y <= box.Bottom) {
        span.X1 = std::min(span.X1, q.X);
        span.X2 = std::max(span.X2, q.X);
        found = true;
      }
    }
  }
  return found;
}

// Only the coordinate along the span is compared. For the span X 50, Y 100 to 180 the point (300,
// 140) also counts, and a line going there keeps its own rail instead of moving to an outer one.
bool IsPointOnSpanLine(int32_t px, int32_t py, const TSegment& span) {
  if (span.X1 == span.X2 && span.Y1 <= py && py <= span.Y2) return true;
  return span.Y1 == span.Y2 && span.X1 <= px && px <= span.X2;
}

// Both corner lists run from their node toward the middle, so once the own list is used up the
// walk goes on through the other list from its back. With FirstHoeken A and SecHoeken B, C, end 1
// gives A, C, B. Points that do not exist stay nil.
void GetBranchCornerPoints(const TTakPresentatie& presentation, int32_t end, THoekPunt*& p1, THoekPunt*& p2,
                           THoekPunt*& p3) {
  p1 = p2 = p3 = nullptr;
  if (end != 1 && end != 2) return;
  const std::vector<THoekPunt*>& own = end == 1 ? presentation.FirstHoeken : presentation.SecHoeken;
  const std::vector<THoekPunt*>* other = end == 1 ? &presentation.SecHoeken : &presentation.FirstHoeken;
  // With the ends on different sheets the other half is not part of this line, so the walk stops
  // at the own list.
  if (!OnSameSheet(presentation.FirstKnooppuntPresentatie, presentation.SecKnooppuntPresentatie)) other = nullptr;
  if (!own.empty()) p1 = own[0];
  if (own.size() > 1) p2 = own[1];
  if (own.size() > 2) p3 = own[2];
  if (other == nullptr) return;
  // The signed type lets an empty list give -1, which the checks below read as nothing left.
  int64_t i = static_cast<int64_t>(other->size()) - 1;
  // The last corner of the other list has now served as p1, so p2 has to start one further back.
  if (p1 == nullptr) {
    if (i >= 0) p1 = (*other)[i];
    i = static_cast<int64_t>(other->size()) - 2;
  }
  if (p2 == nullptr) {
    if (i >= 0) p2 = (*other)[i];
    --i;
  }
  if (p3 == nullptr && i >= 0) p3 = (*other)[i];
}

// Before is the corner nearer the node of the corner's own list, after the one nearer the middle.
// With FirstHoeken A, B and SecHoeken C, D, B gets A and D, while D gets C and B. An unknown
// corner leaves both nil.
void FindBranchCornerNeighbours(const TTakPresentatie& presentation, const THoekPunt* corner, THoekPunt*& before,
                                THoekPunt*& after) {
  before = after = nullptr;
  const bool sameSheet = OnSameSheet(presentation.FirstKnooppuntPresentatie, presentation.SecKnooppuntPresentatie);
  const std::vector<THoekPunt*>* lists[2] = {&presentation.FirstHoeken, &presentation.SecHoeken};
  for (int l = 0; l < 2; ++l) {
    const std::vector<THoekPunt*>& list = *lists[l];
    const int32_t i = IndexOfCorner(list, corner);
    if (i < 0) continue;
    if (i > 0) before = list[i - 1];
    if (static_cast<size_t>(i) + 1 < list.size())
      after = list[i + 1];
    else if (sameSheet && !lists[1 - l]->empty())
      after = lists[1 - l]->back();
    return;
  }
}

// An end other than 1 or 2 leaves p1 nil and so returns false before the node is used.
bool GetBranchEndPoint(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TPoint& point) {
  THoekPunt *p1, *p2, *p3;
  GetBranchCornerPoints(presentation, end, p1, p2, p3);
  const TKnooppuntPresentatie* np =
      end == 1 ? presentation.FirstKnooppuntPresentatie : presentation.SecKnooppuntPresentatie;
  if (p1 == nullptr || np == nullptr) return false;
  ConnectionPointAtNode(end == 1 ? branch.FirstKnoop : branch.SecKnoop, *np, *p1, p2, point);
  return true;
}

bool GetBranchLineEndPoint(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TPoint& point) {
  if (!GetBranchEndPoint(branch, presentation, end, point)) return false;
  THoekPunt *p1, *p2, *p3;
  GetBranchCornerPoints(presentation, end, p1, p2, p3);
  const TKnooppuntPresentatie* np =
      end == 1 ? presentation.FirstKnooppuntPresentatie : presentation.SecKnooppuntPresentatie;
  // The success of GetBranchEndPoint guarantees that np is not nil here. A nil p2 is allowed and
  // leaves the point unpushed.
  LineEndAtNode(end == 1 ? branch.FirstKnoop : branch.SecKnoop, *np, p2, IsRailLink(&branch), point);
  return true;
}

namespace {
// Shared by the branch and three-winding functions. The segment is written only when both points
// exist, so a false return leaves the caller's value alone.
template <class EndPointFn>
bool SegmentToSecondCorner(const THoekPunt* p2, EndPointFn endPoint, TSegment& segment) {
  if (p2 == nullptr) return false;
  TPoint e;
  if (!endPoint(e)) return false;
  segment = {e.X, e.Y, p2->X, p2->Y};
  return true;
}
}  // namespace

bool GetBranchConnectionSegment(const TTak& branch, const TTakPresentatie& presentation, int32_t end,
                                TSegment& segment) {
  THoekPunt *p1, *p2, *p3;
  GetBranchCornerPoints(presentation, end, p1, p2, p3);
  return SegmentToSecondCorner(
      p2, [&](TPoint& e) { return GetBranchEndPoint(branch, presentation, end, e); }, segment);
}

// Unlike the connection segment, which starts inside the symbol, this one starts at the outline or
// off the rail.
bool GetBranchEndSegment(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TSegment& segment) {
  THoekPunt *p1, *p2, *p3;
  GetBranchCornerPoints(presentation, end, p1, p2, p3);
  return SegmentToSecondCorner(
      p2, [&](TPoint& e) { return GetBranchLineEndPoint(branch, presentation, end, e); }, segment);
}

// The middle lies between the last corners of the two lists, so both lists need a corner and both
// ends must be on the same sheet.
bool GetBranchMiddleSegment(const TTak& branch, const TTakPresentatie& presentation, TSegment& segment) {
  if (!OnSameSheet(presentation.FirstKnooppuntPresentatie, presentation.SecKnooppuntPresentatie)) return false;
  if (presentation.FirstHoeken.empty() || presentation.SecHoeken.empty()) return false;
  TPoint a{presentation.FirstHoeken.back()->X, presentation.FirstHoeken.back()->Y};
  TPoint b{presentation.SecHoeken.back()->X, presentation.SecHoeken.back()->Y};
  // A list with one corner has its node end and its middle end in the same corner. The pushed-out
  // line end then replaces the raw corner, so the midpoint is that of the line outside the
  // symbols.
  if (presentation.FirstHoeken.size() == 1 && !GetBranchLineEndPoint(branch, presentation, 1, a)) return false;
  if (presentation.SecHoeken.size() == 1 && !GetBranchLineEndPoint(branch, presentation, 2, b)) return false;
  segment = {a.X, a.Y, b.X, b.Y};
  return true;
}

bool GetBranchMiddlePoint(const TTak& branch, const TTakPresentatie& presentation, TPoint& point) {
  TSegment s;
  if (!GetBranchMiddleSegment(branch, presentation, s)) return false;
  point = {CheckedAdd(s.X1, s.X2) / 2, CheckedAdd(s.Y1, s.Y2) / 2};
  return true;
}

bool GetBranchMiddleBox(const TTak& branch, const TTakPresentatie& presentation, TRect& box) {
  const uint8_t kind = GetBranchKindCode(&branch);
  if (kind != tkTrafo && kind != tkSmoorSpoel && kind != tkSpecialTrafo) return false;
  TSegment s;
  if (!GetBranchMiddleSegment(branch, presentation, s)) return false;
  const int32_t cx = CheckedAdd(s.X1, s.X2) / 2, cy = CheckedAdd(s.Y1, s.Y2) / 2;
  const int32_t U = CheckedMul(presentation.Grootte, SymbolSizeUnit), h = U / 2;
  int32_t wx = U, wy = U;
  // A coil reaches one unit from the midpoint in all directions; transformers reach one and a half
  // along the line. With Grootte 1 on a horizontal line that is 30 by 20. A slanted line takes the
  // longer reach both ways, because the symbol turns with it.
  if (kind != tkSmoorSpoel) {
    if (s.X1 == s.X2) {
      wy = CheckedAdd(h, U);
    } else if (s.Y1 == s.Y2) {
      wx = CheckedAdd(h, U);
    } else {
      wx = CheckedAdd(h, U);
      wy = wx;
    }
  }
  box = {CheckedSub(cx, wx), CheckedSub(cy, wy), CheckedAdd(cx, wx), CheckedAdd(cy, wy)};
  return true;
}

// Puts a new corner between p1 and p2, beside the line, at the distance of (x, y) from p1. In a
// list p1 must be the corner nearer the node, since the new one goes directly before p2.
bool InsertBranchBend(TTakPresentatie& presentation, const THoekPunt* p1, const THoekPunt* p2, int32_t x,
                      int32_t y) {
  if (p1 == nullptr || p2 == nullptr) return false;
  const int32_t d = GetPointDistanceRounded(p1->X, p1->Y, x, y);
  const int32_t e = GetPointDistanceRounded(p1->X, p1->Y, p2->X, p2->Y);
  TPoint q;
  // The corner moves sideways by a quarter of the segment length. From (0, 0) to (400, 0) with (x,
  // y) at (200, 0), d is 200 and the point is (200, 100) before it is snapped to the grid.
  GetPointInSegmentFrame(p1->X, p1->Y, p2->X, p2->Y, d, 0, e / 4, q);
  // Called only once the receiving list is known, so a false return allocates nothing.
  auto make = [&] {
    auto* corner = new THoekPunt;
    corner->X = SnapToDrawingGrid(q.X);
    corner->Y = SnapToDrawingGrid(q.Y);
    return corner;
  };
  std::vector<THoekPunt*>& first = presentation.FirstHoeken;
  std::vector<THoekPunt*>& sec = presentation.SecHoeken;
  const int32_t f1 = IndexOfCorner(first, p1), f2 = IndexOfCorner(first, p2);
  const int32_t s1 = IndexOfCorner(sec, p1), s2 = IndexOfCorner(sec, p2);
  if (f1 >= 0 && f2 >= 0) {
    first.insert(first.begin() + f2, make());
  } else if (s1 >= 0 && s2 >= 0) {
    sec.insert(sec.begin() + s2, make());
  } else if (!first.empty() && !sec.empty() && first.back() == p1 && sec.back() == p2) {
    // The lists meet at their backs, so appending to either one keeps the order along the line.
    // The nearer end gets the corner, and a tie goes to SecHoeken.
    THoekPunt* corner = make();
    const int32_t toP1 = GetPointDistanceRounded(p1->X, p1->Y, corner->X, corner->Y);
    const int32_t toP2 = GetPointDistanceRounded(p2->X, p2->Y, corner->X, corner->Y);
    (toP1 < toP2 ? first : sec).push_back(corner);
  } else {
    return false;
  }
  return true;
}

// Without a Positie the box is centred on (0, 0). Grootte 1 gives a box of 40 by 40.
void GetThreeWindingSymbolRect(const TDwTrafoPresentatie& presentation, TRect& rect) {
  const int32_t h = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  const int32_t x = presentation.Positie != nullptr ? presentation.Positie->X : 0;
  const int32_t y = presentation.Positie != nullptr ? presentation.Positie->Y : 0;
  rect = {CheckedSub(x, h), CheckedSub(y, h), CheckedAdd(x, h), CheckedAdd(y, h)};
}

// A winding's list runs from its node to the transformer, so Positie follows its last corner. One
// corner A gives A, Positie and nil; an empty list gives three nils, without Positie.
void GetThreeWindingCornerPoints(const TDwTrafoPresentatie& presentation, int32_t winding, THoekPunt*& p1,
                                 THoekPunt*& p2, THoekPunt*& p3) {
  p1 = p2 = p3 = nullptr;
  const std::vector<THoekPunt*>* list = WindingList(presentation, winding);
  if (list == nullptr) return;
  if (!list->empty()) p1 = (*list)[0];
  if (list->size() > 1) p2 = (*list)[1];
  if (list->size() > 2) p3 = (*list)[2];
  if (list->size() == 1) p2 = presentation.Positie;
  if (list->size() == 2) p3 = presentation.Positie;
}

void FindThreeWindingCornerNeighbours(const TDwTrafoPresentatie& presentation, const THoekPunt* corner,
                                      THoekPunt*& before, THoekPunt*& after) {
  before = after = nullptr;
  for (int32_t w = 1; w <= 3; ++w) {
    const std::vector<THoekPunt*>& list = *WindingList(presentation, w);
    const int32_t i = IndexOfCorner(list, corner);
    if (i < 0) continue;
    if (i > 0) before = list[i - 1];
    // The last corner of a winding is followed by the transformer itself, while the first has no
    // neighbour before it.
    after = static_cast<size_t>(i) + 1 < list.size() ? list[i + 1] : presentation.Positie;
    return;
  }
}

// The winding number must pick the same side here as in GetThreeWindingNode, because the end point
// combines the two results.
TKnooppuntPresentatie* GetThreeWindingNodePresentation(const TDwTrafoPresentatie& presentation, int32_t winding) {
  switch (winding) {
    case 1:
      return presentation.FirstKnooppuntPresentatie;
    case 2:
      return presentation.SecKnooppuntPresentatie;
    case 3:
      return presentation.ThirdKnooppuntPresentatie;
    default:
      return nullptr;
  }
}

TKnooppunt* GetThreeWindingNode(const TDwTrafo& transformer, int32_t winding) {
  switch (winding) {
    case 1:
      return transformer.FirstKnoop;
    case 2:
      return transformer.SecKnoop;
    case 3:
      return transformer.ThirdKnoop;
    default:
      return nullptr;
  }
}

bool GetThreeWindingEndPoint(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation, int32_t winding,
                             TPoint& point) {
  THoekPunt *p1, *p2, *p3;
  GetThreeWindingCornerPoints(presentation, winding, p1, p2, p3);
  const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(presentation, winding);
  if (p1 == nullptr || np == nullptr) return false;
  ConnectionPointAtNode(GetThreeWindingNode(transformer, winding), *np, *p1, p2, point);
  return true;
}

bool GetThreeWindingLineEndPoint(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                                 int32_t winding, TPoint& point) {
  if (!GetThreeWindingEndPoint(transformer, presentation, winding, point)) return false;
  THoekPunt *p1, *p2, *p3;
  GetThreeWindingCornerPoints(presentation, winding, p1, p2, p3);
  // A winding is not a rail link, so on a rail system its line takes the step off the rail.
  LineEndAtNode(GetThreeWindingNode(transformer, winding), *GetThreeWindingNodePresentation(presentation, winding),
                p2, false, point);
  return true;
}

bool GetThreeWindingConnectionSegment(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                                      int32_t winding, TSegment& segment) {
  THoekPunt *p1, *p2, *p3;
  GetThreeWindingCornerPoints(presentation, winding, p1, p2, p3);
  return SegmentToSecondCorner(
      p2, [&](TPoint& e) { return GetThreeWindingEndPoint(transformer, presentation, winding, e); }, segment);
}

bool GetThreeWindingEndSegment(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                               int32_t winding, TSegment& segment) {
  THoekPunt *p1, *p2, *p3;
  GetThreeWindingCornerPoints(presentation, winding, p1, p2, p3);
  return SegmentToSecondCorner(
      p2, [&](TPoint& e) { return GetThreeWindingLineEndPoint(transformer, presentation, winding, e); }, segment);
}

// The length of the symbol along its line, as a multiple of its size. Zero, for kinds not listed,
// leaves the symbol box without length. The casts rely on the kind code matching the class of the
// element.
int32_t GetElementSymbolLengthFactor(const TElement& element) {
  switch (GetElementKindCode(&element)) {
    case ekNetvoeding:
    case ekSyngen:
    case ekSynMot:
    case ekASynGen:
    case ekASynMotGroep:
    case ekBelasting:
    case ekSpoel:
    case ekWindturbine:
      return 2;
    case ekASynMot:
      return static_cast<const TASynMot&>(element).Aansluitwijze == 2 ? 4 : 2;
    case ekTrafoBel:
      return 6;
    case ekCondensator:
      return static_cast<const TCondensator&>(element).ActiefFilter.Meetveld != nullptr ? 3 : 1;
    case ekNultrafo:
      return 4;
    case ekAansluiting:
    case ekAccu:
      return 3;
    case ekPV:
      return 5;
    default:
      return 0;
  }
}

// Works like a branch end, with the element's own position as both first corner and direction.
// Without a node presentation the result is that position itself, so the line has no length.
void GetElementConnectionPoint(const TElement& element, const TElementPresentatie& presentation, TPoint& point) {
  int32_t x = presentation.X, y = presentation.Y;
  const TKnooppuntPresentatie* np = presentation.KnooppuntPresentatie;
  if (np != nullptr) {
    TSegment range;
    GetNodeConnectionRange(*np, range);
    ClampPointToPointPairBox(x, y, range.X1, range.Y1, range.X2, range.Y2);
    TSegment span;
    if (IsRailSystemRail(element.Knooppunt, *np) && GetRailSystemSpan(element.Knooppunt, *np, x, y, span))
      SnapPointToNearestBoxEdge(x, y, presentation.X, presentation.Y, span.X1, span.Y1, span.X2, span.Y2);
  }
  point = {x, y};
}

// The direction is taken toward the element, so the point moves out of the node symbol on the
// element's side. Without a node presentation nothing is pushed.
void GetElementLineEndPoint(const TElement& element, const TElementPresentatie& presentation, TPoint& point) {
  GetElementConnectionPoint(element, presentation, point);
  const TKnooppuntPresentatie* np = presentation.KnooppuntPresentatie;
  if (np == nullptr) return;
  TPoint offset{};
  if (IsRailSystemRail(element.Knooppunt, *np))
    GetStepToward(point.X, point.Y, presentation.X, presentation.Y, offset);
  else
    GetNodeOutlineOffset(*np, presentation.X, presentation.Y, offset);
  point.X = CheckedAdd(point.X, offset.X);
  point.Y = CheckedAdd(point.Y, offset.Y);
}

void GetElementEndPoints(const TElement& element, const TElementPresentatie& presentation, TSegment& segment) {
  TPoint c;
  GetElementConnectionPoint(element, presentation, c);
  segment = {c.X, c.Y, presentation.X, presentation.Y};
}

void GetElementEndSegment(const TElement& element, const TElementPresentatie& presentation, TSegment& segment) {
  TPoint e;
  GetElementLineEndPoint(element, presentation, e);
  segment = {e.X, e.Y, presentation.X, presentation.Y};
}

// The symbol starts at the element's position and extends away from the node: fs along the line
// and s to both sides. A factor 2 element with Grootte 1 at (200, 100), its line coming from (200,
// 60), gets 180, 100, 220, 140.
void GetElementSymbolRect(const TElement& element, const TElementPresentatie& presentation, TRect& rect) {
  int32_t f, s;
  // A nonzero TekenSpecial replaces both the size and the kind's length. Its sign does not matter
  // here.
  if (presentation.TekenSpecial != 0) {
    f = 2;
    s = std::abs(RoundHalfEven<int32_t>(presentation.TekenSpecial));
  } else {
    f = GetElementSymbolLengthFactor(element);
    s = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  }
  const int32_t fs = CheckedMul(f, s);
  TPoint e;
  GetElementLineEndPoint(element, presentation, e);
  const int32_t X = presentation.X, Y = presentation.Y;
  if (X == e.X) {
    // With no line there is no direction, and the symbol is taken to point right.
    if (Y == e.Y) {
      rect.Left = X;
      rect.Right = CheckedAdd(X, fs);
    } else {
      rect.Left = CheckedSub(X, s);
      rect.Right = CheckedAdd(X, s);
    }
  } else if (X > e.X) {
    // On a slanted line the sides of the turned symbol also reach back past its starting point,
    // hence the extra s; on a horizontal line the box begins exactly at X.
    rect.Left = Y != e.Y ? CheckedSub(X, s) : X;
    rect.Right = CheckedAdd(X, fs);
  } else {
    rect.Left = CheckedSub(X, fs);
    rect.Right = Y != e.Y ? CheckedAdd(X, s) : X;
  }
  if (Y == e.Y) {
    rect.Top = CheckedSub(Y, s);
    rect.Bottom = CheckedAdd(Y, s);
  } else if (Y > e.Y) {
    rect.Top = X != e.X ? CheckedSub(Y, s) : Y;
    rect.Bottom = CheckedAdd(Y, fs);
  } else {
    rect.Top = CheckedSub(Y, fs);
    rect.Bottom = X != e.X ? CheckedAdd(Y, s) : Y;
  }
}

// The stretch lies on the continuation of the line, measured from the element's position away from
// the node. With Grootte 1, no TekenSpecial and a line running right to (200, 100), it goes from
// (235, 100) to (300, 100).
void GetTransformerLoadFarSegment(const TElement& element, const TElementPresentatie& presentation,
                                  TSegment& segment) {
  int32_t f, s;
  if (presentation.TekenSpecial != 0) {
    f = 2;
    s = std::abs(RoundHalfEven<int32_t>(presentation.TekenSpecial));
  } else {
    f = 5;
    s = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  }
  TPoint e;
  GetElementLineEndPoint(element, presentation, e);
  TPoint a, b;
  GetPointInSegmentEndFrame(e.X, e.Y, presentation.X, presentation.Y, double(f - 2) * s - 25, 0, a);
  GetPointInSegmentEndFrame(e.X, e.Y, presentation.X, presentation.Y, double(f) * s, 0, b);
  segment = {a.X, a.Y, b.X, b.Y};
}

// The casts follow the kind code of the object, so the presentation must belong to that object.
bool GetObjectEndSegment(const TKardonObject* object, const TKardonObjectPresentatie* presentation, int32_t end,
                         TSegment& segment) {
  if (object == nullptr || presentation == nullptr) return false;
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: {
      const auto& np = static_cast<const TKnooppuntPresentatie&>(*presentation);
      TRect r;
      GetNodeSymbolRect(np, r);
      // A rail's box is already a line. For other symbols the top is lowered so that the segment
      // is the bottom edge and not a diagonal. The end number plays no part for nodes.
      if (!IsRailSymbol(np.Symbool)) r.Top = r.Bottom;
      segment = {r.Left, r.Top, r.Right, r.Bottom};
      return true;
    }
    case okTak:
      return GetBranchEndSegment(static_cast<const TTak&>(*object), static_cast<const TTakPresentatie&>(*presentation),
                                 end, segment);
    case okDwTrafo:
      return GetThreeWindingEndSegment(static_cast<const TDwTrafo&>(*object),
                                       static_cast<const TDwTrafoPresentatie&>(*presentation), end, segment);
    case okElement: {
      const auto& element = static_cast<const TElement&>(*object);
      const auto& ep = static_cast<const TElementPresentatie&>(*presentation);
      if (end == 1) {
        GetElementEndSegment(element, ep, segment);
        return true;
      }
      // Only a transformer load has a second end, the stretch beyond its symbol.
      if (end == 2 && GetElementKindCode(&element) == ekTrafoBel) {
        GetTransformerLoadFarSegment(element, ep, segment);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// Adds the angle of (a, across) to that of the segment and walks the resulting length from (x1,
// y1). That length is rounded to a whole unit before turning, so the result can differ slightly
// from the real-valued version.
void GetPointInSegmentFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t along, int32_t extraAlong,
                            int32_t across, TPoint& point) {
  const double a = static_cast<double>(along) + extraAlong;
  const double L = RoundHalfEvenValue(std::sqrt(a * a + double(across) * across));
  const double theta = GetVectorAngle(double(x2) - x1, double(y2) - y1) + GetVectorAngle(a, across);
  point = {CheckedAdd(x1, RoundHalfEven<int32_t>(L * std::cos(theta))),
           CheckedAdd(y1, RoundHalfEven<int32_t>(L * std::sin(theta)))};
}

void GetPointInSegmentFrameReal(double x1, double y1, double x2, double y2, double along, double extraAlong,
                                double across, double& x, double& y) {
  const double a = along + extraAlong;
  const double L = std::sqrt(a * a + across * across);
  const double theta = GetVectorAngle(x2 - x1, y2 - y1) + GetVectorAngle(a, across);
  x = x1 + L * std::cos(theta);
  y = y1 + L * std::sin(theta);
}

// Straight segments are handled by plain addition, which keeps them free of rounding from sines
// and cosines. Upward from (0, 100) to (0, 0), along 10 and across 5 give (5, -10). Coinciding
// points fall under the first case and count as pointing right.
void GetPointInSegmentEndFrameReal(double x1, double y1, double x2, double y2, double along, double across,
                                   double& x, double& y) {
  if (y1 == y2 && x2 >= x1) {
    x = x2 + along;
    y = y2 + across;
  } else if (y1 == y2) {
    x = x2 - along;
    y = y2 - across;
  } else if (x1 == x2 && y2 > y1) {
    x = x2 - across;
    y = y2 + along;
  } else if (x1 == x2) {
    x = x2 + across;
    y = y2 - along;
  } else {
    const double L = std::sqrt(along * along + across * across);
    const double theta = GetVectorAngle(x2 - x1, y2 - y1) + GetVectorAngle(along, across);
    x = x2 + L * std::cos(theta);
    y = y2 + L * std::sin(theta);
  }
}

// Rounds only the final coordinates, halves going to the even number.
void GetPointInSegmentEndFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double along, double across,
                               TPoint& point) {
  double x, y;
  GetPointInSegmentEndFrameReal(x1, y1, x2, y2, along, across, x, y);
  point = {RoundHalfEven<int32_t>(x), RoundHalfEven<int32_t>(y)};
}

}  // namespace wexa
