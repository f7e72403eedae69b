// The workbooks of calculation results: the network loading over time (one moment, or a
// series of moments), the per-conductor load flow, touch-voltage safety, voltage stiffness
// and the per-conductor harmonics, each by the export options.
#pragma once

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

// The writer of the result kind; false for a kind without one, or when the writer failed
// (the user has been told why).
bool ExportResultsToExcel(TNetwerk& network, const TSheet* sheet, TBerekening kind);
// Whether ExportResultsToExcel has a writer for the kind.
bool HasResultsWorkbook(TBerekening kind);

bool ExportNetworkLoadResultsToExcel(TNetwerk& network, const TSheet* sheet);
bool ExportLF9ResultsToExcel(TNetwerk& network, const TSheet* sheet);
bool ExportTouchVoltageResultsToExcel(TNetwerk& network, const TSheet* sheet);
bool ExportStiffnessResultsToExcel(TNetwerk& network, const TSheet* sheet);
bool ExportHarmonicResultsToExcel(TNetwerk& network, const TSheet* sheet);

}  // namespace wexa
