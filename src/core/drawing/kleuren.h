// Result colours of the drawn objects: one colour per calculation kind on every node,
// element, branch, three-winding transformer and secondary object, cleared by a calculation
// before it colours, and the island colour of the objects that no source reaches. Beside
// them: a presentation's drawing colours and style, automatic colours for numbered groups,
// web colour names, and two predicates of the protection-group analysis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

struct TNetwerk;
using TKleurArray = std::vector<TColor>;

// ResultKleuren[kind] := 0 on every node, element of every node, branch, three-winding
// transformer and secondary object.
void ClearResultColours(TNetwerk& Netwerk, TBerekening Kind);

// ResultKleuren[kind] := the option EilandKleur on every node, element and branch that is an
// island on all nine conductors and on every secondary object in an island (by the stored
// conductor islands: run the island analysis first). Three-winding transformers are not
// coloured.
void ColourConductorIslands(TNetwerk& Netwerk, TBerekening Kind);
// ResultKleur := ResultKleuren[kind] on every node with its elements, branch, three-winding
// transformer and secondary object.
void SelectResultColours(TNetwerk& Netwerk, TBerekening Kind);

// Kleur of the presentation FindPresentationOnSheetOrFirst chooses; 0 without one.
TColor GetDrawColour(const TKardonObject* object, const TSheet* sheet);
// TekenKleur1, 2 or 3 of that presentation; 0 without one or for another number.
TColor GetPresentationDrawColour(const TKardonObject* object, const TSheet* sheet, int32_t which);
int32_t GetDrawStyle(const TKardonObject* object, const TSheet* sheet);
// The background colours of the sheets that are not deleted, in list order.
void GetSheetColours(const TNetwerk& network, TKleurArray& colours);
// The automatic colour of a group, direction or area number (from 1): the options'
// AutoKleuren without 0 and without the excluded colours, cycling; 0 when none is left.
TColor GetAutoColour(int32_t number, const TKleurArray& excluded);
TColor GetAutoColourPlain(int32_t number);
// The CSS name of a colour ("Magenta", "Gray", ...), else "$" and eight hexadecimal digits.
void WebColourName(TColor colour, std::string& text);

// The protection-group walk passes a branch or winding pair whose ends the analysis did not
// mark in LLBool (no fuse or breaker there) and that is closed at both ends.
bool IsBranchGroupLink(const TTak* branch, const TNetwerk* network);
bool IsThreeWindingGroupLink(const TDwTrafo* transformer, int32_t pair, const TNetwerk* network);

}  // namespace wexa
