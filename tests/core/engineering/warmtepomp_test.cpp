/*
 * Checks the heat pump power that follows from pump kind, dwelling type and floor area, and the
 * totals for house connections and cables built on it. Power per dwelling is multiplied by the
 * number of pumps, and results are in MW while the case table uses kW. The last test covers the
 * texts of the kinds and dwelling types, with their fallbacks.
 */
#include "core/engineering/warmtepomp.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/takken.h"

namespace wexa {
namespace {

TEST(HeatPumps, PowerPerDwellingFromTheCurves) {
  struct Case {
    TWarmtepompsoort kind;
    TWoningtype dwelling;
    double area, kW;
  };
  // The fixed kind gives 1 kW for a 300 m² house and a 10 m² apartment alike; the other two read a
  // curve chosen by dwelling type. Areas past the ends take the end value, as hoekwoning shows
  // with 3.05 at both 175 and 400 m².
  const Case cases[] = {
      {wps1kW, wtVrijstaandeWoning, 300, 1},
      {wps1kW, wtAppartement, 10, 1},
      {wpsGrond, wtOnbekend, 30, 1.0},   // below the first break point: its value
      {wpsGrond, wtOnbekend, 130, 1.6},
      {wpsGrond, wtOnbekend, 250, 2.2},  // beyond the last: its value
      {wpsLucht, wtOnbekend, 200, 3.5},
      {wpsLucht, wtTussenWoning, 112.5, 2.05},
      {wpsGrond, wtTussenWoning, 137.5, 1.51},
      {wpsGrond, wtTussenWoning, 175, 1.79},
      {wpsLucht, wtHoekWoning, 150, 2.76},  // the step at 150 m²: the upper piece applies
      {wpsLucht, wtHoekWoning, 175, 3.05},
      {wpsLucht, wtHoekWoning, 400, 3.05},
      {wpsLucht, wtTweeOnderEenKapWoning, 150, 2.76},
      {wpsLucht, wtTweeOnderEenKapWoning, 200, 3.51},
      {wpsGrond, wtTweeOnderEenKapWoning, 187.5, 2.085},
      {wpsGrond, wtVrijstaandeWoning, 187.5, 3.19},
      {wpsLucht, wtVrijstaandeWoning, 90, 3.16},
      {wpsGrond, wtAppartement, 200, 1.35},  // constant above 150
      {wpsGrond, wtAppartement, 70, 0.81},
      {wpsLucht, wtAppartement, 150, 2.12},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetHeatPumpPowerPerDwelling(c.kind, c.dwelling, c.area), c.kW / 1000, 1e-12)
        << int(c.kind) << " " << int(c.dwelling) << " " << c.area;
  }
  // Just below the step of the air-source curve.
  EXPECT_NEAR(GetHeatPumpPowerPerDwelling(wpsLucht, wtHoekWoning, 149.99) * 1000, 2.72, 1e-3);
  // Together with the line above, this fixes that the lower piece still rises toward 2.72 just
  // before 150 m², where the value jumps to 2.76.
  EXPECT_LT(GetHeatPumpPowerPerDwelling(wpsLucht, wtHoekWoning, 149.99) * 1000, 2.72);
}

TEST(HeatPumps, NumbersConnectionsAndCables) {
  EXPECT_EQ(CalcHeatPumpPower(wpsLucht, wtTussenWoning, 112.5, 0), 0);
  // Three dwellings at 2.05 kW make 6.15 kW, or 0.00615 MW.
  EXPECT_NEAR(CalcHeatPumpPower(wpsLucht, wtTussenWoning, 112.5, 3), 3 * 0.00205, 1e-12);

  TAansluiting connection;
  connection.Warmtepomp.Aantal = 2;
  connection.Warmtepomp.Soort = wpsGrond;
  connection.Warmtepomp.Woningtype = wtOnbekend;
  connection.Warmtepomp.Woonoppervlakte = 130;
  // Two pumps are filled in, yet Aanwezig is still off and the result is exactly 0. Once it is on,
  // 2 × 1.6 kW gives 0.0032 MW.
  EXPECT_EQ(GetHouseConnectionHeatPumpPower(connection), 0);  // switched off
  connection.Warmtepomp.Aanwezig = true;
  EXPECT_NEAR(GetHouseConnectionHeatPumpPower(connection), 0.0032, 1e-12);

  TKabelWarmtepomp along;
  along.Aantal = 4;
  // No floor area is set on this cable record; the fixed kind does not depend on it.
  along.Soort = wps1kW;
  along.Woningtype = wtAppartement;
  EXPECT_NEAR(GetCableHeatPumpPowerPerDwelling(along), 0.001, 1e-15);
  EXPECT_NEAR(GetCableHeatPumpLoadPower(along), 0.004, 1e-15);
}

TEST(HeatPumps, KindAndDwellingTexts) {
  struct Kind {
    TWarmtepompsoort kind;
    const char* text;
  };
  for (const Kind& k : {Kind{wps1kW, "een kW"}, Kind{wpsGrond, "grond"}, Kind{wpsLucht, "lucht"}}) {
    std::string text;
    GetHeatPumpKindText(k.kind, text);
    EXPECT_EQ(text, k.text);
    EXPECT_EQ(HeatPumpKindFromText(text), k.kind);
  }
  // An unknown or differently capitalised text falls back to wps1kW, so the result does not show
  // that parsing failed.
  EXPECT_EQ(HeatPumpKindFromText("Grond"), wps1kW);  // exact comparison
  EXPECT_EQ(HeatPumpKindFromText("water"), wps1kW);

  const char* dwellings[] = {"onbekend",           "tussenwoning", "hoekwoning", "twee-onder-een-kapwoning",
                             "vrijstaande woning", "appartement"};
  // The texts are in the numeric order of the enumeration, so reordering it would break this loop.
  for (int i = 0; i < 6; ++i) {
    std::string text;
    GetDwellingTypeText(static_cast<TWoningtype>(i), text);
    EXPECT_EQ(text, dwellings[i]);
  }
  std::string text = "keep";
  // One past the last dwelling type leaves the caller's text as it was.
  GetDwellingTypeText(static_cast<TWoningtype>(6), text);
  EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace wexa
