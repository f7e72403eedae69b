// The aerial-photo password in the desktop's keyring, end to end: stored, read and removed
// through the program's store, and kept out of the settings file by a save and brought back
// by the next read. It runs only inside a session bus and keyring of its own
// (tests/sleutelbossessie.sh, the CTest entry test_core_windows_sleutelbos), so that a
// developer's own keyring is never touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/windows/map/geheimopslag.h"
#include "core/windows/map/routaraopties.h"
#include "testmappen.h"

namespace wexa {
namespace sleutelbosopslag_test {
namespace {

namespace fs = std::filesystem;

TEST(SleutelbosOpslag, ThePhotoPasswordGoesIntoTheKeyringAndComesBackFromIt) {
  if (!std::getenv("WEXA_TEST_SLEUTELBOS")) GTEST_SKIP() << "runs in a keyring of its own: tests/sleutelbossessie.sh";
  TGeheimOpslag* voor = GeheimOpslag();
  std::string melding;
  ASSERT_TRUE(KiesGeheimOpslag(melding)) << melding;
  TGeheimOpslag* opslag = GeheimOpslag();
  ASSERT_NE(opslag, nullptr);
  // The store itself.
  ASSERT_TRUE(opslag->Schrijf("wexa-test/sleutelbosopslag", "één geheim"));
  EXPECT_EQ(opslag->Lees("wexa-test/sleutelbosopslag").value_or(""), "één geheim");
  ASSERT_TRUE(opslag->Schrijf("wexa-test/sleutelbosopslag", ""));
  EXPECT_FALSE(opslag->Lees("wexa-test/sleutelbosopslag").has_value());

  // Through the settings: the save puts it in the keyring and not in the file.
  const fs::path map = test::RunMap() / "sleutelbosopslag_test";
  fs::remove_all(map);
  fs::create_directories(map);
  TRZOptieMappen mappen;
  mappen.Werkmap = map.string() + "/";
  TRZOptions o;
  o.CycloMediaUserName = "fotograaf";
  o.CycloMediaPassword = "luchtfoto: g3heim";
  ASSERT_TRUE(SaveRZOptions(o, mappen.Werkmap, {}, {}, opslag).Written);
  std::stringstream bestand;
  bestand << std::ifstream(map / "Routara.ini").rdbuf();
  EXPECT_NE(bestand.str().find("fotograaf"), std::string::npos);
  EXPECT_EQ(bestand.str().find("g3heim"), std::string::npos);
  EXPECT_EQ(opslag->Lees(RZWachtwoordNaam).value_or(""), "luchtfoto: g3heim");
  TRZOptions p;
  LoadRZOptions(p, mappen, opslag);
  EXPECT_EQ(p.CycloMediaPassword, "luchtfoto: g3heim");
  // Blanked in the options and saved: gone from the keyring too.
  p.CycloMediaPassword.clear();
  ASSERT_TRUE(SaveRZOptions(p, mappen.Werkmap, {}, {}, opslag).Written);
  EXPECT_FALSE(opslag->Lees(RZWachtwoordNaam).has_value());
  SetGeheimOpslag(voor);
}

}  // namespace
}  // namespace sleutelbosopslag_test
}  // namespace wexa
