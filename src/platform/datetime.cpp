/*
 * Converts between calendar dates, texts and day numbers held in a double. Decoding goes through
 * Split, which checks the range and rounds to whole milliseconds, and then through CivilFromDays;
 * encoding goes the other way through DaysFromCivil. Those two count days from 1970, so
 * kDayNumberOf1970 is added or taken off at each crossing. Formatting and parsing sit on top and
 * take separators and formats from CurrentLocale. The Try functions leave their result untouched
 * when they return false.
 */
#include "platform/datetime.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/locale.h"

namespace wexa {

namespace datetime_detail {

constexpr int64_t kMsPerDay = 86400000;
// Day numbers of 1 January 0001 and 31 December 9999.
constexpr int64_t kFirstDay = -693593;
constexpr int64_t kLastDay = 2958465;

// Days since 1 January 1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end of a year.
  y -= m <= 2;
  // Division rounds toward zero, so the shift by 399 makes negative years round down; year -1 then
  // lands in era -1 and yoe stays within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from 1 March as 0. For 1 January the month becomes 10, and (153 * 10 +
  // 2) / 5 gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999, which gives year 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula in DaysFromCivil, with March as 0. Day 306 gives (1530 + 2) / 153
  // = 10, which becomes January, day 1.
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Link between the two day counts: add it to a result of DaysFromCivil, subtract it before calling
// CivilFromDays.
constexpr int64_t kDayNumberOf1970 = 25569;

// Whole day and milliseconds of the day of a day number.
void Split(double t, int64_t& date, int64_t& ms) {
  // The test for finite numbers comes first because converting NaN or infinity to an integer is
  // undefined. The extra day on each side leaves room for a time of day on the first and last
  // dates.
  if (!std::isfinite(t) || t < kFirstDay - 1 || t > kLastDay + 1) throw EWexaError("Ongeldige datum");
  const double whole = std::trunc(t);
  date = static_cast<int64_t>(whole);
  // The fraction counts away from zero on both sides, so -1.25 is day -1 at 06:00, not day -2 at
  // 18:00.
  ms = static_cast<int64_t>(RoundHalfEvenValue(std::fabs(t - whole) * kMsPerDay));
  // Rounding can reach a full day, for example at 23:59:59.9996. That is midnight of the next day,
  // and the date goes up by one for negative day numbers too.
  if (ms >= kMsPerDay) {
    ms = 0;
    ++date;
  }
}

const char* const kDayShort[] = {"zo", "ma", "di", "wo", "do", "vr", "za"};
const char* const kDayLong[] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
const char* const kMonthShort[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
const char* const kMonthLong[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                  "juli",    "augustus", "september", "oktober", "november", "december"};

std::string Padded(int v, int width) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitAt(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one position past the end so that the last piece is added as well. Empty pieces are kept:
  // "1--2" gives three parts, and an empty text gives one.
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      parts.push_back(TrimSpaces(s.substr(start, i - start)));
      start = i + 1;
    }
  return parts;
}

// Order of day, month and year in the short date format, as the letters d, m, y.
std::string DateOrder(std::string_view format) {
  std::string order;
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    const char l = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos) order += l;
  }
  return order.size() == 3 ? order : "dmy";
}

}  // namespace datetime_detail

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, double& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  date = static_cast<double>(datetime_detail::DaysFromCivil(year, month, day) + datetime_detail::kDayNumberOf1970);
  return true;
}

bool IsDayNumberInRange(double t) {
  // 1 January of year 1 (its time of day counting away from zero) up to the end of 9999.
  static const double first = EncodeDate(1, 1, 1);
  static const double last = EncodeDate(9999, 12, 31);
  // Both comparisons are false for NaN, so it needs no test of its own.
  return t > first - 1 && t < last + 1;
}

double EncodeDate(int year, int month, int day) {
  double d = 0;
  if (!TryEncodeDate(year, month, day, d)) throw EWexaError("Ongeldige datum");
  return d;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, double& time) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
    return false;
  // The sum is at most 86399999 and fits an int; dividing by the int64_t constant happens in
  // double. 06:00 gives 21600000 / 86400000 = 0.25.
  time = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / datetime_detail::kMsPerDay;
  return true;
}

double EncodeTime(int hour, int minute, int second, int msec) {
  double t = 0;
  if (!TryEncodeTime(hour, minute, second, msec, t)) throw EWexaError("Ongeldige tijd");
  return t;
}

double ComposeDateTime(double date, double time) {
  // Matches the way Split reads a number: day -2 with time 0.25 becomes -2.25, which decodes as
  // day -2 at 06:00.
  return date < 0 ? date - std::fabs(time) : date + std::fabs(time);
}

