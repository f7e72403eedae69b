// A station line of the net-location file keeps its fields whatever its texts hold.
#include <gtest/gtest.h>

#include "core/windows/map/netlocaties.h"

namespace wexa {
namespace {

// The path field has no escape: a double quote in it (a damaged file's, or a name no
// Windows path has) once ended the field early, and at the next opening the coordinates,
// the sheet and the colour read one field off (the station at 0, 155420).
TEST(NetlocatieRegel, ADoubleQuoteInThePathKeepsTheOtherFieldsInPlace) {
  const auto gelezen = ParseStationLine("0 'R' 'AKW' 'Station' netten/akker\"weg.wnf\" 155000 463000 'Blad' 255");
  ASSERT_NE(gelezen, nullptr);
  EXPECT_EQ(gelezen->KnfBestand, "netten/akker\"weg.wnf\"");
  const auto terug = ParseStationLine(FormatStationLine(gelezen.get()));
  ASSERT_NE(terug, nullptr);
  EXPECT_EQ(terug->KnfBestand, "netten/akker_weg.wnf_");
  EXPECT_EQ(terug->X, 155000);
  EXPECT_EQ(terug->Y, 463000);
  EXPECT_EQ(terug->TabbladNaam, "Blad");
  EXPECT_EQ(terug->Kleur, 255u);
  EXPECT_EQ(FormatStationLine(terug.get()), FormatStationLine(gelezen.get()));
}

}  // namespace
}  // namespace wexa
