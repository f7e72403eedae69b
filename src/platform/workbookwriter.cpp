// Writable workbooks in memory, and their serialisation through libxlsxwriter into a
// temporary file beside the target that replaces it once complete.
#include "platform/workbookwriter.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/numtext.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook_build.h"

namespace wexa {

namespace workbookwriter_detail {

// One cell of a row. A row keeps its cells in a vector sorted by Col with no column twice, which
// the binary searches in Find, At and ForEachValueIn depend on, so Col must not change once the
// cell is in place. The row number is the key of rows_ and is not repeated here.
struct TSheetCell {
  std::int32_t Col = 0;
  TCellKind Kind = TCellKind::Empty;  // Empty: a formatted cell without value
  double Number = 0.0;                // Number, Boolean (0 or 1), Date (days since 1899-12-30)
  std::string Text;
  std::uint32_t Style = 0;  // index into the workbook's styles; 0 is the default format
};

// The state that all sheets of one workbook share. Each sheet holds a plain pointer to it, so it
// has to stay at one address for as long as a sheet exists. The counters are running totals that
// At, Merge and Clear keep up to date, which saves walking all sheets to test a limit.
struct TBookState {
  // Held by pointer, so a reference to a sheet stays good when the vector grows.
  std::vector<std::unique_ptr<TWritableSheet>> Sheets;
  // Entries are only appended, never changed or removed, because cells refer to them by position.
  // The default style at position 0 has to agree with the first entry of StyleIndex.
  std::vector<TCellStyle> Styles{TCellStyle()};
  std::map<TCellStyle, std::uint32_t> StyleIndex{{TCellStyle(), 0}};
  std::int64_t CellCount = 0;   // cells of all sheets, with or without value
  std::int64_t MergedArea = 0;  // cells of all merged blocks, which the file holds as cells too
  std::string Title;

  // Returns the position of a style and adds it when it is new. The size of Styles before the push
  // is the position the style will get, so the first style that differs from the default becomes
  // 1. When the style is already known, emplace leaves the map alone and yields the older
  // position.
  std::uint32_t IndexOf(const TCellStyle& style) {
    const auto [it, added] = StyleIndex.emplace(style, static_cast<std::uint32_t>(Styles.size()));
    if (added) Styles.push_back(style);
    return it->second;
  }
};

constexpr std::int32_t kMaxTextUnits = 32767;  // UTF-16 code units a cell can hold
// Compared with the size of the UTF-8 text, so it counts bytes: a character outside ASCII uses up
// more than one.
constexpr std::size_t kMaxFormatText = 255;    // number formats and condition formulas
constexpr double kMaxColumnWidth = 255.0;
// Days since 1899-12-30 of 1 January 1900 and of the day after 31 December 9999: the
// dates a workbook of the 1900 date system can show.
constexpr double kFirstWorkbookDay = 2.0;
// An exclusive bound, so that any time on 31 December 9999 (day 2958465 and a fraction) still
// passes.
constexpr double kEndWorkbookDay = 2958466.0;

// The loop has no step of its own, because Utf8DecodeAt moves i past the character it reads.
// Characters from 0x10000 up take a surrogate pair: a text of one "a" and one emoji counts 1 + 2 =
// 3.
std::size_t Utf16Units(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) n += Utf8DecodeAt(s, i) >= 0x10000 ? 2 : 1;
  return n;
}

// An absent colour is valid; a present one may use only the lower 24 bits.
bool ValidColour(const std::optional<std::uint32_t>& colour) { return !colour || *colour <= 0xFFFFFF; }

// Tab and line break count as control characters too. Without the cast, the bytes of UTF-8
// characters would be negative where char is signed, and would be taken for control characters.
bool HasControlCharacter(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The spreadsheet reads "_xHHHH_" in a text as an escaped character; a text that holds
// such a sequence of its own gets its underscore escaped, so it reads back as written. A NUL
// character, which the library would take for the end of the text, is written in that form
// (the library escapes the other control characters itself).
std::string EscapeUnderscoreSequences(const std::string& s) {
  const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  // Only the underscore that opens a sequence is replaced and the scan goes on with the next
  // character, so a closing underscore can open a following sequence. "_x0041_x0042_" has both of
  // its openings escaped and becomes "_x005F_x0041_x005F_x0042_".
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The test on i + 6 comes before the look ahead and keeps it inside the text.
    if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && hex(s[i + 2]) && hex(s[i + 3]) && hex(s[i + 4]) &&
        hex(s[i + 5]) && s[i + 6] == '_')
      out += "_x005F_";
    else if (s[i] == '\0')
      out += "_x0000_";
    else
      out += s[i];
  }
  return out;
}

