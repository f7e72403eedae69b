// Benchmark runs in a process of their own, so that each peak of memory is its own.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

namespace wexa::bench {

// Runs work in a child process. Its figures (a plain record with the fields peakMB and ok) come
// back through a pipe, its peak memory from the kernel's account of the child; a child that
// fails or ends badly gives ok false.
template <class Figures, class Work>
Figures InChild(Work work) {
  static_assert(std::is_trivially_copyable_v<Figures>);
  int fd[2];
  if (pipe(fd) != 0) std::exit(2);
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    const Figures f = work();
    if (write(fd[1], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) _exit(3);
    _exit(0);
  }
  close(fd[1]);
  Figures f{};
  if (read(fd[0], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) f.ok = false;
  close(fd[0]);
  int status = 0;
  rusage u{};
  wait4(pid, &status, 0, &u);
  f.peakMB = static_cast<double>(u.ru_maxrss) / 1024.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) f.ok = false;
  return f;
}

// What a program run in a process of its own printed on its standard output (its error output
// goes nowhere), whether it ended well, and its peak memory by the kernel's account. prepare runs
// in the child before the program starts (to set its environment, say).
struct TProgramOutput {
  std::string text;
  bool ok = false;
  double peakMB = 0;
};

template <class Prepare>
TProgramOutput OutputOf(const std::vector<std::string>& args, Prepare prepare) {
  TProgramOutput r;
  int fd[2];
  if (args.empty() || pipe(fd) != 0) return r;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fd[1], 1);
    close(fd[0]);
    close(fd[1]);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2);
    prepare();
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fd[1]);
  char buffer[512];
  for (ssize_t n; (n = read(fd[0], buffer, sizeof buffer)) > 0;) r.text.append(buffer, static_cast<std::size_t>(n));
  close(fd[0]);
  int status = 0;
  rusage u{};
  wait4(pid, &status, 0, &u);
  r.peakMB = static_cast<double>(u.ru_maxrss) / 1024.0;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// The median of figures taken in turns with a baseline (0 for none).
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace wexa::bench
