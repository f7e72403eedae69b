// Protection groups: the parts of the network between fuses and circuit breakers.
#include <cstddef>
#include <vector>

#include "core/editing/buurlijsten.h"
#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/engineering/secundairhulp.h"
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

// One closed phase is enough: an end with L1 and L3 open but L2 closed still counts as connected
// when the groups are formed.
bool AnyFirstPhaseClosed(const TTak& b) { return b.First_s_L1 || b.First_s_L2 || b.First_s_L3; }
bool AnySecondPhaseClosed(const TTak& b) { return b.Sec_s_L1 || b.Sec_s_L2 || b.Sec_s_L3; }

bool HasRelayFunction(const TVermogenSchakelaar& v) {
  return v.Stroom1 || v.Stroom2 || v.Aard1 || v.Aard2 || v.Onbalans || v.Spanning || v.Distantie;
}

// An active fuse always ends a group. An active circuit breaker does too when protectionOnly is
// false; when it is true, the breaker must have a relay function, a thermal part or a differential
// part. The open or closed state of the switch plays no role here.
bool IsBoundary(const TSecundair& s, bool protectionOnly) {
  if (!IsSecondaryActive(&s)) return false;
  switch (GetSecondaryKindCode(&s)) {
    case skSmeltVeiligheid:
      return true;
    case skVermogenSchakelaar: {
      const auto& v = static_cast<const TVermogenSchakelaar&>(s);
      return !protectionOnly || HasRelayFunction(v) || v.Thermisch.Aanwezig || v.Differentiaal.Aanwezig;
    }
    default:
      return false;
  }
}

}  // namespace

// Reads LLBool[1] and LLBool[2] as boundary marks for the first and second side, so the answer
// depends on the marks DetermineProtectionGroups has set just before. A mark on either side is
// enough to keep the two nodes apart.
bool BranchPassesGroup(const TTak* b) {
  return b != nullptr && IsBranchActive(b) && AnyFirstPhaseClosed(*b) && !b->LLBool[1] && AnySecondPhaseClosed(*b) &&
         !b->LLBool[2];
}

// Pair 1 is first with second winding, 2 is first with third, 3 is second with third; another
// number gives false. Slot 0 of the array is a filler, so that the index equals the side number
// used in LLBool.
bool ThreeWindingPairPassesGroup(const TDwTrafo* t, int32_t pair) {
  if (t == nullptr || !IsThreeWindingTransformerActive(t)) return false;
  const bool closed[4] = {false, t->_FirstClosed && !t->LLBool[1], t->_SecClosed && !t->LLBool[2],
                          t->_ThirdClosed && !t->LLBool[3]};
  switch (pair) {
    case 1:
      return closed[1] && closed[2];
    case 2:
      return closed[1] && closed[3];
    case 3:
      return closed[2] && closed[3];
    default:
      return false;
  }
}

// Status 0 equals neither rule number (1 or 2), so the next call of DetermineProtectionGroups
// recalculates even without force.
void ResetProtectionGroups(TNetwerk& network) {
  ForEachNetworkObject(network, [](TKardonObject* o) { o->GroepInt = 0; });
  network.GroepStatusGezet = 0;
}

