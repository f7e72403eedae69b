// Report definitions: per object kind the attribute numbers a report lists, in column order;
// the built-in definition, the user's definitions, and the output options of the network report.
//
// What the readers and writers of the definition files (core/windows/main) and the report
// makers rely on:
//  - TReport: Naam (the key in the file), ReportFileNaam (the file it came from and goes back
//    to; empty for a definition made in the editor), ReadOnly (never written), Deleted (to be
//    removed from its file on the next write), Nieuw and Verwijderd (the editor's marks), and
//    EditReport (the editor's working copy, owned). The flags are never stored.
//  - The lists: Lijst(kind) with kind a TAttribuutObject (attributen.h), aoKnooppunt .. aoKader
//    in the definition's field order; each a std::vector<int32_t> of catalogue numbers. A
//    number may repeat and numbers the catalogue does not know stay. The files hold every list
//    but the main-cable list (aoHoofdkabel), which lives only as long as the program.
//  - CreateReport / FreeReport / CopyReport / ZoekReport / FreeUserReports as below.
//  - Globals: DefaultReport (named "Wexa", owned here, not in UserReports), UserReports (owned,
//    reading order, deleted ones stay until the end), ReportOutputOptions. They exist between
//    InitializeReportDefinitions (at start-up, before the definition files are read) and
//    FreeReportDefinitions (at the end). Used on the user-interface thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/attributes/attributen.h"

namespace wexa {

inline constexpr std::string_view DefaultReportName = "Wexa";

struct TReport {
  TReport() = default;
  TReport(const TReport&) = delete;  // copies go through CopyReport: the working copy is owned
  TReport& operator=(const TReport&) = delete;
  ~TReport() = default;

  bool Nieuw{};       // made while the editor is open, not yet confirmed
  bool Verwijderd{};  // deleted while the editor is open, not yet confirmed
  bool Deleted{};     // deleted and confirmed: every lookup skips it
  bool ReadOnly{};    // may not be changed, renamed or deleted, and is never written
  std::string ReportFileNaam;
  std::string Naam;
  // The key it stands under in ReportFileNaam (empty while it is in no file): a renamed
  // definition leaves its old key there until the next write removes it.
  std::string GelezenNaam;
  // One list of attribute numbers per object kind, indexed by TAttribuutObject.
  std::array<std::vector<int32_t>, AttribuutObjectCount> Lijsten;
  TReport* EditReport{};  // owned; the working copy has none of its own

  std::vector<int32_t>& Lijst(TAttribuutObject kind) { return Lijsten.at(kind); }
  const std::vector<int32_t>& Lijst(TAttribuutObject kind) const { return Lijsten.at(kind); }
};

// The Word and Excel layout of the network report.
struct TReportWordOptions {
  int32_t PageOrientation{};  // 0 not chosen, 1 portrait, 2 landscape
  bool Tabellijnen{true};
  friend bool operator==(const TReportWordOptions&, const TReportWordOptions&) = default;
};
struct TReportExcelOptions {
  int32_t PageOrientation{};  // as in Word
  bool FitPageWidth{};
  bool Rasterlijnen{};
  friend bool operator==(const TReportExcelOptions&, const TReportExcelOptions&) = default;
};

// The output settings of the network report; a constructed record holds the start values.
struct TReportOptions {
  int32_t Doel{};        // 0 text, 1 Word, 2 Excel
  bool AllSheets{};      // all sheets instead of the active one
  bool AllObjects{};     // all objects instead of the selected ones
  int32_t Sortering{};   // 0 none, 1 by name, 2 by ID, 3 by route, 4 by result
  bool ComplexAsReal{true};
  bool Eigenschappen{};  // the network's properties
  bool Commentaar{};     // the network's comment
  bool Hyperlinks{};     // the network's hyperlinks
  bool Graphics{};       // the network drawing (Word and Excel)
  bool RepeatTak{};      // the cable data repeated on every cable part
  std::string TxtFileNaam;  // text report: the file; empty shows it in the text window
  TReportWordOptions Word{};
  TReportExcelOptions Excel{};
  friend bool operator==(const TReportOptions&, const TReportOptions&) = default;
};
extern TReport* DefaultReport;
extern std::vector<TReport*> UserReports;
extern TReportOptions ReportOutputOptions;

// A blank definition (flags false, names empty, every list empty) with a blank working copy
// that has no working copy of its own.
TReport* CreateReport();
// Frees the working copy, then the definition; nil is allowed.
void FreeReport(TReport* report);
// ReadOnly, ReportFileNaam, Naam and independent copies of every list; the destination's
// Nieuw, Verwijderd, Deleted and EditReport stay as they are.
void CopyReport(const TReport& source, TReport& destination);
// A blank name gives none; "Wexa" (exactly) gives DefaultReport; otherwise the first user
// definition of that exact name that is not Deleted; else none.
TReport* ZoekReport(std::string_view naam);
// ZoekReport, falling back to DefaultReport: the report that a report command or batch mode
// makes for the name it was given.
TReport* ZoekReportOfDefault(std::string_view naam);
// DefaultReport (when asked for and present) followed by every user definition not Deleted.
std::vector<TReport*> ListAvailableReports(bool withDefault);
// Frees every user definition and empties UserReports.
void FreeUserReports();

// Makes DefaultReport with its lists, an empty UserReports and start-value ReportOutputOptions
// (freeing what an earlier call made).
void InitializeReportDefinitions();
// Frees the user definitions and DefaultReport and resets ReportOutputOptions.
void FreeReportDefinitions();

}  // namespace wexa
