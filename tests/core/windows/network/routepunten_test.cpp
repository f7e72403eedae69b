// Route points edited on the map: a click near a segment inserts a point, a click on a point
// removes it; each change is one "Geografisch bewerken" step of the network window that its
// undo puts back. On the real network window over the bundled example, and on a small fake
// for the rules that need routes the example does not have.
#include <gtest/gtest.h>

#include <cmath>

#include "core/model/annotaties.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/routepunten.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/network/kaartvoorbeeld.h"

namespace wexa {
namespace routepunten_test {
namespace {

TMuis Muis(double x, double y, bool alt = false, bool shift = false) {
  TMuis m;
  m.X = static_cast<int32_t>(std::lround(x));
  m.Y = static_cast<int32_t>(std::lround(y));
  m.Alt = alt, m.Shift = shift;
  return m;
}

class RoutePunten : public voorbeeld_test::TKaartVoorbeeldTest {
 protected:
  // The first cable of one part without any route.
  TKabel* KaleKabel() const {
    for (TTak* t : v->Netwerk()->TakLijst)
      if (auto* c = dynamic_cast<TKabel*>(t);
          c && c->GeoSeriesLijst.empty() && c->Kabeldelen.size() == 1 && c->Kabeldelen[0]->GeoSerie.empty() &&
          c->FirstKnoop && c->SecKnoop && c->FirstKnoop->IX != c->SecKnoop->IX)
        return c;
    return nullptr;
  }
  void Scherm(double ix, double iy, double& sx, double& sy) const { MapToScreen(kaart.Beeld, sx, sy, ix, iy); }
};

TEST_F(RoutePunten, AnAltClickShapesACableRouteInUndoableSteps) {
  TKabel* c = KaleKabel();
  ASSERT_NE(c, nullptr);
  const TKnooppunt *a = c->FirstKnoop, *b = c->SecKnoop;
  ASSERT_TRUE(kaart.Uitvoeren("EditModeActn"));
  for (TTak* t : v->Netwerk()->TakLijst) t->Selected = t == c;
  // The click a third of the way along the straight line, through the gesture machine.
  const double gx = a->IX + (b->IX - a->IX) / 3, gy = a->IY + (b->IY - a->IY) / 3;
  double sx, sy;
  Scherm(gx, gy, sx, sy);
  const std::size_t voor = v->UndoSessions.size();
  kaart.MouseDown(Muis(sx, sy, true));
  kaart.MouseUp(Muis(sx, sy, true));
  ASSERT_EQ(v->UndoSessions.size(), voor + 1);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Geografisch bewerken");
  EXPECT_TRUE(kaart.Acties["UndoActn"].Enabled);
  TGeoSerie& route = c->Kabeldelen[0]->GeoSerie;
  ASSERT_EQ(route.size(), 3u);  // first node, the click, second node
  EXPECT_EQ(route[0]->X, a->GX);
  EXPECT_EQ(route[2]->Y, b->GY);
  double ex, ey;
  kaart.Grondpunt(std::lround(sx), std::lround(sy), ex, ey);
  EXPECT_NEAR(route[1]->IX, ex, 1e-6);
  EXPECT_EQ(route[1]->X, route[1]->IX);  // national grid: the geographic point is the ground point

  // A click in the second segment inserts there; one beyond a segment's far end does not count
  // for that segment (it lands in the next one or nowhere).
  const double hx = (route[1]->IX + route[2]->IX) / 2, hy = (route[1]->IY + route[2]->IY) / 2;
  Scherm(hx, hy, sx, sy);
  ASSERT_TRUE(kaart.InsertRoutePoint(c, sx, sy));
  ASSERT_EQ(route.size(), 4u);
  EXPECT_NEAR(route[2]->IX, hx, RoutePuntTolerantie(kaart));
  Scherm(b->IX + (b->IX - a->IX), b->IY + (b->IY - a->IY), sx, sy);
  EXPECT_FALSE(kaart.InsertRoutePoint(c, sx, sy));
  EXPECT_EQ(route.size(), 4u);

  // Deleting: an inner point goes; an end point is a hit but stays.
  Scherm(route[2]->IX, route[2]->IY, sx, sy);
  EXPECT_TRUE(kaart.DeleteRoutePoint(c, sx, sy));
  EXPECT_EQ(route.size(), 3u);
  const std::size_t sessies = v->UndoSessions.size();
  Scherm(route[0]->IX, route[0]->IY, sx, sy);
  EXPECT_TRUE(kaart.DeleteRoutePoint(c, sx, sy));
  EXPECT_EQ(route.size(), 3u);
  EXPECT_EQ(v->UndoSessions.size(), sessies);  // nothing changed, nothing to undo

  // Every step goes back with the window's undo, down to the cable without a route.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(kaart.Uitvoeren("UndoActn"));
  bool kaal = false;
  for (TTak* t : v->Netwerk()->TakLijst)
    if (auto* k = dynamic_cast<TKabel*>(t); k && k->Nr == c->Nr && GetBranchKindCode(k) == GetBranchKindCode(c))
      kaal = k->Kabeldelen.size() == 1 && k->Kabeldelen[0]->GeoSerie.empty();
  EXPECT_TRUE(kaal);
}

// A window that refuses the change (read-only) leaves the route as it was.
TEST_F(RoutePunten, ARefusedChangeLeavesTheRoute) {
  TKabel* c = KaleKabel();
  ASSERT_NE(c, nullptr);
  TNetwerk* n = v->Netwerk();
  test::TNepKaartVenster nep(n);
  nep.Weiger = true;
  kaart.NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&nep}; };
  double sx, sy;
  Scherm((c->FirstKnoop->IX + c->SecKnoop->IX) / 2, (c->FirstKnoop->IY + c->SecKnoop->IY) / 2, sx, sy);
  EXPECT_FALSE(kaart.InsertRoutePoint(c, sx, sy));
  EXPECT_TRUE(c->Kabeldelen[0]->GeoSerie.empty());
  EXPECT_FALSE(kaart.InsertRoutePoint(nullptr, sx, sy));
}

// The rules on routes the example lacks: series of a connection, a frame's polygons.
class RoutePuntRegels : public testing::Test {
 protected:
  void SetUp() override {
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&nep}; };
    kaart.FormShow(800, 600);
    kaart.ZoomToBox(155000, 155200, 462950, 463100);
  }
  void TearDown() override {
    FreeGeoSeriesList(tak.GeoSeriesLijst);
    FreeGeoSeriesList(kader.GeoSeriesLijst);
  }
  static TGeoSerie Serie(std::initializer_list<std::pair<double, double>> punten) {
    TGeoSerie s;
    for (auto [x, y] : punten) s.push_back(new TGeoPunt{x, y, x, y, false});
    return s;
  }
  bool Wis(TKardonObject* o, double ix, double iy) {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, ix, iy);
    return kaart.DeleteRoutePoint(o, sx, sy);
  }
  bool Voeg(TKardonObject* o, double ix, double iy) {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, ix, iy);
    return kaart.InsertRoutePoint(o, sx, sy);
  }
  TRZOptions opties;
  TKaartVenster kaart{opties};
  test::TNepKaartVenster nep{nullptr};
  TVerbinding tak;
  TKader kader;
};

