// The 3D mouse on recorded report bytes (no device here): the reports read into the axes,
// the view steps they give, and the worker over a source that plays the recorded reports.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include "core/windows/map/kaart3dmuis.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "hidopname.h"
#include "platform/hid.h"

namespace wexa {
namespace kaart3dmuis_test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(DrieDMuis, ReportsSetTheAxesFromTheirFirstSixDataBytes) {
  struct Geval {
    Bytes rapport;
    bool gelezen;
    T3DMuisAssen na;
  };
  const Geval gevallen[] = {
      // Translation: X 330 held at 300, Y -330 at -300, Z 16 as it is.
      {{0x01, 0x4A, 0x01, 0xB6, 0xFE, 0x10, 0x00}, true, {300, -300, 16, 0, 0, 0}},
      // Rotation: first value to the tilt axis, second to X, third to the turn; not held.
      {{0x02, 0x5F, 0x00, 0x00, 0x00, 0x0C, 0xFE}, true, {0, 0, 0, 0, 95, -500}},
      {{0x02, 0xE8, 0x03, 0x01, 0x00, 0x18, 0xFC}, true, {0, 0, 0, 1, 1000, -1000}},
      // A longer report is read only as far as its first six data bytes.
      {{0x01, 0x20, 0x00, 0x00, 0x00, 0x00, 0x80, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, true, {32, 0, -32768, 0, 0, 0}},
      // Buttons (report 3), a short report and an empty one change nothing.
      {{0x03, 0x01, 0x00}, false, {}},
      {{0x01, 0x4A, 0x01, 0xB6}, false, {}},
      {{}, false, {}},
  };
  for (const Geval& g : gevallen) {
    T3DMuisAssen a;
    EXPECT_EQ(Lees3DMuisRapport(a, g.rapport), g.gelezen) << g.rapport.size();
    EXPECT_EQ(a, g.na) << g.rapport.size();
  }
  // Each report number keeps the other's axes.
  T3DMuisAssen a;
  Lees3DMuisRapport(a, Bytes{0x01, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00});
  Lees3DMuisRapport(a, Bytes{0x02, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00});
  EXPECT_EQ(a, (T3DMuisAssen{100, 0, 0, 0, 0, 100}));
  EXPECT_TRUE(Is3DMuis("SpaceNavigator"));
  EXPECT_TRUE(Is3DMuis("SPACEMOUSE Wireless"));
  EXPECT_FALSE(Is3DMuis("USB Keyboard"));
  EXPECT_FALSE(Is3DMuis(" SpaceMouse"));
}

struct Kaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  Kaart() {
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.FormShow(1000, 600);
    kaart.Beeld.zl = 4;
    kaart.ResetTileGrid();
  }
  // The step with the axes that these report bytes give.
  bool Stap(const Bytes& rapport) {
    T3DMuisAssen a;
    Lees3DMuisRapport(a, rapport);
    return Timer3DMouseTimer(kaart, a);
  }
};

TEST(DrieDMuis, TheRotationAxesTiltAndTurnPastTheirDeadZone) {
  Kaart k;
  TKaartVenster& v = k.kaart;
  // 90 or less: no step, nothing drawn.
  const int32_t getekend = k.scene.Aantal("Render");
  EXPECT_FALSE(k.Stap({0x02, 0x5A, 0x00, 0x00, 0x00, 0xA6, 0xFF}));  // tilt 90, turn -90
  EXPECT_EQ(v.angle_y, 0);
  EXPECT_EQ(v.angle_z, 0);
  EXPECT_EQ(k.scene.Aantal("Render"), getekend);
  // 95 tilts by 5 / 10000 radians per step, and draws once.
  EXPECT_TRUE(k.Stap({0x02, 0x5F, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_DOUBLE_EQ(v.angle_y, 0.0005);
  EXPECT_EQ(k.scene.Aantal("Render"), getekend + 1);
  // The tilt stays within 0 .. 1.5.
  v.angle_y = 1.4999;
  k.Stap({0x02, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(v.angle_y, 1.5);
  v.angle_y = 0.0001;
  k.Stap({0x02, 0x18, 0xFC, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(v.angle_y, 0);
  // A turn past pi goes on from -pi: 190 turns by 100 / 5000.
  v.angle_z = M_PI - 0.001;
  k.Stap({0x02, 0x00, 0x00, 0x00, 0x00, 0xBE, 0x00});
  EXPECT_NEAR(v.angle_z, -M_PI + 0.019, 1e-12);
}

TEST(DrieDMuis, TheTranslationAxesPanAlongTheViewAndZoom) {
  Kaart k;
  TKaartVenster& v = k.kaart;
  // X at 330 is held at 300: (300 - 30)^2 / 500000 = 0.1458 per step, east with north up.
  const Bytes oost = {0x01, 0x4A, 0x01, 0x00, 0x00, 0x00, 0x00};
  double xx = v.xx, yy = v.yy;
  EXPECT_TRUE(k.Stap(oost));
  EXPECT_NEAR(v.xx - xx, 0.1458, 1e-12);
  EXPECT_NEAR(v.yy - yy, 0, 1e-12);
  // Turned a quarter, the same push goes along the turned view.
  v.angle_z = M_PI / 2;
  xx = v.xx, yy = v.yy;
  k.Stap(oost);
  EXPECT_NEAR(v.xx - xx, 0, 1e-12);
  EXPECT_NEAR(v.yy - yy, -0.1458, 1e-12);
  // Y forward, close in (zz above 1): the push is scaled by 2 - zz.
  v.angle_z = 0;
  v.Beeld.zz = 1.5;
  xx = v.xx, yy = v.yy;
  k.Stap({0x01, 0x00, 0x00, 0x4A, 0x01, 0x00, 0x00});
  EXPECT_NEAR(v.yy - yy, -0.1458 * 0.5, 1e-12);
  // Within the dead zones nothing moves.
  v.Beeld.zz = 0;
  xx = v.xx;
  EXPECT_FALSE(k.Stap({0x01, 0x1E, 0x00, 0xE2, 0xFF, 0x32, 0x00}));  // 30, -30, 50
  EXPECT_EQ(v.xx, xx);
  // Z pushed 450 zooms in by ((450 - 50) / 400)^2 = 1; pulled, out by as much.
  const double zz = v.Beeld.zz;
  const int32_t zl = v.Beeld.zl;
  k.Stap({0x01, 0x00, 0x00, 0x00, 0x00, 0xC2, 0x01});
  EXPECT_TRUE(v.Beeld.zl < zl || v.Beeld.zz > zz);
  const double zzIn = v.Beeld.zz;
  const int32_t zlIn = v.Beeld.zl;
  k.Stap({0x01, 0x00, 0x00, 0x00, 0x00, 0x3E, 0xFE});
  EXPECT_TRUE(v.Beeld.zl > zlIn || v.Beeld.zz < zzIn);
}

TEST(DrieDMuis, MessagesAreTakenOnlyWhileTheMapIsShownAndADeviceChangeStopsTheAxes) {
  Kaart k;
  T3DMuisAssen a;
  const Bytes rapport = {0x01, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00};
  using S = T3DMuisBericht::TSoort;
  k.kaart.Zichtbaar = false;
  EXPECT_EQ(Verwerk3DMuis(k.kaart, a, {{S::Rapport, rapport, {}}}), "");
  EXPECT_EQ(a, T3DMuisAssen{});
  k.kaart.Zichtbaar = true;
  Verwerk3DMuis(k.kaart, a, {{S::Rapport, rapport, {}}});
  EXPECT_EQ(a.SNX, 100);
  EXPECT_EQ(Verwerk3DMuis(k.kaart, a, {{S::Verloren, {}, {}}}), "3D-muis losgekoppeld");
  EXPECT_EQ(a, T3DMuisAssen{});
  Verwerk3DMuis(k.kaart, a, {{S::Rapport, rapport, {}}});
  EXPECT_EQ(Verwerk3DMuis(k.kaart, a, {{S::Verbonden, {}, "SpaceNavigator"}}), "3D-muis: SpaceNavigator");
  EXPECT_EQ(a, T3DMuisAssen{});
  EXPECT_EQ(Verwerk3DMuis(k.kaart, a, {{S::Geweigerd, {}, "SpaceMouse"}}),
            "3D-muis gevonden, maar geen toegang: SpaceMouse");
}

// ---- The worker over a recorded device ----

using Opname = test::THidOpname;
using test::TOpnameBron;

// Takes the worker's messages until wat holds for them (at most a few seconds).
std::vector<T3DMuisBericht> HaalTot(T3DMuisWerker& w, const std::function<bool(const std::vector<T3DMuisBericht>&)>& wat) {
  std::vector<T3DMuisBericht> alles;
  const auto eind = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!wat(alles) && std::chrono::steady_clock::now() < eind) {
    for (T3DMuisBericht& b : w.Haal()) alles.push_back(std::move(b));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return alles;
}

int32_t Tel(const std::vector<T3DMuisBericht>& b, T3DMuisBericht::TSoort s) {
  return static_cast<int32_t>(std::count_if(b.begin(), b.end(), [&](const T3DMuisBericht& m) { return m.Soort == s; }));
}

TEST(DrieDMuisWerker, FindsTheMouseLightsItAndHandsOverItsReports) {
  Opname o;
  o.rapporten = {{0x01, 0x4A, 0x01, 0x00, 0x00, 0x00, 0x00}, {0x02, 0x5F, 0x00, 0x00, 0x00, 0x00, 0x00}};
  std::atomic<int> gewekt{0};
  T3DMuisWerker w(std::make_unique<TOpnameBron>(o), 5);
  w.Gewekt = [&] { ++gewekt; };
  w.Start();
  using S = T3DMuisBericht::TSoort;
  const auto b = HaalTot(w, [](const auto& b) { return Tel(b, S::Rapport) >= 2; });
  ASSERT_EQ(Tel(b, S::Rapport), 2);
  EXPECT_EQ(b.front().Soort, S::Verbonden);
  EXPECT_EQ(b.front().Naam, "SpaceNavigator");
  EXPECT_TRUE(w.Verbonden());
  EXPECT_EQ(gewekt.load(), 1);  // once for the device, not for every report
  // The axes the window takes from them.
  T3DMuisAssen a;
  TRZOptions opties;
  TKaartVenster kaart{opties};
  kaart.Zichtbaar = true;
  Verwerk3DMuis(kaart, a, b);
  EXPECT_EQ(a, (T3DMuisAssen{300, 0, 0, 0, 95, 0}));
  // Stopping switches the light off and closes the device.
  w.Stop();
  EXPECT_FALSE(w.Loopt());
  EXPECT_FALSE(w.Verbonden());
  ASSERT_EQ(o.geschreven.size(), 2u);
  EXPECT_EQ(o.geschreven[0], (Bytes{4, 1}));
  EXPECT_EQ(o.geschreven[1], (Bytes{4, 0}));
}

TEST(DrieDMuisWerker, AMouseThatGoesAwayIsFoundAgainAndARefusedOneIsSaidOnce) {
  using S = T3DMuisBericht::TSoort;
  {
    Opname o;
    o.weg = true;
    T3DMuisWerker w(std::make_unique<TOpnameBron>(o), 5);
    w.Start();
    const auto b = HaalTot(w, [](const auto& b) { return Tel(b, S::Verbonden) >= 2; });
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[0].Soort, S::Verbonden);
    EXPECT_EQ(b[1].Soort, S::Verloren);
    EXPECT_EQ(b[2].Soort, S::Verbonden);
    w.Stop();
    EXPECT_EQ(o.geopend, 2);
  }
  Opname o;
  o.weigeren = true;
  T3DMuisWerker w(std::make_unique<TOpnameBron>(o), 1);
  w.Start();
  const auto b = HaalTot(w, [](const auto& b) { return !b.empty(); });
  // Searched again and again, refused each time, said once.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  w.Stop();
  auto alles = b;
  for (T3DMuisBericht& m : w.Haal()) alles.push_back(std::move(m));
  EXPECT_EQ(Tel(alles, S::Geweigerd), 1);
  EXPECT_EQ(alles.size(), 1u);
  EXPECT_TRUE(o.geschreven.empty());
}

TEST(DrieDMuisWerker, WithoutADeviceNothingComesAndStoppingDoesNotWait) {
  struct Leeg : THidBron {
    std::vector<THidApparaat> Apparaten() override { return {}; }
    std::unique_ptr<THidVerbinding> Open(const std::string&) override { return nullptr; }
  };
  // A long search interval: the stop wakes the worker instead of waiting it out.
  T3DMuisWerker w(std::make_unique<Leeg>(), 60000);
  w.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  w.Stop();
  EXPECT_TRUE(w.Haal().empty());
  EXPECT_FALSE(w.Verbonden());
  // Stopped twice, or never started: nothing happens.
  w.Stop();
  T3DMuisWerker nooit(std::make_unique<Leeg>());
}

TEST(DrieDMuisWerker, AWindowThatTakesNothingLosesOnlyTheOldestReports) {
  Opname o;
  for (int i = 0; i < 600; ++i)
    o.rapporten.push_back({0x01, static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i / 256), 0, 0, 0, 0});
  T3DMuisWerker w(std::make_unique<TOpnameBron>(o), 5);
  w.Start();
  const auto eind = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < eind) {
    std::lock_guard<std::mutex> l(o.slot);
    if (o.rapporten.empty()) break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  w.Stop();
  const auto b = w.Haal();
  ASSERT_EQ(b.size(), T3DMuisWerker::kMaxBerichten);
  EXPECT_EQ(b.front().Soort, T3DMuisBericht::TSoort::Verbonden);  // a change of device stays
  T3DMuisAssen a;
  Lees3DMuisRapport(a, b.back().Rapport);
  EXPECT_EQ(a.SNX, 300);  // the newest (599, held) came through
  Lees3DMuisRapport(a, b[1].Rapport);
  EXPECT_EQ(a.SNX, 89);  // the 89 oldest went
}

}  // namespace
}  // namespace kaart3dmuis_test
}  // namespace wexa
