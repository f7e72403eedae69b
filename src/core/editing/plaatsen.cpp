/*
 * Gives objects without a usable place a presentation on a sheet, and takes that place away again.
 * Placing revives a presentation flagged Unplaced or adds a new one, attaches it to node or
 * carrier presentations drawn on the same sheet, routes it and sets its text places. Order carries
 * the whole: nodes first, then the elements, branches and three-winding transformers that need
 * them, then secondary objects, whose carrier may have been placed a moment before. The flags
 * Deleted and Unplaced are the state both directions share, and a list from the caller gathers
 * what was placed, each object once. Unplacing runs in the same order, so that the flag spreads
 * from a node to what hangs on it.
 */
#include "core/editing/plaatsen.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Drawn and usable: what an object may be attached to.
bool IsPlacedPresentation(const TKardonObjectPresentatie* p) { return p != nullptr && !p->Deleted && !p->Unplaced; }

// Both flags are needed because they are tested apart: Unplaced makes the presentation a candidate
// for reuse, while InitTextOffsets skips on Deleted alone.
void MarkUnplaced(TKardonObjectPresentatie& p) {
  p.Deleted = true;
  p.Unplaced = true;
}

// An unplaced presentation of the object taken back on the sheet, or a new one from add.
template <class P, class Add>
P* ReuseOrAddPresentation(TKardonObject& object, TSheet* sheet, Add&& add) {
  // The presentation found may belong to another sheet, so Sheet is always assigned. Each call
  // uses up one unplaced presentation: a loop over three sheets with one to spare revives one and
  // adds two.
  if (TKardonObjectPresentatie* r = FindReusablePresentation(object, sheet)) {
    r->Sheet = sheet;
    r->Deleted = false;
    r->Unplaced = false;
    // The cast is unchecked: P must be the type that this object's own list holds, which the four
    // wrappers below ensure by fixing both types together.
    return static_cast<P*>(r);
  }
  return add();
}

// The defaults are applied inside the lambda and so reach a new presentation only; a revived one
// keeps the looks it had. The three wrappers after this one work the same way.
TElementPresentatie* ReuseOrAddElementPresentation(TElement& e, TSheet* sheet) {
  return ReuseOrAddPresentation<TElementPresentatie>(e, sheet, [&] {
    TElementPresentatie* p = AddElementPresentation(&e, sheet);
    ApplyElementPresentationDefaults(*p);
    return p;
  });
}
TTakPresentatie* ReuseOrAddBranchPresentation(TTak& b, TSheet* sheet) {
  return ReuseOrAddPresentation<TTakPresentatie>(b, sheet, [&] {
    TTakPresentatie* p = AddBranchPresentation(&b, sheet);
    ApplyBranchPresentationDefaults(*p);
    return p;
  });
}
TDwTrafoPresentatie* ReuseOrAddThreeWindingPresentation(TDwTrafo& t, TSheet* sheet) {
  return ReuseOrAddPresentation<TDwTrafoPresentatie>(t, sheet, [&] {
    TDwTrafoPresentatie* p = AddThreeWindingTransformerPresentation(&t, sheet);
    SetDefaultThreeWindingPresentation(*p);
    return p;
  });
}
TSecundairPresentatie* ReuseOrAddSecondaryPresentation(TSecundair& s, TSheet* sheet) {
  return ReuseOrAddPresentation<TSecundairPresentatie>(s, sheet, [&] {
    TSecundairPresentatie* p = AddSecondaryPresentation(&s, sheet);
    ApplySecondaryPresentationDefaults(*p);
    return p;
  });
}

// The carrier's usable presentation on the sheet, nil when it has none there.
TKardonObjectPresentatie* PlacedPresentationOnSheet(const TKardonObject& object, const TSheet* sheet) {
  // The first answer counts only when it is drawn and usable. Null fails that test as well, so
  // both cases go on to the search through the whole list.
  TKardonObjectPresentatie* p = FindPresentationOnSheet(&object, sheet);
  if (IsPlacedPresentation(p)) return p;
  for (TKardonObjectPresentatie* q : object.Presentaties)
    if (q->Sheet == sheet && IsPlacedPresentation(q)) return q;
  return nullptr;
}

// The order first, second, third must stay: callers pair these entries by index with the ends of
// the presentation. An entry can be null.
std::array<TKnooppunt*, 3> ThreeWindingNodes(const TDwTrafo& t) { return {t.FirstKnoop, t.SecKnoop, t.ThirdKnoop}; }

