/*
 * Tests the text layer of the network file against fixed examples and against the shared routines
 * it has to agree with. TVeldLezer takes a line apart one field at a time and reports a bad field
 * through a flag of the caller; TNetwerkSchrijver collects fields as bytes, most of them with a
 * blank behind them. The line scanners, the record tags and the readers and writers of shared
 * records build on these. Where a shared routine exists, the expected value is computed with it,
 * so a change in that routine moves both sides together.
 */
#include "core/fileformat/loadutils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/fileformat/netwerkschrijver.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "platform/locale.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

// The field reader splits every line as the shared tokenizer does.
TEST(FieldReader, SplitsLinesAsTheTokenizer) {
  // The lines cover quotes and brackets that are never closed, tabs next to each other, a quote
  // alone, an empty quoted field, blanks at the end, letters of more than one byte, and lines
  // without any field.
  const std::vector<std::string> lines = {
      "#1 12 'Naam met blanks' 0,5 $ff00000f ",
      "  'zonder eind 1 2",
      "[SECTIE] rest",
      "\"tussen quotes\"x y",
      "a\tb\t\tc\t",
      "\t\tleeg",
      "'' '' x",
      "[open zonder sluiten",
      "\"",
      "   ",
      "",
      "x  \t  y",
      "één 'twee' drie",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::string rest = line;
    TVeldLezer fields(line);
    // The rest is compared after each field as well, since a reader can return the right text and
    // yet leave a blank too many or too few for the next field. The first field is read before the
    // test on an empty rest, so the empty line is checked too; the guard ends the loop if the rest
    // never runs out.
    for (int guard = 0; guard < 20; ++guard) {
      const std::string expected = ReadNextField(rest);
      EXPECT_EQ(std::string(fields.NextField()), expected);
      EXPECT_EQ(std::string(fields.Rest()), rest);
      if (rest.empty()) break;
    }
  }
}

