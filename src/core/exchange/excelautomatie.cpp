/*
 * Builds one workbook in memory through plain functions that share a single state: the workbook,
 * its current sheet and the name it was saved under. A caller opens a workbook, activates a sheet,
 * fills and formats it, and at the end disconnects, which offers the file to the user, or discards
 * it. Until a sheet is activated the functions that need one throw. Callers count rows, columns
 * and sheets from 1 or use cell names such as C2; the conversion to the zero-based positions of
 * the workbook classes is done here. The state has no lock, so two exports must not run through
 * each other.
 */
#include "core/exchange/excelautomatie.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"

namespace wexa {

// While this is not set, DisconnectExcel neither saves nor asks anything and just lets the
// workbook go.
std::function<bool(const std::string& fileName)> OpenDocumentHook;

// The folder from the options goes before that of the system. The error code keeps a missing
// system folder from throwing; the current folder is then used.
std::string ExportTemporaryFolder() {
  if (ProgramOptions != nullptr && !IsBlankText(ProgramOptions->Dir_Temp)) return AppendFolderSeparator(ProgramOptions->Dir_Temp);
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("./") : AppendFolderSeparator(PathToUtf8(p));
}

// A title as the base of a file name: characters a file name cannot hold become "_".
std::string ExportFileBase(std::string title) {
  if (IsBlankText(title)) title = std::string(ProductName);
  // Works byte by byte. The cast matters: where char is signed, the bytes of a UTF-8 letter are
  // negative and would count as below 32. "Net 10/20" becomes "Net 10_20".
  for (char& c : title)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        static_cast<unsigned char>(c) < 32)
      c = '_';
  return title;
}


namespace excelautomatie_detail {

// The state behind all functions of this unit. Current only has a meaning together with Book, so
// Reset clears all fields at once.
struct TExcelState {
  std::unique_ptr<TWritableWorkbook> Book;
  int32_t Current = -1;  // zero-based index of the current sheet, -1 none
  // Set by CloseExcelWorkbook; the workbook itself stays until the reset, but is no longer saved
  // or offered.
  bool Closed = false;
  // Empty until a save under a given name succeeds; when filled, DisconnectExcel offers that file
  // and writes no temporary one.
  std::string SavedAs;
  std::string Title;
};

// A local static, made at the first call, so it does not depend on the order in which globals are
// set up.
TExcelState& State() {
  static TExcelState state;
  return state;
}

TWritableWorkbook& Book() {
  TExcelState& s = State();
  if (!s.Book) throw EWexaError(Vertaal("Er is geen werkboek geopend."));
  return *s.Book;
}

// Book() goes first, so that a missing workbook gets its own message. The index is tested at every
// call, because after opening it is still -1.
TWritableSheet& Sheet() {
  TExcelState& s = State();
  TWritableWorkbook& book = Book();
  if (s.Current < 0 || s.Current >= book.SheetCount()) throw EWexaError(Vertaal("Er is geen werkblad actief."));
  return book.Sheet(s.Current);
}

// The corners may come in any order: C5 and A2 give columns 0 to 2 and rows 1 to 4. A name that is
// not a cell throws, also the empty one that GetExcelCellName returns for an impossible position.
TCellRange RangeOf(const std::string& from, const std::string& to) {
  TCellRange r;
  ParseExcelCellName(from, r.FirstCol, r.FirstRow);
  ParseExcelCellName(to, r.LastCol, r.LastRow);
  if (r.FirstCol > r.LastCol) std::swap(r.FirstCol, r.LastCol);
  if (r.FirstRow > r.LastRow) std::swap(r.FirstRow, r.LastRow);
  return r;
}

// An empty value leaves the cell as it was; a caller that wants it cleared must do that itself.
// Booleans and dates both travel in Number.
void PutValue(TWritableSheet& sheet, int32_t col, int32_t row, const TExcelValue& v) {
  switch (v.Kind) {
    case TExcelValue::TKind::Empty: break;
    case TExcelValue::TKind::Number: sheet.SetNumber(col, row, v.Number); break;
    case TExcelValue::TKind::Text: sheet.SetText(col, row, v.Text); break;
    case TExcelValue::TKind::Boolean: sheet.SetBoolean(col, row, v.Number != 0); break;
    case TExcelValue::TKind::Date: sheet.SetDate(col, row, v.Number); break;
  }
}

// Whether an existing file is a workbook (an xlsx container or an older binary one), the
// only kind of file a save may replace.
bool IsWorkbookFile(const std::filesystem::path& file) {
  // An existing file that is empty matches neither signature and so is not replaced.
  const std::string head = ReadFileHead(file, 8);
  return head.rfind("PK\x03\x04", 0) == 0 || head.rfind("\xD0\xCF\x11\xE0", 0) == 0;
}

// Destroys the workbook, so each pointer or reference to it or its sheets is invalid afterwards.
void Reset() {
  TExcelState& s = State();
  s.Book.reset();
  s.Current = -1;
  s.Closed = false;
  s.SavedAs.clear();
  s.Title.clear();
}

}  // namespace excelautomatie_detail

