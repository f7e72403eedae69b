// The object-level topology analyses that walk the network from its in-feeds over closed
// switches: supply order and nearest supply, traces, routes, feeding directions, meshes
// and protection groups, with the selections built on them. Every walk numbers the objects
// first (SetListIndices) and keeps its work data in arrays indexed by LijstIndex; every
// walk is iterative, so long feeders cannot exhaust the call stack, and visits in the order
// of the depth-first recursion it replaces. Mark tables of the selections grow with the
// largest number they meet.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

inline constexpr int32_t VolgnummerOnbereikt = 999999;

// ---- Supply order and nearest supply ----

// Volgnummer (1.. in depth-first order from the sources, 999999 unreached), VolgVia and
// VoedingsgroepInt of every node, branch and three-winding transformer; VoedingsgroepInt of
// elements and secondary objects. Always recomputes.
void DetermineSupplyOrder(TNetwerk& network);
// Voedingnabij of every node: the nearest supply point by weighted distance, the earlier
// one on equal distance. transformerStarts: also the lower-voltage side of every conducting
// transformer is a supply point, and no link crosses a voltage level. When supplyPoints is
// given, nil and then the node of every supply point are appended to it.
void DetermineNearestSupply(TNetwerk& network, bool transformerStarts, std::vector<TKnooppunt*>* supplyPoints);
// Selects the objects (visible on the sheet, or on some sheet) that share a supply group
// with a selected one. Nothing is deselected.
void SelectSupplyGroupOnSheet(TNetwerk& network, const TSheet* sheet);
void SelectSupplyGroupInNetwork(TNetwerk& network);

// ---- Traces ----

// TraceBool of every node: reached from start over closed switches, only to equal or lower
// nominal voltage (downOnly), equal or higher (upOnly). With a branch or transformer the
// trace leaves the start node through it alone and cannot come back into the start's
// busbar system; windingChoice 0 both other windings, 1 the lower-numbered, 2 the higher.
void TraceFrom(TNetwerk& network, TKnooppunt* start, TTak* branch, TDwTrafo* transformer, int32_t windingChoice,
               bool downOnly, bool upOnly);
void TraceFromNode(TNetwerk& network, TKnooppunt* node, bool downOnly, bool upOnly);
void TraceThroughBranch(TNetwerk& network, TKnooppunt* node, TTak* branch, bool downOnly, bool upOnly);
void TraceThroughThreeWindingTransformer(TNetwerk& network, TKnooppunt* node, TDwTrafo* transformer,
                                         int32_t windingChoice, bool downOnly, bool upOnly);
void TraceFromElement(TNetwerk& network, TElement* element, bool downOnly, bool upOnly);
// What lies beyond the switch or protection: its own node is not in the trace.
void TraceFromSecondary(TNetwerk& network, TSecundair* secondary, bool downOnly, bool upOnly);

bool IsNodeTraced(const TKnooppunt* node);
bool IsElementTraced(const TElement* element, const TKnooppunt* startNode, const TElement* startElement);
bool IsBranchTraced(const TTak* branch, const TKnooppunt* startNode, const TTak* startBranch);
bool IsThreeWindingTransformerTraced(const TDwTrafo* transformer, const TKnooppunt* startNode,
                                     const TDwTrafo* startTransformer);
bool IsSecondaryTraced(const TSecundair* secondary, const TKnooppunt* startNode, const TTak* startBranch,
                       const TSecundair* startSecondary, const TElement* startElement,
                       const TKnooppunt* elementStartNode, const TDwTrafo* startTransformer);
// Selects (never deselects) every visible object of the last trace.
void SelectTraced(TNetwerk& network, const TKnooppunt* startNode, const TTak* startBranch,
                  const TSecundair* startSecondary, const TElement* startElement, const TKnooppunt* elementStartNode,
                  const TDwTrafo* startTransformer);
void SelectTraceFromNode(TNetwerk& network, TKnooppunt* node, bool downOnly, bool upOnly);
void SelectTraceThroughBranch(TNetwerk& network, TKnooppunt* node, TTak* branch, bool downOnly, bool upOnly);
void SelectTraceThroughThreeWindingTransformer(TNetwerk& network, TKnooppunt* node, TDwTrafo* transformer,
                                               bool downOnly, bool upOnly);
void SelectTraceFromElement(TNetwerk& network, TElement* element, bool downOnly, bool upOnly);
void SelectTraceFromSecondary(TNetwerk& network, TSecundair* secondary, bool downOnly, bool upOnly);

// ---- Routes ----

// RouteInt of every node: 1 at the node, n + 1 for n hops over closed switches, 0 when not
// reached or not active.
void DetermineRouteDistances(TNetwerk& network, TKnooppunt* node);
// Clears list and appends the nodes one conducting step away (a node may come twice).
void GetConductingNeighbours(const TKnooppunt* node, std::vector<TKnooppunt*>& list);
// Selects the two objects (nodes or elements) and every shortest route between them.
void SelectRouteOnSheet(TNetwerk& network, const TSheet* sheet, TKardonObject* object1, TKardonObject* object2);
void SelectRoute(TNetwerk& network, TKardonObject* object1, TKardonObject* object2);
// The nearest in-feed element (a network source before a controlling generator) of the
// object, with the route to it selected; nil when none is reached.
TElement* FindSupplyRoute(TNetwerk& network, const TSheet* sheet, TKardonObject* object);
TElement* SelectSupplyRoute(TNetwerk& network, TKardonObject* object);

// ---- Feeding directions ----

// RichtingInt of every object: the number of the smallest feeder from a station that
// reaches it (1..), 0 when none; returns the number of feeders, or -1 when the numbers
// were valid already and nothing ran.
int32_t DetermineFlowDirections(TNetwerk& network, bool force);
void ResetFlowDirections(TNetwerk& network);
void SelectSameFeedingDirectionOnSheet(TNetwerk& network, const TSheet* sheet, int32_t steps);
void SelectSameFeedingDirection(TNetwerk& network, int32_t steps);

// ---- Meshes ----

// MaasBool of every branch and three-winding transformer: taking it out of service leaves
// every fed node it connects fed.
void DetermineMeshes(TNetwerk& network, bool force);
void ResetMeshes(TNetwerk& network);
void SelectMeshesOnSheet(TNetwerk& network, const TSheet* sheet);
void SelectMeshesInNetwork(TNetwerk& network);

// ---- Protection groups ----

// The branch is active and closed at each end on some phase with no boundary protection
// marked there (LLBool of that side).
bool BranchPassesGroup(const TTak* branch);
bool ThreeWindingPairPassesGroup(const TDwTrafo* transformer, int32_t pair);
// GroepInt of every object: the parts between fuses and circuit breakers (only breakers with
// a protection function when protectionOnly). Returns the number of groups, or -1 when the
// numbers for this rule were valid already and nothing ran.
int32_t DetermineProtectionGroups(TNetwerk& network, bool protectionOnly, bool force);
void ResetProtectionGroups(TNetwerk& network);
void SelectGroupOnSheet(TNetwerk& network, const TSheet* sheet);
void SelectGroupInNetwork(TNetwerk& network);

}  // namespace wexa
