/*
 * Exercises the report definitions, which live in three globals: the built-in DefaultReport, the
 * list UserReports and the settings in ReportOutputOptions. The fixture initialises them before
 * each test and frees them afterwards, so a test starts from the built-in definition and no user
 * reports. Tests then add user reports through one helper, or create, copy and free reports of
 * their own that never enter the list. Lookup and listing are checked against these globals,
 * including after they have been freed.
 */
#include "core/attributes/rapportdefinities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wexa {
namespace {

class ReportDefinitions : public ::testing::Test {
 protected:
  void SetUp() override { InitializeReportDefinitions(); }
  // Also runs after the test that has already called FreeReportDefinitions itself, so freeing
  // twice in a row has to work.
  void TearDown() override { FreeReportDefinitions(); }

  // Appends in call order, which the lookup test depends on. The returned pointer is for
  // comparison only: the report stays in UserReports, and no test frees it separately.
  static TReport* AddUserReport(const std::string& name, bool deleted = false) {
    TReport* report = CreateReport();
    report->Naam = name;
    report->Deleted = deleted;
    UserReports.push_back(report);
    return report;
  }
};

TEST_F(ReportDefinitions, TheBuiltInDefinition) {
  ASSERT_NE(DefaultReport, nullptr);
  EXPECT_EQ(DefaultReport->Naam, "Wexa");
  EXPECT_TRUE(UserReports.empty());
  const std::vector<int32_t> firstNodeColumns(DefaultReport->Lijst(aoKnooppunt).begin(),
                                              DefaultReport->Lijst(aoKnooppunt).begin() + 8);
  EXPECT_EQ(firstNodeColumns, (std::vector<int32_t>{102, 111, 120, 201, 202, 207, 204, 205}))
      << "207 stands before 204";
  // Each row pins a list's length and both ends instead of its full contents.
  const struct {
    TAttribuutObject kind;
    std::size_t count;
    int32_t first;
    int32_t last;
  } lists[] = {{aoKnooppunt, 42, 102, 343},   {aoKabel, 44, 102, 343},        {aoHoofdkabel, 10, 101, 241},
               {aoLink, 19, 102, 230},        {aoSmoorspoel, 31, 102, 289},    {aoTrafo, 34, 102, 289},
               {aoSpecialTrafo, 34, 102, 289}, {aoNetvoeding, 19, 102, 343},    {aoSyngen, 19, 102, 343},
               {aoAsyngen, 17, 102, 343},     {aoAsynmot, 18, 102, 343},       {aoBelasting, 19, 102, 343},
               {aoCondensator, 15, 102, 289}, {aoNulTrafo, 15, 102, 289},      {aoAansluiting, 42, 102, 343},
               {aoAccu, 20, 102, 343},        {aoPV, 17, 102, 343},            {aoLastschakelaar, 4, 102, 161},
               {aoSmeltveiligheid, 5, 102, 161}, {aoVermogenschakelaar, 6, 102, 171}, {aoMeetveld, 9, 102, 152}};
  for (const auto& l : lists) {
    const std::vector<int32_t>& numbers = DefaultReport->Lijst(l.kind);
    // A fatal check, because front() and back() on an empty vector are undefined. Every count in
    // the table is above zero, so a matching size makes both calls valid.
    ASSERT_EQ(numbers.size(), l.count) << int(l.kind);
    EXPECT_EQ(numbers.front(), l.first) << int(l.kind);
    EXPECT_EQ(numbers.back(), l.last) << int(l.kind);
  }
  for (TAttribuutObject kind : {aoVerbinding, aoDwTrafo, aoSynMot, aoAsynmotGroep, aoWindturbine, aoTrafoBel, aoSpoel,
                                aoGedrag, aoGroei, aoPatroon, aoVerklikker, aoTekst, aoKader})
    EXPECT_TRUE(DefaultReport->Lijst(kind).empty()) << int(kind);
  // The connection list has the same length and ends as the node list (42, 102, 343). Index 5
  // tells them apart: 140 here, 207 for nodes.
  EXPECT_EQ(DefaultReport->Lijst(aoAansluiting)[5], 140);
}

TEST_F(ReportDefinitions, OutputOptionsStartValues) {
  // Two values are moved off their defaults first; otherwise the second initialisation would have
  // nothing visible to reset.
  ReportOutputOptions.Doel = 2;
  ReportOutputOptions.Word.Tabellijnen = false;
  InitializeReportDefinitions();
  EXPECT_EQ(ReportOutputOptions, TReportOptions{});
  // Equality with a fresh TReportOptions would hold whatever its defaults were, so the values
  // themselves are pinned one by one.
  const TReportOptions& o = ReportOutputOptions;
  EXPECT_EQ(o.Doel, 0);
  EXPECT_FALSE(o.AllSheets || o.AllObjects || o.Eigenschappen || o.Commentaar || o.Hyperlinks || o.Graphics ||
               o.RepeatTak);
  EXPECT_EQ(o.Sortering, 0);
  EXPECT_TRUE(o.ComplexAsReal);
  EXPECT_TRUE(o.TxtFileNaam.empty());
  EXPECT_EQ(o.Word.PageOrientation, 0);
  EXPECT_TRUE(o.Word.Tabellijnen);
  EXPECT_EQ(o.Excel.PageOrientation, 0);
  EXPECT_FALSE(o.Excel.FitPageWidth || o.Excel.Rasterlijnen);
}

TEST_F(ReportDefinitions, ANewDefinitionIsBlankWithABlankWorkingCopy) {
  TReport* report = CreateReport();
  for (const TReport* r : {static_cast<const TReport*>(report), static_cast<const TReport*>(report->EditReport)}) {
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Nieuw || r->Verwijderd || r->Deleted || r->ReadOnly);
    EXPECT_TRUE(r->Naam.empty() && r->ReportFileNaam.empty());
    for (const auto& list : r->Lijsten) EXPECT_TRUE(list.empty());
  }
  // The nesting stops after one level: a working copy has no working copy of its own.
  EXPECT_EQ(report->EditReport->EditReport, nullptr);
  FreeReport(report);
  FreeReport(nullptr);
}

