// The map mode's help: HTML pages shipped with the program, shown in a window of their own
// so that the main window's help stays as it is.
#pragma once

#include <string>

class QWidget;

namespace wexa {

// The map help page of the program's language under the program data folder (its "help"
// folder); empty when none is there.
std::string KaartHelpPagina(const std::string& programmaMap);
// Shows the page in the help window (or says that there is none); the window, or nullptr.
QWidget* ToonKaartHelp(QWidget* ouder, const std::string& programmaMap);

}  // namespace wexa
