#include "core/engineering/protcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/model/types.h"

namespace wexa {
namespace {

TStroomType InverseRelay(int8_t kind, double m, double Igroot, double Id) {
  TStroomType s;
  s.InstellingSoort = kind;
  s.m = m;
  s.Igroot = Igroot;
  s.Id = Id;
  return s;
}

// A definite-time relay with I> 100 A after 2 s and I>> 500 A after 0.5 s.
TStroomType Staircase() {
  TStroomType s;
  s.InstellingSoort = 1;
  s.Igroot = 100;
  s.Tgroot = 2;
  s.Igroter = 500;
  s.Tgroter = 0.5;
  return s;
}

// A trip unit: long time 10 s at 100 A falling with the square, short time 0.2 s from 600 A,
// instantaneous 0.02 s from 5000 A.
TStroomType TripUnit(double Ist) {
  TStroomType s;
  s.InstellingSoort = 41;
  s.Igroot = 100;
  s.Ilt = 100;
  s.Tgroot = 10;
  s.Alfa = 2;
  s.Igroter = 600;
  s.Ist = Ist;
  s.Tgroter = 0.2;
  s.Igrootst = 5000;
  s.Tgrootst = 0.02;
  return s;
}

TSmeltveiligheidType FuseOfPoints(const std::vector<std::pair<double, double>>& curve) {
  TSmeltveiligheidType f;
  int k = 1;
  for (auto [I, t] : curve) {
    f.I[k] = I;
    f.t[k] = t;
    ++k;
  }
  return f;
}

// Published values of the inverse-time characteristics: t = m K / ((I/Is)^a - 1) for the IEC
// curves and t = m / (0.339 - 0.236 Is/I) for the RI curve.
TEST(ProtectionCurves, InverseTimesMatchTheStandardCharacteristics) {
  struct Case {
    const char* name;
    double K, alfa, m, I, t;
  };
  const Case cases[] = {
      {"standard inverse", 0.14, 0.02, 0.1, 1000, 0.29706},  // m 0.1, 10 times the setting
      {"standard inverse", 0.14, 0.02, 1.0, 200, 10.029},
      {"very inverse", 13.5, 1, 1.0, 1000, 1.5},
      {"extremely inverse", 80, 2, 1.0, 1000, 80.0 / 99},
      {"long-time inverse", 120, 1, 1.0, 1000, 120.0 / 9},
  };
  for (const Case& c : cases) {
    const double t = IECInverseTime(c.m, c.alfa, c.K, 100, 20, c.I);
    EXPECT_NEAR(t, c.t, 1e-3 * c.t) << c.name << " at " << c.I;
    // The inverse gives the current back.
    EXPECT_NEAR(IECInverseCurrent(c.m, c.alfa, c.K, 100, 20, t), c.I, 1e-6 * c.I) << c.name;
  }
  EXPECT_NEAR(RIInverseTime(1, 100, 20, 1000), 1 / (0.339 - 0.0236), 1e-12);
  EXPECT_NEAR(RIInverseCurrent(1, 100, 20, RIInverseTime(1, 100, 20, 1000)), 1000, 1e-9);
  // The general formula with the standard-inverse constants is the standard-inverse curve.
  EXPECT_NEAR(GeneralInverseTime(0.1, 0.02, 0.14, 1, 1, 0, 100, 20, 1000), 0.29706, 1e-4);
  EXPECT_NEAR(GeneralInverseCurrent(0.1, 0.02, 0.14, 1, 1, 0, 100, 20,
                                    GeneralInverseTime(0.1, 0.02, 0.14, 1, 1, 0, 100, 20, 1000)),
              1000, 1e-6);
}

TEST(ProtectionCurves, InverseStagesAtTheirLimits) {
  // At exactly the pickup current there is no trip; beyond Is * Id the time stays that at Is * Id.
  EXPECT_EQ(IECInverseTime(0.1, 0.02, 0.14, 100, 20, 100), 0);
  EXPECT_EQ(IECInverseTime(0.1, 0.02, 0.14, 100, 20, 99), 0);
  EXPECT_EQ(IECInverseTime(0.1, 0.02, 0.14, 0, 20, 1000), 0);
  const double atLimit = IECInverseTime(0.1, 0.02, 0.14, 100, 20, 2000);
  EXPECT_GT(atLimit, 0);
  EXPECT_EQ(IECInverseTime(0.1, 0.02, 0.14, 100, 20, 50000), atLimit);
  EXPECT_EQ(RIInverseTime(1, 100, 20, 50000), RIInverseTime(1, 100, 20, 2000));
  EXPECT_EQ(RIInverseTime(1, 100, 20, 0), 0);
  // A current beyond the limit has no time of its own: the inverse says there is none.
  EXPECT_EQ(IECInverseCurrent(0.1, 0.02, 0.14, 100, 20, atLimit / 2), 0);
  EXPECT_EQ(IECInverseCurrent(0.1, 0, 0.14, 100, 20, 1), 0);
  EXPECT_EQ(IECInverseCurrent(0.1, 0.02, 0.14, 100, 20, 0), 0);
  EXPECT_EQ(RIInverseCurrent(1, 100, 20, 0), 0);
  EXPECT_EQ(RIInverseCurrent(1, 100, 20, 2), 0);  // 0.339 - m/t below 0
  EXPECT_EQ(GeneralInverseCurrent(0, 0.02, 0.14, 1, 1, 0, 100, 20, 1), 0);  // no multiplier
}

TEST(ProtectionCurves, FuseLikeCurvesAndTheirInverses) {
  // Single slope: (m / 0.1) 10^(3.66 - 3.832 log(2 I / In)).
  EXPECT_NEAR(SingleSlopeFuseTime(0.1, 100, 500), std::pow(10.0, 3.66 - 3.832), 1e-9);
  EXPECT_EQ(SingleSlopeFuseTime(0.1, 100, 99), 0);
  EXPECT_EQ(SingleSlopeFuseTime(0.1, 0, 99), 0);
  EXPECT_NEAR(SingleSlopeFuseCurrent(0.1, 100, SingleSlopeFuseTime(0.1, 100, 700)), 700, 1e-9);
  EXPECT_EQ(SingleSlopeFuseCurrent(0.1, 100, 0), 0);
  // Three slopes, one per range of I / In; each time gives its current back.
  struct Case {
    double x, E;
  };
  for (const Case& c : {Case{1.5, 3 - 7.16 * std::log10(1.5)}, Case{2.4, 2.47 - 5.4 * std::log10(2.4)},
                        Case{5, 1.98 - 4.24 * std::log10(5.0)}}) {
    const double t = ThreeSlopeFuseTime(0.2, 100, 100 * c.x);
    EXPECT_NEAR(t, 2 * std::pow(10.0, c.E), 1e-9 * t) << c.x;
    EXPECT_NEAR(ThreeSlopeFuseCurrent(0.2, 100, t), 100 * c.x, 1e-6) << c.x;
  }
  EXPECT_EQ(ThreeSlopeFuseTime(0.2, 100, 90), 0);
  EXPECT_EQ(ThreeSlopeFuseCurrent(0.2, 0, 1), 0);
}

TEST(ProtectionCurves, ThermalCharacteristic) {
  // t = tau ln((I^2 - Ip^2) / (I^2 - IB^2)) with the factor Fa on the squared current.
  EXPECT_NEAR(ThermalTripTime(0, 0, 1, 100, 100, 0, 0, 200), 100 * std::log(4.0 / 3), 1e-9);
  EXPECT_NEAR(ThermalTripTime(1, 50, 2, 100, 100, 0, 0, 200), 100 * std::log((80000.0 - 2500) / (80000 - 10000)),
              1e-9);
  EXPECT_EQ(ThermalTripTime(0, 0, 1, 100, 100, 0, 0, 90), 0);  // below pickup
  // The start region above Istart: its own time constant, or the constant time at Istart.
  EXPECT_NEAR(ThermalTripTime(0, 0, 1, 100, 100, 400, 10, 500), 10 * std::log(250000.0 / 240000), 1e-9);
  EXPECT_NEAR(ThermalTripTime(0, 0, 1, 100, 100, 400, 0, 500), 100 * std::log(160000.0 / 150000), 1e-9);
  EXPECT_NEAR(ThermalTripTime(1, 0, 1, 100, 100, 400, 10, 500), 100 * std::log(250000.0 / 240000), 1e-9);
  // The current for a time is the inverse of the overload time.
  const double I = ThermalTripCurrent(0, 1, 100, 100, 100 * std::log(4.0 / 3));
  EXPECT_NEAR(I, 200, 1e-9);
  EXPECT_EQ(ThermalTripCurrent(0, 0, 100, 100, 10), 0);
  EXPECT_EQ(FlooredLn(0), -50);
  EXPECT_EQ(FlooredLn(-3), -50);
  EXPECT_EQ(FlooredLn(1), 0);
}

TEST(ProtectionCurves, PointListsSortAndTellWhetherTheyRise) {
  TStroomTijd points;
  AddCurrentTimePoint(points, 300, 1);
  AddCurrentTimePoint(points, 100, 10);
  AddCurrentTimePoint(points, 300, 5);
  SortCurrentTimePoints(points);
  EXPECT_EQ(points, (TStroomTijd{{100, 10}, {300, 5}, {300, 1}}));
  EXPECT_FALSE(CurveTimeRises(points));
  AddCurrentTimePoint(points, 400, 2);
  EXPECT_TRUE(CurveTimeRises(points));
}

TEST(ProtectionCurves, TableAndFuseCurves) {
  TStroomType table;
  table.InstellingSoort = 0;
  const double pts[][2] = {{1000, 0.1}, {0, 5}, {100, 100}, {300, 1}, {300, 4}, {50, 0}};
  for (int k = 0; k < 6; ++k) {
    table.I[k + 1] = pts[k][0];
    table.t[k + 1] = pts[k][1];
  }
  TStroomTijd points;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(table, points));
  EXPECT_EQ(points, (TStroomTijd{{100, 100}, {300, 4}, {300, 1}, {1000, 0.1}}));
  double T = 0;
  EXPECT_EQ(GetCurrentTypeFirstPoint(table, T), 100);
  EXPECT_EQ(T, 100);
  EXPECT_FALSE(CurrentTypeCurveRises(table));
  EXPECT_FALSE(CurrentTypeHasNoCurve(table));

