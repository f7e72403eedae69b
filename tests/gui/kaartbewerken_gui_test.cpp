// The map window's edit popup and overlays panel as a person sees them: the edit commands on
// offer in edit mode, and a KML file added through the panel's command and its editor, shown
// in the panel's tree (and, with OpenGL, drawn over the map).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>

#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/netlocatiedialoog.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/fkaartpaneel.h"
#include "gui/map/flayeredit.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "kaartvenstertest.h"
#include "schermafdruk.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace kaartbewerken_gui_test {
namespace {

namespace fs = std::filesystem;

using kaartvenstertest::Kaart;
using kaartvenstertest::Netwerk;

TEST(KaartBewerkenVenster, TheEditPopupOffersTheEditCommands) {
  Kaart k;
  TRoutaraForm& f = *k.f;
  ASSERT_NE(f.Actie("EditModeActn"), nullptr);
  f.Actie("EditModeActn")->trigger();
  ASSERT_TRUE(f.Logica().Acties.Aan("EditModeActn"));
  EXPECT_EQ(f.StatusTekst(2), "Edit mode");
  TMuis m;
  m.X = 40, m.Y = 40;  // nothing there
  m.Knop = TMuisKnop::Rechts;
  const auto items = Kaart::Popup("routara_bewerkmenu", [&] { f.Logica().MouseDown(m); });
  ASSERT_FALSE(items.empty());
  for (const char* aan : {"Nieuw knooppunt", "Nieuwe kabel", "Plaats knooppunt", "Plaats kader", "Nieuwe netlocatie"}) {
    ASSERT_TRUE(items.count(aan)) << aan;
    EXPECT_TRUE(items.at(aan)) << aan;
  }
  // Looping in needs a selected cable's route under the press.
  ASSERT_TRUE(items.count("Inlussen"));
  EXPECT_FALSE(items.at("Inlussen"));
  EXPECT_FALSE(items.at("Bewerk netlocatie"));
  f.Actie("EditModeActn")->trigger();
  EXPECT_TRUE(f.StatusTekst(2).isEmpty());
}

// A popup command changes what the ribbon offers at once: "Opnieuw"/"Ongedaan maken" after a
// new node, "Opslaan" after a new net location, without another click on the map.
TEST(KaartBewerkenVenster, TheRibbonFollowsThePopupCommandsAtOnce) {
  CreateProgramOptions();  // a new node takes its defaults from them
  struct TOpties {
    ~TOpties() { FreeProgramOptions(); }
  } opties;
  Kaart k;
  TRoutaraForm& f = *k.f;
  f.Actie("EditModeActn")->trigger();
  k.venster.BijToevoegen = [&](TKardonObject* o) {  // what the network window does with it
    if (auto* n = dynamic_cast<TKnooppunt*>(o)) k.net.n->KnoopLijst.push_back(n);
    k.venster.KanOngedaan = true;
  };
  f.Logica().ToonNetlocatieDialoog = [](TNetlocatieDialoog& d) {
    d.Omschrijving = "Kerkpad", d.Naam = "KP", d.Regio = "Noord", d.Netwerkbestand = "/netten/kerkpad.wnf";
    return d.OK();
  };
  auto kies = [&](const char* item) {
    Kaart::Kies(item, [&] {
      TMuis m;
      m.X = 40, m.Y = 40;
      m.Knop = TMuisKnop::Rechts;
      f.Logica().MouseDown(m);
    });
  };
  ASSERT_FALSE(f.Actie("UndoActn")->isEnabled());
  kies("Nieuw knooppunt");
  EXPECT_TRUE(f.Actie("UndoActn")->isEnabled());
  ASSERT_FALSE(f.Actie("SaveActn")->isEnabled());
  kies("Nieuwe netlocatie");
  ASSERT_EQ(f.Logica().Netlocaties.Stations.size(), 1u);
  EXPECT_TRUE(f.Actie("SaveActn")->isEnabled());
}

// Named for the 3D entry too: under a virtual X server the overlay is also looked for on the map.
TEST(Routara3D, AKMLFileAddedThroughTheOverlaysPanelIsListedAndDrawn) {
  Kaart k;
  TRoutaraForm& f = *k.f;
  QTreeWidget* boom = f.Paneel()->Overlays();
  ASSERT_EQ(boom->topLevelItemCount(), 2);
  QTreeWidgetItem* kmlWortel = boom->topLevelItem(0);
  EXPECT_EQ(kmlWortel->text(0), "KML import");
  f.PaneelDok()->show();
  boom->scrollToItem(kmlWortel);
  QCoreApplication::processEvents();
  // The root offers adding only.
  const auto wortelMenu = Kaart::Popup("routara_overlaymenu_wortel", [&] {
    emit boom->customContextMenuRequested(boom->visualItemRect(kmlWortel).center());
  });
  ASSERT_TRUE(wortelMenu.count("Toevoegen"));
  EXPECT_TRUE(wortelMenu.at("Toevoegen"));
  EXPECT_FALSE(wortelMenu.at("Bewerken"));
  EXPECT_FALSE(wortelMenu.count("Zet risico kenmerk"));

  // "Toevoegen": the editor's KML page, the file typed, OK.
  const std::string bestand = (fs::path(testpaths::FixturesDir()) / "kml" / "wijk.kml").string();
  bool editor = false;
  QObject wacht;
  QTimer::singleShot(300, &wacht, [&] {
    auto* d = qobject_cast<TLayerEditForm*>(QApplication::activeModalWidget());
    if (!d) return;
    editor = true;
    d->KMLFileEdit->setText(QString::fromStdString(bestand));
    const QImage img = d->grab().toImage();
    img.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_kml_editor.png").string()));
    d->OKButton->click();
  });
  ASSERT_TRUE(f.Paneel()->OverlayCommando(kmlWortel, "PMOverlayAdd"));
  EXPECT_TRUE(editor);
  ASSERT_EQ(f.Logica().KMLOverlayList.size(), 1u);
  kmlWortel = boom->topLevelItem(0);
  ASSERT_EQ(kmlWortel->childCount(), 1);
  QTreeWidgetItem* item = kmlWortel->child(0);
  EXPECT_EQ(item->text(0), "wijk.kml");
  EXPECT_FALSE(item->icon(0).isNull());  // its colour
  EXPECT_EQ(item->checkState(0), Qt::Checked);

  // Its popup: editing, removing, the risk marking and the visibility.
  boom->scrollToItem(item);
  QCoreApplication::processEvents();
  const auto menu = Kaart::Popup("routara_overlaymenu_kml", [&] {
    emit boom->customContextMenuRequested(boom->visualItemRect(item).center());
  });
  for (const char* aan : {"Bewerken", "Verwijderen", "Zet risico kenmerk", "Zichtbaar"}) {
    ASSERT_TRUE(menu.count(aan)) << aan;
    EXPECT_TRUE(menu.at(aan)) << aan;
  }
  EXPECT_FALSE(menu.at("Toevoegen"));

  // The panel scrolled down to its overlays, as a person would.
  if (auto* rol = f.Paneel()->findChild<QScrollArea*>()) rol->ensureWidgetVisible(boom);
  // A colour to find it by; with OpenGL its lines are on the map.
  f.Logica().KMLOverlayList[0]->Color = 0xFF00FF;
  f.Logica().SceneStaat.TrackBarSluier = 0;
  f.Logica().BuildScene(false);
  f.Logica().Render();
  EXPECT_GT(f.Logica().SceneRecords.ImportLines.Count, 0);
  if (f.DrieDBeeld()) f.DrieDBeeld()->update();
  QCoreApplication::processEvents();
  const bool ruimtelijk = f.DrieDBeeld() && f.DrieDBeeld()->Beschikbaar();
  const QImage img = schermafdruk::Schermafdruk(f, ruimtelijk ? "routara_kml_paneel_3d" : "routara_kml_paneel");
  if (ruimtelijk) {
    int magenta = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) {
        const QColor c = img.pixelColor(x, y);
        magenta += c.red() > 170 && c.blue() > 170 && c.green() < 110;
      }
    EXPECT_GT(magenta, 20) << "the overlay's lines";
  }
}

