/*
 * Checks the text report of a network: which tables appear, how their lines are laid out, in what
 * order the rows come, and which bytes reach the file. The fixture builds a small station network
 * for each of its tests, and a TestDefinition supplies the column numbers per object kind. Most
 * tests turn these into lines with Report, look up a table by its title with Find, and read the
 * rows at fixed distances below it. The program options must exist before the network is built,
 * which SetUp takes care of. Two tests without the fixture cover the column letters and the plain
 * writing of lines to a file.
 */
#include "core/exchange/netwerkrapport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <stdexcept>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/exchange/rapporttestnet.h"
#include "core/model/options.h"
#include "eigenmap.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

// A report definition as a map of lists.
struct TestDefinition {
  // Column numbers per object kind, in the order in which the columns are to appear.
  std::map<TAttribuutObject, std::vector<int32_t>> Lists;
  // The returned function holds a pointer to this definition and hands out views into its lists,
  // so the definition must outlive the report and stay unchanged while it is built. A kind without
  // a list gives an empty view, and so no table.
  TReportListSource Source() const {
    return [this](TAttribuutObject kind) {
      const auto it = Lists.find(kind);
      return it == Lists.end() ? std::span<const int32_t>() : std::span<const int32_t>(it->second);
    };
  }
};

class NetworkReportTest : public ::testing::Test {
 protected:
  // The part of 50 comes on top of what the station network gives the cable, so the cable has two
  // parts; the test on part columns counts on that.
  void SetUp() override {
    CreateProgramOptions();
    cable_ = rapport_test::BuildStationNetwork(net_, "Kast", "Kabel A", 100);
    AddCablePart(cable_, false)->Lengte = 50;
  }
  // Runs before the fixture's members are destroyed, so net_ is still there when the options go.
  void TearDown() override { FreeProgramOptions(); }

  std::vector<std::string> Report(const TestDefinition& d, const TTextReportSettings& settings,
                                  TBerekening calculation = bGeen) {
    TStringList lines;
    BuildNetworkReportText(*net_.net, nullptr, "Proef", d.Source(), calculation, settings, lines);
    return lines.Lines();
  }
  // Compares whole lines and returns the first match. The result -1 also serves as proof that a
  // table is absent, so check for it before adding an offset.
  static int Find(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }

  lf_test::TLFNet net_;
  TKabel* cable_ = nullptr;
};

