// The map's measuring and route modes as a person sees them: a line drawn with the mouse and its
// length in the status bar, a road route from A to B with its labels, and a route along the
// selected nodes; the routing and mapping services are played by a server on 127.0.0.1 (the
// map images it serves are the provider's background). Once in the 3D view through the main
// routine (under an X display), once in the flat view the window draws without OpenGL.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <regex>

#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/kaartsoapnep.h"
#include "core/windows/map/kaartsoap.h"
#include "core/windows/map/tegels.h"
#include "kaarttegelhulp.h"
#include "lusserver.h"
#include "routara3dstart.h"
#include "testmappen.h"

namespace wexa {
namespace routararoute_gui_test {
namespace {

namespace fs = std::filesystem;
using test::TLusServer;

const std::string& kNs = test::kKaartNs;

// A provider map image: pale land with a few streets.
std::string KaartPng() {
  QImage img(500, 500, QImage::Format_RGB32);
  img.fill(QColor(232, 228, 214));
  QPainter p(&img);
  p.setPen(QPen(QColor(255, 255, 255), 9));
  for (int i = 60; i < 500; i += 160) p.drawLine(i, 0, i, 500), p.drawLine(0, i + 40, 500, i + 40);
  p.end();
  return kaarttest::AlsPng(img);
}

// The mapping and routing services: a map image for every tile; for a route, north from A then
// east to B along the road, 10 m/s, one advice at each corner.
class TDiensten {
 public:
  TDiensten()
      : png_(kaartdienst::Base64(KaartPng())), server_([this](const std::string& v) { return Beantwoord(v); }) {}
  std::string Adres() const { return server_.Adres; }
  int Routes() {
    int n = 0;
    for (const std::string& v : server_.Verzoeken()) n += v.find("/Plan\"") != std::string::npos;
    return n;
  }

 private:
  std::string Beantwoord(const std::string& v) {
    if (v.find("/GetMap\"") != std::string::npos)
      return test::SoapAntwoord("GetMap", "<GetMapResult><Image>" + png_ + "</Image><Scale>1</Scale></GetMapResult>");
    std::vector<std::pair<long long, long long>> p;
    static const std::regex r("<X>([-0-9.]+)</X><Y>([-0-9.]+)</Y>");
    for (std::sregex_iterator i(v.begin(), v.end(), r), e; i != e; ++i)
      p.emplace_back(std::llround(std::stod((*i)[1])), std::llround(std::stod((*i)[2])));
    if (p.size() != 2) return TLusServer::Http(400, "text/plain", "?");
    auto c = [](long long x, long long y) {
      return "<Coordinate><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y></Coordinate>";
    };
    auto advies = [&](const char* tekst, long long x, long long y) {
      return std::string("<Direction><AdviceText>") + tekst + "</AdviceText><Type>Route</Type><Distance>0</Distance>"
             "<Time>0</Time>" + c(x, y) + "</Direction>";
    };
    const auto [ax, ay] = p[0];
    const auto [bx, by] = p[1];
    const long long d = std::llabs(by - ay) + std::llabs(bx - ax);
    return test::SoapAntwoord(
        "Plan", "<PlanResult><Distance>" + std::to_string(d) + "</Distance><Time>" + std::to_string(d / 10) +
                    "</Time><Geometry>" + c(ax, ay) + c(ax, by) + c(bx, by) + "</Geometry><Directions>" +
                    advies("Vertrek noordwaarts", ax, ay) + advies("Rechtsaf", ax, by) +
                    advies("Bestemming bereikt", bx, by) + "</Directions></PlanResult>");
  }
  std::string png_;
  TLusServer server_;
};

void ZetDiensten(TRZOptions& o, const std::string& adres) {
  o.DienstServer = adres;
  o.DienstNamespace = kNs;
  o.DienstToken = "abc";
  o.DienstVerbindMs = 2000;
  o.DienstTijdMs = 5000;
}

void KlikOp(QWidget& w, QPoint p, Qt::MouseButton knop = Qt::LeftButton) {
  QMouseEvent druk(QEvent::MouseButtonPress, QPointF(p), w.mapToGlobal(QPointF(p)), knop, knop, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &druk);
  QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), w.mapToGlobal(QPointF(p)), knop, Qt::NoButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &los);
}

// Waits until the route asked for came back (or was said to have failed).
bool WachtOpRoute(TRoutaraForm& f, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents();
    if (!f.Logica().Route.Bezig) return true;
    QThread::msleep(20);
  }
  return false;
}

bool WachtOpTegels(TRoutaraForm& f, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents();
    f.VerwerkTegels();
    if (f.TegelsGeladen() > 0 && f.TegelsKlaar()) return true;
    QThread::msleep(20);
  }
  return false;
}

