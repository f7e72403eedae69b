// The element and switchgear dialogs of their editors, set into the dispatcher of the object
// dialogs by kind code.
#pragma once

namespace wexa {

void KoppelElementEnSchakelDialogen();

}  // namespace wexa
