// Counting the objects of a network, or those at one node, that pass a predicate, with
// how many of them are selected and, where a command acts on it, the one selected object.
//
// Every count starts at zero. An object passes when Test<Kind>Predicate holds for it with
// the given sheet and code; a selected object is one whose own Selected flag is set. The
// single selected result is set only when exactly one passing object is selected, else
// nil. Kind sets are those of core/model/predicaten.h (bit k for kind k).
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

// ---- Counts by predicate ----

void CountNodesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                           int32_t& selected, TKnooppunt*& singleSelected);
void CountBranchesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, uint8_t branchKinds,
                              int32_t& total, int32_t& selected, TTak*& singleSelected);
// parts: the cable parts of counted cables and the parts of counted connections; other
// branch kinds add none. selectedParts: the same over the selected ones.
void CountBranchesAndPartsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                      uint8_t branchKinds, int32_t& total, int32_t& selected, int32_t& parts,
                                      int32_t& selectedParts, TTak*& singleSelected);
void CountThreeWindingTransformersByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                              int32_t& total, int32_t& selected, TDwTrafo*& singleSelected);
// The elements of every node of KnoopLijst, in that order.
void CountElementsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, uint16_t elementKinds,
                              int32_t& total, int32_t& selected, TElement*& singleSelected);
void CountSecondariesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                 uint8_t secondaryKinds, int32_t& total, int32_t& selected,
                                 TSecundair*& singleSelected);
void CountTextsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                           int32_t& selected);
void CountFramesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                            int32_t& selected, TKader*& singleSelected);
void CountLegendsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                             int32_t& selected);
// Nodes, branches of every kind, three-winding transformers, elements and secondary
// objects of every kind, texts, frames and legends together.
void CountAllObjectsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                                int32_t& selected);

// ---- Counts of live objects (not deleted) ----

void CountNodes(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountBranchesOfKinds(const TNetwerk& network, uint8_t branchKinds, int32_t& total, int32_t& selected);
void CountThreeWindingTransformers(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountElementsOfKinds(const TNetwerk& network, uint16_t elementKinds, int32_t& total, int32_t& selected);
void CountSecondariesOfKinds(const TNetwerk& network, uint8_t secondaryKinds, int32_t& total, int32_t& selected);
void CountTexts(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountFrames(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountLegends(const TNetwerk& network, int32_t& total, int32_t& selected);

// ---- Counts of shared objects whose Deleted flag is clear ----

int32_t CountSheets(const TNetwerk& network);
int32_t CountStoredSelections(const TNetwerk& network);
int32_t CountVariants(const TNetwerk& network);
int32_t CountScenarios(const TNetwerk& network);
int32_t CountLoadBehaviours(const TNetwerk& network);
int32_t CountLoadGrowths(const TNetwerk& network);
int32_t CountLoadPatterns(const TNetwerk& network);
int32_t CountDynamicCases(const TNetwerk& network);

// ---- Loads along cables: over all cables that are not deleted, and over the selected
// ones among them ----

void CountCableLoads(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCableSAs(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCableOVs(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCablePVs(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCableHeatPumps(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCableChargePoints(const TNetwerk& network, int32_t& total, int32_t& selected);
void CountCableCookings(const TNetwerk& network, int32_t& total, int32_t& selected);

// ---- Counts at one node; deleted objects are never counted; nil counts nothing ----
// switchedIn: a branch with both sides closed; a three-winding transformer closed at the
// node's side and at one other side at least; an element with a phase switch closed.

void CountBranchesAtNodeDetailed(const TKnooppunt* node, int32_t& total, int32_t& selected, int32_t& switchedIn);
void CountBranchesAtNode(const TKnooppunt* node, int32_t& total, int32_t& selected);
void CountThreeWindingTransformersAtNodeDetailed(const TKnooppunt* node, int32_t& total, int32_t& selected,
                                                 int32_t& switchedIn);
void CountThreeWindingTransformersAtNode(const TKnooppunt* node, int32_t& total, int32_t& selected);
void CountElementsAtNodeDetailed(const TKnooppunt* node, uint16_t elementKinds, int32_t& total, int32_t& selected,
                                 int32_t& switchedIn);
void CountElementsAtNode(const TKnooppunt* node, uint16_t elementKinds, int32_t& total, int32_t& selected);
// Only branches that run from node (their FirstKnoop) to other (their SecKnoop).
void CountBranchesBetweenNodes(const TKnooppunt* node, const TKnooppunt* other, uint8_t branchKinds,
                               int32_t& total, int32_t& selected);
// Only those whose first, second and third node are exactly these, in this order.
void CountThreeWindingTransformersBetweenNodes(const TKnooppunt* first, const TKnooppunt* second,
                                               const TKnooppunt* third, int32_t& total, int32_t& selected);

// ---- Lengths of the selection ----

// The total length (m) of the selected cables that pass the branch predicate, and the
// length (m) and number of the selected house connections that pass the element predicate.
void SumSelectedCableAndHouseConnectionLengths(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                               double& cableLength, double& houseConnectionLength,
                                               int32_t& houseConnectionCount);

}  // namespace wexa
