// Writing the bundled component type library workbook with libxlsxwriter.
#include "typegen/typeworkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "platform/utf8.h"

namespace wexa::typegen {

namespace {

// A fixed creation date makes the output depend on the data alone, so the
// committed workbook changes only when the data does (2024-01-01 00:00 UTC).
constexpr time_t kTypeWorkbookCreated = 1704067200;
// Both limits also keep the casts in WriteTypeCell lossless: the highest column index, 16383, fits
// the 16 bits of lxw_col_t.
constexpr std::size_t kXlsxMaxRows = 1048576;
constexpr std::size_t kXlsxMaxColumns = 16384;

// Owns the libxlsxwriter workbook until it is closed; on an early exit it
// closes it anyway (the library frees its memory only there) and removes the
// half-written temporary file.
class TypeWorkbookWriter {
 public:
  explicit TypeWorkbookWriter(const std::filesystem::path& temp) : temp_(temp) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = nullptr;
    options.use_zip64 = LXW_FALSE;
    workbook_ = workbook_new_opt(temp_.c_str(), &options);
    if (workbook_ == nullptr) throw TypeDataError(temp_.string() + ": cannot create the workbook");
  }
  // A copy would hold the same workbook pointer and close it a second time.
  TypeWorkbookWriter(const TypeWorkbookWriter&) = delete;
  TypeWorkbookWriter& operator=(const TypeWorkbookWriter&) = delete;
  // Acts only when an exception ends the writer before Close. Closing still writes a file, so the
  // removal has to come after it.
  ~TypeWorkbookWriter() {
    if (workbook_ != nullptr) {
      workbook_close(workbook_);
      std::error_code ignored;
      std::filesystem::remove(temp_, ignored);
    }
  }
  lxw_workbook* get() const { return workbook_; }
  // Writes the file; the writer no longer owns the workbook afterwards.
  void Close() {
    lxw_workbook* workbook = workbook_;
    // Cleared before closing because workbook_close frees the workbook even when it reports an
    // error; otherwise the destructor would close it again after the throw below.
    workbook_ = nullptr;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
      std::error_code ignored;
      std::filesystem::remove(temp_, ignored);
      throw TypeDataError(temp_.string() + ": " + lxw_strerror(error));
    }
  }

 private:
  std::filesystem::path temp_;
  lxw_workbook* workbook_ = nullptr;
};

// Takes zero-based positions in sheet.rows and reports them from 1, so r = 4 and c = 2 give "row
// 5, column 3". Empty lines that ParseCsv skipped are not counted.
void CheckLxw(lxw_error error, const TypeSheet& sheet, std::size_t row, std::size_t column) {
  if (error != LXW_NO_ERROR)
    throw TypeDataError(sheet.file + ": row " + std::to_string(row + 1) + ", column " +
                        std::to_string(column + 1) + ": " + lxw_strerror(error));
}

void WriteTypeCell(lxw_worksheet* worksheet, const TypeSheet& sheet, std::size_t r, std::size_t c,
                   bool asText, lxw_format* format) {
  const std::string& text = sheet.rows[r][c];
  const auto row = static_cast<lxw_row_t>(r);
  const auto column = static_cast<lxw_col_t>(c);
  // With asText the content is not classified, so a type named 2024 or TRUE stays text instead of
  // turning into a number or logical cell.
  const CellKind kind = asText ? (text.empty() ? CellKind::Empty : CellKind::Text) : ClassifyDataCell(text);
  switch (kind) {
    case CellKind::Empty:
      return;
    case CellKind::Text:
      CheckLxw(worksheet_write_string(worksheet, row, column, text.c_str(), format), sheet, r, c);
      return;
    case CellKind::Logical:
      // Logical covers just TRUE and FALSE, so whatever is not TRUE here is FALSE.
      CheckLxw(worksheet_write_boolean(worksheet, row, column, text == "TRUE" ? 1 : 0, format), sheet,
               r, c);
      return;
    case CellKind::Number: {
      double value = 0;
      // The result needs no check, since Number already means that the text has the form
      // ParseDataNumber accepts.
      ParseDataNumber(text, value);
      // libxlsxwriter prints numbers with the C library; this tool never
      // changes the C locale, so the decimal separator stays a point.
      CheckLxw(worksheet_write_number(worksheet, row, column, value, format), sheet, r, c);
      return;
    }
  }
}

