/*
 * The settings live in one function-local static, built from the defaults at first use, beside an
 * atomic count of the freezes that exist. SetLocaleSettings tests the count, then the record, and
 * assigns only after both pass, so a refused call leaves the old settings whole. A freeze
 * therefore has to exist before the work that reads the settings starts.
 */
#include "platform/locale.h"

#include "platform/errors.h"

namespace wexa {

namespace locale_detail {

TLocaleSettings& Settings() {
  static TLocaleSettings settings = DefaultLocaleSettings();
  return settings;
}

std::atomic<int>& FreezeCount() {
  static std::atomic<int> count{0};
  return count;
}

bool UsableSeparator(char c) { return c > 0x20 && c < 0x7F; }

// The letters must be given in lower case, since subtracting 32 yields the capital: "dmy" is found
// in "DD/MM/YYYY" as well as in "d-m-yyyy".
bool HasAll(const std::string& f, const char* letters) {
  for (const char* p = letters; *p; ++p) {
    bool found = false;
    for (char c : f)
      if (c == *p || c == *p - 32) found = true;
    if (!found) return false;
  }
  return true;
}

}  // namespace locale_detail

TLocaleSettings DefaultLocaleSettings() { return TLocaleSettings{}; }

TLocaleSettings WithDecimalSeparator(TLocaleSettings base, char decimalSeparator) {
  base.DecimalSeparator = decimalSeparator;
  if (base.ThousandSeparator == decimalSeparator) base.ThousandSeparator = decimalSeparator == '.' ? ',' : '.';
  return base;
}

const TLocaleSettings& CurrentLocale() { return locale_detail::Settings(); }

void SetLocaleSettings(const TLocaleSettings& s) {
  using namespace locale_detail;
  if (FreezeCount().load() > 0)
    throw EWexaError("De landinstellingen kunnen niet wijzigen terwijl een berekening loopt");
  // A space passes only as thousands separator. The three numeric fields are unsigned, so an upper
  // bound is enough.
  if (!UsableSeparator(s.DecimalSeparator) || !UsableSeparator(s.DateSeparator) ||
      !UsableSeparator(s.TimeSeparator) || (s.ThousandSeparator != ' ' && !UsableSeparator(s.ThousandSeparator)) ||
      s.DecimalSeparator == s.ThousandSeparator || (s.DecimalSeparator >= '0' && s.DecimalSeparator <= '9') ||
      s.CurrencyFormat > 3 || s.NegCurrFormat > 15 || s.CurrencyDecimals > 18 ||
      !HasAll(s.ShortDateFormat, "dmy"))
    throw EWexaError("Ongeldige landinstellingen");
  Settings() = s;
}

TLocaleFreeze::TLocaleFreeze() { ++locale_detail::FreezeCount(); }
TLocaleFreeze::~TLocaleFreeze() { --locale_detail::FreezeCount(); }

// The old settings are copied before the body replaces them. If SetLocaleSettings throws, nothing
// has changed and the destructor does not run.
TScopedLocaleSettings::TScopedLocaleSettings(const TLocaleSettings& settings) : previous_(CurrentLocale()) {
  SetLocaleSettings(settings);
}

TScopedLocaleSettings::~TScopedLocaleSettings() {
  // The settings were accepted once, so putting them back cannot fail unless a
  // freeze was taken inside the scope; then the old ones cannot be restored safely.
  if (locale_detail::FreezeCount().load() == 0) locale_detail::Settings() = previous_;
}

}  // namespace wexa
