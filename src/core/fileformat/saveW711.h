// The writer of network files of version "W7.11": the one writer of every version, with
// the rows of W7.11 (formaatversies.h). What such a file cannot hold is listed by the
// data-loss check (gegevensverlies.h) before the save.
#pragma once

#include <string>

namespace wexa {

class TStringList;
struct TNetwerk;

// As SaveNetworkW7_15 (saveW715.h), in version W7.11.
bool SaveNetworkW7_11(const TNetwerk& network, const std::string& fileName, bool verify,
                      TStringList* messages = nullptr);

}  // namespace wexa
