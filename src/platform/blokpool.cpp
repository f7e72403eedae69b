#include "platform/blokpool.h"

#include <array>
#include <mutex>
#include <vector>

namespace wexa::blokpool {

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 256;        // sizes up to 4 KB have a pool; larger go to the heap
constexpr std::size_t RecordsPerBlock = 64;
constexpr std::size_t ThreadKeeps = 4096;   // free records a thread holds before it gives back half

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
// threads gave back.
struct TCommon {
  std::mutex Lock;
  std::array<std::vector<TFree*>, Classes> Stock;  // free records per size class
  std::vector<void*> Blocks;
};

TCommon& Common() {
  static TCommon* common = new TCommon();  // outlives every thread's pool at exit
  return *common;
}

struct TThreadPools {
  std::array<TChain, Classes> Free;
  ~TThreadPools() {
    TCommon& c = Common();
    std::lock_guard<std::mutex> guard(c.Lock);
    for (std::size_t k = 0; k < Classes; ++k)
      while (Free[k].Length > 0) c.Stock[k].push_back(Free[k].Pop());
  }
};

TThreadPools& Mine() {
  thread_local TThreadPools pools;
  return pools;
}

// Fills an empty chain: records other threads gave back, else a new block.
void Refill(TChain& chain, std::size_t k) {
  const std::size_t bytes = (k + 1) * Granule;
  TCommon& c = Common();
  std::lock_guard<std::mutex> guard(c.Lock);
  std::vector<TFree*>& stock = c.Stock[k];
  if (!stock.empty()) {
    const std::size_t take = std::min(stock.size(), RecordsPerBlock);
    for (std::size_t i = 0; i < take; ++i) {
      chain.Push(stock.back());
      stock.pop_back();
    }
    return;
  }
  char* block = static_cast<char*>(::operator new(bytes * RecordsPerBlock));
  c.Blocks.push_back(block);
  for (std::size_t i = RecordsPerBlock; i-- > 0;) chain.Push(reinterpret_cast<TFree*>(block + i * bytes));
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t k = ClassOf(size);
  if (size == 0 || k >= Classes) return ::operator new(size);
  TChain& chain = Mine().Free[k];
  if (chain.Length == 0) Refill(chain, k);
  return chain.Pop();
}

void Free(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  const std::size_t k = ClassOf(size);
  if (size == 0 || k >= Classes) {
    ::operator delete(p);
    return;
  }
  TChain& chain = Mine().Free[k];
  chain.Push(static_cast<TFree*>(p));
  if (chain.Length > ThreadKeeps) {
    // A thread that frees what another made would otherwise keep gathering records.
    TCommon& c = Common();
    std::lock_guard<std::mutex> guard(c.Lock);
    while (chain.Length > ThreadKeeps / 2) c.Stock[k].push_back(chain.Pop());
  }
}

}  // namespace wexa::blokpool