using namespace excelautomatie_detail;

TExcelBlock::TExcelBlock(int32_t rows, int32_t cols) : rows_(static_cast<std::size_t>(std::max(rows, 0))), cols_(std::max(cols, 0)) {}

// The number of rows is fixed, but a row grows as needed: setting column 5 in a new row makes five
// cells, the first four empty. Rows can therefore differ in length, while cols_ keeps the widest.
void TExcelBlock::Set(int32_t row, int32_t col, TExcelValue value) {
  if (row < 1 || row > Rows() || col < 1) throw std::out_of_range("TExcelBlock: cel buiten het blok");
  auto& r = rows_[static_cast<std::size_t>(row - 1)];
  if (static_cast<int32_t>(r.size()) < col) r.resize(static_cast<std::size_t>(col));
  r[static_cast<std::size_t>(col - 1)] = std::move(value);
  cols_ = std::max(cols_, col);
}

// Every position outside the stored cells reads as empty, so callers can walk the block as a full
// rectangle although its rows differ in length.
const TExcelValue& TExcelBlock::At(int32_t row, int32_t col) const {
  // Static, because a reference to it is returned.
  static const TExcelValue empty;
  if (row < 1 || row > Rows() || col < 1) return empty;
  const auto& r = rows_[static_cast<std::size_t>(row - 1)];
  return col <= static_cast<int32_t>(r.size()) ? r[static_cast<std::size_t>(col - 1)] : empty;
}

// The row comes first, unlike in the name itself: row 3, column 28 gives AB3.
std::string GetExcelCellName(int32_t row, int32_t column) {
  const std::string letters = KolomLetters(column);
  if (letters.empty() || row < 1) return {};
  return letters + std::to_string(row);
}

// Reads the letters as a number in base 26 with A as 1: AB12 gives 1 * 26 + 2 = 28 and row 12, so
// col0 27 and row0 11. Stopping after 3 letters and 7 digits keeps the numbers small; what is left
// over fails the length test below.
void ParseExcelCellName(std::string_view cell, int32_t& col0, int32_t& row0) {
  std::size_t i = 0;
  int64_t col = 0, row = 0;
  while (i < cell.size() && i < 3 && ((cell[i] >= 'A' && cell[i] <= 'Z') || (cell[i] >= 'a' && cell[i] <= 'z'))) {
    // Clearing this bit turns a small letter into its capital.
    const char c = static_cast<char>(cell[i] & ~0x20);
    col = col * 26 + (c - 'A' + 1);
    ++i;
  }
  const std::size_t digits = i;
  while (i < cell.size() && i < digits + 7 && cell[i] >= '0' && cell[i] <= '9') row = row * 10 + (cell[i++] - '0');
  // The limits are the last column (XFD) and row of an xlsx sheet: XFE1 gives column 16385 and is
  // refused. The results are filled in only after this test, so they are unchanged on an error.
  if (digits == 0 || i == digits || i != cell.size() || col > 16384 || row < 1 || row > 1048576)
    throw EWexaError(Vertaal("Ongeldige celverwijzing:") + " " + std::string(cell));
  col0 = static_cast<int32_t>(col - 1);
  row0 = static_cast<int32_t>(row - 1);
}

