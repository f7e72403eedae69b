// The view and report definitions that an options or settings set file holds in its
// sections "Views" and "Reports": read-only definitions appended to the user's lists.
#pragma once

#include <string>

namespace wexa {

class TMemIniFile;

// Appends a read-only view per key of "Views" and a read-only report definition per key of
// "Reports", each tied to the options file's name.
void ReadDefinitionsOfOptionsFile(const TMemIniFile& ini, const std::string& fileName);

}  // namespace wexa
