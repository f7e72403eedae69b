/*
 * Checks the conversions between numbers and text, in both directions. The formatters take the
 * decimal separator as an argument or, without one, from the current locale settings, which the
 * tests set through TScopedLocaleSettings so that they come back afterwards. The readers report
 * failure through their result and hand the number back through a reference. Most cases stand in
 * tables, where the boundary rows carry the rules: fifteen significant digits, the switch to an
 * exponent, and the edges of the integer types.
 */
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/locale.h"

namespace wexa {
namespace {

// Sets both separators outright. The thousands separator is assigned last, so it replaces whatever
// WithDecimalSeparator chose.
TLocaleSettings WithSeparator(char decimal, char thousands) {
  TLocaleSettings s = WithDecimalSeparator(DefaultLocaleSettings(), decimal);
  s.ThousandSeparator = thousands;
  return s;
}

TEST(NumText, FixedTakesFifteenSignificantDigits) {
  struct Case {
    double x;
    int decimals;
    const char* expected;
  };
  // Digits past the fifteenth are rounded away and the decimals filled up with zeros:
  // 12345678901234.56 has fourteen digits before the point, which leaves one decimal, so .56
  // becomes .60. From 1e15 on the whole part alone would need sixteen digits, and that row expects
  // an exponent.
  const Case cases[] = {
      {0, 2, "0.00"},
      {0, 0, "0"},
      {1.25, 1, "1.2"},  // the binary value of 1.25 is an exact tie; halves go to even
      {1.005, 2, "1.00"},  // 1.005 is slightly below in binary
      {123.456, 0, "123"},
      {-0.001, 2, "0.00"},  // no minus sign on a zero text
      {-0.006, 2, "-0.01"},
      {0.1, 20 /* capped at 18 */, "0.100000000000000000"},
      {1234567.123456789, 10, "1234567.1234567900"},
      {999999999999999.0, 1, "999999999999999.0"},
      // Either side of 10^(14 - decimals), where the digits need no longer be found first.
      {99999999999999.5, 0, "100000000000000"},
      {100000000000000.0, 0, "100000000000000"},
      {9999999999.99995, 4, "10000000000.0000"},
      {10000000000.00005, 4, "10000000000.0000"},
      {12345678901234.56, 2, "12345678901234.60"},
      {1e15, 2, "1.00000000000000E+15"},
      {-2.5e-7, 9, "-0.000000250"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.x, c.decimals, '.'), c.expected) << c.x;
  EXPECT_EQ(FormatFixed(std::nan(""), 2, '.'), "NAN");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2, '.'), "-INF");
}

TEST(NumText, ScientificWritesTheShortestExponent) {
  EXPECT_EQ(FormatScientific(12345678901.0, 7, '.'), "1.234568E+10");
  EXPECT_EQ(FormatScientific(2.5e-7, 7, '.'), "2.500000E-7");
  // The second argument counts significant digits. Rounding 9.99996 to five of them gives 10.000,
  // so the carry must move into the exponent, from 99 to 100.
  EXPECT_EQ(FormatScientific(-9.99996e99, 5, ','), "-1,0000E+100");
  EXPECT_EQ(FormatScientific(3.0, 1, '.'), "3E+0");
  EXPECT_EQ(FormatScientific(0.0, 3, '.'), "0.00E+0");
}

TEST(NumText, GeneralIsTheShortestTextOfFifteenDigits) {
  struct Case {
    double x;
    const char* expected;
  };
  // The sum 0.1 + 0.2 lies just above 0.3 in binary, and fifteen digits hide the difference. The
  // rows also fix where plain notation ends: 0.0001 and 123456789012345 stay plain, 0.00001 and
  // 1e15 take an exponent.
  const Case cases[] = {
      {0, "0"},          {0.1 + 0.2, "0.3"},  {1.0 / 3, "0.333333333333333"},
      {-2.5, "-2.5"},    {100, "100"},        {0.0001, "0.0001"},
      {0.00001, "1E-5"}, {-1.5e-7, "-1.5E-7"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},    {1.5e20, "1.5E20"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.x, '.'), c.expected) << c.x;
}

TEST(NumText, FormattingFollowsTheProgramsSeparator) {
  {
    TScopedLocaleSettings comma(WithSeparator(',', '.'));
    EXPECT_EQ(FormatFixed(1.5, 2), "1,50");
    EXPECT_EQ(FormatGeneral(-0.25), "-0,25");
    EXPECT_EQ(FormatScientific(2.5e-7, 3), "2,50E-7");
  }
  TScopedLocaleSettings point(WithSeparator('.', ','));
  EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
}

