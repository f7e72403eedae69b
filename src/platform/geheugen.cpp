/*
 * Trims the glibc heap, keeping no spare room on top.
 */
#include "platform/geheugen.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wexa {

void GiveFreeMemoryBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace wexa
