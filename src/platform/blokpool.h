// Allocation in blocks for records made and freed by the hundred thousand, such as the
// per-conductor results a load flow hangs on every object: one allocation per block of
// records instead of one per record, and freed records serve the next ones of their size.
// Each thread keeps the free records it made, so parallel calculations neither contend nor
// write records of one cache line from two threads; only records a thread freed for others go
// back, beyond a few thousand, to a common stock, with all it still holds when it ends. The
// stock hands records out by address, each thread a run of whole cache lines. Blocks are never
// given back while the program runs.
//
// A record type takes part by deriving from TPooled<Itself>. Sanitized builds allocate every
// record on its own, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace wexa {

namespace blokpool {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;
}  // namespace blokpool

// GCC names an address-sanitized build by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define WEXA_BLOKPOOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WEXA_BLOKPOOL_SANITIZED 1
#endif
#endif

// The operators a pooled record declares; none in sanitized builds. For a record that must stay
// an aggregate, which a base class would not leave it, it is written in the record itself.
#if defined(WEXA_BLOKPOOL_SANITIZED)
#define WEXA_POOLED_OPERATORS
#else
#define WEXA_POOLED_OPERATORS                                                                       \
  static void* operator new(std::size_t size) { return ::wexa::blokpool::Allocate(size); }         \
  static void operator delete(void* p, std::size_t size) noexcept { ::wexa::blokpool::Free(p, size); }
#endif

template <class T>
struct TPooled {
  WEXA_POOLED_OPERATORS
};

// The room of a short list, such as the states one result keeps per fault, from the pool: a list
// of one pointer takes 16 bytes where the heap takes 32. A list that grows beyond 64 bytes goes
// to the heap, which joins the rooms it leaves behind as it grows; in the pool only rooms of the
// same size could take them again.
template <class T>
struct TPoolAllocator {
  static_assert(alignof(T) <= 16, "the pool aligns its records to 16 bytes");
  static constexpr std::size_t LargestPooled = 64;
  using value_type = T;
  TPoolAllocator() noexcept = default;
  template <class U>
  TPoolAllocator(const TPoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    return static_cast<T*>(bytes <= LargestPooled ? blokpool::Allocate(bytes) : ::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes <= LargestPooled)
      blokpool::Free(p, bytes);
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const TPoolAllocator<U>&) const noexcept {
    return true;
  }
};

// The allocator of the pooled records' lists: the heap's in sanitized builds, as the records'.
#if defined(WEXA_BLOKPOOL_SANITIZED)
template <class T>
using TListAllocator = std::allocator<T>;
#else
template <class T>
using TListAllocator = TPoolAllocator<T>;
#endif

}  // namespace wexa
