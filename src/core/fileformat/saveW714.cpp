/*
 * Binds version number 14 to the shared save, which does the writing and optional read-back.
 */
#include "core/fileformat/saveW714.h"

#include "core/fileformat/saveW715.h"

namespace wexa {

bool SaveNetworkW7_14(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, 14, fileName, verify, messages);
}

}  // namespace wexa
