// Fixed arrays with the index range the data model names (1..9 for the nine
// conductors, 0..45 per calculation kind, ...). Every access is checked and
// throws std::out_of_range, so a bad index never reads past the data.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>  // callers catch the std::out_of_range it throws
#include <string>

namespace wexa {

// Throws std::out_of_range("index I outside LO..HI"). Kept out of line and
// marked cold so the checked operator[] stays small enough to inline: the
// message is built only on the rare failing path.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowArrayIndex(int i, int lo, int hi);

template <class T, int Lo, int Hi>
struct Array {
  static_assert(Hi >= Lo, "empty index range");
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  std::array<T, Count> v{};

  static void Check(int i) {
    if (i < Lo || i > Hi) [[unlikely]]
      ThrowArrayIndex(i, Lo, Hi);
  }
  T& operator[](int i) { Check(i); return v[static_cast<std::size_t>(i - Lo)]; }
  const T& operator[](int i) const { Check(i); return v[static_cast<std::size_t>(i - Lo)]; }
  T* begin() { return v.data(); }
  T* end() { return v.data() + Count; }
  const T* begin() const { return v.data(); }
  const T* end() const { return v.data() + Count; }
  void Fill(const T& x) { v.fill(x); }
  friend bool operator==(const Array&, const Array&) = default;
};

}  // namespace wexa
