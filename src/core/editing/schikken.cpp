/*
 * Lines up, lays out afresh or scales the selected objects drawn on one sheet. The three
 * operations share a pattern: find the presentations on the sheet, record them in the undo list,
 * then change them in place. Node presentations lead and what hangs on them follows: elements
 * shift or scale along, line ends are clamped back, and corner lists are scaled or freed and
 * routed again. Where text places are reset, this comes after the geometry they belong to. Scaling
 * checks its factors and the resulting coordinates before its first change.
 */
#include "core/editing/schikken.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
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

namespace wexa {

namespace {

// A frame without width or height is opened this far on each side.
constexpr int32_t FrameOpening = 100;
constexpr double MaxSymbolSize = 5;
constexpr double MaxTextSize = 200;

bool OnSheet(const TKardonObjectPresentatie* p, const TSheet* sheet) { return IsPresentationVisibleOnSheet(p, sheet); }

// Must be called before the presentation is changed, so that undo gets the old state.
void Record(TUndoList& undo, TNetwerk& network, TKardonObjectPresentatie* p, TKardonObject* owner) {
  AddObjectToUndoSession(undo, 0, network, p, owner);
}

// Every visible presentation on the sheet of every selected object of a list.
template <class P, class List, class Fn>
void ForSelectedOnSheet(const List& list, const TSheet* sheet, Fn fn) {
  // The cast to P is not checked, so the list passed in must hold objects whose presentations are
  // of that type.
  for (auto* o : list) {
    if (!o->Selected) continue;
    for (TKardonObjectPresentatie* p : o->Presentaties)
      if (OnSheet(p, sheet)) fn(*o, *static_cast<P*>(p));
  }
}

// The mean position of the visible presentations of the selected objects; false for fewer
// than two.
template <class P, class List>
bool MeanOfSelected(const List& list, const TSheet* sheet, double& mx, double& my) {
  // Presentations are counted, not objects: a node drawn twice on the sheet weighs twice and is
  // enough for a mean. Summing in double keeps large coordinates from overflowing. The results are
  // left unset when false is returned.
  double sx = 0, sy = 0;
  int32_t n = 0;
  ForSelectedOnSheet<P>(list, sheet, [&](auto&, P& p) {
    sx += p.X;
    sy += p.Y;
    ++n;
  });
  if (n < 2) return false;
  mx = sx / n;
  my = sy / n;
  return true;
}

// Elements are reached through the nodes that own them, whether or not the node is selected; the
// Selected test applies to the element.
template <class Fn>
void ForSelectedElementsOnSheet(const TNetwerk& network, const TSheet* sheet, Fn fn) {
  for (TKnooppunt* node : network.KnoopLijst) ForSelectedOnSheet<TElementPresentatie>(node->ElementLijst, sheet, fn);
}

// Returns the list itself, so that callers can scale or free it in place. A side other than 1 or 2
// gives the third; callers keep to 1 to 3.
std::vector<THoekPunt*>& ThreeWindingSide(TDwTrafoPresentatie& p, int32_t side) {
  return side == 1 ? p.FirstHoeken : side == 2 ? p.SecHoeken : p.ThirdHoeken;
}

TKnooppunt* ThreeWindingNode(const TDwTrafo& t, int32_t side) {
  return side == 1 ? t.FirstKnoop : side == 2 ? t.SecKnoop : t.ThirdKnoop;
}

bool NodeSelected(const TKnooppunt* node) { return node != nullptr && node->Selected; }

// The stretch may run in either direction, so its ends are ordered before clamping: X1 = 100 and
// X2 = 20 become left 20 and right 100.
void ClampToConnectionStretch(THoekPunt& corner, const TKnooppuntPresentatie& node) {
  TSegment range;
  GetNodeConnectionRange(node, range);
  const TRect r{std::min(range.X1, range.X2), std::min(range.Y1, range.Y2), std::max(range.X1, range.X2),
                std::max(range.Y1, range.Y2)};
  ClampPointToRect(corner.X, corner.Y, r);
}

// The first corner of every line attached at a node presentation that moved goes back onto
// its connection stretch; the other corners stay.
void KeepConnectionsOnNode(TKnooppunt& node, TKnooppuntPresentatie& np, TNetwerk& network, TUndoList& undo) {
  const auto branchEnds = [&](const std::vector<TTak*>& branches, bool first) {
    for (TTak* b : branches)
      for (TKardonObjectPresentatie* pp : b->Presentaties) {
        auto* bp = static_cast<TTakPresentatie*>(pp);
        const TKnooppuntPresentatie* at = first ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
        std::vector<THoekPunt*>& corners = first ? bp->FirstHoeken : bp->SecHoeken;
        // Compared by presentation, not by node, so a line attached to another drawing of the same
        // node stays as it is. A line without corners has nothing to clamp.
        if (at != &np || corners.empty()) continue;
        Record(undo, network, bp, b);
        ClampToConnectionStretch(*corners[0], np);
      }
  };
  branchEnds(node.FirstTakken, true);
  branchEnds(node.SecTakken, false);
  for (const auto* list : {&node.FirstDwTrafos, &node.SecDwTrafos, &node.ThirdDwTrafos})
    for (TDwTrafo* t : *list)
      for (TKardonObjectPresentatie* pp : t->Presentaties) {
        auto* tp = static_cast<TDwTrafoPresentatie*>(pp);
        // The sides are tested separately, as more than one winding can be attached at this
        // presentation.
        for (int32_t side = 1; side <= 3; ++side) {
          std::vector<THoekPunt*>& corners = ThreeWindingSide(*tp, side);
          if (GetThreeWindingNodePresentation(*tp, side) != &np || corners.empty()) continue;
          Record(undo, network, tp, t);
          ClampToConnectionStretch(*corners[0], np);
        }
      }
}

// Default text places, forced, of the secondary objects drawn on one side of a carrier
// presentation; they are recorded first, as their places change.
void ResetSecondaryTextsOnSide(TNetwerk& network, const TKardonObjectPresentatie* carrier, int32_t side,
                               TUndoList& undo) {
  // Secondary objects are searched through the whole network, and the match is on side and carrier
  // presentation. Callers therefore call this once per side that changed.
  for (TSecundair* s : network.SecundairLijst) {
    if (s->Zijde != side) continue;
    for (TKardonObjectPresentatie* pp : s->Presentaties) {
      auto* sp = static_cast<TSecundairPresentatie*>(pp);
      if (sp->KardonObjectPresentatie != carrier) continue;
      Record(undo, network, sp, s);
      SetDefaultSecondaryTextOffsets(*s, *sp, true);
    }
  }
}

// ---- Scaling ----

struct TScaler {
  int32_t MX, MY;
  const TSchaalFactoren& F;

