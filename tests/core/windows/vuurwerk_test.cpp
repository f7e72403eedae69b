// The map's short animations: the node fan unfolding in six steps, the particle system's
// rockets and sparks, and the fireworks emitter along a branch, on the scene's bytes.
#include "core/windows/map/waaiervuurwerk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "kaartnepvenster.h"

namespace wexa {
namespace vuurwerk_test {
namespace {

class Animatie : public ::testing::Test {
 protected:
  void SetUp() override {
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    net = CreateNetwork();
    venster = std::make_unique<test::TNepKaartVenster>(net);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{venster.get()}; };
    kaart.FormShow(800, 600);
    kaart.ZoomToBox(155000, 155400, 463000, 463300);
    kaart.OnTopNetwerkform = venster.get();
  }
  void TearDown() override { FreeNetwork(net); }
  void Eenheid(double gx, double gy, float& x, float& y) const {
    double ux, uy;
    CoordToMapUnits(kaart.Beeld, ux, uy, gx, gy);
    x = static_cast<float>(ux), y = static_cast<float>(uy);
  }
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TNetwerk* net = nullptr;
  std::unique_ptr<test::TNepKaartVenster> venster;
};

TEST_F(Animatie, AFanOfTwoUnfoldsAboveAndBelowInSixSteps) {
  TKaartScene& s = kaart.SceneRecords;
  TKaartWijzen& w = kaart.Wijzen;
  float x, y;
  Eenheid(155100, 463100, x, y);
  AddKnoopCircle(s, nullptr, nullptr, x + 1, y, 0.01f, -1);  // one circle that stays
  for (int i = 0; i < 2; ++i) {
    AddKnoopCircle(s, nullptr, nullptr, x, y, 0.01f, -1);
    TKnoopCircle& c = s.KnoopCircles[s.KnoopCircles.Count - 1];
    c.bPointed = true, c.x_org = c.x1, c.y_org = c.y1;
  }
  s.gPointedKnoopCircles = 2;
  FillNodeCircles(kaart);
  w.MousePointX = 155100, w.MousePointY = 463100;
  w.nDistance = 30, w.nDistanceCounter = 0, w.UitklappenLoopt = true;
  bool timer = true;
  w.UitklapTimer = [&](bool aan) { timer = aan; };
  for (int stap = 1; stap <= 6; ++stap) {
    ASSERT_TRUE(timer) << stap;
    TimerUitklappenTimer(kaart);
    EXPECT_EQ(w.nDistanceCounter, stap);
    // Circle k stands at k / n of a turn, stap sixths out: 0 straight above, pi straight below.
    for (int k = 0; k < 2; ++k) {
      const TKnoopCircle& c = s.KnoopCircles[1 + k];
      float ex, ey;
      Eenheid(155100, 463100 + (k == 0 ? 30.0 : -30.0) * stap / 6, ex, ey);
      EXPECT_NEAR(c.x1, ex, 1e-4);
      EXPECT_NEAR(c.y1, ey, 1e-4);
      // The point buffer follows the records.
      const auto* v = reinterpret_cast<const TPointVertex*>(s.Buffers[TSceneBuffer::TextureCircle].Bytes.data());
      EXPECT_EQ(v[1 + k].x, c.x1);
      EXPECT_EQ(v[1 + k].y, c.y1);
    }
  }
  EXPECT_FALSE(timer);
  EXPECT_FALSE(w.UitklappenLoopt);
  EXPECT_TRUE(w.bTekenUitklappen);
  // Two spokes of six vertices from the true place; their far end one step beyond the circles.
  ASSERT_EQ(s.Buffers[TSceneBuffer::Uitklap].Count(), 12u);
  const auto* spaak = reinterpret_cast<const TSceneVertex*>(s.Buffers[TSceneBuffer::Uitklap].Bytes.data());
  EXPECT_EQ(spaak[0].color, PackARGB(192, 255, 255, 255));
  EXPECT_NEAR((spaak[0].x + spaak[2].x) / 2, x, 1e-4);
  EXPECT_EQ(s.UitklapLijnen.Count, 2);
  EXPECT_EQ(s.KnoopCircles[0].x1, x + 1);  // the circle that was not pointed stays
  BouwFrame(kaart);
  const auto& o = s.Frame.Oproepen;
  const auto spaken = std::find_if(o.begin(), o.end(), [](const TTekenOproep& t) { return t.Buffer == TSceneBuffer::Uitklap; });
  ASSERT_NE(spaken, o.end());
  EXPECT_EQ(spaken->Aantal, 12);
  // A zoom resets the pointed circles: back on their true place, the spokes gone.
  ASSERT_TRUE(w.ResetPointedCircles());
  EXPECT_EQ(s.KnoopCircles[1].x1, x);
  BouwFrame(kaart);
  EXPECT_TRUE(std::none_of(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                           [](const TTekenOproep& t) { return t.Buffer == TSceneBuffer::Uitklap; }));
}

TEST(Deeltjes, RocketsRiseBurstIntoFourSparksAndFade) {
  const TDeeltjeKleur emit = EmitKleur(COLOR_BLUE), fade = FadeKleur(COLOR_BLUE);
  CParticleSystem ps;
  TVertexBytes vb;
  float maximum = 0;
  EXPECT_EQ(ps.Render(vb, 8, maximum), 0);  // nothing to draw
  EXPECT_TRUE(vb.Bytes.empty());
  ps.Update(0.01f, 10, emit, fade, 8, {0, 0, 0});
  EXPECT_EQ(ps.Rockets(), 10u);
  EXPECT_EQ(ps.Actief(), 10);
  // With none to emit the rockets fly on and fall; each dying rocket leaves four sparks.
  int32_t meesteVonken = 0;
  for (int i = 0; i < 400 && ps.Actief() > 0; ++i) {
    ps.Update(0.01f, 0, emit, fade, 8, {0, 0, 0});
    int32_t vonken = 0;
    ps.VoorElk([&](const TParticle& p) {
      if (!p.m_bSpark) return;
      ++vonken;
      EXPECT_GE(p.m_vPos.y, 0.03f - 1e-6f);  // nothing lives below the ground
    });
    meesteVonken = std::max(meesteVonken, vonken);
    EXPECT_LE(ps.Rockets(), 10u);
  }
  EXPECT_EQ(ps.Actief(), 0);  // the show ends
  EXPECT_EQ(ps.Rockets(), 0u);
  EXPECT_GE(meesteVonken, 4);
  EXPECT_LE(meesteVonken, 40);

  // A rocket starting below the ground bursts at its first step.
  CParticleSystem laag;
  laag.Update(0.01f, 1, emit, fade, 0, {0, -1, 0});
  laag.Update(0.01f, 0, emit, fade, 0, {0, 0, 0});
  EXPECT_EQ(laag.Rockets(), 0u);
  EXPECT_EQ(laag.Actief(), 4);
  laag.VoorElk([&](const TParticle& p) {
    EXPECT_TRUE(p.m_bSpark);
    EXPECT_FLOAT_EQ(p.m_vPos0.y, 0.03f);
    // The burst colour: the rocket's fade colour towards its own by what was left of it.
    EXPECT_GT(p.m_clrDiffuse.b, fade.b);
    EXPECT_LE(p.m_clrDiffuse.b, emit.b);
  });

  // At most 2048 rockets; sparks do not count.
  CParticleSystem vol;
  for (int i = 0; i < 30; ++i) vol.Update(0.0f, 100, emit, fade, 8, {0, 0, 0});
  EXPECT_EQ(vol.Rockets(), 2048u);
  // Trails: 2 to 8 vertices each, colour by the fade, zoom-dependent size.
  const int32_t n = vol.Render(vb, 8, maximum);
  EXPECT_GE(n, 2 * 2048);
  EXPECT_LE(n, 8 * 2048);
  EXPECT_EQ(vb.Count(), static_cast<std::size_t>(n));
  EXPECT_EQ(maximum, 4);
  const auto* v = reinterpret_cast<const TPointVertex*>(vb.Bytes.data());
  EXPECT_EQ(v[0].color, PackARGB(255, 32, 128, 255));  // emit colour at fade 1
  EXPECT_FLOAT_EQ(v[0].size, 0.02f);
}

TEST_F(Animatie, FireworksRunAlongTheBranchAndEnd) {
  TKnooppunt a, b;
  a.IX = 155100, a.IY = 463100;
  b.IX = 155100.3, b.IY = 463100;
  TKabel kort;
  kort.FirstKnoop = &a, kort.SecKnoop = &b;
  kaart.ZoomToBox(150000, 160000, 460000, 466000);
  ASSERT_GT(kaart.ZlCont(), 5);  // a coarse zoom: 10 m steps
  bool timer = false;
  kaart.Vuurwerk.Timer = [&](bool aan) { timer = aan; };
  BuildParticleTrajectory(kaart, &kort);
  const auto& t = kaart.Vuurwerk.ParticleEmitterTraject;
  ASSERT_EQ(t.size(), 2u);  // just the two nodes
  EXPECT_EQ(t[0].IX, a.IX);
  EXPECT_EQ(t[1].IX, b.IX);
  EXPECT_TRUE(timer);

  // Along a route: each segment in steps of 10 m, the last point of each on its far end.
  TKabel lang;
  lang.FirstKnoop = &a, lang.SecKnoop = &b;
  lang.GeoSeriesLijst.push_back({new TGeoPunt{0, 0, 155100, 463100, false}, new TGeoPunt{0, 0, 155150, 463100, false},
                                 new TGeoPunt{0, 0, 155150, 463103, false}});
  BuildParticleTrajectory(kaart, &lang);
  ASSERT_EQ(t.size(), 6u);  // 5 of 10 m, then 1 for the 3 m piece
  EXPECT_DOUBLE_EQ(t[0].IX, 155110);
  EXPECT_NEAR(t[4].IX, 155150, 1e-9);
  EXPECT_NEAR(t[5].IY, 463103, 1e-9);
  FreeGeoSeriesList(lang.GeoSeriesLijst);

  // The steps: ten rockets a step while the emitter travels, none once it stands at the end;
  // 201 steps there and the show stops.
  kaart.Vuurwerk.ParticleTimerCount = kaart.Vuurwerk.ParticleTimerCountEnding = 0;
  int stappen = 0;
  while (ParticleTimerTimer(kaart)) {
    ++stappen;
    if (stappen == 3) {
      BouwFrame(kaart);
      const auto& o = kaart.SceneRecords.Frame.Oproepen;
      EXPECT_TRUE(std::any_of(o.begin(), o.end(), [](const TTekenOproep& d) {
        return d.Buffer == TSceneBuffer::Deeltjes && d.Beeld == TPuntBeeld::Vonk;
      }));
    }
    ASSERT_LT(stappen, 1000);
  }
  EXPECT_EQ(stappen, static_cast<int>(t.size()) + 200);
  EXPECT_FALSE(timer);
  EXPECT_FALSE(FormShortCut(kaart, 27));  // nothing runs: Escape is passed on
  BuildParticleTrajectory(kaart, &kort);
  EXPECT_FALSE(FormShortCut(kaart, 'a'));
  EXPECT_TRUE(FormShortCut(kaart, 27));
  EXPECT_FALSE(kaart.Vuurwerk.Loopt);
  EXPECT_FALSE(timer);
}

}  // namespace
}  // namespace vuurwerk_test
}  // namespace wexa
