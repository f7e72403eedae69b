/*
 * Carries out the dragging of presentations in three stages that communicate through marks on the
 * presentations and corners themselves. The pick routines set Picked on what must move; the
 * prepare routines turn that into Slepen, insert corners where a line has to bend and store in
 * SleepRect how far each corner or element may go; MoveDraggedBy then shifts what is marked and
 * clamps it to those limits. Picking must come before PrepareSelectionDrag, which reads Picked,
 * while the other prepare routines take one presentation directly. ClearDragMarks and
 * UnpickAllPresentations each clear one of the two marks, so a complete cleanup needs both.
 */
#include "core/editing/slepen.h"

#include <algorithm>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

template <class Fn>
void ForEachDrawnObject(TNetwerk& network, Fn fn) {
  for (TKnooppunt* node : network.KnoopLijst) {
    fn(*node);
    for (TElement* e : node->ElementLijst) fn(*e);
  }
  for (TTak* b : network.TakLijst) fn(*b);
  for (TDwTrafo* t : network.DwTrafoLijst) fn(*t);
  for (TSecundair* s : network.SecundairLijst) fn(*s);
  for (TTekst* t : network.TekstLijst) fn(*t);
  for (TKader* f : network.KaderLijst) fn(*f);
  for (TLegenda* l : network.LegendaLijst) fn(*l);
}

// The cast to P is unchecked: the caller must name the presentation type that belongs to the
// objects in the list.
template <class P, class List, class Fn>
void ForEachPresentationOf(const List& list, Fn fn) {
  for (auto* o : list)
    for (TKardonObjectPresentatie* p : o->Presentaties) fn(*o, *static_cast<P*>(p));
}

// Only adds marks. A presentation picked earlier stays picked even when its object is not
// selected.
void PickVisibleOfSelected(TKardonObject& o, const TSheet* sheet) {
  if (!o.Selected) return;
  for (TKardonObjectPresentatie* p : o.Presentaties)
    if (IsPresentationVisibleOnSheet(p, sheet)) p->Picked = true;
}

// A missing presentation counts as not picked, so callers can pass the node pointer of an
// unconnected end without testing it. Dragged does the same.
bool Picked(const TKardonObjectPresentatie* p) { return p != nullptr && p->Picked; }
bool Dragged(const TKardonObjectPresentatie* p) { return p != nullptr && p->Slepen; }

// ---- Corner constraints ----

bool AxisAligned(const THoekPunt* a, const THoekPunt* b) { return a->X == b->X || a->Y == b->Y; }
bool SamePoint(const THoekPunt* a, const THoekPunt* b) { return a->X == b->X && a->Y == b->Y; }

// Resets the limits as well as setting the mark, so it must come before FixX, FixY or a connection
// stretch; called after them it would wipe them out.
void DragFree(THoekPunt* h) {
  h->Slepen = true;
  h->SleepRect = FreeDragRect;
}
// Left and Right collapse onto the present X, so the clamp in MovePoint undoes a horizontal shift
// while Y stays free. A corner at (100,40) moved by (20,20) ends at (100,60).
void FixX(THoekPunt* h) { h->SleepRect.Left = h->SleepRect.Right = h->X; }
void FixY(THoekPunt* h) { h->SleepRect.Top = h->SleepRect.Bottom = h->Y; }

void MarkCornersDragged(const std::vector<THoekPunt*>& corners) {
  for (THoekPunt* h : corners) DragFree(h);
}

// The first corner moves with its node; the next one along with it while the piece between them
// is horizontal or vertical, and the one after that keeps that next one in line.
void ConstrainCornerChain(THoekPunt* c0, THoekPunt* c1, THoekPunt* c2) {
  if (c0 == nullptr) return;
  DragFree(c0);
  // A slanted first piece has no direction to preserve, so c1 stays put and only c0 follows the
  // node.
  if (c1 == nullptr || !AxisAligned(c0, c1)) return;
  DragFree(c1);
  if (c2 == nullptr || !AxisAligned(c1, c2)) return;
  // When c1 and c2 coincide, both comparisons in the other branch would hold and nail c1 down
  // completely. The direction of the piece before it decides instead: with c0 at (0,0) and c1 and
  // c2 at (0,60), a drag by (20,0) takes c1 to (20,60) while c2 stays, and the empty piece opens
  // into a horizontal one.
  if (SamePoint(c1, c2)) {
    if (c0->X == c1->X) FixY(c1);
    if (c0->Y == c1->Y) FixX(c1);
  } else {
    // Keeps the piece from c1 to c2 in its direction. With corners (0,0), (0,40) and (60,40), c1
    // has its Y fixed; a drag by (20,20) gives (20,20), (20,40) and (60,40), so both pieces remain
    // orthogonal.
    if (c1->X == c2->X) FixX(c1);
    if (c1->Y == c2->Y) FixY(c1);
  }
}

