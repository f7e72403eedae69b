#include "core/windows/network/opennetwerken.h"

#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"

namespace wexa {

void NetworkWindowOpened(TNetwerkVenster* window) {
  // The window's network is read at each judgement: it may be replaced or saved under another
  // name while the window is open.
  NetworkFileOpened(window, [window] {
    const TNetwerk* n = window->Netwerk();
    return n != nullptr ? n->FileNaam : std::string();
  });
}

void NetworkWindowClosed(TNetwerkVenster* window) { NetworkFileClosed(window); }

}  // namespace wexa
