// Writable workbooks: sheets of typed cells with their formats, merged ranges,
// conditional formats, frozen panes, column widths, page set-up and pictures, built
// in memory and saved as an xlsx file that replaces its target only when complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook.h"

namespace wexa {

// A block of cells, zero-based, corners included. Operations that take one accept
// the corners in either order.
struct TCellRange {
  std::int32_t FirstCol = 0;
  std::int32_t FirstRow = 0;
  std::int32_t LastCol = 0;
  std::int32_t LastRow = 0;
  friend bool operator==(const TCellRange&, const TCellRange&) = default;
};

enum class THorizontalAlignment : std::uint8_t { General, Left, Centre, Right };
enum class TVerticalAlignment : std::uint8_t { Bottom, Top, Centre };  // Bottom is the spreadsheet's own default

// Sides of a cell that carry a thin border in the automatic colour.
inline constexpr std::uint8_t BorderLeft = 1;
inline constexpr std::uint8_t BorderRight = 2;
inline constexpr std::uint8_t BorderTop = 4;
inline constexpr std::uint8_t BorderBottom = 8;

// The format of one cell. Colours are the program's colour values ($00BBGGRR); no
// value leaves the spreadsheet's default.
struct TCellStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  std::optional<std::uint32_t> FontColour;
  std::optional<std::uint32_t> FillColour;
  std::uint8_t Borders = 0;
  THorizontalAlignment Horizontal = THorizontalAlignment::General;
  TVerticalAlignment Vertical = TVerticalAlignment::Bottom;
  std::string NumberFormat;  // a number format code such as "0.00" or "dd-mm-yyyy"; empty: General
  friend auto operator<=>(const TCellStyle&, const TCellStyle&) = default;
};

// A conditional format: cells of Range whose value meets the condition (CellValue, with
// Formula1 and, for the two between operators, Formula2 as the bounds), or for which the
// formula Formula1 is true (Expression; the operator is not used), show FontColour and
// FillColour. The formulas are formulas of the spreadsheet, with or without a leading "=".
enum class TConditionKind : std::uint8_t { CellValue, Expression };
enum class TConditionOperator : std::uint8_t {
  Between,
  NotBetween,
  Equal,
  NotEqual,
  Greater,
  Less,
  GreaterOrEqual,
  LessOrEqual
};
struct TConditionalFormat {
  TCellRange Range;
  TConditionKind Kind = TConditionKind::CellValue;
  TConditionOperator Operator = TConditionOperator::Equal;
  std::string Formula1;
  std::string Formula2;
  std::optional<std::uint32_t> FontColour;
  std::optional<std::uint32_t> FillColour;
};

enum class TPageOrientation : std::uint8_t { Default, Portrait, Landscape };

struct TPageSetup {
  TPageOrientation Orientation = TPageOrientation::Default;
  // Printing scaled to this many pages across and down; 0 for both prints at full size,
  // 0 for one of them leaves that direction free.
  std::int32_t FitPagesWide = 0;
  std::int32_t FitPagesTall = 0;
  bool PrintGridlines = false;
};

// A PNG picture with its upper-left corner on a cell, at its own size times Scale.
struct TSheetPicture {
  std::int32_t Col = 0;
  std::int32_t Row = 0;
  std::string Png;
  double Scale = 1.0;
};

namespace workbookwriter_detail {
struct TBookState;
struct TSheetCell;
class TSaver;
}  // namespace workbookwriter_detail

// One sheet of a writable workbook. Columns and rows are zero-based, within the grid of
// 16384 columns and 1048576 rows. Every operation that is given something the file
// cannot hold (a cell outside the grid, a text too long for a cell, a number that is no
// number, a colour that is no colour) throws EWexaError with a message naming the sheet
// and leaves the sheet as it was.
class TWritableSheet {
 public:
  ~TWritableSheet();
  TWritableSheet(const TWritableSheet&) = delete;
  TWritableSheet& operator=(const TWritableSheet&) = delete;

  const std::string& Name() const { return name_; }

  // Values. Each keeps the cell's format. The file keeps a number to 16 significant digits. A text is stored as a text exactly as given
  // (never read as a formula or number); damaged UTF-8 becomes U+FFFD. A date is a day
  // number (days since 1899-12-30, the fraction the time of day); without a number format
  // of its own the cell shows it as "dd-mm-yyyy", or with "hh:mm:ss" when it has a time.
  void SetNumber(std::int32_t col, std::int32_t row, double value);
  void SetText(std::int32_t col, std::int32_t row, std::string_view text);
  void SetBoolean(std::int32_t col, std::int32_t row, bool value);
  void SetDate(std::int32_t col, std::int32_t row, double days);
  // Removes the value and keeps the format.
  void SetEmpty(std::int32_t col, std::int32_t row);

  // What the workbook reader would give for the cell once saved (TWorksheet).
  TCellValue Cell(std::int32_t col, std::int32_t row) const;
  std::string CellText(std::int32_t col, std::int32_t row) const;
  TCellStyle Style(std::int32_t col, std::int32_t row) const;
  // Gives the cell this format (the value stays).
  void SetStyle(std::int32_t col, std::int32_t row, const TCellStyle& style);
  // The last row and column that hold a value; -1 for a sheet without values.
  std::int32_t LastRow() const;
  std::int32_t LastCol() const;
  // Every cell of the range that holds a value, by row and then column: a walk that costs
  // the cells the sheet holds there, however large the range.
  void ForEachValueIn(const TCellRange& range,
                      const std::function<void(std::int32_t col, std::int32_t row, const TCellValue& value)>& visit) const;

