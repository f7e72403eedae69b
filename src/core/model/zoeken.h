// Finding objects of a network by number and by name (the built-in behaviours, growths
// and default pattern before the network's own), the secondary object at one side of an
// object, and the cell of a legend. Every finder returns the first match in list order,
// or nil; none changes anything.
//
// These are linear scans. A caller that resolves many numbers against one unchanging
// network (a file reader resolving every reference) uses TObjectNumberIndex
// (core/model/zoekindex.h), which gives the same answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/kardonobject.h"

namespace wexa {

// ---- By number: deleted objects included ----

TKnooppunt* FindNodeByNumber(const TNetwerk& network, int32_t nr);
TTak* FindBranchByKindAndNumber(const TNetwerk& network, uint8_t branchKind, int32_t nr);
TDwTrafo* FindThreeWindingTransformerByNumber(const TNetwerk& network, int32_t nr);
// Both the element kind and the sub number must match; nil for no node. A sub number
// outside the 16-bit range of SubNr finds nothing.
TElement* FindElementAtNode(const TKnooppunt* node, uint8_t elementKind, int32_t subNr);
// FindElementAtNode at the first node numbered nodeNr.
TElement* FindElementByNodeNumber(const TNetwerk& network, uint8_t elementKind, int32_t nodeNr, int32_t subNr);
TSecundair* FindSecondaryByKindAndNumber(const TNetwerk& network, uint8_t secondaryKind, int32_t nr);
TTekst* FindTextByNumber(const TNetwerk& network, int32_t nr);
TKader* FindFrameByNumber(const TNetwerk& network, int32_t nr);
TLegenda* FindLegendByNumber(const TNetwerk& network, int32_t nr);
TSheet* FindSheetByNumber(const TNetwerk& network, int32_t nr);
TRailSysteem* FindRailSystemByNumber(const TNetwerk& network, int32_t nr);
// Nr 0 .. -6 is the built-in behaviour of that number, whatever the network holds.
TGedrag* FindLoadBehaviourByNumber(const TNetwerk& network, int32_t nr);
// Nr 0 .. -5 and -15 are the built-in growths.
TGroei* FindLoadGrowthByNumber(const TNetwerk& network, int32_t nr);
// Nr 0 is the built-in default pattern.
TPatroon* FindLoadPatternByNumber(const TNetwerk& network, int32_t nr);

// ---- By name ----
// The name is cut to its first 25 characters and compared exactly (case included). A
// blank name (empty or spaces only) finds nothing in the network's lists; the built-ins
// are compared first, so a network object never shadows a built-in of the same name.
// Objects whose Deleted flag is set are skipped.

// Skips nodes that fail the predicate of code without a sheet.
TKnooppunt* FindNodeByName(const TNetwerk& network, std::string_view name, int32_t code);
TSheet* FindSheetByName(const TNetwerk& network, std::string_view name);
TGedrag* FindLoadBehaviourByName(const TNetwerk& network, std::string_view name);
TGroei* FindLoadGrowthByName(const TNetwerk& network, std::string_view name);
TPatroon* FindLoadPatternByName(const TNetwerk& network, std::string_view name);
TSelectie* FindStoredSelectionByName(const TNetwerk& network, std::string_view name);
TVariant* FindVariantByName(const TNetwerk& network, std::string_view name);
TScenario* FindScenarioByName(const TNetwerk& network, std::string_view name);

// ---- Secondary objects at a side, legend cells ----

// The first secondary object of the kind in SecundairLijst carried by carrier at side
// (1, 2 or 3) that passes the secondary predicate of code without a sheet.
TSecundair* FindSecondaryAtObjectSide(const TNetwerk& network, uint8_t secondaryKind, const TKardonObject* carrier,
                                      int32_t side, int32_t code);
// The same for the first fuse or circuit breaker.
TSecundair* FindProtectionAtObjectSide(const TNetwerk& network, const TKardonObject* carrier, int32_t side,
                                       int32_t code);
TLegendaCel* FindLegendCell(const TLegenda* legend, int32_t row, int32_t column);

}  // namespace wexa
