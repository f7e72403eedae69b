#include "core/windows/main/batchrapport.h"

#include "core/attributes/rapportdefinities.h"
#include "core/exchange/netwerkrapport.h"

namespace wexa {

bool WriteBatchReport(TNetwerk& network, const std::string& reportName, const std::string& resultFile,
                      const TStringList& warnings) {
  ReportOutputOptions.AllSheets = true;
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.TxtFileNaam = resultFile;
  const TReport* report = ZoekReportOfDefault(reportName);
  if (report == nullptr) return false;
  return RapporteerNetwerk(network, nullptr, *report, true, b9LF, gvL, &warnings);
}

}  // namespace wexa