// Lets the last corner of a side that stays behind follow the moving centre sideways only. A
// corner at (100,40) above a centre at (100,80) keeps its Y; after a move by (20,20) they stand at
// (120,40) and (120,100), still in line. Both positions must be the ones from before the move.
void ConstrainCornerToCentreAlignment(THoekPunt* corner, const THoekPunt* centre) {
  if (corner == nullptr || centre == nullptr || !AxisAligned(corner, centre)) return;
  DragFree(corner);
  if (corner->X == centre->X) FixY(corner);
  if (corner->Y == centre->Y) FixX(corner);
}

THoekPunt* NewCorner(int32_t x, int32_t y) { return new THoekPunt{x, y}; }

// A straight branch with one corner per side gets a bend in its middle, so that moving one end
// turns it into an orthogonal jog.
void InsertMidpointBendInStraightBranch(TTakPresentatie& p) {
  if (p.FirstHoeken.size() != 1 || p.SecHoeken.size() != 1) return;
  const THoekPunt* a = p.FirstHoeken[0];
  const THoekPunt* b = p.SecHoeken[0];
  if (!AxisAligned(a, b)) return;
  const int32_t x = SnapToDrawingGrid(CheckedAdd(a->X, b->X) / 2), y = SnapToDrawingGrid(CheckedAdd(a->Y, b->Y) / 2);
  // Each side gets its own corner object at the same place, so that one can move along with the
  // dragged end while the other stays with the resting end. A single shared object could not open
  // into a jog.
  p.FirstHoeken.push_back(NewCorner(x, y));
  p.SecHoeken.push_back(NewCorner(x, y));
}

void ConstrainBranchSideChain(TTakPresentatie& p, int32_t side) {
  THoekPunt *c0, *c1, *c2;
  GetBranchCornerPoints(p, side, c0, c1, c2);
  ConstrainCornerChain(c0, c1, c2);
}

void ConstrainThreeWindingSideChain(TDwTrafoPresentatie& p, int32_t side) {
  THoekPunt *c0, *c1, *c2;
  GetThreeWindingCornerPoints(p, side, c0, c1, c2);
  ConstrainCornerChain(c0, c1, c2);
}

// Any side number other than 1 or 2 yields the third list, so callers must keep to 1 to 3.
std::vector<THoekPunt*>& SideList(TDwTrafoPresentatie& p, int32_t side) {
  return side == 1 ? p.FirstHoeken : side == 2 ? p.SecHoeken : p.ThirdHoeken;
}

// Whether a connection corner must stay where it is when the segment from it to `other` is
// dragged: always on a point symbol, on a rail when the segment runs along the rail.
bool KeepsConnection(const TKnooppuntPresentatie* node, const THoekPunt* corner, const THoekPunt* other) {
  if (node == nullptr || other == nullptr) return false;
  if (IsNonRailNodeSymbol(node->Symbool)) return true;
  // On a rail the corner is kept only if the segment has length along the rail. A segment leaving
  // the rail at a right angle may slide, taking its connection corner with it.
  if (node->Symbool == ksVerticaal) return corner->X == other->X && corner->Y != other->Y;
  return corner->Y == other->Y && corner->X != other->X;
}

void KeepConnectionCorner(std::vector<THoekPunt*>& list, const TKnooppuntPresentatie* node, const THoekPunt* corner,
                          const THoekPunt* other) {
  // Acts only when the corner is the connection corner of this list, so callers can offer corners
  // that may belong to another side.
  if (list.empty() || list[0] != corner || !KeepsConnection(node, corner, other)) return;
  // The copy takes over the connection at index 0, and the caller's corner becomes the second one,
  // free to move away. A list (0,0), (0,50) becomes (0,0), (0,0), (0,50); a sideways drag of the
  // segment then leaves the first corner on the node.
  list.insert(list.begin(), NewCorner(corner->X, corner->Y));
}

void HoldToConnectionStretch(THoekPunt* h, const TKnooppuntPresentatie* node) {
  if (node == nullptr) return;
  TSegment range;
  GetNodeConnectionRange(*node, range);
  // Replaces the whole rectangle, so it belongs after DragFree and before FixX or FixY. The ends
  // of the stretch may come in either order, hence the minimum and maximum; a reversed rectangle
  // would be useless as a limit.
  h->SleepRect = {std::min(range.X1, range.X2), std::min(range.Y1, range.Y2), std::max(range.X1, range.X2),
                  std::max(range.Y1, range.Y2)};
}

