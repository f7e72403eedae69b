// The program's number, date and currency settings: the decimal separator that
// every real in a text uses, the date format, the currency format. One record
// for the whole program, set from the user interface thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace wexa {

struct TLocaleSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '-';
  char TimeSeparator = ':';
  // Date and time formats: d dd (day), m mm (month; after an hour it means
  // minutes), mmm mmmm (month name), ddd dddd (day name), yy yyyy (year),
  // h hh (hour), n nn (minutes), s ss (seconds), z zzz (milliseconds),
  // "/" the date separator, ":" the time separator, text in quotes literally.
  std::string ShortDateFormat = "d-m-yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string ShortTimeFormat = "hh:nn";
  std::string CurrencyString = "\u20AC";
  // Placement of the currency symbol: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  uint8_t CurrencyFormat = 2;
  // Negative amounts: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$",
  // 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1",
  // 13 "1- $", 14 "($ 1)", 15 "(1 $)".
  uint8_t NegCurrFormat = 12;
  uint8_t CurrencyDecimals = 2;
  friend bool operator==(const TLocaleSettings&, const TLocaleSettings&) = default;
};

// The program's defaults (the Dutch regional settings).
TLocaleSettings DefaultLocaleSettings();

// base with the given decimal separator; a thousands separator equal to it
// becomes the other of "." and ",".
TLocaleSettings WithDecimalSeparator(TLocaleSettings base, char decimalSeparator);

// The settings in force. Read freely; the reference stays valid, its content
// changes only through SetLocaleSettings.
const TLocaleSettings& CurrentLocale();

// Replaces the settings. Throws EWexaError when the record is unusable (a
// separator that is not a single printable ASCII character, a decimal separator
// equal to the thousands separator, a short date format without day, month and
// year) and while a TLocaleFreeze exists, so that calculations running in other
// threads never see the settings change under them.
void SetLocaleSettings(const TLocaleSettings& settings);

// Held by whoever runs work off the user interface thread: while any freeze
// exists, SetLocaleSettings throws.
class TLocaleFreeze {
 public:
  TLocaleFreeze();
  ~TLocaleFreeze();
  TLocaleFreeze(const TLocaleFreeze&) = delete;
  TLocaleFreeze& operator=(const TLocaleFreeze&) = delete;
};

// Sets the settings for its lifetime and puts the previous ones back at the end,
// also when an exception leaves the scope (readers of files that always use a
// point, tests).
class TScopedLocaleSettings {
 public:
  explicit TScopedLocaleSettings(const TLocaleSettings& settings);
  ~TScopedLocaleSettings();
  TScopedLocaleSettings(const TScopedLocaleSettings&) = delete;
  TScopedLocaleSettings& operator=(const TScopedLocaleSettings&) = delete;

 private:
  TLocaleSettings previous_;
};

}  // namespace wexa
