// Cutting a rail into two nodes.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/splitsen.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/takken.h"
#include "platform/checked.h"
#include "platform/clock.h"

namespace wexa {

namespace {

// Only these two symbols have a length that a cut can divide; any other symbol makes CanSplitNode
// refuse the node.
bool IsRailPresentation(const TKnooppuntPresentatie& p) { return p.Symbool == ksVerticaal || p.Symbool == ksHorizontaal; }

// Beyond the cut, or never measured by the dialog.
bool LiesBeyondCut(const TKardonObject& o, int32_t cut) { return !(o.DevReal[1] <= cut); }

// In each presentation, the reference to the node's i-th presentation becomes the new
// node's i-th.
template <class P, class Member>
void RepointPresentations(TKardonObject& o, const TKnooppunt& from, const TKnooppunt& to, Member member) {
  // P must be the presentation type that belongs to the kind of o, since the cast is not checked.
  // Presentations are paired by index, so both nodes must hold theirs in the same order. A
  // reference that matches none of the old node's presentations stays as it is.
  for (TKardonObjectPresentatie* base : o.Presentaties) {
    auto* p = static_cast<P*>(base);
    TKnooppuntPresentatie*& ref = p->*member;
    for (std::size_t i = 0; i < from.Presentaties.size() && i < to.Presentaties.size(); ++i) {
      if (ref == from.Presentaties[i]) {
        ref = static_cast<TKnooppuntPresentatie*>(to.Presentaties[i]);
        // Stops at the first match: from here on ref points into the new node, so further
        // comparing has no use.
        break;
      }
    }
  }
}

// The size of a rail from its new ends and centre: whole steps of 10 each way, at least 1.
int16_t RailSize(int32_t fromLow, int32_t fromHigh) { return NarrowCast<int16_t>(std::max(std::min(fromLow, fromHigh) / 10, 1)); }

}  // namespace

// Looks for exactly one presentation that is not deleted; it must lie on the given sheet and be
// drawn as a rail. A second live presentation, on whatever sheet, refuses the split at once, while
// deleted ones do not count. A node without live presentations is refused too.
bool CanSplitNode(const TKnooppunt& node, const TSheet* sheet) {
  const TKnooppuntPresentatie* only = nullptr;
  for (const TKardonObjectPresentatie* p : node.Presentaties) {
    if (p->Deleted) continue;
    if (only != nullptr) return false;
    only = static_cast<const TKnooppuntPresentatie*>(p);
  }
  return only != nullptr && only->Sheet == sheet && IsRailPresentation(*only);
}

// The old node keeps its identity and the objects up to the cut; a new node takes over those
// beyond it. The cut is a percentage of the rail's length, on the same scale as DevReal[1] of the
// connected objects: at cut 40, an object at 40 stays and one at 41 moves. The links go over
// first, then the rail's extent is divided. The messages are not used and the result is always
// true.
bool SplitNode(TKnooppunt& n, int32_t cut, TNetwerk& network, TUndoList& undoList,
               std::vector<std::string>& /*messages*/, TKnooppunt*& newNode) {
  TKnooppunt* m = CreateNode(&network);
  // The number handed out by CreateNode is set aside and put back after the copy, so that the two
  // nodes cannot end up sharing the number of n.
  const int32_t nr = m->Nr;
  CopyNode(n, *m, true, false);
  m->Nr = nr;
  m->Revision = Now();
  n.Revision = Now();
  // Copying a node leaves its rail system out; a cut rail stays in the old one's system.
  m->Railsysteem = n.Railsysteem;
  // The link runs both ways: the rail system lists its nodes, so setting the pointer in the node
  // alone would leave the two sides disagreeing.
  if (m->Railsysteem != nullptr) m->Railsysteem->Knooppunten.push_back(m);
  network.KnoopLijst.push_back(m);
  newNode = m;

  // Without an open session nothing is recorded and the split still goes ahead.
  auto record = [&](TKardonObject* o) {
    if (!undoList.empty()) AddObjectToUndoSession(undoList, 0, network, o, nullptr);
  };
  // Each end that lies beyond the cut goes over, list by list, keeping the lists' order.
  auto moveEnds = [&](auto& fromList, auto& toList, auto endOf, auto presentationEnd) {
    using TObject = std::remove_pointer_t<typename std::remove_reference_t<decltype(fromList)>::value_type>;
    // Objects that stay are gathered in a fresh list that replaces the old one after the loop, so
    // nothing is erased from a list while it is being walked.
    std::vector<TObject*> kept;
    for (TObject* o : fromList) {
      if (!LiesBeyondCut(*o, cut)) {
        kept.push_back(o);
        continue;
      }
      // Recorded before the end is changed, while the object still refers to the old node.
      record(o);
      endOf(*o) = m;
      toList.push_back(o);
      o->Revision = Now();
      presentationEnd(*o);
    }
    fromList = std::move(kept);
  };
  // Each call names one kind of end by its lists in both nodes, the pointer in the object and the
  // matching reference in its presentations. These have to change together, or the object would be
  // drawn at one node and connected to another.
  moveEnds(n.FirstTakken, m->FirstTakken, [](TTak& b) -> TKnooppunt*& { return b.FirstKnoop; },
           [&](TTak& b) { RepointPresentations<TTakPresentatie>(b, n, *m, &TTakPresentatie::FirstKnooppuntPresentatie); });
  moveEnds(n.SecTakken, m->SecTakken, [](TTak& b) -> TKnooppunt*& { return b.SecKnoop; },
           [&](TTak& b) { RepointPresentations<TTakPresentatie>(b, n, *m, &TTakPresentatie::SecKnooppuntPresentatie); });
  moveEnds(n.FirstDwTrafos, m->FirstDwTrafos, [](TDwTrafo& t) -> TKnooppunt*& { return t.FirstKnoop; },
           [&](TDwTrafo& t) {
             RepointPresentations<TDwTrafoPresentatie>(t, n, *m, &TDwTrafoPresentatie::FirstKnooppuntPresentatie);
           });
  moveEnds(n.SecDwTrafos, m->SecDwTrafos, [](TDwTrafo& t) -> TKnooppunt*& { return t.SecKnoop; },
           [&](TDwTrafo& t) {
             RepointPresentations<TDwTrafoPresentatie>(t, n, *m, &TDwTrafoPresentatie::SecKnooppuntPresentatie);
           });
  moveEnds(n.ThirdDwTrafos, m->ThirdDwTrafos, [](TDwTrafo& t) -> TKnooppunt*& { return t.ThirdKnoop; },
           [&](TDwTrafo& t) {
             RepointPresentations<TDwTrafoPresentatie>(t, n, *m, &TDwTrafoPresentatie::ThirdKnooppuntPresentatie);
           });
  moveEnds(n.ElementLijst, m->ElementLijst, [](TElement& e) -> TKnooppunt*& { return e.Knooppunt; },
           [&](TElement& e) {
             RepointPresentations<TElementPresentatie>(e, n, *m, &TElementPresentatie::KnooppuntPresentatie);
           });

  // Both rails from the one extent: the old node keeps the top (vertical) or the right
  // (horizontal) part, the new one the rest, two grid steps apart.
  const int32_t s = DrawingGridStep;
  // One box, measured before np changes, serves both rails. Measuring again after np has been
  // shortened would give the wrong extent for mp.
  for (std::size_t i = 0; i < n.Presentaties.size() && i < m->Presentaties.size(); ++i) {
    auto& np = *static_cast<TKnooppuntPresentatie*>(n.Presentaties[i]);
    auto& mp = *static_cast<TKnooppuntPresentatie*>(m->Presentaties[i]);
    if (!IsRailPresentation(np)) continue;
    TRect box;
    GetNodeSymbolRect(np, box);
    if (np.Symbool == ksVerticaal && box.Top < box.Bottom) {
      // The cut is measured from the top. With Top 100, Bottom 300 and cut 25, k is 50: the old
      // rail gets 100 to 150 - s, the new one 150 + s to 300.
      const int32_t k = RoundHalfEven<int32_t>(static_cast<double>(box.Bottom - box.Top) * cut / 100);
      const int32_t bottom = CheckedSub(CheckedAdd(box.Top, k), s);
      np.Y = SnapToDrawingGrid(GetIntMidpoint(box.Top, bottom));
      // Snapping can shift the centre away from the middle, so the size follows from the shorter
      // side. With 45 above the centre and 38 below it, the size is 3, that is 30 each way.
      np.Grootte = RailSize(np.Y - box.Top, bottom - np.Y);
      const int32_t top = CheckedAdd(CheckedAdd(box.Top, k), s);
      mp.Y = SnapToDrawingGrid(GetIntMidpoint(top, box.Bottom));
      mp.Grootte = RailSize(mp.Y - top, box.Bottom - mp.Y);
    } else if (np.Symbool == ksHorizontaal && box.Left < box.Right) {
      // Here the cut is measured from the right. With Left 0, Right 400 and cut 25, k is 100: the
      // old rail gets 300 + s to 400, the new one 0 to 300 - s.
      const int32_t k = RoundHalfEven<int32_t>(static_cast<double>(box.Right - box.Left) * cut / 100);
      const int32_t left = CheckedAdd(CheckedSub(box.Right, k), s);
      np.X = SnapToDrawingGrid(GetIntMidpoint(left, box.Right));
      np.Grootte = RailSize(np.X - left, box.Right - np.X);
      const int32_t right = CheckedSub(CheckedSub(box.Right, k), s);
      mp.X = SnapToDrawingGrid(GetIntMidpoint(box.Left, right));
      mp.Grootte = RailSize(mp.X - box.Left, right - mp.X);
    } else {
      continue;
    }
    // Comes after the new centres and sizes, because the text places chosen for the undivided rail
    // no longer suit either part.
    SetDefaultNodeTextOffsets(np, 0, true);
    SetDefaultNodeTextOffsets(mp, 0, true);
  }

  // A stored selection that held the old node gets the new one as well, so it still covers the
  // whole of the former rail.
  for (TSelectie* sel : network.SelectieLijst) {
    auto& list = sel->KardonObjecten;
    if (std::find(list.begin(), list.end(), &n) != list.end()) list.push_back(m);
  }
  // The new node is recorded last, when its links, presentations and places in the stored
  // selections are complete.
  record(m);
  return true;
}

}  // namespace wexa
