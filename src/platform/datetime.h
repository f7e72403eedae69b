// Dates and times as day numbers: whole days since 30 December 1899, the
// fraction being the time of day. Calendar helpers and date texts in the
// program's date format.
#pragma once

#include <string>
#include <string_view>

namespace wexa {

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

// Years 1..9999. The Try forms give false for a date or time that does not
// exist; EncodeDate and EncodeTime throw EWexaError for it.
bool TryEncodeDate(int year, int month, int day, double& date);
double EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int minute, int second, int msec, double& time);
double EncodeTime(int hour, int minute, int second, int msec = 0);
// Whether a day number (with or without its time of day) lies within years 1..9999, where
// every date helper here works; false for a number that is no number.
bool IsDayNumberInRange(double t);
// A date and a time of day as one day number (before 30 December 1899 the time
// counts away from zero, as the date part does).
double ComposeDateTime(double date, double time);

// Day numbers from the whole days (toward zero) and the time of day from the
// fraction, rounded to the millisecond.
void DecodeDate(double t, int& year, int& month, int& day);
void DecodeTime(double t, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(double t, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec);

double DateOf(double t);  // the whole day
double TimeOf(double t);  // the time of day, 0 <= time < 1

// Sunday 1 .. Saturday 7.
int DayOfWeekSundayFirst(double t);
// Monday 1 .. Sunday 7.
int IsoDayOfWeek(double t);
// ISO 8601 week 1..53; isoYear gets the year the week belongs to.
int IsoWeekOfYear(double t, int& isoYear);

// Texts with the format letters of TLocaleSettings (platform/locale.h).
std::string FormatDateTime(std::string_view format, double t);
std::string DateToText(double t);       // the short date format
std::string TimeToText(double t);       // the long time format
std::string ShortTimeToText(double t);  // the short time format
// Short date and long time with a blank between; the time is left out at midnight.
std::string DateTimeToText(double t);

// Reading dates: the numbers of day, month and year separated by the date
// separator, in the order of the short date format. Two numbers give day and
// month of the current year; a year of one or two digits lies within 50 years
// around the current year. Spaces around the text are ignored.
bool TryTextToDate(std::string_view text, double& date);
// Hours, minutes, seconds and milliseconds: h[:n[:s[.zzz]]] with the time separator.
bool TryTextToTime(std::string_view text, double& time);
// A date, optionally followed by blanks and a time.
bool TryTextToDateTime(std::string_view text, double& t);

}  // namespace wexa
