#include "core/calc/patronen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/model/testnetwerk.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/errors.h"

namespace wexa {
namespace {

double MomentAt(int y, int m, int d, int h, int n = 0) { return EncodeDate(y, m, d) + EncodeTime(h, n, 0); }

// A pattern type with f[k] = k, or with every value set to one number.
TPatroonType CountingPattern(int16_t soort) {
  TPatroonType t;
  t.Soort = soort;
  for (int k = 1; k <= PatroonWaardenCount; ++k) t.f[k] = k;
  return t;
}
TPatroonType ConstantPattern(int16_t soort, double value) {
  TPatroonType t;
  t.Soort = soort;
  t.f.Fill(value);
  return t;
}

double PatternValue(const TPatroonType& t, double moment, bool* notAvailable = nullptr) {
  bool na = true;
  const double v = GetPatternValueAtTime(t, na, moment);
  if (notAvailable != nullptr) *notAvailable = na;
  return v;
}

TEST(PatternKinds, MomentNumbersAndDateTimes) {
  EXPECT_FALSE(IsAboveThousand(1000));
  EXPECT_TRUE(IsAboveThousand(1000.5));
  EXPECT_TRUE(IsAboveThousand(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(FormatCalculationMomentText(12), "12");
  EXPECT_EQ(FormatCalculationMomentText(12.5), "12");
  EXPECT_EQ(FormatCalculationMomentText(1000), "1000");
  EXPECT_EQ(FormatCalculationMomentText(MomentAt(2025, 6, 18, 14, 30)), "18-6-2025 14:30");
}

TEST(PatternKinds, ConstantAndTimeRelatedTypes) {
  EXPECT_TRUE(IsConstantPatternType(CountingPattern(1)));
  EXPECT_TRUE(IsConstantPatternType(ConstantPattern(-3456, 0.7)));
  EXPECT_FALSE(IsConstantPatternType(CountingPattern(2)));
  TPatroonType nan = ConstantPattern(24, 1);
  nan.f[1] = nan.f[2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(IsConstantPatternType(nan));
  for (int16_t s : {-24, -48, -96, -72, -144, -288, -168, -180, -220, -864, -1728, -3456})
    EXPECT_TRUE(IsTimeRelatedPatternType(ConstantPattern(s, 1))) << s;
  for (int16_t s : {0, 24, -25, -250, 3456}) EXPECT_FALSE(IsTimeRelatedPatternType(ConstantPattern(s, 1))) << s;
}

TEST(PatternValues, NoMomentAndNoPatternGiveOne) {
  bool na = true;
  EXPECT_EQ(PatternValue(CountingPattern(-24), 0, &na), 1);
  EXPECT_FALSE(na);
  EXPECT_EQ(PatternValue(CountingPattern(0), 7, &na), 1);
  EXPECT_EQ(PatternValue(CountingPattern(0), MomentAt(2025, 1, 1, 5), &na), 1);
  EXPECT_FALSE(na);
}

TEST(PatternValues, FreePatterns) {
  const TPatroonType standard = ConstantPattern(250, 1.0);
  for (double m : {1.0, 250.0, 400.0, MomentAt(2025, 3, 3, 7)}) EXPECT_EQ(PatternValue(standard, m), 1) << m;
  const TPatroonType free = CountingPattern(24);
  bool na = false;
  EXPECT_EQ(PatternValue(free, 2.5, &na), 2);
  EXPECT_FALSE(na);
  EXPECT_EQ(PatternValue(free, 3.5), 4);
  EXPECT_EQ(PatternValue(free, 25, &na), 1);
  EXPECT_TRUE(na);
  EXPECT_EQ(PatternValue(free, MomentAt(2025, 3, 3, 7), &na), 1);
  EXPECT_TRUE(na);
}

TEST(PatternValues, TimeRelatedPatternAtAMomentNumber) {
  bool na = true;
  EXPECT_EQ(PatternValue(ConstantPattern(-24, 0.6), 5, &na), 0.6);
  EXPECT_FALSE(na);
  EXPECT_DOUBLE_EQ(PatternValue(ConstantPattern(-180, 0.6), 5), 0.36);  // hour value times month factor
  EXPECT_EQ(PatternValue(CountingPattern(-24), 5, &na), 1);
  EXPECT_TRUE(na);
  EXPECT_EQ(PatternValue(CountingPattern(-5), MomentAt(2025, 1, 1, 3), &na), 1);  // a kind that does not follow the clock
  EXPECT_FALSE(na);
}

TEST(PatternValues, DayPatternsTakeTheValueAtTheEndOfEachPeriod) {
  const TPatroonType day = CountingPattern(-24);
  struct Case {
    double moment;
    double value;
  };
  for (const Case c : {Case{MomentAt(2025, 5, 6, 1), 1}, Case{MomentAt(2025, 5, 6, 0), 24}, Case{MomentAt(2025, 5, 6, 0, 30), 12.5},
                       Case{MomentAt(2025, 5, 6, 13, 15), 13.25}, Case{MomentAt(2025, 5, 6, 23, 45), 23.75}})
    EXPECT_DOUBLE_EQ(PatternValue(day, c.moment), c.value) << c.moment;
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-96), MomentAt(2025, 5, 6, 0, 15)), 1);
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-48), MomentAt(2025, 5, 6, 0, 45)), 1.5);
}