// One end of a dragged corner or segment: a connection corner stays on its node's stretch, and
// the piece to each neighbour that is not the segment itself keeps its direction.
template <class Neighbours>
void ConstrainSegmentEnd(THoekPunt* point, const THoekPunt* otherEnd, const TKnooppuntPresentatie* node,
                         Neighbours neighbours) {
  DragFree(point);
  HoldToConnectionStretch(point, node);
  // Without another end a single corner is being dragged: it is bound to its connection stretch,
  // if it has one, and its neighbours impose no direction.
  if (otherEnd == nullptr) return;
  THoekPunt *before, *after;
  neighbours(point, before, after);
  const THoekPunt* around[2] = {before, after};
  for (int i = 0; i < 2; ++i) {
    const THoekPunt* n = around[i];
    const THoekPunt* other = around[1 - i];
    if (n == nullptr) continue;
    // A neighbour at the same place shows no direction, so the one on the other side is used. For
    // a point at (0,0) with a copy before it and (0,50) after it, Y is fixed: the vertical segment
    // shifts sideways and a horizontal piece opens between copy and point.
    if (SamePoint(n, point)) {
      if (other != nullptr && point->X == other->X) FixY(point);
      if (other != nullptr && point->Y == other->Y) FixX(point);
    } else if (n != otherEnd) {
      // The piece to an outside neighbour keeps its direction. For a segment from (0,50) to
      // (80,50) with a neighbour at (0,0), X is fixed at the first end, so the segment can only go
      // up or down there.
      if (point->X == n->X) FixX(point);
      if (point->Y == n->Y) FixY(point);
    }
  }
}

// The two ends of a dragged segment move together within their common limits.
void CommonLimits(THoekPunt* a, THoekPunt* b) {
  if (b == nullptr) return;
  // Ends that share a coordinate must stop at the same value, or the segment would turn slanted at
  // a limit. With horizontal limits 0 to 50 and 20 to 80 both ends get 20 to 50; from X 30 a drag
  // by 60 stops both at 50.
  if (a->X == b->X) {
    a->SleepRect.Left = b->SleepRect.Left = std::max(a->SleepRect.Left, b->SleepRect.Left);
    a->SleepRect.Right = b->SleepRect.Right = std::min(a->SleepRect.Right, b->SleepRect.Right);
  }
  if (a->Y == b->Y) {
    a->SleepRect.Top = b->SleepRect.Top = std::max(a->SleepRect.Top, b->SleepRect.Top);
    a->SleepRect.Bottom = b->SleepRect.Bottom = std::min(a->SleepRect.Bottom, b->SleepRect.Bottom);
  }
}

// Gives a node only for the first corner of either side. An inner corner yields null, and so does
// a connection corner that KeepConnectionCorner has pushed to second place, which frees it from
// the node's stretch.
const TKnooppuntPresentatie* BranchConnectionNode(const TTakPresentatie& p, const THoekPunt* h) {
  if (!p.FirstHoeken.empty() && p.FirstHoeken[0] == h) return p.FirstKnooppuntPresentatie;
  if (!p.SecHoeken.empty() && p.SecHoeken[0] == h) return p.SecKnooppuntPresentatie;
  return nullptr;
}

const TKnooppuntPresentatie* ThreeWindingConnectionNode(TDwTrafoPresentatie& p, const THoekPunt* h) {
  for (int32_t side = 1; side <= 3; ++side) {
    const std::vector<THoekPunt*>& list = SideList(p, side);
    if (!list.empty() && list[0] == h) return GetThreeWindingNodePresentation(p, side);
  }
  return nullptr;
}

void MovePoint(THoekPunt* h, int32_t dx, int32_t dy) {
  h->X = CheckedAdd(h->X, dx);
  h->Y = CheckedAdd(h->Y, dy);
  // The clamp works on the position reached so far, and what it cuts off is not remembered. With a
  // right limit of 100, a corner at 90 moved by 20 stops at 100, and moving it back by 20 gives
  // 80.
  ClampPointToRect(h->X, h->Y, h->SleepRect);
}

void MoveDraggedCorners(const std::vector<THoekPunt*>& corners, int32_t dx, int32_t dy) {
  for (THoekPunt* h : corners)
    if (h->Slepen) MovePoint(h, dx, dy);
}

}  // namespace

void UnpickAllPresentations(TNetwerk& network) {
  ForEachDrawnObject(network, [](TKardonObject& o) {
    for (TKardonObjectPresentatie* p : o.Presentaties) p->Picked = false;
  });
}

void PickSelectedPresentations(TNetwerk& network, const TSheet* sheet) {
  ForEachDrawnObject(network, [sheet](TKardonObject& o) { PickVisibleOfSelected(o, sheet); });
}

