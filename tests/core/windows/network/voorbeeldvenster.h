// A test on a network window holding a private copy of the bundled low-voltage example,
// with the scripted user interface and the default number settings.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/model/options.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa::voorbeeld_test {

class TVoorbeeldVensterTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { EindVoorbeeldSuite(); }
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("wexa_" + std::string(info->test_suite_name()) + "_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ProgramOptions->NFProtection = true;
    v = std::make_unique<TNetwerkVenster>();
    v->SetDrawingSize(800, 600);
    const std::string kopie = (dir_ / "lv-example.wnf").string();
    fs::copy_file(VoorbeeldBestand("lv-example.wnf"), kopie);
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  }
  void TearDown() override {
    v.reset();
    std::filesystem::remove_all(dir_);
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  std::filesystem::path dir_;
};

}  // namespace wexa::voorbeeld_test
