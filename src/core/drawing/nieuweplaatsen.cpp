// Where a new object goes on a sheet: a node beside a selected node with room for a cable and
// its texts, a pasted piece where what it brings lies on nothing, an element from the ribbon
// where it reads as its own.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

using tekstindeling::BoxesOverlap;
using tekstindeling::GatherWithin;
using tekstindeling::NodeObstacle;
using tekstindeling::SegmentCrossesBox;
using tekstindeling::TLayoutMaker;
using tekstindeling::Widened;

namespace {

// Lines of that many characters, as wide as the results of a calculation show beside an object.
TStringList ResultSizedLines(int32_t lines, int32_t characters) {
  TStringList l;
  for (int32_t i = 0; i < lines; ++i) l.Add(std::string(size_t(characters), '0'));
  return l;
}

// What a node, a cable's end, an element and a cable's middle show after a calculation, at
// most: the voltages or fault currents of a node, the currents at an end, an element's name,
// type and results, and a middle's name, type and loading lines.
const TStringList& NodeResultLines() {
  static const TStringList l = ResultSizedLines(5, 28);
  return l;
}
const TStringList& EndResultLines() {
  static const TStringList l = ResultSizedLines(4, 10);
  return l;
}
const TStringList& ElementResultLines() {
  static const TStringList l = ResultSizedLines(6, 26);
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
void ForNodeBlock(const TSheetTextLayout& layout, const TKnooppuntPresentatie& np, Visit visit) {
  if (const TSheetTextLayout::TEntry* e = layout.Find(&np); e != nullptr && !np.SchuineTekst) {
    TPoint d;
    const bool byDefault = GetDefaultNodeTextOffset(np, 3, d) && d == TPoint{np.UpStringsX, np.UpStringsY};
    visit(static_cast<const TKardonObjectPresentatie*>(&np), 0, NodeResultLines(), TPoint{np.X, np.Y}, e->Offset[0],
          static_cast<const TSegment*>(nullptr), byDefault);
  }
}

template <class Visit>
void ForBlocksAt(const TSheetTextLayout& layout, const TNodeBeside& beside, Visit visit) {
  const TKnooppuntPresentatie& np = *beside.Presentation;
  ForNodeBlock(layout, np, visit);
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
      visit(q, 0, ElementResultLines(), c, ee->Offset[0], &s, byDefault);
    }
  }
}

// What a new object's texts meet in a probe of the layout around it: the blocks at the node
// it goes beside, and at the other nodes whose symbols lie within reach, as they will be after
// a calculation, each free to move where the layout may move it (a place that has room for
// the new texts only while the neighbours show their names has none after a calculation);
// and the rest of the sheet within reach where it lies.
void AddBlocksAround(TLayoutMaker& probe, const TSheetTextLayout& layout, const TNodeBeside& beside,
                     const TRect& reach) {
  std::vector<std::pair<const TKardonObjectPresentatie*, int32_t>> atNode;
  const auto standIn = [&](const TKardonObjectPresentatie* q, int32_t block, const TStringList& lines,
                           const TPoint& anchor, const TPoint& offset, const TSegment* along, bool movable) {
    atNode.push_back({q, block});
    probe.AddStandIn(lines, q->TekstGrootte, anchor, offset, movable ? along : nullptr, movable && along == nullptr);
  };
  ForBlocksAt(layout, beside, standIn);
  for (const TKnooppunt* k : beside.Network->KnoopLijst)
    for (const TKardonObjectPresentatie* q : k->Presentaties)
      if (q != beside.Presentation && q->Sheet == layout.Sheet()) {
        const auto& other = *static_cast<const TKnooppuntPresentatie*>(q);
        if (reach.Left <= other.X && other.X <= reach.Right && reach.Top <= other.Y && other.Y <= reach.Bottom)
          ForBlocksAt(layout, TNodeBeside{beside.Network, k, &other, beside.BranchTextSize, beside.BranchThickness},
                      standIn);
      }
  probe.AddFixed(layout, reach, [&](const TKardonObjectPresentatie* q, int32_t block) {
    return std::find(atNode.begin(), atNode.end(), std::make_pair(q, block)) != atNode.end();
  });
}

