// The network workbook: the data of a whole network, one sheet per object kind (nodes, main
// cables, the six branch kinds, three-winding transformers, the fifteen element kinds,
// switchgear, cable sub-objects, behaviours, growths, patterns, variants, scenarios and the
// index of remarks), one row per object and one column per property, by the export options.
#pragma once

#include <string>

namespace wexa {

struct TNetwerk;
struct TSheet;

// Writes the workbook by CurrentExportOptions; sheet is the one whose objects count when
// not all sheets are exported. False when it failed (the user has seen why) .
bool ExportNetworkToExcel(TNetwerk& network, const TSheet* sheet);

// The macro command's export: every object that is not deleted, on all sheets, with the
// type, remark and reliability columns, saved under fileName and closed; the export
// options are as they were afterwards, also when it fails.
bool ExportNetworkForMacro(TNetwerk& network, const std::string& fileName);

}  // namespace wexa
