/*
 * Builds, looks up, copies and frees the report definitions held in the globals below.
 * InitializeReportDefinitions has to run before any lookup can return the built-in report, and
 * FreeReportDefinitions undoes it. CreateReport and FreeReport work as a pair, because each
 * definition owns one working copy that must go with it. The lookups hand out the owned pointers
 * themselves, so a result is valid only until that definition is freed.
 */
#include "core/attributes/rapportdefinities.h"

#include <initializer_list>

#include "core/model/texthelpers.h"

namespace wexa {

// Null before InitializeReportDefinitions and after FreeReportDefinitions. ZoekReport passes that
// null on, while ListAvailableReports leaves it out.
TReport* DefaultReport = nullptr;
std::vector<TReport*> UserReports;
TReportOptions ReportOutputOptions;

namespace rapportdefinities_detail {

// EditReport stays null here, which lets CreateReport stop at one level of working copy.
TReport* NewBlankReport() { return new TReport(); }

// One row of the table below: a kind with its column numbers. The smallest row, aoLastschakelaar,
// gives a report of four columns: 102, 103, 104 and 161.
struct TDefaultList {
  TAttribuutObject kind;
  std::initializer_list<int32_t> numbers;
};

// The columns of the built-in report per kind; the kinds not named here list nothing. The
// order is the column order (in the node list 207 comes before 204 on purpose).
void FillDefaultLists(TReport& report) {
  const TDefaultList lists[] = {
      {aoKnooppunt, {102, 111, 120, 201, 202, 207, 204, 205, 208, 211, 213, 221, 222, 223, 224, 225, 232, 241, 242,
                     243, 244, 245, 246, 247, 248, 261, 262, 284, 285, 286, 287, 311, 312, 313, 317, 318, 319, 323,
                     331, 341, 342, 343}},
      {aoKabel, {102, 104, 106, 109, 111, 161, 171, 202, 203, 204, 206, 207, 208, 209, 210, 221, 222, 223, 224, 225,
                 226, 227, 228, 229, 230, 241, 243, 251, 252, 257, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280,
                 289, 341, 342, 343}},
      {aoHoofdkabel, {101, 102, 103, 104, 201, 202, 211, 221, 231, 241}},
      {aoLink, {102, 104, 106, 109, 111, 202, 203, 206, 207, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230}},
      {aoSmoorspoel, {102, 104, 106, 109, 111, 151, 202, 203, 204, 206, 207, 208, 210, 221, 222, 223, 224, 225,
                      226, 227, 228, 229, 230, 257, 271, 272, 273, 276, 277, 278, 289}},
      {aoTrafo, {102, 104, 106, 109, 111, 141, 161, 201, 204, 205, 208, 209, 210, 221, 222, 223, 224, 225, 226, 227,
                 228, 229, 230, 231, 243, 257, 271, 272, 273, 276, 277, 278, 279, 289}},
      {aoSpecialTrafo, {102, 104, 106, 109, 111, 161, 162, 201, 204, 205, 208, 209, 210, 221, 222, 223, 224, 225,
                        226, 227, 228, 229, 230, 231, 243, 257, 271, 272, 273, 276, 277, 278, 279, 289}},
      {aoNetvoeding, {102, 106, 107, 161, 162, 149, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289, 341, 343}},
      {aoSyngen, {102, 106, 107, 141, 144, 161, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289, 341, 343}},
      {aoAsyngen, {102, 106, 107, 141, 161, 201, 202, 221, 222, 223, 224, 281, 282, 283, 289, 341, 343}},
      {aoAsynmot, {102, 106, 107, 141, 161, 201, 202, 221, 222, 223, 224, 281, 282, 283, 289, 291, 341, 343}},
      {aoBelasting, {102, 106, 107, 151, 152, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289, 291, 341, 343}},
      {aoCondensator, {102, 106, 107, 141, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289}},
      {aoNulTrafo, {102, 106, 107, 161, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289}},
      {aoAansluiting, {102, 106, 107, 141, 161, 140, 145, 147, 142, 171, 201, 202, 219, 220, 221, 222, 223, 224, 225,
                       226, 241, 242, 243, 244, 245, 246, 247, 248, 262, 266, 281, 282, 283, 284, 285, 289, 314, 315,
                       316, 317, 341, 343}},
      {aoAccu, {102, 106, 107, 161, 162, 151, 152, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289, 341, 343}},
      {aoPV, {102, 106, 107, 146, 201, 202, 221, 222, 223, 224, 281, 282, 283, 284, 289, 341, 343}},
      {aoLastschakelaar, {102, 103, 104, 161}},
      {aoSmeltveiligheid, {102, 103, 104, 111, 161}},
      {aoVermogenschakelaar, {102, 103, 104, 111, 161, 171}},
      {aoMeetveld, {102, 103, 104, 121, 122, 131, 132, 151, 152}},
  };
  // assign copies the numbers into the report, as the arrays behind the initializer lists end with
  // this function. It replaces a list that is already filled, but lists of kinds outside the table
  // are not emptied, so the report should start blank.
  for (const TDefaultList& list : lists) report.Lijst(list.kind).assign(list.numbers.begin(), list.numbers.end());
}

}  // namespace rapportdefinities_detail

TReport* CreateReport() {
  TReport* report = rapportdefinities_detail::NewBlankReport();
  report->EditReport = rapportdefinities_detail::NewBlankReport();
  return report;
}

void FreeReport(TReport* report) {
  if (report == nullptr) return;
  // Only one level is freed: a working copy that had its own EditReport would leak it.
  delete report->EditReport;
  report->EditReport = nullptr;
  delete report;
}

// GelezenNaam is not copied either, so a destination that gets a new name still knows the key it
// stands under in its file.
void CopyReport(const TReport& source, TReport& destination) {
  if (&source == &destination) return;
  destination.ReadOnly = source.ReadOnly;
  destination.ReportFileNaam = source.ReportFileNaam;
  destination.Naam = source.Naam;
  destination.Lijsten = source.Lijsten;
}

TReport* ZoekReport(std::string_view naam) {
  if (IsBlankText(naam)) return nullptr;
  // The built-in name is tested before the user definitions, so a user definition with that same
  // name is never found by name.
  if (naam == DefaultReportName) return DefaultReport;
  for (TReport* report : UserReports)
    if (report != nullptr && !report->Deleted && report->Naam == naam) return report;
  return nullptr;
}

TReport* ZoekReportOfDefault(std::string_view naam) {
  TReport* report = ZoekReport(naam);
  // The result can still be null, namely when DefaultReport does not exist.
  return report != nullptr ? report : DefaultReport;
}

std::vector<TReport*> ListAvailableReports(bool withDefault) {
  std::vector<TReport*> reports;
  if (withDefault && DefaultReport != nullptr) reports.push_back(DefaultReport);
  for (TReport* report : UserReports)
    if (report != nullptr && !report->Deleted) reports.push_back(report);
  return reports;
}

void FreeUserReports() {
  std::vector<TReport*> reports;
  // The global is emptied before the first delete, so UserReports never holds a pointer to a freed
  // definition.
  reports.swap(UserReports);
  for (TReport* report : reports) FreeReport(report);
}

void InitializeReportDefinitions() {
  // Freeing first makes a repeated call possible without leaking the earlier definitions. It also
  // drops user definitions already read, so the definition files must be read after this call.
  FreeReportDefinitions();
  DefaultReport = CreateReport();
  DefaultReport->Naam = std::string(DefaultReportName);
  // Only the definition itself gets the lists; its working copy stays blank.
  rapportdefinities_detail::FillDefaultLists(*DefaultReport);
}

void FreeReportDefinitions() {
  FreeUserReports();
  FreeReport(DefaultReport);
  DefaultReport = nullptr;
  ReportOutputOptions = TReportOptions{};
}

}  // namespace wexa
