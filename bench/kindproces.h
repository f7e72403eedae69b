// Benchmark runs in a process of their own, so that each peak of memory is its own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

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

}  // namespace wexa::bench
