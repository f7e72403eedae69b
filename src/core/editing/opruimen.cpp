/*
 * Cleans up the corner points of drawn paths and, for dragged objects, reroutes branches and puts
 * texts back at default places. Corner lists own their points, so a point is either deleted on
 * removal or handed to one other list. In a branch the two lists start at their own nodes and meet
 * at their last points; in a three-winding transformer the three lists run towards its position.
 * The Slepen flag of presentations tells what takes part in a drag and which ends stay behind.
 */
#include "core/editing/opruimen.h"

#include <cmath>
#include <optional>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// A corner is dropped when the path through it is straight or turns back within about 8 degrees.
constexpr double StraightCosine = 0.99;

// A missing presentation counts as not dragged, so callers treat that end as one that stays where
// it is.
bool IsDragged(const TKardonObjectPresentatie* p) { return p != nullptr && p->Slepen; }

// Frees the point and closes the gap, so the next corner moves to index i. A loop that removes
// must therefore look at i again before going on.
void RemoveCorner(std::vector<THoekPunt*>& corners, size_t i) {
  delete corners[i];
  corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
}

bool SameSpot(const THoekPunt* a, const THoekPunt* b) { return a->X == b->X && a->Y == b->Y; }

// The absolute value catches both cases: a path going straight on has a cosine near -1 at v, one
// turning back on itself near 1.
bool NearlyStraight(const THoekPunt& v, const THoekPunt& a, const THoekPunt& b) {
  return std::fabs(GetCornerAngleCosine(v, a, b)) > StraightCosine;
}

bool OnConnectionStretch(const THoekPunt* h, const TKnooppuntPresentatie* node) {
  if (node == nullptr) return false;
  TSegment range;
  GetNodeConnectionRange(*node, range);
  return IsPointInWidenedBoxInt(h->X, h->Y, range.X1, range.Y1, range.X2, range.Y2, 0);
}

}  // namespace

// Law of cosines for the angle at v between the directions to a and b. With v at (0,0), a at
// (100,0) and b at (-100,0) the distances are 100, 100 and 200, which gives (10000 + 10000 -
// 40000) / 20000 = -1.
double GetCornerAngleCosine(const THoekPunt& v, const THoekPunt& a, const THoekPunt& b) {
  const double da = GetPointDistanceRounded(v.X, v.Y, a.X, a.Y);
  const double db = GetPointDistanceRounded(v.X, v.Y, b.X, b.Y);
  const double dc = GetPointDistanceRounded(a.X, a.Y, b.X, b.Y);
  // When v coincides with a or b there is no angle and the division below would be by zero. The 1
  // makes NearlyStraight true, so such a corner may go.
  if (da * db == 0) return 1;
  return (da * da + db * db - dc * dc) / (2 * da * db);
}

// First drops points equal to their predecessor, then inner points that do not bend the path. The
// index stays put after a removal, so the next point is tested against its new neighbour. The
// second pass leaves both end points alone, and the first point survives both passes.
void SimplifyCornerPoints(std::vector<THoekPunt*>& corners) {
  for (size_t i = 1; i < corners.size();) {
    if (SameSpot(corners[i], corners[i - 1]))
      RemoveCorner(corners, i);
    else
      ++i;
  }
  for (size_t i = 1; i + 1 < corners.size();) {
    if (NearlyStraight(*corners[i], *corners[i - 1], *corners[i + 1]))
      RemoveCorner(corners, i);
    else
      ++i;
  }
}

void TidyBranchCorners(TTakPresentatie& p) {
  std::vector<THoekPunt*>& first = p.FirstHoeken;
  std::vector<THoekPunt*>& sec = p.SecHoeken;
  SimplifyCornerPoints(first);
  SimplifyCornerPoints(sec);
  // The two halves form one path only when both ends are drawn on the same sheet; otherwise each
  // half is tidied by itself and the steps across the join are skipped.
  const bool oneSheet = p.FirstKnooppuntPresentatie != nullptr && p.SecKnooppuntPresentatie != nullptr &&
                        p.FirstKnooppuntPresentatie->Sheet == p.SecKnooppuntPresentatie->Sheet;
  if (oneSheet) {
    // Removes what is superfluous where the halves meet. The lists are read afresh in each test,
    // so the last one sees the join as the earlier ones left it. Requiring more than one point
    // keeps the connection corner at each node.
    if (first.size() > 1 && sec.size() > 1 && SameSpot(first.back(), sec.back())) RemoveCorner(sec, sec.size() - 1);
    if (first.size() > 1 && !sec.empty() && NearlyStraight(*first.back(), *first[first.size() - 2], *sec.back()))
      RemoveCorner(first, first.size() - 1);
    if (sec.size() > 1 && !first.empty() && NearlyStraight(*sec.back(), *sec[sec.size() - 2], *first.back()))
      RemoveCorner(sec, sec.size() - 1);
  }
  // A connection corner whose next corner already lies on the node's stretch is not needed.
  if (first.size() > 1 && OnConnectionStretch(first[1], p.FirstKnooppuntPresentatie)) RemoveCorner(first, 0);
  if (sec.size() > 1 && OnConnectionStretch(sec[1], p.SecKnooppuntPresentatie)) RemoveCorner(sec, 0);
  if (!oneSheet) return;
  // A path that reached the far node's stretch is folded onto that side.
  if (first.size() > 1 && OnConnectionStretch(first.back(), p.SecKnooppuntPresentatie)) {
    // The old points of sec are released before it takes over the last one of first. That point is
    // then popped and not deleted, as sec owns it now: first A, B, C with C on the far stretch
    // becomes first A, B and sec C.
    FreeCornerPoints(sec);
    sec.push_back(first.back());
    first.pop_back();
  }
  // Cannot follow directly on the fold above, since that leaves sec with one point.
  if (sec.size() >= 2 && OnConnectionStretch(sec.back(), p.FirstKnooppuntPresentatie)) {
    FreeCornerPoints(first);
    first.push_back(sec.back());
    sec.pop_back();
  }
}

