// Selection queries of the editing commands: whether what is selected on a sheet is
// exactly what a command needs (one node, two nodes, one branch, a node with one attached
// object, one rail system, ...), handing out the objects found.
//
// An object counts when its own Selected flag is set and it has a presentation visible on
// the sheet. Out parameters are set to nil (side to 0) first and filled in list order;
// when the result is false they may hold what was found before the search stopped and
// must not be used.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// Exactly one selected node.
bool GetSingleSelectedNode(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& node);
// Exactly two selected nodes.
bool GetTwoSelectedNodes(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first, TKnooppunt*& second);
// Exactly three selected nodes.
bool GetSelectedNodesOnSheet(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first,
                             TKnooppunt*& second, TKnooppunt*& third);
// Exactly one selected branch.
bool GetSingleSelectedBranch(const TNetwerk& network, const TSheet* sheet, TTak*& branch);
// Exactly one selected branch has one selected and one unselected end node; node is that
// unselected end. Both outs are nil when the count is not one.
bool GetSelectedBranchWithOneSelectedEnd(const TNetwerk& network, const TSheet* sheet, TTak*& branch,
                                         TKnooppunt*& node);
// At most one branch, at most one three-winding transformer and at most one element is
// selected, exactly one in all; object is that one.
bool GetSingleSelectedBranchLikeObject(const TNetwerk& network, const TSheet* sheet, TKardonObject*& object);
// Exactly one selected element over all nodes.
bool GetSingleSelectedElement(const TNetwerk& network, const TSheet* sheet, TElement*& element);
// One node is selected and a single selected branch, three-winding transformer or element
// is attached to it: object, node and the side by which it is attached (branch 1 or 2,
// three-winding transformer 1 to 3, element 1). Later candidates win: the branch at its
// first then its second end, the three-winding transformer at its three windings, then
// the element. With checkSecondaries a candidate is passed over when a selected secondary
// object on the sheet lies at another object or side. True when a candidate was taken.
bool FindSelectedField(const TNetwerk& network, const TSheet* sheet, bool checkSecondaries, TKardonObject*& object,
                       TKnooppunt*& node, int32_t& side);
// Among the rail systems that are not deleted exactly one has a selected node on the
// sheet; with strict, moreover exactly one has all its nodes on the sheet selected (at
// least one). railSystem is the last one found with a selected node.
bool GetSelectedRailSystem(const TNetwerk& network, const TSheet* sheet, bool strict, TRailSysteem*& railSystem);
// Exactly one node on the sheet has a selected element that is not deleted; node is nil
// when the count is not one.
bool GetSingleNodeWithSelectedElements(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& node);
// At least one branch is selected and all connect the same two nodes, either way round;
// the outs are the end nodes of the first.
bool GetCommonEndNodesOfSelectedBranches(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first,
                                         TKnooppunt*& second);
// At least one three-winding transformer is selected and all connect the same three nodes
// in any order; the outs are the nodes of the first.
bool GetCommonNodesOfSelectedThreeWindingTransformers(const TNetwerk& network, const TSheet* sheet,
                                                      TKnooppunt*& first, TKnooppunt*& second, TKnooppunt*& third);
// Exactly two selected objects among the nodes and elements (each node followed by its
// elements).
bool GetTwoSelectedNodesOrElementsOnSheet(const TNetwerk& network, const TSheet* sheet, TKardonObject*& first,
                                          TKardonObject*& second);
// The same without a sheet: a node or element counts when selected and visible anywhere.
bool GetTwoSelectedVisibleNodesOrElements(const TNetwerk& network, TKardonObject*& first, TKardonObject*& second);
// Exactly two selected connections (branch kind 1).
bool GetTwoSelectedConnections(const TNetwerk& network, const TSheet* sheet, TVerbinding*& first,
                               TVerbinding*& second);
// The mutual couplings between the two connections (either way round) that do not count as
// deleted, in list order.
std::vector<TMutueel*> MutualCouplingsBetween(const TNetwerk& network, const TVerbinding* first,
                                              const TVerbinding* second);
// Exactly one selected secondary object.
bool GetSingleSelectedSecondary(const TNetwerk& network, const TSheet* sheet, TSecundair*& secondary);

}  // namespace wexa