  // Scales the distance to the centre and then snaps: 120 about 100 with factor 1.5 gives 130
  // before the grid. The subtraction is done in double so that it cannot overflow. A factor of 1
  // can still move a point that was off the grid.
  static int32_t Coordinate(int32_t v, int32_t m, double f) {
    return SnapToDrawingGrid(RoundHalfEven((static_cast<double>(v) - m) * f + m));
  }
  void Point(int32_t& x, int32_t& y) const {
    x = Coordinate(x, MX, F.SchaalX);
    y = Coordinate(y, MY, F.SchaalY);
  }
  void Corners(std::vector<THoekPunt*>& corners) const {
    for (THoekPunt* h : corners) Point(h->X, h->Y);
  }
  // Keeps sizes between 1 and the upper bound: a symbol of 3 with factor 2 would be 6 and becomes
  // 5, while factor 0.1 rounds to 0 and becomes 1. A negative factor ends at 1 as well.
  static int16_t Size(int16_t size, double factor, double upper) {
    return static_cast<int16_t>(std::clamp(RoundHalfEvenValue(size * factor), 1.0, upper));
  }
  int16_t SymbolSize(int16_t size, double factor) const { return Size(size, factor, MaxSymbolSize); }
  int16_t TextSize(int16_t size) const { return Size(size, F.SchaalTekstGrootte, MaxTextSize); }
  // Rails keep an even length along their direction; other symbols take the mean factor. The
  // size field holds at most 32767.
  int16_t NodeSize(const TKnooppuntPresentatie& p) const {
    // 32766 is even, so rounding up to even after this bound still fits the field. A vertical rail
    // of 5 with SchaalY 1.5 gives 7.5 and becomes 8. Another symbol of 4 with factors 1 and 2
    // becomes 6. Absolute factors are used, as a mirrored drawing still needs positive lengths.
    constexpr double largest = std::numeric_limits<int16_t>::max() - 1;
    const double g = p.Grootte;
    double size;
    if (p.Symbool == ksVerticaal)
      size = RoundUpToEven(std::min(std::fabs(g * F.SchaalY), largest));
    else if (p.Symbool == ksHorizontaal)
      size = RoundUpToEven(std::min(std::fabs(g * F.SchaalX), largest));
    else
      size = std::min(RoundHalfEvenValue((std::fabs(F.SchaalX) + std::fabs(F.SchaalY)) * g / 2), largest);
    // A factor of 0 would leave a node without size; 1 is the least.
    return static_cast<int16_t>(std::max(size, 1.0));
  }
};

// Whether every point of the sheet's drawing still fits the coordinate range once scaled; the
// whole sheet is measured, as lines and elements of the selection that are not selected
// themselves move too.
bool ScaledSheetFits(const TNetwerk& network, const TSheet* sheet, int32_t mx, int32_t my, const TSchaalFactoren& f) {
  // The size factors are tested here for being finite and no further, since Size and NodeSize
  // bound their results. The two coordinate factors are also tried on the extent below.
  for (double v : {f.SchaalX, f.SchaalY, f.SchaalTakGrootte, f.SchaalElementGrootte, f.SchaalSecundairGrootte,
                   f.SchaalTekstGrootte})
    if (!std::isfinite(v)) return false;
  TPoint centre;
  TRect extent;
  // Without an extent there are no coordinates that could run out of range.
  if (!GetSheetDrawingExtent(network, sheet, false, centre, extent, false, false, TTextsOf::Shown)) return true;
  // Half the int32_t range leaves room for the grid snap that follows the scaling.
  constexpr double limit = std::numeric_limits<int32_t>::max() / 2;
  const auto fits = [](int32_t v, int32_t m, double factor) {
    return std::fabs((static_cast<double>(v) - m) * factor + m) < limit;
  };
  // Scaling is linear along an axis, so when both outer edges fit, the points between them fit
  // too.
  return fits(extent.Left, mx, f.SchaalX) && fits(extent.Right, mx, f.SchaalX) && fits(extent.Top, my, f.SchaalY) &&
         fits(extent.Bottom, my, f.SchaalY);
}

// Counts the selected nodes as 0, 1 or 2, regardless of whether the branch itself is selected. A
// branch with both ends on one selected node counts 2.
int32_t CountSelectedEnds(const TTak& b) { return NodeSelected(b.FirstKnoop) + NodeSelected(b.SecKnoop); }
int32_t CountSelectedSides(const TDwTrafo& t) {
  return NodeSelected(t.FirstKnoop) + NodeSelected(t.SecKnoop) + NodeSelected(t.ThirdKnoop);
}

}  // namespace

// Even values stay and others go up to the next even one: 6 gives 3.999, cut to 3, so 6; 6.5 gives
// 4.249, cut to 4, so 8. The 0.001 keeps exact even values in place, and an excess below 0.002 is
// ignored too.
int32_t RoundUpToEven(double x) { return 2 * Truncate(x / 2 + 1 - 0.001); }

// Direction 1 gives the objects a common Y, direction 2 a common X; other values do nothing. Nodes
// and free texts form separate groups, each with its own mean and each needing at least two
// presentations.
void AlignSelection(TNetwerk& network, const TSheet* sheet, int32_t direction, TUndoList& undo) {
  if (direction != 1 && direction != 2) return;
  double mx, my;
  if (MeanOfSelected<TKnooppuntPresentatie>(network.KnoopLijst, sheet, mx, my)) {
    // The target is fixed before the first node moves, so nodes already placed do not shift it.
    const int32_t tx = SnapToDrawingGrid(RoundHalfEven(mx)), ty = SnapToDrawingGrid(RoundHalfEven(my));
    ForSelectedOnSheet<TKnooppuntPresentatie>(network.KnoopLijst, sheet, [&](TKnooppunt& node,
                                                                             TKnooppuntPresentatie& np) {
      Record(undo, network, &np, &node);
      // The shift is taken from the old position, so it must be computed before np changes. With
      // np.Y at 200 and a target of 160, dy is 40 and an element at 260 goes to 220, keeping its
      // distance to the node.
      const int32_t dx = CheckedSub(np.X, tx), dy = CheckedSub(np.Y, ty);
      if (direction == 1)
        np.Y = ty;
      else
        np.X = tx;
      for (TElement* e : node.ElementLijst)
        for (TKardonObjectPresentatie* pp : e->Presentaties) {
          auto* ep = static_cast<TElementPresentatie*>(pp);
          // Elements hanging on another presentation of this node keep their place, as that
          // presentation did not cause this move.
          if (ep->KnooppuntPresentatie != &np) continue;
          Record(undo, network, ep, e);
          if (direction == 1)
            ep->Y = CheckedSub(ep->Y, dy);
          else
            ep->X = CheckedSub(ep->X, dx);
        }
      // Comes after the move, because the connection stretch is read from the new node position.
      KeepConnectionsOnNode(node, np, network, undo);
    });
  }
  if (MeanOfSelected<TTekstPresentatie>(network.TekstLijst, sheet, mx, my)) {
    // Texts take the rounded mean as it is, without the snap to the grid that nodes get.
    const int32_t tx = RoundHalfEven(mx), ty = RoundHalfEven(my);
    ForSelectedOnSheet<TTekstPresentatie>(network.TekstLijst, sheet, [&](TTekst& text, TTekstPresentatie& tp) {
      Record(undo, network, &tp, &text);
      if (direction == 1)
        tp.Y = ty;
      else
        tp.X = tx;
    });
  }
}

// With all set, corners are freed, elements placed, lines routed and flat frames opened before the
// texts are handled. Without it, geometry stays except for the frame size, which is taken from the
// contents in both cases.
void ResetSelectedLayout(TNetwerk& network, const TSheet* sheet, bool all, TUndoList& undo) {
  if (all) {
    ForSelectedOnSheet<TTakPresentatie>(network.TakLijst, sheet, [&](TTak& b, TTakPresentatie& p) {
      Record(undo, network, &p, &b);
      FreeCornerPoints(p.FirstHoeken);
      FreeCornerPoints(p.SecHoeken);
    });
    ForSelectedOnSheet<TDwTrafoPresentatie>(network.DwTrafoLijst, sheet, [&](TDwTrafo& t, TDwTrafoPresentatie& p) {
      Record(undo, network, &p, &t);
      for (int32_t side = 1; side <= 3; ++side) FreeCornerPoints(ThreeWindingSide(p, side));
    });
    // Every element is recorded before any is placed: a placement looks at where the others are.
    ForSelectedElementsOnSheet(network, sheet, [&](TElement& e, TElementPresentatie& p) { Record(undo, network, &p, &e); });
    ForSelectedElementsOnSheet(network, sheet, [](TElement& e, TElementPresentatie& p) { PlaceElementPresentation(e, p, 0, 0); });
    // The branches and transformers were recorded when their corners were freed above, so routing
    // them needs no new record.
    ForSelectedOnSheet<TTakPresentatie>(network.TakLijst, sheet,
                                        [](TTak& b, TTakPresentatie& p) { RouteBranchPresentation(b, p, 0); });
    ForSelectedOnSheet<TDwTrafoPresentatie>(network.DwTrafoLijst, sheet, [](TDwTrafo& t, TDwTrafoPresentatie& p) {
      RouteThreeWindingPresentation(t, p, 0);
    });
    ForSelectedOnSheet<TKaderPresentatie>(network.KaderLijst, sheet, [&](TKader& f, TKaderPresentatie& p) {
      // Image frames keep their rectangle.
      if (p.Soort == ksAfbeelding) return;
      Record(undo, network, &p, &f);
      TRect b;
      if (!GetFrameBounds(&f, p, b)) return;
      const bool flatX = b.Left == b.Right, flatY = b.Top == b.Bottom;
      if (!flatX && !flatY) return;
      // A frame with Left and Right both at 500 gets 400 and 600, then snapped to the grid. The
      // two directions are handled apart, so a frame that is just a horizontal line keeps its
      // width, and one shrunk to a point opens both ways.
      if (flatX) {
        b.Left = SnapToDrawingGrid(CheckedSub(b.Left, FrameOpening));
        b.Right = SnapToDrawingGrid(CheckedAdd(b.Right, FrameOpening));
      }
      if (flatY) {
        b.Top = SnapToDrawingGrid(CheckedSub(b.Top, FrameOpening));
        b.Bottom = SnapToDrawingGrid(CheckedAdd(b.Bottom, FrameOpening));
      }
      SetFrameRectangle(p, b.Left, b.Top, b.Right, b.Bottom);
    });
  }
  // From here on the passes run whether or not all is set. They follow the placing and routing, so
  // the default text places are worked out on the final geometry.
  ForSelectedOnSheet<TKnooppuntPresentatie>(network.KnoopLijst, sheet, [&](TKnooppunt& n, TKnooppuntPresentatie& p) {
    Record(undo, network, &p, &n);
    SetDefaultNodeTextOffsets(p, 0, true);
  });
  ForSelectedElementsOnSheet(network, sheet, [&](TElement& e, TElementPresentatie& p) {
    Record(undo, network, &p, &e);
    SetDefaultElementTextOffsets(e, p, true);
  });
  ForSelectedOnSheet<TTakPresentatie>(network.TakLijst, sheet, [&](TTak& b, TTakPresentatie& p) {
    Record(undo, network, &p, &b);
    SetDefaultBranchTextOffsets(b, p, 0, true);
  });
  ForSelectedOnSheet<TDwTrafoPresentatie>(network.DwTrafoLijst, sheet, [&](TDwTrafo& t, TDwTrafoPresentatie& p) {
    Record(undo, network, &p, &t);
    SetDefaultThreeWindingTextOffsets(t, p, 0, true);
  });
  ForSelectedOnSheet<TSecundairPresentatie>(network.SecundairLijst, sheet, [&](TSecundair& s, TSecundairPresentatie& p) {
    Record(undo, network, &p, &s);
    SetDefaultSecondaryTextOffsets(s, p, true);
  });
  // A frame takes the size of what it shows; its name and text go back to their default places.
  ForSelectedOnSheet<TKaderPresentatie>(network.KaderLijst, sheet, [&](TKader& f, TKaderPresentatie& p) {
    Record(undo, network, &p, &f);
    SetFrameSizeFromContents(f, p, true);
    SetDefaultFrameTextOffsets(f, p, true);
  });
}

// Scales about (mx, my) in passes: nodes with their elements, lines, secondary objects, then
// texts, frames and legends. Lines with a part of their ends selected are routed last, when both
// ends have their final place. Returns false when the selection has no drawing extent, and throws
// ERangeError when the scaled sheet would not fit; in both cases nothing has been recorded or
// changed.
bool ScaleSelection(TNetwerk& network, const TSheet* sheet, int32_t mx, int32_t my, const TSchaalFactoren& factors,
                    TUndoList& undo) {
  {
    TPoint centre;
    TRect extent;
    if (!GetSheetDrawingExtent(network, sheet, false, centre, extent, false, true, TTextsOf::Shown)) return false;
  }
  // Checked before anything changes, so that a bad factor never leaves half a selection scaled.
  if (!ScaledSheetFits(network, sheet, mx, my, factors)) throw ERangeError();
  // Holds the factors by reference, so it must not outlive this call.
  const TScaler s{mx, my, factors};

  ForSelectedOnSheet<TKnooppuntPresentatie>(network.KnoopLijst, sheet, [&](TKnooppunt& node,
                                                                           TKnooppuntPresentatie& np) {
    Record(undo, network, &np, &node);
    s.Point(np.X, np.Y);
    np.Grootte = s.NodeSize(np);
    np.TekstGrootte = s.TextSize(np.TekstGrootte);
    // Set after the size and text size, so that the defaults are worked out from the scaled node.
    SetDefaultNodeTextOffsets(np, 0, true);
    // Every element drawn at this presentation goes along, selected or not.
    for (TElement* e : node.ElementLijst)
      for (TKardonObjectPresentatie* pp : e->Presentaties) {
        auto* ep = static_cast<TElementPresentatie*>(pp);
        // Elements on another presentation of the node stay, as their own node symbol has not
        // moved with this one.
        if (ep->KnooppuntPresentatie != &np || !OnSheet(ep, sheet)) continue;
        Record(undo, network, ep, e);
        s.Point(ep->X, ep->Y);
        ep->Grootte = s.SymbolSize(ep->Grootte, factors.SchaalElementGrootte);
        ep->TekstGrootte = s.TextSize(ep->TekstGrootte);
        SetDefaultElementTextOffsets(*e, *ep, true);
        // Secondary objects at an element are looked up under side 1.
        ResetSecondaryTextsOnSide(network, ep, 1, undo);
      }
  });
  for (TTak* b : network.TakLijst) {
    // The nodes decide here, not the branch: an unselected branch between two selected nodes is
    // scaled, and a selected branch between unselected nodes stays.
    const int32_t ends = CountSelectedEnds(*b);
    if (ends == 0) continue;
    for (TKardonObjectPresentatie* pp : b->Presentaties) {
      if (!OnSheet(pp, sheet)) continue;
      auto* p = static_cast<TTakPresentatie*>(pp);
      Record(undo, network, p, b);
      // With one end moved and one left, the old corners fit neither, so they are dropped here and
      // the branch is routed at the end of the function. Its symbol and text size are kept.
      if (ends == 1) {
        FreeCornerPoints(p->FirstHoeken);
        FreeCornerPoints(p->SecHoeken);
        continue;
      }
      // Both ends scale about the same centre, so scaling the corners along preserves the shape of
      // the line, apart from the snap to the grid.
      s.Corners(p->FirstHoeken);
      s.Corners(p->SecHoeken);
      p->Grootte = s.SymbolSize(p->Grootte, factors.SchaalTakGrootte);
      p->TekstGrootte = s.TextSize(p->TekstGrootte);
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    const int32_t sides = CountSelectedSides(*t);
    if (sides == 0) continue;
    for (TKardonObjectPresentatie* pp : t->Presentaties) {
      if (!OnSheet(pp, sheet)) continue;
      auto* p = static_cast<TDwTrafoPresentatie*>(pp);
      Record(undo, network, p, t);
      // With three nodes selected the whole drawing scales along, even when the transformer itself
      // is not selected.
      if (sides == 3) {
        if (p->Positie != nullptr) s.Point(p->Positie->X, p->Positie->Y);
        for (int32_t side = 1; side <= 3; ++side) s.Corners(ThreeWindingSide(*p, side));
        p->Grootte = s.SymbolSize(p->Grootte, factors.SchaalTakGrootte);
        p->TekstGrootte = s.TextSize(p->TekstGrootte);
        continue;
      }
      // With one or two nodes selected, the symbol moves only if the transformer is selected. Its
      // size and text size stay as they are.
      if (t->Selected && p->Positie != nullptr) s.Point(p->Positie->X, p->Positie->Y);
      for (int32_t side = 1; side <= 3; ++side) {
        const bool selected = NodeSelected(ThreeWindingNode(*t, side));
        // A side runs between the symbol and its node. If both move, the corners are scaled; if
        // one of them moves, they are freed for routing below; if neither moves, they stay.
        if (t->Selected && selected)
          s.Corners(ThreeWindingSide(*p, side));
        else if (t->Selected || selected)
          FreeCornerPoints(ThreeWindingSide(*p, side));
      }
    }
  }
  // Secondary objects follow the node they belong to, not their own selection. Their size and
  // texts change here, but no position is scaled.
  for (TSecundair* sec : network.SecundairLijst) {
    if (!NodeSelected(GetSecondaryNode(sec))) continue;
    for (TKardonObjectPresentatie* pp : sec->Presentaties) {
      if (!OnSheet(pp, sheet)) continue;
      auto* p = static_cast<TSecundairPresentatie*>(pp);
      Record(undo, network, p, sec);
      p->Grootte = s.SymbolSize(p->Grootte, factors.SchaalSecundairGrootte);
      p->TekstGrootte = s.TextSize(p->TekstGrootte);
      SetDefaultSecondaryTextOffsets(*sec, *p, true);
    }
  }
  // Free texts, frames and legends hang on no node, so from here their own selection decides.
  ForSelectedOnSheet<TTekstPresentatie>(network.TekstLijst, sheet, [&](TTekst& text, TTekstPresentatie& p) {
    Record(undo, network, &p, &text);
    s.Point(p.X, p.Y);
    p.TekstGrootte = s.TextSize(p.TekstGrootte);
  });
  ForSelectedOnSheet<TKaderPresentatie>(network.KaderLijst, sheet, [&](TKader& f, TKaderPresentatie& p) {
    Record(undo, network, &p, &f);
    s.Corners(p.Hoeken);
    p.TekstGrootte = s.TextSize(p.TekstGrootte);
  });
  ForSelectedOnSheet<TLegendaPresentatie>(network.LegendaLijst, sheet, [&](TLegenda& l, TLegendaPresentatie& p) {
    Record(undo, network, &p, &l);
    // Scaling both corners about the centre changes the place and the extent of the legend
    // together.
    s.Point(p.X1, p.Y1);
    s.Point(p.X2, p.Y2);
    p.TekstGrootte = s.TextSize(p.TekstGrootte);
  });
  // Lines left with one end behind are drawn afresh to where their ends now are.
  for (TTak* b : network.TakLijst) {
    // Picks the same branches whose corners were freed above, as the selection has not changed
    // since. They were recorded then, before the freeing, so undo restores the old corners.
    if (CountSelectedEnds(*b) != 1) continue;
    for (TKardonObjectPresentatie* pp : b->Presentaties) {
      if (!OnSheet(pp, sheet)) continue;
      auto* p = static_cast<TTakPresentatie*>(pp);
      // The route comes first, because the text places of the branch and of the secondary objects
      // on its two sides depend on how the line now runs.
      RouteBranchPresentation(*b, *p, 0);
      SetDefaultBranchTextOffsets(*b, *p, 0, true);
      ResetSecondaryTextsOnSide(network, p, 1, undo);
      ResetSecondaryTextsOnSide(network, p, 2, undo);
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    const int32_t sides = CountSelectedSides(*t);
    // With 0 sides nothing was touched and with 3 the corners were scaled, so neither case needs
    // routing.
    if (sides == 0 || sides == 3) continue;
    for (TKardonObjectPresentatie* pp : t->Presentaties) {
      if (!OnSheet(pp, sheet)) continue;
      auto* p = static_cast<TDwTrafoPresentatie*>(pp);
      for (int32_t side = 1; side <= 3; ++side) {
        // An empty list marks a side to be routed; sides that were scaled or left alone keep their
        // corners. With only the first node selected and the transformer not, side 1 was freed and
        // is routed, while sides 2 and 3 stay if they have corners.
        if (!ThreeWindingSide(*p, side).empty()) continue;
        RouteThreeWindingPresentation(*t, *p, side);
        SetDefaultThreeWindingTextOffsets(*t, *p, side, true);
        ResetSecondaryTextsOnSide(network, p, side, undo);
      }
    }
  }
  return true;
}

}  // namespace wexa
