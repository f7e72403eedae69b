// The topology analyses on a generated network of 10,000 nodes: one station with 40
// feeders of 250 nodes each, a fuse at every feeder start, spurs along the trunks and every
// second pair of feeder ends joined into a ring. Each analysis should stay under a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/editing/topologie.h"
#include "core/editing/werkwaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace {

using namespace wexa;

// Builds one network in memory and times five topology analyses on it. The constructor chains
// nodes and cables outward from a single supplied station, and the benchmarks fetch the finished
// network through one accessor, so they share the same objects and whatever an analysis leaves in
// them. Node and Cable enter what they create in the network's lists themselves, and Cable also
// registers the branch at both end nodes.
struct BenchNetwork {
  TNetwerk* net = CreateNetwork();

  TKnooppunt* Node() {
    TKnooppunt* n = CreateNode(net);
    n->ForceUndeleted = true;
    n->Unom = 10;
    net->KnoopLijst.push_back(n);
    return n;
  }
  TKabel* Cable(TKnooppunt* a, TKnooppunt* b) {
    auto* c = static_cast<TKabel*>(CreateBranch(net, tkKabel, a, b));
    c->ForceUndeleted = true;
    TKabeldeel* part = AddCablePart(c, false);
    part->Kabeltype->r_g = 0.2;
    // The list size before this cable is added picks the length, so lengths cycle through 50, 60,
    // up to 110 and the eighth cable is 50 again.
    part->Lengte = 50 + static_cast<double>(net->TakLijst.size() % 7) * 10;
    net->TakLijst.push_back(c);
    a->FirstTakken.push_back(c);
    b->SecTakken.push_back(c);
    return c;
  }

  BenchNetwork() {
    TKnooppunt* station = Node();
    station->Functie = "Onderstation";
    TElement* source = CreateElement(ekNetvoeding, station);
    source->ForceUndeleted = true;
    station->ElementLijst.push_back(source);
    std::vector<TKnooppunt*> ends;
    for (int f = 0; f < 40; ++f) {
      TKnooppunt* previous = station;
      for (int i = 0; i < 250; ++i) {
        TKnooppunt* n = Node();
        TKabel* c = Cable(previous, n);
        if (i == 0) {
          TSecundair* fuse = CreateSecondary(net, skSmeltVeiligheid, c, 1);
          fuse->ForceUndeleted = true;
          net->SecundairLijst.push_back(fuse);
        }
        // Every tenth node starts a spur of its own instead of continuing the trunk.
        if (i % 10 != 9) previous = n;
      }
      // The last node, 249, is a spur, so the end kept here is node 248.
      ends.push_back(previous);
    }
    // Feeders 0 and 1, 2 and 3, up to 38 and 39 are joined, giving 20 rings that close through the
    // station.
    for (std::size_t f = 0; f + 1 < ends.size(); f += 2) Cable(ends[f], ends[f + 1]);
    ApplyNetworkSetting(*net);
  }
  ~BenchNetwork() {
    ClearNetwork(*net);
    FreeNetwork(net);
  }
};

// Built on the first call, which each benchmark makes before its timed loop, so construction is
// not measured.
BenchNetwork& Network() {
  static BenchNetwork network;
  return network;
}

void BM_SupplyOrder(benchmark::State& state) {
  TNetwerk& net = *Network().net;
  for (auto _ : state) DetermineSupplyOrder(net);
  // 40 feeders of 250 nodes plus the station give 10,001.
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
}
BENCHMARK(BM_SupplyOrder)->Unit(benchmark::kMillisecond);

void BM_NearestSupply(benchmark::State& state) {
  TNetwerk& net = *Network().net;
  for (auto _ : state) DetermineNearestSupply(net, false, nullptr);
}
BENCHMARK(BM_NearestSupply)->Unit(benchmark::kMillisecond);

void BM_Meshes(benchmark::State& state) {
  TNetwerk& net = *Network().net;
  for (auto _ : state) DetermineMeshes(net, true);
}
BENCHMARK(BM_Meshes)->Unit(benchmark::kMillisecond);

void BM_FeedingDirections(benchmark::State& state) {
  TNetwerk& net = *Network().net;
  // Declared outside the loop so that the last iteration's result is still there for the counter.
  int32_t directions = 0;
  for (auto _ : state) directions = DetermineFlowDirections(net, true);
  state.counters["directions"] = directions;
}
BENCHMARK(BM_FeedingDirections)->Unit(benchmark::kMillisecond);

void BM_ProtectionGroups(benchmark::State& state) {
  TNetwerk& net = *Network().net;
  int32_t groups = 0;
  for (auto _ : state) groups = DetermineProtectionGroups(net, false, true);
  state.counters["groups"] = groups;
}
BENCHMARK(BM_ProtectionGroups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
