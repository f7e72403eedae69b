// Allocation in blocks for records made and freed by the hundred thousand, such as the
// per-conductor results a load flow hangs on every object: one allocation per block of
// records instead of one per record, and freed records serve the next ones of their size.
// Each thread keeps its own free records, so parallel calculations do not contend; what a
// thread still holds when it ends goes back to a common stock. Blocks are never given back
// while the program runs.
//
// A record type takes part by deriving from TPooled<Itself>. Sanitized builds allocate every
// record on its own, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace wexa {

namespace blokpool {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;
}  // namespace blokpool

template <class T>
struct TPooled {
#if !defined(__SANITIZE_ADDRESS__)
  static void* operator new(std::size_t size) { return blokpool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { blokpool::Free(p, size); }
#endif
};

}  // namespace wexa
