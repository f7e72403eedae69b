// Files of expected output kept under tests/fixtures/golden, written once by the code as it
// stood and compared with ever after; WEXA_WRITE_GOLDEN=1 writes them anew instead.
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "testpaths.h"

namespace wexa::golden {

inline std::filesystem::path File(const std::string& name) {
  return std::filesystem::path(testpaths::FixturesDir()) / "golden" / name;
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bits of the values of one object, hashed as they come (FNV-1a), for files of one line per
// object.
struct THash {
  uint64_t h = 14695981039346656037ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void Real(double x) { Bytes(&x, sizeof x); }
  void Int(int64_t i) { Bytes(&i, sizeof i); }
  std::string Text() const {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, h);
    return buffer;
  }
};

// Empty when the texts are equal, else how many lines differ and the first of them.
inline std::string FirstDifference(const std::string& text, const std::string& expected) {
  if (text == expected) return {};
  std::istringstream a(text), e(expected);
  std::string la, le, first;
  int line = 0, differing = 0;
  while (true) {
    const bool ga = static_cast<bool>(std::getline(a, la));
    const bool ge = static_cast<bool>(std::getline(e, le));
    if (!ga && !ge) break;
    ++line;
    if (ga && ge && la == le) continue;
    if (differing++ == 0) first = "line " + std::to_string(line) + ": expected '" + le + "', actual '" + la + "'";
  }
  return std::to_string(differing) + " lines differ; first at " + first;
}

// With WEXA_WRITE_GOLDEN=1 writes text as the file and returns true: nothing to compare.
inline bool WrittenOnRequest(const std::filesystem::path& file, const std::string& text) {
  const char* write = std::getenv("WEXA_WRITE_GOLDEN");
  if (write == nullptr || std::string(write) != "1") return false;
  std::ofstream(file, std::ios::binary) << text;
  return true;
}

}  // namespace wexa::golden
