/*
 * Shrinks a byte range inward to whole 2 MB pages before advising the kernel.
 */
#include "platform/grotepaginas.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wexa {

void AdviseHugePages(void* p, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t Huge = std::uintptr_t{2} << 20;
  if (p == nullptr || bytes < 2 * Huge) return;
  // The start rounds up and the end down: 5 MB starting at 3 MB gives 4 to 8 MB.
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + Huge - 1) & ~(Huge - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(Huge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);  // a hint: failure changes nothing
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace wexa