// The program's colour $00BBGGRR as the library's 0xRRGGBB.
lxw_color_t LibraryColour(std::uint32_t colour) {
  // Swaps the outer bytes and leaves green in place: 0x0000FF, red in the program's order, becomes
  // 0xFF0000.
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The time is shown only when the value has one, so a whole day number gets the short form.
const char* DefaultDateFormat(double days) {
  return TimeOf(days) == 0.0 ? "dd-mm-yyyy" : "dd-mm-yyyy hh:mm:ss";
}

// The serial number a workbook keeps for a day number. The 1900 date system counts a
// 29 February 1900 that never was, so its first two months lie one day off.
double DaySerial(double days) { return days >= 61.0 ? days : (days >= kFirstWorkbookDay ? days - 1.0 : days); }

// Lets callers name any two opposite corners. The loops and lower_bound calls elsewhere need the
// first column and row to be the smaller ones.
TCellRange Ordered(const TCellRange& r) {
  return {std::min(r.FirstCol, r.LastCol), std::min(r.FirstRow, r.LastRow), std::max(r.FirstCol, r.LastCol),
          std::max(r.FirstRow, r.LastRow)};
}

// Both ends of a range belong to it, so blocks that share one column and row overlap, while
// columns 0 to 1 and 2 to 3 merely touch and do not. Expects ordered ranges.
bool Overlap(const TCellRange& a, const TCellRange& b) {
  return a.FirstCol <= b.LastCol && b.FirstCol <= a.LastCol && a.FirstRow <= b.LastRow && b.FirstRow <= a.LastRow;
}

// Counts both ends: columns 0 to 2 by rows 0 to 1 give 3 * 2 = 6. The widening comes before the
// arithmetic, as the product for a large range does not fit in 32 bits. Expects an ordered range.
std::int64_t Area(const TCellRange& r) {
  return (std::int64_t{r.LastCol} - r.FirstCol + 1) * (std::int64_t{r.LastRow} - r.FirstRow + 1);
}

std::string RangeName(const TCellRange& r) {
  return WorkbookCellName(r.FirstCol, r.FirstRow) + ":" + WorkbookCellName(r.LastCol, r.LastRow);
}

// Characters a cell's value takes when shown, for the estimated fit of column widths.
std::size_t ShownCharacters(const TSheetCell& cell, const TCellStyle& style) {
  switch (cell.Kind) {
    case TCellKind::Text: {
      // A text is as wide as its longest line. For "ab\ncde" the lines run from 0 to 2 and from 3
      // to 6, so the result is 3. An empty text passes through the loop once and gives 0, and
      // setting start past the end is what stops it.
      std::size_t longest = 0, start = 0;
      while (start <= cell.Text.size()) {
        std::size_t end = cell.Text.find('\n', start);
        if (end == std::string::npos) end = cell.Text.size();
        longest = std::max(longest, Utf8Length(std::string_view(cell.Text).substr(start, end - start)));
        start = end + 1;
      }
      return longest;
    }
    case TCellKind::Boolean:
      // The lengths of TRUE and FALSE.
      return cell.Number != 0.0 ? 4 : 5;
    case TCellKind::Date: {
      // The length of the format code stands in for that of the shown date, so "dd-mm-yyyy" gives
      // 10. Quotes and backslashes only mark literal text in the code and are left out of the
      // count.
      std::string code = style.NumberFormat.empty() ? DefaultDateFormat(cell.Number) : style.NumberFormat;
      std::size_t n = 0;
      for (std::size_t i = 0; i < code.size(); ++i)
        if (code[i] != '"' && code[i] != '\\') ++n;
      return n;
    }
    case TCellKind::Number: {
      // Without a format of its own the spreadsheet shortens a long number to fit, hence the cap
      // of 11.
      if (style.NumberFormat.empty()) return std::min<std::size_t>(WorkbookNumberText(cell.Number).size(), 11);
      // Digits before the point, the point and the decimals the format asks for.
      const std::string& code = style.NumberFormat;
      const std::size_t point = code.find('.');
      std::size_t decimals = 0;
      // Without a point the loop starts at the end of the code and counts no decimals.
      for (std::size_t i = point == std::string::npos ? code.size() : point + 1;
           i < code.size() && (code[i] == '0' || code[i] == '#'); ++i)
        ++decimals;
      const double magnitude = std::fabs(cell.Number);
      // A magnitude below 1 has one leading zero, and treating it apart keeps zero away from
      // log10. For 1234.5 with "#,##0.00" there are 4 digits, 1 separator from (4 - 1) / 3, and 3
      // for the point and two decimals: 8 in all, as in "1,234.50".
      std::size_t digits = magnitude < 1.0 ? 1 : static_cast<std::size_t>(std::floor(std::log10(magnitude))) + 1;
      if (code.find(',') != std::string::npos) digits += (digits - 1) / 3;
      // A percentage is shown multiplied by 100, which adds up to two digits besides the sign
      // itself.
      return digits + (decimals > 0 ? decimals + 1 : 0) + (cell.Number < 0 ? 1 : 0) +
             (code.find('%') != std::string::npos ? 3 : 0);
    }
    case TCellKind::Error:
    case TCellKind::Empty:
      break;
  }
  return 0;
}

}  // namespace workbookwriter_detail

using workbookwriter_detail::TBookState;
using workbookwriter_detail::TSheetCell;

// ---------------------------------------------------------------- sheet

TWritableSheet::TWritableSheet(TBookState& book, std::string name) : book_(&book), name_(std::move(name)) {}

TWritableSheet::~TWritableSheet() = default;

// Throws on every call, with the sheet's name in front. The reason is passed untranslated and goes
// through Vertaal here; the detail is added as it stands.
void TWritableSheet::Fail(const char* reason, const std::string& detail) const {
  std::string message = Vertaal("Blad") + " \"" + name_ + "\": " + Vertaal(reason);
  if (!detail.empty()) message += " (" + detail + ")";
  throw EWexaError(message);
}

// Columns and rows count from 0 in the code and from 1 in the message, as the user sees them.
void TWritableSheet::CheckCell(std::int32_t col, std::int32_t row) const {
  if (col < 0 || col >= TWorkbookBuilder::MaxCols || row < 0 || row >= TWorkbookBuilder::MaxRows)
    Fail("cel buiten het blad", "kolom " + std::to_string(col + 1) + ", rij " + std::to_string(std::int64_t{row} + 1));
}

// Once the corners are ordered, testing the first and the last proves that every cell between them
// lies on the sheet. Callers must go on with the returned range, not with their own.
TCellRange TWritableSheet::Checked(const TCellRange& range) const {
  const TCellRange r = workbookwriter_detail::Ordered(range);
  CheckCell(r.FirstCol, r.FirstRow);
  CheckCell(r.LastCol, r.LastRow);
  return r;
}

// Returns nullptr for a cell that was never made and adds nothing itself. The pointer holds only
// until a cell is inserted into the same row, which may move the row's vector.
const TSheetCell* TWritableSheet::Find(std::int32_t col, std::int32_t row) const {
  const auto r = rows_.find(row);
  if (r == rows_.end()) return nullptr;
  const auto it = std::lower_bound(r->second.begin(), r->second.end(), col,
                                   [](const TSheetCell& c, std::int32_t k) { return c.Col < k; });
  return it != r->second.end() && it->Col == col ? &*it : nullptr;
}

