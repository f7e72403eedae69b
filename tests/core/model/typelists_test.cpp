/*
 * Checks the shared type lists and LoadedTypeFiles, which remembers the entries read from files.
 * Tests push raw pointers into the global lists, which then own them, while Items1 and Items2 only
 * point at the same objects. Clearing has to delete through the lists and drop the matching
 * pointers, and has to refuse while a TTypeLibraryFreeze exists.
 */
#include "core/model/typelists.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace wexa {
namespace typelists_test {

// Every test leaves the library empty, as the program starts.
class TypeLibrary : public ::testing::Test {
 protected:
  void TearDown() override { ClearTypeLibrary(); }
};

TEST_F(TypeLibrary, OnlyTheCountedKindsMakeALibrary) {
  EXPECT_EQ(CountTypeLibraryEntries(), 0);
  // These four kinds don't count, so the total stays 0; the four pushed after them bring it to 4.
  LineConductorTypes.push_back(new TLijnGeleiderType);
  HarmonicsNormTypes.push_back(new THarmonischenNormType);
  VoltageTransformerTypes.push_back(new TSpanningMeetTrafoType);
  CurrentTransformerTypes.push_back(new TStroomMeetTrafoType);
  EXPECT_EQ(CountTypeLibraryEntries(), 0);
  CableTypes.push_back(new TKabeltype);
  FuseTypeAliases.push_back(new TAliasType);
  HarmonicsTypes.push_back(new THarmonischenType);
  RailTypes.push_back(new TRailType);
  EXPECT_EQ(CountTypeLibraryEntries(), 4);
}

TEST_F(TypeLibrary, ClearingFreesEveryEntryOnceAndForgetsWhatWasRead) {
  auto* cable = new TKabeltype;
  auto* alias = new TAliasType;
  auto* fuse = new TSmeltveiligheidType;
  CableTypes.push_back(cable);
  CableTypeAliases.push_back(alias);
  FuseTypes.push_back(fuse);
  LoadedTypeFiles.Items1 = {cable, alias};
  LoadedTypeFiles.Items2 = {fuse};
  LoadedTypeFiles.FileNaam1 = "Types.xlsx";
  LoadedTypeFiles.FileNaam2 = "Extra.xlsx";
  LoadedTypeFiles.KabeltypeValutaProbleem = "USD";
  ClearTypeLibrary();  // a double free or a leak fails under the sanitizers
  EXPECT_TRUE(CableTypes.empty());
  EXPECT_TRUE(CableTypeAliases.empty());
  EXPECT_TRUE(FuseTypes.empty());
  EXPECT_TRUE(LoadedTypeFiles.Items1.empty());
  EXPECT_TRUE(LoadedTypeFiles.Items2.empty());
  EXPECT_TRUE(LoadedTypeFiles.FileNaam1.empty());
  EXPECT_TRUE(LoadedTypeFiles.FileNaam2.empty());
  EXPECT_TRUE(LoadedTypeFiles.KabeltypeValutaProbleem.empty());
  EXPECT_EQ(CountTypeLibraryEntries(), 0);
}

TEST_F(TypeLibrary, ClearingOneListTakesItsEntriesOutOfTheReadItems) {
  auto* cable = new TKabeltype;
  auto* transformer = new TTrafotype;
  CableTypes.push_back(cable);
  TransformerTypes.push_back(transformer);
  LoadedTypeFiles.Items1 = {cable, transformer};
  // Only the cable's pointer may leave Items1: {cable, transformer} becomes {transformer}.
  ClearTypeList(CableTypes);
  EXPECT_TRUE(CableTypes.empty());
  ASSERT_EQ(LoadedTypeFiles.Items1.size(), 1u);
  EXPECT_EQ(LoadedTypeFiles.Items1[0], transformer);
  EXPECT_EQ(TransformerTypes.size(), 1u);
}

TEST_F(TypeLibrary, TheLibraryCannotChangeWhileCalculationsRun) {
  CableTypes.push_back(new TKabeltype);
  {
    // The freeze has to end with this block, because TearDown clears the library and would throw
    // under it. The size check shows that the refusal comes before anything is deleted.
    TTypeLibraryFreeze freeze;
    EXPECT_TRUE(IsTypeLibraryFrozen());
    EXPECT_THROW(ClearTypeLibrary(), EWexaError);
    EXPECT_THROW(ClearTypeList(CableTypes), EWexaError);
    EXPECT_EQ(CableTypes.size(), 1u);
  }
  EXPECT_FALSE(IsTypeLibraryFrozen());
  ClearTypeList(CableTypes);
  EXPECT_TRUE(CableTypes.empty());
}

}  // namespace typelists_test
}  // namespace wexa
