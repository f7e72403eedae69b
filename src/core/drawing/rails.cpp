/*
 * Works out the line pieces that draw rails and their cross connections, and keeps rails in step
 * with what hangs on them. The piece builders gather the places where something crosses, cut a
 * 10-unit gap around each and append what is left to the caller's list. Other functions enlarge a
 * rail to reach its connections, or move elements and lay lines and labels again after a change of
 * symbol. The last ones answer questions about the selected nodes on a sheet. Throughout, a rail
 * with ksVerticaal runs along Y and another rail along X.
 */
#include "core/drawing/rails.h"

#include <algorithm>
#include <limits>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// The cast is unchecked, so pass only entries from a node's own Presentaties, and no null.
const TKnooppuntPresentatie& AsNode(const TKardonObjectPresentatie* p) {
  return static_cast<const TKnooppuntPresentatie&>(*p);
}

// Every presentation of the rail system's nodes that is not deleted and lies beside P.
template <class Fn>
void ForEachRailBeside(const TKnooppunt& node, const TKnooppuntPresentatie& p, Fn fn) {
  // A node without a rail system gives no callbacks. The loop does not leave out the node itself,
  // so a callback that must treat it differently has to compare, as GetNodeRailSegments does.
  if (node.Railsysteem == nullptr) return;
  for (const TKnooppunt* m : node.Railsysteem->Knooppunten) {
    if (m == nullptr) continue;
    for (const TKardonObjectPresentatie* q : m->Presentaties) {
      if (q == nullptr || IsPresentationDeleted(q)) continue;
      if (AreRailsSideBySide(p, AsNode(q))) fn(*m, AsNode(q));
    }
  }
}

// Pieces from start to end along one axis, leaving 10 units free around every position.
template <class Add>
void CutAround(std::vector<int32_t>& positions, int32_t start, int32_t end, Add add) {
  // Sorting is needed because start only moves forward; it reorders the caller's vector. From 0 to
  // 100 with positions 30 and 35, the pieces are 0 to 20 and 45 to 100: the gaps overlap, so
  // nothing is drawn between them.
  std::sort(positions.begin(), positions.end());
  for (int32_t v : positions) {
    if (start < v - 10) add(start, v - 10);
    start = v + 10;
  }
  // A position within 10 of the end has pushed start to or past it, and then there is no last
  // piece.
  if (start < end) add(start, end);
}

}  // namespace

