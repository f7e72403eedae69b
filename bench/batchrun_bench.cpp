// The batch run on generated low-voltage areas of 1,000, 10,000 and 50,000 nodes: reading the
// network file, the load flow and the network report, each timed in processor seconds (the
// best of three runs), with the growth from size to size and from the smallest to the largest, the
// load flow's passes and last voltage change beside every figure, and the peak memory of the whole run
// beside that of reading alone, and the start-up of the program for a batch run apart, beside that
// of an empty process (with the load average: wall figures on a shared machine). Every
// measurement runs in a process of its own, so each peak is its own.
//   batchrun_bench [nodes ...]          the table (default 1,000, 10,000 and 50,000 nodes)
//   batchrun_bench --against <folder> [--no-table] [nodes ...]   besides (or, with --no-table,
//                                       instead of the table) whole batch runs of 1,000, 50,000
//                                       and 100,000 nodes in turns with the build of the benchmarks
//                                       in that folder: each stage's time (reading, load flow,
//                                       report, freeing the network as the run ends) and the peak
//                                       memory, the medians with their range; and the start-up of
//                                       both
//   batchrun_bench --rerun [program ...] [nodes ...]   a whole batch run over the result it wrote
//                                       itself beside one with its result removed first, in turns,
//                                       by this build's program and the others given (10,000 and
//                                       50,000 nodes unless given)
//   batchrun_bench --make <nodes> <file>, --run <file>   one step alone, for a profiler
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/core/calc/batchnet.h"
#include "kindproces.h"
#include "core/attributes/rapportdefinities.h"
#include "core/calc/loadflow.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/batchrapport.h"
#include "platform/stringlist.h"

namespace {

using namespace wexa;
namespace fs = std::filesystem;

double PeakMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct TStages {
  double read = 0, loadflow = 0, report = 0;
  // Freeing the network and its results as the program's batch run ends (negative: not measured,
  // a build whose benchmark did not print it).
  double freeing = -1;
  double peakMB = 0;
  // The peak of the process as reading and as the load flow ended: which stage sets the peak.
  double readPeakMB = 0, loadflowPeakMB = 0;
  bool ok = false;
  // The load flow's passes and its last voltage change (V): figures of a run that did not
  // converge say little.
  int32_t passes = 0;
  double lastChange = 0;
  bool converged = false;
};

struct TProgram {
  TProgram() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    InitializeReportDefinitions();
  }
  ~TProgram() {
    FreeReportDefinitions();
    ReleaseCalcRunSettings();
    FreeProgramOptions();
  }
};

TStages Generate(int32_t nodes, const std::string& file) {
  TStages s;
  bench::TBatchNet g(nodes);
  TStringList messages;
  s.ok = SaveNetworkFile(*g.t.net, file, 0, false, &messages);
  if (!s.ok) std::fprintf(stderr, "%s\n", messages.Text().c_str());
  return s;
}

TStages Run(const std::string& file, const std::string& result, bool wholeRun) {
  TStages s;
  TProgram program;
  TNetwerk* net = CreateNetwork();
  TStringList lines, errors, warnings;
  double t0 = CpuSeconds();
  const bool read = OpenNetworkFile(*net, file, lines) == OpenNetworkFileRead;
  s.read = CpuSeconds() - t0;
  s.readPeakMB = PeakMB();
  s.ok = read;
  if (read && wholeRun) {
    t0 = CpuSeconds();
    ApplyNetworkSetting(*net);
    TLF9RunStatus status;
    s.ok = BerekenLF9(*net, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &errors, &warnings, &status);
    s.loadflow = CpuSeconds() - t0;
    s.loadflowPeakMB = PeakMB();
    s.passes = status.Passes;
    s.lastChange = status.LastChange;
    s.converged = status.Converged;
    if (s.ok) {
      net->Resultaten.Include(b9LF);
      t0 = CpuSeconds();
      s.ok = WriteBatchReport(*net, "", result, warnings).Written;
      s.report = CpuSeconds() - t0;
    } else {
      std::fprintf(stderr, "%s\n", errors.Text().c_str());
    }
  } else if (!read) {
    std::fprintf(stderr, "%s\n", lines.Text().c_str());
  }
  // The program's batch run frees the network and its results before it ends.
  t0 = CpuSeconds();
  ClearNetwork(*net);
  FreeNetwork(net);
  s.freeing = CpuSeconds() - t0;
  return s;
}

