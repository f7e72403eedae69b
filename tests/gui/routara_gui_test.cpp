// The map window as a person sees it: a network over the tiles of a loopback tile server, and
// with no server a plain background that says why.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <atomic>
#include <filesystem>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/kaartsoapnep.h"
#include "core/windows/map/tegels.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/glyphen.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "gui/map/fnetlocatie.h"
#include "gui/map/frzinfo.h"
#include "gui/map/funomfilter.h"
#include "core/windows/map/unomfilter.h"
#include <QtWidgets/QListWidget>
#include "core/windows/map/netlocatiedialoog.h"
#include "gui/numericedit.h"
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include "kaarttegelhulp.h"
#include "lusserver.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "toetsenbord.h"
#include "gui/qtui.h"
#include "testmappen.h"
#include <QtWidgets/QMainWindow>

namespace wexa {
namespace routara_gui_test {
namespace {

namespace fs = std::filesystem;

// A tile of one pale colour with a darker border, as PNG bytes.
std::string TegelPng() {
  QImage img(256, 256, QImage::Format_RGB32);
  img.fill(QColor(170, 211, 223));
  QPainter p(&img);
  p.setPen(QColor(120, 160, 170));
  p.drawRect(0, 0, 255, 255);
  p.end();
  return kaarttest::AlsPng(img);
}

struct Netwerk {
  TNetwerk* n = CreateNetwork();
  Netwerk() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    TKnooppunt* vorige = nullptr;
    for (int i = 0; i < 8; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;  // navy: the nodes take their own colour
      k->GX = 155000 + 150.0 * i;
      k->GY = 463000 + (i % 2 ? 120.0 : 0.0);
      if (vorige) {
        TTak* t = CreateBranch(n, 2, vorige, k);
        t->ForceUndeleted = true;
        n->TakLijst.push_back(t);
      }
      vorige = k;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

bool Wacht(TRoutaraForm& f, int ms) { return kaarttest::WachtOpTegels(f, ms); }
// The window opened on the network, its first tiles in.
bool OpenMetTegels(TRoutaraForm& f, TKaartNetwerkVenster& venster) {
  kaarttest::OpenOp(f, venster);
  return Wacht(f, 20000) && f.TegelsGeladen() > 0;
}
using kaarttest::TelKleur;

TEST(RoutaraVenster, TheNetworkOverTilesAndOfflineOverAPlainBackground) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string png = TegelPng();
  test::TLusServer server([&](const std::string& v) {
    return v.find(".png") != std::string::npos ? test::TLusServer::Http(200, "image/png", png)
                                               : test::TLusServer::Http(404, "text/plain", "nee");
  });
  const fs::path cache = test::RunMap() / "routara_gui_test";
  kaarttest::TegelOpties(cache, server.Adres);
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  {
    TRoutaraForm f;
    ASSERT_TRUE(OpenMetTegels(f, venster));
    EXPECT_GT(f.Logica().SceneRecords.KnoopCircles.Count, 7);
    const QImage img = schermafdruk::Schermafdruk(f, "routara_tegels");
    EXPECT_GT(TelKleur(img, QColor(170, 211, 223), 40), 1000);  // tiles under the veil
    EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);        // the nodes
    // No offline message; where the display has no OpenGL the reason it draws flat stays.
    EXPECT_FALSE(f.StatusTekst(4).startsWith("Geen kaarttegels")) << f.StatusTekst(4).toStdString();
    EXPECT_FALSE(server.Verzoeken().empty());
  }
  // No tile server and an empty cache: the network on a plain background, and the reason.
  kaarttest::TegelOpties(cache, "http://127.0.0.1:1");
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  ASSERT_TRUE(Wacht(f, 20000));
  EXPECT_EQ(f.TegelsGeladen(), 0);
  EXPECT_TRUE(f.StatusTekst(4).startsWith("Geen kaarttegels")) << f.StatusTekst(4).toStdString();
  const QImage img = schermafdruk::Schermafdruk(f, "routara_offline");
  EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);
  EXPECT_GT(TelKleur(img, QColor(236, 236, 230), 4), 1000);  // the plain background
}

// A tile server lost while the map is open: a pass that brings no tile says so, though tiles
// came before; when the server is back, the first tile that comes takes the message back,
// not the end of its pass.
TEST(RoutaraVenster, ATileServerLostAndBackIsSaidAndUnsaid) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string png = TegelPng();
  enum Stand { Aan, Weg, Terug };
  std::atomic<int> stand = Aan;
  std::atomic<int> beantwoord = 0;
  test::TLusServer server([&](const std::string& v) {
    if (v.find(".png") == std::string::npos) return test::TLusServer::Http(404, "text/plain", "nee");
    if (stand == Weg) return test::TLusServer::Http(503, "text/plain", "weg");
    if (stand == Terug && beantwoord++ > 0) return std::string();  // the rest of the pass stays on its way
    return test::TLusServer::Http(200, "image/png", png);
  });
  kaarttest::TegelOpties(test::RunMap() / "routara_gui_test_weg", server.Adres);
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  TRoutaraForm f;
  ASSERT_TRUE(OpenMetTegels(f, venster));
  EXPECT_NE(f.StatusTekst(4).toStdString(), "Geen kaarttegels: effen achtergrond");
  // Gone: a level not fetched before comes with no tile.
  stand = Weg;
  const int32_t zl = f.Logica().Beeld.zl;
  f.Actie("ZoomOutActn")->trigger();
  f.Actie("ZoomOutActn")->trigger();
  ASSERT_NE(f.Logica().Beeld.zl, zl);
  ASSERT_TRUE(Wacht(f, 20000));
  EXPECT_EQ(f.StatusTekst(4).toStdString(), "Geen kaarttegels: effen achtergrond");
  // Back: one tile comes while the others are still on their way.
  stand = Terug;
  const int geladen = f.TegelsGeladen();
  f.Actie("ZoomOutActn")->trigger();
  f.Actie("ZoomOutActn")->trigger();
  QElapsedTimer t;
  t.start();
  while (f.TegelsGeladen() == geladen && t.elapsed() < 20000) {
    QCoreApplication::processEvents();
    f.VerwerkTegels();
    QThread::msleep(20);
  }
  ASSERT_GT(f.TegelsGeladen(), geladen);
  EXPECT_FALSE(f.TegelsKlaar());
  EXPECT_NE(f.StatusTekst(4).toStdString(), "Geen kaarttegels: effen achtergrond");
}

// A tile server that takes the requests and does not answer: while the tiles are on their way
// their places show the hatched fetching picture, not a bare background that reads as "no
// map here"; closing the window does not wait for them.
TEST(RoutaraVenster, TilesOnTheirWayShowTheFetchingPicture) {
  schermafdruk::ZorgVoorApplicatie();
  test::TLusServer server([](const std::string&) { return std::string(); });
  kaarttest::TegelOpties(test::RunMap() / "routara_gui_test_onderweg", server.Adres);
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  QElapsedTimer t;
  t.start();
  while (server.Verzoeken().empty() && t.elapsed() < 10000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  ASSERT_FALSE(server.Verzoeken().empty());
  f.VerwerkTegels();
  EXPECT_EQ(f.TegelsGeladen() + f.TegelsMislukt(), 0);
  const QImage img = schermafdruk::Schermafdruk(f, "routara_tegels_onderweg");
  EXPECT_GT(TelKleur(img, QColor(212, 212, 204), 6), 300);  // the hatch of the fetching picture
  EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);      // the nodes over it
  EXPECT_FALSE(f.StatusTekst(4).startsWith("Geen kaarttegels"));
}

// The provider's mapping service that fails every map image: after six failures the map is
// given up. Its tiles show the not-available picture (not the fetching one, not a bare
// background), the status bar says why, the route commands that need the service go grey, and
// a view of another level asks the service nothing more.
TEST(RoutaraVenster, TheProvidersMapGivenUpShowsTilesNotAvailableAndSaysWhy) {
  schermafdruk::ZorgVoorApplicatie();
  std::atomic<int> kaartVragen = 0;
  test::TLusServer server([&](const std::string& v) {
    if (v.find("/GetMap\"") != std::string::npos) ++kaartVragen;
    return test::TLusServer::Http(500, "text/plain", "kapot");
  });
  const fs::path cache = test::RunMap() / "routara_gui_test_kaartdienst";
  kaarttest::TegelOpties(cache, "http://127.0.0.1:1");
  RZGlobalOptions.CoordSysteem = 0;
  RZGlobalOptions.DienstServer = server.Adres;
  RZGlobalOptions.DienstNamespace = test::kKaartNs;
  RZGlobalOptions.DienstToken = "abc";
  RZGlobalOptions.DienstVerbindMs = 2000;
  RZGlobalOptions.DienstTijdMs = 5000;
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  {
    TRoutaraForm f;
    kaarttest::OpenOp(f, venster);
    ASSERT_TRUE(Wacht(f, 20000));
    EXPECT_GE(kaartVragen.load(), 6);
    EXPECT_FALSE(f.Logica().FalkMapAvailable);
    EXPECT_EQ(f.TegelsGeladen(), 0);
    EXPECT_EQ(f.StatusTekst(4).toStdString(), "Kaartbeelden van de kaartdienst niet kunnen ophalen; kaart niet beschikbaar");
    EXPECT_FALSE(f.Actie("ABRouteActn")->isEnabled());
    EXPECT_FALSE(f.Actie("KnptRouteActn")->isEnabled());
    const QImage img = schermafdruk::Schermafdruk(f, "routara_kaart_niet_beschikbaar");
    EXPECT_GT(TelKleur(img, QColor(206, 178, 168), 12), 300);  // the crosses and frames of the tiles
    EXPECT_LT(TelKleur(img, QColor(212, 212, 204), 3), 50);    // no fetching hatch
    EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);       // the nodes over them
    f.show();
    // Another level: from the caches alone, which lack it; still not available, still said.
    const int gevraagd = kaartVragen;
    const int32_t zl = f.Logica().Beeld.zl;
    for (int i = 0; i < 4 && f.Logica().Beeld.zl == zl; ++i) f.Actie("ZoomOutActn")->trigger();
    ASSERT_NE(f.Logica().Beeld.zl, zl);
    ASSERT_TRUE(Wacht(f, 20000));
    EXPECT_EQ(kaartVragen.load(), gevraagd);
    EXPECT_EQ(f.StatusTekst(4).toStdString(), "Kaartbeelden van de kaartdienst niet kunnen ophalen; kaart niet beschikbaar");
    EXPECT_GT(TelKleur(schermafdruk::Schermafdruk(f, "routara_kaart_niet_beschikbaar_uit"), QColor(206, 178, 168), 12), 300);
  }
  ZetProviderKaartBron({});
}

