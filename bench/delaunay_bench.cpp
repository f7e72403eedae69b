// The Delaunay mesh: triangulating 50,000 and 100,000 random points, and 50,000 points laid
// out like house connections along streets (inserted in street order, so each is located
// from the one before) with the areas' walk over every edge afterwards.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/engineering/delaunay.h"

namespace wexa {
namespace {

void BM_TriangulateRandom(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 10000);
  std::vector<std::pair<double, double>> p(static_cast<std::size_t>(n));
  for (auto& q : p) q = {u(rng), u(rng)};
  for (auto _ : state) {
    TMeshDelaunay m(0, 10000, 0, 10000, -1, 0.01);
    for (auto [x, y] : p) m.InsertPoint(x, y, 0, false);
    benchmark::DoNotOptimize(m.NumPoints());
  }
  state.counters["points"] = n;
}
BENCHMARK(BM_TriangulateRandom)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ConnectionAreas(benchmark::State& state) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> jitter(-2, 2);
  std::vector<std::pair<double, double>> p;
  for (int32_t straat = 0; straat < 250; ++straat)
    for (int32_t huis = 0; huis < 200; ++huis)
      p.emplace_back(huis * 8.0 + jitter(rng), straat * 30.0 + (huis % 2 ? 12 : -12) + jitter(rng));
  int64_t driehoeken = 0;
  for (auto _ : state) {
    TMeshDelaunay m(-100, 1700, -100, 7600, -1, 1);
    for (auto [x, y] : p) m.InsertPoint(x, y, 0xFF00, true);
    driehoeken = 0;
    TQuad* e0 = m.TopQuad();
    m.WalkEdges({e0->Lnext()->Sym(), e0->Lnext()->Lnext()->Sym()}, [&](TQuad* e) {
      driehoeken += (e->Org()->FZ >= 0) + (e->Dest()->FZ >= 0);
    });
    benchmark::DoNotOptimize(driehoeken);
  }
  state.counters["connections"] = static_cast<double>(p.size());
  state.counters["cell triangles"] = static_cast<double>(driehoeken);
}
BENCHMARK(BM_ConnectionAreas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
