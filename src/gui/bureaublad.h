// Files handed to the desktop's own programs: a page or document the program wrote or ships,
// opened in the program the desktop has for it.
#pragma once

#include <functional>
#include <string>

namespace wexa {

// Opens the file through xdg-open, started with an argument list (no shell), without waiting
// for it. When no program could show the file (xdg-open missing and no other way, or ending
// with a failure soon after its start) mislukt runs, on the user-interface thread, perhaps
// after this call returned. A program that keeps the file open counts as success.
void OpenOpBureaublad(const std::string& bestand, std::function<void()> mislukt);

}  // namespace wexa