// The map opened from the main window on a network whose coordinates it cannot place: the box
// that says so opens over the map, not over the main window, and after it the map is the
// window in front.
TEST(RoutaraVenster, ANetworkTheMapCannotPlaceIsSaidOverTheMapWhichStaysInFront) {
  schermafdruk::ZorgVoorApplicatie();
  QMainWindow hoofd;
  hoofd.resize(400, 300);
  hoofd.show();
  hoofd.activateWindow();
  QCoreApplication::processEvents();
  TQtUserInterface ui(&hoofd, nullptr, nullptr);
  TUserInterfaceScope scope(ui);
  Netwerk net;
  net.n->FileNaam = "/netten/elders.wnf";
  for (TKnooppunt* k : net.n->KnoopLijst) k->GX = 900000, k->GY = 9000000;
  test::TNepKaartVenster venster(net.n);
  kaarttest::TegelOpties(test::RunMap() / "routara_gui_test_buiten", "http://127.0.0.1:1");
  QWidget* ouder = nullptr;
  toetsenbord::TPersoon persoon({toetsenbord::OkOpMelding(ouder)});
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  EXPECT_TRUE(persoon.Klaar());
  EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{"De coördinaten van het netwerk elders.wnf liggen buiten het "
                                                        "gebied van de kaart; het netwerk kan niet op de kaart worden "
                                                        "getoond."});
  EXPECT_EQ(ouder, &f);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &f);
  f.hide();
}