void TidyThreeWindingCorners(TDwTrafoPresentatie& p) {
  for (std::vector<THoekPunt*>* side : {&p.FirstHoeken, &p.SecHoeken, &p.ThirdHoeken}) {
    SimplifyCornerPoints(*side);
    // Without a position there is no common end to test against, so that path is just simplified.
    if (p.Positie == nullptr) continue;
    // The position acts as the point after the last corner: a corner on it, or one that makes no
    // bend towards it, is dropped. The connection corner at index 0 stays.
    if (side->size() >= 2 && SameSpot(side->back(), p.Positie)) RemoveCorner(*side, side->size() - 1);
    if (side->size() >= 2 && NearlyStraight(*side->back(), *(*side)[side->size() - 2], *p.Positie))
      RemoveCorner(*side, side->size() - 1);
  }
}

void TidyFrameCorners(TKaderPresentatie& presentation) { SimplifyCornerPoints(presentation.Hoeken); }

// With all false, just the presentations being dragged are tidied. The lists are walked without
// null tests, so they must not hold null entries.
void TidyCornerPoints(TNetwerk& network, bool all) {
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* p : b->Presentaties)
      if (all || p->Slepen) TidyBranchCorners(*static_cast<TTakPresentatie*>(p));
  for (TDwTrafo* t : network.DwTrafoLijst)
    for (TKardonObjectPresentatie* p : t->Presentaties)
      if (all || p->Slepen) TidyThreeWindingCorners(*static_cast<TDwTrafoPresentatie*>(p));
}

void RouteDraggedBranchesAroundSymbols(TNetwerk& network) {
  // A drag moves what lies on one sheet: the symbols are gathered once for it.
  std::optional<TRouteObstacles> symbols;
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* pp : b->Presentaties) {
      auto* p = static_cast<TTakPresentatie*>(pp);
      // Reroutes a dragged branch when exactly one of its ends moves. With both ends moving, the
      // path keeps its shape.
      if (!p->Slepen || IsDragged(p->FirstKnooppuntPresentatie) == IsDragged(p->SecKnooppuntPresentatie)) continue;
      // Gathers the symbols again only when the sheet differs from that of the previous routed
      // branch.
      if (!symbols || symbols->Sheet() != p->Sheet) symbols.emplace(network, p->Sheet);
      RouteBranchAroundSymbols(network, *b, *p, *symbols);
    }
}

void ResetDraggedTextOffsets(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      for (TKardonObjectPresentatie* pp : e->Presentaties) {
        auto* p = static_cast<TElementPresentatie*>(pp);
        // An element dragged along with its node keeps its text places; when the node stays, the
        // element has moved relative to it and the old offsets no longer fit.
        if (p->Slepen && !IsDragged(p->KnooppuntPresentatie)) SetDefaultElementTextOffsets(*e, *p, true);
      }
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* pp : b->Presentaties) {
      auto* p = static_cast<TTakPresentatie*>(pp);
      if (!p->Slepen) continue;
      const bool firstStays = !IsDragged(p->FirstKnooppuntPresentatie);
      const bool secStays = !IsDragged(p->SecKnooppuntPresentatie);
      if (firstStays) SetDefaultBranchTextOffsets(*b, *p, 1, true);
      if (secStays) SetDefaultBranchTextOffsets(*b, *p, 2, true);
      // Text groups 1 and 2 follow their own end, while 3 and 4 are reset as soon as either end
      // stays. A branch dragged with both its nodes keeps all its text places.
      if (firstStays || secStays) {
        SetDefaultBranchTextOffsets(*b, *p, 3, true);
        SetDefaultBranchTextOffsets(*b, *p, 4, true);
      }
    }
  for (TDwTrafo* t : network.DwTrafoLijst)
    for (TKardonObjectPresentatie* pp : t->Presentaties) {
      auto* p = static_cast<TDwTrafoPresentatie*>(pp);
      if (!p->Slepen) continue;
      bool any = false;
      for (int32_t side = 1; side <= 3; ++side)
        if (!IsDragged(GetThreeWindingNodePresentation(*p, side))) {
          SetDefaultThreeWindingTextOffsets(*t, *p, side, true);
          any = true;
        }
      // Group 4 is reset once, after the sides, if at least one of the three nodes stays behind.
      if (any) SetDefaultThreeWindingTextOffsets(*t, *p, 4, true);
    }
  // Secondaries are reset whenever they are dragged, without looking at what they are attached to.
  for (TSecundair* s : network.SecundairLijst)
    for (TKardonObjectPresentatie* p : s->Presentaties)
      if (p->Slepen) SetDefaultSecondaryTextOffsets(*s, *static_cast<TSecundairPresentatie*>(p), true);
}

}  // namespace wexa
