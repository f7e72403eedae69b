// Starting a helper program of a test (a loopback server, a certificate tool) without a shell,
// and waiting for it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace wexa::test {

// Runs a program with arguments; its standard output in uit when asked for; with stil what it
// writes to its standard error is dropped. -1 when it could not be started.
inline pid_t StartProces(const std::vector<std::string>& args, int* uit = nullptr, bool stil = false) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  if (stil) posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  int pijp[2] = {-1, -1};
  if (uit) {
    if (pipe(pijp) != 0) return -1;
    posix_spawn_file_actions_adddup2(&acties, pijp[1], 1);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);
  }
  pid_t pid = -1;
  const int r = posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acties);
  if (uit) {
    close(pijp[1]);
    *uit = pijp[0];
  }
  return r == 0 ? pid : -1;
}

// The program's exit code, -1 when it did not exit by itself.
inline int WachtOpProces(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs work in a child process under the user "nobody" (uid and gid 65534); its result is the
// child's exit code. Only a test that runs as root can do so: -1 otherwise, and the caller
// skips the case.
inline constexpr uid_t AndereGebruiker = 65534;
inline int AlsAndereGebruiker(const std::function<int()>& work) {
  if (::geteuid() != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(AndereGebruiker) != 0 || ::setuid(AndereGebruiker) != 0) ::_exit(99);
    ::_exit(work());
  }
  return WachtOpProces(pid);
}

}  // namespace wexa::test