TEST_F(RoutePuntRegels, DeletingTheLastPointOfASeriesLeadsTheTouchingNextSeries) {
  tak.GeoSeriesLijst.push_back(Serie({{155000, 463000}, {155040, 463020}, {155080, 463000}}));
  tak.GeoSeriesLijst.push_back(Serie({{155080.5, 463000}, {155120, 463000}}));
  ASSERT_TRUE(Wis(&tak, 155080, 463000));
  ASSERT_EQ(tak.GeoSeriesLijst[0].size(), 2u);
  EXPECT_EQ(tak.GeoSeriesLijst[1].front()->X, 155040);  // the new last point's position
  EXPECT_EQ(tak.GeoSeriesLijst[1].front()->Y, 463020);
  // A point of a two-point series empties the series; the empty series stays in the list.
  ASSERT_TRUE(Wis(&tak, 155120, 463000));
  EXPECT_EQ(tak.GeoSeriesLijst.size(), 2u);
  EXPECT_TRUE(tak.GeoSeriesLijst[1].empty());
  EXPECT_EQ(nep.Oproepen, (std::vector<std::string>{"GeografieToBeChanged", "GeografieChanged",
                                                    "GeografieToBeChanged", "GeografieChanged"}));
  EXPECT_FALSE(Wis(&tak, 155300, 463300));  // nothing hit
  // Insert goes into the first segment the click lies near.
  ASSERT_TRUE(Voeg(&tak, 155020, 463010));
  EXPECT_EQ(tak.GeoSeriesLijst[0].size(), 3u);
  EXPECT_NEAR(tak.GeoSeriesLijst[0][1]->IX, 155020, RoutePuntTolerantie(kaart));
}