// Drops a workbook that is still open, without saving or asking. No sheet is current afterwards,
// so the caller must activate one. Errors are shown here and not thrown.
bool OpenExcelWorkbook(const std::string& title, int32_t sheetCount) {
  DiscardExcelWorkbook();
  try {
    TExcelState& s = State();
    s.Book = std::make_unique<TWritableWorkbook>();
    s.Title = title;
    s.Book->SetTitle(title);
    s.Book->AddSheet();
    AddExcelWorksheets(sheetCount);
    return true;
  } catch (const std::exception& e) {
    // Removes the partly built workbook, so that later calls do not go on with it.
    Reset();
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
    return false;
  }
}

void AddExcelWorksheets(int32_t count) {
  TWritableWorkbook& book = Book();
  for (int32_t i = 0; i < count; ++i) book.AddSheet();
}

int32_t GetExcelWorksheetCount() { return Book().SheetCount(); }

void ActivateExcelWorksheet(int32_t index) {
  TWritableWorkbook& book = Book();
  if (index < 1 || index > book.SheetCount())
    throw EWexaError(Vertaal("Werkblad bestaat niet:") + " " + std::to_string(index));
  // Only reached with a valid index, so a failed call leaves the current sheet as it was.
  State().Current = index - 1;
}

// Keeps to the rules for sheet names: at most 31 characters and none of the seven replaced here.
// Returns the name the sheet has afterwards, which is the old one when the name given is empty.
std::string SetExcelWorksheetName(const std::string& name) {
  std::string cleaned = Utf8Left(name, 31);
  for (char& c : cleaned)
    if (c == '*' || c == '/' || c == ':' || c == '?' || c == '[' || c == '\\' || c == ']') c = '_';
  if (!cleaned.empty()) SetExcelWorksheetNameDirect(cleaned);
  return GetExcelWorksheetName();
}

void SetExcelWorksheetNameDirect(const std::string& name) {
  // Called only for its test: it throws before an invalid index reaches RenameSheet.
  Sheet();
  Book().RenameSheet(State().Current, name);
}

std::string GetExcelWorksheetName() { return Sheet().Name(); }

// Writes the part that block and range have in common: a block of 10 by 6 on A1 to D5 fills 5 rows
// of 4 columns. A larger range keeps its other cells, and empty cells of the block do not wipe
// what is there.
void SetExcelRangeValue(const TExcelBlock& block, const std::string& fromCell, const std::string& toCell) {
  TWritableSheet& sheet = Sheet();
  const TCellRange r = RangeOf(fromCell, toCell);
  const int32_t rows = std::min(block.Rows(), r.LastRow - r.FirstRow + 1);
  const int32_t cols = std::min(block.Cols(), r.LastCol - r.FirstCol + 1);
  for (int32_t i = 1; i <= rows; ++i)
    for (int32_t j = 1; j <= cols; ++j) {
      const TExcelValue& v = block.At(i, j);
      if (!v.IsEmpty()) PutValue(sheet, r.FirstCol + j - 1, r.FirstRow + i - 1, v);
    }
}

void SetExcelCellValue(int32_t row, int32_t column, const TExcelValue& value) {
  TWritableSheet& sheet = Sheet();
  if (row < 1 || column < 1) throw EWexaError(Vertaal("Ongeldige celverwijzing:") + " " + std::to_string(row) + "," + std::to_string(column));
  // Here an empty value does clear the cell, unlike in a range.
  if (value.IsEmpty())
    sheet.SetEmpty(column - 1, row - 1);
  else
    PutValue(sheet, column - 1, row - 1, value);
}

// A row or column below 1 is taken as the first one and does not throw.
void InsertExcelPicture(int32_t row, int32_t column, std::string png) {
  Sheet().InsertPng(std::max(column - 1, 0), std::max(row - 1, 0), std::move(png));
}

