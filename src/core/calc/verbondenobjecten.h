// The connectivity walk of the network test: a node and what hangs on it and lies beyond it
// through closed branch sides, depth first.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TKnooppunt;
struct TKardonObject;
struct TNetwerk;

// Adds to list, each object once and depth first: start, its elements that are closed (any
// element when ignoreSwitches) and satisfy the predicate code (TestObjectPredicateNoSheet),
// and every branch whose kind bit is set in kindMask (bit 1 << kind; three-winding
// transformers on bit 3) that satisfies the predicate and is closed (or ignoreSwitches) at
// the node it is entered from, going on into each far node whose side is closed. Nothing
// when start fails the predicate.
void CollectConnectedObjects(const TNetwerk& network, TKnooppunt* start, uint32_t kindMask, int32_t predicate,
                             std::vector<TKardonObject*>& list, bool ignoreSwitches);

}  // namespace wexa
