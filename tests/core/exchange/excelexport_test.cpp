// The workbook service and the export frame: cell references, texts that stay texts, sheet
// names, alignment codes, the cell conversions, and saving and letting go of a workbook.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

#include "core/attributes/attributen.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/excelexport.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "exporttesthulp.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"

namespace wexa {
namespace excelexport_test {
namespace {

using namespace export_test;

TEST(ExcelService, CellNamesAndColumnLettersCoverEveryColumn) {
  // The pairs lie on both sides of each change in the number of letters: 26 is Z and 27 is AA, 702
  // is ZZ and 703 is AAA. XFD is the last column of the xlsx format.
  const std::tuple<int, int, const char*> cells[] = {{1, 1, "A1"},     {5, 26, "Z5"},       {1, 27, "AA1"},
                                                     {3, 702, "ZZ3"},  {1, 703, "AAA1"},    {10, 16384, "XFD10"}};
  for (const auto& [row, col, name] : cells) {
    EXPECT_EQ(GetExcelCellName(row, col), name);
    // Names are made from a row and column counted from 1, while parsing gives the column first
    // and counts both from 0. Starting at -1 shows a result that was never filled in.
    int32_t c = -1, r = -1;
    ParseExcelCellName(name, c, r);
    EXPECT_EQ(c, col - 1);
    EXPECT_EQ(r, row - 1);
  }
  // Column counts above 16000 are held at 16000, so 20000 gives the same letters.
  const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {702, "ZZ"},
                                                 {703, "AAA"}, {16000, "WQJ"}, {20000, "WQJ"}};
  for (const auto& [n, text] : letters) EXPECT_EQ(ExcelColumnLetters(n), text) << n;
  // In turn: nothing, digits before letters, row 0, one column beyond XFD, one row beyond 1048576,
  // and a trailing space.
  for (const char* bad : {"", "1A", "A0", "XFE1", "A1048577", "A1 "}) {
    int32_t c = 0, r = 0;
    EXPECT_THROW(ParseExcelCellName(bad, c, r), EWexaError) << bad;
  }
}

// Texts that a spreadsheet would take as a formula, a number or a date reach the file as the
// text they are, without an apostrophe and without a formula element.
TEST(ExcelService, EveryTextIsAStringCellExactlyAsHeld) {
  const fs::path dir = TestFolder();
  const std::vector<std::string> texts = {"=1+1", "+1", "-2", "@A1", "=cmd|' /C calc'!A0", "0012",
                                          "12345678901234567890", "1234", "(12)", "05-03-2020"};
  ASSERT_TRUE(OpenExcelWorkbook("Wexa", 0));
  ActivateExcelWorksheet(1);
  // One column with a row for each text. The block counts from 1, whereas the cells read back
  // below count from 0, with the column first.
  TExcelBlock block(static_cast<int32_t>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) block.SetText(static_cast<int32_t>(i) + 1, 1, texts[i]);
  SetExcelRangeValue(block, "A1", GetExcelCellName(static_cast<int32_t>(texts.size()), 1));
  const fs::path file = dir / "teksten.xlsx";
  SaveExcelWorkbookAs(file.string());
  DisconnectExcel();

  // The file is read by the program's own reader and by an outside one, so a mistake shared by
  // writer and reader cannot hide.
  const TWorkbook ours = TWorkbook::Open(file);
  const auto theirs = ReadBackWorkbook(file);
  EXPECT_EQ(theirs.at("formulas"), 0);
  const auto& cells = theirs.at("sheets").at(0).at("cells");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string at = "A" + std::to_string(i + 1);
    EXPECT_EQ(cells.at(at).at("t"), "s") << texts[i];
    EXPECT_EQ(cells.at(at).at("v"), texts[i]);
    const TCellValue v = ours.Sheet(0).Cell(0, static_cast<int32_t>(i));
    EXPECT_EQ(v.Kind, TCellKind::Text) << texts[i];
    EXPECT_EQ(v.Text, texts[i]);
  }
}

TEST(ExcelService, SheetNamesAreCutAndCleaned) {
  ASSERT_TRUE(OpenExcelWorkbook("", 2));
  EXPECT_EQ(GetExcelWorksheetCount(), 3);  // one of its own and two more
  ActivateExcelWorksheet(1);
  // A sheet name may hold 31 characters in a spreadsheet; the return value is the name really
  // given.
  EXPECT_EQ(SetExcelWorksheetName(std::string(40, 'x')), std::string(31, 'x'));
  ActivateExcelWorksheet(2);
  EXPECT_EQ(SetExcelWorksheetName("a/b:c"), "a_b_c");
  ActivateExcelWorksheet(3);
  // An empty name leaves the sheet with the name it had.
  const std::string before = GetExcelWorksheetName();
  EXPECT_EQ(SetExcelWorksheetName(""), before);
  EXPECT_THROW(SetExcelWorksheetName("A_B_C"), EWexaError);  // the name of sheet 2, in other case
  EXPECT_THROW(ActivateExcelWorksheet(4), EWexaError);
  // The open workbook belongs to the service and not to the test, so it has to be let go before
  // the next test opens one.
  DiscardExcelWorkbook();
}

TEST(ExcelService, AlignmentCodesActOnlyForTheirDigits) {
  ASSERT_TRUE(OpenExcelWorkbook("", 0));
  ActivateExcelWorksheet(1);
  // The tens digit sets the vertical alignment and the units digit the horizontal one: 12 is top
  // and centre. A units digit of 4 voids the whole code, so 14 does not even set the top.
  const std::tuple<int, THorizontalAlignment, TVerticalAlignment> codes[] = {
      {3, THorizontalAlignment::Right, TVerticalAlignment::Bottom},
      {30, THorizontalAlignment::General, TVerticalAlignment::Bottom},
      {12, THorizontalAlignment::Centre, TVerticalAlignment::Top},
      {21, THorizontalAlignment::Left, TVerticalAlignment::Centre},
      {0, THorizontalAlignment::General, TVerticalAlignment::Bottom},
      {4, THorizontalAlignment::General, TVerticalAlignment::Bottom},
      {14, THorizontalAlignment::General, TVerticalAlignment::Bottom},
      {34, THorizontalAlignment::General, TVerticalAlignment::Bottom}};
  int32_t row = 0;
  for (const auto& [code, horizontal, vertical] : codes) {
    ++row;
    // Each code gets a cell of its own, so no alignment is left over from the code before.
    const std::string cell = GetExcelCellName(row, 1);
    SetExcelCellAlignment(cell, code);
    const TCellStyle s = CurrentExcelWorksheet()->Style(0, row - 1);
    EXPECT_EQ(s.Horizontal, horizontal) << code;
    EXPECT_EQ(s.Vertical, vertical) << code;
  }
  // A vertical code 3 asks for the bottom, which is also the spreadsheet's default.
  SetExcelCellAlignment("B1", 33);
  EXPECT_EQ(CurrentExcelWorksheet()->Style(1, 0).Horizontal, THorizontalAlignment::Right);
  DiscardExcelWorkbook();
}

TEST(ExportFrame, CellConversions) {
  const auto k = [](std::initializer_list<int8_t> v) { return std::vector<int8_t>(v); };
  // Only conductors that differ from their own position are written. In the second row positions 1
  // and 2 are exchanged, giving f1-L2 and f2-L1; a 0 leaves the part after the dash empty.
  const std::pair<std::vector<int8_t>, const char*> connections[] = {
      {k({1, 2, 3, 4, 5, 6, 7, 8, 9}), ""},
      {k({2, 1, 3, 4, 5, 6, 7, 8, 9}), "f1-L2; f2-L1"},
      {k({1, 2, 3, 4, 4, 6, 7, 8, 9}), "s-N"},
      {k({1, 2, 3, 4, 5, 9, 7, 8, 6}), "ha1-h4; ha4-h1"},
      {k({1, 2, 0}), "f3-"}};
  for (const auto& [terminals, text] : connections) EXPECT_EQ(ConductorMappingText(terminals), text);
  EXPECT_EQ(AuxiliaryConductorFlagsText(true, false, true, false), "h1-h3");
  EXPECT_EQ(AuxiliaryConductorFlagsText(false, false, false, false), "");
  // All four true gives 1, all four false gives 0, and a mixture gives 2.
  EXPECT_EQ(CombinedSwitchState(true, true, true, true), 1);
  EXPECT_EQ(CombinedSwitchState(false, false, false, false), 0);
  EXPECT_EQ(CombinedSwitchState(true, false, true, true), 2);
  // The unit goes only when a plain number and a space stand before it. 3 x 25 A and E5 A are not
  // plain numbers, and 10kVA has no space, so they stay whole.
  const std::pair<const char*, const char*> units[] = {
      {"10 kVA", "10"}, {"0,4 kV", "0,4"}, {"3 x 25 A", "3 x 25 A"}, {"10kVA", "10kVA"}, {"230 V", "230"}, {"E5 A", "E5 A"}};
  for (const auto& [text, stripped] : units) EXPECT_EQ(StripUnitSuffix(text), stripped) << text;

  TMeetveld node;  // any object with particulars
  // A valid date comes out with day and month exchanged, and a time after it is kept. Day 32 and
  // the year 1900 pass unchanged. The last row shows that slashes before the name are skipped and
  // that a unit is dropped here too.
  const std::pair<const char*, const char*> remarks[] = {
      {"datum=05-03-2020", "03-05-2020"},  {"datum=32-01-2020", "32-01-2020"}, {"datum=05-03-1900", "05-03-1900"},
      {"datum=05-03-2020 8:15", "03-05-2020 8:15"}, {"//datum=10 kW", "10"}};
  TScopedLocaleSettings dutch(DefaultLocaleSettings());
  for (const auto& [line, expected] : remarks) {
    node.Bijzonderheden.Clear();
    node.Bijzonderheden.Add(line);
    EXPECT_EQ(ExportRemarkValue(&node, "Datum").Text, expected) << line;
  }
  EXPECT_TRUE(ExportRemarkValue(&node, "elders").IsEmpty());
}

TEST(ExportFrame, MeasurementNamesKeepTheNewestDates) {
  TMeetveld field;
  for (int d = 0; d < 150; ++d) {
    // Months of 28 days keep every date valid and rising. The limit of 140 drops d = 0 to 9, so d
    // = 10 comes first, 11-01, and d = 149 last: 149 % 28 + 1 = 10 and 149 / 28 + 1 = 6.
    const int day = d % 28 + 1, month = d / 28 + 1;
    field.Metingen.Add((day < 10 ? "0" : "") + std::to_string(day) + "-" + (month < 10 ? "0" : "") + std::to_string(month) +
                       "-2021=" + std::to_string(d) + " A");
  }
  TStringList names;
  TScopedLocaleSettings dutch(DefaultLocaleSettings());
  CollectMeasurementNames({&field}, names);
  ASSERT_EQ(names.Count(), 140);
  EXPECT_EQ(names[0], "11-01-2021");  // the 11th of 150 dates, the oldest one left
  EXPECT_EQ(names[139], "10-06-2021");
}

TEST(ExcelService, SavingReplacesOnlyWorkbooksAndNamesTheFileOnFailure) {
  const fs::path dir = TestFolder();
  const fs::path network = dir / "net.wnf";
  std::ofstream(network) << "W7.15\nNETWORK\n";
  const fs::path sheet = dir / "oud.xlsx";
  ASSERT_TRUE(OpenExcelWorkbook("", 0));
  SaveExcelWorkbookAs(sheet.string());
  EXPECT_NO_THROW(SaveExcelWorkbookAs(sheet.string()));  // a workbook is replaced
  // A try block instead of EXPECT_THROW, because the message must be examined too: it has to name
  // the file.
  try {
    SaveExcelWorkbookAs(network.string());
    ADD_FAILURE() << "a network file was overwritten";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find(network.string()), std::string::npos);
  }
  // The old bytes are still there, so the refusal came before anything was written to the file.
  EXPECT_EQ(ReadFileBytes(network), "W7.15\nNETWORK\n");
  EXPECT_THROW(SaveExcelWorkbookAs((dir / "geen-map" / "x.xlsx").string()), EWexaError);
  DiscardExcelWorkbook();
  // The number goes before the extension, and only when the name is already taken.
  EXPECT_EQ(MakeUniqueFileName(sheet.string()), (dir / "oud (2).xlsx").string());
  EXPECT_EQ(MakeUniqueFileName((dir / "nieuw.xlsx").string()), (dir / "nieuw.xlsx").string());
}

