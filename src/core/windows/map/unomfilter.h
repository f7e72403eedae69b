// The nominal-voltage filter dialog ("Spanningfilter"): one check row per voltage level the
// scene found, and the marks written back.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

struct TUnomFilterRij {
  std::string Tekst;  // "HVDC", "Uit bedrijf" or "0.4 kV"
  bool Checked = false;
};

// The rows of entries 1..50 whose Unom is not -1, in entry order.
std::vector<TUnomFilterRij> UnomFilterSetup(const std::array<TUnomFilterItem, 51>& filter);
// One character per row, "1" checked and "0" not.
std::string UnomFilterGetOut(const std::vector<TUnomFilterRij>& rijen);
// The characters into the Checked flags of entries 1, 2, ...
void UnomFilterZet(std::array<TUnomFilterItem, 51>& filter, std::string_view tekens);

}  // namespace wexa
