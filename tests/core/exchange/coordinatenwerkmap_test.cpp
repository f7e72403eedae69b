// The coordinates workbook read back by openpyxl: the five sheets, their captions, rows,
// series labels and point columns with their limits, and digit names kept as text.
#include "core/exchange/coordinatenwerkmap.h"

#include <gtest/gtest.h>

#include "core/calc/lftestnet.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/annotaties.h"
#include "core/model/options.h"
#include "exporttesthulp.h"
#include "platform/uifake.h"

namespace wexa {
namespace coordinatenwerkmap_test {
namespace {

using namespace export_test;

// Point i lies at x0 + i and 463000 + i, so every point of a series is different.
TGeoSerie Series(int points, double x0) {
  TGeoSerie s;
  for (int i = 0; i < points; ++i) s.push_back(new TGeoPunt{x0 + i, 463000.0 + i});
  return s;
}

TEST(CoordinatesWorkbook, SheetsRowsAndPointLimits) {
  CreateProgramOptions();
  const fs::path dir = TestFolder();
  ProgramOptions->Dir_Temp = dir.string();
  ProgramOptions->Geo_TussenpuntenWeergave = true;
  ProgramOptions->Geo_MoffenWeergave = true;
  lf_test::TLFNet net;
  TKnooppunt* a = net.Node(0.4);
  // Twenty digits do not fit a double exactly, and the zeros in front of the ID would be lost in a
  // number, so both show whether the cells stayed text.
  a->Naam = "12345678901234567890";
  a->ID = "0012";
  a->GX = 155000;
  a->GY = 463000;
  TKnooppunt* b = net.Node(0.4);  // at 0, 0: not on the node sheet
  b->Naam = "B";
  TKabel* cable = net.Cable(a, b, 100);
  cable->Naam = "K1";
  // The cable gets a series beyond the point limit and an empty one. Of its three parts only the
  // third has points.
  cable->GeoSeriesLijst = {Series(600, 155000), {}};
  for (int i = 0; i < 3; ++i) AddCablePart(cable, false);
  cable->Kabeldelen.at(2)->GeoSerie = Series(2, 156000);
  auto* joint = new TMof();
  joint->Type_ = "T";
  cable->Moffen.push_back(joint);
  TAansluiting* h = net.Add(CreateHouseConnection(a), a);
  h->Naam = "98765432109876543210";
  h->GeoSerie = Series(130, 157000);
  TKader* frame = CreateFrame(net.net);
  net.net->KaderLijst.push_back(frame);
  frame->Naam = "Wijk";
  frame->GeoSeriesLijst = {Series(130, 158000)};
  AddFramePresentation(frame, net.sheet);

  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.AnswerMessage(mrNo);  // the offer to open the workbook from the temporary folder
  // This replaces the opening of documents, so that no real program can start during the test.
  OpenDocumentHook = [](const std::string&) { return true; };
  const bool ok = ExportCoordinatesToExcel(*net.net, net.sheet);
  // The hook and the options are global. They are put back before the first ASSERT, because a
  // failing ASSERT leaves the test at once and would skip this.
  OpenDocumentHook = nullptr;
  FreeProgramOptions();
  ASSERT_TRUE(ok);
  fs::path file;
  for (const auto& e : fs::directory_iterator(dir)) file = e.path();
  ASSERT_EQ(file.filename(), "Geografie.xlsx");
  const auto book = ReadBackWorkbook(file, 5);
  const auto names = SheetNames(book);
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"Knooppunten", "Kabels", "Moffen", "Aansluitingen", "Kaders"}));
  EXPECT_EQ(book.at("formulas"), 0);

  const auto& nodes = SheetNamed(book, "Knooppunten");
  // The caption row and node a; the node at 0, 0 has no row.
  EXPECT_EQ(nodes.at("max_row"), 2);
  EXPECT_EQ(nodes.at("freeze"), "C2");
  EXPECT_EQ(nodes.at("cells").at("A2").at("v"), "12345678901234567890");
  EXPECT_EQ(nodes.at("cells").at("B2").at("v"), "0012");
  EXPECT_EQ(nodes.at("cells").at("B2").at("t"), "s");
  EXPECT_TRUE(nodes.at("cells").at("A1").at("b"));

  const auto& cables = SheetNamed(book, "Kabels");
  // Below the captions come the two general series, the empty one included, and the only part with
  // points.
  EXPECT_EQ(cables.at("max_row"), 4);
  // Six columns come before the points and each point takes two: 6 + 500 * 2 = 1006.
  EXPECT_EQ(cables.at("max_col"), 1006);  // 500 of the 600 points
  EXPECT_EQ(cables.at("cells").at("F2").at("v"), "Algemeen 1");
  EXPECT_EQ(cables.at("cells").at("F3").at("v"), "Algemeen 2");
  EXPECT_EQ(cables.at("cells").at("F4").at("v"), "Kabeldeel 3");
  EXPECT_EQ(cables.at("cells").at("G1").at("v"), "gx");
  EXPECT_EQ(cables.at("freeze"), "G2");

  EXPECT_EQ(SheetNamed(book, "Moffen").at("max_row"), 2);
  const auto& houses = SheetNamed(book, "Aansluitingen");
  // Here five columns come first: 5 + 124 * 2 = 253. The frames have six, hence 254 with the same
  // 124 points.
  EXPECT_EQ(houses.at("max_col"), 253);  // 124 of the 130 points from column 6
  EXPECT_EQ(houses.at("cells").at("A2").at("v"), "98765432109876543210");  // no apostrophe
  EXPECT_EQ(houses.at("cells").at("A2").at("t"), "s");
  EXPECT_EQ(houses.at("cells").at("D2").at("v"), 0);
  EXPECT_EQ(SheetNamed(book, "Kaders").at("max_col"), 254);
}

}  // namespace
}  // namespace coordinatenwerkmap_test
}  // namespace wexa
