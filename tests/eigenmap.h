// A folder of a test's own for the files it writes: made under the temporary folder with a name
// no one can foresee, so that no other user can have put a link or a folder of his in its place,
// open to this user alone, and removed with all it holds at the end.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace wexa::test {

inline void VerwijderIn(int map, const std::string& naam);

// Removes what the open folder map holds, all of it, through descriptors: a link in it goes as a
// link and is never followed, whatever stood there a moment before, and every folder in it is
// made the owner's to read, write and enter first, so that what a test made read-only stops
// nothing. What cannot go stays.
inline void RuimLeeg(int map) {
  const int lijst = ::dup(map);
  DIR* d = lijst < 0 ? nullptr : ::fdopendir(lijst);
  if (d == nullptr) {
    if (lijst >= 0) ::close(lijst);
    return;
  }
  std::vector<std::string> namen;
  while (const dirent* e = ::readdir(d)) {
    const std::string naam = e->d_name;
    if (naam != "." && naam != "..") namen.push_back(naam);
  }
  ::closedir(d);
  for (const std::string& naam : namen) VerwijderIn(map, naam);
}

// The entry naam of the open folder map, and all it holds where it is a folder.
inline void VerwijderIn(int map, const std::string& naam) {
  if (::unlinkat(map, naam.c_str(), 0) == 0) return;
  struct stat st {};
  if (::fstatat(map, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return;
  // Never through a link: a name made a link after the look is refused by both calls.
  ::fchmodat(map, naam.c_str(), (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
  const int sub = ::openat(map, naam.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (sub < 0) return;
  RuimLeeg(sub);
  ::close(sub);
  ::unlinkat(map, naam.c_str(), AT_REMOVEDIR);
}

// What stands at path, and all it holds where it is a folder, as RuimLeeg removes it.
inline void VerwijderAlles(const std::filesystem::path& path) {
  const std::filesystem::path boven = path.has_parent_path() ? path.parent_path() : ".";
  const int map = ::open(boven.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (map < 0) return;
  VerwijderIn(map, path.filename().string());
  ::close(map);
}

// Whether no one but the administrator and this user can put another folder or a link in place
// of folder or of a folder on the way to it from the root: each of them theirs, and closed to the
// writing of others or with the sticky bit that keeps an entry its owner's; and each passes elk,
// where given (the folder first, then those above it). Else false, and why. real is the folder
// with no link on the way.
inline bool NiemandAndersOpDeWeg(const std::filesystem::path& folder, std::filesystem::path& real, std::string& waarom,
                                 const std::function<bool(const std::filesystem::path&, const struct stat&, bool eerste,
                                                          std::string& waarom)>& elk = {}) {
  std::error_code ec;
  real = std::filesystem::canonical(folder, ec);
  if (ec) {
    waarom = folder.string() + ": " + ec.message();
    return false;
  }
  for (std::filesystem::path p = real;; p = p.parent_path()) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      waarom = p.string() + " is no folder";
      return false;
    }
    if ((st.st_uid != 0 && st.st_uid != ::geteuid()) || ((st.st_mode & 022) != 0 && (st.st_mode & S_ISVTX) == 0)) {
      waarom = p.string() + " lets another user replace what it holds";
      return false;
    }
    if (elk && !elk(p, st, p == real, waarom)) return false;
    if (p == p.root_path()) return true;
  }
}

class TEigenMap {
 public:
  // Under the temporary folder TMPDIR names (else /tmp); throws where it cannot be made.
  explicit TEigenMap(const std::string& naam) {
    std::error_code ec;
    Maak(std::filesystem::temp_directory_path(), naam, ec);
    if (ec) throw std::filesystem::filesystem_error("no folder of the test's own", naam, ec);
  }
  // Under basis; where it cannot be made Path() is empty and ec says why.
  TEigenMap(const std::filesystem::path& basis, const std::string& naam, std::error_code& ec) { Maak(basis, naam, ec); }
  TEigenMap() = default;
  TEigenMap(TEigenMap&& o) noexcept : path_(std::exchange(o.path_, {})), maker_(o.maker_) {}
  TEigenMap& operator=(TEigenMap&& o) noexcept {
    if (this != &o) {
      Ruim();
      path_ = std::exchange(o.path_, {});
      maker_ = o.maker_;
    }
    return *this;
  }
  ~TEigenMap() { Ruim(); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  void Maak(const std::filesystem::path& basis, std::string naam, std::error_code& ec) {
    for (char& c : naam)
      if (c == '/') c = '_';  // the names of parameterised tests hold "/"
    std::string sjabloon = (basis / ("wexa_" + naam + "_XXXXXX")).string();
    if (::mkdtemp(sjabloon.data()) == nullptr) {  // mode 0700
      ec.assign(errno, std::generic_category());
      return;
    }
    ec.clear();
    path_ = sjabloon;
    maker_ = ::getpid();
  }
  // Only by the process that made it: a child forked by a test that ends through exit() leaves it.
  void Ruim() {
    if (path_.empty() || ::getpid() != maker_) return;
    VerwijderAlles(path_);
    path_.clear();
  }

  std::filesystem::path path_;
  pid_t maker_ = 0;
};

}  // namespace wexa::test