// One run of program with its arguments, with the settings folders in a scratch folder (its
// current folder too, when inScratch) and its output thrown away: its exit status (-1 when it
// did not exit, 127 when it could not be started), its wall time from fork to its end and its
// processor time (user and system), in seconds.
struct TProgramRun {
  int status = -1;
  double wall = 0, cpu = 0;
};
TProgramRun RunProgram(const fs::path& scratch, const std::string& program, std::vector<std::string> arguments,
                       bool inScratch = false) {
  const std::string home = scratch.string();
  std::vector<std::string> environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                          "XDG_DATA_HOME=" + home + "/data", "PATH=/usr/bin:/bin"};
  std::vector<char*> env;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  arguments.insert(arguments.begin(), program);
  std::vector<char*> args;
  for (std::string& a : arguments) args.push_back(a.data());
  args.push_back(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (inScratch && chdir(home.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execve(program.c_str(), args.data(), env.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  TProgramRun r;
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Wall milliseconds of starting program with its arguments until it ends, the best of twenty starts,
// with the settings folders in a scratch folder and its output thrown away. Negative when the
// program cannot be started. With freshSettings the settings folder is removed before every start,
// so that nothing the program kept there from the start before (the type library's cache) is found.
// bestCpu, when given, gets the least processor time (user and system) of a start: on a loaded
// machine the wall time is mostly waiting for a processor.
double BestStartMilliseconds(const fs::path& scratch, const std::string& program, std::vector<std::string> arguments,
                             bool freshSettings = false, double* bestCpu = nullptr) {
  double best = -1;
  for (int i = 0; i < 20; ++i) {
    std::error_code ec;
    if (freshSettings) fs::remove_all(scratch / "config", ec);
    const TProgramRun r = RunProgram(scratch, program, arguments);
    if (r.status < 0 || r.status == 127) return -1;
    const double ms = r.wall * 1e3;
    if (best < 0 || ms < best) best = ms;
    if (bestCpu != nullptr && (i == 0 || r.cpu * 1e3 < *bestCpu)) *bestCpu = r.cpu * 1e3;
  }
  return best;
}

// The start-up of a batch run: the program started on a control file. The control file names a
// network file that is none, so that the program does all it does before it reads a network (load
// itself and its libraries, read the settings, the control file and the type library) and then
// stops; with missing true the control file is not there, and the program stops before the type
// library. program is this build's unless another is given.
double StartupMilliseconds(const fs::path& scratch, bool missing, bool freshSettings = false,
                           std::string program = std::string(WEXA_BINARY_DIR) + "/src/app/wexa",
                           double* bestCpu = nullptr) {
  const std::string control = (scratch / (missing ? "missing.ctl" : "start.ctl")).string();
  if (!missing) {
    const fs::path network = scratch / "start.wnf";
    std::FILE* n = std::fopen(network.c_str(), "wb");
    std::FILE* c = std::fopen(control.c_str(), "wb");
    if (n == nullptr || c == nullptr) {
      if (n != nullptr) std::fclose(n);
      if (c != nullptr) std::fclose(c);
      return -1;
    }
    std::fputs("no network\r\n", n);
    std::fprintf(c, "[FILES]\r\nnetwork=%s\r\nresult=%s\r\n[OPTIONS]\r\ncalculation=LF\r\n", network.c_str(),
                 (scratch / "start.txt").c_str());
    std::fclose(n);
    std::fclose(c);
  }
  return BestStartMilliseconds(scratch, program, {control}, freshSettings, bestCpu);
}

// A whole batch run of file by a batchrun_bench program (its --run mode) in a process of its own:
// the stage times it prints, and its peak memory by the kernel's account of it; ok false when it
// fails.
TStages WholeRunOf(const std::string& program, const std::string& file) {
  TStages s;
  const bench::TProgramOutput run = bench::OutputOf({program, "--run", file}, [] {});
  const std::string& out = run.text;
  s.peakMB = run.peakMB;
  // "read %.3f s, load flow %.3f s (%d passes, ...), report %.3f s", as every build prints it,
  // then ", freeing %.3f s" where the build prints that.
  const std::size_t report = out.find("), report ");
  s.ok = run.ok &&
         std::sscanf(out.c_str(), "read %lf s, load flow %lf s (%d passes", &s.read, &s.loadflow, &s.passes) == 3 &&
         report != std::string::npos && std::sscanf(out.c_str() + report, "), report %lf s", &s.report) == 1;
  const std::size_t freeing = out.find(", freeing ");
  if (freeing != std::string::npos && std::sscanf(out.c_str() + freeing, ", freeing %lf s", &s.freeing) != 1)
    s.freeing = -1;
  return s;
}

// Whole batch runs of networks of the given sizes by this build and by the build in the folder
// baseline (its batchrun_bench and program), in turns: per size the median of each stage's
// processor time and of the peak memory, with their range, and the start-up of both programs.
// Figures of one run on one machine, so that the load they share says little.
bool CompareWithBaseline(const fs::path& dir, const std::string& baseline, const std::vector<int32_t>& sizes) {
  std::error_code ec;
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  const std::string other = baseline + "/bench/batchrun_bench";
  if (ec) return false;
  for (const int32_t nodes : sizes) {
    const std::string file = (dir / ("compare" + std::to_string(nodes) + ".wnf")).string();
    if (!bench::InChild<TStages>([&] { return Generate(nodes, file); }).ok) return false;
    const int rounds = nodes <= 10000 ? 7 : 3;
    // read, load flow, report, freeing, peak
    std::vector<double> stage[2][5];
    for (int i = 0; i < rounds; ++i)
      for (int b = 0; b < 2; ++b) {
        const TStages r = WholeRunOf(b == 0 ? self : other, file);
        if (!r.ok) {
          std::fprintf(stderr, "%s could not run %s\n", (b == 0 ? self : other).c_str(), file.c_str());
          return false;
        }
        const double figures[5] = {r.read, r.loadflow, r.report, r.freeing, r.peakMB};
        for (int k = 0; k < 5; ++k)
          if (figures[k] >= 0) stage[b][k].push_back(figures[k]);
      }
    std::printf("batch run of %d nodes, medians of %d whole runs in turns, this build / the baseline: ", nodes, rounds);
    const char* names[5] = {"read", "load flow", "report", "freeing", "peak"};
    for (int k = 0; k < 5; ++k) {
      if (stage[0][k].empty()) continue;
      const double mine = bench::Median(stage[0][k]);
      const auto [lo, hi] = std::minmax_element(stage[0][k].begin(), stage[0][k].end());
      if (stage[1][k].empty()) {
        // A baseline whose benchmark does not measure the stage.
        std::printf("%s %.3f s (%.3f-%.3f) / not measured, ", names[k], mine, *lo, *hi);
        continue;
      }
      const double theirs = bench::Median(stage[1][k]);
      const auto [blo, bhi] = std::minmax_element(stage[1][k].begin(), stage[1][k].end());
      if (k < 4)
        std::printf("%s %.3f / %.3f s (x%.2f; %.3f-%.3f / %.3f-%.3f), ", names[k], mine, theirs, mine / theirs, *lo,
                    *hi, *blo, *bhi);
      else
        std::printf("%s %.1f / %.1f MB (x%.3f; %.1f-%.1f / %.1f-%.1f)\n", names[k], mine, theirs, mine / theirs, *lo,
                    *hi, *blo, *bhi);
    }
    std::fflush(stdout);
    fs::remove(file, ec);
  }
  double oursCpu = -1, baseCpu = -1;
  const double ours = StartupMilliseconds(dir, false, false, std::string(WEXA_BINARY_DIR) + "/src/app/wexa", &oursCpu);
  const double base = StartupMilliseconds(dir, false, false, baseline + "/src/app/wexa", &baseCpu);
  std::printf("start-up of a batch run, the best of 20: %.1f ms, the baseline %.1f ms (processor time %.1f and %.1f ms)\n",
              ours, base, oursCpu, baseCpu);
  return true;
}

// A whole batch run of the program on a control file in the folder, with the settings folders in
// it: its wall and processor seconds; negative when it failed.
struct TWholeRun {
  double wall = -1, cpu = -1;
};
TWholeRun BatchRunOf(const fs::path& dir, const std::string& program, const std::string& control) {
  const TProgramRun run = RunProgram(dir, program, {control}, true);
  if (run.status != 0) return {};
  return {run.wall, run.cpu};
}

// A rerun against a first run: the same control file run by each program in turns, once with
// its result removed first and once over the result it wrote itself (and, where the program
// keeps one, its previous result), the order turned every round. Per program and size the
// medians of both, and the median of the rounds' ratios rerun / first run with their range.
bool CompareRerunWithFirstRun(const fs::path& dir, const std::vector<std::string>& programs,
                              const std::vector<int32_t>& sizes) {
  for (const int32_t nodes : sizes) {
    const std::string file = (dir / ("rerun" + std::to_string(nodes) + ".wnf")).string();
    if (!bench::InChild<TStages>([&] { return Generate(nodes, file); }).ok) return false;
    const int rounds = nodes <= 10000 ? 9 : 5;
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const std::string control = (dir / ("rerun" + std::to_string(p) + ".ctl")).string();
      const std::string result = (dir / ("rerun" + std::to_string(p) + ".txt")).string();
      std::FILE* c = std::fopen(control.c_str(), "wb");
      if (c == nullptr) return false;
      std::fprintf(c, "[FILES]\r\nnetwork=%s\r\nresult=%s\r\n[OPTIONS]\r\ncalculation=LF\r\n", file.c_str(),
                   result.c_str());
      std::fclose(c);
    }
    // [program][0 first run, 1 rerun]: wall and processor seconds; the rounds' ratios.
    std::vector<double> wall[8][2], cpu[8][2], wallRatio[8], cpuRatio[8];
    for (int i = 0; i < rounds; ++i)
      for (std::size_t k = 0; k < programs.size(); ++k) {
        const std::size_t p = (k + static_cast<std::size_t>(i)) % programs.size();
        const std::string control = (dir / ("rerun" + std::to_string(p) + ".ctl")).string();
        const fs::path result = dir / ("rerun" + std::to_string(p) + ".txt");
        TWholeRun r[2];
        for (int t = 0; t < 2; ++t) {
          const int kind = (t + i) % 2;
          std::error_code ec;
          if (kind == 0) fs::remove(result, ec);
          else if (!fs::exists(result)) BatchRunOf(dir, programs[p], control);
          r[kind] = BatchRunOf(dir, programs[p], control);
          if (r[kind].wall < 0) {
            std::fprintf(stderr, "%s could not run %s\n", programs[p].c_str(), control.c_str());
            return false;
          }
        }
        for (int kind = 0; kind < 2; ++kind) {
          wall[p][kind].push_back(r[kind].wall);
          cpu[p][kind].push_back(r[kind].cpu);
        }
        wallRatio[p].push_back(r[1].wall / r[0].wall);
        cpuRatio[p].push_back(r[1].cpu / r[0].cpu);
      }
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const auto [wlo, whi] = std::minmax_element(wallRatio[p].begin(), wallRatio[p].end());
      const auto [clo, chi] = std::minmax_element(cpuRatio[p].begin(), cpuRatio[p].end());
      std::printf("%d nodes, %s, medians of %d rounds: first run %.3f s wall %.3f s processor, rerun %.3f s wall "
                  "%.3f s processor; rerun / first run x%.3f wall (%.3f-%.3f), x%.3f processor (%.3f-%.3f)\n",
                  nodes, programs[p].c_str(), rounds, bench::Median(wall[p][0]), bench::Median(cpu[p][0]),
                  bench::Median(wall[p][1]), bench::Median(cpu[p][1]), bench::Median(wallRatio[p]), *wlo, *whi,
                  bench::Median(cpuRatio[p]), *clo, *chi);
    }
    std::fflush(stdout);
    std::error_code ec;
    fs::remove(file, ec);
  }
  return true;
}

// What the machine takes to start any process, as the best of twenty: the system's empty program,
// and one that does nothing linked with the program's C++ runtime.
struct TEmptyStarts {
  double system = -1, linked = -1, linkedCpu = -1;
};
TEmptyStarts EmptyStartMilliseconds(const fs::path& scratch) {
  TEmptyStarts e;
  e.system = BestStartMilliseconds(scratch, "/bin/true", {});
  e.linked = BestStartMilliseconds(scratch, WEXA_EMPTY_PROCESS, {}, false, &e.linkedCpu);
  return e;
}

// The machine is shared: wall figures say little without its load.
void PrintLoadAverage(const char* when) {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = 0;
  std::printf("load average %s: %.1f %.1f %.1f on %ld processors\n", when, load[0], load[1], load[2],
              sysconf(_SC_NPROCESSORS_ONLN));
}

}  // namespace

int main(int argc, char** argv) {
  // For a profiler, one step in this process: --make <nodes> <file>, --run <file>.
  if (argc == 4 && std::string(argv[1]) == "--make") return Generate(std::atoi(argv[2]), argv[3]).ok ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "--run") {
    const TStages s = Run(argv[2], std::string(argv[2]) + ".txt", true);
    std::printf("read %.3f s, load flow %.3f s (%d passes, last change %.3f V%s), report %.3f s, freeing %.3f s; "
                "peak %.1f MB as reading ended, %.1f MB as the load flow ended, %.1f MB in all\n",
                s.read, s.loadflow, s.passes, s.lastChange, s.converged ? "" : ", not converged", s.report, s.freeing,
                s.readPeakMB, s.loadflowPeakMB, PeakMB());
    return s.ok ? 0 : 1;
  }
  // --rerun [program ...] [nodes ...]: a rerun over the result beside a first run, of this build's
  // program and of the others given (1 to 8 programs).
  if (argc >= 2 && std::string(argv[1]) == "--rerun") {
    std::vector<std::string> programs{std::string(WEXA_BINARY_DIR) + "/src/app/wexa"};
    std::vector<int32_t> rerunSizes;
    for (int i = 2; i < argc; ++i) {
      if (std::string(argv[i]).find('/') != std::string::npos) programs.push_back(argv[i]);
      else rerunSizes.push_back(std::atoi(argv[i]));
    }
    if (rerunSizes.empty()) rerunSizes = {10000, 50000};
    if (programs.size() > 8) return 2;
    char folder[] = "/tmp/wexa-rerun-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 2;
    PrintLoadAverage("at the start");
    const bool compared = CompareRerunWithFirstRun(folder, programs, rerunSizes);
    PrintLoadAverage("at the end");
    std::error_code ec;
    fs::remove_all(folder, ec);
    return compared ? 0 : 1;
  }
  // --against <build folder>: this build beside another build of the benchmarks (the baseline).
  std::string baseline;
  std::vector<int32_t> sizes = {1000, 10000, 50000};
  const std::vector<int32_t> comparedSizes = {1000, 50000, 100000};
  std::vector<int32_t> given;
  bool table = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--against" && i + 1 < argc)
      baseline = argv[++i];
    else if (std::string(argv[i]) == "--no-table")
      table = false;
    else
      given.push_back(std::atoi(argv[i]));
  }
  if (!given.empty()) sizes = given;
  char pattern[] = "/tmp/wexa-batchrun-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 2;
  const fs::path dir = pattern;
  PrintLoadAverage("at the start");
  // Starting a process at all is slow and noisy on a virtual machine: the empty starts, measured
  // right beside, say what of the figure is the program's own.
  const TEmptyStarts empty = EmptyStartMilliseconds(dir);
  double startupCpu = -1;
  const double startup = StartupMilliseconds(dir, false, false, std::string(WEXA_BINARY_DIR) + "/src/app/wexa", &startupCpu);
  const double missing = StartupMilliseconds(dir, true);
  const double uncached = StartupMilliseconds(dir, false, true);
  std::printf("start-up of a batch run (up to reading the network): %.1f ms, the best of 20 (%.1f ms to a missing "
              "control file; %.1f ms when the type library's cache is written first)\n",
              startup, missing, uncached);
  std::printf("an empty process, the best of 20: %.1f ms (/bin/true), %.1f ms (linked with the same C++ runtime); "
              "the program's own start-up: %.1f ms (%.1f ms to a missing control file); processor time of the "
              "start-up %.1f ms, of the empty process %.1f ms\n",
              empty.system, empty.linked, startup - empty.linked, missing - empty.linked, startupCpu, empty.linkedCpu);
  if (!baseline.empty()) {
    const bool compared = CompareWithBaseline(dir, baseline, comparedSizes);
    PrintLoadAverage("after the comparison");
    if (!compared) return 1;
  }
  if (!table) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
  }
  std::printf("%8s %9s %9s %9s %9s %10s %10s %7s %7s %9s\n", "nodes", "read s", "lf s", "report s", "total s",
              "peak MB", "read MB", "ratio", "passes", "change V");
  std::vector<TStages> runs;
  std::vector<double> readPeaks;
  for (int32_t n : sizes) {
    const std::string file = (dir / ("net" + std::to_string(n) + ".wnf")).string();
    const std::string result = (dir / ("net" + std::to_string(n) + ".txt")).string();
    if (!bench::InChild<TStages>([&] { return Generate(n, file); }).ok) return 1;
    const TStages readOnly = bench::InChild<TStages>([&] { return Run(file, result, false); });
    // The times are the best of three whole runs (a shared machine only ever adds time); the
    // peaks of the runs are the same.
    TStages whole = bench::InChild<TStages>([&] { return Run(file, result, true); });
    for (int again = 0; again < 2 && whole.ok; ++again) {
      const TStages s = bench::InChild<TStages>([&] { return Run(file, result, true); });
      whole.ok = s.ok;
      whole.read = std::min(whole.read, s.read);
      whole.loadflow = std::min(whole.loadflow, s.loadflow);
      whole.report = std::min(whole.report, s.report);
      whole.peakMB = std::max(whole.peakMB, s.peakMB);
    }
    if (!readOnly.ok || !whole.ok) return 1;
    std::printf("%8d %9.3f %9.3f %9.3f %9.3f %10.1f %10.1f %7.2f %7d %9.3f%s\n", n, whole.read, whole.loadflow,
                whole.report, whole.read + whole.loadflow + whole.report, whole.peakMB, readOnly.peakMB,
                whole.peakMB / readOnly.peakMB, whole.passes, whole.lastChange,
                whole.converged ? "" : "  NOT CONVERGED");
    runs.push_back(whole);
    readPeaks.push_back(readOnly.peakMB);
  }
  // Growth of each stage against the growth of the network (1.0: linear), from size to size and
  // from the smallest to the largest, with the load flows the figures come from.
  const auto growth = [&](size_t a, size_t b) {
    const double size = static_cast<double>(sizes[b]) / sizes[a];
    const TStages& x = runs[a];
    const TStages& y = runs[b];
    std::printf("%d -> %d nodes (x%.0f): read x%.1f, load flow x%.1f, report x%.1f (per node: %.2f, %.2f, %.2f); "
                "load flows of %d and %d passes, last change %.3f and %.3f V%s\n",
                sizes[a], sizes[b], size, y.read / x.read, y.loadflow / x.loadflow, y.report / x.report,
                y.read / x.read / size, y.loadflow / x.loadflow / size, y.report / x.report / size, x.passes, y.passes,
                x.lastChange, y.lastChange, x.converged && y.converged ? "" : ", NOT CONVERGED");
  };
  for (size_t i = 1; i < runs.size(); ++i) growth(i - 1, i);
  if (runs.size() > 2) growth(0, runs.size() - 1);
  if (!runs.empty()) {
    const TStages& last = runs.back();
    std::printf("peak of the whole %d-node run: %.1f MB, %.2f times reading alone (%.1f MB); load flow of %d passes, "
                "last change %.3f V%s\n",
                sizes.back(), last.peakMB, last.peakMB / readPeaks.back(), readPeaks.back(), last.passes,
                last.lastChange, last.converged ? "" : ", NOT CONVERGED");
  }
  PrintLoadAverage("at the end");
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
