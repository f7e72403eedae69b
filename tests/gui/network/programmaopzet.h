// Set-up shared by the tests that start the whole program in-process: one QApplication, and a
// program folder of its own per test.
#pragma once

#include <QtWidgets/QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testpaths.h"

namespace wexa::programmaopzet {

inline void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "wexa_gui_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// A fresh folder under the build tree, with the user's settings and desktop folders inside it
// and the low-voltage example copied in, so a test never reads or writes the real ones.
inline std::filesystem::path MaakProgrammaMap(const std::string& naam) {
  namespace fs = std::filesystem;
  const fs::path map = fs::path(testpaths::BinaryDir()) / naam;
  fs::remove_all(map);
  fs::create_directories(map / "config");
  fs::create_directories(map / "data");
  setenv("XDG_CONFIG_HOME", (map / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (map / "data").c_str(), 1);
  fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf", map / "lv-example.wnf");
  return map;
}

}  // namespace wexa::programmaopzet
