// Reading workbooks: cells, sheets and the errors of damaged or hostile files.
#include "platform/workbook.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/errors.h"
#include "platform/workbook_build.h"
#include "eigenmap.h"
#include "testpaths.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test. dir_ is initialised from map_, and members are
// initialised in declaration order, so map_ must stay declared above dir_.
class WorkbookTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return dir_ / name; }
  const test::TEigenMap map_{"workbook"};
  const fs::path dir_ = map_.Path();
};

using Parts = std::map<std::string, std::string>;

// Writes the parts in name order, the order of the map. A failed ASSERT here marks the test as
// failed but returns only from this function, so the caller carries on.
void WriteZip(const fs::path& file, const Parts& parts) {
  int error = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(za, nullptr);
  for (const auto& [name, data] : parts) {
    // The last argument, 0, leaves the bytes owned by the caller. libzip reads them when zip_close
    // writes the archive, so the strings in parts must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(za), 0);
}

// Takes a std::string so that zero bytes inside are written too. The stream closes on return, so
// the file can be opened straight after the call; an existing file is replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as the namespace of r:id and as the stem of the relationship types, such as kRel +
// "/worksheet".
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The dimension is written as given and not derived from the body, so a test can claim a range
// that the cells do not fill. The body is inserted without escaping or checking, which also lets a
// test pass broken XML.
std::string SheetXml(const std::string& body, const std::string& dimension = "A1") {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel +
         "\"><dimension ref=\"" + dimension + "\"/><sheetData>" + body + "</sheetData></worksheet>";
}

// A hand-made package: one sheet "Blad1" with the given sheet part, shared
// strings and styles as given (left out when empty).
Parts MinimalParts(const std::string& sheetXml, const std::string& shared = "", const std::string& styles = "",
                   const std::string& workbookPr = "") {
  Parts p;
  p["[Content_Types].xml"] =
      "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
  // The entry point of the package: this relationship leads to xl/workbook.xml, whose own
  // relationships lead to the sheet, the shared texts and the styles.
  p["_rels/.rels"] = std::string(
                         "<?xml version=\"1.0\"?><Relationships "
                         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"") +
                     kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
  // The r:id of the sheet must match the Id of the worksheet relationship below, or the sheet
  // leads nowhere.
  p["xl/workbook.xml"] = std::string("<?xml version=\"1.0\"?><workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel +
                         "\">" + workbookPr +
                         "<sheets><sheet name=\"Blad1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  // This target is absolute, while those of the shared texts and styles are relative to xl/, so
  // both ways of writing a target have to be understood.
  std::string rels = std::string(
                         "<?xml version=\"1.0\"?><Relationships "
                         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"") +
                     kRel + "/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>";
  // Relationship and part are added together or not at all. Without them a cell with t="s" has no
  // table to look in, which one of the damaged cases relies on.
  if (!shared.empty()) {
    rels += std::string("<Relationship Id=\"rId2\" Type=\"") + kRel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    p["xl/sharedStrings.xml"] = std::string("<?xml version=\"1.0\"?><sst xmlns=\"") + kMain + "\">" + shared + "</sst>";
  }
  if (!styles.empty()) {
    rels += std::string("<Relationship Id=\"rId3\" Type=\"") + kRel + "/styles\" Target=\"styles.xml\"/>";
    p["xl/styles.xml"] =
        std::string("<?xml version=\"1.0\"?><styleSheet xmlns=\"") + kMain + "\">" + styles + "</styleSheet>";
  }
  p["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
  p["xl/worksheets/sheet1.xml"] = sheetXml;
  return p;
}

// ---------------------------------------------------------------- texts

TEST(WorkbookTextTest, ColumnLetters) {
  // Letters act as digits from 1 to 26 without a zero: 16384 = 24 * 676 + 6 * 26 + 4 gives X, F,
  // D. Columns count from 1 here, and the range ends at ZZZ = 17576 + 676 + 26 = 18278; numbers
  // outside it give an empty text.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "A"},     {26, "Z"},      {27, "AA"},     {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"},
      {703, "AAA"}, {16384, "XFD"}, {18278, "ZZZ"}, {0, ""},    {-3, ""},   {18279, ""}};
  for (const auto& [n, letters] : cases) EXPECT_EQ(KolomLetters(n), letters) << n;
}

TEST(WorkbookTextTest, NumberTextsReadBackToTheSameValue) {
  // The text carries as few digits as still identify the double: 0.1 stays "0.1", while
  // 0.30000000000000004 needs all of its digits. Negative zero loses its sign.
  const std::vector<std::pair<double, std::string>> cases = {{0.0, "0"},
                                                             {-0.0, "0"},
                                                             {1.5, "1.5"},
                                                             {-2.0, "-2"},
                                                             {0.1, "0.1"},
                                                             {150.0, "150"},
                                                             {1e20, "1e+20"},
                                                             {2.5e-7, "2.5e-07"},
                                                             {0.00001, "0.00001"},
                                                             {123456789012345.0, "123456789012345"},
                                                             {0.30000000000000004, "0.30000000000000004"}};
  for (const auto& [value, text] : cases) {
    const std::string s = WorkbookNumberText(value);
    EXPECT_EQ(s, text);
    double back = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), back);
    // Exact equality without a tolerance. Negative zero passes as well, because -0.0 == 0.0.
    EXPECT_EQ(back, value) << s;
  }
}

// ---------------------------------------------------------------- xlsx written by a real writer

