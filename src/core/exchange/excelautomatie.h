// The program's one road into a workbook it builds: one workbook at a time, its sheets
// addressed by number from 1 and its cells by A1 references, filled in blocks of values and
// formatted by ranges. The workbook lives in memory and reaches a file only when asked to
// save it (or, when the user is to see it without a save, a file of the temporary folder).
//
// Texts are always stored as text cells exactly as given: nothing a writer hands over is
// ever read as a formula, a number or a date, so no writer needs to protect a text first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

class TWritableWorkbook;
class TWritableSheet;

// One value of a block: empty, a number, a text, a logical value or a date-time (days
// since 1899-12-30).
struct TExcelValue {
  enum class TKind : uint8_t { Empty, Number, Text, Boolean, Date };
  TKind Kind = TKind::Empty;
  double Number = 0;
  std::string Text;

  static TExcelValue Num(double x) { return {TKind::Number, x, {}}; }
  static TExcelValue Str(std::string text) { return {TKind::Text, 0, std::move(text)}; }
  static TExcelValue Bool(bool b) { return {TKind::Boolean, b ? 1.0 : 0.0, {}}; }
  static TExcelValue DateTime(double days) { return {TKind::Date, days, {}}; }
  bool IsEmpty() const { return Kind == TKind::Empty; }
};

// A block of values, rows and columns from 1. The row count is fixed at creation; a row
// takes as many columns as are set in it.
class TExcelBlock {
 public:
  explicit TExcelBlock(int32_t rows, int32_t cols = 0);
  int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
  // The widest row, or the width given at creation when that is more.
  int32_t Cols() const { return cols_; }
  // Throws std::out_of_range for a row outside 1..Rows() or a column below 1.
  void Set(int32_t row, int32_t col, TExcelValue value);
  void SetNumber(int32_t row, int32_t col, double x) { Set(row, col, TExcelValue::Num(x)); }
  void SetText(int32_t row, int32_t col, std::string text) { Set(row, col, TExcelValue::Str(std::move(text))); }
  void SetBoolean(int32_t row, int32_t col, bool b) { Set(row, col, TExcelValue::Bool(b)); }
  void SetDate(int32_t row, int32_t col, double days) { Set(row, col, TExcelValue::DateTime(days)); }
  // The value, empty outside the block.
  const TExcelValue& At(int32_t row, int32_t col) const;

 private:
  std::vector<std::vector<TExcelValue>> rows_;
  int32_t cols_;
};

// ---- Cell references ----

// "A1" notation: the column letters (A .. XFD) and the row number, both counted from 1;
// empty for a row or column below 1 or a column beyond three letters.
std::string GetExcelCellName(int32_t row, int32_t column);
// The zero-based column and row of a reference; throws EWexaError for a reference that
// is none.
void ParseExcelCellName(std::string_view cell, int32_t& col0, int32_t& row0);

// ---- The workbook ----

// Starts a new workbook with one sheet of its own followed by sheetCount more; it is the
// current workbook and has no current sheet yet. A workbook still open is let go first.
bool OpenExcelWorkbook(const std::string& title, int32_t sheetCount);
// Count new sheets at the end; the current sheet does not change.
void AddExcelWorksheets(int32_t count);
int32_t GetExcelWorksheetCount();
// Sheet index (from 1) becomes the current sheet; throws EWexaError when there is none.
void ActivateExcelWorksheet(int32_t index);
// Names the current sheet with the first 31 characters of name, each of * / : ? [ \ ]
// made "_"; an empty result leaves the name. Returns the name the sheet then has. A name
// that another sheet already has is refused with EWexaError.
std::string SetExcelWorksheetName(const std::string& name);
// The current sheet's name set as it stands (refused as above when a sheet cannot have it).
void SetExcelWorksheetNameDirect(const std::string& name);
std::string GetExcelWorksheetName();

// ---- Values ----

// The block into the range from fromCell to toCell: block entry (r, c) lands in the r-th
// row and c-th column of the range; entries outside the range, and empty entries, leave
// their cells as they are.
void SetExcelRangeValue(const TExcelBlock& block, const std::string& fromCell, const std::string& toCell);
// One value into one cell, rows and columns from 1.
void SetExcelCellValue(int32_t row, int32_t column, const TExcelValue& value);
// A PNG picture with its upper-left corner in the cell.
void InsertExcelPicture(int32_t row, int32_t column, std::string png);

