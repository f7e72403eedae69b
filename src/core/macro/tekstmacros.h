// Connects the macro language to the texts, frames and legends of a sheet: lines that form a
// text macro are run through the restricted text-macro command set, all macros of one rebuild
// of the display texts within one shared budget of time and steps.
#pragma once

namespace wexa {

// Sets the display texts' text-macro hooks to the macro language. Call once at start-up on
// the user-interface thread, before any display texts are built.
void ConnectTextMacros();

}  // namespace wexa
