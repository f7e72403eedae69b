#include "platform/envfile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "proces.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / "wexa_envfile";
  fs::create_directories(dir);
  const fs::path p = dir / name;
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
  EXPECT_FALSE(LoginName().empty());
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
  const fs::path shared = Fresh("shared_folder");
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 0777);
  const fs::path theirs = shared / "theirs.txt";
  std::ofstream(theirs) << "theirs";
  ::chmod(theirs.c_str(), 0644);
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

}  // namespace
}  // namespace wexa
