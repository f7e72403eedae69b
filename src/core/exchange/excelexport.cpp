/*
 * Carries an export from its first worksheet to a saved or offered workbook, and turns object data
 * into cell values on the way. RunExcelExport frames the run: the body it is given opens and fills
 * the workbook, and what follows saves, closes and lets go of it. The sheet and range helpers pass
 * no workbook around but act on the one current workbook and sheet of excelautomatie.h.
 * BeginExportWorksheet therefore has to come before WriteExportBlock and the formatting calls for
 * that sheet.
 */
#include "core/exchange/excelexport.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "core/engineering/teksthulp.h"
#include "core/fileformat/berekeningscodes.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"

namespace wexa {

TExportOptions CurrentExportOptions;

std::string ExcelColumnLetters(int32_t n) { return KolomLetters(std::min(n, 16000)); }

// The space before each unit keeps " VA" from matching inside "10 MVA". "400 kVA" gives "400";
// "Type A" is cut to "Type", which is no number, so the whole text comes back.
std::string StripUnitSuffix(std::string_view text) {
  std::string rest(text);
  for (const char* unit : {" MVA", " kVA", " VA", " MW", " kW", " W", " Mvar", " kvar", " var", " kV", " V", " kA", " A"})
    rest = RemoveSuffixIfPresent(rest, unit);
  double value = 0;
  // A text beginning with an exponent letter is no number here.
  if (!rest.empty() && rest[0] != 'E' && rest[0] != 'e' && TryParseFloatText(rest, value)) return rest;
  return std::string(text);
}

void CollectMeasurementNames(const std::vector<TKardonObject*>& objects, TStringList& names) {
  for (const TKardonObject* o : objects) {
    const auto* field = dynamic_cast<const TMeetveld*>(o);
    if (field == nullptr) continue;
    for (int i = 0; i < field->Metingen.Count(); ++i) {
      std::string name, value;
      if (!SplitNameValue(field->Metingen[i], name, value) || name.empty()) continue;
      bool known = false;
      // Names differing only in case count as one, and the spelling met first stays; names already
      // in the list on entry count too.
      for (int j = 0; j < names.Count() && !known; ++j) known = CompareTextIgnoringCase(names[j], name) == 0;
      if (!known) names.Add(name);
    }
  }
  // Sorting comes first because the surplus is cut from the front, where the oldest dates are: of
  // 150 dated names the first 10 go.
  SortDateLines(names);
  while (names.Count() > 140) names.Delete(0);
}

TExcelValue ExportRemarkValue(const TKardonObject* object, const std::string& name) {
  const TStringList* particulars = GetObjectParticulars(object);
  if (particulars == nullptr) return {};
  const std::string values = GetRemarkValuesByName(*particulars, name);
  if (values.empty()) return {};
  // The result stays a text cell even when stripping the unit leaves a bare number.
  return TExcelValue::Str(StripUnitSuffix(SwapDayAndMonthInDateText(values)));
}

std::vector<std::string> ExportRemarkNames(const std::vector<TKardonObject*>& objects, bool addressLines,
                                           std::size_t limit) {
  TRemarkNameList found;
  CollectRemarkNames(objects, found, true, false);
  if (addressLines) CollectRemarkNames(objects, found, true, true);
  std::vector<std::string> names;
  for (const TRemarkName& n : found) {
    // The limit is applied after all collecting; a limit of 0 gives an empty list.
    if (names.size() >= limit) break;
    names.push_back(n.Naam);
  }
  return names;
}

int32_t TExportSheet::AddColumn(const std::string& name, const std::string& unit) {
  // Counting up first makes the first column 1. The block needs at least two rows when a unit is
  // given, since Set throws for a row outside it.
  ++columns_;
  block_.SetText(1, columns_, name);
  if (!unit.empty()) block_.SetText(2, columns_, unit);
  return columns_;
}

TExportFilter MakeExportFilter(const TSheet* sheet, const TExportOptions& options) {
  return {sheet, options.AllSheets ? 1 : 6, !options.AllObjects};
}

void BeginExportWorksheet(int32_t& written, const std::string& name) {
  ++written;
  // One added sheet is enough as long as written rises by one per call: with one sheet in the
  // workbook, the first call uses it and the second adds sheet 2.
  if (GetExcelWorksheetCount() < written) AddExcelWorksheets(1);
  ActivateExcelWorksheet(written);
  SetExcelWorksheetName(name);
}

void WriteExportBlock(TExcelBlock& block, int32_t lastRow, int32_t lastCol) {
  // Below 1 there is no cell name to form, so an empty block writes nothing; 5 rows and 3 columns
  // give the range A1 to C5.
  if (lastRow < 1 || lastCol < 1) return;
  SetExcelRangeValue(block, "A1", GetExcelCellName(lastRow, lastCol));
}

void BoldCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  SetExcelRangeBold(GetExcelCellName(row1, col1), GetExcelCellName(row2, col2));
}
void ItalicCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  SetExcelRangeItalic(GetExcelCellName(row1, col1), GetExcelCellName(row2, col2));
}
void RightAlignCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  // Code 3 has no tens digit, so the vertical alignment stays as it was.
  SetExcelRangeAlignment(GetExcelCellName(row1, col1), GetExcelCellName(row2, col2), 3);
}
void AutoFitCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  AutoFitExcelColumns(GetExcelCellName(row1, col1), GetExcelCellName(row2, col2));
}
void FreezeAt(int32_t row, int32_t col) { FreezeExcelPanes(GetExcelCellName(row, col)); }

