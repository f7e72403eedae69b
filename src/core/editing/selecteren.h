// Setting, clearing, inverting and testing the Selected flag of many objects at once, on one
// sheet or in the whole network, and filling a stored selection. Every pass visits each node
// followed by its elements, then the branches, three-winding transformers, secondary
// objects, texts, frames and legends. Nothing here draws, records undo or notifies.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TSelectie;

void SelectAllInNetwork(TNetwerk& network);                       // visible somewhere
void SelectAllOnSheet(TNetwerk& network, const TSheet* sheet);    // visible on the sheet
void InvertSelectionInNetwork(TNetwerk& network);
void InvertSelectionOnSheet(TNetwerk& network, const TSheet* sheet);
// Whether any object was selected before.
bool DeselectAllObjects(TNetwerk& network);
// Every object with a presentation on the sheet, visible or not.
bool DeselectOnSheet(TNetwerk& network, const TSheet* sheet);
// scope 1: the whole network; else the sheet.
bool DeselectObjects(TNetwerk& network, const TSheet* sheet, int32_t scope);
void DeselectOffSheet(TNetwerk& network, const TSheet* sheet);
// Object kind codes 1..8; any other code changes nothing.
void DeselectAllObjectsOfKind(uint8_t kind, TNetwerk& network);
void DeselectObjectsOfKindOnSheet(uint8_t kind, TNetwerk& network, const TSheet* sheet);
bool AnySelectedOnSheet(const TNetwerk& network, const TSheet* sheet);
// Appends every object for which the predicate code holds (and, with onlySelected, that is
// selected); into a selection that held objects already only those it lacks.
void AddObjectsToSelection(const TNetwerk& network, const TSheet* sheet, bool onlySelected, TSelectie& selection,
                           int32_t code);

}  // namespace wexa
