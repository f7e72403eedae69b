// Traces: what can be reached from a start over closed switches, and which objects belong.
#include <cstddef>
#include <vector>

#include "core/editing/buurlijsten.h"
#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

using namespace topologie_hulp;

namespace {

// Finds the nodes that can be reached from a start over closed switches and turns the outcome into
// a selection. TraceFrom builds directed links per node, floods them depth first and leaves the
// result in TraceBool; the other trace functions choose its start and first step. The tests read
// TraceBool afterwards, so a trace has to run before them, and a new trace overwrites the previous
// one. Their start arguments decide which objects at the start node itself belong; passing null
// there excludes nothing at that node.
struct TTraceRecord {
  std::size_t Buur;
};

}  // namespace

void TraceFrom(TNetwerk& network, TKnooppunt* start, TTak* branch, TDwTrafo* transformer, int32_t windingChoice,
               bool downOnly, bool upOnly) {
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TLinkLists<TTraceRecord> lists(count);
  // The links by which a trace through one object leaves the start: a branch uses slot 0, a
  // three-winding transformer one slot per winding pair. None means that way out is closed, not
  // chosen or barred by voltage.
  std::size_t slot[3] = {TLinkLists<TTraceRecord>::None, TLinkLists<TTraceRecord>::None,
                         TLinkLists<TTraceRecord>::None};
  auto allowed = [&](const TKnooppunt* to, const TKnooppunt* from) {
    // Voltages are compared link by link, not with the start, so a downward trace that went from
    // 10 to 0.4 cannot climb back to 10 elsewhere. With both flags set, just links between equal
    // voltages remain.
    return (!downOnly || to->Unom <= from->Unom) && (!upOnly || to->Unom >= from->Unom);
  };
  // A record in from's list towards to; returns its entry or None.
  auto record = [&](TKnooppunt* from, TKnooppunt* to) -> std::size_t {
    const std::ptrdiff_t i = Idx(network, from);
    const std::ptrdiff_t j = Idx(network, to);
    // The voltage rule is settled while the links are built, so the flood needs no test of its
    // own. An end outside the node list gives no link.
    if (i < 0 || j < 0 || !allowed(to, from)) return TLinkLists<TTraceRecord>::None;
    return lists.Add(static_cast<std::size_t>(i), {static_cast<std::size_t>(j)});
  };
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || !IsBranchConducting(*b)) continue;
    // Both directions are recorded separately because the voltage rule may admit just one of them.
    // With downOnly, a 10 to 0.4 transformer gets the link towards 0.4 and none back.
    const std::size_t inSecond = record(b->SecKnoop, b->FirstKnoop);
    if (b == branch && b->SecKnoop == start) slot[0] = inSecond;
    const std::size_t inFirst = record(b->FirstKnoop, b->SecKnoop);
    if (b == branch && b->FirstKnoop == start) slot[0] = inFirst;
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    TKnooppunt* nodes[3] = {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    static constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int p = 0; p < 3; ++p) {
      if (!IsThreeWindingPairClosed(*t, p + 1)) continue;
      TKnooppunt* a = nodes[pairs[p][0]];
      TKnooppunt* b = nodes[pairs[p][1]];
      const std::size_t inB = record(b, a);
      const std::size_t inA = record(a, b);
      if (t != transformer) continue;
      const std::size_t leaving = a == start ? inA : b == start ? inB : TLinkLists<TTraceRecord>::None;
      if (leaving == TLinkLists<TTraceRecord>::None) continue;
      bool take = false;
      // The choice counts the two windings other than the start's in the order first, second,
      // third. From the second winding, 1 takes pair 0 to the first and 2 takes pair 2 to the
      // third; from the third winding, 1 takes pair 1 to the first and 2 takes pair 2 to the
      // second. Pair 1 needs the extra test because the first winding is the lower-numbered one
      // seen from the third, while the third is the higher-numbered one seen from the first.
      if (p == 0) take = windingChoice == 0 || windingChoice == 1;
      if (p == 1) take = start == t->ThirdKnoop ? (windingChoice == 0 || windingChoice == 1)
                                                : (windingChoice == 0 || windingChoice == 2);
      if (p == 2) take = windingChoice == 0 || windingChoice == 2;
      if (take) slot[p] = leaving;
    }
  }

  std::vector<int32_t> label(count, 0);
  std::vector<bool> blocked(count, false);
  const std::ptrdiff_t s = Idx(network, start);
  const bool through = branch != nullptr || transformer != nullptr;
  if (s >= 0 && through && start->Railsysteem != nullptr && !start->Railsysteem->Deleted) {
    // The start's busbar system: the trace leaving through one feeder may not come back
    // into the station through another one.
    std::vector<TKnooppunt*> todo = {start};
    blocked[static_cast<std::size_t>(s)] = true;
    while (!todo.empty()) {
      TKnooppunt* n = todo.back();
      todo.pop_back();
      auto follow = [&](TTak* b, TKnooppunt* far) {
        // The block spreads over conducting link branches between nodes that have a live busbar
        // system; any other branch kind, such as an outgoing feeder, ends it.
        if (b == nullptr || GetBranchKindCode(b) != tkLink || !IsBranchConducting(*b) || far == nullptr) return;
        if (far->Railsysteem == nullptr || far->Railsysteem->Deleted) return;
        const std::ptrdiff_t f = Idx(network, far);
        if (f < 0 || blocked[static_cast<std::size_t>(f)]) return;
        blocked[static_cast<std::size_t>(f)] = true;
        todo.push_back(far);
      };
      for (TTak* b : n->FirstTakken) follow(b, b == nullptr ? nullptr : b->SecKnoop);
      for (TTak* b : n->SecTakken) follow(b, b == nullptr ? nullptr : b->FirstKnoop);
    }
    // The start was marked just to keep this walk from returning to it; it is itself part of the
    // trace.
    blocked[static_cast<std::size_t>(s)] = false;
  }
  int32_t counter = 0;
  std::vector<std::pair<std::size_t, std::size_t>> path;
  auto flood = [&](std::size_t from) {
    label[from] = ++counter;
    path.emplace_back(from, lists.Head(from));
    while (!path.empty()) {
      // The pair holds a node and the next link to try there, which is what a recursive call would
      // keep on the stack.
      auto& [node, entry] = path.back();
      if (entry == TLinkLists<TTraceRecord>::None) {
        path.pop_back();
        continue;
      }
      const std::size_t q = lists[entry].Buur;
      // Advance before the emplace_back below: that call may reallocate path and leave the
      // reference entry dangling.
      entry = lists.Next(entry);
      if (label[q] == 0 && !blocked[q]) {
        label[q] = ++counter;
        path.emplace_back(q, lists.Head(q));
      }
    }
  };
  if (s >= 0) {
    if (through) {
      for (std::size_t r : slot) {
        if (r == TLinkLists<TTraceRecord>::None) continue;
        // Labelling the start before the flood keeps the trace from entering it again, so its
        // other links are not followed.
        label[static_cast<std::size_t>(s)] = ++counter;
        // The first step does not look at blocked, so a trace through a link branch still reaches
        // the far node inside the same busbar system. The label test skips a second winding that
        // the flood from the first one already reached.
        if (label[lists[r].Buur] == 0) flood(lists[r].Buur);
      }
    } else {
      flood(static_cast<std::size_t>(s));
    }
  }
  // Every node is rewritten, which also clears the previous trace. When the start is not in the
  // list all labels are 0 and no node stays marked.
  for (std::size_t i = 0; i < count; ++i)
    if (TKnooppunt* n = network.KnoopLijst[i]) n->TraceBool = IsNodeActive(n) && label[i] != 0;
  // The start counts even when no link leaves it, for instance when the chosen branch is open.
  if (s >= 0) start->TraceBool = true;
}

