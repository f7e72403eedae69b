/*
 * Follows single conductors through the network: every node gets a graph point per conductor, and
 * closed switches, cable landings and ties inside nodes become edges. Flooding that graph from the
 * sources and earthing points yields the set of phases each conductor carries; flooding it from
 * the source phases alone yields the conductor islands. Both passes build the graph afresh, write
 * the nodes first and then derive elements and branches from them. The selection routines at the
 * end run the island pass and turn its flags into selected objects.
 */
#include "core/editing/geleidereilanden.h"

#include <array>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/objecttests.h"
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

namespace geleidereilanden_detail {

// Per conductor a of the first object, the bits b (1..9) of the conductors it is joined to.
using TJoinRows = std::array<uint16_t, 10>;

// In join rows the bit position equals the conductor number, so bit 0 stays unused and conductor 9
// is 512, which fits 16 bits. The phase sets further down use SetBit, which is shifted by one; the
// two must not be mixed.
constexpr uint16_t Bit(int32_t c) { return static_cast<uint16_t>(1u << c); }
constexpr bool IsConductor(int32_t c) { return c >= 1 && c <= 9; }

bool Closed(const TTak& branch, int32_t side, int32_t c) { return IsBranchConductorSwitchClosed(branch, side, c); }
bool ClosedBoth(const TTak& branch, int32_t c) { return Closed(branch, 1, c) && Closed(branch, 2, c); }

// The conductor-data test of conductor c at that side of the branch.
bool HasData(const TTak& branch, int32_t c, int32_t side) {
  // The side matters only for the neutral, conductor 4; the other data tests cover the whole
  // branch.
  if (c >= 1 && c <= 3) return HasBranchPhaseConductorData(branch);
  if (c == 4) return HasBranchNeutralConductor(branch, side);
  if (c == 5) return HasBranchEarthConductorData(branch);
  if (c >= 6 && c <= 9) return HasBranchExtraConductorData(branch);
  return false;
}
bool HasDataBoth(const TTak& branch, int32_t c) { return HasData(branch, c, 1) && HasData(branch, c, 2); }

// Equal conductors of both ends, for the kinds that cannot cross conductors.
void JoinStraight(const TTak& branch, int32_t c, TJoinRows& rows) {
  if (ClosedBoth(branch, c) && HasDataBoth(branch, c)) rows[c] |= Bit(c);
}

// The joins of an active branch.
TJoinRows BranchJoinRows(const TTak& branch) {
  // A row index is a conductor of the first node and its bits are conductors of the second node,
  // so the rows need not be symmetrical.
  TJoinRows rows{};
  switch (GetBranchKindCode(&branch)) {
    case tkKabel: {
      const auto& cable = static_cast<const TKabel&>(branch);
      for (int32_t i = 1; i <= 9; ++i) {
        const int32_t a = cable.First_k[i];
        const int32_t b = cable.Sec_k[i];
        // The switch and data tests use the cable's own conductor i, the row and bit the node
        // conductors it lands on. With First_k[2] = 1 and Sec_k[2] = 3, cable conductor 2 sets bit
        // 3 in row 1, joining phase 1 of the first node to phase 3 of the second. The bits are
        // combined because several cable conductors may land on one node conductor. A landing
        // outside 1..9 must be refused before it indexes the rows.
        if (IsConductor(a) && IsConductor(b) && ClosedBoth(branch, i) && HasDataBoth(branch, i)) rows[a] |= Bit(b);
      }
      break;
    }
    case tkTrafo:
    case tkSpecialTrafo:
      // A transformer passes a phase only when all three phases are switched in on its first side.
      if (Closed(branch, 1, 1) && Closed(branch, 1, 2) && Closed(branch, 1, 3) && HasBranchPhaseConductorData(branch))
        for (int32_t x = 1; x <= 3; ++x)
          if (Closed(branch, 2, x)) rows[x] |= Bit(x);
      // Neutral and earth do not depend on the three-phase condition; each needs only its own
      // switches and data at both ends.
      JoinStraight(branch, 4, rows);
      JoinStraight(branch, 5, rows);
      break;
    case tkSmoorSpoel:
      // A coil has conductors 1..5 only, whereas a link below can also carry the extra ones, 6..9.
      for (int32_t c = 1; c <= 5; ++c) JoinStraight(branch, c, rows);
      break;
    case tkLink:
      for (int32_t c = 1; c <= 9; ++c) JoinStraight(branch, c, rows);
      break;
    default:
      break;  // a connection carries no conductor
  }
  return rows;
}

// The joins inside an active node.
TJoinRows NodeJoinRows(const TKnooppunt& node) {
  // Both ends of these joins lie in the same node, so each join is entered in both directions and
  // the answer does not depend on the order of the two conductors.
  TJoinRows rows{};
  const std::array<int8_t, 4> tie{node.k_H1, node.k_H2, node.k_H3, node.k_H4};
  const std::array<bool, 4> junction{node.s_H1, node.s_H2, node.s_H3, node.s_H4};
  for (int32_t j = 0; j < 4; ++j) {
    // The four arrays count from 0 while the extra conductors are 6..9, so k_H1 belongs to
    // conductor 6. With k_H2 = 3, row 3 gets bit 7 and row 7 gets bit 3.
    const int32_t h = 6 + j;
    if (tie[j] >= 1 && tie[j] <= 3) {
      rows[tie[j]] |= Bit(h);
      rows[h] |= Bit(tie[j]);
    }
    for (int32_t k = 0; k < 4; ++k)
      if (k != j && junction[j] && junction[k]) rows[h] |= Bit(6 + k);
  }
  // The tie between neutral and earth counts only at a low-voltage node; elsewhere the flag has no
  // effect.
  if (node.s_N_PE && IsLowVoltageNode(&node)) {
    rows[4] |= Bit(5);
    rows[5] |= Bit(4);
  }
  return rows;
}

// ElementHasConductor without the activity test.
bool CarriesConductor(const TElement& element, int32_t c) {
  // The caller must pass 1..9: for a house connection, a number outside 1..5 falls through to the
  // test for extra conductors at the end.
  if (!IsElementConductorSwitchClosed(element, c)) return false;
  if (GetElementKindCode(&element) != ekAansluiting) return c >= 1 && c <= 4;
  const auto& hc = static_cast<const TAansluiting&>(element);
  if (c >= 1 && c <= 3) return HasHouseConnectionPhaseConductorData(hc);
  if (c == 4) return HasHouseConnectionNeutralConductor(hc);
  if (c == 5) return HasHouseConnectionEarthConductorData(hc);
  return HasHouseConnectionExtraConductorData(hc);
}

void AddJoins(TNeighbourLists& graph, std::size_t first, std::size_t second, const TJoinRows& rows) {
  for (int32_t a = 1; a <= 9; ++a)
    for (int32_t b = 1; b <= 9; ++b)
      if ((rows[a] & Bit(b)) != 0) graph.AddEdge(ConductorPoint(first, a), ConductorPoint(second, b));
}

// The list index of the node when it belongs to the network; npos otherwise.
constexpr std::size_t npos = static_cast<std::size_t>(-1);
std::size_t IndexOf(const TNetwerk& network, const TKnooppunt* node) {
  const int32_t i = NodeIndexInNetwork(network, node);
  return i < 0 ? npos : static_cast<std::size_t>(i);
}

bool IsTransformerKind(const TTak& branch) {
  const uint8_t kind = GetBranchKindCode(&branch);
  return kind == tkTrafo || kind == tkSpecialTrafo;
}
bool TransformerNeutralEarthBond(const TTak& branch) {
  // Everything that is not tkTrafo is cast to the special transformer, so the caller must have
  // checked IsTransformerKind first.
  return GetBranchKindCode(&branch) == tkTrafo ? static_cast<const TTrafo&>(branch).s_N_PE
                                               : static_cast<const TSpecialTrafo&>(branch).s_N_PE;
}
bool TransformerEarthed(const TTak& branch) {
  return GetBranchKindCode(&branch) == tkTrafo ? static_cast<const TTrafo&>(branch).s_PE_a
                                               : static_cast<const TSpecialTrafo&>(branch).s_PE_a;
}

}  // namespace geleidereilanden_detail

