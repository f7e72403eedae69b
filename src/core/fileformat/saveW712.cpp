/*
 * Passes version number 12 to the shared writer, which also reports failures through messages.
 */
#include "core/fileformat/saveW712.h"

#include "core/fileformat/saveW715.h"

namespace wexa {

bool SaveNetworkW7_12(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, 12, fileName, verify, messages);
}

}  // namespace wexa