void DecodeDateTime(double t, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec) {
  int64_t date = 0, ms = 0;
  // Date and time come from one rounding, so they cannot disagree around midnight.
  datetime_detail::Split(t, date, ms);
  datetime_detail::CivilFromDays(date - datetime_detail::kDayNumberOf1970, year, month, day);
  msec = static_cast<int>(ms % 1000);
  second = static_cast<int>(ms / 1000 % 60);
  minute = static_cast<int>(ms / 60000 % 60);
  hour = static_cast<int>(ms / 3600000);
}

void DecodeDate(double t, int& year, int& month, int& day) {
  int h, n, s, z;
  DecodeDateTime(t, year, month, day, h, n, s, z);
}

void DecodeTime(double t, int& hour, int& minute, int& second, int& msec) {
  int y, m, d;
  DecodeDateTime(t, y, m, d, hour, minute, second, msec);
}

// Cuts off without the rounding of Split. Less than half a millisecond before midnight this still
// gives the old day, where DecodeDate gives the next one.
double DateOf(double t) { return std::trunc(t); }

double TimeOf(double t) {
  const double f = std::fabs(t - std::trunc(t));
  return f;
}

int DayOfWeekSundayFirst(double t) {
  int64_t date = 0, ms = 0;
  datetime_detail::Split(t, date, ms);
  // Day 0 was a Saturday: (0 + 6) % 7 + 1 = 7. The second modulo brings the negative remainders of
  // days before it back into 0..6.
  return static_cast<int>(((date + 6) % 7 + 7) % 7) + 1;
}

int IsoDayOfWeek(double t) {
  int64_t date = 0, ms = 0;
  datetime_detail::Split(t, date, ms);
  return static_cast<int>(((date + 5) % 7 + 7) % 7) + 1;
}

int IsoWeekOfYear(double t, int& isoYear) {
  int64_t date = 0, ms = 0;
  datetime_detail::Split(t, date, ms);
  // The Thursday of a week decides which year the week belongs to. For Friday 1 January 2021 it is
  // 31 December 2020, 365 days after 1 January 2020, so the result is week 365 / 7 + 1 = 53 of
  // 2020.
  const int64_t thursday = date - (IsoDayOfWeek(static_cast<double>(date)) - 4);
  int m = 0, d = 0;
  datetime_detail::CivilFromDays(thursday - datetime_detail::kDayNumberOf1970, isoYear, m, d);
  const int64_t jan1 = datetime_detail::DaysFromCivil(isoYear, 1, 1) + datetime_detail::kDayNumberOf1970;
  return static_cast<int>((thursday - jan1) / 7 + 1);
}

std::string FormatDateTime(std::string_view format, double t) {
  using namespace datetime_detail;
  const TLocaleSettings& loc = CurrentLocale();
  int y, mo, d, h, mi, s, z;
  DecodeDateTime(t, y, mo, d, h, mi, s, z);
  const int dow = DayOfWeekSundayFirst(t) - 1;
  std::string out;
  // Set by an hour field and cleared by the next other field; separators, quoted text and other
  // characters leave it alone. This makes "mm" mean minutes in "hh:mm" but the month in "dd-mm".
  bool afterHour = false;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = format.find(c, i + 1);
      // A quote that is not closed runs to the end of the format.
      const std::size_t end = close == std::string_view::npos ? format.size() : close;
      out.append(format.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? format.size() : close + 1;
      continue;
    }
    const char l = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    std::size_t run = 1;
    // A run may mix upper and lower case, so "Dd" counts as two letters d.
    while (i + run < format.size() &&
           (format[i + run] == c || format[i + run] == static_cast<char>(l == c ? c - 32 : c + 32)))
      ++run;
    const int n = static_cast<int>(run);
    switch (l) {
      case 'd':
        out += n == 1 ? std::to_string(d) : n == 2 ? Padded(d, 2) : n == 3 ? kDayShort[dow] : kDayLong[dow];
        afterHour = false;
        break;
      case 'm':
        // Three or more letters m give a month name even right after an hour.
        if (afterHour && n <= 2) {
          out += n == 1 ? std::to_string(mi) : Padded(mi, 2);
        } else {
          out += n == 1 ? std::to_string(mo) : n == 2 ? Padded(mo, 2) : n == 3 ? kMonthShort[mo - 1] : kMonthLong[mo - 1];
        }
        afterHour = false;
        break;
      case 'y':
        out += n <= 2 ? Padded(y % 100, 2) : Padded(y, 4);
        afterHour = false;
        break;
      case 'h':
        out += n == 1 ? std::to_string(h) : Padded(h, 2);
        afterHour = true;
        break;
      case 'n':
        out += n == 1 ? std::to_string(mi) : Padded(mi, 2);
        afterHour = false;
        break;
      case 's':
        out += n == 1 ? std::to_string(s) : Padded(s, 2);
        afterHour = false;
        break;
      case 'z':
        out += n < 3 ? std::to_string(z) : Padded(z, 3);
        afterHour = false;
        break;
      case '/':
        out.append(run, loc.DateSeparator);
        break;
      case ':':
        out.append(run, loc.TimeSeparator);
        break;
      default:
        out.append(format.substr(i, run));
        break;
    }
    i += run;
  }
  return out;
}

