// Reading spreadsheet workbooks (xlsx and xls) as ordered sheets of cells, for the
// type library, the imports and every other reader of workbooks in the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// What a cell holds. A cell that was never written, or holds only formatting,
// is Empty. Booleans carry 0 or 1 in Number. A Date is a number that the
// workbook formats as a date or time; its Number counts days since 1899-12-30,
// the fraction being the time of day, whatever date system the file uses.
enum class TCellKind : std::uint8_t { Empty, Number, Text, Boolean, Error, Date };

struct TCellValue {
  TCellKind Kind = TCellKind::Empty;
  double Number = 0.0;  // Number, Boolean, Date
  std::string Text;     // Text, and Error cells (the error's own text, e.g. "#N/A")
};

// One sheet. Rows and columns are zero-based everywhere: column 0 is A, row 0 is
// the first row. A formula cell holds the value the workbook cached for it.
class TWorksheet {
 public:
  const std::string& Name() const { return name_; }
  // Zero-based index of the last row and the last column that hold a value, or
  // -1 for a sheet without values. Taken from the cells themselves, never from
  // what the file claims its dimension to be.
  std::int32_t LastRow() const { return lastRow_; }
  std::int32_t LastCol() const { return lastCol_; }

  // The cell at a column and row; an Empty value outside the sheet or for any
  // negative index.
  TCellValue Cell(std::int32_t col, std::int32_t row) const;
  // The cell as text: empty for an empty cell; a number (or date) as the
  // shortest text that reads back to the same value, with a point as decimal
  // separator ("1.5", "0.001", "1e+20"); a boolean as "TRUE" or "FALSE".
  std::string CellText(std::int32_t col, std::int32_t row) const;
  // Every cell that holds a value, by row and then column.
  void ForEachCell(const std::function<void(std::int32_t col, std::int32_t row, const TCellValue& value)>& visit) const;

 private:
  friend class TWorkbookBuilder;
  struct Stored {
    std::uint32_t Row;
    std::uint16_t Col;
    TCellKind Kind;
    double Number;      // Number, Boolean, Date
    std::uint32_t Str;  // Text, Error: index into the workbook's text pool
  };
  const Stored* Find(std::int32_t col, std::int32_t row) const;
  TCellValue ValueOf(const Stored& c) const;

  std::string name_;
  std::vector<Stored> cells_;                              // sorted by row, then column; one entry per cell
  std::shared_ptr<const std::vector<std::string>> texts_;  // shared by the workbook's sheets
  std::int32_t lastRow_ = -1;
  std::int32_t lastCol_ = -1;
};

// An opened workbook, read whole into memory. The file is closed when Open
// returns. The format is recognised by the file's content, not by its extension.
class TWorkbook {
 public:
  // Reads an xlsx or xls workbook. Throws EWexaError with a message that names
  // the file (and the sheet and cell where one is at fault) when the file is
  // missing or not a regular file, is no workbook, is damaged, misses a sheet,
  // holds a malformed part or a cell value that does not convert, or exceeds
  // the limits below.
  static TWorkbook Open(const std::filesystem::path& file);
  // Reads the bytes of a workbook file already read (at most MaxFileBytes of them), as Open
  // does; the messages name the file given.
  static TWorkbook FromBytes(const std::filesystem::path& file, const std::string& bytes);

  std::int32_t SheetCount() const { return static_cast<std::int32_t>(sheets_.size()); }
  // Checked: throws std::out_of_range outside 0..SheetCount()-1.
  const TWorksheet& Sheet(std::int32_t i) const { return sheets_.at(static_cast<std::size_t>(i)); }

  // Limits that keep a hostile or absurd file from exhausting memory.
  static constexpr std::int64_t MaxFileBytes = 256LL * 1024 * 1024;  // the file itself
  static constexpr std::int64_t MaxPartBytes = 64LL * 1024 * 1024;   // one unpacked xlsx part
  static constexpr std::int64_t MaxUnpackedBytes = 256LL * 1024 * 1024;  // all unpacked parts together
  static constexpr std::int64_t MaxCells = 8LL * 1024 * 1024;  // value cells and shared texts of all sheets

 private:
  friend class TWorkbookBuilder;
  TWorkbook() = default;
  std::vector<TWorksheet> sheets_;
};

// The cells of a workbook as bytes of a compact form, and that form read back: for a cache of
// a workbook read before, so that reading it again needs neither unpacking nor parsing. The
// workbook read back has the same sheets in the same order and every cell with the same kind,
// number bits and text. Reading refuses, with an EWexaError naming file, bytes that are not
// such a form, whatever they hold: no count is believed beyond what the bytes can carry, and
// the limits of Open hold.
std::string WorkbookCellBytes(const TWorkbook& workbook);
TWorkbook WorkbookFromCellBytes(const std::filesystem::path& file, std::string_view bytes);

// Spreadsheet column letters of the 1-based column n: 1 "A", 26 "Z", 27 "AA",
// 702 "ZZ", 703 "AAA", 18278 "ZZZ"; empty outside 1..18278.
std::string KolomLetters(std::int32_t n);

// The text of a number as a cell shows it (see TWorksheet::CellText).
std::string WorkbookNumberText(double value);
// The text of a cell value by the rules of TWorksheet::CellText.
std::string WorkbookCellText(const TCellValue& value);

}  // namespace wexa
