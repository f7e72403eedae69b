// The pattern-time chart's data: which nodes are charted, the time axis per time kind, lines
// or points, the markers of evening and midday values and the voltage-limit lines.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/windows/network/patroongrafiek.h"
#include "platform/datetime.h"

namespace wexa {
namespace patroongrafiek_test {
namespace {

TEST(PatroonGrafiek, PointsAreJoinedOnlyWithoutGaps) {
  const double t0 = EncodeDate(2024, 3, 1);
  const double uur = 1.0 / 24;
  struct TGeval {
    const char* Naam;
    std::vector<double> Tijden;
    std::vector<bool> Berekend;
    bool Lijn;
  };
  const TGeval gevallen[] = {
      {"uren, alles berekend", {t0, t0 + uur, t0 + 2 * uur, t0 + 3 * uur}, {true, true, true, true}, true},
      {"uren, een gat van twee uur", {t0, t0 + uur, t0 + 2 * uur, t0 + 3 * uur}, {true, false, true, true}, false},
      {"items met een gat", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {true, true, true, true, false, true, true, true, true, true},
       false},
      {"items, gaten alleen aan de randen", {0, 1, 2, 3}, {false, true, true, false}, true},
      {"niets berekend", {0, 1}, {false, false}, true},
  };
  for (const TGeval& g : gevallen) EXPECT_EQ(CanConnectPoints(g.Tijden, g.Berekend), g.Lijn) << g.Naam;
  EXPECT_FALSE(HasDateTimes({}));
  EXPECT_FALSE(HasDateTimes({1, 999}));
  EXPECT_TRUE(HasDateTimes({t0}));
}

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
  TKnooppunt* c = Knoop("C", {1, 1, 1, 1}, {1, 1, 1, 1});
  c->Selected = false;  // not selected: not charted
  TPatroonGrafiek g;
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
  n->KnoopLijst[0]->LSResult->Umin = {215, 216, 217};
  BuildNodeChart(*n, blad, 0, g);
  EXPECT_EQ(g.WaardeTitel, "Umin (V)");
  EXPECT_EQ(g.Tijd.Titel, "tijd");
  EXPECT_TRUE(g.Tijd.DatumTijd);
  EXPECT_DOUBLE_EQ(g.Tijd.Stap, 1.0 / 24);
  ASSERT_EQ(g.Reeksen.size(), 1u);
  EXPECT_FALSE(g.Reeksen[0].Lijn);
  ASSERT_EQ(g.Reeksen[0].Punten.size(), 2u);
  EXPECT_DOUBLE_EQ(g.Reeksen[0].Punten[1].X, t0 + 2.0 / 24);
  // A result array shorter than the run's steps stops the build with a range error.
  n->KnoopLijst[0]->LSResult->Umin = {215};
  EXPECT_THROW(BuildNodeChart(*n, blad, 0, g), std::out_of_range);
  // Nothing selected: the page stays hidden.
  n->KnoopLijst[0]->Selected = false;
  BuildNodeChart(*n, blad, 0, g);
  EXPECT_FALSE(g.Iets);
  EXPECT_TRUE(g.Reeksen.empty());
}

}  // namespace
}  // namespace patroongrafiek_test
}  // namespace wexa
