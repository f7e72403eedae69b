#include "platform/envfile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/docxwriter.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/workbookwriter.h"
#include "eigenmap.h"
#include "proces.h"
#include "toegang.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
  static const test::TEigenMap dir("envfile");
  const fs::path p = dir.Path() / name;
  fs::remove_all(p);
  return p;
}

std::string Content(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EnvFile, EnvironmentAndLogin) {
  ::setenv("WEXA_TEST_VARIABLE", "waarde", 1);
  EXPECT_EQ(EnvironmentVariable("WEXA_TEST_VARIABLE"), "waarde");
  EXPECT_EQ(EnvironmentVariable("wexa_test_variable"), "");
  EXPECT_EQ(EnvironmentVariableIgnoringCase("wexa_test_variable"), "waarde");
  ::unsetenv("WEXA_TEST_VARIABLE");
  EXPECT_EQ(EnvironmentVariableIgnoringCase("wexa_test_variable"), "");
  EXPECT_EQ(EnvironmentVariable("WEXA_TEST_VARIABLE"), "");
  EXPECT_EQ(EnvironmentVariable(""), "");
  EXPECT_EQ(EnvironmentVariable("A=B"), "");
  const std::string account = test::Accountnaam(::getuid());
  if (account.empty()) GTEST_SKIP() << "the login name is an account's: uid " << ::getuid() << " has none here";
  EXPECT_EQ(LoginName(), account);
}

TEST(EnvFile, Metadata) {
  const fs::path p = Fresh("meta.txt");
  EXPECT_FALSE(FileExists(p));
  EXPECT_FALSE(FileSizeBytes(p).has_value());
  EXPECT_FALSE(FileLastWriteDayNumber(p).has_value());
  std::ofstream(p) << "12345";
  EXPECT_TRUE(FileExists(p));
  EXPECT_EQ(FileSizeBytes(p).value_or(0), 5u);
  const double written = FileLastWriteDayNumber(p).value_or(0);
  EXPECT_NEAR(written, Now(), 1.0 / 24);  // written just now, an hour's margin for slow machines
  EXPECT_FALSE(FileExists(p.parent_path()));
  EXPECT_TRUE(DirectoryExists(p.parent_path()));
  EXPECT_FALSE(FileSizeBytes(p.parent_path()).has_value());
}

TEST(EnvFile, PathsAreUtf8) {
  const std::string name = "caf\xC3\xA9.txt";
  EXPECT_EQ(PathToUtf8(PathFromUtf8(name)), name);
}

TEST(EnvFile, ReadsWholeRegularFilesWithinTheBound) {
  const fs::path p = Fresh("read.bin");
  std::ofstream(p, std::ios::binary) << std::string("a\0b", 3);
  EXPECT_EQ(ReadFileBytes(p), std::string("a\0b", 3));
  EXPECT_THROW(ReadFileBytes(p, 2), EWexaError);
  EXPECT_THROW(ReadFileBytes(p.parent_path()), EWexaError);
  EXPECT_THROW(ReadFileBytes(Fresh("none.bin")), EWexaError);
  const fs::path empty = Fresh("empty.bin");
  std::ofstream{empty};
  EXPECT_EQ(ReadFileBytes(empty), "");
  EXPECT_EQ(ReadFileHead(p, 2), std::string("a\0", 2));
  EXPECT_EQ(ReadFileHead(p, 100).size(), 3u);
  EXPECT_THROW(ReadFileHead(p.parent_path(), 2), EWexaError);
}

// A file of the user's own is read from what was opened under its name, and only then: a link
// there is not followed, a named pipe does not hold the reading up, another user's file is
// passed over, whatever they hold.
TEST(EnvFile, AFileOfTheUsersOwnIsReadOnlyFromWhatWasOpened) {
  const fs::path dir = Fresh("own_files");
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "mine.ini") << "mijn";
  fs::create_symlink(dir / "mine.ini", dir / "link.ini");
  ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
  std::ofstream(dir / "theirs.ini") << "van een ander";
  fs::create_symlink(dir / "mine.ini", dir / "theirlink.ini");
  const bool other = ::chown((dir / "theirs.ini").c_str(), test::AndereGebruiker, test::AndereGebruiker) == 0 &&
                     ::lchown((dir / "theirlink.ini").c_str(), test::AndereGebruiker, test::AndereGebruiker) == 0;
  const struct {
    const char* Name;
    TOwnFile Found;
  } cases[] = {{"mine.ini", TOwnFile::Read},      {"link.ini", TOwnFile::Link},      {"pipe.ini", TOwnFile::NotRegular},
               {"folder", TOwnFile::NotRegular},  {"none.ini", TOwnFile::Missing},   {"theirs.ini", TOwnFile::Other},
               {"theirlink.ini", TOwnFile::Link}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!other && std::string_view(c.Name).starts_with("their")) continue;
    std::string bytes = "oud";
    EXPECT_EQ(ReadOwnFileBytes(dir / c.Name, bytes), c.Found);
    EXPECT_EQ(bytes, c.Found == TOwnFile::Read ? "mijn" : "");
  }
  std::string bytes;
  EXPECT_THROW(ReadOwnFileBytes(dir / "mine.ini", bytes, 3), EWexaError);
}

TEST(EnvFile, AFileWhoseContentRunsPastItsSizeIsRefusedAtOnce) {
  // The kernel's files give size 0 and endless content; one byte past the size ends it
  // (the page map does not even give one byte: it is refused by its reading error).
  for (const char* file : {"/proc/self/status", "/proc/self/pagemap"}) {
    try {
      ReadFileBytes(file, std::uintmax_t(1) << 40);
      ADD_FAILURE() << file;
    } catch (const EWexaError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file), std::string::npos) << message;
      if (std::string_view(file).ends_with("status")) {
        EXPECT_NE(message.find("langer dan zijn opgegeven grootte"), std::string::npos) << message;
      }
    }
  }
}

