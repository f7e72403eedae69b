/*
 * Checks how the program's default calculation options are filled in and how a case's own options
 * are merged with them. Most tests build a program set from the defaults and a case set with
 * values of its own, switch some Active flags on or off, and merge the program set into the case
 * in place. A copy taken before the merge then shows which fields were kept and which were
 * replaced. One field list, WEXA_TEST_CALC_OPTION_FIELDS, drives both the filling and the field by
 * field check, so the two cover the same fields.
 */
#include "core/model/calcoptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "calcoptionfields.h"
#include "testvalues.h"

namespace wexa {
namespace calcoptions_test {

using model_testvalues::SetTestValue;

// Relies on variables named o, seed and k where it is expanded. The increment comes before the
// use, so the first field in the list gets number 1.
#define CALCOPTIONS_TEST_FILL(f) SetTestValue(o.f, seed, ++k);
// Hands each listed field the seed plus its place in the list. Calls with the same seed therefore
// repeat the same inputs, while seeds 1 and 2 give every field a different pair.
void Fill(TCalculationOptions& o, int seed) {
  int k = 0;
  WEXA_TEST_CALC_OPTION_FIELDS(CALCOPTIONS_TEST_FILL)
}

// The fields that a case always keeps, whatever its flags say.
const std::set<std::string_view> NeverMerged = {
    "LinkImpedantie",
    "PresetNamen",
    "PresetPercentages",
    "LF_GSiter",
    "LF_FastDecoupled",
    "LF_GeenGenQCheck",
    "LF_AlleenP",
    "LF_ElimineerLinks",
    "KST_TB_MSLS",
    "KST_kWh_MSLS",
    "KST_kW_MSLS",
    "V_Staffeltijd",
    "IEC61363_ms",
    "IEC61363_t1",
    "IEC61363_t2",
    "IEC61363_t3",
    "IEC61363_t4",
    "IEC61363_t5",
    "IEC61363_InitType",
    "IEC61363_ForceerIkd",
    "IEC61363_GebruikIKd",
    "IEC61363_TerugvoedingOmvormers",
    "IEC61363_WarningsOn",
    "Vlamboog_Norm",
    "BA_NulOhm",
    "BA_ExtraFout",
    "BA_ExtraFoutweerstand",
    "BA_ExtraNonKabelFout",
    "BA_ExtraNonKabelFoutweerstand",
    "BA_Rapporteren",
    "KA_MinimaalOpwekkingsPercentage",
    "KA_MinimaalBelastingsPercentage",
    "KA_MaximaleSpanningsvariatiePercentage",
    "BC_p",
    "BC_Staffeltijd",
    "BC_InstelformulierenMap",
    "BC_InstelformulierenUitvoerMap",
    "LS_DefaultPotentielePVSchalingspercentage",
    "LS_DefaultPotentieleLaadpuntSchalingspercentage",
    "AV_GeleiderTemperatuurDunnekabel",
    "AV_ItgRisicoCurve",
    "Kortsluiting_GeleiderTemperatuurDunnekabel",
    "SV_SetNaam",
};

TEST(CalculationOptions, DefaultsOfTheProgram) {
  TCalculationOptions o;
  Fill(o, 1);  // every field away from its default first
  FillDefaultCalculationOptions(o);
  EXPECT_EQ(o.Sbase, 1.0);
  EXPECT_EQ(o.Frequentie, 50.0);
  EXPECT_TRUE(o.GeleiderTemperatuurToepassen);
  EXPECT_EQ(o.GeleiderTemperatuur, 30);
  EXPECT_EQ(o.LinkImpedantie, 2);
  EXPECT_EQ(o.VerbindingInom, 1);
  EXPECT_EQ(o.Umin_HS, 0.98);
  EXPECT_EQ(o.Umax_LS, 1.06);
  EXPECT_EQ(o.Bmax_Machines, 105.0);
  EXPECT_EQ(o.Umaxmax_LS, 1.06);
  EXPECT_EQ(o.Bmaxmax_Machines, 120.0);
  EXPECT_EQ(o.LF_MaxNRiter, 15);
  EXPECT_EQ(o.LF_GSiter, 2);
  // EXPECT_EQ compares doubles bit for bit, so these defaults have to be the same literals and not
  // results of a calculation that ends up close to them.
  EXPECT_EQ(o.LF_Nauwkeurigheid, 0.00001);
  EXPECT_EQ(o.LF_DivergentieFactor, 100);
  EXPECT_EQ(o.LF_EilandX, 0.5);
  EXPECT_FALSE(o.LF_FastDecoupled);
  EXPECT_EQ(o.KST_TB_MSLS, 2500.0);
  EXPECT_EQ(o.KST_kW_HS, 0.0);
  EXPECT_EQ(o.KST_Rente, 4.0);
  EXPECT_EQ(o.KST_VerliesFactor, 0.2);
  EXPECT_EQ(o.B_Tsignaleren_kort, 0.0);
  EXPECT_EQ(o.B_TlokaliserenSequStations, 10);
  EXPECT_EQ(o.B_NoodstroomMaxS, 250.0);
  EXPECT_FALSE(o.B_Snel);
  EXPECT_EQ(o.IEC61363_t5, 5.0);
  EXPECT_TRUE(o.IEC61363_WarningsOn);
  // The option arrays are used from index 1, here 1 to 11.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(o.NA_FoutsoortAandeel[i], 0);
  EXPECT_TRUE(o.BA_NulOhm);
  EXPECT_EQ(o.BA_ExtraNonKabelFoutweerstand, 3.0);
  EXPECT_EQ(o.BA_Rapporteren, 255);
  EXPECT_EQ(o.SA_Omschakelingen, 3);
  EXPECT_EQ(o.KA_MaximaleSpanningsvariatiePercentage, 6);
  EXPECT_EQ(o.BC_Staffeltijd, 0.3);
  EXPECT_EQ(o.LS_BedrijfstijdOpwekkingVerlies, 300.0);
  EXPECT_EQ(o.LS_Umin, 207.0);
  EXPECT_EQ(o.LS_Umax, 253.0);
  EXPECT_EQ(o.AV_Foutfase, 1);
  EXPECT_EQ(o.AV_Aanraakwijze, 22);
  EXPECT_EQ(o.AV_ItgCurve, "66 V, 5 s");
  EXPECT_EQ(o.AV_ItgRisicoCurve, "25 V, 5 s");
  EXPECT_EQ(o.Kortsluiting_GeleiderTemperatuurDikkekabel, 20);
  EXPECT_EQ(o.Kortsluiting_MaxFoutTijd, 5.0);
  EXPECT_FALSE(o.Kortsluiting_AlleenLSNetveiligheid);
  // The defaults switch on all flags from 1 to 300, including numbers that are not options. The
  // index is printed because a bare boolean failure would not tell which flag was off.
  for (int i = 1; i <= 300; ++i) EXPECT_TRUE(o.Active[i]) << i;
}

TEST(CalculationOptions, DefaultPresets) {
  TCalculationOptions o;
  FillDefaultCalculationOptions(o);
  const char* names[7] = {"Nacht", "Ochtend", "Middag", "Avond", "", "", ""};
  const int percentages[7][4] = {{100, 25, 0, 100},    {50, 75, 50, 50},     {0, 50, 100, 50},    {0, 100, 0, 0},
                                 {100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}};
  // Options count from 1 and the expected tables from 0, hence the minus ones: preset 2, column 2
  // is compared with percentages[1][1], which is 75. Presets 5 to 7 have no name but still hold
  // 100 in all four columns.
  for (int p = 1; p <= 7; ++p) {
    EXPECT_EQ(o.PresetNamen[p], names[p - 1]);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(o.PresetPercentages[p][c], percentages[p - 1][c - 1]) << p << "," << c;
  }
}

TEST(CalculationOptions, DefaultVoltageStiffnessSets) {
  TCalculationOptions o;
  FillDefaultCalculationOptions(o);
  struct Row {
    int set;
    double pAsym, zAsym, pSym, zSym;
  };
  // Set 1 alone has non-zero powers and impedances. Sets 2 and 3 expect zeros there, yet still 1
  // for SV_Faseasym.
  for (const Row& r : {Row{1, 3.5, 0.472, 11.0, 0.283}, Row{2, 0, 0, 0, 0}, Row{3, 0, 0, 0, 0}}) {
    EXPECT_EQ(o.SV_SetNaam[r.set], "");
    EXPECT_EQ(o.SV_Faseasym[r.set], 1);
    EXPECT_EQ(o.SV_Pasym[r.set], r.pAsym);
    EXPECT_EQ(o.SV_Qasym[r.set], 0.0);
    EXPECT_EQ(o.SV_MaxDipasym[r.set], 0.0);
    EXPECT_EQ(o.SV_MaxImpedantieasym[r.set], r.zAsym);
    EXPECT_EQ(o.SV_Psym[r.set], r.pSym);
    EXPECT_EQ(o.SV_Qsym[r.set], 0.0);
    EXPECT_EQ(o.SV_MaxDipsym[r.set], 0.0);
    EXPECT_EQ(o.SV_MaxImpedantiesym[r.set], r.zSym);
  }
}

TEST(CalculationOptions, ACaseWithoutFlagsTakesEveryMergedOptionFromTheProgram) {
  TCalculationOptions program;
  FillDefaultCalculationOptions(program);
  TCalculationOptions own;
  Fill(own, 2);
  own.Active.Fill(false);
  // The merge writes into its first argument, so own stays behind as the reference for what the
  // case held before.
  TCalculationOptions merged = own;
  MergeCaseCalculationOptions(merged, program);

// Turns the field name into text to look it up in NeverMerged, then compares the field with the
// case's or the program's value. A field added to the list but not to NeverMerged is thus expected
// to come from the program. "was taken" reports a value that should have stayed, "was kept" one
// that should have been replaced.
#define CALCOPTIONS_TEST_MERGED(f)                         \
  if (NeverMerged.contains(#f))                           \
    EXPECT_TRUE(merged.f == own.f) << #f " was taken";    \
  else                                                    \
    EXPECT_TRUE(merged.f == program.f) << #f " was kept";
  WEXA_TEST_CALC_OPTION_FIELDS(CALCOPTIONS_TEST_MERGED)
#undef CALCOPTIONS_TEST_MERGED
  EXPECT_TRUE(merged.Active == own.Active);
}

TEST(CalculationOptions, ACaseWithEveryFlagKeepsItsOwnOptions) {
  TCalculationOptions program;
  FillDefaultCalculationOptions(program);
  TCalculationOptions own;
  Fill(own, 2);
  own.Active.Fill(true);
  TCalculationOptions merged = own;
  MergeCaseCalculationOptions(merged, program);
  EXPECT_TRUE(merged == own);
}

TEST(CalculationOptions, ACaseGivingOnlyTheFrequencyKeepsIt) {
  TCalculationOptions program;
  FillDefaultCalculationOptions(program);
  // No defaults are filled in here: the flags of a fresh object start out off, as the check on
  // Active[11] at the end confirms, so number 12 is the single one that is on.
  TCalculationOptions c;
  c.Frequentie = 60.0;
  c.Sbase = 10.0;
  // Both cost fields get 1.0 to show the contrast: the first is numbered and its flag is off, so
  // it becomes 3000, while the second has no flag to consult and stays 1.0.
  c.KST_TB_MS = 1.0;
  c.KST_TB_MSLS = 1.0;
  c.Active[12] = true;
  MergeCaseCalculationOptions(c, program);
  EXPECT_EQ(c.Frequentie, 60.0);
  EXPECT_EQ(c.Sbase, 1.0);
  EXPECT_EQ(c.Umin_HS, 0.98);
  EXPECT_EQ(c.AV_ItgCurve, "66 V, 5 s");
  EXPECT_EQ(c.SV_Psym[1], 11.0);
  EXPECT_EQ(c.KST_TB_MS, 3000.0);  // option 62
  EXPECT_EQ(c.KST_TB_MSLS, 1.0);   // has no option number
  EXPECT_TRUE(c.Active[12]);
  EXPECT_FALSE(c.Active[11]);
}

TEST(CalculationOptions, OneFlagGuardsItsFieldsOnly) {
  TCalculationOptions program;
  FillDefaultCalculationOptions(program);
  TCalculationOptions c;
  Fill(c, 2);
  c.Active.Fill(false);
  c.Active[106] = true;  // V_Foutweerstand
  c.Active[215] = true;  // LS_BedrijfstijdOpwekkingVerlies
  c.Active[241] = true;  // Kortsluiting_MaxFoutTijd
  c.Active[121] = true;  // all of NA_FoutsoortAandeel
  c.Active[251] = true;  // all of SV_Faseasym
  // Taken after the flags are set and before the merge, so it holds the values that the five flags
  // must protect.
  const TCalculationOptions own = c;
  MergeCaseCalculationOptions(c, program);
  EXPECT_EQ(c.V_Foutweerstand, own.V_Foutweerstand);
  // The fields expected from the program have numbers close to the flagged ones, such as 105
  // beside 106 and 252 beside 251, so a flag tested one position off would show up here.
  EXPECT_EQ(c.V_NabijKnooppunten, program.V_NabijKnooppunten);  // 105
  EXPECT_EQ(c.LS_BedrijfstijdOpwekkingVerlies, own.LS_BedrijfstijdOpwekkingVerlies);
  EXPECT_EQ(c.LS_NettoRente, program.LS_NettoRente);  // 205
  EXPECT_EQ(c.Kortsluiting_MaxFoutTijd, own.Kortsluiting_MaxFoutTijd);
  EXPECT_EQ(c.Kortsluiting_KabelResolutie, program.Kortsluiting_KabelResolutie);  // 242
  EXPECT_TRUE(c.NA_FoutsoortAandeel == own.NA_FoutsoortAandeel);
  EXPECT_TRUE(c.SV_Faseasym == own.SV_Faseasym);
  EXPECT_TRUE(c.SV_Pasym == program.SV_Pasym);  // 252
}

TEST(CalculationOptions, OptionNumbersAreTheMergedOnes) {
  int count = 0;
  // Starts below zero and ends past 300, so numbers outside the flag range must give false as
  // well.
  for (int n = -1; n <= 301; ++n)
    if (IsCalculationOptionNumber(n)) ++count;
  // The total catches an option added or dropped at a number that the two samples below do not
  // name. It has to change together with the set of numbered options.
  EXPECT_EQ(count, 126);
  // Several samples sit on either side of a boundary: 10 and 11, 16 and 17, 45 and 46, 55 and 56,
  // 259 and 260.
  for (int n : {11, 16, 21, 45, 56, 76, 98, 106, 121, 145, 156, 215, 237, 244, 259}) EXPECT_TRUE(IsCalculationOptionNumber(n)) << n;
  for (int n : {0, 10, 17, 46, 55, 70, 103, 113, 146, 201, 206, 209, 213, 238, 245, 260, 300}) EXPECT_FALSE(IsCalculationOptionNumber(n)) << n;
}

TEST(CalculationOptions, ACopySharesNoText) {
  TCalculationOptions a;
  FillDefaultCalculationOptions(a);
  TCalculationOptions b = a;
  // Covers a single text and texts inside arrays. If the copy shared storage with its origin,
  // these writes would show up in a.
  b.AV_ItgCurve = "B";
  b.PresetNamen[5] = "Eigen";
  b.SV_SetNaam[2] = "Set 2";
  EXPECT_EQ(a.AV_ItgCurve, "66 V, 5 s");
  EXPECT_EQ(a.PresetNamen[5], "");
  EXPECT_EQ(a.SV_SetNaam[2], "");
  EXPECT_FALSE(a == b);
}

#undef CALCOPTIONS_TEST_FILL

}  // namespace calcoptions_test
}  // namespace wexa