std::string ResultWorkbookName(const std::string& networkFile, TBerekening kind, double now) {
  std::string word;
  GetCalculationKindText(kind, word);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  DecodeDateTime(now, year, month, day, hour, minute, second, msec);
  const int64_t days = static_cast<int64_t>(EncodeDate(year, month, day) - EncodeDate(2000, 1, 1));
  // On 2 January 2000 at 01:02:03 the name ends in "1_3723.xlsx". Milliseconds are dropped, so two
  // results within one second get the same name, which MakeUniqueFileName then tells apart.
  const int64_t seconds = int64_t{hour} * 3600 + minute * 60 + second;
  std::filesystem::path p = PathFromUtf8(networkFile);
  return PathToUtf8(p.replace_extension()) + ", " + word + " " + std::to_string(days) + "_" + std::to_string(seconds) +
         ".xlsx";
}

namespace {

void ShowExportError(const std::exception& e) {
  UI().MessageDlg(Vertaal("De export is niet gelukt:") + "\n" + e.what(), TMsgDlgType::mtError, mbCancel);
}

}  // namespace

bool RunExcelExport(const TNetwerk& network, const TExportOptions& options, const std::string& derivedName,
                    const std::function<bool()>& body) {
  TBusyScope busy;
  try {
    // A body that returns false ends the run without a message; only an exception is shown.
    if (!body()) {
      DiscardExcelWorkbook();
      return false;
    }
  } catch (const std::exception& e) {
    DiscardExcelWorkbook();
    ShowExportError(e);
    return false;
  }
  bool ok = true;
  try {
    if (options.Save && !network.FileNaam.empty() && !derivedName.empty())
      SaveExcelWorkbookAs(MakeUniqueFileName(derivedName));
    if (!IsBlankText(options.SaveAsFileNaam)) {
      // Checked before the save is tried, so the network's file is never handed to the writer.
      if (!network.FileNaam.empty() && IsSameFile(options.SaveAsFileNaam, network.FileNaam))
        throw EWexaError(Vertaal("Fout bij het schrijven van bestand:") + " " + options.SaveAsFileNaam + " (" +
                         Vertaal("dat is het bestand van het netwerk zelf") + ")");
      SaveExcelWorkbookAs(options.SaveAsFileNaam);
    }
    // Has to precede DisconnectExcel, which offers a workbook that was not closed. A failed save
    // jumps past this line, so the workbook is still offered.
    if (options.Close) CloseExcelWorkbook();
  } catch (const std::exception& e) {
    ShowExportError(e);
    ok = false;
  }
  DisconnectExcel();
  return ok;
}

}  // namespace wexa
