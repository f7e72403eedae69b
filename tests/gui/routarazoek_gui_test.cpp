// The map window's search and tour as a person sees them: the search dialog, a found address
// marked on the map from a loopback geocoding service, and the tour's progress window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "core/model/aanmaken.h"
#include "core/model/instellingenmappen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaarttour.h"
#include "core/windows/map/routaraopties.h"
#include "eigenmap.h"
#include "gui/map/froutara.h"
#include "gui/map/frzoek.h"
#include "gui/qtui.h"
#include "gui/voortgang.h"
#include "kaarttegelhulp.h"
#include "lusserver.h"
#include "schermafdruk.h"
#include "toetsenbord.h"

namespace wexa {
namespace routarazoek_gui_test {
namespace {

TEST(RoutaraZoeken, TheDialogKeepsItsLastConfirmationAndEnterConfirms) {
  schermafdruk::ZorgVoorApplicatie();
  TRoutarazoekForm f;
  f.PlaatsEdit->setText("Utrecht");
  f.StraatEdit->setText("Kerkstraat");
  f.NrEdit->setText("12a");
  f.XYEdit->setText("155000,5 ; 463000");
  QTimer::singleShot(0, [&] {
    // The country is fixed to the first; Enter in the coordinate field confirms.
    EXPECT_FALSE(f.LandCbx->isEnabled());
    EXPECT_EQ(f.LandCbx->currentText(), "NL");
    const QImage img = f.grab().toImage();
    img.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_zoeken.png").string()));
    for (QLabel* l : f.findChildren<QLabel*>())
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()) - 1) << l->text().toStdString();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.XYEdit, &enter);
  });
  ASSERT_EQ(f.exec(), QDialog::Accepted);
  EXPECT_EQ(f.Velden.Land, "NL");
  EXPECT_EQ(f.Velden.Plaats, "Utrecht");
  EXPECT_EQ(f.Velden.Nr, "12a");
  EXPECT_DOUBLE_EQ(f.Velden.X, 155000.5);
  EXPECT_DOUBLE_EQ(f.Velden.Y, 463000);
  // Cancel leaves the last confirmation.
  f.PlaatsEdit->setText("Zeist");
  QTimer::singleShot(0, [&] { f.BtnCancel->click(); });
  EXPECT_EQ(f.exec(), QDialog::Rejected);
  EXPECT_EQ(f.Velden.Plaats, "Utrecht");
}

struct Netwerk {
  TNetwerk* n = CreateNetwork();
  Netwerk() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    for (int i = 0; i < 12; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;
      k->Naam = "Kast " + std::to_string(i + 1);
      k->GX = 155000 + 90.0 * (i % 4);
      k->GY = 463000 + 70.0 * (i / 4) + (i % 2) * 20;
      k->Selected = true;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

// Map settings of a search test: no tiles, the services at the server given.
void ZoekOpties(const std::string& server) {
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  RZGlobalOptions.DienstServer = server;
  RZGlobalOptions.DienstNamespace = "urn:kaart";
  RZGlobalOptions.DienstToken = "abc";
}

TEST(RoutaraZoeken, AFoundAddressIsMarkedAndTheViewGoesThere) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string antwoord =
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<GeocodeResponse xmlns=\"urn:kaart\"><GeocodeResult><Locations><MatchedLocation><Address><City>Utrecht</City>"
      "<Street>Kerkstraat</Street><HouseNumber>12</HouseNumber></Address><Coordinate><X>155180.4</X><Y>463070.6</Y>"
      "</Coordinate><Score>1</Score></MatchedLocation></Locations></GeocodeResult></GeocodeResponse></soap:Body>"
      "</soap:Envelope>";
  test::TLusServer server([&](const std::string&) { return test::TLusServer::Http(200, "text/xml", antwoord); });
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  ZoekOpties(server.Adres);
  RZGlobalOptions.CoordSysteem = 0;
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  TZoekVelden z;
  z.Land = "NL";
  z.Plaats = "Utrecht";
  z.Straat = "Kerkstraat";
  z.Nr = "12";
  ZoekLocatie(f.Logica(), f.Diensten(), z);
  QElapsedTimer t;
  t.start();
  // The search answer, and the tiles that are not there (the status says so).
  while ((f.Logica().SceneRecords.PushPins.Count == 0 || f.TegelsMislukt() == 0 || !f.TegelsKlaar()) &&
         t.elapsed() < 10000) {
    QCoreApplication::processEvents();
    f.VerwerkDiensten();
    f.VerwerkTegels();
    QThread::msleep(20);
  }
  ASSERT_EQ(f.Logica().SceneRecords.PushPins.Count, 1);
  const TPushpin& pin = f.Logica().SceneRecords.PushPins[0];
  EXPECT_EQ(pin.Naam, "Kerkstraat 12, Utrecht");
  EXPECT_FLOAT_EQ(pin.x, 155180.0f);
  EXPECT_FLOAT_EQ(pin.y, 463071.0f);
  // The look-up among the requests (the tile workers ask the same host for map images).
  const auto verzoeken = server.Verzoeken();
  const auto zoek = std::find_if(verzoeken.begin(), verzoeken.end(),
                                 [](const std::string& v) { return v.find("/Geocode\"") != std::string::npos; });
  ASSERT_NE(zoek, verzoeken.end());
  EXPECT_NE(zoek->find("<City>Utrecht</City>"), std::string::npos);
  EXPECT_TRUE(f.Logica().Acties["ZoekClearActn"].Enabled);
  const QImage img = schermafdruk::Schermafdruk(f, "routara_zoekresultaat");
  // The magenta pin head lies on the view.
  int magenta = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      magenta += c.red() > 200 && c.green() < 60 && c.blue() > 200;
    }
  EXPECT_GT(magenta, 30);
  f.ZoekWissen();
  EXPECT_EQ(f.Logica().SceneRecords.PushPins.Count, 0);
}

