// The data files of the bundled component type library: reading the
// comma-separated sheets under data/typelib and checking them before they become a workbook.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wexa::typegen {

// Bad or unreadable data; the message names the file and the row.
struct TypeDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using CsvRow = std::vector<std::string>;

// Comma-separated text as RFC 4180 has it: fields in double quotes may hold
// commas, line breaks and "" for one quote; lines end in LF or CR LF. A UTF-8
// byte order mark at the start and lines that are entirely empty are skipped.
// `what` names the source in messages.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& what);

// How a data cell goes into the workbook: empty cells stay empty, TRUE and FALSE
// become logical cells, numbers in the strict form of ParseDataNumber become
// number cells, anything else is text.
enum class CellKind { Empty, Text, Number, Logical };
CellKind ClassifyDataCell(std::string_view text);

// A number as the data files write it: an optional minus, digits, optionally a
// point and digits, optionally an exponent. Nothing else: no blanks, no decimal
// comma, no leading plus, no inf or nan.
bool ParseDataNumber(std::string_view text, double& value);

// One sheet of the workbook and the data file it comes from.
struct TypeSheet {
  std::string name;            // sheet name in the workbook
  std::string file;            // data file, for messages
  std::size_t nameWidth = 30;  // the longest type name the program keeps
  std::vector<CsvRow> rows;    // column names, then an optional unit row, then one type per row
};

// Row 1 (index 1) is a unit row when its first cell is empty.
bool HasUnitRow(const TypeSheet& sheet);

// Throws TypeDataError for anything that would make the program's type reader
// skip, cut or misread a row: a header not starting with Name or Alias, a
// repeated column name, rows of unequal length, a type without a name, a name
// longer than the sheet's width, with blanks around it or with an apostrophe, a
// name used twice (for alias sheets: the same alias and name twice), a cell with
// blanks around it, and a number written with a decimal comma.
void CheckTypeSheet(const TypeSheet& sheet);

// Reads the manifest sheets.csv of `dir` (columns sheet, file, name_width; one
// line per sheet in workbook order) and every file it names, and checks each
// sheet. A file must be a plain name inside `dir`.
std::vector<TypeSheet> ReadTypeData(const std::filesystem::path& dir);

}  // namespace wexa::typegen
