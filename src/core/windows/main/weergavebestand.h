// The views files: one line of display switches per user view, read into the user's view
// list at start-up and written back into the file each view came from; the same lines stand
// in the "Views" section of the options files.
#pragma once

#include <string>

namespace wexa {

class TMemIniFile;

// Appends the views of section "Views" of the file to UserViews; a missing file adds nothing.
void ReadViewsFile(const std::string& fileName);
// Appends the views of the "Views" section of an open ini file, tied to fileName.
void ReadViewsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly);

}  // namespace wexa
