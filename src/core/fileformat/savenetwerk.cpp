/*
 * Maps a format version code, 0 for the current format and -5 for the oldest, to its name and to
 * the function that writes it, and runs a save through the function found.
 */
#include "core/fileformat/savenetwerk.h"

#include "core/fileformat/saveW710.h"
#include "core/fileformat/saveW711.h"
#include "core/fileformat/saveW712.h"
#include "core/fileformat/saveW713.h"
#include "core/fileformat/saveW714.h"
#include "core/fileformat/saveW715.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

std::string FormatVersionName(int32_t versionCode) {
  if (versionCode > FormatVersionCurrent || versionCode < FormatVersionOldest) return {};
  // The code is a distance back from 15, so 0 gives "W7.15" and -3 gives "W7.12".
  return "W7." + std::to_string(15 + versionCode);
}

TNetworkFileWriter GetNetworkFileWriter(int32_t versionCode) {
  switch (versionCode) {
    case FormatVersionCurrent:
      return &SaveNetworkW7_15;
    case -1:
      return &SaveNetworkW7_14;
    case -2:
      return &SaveNetworkW7_13;
    case -3:
      return &SaveNetworkW7_12;
    case -4:
      return &SaveNetworkW7_11;
    case -5:
      return &SaveNetworkW7_10;
    default:
      return nullptr;
  }
}

bool SaveNetworkFile(const TNetwerk& network, const std::string& fileName, int32_t versionCode, bool verify,
                     TStringList* messages) {
  const TNetworkFileWriter writer = GetNetworkFileWriter(versionCode);
  if (writer == nullptr) {
    // The message needs a version name, so a code outside the range returns false without one. A
    // caller that passes no list gets the result alone.
    if (messages != nullptr && !FormatVersionName(versionCode).empty())
      messages->Add(Vertaal("Netwerkbestanden van deze versie kunnen niet worden geschreven") + ": " +
                    FormatVersionName(versionCode));
    return false;
  }
  return writer(network, fileName, verify, messages);
}

}  // namespace wexa