TEST(FieldReader, IntegersTakeHexadecimalAsThirtyTwoBits) {
  struct Case {
    const char* field;
    int32_t value;
    bool invalid;
  };
  // Hexadecimal fields fill the 32 bits as they stand, so $ffffffff is -1, while the decimal
  // 2147483648 is one past the largest value and is refused. A refused field gives 0. The fields
  // of nine and ten digits lie on both sides of the length up to which no decimal number can
  // overflow.
  const Case cases[] = {
      {"12", 12, false},
      {"-7", -7, false},
      {"+3", 3, false},
      {"$ffffffff", -1, false},
      {"$80000000", INT32_MIN, false},
      {"0x10", 16, false},
      {"x1F", 31, false},
      {"-$10", -16, false},
      {"2147483647", INT32_MAX, false},
      {"-2147483648", INT32_MIN, false},
      {"2147483648", 0, true},
      {"$100000000", 0, true},
      {"12a", 0, true},
      {"1.5", 0, true},
      {"$", 0, true},
      {"''", 0, true},
      {"000000012", 12, false},
      {"999999999", 999999999, false},
      {"-999999999", -999999999, false},
      {"1234567890", 1234567890, false},
      {"-0", 0, false},
      {"-", 0, true},
      {"--5", 0, true},
      {"5-", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TVeldLezer fields(c.field);
    bool invalid = false;
    EXPECT_EQ(fields.Integer(invalid), c.value);
    EXPECT_EQ(invalid, c.invalid);
  }
  // Numbers that fit 32 bits but not the smaller type are moved to its nearest limit without
  // becoming invalid: 300 gives 127 and -300 gives -128.
  TVeldLezer clamped("300 -300 40000");
  bool invalid = false;
  EXPECT_EQ(clamped.ShortInt(invalid), 127);
  EXPECT_EQ(clamped.ShortInt(invalid), -128);
  EXPECT_EQ(clamped.SmallInt(invalid), 32767);
  EXPECT_FALSE(invalid);
  TVeldLezer colour("$fffffffe");
  EXPECT_EQ(colour.Colour(invalid), 0xFFFFFFFEu);
}

// Reals accept what the platform's reader accepts, with either separator.
TEST(FieldReader, RealsAsThePlatformReadsThem) {
  for (const char separator : {',', '.'}) {
    TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), separator));
    // The list does not say which fields are valid: the platform's reader decides, also for
    // overflow such as 1e400. The value 9007199254740993 is 2^53 + 1, the first whole number a
    // double cannot hold, so it shows a conversion that rounds differently.
    for (const char* field : {"0,5",
                              "0.5",
                              "5.",
                              ".5",
                              ",5",
                              "+5",
                              "-0",
                              "-12.25",
                              "1e5",
                              "1.5E-3",
                              "abc",
                              "1.2.3",
                              ",",
                              "-",
                              "1e400",
                              "1e-400",
                              "12345678901234567890",
                              "1,2,3",
                              "0x10",
                              "1e",
                              "5,e3",
                              "9007199254740992",
                              "9007199254740993",
                              "900719925474099.3",
                              "0.1",
                              "1.0000000000000002",
                              "0.0000000000000000000001",
                              "0.00000000000000000000001",
                              "150001.25",
                              "-450000.75"}) {
      SCOPED_TRACE(std::string(field) + " with " + separator);
      double expected = 0;
      const bool ok = TryParseFloatAnySeparator(field, expected);
      TVeldLezer fields(field);
      bool invalid = false;
      const double v = fields.Real(invalid);
      EXPECT_EQ(invalid, !ok);
      if (ok) EXPECT_EQ(v, expected);
      // Minus zero compares equal to zero, so a lost sign in "-0" would pass the comparison of the
      // values.
      if (ok) EXPECT_EQ(std::signbit(v), std::signbit(expected));
    }
  }
  // Digits and decimals of every count, the value exactly as the platform's reader has it.
  std::mt19937_64 random(20261215);
  // The seed is fixed, so a failure comes back on the next run with the same library.
  for (int i = 0; i < 20000; ++i) {
    const int digits = std::uniform_int_distribution<int>(1, 18)(random);
    const int decimals = std::uniform_int_distribution<int>(0, std::min(digits, 24))(random);
    std::string field = i % 2 == 0 ? "-" : "";
    for (int d = 0; d < digits; ++d) {
      // Places the point before the last decimals: 5 digits with 2 decimals get it in front of the
      // fourth digit. With as many decimals as digits the field starts with "0.", and without
      // decimals the condition is never met.
      if (d == digits - decimals) field += d == 0 ? "0." : ".";
      field += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    }
    // Zeros behind the point take the decimals past what the quick conversion takes.
    if (i % 4 == 0 && decimals == digits)
      field.insert(field.find('.') + 1, std::string(std::uniform_int_distribution<int>(1, 12)(random), '0'));
    double expected = 0;
    ASSERT_TRUE(TryParseFloatAnySeparator(field, expected)) << field;
    TVeldLezer fields(field);
    bool invalid = false;
    const double v = fields.Real(invalid);
    EXPECT_FALSE(invalid) << field;
    EXPECT_EQ(v, expected) << field;
  }
}

TEST(FieldReader, FlagsOnesAndTexts) {
  // Flag takes 1 and the Dutch words for true and false in capitals or small letters, and makes
  // the flag invalid on the 2. One has no way to report an error: the 0 and the empty text simply
  // give false.
  TVeldLezer fields("1 WAAR unwahr 2 1 0 '' 'Heel lange naam die wordt afgekapt' ");
  bool invalid = false;
  EXPECT_TRUE(fields.Flag(invalid));
  EXPECT_TRUE(fields.Flag(invalid));
  EXPECT_FALSE(fields.Flag(invalid));
  EXPECT_FALSE(invalid);
  EXPECT_FALSE(fields.Flag(invalid));
  EXPECT_TRUE(invalid);
  bool untouched = false;
  EXPECT_TRUE(fields.One());
  EXPECT_FALSE(fields.One());
  EXPECT_FALSE(fields.One());
  EXPECT_FALSE(untouched);
  EXPECT_EQ(fields.Text(9), "Heel lang");
  EXPECT_TRUE(fields.IsBlank());
  // The cut counts characters, not bytes.
  TVeldLezer names("'één' 'één' 'één' 'ab'");
  EXPECT_EQ(names.Text(2), "éé");
  EXPECT_EQ(names.Text(3), "één");
  EXPECT_EQ(names.Text(5), "één");
  EXPECT_EQ(names.Text(2), "ab");
}