// Returns the cell, making an unstyled Empty one at its sorted place if there is none. It does not
// check the position, so callers do that first. The reference lasts until the next insertion in
// this row.
TSheetCell& TWritableSheet::At(std::int32_t col, std::int32_t row) {
  TRow& cells = rows_[row];
  auto it = std::lower_bound(cells.begin(), cells.end(), col, [](const TSheetCell& c, std::int32_t k) { return c.Col < k; });
  if (it != cells.end() && it->Col == col) return *it;
  // Tested only once the cell proves to be new, so existing cells can still be changed in a full
  // workbook.
  if (book_->CellCount >= TWorkbook::MaxCells) {
    // The lookup above has already made the row if it was missing; it is removed again so that a
    // refused cell leaves no empty row behind.
    if (cells.empty()) rows_.erase(row);
    Fail("de werkmap heeft te veel cellen");
  }
  ++book_->CellCount;
  TSheetCell cell;
  cell.Col = col;
  return *cells.insert(it, std::move(cell));
}

// Replaces the value and leaves the style alone, so a formatted cell keeps its format when it gets
// a new value. At throws before any member is set, so a refused cell changes nothing.
void TWritableSheet::Put(std::int32_t col, std::int32_t row, TCellKind kind, double number, std::string text) {
  CheckCell(col, row);
  TSheetCell& cell = At(col, row);
  cell.Kind = kind;
  cell.Number = number;
  cell.Text = std::move(text);
  Changed();
}

void TWritableSheet::SetNumber(std::int32_t col, std::int32_t row, double value) {
  // A workbook file has no notation for infinity or NaN.
  if (!std::isfinite(value)) Fail("geen geldig getal", WorkbookCellName(col, row));
  Put(col, row, TCellKind::Number, value, {});
}

void TWritableSheet::SetText(std::int32_t col, std::int32_t row, std::string_view text) {
  // Repaired before it is measured, so the limit applies to the text that is really stored.
  std::string s = RepairUtf8(text);
  if (workbookwriter_detail::Utf16Units(s) > workbookwriter_detail::kMaxTextUnits)
    Fail("tekst te lang voor een cel", WorkbookCellName(col, row));
  // An empty text is no value, as the workbook reader sees it.
  if (s.empty())
    SetEmpty(col, row);
  else
    Put(col, row, TCellKind::Text, 0.0, std::move(s));
}

void TWritableSheet::SetBoolean(std::int32_t col, std::int32_t row, bool value) {
  Put(col, row, TCellKind::Boolean, value ? 1.0 : 0.0, {});
}

void TWritableSheet::SetDate(std::int32_t col, std::int32_t row, double days) {
  using namespace workbookwriter_detail;
  // A value from 0 up to 1 is a time of day without a date. Days from 1 up to 2 fall between this
  // and the first date a workbook can show: 0.5 and 2.0 pass, 1.5 is refused.
  const bool timeOnly = days >= 0.0 && days < 1.0;
  if (!std::isfinite(days) || !(timeOnly || (days >= kFirstWorkbookDay && days < kEndWorkbookDay)))
    Fail("datum buiten het bereik van een werkmap", WorkbookCellName(col, row));
  Put(col, row, TCellKind::Date, days, {});
}

// Takes away the value but keeps the cell, so its style stays and CellCount does not change. A
// cell that does not exist is not made.
void TWritableSheet::SetEmpty(std::int32_t col, std::int32_t row) {
  CheckCell(col, row);
  const TSheetCell* found = Find(col, row);
  if (found == nullptr) return;
  // Find gives only a const pointer. As the cell is known to exist, At merely finds it again and
  // cannot run into the cell limit.
  TSheetCell& cell = At(col, row);
  cell.Kind = TCellKind::Empty;
  cell.Number = 0.0;
  cell.Text.clear();
  Changed();
}

// A missing cell, also one outside the sheet, yields a default TCellValue and no error.
TCellValue TWritableSheet::Cell(std::int32_t col, std::int32_t row) const {
  TCellValue v;
  const TSheetCell* c = Find(col, row);
  if (c == nullptr) return v;
  v.Kind = c->Kind;
  v.Number = c->Number;
  v.Text = c->Text;
  return v;
}

// Visits the values row by row and from left to right, passing over cells that have only a format.
// The visitor gets a copy of each value. It must not add cells to this sheet, because an insertion
// into the row being walked invalidates the iterators.
void TWritableSheet::ForEachValueIn(
    const TCellRange& range,
    const std::function<void(std::int32_t col, std::int32_t row, const TCellValue& value)>& visit) const {
  // Ordered without a check against the sheet's size: the parts outside simply hold no cells.
  const TCellRange r = workbookwriter_detail::Ordered(range);
  for (auto it = rows_.lower_bound(r.FirstRow); it != rows_.end() && it->first <= r.LastRow; ++it) {
    const auto from = std::lower_bound(it->second.begin(), it->second.end(), r.FirstCol,
                                       [](const TSheetCell& c, std::int32_t k) { return c.Col < k; });
    for (auto c = from; c != it->second.end() && c->Col <= r.LastCol; ++c) {
      if (c->Kind == TCellKind::Empty) continue;
      TCellValue v;
      v.Kind = c->Kind;
      v.Number = c->Number;
      v.Text = c->Text;
      visit(c->Col, it->first, v);
    }
  }
}

std::string TWritableSheet::CellText(std::int32_t col, std::int32_t row) const {
  return WorkbookCellText(Cell(col, row));
}

// A missing cell has the default style, the same one At would give it.
TCellStyle TWritableSheet::Style(std::int32_t col, std::int32_t row) const {
  const TSheetCell* c = Find(col, row);
  return c ? book_->Styles.at(c->Style) : TCellStyle();
}

// Goes through FormatRange for its checks on colour and number format. The cell is made if it does
// not exist yet.
void TWritableSheet::SetStyle(std::int32_t col, std::int32_t row, const TCellStyle& style) {
  CheckCell(col, row);
  FormatRange({col, row, col, row}, [&style](TCellStyle& s) { s = style; });
}

