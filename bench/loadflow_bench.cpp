// The full per-conductor load flow on generated low-voltage networks: substations on one
// medium-voltage busbar, each a Dyn5 transformer with radial feeders of cables and house
// connections at every node. Reports the time per load flow, its passes and last voltage
// change, the equations and the peak memory of the process. Two kinds of houses: dwelling loads (constant power), and houses of
// a load type, whose statistical spread adds one solve per house.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "../tests/core/calc/batchnet.h"
#include "../tests/core/calc/lftestnet.h"
#include "lfbenchnet.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/lfregeling.h"
#include "core/calc/lfresultaten.h"
#include "core/calc/lfspreiding.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/model/resultaten.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_test::TLFNet;
using lf_bench::TGeneratedNet;

double PeakMemoryMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Minor page faults of this thread so far.
double MinorFaults() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_minflt);
}

void LoadFlowOf(benchmark::State& state, TNetwerk& net) {
  const TLF9Control control = lf_test::TestControl();
  const TCalculationOptions options = lf_test::TestOptions();
  TLF9RunStatus status;
  double faults = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const double before = MinorFaults();
    TStringList errors, warnings;
    FreeAllResults(net, {b9LF, bQ9LF});
    if (!BerekenLF9(net, nullptr, control, options, &errors, &warnings, &status)) {
      state.SkipWithError(errors.Text().c_str());
      break;
    }
    faults += MinorFaults() - before;
    ++runs;
  }
  // Pages touched for the first time per run (each costs a trip into the kernel).
  if (runs > 0) state.counters["faults"] = faults / static_cast<double>(runs);
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
  state.counters["passes"] = status.Passes;
  state.counters["converged"] = status.Converged ? 1 : 0;
  state.counters["last_change_V"] = status.LastChange;
  state.counters["peak_MB"] = PeakMemoryMB();
}

