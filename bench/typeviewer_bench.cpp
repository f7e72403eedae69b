// The type viewer's fill: the bundled type library onto its pages, and "Alle netwerken"
// over two generated networks of about 10,000 nodes, where every type a house connection
// or cable holds is compared with the distinct types met before it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typeviewer.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"

namespace {

using namespace wexa;

void BM_TypeViewerLibrary(benchmark::State& state) {
  TStringList messages;
  LeesTypeBestanden(std::string(WEXA_SOURCE_DIR) + "/examples/Types.xlsx", "", messages);
  if (CountTypeLibraryEntries() == 0) {
    state.SkipWithError("no bundled type library");
    return;
  }
  TTypeViewer viewer;
  std::size_t rows = 0;
  for (auto _ : state) {
    viewer.Toon();
    rows = 0;
    for (int p = 0; p < TypePaginaCount; ++p) rows += viewer.Rijen(p).size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  ClearTypeLibrary();
}
BENCHMARK(BM_TypeViewerLibrary)->Unit(benchmark::kMillisecond);

void BM_TypeViewerAllNetworks(benchmark::State& state) {
  // 80 substations of 125 low-voltage nodes each: 10,000 low-voltage nodes per network.
  auto a = std::make_unique<lf_bench::TGeneratedNet>(80, true);
  auto b = std::make_unique<lf_bench::TGeneratedNet>(80, false);
  TTypeViewer viewer;
  std::size_t rows = 0;
  for (auto _ : state) {
    viewer.AddNetwerk("a", a->t.net);
    viewer.AddNetwerk("b", b->t.net);
    viewer.Toon();
    viewer.KiesBron(3);  // the type files, a, b, "Alle netwerken"
    rows = 0;
    for (int p = 0; p < TypePaginaCount; ++p) rows += viewer.Rijen(p).size();
    viewer.Verberg();
  }
  state.counters["nodes"] = static_cast<double>(a->t.net->KnoopLijst.size() + b->t.net->KnoopLijst.size());
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TypeViewerAllNetworks)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
