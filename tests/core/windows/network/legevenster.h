// A network window around an empty new network, driven through the scripted user interface:
// the start of the tests that build the few objects they need themselves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/elementen.h"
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
  // A cable between two placed nodes, drawn between them on the active sheet.
  TKabel* Kabel(TKnooppunt* van, TKnooppunt* naar) { return Tak(CreateCable(&N(), van, naar)); }
  // A new branch between two placed nodes, taken into the network and drawn on the sheet.
  template <class B>
  B* Tak(B* b) {
    N().TakLijst.push_back(b);
    b->FirstKnoop->FirstTakken.push_back(b);
    b->SecKnoop->SecTakken.push_back(b);
    TTakPresentatie* p = AddBranchPresentation(b, v->ActiveSheet);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->FirstKnoop->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->SecKnoop->Presentaties[0]);
    return b;
  }
  // An element of the kind at a placed node, drawn beside it on the active sheet.
  TElement* Element(uint8_t soort, TKnooppunt* k) {
    TElement* e = CreateElement(soort, k);
    k->ElementLijst.push_back(e);
    AddElementPresentation(e, v->ActiveSheet)->KnooppuntPresentatie =
        static_cast<TKnooppuntPresentatie*>(k->Presentaties[0]);
    return e;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
};

}  // namespace wexa::testing_venster