// Applies a change to the style of every cell in the range, making the cells that are missing. The
// change runs once for each distinct style found and not once per cell: for 1000 cells in two
// styles it is called twice. It must therefore depend on nothing but the style it is given.
void TWritableSheet::FormatRange(const TCellRange& range, const std::function<void(TCellStyle&)>& change) {
  using namespace workbookwriter_detail;
  const TCellRange r = Checked(range);
  const std::int64_t area = Area(r);
  if (area > TWorkbook::MaxCells) Fail("bereik is te groot", RangeName(r));
  // Every new format is made and checked before any cell changes, so that a refused
  // format or too many cells leave the sheet as it was.
  std::map<std::uint32_t, std::uint32_t> changed;
  // Maps an old style index to the new one and remembers the answer, so both passes below get the
  // same result.
  const auto newIndex = [&](std::uint32_t old) {
    const auto it = changed.find(old);
    if (it != changed.end()) return it->second;
    // A copy, because the stored style is still used by other cells and IndexOf may move the
    // vector.
    TCellStyle style = book_->Styles.at(old);
    change(style);
    if (!ValidColour(style.FontColour) || !ValidColour(style.FillColour)) Fail("geen geldige kleur");
    if (style.NumberFormat.size() > kMaxFormatText || HasControlCharacter(style.NumberFormat))
      Fail("ongeldige getalnotatie", style.NumberFormat.substr(0, 40));
    const std::uint32_t index = book_->IndexOf(style);
    changed.emplace(old, index);
    return index;
  };
  // First pass: works out each new style and counts the cells still to be made, without touching
  // the sheet.
  std::int64_t missing = 0;
  for (std::int32_t row = r.FirstRow; row <= r.LastRow; ++row)
    for (std::int32_t col = r.FirstCol; col <= r.LastCol; ++col) {
      const TSheetCell* c = Find(col, row);
      newIndex(c ? c->Style : 0);
      if (c == nullptr) ++missing;
    }
  // Tests the cells still to be made as one total, so At cannot reach the limit halfway through
  // the second pass.
  if (book_->CellCount + missing > TWorkbook::MaxCells) Fail("de werkmap heeft te veel cellen");
  // Second pass: every old style has been seen by now, so newIndex only looks up its answer.
  // Changed is not called, as LastRow and LastCol look only at cells with a value and no value
  // changes here.
  for (std::int32_t row = r.FirstRow; row <= r.LastRow; ++row)
    for (std::int32_t col = r.FirstCol; col <= r.LastCol; ++col) {
      TSheetCell& c = At(col, row);
      c.Style = newIndex(c.Style);
    }
}

// Formats the four edges one after another. Each adds its own side with |=, so borders already
// present stay, a corner gets two sides and a range of one cell gets all four. Cells inside the
// edge are neither made nor changed.
void TWritableSheet::SetBorderAround(const TCellRange& range) {
  const TCellRange r = Checked(range);
  FormatRange({r.FirstCol, r.FirstRow, r.LastCol, r.FirstRow}, [](TCellStyle& s) { s.Borders |= BorderTop; });
  FormatRange({r.FirstCol, r.LastRow, r.LastCol, r.LastRow}, [](TCellStyle& s) { s.Borders |= BorderBottom; });
  FormatRange({r.FirstCol, r.FirstRow, r.FirstCol, r.LastRow}, [](TCellStyle& s) { s.Borders |= BorderLeft; });
  FormatRange({r.LastCol, r.FirstRow, r.LastCol, r.LastRow}, [](TCellStyle& s) { s.Borders |= BorderRight; });
}

void TWritableSheet::Merge(const TCellRange& range) {
  using namespace workbookwriter_detail;
  const TCellRange r = Checked(range);
  // A single cell needs no merging and is passed over without an error.
  if (r.FirstCol == r.LastCol && r.FirstRow == r.LastRow) return;
  // A block can be merged only once: the same range a second time overlaps itself and is refused
  // too.
  for (const TCellRange& m : merges_)
    if (Overlap(m, r)) Fail("bereik overlapt een samengevoegd bereik", RangeName(r) + ", " + RangeName(m));
  // Counts the whole block on top of the cells, even where the two coincide, so the total may come
  // out above what the file will hold but not below it.
  if (book_->CellCount + book_->MergedArea + Area(r) > TWorkbook::MaxCells) Fail("bereik is te groot", RangeName(r));
  // The spreadsheet shows only the upper-left value of a merged block.
  for (auto it = rows_.lower_bound(r.FirstRow); it != rows_.end() && it->first <= r.LastRow; ++it)
    for (TSheetCell& c : it->second)
      if (c.Col >= r.FirstCol && c.Col <= r.LastCol && !(c.Col == r.FirstCol && it->first == r.FirstRow)) {
        // Only the value goes; the cell and its style stay.
        c.Kind = TCellKind::Empty;
        c.Number = 0.0;
        c.Text.clear();
      }
  merges_.push_back(r);
  book_->MergedArea += Area(r);
  Changed();
}

// Works on a copy and stores it last, so a refused format leaves the list unchanged. Formulas are
// kept without the leading equals sign: "=A1>5" and "A1>5" are stored alike.
void TWritableSheet::AddConditionalFormat(const TConditionalFormat& format) {
  using namespace workbookwriter_detail;
  TConditionalFormat f = format;
  f.Range = Checked(format.Range);
  // Only these two operators use a second formula. For all others, and for an expression, Formula2
  // is emptied and escapes the check below, which refuses empty formulas.
  const bool between = f.Kind == TConditionKind::CellValue &&
                       (f.Operator == TConditionOperator::Between || f.Operator == TConditionOperator::NotBetween);
  for (std::string* formula : {&f.Formula1, &f.Formula2}) {
    *formula = RepairUtf8(*formula);
    if (!formula->empty() && (*formula)[0] == '=') formula->erase(0, 1);
  }
  if (!between) f.Formula2.clear();
  for (const std::string* formula : {&f.Formula1, &f.Formula2}) {
    if (formula == &f.Formula2 && !between) continue;
    if (Trim(*formula).empty() || formula->size() > kMaxFormatText || HasControlCharacter(*formula))
      Fail("ongeldige formule van een voorwaardelijke opmaak", formula->substr(0, 40));
  }
  if (!ValidColour(f.FontColour) || !ValidColour(f.FillColour)) Fail("geen geldige kleur");
  conditions_.push_back(std::move(f));
}

// The position is that of the first cell that still scrolls: column 1 and row 2 keep the first
// column and the first two rows in view. Zero for both removes the freeze.
void TWritableSheet::FreezePanes(std::int32_t col, std::int32_t row) {
  if (col != 0 || row != 0) CheckCell(col, row);
  frozenCol_ = col;
  frozenRow_ = row;
}

