// Splitting a cable into two cables joined by a node, with everything that belongs to it
// divided between the halves.
#pragma once

#include <string>
#include <vector>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"

namespace wexa {

struct TKabel;
struct TMof;

struct TSplitCableResult {
  TKnooppunt* Knooppunt = nullptr;
  TKabel* FirstHalf = nullptr;   // nil when the cut lies at the first node
  TKabel* SecondHalf = nullptr;  // nil when the cut lies at (or beyond) the second node
};

// Cuts the cable at distance metres from its first node, into node (nil: a new node). The
// old cable stays in the network with every presentation deleted. gx, gy: the geographic
// place of a given node, 0 when none. Records into session 0 of undoList when it has one
// (the caller begins it with kind uaSplitsTak and the cable as focus). Returns false, with
// the reason in messages and the network as it was, when a half fails its check or no half
// would be made.
bool SplitCable(TKabel& cable, TKnooppunt* node, double distance, double gx, double gy, TNetwerk& network,
                TSplitCableResult& result, std::vector<std::string>& messages, TUndoList& undoList,
                const TTekenHaken& hooks);
// Frees every part shorter than 0.05 m (or not a number).
void RemoveShortCableParts(TKabel& cable);
// The joint lies within 0.5 m of a point of the cable's geographic series.
bool IsJointOnCableGeometry(const TMof& joint, const TKabel& cable);

}  // namespace wexa

namespace wexa {

struct TTrafoBel;
struct TTrafo;

struct TSplitTransformerLoadResult {
  TKnooppunt* Knooppunt = nullptr;  // the new node behind the transformer
  TTrafo* Transformer = nullptr;
  std::vector<TElement*> Elements;  // load, generation and PV on the new node
};

// Replaces a transformer load by a transformer to a node of its own with the load, the
// generation and the PV as elements there. The load stays on its node with its drawing
// deleted. Everything made or changed is recorded in session 0 of undoList (the caller
// begins it, kind uaSplitsTrafoBel with the load as focus). Refused with a message, and
// nothing changed, when the transformer type has no rated power, short-circuit voltage or
// secondary voltage to derive the zero-sequence data from.
bool SplitTransformerLoad(TTrafoBel& load, TNetwerk& network, TSplitTransformerLoadResult& result,
                          TUndoList& undoList, std::vector<std::string>& messages, const TTekenHaken& hooks);

}  // namespace wexa

namespace wexa {

// The node is drawn once (deleted drawings aside), on this sheet, as a vertical or
// horizontal rail.
bool CanSplitNode(const TKnooppunt& node, const TSheet* sheet);
// Cuts the rail at cut percent of its length (from the top of a vertical rail, from the
// right end of a horizontal one) into the node and a new one. Every connection whose first
// scratch value (DevReal, filled by the split dialog with its place along the rail in the
// same measure) lies beyond the cut, or is not a number, goes to the new node; the rest
// stays. The rails are shortened with two grid steps between them. Records into session 0
// of undoList (the caller begins it, kind uaSplitsKnooppunt with the node as focus).
bool SplitNode(TKnooppunt& node, int32_t cut, TNetwerk& network, TUndoList& undoList,
               std::vector<std::string>& messages, TKnooppunt*& newNode);

}  // namespace wexa
