// The pick list's order: the sort state a header click gives, and how two rows compare.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TSelecteerRij {
  std::string Caption;                // column 0
  std::vector<std::string> SubItems;  // columns 1 onward
  int64_t Data = 0;                   // the caller's value (a day number when Datums)
};

// Sorting 0 none, 2k + 1 ascending and 2k + 2 descending on column k (k 0..6). A click on
// column k sorts ascending, a further click on the same column toggles.
int32_t VolgendeSortering(int32_t huidig, int32_t kolom);
// Negative when a comes first, positive when b does, 0 when equal: column 0 with datums by
// the data values, else by the texts (character codes); a missing sub-item counts as empty.
int32_t VergelijkSelecteerRijen(const TSelecteerRij& a, const TSelecteerRij& b, int32_t sorting, bool datums);
// The width the dialog needs: the sum of the column widths + 60 and 8 per caption character
// + 60, never less than it has.
int32_t SelecteerBreedte(int32_t huidig, const std::vector<int32_t>& kolomBreedtes, size_t captionTekens);

}  // namespace wexa
