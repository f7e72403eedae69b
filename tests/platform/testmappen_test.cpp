// The folders the tests write in: a test's own goes whole, and only when its maker is done with
// it; what a run as root shares with users of its own no one else finds or changes, and no link
// put there leads the administrator's fixtures elsewhere.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "eigenmap.h"
#include "proces.h"
#include "toegang.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// Under basis, as the user who runs it: a folder of the test's own holding a file in a folder
// made closed, and links to a closed folder elsewhere; a child of the process that made it lets
// it be; then it goes whole, and what the links lead to stays as it was. 0, else the first step
// that went wrong.
int EenEigenMapGaatHeel(const fs::path& basis) {
  std::error_code ec;
  const test::TEigenMap elders(basis, "eigenmap_elders", ec);
  if (ec) return 1;
  const fs::path dicht = elders.Path() / "dicht";
  fs::create_directory(dicht, ec);
  std::ofstream(dicht / "blijft.txt") << "blijft";
  if (ec || ::chmod(dicht.c_str(), 0500) != 0) return 1;
  auto map = std::make_unique<test::TEigenMap>(basis, "eigenmap", ec);
  if (ec) return 1;
  const fs::path p = map->Path();
  fs::create_directories(p / "a" / "b", ec);
  std::ofstream(p / "a" / "b" / "f.txt") << "f";
  if (ec || ::symlink(dicht.c_str(), (p / "koppeling").c_str()) != 0 ||
      ::symlink(elders.Path().c_str(), (p / "a" / "b" / "naar elders").c_str()) != 0 ||
      ::chmod((p / "a" / "b").c_str(), 0500) != 0 || ::chmod((p / "a").c_str(), 0)) {
    return 1;
  }
  const pid_t kind = ::fork();
  if (kind == 0) {
    map.reset();
    ::_exit(0);
  }
  if (test::WachtOpProces(kind) != 0) return 1;
  struct stat st {};
  if (::lstat((p / "a").c_str(), &st) != 0) return 2;  // a child of the maker removed it
  map.reset();
  if (::lstat(p.c_str(), &st) == 0) return 3;  // left whole or in part
  if (::stat(dicht.c_str(), &st) != 0 || (st.st_mode & 07777) != 0500) return 4;  // a link was followed
  if (test::InhoudZonderKoppeling(dicht / "blijft.txt") != "blijft") return 4;
  ::chmod(dicht.c_str(), 0700);
  return 0;
}

// A folder of a test's own goes with all it holds, folders in it made closed too, and only by
// the process that made it: a child forked by a test leaves it. A link in it goes as a link; the
// folder it leads to keeps what it holds and its permissions. Run as a user other than the
// administrator, for whom no permission would stand in the way.
TEST(TestMappen, AFolderOfTheTestsOwnGoesWholeByItsMakerAloneAndFollowsNoLinkInIt) {
  const char* waarom[] = {"gone whole", "set-up", "removed by a child of its maker", "left whole or in part",
                          "the folder a link leads to changed"};
  if (::geteuid() != 0) {
    const int r = EenEigenMapGaatHeel(fs::temp_directory_path());
    EXPECT_EQ(r, 0) << waarom[r];
    return;
  }
  const test::TMapVoorIedereen map("eigenmap_gedeeld", 0777);
  ASSERT_FALSE(map.Path().empty()) << map.Waarom();
  const int r = test::AlsGebruiker(4242, 4242, {}, [&] { return EenEigenMapGaatHeel(map.Path()); });
  ASSERT_TRUE(r >= 0 && r <= 4) << r;
  EXPECT_EQ(r, 0) << waarom[r];
}