// ---- Formats of ranges of the current sheet ----

void SetExcelRangeBold(const std::string& fromCell, const std::string& toCell);
void SetExcelRangeItalic(const std::string& fromCell, const std::string& toCell);
void SetExcelRangeUnderline(const std::string& fromCell, const std::string& toCell);
void SetExcelRangeFontColor(const std::string& fromCell, const std::string& toCell, uint32_t color);
void SetExcelCellFontColor(int32_t row, int32_t column, uint32_t color);
void SetExcelRangeFillColor(const std::string& fromCell, const std::string& toCell, uint32_t color);
// A thin border around the range as a whole.
void SetExcelRangeBorder(const std::string& fromCell, const std::string& toCell);
void MergeExcelRange(const std::string& fromCell, const std::string& toCell);
void MergeExcelCells(int32_t row, int32_t column, int32_t columnCount, int32_t rowCount);
// A two-digit code: a tens digit 1 top, 2 centre, 3 bottom; a units digit 1 left, 2 centre,
// 3 right. Only 1..3, 10..13, 20..23 and 30..33 act; a 0 digit leaves that direction alone.
void SetExcelRangeAlignment(const std::string& fromCell, const std::string& toCell, int32_t code);
void SetExcelCellAlignment(const std::string& cell, int32_t code);
void SetExcelRangeNumberFormat(const std::string& fromCell, const std::string& toCell, const std::string& format);
void AutoFitExcelColumns(const std::string& fromCell, const std::string& toCell);
// type 1 a cell value (operator 1 between .. 8 less or equal, as the spreadsheet numbers
// them), 2 a formula; a colour of 0 is not set.
void AddExcelConditionalFormat(const std::string& fromCell, const std::string& toCell, int32_t type, int32_t op,
                               const std::string& formula, uint32_t fontColor, uint32_t fillColor);
// Copies values and formats; the destination sheet becomes the current sheet.
void CopyExcelRange(const std::string& fromCell, const std::string& toCell, int32_t sheetIndex,
                    const std::string& destFromCell, const std::string& destToCell);
void SelectExcelRange(const std::string& fromCell, const std::string& toCell);
void SelectExcelCell(const std::string& cell);
// Rows above and columns left of the cell stay in view.
void FreezeExcelPanes(const std::string& cell);
void ClearExcelWorksheet();
// 1 portrait, 2 landscape, other values nothing.
void SetExcelPageOrientation(int32_t orientation);
void SetExcelFitToPages(int32_t pagesWide, int32_t pagesTall);
void SetExcelPrintGridlines();
void SetExcelScreenUpdating(bool flag);

// ---- Saving and letting go ----

// Writes the workbook to the file. An existing file is replaced only when it is a
// workbook itself; any other file is refused, as is a failing write, with EWexaError
// naming the file and the reason (the file then stays as it was).
void SaveExcelWorkbookAs(const std::string& fileName);
// The workbook is done with: DisconnectExcel will not offer it.
void CloseExcelWorkbook();
// Lets go of the workbook. One that was neither closed nor discarded is offered to the
// user when the program can show documents (OpenDocumentHook set; never in batch mode):
// a workbook never saved is first written to the temporary folder. Problems are shown as
// a message; nothing is thrown.
void DisconnectExcel();
// Lets go of the workbook without offering it (after a failed export).
void DiscardExcelWorkbook();

// The workbook being built, nil when none; for the writers' tests and the table window.
TWritableWorkbook* CurrentExcelWorkbook();
TWritableSheet* CurrentExcelWorksheet();
// The file the workbook was last saved under, empty when never.
const std::string& CurrentExcelWorkbookFile();

// Shows a file the program wrote in the program the desktop uses for it; false when it
// could not. Set by the interactive program; empty in batch mode and in tests unless a
// test sets it.
extern std::function<bool(const std::string& fileName)> OpenDocumentHook;

// The options' folder of temporary files with a separator at its end (the system's when
// the options name none).
std::string ExportTemporaryFolder();
// A title as the base of a file name: characters a file name cannot hold (folder
// separators among them) become "_"; a blank title gives the product name.
std::string ExportFileBase(std::string title);

// A file name that does not exist yet: the name itself, else with " (2)", " (3)" ... before
// its extension.
std::string MakeUniqueFileName(const std::string& fileName);

}  // namespace wexa
