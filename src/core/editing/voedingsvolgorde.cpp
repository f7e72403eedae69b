// Supply order, supply groups and the nearest supply point of every node.
#include <cmath>
#include <cstddef>
#include <limits>
#include <queue>
#include <string_view>
#include <utility>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

using namespace topologie_hulp;

namespace {

// One directed step in the walk of DetermineSupplyOrder, stored in the list of the node it leaves
// from. Verder tells whether the far side is closed too: when it is false the object itself still
// gets a number, but the walk stops there.
struct TVolgRecord {
  std::size_t Buur;
  TKardonObject* Via;  // the branch or three-winding transformer
  bool Verder;         // the walk may go on to the neighbour
};

// Gives write access to the order number of a link object. Anything that is not a branch is cast
// to a three-winding transformer, so only those two kinds may be stored in Via.
int32_t& OrderOf(TKardonObject* o) {
  return GetObjectKindCode(o) == okTak ? static_cast<TTak*>(o)->Volgnummer : static_cast<TDwTrafo*>(o)->Volgnummer;
}

// Files a link under the nodes whose own side is closed, with the closed state of the opposite
// side as Verder. With side a closed and side b open, a gets a record that may not go on and b
// gets none, so the object is numbered from a and b is not reached through it. With both sides
// open nothing is added. A negative index on either end drops the link.
void AddVolgLinks(TLinkLists<TVolgRecord>& lists, std::ptrdiff_t a, std::ptrdiff_t b, TKardonObject* via,
                  bool closedA, bool closedB) {
  if (a < 0 || b < 0) return;
  if (closedA) lists.Add(static_cast<std::size_t>(a), {static_cast<std::size_t>(b), via, closedB});
  if (closedB) lists.Add(static_cast<std::size_t>(b), {static_cast<std::size_t>(a), via, closedA});
}

}  // namespace