TEST(NumText, CurrencyPlacesSymbolAndGroups) {
  TLocaleSettings s = WithSeparator(',', '.');
  s.CurrencyString = "EUR";
  struct Case {
    uint8_t pos, neg;
    double x;
    const char* expected;
  };
  // A negative amount takes its layout from neg alone: 12 puts the minus after the symbol, 4 and 0
  // use brackets. In the last row 0.4 rounds to 0 and keeps the positive layout.
  const Case cases[] = {
      {2, 12, 1234567.0, "EUR 1.234.567"}, {2, 12, -1234.0, "EUR -1.234"}, {0, 1, 999.0, "EUR999"},
      {3, 8, -5.0, "-5 EUR"},              {1, 4, -5.0, "(5EUR)"}, {0, 0, -5.0, "(EUR5)"},         {2, 12, 0.4, "EUR 0"},
  };
  for (const auto& c : cases) {
    s.CurrencyFormat = c.pos;
    s.NegCurrFormat = c.neg;
    TScopedLocaleSettings scoped(s);
    EXPECT_EQ(FormatCurrency(c.x, 0), c.expected);
  }
  // NegCurrFormat still holds 12 from the last row of the loop, and the negative amount below
  // depends on it.
  s.CurrencyFormat = 2;
  TScopedLocaleSettings scoped(s);
  EXPECT_EQ(FormatCurrency(-1234.5, 2), "EUR -1.234,50");
}

TEST(NumText, ReadsRealsWithAPointOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Blanks and a plus sign may lead, but nothing may trail. A number too large for a double is
  // refused, while one too small is accepted as 0.
  const Case cases[] = {
      {"1.5", true, 1.5},       {"  -1.5e3", true, -1500}, {"+.5", true, 0.5},     {"5.", true, 5},
      {"1E-2", true, 0.01},     {"1e400", false, 0},       {"1e-400", true, 0},    {"0.0001e-330", true, 0},
      {"1,5", false, 0},        {"1.5 ", false, 0},        {"", false, 0},         {".", false, 0},
      {"e5", false, 0},         {"1e", false, 0},          {"1e+", false, 0},      {"inf", false, 0},
      {"nan", false, 0},        {"0x10", false, 0},        {"--1", false, 0},      {"1.2.3", false, 0},
  };
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(TryParseFloatPoint(c.text, v), c.ok) << c.text;
    // The number is compared only after a success; what a refused text leaves in v is not laid
    // down here.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(NumText, ReadersAcceptPointAndComma) {
  for (char sep : {',', '.'}) {
    // The thousands separator takes the other character, because SetLocaleSettings refuses
    // settings in which the two are equal.
    TScopedLocaleSettings scoped(WithSeparator(sep, sep == ',' ? '.' : ','));
    double v = 0;
    EXPECT_TRUE(TryParseFloatAnySeparator("1,5", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(TryParseFloatAnySeparator("1.5", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(TryParseFloatAnySeparator("1.000,5", v));
  }
  TLocaleSettings odd = WithSeparator(';', '.');
  TScopedLocaleSettings scoped(odd);
  // Both the program's own separator and the comma turn into points, and the rest of the text
  // stays.
  EXPECT_EQ(ToPointDecimal("1;5 2,5"), "1.5 2.5");
}

TEST(NumText, ReadsIntegersDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // A sign comes before the prefix, as in -$10. Hexadecimal gets no wrap-around: $80000000 is
  // 2147483648, one above the largest int32_t, and is refused instead of read as negative.
  const Case cases[] = {
      {"42", true, 42},           {"  -42", true, -42},       {"+7", true, 7},
      {"$1F", true, 31},          {"x10", true, 16},          {"0X7fffffff", true, 2147483647},
      {"-$10", true, -16},        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},   {"-2147483649", false, 0},  {"$80000000", false, 0},
      {"42 ", false, 0},          {"4 2", false, 0},          {"", false, 0},
      {"-", false, 0},            {"$", false, 0},            {"1.0", false, 0},
      {"0x", false, 0},           {"12a", false, 0},
  };
  for (const auto& c : cases) {
    int32_t v = -99;
    EXPECT_EQ(TryParseInt32(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  int64_t big = 0;
  // The negative range reaches one further than the positive, so the same digits are valid only
  // with the minus.
  EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
  EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
}

}  // namespace
}  // namespace wexa
