// The network report as a document or a workbook: the header lines as text, a picture of
// every reported sheet when asked, and one table per object kind with its captions in
// bold and its units in italic. The document is written to the temporary folder and shown;
// the workbook is left to the workbook service, which offers it when the report lets go.
#pragma once

#include <string>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TReport;
struct TReportOptions;

// Writes the report as a docx file in the temporary folder and hands it to OpenDocumentHook
// when set; fileName receives the file. False, after a message naming the file and the
// reason, when it could not be written.
bool WriteWordReport(TNetwerk& network, const TSheet* sheet, const TReport& report, bool resultMode,
                     TBerekening calculation, TWexaView view, const TReportOptions& options, std::string& fileName);

// Writes the report into a new workbook: the header on the sheet "_Netwerk", a sheet per
// sheet picture, a sheet per object kind; let go with DisconnectExcel. False, after a
// message, when it failed (the half-built workbook is then dropped).
bool WriteExcelReport(TNetwerk& network, const TSheet* sheet, const TReport& report, bool resultMode,
                      TBerekening calculation, TWexaView view, const TReportOptions& options);

}  // namespace wexa