TEST(PatternValues, DayTypeAndWeekSlots) {
  // 2025-03-01 is a Saturday, 2025-03-03 a Monday.
  EXPECT_EQ(PatternDayTypeSlot(24, MomentAt(2025, 3, 1, 0, 10)), 24);  // the last working-day slot
  EXPECT_EQ(PatternDayTypeSlot(24, MomentAt(2025, 3, 3, 0, 10)), 72);  // the last Sunday slot
  EXPECT_EQ(PatternDayTypeSlot(24, MomentAt(2025, 3, 4, 0, 10)), 24);
  EXPECT_EQ(PatternDayTypeSlot(24, MomentAt(2025, 3, 2, 5)), 53);
  EXPECT_EQ(PatternWeekHourSlot(MomentAt(2025, 3, 3, 0, 20)), 168);
  EXPECT_EQ(PatternWeekHourSlot(MomentAt(2025, 3, 9, 23)), 167);
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-72), MomentAt(2025, 3, 1, 0, 30)), (24 + 25) / 2.0);
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-168), MomentAt(2025, 3, 3, 0, 30)), (168 + 1) / 2.0);
}

TEST(PatternValues, YearVariation) {
  TPatroonType week = CountingPattern(-220);
  week.f[220] = 2;
  // 31 December 2020 lies in ISO week 53, which counts as week 52.
  EXPECT_DOUBLE_EQ(PatternValue(week, MomentAt(2020, 12, 31, 12)), 84 * 2);
  TPatroonType month = CountingPattern(-180);
  month.f[171] = 0.5;
  EXPECT_DOUBLE_EQ(PatternValue(month, MomentAt(2025, 3, 5, 12)), (2 * 24 + 12) * 0.5);
  // 31 January 2025 is a Friday: 23:00 and 24:00 of the working day, both from January.
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-864), MomentAt(2025, 1, 31, 23, 30)), 23.5);
  EXPECT_DOUBLE_EQ(PatternValue(CountingPattern(-864), MomentAt(2025, 2, 3, 1)), 72 + 1);
}

TEST(PatternValues, Range) {
  double lo = 0, hi = 0;
  PatternValueRange(CountingPattern(0), lo, hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 1);
  TPatroonType free = ConstantPattern(3, 0);
  free.f[1] = 2;
  free.f[2] = -1;
  free.f[3] = 5;
  PatternValueRange(free, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 5);
  TPatroonType month = ConstantPattern(-180, 1);
  month.f[1] = 0.5;
  month.f[2] = 2;
  month.f[169] = 0.8;
  month.f[170] = 1.1;
  PatternValueRange(month, lo, hi);
  EXPECT_DOUBLE_EQ(lo, 0.4);
  EXPECT_DOUBLE_EQ(hi, 2.2);
  month.f[169] = 1.2;
  month.f[170] = 1.1;
  for (int k = 171; k <= 180; ++k) month.f[k] = 1.2;
  PatternValueRange(month, lo, hi);
  EXPECT_DOUBLE_EQ(lo, 0.5);  // factors above 1 leave the hour minimum
}

TEST(PatternTimeBase, StepDurations) {
  const double t = MomentAt(2025, 4, 1, 10);
  const double quarter = 1.0 / 96;
  EXPECT_NEAR(GetStepDuration(t - quarter, t, t + quarter), quarter, 1e-9);
  EXPECT_NEAR(GetStepDuration(t - quarter, t, t + 2.0 / 24), quarter, 1e-9);
  EXPECT_NEAR(GetStepDuration(t - 3.0 / 24, t, t + quarter), quarter, 1e-9);
  EXPECT_NEAR(GetStepDuration(t - 3.0 / 24, t, t + 3.0 / 24), 1.0 / 24, 1e-9);
  EXPECT_EQ(GetStepDuration(1, 2, 3), 0);
  EXPECT_NEAR(GetEdgeStepDuration(t + 3.0 / 24, t), 1.0 / 24, 1e-12);
  EXPECT_NEAR(GetEdgeStepDuration(t, t + quarter), -quarter, 1e-9);
  EXPECT_EQ(GetEdgeStepDuration(5, 4), 0);
}

struct PatternNet : model_testnet::TestNetwerk {
  TKnooppunt* node = Node();
  PatternNet() { SetFixedClock(MomentAt(2025, 6, 18, 12)); }  // a Wednesday in ISO week 25
  ~PatternNet() { ReleaseClock(); }
  TPatroon* Pattern(const TPatroonType& type) {
    TPatroon* p = CreateLoadPattern(net);
    *p->PatroonType = type;
    net->PatroonLijst.push_back(p);
    return p;
  }
  TElement* LoadWith(TPatroon* p) {
    TElement* e = Element(ekBelasting, node);
    e->Patroon = p;
    return e;
  }
  std::vector<double> Moments(int32_t week = 0, int32_t day = 0, int32_t hour = 0, int32_t perHour = 0,
                              bool* dates = nullptr) {
    std::vector<double> m{-1};
    bool d = false;
    EXPECT_TRUE(BuildPatternTimeBase(*net, 0, week, day, hour, perHour, m, d));
    if (dates != nullptr) *dates = d;
    return m;
  }
};

