// The program started through its main routine on a copy of a bundled example, as a user
// starts it with a file on the command line: the settings and data folders lie in the test's
// folder, so nothing of the user running the tests is read or written.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/map/froutara.h"
#include "gui/network/netwerkkoppeling.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa::programmastart {

// Runs doe on the main window, the example's network window and the answers of a scripted user
// (not strict: unscripted questions get their default) once the program has started on
// map/voorbeeld (copied from examples/ when it is not there yet: a later run in the same folder
// keeps the file, as a user's is kept). The map window and the main window close however doe
// ends, still with the scripted user, so the program's loop always ends.
inline void MetVoorbeeld(const std::filesystem::path& map, const std::string& voorbeeld,
                         const std::function<void(TKardonForm&, TNetwerkVenster&, TScriptedUserInterface&)>& doe) {
  namespace fs = std::filesystem;
  fs::create_directories(map / "config");
  fs::create_directories(map / "data");
  const fs::path bestand = map / voorbeeld;
  if (!fs::exists(bestand)) fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / voorbeeld, bestand);
  setenv("XDG_CONFIG_HOME", (map / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (map / "data").c_str(), 1);
  TProgrammaLevensduur levensduur;
  InitSettings();
  IgnoreNoTypes = true;
  std::vector<std::string> args = {"wexa", bestand.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  TProgrammaHaken haken;
  haken.Koppelen = [](TKardonKoppelingen& k) { KoppelNetwerkVenster(k); };
  bool gestart = false;
  haken.NaStart = [&](TKardonForm& f) {
    TScriptedUserInterface ui;
    ui.Strict = false;
    TUserInterfaceScope scope{ui};
    struct TSluit {
      TKardonForm& f;
      ~TSluit() {
        if (TRoutaraForm* r = TRoutaraForm::Instance(false)) r->close();
        f.close();
      }
    } sluit{f};
    ASSERT_FALSE(f.NetwerkVensters().empty());
    auto* v = dynamic_cast<TNetwerkVenster*>(f.NetwerkVensters().front());
    ASSERT_TRUE(v && v->Netwerk());
    gestart = true;
    doe(f, *v, ui);
  };
  EXPECT_EQ(ProgramMain(static_cast<int>(args.size()), argv.data(), haken), 0);
  EXPECT_TRUE(gestart);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

}  // namespace wexa::programmastart
