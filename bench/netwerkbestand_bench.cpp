// Opening and saving a generated network file of about 100,000 objects, in the current
// version and in W7.14 and W7.11, each beside the time of reading the same file's lines without
// parsing them (the file read, decoded from CP1252 and split into lines). At the end a
// table gives the times and the ratios of opening and saving to the plain read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchmap.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/fileformat/secties.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"

namespace {

using namespace wexa;

// Owns one network for a scope. Copying is deleted because two owners would free the same pointer
// twice.
struct OwnedNetwork {
  TNetwerk* net = CreateNetwork();
  OwnedNetwork() = default;
  OwnedNetwork(const OwnedNetwork&) = delete;
  OwnedNetwork& operator=(const OwnedNetwork&) = delete;
  ~OwnedNetwork() {
    // Emptied first and then freed, since after FreeNetwork the reference would no longer be
    // valid.
    ClearNetwork(*net);
    FreeNetwork(net);
  }
};

// Nodes with their presentations, particulars and notes, texts, frames, legends, growths,
// patterns and a selection: every kind whose section the writer has, about 100,000 objects.
void BuildNetwork(TNetwerk& net) {
  // The sheets come first: the objects below pick theirs with an index modulo 4, so SheetLijst
  // must already hold at least four entries.
  for (int s = 1; s <= 4; ++s) {
    TSheet* sheet = CreateSheet(&net);
    sheet->Naam = "Blad " + std::to_string(s);
    net.SheetLijst.push_back(sheet);
  }
  for (int g = 1; g <= 50; ++g) {
    TGroei* growth = CreateLoadGrowth(&net);
    growth->Naam = "Groei " + std::to_string(g);
    growth->Groei[1] = 0.1 * g;
    net.GroeiLijst.push_back(growth);
  }
  for (int p = 1; p <= 20; ++p) {
    TPatroon* pattern = CreateLoadPattern(&net);
    pattern->Naam = "Profiel " + std::to_string(p);
    pattern->PatroonType->Soort = -96;
    // Fills f from index 1, not 0. The values run from 0.416 (p = 1, i = 1) to 1.176 (p = 20, i =
    // 96), so the patterns differ from each other.
    for (int i = 1; i <= 96; ++i) pattern->PatroonType->f[i] = 0.4 + 0.006 * i + 0.01 * p;
    net.PatroonLijst.push_back(pattern);
  }
  // Created before the nodes so that the loop can add every hundredth one as it is made, 900 in
  // all. It holds pointers to the nodes that are in KnoopLijst, not nodes of its own.
  TSelectie* selection = CreateStoredSelection();
  selection->Naam = "Alle kasten";
  for (int n = 1; n <= 90000; ++n) {
    TKnooppunt* node = CreateNode(nullptr);
    // The node is created without a network, so its number is set by hand; the loop counter keeps
    // the numbers unique.
    node->Nr = n;
    node->Naam = "Kast " + std::to_string(n);
    node->ShortNaam = "K" + std::to_string(n);
    node->ID = "ID" + std::to_string(n * 7);
    node->Unom = n % 10 == 0 ? 10.0 : 0.4;
    node->G = 0.8;
    // The divisor is a double on purpose: with integer division the added part would be 0 for
    // every n below 86400. For n = 43200 the value is 45000.5.
    node->Revision = 45000 + n / 86400.0;
    node->GX = 150000 + n * 1.25;
    node->GY = 450000 + n * 0.75;
    node->Faalfrequentie = 0.001;
    if (n % 5 == 0) node->Bijzonderheden.Add("Adres=Straat " + std::to_string(n));
    if (n % 50 == 0) node->Notitie = "Controle\r\nin " + std::to_string(2020 + n % 10);
    // Lays the nodes out in rows of 500, 20 apart, spread over the four sheets. Node 1234 goes to
    // sheet index 2 at x = 20 * 234 = 4680, y = 20 * 2 = 40.
    TKnooppuntPresentatie* p = AddNodePresentation(node, net.SheetLijst[n % 4], 20 * (n % 500), 20 * (n / 500));
    p->Symbool = ksDichteCirkel;
    p->Kleur = 0x00FF0000u;
    p->TekstKleur = 0x80000008u;
    net.KnoopLijst.push_back(node);
    if (n % 100 == 0) selection->KardonObjecten.push_back(node);
  }
  for (int t = 1; t <= 6000; ++t) {
    TTekst* text = CreateText(nullptr);
    text->Nr = t;
    text->Tekst.Add("Tekst " + std::to_string(t));
    AddTextPresentation(text, net.SheetLijst[t % 4], 40 * (t % 100), 40 * (t / 100));
    net.TekstLijst.push_back(text);
  }
  for (int f = 1; f <= 3000; ++f) {
    TKader* frame = CreateFrame(nullptr);
    frame->Nr = f;
    frame->Naam = "Kader " + std::to_string(f);
    TKaderPresentatie* p = AddFramePresentation(frame, net.SheetLijst[f % 4]);
    for (int c = 0; c < 4; ++c) {
      auto* corner = new THoekPunt();
      // c % 2 chooses the x side and c / 2 the y side. For f = 1 the corners are (20, 0), (220,
      // 0), (20, 100) and (220, 100).
      corner->X = 20 * (f % 50) + (c % 2) * 200;
      corner->Y = 20 * (f / 50) + (c / 2) * 100;
      p->Hoeken.push_back(corner);
    }
    net.KaderLijst.push_back(frame);
  }
  for (int l = 1; l <= 1000; ++l) {
    TLegenda* legend = CreateLegend(nullptr);
    legend->Nr = l;
    TLegendaCel* cell = AddLegendCell(legend);
    cell->Rij = 1;
    cell->Kolom = 1;
    cell->Tekst.Add("Legenda " + std::to_string(l));
    AddLegendPresentation(legend, net.SheetLijst[l % 4], 0, 0, 100, 100);
    net.LegendaLijst.push_back(legend);
  }
  net.SelectieLijst.push_back(selection);
}

// Holds the files and the best times that the benchmarks share. The constructor writes one network
// in three versions, so the open benchmarks read the same content; the destructor removes the
// folder with everything in it.
struct Fixture {
  std::filesystem::path folder;
  std::string file;
  std::string copy;
  std::string file14;
  std::string file11;
  std::map<std::string, double> seconds;  // best time per measurement

