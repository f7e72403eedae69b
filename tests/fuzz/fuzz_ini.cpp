// The ini reader on any file: read in any encoding, every section and key looked up and
// read as every kind of value, written into and turned back into lines.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "fuzzsupport.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto file = fuzzsupport::ScratchFolder("ini") / "opties.ini";
  fuzzsupport::WriteInput(file, data, size);
  TMemIniFile ini(file.string());
  TStringList sections, keys, lines;
  ini.ReadSections(sections);
  for (const std::string& section : sections.Lines()) {
    ini.ReadSection(section, keys);
    ini.ReadSectionValues(section, lines);
    (void)ini.SectionExists(section);
    for (const std::string& key : keys.Lines()) {
      (void)ini.ValueExists(section, key);
      (void)ini.ReadString(section, key, "");
      (void)ini.ReadInteger(section, key, 0);
      (void)ini.ReadBool(section, key, false);
      (void)ini.ReadFloat(section, key, 0.0);
      (void)ini.ReadDate(section, key, 0.0);
      (void)ini.ReadDateTime(section, key, 0.0);
      (void)ini.ReadTime(section, key, 0.0);
      std::stringstream stream;
      (void)ini.ReadBinaryStream(section, key, stream);
    }
    if (!keys.Empty()) {
      ini.WriteString(section, keys[0], "waarde");
      ini.DeleteKey(section, keys[keys.Count() - 1]);
    }
  }
  ini.SetCaseSensitive(true);
  if (!sections.Empty()) (void)ini.ReadString(sections[0], "Key", "");
  lines.Clear();
  ini.GetStrings(lines);
  TMemIniFile copy("");
  copy.SetStrings(lines);
  return 0;
}
