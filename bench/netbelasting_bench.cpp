// The network loading over time along profiles of 1,440 one-minute steps, with 1, 2, 4 and 8
// workers: a network of the shape of the European low-voltage test feeder (one transformer,
// about 900 nodes on radial cables and 55 single-phase house connections, each along a profile
// of its own), the generated areas of 1,000 and 10,000 nodes of the batch-run benchmark and the
// bundled low-voltage example, the last three along the bundled profile (its quarter-hourly
// values held for each minute). Prints per network the passes and last voltage change of its
// load flow, and per number of workers the wall seconds per step, the milliseconds per step per
// 1,000 nodes, the parallel efficiency, the CPU milliseconds per step of all the run's threads
// with the efficiency they give (one worker's CPU time over P workers', 1.00 when the workers
// add no work of their own; on a loaded machine it is the steadier figure) and the peak memory
// of the run (each run in a process of its own), and the load average beside each figure; for
// the feeder also the bytes of results per moment, the projection of a quarter-hourly year of
// 1,000 objects and the result file written and read back; for every network the bytes of
// results a moment as they are kept (a branch end that shows its node's arrays holds none, nor a
// minimum series that shows its maximum's) and, up to 1,440 steps, a hash of every result, which
// two builds that calculate alike print alike (and which is printed to differ when the workers'
// results differ from one worker's), with one worker the share of the step's processor time
// that the moment values take (read from the solution and written into the arrays), and the
// register width each wide kernel ran with (the branch currents, the factorisation's rows side by
// side, the moment writer; WEXA_REGISTERS=plain or 256 takes a narrower path than the processor's).
// The mode "year" runs a year of quarter-hours (35,040 moments, the bundled day's profile each
// day of 2023) on the 1,000-node area with one worker and on the 10,000-node area with eight,
// and prints the wall time, the peak memory (with the pages of a scratch file that the run maps
// and reads back, which the system takes back when it needs them) and of that the run's own
// memory, and where the results were kept.
//   netbelasting_bench [feeder] [area1000] [area10000] [example]   (default all four)
//   netbelasting_bench year [area1000:1] [area10000:8]             (default both)
//   netbelasting_bench --against <folder> [network ...]   the ms a step with one and with eight
//                                       workers on the feeder, the 1,000-node area and the example
//                                       (or the networks given) in turns with the build of the
//                                       benchmarks in that folder, medians with their range, the
//                                       peak memory, whether their results hash alike, the
//                                       share of the moment values in a step with one worker and
//                                       the register widths each build's kernels ran with
//   WEXA_BENCH_WORKERS=1,2,4   the numbers of workers (default 1,2,4,8)
//   WEXA_BENCH_REPEAT=3        the best of that many runs (default 1)
//   WEXA_BENCH_STEPS=64        fewer steps (default 1440)
//   WEXA_BENCH_NOFILE=1        without writing and reading the feeder's result file
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/core/calc/batchnet.h"
#include "kindproces.h"
#include "../tests/core/calc/lftestnet.h"
#include "../tests/core/calc/lsresultvelden.h"
#include "core/calc/loadflow.h"
#include "core/calc/lsopslag.h"
#include "core/calc/netbelasting.h"
#include "core/calc/registerbreedte.h"
#include "core/calc/resultaatbestand.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"

