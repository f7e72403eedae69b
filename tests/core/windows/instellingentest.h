// A scratch folder per test and fresh program options for the settings-file tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "eigenmap.h"
#include "platform/stringlist.h"

namespace wexa::instellingen_test {

namespace fs = std::filesystem;

// Each test starts with new options and report definitions, no user views and no messages. These
// are global, so whatever a test leaves in them is cleared again in TearDown.
class SettingsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    InitializeReportDefinitions();
    FreeUserViews();
    SettingsMessages.Clear();
  }
  void TearDown() override {
    FreeReportDefinitions();
    FreeUserViews();
    FreeProgramOptions();
    SettingsMessages.Clear();
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Folder() const { return dir_.string() + "/"; }
  static void Write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    // Binary mode keeps line ends byte for byte, here and in Read; an existing file is replaced.
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  static std::string Read(const std::string& file) {
    // A file that can't be opened reads as an empty string, so Read alone doesn't show that a file
    // exists.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Frees the options and makes them anew with their defaults.
  static void FreshOptions() {
    FreeProgramOptions();
    CreateProgramOptions();
  }

  // Must stay declared before dir_, which is initialised from it.
  const test::TEigenMap map_{"settings"};
  const fs::path dir_ = map_.Path();
};

}  // namespace wexa::instellingen_test
