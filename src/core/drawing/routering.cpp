/*
 * Works out where branch lines, transformer lines and element symbols are drawn on a sheet.
 * Routing a branch gathers the connection points in use at its two nodes, picks free places on the
 * rails and stores the bends in two corner lists, one per node, whose last corners are joined by
 * the middle piece. Three-winding transformers borrow that route through a temporary node and
 * link, while elements are placed from the same connection points or from counts of occupied
 * directions. A set of symbol boxes for one sheet then lets a stored line be tested, shifted or
 * rerouted, after which the boxes that travel with it are renewed. Corner lists own their points,
 * and a branch's own lists must be empty while a route for it is sought, or its old line would
 * count as an obstacle at its nodes.
 */
#include "core/drawing/routering.h"

#include <algorithm>
#include <cstdlib>

#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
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
#include "core/drawing/canvasprim.h"
#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/secundairgeometrie.h"
#include "platform/checked.h"

namespace wexa {

// Order in which the sixteen sectors of GetDirectionSector are tried for a new element, one row
// per value of DefaultElementRichting. Row 0 begins right, left, down, up; row 1 down, up, right,
// left; row 2 with the four diagonals. A row must hold each sector once, because
// PlaceElementPresentation reaches a direction only through this table.
const int8_t ElementPlacementOrder[3][16] = {
    {0, 8, 12, 4, 14, 10, 6, 2, 15, 13, 11, 9, 7, 5, 3, 1},
    {12, 4, 0, 8, 14, 10, 6, 2, 15, 13, 11, 9, 7, 5, 3, 1},
    {14, 10, 6, 2, 0, 12, 8, 4, 15, 13, 11, 9, 7, 5, 3, 1},
};

namespace {

enum TRouteSymbol { rsV, rsH, rsN };

// Reduces a node symbol to what routing needs: a vertical rail, a horizontal rail, or a point for
// whatever else, which has no length to slide a connection along.
TRouteSymbol RouteSymbolOf(const TKnooppuntPresentatie& p) {
  if (p.Symbool == ksVerticaal) return rsV;
  if (p.Symbool == ksHorizontaal) return rsH;
  return rsN;
}

bool Contains(const std::vector<TPoint>& points, int32_t x, int32_t y) {
  return std::find(points.begin(), points.end(), TPoint{x, y}) != points.end();
}

// The corner is allocated here and belongs to the list it is pushed into; FreeCornerPoints deletes
// it.
THoekPunt* NewCorner(int32_t x, int32_t y) {
  auto* h = new THoekPunt;
  h->X = x;
  h->Y = y;
  return h;
}

// Makes new corners instead of copying the pointers, since two lists holding the same corner would
// both delete it.
void CopyCornersInto(const std::vector<THoekPunt*>& from, std::vector<THoekPunt*>& to) {
  for (const THoekPunt* h : from) to.push_back(NewCorner(h->X, h->Y));
}

bool SegmentsOverlap(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const THoekPunt* a, const THoekPunt* b) {
  return DoAxisParallelSegmentsOverlap(x1, y1, x2, y2, a->X, a->Y, b->X, b->Y);
}

}  // namespace

void FreeCornerPoints(std::vector<THoekPunt*>& corners) {
  for (THoekPunt* h : corners) delete h;
  corners.clear();
}

// Appends to `points` without clearing it, so a caller that reuses a vector must empty it first. A
// point may occur twice when two objects connect at the same place.
void CollectNodeConnectionPoints(const TKnooppunt& node, const TKnooppuntPresentatie& presentation,
                                 std::vector<TPoint>& points) {
  TSegment range;
  GetNodeConnectionRange(presentation, range);
  for (const TElement* e : node.ElementLijst) {
    if (e == nullptr || e->ForceDeleted) continue;
    for (const TKardonObjectPresentatie* p : e->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(p);
      if (ep == nullptr || ep->Deleted || ep->KnooppuntPresentatie != &presentation) continue;
      // An element at 0, 0 has no place yet, which is how PlaceElementPresentation marks it, so it
      // occupies nothing.
      if (ep->X == 0 && ep->Y == 0) continue;
      int32_t x = ep->X, y = ep->Y;
      // An element stands beside the rail, so its own position is pulled back onto the connection
      // range to find where its line meets the rail. On a vertical rail at x = 100 running from y
      // = 0 to 200, an element at 160, 80 occupies 100, 80.
      ClampPointToPointPairBox(x, y, range.X1, range.Y1, range.X2, range.Y2);
      points.push_back({x, y});
    }
  }
  auto branches = [&](const std::vector<TTak*>& list, bool first) {
    for (const TTak* b : list) {
      if (b == nullptr || b->ForceDeleted) continue;
      for (const TKardonObjectPresentatie* p : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(p);
        if (bp == nullptr || bp->Deleted) continue;
        const auto* np = first ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
        const auto& corners = first ? bp->FirstHoeken : bp->SecHoeken;
        // The first corner in a list is the one at the node; later ones lead away from it. A
        // branch whose corners have been freed therefore adds no point, which keeps a branch being
        // rerouted from blocking its own old place.
        if (np == &presentation && !corners.empty()) points.push_back({corners[0]->X, corners[0]->Y});
      }
    }
  };
  branches(node.FirstTakken, true);
  branches(node.SecTakken, false);
  auto windings = [&](const std::vector<TDwTrafo*>& list, int32_t w) {
    for (const TDwTrafo* t : list) {
      if (t == nullptr || t->ForceDeleted) continue;
      for (const TKardonObjectPresentatie* p : t->Presentaties) {
        const auto* tp = static_cast<const TDwTrafoPresentatie*>(p);
        if (tp == nullptr || tp->Deleted || GetThreeWindingNodePresentation(*tp, w) != &presentation) continue;
        const auto& corners = w == 1 ? tp->FirstHoeken : (w == 2 ? tp->SecHoeken : tp->ThirdHoeken);
        if (!corners.empty()) points.push_back({corners[0]->X, corners[0]->Y});
      }
    }
  };
  windings(node.FirstDwTrafos, 1);
  windings(node.SecDwTrafos, 2);
  windings(node.ThirdDwTrafos, 3);
}

// Sectors run from 0 for right, through 4 for up and 8 for left, to 12 for down, with y growing
// downward. The slope picks a band and the sign of dx picks the table. From 0, 0 to 10, -10 the
// slope is -1, which passes -5 and -1.4 but not -0.7, so band 2 gives sector 2, up and to the
// right. Two equal points have no direction and give -1.
int32_t GetDirectionSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The differences are taken in 64 bits, since two 32-bit coordinates can lie further apart than
  // 32 bits hold.
  const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
  if (dx == 0 && dy == 0) return -1;
  if (dx == 0) return dy <= 0 ? 4 : 12;
  if (dy == 0) return dx <= 0 ? 8 : 0;
  const double k = double(dy) / double(dx);
  static const double bounds[8] = {-5, -1.4, -0.7, -0.2, 0.2, 0.7, 1.4, 5};
  static const int8_t right[9] = {4, 3, 2, 1, 0, 15, 14, 13, 12};
  static const int8_t left[9] = {12, 11, 10, 9, 8, 7, 6, 5, 4};
  int band = 0;
  while (band < 8 && k >= bounds[band]) ++band;
  return dx > 0 ? right[band] : left[band];
}

