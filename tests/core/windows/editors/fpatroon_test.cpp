// The pattern editor's and the growth dialog's logic: the grid laid out by the kind, an
// untouched pattern left exactly as it was, cells read back and refused, the chart of the
// cells, and the growth's name, kind and rate.
#include "core/windows/editors/fpatroon.h"

#include <cmath>

#include "core/model/gedeeld.h"
#include "core/model/kopieren.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/windows/editors/fgroei.h"
#include "editorsopzet.h"
#include "platform/vertaal.h"

namespace wexa::editors_test {
namespace {

// Runs the pattern and growth dialogs' logic from load to stored result. The fixture makes a fresh
// pattern for each test; Open loads it with Setup and then FormShow, and OK runs the confirm step
// and returns whether it was accepted. In between, a test edits cells or chooses a kind and calls
// the matching handler itself, then compares the dialog with the stored pattern. Messages are
// answered by a scripted user interface, so an answer has to be queued before the step that asks
// for it.
class Patroon : public EditorsTest {
 protected:
  void SetUp() override {
    EditorsTest::SetUp();
    patroon = CreateLoadPattern(nullptr);
    patroon->Nr = 3;
    patroon->Naam = "Wonen";
  }
  void TearDown() override {
    // The pattern was created without a network, so the fixture itself has to free it.
    FreeLoadPattern(patroon);
    EditorsTest::TearDown();
  }
  void Open() {
    d.Setup(*patroon, true);
    d.FormShow();
  }
  bool OK() {
    // Each attempt gets a new pass object, so an earlier refusal cannot make a later OK fail.
    TOkGang ok;
    d.OkButtonClick(ok);
    return ok.Ok();
  }
  TPatroon* patroon = nullptr;
  TPatroonDialoog d;
};

TEST_F(Patroon, ANewPatternOpensFreeWithItsValuesAndAFlatChartFromZero) {
  Open();
  EXPECT_EQ(d.Soort.Index, 0);
  ASSERT_EQ(d.Waarden.Rijen(), 250);
  // Cells are addressed as column, row, both counted from 1; the header arrays count from 0.
  EXPECT_EQ(d.Waarden.Cel(1, 250), "1");
  EXPECT_TRUE(d.Aantal.Zichtbaar);
  EXPECT_FALSE(d.Factoren.Zichtbaar);
  const TPatroonEditorGrafiek g = d.Grafiek();
  ASSERT_EQ(g.Series[0].Punten.size(), 250u);
  EXPECT_TRUE(g.MinNul);
  EXPECT_FALSE(g.Series[1].Actief);
}

TEST_F(Patroon, AnUntouchedPatternStaysExactlyAsItWas) {
  for (const int16_t soort : {int16_t(0), int16_t(-168), int16_t(-180), int16_t(-3456), int16_t(17)}) {
    SCOPED_TRACE(soort);
    patroon->PatroonType->Soort = soort;
    // Fractions such as 0.4333... for i = 1 do not survive a rounded display, so writing back the
    // shown text would break the equality below.
    for (int i = 1; i <= PatroonWaardenCount; ++i) patroon->PatroonType->f[i] = 0.1 + 1.0 / (i + 2.0);
    TPatroon voor{};
    // The reference copy has its own block of values; if it shared the pattern's, the comparison
    // would hold whatever OK wrote.
    voor.PatroonType = new TPatroonType;
    CopyLoadPattern(*patroon, voor);
    Open();
    ASSERT_TRUE(OK());
    EXPECT_TRUE(*patroon->PatroonType == *voor.PatroonType);
    EXPECT_EQ(patroon->PatroonType->Soort, soort);
    delete voor.PatroonType;
  }
}

TEST_F(Patroon, StoredKindsOpenLaidOutAndKindsChosenAreStored) {
  struct TGeval {
    int16_t soort;
    int32_t index, kolommen, rijen;
  };
  // A negative kind is a fixed layout of that many values: -144 is 3 columns of 48 rows. For -180
  // the grid holds 7 x 24 = 168 and the other 12 are the month factors. A positive kind is a free
  // count, cut here from 300 to 250, and -5, which matches no layout, opens as free with 5 rows.
  for (const TGeval g : {TGeval{300, 0, 1, 250}, {-5, 0, 1, 5}, {-24, 1, 1, 24}, {-144, 5, 3, 48}, {-168, 7, 7, 24},
                         {-180, 8, 7, 24}, {-1728, 11, 36, 48}}) {
    SCOPED_TRACE(g.soort);
    patroon->PatroonType->Soort = g.soort;
    Open();
    EXPECT_EQ(d.Soort.Index, g.index);
    EXPECT_EQ(d.Waarden.Kolommen(), g.kolommen);
    EXPECT_EQ(d.Waarden.Rijen(), g.rijen);
  }
  // This still looks at the last case, -1728: 48 rows make half-hour steps, and 36 columns are
  // three for each month, so header 3 is the first of February.
  EXPECT_EQ(d.Waarden.Rijkoppen[0], "0:30");
  EXPECT_EQ(d.Waarden.Kolomkoppen[3], Vertaal("feb, wd"));

  patroon->PatroonType->Soort = 250;
  Open();
  d.Soort.Kies(7);
  d.SoortComboBoxClick();
  ASSERT_EQ(d.Waarden.Kolommen(), 7);
  // A row is named by the end of its hour, so the 24th reads 24:00 and not 23:00.
  EXPECT_EQ(d.Waarden.Rijkoppen[23], "24:00");
  ASSERT_TRUE(OK());
  EXPECT_EQ(patroon->PatroonType->Soort, -168);

  // The week with month factors: a factor grid of twelve and its series on the chart.
  d.Soort.Kies(8);
  d.SoortComboBoxClick();
  EXPECT_TRUE(d.Factoren.Zichtbaar);
  EXPECT_EQ(d.Factoren.Kolommen(), 12);
  const TPatroonEditorGrafiek g = d.Grafiek();
  EXPECT_TRUE(g.Series[1].Actief);
  EXPECT_EQ(g.Series[1].Punten.back().X, 12);
  // The month kinds: twelve weeks of hours.
  d.Soort.Kies(10);
  d.SoortComboBoxClick();
  const TPatroonEditorGrafiek m = d.Grafiek();
  for (const TPatroonGrafiekSerie& s : m.Series) {
    EXPECT_TRUE(s.Actief);
    EXPECT_EQ(s.Punten.size(), 168u);
  }
}

TEST_F(Patroon, CellsAreReadWithEitherDecimalSignAndABadOneKeepsTheDialogOpen) {
  patroon->PatroonType->Soort = -72;
  Open();
  d.Waarden.Cel(1, 1) = "1,5";
  d.Waarden.Cel(2, 1) = "1.5";
  d.Waarden.Cel(1, 5) = "";
  // A second doubtful cell further on; the refusal must still point at the empty one in column 1,
  // row 5.
  d.Waarden.Cel(3, 7) = "1.234,5";
  EXPECT_FALSE(OK());
  EXPECT_EQ(d.FoutRaster, 0);
  EXPECT_EQ(d.FoutKolom, 1);
  EXPECT_EQ(d.FoutRij, 5);
  EXPECT_TRUE(ui.Asked.empty());  // no message for a cell
  // Cell (1, 1) already held a valid 1,5, so the whole grid has to be read before anything is
  // stored.
  EXPECT_EQ(patroon->PatroonType->f[1], 1);  // nothing written

  d.Waarden.Cel(1, 5) = "0,8";
  d.Waarden.Cel(3, 7) = "2";
  ASSERT_TRUE(OK());
  EXPECT_EQ(patroon->PatroonType->f[1], 1.5);
  // Values are stored column after column: column 2, row 1 of a 24-row grid is f[(2 - 1) * 24 + 1]
  // = f[25].
  EXPECT_EQ(patroon->PatroonType->f[25], 1.5);
  EXPECT_EQ(patroon->PatroonType->f[5], 0.8);

  // A value of 12 is read but the pattern check refuses it.
  Open();
  d.Waarden.Cel(1, 1) = "12";
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK());
  EXPECT_THAT(ui.Asked.back().Text, testing::HasSubstr(Vertaal("Grootste profielwaarde")));
  EXPECT_EQ(patroon->PatroonType->f[1], 1.5);
}

TEST_F(Patroon, TheCountAddsStoredValuesAndAnotherKindDropsWhatWasTyped) {
  patroon->PatroonType->Soort = 10;
  for (int i = 1; i <= 20; ++i) patroon->PatroonType->f[i] = i / 10.0;
  Open();
  ASSERT_EQ(d.Waarden.Rijen(), 10);
  // Only 10 values are in use but 20 are filled, so raising the count brings up what was stored
  // behind them: row 15 shows 15 / 10 = 1.5.
  d.AantalWaardenChange("20");
  ASSERT_EQ(d.Waarden.Rijen(), 20);
  EXPECT_EQ(d.Waarden.Cel(1, 15), FormatFloatAuto(1.5));
  // Text that is no number leaves the grid at its 20 rows.
  d.AantalWaardenChange("twintig");
  EXPECT_EQ(d.Waarden.Rijen(), 20);

  d.Waarden.Cel(1, 1) = "3";
  d.Soort.Kies(1);
  d.SoortComboBoxClick();
  d.Soort.Kies(0);
  d.SoortComboBoxClick();
  // Going to another kind and back reads the stored pattern again, so the typed 3 gives way to
  // f[1] = 0.1.
  EXPECT_EQ(d.Waarden.Cel(1, 1), FormatFloatAuto(0.1));
}

TEST_F(Patroon, APastedWeekSurvivesOKSaveAndReopen) {
  TKleinNet k;
  k.Knoop("A", 0.4);
  TPatroon* p = CreateLoadPattern(&k.net);
  p->Naam = "Week";
  k.net.PatroonLijst.push_back(p);
  d.Setup(*p, true);
  d.FormShow();
  d.Soort.Kies(7);
  d.SoortComboBoxClick();
  std::string week;
  for (int r = 1; r <= 24; ++r) {
    // Tabs part the columns and line ends the rows, as in a copied sheet, and 24 x 7 cells fill
    // the grid exactly.
    for (int c = 1; c <= 7; ++c) week += (c > 1 ? "\t" : "") + FormatFloatAuto(0.01 * r + 0.1 * c);
    week += "\r\n";
  }
  ASSERT_TRUE(PlakInRaster(d.Waarden, 1, 1, week));
  EXPECT_TRUE(d.Waarden.Gewijzigd[23]);
  TOkGang ok;
  d.OkButtonClick(ok);
  ASSERT_TRUE(ok.Ok());
  const std::string bestand = (map_ / "week.wnf").string();
  ASSERT_TRUE(SaveNetworkFile(k.net, bestand, 0, true));
  TNetworkHolder terug;
  TStringList meldingen;
  ASSERT_EQ(OpenNetworkFile(*terug, bestand, meldingen), OpenNetworkFileRead) << meldingen.Text();
  ASSERT_EQ(terug->PatroonLijst.size(), 1u);
  const TPatroonType& t = *terug->PatroonLijst.front()->PatroonType;
  EXPECT_EQ(t.Soort, -168);
  EXPECT_DOUBLE_EQ(t.f[1], 0.11);
  // Column 7 starts after 6 x 24 = 144 values, so this is f[168], the last one: 0.01 x 24 + 0.1 x
  // 7 = 0.94.
  EXPECT_DOUBLE_EQ(t.f[6 * 24 + 24], 0.94);
}

TEST_F(Patroon, TheGrowthDialogWritesNameKindAndRateOnceItsCheckPasses) {
  TGroei* g = CreateLoadGrowth(nullptr);
  g->Nr = 4;
  TGroeiDialoog dg;
  dg.Setup(*g, true);
  dg.FormShow();
  EXPECT_EQ(dg.Naam.Tekst, "");
  EXPECT_EQ(dg.GroeiSoort.Index, 0);
  TOkGang leeg;
  ui.AnswerMessage(mrCancel);
  dg.OkButtonClick(leeg);  // an empty name: the check refuses
  EXPECT_FALSE(leeg.Ok());
  dg.Naam.Tekst = "Naam van vijfentwintig xx";
  dg.GroeiSoort.Kies(1);
  dg.Groei.Typ("10,5");
  TOkGang teGroot;
  ui.AnswerMessage(mrCancel);
  dg.OkButtonClick(teGroot);
  EXPECT_FALSE(teGroot.Ok());
  // The name was valid by now but the rate was refused, so neither may have been written.
  EXPECT_EQ(g->Naam, "");
  dg.Groei.Typ("2,5");
  TOkGang ok;
  dg.OkButtonClick(ok);
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(g->Naam, "Naam van vijfentwintig xx");
  EXPECT_EQ(g->GroeiSoort, bgLineair);
  EXPECT_EQ(g->Groei[1], 2.5);
  // A rate shown as stored and left untouched goes back exactly.
  g->Groei[1] = 1.0 / 3.0;
  dg.Setup(*g, true);
  dg.FormShow();
  // The name stored above has exactly 25 characters, and the edit's limit follows it.
  EXPECT_EQ(dg.Naam.MaxLengte, 25);  // a stored name longer than 20 is shown whole
  TOkGang weer;
  dg.OkButtonClick(weer);
  ASSERT_TRUE(weer.Ok());
  EXPECT_EQ(g->Groei[1], 1.0 / 3.0);
  FreeLoadGrowth(g);
}

}  // namespace
}  // namespace wexa::editors_test
