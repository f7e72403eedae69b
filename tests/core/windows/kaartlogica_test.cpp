#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/kaartacties.h"
#include "core/windows/map/kaartinfo.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocatiedialoog.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "kaartscenenet.h"
#include "testmappen.h"
#include "proces.h"

namespace wexa {
namespace kaartlogica_test {
namespace {

namespace fs = std::filesystem;

TEST(KaartActies, TheActionsFollowTheStateAndTheResultShown) {
  TKaartActieInvoer in;
  TKaartActies a;
  auto uit = UpdateActions(a, in);
  // No network window: nothing to zoom to, every result action off with its plain caption.
  EXPECT_FALSE(uit.Acties["ZoomNetwerkActn"].Enabled);
  EXPECT_FALSE(uit.Acties["CalcResultActn"].Enabled);
  EXPECT_EQ(uit.Acties["CalcResultActn"].Caption, "Berekeningsresultaat");
  EXPECT_FALSE(uit.Acties["FotosActn"].Enabled);  // WGS84
  EXPECT_FALSE(uit.Acties["KnptRouteActn"].Enabled);
  EXPECT_FALSE(uit.Acties["HeatMapActn"].Enabled);  // waits for the scene renderer
  in.NetwerkVenster = in.VoorsteHeeftNetwerk = true;
  in.CoordSysteem = 0;
  in.FotosTonen = true;
  in.FalkMapAvailable = true;
  in.InResultMode = true;
  struct Geval {
    TBerekening r;
    const char* caption;
    bool kleur, pq;
    std::optional<std::pair<int32_t, int32_t>> bereik;
  };
  a["ColorRangeUActn"].Checked = true;
  for (const Geval& g : {Geval{bLF, "Loadflow spanning", true, true, std::pair{80, 120}},
                         Geval{bIEC, "Kortsluitvermogen", false, false, std::nullopt},
                         Geval{bB, "Betrouwbaarheid", false, false, std::nullopt},
                         Geval{bFA, "Berekeningsresultaat", true, false, std::pair{0, 110}},
                         Geval{b9LF, "Berekeningsresultaat", false, true, std::nullopt}}) {
    in.ActiveResultaat = g.r;
    uit = UpdateActions(a, in);
    EXPECT_EQ(uit.Acties["CalcResultActn"].Caption, g.caption) << g.r;
    EXPECT_EQ(uit.Acties["ColorRangeActn"].Enabled, g.kleur) << g.r;
    EXPECT_EQ(uit.Acties["PQViewPActn"].Enabled, g.pq) << g.r;
    EXPECT_EQ(uit.KleurBereik, g.bereik) << g.r;
  }
  EXPECT_TRUE(uit.Acties["FotosActn"].Checked);
  EXPECT_TRUE(uit.Acties["KnptRouteActn"].Enabled);
  // A load-flow profile with three times: the film runs over steps 1 and 2.
  in.ActiveResultaat = bLF;
  in.PatroonTijden = 3;
  uit = UpdateActions(a, in);
  EXPECT_EQ(uit.PatroonMin, 1);
  EXPECT_EQ(uit.PatroonMax, 2);
  EXPECT_TRUE(uit.Acties["PatroonViewActn"].Enabled);
  // Edit mode (not result mode) leaves the result actions off; a checked colour range is unchecked.
  a["ColorRangeActn"].Checked = true;
  in.InResultMode = false;
  uit = UpdateActions(a, in);
  EXPECT_FALSE(uit.Acties["LFfilterActn"].Enabled);
  EXPECT_FALSE(uit.Acties["ColorRangeActn"].Checked);
  // WGS84 forces the photos off.
  in.CoordSysteem = 1;
  uit = UpdateActions(a, in);
  EXPECT_FALSE(uit.FotosTonen);
  EXPECT_FALSE(uit.Acties["FotosActn"].Checked);
}

// Undo and redo follow edit mode: leaving it greys them, even while the network window
// still has sessions to undo; entering it again offers them.
TEST(KaartActies, LeavingEditModeGreysUndoAndRedo) {
  test::Net net;
  net.Knoop(155000, 463000);
  test::TNepKaartVenster w(net.n);
  w.Blad = net.blad;
  w.KanOngedaan = true;
  test::Kaart k;
  k.vensters = {&w};
  k.Toon();
  EXPECT_FALSE(k.kaart.Acties["UndoActn"].Enabled);  // not in edit mode yet
  ASSERT_TRUE(k.kaart.Uitvoeren("EditModeActn"));
  EXPECT_TRUE(k.kaart.Acties["UndoActn"].Enabled);
  ASSERT_TRUE(k.kaart.Uitvoeren("EditModeActn"));
  EXPECT_FALSE(k.kaart.Acties.Aan("EditModeActn"));
  EXPECT_FALSE(k.kaart.Acties["UndoActn"].Enabled);
  EXPECT_FALSE(k.kaart.Acties["RedoActn"].Enabled);
  EXPECT_FALSE(k.kaart.Uitvoeren("UndoActn"));  // Ctrl+Z outside edit mode changes nothing
  EXPECT_EQ(std::count(w.Oproepen.begin(), w.Oproepen.end(), "Undo"), 0);
  // An update from the network window keeps them greyed.
  k.kaart.UpdateActions();
  EXPECT_FALSE(k.kaart.Acties["UndoActn"].Enabled);
  // While a film runs edit mode is off, and with it undo, even with edit mode checked.
  ASSERT_TRUE(k.kaart.Uitvoeren("EditModeActn"));
  ASSERT_TRUE(k.kaart.Acties["UndoActn"].Enabled);
  k.kaart.Film.bPatroon = true;
  k.kaart.UpdateActions();
  EXPECT_FALSE(k.kaart.Acties["EditModeActn"].Enabled);
  EXPECT_FALSE(k.kaart.Acties["UndoActn"].Enabled);
  k.kaart.Film.bPatroon = false;
  k.kaart.UpdateActions();
  EXPECT_TRUE(k.kaart.Acties["UndoActn"].Enabled);  // edit mode comes back after the film
}

TEST(KaartActies, TheRibbonTableBindsNumbersToActions) {
  const auto tabel = KaartRibbonTabel();
  EXPECT_EQ(tabel.size(), 68u);
  std::set<int32_t> nummers;
  for (const TKaartRibbonCommando& c : tabel) {
    EXPECT_TRUE(nummers.insert(c.Nummer).second) << c.Naam;
    if (!c.Actie.empty()) EXPECT_NO_THROW((void)TKaartActies()[c.Actie]) << c.Naam;
  }
  for (int32_t vrij : {1002, 1045, 1049, 1061, 1062, 1066, 1069, 1073, 1079, 1083, 1085})
    EXPECT_EQ(ZoekKaartRibbonCommando(vrij), nullptr) << vrij;
  EXPECT_EQ(ZoekKaartRibbonCommando("CmdColorRangeVoltage")->Label, "Spanning");
  EXPECT_EQ(ZoekKaartRibbonCommando(1039)->Label, "Spanning");
  EXPECT_EQ(ZoekKaartRibbonCommando(1088)->LabelResource, 60014);
  // Every command the layout names is in the table.
  const TRibbonIndeling& r = KaartRibbonIndeling();
  for (const TRibbonTab& t : r.Tabs)
    for (const TRibbonGroep& g : t.Groepen)
      for (const TRibbonKnop& k : g.Knoppen) {
        EXPECT_NE(ZoekKaartRibbonCommando(k.ID), nullptr) << k.ID;
        for (int32_t m : k.Menu)
          if (m) EXPECT_NE(ZoekKaartRibbonCommando(m), nullptr) << m;
      }
}

TEST(KaartInfo, TheIntroSpeaksTheOptionsLanguageOrTheSystems) {
  struct Geval {
    int32_t optie;
    const char* locale;
    const char* woord;
  };
  for (const Geval& g : {Geval{-1, "de_DE.UTF-8", "Version "}, Geval{-1, "nl_NL.UTF-8", "Versie "},
                         Geval{-1, "fr_FR", "Version "}, Geval{0, "de_DE", "Versie "}, Geval{2, "nl_NL", "Version "},
                         Geval{7, "de_DE", "Versie "}})
    EXPECT_EQ(RZIntroVersie(RZIntroTaal(g.optie, g.locale)), g.woord + RZVersionText) << g.optie << " " << g.locale;
  EXPECT_EQ(RZInfoVersie(), "Versie " + RZVersionText);
}

struct Kaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  explicit Kaart(int32_t cs) {
    opties.CoordSysteem = cs;
    ZetTegelSchema(kaart.Beeld, cs);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.FormShow(1000, 600);
  }
};

TEST(KaartBeeld, ZoomStepsChangeTheLevelAtTheirEnds) {
  Kaart k(0);
  TKaartBeeld& b = k.kaart.Beeld;
  // Nothing to show: the most zoomed-out level around the centre of the country.
  EXPECT_EQ(b.zl, b.MaxZoomlevel);
  b.zl = 5;
  b.zz = -0.5;
  int wissels = 0;
  for (int i = 0; i < 10; ++i) wissels += k.kaart.SetZoom(0.1);
  EXPECT_EQ(wissels, 1);
  EXPECT_EQ(b.zl, 4);
  EXPECT_NEAR(b.zz, -1.5, 1e-9);
  EXPECT_DOUBLE_EQ(b.mpix, GetMpix(b, 4));
  // The lowest level without photos stops at 1.95; with photos it goes on to 50 and 10 cm.
  b.zl = 1;
  b.zz = 1.9;
  EXPECT_FALSE(k.kaart.SetZoom(0.5));
  EXPECT_NEAR(b.zz, 1.95, 1e-9);
  k.opties.FotosTonen = true;
  b.zz = 0;
  EXPECT_TRUE(k.kaart.SetZoom(0.1));
  EXPECT_EQ(b.zl, 0);
  EXPECT_DOUBLE_EQ(b.zz, -1.9);
  EXPECT_DOUBLE_EQ(b.mpix, 0.5);
  b.zz = 1.0;
  EXPECT_FALSE(k.kaart.SetZoom(0.1));  // not yet 1.2
  b.zz = 1.19;
  EXPECT_TRUE(k.kaart.SetZoom(0.1));
  EXPECT_EQ(b.zl, -1);
  EXPECT_DOUBLE_EQ(b.mpix, 0.1);
  // At the most zoomed-out level zooming out stops at -2.
  b.zl = b.MaxZoomlevel;
  b.zz = -1.9;
  EXPECT_FALSE(k.kaart.SetZoom(-0.5));
  EXPECT_DOUBLE_EQ(b.zz, -2);
}

TEST(KaartBeeld, PanningRecyclesOneColumnPerTileAndKeepsObjectsInPlace) {
  for (int32_t cs : {0, 1}) {
    Kaart k(cs);
    TKaartBeeld& b = k.kaart.Beeld;
    double ux0, uy0;
    CoordToMapUnits(b, ux0, uy0, b.OffsetX + 1234, b.OffSetY - 567);
    const double punt[2] = {b.OffsetX + 1234, b.OffSetY - 567};
    const int32_t xl = k.kaart.XTileL;
    k.kaart.GotoPosition(0.6, 0);
    EXPECT_EQ(b.MapX, 0) << cs;
    k.kaart.GotoPosition(0.6, 0);
    EXPECT_EQ(b.MapX, 1) << cs;
    EXPECT_NEAR(b.UnitShiftX, 0.2, 1e-12) << cs;
    if (cs == 1) EXPECT_EQ(k.kaart.XTileL, xl + 1);
    k.kaart.GotoPosition(0, -1.5);  // south
    double ux1, uy1;
    CoordToMapUnits(b, ux1, uy1, punt[0], punt[1]);
    EXPECT_NEAR(ux1, ux0, 1e-9) << cs;
    EXPECT_NEAR(uy1, uy0, 1e-9) << cs;
    // Every unit of the grid has its own tile or extent: no two alike.
    std::set<std::pair<double, double>> gezien;
    for (int32_t i = 0; i < b.UnitsX * b.UnitsY; ++i) {
      const TMapUnit& u = k.kaart.MapUnits[static_cast<std::size_t>(i)];
      EXPECT_TRUE(gezien.insert(cs == 0 ? std::pair{u.Xmin, u.Ymin} : std::pair{1.0 * u.XTile, 1.0 * u.YTile}).second);
    }
  }
}

// The settings folder of the map window for one test.
struct TWerkmap {
  std::string oud = StartFolder;
  explicit TWerkmap(const std::string& m) { StartFolder = m; }
  ~TWerkmap() { StartFolder = oud; }
  TWerkmap(const TWerkmap&) = delete;
  TWerkmap& operator=(const TWerkmap&) = delete;
};

struct Netlocatiebestand : ::testing::Test {
  fs::path map = test::RunMap() / "netlocaties_test";
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  void SetUp() override {
    fs::remove_all(map);
    fs::create_directories(map);
  }
  std::string Lees(const fs::path& f) const {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Netlocatiebestand, EveryEntryIsKeptAndWrittenBack) {
  const fs::path f = map / "net.nlf";
  std::string tekst = "[Andere]\r\nx=1\r\n[Netlocaties]\r\n";
  tekst += "1=0 'Noord' 'ABCDEF' 'Station Hoog' \"/netten/a.wnf\" 155000 463000 'Blad 1' 255\r\n";
  tekst += "2=0 'Noord' 'B' 'Buiten' \"/netten/b.wnf\" 5 5 ''\r\n";  // outside the map
  tekst += "3=0 'Zuid' 'C' 'Derde' \"/netten/c.wnf\" 156000,5 464000 'x' abc\r\n";
  tekst += "5=0 'Zuid' 'E' 'Nooit' \"/netten/e.wnf\" 156000 464000 'x' 1\r\n";
  std::ofstream(f, std::ios::binary) << tekst;
  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  SetMapBounds(b, -85, 85, -180, 180);
  TNetlocaties lijst;
  EXPECT_EQ(ReadNetlocaties(lijst, f.string(), &b), 3);
  ASSERT_EQ(lijst.Stations.size(), 3u);
  EXPECT_EQ(lijst.AantalGetoond(), 2);
  const TStation& a = *lijst.Stations[0];
  EXPECT_EQ(a.Naam, "ABCD");
  EXPECT_EQ(a.KnfBestand, "/netten/a.wnf");
  EXPECT_EQ(a.Kleur, 255u);
  EXPECT_TRUE(lijst.Stations[1]->Verborgen);
  EXPECT_EQ(lijst.Stations[1]->Kleur, 0xFF0000u);  // no colour field: blue
  EXPECT_EQ(lijst.Stations[2]->Kleur, 0u);        // an unreadable one: black
  EXPECT_DOUBLE_EQ(lijst.Stations[2]->X, 156000.5);
  // Texts that came another way than the dialog, which refuses them: written as the file can
  // hold them, and said, station by station.
  lijst.Stations[0]->Omschrijving = "it's";
  lijst.Stations[2]->KnfBestand = "/netten/\"c\".wnf";
  {
    TLocaleSettings komma = DefaultLocaleSettings();
    komma.DecimalSeparator = ',';
    komma.ThousandSeparator = '.';
    TScopedLocaleSettings scoped(komma);
    const TCodePageWrite geschreven = WriteNetlocaties(lijst, f.string());
    ASSERT_TRUE(geschreven.Written);
    EXPECT_EQ(LackingCharactersText("net.nlf", geschreven),
              "net.nlf kan deze tekens niet bewaren; het bevat ze als \"_\": [Netlocaties] 1 \"'\" (U+0027); "
              "[Netlocaties] 3 \"\"\" (U+0022).");
  }
  const std::string geschreven = Lees(f);
  EXPECT_NE(geschreven.find("[Andere]"), std::string::npos);  // other sections stay
  EXPECT_NE(geschreven.find("2=0 'Noord' 'B' 'Buiten' \"/netten/b.wnf\" 5 5"), std::string::npos);
  EXPECT_NE(geschreven.find("'it_s'"), std::string::npos);
  EXPECT_NE(geschreven.find("\"/netten/_c_.wnf\""), std::string::npos);
  EXPECT_NE(geschreven.find("156000.5"), std::string::npos);
  TNetlocaties terug;
  EXPECT_EQ(ReadNetlocaties(terug, f.string(), &b), 3);
  EXPECT_EQ(terug.Stations[1]->Omschrijving, "Buiten");
}

TEST_F(Netlocatiebestand, PastTheMaximumTheStationsAreKeptHidden) {
  const fs::path f = map / "veel.nlf";
  {
    std::ofstream o(f, std::ios::binary);
    o << "[Netlocaties]\r\n";
    for (int i = 1; i <= 250; ++i) o << i << "=0 'R' 'N' 'S" << i << "' \"/a.wnf\" 155000 463000 '' 1\r\n";
  }
  TNetlocaties lijst;
  EXPECT_EQ(ReadNetlocaties(lijst, f.string(), nullptr), 200);
  EXPECT_EQ(lijst.AantalGetoond(), 200);
  EXPECT_EQ(lijst.Stations.size(), 250u);
  ASSERT_TRUE(WriteNetlocaties(lijst, f.string()).Written);
  EXPECT_NE(Lees(f).find("250=0 'R' 'N' 'S250'"), std::string::npos);
}

TEST_F(Netlocatiebestand, TheWindowSaysWhatItCannotOpenAndAsksBeforeDroppingChanges) {
  Kaart k(0);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(k.kaart.LoadNetlocatieFile((map / "x.txt").string()));
  EXPECT_EQ(ui.Asked.back().Text, "Alleen netwerklocatie bestanden (*.nlf) kunnen worden geopend.");
  std::ofstream(map / "leeg.nlf") << "[Netlocaties]\r\n";
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(k.kaart.LoadNetlocatieFile((map / "leeg.nlf").string()));
  EXPECT_EQ(ui.Asked.back().Text,
            "Geen netlocaties kunnen inlezen uit " + (map / "leeg.nlf").string() + ": het bestand bevat geen netlocaties.");
  std::ofstream(map / "een.nlf") << "[Netlocaties]\r\n1=0 'R' 'N' 'S' \"/a.wnf\" 155000 463000 '' 1\r\n";
  ASSERT_TRUE(k.kaart.LoadNetlocatieFile((map / "een.nlf").string()));
  EXPECT_TRUE(k.kaart.Acties["CloseActn"].Enabled);
  EXPECT_FALSE(k.kaart.Acties["SaveActn"].Enabled);
  EXPECT_EQ(k.opties.LastBestanden[k.opties.LastBestanden.Count() - 1], (map / "een.nlf").string());
  // A station dragged on the map: closing asks; Cancel keeps the window, Yes saves.
  k.kaart.bNetlocatieConfigChanged = true;
  k.kaart.Netlocaties.Stations[0]->X = 155500;
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(k.kaart.FormCloseQuery());
  ui.AnswerMessage(mrYes);
  EXPECT_TRUE(k.kaart.FormCloseQuery());
  EXPECT_NE(Lees(map / "een.nlf").find("155500"), std::string::npos);
  EXPECT_FALSE(k.kaart.bNetlocatieConfigChanged);
  // "Sluiten" asks the same before it drops changed stations: Cancel keeps them, No lets
  // them go, and nothing is left to ask about after either way out.
  k.kaart.Netlocaties.Stations[0]->X = 155700;
  k.kaart.bNetlocatieConfigChanged = true;
  ui.AnswerMessage(mrCancel);
  EXPECT_TRUE(k.kaart.Uitvoeren("CloseActn"));
  EXPECT_EQ(k.kaart.Netlocaties.Stations.size(), 1u);
  EXPECT_EQ(ui.Asked.back().Text, "Wilt u de wijzigingen in de netlocaties opslaan?");
  const std::size_t gevraagd = ui.Asked.size();
  ui.AnswerMessage(mrNo);
  EXPECT_TRUE(k.kaart.Uitvoeren("CloseActn"));
  EXPECT_EQ(ui.Asked.size(), gevraagd + 1);
  EXPECT_TRUE(k.kaart.Netlocaties.Stations.empty());
  EXPECT_TRUE(k.kaart.TheNetlocatieBestand.empty());
  EXPECT_FALSE(k.kaart.bNetlocatieConfigChanged);
  EXPECT_TRUE(k.kaart.FormCloseQuery());
  EXPECT_EQ(ui.Asked.size(), gevraagd + 1);
  EXPECT_EQ(Lees(map / "een.nlf").find("155700"), std::string::npos);  // No: the file as it was
  // Reopened and closed unchanged: nothing asked.
  ASSERT_TRUE(k.kaart.LoadNetlocatieFile((map / "een.nlf").string()));
  EXPECT_TRUE(k.kaart.Uitvoeren("CloseActn"));
  EXPECT_EQ(ui.Asked.size(), gevraagd + 1);
}

// A save that cannot be written (a folder stands where the file was) says why, at closing with
// the question whether to go on without saving: No keeps the window and the changes, Yes lets
// it close with the changes unsaved. The menu's save says why too. Nothing is written.
TEST_F(Netlocatiebestand, ASaveThatFailsSaysWhyAndAtClosingLetsTheUserGoOnOrStay) {
  Kaart k(0);
  const fs::path f = map / "een.nlf";
  std::ofstream(f) << "[Netlocaties]\r\n1=0 'R' 'N' 'S' \"/a.wnf\" 155000 463000 '' 1\r\n";
  ASSERT_TRUE(k.kaart.LoadNetlocatieFile(f.string()));
  fs::remove(f);
  fs::create_directories(f / "weg");
  k.kaart.Netlocaties.Stations[0]->X = 155500;
  k.kaart.bNetlocatieConfigChanged = true;
  const std::string oorzaak = "Geen gewoon bestand: " + f.string() + ".";
  const std::string vraag = oorzaak + "\nDoorgaan zonder de wijzigingen in de netlocaties op te slaan?";
  for (const TModalResult antwoord : {mrNo, mrYes}) {
    SCOPED_TRACE(antwoord == mrNo ? "stay" : "go on");
    ui.AnswerMessage(mrYes);  // save the changes
    ui.AnswerMessage(antwoord);
    EXPECT_EQ(k.kaart.FormCloseQuery(), antwoord == mrYes);
    EXPECT_EQ(ui.Asked.back().Text, vraag);
    EXPECT_EQ(ui.Asked.back().Buttons, mbYesNo);
    EXPECT_TRUE(k.kaart.bNetlocatieConfigChanged);  // still to be saved at the next close
    EXPECT_EQ(k.kaart.TheNetlocatieBestand, f.string());
  }
  k.kaart.UpdateActions();
  ui.AnswerMessage(mrOk);
  EXPECT_TRUE(k.kaart.Uitvoeren("SaveActn"));
  EXPECT_EQ(ui.Asked.back().Text, oorzaak);  // the cause names the file: named once
  EXPECT_TRUE(fs::is_directory(f));
  EXPECT_TRUE(fs::is_empty(map / "een.nlf" / "weg"));
}

// The tile caches in the temporary folder: in a folder of the user's own there, made anew
// without a word after the temporary folder was cleaned; only a cache folder the user chose
// that is gone is said.
TEST_F(Netlocatiebestand, TheTileCachesLiveInTheUsersOwnTemporaryFolder) {
  const std::string werkmap = map.string() + "/";
  const TWerkmap werk(werkmap);
  const fs::path tmp = map / "tmp";
  fs::create_directories(tmp);
  fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);  // as the system's
  const std::string temp = tmp.string() + "/";
  const fs::path eigen = tmp / ("wexa-" + std::to_string(::geteuid()));
  const auto opstart = [&](const std::string& instelling) {
    std::ofstream(map / "Routara.ini") << "[Directories]\r\nMapTileCache=" << instelling << "\r\n";
    TRZOptions opties;
    TKaartVenster kaart(opties);
    EXPECT_TRUE(kaart.SetUp(temp));
    return kaart.Opties.MapTileCache;
  };
  struct TRij {
    const char* Wat;
    std::string Instelling;
    bool Melding;
  };
  const TRij rijen[] = {{"no setting", "", false},
                        {"the default, its folder cleaned away", (eigen / "MapTileCache").string(), false},
                        {"the default of earlier versions", temp + "MapTileCache", false},
                        {"a folder the user chose, gone", (map / "weg").string(), true}};
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Wat);
    fs::remove_all(eigen);
    ui.Asked.clear();
    if (r.Melding) ui.AnswerMessage(mrOk);
    EXPECT_EQ(opstart(r.Instelling), (eigen / "MapTileCache").string());
    EXPECT_TRUE(fs::is_directory(eigen / "MapTileCache"));
    EXPECT_EQ(fs::status(eigen).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(ui.Asked.size(), r.Melding ? 1u : 0u);
  }
  EXPECT_FALSE(fs::exists(tmp / "MapTileCache"));
  // The default kept in the settings, its folder made meanwhile by another user (after the
  // temporary folder was cleaned): a folder of the user's own takes its place, without a word.
  fs::remove_all(eigen);
  fs::create_directories(eigen / "MapTileCache");
  fs::permissions(eigen, fs::perms::all);
  if (::chown(eigen.c_str(), test::AndereGebruiker, test::AndereGebruiker) == 0) {
    ui.Asked.clear();
    const fs::path gekozen = opstart((eigen / "MapTileCache").string());
    EXPECT_NE(gekozen.parent_path(), eigen);
    EXPECT_EQ(gekozen.parent_path().parent_path(), tmp);
    EXPECT_EQ(gekozen.filename(), "MapTileCache");
    EXPECT_TRUE(fs::is_directory(gekozen));
    EXPECT_TRUE(ui.Asked.empty());
    EXPECT_TRUE(fs::is_empty(eigen / "MapTileCache"));
  }
}

// The recent net-location files through opening, choosing and closing: the settings file
// holds every path as it was written, in the order of use, and the next opening reads them back.
TEST_F(Netlocatiebestand, TheRecentFilesSurviveOpeningChoosingAndClosing) {
  const std::string werkmap = map.string() + "/";
  const TWerkmap werk(werkmap);
  const std::string a = (map / "alfa-stations.nlf").string(), b = (map / "bravo-stations.nlf").string();
  for (const std::string& f : {a, b})
    std::ofstream(f) << "[Netlocaties]\r\n1=0 'R' 'N' 'S' \"/a.wnf\" 155000 463000 '' 1\r\n";
  std::ofstream(map / "Routara.ini") << "[Weergave]\r\nNoSet=1\r\n[Recent Files]\r\nFile1=" << a << "\r\nFile2=" << b
                                     << "\r\n";
  auto recent = [&] {
    std::vector<std::string> r;
    std::istringstream in(Lees(map / "Routara.ini"));
    for (std::string regel; std::getline(in, regel);)
      if (regel.rfind("File", 0) == 0) r.push_back(regel.substr(0, regel.find_last_not_of("\r") + 1));
    return r;
  };
  {
    TRZOptions opties;
    TKaartVenster kaart(opties);
    ASSERT_TRUE(kaart.SetUp(werkmap));  // the newest recent file is opened
    EXPECT_EQ(kaart.TheNetlocatieBestand, b);
    ASSERT_TRUE(kaart.RecentFileSelected(0));  // the oldest one chosen from the list
    EXPECT_EQ(kaart.TheNetlocatieBestand, a);
    kaart.FormClose(werkmap);
  }
  EXPECT_EQ(recent(), (std::vector<std::string>{"File1=" + b, "File2=" + a}));
  {
    TRZOptions opties;
    TKaartVenster kaart(opties);
    ASSERT_TRUE(kaart.SetUp(werkmap));
    EXPECT_EQ(kaart.TheNetlocatieBestand, a);
    kaart.FormClose(werkmap);
    // A file of the list that went away is said and leaves the list as it is.
    fs::remove(b);
    ui.AnswerMessage(mrCancel);
    TKaartVenster tweede(opties);
    EXPECT_FALSE(tweede.RecentFileSelected(0));
    EXPECT_EQ(ui.Asked.back().Text, "Bestand bestaat niet of is in gebruik.");
  }
  EXPECT_EQ(recent(), (std::vector<std::string>{"File1=" + b, "File2=" + a}));
}

// The net-location file the map window remembers gives it no stations at an opening: it says
// which file and why, once; the next openings try it without a word, and take it once it gives
// them (a share that was away).
TEST_F(Netlocatiebestand, ARememberedFileThatGivesNoStationsIsSaidOnceWithWhy) {
  const std::string werkmap = map.string() + "/";
  const TWerkmap werk(werkmap);
  fs::create_directories(map / "map.nlf");
  std::ofstream(map / "leeg.nlf") << "[Netlocaties]\r\n";
  const struct {
    std::string Bestand, Waarom;
  } gevallen[] = {
      {(map / "weg" / "stations.nlf").string(), "het bestand bestaat niet"},
      {(map / "leeg.nlf").string(), "het bestand bevat geen netlocaties"},
      {(map / "map.nlf").string(), ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.Bestand);
    std::ofstream(map / "Routara.ini") << "[Weergave]\r\nNoSet=1\r\n[Recent Files]\r\nFile1=" << g.Bestand << "\r\n";
    ui.Asked.clear();
    TRZOptions opties;
    TKaartVenster kaart(opties);
    ui.AnswerMessage(mrOk);  // a second box would find no answer
    for (int opening = 0; opening < 3; ++opening) {
      ASSERT_TRUE(kaart.SetUp(werkmap));
      kaart.FormClose(werkmap);
    }
    ASSERT_EQ(ui.Asked.size(), 1u);
    const std::string& tekst = ui.Asked[0].Text;
    if (!g.Waarom.empty()) {
      EXPECT_EQ(tekst, "Geen netlocaties kunnen inlezen uit " + g.Bestand + ": " + g.Waarom + ".");
    } else {
      EXPECT_TRUE(tekst.starts_with("Geen netlocaties kunnen inlezen")) << tekst;
      EXPECT_NE(tekst.find(g.Bestand), std::string::npos) << tekst;
    }
  }
  // The file there again: the next opening takes it.
  std::ofstream(map / "leeg.nlf") << "[Netlocaties]\r\n1=0 'R' 'N' 'S' \"/a.wnf\" 155000 463000 '' 1\r\n";
  std::ofstream(map / "Routara.ini") << "[Weergave]\r\nNoSet=1\r\n[Recent Files]\r\nFile1=" << (map / "leeg.nlf").string()
                                     << "\r\n";
  ui.Asked.clear();
  TRZOptions opties;
  TKaartVenster kaart(opties);
  ASSERT_TRUE(kaart.SetUp(werkmap));
  EXPECT_EQ(kaart.TheNetlocatieBestand, (map / "leeg.nlf").string());
  EXPECT_TRUE(ui.Asked.empty());
  kaart.FormClose(werkmap);
}

TEST_F(Netlocatiebestand, TheDialogChecksInOrderAndAddsOnlyOnOK) {
  TNetlocaties lijst;
  TNetlocatieDialoog d;
  d.SetUp(nullptr, lijst, 155000, 463000, nullptr);
  EXPECT_EQ(d.Caption, "Netlocatie toevoegen");
  EXPECT_EQ(d.Kleur, 0xFF0000u);
  struct Stap {
    std::function<void()> vul;
    const char* melding;
    const char* veld;
  };
  const std::vector<Stap> stappen = {
      {[] {}, "Geen omschrijving ingevuld", "Omschrijving"},
      {[&] { d.Omschrijving = "Station Hoog"; }, "Geen naam ingevuld", "Naam"},
      {[&] { d.Naam = "ABCDE"; }, "Korte naam mag maximaal 4 karakters zijn", "Naam"},
      {[&] { d.Naam = "ÄBCD"; }, "Geen regio ingevuld", "Regio"},  // four characters, more bytes
      {[&] { d.Regio = "Noord", d.X = 0; }, "Geen X-coordinaat ingevuld", "X"},
      {[&] { d.X = 155000, d.Y = 0; }, "Geen Y-coordinaat ingevuld", "Y"},
      {[&] { d.Y = 463000; }, "Geen netwerkbestand ingevuld", "Netwerkbestand"},
      // Then every text the file keeps in its code page, the character it lacks named, and the
      // quote mark of the fields it writes between such marks, in the network dialogs' words.
      {[&] { d.Netwerkbestand = "/netten/a.wnf", d.TabbladNaam = "Blad 'x'"; }, "Tabblad bevat quote(s).", "Tabblad"},
      {[&] { d.TabbladNaam = "Blad Ω"; }, "Tabblad bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.",
       "Tabblad"},
      {[&] { d.Netwerkbestand = "/netten/\"a\".wnf"; },
       "Netwerkbestand bevat het teken \"\"\" (U+0022), dat het bestand niet kan bewaren.", "Netwerkbestand"},
      {[&] { d.Netwerkbestand = "/netten/Łódź.wnf"; },
       "Netwerkbestand bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Netwerkbestand"},
      {[&] { d.Regio = "Zuid'oost"; }, "Regio bevat quote(s).", "Regio"},
      {[&] { d.Regio = "Małopolska"; }, "Regio bevat het teken \"ł\" (U+0142), dat het bestand niet kan bewaren.",
       "Regio"},
      {[&] { d.Naam = "'tH"; }, "Korte naam bevat quote(s).", "Naam"},
      {[&] { d.Naam = "ŁD"; }, "Korte naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Naam"},
      {[&] { d.Omschrijving = "Station 't Hof"; }, "Omschrijving bevat quote(s).", "Omschrijving"},
      {[&] { d.Omschrijving = "Station ≥ 3"; },
       "Omschrijving bevat het teken \"≥\" (U+2265), dat het bestand niet kan bewaren.", "Omschrijving"}};
  for (const Stap& s : stappen) {
    s.vul();
    ui.AnswerMessage(mrOk);
    EXPECT_FALSE(d.OK()) << s.melding;
    EXPECT_EQ(ui.Asked.back().Text, s.melding);
    EXPECT_EQ(d.FoutVeld, s.veld);
    EXPECT_TRUE(lijst.Stations.empty());
  }
  d.Omschrijving = "Station Š€", d.Naam = "ÄBCD", d.Regio = "Noord ž", d.Netwerkbestand = "/netten/'t Hof.wnf";
  d.TabbladNaam = "Blad Œ";
  ASSERT_TRUE(d.OK());
  ASSERT_EQ(lijst.Stations.size(), 1u);
  EXPECT_EQ(lijst.Stations[0]->Naam, "ÄBCD");
  EXPECT_EQ(lijst.Stations[0]->Omschrijving + "|" + lijst.Stations[0]->RegioCode + "|" + lijst.Stations[0]->TabbladNaam,
            "Station Š€|Noord ž|Blad Œ");
  // Editing works on the station itself.
  TNetlocatieDialoog e;
  e.SetUp(lijst.Stations[0].get(), lijst, 0, 0, nullptr);
  EXPECT_EQ(e.Caption, "Netlocatie wijzigen");
  EXPECT_DOUBLE_EQ(e.X, 155000);
  e.Omschrijving = "Station Laag";
  ASSERT_TRUE(e.OK());
  EXPECT_EQ(lijst.Stations.size(), 1u);
  EXPECT_EQ(lijst.Stations[0]->Omschrijving, "Station Laag");
  // The network of a new station is kept by its absolute name, also when its window opened it
  // by a name relative to the folder the program started in; names that differ only so are the
  // same file.
  TNetwerk* net = CreateNetwork();
  net->FileNaam = "w1/lv-geo-example.wnf";
  const std::string absoluut = (fs::current_path() / "w1" / "lv-geo-example.wnf").string();
  TNetlocatieDialoog n;
  n.SetUp(nullptr, lijst, 155000, 463000, net);
  EXPECT_EQ(n.Netwerkbestand, absoluut);
  n.Omschrijving = "Station Oost", n.Naam = "OOST", n.Regio = "Oost";
  n.Netwerkbestand = "./w1/../w1/lv-geo-example.wnf";  // as typed
  ASSERT_TRUE(n.OK());
  EXPECT_EQ(lijst.Stations.back()->KnfBestand, absoluut);
  EXPECT_TRUE(ZelfdeNetwerkbestand(net->FileNaam, lijst.Stations.back()->KnfBestand));
  EXPECT_FALSE(ZelfdeNetwerkbestand("/netten/a.wnf", "/netten/b.wnf"));
  EXPECT_FALSE(ZelfdeNetwerkbestand("", ""));
  FreeNetwork(net);
}

// Network files compared as the file system sees them: letter case counts, a link and a
// name with ".." find the file they name.
TEST(Netwerkbestanden, AreTheSameFileAsTheFileSystemSays) {
  const fs::path map = test::RunMap() / "kaartlogica_netwerkbestanden";
  fs::remove_all(map);
  fs::create_directories(map / "sub");
  for (const char* naam : {"Kast.wnf", "kast.wnf"}) std::ofstream(map / naam) << "W7.15\n";
  fs::create_symlink(map / "kast.wnf", map / "link.wnf");
  const std::string kast = (map / "kast.wnf").string();
  const struct {
    std::string Ander;
    bool Zelfde;
  } gevallen[] = {
      {kast, true},
      {(map / "sub" / ".." / "kast.wnf").string(), true},
      {(map / "link.wnf").string(), true},
      {(map / "Kast.wnf").string(), false},  // another file, there too
      {(map / "KAST.wnf").string(), false},  // no file of that name
      {(map / "sub").string(), false},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(ZelfdeNetwerkbestand(kast, g.Ander), g.Zelfde) << g.Ander;
    EXPECT_EQ(NetwerkbestandSleutel(kast) == NetwerkbestandSleutel(g.Ander), g.Zelfde) << g.Ander;
  }
  // A file that is not there is known by its exact absolute name.
  EXPECT_TRUE(ZelfdeNetwerkbestand((map / "weg.wnf").string(), (map / "sub" / ".." / "weg.wnf").string()));
  EXPECT_FALSE(ZelfdeNetwerkbestand((map / "weg.wnf").string(), (map / "Weg.wnf").string()));
  fs::remove_all(map);
}

TEST_F(Netlocatiebestand, ANewStationOnTheMapTakesLongitudeAsXInWgs84) {
  Kaart k(1);
  TNetlocatieDialoog* gezien = nullptr;
  k.kaart.ToonNetlocatieDialoog = [&](TNetlocatieDialoog& d) {
    gezien = &d;
    d.Omschrijving = "Nieuw", d.Naam = "N", d.Regio = "R", d.Netwerkbestand = "/a.wnf";
    return d.OK();
  };
  k.kaart.Acties["EditModeActn"].Checked = true;
  TMuis m;
  m.X = 500, m.Y = 300, m.Knop = TMuisKnop::Rechts;
  k.kaart.MouseDown(m);
  ASSERT_TRUE(k.kaart.PopupKeuze("PMNieuwStation"));
  ASSERT_NE(gezien, nullptr);
  ASSERT_EQ(k.kaart.Netlocaties.Stations.size(), 1u);
  double gx, gy, lat, lon;
  k.kaart.Grondpunt(500, 300, gx, gy);
  ConvertMercatorToWGS84(lat, lon, gx, gy);
  EXPECT_NEAR(k.kaart.Netlocaties.Stations[0]->X, lon, 1e-9);
  EXPECT_NEAR(k.kaart.Netlocaties.Stations[0]->Y, lat, 1e-9);
  EXPECT_TRUE(k.kaart.bNetlocatieConfigChanged);
  EXPECT_TRUE(k.kaart.Acties["SaveActn"].Enabled);
  // The station whose label box holds the press is the one the menu edits and deletes.
  m.X += 3, m.Y += 3;
  k.kaart.MouseDown(m);
  EXPECT_EQ(k.kaart.KaartSelectedStation, k.kaart.Netlocaties.Stations[0].get());
  EXPECT_TRUE(k.kaart.PopupKeuze("PMDeleteStation"));
  EXPECT_TRUE(k.kaart.Netlocaties.Stations.empty());
}

}  // namespace
}  // namespace kaartlogica_test
}  // namespace wexa