// What a new node at (x, y) costs the texts around it: -1 where a cable from the node beside
// it, routed as a new cable is, would turn back or run through something drawn (but the
// blocks of the node beside it that the layout may move); else what the layout search leaves
// of the cost of the cable's end and middle texts, the node's own texts and the blocks at the
// node beside it, as large as results make them, with what else the sheet shows staying where
// it is: 0 where each finds a place on nothing within its usual reach. With straight, only a
// cable straight along an axis will do.
int64_t CableTextCost(const TSheetTextLayout& layout, const TKnooppuntPresentatie& p, const TNodeBeside& beside,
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
  if (route.size() < 2 || (straight && route.size() != 2)) return -1;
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
      return -1;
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
        if (BoxesOverlap(r, strip)) return -1;
      for (const TSegment& l : nearLines)
        if (SegmentCrossesBox(strip, l.X1, l.Y1, l.X2, l.Y2)) return -1;
    }
    ExtendRectToPoint(b.X, b.Y, area);
  }
  SetDefaultBranchTextOffsets(*cable, *cp, 0, true);
  cable->ResultFirstStrings = EndResultLines();
  cable->ResultSecStrings = EndResultLines();
  cable->ResultMidStrings = MiddleResultLines();
  TSheetTextLayout scratch(sheet, true, false);
  TLayoutMaker probe(*beside.Network, sheet, true, false, scratch);
  AddBlocksAround(probe, layout, beside, Widened(area, 40 * std::max<int32_t>(p.TekstGrootte, beside.BranchTextSize)));
  probe.AddBranch(cable, cp);
  probe.AddNode(node, np);
  probe.Arrange();
  return probe.Left();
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
    std::vector<TCandidate> straight, around, tight;
    const TRect roomy = Widened(own, g);
    const auto candidate = [&](int64_t cx, int64_t cy) {
      return TCandidate{SnapToDrawingGrid(int32_t(cx)), SnapToDrawingGrid(int32_t(cy)),
                        (cx - from.X) * (cx - from.X) + (cy - from.Y) * (cy - from.Y)};
    };
    std::vector<TCandidate> bent;
    for (const int8_t u : ElementPlacementOrder[row]) {
      if (u % 2 != 0 || counts[u] > 0) continue;
      const double angle = u * 3.14159265358979323846 / 8;
      const int32_t dx = int32_t(std::lround(std::cos(angle))), dy = -int32_t(std::lround(std::sin(angle)));
      for (int32_t d = first; d <= last; d += g) {
        const int64_t cx = from.X + int64_t(dx) * d, cy = from.Y + int64_t(dy) * d;
        if (!OnSheet(cx, cy)) break;
        if (u % 4 == 0) straight.push_back(candidate(cx, cy));
        bent.push_back(candidate(cx, cy));
      }
    }
    for (const TCandidate& c : straight)
      if (near.Clear(Shifted(roomy, c.X, c.Y)) &&
          CableTextCost(layout, p, *beside, c.X, c.Y, routeBoxes, routeLines, true) == 0)
        return {c.X, c.Y};
    // Then in any of those directions or the four between them, the nearest first (of equal
    // distance the one with the least drawn around it), with the cable routed as a new one is.
    const auto crowd = [&](TCandidate& c) {
      const TRect r{c.X - first, c.Y - first, c.X + first, c.Y + first};
      for (const TRect& b : near.Boxes) c.Crowd += BoxesOverlap(b, r);
      for (const TSegment& l : near.Lines) c.Crowd += SegmentCrossesBox(r, l.X1, l.Y1, l.X2, l.Y2);
    };
    const auto byDistance = [](const TCandidate& a, const TCandidate& b) {
      return a.Distance != b.Distance ? a.Distance < b.Distance : a.Crowd < b.Crowd;
    };
    for (TCandidate& c : bent) crowd(c);
    std::stable_sort(bent.begin(), bent.end(), byDistance);
    for (const TCandidate& c : bent)
      if (near.Clear(Shifted(roomy, c.X, c.Y)) &&
          CableTextCost(layout, p, *beside, c.X, c.Y, routeBoxes, routeLines, false) == 0)
        return {c.X, c.Y};
    // Else every grid point around the node, from as near as a cable and the symbols at both
    // its ends leave room for out to the furthest straight place, where the new symbol lies on
    // and against nothing drawn. On a sheet whose rows lie closer than a cable's middle text is
    // long that is a place between the rows.
    const int32_t nearest = std::max<int32_t>(6 * g, (own.Right - own.Left + own.Bottom - own.Top) / 2 / g * g + 2 * g);
    for (int64_t dy = -last; dy <= last; dy += g)
      for (int64_t dx = -last; dx <= last; dx += g) {
        if (std::max(std::llabs(dx), std::llabs(dy)) < nearest) continue;
        const int64_t cx = from.X + dx, cy = from.Y + dy;
        if (!OnSheet(cx, cy)) continue;
        const TCandidate c = candidate(cx, cy);
        if (clear(c.X, c.Y)) (near.Clear(Shifted(roomy, c.X, c.Y)) ? around : tight).push_back(c);
      }
    // A rail a grid step from a line reads as against it: only where no place has more room
    // does the new one go there.
    if (around.empty()) around.swap(tight);
    for (TCandidate& c : around) crowd(c);
    std::stable_sort(around.begin(), around.end(), byDistance);
    // The layout search is asked about so many of them, the nearest first; of those where the
    // texts read best, the one with the least drawn around it, so that what the user hangs at
    // the new node next finds room too.
    constexpr size_t Asked = 40;
    const TCandidate* best = nullptr;
    int64_t bestCost = -1;
    for (size_t i = 0; i < around.size() && i < Asked; ++i) {
      const int64_t cost = CableTextCost(layout, p, *beside, around[i].X, around[i].Y, routeBoxes, routeLines, false);
      if (cost >= 0 && (best == nullptr || cost < bestCost || (cost == bestCost && around[i].Crowd < best->Crowd)))
        best = &around[i], bestCost = cost;
    }
    if (best != nullptr) return {best->X, best->Y};
    if (!around.empty()) return {around.front().X, around.front().Y};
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

