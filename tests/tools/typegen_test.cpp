// The bundled type library: the data files, their checks, the generated workbook
// read back as the program reads it, and the figures against their standards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "platform/workbook.h"
#include "typegen/typedata.h"
#include "typegen/typeworkbook.h"
#include "eigenmap.h"
#include "testpaths.h"

namespace wexa::typegen {
namespace {

namespace fs = std::filesystem;

// The data files are the source and the workbook is made from them, so a change in the data needs
// the workbook built again. BundledWorkbookIsUpToDateWithTheData compares the two cell by cell.
const fs::path kDataDir = fs::path(testpaths::SourceDir()) / "data" / "typelib";
const fs::path kBundled = fs::path(testpaths::SourceDir()) / "examples" / "Types.xlsx";

// googletest builds a new fixture object for each test, so every TEST_F starts with a folder of
// its own and finds no files of another test.
class TypegenTest : public ::testing::Test {
 protected:
  // Must stay declared before dir_: members are initialised in the order of their declaration, and
  // dir_ takes its value from this one.
  const test::TEigenMap map_{"typegen"};
  const fs::path dir_ = map_.Path();
};

// The data files are read at the first call and shared by the tests after that. When the reading
// throws, the static stays unset, so the next test tries again and reports the error itself. The
// sheets are const; a test that needs a faulty one changes a copy.
const std::vector<TypeSheet>& Data() {
  static const std::vector<TypeSheet> sheets = ReadTypeData(kDataDir);
  return sheets;
}

// Turns an expected failure into a text to compare. Nothing thrown gives "", which never equals
// the message a case asks for, so a check that lets bad data through fails the test. An exception
// of another type is not caught here and reaches googletest.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const TypeDataError& e) {
    return e.what();
  }
  return "";
}

// ---------------------------------------------------------------- data files

TEST(TypegenCsv, ParsesQuotingLineEndsAndEmptyLines) {
  struct Case {
    std::string text;
    std::vector<CsvRow> rows;
  };
  // The edges are what count here: the last line needs no line end, a byte order mark is dropped,
  // and CR LF inside quotes becomes a single LF. Empty lines give no row, yet a line holding only
  // "" gives a row with one empty field, and a lone comma gives two.
  const std::vector<Case> cases = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBFName,x\n", {{"Name", "x"}}},
      {"\"10/0,4 kV\",\"say \"\"hi\"\"\"\n", {{"10/0,4 kV", "say \"hi\""}}},
      {"\"two\r\nlines\",x\n", {{"two\nlines", "x"}}},
      {"a,,\n", {{"a", "", ""}}},
      {",\n", {{"", ""}}},
      {"\"\"\n", {{""}}},
      {"a\n\n\nb\n", {{"a"}, {"b"}}},
      {"µF/km,°C\n", {{"µF/km", "°C"}}},
  };
  // The second argument is the name put in front of error messages, which the next test sees back
  // as "t: line ...".
  for (const auto& c : cases) EXPECT_EQ(ParseCsv(c.text, "t"), c.rows) << c.text;
}

TEST(TypegenCsv, RejectsMalformedQuotes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a,\"open\n", "t: line 1: quote not closed"},
      {"a,\"x\"y\n", "t: line 1: text after a closing quote"},
      {"a\nb\"c\n", "t: line 2: quote inside an unquoted field"},
      {"a\rb\n", "t: line 1: carriage return without line feed"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorOf([&] { ParseCsv(c.first, "t"); }), c.second) << c.first;
}

