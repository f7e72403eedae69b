// The workbook import into the load-flow benchmark's generated networks: a node sheet, a
// cable sheet and a house-connection sheet with one row per object, about 1,000 and 10,000
// rows each. Rows find their
// objects through an index, so ten times the rows should take about ten times as long. And
// the comparison of a generated network of about 1,000 and 10,000 nodes with a changed copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "benchmap.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/netwerkvergelijking.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/referenties.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "lfbenchnet.h"
#include "platform/workbookwriter.h"

namespace {

using namespace wexa;

// Measures how the workbook import and the network comparison grow with the size of the network.
// WriteImportWorkbook turns the named objects of a network into a workbook, and ImportSheets reads
// that file back into the same network in its timed loop. CompareNetworks needs no file and sets
// two networks in memory side by side. Both leave a nodes counter with their time, which
// RatioReporter collects and sets against each other once the runs are done. The reporter looks
// its runs up by full benchmark name, so the registrations and the names in Finalize must change
// together.
std::filesystem::path WriteImportWorkbook(const TNetwerk& net, const std::string& name) {
  TWritableWorkbook book;
  TWritableSheet& nodes = book.AddSheet("Knooppunten");
  nodes.SetText(0, 0, "$NAAM");
  nodes.SetText(1, 0, "GELIJKTIJDIGHEID");
  nodes.SetText(2, 0, "NOTITIE");
  // Cells are addressed by column, then row. Row 0 holds the headers, so the objects start at row
  // 1.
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
    // The row advances for cables only, so other branch kinds leave no blank row in the sheet.
    if (GetBranchKindCode(t) != tkKabel) continue;
    cables.SetText(0, row, t->Naam);
    cables.SetText(1, row, "bijgewerkt");
    cables.SetNumber(2, row, 0.01);
    ++row;
  }
  TWritableSheet& houses = book.AddSheet("Aansluitingen");
  houses.SetText(0, 0, "$NAAM");
  houses.SetText(1, 0, "KOKEN.P");
  houses.SetText(2, 0, "LOAD.P1");
  row = 1;
  for (const TKnooppunt* n : net.KnoopLijst)
    for (const TElement* e : n->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting) continue;
      houses.SetText(0, row, e->Naam);
      houses.SetNumber(1, row, 3.5);
      houses.SetNumber(2, row, 2.0);
      ++row;
    }
  const auto file = bench::BenchFolder() / name;
  book.Save(file);
  return file;
}

// The first argument sets the size of the network, the second whether an undo session is open:
// {40, 1} is size 40 with undo. Naming the objects and writing the workbook come before the loop
// and stay out of the time.
void ImportSheets(benchmark::State& state) {
  lf_bench::TGeneratedNet g(static_cast<int32_t>(state.range(0)), false);
  TNetwerk& net = *g.t.net;
  // The counter runs on through all three loops, so no number is used twice: after three nodes N1
  // to N3 the first branch is T4. The names must be set before the workbook is written, because
  // its rows carry them.
  int32_t i = 0;
  for (TKnooppunt* n : net.KnoopLijst) n->Naam = "N" + std::to_string(++i);
  for (TTak* t : net.TakLijst) t->Naam = "T" + std::to_string(++i);
  for (TKnooppunt* n : net.KnoopLijst)
    for (TElement* e : n->ElementLijst) e->Naam = "E" + std::to_string(++i);
  const auto file = WriteImportWorkbook(net, "wexa-import-bench-" + std::to_string(state.range(0)) + ".xlsx");
  const TTekenHaken hooks;
  int64_t rows = 0;
  for (auto _ : state) {
    // A new list for each iteration, so that the undo records of one import do not pile up on
    // those of the last.
    TUndoList undo;
    if (state.range(1) != 0) BeginUndoSession(undo, uaEditKardonObject, "Importeren", net, nullptr, nullptr);
    TStringList errors, warnings, summary, changes;
    ImporteerExcel(file.string(), net, g.t.sheet, undo, errors, warnings, summary, changes, hooks);
    // The first summary line must begin with a number: stoll reads the leading digits and throws
    // when there are none.
    rows = std::stoll(summary[0]);
    benchmark::DoNotOptimize(summary);
  }
  std::filesystem::remove(file);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
}

// A generated network against a second one built alike, with every tenth node renamed.
void CompareNetworks(benchmark::State& state) {
  lf_bench::TGeneratedNet a(static_cast<int32_t>(state.range(0)), false);
  lf_bench::TGeneratedNet b(static_cast<int32_t>(state.range(0)), false);
  // The counter is raised before the test, so the 10th, 20th and 30th nodes are renamed; 25 nodes
  // give two differences.
  int32_t i = 0;
  for (TKnooppunt* n : b.t.net->KnoopLijst)
    if (++i % 10 == 0) n->Naam = "anders";
  std::size_t lines = 0;
  for (auto _ : state) {
    TStringList out;
    VergelijkNetwerk(*a.t.net, *b.t.net, "a.wnf", out, "b.wnf");
    lines = static_cast<std::size_t>(out.Count());
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["nodes"] = static_cast<double>(a.t.net->KnoopLijst.size());
}

// The usual console output, then each large run's time against its small run's, next to the
// ratio of their sizes.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto size = run.counters.find("nodes");
      // Runs without iterations or without a nodes counter have no ratio to give and are left out.
      if (run.iterations > 0 && size != run.counters.end())
        measured_[run.benchmark_name()] = {run.GetAdjustedCPUTime(), size->second.value};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // The library builds these names from the registrations below, with arguments, iteration count
    // and process_time. After a change to Args or Iterations a name here no longer matches, and
    // its pair drops out of the table without a message.
    const std::pair<const char*, const char*> pairs[] = {
        {"CompareNetworks/8/iterations:3/process_time", "CompareNetworks/80/iterations:3/process_time"},
        {"ImportSheets/4/1/iterations:3/process_time", "ImportSheets/40/1/iterations:3/process_time"},
        {"ImportSheets/4/0/iterations:3/process_time", "ImportSheets/40/0/iterations:3/process_time"}};
    std::printf("\n%-40s %10s %10s\n", "", "x nodes", "x time");
    for (const auto& [small, large] : pairs) {
      // With a benchmark filter one or both runs of a pair may be absent. The check also keeps the
      // lookups below from adding empty entries.
      if (!measured_.count(small) || !measured_.count(large)) continue;
      const auto& [ts, ns] = measured_[small];
      const auto& [tl, nl] = measured_[large];
      // The label is the name up to the first slash, so both import rows read ImportSheets, the
      // one with undo first. Times of 2 and 22 ms print as 11.00.
      std::printf("%-40s %10.2f %10.2f\n", std::string(large).substr(0, std::string(large).find('/')).c_str(), nl / ns,
                  ts > 0 ? tl / ts : 0.0);
    }
    std::printf("aim: ten times the nodes at most twelve times the time\n");
  }

 private:
  // Time per iteration and number of nodes, by full benchmark name.
  std::map<std::string, std::pair<double, double>> measured_;
};

}  // namespace

BENCHMARK(CompareNetworks)->Arg(8)->Arg(80)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(ImportSheets)->Args({4, 1})->Args({40, 1})->Args({4, 0})->Args({40, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags the library knows; anything left over ends the program with
  // code 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
