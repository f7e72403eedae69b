// Opening a network file: the version tag and the "NETWORK" line are checked, the file is
// loaded as a list of lines and handed to the reader of its version.
#pragma once

#include <cstddef>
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

// What a network file holds first, as OpenNetworkFile takes it: the first field of the first
// data line from the line at index on (blank lines and lines that start with "*" are no data
// lines, as everywhere in the file), into tag; index then stands after that line. False where
// no data line follows.
bool TakeVersionTag(const TStringList& lines, int32_t& index, std::string& tag);

// How much of a file is read to tell whether it is a network file: room for the blank and
// comment lines a person may put before the version tag many times over.
inline constexpr std::size_t NetworkTagHeadBytes = std::size_t(256) << 10;

// Whether a file whose bytes begin with head opens as a network file by its version tag, as
// OpenNetworkFile tells it (TakeVersionTag). more: the file goes on after head; where head holds
// no more than blank and comment lines and the start of a line too short to tell, the file may
// be one and is taken for one.
bool MayBeNetworkFile(std::string_view head, bool more);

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