  const TSmeltveiligheidType fuse = FuseOfPoints({{1000, 0.1}, {100, 100}, {0, 3}, {200, 0}});
  ASSERT_TRUE(BuildFuseTypeCurve(fuse, points));
  EXPECT_EQ(points, (TStroomTijd{{100, 100}, {1000, 0.1}}));
  EXPECT_EQ(GetFuseTypeFirstPoint(fuse, T), 100);
  EXPECT_TRUE(FuseTypeHasNoCurve(TSmeltveiligheidType{}));
  EXPECT_TRUE(FuseTypeCurveRises(FuseOfPoints({{100, 10}, {200, 20}})));
}

TEST(ProtectionCurves, FuseMeltingTimesInterpolateLogLog) {
  const TSmeltveiligheidType fuse = FuseOfPoints({{100, 100}, {1000, 0.1}, {2000, 0.01}});
  struct Case {
    double I, t;
    int32_t count;
    double multiple;
  };
  const Case cases[] = {
      {50, 0, 0, 0.5},                        // below the curve: no melting
      {100, 100, 1, 1},                       // on a point
      {std::sqrt(1e5), std::sqrt(10.0), 1, std::sqrt(10.0)},  // halfway on the log scale
      {1000, 0.1, 2, 10},
      {5000, 0.01, 3, 50},                    // beyond the last point: its time
  };
  for (const Case& c : cases) {
    int32_t count = -1;
    double multiple = -1;
    EXPECT_NEAR(FuseTypeMeltingTime(fuse, count, multiple, c.I), c.t, 1e-9 * (1 + c.t)) << c.I;
    EXPECT_EQ(count, c.count) << c.I;
    EXPECT_NEAR(multiple, c.multiple, 1e-12) << c.I;
  }
  int32_t count = -1;
  double multiple = -1;
  EXPECT_EQ(FuseTypeMeltingTime(TSmeltveiligheidType{}, count, multiple, 100), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(multiple, 0);
  // A curve point with time 0 (kept in a table) still interpolates to a finite time.
  TStroomType table;
  table.I[1] = 100;
  table.t[1] = 10;
  table.I[2] = 1000;
  table.t[2] = 1e-30;
  double r1, r2, r3, m, s1 = 0, s2 = 0, s3 = 0;
  int32_t stage;
  const double t = CurrentProtectionTripTime(table, 300, 1, 0, 0, 0, r1, r2, r3, stage, m, s1, s2, s3);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GE(t, 0.001);

  // The remaining time after part of the melting energy went in.
  double factor = 0;
  const double t0 = FuseTypeMeltingTime(fuse, count, multiple, 500);
  EXPECT_DOUBLE_EQ(FuseTypeRemainingMeltingTime(fuse, factor, count, multiple, 500, 0), t0);
  const double K = 2000.0 * 2000 * 0.01;
  EXPECT_DOUBLE_EQ(factor, K / (500.0 * 500 * t0));
  EXPECT_NEAR(FuseTypeRemainingMeltingTime(fuse, factor, count, multiple, 500, K / 4), 0.75 * t0, 1e-12);
  EXPECT_EQ(FuseTypeRemainingMeltingTime(fuse, factor, count, multiple, 500, K), 0.001);
  EXPECT_EQ(FuseTypeRemainingMeltingTime(fuse, factor, count, multiple, 50, K), 0);
  EXPECT_EQ(factor, 0);
}

TEST(ProtectionCurves, DefiniteTimeStaircase) {
  TStroomType s = Staircase();
  s.Igrootst = 2000;
  s.Tgrootst = 0.05;
  TStroomTijd points;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, points));
  EXPECT_EQ(points, (TStroomTijd{{100, 2}, {500, 2}, {500, 0.5}, {2000, 0.5}, {2000, 0.05}}));
  s.Tgroot = 0;
  s.Tgroter = 0;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, points));
  EXPECT_EQ(points, (TStroomTijd{{100, 0}, {500, 0}, {2000, 0.05}}));
}