// Sets the ends only. The course still belongs to the earlier ends, so callers route right after
// this.
void AttachThreeWinding(TDwTrafoPresentatie& p, TKnooppuntPresentatie* a, TKnooppuntPresentatie* b,
                        TKnooppuntPresentatie* c) {
  p.FirstKnooppuntPresentatie = a;
  p.SecKnooppuntPresentatie = b;
  p.ThirdKnooppuntPresentatie = c;
}

bool AtOrigin(int32_t x, int32_t y) { return x == 0 && y == 0; }

// The list of objects placed so far, and a set to ask it quickly.
class TPlacedList {
 public:
  // The set starts with what the caller's vector already holds, so objects from an earlier call
  // are known to Contains and are not appended again. The vector is held by reference and must
  // outlive this object.
  explicit TPlacedList(std::vector<TKardonObject*>& list) : list_(list), set_(list.begin(), list.end()) {}
  bool Contains(const TKardonObject* o) const { return set_.count(o) != 0; }
  void Add(TKardonObject* o) {
    // insert tells through second whether the object was new; the vector grows only then, which
    // keeps it free of repeats and in order of placing.
    if (set_.insert(o).second) list_.push_back(o);
  }

 private:
  std::vector<TKardonObject*>& list_;
  std::unordered_set<const TKardonObject*> set_;
};

}  // namespace

// An empty list falls through to true. One presentation that is not flagged Unplaced gives false
// even when it is deleted, so an object that was merely deleted is not offered for placing.
bool IsUnplaced(const TKardonObject& object) {
  for (const TKardonObjectPresentatie* p : object.Presentaties)
    if (!p->Unplaced) return false;
  return true;
}

// Two passes let the asked sheet win over list order: with unplaced presentations on sheets B and
// A, in that order, asking for A returns the second. The result may lie on another sheet, so the
// caller must set Sheet.
TKardonObjectPresentatie* FindReusablePresentation(const TKardonObject& object, const TSheet* sheet) {
  for (TKardonObjectPresentatie* p : object.Presentaties)
    if (p->Unplaced && p->Sheet == sheet) return p;
  for (TKardonObjectPresentatie* p : object.Presentaties)
    if (p->Unplaced) return p;
  return nullptr;
}

TKnooppuntPresentatie* FindPlacedNodePresentationOnSheet(const TKnooppunt& node, const TSheet* sheet, int32_t x,
                                                         int32_t y) {
  TKnooppuntPresentatie* p = FindNearestNodePresentationOnSheet(&node, sheet, x, y);
  if (IsPlacedPresentation(p)) return p;
  // The nearest one is gone: the nearest of those still drawn.
  TKnooppuntPresentatie* best = nullptr;
  // Read only once best is set, so the starting value never takes part in a comparison.
  int32_t bestDistance = 0;
  for (TKardonObjectPresentatie* q : node.Presentaties) {
    if (q->Sheet != sheet || !IsPlacedPresentation(q)) continue;
    auto* np = static_cast<TKnooppuntPresentatie*>(q);
    TRect box;
    GetNodeSymbolRect(*np, box);
    // The distance runs to the nearest point of the symbol's box, not to the node's own X and Y.
    // For a box from (0, 0) to (100, 20) and the point (130, 10), clamping the copy gives (100,
    // 10) and a distance of 30; a point inside the box gives 0.
    int32_t cx = x;
    int32_t cy = y;
    ClampPointToPointPairBox(cx, cy, box.Left, box.Top, box.Right, box.Bottom);
    const int32_t d = GetPointDistanceRounded(x, y, cx, cy);
    // Strictly smaller, so among equally distant presentations the first in the node's list stays.
    if (best == nullptr || d < bestDistance) {
      best = np;
      bestDistance = d;
    }
  }
  return best;
}

