// Writable workbooks: what is saved reads back through the workbook reader exactly as
// it was held, formats reach the file, bad input is refused without a change, and a
// failing save leaves the old file as it was.
#include "platform/workbookwriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "eigenmap.h"

namespace wexa {
namespace workbookwriter_test {
namespace {

namespace fs = std::filesystem;

// These tests build a workbook in memory and, where they save it, check the file along two roads:
// values and names through TWorkbook::Open, formatting through the raw XML that PartOf takes out
// of the zip. The fixture supplies the folder the files go into, and Strays shows whether a save
// left anything else there. Cells are addressed column first, then row, both from zero. Ranges are
// left, top, right, bottom with both ends included, so {0, 6, 2, 7} is A7:C8 in the file.
class WorkbookWriterTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return dir_ / name; }
  // Names in the folder other than those given: temporary files left behind.
  std::vector<std::string> Strays(const std::vector<std::string>& expected) const {
    // Looks only at the folder itself, not below it. An expected name that is absent is not
    // reported, so a test that needs the file to exist must check that separately.
    std::vector<std::string> strays;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      if (std::find(expected.begin(), expected.end(), n) == expected.end()) strays.push_back(n);
    }
    return strays;
  }
  // Must stay declared before dir_: members are initialised in order of declaration, and dir_ asks
  // this one for its path.
  const test::TEigenMap map_{"wbwriter"};
  const fs::path dir_ = map_.Path();
};

std::string ReadFile(const fs::path& p) {
  // A file that cannot be opened gives an empty string, the same as an empty file. Binary mode
  // keeps line ends as they are.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One part of a saved package, unpacked.
std::string PartOf(const fs::path& file, const std::string& part) {
  // Failure comes back as a marker text in place of the contents, so a search for expected XML
  // fails as an ordinary expectation and the test runs on.
  int error = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!za) return "<no zip>";
  std::string data;
  if (zip_file_t* f = zip_fopen(za, part.c_str(), 0)) {
    char buf[4096];
    // Signed, because zip_fread gives -1 on an error and 0 at the end. Both stop the loop, and
    // only a positive count reaches the cast.
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) data.append(buf, static_cast<std::size_t>(n));
    zip_fclose(f);
  } else {
    data = "<no part " + part + ">";
  }
  zip_discard(za);
  return data;
}