struct PatternFlags {
  bool free = false, freeVarying = false, time = false, timeVarying = false;
  int32_t min = 0, max = 0;
  bool ok = false;
};
PatternFlags CheckPatterns(const TNetwerk& net) {
  PatternFlags f;
  f.ok = CheckLoadFlowProfiles(net, f.free, f.freeVarying, f.time, f.timeVarying, f.min, f.max);
  return f;
}

TEST(PatternTimeBase, OnlyTheDefaultPattern) {
  PatternNet n;
  n.LoadWith(DefaultLoadPattern());
  const PatternFlags f = CheckPatterns(*n.net);
  EXPECT_TRUE(f.ok);
  EXPECT_TRUE(f.free);
  EXPECT_FALSE(f.freeVarying);
  EXPECT_EQ(f.min, 250);
  EXPECT_EQ(f.max, 250);
  bool dates = true;
  EXPECT_EQ(n.Moments(0, 0, 0, 0, &dates), std::vector<double>{1});
  EXPECT_FALSE(dates);
}

TEST(PatternTimeBase, VaryingFreePatternGivesMomentNumbers) {
  PatternNet n;
  n.LoadWith(n.Pattern(CountingPattern(24)));
  n.LoadWith(DefaultLoadPattern());
  const PatternFlags f = CheckPatterns(*n.net);
  EXPECT_TRUE(f.freeVarying);
  EXPECT_EQ(f.min, 24);
  EXPECT_EQ(f.max, 250);
  const std::vector<double> m = n.Moments();
  ASSERT_EQ(m.size(), 24u);
  EXPECT_EQ(m.front(), 1);
  EXPECT_EQ(m.back(), 24);
}

TEST(PatternTimeBase, ConstantTimePatternVariesOnlyForSolar) {
  PatternNet n;
  TPatroon* flat = n.Pattern(ConstantPattern(-24, 0.5));
  n.LoadWith(flat);
  EXPECT_EQ(n.Moments(), std::vector<double>{1});
  auto* hc = static_cast<TAansluiting*>(n.Element(ekAansluiting, n.node));
  hc->PV.Aanwezig = true;
  hc->PV.Patroon = flat;
  bool dates = false;
  const std::vector<double> m = n.Moments(0, 0, 0, 0, &dates);
  EXPECT_TRUE(dates);
  ASSERT_EQ(m.size(), 24u);
  EXPECT_DOUBLE_EQ(m[0], EncodeDate(2025, 6, 18));
  EXPECT_NEAR(m[23], MomentAt(2025, 6, 18, 23), 1e-9);
  hc->_Closed = false;  // an element that is switched off is not asked
  EXPECT_EQ(n.Moments(), std::vector<double>{1});
}

TEST(PatternTimeBase, DateTimesFollowTheChosenWeekDayAndResolution) {
  PatternNet n;
  TElement* load = n.LoadWith(n.Pattern(CountingPattern(-96)));
  std::vector<double> m = n.Moments(0, 0, 0, 2);
  ASSERT_EQ(m.size(), 48u);
  EXPECT_NEAR(m[1] - m[0], 1.0 / 48, 1e-9);
  load->Patroon = n.Pattern(CountingPattern(-72));
  m = n.Moments(10);
  ASSERT_EQ(m.size(), 168u);
  EXPECT_DOUBLE_EQ(m[0], EncodeDate(2025, 3, 3));  // Monday of ISO week 10
  m = n.Moments(10, 6);
  ASSERT_EQ(m.size(), 24u);
  EXPECT_DOUBLE_EQ(m[0], EncodeDate(2025, 3, 8));
  m = n.Moments(0, 0, 7);
  ASSERT_EQ(m.size(), 7u);  // one hour of each day of the current week
  EXPECT_NEAR(m[0], MomentAt(2025, 6, 16, 7), 1e-9);
  load->Patroon = n.Pattern(CountingPattern(-180));
  EXPECT_EQ(n.Moments().size(), 365u * 24);
  EXPECT_THROW(n.Moments(53), EWexaError);  // 2025 has 52 ISO weeks
}

TEST(PatternTimeBase, VaryingFreeAndTimePatternsCannotBeCombined) {
  PatternNet n;
  n.LoadWith(n.Pattern(CountingPattern(24)));
  n.LoadWith(n.Pattern(CountingPattern(-24)));
  EXPECT_FALSE(CheckPatterns(*n.net).ok);
  std::vector<double> m{7};
  bool dates = true;
  EXPECT_FALSE(BuildPatternTimeBase(*n.net, 0, 0, 0, 0, 0, m, dates));
  EXPECT_EQ(m, std::vector<double>{7});
  EXPECT_TRUE(dates);
}

}  // namespace
}  // namespace wexa
