// Where the network loading meets the macro language: NETLOAD runs the calculation through the
// same entry as the network window (its run window, or the port's progress service without
// one), on the macro's own network and without a sheet.
#pragma once

namespace wexa {

struct TMacroCalculationHooks;

void KoppelNetbelasting(TMacroCalculationHooks& Hooks);

}  // namespace wexa