// A PNG picture of one white pixel.
std::string TinyPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
      0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0xDC,
      0xCC, 0x59, 0xE7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The length is passed along because the bytes contain zeros: a string made from the pointer
  // alone would stop at the first one.
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(WorkbookWriterTest, CellsReadBackExactlyAsHeld) {
  // Texts that a spreadsheet would otherwise take for something else: formulas, numbers,
  // quoted texts, escaped characters, control characters (a NUL too) and spaces at the ends.
  const std::vector<std::string> texts = {"=1+2",
                                          "'0123",
                                          "0123",
                                          "1 A",
                                          "12,5",
                                          "_x0041_ and _x005F_",
                                          "tab\tbel\x07 end",
                                          "regel\r\neinde",
                                          "  spaties  ",
                                          "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x8C",
                                          "<b>&amp;</b>",
                                          std::string("voor\0na", 7),
                                          std::string("\0", 1),
                                          std::string(32767, 'x')};
  const std::vector<double> numbers = {0.0, -2.5, 1e-300, 123456789012345.0, 0.30000000000000004, -1e300};
  // Before and after the day the 1900 date system counts twice, times alone, a time of day.
  const std::vector<double> dates = {EncodeDate(1900, 1, 1), EncodeDate(1900, 2, 28), EncodeDate(1900, 3, 1),
                                     EncodeDate(2024, 3, 15) + 0.5, 0.25, EncodeDate(9999, 12, 31)};
  TWritableWorkbook book;
  // This reference is used again after a second AddSheet and after Save, so adding a sheet must
  // not move the ones already there.
  TWritableSheet& values = book.AddSheet("Waarden");
  for (std::size_t i = 0; i < texts.size(); ++i) values.SetText(0, static_cast<int>(i), texts[i]);
  for (std::size_t i = 0; i < numbers.size(); ++i) values.SetNumber(1, static_cast<int>(i), numbers[i]);
  for (std::size_t i = 0; i < dates.size(); ++i) values.SetDate(2, static_cast<int>(i), dates[i]);
  values.SetBoolean(3, 0, true);
  values.SetBoolean(3, 1, false);
  // Counted from zero, these are the last of 16384 columns and 1048576 rows. One higher is
  // refused, as the test of bad input checks.
  values.SetNumber(16383, 1048575, 7);  // the far corner of the grid
  values.SetText(4, 4, "");            // no value
  book.AddSheet();                     // "Blad1", empty
  book.SetTitle("Wexa");
  const fs::path file = Path("waarden.xlsx");
  book.Save(file);

  const TWorkbook read = TWorkbook::Open(file);
  // Stops the test on a wrong count, since the lines below reach for sheets 0 and 1.
  ASSERT_EQ(read.SheetCount(), 2);
  EXPECT_EQ(read.Sheet(1).Name(), "Blad1");
  const TWorksheet& s = read.Sheet(0);
  EXPECT_EQ(s.Name(), "Waarden");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TCellValue v = s.Cell(0, static_cast<int>(i));
    EXPECT_EQ(v.Kind, TCellKind::Text) << i;
    // Compares whole lengths, so "voor" read back for the seven bytes of "voor\0na" would fail.
    EXPECT_EQ(v.Text, texts[i]) << i;
  }
  // The file keeps numbers to 16 significant digits.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(s.Cell(1, static_cast<int>(i)).Kind, TCellKind::Number) << i;
    // The margin is relative. 0.30000000000000004 comes to 0.3 in 16 digits, a difference of about
    // 6e-17 against an allowed 3e-16. For 0.0 the margin is zero, so it must come back exactly.
    EXPECT_NEAR(s.Cell(1, static_cast<int>(i)).Number, numbers[i], std::fabs(numbers[i]) * 1e-15) << i;
  }
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_EQ(s.Cell(2, static_cast<int>(i)).Kind, TCellKind::Date) << i;
    EXPECT_DOUBLE_EQ(s.Cell(2, static_cast<int>(i)).Number, dates[i]) << i;
  }
  EXPECT_EQ(s.Cell(3, 0).Kind, TCellKind::Boolean);
  EXPECT_EQ(s.CellText(3, 0), "TRUE");
  EXPECT_EQ(s.CellText(3, 1), "FALSE");
  EXPECT_EQ(s.CellText(16383, 1048575), "7");
  EXPECT_EQ(s.Cell(4, 4).Kind, TCellKind::Empty);
  // What the writable sheet says of its cells is what the reader finds.
  for (int row = 0; row < 12; ++row)
    for (int col : {0, 2, 3, 4}) EXPECT_EQ(values.CellText(col, row), s.CellText(col, row)) << col << "," << row;
  EXPECT_EQ(values.LastRow(), 1048575);
  EXPECT_EQ(values.LastCol(), 16383);
  EXPECT_NE(PartOf(file, "docProps/core.xml").find("<dc:title>Wexa</dc:title>"), std::string::npos);
}

