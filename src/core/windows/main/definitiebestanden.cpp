/*
 * Collects changes to definitions per file, so that a file shared by several definitions is read
 * once, changed in memory and saved once. WriteDefinitionFiles removes outdated keys, writes the
 * live lines, has everything saved, and only then records the new names, for saved files alone. A
 * file that cannot be read stays in the set without content, so the others go on and SaveAll still
 * reports it.
 */
#include "core/windows/main/definitiebestanden.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/typelib/meldingen.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"

namespace wexa {

void ReadDefinitionsOfOptionsFile(const TMemIniFile& ini, const std::string& fileName) {
  ReadViewsSection(ini, fileName, true);
  ReadReportsSection(ini, fileName, true);
}

bool IsReadOnlyDefinitionFile(const std::string& fileName) {
  // A file that does not exist fails this test too and so counts as read-only.
  if (::access(fileName.c_str(), W_OK) != 0) return true;
  std::error_code ec;
  const std::filesystem::perms mode = std::filesystem::status(PathFromUtf8(fileName), ec).permissions();
  if (ec) return true;
  using std::filesystem::perms;
  // Mode 0444 has none of the three write bits and gives true, even where access let the superuser
  // through; 0644 has the owner's bit and gives false.
  return (mode & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

TDefinitionFilesWriter::TDefinitionFilesWriter() = default;
TDefinitionFilesWriter::~TDefinitionFilesWriter() = default;

// Paths are compared as text, so two spellings of one file are two entries. The returned pointer
// stays valid while files_ grows, because the vector moves the owning pointer and not the object.
TMemIniFile* TDefinitionFilesWriter::File(const std::string& path) {
  for (TFile& f : files_)
    if (f.Path == path) return f.Ini.get();
  TFile& f = files_.emplace_back();
  f.Path = path;
  try {
    f.Ini = SettingsFileToWrite(path);
  } catch (const std::exception& e) {
    f.Cause = e.what();
  }
  return f.Ini.get();
}

bool TDefinitionFilesWriter::SaveAll(TStringList& errors, TStringList& lacking) {
  bool all = true;
  for (TFile& f : files_) {
    if (f.Ini != nullptr) {
      const TCodePageWrite written = f.Ini->UpdateFile();
      f.Saved = written.Written;
      if (written.Written) {
        // The names are refused at entry; this is what a file brought along.
        if (std::string text = LackingCharactersText(f.Path, written); !text.empty()) lacking.Add(std::move(text));
        continue;
      }
      // Reached only after a failed save; a file that was never read keeps the cause File gave it.
      f.Cause = written.Error;
    }
    // The file named once: a cause that names it stands alone.
    errors.Add(f.Cause.empty() ? f.Path
               : f.Cause.find(f.Path) != std::string::npos ? f.Cause
                                                           : f.Path + ": " + f.Cause);
    all = false;
  }
  return all;
}

bool TDefinitionFilesWriter::Saved(const std::string& path) const {
  for (const TFile& f : files_)
    if (f.Path == path) return f.Saved;
  return false;
}

bool WriteDefinitionFiles(std::vector<TDefinitieInBestand>& definities, std::string_view sectie,
                          const std::string& standaardBestand, TStringList& errors, TStringList& lacking) {
  TDefinitionFilesWriter files;
  const std::string section(sectie);
  for (TDefinitieInBestand& d : definities) {
    if (d.ReadOnly) continue;
    // The default is stored in the definition itself, and stays there even when the save fails.
    if (IsBlankText(*d.BestandsNaam)) *d.BestandsNaam = standaardBestand;
    TMemIniFile* ini = files.File(*d.BestandsNaam);
    if (ini == nullptr) continue;
    if (d.Deleted) ini->DeleteKey(section, d.GelezenNaam->empty() ? *d.Naam : *d.GelezenNaam);
    else if (!d.GelezenNaam->empty() && *d.GelezenNaam != *d.Naam) ini->DeleteKey(section, *d.GelezenNaam);
  }
  // A second pass is needed: with A renamed to B and B to C, removing the old key B after writing
  // the first would delete its new line.
  for (TDefinitieInBestand& d : definities) {
    if (d.ReadOnly || d.Deleted) continue;
    if (TMemIniFile* ini = files.File(*d.BestandsNaam)) ini->WriteString(section, *d.Naam, d.Regel);
  }
  const bool alles = files.SaveAll(errors, lacking);
  for (TDefinitieInBestand& d : definities) {
    // After a failed save the read name stays the old one, so the next attempt still knows which
    // key to remove.
    if (d.ReadOnly || !files.Saved(*d.BestandsNaam)) continue;
    *d.GelezenNaam = d.Deleted ? std::string() : *d.Naam;
  }
  return alles;
}

}  // namespace wexa
