// The workbook import into the load-flow benchmark's generated networks: a node sheet and a
// cable sheet with one row per object, about 1,000 and 10,000 rows each. Rows find their
// objects through an index, so ten times the rows should take about ten times as long.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/exchange/excelimport.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "lfbenchnet.h"
#include "platform/workbookwriter.h"

namespace {

using namespace wexa;

std::filesystem::path WriteImportWorkbook(const TNetwerk& net, const std::string& name) {
  TWritableWorkbook book;
  TWritableSheet& nodes = book.AddSheet("Knooppunten");
  nodes.SetText(0, 0, "$NAAM");
  nodes.SetText(1, 0, "GELIJKTIJDIGHEID");
  nodes.SetText(2, 0, "NOTITIE");
  int32_t row = 1;
  for (const TKnooppunt* n : net.KnoopLijst) {
    nodes.SetText(0, row, n->Naam);
    nodes.SetNumber(1, row, 0.8);
    nodes.SetText(2, row, "bijgewerkt");
    ++row;
  }
  TWritableSheet& cables = book.AddSheet("Kabels");
  cables.SetText(0, 0, "$NAAM");
  cables.SetText(1, 0, "NOTITIE");
  cables.SetText(2, 0, "FAALFREQUENTIE");
  row = 1;
  for (const TTak* t : net.TakLijst) {
    if (GetBranchKindCode(t) != tkKabel) continue;
    cables.SetText(0, row, t->Naam);
    cables.SetText(1, row, "bijgewerkt");
    cables.SetNumber(2, row, 0.01);
    ++row;
  }
  const auto file = std::filesystem::temp_directory_path() / name;
  book.Save(file);
  return file;
}

void ImportNodesAndCables(benchmark::State& state) {
  lf_bench::TGeneratedNet g(static_cast<int32_t>(state.range(0)), false);
  TNetwerk& net = *g.t.net;
  int32_t i = 0;
  for (TKnooppunt* n : net.KnoopLijst) n->Naam = "N" + std::to_string(++i);
  for (TTak* t : net.TakLijst) t->Naam = "T" + std::to_string(++i);
  const auto file = WriteImportWorkbook(net, "wexa-import-bench-" + std::to_string(state.range(0)) + ".xlsx");
  const TTekenHaken hooks;
  int64_t rows = 0;
  for (auto _ : state) {
    TUndoList undo;
    BeginUndoSession(undo, uaEditKardonObject, "Importeren", net, nullptr, nullptr);
    TStringList errors, warnings, summary, changes;
    ImporteerExcel(file.string(), net, g.t.sheet, undo, errors, warnings, summary, changes, hooks);
    rows = std::stoll(summary[0]);
    benchmark::DoNotOptimize(summary);
  }
  std::filesystem::remove(file);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
}

}  // namespace

BENCHMARK(ImportNodesAndCables)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

BENCHMARK_MAIN();