  Fixture() {
    folder = bench::BenchFolder() / "netwerkbestand";
    std::filesystem::create_directories(folder);
    file = (folder / "netwerk.wnf").string();
    copy = (folder / "kopie.wnf").string();
    // Needed only while saving: it is freed when the constructor ends, and the benchmarks load
    // their own networks from the files.
    OwnedNetwork network;
    BuildNetwork(*network.net);
    file14 = (folder / "netwerk14.wnf").string();
    file11 = (folder / "netwerk11.wnf").string();
    // The chain stops at the first save that fails. A failure is only printed here, so the
    // benchmarks still run.
    if (!SaveNetworkFile(*network.net, file, 0, false) || !SaveNetworkFile(*network.net, file14, -1, false) ||
        !SaveNetworkFile(*network.net, file11, -4, false))
      std::fprintf(stderr, "the network could not be saved\n");
  }
  ~Fixture() {
    // With an error code remove_all reports a failed removal there instead of throwing, which in a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Keeps the smallest time per name: after 120, 95 and 101 ms the entry holds 95 ms.
  void Note(const std::string& what, double s) {
    auto [it, fresh] = seconds.try_emplace(what, s);
    if (!fresh && s < it->second) it->second = s;
  }
};

// Built at the first call, which a benchmark makes before its timed loop, so generating and saving
// the network is not measured. It lives until the program exits, so Finalize can still read the
// times.
Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_ReadLines(benchmark::State& state) {
  Fixture& f = Files();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TStringList lines;
    if (!LoadNetworkFileLines(lines, f.file)) state.SkipWithError("the file could not be read");
    benchmark::DoNotOptimize(lines.Count());
    // Noted before the lines are destroyed, so the table leaves that cost out, while the library's
    // own time for the iteration includes it.
    f.Note("read lines", Seconds(start));
  }
}

// Versions by save code: 0 the current one, -1 W7.14, -4 W7.11.
const std::string& FileOfVersion(Fixture& f, int32_t code) {
  return code == 0 ? f.file : code == -1 ? f.file14 : f.file11;
}
// These names are the keys under which Finalize looks up its rows, such as "open W7.14". A name
// that differs from the list there shows as 0.0 in the table.
std::string Measurement(const char* what, int32_t code) {
  return code == 0 ? what : std::string(what) + " " + FormatVersionName(code);
}

template <int32_t Code>
void BM_Open(benchmark::State& state) {
  Fixture& f = Files();
  for (auto _ : state) {
    // On the heap, so that it can be freed at a chosen moment, while the timer is paused.
    auto network = std::make_unique<OwnedNetwork>();
    TStringList messages;
    const auto start = std::chrono::steady_clock::now();
    const int32_t code = OpenNetworkFile(*network->net, FileOfVersion(f, Code), messages);
    f.Note(Measurement("open", Code), Seconds(start));
    if (code != 0) {
      std::fprintf(stderr, "%s", messages.Text().substr(0, 2000).c_str());
      state.SkipWithError("the file did not open cleanly");
      break;
    }
    // Counting and freeing some 100,000 objects is kept out of the library's time; the table's
    // time was already noted above.
    state.PauseTiming();
    state.counters["objects"] =
        static_cast<double>(network->net->KnoopLijst.size() + network->net->TekstLijst.size() +
                            network->net->KaderLijst.size() + network->net->LegendaLijst.size());
    network.reset();
    state.ResumeTiming();
  }
}

// Opens the current version's file once, outside the loop, whatever Code is; Code only chooses the
// version written. Each iteration overwrites the same copy.
template <int32_t Code>
void BM_Save(benchmark::State& state) {
  Fixture& f = Files();
  OwnedNetwork network;
  TStringList messages;
  OpenNetworkFile(*network.net, f.file, messages);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!SaveNetworkFile(*network.net, f.copy, Code, false)) state.SkipWithError("the network could not be saved");
    f.Note(Measurement("save", Code), Seconds(start));
  }
}