TEST(EnvFile, AtomicWriteReplacesOnlyWhenComplete) {
  const fs::path p = Fresh("atomic.txt");
  WriteFileAtomically(p, "first");
  EXPECT_EQ(Content(p), "first");
  ::chmod(p.c_str(), 0640);
  WriteFileAtomically(p, "second");
  EXPECT_EQ(Content(p), "second");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // New content never keeps a set-user-ID or set-group-ID bit of the old file.
  ::chmod(p.c_str(), 06755);
  WriteFileAtomically(p, "third");
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0755u);

  // A folder in the way cannot be replaced: the write fails and leaves no trace.
  const fs::path dir = Fresh("is_a_folder");
  fs::create_directories(dir / "inner");
  EXPECT_THROW(WriteFileAtomically(dir, "x"), EWexaError);
  EXPECT_TRUE(fs::is_directory(dir / "inner"));
  EXPECT_THROW(WriteFileAtomically(Fresh("missing_folder") / "f.txt", "x"), EWexaError);
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".XXXX"), std::string::npos);
  int temps = 0;
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(".is_a_folder.", 0) == 0) ++temps;
  EXPECT_EQ(temps, 0);
}

// The step before the replacement runs once, with the old file still under the name; when
// it fails nothing is replaced and no temporary file stays.
TEST(EnvFile, AtomicWriteRunsItsStepBeforeReplacing) {
  const fs::path p = Fresh("step.txt");
  WriteFileAtomically(p, "old");
  int runs = 0;
  WriteFileAtomically(p, "new", [&] {
    ++runs;
    EXPECT_EQ(Content(p), "old");
  });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Content(p), "new");
  EXPECT_THROW(WriteFileAtomically(p, "newer", [] { throw EWexaError("stap mislukt"); }), EWexaError);
  EXPECT_EQ(Content(p), "new");
  int temps = 0;
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(".step.txt.", 0) == 0) ++temps;
  EXPECT_EQ(temps, 0);
}

TEST(EnvFile, AtomicWriteThroughALinkReplacesTheTarget) {
  const fs::path target = Fresh("target.txt");
  const fs::path link = Fresh("link.txt");
  std::ofstream(target) << "old";
  fs::create_symlink(target, link);
  WriteFileAtomically(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Content(target), "new");
}