TEST_F(ReportDefinitions, CopyCopiesNameFileReadOnlyAndIndependentLists) {
  TReport* source = CreateReport();
  source->Naam = "Mijn";
  source->ReportFileNaam = "/home/u/WexaReports.ini";
  source->ReadOnly = true;
  // Set on the source only, as Deleted is on the destination only, so that a copy of either mark
  // would show.
  source->Nieuw = true;
  // The repeated 102 and the 999 must arrive unchanged: copying neither removes duplicates nor
  // filters numbers.
  source->Lijst(aoKabel) = {102, 102, 999};
  TReport* destination = CreateReport();
  destination->Deleted = true;
  destination->Lijst(aoKnooppunt) = {101};
  TReport* workingCopy = destination->EditReport;
  CopyReport(*source, *destination);
  EXPECT_EQ(destination->Naam, "Mijn");
  EXPECT_EQ(destination->ReportFileNaam, "/home/u/WexaReports.ini");
  EXPECT_TRUE(destination->ReadOnly);
  EXPECT_FALSE(destination->Nieuw) << "the editor's marks stay";
  EXPECT_TRUE(destination->Deleted);
  EXPECT_EQ(destination->EditReport, workingCopy);
  EXPECT_EQ(destination->Lijst(aoKabel), (std::vector<int32_t>{102, 102, 999}));
  EXPECT_TRUE(destination->Lijst(aoKnooppunt).empty()) << "every list is replaced";
  source->Lijst(aoKabel).push_back(1);
  EXPECT_EQ(destination->Lijst(aoKabel).size(), 3u);
  // Copying onto itself must keep the lists; clearing the destination before reading the source
  // would lose them.
  CopyReport(*destination, *destination);
  EXPECT_EQ(destination->Lijst(aoKabel).size(), 3u);
  FreeReport(source);
  FreeReport(destination);
}

TEST_F(ReportDefinitions, LookUpByName) {
  // Added before its namesakes, so a lookup that ignored the deleted mark would return this one
  // instead of first.
  TReport* deleted = AddUserReport("Kabels", true);
  TReport* first = AddUserReport("Kabels");
  AddUserReport("Kabels");
  TReport* spaced = AddUserReport(" ");
  // Shares the built-in name, yet a lookup of "Wexa" must still give DefaultReport.
  TReport* ownWexa = AddUserReport("Wexa");
  const struct {
    const char* name;
    TReport* found;
  } cases[] = {{"", nullptr},      {"   ", nullptr},          {"Wexa", DefaultReport}, {"wexa", nullptr},
               {"Kabels", first},  {"kabels", nullptr},       {"Kabels ", nullptr},    {"Anders", nullptr}};
  for (const auto& c : cases) EXPECT_EQ(ZoekReport(c.name), c.found) << "'" << c.name << "'";
  EXPECT_EQ(ZoekReportOfDefault("Anders"), DefaultReport);
  EXPECT_EQ(ZoekReportOfDefault("Kabels"), first);
  (void)spaced;
  (void)ownWexa;
  // The picker offers the built-in one when asked, then the user's that are not deleted.
  const std::vector<TReport*> offered = ListAvailableReports(true);
  // Five user reports less the deleted one, plus the built-in one. Duplicate and blank names are
  // still offered.
  ASSERT_EQ(offered.size(), 5u);
  EXPECT_EQ(offered.front(), DefaultReport);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), deleted), 0);
  EXPECT_EQ(ListAvailableReports(false).size(), 4u);
}

TEST_F(ReportDefinitions, FreeingTheUserDefinitionsLeavesTheBuiltInOne) {
  AddUserReport("A");
  AddUserReport("B", true);
  FreeUserReports();
  EXPECT_TRUE(UserReports.empty());
  EXPECT_EQ(ZoekReport("A"), nullptr);
  EXPECT_EQ(ZoekReport("Wexa"), DefaultReport);
  FreeReportDefinitions();
  EXPECT_EQ(DefaultReport, nullptr);
  EXPECT_EQ(ZoekReport("Wexa"), nullptr);
  // The fallback returns DefaultReport itself, so once that is null an unmatched name gives null
  // too.
  EXPECT_EQ(ZoekReportOfDefault("Wexa"), nullptr);
}

}  // namespace
}  // namespace wexa
