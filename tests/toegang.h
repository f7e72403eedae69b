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

// Whether every user may pass through folder and every folder on the way to it from the root,
// as another user must to reach what a test hands it; else false, and why.
inline bool IedereenKomtErDoor(const std::filesystem::path& folder, std::string& waarom) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::canonical(folder, ec);
  if (ec) {
    waarom = folder.string() + ": " + ec.message();
    return false;
  }
  for (;;) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0) {
      waarom = p.string() + " lets not every user pass";
      return false;
    }
    if (p == p.root_path()) return true;
    p = p.parent_path();
  }
}

// A folder of a test's own for the files it hands to another user: made with the permissions
// given under the temporary folder where every user may pass through it and the folders on the
// way to it, else under /tmp, whatever TMPDIR says; removed with all it holds at the end. Where
// neither will do, Path() is empty and Waarom() says why, for the test to skip with.
class TMapVoorIedereen {
 public:
  explicit TMapVoorIedereen(const std::string& naam, mode_t mode = 0755) {
    std::error_code ec;
    const std::filesystem::path tijdelijk = std::filesystem::temp_directory_path(ec);
    for (const std::filesystem::path& basis : {tijdelijk, std::filesystem::path("/tmp")}) {
      std::string waarom;
      if (basis.empty() || !IedereenKomtErDoor(basis, waarom)) {
        waarom_ += (waarom_.empty() ? "" : "; ") + (waarom.empty() ? std::string("no temporary folder") : waarom);
        continue;
      }
      TEigenMap map(basis, naam, ec);
      if (ec) {
        waarom_ += (waarom_.empty() ? "" : "; ") + basis.string() + ": " + ec.message();
        continue;
      }
      ::chmod(map.Path().c_str(), mode);
      map_ = std::move(map);
      return;
    }
    waarom_ = "no folder every user may enter for the files handed to another user (" + waarom_ + ")";
  }

  const std::filesystem::path& Path() const { return map_.Path(); }
  const std::string& Waarom() const { return waarom_; }

 private:
  TEigenMap map_;
  std::string waarom_;
};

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
    std::ofstream(original, std::ios::binary | std::ios::trunc) << was;
    ASSERT_EQ(::chown(original.c_str(), owner, c.Group), 0);
    ::chmod(original.c_str(), c.Mode);
    const uid_t named = c.NamesWriter ? ids.Writer : Collega;
    const std::string list = c.Named != 0 ? LijstMet(c.Mode, named, c.Named) : std::string();
    if (!list.empty() && ::setxattr(original.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
      std::cout << "Not tried here (the file system keeps no access lists: " << std::strerror(errno) << "): " << c.What
                << "\n";
      continue;
    }
    ASSERT_EQ(ids.Run(c.Administrator, [&] { return write(c.What) ? 0 : 1; }), 0);
    ++tried;
    struct stat st {};
    ASSERT_EQ(::lstat(result.c_str(), &st), 0);
    std::ifstream in(result, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), hoe == TSchrijft::Kopie ? was : std::string(c.What));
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