TEST(EnvFile, AWriteThroughALinkThatLeadsNowhereIsRefusedAndKeepsTheLink) {
  const fs::path loop1 = Fresh("loop1"), loop2 = Fresh("loop2"), dangling = Fresh("dangling.txt");
  const fs::path toFolder = Fresh("to_folder"), folder = Fresh("a_folder");
  fs::create_symlink(loop2.filename(), loop1);
  fs::create_symlink(loop1.filename(), loop2);
  fs::create_symlink(Fresh("nothing_here.txt"), dangling);
  fs::create_directories(folder);
  fs::create_symlink(folder, toFolder);
  for (const fs::path& link : {loop1, dangling, toFolder}) {
    try {
      WriteFileAtomically(link, "x");
      ADD_FAILURE() << link;
    } catch (const EWexaError& e) {
      EXPECT_NE(std::string(e.what()).find(link.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_symlink(link)) << link;
  }
  EXPECT_FALSE(fs::exists(Fresh("nothing_here.txt")));
  EXPECT_TRUE(fs::is_empty(folder));
}

// A file the user may not write is never replaced, though the folder would let a new file
// take its name: the old content stays and the message says why.
TEST(EnvFile, AFileTheUserMayNotWriteIsNotReplaced) {
  const fs::path p = Fresh("protected.txt");
  std::ofstream(p) << "old";
  ::chmod(p.c_str(), 0444);
  try {
    WriteFileAtomically(p, "new");
    ADD_FAILURE() << "replaced";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("is beschermd tegen overschrijven"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Content(p), "old");
  ::chmod(p.c_str(), 0644);
  // Another user's file in a folder all may write: that user may not replace it.
  const test::TMapVoorIedereen map("envfile_shared", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path& shared = map.Path();
  const fs::path theirs = shared / "theirs.txt";
  ASSERT_EQ(test::MaakBestandVoor(theirs, "theirs", ::geteuid(), ::getegid(), 0644), 0);
  const int r = test::AlsAndereGebruiker([&] {
    try {
      WriteFileAtomically(theirs, "overwritten");
      return 1;
    } catch (const EWexaError&) {
      return 0;
    }
  });
  if (r < 0) GTEST_SKIP() << "another user needs a test run as root";
  EXPECT_EQ(r, 0);
  EXPECT_EQ(Content(theirs), "theirs");
  for (const auto& e : fs::directory_iterator(shared)) EXPECT_EQ(e.path(), theirs);
  // The same file open to everybody's writing, in a folder whose sticky bit keeps it its owner's:
  // refused as another user's file, not with the system's "Operation not permitted".
  ::chmod(shared.c_str(), 01777);
  ::chmod(theirs.c_str(), 0666);
  const int sticky = test::AlsAndereGebruiker([&] {
    try {
      WriteFileAtomically(theirs, "overwritten");
      return 1;
    } catch (const EWriteError& e) {
      return e.Fault() == TWriteFault::Protected && WriteFailureCause(e).find("een bestand van een andere gebruiker") == 0
                 ? 0
                 : 2;
    }
  });
  EXPECT_EQ(sticky, 0);
  EXPECT_EQ(Content(theirs), "theirs");
  for (const auto& e : fs::directory_iterator(shared)) EXPECT_EQ(e.path(), theirs);
  // The same file given a second name there after the name was judged (here in the step before
  // the rename): the rename is refused by the system, and said for what it is.
  const fs::path late = shared / "late.txt";
  const int race = test::AlsAndereGebruiker([&] {
    try {
      WriteFileAtomically(late, "mine", [&] {
        if (::link(theirs.c_str(), late.c_str()) != 0) throw EWexaError("no second name");
      });
      return 1;
    } catch (const EWriteError& e) {
      return e.Fault() == TWriteFault::Protected && WriteFailureCause(e).find("een bestand van een andere gebruiker") == 0
                 ? 0
                 : 2;
    } catch (const EWexaError&) {
      return 3;
    }
  });
  EXPECT_EQ(race, 0);
  EXPECT_EQ(Content(late), "theirs");
  fs::remove(late);
  for (const auto& e : fs::directory_iterator(shared)) EXPECT_EQ(e.path(), theirs);
}

// A file written in place of another lets in no one that file kept out. The user's own keeps its
// permissions and its group, where the user is in that group, and otherwise gives the group no
// more than all users get; another user's gets no more than that file's permissions and those of
// a new file of the user's; the administrator leaves a user's file that user's, as it was. Never
// a set-user-ID bit: new content would run with rights given to the old. An access list that
// shares the file with a colleague goes with it where the file stays its owner's and its group's;
// elsewhere the group gets what the list's entry for it said (here nothing), not the list's mask.
TEST(EnvFile, AReplacedFileLetsInNoOneTheFileItReplacesKeptOut) {
  const test::TWriterIds ids = test::TWriterIds::Here();
  const test::TMapVoorIedereen map("envfile_group");
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path folder = map.Path() / "group_folder";
  // A team folder whose group every new file in it gets.
  ASSERT_EQ(test::MaakMapVoor(folder, ids.Root ? ids.Writer : ::geteuid(), ids.Root ? ids.Folder : -1,
                              ids.Root ? 02775 : 0755),
            0);
  const fs::path p = folder / "file.txt";
  test::ExpectAccess(
      ids,
      {
          {"the user's own, private", false, false, ids.Own, 0600, false, ids.Own, 0600},
          {"the user's own, for all to write", false, false, ids.Own, 0666, false, ids.Own, 0666},
          {"the user's own, a program with the set-user-ID bit", false, false, ids.Own, 04750, false, ids.Own, 0750},
          {"the user's own, for a second group of the user's to read", false, false, ids.Second, 0640, false, ids.Second,
           0640},
          {"the user's own, for a group the user left to read", false, false, ids.Left, 0640, false, ids.Folder, 0600},
          {"the user's own, for a group the user left to change, for all to read", false, false, ids.Left, 0664, false,
           ids.Folder, 0644},
          {"another user's, for all to write", false, true, ids.Left, 0666, false, ids.Folder, 0644},
          {"another user's, for a group of the user's to write", false, true, ids.Second, 0660, false, ids.Second, 0640},
          {"a user's, private, by the administrator", true, true, ids.Left, 0600, true, ids.Left, 0600},
          {"a user's, for all to write, by the administrator", true, true, ids.Second, 0666, true, ids.Second, 0666},
          {"the user's own, shared with a colleague through an access list", false, false, ids.Own, 0660, false,
           ids.Own, 0660, 06, false, true},
          {"the user's own, for a group the user left, shared through an access list", false, false, ids.Left, 0664,
           false, ids.Folder, 0600, 06, false, false},
          {"another user's, which its access list lets the user change", false, true, ids.Second, 0660, false,
           ids.Second, 0600, 06, true, false},
          {"a user's, shared through an access list, by the administrator", true, true, ids.Left, 0640, true, ids.Left,
           0640, 04, false, true},
      },
      p, p, test::TSchrijft::Over, [&](const std::string& text) {
        try {
          WriteFileAtomically(p, text);
          return true;
        } catch (const std::exception& e) {
          std::cerr << e.what() << "\n";
          return false;
        }
      });
}

// Someone who may read and write files: a user by number, his group and his further groups.
struct TPrincipal {
  uid_t Uid;
  gid_t Gid;
  std::vector<gid_t> Groups;
};

// What each principal may do with the file at path, as the system judges it (04 read, 02 write),
// asked in one child of the test's run as root through the file system's own user and groups;
// empty where the test cannot act as others.
std::vector<int> RightsOf(const fs::path& path, const std::vector<TPrincipal>& principals) {
  if (::geteuid() != 0) return {};
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    for (const TPrincipal& p : principals) {
      unsigned char may = 0xFF;
      // Each of the test's own users passes through the folder it shares with them.
      std::vector<gid_t> groups = p.Groups;
      groups.push_back(test::DoorgangsGroep());
      if (::setgroups(groups.size(), groups.data()) == 0) {
        ::setfsgid(p.Gid);
        ::setfsuid(p.Uid);
        may = 0;
        for (const auto& [flag, bit] : {std::pair{O_RDONLY, 04}, std::pair{O_WRONLY, 02}}) {
          const int fd = ::open(path.c_str(), flag | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) may |= static_cast<unsigned char>(bit);
          if (fd >= 0) ::close(fd);
        }
        ::setfsuid(0);
        ::setfsgid(0);
      }
      if (::write(pipe[1], &may, 1) != 1) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::vector<int> rights;
  unsigned char may = 0;
  while (pid > 0 && ::read(pipe[0], &may, 1) == 1) rights.push_back(may);
  ::close(pipe[0]);
  if (pid > 0) test::WachtOpProces(pid);
  if (rights.size() != principals.size() || std::count(rights.begin(), rights.end(), 0xFF) != 0) return {};
  return rights;
}

// An access list in the system's form from its entries (tag, permissions, id), in their order.
std::string ListOf(std::uint32_t version, const std::vector<std::array<std::uint32_t, 3>>& entries) {
  std::string bytes;
  const auto number = [&](std::uint32_t n, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
  };
  number(version, 4);
  for (const auto& [tag, perm, id] : entries) {
    number(tag, 2);
    number(perm, 2);
    number(id, 4);
  }
  return bytes;
}

constexpr std::uint32_t NoId = ~0u;
enum : std::uint32_t { OwnerTag = 0x01, UserTag = 0x02, GroupTag = 0x04, NamedGroupTag = 0x08, MaskTag = 0x10, OtherTag = 0x20 };

// A file written in place of another user's file, or a copy of it that a user keeps, gives no
// one a right the original withheld: not the old owner, not a user or group its access list
// shut out below all others, not the members of a group its permissions shut out. Where owner,
// group and list come along nobody loses either; where they cannot, the writer's gathering of
// narrowed files names the file, and where it does not name it nobody but the writer and the old
// owner may do less than before. Fixed cases, then random owners, groups, modes and lists, each
// principal's rights as the system judges them before and after.
TEST(EnvFile, AFileInPlaceOfAnotherGivesNoOneARightTheOriginalWithheld) {
  const test::TWriterIds ids = test::TWriterIds::Here();
  if (!ids.Root) GTEST_SKIP() << "acting as other users needs a test run as root";
  const test::TMapVoorIedereen map("envfile_rights", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const gid_t named = 4310;
  const std::vector<TPrincipal> principals = {
      {ids.Other, ids.Left, {}},      {test::Collega, test::Collega, {}}, {test::Groepslid, ids.Left, {}},
      {4252, ids.Second, {}},         {4253, ids.Folder, {}},             {4254, named, {}},
      {4255, 4255, {}},               {4256, ids.Own, {named}},
  };
  const std::vector<uid_t> owners = {ids.Other, test::Collega, test::Groepslid, ids.Writer};
  const std::vector<gid_t> groups = {ids.Own, ids.Second, ids.Left, ids.Folder, named};
  struct TCase {
    std::string What;
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
    std::vector<std::array<std::uint32_t, 3>> Named;  // entries of a list (besides owner, group, mask and other)
    mode_t GroupEntry = 0, Mask = 0;
    bool Sticky = false;  // the folder's sticky bit
    bool SetGroup = false;  // the folder gives new files its group
  };
  std::vector<TCase> cases = {
      {"a list that shuts a colleague out below all others", ids.Other, ids.Left, 0666,
       {{UserTag, 0, test::Collega}}, 04, 06},
      {"a group shut out by the permissions below all others", ids.Other, ids.Left, 0606, {}},
      {"a list that shuts a group out below all others", ids.Other, ids.Left, 0666, {{NamedGroupTag, 0, named}}, 06, 06},
      {"the user's own, its group shut out below all others, the group not the user's", ids.Writer, ids.Left, 0604, {}},
      // A named entry counts only within the mask, in both directions: a colleague's read above
      // a mask of writing gives him no read that all others' read-write may now carry him to;
      // the group's read above such a mask, likewise.
      {"a colleague's read above a mask of writing, in a group of the writer's, all others read-write", ids.Other,
       ids.Second, 0626, {{UserTag, 04, test::Collega}}, 02, 02},
      {"the group's read above a mask of writing, the writer the only one named", ids.Other, ids.Left, 0666,
       {{UserTag, 06, ids.Writer}}, 04, 02},
      {"a list that lets a colleague read and no one else but the writer", ids.Other, ids.Left, 0600,
       {{UserTag, 06, ids.Writer}, {UserTag, 04, test::Collega}}, 0, 06},
  };
  std::mt19937 draw(20270102);
  const auto pick = [&](const auto& from) { return from[draw() % from.size()]; };
  for (int i = 0; i < 150; ++i) {
    TCase c{"random case " + std::to_string(i), pick(owners), pick(groups), mode_t(draw() % 01000), {}};
    if (draw() % 2 == 0) {
      for (const uid_t u : {ids.Other, test::Collega, test::Groepslid, uid_t(4252), ids.Writer})
        if (draw() % 3 == 0) c.Named.push_back({UserTag, std::uint32_t(draw() % 8), u});
      for (const gid_t g : {ids.Left, named, ids.Second, ids.Own})
        if (draw() % 3 == 0) c.Named.push_back({NamedGroupTag, std::uint32_t(draw() % 8), g});
      c.GroupEntry = draw() % 8;
      c.Mask = draw() % 8;
    }
    c.Sticky = draw() % 4 == 0;
    c.SetGroup = draw() % 4 == 0;
    cases.push_back(std::move(c));
  }
  const fs::path folder = map.Path() / "shared";
  const fs::path original = folder / "notes.txt", copy = folder / "notes copy.txt";
  int written = 0, copied = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    test::VerwijderAlles(folder);
    ASSERT_EQ(test::MaakMapVoor(folder, 0, ids.Folder, 0777 | (c.Sticky ? 01000 : 0) | (c.SetGroup ? 02000 : 0)), 0);
    std::string list;
    if (!c.Named.empty()) {
      std::vector<std::array<std::uint32_t, 3>> entries = c.Named;
      for (const auto& e : std::vector<std::array<std::uint32_t, 3>>{
               {OwnerTag, (c.Mode >> 6) & 07, NoId}, {GroupTag, c.GroupEntry, NoId}, {MaskTag, c.Mask, NoId},
               {OtherTag, c.Mode & 07, NoId}})
        entries.push_back(e);
      // In the order the system keeps them: by kind, then by number.
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a[0] != b[0] ? a[0] < b[0] : a[2] < b[2];
      });
      list = ListOf(2, entries);
    }
    const int made = test::MaakBestandVoor(original, "was", c.Owner, c.Group, c.Mode, list);
    if (!list.empty() && (made == EOPNOTSUPP || made == EINVAL))
      GTEST_SKIP() << "the file system keeps no access lists here: " << std::strerror(made);
    ASSERT_EQ(made, 0) << std::strerror(made);
    const std::vector<int> before = RightsOf(original, principals);
    ASSERT_EQ(before.size(), principals.size());
    struct stat was {};
    ASSERT_EQ(::stat(original.c_str(), &was), 0);
    // What the writer's try gave (0 a file, 1 a file among the narrowed ones, 2 none) judged: the
    // file holds content, and no one but the writer gains; 1 where there is a file.
    const auto judge = [&](int made, const fs::path& result, const std::string& content, const char* how) {
      SCOPED_TRACE(how);
      EXPECT_TRUE(made >= 0 && made <= 2) << made;
      if (made != 0 && made != 1) return 0;
      EXPECT_EQ(Content(result), content);
      const std::vector<int> after = RightsOf(result, principals);
      EXPECT_EQ(after.size(), principals.size());
      bool anyLess = false;
      for (std::size_t p = 0; p < principals.size() && p < after.size(); ++p) {
        EXPECT_EQ(after[p] & ~before[p], 0) << "user " << principals[p].Uid << " of group " << principals[p].Gid
                                            << " gains: " << before[p] << " before, " << after[p] << " after";
        if (principals[p].Uid != was.st_uid) anyLess = anyLess || after[p] != before[p];
      }
      EXPECT_TRUE(made == 1 || !anyLess) << "someone may do less, and the file is not named among the narrowed";
      return 1;
    };
    // Kept as a copy by the writer, where he may read it.
    const int kept = ids.Run(false, [&] {
      TNarrowedFiles narrowed;
      const int in = ::open(original.c_str(), O_RDONLY | O_CLOEXEC);
      if (in < 0) return 2;
      int made = 3;
      try {
        const auto place = OpenWriteFolder(folder, PathToUtf8(copy));
        TFileInMaking file(*place, PathToUtf8(copy.filename()));
        CopyAllBytes(in, file.Fd(), PathToUtf8(copy));
        if (file.FinishCopyOf(in) == 0 && file.TakeName(PathToUtf8(copy.filename()), true) == 0)
          made = narrowed.Names().empty() ? 0 : 1;
      } catch (const EWexaError&) {
      }
      ::close(in);
      return made;
    });
    copied += judge(kept, copy, "was", "kept as a copy");
    // Written over by the writer, where he may.
    const int over = ids.Run(false, [&] {
      TNarrowedFiles narrowed;
      try {
        WriteFileAtomically(original, "new");
      } catch (const EWexaError&) {
        return 2;
      }
      return narrowed.Names().empty() ? 0 : 1;
    });
    written += judge(over, original, "new", "written over");
  }
  std::cout << written << " of " << cases.size() << " files written over, " << copied << " copied\n";
  EXPECT_GT(written, 40);
  EXPECT_GT(copied, 20);
}

// A folder whose access list gives every new file in it to a colleague: a file written in place
// of one without a list gets none, so the colleague the replaced file kept out stays out.
TEST(EnvFile, AFileInPlaceOfOneWithoutAnAccessListGetsNoneFromItsFolder) {
  const fs::path folder = Fresh("listed_folder");
  fs::create_directories(folder);
  const std::string given = test::LijstMet(0770, test::Collega, 06);
  if (::setxattr(folder.c_str(), "system.posix_acl_default", given.data(), given.size(), 0) != 0)
    GTEST_SKIP() << "the file system keeps no access lists here: " << std::strerror(errno);
  const fs::path p = folder / "file.txt";
  std::ofstream(p) << "old";
  ASSERT_FALSE(test::LijstVan(p).empty());
  ASSERT_EQ(::removexattr(p.c_str(), "system.posix_acl_access"), 0);
  ::chmod(p.c_str(), 0640);
  WriteFileAtomically(p, "new");
  EXPECT_EQ(Content(p), "new");
  EXPECT_TRUE(test::LijstVan(p).empty());
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Only an access list in the system's form says what the file's group may do; bytes read off a
// file in any other form say nothing, and a file in place of one whose list says nothing gives
// its group and all others nothing, whatever the permissions let them do.
TEST(EnvFile, OnlyAnAccessListInTheSystemsFormIsRead) {
  const auto& list = ListOf;
  constexpr std::uint32_t None = ~0u;
  const std::string shared = test::LijstMet(0660, test::Collega, 06);
  const struct {
    const char* What;
    std::string Bytes;
    bool Read;
    bool Extended;
    mode_t Group;
  } cases[] = {
      {"shared with a colleague, the group none", shared, true, true, 0},
      {"the permissions alone", list(2, {{0x01, 6, None}, {0x04, 4, None}, {0x20, 0, None}}), true, false, 04},
      {"a named group", list(2, {{0x01, 6, None}, {0x04, 5, None}, {0x08, 4, 77}, {0x10, 4, None}, {0x20, 0, None}}),
       true, true, 05},
      {"nothing", "", false, false, 0},
      {"cut short", shared.substr(0, shared.size() - 3), false, false, 0},
      {"another version", list(1, {{0x01, 6, None}, {0x04, 4, None}, {0x20, 0, None}}), false, false, 0},
      {"no entry for the group", list(2, {{0x01, 6, None}, {0x20, 0, None}}), false, false, 0},
      {"two entries for the group", list(2, {{0x01, 6, None}, {0x04, 4, None}, {0x04, 0, None}, {0x20, 0, None}}), false,
       false, 0},
      {"an entry of no known kind", list(2, {{0x01, 6, None}, {0x04, 4, None}, {0x40, 7, 5}, {0x20, 0, None}}), false,
       false, 0},
      {"permissions beyond reading, writing and running",
       list(2, {{0x01, 6, None}, {0x04, 0x14, None}, {0x20, 0, None}}), false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::optional<TAccessList> read = ParseAccessList(c.Bytes);
    ASSERT_EQ(read.has_value(), c.Read);
    if (!read) {
      struct stat old {};
      old.st_mode = S_IFREG | 0666;
      old.st_uid = 4242;
      old.st_gid = 4303;
      for (const gid_t group : {gid_t(4303), gid_t(4301)}) {
        const TClassBounds bounds = BoundsInPlaceOf(old, read, 4301, group);
        EXPECT_EQ(bounds.Group, 0u);
        EXPECT_EQ(bounds.Other, 0u);
      }
      continue;
    }
    EXPECT_EQ(read->Extended, c.Extended);
    EXPECT_EQ(read->Group, c.Group);
  }
}

// A caller tells the writer's refusals apart by their kind, and takes the cause alone for a
// message that names the file itself.
TEST(EnvFile, TheWritersRefusalsAreToldApartByTheirKind) {
  const fs::path dir = Fresh("faults");
  fs::create_directories(dir / "a_folder" / "inner");
  std::ofstream(dir / "protected.txt") << "old";
  ::chmod((dir / "protected.txt").c_str(), 0444);
  fs::create_symlink(dir / "nothing_here.txt", dir / "dangling.txt");
  ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0666), 0);
  const struct {
    const char* What;
    fs::path Path;
    TWriteFault Fault;
    const char* Cause;
  } cases[] = {
      {"a missing folder", dir / "missing" / "f.txt", TWriteFault::System, "No such file or directory"},
      {"a link to nothing", dir / "dangling.txt", TWriteFault::LinkNotFollowed, "koppeling niet te volgen"},
      {"a folder's name", dir / "a_folder" / "..", TWriteFault::NotRegular, "Geen gewoon bestand"},
      {"a protected file", dir / "protected.txt", TWriteFault::Protected, "is beschermd tegen overschrijven"},
      {"a named pipe under the name", dir / "pipe.txt", TWriteFault::NotRegular, "Geen gewoon bestand"},
      {"a folder under the name", dir / "a_folder", TWriteFault::NotRegular, "Geen gewoon bestand"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    try {
      WriteFileAtomically(c.Path, "x");
      ADD_FAILURE() << "written";
    } catch (const EWriteError& e) {
      EXPECT_EQ(e.Fault(), c.Fault) << e.what();
      EXPECT_NE(WriteFailureCause(e).find(c.Cause), std::string::npos) << WriteFailureCause(e);
      if (c.Fault == TWriteFault::System) EXPECT_EQ(e.Errno(), ENOENT);
    }
  }
  EXPECT_EQ(WriteFailureCause(EWexaError("anders")), "anders");
  // A held place whose folder was swapped meanwhile.
  fs::create_directories(dir / "sub");
  const TWritePlaceHold hold(OpenWritePlace(dir / "sub" / "f.txt"));
  fs::rename(dir / "sub", dir / "sub.old");
  fs::create_directories(dir / "sub");
  try {
    WriteFileAtomically(dir / "sub" / "f.txt", "x");
    ADD_FAILURE() << "written";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Fault(), TWriteFault::Replaced) << e.what();
    EXPECT_NE(WriteFailureCause(e).find("is vervangen sinds hij werd beoordeeld"), std::string::npos);
  }
  EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

// The temporary files in the folder of a file, by name.
std::vector<std::string> Temporaries(const fs::path& p) {
  std::vector<std::string> names;
  const std::string base = "." + p.filename().string() + ".";
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(base, 0) == 0) names.push_back(e.path().filename().string());
  return names;
}

// A write whose program is killed before the rename leaves its temporary file; the next write
// of that file removes it, but not one whose writer still holds it.
TEST(EnvFile, AWriteRemovesWhatAKilledWriteOfTheSameFileLeft) {
  const fs::path p = Fresh("killed.txt");
  WriteFileAtomically(p, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WriteFileAtomically(p, std::string(100000, 'x'), [] { ::kill(::getpid(), SIGKILL); });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Content(p), "old");
  const std::vector<std::string> left = Temporaries(p);
  ASSERT_EQ(left.size(), 1u);
  // Another write of the file, busy: its temporary file is locked.
  const fs::path busy = p.parent_path() / ".killed.txt.Busy01";
  std::ofstream(busy) << "in progress";
  const int held = ::open(busy.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Some time later (a fresh temporary file may not be locked yet, so a minute at least).
  for (const std::string& name : {left[0], busy.filename().string()})
    fs::last_write_time(p.parent_path() / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  WriteFileAtomically(p, "new");
  EXPECT_EQ(Content(p), "new");
  EXPECT_EQ(Temporaries(p), std::vector<std::string>{busy.filename().string()});
  ::close(held);
  fs::remove(busy);
}

// A name of up to 255 bytes that can be read can be written: the temporary file beside it gets
// a shorter name.
TEST(EnvFile, ALongestNameCanBeWritten) {
  const std::string name = std::string(246, 'n') + "\xC3\xA9.wnf";  // 252 bytes, a two-byte letter at the cut
  ASSERT_LE(name.size(), 255u);
  const fs::path p = Fresh(name);
  WriteFileAtomically(p, "first");
  WriteFileAtomically(p, "second");
  EXPECT_EQ(Content(p), "second");
  const std::string beside = FileNameBeside(".", name, ".XXXXXX");
  EXPECT_LE(beside.size(), 255u);
  EXPECT_TRUE(IsValidUtf8(beside));
  EXPECT_EQ(beside, FileNameBeside(".", name, ".XXXXXX"));
  EXPECT_NE(beside, FileNameBeside(".", std::string(246, 'n') + "\xC3\xA9.wnX", ".XXXXXX"));
  EXPECT_EQ(FileNameBeside(".", "net.wnf", ".lock"), ".net.wnf.lock");
}

// A shared folder (mode 1777, like the system's temporary folder) where another user planted a
// link to a file of this user: the write does not follow it, and the file stays as it was.
TEST(EnvFile, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
  const fs::path shared = Fresh("shared_tmp");
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 01777);
  const fs::path mine = Fresh("mine.txt");
  std::ofstream(mine) << "my notes";
  const fs::path planted = shared / "export.html";
  fs::create_symlink(mine, planted);
  if (::lchown(planted.c_str(), test::AndereGebruiker, test::AndereGebruiker) != 0)
    GTEST_SKIP() << "a link of another user needs a test run as root";
  try {
    WriteFileAtomically(planted, "<html>");
    ADD_FAILURE() << "written through the link";
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find("andere gebruiker"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Content(mine), "my notes");
  EXPECT_TRUE(fs::is_symlink(planted));
  // The user's own link there is followed, as a link the user made anywhere.
  fs::remove(planted);
  fs::create_symlink(mine, planted);
  WriteFileAtomically(planted, "new notes");
  EXPECT_EQ(Content(mine), "new notes");
}

// The folder for temporary files: the base when it is the user's own; in a folder all may
// write, a folder of the user's own there, and a fresh one when another user (or a link) took
// its name.
TEST(EnvFile, APrivateFolderForTemporaryFilesIsTheUsersAlone) {
  const auto mode = [](const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() ? st.st_mode & 07777 : 0;
  };
  const fs::path own = Fresh("own_tmp");
  fs::create_directories(own);
  ::chmod(own.c_str(), 0700);
  EXPECT_EQ(PrivateFolderIn(own), own);
  const fs::path shared = Fresh("shared_for_all");
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 01777);
  const fs::path mine = shared / ("wexa-" + std::to_string(::geteuid()));
  EXPECT_EQ(PrivateFolderIn(shared), mine);
  EXPECT_EQ(mode(mine), 0700u);
  EXPECT_EQ(PrivateFolderIn(shared), mine);  // the same one next time
  // Its name taken by a link to another folder of the user: not used, nothing made there.
  fs::remove(mine);
  const fs::path elsewhere = Fresh("elsewhere");
  fs::create_directories(elsewhere);
  fs::create_symlink(elsewhere, mine);
  const fs::path fresh = PrivateFolderIn(shared);
  EXPECT_NE(fresh, mine);
  EXPECT_EQ(fresh.parent_path(), shared);
  EXPECT_EQ(mode(fresh), 0700u);
  EXPECT_EQ(PrivateFolderIn(shared), fresh);  // one per run
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_THROW(PrivateFolderIn(Fresh("not_there")), EWexaError);
}

// A cache file is written whole under its name; a link that stands there is replaced, and the
// file it led to stays as it was.
TEST(EnvFile, ACacheFileReplacesALinkAndNeverWritesThroughIt) {
  const fs::path folder = Fresh("cache");
  fs::create_directories(folder);
  const fs::path mine = Fresh("not_a_tile.txt");
  std::ofstream(mine) << "mine";
  fs::create_symlink(mine, folder / "tile.png");
  WriteCacheFile(folder / "tile.png", "png");
  EXPECT_FALSE(fs::is_symlink(folder / "tile.png"));
  EXPECT_EQ(Content(folder / "tile.png"), "png");
  EXPECT_EQ(Content(mine), "mine");
  EXPECT_THROW(WriteCacheFile(folder / "no" / "tile.png", "png"), EWexaError);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"tile.png"});
}

// Another user's links where others may write, to a private folder of this user: under the
// target's name, and under a folder on its path. In a folder with the sticky bit that all may
// write and in a group's folder without it (which the system's own guard of links leaves
// alone), no writer of the program writes through either: the private file keeps its bytes and
// its mode, and nothing new appears beside it.
TEST(EnvFile, NoWriterWritesThroughALinkOfAnotherUser) {
  constexpr uid_t Other = 4242;
  const fs::path prive = Fresh("prive_of_user");
  fs::create_directories(prive);
  ::chmod(prive.c_str(), 0700);
  const fs::path mine = prive / "doel.txt";
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> writers = {
      {"bytes", [](const fs::path& p) { WriteFileAtomically(p, "x"); }},
      {"by the temporary's name",
       [](const fs::path& p) { ReplaceFileWith(p, [](int, const fs::path& t) { std::ofstream(t) << "x"; }); }},
      {"a workbook",
       [](const fs::path& p) {
         TWritableWorkbook book;
         book.AddSheet("Blad").SetNumber(0, 0, 1);
         book.Save(p);
       }},
      {"a document",
       [](const fs::path& p) {
         TDocxDocument doc;
         doc.TypeLine("x");
         doc.Save(p);
       }},
      {"a text", [](const fs::path& p) {
         TStringList lines;
         lines.Add("x");
         (void)lines.SaveToFile(p.string());
       }},
      {"a cache file", [](const fs::path& p) { WriteCacheFile(p, "x"); }},
      {"a private file", [](const fs::path& p) { MakeFilePrivate(p); }},
      {"a new file",
       [](const fs::path& p) {
         const auto folder = OpenWriteFolder(p.parent_path(), p.string());
         CreateNewFileIn(*folder, p.filename().string(), 0644, [](int fd) { return ::write(fd, "x", 1) == 1 ? 0 : EIO; });
       }},
  };
  for (const mode_t mode : {mode_t(01777), mode_t(02775)}) {
    const fs::path shared = Fresh("shared_" + std::to_string(mode));
    fs::create_directories(shared);
    ::chmod(shared.c_str(), mode);
    for (const bool folderLink : {false, true}) {
      for (const auto& [what, write] : writers) {
        SCOPED_TRACE(std::string(what) + (folderLink ? ", a folder on the way" : ", the name") + ", mode " +
                     std::to_string(mode));
        fs::remove_all(prive / "x");
        WriteFileAtomically(mine, "mijn");
        ::chmod(mine.c_str(), 0640);
        const fs::path link = shared / (folderLink ? "map" : "doel.txt");
        fs::remove(link);
        if (folderLink) fs::create_directory_symlink(prive, link);
        else fs::create_symlink(mine, link);
        if (::lchown(link.c_str(), Other, Other) != 0) GTEST_SKIP() << "a link of another user needs a test run as root";
        try {
          write(folderLink ? link / "doel.txt" : link);
        } catch (const std::exception& e) {
          EXPECT_NE(std::string(e.what()).find("andere gebruiker"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Content(mine), "mijn");
        struct stat st {};
        ASSERT_EQ(::stat(mine.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        for (const auto& e : fs::directory_iterator(prive)) EXPECT_EQ(e.path(), mine);
      }
    }
  }
}

// A place judged now and written later: the write goes to the folder held since the judgement,
// and only while the path still leads to it. Another user who swaps a folder on the way for a
// link to the user's private folder, or for another folder, between the two, or who puts a
// link under the name, gets the write refused with its cause; nothing is written anywhere.
TEST(EnvFile, AHeldPlaceIsWrittenOnlyWhileItsPathLeadsThere) {
  constexpr uid_t Other = 4242;
  const fs::path prive = Fresh("prive_held");
  fs::create_directories(prive);
  ::chmod(prive.c_str(), 0700);
  std::ofstream(prive / "f.txt") << "mijn";
  const fs::path team = Fresh("team_held");
  struct TSwap {
    const char* What;
    std::function<void()> Do;
    const char* Cause;
  };
  const TSwap swaps[] = {
      {"nothing", [] {}, nullptr},
      {"a link to another folder",
       [&] {
         fs::rename(team / "sub", team / "sub.oud");
         fs::create_directory_symlink(prive, team / "sub");
         ASSERT_EQ(::lchown((team / "sub").c_str(), Other, Other), 0);
       },
       "een koppeling van een andere gebruiker"},
      {"another folder",
       [&] {
         fs::rename(team / "sub", team / "sub.oud");
         fs::create_directories(team / "sub");
       },
       "is vervangen sinds hij werd beoordeeld"},
      {"a link under the name",
       [&] {
         fs::create_symlink(prive / "f.txt", team / "sub" / "f.txt");
         ASSERT_EQ(::lchown((team / "sub" / "f.txt").c_str(), Other, Other), 0);
       },
       "vervangen door een koppeling"},
  };
  for (const TSwap& swap : swaps) {
    SCOPED_TRACE(swap.What);
    fs::remove_all(team);
    fs::create_directories(team / "sub");
    ::chmod(team.c_str(), 01777);
    ::chmod((team / "sub").c_str(), 0777);
    if (::chown((team / "sub").c_str(), Other, Other) != 0) GTEST_SKIP() << "another user needs a test run as root";
    const fs::path target = team / "sub" / "f.txt";
    const TWritePlaceHold hold(OpenWritePlace(target));
    swap.Do();
    try {
      WriteFileAtomically(target, "geschreven");
      EXPECT_EQ(swap.Cause, nullptr);
      EXPECT_EQ(Content(target), "geschreven");
    } catch (const EWexaError& e) {
      ASSERT_NE(swap.Cause, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(swap.Cause), std::string::npos) << e.what();
      EXPECT_FALSE(fs::exists(team / "sub.oud" / "f.txt"));
      if (std::string(swap.What) == "another folder") EXPECT_TRUE(fs::is_empty(team / "sub"));
    }
    EXPECT_EQ(Content(prive / "f.txt"), "mijn");
    for (const auto& e : fs::directory_iterator(prive)) EXPECT_EQ(e.path(), prive / "f.txt");
  }
}

// A held place is found by the folder a write's path leads to, not by its spelling, and stays
// held while a hold made before it ends first: a folder swapped meanwhile is refused by every
// spelling of the path, and nothing is written in either folder.
TEST(EnvFile, AHeldPlaceIsFoundWhateverTheSpellingOfItsPath) {
  const fs::path team = Fresh("team_spelling");
  fs::create_directories(team / "sub");
  fs::create_directories(team / "other");
  const fs::path target = team / "sub" / "f.txt";
  std::optional<TWritePlaceHold> earlier(std::in_place, OpenWritePlace(team / "other" / "g.txt"));
  const TWritePlaceHold hold(OpenWritePlace(target));
  earlier.reset();
  fs::rename(team / "sub", team / "sub.old");
  fs::create_directories(team / "sub");
  for (const fs::path& spelt : {target, team / "sub" / "." / "f.txt", fs::path(team.string() + "//sub/f.txt"),
                                team / "other" / ".." / "sub" / "f.txt"}) {
    SCOPED_TRACE(spelt.string());
    try {
      WriteFileAtomically(spelt, "x");
      ADD_FAILURE() << "written";
    } catch (const EWriteError& e) {
      EXPECT_EQ(e.Fault(), TWriteFault::Replaced) << e.what();
    }
  }
  EXPECT_TRUE(fs::is_empty(team / "sub"));
  EXPECT_TRUE(fs::is_empty(team / "sub.old"));
  // Another name in the same folder is no write of the held place.
  WriteFileAtomically(team / "sub" / "g.txt", "ander");
  EXPECT_EQ(Content(team / "sub" / "g.txt"), "ander");
}

// A new file takes its name only when whole, and never a name that is there: a writer killed
// in the middle leaves nothing under the name, only a hidden temporary that a later write of
// the name clears away once it is old.
TEST(EnvFile, ANewFileTakesItsNameOnlyWhenWholeAndNeverOneThatIsThere) {
  const fs::path dir = Fresh("new_files");
  fs::create_directories(dir);
  const auto folder = OpenWriteFolder(dir, dir.string());
  const auto text = [](const std::string& t) {
    return [t](int fd) { return ::write(fd, t.data(), t.size()) == static_cast<ssize_t>(t.size()) ? 0 : EIO; };
  };
  EXPECT_EQ(CreateNewFileIn(*folder, "a.txt", 0640, text("eerste")), 0);
  EXPECT_EQ(Content(dir / "a.txt"), "eerste");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(CreateNewFileIn(*folder, "a.txt", 0640, text("tweede")), EEXIST);
  EXPECT_EQ(Content(dir / "a.txt"), "eerste");
  fs::create_symlink(dir / "nergens", dir / "b.txt");
  EXPECT_EQ(CreateNewFileIn(*folder, "b.txt", 0640, text("x")), EEXIST);
  EXPECT_FALSE(fs::exists(dir / "nergens"));
  // A name found free and taken before the file could take it is told for what it is, not in
  // the system's words ("File exists").
  {
    TFileInMaking late(*folder, "b.txt");
    const EWriteError told = NameFailure(*folder, "b.txt", late.TakeName("b.txt", false), (dir / "b.txt").string());
    EXPECT_EQ(told.Fault(), TWriteFault::Replaced);
    EXPECT_EQ(told.Cause(), "de naam werd genomen nadat hij vrij werd bevonden");
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CreateNewFileIn(*folder, "c.txt", 0640, [](int fd) {
      (void)::write(fd, "half", 4);
      ::kill(::getpid(), SIGKILL);
      return 0;
    });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(fs::exists(dir / "c.txt"));
  const std::vector<std::string> left = Temporaries(dir / "c.txt");
  ASSERT_EQ(left.size(), 1u);
  fs::last_write_time(dir / left[0], fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(CreateNewFileIn(*folder, "c.txt", 0640, text("heel")), 0);
  EXPECT_EQ(Content(dir / "c.txt"), "heel");
  EXPECT_TRUE(Temporaries(dir / "c.txt").empty());
}

// The folders programs are taken from: those of PATH, resolved, and the home folder's bin.
TEST(EnvFile, ProgramFoldersAreThoseOfThePathAndTheHomeFoldersBin) {
  const fs::path home = Fresh("home_with_bin");
  fs::create_directories(home / "echt");
  fs::create_directory_symlink(home / "echt", home / "koppeling");
  const std::string oldPath = EnvironmentVariable("PATH");
  const bool hadHome = std::getenv("HOME") != nullptr;
  const std::string oldHome = EnvironmentVariable("HOME");
  ::setenv("PATH", ((home / "koppeling").string() + "::relatief:/usr/bin").c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  const std::vector<fs::path> folders = ProgramFolders();
  ::setenv("PATH", oldPath.c_str(), 1);
  // A run without a home folder goes on without one.
  if (hadHome) ::setenv("HOME", oldHome.c_str(), 1);
  else ::unsetenv("HOME");
  EXPECT_EQ(folders, (std::vector<fs::path>{home / "echt", fs::weakly_canonical("/usr/bin"), home / "bin",
                                            home / ".local" / "bin"}));
}

}  // namespace
}  // namespace wexa