// Fills `counts` afresh with the number of lines leaving the node in each direction. For an
// element the direction is from the node to the element; for a branch or winding it is that of the
// first piece of its line, from p1 to p2.
void CountOccupiedSectors(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, TSectorCounts& counts) {
  counts = {};
  auto add = [&](int32_t sector) {
    if (counts[sector] < 255) ++counts[sector];
  };
  for (const TElement* e : node.ElementLijst) {
    if (e == nullptr) continue;
    for (const TKardonObjectPresentatie* p : e->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(p);
      if (ep != nullptr && ep->KnooppuntPresentatie == &presentation)
        add(GetDirectionSector(presentation.X, presentation.Y, ep->X, ep->Y));
    }
  }
  auto branches = [&](const std::vector<TTak*>& list, int32_t end) {
    for (const TTak* b : list) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* p : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(p);
        if (bp == nullptr) continue;
        if ((end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie) != &presentation) continue;
        THoekPunt *p1, *p2, *p3;
        GetBranchCornerPoints(*bp, end, p1, p2, p3);
        if (p1 != nullptr && p2 != nullptr) add(GetDirectionSector(p1->X, p1->Y, p2->X, p2->Y));
      }
    }
  };
  branches(node.FirstTakken, 1);
  branches(node.SecTakken, 2);
  auto windings = [&](const std::vector<TDwTrafo*>& list, int32_t w) {
    for (const TDwTrafo* t : list) {
      if (t == nullptr) continue;
      for (const TKardonObjectPresentatie* p : t->Presentaties) {
        const auto* tp = static_cast<const TDwTrafoPresentatie*>(p);
        if (tp == nullptr || GetThreeWindingNodePresentation(*tp, w) != &presentation) continue;
        THoekPunt *p1, *p2, *p3;
        GetThreeWindingCornerPoints(*tp, w, p1, p2, p3);
        if (p1 != nullptr && p2 != nullptr) add(GetDirectionSector(p1->X, p1->Y, p2->X, p2->Y));
      }
    }
  };
  windings(node.FirstDwTrafos, 1);
  windings(node.SecDwTrafos, 2);
  windings(node.ThirdDwTrafos, 3);
}

// Replaces both corner lists: points 1 and 2 go to the first node's list, points 3 and 4 to the
// second's, each starting at its node. A second point of 0, 0 means there is none, and one equal
// to the point before it is dropped, so no piece of zero length is stored.
void SetBranchCornerPoints(TTakPresentatie& presentation, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                           int32_t y3, int32_t x4, int32_t y4) {
  FreeCornerPoints(presentation.FirstHoeken);
  FreeCornerPoints(presentation.SecHoeken);
  presentation.FirstHoeken.push_back(NewCorner(x1, y1));
  if (!(x2 == 0 && y2 == 0) && !(x2 == x1 && y2 == y1)) presentation.FirstHoeken.push_back(NewCorner(x2, y2));
  presentation.SecHoeken.push_back(NewCorner(x3, y3));
  if (!(x4 == 0 && y4 == 0) && !(x4 == x3 && y4 == y3)) presentation.SecHoeken.push_back(NewCorner(x4, y4));
}

// Looks along the rail for the grid point nearest the wanted coordinate that is not in `points`,
// at most 20 steps each way, lower coordinate first at equal distance. When none is found, or the
// node is a point, the result is the node's own position, so a caller that must know whether the
// place is really free has to check it against `points`.
void FindFreeRailPoint(const TKnooppuntPresentatie& presentation, const std::vector<TPoint>& points, int32_t wantX,
                       int32_t wantY, bool keepAway, int32_t& x, int32_t& y) {
  x = presentation.X;
  y = presentation.Y;
  TSegment range;
  GetNodeConnectionRange(presentation, range);
  const int32_t step = DrawingGridStep, away = 4 * DrawingGridStep;
  auto search = [&](int32_t lo, int32_t hi, int32_t want, auto isFree) -> bool {
    // The upper bound is raised to `lo` when the range is reversed, because std::clamp requires
    // its bounds in order. Snapping can carry the start just outside the range, which is why each
    // candidate is tested against it again.
    const int32_t start = SnapToDrawingGrid(std::clamp(want, lo, std::max(lo, hi)));
    for (int32_t i = 0; i <= 20; ++i) {
      for (int32_t sign : {-1, 1}) {
        const int64_t c = int64_t(start) + int64_t(sign) * step * i;
        if (c < lo || c > hi) continue;
        // With keepAway the places less than four grid steps from the wanted coordinate are passed
        // over, so the nearest one accepted is four steps off or more.
        if (keepAway && std::llabs(c - want) < away) continue;
        if (!isFree(static_cast<int32_t>(c))) continue;
        return (void)(presentation.Symbool == ksHorizontaal ? x = static_cast<int32_t>(c) : y = static_cast<int32_t>(c)),
               true;
      }
    }
    return false;
  };
  if (presentation.Symbool == ksHorizontaal)
    search(range.X1, range.X2, wantX, [&](int32_t c) { return !Contains(points, c, presentation.Y); });
  else if (presentation.Symbool == ksVerticaal)
    search(range.Y1, range.Y2, wantY, [&](int32_t c) { return !Contains(points, presentation.X, c); });
}