// Appends the pieces of one rail and leaves earlier entries in the list alone. A rail outside a
// rail system becomes one piece; one inside it is broken wherever a connection of a rail beside it
// crosses.
void GetNodeRailSegments(const TKnooppunt& node, const TKnooppuntPresentatie& presentation,
                         std::vector<TLijnstuk>& pieces) {
  if (!IsRailSymbol(presentation.Symbool)) return;
  TRect r;
  GetNodeSymbolRect(presentation, r);
  const bool vertical = presentation.Symbool == ksVerticaal;
  // Without a rail system nothing can cross, so the rail is one piece, lengthened by 1 at both
  // ends.
  if (!IsRailSystemRail(&node, presentation)) {
    if (vertical)
      pieces.push_back({{r.Left, CheckedSub(r.Top, 1)}, {r.Right, CheckedAdd(r.Bottom, 1)}});
    else
      pieces.push_back({{CheckedSub(r.Left, 1), r.Top}, {CheckedAdd(r.Right, 1), r.Bottom}});
    return;
  }
  std::vector<int32_t> positions;
  // Keeps only the coordinate along the rail, and only when it falls within the symbol box; a
  // connection beyond the ends leaves no gap.
  auto take = [&](const TPoint& point) {
    const int32_t v = vertical ? point.Y : point.X;
    if (vertical ? (r.Top <= v && v <= r.Bottom) : (r.Left <= v && v <= r.Right)) positions.push_back(v);
  };
  ForEachRailBeside(node, presentation, [&](const TKnooppunt& m, const TKnooppuntPresentatie& q) {
    for (const TElement* e : m.ElementLijst) {
      if (e == nullptr) continue;
      for (const TKardonObjectPresentatie* p : e->Presentaties) {
        const auto* ep = static_cast<const TElementPresentatie*>(p);
        // The element must hang on this very presentation q, since its node may have others
        // elsewhere.
        if (ep == nullptr || ep->KnooppuntPresentatie != &q || !IsElementPresentationVisibleOnSheet(ep, q.Sheet))
          continue;
        TPoint c;
        GetElementConnectionPoint(*e, *ep, c);
        take(c);
      }
    }
    for (int end = 1; end <= 2; ++end)
      for (const TTak* b : end == 1 ? m.FirstTakken : m.SecTakken) {
        if (b == nullptr || IsRailLink(b)) continue;
        // The node's own branches count whatever they look like. Those of another node count only
        // when they are drawn as a branch and leave the rail system. Rail links were already
        // skipped above.
        if (!((IsDrawnAsBranch(b) && !IsBranchWithinOneRailSystem(*b)) || &m == &node)) continue;
        for (const TKardonObjectPresentatie* p : b->Presentaties) {
          const auto* bp = static_cast<const TTakPresentatie*>(p);
          if (bp == nullptr || !IsBranchPresentationVisibleOnSheet(bp, q.Sheet)) continue;
          const auto* np = end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
          const auto& corners = end == 1 ? bp->FirstHoeken : bp->SecHoeken;
          // The first corner in the list of an end is taken as the point where the line meets the
          // rail.
          if (np == &q && !corners.empty()) take({corners[0]->X, corners[0]->Y});
        }
      }
    // The winding number w selects the node's transformer list, the corner list and the node
    // presentation together, so the three must keep the same order.
    for (int w = 1; w <= 3; ++w)
      for (const TDwTrafo* t : w == 1 ? m.FirstDwTrafos : (w == 2 ? m.SecDwTrafos : m.ThirdDwTrafos)) {
        if (t == nullptr) continue;
        for (const TKardonObjectPresentatie* p : t->Presentaties) {
          const auto* tp = static_cast<const TDwTrafoPresentatie*>(p);
          if (tp == nullptr || !IsThreeWindingTransformerPresentationVisibleOnSheet(tp, q.Sheet)) continue;
          const auto& corners = w == 1 ? tp->FirstHoeken : (w == 2 ? tp->SecHoeken : tp->ThirdHoeken);
          if (GetThreeWindingNodePresentation(*tp, w) == &q && !corners.empty())
            take({corners[0]->X, corners[0]->Y});
        }
      }
  });
  if (vertical)
    CutAround(positions, r.Top, r.Bottom, [&](int32_t a, int32_t b) { pieces.push_back({{r.Left, a}, {r.Right, b}}); });
  else
    CutAround(positions, r.Left, r.Right, [&](int32_t a, int32_t b) { pieces.push_back({{a, r.Top}, {b, r.Bottom}}); });
}

// Builds the line that crosses the rails at right angles, with a gap at each rail beside this one
// within the span. For vertical rails, a span from X 100 to 200 and a rail at 150 give 100 to 140
// and 160 to 200. Without a span the list stays as it was.
void BuildRailSpanPieces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, int32_t x, int32_t y,
                         std::vector<TLijnstuk>& pieces) {
  TSegment span;
  if (!GetRailSystemSpan(&node, presentation, x, y, span)) return;
  const bool vertical = presentation.Symbool == ksVerticaal;
  std::vector<int32_t> positions;
  ForEachRailBeside(node, presentation, [&](const TKnooppunt&, const TKnooppuntPresentatie& q) {
    if (vertical && span.X1 <= q.X && q.X <= span.X2) positions.push_back(q.X);
    if (!vertical && span.Y1 <= q.Y && q.Y <= span.Y2) positions.push_back(q.Y);
  });
  if (vertical)
    CutAround(positions, span.X1, span.X2,
              [&](int32_t a, int32_t b) { pieces.push_back({{a, span.Y1}, {b, span.Y2}}); });
  else
    CutAround(positions, span.Y1, span.Y2,
              [&](int32_t a, int32_t b) { pieces.push_back({{span.X1, a}, {span.X2, b}}); });
}