// The mouse resting on a node: the node ringed and its name in a box beside the mouse; on a
// line with Ctrl: the list of the lines under the mouse.
TEST(RoutaraVenster, PointingShowsTheNodesNameAndCtrlTheListOfLines) {
  schermafdruk::ZorgVoorApplicatie();
  Netwerk net;
  for (std::size_t i = 0; i < net.n->KnoopLijst.size(); ++i) net.n->KnoopLijst[i]->Naam = "Kast " + std::to_string(i + 1);
  for (std::size_t i = 0; i < net.n->TakLijst.size(); ++i) net.n->TakLijst[i]->Naam = "Kabel " + std::to_string(i + 1);
  test::TNepKaartVenster venster(net.n);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  TRoutaraForm f;
  f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.resize(1000, 700);
  f.Open();
  Wacht(f, 5000);
  QWidget* kaart = f.centralWidget();
  auto beweeg = [&](double gx, double gy) {
    double sx, sy;
    MapToScreen(f.Logica().Beeld, sx, sy, gx, gy);
    const QPointF p(std::round(sx), std::round(sy));
    QMouseEvent e(QEvent::MouseMove, p, kaart->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kaart, &e);
    return p.toPoint();
  };
  const TKnooppunt* k = net.n->KnoopLijst[3];
  const QPoint muis = beweeg(k->IX, k->IY);
  ASSERT_EQ(f.Logica().Wijzen.PointedKnooppunt, k);
  EXPECT_NE(f.Logica().Wijzen.Hint().find("Kast 4"), std::string::npos);
  QImage img = schermafdruk::Schermafdruk(f, "routara_wijzen_knoop");
  // The hint box (pale yellow) lies right below the mouse, inside the window.
  const QPoint inKaart = kaart->mapTo(&f, muis);
  const QImage rond = img.copy(QRect(inKaart + QPoint(12, 18), QSize(60, 14)));
  EXPECT_GT(TelKleur(rond, QColor(255, 255, 225), 3), 40);
  // The middle of the first line, with Ctrl held at the next blink: the list of lines.
  const TKnooppunt *a = net.n->KnoopLijst[0], *b = net.n->KnoopLijst[1];
  beweeg((a->IX + b->IX) / 2, (a->IY + b->IY) / 2);
  beweeg((a->IX + b->IX) / 2 + 0.5, (a->IY + b->IY) / 2);
  ASSERT_EQ(f.Logica().Wijzen.PointedKardonObjects.size(), 1u);
  f.Logica().Wijzen.BlinkStap(true);
  ASSERT_TRUE(f.Logica().Wijzen.bPopupWindow);
  EXPECT_NE(f.Logica().Wijzen.LijstRijen().at(0).find("Kabel 1"), std::string::npos);
  img = schermafdruk::Schermafdruk(f, "routara_wijzen_lijst");
  EXPECT_GT(f.Logica().Wijzen.PointedInfoWidth, 60);  // wide enough for its text
}

