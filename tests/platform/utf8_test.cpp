/*
 * Pins down the UTF-8 text helpers by feeding them byte strings written as hex escapes and
 * comparing the results byte for byte. Positions and lengths are counted in characters, not bytes;
 * kMixed, with ten characters in 16 bytes, brings out the difference. Malformed input runs through
 * the same helpers, with one character counted per bad byte. The tests change no shared state, so
 * their order does not matter.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace wexa {
namespace {

// "Zürich € 𝄞": ü is 2 bytes, € 3, the clef 4.
const std::string kMixed = "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9D\x84\x9E";

TEST(Utf8, CountsAndCutsCharacters) {
  EXPECT_EQ(Utf8Length(kMixed), 10u);
  EXPECT_EQ(Utf8Left(kMixed, 2), "Z\xC3\xBC");
  EXPECT_EQ(Utf8Left(kMixed, 99), kMixed);
  EXPECT_EQ(Utf8Right(kMixed, 3), "\xE2\x82\xAC \xF0\x9D\x84\x9E");
  // Two characters, Z and ü, take 1 + 2 = 3 bytes; a count equal to the length, 10, gives the end
  // offset, 16.
  EXPECT_EQ(Utf8ByteOffset(kMixed, 2), 3u);
  EXPECT_EQ(Utf8ByteOffset(kMixed, 10), kMixed.size());
}

TEST(Utf8, CopyPosDeleteCountFromOne) {
  struct Case {
    std::ptrdiff_t index, count;
    const char* expected;
  };
  // An index below one is raised to one without shortening the count, so {-5, 1} still gives "Z";
  // a count past the end is cut.
  const Case cases[] = {
      {1, 2, "Z\xC3\xBC"}, {2, 1, "\xC3\xBC"}, {0, 1, "Z"}, {-5, 1, "Z"}, {8, 1, "\xE2\x82\xAC"},
      {10, 5, "\xF0\x9D\x84\x9E"}, {11, 1, ""}, {3, -1, ""}, {3, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Copy(kMixed, c.index, c.count), c.expected) << c.index << "," << c.count;

  EXPECT_EQ(Utf8Pos("\xE2\x82\xAC", kMixed), 8u);
  EXPECT_EQ(Utf8Pos("r", kMixed), 3u);
  EXPECT_EQ(Utf8Pos("r", kMixed, 4), 0u);
  EXPECT_EQ(Utf8Pos("", kMixed), 0u);
  // The search starts at character 3, but the result still counts from the start of the text: 4,
  // not 2.
  EXPECT_EQ(Utf8Pos("ab", "xabab", 3), 4u);

  std::string s = kMixed;
  Utf8Delete(s, 2, 5);
  EXPECT_EQ(s, "Z \xE2\x82\xAC \xF0\x9D\x84\x9E");
  Utf8Delete(s, 20, 1);
  EXPECT_EQ(Utf8Length(s), 5u);
}

TEST(Utf8, BadBytesCountAsOneCharacterEach) {
  // A lone continuation byte, a truncated three-byte sequence, an overlong "/".
  const std::string bad = "a\x80" "b\xE2\x82" "c\xC0\xAF";
  EXPECT_FALSE(IsValidUtf8(bad));
  // Each byte counts once here: a, b, c and five bad ones, so the truncated E2 82 makes two
  // characters.
  EXPECT_EQ(Utf8Length(bad), 8u);
  EXPECT_EQ(Utf8ToUtf32(bad).size(), Utf8Length(bad));
  const std::string repaired = RepairUtf8(bad);
  EXPECT_TRUE(IsValidUtf8(repaired));
  EXPECT_EQ(repaired, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8Left(bad, 2), "a\x80");
  EXPECT_TRUE(IsValidUtf8(kMixed));
  EXPECT_EQ(RepairUtf8(kMixed), kMixed);
  // Surrogates and values above U+10FFFF are not UTF-8.
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));
}

TEST(Utf8, EncodesAndDecodes) {
  EXPECT_EQ(Utf32ToUtf8(U"Z\u00FCrich \u20AC \U0001D11E"), kMixed);
  EXPECT_EQ(Utf8ToUtf32(kMixed), U"Z\u00FCrich \u20AC \U0001D11E");
  EXPECT_EQ(Utf8FromCodePoint(0xD800), "\xEF\xBF\xBD");
}

TEST(Utf8, CaseMapping) {
  EXPECT_EQ(Utf8UpperCase("stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9 \xC3\xBF \xC5\x82\xC3\xB3" "d\xC5\xBA"),
            "STRA\xC3\x9F" "E \xC3\x89T\xC3\x89 \xC5\xB8 \xC5\x81\xC3\x93" "D\xC5\xB9");
  // × (U+00D7) lies among the Latin-1 capitals but has no lower case; adding 32 blindly would turn
  // it into ÷.
  EXPECT_EQ(Utf8LowerCase("\xC3\x89T\xC3\x89 \xC3\x97 \xD0\x9C\xD0\x98\xD0\xA0"), "\xC3\xA9t\xC3\xA9 \xC3\x97 \xD0\xBC\xD0\xB8\xD1\x80");
  EXPECT_EQ(AsciiUpperCase("waar \xC3\xA9"), "WAAR \xC3\xA9");
  EXPECT_EQ(AsciiLowerCase("WAAR \xC3\x89"), "waar \xC3\x89");
  EXPECT_TRUE(SameTextIgnoringCase("Stra\xC3\x9F" "e \xC3\x89", "STRA\xC3\x9F" "E \xC3\xA9"));
  EXPECT_FALSE(SameTextIgnoringCase("ab", "abc"));
  EXPECT_LT(CompareTextIgnoringCase("apple", "Banana"), 0);
  EXPECT_GT(CompareTextIgnoringCase("b", "A"), 0);
}

TEST(Utf8, TrimRemovesSpacesAndControlCharacters) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \x01"), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xC2\xA0x"), "\xC2\xA0x");  // a non-breaking space is a character, not a blank
}

TEST(Utf8, TheKeyIgnoringCaseIsSharedExactlyByTextsThatCompareEqual) {
  const std::vector<std::string> texts = {"Kabel",  "KABEL", "kabel ", "Stra\xC3\x9F" "e \xC3\x89", "STRA\xC3\x9F" "E \xC3\xA9",
                                          "\xCE\xA9", "\xCF\x89", "\xFF",  "\xFE",       "",  "ab", "abc"};
  // Pairs are tried in both orders and with themselves, so key and comparison must also agree on
  // bad bytes and trailing spaces.
  for (const std::string& a : texts)
    for (const std::string& b : texts)
      EXPECT_EQ(TextKeyIgnoringCase(a) == TextKeyIgnoringCase(b), SameTextIgnoringCase(a, b)) << a << " / " << b;
}

}  // namespace
}  // namespace wexa