struct TripAnswer {
  double time, rate1, rate2, rate3, multiple, reset1, reset2, reset3;
  int32_t stage;
};

TripAnswer TripAnswerOf(const TStroomType& s, double I, double p1 = 0, double p2 = 0, double p3 = 0, double u = 1) {
  TripAnswer r{};
  r.time = CurrentProtectionTripTime(s, I, u, p1, p2, p3, r.rate1, r.rate2, r.rate3, r.stage, r.multiple, r.reset1,
                                     r.reset2, r.reset3);
  return r;
}

TEST(ProtectionCurves, DefiniteTimeTrips) {
  TStroomType s = Staircase();
  s.Afval = 0.95;
  s.Treset = 3;
  TripAnswer r = TripAnswerOf(s, 600, 0.2, 0.1);
  EXPECT_DOUBLE_EQ(r.time, 0.4);  // I>> with 0.1 s run
  EXPECT_EQ(r.stage, 2);
  EXPECT_EQ(r.rate1, 1);
  EXPECT_EQ(r.rate2, 1);
  EXPECT_EQ(r.rate3, -1000);  // not evaluated
  EXPECT_DOUBLE_EQ(r.multiple, 6);
  // Just below the setting a running stage stays picked up down to the drop-off level.
  EXPECT_DOUBLE_EQ(TripAnswerOf(s, 96, 0.5).time, 1.5);
  EXPECT_EQ(TripAnswerOf(s, 96, 0).time, 0);
  r = TripAnswerOf(s, 90, 0.5);
  EXPECT_EQ(r.time, 0);
  EXPECT_EQ(r.rate1, 0);      // holds ...
  EXPECT_EQ(r.reset1, 3);     // ... and starts its reset
  // Equal remaining times: the higher stage is reported; nothing below 1 ms.
  s.Tgroot = 0.5;
  r = TripAnswerOf(s, 600);
  EXPECT_EQ(r.stage, 2);
  EXPECT_DOUBLE_EQ(r.time, 0.5);
  EXPECT_EQ(TripAnswerOf(s, 600, 0, 0.6).time, 0.001);
  // A delay of 0 switches the stage off.
  s.Tgroot = 0;
  r = TripAnswerOf(s, 200);
  EXPECT_EQ(r.time, 0);
  EXPECT_EQ(r.stage, 0);
}

