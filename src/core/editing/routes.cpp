// Shortest routes in hops over closed switches, between two objects or to the nearest in-feed.
#include <cstddef>
#include <deque>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

using namespace topologie_hulp;

// Leaves in RouteInt the number of hops from node plus one, so that 0 stays free for a node that
// is not reached. On a chain A, B, C with closed switches, starting at A gives 1, 2 and 3. A start
// without a position in KnoopLijst gives 0 everywhere.
void DetermineRouteDistances(TNetwerk& network, TKnooppunt* node) {
  // The indices are renewed before Idx turns node pointers into the list positions that neighbours
  // and distance are built on.
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  std::vector<std::vector<std::size_t>> neighbours(count);
  auto link = [&](const TKnooppunt* a, const TKnooppunt* b) {
    const std::ptrdiff_t i = Idx(network, a);
    const std::ptrdiff_t j = Idx(network, b);
    // An end without a position cannot index the neighbour lists, so the connection is dropped.
    if (i < 0 || j < 0) return;
    // Entered both ways, as a hop has no direction. Parallel branches give double entries, which
    // the visited test in the spread absorbs.
    neighbours[static_cast<std::size_t>(i)].push_back(static_cast<std::size_t>(j));
    neighbours[static_cast<std::size_t>(j)].push_back(static_cast<std::size_t>(i));
  };
  for (const TTak* b : network.TakLijst)
    if (b != nullptr && IsBranchConducting(*b)) link(b->FirstKnoop, b->SecKnoop);
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    // Pair 1 joins the first and second winding, 2 the first and third, 3 the second and third.
    // Crossing a closed pair costs one hop, like a branch.
    if (IsThreeWindingPairClosed(*t, 1)) link(t->FirstKnoop, t->SecKnoop);
    if (IsThreeWindingPairClosed(*t, 2)) link(t->FirstKnoop, t->ThirdKnoop);
    if (IsThreeWindingPairClosed(*t, 3)) link(t->SecKnoop, t->ThirdKnoop);
  }
  std::vector<int32_t> distance(count, 0);
  const std::ptrdiff_t s = Idx(network, node);
  if (s >= 0) {
    // Spreading with one more per hop ends at the breadth-first distances.
    std::deque<std::size_t> queue = {static_cast<std::size_t>(s)};
    distance[static_cast<std::size_t>(s)] = 1;
    while (!queue.empty()) {
      const std::size_t u = queue.front();
      queue.pop_front();
      for (std::size_t q : neighbours[u]) {
        // A nonzero distance marks a visited node. The queue hands nodes out in order of distance,
        // so the first value given is the smallest.
        if (distance[q] != 0) continue;
        distance[q] = distance[u] + 1;
        queue.push_back(q);
      }
    }
  }
  // Writing every node also wipes the negative marks of an earlier route. Inactive nodes are set
  // to 0 after the spread, not kept out of it.
  for (std::size_t i = 0; i < count; ++i)
    if (TKnooppunt* n = network.KnoopLijst[i]) n->RouteInt = IsNodeActive(n) ? distance[i] : 0;
}