TEST(TypegenCsv, ClassifiesCells) {
  // A number needs a digit on both sides of the point, no plus sign in front, and nothing left
  // over: ".5", "5.", "+1" and "1 " are text. "1e999" has the right form but does not fit a
  // double, so it is text as well. Logicals are upper case only.
  const std::vector<std::pair<std::string, CellKind>> cases = {
      {"", CellKind::Empty},       {"0.25", CellKind::Number},  {"-2", CellKind::Number},
      {"1e-3", CellKind::Number},  {"4E+2", CellKind::Number},  {"TRUE", CellKind::Logical},
      {"FALSE", CellKind::Logical}, {"true", CellKind::Text},   {"1,5", CellKind::Text},
      {"+1", CellKind::Text},      {".5", CellKind::Text},      {"5.", CellKind::Text},
      {"inf", CellKind::Text},     {"nan", CellKind::Text},     {"1e999", CellKind::Text},
      {"YN", CellKind::Text},      {"0x10", CellKind::Text},    {"1 ", CellKind::Text},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(ClassifyDataCell(text), kind) << text;
  double v = 0;
  ASSERT_TRUE(ParseDataNumber("0.04935", v));
  // Compared without a margin on purpose: parsing must give the very double that the compiler
  // makes of the same digits, as the workbook tests also compare exactly.
  EXPECT_EQ(v, 0.04935);
}

TEST(TypegenCsv, SheetChecksRejectWhatTheReaderWouldSkipOrCut) {
  // Builds a sheet that is sound but for the rows given. The width of 30 is ample for the names
  // used, so only a case that passes its own width tests the length.
  auto sheet = [](std::vector<CsvRow> rows, std::size_t width = 30) {
    TypeSheet s;
    s.name = "Fuse";
    s.file = "f.csv";
    s.nameWidth = width;
    s.rows = std::move(rows);
    return s;
  };
  // Each case breaks one rule, so the message shows which check caught it. Rows count from 1 with
  // the header as row 1. In the case without a name, row 2 may lack one because it holds units;
  // row 3 is the first that may not. Column names are compared without regard to case, as Unom and
  // UNOM show.
  const std::vector<std::pair<TypeSheet, std::string>> cases = {
      {sheet({{"Type", "Unom"}}), "f.csv: the first column must be Name (or Alias on an alias sheet)"},
      {sheet({{"Name", "Unom", "UNOM"}}), "f.csv: column name 'UNOM' appears twice"},
      {sheet({{"Name", ""}}), "f.csv: a column without a name"},
      {sheet({{"Name", "Unom"}, {"a"}}), "f.csv: row 2 has 1 cells, the header 2"},
      {sheet({{"Name", "Unom"}, {"", "kV"}, {"", "0.4"}}), "f.csv: row 3 has no name"},
      {sheet({{"Name", "Unom"}, {"gG 16 A", "0.4"}, {"gG 16 A", "0.4"}}), "f.csv: row 3: 'gG 16 A' appears twice"},
      {sheet({{"Name", "Unom"}, {"abcdef", "0.4"}}, 5), "f.csv: row 2: name 'abcdef' is longer than 5 characters"},
      {sheet({{"Name", "Unom"}, {"it's", "0.4"}}), "f.csv: row 2: name 'it's' holds an apostrophe"},
      {sheet({{"Name", "Unom"}, {"a ", "0.4"}}), "f.csv: row 2, column Name: blanks around the text"},
      {sheet({{"Name", "Unom"}, {"a", "0,4"}}), "f.csv: row 2, column Unom: decimal comma in 0,4"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { CheckTypeSheet(c.first); }), c.second);

  // Names count characters, not bytes; an alias may stand for several names.
  EXPECT_NO_THROW(CheckTypeSheet(sheet({{"Name"}, {"µµµµµ"}}, 5)));
  // On an alias sheet the pair must be unique, not the alias alone: x-a and x-b go together, while
  // a second x-a, added below as row 4, is refused.
  TypeSheet alias = sheet({{"Alias", "Name"}, {"x", "a"}, {"x", "b"}}, 45);
  EXPECT_NO_THROW(CheckTypeSheet(alias));
  alias.rows.push_back({"x", "a"});
  EXPECT_EQ(ErrorOf([&] { CheckTypeSheet(alias); }), "f.csv: row 4: 'x' appears twice");
}

TEST_F(TypegenTest, ManifestNamesOnlyFilesBesideIt) {
  // This file really exists in the folder, so the names refused below are not refused for want of
  // a file called a.csv.
  std::ofstream(dir_ / "a.csv") << "Name,Unom\ngG 16 A,0.4\n";
  for (const std::string bad : {"../a.csv", "sub/a.csv", "/etc/passwd", "..", ""}) {
    // The stream is a temporary that is closed at the end of this statement, so the manifest is
    // complete on disk before ReadTypeData opens it. Each opening empties the file, so nothing of
    // the case before remains.
    std::ofstream(dir_ / "sheets.csv") << "sheet,file,name_width\nFuse," << bad << ",30\n";
    EXPECT_NE(ErrorOf([&] { ReadTypeData(dir_); }).find("is not a file name"), std::string::npos) << bad;
  }
  // The second row differs from the first only in the case of the sheet name, which does not make
  // it another sheet.
  std::ofstream(dir_ / "sheets.csv") << "sheet,file,name_width\nFuse,a.csv,30\nfuse,a.csv,30\n";
  EXPECT_NE(ErrorOf([&] { ReadTypeData(dir_); }).find("used twice"), std::string::npos);
  std::ofstream(dir_ / "sheets.csv") << "sheet,file,name_width\nFuse,missing.csv,30\n";
  EXPECT_NE(ErrorOf([&] { ReadTypeData(dir_); }).find("missing.csv: not found"), std::string::npos);
  // The byte C3 opens a two-byte UTF-8 character, but the G after it cannot be its second byte.
  // The G also ends the hex escape in this literal, as it is no hex digit.
  std::ofstream(dir_ / "b.csv") << "Name,Unom\ng\xC3G,0.4\n";
  std::ofstream(dir_ / "sheets.csv") << "sheet,file,name_width\nFuse,b.csv,30\n";
  EXPECT_NE(ErrorOf([&] { ReadTypeData(dir_); }).find("b.csv: not valid UTF-8"), std::string::npos);
}

// ---------------------------------------------------------------- the workbook

// Every cell of every data file is in the workbook, in its place and of the
// kind the data gives it, and nothing else is.
void ExpectWorkbookHoldsData(const fs::path& file) {
  const TWorkbook book = TWorkbook::Open(file);
  const auto& sheets = Data();
  // Fatal, because the loop below asks the workbook for a sheet at every index of the data. It
  // leaves this function only; the calling test goes on.
  ASSERT_EQ(book.SheetCount(), static_cast<std::int32_t>(sheets.size())) << file;
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    const TypeSheet& data = sheets[s];
    const TWorksheet& sheet = book.Sheet(static_cast<std::int32_t>(s));
    ASSERT_EQ(sheet.Name(), data.name);
    // LastRow and LastCol count from 0, hence the + 1. These two checks are what finds rows or
    // columns in the workbook beyond the data, since the loops below visit only cells the data
    // has.
    EXPECT_EQ(sheet.LastRow() + 1, static_cast<std::int32_t>(data.rows.size())) << data.name;
    EXPECT_EQ(sheet.LastCol() + 1, static_cast<std::int32_t>(data.rows[0].size())) << data.name;
    const bool unitRow = HasUnitRow(data);
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
      for (std::size_t c = 0; c < data.rows[r].size(); ++c) {
        const std::string& text = data.rows[r][c];
        const TCellValue cell = sheet.Cell(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r));
        // Rows and columns are counted from 1 here, as a spreadsheet shows them, so a failure can
        // be looked up in the workbook directly.
        const std::string where = data.name + " " + KolomLetters(static_cast<std::int32_t>(c) + 1) +
                                  std::to_string(r + 1);
        // The header, the units and the name column are text whatever they look like: a type named
        // 630 must not become a number. An empty cell among them still goes to ClassifyDataCell
        // and is expected to be empty.
        const bool asText = r == 0 || (r == 1 && unitRow) || c == 0;
        const CellKind kind = asText && !text.empty() ? CellKind::Text : ClassifyDataCell(text);
        switch (kind) {
          case CellKind::Empty:
            EXPECT_EQ(cell.Kind, TCellKind::Empty) << where;
            break;
          case CellKind::Text:
            EXPECT_EQ(cell.Kind, TCellKind::Text) << where;
            EXPECT_EQ(cell.Text, text) << where;
            break;
          case CellKind::Logical:
            EXPECT_EQ(cell.Kind, TCellKind::Boolean) << where;
            // A logical cell carries its value in Number, as 1 or 0, with only Kind to tell it
            // from a real number; hence both are checked.
            EXPECT_EQ(cell.Number, text == "TRUE" ? 1.0 : 0.0) << where;
            break;
          case CellKind::Number: {
            double expected = 0;
            ParseDataNumber(text, expected);
            EXPECT_EQ(cell.Kind, TCellKind::Number) << where;
            // Exact equality: the figure must come through writing and reading the workbook
            // without losing a single bit.
            EXPECT_EQ(cell.Number, expected) << where;
            // What the type reader sees: the same number, written with a point.
            double seen = 0;
            EXPECT_TRUE(ParseDataNumber(sheet.CellText(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r)), seen))
                << where;
            EXPECT_EQ(seen, expected) << where;
            break;
          }
        }
      }
    }
  }
}