int Tel(const QImage& img, const std::function<bool(const QColor&)>& is) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += is(img.pixelColor(x, y));
  return n;
}
bool Geel(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }
bool Cyaan(const QColor& c) { return c.red() < 90 && c.green() > 200 && c.blue() > 200; }

std::vector<std::string> Labels(const TKaartVenster& k) {
  std::vector<std::string> l;
  for (int32_t i = 0; i < k.SceneRecords.PushPins.Count; ++i) l.push_back(k.SceneRecords.PushPins[i].Naam);
  return l;
}

void Trigger(TRoutaraForm& f, const char* actie) {
  QAction* a = f.Actie(actie);
  ASSERT_NE(a, nullptr) << actie;
  ASSERT_TRUE(a->isEnabled()) << actie;
  a->trigger();
}

TEST(Routara3D, AMeasuredLineWithItsLengthAndPlannedRoutesWithTheirLabels) {
  TDiensten diensten;
  const std::string overgeslagen = routara3d_start::MetRoutara3D(
      "routararoute_gui_test",
      [&](routara3d_start::TRoutara3D& t) {
        TRoutaraForm& f = t.Kaart;
        TKaartVenster& k = f.Logica();
        QWidget& box = *f.centralWidget();
        // The provider's map images under the network.
        ASSERT_TRUE(WachtOpTegels(f));
        EXPECT_TRUE(k.FalkMapAvailable);
        f.show();
        QCoreApplication::processEvents();

        // Measuring: three clicks, the total in the status bar, the line in yellow.
        Trigger(f, "MeasureModeDrawActn");
        EXPECT_EQ(f.StatusTekst(2), "Opmeten mode");
        for (QPoint p : {QPoint(260, 470), QPoint(560, 430), QPoint(640, 200)}) KlikOp(box, p);
        EXPECT_EQ(k.SceneRecords.MeasuredLines.Count, 3);
        EXPECT_GT(k.Route.MeasuredDistance, 10);
        EXPECT_EQ(f.StatusTekst(3).toStdString(), LengteTekst(k.Route.MeasuredDistance, -1));
        EXPECT_TRUE(f.Actie("ClearMeasuresActn")->isEnabled());
        const QImage meten = schermafdruk::Schermafdruk(f, "routara_3d_meten", QSize(1100, 760));
        f.show();
        QCoreApplication::processEvents();
        EXPECT_GT(Tel(t.Beeld.grabFramebuffer(), Geel), 200);  // the measured line
        EXPECT_FALSE(meten.isNull());

        // From A to B: the measuring ends, the route comes back from the service and is shown
        // with its ends, its first advice and its line; the play control steps the advice.
        Trigger(f, "ABRouteActn");
        EXPECT_FALSE(f.Actie("MeasureModeDrawActn")->isChecked());
        EXPECT_EQ(f.StatusTekst(2), "Route mode: selecteer startpunt");
        KlikOp(box, QPoint(300, 520));
        EXPECT_EQ(f.StatusTekst(2), "Route mode: selecteer eindpunt");
        KlikOp(box, QPoint(780, 260));
        ASSERT_TRUE(WachtOpRoute(f));
        ASSERT_TRUE(k.Film.bRoute) << (t.UI.Asked.empty() ? "" : t.UI.Asked.back().Text);
        EXPECT_EQ(f.StatusTekst(2), "Route mode");
        EXPECT_EQ(Labels(k), (std::vector<std::string>{"Start", "Einde", "Vertrek noordwaarts"}));
        schermafdruk::Schermafdruk(f, "routara_3d_route_ab_start", QSize(1100, 760));  // the advice under "Start"
        KlikOp(box, QPoint(240, 30));  // step forward
        EXPECT_EQ(k.Film.RouteIdx, 1);
        EXPECT_EQ(Labels(k), (std::vector<std::string>{"Start", "Einde", "Rechtsaf"}));
        schermafdruk::Schermafdruk(f, "routara_3d_route_ab", QSize(1100, 760));
        f.show();
        QCoreApplication::processEvents();
        EXPECT_GT(Tel(t.Beeld.grabFramebuffer(), Cyaan), 200);  // the route's line
        EXPECT_EQ(diensten.Routes(), 1);

        // Along the selected nodes: the tour's table is shown and closed, each leg asked.
        // Six nodes spread over the network: every fifth placed one.
        int n = 0, gekozen = 0;
        for (TKnooppunt* kp : t.Netwerk.Netwerk()->KnoopLijst)
          if (kp) kp->Selected = kp->GX != 0 && n++ % 5 == 0 && gekozen++ < 6;
        ASSERT_EQ(gekozen, 6);
        QTimer sluiter;
        QObject::connect(&sluiter, &QTimer::timeout, [] {
          if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        sluiter.start(100);
        Trigger(f, "KnptRouteActn");
        EXPECT_FALSE(k.Acties["ABRouteActn"].Checked);
        EXPECT_EQ(f.StatusTekst(2), "Route mode: selecteer een vertrekpunt");
        KlikOp(box, QPoint(150, 540));
        ASSERT_TRUE(WachtOpRoute(f));
        sluiter.stop();
        ASSERT_TRUE(k.Film.bRoute) << (t.UI.Asked.empty() ? "" : t.UI.Asked.back().Text);
        EXPECT_EQ(k.Route.MultiRoute.size(), 7u);  // from the start along six nodes and back
        EXPECT_GE(diensten.Routes(), 1 + 7);     // the tour's travel times, then the seven legs
        KlikOp(box, QPoint(240, 30));
        EXPECT_EQ(k.Film.RouteIdx, 1);
        EXPECT_EQ(Labels(k), (std::vector<std::string>{"Begin", "Start", "Einde"}));
        schermafdruk::Schermafdruk(f, "routara_3d_route_knpt", QSize(1100, 760));
        f.show();
        QCoreApplication::processEvents();
        EXPECT_GT(Tel(t.Beeld.grabFramebuffer(), Cyaan), 50);
        Trigger(f, "KnptRouteActn");  // off: the route goes
        EXPECT_FALSE(k.Film.bRoute);
        EXPECT_EQ(k.SceneRecords.MeasuredLines.Count, 0);
      },
      {}, [&](TRZOptions& o) { ZetDiensten(o, diensten.Adres()); });
  ZetProviderKaartBron({});
  if (!overgeslagen.empty()) GTEST_SKIP() << overgeslagen;
}

// The flat view (no OpenGL): the measured line and a route from A to B over the provider's
// map images.
TEST(RoutaraVenster, TheFlatViewShowsAMeasuredLineAndARouteWithItsLabels) {
  schermafdruk::ZorgVoorApplicatie();
  TDiensten diensten;
  TNetwerk* net = CreateNetwork();
  TSheet* blad = CreateSheet(net);
  net->SheetLijst.push_back(blad);
  TKnooppunt* vorige = nullptr;
  for (int i = 0; i < 6; ++i) {
    TKnooppunt* kp = CreateNode(net);
    net->KnoopLijst.push_back(kp);
    AddNodePresentation(kp, blad, 0, 0)->TekenKleur1 = 0x800000;
    kp->GX = 155000 + 60.0 * i, kp->GY = 463000 + (i % 2 ? 50.0 : 0.0);
    if (vorige) {
      TTak* b = CreateBranch(net, 2, vorige, kp);
      b->ForceUndeleted = true;
      net->TakLijst.push_back(b);
    }
    vorige = kp;
  }
  test::TNepKaartVenster venster(net);
  const fs::path cache = test::RunMap() / "routararoute_vlak";
  fs::remove_all(cache);
  fs::create_directories(cache);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.CoordSysteem = 0;
  RZGlobalOptions.MapTileCache = cache.string();
  RZGlobalOptions.GeenSetFile = true;
  ZetDiensten(RZGlobalOptions, diensten.Adres());
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope{ui};
  {
    TRoutaraForm f;
    f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    f.resize(1000, 700);
    f.Open();
    if (f.DrieDBeeld() && f.DrieDBeeld()->Beschikbaar()) GTEST_SKIP() << "this display draws in 3D";
    ASSERT_TRUE(WachtOpTegels(f));
    TKaartVenster& k = f.Logica();
    QWidget& box = *f.centralWidget();
    Trigger(f, "MeasureModeDrawActn");
    for (QPoint p : {QPoint(200, 420), QPoint(480, 380), QPoint(560, 160)}) KlikOp(box, p);
    EXPECT_EQ(f.StatusTekst(3).toStdString(), LengteTekst(k.Route.MeasuredDistance, -1));
    const QImage meten = schermafdruk::Schermafdruk(f, "routara_vlak_meten");
    EXPECT_GT(Tel(meten, Geel), 300);
    Trigger(f, "ABRouteActn");
    KlikOp(box, QPoint(250, 470));
    KlikOp(box, QPoint(600, 230));
    ASSERT_TRUE(WachtOpRoute(f));
    ASSERT_TRUE(k.Film.bRoute) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
    EXPECT_EQ(Labels(k), (std::vector<std::string>{"Start", "Einde", "Vertrek noordwaarts"}));
    const QImage route = schermafdruk::Schermafdruk(f, "routara_vlak_route");
    EXPECT_GT(Tel(route, Cyaan), 300);
    EXPECT_EQ(k.SceneRecords.MeasuredLines[0].color, PackARGB(255, 0, 255, 255));  // the route replaced the measurement
  }
  ZetProviderKaartBron({});
  ClearNetwork(*net);
  FreeNetwork(net);
}

}  // namespace
}  // namespace routararoute_gui_test
}  // namespace wexa
