#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/engineering/geo.h"
#include "core/model/annotaties.h"
#include "core/windows/editors/poorten.h"
#include "core/windows/map/kaartaanraak.h"
#include "core/windows/map/kaartacties.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarthud.h"
#include "core/windows/map/kaartcameracommandos.h"
#include "core/windows/map/kaartvensterplaats.h"
#include "core/windows/main/bureaubladbestand.h"
#include "kaartscenenet.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace kaartcameracommandos_test {
namespace {

namespace fs = std::filesystem;
using test::Kaart;
using test::Net;
using test::TNepKaartVenster;

TEST(KaartCamera, TheBaseHeightStaysWithinItsRange) {
  Kaart k;
  k.Toon();
  double& z = k.kaart.SceneStaat.BaseZ;
  struct Geval {
    double van;
    const char* actie;
    double naar;
  };
  for (const Geval& g : {Geval{-2, "IncreaseZbaseActn", -2}, Geval{-2, "DecreaseZbaseActn", -3},
                         Geval{-19, "DecreaseZbaseActn", -20}, Geval{-20, "DecreaseZbaseActn", -20},
                         Geval{-20, "IncreaseZbaseActn", -19}}) {
    z = g.van;
    const int32_t getekend = k.scene.Aantal("Render");
    ASSERT_TRUE(k.kaart.Uitvoeren(g.actie)) << g.actie;
    EXPECT_EQ(z, g.naar) << g.van << " " << g.actie;
    EXPECT_GT(k.scene.Aantal("Render"), getekend);
  }
  // The continuous zoom level the texts follow is the same at every base height while the
  // view sits at the bottom of its level.
  k.kaart.Beeld.zz = 0;
  z = -2;
  const double zl = k.kaart.ZlCont();
  z = -7;
  EXPECT_DOUBLE_EQ(k.kaart.ZlCont(), zl);
}

// The captions of the base-height commands say where the camera goes: "Hoger" takes the eye
// further from the ground, "Lager" nearer.
TEST(KaartCamera, TheBaseHeightCaptionsSayWhichWayTheCameraGoes) {
  Kaart k;
  k.Toon();
  auto oogHoogte = [&] {
    CBaseCamera cam;
    ZetKaartCamera(cam, KaartStand(k.kaart));
    return std::abs(cam.GetEyePt().z);
  };
  for (const char* actie : {"IncreaseZbaseActn", "DecreaseZbaseActn"}) {
    k.kaart.SceneStaat.BaseZ = -10;
    const double voor = oogHoogte();
    ASSERT_TRUE(k.kaart.Uitvoeren(actie)) << actie;
    const std::string& caption = k.kaart.Acties[actie].Caption;
    EXPECT_EQ(caption, oogHoogte() > voor ? "Hoger" : "Lager") << actie;
  }
}

TEST(KaartCamera, TheFlatNorthViewTurnsBackEvenlyOnItsFrameTimer) {
  Kaart k;
  k.Toon();
  TKaartVenster& v = k.kaart;
  double nu = 10.0;
  std::vector<bool> timer;
  v.Camera.Klok = [&] { return nu; };
  v.Camera.AnimatieTimer = [&](bool aan) { timer.push_back(aan); };
  v.angle_y = 0.8;
  v.angle_z = -1.0;
  ASSERT_TRUE(v.Uitvoeren("FlatNorthViewActn"));
  EXPECT_EQ(timer, std::vector<bool>{true});
  EXPECT_EQ(v.angle_y, 0.8);  // nothing before the first frame
  nu += 0.1;
  EXPECT_TRUE(VlakNoordStap(v));
  EXPECT_NEAR(v.angle_y, 0.6, 1e-12);
  EXPECT_NEAR(v.angle_z, -0.75, 1e-12);
  nu += 0.2;
  EXPECT_TRUE(VlakNoordStap(v));
  EXPECT_NEAR(v.angle_y, 0.2, 1e-12);
  // Past the 0.4 s the view is flat and the timer stops, whatever frames were missed.
  nu += 0.5;
  EXPECT_FALSE(VlakNoordStap(v));
  EXPECT_EQ(v.angle_y, 0);
  EXPECT_EQ(v.angle_z, 0);
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
  EXPECT_FALSE(VlakNoordStap(v));
  // Already flat: nothing to animate, the timer stays off.
  ASSERT_TRUE(v.Uitvoeren("FlatNorthViewActn"));
  EXPECT_EQ(timer.size(), 2u);
}

TEST(KaartCamera, RedrawingTheObjectsFetchesTheOverlaysAndBuildsTheScene) {
  Kaart k;
  k.Toon();
  int tegels = 0;
  k.kaart.TegelsNodig = [&] { ++tegels; };
  const int32_t gebouwd = k.scene.Aantal("BuildScene"), getekend = k.scene.Aantal("Render");
  ASSERT_TRUE(k.kaart.Uitvoeren("RedrawObjectsActn"));
  EXPECT_EQ(tegels, 1);
  EXPECT_EQ(k.scene.Aantal("BuildScene"), gebouwd + 1);
  EXPECT_EQ(k.scene.Aantal("Render"), getekend + 1);
}

TEST(KaartCamera, TheNetworkNearestTheCentreGetsTheFocusAndTheMapTakesItBack) {
  Net ver, dichtbij;
  ver.Knoop(155000, 463000);
  dichtbij.Knoop(156000, 463000);
  TNepKaartVenster a(ver.n), b(dichtbij.n);
  Kaart k;
  k.vensters = {&a, &b};
  int terug = 0;
  k.kaart.Camera.NeemFocus = [&] { ++terug; };
  k.Toon();
  // The view over the node of the second window, the first one's just inside the view.
  TKaartBeeld& beeld = k.kaart.Beeld;
  beeld.zl = 3;
  beeld.OffsetX = 155950, beeld.OffSetY = 463000;
  k.kaart.ResetTileGrid();
  ASSERT_TRUE(k.kaart.Uitvoeren("SetActiveNetworkActn"));
  EXPECT_EQ(b.Oproepen, std::vector<std::string>{"Focus"});
  EXPECT_TRUE(a.Oproepen.empty());
  EXPECT_EQ(terug, 1);
  // No shown node in view: no window gets the focus.
  beeld.OffsetX = 250000;
  k.kaart.ResetTileGrid();
  b.Oproepen.clear();
  EXPECT_FALSE(FocusNearestNetwork(k.kaart));
  EXPECT_TRUE(b.Oproepen.empty());
  EXPECT_EQ(terug, 1);
}

TEST(KaartCamera, EveryKeyBelongsToOneBuiltCommand) {
  std::set<std::string_view> acties, toetsen;
  for (const TKaartSneltoets& t : KaartSneltoetsen()) {
    EXPECT_TRUE(acties.insert(t.Actie).second) << t.Actie;
    EXPECT_TRUE(IsKaartActieGebouwd(t.Actie)) << t.Actie;
    for (std::string_view s : {t.Toets, t.Toets2})
      if (!s.empty()) EXPECT_TRUE(toetsen.insert(s).second) << s;
  }
  TKaartActies alle;
  for (std::string_view a : acties) EXPECT_NO_THROW(alle[a]) << a;
  // The camera keys and the fireworks.
  for (auto paar : {std::pair{"FlatNorthViewActn", "F7"}, {"IncreaseZbaseActn", "Shift+F12"},
                    {"DecreaseZbaseActn", "Shift+F11"}, {"RedrawObjectsActn", "F4"},
                    {"SetActiveNetworkActn", "F6"}, {"FireWorksActn", "F3"}, {"RedrawMapActn", "F5"}}) {
    const char* actie = paar.first;
    const char* toets = paar.second;
    const auto& l = KaartSneltoetsen();
    auto it = std::find_if(l.begin(), l.end(), [&](const TKaartSneltoets& t) { return t.Actie == actie; });
    ASSERT_NE(it, l.end()) << actie;
    EXPECT_EQ(it->Toets, toets) << actie;
  }
}

// ---- Fitting the view ----

// A sheet of its own with one node at (gx, gy).
void NodeOpBlad(Net& net, const std::string& blad, double gx, double gy) {
  TSheet* s = CreateSheet(net.n);
  s->Naam = blad;
  net.n->SheetLijst.push_back(s);
  TKnooppunt* k = CreateNode(net.n);
  net.n->KnoopLijst.push_back(k);
  AddNodePresentation(k, s, 0, 0);
  k->GX = gx, k->GY = gy;
}

TEST(KaartZoom, TheViewFitsOneSheetOrTheSelectionWithRoutesOfCablePartsAndFrames) {
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  TKnooppunt* b = net.Knoop(155400, 463000);
  // A cable whose route lies only in its part, bending far north.
  TTak* kabel = net.Tak(tkKabel, a, b);
  TKabeldeel* deel = static_cast<TKabel*>(kabel)->Kabeldelen.empty() ? AddCablePart(static_cast<TKabel*>(kabel), false)
                                                                       : static_cast<TKabel*>(kabel)->Kabeldelen[0];
  for (double y : {463000.0, 464000.0, 463000.0}) deel->GeoSerie.push_back(new TGeoPunt{155200, y, 0, 0, false});
  // A second sheet with one node far away.
  NodeOpBlad(net, "Tweede", 180000, 480000);
  TNepKaartVenster w(net.n);
  w.Blad = net.blad;
  Kaart k;
  k.vensters = {&w};
  k.Toon();
  const TKaartBeeld& beeld = k.kaart.Beeld;
  // The active sheet: both nodes and the cable's route, not the far node.
  EXPECT_DOUBLE_EQ(beeld.OffsetX, 155200);
  EXPECT_DOUBLE_EQ(beeld.OffSetY, 463500);
  // The sheet by its name.
  k.kaart.ZoomToNetworkSheet(&w, "Tweede");
  EXPECT_DOUBLE_EQ(beeld.OffsetX, 180000);
  EXPECT_DOUBLE_EQ(beeld.OffSetY, 480000);
  // The selection: the cable alone (its parts' route), then with a selected frame around it.
  kabel->Selected = true;
  k.kaart.ZoomSelected();
  EXPECT_DOUBLE_EQ(beeld.OffsetX, 155200);
  EXPECT_DOUBLE_EQ(beeld.OffSetY, 463500);
  TKader* kader = CreateFrame(net.n);
  net.n->KaderLijst.push_back(kader);
  AddFramePresentation(kader, net.blad);
  kader->GeoSeriesLijst.push_back({new TGeoPunt{154000, 462000, 0, 0, false}, new TGeoPunt{155200, 466000, 0, 0, false}});
  kader->Selected = true;
  k.kaart.BuildScene(true);  // its internal coordinates
  k.kaart.ZoomSelected();
  EXPECT_DOUBLE_EQ(beeld.OffsetX, (154000 + 155200) / 2.0);  // the cable counts by its route
  EXPECT_DOUBLE_EQ(beeld.OffSetY, (462000 + 466000) / 2.0);
}

// ---- A net location's marker clicked ----

TEST(KaartNetlocatie, AClickOnAMarkerOpensItsNetworkAtItsSheet) {
  const fs::path map = test::RunMap() / "kaartnetlocatieklik";
  fs::create_directories(map);
  const fs::path bestand = map / "station.wnf";
  std::ofstream(bestand) << "W7.15\n";
  Net net;
  net.Knoop(155000, 463000);
  NodeOpBlad(net, "Station", 170000, 470000);
  TNepKaartVenster w(net.n);
  w.Blad = net.blad;
  Kaart k;
  std::vector<std::string> geopend;
  k.kaart.OpenNetwerk = [&](const std::string& f) -> TKaartNetwerkVenster* {
    geopend.push_back(f);
    k.vensters = {&w};
    return &w;
  };
  int terug = 0;
  k.kaart.Camera.NeemFocus = [&] { ++terug; };
  k.Toon();
  TStation station;
  station.KnfBestand = bestand.string();
  station.TabbladNaam = "Station";
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  ui.Strict = false;
  struct Geval {
    bool edit, gesleept;
  };
  // In edit mode or at the end of a drag nothing opens.
  for (const Geval& g : {Geval{true, false}, Geval{false, true}}) {
    k.kaart.Acties["EditModeActn"].Checked = g.edit;
    k.kaart.bDraggingMap = g.gesleept;
    k.kaart.KaartSelectedStation = &station;
    EXPECT_FALSE(StationKlik(k.kaart));
  }
  k.kaart.Acties["EditModeActn"].Checked = false;
  k.kaart.bDraggingMap = false;
  // A selection box that began on the marker ends as a selection, not as a click on it.
  k.kaart.bDrawSelectionRectangle = true;
  TMuis los;
  los.Knop = TMuisKnop::Links;
  k.kaart.MouseUp(los);
  EXPECT_TRUE(geopend.empty());
  k.kaart.bDrawSelectionRectangle = false;
  k.kaart.KaartSelectedStation = &station;
  EXPECT_TRUE(StationKlik(k.kaart));
  EXPECT_EQ(geopend, std::vector<std::string>{bestand.string()});
  EXPECT_EQ(station.NetwerkForm, &w);
  EXPECT_EQ(w.Oproepen, (std::vector<std::string>{"Sheet Station", "Focus"}));
  EXPECT_EQ(terug, 1);
  EXPECT_DOUBLE_EQ(k.kaart.Beeld.OffsetX, 170000);  // the station's sheet
  // Open already: not opened again.
  EXPECT_TRUE(StationKlik(k.kaart));
  EXPECT_EQ(geopend.size(), 1u);
  // A file that is not there is said, and the map stays as it was.
  TStation weg;
  weg.KnfBestand = (map / "weg.wnf").string();
  k.kaart.KaartSelectedStation = &weg;
  const double x = k.kaart.Beeld.OffsetX;
  EXPECT_FALSE(StationKlik(k.kaart));
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Netwerkbestand kan niet gevonden worden: " + weg.KnfBestand);
  EXPECT_EQ(k.kaart.Beeld.OffsetX, x);
}

// ---- Aerial photos ----

TEST(KaartLuchtfotos, SwitchingMovesIntoAndOutOfThePhotoLevels) {
  struct Geval {
    int32_t zl;
    double zz;
    int32_t aanZl;
    double aanZz, aanMpix;
    double uitZz;  // back at level 1
  };
  for (const Geval& g : {Geval{1, 1.0, 0, 0.4, 0.5, 1.0}, Geval{1, 1.5, -1, -2.0, 0.1, 1.5},
                         Geval{1, -0.5, 0, -2.0, 0.5, -0.5}}) {
    Kaart k;
    k.Toon();
    TKaartBeeld& b = k.kaart.Beeld;
    b.zl = g.zl;
    b.zz = g.zz;
    k.kaart.ResetTileGrid();
    ASSERT_TRUE(k.kaart.Acties["FotosActn"].Enabled);
    ASSERT_TRUE(k.kaart.Uitvoeren("FotosActn"));
    EXPECT_TRUE(k.opties.FotosTonen);
    EXPECT_TRUE(k.kaart.Acties["FotosActn"].Checked);
    EXPECT_EQ(b.zl, g.aanZl) << g.zz;
    EXPECT_NEAR(b.zz, g.aanZz, 1e-12) << g.zz;
    EXPECT_DOUBLE_EQ(b.mpix, g.aanMpix) << g.zz;
    EXPECT_TRUE(k.kaart.bFotosThisZoomlevel);
    EXPECT_TRUE(k.kaart.MapUnits.front().Foto);  // the units now ask for photos
    // Off again through the background menu's item.
    ASSERT_TRUE(k.kaart.PopupKeuze("PMLuchtfotosTonen"));
    EXPECT_FALSE(k.opties.FotosTonen);
    EXPECT_EQ(b.zl, 1) << g.zz;
    EXPECT_NEAR(b.zz, g.uitZz, 1e-12) << g.zz;
    EXPECT_DOUBLE_EQ(b.mpix, GetMpix(b, 1));
    EXPECT_FALSE(k.kaart.bFoto10 || k.kaart.bFoto50);
    EXPECT_FALSE(k.kaart.MapUnits.front().Foto);
  }
}

TEST(KaartLuchtfotos, AwayFromLevelOneOnlyTheSettingChanges) {
  Kaart k;
  k.Toon();
  TKaartBeeld& b = k.kaart.Beeld;
  b.zl = 4, b.zz = -1;
  k.kaart.ResetTileGrid();
  const int32_t gebouwd = k.scene.Aantal("BuildScene");
  ASSERT_TRUE(k.kaart.Uitvoeren("FotosActn"));
  EXPECT_TRUE(k.opties.FotosTonen);
  EXPECT_EQ(b.zl, 4);
  EXPECT_EQ(k.scene.Aantal("BuildScene"), gebouwd);  // no new grid
  // From the 10 cm level with the view close in, back to the closest view of level 1.
  k.kaart.bFoto10 = true;
  b.zl = -1, b.zz = 1.7;
  ASSERT_TRUE(k.kaart.Uitvoeren("FotosActn"));
  EXPECT_EQ(b.zl, 1);
  EXPECT_DOUBLE_EQ(b.zz, 1.95);
}

// ---- The panorama viewer ----

struct Panorama : ::testing::Test {
  fs::path cfg = test::RunMap() / "kaartpanorama.cfg";
  std::vector<TWebAdres> geopend;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  decltype(TEditorPoorten::OpenWebAdres) vorige = EditorPoorten().OpenWebAdres;
  void SetUp() override {
    ui.Strict = false;
    EditorPoorten().OpenWebAdres = [this](const TWebAdres& a) {
      geopend.push_back(a);
      return true;
    };
  }
  void Host(const std::string& host) {
    std::ofstream(cfg) << "[Web]\nPanorama=" << host << "\n";
    LeesKaartAdressen(cfg.string());
  }
  void TearDown() override {
    EditorPoorten().OpenWebAdres = vorige;
    LeesKaartAdressen((test::RunMap() / "bestaat-niet.cfg").string());
  }
};

TEST_F(Panorama, TheViewerOpensAtTheClickedPointInTheNationalGrid) {
  Host("viewer.example");
  Kaart k;
  k.Toon();
  k.kaart.ScreenToGround = [](double, double, double& x, double& y) { x = 155000.125, y = 463000.456; };
  k.kaart.MouseRightDownX = 300, k.kaart.MouseRightDownY = 200;
  ASSERT_TRUE(k.kaart.PopupKeuze("PMOpenCyclorama"));
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(geopend[0].Schema, "https");
  EXPECT_EQ(geopend[0].Host, "viewer.example");
  EXPECT_EQ(geopend[0].Pad, "/streetsmart");
  ASSERT_EQ(geopend[0].Query.size(), 1u);
  EXPECT_EQ(geopend[0].Query[0], (std::pair<std::string, std::string>{"q", "155000.12;463000.46;EPSG:28992"}));
}

TEST_F(Panorama, OutsideTheNationalGridTheQueryReadsZeros) {
  Host("viewer.example");
  Kaart k;
  k.opties.CoordSysteem = 1;
  ZetTegelSchema(k.kaart.Beeld, 1);
  k.Toon();
  double mx, my;
  ConvertWGS84ToMercator(mx, my, 40.4, -3.7);  // far south of the grid's box
  k.kaart.ScreenToGround = [&](double, double, double& x, double& y) { x = mx, y = my; };
  ASSERT_TRUE(PMOpenCycloramaClick(k.kaart));
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(geopend[0].Query[0].second, "0.00;0.00;EPSG:28992");
  // Inside it, a Mercator point comes back in the national grid.
  ConvertWGS84ToMercator(mx, my, 52.1552, 5.3872);
  ASSERT_TRUE(PMOpenCycloramaClick(k.kaart));
  double x = mx, y = my;
  ConvertMercatorToRD(x, y);
  ASSERT_TRUE(IsValidRDCoordinate(x, y));
  char verwacht[64];
  std::snprintf(verwacht, sizeof verwacht, "%.2f;%.2f;EPSG:28992", x, y);
  EXPECT_EQ(geopend[1].Query[0].second, verwacht);
}

TEST_F(Panorama, WithoutAViewerHostTheUserIsToldAndNothingOpens) {
  Host("");
  Kaart k;
  k.Toon();
  EXPECT_FALSE(PMOpenCycloramaClick(k.kaart));
  EXPECT_TRUE(geopend.empty());
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Het adres van de panoramaviewer is niet ingesteld.");
  // A desktop that does not take the address is said as well.
  Host("viewer.example");
  EditorPoorten().OpenWebAdres = [](const TWebAdres&) { return false; };
  EXPECT_FALSE(PMOpenCycloramaClick(k.kaart));
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[1].Type, TMsgDlgType::mtError);
  EXPECT_TRUE(TKaartVenster::PopupCommandoGebouwd("PMOpenCyclorama"));
}

