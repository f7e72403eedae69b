// How the network window shows message lists: the dialogs of the user-interface port as the
// message-list service expects them, and a list of warnings or information lines in blocks
// of at most 30 lines, or from 31 lines on in the text window.
#pragma once

#include "core/typelib/meldingen.h"
#include "platform/ui.h"

namespace wexa {

// A message dialog of the user-interface port, its buttons and answers translated.
TMessageDialog UiMeldingDialoog();

}  // namespace wexa
