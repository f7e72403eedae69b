// Discharge walls along a cable: the route cut into equal pieces, the records of every day
// row on those pieces, the walls standing on the cable and their colour scale.
#include "core/windows/map/ontladingen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/aanmaken.h"
#include "core/model/geometry.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"

namespace wexa {
namespace ontladingen_test {
namespace {

TGeoSerie Serie(std::initializer_list<std::pair<double, double>> punten) {
  TGeoSerie s;
  for (auto [x, y] : punten) s.push_back(new TGeoPunt{x, y, x, y, false});
  return s;
}

std::vector<const TGeoPunt*> Scheidingen(const TTak& t) {
  std::vector<const TGeoPunt*> r;
  for (const TGeoSerie& s : t.GeoSeriesLijst)
    for (const TGeoPunt* p : s)
      if (p->bSeperator) r.push_back(p);
  return r;
}

TEST(Ontladingen, TheRouteIsCutIntoEqualPiecesFromTheFarEnd) {
  TKabel kabel;
  kabel.GeoSeriesLijst.push_back(Serie({{0, 0}, {100, 0}}));
  BranchRoutePoints(kabel, 50);
  const auto sep = Scheidingen(kabel);
  ASSERT_EQ(sep.size(), 49u);
  ASSERT_EQ(kabel.GeoSeriesLijst[0].size(), 51u);
  // Counted from the far end: 98, 96, ... 2 m from the near end, in route order.
  for (std::size_t i = 0; i < sep.size(); ++i) EXPECT_NEAR(sep[i]->IX, 2.0 * (i + 1), 1e-6) << i;
  EXPECT_EQ(sep[0]->X, 0);  // only the internal coordinates are set

  // A long segment takes several separators in one place of the walk; pieces of 30 m here.
  TKabel twee;
  twee.GeoSeriesLijst.push_back(Serie({{0, 0}, {10, 0}, {10, 80}}));
  BranchRoutePoints(twee, 3);
  const auto s2 = Scheidingen(twee);
  ASSERT_EQ(s2.size(), 2u);
  EXPECT_NEAR(s2[0]->IY, 20, 1e-6);
  EXPECT_NEAR(s2[1]->IY, 50, 1e-6);
  FreeGeoSeriesList(twee.GeoSeriesLijst);
  FreeGeoSeriesList(kabel.GeoSeriesLijst);
}

TEST(Ontladingen, EveryDayRowBecomesWallsOnTheCable) {
  TRZOptions opties;
  opties.CoordSysteem = 0;
  TKaartVenster kaart{opties};
  ZetTegelSchema(kaart.Beeld, 0);
  SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
  kaart.FormShow(800, 600);
  kaart.ZoomToBox(155000, 155100, 463000, 463050);
  TKaartFilm& film = kaart.Film;
  film.SelectedOntladingenTak.reset(CreateCable(nullptr, nullptr, nullptr));
  film.SelectedOntladingenTak->GeoSeriesLijst.push_back(Serie({{155000, 463000}, {155100, 463000}}));
  film.SegmentCount = 50;
  BranchRoutePoints(*film.SelectedOntladingenTak, 50);
  // Entry j for segment j, entry 0 unused.
  std::vector<float> gewoon(51, 0), veel(51, 0), geen(51, -1);
  gewoon[11] = 16;
  veel[50] = 256;
  film.OntladingsData = {{1, gewoon}, {2, geen}, {3, veel}};
  film.FilmVolgNr = 0;
  BuildDischargeSegments(kaart);
  const TKaartScene& s = kaart.SceneRecords;
  EXPECT_EQ(film.MaxOntladingenValue, 256);
  ASSERT_EQ(s.Ontladingen.Count, 3 * 50);  // 50 route segments between points, per row
  for (int32_t i = 0; i < s.Ontladingen.Count; ++i) EXPECT_EQ(s.Ontladingen[i].volgnr, i / 50);
  EXPECT_EQ(s.Ontladingen[50].ontlading, -1);  // a day without data still has its records
  EXPECT_EQ(s.Ontladingen[10].ontlading, 16);
  // The walls stand on the cable: both ends on the segment, rising in height (-z), the row
  // shown most opaque, later rows not yet.
  const TVertexBytes& vb = s.Buffers[TSceneBuffer::Ontladingen];
  ASSERT_EQ(vb.Count(), 6u * 150);
  const auto* v = reinterpret_cast<const TSceneVertex*>(vb.Bytes.data());
  double x1, y1, x2, y2;
  CoordToMapUnits(kaart.Beeld, x1, y1, 155000, 463000);
  CoordToMapUnits(kaart.Beeld, x2, y2, 155100, 463000);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(v[i].y, y1, 1e-5);
    EXPECT_GE(v[i].x, x1 - 1e-5);
    EXPECT_LE(v[i].x, x2 + 1e-5);
  }
  EXPECT_EQ(v[2].z, 0);         // the shown row's foot on the ground
  EXPECT_LT(v[0].z, v[2].z);  // its top above it
  EXPECT_EQ(v[0].color >> 24, 225u);
  EXPECT_EQ(v[6 * 100].color >> 24, 0u);
  // Colours: 0 green, the largest value (255, 1, 0), 16 halfway, no data grey.
  EXPECT_EQ(v[0].color & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(v[6 * 149].color & 0xFFFFFF, PackARGB(0, 255, 1, 0));
  EXPECT_EQ(v[6 * 10].color & 0xFFFFFF, PackARGB(0, 255, 0, 0) | PackARGB(0, 0, 255, 128));
  EXPECT_EQ(v[6 * 50].color & 0xFFFFFF, 0xC0C0C0u);
  BouwFrame(kaart);
  EXPECT_TRUE(std::none_of(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                           [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::Ontladingen; }));
  film.bOntladingen = true;
  BouwFrame(kaart);
  EXPECT_TRUE(std::any_of(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                          [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::Ontladingen && o.Aantal == 900; }));
}

TEST(Ontladingen, TheColourScale) {
  struct Geval {
    double v, max;
    bool risico;
    uint8_t r, g, b;
  } gevallen[] = {
      {0, 256, false, 0, 255, 0},       {0, 256, true, 192, 192, 192},   {-1, 256, false, 192, 192, 192},
      {256, 256, false, 255, 1, 0},     {512, 256, false, 255, 0, 0},    {16, 256, false, 255, 255, 128},
      {2, 256, false, 64, 255, 32},     {5, 1, false, 192, 192, 192},    {0.5, 256, false, 192, 192, 192},
  };
  for (const Geval& g : gevallen) {
    uint8_t r, gr, b;
    DischargeColour(g.v, g.max, g.risico, r, gr, b);
    EXPECT_EQ(r, g.r) << g.v << " of " << g.max;
    EXPECT_EQ(gr, g.g) << g.v << " of " << g.max;
    EXPECT_EQ(b, g.b) << g.v << " of " << g.max;
  }
}

}  // namespace
}  // namespace ontladingen_test
}  // namespace wexa