// ---- Where the window opens ----

TEST(KaartVensterPlaats, TheStoredPlaceIsCheckedOnOneScreenOnly) {
  struct Geval {
    TWindowPlacement kaart;
    int32_t monitoren;
    TKaartPlaats plaats;
  };
  const TWindowPlacement hoofd{0, 0, 1600, 1000, false, false};
  for (const Geval& g : {
           // Left of the screen: the default place.
           Geval{{-50, 10, 900, 700, false, false}, 1, {0, 0, 800, 600, false}},
           // Stored maximised: restored to 100 in from its corner, 200 smaller, then maximised.
           Geval{{0, 0, 1920, 1080, true, false}, 1, {100, 100, 1720, 880, true}},
           // Beyond the screen's right or bottom edge; nothing stored.
           Geval{{1930, 10, 900, 700, false, false}, 1, {0, 0, 800, 600, false}},
           Geval{{10, 1100, 900, 700, false, false}, 1, {0, 0, 800, 600, false}},
           Geval{{}, 1, {0, 0, 800, 600, false}},
           // A place on the screen stands.
           Geval{{30, 40, 900, 700, false, false}, 1, {30, 40, 900, 700, false}},
           // Two screens: no check.
           Geval{{-50, 10, 900, 700, false, false}, 2, {-50, 10, 900, 700, false}},
       })
    EXPECT_EQ(KaartVensterPlaats(g.kaart, hoofd, g.monitoren, 1920, 1080), g.plaats)
        << g.kaart.Left << "," << g.kaart.Top << " " << g.monitoren;
  // The window's own default size where it has one.
  EXPECT_EQ(KaartVensterPlaats({}, hoofd, 1, 1920, 1080, 1000, 700), (TKaartPlaats{0, 0, 1000, 700, false}));
}

}  // namespace
}  // namespace kaartcameracommandos_test
}  // namespace wexa