// Keeps widths_ sorted by column with one entry for each. A width of 0 means no width of its own:
// the entry is removed and Save then leaves that column at the default.
void TWritableSheet::SetColumnWidth(std::int32_t col, double width) {
  CheckCell(col, 0);
  if (!std::isfinite(width) || width < 0.0 || width > workbookwriter_detail::kMaxColumnWidth)
    Fail("ongeldige kolombreedte", FormatGeneral(width));
  const auto it = std::lower_bound(widths_.begin(), widths_.end(), col,
                                   [](const auto& w, std::int32_t k) { return w.first < k; });
  if (width == 0.0) {
    if (it != widths_.end() && it->first == col) widths_.erase(it);
  } else if (it != widths_.end() && it->first == col) {
    it->second = width;
  } else {
    widths_.insert(it, {col, width});
  }
}

// Returns 0 for a column without a width of its own, matching what SetColumnWidth takes to remove
// one.
double TWritableSheet::ColumnWidth(std::int32_t col) const {
  const auto it = std::lower_bound(widths_.begin(), widths_.end(), col,
                                   [](const auto& w, std::int32_t k) { return w.first < k; });
  return it != widths_.end() && it->first == col ? it->second : 0.0;
}

// Sets every column of the range from an estimate in characters, measuring only the rows inside
// the range. A column without a measured cell gets 0, which also removes a width set earlier.
void TWritableSheet::AutoFitColumns(const TCellRange& range) {
  using namespace workbookwriter_detail;
  const TCellRange r = Checked(range);
  std::map<std::int32_t, double> widest;
  for (auto it = rows_.lower_bound(r.FirstRow); it != rows_.end() && it->first <= r.LastRow; ++it) {
    const std::int32_t row = it->first;
    for (const TSheetCell& c : it->second) {
      // Cells that have only a format do not count towards the width.
      if (c.Col < r.FirstCol || c.Col > r.LastCol || c.Kind == TCellKind::Empty) continue;
      // A block merged over several columns does not widen any one of them.
      if (std::any_of(merges_.begin(), merges_.end(), [&](const TCellRange& m) {
            return m.FirstCol != m.LastCol && Overlap(m, {c.Col, row, c.Col, row});
          }))
        continue;
      const TCellStyle& style = book_->Styles.at(c.Style);
      // Bold letters are wider, so they count for a tenth more.
      const double chars = static_cast<double>(ShownCharacters(c, style)) * (style.Bold ? 1.1 : 1.0);
      double& w = widest[c.Col];
      w = std::max(w, chars);
    }
  }
  // For 7 bold characters the estimate is 7.7; with one added that is 8.7, times four 34.8,
  // rounded up to 35, which gives a width of 8.75.
  for (std::int32_t col = r.FirstCol; col <= r.LastCol; ++col) {
    const auto w = widest.find(col);
    // One character's room beside the text, rounded up to a quarter.
    SetColumnWidth(col, w == widest.end() ? 0.0 : std::min(kMaxColumnWidth, std::ceil((w->second + 1.0) * 4.0) / 4.0));
  }
}

void TWritableSheet::InsertPng(std::int32_t col, std::int32_t row, std::string png, double scale) {
  CheckCell(col, row);
  // Reads four bytes with the highest first, as PNG stores its numbers. The cast to unsigned char
  // stops bytes from 0x80 up from being sign-extended into the higher ones. It does not test the
  // length: the size test that comes first in the condition below guarantees its bytes. The 33
  // there is 8 for the signature, 4 for the length, 4 for the type, 13 of data and 4 for the
  // checksum.
  const auto u32 = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[i + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[i + 2])) << 8 |
           static_cast<unsigned char>(png[i + 3]);
  };
  // The signature and a first header chunk of 13 bytes with a width and height.
  const bool isPng = png.size() >= 33 && png.compare(0, 8, "\x89PNG\r\n\x1A\n", 8) == 0 && u32(8) == 13 &&
                     png.compare(12, 4, "IHDR") == 0 && u32(16) > 0 && u32(20) > 0 && u32(16) <= 0x7FFFFFFF &&
                     u32(20) <= 0x7FFFFFFF;
  if (!isPng) Fail("geen PNG-afbeelding", WorkbookCellName(col, row));
  if (!std::isfinite(scale) || scale <= 0.0) Fail("ongeldige schaal van een afbeelding", FormatGeneral(scale));
  // The sheet keeps the image bytes itself, since they are not handed to the library until Save.
  pictures_.push_back({col, row, std::move(png), scale});
}

// Removes cells, merged blocks and conditional formats. Column widths, frozen panes, page setup
// and pictures stay.
void TWritableSheet::Clear() {
  // The shared totals have to go down before the lists they are computed from are emptied;
  // otherwise the workbook would keep counting cells that are gone.
  for (const auto& [row, cells] : rows_) book_->CellCount -= static_cast<std::int64_t>(cells.size());
  for (const TCellRange& m : merges_) book_->MergedArea -= workbookwriter_detail::Area(m);
  rows_.clear();
  merges_.clear();
  conditions_.clear();
  Changed();
}

// The last row that holds a value, counted from 0, or -1 when there is none. Cells with only a
// format do not count. One walk finds both the row and the column and keeps them until
// extentValid_ is cleared, so repeated calls cost nothing.
std::int32_t TWritableSheet::LastRow() const {
  if (!extentValid_) {
    lastRow_ = lastCol_ = -1;
    for (const auto& [row, cells] : rows_)
      for (const TSheetCell& c : cells)
        if (c.Kind != TCellKind::Empty) {
          lastRow_ = std::max(lastRow_, row);
          lastCol_ = std::max(lastCol_, c.Col);
        }
    extentValid_ = true;
  }
  return lastRow_;
}

std::int32_t TWritableSheet::LastCol() const {
  // Called for its effect: it brings lastCol_ up to date as well.
  LastRow();
  return lastCol_;
}

// ---------------------------------------------------------------- workbook

