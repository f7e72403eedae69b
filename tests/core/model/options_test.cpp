/*
 * Checks the global ProgramOptions object: its default values, the power unit that it selects for
 * display, and how its contents are copied and released. The fixture creates the global before
 * each of its tests and frees it afterwards. The tests under ProgramOptionsGlobals run without the
 * fixture and count on finding no options left behind. The unit functions read the global
 * directly, so the tests steer them by writing one character into it.
 */
#include "core/model/options.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/locale.h"

namespace wexa {
namespace options_test {

// TearDown has to free the global, because a later test asserts that the pointer is null before it
// starts.
class ProgramOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateProgramOptions(); }
  void TearDown() override { FreeProgramOptions(); }
  // Writes through the global pointer, so it may only be called between SetUp and TearDown.
  static void SetUnit(char unit) { ProgramOptions->Eenheden = unit; }
};

TEST_F(ProgramOptionsTest, FreshOptionsHaveTheirDefaults) {
  const TOptions& o = *ProgramOptions;
  EXPECT_EQ(o.Eenheden, 'k');
  EXPECT_EQ(o.Taal, -1);
  // Both bounds are inclusive: of the entries 0 to 200 only number 60 starts switched off.
  for (int i = 0; i <= 200; ++i) EXPECT_EQ(o.Menu[i], i != 60) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(o.ApplicationModes[i]);
  EXPECT_EQ(o.GeselecteerdKleur, 0xFFFFFFu);
  EXPECT_EQ(o.PEKleur, 0x00FF80u);
  EXPECT_EQ(o.AutoKleuren[1], 0xFF0000u);
  EXPECT_EQ(o.AutoKleuren[14], 0xA4A0A0u);
  EXPECT_EQ(o.AutoKleuren[16], 0x606060u);
  EXPECT_TRUE(o.GrofRaster);
  EXPECT_FALSE(o.FijnRaster);
  // The currency text is taken from the locale of the machine, so it is compared with that locale
  // and not with a fixed text.
  EXPECT_EQ(o.Valuta, CurrentLocale().CurrencyString);
  EXPECT_EQ(o.BetrouwbaarheidInFormulieren, 2);
  EXPECT_EQ(o.ToolsInWexa, 19);
  EXPECT_EQ(o.KopieGrootte, 2500);
  EXPECT_EQ(o.DefaultKnoopDikte, 4);
  EXPECT_EQ(o.DefaultKaderTekstGrootte, 20);
  EXPECT_EQ(o.DefaultSheetKleur, 0xC0C0C0u);
  EXPECT_EQ(o.SpecialViewUmsts, 35.0);
  EXPECT_EQ(o.SpecialViewOpenStijl, 2);
  EXPECT_EQ(o.Wizard_UnomMS, 10000.0);
  EXPECT_EQ(o.Wizard_Fasen, 4);
  EXPECT_EQ(o.Plot_Footer_BreedteOpHoogte, 20);
  // The footer arrays are used from index 1 and this table from 0, hence the i - 1: item 1 holds 1
  // and item 5 holds 11.
  const int inhoud[5] = {1, 6, 8, 10, 11};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(o.Plot_Footer_Item_Breedte[i], 20);
    EXPECT_EQ(o.Plot_Footer_Item_Inhoud[i], inhoud[i - 1]);
    EXPECT_EQ(o.Plot_Footer_Item_TekstGrootte[i], 10);
  }
  // Only the path of each icon is compared, which leaves the front of the address open.
  EXPECT_NE(o.GoogleKnooppuntIcoon.find("/mapfiles/kml/shapes/shaded_dot.png"), std::string::npos);
  EXPECT_NE(o.GoogleMofIcoon.find("/mapfiles/kml/paddle/M.png"), std::string::npos);
  EXPECT_EQ(o.GoogleMofSchaling, 0.5);
  EXPECT_EQ(o.ComplexFormat, "a+jb");
  EXPECT_EQ(o.DefaultGselect, 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(o.Wexa_DefaultAansluitingAardingS_ma[i]);
    EXPECT_FALSE(o.Wexa_DefaultAansluitingAardingS_na[i]);
  }
  EXPECT_TRUE(o.Wexa_DefaultTrafoS_a1);
  EXPECT_EQ(o.Wexa_DefaultBelastingCos, 1.0);
  EXPECT_EQ(o.Macro_MaxTijd, 20);
  EXPECT_EQ(o.KS5_Iteraties, 5);
  EXPECT_EQ(o.KQ9_Uhoog, 200.0);
  EXPECT_EQ(o.KR5_ZMarge1F.re, 0.0);
  EXPECT_TRUE(o.Kaarten.empty());
  EXPECT_TRUE(o.Variabelen.Empty());
  // A separately filled set serves as the yardstick, so a changed calculation default needs no
  // change here.
  TCalculationOptions defaults;
  FillDefaultCalculationOptions(defaults);
  EXPECT_TRUE(o.Calc == defaults);
}