TEST_F(WorkbookTest, ReadsSheetsInOrderWithTheirCells) {
  const fs::path file = Path("types.xlsx");
  lxw_workbook* wb = workbook_new(file.c_str());
  lxw_worksheet* cable = workbook_add_worksheet(wb, "Cable");
  workbook_add_worksheet(wb, "Leeg");  // a sheet without cells
  lxw_worksheet* trafo = workbook_add_worksheet(wb, "T_TRAFO");
  lxw_format* dateFormat = workbook_add_format(wb);
  format_set_num_format(dateFormat, "dd-mm-yyyy hh:mm");
  // The writer takes row before column, while Cell and CellText take column before row; both count
  // from 0. Row 1, column 2 here is therefore CellText(2, 1) below.
  worksheet_write_string(cable, 0, 0, "NAME", nullptr);
  worksheet_write_string(cable, 0, 1, "UNOM", nullptr);
  worksheet_write_string(cable, 1, 0, "  kabel \xE2\x82\xAC \xC3\xAB", nullptr);
  worksheet_write_number(cable, 1, 1, 0.4, nullptr);
  worksheet_write_number(cable, 1, 2, -150, nullptr);
  worksheet_write_boolean(cable, 1, 3, 1, nullptr);
  worksheet_write_boolean(cable, 1, 4, 0, nullptr);
  // Stores the formula together with its cached result, 3, and it is this stored value that the
  // reader reports.
  worksheet_write_formula_num(cable, 1, 5, "=1+2", nullptr, 3);
  worksheet_write_formula_str(cable, 1, 6, "=\"a\"&\"b\"", nullptr, "ab");
  lxw_datetime when = {2024, 3, 15, 12, 0, 0};
  worksheet_write_datetime(cable, 1, 7, &when, dateFormat);
  // XML parsing turns a literal CR LF into LF, so the carriage return survives only if the file
  // holds it in escaped form and the reader undoes that.
  worksheet_write_string(cable, 2, 0, "regel\r\neinde", nullptr);
  worksheet_write_number(cable, 40, 29, 1e-7, nullptr);  // far away: the sheet is sparse
  worksheet_write_blank(cable, 60, 40, dateFormat);      // formatting only: no value
  worksheet_write_number(trafo, 0, 0, 1, nullptr);
  // Closing writes the file and frees the workbook, so it must come before Open, and wb, its
  // sheets and the format must not be used afterwards.
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

  const TWorkbook book = TWorkbook::Open(file);
  ASSERT_EQ(book.SheetCount(), 3);
  EXPECT_EQ(book.Sheet(0).Name(), "Cable");
  EXPECT_EQ(book.Sheet(1).Name(), "Leeg");
  EXPECT_EQ(book.Sheet(2).Name(), "T_TRAFO");
  // An index out of range throws a standard exception, not the EWexaError that bad files give.
  EXPECT_THROW(book.Sheet(3), std::out_of_range);

  const TWorksheet& s = book.Sheet(0);
  // The last row and column with a value, counted from 0: both come from the number at row 40,
  // column 29. The formatted blank at row 60, column 40 does not extend them.
  EXPECT_EQ(s.LastRow(), 40);
  EXPECT_EQ(s.LastCol(), 29);
  EXPECT_EQ(s.CellText(0, 0), "NAME");
  EXPECT_EQ(s.CellText(0, 1), "  kabel \xE2\x82\xAC \xC3\xAB");
  EXPECT_EQ(s.CellText(1, 1), "0.4");
  EXPECT_EQ(s.CellText(2, 1), "-150");
  EXPECT_EQ(s.CellText(3, 1), "TRUE");
  EXPECT_EQ(s.CellText(4, 1), "FALSE");
  EXPECT_EQ(s.CellText(5, 1), "3");
  EXPECT_EQ(s.CellText(6, 1), "ab");
  EXPECT_EQ(s.CellText(0, 2), "regel\r\neinde");
  EXPECT_EQ(s.CellText(29, 40), "1e-07");
  EXPECT_EQ(s.CellText(1, 20), "");
  EXPECT_EQ(s.CellText(40, 60), "");
  EXPECT_EQ(s.CellText(-1, 0), "");

  const TCellValue date = s.Cell(7, 1);
  EXPECT_EQ(date.Kind, TCellKind::Date);
  EXPECT_DOUBLE_EQ(date.Number, 45366.5);  // 15 March 2024, noon
  EXPECT_EQ(s.Cell(3, 1).Kind, TCellKind::Boolean);
  EXPECT_EQ(s.Cell(3, 1).Number, 1.0);
  EXPECT_EQ(s.Cell(1, 1).Kind, TCellKind::Number);
  EXPECT_EQ(s.Cell(0, 0).Kind, TCellKind::Text);
  EXPECT_EQ(s.Cell(0, 0).Text, "NAME");
  EXPECT_EQ(s.Cell(9, 9).Kind, TCellKind::Empty);

  // -1 marks a sheet without cells, so a loop from 0 up to and including LastRow() runs zero
  // times.
  EXPECT_EQ(book.Sheet(1).LastRow(), -1);
  EXPECT_EQ(book.Sheet(1).LastCol(), -1);
  EXPECT_EQ(book.Sheet(2).CellText(0, 0), "1");
}

TEST_F(WorkbookTest, ReadsInlineStringsOfAStreamingWriter) {
  const fs::path file = Path("stream.xlsx");
  lxw_workbook_options options = {};
  // In this mode the library writes rows out as it goes and stores texts inside the cells instead
  // of in the shared table. Rows must therefore be written in ascending order, as the loop does.
  options.constant_memory = LXW_TRUE;
  // tmpdir is a plain pointer into the characters of tmp, so tmp needs a lifetime that covers the
  // use of the options.
  const std::string tmp = dir_.string();
  options.tmpdir = const_cast<char*>(tmp.c_str());
  lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
  lxw_worksheet* ws = workbook_add_worksheet(wb, "PROFILE");
  for (int row = 0; row < 200; ++row) {
    worksheet_write_string(ws, row, 0, ("p" + std::to_string(row)).c_str(), nullptr);
    worksheet_write_number(ws, row, 1, row * 0.25, nullptr);
  }
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
  const TWorkbook book = TWorkbook::Open(file);
  const TWorksheet& s = book.Sheet(0);
  EXPECT_EQ(s.LastRow(), 199);
  EXPECT_EQ(s.CellText(0, 199), "p199");
  EXPECT_EQ(s.CellText(1, 3), "0.75");
}

// ---------------------------------------------------------------- xlsx made by hand

TEST_F(WorkbookTest, HostileDimensionDoesNotSizeTheSheet) {
  const fs::path file = Path("dim.xlsx");
  WriteZip(file, MinimalParts(SheetXml("<row r=\"2\"><c r=\"B2\"><v>7</v></c></row>", "A1:XFD1048576")));
  const TWorkbook book = TWorkbook::Open(file);
  // The sheet claims 1048576 rows by 16384 columns but holds one cell, B2, which is column 1, row
  // 1 from zero. The extent follows the cells, and the far corner still reads as empty.
  EXPECT_EQ(book.Sheet(0).LastRow(), 1);
  EXPECT_EQ(book.Sheet(0).LastCol(), 1);
  EXPECT_EQ(book.Sheet(0).CellText(1, 1), "7");
  EXPECT_EQ(book.Sheet(0).CellText(16383, 1048575), "");
}