TWritableWorkbook::TWritableWorkbook() : book_(std::make_unique<TBookState>()) {}
// Defined here because a unique_ptr can delete TBookState only where that type is complete.
TWritableWorkbook::~TWritableWorkbook() = default;
// A move hands over only the pointer. The state stays where it is, so the pointers the sheets hold
// to it remain good. The workbook moved from has no state left and can only be assigned to or
// destroyed.
TWritableWorkbook::TWritableWorkbook(TWritableWorkbook&&) noexcept = default;
TWritableWorkbook& TWritableWorkbook::operator=(TWritableWorkbook&&) noexcept = default;

std::int32_t TWritableWorkbook::SheetCount() const { return static_cast<std::int32_t>(book_->Sheets.size()); }

// A negative index becomes a huge one through the cast, so at() throws std::out_of_range for it
// just as for one that is too high.
TWritableSheet& TWritableWorkbook::Sheet(std::int32_t index) {
  return *book_->Sheets.at(static_cast<std::size_t>(index));
}

const TWritableSheet& TWritableWorkbook::Sheet(std::int32_t index) const {
  return *book_->Sheets.at(static_cast<std::size_t>(index));
}

namespace workbookwriter_detail {

// Why a sheet may not have the name; nullptr when it may.
const char* SheetNameFault(const TBookState& book, std::string_view name, const TWritableSheet* self) {
  // Comes first, as front() and back() below need at least one character.
  if (name.empty()) return "bladnaam is leeg";
  // Counts characters and not bytes, so accented letters do not shorten the permitted name.
  if (Utf8Length(name) > 31) return "bladnaam is langer dan 31 tekens";
  if (name.find_first_of(":\\/?*[]") != std::string_view::npos)
    return "bladnaam bevat een teken dat niet mag ( : \\ / ? * [ ] )";
  if (name.front() == '\'' || name.back() == '\'') return "bladnaam begint of eindigt met een apostrof";
  if (HasControlCharacter(name)) return "bladnaam bevat een stuurteken";
  // The sheet being renamed is passed over, so its name may change in upper and lower case only.
  for (const auto& sheet : book.Sheets)
    if (sheet.get() != self && SameTextIgnoringCase(sheet->Name(), name)) return "bladnaam bestaat al";
  return nullptr;
}

// The fault arrives untranslated from SheetNameFault and is translated here.
[[noreturn]] void FailSheetName(std::string_view name, const char* fault) {
  throw EWexaError(Vertaal("Ongeldige bladnaam") + " \"" + std::string(name) + "\": " + Vertaal(fault));
}

}  // namespace workbookwriter_detail

// Adds a sheet at the end. An empty name asks for a generated one, while a name that is given but
// not permitted is refused and never altered to fit. The returned reference stays good when more
// sheets are added.
TWritableSheet& TWritableWorkbook::AddSheet(std::string_view name) {
  using namespace workbookwriter_detail;
  std::string chosen = RepairUtf8(name);
  if (chosen.empty()) {
    // The empty name makes the first round run, which gives "Blad1". If that exists in any mix of
    // upper and lower case, "Blad2" is tried, and so on.
    for (int n = 1; chosen.empty() || SheetNameFault(*book_, chosen, nullptr) != nullptr; ++n)
      chosen = "Blad" + std::to_string(n);
  } else if (const char* fault = SheetNameFault(*book_, chosen, nullptr)) {
    FailSheetName(chosen, fault);
  }
  book_->Sheets.push_back(std::unique_ptr<TWritableSheet>(new TWritableSheet(*book_, chosen)));
  return *book_->Sheets.back();
}

void TWritableWorkbook::RenameSheet(std::int32_t index, std::string_view name) {
  using namespace workbookwriter_detail;
  TWritableSheet& sheet = Sheet(index);
  const std::string chosen = RepairUtf8(name);
  // Checked before the assignment, so a refused name leaves the old one in place.
  if (const char* fault = SheetNameFault(*book_, chosen, &sheet)) FailSheetName(chosen, fault);
  sheet.name_ = chosen;
}

const std::string& TWritableWorkbook::Title() const { return book_->Title; }
// Each control character becomes one space, so a line break in the title still separates its
// words.
void TWritableWorkbook::SetTitle(std::string_view title) {
  book_->Title = RepairUtf8(title);
  for (char& c : book_->Title)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
}

// Copies sheet names and values, no formatting. Everything goes through the normal setters, so a
// name or value they refuse ends the copy with their error.
TWritableWorkbook TWritableWorkbook::FromWorkbook(const TWorkbook& book) {
  TWritableWorkbook out;
  for (std::int32_t i = 0; i < book.SheetCount(); ++i) {
    const TWorksheet& from = book.Sheet(i);
    TWritableSheet& to = out.AddSheet(from.Name());
    from.ForEachCell([&to](std::int32_t col, std::int32_t row, const TCellValue& v) {
      switch (v.Kind) {
        case TCellKind::Number:
          to.SetNumber(col, row, v.Number);
          break;
        case TCellKind::Boolean:
          to.SetBoolean(col, row, v.Number != 0.0);
          break;
        case TCellKind::Date:
          to.SetDate(col, row, v.Number);
          break;
        case TCellKind::Text:
        // An error value is taken over as ordinary text, so it reads the same but is no longer an
        // error to the spreadsheet.
        case TCellKind::Error:
          to.SetText(col, row, v.Text);
          break;
        case TCellKind::Empty:
          break;
      }
    });
  }
  return out;
}

namespace workbookwriter_detail {

// The library's workbook while it is being built; freed on every way out.
struct TLibraryBook {
  // Null while there is nothing to free: before the library has made the book, and again once Save
  // hands it to workbook_close.
  lxw_workbook* Book = nullptr;
  ~TLibraryBook() {
    if (Book) lxw_workbook_free(Book);
  }
};

// Writes the shared state into an open library workbook, sheet by sheet, and turns each library
// error it checks into an exception that names the file and the place. It does not own the
// library's workbook: the caller frees or closes it.
class TSaver {
 public:
  TSaver(const TBookState& book, lxw_workbook* wb, std::string file) : book_(book), wb_(wb), file_(std::move(file)) {}