namespace wexa::netbelasting_bench {
namespace {

namespace fs = std::filesystem;

// WEXA_BENCH_STEPS fewer (for a profiler that counts instructions), at most a day of minutes.
int32_t Steps = [] {
  const char* asked = std::getenv("WEXA_BENCH_STEPS");
  const int32_t n = asked != nullptr ? std::atoi(asked) : 1440;
  return n >= 2 && n <= 1440 ? n : 1440;
}();
constexpr int32_t YearSteps = 365 * 96;
constexpr int32_t Houses = 55;
const char* const Streets[5] = {"Akkerweg", "Beukenlaan", "Dorpsstraat", "Eikenhof", "Lindelaan"};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// "d-m-yyyy;h:mm" of minute m after midnight of the given day.
std::string MinuteText(double day, int32_t m) {
  int y, mo, d, hh, mi, s, ms;
  DecodeDateTime(day + m / 1440.0 + 1e-9, y, mo, d, hh, mi, s, ms);
  return std::to_string(d) + "-" + std::to_string(mo) + "-" + std::to_string(y) + ";" + std::to_string(hh) + ":" +
         (mi < 10 ? "0" : "") + std::to_string(mi);
}

// The feeder: a radial tree, mostly a continuation of the last node, now and then a branch
// from an earlier one, cables of 2 to 9 m.
struct TFeeder {
  lf_test::TLFNet t;
  TFeeder() {
    TKnooppunt* mv = t.Node(11.0);
    TNetvoeding* s = t.Source(mv, 11.0);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    TKnooppunt* bus = t.Node(0.4);
    TTrafo* tr = t.Transformer(mv, bus);
    tr->TrafoType->Snom = 0.8;
    tr->TrafoType->Unom1 = 11;
    tr->s_N_PE = true;
    tr->s_PE_a = true;
    std::vector<TKnooppunt*> nodes{bus};
    uint32_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) & 0x7fff;
    };
    for (int32_t i = 1; i < 906; ++i) {
      TKnooppunt* parent = next() % 100 < 85 ? nodes.back() : nodes[next() % nodes.size()];
      TKnooppunt* n = t.Node(0.4);
      t.Cable(parent, n, 2 + next() % 8);
      nodes.push_back(n);
    }
    for (int32_t h = 0; h < Houses; ++h) {
      TKnooppunt* at = nodes[static_cast<std::size_t>(16 * h + 11)];
      TAansluiting* a = t.Add(CreateHouseConnection(at), at);
      a->Naam = "H" + std::to_string(h + 1);
      a->Lengte = 10;
      lf_test::SetLowVoltageCableType(*a->Kabeltype);
      a->Fasen = static_cast<int8_t>(1 + h % 3);
      a->Belasting.Aanwezig = true;
      a->Belasting.GedragSoort = bgS;
      a->Belasting.P1 = 0.003;
      a->Belasting.Q1 = 0.0006;
    }
  }
};

// The feeder's profile: one factor column per house, one-minute steps over a day.
void WriteFeederProfile(const fs::path& p) {
  std::ofstream out(p, std::ios::binary);
  out << "DATUM;TIJD";
  for (int32_t h = 1; h <= Houses; ++h) out << ";*.H" << h;
  out << "\r\n;";
  for (int32_t h = 0; h < Houses; ++h) out << ";";
  out << "\r\n";
  uint32_t seed = 777;
  for (int32_t i = 1; i <= Steps; ++i) {
    out << MinuteText(EncodeDate(2024, 1, 15), i);
    for (int32_t h = 0; h < Houses; ++h) {
      seed = seed * 1103515245u + 12345u;
      const int32_t permille = 150 + static_cast<int32_t>((seed >> 16) % 1200);
      out << ";" << permille / 1000 << "," << (permille % 1000 < 100 ? "0" : "") << (permille % 1000 < 10 ? "0" : "")
          << permille % 1000;
    }
    out << "\r\n";
  }
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ';');) out.push_back(f);
  return out;
}

