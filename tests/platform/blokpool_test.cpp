#include "platform/blokpool.h"

#include <gtest/gtest.h>

#include <barrier>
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

// A list grown one entry at a time to the heap's rooms, copied, cut back and swapped keeps its
// entries; each room of the pool it leaves serves the next record of its size, and a longer
// list's room is the heap's.
TEST(BlokPool, ListsKeepTheirEntriesAndGiveBackEachRoomAtItsSize) {
  using TList = std::vector<int*, TPoolAllocator<int*>>;
  int values[3] = {};
  TList list, other;
  for (std::size_t i = 0; i < 3000; ++i) list.push_back(&values[i % 3]);  // 24 KB at the end
  TList copy = list;
  list.resize(5);
  list.shrink_to_fit();  // back to a record of the pool
  other.push_back(&values[1]);
  list.swap(other);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], &values[1]);
  ASSERT_EQ(other.size(), 5u);
  ASSERT_EQ(copy.size(), 3000u);
  for (std::size_t i = 0; i < copy.size(); ++i) ASSERT_EQ(copy[i], &values[i % 3]) << i;
  for (std::size_t i = 0; i < other.size(); ++i) EXPECT_EQ(other[i], &values[i % 3]) << i;
  // A list of one pointer takes 16 bytes, one of four 32, one of sixteen none of the pool's.
  for (std::size_t n : {std::size_t{1}, std::size_t{4}, std::size_t{16}}) {
    TList room(n);
    void* at = room.data();
    room = TList();
    void* next = blokpool::Allocate(n * sizeof(int*));
    EXPECT_EQ(next == at, n <= 4) << n;
    blokpool::Free(next, n * sizeof(int*));
  }
}

// The cache lines a thread's records touch.
std::set<std::uintptr_t> LinesOf(const std::vector<void*>& records, std::size_t size) {
  std::set<std::uintptr_t> lines;
  for (void* p : records) {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    for (std::uintptr_t l = a / 64; l <= (a + size - 1) / 64; ++l) lines.insert(l);
  }
  return lines;
}

// Work of threads 0 and 1 at once; the records each holds go into held.
template <class Work>
void OnTwoThreads(std::vector<void*> (&held)[2], Work work) {
  std::thread a([&] { work(0, held[0]); });
  std::thread b([&] { work(1, held[1]); });
  a.join();
  b.join();
}

bool ShareALine(const std::vector<void*>& a, const std::vector<void*>& b, std::size_t size) {
  const std::set<std::uintptr_t> la = LinesOf(a, size);
  for (std::uintptr_t l : LinesOf(b, size))
    if (la.count(l) != 0) return true;
  return false;
}

// Two threads that each make and free thousands of records a round at the same time, as the
// workers of a series do every moment, and then hold what they made last.
TEST(BlokPool, ThreadsThatFreeTheirOwnRecordsNeverHoldOneCacheLineTogether) {
  for (std::size_t size : {std::size_t{48}, std::size_t{688}}) {
    std::vector<void*> held[2];
    std::barrier<> round(2);
    OnTwoThreads(held, [&](int, std::vector<void*>& mine) {
      for (int r = 0; r < 4; ++r) {
        std::vector<void*> made;
        for (int i = 0; i < 6000; ++i) made.push_back(blokpool::Allocate(size));
        round.arrive_and_wait();
        for (void* p : made) blokpool::Free(p, size);
        round.arrive_and_wait();
      }
      for (int i = 0; i < 6000; ++i) mine.push_back(blokpool::Allocate(size));
      round.arrive_and_wait();  // both hold theirs now
      for (void* p : mine) blokpool::Free(p, size);
    });
    EXPECT_FALSE(ShareALine(held[0], held[1], size)) << size;
  }
}

// What a thread left when it ended serves the threads after it, each a run of its own lines.
TEST(BlokPool, RecordsOfAThreadThatEndedServeTwoThreadsOnLinesOfTheirOwn) {
  constexpr std::size_t size = 80;
  std::thread first([] {
    std::vector<void*> made;
    for (int i = 0; i < 5000; ++i) made.push_back(blokpool::Allocate(size));
    for (void* p : made) blokpool::Free(p, size);
  });
  first.join();
  std::vector<void*> held[2];
  std::barrier<> both(2);
  OnTwoThreads(held, [&](int, std::vector<void*>& mine) {
    for (int i = 0; i < 2000; ++i) mine.push_back(blokpool::Allocate(size));
    both.arrive_and_wait();  // both hold theirs now
    for (void* p : mine) blokpool::Free(p, size);
  });
  std::set<void*> all(held[0].begin(), held[0].end());
  all.insert(held[1].begin(), held[1].end());
  EXPECT_EQ(all.size(), 4000u);
  EXPECT_FALSE(ShareALine(held[0], held[1], size));
}

}  // namespace
}  // namespace blokpool_test
}  // namespace wexa
