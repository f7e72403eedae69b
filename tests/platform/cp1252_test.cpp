/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions. Every byte must map to
 * one character and back, including the bytes the code page leaves unassigned, while characters
 * without a byte become a question mark and are counted.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace wexa {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8Length(utf8), 256u);
  std::size_t replaced = 0;
  EXPECT_EQ(Utf8ToCp1252(utf8, &replaced), all);
  EXPECT_EQ(replaced, 0u);
}

// The accent visits each of the 24 places, so a conversion that copies ASCII in words of eight
// bytes meets it at every offset.
TEST(Cp1252, AnAccentAnywhereInARunOfAscii) {
  for (std::size_t at = 0; at < 24; ++at) {
    std::string cp(24, 'a');
    cp[at] = '\xE9';
    EXPECT_EQ(Cp1252ToUtf8(cp), std::string(at, 'a') + "\xC3\xA9" + std::string(23 - at, 'a')) << at;
  }
}

TEST(Cp1252, MapsTheWindowsCharacters) {
  struct Case {
    const char* cp;
    const char* utf8;
  };
  const Case cases[] = {
      {"\x80", "\xE2\x82\xAC"},       // euro sign
      {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
      {"\xE9", "\xC3\xA9"},           // e acute
      {"\x9F", "\xC5\xB8"},           // Y diaeresis
      {"caf\xE9 \x96 5\xB0", "caf\xC3\xA9 \xE2\x80\x93 5\xC2\xB0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp);
  }
}

// Counting goes by character, not by byte: two, four and one bytes make three replacements. The
// literal is split because a hex escape would swallow the b or c that follows.
TEST(Cp1252, UnrepresentableCharactersBecomeQuestionMarksAndAreCounted) {
  std::size_t replaced = 0;
  // A Greek omega, a clef and one damaged byte.
  EXPECT_EQ(Utf8ToCp1252("a\xCF\x89" "b\xF0\x9D\x84\x9E" "c\xFF", &replaced), "a?b?c?");
  EXPECT_EQ(replaced, 3u);
  EXPECT_EQ(Cp1252ByteOf(U'\u20AC'), 0x80);
  EXPECT_EQ(Cp1252ByteOf(U'\u03C9'), -1);
}

}  // namespace
}  // namespace wexa
