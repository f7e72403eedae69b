// The save dispatcher that every save of a network goes through: it picks the writer of
// the chosen format version.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

class TStringList;
struct TNetwerk;

// Format version codes (the network's SavedVersie): 0 "W7.15", -1 "W7.14" ... -5 "W7.10".
inline constexpr int32_t FormatVersionCurrent = 0;
inline constexpr int32_t FormatVersionOldest = -5;

// The text of a format version code ("W7.15" ... "W7.10"); empty for another code.
std::string FormatVersionName(int32_t versionCode);

// Writer entry of the versions: (network, file name, verify, messages or nil).
using TNetworkFileWriter = bool (*)(const TNetwerk& network, const std::string& fileName, bool verify,
                                    TStringList* messages);

// The writer of a version code; nullptr for a code that no writer in this build serves.
TNetworkFileWriter GetNetworkFileWriter(int32_t versionCode);

// Dispatches by the version code and returns the writer's result; false without touching
// any file for a code outside 0..-5 or one whose writer this build lacks (then a message
// says so in *messages when given).
bool SaveNetworkFile(const TNetwerk& network, const std::string& fileName, int32_t versionCode, bool verify,
                     TStringList* messages = nullptr);

}  // namespace wexa
