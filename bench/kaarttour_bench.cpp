// The round trip along 200 selected nodes of the map window (an inspection round): both
// annealing passes and the routed matrix between them, with an instant routing fake that
// answers the straight distance at 10 m/s. Prints the tour's length in metres beside the
// time, so a faster run that plans a worse tour shows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "core/windows/map/kaarttour.h"

namespace {

using namespace wexa;

void VulPunten(TTourPlanner& t) {
  std::mt19937 gen(200);
  std::uniform_real_distribution<double> plek(0, 5000);
  t.TourPoints.clear();
  t.TourPoints.emplace_back();
  for (int i = 0; i < 200; ++i) {
    TTourPunt p;
    p.GX = 150000 + plek(gen), p.GY = 460000 + plek(gen);
    p.Knoop = i == 0 ? nullptr : reinterpret_cast<TKnooppunt*>(static_cast<uintptr_t>(i * 8));
    t.TourPoints.push_back(p);
  }
}

void BM_Tour200(benchmark::State& state) {
  TTourPlanner t;
  t.Bestand.clear();
  int64_t paren = 0;
  t.RouteTijd = [&](const TTourPunt& a, const TTourPunt& b) -> std::optional<double> {
    ++paren;
    return std::hypot(a.GX - b.GX, a.GY - b.GY) / 10;
  };
  double lengte = 0;
  uint64_t zaad = 1;
  for (auto _ : state) {
    state.PauseTiming();
    VulPunten(t);
    paren = 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(t.SolveTour(zaad++));
    state.PauseTiming();
    t.BuildStraightLineMatrix();
    lengte = t.TourKosten();
    state.ResumeTiming();
  }
  state.counters["tour_m"] = lengte;
  state.counters["route_pairs"] = static_cast<double>(paren);
}
BENCHMARK(BM_Tour200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
