#include "core/drawing/tekenbereik.h"

#include <gtest/gtest.h>

#include "labeltesthulp.h"

namespace wexa {
namespace tekenbereik_test {
namespace {

using labeltest::LabelTest;

TStringList Lines(std::initializer_list<const char*> texts) {
  TStringList l;
  for (const char* t : texts) l.Add(t);
  return l;
}

TEST(DrawingExtentTest, TheFirstPointGivesASmallSquareAndLaterOnesWidenItOnlyAsNeeded) {
  TDrawingExtent e;
  e.AddPoint(100, 50);
  EXPECT_TRUE(e.Found);
  EXPECT_EQ(e.Rect, (TRect{99, 49, 101, 51}));
  e.AddPoint(100, 50);
  EXPECT_EQ(e.Rect, (TRect{99, 49, 101, 51}));
  e.AddRect(TRect{90, 40, 95, 60});
  EXPECT_EQ(e.Rect, (TRect{90, 40, 101, 60}));
}

// Two lines of text size 10, the longest of 4 characters: 30 high, 30 wide.
TEST(TextBlockTest, OffsetsUpToThreeCentreTheBlockAndLargerOnesPutItBeside) {
  const TStringList lines = Lines({"ab", "abcd"});
  struct Case {
    int ox, oy;
    TRect rect;
  } cases[] = {
      {3, -3, {88, 182, 118, 212}},  // centred on the anchor (103, 197)
      {-3, 0, {82, 185, 112, 215}},  // centred
      {4, 0, {104, 185, 134, 215}},  // right of the anchor
      {-4, 0, {66, 185, 96, 215}},   // left of the anchor
      {0, 10, {85, 210, 115, 240}},  // below
  };
  for (const Case& c : cases) {
    TRect r{};
    ASSERT_TRUE(GetTextBlockRect(lines, 10, false, 100, 200, c.ox, c.oy, r));
    EXPECT_EQ(r, c.rect) << c.ox << "," << c.oy;
  }
  TRect untouched{1, 2, 3, 4};
  EXPECT_FALSE(GetTextBlockRect(Lines({"  ", ""}), 10, false, 0, 0, 0, 0, untouched));
  EXPECT_FALSE(GetTextBlockRect(TStringList(), 10, false, 0, 0, 0, 0, untouched));
  EXPECT_EQ(untouched, (TRect{1, 2, 3, 4}));
  // A vertical block swaps its extents.
  TRect v{};
  ASSERT_TRUE(GetTextBlockRect(Lines({"abcdefgh"}), 10, true, 0, 0, 0, 0, v));
  EXPECT_EQ(v, (TRect{-7, -30, 7, 30}));
}

TEST(TextBlockTest, MiddleAndSlantedBlocks) {
  const TStringList lines = Lines({"abcd"});  // 15 high, 30 wide
  TRect r{};
  ASSERT_TRUE(GetMidTextBlockRect(lines, 10, false, 0, 0, 100, 0, 0, 5, r));
  EXPECT_EQ(r, (TRect{35, 5, 65, 20}));
  ASSERT_TRUE(GetMidTextBlockRect(lines, 10, false, 0, 0, 0, 100, 5, 0, r));  // vertical segment
  EXPECT_EQ(r, (TRect{5, 43, 35, 57}));
  ASSERT_TRUE(GetSlantedTextBlockRect(lines, 10, 0, 0, 1, 1, r));
  EXPECT_EQ(r, (TRect{-10, -10, 23, 23}));  // anchor (1, 1): 11 to each side, 11 more along the slant
}

TEST_F(LabelTest, SideTextsAreVerticalOnlyOnVerticalSegmentsWithSmallOffsets) {
  ProgramOptions->VerticaleTeksten = true;
  EXPECT_TRUE(IsSideTextVertical(0, 0, 0, 100, 9, 39, false));
  EXPECT_FALSE(IsSideTextVertical(0, 0, 0, 100, 9, 40, false));
  EXPECT_TRUE(IsSideTextVertical(0, 0, 0, 100, 9, 400, true));
  EXPECT_FALSE(IsSideTextVertical(0, 0, 10, 100, 0, 0, false));
  ProgramOptions->VerticaleTeksten = false;
  EXPECT_FALSE(IsSideTextVertical(0, 0, 0, 100, 0, 0, false));
}

}  // namespace
}  // namespace tekenbereik_test
}  // namespace wexa