// Looks for one coordinate that both nodes can use, so that a single straight piece joins them: a
// shared y where a vertical rail is involved and no horizontal one, a shared x the other way
// round. The search covers the overlap of the two connection ranges. Where there is none, or no
// free point in it, the four coordinates stay as passed in, so the caller must fill them
// beforehand.
void FindStraightConnection(const TKnooppuntPresentatie& p1, const std::vector<TPoint>& points1,
                            const TKnooppuntPresentatie& p2, const std::vector<TPoint>& points2, int32_t wantX,
                            int32_t wantY, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  const TRouteSymbol s1 = RouteSymbolOf(p1), s2 = RouteSymbolOf(p2);
  TSegment r1, r2;
  GetNodeConnectionRange(p1, r1);
  GetNodeConnectionRange(p2, r2);
  const int32_t step = DrawingGridStep;
  auto search = [&](int32_t lo, int32_t hi, int32_t want, auto isFree, int32_t& found) {
    if (lo > hi) return false;
    const int32_t c0 = SnapToDrawingGrid(std::clamp(want, lo, hi));
    for (int32_t i = 0; i <= 20; ++i)
      for (int32_t sign : {-1, 1}) {
        const int64_t c = int64_t(c0) + int64_t(sign) * step * i;
        if (c < lo || c > hi || !isFree(static_cast<int32_t>(c))) continue;
        found = static_cast<int32_t>(c);
        return true;
      }
    return false;
  };
  if ((s1 == rsV && s2 != rsH) || (s1 != rsH && s2 == rsV)) {
    int32_t c;
    auto isFree = [&](int32_t v) {
      // The coordinate has to be free on both rails at once. A point node is not tested, since
      // several lines may meet there.
      return (s1 != rsV || !Contains(points1, p1.X, v)) && (s2 != rsV || !Contains(points2, p2.X, v));
    };
    if (search(std::max(r1.Y1, r2.Y1), std::min(r1.Y2, r2.Y2), wantY, isFree, c)) {
      y1 = y2 = c;
      return;
    }
  }
  if ((s1 == rsH && s2 != rsV) || (s1 != rsV && s2 == rsH)) {
    int32_t c;
    auto isFree = [&](int32_t v) {
      return (s1 != rsH || !Contains(points1, v, p1.Y)) && (s2 != rsH || !Contains(points2, v, p2.Y));
    };
    if (search(std::max(r1.X1, r2.X1), std::min(r1.X2, r2.X2), wantX, isFree, c)) x1 = x2 = c;
  }
}

// Tests the given piece against the lines of the other branches at this node presentation,
// including the middle piece between the last corners of their two lists. The branch being routed
// is not excluded by identity: it stays out only because its lists are empty during the search.
bool RouteOverlapsBranchAtNode(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TKnooppunt& node,
                               const TKnooppuntPresentatie& presentation) {
  auto lineOverlaps = [&](const TTakPresentatie& bp) {
    for (const auto* list : {&bp.FirstHoeken, &bp.SecHoeken})
      for (size_t i = 0; i + 1 < list->size(); ++i)
        if (SegmentsOverlap(x1, y1, x2, y2, (*list)[i], (*list)[i + 1])) return true;
    return !bp.FirstHoeken.empty() && !bp.SecHoeken.empty() &&
           SegmentsOverlap(x1, y1, x2, y2, bp.FirstHoeken.back(), bp.SecHoeken.back());
  };
  for (int end = 1; end <= 2; ++end)
    for (const TTak* b : end == 1 ? node.FirstTakken : node.SecTakken) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* p : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(p);
        if (bp == nullptr || bp->Deleted) continue;
        if ((end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie) != &presentation) continue;
        if (lineOverlaps(*bp)) return true;
      }
    }
  return false;
}