bool BranchJoinsConductors(const TTak& branch, int32_t a, int32_t b) {
  using namespace geleidereilanden_detail;
  // The range test comes first because a indexes an array of ten rows. The order matters: a is the
  // conductor at the first node and b the one at the second.
  if (!IsConductor(a) || !IsConductor(b) || !IsBranchActive(&branch)) return false;
  return (BranchJoinRows(branch)[a] & Bit(b)) != 0;
}

bool NodeJoinsConductors(const TKnooppunt& node, int32_t a, int32_t b) {
  using namespace geleidereilanden_detail;
  // A conductor is not counted as joined to itself.
  if (!IsConductor(a) || !IsConductor(b) || a == b || !IsNodeActive(&node)) return false;
  return (NodeJoinRows(node)[a] & Bit(b)) != 0;
}

bool ElementHasConductor(const TElement& element, int32_t c) {
  return geleidereilanden_detail::IsConductor(c) && IsElementActive(&element) &&
         geleidereilanden_detail::CarriesConductor(element, c);
}

TNeighbourLists BuildConductorGraph(TNetwerk& network) {
  using namespace geleidereilanden_detail;
  // IndexOf relies on LijstIndex, so the numbering must precede every edge. It is also why the
  // network is not const here.
  SetListIndices(network);
  // Ten points per node leave room for conductor numbers 1..9. The product is formed with a range
  // check before it sizes the arrays.
  TNeighbourLists graph(CheckedMul(NarrowCast<int32_t>(network.KnoopLijst.size()), 10));
  for (const TTak* branch : network.TakLijst) {
    if (branch == nullptr || !IsBranchActive(branch)) continue;
    const std::size_t first = IndexOf(network, branch->FirstKnoop);
    const std::size_t second = IndexOf(network, branch->SecKnoop);
    // A branch with a null or foreign node at either end adds nothing.
    if (first != npos && second != npos) AddJoins(graph, first, second, BranchJoinRows(*branch));
  }
  for (std::size_t i = 0; i < network.KnoopLijst.size(); ++i) {
    const TKnooppunt* node = network.KnoopLijst[i];
    // The node stands at both ends of the edge, so these joins connect conductors within one node.
    if (node != nullptr && IsNodeActive(node)) AddJoins(graph, i, i, NodeJoinRows(*node));
  }
  for (const TTak* branch : network.TakLijst) {
    if (branch == nullptr || !IsTransformerKind(*branch) || !IsBranchActive(branch)) continue;
    const std::size_t second = IndexOf(network, branch->SecKnoop);
    // The bond sits on the second side and ties neutral and earth of that node, so both
    // second-side switches must be closed for it to reach the node.
    if (second != npos && TransformerNeutralEarthBond(*branch) && Closed(*branch, 2, 4) && Closed(*branch, 2, 5))
      graph.AddEdge(ConductorPoint(second, 4), ConductorPoint(second, 5));
  }
  // A three-winding transformer passes the phases between the nodes of every winding pair
  // that is switched in, as the object-level islands see it.
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    const std::array<const TKnooppunt*, 3> nodes{t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    // The place in this table follows the pair numbers of IsThreeWindingPairClosed: pair 2 is {0,
    // 2}, the first and the third node.
    constexpr std::array<std::array<int, 2>, 3> pairs{{{0, 1}, {0, 2}, {1, 2}}};
    for (int32_t pair = 1; pair <= 3; ++pair) {
      if (!IsThreeWindingPairClosed(*t, pair)) continue;
      const std::size_t a = IndexOf(network, nodes[pairs[pair - 1][0]]);
      const std::size_t b = IndexOf(network, nodes[pairs[pair - 1][1]]);
      if (a == npos || b == npos) continue;
      // Only phases pass; neutral and earth of the three nodes stay separate here.
      for (int32_t x = 1; x <= 3; ++x) graph.AddEdge(ConductorPoint(a, x), ConductorPoint(b, x));
    }
  }
  return graph;
}