// The lines of the bundled profile (a day of quarter-hours after two header lines).
std::vector<std::string> BundledProfileLines() {
  std::ifstream in(fs::path(WEXA_SOURCE_DIR) / "examples" / "lv-profile.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The bundled profile at one-minute steps: its header, then each quarter-hourly row's values
// for the fifteen minutes up to its time.
bool WriteBundledProfileByMinute(const fs::path& p) {
  const std::vector<std::string> lines = BundledProfileLines();
  if (lines.size() < static_cast<std::size_t>(2 + Steps / 15)) return false;
  std::ofstream out(p, std::ios::binary);
  out << lines[0] << "\r\n" << lines[1] << "\r\n";
  for (int32_t m = 1; m <= Steps; ++m) {
    const std::vector<std::string> row = Fields(lines[2 + static_cast<std::size_t>((m - 1) / 15)]);
    out << MinuteText(EncodeDate(2024, 6, 3), m);
    for (std::size_t c = 2; c < row.size(); ++c) out << ";" << row[c];
    out << "\r\n";
  }
  return true;
}

// The bundled day's profile for every day of 2023, quarter-hourly.
bool WriteBundledProfileForAYear(const fs::path& p) {
  const std::vector<std::string> lines = BundledProfileLines();
  if (lines.size() < 2 + 96) return false;
  std::ofstream out(p, std::ios::binary);
  out << lines[0] << "\r\n" << lines[1] << "\r\n";
  const double first = EncodeDate(2023, 1, 1);
  for (int32_t q = 1; q <= YearSteps; ++q) {
    const std::vector<std::string> row = Fields(lines[2 + static_cast<std::size_t>((q - 1) % 96)]);
    out << MinuteText(first, 15 * q);
    for (std::size_t c = 2; c < row.size(); ++c) out << ";" << row[c];
    out << "\r\n";
  }
  return true;
}

// The bytes of a series as kept: none where it shows another result's values.
std::size_t Kept(const TLSReeks& a, const TLSReeks* shown) {
  return shown != nullptr && !a.empty() && a.data() == shown->data() ? 0 : a.size() * sizeof(float);
}

std::size_t VoltageBytes(const TLSKnoopResult* r, const TLSKnoopResult* node = nullptr) {
  if (r == nullptr) return 0;
  std::size_t n = 0;
  const TLSKnoopResult* k = node;
  n += Kept(r->Umin, k ? &k->Umin : nullptr) + Kept(r->dUmin, k ? &k->dUmin : nullptr) +
       Kept(r->dVmin, k ? &k->dVmin : nullptr) + Kept(r->Uhmin, k ? &k->Uhmin : nullptr) +
       Kept(r->Umax, k ? &k->Umax : nullptr) + Kept(r->dUmax, k ? &k->dUmax : nullptr) +
       Kept(r->dVmax, k ? &k->dVmax : nullptr) + Kept(r->Uhmax, k ? &k->Uhmax : nullptr);
  return n;
}

// The bytes the per-moment arrays of all network-loading results hold (flags as bits).
std::size_t ResultBytes(const TNetwerk& net) {
  std::size_t n = 0;
  for (const TKnooppunt* node : net.KnoopLijst) {
    n += VoltageBytes(node->LSResult);
    for (const TElement* e : node->ElementLijst) {
      const TLSElementResult* r = e->LSResult;
      if (r == nullptr) continue;
      for (const auto* a : {&r->Imax, &r->Ihmax, &r->Pkabelverlies, &r->Paccuinverterverlies, &r->BelastinggraadMax,
                            &r->Iaanymax, &r->Ibanymax, &r->Icanymax, &r->SoC})
        n += a->size() * sizeof(float);
      n += Kept(r->Imin, &r->Imax) + Kept(r->Ihmin, &r->Ihmax) + Kept(r->BelastinggraadMin, &r->BelastinggraadMax);
      for (const auto* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin, &r->InverterUit})
        n += a->size() / 8;
      n += VoltageBytes(r->Uachter);
    }
  }
  for (const TTak* b : net.TakLijst) {
    const TLSTakResult* r = b->LSResult;
    if (r == nullptr) continue;
    for (const auto* a : {&r->I1max, &r->I2max, &r->I1hmax, &r->I2hmax, &r->Smax, &r->Pverlies, &r->Pverlies_laag,
                          &r->BelastinggraadMax, &r->Iaanymax, &r->Ibanymax, &r->Icanymax})
      n += a->size() * sizeof(float);
    n += Kept(r->I1min, &r->I1max) + Kept(r->I2min, &r->I2max) + Kept(r->I1hmin, &r->I1hmax) +
         Kept(r->I2hmin, &r->I2hmax) + Kept(r->Smin, &r->Smax) + Kept(r->BelastinggraadMin, &r->BelastinggraadMax);
    for (const auto* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin}) n += a->size() / 8;
    n += r->NieuweTrapstanden.size() * sizeof(TTrapstandPaar);
    n += VoltageBytes(r->U1, b->FirstKnoop != nullptr ? b->FirstKnoop->LSResult : nullptr) +
         VoltageBytes(r->U2, b->SecKnoop != nullptr ? b->SecKnoop->LSResult : nullptr);
  }
  return n;
}

// FNV-1a over the bits of every network-loading result, in list order: equal hashes from two
// builds mean every per-moment value, flag, count and total came out the same.
struct TResultHash {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // A word at a time: the series hold hundreds of millions of bytes.
  void Word(uint64_t w) { h = (h ^ w) * 1099511628211ull; }
  template <class A>
  void Series(const A& a) {
    Word(a.size());
    for (const auto& x : a) {
      uint64_t w = 0;
      static_assert(sizeof x <= sizeof w);
      std::memcpy(&w, &x, sizeof x);
      Word(w);
    }
  }
  void Flags(const std::vector<bool>& a) {
    const uint64_t n = a.size();
    Bytes(&n, sizeof n);
    for (bool b : a) Bytes(&b, 1);
  }
  template <class T>
  void Value(const T& v) { Bytes(&v, sizeof v); }
  void Flag(bool b) { Value(b); }
  void Real(double d) { Value(d); }
  template <class A>
  void Taps(const A& a) { Series(a); }
  template <class T>
  void Count(const T& n) { Value(n); }
  void Voltages(const TLSKnoopResult* r) {
    Value(r != nullptr);
    if (r != nullptr) lsresultvelden::Block(*r, *this);
  }
};

