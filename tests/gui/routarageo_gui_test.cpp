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
#include <QtGui/QKeyEvent>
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
#include <iomanip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engineering/geo.h"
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
#include "testmappen.h"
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
  const fs::path map = test::RunMap() / (naam + "_" + QGuiApplication::platformName().toStdString());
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

// Waits, events going, until the window is the active one.
bool Actief(QWidget& w) {
  w.raise();
  w.activateWindow();
  QElapsedTimer t;
  t.start();
  while (QApplication::activeWindow() != &w && t.elapsed() < 3000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  return QApplication::activeWindow() == &w;
}

// A key as it comes from the keyboard into the window in front: to its focused widget.
void Toets(QWidget& venster, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* doel = QApplication::focusWidget() && QApplication::focusWidget()->window() == &venster
                      ? QApplication::focusWidget()
                      : &venster;
  for (QEvent::Type soort : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(soort, toets, mod);
    QCoreApplication::sendEvent(doel, &e);
  }
  QCoreApplication::processEvents();
}

// With the map window in front each key its commands name runs the map's own command, never
// the main window's command of the same key: the options, help, the search, the net-location
// file opened and saved, the drag undone (the selection left as it was), back to the main
// window. There Ctrl+S saves the network again. A net location's label box is where the press
// takes the station.
TEST(RoutaraToetsen, TheWindowInFrontTakesItsOwnKeys) {
  const fs::path map = EigenMap("routaratoetsen");
  const fs::path nlf = map / "stations.nlf";
  auto opties = [&](TRZOptions& o) {
    Offline(map)(o);
    o.EditModeEnabled = true;
  };
  MetKaart(map, opties, [&](TNetwerkVenster& v, TRoutaraForm& r, TScriptedUserInterface& ui) {
    TKardonForm& hoofd = *KardonForm;
    TKaartVenster& k = r.Logica();
    r.resize(1100, 760);
    QCoreApplication::processEvents();
    QWidget* beeld = r.centralWidget();
    // A net location at an empty place of the view, read from its file.
    double gx, gy, lat, lon;
    k.Grondpunt(200, 200, gx, gy);
    ConvertMercatorToWGS84(lat, lon, gx, gy);
    std::ofstream(nlf) << std::setprecision(12) << "[Netlocaties]\r\n1=0 'Oost' 'AKW' 'Akkerweg' \""
                       << (map / "lv-geo-example.wnf").string() << "\" " << lon << " " << lat << " '' 255\r\n";
    ASSERT_TRUE(k.LoadNetlocatieFile(nlf.string()));
    r.Actie("EditModeActn")->trigger();
    ASSERT_TRUE(k.Acties.Aan("EditModeActn"));
    // Taken by the middle of its label, over the name, and dragged 40 pixels to the east.
    const QPoint midden(200 + 14, 200 + 8);
    Muis(beeld, QEvent::MouseMove, midden, Qt::NoButton);
    EXPECT_EQ(k.Wijzen.nPointedStation, 0);
    Muis(beeld, QEvent::MouseButtonPress, midden, Qt::LeftButton);
    EXPECT_EQ(k.KaartSelectedStation, k.Netlocaties.Stations[0].get());
    for (int i = 1; i <= 4; ++i) Muis(beeld, QEvent::MouseMove, midden + QPoint(10 * i, 0), Qt::LeftButton);
    Muis(beeld, QEvent::MouseButtonRelease, midden + QPoint(40, 0), Qt::NoButton);
    double ex, ey, elat, elon;
    k.Grondpunt(midden.x() + 40, midden.y(), ex, ey);
    ConvertMercatorToWGS84(elat, elon, ex, ey);
    EXPECT_NEAR(k.Netlocaties.Stations[0]->X, elon, 1e-9);
    ASSERT_TRUE(r.Actie("SaveActn")->isEnabled());
    // A joint selected by a click on it.
    TKnooppunt* gekozen = Knoop(v, "Kerkstraat mof 1");
    ASSERT_NE(gekozen, nullptr);
    Muis(beeld, QEvent::MouseButtonPress, OpScherm(r, *gekozen), Qt::LeftButton);
    Muis(beeld, QEvent::MouseButtonRelease, OpScherm(r, *gekozen), Qt::NoButton);
    ASSERT_TRUE(gekozen->Selected);

    // The map's hooks that open its own windows, counted instead.
    int optiesGetoond = 0, helpGetoond = 0;
    k.ToonOpties = [&] { ++optiesGetoond; return false; };
    k.ToonHelp = [&] { ++helpGetoond; };
    QStringList modaal;  // a modal window a key opens is closed as Escape would
    QTimer sluiter;
    sluiter.setInterval(40);
    QObject::connect(&sluiter, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modaal << d->metaObject()->className();
        d->reject();
      }
    });
    sluiter.start();
    int hoofdActies = 0;
    for (QAction* a : hoofd.actions()) QObject::connect(a, &QAction::triggered, &sluiter, [&] { ++hoofdActies; });
    struct TSleutel {
      const char* actie;
      int toets;
      Qt::KeyboardModifiers mod;
      bool aan;  // offered in this window (the picture and the fireworks need the 3D view)
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const TSleutel sleutels[] = {
        {"RZOptiesActn", Qt::Key_F11, {}, true},    {"HelpActn", Qt::Key_F1, {}, true},
        {"ZoekenActn", Qt::Key_F, ctrl, true},      {"FileOpen1", Qt::Key_O, ctrl, true},
        {"ZoomInActn", Qt::Key_Plus, {}, true},     {"ZoomInActn", Qt::Key_Equal, {}, true},
        {"ZoomOutActn", Qt::Key_Minus, {}, true},   {"ZoomSelectedActn", Qt::Key_9, {}, true},
        {"ZoomNetwerkActn", Qt::Key_0, {}, true},   {"SaveActn", Qt::Key_S, ctrl, true},
        {"BeeldOpslaanActn", Qt::Key_B, ctrl, !Vlak(r)}, {"FireWorksActn", Qt::Key_F3, {}, !Vlak(r)},
        {"ReturnKardonActn", Qt::Key_F10, {}, true}};
    for (const TSleutel& t : sleutels) {
      ASSERT_TRUE(Actief(r)) << t.actie;
      QAction* a = r.Actie(t.actie);
      ASSERT_NE(a, nullptr) << t.actie;
      EXPECT_EQ(a->isEnabled(), t.aan) << t.actie;
      const bool aan = a->isEnabled();
      int keer = 0;
      QObject c;
      QObject::connect(a, &QAction::triggered, &c, [&] { ++keer; });
      Toets(r, t.toets, t.mod);
      EXPECT_EQ(keer, aan ? 1 : 0) << t.actie << " " << QKeySequence(t.toets | t.mod).toString().toStdString();
      EXPECT_EQ(hoofdActies, 0) << "the main window took " << t.actie << "'s key";
    }
    sluiter.stop();
    EXPECT_EQ(optiesGetoond, 1);
    EXPECT_EQ(helpGetoond, 1);
    EXPECT_EQ(modaal, QStringList{"wexa::TRoutarazoekForm"});
    ASSERT_FALSE(ui.Asked.empty());
    bool openGevraagd = false;
    for (const auto& a : ui.Asked)
      openGevraagd = openGevraagd || (a.Kind == TScriptedUserInterface::TAskKind::OpenFile &&
                                      a.Choice.Title == "Open netlocatiebestand");
    EXPECT_TRUE(openGevraagd);
    EXPECT_EQ(QApplication::activeWindow(), &hoofd);  // the F10 key: back to the schematic editor
    // Ctrl+S wrote the moved station into its file.
    EXPECT_FALSE(k.bNetlocatieConfigChanged);
    ASSERT_TRUE(k.LoadNetlocatieFile(nlf.string()));
    ASSERT_EQ(k.Netlocaties.Stations.size(), 1u);
    EXPECT_NEAR(k.Netlocaties.Stations[0]->X, elon, 1e-7);

    // A joint dragged in the map and undone by Ctrl+Z there.
    TKnooppunt* knoop = Knoop(v, "Kerkstraat mof 3");
    ASSERT_NE(knoop, nullptr);
    const double kx = knoop->GX, ky = knoop->GY;
    ASSERT_TRUE(Actief(r));
    const QPoint van = OpScherm(r, *knoop);
    Muis(beeld, QEvent::MouseButtonPress, van, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i) Muis(beeld, QEvent::MouseMove, van + QPoint(0, 10 * i), Qt::LeftButton);
    Muis(beeld, QEvent::MouseButtonRelease, van + QPoint(0, 30), Qt::NoButton);
    ASSERT_NE(knoop->GY, ky);
    ASSERT_TRUE(r.Actie("UndoActn")->isEnabled());
    Toets(r, Qt::Key_Z, ctrl);
    EXPECT_EQ(knoop->GX, kx);
    EXPECT_EQ(knoop->GY, ky);
    // The selection is as it was before the drag.
    EXPECT_TRUE(gekozen->Selected);
    EXPECT_FALSE(knoop->Selected);
    EXPECT_EQ(hoofdActies, 0);

    // In the main window its own Ctrl+S saves the network.
    ASSERT_TRUE(v.Modified);
    const auto voor = fs::last_write_time(map / "lv-geo-example.wnf");
    ASSERT_TRUE(Actief(hoofd));
    int opgeslagen = 0;
    QObject c;
    QObject::connect(hoofd.Actie("FileSaveActn"), &QAction::triggered, &c, [&] { ++opgeslagen; });
    Toets(hoofd, Qt::Key_S, ctrl);
    EXPECT_EQ(opgeslagen, 1);
    EXPECT_FALSE(v.Modified);
    EXPECT_NE(fs::last_write_time(map / "lv-geo-example.wnf"), voor);
  });
}

}  // namespace
}  // namespace routarageo_gui_test
}  // namespace wexa