// A look-up that fails: "Locatie", a search term, Enter; the service cannot be reached. The
// message is one Dutch sentence in a box over the map, not over the main window, also when the
// closing search dialog left no window active.
TEST(RoutaraZoeken, AFailedLookUpIsSaidOverTheMap) {
  schermafdruk::ZorgVoorApplicatie();
  QMainWindow hoofd;  // the main window the boxes fall back to
  hoofd.resize(400, 300);
  hoofd.show();
  TQtUserInterface ui(&hoofd, nullptr, nullptr);
  TUserInterfaceScope scope(ui);
  uint16_t poort;  // a port nobody listens on
  {
    test::TLusServer weg([](const std::string&) { return std::string(); });
    poort = weg.Poort;
  }
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  ZoekOpties("http://127.0.0.1:" + std::to_string(poort));
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  QWidget* ouder = nullptr;
  toetsenbord::TStap zoek;
  zoek.Toets = Qt::Key_Return;
  zoek.Eerst = [](QWidget* w) {
    auto* d = qobject_cast<TRoutarazoekForm*>(w);
    ASSERT_NE(d, nullptr);
    toetsenbord::Typ(d->TextEdit, "Kerkpad 3");
  };
  toetsenbord::TStap ok;
  ok.Melding = true;
  ok.Toets = Qt::Key_Return;
  ok.Eerst = [&](QWidget* w) {
    ouder = w->parentWidget();
    w->grab().toImage().save(
        QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_zoeken_mislukt.png").string()));
  };
  toetsenbord::TPersoon persoon({zoek, ok});
  f.ZoekLocatie();
  QApplication::setActiveWindow(nullptr);  // as the closing dialog may leave the desktop
  QElapsedTimer t;
  t.start();
  while (!persoon.Klaar() && t.elapsed() < 10000) {
    QCoreApplication::processEvents();
    f.VerwerkDiensten();
    QThread::msleep(20);
  }
  ASSERT_TRUE(persoon.Klaar());
  EXPECT_EQ(persoon.Meldingen, (std::vector<std::string>{"Er is een fout opgetreden bij het zoeken: de zoekdienst is "
                                                         "niet bereikbaar (geen verbinding met de server)."}));
  EXPECT_EQ(ouder, &f);  // so the focus goes back to the map when it closes
  EXPECT_EQ(f.Logica().SceneRecords.PushPins.Count, 0);
}

// A box of a map command after one of its dialogs (the restart the options ask for, after the
// options dialog closed and left no window active) opens over the map, not over the main
// window, which would come up over the map and take the user's next key.
TEST(RoutaraZoeken, TheRestartAfterTheOptionsIsSaidOverTheMap) {
  schermafdruk::ZorgVoorApplicatie();
  QMainWindow hoofd;
  hoofd.resize(400, 300);
  hoofd.show();
  TQtUserInterface ui(&hoofd, nullptr, nullptr);
  TUserInterfaceScope scope(ui);
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  ZoekOpties("");
  // The settings the restart writes go to a folder of the test's own.
  const std::string start = StartFolder;
  const test::TEigenMap map("routara_herstart");
  StartFolder = map.Path().string() + "/";
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  f.Logica().ToonOpties = [&f] {
    f.Logica().Opties.CoordSysteem = 1 - f.Logica().Opties.CoordSysteem;
    QApplication::setActiveWindow(nullptr);  // as the closing options dialog may leave the desktop
    return true;
  };
  QWidget* ouder = nullptr;
  toetsenbord::TPersoon persoon({toetsenbord::OkOpMelding(ouder)});
  QAction* opties = f.findChild<QAction*>("RZOptiesActn");
  ASSERT_NE(opties, nullptr);
  opties->trigger();
  EXPECT_TRUE(persoon.Klaar());
  EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{"Routara dient opnieuw te worden gestart."});
  EXPECT_EQ(ouder, &f);
  StartFolder = start;
}

TEST(RoutaraTour, TheProgressWindowShowsAndCancelStopsTheRun) {
  schermafdruk::ZorgVoorApplicatie();
  {
    Netwerk net;
    TProgressForm voortgang;
    TQtUserInterface ui(nullptr, nullptr, &voortgang);
    TUserInterfaceScope scope(ui);
    TTourPlanner planner;
    planner.Bestand.clear();
    // A slow routing service: the run is in its routed pass when the picture is taken.
    planner.RouteTijd = [](const TTourPunt&, const TTourPunt&) -> std::optional<double> {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return 60.0;
    };
    bool gezien = false;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (gezien || !voortgang.isVisible() || voortgang.ProgressBar1->value() < 475) return;
      gezien = true;
      const QImage img = voortgang.grab().toImage();
      img.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_tour_voortgang.png").string()));
      EXPECT_TRUE(voortgang.CancelButton->isVisible());
      EXPECT_FALSE(voortgang.Label1->text().isEmpty());
      voortgang.CancelButton->click();
    });
    timer.start();
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlanTourMetVoortgang(planner, *net.n, 154950, 462950));
    EXPECT_TRUE(gezien);
    EXPECT_FALSE(voortgang.isVisible());
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
  }
}

}  // namespace
}  // namespace routarazoek_gui_test
}  // namespace wexa
