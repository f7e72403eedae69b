/*
 * Fixes the version number at 11 and leaves building, backup and verifying to
 * SaveNetworkOfVersion.
 */
#include "core/fileformat/saveW711.h"

#include "core/fileformat/saveW715.h"

namespace wexa {

bool SaveNetworkW7_11(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, 11, fileName, verify, messages);
}

}  // namespace wexa
