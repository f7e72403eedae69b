// Emptying a network for reuse, freeing the results of chosen calculation kinds on a whole
// network, and copying a whole network (all of it, a marked subset, or the light copy a
// calculation worker runs on) into an empty one, with every reference of the copy made
// to point inside the copy.
//
// Cross links. A whole-network copy sets CopyObject on every source object it copies to
// the new object, and on the new object to its source; every drawn object of the source
// that the copy passes over (not marked) gets no link. The links stay set after the copy,
// so a caller can carry results or edits between the two networks (a worker's results
// back into the network it was copied from, a macro's stored network back into the run's
// network). A later copy from the same source moves the source's links to the newer copy;
// the older copies keep naming their source.
//
// No link outlives what it names: emptying a network (ClearNetwork, which must come before
// FreeNetwork) first clears every link that a network copied from it, or into it, still
// holds to its objects; a caller reading a link finds either a live object or nil. Links
// to objects freed one by one (outside ClearNetwork) are not traced.
//
// Threads: a copy and ClearNetwork write the links of the partner network as well, so a
// network is copied and emptied on the thread that owns the networks it is linked with;
// the network loading over time makes and frees its worker copies on the user-interface
// thread, before the workers start and after they have ended.
#pragma once

#include <cstdint>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

// Frees every object of the network (with what it owns) and empties its lists, the stored
// cases, the pseudo-monitoring items, the comment lists, the nine property strings and the
// file name; resets the study setting. Kept: the network object, Valuta, ReadOptions,
// SavedVersie, the history and user lists of the properties, the result set and the
// network-level results (whose references to the freed objects are dropped).
void ClearNetwork(TNetwerk& network);

// Clears every cross link that a network copied from or into this one still holds to its
// objects, and forgets the pairing; the network's own links are left. ClearNetwork does
// this first; freeing a network that was never emptied must do it as well.
void ReleaseNetworkCopyLinks(TNetwerk& network);

// Frees the results of the given kinds on every object of the network and on the network.
void FreeAllResults(TNetwerk& network, TBerekeningSet kinds);
// The same for the remembered result copies.
void FreeAllSavedResults(TNetwerk& network, TBerekeningSet kinds);

void CopyNetworkProperties(const TNetwerkEigenschappen& source, TNetwerkEigenschappen& destination);
// Variant and Scenario are copied as references.
void CopyNetworkSettings(const TNetwerkInstelling& source, TNetwerkInstelling& destination);

// Copies the source into the destination, which must be empty (new, or emptied with
// ClearNetwork): every sheet, behaviour, growth, pattern, rail system (without nodes),
// mutual coupling, dynamic case, stored selection, variant and scenario, and the texts,
// frames, legends, nodes, elements, branches, three-winding transformers and secondary
// objects: all of them for subset 0, only those whose LLBool mark of that number is set
// for subset 1, 2 or 3. Presentations are copied when asked and lie on the copy's sheets
// with the numbers of the source's. References between objects point at the copies; one
// whose object was not copied becomes nil, and couplings, selection members, variant and
// scenario items, dynamic events and blocking entries whose object was not copied are
// dropped. Behaviours, growths and patterns are found again by number (the built-ins stay
// the built-ins). Profiles stay shared with the source. No result is copied.
//
// The marks must take with every marked branch and three-winding transformer its nodes;
// when they do not, or when the subset is not 0..3, or the destination is the source,
// nothing is copied and EWexaError is thrown.
void CopyNetworkFiltered(TNetwerk& source, TNetwerk& destination, bool withPresentations, int32_t subset);
// CopyNetworkFiltered with subset 0.
void CopyNetwork(TNetwerk& source, TNetwerk& destination, bool withPresentations);
// The light copy a calculation runs on: no sheets, texts, frames, legends, stored
// selections, comment lists or properties; every node, element, branch, three-winding
// transformer and secondary object without presentations and without the bulky
// descriptive parts, each forced to count as deleted exactly when its source does; nodes
// are added to the copy's rail system of their source's number; dynamic events and
// variant and scenario items whose object has no copy stay without object. The scratch
// reals PBReal of the elements come along (the network loading parks the recorded state of
// charge there).
void CopyNetworkForCalculation(TNetwerk& source, TNetwerk& destination);
// The same light copy without writing anything into the source: its objects get no links and
// no pairing is recorded, so that several threads may copy one network at once (none of them
// changing it meanwhile). Each object of the copy names its source in CopyObject; emptying
// the copy touches nothing of the source.
void CopyNetworkForWorker(const TNetwerk& source, TNetwerk& destination);

}  // namespace wexa
