// The nine-conductor model of a 10,000-node low-voltage network: building and freeing the
// model with its equation numbers, and the cable blocks of every branch.
#include <benchmark/benchmark.h>

#include "core/calc/ingebouwdetypes.h"
#include "core/calc/kabelmodel.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace {

using namespace wexa;

// A feeder tree: every node after the first hangs by a 30 m cable from node (i - 1) / 3 and
// carries one load; every tenth node a house connection.
struct BenchNet {
  TNetwerk* net = CreateNetwork();
  explicit BenchNet(int nodes) {
    TSheet* sheet = CreateSheet(net);
    net->SheetLijst.push_back(sheet);
    for (int i = 0; i < nodes; ++i) {
      TKnooppunt* n = CreateNode(net);
      n->Unom = 0.4;
      net->KnoopLijst.push_back(n);
      AddNodePresentation(n, sheet, i, 0);
      TElement* e = CreateElement(i % 10 == 0 ? ekAansluiting : ekBelasting, n);
      n->ElementLijst.push_back(e);
      AddElementPresentation(e, sheet);
      if (i == 0) continue;
      TKnooppunt* from = net->KnoopLijst[static_cast<size_t>((i - 1) / 3)];
      TTak* b = CreateBranch(net, tkKabel, from, n);
      net->TakLijst.push_back(b);
      AddBranchPresentation(b, sheet);
      TKabeldeel* d = AddCablePart(static_cast<TKabel*>(b), false);
      *d->Kabeltype = BuiltinCable6Cu();
      d->Lengte = 30.0;
      d->Parallel = 1;
    }
  }
  ~BenchNet() {
    ClearNetwork(*net);
    FreeNetwork(net);
  }
};

void BM_BuildAndFreeModel(benchmark::State& state) {
  BenchNet b(static_cast<int>(state.range(0)));
  int32_t N = 0;
  for (auto _ : state) {
    BouwGeleidermodel(*b.net, false, ModelElementsLoadFlow, false, 1.0, N);
    VrijGeleidermodel(*b.net);
  }
  state.counters["equations"] = N;
}
BENCHMARK(BM_BuildAndFreeModel)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CableBlocks(benchmark::State& state) {
  const TKabeltype& type = BuiltinCable6Cu();
  T22CY99 Y;
  int32_t dim = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) BuildCableModel(type, 1, Y, 30.0, 0.4, 50.0, 70.0, 70.0, dim);
    benchmark::DoNotOptimize(Y);
  }
}
BENCHMARK(BM_CableBlocks)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