TEST_F(TypegenTest, GeneratedWorkbookHoldsEveryRowOfTheData) {
  const fs::path target = dir_ / "Types.xlsx";
  WriteTypeWorkbook(Data(), target);
  ExpectWorkbookHoldsData(target);
  // No half-made file may stay beside the target, neither after success here nor after a failure
  // in FailedWriteLeavesTheTargetAlone.
  EXPECT_FALSE(fs::exists(dir_ / "Types.xlsx.tmp"));
}

TEST(TypegenBundled, BundledWorkbookIsUpToDateWithTheData) {
  // Stops with a hint on what to build when the workbook is not there, before anything tries to
  // open it.
  ASSERT_TRUE(fs::is_regular_file(kBundled)) << "build the target typelib";
  ExpectWorkbookHoldsData(kBundled);
}

TEST_F(TypegenTest, FailedWriteLeavesTheTargetAlone) {
  const fs::path target = dir_ / "Types.xlsx";
  std::ofstream(target) << "old";
  // A good sheet goes in front of the bad one, so the error has to be found even though the first
  // sheet can be written. A colon is not allowed in an Excel sheet name.
  TypeSheet bad = Data().front();
  bad.name = "bad:name";
  EXPECT_NE(ErrorOf([&] { WriteTypeWorkbook({Data().front(), bad}, target); }).find("cannot be a sheet name"),
            std::string::npos);
  std::ifstream in(target);
  // The extra parentheses keep this from being read as the declaration of a function.
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "old");
  EXPECT_FALSE(fs::exists(dir_ / "Types.xlsx.tmp"));
  // A missing folder is an error of its own; the writer is not to create it.
  EXPECT_NE(ErrorOf([&] { WriteTypeWorkbook(Data(), dir_ / "no" / "Types.xlsx"); }).find("no such folder"),
            std::string::npos);
}