// Reads the connection lists of the node itself and adds the opposite end of what conducts. The
// list is emptied first, so a caller can reuse one vector. Parallel connections repeat a
// neighbour, and an entry may be null.
void GetConductingNeighbours(const TKnooppunt* node, std::vector<TKnooppunt*>& list) {
  list.clear();
  if (node == nullptr) return;
  for (TTak* b : node->FirstTakken)
    if (b != nullptr && IsBranchConducting(*b)) list.push_back(b->SecKnoop);
  for (TTak* b : node->SecTakken)
    if (b != nullptr && IsBranchConducting(*b)) list.push_back(b->FirstKnoop);
  // Seen from the first winding, pairs 1 and 2 lead away; pair 3 does not touch this node. The two
  // loops below leave out the pair that misses their winding in the same way.
  for (TDwTrafo* t : node->FirstDwTrafos) {
    if (t == nullptr) continue;
    if (IsThreeWindingPairClosed(*t, 1)) list.push_back(t->SecKnoop);
    if (IsThreeWindingPairClosed(*t, 2)) list.push_back(t->ThirdKnoop);
  }
  for (TDwTrafo* t : node->SecDwTrafos) {
    if (t == nullptr) continue;
    if (IsThreeWindingPairClosed(*t, 1)) list.push_back(t->FirstKnoop);
    if (IsThreeWindingPairClosed(*t, 3)) list.push_back(t->ThirdKnoop);
  }
  for (TDwTrafo* t : node->ThirdDwTrafos) {
    if (t == nullptr) continue;
    if (IsThreeWindingPairClosed(*t, 2)) list.push_back(t->FirstKnoop);
    if (IsThreeWindingPairClosed(*t, 3)) list.push_back(t->SecKnoop);
  }
}

namespace {

// The node a route object stands for: a node itself, an element's node while it is in
// service; nil otherwise.
TKnooppunt* RouteEndNode(TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt:
      return static_cast<TKnooppunt*>(o);
    case okElement: {
      auto* e = static_cast<TElement*>(o);
      return IsElementInService(*e) ? e->Knooppunt : nullptr;
    }
    default:
      return nullptr;
  }
}

// A positive RouteInt is a distance, 0 means not reached, and a negative value is a distance
// marked as lying on the route.
bool OnRoute(const TKnooppunt* n) { return n != nullptr && n->RouteInt < 0; }

// Measures distances from the first end, then walks back from the second, negating RouteInt on
// nodes that are one step nearer. With the second end at 3, it becomes -3, its neighbours at 2
// become -2 and the start becomes -1. Routes of equal length are marked together. Selected is set
// but not cleared, so the route adds to an existing selection.
void SelectRouteWith(TNetwerk& network, const TSheet* sheet, TKardonObject* object1, TKardonObject* object2) {
  const int32_t code = sheet != nullptr ? 8 : 7;
  auto selectIfVisible = [&](TKardonObject* o) {
    if (o != nullptr && TestObjectPredicate(o, sheet, code)) o->Selected = true;
  };
  // The two objects are selected before a route is sought, so they stay selected when there is
  // none.
  selectIfVisible(object1);
  selectIfVisible(object2);
  TKnooppunt* a = RouteEndNode(object1);
  TKnooppunt* b = RouteEndNode(object2);
  if (a == nullptr || b == nullptr) return;
  DetermineRouteDistances(network, a);
  // An unreached end has 0: negating changes nothing, the walk does not run and no node counts as
  // on the route. Two objects on the same node give 1, which marks that node alone.
  const int32_t i = b->RouteInt;
  b->RouteInt = -b->RouteInt;
  std::vector<TKnooppunt*> neighbours;
  // Levels must fall one by one, as the nodes marked at one level are the starting points for the
  // next. Level 2 is the last, since it marks the start at 1.
  for (int32_t level = i; level >= 2; --level) {
    for (TKnooppunt* n : network.KnoopLijst) {
      if (n == nullptr || n->RouteInt != -level) continue;
      GetConductingNeighbours(n, neighbours);
      // The test for a positive level - 1 keeps a neighbour listed twice from being negated back.
      for (TKnooppunt* q : neighbours)
        if (q != nullptr && q->RouteInt == level - 1) q->RouteInt = -q->RouteInt;
    }
  }
  for (TKnooppunt* n : network.KnoopLijst)
    if (OnRoute(n)) selectIfVisible(n);
  for (TTak* br : network.TakLijst)
    if (br != nullptr && IsBranchConducting(*br) && OnRoute(br->FirstKnoop) && OnRoute(br->SecKnoop))
      selectIfVisible(br);
  auto pairOnRoute = [](const TDwTrafo* t, int pair) {
    const TKnooppunt* x = pair == 3 ? t->SecKnoop : t->FirstKnoop;
    const TKnooppunt* y = pair == 1 ? t->SecKnoop : t->ThirdKnoop;
    return IsThreeWindingPairClosed(*t, pair) && OnRoute(x) && OnRoute(y);
  };
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr && (pairOnRoute(t, 1) || pairOnRoute(t, 2) || pairOnRoute(t, 3))) selectIfVisible(t);
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || !IsSecondaryActive(s)) continue;
    TKardonObject* c = s->KardonObject;
    bool take = false;
    switch (GetObjectKindCode(c)) {
      case okTak: {
        auto* br = static_cast<TTak*>(c);
        take = IsBranchConducting(*br) && OnRoute(br->FirstKnoop) && OnRoute(br->SecKnoop);
        break;
      }
      case okDwTrafo: {
        auto* t = static_cast<TDwTrafo*>(c);
        // A secondary object on a winding counts when a pair on the route uses that winding. With
        // just pair 1 on the route, sides 1 and 2 qualify and side 3 does not.
        const int z = s->Zijde;
        take = ((z == 1 || z == 2) && pairOnRoute(t, 1)) || ((z == 1 || z == 3) && pairOnRoute(t, 2)) ||
               ((z == 2 || z == 3) && pairOnRoute(t, 3));
        break;
      }
      case okElement: {
        auto* e = static_cast<TElement*>(c);
        // Secondary objects of an element join in when that element is one of the two ends; other
        // elements along the way are passed over.
        take = (c == object1 || c == object2) && IsElementInService(*e) && OnRoute(e->Knooppunt);
        break;
      }
      default:
        break;
    }
    if (take) selectIfVisible(s);
  }
}

}  // namespace

