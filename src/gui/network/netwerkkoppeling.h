// Wires the network window into the main window: each open network gets a TNetwerkForm.
#pragma once

namespace wexa {

struct TKardonKoppelingen;

void KoppelNetwerkVenster(TKardonKoppelingen& koppelingen);

}  // namespace wexa