// Builds the piece from the end point of the branch line to the cross line at x, y. It appends at
// most one piece, and none when the span or the end point cannot be found.
void BuildRailBranchPieces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TTak& branch,
                           const TTakPresentatie& branchPresentation, int32_t end, int32_t x, int32_t y,
                           std::vector<TLijnstuk>& pieces) {
  TSegment span;
  TPoint e;
  if (!GetRailSystemSpan(&node, presentation, x, y, span)) return;
  if (!GetBranchLineEndPoint(branch, branchPresentation, end, e)) return;
  const bool link = IsRailLink(&branch);
  if (presentation.Symbool == ksVerticaal) {
    // A rail link runs right up to the cross line, without the gap.
    if (link) {
      pieces.push_back({{e.X, span.Y1}, {x, span.Y2}});
      return;
    }
    // The piece stops 10 short of x on the side the branch comes from. With x at 100, an end at 60
    // gives 60 to 90, an end at 130 gives 130 to 110, and an end at 95 gives nothing.
    if (x - 10 > e.X) pieces.push_back({{e.X, span.Y1}, {x - 10, span.Y2}});
    if (x + 10 < e.X) pieces.push_back({{e.X, span.Y1}, {x + 10, span.Y2}});
  } else {
    if (link) {
      pieces.push_back({{span.X1, e.Y}, {span.X2, y}});
      return;
    }
    if (y - 10 > e.Y) pieces.push_back({{span.X1, e.Y}, {span.X2, y - 10}});
    if (y + 10 < e.Y) pieces.push_back({{span.X1, e.Y}, {span.X2, y + 10}});
  }
}

// The rail system tests come before the comparison, because two nodes without one would otherwise
// match on equal nil pointers.
bool IsBranchWithinOneRailSystem(const TTak& branch) {
  return IsNodeOnRailSystem(branch.FirstKnoop) && IsNodeOnRailSystem(branch.SecKnoop) &&
         branch.FirstKnoop->Railsysteem == branch.SecKnoop->Railsysteem;
}

// Enlarges the rail until it reaches its outermost connections on either side of its centre; it
// does not shrink a rail that is already longer.
void FitRailSizeToConnections(const TKnooppunt& node, TKnooppuntPresentatie& presentation) {
  if (!IsRailSymbol(presentation.Symbool)) return;
  const bool vertical = presentation.Symbool == ksVerticaal;
  // The starting extremes mean nothing until a connection is taken, so any guards their use below.
  int32_t lo = std::numeric_limits<int32_t>::max(), hi = std::numeric_limits<int32_t>::min();
  bool any = false;
  auto take = [&](int32_t x, int32_t y) {
    const int32_t v = vertical ? y : x;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    any = true;
  };
  for (const TElement* e : node.ElementLijst) {
    if (e == nullptr) continue;
    for (const TKardonObjectPresentatie* p : e->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(p);
      // Only deletion is tested, not visibility, so hidden connections also keep the rail long.
      if (ep != nullptr && !IsElementPresentationDeleted(ep) && ep->KnooppuntPresentatie == &presentation)
        take(ep->X, ep->Y);
    }
  }
  for (int end = 1; end <= 2; ++end)
    for (const TTak* b : end == 1 ? node.FirstTakken : node.SecTakken) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* p : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(p);
        if (bp == nullptr || IsBranchPresentationDeleted(bp)) continue;
        const auto* np = end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
        const auto& corners = end == 1 ? bp->FirstHoeken : bp->SecHoeken;
        if (np == &presentation && !corners.empty()) take(corners[0]->X, corners[0]->Y);
      }
    }
  for (int w = 1; w <= 3; ++w)
    for (const TDwTrafo* t : w == 1 ? node.FirstDwTrafos : (w == 2 ? node.SecDwTrafos : node.ThirdDwTrafos)) {
      if (t == nullptr) continue;
      for (const TKardonObjectPresentatie* p : t->Presentaties) {
        const auto* tp = static_cast<const TDwTrafoPresentatie*>(p);
        if (tp == nullptr || IsThreeWindingTransformerPresentationDeleted(tp)) continue;
        const auto& corners = w == 1 ? tp->FirstHoeken : (w == 2 ? tp->SecHoeken : tp->ThirdHoeken);
        if (GetThreeWindingNodePresentation(*tp, w) == &presentation && !corners.empty())
          take(corners[0]->X, corners[0]->Y);
      }
    }
  int64_t g = presentation.Grootte;
  if (any) {
    const int64_t centre = vertical ? presentation.Y : presentation.X;
    // Size counts in steps of 10 from the centre, and the longer side decides. With the centre at
    // 100 and connections at 30 and 190, the sides need 7 and 9. The 64-bit differences cannot
    // overflow.
    g = std::max({g, (int64_t(hi) - centre) / 10, (centre - int64_t(lo)) / 10});
  }
  // Rounds an odd size up to the next even one, so 9 becomes 10 and 8 stays 8.
  g = (g + 1) / 2 * 2;
  presentation.Grootte = NarrowCast<int16_t>(g);
}

