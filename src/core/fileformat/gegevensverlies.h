// What a network file of a chosen format version cannot hold of a network: the lines that
// the save command shows before it writes, so that nothing disappears without a word.
#pragma once

#include <cstdint>

namespace wexa {

class TStringList;
struct TNetwerk;

// Appends the header line and then one line per kind of data of the network that a file
// of the version (0 "W7.15" ... -5 "W7.10") would not hold; never clears the list. True
// when at least one kind would be lost; the caller shows the lines only then.
bool ListDataLostInOldFormat(const TNetwerk& network, int32_t versionCode, TStringList& lines);

}  // namespace wexa
