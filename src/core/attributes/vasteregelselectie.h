// The selections by fixed rule (the ribbon's special, direction and area commands): objects
// with an open switch, subnet borders, mutual couplings, a chosen revision day, a shared ID,
// a 0.1 Hz measurement file, a picture, earthing and conductor properties, a power
// measurement, risk connections, generation or PV on transformer loads, remote control,
// remote signalling, loads that deliver, and the feeding directions and supply areas of the
// selection. Every rule only adds to the selection and takes only objects in scope (mode 0
// the sheet, 1 every sheet).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;

// Codes 1..21; any other code does nothing. Code 4 asks the revision days through the
// user interface's pick list; codes 6 and 7 read the folders of the program options.
void SelectSpecial(TNetwerk& network, const TSheet* sheet, int32_t selectMode, int32_t code);

// Appends to files the names of the ordinary files of the folder and to entries the names of
// its files and subfolders; names beginning with "." (hidden) are left out. A folder that does
// not exist or cannot be read adds nothing. Both come sorted by name.
void ListFolderEntries(const std::string& folder, std::vector<std::string>& files, std::vector<std::string>& entries);

// Whether a region name can stand as one folder name under the picture folder: not blank,
// no folder separator and no "..".
bool IsSafeRegionFolder(const std::string& region);

}  // namespace wexa