// Modes 2, 3 and 4 draw one straight line: between the node positions, between the range points
// nearest the common middle, or between free rail points. Mode 1 is straight only where both nodes
// are points, and otherwise routes at right angles like mode 0. With a node presentation missing,
// the branch is left without corners.
void RouteBranchPresentation(const TTak& branch, TTakPresentatie& presentation, uint8_t mode) {
  // Must come before the searches below, which read the corners of the branches at both nodes,
  // this one among them.
  FreeCornerPoints(presentation.FirstHoeken);
  FreeCornerPoints(presentation.SecHoeken);
  const TKnooppuntPresentatie* np1 = presentation.FirstKnooppuntPresentatie;
  const TKnooppuntPresentatie* np2 = presentation.SecKnooppuntPresentatie;
  if (np1 == nullptr || np2 == nullptr) return;
  const TOptions& options = DrawingOptions();
  TSegment r1, r2;
  GetNodeConnectionRange(*np1, r1);
  GetNodeConnectionRange(*np2, r2);
  // The middle of the stretch the two ranges share, or of the gap between them when they share
  // none. Ranges 0 to 100 and 60 to 200 give (60 + 100) / 2 = 80; ranges 0 to 40 and 100 to 200
  // give (100 + 40) / 2 = 70.
  const int32_t mx = CheckedAdd(std::max(r1.X1, r2.X1), std::min(r1.X2, r2.X2)) / 2;
  const int32_t my = CheckedAdd(std::max(r1.Y1, r2.Y1), std::min(r1.Y2, r2.Y2)) / 2;
  auto straight = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    SetBranchCornerPoints(presentation, ax, ay, 0, 0, bx, by, 0, 0);
  };
  const TRouteSymbol s1 = RouteSymbolOf(*np1), s2 = RouteSymbolOf(*np2);
  std::vector<TPoint> o1, o2;
  auto freePoints = [&](bool keepAway, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
    // Emptied here because CollectNodeConnectionPoints appends.
    o1.clear();
    o2.clear();
    if (branch.FirstKnoop != nullptr) CollectNodeConnectionPoints(*branch.FirstKnoop, *np1, o1);
    if (branch.SecKnoop != nullptr) CollectNodeConnectionPoints(*branch.SecKnoop, *np2, o2);
    FindFreeRailPoint(*np1, o1, mx, my, keepAway, X1, Y1);
    FindFreeRailPoint(*np2, o2, mx, my, keepAway, X2, Y2);
  };
  if (mode == 4) {
    int32_t X1, Y1, X2, Y2;
    freePoints(false, X1, Y1, X2, Y2);
    straight(X1, Y1, X2, Y2);
    return;
  }
  if (mode == 3) {
    int32_t ax = mx, ay = my, bx = mx, by = my;
    ClampPointToPointPairBox(ax, ay, r1.X1, r1.Y1, r1.X2, r1.Y2);
    ClampPointToPointPairBox(bx, by, r2.X1, r2.Y1, r2.X2, r2.Y2);
    straight(ax, ay, bx, by);
    return;
  }
  if (mode == 2) {
    straight(np1->X, np1->Y, np2->X, np2->Y);
    return;
  }
  if (s1 == rsN && s2 == rsN && (mode == 1 || options.DefaultTakRichting == 1)) {
    straight(np1->X, np1->Y, np2->X, np2->Y);
    return;
  }
  // True for two vertical rails, or one with a point node; the next line is the counterpart for
  // horizontal rails. A vertical and a horizontal rail together match neither and are handled
  // further on with a single bend.
  const bool vertical = (s1 == rsV || s2 == rsV) && s1 != rsH && s2 != rsH;
  const bool horizontal = (s1 == rsH || s2 == rsH) && s1 != rsV && s2 != rsV;
  int32_t X1, Y1, X2, Y2;
  const int32_t step = DrawingGridStep, far = 4 * DrawingGridStep;
  auto free = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return !(branch.FirstKnoop != nullptr && RouteOverlapsBranchAtNode(ax, ay, bx, by, *branch.FirstKnoop, *np1)) &&
           !(branch.SecKnoop != nullptr && RouteOverlapsBranchAtNode(ax, ay, bx, by, *branch.SecKnoop, *np2));
  };
  if (vertical || horizontal) {
    freePoints(false, X1, Y1, X2, Y2);
    // The free points just found serve as fallback: this call replaces a pair of coordinates only
    // when a common one exists, and the equality test after it then yields a straight line.
    FindStraightConnection(*np1, o1, *np2, o2, mx, my, X1, Y1, X2, Y2);
    if (vertical) {
      if (Y1 == Y2) return straight(X1, Y1, X2, Y2);
      int32_t xm;
      // Three pieces, with the crossing piece at xm. Where the ends are at least four grid steps
      // apart it starts halfway and moves toward higher x until it overlaps no line at either
      // node: ends at 0 and 10 steps try 5, 6, 7 and so on. Closer ends leave too little room
      // between them, so it starts four steps left of the leftmost and moves further left: ends at
      // 0 and 3 steps try -4, -5 and so on.
      if (std::llabs(int64_t(X1) - X2) >= far) {
        xm = SnapToDrawingGrid(CheckedAdd(X1, X2) / 2);
        while (!free(xm, Y1, xm, Y2)) xm = CheckedAdd(xm, step);
      } else {
        xm = CheckedSub(std::min(X1, X2), far);
        while (!free(xm, Y1, xm, Y2)) xm = CheckedSub(xm, step);
      }
      return SetBranchCornerPoints(presentation, X1, Y1, xm, Y1, X2, Y2, xm, Y2);
    }
    if (X1 == X2) return straight(X1, Y1, X2, Y2);
    int32_t ym;
    // The same choice turned a quarter: the crossing piece is horizontal, halfway and then
    // downward, or above both ends and then upward.
    if (std::llabs(int64_t(Y1) - Y2) >= far) {
      ym = SnapToDrawingGrid(CheckedAdd(Y1, Y2) / 2);
      while (!free(X1, ym, X2, ym)) ym = CheckedAdd(ym, step);
    } else {
      ym = CheckedSub(std::min(Y1, Y2), far);
      while (!free(X1, ym, X2, ym)) ym = CheckedSub(ym, step);
    }
    return SetBranchCornerPoints(presentation, X1, Y1, X1, ym, X2, Y2, X2, ym);
  }
  if (s1 == rsV && s2 == rsH) {
    // Connections of a single-bend route keep away from the wanted middle coordinate.
    freePoints(true, X1, Y1, X2, Y2);
    // The bend is at X2, Y1 in both cases, so the line leaves either rail at a right angle. What
    // differs is the list that holds it: the bend goes with the end of the longer leg, which makes
    // the shorter leg the middle piece between the two lists.
    if (std::llabs(int64_t(X1) - X2) > std::llabs(int64_t(Y1) - Y2))
      return SetBranchCornerPoints(presentation, X1, Y1, X2, Y1, X2, Y2, 0, 0);
    return SetBranchCornerPoints(presentation, X1, Y1, 0, 0, X2, Y2, X2, Y1);
  }
  if (s1 == rsH && s2 == rsV) {
    freePoints(true, X1, Y1, X2, Y2);
    // Mirror of the case above, with the bend at X1, Y2 and again the shorter leg as the middle
    // piece.
    if (std::llabs(int64_t(X1) - X2) > std::llabs(int64_t(Y1) - Y2))
      return SetBranchCornerPoints(presentation, X1, Y1, 0, 0, X2, Y2, X1, Y2);
    return SetBranchCornerPoints(presentation, X1, Y1, X1, Y2, X2, Y2, 0, 0);
  }
  // Two point nodes, orthogonal.
  X1 = np1->X;
  Y1 = np1->Y;
  X2 = np2->X;
  Y2 = np2->Y;
  if (Y1 == Y2 || X1 == X2) return straight(X1, Y1, X2, Y2);
  // Point nodes have no rail to dictate a direction, so DefaultKnoopSymbool decides: 2 leaves them
  // vertically with a horizontal crossing piece, other values horizontally. Unlike the rail
  // routes, the crossing piece is not moved off other lines here.
  if (options.DefaultKnoopSymbool == 2) {
    const int32_t ym = std::llabs(int64_t(Y1) - Y2) < far ? CheckedSub(std::min(Y1, Y2), far)
                                                          : SnapToDrawingGrid(CheckedAdd(Y1, Y2) / 2);
    return SetBranchCornerPoints(presentation, X1, Y1, X1, ym, X2, Y2, X2, ym);
  }
  const int32_t xm = std::llabs(int64_t(X1) - X2) < far ? CheckedSub(std::min(X1, X2), far)
                                                        : SnapToDrawingGrid(CheckedAdd(X1, X2) / 2);
  SetBranchCornerPoints(presentation, X1, Y1, xm, Y1, X2, Y2, xm, Y2);
}