  void Run() {
    lxw_doc_properties properties{};
    // A copy, because the library's field takes a pointer to writable characters and the book is
    // const here.
    std::string title = book_.Title;
    properties.title = title.data();
    Check(workbook_set_properties(wb_, &properties), "");
    // A workbook file needs at least one sheet, so a workbook without any is saved with one empty
    // sheet.
    if (book_.Sheets.empty()) {
      if (!workbook_add_worksheet(wb_, "Blad1")) Fail("Blad1", "");
    }
    for (const auto& sheet : book_.Sheets) Sheet(*sheet);
  }

 private:
  // A reason that is null or empty is replaced by a general text, so the message never ends in
  // empty brackets.
  [[noreturn]] void Fail(const std::string& where, const char* reason) const {
    std::string message = "Fout bij het schrijven van bestand: " + file_ + " (";
    if (!where.empty()) message += where + ": ";
    throw EWexaError(message + (reason && *reason ? reason : "onbekende fout") + ")");
  }
  void Check(lxw_error error, const std::string& where) const {
    if (error != LXW_NO_ERROR) Fail(where, lxw_strerror(error));
  }

  // Returns one library format for each distinct style, made on first use and reused from formats_
  // afterwards. The default style gives nullptr, for which the library uses its own default. The
  // style is taken by value because it is moved into the map at the end.
  lxw_format* Format(TCellStyle style) {
    if (style == TCellStyle()) return nullptr;
    const auto it = formats_.find(style);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (!f) Fail("", "geen geheugen voor een celopmaak");
    if (style.Bold) format_set_bold(f);
    if (style.Italic) format_set_italic(f);
    if (style.Underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (style.FontColour) format_set_font_color(f, LibraryColour(*style.FontColour));
    if (style.FillColour) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      // In a solid pattern the foreground colour is the one that fills the cell.
      format_set_fg_color(f, LibraryColour(*style.FillColour));
    }
    if (style.Borders & BorderLeft) format_set_left(f, LXW_BORDER_THIN);
    if (style.Borders & BorderRight) format_set_right(f, LXW_BORDER_THIN);
    if (style.Borders & BorderTop) format_set_top(f, LXW_BORDER_THIN);
    if (style.Borders & BorderBottom) format_set_bottom(f, LXW_BORDER_THIN);
    switch (style.Horizontal) {
      case THorizontalAlignment::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
      case THorizontalAlignment::Centre: format_set_align(f, LXW_ALIGN_CENTER); break;
      case THorizontalAlignment::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
      // General sets nothing, so the spreadsheet aligns by the kind of value.
      case THorizontalAlignment::General: break;
    }
    switch (style.Vertical) {
      case TVerticalAlignment::Top: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
      case TVerticalAlignment::Centre: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
      case TVerticalAlignment::Bottom: break;
    }
    if (!style.NumberFormat.empty()) format_set_num_format(f, style.NumberFormat.c_str());
    formats_.emplace(std::move(style), f);
    return f;
  }

  // Makes a new format for every condition, holding only the colours that are to override the
  // cell's own.
  lxw_format* ConditionFormat(const TConditionalFormat& c) {
    lxw_format* f = workbook_add_format(wb_);
    if (!f) Fail("", "geen geheugen voor een celopmaak");
    if (c.FontColour) format_set_font_color(f, LibraryColour(*c.FontColour));
    // The fill of a conditional format takes the background colour, unlike that of a cell above.
    if (c.FillColour) format_set_bg_color(f, LibraryColour(*c.FillColour));
    return f;
  }