// The order of the steps matters: frames and selected nodes come before rail systems, which spread
// the mark over their nodes, and only then can the attached parts read the final marks of those
// nodes. Nothing is unpicked beforehand, so marks from earlier picking would join in.
void PickPresentationsForDrag(TNetwerk& network, const TSheet* sheet) {
  // 1. Selected frames, with what a container frame holds.
  for (TKader* frame : network.KaderLijst) {
    if (!frame->Selected) continue;
    for (TKardonObjectPresentatie* pp : frame->Presentaties) {
      auto* fp = static_cast<TKaderPresentatie*>(pp);
      if (!IsFramePresentationVisibleOnSheet(fp, sheet)) continue;
      fp->Picked = true;
      // Only the contents of selected container frames are looked up. A container lying inside
      // this one is picked itself, but what it holds comes along only if that is also within this
      // frame.
      if (!frame->Container) continue;
      ForEachPresentationOf<TKnooppuntPresentatie>(network.KnoopLijst, [&](TKnooppunt&, TKnooppuntPresentatie& np) {
        if (!IsNodePresentationPresentOnSheet(&np, sheet)) return;
        TRect r;
        GetNodeSymbolRect(np, r);
        // Two opposite corners of the symbol must both lie in the frame, so a node that sticks out
        // stays behind unless it is picked in another way.
        if (IsPointInFrame(r.Left, r.Top, frame, *fp) && IsPointInFrame(r.Right, r.Bottom, frame, *fp)) np.Picked = true;
      });
      ForEachPresentationOf<TTekstPresentatie>(network.TekstLijst, [&](TTekst&, TTekstPresentatie& tp) {
        if (IsTextPresentationPresentOnSheet(&tp, sheet) && IsPointInFrame(tp.X, tp.Y, frame, *fp)) tp.Picked = true;
      });
      ForEachPresentationOf<TKaderPresentatie>(network.KaderLijst, [&](TKader& inner, TKaderPresentatie& ip) {
        if (IsFramePresentationPresentOnSheet(&ip, sheet) && IsFrameInFrame(&inner, ip, frame, *fp)) ip.Picked = true;
      });
      ForEachPresentationOf<TLegendaPresentatie>(network.LegendaLijst, [&](TLegenda&, TLegendaPresentatie& lp) {
        if (IsLegendPresentationPresentOnSheet(&lp, sheet) && IsPointInFrame(lp.X1, lp.Y1, frame, *fp) &&
            IsPointInFrame(lp.X2, lp.Y2, frame, *fp))
          lp.Picked = true;
      });
    }
  }
  // 2. Selected nodes.
  for (TKnooppunt* node : network.KnoopLijst) PickVisibleOfSelected(*node, sheet);
  // 3. A rail system moves as a whole.
  for (TRailSysteem* rs : network.RailsysteemLijst) {
    if (rs->Deleted) continue;
    // One picked node is enough to take along the system's other nodes that are present on this
    // sheet, including hidden ones.
    const bool any = std::any_of(rs->Knooppunten.begin(), rs->Knooppunten.end(), [](const TKnooppunt* n) {
      return std::any_of(n->Presentaties.begin(), n->Presentaties.end(), Picked);
    });
    if (!any) continue;
    for (TKnooppunt* n : rs->Knooppunten)
      for (TKardonObjectPresentatie* p : n->Presentaties)
        if (IsNodePresentationPresentOnSheet(static_cast<TKnooppuntPresentatie*>(p), sheet)) p->Picked = true;
  }
  // 4. to 6. What hangs on the moving nodes moves with them, never alone.
  for (TKnooppunt* node : network.KnoopLijst)
    ForEachPresentationOf<TElementPresentatie>(node->ElementLijst, [](TElement&, TElementPresentatie& ep) {
      // An assignment, not an addition: a placed element that was picked by itself loses its mark
      // when its node does not move. Branches and transformers below are only added to.
      if (!ep.Unplaced) ep.Picked = Picked(ep.KnooppuntPresentatie);
    });
  ForEachPresentationOf<TTakPresentatie>(network.TakLijst, [](TTak&, TTakPresentatie& bp) {
    // One moving end is enough. Whether the whole line moves or only part of it is settled later,
    // in PrepareSelectionDrag.
    if (!bp.Unplaced && (Picked(bp.FirstKnooppuntPresentatie) || Picked(bp.SecKnooppuntPresentatie))) bp.Picked = true;
  });
  ForEachPresentationOf<TDwTrafoPresentatie>(network.DwTrafoLijst, [](TDwTrafo&, TDwTrafoPresentatie& tp) {
    if (!tp.Unplaced && (Picked(tp.FirstKnooppuntPresentatie) || Picked(tp.SecKnooppuntPresentatie) ||
                         Picked(tp.ThirdKnooppuntPresentatie)))
      tp.Picked = true;
  });
  // 7. Secondary objects go with their carrier.
  ForEachPresentationOf<TSecundairPresentatie>(network.SecundairLijst, [sheet](TSecundair& s, TSecundairPresentatie& sp) {
    // Copies the carrier's mark, so this must follow the steps that pick nodes, elements, branches
    // and transformers. Its own selection counts only for a secondary object without a carrier.
    if (sp.KardonObjectPresentatie != nullptr)
      sp.Picked = sp.KardonObjectPresentatie->Picked;
    else if (s.Selected && IsSecondaryPresentationVisibleOnSheet(&sp, sheet))
      sp.Picked = true;
  });
  // 8. Texts, then legends.
  for (TTekst* t : network.TekstLijst) PickVisibleOfSelected(*t, sheet);
  for (TLegenda* l : network.LegendaLijst) PickVisibleOfSelected(*l, sheet);
}

