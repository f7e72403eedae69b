// The map window's camera side as the window gets it: touch events on the map, the keys of
// the camera commands, the flat north-up view on its frame timer and a 3D mouse played from
// recorded reports.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QPointingDevice>
#include <QtGui/QTouchEvent>

#include <filesystem>
#include <functional>
#include <mutex>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/hidopname.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/froutara.h"
#include "platform/hid.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testmappen.h"

namespace wexa {
namespace routaracamera_gui_test {
namespace {

struct Netwerk {
  TNetwerk* n = CreateNetwork();
  Netwerk() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    for (int i = 0; i < 4; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0);
      k->GX = 155000 + 200.0 * i;
      k->GY = 463000;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

bool WachtOp(const std::function<bool()>& klaar, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!klaar() && t.elapsed() < ms) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  return klaar();
}

// The map window over a small network; closed at the end (its settings go to a folder of
// the test's own).
struct Venster {
  Netwerk net;
  test::TNepKaartVenster venster{net.n};
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  std::string start = StartFolder;
  std::unique_ptr<TRoutaraForm> f;
  explicit Venster(std::function<std::unique_ptr<THidBron>()> hid = [] { return std::unique_ptr<THidBron>(); }) {
    schermafdruk::ZorgVoorApplicatie();
    ui.Strict = false;
    const std::filesystem::path map = test::RunMap() / "routaracamera_gui_test";
    std::filesystem::create_directories(map);
    StartFolder = map.string() + "/";
    RZGlobalOptions = TRZOptions{};
    RZGlobalOptions.CoordSysteem = 0;
    RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
    RZGlobalOptions.GeenSetFile = true;
    TRoutaraForm::HidBron = std::move(hid);
    f = std::make_unique<TRoutaraForm>();
    f->Logica().NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    f->Open();
    QCoreApplication::processEvents();
  }
  ~Venster() {
    f->close();
    f.reset();
    TRoutaraForm::HidBron = [] { return MaakHidBron(); };
    StartFolder = start;
    RoutaraPlacement = {};
  }
};

// Touch events straight to the map, with their own times.
class Vingers {
 public:
  explicit Vingers(QWidget* kaart) : kaart_(kaart) {}
  void Zet(const std::vector<std::pair<int, QPointF>>& neer, QEvent::Type soort = QEvent::TouchUpdate) {
    QList<QEventPoint> punten;
    for (const auto& [id, p] : neer) {
      const QEventPoint::State s = soort == QEvent::TouchBegin ? QEventPoint::State::Pressed
                                   : soort == QEvent::TouchEnd  ? QEventPoint::State::Released
                                                                : QEventPoint::State::Updated;
      punten.push_back(QEventPoint(id, s, p, kaart_->mapToGlobal(p)));
    }
    QTouchEvent e(soort, &apparaat_, Qt::NoModifier, punten);
    tijd_ += 20;
    e.setTimestamp(tijd_);
    QCoreApplication::sendEvent(kaart_, &e);
  }

