#include "core/windows/main/definitiebestanden.h"

#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"

namespace wexa {

void ReadDefinitionsOfOptionsFile(const TMemIniFile& ini, const std::string& fileName) {
  ReadViewsSection(ini, fileName, true);
  ReadReportsSection(ini, fileName, true);
}

TDefinitionFilesWriter::TDefinitionFilesWriter() = default;
TDefinitionFilesWriter::~TDefinitionFilesWriter() = default;

TMemIniFile* TDefinitionFilesWriter::File(const std::string& path) {
  for (auto& [name, ini] : files_)
    if (name == path) return ini.get();
  try {
    files_.emplace_back(path, std::make_unique<TMemIniFile>(path));
  } catch (const std::exception&) {
    files_.emplace_back(path, nullptr);
  }
  return files_.back().second.get();
}

bool TDefinitionFilesWriter::SaveAll(TStringList& errors) {
  bool all = true;
  for (auto& [name, ini] : files_) {
    if (ini != nullptr && ini->UpdateFile()) continue;
    errors.Add(name);
    all = false;
  }
  return all;
}

}  // namespace wexa
