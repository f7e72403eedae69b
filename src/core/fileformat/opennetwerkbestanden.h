// The files of the networks the program has open. No write but a network's own save may replace
// such a file: a print to a file, an export or a macro's file under its name would leave the
// open network the only copy of it, and the next close without a change to save would lose that
// too. The windows say what they have open; every writer judges by this one list.
#pragma once

#include <functional>
#include <string>

namespace wexa {

struct TWritePlace;

// An open network, from its opening to its end: owner names it, fileName gives the name of its
// file as it stands now (empty while it has none). Called again for the same owner, it replaces
// what was said before.
void NetworkFileOpened(const void* owner, std::function<std::string()> fileName);
void NetworkFileClosed(const void* owner);

// Whether the file that stands at place, judged through its folder, is the file of an open
// network, by whatever name or link it is reached.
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
