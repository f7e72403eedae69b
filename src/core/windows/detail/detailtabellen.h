// The tables behind the detail window's "Details" button: for the object of the page shown
// and the calculation on view, the numbers behind its painted summary, one row per fault
// situation, protection step, time step or harmonic order, each for the shared table window.
// The tables only read the network.
#pragma once

#include <cstdint>
#include <vector>

#include "core/windows/main/tabel.h"

namespace wexa {

class TDetailInfo;

struct TDetailTabel {
  TTabel Tabel;
  int32_t HelpContext = 0;
};

// The tables of the button, in the order they are shown (the second after the first closes);
// none when the page's object has no results of the kind or the kind has no tables.
std::vector<TDetailTabel> DetailButtonTabellen(const TDetailInfo& info);

}  // namespace wexa