// Walks depth first from the supply nodes and gives nodes, branches and three-winding transformers
// one shared sequence of numbers. A source node feeding a second node through one cable gives 1
// for the source, 2 for the cable and 3 for the second node. The results are written into the
// objects themselves, over those of an earlier run.
void DetermineSupplyOrder(TNetwerk& network) {
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TLinkLists<TVolgRecord> lists(count);
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || !IsBranchActive(b)) continue;
    AddVolgLinks(lists, Idx(network, b->FirstKnoop), Idx(network, b->SecKnoop), b, IsBranchSideClosed(*b, 1),
                 IsBranchSideClosed(*b, 2));
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
    TKnooppunt* nodes[3] = {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    // A three-winding transformer becomes three pairwise links that carry the same object. OrderOf
    // therefore finds it already numbered when a second pair is walked, and it keeps its first
    // number.
    static constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& p : pairs) {
      AddVolgLinks(lists, Idx(network, nodes[p[0]]), Idx(network, nodes[p[1]]), t,
                   IsThreeWindingTransformerSideClosed(*t, p[0] + 1), IsThreeWindingTransformerSideClosed(*t, p[1] + 1));
    }
  }
  // Zero means "not numbered yet" during the walk, so numbers from an earlier run have to go
  // first; otherwise the walk would skip those objects and leave them without a group. Inactive
  // objects are reset as well, although they have no links.
  for (TTak* b : network.TakLijst)
    if (b != nullptr) b->Volgnummer = 0, b->VoedingsgroepInt = 0;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) t->Volgnummer = 0, t->VoedingsgroepInt = 0;

  std::vector<int32_t> order(count, 0);
  std::vector<TKardonObject*> via(count, nullptr);
  std::vector<int32_t> group(count, 0);
  int32_t counter = 0;
  int32_t groupNr = 0;
  std::vector<std::pair<std::size_t, std::size_t>> path;  // (node, next record)
  // Numbers a node on its first arrival and puts it on the path; a node that already has a number
  // is left alone, which is what ends the walk in a ring. A start node has no object it was
  // reached through, so its via stays null.
  auto enter = [&](std::size_t node, TKardonObject* through) {
    if (order[node] != 0) return;
    via[node] = through;
    order[node] = counter = CheckedAdd(counter, 1);
    group[node] = groupNr;
    path.emplace_back(node, lists.Head(node));
  };
  // The path vector takes the place of recursion, so a long feeder does not deepen the call stack.
  // The top entry remembers which record of its node comes next, and a node is popped once its
  // records are used up.
  auto visit = [&](std::size_t start) {
    enter(start, nullptr);
    while (!path.empty()) {
      auto& [node, entry] = path.back();
      if (entry == TLinkLists<TVolgRecord>::None) {
        path.pop_back();
        continue;
      }
      const TVolgRecord r = lists[entry];
      // The position moves on before enter is called, because enter can grow the path and so
      // invalidate the references node and entry. Nothing may use them after that call.
      entry = lists.Next(entry);
      int32_t& viaOrder = OrderOf(r.Via);
      // The object is numbered before the node behind it, and also when that node was reached
      // earlier. The branch that closes a ring thus gets a number and a group too.
      if (viaOrder == 0) {
        viaOrder = counter = CheckedAdd(counter, 1);
        r.Via->VoedingsgroepInt = static_cast<int16_t>(groupNr);
      }
      if (r.Verder) enter(r.Buur, r.Via);
    }
  };
  // Nodes with an active source start first, and a node with a controlling generator starts a
  // group only if no source reached it. Two sources in one connected part share a group: the first
  // walk numbers both nodes, so the second source is skipped by the order test.
  for (auto starts : {NodeHasActiveSource, NodeHasControllingGenerator}) {
    for (std::size_t i = 0; i < count; ++i) {
      const TKnooppunt* n = network.KnoopLijst[i];
      if (n == nullptr || order[i] != 0 || !IsNodeActive(n) || !starts(*n)) continue;
      groupNr = CheckedAdd(groupNr, 1);
      visit(i);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    TKnooppunt* n = network.KnoopLijst[i];
    if (n == nullptr) continue;
    // A node that no walk reached gets the marker value instead of 0, with a null VolgVia and
    // group 0.
    n->Volgnummer = order[i] != 0 ? order[i] : VolgnummerOnbereikt;
    n->VolgVia = via[i];
    n->VoedingsgroepInt = static_cast<int16_t>(group[i]);
    for (TElement* e : n->ElementLijst) {
      if (e == nullptr) continue;
      // An element follows the group of its node only while it is switched on and active;
      // otherwise it belongs to group 0.
      e->VoedingsgroepInt = IsElementClosed(*e) && IsElementActive(e) ? n->VoedingsgroepInt : int16_t{0};
    }
  }
  // Only now can the remaining zeros be replaced, since the walk itself tests for 0.
  for (TTak* b : network.TakLijst)
    if (b != nullptr && b->Volgnummer == 0) b->Volgnummer = VolgnummerOnbereikt;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr && t->Volgnummer == 0) t->Volgnummer = VolgnummerOnbereikt;
  // Secondary objects copy the group of the object they sit on, so they come last, after nodes,
  // elements and branches have theirs.
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    s->VoedingsgroepInt =
        IsSecondaryActive(s) && s->KardonObject != nullptr ? s->KardonObject->VoedingsgroepInt : int16_t{0};
  }
}

namespace {

struct TAfstandRecord {
  std::size_t Buur;
  int64_t Gewicht;
};

// Turns a length or resistance into a whole weight; infinities and NaN become 0, as casting them
// to an integer is undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int64_t RoundHalfEven(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int64_t>(std::nearbyint(x));
}