namespace {

// Whether the element's line crosses or touches the line s anywhere but where it leaves its
// node, where the node's other lines may start too.
bool ElementLineCrosses(const TSegment& line, const TSegment& s) {
  int32_t x, y;
  return IntersectSegmentLines(line.X1, line.Y1, line.X2, line.Y2, s.X1, s.Y1, s.X2, s.Y2, true, true, x, y) &&
         !(x == line.X1 && y == line.Y1);
}

// What the element at its place lies on of the layout's sheet, but the box at its node's
// connection point (its node's own symbol): for each symbol, mark and fixed text, 2 where its
// symbol lies on it or its line runs through it, 1 where its line only runs along its edge; for
// each line, 2 where it runs through the element's symbol or lies on the element's line, 1
// where it only runs along the symbol's edge, which reads as drawn into it, or crosses the
// element's line.
int32_t ElementPlaceHits(const TSheetTextLayout& layout, const TElement& element, const TElementPresentatie& p) {
  TRect symbol;
  GetElementSymbolRect(element, p, symbol);
  TSegment line;
  GetElementEndPoints(element, p, line);
  int32_t hits = 0;
  for (const TRect& r : layout.Obstacles) {
    const bool atNode = r.Left <= line.X1 && line.X1 <= r.Right && r.Top <= line.Y1 && line.Y1 <= r.Bottom;
    if (BoxesOverlap(r, symbol) || (!atNode && SegmentCrossesBox(r, line.X1, line.Y1, line.X2, line.Y2)))
      hits += 2;
    else if (!atNode && IsSegmentInRect(line.X1, line.Y1, line.X2, line.Y2, r))
      hits += 1;
  }
  for (const TSegment& s : layout.Lines) {
    if (SegmentCrossesBox(symbol, s.X1, s.Y1, s.X2, s.Y2) ||
        DoAxisParallelSegmentsOverlap(line.X1, line.Y1, line.X2, line.Y2, s.X1, s.Y1, s.X2, s.Y2))
      hits += 2;
    else if (IsSegmentInRect(s.X1, s.Y1, s.X2, s.Y2, symbol) || ElementLineCrosses(line, s))
      hits += 1;
  }
  return hits;
}

// The element's symbol with what lies before it as far as its line is long: what stands there
// reads as what the element points at.
TRect AheadOf(const TElement& element, const TElementPresentatie& p) {
  TRect s;
  GetElementSymbolRect(element, p, s);
  TSegment l;
  GetElementEndPoints(element, p, l);
  const int64_t dx = int64_t(l.X2) - l.X1, dy = int64_t(l.Y2) - l.Y1;
  const auto c = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return {c(std::min<int64_t>(s.Left, s.Left + dx)), c(std::min<int64_t>(s.Top, s.Top + dy)),
          c(std::max<int64_t>(s.Right, s.Right + dx)), c(std::max<int64_t>(s.Bottom, s.Bottom + dy))};
}

constexpr int64_t CostOnDrawn = 1000000;  // its symbol or line on something drawn, per ElementPlaceHits
constexpr int64_t CostAgainst = 100000;   // facing another element, or against another node's symbol

// What the places of a new element cost; see PlaceNewElementPresentation.
class TElementPlaceJudge {
 public:
  TElementPlaceJudge(const TSheetTextLayout& layout, const TNetwerk& network, TElement& element,
                     const TElementPresentatie& presentation)
      : layout_(layout), network_(network), element_(element), lines_(element.ResultSymStrings) {
    element_.ResultSymStrings = ElementResultLines();
    const TSheet* sheet = layout.Sheet();
    for (const TKnooppunt* k : network.KnoopLijst) {
      if (k == nullptr) continue;
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        const auto* np = static_cast<const TKnooppuntPresentatie*>(q);
        if (np == presentation.KnooppuntPresentatie || !IsNodePresentationVisibleOnSheet(np, sheet)) continue;
        TRect r;
        GetNodeSymbolRect(*np, r);
        nodes_.push_back(r);
      }
      for (const TElement* e : k->ElementLijst) {
        if (e == nullptr || e == &element) continue;
        for (const TKardonObjectPresentatie* q : e->Presentaties) {
          const auto* ep = static_cast<const TElementPresentatie*>(q);
          if (!IsElementPresentationVisibleOnSheet(ep, sheet) || ep->KnooppuntPresentatie == nullptr ||
              (ep->X == 0 && ep->Y == 0))
            continue;
          TRect r;
          GetElementSymbolRect(*e, *ep, r);
          elements_.push_back({r, AheadOf(*e, *ep)});
        }
      }
    }
  }
  ~TElementPlaceJudge() { element_.ResultSymStrings = lines_; }
  TElementPlaceJudge(const TElementPlaceJudge&) = delete;
  TElementPlaceJudge& operator=(const TElementPlaceJudge&) = delete;