// Returns the highest number handed out, or -1 when the existing numbers were kept, so the result
// is not always a count.
int32_t DetermineProtectionGroups(TNetwerk& network, bool protectionOnly, bool force) {
  const uint8_t rule = protectionOnly ? 2 : 1;
  // This test compares the rule alone and does not notice changes in the network. After such a
  // change the caller needs force or ResetProtectionGroups to get new numbers.
  if (!force && network.GroepStatusGezet == rule) return -1;
  ClearSwitchingGroups(network, 7);
  for (TSecundair* s : network.SecundairLijst) {
    // Zijde is used as an index into LLBool below, so values outside 1 to 3 are skipped.
    if (s == nullptr || s->KardonObject == nullptr || s->Zijde < 1 || s->Zijde > 3) continue;
    if (IsBoundary(*s, protectionOnly)) s->KardonObject->LLBool[s->Zijde] = true;
  }
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TNeighbourLists lists(count);
  auto link = [&](const TKnooppunt* a, const TKnooppunt* b) {
    // Edges and group numbers work with positions in KnoopLijst. A connection with an end that has
    // no position is left out.
    const std::ptrdiff_t i = Idx(network, a);
    const std::ptrdiff_t j = Idx(network, b);
    if (i >= 0 && j >= 0) lists.AddEdge(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  };
  for (const TTak* b : network.TakLijst)
    if (BranchPassesGroup(b)) link(b->FirstKnoop, b->SecKnoop);
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    // The pairs are tested separately: with a fuse at the third winding, pairs 2 and 3 fail but
    // the first and second node are still joined.
    if (ThreeWindingPairPassesGroup(t, 1)) link(t->FirstKnoop, t->SecKnoop);
    if (ThreeWindingPairPassesGroup(t, 2)) link(t->FirstKnoop, t->ThirdKnoop);
    if (ThreeWindingPairPassesGroup(t, 3)) link(t->SecKnoop, t->ThirdKnoop);
  }
  // Zero means not numbered yet. The flood enters only such nodes, so a node never changes group.
  std::vector<int32_t> group(count, 0);
  int32_t counter = 0;
  auto flood = [&](std::size_t i) {
    counter = CheckedAdd(counter, 1);
    lists.Flood(
        i, [&](std::size_t q) { return group[q] == 0; }, [&](std::size_t q) { group[q] = counter; });
  };
  // Nodes with a source go first and get the lowest numbers. With A (source) joined to B, a loose
  // C and a source D, A and B get 1, D gets 2 and the next pass gives C 3.
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    if (n != nullptr && group[i] == 0 && IsNodeActive(n) && NodeHasActiveSource(*n)) flood(i);
  }
  // What is left here has no path to a source node. Island nodes are not used as a starting point.
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    if (n != nullptr && group[i] == 0 && !IsNodeIsland(network, n)) flood(i);
  }
  for (std::size_t i = 0; i < count; ++i) {
    TKnooppunt* n = network.KnoopLijst[i];
    if (n == nullptr) continue;
    n->GroepInt = group[i];
    for (TElement* e : n->ElementLijst) {
      if (e == nullptr) continue;
      if (IsElementIsland(network, e)) {
        e->GroepInt = 0;
      } else if (e->LLBool[1]) {
        // An element behind its own boundary is a group by itself. It takes the next number after
        // the node groups: if the floods ended at 3, the first such element gets 4.
        e->GroepInt = counter = CheckedAdd(counter, 1);
      } else {
        e->GroepInt = n->GroepInt;
      }
    }
  }
  auto ownOrShared = [&](TKardonObject* o, int32_t k) {
    // A number below 1 means that no connected end supplied a group, so the object gets a new one
    // of its own.
    o->GroepInt = k >= 1 ? k : (counter = CheckedAdd(counter, 1));
  };
  for (TTak* b : network.TakLijst) {
    if (b == nullptr) continue;
    if (IsBranchIsland(network, b)) {
      b->GroepInt = 0;
      continue;
    }
    int32_t k = 0;
    if (AnyFirstPhaseClosed(*b) && !b->LLBool[1] && b->FirstKnoop != nullptr) k = b->FirstKnoop->GroepInt;
    // The second side overwrites the first. With a fuse on the first side and the second node in
    // group 2, the branch gets 2; with fuses on both sides k stays 0 and ownOrShared gives a new
    // number.
    if (AnySecondPhaseClosed(*b) && !b->LLBool[2] && b->SecKnoop != nullptr) k = b->SecKnoop->GroepInt;
    ownOrShared(b, k);
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    if (IsThreeWindingTransformerIsland(network, t)) {
      t->GroepInt = 0;
      continue;
    }
    int32_t k = 0;
    const TKnooppunt* nodes[4] = {nullptr, t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    const bool closed[4] = {false, t->_FirstClosed, t->_SecClosed, t->_ThirdClosed};
    for (int w = 1; w <= 3; ++w)
      if (closed[w] && !t->LLBool[w] && nodes[w] != nullptr) k = nodes[w]->GroepInt;
    ownOrShared(t, k);
  }
  // Secondary objects come last because they copy the number of their carrier. Fuses fall under
  // default and keep 0, as they lie between groups.
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    s->GroepInt = 0;
    if (!IsSecondaryActive(s) || s->KardonObject == nullptr) continue;
    const int32_t carrier = s->KardonObject->GroepInt;
    switch (GetSecondaryKindCode(s)) {
      case skMeetveld:
      case skVerklikker:
        s->GroepInt = carrier;
        break;
      case skLastSchakelaar:
        if (GetSwitchPhaseState(s) == 1) s->GroepInt = carrier;
        break;
      case skVermogenSchakelaar:
        if (GetSwitchPhaseState(s) == 1 && protectionOnly &&
            !HasRelayFunction(static_cast<const TVermogenSchakelaar&>(*s)))
          s->GroepInt = carrier;
        break;
      default:
        break;
    }
  }
  ClearSwitchingGroups(network, 7);
  // The rule is stored after all numbers are in place, so that a later call may rely on them.
  network.GroepStatusGezet = rule;
  return counter;
}

namespace {

// Asks for rule 1 without force. Numbers left by rule 2 are replaced, while those of rule 1 are
// reused; the result -1 can be ignored because GroepInt is then already filled.
void SelectGroups(TNetwerk& network, const TSheet* sheet) {
  DetermineProtectionGroups(network, false, false);
  SelectByNumber(
      network, sheet, [](const TKardonObject* o) { return o->GroepInt; }, [](TMarks&) {});
}

}  // namespace

void SelectGroupOnSheet(TNetwerk& network, const TSheet* sheet) { SelectGroups(network, sheet); }
void SelectGroupInNetwork(TNetwerk& network) { SelectGroups(network, nullptr); }

}  // namespace wexa
