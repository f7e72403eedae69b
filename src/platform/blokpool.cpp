#include "platform/blokpool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace wexa::blokpool {

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 256;        // sizes up to 4 KB have a pool; larger go to the heap
constexpr std::size_t RecordsPerBlock = 64;
constexpr std::size_t ThreadKeeps = 4096;   // records of others a thread holds before it gives back half
constexpr std::size_t Line = 64;            // a cache line: no two threads should write one at once
// Blocks are cut from arenas of 4 MB on the system's ordinary pages. Asking for 2 MB pages there
// spares the faults of opening a large network (about a third of it), but a calculation that
// fills hundreds of megabytes of result records pays more for the fresh 2 MB pages than the
// faults they spare (a tenth of a short circuit or load flow of 10,000 to 50,000 nodes): on a
// virtual machine they come from memory the host hands out anew.
constexpr std::size_t ArenaBytes = std::size_t{4} << 20;

struct TFree {
  TFree* Next;
};

// A chain of free records with its length.
struct TChain {
  TFree* Head = nullptr;
  std::size_t Length = 0;
  void Push(TFree* f) {
    f->Next = Head;
    Head = f;
    ++Length;
  }
  TFree* Pop() {
    TFree* f = Head;
    Head = f->Next;
    --Length;
    return f;
  }
};

// What every thread shares: the blocks (kept for the program's life) and the free records
// threads gave back, per size class in address order, so that what one thread takes from them
// lies together in memory and apart from what the next one takes.
struct TCommon {
  std::mutex Lock;
  std::array<std::vector<TFree*>, Classes> Stock;
  std::vector<void*> Arenas;
  char* Arena = nullptr;  // the unused rest of the last arena
  std::size_t ArenaLeft = 0;
};

TCommon& Common() {
  static TCommon* common = new TCommon();  // outlives every thread's pool at exit
  return *common;
}

std::uintptr_t LineOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p) / Line; }

// Records into the stock of class k, which stays in address order. Throws, with the stock as it
// was, when there is no room.
void GiveBack(std::size_t k, std::vector<TFree*>& records) {
  if (records.empty()) return;
  std::sort(records.begin(), records.end());
  TCommon& c = Common();
  std::lock_guard<std::mutex> guard(c.Lock);
  std::vector<TFree*>& stock = c.Stock[k];
  stock.reserve(stock.size() + records.size());
  const auto middle = static_cast<std::ptrdiff_t>(stock.size());
  stock.insert(stock.end(), records.begin(), records.end());
  std::inplace_merge(stock.begin(), stock.begin() + middle, stock.end());
}

struct TThreadPools {
  std::array<TChain, Classes> Free;
  // Per class, the records this thread handed out less those freed into its chain: below zero
  // it holds records other threads made.
  std::array<std::ptrdiff_t, Classes> Balance{};
  ~TThreadPools() {
    for (std::size_t k = 0; k < Classes; ++k) {
      try {
        std::vector<TFree*> records;
        records.reserve(Free[k].Length);
        while (Free[k].Length > 0) records.push_back(Free[k].Pop());
        GiveBack(k, records);
      } catch (...) {
        // No room to give them back: they stay unused.
      }
    }
  }
};

TThreadPools& Mine() {
  thread_local TThreadPools pools;
  return pools;
}

// Fills an empty chain: records other threads gave back, the highest addresses first and on to
// the end of the last cache line they touch, else a new block of whole cache lines.
void Refill(TChain& chain, std::size_t k) {
  const std::size_t bytes = (k + 1) * Granule;
  TCommon& c = Common();
  std::lock_guard<std::mutex> guard(c.Lock);
  std::vector<TFree*>& stock = c.Stock[k];
  if (!stock.empty()) {
    std::size_t taken = 0;
    while (!stock.empty()) {
      TFree* f = stock.back();
      // Beyond a block's worth only a record that shares the line of the lowest one taken.
      if (taken >= RecordsPerBlock && LineOf(reinterpret_cast<char*>(f) + bytes - 1) != LineOf(chain.Head)) break;
      chain.Push(f);
      stock.pop_back();
      ++taken;
    }
    return;
  }
  // The last block of an arena takes as many records as its rest holds: nothing of an arena
  // but the part of one record is left unused.
  if (c.ArenaLeft < bytes) {
    c.Arenas.reserve(c.Arenas.size() + 1);
    void* arena = ::operator new(ArenaBytes, std::align_val_t{Line});
    c.Arenas.push_back(arena);
    c.Arena = static_cast<char*>(arena);
    c.ArenaLeft = ArenaBytes;
  }
  const std::size_t records = std::min(RecordsPerBlock, c.ArenaLeft / bytes);
  // Whole cache lines; the rest of an arena is a multiple of a line, so it holds them.
  const std::size_t blockBytes = (bytes * records + Line - 1) / Line * Line;
  char* block = c.Arena;
  c.Arena += blockBytes;
  c.ArenaLeft -= blockBytes;
  for (std::size_t i = records; i-- > 0;) chain.Push(reinterpret_cast<TFree*>(block + i * bytes));
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t k = ClassOf(size);
  if (size == 0 || k >= Classes) return ::operator new(size);
  TThreadPools& mine = Mine();
  TChain& chain = mine.Free[k];
  if (chain.Length == 0) Refill(chain, k);
  ++mine.Balance[k];
  return chain.Pop();
}

void Free(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  const std::size_t k = ClassOf(size);
  if (size == 0 || k >= Classes) {
    ::operator delete(p);
    return;
  }
  TThreadPools& mine = Mine();
  TChain& chain = mine.Free[k];
  chain.Push(static_cast<TFree*>(p));
  --mine.Balance[k];
  // A thread that frees what another made would otherwise keep gathering records. What it made
  // itself it keeps: handing those to other threads, while it uses their neighbours, would have
  // two threads write one cache line.
  if (mine.Balance[k] < 0 && chain.Length > ThreadKeeps) {
    const std::size_t n = std::min(static_cast<std::size_t>(-mine.Balance[k]), chain.Length - ThreadKeeps / 2);
    std::vector<TFree*> records;
    try {
      records.reserve(n);
      while (records.size() < n) records.push_back(chain.Pop());
      GiveBack(k, records);
      mine.Balance[k] += static_cast<std::ptrdiff_t>(n);
    } catch (...) {
      // No room to give them back now: they stay with this thread.
      for (TFree* f : records) chain.Push(f);
    }
  }
}

}  // namespace wexa::blokpool