void WriteTypeWorksheet(lxw_workbook* workbook, const TypeSheet& sheet, lxw_format* bold,
                        lxw_format* italic) {
  // Also refuses a name that an earlier sheet of this workbook already uses.
  if (workbook_validate_sheet_name(workbook, sheet.name.c_str()) != LXW_NO_ERROR)
    throw TypeDataError(sheet.file + ": '" + sheet.name + "' cannot be a sheet name");
  // The first row must exist, which WriteTypeWorkbook checks before the call. Its width stands for
  // the whole sheet, so this relies on the equal row lengths that CheckTypeSheet demands.
  if (sheet.rows.size() > kXlsxMaxRows || sheet.rows.front().size() > kXlsxMaxColumns)
    throw TypeDataError(sheet.file + ": too many rows or columns for a worksheet");
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
  if (worksheet == nullptr) throw TypeDataError(sheet.file + ": cannot add the sheet " + sheet.name);
  const bool unitRow = HasUnitRow(sheet);
  // Column A gets the longest first cell plus 2, kept between 10 and 62: a longest length of 5
  // gives 10, 25 gives 27 and 80 gives 62.
  std::size_t nameColumnWidth = 8;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const bool headerRow = r == 0 || (r == 1 && unitRow);
    lxw_format* format = r == 0 ? bold : headerRow ? italic : nullptr;
    for (std::size_t c = 0; c < sheet.rows[r].size(); ++c)
      WriteTypeCell(worksheet, sheet, r, c, headerRow || c == 0, format);
    nameColumnWidth = std::max(nameColumnWidth, Utf8Length(sheet.rows[r][0]));
  }
  CheckLxw(worksheet_set_column(worksheet, 0, 0, static_cast<double>(std::min<std::size_t>(nameColumnWidth, 60) + 2),
                                nullptr),
           sheet, 0, 0);
  // The arguments are the first row and column that scroll, so the header, the unit row if present
  // and the type names stay in view.
  worksheet_freeze_panes(worksheet, unitRow ? 2 : 1, 1);
}

}  // namespace

void WriteTypeWorkbook(const std::vector<TypeSheet>& sheets, const std::filesystem::path& target) {
  if (sheets.empty()) throw TypeDataError(target.string() + ": no sheets to write");
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder))
    throw TypeDataError(target.string() + ": no such folder");
  std::filesystem::path temp = target;
  // Appends to the whole name, so types.xlsx becomes types.xlsx.tmp in the same folder, which
  // keeps the later rename within one file system.
  temp += ".tmp";
  {
    TypeWorkbookWriter writer(temp);
    lxw_doc_properties properties{};
    char title[] = "Wexa objecttypen";
    properties.title = title;
    properties.created = kTypeWorkbookCreated;
    if (workbook_set_properties(writer.get(), &properties) != LXW_NO_ERROR)
      throw TypeDataError(temp.string() + ": cannot set the workbook properties");
    // The workbook owns both formats and frees them on closing; all sheets share them.
    lxw_format* bold = workbook_add_format(writer.get());
    lxw_format* italic = workbook_add_format(writer.get());
    if (bold == nullptr || italic == nullptr) throw TypeDataError(temp.string() + ": out of memory");
    format_set_bold(bold);
    format_set_italic(italic);
    for (const TypeSheet& sheet : sheets) {
      if (sheet.rows.empty()) throw TypeDataError(sheet.file + ": no column names");
      WriteTypeWorksheet(writer.get(), sheet, bold, italic);
    }
    // Has to be called explicitly on success, because a writer destroyed while still owning the
    // workbook deletes the file.
    writer.Close();
  }
  std::error_code error;
  // Replaces an existing target in one step; if it fails, the temporary file is removed and the
  // error is reported against the target.
  std::filesystem::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw TypeDataError(target.string() + ": " + error.message());
  }
}

}  // namespace wexa::typegen