TEST_F(WorkbookTest, ReadsTheCellFormsOtherWritersUse) {
  const fs::path file = Path("forms.xlsx");
  // Prefixed elements, rows and cells without positions, rich and phonetic runs,
  // escaped control characters, a later cell at the same place, every cell type.
  const std::string sheet =
      std::string("<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"") + kMain +
      "\"><x:sheetData>"
      "<x:row><x:c t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c><x:c t=\"s\"><x:v>2</x:v></x:c></x:row>"
      "<x:row><x:c t=\"inlineStr\"><x:is><x:t xml:space=\"preserve\">   </x:t></x:is></x:c>"
      "<x:c t=\"e\"><x:v>#N/A</x:v></x:c><x:c t=\"b\"><x:v>1</x:v></x:c>"
      "<x:c t=\"d\"><x:v>2024-03-15T06:00:00</x:v></x:c><x:c s=\"1\"><x:v>43904</x:v></x:c>"
      "<x:c s=\"2\"><x:v>2.5</x:v></x:c></x:row>"
      "<x:row r=\"5\"><x:c r=\"C5\"><x:v>1</x:v></x:c><x:c r=\"C5\"><x:f>A1</x:f><x:v>2</x:v></x:c>"
      "<x:c><x:f>B1</x:f></x:c><x:c r=\"E5\" t=\"s\"><x:v>3</x:v></x:c></x:row>"
      "</x:sheetData></x:worksheet>";
  // Cells refer to these texts by position, 0 to 3. The runs ri and ch join to "rich", and the
  // phonetic run is dropped. _x000D__x000A_ stands for CR LF and _x005F_ for an underscore, so
  // _x005F_x0041_ must become the text _x0041_ and not be decoded again to A.
  const std::string shared =
      "<si><t>plain</t></si>"
      "<si><r><t>ri</t></r><r><rPr><b/></rPr><t>ch</t></r><rPh><t>FONETISCH</t></rPh></si>"
      "<si><t>a_x000D__x000A_b _x005F_x0041_</t></si>"
      "<si><t></t></si>";
  // The s attribute of a cell counts into cellXfs: s="1" leads to format 164, a date once the
  // bracketed prefix and the escaped dashes are passed over, and s="2" to the built-in percentage
  // format 10.
  const std::string styles =
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"[$-413]d\\-mmm\\-yyyy\"/></numFmts>"
      "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"10\"/></cellXfs>";
  WriteZip(file, MinimalParts(sheet, shared, styles, "<workbookPr date1904=\"1\"/>"));

  const TWorkbook book = TWorkbook::Open(file);
  const TWorksheet& s = book.Sheet(0);
  // Rows and cells without an r attribute take the next place, so the first three cells are A1, B1
  // and C1. After the explicit C5 the unplaced formula cell becomes D5.
  EXPECT_EQ(s.CellText(0, 0), "plain");
  EXPECT_EQ(s.CellText(1, 0), "rich");
  EXPECT_EQ(s.CellText(2, 0), "a\r\nb _x0041_");
  EXPECT_EQ(s.CellText(0, 1), "   ");
  EXPECT_EQ(s.Cell(1, 1).Kind, TCellKind::Error);
  EXPECT_EQ(s.CellText(1, 1), "#N/A");
  EXPECT_EQ(s.CellText(2, 1), "TRUE");
  EXPECT_EQ(s.Cell(3, 1).Kind, TCellKind::Date);
  // The ISO text names the day itself, so the 1904 setting adds nothing here; 06:00 is a quarter
  // of a day, hence .25.
  EXPECT_DOUBLE_EQ(s.Cell(3, 1).Number, 45366.25);
  EXPECT_EQ(s.Cell(4, 1).Kind, TCellKind::Date);  // the 1904 system counts from 1 January 1904
  // Dates of both systems are reported in the 1900 count, which is 1462 days ahead: 43904 + 1462 =
  // 45366.
  EXPECT_DOUBLE_EQ(s.Cell(4, 1).Number, 45366.0);
  EXPECT_EQ(s.Cell(5, 1).Kind, TCellKind::Number);  // a percentage is no date
  // C5 occurs twice, and the later cell replaces the value 1 of the earlier one.
  EXPECT_EQ(s.CellText(2, 4), "2");
  EXPECT_EQ(s.CellText(3, 4), "");  // formula without cached value
  EXPECT_EQ(s.CellText(4, 4), "");  // empty shared text
  // The third row element carries r="5", so the last row is 4 from zero; the last column comes
  // from F2.
  EXPECT_EQ(s.LastRow(), 4);
  EXPECT_EQ(s.LastCol(), 5);
}

// make receives a path where nothing exists yet and may leave it that way, as the missing file
// does.
struct BrokenCase {
  const char* what;
  std::function<void(const fs::path&)> make;
  std::vector<std::string> expected;  // parts of the message besides the file name
};

TEST_F(WorkbookTest, DamagedFilesGiveAMessageNamingFileSheetAndCell) {
  const std::string good = SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
  const std::vector<BrokenCase> cases = {
      {"text file", [](const fs::path& f) { WriteBytes(f, "NAME;UNOM\nkabel;0.4\n"); }, {"geen werkmap"}},
      {"empty file", [](const fs::path& f) { WriteBytes(f, ""); }, {"geen werkmap"}},
      {"missing file", [](const fs::path&) {}, {"bestaat niet"}},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, {"geen gewoon bestand"}},
      {"truncated zip",
       [&](const fs::path& f) {
         WriteZip(f, MinimalParts(good));
         // A zip keeps its directory at the end, so cutting off the second half removes the list
         // of entries.
         fs::resize_file(f, fs::file_size(f) / 2);
       },
       {"zip"}},
      {"no workbook part",
       [&](const fs::path& f) {
         Parts p = MinimalParts(good);
         // The relationship in _rels/.rels still points to the part, so the message has to name a
         // target that is not there.
         p.erase("xl/workbook.xml");
         WriteZip(f, p);
       },
       {"xl/workbook.xml"}},
      {"bad XML in a sheet",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row><c><v>1</v></row>"))); },
       {"Blad1", "xl/worksheets/sheet1.xml", "XML"}},
      {"bad XML in the shared texts",
       [&](const fs::path& f) { WriteZip(f, MinimalParts(good, "<si><t>a</si>")); },
       {"xl/sharedStrings.xml", "XML"}},
      {"sheet part missing",
       [&](const fs::path& f) {
         Parts p = MinimalParts(good);
         p.erase("xl/worksheets/sheet1.xml");
         WriteZip(f, p);
       },
       {"Blad1", "ontbreekt"}},
      {"sheet without relationship",
       [&](const fs::path& f) {
         Parts p = MinimalParts(good);
         // The part sheet1.xml stays in the zip, but rId1 no longer leads to it, so the sheet
         // counts as missing.
         p["xl/_rels/workbook.xml.rels"] =
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";
         WriteZip(f, p);
       },
       {"Blad1", "ontbreekt"}},
      {"number that does not convert",
       [](const fs::path& f) {
         WriteZip(f, MinimalParts(SheetXml("<row r=\"12\"><c r=\"D12\"><v>abc</v></c></row>")));
       },
       {"Blad1", "D12", "abc"}},
      {"shared text out of range",
       [](const fs::path& f) {
         // The table has one text, so 0 is its one valid index and 5 lies beyond it.
         WriteZip(f,
                  MinimalParts(SheetXml("<row r=\"3\"><c r=\"B3\" t=\"s\"><v>5</v></c></row>"), "<si><t>a</t></si>"));
       },
       {"Blad1", "B3"}},
      {"shared text without the shared part",
       [](const fs::path& f) {
         WriteZip(f, MinimalParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")));
       },
       {"Blad1", "A1"}},
      {"bad boolean",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row><c r=\"C1\" t=\"b\"><v>2</v></c></row>"))); },
       {"Blad1", "C1"}},
      {"bad cell reference",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row><c r=\"A0\"><v>1</v></c></row>"))); },
       {"Blad1", "A0"}},
      {"column beyond the grid",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row><c r=\"XFE1\"><v>1</v></c></row>"))); },
       {"Blad1", "XFE1"}},
      {"row beyond the grid",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row r=\"1048577\"><c><v>1</v></c></row>"))); },
       {"Blad1", "1048577"}},
      {"unknown cell type",
       [](const fs::path& f) { WriteZip(f, MinimalParts(SheetXml("<row><c r=\"A1\" t=\"q\"><v>1</v></c></row>"))); },
       {"Blad1", "A1"}},
      {"part larger than the limit",
       [&](const fs::path& f) {
         Parts p = MinimalParts(good);
         // Spaces after the root element are still well-formed XML, so size is the one thing
         // wrong: the part exceeds the limit by the length of good.
         p["xl/worksheets/sheet1.xml"] = good + std::string(TWorkbook::MaxPartBytes, ' ');
         WriteZip(f, p);
       },
       {"xl/worksheets/sheet1.xml", "te groot"}},
      {"not an xls",
       [](const fs::path& f) {
         // The first eight bytes are the signature of a compound document, the container of xls
         // files; the x characters behind it make no valid header.
         WriteBytes(f, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x'));
       },
       {"xls"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The index of the case makes each name unique, so no case meets the file or folder of an
    // earlier one.
    const fs::path file = Path(std::string("broken_") + std::to_string(&c - cases.data()) + ".xlsx");
    c.make(file);
    try {
      TWorkbook::Open(file);
      // Reached only when Open returns. An exception of another type is not caught below and fails
      // the test too.
      ADD_FAILURE() << "no error";
    } catch (const EWexaError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
      for (const auto& part : c.expected) EXPECT_NE(msg.find(part), std::string::npos) << msg << " / " << part;
    }
  }
}

TEST_F(WorkbookTest, PartsThatTogetherUnpackBeyondTheBoundAreRefusedBeforeUnpacking) {
  // Five sheets, each part below the part limit, all together beyond the workbook's bound.
  const std::string filler(static_cast<std::size_t>(TWorkbook::MaxUnpackedBytes / 5 + 1024), ' ');
  const std::string body = SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
  // The closing tag </worksheet> is 12 characters long, so the spaces go in just before it and the
  // sheet stays well-formed. Five such sheets pass MaxUnpackedBytes by about 5 * 1024 bytes plus
  // their XML.
  const std::string big = body.substr(0, body.size() - 12) + filler + body.substr(body.size() - 12);
  Parts p = MinimalParts(body);
  std::string sheets, rels;
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    // Sheet, relationship and part share one number: S3 has rId3, which leads to
    // worksheets/s3.xml, relative to xl/.
    sheets += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    rels += std::string("<Relationship Id=\"rId") + n + "\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/s" + n +
            ".xml\"/>";
  }
  p["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel + "\"><sheets>" + sheets +
                         "</sheets></workbook>";
  p["xl/_rels/workbook.xml.rels"] =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels + "</Relationships>";
  p.erase("xl/worksheets/sheet1.xml");
  const fs::path file = Path("bom.xlsx");
  {
    int error = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    // libzip reads p and big when it closes the archive, so both must live until zip_close. The
    // five sheet entries share the one buffer big.
    for (const auto& [name, data] : p) zip_file_add(za, name.c_str(), zip_source_buffer(za, data.data(), data.size(), 0), 0);
    for (int i = 1; i <= 5; ++i)
      zip_file_add(za, ("xl/worksheets/s" + std::to_string(i) + ".xml").c_str(),
                   zip_source_buffer(za, big.data(), big.size(), 0), 0);
    ASSERT_EQ(zip_close(za), 0);
  }
  // Runs of spaces compress to almost nothing: the file stays under 2 << 20 = 2097152 bytes, so
  // its size on disk gives no sign of the unpacked size.
  ASSERT_LT(fs::file_size(file), 2u << 20);
  try {
    TWorkbook::Open(file);
    ADD_FAILURE() << "no error";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("uitgepakt te groot"), std::string::npos) << e.what();
  }
}

