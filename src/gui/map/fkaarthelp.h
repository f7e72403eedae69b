// The map mode's help: HTML pages shipped with the program, shown in a window of their own
// so that the main window's help stays as it is.
#pragma once

#include <string>

class QWidget;

namespace wexa {

// The map help page of the program's language in the program data; empty when none is there.
std::string KaartHelpPagina();
// Shows the page (or says that there is none).
void ToonKaartHelp(QWidget* ouder);

}  // namespace wexa
