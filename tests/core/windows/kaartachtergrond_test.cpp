/*
 * Checks the background pictures of the map: the arithmetic that places and scales a picture, and
 * the choice of which picture to preselect. The arithmetic is tested on plain values. The choice
 * needs real files and a small network, because the list is first filtered on what is on disk and
 * then judged by the nodes each map's rectangle holds.
 */
#include "core/windows/main/kaartachtergrond.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "testmappen.h"

namespace wexa {
namespace kaartachtergrond_test {
namespace {

namespace fs = std::filesystem;

TEST(KaartAchtergrond, PicturesLandWhereTheirCornersSay) {
  const TKaart k{false, "k", "k.bmp", 1000, 2000, 3000, 1000};  // y runs down the picture
  EXPECT_EQ(MapCoordinateToPixel(k, 200, 100, 1000, 2000), (TKaartPixel{0, 0}));
  EXPECT_EQ(MapCoordinateToPixel(k, 200, 100, 3000, 1000), (TKaartPixel{200, 100}));
  // Halfway on both axes: (2000 - 1000) / 2000 * 200 = 100 and (1500 - 2000) / -1000 * 100 = 50.
  EXPECT_EQ(MapCoordinateToPixel(k, 200, 100, 2000, 1500), (TKaartPixel{100, 50}));
  // Far outside: at most 100 picture widths away.
  EXPECT_EQ(MapCoordinateToPixel(k, 200, 100, 1e12, 2000), (TKaartPixel{20000, 0}));
  // Both corners share x = 1, so the picture has no width to scale over.
  EXPECT_FALSE(KaartKanTekenen(TKaart{false, "", "", 1, 1, 1, 2}));
  EXPECT_TRUE(KaartKanTekenen(TKaart{false, "", "", 1, 1, 2, 2}));
  // The tighter side decides: 500 / 2000 = 0.25 against 300 / 1000 = 0.3, with 4 pixels kept free.
  // A picture smaller than the window stays at 1.
  EXPECT_DOUBLE_EQ(KleinsteKaartSchaal(2000, 1000, 504, 304), 0.25);
  EXPECT_DOUBLE_EQ(KleinsteKaartSchaal(100, 100, 504, 304), 1);
  EXPECT_DOUBLE_EQ(VolgendeKaartSchaal(1, 120, 0.5), 1.12);
  // Steps that overshoot are held at 10 above and at the given smallest scale below.
  EXPECT_DOUBLE_EQ(VolgendeKaartSchaal(9.5, 1200, 0.5), 10);
  EXPECT_DOUBLE_EQ(VolgendeKaartSchaal(0.6, -1200, 0.5), 0.5);
}

TEST(KaartAchtergrond, ThePreselectedMapHoldsMostNodesThenTheSmallestArea) {
  const fs::path map = test::RunMap() / "kaartachtergrond_test";
  fs::create_directories(map);
  for (const char* n : {"groot.bmp", "klein.BMP", "ander.bmp"}) std::ofstream(map / n) << "BM";
  std::ofstream(map / "foto.jpg") << "x";
  std::vector<TKaart*> kaarten = {new TKaart{false, "groot", (map / "groot.bmp").string(), 0, 0, 1000, 1000},
                                  new TKaart{false, "klein", (map / "klein.BMP").string(), 0, 0, 200, 200},
                                  new TKaart{false, "weg", (map / "weg.bmp").string(), 0, 0, 10, 10},
                                  new TKaart{false, "foto", (map / "foto.jpg").string(), 0, 0, 10, 10},
                                  new TKaart{false, "ander", (map / "ander.bmp").string(), 5000, 5000, 6000, 6000}};
  // weg.bmp was not written and foto.jpg is no bitmap, so groot, klein and ander remain; the
  // upper-case extension counts too.
  const std::vector<const TKaart*> lijst = KaartenInLijst(kaarten);
  ASSERT_EQ(lijst.size(), 3u);
  CreateProgramOptions();
  TNetwerk* net = CreateNetwork();
  TSheet* blad = CreateSheet(net);
  net->SheetLijst.push_back(blad);
  // The third node has GX 0 and doesn't count as placed.
  for (auto [x, y] : {std::pair{100.0, 100.0}, {200.0, 150.0}, {0.0, 50.0}}) {
    TKnooppunt* k = CreateNode(net);
    AddNodePresentation(k, blad, 0, 0);
    net->KnoopLijst.push_back(k);  // the caller lists a new node
    k->GX = x;
    k->GY = y;
  }
  // The result is an index into lijst, where klein is 1.
  EXPECT_EQ(VoorgeselecteerdeKaart(lijst, net, nullptr, 0), 1);  // both hold the two nodes with GX; klein is smaller
  EXPECT_EQ(VoorgeselecteerdeKaart(lijst, nullptr, nullptr, 0), -1);
  EXPECT_EQ(VoorgeselecteerdeKaart(lijst, net, nullptr, 1), -1);  // nothing selected
  ClearNetwork(*net);
  FreeNetwork(net);
  FreeProgramOptions();
  // lijst only borrows these pointers; the test owns the maps.
  for (TKaart* k : kaarten) delete k;
}

}  // namespace
}  // namespace kaartachtergrond_test
}  // namespace wexa
