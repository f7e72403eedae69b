// The bundled example that lies in the national grid, end to end through the program's main
// routine: opened from the command line, shown on the map from the main window's "Routara"
// over the tiles of a loopback tile server, then on another day with the server gone and the
// cache empty over a plain background that says why; there a node dragged by the mouse is
// one "Geografisch bewerken" step that the map's undo button puts back.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/map/fkaartpaneel.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "gui/ribbon/ribbon.h"
#include "kaarttegelhulp.h"
#include "lusserver.h"
#include "platform/uifake.h"
#include "programmastart.h"
#include "schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace routarageo_gui_test {
namespace {

namespace fs = std::filesystem;

const QColor TegelKleur(170, 211, 223);

// A web tile of one pale colour, as PNG bytes.
std::string TegelPng() {
  QImage img(256, 256, QImage::Format_RGB32);
  img.fill(TegelKleur);
  return kaarttest::AlsPng(img);
}

// The program started on a copy of the example in the test's folder; doe gets the network
// window, the map window and the user's answers once the map is open (the map settings
// prepared by opties first). The folder's settings and tile cache outlive one run, as a
// user's do.
void MetKaart(const fs::path& map, const std::function<void(TRZOptions&)>& opties,
              const std::function<void(TNetwerkVenster&, TRoutaraForm&, TScriptedUserInterface&)>& doe) {
  programmastart::MetVoorbeeld(map, "lv-geo-example.wnf",
                               [&](TKardonForm& f, TNetwerkVenster& v, TScriptedUserInterface& ui) {
                                 RZGlobalOptions = TRZOptions{};
                                 opties(RZGlobalOptions);
                                 QAction* routara = f.Actie("RoutaraAction");
                                 ASSERT_NE(routara, nullptr);
                                 routara->trigger();
                                 TRoutaraForm* r = TRoutaraForm::Instance(false);
                                 ASSERT_NE(r, nullptr);
                                 ASSERT_TRUE(r->isVisible());
                                 doe(v, *r, ui);
                               });
}

using kaarttest::TelKleur;
using kaarttest::WachtOpTegels;

// The pixels of the map's part of the window (every second one each way) that are bluish as
// the tiles are, whether seen plain or under the veil of the 3D view.
int Blauwig(const QImage& img, const QRect& kaart) {
  int n = 0;
  for (int y = kaart.top(); y <= kaart.bottom(); y += 2)
    for (int x = kaart.left(); x <= kaart.right(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      n += c.blue() - c.red() > 8 && c.green() - c.red() > 5;
    }
  return n;
}

// The flat view draws (no OpenGL here), not the 3D one.
bool Vlak(TRoutaraForm& r) { return !r.DrieDBeeld() || !r.DrieDBeeld()->Beschikbaar(); }

// The node's place in the map's paint box.
QPoint OpScherm(TRoutaraForm& r, const TKnooppunt& k) {
  double sx, sy;
  MapToScreen(r.Logica().Beeld, sx, sy, k.IX, k.IY);
  return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
}

void Muis(QWidget* w, QEvent::Type soort, QPoint p, Qt::MouseButtons knoppen) {
  const Qt::MouseButton knop = soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(soort, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

TKnooppunt* Knoop(TNetwerkVenster& v, const std::string& naam) {
  for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
    if (k && k->Naam == naam) return k;
  return nullptr;
}

// A fresh folder of the test's own per platform: the flat run and the 3D run under a virtual X
// server may go at once.
fs::path EigenMap(const std::string& naam) {
  schermafdruk::ZorgVoorApplicatie();
  const fs::path map = fs::path(testpaths::BinaryDir()) / (naam + "_" + QGuiApplication::platformName().toStdString());
  fs::remove_all(map);
  for (const char* d : {"config", "data", "cache"}) fs::create_directories(map / d);
  return map;
}

// The map over web tiles with no server to give them, its cache in the folder.
std::function<void(TRZOptions&)> Offline(const fs::path& map) {
  return [map](TRZOptions& o) {
    o.CoordSysteem = 1;
    o.MapTileCache = (map / "cache").string();
    o.TegelServer = "http://127.0.0.1:1";
    o.GeenSetFile = true;
  };
}

TEST(RoutaraGeo, TheExampleInTheNationalGridOverTilesThenOfflineAndADragUndone) {
  const fs::path map = EigenMap("routarageo_gui_test");
  const std::string png = TegelPng();
  auto server = std::make_unique<test::TLusServer>([&](const std::string& v) {
    return v.find(".png ") != std::string::npos ? test::TLusServer::Http(200, "image/png", png)
                                                : test::TLusServer::Http(404, "text/plain", "nee");
  });
  const std::string adres = server->Adres;
  auto instellingen = [&](TRZOptions& o) {
    o.CoordSysteem = 1;  // web tiles: the national grid's coordinates go to Mercator
    o.MapTileCache = (map / "cache").string();
    o.TegelServer = adres;
    o.EditModeEnabled = true;
    o.GeenSetFile = true;
  };

  // Over the tiles: every node, cable and house connection of the example in the scene,
  // the tiles drawn under the network, nothing said in the status bar.
  MetKaart(map, instellingen, [&](TNetwerkVenster& v, TRoutaraForm& r, TScriptedUserInterface& ui) {
    r.resize(1100, 760);
    ASSERT_TRUE(WachtOpTegels(r, 20000));
    EXPECT_GT(r.TegelsGeladen(), 0);
    const TKaartScene& s = r.Logica().SceneRecords;
    EXPECT_EQ(s.KnoopCircles.Count, static_cast<int32_t>(v.Netwerk()->KnoopLijst.size()));
    EXPECT_EQ(s.Aansluitpunten.Count, 30);
    EXPECT_GT(s.TakLines.Count, 15 + 30);  // the cables along their routes, the connections to their joints
    // Nothing about the tiles stands in the status bar (at most why the view is flat).
    EXPECT_FALSE(r.StatusTekst(4).startsWith("Geen kaarttegels")) << r.StatusTekst(4).toStdString();
    EXPECT_FALSE(r.StatusTekst(4).contains("laden")) << r.StatusTekst(4).toStdString();
    for (const std::string& verzoek : server->Verzoeken())
      EXPECT_EQ(verzoek.rfind("GET /", 0), 0u) << verzoek;
    // The whole network in view: the station's rail and the far ends of all three streets.
    const QRect kaart(QPoint(0, 0), r.centralWidget()->size());
    for (const char* naam : {"LS-rek Kerkpad", "Kerkstraat mof 5", "Molenweg mof 5", "Populierenlaan mof 5"}) {
      const TKnooppunt* k = Knoop(v, naam);
      ASSERT_NE(k, nullptr) << naam;
      EXPECT_TRUE(kaart.contains(OpScherm(r, *k))) << naam;
    }
    const QImage img = schermafdruk::Schermafdruk(r, "routarageo_tegels");
    EXPECT_EQ(img.size(), QSize(1100, 760));
    const QRect kaartDeel(r.centralWidget()->mapTo(&r, QPoint(0, 0)), r.centralWidget()->size());
    EXPECT_GT(Blauwig(img, kaartDeel), 40000);  // tiles under most of the map
    if (Vlak(r)) EXPECT_GT(TelKleur(img, TegelKleur, 40), 40000);
    // At a joint the map shows the node, not the tile.
    const QPoint p = r.centralWidget()->mapTo(&r, OpScherm(r, *Knoop(v, "Molenweg mof 3")));
    EXPECT_GT(std::abs(img.pixelColor(p).blue() - TegelKleur.blue()) + std::abs(img.pixelColor(p).red() - TegelKleur.red()),
              60);
    r.show();
    (void)ui;
  });
  ASSERT_FALSE(server->Verzoeken().empty());

  // Another day: the tile server gone, the cache emptied.
  server.reset();
  fs::remove_all(map / "cache");
  fs::create_directories(map / "cache");
  MetKaart(map, instellingen, [&](TNetwerkVenster& v, TRoutaraForm& r, TScriptedUserInterface& ui) {
    r.resize(1100, 760);
    ASSERT_TRUE(WachtOpTegels(r, 20000));
    EXPECT_EQ(r.TegelsGeladen(), 0);
    EXPECT_EQ(r.StatusTekst(4), "Geen kaarttegels: effen achtergrond");
    QImage img = schermafdruk::Schermafdruk(r, "routarageo_offline");
    r.show();
    const QRect kaartDeel(r.centralWidget()->mapTo(&r, QPoint(0, 0)), r.centralWidget()->size());
    EXPECT_LT(Blauwig(img, kaartDeel), 100);  // no tile anywhere
    if (Vlak(r)) EXPECT_GT(TelKleur(img, QColor(236, 236, 230), 4), 40000);  // the plain background

    // Edit mode from the ribbon, then a joint dragged 40 pixels to the east in four steps.
    TRibbon* lint = r.Ribbon();
    lint->TabBalk()->setCurrentIndex(0);
    QAction* bewerk = r.Actie("EditModeActn");
    ASSERT_TRUE(bewerk && bewerk->isEnabled());
    bewerk->trigger();
    ASSERT_TRUE(r.Logica().Acties.Aan("EditModeActn"));
    TKnooppunt* k = Knoop(v, "Kerkstraat mof 3");
    ASSERT_NE(k, nullptr);
    const double gx = k->GX, gy = k->GY;
    const std::size_t stappen = v.UndoSessions.size();
    QWidget* beeld = r.centralWidget();
    const QPoint van = OpScherm(r, *k);
    Muis(beeld, QEvent::MouseButtonPress, van, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) Muis(beeld, QEvent::MouseMove, van + QPoint(10 * i, 0), Qt::LeftButton);
    Muis(beeld, QEvent::MouseButtonRelease, van + QPoint(40, 0), Qt::NoButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(v.UndoSessions.size(), stappen + 1);
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Geografisch bewerken");
    // The node lies where the mouse let go; over web tiles its place is written as longitude
    // and latitude.
    double ex, ey, nx, ny;
    r.Logica().Grondpunt(van.x() + 40, van.y(), ex, ey);
    ConvertToMapCoordinates(1, nx, ny, k->GX, k->GY);
    EXPECT_NEAR(nx, ex, 0.01);
    EXPECT_NEAR(ny, ey, 0.01);
    EXPECT_NEAR(k->GX, 5.6, 0.5);
    EXPECT_NEAR(k->GY, 52.0, 0.5);
    EXPECT_NEAR(OpScherm(r, *k).x(), van.x() + 40, 1.5);
    EXPECT_TRUE(v.Modified);
    img = schermafdruk::Schermafdruk(r, "routarageo_gesleept");
    r.show();
    // The map's undo button puts the node back where it was.
    QToolButton* ongedaan = lint->Knop(1015);
    ASSERT_NE(ongedaan, nullptr);
    ASSERT_TRUE(ongedaan->isEnabled());
    ongedaan->click();
    QCoreApplication::processEvents();
    TKnooppunt* terug = Knoop(v, "Kerkstraat mof 3");
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(terug->GX, gx);  // in the national grid again, as the file has it
    EXPECT_EQ(terug->GY, gy);
    EXPECT_EQ(OpScherm(r, *terug), van);
    EXPECT_EQ(v.UndoSessions.size(), stappen);
    // The network was changed: closing asks to save it; not this time.
    ui.AnswerMessage(mrNo);
  });
}

// Where the node lies on the view as it is drawn: the flat view's map, or the 3D frame.
QPoint OpBeeld(TRoutaraForm& r, const TKnooppunt& k) {
  if (Vlak(r)) return OpScherm(r, k);
  const TKaartScene& s = r.Logica().SceneRecords;
  for (int32_t i = 0; i < s.KnoopCircles.Count; ++i)
    if (s.KnoopCircles[i].KardonObject == &k) {
      double sx, sy;
      const QWidget* w = r.centralWidget();
      if (ProjecteerPunt(s.Frame.View, s.Frame.Proj, w->width(), w->height(), s.KnoopCircles[i].x1, s.KnoopCircles[i].y1,
                         0, sx, sy))
        return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
    }
  return {-1, -1};
}

// The title of the modal window a right click opens (closed again without a choice).
QString ModaalNa(QWidget* beeld, QPoint p, Qt::KeyboardModifiers toetsen) {
  QString titel;
  QObject wacht;
  QTimer::singleShot(400, &wacht, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      titel = m->windowTitle();
      if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    }
  });
  for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(soort, QPointF(p), beeld->mapToGlobal(QPointF(p)), Qt::RightButton,
                  soort == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, toetsen);
    QCoreApplication::sendEvent(beeld, &e);
  }
  QCoreApplication::processEvents();
  return titel;
}

// In result mode a right click on a node shows its details first (Cancel there opens nothing);
// with Ctrl held it goes straight to the node's own dialog.
TEST(RoutaraGeo, ARightClickInResultModeShowsTheDetailsFirst) {
  const fs::path map = EigenMap("routarageo_rechts");
  MetKaart(
      map, Offline(map),
      [&](TNetwerkVenster& v, TRoutaraForm& r, TScriptedUserInterface&) {
        v.MNetbelastingsBerekening(true);
        ASSERT_EQ(v.NetwerkMode, nmResult);
        QCoreApplication::processEvents();
        TKnooppunt* k = Knoop(v, "Molenweg mof 3");
        ASSERT_NE(k, nullptr);
        const QPoint p = OpBeeld(r, *k);
        ASSERT_TRUE(QRect(QPoint(0, 0), r.centralWidget()->size()).contains(p));
        const std::size_t stappen = v.UndoSessions.size();
        EXPECT_EQ(ModaalNa(r.centralWidget(), p, Qt::NoModifier), "Details");
        EXPECT_EQ(v.UndoSessions.size(), stappen);  // cancelled: no dialog after it, nothing recorded
        const QString dialoog = ModaalNa(r.centralWidget(), p, Qt::ControlModifier);
        EXPECT_FALSE(dialoog.isEmpty());
        EXPECT_NE(dialoog, "Details");
        EXPECT_EQ(v.UndoSessions.size(), stappen);  // its Cancel drops the session it opened
      });
}

// A mouse action of a person on a tree node: a click, or a double click.
void OpBoom(QTreeWidget* boom, QTreeWidgetItem* item, bool dubbel) {
  boom->scrollToItem(item);
  const QPoint p = boom->visualItemRect(item).center();
  QWidget* vlak = boom->viewport();
  auto stuur = [&](QEvent::Type soort, Qt::MouseButtons knoppen) {
    QMouseEvent e(soort, QPointF(p), vlak->mapToGlobal(QPointF(p)), Qt::LeftButton, knoppen, Qt::NoModifier);
    QCoreApplication::sendEvent(vlak, &e);
  };
  stuur(QEvent::MouseButtonPress, Qt::LeftButton);
  stuur(QEvent::MouseButtonRelease, Qt::NoButton);
  if (dubbel) {
    stuur(QEvent::MouseButtonDblClick, Qt::LeftButton);
    stuur(QEvent::MouseButtonRelease, Qt::NoButton);
  }
  QCoreApplication::processEvents();
}

TNetwerkVenster* VensterVan(const std::string& bestand) {
  for (TNetwerkVensterPoort* p : KardonForm->NetwerkVensters())
    if (auto* v = dynamic_cast<TNetwerkVenster*>(p); v && v->Netwerk() && v->Netwerk()->FileNaam == bestand) return v;
  return nullptr;
}

// The panel "Netlocaties" lists a net-location file's stations by region; a double click on a
// station opens its network in a window of its own, a click shows the station's sheet there,
// and another double click closes the network again.
TEST(RoutaraGeo, TheNetLocationPanelOpensAStationsNetworkAndShowsItsSheet) {
  const fs::path map = EigenMap("routarageo_netlocaties");
  const fs::path netwerk = map / "station-akkerweg.wnf";
  fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf", netwerk);
  const fs::path nlf = map / "stations.nlf";
  std::ofstream(nlf) << "[Netlocaties]\r\n1=0 'Oost' 'AKW' 'Akkerweg' \"" << netwerk.string()
                     << "\" 5.6268 52.0056 'Straten' 255\r\n";
  MetKaart(
      map, Offline(map),
      [&](TNetwerkVenster&, TRoutaraForm& r, TScriptedUserInterface&) {
        TKaartPaneelForm* paneel = r.Paneel();
        QTreeWidget* boom = paneel->Netlocaties();
        EXPECT_FALSE(boom->isVisibleTo(paneel));  // no file yet: no tree
        ASSERT_TRUE(r.Logica().LoadNetlocatieFile(nlf.string()));
        paneel->ZetIngeklapt(5, false);
        QCoreApplication::processEvents();
        ASSERT_TRUE(boom->isVisibleTo(paneel));
        ASSERT_EQ(boom->topLevelItemCount(), 1);
        QTreeWidgetItem* regio = boom->topLevelItem(0);
        EXPECT_EQ(regio->text(0), "Oost");
        ASSERT_EQ(regio->childCount(), 1);
        QTreeWidgetItem* station = regio->child(0);
        EXPECT_EQ(station->text(0), "Akkerweg (AKW)");
        EXPECT_TRUE(station->icon(0).isNull());
        // Opened by a double click, on its sheet.
        const std::size_t vensters = KardonForm->NetwerkVensters().size();
        OpBoom(boom, station, true);
        TNetwerkVenster* open = VensterVan(netwerk.string());
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(KardonForm->NetwerkVensters().size(), vensters + 1);
        ASSERT_NE(open->ActiveSheet, nullptr);
        EXPECT_EQ(open->ActiveSheet->Naam, "Straten");
        station = boom->topLevelItem(0)->child(0);
        EXPECT_FALSE(station->icon(0).isNull());  // its network is open
        r.show();
        const QImage img = schermafdruk::Schermafdruk(r, "routara_netlocaties");
        r.show();
        const QRect vak(boom->mapTo(&r, boom->visualItemRect(station).topLeft()), boom->visualItemRect(station).size());
        EXPECT_TRUE(QRect(QPoint(0, 0), img.size()).contains(vak));
        // Another sheet in that window; a click on the station shows the station's again.
        for (TSheet* b : open->Netwerk()->SheetLijst)
          if (b && b->Naam == "Station") open->ShowSheetByName(b->Naam);
        ASSERT_EQ(open->ActiveSheet->Naam, "Station");
        OpBoom(boom, station, false);
        EXPECT_EQ(open->ActiveSheet->Naam, "Straten");
        // Closed by another double click.
        OpBoom(boom, boom->topLevelItem(0)->child(0), true);
        EXPECT_EQ(VensterVan(netwerk.string()), nullptr);
        EXPECT_EQ(KardonForm->NetwerkVensters().size(), vensters);
        EXPECT_TRUE(boom->topLevelItem(0)->child(0)->icon(0).isNull());
      });
}

}  // namespace
}  // namespace routarageo_gui_test
}  // namespace wexa
