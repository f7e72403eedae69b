// The reader of network files of the current version "W7.15": the loop over section tags
// that hands every section to its reader (secties.h) with the read index in place.
#pragma once

#include <string_view>

namespace wexa {

class TStringList;
struct TNetwerk;

// Reads the lines (the whole file, tag and "NETWORK" included) into the network. Every
// dropped object and every line outside a known section adds one message line and sets
// errorFlag; nothing stops the read. Picture files named in the file are resolved against
// networkFolder.
void ReadNetworkW7_15(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                      std::string_view networkFolder = {});

}  // namespace wexa