// Uses the given position when x or y is above zero after snapping, and otherwise chooses one.
// `clear` may be empty; when set, it judges the candidate through the presentation itself, so a
// candidate is written there before each call. A given position is taken without asking `clear`.
// With no node presentation the element stays at 0, 0, which means unplaced.
void PlaceElementPresentation(const TElement& element, TElementPresentatie& presentation, int32_t x, int32_t y,
                              const std::function<bool(const TElementPresentatie&)>& clear) {
  const TKnooppuntPresentatie* np = presentation.KnooppuntPresentatie;
  presentation.X = 0;
  presentation.Y = 0;
  if (np == nullptr) return;
  TSegment range;
  GetNodeConnectionRange(*np, range);
  x = SnapToDrawingGrid(x);
  y = SnapToDrawingGrid(y);
  if (x > 0 || y > 0) {
    presentation.X = x;
    presentation.Y = y;
    // Beside a rail the element is held within the rail's length, so that its line can meet the
    // rail at a right angle; its distance from the rail is left as given.
    if (np->Symbool == ksVerticaal) presentation.Y = std::clamp(y, range.Y1, std::max(range.Y1, range.Y2));
    if (np->Symbool == ksHorizontaal) presentation.X = std::clamp(x, range.X1, std::max(range.X1, range.X2));
    return;
  }
  const TOptions& options = DrawingOptions();
  const int32_t NX = np->X, NY = np->Y;
  if (IsNonRailNodeSymbol(np->Symbool)) {
    // The distance grows with the node's size. A DefaultElementLengte of 3 and a Grootte of 1 give
    // L = 60 + 10 = 70, h = 35 and q = 49; a diagonal of 49 by 49 is about 69 long, close to the
    // straight 70.
    const int32_t L = CheckedAdd(CheckedMul(options.DefaultElementLengte, 20), CheckedMul(10, np->Grootte));
    const int32_t h = L / 2, q = CheckedMul(L, 7) / 10;
    TSectorCounts counts;
    if (element.Knooppunt != nullptr) CountOccupiedSectors(*element.Knooppunt, *np, counts);
    // Held to the three rows of ElementPlacementOrder.
    const int32_t row = std::clamp(options.DefaultElementRichting, 0, 2);
    auto S = [](int32_t v) { return SnapToDrawingGrid(v); };
    auto place = [&](int32_t u) {
      // Indexed by sector, and must stay in step with GetDirectionSector: sector 1 is L across and
      // h up, a slope of -0.5, which that function maps back to 1.
      const int32_t dxs[16] = {L, L, q, h, 0, -h, -q, -L, -L, -L, -q, -h, 0, h, q, L};
      const int32_t dys[16] = {0, -h, -q, -L, -L, -L, -q, -h, 0, h, q, L, L, L, q, h};
      // A zero offset keeps the node's own coordinate unsnapped, so an element straight above or
      // beside a node that is off the grid still gets a straight line.
      presentation.X = dxs[u] == 0 ? NX : S(CheckedAdd(NX, dxs[u]));
      presentation.Y = dys[u] == 0 ? NY : S(CheckedAdd(NY, dys[u]));
    };
    int32_t first = -1;
    // Takes the least crowded directions first and, among equals, follows the preference row. With
    // one line to the right and row 0, sector 0 is passed over at level 0 and sector 8, left, is
    // tried first. Directions with more than ten lines are not considered.
    for (int32_t level = 0; level <= 10; ++level)
      for (int32_t j = 0; j < 16; ++j) {
        const int32_t u = ElementPlacementOrder[row][j];
        if (counts[u] != level) continue;  // those of fewer connections came at a lower level
        if (first < 0) first = u;
        if (!clear) return place(u);
        place(u);
        if (clear(presentation)) return;
      }
    // Nothing was accepted, so the element goes to the first candidate, the place it would have
    // had without `clear`.
    if (first >= 0) place(first);
    return;
  }
  std::vector<TPoint> occupied;
  if (element.Knooppunt != nullptr) CollectNodeConnectionPoints(*element.Knooppunt, *np, occupied);
  int32_t X, Y;
  FindFreeRailPoint(*np, occupied, NX, NY, false, X, Y);
  const int32_t D = CheckedMul(options.DefaultElementLengte, 20);
  const bool source = GetElementKindCode(&element) == ekNetvoeding;
  // Beside a rail: a source before it (left or above), anything else after it.
  const auto put = [&](int32_t x, int32_t y, bool before) {
    if (np->Symbool == ksVerticaal) {
      presentation.X = before ? CheckedSub(x, D) : CheckedAdd(x, D);
      presentation.Y = y;
    } else {
      presentation.X = x;
      presentation.Y = before ? CheckedSub(y, D) : CheckedAdd(y, D);
    }
  };
  put(X, Y, source);
  if (!clear || clear(presentation)) return;
  // With `clear`, the free points of the rail nearest its middle in turn, its own side first,
  // then the other; then the points where lines leave already, nearest the middle first, on
  // either side (a line leaving on one side leaves the other free); then beyond the rail's ends,
  // along it, its own end first. Where none is accepted, the first place after all.
  const int32_t firstX = X, firstY = Y;
  // Copied before the loop adds the places it has tried to `occupied`, so that this list keeps
  // just the points where lines really leave.
  std::vector<TPoint> taken = occupied;
  for (int32_t n = 0; n < 64; ++n) {
    for (const bool before : {source, !source}) {
      // The element's own side of the first point was already tried above.
      if (n == 0 && before == source) continue;
      put(X, Y, before);
      if (clear(presentation)) return;
    }
    // Marking the point as occupied makes the next search move on to another one. Once the rail
    // has no free point left, FindFreeRailPoint falls back to the node's position, and finding
    // that in the list ends the loop.
    occupied.push_back({X, Y});
    FindFreeRailPoint(*np, occupied, NX, NY, false, X, Y);
    if (Contains(occupied, X, Y)) break;
  }
  const auto fromMiddle = [&](const TPoint& a) {
    return std::llabs(int64_t(a.X) - NX) + std::llabs(int64_t(a.Y) - NY);
  };
  std::stable_sort(taken.begin(), taken.end(),
                   [&](const TPoint& a, const TPoint& b) { return fromMiddle(a) < fromMiddle(b); });
  taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
  for (const TPoint& t : taken)
    for (const bool before : {source, !source}) {
      put(t.X, t.Y, before);
      if (clear(presentation)) return;
    }
  for (const bool before : {source, !source}) {
    const bool vertical = np->Symbool == ksVerticaal;
    const int32_t lo = vertical ? std::min(range.Y1, range.Y2) : std::min(range.X1, range.X2);
    const int32_t hi = vertical ? std::max(range.Y1, range.Y2) : std::max(range.X1, range.X2);
    const int32_t end = before ? CheckedSub(lo, D) : CheckedAdd(hi, D);
    presentation.X = vertical ? range.X1 : end;
    presentation.Y = vertical ? end : range.Y1;
    if (clear(presentation)) return;
  }
  put(firstX, firstY, source);
}