uint64_t ResultHash(const TNetwerk& net) {
  TResultHash x;
  for (const TKnooppunt* node : net.KnoopLijst) {
    x.Voltages(node->LSResult);
    for (const TElement* e : node->ElementLijst) {
      const TLSElementResult* r = e->LSResult;
      x.Value(r != nullptr);
      if (r != nullptr) lsresultvelden::Element(*r, x);
    }
  }
  for (const TTak* b : net.TakLijst) {
    const TLSTakResult* r = b->LSResult;
    x.Value(r != nullptr);
    if (r != nullptr) lsresultvelden::Branch(*r, x);
  }
  if (net.LSResult != nullptr) x.Flags(net.LSResult->Berekend);
  return x.h;
}

// A network of the table, made in the process that runs it.
struct TBenchNet {
  TNetwerk* net = nullptr;
  std::unique_ptr<TFeeder> feeder;
  std::unique_ptr<bench::TBatchNet> area;
  bool opened = false;  // the example, opened from its file
  int32_t nodes = 0;
  ~TBenchNet() {
    if (opened) {
      ClearNetwork(*net);
      FreeNetwork(net);
    }
  }
};

std::unique_ptr<TBenchNet> MakeNetwork(const std::string& name) {
  auto b = std::make_unique<TBenchNet>();
  if (name == "feeder") {
    b->feeder = std::make_unique<TFeeder>();
    b->net = b->feeder->t.net;
  } else if (name == "area1000" || name == "area10000") {
    b->area = std::make_unique<bench::TBatchNet>(name == "area1000" ? 1000 : 10000);
    b->net = b->area->t.net;
    // Loads named after the streets of the bundled profile, so that its columns find them.
    int32_t k = 0;
    for (TKnooppunt* node : b->net->KnoopLijst)
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekBelasting) {
          e->Naam = std::string(Streets[k % 5]) + " " + std::to_string(k + 1);
          ++k;
        }
  } else {
    b->net = CreateNetwork();
    b->opened = true;
    TStringList messages;
    if (OpenNetworkFile(*b->net, (fs::path(WEXA_SOURCE_DIR) / "examples" / "lv-example.wnf").string(), messages) !=
        OpenNetworkFileRead) {
      std::fprintf(stderr, "%s\n", messages.Text().c_str());
      std::exit(2);
    }
    ApplyNetworkSetting(*b->net);
  }
  b->nodes = static_cast<int32_t>(b->net->KnoopLijst.size());
  return b;
}

// What one run sends back to the table.
struct TFigures {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time of every thread of the run
  double load = 0;        // the load average of the last minute as the run ended
  int32_t nodes = 0;
  int32_t passes = 0;
  double lastChange = 0;
  bool converged = false;
  std::size_t bytesPerMoment = 0;
  int32_t objects = 0;
  double save = 0, read = 0;
  std::uintmax_t fileBytes = 0;
  double peakMB = 0;     // of the whole child, with the checks after the run
  double runPeakMB = 0;  // as the run ended, before anything reads the results back
  double anonPeakMB = 0;  // the most memory of the run's own (not pages of a file it maps), sampled
  bool inFile = false;  // the results were kept in a scratch file
  uint64_t hash = 0;    // of every result, to compare builds
  double momentSeconds = 0;  // one worker: the processor time of the moments' values
  uint8_t registers[RegisterKernels] = {};  // the widths each wide kernel ran with (RegistersRan)
  bool ok = false;
};

// "branch currents 256-bit, factorisation runs 256-bit, moment writer 256-bit": the widths each
// kernel ran with, widest first ("256-bit+plain" where both did), "-" for one that did not run.
std::string RegistersText(const uint8_t (&ran)[RegisterKernels]) {
  const char* const kernels[RegisterKernels] = {"branch currents", "factorisation runs", "moment writer"};
  std::string text;
  for (int k = 0; k < RegisterKernels; ++k) {
    std::string widths;
    for (int w = RegisterWidths - 1; w >= 0; --w)
      if ((ran[k] >> w) & 1U)
        widths += (widths.empty() ? "" : "+") + std::string(RegistersName(static_cast<TRegisters>(w)));
    text += (k == 0 ? "" : ", ") + std::string(kernels[k]) + " " + (widths.empty() ? "-" : widths);
  }
  return text;
}

