// What the tests of the text layouts made beside a window's thread share: the seam into a
// window's layouts, a gate that holds the search back until the test lets it go on, and two
// layouts compared block by block.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstwerker.h"

namespace wexa {

// What the tests do to a window's layouts that the window never does.
struct TTextLayoutsSeam {
  // Called on the search's thread before each search, until set to nil.
  static void BeforeSearch(TTextLayouts& t, std::function<void()> f) {
    std::lock_guard<std::mutex> lock(t.mutex_);
    t.beforeSearch_ = std::move(f);
  }
  // Whether the window's thread waits for a finished layout now.
  static bool Waits(TTextLayouts& t) {
    std::lock_guard<std::mutex> lock(t.mutex_);
    return t.waited_;
  }
  // Whether the finished layout of the sheet as it is now is there.
  static bool Ready(TTextLayouts& t, const TSheet* sheet, bool resultMode) {
    t.Deliver();
    return t.store_.Find(t.KeyOf(sheet, sheet->Serial.Value(), resultMode), tekstindeling::SheetFingerprint(t.network_, sheet, resultMode)) !=
           nullptr;
  }
  // While it lives, the search's thread of the layouts made on this thread cannot be made, as
  // where the process has no more threads to give.
  struct TNoThreads {
    TTextLayouts::TThreadMaker was = TTextLayouts::ThreadMakerOfThisThread();
    TNoThreads() {
      TTextLayouts::ThreadMakerOfThisThread() = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      };
    }
    ~TNoThreads() { TTextLayouts::ThreadMakerOfThisThread() = was; }
    TNoThreads(const TNoThreads&) = delete;
    TNoThreads& operator=(const TNoThreads&) = delete;
  };
};

}  // namespace wexa

namespace wexa::tekstwerk_test {

struct TGate {
  std::mutex m;
  std::condition_variable cv;
  bool open = true;
  bool held = false;  // a search came to the gate while it was shut
  bool late = false;  // and went on only at the time limit
  void Hold() {
    std::lock_guard<std::mutex> l(m);
    open = false;
    held = late = false;
  }
  void Open() {
    {
      std::lock_guard<std::mutex> l(m);
      open = true;
    }
    cv.notify_all();
  }
  // Held back until the gate opens; never for ever, so that a window that waits for the search
  // it holds back fails its test instead of hanging it.
  void Pass() {
    std::unique_lock<std::mutex> l(m);
    held = held || !open;
    if (!cv.wait_for(l, std::chrono::seconds(60), [&] { return open; })) late = true;
  }
  // Whether a search was held back at the gate and let go by Open, not by the time limit: a
  // command on the window's thread that waited for it went on only then, late.
  bool Held() {
    std::lock_guard<std::mutex> l(m);
    return held && !late;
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