TEST(ProtectionCurves, InverseTrips) {
  TStroomType s = InverseRelay(11, 0.1, 100, 20);
  s.Igroter = 1500;
  s.Tgroter = 0.1;
  s.Treset = 10;
  TripAnswer r = TripAnswerOf(s, 1000, 0.5);
  EXPECT_NEAR(r.time, 0.5 * 0.29706, 1e-4);
  EXPECT_NEAR(r.rate1, 1 / 0.29706, 1e-3);
  EXPECT_EQ(r.rate2, -1000);
  EXPECT_EQ(r.stage, 1);
  r = TripAnswerOf(s, 1600);
  EXPECT_EQ(r.stage, 2);
  EXPECT_DOUBLE_EQ(r.time, 0.1);
  // Below pickup with the stage running: inverse reset ...
  r = TripAnswerOf(s, 50, 0.3);
  EXPECT_EQ(r.time, 0);
  EXPECT_DOUBLE_EQ(r.rate1, -0.075);
  // ... or a definite reset time.
  s.Resetmethode = 1;
  r = TripAnswerOf(s, 50, 0.3);
  EXPECT_EQ(r.rate1, 0);
  EXPECT_EQ(r.reset1, 10);
  // A voltage-dependent pickup follows the voltage down to a quarter of the setting.
  s.Uproportioneel = true;
  EXPECT_GT(TripAnswerOf(s, 60, 0, 0, 0, 0.5).time, 0);
  EXPECT_EQ(TripAnswerOf(s, 20, 0, 0, 0, 0.1).time, 0);
  EXPECT_GT(TripAnswerOf(s, 30, 0, 0, 0, 0.1).time, 0);
}