// Picks a single presentation together with the secondary presentations whose carrier pointer is
// exactly this one; those on other presentations of the same object are left alone.
void PickSecondariesOnPresentation(TKardonObjectPresentatie& presentation, TNetwerk& network) {
  presentation.Picked = true;
  for (TSecundair* s : network.SecundairLijst)
    for (TKardonObjectPresentatie* p : s->Presentaties)
      if (static_cast<TSecundairPresentatie*>(p)->KardonObjectPresentatie == &presentation) p->Picked = true;
}

void PickElementPresentation(TElementPresentatie& presentation, TNetwerk& network) {
  PickSecondariesOnPresentation(presentation, network);
}
void PickBranchPresentation(TTakPresentatie& presentation, TNetwerk& network) {
  PickSecondariesOnPresentation(presentation, network);
}
void PickThreeWindingPresentation(TDwTrafoPresentatie& presentation, TNetwerk& network) {
  PickSecondariesOnPresentation(presentation, network);
}

void ExtendRectByNode(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, TRect& rect) {
  TRect symbol;
  GetNodeSymbolRect(presentation, symbol);
  // Starts inside out, with left and right, and top and bottom, exchanged, so that the size of the
  // symbol itself is not counted in. For a symbol from X 0 to 100 that means Left 100 and Right 0,
  // and with nothing attached the caller gets it back that way.
  rect = {symbol.Right, symbol.Bottom, symbol.Left, symbol.Top};
  for (const TElement* e : node.ElementLijst)
    for (const TKardonObjectPresentatie* pp : e->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(pp);
      if (ep->KnooppuntPresentatie != &presentation || IsElementPresentationDeleted(ep)) continue;
      // Only the coordinate along the rail is taken from the element; the other comes from the
      // rail, so an element standing far off does not widen the rectangle across it.
      if (presentation.Symbool == ksVerticaal) ExtendRectToPoint(presentation.X, ep->Y, rect);
      if (presentation.Symbool == ksHorizontaal) ExtendRectToPoint(ep->X, presentation.Y, rect);
    }
  const auto branchEnds = [&](const std::vector<TTak*>& branches, bool first) {
    for (const TTak* b : branches)
      for (const TKardonObjectPresentatie* pp : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(pp);
        if (IsBranchPresentationDeleted(bp)) continue;
        const TKnooppuntPresentatie* at = first ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
        const std::vector<THoekPunt*>& corners = first ? bp->FirstHoeken : bp->SecHoeken;
        if (at == &presentation && !corners.empty()) ExtendRectToPoint(corners[0]->X, corners[0]->Y, rect);
      }
  };
  // A branch with both ends on this node is found in both lists, and each pass adds the corner of
  // its own end.
  branchEnds(node.FirstTakken, true);
  branchEnds(node.SecTakken, false);
  for (const auto* list : {&node.FirstDwTrafos, &node.SecDwTrafos, &node.ThirdDwTrafos})
    for (const TDwTrafo* t : *list)
      for (TKardonObjectPresentatie* pp : t->Presentaties) {
        auto* tp = static_cast<TDwTrafoPresentatie*>(pp);
        if (IsThreeWindingTransformerPresentationDeleted(tp)) continue;
        // A transformer can be connected here with more than one side, so each side is checked
        // against this presentation. One that occurs in several of the lists merely offers the
        // same corners again.
        for (int32_t side = 1; side <= 3; ++side) {
          const std::vector<THoekPunt*>& corners = SideList(*tp, side);
          if (GetThreeWindingNodePresentation(*tp, side) == &presentation && !corners.empty())
            ExtendRectToPoint(corners[0]->X, corners[0]->Y, rect);
        }
      }
}

