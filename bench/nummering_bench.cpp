// Building a network object by object, as an import, the wizard, paste or a generator
// does: every node and every cable is numbered through the creation service and appended
// to its list. The time per object should not grow with the network: the fitted complexity
// printed after the runs reads O(N) for the whole build.
#include <benchmark/benchmark.h>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

namespace {

using namespace wexa;

// N nodes in a chain, each joined to the one before by a cable, all numbered on creation.
void BM_NumberNodesAndBranchesOneByOne(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    TNetwerk* net = CreateNetwork();
    TKnooppunt* previous = nullptr;
    for (int32_t i = 0; i < count; ++i) {
      TKnooppunt* node = CreateNode(net);
      net->KnoopLijst.push_back(node);
      if (previous != nullptr) {
        TTak* cable = CreateBranch(net, tkKabel, previous, node);
        net->TakLijst.push_back(cable);
        previous->FirstTakken.push_back(cable);
        node->SecTakken.push_back(cable);
      }
      previous = node;
    }
    benchmark::DoNotOptimize(net->TakLijst.back()->Nr);
    state.PauseTiming();
    ClearNetwork(*net);
    FreeNetwork(net);
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
  state.counters["objects"] = 2.0 * count - 1;
}
BENCHMARK(BM_NumberNodesAndBranchesOneByOne)
    ->RangeMultiplier(2)
    ->Range(6250, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
