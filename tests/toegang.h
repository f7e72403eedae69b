// Tests of who may read what a writer writes: a table of files of an owner, a group and
// permissions, each written over or copied by the writer (or by the administrator), and who may
// read what came of it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "eigenmap.h"
#include "proces.h"

namespace wexa::test {

// Whether folder and every folder on the way to it from the root let every user pass, as a
// test's own users must to reach what it hands them, and let no one but the administrator and
// this user put another folder or a link in their place (NiemandAndersOpDeWeg). Else false, and
// why. real is the folder with no link on the way.
inline bool VeiligeWegVoorIedereen(const std::filesystem::path& folder, std::filesystem::path& real,
                                   std::string& waarom) {
  return NiemandAndersOpDeWeg(folder, real, waarom,
                              [](const std::filesystem::path& p, const struct stat& st, bool, std::string& waarom) {
                                if ((st.st_mode & S_IXOTH) != 0) return true;
                                waarom = p.string() + " lets not every user pass";
                                return false;
                              });
}

// Where a test shares files with users of its own (by number, run through AlsGebruiker): a
// folder with the permissions given, inside a folder of the test's own that only those users
// may pass and no one may list or write but the administrator, so that no user outside the test
// finds or changes what it holds, whatever the folder given lets in. In a run as root the outer
// folder lies under the temporary folder where every user may pass through it and no one else
// can replace a folder on the way, else under /tmp, whatever TMPDIR says; removed with all it
// holds at the end. A run by another user shares with no one: both are that user's alone. Where
// neither will do, Path() is empty and Waarom() says why, for the test to skip with.
class TMapVoorIedereen {
 public:
  explicit TMapVoorIedereen(const std::string& naam, mode_t mode = 0755) {
    std::error_code ec;
    const std::filesystem::path tijdelijk = std::filesystem::temp_directory_path(ec);
    const bool root = ::geteuid() == 0;
    for (const std::filesystem::path& basis : {tijdelijk, std::filesystem::path("/tmp")}) {
      std::string waarom;
      std::filesystem::path echt = basis;
      if (basis.empty() || (root && !VeiligeWegVoorIedereen(basis, echt, waarom))) {
        waarom_ += (waarom_.empty() ? "" : "; ") + (waarom.empty() ? std::string("no temporary folder") : waarom);
        continue;
      }
      TEigenMap map(echt, naam, ec);
      if (!ec) Deel(map, mode, ec);
      if (ec) {
        waarom_ += (waarom_.empty() ? "" : "; ") + basis.string() + ": " + ec.message();
        continue;
      }
      buiten_ = std::move(map);
      return;
    }
    waarom_ = "no folder every user of the test may enter for the files handed to them (" + waarom_ + ")";
  }

  const std::filesystem::path& Path() const { return binnen_; }
  // The folder of the test's own it lies in.
  const std::filesystem::path& Buiten() const { return buiten_.Path(); }
  const std::string& Waarom() const { return waarom_; }