// Leaves Picked and the SleepRect limits as they are, and does not take out corners that were
// inserted while preparing.
void ClearDragMarks(TNetwerk& network) {
  ForEachDrawnObject(network, [](TKardonObject& o) {
    for (TKardonObjectPresentatie* p : o.Presentaties) p->Slepen = false;
  });
  ForEachPresentationOf<TTakPresentatie>(network.TakLijst, [](TTak&, TTakPresentatie& p) {
    for (const auto* list : {&p.FirstHoeken, &p.SecHoeken})
      for (THoekPunt* h : *list) h->Slepen = false;
  });
  ForEachPresentationOf<TDwTrafoPresentatie>(network.DwTrafoLijst, [](TDwTrafo&, TDwTrafoPresentatie& p) {
    for (const auto* list : {&p.FirstHoeken, &p.SecHoeken, &p.ThirdHoeken})
      for (THoekPunt* h : *list) h->Slepen = false;
    if (p.Positie != nullptr) p.Positie->Slepen = false;
  });
}

void PrepareSelectionDrag(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst) {
    // Nodes are marked first, because the branches and transformers below look at Slepen of their
    // nodes to see which ends move.
    for (TKardonObjectPresentatie* p : node->Presentaties)
      if (p->Picked) p->Slepen = true;
    ForEachPresentationOf<TElementPresentatie>(node->ElementLijst, [](TElement&, TElementPresentatie& ep) {
      if (!ep.Picked) return;
      ep.Slepen = true;
      // No rail limits are needed here: the element is picked because its node is, and both shift
      // by the same amount.
      ep.SleepRect = FreeDragRect;
    });
  }
  ForEachPresentationOf<TTakPresentatie>(network.TakLijst, [](TTak&, TTakPresentatie& p) {
    if (!p.Picked) return;
    p.Slepen = true;
    const bool first = Dragged(p.FirstKnooppuntPresentatie), second = Dragged(p.SecKnooppuntPresentatie);
    // With both ends moving, every corner shifts equally and the shape is preserved. With one end
    // moving, only the corners near it are released, after a straight line has been given a bend
    // to open.
    if (first && second) {
      MarkCornersDragged(p.FirstHoeken);
      MarkCornersDragged(p.SecHoeken);
    } else if (first || second) {
      InsertMidpointBendInStraightBranch(p);
      ConstrainBranchSideChain(p, first ? 1 : 2);
    }
  });
  ForEachPresentationOf<TDwTrafoPresentatie>(network.DwTrafoLijst, [](TDwTrafo&, TDwTrafoPresentatie& p) {
    if (!p.Picked) return;
    p.Slepen = true;
    bool dragged[4] = {};
    int32_t count = 0;
    for (int32_t side = 1; side <= 3; ++side) {
      dragged[side] = Dragged(GetThreeWindingNodePresentation(p, side));
      if (dragged[side]) ++count;
    }
    // With one moving node the centre stays in place and only the corners on that side give way.
    if (count == 1) {
      for (int32_t side = 1; side <= 3; ++side)
        if (dragged[side]) ConstrainThreeWindingSideChain(p, side);
      return;
    }
    // From two moving nodes on, the centre goes along. Sides whose nodes move shift completely; on
    // a side that stays behind, the last corner follows the centre as far as alignment demands.
    if (count < 2 || p.Positie == nullptr) return;
    for (int32_t side = 1; side <= 3; ++side) {
      std::vector<THoekPunt*>& list = SideList(p, side);
      if (dragged[side])
        MarkCornersDragged(list);
      else if (!list.empty())
        ConstrainCornerToCentreAlignment(list.back(), p.Positie);
    }
    DragFree(p.Positie);
  });
  for (TSecundair* s : network.SecundairLijst)
    for (TKardonObjectPresentatie* p : s->Presentaties)
      if (p->Picked) p->Slepen = true;
  for (TTekst* t : network.TekstLijst)
    for (TKardonObjectPresentatie* p : t->Presentaties)
      if (p->Picked) p->Slepen = true;
  for (TKader* f : network.KaderLijst)
    for (TKardonObjectPresentatie* p : f->Presentaties)
      if (p->Picked) p->Slepen = true;
  for (TLegenda* l : network.LegendaLijst)
    for (TKardonObjectPresentatie* p : l->Presentaties)
      if (p->Picked) p->Slepen = true;
}

