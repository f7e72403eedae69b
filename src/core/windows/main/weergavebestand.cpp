#include "core/windows/main/weergavebestand.h"

#include "platform/inifile.h"

namespace wexa {

// The display definitions (their class, list and creation) are not in this build yet: the
// views files are left as they are until they are.
void ReadViewsFile(const std::string& fileName) { (void)fileName; }

void ReadViewsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly) {
  (void)ini;
  (void)fileName;
  (void)readOnly;
}

}  // namespace wexa
