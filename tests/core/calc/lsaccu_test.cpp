// A battery's state of charge over the moments of the network loading, against numbers
// worked out by hand: a quarter hour at 10 kW is 10 * 24 / 96 = 2.5 kWh, which in a 100 kWh
// store is 2.5 %; charging stores that times the efficiency, discharging draws it divided by
// the efficiency (never below 10 %); the state stays within 0 and 100 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/calc/lsverwerking_intern.h"
#include "core/calc/netbelasting.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/types.h"
#include "platform/stringlist.h"

namespace wexa {
namespace lsaccu_test {
namespace {

using lsverwerking_detail::AdvanceBattery;

// An efficiency curve of two points (fractions of the inverter's rating, percent).
TRendementType Curve(double in1, double out1, double in2, double out2) {
  TRendementType t;
  t.Input[1] = in1;
  t.Output[1] = out1;
  t.Input[2] = in2;
  t.Output[2] = out2;
  return t;
}

TEST(BatterySteps, EfficienciesAndClampsWorkedOutByHand) {
  const TRendementType negentig = Curve(0.5, 90, 1.0, 95);  // 10 kW of 20 kW: 90 %
  const TRendementType vijf = Curve(0.5, 5, 1.0, 5);        // discharging is raised to 10 %
  constexpr double kwartier = 1.0 / 96;
  constexpr double Pnom = 0.02;       // MW
  constexpr double capaciteit = 0.1;  // MWh
  struct TStap {
    const char* Naam;
    double P;  // MW taken by the battery (negative: delivered)
    double Voor;
    const TRendementType* Laden;
    const TRendementType* Ontladen;
    double Capaciteit;
    double Na;
  };
  const TStap stappen[] = {
      {"laden 90 %", 0.01, 50, &negentig, &negentig, capaciteit, 50 + 2.5 * 0.9},
      {"ontladen 90 %", -0.01, 50, &negentig, &negentig, capaciteit, 50 - 2.5 / 0.9},
      {"zonder type 100 %", 0.01, 50, nullptr, nullptr, capaciteit, 52.5},
      {"laden 5 % blijft 5 %", 0.01, 50, &vijf, &vijf, capaciteit, 50 + 2.5 * 0.05},
      {"ontladen 5 % wordt 10 %", -0.01, 50, &vijf, &vijf, capaciteit, 50 - 2.5 / 0.1},
      {"vol bij 100", 0.01, 99, nullptr, nullptr, capaciteit, 100},
      {"leeg bij 0", -0.01, 1, nullptr, nullptr, capaciteit, 0},
      {"stil", 0.0, 40, &negentig, &negentig, capaciteit, 40},
      {"geen capaciteit", 0.01, 40, nullptr, nullptr, 0.0, 40},
  };
  for (const TStap& s : stappen) {
    SCOPED_TRACE(s.Naam);
    TLSElementResult r;
    r.SoC.assign(2, -1);
    double soc = s.Voor;
    AdvanceBattery(r, 1, TComplex{s.P, 0.002}, soc, s.Capaciteit, Pnom, s.Laden, s.Ontladen, kwartier);
    EXPECT_NEAR(soc, s.Na, 1e-9);
    EXPECT_FLOAT_EQ(r.SoC[1], static_cast<float>(s.Voor));  // the state before the moment
    EXPECT_FLOAT_EQ(r.SoC[0], -1);
  }
}

TEST(BatterySteps, ADayOfChargingAndDischargingInSequence) {
  // Four hours charging at 10 kW (90 %) from 20 %, then four hours delivering 10 kW (90 %):
  // +16 * 2.25 = 36 % to 56 %, then -16 * 2.7778 = 44.44 % to 11.56 %.
  const TRendementType negentig = Curve(0.5, 90, 1.0, 95);
  TLSElementResult r;
  r.SoC.assign(32, 0);
  double soc = 20;
  for (std::size_t i = 0; i < 32; ++i)
    AdvanceBattery(r, i, TComplex{i < 16 ? 0.01 : -0.01, 0}, soc, 0.1, 0.02, &negentig, &negentig, 1.0 / 96);
  EXPECT_NEAR(r.SoC[16], 20 + 16 * 2.25, 1e-4);
  EXPECT_NEAR(soc, 20 + 16 * 2.25 - 16 * 2.5 / 0.9, 1e-9);
  EXPECT_FLOAT_EQ(r.SoC[0], 20);
}

// On the small feeder: a battery delivering 5 kW from a 50 kWh store, a quarter hour a step,
// through the default inverter (95 % from a tenth of its 10 kW up). A quarter hour delivers
// 5 * 24 / 96 = 1.25 kWh and draws 1.25 / 0.95 = 1.3158 kWh from the store: 2.6316 % of it.
// From 50 % that is 47.37, 44.74, ... until the sixteenth step leaves 7.89 %; below 10 % the
// battery delivers nothing and the state stays. The user's battery keeps its state.
TEST(BatterySteps, OnASmallNetworkTheStateFollowsTheEnergyDelivered) {
  const std::string file = ls_test::WriteProfileCsv("accustap", 24, {"K*.H1"});
  ls_test::TLSNet net;
  TAccu* accu = ls_test::AddBattery(net, 50);
  TStringList errors, warnings, meldingen;
  ASSERT_TRUE(BerekenNetbelasting(*net.t.net, net.t.sheet, ls_test::ProfileControl(file, false),
                                  lf_test::TestOptions(), errors, warnings, meldingen))
      << errors.Text();
  std::filesystem::remove(file);
  EXPECT_EQ(accu->SoC, 50);
  ASSERT_NE(accu->LSResult, nullptr);
  const TLSReeks& soc = accu->LSResult->SoC;
  ASSERT_EQ(soc.size(), 24u);
  const double stap = 100 * (0.005 * 1000 * 24 / 96 / 0.95) / (0.05 * 1000);
  EXPECT_NEAR(stap, 2.6316, 1e-4);
  for (std::size_t i = 0; i < soc.size(); ++i) {
    const double verwacht = 50 - stap * static_cast<double>(std::min<std::size_t>(i, 16));
    EXPECT_NEAR(soc[i], verwacht, 1e-3) << i;
  }
  EXPECT_LT(soc[16], 10);
  EXPECT_GT(soc[15], 10);
}

}  // namespace
}  // namespace lsaccu_test
}  // namespace wexa