namespace {

void FormatCells(const std::string& from, const std::string& to, const std::function<void(TCellStyle&)>& change) {
  Sheet().FormatRange(RangeOf(from, to), change);
}

}  // namespace

void SetExcelRangeBold(const std::string& f, const std::string& t) { FormatCells(f, t, [](TCellStyle& s) { s.Bold = true; }); }
void SetExcelRangeItalic(const std::string& f, const std::string& t) {
  FormatCells(f, t, [](TCellStyle& s) { s.Italic = true; });
}
void SetExcelRangeUnderline(const std::string& f, const std::string& t) {
  FormatCells(f, t, [](TCellStyle& s) { s.Underline = true; });
}
void SetExcelRangeFontColor(const std::string& f, const std::string& t, uint32_t color) {
  FormatCells(f, t, [color](TCellStyle& s) { s.FontColour = color; });
}
void SetExcelCellFontColor(int32_t row, int32_t column, uint32_t color) {
  const std::string cell = GetExcelCellName(row, column);
  SetExcelRangeFontColor(cell, cell, color);
}
void SetExcelRangeFillColor(const std::string& f, const std::string& t, uint32_t color) {
  FormatCells(f, t, [color](TCellStyle& s) { s.FillColour = color; });
}
void SetExcelRangeBorder(const std::string& f, const std::string& t) { Sheet().SetBorderAround(RangeOf(f, t)); }
void MergeExcelRange(const std::string& f, const std::string& t) { Sheet().Merge(RangeOf(f, t)); }
// The column count comes before the row count, and both include the first cell: row 2, column 3
// with 2 columns and 1 row merges C2 to D2.
void MergeExcelCells(int32_t row, int32_t column, int32_t columnCount, int32_t rowCount) {
  MergeExcelRange(GetExcelCellName(row, column), GetExcelCellName(row + rowCount - 1, column + columnCount - 1));
}

// The tens digit of the code is the vertical and the units digit the horizontal alignment; a 0
// leaves that direction alone. So 23 centres vertically and aligns right, and 3 only aligns right.
// Codes with another digit are ignored without an error.
void SetExcelRangeAlignment(const std::string& f, const std::string& t, int32_t code) {
  const int32_t tens = code / 10, units = code % 10;
  if (code < 1 || tens > 3 || units > 3) return;
  FormatCells(f, t, [tens, units](TCellStyle& s) {
    if (tens == 1) s.Vertical = TVerticalAlignment::Top;
    if (tens == 2) s.Vertical = TVerticalAlignment::Centre;
    if (tens == 3) s.Vertical = TVerticalAlignment::Bottom;
    if (units == 1) s.Horizontal = THorizontalAlignment::Left;
    if (units == 2) s.Horizontal = THorizontalAlignment::Centre;
    if (units == 3) s.Horizontal = THorizontalAlignment::Right;
  });
}
void SetExcelCellAlignment(const std::string& cell, int32_t code) { SetExcelRangeAlignment(cell, cell, code); }
void SetExcelRangeNumberFormat(const std::string& f, const std::string& t, const std::string& format) {
  FormatCells(f, t, [&format](TCellStyle& s) { s.NumberFormat = format; });
}
void AutoFitExcelColumns(const std::string& f, const std::string& t) { Sheet().AutoFitColumns(RangeOf(f, t)); }

void AddExcelConditionalFormat(const std::string& f, const std::string& t, int32_t type, int32_t op,
                               const std::string& formula, uint32_t fontColor, uint32_t fillColor) {
  TConditionalFormat c;
  c.Range = RangeOf(f, t);
  c.Kind = type == 2 ? TConditionKind::Expression : TConditionKind::CellValue;
  // The order is part of the interface: op counts from 1 in this table, so 5 is Greater. An
  // expression has no operator, and op is then not looked at.
  static constexpr TConditionOperator ops[] = {TConditionOperator::Between, TConditionOperator::NotBetween,
                                               TConditionOperator::Equal,   TConditionOperator::NotEqual,
                                               TConditionOperator::Greater, TConditionOperator::Less,
                                               TConditionOperator::GreaterOrEqual, TConditionOperator::LessOrEqual};
  if (c.Kind == TConditionKind::CellValue) {
    if (op < 1 || op > 8) throw EWexaError(Vertaal("Ongeldige voorwaarde:") + " " + std::to_string(op));
    c.Operator = ops[op - 1];
  }
  c.Formula1 = formula;
  // Colour 0 stands for not given and leaves that colour out of the format.
  if (fontColor != 0) c.FontColour = fontColor;
  if (fillColor != 0) c.FillColour = fillColor;
  Sheet().AddConditionalFormat(c);
}

