// Resolving the reference code of every node and cable of a network, as a file reader
// does for carriers and selection members: by linear search and through the index.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoekindex.h"

namespace {

using namespace wexa;

// A chain of nodes numbered from 1, in which cable i joins nodes i and i + 1, with the codes to
// look up. 256 nodes give 255 cables and 511 codes.
struct BenchNetwork {
  explicit BenchNetwork(int nodes) : net(CreateNetwork()) {
    for (int i = 0; i < nodes; ++i) {
      auto* n = new TKnooppunt();
      n->Nr = i + 1;
      net->KnoopLijst.push_back(n);
      if (i > 0) {
        TTak* cable = CreateBranch(nullptr, tkKabel, net->KnoopLijst[i - 1], n);
        cable->Nr = i;
        net->TakLijst.push_back(cable);
      }
    }
    for (const TKnooppunt* n : net->KnoopLijst) codes.push_back(GetObjectReferenceCode(n));
    for (const TTak* b : net->TakLijst) codes.push_back(GetObjectReferenceCode(b));
  }
  ~BenchNetwork() {
    // Frees the cables before the nodes they join, then clears the lists so that no dangling
    // pointers remain when the network is freed.
    for (TTak* b : net->TakLijst) FreeBranch(b);
    for (TKnooppunt* n : net->KnoopLijst) FreeNode(n);
    net->TakLijst.clear();
    net->KnoopLijst.clear();
    FreeNetwork(net);
  }
  TNetwerk* net;
  std::vector<std::string> codes;
};

void BM_ResolveAllLinear(benchmark::State& state) {
  BenchNetwork b(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(FindObjectByReferenceCode(*b.net, code));
  // N is the number of nodes, though 2N - 1 codes are resolved; the constant factor does not alter
  // the fitted order.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveAllLinear)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_ResolveAllIndexed(benchmark::State& state) {
  BenchNetwork b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Built anew in each iteration, so the time includes making the index as well as searching it.
    const TObjectNumberIndex index(*b.net);
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(FindObjectByReferenceCode(index, code));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveAllIndexed)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace

BENCHMARK_MAIN();
