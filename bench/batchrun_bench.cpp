// The batch run on generated low-voltage areas of 1,000, 10,000 and 50,000 nodes: reading the
// network file, the load flow and the network report, each timed in processor seconds (the
// best of three runs), with the growth from size to size and from the smallest to the largest, the
// load flow's passes and last voltage change beside every figure, and the peak memory of the whole run
// beside that of reading alone, and the start-up of the program for a batch run apart, beside that
// of an empty process (with the load average: wall figures on a shared machine). Every
// measurement runs in a process of its own, so each peak is its own.
//   batchrun_bench [nodes ...]          the table (default 1,000, 10,000 and 50,000 nodes)
//   batchrun_bench --against <folder> [nodes ...]   besides, reading the largest network and the
//                                       start-up beside the build of the benchmarks in that folder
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

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct TStages {
  double read = 0, loadflow = 0, report = 0;
  double peakMB = 0;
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
  s.ok = read;
  if (read && wholeRun) {
    t0 = CpuSeconds();
    ApplyNetworkSetting(*net);
    TLF9RunStatus status;
    s.ok = BerekenLF9(*net, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &errors, &warnings, &status);
    s.loadflow = CpuSeconds() - t0;
    s.passes = status.Passes;
    s.lastChange = status.LastChange;
    s.converged = status.Converged;
    if (s.ok) {
      net->Resultaten.Include(b9LF);
      t0 = CpuSeconds();
      s.ok = WriteBatchReport(*net, "", result, warnings);
      s.report = CpuSeconds() - t0;
    } else {
      std::fprintf(stderr, "%s\n", errors.Text().c_str());
    }
  } else if (!read) {
    std::fprintf(stderr, "%s\n", lines.Text().c_str());
  }
  // Freeing is left to the process's end, as it is in the program's batch run.
  return s;
}

// Wall milliseconds of starting program with its arguments until it ends, the best of twenty starts,
// with the settings folders in a scratch folder and its output thrown away. Negative when the
// program cannot be started. With freshSettings the settings folder is removed before every start,
// so that nothing the program kept there from the start before (the type library's cache) is found.
// bestCpu, when given, gets the least processor time (user and system) of a start: on a loaded
// machine the wall time is mostly waiting for a processor.
double BestStartMilliseconds(const fs::path& scratch, const std::string& program, std::vector<std::string> arguments,
                             bool freshSettings = false, double* bestCpu = nullptr) {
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
  double best = -1;
  for (int i = 0; i < 20; ++i) {
    std::error_code ec;
    if (freshSettings) fs::remove_all(scratch / "config", ec);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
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
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
    if (best < 0 || ms < best) best = ms;
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    if (bestCpu != nullptr && (i == 0 || cpu < *bestCpu)) *bestCpu = cpu;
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

// The read time that a batchrun_bench program prints for a whole run of file (its --run mode),
// in seconds; negative when it fails.
double ReadSecondsOf(const std::string& program, const std::string& file) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fd[1], 1);
    close(fd[0]);
    close(fd[1]);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2);
    execl(program.c_str(), program.c_str(), "--run", file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fd[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fd[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  double seconds = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(out.c_str(), "read %lf s", &seconds) != 1) return -1;
  return seconds;
}

// Reading a network of the given size by this build and by the build in the folder baseline (its
// batchrun_bench and program), each the best of five whole runs in turns, and the start-up of both
// programs: figures of one run on one machine, so that the load they share says little.
bool CompareWithBaseline(const fs::path& dir, const std::string& baseline, int32_t nodes) {
  std::error_code ec;
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  const std::string other = baseline + "/bench/batchrun_bench";
  const std::string file = (dir / ("compare" + std::to_string(nodes) + ".wnf")).string();
  if (ec || !bench::InChild<TStages>([&] { return Generate(nodes, file); }).ok) return false;
  double mine = -1, theirs = -1;
  for (int i = 0; i < 5; ++i) {
    const double a = ReadSecondsOf(self, file);
    const double b = ReadSecondsOf(other, file);
    if (a < 0 || b < 0) {
      std::fprintf(stderr, "%s or %s could not read %s\n", self.c_str(), other.c_str(), file.c_str());
      return false;
    }
    mine = mine < 0 ? a : std::min(mine, a);
    theirs = theirs < 0 ? b : std::min(theirs, b);
  }
  std::printf("reading %d nodes, the best of 5 whole runs in turns: %.3f s, the baseline %.3f s: %.2f times as fast\n",
              nodes, mine, theirs, theirs / mine);
  double oursCpu = -1, baseCpu = -1;
  const double ours = StartupMilliseconds(dir, false, false, std::string(WEXA_BINARY_DIR) + "/src/app/wexa", &oursCpu);
  const double base = StartupMilliseconds(dir, false, false, baseline + "/src/app/wexa", &baseCpu);
  std::printf("start-up of a batch run, the best of 20: %.1f ms, the baseline %.1f ms (processor time %.1f and %.1f ms)\n",
              ours, base, oursCpu, baseCpu);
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
    std::printf("read %.3f s, load flow %.3f s (%d passes, last change %.3f V%s), report %.3f s\n", s.read,
                s.loadflow, s.passes, s.lastChange, s.converged ? "" : ", not converged", s.report);
    return s.ok ? 0 : 1;
  }
  // --against <build folder>: this build beside another build of the benchmarks (the baseline).
  std::string baseline;
  std::vector<int32_t> sizes = {1000, 10000, 50000};
  std::vector<int32_t> given;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--against" && i + 1 < argc)
      baseline = argv[++i];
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
    const bool compared = CompareWithBaseline(dir, baseline, sizes.back());
    PrintLoadAverage("after the comparison");
    if (!compared) return 1;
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
