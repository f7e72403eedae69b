// The network windows as the list of open networks' files knows them: a window's network file
// is refused to every other write while the window is open.
#pragma once

#include "core/fileformat/opennetwerkbestanden.h"

namespace wexa {

class TNetwerkVenster;

// A network window is open from its making to its end (the window logic says so itself).
void NetworkWindowOpened(TNetwerkVenster* window);
void NetworkWindowClosed(TNetwerkVenster* window);

}  // namespace wexa