// The resident memory of the process that is no file's pages (RssAnon), in MB.
double ResidentAnonymousMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("RssAnon:", 0) == 0) return std::atof(line.c_str() + 8) / 1024.0;
  return 0;
}

TFigures RunOnce(const std::string& name, const std::string& profile, int32_t workers, bool withFile) {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  TFigures f;
  std::unique_ptr<TBenchNet> b = MakeNetwork(name);
  TNetwerk& net = *b->net;
  f.nodes = b->nodes;
  const TCalculationOptions options = name == "example" ? ProgramOptions->Calc : lf_test::TestOptions();
  {
    TStringList errors, warnings;
    TLF9RunStatus status;
    BerekenLF9(net, nullptr, name == "example" ? LF9ControlDefaults : lf_test::TestControl(), options, &errors,
               &warnings, &status);
    f.passes = status.Passes;
    f.lastChange = status.LastChange;
    f.converged = status.Converged;
    FreeAllResults(net, {b9LF, bQ9LF});
  }
  TLSControl c;
  c.Soort = sbLSprofiel;
  c.ProfielBestand = profile;
  c.Parallelprocessing = workers > 1;
  c.PVpotentieelSchalingsPercentage = 100;
  c.LaadpuntpotentieelSchalingsPercentage = 100;
  TStringList errors, warnings, meldingen;
  TNetbelastingTuning tuning{workers};
  tuning.Momentwaarden = &f.momentSeconds;
  std::atomic<bool> done{false};
  std::thread sampler([&] {
    while (!done.load()) {
      f.anonPeakMB = std::max(f.anonPeakMB, ResidentAnonymousMB());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = CpuSeconds();
  f.ok = BerekenNetbelasting(net, nullptr, c, options, errors, warnings, meldingen, &tuning);
  f.seconds = Seconds(t0);
  f.cpuSeconds = CpuSeconds() - c0;
  done.store(true);
  sampler.join();
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) f.load = load[0];
  if (!f.ok || net.LSResult == nullptr || net.LSResult->Berekend.size() != static_cast<std::size_t>(Steps)) {
    std::fprintf(stderr, "%s with %d workers failed: %s\n", name.c_str(), workers, errors.Text().c_str());
    f.ok = false;
    return f;
  }
  {
    // Reading a page never written takes it on some kernels: the hash below reads every series.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    f.runPeakMB = static_cast<double>(u.ru_maxrss) / 1024.0;
  }
  f.bytesPerMoment = ResultBytes(net) / Steps;
  if (Steps <= 1440) f.hash = ResultHash(net);
  for (int k = 0; k < RegisterKernels; ++k) f.registers[k] = RegistersRan[k].load();
  f.inFile = net.LSResult->Opslag != nullptr && net.LSResult->Opslag->InBestand();
  for (const TKnooppunt* node : net.KnoopLijst) f.objects += 1 + static_cast<int32_t>(node->ElementLijst.size());
  f.objects += static_cast<int32_t>(net.TakLijst.size());
  if (withFile) {
    // The result file both ways, streamed.
    const fs::path file = fs::path(profile).replace_extension(".wrf");
    auto t1 = std::chrono::steady_clock::now();
    if (!SaveResultFile(net, file.string())) std::exit(1);
    f.save = Seconds(t1);
    f.fileBytes = fs::file_size(file);
    TStringList readErrors, messages;
    t1 = std::chrono::steady_clock::now();
    if (ReadResultFile(net, nullptr, file.string(), readErrors, messages) != bLS) std::exit(1);
    f.read = Seconds(t1);
    fs::remove(file);
  }
  return f;
}

std::vector<int32_t> WorkerCounts() {
  std::vector<int32_t> counts;
  const char* asked = std::getenv("WEXA_BENCH_WORKERS");
  std::stringstream in(asked != nullptr ? asked : "1,2,4,8");
  for (std::string f; std::getline(in, f, ',');)
    if (std::atoi(f.c_str()) >= 1) counts.push_back(std::atoi(f.c_str()));
  return counts;
}

}  // namespace
}  // namespace wexa::netbelasting_bench

