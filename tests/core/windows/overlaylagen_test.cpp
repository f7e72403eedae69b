// The marker layers over the map: panorama points with their viewing tip and swapped colours,
// the net locations' boxes and names, and where the frame draws them.
#include "core/windows/map/overlaylagen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/windows/map/kaartpubliek.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/sceneprimitieven.h"
#include "kaartscenenet.h"

namespace wexa {
namespace overlaylagen_test {
namespace {

// i must lie below Count(), as the copy does not check the range.
TSceneVertex Vertex(const TVertexBytes& vb, std::size_t i) {
  TSceneVertex v;
  std::memcpy(&v, vb.Bytes.data() + i * sizeof(TSceneVertex), sizeof(TSceneVertex));
  return v;
}

// Counts the draw calls the frame holds for one buffer, so v.Render() has to run before the number
// means anything.
int32_t Oproepen(const TKaartScene& s, TSceneBuffer b) {
  return static_cast<int32_t>(std::count_if(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                                            [&](const TTekenOproep& o) { return o.Buffer == b; }));
}

TEST(PanoramaPunten, TheTipPointsTheWayTheViewerLooks) {
  TVertexBytes vb;
  AddPanoramaMarker(vb, true, 0xFF00FF00, 10, 20, 1, 90);  // looking east
  // The marker is a fan: the centre at 0, the tip at 1, and at 19 the tip again to close the
  // outline. Direction 90 puts the tip at x = 10 + 3 x 1 with y unchanged.
  ASSERT_EQ(vb.Count(), 20u);
  EXPECT_EQ(Vertex(vb, 0).x, 10);
  EXPECT_NEAR(Vertex(vb, 1).x, 13, 1e-5);  // three radii out
  EXPECT_NEAR(Vertex(vb, 1).y, 20, 1e-5);
  // The tip's neighbours on both sides, 2 and 18, lie at 1.4 radii and form its shoulders; vertex
  // 9 is on the plain circle.
  EXPECT_NEAR(std::hypot(Vertex(vb, 2).x - 10, Vertex(vb, 2).y - 20), 1.4, 1e-5);
  EXPECT_NEAR(std::hypot(Vertex(vb, 18).x - 10, Vertex(vb, 18).y - 20), 1.4, 1e-5);
  EXPECT_NEAR(std::hypot(Vertex(vb, 9).x - 10, Vertex(vb, 9).y - 20), 1, 1e-5);
  EXPECT_EQ(Vertex(vb, 19).x, Vertex(vb, 1).x);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(Vertex(vb, i).color, 0xFF00FF00u);
  TVertexBytes disc;
  // Without a viewing direction to show, the angle of 90 has no effect: vertex 1 lies at the
  // radius of 2 instead of at three times that.
  AddPanoramaMarker(disc, false, 1, 0, 0, 2, 90);
  EXPECT_NEAR(std::hypot(Vertex(disc, 1).x, Vertex(disc, 1).y), 2, 1e-5);
}

TEST(PanoramaPunten, RedTurnsBlueAndOnlyTheLastActiveIsDrawnLast) {
  test::Kaart k;
  k.Toon();
  TKaartVenster& v = k.kaart;
  AddExternalCyclorama(v, "a", 155000, 463000);
  AddExternalCyclorama(v, "b", 155050, 463000);
  AddExternalCyclorama(v, "c", 155100, 463000);
  TKaartScene& s = v.SceneRecords;
  ASSERT_EQ(s.Cycloramas.Count, 3);
  EXPECT_FLOAT_EQ(s.Cycloramas[0].circlewidth, 0.005f);
  s.Cycloramas[0].color = 0x0000FF;  // red as a Windows colour
  s.Cycloramas[0].Active = s.Cycloramas[1].Active = true;
  s.Cycloramas[1].color = 0x808080;
  BuildPanoramaPoints(v);
  const TVertexBytes& vb = s.Buffers[TSceneBuffer::Cycloramas];
  // The first active one is not drawn; the later active one comes last, grey, with alpha 200.
  ASSERT_EQ(vb.Count(), 40u);
  double cx, cy;
  // Panorama c is the only inactive one, so its centre must open the buffer.
  CoordToMapUnits(v.Beeld, cx, cy, 155100, 463000);
  EXPECT_NEAR(Vertex(vb, 0).x, cx, 1e-4);
  // The active point b starts at vertex 20, after the 20 of c.
  EXPECT_EQ(Vertex(vb, 20).color, PackARGB(200, 128, 128, 128));
  // Now a is the only active one: b and c take vertices 0 to 39 and a starts at 40. The record's
  // 0x0000FF comes out with 255 in the blue channel because its bytes are not swapped.
  s.Cycloramas[1].Active = false;
  BuildPanoramaPoints(v);
  EXPECT_EQ(Vertex(s.Buffers[TSceneBuffer::Cycloramas], 40).color, PackARGB(200, 0, 0, 255));  // red shows blue
  EXPECT_EQ(Vertex(s.Buffers[TSceneBuffer::Cycloramas], 0).color >> 24, 150u);
  v.Render();
  // One draw call per panorama, three in all, unlike the stations, which share one.
  EXPECT_EQ(Oproepen(s, TSceneBuffer::Cycloramas), 3);
}

TEST(Netlocaties, BoxesAndNamesOfTheShownStationsEveryFrame) {
  test::Kaart k;
  k.Toon();
  TKaartVenster& v = k.kaart;
  // The stations added below stand in the middle of this box, so they are in view when the frame
  // is drawn.
  v.ZoomToBox(155000, 155200, 463000, 463200);
  for (const char* naam : {"", "OS12"}) {
    auto st = std::make_unique<TStation>();
    st->Naam = naam;
    st->X = 155100, st->Y = 463100;
    // The list takes over the station, so st is empty after the move and must not be used again.
    v.Netlocaties.Stations.push_back(std::move(st));
  }
  auto verborgen = std::make_unique<TStation>();
  verborgen->Naam = "weg";
  verborgen->Verborgen = true;
  v.Netlocaties.Stations.push_back(std::move(verborgen));
  // No separate build call is needed: rendering gathers the visible stations and fills their
  // buffer itself.
  v.Render();
  const TKaartScene& s = v.SceneRecords;
  ASSERT_EQ(s.Stations.Count, 2);  // the hidden one not
  EXPECT_EQ(Oproepen(s, TSceneBuffer::Stations), 1);
  EXPECT_EQ(s.Buffers[TSceneBuffer::Stations].Count(), 12u);
  // An empty name: a box of 4 x 16 pixels; "OS12" one of 36 x 16.
  double x0, y0, x4, y16, x36, y;
  // Pixel sizes become coordinates by converting two screen points and subtracting, so the view's
  // offset falls out. The width of 36 is the 4 of an empty name plus 8 for each of the four
  // characters.
  ScreenToMap(v.Beeld, x0, y0, 0, 0);
  ScreenToMap(v.Beeld, x4, y16, 4, 16);
  ScreenToMap(v.Beeld, x36, y, 36, 16);
  EXPECT_NEAR(s.Stations[0].x2 - s.Stations[0].x1, x4 - x0, 1e-6);
  EXPECT_NEAR(s.Stations[0].y2 - s.Stations[0].y1, y16 - y0, 1e-6);
  EXPECT_NEAR(s.Stations[1].x2 - s.Stations[1].x1, x36 - x0, 1e-6);
  // Half-transparent, the pointed one opaque.
  EXPECT_EQ(Vertex(s.Buffers[TSceneBuffer::Stations], 0).color >> 24, 128u);
  // The index counts the shown stations. Number 1 is "OS12", whose six vertices start at 6; the
  // next render applies the change.
  v.Wijzen.nPointedStation = 1;
  v.Render();
  EXPECT_EQ(Vertex(s.Buffers[TSceneBuffer::Stations], 6).color >> 24, 255u);
  // The names among the scene texts: four glyphs of six vertices in yellow.
  TVertexBytes tekst;
  // This buffer belongs to the test and not to the scene, so its vertex size is set here before it
  // is filled.
  tekst.Stride = sizeof(TTreeVertex);
  // The empty name contributes no glyphs, so the count comes from "OS12" alone.
  EXPECT_EQ(StationTeksten(v, tekst), 4);
}

TEST(GPSPositie, OnePulseStepOfFiveDrawnWhileTheMarkerRuns) {
  test::Kaart k;
  k.Toon();
  TKaartVenster& v = k.kaart;
  TGPSMarker m;
  m.IX = 155000, m.IY = 463000;
  // The five discs are built once. Rendering then only selects which 20 vertices to draw, so the
  // loop changes the index without building again.
  BuildGPSMarker(v, m);
  const TKaartScene& s = v.SceneRecords;
  struct Geval {
    bool aan;
    int32_t idx, verwacht;
  } gevallen[] = {{false, 0, 0}, {true, 0, 1}, {true, 4, 1}, {true, 5, 0}, {true, -1, 0}};
  for (const Geval& g : gevallen) {
    v.Publiek.GPSAan = g.aan;
    v.Publiek.GPSMarker.Idx = g.idx;
    v.Render();
    EXPECT_EQ(Oproepen(s, TSceneBuffer::GPSCircle), g.verwacht) << g.aan << " " << g.idx;
    // The call must start at the chosen disc, for example at vertex 80 for index 4.
    for (const TTekenOproep& o : s.Frame.Oproepen)
      if (o.Buffer == TSceneBuffer::GPSCircle) EXPECT_EQ(o.Eerste, 20 * g.idx);
  }
  v.Publiek.GPSAan = false;
}

}  // namespace
}  // namespace overlaylagen_test
}  // namespace wexa