void CopyExcelRange(const std::string& f, const std::string& t, int32_t sheetIndex, const std::string& df,
                    const std::string& dt) {
  // Must be fetched before the activation below, which changes what Sheet() returns. The
  // destination sheet stays the current one after the copy.
  TWritableSheet& source = Sheet();
  const TCellRange from = RangeOf(f, t);
  ActivateExcelWorksheet(sheetIndex);
  TWritableSheet& dest = Sheet();
  const TCellRange to = RangeOf(df, dt);
  // The destination repeats the source block as often as it holds it, as pasting does.
  const int32_t h = from.LastRow - from.FirstRow + 1, w = from.LastCol - from.FirstCol + 1;
  // A destination smaller than the source grows to it, so naming one cell is enough to copy the
  // whole block. Two source rows on four destination rows come out as 1, 2, 1, 2.
  const int32_t rows = std::max(to.LastRow - to.FirstRow + 1, h), cols = std::max(to.LastCol - to.FirstCol + 1, w);
  // The source is read completely before anything is written; otherwise overlapping ranges on one
  // sheet would copy cells that were already replaced.
  std::vector<std::pair<TCellValue, TCellStyle>> block;
  block.reserve(static_cast<std::size_t>(h) * static_cast<std::size_t>(w));
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c)
      block.emplace_back(source.Cell(from.FirstCol + c, from.FirstRow + r), source.Style(from.FirstCol + c, from.FirstRow + r));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) {
      const auto& [value, style] = block[static_cast<std::size_t>((r % h) * w + (c % w))];
      const int32_t col = to.FirstCol + c, row = to.FirstRow + r;
      switch (value.Kind) {
        case TCellKind::Number: dest.SetNumber(col, row, value.Number); break;
        case TCellKind::Boolean: dest.SetBoolean(col, row, value.Number != 0); break;
        case TCellKind::Date: dest.SetDate(col, row, value.Number); break;
        case TCellKind::Text:
        case TCellKind::Error: dest.SetText(col, row, value.Text); break;
        case TCellKind::Empty: dest.SetEmpty(col, row); break;
      }
      dest.SetStyle(col, row, style);
    }
}

// No selection is kept; the call only throws on a wrong cell name or when no sheet is active.
void SelectExcelRange(const std::string& f, const std::string& t) { (void)RangeOf(f, t), Sheet(); }
void SelectExcelCell(const std::string& cell) { SelectExcelRange(cell, cell); }

// The zero-based position equals the number of columns and rows that stay in view: C2 gives 2
// columns and 1 row.
void FreezeExcelPanes(const std::string& cell) {
  int32_t col = 0, row = 0;
  ParseExcelCellName(cell, col, row);
  Sheet().FreezePanes(col, row);
}

void ClearExcelWorksheet() { Sheet().Clear(); }

// 1 is portrait and 2 landscape; another value changes nothing.
void SetExcelPageOrientation(int32_t orientation) {
  if (orientation == 1) Sheet().PageSetup().Orientation = TPageOrientation::Portrait;
  if (orientation == 2) Sheet().PageSetup().Orientation = TPageOrientation::Landscape;
}

void SetExcelFitToPages(int32_t pagesWide, int32_t pagesTall) {
  TPageSetup& p = Sheet().PageSetup();
  p.FitPagesWide = pagesWide;
  p.FitPagesTall = pagesTall;
}

