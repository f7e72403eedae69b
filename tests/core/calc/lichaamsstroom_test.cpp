// Body impedance, danger curves and the fault-voltage table against IEC/TS 60479-1 and the
// criteria the touch-voltage calculation offers.
#include <gtest/gtest.h>

#include <string>

#include "core/calc/lichaamsstroom.h"

namespace wexa {
namespace lichaamsstroom_test {
namespace {

struct TLookup {
  float Ua = 0, Tmax = 0, Im = 0, Rm = 0;
};
TLookup Look(const TFaultVoltageTable& t, const char* criterion, double Ufout) {
  TLookup l;
  EXPECT_TRUE(LookupFaultVoltageTable(t, criterion, Ufout, l.Ua, l.Tmax, l.Im, l.Rm));
  return l;
}
TFaultVoltageTable Table(int32_t mode, int32_t percentile, const char* criterion = "C1", double Rextra = 0) {
  TFaultVoltageTable t{};
  EXPECT_TRUE(BuildFaultVoltageTable(t, mode, percentile, criterion, Rextra));
  return t;
}

// Total body impedance for a large contact area, dry, hand to hand, at the standard's touch
// voltages (IEC/TS 60479-1, table 1): 5 %, 50 % and 95 % of the population.
TEST(BodyImpedance, TheStandardsTabledValues) {
  const struct {
    double U, p5, p50, p95;
  } rows[] = {{25, 1750, 3250, 6100}, {50, 1375, 2500, 4600}, {75, 1125, 2000, 3600}, {100, 990, 1725, 3125},
              {125, 900, 1550, 2675}, {150, 850, 1400, 2350}, {400, 700, 950, 1275},  {500, 625, 850, 1150},
              {700, 575, 775, 1050},  {1000, 575, 775, 1050}};
  for (const auto& r : rows)
    for (const auto& [percentile, Z] : {std::pair{5, r.p5}, std::pair{50, r.p50}, std::pair{95, r.p95}}) {
      const TLookup l = Look(Table(11, percentile), "C1", r.U);
      EXPECT_NEAR(l.Rm, Z, 1e-3) << r.U << " V, " << percentile << " %";
      EXPECT_NEAR(l.Ua, r.U, 1e-3);
    }
}

// Points of the curves b, c1, c2 and c3 of IEC/TS 60479-1, figure 20, as the table of the
// program gives them: on a point its time, between two points log-log.
TEST(DangerCurves, TabledPointsAndWhatLiesBetweenAndBeyond) {
  const struct {
    const char* curve;
    double mA, seconds;
  } cases[] = {
      {"B", 14.5, 1.0},     {"B", 200, 0.01},     {"B", 5.0005, 7.071},      {"C1", 51.9, 1.0},    {"C1", 36.8, 10.0},
      {"C1", 521.6, 0.01},  {"C2", 80.3, 1.0},    {"C2", 1025.9, 0.01}, {"C3", 133.9, 1.0}, {"C3", 401, 0.5},
      {"c1", 36.7, NoTimeLimit},  // below the curve: no limit
      {"C1", 600, 0.01},          // beyond it: the shortest time
      {"37 mA, 5 s", 6500, 5.0},  // a curve that ends at 5 s
      {"A", 0.49, NoTimeLimit},   // curve A is a line at 0.5 mA: nothing below it...
      {"A", 0.5005, 0.01},        // ...and its shortest time from it on
      {"A", 30, 0.01},
  };
  for (const auto& k : cases) {
    // Touch mode 11 at 50 % with Rextra 0 turns a touch voltage into mA through Rm.
    const TFaultVoltageTable t = Table(11, 50);
    double lo = 0, hi = 10000;  // the fault voltage that gives the body current
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (Look(t, k.curve, mid).Im < k.mA ? lo : hi) = mid;
    }
    const TLookup l = Look(t, k.curve, hi);
    EXPECT_NEAR(l.Tmax, k.seconds, 2e-3 * k.seconds) << k.curve << " at " << k.mA << " mA";
  }
}

TEST(DangerCurves, ALineOfOneCurrentHasItsShortestTimeOnTheLine) {
  const double I[3] = {0.5, 0.5, 0.5}, T[3] = {10, 1, 0.01};
  EXPECT_EQ(InterpolateTableLogLog(I, T, 0.5, NoTimeLimit, 0.01), 0.01);
  EXPECT_EQ(InterpolateTableLogLog(I, T, 0.4999, NoTimeLimit, 0.01), NoTimeLimit);
  // A falling table: before it above its first abscissa.
  const double X[3] = {30, 20, 10}, Y[3] = {1, 2, 3};
  EXPECT_EQ(InterpolateTableLinear(X, Y, 31, -1, -2), -1);
  EXPECT_EQ(InterpolateTableLinear(X, Y, 9, -1, -2), -2);
  EXPECT_DOUBLE_EQ(InterpolateTableLinear(X, Y, 15, -1, -2), 2.5);
  EXPECT_EQ(InterpolateTableLinear(X, Y, 20, -1, -2), 2);
}

TEST(FaultVoltageTable, HundredVoltsOneHandOneFootOnC1) {
  const TLookup l = Look(Table(11, 50), "C1", 100);
  EXPECT_FLOAT_EQ(l.Rm, 1725);
  EXPECT_NEAR(l.Im, 57.97, 0.005);
  EXPECT_NEAR(l.Tmax, 0.861, 0.0005);
}

TEST(FaultVoltageTable, TouchModesFootwearAndTheEndsOfTheTable) {
  // Two hands to two feet halves the resistance: twice the current at the same touch voltage.
  EXPECT_NEAR(Look(Table(22, 50), "C1", 100).Im, 2 * Look(Table(11, 50), "C1", 100).Im, 1e-3);
  EXPECT_NEAR(Look(Table(12, 50), "C1", 100).Rm, 1725 * 2.0 / 3.0, 1e-2);
  // Footwear takes part of the fault voltage: at the row of 100 V touch voltage the fault
  // voltage is Im (Rm + Rextra).
  const TFaultVoltageTable shod = Table(11, 50, "C1", 1000);
  EXPECT_NEAR(shod[10].Ufout, 100.0 / 1725 * (1725 + 1000), 1e-9);
  EXPECT_NEAR(Look(shod, "C1", shod[10].Ufout).Ua, 100, 1e-3);
  // The first row, and beyond the last row its values.
  const TFaultVoltageTable t = Table(11, 50);
  EXPECT_EQ(t[0].Ufout, 0);
  EXPECT_EQ(t[0].Rm, 10000);
  const TLookup far = Look(t, "C1", 20000);
  EXPECT_FLOAT_EQ(far.Ua, 10000);
  EXPECT_FLOAT_EQ(far.Rm, 775);
  EXPECT_NEAR(far.Im, 10000.0 / 775 * 1000, 1e-2);
}

TEST(FaultVoltageTable, FixedCriteria) {
  const TFaultVoltageTable t = Table(11, 50, "5 s");
  const struct {
    const char* criterion;
    double Ufout, Tmax;
  } cases[] = {
      {"50 V, 5 s", 49.9, NoTimeLimit}, {"50 V, 5 s", 50, 5},  {"25 V, 5 s", 24, NoTimeLimit},
      {"66 V, 5 s", 65.9, NoTimeLimit}, {"66 V, 5 s", 66, 5},  {"0.4 s", 30, 0.4},
      {"0.2 S", 30, 0.2},               {"5 s", 10, NoTimeLimit},  // 10 V give about 3 mA
  };
  for (const auto& k : cases) EXPECT_FLOAT_EQ(Look(t, k.criterion, k.Ufout).Tmax, k.Tmax) << k.criterion;
}

TEST(FaultVoltageTable, UnknownSettingsAreRefused) {
  TFaultVoltageTable t{};
  t[3].Ua = 7;
  EXPECT_FALSE(BuildFaultVoltageTable(t, 11, 50, "D", 0));
  EXPECT_FALSE(BuildFaultVoltageTable(t, 11, 40, "C1", 0));
  EXPECT_FALSE(BuildFaultVoltageTable(t, 21, 50, "C1", 0));
  EXPECT_EQ(t[3].Ua, 7);  // untouched
  float a, tm, i, r;
  EXPECT_FALSE(LookupFaultVoltageTable(Table(11, 50), "D", 100, a, tm, i, r));
  EXPECT_FLOAT_EQ(tm, NoTimeLimit);
}

}  // namespace
}  // namespace lichaamsstroom_test
}  // namespace wexa
