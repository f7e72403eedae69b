// The conductor trace: chosen conductors followed from a node, element or secondary object
// through every closed per-conductor connection; WexaTrace of nodes, elements and branches
// says which conductors the trace reached, and the selection follows it.
#pragma once

#include "core/model/kardonobject.h"

namespace wexa {

using TGeleiderBooleanArray = TGeleiderArray<bool>;

// From the start node (nil: nothing is reached), through one of its branches only when
// branch is given.
void DetermineConductorTrace(TNetwerk& network, TKnooppunt* start, TTak* branch, TGeleiderBooleanArray conductors);

bool IsNodeInConductorTrace(const TKnooppunt& node, bool phasesOnly);
bool IsElementInConductorTrace(const TElement& element, bool phasesOnly);
bool IsBranchInConductorTrace(const TTak& branch, bool phasesOnly);
bool IsSecondaryInConductorTrace(const TSecundair* secondary);
bool IsObjectInConductorTrace(const TKardonObject* object, bool phasesOnly);

// Selected of every node, element, branch and secondary object visible on the sheet (or on
// some sheet) becomes its trace predicate.
void SelectConductorTraceOnSheet(TNetwerk& network, const TSheet* sheet);
void SelectConductorTraceInNetwork(TNetwerk& network);

void TraceConductorsFromNodeOnSheet(TNetwerk& network, const TSheet* sheet, TKnooppunt* node,
                                    TGeleiderBooleanArray conductors);
void TraceConductorsFromNodeInNetwork(TNetwerk& network, TKnooppunt* node, TGeleiderBooleanArray conductors);
void TraceConductorsThroughBranchOnSheet(TNetwerk& network, const TSheet* sheet, TKnooppunt* node, TTak* branch,
                                         TGeleiderBooleanArray conductors);
void TraceConductorsThroughBranchInNetwork(TNetwerk& network, TKnooppunt* node, TTak* branch,
                                           TGeleiderBooleanArray conductors);
void TraceConductorsFromElementOnSheet(TNetwerk& network, const TSheet* sheet, TElement* element,
                                       TGeleiderBooleanArray conductors);
void TraceConductorsFromElementInNetwork(TNetwerk& network, TElement* element, TGeleiderBooleanArray conductors);
void TraceConductorsFromSecondaryOnSheet(TNetwerk& network, const TSheet* sheet, TSecundair* secondary,
                                         TGeleiderBooleanArray conductors);
void TraceConductorsFromSecondaryInNetwork(TNetwerk& network, TSecundair* secondary,
                                           TGeleiderBooleanArray conductors);

}  // namespace wexa