namespace geleidereilanden_detail {

// The bit of conductor c (1..9) in a conductor set: the ordinal of the conductor counts from 0.
constexpr uint16_t SetBit(int32_t c) { return static_cast<uint16_t>(1u << (c - 1)); }

// The conductor sets of the graph's points and the flood that carries one conductor bit: it
// passes only through points that do not hold the bit yet.
struct TPhaseSets {
  // The network and the graph are held by reference, so both must outlive this object, and the
  // node numbering must not change while it is in use.
  const TNetwerk& network;
  const TNeighbourLists& graph;
  std::vector<uint16_t> sets;

  void Flood(const TKnooppunt* node, int32_t c, uint16_t bit) {
    const std::size_t i = IndexOf(network, node);
    if (i == npos) return;
    graph.Flood(
        ConductorPoint(i, c), [&](std::size_t p) { return (sets[p] & bit) == 0; },
        [&](std::size_t p) { sets[p] = static_cast<uint16_t>(sets[p] | bit); });
  }
  uint16_t At(const TKnooppunt* node, int32_t c) const {
    const std::size_t i = IndexOf(network, node);
    // A foreign node or a number outside 1..9 reads as an empty set, so callers need no test of
    // their own.
    return i == npos || !IsConductor(c) ? uint16_t{0} : sets[ConductorPoint(i, c)];
  }
};

int16_t AsField(uint16_t set) { return static_cast<int16_t>(set); }
uint16_t FromField(int16_t field) { return static_cast<uint16_t>(field); }

void ElementPhases(const TPhaseSets& s, const TKnooppunt* node, TElement& element) {
  // All nine are cleared first, because the branches below write only the conductors that are
  // connected and old values would otherwise remain.
  for (int32_t c = 1; c <= 9; ++c) element._Fasen[c] = 0;
  if (!IsElementActive(&element)) return;
  if (GetElementKindCode(&element) != ekAansluiting) {
    for (int32_t c = 1; c <= 4; ++c)
      if (IsElementConductorSwitchClosed(element, c)) element._Fasen[c] = AsField(s.At(node, c));
    return;
  }
  auto& hc = static_cast<TAansluiting&>(element);
  for (int32_t x = 1; x <= 3; ++x) {
    // The conductor takes the set of the node conductor it lands on. With k[1] = 2 it gets the set
    // of node conductor 2, not that of conductor 1.
    const int32_t p = hc.k[x];
    if (IsElementConductorSwitchClosed(hc, x) && IsConductor(p) && HasHouseConnectionPhaseConductorData(hc))
      hc._Fasen[x] = AsField(s.At(node, p));
  }
  // Inside a house connection the neutral can feed the earth conductor, but only when both
  // s_Nh_PEh and s_PEh_PEh are set.
  if (IsElementConductorSwitchClosed(hc, 4) && HasHouseConnectionNeutralConductor(hc)) {
    hc._Fasen[4] = AsField(s.At(node, 4));
    if (hc.s_Nh_PEh && hc.s_PEh_PEh) hc._Fasen[5] = AsField(s.At(node, 4));
  }
  // This must follow the neutral step: it adds the earth's set to what conductors 4 and 5 already
  // hold, whereas the neutral step overwrites them.
  if (IsElementConductorSwitchClosed(hc, 5) && HasHouseConnectionEarthConductorData(hc)) {
    const uint16_t pe = s.At(node, 5);
    if (hc.s_Nh_PEh) hc._Fasen[4] = AsField(FromField(hc._Fasen[4]) | pe);
    if (hc.s_PEh_PEh) hc._Fasen[5] = AsField(FromField(hc._Fasen[5]) | pe);
  }
  // The switch of conductor 6 decides for all four extra conductors.
  if (IsElementConductorSwitchClosed(hc, 6) && HasHouseConnectionExtraConductorData(hc))
    for (int32_t c = 6; c <= 9; ++c) hc._Fasen[c] = AsField(s.At(node, c));
}

// At each end whose switch of conductor c is closed and whose data test holds, what the end's
// node conductor p carries is added (phases) or decides (islands); fn(end node, p, c).
template <class Fn>
void ForEachClosedEnd(const TTak& branch, Fn&& fn) {
  const uint8_t kind = GetBranchKindCode(&branch);
  // The unused first entry lets side 1 and 2 index the array directly. An end node may be null;
  // the callbacks look it up through IndexOf, which treats it as not in the network.
  const TKnooppunt* nodes[3] = {nullptr, branch.FirstKnoop, branch.SecKnoop};
  for (int32_t side = 1; side <= 2; ++side) {
    if (kind == tkKabel) {
      const auto& cable = static_cast<const TKabel&>(branch);
      const auto& k = side == 1 ? cable.First_k : cable.Sec_k;
      // The callback receives both numbers: the node conductor k[i], where the value is read, and
      // the cable conductor i, where it is stored.
      for (int32_t i = 1; i <= 9; ++i)
        if (Closed(branch, side, i) && IsConductor(k[i]) && HasData(branch, i, side)) fn(nodes[side], k[i], i);
    } else {
      // Only a link has extra conductors besides a cable; the other kinds stop at earth, conductor
      // 5.
      const int32_t last = kind == tkLink ? 9 : 5;
      for (int32_t c = 1; c <= last; ++c)
        if (Closed(branch, side, c) && HasData(branch, c, side)) fn(nodes[side], c, c);
    }
  }
}

// The kinds whose conductor sets and island flags follow their end nodes (a connection and, for
// the sets, a transformer carry none).
bool FollowsEnds(const TTak& branch, bool islands) {
  switch (GetBranchKindCode(&branch)) {
    case tkKabel:
    case tkSmoorSpoel:
    case tkLink:
      return true;
    case tkTrafo:
    case tkSpecialTrafo:
      return islands;
    default:
      return false;
  }
}

}  // namespace geleidereilanden_detail