// ---------------------------------------------------------------- what the reader expects

// The column names that the type reader knows, per sheet (upper case); the
// numbered ones are matched by NumberedHeader. "SOURCE" is ours: the reader
// ignores it.
bool NumberedHeader(const std::string& sheet, const std::string& h) {
  // Matches a prefix followed by a plain number from lo to hi. For FUSE, "I16" leaves the digits
  // "16" and is accepted, "I17" is out of range, "I05" fails on its leading zero and "I10S" on the
  // S; that last one is known only through the list in ReaderColumns.
  auto numbered = [&](const std::string& prefix, int lo, int hi) {
    // A bare prefix is turned away here, so digits holds at least one character when its first is
    // looked at below.
    if (h.rfind(prefix, 0) != 0 || h.size() == prefix.size()) return false;
    const std::string digits = h.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return false;
    const int n = std::stoi(digits);
    return n >= lo && n <= hi;
  };
  // Sheet and column names must come in upper case, as the callers pass them; any other spelling
  // matches nothing.
  if (sheet == "FUSE" || sheet == "CURRENT") return numbered("I", 1, 16) || numbered("T", 1, 16);
  if (sheet == "PROFILE") return numbered("F", 1, 3456);
  if (sheet == "HARMONIC") return numbered("I", 2, 100) || numbered("ANGLE", 2, 100);
  if (sheet == "HARMONIC NORM")
    return numbered("UMAXLV", 2, 50) || numbered("UMAXMV", 2, 50) || numbered("UMAXHV", 2, 50);
  if (sheet == "EFFICIENCY") return numbered("INPUT", 1, 5) || numbered("OUTPUT", 1, 5);
  return false;
}