  // What the element at the presentation's place costs; only as far as it must be known to
  // tell that it is not below the bound, when there is one (0 or more).
  int64_t Cost(const TElementPresentatie& p, int64_t bound) const {
    TRect symbol;
    GetElementSymbolRect(element_, p, symbol);
    TSegment line;
    GetElementEndPoints(element_, p, line);
    int64_t cost = CostOnDrawn * ElementPlaceHits(layout_, element_, p);
    const TRect ahead = AheadOf(element_, p);
    for (const auto& [other, itsAhead] : elements_)
      if (BoxesOverlap(ahead, other) || BoxesOverlap(itsAhead, symbol)) cost += CostAgainst;
    const int32_t g = DrawingGridStep;
    for (const TRect& r : nodes_)
      if (tekstindeling::BoxDistance(r, line.X1, line.Y1, line.X2, line.Y2) <= g ||
          tekstindeling::BoxDistance(r, symbol) <= g)
        cost += CostAgainst;
    if (bound >= 0 && cost >= bound) return cost;
    return cost + TextCost(p, symbol, line);
  }

 private:
  // What the layout search leaves of the cost of the element's texts and of the blocks around
  // it, after a calculation.
  int64_t TextCost(const TElementPresentatie& p, const TRect& symbol, const TSegment& line) const {
    const TSheet* sheet = layout_.Sheet();
    TRect area = symbol;
    ExtendRectToPoint(line.X1, line.Y1, area);
    ExtendRectToPoint(line.X2, line.Y2, area);
    TSheetTextLayout scratch(sheet, true, false);
    TLayoutMaker probe(network_, sheet, true, false, scratch);
    AddBlocksAround(probe, layout_, TNodeBeside{&network_, element_.Knooppunt, p.KnooppuntPresentatie},
                    Widened(area, 40 * std::max<int32_t>(p.TekstGrootte, 10)));
    probe.AddNewElement(&element_, &p);
    probe.Arrange();
    return probe.Left();
  }

  const TSheetTextLayout& layout_;
  const TNetwerk& network_;
  TElement& element_;
  const TStringList lines_;  // its own result texts, put back at the end
  std::vector<TRect> nodes_;  // the other nodes' symbols on the sheet
  std::vector<std::pair<TRect, TRect>> elements_;  // the other elements' symbols and what they point at
};

}  // namespace

void tekstindeling::TLayoutMaker::AddNewElement(const TElement* el, const TElementPresentatie* p) { AddElement(el, p); }

bool IsElementPlaceClear(const TSheetTextLayout& layout, const TElement& element, const TElementPresentatie& p) {
  return ElementPlaceHits(layout, element, p) == 0;
}

void PlaceNewElementPresentation(const TSheetTextLayout& layout, const TNetwerk& network, TElement& element,
                                 TElementPresentatie& presentation) {
  const TPoint sym{presentation.SymStringsX, presentation.SymStringsY},
      first{presentation.FirstStringsX, presentation.FirstStringsY}, note{presentation.NotitieX, presentation.NotitieY};
  int64_t bestCost = -1;
  TPoint best{};
  {
    const TElementPlaceJudge judge(layout, network, element, presentation);
    // Every place tried is judged; the walk stops at one that costs nothing.
    PlaceElementPresentation(element, presentation, 0, 0, [&](const TElementPresentatie&) {
      SetDefaultElementTextOffsets(element, presentation, true);
      const int64_t cost = judge.Cost(presentation, bestCost);
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = {presentation.X, presentation.Y};
      }
      return cost == 0;
    });
  }
  if (bestCost >= 0) {
    presentation.X = best.X;
    presentation.Y = best.Y;
  }
  presentation.SymStringsX = sym.X;
  presentation.SymStringsY = sym.Y;
  presentation.FirstStringsX = first.X;
  presentation.FirstStringsY = first.Y;
  presentation.NotitieX = note.X;
  presentation.NotitieY = note.Y;
}

}  // namespace wexa