// Phases, neutral and earth give the bits 1, 2, 4, 8 and 16. A neutral point tied to earth and
// reached by both a source neutral and an earthing point therefore holds 8 + 16 = 24, and a value
// of 3 on a conductor means that phases 1 and 2 meet there.
void DetermineConductorPhases(TNetwerk& network) {
  using namespace geleidereilanden_detail;
  const TNeighbourLists graph = BuildConductorGraph(network);
  TPhaseSets s{network, graph, std::vector<uint16_t>(graph.PointCount(), 0)};
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // An earthed node is a starting point for earth in its own right, without any source.
    if (node->s_PE_a) s.Flood(node, 5, SetBit(5));
    for (const TElement* e : node->ElementLijst) {
      if (e == nullptr || GetElementKindCode(e) != ekNetvoeding) continue;
      for (int32_t c = 1; c <= 4; ++c)
        if (ElementHasConductor(*e, c)) s.Flood(node, c, SetBit(c));
    }
  }
  for (const TTak* branch : network.TakLijst) {
    if (branch == nullptr || !IsBranchActive(branch)) continue;
    const uint8_t kind = GetBranchKindCode(branch);
    if (kind == tkTrafo) {
      const auto& t = static_cast<const TTrafo&>(*branch);
      // A low-voltage second side is a starting point for the neutral, whether or not a neutral
      // arrives from the first side.
      if (IsLowVoltageNode(t.SecKnoop) && Closed(t, 2, 4)) s.Flood(t.SecKnoop, 4, SetBit(4));
      if (t.s_PE_a && Closed(t, 2, 5)) s.Flood(t.SecKnoop, 5, SetBit(5));
      if (t.s_PE_a && Closed(t, 1, 5)) s.Flood(t.FirstKnoop, 5, SetBit(5));
    } else if (kind == tkSpecialTrafo) {
      const auto& t = static_cast<const TSpecialTrafo&>(*branch);
      // A special transformer starts earth on its second side only, and no neutral.
      if (t.s_PE_a && Closed(t, 2, 5)) s.Flood(t.SecKnoop, 5, SetBit(5));
    }
  }
  // Reading out waits until all floods are done, since any later one could still add bits to a
  // point.
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (int32_t c = 1; c <= 9; ++c) node->_Fasen[c] = AsField(s.At(node, c));
    for (TElement* e : node->ElementLijst)
      if (e != nullptr) ElementPhases(s, node, *e);
  }
  for (TTak* branch : network.TakLijst) {
    if (branch == nullptr) continue;
    // Clearing comes before the tests, so that inactive branches and the kinds that do not follow
    // their ends finish with empty sets instead of old ones.
    for (int32_t c = 1; c <= 9; ++c) branch->_Fasen[c] = 0;
    if (!IsBranchActive(branch) || !FollowsEnds(*branch, false)) continue;
    ForEachClosedEnd(*branch, [&](const TKnooppunt* end, int32_t p, int32_t c) {
      // The sets of both closed ends are combined. With the first end on 1 and the second on 2 the
      // conductor shows 3; with one end open it shows only what the other end carries.
      branch->_Fasen[c] = AsField(FromField(branch->_Fasen[c]) | s.At(end, p));
    });
  }
}

