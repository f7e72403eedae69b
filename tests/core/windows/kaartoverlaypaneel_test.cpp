// The overlays panel's commands on the map logic: a KML file added through the editor, or
// refused with the lists unchanged; editing, removing, showing and hiding; the risk marking
// on the front network; and the remembered overlays that survive a show and a close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/overlaypaneel.h"
#include "core/windows/map/overlayschakelaar.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenerecords.h"
#include "core/windows/map/scenepoort.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace kaartoverlaypaneel_test {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* naam) { return (fs::path(testpaths::FixturesDir()) / "kml" / naam).string(); }

class OverlayPaneel : public testing::Test {
 protected:
  void SetUp() override {
    map = test::RunMap() / "kaartoverlaypaneel_test" /
          testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(map);
    fs::create_directories(map);
    n = CreateNetwork();
    n->SheetLijst.push_back(CreateSheet(n));
    nep = std::make_unique<test::TNepKaartVenster>(n);
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{nep.get()}; };
    kaart.Scene = &scene;
    kaart.OverlayBoomBijwerken = [this] { ++bomen; };
    kaart.TegelsNodig = [this] { ++tegelvragen; };
    // The editor: what the user fills in, or Cancel.
    kaart.ToonLayerEdit = [this](TKMLOverlay* k, TWMSOverlay* w) {
      if (!editorOK) return false;
      if (k && k->FileName.empty()) k->FileName = kmlBestand;
      if (k) k->LoadOnInit = true;
      if (w) *w = wmsInvoer;
      return true;
    };
    kaart.FormShow(800, 600);
    bomen = tegelvragen = 0;
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
    fs::remove_all(map);
  }
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  fs::path map;
  TNetwerk* n = nullptr;
  std::unique_ptr<test::TNepKaartVenster> nep;
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  int bomen = 0, tegelvragen = 0;
  bool editorOK = true;
  std::string kmlBestand;
  TWMSOverlay wmsInvoer;
};

TEST_F(OverlayPaneel, TheMenuOffersAddingOnARootAndTheRiskOnKMLOnly) {
  const TOverlayMenu wortel = OverlayMenu(nullptr, nullptr);
  EXPECT_TRUE(wortel.Toevoegen);
  EXPECT_FALSE(wortel.Bewerken || wortel.Verwijderen || wortel.RisicoZichtbaar || wortel.ZichtbaarZichtbaar);
  TKMLOverlay k;
  k.Visible = false;
  const TOverlayMenu kml = OverlayMenu(&k, nullptr);
  EXPECT_FALSE(kml.Toevoegen);
  EXPECT_TRUE(kml.Bewerken && kml.Verwijderen && kml.RisicoZichtbaar && kml.ZichtbaarZichtbaar);
  EXPECT_FALSE(kml.ZichtbaarAan);
  TWMSOverlay w;
  const TOverlayMenu wms = OverlayMenu(nullptr, &w);
  EXPECT_FALSE(wms.RisicoZichtbaar);
  EXPECT_TRUE(wms.ZichtbaarAan);
}

TEST_F(OverlayPaneel, AKMLFileIsAddedThroughTheEditor) {
  kmlBestand = Fixture("wijk.kml");
  ASSERT_TRUE(OverlayToevoegen(kaart, true));
  ASSERT_EQ(kaart.KMLOverlayList.size(), 1u);
  const TKMLOverlay& o = *kaart.KMLOverlayList[0];
  EXPECT_EQ(o.KMLObjects.size(), 3u);
  EXPECT_EQ(o.KMLObjects[0]->Naam, "Wijk");
  EXPECT_EQ(bomen, 1);
  EXPECT_GT(kaart.SceneRecords.ImportLines.Count, 0);  // drawn at once
  EXPECT_TRUE(ui.Asked.empty());
  // Cancel in the editor: nothing.
  editorOK = false;
  EXPECT_FALSE(OverlayToevoegen(kaart, true));
  EXPECT_EQ(kaart.KMLOverlayList.size(), 1u);
}

