/*
 * Reads a network file of version 11 through the shared section loop, which takes that version's
 * row from the format table.
 */
#include "core/fileformat/loadW711.h"

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/loadW715.h"

namespace wexa {

void ReadNetworkW7_11(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                      std::string_view networkFolder) {
  ReadNetworkOfVersion(*FindFormatVersion(11), lines, network, messages, errorFlag, networkFolder);
}

}  // namespace wexa
