// A network window around an empty new network, driven through the scripted user interface:
// the start of the tests that build the few objects they need themselves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa::testing_venster {

class TLegeVenster : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  void SetUp() override {
    ProgramOptions->SelecteerMode = 0;
    v = std::make_unique<TNetwerkVenster>();
    v->SetDrawingSize(800, 600);
    v->InitNieuwNetwerk();
    ASSERT_NE(v->ActiveSheet, nullptr);
  }
  TNetwerk& N() { return *v->Netwerk(); }
  // A node in the network; placed on the active sheet at (x, y) or without any presentation.
  TKnooppunt* Knoop(const std::string& naam, bool geplaatst, int32_t x = 0, int32_t y = 0) {
    TKnooppunt* k = CreateNode(&N());
    k->Naam = naam;
    N().KnoopLijst.push_back(k);
    if (geplaatst) AddNodePresentation(k, v->ActiveSheet, x, y);
    return k;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
};

}  // namespace wexa::testing_venster