// Side 0 places the transformer anew and routes its three windings; sides 1 to 3 reroute one
// winding and keep the position. The lists concerned are freed first, so an early return leaves
// them empty. The lines come from RouteBranchPresentation, run on a temporary link from the
// winding's node to a temporary node at the transformer.
void RouteThreeWindingPresentation(const TDwTrafo& transformer, TDwTrafoPresentatie& presentation, int32_t side) {
  std::vector<THoekPunt*>* lists[3] = {&presentation.FirstHoeken, &presentation.SecHoeken, &presentation.ThirdHoeken};
  for (int32_t w = 1; w <= 3; ++w)
    if (side == 0 || side == w) FreeCornerPoints(*lists[w - 1]);
  if (side < 0 || side > 3) return;
  if (side == 0) {
    int64_t sx = 0, sy = 0;
    for (int32_t w = 1; w <= 3; ++w) {
      const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(presentation, w);
      if (np == nullptr) return;
      sx += np->X;
      sy += np->Y;
    }
    if (presentation.Positie == nullptr) presentation.Positie = new THoekPunt;
    // The symbol goes to the grid point nearest the average of the three nodes; the sums are
    // 64-bit because three coordinates can exceed 32 bits.
    presentation.Positie->X = SnapToDrawingGrid(NarrowCast<int32_t>(sx / 3));
    presentation.Positie->Y = SnapToDrawingGrid(NarrowCast<int32_t>(sy / 3));
  }
  if (presentation.Positie == nullptr) return;
  TKnooppunt* temp = CreateNode(nullptr);
  TKnooppuntPresentatie* tp = AddNodePresentation(temp, nullptr, presentation.Positie->X, presentation.Positie->Y);
  tp->Grootte = 1;
  // A rail symbol makes lines arrive at a right angle to it: windings 1 and 2 reach the
  // transformer horizontally, and winding 3, for which the symbol is switched below, vertically.
  // It also means that the option for straight lines between point nodes does not apply.
  tp->Symbool = ksVerticaal;
  for (int32_t w = 1; w <= 3; ++w) {
    if (side != 0 && side != w) continue;
    TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(presentation, w);
    TKnooppunt* node = GetThreeWindingNode(transformer, w);
    if (np == nullptr) continue;
    tp->Sheet = np->Sheet;
    if (w == 3) tp->Symbool = ksHorizontaal;
    TLink* link = CreateLink(nullptr, node, temp);
    TTakPresentatie* lp = AddBranchPresentation(link, np->Sheet);
    lp->FirstKnooppuntPresentatie = np;
    lp->SecKnooppuntPresentatie = tp;
    RouteBranchPresentation(*link, *lp, 0);
    CopyCornersInto(lp->FirstHoeken, *lists[w - 1]);
    // A winding keeps one list running from its node to the transformer, so the corners of the
    // second list are added in reverse. Index 0, the point at the transformer itself, is left out.
    // An empty or one-point list adds nothing.
    for (size_t i = lp->SecHoeken.size(); i-- > 1;)
      lists[w - 1]->push_back(NewCorner(lp->SecHoeken[i]->X, lp->SecHoeken[i]->Y));
    FreeLink(link);
  }
  // Freed after the links, which refer to it.
  FreeNode(temp);
}

