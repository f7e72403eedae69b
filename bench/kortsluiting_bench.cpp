// The short circuit over every node and house connection of the generated networks (kinds
// L1/L2/L3-N and L1-N at 0 ohm, the protections of the house connections responding), and the
// cost of one compensated first state against a full refactorisation and solve of the same
// fault. Prints the time per fault place and that ratio (aim: below 0.1), once with the
// impedance columns of the place shared by its two faults and once for a further fault at a
// place whose columns are known. With the feeders fused at their busbars, every fault goes on
// after its fuse has melted, and the states after a trip are measured too; with induction
// motors on the feeders, also the states in which their share of the current dies down.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/calc/kortsluitfout.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/sparselu.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "kindproces.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_bench::TGeneratedNet;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The two ways of solving the first state of a fault, timed over some nodes.
void TimeFirstStates(TShortCircuitState& S, double& compensated, double& warm, double& full) {
  int32_t count = 0;
  compensated = warm = full = 0;
  TNodeComplexArray U;
  // One analysis serves every place whose fault adds no new position; a place that does gets
  // its own (neither is timed).
  TSparseMatrix factors;
  for (TKnooppunt* node : S.Netwerk.KnoopLijst) {
    const TWexa9Node* m = NodeModel(node);
    if (m == nullptr || node->Unom >= 1.0 || count++ % 25 != 0) continue;
    // The two faults of a place as the run makes them: the impedance columns of L1, L2, L3 and N
    // computed for the first and reused by the second, the cost shared by the two.
    auto t = std::chrono::steady_clock::now();
    S.ClearCache();
    for (const int32_t kind : {0, 1})
      if (!CompensatedFirstState(S, m->K, kind, 0, U)) std::fprintf(stderr, "compensation refused\n");
    compensated += Seconds(t) / 2.0;
    // A further fault at the same place, its columns known (a third kind, another resistance).
    t = std::chrono::steady_clock::now();
    CompensatedFirstState(S, m->K, 1, 3, U);
    warm += Seconds(t);
    t = std::chrono::steady_clock::now();
    TSparseComplexArray values(S.Values.begin(), S.Values.begin() + S.NNZ + 1);
    TSparseIntegerArray rows(S.Rows.begin(), S.Rows.begin() + S.NNZ + 1), cols(S.Cols.begin(), S.Cols.begin() + S.NNZ + 1);
    int32_t nnz = S.NNZ;
    AddFaultAdmittance(m->K, 1, 0, values, rows, cols, nnz);
    if (FactoriseerEnLos(factors, S.N, nnz, values, rows, cols, S.I, U) != SolverOk) {  // not timed
      factors = TSparseMatrix{};
      FactoriseerEnLos(factors, S.N, nnz, values, rows, cols, S.I, U);
    }
    t = std::chrono::steady_clock::now();
    FactoriseerEnLos(factors, S.N, nnz, values, rows, cols, S.I, U);
    full += Seconds(t);
  }
}

// A gG 200 A fuse of the bundled library at the busbar end of every feeder's first cable.
void FuseTheFeeders(TGeneratedNet& g) {
  const TSmeltveiligheidType* type = FindFuseTypeByName("gG 200 A");
  if (type == nullptr) return;
  for (TTak* b : g.t.net->TakLijst) {
    if (GetBranchKindCode(b) != tkKabel || b->FirstKnoop->Unom > 1.0) continue;
    bool busbar = false;
    for (const TTak* t : b->FirstKnoop->SecTakken) busbar = busbar || GetBranchKindCode(t) == tkTrafo;
    if (!busbar) continue;
    TSmeltVeiligheid* f = CreateFuse(g.t.net, b, 1);
    CopyFuseType(*type, *f->SmeltveiligheidType);
    g.t.net->SecundairLijst.push_back(f);
    AddSecondaryPresentation(f, g.t.sheet);
  }
}

