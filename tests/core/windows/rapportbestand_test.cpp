/*
 * Checks how report definitions pass between a text line, the attribute lists of a TReport and the
 * [Reports] section of settings files. The line tests parse and format single reports without a
 * file. The file tests work through the shared list UserReports: reading fills it, and
 * WriteReportsFiles uses each report's ReportFileNaam to choose the file it goes back to. A new
 * report without such a name is given one in StartFolder, so that folder has to be set before the
 * write.
 */
#include "core/windows/main/rapportbestand.h"

#include <gtest/gtest.h>

#include "core/attributes/rapportdefinities.h"
#include "core/windows/main/optiesbestand.h"
#include "instellingentest.h"
#include "platform/cp1252.h"

namespace wexa {
namespace {

using ReportsFileTest = instellingen_test::SettingsFolderTest;
namespace fs = std::filesystem;

// Lets a report be released through FreeReport even when a failed ASSERT leaves the test early.
// Reports pushed into UserReports stay raw pointers, because the list holds them.
struct ReportDeleter {
  void operator()(TReport* r) const { FreeReport(r); }
};
using ReportPtr = std::unique_ptr<TReport, ReportDeleter>;

// A two-letter key takes comma-separated numbers, and one that is no number is dropped. A
// one-letter key takes characters that each stand for one attribute, so "N:12" gives 101 for '1'
// and 102 for '2', not attribute 12.
TEST(ReportLineTest, LinesOfBothFormsFillTheLists) {
  struct Case {
    const char* Line;
    TAttribuutObject List;
    std::vector<int32_t> Numbers;
  };
  const Case cases[] = {
      {"ND:101,102 CA:102,104", aoKnooppunt, {101, 102}},
      {"ND:101,102 CA:102,104", aoKabel, {102, 104}},
      {"nd:101", aoKnooppunt, {101}},
      {"ND:101,x,-5", aoKnooppunt, {101, -5}},
      {"N:12", aoKnooppunt, {101, 102}},
      {"n:12", aoKnooppunt, {101, 102}},
      {"L:ab", aoVerbinding, {0, 0}},       // a letter without entries appends 0 per character
      {"N:1z", aoKnooppunt, {101, 0}},      // a character without an entry appends 0
      {"$:0^", aoSmeltveiligheid, {131, 110}},
      {"<:no", aoVermogenschakelaar, {291, 292}},
      {"H:\u00A4\u00A5", aoAansluiting, {225, 226}},  // code page characters 164 and 165
      {"QQ:1 ZZ:7 XX:9", aoNulTrafo, {7}},
      {"3W:5 PV:6", aoDwTrafo, {5}},
  };
  for (const Case& c : cases) {
    ReportPtr report(CreateReport());
    ParseReportLine(*report, c.Line);
    EXPECT_EQ(report->Lijst(c.List), c.Numbers) << c.Line;
  }
}

TEST(ReportLineTest, WritingGivesTheTwoLetterFormWithATrailingBlankAndNoMainCables) {
  ReportPtr report(CreateReport());
  ParseReportLine(*report, "ND:101,102 CA:102,104");
  EXPECT_EQ(FormatReportLine(*report), "ND:101,102 CA:102,104 ");
  // Parsing appends to the lists and does not clear them, so the same line read twice doubles the
  // numbers. Replacing a definition needs a fresh report.
  ParseReportLine(*report, "ND:101,102 CA:102,104");
  EXPECT_EQ(report->Lijst(aoKnooppunt), (std::vector<int32_t>{101, 102, 101, 102}));

  ReportPtr mainCablesOnly(CreateReport());
  mainCablesOnly->Lijst(aoHoofdkabel) = {101, 102};
  EXPECT_EQ(FormatReportLine(*mainCablesOnly), "");
  EXPECT_EQ(JoinIntegers(std::vector<int32_t>{}), "");
}

TEST_F(ReportsFileTest, DefinitionsGoBackToTheirOwnFilesAndDeletedOnesLeave) {
  const std::string shared = Path("shared/WexaReports.ini");
  // The blanks around the first name are trimmed on reading. The value "keep" has no object key,
  // yet its entry still counts as a report, which makes three.
  Write(shared, "[Reports]\r\n Mijn rapport =ND:101\r\nBlijft=CA:161\r\nOnbekend=keep\r\n");
  StartFolder = Folder() + "start/";
  fs::create_directories(StartFolder);
  ReadReportsFile(shared);
  ReadReportsFile(Path("missing.ini"));
  ASSERT_EQ(UserReports.size(), 3u);
  EXPECT_EQ(UserReports[0]->Naam, "Mijn rapport");
  EXPECT_EQ(UserReports[0]->ReportFileNaam, shared);
  EXPECT_FALSE(UserReports[0]->ReadOnly);
  EXPECT_EQ(ZoekReport("Mijn rapport"), UserReports[0]);

  UserReports[0]->Lijst(aoKnooppunt).push_back(111);
  // Deleting only marks the report; its entry leaves the file at the next write.
  UserReports[1]->Deleted = true;
  TReport* made = CreateReport();
  made->Naam = "Nieuw";
  made->Lijst(aoTrafo) = {102};
  UserReports.push_back(made);
  TStringList errors;
  TStringList onbewaard;
  ASSERT_TRUE(WriteReportsFiles(errors, onbewaard)) << errors.Text();
  const std::string text = Read(shared);
  EXPECT_NE(text.find("Mijn rapport=ND:101,111 \r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Blijft"), std::string::npos);
  EXPECT_NE(text.find("Onbekend="), std::string::npos);
  EXPECT_EQ(made->ReportFileNaam, StartFolder + "WexaReports.ini");
  EXPECT_NE(Read(StartFolder + "WexaReports.ini").find("Nieuw=TR:102 \r\n"), std::string::npos);
  // StartFolder outlives the test, so it is emptied again for the tests that follow.
  StartFolder.clear();
}

TEST_F(ReportsFileTest, AFileThatCannotBeSavedIsNamedAndTheOthersAreStillSaved) {
  TReport* lost = CreateReport();
  lost->Naam = "A";
  // This folder is never created, which makes the write of the first report fail while the second
  // can still succeed.
  lost->ReportFileNaam = Path("no/folder/WexaReports.ini");
  lost->Lijst(aoKnooppunt) = {101};
  UserReports.push_back(lost);
  TReport* kept = CreateReport();
  kept->Naam = "B";
  kept->ReportFileNaam = Path("WexaReports.ini");
  kept->Lijst(aoKnooppunt) = {102};
  UserReports.push_back(kept);
  TReport* readOnly = CreateReport();
  readOnly->Naam = "C";
  readOnly->ReadOnly = true;
  readOnly->ReportFileNaam = Path("other.ini");
  UserReports.push_back(readOnly);
  TStringList errors;
  TStringList onbewaard;
  EXPECT_FALSE(WriteReportsFiles(errors, onbewaard));
  // Named once, with the cause the write gave.
  ASSERT_EQ(errors.Count(), 1) << errors.Text();
  // rfind with position 0 matches only at the start, so the message has to begin with the path.
  EXPECT_EQ(errors[0].rfind(Path("no/folder/WexaReports.ini") + ": ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("No such file or directory"), std::string::npos) << errors[0];
  EXPECT_NE(Read(Path("WexaReports.ini")).find("B=ND:102 "), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("other.ini")));
}

// Reading an options file also loads its [Reports] section, but marks the reports ReadOnly, unlike
// ReadReportsFile.
TEST_F(ReportsFileTest, ReportsOfAnOptionsFileAreReadOnlyAndTiedToIt) {
  Write(Path("Wexa.set"), "[Reports]\r\nBedrijf=ND:102\r\n");
  ReadOptionsFile(Path("Wexa.set"), 2);
  ASSERT_EQ(UserReports.size(), 1u);
  EXPECT_TRUE(UserReports[0]->ReadOnly);
  EXPECT_EQ(UserReports[0]->ReportFileNaam, Path("Wexa.set"));
  EXPECT_EQ(UserReports[0]->Lijst(aoKnooppunt), std::vector<int32_t>{102});
}

}  // namespace
}  // namespace wexa