TEST_F(RoutePuntRegels, AFrameCornerGoesAndATriangleGoesWhole) {
  kader.GeoSeriesLijst.push_back(Serie({{155000, 463000}, {155060, 463000}, {155030, 463060}}));
  kader.GeoSeriesLijst.push_back(
      Serie({{155100, 463000}, {155160, 463000}, {155160, 463060}, {155100, 463060}}));
  ASSERT_TRUE(Wis(&kader, 155160, 463060));
  EXPECT_EQ(kader.GeoSeriesLijst[1].size(), 3u);
  ASSERT_TRUE(Wis(&kader, 155060, 463000));
  EXPECT_TRUE(kader.GeoSeriesLijst[0].empty());
  // The closing edge (last corner back to the first) takes a point at the end.
  ASSERT_TRUE(Voeg(&kader, 155100, 463030));
  ASSERT_EQ(kader.GeoSeriesLijst[1].size(), 4u);
  EXPECT_NEAR(kader.GeoSeriesLijst[1].back()->IY, 463030, RoutePuntTolerantie(kaart));
}

TEST(RubberBand, RectangleAndCircleVertices) {
  TRZOptions opties;
  opties.CoordSysteem = 0;
  TKaartVenster kaart{opties};
  ZetTegelSchema(kaart.Beeld, 0);
  SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
  kaart.FormShow(800, 600);
  TVertexBytes rechthoek, cirkel;
  PickScreenRectangle(kaart, 0x80FF0000, 100, 100, 300, 200, rechthoek);
  ASSERT_EQ(rechthoek.Count(), 4u);
  const auto* r = reinterpret_cast<const TSceneVertex*>(rechthoek.Bytes.data());
  EXPECT_EQ(r[0].x, r[1].x);  // (x2, y2), (x2, y1), (x1, y2), (x1, y1)
  EXPECT_EQ(r[0].y, r[2].y);
  EXPECT_EQ(r[3].x, r[2].x);
  EXPECT_LT(r[3].x, r[0].x);
  EXPECT_EQ(r[3].color, 0x80FF0000u);
  BuildSelectionCircle(kaart, 0x80FF0000, 400, 300, 450, 300, cirkel);
  ASSERT_EQ(cirkel.Count(), 20u);
  const auto* c = reinterpret_cast<const TSceneVertex*>(cirkel.Bytes.data());
  const float straal = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
  EXPECT_GT(straal, 0);
  for (int i = 1; i < 20; ++i) EXPECT_NEAR(std::hypot(c[i].x - c[0].x, c[i].y - c[0].y), straal, 1e-4 * straal);
  EXPECT_EQ(c[19].x, c[1].x);
  EXPECT_NEAR(c[1].x, c[0].x, 1e-6);  // sin 0: the first rim point straight along y
}

}  // namespace
}  // namespace routepunten_test
}  // namespace wexa
