// The network report: a header, the information of the reported calculation and one table
// per object kind, the columns chosen by a report definition's attribute lists and filled
// through the attribute catalogue. Built into an output: fixed-width text, written to a text
// file (CP1252, CR LF) or handed to the text window, or a document or workbook (the
// destinations below it).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/exchange/rapportbestemmingen.h"
#include "core/model/berekening.h"
#include "core/model/kardonobject.h"
#include "platform/cp1252.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
enum TAttribuutObject : uint8_t;

// The attribute numbers a report definition lists for one object kind, in report order.
using TReportListSource = std::function<std::span<const int32_t>(TAttribuutObject kind)>;

// What of the report output options the text report reads.
struct TTextReportSettings {
  bool AllObjects{};      // all objects rather than the selected ones
  int32_t Sortering{};    // 0 list order, 1 by name, 2 by ID, 3 along the network, 4 by the result
  bool ComplexAsReal{true};
  bool Eigenschappen{};
  bool Commentaar{};
  bool Hyperlinks{};
  bool RepeatTak{};
};

// The whole report into the output: the header lines (see BuildNetworkReportText) and the
// tables of the 34 object kinds in report order.
// runWarnings, when given, are the calculation's warnings, written after its information.
void BuildNetworkReport(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                        const TReportListSource& lists, TBerekening calculation, const TTextReportSettings& settings,
                        TReportOutput& output, const TStringList* runWarnings = nullptr);

// Appends the whole text report to lines: "Rapport     : " and the definition's name, the
// header block, the network's properties, comment and hyperlinks when asked, the information
// of the calculation kind (the load flow's settings for b9LF), and the tables of the 34
// object kinds in report order. sheet nil reports the objects of every sheet.
void BuildNetworkReportText(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                            const TReportListSource& lists, TBerekening calculation,
                            const TTextReportSettings& settings, TStringList& lines,
                            const TStringList* runWarnings = nullptr);

// The same report written straight into a text file, each line ended by CR LF, in CP1252 (the
// bytes WriteLinesToTextFile writes for the lines), as it is made: the file holds either all of
// it or its old content. Not Written when the file could not be written, why then in Error
// (the file named); Lacking names the lines held with "?" (a character the code page lacks, a line
// break). What the report itself throws passes on.
TCodePageWrite WriteNetworkReportTextFile(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                                          const TReportListSource& lists, TBerekening calculation,
                                          const TTextReportSettings& settings, const std::string& fileName,
                                          const TStringList* runWarnings = nullptr);

// The titles of the report's tables as the text report writes them (in capitals), one for
// every table BuildNetworkReport can write.
std::vector<std::string> NetworkReportTableTitles();

struct TReport;
struct TReportOptions;

// What of the report output options the report's tables read.
TTextReportSettings ReportSettingsFrom(const TReportOptions& options);

// The report of the definition to the destination of the report output options: text into
// their TxtFileNaam when it is set, else handed to ShowReportText (the text window of the
// interactive program); a document (Doel 1) or a workbook (Doel 2), with pictures of the
// reported sheets drawn in the result mode and conductor view given. False when the report
// could not be written, or is a text with neither a file nor a window to show it. runWarnings:
// the calculation's warnings, for the text report's header (batch mode hands its load flow's).
// textFile, when given, receives what the write of a text file came to (its cause, what it
// holds otherwise than the report).
bool RapporteerNetwerk(TNetwerk& network, const TSheet* sheet, const TReport& report, bool resultMode,
                       TBerekening calculation, TWexaView view = gvL, const TStringList* runWarnings = nullptr,
                       TCodePageWrite* textFile = nullptr);
// Writes the lines, each ended by CR LF, in CP1252, so that the file holds either all of them
// or its old content; not Written when it could not be written.
TCodePageWrite WriteLinesToTextFile(const TStringList& lines, const std::string& fileName);

// Spreadsheet column letters: 1 "A" .. 26 "Z", 27 "AA" .. 702 "ZZ", 703 "AAA" ..; empty for
// n below 1 or beyond three letters.
std::string ReportColumnLetters(int32_t n);

}  // namespace wexa
