// Opening a network file: the version tag and the "NETWORK" line are checked, the file is
// loaded as a list of lines and handed to the reader of its version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

class TStringList;
struct TNetwerk;

// Codes of OpenNetworkFile.
inline constexpr int32_t OpenNetworkFileRead = 0;     // read whole; any messages are warnings
inline constexpr int32_t OpenNetworkFileRefused = 1;  // nothing usable in the network
inline constexpr int32_t OpenNetworkFilePartial = 2;  // read; the messages say what was dropped

// Longest network file read (bytes); a larger file is refused before anything is read.
inline constexpr std::uintmax_t MaxNetworkFileBytes = std::uintmax_t(1) << 30;

// Fills the (new or emptied) network from the file and appends one message per line to
// messages; sets FileNaam on codes 0 and 2.
int32_t OpenNetworkFile(TNetwerk& network, const std::string& fileName, TStringList& messages);

// 20 for "W7.0" up to 35 for "W7.15" and "W7.15a" (compared exactly); 0 for anything else.
int32_t GetNetworkFileVersionCode(std::string_view tag);

// True when the whole file (a regular file of at most MaxNetworkFileBytes) was loaded into
// the list, decoded from CP1252; any failure gives false and leaves the list empty.
bool LoadNetworkFileLines(TStringList& lines, const std::string& fileName);

// Reader entry of the versions: (lines, network, messages, in-out error flag). The opener
// passes the network file's folder, against which picture files named in it are resolved.
using TNetworkFileReader = void (*)(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                                    std::string_view networkFolder);

// The reader of a version code; nullptr for a code that no reader in this build serves.
TNetworkFileReader GetNetworkFileReader(int32_t versionCode);

}  // namespace wexa
