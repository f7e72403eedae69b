// The harmonic load flow and the reliability run on the generated networks. Prints the
// harmonic load flow's mean time per order on about 10,000 low-voltage nodes (order 2 alone
// also orders and analyses the matrix; the mean includes it), and the reliability run's time
// on about 10,000 low-voltage nodes against about 1,000 (aim: 120), and the same ratio of the
// network check (aim: 12).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/calc/betrouwbaarheid.h"
#include "core/calc/harmonischen.h"
#include "core/calc/loadflow.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/types.h"
#include "core/windows/main/tabel.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_bench::TGeneratedNet;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Substations of 125 low-voltage nodes each.
int32_t SubstationsFor(int32_t lvNodes) { return (lvNodes + 124) / 125; }

// A non-linear load with a rectifier-like spectrum at every tenth low-voltage node, then the
// quick load flow the harmonic load flow starts from.
void PrepareHarmonics(TGeneratedNet& g) {
  int32_t i = 0;
  for (TKnooppunt* node : std::vector<TKnooppunt*>(g.t.net->KnoopLijst)) {
    if (node->Unom >= 1.0 || i++ % 10 != 0) continue;
    TBelasting* load = g.t.Load(node, bgS, 0.002, 0.0005, 0.002, 0.0005, 0.002, 0.0005);
    for (int32_t h = 3; h <= 49; h += 2) load->VariabelHarmonischenType->Percentages[h] = 100.0 / h;
  }
  TStringList errors;
  const TLF9Control& lf = LF9ControlDefaults;
  if (!BerekenQuickLF9(*g.t.net, nullptr, false, lf.Uref, 1, 1, 1, 0, 0, 0.0, lf.Jaar, lf.OVstatus, 1, lf.Motorstatus,
                       lf_test::TestOptions(), &errors))
    std::fprintf(stderr, "quick load flow failed: %s\n", errors.Text().c_str());
}

void BM_HarmonicLoadFlow(benchmark::State& state) {
  TGeneratedNet g(SubstationsFor(static_cast<int32_t>(state.range(0))), false);
  PrepareHarmonics(g);
  const TCalculationOptions o = lf_test::TestOptions();
  for (auto _ : state) {
    TStringList messages;
    const auto t = std::chrono::steady_clock::now();
    if (!BerekenHarmonischeOrden(*g.t.net, &messages, o.Frequentie, o.GeleiderTemperatuur, o.Wexa_WarmteWeerstand))
      state.SkipWithError("harmonic load flow failed");
    state.counters["s_per_order"] = Seconds(t) / (LastHarmonicOrder - FirstHarmonicOrder + 1);
  }
  state.counters["lv_nodes"] = g.lvNodes;
}
BENCHMARK(BM_HarmonicLoadFlow)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Reliability(benchmark::State& state) {
  TGeneratedNet g(SubstationsFor(static_cast<int32_t>(state.range(0))), false);
  for (auto _ : state) {
    TStringList warnings;
    ComputeReliability(*g.t.net, &warnings, nullptr);
  }
  state.counters["lv_nodes"] = g.lvNodes;
}
BENCHMARK(BM_Reliability)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NetworkCheck(benchmark::State& state) {
  TGeneratedNet g(SubstationsFor(static_cast<int32_t>(state.range(0))), false);
  for (auto _ : state) {
    TTabel table;
    BuildNetworkCheckTable(*g.t.net, table);
    benchmark::DoNotOptimize(table.Cellen);
  }
  state.counters["lv_nodes"] = g.lvNodes;
}
BENCHMARK(BM_NetworkCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The time of one run on about 1,000 and on about 10,000 low-voltage nodes, and their ratio.
template <class Run>
void PrintRatio(const char* what, const char* aim, Run run) {
  double times[2] = {};
  int32_t nodes[2] = {};
  const int32_t sizes[2] = {1000, 10000};
  for (int k = 0; k < 2; ++k) {
    TGeneratedNet g(SubstationsFor(sizes[k]), false);
    const auto t = std::chrono::steady_clock::now();
    run(*g.t.net);
    times[k] = Seconds(t);
    nodes[k] = g.lvNodes;
  }
  std::printf("%s: %d nodes %.3f s, %d nodes %.3f s, ratio %.1f (aim: %s)\n", what, nodes[0], times[0], nodes[1],
              times[1], times[1] / times[0], aim);
}

// The figures the issue asks for, once, outside the benchmark loop.
void PrintFigures() {
  {
    TGeneratedNet g(SubstationsFor(10000), false);
    PrepareHarmonics(g);
    const TCalculationOptions o = lf_test::TestOptions();
    TStringList messages;
    const auto t = std::chrono::steady_clock::now();
    BerekenHarmonischeOrden(*g.t.net, &messages, o.Frequentie, o.GeleiderTemperatuur, o.Wexa_WarmteWeerstand);
    const double all = Seconds(t);
    std::printf("harmonic load flow, %d low-voltage nodes: %.1f ms per order over 99 orders (%.2f s in all)\n",
                g.lvNodes, all / 99 * 1000, all);
  }
  PrintRatio("reliability", "120", [](TNetwerk& network) {
    TStringList warnings;
    ComputeReliability(network, &warnings, nullptr);
  });
  PrintRatio("network check", "12", [](TNetwerk& network) {
    TTabel table;
    BuildNetworkCheckTable(network, table);
  });
}

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wexa::PrintFigures();
  return 0;
}
