// What the tests of the text layouts made beside a window's thread share: a gate that holds the
// search back until the test lets it go on, and two layouts compared block by block.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "core/drawing/tekstplaatsen.h"

namespace wexa::tekstwerk_test {

struct TGate {
  std::mutex m;
  std::condition_variable cv;
  bool open = true;
  void Hold() {
    std::lock_guard<std::mutex> l(m);
    open = false;
  }
  void Open() {
    {
      std::lock_guard<std::mutex> l(m);
      open = true;
    }
    cv.notify_all();
  }
  void Pass() {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return open; });
  }
};

// Every block of the one where it is in the other.
inline void ExpectSameLayout(const TSheetTextLayout& a, const TSheetTextLayout& b, const std::string& after) {
  ASSERT_EQ(a.Entries.size(), b.Entries.size()) << after;
  for (size_t e = 0; e < a.Entries.size(); ++e) {
    ASSERT_EQ(a.Entries[e].first, b.Entries[e].first) << after;
    for (int32_t k = 0; k < TSheetTextLayout::MaxBlocks; ++k) {
      EXPECT_EQ(a.Entries[e].second.Offset[k], b.Entries[e].second.Offset[k])
          << after << ", entry " << e << " block " << k;
      const TRect &p = a.Entries[e].second.Box[k], &q = b.Entries[e].second.Box[k];
      EXPECT_TRUE(p.Left == q.Left && p.Top == q.Top && p.Right == q.Right && p.Bottom == q.Bottom)
          << after << ", entry " << e << " block " << k;
    }
  }
}

}  // namespace wexa::tekstwerk_test
