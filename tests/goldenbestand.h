// Files of expected output kept under tests/fixtures/golden, written once by the code as it
// stood and compared with ever after; WEXA_WRITE_GOLDEN=1 writes them anew instead.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// With WEXA_WRITE_GOLDEN=1 writes text as the file and returns true: nothing to compare.
inline bool WrittenOnRequest(const std::filesystem::path& file, const std::string& text) {
  const char* write = std::getenv("WEXA_WRITE_GOLDEN");
  if (write == nullptr || std::string(write) != "1") return false;
  std::ofstream(file, std::ios::binary) << text;
  return true;
}

}  // namespace wexa::golden
