// The rows of the object selection dialog: the objects of a sheet (or of every sheet) by kind
// and name, and what choosing rows does to their selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;

struct TObjectKeuze {
  TKardonObject* Object = nullptr;
  std::string Soort;  // the kind word
  std::string Naam;   // the name as DescribeObject gives it (without the kind word)
};

// What the dialog offers in scope (0 the objects drawn on the sheet, 1 those drawn on any
// sheet): to select, the objects not selected; to deselect, the selected ones. Rows in the
// network's order: each node with its elements, then branches, three-winding transformers,
// secondary objects, texts, frames and legends.
std::vector<TObjectKeuze> SelecteerbareObjecten(const TNetwerk& network, const TSheet* sheet, bool selecteren,
                                                int32_t scope);
// Sets (selecteren) or clears the selection of the chosen rows (indices into rows; others
// are ignored); true when any flag changed.
bool PasKeuzeToe(const std::vector<TObjectKeuze>& rows, const std::vector<int32_t>& gekozen, bool selecteren);

}  // namespace wexa