// Call this after the new symbol has been stored in the presentation, with the old one in
// previous. Elements are moved first, then lines are routed, then labels are placed, since each
// step builds on the positions before it. A change between two symbols that are not rails does
// nothing.
void ApplyNodeSymbolChange(TKnooppunt& node, TKnooppuntPresentatie& presentation, uint8_t previous,
                           TNetwerk& network) {
  const uint8_t now = presentation.Symbool;
  const bool wasRail = IsRailSymbol(previous), isRail = IsRailSymbol(now);
  if (previous == now || (!wasRail && !isRail)) return;
  auto elementPresentations = [&](auto fn) {
    for (TElement* e : node.ElementLijst) {
      if (e == nullptr) continue;
      for (TKardonObjectPresentatie* p : e->Presentaties) {
        auto* ep = static_cast<TElementPresentatie*>(p);
        if (ep != nullptr && ep->KnooppuntPresentatie == &presentation) fn(*e, *ep);
      }
    }
  };
  if (wasRail && isRail) {
    elementPresentations([&](TElement&, TElementPresentatie& ep) {
      // A quarter turn around the node: the offset (dx, dy) becomes (dy, -dx). With the node at
      // (100, 100), an element at (130, 80) moves to (80, 70). Both offsets are read before either
      // coordinate is overwritten.
      const int32_t dx = CheckedSub(ep.X, presentation.X), dy = CheckedSub(ep.Y, presentation.Y);
      ep.X = CheckedAdd(presentation.X, dy);
      ep.Y = CheckedSub(presentation.Y, dx);
    });
  } else if (!wasRail) {
    // The size must be made even before the connection range is asked for, because that range is
    // taken from the presentation.
    presentation.Grootte = NarrowCast<int16_t>((int32_t(presentation.Grootte) + 1) / 2 * 2);
    TSegment range;
    GetNodeConnectionRange(presentation, range);
    elementPresentations([&](TElement&, TElementPresentatie& ep) {
      // Elements are pulled in along the rail only; their distance from it stays the same.
      if (now == ksVerticaal)
        ep.Y = std::min(std::max(ep.Y, range.Y1), range.Y2);
      else
        ep.X = std::min(std::max(ep.X, range.X1), range.X2);
    });
  }
  // Re-lay the lines, then the label places of everything attached here.
  std::vector<std::pair<TTak*, TTakPresentatie*>> routed[2];
  // Each routed line is remembered with its end, so the labels can be placed later at the end that
  // was touched. A branch with both ends on this presentation is handled once for each.
  for (int end = 1; end <= 2; ++end)
    for (TTak* b : end == 1 ? node.FirstTakken : node.SecTakken) {
      if (b == nullptr) continue;
      for (TKardonObjectPresentatie* p : b->Presentaties) {
        auto* bp = static_cast<TTakPresentatie*>(p);
        if (bp == nullptr) continue;
        if ((end == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie) != &presentation) continue;
        RouteBranchPresentation(*b, *bp, 0);
        routed[end - 1].push_back({b, bp});
      }
    }
  std::vector<std::pair<TDwTrafo*, std::pair<TDwTrafoPresentatie*, int32_t>>> windings;
  for (int w = 1; w <= 3; ++w)
    for (TDwTrafo* t : w == 1 ? node.FirstDwTrafos : (w == 2 ? node.SecDwTrafos : node.ThirdDwTrafos)) {
      if (t == nullptr) continue;
      for (TKardonObjectPresentatie* p : t->Presentaties) {
        auto* tp = static_cast<TDwTrafoPresentatie*>(p);
        if (tp == nullptr || GetThreeWindingNodePresentation(*tp, w) != &presentation) continue;
        RouteThreeWindingPresentation(*t, *tp, w);
        // The winding number is kept as well, because label places are set for one winding at a
        // time.
        windings.push_back({t, {tp, w}});
      }
    }
  SetDefaultNodeTextOffsets(presentation, 3, true);
  elementPresentations([&](TElement& e, TElementPresentatie& ep) { SetDefaultElementTextOffsets(e, ep, true); });
  for (int end = 1; end <= 2; ++end)
    for (auto& [b, bp] : routed[end - 1]) SetDefaultBranchTextOffsets(*b, *bp, end, true);
  for (auto& [t, wp] : windings) SetDefaultThreeWindingTextOffsets(*t, *wp.first, wp.second, true);
  // Secondary objects are looked up through the whole network and filtered by their node. Only
  // those whose host is attached to this presentation, on the side given by Zijde, get new label
  // places.
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || GetSecondaryNode(s) != &node) continue;
    for (TKardonObjectPresentatie* p : s->Presentaties) {
      auto* sp = static_cast<TSecundairPresentatie*>(p);
      if (sp == nullptr || sp->KardonObjectPresentatie == nullptr || s->KardonObject == nullptr) continue;
      const TKardonObjectPresentatie* cp = sp->KardonObjectPresentatie;
      bool atNode = false;
      // The kind of the host object decides the cast of cp, so the host object and the host
      // presentation must belong together.
      switch (GetObjectKindCode(s->KardonObject)) {
        case okElement:
          atNode = s->Zijde == 1 && static_cast<const TElementPresentatie*>(cp)->KnooppuntPresentatie == &presentation;
          break;
        case okTak: {
          const auto* bp = static_cast<const TTakPresentatie*>(cp);
          atNode = (s->Zijde == 1 && bp->FirstKnooppuntPresentatie == &presentation) ||
                   (s->Zijde == 2 && bp->SecKnooppuntPresentatie == &presentation);
          break;
        }
        case okDwTrafo:
          // For a transformer, Zijde serves directly as the winding number.
          atNode = GetThreeWindingNodePresentation(*static_cast<const TDwTrafoPresentatie*>(cp), s->Zijde) ==
                   &presentation;
          break;
        default:
          break;
      }
      if (atNode) SetDefaultSecondaryTextOffsets(*s, *sp, true);
    }
  }
}