// Gives the distance a branch adds in the search for the nearest supply. Cables and connections
// count by length, the other kinds by a fixed amount.
int64_t BranchWeight(const TTak& b) {
  switch (GetBranchKindCode(&b)) {
    case tkVerbinding: {
      const auto& c = static_cast<const TVerbinding&>(b);
      const int64_t length = RoundHalfEven(GetConnectionTotalByKey(c, false, 0, "lengte", 0));
      // The test uses the rounded length: 9.6 becomes 10 and is used as it is, while 9.4 becomes 9
      // and the weight comes from R instead, so that R = 0.0012 gives 12.
      if (length < 10) return RoundHalfEven(GetConnectionTotalByKey(c, false, 0, "R", 0) * 10000);
      return length;
    }
    case tkKabel:
      return RoundHalfEven(GetCableLength(static_cast<const TKabel&>(b)));
    case tkTrafo:
    case tkSpecialTrafo:
      return 10;
    case tkSmoorSpoel:
      return 5;
    default:
      return 1;
  }
}

}  // namespace

// Gives each node the number of its nearest supply point in Voedingnabij, or 0 if none reaches it.
// With transformerStarts the lower-voltage side of a conducting transformer is a supply point as
// well, and distances do not run across voltage levels.
void DetermineNearestSupply(TNetwerk& network, bool transformerStarts, std::vector<TKnooppunt*>* supplyPoints) {
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TLinkLists<TAfstandRecord> lists(count);
  auto link = [&](const TKnooppunt* a, const TKnooppunt* b, int64_t w) {
    const std::ptrdiff_t i = Idx(network, a);
    const std::ptrdiff_t j = Idx(network, b);
    if (i < 0 || j < 0) return;
    lists.Add(static_cast<std::size_t>(j), {static_cast<std::size_t>(i), w});
    lists.Add(static_cast<std::size_t>(i), {static_cast<std::size_t>(j), w});
  };
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !IsBranchConducting(*b) || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    // Leaving out links between different nominal voltages keeps each search within its own level.
    // Three-winding transformers are left out below for the same mode.
    if (transformerStarts && b->FirstKnoop->Unom != b->SecKnoop->Unom) continue;
    link(b->FirstKnoop, b->SecKnoop, BranchWeight(*b));
  }
  if (!transformerStarts) {
    for (const TDwTrafo* t : network.DwTrafoLijst) {
      if (t == nullptr) continue;
      if (IsThreeWindingPairClosed(*t, 1)) link(t->FirstKnoop, t->SecKnoop, 10);
      if (IsThreeWindingPairClosed(*t, 2)) link(t->FirstKnoop, t->ThirdKnoop, 10);
      if (IsThreeWindingPairClosed(*t, 3)) link(t->SecKnoop, t->ThirdKnoop, 10);
    }
  }

  // Distance 0 means not reached, which is why a supply point starts at 1 and not at 0. A link of
  // weight 0 then still gives its neighbour a distance that counts as reached.
  std::vector<int64_t> distance(count, 0);
  std::vector<int32_t> point(count, 0);
  int32_t points = 0;
  // The null entry takes index 0, so with a vector that was empty on entry the numbers in
  // Voedingnabij are indexes into it and 0 leads to null.
  if (supplyPoints != nullptr) supplyPoints->push_back(nullptr);
  // The spreading keeps a node's supply point unless a later one comes strictly nearer; a
  // shortest-path search from each supply point in turn gives exactly that result, at the
  // cost of one pass over the region the point wins.
  using TItem = std::pair<int64_t, std::size_t>;
  std::priority_queue<TItem, std::vector<TItem>, std::greater<>> queue;
  // Makes the node a supply point at distance 1, even if an earlier one had reached it, and
  // spreads from there. The queue is empty again on return, so the next call can share it.
  auto newPoint = [&](const TKnooppunt* node) {
    const std::ptrdiff_t i = Idx(network, node);
    if (i < 0) return;
    if (supplyPoints != nullptr) {
      supplyPoints->push_back(const_cast<TKnooppunt*>(node));
      points = NarrowCast<int32_t>(supplyPoints->size() - 1);
    } else {
      points = CheckedAdd(points, 1);
    }
    distance[static_cast<std::size_t>(i)] = 1;
    point[static_cast<std::size_t>(i)] = points;
    queue.emplace(1, static_cast<std::size_t>(i));
    while (!queue.empty()) {
      const auto [d, u] = queue.top();
      queue.pop();
      // A node can be queued more than once when a shorter route turns up; entries whose distance
      // is out of date are dropped here.
      if (d != distance[u] || point[u] != points) continue;
      for (std::size_t e = lists.Head(u); e != TLinkLists<TAfstandRecord>::None; e = lists.Next(e)) {
        const TAfstandRecord& r = lists[e];
        const int64_t nd = d + r.Gewicht;
        // On a tie the earlier point wins. With sources A and B each at weight 100 from node M, A
        // puts M at 101; B also offers 101, which is not less, so M stays with A.
        if (distance[r.Buur] == 0 || distance[r.Buur] > nd) {
          distance[r.Buur] = nd;
          point[r.Buur] = points;
          queue.emplace(nd, r.Buur);
        }
      }
    }
  };
  for (const TKnooppunt* n : network.KnoopLijst)
    if (n != nullptr && IsNodeActive(n) && NodeHasActiveSource(*n)) newPoint(n);
  // A generator becomes a supply point only if its node is still unreached, so this loop has to
  // follow the one for the sources.
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    if (n != nullptr && distance[i] == 0 && IsNodeActive(n) && NodeHasControllingGenerator(*n)) newPoint(n);
  }
  if (transformerStarts) {
    for (const TTak* b : network.TakLijst) {
      if (b == nullptr || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
      const bool conducts = IsBranchConducting(*b);
      // The strict comparisons let at most one end qualify, the one with the lower nominal
      // voltage. A branch between equal voltages starts nothing.
      if (b->SecKnoop->Unom < b->FirstKnoop->Unom && conducts && IsNodeActive(b->SecKnoop)) newPoint(b->SecKnoop);
      if (b->FirstKnoop->Unom < b->SecKnoop->Unom && conducts && IsNodeActive(b->FirstKnoop))
        newPoint(b->FirstKnoop);
    }
    for (const TDwTrafo* t : network.DwTrafoLijst) {
      if (t == nullptr) continue;
      struct Case {
        int pair;
        TKnooppunt* lower;
        TKnooppunt* other;
      };
      // Each winding pair is listed twice with the roles swapped, so the voltage test picks the
      // lower side whichever way round the windings are. The pair number is the one
      // IsThreeWindingPairClosed was given when the links were built above.
      const Case cases[6] = {{1, t->SecKnoop, t->FirstKnoop},  {1, t->FirstKnoop, t->SecKnoop},
                             {2, t->ThirdKnoop, t->FirstKnoop}, {2, t->FirstKnoop, t->ThirdKnoop},
                             {3, t->ThirdKnoop, t->SecKnoop},  {3, t->SecKnoop, t->ThirdKnoop}};
      for (const Case& c : cases) {
        if (c.lower == nullptr || c.other == nullptr) continue;
        if (c.lower->Unom < c.other->Unom && IsThreeWindingPairClosed(*t, c.pair) && IsNodeActive(c.lower))
          newPoint(c.lower);
      }
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    if (TKnooppunt* n = network.KnoopLijst[i]) n->Voedingnabij = static_cast<int16_t>(point[i]);
}

// The groups are determined anew first, because the selection compares the VoedingsgroepInt values
// that walk writes.
void SelectSupplyGroupOnSheet(TNetwerk& network, const TSheet* sheet) {
  DetermineSupplyOrder(network);
  SelectByNumber(
      network, sheet, [](const TKardonObject* o) { return o->VoedingsgroepInt; }, [](TMarks&) {});
}

void SelectSupplyGroupInNetwork(TNetwerk& network) { SelectSupplyGroupOnSheet(network, nullptr); }

}  // namespace wexa
