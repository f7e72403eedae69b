/*
 * Turns voltage filter entries into check rows and writes the marks back as a string of ones and
 * zeros, matched purely by position; entry 0 takes no part.
 */
#include "core/windows/map/unomfilter.h"

#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

std::vector<TUnomFilterRij> UnomFilterSetup(const std::array<TUnomFilterItem, 51>& filter) {
  std::vector<TUnomFilterRij> r;
  for (std::size_t i = 1; i < filter.size(); ++i) {
    const TUnomFilterItem& f = filter[i];
    if (f.Unom == -1) continue;
    const std::string tekst = f.Unom == 450 ? "HVDC" : f.Unom == 0 ? Vertaal("Uit bedrijf") : FormatFloatAuto(f.Unom) + " kV";
    r.push_back({tekst, f.Checked});
  }
  return r;
}

std::string UnomFilterGetOut(const std::vector<TUnomFilterRij>& rijen) {
  std::string s;
  for (const TUnomFilterRij& r : rijen) s += r.Checked ? '1' : '0';
  return s;
}

void UnomFilterZet(std::array<TUnomFilterItem, 51>& filter, std::string_view tekens) {
  // Character i goes to entry i + 1, so rows and entries line up only while no -1 entry precedes a
  // used one.
  for (std::size_t i = 0; i < tekens.size() && i + 1 < filter.size(); ++i) filter[i + 1].Checked = tekens[i] == '1';
}

}  // namespace wexa
