// The macro language's calculation commands (short circuit, touch voltage, stiffness) run
// the calculations of this folder.
#pragma once

namespace wexa {

struct TMacroCalculationHooks;

// Sets the hooks of the calculations built here and leaves the others as they are.
void ConnectCalculationMacroHooks(TMacroCalculationHooks& hooks);

}  // namespace wexa