  // Changes the format of every cell of the range through change (a cell without a value
  // keeps the format and is written as a formatted empty cell).
  void FormatRange(const TCellRange& range, const std::function<void(TCellStyle&)>& change);
  // A thin border around the range as a whole.
  void SetBorderAround(const TCellRange& range);
  // Merges the cells of the range; the value of its upper-left cell is the one shown and
  // the other cells lose their values. A single cell is left as it is; a range that
  // overlaps one merged before is refused.
  void Merge(const TCellRange& range);
  const std::vector<TCellRange>& MergedRanges() const { return merges_; }
  void AddConditionalFormat(const TConditionalFormat& format);
  const std::vector<TConditionalFormat>& ConditionalFormats() const { return conditions_; }

  // Rows above row and columns left of col stay in view; (0, 0) freezes nothing.
  void FreezePanes(std::int32_t col, std::int32_t row);
  std::int32_t FrozenCol() const { return frozenCol_; }
  std::int32_t FrozenRow() const { return frozenRow_; }

  // Column widths in characters of the default font (0 to 255); a column without a
  // width of its own has the default width, given as 0.
  void SetColumnWidth(std::int32_t col, double width);
  double ColumnWidth(std::int32_t col) const;
  // Sets the width of every column of the range to fit the longest text the range's
  // cells of that column show, as estimated from the number of characters (bold text
  // a little wider); a column without values in the range gets the default width.
  void AutoFitColumns(const TCellRange& range);

  TPageSetup& PageSetup() { return page_; }
  const TPageSetup& PageSetup() const { return page_; }

  // A PNG picture at the cell. Throws EWexaError when the bytes are no PNG picture or
  // the scale is not above 0.
  void InsertPng(std::int32_t col, std::int32_t row, std::string png, double scale = 1.0);
  const std::vector<TSheetPicture>& Pictures() const { return pictures_; }

  // Removes every value and format of the cells, the merged ranges and the conditional
  // formats; widths, frozen panes, page set-up and pictures stay.
  void Clear();

 private:
  friend class TWritableWorkbook;
  friend class workbookwriter_detail::TSaver;
  TWritableSheet(workbookwriter_detail::TBookState& book, std::string name);

  using TRow = std::vector<workbookwriter_detail::TSheetCell>;
  const workbookwriter_detail::TSheetCell* Find(std::int32_t col, std::int32_t row) const;
  // The cell, made (without value or format) when it is not there yet.
  workbookwriter_detail::TSheetCell& At(std::int32_t col, std::int32_t row);
  void Put(std::int32_t col, std::int32_t row, TCellKind kind, double number, std::string text);
  void CheckCell(std::int32_t col, std::int32_t row) const;
  TCellRange Checked(const TCellRange& range) const;
  void Changed() { extentValid_ = false; }
  [[noreturn]] void Fail(const char* reason, const std::string& detail = "") const;

  workbookwriter_detail::TBookState* book_;
  std::string name_;
  std::map<std::int32_t, TRow> rows_;  // each row sorted by column
  std::vector<TCellRange> merges_;
  std::vector<TConditionalFormat> conditions_;
  std::vector<std::pair<std::int32_t, double>> widths_;  // sorted by column
  std::vector<TSheetPicture> pictures_;
  TPageSetup page_;
  std::int32_t frozenCol_ = 0;
  std::int32_t frozenRow_ = 0;
  mutable bool extentValid_ = true;
  mutable std::int32_t lastRow_ = -1;
  mutable std::int32_t lastCol_ = -1;
};

// A workbook held in memory. Sheets are found by their zero-based position and keep
// their place; names can change until (and after) saving.
class TWritableWorkbook {
 public:
  TWritableWorkbook();
  ~TWritableWorkbook();
  TWritableWorkbook(TWritableWorkbook&&) noexcept;
  TWritableWorkbook& operator=(TWritableWorkbook&&) noexcept;

  // The values of every sheet of a read workbook (error cells as their texts); formats
  // are not taken over.
  static TWritableWorkbook FromWorkbook(const TWorkbook& book);

  std::int32_t SheetCount() const;
  // Checked: throws std::out_of_range outside 0..SheetCount()-1.
  TWritableSheet& Sheet(std::int32_t index);
  const TWritableSheet& Sheet(std::int32_t index) const;
  // Appends a sheet; an empty name gives the first free name "Blad1", "Blad2", ...
  // Throws EWexaError for a name that a sheet cannot have (see RenameSheet).
  TWritableSheet& AddSheet(std::string_view name = {});
  // A sheet name has 1 to 31 characters, none of : \ / ? * [ ], does not begin or end
  // with an apostrophe and differs, ignoring case, from the names of the other sheets;
  // any other name is refused with EWexaError and the old name stays.
  void RenameSheet(std::int32_t index, std::string_view name);

  // The document title of the file's properties; control characters, which the file
  // cannot hold, become spaces.
  const std::string& Title() const;
  void SetTitle(std::string_view title);

  // Writes the workbook as an xlsx file (a workbook without sheets gets one empty sheet).
  // The file is written beside the target under a temporary name and renamed over it only
  // when complete; a link is followed to the file it names. Throws EWexaError naming the
  // file and the reason on failure; an existing file then stays as it was.
  void Save(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<workbookwriter_detail::TBookState> book_;
};

}  // namespace wexa