void RunLoadFlow(benchmark::State& state) {
  TGeneratedNet g(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  LoadFlowOf(state, *g.t.net);
}

void RunAreaLoadFlow(benchmark::State& state) {
  bench::TBatchNet g(static_cast<int32_t>(state.range(0)));
  LoadFlowOf(state, *g.t.net);
}

// Bytes the heap holds for the program now.
double HeapMB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The steps of one run timed apart (milliseconds per run in the counters), with the size of the
// system: equations, matrix entries and the slots of the factors, and the heap the network
// holds before the run, at its largest step and after it (MB).
void StagesOf(benchmark::State& state, TNetwerk& net) {
  const TCalculationOptions o = lf_test::TestOptions();
  // Processor time of this thread: the benchmark machines run other work too.
  const auto now = [] {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
  };
  double t[8]{}, faults[8]{};
  int32_t N = 0, NNZ = 0;
  size_t slots = 0;
  int64_t runs = 0;
  double heapBefore = 0, heapMost = 0, heapAfter = 0;
  for (auto _ : state) {
    FreeAllResults(net, {b9LF, bQ9LF});
    heapBefore = HeapMB();
    heapMost = heapBefore;
    double a = now(), fa = MinorFaults();
    const auto lap = [&](int i) {
      heapMost = std::max(heapMost, HeapMB());
      const double b = now(), fb = MinorFaults();
      t[i] += b - a;
      faults[i] += fb - fa;
      a = b;
      fa = fb;
    };
    BouwGeleidermodel(net, false, ModelElementsLoadFlow, false, o.Wexa_WarmteWeerstand, N);
    lap(0);
    TSparseComplexArray Values;
    TSparseIntegerArray Rows, Cols;
    // Room as the load flow takes it.
    ReserveMatrixEntries(Values, Rows, Cols, EstimateMatrixEntries(net, N));
    BouwAdmittantiematrix(net, N, 1, o.Frequentie, o.GeleiderTemperatuur, o.GeleiderTemperatuur, 1, 1, 1, 0, 0, 0, 0,
                          0, 1, 1, true, false, Values, Rows, Cols, NNZ);
    lap(1);
    TNodeComplexArray RHS, V;
    SizeEquationVector(RHS, static_cast<size_t>(N) + 1);
    SizeEquationVector(V, static_cast<size_t>(N) + 1);
    SetSourceVoltages(net, 0, RHS, 0);
    TSparseMatrix factors;
    int32_t status = FactoriseerEnLosVastPatroon(factors, N, NNZ, Values, Rows, Cols, RHS, V);
    slots = factors.SparseStructure.size();
    lap(2);
    for (int32_t pass = 2; pass <= 3 && status == SolverOk; ++pass) {
      UpdateElementAdmittances(net, pass, 1, 1, 1, 1, 0, 0, o.Frequentie, V, Values);
      RegulateTransformerTaps(net, 0, V, 0, Values);
      status = FactoriseerEnLosVastPatroon(factors, N, NNZ, Values, Rows, Cols, RHS, V);
    }
    lap(3);
    TSparseComplexArray().swap(Values);
    TSparseIntegerArray().swap(Rows);
    TSparseIntegerArray().swap(Cols);
    TIntegerVector().swap(factors.EntrySlot);
    TNodeComplexArray().swap(factors.FactorWork);
    // As the load flow does: without spread each object is written and finished at once and
    // its model freed (its time counts as writing), else the spread solves come between.
    if (!HasLF9SpreadGroups(net)) {
      factors = TSparseMatrix{};
      TNodeComplexArray().swap(RHS);
      WriteAndFinishLF9Results(net, 1, V);
      lap(4);
      lap(5);
      lap(6);
    } else {
      WriteLF9Results(net, 1, V);
      lap(4);
      ClearElementInjections(net);
      status = SolveLF9Spread(net, factors, 1, 1, 0, 0, RHS, V);
      factors = TSparseMatrix{};
      lap(5);
      FinishLF9Results(net);
      lap(6);
    }
    VrijGeleidermodel(net);
    MoveQuickLF9Results(net);
    lap(7);
    heapAfter = HeapMB();
    ++runs;
    if (status != SolverOk) {
      state.SkipWithError("solver");
      break;
    }
  }
  const char* names[8] = {"build", "assemble", "analyse", "2passes", "write", "spread", "finish", "free+move"};
  double allFaults = 0;
  for (int i = 0; i < 8; ++i) {
    state.counters[names[i]] = t[i] / static_cast<double>(runs);
    allFaults += faults[i];
  }
  // The whole run against its own analyse + factorise + solve (the first pass with the
  // analysis and the two passes after it).
  double whole = 0;
  for (int i = 0; i < 8; ++i) whole += t[i];
  if (t[2] + t[3] > 0) state.counters["lf_per_solve"] = whole / (t[2] + t[3]);
  // Pages touched for the first time per run (each costs a trip into the kernel).
  state.counters["faults"] = allFaults / static_cast<double>(runs);
  for (int i = 0; i < 8; ++i) state.counters[std::string("f_") + names[i]] = faults[i] / static_cast<double>(runs);
  state.counters["N"] = N;
  state.counters["NNZ"] = NNZ;
  state.counters["slots"] = static_cast<double>(slots);
  state.counters["heap_net"] = heapBefore;
  state.counters["heap_most"] = heapMost;
  state.counters["heap_after"] = heapAfter;
}

void RunStages(benchmark::State& state) {
  TGeneratedNet g(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  StagesOf(state, *g.t.net);
}

// The radial areas of the batch-run benchmark: 1,000, 10,000 and 50,000 nodes.
void RunAreaStages(benchmark::State& state) {
  bench::TBatchNet g(static_cast<int32_t>(state.range(0)));
  StagesOf(state, *g.t.net);
}

BENCHMARK(RunStages)->Args({8, 0})->Args({80, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(RunAreaStages)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

// About 1,000 and 10,000 nodes; second argument 1 for houses of a load type. The spread of
// load-type houses costs one solve and one pass over the network per house, so it grows with
// the square of the network: the 10,000-node case with load-type houses is left out (minutes).
BENCHMARK(RunLoadFlow)
    ->Args({8, 0})
    ->Args({80, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(RunAreaLoadFlow)->Arg(50000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