  void Sheet(const TWritableSheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(wb_, sheet.Name().c_str());
    if (!ws) Fail(sheet.Name(), "bladnaam geweigerd");
    const std::string& name = sheet.Name();
    for (const auto& [col, width] : sheet.widths_)
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr), name);
    // Merging first: it fills the block with the upper-left cell's format, which the cells
    // written after it then replace with their own.
    for (const TCellRange& m : sheet.merges_) {
      // The upper-left cell may not exist; the block then gets the default format. The text passed
      // is empty, as the cell's value is written with the other cells below.
      const TSheetCell* anchor = sheet.Find(m.FirstCol, m.FirstRow);
      Check(worksheet_merge_range(ws, static_cast<lxw_row_t>(m.FirstRow), static_cast<lxw_col_t>(m.FirstCol),
                                  static_cast<lxw_row_t>(m.LastRow), static_cast<lxw_col_t>(m.LastCol), "",
                                  anchor ? Format(book_.Styles.at(anchor->Style)) : nullptr),
            name + " " + RangeName(m));
    }
    for (const auto& [row, cells] : sheet.rows_)
      for (const TSheetCell& c : cells) Cell(ws, name, row, c);
    for (const TConditionalFormat& c : sheet.conditions_) Condition(ws, name, c);
    // With both at 0 nothing is frozen and the call is left out.
    if (sheet.frozenCol_ > 0 || sheet.frozenRow_ > 0)
      worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.frozenRow_), static_cast<lxw_col_t>(sheet.frozenCol_));
    const TPageSetup& page = sheet.page_;
    if (page.Orientation == TPageOrientation::Landscape) worksheet_set_landscape(ws);
    if (page.Orientation == TPageOrientation::Portrait) worksheet_set_portrait(ws);
    // A 0 for one direction lets the library use as many pages as needed there. The clamp turns
    // negative values into 0 and keeps large ones within what the cast can carry.
    if (page.FitPagesWide > 0 || page.FitPagesTall > 0)
      worksheet_fit_to_pages(ws, static_cast<std::uint16_t>(std::clamp(page.FitPagesWide, 0, 32767)),
                             static_cast<std::uint16_t>(std::clamp(page.FitPagesTall, 0, 32767)));
    if (page.PrintGridlines) worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    for (const TSheetPicture& p : sheet.pictures_) {
      // One scale for both directions keeps the picture's proportions.
      lxw_image_options options{};
      options.x_scale = p.Scale;
      options.y_scale = p.Scale;
      Check(worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(p.Row), static_cast<lxw_col_t>(p.Col),
                                              reinterpret_cast<const unsigned char*>(p.Png.data()), p.Png.size(),
                                              &options),
            name + " " + WorkbookCellName(p.Col, p.Row));
    }
  }

  void Cell(lxw_worksheet* ws, const std::string& sheet, std::int32_t rowIndex, const TSheetCell& c) {
    const auto row = static_cast<lxw_row_t>(rowIndex);
    const auto col = static_cast<lxw_col_t>(c.Col);
    // A copy, so that a date can be given a format below without changing the workbook's own
    // style.
    TCellStyle style = book_.Styles.at(c.Style);
    const std::string where = sheet + " " + WorkbookCellName(c.Col, rowIndex);
    switch (c.Kind) {
      case TCellKind::Number:
        Check(worksheet_write_number(ws, row, col, c.Number, Format(style)), where);
        break;
      case TCellKind::Text:
      case TCellKind::Error:
        Check(worksheet_write_string(ws, row, col, EscapeUnderscoreSequences(c.Text).c_str(), Format(style)), where);
        break;
      case TCellKind::Boolean:
        Check(worksheet_write_boolean(ws, row, col, c.Number != 0.0, Format(style)), where);
        break;
      case TCellKind::Date:
        // A date is stored as a plain number, and only its format makes the spreadsheet show it as
        // a date.
        if (style.NumberFormat.empty()) style.NumberFormat = DefaultDateFormat(c.Number);
        // 1 January 1900 is day 2 and gets serial 1, 28 February 1900 is day 60 and gets 59, and
        // from 1 March 1900, day 61, the two are equal.
        Check(worksheet_write_number(ws, row, col, DaySerial(c.Number), Format(style)), where);
        break;
      case TCellKind::Empty:
        // An empty cell in the default style has nothing to keep and is left out of the file.
        if (lxw_format* f = Format(style)) Check(worksheet_write_blank(ws, row, col, f), where);
        break;
    }
  }

  void Condition(lxw_worksheet* ws, const std::string& sheet, const TConditionalFormat& c) {
    lxw_conditional_format cf{};
    // Copies, because cf takes pointers to writable characters. They have to live until the
    // library call at the end of the method.
    std::string first = c.Formula1, second = c.Formula2;
    cf.format = ConditionFormat(c);
    if (c.Kind == TConditionKind::Expression) {
      cf.type = LXW_CONDITIONAL_TYPE_FORMULA;
      cf.value_string = first.data();
    } else {
      cf.type = LXW_CONDITIONAL_TYPE_CELL;
      switch (c.Operator) {
        case TConditionOperator::Between: cf.criteria = LXW_CONDITIONAL_CRITERIA_BETWEEN; break;
        case TConditionOperator::NotBetween: cf.criteria = LXW_CONDITIONAL_CRITERIA_NOT_BETWEEN; break;
        case TConditionOperator::Equal: cf.criteria = LXW_CONDITIONAL_CRITERIA_EQUAL_TO; break;
        case TConditionOperator::NotEqual: cf.criteria = LXW_CONDITIONAL_CRITERIA_NOT_EQUAL_TO; break;
        case TConditionOperator::Greater: cf.criteria = LXW_CONDITIONAL_CRITERIA_GREATER_THAN; break;
        case TConditionOperator::Less: cf.criteria = LXW_CONDITIONAL_CRITERIA_LESS_THAN; break;
        case TConditionOperator::GreaterOrEqual:
          cf.criteria = LXW_CONDITIONAL_CRITERIA_GREATER_THAN_OR_EQUAL_TO;
          break;
        case TConditionOperator::LessOrEqual: cf.criteria = LXW_CONDITIONAL_CRITERIA_LESS_THAN_OR_EQUAL_TO; break;
      }
      // These two take a lower and an upper bound in fields of their own; the others compare with
      // a single value.
      if (cf.criteria == LXW_CONDITIONAL_CRITERIA_BETWEEN || cf.criteria == LXW_CONDITIONAL_CRITERIA_NOT_BETWEEN) {
        cf.min_value_string = first.data();
        cf.max_value_string = second.data();
      } else {
        cf.value_string = first.data();
      }
    }
    const TCellRange& r = c.Range;
    Check(worksheet_conditional_format_range(ws, static_cast<lxw_row_t>(r.FirstRow), static_cast<lxw_col_t>(r.FirstCol),
                                             static_cast<lxw_row_t>(r.LastRow), static_cast<lxw_col_t>(r.LastCol), &cf),
          sheet + " " + RangeName(r));
  }

  const TBookState& book_;
  lxw_workbook* wb_;
  std::string file_;
  // Holds pointers into wb_, which owns the formats, so the map is of use for this one workbook
  // only.
  std::map<TCellStyle, lxw_format*> formats_;
};

}  // namespace workbookwriter_detail

void TWritableWorkbook::Save(const std::filesystem::path& file) const {
  using namespace workbookwriter_detail;
  // The target's name goes into the messages, since the user does not know the temporary file.
  const std::string name = PathToUtf8(file);
  ReplaceFileThrough(file, [&](const TTemporaryFile& temporary) {
    // The library's own scratch files go beside the target as well, not into a shared
    // temporary folder that may be small or full.
    std::string scratch = PathToUtf8(temporary.Folder);
    lxw_workbook_options options{};
    // The option takes a pointer to writable characters, hence the local copy of the path.
    options.tmpdir = scratch.data();
    // Frees the library's workbook if TSaver throws halfway.
    TLibraryBook lib;
    lib.Book = workbook_new_opt(temporary.Name.c_str(), &options);
    if (!lib.Book) throw EWexaError("Fout bij het schrijven van bestand: " + name + " (geen geheugen)");
    TSaver(*book_, lib.Book, name).Run();
    lxw_workbook* wb = lib.Book;
    lib.Book = nullptr;  // closing frees it, whatever the outcome
    // A call that succeeds does not reset errno, so an older value could pass for the cause. It is
    // read straight after closing, before other calls can change it.
    errno = 0;
    const lxw_error error = workbook_close(wb);
    // The library names only its own step; the system's cause (a full disk) is in errno.
    const int cause = errno;
    // The system's cause is preferred when there is one; with errno still 0 the library's own text
    // is used.
    if (error != LXW_NO_ERROR)
      throw EWexaError("Fout bij het schrijven van bestand: " + name + " (" +
                       (cause != 0 ? std::string(std::strerror(cause)) : std::string(lxw_strerror(error))) + ")");
  });
}

}  // namespace wexa
