// The network window's logic on its own, with the scripted user interface, the example
// types loaded and a private folder per test: what the window tests share.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "eigenmap.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testpaths.h"
#include "voorbeeldsuite.h"

namespace wexa {
namespace vensteropzet {

namespace fs = std::filesystem;

// A fixture that gives each test a fresh network window without a real screen. The type library
// and program options are loaded once per suite, while SetUp resets the options used here and
// wires the window's callbacks to members, so that a test can read back what was drawn, shown or
// remembered. OpenVoorbeeld works on a copy in the test's own folder, which leaves the bundled
// example untouched.
inline std::string Voorbeeld(const char* naam) { return std::string(testpaths::SourceDir()) + "/examples/" + naam; }

class Venster : public testing::Test {
 protected:
  static void SetUpTestSuite() { voorbeeld_test::BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    ui.Strict = true;
    // The options object outlives a single test, so values changed by an earlier test are put back
    // here.
    ProgramOptions->NFProtection = true;
    ProgramOptions->SelecteerMode = 0;
    ProgramOptions->EditVerhindering = false;
    ProgramOptions->MuisMode = 0;
    v = std::make_unique<TNetwerkVenster>();
    v->Omgeving.Herteken = [this] { ++tekeningen; };
    v->Omgeving.StatusPanel = [this](int32_t p, const std::string& t) { panelen[p] = t; };
    v->Omgeving.RecentNetwerk = [this](const std::string& f) { recent.push_back(f); };
    // Keeps only the caption and the number of lines: caption "X" with three lines is recorded as
    // "X:3".
    v->Omgeving.ToonTekst = [this](const std::string& c, const TStringList& l) {
      tekstvenster.push_back(c + ":" + std::to_string(l.Count()));
    };
    v->SetDrawingSize(800, 600);
  }
  // The callbacks refer to members declared after v, which would be destroyed before it; resetting
  // here ends the window while they still exist.
  void TearDown() override { v.reset(); }
  void OpenVoorbeeld(const char* naam = "lv-example.wnf") {
    const std::string kopie = (dir_ / naam).string();
    // copy_file throws when the target exists, so a test can open the same example only once.
    fs::copy_file(Voorbeeld(naam), kopie);
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
    ASSERT_NE(v->ActiveSheet, nullptr);
  }
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  // A click at a pixel: press and release of the left button without a move.
  void Klik(int32_t x, int32_t y, TToetsen t = {}) {
    v->FormMouseDown(TMuisKnop::Links, t, x, y);
    v->FormMouseUp(TMuisKnop::Links, t, x, y);
  }
  int32_t Knopen() const { return static_cast<int32_t>(v->Net().KnoopLijst.size()); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  const test::TEigenMap map_{"nw"};
  // Initialised from map_, so it must stay declared below it.
  const fs::path dir_ = map_.Path();
  int tekeningen = 0;
  std::map<int32_t, std::string> panelen;
  std::vector<std::string> recent, tekstvenster;
};

}  // namespace vensteropzet
}  // namespace wexa
