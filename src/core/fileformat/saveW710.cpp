/*
 * Hands the save to the shared writer with version number 10, returning its result unchanged.
 */
#include "core/fileformat/saveW710.h"

#include "core/fileformat/saveW715.h"

namespace wexa {

bool SaveNetworkW7_10(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, 10, fileName, verify, messages);
}

}  // namespace wexa