void DetermineConductorIslandsFrom(TNetwerk& network, const TSheet* sheet) {
  using namespace geleidereilanden_detail;
  const TNeighbourLists graph = BuildConductorGraph(network);
  // Only whether a point is reached counts here, so one flag shared by all floods is enough, and
  // later floods stop where earlier ones have been.
  std::vector<uint8_t> reached(graph.PointCount(), 0);
  // Only the phases of the sources feed.
  for (std::size_t i = 0; i < network.KnoopLijst.size(); ++i) {
    const TKnooppunt* node = network.KnoopLijst[i];
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst) {
      if (e == nullptr || GetElementKindCode(e) != ekNetvoeding) continue;
      // A sheet limits which sources feed, not which objects get flags; a null sheet lets sources
      // of the whole network count.
      if (sheet != nullptr && !TestElementPredicate(e, sheet, 3)) continue;
      // Because no flood starts at the neutral or earth, those conductors stay islands even beside
      // a source, unless some join ties them to a fed phase. Callers interested in the phases
      // alone can use phasesOnly.
      for (int32_t c = 1; c <= 3; ++c) {
        if (!ElementHasConductor(*e, c)) continue;
        graph.Flood(
            ConductorPoint(i, c), [&](std::size_t p) { return reached[p] == 0; },
            [&](std::size_t p) { reached[p] = 1; });
      }
    }
  }
  auto island = [&](const TKnooppunt* node, int32_t c) {
    const std::size_t i = IndexOf(network, node);
    return i == npos || !IsConductor(c) || reached[ConductorPoint(i, c)] == 0;
  };
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // All flags of the node must be written before its elements are handled, as these read them
    // from the node.
    for (int32_t c = 1; c <= 9; ++c) node->WexaEiland[c] = island(node, c);
    for (TElement* e : node->ElementLijst)
      if (e != nullptr) DetermineElementConductorIslands(*e, *node);
  }
  for (TTak* branch : network.TakLijst) {
    if (branch == nullptr) continue;
    // Every conductor starts as an island and a fed end can only clear the flag, so one fed end is
    // enough and the order of the ends does not matter.
    for (int32_t c = 1; c <= 9; ++c) branch->WexaEiland[c] = true;
    if (!IsBranchActive(branch) || !FollowsEnds(*branch, true)) continue;
    ForEachClosedEnd(*branch, [&](const TKnooppunt* end, int32_t p, int32_t c) {
      if (!island(end, p)) branch->WexaEiland[c] = false;
    });
  }
}

