/*
 * Checks dates held as a double: whole days counted from 30 December 1899, with the time of day as
 * the fraction. The tests go from encoding and decoding through calendar rules to writing and
 * reading text, which depends on the locale settings in force. Tests that need a known current
 * date fix the clock and release it afterwards, since Now and Today follow the fixed value until
 * then.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/locale.h"

namespace wexa {
namespace {

TEST(DateTime, DayNumbersOfKnownDates) {
  struct Case {
    int y, m, d;
    double day;
  };
  // 1 March 1900 is 2 + 31 + 28 = 61, because 1900 had no leap day. The dates before day 0 check
  // that negative numbers decode too.
  const Case cases[] = {{1899, 12, 30, 0},     {1900, 1, 1, 2},      {1900, 3, 1, 61},    {2000, 1, 1, 36526},
                        {2024, 2, 29, 45351},   {1, 1, 1, -693593},   {9999, 12, 31, 2958465}, {1899, 12, 29, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day);
    int y, m, d;
    DecodeDate(c.day, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
  }
  double out = 0;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, out));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1, out));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, out));
  EXPECT_THROW(EncodeDate(2021, 4, 31), EWexaError);
  int y = 0, m = 0, d = 0;
  EXPECT_THROW(DecodeDate(1e12, y, m, d), EWexaError);
}

// Before day 0 the fraction still counts forward within its day, so the time is subtracted from a
// negative day: day -1 at 0.25 is -1.25, not -0.75.
TEST(DateTime, TimeIsTheFractionAndCountsAwayFromZeroBeforeTheStart) {
  const double t = ComposeDateTime(EncodeDate(2020, 12, 31), EncodeTime(14, 5, 30, 250));
  int y, mo, d, h, mi, s, z;
  DecodeDateTime(t, y, mo, d, h, mi, s, z);
  EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s, z}), std::vector<int>({2020, 12, 31, 14, 5, 30, 250}));
  // -1.25 is 29 December 1899, 06:00.
  DecodeDateTime(-1.25, y, mo, d, h, mi, s, z);
  EXPECT_EQ(std::vector<int>({y, mo, d, h}), std::vector<int>({1899, 12, 29, 6}));
  EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
  // A time a hair before midnight rounds to the next day, not to hour 24.
  DecodeDateTime(EncodeDate(2021, 1, 1) - 1e-10, y, mo, d, h, mi, s, z);
  EXPECT_EQ(std::vector<int>({y, mo, d, h, mi}), std::vector<int>({2021, 1, 1, 0, 0}));
  double tm = 0;
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, tm));
  EXPECT_EQ(DateOf(t), EncodeDate(2020, 12, 31));
  EXPECT_NEAR(TimeOf(t), EncodeTime(14, 5, 30, 250), 1e-12);
}

TEST(DateTime, CalendarHelpers) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 13), 0);
  const double leapDay = EncodeDate(2024, 2, 29);  // a Thursday
  EXPECT_EQ(DayOfWeekSundayFirst(leapDay), 5);
  EXPECT_EQ(IsoDayOfWeek(leapDay), 4);
  EXPECT_EQ(DayOfWeekSundayFirst(0), 7);  // 30 December 1899 was a Saturday
  EXPECT_EQ(IsoDayOfWeek(1), 7);   // a Sunday
  EXPECT_EQ(IsoDayOfWeek(-1), 5);  // a Friday
  struct Case {
    int y, m, d, week, isoYear;
  };
  // An ISO week belongs to the year that holds its Thursday. Friday 1 January 2021 has its
  // Thursday on 31 December 2020, hence week 53 of 2020; Monday 30 December 2024 has it on 2
  // January 2025, hence week 1 of 2025.
  const Case weeks[] = {{2021, 1, 1, 53, 2020}, {2021, 1, 4, 1, 2021}, {2024, 12, 30, 1, 2025}, {2020, 12, 31, 53, 2020},
                        {2023, 6, 15, 24, 2023}};
  for (const auto& c : weeks) {
    int year = 0;
    EXPECT_EQ(IsoWeekOfYear(EncodeDate(c.y, c.m, c.d), year), c.week);
    EXPECT_EQ(year, c.isoYear);
  }
}

TEST(DateTime, TextsFollowTheFormats) {
  const double t = ComposeDateTime(EncodeDate(2020, 3, 7), EncodeTime(9, 5, 3, 42));
  EXPECT_EQ(DateToText(t), "7-3-2020");
  EXPECT_EQ(TimeToText(t), "09:05:03");
  EXPECT_EQ(ShortTimeToText(t), "09:05");
  EXPECT_EQ(DateTimeToText(t), "7-3-2020 09:05:03");
  // A time of exactly midnight is left out of the text.
  EXPECT_EQ(DateTimeToText(EncodeDate(2020, 3, 7)), "7-3-2020");
  // The slash stands for the date separator, here a dash. An m after h means minutes (5),
  // elsewhere the month (03), and quoted text is copied as it is.
  EXPECT_EQ(FormatDateTime("dd/mm/yy h:m 'om' zzz", t), "07-03-20 9:5 om 042");
  EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy", t), "zaterdag 7 maart 2020");
  EXPECT_EQ(FormatDateTime("ddd d mmm", t), "za 7 mrt");
  TLocaleSettings us = DefaultLocaleSettings();
  us.DateSeparator = '/';
  us.ShortDateFormat = "MM/dd/yyyy";
  us.TimeSeparator = '.';
  TScopedLocaleSettings scoped(us);
  EXPECT_EQ(DateToText(t), "03/07/2020");
  EXPECT_EQ(TimeToText(t), "09.05.03");
}

// The clock is fixed because two kinds of text lean on the current year. A date without a year
// gets 2024, and a two-digit year falls in the hundred years from 1974, fifty before it: 74 gives
// 1974, 73 gives 2073.
TEST(DateTime, ReadsDatesInTheOrderOfTheShortDateFormat) {
  SetFixedClock(EncodeDate(2024, 6, 1));
  struct Case {
    const char* format;
    char sep;
    const char* text;
    bool ok;
    int y, m, d;
  };
  const Case cases[] = {
      {"d-m-yyyy", '-', "31-12-2020", true, 2020, 12, 31},
      {"d-m-yyyy", '-', " 1-2-2100 ", true, 2100, 2, 1},
      {"d-m-yyyy", '-', "5-6", true, 2024, 6, 5},
      {"d-m-yyyy", '-', "5-6-74", true, 1974, 6, 5},
      {"d-m-yyyy", '-', "5-6-73", true, 2073, 6, 5},
      {"d-m-yyyy", '-', "31-4-2021", false, 0, 0, 0},
      {"d-m-yyyy", '-', "31/12/2020", false, 0, 0, 0},
      {"d-m-yyyy", '-', "1-2-3-4", false, 0, 0, 0},
      {"d-m-yyyy", '-', "a-2-2020", false, 0, 0, 0},
      {"d-m-yyyy", '-', "", false, 0, 0, 0},
      {"yyyy/mm/dd", '/', "2020/12/31", true, 2020, 12, 31},
      {"m/d/yyyy", '/', "12/31/2020", true, 2020, 12, 31},
  };
  for (const auto& c : cases) {
    TLocaleSettings s = DefaultLocaleSettings();
    s.ShortDateFormat = c.format;
    s.DateSeparator = c.sep;
    TScopedLocaleSettings scoped(s);
    double date = -1;
    ASSERT_EQ(TryTextToDate(c.text, date), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(date, EncodeDate(c.y, c.m, c.d)) << c.text;
    }
  }
  // Without this the tests that run later would still see 1 June 2024.
  ReleaseClock();
}

TEST(DateTime, ReadsTimesAndDateTimes) {
  double t = 0;
  ASSERT_TRUE(TryTextToTime("14:05", t));
  EXPECT_EQ(t, EncodeTime(14, 5, 0));
  // The digits after the comma are a decimal fraction of a second: 5 means 500 ms, not 5 ms.
  ASSERT_TRUE(TryTextToTime("14:05:30,5", t));
  EXPECT_EQ(t, EncodeTime(14, 5, 30, 500));
  EXPECT_FALSE(TryTextToTime("24:00", t));
  // An hour alone is refused; minutes are required.
  EXPECT_FALSE(TryTextToTime("14", t));
  EXPECT_FALSE(TryTextToTime("1:2:3:4", t));
  ASSERT_TRUE(TryTextToDateTime("31-12-2020  14:05:30", t));
  EXPECT_EQ(t, ComposeDateTime(EncodeDate(2020, 12, 31), EncodeTime(14, 5, 30)));
  EXPECT_FALSE(TryTextToDateTime("31-12-2020 x", t));
}

TEST(Clock, CanBeFixedForTests) {
  // The .5 is noon, which Now keeps and Today drops.
  SetFixedClock(45000.5);
  EXPECT_EQ(Now(), 45000.5);
  EXPECT_EQ(Today(), 45000.0);
  ReleaseClock();
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace wexa
