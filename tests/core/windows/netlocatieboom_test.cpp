// The net-location panel's tree: regions and stations in order, a double click that opens or
// closes a station's network, a click that shows its sheet, the edit menu of a right click in
// edit mode, and stations that never keep a network window that went.
#include "core/windows/map/netlocatieboom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/windows/map/netlocaties.h"
#include "kaartscenenet.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace netlocatieboom_test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<TStation> Station(const std::string& regio, const std::string& naam, const std::string& omschrijving,
                                  const std::string& bestand = "") {
  auto s = std::make_unique<TStation>();
  s->RegioCode = regio, s->Naam = naam, s->Omschrijving = omschrijving, s->KnfBestand = bestand;
  s->X = 155000, s->Y = 463000;
  s->TabbladNaam = "Wijk";
  return s;
}

TEST(NetlocatieBoom, RegionsAndTheirStationsInOrderOnlyTheShownOnes) {
  TNetlocaties l;
  l.Stations.push_back(Station("Zuid", "B", "Beek"));
  l.Stations.push_back(Station("noord", "K", "Kerkpad"));
  l.Stations.push_back(Station("Zuid", "A", "Akker"));
  l.Stations.push_back(Station("Oost", "V", "Verborgen"));
  l.Stations.back()->Verborgen = true;  // outside the map
  const auto boom = BuildStationTree(l);
  ASSERT_EQ(boom.size(), 2u);
  EXPECT_EQ(boom[0].Caption, "noord");
  EXPECT_EQ(boom[1].Caption, "Zuid");
  ASSERT_EQ(boom[1].Stations.size(), 2u);
  EXPECT_EQ(StationCaption(*boom[1].Stations[0]), "Akker (A)");
  EXPECT_EQ(StationCaption(*boom[1].Stations[1]), "Beek (B)");
  EXPECT_TRUE(BuildStationTree(TNetlocaties{}).empty());
}

// The map over a network file that a double click on its station opens in a (fake) network
// window and closes again.
struct Boom : ::testing::Test {
  test::Net net;
  test::TNepKaartVenster venster{net.n};
  test::Kaart k;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  fs::path bestand = test::RunMap() / "netlocatieboom_test.wnf";
  TStation* station = nullptr;
  int bijgewerkt = 0;
  void SetUp() override {
    std::ofstream(bestand) << "W7.15\n";
    venster.Blad = net.blad;
    k.Toon();
    k.kaart.Netlocaties.Stations.push_back(Station("Noord", "KP", "Kerkpad", bestand.string()));
    station = k.kaart.Netlocaties.Stations.back().get();
    k.kaart.OpenNetwerk = [this](const std::string& f) -> TKaartNetwerkVenster* {
      net.n->FileNaam = f;
      k.vensters.push_back(&venster);
      return &venster;
    };
    k.kaart.SluitNetwerk = [this](TKaartNetwerkVenster* w) {
      std::erase(k.vensters, w);
      k.kaart.RemoveNetwork(w);
    };
    k.kaart.StationBoomBijwerken = [this] { ++bijgewerkt; };
  }
  void TearDown() override { fs::remove(bestand); }
};

TEST_F(Boom, ADoubleClickOpensOrClosesTheNetworkAndAClickShowsItsSheet) {
  // Closed: a click does nothing; a double click opens the file and shows the sheet.
  EXPECT_FALSE(ToonStationBlad(k.kaart, *station));
  StationDubbelKlik(k.kaart, *station);
  ASSERT_EQ(station->NetwerkForm, &venster);
  EXPECT_EQ(k.vensters.size(), 1u);
  EXPECT_NE(std::find(venster.Oproepen.begin(), venster.Oproepen.end(), "Sheet Wijk"), venster.Oproepen.end());
  EXPECT_GT(bijgewerkt, 0);  // the open icon
  // A click on the open station shows its sheet again and gives that window the focus.
  venster.Oproepen.clear();
  EXPECT_TRUE(ToonStationBlad(k.kaart, *station));
  EXPECT_EQ(venster.Oproepen, (std::vector<std::string>{"Sheet Wijk", "Focus"}));
  // Another double click closes the window (found by its file).
  StationDubbelKlik(k.kaart, *station);
  EXPECT_TRUE(k.vensters.empty());
  EXPECT_EQ(station->NetwerkForm, nullptr);
  // A file that is not there is said.
  station->KnfBestand = (bestand.parent_path() / "weg.wnf").string();
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(ToggleStationNetwork(k.kaart, *station));
  EXPECT_EQ(ui.Asked.back().Text, "Netwerkbestand kan niet gevonden worden: " + station->KnfBestand);
  EXPECT_TRUE(k.vensters.empty());
}