const std::map<std::string, std::set<std::string>>& ReaderColumns() {
  // The first column, Name or Alias, is left out because the test checks it apart; NAME on the
  // alias sheets is their second column. Every key here must also be a sheet in the data, so a
  // sheet added to one needs adding to the other.
  static const std::map<std::string, std::set<std::string>> columns = {
      {"CABLE",
       {"SHORTNAME", "UNOM", "PRICE", "R", "X", "C", "TAN_DELTA", "R0", "X0", "C0", "INOM0", "G1", "INOM1",
        "G2", "INOM2", "G3", "INOM3", "IK1S", "TR", "TINOM", "TIK1S", "FREQUENCE", "FREQUENCY", "VOP", "R_F",
        "R_C", "X_F", "X_C", "R_FF_N", "R_CC_N", "X_FF_N", "X_CC_N", "R_FF_T", "R_CC_T", "X_FF_T", "X_CC_T",
        "R_E", "X_E", "R_FE", "R_CE", "X_FE", "X_CE", "R_H", "X_H", "R_CH_N", "X_CH_N", "R_CH_T", "X_CH_T",
        "R_HH_N", "X_HH_N", "R_HH_T", "X_HH_T", "R_HE", "X_HE", "INOM_E", "IK1S_E", "INOM_H", "IK1S_H",
        "R_C/R_N", "PREFER"}},
      {"TRAFO",
       {"SHORTNAME", "SNOM", "UNOM1", "UNOM2", "UK", "PK", "PNUL", "R0", "Z0", "INUL", "IK2S", "S1", "S2",
        "CLOCK", "TAPSIDE", "TAPSIZE", "TAPMIN", "TAPNOM", "TAPMAX", "CONTROLLABLE", "KI", "TAU", "UMIN",
        "UMAX", "RC", "XC", "PREFER"}},
      {"SPECIALTRAFO",
       {"SORT", "SHORTNAME", "SNOM", "UNOM1", "UNOM2", "UKMIN", "UKNOM", "UKMAX", "PKMIN", "PKNOM", "PKMAX",
        "PNUL", "R0", "Z0", "INUL", "IK2S", "TAPSIDE", "TAPSIZE", "TAPMIN", "TAPNOM", "TAPMAX", "PREFER"}},
      {"COIL", {"SHORTNAME", "SNOM", "UNOM", "INOM", "UK", "PK", "R", "X", "R0", "X0", "R2", "X2", "IK2S",
                "PREFER"}},
      {"SG",
       {"UNOM", "SNOM", "COSNOM", "QMIN", "QMAX", "RG", "XD2", "XD\"", "XD\"SAT", "EXCITATION", "ROTOR", "IKP",
        "UFMAX", "XDSAT", "XL", "XD", "XQ", "X0", "XD'", "XQ'", "XD''", "XQ''", "SORT TIME",
        "OPEN CIRCUIT TIME CONSTANT", "TD'", "TQ'", "TD''", "TQ''", "INERTIA AS J", "H", "J", "KD", "NNOM",
        "TDC", "TDC UNKNOWN", "IKD", "PREFER"}},
      {"ASG",
       {"UNOM", "PNOM", "IA/INOM", "IS/INOM", "POLES", "REVS", "KIPP", "KIPP TORQUE", "COSNOM", "R_X", "R/X",
        "P2", "COS2", "P3", "COS3", "P4", "COS4", "P5", "COS5", "LOCKED ROTOR TORQUE", "KIPP REVS", "INERTIA",
        "EFFICIENCY", "K2", "K1", "K0", "DOUBLE CAGE", "OWN PARAMETERS", "TMECHCHARENABLE", "TELCHARENABLE",
        "RS", "XSL", "XM", "RR", "XRL", "RR2", "XR2L", "PREFER"}},
      {"ASM",
       {"UNOM", "PNOM", "IA/INOM", "IS/INOM", "POLES", "REVS", "KIPP", "KIPP TORQUE", "COSNOM", "EFFNOM",
        "EFFICIENCY", "R_X", "R/X", "P2", "COS2", "EFF2", "P3", "COS3", "EFF3", "P4", "COS4", "EFF4", "P5",
        "COS5", "EFF5", "ONEPHASE", "LOCKED ROTOR TORQUE", "KIPP REVS", "INERTIA", "K2", "K1", "K0",
        "DOUBLE CAGE", "OWN PARAMETERS", "TMECHCHARENABLE", "TELCHARENABLE", "RS", "XSL", "XM", "RR", "XRL",
        "RR2", "XR2L", "PREFER"}},
      {"ZIGZAG", {"R0", "X0", "PREFER"}},
      {"SWITCH", {"SHORTNAME", "UNOM", "INOM", "IK_MAKE", "IK_DYNAMIC", "IK_THERMIC", "T_THERMIC", "PREFER"}},
      {"FUSE", {"SHORTNAME", "UNOM", "INOM", "ONEPHASE", "THREEPHASE", "I10S", "I5S", "I2S", "I1S", "I500MS",
                "I200MS", "I100MS", "I50MS", "I20MS", "I10MS", "PREFER"}},
      {"BREAKER", {"SHORTNAME", "UNOM", "INOM", "SWITCHTIME", "IK_MAKE", "IK_BREAK", "IK_DYNAMIC", "IK_THERMIC",
                   "T_THERMIC", "PREFER"}},
      {"CURRENT", {"SHORTNAME", "SETTING", "INOM", "I>", "T>", "I>>", "T>>", "I>>>", "T>>>", "K", "M", "ALFA",
                   "BETA", "C", "D", "E", "UPROP", "ID", "ILT", "IST", "TOUTPUT", "DROPOUT", "TRESET",
                   "RESETMETHOD", "PREFER"}},
      {"VOLTAGE", {"SHORTNAME", "UNOM", "U<", "T<", "U<<", "T<<", "U>", "T>", "U>>", "T>>", "PREFER"}},
      {"LOAD", {"COS", "COS1", "YEARUSE", "YEARUSE1", "ALFA*1000", "ALFA1*1000", "BETA", "BETA1", "NOGROWTH1",
                "COS2", "YEARUSE2", "ALFA2*1000", "BETA2", "NOGROWTH2", "PREFER"}},
      {"PL", {"UNOM", "INOM", "IRUNUP", "COSNOM", "PREFER"}},
      {"PROFILE", {"SORT", "PREFER"}},
      {"HARMONIC", {"PREFER"}},
      {"HARMONIC NORM", {"THDMAXLV", "THDMAXMV", "THDMAXHV"}},
      {"LINECONDUCTOR", {"UNOM", "INOM", "R", "LINT", "D_EXT", "D_INT"}},
      {"EFFICIENCY", {"PREFER"}},
      {"CABLE ALIAS", {"NAME"}},
      {"TRAFO ALIAS", {"NAME"}},
      {"COIL ALIAS", {"NAME"}},
      {"RAIL ALIAS", {"NAME"}},
      {"FUSE ALIAS", {"NAME"}},
  };
  return columns;
}

TEST(TypegenBundled, EverySheetTheReaderReadsIsThereWithKnownColumns) {
  std::set<std::string> present;
  for (const TypeSheet& sheet : Data()) {
    const std::string name = AsciiUpperCase(sheet.name);
    const auto known = ReaderColumns().find(name);
    // Fatal, because known is dereferenced for the columns below.
    ASSERT_NE(known, ReaderColumns().end()) << sheet.name << " is a sheet the reader skips";
    present.insert(name);
    const CsvRow& header = sheet.rows[0];
    const std::string first = AsciiUpperCase(header[0]);
    EXPECT_EQ(first, name.find("ALIAS") != std::string::npos ? "ALIAS" : "NAME") << sheet.name;
    for (std::size_t c = 1; c < header.size(); ++c) {
      const std::string h = AsciiUpperCase(header[c]);
      EXPECT_TRUE(known->second.count(h) || NumberedHeader(name, h) || h == "SOURCE")
          << sheet.name << ": the reader does not know the column " << header[c];
    }
  }
  // Every name in present was found among the keys, so equal sizes mean that no sheet is missing.
  // As a set, it does not let a sheet that occurs twice make up for an absent one.
  EXPECT_EQ(present.size(), ReaderColumns().size());
}