// A file with a document type (entities), a broken one, one too large and one that is gone:
// each is said and the list stays as it was.
TEST_F(OverlayPaneel, AKMLFileThatCannotBeReadLeavesTheListAsItWas) {
  const fs::path groot = map / "groot.kml";
  { std::ofstream(groot) << "<kml>"; }
  fs::resize_file(groot, (std::uintmax_t(64) << 20) + 1);  // sparse: nothing is read
  struct TGeval {
    std::string bestand, reden;
  };
  for (const TGeval& g : {TGeval{Fixture("documenttype.kml"), "documenttype"}, TGeval{Fixture("kapot.kml"), "positie"},
                          TGeval{groot.string(), "te groot"}, TGeval{(map / "weg.kml").string(), "bestaat niet"}}) {
    kmlBestand = g.bestand;
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(OverlayToevoegen(kaart, true)) << g.bestand;
    EXPECT_TRUE(kaart.KMLOverlayList.empty()) << g.bestand;
    ASSERT_FALSE(ui.Asked.empty());
    const auto& m = ui.Asked.back();
    EXPECT_EQ(m.Text.rfind("Bestand kan niet geopend worden.\n", 0), 0u) << m.Text;
    EXPECT_NE(m.Text.find(g.reden), std::string::npos) << m.Text;
    EXPECT_EQ(m.Type, TMsgDlgType::mtError);
    EXPECT_EQ(m.Buttons, mbCancel);
  }
  EXPECT_EQ(bomen, 0);
}

TEST_F(OverlayPaneel, EditingRemovingAndHidingRebuildWhatTheyChange) {
  wmsInvoer.ServerURL = "https://wms.invalid/wms";
  wmsInvoer.LayerTitle = "Percelen";
  wmsInvoer.LayerName = "perceel";
  ASSERT_TRUE(OverlayToevoegen(kaart, false));
  ASSERT_EQ(kaart.WMSOverlayList.size(), 1u);
  TWMSOverlay* w = kaart.WMSOverlayList[0].get();
  EXPECT_EQ(tegelvragen, 1);  // fetched
  EXPECT_EQ(bomen, 1);
  // The title alone: the tree, no new fetch.
  wmsInvoer = *w;
  wmsInvoer.LayerTitle = "Kadaster";
  ASSERT_TRUE(OverlayBewerken(kaart, nullptr, w));
  EXPECT_EQ(w->LayerTitle, "Kadaster");
  EXPECT_EQ(bomen, 2);
  EXPECT_EQ(tegelvragen, 1);
  // Another layer: fetched anew.
  wmsInvoer.LayerName = "bgt";
  ASSERT_TRUE(OverlayBewerken(kaart, nullptr, w));
  EXPECT_EQ(tegelvragen, 2);
  // Hidden: nothing fetched; shown again: fetched.
  ZetOverlayZichtbaar(kaart, nullptr, w, false);
  EXPECT_EQ(tegelvragen, 2);
  ZetOverlayZichtbaar(kaart, nullptr, w, true);
  EXPECT_EQ(tegelvragen, 3);

  // Two KML overlays; hiding one takes its lines out; removing the first keeps the second.
  kmlBestand = Fixture("wijk.kml");
  ASSERT_TRUE(OverlayToevoegen(kaart, true));
  kmlBestand.clear();
  kaart.ToonLayerEdit = [&](TKMLOverlay* k, TWMSOverlay*) {
    if (k->FileName.empty()) k->FileName = Fixture("wijk.kml");
    k->Color = 0x00FF00;
    return true;
  };
  ASSERT_TRUE(OverlayToevoegen(kaart, true));
  ASSERT_EQ(kaart.KMLOverlayList.size(), 2u);
  const int32_t lijnen = kaart.SceneRecords.ImportLines.Count;
  TKMLOverlay* eerste = kaart.KMLOverlayList[0].get();
  ZetOverlayZichtbaar(kaart, eerste, nullptr, false);
  EXPECT_EQ(kaart.SceneRecords.ImportLines.Count, lijnen / 2);
  const TKMLOverlay* tweede = kaart.KMLOverlayList[1].get();
  ASSERT_TRUE(OverlayVerwijderen(kaart, eerste, nullptr));
  ASSERT_EQ(kaart.KMLOverlayList.size(), 1u);
  EXPECT_EQ(kaart.KMLOverlayList[0].get(), tweede);
  EXPECT_EQ(kaart.SceneRecords.ImportLines.Count, lijnen / 2);
  for (int32_t i = 0; i < kaart.SceneRecords.ImportLines.Count; ++i)
    EXPECT_EQ(kaart.SceneRecords.ImportLines[i].KMLOverlay, tweede);
  EXPECT_FALSE(OverlayVerwijderen(kaart, eerste, nullptr));  // no longer there
  ASSERT_TRUE(OverlayVerwijderen(kaart, nullptr, w));
  EXPECT_TRUE(kaart.WMSOverlayList.empty());
}

