/*
 * Pins down how text typed into a numeric edit becomes a number, a status and a message. The parse
 * tests check raw result codes, and the evaluation tests add a state with the stored value and its
 * limits, plus a flag telling whether the text was changed. The last tests go the other way, from
 * number to shown text and from status to error message. Decimal separator and translations are
 * set outside the called functions, so tests that depend on them install them first.
 */
#include "core/model/numericedit.h"

#include <gtest/gtest.h>

#include "platform/locale.h"
#include "platform/vertaal.h"

namespace wexa {
namespace {

TLocaleSettings Separator(char decimal) { return WithDecimalSeparator(DefaultLocaleSettings(), decimal); }

TEST(NumericEdit, ParsesNumbersAndTwoOperandExpressions) {
  struct Case {
    const char* text;
    int32_t code;
    double value;
  };
  // The minus in "1e-3+2" belongs to the exponent, giving 0.001 + 2 = 2.001. A second operator, as
  // in "1+2+3", makes the text unreadable (code 1), while division by zero has its own code, -1.
  const Case cases[] = {
      {"1.5", 0, 1.5},     {" 3*230 ", 0, 690},  {"1e-3+2", 0, 2.001}, {"-2*3", 0, -6},     {"10/4", 0, 2.5},
      {"2E+3-1", 0, 1999}, {"5/0", -1, 0},       {"-5", 0, -5},        {"abc", 1, 0},       {"3*", 1, 0},
      {"3*x", 1, 0},       {"1+2+3", 1, 0},      {"", 1, 0},           {"-", 1, 0},
  };
  for (const auto& c : cases) {
    // Starting at 99 proves that a failed parse overwrites the output with 0.
    double v = 99;
    EXPECT_EQ(ParseEditDouble(c.text, v), c.code) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
}

TEST(NumericEdit, IntegersAcceptNearlyWholeResults) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {{"12", true, 12},        {"12.0", true, 12},      {"24/2", true, 12},  {"2.0004", true, 2},
                        {"6/3", true, 2},        {"12.5", false, 0},      {"3/2", false, 0},   {"x", false, 0},
                        {"9999999999", false, 0}, {"-2147483648", true, -2147483647 - 1}};
  for (const auto& c : cases) {
    int32_t v = 99;
    EXPECT_EQ(ParseEditInteger(c.text, v) == 0, c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  int32_t v = 0;
  EXPECT_EQ(ParseEditInteger("12.5", v), -2);
  EXPECT_EQ(ParseEditInteger("9999999999", v), -3);
}

TEST(NumericEdit, EvaluationOfRealText) {
  for (char sep : {',', '.'}) {
    TScopedLocaleSettings scoped(Separator(sep));
    const TDoubleEditState state{.Value = 7.0, .Min = 0.0, .Max = 1e8, .SpeakingName = "Lengte"};
    struct Case {
      const char* text;
      bool changed;
      TEditStatus status;
      double value;
    };
    // A number beyond a limit is still handed back (-6, 2e8), but invalid text yields the stored
    // 7. With the changed flag off, "7,0000001" also yields exactly 7, so tiny differences in
    // shown text cannot alter the value; empty text gives 0 either way.
    const Case cases[] = {
        {"1,5", true, TEditStatus::Changed, 1.5},    {"1.5", true, TEditStatus::Changed, 1.5},
        {"3*230", true, TEditStatus::Changed, 690},  {"-2*3", true, TEditStatus::TooSmall, -6},
        {"5/0", true, TEditStatus::Invalid, 7.0},    {"abc", true, TEditStatus::Invalid, 7.0},
        {"2e8", true, TEditStatus::TooLarge, 2e8},   {"", true, TEditStatus::Changed, 0.0},
        {"", false, TEditStatus::Unchanged, 0.0},    {"7,0000001", false, TEditStatus::Unchanged, 7.0},
        {"garbage", false, TEditStatus::Unchanged, 7.0},
    };
    for (const auto& c : cases) {
      double v = -1;
      EXPECT_EQ(EvaluateDoubleEditText(state, c.text, c.changed, v), c.status) << c.text;
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  // Empty text counts as 0, which lies below this minimum of 1.
  TDoubleEditState positive;
  positive.Min = 1;
  double v = 5;
  EXPECT_EQ(EvaluateDoubleEditText(positive, "", true, v), TEditStatus::TooSmall);
}

TEST(NumericEdit, EvaluationOfIntegerText) {
  const TLongIntEditState state{.Value = 3, .Min = -5, .Max = 100, .SpeakingName = ""};
  int32_t v = 0;
  EXPECT_EQ(EvaluateLongIntEditText(state, "24/2", true, v), TEditStatus::Changed);
  EXPECT_EQ(v, 12);
  EXPECT_EQ(EvaluateLongIntEditText(state, "12,5", true, v), TEditStatus::Invalid);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(EvaluateLongIntEditText(state, "101", true, v), TEditStatus::TooLarge);
  EXPECT_EQ(EvaluateLongIntEditText(state, "-6", true, v), TEditStatus::TooSmall);
  // This number does not fit an int32_t, so it is Invalid rather than TooLarge.
  EXPECT_EQ(EvaluateLongIntEditText(state, "99999999999", true, v), TEditStatus::Invalid);
  EXPECT_EQ(EvaluateLongIntEditText(state, "3", false, v), TEditStatus::Unchanged);
}

TEST(NumericEdit, ShownTexts) {
  TScopedLocaleSettings point(Separator('.'));
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {{0, "0"}, {0.1, "0.1"}, {123456.789, "123456.789"}, {2e11, "2E+11"}, {-0.000001, "-1E-6"}};
  for (const auto& c : cases) EXPECT_EQ(FormatEditDouble(c.x), c.text);
  TScopedLocaleSettings comma(Separator(','));
  EXPECT_EQ(FormatEditDouble(123456.789), "123456,789");
}

TEST(NumericEdit, ErrorTextsNameTheValueAndTheLimit) {
  TScopedLocaleSettings comma(Separator(','));
  const TDoubleEditState d{.Value = 0, .Min = 0.5, .Max = 1e8, .SpeakingName = "Lengte"};
  EXPECT_EQ(DoubleEditErrorText("Lengte", TEditStatus::Invalid, d), "Lengte: Ongeldige waarde.");
  EXPECT_EQ(DoubleEditErrorText("Lengte", TEditStatus::TooLarge, d), "Lengte: Waarde te groot. Maximaal 100000000.");
  EXPECT_EQ(DoubleEditErrorText("Lengte", TEditStatus::TooSmall, d), "Lengte: Waarde te klein. Minimaal 0,5.");
  // The empty SpeakingName shows that the message takes its name from the first argument.
  const TLongIntEditState i{.Value = 0, .Min = -3, .Max = 10, .SpeakingName = ""};
  EXPECT_EQ(LongIntEditErrorText("Aantal", TEditStatus::TooSmall, i), "Aantal: Waarde te klein. Minimaal -3.");
  // The key is the bare sentence, without the name and colon. The dictionary outlives this call,
  // so it must be cleared before other tests expect the Dutch texts.
  SetTranslationDictionary({{"Ongeldige waarde.", "Invalid value."}});
  EXPECT_EQ(LongIntEditErrorText("Count", TEditStatus::Invalid, i), "Count: Invalid value.");
  ClearTranslationDictionary();
}

}  // namespace
}  // namespace wexa
