#include "platform/blokpool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace wexa {
namespace blokpool_test {
namespace {

// The pool is called directly: sanitized builds route the pooled types to the heap, but the
// pool itself must still hand out sound memory.
TEST(BlokPool, RecordsAreDistinctAlignedAndReused) {
  for (std::size_t size : {std::size_t{8}, std::size_t{1808}, std::size_t{1344}, std::size_t{4096}}) {
    std::vector<void*> got;
    std::set<void*> seen;
    for (int i = 0; i < 200; ++i) {  // more than one block
      void* p = blokpool::Allocate(size);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
      std::memset(p, i & 0xff, size);  // writable over its whole size
      EXPECT_TRUE(seen.insert(p).second);
      got.push_back(p);
    }
    for (void* p : got) blokpool::Free(p, size);
    // Freed records serve the next requests of their size.
    void* again = blokpool::Allocate(size);
    EXPECT_TRUE(seen.count(again) == 1);
    blokpool::Free(again, size);
  }
}

TEST(BlokPool, LargeRecordsAndNullGoToTheHeap) {
  void* big = blokpool::Allocate(100000);
  std::memset(big, 1, 100000);
  blokpool::Free(big, 100000);
  blokpool::Free(nullptr, 64);
}

TEST(BlokPool, RecordsMadeOnOneThreadFreedOnAnother) {
  constexpr std::size_t size = 872;
  std::vector<void*> made(10000);
  std::thread maker([&] {
    for (void*& p : made) p = blokpool::Allocate(size);
  });
  maker.join();
  std::thread freer([&] {
    for (void* p : made) blokpool::Free(p, size);
  });
  freer.join();
  // What both threads gave back is there for this one.
  std::set<void*> known(made.begin(), made.end());
  std::vector<void*> again;
  for (int i = 0; i < 100; ++i) again.push_back(blokpool::Allocate(size));
  int reused = 0;
  for (void* p : again) reused += known.count(p) ? 1 : 0;
  EXPECT_GT(reused, 0);
  for (void* p : again) blokpool::Free(p, size);
}

}  // namespace
}  // namespace blokpool_test
}  // namespace wexa
