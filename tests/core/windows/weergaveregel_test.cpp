/*
 * Checks the text form of a set of named switches: thirteen fields of digits with one space
 * between them, each switch one digit at a fixed place. Decode collects what DecodeViewLine
 * reports into a map, and Encode hands EncodeViewLine a lookup in such a map. The tests pin the
 * layout, a round trip through both, and how incomplete or odd lines are read.
 */
#include "core/windows/main/weergaveregel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace wexa {
namespace {

using Switches = std::map<std::string, int, std::less<>>;

Switches Decode(std::string_view line) {
  Switches s;
  DecodeViewLine(line, [&s](std::string_view name, int value) { s[std::string(name)] = value; });
  return s;
}

std::string Encode(const Switches& s) {
  return EncodeViewLine([&s](std::string_view name) {
    // The map's std::less<> lets find take the string_view without building a string; a name not
    // in the map is written as 0, so an empty map gives a line of zeros.
    const auto it = s.find(name);
    return it == s.end() ? 0 : it->second;
  });
}

TEST(ViewLineTest, TheFieldsHaveTheirLengthsAndEverySwitchOnePlace) {
  const int lengths[] = {9, 16, 14, 9, 5, 10, 8, 7, 60, 54, 55, 1, 2};
  for (int f = 1; f <= 13; ++f) EXPECT_EQ(ViewLineFieldLength(f), lengths[f - 1]) << f;
  std::set<std::string_view> names;
  for (const TViewLinePosition& p : ViewLineLayout()) EXPECT_TRUE(names.insert(p.Switch).second) << p.Switch;
  EXPECT_EQ(Encode({}), "000000000 0000000000000000 00000000000000 000000000 00000 0000000000 00000000 0000000 " +
                            std::string(60, '0') + " " + std::string(54, '0') + " " + std::string(55, '0') + " 0 00");
}

TEST(ViewLineTest, ASingleFieldOfOnesTurnsOnTheNodeTextsOfEditModeOnly) {
  const Switches s = Decode("111111111");
  for (const auto& [name, value] : s) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    const bool node = name.rfind("EditKnooppunt", 0) == 0;
    EXPECT_EQ(value, node ? 1 : 0) << name;
  }
}

TEST(ViewLineTest, WrittenSwitchesReadBackAtTheirPositions) {
  Switches s;
  s["FAResultKnooppuntUabcgekoppeld"] = 1;
  s["FAResultElementIk012"] = 1;
  s["FAResultElementIkabc"] = 1;
  s["LSResultTakWelke"] = 7;
  s["ResultDecimaalBeperking"] = 3;
  s["EditTakTrafoSchakeling"] = 1;
  const std::string line = Encode(s);
  EXPECT_EQ(line.back(), '0');
  const Switches back = Decode(line);
  for (const auto& [name, value] : back) {
    const auto it = s.find(name);
    EXPECT_EQ(value, it == s.end() ? 0 : it->second) << name;
  }
  // Field 9 position 20, field 11 positions 15 and 16.
  std::string fields[13];
  std::size_t start = 0;
  for (std::string& f : fields) {
    const std::size_t end = line.find(' ', start);
    // The last field has no space after it: end is npos, substr stops at the end of the line, and
    // start wraps to 0 but is not used again.
    f = line.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_EQ(fields[8][19], '1');
  EXPECT_EQ(fields[10].substr(14, 2), "11");
  EXPECT_EQ(fields[9][53], '7');
  // The 3 takes the first digit of field 13 and the second stays 0, which is why the line ends in
  // '0'.
  EXPECT_EQ(fields[12], "30");
}

TEST(ViewLineTest, ShortFieldsAndOtherCharactersAreOff) {
  const Switches s = Decode("1x1 00000000000000001 0 0 0 0 0 0 000000000000000000009");
  // Field 1 is "1x1": its x reads as 0 yet keeps its place, so the third character still sets the
  // third switch.
  EXPECT_EQ(s.at("EditKnooppuntID"), 1);
  EXPECT_EQ(s.at("EditKnooppuntUnom"), 0);
  EXPECT_EQ(s.at("EditKnooppuntRailtype"), 1);
  EXPECT_EQ(s.at("EditTakNaam"), 0);  // the seventeenth character of field 2 holds no switch
  EXPECT_EQ(s.at("LFResultKnooppuntUmod"), 0);
  EXPECT_EQ(s.at("ResultZonderVermogensEenheid"), 0);
}

}  // namespace
}  // namespace wexa