TEST(ProgramOptionsGlobals, ProductTexts) {
  EXPECT_EQ(ProductName, "Wexa");
  EXPECT_EQ(NetworkFileExtension, ".wnf");
  // Ties the four separate numbers to the ready-made text, so raising one without the other fails.
  EXPECT_EQ(FormatProductVersion(ProductVersionMajor, ProductVersionMinor, ProductVersionRelease, ProductVersionBuild),
            ProductVersionText);
  EXPECT_EQ(ProductVersionText, "7.15.2.4");
  EXPECT_EQ(FormatProductVersion(7, 15, 0, 0), "7.15");
  EXPECT_EQ(FormatProductVersion(7, 15, 3, 0), "7.15.3");
  EXPECT_EQ(FormatProductVersion(7, 15, 0, 4), "7.15.0.4");
}

// Only k, in either case, selects kilo; the other characters tried, including the null character,
// fall to mega. Powers are held in mega, so 0.5 is shown as 500 in kilo and 500 is read back as
// 0.5.
TEST_F(ProgramOptionsTest, TheUnitSwitch) {
  struct Row {
    char unit;
    bool kilo;
  };
  for (const Row& r : {Row{'k', true}, Row{'K', true}, Row{'M', false}, Row{'m', false}, Row{'x', false},
                       Row{'\0', false}}) {
    SetUnit(r.unit);
    EXPECT_EQ(IsKiloPowerUnit(), r.kilo) << r.unit;
    EXPECT_EQ(GetApparentPowerUnitText(), r.kilo ? "kVA" : "MVA");
    EXPECT_EQ(GetActivePowerUnitText(), r.kilo ? "kW" : "MW");
    EXPECT_EQ(GetReactivePowerUnitText(), r.kilo ? "kvar" : "Mvar");
    EXPECT_EQ(GetPowerDisplayDecimals(), r.kilo ? 0 : 3);
    EXPECT_EQ(ConvertPowerToDisplayUnit(0.5), r.kilo ? 500.0 : 0.5);
    EXPECT_EQ(ConvertPowerFromDisplayUnit(500.0), r.kilo ? 0.5 : 500.0);
  }
}

TEST(ProgramOptionsGlobals, WithoutOptionsThePowersAreInKilo) {
  // An assertion rather than an expectation, since with options present the lines below would test
  // something else.
  ASSERT_EQ(ProgramOptions, nullptr);
  EXPECT_TRUE(IsKiloPowerUnit());
  EXPECT_EQ(GetApparentPowerUnitText(), "kVA");
}

TEST_F(ProgramOptionsTest, RoundingForDisplay) {
  struct Row {
    char unit;
    double x, expected;
  };
  for (const Row& r : {Row{'k', 0.25, 250.0}, Row{'k', 0.0456, 45.6}, Row{'k', 0.00123, 1.23}, Row{'k', -0.0456, -45.6},
                       Row{'k', 0.1, 100.0}, Row{'k', 0.0005, 0.5}, Row{'k', 0.0002505, 0.25},
                       Row{'M', 0.25, 0.25}, Row{'M', 0.04567, 0.0457}, Row{'M', 0.001234, 0.00123},
                       Row{'M', 12.3456, 12.346}, Row{'M', 0.0, 0.0}}) {
    SetUnit(r.unit);
    EXPECT_DOUBLE_EQ(RoundPowerForDisplay(r.x), r.expected) << r.unit << " " << r.x;
  }
  // Exact halves go to the even neighbour.
  SetUnit('k');
  // 0.5625 and 0.6875 are exact in binary, so the products 562.5 and 687.5 are true halves and the
  // rounding rule alone decides: down to 562, up to 688.
  EXPECT_EQ(RoundPowerForDisplay(0.5625), 562.0);
  EXPECT_EQ(RoundPowerForDisplay(0.6875), 688.0);
}

