#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaarttour.h"
#include "eigenmap.h"
#include "platform/uifake.h"

namespace wexa {
namespace kaarttour_test {
namespace {

namespace fs = std::filesystem;

// A network with selected, visible nodes at the given places.
class Tour : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    net = CreateNetwork();
    blad = CreateSheet(net);
    net->SheetLijst.push_back(blad);
  }
  void TearDown() override {
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
  TKnooppunt* Knoop(double gx, double gy, const std::string& naam = {}, bool geselecteerd = true) {
    TKnooppunt* k = CreateNode(net);
    AddNodePresentation(k, blad, 0, 0);
    net->KnoopLijst.push_back(k);
    k->Naam = naam.empty() ? "K" + std::to_string(net->KnoopLijst.size()) : naam;
    k->ID = "id" + std::to_string(net->KnoopLijst.size());
    k->GX = gx, k->GY = gy;
    k->Selected = geselecteerd;
    return k;
  }
  TNetwerk* net = nullptr;
  TSheet* blad = nullptr;
};

double BruteForce(const std::vector<std::vector<double>>& m, int32_t n) {
  std::vector<int32_t> p;
  for (int32_t i = 2; i <= n; ++i) p.push_back(i);
  double beste = 1e300;
  do {
    double s = m[1][static_cast<size_t>(p.front())] + m[static_cast<size_t>(p.back())][1];
    for (size_t i = 0; i + 1 < p.size(); ++i) s += m[static_cast<size_t>(p[i])][static_cast<size_t>(p[i + 1])];
    beste = std::min(beste, s);
  } while (std::next_permutation(p.begin(), p.end()));
  return beste;
}

TEST_F(Tour, AnnealingFindsTheShortestRoundTripOnSmallCases) {
  for (const uint32_t zaad : {1u, 2u, 3u, 4u, 5u}) {
    std::mt19937 gen(zaad);
    std::uniform_real_distribution<double> plek(0, 1000);
    TTourPlanner t;
    t.Bestand.clear();  // no working data in the folder the test runs in
    t.TourPoints.emplace_back();
    for (int i = 0; i < 8; ++i) {
      TTourPunt p;
      p.GX = 150000 + plek(gen), p.GY = 460000 + plek(gen);
      t.TourPoints.push_back(p);
    }
    t.BuildStraightLineMatrix();
    std::mt19937_64 rng(zaad);
    ASSERT_TRUE(t.AnnealTour(rng));
    EXPECT_NEAR(t.TourKosten(), BruteForce(t.TourMatrix, 8), 1e-6) << "seed " << zaad;
    // Still every point once.
    std::set<int32_t> gezien;
    for (size_t i = 1; i < t.TourPoints.size(); ++i) gezien.insert(t.TourPoints[i].Index);
    EXPECT_EQ(gezien.size(), 8u);
  }
}

TEST_F(Tour, TheRunCollectsRoutesAndWritesItsWorkingData) {
  // A node named like the start point, one without coordinates, one not selected.
  Knoop(155000, 463000, "Vertrekpunt");
  Knoop(155400, 463000);
  Knoop(0, 463300, "Zonder");
  Knoop(155400, 463400);
  Knoop(155000, 463400, "Uit", false);
  Knoop(155200, 463600);
  const test::TEigenMap eigen("tour");
  const fs::path bestand = eigen.Path() / "tour.txt";
  TTourPlanner t;
  t.Bestand = bestand.string();
  std::map<std::pair<int32_t, int32_t>, int> gevraagd;  // answered pairs, either way round
  t.RouteTijd = [&](const TTourPunt& a, const TTourPunt& b) -> std::optional<double> {
    if ((b.Naam == "K6" && a.IsStart()) || (a.Naam == "K6" && b.IsStart())) return std::nullopt;  // fails
    ++gevraagd[{std::min(a.Index, b.Index), std::max(a.Index, b.Index)}];
    return std::hypot(a.GX - b.GX, a.GY - b.GY) / 10;
  };
  const auto tour = t.PlanTour(*net, 154900, 462900);
  ASSERT_TRUE(tour);
  // The start point first and last, found by identity; every placed node once.
  ASSERT_EQ(tour->size(), 6u);
  EXPECT_TRUE(tour->front().IsStart());
  EXPECT_TRUE(tour->back().IsStart());
  EXPECT_EQ(tour->front().Naam, "Vertrekpunt");
  std::set<std::string> namen;
  for (size_t i = 1; i + 1 < tour->size(); ++i) {
    EXPECT_FALSE((*tour)[i].IsStart());
    namen.insert((*tour)[i].Naam);
  }
  EXPECT_EQ(namen, (std::set<std::string>{"Vertrekpunt", "K2", "K4", "K6"}));
  ASSERT_EQ(t.UnplacedTourNodes.size(), 1u);
  EXPECT_EQ(t.UnplacedTourNodes[0]->Naam, "Zonder");
  // An answered pair is not asked again (the answer fills both directions); with five points
  // the two neighbours on each side are every other point.
  EXPECT_EQ(gevraagd.size(), 9u);
  for (const auto& [paar, n] : gevraagd) EXPECT_EQ(n, 1) << paar.first << "-" << paar.second;
  // The file: straight matrix, order, routed matrix, order, each followed by an empty line.
  std::ifstream f(bestand);
  std::vector<std::string> regels;
  for (std::string r; std::getline(f, r);) regels.push_back(r);
  ASSERT_EQ(regels.size(), 4u * 6u);
  for (const size_t leeg : {5u, 11u, 17u, 23u}) EXPECT_TRUE(regels[leeg].empty()) << leeg;
  EXPECT_EQ(regels[1].substr(0, 10), "141\t0\t400\t");
  EXPECT_EQ(std::count(regels[12].begin(), regels[12].end(), '\t'), 5);
  // The failed pair stays unknown in both directions.
  int32_t onbekend = 0;
  for (size_t r = 12; r < 17; ++r)
    for (size_t p = regels[r].find("9999"); p != std::string::npos; p = regels[r].find("9999", p + 1)) ++onbekend;
  EXPECT_EQ(onbekend, 2);
  // The table names the left-out node and lists the tour.
  const TTabel tab = t.TourTabel();
  EXPECT_EQ(tab.Titel, "Traveling salesman");
  ASSERT_EQ(tab.Beschrijving.Count(), 3);
  EXPECT_EQ(tab.Beschrijving[2], "- Zonder (id3)");
  ASSERT_EQ(tab.Kolommen.size(), 4u);
  EXPECT_EQ(tab.Kolommen[2].Soort, 'R');
  EXPECT_EQ(tab.Cellen[0].size(), 6u);
  EXPECT_EQ(tab.Cellen[0][0], "Vertrekpunt");
  EXPECT_EQ(tab.Cellen[1][0], "");
}

TEST_F(Tour, SmallSelectionsAndACancelledRun) {
  TTourPlanner t;
  t.Bestand.clear();
  Knoop(155000, 463000);
  EXPECT_FALSE(t.PlanTour(*net, 155100, 463100));  // one node
  Knoop(155200, 463000);
  // Two nodes: the only round trip, which the annealing cannot draw a move for.
  const auto drie = t.PlanTour(*net, 155100, 463100);
  ASSERT_TRUE(drie);
  EXPECT_EQ(drie->size(), 4u);
  // The progress window's Cancel stops the run: nothing comes back.
  for (int i = 0; i < 30; ++i) Knoop(155000 + 10.0 * i, 463050 + (i % 7) * 13.0);
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  std::atomic<int> gevraagd{0};
  t.RouteTijd = [&](const TTourPunt&, const TTourPunt&) -> std::optional<double> {
    ++gevraagd;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 1.0;
  };
  ui.CancelProgressAfter(2);
  EXPECT_FALSE(PlanTourMetVoortgang(t, *net, 155100, 463100));
  EXPECT_EQ(ui.ProgressDepth, 0);
  EXPECT_LT(gevraagd.load(), 8 * 32);
  // Uncancelled it finishes with every node.
  TScriptedUserInterface ui2;
  TUserInterfaceScope scope2(ui2);
  t.RouteTijd = nullptr;
  const auto tour = PlanTourMetVoortgang(t, *net, 155100, 463100);
  ASSERT_TRUE(tour);
  EXPECT_EQ(tour->size(), 34u);
  EXPECT_GT(ui2.ProgressPolls, 0);
}

}  // namespace
}  // namespace kaarttour_test
}  // namespace wexa
