/*
 * Checks the process-wide number and date settings: the defaults, a variant with another decimal
 * separator, the refusal of unusable values, and the two scope objects that restore or freeze what
 * is set. CurrentLocale reads state that these tests share, so each test has to leave the defaults
 * behind it: through a scope, through a refused call that changes nothing, or by setting them
 * again at its end.
 */
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/errors.h"

namespace wexa {
namespace {

TEST(Locale, DefaultsAreTheDutchSettings) {
  const TLocaleSettings d = DefaultLocaleSettings();
  EXPECT_EQ(d.DecimalSeparator, ',');
  EXPECT_EQ(d.ThousandSeparator, '.');
  EXPECT_EQ(d.DateSeparator, '-');
  EXPECT_EQ(d.ShortDateFormat, "d-m-yyyy");
  EXPECT_EQ(CurrentLocale(), d);
}

TEST(Locale, WithDecimalSeparatorKeepsTheThousandsSeparatorApart) {
  const TLocaleSettings point = WithDecimalSeparator(DefaultLocaleSettings(), '.');
  EXPECT_EQ(point.DecimalSeparator, '.');
  // The default thousands separator is the point itself, so it gives way to a comma; a space does
  // not clash and stays.
  EXPECT_EQ(point.ThousandSeparator, ',');
  TLocaleSettings spaced = DefaultLocaleSettings();
  spaced.ThousandSeparator = ' ';
  EXPECT_EQ(WithDecimalSeparator(spaced, '.').ThousandSeparator, ' ');
}

TEST(Locale, RefusesUnusableSettings) {
  const auto bad = [](auto change) {
    TLocaleSettings s = DefaultLocaleSettings();
    change(s);
    return s;
  };
  // The thousands separator is already a point, so this change makes the two separators equal.
  EXPECT_THROW(SetLocaleSettings(bad([](TLocaleSettings& s) { s.DecimalSeparator = '.'; })), EWexaError);
  EXPECT_THROW(SetLocaleSettings(bad([](TLocaleSettings& s) { s.DecimalSeparator = '5'; })), EWexaError);
  EXPECT_THROW(SetLocaleSettings(bad([](TLocaleSettings& s) { s.DateSeparator = '\0'; })), EWexaError);
  EXPECT_THROW(SetLocaleSettings(bad([](TLocaleSettings& s) { s.ShortDateFormat = "d-m"; })), EWexaError);
  EXPECT_THROW(SetLocaleSettings(bad([](TLocaleSettings& s) { s.NegCurrFormat = 16; })), EWexaError);
  EXPECT_EQ(CurrentLocale(), DefaultLocaleSettings());
}

TEST(Locale, ScopedSettingsComeBackAfterAnException) {
  TLocaleSettings point = DefaultLocaleSettings();
  point.DecimalSeparator = '.';
  point.ThousandSeparator = ',';
  try {
    TScopedLocaleSettings scoped(point);
    EXPECT_EQ(CurrentLocale().DecimalSeparator, '.');
    throw std::runtime_error("read failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(CurrentLocale().DecimalSeparator, ',');
}

TEST(Locale, AFreezeKeepsTheSettingsFixed) {
  TLocaleSettings point = DefaultLocaleSettings();
  point.DecimalSeparator = '.';
  point.ThousandSeparator = ',';
  {
    TLocaleFreeze freeze;
    EXPECT_THROW(SetLocaleSettings(point), EWexaError);
    EXPECT_EQ(CurrentLocale().DecimalSeparator, ',');
  }
  SetLocaleSettings(point);
  EXPECT_EQ(CurrentLocale().DecimalSeparator, '.');
  // No scope undoes a plain SetLocaleSettings, so the defaults go back by hand.
  SetLocaleSettings(DefaultLocaleSettings());
}

}  // namespace
}  // namespace wexa
