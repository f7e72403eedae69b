/*
 * Checks the load formula P = alfa.W + beta.sqrt W, with a minus for the minimum and alfa given
 * per 1000 kWh, in both directions. The first test computes loads, the table built from them and
 * the text lines made from that table. The second goes the other way: measurements generated with
 * known coefficients are read from strings, fitted absolutely and relatively and turned into a
 * curve, after which unusable input has to be refused or answered with a message.
 */
#include "core/tools/zeduvu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wexa {
namespace {

TEST(Zeduvu, LoadPowerAndTheTable) {
  double P = 0, Q = 0;
  // 3500 kWh, alfa 0.25e-3, beta 0.1: P = 0.875 + 0.1 sqrt 3500.
  LoadPower(zsMaximaal, 3500, 0.9, 0.25, 0.1, 1, P, Q);
  EXPECT_NEAR(P, 0.875 + 0.1 * std::sqrt(3500.0), 1e-12);
  EXPECT_NEAR(Q, std::sqrt(1 - 0.81) * P / 0.9, 1e-12);
  double Pn = 0, Qn = 0;
  LoadPower(zsMaximaal, -3500, 0.9, 0.25, 0.1, 1, Pn, Qn);  // generation: the same, negative
  EXPECT_EQ(Pn, -P);
  EXPECT_EQ(Qn, -Q);
  LoadPower(zsMinimaal, 100, 1, 0.25, 1, 1, P, Q);  // beta.sqrt W above a.W: nothing
  EXPECT_EQ(P, 0);
  for (double c : {1.0, 0.0, -1.0}) {
    LoadPower(zsGemiddeld, 3500, c, 0.25, 0.1, 1, P, Q);
    EXPECT_EQ(Q, 0);
  }

  const TZeduvuTabel t = UpdateLoadTable(zaEenfasigVerdeeld, zsMaximaal, 3500, 1, 0.25, 0.1);
  ASSERT_EQ(t.Rijen.size(), 16u);
  EXPECT_EQ(t.Rijen[0].In.substr(t.Rijen[0].In.size() - 4), "+0+0");  // one connection on one phase
  EXPECT_EQ(t.Rijen[2].In.substr(0, 4), "3 * ");                       // three: one per phase
  EXPECT_EQ(t.Koppen[3], "Pmax,n [kW]");
  const TZeduvuTabel nul = UpdateLoadTable(zaDriefasig, zsMaximaal, 0, 1, 0.25, 0.1);
  EXPECT_TRUE(nul.Rijen[5].g.empty());
  const std::vector<std::string> regels = ZeduvuTabelRegels(t, zsMaximaal);
  // The 16 table rows plus two more lines.
  EXPECT_EQ(regels.size(), 18u);
  EXPECT_EQ(regels[2].size(), regels[1].size());
}

TEST(Zeduvu, FitsRecoverTheModelAndRefuseWhatTheyCannotUse) {
  std::vector<std::pair<std::string, std::string>> rijen;
  for (double V : {1500.0, 3000.0, 8000.0, 20000.0, 60000.0}) {
    const double P = 0.00025 * V + 0.08 * std::sqrt(V);
    // to_string keeps six decimals, so 1500 kWh gives 3.473387; the tolerances below are wider
    // than that rounding.
    rijen.emplace_back(std::to_string(static_cast<int>(V)), std::to_string(P));
  }
  std::string melding;
  const auto m = LeesMetingen(rijen, melding);
  EXPECT_TRUE(melding.empty());
  TZeduvuFit abs;
  ASSERT_TRUE(FitAbsoluut(m, abs));
  EXPECT_NEAR(abs.Alfa1000, 0.25, 1e-4);
  EXPECT_NEAR(abs.Beta, 0.08, 1e-4);
  const TZeduvuFit rel = FitRelatief(m);
  EXPECT_NEAR(rel.Alfa1000, 0.25, 0.002);
  EXPECT_NEAR(rel.Beta, 0.08, 0.002);
  const auto curve = ZeduvuCurve(abs, 900);
  ASSERT_EQ(curve.size(), 1u);  // all below 1000 kWh: the single point at the largest
  EXPECT_EQ(curve[0].first, 900);

  TZeduvuFit gelijk;
  // Two measurements at one consumption cannot separate alfa from beta.
  EXPECT_FALSE(FitAbsoluut({{3000, 2}, {3000, 3}}, gelijk));
  // Message numbers count rows from one: the first row lacks its Pmax, the second its consumption.
  const auto fout = LeesMetingen({{"3000", ""}, {"", "2"}, {"x", "2"}, {"0", "1"}, {"  ", ""}}, melding);
  EXPECT_TRUE(fout.empty());
  EXPECT_NE(melding.find("Pmax1 is niet ingevuld."), std::string::npos);
  EXPECT_NE(melding.find("Jaarverbruik2 is niet ingevuld."), std::string::npos);
  EXPECT_NE(melding.find("x is geen getal."), std::string::npos);
  EXPECT_NE(melding.find("Jaarverbruik4"), std::string::npos);
}

}  // namespace
}  // namespace wexa
