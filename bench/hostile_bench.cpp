// What the damaged-file fixtures cost the readers that refuse them, and what writing a
// workbook of 100,000 cells costs: the time of each, and the process's peak memory after
// it (run one benchmark at a time with --benchmark_filter for a peak of its own). Then the
// hostile inputs of profiles, result files, the import and macros, each with its time and
// peak, and the reading of profile text files and result files of 1 to 10 MB against a
// plain line read of the same file (vs_line_read: the reader's time per byte over the line
// read's).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "benchmap.h"
#include "core/calc/lsverwerking.h"
#include "core/calc/profielbestand.h"
#include "core/calc/resultaatbestand.h"
#include "core/editing/undo.h"
#include "core/editing/werkwaarden.h"
#include "core/exchange/excelimport.h"
#include "core/fileformat/openen.h"
#include "core/macro/macrorun.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/optiesbestand.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"

namespace {

using namespace wexa;

// Runs the program's readers, its import and its macros on fixture files, and times the workbook
// writer and the readers on files generated here. Most benchmarks share the one network that
// Example opens, so what they load into it or change on it is released or put back before they
// end. The import and the text macro work on networks of their own, made and freed in each
// iteration. The last two benchmarks generate their input in the scratch folder, add up the
// seconds of their own loop and pass the total to ReportAgainstLineRead, which sets it against two
// simpler reads of the same file.
const std::string kFixtures = std::string(WEXA_SOURCE_DIR) + "/tests/fixtures/hostile/";

// The high-water mark of the whole process, which never falls: a small benchmark after a large one
// still shows the large one's figure. Linux gives kilobytes, so 204,800 becomes 200 MB.
double PeakMemoryMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The options file of 3.5 MB with 20,000 extra keys in every section.
void BM_OptionsFileWithManyKeys(benchmark::State& state) {
  // Created and freed in each call of this function, since the library may call it several times
  // while it settles on an iteration count.
  CreateProgramOptions();
  for (auto _ : state) {
    TStringList messages;
    ReadOptionsFile(kFixtures + "ini-1.ini", 1, &messages);
  }
  FreeProgramOptions();
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_OptionsFileWithManyKeys)->Unit(benchmark::kMillisecond);

// The refusal is the expected end of an iteration, so the time includes throwing and catching
// EWexaError. An exception of another type is not caught here.
void BM_DamagedWorkbook(benchmark::State& state, const char* file) {
  for (auto _ : state) {
    try {
      TWorkbook::Open(kFixtures + file);
    } catch (const EWexaError&) {
    }
  }
  state.counters["peak_MB"] = PeakMemoryMB();
}
// The second argument becomes part of the name, BM_DamagedWorkbook/workbook_1_xls, which is what a
// filter has to match; the third is the file passed to the function.
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_1_xls, "workbook-1.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_2_xls, "workbook-2.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_3_xls, "workbook-3.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_4_xls, "workbook-4.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_5_xlsx, "workbook-5.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedWorkbook, workbook_6_xlsx, "workbook-6.xlsx")->Unit(benchmark::kMillisecond);

// 10,000 rows of ten cells (texts, numbers and dates), a bold header, fitted widths.
void BM_WriteWorkbook(benchmark::State& state) {
  const std::filesystem::path file =
      bench::BenchFolder() / "werkmap.xlsx";
  for (auto _ : state) {
    TWritableWorkbook book;
    TWritableSheet& sheet = book.AddSheet("Resultaten");
    for (int col = 0; col < 10; ++col) sheet.SetText(col, 0, "Kolom " + std::to_string(col));
    // A range is first column, first row, last column, last row: this one is the header row over
    // all ten columns.
    sheet.FormatRange({0, 0, 9, 0}, [](TCellStyle& s) { s.Bold = true; });
    for (int row = 1; row <= 10000; ++row) {
      // Each row has one text, eight numbers and one date, so 10,000 rows make the 100,000 cells,
      // with the ten headers on top.
      sheet.SetText(0, row, "Knooppunt " + std::to_string(row));
      for (int col = 1; col < 9; ++col) sheet.SetNumber(col, row, row * 0.001 + col);
      // The dates repeat after 365 rows: rows 1 and 366 both get 45367.
      sheet.SetDate(9, row, 45366.0 + row % 365);
    }
    sheet.AutoFitColumns({0, 0, 9, 10000});
    sheet.FreezePanes(0, 1);
    // Saving is inside the loop, so the time covers building the cells as well as writing the
    // file.
    book.Save(file);
  }
  std::filesystem::remove(file);
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond);


// ---- The second set of hostile inputs ----

std::filesystem::path Scratch(const std::string& name) {
  // One level below the bench folder, which BM_HostileMacro relies on. Files put here are not
  // cleared away by this function, so a later run can find them again.
  const std::filesystem::path dir = bench::BenchFolder() / "scratch";
  std::filesystem::create_directories(dir);
  return dir / name;
}

// The bundled low-voltage example, opened once.
TNetwerk& Example() {
  // Runs on the first call only, and the network then stays for the life of the process. A
  // benchmark that fetches it before its loop keeps the opening out of its time.
  static TNetwerk* network = [] {
    InitializeModelGlobals();
    CreateProgramOptions();
    TNetwerk* n = CreateNetwork();
    TStringList messages;
    OpenNetworkFile(*n, std::string(WEXA_SOURCE_DIR) + "/examples/lv-example.wnf", messages);
    ApplyNetworkSetting(*n);
    return n;
  }();
  return *network;
}

void BM_HostileProfileFile(benchmark::State& state, const char* file) {
  TNetwerk& net = Example();
  std::string path = kFixtures + file;
  if (std::string(file) == "profile-1.csv") {
    // The fixture's script writes one data line of 450,000 separators.
    path = Scratch("profile-1.csv").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the loop reads it.
    std::ofstream(path, std::ios::binary) << "DATUM;TIJD;*.*\r\n1-1-2020;0:15;" << std::string(450000, ';') << "\r\n";
  }
  for (auto _ : state) {
    TStringList errors, warnings, meldingen;
    TProfielLijst kept;
    LeesProfielen(net, path, errors, warnings, meldingen, nullptr, kept);
    // Releases the profiles from the shared network while kept still exists and before the next
    // iteration reads again.
    LaatProfielenLos(net);
  }
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK_CAPTURE(BM_HostileProfileFile, profile_1_csv, "profile-1.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileProfileFile, profile_2_xlsx, "profile-2.xlsx")->Unit(benchmark::kMillisecond);

void BM_HostileResultFile(benchmark::State& state) {
  TNetwerk& net = Example();
  for (auto _ : state) {
    TStringList errors, messages;
    ReadResultFile(net, nullptr, kFixtures + "result-1.wrf", errors, messages);
    // Takes the results off the shared network again, so that each iteration reads into the same
    // starting state.
    FreeAllResults(net, {bLS});
  }
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_HostileResultFile)->Unit(benchmark::kMillisecond);

void BM_HostileImport(benchmark::State& state) {
  for (auto _ : state) {
    // The import changes its network, so each iteration works on a new copy and the shared example
    // stays as it was. Copying and freeing are part of the measured time.
    TNetwerk* copy = CreateNetwork();
    CopyNetwork(Example(), *copy, true);
    TUndoList undo;
    BeginUndoSession(undo, uaEditKardonObject, "Importeren", *copy, nullptr, nullptr);
    TStringList errors, warnings, summary, changes;
    ImporteerExcel(kFixtures + "import-1.xlsx", *copy, nullptr, undo, errors, warnings, summary, changes);
    // The undo list outlives the network in this scope: it is destroyed at the end of the
    // iteration, after FreeNetwork. It is emptied here, while the objects its session was opened
    // on still exist.
    undo.clear();
    ClearNetwork(*copy);
    FreeNetwork(copy);
  }
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_HostileImport)->Unit(benchmark::kMillisecond);

// A macro of the fixtures, run as a file from a folder of its own beside the network, with
// the default bounds of the options.
void BM_HostileMacro(benchmark::State& state, const char* file) {
  TNetwerk& net = Example();
  // Example creates the options on its first call only, and BM_OptionsFileWithManyKeys frees them
  // when it ends, so they are checked before the loop dereferences them.
  if (ProgramOptions == nullptr) CreateProgramOptions();
  const std::filesystem::path macro = Scratch(file);
  // The copy from an earlier call may still be there, and without overwrite_existing copy_file
  // throws on an existing file.
  std::filesystem::copy_file(kFixtures + file, macro, std::filesystem::copy_options::overwrite_existing);
  // Going up twice from the macro's path leads out of scratch to the bench folder, so this file
  // lies one level above both the macro and the network's file name.
  WriteFileAtomically(macro.parent_path().parent_path() / "secret.txt", "geheim\r\n");
  // The network is shared, so its own file name is put back after the loop. The name set meanwhile
  // places it in the scratch folder; no such file is written here.
  const std::string kept = net.FileNaam;
  net.FileNaam = Scratch("net.wnf").string();
  for (auto _ : state) {
    TStringList output, messages;
    RunMacroFile(macro.string(), net, nullptr, ProgramOptions->Calc, false, output, messages);
  }
  net.FileNaam = kept;
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK_CAPTURE(BM_HostileMacro, macro_1_put_overflow, "macro-1-put-overflow.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_1_put_endless, "macro-1-put-endless.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_2_copy, "macro-2-copy.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_3_pos, "macro-3-pos.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_4_store, "macro-4-store.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_4_messages, "macro-4-messages.wmc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileMacro, macro_5_read_outside, "macro-5-read-outside.wmc")->Unit(benchmark::kMillisecond);

// The network of the fixture whose sheet text is a macro: opened, and its text macro run
// for one redraw of the display texts.
void BM_HostileTextMacro(benchmark::State& state) {
  // Called for what its first call sets up, the model globals and the options; the network itself
  // is not used.
  const TNetwerk& net = Example();
  if (ProgramOptions == nullptr) CreateProgramOptions();
  for (auto _ : state) {
    TNetwerk* opened = CreateNetwork();
    TStringList messages;
    OpenNetworkFile(*opened, kFixtures + "macro-3-textmacro.wnf", messages);
    for (const TTekst* t : opened->TekstLijst) {
      TMacroColourResult colour;
      TStringList display, textMessages;
      // A new budget for each text, so what one text uses is not charged to the next.
      TTextMacroBudget budget;
      RunTextMacro(t->Tekst, *opened, nullptr, bGeen, ProgramOptions->Calc, colour, display, textMessages, &budget);
    }
    ClearNetwork(*opened);
    FreeNetwork(opened);
  }
  (void)net;
  state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_HostileTextMacro)->Unit(benchmark::kMillisecond);

// ---- Reading 1 to 10 MB ----

double Seconds(const std::function<void()>& f) {
  // The steady clock does not jump when the system time is adjusted, so a difference cannot come
  // out negative.
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A plain read of the file's lines, the measure of the readers: the fastest of three.
double LineReadSeconds(const std::filesystem::path& file) {
  // A start value far above any real reading, so the first pass replaces it. Taking the fastest of
  // three lessens the effect of a first pass that still has to bring the file in from disk.
  double best = 1e9;
  for (int i = 0; i < 3; ++i)
    best = std::min(best, Seconds([&] {
      std::ifstream in(file, std::ios::binary);
      std::string line;
      std::size_t bytes = 0;
      while (std::getline(in, line)) bytes += line.size();
      // Keeps the compiler from dropping the loop, whose sum is not used otherwise.
      benchmark::DoNotOptimize(bytes);
    }));
  return best;
}

// The program's own reading of a text file into lines (bytes, code page, lines): the fastest
// of three.
double ListReadSeconds(const std::filesystem::path& file) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i)
    best = std::min(best, Seconds([&] {
      TStringList lines;
      lines.LoadFromFile(file.string(), TTextEncoding::Auto);
      benchmark::DoNotOptimize(lines.Count());
    }));
  return best;
}

// The seconds are the total over all iterations and are divided by their number first: 2 s over 4
// iterations is 0.5 s each, and against a line read of 0.01 s vs_line_read becomes 50. It is
// called after the timed loop, so the comparison reads do not count in the benchmark's own time.
void ReportAgainstLineRead(benchmark::State& state, const std::filesystem::path& file, double seconds) {
  const auto bytes = static_cast<double>(std::filesystem::file_size(file));
  const double each = seconds / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  const double line = LineReadSeconds(file);
  const double list = ListReadSeconds(file);
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["MB"] = bytes / (1 << 20);
  // For a file of 2,097,152 bytes read in 0.02 s this gives about 9.5.
  state.counters["ns_per_byte"] = each / bytes * 1e9;
  state.counters["line_read_ns_per_byte"] = line / bytes * 1e9;
  state.counters["vs_line_read"] = each / line;
  state.counters["vs_list_read"] = each / list;
}

// A profile text file of the example's six columns at quarter hours, of about n MB.
std::filesystem::path ProfileText(int64_t megabytes) {
  const std::filesystem::path file = Scratch("profiel-" + std::to_string(megabytes) + ".csv");
  // A file of this size left by an earlier call or an earlier run is reused as it is. After a
  // change to the contents below, the old files must be deleted first.
  if (std::filesystem::exists(file)) return file;
  std::ofstream out(file, std::ios::binary);
  out << "DATUM;TIJD;\"*.Akkerweg*\";\"*.Beukenlaan*\";\"*.Dorpsstraat*\";\"*.Eikenhof*\";\"*.Lindelaan*\";\"*.*.PV\"\r\n"
      << ";;kW;kW;kW;kW;kW;kW\r\n";
  const double start = EncodeDate(2024, 1, 1);
  // The shift binds before the comparison, so the limit for 1 is 1,048,576 bytes. It is tested
  // before each row, so the file ends with the row that reaches it.
  for (int64_t i = 0; out.tellp() < megabytes << 20; ++i) {
    int y, mo, d, h, mi, sec, ms;
    // A day has 96 quarters and the count starts at one: the first row is 1-1-2024 0:15, and row
    // 96 is 2-1-2024 0:00.
    DecodeDateTime(start + static_cast<double>(i + 1) / 96.0, y, mo, d, h, mi, sec, ms);
    out << d << "-" << mo << "-" << y << ";" << h << ":" << (mi < 10 ? "0" : "") << mi;
    // The digits after the decimal comma run from 100 to 999, so each value has the same width.
    // The first row starts with 0,100 and 0,113.
    for (int c = 0; c < 6; ++c) out << ";0," << (100 + (i * 7 + c * 13) % 900);
    out << "\r\n";
  }
  return file;
}

void BM_ReadProfileText(benchmark::State& state) {
  TNetwerk& net = Example();
  const std::filesystem::path file = ProfileText(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TStringList errors, warnings, meldingen;
    TProfielLijst kept;
    LeesProfielen(net, file.string(), errors, warnings, meldingen, nullptr, kept);
    LaatProfielenLos(net);
    // Taken before the lists go out of scope, so their destruction counts in the library's time
    // but not in this total.
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportAgainstLineRead(state, file, seconds);
}
// The argument is the size in MB. If reading grows in step with the file, ns_per_byte stays about
// level over the four sizes.
BENCHMARK(BM_ReadProfileText)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// A result file of the example with as many moments as give about n MB.
std::filesystem::path ResultFile(int64_t megabytes) {
  const std::filesystem::path file = Scratch("resultaat-" + std::to_string(megabytes) + ".wrf");
  if (std::filesystem::exists(file)) return file;
  TNetwerk& net = Example();
  // About 9.5 KB a moment for the example's objects.
  const int32_t n = static_cast<int32_t>(megabytes * 110);
  // Old results go first, since a new result object is put into the shared network two lines
  // below.
  FreeAllResults(net, {bLS});
  net.Resultaten.Include(bLS);
  net.LSResult = new TLSNetwerkResult();
  // No calculation runs here: the moments are simply marked as computed. With 110 moments per MB,
  // n is 110 for the smallest file and 1,100 for the largest.
  net.LSResult->Berekend.assign(static_cast<std::size_t>(n), true);
  net.LSResult->Control.Soort = sbLSprofiel;
  // Quarter hours from 3 June 2024; 1,100 of them cover about eleven and a half days.
  for (int32_t i = 0; i < n; ++i) net.LSResult->Control.ProfielTijden.push_back(EncodeDate(2024, 6, 3) + i / 96.0);
  // Fills a series over its own length, so an empty one is left alone. The values repeat every 17
  // moments: from a base of 229 they climb in steps of 0.37 to 234.92 and start again.
  const auto fill = [n](TLSReeks& a, float base) {
    for (int32_t i = 0; i < static_cast<int32_t>(a.size()); ++i) a[static_cast<std::size_t>(i)] = base + 0.37f * static_cast<float>(i % 17);
    (void)n;
  };
  for (TKnooppunt* node : net.KnoopLijst) {
    TLSKnoopResult& r = *MaakLSKnoopResult(*node, n);
    for (TLSReeks* a : {&r.Umin, &r.Umax, &r.Uhmin, &r.Uhmax}) fill(*a, 229.0f);
    for (TLSReeks* a : {&r.dUmin, &r.dUmax, &r.dVmin, &r.dVmax}) fill(*a, 1.5f);
    for (TElement* e : node->ElementLijst) {
      TLSElementResult& er = *MaakLSElementResult(*e, n);
      for (TLSReeks* a : {&er.Imax, &er.Imin, &er.Iaanymax, &er.Ibanymax, &er.Icanymax}) fill(*a, 12.0f);
      // This part of an element's result can be absent, so it is filled only where it exists.
      if (er.Uachter != nullptr) fill(er.Uachter->Umin, 228.0f);
    }
  }
  for (TTak* b : net.TakLijst) {
    TLSTakResult& r = *MaakLSTakResult(*b, n);
    for (TLSReeks* a : {&r.I1max, &r.I2max, &r.I1min, &r.I2min, &r.Smax, &r.Pverlies}) fill(*a, 40.0f);
  }
  SaveResultFile(net, file.string());
  // Freed only after saving, so that the shared network goes back without the made-up results and
  // the benchmark reads into an empty one.
  FreeAllResults(net, {bLS});
  return file;
}

void BM_ReadResultFile(benchmark::State& state) {
  TNetwerk& net = Example();
  const std::filesystem::path file = ResultFile(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TStringList errors, messages;
    ReadResultFile(net, nullptr, file.string(), errors, messages);
    // Freeing is inside both timings, so the reported cost per byte covers reading the results and
    // giving them up again.
    FreeAllResults(net, {bLS});
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportAgainstLineRead(state, file, seconds);
}
BENCHMARK(BM_ReadResultFile)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies the main function that runs the benchmarks registered above in their order in the file,
// which is also the order in which the peak memory can build up.
BENCHMARK_MAIN();
