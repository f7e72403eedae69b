// Large arrays that are about to be filled: the kernel is asked to back them with 2 MB pages
// when they are first touched, so that filling costs one page fault per 2 MB instead of one
// per 4 KB (on a virtual machine a fault costs tens of microseconds). Only a hint: nothing
// changes where the system does not offer it, and what is not touched is not taken.
#pragma once

#include <cstddef>
#include <vector>

namespace wexa {

// The whole 2 MB pages inside [p, p + bytes); nothing below 4 MB.
void AdviseHugePages(void* p, std::size_t bytes);

// The room a vector has reserved, as far as it is not yet filled.
template <class T>
void AdviseHugePages(std::vector<T>& v) {
  AdviseHugePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

}  // namespace wexa