TEST_F(ProgramOptionsTest, FormattingForDisplay) {
  TLocaleSettings locale = DefaultLocaleSettings();
  // The comma shows that the formatting follows the active locale and not a fixed decimal point.
  locale.DecimalSeparator = ',';
  TScopedLocaleSettings scoped(locale);
  SetUnit('k');
  EXPECT_EQ(FormatPowerForDisplay(0.25), "250");
  EXPECT_EQ(FormatPowerForDisplayDecimals(3, 0.25), "250");
  SetUnit('M');
  EXPECT_EQ(FormatPowerForDisplay(0.25), "0,250");
  // The requested number of decimals is held between 0 and what the unit itself shows, which is 3
  // in mega and 0 in kilo: 7 becomes 3 and -2 becomes 0.
  EXPECT_EQ(FormatPowerForDisplayDecimals(7, 0.25), "0,250");
  EXPECT_EQ(FormatPowerForDisplayDecimals(-2, 0.25), "0");
  EXPECT_EQ(FormatPowerForDisplayDecimals(1, 1.25), "1,2");
}

TEST_F(ProgramOptionsTest, AssignedOptionsShareNothing) {
  TOptions& source = *ProgramOptions;
  source.Naam = "bureau";
  source.Variabelen.Add("a=1");
  source.LS_SAP_Profielen2.Add("profiel");
  source.Kaarten.push_back(new TKaart{true, "kaart", "kaart.png", 1, 2, 3, 4});
  source.Plot_Footer_Item_FileNaam[2] = "logo.png";
  source.Calc.Sbase = 10.0;
  source.GeenSetFile = true;
  source.GoogleSeparator = 1;

  TOptions target;
  // The target starts with a map of its own, so the size of 1 further down proves that the list is
  // replaced and not extended.
  target.Kaarten.push_back(new TKaart{false, "oud", "oud.png", 0, 0, 0, 0});
  AssignOptions(source, target);
  EXPECT_EQ(target.Naam, "bureau");
  EXPECT_EQ(target.Variabelen.Lines(), source.Variabelen.Lines());
  EXPECT_EQ(target.LS_SAP_Profielen2.Lines(), source.LS_SAP_Profielen2.Lines());
  ASSERT_EQ(target.Kaarten.size(), 1u);
  EXPECT_NE(target.Kaarten[0], source.Kaarten[0]);
  EXPECT_TRUE(*target.Kaarten[0] == *source.Kaarten[0]);
  EXPECT_EQ(target.Plot_Footer_Item_FileNaam[2], "logo.png");
  EXPECT_EQ(target.Calc.Sbase, 10.0);
  EXPECT_EQ(target.Eenheden, 'k');
  // These two fields are left out of the assignment and keep the value the target already had.
  EXPECT_FALSE(target.GeenSetFile);
  EXPECT_EQ(target.GoogleSeparator, 0);

  // Changing the copy must leave the source as it was, which fails if lists or map objects are
  // shared.
  target.Variabelen.Add("b=2");
  target.Kaarten[0]->Naam = "anders";
  EXPECT_EQ(source.Variabelen.Count(), 1);
  EXPECT_EQ(source.Kaarten[0]->Naam, "kaart");

  // Clearing the target before reading the source would empty both here.
  AssignOptions(source, source);  // onto itself: nothing lost
  EXPECT_EQ(source.Kaarten.size(), 1u);
  EXPECT_EQ(source.Variabelen.Count(), 1);
}

TEST(ProgramOptionsGlobals, MapAndObjectLists) {
  std::vector<TKaart*> maps{new TKaart{}, new TKaart{}};
  std::vector<TKaart*> copies{new TKaart{}};
  CopyMapList(maps, copies);
  EXPECT_EQ(copies.size(), 2u);
  // Copying a list onto itself must keep its entries.
  CopyMapList(copies, copies);
  EXPECT_EQ(copies.size(), 2u);
  FreeListObjects(maps);
  FreeListObjects(copies);
  EXPECT_TRUE(maps.empty());

  TStringList a, b;
  a.Add("x");
  b.Add("y");
  b.Add("z");
  // The target held two lines and ends with one, so the copy replaces its contents.
  CopyStringList(a, b);
  EXPECT_EQ(b.Lines(), a.Lines());
}

TEST(ProgramOptionsGlobals, CreatingAgainStartsFromTheDefaults) {
  CreateProgramOptions();
  ProgramOptions->Eenheden = 'M';
  ProgramOptions->Kaarten.push_back(new TKaart{});
  // A second create without a free in between must not carry over the unit or the map.
  CreateProgramOptions();
  EXPECT_EQ(ProgramOptions->Eenheden, 'k');
  EXPECT_TRUE(ProgramOptions->Kaarten.empty());
  FreeProgramOptions();
  EXPECT_EQ(ProgramOptions, nullptr);
  // Freeing when there are no options is allowed and does nothing harmful.
  FreeProgramOptions();
}

}  // namespace options_test
}  // namespace wexa
