// A settings or tool file that cannot be written is said with the cause its write gives (here a
// folder that is not there), the file named once, by every window that writes one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/model/options.h"
#include "core/tools/fasevolgorde.h"
#include "core/tools/lijnenbestand.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/routaraopties.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// Makes one write fail on purpose to learn the platform's own wording of the cause, then has five
// writers fail in the same absent folder and compares each message in full, path and cause
// included. The table's lambdas share one scripted interface and one map window, so the cases run
// in table order against the same state.
TEST(Schrijffouten, EveryWriteThatFailsSaysItsCause) {
  const fs::path map = test::RunMap() / "schrijffouten_test";
  fs::remove_all(map);
  fs::create_directories(map);
  // Only the parent is created. Were this folder to exist, the writes below could succeed and
  // there would be no cause to compare.
  const std::string weg = (map / "weg").string();  // no such folder
  std::string oorzaak;
  try {
    WriteFileAtomically(PathFromUtf8(weg + "/x"), "x");
  } catch (const std::exception& e) {
    oorzaak = WriteFailureCause(e);
  }
  // An empty cause means the probe did not throw; stopping here comes before the program options
  // are created, so none are left unfreed.
  ASSERT_FALSE(oorzaak.empty());
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  CreateProgramOptions();
  TRZOptions opties;
  TKaartVenster kaart(opties);
  kaart.Netlocaties.Stations.push_back(std::make_unique<TStation>());
  // Counting the questions before and after keeps a message from an earlier case from passing as
  // this one's.
  const auto gezegd = [&](const std::function<void()>& doe) {
    const std::size_t voor = ui.Asked.size();
    doe();
    return ui.Asked.size() > voor ? ui.Asked.back().Text : std::string("niets gezegd");
  };
  // The first three cases read what the interface was told; the last two take the returned Error,
  // which has no closing full stop.
  const struct {
    const char* Naam;
    std::function<std::string()> Melding;
    std::string Verwacht;
  } gevallen[] = {
      {"kaartinstellingen", [&] { return gezegd([&] { kaart.FormClose(weg + "/"); }); },
       "Fout bij schrijven naar " + weg + "/Routara.ini: " + oorzaak + "."},
      {"optieset", [&] { return gezegd([&] { VoegOptieSetToe(weg + "/", "wijk"); }); },
       "Fout bij schrijven naar " + weg + "/Wexa_wijk.ini: " + oorzaak + "."},
      {"netlocaties",
       [&] {
         kaart.bNetlocatieConfigChanged = true;
         kaart.UpdateActions();
         // The file name must be ready before SaveActn runs and asks for it.
         ui.AnswerSaveFile(true, weg + "/stations.nlf");
         return gezegd([&] { kaart.Uitvoeren("SaveActn"); });
       },
       "Fout bij schrijven naar " + weg + "/stations.nlf: " + oorzaak + "."},
      {"fasevolgorde", [&] { return WriteConfigFile(weg + "/fasen.txt", TFaseVolgorde{}).Error; },
       "Het bestand kan niet worden geschreven: " + weg + "/fasen.txt: " + oorzaak},
      {"bovengrondse_lijnen", [&] { return WriteLinesFile(weg + "/lijnen.ini", TLijnenBestand{}).Error; },
       "Het bestand kan niet worden geschreven: " + weg + "/lijnen.ini: " + oorzaak},
  };
  for (const auto& g : gevallen) EXPECT_EQ(g.Melding(), g.Verwacht) << g.Naam;
  // No writer may have made the folder itself on the way to failing.
  EXPECT_FALSE(fs::exists(weg));
  FreeProgramOptions();
  fs::remove_all(map);
}

}  // namespace
}  // namespace wexa