TEST(ExportFrame, ResultWorkbookNameCarriesDaysAndSeconds) {
  // The whole part counts days and the fraction is the time of day. From 36526, 1 January 2000, to
  // 36557 is 31 days, and the fraction is 100 seconds, hence 31_100.
  const double at = 36557.0 + 100.0 / 86400.0;  // 1 February 2000, 00:01:40
  EXPECT_EQ(ResultWorkbookName("/netten/Wijk.wnf", b9LF, at), "/netten/Wijk, loadflow 31_100.xlsx");
  EXPECT_EQ(ResultWorkbookName("/netten/Wijk.wnf", bLS, 36526.0), "/netten/Wijk, netbelasting 0_0.xlsx");
}

// Letting go of a workbook nobody saved: it is offered from the temporary folder when the
// program can show documents, and nothing is written in batch mode.
TEST(ExcelService, DisconnectOffersAnUnsavedWorkbookOnlyWhenDocumentsCanBeShown) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  ProgramOptions->Dir_Temp = dir.string();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  std::vector<std::string> opened;
  // Sets the hook, queues one Yes, and lets go of a workbook that was never saved. An ASSERT in
  // here leaves only the lambda, so the callers check the number of opened files themselves.
  const auto offered = [&] {
    OpenDocumentHook = [&opened](const std::string& f) {
      opened.push_back(f);
      return true;
    };
    ui.AnswerMessage(mrYes);
    ASSERT_TRUE(OpenExcelWorkbook("Wexa", 0));
    DisconnectExcel();
  };
  offered();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (dir / "Wexa.xlsx").string());
  EXPECT_EQ(TWorkbook::Open(opened[0]).SheetCount(), 1);
  // A closed workbook is not offered; nor is anything without the hook.
  ASSERT_TRUE(OpenExcelWorkbook("Wexa", 0));
  CloseExcelWorkbook();
  DisconnectExcel();
  // The hook holds a reference to the local list, so it must not stay set after the test ends.
  OpenDocumentHook = nullptr;
  ASSERT_TRUE(OpenExcelWorkbook("Wexa", 0));
  DisconnectExcel();
  EXPECT_EQ(opened.size(), 1u);
  // Wexa.xlsx already exists from the first offer, so a further save would have taken this name.
  EXPECT_FALSE(fs::exists(dir / "Wexa (2).xlsx"));
  EXPECT_EQ(ui.Pending(), 0u);
  // A temporary folder all may write: the workbook goes into a folder of the user's own there,
  // where no other user reads it or puts a link under its name.
  const fs::path shared = dir / "gedeeld";
  // The mode is set in a separate step, as the umask limits the rights of a newly made folder.
  // 01777 lets everyone write and adds the sticky bit.
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 01777);
  ProgramOptions->Dir_Temp = shared.string();
  offered();
  OpenDocumentHook = nullptr;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], (shared / ("wexa-" + std::to_string(::geteuid())) / "Wexa.xlsx").string());
  EXPECT_FALSE(fs::exists(shared / "Wexa.xlsx"));
  FreeProgramOptions();
}

}  // namespace
}  // namespace excelexport_test
}  // namespace wexa
