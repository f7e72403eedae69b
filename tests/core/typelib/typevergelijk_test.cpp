/*
 * Tests the comparison of two types of the same kind, which returns whether they are equal and
 * describes each reported difference as "caption:old->new; ". Reals are compared with a relative
 * tolerance and names exactly, and some fields are left out of the comparison or count only under
 * a condition. Each case copies a base type, changes a few fields and checks the whole text, so a
 * field that should not count shows up as "equal". The texts depend on the current locale and on
 * the translation dictionary, which the tests share; the test that fills the dictionary therefore
 * clears it again.
 */
#include "core/typelib/typevergelijk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/locale.h"
#include "platform/vertaal.h"
#include "typelib_testhulp.h"

namespace wexa {
namespace {

using typelib_test::PointLocale;

// Compares a base type with a changed copy and returns the difference text, or "equal".
template <class T>
std::string Difference(bool (*compare)(const T&, const T&, std::string&), const T& base,
                       const std::function<void(T&)>& change) {
  // Starts from a copy, so that the fields changed by the caller are the only ones that can
  // differ.
  T other = base;
  change(other);
  // Starts with a text on purpose: a comparison that finds no difference must empty it, or the
  // check on equal below fails.
  std::string text = "not emptied";
  const bool equal = compare(base, other, text);
  EXPECT_EQ(equal, text.empty()) << text;
  return equal ? "equal" : text;
}

TEST(RealsNearlyEqualTest, RelativeTolerance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double a, b;
    bool equal;
  };
  // The tolerance is a thousandth of the value: 1000 and 1001 are equal, 1000 and 1001.1 are not.
  // Next to 0 there is no room at all, so even 1e-7 differs. A NaN on either side counts as equal
  // and gives no difference.
  const Case cases[] = {{0, 0, true},         {1, 1, true},         {0.1, 0.10009, true}, {0.1, 0.1001, true},
                        {0.1, 0.1002, false}, {100, 100.1, true},   {100, 100.2, false},  {0, 1e-7, false},
                        {0, 0.002, false},    {nan, 5, true},       {5, nan, true},       {-1, 1, false},
                        {1000, 1001, true},   {1000, 1001.1, false}};
  for (const Case& c : cases) EXPECT_EQ(RealsNearlyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(CompareTypesTest, BranchTypeDifferenceTexts) {
  const TScopedLocaleSettings point(PointLocale());
  // The base of each cable case. A case sees its own copy, so the changes do not add up.
  TKabeltype cable;
  cable.Naam = "4x150 Al";
  cable.Unom = 0.4;
  cable.R = 0.1;
  cable.TR = 20;
  using K = TKabeltype;
  struct Case {
    std::function<void(K&)> change;
    std::string expected;
  };
  // For R, 0.10009 is 0.09 percent off and counts as equal, while 0.1002 is 0.2 percent off and is
  // reported. Names get no such room: a capital letter or a space at the end is a difference.
  const Case cables[] = {
      {[](K&) {}, "equal"},
      {[](K& t) { t.Unom = 0.23; }, "Unom:0.4->0.23; "},
      {[](K& t) { t.R = 0.10009; }, "equal"},
      {[](K& t) { t.R = 0.1002; }, "R:0.1->0.1002; "},
      {[](K& t) { t.R0 = 0.002; }, "R0:0->0.002; "},
      {[](K& t) {
         // These two fields are not compared, so a change in them alone leaves the cables equal.
         t.TInom = 90;
         t.Voorkeur = true;
       },
       "equal"},
      {[](K& t) { t.Naam = "4x150 AL"; }, "Naam:4x150 Al->4x150 AL; "},
      {[](K& t) { t.Naam = "4x150 Al "; }, "Naam:4x150 Al->4x150 Al ; "},
      {[](K& t) {
         // Set in another order than the text shows: the comparison has its own fixed order, with
         // the short name ahead of the electrical values.
         t.Nul = 2;
         t.Ik1s_a = 3;
         t.ShortNaam = "k";
       },
       "Korte naam:->k; Ik(1s)_a:0->3; r_g/r_n:0->2; "},
  };
  for (const Case& c : cables) EXPECT_EQ(Difference<K>(CompareCableTypes, cable, c.change), c.expected);

  TTrafotype trafo;
  // Sets the winding and clock fields to non-default values, so that the text must show both an
  // old and a new value.
  trafo.Schak2 = sD;
  trafo.Klok = 5;
  trafo.Regelbaar = true;
  EXPECT_EQ(Difference<TTrafotype>(CompareTransformerTypes, trafo,
                                   [](TTrafotype& t) {
                                     // Windings are written by their names, not by the numbers
                                     // behind them.
                                     t.Schak2 = sYN;
                                     t.Klok = 11;
                                   }),
            "Schak2:D->YN; Klokgetal:5->11; ");
  // A boolean is written as -1 for true and 0 for false.
  EXPECT_EQ(Difference<TTrafotype>(CompareTransformerTypes, trafo, [](TTrafotype& t) { t.Regelbaar = false; }),
            "Geïntegreerd regelbaar:-1->0; ");
  EXPECT_EQ(Difference<TTrafotype>(CompareTransformerTypes, trafo,
                                   [](TTrafotype& t) {
                                     // The settings of the regulation are not compared, even
                                     // though Regelbaar itself is.
                                     t.Ki = 1;
                                     t.Tau = 2;
                                     t.RegelingDefaults.Umin = 3;
                                   }),
            "equal");
  TSpecialTrafotype special;
  EXPECT_EQ(Difference<TSpecialTrafotype>(CompareSpecialTransformerTypes, special,
                                          [](TSpecialTrafotype& t) {
                                            // For this type the kind comes before the short name
                                            // in the text, unlike the cable, which has no such
                                            // field.
                                            t.ShortNaam = "s";
                                            t.Soort = stAxa;
                                            t.Z0RUkmax = 1.5;
                                          }),
            "Soort:Geen->Axa; Korte naam:->s; Z0RUkmax:0->1.5; ");
  TDwTrafoType three;
  EXPECT_EQ(Difference<TDwTrafoType>(CompareThreeWindingTransformerTypes, three,
                                     [](TDwTrafoType& t) {
                                       // A winding that was not set is written as "?", and a
                                       // negative tap keeps its sign.
                                       t.R023 = 1;
                                       t.schak3 = sZN;
                                       t.tapmax_i = -3;
                                     }),
            "R0_23:0->1; Schak3:?->ZN; Trapmax_i:0->-3; ");
}

TEST(CompareTypesTest, NumbersFollowTheDecimalSeparatorAndCaptionsTheDictionary) {
  TKabeltype a;
  a.Unom = 0.4;
  TKabeltype b = a;
  b.Unom = 0.23;
  b.ShortNaam = "x";
  std::string text;
  {
    // The comma holds within this block only. The point locale further down is installed after it
    // has been put back, so the two do not nest.
    TLocaleSettings comma = DefaultLocaleSettings();
    comma.DecimalSeparator = ',';
    const TScopedLocaleSettings scoped(comma);
    // Runs before the dictionary is filled, so the caption is still the Dutch one.
    CompareCableTypes(a, b, text);
    EXPECT_EQ(text, "Korte naam:->x; Unom:0,4->0,23; ");
  }
  // Translates one caption. Unom has no entry and must come out as it stands.
  SetTranslationDictionary({{"Korte naam", "Short name"}});
  const TScopedLocaleSettings point(PointLocale());
  // The string still holds the text of the first comparison, which has to be replaced and not
  // added to.
  CompareCableTypes(a, b, text);
  // Cleared before the check, so that the tests that run later find the Dutch captions again.
  ClearTranslationDictionary();
  EXPECT_EQ(text, "Short name:->x; Unom:0.4->0.23; ");
}

TEST(CompareTypesTest, MachineLoadAndSpectrumTypes) {
  const TScopedLocaleSettings point(PointLocale());
  // The type is named in the call because it cannot be deduced from the empty braces, which stand
  // for a type with its default values.
  EXPECT_EQ(Difference<TSyngenType>(CompareSynchronousGeneratorTypes, {},
                                    [](TSyngenType& t) {
                                      // Xd and H are not compared for a synchronous generator. The
                                      // synchronous motor below does report its H.
                                      t.Xd = 1;
                                      t.H = 2;
                                    }),
            "equal");
  EXPECT_EQ(Difference<TSyngenType>(CompareSynchronousGeneratorTypes, {}, [](TSyngenType& t) { t.Xd2sat = 0.2; }),
            "xd\"sat:0->0.2; ");
  EXPECT_EQ(Difference<TSynMotType>(CompareSynchronousMotorTypes, {}, [](TSynMotType& t) { t.H = 2; }), "H:0->2; ");
  EXPECT_EQ(Difference<TASynMotType>(CompareAsynchronousMotorTypes, {}, [](TASynMotType& t) { t.Eenfasig = true; }),
            "Eenfasig:0->-1; ");
  EXPECT_EQ(Difference<TASyngenType>(CompareAsynchronousGeneratorTypes, {},
                                     [](TASyngenType& t) {
                                       t.Polen = 4;
                                       t.Rendement = 90;  // not compared for a generator
                                     }),
            "Polen:0->4; ");
  EXPECT_EQ(Difference<TBelastingType>(CompareLoadTypes, {},
                                       [](TBelastingType& t) {
                                         // Array fields carry their index in the caption. Cosinus
                                         // comes first in the text although Beta is set first
                                         // here.
                                         t.Beta[2] = 1;
                                         t.Cosinus[1] = 0.9;
                                       }),
            "Cosinus(1):0->0.9; Beta(2):0->1; ");

  // The kind tells how many values a profile has, by its size without the sign.
  TPatroonType p24;
  p24.Soort = 24;
  EXPECT_EQ(Difference<TPatroonType>(CompareProfileTypes, p24,
                                     [](TPatroonType& t) {
                                       // Both kinds stand for 24 values, so f24 is compared and
                                       // f25, just past the end, is ignored.
                                       t.Soort = -24;
                                       t.f[24] = 2;
                                       t.f[25] = 2;
                                     }),
            "Soort:24->-24; f24:0->2; ");
  // A profile of kind 0 has no values of its own, so a changed f1 makes no difference.
  TPatroonType p0;
  EXPECT_EQ(Difference<TPatroonType>(CompareProfileTypes, p0, [](TPatroonType& t) { t.f[1] = 2; }), "equal");
  TPatroonType p5000;
  // A large kind is not cut off at a small number of values: the change at position 3456 must
  // still be found.
  p5000.Soort = 5000;
  EXPECT_EQ(Difference<TPatroonType>(CompareProfileTypes, p5000, [](TPatroonType& t) { t.f[3456] = 2; }),
            "f3456:0->2; ");
  TPatroonType p96;
  p96.Soort = 96;
  EXPECT_EQ(Difference<TPatroonType>(CompareProfileTypes, p96,
                                     [](TPatroonType& t) {
                                       // The kinds now differ in length. Value 50 lies beyond the
                                       // 24 values of the changed profile but within the 96 of the
                                       // base, and it is still compared.
                                       t.Soort = 24;
                                       t.f[50] = 1;
                                     }),
            "Soort:96->24; f50:0->1; ");

  EXPECT_EQ(Difference<THarmonischenType>(CompareHarmonicsTypes, {},
                                          [](THarmonischenType& t) {
                                            // The text lists the currents first and the angles
                                            // after them, so I7 comes before hoek5. The index is
                                            // the harmonic order.
                                            t.Percentages[5] = 20;
                                            t.Hoeken[5] = 180;
                                            t.Percentages[7] = 14;
                                          }),
            "I5:0->20; I7:0->14; hoek5:0->180; ");
  EXPECT_EQ(Difference<TRendementType>(CompareEfficiencyTypes, {}, [](TRendementType& t) { t.Output[3] = 95; }),
            "output3:0->95; ");
  EXPECT_EQ(Difference<THarmonischenNormType>(CompareHarmonicsNormTypes, {},
                                              [](THarmonischenNormType& t) {
                                                // The first index of Umax is the voltage level and
                                                // the second the harmonic order: [3][2] reads
                                                // "Umax2,HS". THDmax has the level alone, where 2 is
                                                // "MS".
                                                t.Umax[3][2] = 1;
                                                t.THDmax[2] = 8;
                                              }),
            "THDmax,MS:0->8; Umax2,HS:0->1; ");
  EXPECT_EQ(Difference<TWindturbineType>(CompareWindTurbineTypes, {}, [](TWindturbineType& t) { t.WindCutIn = 3; }),
            "Cut-in windsnelheid:0->3; ");
}

TEST(CompareTypesTest, SwitchgearAndProtectionTypes) {
  const TScopedLocaleSettings point(PointLocale());
  EXPECT_EQ(Difference<TSmeltveiligheidType>(CompareFuseTypes, {},
                                             [](TSmeltveiligheidType& t) {
                                               // A point of the curve gives two separate
                                               // differences, one for its current and one for its
                                               // time.
                                               t.I[7] = 100;
                                               t.t[7] = 0.1;
                                             }),
            "I7:0->100; t7:0->0.1; ");
  // The making current of a load switch is not compared.
  EXPECT_EQ(Difference<TLastSchakelaarType>(CompareLoadSwitchTypes, {}, [](TLastSchakelaarType& t) { t.Ikmaak = 5; }),
            "equal");
  EXPECT_EQ(Difference<TVermogenSchakelaarType>(CompareCircuitBreakerTypes, {},
                                                [](TVermogenSchakelaarType& t) {
                                                  // The breaking current is not compared either; the
                                                  // thermal time is.
                                                  t.Ikbreek = 5;
                                                  t.Tthermisch = 1;
                                                }),
            "t,thermisch:0->1; ");

  using S = TStroomType;
  // InstellingSoort decides which of the settings take part in the comparison. The four bases
  // below differ in that field only.
  S kind1;
  kind1.Naam = "R";
  kind1.InstellingSoort = 1;
  kind1.Igroot = 100;
  struct Case {
    S base;
    std::function<void(S&)> change;
    std::string expected;
  };
  // Kind 11 leaves out t> but does compare the reset method and the voltage dependence, as its two
  // cases show.
  S kind11 = kind1;
  kind11.InstellingSoort = 11;
  // With -1 there are no settings to compare. Even a change of the kind to 1 goes unreported, but
  // Inom still counts.
  S none = kind1;
  none.InstellingSoort = -1;
  // Under kind 2 the setting I> plays no part, so changing it leaves the types equal.
  S kind2 = kind1;
  kind2.InstellingSoort = 2;
  const Case cases[] = {
      // With the names different the settings are not compared.
      {kind1,
       [](S& t) {
         t.Naam = "Q";
         t.Igroot = 200;
       },
       "Naam:R->Q; "},
      {kind1, [](S& t) { t.InstellingSoort = 0; }, "Soort:1->0; "},
      {kind1,
       [](S& t) {
         // Kind 1 does use these two, so both are reported.
         t.Igroot = 200;
         t.Tgroot = 1;
       },
       "I>:100->200; t>:0->1; "},
      {kind11, [](S& t) { t.Tgroot = 1; }, "equal"},
      {kind11,
       [](S& t) {
         t.Resetmethode = 2;
         t.Uproportioneel = true;
       },
       "Spanningsproportioneel:0->-1; Resetmethode:0->2; "},
      {none,
       [](S& t) {
         t.Igroot = 5;
         t.InstellingSoort = 1;
       },
       "equal"},
      {none, [](S& t) { t.Inom = 5; }, "Inom:0->5; "},
      {kind2, [](S& t) { t.Igroot = 5; }, "equal"},
  };
  for (const Case& c : cases) EXPECT_EQ(Difference<S>(CompareCurrentProtectionTypes, c.base, c.change), c.expected);

  TSpanningType voltage;
  // A nominal voltage of 0 switches the comparison of the settings off. The same change of U> is
  // reported once Unom is 10.
  voltage.Unom = 0;
  EXPECT_EQ(Difference<TSpanningType>(CompareVoltageProtectionTypes, voltage, [](TSpanningType& t) { t.Ugroot = 1; }),
            "equal");
  voltage.Unom = 10;
  EXPECT_EQ(Difference<TSpanningType>(CompareVoltageProtectionTypes, voltage, [](TSpanningType& t) { t.Ugroot = 1; }),
            "U>:0->1; ");

  EXPECT_EQ(Difference<TDistantieType>(CompareDistanceProtectionTypes, {},
                                       [](TDistantieType& t) {
                                         t.Zone[2].Aanwezig = true;
                                         // Entries added to a zone that is not marked as present
                                         // give no difference.
                                         t.Zone[3].Instelling.push_back({1, 2, 3});
                                       }),
            "equal");
  EXPECT_EQ(Difference<TDistantieType>(CompareDistanceProtectionTypes, {},
                                       [](TDistantieType& t) {
                                         // Index 3 is the backward zone, and t[2] is the
                                         // undirected time; both go by these names in the text,
                                         // not by their index.
                                         t.Zone[1].Aanwezig = true;
                                         t.Zone[3].Aanwezig = true;
                                         t.t[2] = 1;
                                       }),
            "Zone 1:0->-1; Zone achterwaarts:0->-1; t,ongericht:0->1; ");
  EXPECT_EQ(Difference<TStroomMeetTrafoType>(CompareCurrentTransformerTypes, {},
                                             [](TStroomMeetTrafoType& t) {
                                               // The class is a text and starts empty, so nothing
                                               // stands between the colon and the arrow.
                                               t.Klasse = "5P20";
                                               t.Inom = 400;
                                             }),
            "Klasse:->5P20; Inom:0->400; ");
}

}  // namespace
}  // namespace wexa
