/*
 * Follows chosen conductors through the conductor graph and turns the result into selection flags.
 * DetermineConductorTrace floods the graph from the start conductors, copies the reached points to
 * WexaTrace of the nodes, and then derives the flags of elements and branches from those node
 * flags. The predicates and SelectTrace only read the stored flags, so a trace has to run before
 * them. The TraceConductors functions do both steps in that order, on one sheet or, with a null
 * sheet, for the whole network.
 */
#include "core/editing/geleidertrace.h"

#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// Whether the branch end carries conductor c by its data (the tests the conductor islands use).
bool EndCarries(const TTak& b, int side, int32_t c) {
  // The side matters only for the neutral; the other tests look at the branch as a whole.
  // Conductors 6 to 9 fall through to the last test.
  if (c <= 3) return HasBranchPhaseConductorData(b);
  if (c == 4) return HasBranchNeutralConductor(b, side);
  if (c == 5) return HasBranchEarthConductorData(b);
  return HasBranchExtraConductorData(b);
}

}  // namespace

// A start node that is null or not in the network leaves every point unreached, but the flags are
// still rewritten, so the result of an earlier trace is cleared.
void DetermineConductorTrace(TNetwerk& network, TKnooppunt* s, TTak* b, TGeleiderBooleanArray chosen) {
  TNeighbourLists graph = BuildConductorGraph(network);
  const std::size_t count = network.KnoopLijst.size();
  std::vector<bool> reached(graph.PointCount(), false);
  const std::ptrdiff_t si = s != nullptr ? NodeIndexInNetwork(network, s) : -1;
  // All chosen conductors share one reached set, so a conductor already reached from an earlier
  // one is not flooded again.
  auto flood = [&](std::size_t p) {
    if (reached[p]) return;
    graph.Flood(
        p, [&](std::size_t q) { return !reached[q]; }, [&](std::size_t q) { reached[q] = true; });
  };
  if (si >= 0) {
    const auto start = static_cast<std::size_t>(si);
    if (b != nullptr) {
      const bool fromFirst = b->FirstKnoop == s;
      const bool fromSecond = b->SecKnoop == s;
      TKnooppunt* far = fromFirst ? b->SecKnoop : b->FirstKnoop;
      const std::ptrdiff_t fi = NodeIndexInNetwork(network, far);
      // Nothing is traced when the start node is neither end of the branch or the far node is not
      // in the network.
      for (int32_t c = 1; c <= 9; ++c) {
        if (!chosen[c] || fi < 0 || (!fromFirst && !fromSecond)) continue;
        // The edge of the branch that leaves this conductor of the start; with several, the
        // last one the graph holds.
        int32_t to = 0;
        // BranchJoinsConductors takes the first node's conductor first, so the arguments swap when
        // the trace starts at the second node. If a cable ties 1 at its first node to 2 at its
        // second, starting at the second node with c = 2 finds to = 1.
        for (int32_t p = 1; p <= 9; ++p) {
          const bool joins = fromFirst ? BranchJoinsConductors(*b, c, p) : BranchJoinsConductors(*b, p, c);
          if (joins) to = p;
        }
        if (to == 0) continue;
        // Marked before the flood, which enters only unreached points, so the flood cannot come
        // back through this conductor into the other branches of the start node.
        reached[ConductorPoint(start, c)] = true;
        flood(ConductorPoint(static_cast<std::size_t>(fi), to));
      }
    } else {
      for (int32_t c = 1; c <= 9; ++c)
        if (chosen[c]) flood(ConductorPoint(start, c));
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    TKnooppunt* n = network.KnoopLijst[i];
    if (n == nullptr) continue;
    // Node flags come first because the element and branch flags below are read from them. With
    // index 2 and conductor 4 the point is 24.
    for (int32_t c = 1; c <= 9; ++c) n->WexaTrace[c] = reached[ConductorPoint(i, c)];
    for (TElement* e : n->ElementLijst) {
      for (int32_t c = 1; c <= 9; ++c) {
        bool on = false;
        // In a trace through one branch, the start node's own elements lie behind the start and
        // stay unflagged, even though the node's conductors are marked.
        if (!(n == s && b != nullptr) && ElementHasConductor(*e, c)) {
          if (c <= 3 && GetElementKindCode(e) == ekAansluiting) {
            // The phases of this kind can sit on any node conductor: with k[1] = 2, phase 1 takes
            // the node's flag 2. A value outside 1..9 leaves the phase unflagged.
            const int8_t p = static_cast<TAansluiting*>(e)->k[c];
            on = p >= 1 && p <= 9 && n->WexaTrace[p];
          } else {
            on = n->WexaTrace[c];
          }
        }
        e->WexaTrace[c] = on;
      }
    }
  }
  for (TTak* br : network.TakLijst) {
    if (br == nullptr) continue;
    // Cleared before the tests below, so inactive and skipped branches do not keep flags from an
    // earlier trace.
    for (int32_t c = 1; c <= 9; ++c) br->WexaTrace[c] = false;
    if (!IsBranchActive(br)) continue;
    const uint8_t kind = GetBranchKindCode(br);
    if (kind == tkVerbinding) continue;
    for (int side = 1; side <= 2; ++side) {
      const TKnooppunt* end = side == 1 ? br->FirstKnoop : br->SecKnoop;
      // Other branches at the start node take nothing from that end in a trace through one branch;
      // they can still be flagged from their other end.
      if (end == nullptr || (end == s && b != nullptr && br != b)) continue;
      if (kind == tkKabel) {
        const auto* cable = static_cast<const TKabel*>(br);
        for (int32_t i = 1; i <= 9; ++i) {
          // The node flag is looked up under the connected conductor p, but the result is stored
          // under the cable's own number i. With Sec_k[1] = 3, a reached conductor 3 at the second
          // node flags cable conductor 1. One end is enough, so a cable open at the far side is
          // still flagged.
          const int8_t p = side == 1 ? cable->First_k[i] : cable->Sec_k[i];
          if (p < 1 || p > 9 || !IsBranchConductorSwitchClosed(*br, side, i) || !EndCarries(*br, side, i)) continue;
          if (end->WexaTrace[p]) br->WexaTrace[i] = true;
        }
        continue;
      }
      // Conductors 6 to 9 stay false for kinds other than links and cables.
      const int32_t last = kind == tkLink ? 9 : 5;
      for (int32_t c = 1; c <= last; ++c) {
        if (IsBranchConductorSwitchClosed(*br, side, c) && EndCarries(*br, side, c) && end->WexaTrace[c])
          br->WexaTrace[c] = true;
      }
    }
  }
}

namespace {

// One reached conductor is enough, unlike the island predicates, which need every conductor in the
// range.
bool AnyOf(const TGeleiderBooleanArray& t, bool phasesOnly) {
  for (int32_t c = 1; c <= (phasesOnly ? 3 : 9); ++c)
    if (t[c]) return true;
  return false;
}

}  // namespace

bool IsNodeInConductorTrace(const TKnooppunt& node, bool phasesOnly) { return AnyOf(node.WexaTrace, phasesOnly); }
bool IsElementInConductorTrace(const TElement& element, bool phasesOnly) {
  return AnyOf(element.WexaTrace, phasesOnly);
}
bool IsBranchInConductorTrace(const TTak& branch, bool phasesOnly) { return AnyOf(branch.WexaTrace, phasesOnly); }

// Judged by the phases of its carrier, whatever range the caller asked for: a carrier reached only
// on its neutral does not count.
bool IsSecondaryInConductorTrace(const TSecundair* secondary) {
  return secondary != nullptr && TestSecondaryPredicateNoSheet(secondary, 2) && secondary->KardonObject != nullptr &&
         IsObjectInConductorTrace(secondary->KardonObject, true);
}

bool IsObjectInConductorTrace(const TKardonObject* object, bool phasesOnly) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return IsNodeInConductorTrace(*static_cast<const TKnooppunt*>(object), phasesOnly);
    case okTak:
      return IsBranchInConductorTrace(*static_cast<const TTak*>(object), phasesOnly);
    case okElement:
      return IsElementInConductorTrace(*static_cast<const TElement*>(object), phasesOnly);
    case okSecundair:
      return IsSecondaryInConductorTrace(static_cast<const TSecundair*>(object));
    default:
      return false;
  }
}

