/*
 * Checks how cable, current protection and fuse types pass through their records in a network
 * file. A writer fills a TNetwerkSchrijver, its bytes go into a TVeldLezer, and the reader fills
 * another type object whose preset values reveal which fields the record leaves alone. The last
 * test covers lookups by name that find nothing.
 */
#include "core/fileformat/typerecords.h"

#include <gtest/gtest.h>

#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/model/types.h"

namespace wexa {
namespace {

// The short name of 25 characters comes back cut to 20. R is preset to 7 and stays 7, as the
// record doesn't hold it; a line with too few fields raises invalid.
TEST(TypeRecords, CableTypeTravelsWithItsShortNameAndValues) {
  TKabeltype type;
  type.ShortNaam = std::string(25, 'k');
  type.Unom = 0.4;
  type.Nul = 1.5;
  type.R = 0.2;  // not carried
  TNetwerkSchrijver out;
  WriteCableTypeRecord(type, out);
  TVeldLezer fields(out.Bytes());
  TKabeltype back;
  back.R = 7;
  bool invalid = false;
  ReadCableTypeRecord(fields, back, invalid);
  EXPECT_FALSE(invalid);
  EXPECT_EQ(back.ShortNaam, std::string(20, 'k'));
  EXPECT_EQ(back.Unom, 0.4);
  EXPECT_EQ(back.Nul, 1.5);
  EXPECT_EQ(back.R, 7);
  TVeldLezer shortLine("'K' 0,4 1 2");
  ReadCableTypeRecord(shortLine, back, invalid);
  EXPECT_TRUE(invalid);
}

// For kind 11, Igroot 2 directly follows the kind and Id 3 closes the line. For kind 7, a line
// that stops after the kind is still valid and leaves Igroot at 4.
TEST(TypeRecords, CurrentProtectionValuesFollowTheSettingKind) {
  TStroomType library;
  library.Tgroot = 9;
  library.InstellingSoort = 1;
  TNetwerkSchrijver out;
  TStroomType inverse;
  inverse.InstellingSoort = 11;
  inverse.Igroot = 2;
  inverse.Id = 3;
  WriteCurrentProtectionTypeRecord(inverse, out);
  EXPECT_EQ(out.Bytes(), "'' 0 11 2 0 0 0 0 0 3 \r\n");
  TVeldLezer fields(out.Bytes());
  bool invalid = false;
  ReadCurrentProtectionTypeRecord(fields, library, invalid);
  EXPECT_FALSE(invalid);
  EXPECT_EQ(library.Igroot, 2);
  EXPECT_EQ(library.Id, 3);
  EXPECT_EQ(library.Tgroot, 9);  // kind 11 carries no Tgroot

  TStroomType other;
  other.Igroot = 4;
  TVeldLezer seven("'S' 100 7 ");
  ReadCurrentProtectionTypeRecord(seven, other, invalid);
  EXPECT_FALSE(invalid);
  EXPECT_EQ(other.InstellingSoort, 7);
  EXPECT_EQ(other.Igroot, 4);
}

TEST(TypeRecords, FuseTypeCurvePairs) {
  TSmeltveiligheidType fuse;
  fuse.I[1] = 10;
  fuse.t[1] = 100;
  fuse.I[16] = 1000;
  fuse.t[16] = 0.01;
  TNetwerkSchrijver out;
  WriteFuseTypeRecord(fuse, out);
  TVeldLezer fields(out.Bytes());
  TSmeltveiligheidType back;
  bool invalid = false;
  ReadFuseTypeRecord(fields, back, invalid);
  EXPECT_FALSE(invalid);
  EXPECT_EQ(back.I, fuse.I);
  EXPECT_EQ(back.t, fuse.t);
}

// A failed lookup still stores the name, cut to 45 characters if longer, and leaves the other
// values as they were.
TEST(TypeRecords, NoLookupForAnEmptyOrQuotedName) {
  TStroomType type;
  type.Inom = 5;
  EXPECT_FALSE(LookUpCurrentProtectionTypeByName(type, "\"\""));
  EXPECT_EQ(type.Naam, "\"\"");
  EXPECT_EQ(type.Inom, 5);
  TKabeltype cable;
  EXPECT_FALSE(LookUpCableTypeByName(cable, std::string(50, 'c'), nullptr));
  EXPECT_EQ(cable.Naam.size(), 45u);
}

}  // namespace
}  // namespace wexa
