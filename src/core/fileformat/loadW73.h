// The reader of network files of version "W7.3": the one reader of every version, with
// the rows of W7.3 (formaatversies.h).
#pragma once

#include <string_view>

namespace wexa {

class TStringList;
struct TNetwerk;

// As ReadNetworkW7_15 (loadW715.h), for a file of version W7.3.
void ReadNetworkW7_3(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                      std::string_view networkFolder = {});

}  // namespace wexa
