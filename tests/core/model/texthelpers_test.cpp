/*
 * Pins the exact results of the text helpers: building, searching, cutting, quoting, splitting,
 * parsing and formatting of UTF-8 text, plus dates, addresses and file comparison. Most tests pair
 * inputs with literal expected outputs, and the table tests mostly stream the input into the
 * failure message. Number and date results depend on the program's locale settings, so such tests
 * install settings through a TScopedLocaleSettings, for one block or, with the PointTexts fixture,
 * for a whole test. Two tests also reach outside the process's own data: one changes environment
 * variables and one writes files.
 */
#include "core/model/texthelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "eigenmap.h"
#include "platform/locale.h"

namespace wexa {
namespace {

// Only builds a settings value; number texts change once the result is handed to a
// TScopedLocaleSettings.
TLocaleSettings Separator(char decimal) { return WithDecimalSeparator(DefaultLocaleSettings(), decimal); }

// Most number texts are pinned with a point as separator.
class PointTexts : public ::testing::Test {
 protected:
  // gtest makes a new fixture object for each test, so the point is in force before the test body
  // starts and is given up after it ends. A test can still put other settings on top with a
  // TScopedLocaleSettings of its own.
  TScopedLocaleSettings point{Separator('.')};
};

TEST(TextHelpers, BuildingAndPaddingCountCharacters) {
  EXPECT_EQ(MakeSpaces(3), "   ");
  // A negative count gives an empty text, not an error.
  EXPECT_EQ(MakeDashes(-2), "");
  EXPECT_EQ(MakeRepeatedChar(U'\u20AC', 2), "\xE2\x82\xAC\xE2\x82\xAC");
  // Widths count characters, not bytes: this text is 5 bytes but 3 characters long, so a width of
  // 5 still adds two spaces.
  EXPECT_EQ(PadWithLeadingSpaces("\xC3\xA9t\xC3\xA9", 5), "  \xC3\xA9t\xC3\xA9");
  // Padding leaves a text that is too long alone; FitTextToWidth below both pads and cuts.
  EXPECT_EQ(PadWithTrailingSpaces("abcdef", 3), "abcdef");
  EXPECT_EQ(TakeLeftChars("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
  EXPECT_EQ(FitTextToWidth("ab", 4), "ab  ");
  EXPECT_EQ(FitTextToWidth("\xC3\xA9t\xC3\xA9s", 3), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(CapitalizeFirstLetter("kabel A"), "Kabel A");
  // The accented letter has no capital form here: it stays as it is, and UpperCaseText leaves it
  // alone too.
  EXPECT_EQ(CapitalizeFirstLetter("\xC3\xA9t"), "\xC3\xA9t");
  EXPECT_EQ(LowerCaseCapitalizeFirstLetter("KABEL"), "Kabel");
  EXPECT_EQ(UpperCaseText("waar \xC3\xA9"), "WAAR \xC3\xA9");
  EXPECT_EQ(FormatIntRightAligned(-12, 5), "  -12");
  EXPECT_EQ(FormatIntZeroPadded(7, 3), "007");
  // Two equal numbers collapse into one.
  EXPECT_EQ(FormatIntOrIntPair(3, 3), "3");
  EXPECT_EQ(FormatIntOrIntPair(3, 4), "3 & 4");
  EXPECT_EQ(BooleanToDigitChar(true), '1');
}

TEST(TextHelpers, TestsAndSearches) {
  EXPECT_TRUE(IsBlankText(""));
  EXPECT_TRUE(IsBlankText("   "));
  // Spaces alone are blank, a tab is not.
  EXPECT_FALSE(IsBlankText("\t"));
  // An empty prefix or suffix counts as absent, unlike std::string's starts_with, which accepts
  // it.
  EXPECT_FALSE(HasTextPrefix("abc", ""));
  EXPECT_TRUE(HasTextPrefix("abc", "ab"));
  EXPECT_FALSE(HasTextSuffix("abc", ""));
  EXPECT_TRUE(HasTextSuffix("abc", "bc"));
  EXPECT_EQ(RemovePrefixIfPresent("abc", ""), "abc");
  EXPECT_EQ(RemoveSuffixIfPresent("abc", "bc"), "a");
  // Positions count from 1 so that 0 can mean "not found": the last "ab" starts at the fourth
  // character.
  EXPECT_EQ(FindLastSubstring("ab", "abcab"), 4);
  // The position counts characters, so the two-byte letter in front moves "ab" to 2, not 3. The
  // literal is split because a hex escape swallows every hex digit that follows it, and 'a' and
  // 'b' are hex digits.
  EXPECT_EQ(FindLastSubstring("ab", "\xC3\xA9" "ab"), 2);
  // An empty search text is reported as not found.
  EXPECT_EQ(FindLastSubstring("", "abc"), 0);
  EXPECT_EQ(FindLastSubstring("abcd", "abc"), 0);
  EXPECT_EQ(CountCharacter(U'\u00E9', "\xC3\xA9t\xC3\xA9"), 2);
  EXPECT_EQ(GetFirstCharacter(""), U'\0');
  EXPECT_EQ(GetFirstCharacter("\xC3\xA9t"), U'\u00E9');
}

TEST(TextHelpers, CuttingAndChanging) {
  EXPECT_EQ(DeleteFirstChars("\xC3\xA9tage", 2), "age");
  EXPECT_EQ(DeleteLastChars("\xC3\xA9tage", 4), "\xC3\xA9");
  // Deleting more characters than there are leaves an empty text.
  EXPECT_EQ(DeleteLastChars("ab", 5), "");
  // The text before the first separator is taken, whereas the call below for the part after it
  // looks for the last one. Without a separator both give back the whole text.
  EXPECT_EQ(GetTextBeforeCharacter("a.b.c", '.'), "a");
  EXPECT_EQ(GetTextBeforeCharacter("abc", '.'), "abc");
  EXPECT_EQ(GetTextAfterLastCharacter("a.b.c", '.'), "c");
  EXPECT_EQ(GetTextAfterLastCharacter("abc", '.'), "abc");
  EXPECT_EQ(GetTextAfterEquals("a=b=c"), "b=c");
  EXPECT_EQ(GetTextAfterEquals("abc"), "abc");
  // Only a carriage return with line feed ends a line, so the bare line feed stays inside the
  // second result. Each call removes what it returns from the text, and the last line, which has
  // no line end, leaves the text empty.
  std::string text = "een\r\ntwee\nnog\r\ndrie";
  EXPECT_EQ(SplitOffFirstLine(text), "een");
  EXPECT_EQ(SplitOffFirstLine(text), "twee\nnog");
  EXPECT_EQ(SplitOffFirstLine(text), "drie");
  EXPECT_EQ(text, "");
  EXPECT_EQ(ReplaceCharacter("a\xC3\xA9" "b", U'\u00E9', 'e'), "aeb");
  EXPECT_EQ(DeleteCharacter("a b c", ' '), "abc");
  EXPECT_EQ(ReplaceApostrophesWithUnderscores("'t Veld"), "_t Veld");
  // Bad bytes stay as they were, with or without the character replaced.
  EXPECT_EQ(ReplaceApostrophesWithUnderscores("a\xE9'b\xFF"), "a\xE9_b\xFF");
  EXPECT_EQ(ReplaceApostrophesWithUnderscores("a\xE9" "b\xFF"), "a\xE9" "b\xFF");
  // A byte that is not valid UTF-8 is matched as U+FFFD, so asking for that character does replace
  // bad bytes.
  EXPECT_EQ(ReplaceCharacter("a\xFF", U'\uFFFD', '?'), "a?");
  EXPECT_EQ(ReplaceDigitsWithNines("A12-3"), "A99-9");
  EXPECT_EQ(AppendFolderSeparator("/data"), "/data/");
  EXPECT_EQ(AppendFolderSeparator("/data/"), "/data/");
  // An empty folder stays empty; a separator added to it would name the root.
  EXPECT_EQ(AppendFolderSeparator(""), "");
  EXPECT_EQ(AppendUnlessBlank("  ", "; "), "");
  EXPECT_EQ(AppendUnlessBlank("a", "; "), "a; ");
  EXPECT_EQ(GetFirstNonEmptyString3("", "", "c"), "c");
  struct Join {
    const char *a, *b, *expected;
  };
  // A blank part drops out together with the separator, and when both parts are blank the brackets
  // go as well, so the result is empty and not "()".
  const Join joins[] = {{"  ", "x", "(x)"}, {"a", "", "(a)"}, {"a", "b", "(a; b)"}, {" ", "", ""}};
  for (const auto& j : joins) EXPECT_EQ(JoinTwoTexts(j.a, j.b, "; ", "(", ")"), j.expected);
}

TEST(TextHelpers, Quoting) {
  // With true the inner apostrophe becomes an underscore; with false it stays as it is and is not
  // doubled.
  EXPECT_EQ(QuoteWithApostrophes("'t Hoekje", true), "'_t Hoekje'");
  EXPECT_EQ(QuoteWithApostrophes("'t", false), "''t'");
  EXPECT_EQ(QuoteWithDoubleQuotes("a b"), "\"a b\"");
  EXPECT_EQ(StripDoubleQuotes("\"a b\""), "a b");
  // The single quote is first and last character at once, so it is not a pair and stays.
  EXPECT_EQ(StripDoubleQuotes("\""), "\"");
  EXPECT_EQ(StripDoubleQuotes("\"\""), "");
  EXPECT_EQ(StripDoubleQuotes("\"a"), "\"a");
  EXPECT_EQ(StripQuoteCharacter("'x'", '\''), "x");
  // A quote character of 0 means that nothing is stripped.
  EXPECT_EQ(StripQuoteCharacter("'x'", 0), "'x'");
}

TEST(TextHelpers, NameValueAndSplitting) {
  std::string name, value;
  // The first equals sign splits, later ones belong to the value, and both sides are trimmed.
  EXPECT_TRUE(SplitNameValue(" ID = 12=3 ", name, value));
  EXPECT_EQ(name, "ID");
  EXPECT_EQ(value, "12=3");
  // Without an equals sign the call returns false, yet the trimmed text still arrives in value and
  // name is emptied.
  EXPECT_FALSE(SplitNameValue("  foto ", name, value));
  EXPECT_EQ(name, "");
  EXPECT_EQ(value, "foto");

  std::string left = "x", right = "y";
  // The separator inside the quotes does not split, and both parts lose their quotes.
  EXPECT_TRUE(SplitAtFirstSeparator("\"a;b\";\"c\"", ';', '"', left, right));
  EXPECT_EQ(left, "a;b");
  EXPECT_EQ(right, "c");
  // Here a missing separator empties both outputs, which still held the parts of the call above.
  // Unlike SplitNameValue, the text itself is not handed back.
  EXPECT_FALSE(SplitAtFirstSeparator("abc", ';', 0, left, right));
  EXPECT_EQ(left, "");
  EXPECT_EQ(right, "");

  // Filled beforehand so that a slot the split does not write would show: the fourth must become
  // empty, not stay "old".
  std::array<std::string, 4> f{"old", "old", "old", "old"};
  SplitQuotedFields("a,\"b,c\",d", ',', '"', f);
  EXPECT_EQ(f, (std::array<std::string, 4>{"a", "b,c", "d", ""}));
  SplitQuotedFields("", ',', 0, f);
  EXPECT_EQ(f, (std::array<std::string, 4>{"", "", "", ""}));
  // Fields that do not fit in the array are dropped; the "3" is not glued to the last slot.
  std::array<std::string, 2> two;
  SplitQuotedFields("1;2;3", ';', 0, two);
  EXPECT_EQ(two, (std::array<std::string, 2>{"1", "2"}));
  // Two separators in a row enclose an empty field.
  SplitByString("a::b::::c", "::", f);
  EXPECT_EQ(f, (std::array<std::string, 4>{"a", "b", "", "c"}));
  // Separators are matched from the left, so the first two colons split and the third stays with
  // the "b".
  SplitByString("a:::b", "::", two);
  EXPECT_EQ(two, (std::array<std::string, 2>{"a", ":b"}));
}

TEST(TextHelpers, BooleanWords) {
  struct Case {
    const char* text;
    bool value, error;
  };
  // Dutch, English and German words count, in either case and with white space around them. The
  // digits are matched as words and not as numbers, so "01" is an error.
  const Case cases[] = {{" Waar ", true, false}, {"1", true, false},    {"TRUE", true, false}, {"wahr", true, false},
                        {"0", false, false},     {"onwaar", false, false}, {"Unwahr", false, false},
                        {"FALSE\t", false, false}, {"yes", false, true},  {"", false, true},   {"01", false, true}};
  for (const auto& c : cases) {
    bool error = false;
    EXPECT_EQ(ParseBooleanWord(c.text, error), c.value) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  bool error = true;
  ParseBooleanWord("waar", error);
  EXPECT_TRUE(error);  // never cleared

  bool v = false;
  // Stricter than ParseBooleanWord: no digits and no surrounding blanks. On failure the output
  // keeps its value, as the last check shows.
  EXPECT_FALSE(TryParseBooleanWord("1", v));
  EXPECT_TRUE(TryParseBooleanWord("WaAr", v));
  EXPECT_TRUE(v);
  EXPECT_TRUE(TryParseBooleanWord("Onwaar", v));
  EXPECT_FALSE(v);
  v = true;
  EXPECT_FALSE(TryParseBooleanWord(" true", v));
  EXPECT_TRUE(v);
}

TEST(TextHelpers, IntegerTexts) {
  bool error = false;
  // White space on both sides is trimmed, line ends included.
  EXPECT_EQ(ParseIntegerText("\t 42 \r\n", error), 42);
  EXPECT_FALSE(error);
  EXPECT_EQ(ParseIntegerText("4.2", error), 0);
  EXPECT_TRUE(error);
  // The failed parse above left the flag set; without this reset the check for the empty text
  // would prove nothing.
  error = false;
  EXPECT_EQ(ParseIntegerText("", error), 0);
  EXPECT_TRUE(error);
  // A dollar sign starts a hexadecimal number: 15 * 16 + 15 = 255.
  EXPECT_EQ(ParseIntegerOrZero("$FF"), 255);
  int32_t v = 9;
  EXPECT_TRUE(TryParseIntegerText("  -7", v));
  EXPECT_EQ(v, -7);
  // Leading blanks are accepted but trailing ones are not, and a failure sets the output to 0 in
  // place of the earlier -7.
  EXPECT_FALSE(TryParseIntegerText("-7 ", v));
  EXPECT_EQ(v, 0);
  // Above the 32-bit maximum of 2147483647 the parse fails and does not wrap around.
  EXPECT_FALSE(TryParseIntegerText("3000000000", v));
  struct Case {
    const char* text;
    bool is;
  };
  // A sign needs a digit after it. A leading blank is refused here, although TryParseIntegerText
  // takes it.
  const Case cases[] = {{"12", true}, {"+1", true}, {"-0", true}, {"", false}, {"+", false}, {"1-", false}, {" 1", false}};
  for (const auto& c : cases) EXPECT_EQ(IsIntegerText(c.text), c.is) << c.text;
}

TEST(TextHelpers, RealTextsAcceptPointAndCommaUnderEitherSeparator) {
  // The same texts must give the same values whichever separator the program uses.
  for (char sep : {',', '.'}) {
    TScopedLocaleSettings scoped(Separator(sep));
    struct Case {
      const char* text;
      bool ok;
      double value;
    };
    // A point and a comma are both read as the decimal separator, so neither can group thousands:
    // "1,5,0" is an error. "-2,5E-1" is -2.5 times 0.1.
    const Case cases[] = {{"1,5", true, 1.5}, {"1.5", true, 1.5}, {" 1e3 ", true, 1000}, {"-2,5E-1", true, -0.25},
                          {"", false, 0},     {"abc", false, 0},  {"1,5,0", false, 0},  {"1 5", false, 0}};
    for (const auto& c : cases) {
      bool error = false;
      EXPECT_EQ(ParseFloatText(c.text, error), c.value) << c.text << " sep " << sep;
      EXPECT_EQ(error, !c.ok) << c.text << " sep " << sep;
    }
    double v = 1;
    EXPECT_TRUE(TryParseFloatText("1,25", v));
    EXPECT_EQ(v, 1.25);
    EXPECT_FALSE(TryParseFloatText("1,25 ", v));  // not trimmed
    EXPECT_FALSE(TryParseFloatText("E5", v));
    EXPECT_FALSE(IsFloatText("e5"));
    EXPECT_TRUE(IsFloatText("5e0"));
    EXPECT_EQ(NormalizeDecimalSeparator("1,5"), "1.5");
  }
  // With an apostrophe as the program's separator that character is accepted too, and the comma in
  // the bracketed number further down still works.
  TLocaleSettings odd = Separator(',');
  odd.DecimalSeparator = '\'';
  TScopedLocaleSettings scoped(odd);
  EXPECT_EQ(ParseFloatOrZero("2'5"), 2.5);
  EXPECT_TRUE(IsParenthesizedNumber(" ( 1,5 ) "));
  EXPECT_FALSE(IsParenthesizedNumber("(x)"));
  EXPECT_FALSE(IsParenthesizedNumber(""));
  EXPECT_FALSE(IsParenthesizedNumber("()"));
}

TEST_F(PointTexts, AutomaticFormat) {
  struct Case {
    double x;
    const char* expected;
  };
  // None of these texts is longer than 10 characters, with the minus sign counted: 1/3 keeps eight
  // decimals but -1/3 only seven, and -1e9 would take 11 characters written out, so it goes to
  // exponent form while -123456789 just fits. The sign also matters for small values: 1e-6 is
  // written out, -1e-6 is not.
  const Case cases[] = {
      {0, "0"},
      {1234.5, "1234.5"},
      {0.1, "0.1"},
      {100, "100"},
      {-2.5, "-2.5"},
      {12345678901.0, "1.2346E+10"},
      {2.5e-7, "2.5E-7"},
      {-0.00001, "-0.00001"},
      {-0.000001, "-1E-6"},
      {123456.789, "123456.789"},
      {2e11, "2E+11"},
      {1e-6, "0.000001"},
      {9999999999.0, "9999999999"},
      {1.0 / 3, "0.33333333"},
      {-1.0 / 3, "-0.3333333"},
      {-1e9, "-1E+9"},
      {-123456789.0, "-123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloatAuto(c.x), c.expected) << c.x;
}

TEST(TextHelpers, AutomaticFormatUsesTheProgramsSeparator) {
  TScopedLocaleSettings comma(Separator(','));
  EXPECT_EQ(FormatFloatAuto(1234.5), "1234,5");
  EXPECT_EQ(FormatFloatAuto(1.5e10), "1,5E+10");
  EXPECT_EQ(StripTrailingFractionZeros("1,500"), "1,5");
  EXPECT_EQ(StripTrailingFractionZeros("1.500"), "1.500");  // a point is not the separator here
}

TEST_F(PointTexts, StrippingTrailingZeros) {
  struct Case {
    const char *in, *out;
  };
  // Zeros go only from the end of the fraction, and the separator goes with them when nothing is
  // left. Without a separator "100" stays whole, and an exponent is put back behind the shortened
  // number.
  const Case cases[] = {{"1.500", "1.5"},          {"2.000", "2"},    {"1.500000E+10", "1.5E+10"},
                        {"1.000000E-7", "1E-7"},   {"120", "120"},    {"100", "100"},
                        {"0.000", "0"},            {"-0.0500", "-0.05"}, {"10.01", "10.01"}};
  for (const auto& c : cases) EXPECT_EQ(StripTrailingFractionZeros(c.in), c.out) << c.in;
}

TEST_F(PointTexts, WidthAndDecimalFormats) {
  EXPECT_EQ(FormatFloatAutoToWidth(8, 1.5), "     1.5");
  EXPECT_EQ(FormatFloatAutoToWidth(8, 12345.678901), "1.235E+4");  // 10 characters do not fit
  // The decimals asked for are a maximum: 12.346 fills the six characters, and a width of five
  // costs one decimal.
  EXPECT_EQ(FormatFloatToWidth(6, 3, 12.3456), "12.346");
  EXPECT_EQ(FormatFloatToWidth(5, 3, 12.3456), "12.35");
  // The width is no hard limit: when even the whole number does not fit, the shortest exponent
  // form is given, here four characters for a width of three.
  EXPECT_EQ(FormatFloatToWidth(3, 2, 12345.0), "1E+4");
  EXPECT_EQ(FormatFloatDecimals(2, true, 0.001), "0.001");
  EXPECT_EQ(FormatFloatDecimals(2, true, 0), "0.00");
  // With the flag on, small values get more decimals than asked, so this gives 0.05 and not a
  // rounded 0.1. Zero itself keeps the number asked for.
  EXPECT_EQ(FormatFloatDecimals(1, true, 0.05), "0.05");
  EXPECT_EQ(FormatFloatDecimals(0, true, 0.5), "0.5");
  EXPECT_EQ(FormatFloatDecimals(2, true, 0.0000001), "0.00");  // below 1e-6 nothing is added
  EXPECT_EQ(FormatFloatDecimals(2, false, 0.001), "0.00");
  struct Case {
    double x;
    const char* expected;
  };
  // Decimals shrink as the value grows: two for 1.234, one for 12.34 and none for 123.4. Below 1
  // the count varies too: 0.1234 gets two decimals, 0.05 three.
  const Case three[] = {{123.4, "123"}, {12.34, "12.3"}, {1.234, "1.23"}, {0.1234, "0.12"}, {0.05, "0.050"},
                        {1e-11, "0.0000"}};
  for (const auto& c : three) EXPECT_EQ(FormatFloatThreeSignificant(4, c.x), c.expected) << c.x;
  // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. A negative value that rounds to
  // zero loses its sign.
  const Case coarse[] = {{2.5, "2"}, {3.5, "4"}, {-0.5, "0"}, {0.2, "0.2"}, {-0.049, "0"}, {123456.7, "123457"}};
  for (const auto& c : coarse) EXPECT_EQ(FormatFloatCoarse(c.x), c.expected) << c.x;
  // The sign does not count, and the step from one to two decimals lies just below 1.
  EXPECT_EQ(GetDisplayDecimalsForMagnitude(-150), 0);
  EXPECT_EQ(GetDisplayDecimalsForMagnitude(1), 1);
  EXPECT_EQ(GetDisplayDecimalsForMagnitude(0.99), 2);
}

TEST_F(PointTexts, HoursComplexAndCurrency) {
  // 2.9999 hours is 179.994 minutes, rounded to 180 before hours and minutes are split; rounding
  // the minutes on their own would give 2:60.
  EXPECT_EQ(FormatHoursMinutes(2.9999), "3:00");
  EXPECT_EQ(FormatHoursMinutes(1.5), "1:30");
  EXPECT_EQ(FormatHoursMinutes(0.1), "0:06");
  // The sign stands for the whole time: minus one hour and thirty minutes, not -2:30.
  EXPECT_EQ(FormatHoursMinutes(-1.5), "-1:30");
  // The first two arguments are the decimals of the real and the imaginary part.
  EXPECT_EQ(FormatComplexText(1, 2, 0.5, 1.25), "0.5+j1.25");
  EXPECT_EQ(FormatComplexText(0, 2, 3, -0.75), "3-j0.75");
  // Negative zero is written with a plus.
  EXPECT_EQ(FormatComplexText(0, 1, 3, -0.0), "3+j0.0");
  // These settings take over from the fixture's point for the rest of the test.
  TLocaleSettings s = Separator(',');
  s.CurrencyString = "\u20AC";
  TScopedLocaleSettings scoped(s);
  // Halves go to the even number here too: up to 1234568, but -2.5 to -2.
  EXPECT_EQ(FormatCurrencyWhole(1234567.5), "\u20AC 1.234.568");
  EXPECT_EQ(FormatCurrencyWhole(-2.5), "\u20AC -2");
}

TEST(TextHelpers, SwapsDayAndMonthOfDatesWrittenDayFirst) {
  struct Case {
    char dateSep;
    const char *in, *out;
  };
  // The swap happens only when the second number can be a month, so 13-31 stays as it is. A year
  // of 1900 also blocks it, while 2100 does not. A valid time behind the date is kept as written,
  // double blank included; any other tail leaves the whole text unchanged.
  const Case cases[] = {
      {'-', "31-12-2020 14:05", "12-31-2020 14:05"},
      {'-', "31-12-2020", "12-31-2020"},
      {'-', "13-31-2020", "13-31-2020"},
      {'-', "1-2-2100", "2-1-2100"},
      {'-', "1-2-1900", "1-2-1900"},
      {'-', "1-12-2020", "12-1-2020"},
      {'-', "12-1-2020  9:05:00", "1-12-2020  9:05:00"},
      {'-', "31-12-2020 14:05:00:00", "31-12-2020 14:05:00:00"},  // three time separators: no time tail
      {'-', "31-12-2020 x", "31-12-2020 x"},
      {'-', "31-12", "31-12"},
      {'/', "31/12/2020", "12/31/2020"},
      {'/', "31-12-2020", "31-12-2020"},
  };
  for (const auto& c : cases) {
    TLocaleSettings s = DefaultLocaleSettings();
    // Only the program's own date separator is recognised, which the last two cases show.
    s.DateSeparator = c.dateSep;
    TScopedLocaleSettings scoped(s);
    EXPECT_EQ(SwapDayAndMonthInDateText(c.in), c.out) << c.in;
  }
}

TEST(TextHelpers, EnvironmentReferences) {
  ::setenv("WEXA_DIR", "/srv/wexa", 1);
  ::unsetenv("WEXA_UNSET");
  // Names are matched without regard to case, although the environment itself is case-sensitive on
  // systems with setenv. A lone percent sign stays, and an unset variable becomes empty text.
  EXPECT_EQ(ReplaceEnvironmentReferences("%WEXA_DIR%\\x"), "/srv/wexa\\x");
  EXPECT_EQ(ReplaceEnvironmentReferences("%wexa_dir%/a/%WEXA_Dir%"), "/srv/wexa/a//srv/wexa");
  EXPECT_EQ(ReplaceEnvironmentReferences("50%"), "50%");
  EXPECT_EQ(ReplaceEnvironmentReferences("a%WEXA_UNSET%b"), "ab");
  EXPECT_EQ(ReplaceEnvironmentReferences("geen"), "geen");
  ::unsetenv("WEXA_DIR");
}

TEST(TextHelpers, StreetHouseNumberAndPostcodes) {
  struct Case {
    const char* address;
    const char* street;
    int32_t number;
    const char* addition;
  };
  // The house number is the last group that starts with a digit, and what follows it is the
  // addition, with or without a blank between. Repeated blanks in the street become one. A year in
  // a name is taken as a number too: "Plein 1944" gives 1944.
  const Case cases[] = {
      {"Kerkstraat", "Kerkstraat", 0, ""},
      {"Dorpsstraat 12", "Dorpsstraat", 12, ""},
      {"Dorpsstraat 12 a", "Dorpsstraat", 12, "a"},
      {"Dorpsstraat 12a", "Dorpsstraat", 12, "a"},
      {"  Lange  Nieuwstraat  7-bis ", "Lange Nieuwstraat", 7, "-bis"},
      {"Van Hallstraat 3 hs", "Van Hallstraat", 3, "hs"},
      {"Plein 1944", "Plein", 1944, ""},
      {"Straat zonder", "Straat zonder", 0, ""},
  };
  for (const auto& c : cases) {
    // The start values make an output that is not written show up as "old" or -1.
    std::string street, addition = "old";
    int32_t number = -1;
    SplitStreetHouseNumber(c.address, street, number, addition);
    EXPECT_EQ(street, c.street) << c.address;
    EXPECT_EQ(number, c.number) << c.address;
    EXPECT_EQ(addition, c.addition) << c.address;
  }
  EXPECT_TRUE(ArePostcodesEqual("1234 ab", "1234AB"));
  // Equal texts are not enough: with three digits this is no full postcode, so it does not even
  // equal itself.
  EXPECT_FALSE(ArePostcodesEqual("123 AB", "123 AB"));
  EXPECT_FALSE(ArePostcodesEqual("1234 AB", "1234 AC"));
}

TEST(TextHelpers, FileSizeAndSameFile) {
  namespace fs = std::filesystem;
  const test::TEigenMap map("samefile");
  const fs::path& dir = map.Path();
  fs::create_directories(dir / "a");
  fs::create_directories(dir / "b");
  // The temporary stream closes at the end of the statement, so the five bytes are on disk before
  // the copy below is made.
  std::ofstream(dir / "a" / "Net.wnf") << "12345";
  fs::copy_file(dir / "a" / "Net.wnf", dir / "b" / "net.wnf");
  // The comparison looks at the write time, so the copy is given that of the original.
  fs::last_write_time(dir / "b" / "net.wnf", fs::last_write_time(dir / "a" / "Net.wnf"));
  std::ofstream(dir / "b" / "Other.wnf") << "12345";
  const std::string a = (dir / "a" / "Net.wnf").string();
  EXPECT_EQ(GetFileSizeBytes(a), 5);
  // A missing file and a directory both count as 0 bytes, without an error.
  EXPECT_EQ(GetFileSizeBytes((dir / "none").string()), 0);
  EXPECT_EQ(GetFileSizeBytes(dir.string()), 0);
  EXPECT_FALSE(IsSameFile("", a));
  EXPECT_TRUE(IsSameFile(a, a));
  EXPECT_TRUE(IsSameFile(a, (dir / "a" / "." / "Net.wnf").string()));
  EXPECT_TRUE(IsSameFile(a, (dir / "b" / "net.wnf").string()));  // a copy with the same name, time and size
  EXPECT_FALSE(IsSameFile(a, (dir / "b" / "Other.wnf").string()));
  // Makes the copy 6 bytes long, and normally newer as well, so it no longer passes for the same
  // file.
  std::ofstream(dir / "b" / "net.wnf", std::ios::app) << "6";
  EXPECT_FALSE(IsSameFile(a, (dir / "b" / "net.wnf").string()));
}

}  // namespace
}  // namespace wexa