// Bundled three-phase induction motors at 80 % of their power at every 200th low-voltage node:
// the 55 kW motor, or the 55, 11 and 200 kW motors in turn (three types, whose shares of a
// fault current die down at as many paces).
void MotorsOnTheFeeders(TGeneratedNet& g, bool threeTypes) {
  std::vector<const TASynMotType*> types;
  for (const char* name : {"ASM 0,4 kV 55 kW 4p IE3", "ASM 0,4 kV 11 kW 4p IE3", "ASM 0,4 kV 200 kW 4p IE3"}) {
    if (const TASynMotType* type = FindAsynchronousMotorTypeByName(name)) types.push_back(type);
    if (!threeTypes) break;
  }
  if (types.empty()) return;
  int32_t lv = 0;
  std::size_t next = 0;
  for (TKnooppunt* node : g.t.net->KnoopLijst) {
    if (node->Unom > 1.0 || lv++ % 200 != 199) continue;
    const TASynMotType& type = *types[next++ % types.size()];
    TASynMot* m = g.t.Add(CreateAsynchronousMotor(node), node);
    CopyAsynchronousMotorType(type, *m->AsynMotType);
    m->Pmech = m->_Pmech = 0.8 * m->AsynMotType->Pmnom;
    m->IaInom = m->AsynMotType->IaInom;
  }
}

double UserSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec) / 1e6;
}

// What one run gives, from the process it ran in.
struct TRunFigures {
  bool ok = false;
  double peakMB = 0;
  double seconds = 0, userSeconds = 0;
  int64_t nodes = 0, places = 0, states = 0;
  int64_t compensatedStates = 0, fullStates = 0, laterStates = 0;
  double ratio = 0, ratioWarm = 0;
};

// Range 0: substations (8 about 1,000 nodes, 80 about 10,000); range 1: every how many nodes
// a place is faulted (1 all of them; more, the nodes picked and their house connections, where
// the whole network would take too long: the time per place still shows how it grows); range
// 2: 1 with the feeders fused, 2 with induction motors of one type on them, 4 of three types;
// 3 and 5 both. Each run is made in a process of its own, so that the peak of its memory
// (peak_MB, the whole process: the network, its model and the results) is its own; user_s is the
// processor time of the run, which a busy machine stretches less than its wall time (s).
// states counts the network states of the faults whose details the run keeps. With Compare, no
// place is faulted and the two ways of solving first states are timed over some nodes on the
// prepared model instead: a run of its own, as that timing's large requests would make the heap
// join what the faults freed, work the run itself does while it frees its model, and its copies
// of the matrix would set the peak.
TRunFigures RunOnce(int32_t substations, std::size_t stride, int64_t variant, bool Compare) {
  TRunFigures f;
  TGeneratedNet g(substations, false);
  if (variant != 0) {
    TStringList messages;
    LeesTypeBestanden(std::string(WEXA_SOURCE_DIR) + "/examples/Types.xlsx", "", messages);
    if ((variant & 1) != 0) FuseTheFeeders(g);
    if ((variant & 6) != 0) MotorsOnTheFeeders(g, (variant & 4) != 0);
    ClearTypeLibrary();
  }
  TKRTControl control;
  // The comparison needs the prepared model, not the faults: it faults no place.
  if (stride > 1 || Compare) {
    control.Welke = 1;
    std::size_t i = 0;
    for (TKnooppunt* node : g.t.net->KnoopLijst) {
      const bool pick = !Compare && i++ % stride == 0;
      node->Selected = pick;
      for (TElement* e : node->ElementLijst) e->Selected = pick;
    }
    for (TTak* b : g.t.net->TakLijst) b->Selected = false;
  }
  control.SluitingArray[0] = control.SluitingArray[1] = true;
  control.BoogweerstandArray[0] = true;
  TCalculationOptions options = lf_test::TestOptions();
  options.Kortsluiting_MaxFoutTijd = 5;
  options.Kortsluiting_GeleiderTemperatuurDikkekabel = options.Kortsluiting_GeleiderTemperatuurDunnekabel = 20;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    f.compensatedStates = S.CompensatedFirstStates;
    f.fullStates = S.FullFirstStates;
    f.laterStates = S.FullSolves - S.FullFirstStates;
    if (!Compare) return;
    double c = 0, w = 0, full = 0;
    TimeFirstStates(S, c, w, full);
    f.ratio = full > 0 ? c / full : 0;
    f.ratioWarm = full > 0 ? w / full : 0;
  };
  const auto t = std::chrono::steady_clock::now();
  const double user = UserSeconds();
  TStringList errors;
  f.ok = KortsluitingKern(*g.t.net, nullptr, &errors, nullptr, options, control, &tuning);
  if (!f.ok) std::fprintf(stderr, "%s\n", errors.Text().c_str());
  f.seconds = Seconds(t);
  f.userSeconds = UserSeconds() - user;
  f.nodes = static_cast<int64_t>(g.t.net->KnoopLijst.size());
  for (const TKnooppunt* node : g.t.net->KnoopLijst) {
    f.places += node->KortsluitResult != nullptr;
    if (node->KortsluitResult != nullptr)
      for (const TKortsluitFaultResult* r : node->KortsluitResult->Results)
        f.states += static_cast<int64_t>(r->Sequenties.size());
    for (const TElement* e : node->ElementLijst) {
      if (e->Storingen[bKRT] == 0) continue;
      ++f.places;
      if (GetElementKindCode(e) == ekAansluiting)
        if (const TKortsluitFaultsResult* r = static_cast<const TAansluiting*>(e)->KortsluitFaultsResult)
          for (const TKortsluitFaultResult* fault : r->Results) f.states += static_cast<int64_t>(fault->Sequenties.size());
    }
  }
  return f;
}

