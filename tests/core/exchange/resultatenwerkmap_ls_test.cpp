// The branch sheets of the network-loading results workbook on a real run: a profile of twelve
// quarter hours through the small test feeder, exported and read back by an independent
// reader; every moment of every branch stands in its block and in the flat table with the
// values of the run, rounded as written.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/lftestnet.h"
#include "core/calc/netbelasting.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/exchange/excelexport.h"
#include "core/exchange/resultatenwerkmap.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "exporttesthulp.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace resultatenwerkmap_ls_test {
namespace {

using namespace export_test;

constexpr int32_t Stappen = 12;

double Waarde(const nlohmann::json& sheet, const std::string& at) {
  const auto& cells = sheet.at("cells");
  if (!cells.contains(at)) throw std::runtime_error("no cell " + at);
  return cells.at(at).at("v").get<double>();
}

std::string Kolom(int32_t c) {
  std::string s;
  for (; c > 0; c = (c - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (c - 1) % 26));
  return s;
}

TEST(NetworkLoadingWorkbook, BranchSheetsOfAProfileRunCarryEveryMomentOfTheRun) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  {
    ls_test::TLSNet net;
    TStringList errors, warnings, meldingen;
    const std::string csv = ls_test::WriteProfileCsv("werkmap", Stappen, {"K*.H1"});
    ASSERT_TRUE(BerekenNetbelasting(*net.t.net, net.t.sheet, ls_test::ProfileControl(csv, false),
                                    lf_test::TestOptions(), errors, warnings, meldingen))
        << errors.Text();
    fs::remove(csv);
    TNetwerk& n = *net.t.net;
    ASSERT_EQ(n.LSSubResultaat, sbLSprofiel);
    ASSERT_EQ(n.LSResult->Berekend.size(), static_cast<size_t>(Stappen));
    const fs::path file = dir / "netbelasting.xlsx";
    CurrentExportOptions = TExportOptions{};
    CurrentExportOptions.SaveAsFileNaam = file.string();
    CurrentExportOptions.Close = true;
    ASSERT_TRUE(ExportResultsToExcel(n, nullptr, bLS)) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
    const auto book = ReadBackWorkbook(file, 120);

    std::vector<const TTak*> takken;
    for (const TTak* t : n.TakLijst)
      if (t->Resultaten.Contains(bLS) && t->LSResult) takken.push_back(t);
    ASSERT_EQ(takken.size(), 7u);  // the transformer and six cables
    auto rond = [](float v, int d) { return std::nearbyint(v * std::pow(10.0, d)) / std::pow(10.0, d); };

    // The blocks: the transformer's B..H (with its tap), then six columns per cable.
    const auto& blokken = SheetNamed(book, "Takken");
    int32_t c = 2;
    for (const TTak* t : takken) {
      SCOPED_TRACE(t->Naam);
      const bool trafo = GetBranchKindCode(t) == tkTrafo;
      EXPECT_EQ(blokken.at("cells").at(Kolom(c) + "1").at("v"), t->Naam);
      EXPECT_EQ(blokken.at("cells").at(Kolom(c) + "5").at("v"), "I_van,max");
      EXPECT_EQ(blokken.at("cells").at(Kolom(c + 3) + "5").at("v"), "I_van,min");
      for (int32_t j = 0; j < Stappen; ++j) {
        const std::string rij = std::to_string(7 + j);
        EXPECT_NEAR(Waarde(blokken, Kolom(c) + rij), rond(t->LSResult->I1max[j], 1), 1e-9) << j;
        EXPECT_NEAR(Waarde(blokken, Kolom(c + 1) + rij), rond(t->LSResult->I2max[j], 1), 1e-9) << j;
        EXPECT_NEAR(Waarde(blokken, Kolom(c + 2) + rij), rond(t->LSResult->BelastinggraadMax[j], 0), 1e-9) << j;
        EXPECT_NEAR(Waarde(blokken, Kolom(c + 5) + rij), rond(t->LSResult->BelastinggraadMin[j], 0), 1e-9) << j;
      }
      c += trafo ? 7 : 6;
    }
    EXPECT_FALSE(blokken.at("cells").contains(Kolom(2) + std::to_string(7 + Stappen)));  // no moment beyond the run

    // The flat table: one row per branch and moment, in that order.
    const auto& plat = SheetNamed(book, "Takken (flat)");
    EXPECT_EQ(plat.at("max_row"), 1 + Stappen * static_cast<int32_t>(takken.size()));
    int32_t rij = 2;
    for (const TTak* t : takken)
      for (int32_t j = 0; j < Stappen; ++j, ++rij) {
        SCOPED_TRACE(t->Naam + " " + std::to_string(j));
        const std::string r = std::to_string(rij);
        EXPECT_EQ(plat.at("cells").at("B" + r).at("v"), t->Naam);
        EXPECT_NEAR(Waarde(plat, "F" + r), rond(t->LSResult->I1max[j], 1), 1e-9);
        EXPECT_NEAR(Waarde(plat, "G" + r), rond(t->LSResult->I2max[j], 1), 1e-9);
        EXPECT_NEAR(Waarde(plat, "H" + r), rond(t->LSResult->I1min[j], 1), 1e-9);
        EXPECT_NEAR(Waarde(plat, "I" + r), rond(t->LSResult->I2min[j], 1), 1e-9);
      }
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace resultatenwerkmap_ls_test
}  // namespace wexa
