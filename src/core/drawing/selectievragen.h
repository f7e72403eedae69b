// Walks over the selected objects of a sheet: the appearance commands, the single selected
// object, the objects with more than one presentation before a delete, and the single selected
// fault object.
#pragma once

#include <cstdint>

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
struct TKardonObject;

// Applies the settings to every presentation, visible on the sheet, of every selected object;
// -1 (or any value outside a setting's range) leaves that setting alone. A size leaves the bar
// node symbols as they are.
void ApplyPresentationSettings(TNetwerk& network, const TSheet* sheet, int32_t kleur, int32_t grootte, int32_t dikte,
                               int32_t stijl, int32_t tekstKleur, int32_t tekstGrootte, int32_t vet, int32_t cursief,
                               int32_t onderstreept, int32_t geenTekst);
// The one selected object of any kind with a presentation visible on the sheet, or nil.
TKardonObject* GetSingleSelectedObject(TNetwerk& network, const TSheet* sheet);
// "- <kind> <name>" for every selected object on the sheet that has more than one presentation.
void ListSelectedForDeletion(const TNetwerk& network, const TSheet* sheet, TStringList& lines);
// The one selected node, branch or element on the sheet when it carries sequential-fault
// results and (branch or element) is not the fault itself; nil otherwise.
TKardonObject* GetSingleSelectedFaultObject(TNetwerk& network, const TSheet* sheet);

}  // namespace wexa