TEST(ProtectionCurves, TripUnitTimes) {
  TStroomType s = TripUnit(0);
  TripAnswer r = TripAnswerOf(s, 200);
  EXPECT_DOUBLE_EQ(r.time, 2.5);  // 10 (100/200)^2
  EXPECT_EQ(r.stage, 1);
  EXPECT_EQ(r.rate2, -1000);
  // The long time is never below the slower of the other delays, nor below 0.1 s.
  r = TripAnswerOf(s, 590);
  EXPECT_NEAR(r.time, 10 * std::pow(100.0 / 590, 2), 1e-12);
  r = TripAnswerOf(s, 2000);
  EXPECT_EQ(r.stage, 2);
  EXPECT_DOUBLE_EQ(r.time, 0.2);
  EXPECT_DOUBLE_EQ(r.rate1, 1 / 0.2);
  r = TripAnswerOf(s, 6000);
  EXPECT_EQ(r.stage, 3);
  EXPECT_DOUBLE_EQ(r.time, 0.02);
  s.Tgroter = 0.05;
  s.Tgrootst = 0.01;
  EXPECT_DOUBLE_EQ(TripAnswerOf(s, 3000).time, 0.05);
  EXPECT_DOUBLE_EQ(TripAnswerOf(s, 3000).rate1, 1 / 0.1);
}

