#include "core/windows/main/definitiebestanden.h"

#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "platform/inifile.h"

namespace wexa {

void ReadDefinitionsOfOptionsFile(const TMemIniFile& ini, const std::string& fileName) {
  ReadViewsSection(ini, fileName, true);
  ReadReportsSection(ini, fileName, true);
}

}  // namespace wexa