// ---------------------------------------------------------------- xls made by hand

// A minimal BIFF8 workbook in a compound document, as the test's own fixture.
std::string Le(std::uint64_t v, int n) {
  // Gives the lowest n bytes of v, lowest first, whatever the byte order of the machine:
  // Le(0x0809, 2) is 09 08. Higher bytes are dropped without notice, so n must be large enough for
  // the value.
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
// A record is a two-byte type, a two-byte length and the data, so d must stay below 65536 bytes or
// the length no longer matches.
std::string Rec(std::uint16_t type, const std::string& d) { return Le(type, 2) + Le(d.size(), 2) + d; }
// Begins a substream: kind 0x0005 for the workbook globals, 0x0010 for a worksheet. The builders
// end each substream with an empty record 0x000A.
std::string Bof(std::uint16_t kind) {
  return Rec(0x0809, Le(0x0600, 2) + Le(kind, 2) + Le(0x0DBB, 2) + Le(0x07CC, 2) + Le(0, 4) + Le(6, 4));
}

// number serves the kinds 'n' and 'b', where nonzero means true; text serves 's' and is an index
// into the shared texts.
struct XlsCell {
  int row, col;
  char kind;  // 'n' number, 's' shared text, 'b' boolean
  double number;
  int text;
};
// rows and cols are counts, one past the last index, and are not checked against cells, so a sheet
// can claim far more than it holds.
struct XlsSheet {
  std::string name;
  std::uint32_t rows;  // as the dimension record claims them
  std::uint16_t cols;
  std::vector<XlsCell> cells;
};

// Writes the globals first and the sheets behind them, then fills in the positions of the sheets.
// With small set the padding is left out, so a short workbook stays under 4096 bytes and
// CompoundDocument puts it in the mini stream.
std::string BiffStream(const std::vector<XlsSheet>& sheets, const std::vector<std::string>& texts, bool small = false) {
  std::string g = Bof(0x0005) + Rec(0x0042, Le(1200, 2));
  // Formats 0 to 14 are style formats; 15 is the cell format that the cells below refer to.
  for (int i = 0; i < 16; ++i) g += Rec(0x00E0, Le(0, 4) + Le(i == 15 ? 0x0001 : 0xFFF5, 2) + std::string(14, '\0'));
  std::vector<std::size_t> offsets;
  for (const auto& s : sheets) {
    // Remembers where the position field lies, just behind the four-byte record header. The place
    // of the sheet is not known yet, so zeros are written first.
    offsets.push_back(g.size() + 4);
    g += Rec(0x0085, Le(0, 4) + Le(0, 2) + Le(s.name.size(), 1) + Le(0, 1) + s.name);
  }
  std::string sst = Le(texts.size(), 4) + Le(texts.size(), 4);
  // A text is a two-byte length, a flag byte (0 for one byte per character) and the characters, so
  // UTF-8 beyond ASCII would not come back as the same text.
  for (const auto& t : texts) sst += Le(t.size(), 2) + Le(0, 1) + t;
  g += Rec(0x00FC, sst);
  while (!small && g.size() < 5000) g += Rec(0x0ABC, std::string(1000, '\0'));  // big enough for ordinary sectors
  g += Rec(0x000A, "");
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // g now ends where the BOF record of this sheet will start, so its size is the position to
    // fill in. Four bytes replace four, so nothing already written shifts.
    g.replace(offsets[i], 4, Le(g.size(), 4));
    g += Bof(0x0010) + Rec(0x0200, Le(0, 4) + Le(sheets[i].rows, 4) + Le(0, 2) + Le(sheets[i].cols, 2) + Le(0, 2));
    for (const auto& c : sheets[i].cells) {
      const std::string head = Le(c.row, 2) + Le(c.col, 2) + Le(15, 2);
      std::uint64_t bits = 0;
      // Takes the bit pattern of the double, since the record stores IEEE values; Le then puts the
      // bytes in file order.
      std::memcpy(&bits, &c.number, 8);
      if (c.kind == 'n') g += Rec(0x0203, head + Le(bits, 8));
      if (c.kind == 's') g += Rec(0x00FD, head + Le(c.text, 4));
      // The last byte tells a Boolean (0) from an error code (1).
      if (c.kind == 'b') g += Rec(0x0205, head + Le(c.number != 0, 1) + Le(0, 1));
    }
    g += Rec(0x000A, "");
  }
  return g;
}