// Two files whose names differ only in case are two networks: with only the one open, the
// station of the other is not shown as open, and its double click opens its own file instead
// of closing the window of the other.
TEST_F(Boom, AStationIsNotTheOpenNetworkWhoseNameDiffersOnlyInCase) {
  const fs::path map = test::RunMap() / "netlocatieboom_hoofdletter";
  fs::remove_all(map);
  fs::create_directories(map);
  std::ofstream(map / "Kast.wnf") << "W7.15\n";
  std::ofstream(map / "kast.wnf") << "W7.15\n";
  station->KnfBestand = (map / "Kast.wnf").string();
  net.n->FileNaam = (map / "kast.wnf").string();
  k.vensters = {&venster};
  k.kaart.DoUpdate(false);
  EXPECT_EQ(station->NetwerkForm, nullptr);
  std::vector<std::string> geopend;
  k.kaart.OpenNetwerk = [&](const std::string& f) -> TKaartNetwerkVenster* {
    geopend.push_back(f);
    return nullptr;
  };
  StationDubbelKlik(k.kaart, *station);
  EXPECT_EQ(geopend, std::vector<std::string>{station->KnfBestand});
  EXPECT_EQ(k.vensters.size(), 1u);  // the window of kast.wnf stays
  // The station of the open file itself is.
  station->KnfBestand = net.n->FileNaam;
  k.kaart.DoUpdate(false);
  EXPECT_EQ(station->NetwerkForm, &venster);
  fs::remove_all(map);
}

TEST_F(Boom, TheRightClickInEditModeEditsOrDeletesTheStationAndItsNetworkCloses) {
  std::vector<TKaartPopup> menus;
  k.kaart.ToonPopup = [&](const TKaartPopup& p) { menus.push_back(p); };
  StationBoomMenu(k.kaart, *station);
  EXPECT_TRUE(menus.empty());  // not outside edit mode
  k.kaart.Acties["EditModeActn"].Checked = true;
  StationBoomMenu(k.kaart, *station);
  ASSERT_EQ(menus.size(), 1u);
  const TKaartPopup& p = menus[0];
  EXPECT_TRUE(p.Boom);
  ASSERT_EQ(p.Items.size(), 3u);
  EXPECT_FALSE(p["PMNieuwStation"].Enabled);
  EXPECT_TRUE(p["PMEditStation"].Enabled && p["PMDeleteStation"].Enabled);
  EXPECT_EQ(k.kaart.KaartSelectedStation, station);
  // Deleting the station with its network open closes that window too.
  ASSERT_TRUE(OpenStationNetwork(k.kaart, *station));
  ASSERT_EQ(k.vensters.size(), 1u);
  EXPECT_TRUE(k.kaart.PopupKeuze("PMDeleteStation"));
  EXPECT_TRUE(k.kaart.Netlocaties.Stations.empty());
  EXPECT_TRUE(k.vensters.empty());
  EXPECT_TRUE(BuildStationTree(k.kaart.Netlocaties).empty());  // the region went with it
}

TEST_F(Boom, AStationLetsGoOfANetworkWindowThatClosesWhileTheMapIsHidden) {
  ASSERT_TRUE(OpenStationNetwork(k.kaart, *station));
  k.kaart.Zichtbaar = false;  // the map window closed (hidden)
  std::erase(k.vensters, &venster);
  k.kaart.RemoveNetwork(&venster);
  EXPECT_EQ(station->NetwerkForm, nullptr);
}

}  // namespace
}  // namespace netlocatieboom_test
}  // namespace wexa
