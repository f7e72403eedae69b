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
#include "eigenmap.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa::voorbeeld_test {

class TVoorbeeldVensterTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { EindVoorbeeldSuite(); }
  void SetUp() override {
    namespace fs = std::filesystem;
    ProgramOptions->NFProtection = true;
    v = std::make_unique<TNetwerkVenster>();
    v->SetDrawingSize(800, 600);
    const std::string kopie = (dir_ / "lv-example.wnf").string();
    fs::copy_file(VoorbeeldBestand("lv-example.wnf"), kopie);
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  }
  void TearDown() override { v.reset(); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  const test::TEigenMap map_{"voorbeeld"};
  const std::filesystem::path dir_ = map_.Path();
};

}  // namespace wexa::voorbeeld_test