 private:
  // Closes the outer folder to all but the pass group's users and makes the shared one in it,
  // through descriptors that follow no link.
  void Deel(const TEigenMap& map, mode_t mode, std::error_code& ec) {
    const int buiten = ::open(map.Path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int binnen = -1;
    const bool gedeeld =
        buiten >= 0 && (::geteuid() != 0 || (::fchown(buiten, 0, DoorgangsGroep()) == 0 && ::fchmod(buiten, 0710) == 0)) &&
        ::mkdirat(buiten, "gedeeld", 0700) == 0 &&
        (binnen = ::openat(buiten, "gedeeld", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) >= 0 &&
        ::fchmod(binnen, mode) == 0;
    if (!gedeeld) ec.assign(errno, std::generic_category());
    if (binnen >= 0) ::close(binnen);
    if (buiten >= 0) ::close(buiten);
    if (gedeeld) binnen_ = map.Path() / "gedeeld";
  }

  TEigenMap buiten_;
  std::filesystem::path binnen_;
  std::string waarom_;
};

// Makes the file at path afresh, as the administrator hands a fixture to a test's users: only
// where no name stands there (a link put there is refused, never followed), holding inhoud, then
// its owner, group, permissions and the access list (in the system's form; none where empty) set
// on what was made. 0, or the system's error.
inline int MaakBestandVoor(const std::filesystem::path& path, const std::string& inhoud, uid_t eigenaar, gid_t groep,
                           mode_t mode, const std::string& lijst = {}) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  const bool goed = ::write(fd, inhoud.data(), inhoud.size()) == static_cast<ssize_t>(inhoud.size()) &&
                    ::fchown(fd, eigenaar, groep) == 0 && ::fchmod(fd, mode) == 0 &&
                    (lijst.empty() || ::fsetxattr(fd, "system.posix_acl_access", lijst.data(), lijst.size(), 0) == 0);
  const int fout = goed ? 0 : errno;
  ::close(fd);
  return fout;
}

// What the file at path holds, read only where no link stands there ("" where none could be read).
inline std::string InhoudZonderKoppeling(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  std::string inhoud;
  char blok[4096];
  for (ssize_t n; fd >= 0 && (n = ::read(fd, blok, sizeof blok)) > 0;) inhoud.append(blok, static_cast<std::size_t>(n));
  if (fd >= 0) ::close(fd);
  return inhoud;
}

// The same for a folder, empty.
inline int MaakMapVoor(const std::filesystem::path& path, uid_t eigenaar, gid_t groep, mode_t mode) {
  if (::mkdir(path.c_str(), 0700) != 0) return errno;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  const int fout = ::fchown(fd, eigenaar, groep) == 0 && ::fchmod(fd, mode) == 0 ? 0 : errno;
  ::close(fd);
  return fout;
}

// A colleague an access list names, and a member of a file's group, by number.
inline constexpr uid_t Collega = 4250, Groepslid = 4251;

// An access list in the system's form: the owner's and all others' permissions of mode, those
// given to the user named, none for the file's group, and a mask of mode's group bits.
inline std::string LijstMet(mode_t mode, uid_t genoemd, mode_t mag) {
  std::string lijst;
  const auto getal = [&](std::uint32_t n, int bytes) {
    for (int i = 0; i < bytes; ++i) lijst += static_cast<char>((n >> (8 * i)) & 0xFF);
  };
  const auto regel = [&](std::uint16_t tag, mode_t perm, std::uint32_t id) {
    getal(tag, 2);
    getal(perm, 2);
    getal(id, 4);
  };
  getal(2, 4);
  regel(0x01, (mode >> 6) & 07, ~0u);
  regel(0x02, mag, genoemd);
  regel(0x04, 0, ~0u);
  regel(0x10, (mode >> 3) & 07, ~0u);
  regel(0x20, mode & 07, ~0u);
  return lijst;
}

// The access list of the file at path; empty where it has none.
inline std::string LijstVan(const std::filesystem::path& path) {
  std::string lijst(1024, '\0');
  const ssize_t n = ::lgetxattr(path.c_str(), "system.posix_acl_access", lijst.data(), lijst.size());
  lijst.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return lijst;
}

// Whether the user uid, in the group gid alone, may open the file at path to read it: -1 where
// the test cannot act as another user.
inline int MagLezen(uid_t uid, gid_t gid, const std::filesystem::path& path) {
  return AlsGebruiker(uid, gid, {}, [&] {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd >= 0 ? 1 : 0;
  });
}

struct TToegang {
  const char* What;
  bool Administrator;  // who writes; else the writer
  bool Others;         // the file is another user's; else the writer's own
  gid_t Group;
  mode_t Mode;
  bool OthersAfter;    // what came of it is the other user's; else the writer's
  gid_t GroupAfter;
  mode_t After;
  // The file has an access list besides its permissions: the user named in it may do this (0:
  // the file has none), the file's group nothing.
  mode_t Named = 0;
  bool NamesWriter = false;  // the user named is the writer (who may write another user's file so); else a colleague
  bool ListAfter = false;    // what came of it has that list; else it has none
};

// What the writer of ExpectAccess does with the file: writes the text over it, or copies it.
enum class TSchrijft { Over, Kopie };

// For every case: the file at original, of the case's owner, group, permissions and access list,
// holding "was: " and the case's name; write, run by whom the case says, given the case's name
// (false when it failed, said on standard error); then what stands at result holds the case's
// name (written over) or the original's content (a copy), and has the owner, group, permissions
// and access list the case expects; of a file that had a list, a member of the file's group reads
// nothing where the list stayed (and the user named reads what it let him), and no more than the
// group's permissions say where it did not.
// The cases this user cannot set up are not tried, and said; the test is skipped when none could
// be.
inline void ExpectAccess(const TWriterIds& ids, const std::vector<TToegang>& cases,
                         const std::filesystem::path& original, const std::filesystem::path& result, TSchrijft hoe,
                         const std::function<bool(const std::string& text)>& write) {
  int tried = 0;
  for (const TToegang& c : cases) {
    SCOPED_TRACE(c.What);
    const uid_t owner = c.Others ? ids.Other : ids.Writer;
    if (owner == ids.None || c.Group == ids.None || c.GroupAfter == ids.None || (c.Administrator && !ids.Root)) {
      std::cout << "Not tried here (needs a test run as root, or a second group of the test's user): " << c.What
                << "\n";
      continue;
    }
    std::filesystem::remove(result);
    std::filesystem::remove(original);  // and with it a list an earlier case left
    const std::string was = std::string("was: ") + c.What;
    const uid_t named = c.NamesWriter ? ids.Writer : Collega;
    const std::string list = c.Named != 0 ? LijstMet(c.Mode, named, c.Named) : std::string();
    const int made = MaakBestandVoor(original, was, owner, c.Group, c.Mode, list);
    if (!list.empty() && (made == EOPNOTSUPP || made == EINVAL)) {
      std::cout << "Not tried here (the file system keeps no access lists: " << std::strerror(made) << "): " << c.What
                << "\n";
      continue;
    }
    ASSERT_EQ(made, 0) << std::strerror(made);
    ASSERT_EQ(ids.Run(c.Administrator, [&] { return write(c.What) ? 0 : 1; }), 0);
    ++tried;
    struct stat st {};
    ASSERT_EQ(::lstat(result.c_str(), &st), 0);
    EXPECT_EQ(InhoudZonderKoppeling(result), hoe == TSchrijft::Kopie ? was : std::string(c.What));
    EXPECT_EQ(st.st_mode & 07777, c.After);
    EXPECT_EQ(st.st_uid, c.OthersAfter ? ids.Other : ids.Writer);
    EXPECT_EQ(st.st_gid, c.GroupAfter);
    EXPECT_TRUE(LijstVan(result) == (c.ListAfter ? list : std::string())) << "the access list";
    if (!list.empty() && ids.Root) {
      EXPECT_EQ(MagLezen(Groepslid, c.GroupAfter, result), c.ListAfter ? 0 : (c.After & 040) != 0) << "the group";
      if (c.ListAfter) EXPECT_EQ(MagLezen(named, Groepslid, result), (c.Named & 04) != 0) << "the user named";
    }
  }
  if (tried == 0) GTEST_SKIP() << "no case could be set up by this user";
}

}  // namespace wexa::test
