#include "platform/sleutelbos.h"

#include <gtest/gtest.h>

namespace wexa {
namespace sleutelbos_test {
namespace {

// The keyring itself, only where the desktop has one: a secret stored, read back and removed.
TEST(Sleutelbos, StoresReadsAndRemovesWhereTheDesktopHasAKeyring) {
  std::string waarom;
  if (!SleutelbosBeschikbaar(waarom)) GTEST_SKIP() << "no keyring on this machine: " << waarom;
  const std::string naam = "wexa-test/sleutelbos_test";
  ASSERT_TRUE(SleutelbosSchrijf(naam, "geheim één"));
  EXPECT_EQ(SleutelbosLees(naam).value_or(""), "geheim één");
  ASSERT_TRUE(SleutelbosSchrijf(naam, ""));
  EXPECT_FALSE(SleutelbosLees(naam).has_value());
}

TEST(Sleutelbos, WithoutAKeyringTheAnswerComesAtOnceWithAReason) {
  std::string waarom;
  const bool ja = SleutelbosBeschikbaar(waarom, 3000);
  EXPECT_EQ(ja, waarom.empty());
  std::string nogmaals;
  EXPECT_EQ(SleutelbosBeschikbaar(nogmaals, 0), ja);  // asked once per process
  EXPECT_EQ(nogmaals, waarom);
}

}  // namespace
}  // namespace sleutelbos_test
}  // namespace wexa
