// What the damaged-file fixtures cost the readers that refuse them, and what writing a
// workbook of 100,000 cells costs: the time of each, and the process's peak memory after
// it (run one benchmark at a time with --benchmark_filter for a peak of its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/model/options.h"
#include "core/windows/main/optiesbestand.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"

namespace {

using namespace wexa;

const std::string kFixtures = std::string(WEXA_SOURCE_DIR) + "/tests/fixtures/hostile/";

double PeakMemoryMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The options file of 3.5 MB with 20,000 extra keys in every section.
void BM_OptionsFileWithManyKeys(benchmark::State& state) {
  CreateProgramOptions();
  for (auto _ : state) {
    TStringList messages;
    ReadOptionsFile(kFixtures + "ini-1.ini", 1, &messages);
  }
  FreeProgramOptions();
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_OptionsFileWithManyKeys)->Unit(benchmark::kMillisecond);

void BM_DamagedWorkbook(benchmark::State& state, const char* file) {
  for (auto _ : state) {
    try {
      TWorkbook::Open(kFixtures + file);
    } catch (const EWexaError&) {
    }
  }
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_1_xls, "workbook-1.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_2_xls, "workbook-2.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_3_xls, "workbook-3.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_4_xls, "workbook-4.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_5_xlsx, "workbook-5.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_6_xlsx, "workbook-6.xlsx")->Unit(benchmark::kMillisecond);

// 10,000 rows of ten cells (texts, numbers and dates), a bold header, fitted widths.
void BM_WriteWorkbook(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wexa-bench-" + std::to_string(getpid()) + ".xlsx");
  for (auto _ : state) {
    TWritableWorkbook book;
    TWritableSheet& sheet = book.AddSheet("Resultaten");
    for (int col = 0; col < 10; ++col) sheet.SetText(col, 0, "Kolom " + std::to_string(col));
    sheet.FormatRange({0, 0, 9, 0}, [](TCellStyle& s) { s.Bold = true; });
    for (int row = 1; row <= 10000; ++row) {
      sheet.SetText(0, row, "Knooppunt " + std::to_string(row));
      for (int col = 1; col < 9; ++col) sheet.SetNumber(col, row, row * 0.001 + col);
      sheet.SetDate(9, row, 45366.0 + row % 365);
    }
    sheet.AutoFitColumns({0, 0, 9, 10000});
    sheet.FreezePanes(0, 1);
    book.Save(file);
  }
  std::filesystem::remove(file);
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
