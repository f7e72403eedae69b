// When branches, three-winding transformer windings and elements count as closed and in
// service for the object-level topology analyses, the numbering of objects by their place in
// their lists, and the islands: the nodes that no network source and no controlling
// synchronous generator reaches over closed switches. The island state lives on the nodes
// with a status flag on the network.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TKnooppunt;
struct TTak;
struct TDwTrafo;
struct TElement;
struct TSyngen;

// The node holds a network source that is in service.
bool NodeHasActiveSource(const TKnooppunt& node);
// Voltage control (working mode sgrU) with a static droop above 0 or isochronous control.
bool IsControllingGenerator(const TSyngen& generator);
// The node holds a controlling synchronous generator that is in service.
bool NodeHasControllingGenerator(const TKnooppunt& node);

// The branch is active and joins its two nodes through some phase closed at both ends (a
// cable also through an auxiliary conductor used as a phase at both ends).
bool IsBranchConducting(const TTak& branch);
// The branch is active and joined to the node of that side (1 first, 2 second) through some
// closed phase.
bool IsBranchEndConducting(const TTak& branch, int32_t side);
// Pair 1 = windings 1-2, 2 = windings 1-3, 3 = windings 2-3: the transformer is active and
// both windings' working switches are closed. Any other pair: false.
bool IsThreeWindingPairClosed(const TDwTrafo& transformer, int32_t pair);
// The element is active and joined to its node through some closed phase (a single-phase
// battery, PV unit or motor through its own phase and the neutral; a house connection
// through a phase that lands on a phase of the node).
bool IsElementInService(const TElement& element);

// LijstIndex of every object := its zero-based place in its list: nodes in KnoopLijst, each
// element in its node's ElementLijst, branches, three-winding transformers, secondary
// objects, texts, frames and legends in theirs.
void SetListIndices(TNetwerk& network);
// The node's LijstIndex when the node stands at that place of the network's KnoopLijst (as
// after SetListIndices), else -1: the analyses skip a branch or transformer whose node does
// not belong to the network instead of indexing past their arrays.
int32_t NodeIndexInNetwork(const TNetwerk& network, const TKnooppunt* node);

// Sets Eiland and QuasiEilandIndex of every node and EilandStatusGezet; without force it
// returns at once while EilandStatusGezet is set.
void DetermineIslands(TNetwerk& network, bool force);
// Every node an island again, and EilandStatusGezet false.
void ResetIslands(TNetwerk& network);

// The island questions determine the islands first when their state is not set.
bool IsNodeIsland(TNetwerk& network, const TKnooppunt* node);
bool IsElementIsland(TNetwerk& network, const TElement* element);
bool IsBranchIsland(TNetwerk& network, const TTak* branch);
bool IsThreeWindingTransformerIsland(TNetwerk& network, const TDwTrafo* transformer);

}  // namespace wexa
