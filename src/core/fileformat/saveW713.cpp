/*
 * Saves through the shared writer with version number 13; its result is returned as is.
 */
#include "core/fileformat/saveW713.h"

#include "core/fileformat/saveW715.h"

namespace wexa {

bool SaveNetworkW7_13(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, 13, fileName, verify, messages);
}

}  // namespace wexa