TEST(RoutaraVenster, TheAboutBoxAndTheIntroCarryTheMapModesVersion) {
  schermafdruk::ZorgVoorApplicatie();
  TRZAboutBox info;
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.VersieLabel->text().toStdString(), "Versie " + RZVersionText);
  schermafdruk::Schermafdruk(info, "routara_info");
  auto* intro = new TRZIntroForm();
  QPointer<TRZIntroForm> nog(intro);
  intro->setAttribute(Qt::WA_DeleteOnClose);
  intro->show();
  EXPECT_EQ(intro->size(), QSize(751, 450));
  EXPECT_TRUE(intro->VersieLabel->text().endsWith(QString::fromStdString(RZVersionText)));
  EXPECT_TRUE(intro->rect().contains(intro->VersieLabel->geometry()));
  EXPECT_TRUE(intro->Timer1->isActive());
  schermafdruk::Schermafdruk(*intro, "routara_intro");
  // It closes itself (after a second) even when nothing else happens.
  QElapsedTimer t;
  t.start();
  while (nog && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(nog.isNull());
}

TEST(RoutaraVenster, TheNetLocationDialogShowsTheStationAndKeepsItOpenOnAnError) {
  schermafdruk::ZorgVoorApplicatie();
  TNetlocaties lijst;
  TStation s;
  s.Omschrijving = "Onderstation Hoogland", s.Naam = "HGL", s.RegioCode = "Utrecht", s.X = 155123.5, s.Y = 463456;
  s.KnfBestand = "/netten/hoogland.wnf", s.TabbladNaam = "Blad 1", s.Kleur = 0x0000FF;
  TNetlocatieDialoog d;
  d.SetUp(&s, lijst, 0, 0, nullptr);
  TNetlocatieForm f(d);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Netlocatie wijzigen");
  EXPECT_EQ(f.NaamEdit->text(), "HGL");
  EXPECT_EQ(f.cbxTabbladNaam->currentText(), "Blad 1");
  EXPECT_GE(f.NetwerkbestandEdit->width(), f.NetwerkbestandEdit->fontMetrics().horizontalAdvance(f.NetwerkbestandEdit->text()));
  schermafdruk::Schermafdruk(f, "routara_netlocatie");
  // An empty region: the error, the dialog stays, the station is untouched.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.AnswerMessage(mrOk);
  f.show();  // shown again after the picture
  f.RegioEdit->clear();
  f.OKButton->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(s.RegioCode, "Utrecht");
  EXPECT_EQ(ui.Asked.back().Text, "Geen regio ingevuld");
  f.RegioEdit->setText("Zuid");
  f.OKButton->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(s.RegioCode, "Zuid");
}

