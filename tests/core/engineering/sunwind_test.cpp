#include "core/engineering/sunwind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/datetime.h"

namespace wexa {
namespace {

double SunClock(int year, int month, int day, int hour, int minute = 0) {
  return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// A horizontal panel in the middle of the country.
double FlatPanelIrradiance(double dateTime) { return GetSolarIrradiance(180, 0, 52, 5, dateTime); }

TEST(Sun, IrradianceIsPlausibleOverTheDayAndTheYear) {
  const double juneNoon = FlatPanelIrradiance(SunClock(2023, 6, 21, 13, 40));  // solar noon in summer time
  EXPECT_GT(juneNoon, 900);
  EXPECT_LT(juneNoon, 1200);
  EXPECT_LT(FlatPanelIrradiance(SunClock(2023, 12, 21, 12, 40)), juneNoon / 2);
  EXPECT_EQ(FlatPanelIrradiance(SunClock(2023, 1, 1, 2)), 0);   // night: no beam, no diffuse, no reflected part
  EXPECT_EQ(FlatPanelIrradiance(SunClock(2023, 6, 21, 0, 30)), 0);  // clock hour below 0 after the summer-time hour
  // A panel facing the low winter sun receives more than a flat one; facing away, less.
  const double dec = SunClock(2023, 12, 21, 12, 40);
  EXPECT_GT(GetSolarIrradiance(180, 60, 52, 5, dec), 1.5 * FlatPanelIrradiance(dec));
  EXPECT_LT(GetSolarIrradiance(0, 60, 52, 5, dec), FlatPanelIrradiance(dec));
  // East in the morning, west in the afternoon.
  const double morning = SunClock(2023, 6, 21, 9), evening = SunClock(2023, 6, 21, 18);
  EXPECT_GT(GetSolarIrradiance(90, 40, 52, 5, morning), GetSolarIrradiance(270, 40, 52, 5, morning));
  EXPECT_GT(GetSolarIrradiance(270, 40, 52, 5, evening), GetSolarIrradiance(90, 40, 52, 5, evening));
  EXPECT_EQ(FlatPanelIrradiance(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The model depends on the date only through the day of the year, so two dates with the same day
// number (one in a leap year) must agree once their clock times are brought to the same solar time.
TEST(Sun, SummerTimeFollowsTheLastSundays) {
  struct Case {
    const char* what;
    double a;  // a clock time ...
    double b;  // ... and the clock time with the same day number and sun
  };
  const Case cases[] = {
      // 31 March 2024 is the last Sunday: summer time (like 1 April 2023).
      {"Sunday 31 March", SunClock(2024, 3, 31, 13), SunClock(2023, 4, 1, 13)},
      // Monday 25 March 2024 lies before that Sunday: winter time (like Sunday 26 March 2023,
      // the switch day, not yet counted).
      {"week before the last Sunday", SunClock(2024, 3, 25, 12), SunClock(2023, 3, 26, 12)},
      {"Saturday before", SunClock(2024, 3, 30, 12), SunClock(2023, 3, 31, 13)},
      // Last Sunday of March 2018 is the 25th: not yet on that day, from Monday the 26th.
      {"Sunday 25 March", SunClock(2018, 3, 25, 12), SunClock(2020, 3, 24, 12)},
      {"Monday 26 March", SunClock(2018, 3, 26, 13), SunClock(2020, 3, 25, 12)},
      // Last Sunday of October 2019 is the 27th: still summer time on it, not from Monday.
      {"Sunday 27 October", SunClock(2019, 10, 27, 13), SunClock(2020, 10, 26, 12)},
      {"Monday 28 October", SunClock(2019, 10, 28, 12), SunClock(2024, 10, 27, 13)},
      // 31 October 2021 is the last Sunday: summer time up to the Saturday before, not on it.
      {"Friday 29 October", SunClock(2021, 10, 29, 13), SunClock(2020, 10, 28, 12)},
      {"Sunday 31 October", SunClock(2021, 10, 31, 12), SunClock(2020, 10, 30, 12)},
  };
  for (const Case& c : cases) {
    const double a = GetSolarIrradiance(200, 30, 52, 5, c.a);
    EXPECT_GT(a, 0) << c.what;
    // Day numbers of different years hold the time of day to about a microsecond.
    EXPECT_NEAR(a, GetSolarIrradiance(200, 30, 52, 5, c.b), 1e-6) << c.what;
    EXPECT_GT(std::abs(a - GetSolarIrradiance(200, 30, 52, 5, c.b + 1 / 24.0)), 1) << c.what;
  }
}

TEST(Sun, GeoPointsAreConvertedOrFallBack) {
  const double t = SunClock(2023, 5, 1, 11);
  EXPECT_DOUBLE_EQ(GetSolarIrradianceAtGeoPoint(180, 30, 0, 0, t), GetSolarIrradiance(180, 30, 52, 5, t));
  EXPECT_DOUBLE_EQ(GetSolarIrradianceAtGeoPoint(180, 30, 463000, 155000, t),
                   GetSolarIrradiance(180, 30, 52.1551744, 5.38720621, t));
  EXPECT_DOUBLE_EQ(GetSolarIrradianceAtGeoPoint(180, 30, 53.2, 6.5, t), GetSolarIrradiance(180, 30, 53.2, 6.5, t));
}

TEST(Wind, PowerCurvesInterpolateAndCutOut) {
  struct Case {
    int32_t kind;
    double v, factor;
  };
  const Case cases[] = {
      {0, 12.0, 1.14}, {0, 11.5, 1.125}, {0, 0.5, 0},   {1, 23.5, 0.47}, {0, 25.3, 0}, {4, 10, 0},
      {-1, 10, 0},     {0, 0, 0},        {0, -3, 0},    {2, 22.5, 0.405}, {3, 21.5, 0.4}, {0, 25, 0},
      {0, std::numeric_limits<double>::quiet_NaN(), 0}, {2, 1.0, 0.03},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(InterpolateFactorTable(c.kind, c.v), c.factor, 1e-12) << c.kind << " @ " << c.v;
}

TEST(Efficiency, FivePointCurves) {
  const std::vector<double> in{0, 25, 50, 75, 100};
  const std::vector<double> out{0, 90, 94, 95, 93};
  struct Case {
    double value, reference, minimum, result;
  };
  const Case cases[] = {
      {0.4, 1, 0, 90},     // below the curve: its first used point; the (0, 0) pair is unused
      {60, 1, 0, 94.4},    {50, 1, 0, 94},   // exact match
      {200, 1, 0, 93},     // beyond the curve
      {-120, -2, 0, 94.4}, // |Value / Reference|
      {5, 0, 0, 0},        {5, 0, 10, 10},   // zero reference
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(InterpolateEfficiencyCurve(in, c.value, c.reference, out, c.minimum), c.result)
        << c.value << " / " << c.reference;
  // Unsorted points are sorted with their outputs; the caller's arrays stay as they are.
  std::vector<double> in2{100, 50, 0, 25, 75};
  std::vector<double> out2{93, 94, 0, 90, 95};
  EXPECT_DOUBLE_EQ(InterpolateEfficiencyCurve(in2, 60, 1, out2, 0), 94.4);
  EXPECT_EQ(in2.front(), 100);
  const std::vector<double> zeros(5, 0.0);
  EXPECT_EQ(InterpolateEfficiencyCurve(zeros, 3, 1, zeros, 0), 0);
  EXPECT_EQ(InterpolateEfficiencyCurve(zeros, 3, 1, zeros, 10), 10);
  EXPECT_EQ(InterpolateEfficiencyCurve(in, 0.4, 1, std::vector<double>(5, 5.0), 10), 10);
  EXPECT_THROW(InterpolateEfficiencyCurve(in, 1, 1, std::vector<double>{1, 2}, 0), std::out_of_range);
}

}  // namespace
}  // namespace wexa
