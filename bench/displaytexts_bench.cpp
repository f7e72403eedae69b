// The label texts and the colouring that follow every change of a network window, on the
// generated low-voltage networks after a per-conductor load flow: the edit set, the result set
// and the colouring in result mode, at about 1,000 and 10,000 nodes.
#include <benchmark/benchmark.h>

#include "core/calc/loadflow.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_bench::TGeneratedNet;

// 8 substations give 1,001 nodes, 80 give 10,001.
struct TCalculatedNet {
  TGeneratedNet g;
  RDisplay display;
  explicit TCalculatedNet(int32_t substations) : g(substations, false) {
    if (ProgramOptions == nullptr) CreateProgramOptions();
    TLF9RunStatus status;
    TStringList errors, warnings;
    BerekenLF9(*g.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings, &status);
    display.Result.ObjectKleur = 0;
  }
};

void Counters(benchmark::State& state, const TNetwerk& net) {
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
}

void EditTexts(benchmark::State& state) {
  TCalculatedNet c(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) BuildDisplayTexts(*c.g.t.net, *StandardViews().Laagspanning, b9LF, true, false, c.display);
  Counters(state, *c.g.t.net);
}

void ResultTexts(benchmark::State& state) {
  TCalculatedNet c(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) BuildDisplayTexts(*c.g.t.net, *StandardViews().Laagspanning, b9LF, false, true, c.display);
  Counters(state, *c.g.t.net);
}

void Colouring(benchmark::State& state) {
  TCalculatedNet c(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) KleurPresentaties(*c.g.t.net, true, b9LF, gvL, c.display);
  Counters(state, *c.g.t.net);
}

BENCHMARK(EditTexts)->Arg(8)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(ResultTexts)->Arg(8)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(Colouring)->Arg(8)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
