// The full per-conductor load flow on generated low-voltage networks: substations on one
// medium-voltage busbar, each a Dyn5 transformer with radial feeders of cables and house
// connections at every node. Reports the time per load flow, the equations and the peak
// memory of the process. Two kinds of houses: dwelling loads (constant power), and houses of
// a load type, whose statistical spread adds one solve per house.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "../tests/core/calc/lftestnet.h"
#include "core/calc/loadflow.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

double PeakMemoryMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Substations of 4 feeders of 31 cable sections each (nodes alternate between the main line
// and side branches of 30 m), a house connection at every low-voltage node.
struct TGeneratedNet {
  TLFNet t;
  int32_t lvNodes = 0;

  TGeneratedNet(int32_t substations, bool loadTypeHouses) {
    TKnooppunt* mv = t.Node(10.0);
    TNetvoeding* s = t.Source(mv, 10.5);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    for (int32_t i = 0; i < substations; ++i) {
      TKnooppunt* bus = t.Node(0.4);
      TTrafo* tr = t.Transformer(mv, bus);
      tr->TrafoType->Snom = 0.63;
      tr->s_N_PE = true;
      tr->s_PE_a = true;
      ++lvNodes;
      for (int f = 0; f < 4; ++f) {
        TKnooppunt* main = bus;
        for (int k = 0; k < 31; ++k) {
          TKnooppunt* next = t.Node(0.4);
          const bool side = k % 2 == 1;
          t.Cable(side ? main : main, next, side ? 30 : 45);
          if (!side) main = next;
          House(next, lvNodes++, loadTypeHouses);
        }
      }
    }
  }

  void House(TKnooppunt* node, int32_t n, bool loadType) {
    TAansluiting* a = t.Add(CreateHouseConnection(node), node);
    a->Lengte = 12;
    lf_test::SetLowVoltageCableType(*a->Kabeltype);
    a->Fasen = n % 7 == 0 ? 4 : 0;
    if (loadType) {
      a->SA.Aanwezig = true;
      a->SA.Aantal = 1;
      TBelastingType& y = *a->SA.Belastingtype;
      y.JaarVerbruik[1] = 3500;
      y.Alfa[1] = 0.2;
      y.Beta[1] = 0.03;
      y.Cosinus[1] = 0.97;
    } else {
      a->Belasting.Aanwezig = true;
      a->Belasting.GedragSoort = bgS;
      a->Belasting.P1 = 0.0025;
      a->Belasting.Q1 = 0.0005;
    }
  }
};

void RunLoadFlow(benchmark::State& state) {
  const auto substations = static_cast<int32_t>(state.range(0));
  const bool loadType = state.range(1) != 0;
  TGeneratedNet g(substations, loadType);
  const TLF9Control control = lf_test::TestControl();
  const TCalculationOptions options = lf_test::TestOptions();
  TLF9RunStatus status;
  for (auto _ : state) {
    TStringList errors, warnings;
    FreeAllResults(*g.t.net, {b9LF, bQ9LF});
    if (!BerekenLF9(*g.t.net, nullptr, control, options, &errors, &warnings, &status)) {
      state.SkipWithError(errors.Text().c_str());
      break;
    }
  }
  state.counters["nodes"] = static_cast<double>(g.t.net->KnoopLijst.size());
  state.counters["passes"] = status.Passes;
  state.counters["converged"] = status.Converged ? 1 : 0;
  state.counters["peak_MB"] = PeakMemoryMB();
}

// About 1,000 and 10,000 nodes; second argument 1 for houses of a load type. The spread of
// load-type houses costs one solve and one pass over the network per house, so it grows with
// the square of the network: the 10,000-node case with load-type houses is left out (minutes).
BENCHMARK(RunLoadFlow)
    ->Args({8, 0})
    ->Args({80, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
