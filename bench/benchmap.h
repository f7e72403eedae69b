// The folder of one benchmark run's own files: made under the temporary folder with a name no
// one can foresee (so that no other user can have put a link or a folder there first), open to
// this user alone, and removed with all it holds when the run ends.
#pragma once

#include <filesystem>

#include "eigenmap.h"

namespace wexa::bench {

inline const std::filesystem::path& BenchFolder() {
  static const test::TEigenMap map("bench");
  return map.Path();
}

}  // namespace wexa::bench