void DetermineConductorIslands(TNetwerk& network) { DetermineConductorIslandsFrom(network, nullptr); }

// Works from the flags on the node, without the graph, so it can refresh a single element as long
// as the flags of that node are up to date.
void DetermineElementConductorIslands(TElement& element, const TKnooppunt& node) {
  using namespace geleidereilanden_detail;
  const auto island = [&](int32_t c) { return !IsConductor(c) || node.WexaEiland[c]; };
  const bool connection = GetElementKindCode(&element) == ekAansluiting;
  for (int32_t c = 1; c <= 9; ++c) {
    if (!ElementHasConductor(element, c)) {
      // A conductor the element lacks, or one that is switched off, counts as an island, so an
      // inactive element is an island on all nine.
      element.WexaEiland[c] = true;
    } else if (connection && c <= 3) {
      // A phase of a house connection follows the node conductor it lands on, and a landing
      // outside 1..9 makes it an island. Conductors 4..9 use the node conductor of the same
      // number.
      element.WexaEiland[c] = island(static_cast<TAansluiting&>(element).k[c]);
    } else {
      element.WexaEiland[c] = island(c);
    }
  }
}

namespace geleidereilanden_detail {

bool AllIsland(const TGeleiderArray<bool>& flags, bool phasesOnly) {
  // One fed conductor is enough to make the object no island. With phases dead but conductor 6
  // fed, the answer is false over all nine and true for phasesOnly.
  const int32_t last = phasesOnly ? 3 : 9;
  for (int32_t c = 1; c <= last; ++c)
    if (!flags[c]) return false;
  return true;
}

}  // namespace geleidereilanden_detail

