/*
 * Holds the arithmetic of a pick list: one number encodes both sort column and direction, a click
 * moves it on, and the row comparison decodes it again.
 */
#include "core/windows/main/selecteerlijst.h"

#include <algorithm>
#include <numeric>

namespace wexa {

// For column 2 the clicks give 5, then 6, then 5 again; coming from another column also gives 5.
int32_t VolgendeSortering(int32_t huidig, int32_t kolom) {
  if (huidig == 2 * kolom + 1) return 2 * kolom + 2;
  return 2 * kolom + 1;
}

int32_t VergelijkSelecteerRijen(const TSelecteerRij& a, const TSelecteerRij& b, int32_t sorting, bool datums) {
  if (sorting < 1 || sorting > 14) return 0;
  // Sorting 6 gives column (6 - 1) / 2 = 2, and being even it is descending.
  const int32_t kolom = (sorting - 1) / 2;
  const int32_t richting = sorting % 2 == 1 ? 1 : -1;
  if (kolom == 0 && datums) return a.Data < b.Data ? -richting : a.Data > b.Data ? richting : 0;
  auto tekst = [kolom](const TSelecteerRij& r) -> const std::string& {
    static const std::string leeg;
    if (kolom == 0) return r.Caption;
    const auto i = static_cast<size_t>(kolom - 1);
    return i < r.SubItems.size() ? r.SubItems[i] : leeg;
  };
  const int c = tekst(a).compare(tekst(b));
  return c < 0 ? -richting : c > 0 ? richting : 0;
}

int32_t SelecteerBreedte(int32_t huidig, const std::vector<int32_t>& kolomBreedtes, size_t captionTekens) {
  // Summed in 64 bits and capped at INT32_MAX. Columns of 100 and 150 need 310, a caption of 40
  // characters 380, so 380 wins over a current 300.
  const int64_t kolommen = std::accumulate(kolomBreedtes.begin(), kolomBreedtes.end(), int64_t(0)) + 60;
  const int64_t caption = 8 * static_cast<int64_t>(captionTekens) + 60;
  return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>({huidig, kolommen, caption})));
}

}  // namespace wexa
