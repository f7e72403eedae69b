/*
 * Checks which fields the copy functions for type records take over, which they leave alone, and
 * how they shorten names. For each record class a macro makes functions that fill and compare it
 * field by field. ExpectFullCopy uses these to fill two records with different seeds, copy one
 * onto the other and compare them. Copies that keep something on purpose have tests of their own,
 * which compare against a record adjusted by hand. The last test looks at the start values and
 * index limits of new records.
 */
#include "core/model/typecopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/model/types.h"
#include "testvalues.h"
#include "typefields.h"

namespace wexa {
namespace typecopy_test {

using model_testvalues::SetTestValue;

// The seed itself is the enum value, so seeds 1 and 2 give different values.
void SetTestValue(TSchakeling& v, int seed, int) { v = static_cast<TSchakeling>(seed); }
void SetTestValue(TSpecialTrafoSoort& v, int seed, int) { v = static_cast<TSpecialTrafoSoort>(seed); }
// Each part gets its own place number, so that the parts differ from each other as well as between
// seeds.
void SetTestValue(TRegelingDefaults& v, int seed, int k) {
  SetTestValue(v.Umin, seed, k);
  SetTestValue(v.Umax, seed, k + 1);
  SetTestValue(v.Rc, seed, k + 2);
  SetTestValue(v.Xc, seed, k + 3);
}
void SetTestValue(TDistantieZone& v, int seed, int k) {
  SetTestValue(v.Aanwezig, seed, k);
  SetTestValue(v.Karakteristiek, seed, k);
  // The number of points depends on the seed as well: one for seed 1 and two for seed 2, so a copy
  // must also take over the length.
  v.Instelling.assign(static_cast<std::size_t>(seed), TDistantiePunt{seed * 1.0, k * 1.0, 0.5});
  SetTestValue(v.Aarde, seed, k);
  SetTestValue(v.AardeKarakteristiek, seed, k + 1);
  v.AardeInstelling.assign(static_cast<std::size_t>(seed + 1), TDistantiePunt{k * 1.0, seed * 1.0, 1.5});
}
// The general array template cannot reach the zone overload above. Inside it, a call finds only
// functions declared before the template or in the namespace of the argument's type. Entry 3 of a
// field with k = 7 gets the place number 7003.
void SetTestValue(Array<TDistantieZone, 1, 5>& v, int seed, int k) {
  for (int i = 1; i <= 5; ++i) SetTestValue(v[i], seed, k * 1000 + i);
}

// These macros use the names t, seed, k, a and b of the functions that TYPECOPY_TEST_RECORD makes,
// so those names cannot change on one side only. The first field gets k = 1.
#define TYPECOPY_TEST_FILL(f) SetTestValue(t.f, seed, ++k);
// Needs only operator== of a field, and adds the field's name to the message.
#define TYPECOPY_TEST_DIFFER(f) EXPECT_FALSE(a.f == b.f) << #f;
#define TYPECOPY_TEST_SAME(f) EXPECT_TRUE(a.f == b.f) << #f;

// Fill, DifferEverywhere and SameEverywhere per class, walking its field list.
#define TYPECOPY_TEST_RECORD(T)                                                  \
  void Fill(T& t, int seed) {                                                \
    int k = 0;                                                               \
    WEXA_TEST_FIELDS_##T(TYPECOPY_TEST_FILL)                                     \
  }                                                                          \
  void ExpectDifferInEveryField(const T& a, const T& b) { WEXA_TEST_FIELDS_##T(TYPECOPY_TEST_DIFFER) } \
  void ExpectSameInEveryField(const T& a, const T& b) { WEXA_TEST_FIELDS_##T(TYPECOPY_TEST_SAME) }

// These lines must stand above ExpectFullCopy: the template finds the functions by ordinary lookup
// at the place where it is defined. A class passed to it needs a line here.
TYPECOPY_TEST_RECORD(TKabeltype)
TYPECOPY_TEST_RECORD(TTrafotype)
TYPECOPY_TEST_RECORD(TSpecialTrafotype)
TYPECOPY_TEST_RECORD(TSmoorSpoelType)
TYPECOPY_TEST_RECORD(TDwTrafoType)
TYPECOPY_TEST_RECORD(TSyngenType)
TYPECOPY_TEST_RECORD(TSynMotType)
TYPECOPY_TEST_RECORD(TASyngenType)
TYPECOPY_TEST_RECORD(TASynMotType)
TYPECOPY_TEST_RECORD(TNulTrafoType)
TYPECOPY_TEST_RECORD(TWindturbineType)
TYPECOPY_TEST_RECORD(TLastSchakelaarType)
TYPECOPY_TEST_RECORD(TSmeltveiligheidType)
TYPECOPY_TEST_RECORD(TVermogenSchakelaarType)
TYPECOPY_TEST_RECORD(TSpanningMeetTrafoType)
TYPECOPY_TEST_RECORD(TStroomMeetTrafoType)
TYPECOPY_TEST_RECORD(TStroomType)
TYPECOPY_TEST_RECORD(TSpanningType)
TYPECOPY_TEST_RECORD(TDistantieType)
TYPECOPY_TEST_RECORD(TBelastingType)
TYPECOPY_TEST_RECORD(TOVType)
TYPECOPY_TEST_RECORD(TPatroonType)
TYPECOPY_TEST_RECORD(THarmonischenType)
TYPECOPY_TEST_RECORD(TRendementType)

// A source filled with seed 1 copied onto a destination filled with seed 2 must leave the
// destination equal to the source in every field.
template <class T, void (*Copy)(const T&, T&)>
void ExpectFullCopy() {
  // On the heap: a pattern type holds thousands of values.
  auto source = std::make_unique<T>();
  auto destination = std::make_unique<T>();
  // One seed is odd and the other even, because booleans take only the parity: true for 1, false
  // for 2.
  Fill(*source, 1);
  Fill(*destination, 2);
  // Without this check a field that was already equal could hide that the copy forgets it.
  ExpectDifferInEveryField(*source, *destination);
  Copy(*source, *destination);
  ExpectSameInEveryField(*source, *destination);
  // Tests the record's own comparison as well, apart from the field list.
  EXPECT_TRUE(*source == *destination);
}

TEST(TypeCopy, EveryFieldOfTheUnconditionalCopiesIsTaken) {
  ExpectFullCopy<TKabeltype, CopyCableType>();
  ExpectFullCopy<TTrafotype, CopyTransformerType>();
  ExpectFullCopy<TSpecialTrafotype, CopySpecialTransformerType>();
  ExpectFullCopy<TSmoorSpoelType, CopyChokeCoilType>();
  ExpectFullCopy<TDwTrafoType, CopyThreeWindingTransformerType>();
  ExpectFullCopy<TSynMotType, CopySynchronousMotorType>();
  ExpectFullCopy<TNulTrafoType, CopyEarthingTransformerType>();
  ExpectFullCopy<TWindturbineType, CopyWindTurbineType>();
  ExpectFullCopy<TLastSchakelaarType, CopyLoadSwitchType>();
  ExpectFullCopy<TSmeltveiligheidType, CopyFuseType>();
  ExpectFullCopy<TVermogenSchakelaarType, CopyCircuitBreakerType>();
  ExpectFullCopy<TDistantieType, CopyDistanceProtectionType>();
  ExpectFullCopy<TBelastingType, CopyLoadType>();
  ExpectFullCopy<TOVType, CopyOVType>();
  ExpectFullCopy<TPatroonType, CopyLoadPatternType>();
  ExpectFullCopy<THarmonischenType, CopyHarmonicsType>();
  ExpectFullCopy<TRendementType, CopyEfficiencyType>();
}

TEST(TypeCopy, ConditionalCopiesTakeEverythingWhenTheSourceCarriesItsSettings) {
  // Seed 1 gives a positive setting kind, a positive Unom and both tables enabled.
  ExpectFullCopy<TStroomType, CopyCurrentProtectionType>();
  // The source needs the odd seed: an even one would clear the enable flags, and the tables would
  // then not be copied.
  ExpectFullCopy<TSpanningType, CopyVoltageProtectionType>();
  ExpectFullCopy<TASyngenType, CopyAsynchronousGeneratorType>();
  ExpectFullCopy<TASynMotType, CopyAsynchronousMotorType>();
}

TEST(TypeCopy, SynchronousGeneratorKeepsItsWorkingLimits) {
  TSyngenType source, destination;
  Fill(source, 1);
  Fill(destination, 2);
  // Saved before the call, so that the check does not rest on the copy itself.
  const double qmin = destination._Qmin, qmax = destination._Qmax;
  CopySynchronousGeneratorType(source, destination);
  EXPECT_EQ(destination._Qmin, qmin);
  EXPECT_EQ(destination._Qmax, qmax);
  // With the two kept fields made equal by hand, the comparison of the whole record shows that all
  // the others were taken.
  destination._Qmin = source._Qmin;
  destination._Qmax = source._Qmax;
  EXPECT_TRUE(destination == source);
}

TEST(TypeCopy, MeasuringTransformersKeepTheirPreference) {
  TSpanningMeetTrafoType vSource, vDestination;
  Fill(vSource, 1);
  Fill(vDestination, 2);
  CopyVoltageMeasuringTransformerType(vSource, vDestination);
  // The source holds true and the destination false, so false after the copy means that the field
  // was kept.
  EXPECT_FALSE(vDestination.Voorkeur);
  EXPECT_EQ(vDestination.Klasse, vSource.Klasse);
  vDestination.Voorkeur = vSource.Voorkeur;
  EXPECT_TRUE(vDestination == vSource);

  TStroomMeetTrafoType iSource, iDestination;
  Fill(iSource, 1);
  Fill(iDestination, 2);
  CopyCurrentMeasuringTransformerType(iSource, iDestination);
  EXPECT_FALSE(iDestination.Voorkeur);
  iDestination.Voorkeur = iSource.Voorkeur;
  EXPECT_TRUE(iDestination == iSource);
}

TEST(TypeCopy, CurrentProtectionWithANegativeKindTakesOnlyNameAndRating) {
  TStroomType source, destination;
  Fill(source, 1);
  Fill(destination, 2);
  source.InstellingSoort = -1;
  const TStroomType before = destination;
  CopyCurrentProtectionType(source, destination);
  // Starts from the record as it was before the copy and adds the four fields that should be
  // taken. One comparison then proves both that these arrive and that nothing else changes.
  // Voorkeur is among them.
  TStroomType expected = before;
  expected.Naam = source.Naam;
  expected.ShortNaam = source.ShortNaam;
  expected.Inom = source.Inom;
  expected.Voorkeur = source.Voorkeur;
  EXPECT_TRUE(destination == expected);

  // Zero is the limit: it already counts as carrying settings, so everything is copied.
  source.InstellingSoort = 0;
  CopyCurrentProtectionType(source, destination);
  EXPECT_TRUE(destination == source);
}

TEST(TypeCopy, VoltageProtectionWithANegativeVoltageTakesOnlyTheNames) {
  TSpanningType source, destination;
  Fill(source, 1);
  Fill(destination, 2);
  // Just below zero is enough, so the voltage is not rounded first. The expected record keeps the
  // destination's own Unom.
  source.Unom = -0.5;
  TSpanningType expected = destination;
  expected.Naam = source.Naam;
  expected.ShortNaam = source.ShortNaam;
  expected.Voorkeur = source.Voorkeur;
  CopyVoltageProtectionType(source, destination);
  EXPECT_TRUE(destination == expected);

  // A voltage that is not a number is not below 0: everything is taken.
  source.Unom = std::numeric_limits<double>::quiet_NaN();
  CopyVoltageProtectionType(source, destination);
  // A value that is not a number is unequal to itself, so the whole records cannot be compared
  // here.
  EXPECT_TRUE(std::isnan(destination.Unom));
  EXPECT_EQ(destination.Tgroter, source.Tgroter);
}

TEST(TypeCopy, AsynchronousMachineTablesTravelOnlyWhenEnabled) {
  TASynMotType source, destination;
  Fill(source, 1);
  Fill(destination, 2);
  // The destination has its table enabled, which shows that the flag is taken over as false while
  // the values behind it stay.
  source.TmechCharEnable = false;
  source.TelCharEnable = true;
  destination.TmechCharEnable = true;
  const TAsynKarakteristiek keptMech = destination.TmechChar;
  CopyAsynchronousMotorType(source, destination);
  EXPECT_FALSE(destination.TmechCharEnable);
  EXPECT_TRUE(destination.TmechChar == keptMech);
  EXPECT_TRUE(destination.TelChar == source.TelChar);
  EXPECT_EQ(destination.Xr2l, source.Xr2l);

  TASyngenType genSource, genDestination;
  Fill(genSource, 1);
  Fill(genDestination, 2);
  // The other way round for the generator: the electrical table stays and the mechanical one is
  // copied.
  genSource.TelCharEnable = false;
  const TAsynKarakteristiek keptEl = genDestination.TelChar;
  CopyAsynchronousGeneratorType(genSource, genDestination);
  EXPECT_TRUE(genDestination.TelChar == keptEl);
  EXPECT_TRUE(genDestination.TmechChar == genSource.TmechChar);
}

TEST(TypeCopy, NamesAreCutToTheirLongestLengthInCharacters) {
  TKabeltype cable;
  cable.Naam = std::string(50, 'k');
  // Two-byte characters show that the limit counts characters. A cut by bytes would keep fewer of
  // them and could split one in half.
  cable.ShortNaam = "ééééééééééééééééééééééé";  // 23 two-byte characters
  TKabeltype cableCopy;
  CopyCableType(cable, cableCopy);
  EXPECT_EQ(cableCopy.Naam, std::string(45, 'k'));
  EXPECT_EQ(cableCopy.ShortNaam, "éééééééééééééééééééé");

  TSmeltveiligheidType fuse;
  fuse.Naam = std::string(45, 'f');
  fuse.ShortNaam = std::string(20, 's');
  TSmeltveiligheidType fuseCopy;
  CopyFuseType(fuse, fuseCopy);
  // The limits differ per class: a fuse name keeps 30 characters where a cable name keeps 45.
  EXPECT_EQ(fuseCopy.Naam, std::string(30, 'f'));
  EXPECT_EQ(fuseCopy.ShortNaam, std::string(15, 's'));
}

TEST(TypeCopy, CopyOntoItselfChangesNothing) {
  TASyngenType machine;
  Fill(machine, 1);
  // With one table off and the other on, both the skipping and the copying path run while source
  // and destination are the same object. The filled names are short, so cutting does not change
  // them either.
  machine.TmechCharEnable = false;
  const TASyngenType before = machine;
  CopyAsynchronousGeneratorType(machine, machine);
  EXPECT_TRUE(machine == before);
}

TEST(TypeRecords, NewRecordsAreEmptyAndFuseCurvesStartAtZero) {
  const TSmeltveiligheidType fuse;
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(fuse.I[i], 0.0);
    EXPECT_EQ(fuse.t[i], 0.0);
  }
  // The index is checked and throws just outside the declared range, here 1 to 16. The cast to
  // void discards the value, since only the exception counts.
  EXPECT_THROW((void)fuse.I[17], std::out_of_range);
  const THarmonischenType harmonics;
  EXPECT_EQ(harmonics.Percentages[2], 0.0);
  EXPECT_EQ(harmonics.Percentages[100], 0.0);
  // This array starts at 2, so 1 is already out of range.
  EXPECT_THROW((void)harmonics.Percentages[1], std::out_of_range);
  const THarmonischenNormType norm;
  EXPECT_EQ(norm.Umax[3][50], 0.0);
  EXPECT_THROW((void)norm.Umax[1][51], std::out_of_range);
  const auto pattern = std::make_unique<TPatroonType>();
  // Reads the last entry, which also shows that the constant is a valid index.
  EXPECT_EQ(pattern->f[PatroonWaardenCount], 0.0);
  EXPECT_TRUE(pattern->Naam.empty());
}

#undef TYPECOPY_TEST_FILL
#undef TYPECOPY_TEST_DIFFER
#undef TYPECOPY_TEST_SAME
#undef TYPECOPY_TEST_RECORD

}  // namespace typecopy_test
}  // namespace wexa
