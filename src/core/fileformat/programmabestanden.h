// The kinds of file the program reads as its own. A file made of what came from elsewhere (the
// result a received control file names, what a received macro writes) neither replaces one of
// them nor takes a name of their kinds: the next opening would take it for what it is not, and
// the network, the previous version it kept or the net locations would be gone.
#pragma once

#include <cstdint>
#include <filesystem>

namespace wexa {

struct TWritePlace;

enum class TProgramFileKind : std::uint8_t {
  None,
  Network,          // ".wnf", and any file the network reader takes for one by its version tag
  PreviousNetwork,  // ".~wnf": the backup a save keeps, and its previous versions under the user's names
  Lock,             // ".lock": the mark of a network that a program has open
  NetLocations,     // ".nlf": the map window's net locations
  Workbook,         // ".xlsx", ".xls", ".xlsm": the type library and the workbooks the program writes
  Other,            // control files, result files, macros, the settings and settings-set files, the
                    // desktop file and the key of the stored passwords
};

// The kind a file's name gives it (by its extension, in any case).
TProgramFileKind ProgramFileKindOfName(const std::filesystem::path& name);
// The kind of the file a write to place goes to, judged through its folder: a network by its
// version tag as the reader finds it (MayBeNetworkFile) whatever its name (a previous version,
// which holds one, as such), else the kind of the name it is written under (a link followed),
// else of the name as given.
TProgramFileKind ProgramFileKindAt(const std::filesystem::path& given, const TWritePlace& place);

}  // namespace wexa
