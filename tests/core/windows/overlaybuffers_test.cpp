/*
 * Checks the bytes that the overlay builders put into their vertex buffers, without drawing a
 * frame. Each test fills a scene through the builders and copies single vertices back out of the
 * raw bytes to compare position, colour and size. Some builders work in two steps, first adding a
 * record and then filling the buffer from the records, so the order of calls matters.
 */
#include "core/windows/map/overlaybuffers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/routaraopties.h"

namespace wexa {
namespace overlaybuffers_test {
namespace {

// The copy goes through memcpy because the buffer is a plain run of bytes. V must be the vertex
// type the builder wrote, since its size sets the step, and i must lie below Count(): there is no
// bounds check.
template <class V>
V Vertex(const TVertexBytes& vb, std::size_t i) {
  V v;
  std::memcpy(&v, vb.Bytes.data() + i * sizeof(V), sizeof(V));
  return v;
}

struct Buffers : ::testing::Test {
  // Declared before v because members are built in this order and v is constructed from it.
  TRZOptions opties;
  TKaartVenster v{opties};
  void SetUp() override {
    ZetTegelSchema(v.Beeld, 0);
    v.Beeld.mpix = 2;
    v.Beeld.zl = 5;
    // This point becomes the origin of the map units, so a vertex position follows from the
    // distance to it alone.
    v.Beeld.OffsetX = 155000, v.Beeld.OffSetY = 463000;
  }
  const TVertexBytes& B(TSceneBuffer b) { return v.SceneRecords.Buffers[b]; }
};

TEST(TegelBuffer, QuadsColumnByColumnThenTheVeilAndTheSameBytesTwice) {
  TKaartBeeld b;
  b.UnitsX = b.UnitsY = 6;
  // Room for 6 x 6 tiles, the veil at index 36 and one spare. Each corner's x holds its unit's
  // number, so a vertex read back tells which unit it came from.
  std::vector<TMapUnit> units(38);
  for (std::size_t i = 0; i < units.size(); ++i)
    for (int k = 0; k < 4; ++k) units[i].v[k].x = static_cast<float>(i), units[i].v[k].y = static_cast<float>(k);
  TVertexBytes vb;
  SetVeilQuad(b, units, 90, 0x00FF00, vb);
  // 37 quads of four vertices. dwOffset is the unit's index times four, which gives 24 for unit 6
  // and 144 for the veil.
  ASSERT_EQ(vb.Count(), 148u);
  EXPECT_EQ(units[6].dwOffset, 24u);  // column 1, row 0
  EXPECT_EQ(units[36].dwOffset, 144u);
  EXPECT_EQ(Vertex<TTreeVertex>(vb, 24).x, 6.0f);
  const TTreeVertex veil = Vertex<TTreeVertex>(vb, 147);
  EXPECT_EQ(veil.x, 16.0f);  // ten units beyond the grid's east edge
  EXPECT_EQ(veil.y, 16.0f);
  EXPECT_FLOAT_EQ(veil.z, 0.0001f);
  // The opacity of 90 is 5A in hexadecimal and sits in the top byte.
  EXPECT_EQ(veil.color, 0x5A00FF00u);
  EXPECT_EQ(Vertex<TTreeVertex>(vb, 144).x, -10.0f);
  const auto eerst = vb.Bytes;
  FillMapTreeBuffer(units, 6, 6, vb);
  EXPECT_EQ(vb.Bytes, eerst);
  EXPECT_TRUE(units[37].dwOffset == 0u);  // the entry after the veil is not copied
  // A grid larger than the units: nothing written, nothing read out of bounds.
  FillMapTreeBuffer(units, 7, 6, vb);
  EXPECT_TRUE(vb.Bytes.empty());
}

TEST_F(Buffers, PushpinsLabelsAndMeasuredLinesInMapUnits) {
  // An empty text adds no pushpin, so the next call gives the first one.
  AddLabelText(v, "", 0x00FF00, 155000, 463000);
  EXPECT_EQ(v.SceneRecords.PushPins.Count, 0);
  AddLabelText(v, "Zoek", 0x00FF00, 156000, 463000);
  ASSERT_EQ(B(TSceneBuffer::Pushpin).Count(), 1u);
  const TPointVertex p = Vertex<TPointVertex>(B(TSceneBuffer::Pushpin), 0);
  EXPECT_EQ(p.color, 0xFF00FF00u);
  EXPECT_FLOAT_EQ(p.x, 1.0f);  // 1000 m at 2 m a pixel of a 500-pixel tile
  EXPECT_FLOAT_EQ(p.size, 5.0f);
  AddMeasuredLine(v.SceneRecords.MeasuredLines, 0xFFFF0000u, 155000, 463000, 155500, 464000, -1);
  // AddMeasuredLine only records the line; its two vertices exist after this build. The second
  // lies 1000 m north, again 1.0 map unit.
  BuildMeasuredLines(v);
  ASSERT_EQ(B(TSceneBuffer::MeasuredHairLine).Count(), 2u);
  EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(B(TSceneBuffer::MeasuredHairLine), 1).y, 1.0f);
}

TEST_F(Buffers, DiscsOfTheGPSMarkerHeatMapAndStations) {
  TGPSMarker m;
  m.IX = 155000, m.IY = 463000;
  BuildGPSMarker(v, m);
  const TVertexBytes& gps = B(TSceneBuffer::GPSCircle);
  // Each disc takes 20 vertices, its centre first, so 0, 20 and 40 are centres and 41 is the third
  // disc's first rim point.
  ASSERT_EQ(gps.Count(), 100u);  // five discs
  EXPECT_EQ(Vertex<TSceneVertex>(gps, 0).color, 0xFF00FFFFu);
  EXPECT_EQ(Vertex<TSceneVertex>(gps, 20).color >> 24, 128u);
  EXPECT_EQ(Vertex<TSceneVertex>(gps, 40).color >> 24, 0u);
  EXPECT_EQ(Vertex<TSceneVertex>(gps, 41).color >> 24, 180u);

  AddHeatMapCircle(v.SceneRecords, 0xFFFF0000u, 0x00FF0000u, 3, 4, 99, THeatMapType::hmHot, -1);
  FillHeatMapCircles(v, 80);
  const TVertexBytes& hm = B(TSceneBuffer::HeatMap);
  ASSERT_EQ(hm.Count(), 20u);
  const TSceneVertex c = Vertex<TSceneVertex>(hm, 0), r = Vertex<TSceneVertex>(hm, 1);
  EXPECT_NEAR(std::hypot(r.x - c.x, r.y - c.y), 1.2 / 2, 1e-4);  // e^0 x 1.2 / mpix, not the record's width

  TStation a, b;
  a.Naam = "AB", b.Naam = "CDEF";
  a.X = b.X = 155000, a.Y = b.Y = 463000;
  AddStation(v.SceneRecords, &a);
  AddStation(v.SceneRecords, &b);
  FillStations(v, 1);
  const TVertexBytes& st = B(TSceneBuffer::Stations);
  ASSERT_EQ(st.Count(), 12u);
  EXPECT_EQ(Vertex<TSceneVertex>(st, 0).color >> 24, 128u);
  EXPECT_EQ(Vertex<TSceneVertex>(st, 6).color >> 24, 255u);
  const TStationVertex& s1 = v.SceneRecords.Stations[1];
  EXPECT_DOUBLE_EQ(s1.x1, 155000);
  // The box grows with the name: four characters against two.
  EXPECT_GT(s1.x2 - s1.x1, (v.SceneRecords.Stations[0].x2 - v.SceneRecords.Stations[0].x1) * 1.5);
}

}  // namespace
}  // namespace overlaybuffers_test
}  // namespace wexa