 private:
  QWidget* kaart_;
  QPointingDevice apparaat_{"test-touch", 7, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                            QInputDevice::Capability::Position, 10, 0};
  ulong tijd_ = 1000;
};

TEST(RoutaraCamera, TouchEventsPanZoomAndLockTheMap) {
  Venster v;
  TKaartVenster& k = v.f->Logica();
  QWidget* kaart = v.f->centralWidget();
  Vingers h(kaart);
  // One finger dragged 120 pixels right: the ground under it comes along.
  double gx, gy;
  k.Grondpunt(300, 300, gx, gy);
  h.Zet({{1, QPointF(300, 300)}}, QEvent::TouchBegin);
  for (int x = 320; x <= 420; x += 20) h.Zet({{1, QPointF(x, 300)}});
  h.Zet({{1, QPointF(420, 300)}}, QEvent::TouchEnd);
  double sx, sy;
  MapToScreen(k.Beeld, sx, sy, gx, gy);
  EXPECT_NEAR(sx, 420, 2);
  EXPECT_NEAR(sy, 300, 2);
  // Two fingers spread apart: zoomed in.
  const double zoom = k.Beeld.zl - k.Beeld.zz / 2;
  h.Zet({{1, QPointF(400, 300)}, {2, QPointF(500, 300)}}, QEvent::TouchBegin);
  h.Zet({{1, QPointF(380, 300)}, {2, QPointF(520, 300)}});
  h.Zet({{1, QPointF(350, 300)}, {2, QPointF(550, 300)}});
  h.Zet({{1, QPointF(350, 300)}, {2, QPointF(550, 300)}}, QEvent::TouchEnd);
  EXPECT_LT(k.Beeld.zl - k.Beeld.zz / 2, zoom);
  // A two-finger tap locks the touch (the frame turns blue), another unlocks it.
  for (bool vast : {true, false}) {
    h.Zet({{1, QPointF(300, 300)}, {2, QPointF(400, 300)}}, QEvent::TouchBegin);
    h.Zet({{1, QPointF(300, 300)}, {2, QPointF(400, 300)}}, QEvent::TouchEnd);
    EXPECT_EQ(k.LockTouch, vast);
  }
  // A tap on the compass sets the view flat.
  k.angle_y = 0.3;
  h.Zet({{3, QPointF(k.Beeld.Breedte - 50, 52)}}, QEvent::TouchBegin);
  h.Zet({{3, QPointF(k.Beeld.Breedte - 50, 52)}}, QEvent::TouchEnd);
  EXPECT_TRUE(WachtOp([&] { return k.angle_y == 0; }));
}

TEST(RoutaraCamera, TheCameraCommandsHaveTheirKeysAndTheFlatViewTurnsBackByItself) {
  Venster v;
  TRoutaraForm& f = *v.f;
  TKaartVenster& k = f.Logica();
  for (auto [actie, toets] :
       {std::pair{"FlatNorthViewActn", QKeySequence(Qt::Key_F7)}, {"IncreaseZbaseActn", QKeySequence(Qt::SHIFT | Qt::Key_F12)},
        {"DecreaseZbaseActn", QKeySequence(Qt::SHIFT | Qt::Key_F11)}, {"FireWorksActn", QKeySequence(Qt::Key_F3)},
        {"RedrawObjectsActn", QKeySequence(Qt::Key_F4)}, {"RedrawMapActn", QKeySequence(Qt::Key_F5)},
        {"SetActiveNetworkActn", QKeySequence(Qt::Key_F6)}, {"ZoomInActn", QKeySequence(Qt::Key_Plus)},
        {"ZoomInActn", QKeySequence(Qt::Key_Equal)}, {"ZoomOutActn", QKeySequence(Qt::Key_Minus)},
        {"ZoomNetwerkActn", QKeySequence(Qt::Key_0)}, {"BeeldOpslaanActn", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"HalvorPromotionActn", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)}}) {
    QAction* a = f.Actie(actie);
    ASSERT_NE(a, nullptr) << actie;
    EXPECT_TRUE(a->shortcuts().contains(toets)) << actie << " " << toets.toString().toStdString();
  }
  // The camera commands are on; the base height goes down a step.
  for (const char* n : {"FlatNorthViewActn", "IncreaseZbaseActn", "DecreaseZbaseActn", "RedrawObjectsActn"})
    EXPECT_TRUE(f.Actie(n)->isEnabled()) << n;
  f.Actie("DecreaseZbaseActn")->trigger();
  EXPECT_EQ(k.SceneStaat.BaseZ, -3);
  // Tilted and turned, F7's command turns the view back over its frames.
  k.angle_y = 0.9;
  k.angle_z = 2.0;
  f.Actie("FlatNorthViewActn")->trigger();
  EXPECT_TRUE(k.Camera.VlakNoordLoopt);
  EXPECT_TRUE(WachtOp([&] { return k.angle_y < 0.9 && k.angle_y > 0; }));  // a frame on the way
  EXPECT_TRUE(WachtOp([&] { return !k.Camera.VlakNoordLoopt; }));
  EXPECT_EQ(k.angle_y, 0);
  EXPECT_EQ(k.angle_z, 0);
}

TEST(RoutaraCamera, AThreeDMouseTiltsTheViewAndGoesDarkWhenTheWindowCloses) {
  // Its tilt axis pushed to 300, again and again.
  test::THidOpname o;
  o.steeds = std::vector<uint8_t>{0x02, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00};
  {
    Venster v([&o] { return std::make_unique<test::TOpnameBron>(o); });
    TKaartVenster& k = v.f->Logica();
    ASSERT_TRUE(WachtOp([&] { return k.angle_y > 0.01; }));
    EXPECT_EQ(v.f->StatusTekst(3), "3D-muis: SpaceNavigator");
    const double gekanteld = k.angle_y;
    ASSERT_TRUE(WachtOp([&] { return k.angle_y > gekanteld; }));  // step by step
  }
  std::lock_guard<std::mutex> l(o.slot);
  ASSERT_GE(o.geschreven.size(), 2u);
  EXPECT_EQ(o.geschreven.front(), (std::vector<uint8_t>{4, 1}));
  EXPECT_EQ(o.geschreven.back(), (std::vector<uint8_t>{4, 0}));
}

}  // namespace
}  // namespace routaracamera_gui_test
}  // namespace wexa