TEST_F(OverlayPaneel, TheRiskMarkingSaysHowManyAndARefusalKeepsTheSelection) {
  TKnooppunt* k = CreateNode(n);
  n->KnoopLijst.push_back(k);
  TAansluiting* binnen = CreateHouseConnection(k);
  TAansluiting* buiten = CreateHouseConnection(k);
  k->ElementLijst.push_back(binnen);
  k->ElementLijst.push_back(buiten);
  binnen->IX = 155000, binnen->IY = 463000;
  buiten->IX = 156000, buiten->IY = 464000;
  buiten->Selected = true;
  kmlBestand = Fixture("wijk.kml");
  ASSERT_TRUE(OverlayToevoegen(kaart, true));
  const TKMLOverlay* o = kaart.KMLOverlayList[0].get();
  kaart.OnTopNetwerkform = nep.get();
  kaart.TileMapXmin = kaart.TileMapYmin = 0;
  kaart.TileMapXmax = kaart.TileMapYmax = 1e7;
  // Refused: nothing marked, the selection as it was, nothing said.
  nep->Weiger = true;
  EXPECT_EQ(OverlayRisico(kaart, o), -1);
  EXPECT_FALSE(binnen->Risico);
  EXPECT_TRUE(buiten->Selected);
  EXPECT_TRUE(ui.Asked.empty());
  EXPECT_EQ(ui.BusyDepth, 0);
  nep->Weiger = false;
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(OverlayRisico(kaart, o), 1);
  EXPECT_EQ(ui.Asked.back().Text, "1 aansluitingen vallen in gebied");
  EXPECT_TRUE(binnen->Risico && binnen->Selected);
  EXPECT_FALSE(buiten->Risico || buiten->Selected);
  EXPECT_EQ(binnen->Bijzonderheden[0], "Risico=wijk.kml");
  EXPECT_EQ(ui.BusyDepth, 0);
  // Without a front network: nothing, nothing said.
  kaart.OnTopNetwerkform = nullptr;
  EXPECT_EQ(OverlayRisico(kaart, o), -1);
  EXPECT_EQ(ui.Asked.size(), 1u);
}

// The remembered overlays come back at the show and are written back at the close as they
// were, also the one whose file cannot be read now (it is said).
TEST_F(OverlayPaneel, RememberedOverlaysSurviveAShowAndAClose) {
  std::vector<std::string> kml;
  for (auto [bestand, kleur] : {std::pair{Fixture("wijk.kml"), 255u}, std::pair{(map / "netwerkschijf.kml").string(), 0xFF00u},
                                std::pair{Fixture("wijk.kml"), 0xFF0000u}}) {
    TKMLOverlay o;
    o.FileName = bestand;
    o.Color = kleur;
    o.Linewidth = 3;
    o.PmRadius = 25;
    o.LoadOnInit = true;
    kml.push_back(KMLOverlayToText(o));
  }
  TWMSOverlay w;
  w.ServerURL = "https://wms.invalid/wms";
  w.LayerTitle = "Percelen";
  w.LayerName = "perceel";
  w.LoadOnInit = true;
  const std::string wms = WMSOverlayToText(w);
  const fs::path ini = map / "Routara.ini";
  {
    std::ofstream f(ini, std::ios::binary);
    f << "[KML Overlays Loaded]\r\n";
    for (std::size_t i = 0; i < kml.size(); ++i) f << "Overlay" << i + 1 << "=" << kml[i] << "\r\n";
    f << "[WMS Overlays Loaded]\r\nOverlay1=" << wms << "\r\n";
  }
  ReadRZOptionsFile(opties, ini.string(), 1);
  ui.AnswerMessage(mrOk);
  kaart.FormShow(800, 600);
  // The same file twice is shown once; the missing one is said and kept.
  ASSERT_EQ(kaart.KMLOverlayList.size(), 1u);
  EXPECT_EQ(kaart.KMLOverlayList[0]->Color, 255u);
  EXPECT_EQ(kaart.KMLOverlayList[0]->KMLObjects.size(), 3u);
  ASSERT_EQ(kaart.WMSOverlayList.size(), 1u);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(ui.Asked[0].Text.find("netwerkschijf.kml"), std::string::npos);
  EXPECT_GE(bomen, 1);
  // Shown again (the settings read again): nothing doubles.
  ReadRZOptionsFile(opties, ini.string(), 1);
  ui.AnswerMessage(mrOk);
  kaart.FormShow(800, 600);
  EXPECT_EQ(kaart.KMLOverlayList.size(), 1u);
  EXPECT_EQ(kaart.WMSOverlayList.size(), 1u);
  // Shown once more without the settings read again (the window opened while open).
  kaart.FormShow(800, 600);
  kaart.FormClose(map.string() + "/");
  TRZOptions terug;
  ReadRZOptionsFile(terug, ini.string(), 1);
  ASSERT_EQ(terug.LastKMLOverlayList.size(), 2u);
  EXPECT_EQ(KMLOverlayToText(*terug.LastKMLOverlayList[0]), kml[0]);
  EXPECT_EQ(KMLOverlayToText(*terug.LastKMLOverlayList[1]), kml[1]);
  ASSERT_EQ(terug.LastWMSOverlayList.size(), 1u);
  EXPECT_EQ(WMSOverlayToText(*terug.LastWMSOverlayList[0]), wms);
}

