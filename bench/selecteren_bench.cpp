// The selection lists on large networks: the advanced select dialog's node and cable tables
// filled after a per-conductor load flow on about 50,000 nodes and a column of reals sorted both
// ways, and the report's and detail window's node list sorted by the network-loading result on
// 2,000 nodes over 8,760 steps. Each should stay under a second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/attributes/geavanceerdselectie.h"
#include "core/attributes/rapportdefinities.h"
#include "core/calc/gesorteerdelijsten.h"
#include "core/calc/loadflow.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_bench::TGeneratedNet;

int32_t Pagina(TAttribuutObject soort) {
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i)
    if (GeavanceerdPaginas()[static_cast<size_t>(i)].Soort == soort) return i;
  return 0;
}

// 400 substations: 50,001 nodes, every object drawn on the one sheet, load-flow results.
struct TGroteSelectie {
  TGeneratedNet g{400, false};
  TGroteSelectie() {
    if (ProgramOptions == nullptr) CreateProgramOptions();
    InitializeReportDefinitions();
    TLF9RunStatus status;
    TStringList errors, warnings;
    BerekenLF9(*g.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings, &status);
    auto zichtbaar = [](TKardonObject* o) {
      for (TKardonObjectPresentatie* p : o->Presentaties) p->Visible = p->Present = true;
    };
    for (TKnooppunt* k : g.t.net->KnoopLijst) {
      zichtbaar(k);
      for (TElement* e : k->ElementLijst) zichtbaar(e);
    }
    for (TTak* t : g.t.net->TakLijst) zichtbaar(t);
  }
  ~TGroteSelectie() { FreeReportDefinitions(); }
};

TGroteSelectie& Net() {
  static TGroteSelectie* net = new TGroteSelectie();
  return *net;
}

// Arg 0: the built-in report, every table; 1: a report of the built-in node and cable columns
// alone, so that the figure is that of those two tables.
void AdvancedSelectFill(benchmark::State& state) {
  TGroteSelectie& n = Net();
  TReport* tweeTabellen = nullptr;
  if (state.range(0) == 1) {
    tweeTabellen = CreateReport();
    tweeTabellen->Naam = "Knooppunten en kabels";
    for (TAttribuutObject soort : {aoKnooppunt, aoKabel}) tweeTabellen->Lijst(soort) = DefaultReport->Lijst(soort);
    UserReports.push_back(tweeTabellen);
  }
  TSelecteerGeavanceerd f;
  f.Setup(n.g.t.net, n.g.t.sheet, 0);
  f.FormShow();
  if (tweeTabellen) f.KiesRapport(1);
  for (auto _ : state) {
    if (tweeTabellen) f.KiesRapport(1);
    else f.FormShow();
  }
  if (tweeTabellen) {
    UserReports.pop_back();
    FreeReport(tweeTabellen);
  }
  state.counters["nodes"] = static_cast<double>(f.Tabel(Pagina(aoKnooppunt)).Tabel.Rijen.size());
  state.counters["cables"] = static_cast<double>(f.Tabel(Pagina(aoKabel)).Tabel.Rijen.size());
  state.counters["node_columns"] = static_cast<double>(f.Tabel(Pagina(aoKnooppunt)).Kolommen.size());
}

// Both clicks on the first column of reals: ascending, then descending.
void AdvancedSelectSort(benchmark::State& state) {
  TGroteSelectie& n = Net();
  TSelecteerGeavanceerd f;
  f.Setup(n.g.t.net, n.g.t.sheet, 0);
  f.FormShow();
  const int32_t pagina = Pagina(state.range(0) == 0 ? aoKnooppunt : aoKabel);
  const TGeavanceerdTabel& t = f.Tabel(pagina);
  int32_t kolom = 0;
  for (size_t k = 0; k < t.Kolommen.size(); ++k)
    if (t.Kolommen[k].Soort == AttrVast || t.Kolommen[k].Soort == AttrAuto) {
      kolom = static_cast<int32_t>(k);
      break;
    }
  for (auto _ : state) {
    f.ColumnClick(pagina, kolom);
    f.ColumnClick(pagina, kolom);
  }
  state.SetLabel(t.Tabel.Kolommen.empty() ? "" : t.Tabel.Kolommen[static_cast<size_t>(kolom)]);
  state.counters["rows"] = static_cast<double>(t.Tabel.Rijen.size());
}

// 2,000 nodes with network-loading voltages at 8,760 steps, sorted by their lowest voltage.
void SortedNodeListByLoading(benchmark::State& state) {
  lf_test::TLFNet t;
  constexpr size_t Stappen = 8760;
  for (int32_t i = 0; i < 2000; ++i) {
    TKnooppunt* k = t.Node(0.4);
    k->Resultaten.Include(bLS);
    k->LSResult = new TLSKnoopResult();
    k->LSResult->Umin.resize(Stappen);
    k->LSResult->Umax.resize(Stappen);
    for (size_t s = 0; s < Stappen; ++s) {
      const float u = 230.0f - static_cast<float>((i * 7919 + static_cast<int32_t>(s) * 31) % 200) * 0.1f;
      k->LSResult->Umin[s] = u;
      k->LSResult->Umax[s] = u + 2;
    }
  }
  t.net->Resultaten.Include(bLS);
  for (auto _ : state) FillSortedNodeList(*t.net, nullptr, 7, false, 4, bLS, 1);
  state.counters["nodes"] = static_cast<double>(SortedObjectList.size());
}

BENCHMARK(AdvancedSelectFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AdvancedSelectSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SortedNodeListByLoading)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