namespace {

// A branch's drawn line: its first node's corners toward the middle, then its second node's
// from the middle back; the first `First` points are the first node's.
struct TRoutePath {
  std::vector<TPoint> Points;
  size_t First = 0;
};

// Turns the two lists, which both run from a node inward, into one run of points from first node
// to second. Lists A, B and D, C become A, B, C, D with First = 2. SetPath is the inverse, so
// moving points without changing their number keeps the split between the lists.
TRoutePath PathOf(const TTakPresentatie& p) {
  TRoutePath r;
  for (const THoekPunt* h : p.FirstHoeken) r.Points.push_back({h->X, h->Y});
  r.First = r.Points.size();
  for (auto h = p.SecHoeken.rbegin(); h != p.SecHoeken.rend(); ++h) r.Points.push_back({(*h)->X, (*h)->Y});
  return r;
}

void SetPath(TTakPresentatie& p, const TRoutePath& r) {
  FreeCornerPoints(p.FirstHoeken);
  FreeCornerPoints(p.SecHoeken);
  for (size_t i = 0; i < r.First; ++i) p.FirstHoeken.push_back(NewCorner(r.Points[i].X, r.Points[i].Y));
  // Runs backward so that the second node's own point comes first in its list again.
  for (size_t i = r.Points.size(); i-- > r.First;) p.SecHoeken.push_back(NewCorner(r.Points[i].X, r.Points[i].Y));
}

}  // namespace

// Takes a snapshot of the boxes on one sheet. A node's box remembers its presentation, so that a
// line may leave through it; a box riding on a branch remembers its carrier, so that Renew can
// replace it. Elements and transformers carry neither. Later moves of nodes, elements or
// transformers are not picked up.
TRouteObstacles::TRouteObstacles(const TNetwerk& network, const TSheet* sheet) : sheet_(sheet) {
  TRect r;
  for (const TKnooppunt* k : network.KnoopLijst) {
    if (k == nullptr) continue;
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      const auto* np = static_cast<const TKnooppuntPresentatie*>(q);
      if (!IsNodePresentationVisibleOnSheet(np, sheet)) continue;
      GetNodeSymbolRect(*np, r);
      symbols_.push_back({r, np, nullptr});
    }
    for (const TElement* e : k->ElementLijst) {
      if (e == nullptr) continue;
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        const auto* ep = static_cast<const TElementPresentatie*>(q);
        if (!IsElementPresentationVisibleOnSheet(ep, sheet) || ep->KnooppuntPresentatie == nullptr ||
            (ep->X == 0 && ep->Y == 0))
          continue;
        GetElementSymbolRect(*e, *ep, r);
        symbols_.push_back({r, nullptr, nullptr});
      }
    }
  }
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr) continue;
    for (const TKardonObjectPresentatie* q : b->Presentaties) AddCarried(*b, *static_cast<const TTakPresentatie*>(q));
  }
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      const auto* tp = static_cast<const TDwTrafoPresentatie*>(q);
      if (!IsThreeWindingTransformerPresentationVisibleOnSheet(tp, sheet) || tp->Positie == nullptr) continue;
      GetThreeWindingSymbolRect(*tp, r);
      symbols_.push_back({r, nullptr, nullptr});
    }
  }
  for (const TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    for (const TKardonObjectPresentatie* q : s->Presentaties)
      AddSecondary(*s, *static_cast<const TSecundairPresentatie*>(q));
  }
}

// Adds the boxes whose place follows from the branch's line: the one at its middle and, for a
// cable, those of its loads. They have to be renewed when the line changes.
void TRouteObstacles::AddCarried(const TTak& branch, const TTakPresentatie& p) {
  if (!IsBranchPresentationVisibleOnSheet(&p, sheet_)) return;
  TRect r;
  if (GetBranchMiddleBox(branch, p, r)) symbols_.push_back({r, nullptr, &p});
  // The cast to TKabel below relies on this check.
  if (GetBranchKindCode(&branch) != tkKabel) return;
  std::vector<TRect> loads;
  GetCableLoadBoxes(static_cast<const TKabel&>(branch), p, loads);
  for (const TRect& l : loads) symbols_.push_back({l, nullptr, &p});
}

void TRouteObstacles::AddSecondary(const TSecundair& s, const TSecundairPresentatie& p) {
  TRect r;
  if (IsSecondaryPresentationVisibleOnSheet(&p, sheet_) && GetSecondarySymbolRect(s, p, r))
    symbols_.push_back({r, nullptr, p.KardonObjectPresentatie});
}

// To be called after the new corners are stored, as the boxes are computed from them. Secondary
// objects riding on the line are found again through the network, because the erase removed their
// boxes too.
void TRouteObstacles::Renew(const TNetwerk& network, const TTak& branch, const TTakPresentatie& presentation) {
  std::erase_if(symbols_, [&](const TSymbol& s) { return s.Carrier == &presentation; });
  AddCarried(branch, presentation);
  for (const TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    for (const TKardonObjectPresentatie* q : s->Presentaties) {
      const auto* sp = static_cast<const TSecundairPresentatie*>(q);
      if (sp->KardonObjectPresentatie == &presentation) AddSecondary(*s, *sp);
    }
  }
}

// True when no piece of the path enters a symbol box, apart from boxes riding on the line itself;
// a path without pieces is clear. Both node presentations of `own` must be set: a null one would
// equal the empty Node of elements and transformers, and let the end pieces run through those.
bool TRouteObstacles::Clear(const std::vector<TPoint>& p, const TTakPresentatie& own) const {
  if (p.empty()) return true;
  // The box around the whole path dismisses distant symbols before the test per piece.
  TRect extent{p[0].X, p[0].Y, p[0].X, p[0].Y};
  for (const TPoint& q : p) ExtendRectToPoint(q.X, q.Y, extent);
  for (const TSymbol& s : symbols_) {
    if (s.Carrier == &own || s.Box.Right < extent.Left || s.Box.Left > extent.Right || s.Box.Bottom < extent.Top ||
        s.Box.Top > extent.Bottom)
      continue;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      // The line leaves its own nodes through their symbols.
      if ((i == 0 && s.Node == own.FirstKnooppuntPresentatie) ||
          (i + 2 == p.size() && s.Node == own.SecKnooppuntPresentatie))
        continue;
      if (IsSegmentInRect(p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, s.Box)) return false;
    }
  }
  return true;
}