// A stream below 4096 bytes goes into the mini stream, in 64-byte pieces.
std::string CompoundDocument(const std::string& stream) {
  const bool mini = stream.size() < 4096;
  // Rounds up to whole pieces: 100 bytes take (100 + 63) / 64 = 2. The sector count below works
  // the same way with 512.
  const std::size_t pieces = (stream.size() + 63) / 64;
  std::string body = stream;
  body.resize(mini ? pieces * 64 : stream.size(), '\0');
  const std::size_t n = (body.size() + 511) / 512;
  body.resize(n * 512, '\0');
  const std::uint32_t first = mini ? 3 : 2;  // sector 0 the table, 1 the directory, 2 the mini table
  // 9 and 6 are the exponents of the two sizes, 2^9 = 512 for sectors and 2^6 = 64 for pieces.
  // 4096 is the bound below which a stream belongs in the mini stream, and 0xFFFFFFFE stands for
  // no sector. The fields up to the first table position take 80 bytes.
  std::string head = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(16, '\0') + Le(0x3E, 2) +
                     Le(3, 2) + Le(0xFFFE, 2) + Le(9, 2) + Le(6, 2) + std::string(6, '\0') + Le(0, 4) + Le(1, 4) +
                     Le(1, 4) + Le(0, 4) + Le(4096, 4) + Le(mini ? 2 : 0xFFFFFFFE, 4) + Le(mini ? 1 : 0, 4) +
                     Le(0xFFFFFFFE, 4) + Le(0, 4) + Le(0, 4);
  // The other 108 table positions are unused; 80 + 108 * 4 = 512 bytes completes the header.
  for (int i = 1; i < 109; ++i) head += Le(0xFFFFFFFF, 4);
  // Entry i of the table names the sector that follows sector i. The first entry marks the table
  // itself; the directory and the mini table are chains of one sector.
  std::string fat = Le(0xFFFFFFFD, 4) + Le(0xFFFFFFFE, 4) + (mini ? Le(0xFFFFFFFE, 4) : "");
  // Chains the data sectors: with first = 2 and n = 10, entry 2 holds 3 and so on until entry 11
  // ends the chain. One table sector has 128 entries, so an ordinary stream may take at most 126
  // sectors, or 64512 bytes.
  for (std::size_t i = 0; i < n; ++i) fat += Le(i + 1 == n ? 0xFFFFFFFE : first + 1 + i, 4);
  while (fat.size() < 512) fat += Le(0xFFFFFFFF, 4);
  std::string miniFat;
  // The same chaining for the pieces, which count from 0 within the mini stream. Fewer than 4096
  // bytes make at most 64 pieces, so one sector of 128 entries suffices.
  for (std::size_t i = 0; mini && i < pieces; ++i) miniFat += Le(i + 1 == pieces ? 0xFFFFFFFE : i + 1, 4);
  while (mini && miniFat.size() < 512) miniFat += Le(0xFFFFFFFF, 4);
  // Builds a directory entry of 128 bytes, 64 of them for the name. Four entries fill the
  // directory sector exactly, which is why two empty ones are added below.
  const auto entry = [](const std::u16string& name, int type, std::uint32_t child, std::uint32_t start,
                        std::uint32_t size) {
    std::string e;
    for (char16_t c : name) e += Le(c, 2);
    e.resize(64, '\0');
    // The name length is in bytes and includes the closing zero: Workbook gives 2 * (8 + 1) = 18.
    // An empty entry has length 0.
    e += Le(name.empty() ? 0 : 2 * (name.size() + 1), 2) + Le(type, 1) + Le(1, 1) + Le(0xFFFFFFFF, 4) +
         Le(0xFFFFFFFF, 4) + Le(child, 4) + std::string(36, '\0') + Le(start, 4) + Le(size, 8);
    return e;
  };
  // Child 1 is the Workbook entry. With a mini stream, the start and size of the root describe the
  // sectors that hold the pieces; otherwise the root has no data.
  const std::string root =
      mini ? entry(u"Root Entry", 5, 1, first, pieces * 64) : entry(u"Root Entry", 5, 1, 0xFFFFFFFE, 0);
  // The order must match first and the table: table, directory, mini table if there is one, data.
  // A mini stream starts at piece 0, an ordinary one at sector first.
  return head + fat + root + entry(u"Workbook", 2, 0xFFFFFFFF, mini ? 0 : first, stream.size()) +
         entry(u"", 0, 0xFFFFFFFF, 0, 0) + entry(u"", 0, 0xFFFFFFFF, 0, 0) + miniFat + body;
}