void TraceFromNode(TNetwerk& network, TKnooppunt* node, bool downOnly, bool upOnly) {
  TraceFrom(network, node, nullptr, nullptr, 0, downOnly, upOnly);
}

void TraceThroughBranch(TNetwerk& network, TKnooppunt* node, TTak* branch, bool downOnly, bool upOnly) {
  TraceFrom(network, node, branch, nullptr, 0, downOnly, upOnly);
}

void TraceThroughThreeWindingTransformer(TNetwerk& network, TKnooppunt* node, TDwTrafo* transformer,
                                         int32_t windingChoice, bool downOnly, bool upOnly) {
  TraceFrom(network, node, nullptr, transformer, windingChoice, downOnly, upOnly);
}

void TraceFromElement(TNetwerk& network, TElement* element, bool downOnly, bool upOnly) {
  // An element that is null or out of service gives a null start, so the trace just clears the old
  // marks.
  TKnooppunt* start = element != nullptr && IsElementInService(*element) ? element->Knooppunt : nullptr;
  TraceFrom(network, start, nullptr, nullptr, 0, downOnly, upOnly);
}

void TraceFromSecondary(TNetwerk& network, TSecundair* secondary, bool downOnly, bool upOnly) {
  TKnooppunt* node = GetSecondaryNode(secondary);
  TKardonObject* carrier = secondary != nullptr ? secondary->KardonObject : nullptr;
  switch (GetObjectKindCode(carrier)) {
    case okTak:
      TraceFrom(network, node, static_cast<TTak*>(carrier), nullptr, 0, downOnly, upOnly);
      break;
    case okDwTrafo:
      TraceFrom(network, node, nullptr, static_cast<TDwTrafo*>(carrier), 0, downOnly, upOnly);
      break;
    // A secondary object on an element, or without a carrier, has nothing beyond it to walk; this
    // call clears the marks of the last trace.
    default:
      TraceFrom(network, nullptr, nullptr, nullptr, 0, downOnly, upOnly);
      break;
  }
  // TraceFrom marks its start unconditionally, so the mark has to be taken off afterwards.
  if (node != nullptr) node->TraceBool = false;
}

