// Starting a helper program of a test (a loopback server, a certificate tool) without a shell,
// and waiting for it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The group that lets a test's own users through the folder it shares with them (toegang.h's
// TMapVoorIedereen), and no one else: a number no group of the system has and no account has as
// its own, above those the tests give their users, found once.
inline gid_t DoorgangsGroep() {
  static const gid_t groep = [] {
    std::vector<gid_t> eigen;
    ::setpwent();
    while (const passwd* pw = ::getpwent()) eigen.push_back(pw->pw_gid);
    ::endpwent();
    gid_t g = 4390;
    while (::getgrgid(g) != nullptr || std::find(eigen.begin(), eigen.end(), g) != eigen.end()) ++g;
    return g;
  }();
  return groep;
}

// Runs work in a child process as the user uid with the group gid and the further groups, by
// number (no account need exist), and the test's pass group with them where doorgang says so;
// its result is the child's exit code. Only a test that runs as root can do so: -1 otherwise, and
// the caller skips the case.
inline int AlsGebruikerMet(uid_t uid, gid_t gid, std::vector<gid_t> groepen, bool doorgang,
                           const std::function<int()>& work) {
  if (::geteuid() != 0) return -1;
  if (doorgang) groepen.push_back(DoorgangsGroep());
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::setgroups(groepen.size(), groepen.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
    // Whatever the work throws ends the child here: it must never run on into the tests after it.
    try {
      ::_exit(work());
    } catch (...) {
      ::_exit(98);
    }
  }
  return WachtOpProces(pid);
}

// As one of the test's own users, who may pass through the folder the test shares with them.
inline int AlsGebruiker(uid_t uid, gid_t gid, const std::vector<gid_t>& groepen, const std::function<int()>& work) {
  return AlsGebruikerMet(uid, gid, groepen, true, work);
}

// As a user outside the test, who has no part in what it shares with its own users.
inline int AlsBuitenstaander(uid_t uid, const std::function<int()>& work) {
  return AlsGebruikerMet(uid, uid, {}, false, work);
}

// The same under another user than the test's own: "nobody" (uid and gid 65534), in no further
// group, or the number below it in a test that runs as nobody. Every test's other user is this
// one, so that none is ever the user who runs the test.
inline const uid_t AndereGebruiker = ::geteuid() != 65534 ? 65534 : 65533;
inline int AlsAndereGebruiker(const std::function<int()>& work) {
  return AlsGebruiker(AndereGebruiker, AndereGebruiker, {}, work);
}

// The login name of uid's account; empty where the system has no account for it (a uid by number
// only), where a test that needs one skips.
inline std::string Accountnaam(uid_t uid) {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* r = nullptr;
  return ::getpwuid_r(uid, &pw, buf.data(), buf.size(), &r) == 0 && r != nullptr && r->pw_name != nullptr
             ? std::string(r->pw_name)
             : std::string();
}

// The users and groups of the tests of who may read what a writer writes, by number (no account
// need exist). In a test run as root: a writer of its own in a second group, another user, a
// group the writer is not in and a team folder's group. Otherwise the test's own user with the
// groups it has (Second one of them, where it has one); what needs another user or a group the
// user is not in is None, and the cases that need it are not tried.
struct TWriterIds {
  static constexpr uid_t None = static_cast<uid_t>(-1);
  bool Root = false;
  uid_t Writer = None, Other = None;
  gid_t Own = None, Second = None, Left = None, Folder = None;
  std::vector<gid_t> Groups;  // the writer's further groups

  static TWriterIds Here() {
    if (::geteuid() == 0) return {true, 4301, 4242, 4301, 4302, 4303, 4309, {4302}};
    TWriterIds ids;
    ids.Writer = ::geteuid();
    ids.Own = ::getegid();
    ids.Groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    ids.Groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(ids.Groups.size()), ids.Groups.data()))));
    for (const gid_t g : ids.Groups)
      if (g != ids.Own) ids.Second = g;
    return ids;
  }
  // Runs work as the writer, or as the administrator (in a test run as root), with umask 022;
  // its result (in a child of its own for the writer of a test run as root). Run in this process,
  // the folder work goes into is left again, as the test's folder it lies in goes at its end.
  int Run(bool administrator, const std::function<int()>& work) const {
    if (Root && !administrator)
      return AlsGebruiker(Writer, Own, Groups, [&] {
        ::umask(022);
        return work();
      });
    const mode_t mask = ::umask(022);
    const int hier = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int r = work();
    if (hier >= 0) {
      (void)::fchdir(hier);
      ::close(hier);
    }
    ::umask(mask);
    return r;
  }
};

}  // namespace wexa::test
