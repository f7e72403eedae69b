/*
 * Checks how map tiles get their cache paths and addresses, and which server answers end up on
 * disk. TegelOpdrachten turns map units and settings into jobs. TTegelLader runs those jobs in the
 * background and hands back results, while VoerTegelUit runs a single job directly. A loopback
 * server plays the tile service and picks its answer from the request line.
 */
#include "core/windows/map/tegels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/routaraopties.h"
#include "platform/beeldcodec.h"
#include "platform/http.h"
#include "lusserver.h"
#include "testmappen.h"

namespace wexa {
namespace kaarttegels_test {
namespace {

namespace fs = std::filesystem;

// A whole PNG of w by h, with filler bytes after its end when asked (an oversized answer).
std::string Png(int32_t w, int32_t h, std::size_t filler = 0) {
  TBeeldPixels p;
  p.Breedte = w;
  p.Hoogte = h;
  p.Argb.assign(std::size_t(w) * std::size_t(h), 0xFF336699u);
  return CodeerPng(p) + std::string(filler, 'x');
}

using test::TLusServer;
constexpr auto Http = TLusServer::Http;

TEST(KaartTegels, CachePathsAndAddresses) {
  EXPECT_EQ(SlippyTegelPad(0, 14, 8437, 5400), fs::path("OSM/14/14_8437_5400.png"));
  EXPECT_EQ(SlippyTegelPad(2, 5, 1, 2), fs::path("Esri_Imagery/5/5_1_2.jpg"));
  // A tile spans 500 * 1.6 = 800 m. 155000 / 800 = 193.75 and 463000 / 800 = 578.75 must give 194
  // and 579, so the indices are not truncated.
  EXPECT_EQ(ProviderTegelPad(3, 155000, 463000, 500, 1.6), fs::path("3/3_194_579.png"));
  EXPECT_EQ(ProviderTegelPad(3, -800, 0, 500, 1.6), fs::path("3/3_-1_0.png"));
  // Tiles of 500 * 0.5 = 250 m: 155000 / 250 = 620 and 463000 / 250 = 1852. The folder is the
  // index rounded down to 20 tiles (1852 to 1840), or 5 km; at 0.1 m a pixel the same 5 km takes
  // 100 tiles, so 9260 goes under 9200.
  EXPECT_EQ(FotoTegelPad(155000, 463000, 500, 0.5), fs::path("050/620_1840/050_620_1852.jpg"));
  EXPECT_EQ(FotoTegelPad(155000, 463000, 500, 0.1), fs::path("010/3100_9200/010_3100_9260.jpg"));
  EXPECT_EQ(SlippyTegelUrl(0, "https://t.example", 14, 8437, 5400), "https://t.example/14/8437/5400.png");
  EXPECT_EQ(SlippyTegelUrl(1, "https://e.example", 3, 4, 5),
            "https://e.example/arcgis/rest/services/World_Topo_Map/MapServer/tile/3/5/4");  // row first
  // Escaping works per UTF-8 byte, so é becomes two escapes.
  EXPECT_EQ(UrlEscape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  int32_t w, h;
  // Width and height differ so that swapping them would show.
  EXPECT_TRUE(LeesBeeldMaten(Png(256, 128), w, h));
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 128);
  EXPECT_FALSE(LeesBeeldMaten("<html>", w, h));
}

TEST(KaartTegels, OnlyWholeTilesOfTheRightSizeReachTheCache) {
  TLusServer server([](const std::string& regel) -> std::string {
    if (regel.find("/14/1/1.png") != std::string::npos) return Http(200, "image/png", Png(256, 256));
    if (regel.find("/14/2/") != std::string::npos) return Http(404, "text/html", "<html>niet</html>");
    if (regel.find("/14/3/") != std::string::npos) return Http(500, "text/plain", "kapot");
    if (regel.find("/14/4/") != std::string::npos) return Http(200, "text/html", "<html>login</html>");
    if (regel.find("/14/5/") != std::string::npos) return Http(200, "image/png", Png(128, 128));
    // The image itself is whole and 256 by 256; only the 3 MiB behind it can get it refused.
    if (regel.find("/14/6/") != std::string::npos) return Http(200, "image/png", Png(256, 256, 3 << 20));
    return {};  // silent
  });
  const fs::path cache = test::RunMap() / "kaarttegels_test";
  // A tile left by an earlier run would be read from the cache and hide what the server answered.
  fs::remove_all(cache);
  TRZOptions o;
  o.MapTileCache = cache.string();
  o.TegelServer = server.Adres;
  TKaartBeeld b;
  ZetTegelSchema(b, 1);
  std::vector<TMapUnit> units(7);
  std::vector<int32_t> volgorde;
  for (int32_t i = 0; i < 7; ++i) {
    // Unit i asks for column i + 1, which selects the server's answer: unit 0 gets the good tile,
    // unit 6 the silence.
    units[static_cast<std::size_t>(i)].XTile = i + 1;
    units[static_cast<std::size_t>(i)].YTile = 1;
    units[static_cast<std::size_t>(i)].Zoomlevel = GetTMSZoom(14);
    volgorde.push_back(i);
  }
  std::vector<TTegelResultaat> resultaten;
  {
    TTegelLader lader(3, 1500);
    lader.Zet(TegelOpdrachten(b, units, volgorde, o, 1));
    ASSERT_TRUE(lader.WachtTot(30000));  // the silent server ends at the time-out
    resultaten = lader.Haal();
  }
  ASSERT_EQ(resultaten.size(), 7u);
  for (const TTegelResultaat& r : resultaten) {
    const bool goed = r.Eenheid == 0;
    EXPECT_EQ(r.Gelukt, goed) << r.Eenheid << " " << r.Fout;
    // A refused answer must leave no file, or the next run would take it for a cached tile.
    EXPECT_EQ(fs::exists(r.Sleutel), goed) << r.Sleutel;
  }
  EXPECT_TRUE(fs::exists(cache / "OSM/14/14_1_1.png"));
  // Nothing half-written is left beside the tiles.
  for (const auto& e : fs::recursive_directory_iterator(cache))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  // From the cache the next time, with the server gone.
  TTegelOpdracht weer = TegelOpdrachten(b, units, {0}, o, 2).front();
  // Nothing can be fetched from this address, so success proves the file was used.
  weer.Url = "http://127.0.0.1:1/nergens";
  EXPECT_TRUE(VoerTegelUit(weer, 1 << 20, nullptr, 1000).Gelukt);
  // No server at all: a clear failure at once.
  TTegelOpdracht geen = TegelOpdrachten(b, units, {3}, o, 2).front();
  // Unit 3 got the login page and was never cached, so this job has to go to the network.
  geen.Url = "http://127.0.0.1:1/nergens";
  const TTegelResultaat r = VoerTegelUit(geen, 1 << 20, nullptr, 1000);
  EXPECT_FALSE(r.Gelukt);
  EXPECT_FALSE(r.Fout.empty());
}

TEST(KaartTegels, ClosingStopsAWaitingWorker) {
  TLusServer server([](const std::string&) { return std::string(); });
  TRZOptions o;
  o.MapTileCache = (test::RunMap() / "kaarttegels_stil").string();
  o.TegelServer = server.Adres;
  TKaartBeeld b;
  ZetTegelSchema(b, 1);
  std::vector<TMapUnit> units(1);
  units[0].XTile = units[0].YTile = 1;
  units[0].Zoomlevel = GetTMSZoom(14);
  auto lader = std::make_unique<TTegelLader>(1, 600000);  // a request that would wait ten minutes
  lader->Zet(TegelOpdrachten(b, units, {0}, o, 1));
  // Gives the worker time to get into its request; otherwise the loader could close before there
  // is a transfer to break off.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  lader.reset();  // returns: the transfer is broken off
  SUCCEED();
}

}  // namespace
}  // namespace kaarttegels_test
}  // namespace wexa