void SelectRouteOnSheet(TNetwerk& network, const TSheet* sheet, TKardonObject* object1, TKardonObject* object2) {
  SelectRouteWith(network, sheet, object1, object2);
}

void SelectRoute(TNetwerk& network, TKardonObject* object1, TKardonObject* object2) {
  SelectRouteWith(network, nullptr, object1, object2);
}

// A node with an active source goes before one with a controlling generator, whatever the
// distance: a source at 5 beats a generator at 2. The generator node is used when no source node
// was reached.
TElement* FindSupplyRoute(TNetwerk& network, const TSheet* sheet, TKardonObject* object) {
  TKnooppunt* start = RouteEndNode(object);
  if (start == nullptr) return nullptr;
  DetermineRouteDistances(network, start);
  TKnooppunt* sourceNode = nullptr;
  TKnooppunt* generatorNode = nullptr;
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr || n->RouteInt <= 0) continue;
    // The strict comparison lets the earlier node in KnoopLijst win a tie.
    if (NodeHasActiveSource(*n) && (sourceNode == nullptr || n->RouteInt < sourceNode->RouteInt)) sourceNode = n;
    if (NodeHasControllingGenerator(*n) && (generatorNode == nullptr || n->RouteInt < generatorNode->RouteInt))
      generatorNode = n;
  }
  TElement* source = nullptr;
  if (sourceNode != nullptr) {
    for (TElement* e : sourceNode->ElementLijst) {
      if (e != nullptr && GetElementKindCode(e) == ekNetvoeding && IsElementInService(*e)) {
        source = e;
        break;
      }
    }
  } else if (generatorNode != nullptr) {
    for (TElement* e : generatorNode->ElementLijst) {
      if (e != nullptr && GetElementKindCode(e) == ekSyngen && IsControllingGenerator(*static_cast<TSyngen*>(e)) &&
          IsElementInService(*e)) {
        source = e;
        break;
      }
    }
  }
  if (source == nullptr) return nullptr;
  // This measures the distances again from the same object, so RouteInt afterwards holds the marks
  // of the chosen route.
  SelectRouteWith(network, sheet, object, source);
  return source;
}

TElement* SelectSupplyRoute(TNetwerk& network, TKardonObject* object) { return FindSupplyRoute(network, nullptr, object); }

}  // namespace wexa
