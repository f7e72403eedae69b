// Where the tests write. Never a fixed name in the build tree: the tree may be another user's,
// who built it, and a run by anyone else could neither write there nor replace what an earlier
// run left. Each test program writes in a folder of its own run instead (TEigenMap: under the
// temporary folder, a name no one can foresee, open to the runner alone, gone at the end). Only
// the pictures the tests leave for people go into the build tree, and only where no one but the
// runner can change what stands there.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Whether what stands at map is the runner's alone: the folder his, written by no one else, and
// no one else can put another folder in place of one on the way to it (NiemandAndersOpDeWeg).
// Nobody else can then put a link or a file of his in it, nor another folder in its place.
inline bool AlleenVanDeGebruiker(const std::filesystem::path& map) {
  std::filesystem::path echt;
  std::string waarom;
  return NiemandAndersOpDeWeg(map, echt, waarom, [](const std::filesystem::path&, const struct stat& st, bool eerste,
                                                    std::string&) {
    return !eerste || (st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0);
  });
}

// The folder the pictures left for people go to (drawing_*.png; screenshots/ in it): the build
// tree where it is the runner's alone, else the run's own folder, where they go at its end. Run
// by another user than the builder, or by root in a builder's tree, a test so writes nothing
// where someone else could reach it, and fails on nothing it cannot write there.
inline const std::filesystem::path& PlaatjesMap() {
  static const std::filesystem::path map =
      AlleenVanDeGebruiker(testpaths::BinaryDir()) ? std::filesystem::path(testpaths::BinaryDir()) : RunMap();
  return map;
}

// The folder of the screenshots: screenshots/ in PlaatjesMap(), made where it is not yet; in the
// run's own folder where the one in the build tree is not the runner's alone.
inline const std::filesystem::path& Schermafdrukken() {
  static const std::filesystem::path map = [] {
    std::error_code ec;
    std::filesystem::path p = PlaatjesMap() / "screenshots";
    if (std::filesystem::create_directory(p, ec))  // whatever the file creation mask lets others
      std::filesystem::permissions(p, std::filesystem::perms::group_write | std::filesystem::perms::others_write,
                                   std::filesystem::perm_options::remove, ec);
    if (ec || !AlleenVanDeGebruiker(p)) {
      p = RunMap() / "screenshots";
      std::filesystem::create_directories(p);
    }
    return p;
  }();
  return map;
}

}  // namespace wexa::test
