// The view and report definitions that an options or settings set file holds in its
// sections "Views" and "Reports": read-only definitions appended to the user's lists; and the
// set of definition files that the views and reports writers fill.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

class TMemIniFile;
class TStringList;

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
  // Saves every file, each whole or not at all; false, with the path of every file that
  // failed added to errors, when one did. A failure does not stop the others.
  bool SaveAll(TStringList& errors);

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TMemIniFile>>> files_;
};

}  // namespace wexa