// How the type reader reads a column (upper-case sheet and column name).
enum class FieldKind { Real, Int8, Int16, Int32, Boolean, Text, Winding, SpecialKind };

// Whatever is not named here counts as Real, so a new column with text or logicals must be added,
// or EveryCellReadsIntoItsField fails on its first filled cell. Some names depend on the sheet:
// SORT is a small integer on PROFILE but a kind of transformer on SPECIALTRAFO, and S1 and S2 are
// windings only on TRAFO.
FieldKind FieldKindOf(const std::string& sheet, const std::string& h) {
  static const std::set<std::string> booleans = {
      "PREFER", "CONTROLLABLE", "THREEPHASE", "ONEPHASE", "UPROP", "OPEN CIRCUIT TIME CONSTANT",
      "SORT TIME", "INERTIA AS J", "TDC UNKNOWN", "DOUBLE CAGE", "OWN PARAMETERS", "TMECHCHARENABLE",
      "TELCHARENABLE"};
  static const std::set<std::string> int8 = {"CLOCK", "TAPSIDE", "POLES", "SETTING", "RESETMETHOD"};
  static const std::set<std::string> int16 = {"TAPMIN", "TAPNOM", "TAPMAX"};
  if (booleans.count(h)) return FieldKind::Boolean;
  if (int8.count(h)) return FieldKind::Int8;
  if (int16.count(h) || (sheet == "PROFILE" && h == "SORT")) return FieldKind::Int16;
  if (h == "EXCITATION" || h == "ROTOR") return FieldKind::Int32;
  if (sheet == "TRAFO" && (h == "S1" || h == "S2")) return FieldKind::Winding;
  if (sheet == "SPECIALTRAFO" && h == "SORT") return FieldKind::SpecialKind;
  if (h == "SHORTNAME" || h == "SOURCE" || h == "NAME") return FieldKind::Text;
  return FieldKind::Real;
}

// Every value cell of the bundled workbook, taken as text the way the reader
// sees it, reads without a message into its field: the library loads cleanly.
TEST(TypegenBundled, EveryCellReadsIntoItsField) {
  const TWorkbook book = TWorkbook::Open(kBundled);
  // Stricter than a number in general: one sign at most, then digits only, so "2.0" and "1e2" are
  // refused for an integer field although they are whole. Comparing i with the size rejects an
  // empty text and a lone sign.
  auto integer = [](const std::string& t, long long lo, long long hi) {
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size() || t.find_first_not_of("0123456789", i) != std::string::npos) return false;
    const long long v = std::stoll(t);
    return v >= lo && v <= hi;
  };
  const std::set<std::string> windings = {"D", "Y", "YN", "Z", "ZN"};
  const std::set<std::string> kinds = {"SPAARYD11", "SPAARY0", "SPAARYN0", "SPAARYN0ASYM", "BOOSTER",
                                       "AXA",       "RELO",    "DWARS",    "SCHEEFRS",     "SCHEEFRT"};
  for (std::int32_t s = 0; s < book.SheetCount(); ++s) {
    const TWorksheet& sheet = book.Sheet(s);
    const std::string name = AsciiUpperCase(sheet.Name());
    // An empty first cell in the second row marks a row of units, since every type has a name.
    // Indexes count from 0 and the column comes first, so the types then start at row 2 instead of
    // 1.
    const bool unitRow = sheet.CellText(0, 1).empty();
    for (std::int32_t r = unitRow ? 2 : 1; r <= sheet.LastRow(); ++r) {
      for (std::int32_t c = 1; c <= sheet.LastCol(); ++c) {
        const std::string t = sheet.CellText(c, r);
        // An empty cell has no value to convert, so it is accepted in a field of any kind.
        if (t.empty()) continue;
        const std::string where = sheet.Name() + " " + KolomLetters(c + 1) + std::to_string(r + 1) + " " + t;
        double v = 0;
        switch (FieldKindOf(name, AsciiUpperCase(sheet.CellText(c, 0)))) {
          case FieldKind::Real:
            EXPECT_TRUE(ParseDataNumber(t, v)) << where;
            break;
          case FieldKind::Int8:
            EXPECT_TRUE(integer(t, -128, 127)) << where;
            break;
          case FieldKind::Int16:
            EXPECT_TRUE(integer(t, -32768, 32767)) << where;
            break;
          case FieldKind::Int32:
            EXPECT_TRUE(integer(t, INT32_MIN, INT32_MAX)) << where;
            break;
          case FieldKind::Boolean:
            // Logicals must match exactly, in upper case, whereas windings and transformer kinds
            // below are compared without regard to case.
            EXPECT_TRUE(t == "TRUE" || t == "FALSE") << where;
            break;
          case FieldKind::Winding:
            EXPECT_TRUE(windings.count(AsciiUpperCase(t))) << where;
            break;
          case FieldKind::SpecialKind:
            EXPECT_TRUE(kinds.count(AsciiUpperCase(t))) << where;
            break;
          case FieldKind::Text:
            break;
        }
      }
    }
  }
}

