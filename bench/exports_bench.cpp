// The exports of a generated network of about 10,000 nodes after its load flow: the network
// workbook with every sheet and the remark columns, and the load-flow results workbook,
// each written to a file; with the user interface built, one PDF page of a sheet of about
// 10,000 objects. Prints the seconds per run and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "benchmap.h"
#include "../tests/core/calc/lftestnet.h"
#include "../tests/core/drawing/tekenattributen.h"
#include "lfbenchnet.h"
#include "core/calc/loadflow.h"
#include "core/exchange/excelexport.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/exchange/resultatenwerkmap.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "platform/stringlist.h"

#ifdef WEXA_BENCH_WITH_QT
#include <QtGui/QGuiApplication>

#include "gui/print/afdrukken.h"
#endif

namespace wexa {
namespace {

using lf_bench::TGeneratedNet;
namespace fs = std::filesystem;

double PeakMemoryMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

fs::path BenchFile(const char* name) { return bench::BenchFolder() / name; }

// 80 substations of 125 low-voltage nodes: 10,001 nodes, as many cables and houses.
struct TLoadedNet {
  TGeneratedNet g{80, false};
  TLoadedNet() {
    if (ProgramOptions == nullptr) CreateProgramOptions();
    TStringList errors, warnings;
    BerekenLF9(*g.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings);
    g.t.net->Resultaten.Include(b9LF);
  }
};

TLoadedNet& Loaded() {
  static TLoadedNet* net = new TLoadedNet();
  return *net;
}

void BM_NetworkWorkbook(benchmark::State& state) {
  TNetwerk& net = *Loaded().g.t.net;
  const fs::path file = BenchFile("wexa_bench_netwerk.xlsx");
  for (auto _ : state) {
    fs::remove(file);
    if (!ExportNetworkForMacro(net, file.string())) state.SkipWithError("the network workbook failed");
  }
  state.counters["nodes"] = static_cast<double>(net.KnoopLijst.size());
  state.counters["MB_file"] = static_cast<double>(fs::exists(file) ? fs::file_size(file) : 0) / 1e6;
  state.counters["peak_MB"] = PeakMemoryMB();
}

void BM_LoadFlowResultsWorkbook(benchmark::State& state) {
  TNetwerk& net = *Loaded().g.t.net;
  const fs::path file = BenchFile("wexa_bench_b9lf.xlsx");
  const TExportOptions old = CurrentExportOptions;
  CurrentExportOptions = TExportOptions{};
  CurrentExportOptions.SaveAsFileNaam = file.string();
  CurrentExportOptions.Close = true;
  for (auto _ : state) {
    fs::remove(file);
    if (!ExportLF9ResultsToExcel(net, nullptr)) state.SkipWithError("the results workbook failed");
  }
  CurrentExportOptions = old;
  state.counters["MB_file"] = static_cast<double>(fs::exists(file) ? fs::file_size(file) : 0) / 1e6;
  state.counters["peak_MB"] = PeakMemoryMB();
}

BENCHMARK(BM_NetworkWorkbook)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_LoadFlowResultsWorkbook)->Unit(benchmark::kSecond)->Iterations(2);

#ifdef WEXA_BENCH_WITH_QT
// 27 substations: 3,376 nodes with as many cables and house connections, about 10,000
// objects on one sheet, in edit mode (one page).
void BM_PdfPage(benchmark::State& state) {
  TGeneratedNet g(27, false);
  if (ProgramOptions == nullptr) CreateProgramOptions();
  drawing_testnet::FillDrawingAttributes(*g.t.net);
  const fs::path file = BenchFile("wexa_bench.pdf");
  for (auto _ : state)
    if (!ExportNetworkPdf(*g.t.net, file.string(), {})) state.SkipWithError("the PDF failed");
  std::size_t objects = g.t.net->KnoopLijst.size() + g.t.net->TakLijst.size();
  for (const TKnooppunt* n : g.t.net->KnoopLijst) objects += n->ElementLijst.size();
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
#ifdef WEXA_BENCH_WITH_QT
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