namespace {

// Objects that fail the visibility test keep their Selected flag. All nine conductors count, so a
// node reached only on conductor 5 is selected.
void SelectTrace(TNetwerk& network, const TSheet* sheet) {
  const int32_t code = sheet != nullptr ? 8 : 7;
  auto set = [&](TKardonObject* o) {
    if (TestObjectPredicate(o, sheet, code)) o->Selected = IsObjectInConductorTrace(o, false);
  };
  for (TKnooppunt* n : network.KnoopLijst) {
    set(n);
    for (TElement* e : n->ElementLijst) set(e);
  }
  for (TTak* b : network.TakLijst) set(b);
  for (TSecundair* s : network.SecundairLijst) set(s);
}

// A null element clears every choice, and so does an inactive one, since ElementHasConductor
// requires an active element.
void DropMissingConductors(const TElement* element, TGeleiderBooleanArray& conductors) {
  for (int32_t c = 1; c <= 9; ++c)
    if (element == nullptr || !ElementHasConductor(*element, c)) conductors[c] = false;
}

// On a branch the trace goes only through that branch, away from the secondary object's node; on
// any other carrier it spreads from the node in all directions.
void TraceFromSecondary(TNetwerk& network, TSecundair* secondary, TGeleiderBooleanArray conductors) {
  TKnooppunt* node = GetSecondaryNode(secondary);
  TKardonObject* carrier = secondary != nullptr ? secondary->KardonObject : nullptr;
  if (GetObjectKindCode(carrier) == okTak) {
    DetermineConductorTrace(network, node, static_cast<TTak*>(carrier), conductors);
    // Cleared only after the trace, because the branch takes its flags from this node's flags. The
    // branch stays in the trace while the start node drops out of it.
    if (node != nullptr)
      for (int32_t c = 1; c <= 9; ++c) node->WexaTrace[c] = false;
  } else {
    DetermineConductorTrace(network, node, nullptr, conductors);
  }
}

}  // namespace