// The writer's numbers are those of the shared number text, for every magnitude.
TEST(Writer, RealsAreTheSharedNumberText) {
  std::mt19937_64 random(20240517);
  // Picked by hand around the places where number text tends to go wrong: just below a power of
  // ten, where rounding carries into a new digit, and decimals such as 2.675 and 1.005, whose
  // stored double lies slightly below the written value.
  std::vector<double> values = {0,     1,     -1,      0.5,          1e-6,        9.99999999e-7, 1e10,       -1e9,
                                -1e-5, -9e-6, 1e8,     99999999.995, 9.999999995, 0.1 + 0.2,     1.0 / 3,    2.675,
                                1.005, -2.5,  45123.5, 155000.125,   1e300,       -1e-300,       123456789.5};
  for (int i = 0; i < 4000; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
    const int exponent = std::uniform_int_distribution<int>(-8, 11)(random);
    double x = mantissa * std::pow(10.0, exponent);
    if (i % 3 == 0) x = std::round(x * 1000) / 1000;  // values as people enter them
    values.push_back(x);
  }
  // Values of a few decimals at every magnitude, the most and one more than the magnitude
  // writes among them, and their neighbours.
  for (int i = 0; i < 4000; ++i) {
    const int exponent = std::uniform_int_distribution<int>(-6, 9)(random);
    const int decimals = std::uniform_int_distribution<int>(0, 10)(random);
    const double scale = std::pow(10.0, decimals);
    double x = std::round(std::uniform_real_distribution<double>(-10, 10)(random) * std::pow(10.0, exponent) * scale) / scale;
    // Goes to the next double away from zero, for negative values too, because 2 * x lies on that
    // side; zero stays zero.
    if (i % 5 == 0) x = std::nextafter(x, 2 * x);
    values.push_back(x);
  }
  for (const char separator : {',', '.'}) {
    TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), separator));
    for (const double x : values) {
      // A new writer for each value, so that its bytes hold this one field and the blank behind
      // it.
      TNetwerkSchrijver out;
      out.WriteReal(x);
      EXPECT_EQ(out.Bytes(), FormatFloatAuto(x) + " ") << x;
    }
  }
}

TEST(Writer, FieldFormsAndTheCodePage) {
  TNetwerkSchrijver out;
  out.WriteInteger(-12);
  out.WriteString("it's\r\nhere");
  out.WriteFlag(true);
  out.WriteColour(0x8000000Fu);
  out.WriteIntegerPair(35, -5);
  out.WriteLineText("café €");
  out.WriteText("ĳ");  // not in the code page
  // A quote inside a text would end the field, so it is written as an underscore, and the carriage
  // return and line feed become a blank each. The é and € are single bytes of Windows-1252; the
  // last character has no byte there, becomes a question mark and is counted.
  EXPECT_EQ(out.Bytes(), "-12 'it_s  here' 1 $8000000f 35 -5  caf\xE9 \x80?");
  EXPECT_EQ(out.ReplacedCharacters(), 1u);
}

// The bytes so far can be looked at at any time, also while the file grows past the room
// made for it, and taking them leaves an empty writer.
TEST(Writer, BytesSoFarWhileTheFileGrows) {
  TNetwerkSchrijver out;
  std::string expected;
  for (int i = 0; i < 120000; ++i) {
    out.WriteInteger(i);
    out.WriteReal(i * 0.25);
    out.WriteString("Kast");
    out.EndLine();
    expected += std::to_string(i) + " " + FormatFloatAuto(i * 0.25) + " 'Kast' \r\n";
    // Compared at 0, 40000 and 80000 only, since each comparison goes through everything written
    // so far.
    if (i % 40000 == 0) EXPECT_EQ(out.Bytes(), expected);
  }
  // Makes sure the file really went past 2 MiB, so that a shorter line form cannot quietly take
  // the growth out of this test.
  EXPECT_GT(expected.size(), std::size_t{2} << 20);
  EXPECT_EQ(out.Bytes(), expected);
  EXPECT_EQ(out.TakeBytes(), expected);
  EXPECT_EQ(out.Bytes(), "");
  out.WriteFlag(true);
  EXPECT_EQ(out.Bytes(), "1 ");
}

TEST(LineScanners, DataLinesSkipEmptyBlankAndStarredLines) {
  TStringList lines;
  // A star marks a remark only in the first column: the fifth line has blanks before it and counts
  // as data. The line with just a control character and a tab counts as blank. The index ends one
  // past the line taken, so 5 after the line at index 4.
  lines.SetText("\n   \n\x01\t\n* opmerking\n  * wel data\n#1 x\n");
  int32_t index = 0;
  std::string_view line;
  ASSERT_TRUE(TakeNextDataLine(lines, index, line));
  EXPECT_EQ(line, "  * wel data");
  EXPECT_EQ(index, 5);
  ASSERT_TRUE(TakeNextDataLine(lines, index, line));
  EXPECT_EQ(line, "#1 x");
  EXPECT_FALSE(TakeNextDataLine(lines, index, line));
  index = 0;
  ASSERT_TRUE(TakeNextLine(lines, index, line));
  EXPECT_EQ(line, "");
}