// The map's font as the labels take it: "Š€Œ" (characters the files hold beyond Latin-1) are
// three glyphs with ink of their own, not blanks; "Ł", which the files hold as "?", draws as
// "?" and not as the "A" of its low byte.
TEST(RoutaraVenster, TheLabelFontDrawsEveryCharacterTheFilesCanHold) {
  schermafdruk::ZorgVoorApplicatie();
  const QImage beeld = KaartLetterBeeld();
  ASSERT_EQ(beeld.size(), QSize(1024, 1024));
  {
    // White on a dark ground, as it lies over a map, for a person to look at.
    QImage getoond(beeld.size(), QImage::Format_RGB32);
    getoond.fill(QColor(40, 60, 80));
    QPainter p(&getoond);
    p.drawImage(0, 0, beeld);
    p.end();
    EXPECT_TRUE(
        getoond.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_letters.png").string())));
  }
  const auto cel = [&beeld](char32_t c) {
    const TGlyphRect r = GetGlyphRect(c);
    return beeld.copy(QRectF(r.uL * beeld.width(), r.vT * beeld.height(), beeld.width() / 16.0, beeld.height() / 16.0)
                          .toRect());
  };
  const auto inkt = [](const QImage& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) n += qAlpha(c.pixel(x, y)) > 128;
    return n;
  };
  for (const char32_t c : {U'\u0160', U'\u20AC', U'\u0152', U'\u017E', U'A'}) EXPECT_GT(inkt(cel(c)), 100) << int(c);
  EXPECT_NE(cel(U'\u0160'), cel(U'S'));  // the caron is drawn
  EXPECT_NE(cel(U'\u20AC'), cel(U'\u0152'));
  EXPECT_EQ(cel(U'\u0141'), cel(U'?'));
  EXPECT_NE(cel(U'\u0141'), cel(U'A'));
}

TEST(RoutaraVenster, TheVoltageFilterDialogChecksAndUnchecksItsRows) {
  schermafdruk::ZorgVoorApplicatie();
  std::vector<TUnomFilterRij> rijen = {{"0.4 kV", true}, {"10 kV", false}, {"Uit bedrijf", true}};
  TRZUnomFilterForm f(rijen);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Spanningfilter");
  ASSERT_EQ(f.FilterCheckListBox->count(), 3);
  EXPECT_EQ(f.FilterCheckListBox->item(1)->checkState(), Qt::Unchecked);
  schermafdruk::Schermafdruk(f, "routara_spanningfilter");
  f.show();
  f.findChild<QPushButton*>("SpeedButton1")->click();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.FilterCheckListBox->item(i)->checkState(), Qt::Checked);
  EXPECT_FALSE(rijen[1].Checked);  // only OK writes back
}

}  // namespace
}  // namespace routara_gui_test
}  // namespace wexa