bool IsNodeInConductorIsland(const TKnooppunt& node, bool phasesOnly) {
  return geleidereilanden_detail::AllIsland(node.WexaEiland, phasesOnly);
}
bool IsElementInConductorIsland(const TElement& element, bool phasesOnly) {
  return geleidereilanden_detail::AllIsland(element.WexaEiland, phasesOnly);
}
bool IsBranchInConductorIsland(const TTak& branch, bool phasesOnly) {
  return geleidereilanden_detail::AllIsland(branch.WexaEiland, phasesOnly);
}

bool IsSecondaryInConductorIsland(const TSecundair* secondary) {
  if (secondary == nullptr || !TestSecondaryPredicateNoSheet(secondary, 2)) return true;
  // A secondary object has no flags of its own and follows the phases of the object it sits on.
  // Without such an object it is no island.
  return secondary->KardonObject != nullptr && IsObjectInConductorIsland(secondary->KardonObject, true);
}

// The kind code picks the cast and must match the real type. A secondary object ignores
// phasesOnly, and kinds without conductor flags answer false.
bool IsObjectInConductorIsland(const TKardonObject* object, bool phasesOnly) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return IsNodeInConductorIsland(*static_cast<const TKnooppunt*>(object), phasesOnly);
    case okTak:
      return IsBranchInConductorIsland(*static_cast<const TTak*>(object), phasesOnly);
    case okElement:
      return IsElementInConductorIsland(*static_cast<const TElement*>(object), phasesOnly);
    case okSecundair:
      return IsSecondaryInConductorIsland(static_cast<const TSecundair*>(object));
    default:
      return false;
  }
}

namespace geleidereilanden_detail {

void SelectIslands(TNetwerk& network, const TSheet* sheet, int32_t code, bool phasesOnly) {
  // The conductor flags have no status flag to say they are current, so they are determined anew
  // for every selection.
  DetermineConductorIslands(network);
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // Selected is written in both directions: an object that passes the predicate but is fed loses
    // its selection, while one that fails the predicate keeps what it had.
    if (TestNodePredicate(node, sheet, code)) node->Selected = IsNodeInConductorIsland(*node, phasesOnly);
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && TestElementPredicate(e, sheet, code)) e->Selected = IsElementInConductorIsland(*e, phasesOnly);
  }
  for (TTak* branch : network.TakLijst)
    if (branch != nullptr && TestBranchPredicate(branch, sheet, code))
      branch->Selected = IsBranchInConductorIsland(*branch, phasesOnly);
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr && TestSecondaryPredicate(s, sheet, code)) s->Selected = IsSecondaryInConductorIsland(s);
}

}  // namespace geleidereilanden_detail

void SelectConductorIslandsOnSheet(TNetwerk& network, const TSheet* sheet, bool phasesOnly) {
  geleidereilanden_detail::SelectIslands(network, sheet, 8, phasesOnly);
}

void SelectConductorIslandsInNetwork(TNetwerk& network, bool phasesOnly) {
  // There is no sheet to test against here, so the predicates get a null sheet and another code
  // than in the selection for one sheet.
  geleidereilanden_detail::SelectIslands(network, nullptr, 7, phasesOnly);
}

}  // namespace wexa
