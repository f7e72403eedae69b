// Numbering of network objects: every numbering function gives the object the lowest
// free number of its list (from 1), so renumbering an object already in its list works.
// The network keeps the numbers in use between calls (TNetwerk::Nummering), so numbering
// takes logarithmic time however long the list; an element's number within its node is
// found from the node's own short list.
#pragma once

#include "core/model/kardonobject.h"

namespace wexa {

// Each sets Nr (for an element SubNr). Objects with numbers of 0 and below, or far above
// the list's size, block nothing. Throws EWexaError with the translated message when no
// number is free, leaving the old number.
void AssignFreeSheetNumber(const TNetwerk& network, TSheet& sheet);
void AssignFreeNodeNumber(const TNetwerk& network, TKnooppunt& node);
// Unique among the branches of the same branch kind.
void AssignFreeBranchNumber(const TNetwerk& network, TTak& branch);
void AssignFreeThreeWindingTransformerNumber(const TNetwerk& network, TDwTrafo& transformer);
// Unique among all elements of the element's node, whatever their kind; an element without
// a node gets SubNr 0.
void AssignFreeElementSubNumber(TElement& element);
void AssignFreeTextNumber(const TNetwerk& network, TTekst& text);
void AssignFreeLoadBehaviourNumber(const TNetwerk& network, TGedrag& behaviour);
void AssignFreeLoadGrowthNumber(const TNetwerk& network, TGroei& growth);
void AssignFreeLoadPatternNumber(const TNetwerk& network, TPatroon& pattern);
void AssignFreeFrameNumber(const TNetwerk& network, TKader& frame);
void AssignFreeLegendNumber(const TNetwerk& network, TLegenda& legend);
// Unique among the secondary objects of the same secondary kind.
void AssignFreeSecondaryNumber(const TNetwerk& network, TSecundair& secondary);
void AssignFreeRailSystemNumber(const TNetwerk& network, TRailSysteem& railSystem);

}  // namespace wexa
