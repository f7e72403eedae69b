#include "core/windows/main/batchrapport.h"

#include <span>

#include "core/attributes/rapportdefinities.h"
#include "core/exchange/netwerkrapport.h"
#include "platform/stringlist.h"

namespace wexa {

TCodePageWrite WriteResultLines(const TStringList& lines, const std::string& resultFile) {
  return WriteLinesToTextFile(lines, resultFile);
}

TCodePageWrite WriteBatchReport(TNetwerk& network, const std::string& reportName, const std::string& resultFile,
                                const TStringList& warnings) {
  ReportOutputOptions.AllSheets = true;
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.TxtFileNaam = resultFile;
  const TReport* report = ZoekReportOfDefault(reportName);
  if (report == nullptr) {
    TCodePageWrite none;
    none.Error = "no report definition";
    return none;
  }
  // The text report of the load flow alone, written here so that a failure keeps its cause; it
  // goes to the file as it is made, so that a large network's report is never held whole.
  const TReportListSource lists = [report](TAttribuutObject kind) { return std::span<const int32_t>(report->Lijst(kind)); };
  return WriteNetworkReportTextFile(network, nullptr, report->Naam, lists, b9LF, ReportSettingsFrom(ReportOutputOptions),
                                    resultFile, &warnings);
}

}  // namespace wexa
