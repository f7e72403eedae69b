// Fingers on a touch screen turned into the map's gestures, and the map following them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/windows/map/kaartaanraak.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"

namespace wexa {
namespace kaartaanraak_test {
namespace {

using P = TAanraakPunt;
using S = TGebaarSoort;

std::vector<S> Soorten(const TAanraakUitkomst& u) {
  std::vector<S> r;
  for (const TGebaar& g : u.Gebaren) r.push_back(g.Soort);
  return r;
}

TEST(Aanraken, OneFingerPansOnceItMovesAndTapsOtherwise) {
  TAanraakHerkenner h;
  EXPECT_TRUE(h.Punten({{1, 100, 100}}, 0).Gebaren.empty());
  EXPECT_TRUE(h.Punten({{1, 105, 104}}, 10).Gebaren.empty());  // within the threshold
  TAanraakUitkomst u = h.Punten({{1, 130, 100}}, 20);
  ASSERT_EQ(Soorten(u), (std::vector<S>{S::Pan, S::Pan}));
  EXPECT_TRUE(u.Gebaren[0].Begin);
  EXPECT_EQ(u.Gebaren[0].X, 100);  // it begins where the finger came down
  EXPECT_EQ(u.Gebaren[1].X, 130);
  u = h.Punten({}, 40);
  ASSERT_EQ(Soorten(u), std::vector<S>{S::Pan});
  EXPECT_TRUE(u.Gebaren[0].Eind);
  EXPECT_FALSE(u.Klik);  // a pan is no click
  // A tap: a click where the finger came down; held still, the right button's click.
  h.Punten({{7, 300, 200}}, 1000);
  u = h.Punten({}, 1100);
  EXPECT_TRUE(u.Klik);
  EXPECT_FALSE(u.RechtsKlik);
  EXPECT_EQ(u.KlikX, 300);
  EXPECT_EQ(u.KlikY, 200);
  h.Punten({{7, 300, 200}}, 2000);
  u = h.Punten({}, 2000 + TAanraakHerkenner::kVasthouden);
  EXPECT_FALSE(u.Klik);
  EXPECT_TRUE(u.RechtsKlik);
  // A sequence the system takes back ends its pan and clicks nothing.
  h.Punten({{1, 100, 100}}, 3000);
  h.Punten({{1, 200, 100}}, 3010);
  u = h.Afgebroken();
  ASSERT_EQ(Soorten(u), std::vector<S>{S::Pan});
  EXPECT_TRUE(u.Gebaren[0].Eind);
  EXPECT_TRUE(h.Punten({}, 3020).Gebaren.empty());
}

TEST(Aanraken, TwoFingersZoomByTheirDistanceAndTurnByTheirAngle) {
  TAanraakHerkenner h;
  h.Punten({{1, 400, 300}}, 0);
  h.Punten({{1, 420, 300}}, 10);  // a pan began
  TAanraakUitkomst u = h.Punten({{1, 420, 300}, {2, 520, 300}}, 20);
  // The pan ends; zoom and turn begin.
  ASSERT_EQ(Soorten(u), (std::vector<S>{S::Pan, S::Zoom, S::Draai}));
  EXPECT_TRUE(u.Gebaren[0].Eind);
  EXPECT_TRUE(u.Gebaren[1].Begin);
  EXPECT_DOUBLE_EQ(u.Gebaren[1].Afstand, 100);
  EXPECT_EQ(u.Gebaren[2].Hoek, 0);
  // Apart to 200 pixels, turned a quarter counter-clockwise as the eye sees it (y runs down).
  u = h.Punten({{1, 420, 300}, {2, 420, 100}}, 30);
  ASSERT_EQ(Soorten(u), (std::vector<S>{S::Zoom, S::Draai}));
  EXPECT_DOUBLE_EQ(u.Gebaren[0].Afstand, 200);
  EXPECT_NEAR(u.Gebaren[1].Hoek, M_PI / 2, 1e-12);
  // On round past the half turn: the angle goes on growing, it does not jump back.
  h.Punten({{1, 420, 300}, {2, 320, 300}}, 40);
  u = h.Punten({{1, 420, 300}, {2, 420, 400}}, 50);
  EXPECT_NEAR(u.Gebaren[1].Hoek, 3 * M_PI / 2, 1e-12);
  // One finger lifted: the other goes on panning from where it is.
  u = h.Punten({{2, 420, 400}}, 60);
  ASSERT_EQ(Soorten(u), std::vector<S>{S::Pan});
  EXPECT_TRUE(u.Gebaren[0].Begin);
  EXPECT_EQ(u.Gebaren[0].Y, 400);
  // A third finger is not followed.
  h.Punten({}, 70);
  h.Punten({{1, 100, 100}, {2, 200, 100}}, 100);
  u = h.Punten({{1, 100, 100}, {2, 200, 100}, {3, 900, 900}}, 110);
  ASSERT_EQ(Soorten(u), (std::vector<S>{S::Zoom, S::Draai}));
  EXPECT_DOUBLE_EQ(u.Gebaren[0].Afstand, 100);
}

TEST(Aanraken, TwoFingersDownAndUpQuicklyAreATap) {
  struct Geval {
    int64_t duur;
    double beweging;
    bool tik;
  };
  for (const Geval& g : {Geval{200, 0, true}, Geval{200, 9, true}, Geval{TAanraakHerkenner::kTikDuur + 1, 0, false},
                         Geval{200, 30, false}}) {
    TAanraakHerkenner h;
    h.Punten({{1, 300, 300}}, 0);
    h.Punten({{1, 300, 300}, {2, 400, 300}}, 20);
    h.Punten({{1, 300, 300}, {2, 400 + g.beweging, 300}}, 40);
    h.Punten({{1, 300, 300}}, g.duur - 10);
    const TAanraakUitkomst u = h.Punten({}, g.duur);
    const bool tik = !u.Gebaren.empty() && u.Gebaren.back().Soort == S::TweeVingerTik;
    EXPECT_EQ(tik, g.tik) << g.duur << " " << g.beweging;
    EXPECT_FALSE(u.Klik);
  }
}

// The map under the fingers: a camera like the 3D view's, and the ground picked through it.
struct Kaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  TAanraakHerkenner h;
  Kaart() {
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.ScreenToGround = [this](double sx, double sy, double& x, double& y) {
      const TKaartBeeld& b = kaart.Beeld;
      const TSceneFrame& f = kaart.SceneRecords.Frame;
      double ux, uy;
      ASSERT_TRUE(wexa::ScreenToGround(f.View, f.Proj, b.Breedte, b.Hoogte, sx, sy, ux, uy));
      const double e = b.TileSize * b.mpix;
      x = ux * e + b.OffsetX - b.MapX * e;
      y = uy * e + b.OffSetY - b.MapY * e;
    };
    kaart.FormShow(1000, 600);
    kaart.Beeld.zl = 3;
    kaart.ResetTileGrid();
    kaart.angle_y = 0.5;
    kaart.Render();
  }
  void Vingers(const std::vector<P>& p, int64_t t) {
    for (const TGebaar& g : h.Punten(p, t).Gebaren) PaintBoxGesture(kaart, g);
  }
  // Where a ground point shows now.
  void OpScherm(double x, double y, double& sx, double& sy) {
    double ux, uy;
    CoordToMapUnits(kaart.Beeld, ux, uy, x, y);
    const TSceneFrame& f = kaart.SceneRecords.Frame;
    ASSERT_TRUE(ProjecteerPunt(f.View, f.Proj, kaart.Beeld.Breedte, kaart.Beeld.Hoogte, static_cast<float>(ux),
                               static_cast<float>(uy), 0, sx, sy));
  }
};

TEST(Aanraken, TheMapFollowsTheFingersAsTheyTurnAndPan) {
  Kaart k;
  // Two fingers either side of the centre; the ground under the right-hand one.
  double gx, gy;
  k.kaart.Grondpunt(600, 300, gx, gy);
  k.Vingers({{1, 400, 300}, {2, 600, 300}}, 0);
  // Turned 30 degrees counter-clockwise in six steps of 5 (each more than the 3 that count).
  for (int i = 1; i <= 6; ++i) {
    const double a = i * 5 * M_PI / 180;
    k.Vingers({{1, 500 - 100 * std::cos(a), 300 + 100 * std::sin(a)}, {2, 500 + 100 * std::cos(a), 300 - 100 * std::sin(a)}},
              10 * i);
  }
  EXPECT_NEAR(k.kaart.angle_z, M_PI / 6, 1e-9);
  double sx, sy;
  k.OpScherm(gx, gy, sx, sy);
  // The point went round with the finger (up and to the left of where it was), not the other way.
  EXPECT_LT(sy, 300 - 20);
  EXPECT_LT(sx, 600);
  k.Vingers({}, 100);
  // One finger dragged 80 pixels right: the ground under it comes along.
  k.kaart.Grondpunt(500, 300, gx, gy);
  k.Vingers({{3, 500, 300}}, 200);
  for (int x = 510; x <= 580; x += 10) k.Vingers({{3, 1.0 * x, 300}}, 200 + x);
  k.Vingers({}, 900);
  k.OpScherm(gx, gy, sx, sy);
  EXPECT_NEAR(sx, 580, 3);
  EXPECT_NEAR(sy, 300, 3);
}

}  // namespace
}  // namespace kaartaanraak_test
}  // namespace wexa