// The order matters: the 's' cells of CableSheet refer to these texts by index 0, 1 and 2.
const std::vector<std::string> kXlsTexts = {"NAME", "UNOM", "kabel"};
// rows and cols are only what the sheet claims. The five cells are fixed and need 3 rows and 4
// columns, because of the Boolean at row 2, column 3.
XlsSheet CableSheet(std::uint32_t rows, std::uint16_t cols) {
  return {"CABLE",
          rows,
          cols,
          {{0, 0, 's', 0, 0}, {0, 1, 's', 0, 1}, {1, 0, 's', 0, 2}, {1, 1, 'n', 0.4, 0}, {2, 3, 'b', 1, 0}}};
}

TEST_F(WorkbookTest, ReadsAnXlsWorkbook) {
  // The same sheets are stored in both ways, so the same expectations hold. The second round
  // overwrites the file of the first.
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "in the mini stream" : "in ordinary sectors");
    const fs::path file = Path("types.xls");
    WriteBytes(file, CompoundDocument(BiffStream({CableSheet(3, 4), {"Leeg", 0, 0, {}}}, kXlsTexts, small)));
    const TWorkbook book = TWorkbook::Open(file);
    ASSERT_EQ(book.SheetCount(), 2);
    const TWorksheet& s = book.Sheet(0);
    EXPECT_EQ(s.Name(), "CABLE");
    EXPECT_EQ(s.LastRow(), 2);
    EXPECT_EQ(s.LastCol(), 3);
    EXPECT_EQ(s.CellText(0, 0), "NAME");
    EXPECT_EQ(s.CellText(0, 1), "kabel");
    EXPECT_EQ(s.CellText(1, 1), "0.4");
    EXPECT_EQ(s.CellText(3, 2), "TRUE");  // a Boolean, as in an xlsx file
    EXPECT_EQ(s.Cell(3, 2).Kind, TCellKind::Boolean);
    EXPECT_EQ(s.CellText(2, 2), "");
    EXPECT_EQ(book.Sheet(1).Name(), "Leeg");
    EXPECT_EQ(book.Sheet(1).LastRow(), -1);
  }
}

// A workbook stream of raw records: the globals (after BOF, before the sheet entries)
// and per sheet its entry kind, name and cell records; the entries' offsets are filled in.
struct RawSheet {
  std::string name;
  std::string records;
  int kind = 0;  // 0 worksheet, 2 chart
};
std::string RawBiff(const std::string& globals, const std::vector<RawSheet>& sheets, std::uint16_t version = 0x0600,
                    const std::string& trailer = "") {
  // A sheet entry of the older version has no flag byte before the name, so that byte is written
  // for BIFF8 alone.
  const bool biff8 = version == 0x0600;
  std::string g = Rec(0x0809, Le(version, 2) + Le(0x0005, 2) + std::string(12, '\0')) + globals;
  std::vector<std::size_t> offsets;
  for (const auto& sh : sheets) {
    offsets.push_back(g.size() + 4);
    g += Rec(0x0085, Le(0, 4) + Le(0, 1) + Le(sh.kind, 1) + Le(sh.name.size(), 1) + (biff8 ? Le(0, 1) : "") + sh.name);
  }
  // The end record is four bytes without data. The padding loop below cuts it off, adds 504 bytes
  // of filler and puts it back, so it stays the last record of the globals and the stream grows
  // too long for the mini stream.
  g += trailer + Rec(0x000A, "");
  while (g.size() < 5000) g = g.substr(0, g.size() - 4) + Rec(0x0ABC, std::string(500, '\0')) + Rec(0x000A, "");
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    g.replace(offsets[i], 4, Le(g.size(), 4));
    g += Rec(0x0809, Le(version, 2) + Le(0x0010, 2) + std::string(12, '\0')) + sheets[i].records + Rec(0x000A, "");
  }
  return g;
}
// Row comes first, as in the record, whereas the expected values further down list column before
// row.
std::string CellHead(int row, int col, int xf = 15) { return Le(row, 2) + Le(col, 2) + Le(xf, 2); }
std::string Ieee(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  return Le(bits, 8);
}
// A formula record whose kept value is the eight given bytes.
std::string Formula(int row, int col, const std::string& result, int xf = 15) {
  return Rec(0x0006, CellHead(row, col, xf) + result + Le(0, 2) + Le(0, 4) + Le(3, 2) + "\x1E\x01\x00");
}
std::string Wide(const std::u16string& t) {
  std::string s;
  for (char16_t c : t) s += Le(c, 2);
  return s;
}

