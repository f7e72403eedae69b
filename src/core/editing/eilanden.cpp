/*
 * Works out which nodes are fed, at the level of whole objects rather than single conductors.
 * Conducting branches and closed winding pairs become edges between node indices; one flood from
 * the network sources and a second from the controlling generators then label the connected parts.
 * The outcome is cached on the nodes behind EilandStatusGezet, and the island questions at the end
 * read it, starting the calculation when the flag is not set. Node indices must be current before
 * edges are made, which is why the numbering runs first.
 */
#include "core/editing/eilanden.h"

#include <cstddef>
#include <vector>

#include "core/editing/buurlijsten.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/objecttests.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

namespace eilanden_detail {

bool PhaseClosed(const TElement& element, int32_t phase) { return IsElementConductorSwitchClosed(element, phase); }

// A cable conductor lands on a phase of the node.
bool LandsOnPhase(int8_t nodeConductor) { return nodeConductor >= 1 && nodeConductor <= 3; }

// The phase of a single-phase unit, 0 for a unit that is not single-phase.
int32_t SinglePhaseOf(const TElement& element) {
  // The kind code decides the cast, so it must agree with the real type of the element. A motor
  // without a type record counts as not single-phase.
  switch (GetElementKindCode(&element)) {
    case ekAccu: {
      const auto& a = static_cast<const TAccu&>(element);
      return a.Eenfasig ? a.Fase : 0;
    }
    case ekPV: {
      const auto& p = static_cast<const TPV&>(element);
      return p.Eenfasig ? p.Fase : 0;
    }
    case ekASynMot: {
      const auto& m = static_cast<const TASynMot&>(element);
      return m.AsynMotType != nullptr && m.AsynMotType->Eenfasig ? m.Fase : 0;
    }
    default:
      return 0;
  }
}

template <class Fn>
bool AnyElementAtNode(const TKnooppunt& node, Fn&& test) {
  for (const TElement* e : node.ElementLijst)
    if (e != nullptr && test(*e)) return true;
  return false;
}

}  // namespace eilanden_detail

bool IsElementInService(const TElement& element) {
  using namespace eilanden_detail;
  // With all three phase switches open nothing can connect the element, whatever its kind, so the
  // finer tests are skipped.
  if (!PhaseClosed(element, 1) && !PhaseClosed(element, 2) && !PhaseClosed(element, 3)) return false;
  const int32_t phase = SinglePhaseOf(element);
  if (phase != 0) {
    // A single-phase unit needs its own phase and the neutral; a phase number outside 1..3
    // names no switch, so the unit is not connected.
    if (phase < 1 || phase > 3 || !PhaseClosed(element, phase) || !IsElementConductorSwitchClosed(element, 4))
      return false;
  } else if (GetElementKindCode(&element) == ekAansluiting) {
    const auto& connection = static_cast<const TAansluiting&>(element);
    if (!HasHouseConnectionPhaseConductorData(connection)) return false;
    bool any = false;
    // A closed switch is not enough: the conductor must also land on a node phase. With k[1] = 4
    // and k[2] = 2, only conductor 2 can put the connection in service.
    for (int32_t x = 1; x <= 3 && !any; ++x) any = PhaseClosed(element, x) && LandsOnPhase(connection.k[x]);
    if (!any) return false;
  }
  return IsElementActive(&element);
}

bool NodeHasActiveSource(const TKnooppunt& node) {
  return eilanden_detail::AnyElementAtNode(
      node, [](const TElement& e) { return GetElementKindCode(&e) == ekNetvoeding && IsElementInService(e); });
}

bool IsControllingGenerator(const TSyngen& generator) {
  return generator._Regeling == sgrU && (generator.fPStatiek > 0 || generator._IsochroneRegeling);
}

bool NodeHasControllingGenerator(const TKnooppunt& node) {
  return eilanden_detail::AnyElementAtNode(node, [](const TElement& e) {
    return GetElementKindCode(&e) == ekSyngen && IsControllingGenerator(static_cast<const TSyngen&>(e)) &&
           IsElementInService(e);
  });
}

bool IsBranchConducting(const TTak& branch) {
  bool conducts = false;
  if (HasBranchPhaseConductorData(branch)) {
    // The same conductor must be closed at both ends. Phase 1 closed only at the first end and
    // phase 2 only at the second give no path.
    for (int32_t x = 1; x <= 3 && !conducts; ++x)
      conducts = IsBranchConductorSwitchClosed(branch, 1, x) && IsBranchConductorSwitchClosed(branch, 2, x);
  }
  if (!conducts && GetBranchKindCode(&branch) == tkKabel && HasBranchExtraConductorData(branch)) {
    const auto& cable = static_cast<const TKabel&>(branch);
    // Conductors 6..9 are tried only when no phase conducts, and each must land on a phase at both
    // ends; one used as neutral at either end does not join the nodes.
    for (int32_t c = 6; c <= 9 && !conducts; ++c)
      conducts = IsBranchConductorSwitchClosed(branch, 1, c) && IsBranchConductorSwitchClosed(branch, 2, c) &&
                 eilanden_detail::LandsOnPhase(cable.First_k[c]) && eilanden_detail::LandsOnPhase(cable.Sec_k[c]);
  }
  return conducts && IsBranchActive(&branch);
}