TEST(ProtectionCurves, InverseCurvesStartAtTenThousandSeconds) {
  TStroomTijd points;
  // Standard inverse: the current for 10000 s lies below Igroot + 1.
  const TStroomType si = InverseRelay(11, 0.1, 100, 20);
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(si, points));
  EXPECT_EQ(points.front().I, 101);
  EXPECT_EQ(points.front().T, IECInverseTime(0.1, 0.02, 0.14, 100, 20, 101));
  EXPECT_EQ(points.size(), 1u + 50);  // the start and 50 steps up to the limit
  EXPECT_EQ(points.back().I, 2000);
  EXPECT_FALSE(CurveTimeRises(points));
  // Long-time inverse: its current for 10000 s is above Igroot + 1.
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(InverseRelay(14, 1, 100, 20), points));
  EXPECT_NEAR(points.front().I, 101.2, 1e-9);
  EXPECT_NEAR(points.front().T, 10000, 1e-6);
}

TEST(ProtectionCurves, DefiniteStagesCutTheInverseCurve) {
  TStroomTijd plain, withStage;
  TStroomType s = InverseRelay(11, 0.1, 100, 20);
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, plain));
  // An I>> at or above the current where the inverse curve reaches its delay does not cut it.
  s.Tgroter = 0.5;
  s.Igroter = IECInverseCurrent(0.1, 0.02, 0.14, 100, 20, 0.5);
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, withStage));
  EXPECT_EQ(withStage, plain);
  // One that lies below it does: the curve runs to I>>, steps down to its delay and follows the
  // inverse curve again from where it reaches that delay.
  s.Igroter = 300;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, withStage));
  const double I2 = IECInverseCurrent(0.1, 0.02, 0.14, 100, 20, 0.5);
  ASSERT_EQ(withStage.size(), 1u + 25 + 2 + 11);
  EXPECT_EQ(withStage[26], (TStroomTijdPunt{300, 0.5}));
  EXPECT_EQ(withStage[27], (TStroomTijdPunt{I2, 0.5}));
  EXPECT_EQ(withStage.back().I, 2000);
  // Without any current where the curve reaches the delay, the stage ends the curve.
  s.Tgroter = 0.05;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, withStage));
  EXPECT_EQ(withStage.back(), (TStroomTijdPunt{300, 0.05}));
  EXPECT_EQ(withStage.size(), 1u + 25 + 1);
}

TEST(ProtectionCurves, FuseLikeAndTripUnitCurves) {
  TStroomTijd points;
  for (int8_t kind : {31, 32}) {
    const TStroomType s = InverseRelay(kind, 0.1, 100, 20);
    ASSERT_TRUE(BuildCurrentProtectionTypeCurve(s, points)) << int(kind);
    EXPECT_EQ(points.size(), 16u);
    EXPECT_EQ(points.front().I, 100);
    EXPECT_NEAR(points.back().T, 0.0101, 1e-9) << int(kind);
    EXPECT_FALSE(CurveTimeRises(points));
    EXPECT_FALSE(BuildCurrentProtectionTypeCurve(InverseRelay(kind, 0.1, 0, 20), points));
  }
  EXPECT_EQ(ThreeSlopeFuseTime(0.1, 100, 100), 1000);

  TStroomType unit = TripUnit(600);
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(unit, points));
  EXPECT_EQ(points, (TStroomTijd{{100, 10},
                                 {600, 10 * std::pow(100.0 / 600, 2)},
                                 {600, 0.2},
                                 {600, 0.2},
                                 {5000, 0.2},
                                 {5000, 0.02}}));
  unit.Igroter = 0;
  unit.Igrootst = 0;
  ASSERT_TRUE(BuildCurrentProtectionTypeCurve(unit, points));
  EXPECT_EQ(points.back().T, 0.1);
  EXPECT_NEAR(points.back().I, 1000, 1e-9);
}

