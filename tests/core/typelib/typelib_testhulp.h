// Helpers of the type library tests: a fixture that leaves the library in force empty
// around every test, entries added to library lists, and small workbooks written by the
// test itself.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "core/model/typelists.h"
#include "core/model/types.h"
#include "eigenmap.h"
#include "platform/locale.h"

namespace wexa::typelib_test {

// The program's settings with a point as decimal separator, as the expected texts use.
inline TLocaleSettings PointLocale() {
  TLocaleSettings s = DefaultLocaleSettings();
  s.DecimalSeparator = '.';
  s.ThousandSeparator = ',';
  return s;
}

class TypeLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearTypeLibrary(); }
  void TearDown() override { ClearTypeLibrary(); }
};

// A new entry appended to a library list (which owns it), for the test to fill in.
template <class T>
T& AddEntry(std::vector<T*>& list, const std::string& name) {
  list.push_back(new T());
  list.back()->Naam = name;
  return *list.back();
}

inline TAliasType& AddAlias(std::vector<TAliasType*>& list, const std::string& alias, const std::string& name) {
  list.push_back(new TAliasType());
  list.back()->Alias = alias;
  list.back()->Naam = name;
  return *list.back();
}

// One cell of a test sheet: nothing, a text, a number or a boolean.
struct Cell {
  Cell() = default;
  Cell(const char* t) : value(std::string(t)) {}  // NOLINT: tables of cells read best this way
  Cell(std::string t) : value(std::move(t)) {}    // NOLINT
  Cell(double n) : value(n) {}                    // NOLINT
  Cell(int n) : value(static_cast<double>(n)) {}  // NOLINT
  static Cell Bool(bool b) {
    Cell c;
    c.value = b;
    return c;
  }
  std::variant<std::monostate, std::string, double, bool> value;
};
using Row = std::vector<Cell>;
struct Sheet {
  std::string name;
  std::vector<Row> rows;
};

// Writes the sheets as an xlsx workbook; fails the test when that is not possible.
inline void WriteWorkbook(const std::filesystem::path& file, const std::vector<Sheet>& sheets) {
  lxw_workbook* workbook = workbook_new(file.c_str());
  ASSERT_NE(workbook, nullptr);
  for (const Sheet& sheet : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.name.c_str());
    ASSERT_NE(ws, nullptr) << sheet.name;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
      for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
        const auto row = static_cast<lxw_row_t>(r);
        const auto col = static_cast<lxw_col_t>(c);
        const auto& v = sheet.rows[r][c].value;
        if (const auto* t = std::get_if<std::string>(&v)) worksheet_write_string(ws, row, col, t->c_str(), nullptr);
        if (const auto* n = std::get_if<double>(&v)) worksheet_write_number(ws, row, col, *n, nullptr);
        if (const auto* b = std::get_if<bool>(&v)) worksheet_write_boolean(ws, row, col, *b ? 1 : 0, nullptr);
      }
  }
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

// A folder of its own for the running test, removed again at the end.
class TempFolder {
 public:
  const std::filesystem::path& Path() const { return map_.Path(); }

 private:
  test::TEigenMap map_{"typelib"};
};

}  // namespace wexa::typelib_test
