// The data files of the bundled component type library: reading and checking.
#include "typegen/typedata.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/utf8.h"

namespace wexa::typegen {

namespace {

// Every complaint goes out as one TypeDataError with the file it concerns in front. Since it never
// returns, callers go straight on to use what they have just checked.
[[noreturn]] void TypeDataFail(const std::string& what, const std::string& message) {
  throw TypeDataError(what + ": " + message);
}

// Compares plain ASCII, so the bytes of multi-byte UTF-8 characters never count as digits and the
// locale plays no part.
bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Advances i over one or more digits; false when there is none.
bool SkipTypeDataDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigitChar(s[i])) ++i;
  return i > start;
}

// "12,5": a number that someone wrote with a decimal comma.
bool LooksLikeDecimalComma(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  // In "12,5" the digits stop at the comma and the rest must be digits up to the end. "1,2,3" is
  // refused because the second run stops at another comma; "1,000" does match.
  if (!SkipTypeDataDigits(s, i) || i >= s.size() || s[i] != ',') return false;
  ++i;
  return SkipTypeDataDigits(s, i) && i == s.size();
}

bool HasBlankAtEnds(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !s.empty() && (blank(s.front()) || blank(s.back()));
}

// Turns a zero-based index into a number counted from 1, with the header as row 1. Skipped empty
// lines and line breaks inside quotes make it differ from the line number in the file.
std::string RowText(std::size_t index) { return "row " + std::to_string(index + 1); }

// Binary mode hands the bytes over unchanged, so ParseCsv sees the carriage returns itself. An
// empty file gives an empty string, not an error.
std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TypeDataError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw TypeDataError(file.string() + ": cannot be read");
  return text.str();
}

}  // namespace

// Walks the text once, collecting characters in field and finished fields in row; endRecord moves
// a completed row into rows. No row returned is without fields, which lets callers read the first
// cell unchecked.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& what) {
  // A byte order mark left in place would become part of the first column name, and the comparison
  // with the expected header would fail.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  bool recordStarted = false;  // the record is more than an empty line
  std::size_t line = 1;
  std::size_t i = 0;
  auto endRecord = [&] {
    row.push_back(std::move(field));
    field.clear();
    // An empty line is one empty unquoted field: skip it.
    if (recordStarted || row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
    // Needed after a skipped empty line too, whose single empty field would otherwise open the
    // next record.
    row.clear();
    recordStarted = false;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"' && field.empty()) {
      // A quoted field runs to the quote that is not doubled.
      recordStarted = true;
      // An unclosed quote swallows the rest of the text, so the error names the line where it
      // opened rather than the last one.
      const std::size_t startLine = line;
      ++i;
      for (;;) {
        if (i >= text.size())
          TypeDataFail(what, "line " + std::to_string(startLine) + ": quote not closed");
        if (text[i] == '"') {
          // A doubled quote stands for one quote character: "a ""b""" in quotes gives a "b".
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        // A CR LF pair inside quotes is stored as a single LF, so the cell text is the same
        // whichever line ending the file has.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\n') ++line;
        field += text[i];
        ++i;
      }
      // The character after the closing quote is only looked at here; the main loop handles it as
      // separator or line end.
      if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
        TypeDataFail(what, "line " + std::to_string(line) + ": text after a closing quote");
      continue;
    }
    if (c == '"')
      TypeDataFail(what, "line " + std::to_string(line) + ": quote inside an unquoted field");
    if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      recordStarted = true;
      ++i;
      continue;
    }
    if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n')
        TypeDataFail(what, "line " + std::to_string(line) + ": carriage return without line feed");
      ++i;
      continue;
    }
    if (c == '\n') {
      endRecord();
      ++line;
      ++i;
      continue;
    }
    field += c;
    ++i;
  }
  // Saves a last record without a line end. After a final line feed all three conditions are
  // false, so no extra record appears; "a," still yields two cells, the second empty.
  if (!field.empty() || !row.empty() || recordStarted) endRecord();
  return rows;
}

// The form is checked by hand first because from_chars alone would also take "inf", "nan", ".5"
// and "5.". On false, value keeps what it had; "1e999" has the right form but fails on range.
bool ParseDataNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (!SkipTypeDataDigits(text, i)) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!SkipTypeDataDigits(text, i)) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!SkipTypeDataDigits(text, i)) return false;
  }
  if (i != text.size()) return false;
  double parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

// Only the exact capitals TRUE and FALSE are logical; "true" is text, and so is a number with a
// plus sign in front.
CellKind ClassifyDataCell(std::string_view text) {
  if (text.empty()) return CellKind::Empty;
  if (text == "TRUE" || text == "FALSE") return CellKind::Logical;
  double ignored = 0;
  if (ParseDataNumber(text, ignored)) return CellKind::Number;
  return CellKind::Text;
}

// A second row with an empty first cell holds the units. A nameless first type is therefore taken
// for a unit row, while a nameless row further down is an error.
bool HasUnitRow(const TypeSheet& sheet) {
  return sheet.rows.size() > 1 && !sheet.rows[1].empty() && sheet.rows[1][0].empty();
}

