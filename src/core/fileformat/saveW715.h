// The writer of network files of the current version "W7.15": the whole text is built in
// memory, the previous file is kept as backup ".~wnf", and the new file replaces the old one
// only when it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wexa {

class TStringList;
struct TNetwerk;

// The complete file text of the network (UTF-8; the file holds it in CP1252).
std::string BuildNetworkTextW7_15(const TNetwerk& network);

// The same for any version the one writer serves (formaatversies.h): the version's tag
// line and its records. The file is built whole before anything on disk changes.
std::string BuildNetworkTextOfVersion(const TNetwerk& network, int32_t version);
bool SaveNetworkOfVersion(const TNetwerk& network, int32_t version, const std::string& fileName, bool verify,
                          TStringList* messages = nullptr);

// True when the file was written and, with verify, read back identical. The previous file
// (when there is one) is copied to the backup name first; a failure leaves the file as it
// was and appends the reason to *messages when given. A previous version that could not be
// kept under the backup name is said there too, also when the save succeeds.
bool SaveNetworkW7_15(const TNetwerk& network, const std::string& fileName, bool verify,
                      TStringList* messages = nullptr);

// The room the file of the network takes in nearly every case, made before it is built so
// that building it does not move it again.
std::size_t ExpectedNetworkFileBytes(const TNetwerk& network);

// The file name with its extension replaced by ".~wnf".
std::string NetworkBackupFileName(const std::string& fileName);
// The in-use lock file of a network file: ".<name>.lock" in the same folder (with a shortened
// name where that would be too long for a file name).
std::string SlotBestandNaam(const std::string& netwerkBestand);

}  // namespace wexa
