// The nodes, branches, three-winding transformers, elements or switchgear of a network in an
// order the user chooses: by name, by ID, along the network from its supplies, or by a result
// of a calculation (smallest minimum, largest maximum, largest spread or worst value). The
// result charts and the network report fill the one shared list and read it at once.
//
// Sort kinds: 0 none, 1 name (byte order), 2 ID (code-unit order), 3 supply order, 4 minimum,
// 5 maximum, 6 spread; any other kind keeps network order. Under 4 to 6 the calculation and
// object kind choose the key (the quantity the caller shows picks among several); objects
// with a result come first. Every object's key is taken once before sorting and the sort is
// stable, so objects whose keys tie keep network order; a key that is not a number comes
// after all others with a result, and a time step or moment beyond an object's arrays counts
// as no result.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;

// The shared list of the last fill (references only) and the sort context it was filled with.
extern std::vector<TKardonObject*> SortedObjectList;
extern int32_t SortQuantity;
extern TSubBerekening SortSubResultaat;
extern int32_t SortExtremeKey;  // 1 minimum, 2 maximum, 3 spread
extern int32_t SortViewIndex;   // network loading: the step on view, -1 all steps

// Predicate: an object predicate code (core/model/predicaten.h) tested on sheet.
void FillSortedNodeList(TNetwerk& Network, const TSheet* Sheet, int32_t Predicate, bool OnlySelected, int32_t SortKind,
                        TBerekening Calculation, int32_t Quantity);
// KindMask: bit k for branch kind k.
void FillSortedBranchList(TNetwerk& Network, uint8_t KindMask, const TSheet* Sheet, int32_t Predicate,
                          bool OnlySelected, int32_t SortKind, TBerekening Calculation, int32_t Quantity);
void FillSortedThreeWindingTransformerList(TNetwerk& Network, const TSheet* Sheet, int32_t Predicate,
                                           bool OnlySelected, int32_t SortKind, TBerekening Calculation,
                                           int32_t Quantity);
// KindMask: bit k for element kind k.
void FillSortedElementList(TNetwerk& Network, uint16_t KindMask, const TSheet* Sheet, int32_t Predicate,
                           bool OnlySelected, int32_t SortKind, TBerekening Calculation, int32_t Quantity);
// Name and ID only.
void FillSortedSwitchgearList(TNetwerk& Network, uint8_t KindMask, const TSheet* Sheet, int32_t Predicate,
                              bool OnlySelected, int32_t SortKind);

}  // namespace wexa
