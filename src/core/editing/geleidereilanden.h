// The per-conductor topology of a network (nine conductors per node, switched one by one and,
// in cables, assignable to any conductor of the end nodes) and the two analyses over it: the
// conductor phases (which source conductors reach each conductor) and the conductor islands
// (which conductors no source phase reaches). Results live on the nodes, elements and
// branches (_Fasen, WexaEiland) until the next run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/editing/buurlijsten.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TKnooppunt;
struct TTak;
struct TElement;
struct TSecundair;

// Conductors are numbered 1..9: L1, L2, L3, N, PE, H1..H4. Any other number joins nothing.

// The branch is active and joins conductor a of its first node to conductor b of its second.
bool BranchJoinsConductors(const TTak& branch, int32_t a, int32_t b);
// The node is active and joins its conductors a and b (a phase and an auxiliary conductor tied
// to it, two auxiliary conductors on the common junction, N and PE in a low-voltage node).
bool NodeJoinsConductors(const TKnooppunt& node, int32_t a, int32_t b);
// The element is active and carries conductor c.
bool ElementHasConductor(const TElement& element, int32_t c);

// The point of conductor c of the node with list index nodeIndex in the conductor graph.
constexpr std::size_t ConductorPoint(std::size_t nodeIndex, int32_t c) {
  return 10 * nodeIndex + static_cast<std::size_t>(c);
}
// Numbers the objects (SetListIndices) and builds the conductor graph: 10 points per node,
// edges for every join of branches, nodes, three-winding transformer windings and the
// neutral-earth bond of transformer secondaries. Shared by the analyses and the conductor
// trace so that all of them see one topology.
TNeighbourLists BuildConductorGraph(TNetwerk& network);

// Fills _Fasen of every node, element and branch.
void DetermineConductorPhases(TNetwerk& network);
// Fills WexaEiland of every node, element and branch; with a sheet only the sources that have
// a presentation on it feed.
void DetermineConductorIslandsFrom(TNetwerk& network, const TSheet* sheet);
void DetermineConductorIslands(TNetwerk& network);
// WexaEiland of one element at its node from the node's flags, as the island analysis sets
// it. An element's switches join no conductors, so after a change of only the switches of
// an element that is no network source this brings the flags up to date without a new run.
void DetermineElementConductorIslands(TElement& element, const TKnooppunt& node);

// WexaEiland set on each of the first three conductors (phasesOnly) or of all nine. These
// read the stored flags: run an island analysis first.
bool IsNodeInConductorIsland(const TKnooppunt& node, bool phasesOnly);
bool IsElementInConductorIsland(const TElement& element, bool phasesOnly);
bool IsBranchInConductorIsland(const TTak& branch, bool phasesOnly);
// True for nil, for an inactive secondary object, and when its carrier is in an island on its
// phases.
bool IsSecondaryInConductorIsland(const TSecundair* secondary);
// Node, branch and element by their predicate, a secondary object by its own; every other
// kind (three-winding transformers, texts, frames, legends, nil) false.
bool IsObjectInConductorIsland(const TKardonObject* object, bool phasesOnly);

// Runs DetermineConductorIslands, then sets Selected of every node, element, branch and
// secondary object visible on the sheet (InNetwork: visible on some sheet) to its island
// predicate; others keep their flag.
void SelectConductorIslandsOnSheet(TNetwerk& network, const TSheet* sheet, bool phasesOnly);
void SelectConductorIslandsInNetwork(TNetwerk& network, bool phasesOnly);

}  // namespace wexa