std::string DateToText(double t) { return FormatDateTime(CurrentLocale().ShortDateFormat, t); }
std::string TimeToText(double t) { return FormatDateTime(CurrentLocale().LongTimeFormat, t); }
std::string ShortTimeToText(double t) { return FormatDateTime(CurrentLocale().ShortTimeFormat, t); }

std::string DateTimeToText(double t) {
  std::string s = DateToText(t);
  int h, n, sec, z;
  DecodeTime(t, h, n, sec, z);
  // Tests the rounded parts, so a value that rounds up to midnight shows just the next day's date.
  if (h != 0 || n != 0 || sec != 0 || z != 0) s += " " + TimeToText(t);
  return s;
}

bool TryTextToDate(std::string_view text, double& date) {
  using namespace datetime_detail;
  const TLocaleSettings& loc = CurrentLocale();
  const std::vector<std::string_view> parts = SplitAt(TrimSpaces(text), loc.DateSeparator);
  if (parts.size() != 2 && parts.size() != 3) return false;
  for (auto p : parts)
    if (!AllDigits(p) || p.size() > 4) return false;
  std::string order = DateOrder(loc.ShortDateFormat);
  // Without a year the other two keep their order: "ymd" becomes "md".
  if (parts.size() == 2) order.erase(order.find('y'), 1);
  int day = 0, month = 0, year = 0;
  bool shortYear = false;
  int current = 0, cm = 0, cd = 0;
  DecodeDate(Now(), current, cm, cd);
  year = current;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const int v = std::stoi(std::string(parts[k]));
    if (order[k] == 'd') day = v;
    if (order[k] == 'm') month = v;
    if (order[k] == 'y') {
      year = v;
      shortYear = parts[k].size() <= 2;
    }
  }
  if (shortYear) {
    // Places a short year in the hundred years starting 50 years back. With 2024 as the current
    // year the threshold is 1974: 74 stays 1974, while 73 first gives 1973 and then moves to 2073.
    const int threshold = current - 50;
    year += threshold / 100 * 100;
    if (year < threshold) year += 100;
  }
  return TryEncodeDate(year, month, day, date);
}

bool TryTextToTime(std::string_view text, double& time) {
  using namespace datetime_detail;
  const TLocaleSettings& loc = CurrentLocale();
  std::vector<std::string_view> parts = SplitAt(TrimSpaces(text), loc.TimeSeparator);
  if (parts.size() < 2 || parts.size() > 3) return false;
  int msec = 0;
  if (parts.size() == 3) {
    std::string_view sec = parts[2];
    // A fraction may follow the seconds after a point or the locale's decimal separator.
    const std::size_t point = sec.find_first_of(std::string{'.', loc.DecimalSeparator});
    if (point != std::string_view::npos) {
      std::string_view frac = sec.substr(point + 1);
      if (!AllDigits(frac) || frac.size() > 3) return false;
      msec = std::stoi(std::string(frac));
      // Scales to milliseconds by the number of digits: "5" becomes 500 and "05" becomes 50.
      for (std::size_t k = frac.size(); k < 3; ++k) msec *= 10;
      parts[2] = sec.substr(0, point);
    }
  }
  int v[3] = {0, 0, 0};
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (!AllDigits(parts[k]) || parts[k].size() > 2) return false;
    v[k] = std::stoi(std::string(parts[k]));
  }
  return TryEncodeTime(v[0], v[1], v[2], msec, time);
}

bool TryTextToDateTime(std::string_view text, double& t) {
  using namespace datetime_detail;
  const std::string_view s = TrimSpaces(text);
  const std::size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return TryTextToDate(s, t);
  double date = 0, time = 0;
  // Both halves go into local variables first, so t keeps its value when the time is wrong after a
  // good date.
  if (!TryTextToDate(s.substr(0, blank), date) || !TryTextToTime(s.substr(blank + 1), time)) return false;
  t = ComposeDateTime(date, time);
  return true;
}

}  // namespace wexa
