/*
 * Pins how a text line is cut into fields and how fields become numbers and booleans. Each read
 * takes the line by reference and removes the field it returns, so successive calls walk through
 * the line. Extra delimiters are state kept per thread, so a test has to undo what it adds, by a
 * TFieldDelimiterGuard or by matching calls, or later tests would split differently. Error flags
 * are only ever set by a read, and callers clear them.
 */
#include "core/model/tokenizer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/locale.h"

namespace wexa {
namespace {

// Every field of a line, read until the line is empty, and the line after
// each read (a single blank stands for one more, empty field).
std::vector<std::string> Fields(std::string line) {
  std::vector<std::string> fields;
  // The limit ends the loop with a wrong list, and not a hang, should a read ever stop shortening
  // the line.
  for (int guard = 0; guard < 50; ++guard) {
    fields.push_back(ReadNextField(line));
    if (line.empty()) break;
  }
  return fields;
}

using V = std::vector<std::string>;

TEST(Tokenizer, SplitsLinesIntoFields) {
  struct Case {
    const char* line;
    V fields;
  };
  // Blanks in a row act as one delimiter, while each tab ends a field, so two tabs enclose an
  // empty one. Apostrophes around a field are removed, but brackets and double quotes stay part of
  // it. An opening mark that is never closed becomes a field by itself, empty in the case of the
  // apostrophe. Inside a word an apostrophe is an ordinary character.
  const Case cases[] = {
      {"", V{""}},
      {"    ", V{""}},
      {"a b", V{"a", "b"}},
      {"a\t\tb", V{"a", "", "b"}},
      {"a\t", V{"a", ""}},
      {"\ta", V{"", "a"}},
      {"  12  3.5\t x ", V{"12", "3.5", "x"}},
      {"'twee woorden' drie", V{"twee woorden", "drie"}},
      {"[a b] \"c d\"\te", V{"[a b]", "\"c d\"", "e"}},
      {"'abc", V{"", "abc"}},
      {"[abc", V{"[", "abc"}},
      {"\"abc", V{"\"", "abc"}},
      {"'a'b", V{"a", "b"}},
      {"a'b c", V{"a'b", "c"}},
      {"'a\tb'\tc", V{"a\tb", "c"}},
      {"caf\xC3\xA9 \xE2\x82\xAC", V{"caf\xC3\xA9", "\xE2\x82\xAC"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.line), c.fields) << c.line;
}

TEST(Tokenizer, ATrailingDelimiterLeavesOneBlank) {
  std::string line = "a\t";
  EXPECT_EQ(ReadNextField(line), "a");
  EXPECT_EQ(line, " ");
  EXPECT_EQ(ReadNextField(line), "");
  EXPECT_EQ(line, "");
  // Reading past the end is no error: an empty line simply gives an empty field again.
  EXPECT_EQ(ReadNextField(line), "");
  EXPECT_EQ(line, "");
  line = "\t";
  EXPECT_EQ(ReadNextField(line), "");
  EXPECT_EQ(line, " ");
}

TEST(Tokenizer, AnAddedDelimiterCountsOnlyWhileItIsAdded) {
  {
    TFieldDelimiterGuard comma(',');
    // The comma comes on top of blank and tab, and the semicolon is still ordinary text.
    EXPECT_EQ(Fields("1,5;7 x\ty"), (V{"1", "5;7", "x", "y"}));
    {
      TFieldDelimiterGuard semicolon(';');
      EXPECT_EQ(Fields("1,5;7"), (V{"1", "5", "7"}));
    }
    // The inner guard has taken away only its own semicolon; the comma still splits.
    EXPECT_EQ(Fields("1,5;7"), (V{"1", "5;7"}));
  }
  EXPECT_EQ(Fields("1,5;7"), (V{"1,5;7"}));
  // A character is a delimiter by its low 8 bits; characters above 255 never are.
  TFieldDelimiterGuard section(U'\u00A7');
  EXPECT_EQ(Fields("a\xC2\xA7" "b"), (V{"a", "b"}));
  TFieldDelimiterGuard high(U'\u0141');  // adds code 0x41, the letter A
  // The letter A splits, while U+0141 itself stays inside its field.
  EXPECT_EQ(Fields("xAy\xC5\x81z"), (V{"x", "y\xC5\x81z"}));
}

TEST(Tokenizer, TheCountDecidesWhetherTheSetIsUsed) {
  // Removing the tab while the count is 1 leaves the tab as the delimiter;
  // adding one character then brings the count back to 1 and the set is not used.
  RemoveFieldDelimiter('\t');
  AddFieldDelimiter(',');
  EXPECT_EQ(Fields("a,b\tc"), (V{"a,b", "c"}));
  // Now the count is 2, so the set is used and both comma and tab split.
  AddFieldDelimiter('\t');
  EXPECT_EQ(Fields("a,b\tc"), (V{"a", "b", "c"}));
  // Leaves the tab as the only delimiter with a count of 1, the state in which the test began.
  RemoveFieldDelimiter(',');
  EXPECT_EQ(Fields("a,b\tc"), (V{"a,b", "c"}));
}

TEST(Tokenizer, TheGuardRemovesItsDelimiterWhenTheReadThrows) {
  try {
    TFieldDelimiterGuard comma(',');
    // Unwinding destroys the guard before the handler runs, so the comma is gone by the check
    // below.
    throw std::runtime_error("bad file");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Fields("1,5"), (V{"1,5"}));
}

TEST(Tokenizer, AnotherThreadsDelimitersAreInvisible) {
  TFieldDelimiterGuard comma(',');
  V inOther;
  // The new thread starts with the standard delimiters. Its result is read only after join, which
  // keeps the two threads from touching the vector at the same time.
  std::thread other([&] { inOther = Fields("1,5\t7"); });
  other.join();
  EXPECT_EQ(inOther, (V{"1,5", "7"}));
  EXPECT_EQ(Fields("1,5\t7"), (V{"1", "5", "7"}));
}

TEST(Tokenizer, FloatFields) {
  for (char sep : {',', '.'}) {
    TScopedLocaleSettings scoped(WithDecimalSeparator(DefaultLocaleSettings(), sep));
    struct Case {
      const char* line;
      double value;
      bool error;
    };
    // The comma is no delimiter here, so "1,5,3" is one invalid field. Apostrophes are removed
    // before the number is read.
    const Case cases[] = {{"1,5", 1.5, false}, {"1.5", 1.5, false}, {"1.5e3", 1500, false}, {"-2E-3", -0.002, false},
                          {"woord", 0, true},  {"", 0, true},       {"1,5,3", 0, true},     {"'2,5'", 2.5, false}};
    for (const auto& c : cases) {
      std::string line = c.line;
      bool error = false;
      EXPECT_EQ(ReadFloatField(line, error), c.value) << c.line;
      EXPECT_EQ(error, c.error) << c.line;
    }
  }
  std::string line = "x 2";
  // A field that cannot be read is still consumed, so the next call moves on to the 2.
  EXPECT_EQ(ReadFloatFieldOrZero(line), 0.0);
  EXPECT_EQ(ReadFloatFieldOrZero(line), 2.0);
}

TEST(Tokenizer, IntegerFieldsAndClamping) {
  struct Case {
    const char* line;
    int32_t i32;
    int16_t i16;
    int8_t i8;
    bool error;
  };
  // A value too large for the narrow types is clamped without an error: 40000 becomes 32767 or
  // 127. Beyond 32 bits there is no value to clamp, so the result is 0 with the error set. "$10"
  // is hexadecimal 16.
  const Case cases[] = {
      {"12", 12, 12, 12, false},
      {"40000", 40000, 32767, 127, false},
      {"-40000", -40000, -32768, -128, false},
      {"$10", 16, 16, 16, false},
      {"woord", 0, 0, 0, true},
      {"1.5", 0, 0, 0, true},
      {"3000000000", 0, 0, 0, true},
      {"", 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    // Each reader consumes its line, so each gets a copy.
    std::string a = c.line, b = c.line, d = c.line;
    bool e1 = false, e2 = false, e3 = false;
    EXPECT_EQ(ReadIntegerField(a, e1), c.i32) << c.line;
    EXPECT_EQ(ReadSmallIntField(b, e2), c.i16) << c.line;
    EXPECT_EQ(ReadShortIntField(d, e3), c.i8) << c.line;
    EXPECT_EQ(e1, c.error) << c.line;
    EXPECT_EQ(e2, c.error) << c.line;
    EXPECT_EQ(e3, c.error) << c.line;
  }
  // The flag is never cleared: one bad field marks the whole line.
  std::string line = "1 x 3";
  bool error = false;
  EXPECT_EQ(ReadIntegerField(line, error), 1);
  EXPECT_EQ(ReadIntegerField(line, error), 0);
  EXPECT_EQ(ReadIntegerField(line, error), 3);
  EXPECT_TRUE(error);
  line = "x 4";
  EXPECT_EQ(ReadIntegerFieldOrZero(line), 0);
  EXPECT_EQ(ReadIntegerFieldOrZero(line), 4);
}

TEST(Tokenizer, BooleanFields) {
  struct Case {
    const char* line;
    bool value, error;
  };
  // The words are those of ParseBooleanWord, and again apostrophes are removed first.
  const Case cases[] = {{"waar", true, false},   {"1", true, false},       {"True", true, false},
                        {"WAHR", true, false},   {"0", false, false},      {"onwaar", false, false},
                        {"false", false, false}, {"unwahr", false, false}, {"yes", false, true},
                        {"", false, true},       {"'waar'", true, false}};
  for (const auto& c : cases) {
    std::string line = c.line;
    bool error = false;
    EXPECT_EQ(ReadBooleanField(line, error), c.value) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(Tokenizer, DataLinesSkipEmptyAndCommentLines) {
  // An asterisk marks a comment only as the first character of a line; after blanks it is data.
  // Leading white space of a data line is kept.
  std::istringstream in("\r\n   \r\n* comment\r\n  * data\r\n\tx\n*last");
  std::string line = "start";
  ASSERT_TRUE(ReadNextDataLine(in, line));
  EXPECT_EQ(line, "  * data");
  ASSERT_TRUE(ReadNextDataLine(in, line));
  EXPECT_EQ(line, "\tx");
  // The skipped last line is left in the output although the call returns false, so only the
  // return value tells whether there is data.
  EXPECT_FALSE(ReadNextDataLine(in, line));
  EXPECT_EQ(line, "*last");
  EXPECT_FALSE(ReadNextDataLine(in, line));
  EXPECT_EQ(line, "*last");
  std::istringstream ansi("caf\xE9\n");
  // The single byte E9 is converted from code page 1252 to UTF-8.
  ASSERT_TRUE(ReadNextDataLine(ansi, line, TTextEncoding::Cp1252));
  EXPECT_EQ(line, "caf\xC3\xA9");
}

TEST(Tokenizer, SplitOffField) {
  struct Case {
    const char* text;
    char sep, quote;
    const char *field, *rest;
  };
  // Quotes are removed when a separator follows the closing one; the quoted text without a
  // separator keeps them. With a quote character of 0, a quote is ordinary text and the separator
  // behind it splits.
  const Case cases[] = {
      {"a;b;c", ';', 0, "a", "b;c"},
      {"abc", ';', 0, "abc", ""},
      {";b", ';', 0, "", "b"},
      {"\"a;b\";c", ';', '"', "a;b", "c"},
      {"\"a;b\";c", ';', 0, "\"a", "b\";c"},
      {"\"abc\"", ';', '"', "\"abc\"", ""},
      {"a\tb", '\t', 0, "a", "b"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SplitOffField(text, c.sep, c.quote), c.field) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace wexa
