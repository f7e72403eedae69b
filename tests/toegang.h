// Tests of who may read what a writer writes: a table of files of an owner, a group and
// permissions, each written over or copied by the writer (or by the administrator), and who may
// read what came of it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "proces.h"

namespace wexa::test {

struct TToegang {
  const char* What;
  bool Administrator;  // who writes; else the writer
  bool Others;         // the file is another user's; else the writer's own
  gid_t Group;
  mode_t Mode;
  bool OthersAfter;    // what came of it is the other user's; else the writer's
  gid_t GroupAfter;
  mode_t After;
};

// What the writer of ExpectAccess does with the file: writes the text over it, or copies it.
enum class TSchrijft { Over, Kopie };

// For every case: the file at original, of the case's owner, group and permissions, holding
// "was: " and the case's name; write, run by whom the case says, given the case's name (false
// when it failed, said on standard error); then what stands at result holds the case's name
// (written over) or the original's content (a copy), and has the owner, group and permissions
// the case expects. The cases this user cannot set up are not tried, and said; the test is
// skipped when none could be.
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
    const std::string was = std::string("was: ") + c.What;
    std::ofstream(original, std::ios::binary | std::ios::trunc) << was;
    ASSERT_EQ(::chown(original.c_str(), owner, c.Group), 0);
    ::chmod(original.c_str(), c.Mode);
    ASSERT_EQ(ids.Run(c.Administrator, [&] { return write(c.What) ? 0 : 1; }), 0);
    ++tried;
    struct stat st {};
    ASSERT_EQ(::lstat(result.c_str(), &st), 0);
    std::ifstream in(result, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), hoe == TSchrijft::Kopie ? was : std::string(c.What));
    EXPECT_EQ(st.st_mode & 07777, c.After);
    EXPECT_EQ(st.st_uid, c.OthersAfter ? ids.Other : ids.Writer);
    EXPECT_EQ(st.st_gid, c.GroupAfter);
  }
  if (tried == 0) GTEST_SKIP() << "no case could be set up by this user";
}

}  // namespace wexa::test