TEST_F(WorkbookWriterTest, FormatsMergesPanesWidthsPageSetUpAndPicturesReachTheFile) {
  TWritableWorkbook book;
  TWritableSheet& s = book.AddSheet("Opmaak");
  for (int col = 0; col < 4; ++col) s.SetText(col, 0, "Kop " + std::to_string(col));
  s.SetNumber(0, 1, 0.5);
  s.FormatRange({0, 0, 3, 0}, [](TCellStyle& st) { st.Bold = true; });
  s.FormatRange({1, 0, 1, 0}, [](TCellStyle& st) {
    st.Italic = true;
    st.Underline = true;
    // The low byte is red here, while the file writes alpha, red, green, blue. So 0x0000FF must
    // become FFFF0000, and the fill's 0xFF0000 must become FF0000FF.
    st.FontColour = 0x0000FF;  // red in the program's colour order
    st.FillColour = 0xFF0000;  // blue
    st.Horizontal = THorizontalAlignment::Right;
    st.Vertical = TVerticalAlignment::Centre;
  });
  s.FormatRange({0, 1, 0, 1}, [](TCellStyle& st) { st.NumberFormat = "0.000"; });
  s.SetBorderAround({0, 3, 2, 5});
  s.SetText(0, 6, "samen");
  s.SetText(1, 6, "verdwijnt");
  // Comes after both texts are set, so that the merge itself has to drop the one in its second
  // column.
  s.Merge({0, 6, 2, 7});
  // The condition may be given with a leading equals sign; the file must hold it without, as
  // <formula>$B$1</formula>.
  s.AddConditionalFormat({{0, 1, 0, 9}, TConditionKind::CellValue, TConditionOperator::Greater, "=$B$1", "", 0x0000FF, {}});
  s.AddConditionalFormat({{1, 1, 1, 9}, TConditionKind::CellValue, TConditionOperator::Between, "1", "5", {}, 0x00FF00});
  // An expression rule has no operator in the file format. Equal only fills its place in the list
  // of fields.
  s.AddConditionalFormat({{2, 1, 2, 9}, TConditionKind::Expression, TConditionOperator::Equal, "A2>5", "", {}, {}});
  s.FreezePanes(1, 1);
  // Column 3 is number 4 in the file, which counts from one. The expected text stops right after
  // 30, so that a fraction behind it is accepted.
  s.SetColumnWidth(3, 30);
  s.PageSetup().Orientation = TPageOrientation::Landscape;
  // Only the width is limited to one page. The height is left unset and must reach the file as
  // fitToHeight="0", which means as many pages as are needed.
  s.PageSetup().FitPagesWide = 1;
  s.PageSetup().PrintGridlines = true;
  s.InsertPng(5, 2, TinyPng(), 2.0);

  EXPECT_EQ(s.CellText(1, 6), "");  // only the upper-left value of a merged block stays
  // Only the outer edges of the block, columns 0 to 2 and rows 3 to 5, get a line: two at the
  // corner (0, 3), one in the middle of a side, none at the centre (1, 4).
  EXPECT_EQ(s.Style(0, 3).Borders, BorderTop | BorderLeft);
  EXPECT_EQ(s.Style(1, 5).Borders, BorderBottom);
  EXPECT_EQ(s.Style(2, 4).Borders, BorderRight);
  EXPECT_EQ(s.Style(1, 4).Borders, 0);

  const fs::path file = Path("opmaak.xlsx");
  book.Save(file);
  const std::string sheet = PartOf(file, "xl/worksheets/sheet1.xml");
  const std::string styles = PartOf(file, "xl/styles.xml");
  // Holds pointers to the two parts, which must outlive the list. The texts are matched literally,
  // so the order of attributes counts as well.
  const std::vector<std::pair<const std::string*, std::string>> expected = {
      {&styles, "<b/>"},
      {&styles, "<i/>"},
      {&styles, "<u/>"},
      {&styles, "rgb=\"FFFF0000\""},  // the red font
      {&styles, "rgb=\"FF0000FF\""},  // the blue fill
      {&styles, "formatCode=\"0.000\""},
      {&styles, "<left style=\"thin\">"},
      {&styles, "horizontal=\"right\""},
      {&styles, "vertical=\"center\""},
      {&sheet, "<mergeCell ref=\"A7:C8\"/>"},
      {&sheet, "<pane xSplit=\"1\" ySplit=\"1\" topLeftCell=\"B2\" activePane=\"bottomRight\" state=\"frozen\"/>"},
      {&sheet, "<col min=\"4\" max=\"4\" width=\"30"},
      {&sheet, "orientation=\"landscape\""},
      {&sheet, "fitToHeight=\"0\""},
      {&sheet, "<printOptions gridLines=\"1\"/>"},
      {&sheet, "operator=\"greaterThan\"><formula>$B$1</formula>"},
      {&sheet, "operator=\"between\"><formula>1</formula><formula>5</formula>"},
      {&sheet, "type=\"expression\""},
      {&sheet, "<drawing r:id=\"rId1\"/>"},
  };
  for (const auto& [part, text] : expected) EXPECT_NE(part->find(text), std::string::npos) << text;
  const TWorkbook read = TWorkbook::Open(file);
  EXPECT_EQ(read.Sheet(0).CellText(0, 6), "samen");
  EXPECT_EQ(read.Sheet(0).CellText(1, 6), "");
  EXPECT_EQ(read.Sheet(0).CellText(0, 1), "0.5");
}