void SetExcelPrintGridlines() { Sheet().PageSetup().PrintGridlines = true; }
// Has no effect, as the workbook is built in memory and no window follows it.
void SetExcelScreenUpdating(bool flag) { (void)flag; }

void SaveExcelWorkbookAs(const std::string& fileName) {
  TWritableWorkbook& book = Book();
  if (IsBlankText(fileName)) throw EWexaError(Vertaal("Geen bestandsnaam opgegeven."));
  const std::filesystem::path file = PathFromUtf8(fileName);
  // Tested before the save, so a file of another kind under this name keeps its content.
  if (FileExists(file) && !IsWorkbookFile(file))
    throw EWexaError(Vertaal("Fout bij het schrijven van bestand:") + " " + fileName + " (" +
                     Vertaal("het bestaande bestand is geen werkboek en wordt niet overschreven") + ")");
  book.Save(file);
  // Set after the save, so that an exception there leaves the earlier name in place.
  State().SavedAs = fileName;
}

// Only marks the workbook, which can still be read and changed until DisconnectExcel or a discard
// removes it. The call to Book() makes closing without a workbook an error.
void CloseExcelWorkbook() {
  Book();
  State().Closed = true;
}

// The end of an export. A workbook not yet saved is written to a temporary file before the
// question is asked, so the file is there whatever the answer. Errors are shown and not thrown, so
// that the reset at the end is still reached.
void DisconnectExcel() {
  TExcelState& s = State();
  if (s.Book && !s.Closed && OpenDocumentHook) {
    try {
      std::string file = s.SavedAs;
      if (file.empty()) {
        // A folder of the user's own in the temporary folder, as the geographic exports use:
        // no other user reads the workbook or puts a link under its name.
        file = MakeUniqueFileName(AppendFolderSeparator(PathToUtf8(PrivateFolderIn(PathFromUtf8(ExportTemporaryFolder())))) +
                                  ExportFileBase(s.Title) + ".xlsx");
        s.Book->Save(PathFromUtf8(file));
      }
      const std::string question = Vertaal("Het werkboek staat in") + " " + file + "." + "\n" + Vertaal("Wilt u het openen?");
      // The document is opened only after a yes; the message below appears when that fails.
      if (UI().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYesNo) == mrYes && !OpenDocumentHook(file))
        UI().MessageDlg(Vertaal("Het bestand kon niet worden geopend:") + " " + file, TMsgDlgType::mtError, mbCancel);
    } catch (const std::exception& e) {
      UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
    }
  }
  Reset();
}

void DiscardExcelWorkbook() { Reset(); }

// Null when no workbook is open. The pointer holds until the next open, discard or disconnect.
TWritableWorkbook* CurrentExcelWorkbook() { return State().Book.get(); }

// Makes the same tests as Sheet(), but returns null where that one throws.
TWritableSheet* CurrentExcelWorksheet() {
  TExcelState& s = State();
  if (!s.Book || s.Current < 0 || s.Current >= s.Book->SheetCount()) return nullptr;
  return &s.Book->Sheet(s.Current);
}

// Refers to the shared state, so a caller that needs the name after a disconnect must copy it
// first. The temporary file made there is not recorded here.
const std::string& CurrentExcelWorkbookFile() { return State().SavedAs; }

// Returns the name itself when it is free, else the first free one with a number from 2:
// "Geografie.xlsx" becomes "Geografie (2).xlsx". Folders count as taken names too. Nothing is
// created, so the name is only known to be free at the moment of the test.
std::string MakeUniqueFileName(const std::string& fileName) {
  const std::filesystem::path p = PathFromUtf8(fileName);
  if (!FileExists(p) && !DirectoryExists(p)) return fileName;
  const std::string stem = PathToUtf8(p.parent_path() / p.stem()), ext = PathToUtf8(p.extension());
  for (int n = 2;; ++n) {
    const std::string candidate = stem + " (" + std::to_string(n) + ")" + ext;
    const std::filesystem::path c = PathFromUtf8(candidate);
    if (!FileExists(c) && !DirectoryExists(c)) return candidate;
  }
}

}  // namespace wexa
