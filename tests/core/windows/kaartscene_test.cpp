#include "core/windows/map/scenerecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/windows/map/overlays.h"
#include "core/windows/map/scenepoort.h"

namespace wexa {
namespace kaartscene_test {
namespace {

TEST(KaartScene, ArraysGrowInBlocksAndOverwriteInPlace) {
  TKaartScene s;
  AddKnoopCircle(s, nullptr, nullptr, 1, 2, 0.5f, -1);
  EXPECT_EQ(s.KnoopCircles.Length(), 10000);
  EXPECT_EQ(s.KnoopCircles.Count, 1);
  for (int i = 1; i < 10000; ++i) AddKnoopCircle(s, nullptr, nullptr, 0, 0, 0, -1);
  EXPECT_EQ(s.KnoopCircles.Length(), 10000);
  AddKnoopCircle(s, nullptr, nullptr, 0, 0, 0, -1);
  EXPECT_EQ(s.KnoopCircles.Length(), 20000);
  EXPECT_EQ(s.KnoopCircles.Count, 10001);
  // An index above the count overwrites and leaves the count alone; one past the array throws.
  s.KnoopCircles[15000].color = 7;
  AddKnoopCircle(s, nullptr, nullptr, 3, 4, 1, 15000);
  EXPECT_EQ(s.KnoopCircles.Count, 10001);
  EXPECT_FLOAT_EQ(s.KnoopCircles[15000].x1, 3);
  EXPECT_EQ(s.KnoopCircles[15000].color, 7u);  // fields the routine does not name stay
  EXPECT_ANY_THROW(AddKnoopCircle(s, nullptr, nullptr, 0, 0, 0, 20000));
  // Stations grow one by one.
  AddStation(s, nullptr);
  AddStation(s, nullptr);
  EXPECT_EQ(s.Stations.Length(), 2);
  EXPECT_EQ(s.Stations.Count, 2);
}

TEST(KaartScene, LineDirectionsAndPlacemarkDiscs) {
  struct Geval {
    float x2, y2, dx, dy;
  };
  // Up (and zero length) 3 pi / 2, down pi / 2, right 0, left pi (arctan of 0 is 0, then the
  // table at 0: a piece to the left gets the same pair as one to the right).
  for (const Geval& g : {Geval{0, 5, -1, 0}, Geval{0, 0, -1, 0}, Geval{0, -5, 1, 0}, Geval{5, 0, 0, 1},
                         Geval{-5, 0, 0, 1}}) {
    TSceneArray<TTakLine> lijnen;
    AddNetworkLines(lijnen, 0, 0, g.x2, g.y2, nullptr, nullptr, nullptr, nullptr, -1);
    EXPECT_NEAR(lijnen[0].dx, g.dx, 1e-4) << g.x2 << "," << g.y2;
    EXPECT_NEAR(lijnen[0].dy, g.dy, 1e-4) << g.x2 << "," << g.y2;
  }
  EXPECT_FLOAT_EQ(arSin()[5000], static_cast<float>(std::sin(1.0)));
  EXPECT_FLOAT_EQ(arCos()[kHoekTabelMax], static_cast<float>(std::cos(kHoekTabelMax / 5000.0)));

  TKaartScene s;
  TKMLOverlay zonder, met;
  met.PmRadius = 100;
  AddImportPunt(s, nullptr, &zonder, 0, 0, 1, -1, 500, 0);
  EXPECT_EQ(s.gImportPerimeters, 0);
  EXPECT_FLOAT_EQ(s.ImportPunten[0].perimeter, 0);
  AddImportPunt(s, nullptr, &met, 0, 0, 1, -1, 500, 0);
  AddImportPunt(s, nullptr, &met, 0, 0, 1, -1, 256, 1);
  EXPECT_EQ(s.gImportPerimeters, 2);
  EXPECT_FLOAT_EQ(s.ImportPunten[1].perimeter, 100.0f / 500);
  EXPECT_FLOAT_EQ(s.ImportPunten[2].perimeter, static_cast<float>(165.0 / 256));
  AddImportPunt(s, nullptr, &met, 0, 0, 1, 0, 500, 0);  // overwriting adds no disc
  EXPECT_EQ(s.gImportPerimeters, 2);
}

TEST(KaartScene, VertexLayoutsAreTheirBytes) {
  TVertexBytes buf;
  buf.Append(TSceneVertex{1, 2, 3, 0, 0, -1, PackARGB(192, 0x11, 0x22, 0x33)});
  buf.Append(TSceneVertex{4, 5, 6, 0, 0, 0, 0});
  ASSERT_EQ(buf.Bytes.size(), 56u);
  EXPECT_EQ(buf.Count(), 2u);
  float z;
  std::memcpy(&z, buf.Bytes.data() + 8, 4);
  EXPECT_EQ(z, 3.0f);
  float nz;
  std::memcpy(&nz, buf.Bytes.data() + 20, 4);
  EXPECT_EQ(nz, -1.0f);
  // The colour little-endian at offset 24: blue, green, red, alpha.
  EXPECT_EQ(buf.Bytes[24], 0x33);
  EXPECT_EQ(buf.Bytes[25], 0x22);
  EXPECT_EQ(buf.Bytes[26], 0x11);
  EXPECT_EQ(buf.Bytes[27], 192);
  float x2;
  std::memcpy(&x2, buf.Bytes.data() + 28, 4);
  EXPECT_EQ(x2, 4.0f);
  // Model colours are $00BBGGRR; -1 is black.
  uint8_t r, g, b;
  ColorToRGB(0x00336699, r, g, b);
  EXPECT_EQ(r, 0x99);
  EXPECT_EQ(g, 0x66);
  EXPECT_EQ(b, 0x33);
  ColorToRGB(-1, r, g, b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(SceneColour(0x0000FF, 192), 0xC0FF0000u);
}

TEST(KaartScene, TheRecordingSceneKeepsWhatItWasAsked) {
  TOpnameScene fake;
  TKaartScene s;
  TKaartBeeld b;
  b.zl = 5;
  AddKnoopCircle(s, nullptr, nullptr, 0, 0, 1, -1);
  EXPECT_TRUE(fake.BuildScene(s, b));
  fake.RefillLayer(TSceneLaag::Knopen, s, b);
  fake.Render(s, b, {});
  ASSERT_EQ(fake.Oproepen.size(), 3u);
  EXPECT_EQ(fake.Oproepen[0].KnoopCircles, 1);
  EXPECT_EQ(fake.Oproepen[1].Laag, TSceneLaag::Knopen);
  EXPECT_EQ(fake.Aantal("Render"), 1);
  EXPECT_EQ(fake.Oproepen[2].zl, 5);
}

}  // namespace
}  // namespace kaartscene_test
}  // namespace wexa