// An overlay read and a search marker placed while the map ran in one coordinate system lie
// over the same places once the window is shown in the other, and again after the way back.
TEST_F(OverlayPaneel, AfterASwitchOfCoordinateSystemTheOverlaysLieWhereTheyWere) {
  std::string melding;
  TKMLOverlay rd, mercator;
  rd.FileName = mercator.FileName = Fixture("wijk.kml");
  ASSERT_TRUE(LoadKML(rd, 0, melding)) << melding;
  ASSERT_TRUE(LoadKML(mercator, 1, melding)) << melding;
  double lat, lon, mx, my;
  ConvertRDToWGS84(lat, lon, 155000, 463000);
  ConvertWGS84ToMercator(mx, my, lat, lon);
  auto toon = [&](int32_t systeem) {
    ZetTegelSchema(kaart.Beeld, systeem);
    SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
    kaart.FormShow(800, 600);
  };
  toon(1);
  auto o = std::make_unique<TKMLOverlay>();
  o->FileName = mercator.FileName;
  ASSERT_TRUE(LoadKML(*o, 1, melding));
  kaart.KMLOverlayList.push_back(std::move(o));
  AddPushpin(kaart.SceneRecords, 0xFF00FF, "lat:52", static_cast<float>(mx), static_cast<float>(my));
  // Each point where a reading in that system puts it; single precision allows half a metre.
  auto gelijk = [&](const TKMLOverlay& verwacht, double pinX, double pinY, const char* wanneer) {
    const TKMLOverlay& w = *kaart.KMLOverlayList.at(0);
    ASSERT_EQ(w.KMLObjects.size(), verwacht.KMLObjects.size()) << wanneer;
    int punten = 0;
    for (std::size_t i = 0; i < w.KMLObjects.size(); ++i) {
      const TKMLImportObject& a = *w.KMLObjects[i];
      const TKMLImportObject& b = *verwacht.KMLObjects[i];
      for (auto [pa, pb] : {std::pair{&a.OuterPolygonPoints, &b.OuterPolygonPoints}, {&a.InnerPolygonPoints, &b.InnerPolygonPoints},
                            {&a.LinePoints, &b.LinePoints}, {&a.PinPoints, &b.PinPoints}}) {
        ASSERT_EQ(pa->size(), pb->size()) << wanneer;
        for (std::size_t j = 0; j < pa->size(); ++j, ++punten) {
          EXPECT_NEAR((*pa)[j].x, (*pb)[j].x, 0.6) << wanneer;
          EXPECT_NEAR((*pa)[j].y, (*pb)[j].y, 0.6) << wanneer;
          EXPECT_EQ((*pa)[j].CollectionSeparator, (*pb)[j].CollectionSeparator) << wanneer;
        }
      }
    }
    EXPECT_GT(punten, 3) << wanneer;
    ASSERT_EQ(kaart.SceneRecords.PushPins.Count, 1) << wanneer;
    EXPECT_NEAR(kaart.SceneRecords.PushPins[0].x, pinX, 0.6) << wanneer;
    EXPECT_NEAR(kaart.SceneRecords.PushPins[0].y, pinY, 0.6) << wanneer;
  };
  // The mouse's point read out in Mercator does not stay in the status bar after the switch.
  std::string paneel0 = "Lat:52,000000 Lon:5,000000";
  kaart.StatusPanel = [&](int32_t p, const std::string& t) {
    if (p == 0) paneel0 = t;
  };
  toon(0);
  gelijk(rd, 155000, 463000, "in the national grid");
  EXPECT_EQ(paneel0, "");
  toon(0);  // shown again in the same system: nothing moves
  gelijk(rd, 155000, 463000, "shown again");
  toon(1);
  gelijk(mercator, mx, my, "back in Mercator");
}

}  // namespace
}  // namespace kaartoverlaypaneel_test
}  // namespace wexa