// Stops at the first problem. A sheet that passes has a header and rows of equal width, which the
// row counting in typegen's main relies on.
void CheckTypeSheet(const TypeSheet& sheet) {
  const std::string& what = sheet.file;
  if (sheet.rows.empty()) TypeDataFail(what, "no column names");
  const CsvRow& header = sheet.rows[0];
  const std::string first = AsciiUpperCase(header[0]);
  if (first != "NAME" && first != "ALIAS")
    TypeDataFail(what, "the first column must be Name (or Alias on an alias sheet)");
  const bool aliasSheet = first == "ALIAS";
  if (aliasSheet && header.size() < 2) TypeDataFail(what, "an alias sheet needs a Name column");
  std::set<std::string> columns;
  for (const std::string& name : header) {
    if (name.empty()) TypeDataFail(what, "a column without a name");
    if (HasBlankAtEnds(name)) TypeDataFail(what, "column name '" + name + "' has blanks around it");
    // Column names are compared without regard to ASCII case, so "Unom" and "UNOM" clash; the type
    // names below are compared exactly.
    if (!columns.insert(AsciiUpperCase(name)).second)
      TypeDataFail(what, "column name '" + name + "' appears twice");
  }
  const bool unitRow = HasUnitRow(sheet);
  std::set<std::string> keys;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const CsvRow& row = sheet.rows[r];
    // Must come before the cell checks, which index the header by the row's columns and read
    // row[1] on an alias sheet.
    if (row.size() != header.size())
      TypeDataFail(what, RowText(r) + " has " + std::to_string(row.size()) + " cells, the header " +
                             std::to_string(header.size()));
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (HasBlankAtEnds(row[c]))
        TypeDataFail(what, RowText(r) + ", column " + header[c] + ": blanks around the text");
      // The first column is exempt, since a name may properly look like "12,5".
      if (c > 0 && LooksLikeDecimalComma(row[c]))
        TypeDataFail(what, RowText(r) + ", column " + header[c] + ": decimal comma in " + row[c]);
    }
    if (r == 0 || (r == 1 && unitRow)) continue;
    const std::string& name = row[0];
    if (name.empty()) TypeDataFail(what, RowText(r) + " has no name");
    if (Utf8Length(name) > sheet.nameWidth)
      TypeDataFail(what, RowText(r) + ": name '" + name + "' is longer than " +
                             std::to_string(sheet.nameWidth) + " characters");
    if (name.find('\'') != std::string::npos)
      TypeDataFail(what, RowText(r) + ": name '" + name + "' holds an apostrophe");
    // An alias may return with another Name; only the pair must be unique. The separator keeps "A"
    // with "BC" apart from "AB" with "C".
    const std::string key = aliasSheet ? name + '\x1f' + row[1] : name;
    if (!keys.insert(key).second) TypeDataFail(what, RowText(r) + ": '" + name + "' appears twice");
  }
}

// Reads the manifest, then loads, parses and checks each sheet in manifest order. One bad sheet
// throws, so the caller gets all sheets or none.
std::vector<TypeSheet> ReadTypeData(const std::filesystem::path& dir) {
  const std::filesystem::path manifestFile = dir / "sheets.csv";
  const std::string manifestName = manifestFile.string();
  const std::vector<CsvRow> manifest = ParseCsv(ReadWholeFile(manifestFile), manifestName);
  if (manifest.empty() || manifest[0] != CsvRow{"sheet", "file", "name_width"})
    TypeDataFail(manifestName, "the columns must be sheet, file, name_width");
  std::vector<TypeSheet> sheets;
  std::set<std::string> names;
  for (std::size_t r = 1; r < manifest.size(); ++r) {
    const CsvRow& line = manifest[r];
    if (line.size() != 3) TypeDataFail(manifestName, RowText(r) + " needs three cells");
    TypeSheet sheet;
    sheet.name = line[0];
    if (sheet.name.empty() || !names.insert(AsciiUpperCase(sheet.name)).second)
      TypeDataFail(manifestName, RowText(r) + ": sheet name empty or used twice");
    // The manifest may only name files beside it.
    const std::filesystem::path file(line[1]);
    // "sub/a.csv" fails on its parent path; "." and ".." have none and need their own tests.
    if (line[1].empty() || file.has_parent_path() || file != file.filename() || line[1] == "." ||
        line[1] == "..")
      TypeDataFail(manifestName, RowText(r) + ": '" + line[1] + "' is not a file name in " + dir.string());
    double width = 0;
    // Checked before the cast to an integer: "3e1" passes as 30, "1.5" fails on the floor
    // comparison.
    if (!ParseDataNumber(line[2], width) || width < 1 || width > 255 || width != std::floor(width))
      TypeDataFail(manifestName, RowText(r) + ": name_width must be a whole number from 1 to 255");
    sheet.nameWidth = static_cast<std::size_t>(width);
    const std::filesystem::path path = dir / file;
    sheet.file = path.string();
    if (!std::filesystem::is_regular_file(path)) TypeDataFail(sheet.file, "not found");
    const std::string text = ReadWholeFile(path);
    if (!IsValidUtf8(text)) TypeDataFail(sheet.file, "not valid UTF-8");
    sheet.rows = ParseCsv(text, sheet.file);
    CheckTypeSheet(sheet);
    sheets.push_back(std::move(sheet));
  }
  if (sheets.empty()) TypeDataFail(manifestName, "names no sheet");
  return sheets;
}

}  // namespace wexa::typegen