void ShortCircuitOverEveryPlace(benchmark::State& state) {
  const auto substations = static_cast<int32_t>(state.range(0));
  const auto stride = static_cast<std::size_t>(state.range(1));
  TRunFigures f;
  for (auto _ : state) {
    f = bench::InChild<TRunFigures>([&] { return RunOnce(substations, stride, state.range(2), false); });
    // The first states are compared up to 20,000 nodes: beyond, the full factorisation of every
    // node sampled would take many times the run itself.
    if (f.ok && f.nodes <= 20000) {
      const TRunFigures c = bench::InChild<TRunFigures>([&] { return RunOnce(substations, stride, state.range(2), true); });
      f.ok = c.ok;
      f.ratio = c.ratio;
      f.ratioWarm = c.ratioWarm;
    }
    if (!f.ok) {
      state.SkipWithError("the short circuit failed");
      break;
    }
    state.SetIterationTime(f.seconds);
  }
  state.counters["nodes"] = static_cast<double>(f.nodes);
  state.counters["places"] = static_cast<double>(f.places);
  state.counters["ms_per_place"] = f.places > 0 ? f.seconds * 1000.0 / static_cast<double>(f.places) : 0;
  state.counters["user_s"] = f.userSeconds;
  state.counters["peak_MB"] = f.peakMB;
  state.counters["states"] = static_cast<double>(f.states);
  state.counters["compensated_first_states"] = static_cast<double>(f.compensatedStates);
  state.counters["full_first_states"] = static_cast<double>(f.fullStates);
  state.counters["later_states"] = static_cast<double>(f.laterStates);
  state.counters["compensated_over_full"] = f.ratio;
  state.counters["known_columns_over_full"] = f.ratioWarm;
}
// 8/1: every place of 1,000 nodes (the first hundred kept in detail, the others as maxima);
// 8/20 and 80/200: about a hundred places, all in detail, of 1,000 and 10,000 nodes; 80/20:
// about a thousand places of 10,000 nodes, most of them as maxima; 400/10000: eleven places of
// 50,000 nodes, where the time per place shows how a fault's cost grows with the network; the
// same fused, with motors of one type and of three, and both.
BENCHMARK(ShortCircuitOverEveryPlace)
    ->Args({8, 1, 0})
    ->Args({8, 20, 0})
    ->Args({80, 200, 0})
    ->Args({80, 20, 0})
    ->Args({8, 1, 1})
    ->Args({80, 200, 1})
    ->Args({80, 20, 1})
    ->Args({8, 1, 2})
    ->Args({8, 1, 3})
    ->Args({80, 200, 3})
    ->Args({80, 20, 3})
    ->Args({8, 20, 3})
    ->Args({8, 20, 4})
    ->Args({8, 20, 5})
    ->Args({80, 200, 4})
    ->Args({80, 200, 5})
    ->Args({8, 20, 2})
    ->Args({80, 200, 2})
    ->Args({400, 10000, 0})
    ->Args({400, 10000, 1})
    ->Args({400, 10000, 2})
    ->Args({400, 10000, 3})
    ->Args({400, 10000, 4})
    ->Args({400, 10000, 5})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
