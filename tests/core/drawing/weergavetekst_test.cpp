/*
 * Tests the texts of drawing labels and the choice of a view by name. The LabelTest cases share
 * the fixture's view and set its reduction level, and for powers the unit in ProgramOptions,
 * before each formatting call, since the formatters read both. Functions that build lines append
 * to a list the test passes in. The view tests at the end compare the standard views with the
 * field table and fill the shared UserViews, which they free again.
 */
#include "core/drawing/weergavetekst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/drawing/resultaathulp.h"
#include "core/drawing/weergave.h"
#include "core/model/netwerk.h"
#include "labeltesthulp.h"

namespace wexa {
namespace weergavetekst_test {
namespace {

using labeltest::LabelTest;
using labeltest::Lines;

struct ValueCase {
  int level;
  int decimals;
  double x;
  const char* text;
};

TEST_F(LabelTest, ResultValuesKeepAboutFiveSignificantDigitsLessTheReductionLevel) {
  // Asked for three decimals, 10.5 keeps 3, 2 and 1 of them at levels 1, 2 and 3. Size counts too:
  // 123456 loses both its decimals at level 1. Level 0 takes nothing away, so 0.0123 is only
  // rounded to the three asked for.
  const ValueCase cases[] = {
      {2, 3, 0, "0.0"},         {1, 2, 123456, "123456"}, {1, 3, 10.5, "10.500"}, {2, 3, 10.5, "10.50"},
      {3, 3, 10.5, "10.5"},     {1, 0, 400, "400"},       {2, 4, 0.0123, "0.0123"}, {3, 4, 0.0123, "0.012"},
      {0, 3, 0.0123, "0.012"},  {4, 2, 1.234, "1.23"},    {3, 1, 0.05, "0.1"},
  };
  for (const ValueCase& c : cases) {
    view.ResultDecimaalBeperking = static_cast<uint8_t>(c.level);
    EXPECT_EQ(FormatResultValue(c.decimals, view, c.x), c.text) << c.level << " " << c.decimals << " " << c.x;
  }
  // A value without a logarithm keeps the decimals asked for instead of failing.
  view.ResultDecimaalBeperking = 2;
  const double inf = std::numeric_limits<double>::infinity();
  view.ResultDecimaalBeperking = 0;
  // The expected text comes from level 0, so the test does not fix how infinity is spelled.
  const std::string plain = FormatResultValue(3, view, inf);
  view.ResultDecimaalBeperking = 2;
  EXPECT_EQ(FormatResultValue(3, view, inf), plain);
}

TEST_F(LabelTest, WholeNumbersOfTheLabelsAreWrittenAsTheGeneralFormatterWritesThem) {
  // Halves test the rounding of ties, and small negatives the sign of a result that rounds to
  // zero; 1e14 + 0.5 is still exact in a double and so a true tie.
  for (double x : {0.0, -0.0, 0.5, 1.5, 2.5, -0.4, -0.5, -0.6, 231.49, 12345.5, -987654.5, 1e14 + 0.5, 3e15,
                   std::nan(""), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(resultaathulp::FD(0, x), FormatFloatDecimals(0, false, x)) << x;
}

TEST_F(LabelTest, ResultPowersFollowTheUnitSwitchAndTheReduction) {
  // The same 0.0123 reads 12 with unit k and 0.012 with M, a factor of 1000. At level 1 a value of
  // 0.00005 gets two decimals and 1.23456 three.
  struct Case {
    char unit;
    int level;
    double x;
    std::string text;
  } cases[] = {
      {'k', 0, 0.0123, "12"},    {'M', 0, 0.0123, "0.012"}, {'M', 1, 0.00005, "0.00"},
      {'M', 3, 0.00005, "0"},    {'M', 1, 1.23456, "1.235"}, {'M', 3, 123.4, "123"},
      {'k', 2, 0.0123456, "12"}, {'M', 2, std::nan(""), "nan"},
  };
  for (Case& c : cases) {
    ProgramOptions->Eenheden = c.unit;
    if (c.text == "nan") c.text = FormatPowerForDisplayDecimals(1, c.x);  // the not-a-number rule: 3 - r decimals
    view.ResultDecimaalBeperking = static_cast<uint8_t>(c.level);
    EXPECT_EQ(FormatResultPower(view, c.x), c.text) << c.unit << c.level << " " << c.x;
  }
  EXPECT_EQ(ResultPowerUnit("kW", view), "kW");
  view.ResultZonderVermogensEenheid = true;
  EXPECT_EQ(ResultPowerUnit("kW", view), "");
}

TEST_F(LabelTest, ParticularsShowByTheirPrefixAndHideTheNamedOnes) {
  TNetwerkEigenschappen properties;
  properties.OnzichtbareKenmerken.Add("Geheim");
  TStringList particulars;
  // One ! or / before the name leaves only the value, !! keeps a name if there is one, and //
  // drops the line. Geheim is matched after the prefix and without regard to case, so both its
  // lines go. A blank line adds nothing.
  for (const char* line : {"Eigenaar=Gemeente", "!Eigenaar=Gemeente", "!!=5", "!! Kabel = 3x", "//Notitie=weg",
                           "/Geheim=verborgen", "/Open=zichtbaar", "geheim=ook weg", "los woord", "   ", "=alleen"})
    particulars.Add(line);
  TStringList target;
  AddParticularsLines(particulars, properties, target);
  EXPECT_EQ(target.Lines(), (Lines{"Eigenaar: Gemeente", "Gemeente", "5", "Kabel: 3x", "zichtbaar", "los woord",
                                   "alleen"}));
}

TEST_F(LabelTest, ANodeNamesItsSheetsOnlyWhenMoreThanOneShowsIt) {
  model_testnet::TestNetwerk t;
  TKnooppunt* node = t.Node();
  t.sheet->Naam = "Noord";
  node->Presentaties[0]->Visible = true;
  TStringList lines;
  AddSheetNameLines(*node, lines);
  EXPECT_EQ(lines.Count(), 0);
  TSheet* second = t.AddSheet();
  second->Naam = "Zuid";
  AddNodePresentation(node, second, 0, 0)->Visible = true;
  AddSheetNameLines(*node, lines);
  EXPECT_EQ(lines.Lines(), (Lines{"Blad Noord", "Blad Zuid"}));
  node->Presentaties[0]->Visible = false;
  EXPECT_EQ(FirstVisibleSheet(*node), second);
}

TEST_F(LabelTest, TextListsCompareExactlyOrWithoutDashes) {
  TStringList a, b, empty1, empty2;
  a.Add("A-1");
  b.Add("A1");
  EXPECT_TRUE(SameTextLists(a, b, true));
  EXPECT_FALSE(SameTextLists(a, b, false));
  EXPECT_TRUE(SameTextLists(empty1, empty2, false));
  b.Add("x");
  EXPECT_FALSE(SameTextLists(a, b, true));
}

// ---- Standard views and the look-up by name ----

int SwitchesOn(const TView& v, std::string_view family = "") {
  // Numbers are left out, and family may stand anywhere in the name, not just at its start.
  int n = 0;
  for (const TViewField& f : ViewFields())
    if (f.Switch != nullptr && v.*f.Switch && f.Naam.find(family) != std::string_view::npos) ++n;
  return n;
}

bool StartsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes)
    if (name.rfind(p, 0) == 0) return true;
  return false;
}

TEST(StandardViewsTest, TheThreeViewsHaveTheirSwitchesAndNoneOfTheOtherFamilies) {
  const TStandardViews& s = StandardViews();
  EXPECT_EQ(s.Transport->Naam, "Transport");
  // Fixed counts: a switch added to or taken from a standard view must be counted again here.
  EXPECT_EQ(SwitchesOn(*s.Transport), 38);
  EXPECT_EQ(SwitchesOn(*s.Distributie), 28);
  EXPECT_EQ(SwitchesOn(*s.Laagspanning), 61);
  for (const TView* v : {s.Transport, s.Distributie, s.Laagspanning}) {
    EXPECT_EQ(v->ResultDecimaalBeperking, 0);
    EXPECT_FALSE(v->ResultZonderVermogensEenheid);
    ASSERT_NE(v->EditView, nullptr);
  }
  for (const TViewField& f : ViewFields()) {
    if (f.Switch == nullptr) continue;
    if (StartsWithAny(f.Naam, {"LFResult", "IECResult", "FAResult"})) {
      EXPECT_FALSE(s.Laagspanning->*f.Switch) << f.Naam;
    }
    if (StartsWithAny(f.Naam, {"LSResult", "KRTResult", "SVResult", "WEXAResult"})) {
      EXPECT_FALSE(s.Transport->*f.Switch) << f.Naam;
      EXPECT_FALSE(s.Distributie->*f.Switch) << f.Naam;
    }
  }
}

TEST(StandardViewsTest, FindByNameTakesTheLowVoltageViewFirstAndSkipsDeletedUserViews) {
  TView* lowVoltage = StandardViews().Laagspanning;
  TView* deleted = CreateDisplayView();
  deleted->Naam = "Mijn";
  deleted->Deleted = true;
  TView* mine = CreateDisplayView();
  mine->Naam = "Mijn";
  TView* shadow = CreateDisplayView();
  shadow->Naam = lowVoltage->Naam;
  // The deleted view stands before its namesake, so a search that did not skip it would return the
  // wrong one; shadow bears the low-voltage view's name and must lose to it.
  UserViews = {deleted, mine, shadow};
  EXPECT_EQ(FindViewByName("Mijn"), mine);
  EXPECT_EQ(FindViewByName("mijn"), nullptr);
  EXPECT_EQ(FindViewByName(lowVoltage->Naam), lowVoltage);
  // The other two standard views are not found by name.
  EXPECT_EQ(FindViewByName("Transport"), nullptr);
  EXPECT_EQ(FindViewByName("Distributie"), nullptr);
  EXPECT_EQ(FindViewByName("   "), nullptr);
  EXPECT_EQ(FindViewByName(""), nullptr);
  FreeUserViews();
  EXPECT_TRUE(UserViews.empty());
}

}  // namespace
}  // namespace weergavetekst_test
}  // namespace wexa