namespace {

// With clamp this changes the model: the corner's own X and Y are moved onto the box. Without it
// the corner is only read.
bool CornerTouchesNode(THoekPunt* corner, const TKnooppuntPresentatie* node, bool clamp) {
  if (corner == nullptr || node == nullptr) return false;
  TRect box;
  GetNodeSymbolRect(*node, box);
  // The edges belong to the box, so a corner lying exactly on the border touches.
  if (corner->X >= box.Left && corner->X <= box.Right && corner->Y >= box.Top && corner->Y <= box.Bottom) return true;
  if (!clamp) return false;
  ClampPointToPointPairBox(corner->X, corner->Y, box.Left, box.Top, box.Right, box.Bottom);
  return true;
}

// A corner list begins at its node, so the front corner is the one to hold against the node's
// symbol. An empty list gives null, which CornerTouchesNode answers with false.
THoekPunt* FirstCorner(const std::vector<THoekPunt*>& corners) { return corners.empty() ? nullptr : corners.front(); }

}  // namespace

// Both ends are worked out before they are combined. Joining the two calls with && would skip the
// second when the first fails, and with clamp its corner would then not be moved.
bool BranchEndsTouchNodes(TTakPresentatie& p, bool clamp) {
  const bool first = CornerTouchesNode(FirstCorner(p.FirstHoeken), p.FirstKnooppuntPresentatie, clamp);
  const bool second = CornerTouchesNode(FirstCorner(p.SecHoeken), p.SecKnooppuntPresentatie, clamp);
  return first && second;
}

// Stopping at the first end that misses does no harm here, since without clamp the test changes
// nothing.
bool ThreeWindingEndsTouchNodes(const TDwTrafoPresentatie& p) {
  return CornerTouchesNode(FirstCorner(p.FirstHoeken), p.FirstKnooppuntPresentatie, false) &&
         CornerTouchesNode(FirstCorner(p.SecHoeken), p.SecKnooppuntPresentatie, false) &&
         CornerTouchesNode(FirstCorner(p.ThirdHoeken), p.ThirdKnooppuntPresentatie, false);
}

namespace {

// An empty list gives false: nothing is there to place.
template <class List>
bool AnyUnplaced(const List& list) {
  for (const auto* o : list)
    if (IsUnplaced(*o)) return true;
  return false;
}

// Counts objects, not presentations: one with three unplaced presentations adds 1.
template <class List>
int32_t CountUnplaced(const List& list) {
  int32_t n = 0;
  for (const auto* o : list)
    if (IsUnplaced(*o)) ++n;
  return n;
}

}  // namespace

bool HasUnplacedNode(const TNetwerk& network) { return AnyUnplaced(network.KnoopLijst); }
bool HasUnplacedText(const TNetwerk& network) { return AnyUnplaced(network.TekstLijst); }
bool HasUnplacedFrame(const TNetwerk& network) { return AnyUnplaced(network.KaderLijst); }
bool HasUnplacedLegend(const TNetwerk& network) { return AnyUnplaced(network.LegendaLijst); }

// Elements hang in their node's own list and not in one of the network, so they are counted node
// by node, whether or not that node is placed itself.
int32_t CountUnplacedFollowers(const TNetwerk& network) {
  int32_t n = CountUnplaced(network.TakLijst) + CountUnplaced(network.DwTrafoLijst) +
              CountUnplaced(network.SecundairLijst);
  for (const TKnooppunt* node : network.KnoopLijst) n += CountUnplaced(node->ElementLijst);
  return n;
}

int32_t CountUnplacedObjects(const TNetwerk& network) {
  return CountUnplacedFollowers(network) + CountUnplaced(network.KnoopLijst) + CountUnplaced(network.TekstLijst) +
         CountUnplaced(network.KaderLijst) + CountUnplaced(network.LegendaLijst);
}

// The result is kept apart from the list, so a caller that only wants to know whether there is a
// neighbour can pass null.
bool CollectUnplacedNeighbours(const TKnooppunt& node, std::vector<TKnooppunt*>* neighbours) {
  if (neighbours != nullptr) neighbours->clear();
  bool found = false;
  auto consider = [&](const TKardonObject* via, TKnooppunt* other) {
    // Both the connection and the node behind it must be unplaced. A placed branch to an unplaced
    // node does not count, nor does an unplaced branch to a placed one.
    if (other == nullptr || !IsUnplaced(*via) || !IsUnplaced(*other)) return;
    found = true;
    // Two parallel unplaced branches to the same node would otherwise list it twice.
    if (neighbours != nullptr && std::find(neighbours->begin(), neighbours->end(), other) == neighbours->end())
      neighbours->push_back(other);
  };
  for (const TTak* b : node.FirstTakken) consider(b, b->SecKnoop);
  for (const TTak* b : node.SecTakken) consider(b, b->FirstKnoop);
  // The node can be any of the three ends of a transformer; each of these loops looks at the other
  // two.
  for (const TDwTrafo* t : node.FirstDwTrafos) {
    consider(t, t->SecKnoop);
    consider(t, t->ThirdKnoop);
  }
  for (const TDwTrafo* t : node.SecDwTrafos) {
    consider(t, t->FirstKnoop);
    consider(t, t->ThirdKnoop);
  }
  for (const TDwTrafo* t : node.ThirdDwTrafos) {
    consider(t, t->FirstKnoop);
    consider(t, t->SecKnoop);
  }
  return found;
}

