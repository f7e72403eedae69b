/*
 * Pins down the helpers for integer, real, string and boolean vectors: adding, searching, sorting,
 * joining, counting and parsing. Adders change the vector passed in, and index searches return the
 * first or last match, or -1. The cases concentrate on ties, empty input, NaN, signed zero and
 * malformed numbers.
 */
#include "core/model/arrays.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wexa {
namespace {

TEST(Arrays, AppendAndAddUnique) {
  std::vector<int32_t> ints;
  AppendToIntegerArray(ints, 5);
  EXPECT_EQ(ints, std::vector<int32_t>{5});
  AddUniqueToIntegerArray(ints, 5);
  AddUniqueToIntegerArray(ints, 6);
  EXPECT_EQ(ints, (std::vector<int32_t>{5, 6}));
  std::vector<double> reals{0.3};
  AddUniqueToDoubleArray(reals, 0.1 + 0.2);  // not exactly 0.3
  // Comparison is exact, without a tolerance: 0.1 + 0.2 is slightly above 0.3 and is added, while
  // the literal 0.3 below is a duplicate.
  EXPECT_EQ(reals.size(), 2u);
  AddUniqueToDoubleArray(reals, 0.3);
  EXPECT_EQ(reals.size(), 2u);
  std::vector<std::string> texts{"a"};
  AddUniqueToStringArray(texts, "A");  // case counts
  AddUniqueToStringArray(texts, "a");
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "A"}));
  ClearStringArray(texts);
  EXPECT_TRUE(texts.empty());
}

TEST(Arrays, Searches) {
  const std::vector<int32_t> ints{4, 2, 2};
  EXPECT_EQ(IndexOfInteger(ints, 2), 1);
  EXPECT_EQ(IndexOfInteger(ints, 9), -1);
  // NaN is unequal to everything, itself included, so a search cannot find it.
  EXPECT_EQ(IndexOfDouble({1.0, std::nan("")}, std::nan("")), -1);
  EXPECT_EQ(IndexOfString({"x", "y"}, "y"), 1);
  const std::vector<bool> flags{false, true, true, false};
  EXPECT_EQ(IndexOfBoolean(flags, true), 1);
  EXPECT_EQ(LastIndexOfBoolean(flags, true), 2);
  EXPECT_EQ(IndexOfBoolean({false, false}, true), -1);
  EXPECT_EQ(LastIndexOfBoolean({false, false}, true), -1);
  EXPECT_EQ(LastIndexOfBoolean({}, false), -1);
  EXPECT_TRUE(IntegerArraysIntersect({1, 2, 3}, {9, 3}));
  EXPECT_FALSE(IntegerArraysIntersect({1, 2}, {}));
}

TEST(Arrays, CopySortJoinMax) {
  std::vector<int32_t> dst{9, 9, 9};
  // The target takes the length of the source, so the third 9 disappears.
  CopyIntegerArray({3, 1}, dst);
  EXPECT_EQ(dst, (std::vector<int32_t>{3, 1}));
  std::vector<int32_t> s{5, -1, 3, 3, 0};
  SortIntegerArray(s);
  EXPECT_EQ(s, (std::vector<int32_t>{-1, 0, 3, 3, 5}));
  EXPECT_EQ(JoinStringArray({"a", "b", "c"}, ','), "a, b, c");
  EXPECT_EQ(JoinStringArray({"a"}, ','), "a");
  EXPECT_EQ(JoinStringArray({}, ','), "");
  EXPECT_EQ(JoinStringArray({"", ""}, ';'), "; ");
  EXPECT_EQ(MaxOfDoubleArray({}), 0.0);
  // A maximum that started from 0 would give 0 here; 0.0 is only the answer for an empty array.
  EXPECT_EQ(MaxOfDoubleArray({-3, -1, -2}), -1.0);
}

TEST(Arrays, MostFrequent) {
  // Both values occur twice, and the tie goes to the one seen first.
  EXPECT_EQ(MostFrequentInteger({4, 2, 2, 4}), 4);
  EXPECT_EQ(MostFrequentInteger({1, 2, 2}), 2);
  EXPECT_EQ(MostFrequentInteger({}), 0);
  EXPECT_EQ(MostFrequentDouble({0.5, 1.5, 1.5}), 1.5);
  EXPECT_EQ(MostFrequentDouble({}), 0.0);
  // A NaN does not even match itself, so 2.0 wins with a single occurrence although it comes last.
  EXPECT_EQ(MostFrequentDouble({std::nan(""), std::nan(""), 2.0}), 2.0);
  // Negative and positive zero compare equal, so together they count twice and beat 1.0.
  EXPECT_EQ(MostFrequentDouble({-0.0, 1.0, 0.0}), 0.0);
}

TEST(Arrays, CommaFieldsAndIntegerLists) {
  std::string text = "a,b";
  EXPECT_EQ(SplitOffCommaField(text), "a");
  EXPECT_EQ(text, "b");
  EXPECT_EQ(SplitOffCommaField(text), "b");
  EXPECT_EQ(text, "");
  struct Case {
    const char* text;
    std::vector<int32_t> expected;
  };
  // Fields that are not a valid 32-bit integer are skipped: a leading space is accepted, but "3 "
  // with a trailing space is dropped, and so is 99999999999, which is too large.
  const Case cases[] = {{"3,x,7", {3, 7}}, {"", {}}, {"5,", {5}}, {"1, 2,3 ,4", {1, 2, 4}}, {"99999999999,1", {1}}};
  for (const auto& c : cases) {
    // Starting with one element shows that parsing appends and does not clear the array.
    std::vector<int32_t> a{0};
    ParseIntegerList(a, c.text);
    std::vector<int32_t> expected{0};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(a, expected) << c.text;
  }
}

}  // namespace
}  // namespace wexa
