// Shared set-up of the label tests: program options with their defaults, a decimal point, a
// small network whose objects the tests fill, and a view made and freed with the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/drawing/weergave.h"
#include "core/model/aanmaken.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "core/windows/main/bureaubladbestand.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace wexa::labeltest {

struct ViewDeleter {
  void operator()(TView* v) const { FreeDisplayView(v); }
};
using ViewPtr = std::unique_ptr<TView, ViewDeleter>;

inline std::vector<std::string> LinesOf(const TStringList& list) { return list.Lines(); }

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    InitializeModelGlobals();
    ProgramOptions->Eenheden = 'k';
  }
  void TearDown() override { FreeProgramOptions(); }

  TScopedLocaleSettings locale_{WithDecimalSeparator(DefaultLocaleSettings(), '.')};
  ViewPtr view_{CreateDisplayView()};
  TView& view = *view_;
};

using Lines = std::vector<std::string>;

// With a small network of one low-voltage node and a display record that hides nothing.
class NetLabelTest : public LabelTest {
 protected:
  model_testnet::TestNetwerk t;
  RDisplay display;
  TKnooppunt* node = nullptr;
  void SetUp() override {
    LabelTest::SetUp();
    node = t.Node();
    node->Unom = 0.4;
  }
};

}  // namespace wexa::labeltest