bool IsNodeTraced(const TKnooppunt* node) { return node != nullptr && node->TraceBool && IsNodeActive(node); }

bool IsElementTraced(const TElement* element, const TKnooppunt* startNode, const TElement* startElement) {
  if (element == nullptr) return false;
  if (element == startElement) return true;
  // Elements on the given start node lie behind the point where the trace leaves, so they are left
  // out, apart from the start element accepted above.
  return element->Knooppunt != startNode && IsNodeTraced(element->Knooppunt) && IsElementInService(*element);
}

namespace {

// The branch rule for one pair of ends.
bool PairTraced(const TKnooppunt* a, bool conductsA, const TKnooppunt* b, bool conductsB,
                const TKnooppunt* startNode, bool isStart) {
  const bool ta = IsNodeTraced(a);
  const bool tb = IsNodeTraced(b);
  // With both nodes traced, one conducting end away from the start node is enough. A parallel
  // feeder between the start and a traced node therefore belongs if it is closed at that far node.
  if (ta && tb) return (a != startNode && conductsA) || (b != startNode && conductsB);
  // One traced node with a closed end is enough, so a cable that is open at its far side still
  // belongs. At the start node this holds just for the start object: a trace through feeder X does
  // not take in feeder Y leaving the same node.
  if (ta) return (a != startNode || isStart) && conductsA;
  if (tb) return (b != startNode || isStart) && conductsB;
  return false;
}

}  // namespace

bool IsBranchTraced(const TTak* branch, const TKnooppunt* startNode, const TTak* startBranch) {
  if (branch == nullptr || !IsBranchActive(branch)) return false;
  return PairTraced(branch->FirstKnoop, IsBranchEndConducting(*branch, 1), branch->SecKnoop,
                    IsBranchEndConducting(*branch, 2), startNode, branch == startBranch);
}

bool IsThreeWindingTransformerTraced(const TDwTrafo* t, const TKnooppunt* startNode, const TDwTrafo* startTransformer) {
  if (t == nullptr || !IsThreeWindingTransformerActive(t)) return false;
  const bool isStart = t == startTransformer;
  // One qualifying pair is enough, so a transformer reached at a single closed winding belongs
  // even when its other windings are open.
  return PairTraced(t->FirstKnoop, t->_FirstClosed, t->SecKnoop, t->_SecClosed, startNode, isStart) ||
         PairTraced(t->FirstKnoop, t->_FirstClosed, t->ThirdKnoop, t->_ThirdClosed, startNode, isStart) ||
         PairTraced(t->SecKnoop, t->_SecClosed, t->ThirdKnoop, t->_ThirdClosed, startNode, isStart);
}