bool AnySelectedRailSystemNodeOnSheet(const TNetwerk& network, const TSheet* sheet) {
  for (const TKnooppunt* n : network.KnoopLijst)
    if (n != nullptr && n->Selected && HasNodePresentationVisibleOnSheet(n, sheet) && IsNodeOnRailSystem(n))
      return true;
  return false;
}

// True when the selected nodes visible on the sheet share one nominal voltage, compared exactly.
// When the result is false, unom still holds the first nonzero voltage found, or 0 if there was
// none: 10 and 20 give false with 10.
bool GetCommonUnomOfSelectedNodes(const TNetwerk& network, const TSheet* sheet, double& unom) {
  double v = 0;
  bool result = false;
  for (const TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr || !n->Selected || !HasNodePresentationVisibleOnSheet(n, sheet)) continue;
    if (v == 0) {
      v = n->Unom;
      result = true;
    } else if (n->Unom != v) {
      result = false;
    }
  }
  unom = v;
  return result;
}

// Tells whether the selected rails on the sheet lie close enough together. Vertical rails are
// measured by their spread in X and horizontal ones by their spread in Y, and one group that
// passes is enough.
bool CanFormRailSystem(const TNetwerk& network, const TSheet* sheet) {
  bool any = false, anyVertical = false, anyHorizontal = false;
  int32_t minX = std::numeric_limits<int32_t>::max(), maxX = std::numeric_limits<int32_t>::min();
  int32_t minY = minX, maxY = maxX;
  for (const TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr || !n->Selected) continue;
    for (const TKardonObjectPresentatie* p : n->Presentaties) {
      const auto* np = static_cast<const TKnooppuntPresentatie*>(p);
      if (!IsNodePresentationVisibleOnSheet(np, sheet)) continue;
      // One selected symbol on the sheet that is not a rail rules out the whole selection.
      if (!IsRailSymbol(np->Symbool)) return false;
      any = true;
      if (np->Symbool == ksVerticaal) {
        anyVertical = true;
        minX = std::min(minX, np->X);
        maxX = std::max(maxX, np->X);
      } else {
        anyHorizontal = true;
        minY = std::min(minY, np->Y);
        maxY = std::max(maxY, np->Y);
      }
    }
  }
  if (!any) return false;
  const int64_t limit = 10LL * DrawingGridStep;
  // The flag must be tested first, since without a vertical rail the extremes still hold their
  // starting values. The subtraction is done in 64 bits so that a wide spread cannot overflow.
  if (anyVertical && int64_t(maxX) - minX < limit) return true;
  return anyHorizontal && int64_t(maxY) - minY <= limit;
}

}  // namespace wexa