void PrepareElementDrag(TElementPresentatie& presentation, TNetwerk&) {
  presentation.Slepen = true;
  presentation.SleepRect = FreeDragRect;
  const TKnooppuntPresentatie* node = presentation.KnooppuntPresentatie;
  // Without a node or on a point symbol the element may go anywhere. On a rail it is limited along
  // the rail only, so its distance from the rail remains free.
  if (node == nullptr || !IsRailSymbol(node->Symbool)) return;
  TSegment range;
  GetNodeConnectionRange(*node, range);
  if (node->Symbool == ksVerticaal) {
    presentation.SleepRect.Top = std::min(range.Y1, range.Y2);
    presentation.SleepRect.Bottom = std::max(range.Y1, range.Y2);
  } else {
    presentation.SleepRect.Left = std::min(range.X1, range.X2);
    presentation.SleepRect.Right = std::max(range.X1, range.X2);
  }
}

void PrepareBranchDrag(TTakPresentatie& presentation, THoekPunt* hoekPunt1, THoekPunt* hoekPunt2, TNetwerk&) {
  presentation.Slepen = true;
  // Without a corner only the presentation is marked, and MoveDraggedBy then shifts just those
  // corners that carry a mark of their own.
  if (hoekPunt1 == nullptr) return;
  // Copying the connection corner must precede the constraints below: they look up the node
  // through the first corner in the list, and the dragged corner must no longer be that one if it
  // has to leave the node.
  if (hoekPunt2 != nullptr) {
    KeepConnectionCorner(presentation.FirstHoeken, presentation.FirstKnooppuntPresentatie, hoekPunt1, hoekPunt2);
    KeepConnectionCorner(presentation.SecHoeken, presentation.SecKnooppuntPresentatie, hoekPunt1, hoekPunt2);
    KeepConnectionCorner(presentation.SecHoeken, presentation.SecKnooppuntPresentatie, hoekPunt2, hoekPunt1);
  }
  const auto neighbours = [&presentation](const THoekPunt* h, THoekPunt*& before, THoekPunt*& after) {
    FindBranchCornerNeighbours(presentation, h, before, after);
  };
  ConstrainSegmentEnd(hoekPunt1, hoekPunt2, BranchConnectionNode(presentation, hoekPunt1), neighbours);
  if (hoekPunt2 == nullptr) return;
  ConstrainSegmentEnd(hoekPunt2, hoekPunt1, BranchConnectionNode(presentation, hoekPunt2), neighbours);
  // Can only be done once both ends have their own limits, since it intersects them.
  CommonLimits(hoekPunt1, hoekPunt2);
}

void PrepareThreeWindingDrag(TDwTrafoPresentatie& presentation, THoekPunt* hoekPunt1, THoekPunt* hoekPunt2,
                             TNetwerk&) {
  presentation.Slepen = true;
  THoekPunt* centre = presentation.Positie;
  if (centre == nullptr) return;
  if (hoekPunt1 == nullptr) {
    // The symbol: each straight side gets a bend in its middle, and each side's last corner
    // follows the centre while it stays in line with it.
    for (int32_t side = 1; side <= 3; ++side) {
      std::vector<THoekPunt*>& list = SideList(presentation, side);
      if (list.size() != 1 || !AxisAligned(list[0], centre)) continue;
      const int32_t x = SnapToDrawingGrid(CheckedAdd(list[0]->X, centre->X) / 2);
      const int32_t y = SnapToDrawingGrid(CheckedAdd(list[0]->Y, centre->Y) / 2);
      // Two corners at one place: the first stays with the side, the second follows the centre.
      // With a corner at (0,0), a centre at (0,80) and a bend at (0,40), moving the centre by
      // (20,20) takes the second to (20,40), in line with the centre at (20,100).
      list.push_back(NewCorner(x, y));
      list.push_back(NewCorner(x, y));
    }
    DragFree(centre);
    for (int32_t side = 1; side <= 3; ++side) {
      std::vector<THoekPunt*>& list = SideList(presentation, side);
      if (list.empty() || !AxisAligned(list.back(), centre)) continue;
      THoekPunt* last = list.back();
      DragFree(last);
      THoekPunt *before, *after;
      FindThreeWindingCornerNeighbours(presentation, last, before, after);
      // A bend just inserted has no length yet, so the line to the centre determines which
      // coordinate is held; otherwise the piece to the previous corner does.
      if (before != nullptr && SamePoint(before, last)) {
        if (last->X == centre->X) FixY(last);
        if (last->Y == centre->Y) FixX(last);
      } else if (before != nullptr) {
        if (last->X == before->X) FixX(last);
        if (last->Y == before->Y) FixY(last);
      }
    }
    return;
  }
  if (hoekPunt2 != nullptr) {
    for (int32_t side = 1; side <= 3; ++side)
      KeepConnectionCorner(SideList(presentation, side), GetThreeWindingNodePresentation(presentation, side), hoekPunt1,
                           hoekPunt2);
    if (hoekPunt2 == centre) {
      // The centre itself stays: the end of the side becomes a new corner at its place.
      for (int32_t side = 1; side <= 3; ++side) {
        std::vector<THoekPunt*>& list = SideList(presentation, side);
        if (list.empty() || list.back() != hoekPunt1) continue;
        // The new corner replaces the centre as the far end of the segment, so the segment can
        // shift while the transformer stays. For a segment from (0,0) to a centre at (0,80), the
        // end that moves is now a separate corner at (0,80).
        list.push_back(NewCorner(centre->X, centre->Y));
        hoekPunt2 = list.back();
        break;
      }
    }
  }
  const auto neighbours = [&presentation](const THoekPunt* h, THoekPunt*& before, THoekPunt*& after) {
    FindThreeWindingCornerNeighbours(presentation, h, before, after);
  };
  ConstrainSegmentEnd(hoekPunt1, hoekPunt2, ThreeWindingConnectionNode(presentation, hoekPunt1), neighbours);
  // If the segment still ends at the centre, because no side has hoekPunt1 as its last corner,
  // only hoekPunt1 gets limits and the centre is not marked.
  if (hoekPunt2 == nullptr || hoekPunt2 == centre) return;
  ConstrainSegmentEnd(hoekPunt2, hoekPunt1, ThreeWindingConnectionNode(presentation, hoekPunt2), neighbours);
  CommonLimits(hoekPunt1, hoekPunt2);
}