TEST_F(WorkbookTest, ReadsEveryCellRecordOfAnXlsWorkbook) {
  // Formats: XF 15 General, 16 a built-in date, 17 a custom date format, 18 a custom number format.
  std::string xfs;
  // Format indexes follow from the order of the records, so these fifteen must come before the
  // four cell formats, which then get 15 to 18.
  for (int i = 0; i < 15; ++i) xfs += Rec(0x00E0, Le(0, 2) + Le(0, 2) + Le(0xFFF5, 2) + std::string(14, '\0'));
  for (int fmt : {0, 14, 164, 165}) xfs += Rec(0x00E0, Le(0, 2) + Le(fmt, 2) + Le(1, 2) + std::string(14, '\0'));
  const std::string formats = Rec(0x041E, Le(164, 2) + Le(10, 2) + Le(0, 1) + "dd-mm-yyyy") +
                              Rec(0x041E, Le(165, 2) + Le(4, 2) + Le(0, 1) + "0.00");
  // Shared texts split over a CONTINUE record, the second half in 16-bit characters.
  const std::string sst = Rec(0x00FC, Le(3, 4) + Le(3, 4) + Le(4, 2) + Le(0, 1) + "NAAM" + Le(5, 2) + Le(0, 1) + "ka") +
                          Rec(0x003C, Le(1, 1) + Wide(u"b\u20ACl") + Le(1, 2) + Le(0, 1) + "x");
  std::string cells;
  cells += Rec(0x0200, Le(0, 4) + Le(6, 4) + Le(0, 2) + Le(8, 2) + Le(0, 2));
  cells += Rec(0x00FD, CellHead(0, 0) + Le(0, 4)) + Rec(0x00FD, CellHead(0, 1) + Le(1, 4)) +
           Rec(0x00FD, CellHead(0, 2) + Le(2, 4));
  // The lowest two bits of an RK value are flags: 2 marks an integer, 1 a division by 100. So 123
  // is stored as 123 * 4 + 2 = 494.
  cells += Rec(0x027E, CellHead(1, 0) + Le((123 << 2) | 2, 4));           // integer RK 123
  // 4321 * 4 + 3 = 17287 has both flags set and reads as 4321 / 100 = 43.21.
  cells += Rec(0x027E, CellHead(1, 1) + Le((4321 << 2) | 3, 4));          // integer RK divided by 100
  // One record for several cells of row 2: first column 0, a format and an RK value per cell, last
  // column 1. Format 16 makes the second value a date.
  cells += Rec(0x00BD, Le(2, 2) + Le(0, 2) + Le(15, 2) + Le((7 << 2) | 2, 4) + Le(16, 2) + Le((45366 << 2) | 2, 4) +
                           Le(1, 2));  // MULRK: 7 and a date
  cells += Rec(0x0203, CellHead(3, 0, 17) + Ieee(45366.5));               // custom date format
  cells += Rec(0x0203, CellHead(3, 1, 18) + Ieee(2.5));                   // custom number format
  cells += Rec(0x0204, CellHead(3, 2) + Le(3, 2) + Le(1, 1) + Wide(u"\u00EB\u00E9n"));
  // The last byte selects the meaning: 0 makes the value 1 a Boolean, 1 makes 0x2A the error #N/A.
  cells += Rec(0x0205, CellHead(4, 0) + Le(1, 1) + Le(0, 1)) + Rec(0x0205, CellHead(4, 1) + Le(0x2A, 1) + Le(1, 1));
  cells += Formula(5, 0, Ieee(3.25));
  // 0xFFFF in the last two of the eight bytes says that the result is no number; the first byte
  // then gives its type. Type 0 is a text, which follows in a record of its own directly behind
  // the formula.
  cells += Formula(5, 1, Le(0, 1) + Le(0, 5) + Le(0xFFFF, 2)) + Rec(0x0207, Le(2, 2) + Le(0, 1) + "ab");
  // Type 1 is a Boolean with its value in the third byte; the error of type 2 below keeps its
  // code, 0x07 for #DIV/0!, in the same place.
  cells += Formula(5, 2, Le(1, 1) + Le(0, 1) + Le(1, 1) + Le(0, 3) + Le(0xFFFF, 2));
  cells += Formula(5, 3, Le(2, 1) + Le(0, 1) + Le(0x07, 1) + Le(0, 3) + Le(0xFFFF, 2));
  cells += Formula(5, 4, Le(3, 1) + Le(0, 5) + Le(0xFFFF, 2));  // an empty text
  // Record 0x0022 with value 1 switches the workbook to the 1904 date system, so the stored 45366
  // is expected back as 45366 + 1462 = 46828.
  const std::string globals = Rec(0x0042, Le(1200, 2)) + Rec(0x0022, Le(1, 2)) + formats + xfs;
  const fs::path file = Path("records.xls");
  // The shared texts go in as the trailer, behind the sheet entries and before the end record of
  // the globals.
  WriteBytes(file, CompoundDocument(RawBiff(globals, {{"Typen", cells}, {"Grafiek", "", 2}, {"Leeg", ""}}, 0x0600, sst)));
  const TWorkbook book = TWorkbook::Open(file);
  // The chart counts as a sheet without cells, so sheet indexes keep matching the order of the
  // entries.
  ASSERT_EQ(book.SheetCount(), 3);
  EXPECT_EQ(book.Sheet(1).Name(), "Grafiek");
  EXPECT_EQ(book.Sheet(1).LastRow(), -1);
  const TWorksheet& s = book.Sheet(0);
  const std::vector<std::tuple<int, int, TCellKind, std::string>> expected = {
      {0, 0, TCellKind::Text, "NAAM"},
      {1, 0, TCellKind::Text, "kab\xE2\x82\xAC" "l"},
      {2, 0, TCellKind::Text, "x"},
      {0, 1, TCellKind::Number, "123"},
      {1, 1, TCellKind::Number, "43.21"},
      {0, 2, TCellKind::Number, "7"},
      {1, 2, TCellKind::Date, "46828"},  // the 1904 date system counts 1462 days later
      {0, 3, TCellKind::Date, "46828.5"},
      {1, 3, TCellKind::Number, "2.5"},
      {2, 3, TCellKind::Text, "\xC3\xAB\xC3\xA9n"},
      {0, 4, TCellKind::Boolean, "TRUE"},
      {1, 4, TCellKind::Error, "#N/A"},
      {0, 5, TCellKind::Number, "3.25"},
      {1, 5, TCellKind::Text, "ab"},
      {2, 5, TCellKind::Boolean, "TRUE"},
      {3, 5, TCellKind::Error, "#DIV/0!"},
      {4, 5, TCellKind::Empty, ""},
  };
  for (const auto& [col, row, kind, text] : expected) {
    EXPECT_EQ(s.Cell(col, row).Kind, kind) << WorkbookCellName(col, row);
    EXPECT_EQ(s.CellText(col, row), text) << WorkbookCellName(col, row);
  }
  EXPECT_EQ(s.LastRow(), 5);
  // The dimension record claims 8 columns and the empty formula result lies in column 4, yet
  // neither counts: the last value is the error in column 3.
  EXPECT_EQ(s.LastCol(), 3);

  // An Excel 5 workbook: texts in its code page.
  const std::string biff5 = Rec(0x0204, CellHead(0, 0) + Le(5, 2) + "caf\xE9\x80");
  WriteBytes(file, CompoundDocument(RawBiff(Rec(0x0042, Le(1252, 2)), {{"Blad5", biff5}}, 0x0500)));
  const TWorkbook old = TWorkbook::Open(file);
  EXPECT_EQ(old.Sheet(0).Name(), "Blad5");
  EXPECT_EQ(old.Sheet(0).CellText(0, 0), "caf\xC3\xA9\xE2\x82\xAC");
}