void SelectConductorTraceOnSheet(TNetwerk& network, const TSheet* sheet) { SelectTrace(network, sheet); }
void SelectConductorTraceInNetwork(TNetwerk& network) { SelectTrace(network, nullptr); }

void TraceConductorsFromNodeOnSheet(TNetwerk& network, const TSheet* sheet, TKnooppunt* node,
                                    TGeleiderBooleanArray conductors) {
  DetermineConductorTrace(network, node, nullptr, conductors);
  SelectTrace(network, sheet);
}
void TraceConductorsFromNodeInNetwork(TNetwerk& network, TKnooppunt* node, TGeleiderBooleanArray conductors) {
  DetermineConductorTrace(network, node, nullptr, conductors);
  SelectTrace(network, nullptr);
}
void TraceConductorsThroughBranchOnSheet(TNetwerk& network, const TSheet* sheet, TKnooppunt* node, TTak* branch,
                                         TGeleiderBooleanArray conductors) {
  DetermineConductorTrace(network, node, branch, conductors);
  SelectTrace(network, sheet);
}
void TraceConductorsThroughBranchInNetwork(TNetwerk& network, TKnooppunt* node, TTak* branch,
                                           TGeleiderBooleanArray conductors) {
  DetermineConductorTrace(network, node, branch, conductors);
  SelectTrace(network, nullptr);
}
void TraceConductorsFromElementOnSheet(TNetwerk& network, const TSheet* sheet, TElement* element,
                                       TGeleiderBooleanArray conductors) {
  DropMissingConductors(element, conductors);
  // A null element gives a null start, so the run clears the old trace and the visible objects are
  // deselected.
  DetermineConductorTrace(network, element != nullptr ? element->Knooppunt : nullptr, nullptr, conductors);
  SelectTrace(network, sheet);
}
void TraceConductorsFromElementInNetwork(TNetwerk& network, TElement* element, TGeleiderBooleanArray conductors) {
  // The null sheet makes SelectTrace work on the whole network; the conductors are filtered in the
  // called function.
  TraceConductorsFromElementOnSheet(network, nullptr, element, conductors);
}
void TraceConductorsFromSecondaryOnSheet(TNetwerk& network, const TSheet* sheet, TSecundair* secondary,
                                         TGeleiderBooleanArray conductors) {
  TraceFromSecondary(network, secondary, conductors);
  SelectTrace(network, sheet);
}
void TraceConductorsFromSecondaryInNetwork(TNetwerk& network, TSecundair* secondary,
                                           TGeleiderBooleanArray conductors) {
  TraceFromSecondary(network, secondary, conductors);
  SelectTrace(network, nullptr);
}

}  // namespace wexa
