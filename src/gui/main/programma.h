// The interactive program: the application, the intro window, the main window with the shared
// windows, the user-interface port for a person, and the message loop.
#pragma once

#include <functional>

namespace wexa {

class TKardonForm;
struct TKardonKoppelingen;

struct TProgrammaHaken {
  // Runs once the main window has opened the networks of the command line; tests look at
  // the window there and close it.
  std::function<void(TKardonForm&)> NaStart;
  // The windows built by other parts of the program (see TKardonKoppelingen); may be empty.
  std::function<void(TKardonKoppelingen&)> Koppelen;
};

// Runs the main window until it closes; the caller has made the program's globals and read
// the settings (TProgrammaLevensduur, InitSettings). Returns the exit status.
int ProgramMain(int argc, char** argv, const TProgrammaHaken& haken = {});

}  // namespace wexa