namespace wexa::netbelasting_bench {
namespace {

// A year of quarter-hours on each network with its number of workers ("area1000:1").
int YearMode(const std::vector<std::string>& asked, const fs::path& dir) {
  Steps = YearSteps;
  const fs::path profile = dir / "year.csv";
  if (!WriteBundledProfileForAYear(profile)) {
    std::fprintf(stderr, "the bundled profile could not be read\n");
    return 2;
  }
  std::vector<std::string> runs = asked;
  if (runs.empty()) runs = {"area1000:1", "area10000:8"};
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = 0;
  std::printf("a year of quarter-hours, %d moments; load average %.1f %.1f %.1f on %ld processors; machine memory "
              "%.1f GB\n",
              Steps, load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN), MachineGeheugen() / 1e9);
  std::printf("%-10s %7s %7s %10s %9s %10s %10s %12s %9s %6s  %s\n", "network", "nodes", "workers", "wall s",
              "ms/step", "peak MB", "own MB", "bytes/moment", "kept in", "load", "passes, last change");
  for (const std::string& run : runs) {
    const std::size_t colon = run.find(':');
    const std::string name = run.substr(0, colon);
    const int32_t workers = colon == std::string::npos ? 1 : std::max(1, std::atoi(run.c_str() + colon + 1));
    const TFigures f = wexa::bench::InChild<TFigures>([&] { return RunOnce(name, profile.string(), workers, false); });
    if (!f.ok) return 1;
    std::printf("%-10s %7d %7d %10.1f %9.2f %10.1f %10.1f %12zu %9s %6.1f  %d passes, %.3f V%s\n", name.c_str(),
                f.nodes, workers, f.seconds, f.seconds * 1000 / Steps, f.runPeakMB, f.anonPeakMB, f.bytesPerMoment, f.inFile ? "file" : "memory",
                f.load, f.passes, f.lastChange, f.converged ? "" : " NOT CONVERGED");
    std::fflush(stdout);
  }
  return 0;
}

// One build's netbelasting_bench (its table, one number of workers, without the result file) on
// one network in a process of its own: the ms a step of wall and of processor time, the peak
// memory and the results hash its lines print, as every build prints them, and the share of the
// moment values where the build prints it (-1 where not); ok false when it fails.
struct TRunOf {
  double ms = 0, cpuMs = 0, peakMB = 0, share = -1;
  std::string hash, registers;
  bool ok = false;
};

TRunOf RunOf(const std::string& program, const std::string& network, int32_t workers) {
  TRunOf r;
  const bench::TProgramOutput run = bench::OutputOf({program, network}, [workers] {
    setenv("WEXA_BENCH_WORKERS", std::to_string(workers).c_str(), 1);
    setenv("WEXA_BENCH_NOFILE", "1", 1);
    unsetenv("WEXA_BENCH_REPEAT");
  });
  // "<network> <nodes> <workers> <s/step> <ms/step> <ms/step/1k> <CPU ms> <peak MB> <load> ..." (the
  // efficiencies against one worker are blank in a table of one number of workers), "  <network>:
  // results per moment ... results hash <hex>" and "  <network>: share of the moment values in a
  // step <share> ...".
  const std::string mine = network + ":";
  std::stringstream lines(run.text);
  for (std::string line; std::getline(lines, line);) {
    std::stringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.size() >= 9 && w[0] == network && w[2] == std::to_string(workers)) {
      r.ms = std::atof(w[4].c_str());
      r.cpuMs = std::atof(w[6].c_str());
      r.peakMB = std::atof(w[7].c_str());
      r.ok = true;
    }
    constexpr std::string_view hashKey = "results hash ", shareKey = "share of the moment values in a step ",
                               registersKey = "registers: ";
    const std::size_t hash = line.find(hashKey);
    if (w.size() >= 2 && w[0] == mine && hash != std::string::npos) r.hash = line.substr(hash + hashKey.size());
    const std::size_t share = line.find(shareKey);
    if (w.size() >= 2 && w[0] == mine && share != std::string::npos)
      r.share = std::atof(line.c_str() + share + shareKey.size());
    if (w.size() >= 2 && w[0] == mine && w[1] == "registers:")
      r.registers = line.substr(line.find(registersKey) + registersKey.size());
  }
  r.ok = r.ok && run.ok;
  return r;
}