bool IsBranchEndConducting(const TTak& branch, int32_t side) {
  // A side other than 1 or 2 has no node, so the answer is false and the choice of landing array
  // below stays valid.
  if (side != 1 && side != 2) return false;
  bool conducts = false;
  if (GetBranchKindCode(&branch) == tkKabel) {
    // A cable conductor counts only where it lands on a phase of the node.
    const auto& cable = static_cast<const TKabel&>(branch);
    const auto& k = side == 1 ? cable.First_k : cable.Sec_k;
    if (HasBranchPhaseConductorData(branch)) {
      for (int32_t x = 1; x <= 3 && !conducts; ++x)
        conducts = IsBranchConductorSwitchClosed(branch, side, x) && eilanden_detail::LandsOnPhase(k[x]);
    }
    if (!conducts && HasBranchExtraConductorData(branch)) {
      for (int32_t c = 6; c <= 9 && !conducts; ++c)
        conducts = IsBranchConductorSwitchClosed(branch, side, c) && eilanden_detail::LandsOnPhase(k[c]);
    }
  } else if (HasBranchPhaseConductorData(branch)) {
    for (int32_t x = 1; x <= 3 && !conducts; ++x) conducts = IsBranchConductorSwitchClosed(branch, side, x);
  }
  return conducts && IsBranchActive(&branch);
}

bool IsThreeWindingPairClosed(const TDwTrafo& transformer, int32_t pair) {
  bool closed;
  switch (pair) {
    case 1:
      closed = transformer._FirstClosed && transformer._SecClosed;
      break;
    case 2:
      closed = transformer._FirstClosed && transformer._ThirdClosed;
      break;
    case 3:
      closed = transformer._SecClosed && transformer._ThirdClosed;
      break;
    default:
      return false;
  }
  return closed && IsThreeWindingTransformerActive(&transformer);
}

namespace eilanden_detail {

template <class T>
void NumberList(const std::vector<T*>& list) {
  // Null entries keep their place in the count, so that LijstIndex is the real position in the
  // vector and can be used to index it.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] != nullptr) list[i]->LijstIndex = NarrowCast<int32_t>(i);
}

}  // namespace eilanden_detail

void SetListIndices(TNetwerk& network) {
  using eilanden_detail::NumberList;
  NumberList(network.KnoopLijst);
  // Numbering restarts at 0 for each node, so an element's index is unique only within its own
  // node.
  for (TKnooppunt* node : network.KnoopLijst)
    if (node != nullptr) NumberList(node->ElementLijst);
  NumberList(network.TakLijst);
  NumberList(network.DwTrafoLijst);
  NumberList(network.SecundairLijst);
  NumberList(network.TekstLijst);
  NumberList(network.KaderLijst);
  NumberList(network.LegendaLijst);
}

int32_t NodeIndexInNetwork(const TNetwerk& network, const TKnooppunt* node) {
  if (node == nullptr || node->LijstIndex < 0) return -1;
  const auto i = static_cast<std::size_t>(node->LijstIndex);
  // Comparing the pointer at that place catches a stale index and a node of another network. A
  // node with LijstIndex 5 gives -1 in a network of three nodes.
  return i < network.KnoopLijst.size() && network.KnoopLijst[i] == node ? node->LijstIndex : -1;
}

