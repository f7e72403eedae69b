// The networks open in the program's windows and the files they were read from or saved to.
// No write but a network's own save may replace such a file: a print to a file or an export
// under its name would leave the window's network the only copy of it, and the next close
// without a change to save would lose that too.
#pragma once

#include <string>

namespace wexa {

struct TWritePlace;
class TNetwerkVenster;

// A network window is open from its making to its end (the window logic says so itself).
void NetworkWindowOpened(TNetwerkVenster* window);
void NetworkWindowClosed(TNetwerkVenster* window);

// Whether the file that stands at place, judged through its folder, is the file of a network
// open in a window, by whatever name or link it is reached.
bool IsOpenNetworkFile(const TWritePlace& place);
// For the write of a print or an export, just before it takes the name (the writer's step
// before the replacement): throws EWexaError with the cause, for a message that names the file,
// when the file at place is the file of an open network.
void RefuseOpenNetworkFile(const TWritePlace& place);
// For the dialog that chooses a print's or an export's file, by the same judgement: why path may
// not be chosen, for a message; empty when it may, or when the writer will say why it cannot be
// written at all.
std::string OpenNetworkFileRefusal(const std::string& path);

}  // namespace wexa