// A KML line from one node to the other, read while the map runs in WGS84, lies over the same
// two nodes after the options switch the map to the national grid (the window closes then)
// and the map is opened again: in the scene and, with OpenGL, in the picture.
TEST(Routara3D, AKMLOverlayLiesOverTheSameNodesAfterASwitchToTheNationalGrid) {
  schermafdruk::ZorgVoorApplicatie();
  const fs::path map =
      test::RunMap() / ("kaartbewerken_systeem_" + QGuiApplication::platformName().toStdString());
  fs::remove_all(map);
  fs::create_directories(map / "cache");
  const std::string start = StartFolder;
  StartFolder = map.string() + "/";  // the settings written at the switch, read at the opening
  Netwerk net;
  test::TNepKaartVenster venster{net.n};
  venster.Blad = net.blad;
  for (TKnooppunt* k : net.n->KnoopLijst) k->Selected = false;
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope{ui};
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.CoordSysteem = 1;
  RZGlobalOptions.MapTileCache = (map / "cache").string();
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  const fs::path kml = map / "trace.kml";
  {
    std::ofstream f(kml);
    f << std::setprecision(12) << "<kml><Document><Placemark><name>Trace</name><LineString><coordinates>";
    for (const TKnooppunt* k : net.n->KnoopLijst) {
      double lat, lon;
      ConvertRDToWGS84(lat, lon, k->GX, k->GY);
      f << lon << "," << lat << " ";
    }
    f << "</coordinates></LineString></Placemark></Document></kml>";
  }
  auto f = std::make_unique<TRoutaraForm>();
  TKaartVenster& k = f->Logica();
  k.NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f->resize(1000, 700);
  f->Open();
  QCoreApplication::processEvents();
  auto overlay = std::make_unique<TKMLOverlay>();
  overlay->FileName = kml.string();
  overlay->Color = 0xFF00FF;
  overlay->Linewidth = 3;
  std::string melding;
  ASSERT_TRUE(LoadKML(*overlay, k.Beeld.CoordSysteem, melding)) << melding;
  k.KMLOverlayList.push_back(std::move(overlay));
  auto ligtOpDeKnopen = [&](const char* naam) {
    k.SceneStaat.TrackBarSluier = 0;
    k.BuildScene(false);
    k.Render();
    const TKaartScene& s = k.SceneRecords;
    ASSERT_EQ(s.ImportLines.Count, 1) << naam;
    ASSERT_EQ(s.KnoopCircles.Count, 2) << naam;
    const TImportLine& l = s.ImportLines[0];
    const TKnoopCircle* c0 = &s.KnoopCircles[0];
    const TKnoopCircle* c1 = &s.KnoopCircles[1];
    if (c0->KardonObject != net.n->KnoopLijst[0]) std::swap(c0, c1);
    const double metres = k.Beeld.TileSize * k.Beeld.mpix;  // per map unit
    EXPECT_LT(std::hypot(l.x1 - c0->x1, l.y1 - c0->y1) * metres, 2.0) << naam;
    EXPECT_LT(std::hypot(l.x2 - c1->x1, l.y2 - c1->y1) * metres, 2.0) << naam;
    TGLKaart* gl = f->DrieDBeeld();
    if (!gl || !gl->Beschikbaar()) return;
    f->show();
    gl->update();
    QCoreApplication::processEvents();
    const QImage beeld = gl->grabFramebuffer();
    beeld.save(QString::fromStdString((schermafdruk::Schermafdrukken() / (std::string("routara_kml_") + naam + ".png")).string()));
    // Between the two nodes the picture shows the overlay's magenta line.
    const TSceneFrame& fr = s.Frame;
    double sx, sy;
    ASSERT_TRUE(ProjecteerPunt(fr.View, fr.Proj, beeld.width(), beeld.height(), (c0->x1 + c1->x1) / 2,
                               (c0->y1 + c1->y1) / 2, 0, sx, sy));
    int magenta = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const QColor c = beeld.pixelColor(std::clamp(static_cast<int>(sx) + dx, 0, beeld.width() - 1),
                                          std::clamp(static_cast<int>(sy) + dy, 0, beeld.height() - 1));
        magenta += c.red() > 170 && c.blue() > 170 && c.green() < 120;
      }
    EXPECT_GT(magenta, 3) << naam << ": the line between the nodes at " << sx << "," << sy;
  };
  ligtOpDeKnopen("wgs84");
  // The national grid in the options: the window asks for a new start and closes.
  const TOptieStand oud = OptieStand(k.Opties);
  k.Opties.CoordSysteem = 0;
  k.OptiesGewijzigd(oud);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->isVisible());
  f->Open();
  QCoreApplication::processEvents();
  ASSERT_EQ(k.Beeld.CoordSysteem, 0);
  ASSERT_EQ(k.KMLOverlayList.size(), 1u);
  ligtOpDeKnopen("rd");
  f->close();
  f.reset();
  StartFolder = start;
  RoutaraPlacement = {};
}

}  // namespace
}  // namespace kaartbewerken_gui_test
}  // namespace wexa