// The node goes first, because the rest looks up its drawn presentation. A connection whose other
// node is not drawn on this sheet stays unplaced and comes along when that node is placed: placing
// A and then B brings branch A-B with B. Whether the node is unplaced is not tested here; a node
// already drawn gets a further presentation.
void PlaceNodeAt(TNetwerk& network, TKnooppunt& node, TSheet& sheet, int32_t x, int32_t y,
                 std::vector<TKardonObject*>& placed) {
  CheckPresentationDefaults();
  TSheet* s = &sheet;
  TPlacedList list(placed);
  TKnooppuntPresentatie* np = nullptr;
  // A revived node presentation still has its old position, so X and Y are set here too, which
  // ReuseOrAddPresentation would not do.
  if (TKardonObjectPresentatie* r = FindReusablePresentation(node, s)) {
    np = static_cast<TKnooppuntPresentatie*>(r);
    np->Deleted = false;
    np->Unplaced = false;
    np->Sheet = s;
    np->X = x;
    np->Y = y;
  } else {
    np = AddNodePresentation(&node, s, x, y);
    ApplyNodePresentationDefaults(*np);
  }
  // True forces the default places, replacing those a revived presentation still carries.
  SetDefaultNodeTextOffsets(*np, 0, true);
  node.Selected = true;
  list.Add(&node);

  for (TElement* e : node.ElementLijst) {
    if (!IsUnplaced(*e)) continue;
    TElementPresentatie* ep = ReuseOrAddElementPresentation(*e, s);
    ep->KnooppuntPresentatie = FindPlacedNodePresentationOnSheet(node, s, 0, 0);
    PlaceElementPresentation(*e, *ep, 0, 0);
    SetDefaultElementTextOffsets(*e, *ep, true);
    e->Selected = true;
    list.Add(e);
  }
  for (TTak* b : network.TakLijst) {
    if ((b->FirstKnoop != &node && b->SecKnoop != &node) || !IsUnplaced(*b)) continue;
    if (b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    // Both ends are looked up before a presentation is taken, so a branch that cannot be drawn
    // here is left untouched.
    TKnooppuntPresentatie* a = FindPlacedNodePresentationOnSheet(*b->FirstKnoop, s, 0, 0);
    TKnooppuntPresentatie* c = FindPlacedNodePresentationOnSheet(*b->SecKnoop, s, 0, 0);
    if (a == nullptr || c == nullptr) continue;
    TTakPresentatie* bp = ReuseOrAddBranchPresentation(*b, s);
    bp->FirstKnooppuntPresentatie = a;
    bp->SecKnooppuntPresentatie = c;
    RouteBranchPresentation(*b, *bp, 0);
    SetDefaultBranchTextOffsets(*b, *bp, 0, true);
    b->Selected = true;
    list.Add(b);
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    const auto nodes = ThreeWindingNodes(*t);
    if (std::find(nodes.begin(), nodes.end(), &node) == nodes.end() || !IsUnplaced(*t)) continue;
    std::array<TKnooppuntPresentatie*, 3> ends{};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
      // A missing node gives a null end, which turns all to false; the transformer is taken up
      // only when its three ends are drawn on this sheet.
      ends[i] = nodes[i] == nullptr ? nullptr : FindPlacedNodePresentationOnSheet(*nodes[i], s, 0, 0);
      all = all && ends[i] != nullptr;
    }
    if (!all) continue;
    TDwTrafoPresentatie* tp = ReuseOrAddThreeWindingPresentation(*t, s);
    AttachThreeWinding(*tp, ends[0], ends[1], ends[2]);
    RouteThreeWindingPresentation(*t, *tp, 0);
    SetDefaultThreeWindingTextOffsets(*t, *tp, 0, true);
    t->Selected = true;
    list.Add(t);
  }
  // After the elements, so that the switchgear of an element placed just now comes along.
  for (TSecundair* sec : network.SecundairLijst) {
    // The list also holds what the caller placed earlier, so a secondary object can follow a
    // carrier from a previous call, provided that carrier is drawn on this sheet.
    if (sec->KardonObject == nullptr || !list.Contains(sec->KardonObject) || !IsUnplaced(*sec)) continue;
    TKardonObjectPresentatie* carrier = PlacedPresentationOnSheet(*sec->KardonObject, s);
    if (carrier == nullptr) continue;
    TSecundairPresentatie* sp = ReuseOrAddSecondaryPresentation(*sec, s);
    sp->KardonObjectPresentatie = carrier;
    SetDefaultSecondaryTextOffsets(*sec, *sp, true);
    sec->Selected = true;
    list.Add(sec);
  }
}