TEST_F(WorkbookWriterTest, SheetsAreFoundByPositionAndRenamedUnderTheFileRules) {
  TWritableWorkbook book;
  book.AddSheet();
  book.AddSheet("Blad3");
  book.AddSheet();  // the first free name
  EXPECT_EQ(book.Sheet(0).Name(), "Blad1");
  // Numbering by the count of sheets would have given "Blad3", which is taken. The lowest free
  // number is used instead.
  EXPECT_EQ(book.Sheet(2).Name(), "Blad2");
  // A position past the end is a standard out_of_range, unlike the refused names below, which
  // throw EWexaError.
  EXPECT_THROW(book.Sheet(3), std::out_of_range);

  // Each name goes with a word its Dutch message must contain: empty, too long, a forbidden
  // character, an apostrophe at the start, already in use. Length 32 is refused and 31 is accepted
  // further down. "BLAD3" clashes with "Blad3", so names are compared without regard to case.
  const std::vector<std::pair<std::string, const char*>> refused = {
      {"", "leeg"},
      {std::string(32, 'a'), "31"},
      {"a/b", "teken"},
      {"[x]", "teken"},
      {"'citaat", "apostrof"},
      {"BLAD3", "bestaat al"},
  };
  for (const auto& [name, reason] : refused) {
    try {
      book.RenameSheet(0, name);
      ADD_FAILURE() << name;
    } catch (const EWexaError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(book.Sheet(0).Name(), "Blad1");
  }
  book.RenameSheet(0, std::string(31, 'a'));
  book.RenameSheet(1, "blad3");  // its own name in other letters
  EXPECT_EQ(book.Sheet(1).Name(), "blad3");
  // The bytes are accented letters in UTF-8. The colon alone gets the name refused, as the same
  // name without it is accepted on the next line.
  EXPECT_THROW(book.RenameSheet(2, "\xC3\xA9\xC3\xA9n: twee"), EWexaError);
  book.RenameSheet(2, "\xC3\xA9\xC3\xA9n twee");
  book.Save(Path("namen.xlsx"));
  const TWorkbook read = TWorkbook::Open(Path("namen.xlsx"));
  EXPECT_EQ(read.Sheet(0).Name(), std::string(31, 'a'));
  EXPECT_EQ(read.Sheet(2).Name(), "\xC3\xA9\xC3\xA9n twee");
}

TEST_F(WorkbookWriterTest, WhatTheFileCannotHoldIsRefusedAndChangesNothing) {
  TWritableWorkbook book;
  TWritableSheet& s = book.AddSheet("Blad");
  s.SetText(0, 0, "blijft");
  // This block and the text above are the state that must survive the refusals. The merge of {1,
  // 1, 3, 3} below overlaps it in cell (1, 2).
  s.Merge({0, 2, 1, 2});
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* message;
  };
  // Several cases lie one step past a limit the first test reaches: column 16384, a text of 32768
  // characters. The whole grid has its corners inside the sheet, so it is refused for its size,
  // 16384 times 1048576 or about 17 billion cells, and not for its position.
  const std::vector<Case> cases = {
      {"column beyond the grid", [&] { s.SetNumber(16384, 0, 1); }, "buiten het blad"},
      {"negative row", [&] { s.SetText(0, -1, "x"); }, "buiten het blad"},
      {"not a number", [&] { s.SetNumber(0, 0, std::nan("")); }, "geen geldig getal"},
      {"infinity", [&] { s.SetNumber(0, 0, HUGE_VAL); }, "geen geldig getal"},
      {"text too long", [&] { s.SetText(0, 0, std::string(32768, 'x')); }, "te lang"},
      {"date before 1900", [&] { s.SetDate(0, 0, 1.5); }, "datum"},
      {"date after 9999", [&] { s.SetDate(0, 0, 3e6); }, "datum"},
      {"colour with a system bit",
       [&] { s.FormatRange({0, 0, 0, 0}, [](TCellStyle& st) { st.FontColour = 0x80000005; }); }, "kleur"},
      {"range beyond every limit", [&] { s.FormatRange({0, 0, 16383, 1048575}, [](TCellStyle& st) { st.Bold = true; }); },
       "te groot"},
      {"overlapping merge", [&] { s.Merge({1, 1, 3, 3}); }, "overlapt"},
      {"merge beyond every limit", [&] { s.Merge({5, 5, 16383, 1048575}); }, "te groot"},
      {"no PNG", [&] { s.InsertPng(0, 0, "GIF89a........................"); }, "PNG"},
      {"scale zero", [&] { s.InsertPng(0, 0, TinyPng(), 0.0); }, "schaal"},
      {"empty condition", [&] { s.AddConditionalFormat({{0, 0, 0, 0}, TConditionKind::Expression}); }, "formule"},
      {"width", [&] { s.SetColumnWidth(0, 300); }, "kolombreedte"},
  };
  for (const Case& c : cases) {
    try {
      c.act();
      ADD_FAILURE() << c.what;
    } catch (const EWexaError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      // Besides the reason, each message must name the sheet, so that a user can tell where it
      // went wrong.
      EXPECT_NE(std::string(e.what()).find("\"Blad\""), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_EQ(s.CellText(0, 0), "blijft");
  EXPECT_EQ(s.Style(0, 0), TCellStyle());
  EXPECT_EQ(s.MergedRanges().size(), 1u);
  EXPECT_TRUE(s.Pictures().empty());
  EXPECT_TRUE(s.ConditionalFormats().empty());
  // Still 0 although the merged block lies in row 2: merging empty cells does not extend the used
  // rows.
  EXPECT_EQ(s.LastRow(), 0);
}

TEST_F(WorkbookWriterTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path file = Path("oud.xlsx");
  // The stream is a temporary, closed at the end of this statement, so the old contents are in the
  // file before Save runs.
  std::ofstream(file, std::ios::binary) << "oude inhoud";
  TWritableWorkbook book;
  TWritableSheet& s = book.AddSheet("Groot");
  // Every row has another number, up to 1999 * 7919 = 15830081, which keeps the compressed file
  // well above the limit of 4096 bytes set below.
  for (int row = 0; row < 2000; ++row) s.SetText(0, row, "tekst die niet in te pakken is " + std::to_string(row * 7919));
  // A limit on the size of files stands for a full disk (it holds for every user).
  struct sigaction ignore {}, old {};
  // Writing past the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with EFBIG, the "File too large" expected in the message.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit goes down. The hard limit stays, so the old value can be put back without
  // special rights.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string message;
  try {
    book.Save(file);
  } catch (const EWexaError& e) {
    message = e.what();
  }
  // Must be put back before the last save of this test, which has to succeed. The limit goes first
  // and the signal second, so that the signal's default action never meets the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &old, nullptr);
  // The system's cause, as every writer names it, not only the library's step.
  EXPECT_EQ(message, "Fout bij het schrijven van bestand: " + file.string() + " (File too large)");
  EXPECT_EQ(ReadFile(file), "oude inhoud");
  EXPECT_EQ(Strays({"oud.xlsx"}), std::vector<std::string>());

  // A folder that is not there, a link that leads nowhere: refused, the link stays a link.
  EXPECT_THROW(book.Save(Path("geen/map.xlsx")), EWexaError);
  fs::create_symlink(Path("nergens.xlsx"), Path("link.xlsx"));
  EXPECT_THROW(book.Save(Path("link.xlsx")), EWexaError);
  EXPECT_TRUE(fs::is_symlink(Path("link.xlsx")));
  // nergens.xlsx is not among the expected names, so this also checks that the save did not create
  // the file the link points to.
  EXPECT_EQ(Strays({"oud.xlsx", "link.xlsx"}), std::vector<std::string>());

  // Saved through a link to a file, the file is replaced and the link stays.
  fs::remove(Path("link.xlsx"));
  fs::create_symlink(file, Path("link.xlsx"));
  book.Save(Path("link.xlsx"));
  EXPECT_TRUE(fs::is_symlink(Path("link.xlsx")));
  // Opened by its own path and not through the link, which shows that the new contents reached the
  // file behind it.
  EXPECT_EQ(TWorkbook::Open(file).Sheet(0).Name(), "Groot");
}

TEST_F(WorkbookWriterTest, AutoFitFollowsTheLongestShownText) {
  TWritableWorkbook book;
  TWritableSheet& s = book.AddSheet("Breedte");
  s.SetText(0, 0, "kort");
  s.SetText(0, 1, "een veel langere tekst");
  s.SetText(1, 0, "een veel langere tekst");
  // Column 1 holds the same text as the longest in column 0, so a difference in width can only
  // come from the bold.
  s.FormatRange({1, 0, 1, 0}, [](TCellStyle& st) { st.Bold = true; });
  s.SetNumber(2, 0, 1234.5);
  s.FormatRange({2, 0, 2, 0}, [](TCellStyle& st) { st.NumberFormat = "0.000"; });
  s.SetDate(3, 0, EncodeDate(2024, 1, 2));
  s.SetText(4, 5, "buiten het bereik van de rijen");
  s.SetColumnWidth(4, 40);
  // The fit covers rows 0 to 3. The text of column 4 is in row 5, outside it, so the width of 40
  // set above must give way to the default.
  s.AutoFitColumns({0, 0, 4, 3});
  // The longer text has 22 characters, so the width must lie between 22 and 26. Below, "1234.500"
  // has 8 and needs at least 9, and the date has 10 and needs at least 11: the text as formatted
  // counts.
  EXPECT_GT(s.ColumnWidth(0), 22.0);  // the longer text counts, with room beside it
  EXPECT_LT(s.ColumnWidth(0), 26.0);
  EXPECT_GT(s.ColumnWidth(1), s.ColumnWidth(0));  // bold is wider
  EXPECT_GE(s.ColumnWidth(2), 9.0);               // "1234.500"
  EXPECT_GE(s.ColumnWidth(3), 11.0);              // "02-01-2024"
  EXPECT_EQ(s.ColumnWidth(4), 0.0);               // nothing in the rows fitted: default width
}

TEST_F(WorkbookWriterTest, AReadWorkbookCanBeTakenOverAndWrittenBack) {
  TWritableWorkbook first;
  TWritableSheet& s = first.AddSheet("Typen");
  s.SetText(0, 0, "NAAM");
  s.SetNumber(1, 0, 0.4);
  s.SetBoolean(2, 0, true);
  s.SetDate(3, 0, EncodeDate(2020, 5, 6));
  first.Save(Path("a.xlsx"));

  // The workbook read is a temporary that is gone after this statement, so the copy must hold all
  // it needs by itself.
  TWritableWorkbook copy = TWritableWorkbook::FromWorkbook(TWorkbook::Open(Path("a.xlsx")));
  copy.Sheet(0).SetText(0, 1, "nieuw");
  // Saved over the very file it was read from, so the new file may not depend on the old one still
  // being there.
  copy.Save(Path("a.xlsx"));
  const TWorkbook read = TWorkbook::Open(Path("a.xlsx"));
  const TWorksheet& back = read.Sheet(0);
  EXPECT_EQ(back.CellText(0, 0), "NAAM");
  EXPECT_EQ(back.CellText(1, 0), "0.4");
  // Booleans and dates must keep their kind through two saves and not turn into plain numbers.
  EXPECT_EQ(back.Cell(2, 0).Kind, TCellKind::Boolean);
  EXPECT_EQ(back.Cell(3, 0).Kind, TCellKind::Date);
  EXPECT_DOUBLE_EQ(back.Cell(3, 0).Number, EncodeDate(2020, 5, 6));
  EXPECT_EQ(back.CellText(0, 1), "nieuw");
}

}  // namespace
}  // namespace workbookwriter_test
}  // namespace wexa
