// The indexes of the blocks the text layout keeps by cell: where the blocks lie now, and where
// each block's places may lie. An index started again over another sheet answers as a fresh one
// does, whatever it held before; each block comes once, in the cells its box touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "core/drawing/tekstindeling.h"

namespace wexa {
namespace {

using tekstindeling::BoxesOverlap;
using tekstindeling::TBlockIndex;
using tekstindeling::TReachIndex;

TRect RandomBox(const TRect& within, int32_t largest) {
  const int32_t x = within.Left + std::rand() % (within.Right - within.Left);
  const int32_t y = within.Top + std::rand() % (within.Bottom - within.Top);
  return {x, y, x + 1 + std::rand() % largest, y + 1 + std::rand() % largest};
}

// What an index says of a box: every block ForEach calls with its box, in order, whether Any
// finds an even block, and the last put where the blocks rise.
struct TAnswer {
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> Each;
  bool Even = false;
  bool operator==(const TAnswer&) const = default;
};
TAnswer AnswerOf(TBlockIndex& index, const TRect& r) {
  TAnswer a;
  index.ForEach(r, [&](int32_t b, const TRect& q) { a.Each.emplace_back(b, q.Left, q.Top, q.Right, q.Bottom); });
  a.Even = index.Any(r, [](int32_t b, const TRect&) { return b % 2 == 0; });
  return a;
}

// Puts the boxes, takes every third off and puts it back moved, as the clearing does.
void Fill(TBlockIndex& index, std::vector<TRect>& boxes, const TRect& sheet) {
  for (size_t b = 0; b < boxes.size(); ++b) index.Put(int32_t(b), boxes[b]);
  for (size_t b = 0; b < boxes.size(); b += 3) {
    index.Take(int32_t(b), boxes[b]);
    boxes[b] = RandomBox(sheet, 400);
    index.Put(int32_t(b), boxes[b]);
  }
}

// A sheet of some 10,000 by 6,000 units, one index fresh and one that held the blocks of a sheet
// larger and smaller first (its cells of another size and number), taken off in part: over many
// boxes both call the same blocks in the same order, every block whose box meets the box among
// them, each once; the last of blocks put in rising order is the same.
TEST(BlockIndex, StartedAgainItAnswersAsAFreshOne) {
  std::srand(5);
  const TRect sheet{-2000, -1000, 8000, 5000};
  for (const TRect& before : {TRect{-40000, -30000, 60000, 50000}, TRect{0, 0, 900, 700}}) {
    SCOPED_TRACE(testing::Message() << "before " << before.Right);
    TBlockIndex used;
    std::vector<TRect> old(3000);
    for (TRect& r : old) r = RandomBox(before, 2000);
    used.Start(before, old.size());
    Fill(used, old, before);
    std::vector<TRect> boxes(2500);
    for (TRect& r : boxes) r = RandomBox(sheet, 400);
    std::vector<TRect> same = boxes;
    TBlockIndex fresh;
    fresh.Start(sheet, boxes.size());
    used.Start(sheet, boxes.size());
    std::srand(9);
    Fill(fresh, boxes, sheet);
    std::srand(9);
    Fill(used, same, sheet);
    int32_t met = 0;
    for (int k = 0; k < 400; ++k) {
      const TRect r = RandomBox({-3000, -2000, 9000, 6000}, 1500);
      const TAnswer a = AnswerOf(fresh, r);
      ASSERT_EQ(a, AnswerOf(used, r));
      std::set<int32_t> called;
      for (const auto& e : a.Each) EXPECT_TRUE(called.insert(std::get<0>(e)).second) << "twice " << std::get<0>(e);
      for (size_t b = 0; b < boxes.size(); ++b)
        if (BoxesOverlap(boxes[b], r)) {
          EXPECT_TRUE(called.count(int32_t(b))) << "block " << b;
          ++met;
        }
    }
    EXPECT_GT(met, 1000);
    TBlockIndex rising, risingUsed;
    rising.Start(sheet, boxes.size());
    risingUsed.Start(before, old.size());
    Fill(risingUsed, old, before);
    risingUsed.Start(sheet, boxes.size());
    for (size_t b = 0; b < boxes.size(); ++b) {
      rising.Put(int32_t(b), boxes[b]);
      risingUsed.Put(int32_t(b), boxes[b]);
    }
    for (int k = 0; k < 200; ++k) {
      const TRect r = RandomBox({-3000, -2000, 9000, 6000}, 800);
      EXPECT_EQ(rising.LastIn(r), risingUsed.LastIn(r));
    }
  }
}

// Reaches of one cell and of many: every cell's blocks rise, each block is found in the cells of
// its own reach, and every cell holds as many blocks as ForEach over the whole sheet counts.
TEST(ReachIndex, EachCellHoldsTheBlocksWhoseReachTouchesItInTheirOrder) {
  std::srand(3);
  const TRect sheet{0, 0, 40000, 30000};
  std::vector<TRect> reaches(4000);
  for (size_t b = 0; b < reaches.size(); ++b) reaches[b] = RandomBox(sheet, b % 2 == 0 ? 8 : 3000);
  TReachIndex index;
  index.Start(sheet, reaches);
  size_t entries = 0, cells = 0;
  index.ForEachCell([&](std::span<const int32_t> blocks) {
    EXPECT_TRUE(std::is_sorted(blocks.begin(), blocks.end()));
    EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end());
    entries += blocks.size();
    ++cells;
  });
  EXPECT_GT(cells, 1000u);
  size_t all = 0;
  index.ForEach(sheet, [&](int32_t) { ++all; });
  EXPECT_EQ(all, entries);
  for (size_t b = 0; b < reaches.size(); ++b) {
    bool found = false;
    index.ForEach(reaches[b], [&](int32_t k) { found = found || k == int32_t(b); });
    EXPECT_TRUE(found) << "block " << b;
  }
}

}  // namespace
}  // namespace wexa
