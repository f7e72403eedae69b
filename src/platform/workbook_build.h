// Internal to the workbook readers: collects the sheets and cells that the xlsx
// and xls readers find, enforces the limits and words their error messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook.h"

namespace wexa {

class TWorkbookBuilder {
 public:
  explicit TWorkbookBuilder(std::string file);

  // Texts that cells refer to by index (a file's shared strings come first).
  std::uint32_t AddPooledText(std::string text);
  // A text of the file's table of shared texts: it counts against the cell limit.
  std::uint32_t AddSharedText(std::string text);
  // Refuses, before they are read, more cells or shared texts than the cell limit leaves
  // room for.
  void ExpectMore(std::int64_t count);
  std::size_t PooledTextCount() const { return texts_->size(); }

  void BeginSheet(std::string name);
  // Cells of the current sheet, in any order; a later cell at the same place
  // replaces the earlier one. Column and row must lie within the format's grid.
  void AddNumber(std::int32_t col, std::int32_t row, TCellKind kind, double value);
  void AddPooled(std::int32_t col, std::int32_t row, TCellKind kind, std::uint32_t textIndex);
  void AddText(std::int32_t col, std::int32_t row, TCellKind kind, std::string text) {
    AddPooled(col, row, kind, AddPooledText(std::move(text)));
  }
  void EndSheet();
  const std::string& SheetName() const { return sheet_.name_; }
  const std::string& FileName() const { return file_; }

  TWorkbook Finish();

  // The errors. Every message names the file, and the sheet and the cell
  // (column and row zero-based) where they are known; then the translated
  // reason and, in brackets, the detail (a part name, a value) when one is given.
  [[noreturn]] void Fail(const char* reason, const std::string& detail = "") const;
  [[noreturn]] void FailSheet(const char* reason, const std::string& detail = "") const;
  [[noreturn]] void FailCell(std::int32_t col, std::int32_t row, const char* reason,
                             const std::string& detail = "") const;

  static constexpr std::int32_t MaxCols = 16384;  // A..XFD
  static constexpr std::int32_t MaxRows = 1048576;

 private:
  void Add(TWorksheet::Stored cell);

  std::string file_;
  TWorkbook book_;
  TWorksheet sheet_;
  bool inSheet_ = false;
  std::int64_t cellCount_ = 0;
  std::shared_ptr<std::vector<std::string>> texts_;
};

// "B7" for column 1, row 6.
std::string WorkbookCellName(std::int32_t col, std::int32_t row);

// Number formats that show a date or time: the built-in formats by their number, and a
// format code that, outside quoted text, escaped characters and bracketed colour or
// locale tags, has a day, month, year, hour or second code ("[h]", "[m]" and "[s]" are
// elapsed times).
bool BuiltInDateFormat(std::uint64_t id);
bool DateFormatCode(std::string_view code);
// A number shown as a date, as days since 1899-12-30. The 1900 date system counts a
// 29 February 1900 that never was, so its first two months lie one day off; the 1904
// system starts 1462 days later.
double SerialToDays(double serial, bool date1904);

// Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS[.fff]", "YYYY-MM-DD HH:MM:SS" or
// "HH:MM:SS[.fff]" (a trailing "Z" allowed) into days since 1899-12-30.
bool ParseWorkbookIsoDateTime(std::string_view text, double& days);

// The two readers behind TWorkbook::Open, given the bytes of the file.
void ReadXlsxWorkbook(const std::string& bytes, TWorkbookBuilder& builder);
void ReadXlsWorkbook(const std::string& bytes, TWorkbookBuilder& builder);

}  // namespace wexa