// Shifts by a difference from the present position, so successive calls add up. Nodes, texts,
// frames and legends have no limits; elements and corners are clamped. Secondary presentations can
// carry the mark too, but no coordinates of theirs are changed here.
void MoveDraggedBy(TNetwerk& network, int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return;
  for (TKnooppunt* node : network.KnoopLijst) {
    for (TKardonObjectPresentatie* pp : node->Presentaties) {
      auto* p = static_cast<TKnooppuntPresentatie*>(pp);
      if (!p->Slepen) continue;
      p->X = CheckedAdd(p->X, dx);
      p->Y = CheckedAdd(p->Y, dy);
    }
    ForEachPresentationOf<TElementPresentatie>(node->ElementLijst, [&](TElement&, TElementPresentatie& p) {
      if (!p.Slepen) return;
      p.X = CheckedAdd(p.X, dx);
      p.Y = CheckedAdd(p.Y, dy);
      ClampPointToRect(p.X, p.Y, p.SleepRect);
    });
  }
  ForEachPresentationOf<TTakPresentatie>(network.TakLijst, [&](TTak&, TTakPresentatie& p) {
    // Two marks must agree for a line: the presentation's own and that of each corner. A marked
    // presentation with unmarked corners therefore keeps its course.
    if (!p.Slepen) return;
    MoveDraggedCorners(p.FirstHoeken, dx, dy);
    MoveDraggedCorners(p.SecHoeken, dx, dy);
  });
  ForEachPresentationOf<TDwTrafoPresentatie>(network.DwTrafoLijst, [&](TDwTrafo&, TDwTrafoPresentatie& p) {
    if (!p.Slepen) return;
    MoveDraggedCorners(p.FirstHoeken, dx, dy);
    MoveDraggedCorners(p.SecHoeken, dx, dy);
    MoveDraggedCorners(p.ThirdHoeken, dx, dy);
    if (p.Positie != nullptr && p.Positie->Slepen) MovePoint(p.Positie, dx, dy);
  });
  ForEachPresentationOf<TTekstPresentatie>(network.TekstLijst, [&](TTekst&, TTekstPresentatie& p) {
    if (!p.Slepen) return;
    p.X = CheckedAdd(p.X, dx);
    p.Y = CheckedAdd(p.Y, dy);
  });
  ForEachPresentationOf<TKaderPresentatie>(network.KaderLijst, [&](TKader&, TKaderPresentatie& p) {
    if (!p.Slepen) return;
    // A frame moves as a whole, so the marks and limits of its separate corners are not consulted.
    for (THoekPunt* h : p.Hoeken) {
      h->X = CheckedAdd(h->X, dx);
      h->Y = CheckedAdd(h->Y, dy);
    }
  });
  ForEachPresentationOf<TLegendaPresentatie>(network.LegendaLijst, [&](TLegenda&, TLegendaPresentatie& p) {
    if (!p.Slepen) return;
    p.X1 = CheckedAdd(p.X1, dx);
    p.Y1 = CheckedAdd(p.Y1, dy);
    p.X2 = CheckedAdd(p.X2, dx);
    p.Y2 = CheckedAdd(p.Y2, dy);
  });
}

}  // namespace wexa
