// Reconnecting objects without deleting and redrawing them: a branch end, a three-winding
// transformer end or an element to another node, a secondary object to another carrier,
// and merging two nodes into one. Every move checks the moved object and, when the check
// fails, puts it back exactly where it was (also its place in its node's list) and reports
// the check's message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"

namespace wexa {

// Two selected nodes and one selected branch, three-winding transformer or element visible
// on the sheet, the object touching one of the nodes: it can move from that node to the
// other. A source only to a node without a source.
bool CanMoveObjectBetweenNodes(const TNetwerk& network, const TSheet* sheet, TKardonObject*& object,
                               TKnooppunt*& fromNode, TKnooppunt*& toNode);
// One selected node, secondary object and carrier: the secondary can sit at the carrier's
// side at that node.
bool CanMoveSecondary(const TNetwerk& network, const TSheet* sheet, TSecundair*& secondary, TKnooppunt*& node,
                      TKardonObject*& carrier);

bool MoveObjectToNode(TNetwerk& network, TKardonObject& object, TKnooppunt& fromNode, TKnooppunt& toNode,
                      std::vector<std::string>& messages, const TTekenHaken& hooks);
// The element gets the lowest free number at its new node.
bool MoveElementToNode(TElement& element, TKnooppunt& toNode, std::vector<std::string>& messages,
                       const TTekenHaken& hooks);
bool MoveBranchEnds(TTak& branch, TKnooppunt& fromNode, TKnooppunt& toNode, std::vector<std::string>& messages,
                    const TTekenHaken& hooks);
bool MoveThreeWindingEnds(TDwTrafo& transformer, TKnooppunt& fromNode, TKnooppunt& toNode,
                          std::vector<std::string>& messages, const TTekenHaken& hooks);
bool MoveSecondaryToCarrier(TNetwerk& network, TSecundair& secondary, TKardonObject& carrier, TKnooppunt& node,
                            std::vector<std::string>& messages, const TTekenHaken& hooks);
// The side of the carrier at the node: a branch 2 at its second node, 1 at its first; a
// three-winding transformer 3, 2, 1; an element 1 at its own node; else 0.
int32_t GetCarrierSideAtNode(const TKardonObject& carrier, const TKnooppunt& node);

// Joins two nodes: the one with more connections (the first on a tie) keeps everything;
// the other stays listed with its drawing deleted and no connections. Every object it
// changes is recorded in session 0 of undoList (the caller begins it, kind
// uaEditKardonObject, and records both nodes). Refused with a message while a branch or
// three-winding transformer joins the two: it would become a loop on one node. An element
// whose number is taken at the keeper gets the lowest free one; control and earthing
// references to the node that goes name the keeper afterwards.
bool MergeNodes(TKnooppunt& first, TKnooppunt& second, TNetwerk& network, TUndoList& undoList,
                std::vector<std::string>& messages, const TTekenHaken& hooks);

}  // namespace wexa