void PlaceUnplacedNodes(TNetwerk& network, TSheet& sheet, std::vector<TKardonObject*>& placed) {
  CheckPresentationDefaults();
  struct TTarget {
    TKnooppunt* node;
    int32_t x;
    int32_t y;
  };
  // Every position first: a coordinate out of range stops the command before anything moved.
  std::vector<TTarget> targets;
  std::vector<TPoint> grid;
  // Starts inside out, Left beyond Right and Top beyond Bottom, so that the first located node
  // sets all four sides. If it is still inside out afterwards, no node was located.
  TRect extent{20'000'000, 20'000'000, -20'000'000, -20'000'000};
  for (TKnooppunt* n : network.KnoopLijst) {
    if (!IsUnplaced(*n)) continue;
    // One coordinate at 0 is enough to count as not located.
    const bool located = n->GX != 0 && n->GY != 0;
    TPoint g{};
    if (located) {
      // At 20 units a metre a GX of 155000.25 becomes 3100005.
      g = {RoundHalfEven<int32_t>(20 * n->GX), RoundHalfEven<int32_t>(20 * n->GY)};
      ExtendRectToPoint(g.X, g.Y, extent);
    }
    // Until the loop below, x is a mark: 1 for located, 0 for not. The grid gets an entry in both
    // cases, so that one index serves both vectors.
    targets.push_back({n, located ? 1 : 0, 0});
    grid.push_back(g);
  }
  // The origin is the left side and the greatest Y, the west and north edges. An extent still
  // inside out falls back on fixed values.
  const int32_t x0 = extent.Left <= extent.Right ? extent.Left : 3'100'000;
  const int32_t y0 = extent.Top <= extent.Bottom ? extent.Bottom : 9'260'000;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].x == 0) continue;
    // Y is subtracted the other way round, since grid Y grows to the north and sheet Y to the
    // south. With x0 3100000 and y0 9260000, a node at (3100400, 9259000) lands at (400, 1000).
    targets[i].x = CheckedSub(grid[i].X, x0);
    targets[i].y = CheckedSub(y0, grid[i].Y);
  }
  // Runs only after every conversion and subtraction has succeeded, which is what keeps a failure
  // from leaving half the nodes placed.
  for (const TTarget& t : targets) PlaceNodeAt(network, *t.node, sheet, t.x, t.y, placed);
}

