// The pattern-time chart's data: which nodes are charted, the time axis per time kind, lines
// or points, the markers of evening and midday values and the voltage-limit lines.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/windows/network/patroongrafiek.h"
#include "core/windows/network/patroongrafiektest.h"
#include "platform/datetime.h"

namespace wexa {
namespace patroongrafiek_test {
namespace {

// CanConnectPoints gets the time of each step and whether it was computed, and tells whether the
// computed points may be joined by a line. What counts is a hole between two computed steps, not a
// missing step as such.
TEST(PatroonGrafiek, PointsAreJoinedOnlyWithoutGaps) {
  const double t0 = EncodeDate(2024, 3, 1);
  const double uur = 1.0 / 24;
  struct TGeval {
    const char* Naam;
    std::vector<double> Tijden;
    std::vector<bool> Berekend;
    bool Lijn;
  };
  // In the second case the hour t0 + 1 is not computed, so the computed moments t0, t0 + 2 and t0
  // + 3 hours leave a hole of two hours and no line is allowed. In the fourth only the steps 1 and
  // 2 remain, which are neighbours, so they may be joined. With nothing computed there is no hole
  // either, and the answer is true.
  const TGeval gevallen[] = {
      {"uren, alles berekend", {t0, t0 + uur, t0 + 2 * uur, t0 + 3 * uur}, {true, true, true, true}, true},
      {"uren, een gat van twee uur", {t0, t0 + uur, t0 + 2 * uur, t0 + 3 * uur}, {true, false, true, true}, false},
      {"items met een gat", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {true, true, true, true, false, true, true, true, true, true},
       false},
      {"items, gaten alleen aan de randen", {0, 1, 2, 3}, {false, true, true, false}, true},
      {"niets berekend", {0, 1}, {false, false}, true},
  };
  for (const TGeval& g : gevallen) EXPECT_EQ(CanConnectPoints(g.Tijden, g.Berekend), g.Lijn) << g.Naam;
  // The time axis holds either step numbers or moments counted in days. Small values such as 1 and
  // 999 must pass for numbers, a date in 2024 for a moment, and an empty list for no moments.
  EXPECT_FALSE(HasDateTimes({}));
  EXPECT_FALSE(HasDateTimes({1, 999}));
  EXPECT_TRUE(HasDateTimes({t0}));
}

// A network with one sheet and a low-voltage result whose limits are 207 and 242 V. Tests add
// nodes with Knoop and set the time kind, the year or moments and the computed steps themselves
// before they build a chart.
class Knopen : public testing::Test {
 protected:
  void SetUp() override {
    InitializeModelGlobals();
    n = CreateNetwork();
    blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    n->LSResult = new TLSNetwerkResult();
    n->LSResult->CalculationOptions.LS_Umin = 207;
    n->LSResult->CalculationOptions.LS_Umax = 242;
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  // Makes a node that meets the conditions for being charted: drawn on the sheet, selected, and
  // marked as holding bLS results. umin and umax hold one value per step of the run, so they must
  // be as long as Berekend, unless a test wants the range error.
  TKnooppunt* Knoop(const std::string& naam, std::vector<float> umin, std::vector<float> umax) {
    TKnooppunt* k = CreateNode(n);
    k->Naam = naam;
    AddNodePresentation(k, blad, 0, 0);
    k->Selected = true;
    k->LSResult = new TLSKnoopResult();
    k->LSResult->Umin = std::move(umin);
    k->LSResult->Umax = std::move(umax);
    k->Resultaten.Include(bLS);
    n->KnoopLijst.push_back(k);
    return k;
  }
  TNetwerk* n = nullptr;
  TSheet* blad = nullptr;
};

TEST_F(Knopen, EveningAndMiddayPerSelectedNodeWithLimitLines) {
  n->LSSubResultaat = sbLSperiode;
  n->LSResult->Control.Jaar = 3;
  n->LSResult->Berekend = {true, true, true, true};
  Knoop("A", {210, 212, 214, 216}, {240, 238, 236, 234});
  TKnooppunt* b = Knoop("B", {220, 221, 222, 223}, {230, 230, 230, 230});
  // If C were charted it would add two series, and its 1 V would become the lowest value of the
  // chart, so both the count and the limit lines depend on its being left out.
  TKnooppunt* c = Knoop("C", {1, 1, 1, 1}, {1, 1, 1, 1});
  c->Selected = false;  // not selected: not charted
  TPatroonGrafiek g;
  // Entry 2 gives two series per node: first Umin as the evening value with the marker up, then
  // Umax as the midday value with the marker down. Two selected nodes therefore make four series,
  // and Reeksen[1] starts at A's Umax of 240.
  BuildNodeChart(*n, blad, 2, g);
  EXPECT_TRUE(g.Iets);
  EXPECT_EQ(g.WaardeTitel, "U,avond en middag (V)");
  EXPECT_EQ(g.Tijd.Titel, "jaar");
  EXPECT_EQ(g.Tijd.Min, 0);
  EXPECT_EQ(g.Tijd.Max, 3);
  ASSERT_EQ(g.Reeksen.size(), 4u);
  EXPECT_EQ(g.Reeksen[0].Titel, "A");
  EXPECT_TRUE(g.Reeksen[0].MarkeringOp);
  EXPECT_FALSE(g.Reeksen[1].MarkeringOp);
  EXPECT_TRUE(g.Reeksen[0].Lijn);
  EXPECT_EQ(g.Reeksen[0].Punten.size(), 4u);
  EXPECT_EQ(g.Reeksen[0].Punten[3].X, 3);
  EXPECT_FLOAT_EQ(g.Reeksen[1].Punten[0].Y, 240);
  EXPECT_TRUE(g.Grenslijnen);  // extremes 210 and 240 against 207 and 242
  EXPECT_EQ(g.Umax, 242);
  // Extremes 100 and 240: no limit lines.
  b->LSResult->Umin[0] = 100;
  // The same g is passed again, so a build has to replace all that an earlier one left:
  // Grenslijnen goes from true to false here, and below the four series become two.
  BuildNodeChart(*n, blad, 2, g);
  EXPECT_FALSE(g.Grenslijnen);
  // Midday only: one series per node, marker down.
  BuildNodeChart(*n, blad, 1, g);
  ASSERT_EQ(g.Reeksen.size(), 2u);
  EXPECT_FALSE(g.Reeksen[1].MarkeringOp);
}

TEST_F(Knopen, TimeAxisPerTimeKindAndStepsNotComputedLeaveNoPoint) {
  // Year 0 of a yearly kind: the axis around 0.
  n->LSSubResultaat = sbLS;
  // The axis of a yearly kind runs from 0 to Jaar. With year 0 both ends would coincide, so it is
  // widened to -0.1 and 0.1.
  n->LSResult->Control.Jaar = 0;
  n->LSResult->Berekend = {true};
  Knoop("A", {215}, {235});
  TPatroonGrafiek g;
  BuildNodeChart(*n, blad, 0, g);
  EXPECT_DOUBLE_EQ(g.Tijd.Min, -0.1);
  EXPECT_DOUBLE_EQ(g.Tijd.Max, 0.1);
  // Profile moments an hour apart with one not computed: points at their moments, no lines.
  n->LSSubResultaat = sbLSprofiel;
  const double t0 = EncodeDate(2024, 3, 1);
  n->LSResult->Control.ProfielTijden = {t0, t0 + 1.0 / 24, t0 + 2.0 / 24};
  n->LSResult->Berekend = {true, false, true};
  // The values stay indexed by step: 216 belongs to the moment that was not computed and still
  // takes its place in the array, though it gives no point.
  n->KnoopLijst[0]->LSResult->Umin = {215, 216, 217};
  BuildNodeChart(*n, blad, 0, g);
  EXPECT_EQ(g.WaardeTitel, "Umin (V)");
  EXPECT_EQ(g.Tijd.Titel, "tijd");
  EXPECT_TRUE(g.Tijd.DatumTijd);
  // The step is the hour between the moments of the run, although the two computed moments lie two
  // hours apart.
  EXPECT_DOUBLE_EQ(g.Tijd.Stap, 1.0 / 24);
  ASSERT_EQ(g.Reeksen.size(), 1u);
  EXPECT_FALSE(g.Reeksen[0].Lijn);
  ASSERT_EQ(g.Reeksen[0].Punten.size(), 2u);
  // The second point carries the third moment, because the skipped step does not shift later
  // points to an earlier time.
  EXPECT_DOUBLE_EQ(g.Reeksen[0].Punten[1].X, t0 + 2.0 / 24);
  // A result array shorter than the run's steps stops the build with a range error.
  n->KnoopLijst[0]->LSResult->Umin = {215};
  // Step 2 is computed, but the array now holds index 0 alone.
  EXPECT_THROW(BuildNodeChart(*n, blad, 0, g), std::out_of_range);
  // Nothing selected: the page stays hidden.
  n->KnoopLijst[0]->Selected = false;
  // Umin is still too short at this point, so a build that read the results of an unselected node
  // would throw here. It must also clear what the failed build left in g.
  BuildNodeChart(*n, blad, 0, g);
  EXPECT_FALSE(g.Iets);
  EXPECT_TRUE(g.Reeksen.empty());
}


// ---- Branches and elements ----

class TakkenEnElementen : public Knopen {
 protected:
  // The base set-up goes first, as it creates the network and the sheet used below. The two nodes
  // serve as ends for branches and as owner of the elements, and are deselected so that the branch
  // or element under test is what is selected.
  void SetUp() override {
    Knopen::SetUp();
    n->LSSubResultaat = sbLSperiode;
    n->LSResult->Control.Jaar = 2;
    n->LSResult->Berekend = {true, true, true};
    a = Knoop("A", {220, 221, 222}, {230, 231, 232});
    b = Knoop("B", {218, 219, 220}, {229, 230, 231});
    a->Selected = b->Selected = false;
  }
  // Makes a selected branch from a to b, drawn on the sheet, with three steps of results. Each
  // array starts with a different value (40, 45, -10, -1, 10, 1), so the first point of a series
  // tells which array was charted.
  TTak* Tak(uint8_t soort, const std::string& naam) {
    TTak* t = patroongrafiek_hulp::Gekozen(CreateBranch(n, soort, a, b), naam);
    n->TakLijst.push_back(t);
    AddBranchPresentation(t, blad);
    t->LSResult = new TLSTakResult();
    TLSTakResult& r = *t->LSResult;
    r.BelastinggraadMax = {40, 60, 80};
    r.BelastinggraadMin = {45, 50, 55};
    r.I1max = {-10, -20, -30};
    r.I1min = {-1, -2, -3};
    r.I2max = {10, 20, 30};
    r.I2min = {1, 2, 3};
    return t;
  }
  // Makes a selected element on node a. With opBlad false it gets no presentation but full
  // results, so that only its absence from the sheet can keep it out of a chart.
  TElement* Element(uint8_t soort, const std::string& naam, bool opBlad = true) {
    TElement* e = patroongrafiek_hulp::Gekozen(CreateElement(soort, a), naam);
    a->ElementLijst.push_back(e);
    if (opBlad) AddElementPresentation(e, blad);
    e->LSResult = new TLSElementResult();
    TLSElementResult& r = *e->LSResult;
    r.BelastinggraadMax = {50, 70, 90};
    r.BelastinggraadMin = {30, 35, 40};
    r.Imax = {5, 6, 7};
    r.Imin = {1, 2, 3};
    r.SoC = {20, 50, 80};
    r.Uachter = new TLSKnoopResult();
    r.Uachter->Umin = {215, 220, 225};
    r.Uachter->Umax = {230, 233, 235};
    return e;
  }
  // Puts name and marker of each series in one string, "^" for up and "v" for down, so that one
  // comparison checks which series there are, their order and their markers.
  std::vector<std::string> Titels(const TPatroonGrafiek& g) const {
    std::vector<std::string> t;
    for (const TGrafiekReeks& r : g.Reeksen) t.push_back(r.Titel + (r.MarkeringOp ? "^" : "v"));
    return t;
  }
  TKnooppunt *a = nullptr, *b = nullptr;
};

using V = std::vector<std::string>;

TEST_F(TakkenEnElementen, BranchEntriesChartTheirArraysAndALinkWithoutLimitOnlyItsCurrents) {
  Tak(tkKabel, "K");
  auto* link = static_cast<TLink*>(Tak(tkLink, "L"));
  // Without a limit there is nothing to express a loading against, so the loading entries 0, 3 and
  // 6 leave the link out while the current entries keep it.
  link->Beperkt = false;
  struct TRij {
    int32_t Entry;
    V Reeksen;
    double Eerste;  // the first point of the first series
    bool MinNul, MaxNul;
  };
  // Entries 0 to 2 chart the max arrays, 3 to 5 the min arrays and 6 to 8 both, branch by branch.
  // The zero end of the axis follows the sign: I1 is negative here, so entries 1, 4 and 7 have
  // zero as the maximum, and the others have it as the minimum.
  const TRij rijen[] = {
      {0, {"Kv"}, 40, true, false},
      {1, {"Kv", "Lv"}, -10, false, true},
      {2, {"Kv", "Lv"}, 10, true, false},
      {3, {"K^"}, 45, true, false},
      {4, {"K^", "L^"}, -1, false, true},
      {5, {"K^", "L^"}, 1, true, false},
      {6, {"Kv", "K^"}, 40, true, false},
      {7, {"Kv", "K^", "Lv", "L^"}, -10, false, true},
      {8, {"Kv", "K^", "Lv", "L^"}, 10, true, false},
  };
  const V namen = BranchChartEntries(*n);
  ASSERT_EQ(namen.size(), 9u);
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Entry);
    TPatroonGrafiek g;
    BuildBranchChart(*n, blad, r.Entry, g);
    EXPECT_TRUE(g.Iets);
    EXPECT_EQ(g.WaardeTitel, namen[static_cast<size_t>(r.Entry)]);
    EXPECT_EQ(Titels(g), r.Reeksen);
    ASSERT_EQ(g.Reeksen[0].Punten.size(), 3u);
    EXPECT_DOUBLE_EQ(g.Reeksen[0].Punten[0].Y, r.Eerste);
    EXPECT_DOUBLE_EQ(g.Reeksen[0].Punten[2].X, 2);
    EXPECT_EQ(g.MinNul, r.MinNul);
    EXPECT_EQ(g.MaxNul, r.MaxNul);
  }
  EXPECT_EQ(namen[6], "Belastinggraad,avond en middag (%)");
  n->LSSubResultaat = sbLSprofiel;
  EXPECT_EQ(BranchChartEntries(*n)[1], "I1max (A)");
}

// Iets can be true while Reeksen is empty, so code that shows the chart must not reach for the
// first series on the strength of Iets.
TEST_F(TakkenEnElementen, ASelectedThreeWindingTransformerShowsTheBranchPageAlone) {
  TKnooppunt* c = Knoop("C", {1, 1, 1}, {1, 1, 1});
  TDwTrafo* d = patroongrafiek_hulp::Gekozen(CreateThreeWindingTransformer(n, a, b, c), "D");
  n->DwTrafoLijst.push_back(d);
  TPatroonGrafiek g;
  BuildBranchChart(*n, blad, 0, g);
  EXPECT_FALSE(g.Iets);  // not shown on the sheet
  AddThreeWindingTransformerPresentation(d, blad);
  BuildBranchChart(*n, blad, 0, g);
  EXPECT_TRUE(g.Iets);
  EXPECT_TRUE(g.Reeksen.empty());
  EXPECT_FALSE(g.MinNul || g.MaxNul);  // no series: the axis stays automatic
}

TEST_F(TakkenEnElementen, ElementEntriesFilterByKind) {
  Element(ekBelasting, "Bel");
  Element(ekAansluiting, "Hc");
  auto* accu = Element(ekAccu, "Acc");
  Element(ekPV, "Pv", false);  // not on the sheet: charted nowhere
  struct TRij {
    int32_t Entry;
    V Reeksen;
    bool MinNul;
  };
  // The order of a pair differs: loading gives the max series before the min series (entry 4),
  // voltage gives Umin before Umax (entry 8). Voltages do not pin the axis at zero, since values
  // from 215 to 235 would be flattened against the top.
  const TRij rijen[] = {
      {0, {"Hcv", "Accv"}, true},                   // a load has no loading
      {1, {"Belv", "Hcv", "Accv"}, true},           // currents of every element
      {3, {"Bel^", "Hc^", "Acc^"}, true},
      {4, {"Hcv", "Hc^", "Accv", "Acc^"}, true},
      {6, {"Hc^"}, false},                          // voltages behind house connections only
      {8, {"Hc^", "Hcv"}, false},
      {9, {"Acc^"}, true},                          // the state of charge of batteries
  };
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Entry);
    TPatroonGrafiek g;
    BuildElementChart(*n, blad, r.Entry, g);
    EXPECT_TRUE(g.Iets);
    EXPECT_EQ(Titels(g), r.Reeksen);
    EXPECT_EQ(g.MinNul, r.MinNul);
  }
  // In the yearly kinds the state of charge has no caption, and can still be chosen.
  EXPECT_EQ(ElementChartEntries(*n)[9], "");
  n->LSSubResultaat = sbLSprofiel;
  EXPECT_EQ(ElementChartEntries(*n)[9], "SoC (%)");
  n->LSSubResultaat = sbLSperiode;
  // A result array shorter than the run's steps stops the build, keeping what came before.
  accu->LSResult->Imax = {1};
  TPatroonGrafiek g;
  EXPECT_THROW(BuildElementChart(*n, blad, 1, g), std::out_of_range);
  // "Accv" is in the list although its values ran out: the series is added before its points are
  // complete, so after the exception g can end in a partly filled series.
  EXPECT_EQ(Titels(g), (V{"Belv", "Hcv", "Accv"}));
}

}  // namespace
}  // namespace patroongrafiek_test
}  // namespace wexa
