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

  // Texts that cells refer to by index (an xlsx file's shared strings come first).
  std::uint32_t AddPooledText(std::string text);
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

// Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS[.fff]", "YYYY-MM-DD HH:MM:SS" or
// "HH:MM:SS[.fff]" (a trailing "Z" allowed) into days since 1899-12-30.
bool ParseWorkbookIsoDateTime(std::string_view text, double& days);

// The two readers behind TWorkbook::Open, given the bytes of the file.
void ReadXlsxWorkbook(const std::string& bytes, TWorkbookBuilder& builder);
void ReadXlsWorkbook(const std::string& bytes, TWorkbookBuilder& builder);

}  // namespace wexa