// The ms a moment with one and with eight workers on each network, by this build and by the
// build of the benchmarks in the folder baseline, in turns: the medians of wall and of processor
// time with their range, of the peak memory, whether the two builds' results hash alike, and with
// one worker the share of the moment values in a step of each build that prints it.
int CompareWithBaseline(const std::string& baseline, std::vector<std::string> networks) {
  std::error_code ec;
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  if (ec) return 2;
  const std::string other = baseline + "/bench/netbelasting_bench";
  if (networks.empty()) networks = {"feeder", "area1000", "example"};
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = 0;
  std::printf("%d one-minute steps, this build / the baseline (%s); load average %.1f %.1f %.1f on %ld processors\n",
              Steps, baseline.c_str(), load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN));
  const auto range = [](const std::vector<double>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return std::pair{*lo, *hi};
  };
  for (const std::string& name : networks)
    for (const int32_t workers : {1, 8}) {
      const int rounds = name == "area10000" ? 3 : 7;
      std::vector<double> ms[2], cpu[2], peak[2], share[2];
      std::string hash[2], registers[2];
      for (int i = 0; i < rounds; ++i)
        for (int b = 0; b < 2; ++b) {
          const TRunOf r = RunOf(b == 0 ? self : other, name, workers);
          if (!r.ok) {
            std::fprintf(stderr, "%s could not run %s\n", (b == 0 ? self : other).c_str(), name.c_str());
            return 1;
          }
          ms[b].push_back(r.ms);
          cpu[b].push_back(r.cpuMs);
          peak[b].push_back(r.peakMB);
          if (r.share >= 0) share[b].push_back(r.share);
          hash[b] = r.hash;
          registers[b] = r.registers;
        }
      const auto figure = [&](const char* what, const std::vector<double>(&v)[2], const char* unit) {
        const double mine = bench::Median(v[0]), theirs = bench::Median(v[1]);
        const auto [lo, hi] = range(v[0]);
        const auto [blo, bhi] = range(v[1]);
        std::printf("%s %.3f / %.3f %s (x%.3f; %.3f-%.3f / %.3f-%.3f)", what, mine, theirs, unit, mine / theirs, lo,
                    hi, blo, bhi);
      };
      std::printf("%s, %d worker%s, medians of %d runs in turns: ", name.c_str(), workers, workers == 1 ? "" : "s",
                  rounds);
      figure("a step", ms, "ms");
      figure(", processor time", cpu, "ms");
      figure(", peak", peak, "MB");
      std::printf("; results hash %s / %s (%s)\n", hash[0].c_str(), hash[1].c_str(),
                  hash[0] == hash[1] ? "alike" : "DIFFER");
      for (int b = 0; b < 2; ++b)
        if (!registers[b].empty())
          std::printf("%s, %d worker%s, registers of %s: %s\n", name.c_str(), workers, workers == 1 ? "" : "s",
                      b == 0 ? "this build" : "the baseline", registers[b].c_str());
      if (workers == 1) {
        const auto shareOf = [](const std::vector<double>& v) {
          return v.empty() ? std::string("-") : std::to_string(bench::Median(v)).substr(0, 5);
        };
        std::printf("%s, share of the moment values in a step (one worker, processor time): %s / %s\n", name.c_str(),
                    shareOf(share[0]).c_str(), shareOf(share[1]).c_str());
      }
      std::fflush(stdout);
    }
  double after[1] = {0};
  if (getloadavg(after, 1) == 1) std::printf("load average after the comparison %.1f\n", after[0]);
  return 0;
}

}  // namespace
}  // namespace wexa::netbelasting_bench

