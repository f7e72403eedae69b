// The workbook commands of a macro: the run's own book 0 and workbook files in slots 1-9,
// the small set of formulas a macro may write, and what a file would lose.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/macro/macrowerkmap.h"
#include "macrotestnet.h"
#include "platform/envfile.h"
#include "testmappen.h"
#include "testpaths.h"

#if __has_include("platform/workbookwriter.h")
#include "platform/workbook.h"
#include "platform/workbookwriter.h"
// Exercises the workbook side of macros, from the formula evaluator and the check for content that
// would be lost up to complete runs. Most runs write to book 0 or a file slot, let the macro save,
// and reopen the file with TWorkbook to see what really reached the disk. Macro commands count
// rows and columns from 1 and name the row first; the cell reads here count from 0 and name the
// column first. This define is set only when the build has a workbook writer; otherwise one test
// checks that the commands report its absence.
#define WEXA_MACRO_WORKBOOK_TESTS 1
#endif

namespace wexa {
namespace macrowerkmap_test {
namespace {

namespace fs = std::filesystem;

// Gives each cell a value that reveals its address: column A holds 1, 2, 3 downward, the other
// columns 10, 20, 30. Indices start at 0, so B2 is column 1, row 1 and gives 20.
double FormulaCell(void*, int32_t col, int32_t row) { return col == 0 ? row + 1 : 10 * (row + 1); }

// Calls the evaluator directly with the cell function above, so no workbook is needed and the test
// also runs in a build without a writer.
TEST(MacroWorkbook, FormulasOfTheSmallSetAreComputed) {
  struct TCase {
    const char* Formula;
    bool Ok;
    double Value;
  };
  // SUM(A1:B2, 5) adds 1 + 2 + 10 + 20 + 5 = 38, and -B2+ 1.5 is -20 + 1.5 = -18.5. Division by
  // zero is a failure and not an infinite value. XFE is one column past XFD, the last of an Excel
  // sheet, so that range is refused. Functions outside the set and the text operator & fail as
  // well.
  const TCase cases[] = {
      {"=A1*2", true, 2},          {"=(1+2)*3-4/2", true, 7},   {"=SUM(A1:A3)", true, 6},
      {"=SUM(A1:B2, 5)", true, 38}, {"=-B2+ 1.5", true, -18.5}, {"=1/0", false, 0},
      {"=NOW()", false, 0},        {"=A1&B1", false, 0},        {"=HYPERLINK(\"x\")", false, 0},
      {"=SUM(A1:XFE2)", false, 0},  {"=((((1))))", true, 1},     {"=", false, 0},
  };
  for (const TCase& c : cases) {
    double v = -1;
    EXPECT_EQ(EvaluateMacroCellFormula(c.Formula, &FormulaCell, nullptr, v), c.Ok) << c.Formula;
    // The value has a meaning only on success, so it is not looked at after a failure.
    if (c.Ok) EXPECT_DOUBLE_EQ(v, c.Value) << c.Formula;
  }
}

// The check takes the raw bytes of a file. The last three strings are no real archives, only a
// start and a part name, which shows that finding the name is enough to decide.
TEST(MacroWorkbook, FilesHoldingWhatABookDropsAreRecognised) {
  EXPECT_TRUE(WorkbookFileWouldLoseContent(std::string("\xD0\xCF\x11\xE0rest", 8)));
  EXPECT_TRUE(WorkbookFileWouldLoseContent("PK....xl/charts/chart1.xml...."));
  EXPECT_TRUE(WorkbookFileWouldLoseContent("PK....xl/vbaProject.bin...."));
  EXPECT_FALSE(WorkbookFileWouldLoseContent("PK....xl/worksheets/sheet1.xml...."));
}

#ifdef WEXA_MACRO_WORKBOOK_TESTS

// An empty directory for the running test, with a network whose file name points into it. The
// network file itself does not exist; only its directory is needed, to resolve names such as
// 'in.xlsx'.
struct TBookDir {
  fs::path Dir;
  macro_test::TMacroNet Net;
  TBookDir() {
    Dir = test::RunMap() / "macro-workbook" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    Net.t.net->FileNaam = (Dir / "net.wnf").string();
  }
};

// One run mixes good and refused commands in slot 1. Each refused line leaves a message and the
// next line goes on, so the final TEXT still prints the values read.
TEST(MacroWorkbook, WritesASlotAndReadsItBack) {
  // Declared first, so the program options are there before the run and are freed only after the
  // directory and network struct has gone.
  const macro_test::TProgramOptionsScope options;
  TBookDir d;
  {
    TWritableWorkbook book;
    book.AddSheet("Data").SetNumber(0, 0, 21);
    book.Save(d.Dir / "in.xlsx");
  }
  // Cell A1 holds 21, so the formula gives 42, which READ returns. Opening the occupied slot again
  // is refused and leaves the first book in place. Nothing in the macro names a save: CLOSE writes
  // the changes back.
  const auto r = macro_test::RunOn(
      d.Net,
      "OPEN(1, 'in.xlsx')\nOPEN(1, 'in.xlsx')\nWRITE(1, 1, 2, 3, '=A1*2')\nWRITE(1, 1, 3, 1, 'tekst')\nWRITE(1, 1, 4, 1, TRUE)\n"
      "WRITE(1, 1, 5, 1, '=NOW()')\nREAD(1, 1, 2, 3, x)\nREAD(1, 1, 3, 1, s)\nTITLE(1, 1, '1234567890123456789012345678901234567890')\n"
      "GETTITLE(1, 1, t)\nGETSHEETS(1, n)\nTITLE(1, 9, 'x')\nCLOSE(1)\nTITLE(2, 1, 'x')\nOPEN(3, 'missing.xlsx')\n"
      "TEXT(x, ' ', s, ' ', LENGTH(t), ' ', n)");
  // The title of 40 characters comes back as 31, the longest sheet name Excel permits.
  EXPECT_EQ(r.Output, std::vector<std::string>{"42 tekst 31 1"});
  EXPECT_EQ(r.Messages, (std::vector<std::string>{
                            "Index bezet in uitvoering van regel 2: OPEN(1, 'in.xlsx')",
                            "Onjuist werkblad in uitvoering van regel 6: WRITE(1, 1, 5, 1, '=NOW()')",
                            "Onjuist werkblad in uitvoering van regel 12: TITLE(1, 9, 'x')",
                            "Bestand niet geopend in uitvoering van regel 14: TITLE(2, 1, 'x')",
                            "Bestand bestaat niet in uitvoering van regel 15: OPEN(3, 'missing.xlsx')"}));
  const TWorkbook back = TWorkbook::Open(d.Dir / "in.xlsx");
  EXPECT_EQ(back.Sheet(0).Name(), "1234567890123456789012345678901");
  // The macro wrote to row 2, column 3, which is column 2, row 1 here. The file holds the outcome
  // 42 as a number.
  EXPECT_EQ(back.Sheet(0).CellText(2, 1), "42");
  EXPECT_EQ(back.Sheet(0).Cell(2, 1).Kind, TCellKind::Number);
  EXPECT_EQ(back.Sheet(0).CellText(0, 2), "tekst");
  EXPECT_EQ(back.Sheet(0).CellText(0, 3), "TRUE");
}

// Opening and changing such a book is permitted and gives no message; the refusal comes when it
// would be saved. SAVEAS to an .xls name is refused as well.
TEST(MacroWorkbook, NeverWritesOverWhatItWouldLose) {
  const macro_test::TProgramOptionsScope options;
  TBookDir d;
  {
    TWritableWorkbook book;
    book.AddSheet("Data").SetNumber(0, 0, 1);
    book.Save(d.Dir / "chart.xlsx");
  }
  // A workbook with a chart part: its bytes name the part.
  std::string bytes = ReadFileBytes(d.Dir / "chart.xlsx");
  // Text added at the end is no real chart, but the check looks for the part name among the bytes,
  // so this stands in for one.
  bytes += "xl/charts/chart1.xml";
  WriteFileAtomically(d.Dir / "chart.xlsx", bytes);
  // Taken after the addition, to compare the file with exactly what the macro found.
  const std::string before = ReadFileBytes(d.Dir / "chart.xlsx");
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  const auto r = macro_test::RunOn(d.Net, "OPEN(1, 'chart.xlsx')\nWRITE(1, 1, 1, 1, 2)\nCLOSE(1)\nSAVEAS(0, 'old.xls')");
  EXPECT_EQ(r.Messages, (std::vector<std::string>{"Fout bij opslaan van Excel-bestand in uitvoering van regel 3: CLOSE(1)",
                                                  "Fout bij opslaan van Excel-bestand in uitvoering van regel 4: SAVEAS(0, 'old.xls')"}));
  // The written cell is lost and the original stays whole, which is the intended choice between
  // the two.
  EXPECT_EQ(ReadFileBytes(d.Dir / "chart.xlsx"), before);
  EXPECT_FALSE(fs::exists(d.Dir / "old.xls"));
}

// What a workbook holds comes back after a macro saves it, a NUL inside a text included; what
// the book could not save (a sheet name the writer refuses) is said when it is opened.
TEST(MacroWorkbook, AnOpenedBookSavesWhatItHeldOrSaysWhyNot) {
  // The fixtures are copied first, because CLOSE writes to the file it opened.
  const macro_test::TProgramOptionsScope options;
  TBookDir d;
  const fs::path fixtures = fs::path(testpaths::FixturesDir()) / "hostile";
  fs::copy_file(fixtures / "workbook-text-with-nul.xlsx", d.Dir / "nul.xlsx");
  fs::copy_file(fixtures / "workbook-sheet-name-apostrophe.xlsx", d.Dir / "blad.xlsx");
  const auto r = macro_test::RunOn(d.Net, "OPEN(1, 'nul.xlsx')\nWRITE(1, 1, 5, 1, 'x')\nCLOSE(1)\nOPEN(2, 'blad.xlsx')");
  ASSERT_EQ(r.Messages.size(), 2u);
  EXPECT_EQ(r.Messages[0].find(" in uitvoering van regel 4: OPEN(2, 'blad.xlsx')") != std::string::npos, true)
      << r.Messages[0];
  EXPECT_EQ(r.Messages[1], "Werkmap " + (d.Dir / "blad.xlsx").string() +
                               ": Ongeldige bladnaam \"'Blad\": bladnaam begint of eindigt met een apostrof");
  const TWorkbook back = TWorkbook::Open(d.Dir / "nul.xlsx");
  // The length 7 is needed: built from the literal alone, the string would end at the NUL after
  // "voor".
  EXPECT_EQ(back.Sheet(0).CellText(0, 0), std::string("voor\0na", 7));
  EXPECT_EQ(back.Sheet(0).CellText(0, 1), "A");
  EXPECT_EQ(back.Sheet(0).CellText(0, 2), "a\rb");
  EXPECT_EQ(back.Sheet(0).CellText(0, 4), "x");
}

// Book 0 has no file name of its own, so at the end of the run the user is asked where to save it,
// and the saved file is then passed to the OpenDocument hook.
TEST(MacroWorkbook, BookZeroIsOfferedForSavingAtTheEnd) {
  const macro_test::TProgramOptionsScope options;
  TBookDir d;
  TScriptedUserInterface ui;
  // One prepared answer: the macro has no save command, so this question can come only from the
  // end of the run.
  ui.AnswerSaveFile(true, (d.Dir / "result.xlsx").string());
  const TUserInterfaceScope scope(ui);
  TMacroHooks hooks;
  std::string opened;
  hooks.OpenDocument = [&](const std::string& f) { opened = f; };
  // STORE puts texts in table 1, PUT lays three of them in the first row of sheet 2, GET fetches
  // that row into table 5 and RESTORE reads the second one back. The formatting commands in
  // between are checked only for giving no message.
  const auto r = macro_test::RunOn(
      d.Net,
      "SETSCREENUPDATING(FALSE)\nWRITE(0, 1, 1, 1, 'Knooppunt')\nWRITE(0, 1, 1, 2, 'U')\nBOLD(0, 1, 1, 1, 1, 2)\n"
      "LOADFLOW\nSET(r, 2)\nFOR(NODE, k)\nWRITE(0, 1, r, 1, k.NAME)\nWRITE(0, 1, r, 2, k.UA)\nADD(r, 1)\nEND\n"
      "FONTCOLOR(0, 1, 2, 2, 4, 2, 12)\nALIGN(0, 1, 1, 1, 4, 2, 22)\nMERGE(0, 1, 6, 1, 6, 2)\nBORDER(0, 1, 1, 1, 4, 2)\n"
      "FIT(0, 1, 1, 1, 4, 2)\nADDFORMATCONDITION(0, 1, 2, 2, 4, 2, 1, 6, '220', 12, 0)\nSTORE(1, 0, 0, 'waar')\n"
      "STORE(1, 0, 1, '1,5')\nSTORE(1, 0, 2, '871234567890123456')\nPUT(1, 0, 0, 0, 2, 0, 2, 1, 1)\n"
      "GET(0, 2, 1, 1, 1, 3, 5, 0, 0)\nRESTORE(5, 0, 1, x)\nTEXT(x)\nADDSHEETS(2)\nGETSHEETS(0, n)\nTEXT(n)",
      hooks);
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  // ADDSHEETS(2) leads to 5, so the book had three sheets before it.
  EXPECT_EQ(r.Output, (std::vector<std::string>{"1,5", "5"}));
  EXPECT_EQ(opened, (d.Dir / "result.xlsx").string());
  const TWorkbook back = TWorkbook::Open(d.Dir / "result.xlsx");
  ASSERT_EQ(back.SheetCount(), 5);
  EXPECT_EQ(back.Sheet(0).CellText(0, 0), "Knooppunt");
  // The node rows start at row 2 in the order MV, K1, K2, so K1 stands in row 3, index 2 here.
  EXPECT_EQ(back.Sheet(0).CellText(0, 2), "K1");
  EXPECT_EQ(back.Sheet(0).Cell(1, 2).Kind, TCellKind::Number);
  // Texts get a type on their way to the sheet: 'waar' becomes a boolean and '1,5' a number, shown
  // with a point in the file. The 18-digit code stays text, as a number would not keep all its
  // digits.
  EXPECT_EQ(back.Sheet(1).Cell(0, 0).Kind, TCellKind::Boolean);
  EXPECT_EQ(back.Sheet(1).CellText(1, 0), "1.5");
  EXPECT_EQ(back.Sheet(1).Cell(2, 0).Kind, TCellKind::Text);
}

// COPY lands a block of any sheet on a sheet of book 0: values where the source has them,
// emptied cells where it has none, also when source and target are the same sheet; a block
// that would stand beyond the grid is refused whole.
TEST(MacroWorkbook, CopyPutsTheBlockWithItsEmptyCells) {
  // Sheet 1 starts with 'a' in A1 and 7 in B2, so two of the four cells in the copied block are
  // empty.
  const macro_test::TProgramOptionsScope options;
  TBookDir d;
  const auto r = macro_test::RunOn(
      d.Net,
      "WRITE(0, 1, 1, 1, 'a')\nWRITE(0, 1, 2, 2, 7)\nWRITE(0, 2, 2, 1, 'weg')\nWRITE(0, 2, 9, 9, 'blijft')\n"
      "COPY(0, 1, 1, 1, 2, 2, 2, 1, 1)\nCOPY(0, 1, 1, 1, 2, 2, 1, 2, 2)\nCOPY(0, 1, 1, 1, 2, 2, 2, 1048576, 1)\n"
      "SAVEAS(0, 'kopie.xlsx')");
  // Row 1048576 is the last of a sheet, and a block of two rows would need one more. Only this
  // COPY is refused; the SAVEAS after it still runs.
  EXPECT_EQ(r.Messages, std::vector<std::string>{"Onjuist werkblad in uitvoering van regel 7: COPY(0, 1, 1, 1, 2, 2, 2, 1048576, 1)"});
  const TWorkbook back = TWorkbook::Open(d.Dir / "kopie.xlsx");
  const TWorksheet& two = back.Sheet(1);
  EXPECT_EQ(two.CellText(0, 0), "a");
  EXPECT_EQ(two.CellText(1, 1), "7");
  EXPECT_EQ(two.Cell(0, 1).Kind, TCellKind::Empty);  // "weg" was where the source is empty
  // I9 lies outside the target block A1:B2, so the copy must leave it alone.
  EXPECT_EQ(two.CellText(8, 8), "blijft");
  // Copied onto itself one down and right: a snapshot of the block, not a smear.
  const TWorksheet& one = back.Sheet(0);
  EXPECT_EQ(one.CellText(0, 0), "a");
  // The block A1:B2 lands on B2:C3 and overlaps itself in B2. Copying cell by cell would first put
  // 'a' in B2 and then carry that to C3; the 7 expected there shows that the source was read
  // completely before writing.
  EXPECT_EQ(one.CellText(1, 1), "a");
  EXPECT_EQ(one.Cell(2, 1).Kind, TCellKind::Empty);
  EXPECT_EQ(one.CellText(2, 2), "7");
}

#else

// Two failing writes give one message, for the first line only, so a macro with many workbook
// lines does not flood the user.
TEST(MacroWorkbook, WithoutAWriterTheCommandsSaySo) {
  const macro_test::TProgramOptionsScope options;
  macro_test::TMacroNet n;
  const auto r = macro_test::RunOn(n, "WRITE(0, 1, 1, 1, 5)\nWRITE(0, 1, 1, 1, 6)");
  EXPECT_EQ(r.Messages, std::vector<std::string>{"Fout bij opstarten van Excel in uitvoering van regel 1: WRITE(0, 1, 1, 1, 5)"});
}

#endif

}  // namespace
}  // namespace macrowerkmap_test
}  // namespace wexa