namespace {

// The path with its inner piece from point i to i + 1 (two bends, neither where the line
// leaves a node) moved across itself by d, where the pieces beside it run square to it and keep
// their direction, neither shrinking to nothing nor turning back.
bool MoveInnerPiece(const TRoutePath& path, size_t i, int32_t d, TRoutePath& moved) {
  const std::vector<TPoint>& p = path.Points;
  if (i < 1 || i + 2 >= p.size()) return false;
  const TPoint before = p[i - 1], a = p[i], b = p[i + 1], after = p[i + 2];
  const bool down = a.X == b.X && a.Y != b.Y, across = a.Y == b.Y && a.X != b.X;
  if ((down && (before.Y != a.Y || after.Y != b.Y)) || (across && (before.X != a.X || after.X != b.X)) ||
      (!down && !across))
    return false;
  const int64_t at = down ? a.X : a.Y, to = at + d;
  // Keeps the moved coordinate within half the 32-bit range, well clear of overflow in the cast
  // below.
  if (to < INT32_MIN / 2 || to > INT32_MAX / 2) return false;
  const auto sign = [](int64_t v) { return (v > 0) - (v < 0); };
  const int64_t from = down ? before.X : before.Y, onto = down ? after.X : after.Y;
  if (sign(at - from) == 0 || sign(to - from) != sign(at - from) || sign(onto - at) == 0 ||
      sign(onto - to) != sign(onto - at))
    return false;
  moved = path;
  (down ? moved.Points[i].X : moved.Points[i].Y) = int32_t(to);
  (down ? moved.Points[i + 1].X : moved.Points[i + 1].Y) = int32_t(to);
  return true;
}

// How far an inner piece is moved at most to keep off the symbols, in grid steps each way: as
// far as the searches for a free point on a rail look.
constexpr int32_t InnerPieceReach = 20;

// Of the path with one of its inner pieces moved, the one moved the fewest grid steps (of
// equal steps the first piece, then toward higher coordinates) that keeps off the symbols and
// whose moved piece lies on no other line at the branch's nodes.
bool MoveInnerPieceClear(const TRoutePath& path, const TRouteObstacles& symbols, const TTak& branch,
                         const TTakPresentatie& presentation, TRoutePath& moved) {
  const auto onLineAtNode = [&](const TPoint& a, const TPoint& b) {
    const TKnooppuntPresentatie *np1 = presentation.FirstKnooppuntPresentatie,
                                *np2 = presentation.SecKnooppuntPresentatie;
    return (branch.FirstKnoop != nullptr && np1 != nullptr &&
            RouteOverlapsBranchAtNode(a.X, a.Y, b.X, b.Y, *branch.FirstKnoop, *np1)) ||
           (branch.SecKnoop != nullptr && np2 != nullptr &&
            RouteOverlapsBranchAtNode(a.X, a.Y, b.X, b.Y, *branch.SecKnoop, *np2));
  };
  for (int32_t k = 1; k <= InnerPieceReach; ++k)
    for (size_t i = 1; i + 2 < path.Points.size(); ++i)
      for (const int32_t d : {k * DrawingGridStep, -k * DrawingGridStep})
        if (MoveInnerPiece(path, i, d, moved) && !onLineAtNode(moved.Points[i], moved.Points[i + 1]) &&
            symbols.Clear(moved.Points, presentation))
          return true;
  return false;
}

}  // namespace

// Returns true only when a new line was stored. False covers a line that is already clear, one
// with fewer than two points, a node missing or on another sheet, and the case where no route was
// found; the line then has the corners it had before.
bool RouteBranchAroundSymbols(const TNetwerk& network, const TTak& branch, TTakPresentatie& presentation,
                              TRouteObstacles& symbols) {
  const TKnooppuntPresentatie* np1 = presentation.FirstKnooppuntPresentatie;
  const TKnooppuntPresentatie* np2 = presentation.SecKnooppuntPresentatie;
  if (np1 == nullptr || np2 == nullptr || np1->Sheet != presentation.Sheet || np2->Sheet != presentation.Sheet)
    return false;
  const TRoutePath was = PathOf(presentation);
  if (was.Points.size() < 2 || symbols.Clear(was.Points, presentation)) return false;
  // The line's own corners are kept aside while the routes are tried, so that its old pieces
  // are not taken for another line at its nodes; they come back where no route keeps off the
  // symbols.
  struct TKept {
    TTakPresentatie& P;
    std::vector<THoekPunt*> First, Sec;
    bool Back = true;
    explicit TKept(TTakPresentatie& p) : P(p) {
      First.swap(p.FirstHoeken);
      Sec.swap(p.SecHoeken);
    }
    ~TKept() {
      if (Back) {
        FreeCornerPoints(P.FirstHoeken);
        FreeCornerPoints(P.SecHoeken);
        P.FirstHoeken.swap(First);
        P.SecHoeken.swap(Sec);
      }
      FreeCornerPoints(First);
      FreeCornerPoints(Sec);
    }
  } kept(presentation);
  // First the line as it was with a piece between its bends moved aside, which changes least
  // of what the user saw; then the automatic route, as it is or so moved.
  TRoutePath route;
  bool found = MoveInnerPieceClear(was, symbols, branch, presentation, route);
  if (!found) {
    RouteBranchPresentation(branch, presentation, 0);
    const TRoutePath fresh = PathOf(presentation);
    // The automatic route was written into the presentation; it is now held in `fresh`, and the
    // lists must be empty again before pieces are tested against the lines at the nodes.
    FreeCornerPoints(presentation.FirstHoeken);
    FreeCornerPoints(presentation.SecHoeken);
    if (fresh.Points.size() >= 2 && symbols.Clear(fresh.Points, presentation)) {
      route = fresh;
      found = true;
    } else {
      found = MoveInnerPieceClear(fresh, symbols, branch, presentation, route);
    }
  }
  if (!found) return false;
  SetPath(presentation, route);
  // From here the new line stands, and the destructor deletes the old corners.
  kept.Back = false;
  // The symbols riding on the line have moved with it, so the next branch tested against this set
  // meets them in their new place.
  symbols.Renew(network, branch, presentation);
  return true;
}

}  // namespace wexa