// Short names are cut to 15 characters, 20 for cable types.
TEST(TypegenBundled, ShortNamesFitTheirFields) {
  for (const TypeSheet& sheet : Data()) {
    const CsvRow& header = sheet.rows[0];
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (AsciiUpperCase(header[c]) != "SHORTNAME") continue;
      const std::size_t width = AsciiUpperCase(sheet.name) == "CABLE" ? 20 : 15;
      // Skips the header and, where there is one, the row of units. The length is counted in
      // characters, so a µ takes one place though it is two bytes in UTF-8.
      for (std::size_t r = HasUnitRow(sheet) ? 2 : 1; r < sheet.rows.size(); ++r)
        EXPECT_LE(Utf8Length(sheet.rows[r][c]), width) << sheet.name << " " << sheet.rows[r][c];
    }
  }
}

// ---------------------------------------------------------------- figures against their sources

const TypeSheet& SheetNamed(const std::string& name) {
  // Here the case of the name does count: "Fuse" is found, "FUSE" is not. The reference stays
  // valid because Data() keeps its sheets until the program ends.
  for (const TypeSheet& sheet : Data())
    if (sheet.name == name) return sheet;
  // Throwing makes the test fail; an empty sheet would let the loops over its rows pass without
  // checking anything.
  throw std::runtime_error("no sheet " + name);
}

// One map per type, from the column name as spelled in the file to its figure. Cells that are
// empty or not a number are left out, so at() throws for a figure that is missing and count() can
// ask whether there is one. The name column is skipped.
std::vector<std::map<std::string, double>> NumericRows(const TypeSheet& sheet) {
  std::vector<std::map<std::string, double>> rows;
  for (std::size_t r = HasUnitRow(sheet) ? 2 : 1; r < sheet.rows.size(); ++r) {
    std::map<std::string, double> row;
    for (std::size_t c = 1; c < sheet.rows[r].size(); ++c) {
      double v = 0;
      if (ParseDataNumber(sheet.rows[r][c], v)) row[sheet.rows[0][c]] = v;
    }
    rows.push_back(row);
  }
  return rows;
}

// Melting time by log-log interpolation of the curve sorted by current, 0
// below the first point, as the program evaluates fuse curves.
double MeltingTime(std::vector<std::pair<double, double>> points, double current) {
  // The points came by value, so sorting leaves the caller's list as it was.
  std::sort(points.begin(), points.end());
  // The 0 stands for "does not melt", not for an instant; callers must tell it apart before they
  // compare it with an upper limit.
  if (current < points.front().first) return 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const auto [i0, t0] = points[k - 1];
    const auto [i1, t1] = points[k];
    if (current <= i1) {
      // With points (100 A, 10 s) and (1000 A, 0.1 s), a current of 316.2 A lies halfway on the
      // log scale: f is 0.5 and the time is the geometric mean of 10 and 0.1, so 1 s.
      const double f = (std::log(current) - std::log(i0)) / (std::log(i1) - std::log(i0));
      return std::exp(std::log(t0) + f * (std::log(t1) - std::log(t0)));
    }
  }
  // Above the highest current of the curve the time stays that of the last point; nothing is
  // extrapolated.
  return points.back().second;
}

