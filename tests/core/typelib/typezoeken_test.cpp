#include "core/typelib/typezoeken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "typelib_testhulp.h"

namespace wexa::typelib_test {
namespace {

using TypeLookupTest = TypeLibraryTest;

TEST_F(TypeLookupTest, NamesAreCutToTheKindsWidthAndComparedExactly) {
  const std::string name35 = "abcdefghijklmnopqrstuvwxyz012345678";
  AddEntry(TransformerTypes, name35.substr(0, 30));
  AddEntry(CableTypes, name35);
  AddEntry(CableTypes, "Kabel");
  EXPECT_EQ(FindTransformerTypeByName(name35), TransformerTypes[0]);
  EXPECT_EQ(FindCableTypeByName(name35), CableTypes[0]);
  EXPECT_EQ(FindCableTypeByName(name35.substr(0, 30)), nullptr);
  EXPECT_EQ(FindCableTypeByName("Kabel"), CableTypes[1]);
  EXPECT_EQ(FindCableTypeByName("kabel"), nullptr);
  EXPECT_EQ(FindCableTypeByName("Kabel "), nullptr);
  EXPECT_EQ(FindCableTypeByName(""), nullptr);
}

TEST_F(TypeLookupTest, CableVoltagePassesWinOverListOrder) {
  // Each case: the Unom of the types named "K" in list order, the voltage asked for and
  // the index of the type expected (-1: none).
  struct Case {
    std::vector<double> unoms;
    double given;
    int expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {{0.4, 0.23}, 0.4, 0}, {{0.4, 0.23}, 0.23, 1}, {{0.4, 0.23}, 0.25, 1},  // 0.23 lies within 0.9 to 1.1 x 0.25
      {{10}, 6, 0},                                                           // pass 2: 6.6 to 12
      {{10, 6.5}, 6, 1},                                                      // pass 1 comes first
      {{1.1 * 0.4}, 0.4, 0},                                                  // the bounds are inclusive
      {{20}, 6, 0},                                                           // pass 3: 4.5 to 21
      {{22}, 6, -1},                                                          // beyond every pass
      {{0.4, 0}, 0, 1},                                                       // a voltage of 0 finds only 0
      {{0.4}, 0, -1},        {{nan}, 6, 0},  // a value that is not a number lies in every band
      {{0.4, 10}, nan, 0},                   // so does every value for a voltage that is not a number
      {{0.4, 0.4}, 0.4, 0},                  // the first of equal ones
  };
  for (const Case& c : cases) {
    ClearTypeLibrary();
    for (double u : c.unoms) AddEntry(CableTypes, "K").Unom = u;
    AddEntry(CableTypes, "L").Unom = c.given;
    const TKabeltype* found = FindCableTypeByNameAndUnom("K", c.given);
    const TKabeltype* expected = c.expected < 0 ? nullptr : CableTypes[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(found, expected) << "given " << c.given << ", first " << c.unoms[0];
  }
}

TEST_F(TypeLookupTest, VoltageLookupsOfTheOtherKinds) {
  auto& t1 = AddEntry(TransformerTypes, "T");
  t1.Unom1 = 10;
  t1.Unom2 = 0.4;
  auto& t2 = AddEntry(TransformerTypes, "T");
  t2.Unom1 = 11;
  t2.Unom2 = 0.42;
  // Both windings must lie in the band; the tighter pass first.
  EXPECT_EQ(FindTransformerTypeByNameAndUnoms("T", 10, 0.4), &t1);
  EXPECT_EQ(FindTransformerTypeByNameAndUnoms("T", 11.5, 0.43), &t2);
  EXPECT_EQ(FindTransformerTypeByNameAndUnoms("T", 12.5, 0.4), &t1);  // pass 2: 10 to 15, list order
  EXPECT_EQ(FindTransformerTypeByNameAndUnoms("T", 13, 0.4), &t2);    // pass 2: 10.4 to 15.6
  EXPECT_EQ(FindTransformerTypeByNameAndUnoms("T", 10, 0.23), nullptr);
  EXPECT_EQ(FindTransformerTypeByNameAndUnom1("T", 11), &t1);
  EXPECT_EQ(FindTransformerTypeByNameAndUnom1("T", 11.5), &t2);
  EXPECT_EQ(FindTransformerTypeByNameAndUnom1("T", 6), nullptr);

  AddEntry(FuseTypes, "F").Unom = 0.5;
  EXPECT_EQ(FindFuseTypeByNameAndUnom("F", 0.4), FuseTypes[0]);  // 0.32 to 0.6
  EXPECT_EQ(FindFuseTypeByNameAndUnom("F", 0.3), nullptr);       // 0.24 to 0.45
  AddEntry(LoadSwitchTypes, "S").Unom = 24;
  EXPECT_EQ(FindLoadSwitchTypeByNameAndUnom("S", 10), LoadSwitchTypes[0]);  // 7.5 to 35
  AddEntry(ChokeCoilTypes, "C").Unom = 30;
  EXPECT_EQ(FindChokeCoilTypeByNameAndUnom("C", 10), ChokeCoilTypes[0]);  // pass 2: 7.5 to 35
  auto& d = AddEntry(ThreeWindingTransformerTypes, "D");
  d.Unom1 = 150;
  d.Unom2 = 10;
  d.Unom3 = 0.4;
  EXPECT_EQ(FindThreeWindingTransformerTypeByNameAndUnoms("D", 150, 10, 0.4), &d);
  EXPECT_EQ(FindThreeWindingTransformerTypeByNameAndUnoms("D", 150, 10, 0.23), nullptr);
  AddEntry(SynchronousGeneratorTypes, "G").Unom = 10.5;
  EXPECT_EQ(FindSynchronousGeneratorTypeByNameAndUnom("G", 10), SynchronousGeneratorTypes[0]);
  EXPECT_EQ(FindSynchronousGeneratorTypeByNameAndUnom("G", 0.4), nullptr);
}

TEST_F(TypeLookupTest, EmptyListsAndTheRailListFindNothing) {
  EXPECT_EQ(FindRailTypeByName("Rail"), nullptr);
  EXPECT_EQ(FindRailTypeByName("Rail", true), nullptr);
  EXPECT_EQ(FindWindTurbineTypeByName("W"), nullptr);
  EXPECT_EQ(FindWindTurbineTypeByNameAndUnom("W", 0.4), nullptr);
}

TEST_F(TypeLookupTest, TheAliasFlagTriesTheFirstRecordOfTheAliasOnly) {
  AddEntry(CableTypes, "4x150 Al").Unom = 0.4;
  AddAlias(CableTypeAliases, "oud", "4x150 Al");
  AddAlias(CableTypeAliases, "twee", "ontbreekt");
  AddAlias(CableTypeAliases, "twee", "4x150 Al");
  // Without the flag an alias is no name.
  EXPECT_EQ(FindCableTypeByName("oud"), nullptr);
  EXPECT_EQ(FindCableTypeByNameAndUnom("oud", 0.4), nullptr);
  EXPECT_EQ(FindCableTypeByName("oud", true), CableTypes[0]);
  EXPECT_EQ(FindCableTypeByNameAndUnom("oud", 0.4, true), CableTypes[0]);
  EXPECT_EQ(FindCableTypeByNameAndUnom("oud", 10, true), nullptr);  // the voltage still decides
  EXPECT_EQ(FindCableTypeByName("twee", true), nullptr);            // its first record names no type
  EXPECT_EQ(FindCableTypeByName("4x150 Al", true), CableTypes[0]);  // a known name needs no alias
}

TEST_F(TypeLookupTest, AliasRecordsAreFoundByAliasAndName) {
  const std::string long50(50, 'a');
  AddAlias(FuseTypeAliases, "x", "y");
  AddAlias(FuseTypeAliases, long50.substr(0, 45), "z");
  EXPECT_EQ(FindAliasByAliasAndName(FuseTypeAliases, "x", "y"), FuseTypeAliases[0]);
  EXPECT_EQ(FindAliasByAliasAndName(FuseTypeAliases, "x", "Y"), nullptr);
  EXPECT_EQ(FindAliasByAliasAndName(FuseTypeAliases, "y", "x"), nullptr);
  EXPECT_EQ(FindAliasByAliasAndName(FuseTypeAliases, long50, "z"), FuseTypeAliases[1]);
}

}  // namespace
}  // namespace wexa::typelib_test