// Builds the sections in memory without writing a file, which shows how much of the "save" time
// goes into producing the text.
void BM_BuildText(benchmark::State& state) {
  Fixture& f = Files();
  OwnedNetwork network;
  TStringList messages;
  OpenNetworkFile(*network.net, f.file, messages);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TNetwerkSchrijver out;
    out.Reserve(ExpectedNetworkFileBytes(*network.net));  // as the save does
    WriteAllSections(*network.net, out);
    benchmark::DoNotOptimize(out.Bytes().size());
    f.Note("build text", Seconds(start));
  }
}

// The usual console output, then the table of the best times and the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Runs after the benchmarks. The table uses the times gathered by Note, not the library's
  // averages.
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto& s = Files().seconds;
    // Gives 0.0 for a measurement that did not run, for example because of a filter on the command
    // line.
    const auto get = [&](const char* what) { return s.count(what) ? s.at(what) : 0.0; };
    const double read = get("read lines");
    std::printf("\n%-14s %12s %10s\n", "", "best (ms)", "x read");
    for (const char* what : {"read lines", "open", "save", "build text", "open W7.14", "save W7.14", "open W7.11",
                             "save W7.11"}) {
      const double t = get(what);
      // With a read of 40 ms and an open of 120 ms the ratio is 3.00. Without a read time it
      // prints 0.00 instead of dividing by zero.
      std::printf("%-14s %12.1f %10.2f\n", what, t * 1000, read > 0 ? t / read : 0.0);
    }
    std::printf("aims: open within 5x and save within 3x of reading the lines, in every version\n");
  }
};

}  // namespace

// The fixed count keeps the library from choosing its own number of iterations, so the best times
// in the table come from equally many tries.
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Open<0>)->Name("BM_Open")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save<0>)->Name("BM_Save")->Unit(benchmark::kMillisecond)->Iterations(5);
// Fixture writes files only for the codes 0, -1 and -4. Another code would open the W7.11 file,
// because FileOfVersion falls back to it.
BENCHMARK(BM_Open<-1>)->Name("BM_Open_W7_14")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save<-1>)->Name("BM_Save_W7_14")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Open<-4>)->Name("BM_Open_W7_11")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save<-4>)->Name("BM_Save_W7_11")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BuildText)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  // Must precede the benchmarks, as the first of them creates the model objects.
  InitializeModelGlobals();
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows; whatever is left stops the program before the
  // network is generated.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