// Whether an object is unplaced is asked once, before its inner loops. Asked inside them, the
// first presentation would make it count as placed and the other sheets would get none.
void PlaceUnplacedFollowers(TNetwerk& network, std::vector<TKardonObject*>& placed) {
  CheckPresentationDefaults();
  TPlacedList list(placed);
  auto placedPresentations = [](const TKardonObject& o) {
    std::vector<TKardonObjectPresentatie*> out;
    for (TKardonObjectPresentatie* p : o.Presentaties)
      if (IsPlacedPresentation(p)) out.push_back(p);
    return out;
  };
  for (TTak* b : network.TakLijst) {
    if (!IsUnplaced(*b) || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    if (IsUnplaced(*b->FirstKnoop) || IsUnplaced(*b->SecKnoop)) continue;
    // Each pair on one sheet gets its own course: one node drawn twice and the other once on a
    // sheet give two. Nodes that share no sheet give none, and the branch stays unplaced.
    for (TKardonObjectPresentatie* a : placedPresentations(*b->FirstKnoop)) {
      for (TKardonObjectPresentatie* c : placedPresentations(*b->SecKnoop)) {
        if (a->Sheet != c->Sheet) continue;
        TTakPresentatie* bp = ReuseOrAddBranchPresentation(*b, a->Sheet);
        bp->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a);
        bp->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(c);
        RouteBranchPresentation(*b, *bp, 0);
        SetDefaultBranchTextOffsets(*b, *bp, 0, true);
        list.Add(b);
      }
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    const auto nodes = ThreeWindingNodes(*t);
    // The null test must come first, since IsUnplaced takes a reference.
    if (!IsUnplaced(*t) || std::any_of(nodes.begin(), nodes.end(), [](const TKnooppunt* n) {
          return n == nullptr || IsUnplaced(*n);
        }))
      continue;
    for (TKardonObjectPresentatie* a : placedPresentations(*nodes[0]))
      for (TKardonObjectPresentatie* b : placedPresentations(*nodes[1]))
        for (TKardonObjectPresentatie* c : placedPresentations(*nodes[2])) {
          if (a->Sheet != b->Sheet || a->Sheet != c->Sheet) continue;
          TDwTrafoPresentatie* tp = ReuseOrAddThreeWindingPresentation(*t, a->Sheet);
          AttachThreeWinding(*tp, static_cast<TKnooppuntPresentatie*>(a), static_cast<TKnooppuntPresentatie*>(b),
                             static_cast<TKnooppuntPresentatie*>(c));
          RouteThreeWindingPresentation(*t, *tp, 0);
          SetDefaultThreeWindingTextOffsets(*t, *tp, 0, true);
          list.Add(t);
        }
  }
  for (TKnooppunt* n : network.KnoopLijst) {
    if (IsUnplaced(*n)) continue;
    const auto nodePresentations = placedPresentations(*n);
    for (TElement* e : n->ElementLijst) {
      if (!IsUnplaced(*e)) continue;
      for (TKardonObjectPresentatie* np : nodePresentations) {
        TElementPresentatie* ep = ReuseOrAddElementPresentation(*e, np->Sheet);
        ep->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(np);
        PlaceElementPresentation(*e, *ep, 0, 0);
        SetDefaultElementTextOffsets(*e, *ep, true);
        list.Add(e);
      }
    }
  }
  // Comes last because the carrier must already count as placed, and it may be a branch,
  // transformer or element handled above.
  for (TSecundair* s : network.SecundairLijst) {
    if (!IsUnplaced(*s) || s->KardonObject == nullptr || IsUnplaced(*s->KardonObject)) continue;
    for (TKardonObjectPresentatie* cp : placedPresentations(*s->KardonObject)) {
      TSecundairPresentatie* sp = ReuseOrAddSecondaryPresentation(*s, cp->Sheet);
      sp->KardonObjectPresentatie = cp;
      SetDefaultSecondaryTextOffsets(*s, *sp, true);
      list.Add(s);
    }
  }
}

// A node's presentations are judged before its elements, and all nodes before the branches and
// transformers, so the flag that followers look at is final when they read it. Secondary objects
// follow once their carriers are settled.
void UnplaceObjectsAtOrigin(TNetwerk& network) {
  // Looks at Unplaced alone: a node presentation that is only deleted does not take its followers
  // along.
  auto unplacedNode = [](const TKnooppuntPresentatie* p) { return p != nullptr && p->Unplaced; };
  for (TKnooppunt* n : network.KnoopLijst) {
    for (TKardonObjectPresentatie* base : n->Presentaties) {
      auto* p = static_cast<TKnooppuntPresentatie*>(base);
      if (IsPlacedPresentation(p) && AtOrigin(p->X, p->Y)) MarkUnplaced(*p);
    }
    for (TElement* e : n->ElementLijst)
      for (TKardonObjectPresentatie* base : e->Presentaties) {
        auto* p = static_cast<TElementPresentatie*>(base);
        if (IsPlacedPresentation(p) && (unplacedNode(p->KnooppuntPresentatie) || AtOrigin(p->X, p->Y))) MarkUnplaced(*p);
      }
  }
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* base : b->Presentaties) {
      auto* p = static_cast<TTakPresentatie*>(base);
      if (IsPlacedPresentation(p) && (unplacedNode(p->FirstKnooppuntPresentatie) || unplacedNode(p->SecKnooppuntPresentatie)))
        MarkUnplaced(*p);
    }
  for (TDwTrafo* t : network.DwTrafoLijst)
    for (TKardonObjectPresentatie* base : t->Presentaties) {
      auto* p = static_cast<TDwTrafoPresentatie*>(base);
      // A transformer presentation without Positie is judged by its nodes only.
      const bool atOrigin = p->Positie != nullptr && AtOrigin(p->Positie->X, p->Positie->Y);
      if (IsPlacedPresentation(p) && (unplacedNode(p->FirstKnooppuntPresentatie) || unplacedNode(p->SecKnooppuntPresentatie) ||
                           unplacedNode(p->ThirdKnooppuntPresentatie) || atOrigin))
        MarkUnplaced(*p);
    }
  for (TSecundair* s : network.SecundairLijst)
    for (TKardonObjectPresentatie* base : s->Presentaties) {
      auto* p = static_cast<TSecundairPresentatie*>(base);
      if (IsPlacedPresentation(p) && p->KardonObjectPresentatie != nullptr && p->KardonObjectPresentatie->Unplaced)
        MarkUnplaced(*p);
    }
  for (TTekst* t : network.TekstLijst)
    for (TKardonObjectPresentatie* base : t->Presentaties) {
      auto* p = static_cast<TTekstPresentatie*>(base);
      if (IsPlacedPresentation(p) && AtOrigin(p->X, p->Y)) MarkUnplaced(*p);
    }
  for (TKader* f : network.KaderLijst)
    for (TKardonObjectPresentatie* base : f->Presentaties) {
      auto* p = static_cast<TKaderPresentatie*>(base);
      // A frame has no single position to test; having no corner points is what counts as having
      // no place.
      if (IsPlacedPresentation(p) && p->Hoeken.empty()) MarkUnplaced(*p);
    }
  for (TLegenda* l : network.LegendaLijst)
    for (TKardonObjectPresentatie* base : l->Presentaties) {
      auto* p = static_cast<TLegendaPresentatie*>(base);
      // All four must be 0: a legend from (0, 0) to (400, 200) starts at the origin but stays.
      if (IsPlacedPresentation(p) && p->X1 == 0 && p->Y1 == 0 && p->X2 == 0 && p->Y2 == 0) MarkUnplaced(*p);
    }
}