TEST(ProtectionCurves, ThermalCurves) {
  TStroomTijd points;
  ASSERT_TRUE(BuildThermalProtectionCurve(points, 0, 1, 100, 100, 0, 0, 0, 0));
  EXPECT_EQ(points.size(), 16u);
  EXPECT_GE(points.front().I, 101);
  EXPECT_FALSE(CurveTimeRises(points));
  ASSERT_TRUE(BuildThermalProtectionCurve(points, 0, 1, 100, 100, 400, 10, 2000, 0.05));
  EXPECT_EQ(points.back(), (TStroomTijdPunt{2000, 0.05}));
  EXPECT_EQ(points.size(), 1u + 6 + 2 + 4 + 2);
  // Data for which no current trips after 10000 s give no curve.
  EXPECT_FALSE(BuildThermalProtectionCurve(points, 0, 0, 100, 100, 0, 0, 0, 0));
  EXPECT_FALSE(BuildThermalProtectionCurve(points, 0, 1, 100, 0, 0, 0, 0, 0));
  EXPECT_TRUE(points.empty());
}

TEST(ProtectionCurves, VoltageProtectionSlots) {
  TSpanningType v;
  v.Uklein = 0.8;
  v.Tklein = 2;
  v.Ukleiner = 0.5;
  v.Tkleiner = 0.5;
  v.Ugroot = 1.1;
  v.Tgroot = 3;
  v.Ugroter = 1.2;
  v.Tgroter = 0.2;
  struct Case {
    double U, q1, q2, time;
    int32_t stage;
    double rate1, rate2;
  };
  const Case cases[] = {
      {1.0, 0, 0, 0, 0, -1000, -1000},
      {0.7, 0.5, 0, 1.5, 1, 1, -1000},
      {0.4, 0, 0, 0.5, 2, 1, 1},
      {1.15, 0, 0, 3, 1, 1, -1000},
      {1.3, 0, 0.2, 0.001, 2, 1, 1},
      {0, 0, 0, 0, 0, -1000, -1000},  // no voltage: no under-voltage trip
  };
  for (const Case& c : cases) {
    double r1 = 0, r2 = 0;
    int32_t stage = -1;
    EXPECT_DOUBLE_EQ(VoltageProtectionTripTime(v, r1, r2, stage, c.U, c.q1, c.q2), c.time) << c.U;
    EXPECT_EQ(stage, c.stage) << c.U;
    EXPECT_EQ(r1, c.rate1) << c.U;
    EXPECT_EQ(r2, c.rate2) << c.U;
  }
}

TEST(ProtectionCurves, UnknownKindsGiveNothing) {
  TStroomType s = InverseRelay(7, 0.1, 100, 20);
  TStroomTijd points{{1, 1}};
  EXPECT_FALSE(BuildCurrentProtectionTypeCurve(s, points));
  EXPECT_TRUE(points.empty());
  EXPECT_TRUE(CurrentTypeHasNoCurve(s));
  double T = 5;
  EXPECT_EQ(GetCurrentTypeFirstPoint(s, T), 0);
  EXPECT_EQ(T, 0);
  TripAnswer r = TripAnswerOf(s, 1000);
  EXPECT_EQ(r.time, 0);
  EXPECT_EQ(r.stage, 0);
  EXPECT_EQ(r.multiple, 0);
  EXPECT_EQ(r.rate1, -1000);
}

}  // namespace
}  // namespace wexa