bool IsSecondaryTraced(const TSecundair* secondary, const TKnooppunt* startNode, const TTak* startBranch,
                       const TSecundair* startSecondary, const TElement* startElement,
                       const TKnooppunt* elementStartNode, const TDwTrafo* startTransformer) {
  if (secondary == nullptr) return false;
  // This comes before the activity test, so the start object belongs to its own trace even when it
  // is inactive.
  if (secondary == startSecondary) return true;
  if (!IsSecondaryActive(secondary)) return false;
  TKardonObject* c = secondary->KardonObject;
  switch (GetObjectKindCode(c)) {
    case okTak:
      return IsBranchTraced(static_cast<const TTak*>(c), startNode, startBranch);
    case okDwTrafo:
      return IsThreeWindingTransformerTraced(static_cast<const TDwTrafo*>(c), startNode, startTransformer);
    case okElement:
      return IsElementTraced(static_cast<const TElement*>(c), elementStartNode, startElement);
    default:
      return false;
  }
}

void SelectTraced(TNetwerk& network, const TKnooppunt* startNode, const TTak* startBranch,
                  const TSecundair* startSecondary, const TElement* startElement, const TKnooppunt* elementStartNode,
                  const TDwTrafo* startTransformer) {
  auto select = [](TKardonObject* o, bool traced) {
    // The lists may hold null, for which the trace tests return false; the condition then stops
    // before the pointer is used.
    if (traced && IsObjectVisible(o)) o->Selected = true;
  };
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr) continue;
    select(n, IsNodeTraced(n));
    for (TElement* e : n->ElementLijst) select(e, IsElementTraced(e, elementStartNode, startElement));
  }
  for (TTak* b : network.TakLijst) select(b, IsBranchTraced(b, startNode, startBranch));
  for (TDwTrafo* t : network.DwTrafoLijst) select(t, IsThreeWindingTransformerTraced(t, startNode, startTransformer));
  for (TSecundair* s : network.SecundairLijst) {
    select(s, IsSecondaryTraced(s, startNode, startBranch, startSecondary, startElement, elementStartNode,
                                startTransformer));
  }
}

void SelectTraceFromNode(TNetwerk& network, TKnooppunt* node, bool downOnly, bool upOnly) {
  TraceFromNode(network, node, downOnly, upOnly);
  // Without a start node, all feeders and elements at the node are judged like those at any other
  // traced node.
  SelectTraced(network, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void SelectTraceThroughBranch(TNetwerk& network, TKnooppunt* node, TTak* branch, bool downOnly, bool upOnly) {
  TraceThroughBranch(network, node, branch, downOnly, upOnly);
  // The node is passed for branches and for elements alike, which keeps its other feeders and its
  // own elements out of the selection.
  SelectTraced(network, node, branch, nullptr, nullptr, node, nullptr);
}

void SelectTraceThroughThreeWindingTransformer(TNetwerk& network, TKnooppunt* node, TDwTrafo* transformer,
                                               bool downOnly, bool upOnly) {
  TraceThroughThreeWindingTransformer(network, node, transformer, 0, downOnly, upOnly);
  SelectTraced(network, node, nullptr, nullptr, nullptr, node, transformer);
}

void SelectTraceFromElement(TNetwerk& network, TElement* element, bool downOnly, bool upOnly) {
  TraceFromElement(network, element, downOnly, upOnly);
  // The other elements on the same node are included too. If the element is out of service no node
  // is traced, and it can be selected alone.
  SelectTraced(network, nullptr, nullptr, nullptr, element, nullptr, nullptr);
}

void SelectTraceFromSecondary(TNetwerk& network, TSecundair* secondary, bool downOnly, bool upOnly) {
  TraceFromSecondary(network, secondary, downOnly, upOnly);
  // No start node is needed because its mark was removed: the carrier is picked up through its far
  // node, and other feeders at the own node find no traced end there.
  SelectTraced(network, nullptr, nullptr, secondary, nullptr, nullptr, nullptr);
}

}  // namespace wexa