TEST(WorkbookXlsTest, ReadsAnXlsWrittenByAnotherProgram) {
  const TWorkbook book =
      TWorkbook::Open(std::filesystem::path(testpaths::FixturesDir()) / "workbooks" / "written-elsewhere.xls");
  ASSERT_EQ(book.SheetCount(), 3);
  EXPECT_EQ(book.Sheet(1).Name(), "Leeg");
  EXPECT_EQ(book.Sheet(1).LastRow(), -1);
  EXPECT_EQ(book.Sheet(2).CellText(0, 0), "1");
  const TWorksheet& s = book.Sheet(0);
  EXPECT_EQ(s.Name(), "CABLE");
  EXPECT_EQ(s.LastRow(), 299);
  EXPECT_EQ(s.LastCol(), 29);
  // The last two entries sit at the edges of the sheet: column 29 is the last column and row 299
  // the last row.
  const std::vector<std::tuple<int, int, TCellKind, std::string>> expected = {
      {0, 0, TCellKind::Text, "NAME"},       {0, 1, TCellKind::Text, "kabel \xE2\x82\xAC \xC3\xAB"},
      {1, 1, TCellKind::Number, "0.4"},      {2, 1, TCellKind::Number, "0.125"},
      {1, 2, TCellKind::Number, "10"},       {2, 2, TCellKind::Number, "-3"},
      {0, 3, TCellKind::Boolean, "TRUE"},    {1, 3, TCellKind::Boolean, "FALSE"},
      {0, 4, TCellKind::Date, "45366.5"},    {0, 5, TCellKind::Empty, ""},  // a formula without a kept value
      {29, 40, TCellKind::Number, "1e-07"},  {3, 299, TCellKind::Text, "rij 299"},
  };
  for (const auto& [col, row, kind, text] : expected) {
    EXPECT_EQ(s.Cell(col, row).Kind, kind) << WorkbookCellName(col, row);
    EXPECT_EQ(s.CellText(col, row), text) << WorkbookCellName(col, row);
  }
}

TEST_F(WorkbookTest, XlsThatClaimsMoreThanItHoldsIsRefused) {
  const fs::path file = Path("hostile.xls");
  const std::string one = Rec(0x0203, CellHead(0, 0) + Ieee(1));
  // CompoundDocument wraps each stream in a valid container, so the error has to come from the
  // records inside. The second case claims 9000000 texts and holds none; index 1 is one past a
  // table of one text; the stream cut at 5020 bytes ends in the padding, before its sheet at 5077.
  const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
      {"password", CompoundDocument(RawBiff(Rec(0x002F, Le(0, 6)), {{"A", one}})), "wachtwoord"},
      {"shared texts claimed beyond their bytes",
       CompoundDocument(RawBiff(Rec(0x00FC, Le(9000000, 4) + Le(9000000, 4)), {{"A", one}})), "gedeelde teksten"},
      {"shared text index beyond the table",
       CompoundDocument(RawBiff(Rec(0x00FC, Le(1, 4) + Le(1, 4) + Le(1, 2) + Le(0, 1) + "a"),
                                {{"A", Rec(0x00FD, CellHead(2, 1) + Le(1, 4))}})),
       "B3"},
      {"sheet cut off", CompoundDocument(RawBiff("", {{"A", one}}).substr(0, 5020)), "beschadigd"},
      {"not a workbook stream", CompoundDocument(std::string(5000, 'x')), "geen begin"},
      {"code page not known", CompoundDocument(RawBiff(Rec(0x0042, Le(1251, 2)), {{"A", one}}, 0x0500)), "codetabel 1251"},
      {"BIFF4", CompoundDocument(Rec(0x0409, Le(0, 6)) + std::string(5000, '\0')), "xls-versie"},
  };
  for (const auto& [what, bytes, message] : cases) {
    SCOPED_TRACE(what);
    WriteBytes(file, bytes);
    try {
      TWorkbook::Open(file);
      ADD_FAILURE() << "no error";
    } catch (const EWexaError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
  // Two sheet entries naming one part of the stream.
  std::string twice = RawBiff("", {{"A", one}, {"B", one}});
  // The length 2 is needed because a C string would end at the zero byte. 85 00 is the type of a
  // sheet entry, found first at 20, right behind the BOF record.
  const std::size_t first = twice.find(std::string("\x85\x00", 2));
  const std::size_t second = twice.find(std::string("\x85\x00", 2), first + 1);
  // Steps over the four-byte header to the position field and copies the position of A over that
  // of B.
  twice.replace(second + 4, 4, twice.substr(first + 4, 4));
  WriteBytes(file, CompoundDocument(twice));
  try {
    TWorkbook::Open(file);
    ADD_FAILURE() << "no error";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("meer bladen"), std::string::npos) << e.what();
  }
}

TEST_F(WorkbookTest, XlsWithHostileDimensionOrDamageIsRefused) {
  // The sheet claims 65536 * 256 = 16777216 cells and holds five.
  const fs::path big = Path("big.xls");
  // The grid the dimension claims (65536 x 256) is refused before it is laid out.
  WriteBytes(big, CompoundDocument(BiffStream({CableSheet(65536, 256)}, kXlsTexts)));
  try {
    TWorkbook::Open(big);
    ADD_FAILURE() << "no error";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("te veel cellen"), std::string::npos) << e.what();
  }
  // Long enough for ordinary sectors, so sector 2 is the first of the workbook stream. The last
  // case rewrites the first twelve bytes of the table: entry 2 then points to sector 500, far
  // beyond the end of the file.
  const std::string good = CompoundDocument(BiffStream({CableSheet(3, 4)}, kXlsTexts));
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"header only", good.substr(0, 512)},
      {"chain into nowhere",
       good.substr(0, 512) + Le(0xFFFFFFFD, 4) + Le(0xFFFFFFFE, 4) + Le(500, 4) + good.substr(524)},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    const fs::path file = Path("damaged.xls");
    WriteBytes(file, bytes);
    try {
      TWorkbook::Open(file);
      ADD_FAILURE() << "no error";
    } catch (const EWexaError& e) {
      // The wording may differ with the kind of damage, so the file name is all that the message
      // must contain.
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace wexa
