// Where the tests write. Never a fixed name in the build tree: the tree may be another user's,
// who built it, and a run by anyone else could neither write there nor replace what an earlier
// run left. Each test program writes in a folder of its own run instead (TEigenMap: under the
// temporary folder, a name no one can foresee, open to the runner alone, gone at the end).
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "eigenmap.h"
#include "testpaths.h"

namespace wexa::test {

// The folder of this test program's run, made on first use.
inline const std::filesystem::path& RunMap() {
  static const TEigenMap map(program_invocation_short_name);
  return map.Path();
}

// An empty folder for the running test in the run's folder: soort/<suite>/<test>.
inline std::filesystem::path MapVanDezeTest(const std::string& soort) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = RunMap() / soort;
  if (info != nullptr) dir = dir / info->test_suite_name() / info->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace wexa::test