TEST(RecordTags, NumberOfTheTag) {
  // The answer 0 means that the field is no record tag, which is why a leading zero or a letter
  // behind the digits is refused as a whole and not read in part.
  EXPECT_EQ(RecordTagNumber("#1"), 1);
  EXPECT_EQ(RecordTagNumber("#10"), 10);
  EXPECT_EQ(RecordTagNumber("#01"), 0);
  EXPECT_EQ(RecordTagNumber("#"), 0);
  EXPECT_EQ(RecordTagNumber("##"), 0);
  EXPECT_EQ(RecordTagNumber("1"), 0);
  EXPECT_EQ(RecordTagNumber("#1a"), 0);
  // Just one blank belongs to the tag; the others are part of the text, which the indented first
  // line of a note depends on.
  EXPECT_EQ(TextAfterRecordTag("#2   ingesprongen"), "  ingesprongen");
  EXPECT_EQ(TextAfterRecordTag("#2"), "");
}

TEST(SharedRecords, NoteKeepsItsLinesAndLeadingBlanks) {
  TNetwerkSchrijver out;
  WriteNoteRecord(out, "  eerste\r\ntweede\nderde");
  // Each line end, \r\n or a single \n, becomes the byte 0x14, so the note fits on one line of the
  // file. The literal is split before "derde" because d and e are hexadecimal digits and would be
  // read as part of the \x14 escape.
  EXPECT_EQ(out.Bytes(),
            "#10   eerste\x14tweede\x14"
            "derde\r\n");
  std::string note;
  ReadNoteRecord("#10   eerste\x14tweede", note);
  EXPECT_EQ(note, "  eerste\r\ntweede");
  TNetwerkSchrijver none;
  WriteNoteRecord(none, "");
  EXPECT_EQ(none.Bytes(), "");
}

TEST(SharedRecords, ParticularsAreTrimmedAndBlankOnesIgnored) {
  TStringList particulars;
  ReadParticularsRecord("#8    ", particulars);
  ReadParticularsRecord("#8  Adres=Kerkstraat 1 ", particulars);
  EXPECT_EQ(particulars.Lines(), std::vector<std::string>{"Adres=Kerkstraat 1"});
}

TEST(SharedRecords, GeoPointsAndALoneX) {
  TGeoSerie series;
  bool invalid = false;
  TVeldLezer good("5,5 52,25  6 53  ");
  ReadGeoPoints(good, series, invalid);
  EXPECT_FALSE(invalid);
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[1]->X, 6);
  TVeldLezer lone("1 2  3");
  // Reading adds to the series and does not clear it: two pairs from before and one from this line
  // make three.
  ReadGeoPoints(lone, series, invalid);
  EXPECT_TRUE(invalid);
  EXPECT_EQ(series.size(), 3u);  // the pair before the lone X is kept; the object is refused anyway
  FreeGeoPointList(series);
}

TEST(SharedRecords, CornerPointsSnapToTheGridAndAbsentListsDropTheirGroup) {
  std::vector<THoekPunt*> first;
  std::vector<THoekPunt*> second;
  bool invalid = false;
  TVeldLezer fields("1 0 skipped # 35 -31  0 0  ## 10 10  ### 7 7");
  // Fields before the first "#" are passed over. The number of # signs chooses the list, and the
  // null for the second one drops the pair 10 10 without an error. Coordinates are moved to the
  // grid, 35 to 40 and -31 to -40.
  ReadCornerPointGroups(fields, &first, nullptr, &second, invalid);
  EXPECT_FALSE(invalid);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->X, 40);
  EXPECT_EQ(first[0]->Y, -40);
  ASSERT_EQ(second.size(), 1u);  // the "###" group went to the third list
  TVeldLezer bad("# 1 x");
  ReadCornerPointGroups(bad, &first, nullptr, nullptr, invalid);
  EXPECT_TRUE(invalid);
  FreeObjectList(first);
  FreeObjectList(second);
}

}  // namespace
}  // namespace wexa
