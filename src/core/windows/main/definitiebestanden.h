// The view and report definitions that an options or settings set file holds in its
// sections "Views" and "Reports": read-only definitions appended to the user's lists; and the
// set of definition files that the views and reports writers fill.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wexa {

class TMemIniFile;
class TStringList;

// A definitions file is read-only when this user may not write it, or when nobody is meant to:
// marked read-only for all (no write permission at all), which holds for the superuser too.
bool IsReadOnlyDefinitionFile(const std::string& fileName);

// Appends a read-only view per key of "Views" and a read-only report definition per key of
// "Reports", each tied to the options file's name.
void ReadDefinitionsOfOptionsFile(const TMemIniFile& ini, const std::string& fileName);

// The definition files one write touches: each read once with its present content, in the
// order the definitions name them, and saved once at the end, so that keys of other
// definitions in a file stay.
class TDefinitionFilesWriter {
 public:
  TDefinitionFilesWriter();
  ~TDefinitionFilesWriter();
  TDefinitionFilesWriter(const TDefinitionFilesWriter&) = delete;
  TDefinitionFilesWriter& operator=(const TDefinitionFilesWriter&) = delete;

  // The file of that path, read the first time it is named; nil when an existing file could
  // not be read: it is then not written over, and counts as failed.
  TMemIniFile* File(const std::string& path);
  // Saves every file, each whole or not at all; false, with every file that failed added to
  // errors ("<path>: <cause>", the path alone where no cause is known), when one did. A
  // failure does not stop the others. What a saved file holds with "?" for a character its
  // code page lacks is said in lacking, a line a file.
  bool SaveAll(TStringList& errors, TStringList& lacking);
  // Whether the file of that path was saved by SaveAll.
  bool Saved(const std::string& path) const;

 private:
  struct TFile {
    std::string Path;
    std::unique_ptr<TMemIniFile> Ini;
    std::string Cause;  // why it could not be read or saved
    bool Saved = false;
  };
  std::vector<TFile> files_;
};

// One definition (a report or a view) as the writer sees it.
struct TDefinitieInBestand {
  bool ReadOnly = false;
  bool Deleted = false;
  std::string* BestandsNaam = nullptr;  // blank: becomes the default file
  std::string* GelezenNaam = nullptr;   // the key it stands under in its file, empty when none
  const std::string* Naam = nullptr;
  std::string Regel;                    // its line
};

// Writes the definitions that are not read-only into their files, in the section: first every
// key that no longer names a definition is removed (a deleted one's, and the old key of a
// renamed one), then every live definition is written under its name, so that one renamed to
// another's old name keeps its line. Each file is read once and saved once, whole or not at
// all; a definition in a file that was saved then stands under its name. False, with every
// file that failed and its cause added to errors as SaveAll gives them, when one failed; the
// others are still saved. lacking as SaveAll gives it.
bool WriteDefinitionFiles(std::vector<TDefinitieInBestand>& definities, std::string_view sectie,
                          const std::string& standaardBestand, TStringList& errors, TStringList& lacking);

}  // namespace wexa