int main(int argc, char** argv) {
  using namespace wexa::netbelasting_bench;
  std::vector<std::string> networks;
  std::string baseline;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--against" && i + 1 < argc)
      baseline = argv[++i];
    else
      networks.emplace_back(argv[i]);
  if (!baseline.empty()) return CompareWithBaseline(baseline, networks);
  if (!networks.empty() && networks.front() == "year") {
    char pattern[] = "/tmp/wexa-netload-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 2;
    const int status = YearMode({networks.begin() + 1, networks.end()}, pattern);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return status;
  }
  if (networks.empty()) networks = {"feeder", "area1000", "area10000", "example"};
  const std::vector<int32_t> workers = WorkerCounts();
  const char* repeat = std::getenv("WEXA_BENCH_REPEAT");
  const int32_t repeats = std::max(1, repeat != nullptr ? std::atoi(repeat) : 1);

  char pattern[] = "/tmp/wexa-netload-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 2;
  const fs::path dir = pattern;
  const fs::path feederProfile = dir / "feeder.csv";
  const fs::path bundledProfile = dir / "bundled.csv";
  WriteFeederProfile(feederProfile);
  if (!WriteBundledProfileByMinute(bundledProfile)) {
    std::fprintf(stderr, "the bundled profile could not be read\n");
    return 2;
  }
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = 0;
  std::printf("%d one-minute steps; wall seconds, the best of %d run(s) each; load average %.1f %.1f %.1f on %ld "
              "processors\n",
              Steps, repeats, load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("%-10s %7s %7s %9s %8s %10s %10s %9s %8s %8s %6s  %s\n", "network", "nodes", "workers", "s/step",
              "ms/step", "ms/step/1k", "efficiency", "CPU ms", "CPU eff", "peak MB", "load", "passes, last change");
  for (const std::string& name : networks) {
    const std::string profile = (name == "feeder" ? feederProfile : bundledProfile).string();
    double oneWorker = 0, oneWorkerCpu = 0, momentCpu = 0;
    std::size_t lastBytes = 0;
    uint64_t lastHash = 0;
    uint8_t registers[wexa::RegisterKernels] = {};
    TFigures fileFigures;
    for (const int32_t w : workers) {
      TFigures best;
      for (int32_t r = 0; r < repeats; ++r) {
        const bool withFile = name == "feeder" && w == 1 && r == 0 && std::getenv("WEXA_BENCH_NOFILE") == nullptr;
        const TFigures f = wexa::bench::InChild<TFigures>([&] { return RunOnce(name, profile, w, withFile); });
        if (!f.ok) return 1;
        if (withFile) fileFigures = f;
        for (int k = 0; k < wexa::RegisterKernels; ++k) registers[k] |= f.registers[k];
        if (r == 0 || f.seconds < best.seconds) {
          const double peak = std::max(best.runPeakMB, f.runPeakMB);
          best = f;
          best.runPeakMB = peak;
        }
      }
      lastBytes = best.bytesPerMoment;
      if (lastHash != 0 && best.hash != lastHash) std::printf("  %s: RESULTS DIFFER with %d workers\n", name.c_str(), w);
      lastHash = best.hash;
      const double perStep = best.seconds / Steps;
      const double cpuPerStep = best.cpuSeconds / Steps;
      if (w == 1) {
        oneWorker = perStep;
        oneWorkerCpu = cpuPerStep;
        momentCpu = best.momentSeconds / Steps;
      }
      char efficiency[32] = "", cpuEfficiency[32] = "";
      if (oneWorker > 0 && w > 1) std::snprintf(efficiency, sizeof efficiency, "%.2f", oneWorker / (perStep * w));
      if (oneWorkerCpu > 0 && w > 1 && cpuPerStep > 0)
        std::snprintf(cpuEfficiency, sizeof cpuEfficiency, "%.2f", oneWorkerCpu / cpuPerStep);
      std::printf("%-10s %7d %7d %9.5f %8.2f %10.3f %10s %9.2f %8s %8.1f %6.1f  %d passes, %.3f V%s\n", name.c_str(),
                  best.nodes, w, perStep, perStep * 1000, perStep * 1000 / (best.nodes / 1000.0), efficiency,
                  cpuPerStep * 1000, cpuEfficiency, best.runPeakMB, best.load, best.passes, best.lastChange,
                  best.converged ? "" : " NOT CONVERGED");
    }
    std::printf("  %s: results per moment %zu bytes as kept; results hash %016llx\n", name.c_str(), lastBytes,
                static_cast<unsigned long long>(lastHash));
    std::printf("  %s: registers: %s\n", name.c_str(), RegistersText(registers).c_str());
    if (oneWorkerCpu > 0)
      std::printf("  %s: share of the moment values in a step %.3f (%.3f of %.3f CPU ms, one worker)\n", name.c_str(),
                  momentCpu / oneWorkerCpu, momentCpu * 1000, oneWorkerCpu * 1000);
    if (fileFigures.objects > 0) {
      const double perObject = static_cast<double>(fileFigures.bytesPerMoment) / fileFigures.objects;
      std::printf("  results per moment %zu bytes (%.1f per object); a quarter-hourly year of 1,000 objects: "
                  "%.2f GB\n",
                  fileFigures.bytesPerMoment, perObject, perObject * 35040.0 * 1000.0 / 1e9);
      std::printf("  result file %.1f MB, written in %.2f s, read in %.2f s; its year of 1,000 objects %.2f GB\n",
                  fileFigures.fileBytes / 1e6, fileFigures.save, fileFigures.read,
                  static_cast<double>(fileFigures.fileBytes) / Steps / fileFigures.objects * 35040.0 * 1000.0 / 1e9);
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
