// Filling the map window's tile grid for a 1920 x 1080 view from a warm cache: every unit of
// the grid (three views wide and high, as the window keeps it) read from the local cache and
// decoded by the two tile workers into the pixels the window draws. The counters give the
// tiles of a fill, the tiles a second and the time of one fill.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "benchmap.h"
#include "core/engineering/geo.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/tegels.h"
#include "platform/beeldcodec.h"

namespace {

using namespace wexa;
namespace fs = std::filesystem;

struct TWarmeCache {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  fs::path map = bench::BenchFolder() / "kaarttegels";
  std::vector<TTegelOpdracht> opdrachten;

  TWarmeCache() {
    fs::remove_all(map);
    opties.MapTileCache = map.string();
    opties.TegelServer = "http://127.0.0.1:1";  // never asked: every tile is in the cache
    kaart.NetwerkVensters = [] { return std::vector<TKaartNetwerkVenster*>{}; };
    ZetTegelSchema(kaart.Beeld, 1);
    kaart.Beeld.Breedte = 1920;
    kaart.Beeld.Hoogte = 1080;
    kaart.Beeld.zl = 3;
    ConvertWGS84ToMercator(kaart.Beeld.OffsetX, kaart.Beeld.OffSetY, 52.1552, 5.3872);
    MaakTegelRaster(kaart.Beeld, kaart.MapUnits, kaart.MapUnitIndexes);
    kaart.ResetTileGrid();
    std::vector<int32_t> volgorde;
    for (const TMapUnitIndex& i : kaart.MapUnitIndexes) volgorde.push_back(i.Index);
    opdrachten = TegelOpdrachten(kaart.Beeld, kaart.MapUnits, volgorde, opties, 0);
    // Tiles like a street map's: a ground colour, lines and noise, so they compress as such.
    TBeeldPixels p;
    p.Breedte = p.Hoogte = 256;
    uint32_t toeval = 12345;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        toeval = toeval * 1103515245u + 12345u;
        const bool lijn = x % 37 < 3 || y % 53 < 2;
        p.Argb.push_back(lijn ? 0xFFFFFFFFu : 0xFFE8E4D8u - ((toeval >> 28) & 0x3u) * 0x010101u);
      }
    const std::string png = CodeerPng(p);
    for (const TTegelOpdracht& o : opdrachten) {
      fs::create_directories(o.Pad.parent_path());
      std::ofstream(o.Pad, std::ios::binary) << png;
    }
  }
  ~TWarmeCache() { fs::remove_all(map); }
};

void BM_TegelsVullen1920x1080(benchmark::State& state) {
  static TWarmeCache cache;
  TTegelLader lader(2, 10000);
  std::size_t tegels = 0, mislukt = 0;
  double seconden = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    lader.Zet(cache.opdrachten);
    lader.WachtTot(600000);
    for (const TTegelResultaat& r : lader.Haal()) {
      if (r.Gelukt) ++tegels;
      else ++mislukt;
    }
    seconden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["tiles_per_fill"] = static_cast<double>(cache.opdrachten.size());
  state.counters["failed"] = static_cast<double>(mislukt);
  state.counters["tiles_per_s"] = seconden > 0 ? static_cast<double>(tegels) / seconden : 0;
  state.counters["ms_per_fill"] = 1000 * seconden / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TegelsVullen1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
