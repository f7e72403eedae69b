// The result file of the network loading (".wrf"): the run's settings, control record and
// calculated flags, and the per-moment results of every node, element and branch, written as
// text in the program's code page and read back into the same network by reference code,
// name and ID.
#pragma once

#include <string>

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

// Writes the network's network-loading results (which must exist). The file is written beside
// the old one and replaces it only when complete; false when anything failed, the old file then
// being untouched. A value that is no finite number is refused before anything is written,
// with a message naming its object and key.
bool SaveResultFile(const TNetwerk& Netwerk, const std::string& FileName, std::string* melding = nullptr);

// Reads a result file into the network: bLS when it held network-loading results (then the
// summary goes to Messages), bGeen otherwise. Every earlier network-loading result of the network
// is replaced; a block whose object is missing, renamed or whose lists do not have one entry per
// calculated moment is dropped with a line in Errors.
TBerekening ReadResultFile(TNetwerk& Netwerk, const TSheet* Sheet, const std::string& FileName, TStringList& Errors,
                           TStringList& Messages);

}  // namespace wexa