namespace eilanden_detail {

void LinkNodes(const TNetwerk& network, TNeighbourLists& lists, const TKnooppunt* a, const TKnooppunt* b) {
  const int32_t i = NodeIndexInNetwork(network, a);
  const int32_t j = NodeIndexInNetwork(network, b);
  // A null or foreign node gives -1, and then the edge is dropped. AddEdge links both directions,
  // so current direction plays no part.
  if (i >= 0 && j >= 0) lists.AddEdge(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
}

// Gives every node reachable from a start that passes startsHere, and not labelled yet, the
// number of its part (1, 2, ... in list order of the first start of each part).
template <class StartTest>
void LabelFedParts(const TNetwerk& network, const TNeighbourLists& lists, std::vector<int32_t>& label,
                   StartTest&& startsHere) {
  int32_t counter = 0;
  for (std::size_t i = 0; i < network.KnoopLijst.size(); ++i) {
    const TKnooppunt* node = network.KnoopLijst[i];
    // A node that an earlier flood labelled starts nothing, so two sources in one connected part
    // share one number and the counter has no gaps.
    if (node == nullptr || label[i] != 0 || !IsNodeActive(node) || !startsHere(*node)) continue;
    counter = CheckedAdd(counter, 1);
    // Marking a node makes its label nonzero, which closes it to further entry; that ends the
    // flood in a meshed network and makes parallel branches harmless.
    lists.Flood(
        i, [&](std::size_t q) { return label[q] == 0; }, [&](std::size_t q) { label[q] = counter; });
  }
}

}  // namespace eilanden_detail

// Example with nodes A to E, where A has a source and conducts to B, D has a controlling generator
// and conducts to C, and E stands alone. The first flood labels A and B with 1. The second starts
// its own count and labels C and D with 1 as well. A to D end as no island, C and D with
// QuasiEilandIndex 1, and E remains an island with index 0.
void DetermineIslands(TNetwerk& network, bool force) {
  if (!force && network.EilandStatusGezet) return;
  // LinkNodes finds nodes through LijstIndex, so edges built before this step could be dropped.
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TNeighbourLists lists(count);
  for (const TTak* branch : network.TakLijst)
    if (branch != nullptr && IsBranchConducting(*branch))
      eilanden_detail::LinkNodes(network, lists, branch->FirstKnoop, branch->SecKnoop);
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    if (IsThreeWindingPairClosed(*t, 1)) eilanden_detail::LinkNodes(network, lists, t->FirstKnoop, t->SecKnoop);
    if (IsThreeWindingPairClosed(*t, 2)) eilanden_detail::LinkNodes(network, lists, t->FirstKnoop, t->ThirdKnoop);
    if (IsThreeWindingPairClosed(*t, 3)) eilanden_detail::LinkNodes(network, lists, t->SecKnoop, t->ThirdKnoop);
  }

  std::vector<int32_t> label(count, 0);
  eilanden_detail::LabelFedParts(network, lists, label, NodeHasActiveSource);
  for (std::size_t i = 0; i < count; ++i) {
    if (TKnooppunt* node = network.KnoopLijst[i]) {
      // This interim value marks the nodes without a source, and the last loop relies on it.
      node->Eiland = label[i] == 0;
      node->QuasiEilandIndex = 0;
    }
  }
  // The generator floods cannot enter the source-fed parts, whose labels are not 0.
  eilanden_detail::LabelFedParts(network, lists, label, NodeHasControllingGenerator);
  for (std::size_t i = 0; i < count; ++i) {
    TKnooppunt* node = network.KnoopLijst[i];
    // Source-fed nodes must be skipped: their labels come from the first count and would otherwise
    // be stored as generator part numbers.
    if (node == nullptr || !node->Eiland) continue;
    node->Eiland = label[i] == 0;
    node->QuasiEilandIndex = label[i];
  }
  // From here on unforced calls return at once, so after a change to switches or topology the
  // caller must force the calculation or call ResetIslands.
  network.EilandStatusGezet = true;
}

void ResetIslands(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    node->Eiland = true;
    node->QuasiEilandIndex = 0;
  }
  network.EilandStatusGezet = false;
}

bool IsNodeIsland(TNetwerk& network, const TKnooppunt* node) {
  if (node == nullptr) return true;
  DetermineIslands(network, false);
  return node->Eiland;
}

bool IsElementIsland(TNetwerk& network, const TElement* element) {
  // The tests run from cheap to costly: a missing element or one out of service is an island
  // without the network being calculated.
  return element == nullptr || !IsElementInService(*element) || IsNodeIsland(network, element->Knooppunt);
}

bool IsBranchIsland(TNetwerk& network, const TTak* branch) {
  if (branch == nullptr || !IsBranchActive(branch)) return true;
  const bool fedFirst = IsBranchEndConducting(*branch, 1) && !IsNodeIsland(network, branch->FirstKnoop);
  const bool fedSecond = IsBranchEndConducting(*branch, 2) && !IsNodeIsland(network, branch->SecKnoop);
  // One fed end is enough. A cable open at its far end but closed on a fed node is still live,
  // hence not an island.
  return !fedFirst && !fedSecond;
}

bool IsThreeWindingTransformerIsland(TNetwerk& network, const TDwTrafo* transformer) {
  if (transformer == nullptr || !IsThreeWindingTransformerActive(transformer)) return true;
  // Each winding is judged by its own switch and node, so a single closed winding on a fed node
  // suffices, without any closed pair.
  const bool fed = (transformer->_FirstClosed && !IsNodeIsland(network, transformer->FirstKnoop)) ||
                   (transformer->_SecClosed && !IsNodeIsland(network, transformer->SecKnoop)) ||
                   (transformer->_ThirdClosed && !IsNodeIsland(network, transformer->ThirdKnoop));
  return !fed;
}

}  // namespace wexa