TEST_F(NetworkReportTest, ADefinitionWithoutListsGivesTheHeaderOnly) {
  TTextReportSettings all;
  all.AllObjects = true;
  all.Eigenschappen = all.Commentaar = all.Hyperlinks = true;
  const auto lines = Report(TestDefinition{}, all);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Rapport     : Proef");
  // rfind from position 0 tests only the start of the line, as the version, date and time differ
  // from run to run.
  EXPECT_EQ(lines[1].rfind("Programma   : Wexa ", 0), 0u);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Netwerk     : ");  // never saved: no file name
  EXPECT_EQ(lines[4].rfind("Datum       : ", 0), 0u);
  EXPECT_EQ(lines[5].rfind("Tijd        : ", 0), 0u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");  // the property block without properties
  EXPECT_EQ(lines[8], "");
}

// Below a title come a dashed line, captions, units, underlines and then the rows, so the first
// row is at title + 5. The name takes 25 places and the voltage 6, each followed by a space: 33
// characters, with the dashed line one shorter.
TEST_F(NetworkReportTest, ColumnsAreFixedWidthTextLeftAndNumbersRight) {
  TestDefinition d;
  d.Lists[aoKnooppunt] = {102, 111};
  TTextReportSettings all;
  all.AllObjects = true;
  const auto lines = Report(d, all);
  const int title = Find(lines, "KNOOPPUNTEN");
  ASSERT_GE(title, 0);
  const std::string captions = std::string("Naam") + std::string(21, ' ') + " " + "  Unom" + " ";
  EXPECT_EQ(lines.at(title + 2), captions);
  EXPECT_EQ(lines.at(title + 3), std::string(25, ' ') + " " + "     V" + " ");
  EXPECT_EQ(lines.at(title + 4), std::string(25, '-') + " " + std::string(6, '-') + " ");
  EXPECT_EQ(lines.at(title + 1), std::string(captions.size() - 1, '-'));
  EXPECT_EQ(lines.at(title + 5).substr(0, 26), "MS-rail" + std::string(18, ' ') + " ");
  EXPECT_EQ(lines.at(title + 8), lines.at(title + 1));  // three nodes, then the closing line
  EXPECT_EQ(lines.at(title + 9), "");
}

// Column 161 belongs to the cable's parts and makes the table write a row for each part, two here;
// 102 belongs to the cable itself.
TEST_F(NetworkReportTest, APartColumnGivesOneRowPerCablePart) {
  TestDefinition d;
  d.Lists[aoKabel] = {102, 161};
  TTextReportSettings all;
  all.AllObjects = true;
  auto lines = Report(d, all);
  int title = Find(lines, "KABELS");
  ASSERT_GE(title, 0);
  EXPECT_EQ(lines.at(title + 5).substr(0, 7), "Kabel A");
  // 26 blanks are the 25 places of the name column and its separating space.
  EXPECT_EQ(lines.at(title + 6).substr(0, 26), std::string(26, ' '));  // the branch data only once
  EXPECT_NE(lines.at(title + 6).find("50"), std::string::npos);

  // With this setting the cable's own columns are filled on every part row.
  all.RepeatTak = true;
  lines = Report(d, all);
  title = Find(lines, "KABELS");
  EXPECT_EQ(lines.at(title + 6).substr(0, 7), "Kabel A");

  // RepeatTak is still on here, but without a part column there is nothing to repeat: the closing
  // line follows directly after the one cable row.
  d.Lists[aoKabel] = {102};
  lines = Report(d, all);
  title = Find(lines, "KABELS");
  EXPECT_EQ(lines.at(title + 6), lines.at(title + 1)) << "without part columns one row per cable";
}

// The settings start with AllObjects off. While nothing is selected the table is left out
// altogether, title included, and not written without rows.
TEST_F(NetworkReportTest, OnlySelectedObjectsUnlessAllAreAsked) {
  TestDefinition d;
  d.Lists[aoKnooppunt] = {102};
  TTextReportSettings selected;
  EXPECT_EQ(Find(Report(d, selected), "KNOOPPUNTEN"), -1);
  net_.net->KnoopLijst.at(1)->Selected = true;
  const auto lines = Report(d, selected);
  const int title = Find(lines, "KNOOPPUNTEN");
  ASSERT_GE(title, 0);
  EXPECT_EQ(lines.at(title + 5).substr(0, 7), "LS-rail");
  EXPECT_EQ(lines.at(title + 6), lines.at(title + 1));
}

// Both columns drop out for their own reason, and a table left without columns isn't written at
// all.
TEST_F(NetworkReportTest, ResultColumnsOfAnotherCalculationAndUnknownNumbersWriteNoTable) {
  TestDefinition d;
  d.Lists[aoKnooppunt] = {226, 9999};  // a load-flow voltage and a number nobody knows
  TTextReportSettings all;
  all.AllObjects = true;
  const auto lines = Report(d, all, bGeen);
  EXPECT_EQ(Find(lines, "KNOOPPUNTEN"), -1);
  EXPECT_EQ(lines.size(), 8u);  // the header without the property block
}

// Counts as a spreadsheet does, from 1 and without a zero digit: 26 single letters, then 676 pairs
// up to 702, then 17576 triples up to 18278. Numbers outside that range give an empty string.
TEST(ReportColumnLettersTest, OneToThreeLetters) {
  const std::pair<int32_t, const char*> cases[] = {{1, "A"},     {26, "Z"},     {27, "AA"}, {702, "ZZ"},
                                                   {703, "AAA"}, {18278, "ZZZ"}, {0, ""},    {18279, ""}};
  for (const auto& [n, letters] : cases) EXPECT_EQ(ReportColumnLetters(n), letters) << n;
}

TEST(ReportTextFileTest, LinesAreWrittenInTheCodePageWithCrLf) {
  const test::TEigenMap map("report");
  const auto file = map.Path() / "report.txt";
  TStringList lines;
  lines.Add("Geleidertemperatuur : 30 \u00B0C");
  lines.Add("");
  ASSERT_TRUE(WriteLinesToTextFile(lines, file.string()).Written);
  // Read as binary, so that the carriage returns are seen as they stand in the file.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The degree sign is two bytes in the list and one in the file. The literal is split before the
  // C because a hex escape takes in every hex digit that follows it, and C is one.
  EXPECT_EQ(bytes, "Geleidertemperatuur : 30 \xB0" "C\r\n\r\n");
  EXPECT_FALSE(WriteLinesToTextFile(lines, "/no/such/folder/report.txt").Written);
}

// Written straight into its file the report holds the bytes its lines give; a file that cannot
// be made is a failure that names it, and a report that fails half-way leaves the old file and
// nothing else.
TEST_F(NetworkReportTest, AReportWrittenStraightIntoItsFileHoldsTheBytesOfItsLines) {
  net_.net->KnoopLijst.at(2)->Naam = "Kast \u00E9\u00E9n";  // beyond ASCII: in the code page
  TestDefinition d;
  d.Lists[aoKnooppunt] = {102, 111};
  d.Lists[aoKabel] = {102, 161};
  TTextReportSettings all;
  all.AllObjects = true;
  const test::TEigenMap map("streamed");
  const std::filesystem::path& dir = map.Path();
  const auto bytesOf = [](const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  // The two reports are made one after the other, so a second (or a day) may turn between them.
  const auto withoutClock = [&](const std::filesystem::path& f) {
    // The pattern stops at the carriage return, so only the clock value is cut out and the line
    // ends are still compared.
    static const std::regex clock("(Datum       :|Tijd        :) [^\r]*");
    return std::regex_replace(bytesOf(f), clock, "$1");
  };
  TStringList lines;
  BuildNetworkReportText(*net_.net, nullptr, "Proef", d.Source(), bGeen, all, lines);
  ASSERT_TRUE(WriteLinesToTextFile(lines, (dir / "lines.txt").string()).Written);
  const auto streamed = dir / "streamed.txt";
  ASSERT_TRUE(WriteNetworkReportTextFile(*net_.net, nullptr, "Proef", d.Source(), bGeen, all, streamed.string()).Written);
  EXPECT_EQ(withoutClock(streamed), withoutClock(dir / "lines.txt"));
  EXPECT_NE(bytesOf(streamed).find("Kast \xE9\xE9n"), std::string::npos);

  const TCodePageWrite nowhere = WriteNetworkReportTextFile(*net_.net, nullptr, "Proef", d.Source(), bGeen, all,
                                                            (dir / "no" / "such.txt").string());
  EXPECT_FALSE(nowhere.Written);
  EXPECT_NE(nowhere.Error.find("such.txt"), std::string::npos) << nowhere.Error;
  // Breaks off when the cables are asked for, while the other kinds still get their lists.
  const TReportListSource failing = [&d](TAttribuutObject kind) {
    if (kind == aoKabel) throw std::runtime_error("broken definition");
    return d.Source()(kind);
  };
  const std::string before = bytesOf(streamed);
  EXPECT_THROW((void)WriteNetworkReportTextFile(*net_.net, nullptr, "Proef", failing, bGeen, all, streamed.string()),
               std::runtime_error);
  // The failed report was aimed at an existing file, which must keep its old content to the byte.
  EXPECT_EQ(bytesOf(streamed), before);
  // Only lines.txt and streamed.txt may be left; a third entry would be a remnant of a failed
  // attempt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

// Sorting 0 keeps the order of the node list, which the swap has turned round; sorting 3 starts at
// the supply whatever the list says.
TEST_F(NetworkReportTest, AlongTheNetworkFollowsTheSupplyOrder) {
  // The far end first in the list: only the supply order puts it last.
  std::swap(net_.net->KnoopLijst[0], net_.net->KnoopLijst[2]);
  TestDefinition d;
  d.Lists[aoKnooppunt] = {102};
  struct Case {
    int32_t sortering;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{0, {"Kast", "LS-rail", "MS-rail"}}, Case{3, {"MS-rail", "LS-rail", "Kast"}}}) {
    TTextReportSettings all;
    all.AllObjects = true;
    all.Sortering = c.sortering;
    const auto lines = Report(d, all);
    const int title = Find(lines, "KNOOPPUNTEN");
    ASSERT_GE(title, 0);
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(lines.at(title + 5 + static_cast<int>(i)).substr(0, c.names[i].size()), c.names[i]) << c.sortering;
  }
}

// The test itself doesn't ask for the groups to be determined; after a report with this column the
// network's group status must read 1.
TEST_F(NetworkReportTest, TheGroupColumnShowsTheProtectionGroup) {
  TestDefinition d;
  d.Lists[aoNetvoeding] = {132};
  TTextReportSettings all;
  all.AllObjects = true;
  const auto lines = Report(d, all);
  const int title = Find(lines, "NETVOEDINGEN");
  ASSERT_GE(title, 0);
  EXPECT_NE(lines.at(title + 5).find('1'), std::string::npos) << lines.at(title + 5);
  EXPECT_EQ(net_.net->GroepStatusGezet, 1);
}

}  // namespace
}  // namespace wexa