// Passes false for the text places throughout, so places already set are kept, even for a course
// that is routed anew here.
void InitTextOffsets(TNetwerk& network) {
  for (TKnooppunt* n : network.KnoopLijst) {
    for (TKardonObjectPresentatie* base : n->Presentaties)
      if (!base->Deleted) SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(base), 0, false);
    for (TElement* e : n->ElementLijst)
      for (TKardonObjectPresentatie* base : e->Presentaties)
        if (!base->Deleted) SetDefaultElementTextOffsets(*e, *static_cast<TElementPresentatie*>(base), false);
  }
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* base : b->Presentaties) {
      auto* p = static_cast<TTakPresentatie*>(base);
      if (p->Deleted) continue;
      // Routing needs both ends; a course without them is kept rather than thrown away.
      if (p->FirstKnooppuntPresentatie != nullptr && p->SecKnooppuntPresentatie != nullptr &&
          !BranchEndsTouchNodes(*p, false))
        RouteBranchPresentation(*b, *p, 0);
      SetDefaultBranchTextOffsets(*b, *p, 0, false);
    }
  for (TDwTrafo* t : network.DwTrafoLijst)
    for (TKardonObjectPresentatie* base : t->Presentaties) {
      auto* p = static_cast<TDwTrafoPresentatie*>(base);
      if (p->Deleted) continue;
      // An end without a node never counts as touching, so without these null tests such a course
      // would be sent to the router.
      if (p->FirstKnooppuntPresentatie != nullptr && p->SecKnooppuntPresentatie != nullptr &&
          p->ThirdKnooppuntPresentatie != nullptr && !ThreeWindingEndsTouchNodes(*p))
        RouteThreeWindingPresentation(*t, *p, 0);
      SetDefaultThreeWindingTextOffsets(*t, *p, 0, false);
    }
  for (TSecundair* s : network.SecundairLijst)
    for (TKardonObjectPresentatie* base : s->Presentaties)
      if (!base->Deleted) SetDefaultSecondaryTextOffsets(*s, *static_cast<TSecundairPresentatie*>(base), false);
}

}  // namespace wexa