// IEC 60269-1: conventional times (Table 2), gates (Table 3) and minimum
// pre-arcing I2t at 0.01 s of gG fuse-links.
TEST(TypegenBundled, FuseCurvesKeepInsideTheGgZones) {
  struct Gate {
    // Times are in seconds, currents in amperes. At imin10 the fuse must hold for at least 10 s
    // and at imin01 for at least 0.1 s; at imax5 it must have melted within 5 s and at imax01
    // within 0.1 s.
    double tconv, imin10, imax5, imin01, imax01, i2tmin;
  };
  const std::map<int, Gate> gates = {
      {16, {3600, 33, 65, 85, 150, 300}},          {20, {3600, 42, 85, 110, 200, 500}},
      {25, {3600, 52, 110, 150, 260, 1000}},       {32, {3600, 75, 150, 200, 350, 1800}},
      {40, {3600, 95, 190, 260, 450, 3000}},       {50, {3600, 125, 250, 350, 610, 5000}},
      {63, {3600, 160, 320, 450, 820, 9000}},      {80, {7200, 215, 425, 610, 1100, 16000}},
      {100, {7200, 290, 580, 820, 1450, 27000}},   {125, {7200, 355, 715, 1100, 1910, 46000}},
      {160, {7200, 465, 950, 1450, 2590, 86000}},  {200, {10800, 610, 1250, 1910, 3420, 140000}},
      {250, {10800, 750, 1650, 2590, 4500, 250000}}, {315, {10800, 1050, 2200, 3420, 6000, 400000}},
      {400, {10800, 1420, 2840, 4500, 8060, 760000}},
  };
  std::set<int> seen;
  for (const auto& row : NumericRows(SheetNamed("Fuse"))) {
    const int in = static_cast<int>(row.at("Inom"));
    // Throws for a rating that is not in the table, so a new fuse size in the data needs its gates
    // added here.
    const Gate& g = gates.at(in);
    seen.insert(in);
    std::vector<std::pair<double, double>> points;
    double i2t = 0;
    for (int k = 1; k <= 16; ++k) {
      const double i = row.at("I" + std::to_string(k));
      const double t = row.at("T" + std::to_string(k));
      // The interpolation takes logarithms of both figures, so neither may be zero or negative.
      ASSERT_GT(i, 0);
      ASSERT_GT(t, 0);
      points.emplace_back(i, t);
      // The curve must hold a point at exactly 0.01 s; without one i2t stays 0 and the last check
      // fails. For 16 A the minimum of 300 asks for at least 173.2 A there, as 173.2 squared times
      // 0.01 is 300.
      if (t == 0.01) i2t = i * i * t;
    }
    // For 16 A this is the time at 20 A: either no melting at all, or not before 3600 s. At 1.6
    // times the rating, 25.6 A, it must melt within those 3600 s.
    const double inf = MeltingTime(points, 1.25 * in);
    EXPECT_TRUE(inf == 0 || inf >= g.tconv) << in << " A: melts at 1.25 In";
    // Needed beside the upper limit below: a fuse that does not melt gives 0, which would pass
    // that limit.
    EXPECT_GT(MeltingTime(points, 1.6 * in), 0) << in;
    EXPECT_LE(MeltingTime(points, 1.6 * in), g.tconv) << in << " A: does not melt at 1.6 In";
    EXPECT_GE(MeltingTime(points, g.imin10), 10) << in;
    EXPECT_LE(MeltingTime(points, g.imax5), 5) << in;
    EXPECT_GE(MeltingTime(points, g.imin01), 0.1) << in;
    EXPECT_LE(MeltingTime(points, g.imax01), 0.1) << in;
    EXPECT_GE(i2t, g.i2tmin) << in;
  }
  // Ratings outside the table have already thrown, so equal sizes mean that each rating in the
  // table occurs in the data.
  EXPECT_EQ(seen.size(), gates.size());
}

// The sequence values of each cable follow from its per-conductor values.
TEST(TypegenBundled, CableSequenceValuesMatchTheirConductorModel) {
  for (const auto& row : NumericRows(SheetNamed("Cable"))) {
    const double r = row.at("R");
    const double x = row.at("X");
    // The value of a conductor less the mutual one gives the sequence value: 0.25 - 0.05 = 0.20.
    // The margin is a fixed part for rounded figures plus a thousandth of R, here 0.0004 together.
    EXPECT_NEAR(row.at("R_C") - row.at("R_CC_N"), r, 2e-4 + 1e-3 * r);
    // The three conductors form three pairs, two with X_CC_N and one with X_CC_T, so their mean is
    // subtracted. With 0.66 and 0.63 the mean is 0.65, and an X_C of 0.73 then gives an X of 0.08.
    EXPECT_NEAR(row.at("X_C") - (2 * row.at("X_CC_N") + row.at("X_CC_T")) / 3, x, 2e-4);
    // The mutual resistance does not differ between the pairs, which is why the check on R needs
    // no mean.
    EXPECT_EQ(row.at("R_CC_N"), row.at("R_CC_T"));
    EXPECT_GT(row.at("Inom1"), row.at("Inom2"));
    EXPECT_GT(row.at("Inom2"), row.at("Inom3"));
    // Unom is in kV, so this separates the low-voltage cables from those with screens.
    if (row.at("Unom") < 1) {
      // Four equal cores, the neutral the only return: Z0 = 4 Z1.
      EXPECT_NEAR(row.at("R0"), 4 * r, 1e-3 * row.at("R0"));
      EXPECT_NEAR(row.at("X0"), 4 * x, 1e-3 * row.at("X0"));
      // The cell must be empty, not zero: NumericRows leaves out only cells that hold no number.
      EXPECT_EQ(row.count("R_E"), 0u);
    } else {
      // The screens form the earth conductor: with its ratings, as the type check demands.
      EXPECT_GT(row.at("R_E"), 0);
      EXPECT_GT(row.at("Inom_E"), 0);
      EXPECT_GT(row.at("Ik1s_E"), 0);
    }
  }
}

}  // namespace
}  // namespace wexa::typegen