// What a run as root shares with users of its own lies in a folder no user outside the test may
// enter, list or write, whatever the shared folder lets in and wherever TMPDIR points; there one of
// the test's own users who puts a link where the administrator is about to make a file or a
// folder for the test changes nothing the link leads to: the fixture is refused. Where anyone
// may replace what TMPDIR holds, the test's folder lies elsewhere.
TEST(TestMappen, NoOneOutsideARootRunFindsOrChangesWhatItSharesAndNoLinkLeadsItsFixturesElsewhere) {
  if (::geteuid() != 0) GTEST_SKIP() << "sharing with other users needs a test run as root";
  const uid_t buitenstaander = 4397, eigen = 4242;
  ASSERT_NE(buitenstaander, test::DoorgangsGroep());
  // The administrator's own file and folder, which a link would lead the fixtures to.
  const test::TEigenMap prive("testmappen_prive");
  const fs::path doel = prive.Path() / "geheim.txt", doelmap = prive.Path() / "map";
  ASSERT_EQ(test::MaakBestandVoor(doel, "geheim", 0, 0, 0600), 0);
  ASSERT_EQ(test::MaakMapVoor(doelmap, 0, 0, 0700), 0);
  ASSERT_EQ(::chmod(prive.Path().c_str(), 0755), 0);  // so that only the shared folder's closure keeps strangers out
  const std::string lijst = test::LijstMet(0666, test::Collega, 06);
  for (const mode_t mode : {mode_t(0777), mode_t(01777), mode_t(02777)}) {
    SCOPED_TRACE(mode);
    const test::TMapVoorIedereen map("testmappen", mode);
    ASSERT_FALSE(map.Path().empty()) << map.Waarom();
    const fs::path bestand = map.Path() / "notes.txt", submap = map.Path() / "shared";
    // Someone outside the test, who knows where it is: he lists nothing, enters nothing, puts
    // nothing there.
    const int buiten = test::AlsBuitenstaander(buitenstaander, [&] {
      if (DIR* d = ::opendir(map.Buiten().c_str())) {
        ::closedir(d);
        return 1;
      }
      struct stat st {};
      if (::stat(map.Path().c_str(), &st) == 0) return 2;
      if (::symlink(doel.c_str(), bestand.c_str()) == 0) return 3;
      if (::mkdir((map.Buiten() / "x").c_str(), 0777) == 0) return 4;
      return 0;
    });
    EXPECT_EQ(buiten, 0) << "1 listed, 2 entered, 3 put a link, 4 put a folder in what the test shares";
    // One of the test's own users puts links where the administrator makes a file and a folder.
    ASSERT_EQ(test::AlsGebruiker(eigen, eigen, {}, [&] {
      return ::symlink(doel.c_str(), bestand.c_str()) == 0 && ::symlink(doelmap.c_str(), submap.c_str()) == 0 ? 0 : 1;
    }), 0);
    EXPECT_EQ(test::MaakBestandVoor(bestand, "was", eigen, 4303, 0666, lijst), EEXIST);
    EXPECT_EQ(test::MaakMapVoor(submap, eigen, 4309, 0777), EEXIST);
    struct stat st {};
    ASSERT_EQ(::stat(doel.c_str(), &st), 0);
    EXPECT_EQ(test::InhoudZonderKoppeling(doel), "geheim");
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(test::LijstVan(doel).empty());
    ASSERT_EQ(::stat(doelmap.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  // A temporary folder where anyone may put another folder in place of the test's: what the test
  // shares lies elsewhere.
  const test::TEigenMap open("testmappen_open");
  ASSERT_EQ(::chmod(open.Path().c_str(), 0777), 0);
  const char* was = std::getenv("TMPDIR");
  const std::string tmpdir = was != nullptr ? was : "";
  ::setenv("TMPDIR", open.Path().c_str(), 1);
  const test::TMapVoorIedereen elders("testmappen_elders", 0777);
  if (was != nullptr) ::setenv("TMPDIR", tmpdir.c_str(), 1);
  else ::unsetenv("TMPDIR");
  ASSERT_FALSE(elders.Path().empty()) << elders.Waarom();
  EXPECT_NE(elders.Buiten().parent_path(), fs::canonical(open.Path()));
}

}  // namespace
}  // namespace wexa
