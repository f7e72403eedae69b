/*
 * Keeps a list's sort column and direction in one number, orders the rows by it, and turns rows or
 * a drawn object's sheets into text. KolomKlik only computes the next state: nothing moves until
 * it is in Sort and SorteerTabel runs, after which row indices taken earlier may point at other
 * rows.
 */
#include "core/attributes/selectietabel.h"

#include <algorithm>

#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"

namespace wexa {

int32_t KolomKlik(int32_t huidig, int32_t kolom) { return huidig == 2 * kolom + 1 ? 2 * kolom + 2 : 2 * kolom + 1; }

void SorteerTabel(TSelectieTabel& t) {
  if (t.Sort < 1) return;
  // Sort 5 and 6 both give column 2, as (5 - 1) / 2 and (6 - 1) / 2 are 2; the odd one is
  // ascending.
  const size_t kolom = static_cast<size_t>((t.Sort - 1) / 2);
  const bool oplopend = t.Sort % 2 == 1;
  const bool getal = static_cast<int32_t>(kolom) == t.GetalKolom;
  auto sleutel = [kolom](const TSelectieRij& r) -> const std::string& {
    static const std::string leeg;
    // A row with too few keys sorts by its cell, and without that cell as empty text.
    if (kolom < r.Sleutels.size()) return r.Sleutels[kolom];
    return kolom < r.Cellen.size() ? r.Cellen[kolom] : leeg;
  };
  std::stable_sort(t.Rijen.begin(), t.Rijen.end(), [&](const TSelectieRij& a, const TSelectieRij& b) {
    // Descending swaps the operands instead of negating the result, so ties stay ties and keep
    // their order.
    if (getal) return oplopend ? a.Getal < b.Getal : b.Getal < a.Getal;
    const int c = sleutel(a).compare(sleutel(b));
    return oplopend ? c < 0 : c > 0;
  });
}

std::string RijenAlsTabTekst(const TSelectieTabel& t, const std::vector<int32_t>& rijen) {
  std::string tekst;
  for (int32_t r : rijen) {
    if (r < 0 || static_cast<size_t>(r) >= t.Rijen.size()) continue;
    const std::vector<std::string>& cellen = t.Rijen[static_cast<size_t>(r)].Cellen;
    for (size_t c = 0; c < cellen.size(); ++c) {
      if (c > 0) tekst += '\t';
      tekst += cellen[c];
    }
    tekst += '\n';
  }
  return tekst;
}

std::string BladenTekst(const TKardonObject* o) {
  if (!o) return {};
  std::string namen;
  int32_t n = 0;
  for (const TKardonObjectPresentatie* p : o->Presentaties) {
    if (!p || !p->Present || !p->Sheet) continue;
    if (n++ > 0) namen += ", ";
    namen += p->Sheet->Naam;
  }
  return n == 0 ? std::string() : std::to_string(n) + ": " + namen;
}

}  // namespace wexa
