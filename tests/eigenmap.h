// A folder of a test's own for the files it writes: made under the temporary folder with a name
// no one can foresee, so that no other user can have put a link or a folder of his in its place,
// open to this user alone, and removed with all it holds at the end.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace wexa::test {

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
  // Every folder in it the owner's to write and enter first, so that what a test made read-only
  // stops nothing; links are not followed. Only by the process that made it: a child forked by a
  // test that ends through exit() leaves it.
  void Ruim() {
    if (path_.empty() || ::getpid() != maker_) return;
    MaakVrij(path_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();
  }
  static void MaakVrij(const std::filesystem::path& map) {
    std::error_code ec;
    std::filesystem::permissions(map, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    for (std::filesystem::directory_iterator it(map, ec), einde; !ec && it != einde; it.increment(ec)) {
      std::error_code soort;
      if (it->symlink_status(soort).type() == std::filesystem::file_type::directory) MaakVrij(it->path());
    }
  }

  std::filesystem::path path_;
  pid_t maker_ = 0;
};

}  // namespace wexa::test
