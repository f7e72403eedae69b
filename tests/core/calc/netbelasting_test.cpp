#include "core/calc/netbelasting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/calc/lfresultaten.h"
#include "core/calc/loadflow.h"
#include "core/calc/lsverwerking.h"
#include "core/calc/reducties.h"
#include "core/editing/topologie.h"
#include "core/model/vrijgeven.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/model/calcoptions.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/texthelpers.h"
#include "core/windows/detail/detailinfo.h"
#include "platform/recordingcanvas.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace netbelasting_test {
namespace {

using ls_test::TLSNet;

template <class A>
void SameArray(const A& a, const A& b, const std::string& what) {
  using T = std::decay_t<decltype(a[0])>;
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if constexpr (std::is_same_v<T, float>) {
      EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(float)), 0) << what << " at " << i << ": " << a[i] << " " << b[i];
    } else {
      EXPECT_TRUE(a[i] == b[i]) << what << " at " << i;
    }
  }
}

void SameVoltages(const TLSKnoopResult* a, const TLSKnoopResult* b, const std::string& what) {
  ASSERT_EQ(a == nullptr, b == nullptr) << what;
  if (a == nullptr) return;
  SameArray(a->Umin, b->Umin, what + ".Umin");
  SameArray(a->dUmin, b->dUmin, what + ".dUmin");
  SameArray(a->dVmin, b->dVmin, what + ".dVmin");
  SameArray(a->Uhmin, b->Uhmin, what + ".Uhmin");
  SameArray(a->Umax, b->Umax, what + ".Umax");
  SameArray(a->dUmax, b->dUmax, what + ".dUmax");
  SameArray(a->dVmax, b->dVmax, what + ".dVmax");
  SameArray(a->Uhmax, b->Uhmax, what + ".Uhmax");
  EXPECT_EQ(a->OnderspanningsAantal, b->OnderspanningsAantal) << what;
  EXPECT_EQ(a->OverspanningsAantal, b->OverspanningsAantal) << what;
}

// Every network-loading array and total of two runs on equal networks, bit for bit.
void SameResults(const TNetwerk& x, const TNetwerk& y) {
  ASSERT_NE(x.LSResult, nullptr);
  ASSERT_NE(y.LSResult, nullptr);
  SameArray(x.LSResult->Berekend, y.LSResult->Berekend, "Berekend");
  for (std::size_t n = 0; n < x.KnoopLijst.size(); ++n) {
    const TKnooppunt& a = *x.KnoopLijst[n];
    const TKnooppunt& b = *y.KnoopLijst[n];
    SameVoltages(a.LSResult, b.LSResult, a.Naam);
    for (std::size_t k = 0; k < a.ElementLijst.size(); ++k) {
      const TLSElementResult* p = a.ElementLijst[k]->LSResult;
      const TLSElementResult* q = b.ElementLijst[k]->LSResult;
      ASSERT_EQ(p == nullptr, q == nullptr);
      if (p == nullptr) continue;
      const std::string w = a.Naam + "." + a.ElementLijst[k]->Naam;
      for (auto [u, v, name] : {std::tuple{&p->Imax, &q->Imax, "Imax"}, {&p->Ihmax, &q->Ihmax, "Ihmax"},
                                {&p->Pkabelverlies, &q->Pkabelverlies, "Pkabelverlies"},
                                {&p->Paccuinverterverlies, &q->Paccuinverterverlies, "Paccu"},
                                {&p->BelastinggraadMax, &q->BelastinggraadMax, "BgMax"}, {&p->Imin, &q->Imin, "Imin"},
                                {&p->Ihmin, &q->Ihmin, "Ihmin"}, {&p->BelastinggraadMin, &q->BelastinggraadMin, "BgMin"},
                                {&p->Iaanymax, &q->Iaanymax, "Ia"}, {&p->Ibanymax, &q->Ibanymax, "Ib"},
                                {&p->Icanymax, &q->Icanymax, "Ic"}, {&p->SoC, &q->SoC, "SoC"}})
        SameArray(*u, *v, w + "." + name);
      SameArray(p->OndervoedMax, q->OndervoedMax, w + ".OndervoedMax");
      SameArray(p->InverterUit, q->InverterUit, w + ".InverterUit");
      SameVoltages(p->Uachter, q->Uachter, w + ".Uachter");
      EXPECT_EQ(p->Starting, q->Starting);
      EXPECT_EQ(std::memcmp(&p->Ekabelverlies, &q->Ekabelverlies, sizeof(double)), 0) << w;
      EXPECT_EQ(std::memcmp(&p->Eaccuinverterverlies, &q->Eaccuinverterverlies, sizeof(double)), 0) << w;
    }
  }
  for (std::size_t k = 0; k < x.TakLijst.size(); ++k) {
    const TLSTakResult* p = x.TakLijst[k]->LSResult;
    const TLSTakResult* q = y.TakLijst[k]->LSResult;
    ASSERT_EQ(p == nullptr, q == nullptr);
    if (p == nullptr) continue;
    const std::string w = x.TakLijst[k]->Naam;
    for (auto [u, v, name] :
         {std::tuple{&p->I1max, &q->I1max, "I1max"}, {&p->I2max, &q->I2max, "I2max"}, {&p->Smax, &q->Smax, "Smax"},
          {&p->Pverlies, &q->Pverlies, "Pverlies"}, {&p->I1min, &q->I1min, "I1min"}, {&p->Smin, &q->Smin, "Smin"},
          {&p->BelastinggraadMax, &q->BelastinggraadMax, "BgMax"}, {&p->Iaanymax, &q->Iaanymax, "Ia"},
          {&p->I1hmax, &q->I1hmax, "I1hmax"}, {&p->I2hmax, &q->I2hmax, "I2hmax"}, {&p->I2min, &q->I2min, "I2min"},
          {&p->I1hmin, &q->I1hmin, "I1hmin"}, {&p->I2hmin, &q->I2hmin, "I2hmin"},
          {&p->BelastinggraadMin, &q->BelastinggraadMin, "BgMin"}, {&p->Ibanymax, &q->Ibanymax, "Ib"},
          {&p->Icanymax, &q->Icanymax, "Ic"}})
      SameArray(*u, *v, w + "." + name);
    SameArray(p->OndervoedMax, q->OndervoedMax, w + ".OndervoedMax");
    SameArray(p->OvervoedMax, q->OvervoedMax, w + ".OvervoedMax");
    SameArray(p->NieuweTrapstanden, q->NieuweTrapstanden, w + ".Taps");
    SameVoltages(p->U1, q->U1, w + ".U1");
    SameVoltages(p->U2, q->U2, w + ".U2");
    EXPECT_EQ(std::memcmp(&p->Everlies, &q->Everlies, sizeof(double)), 0) << w << " " << p->Everlies << " " << q->Everlies;
    EXPECT_EQ(std::memcmp(&p->Kverlies, &q->Kverlies, sizeof(double)), 0) << w;
  }
}

struct TRunOutcome {
  bool ok = false;
  TStringList errors, warnings, meldingen;
};

TRunOutcome RunLoading(TLSNet& net, const TLSControl& c, int32_t processors) {
  TRunOutcome r;
  TNetbelastingTuning tuning{processors};
  r.ok = BerekenNetbelasting(*net.t.net, net.t.sheet, c, lf_test::TestOptions(), r.errors, r.warnings, r.meldingen,
                             &tuning);
  return r;
}

struct TParallelCase {
  int32_t processors;
  int32_t steps;
};

class NetbelastingParallel : public ::testing::TestWithParam<TParallelCase> {};

TEST_P(NetbelastingParallel, WorkersGiveTheResultsOfOneSequenceBitForBit) {
  const TParallelCase p = GetParam();
  const std::string file = ls_test::WriteProfileCsv("par" + std::to_string(p.steps), p.steps, {"K*.H1", "T1"});
  TLSNet serial, parallel;
  const TRunOutcome a = RunLoading(serial, ls_test::ProfileControl(file, false), p.processors);
  const TRunOutcome b = RunLoading(parallel, ls_test::ProfileControl(file, true), p.processors);
  std::filesystem::remove(file);
  ASSERT_TRUE(a.ok) << a.errors.Text();
  ASSERT_TRUE(b.ok) << b.errors.Text();
  ASSERT_EQ(serial.t.net->LSResult->Berekend.size(), static_cast<std::size_t>(p.steps));
  SameResults(*serial.t.net, *parallel.t.net);
  EXPECT_EQ(a.warnings.Text(), b.warnings.Text());
  // Workers leave nothing of their own behind in the run's network.
  EXPECT_FALSE(parallel.t.net->Resultaten.Contains(bQ9LF));
}

// One chunk that a single worker takes while the others find none; two chunks for twelve
// workers; five chunks that two workers take in turn, so that each writes steps apart from
// each other; a last chunk shorter than 64.
INSTANTIATE_TEST_SUITE_P(Chunks, NetbelastingParallel,
                         ::testing::Values(TParallelCase{4, 41}, TParallelCase{12, 121}, TParallelCase{2, 300},
                                           TParallelCase{3, 200}));

TEST(NetbelastingParallelState, ABatteryKeepsTheSeriesInOneSequenceAndComesBackExactly) {
  const std::string file = ls_test::WriteProfileCsv("accu", 41, {"K*.H1"});
  TLSNet serial, parallel;
  for (TLSNet* n : {&serial, &parallel}) ls_test::AddBattery(*n, 50.123456789);
  EXPECT_TRUE(HeeftToestandTussenMomenten(*parallel.t.net));
  EXPECT_FALSE(HeeftToestandTussenMomenten(*TLSNet().t.net));
  const TRunOutcome a = RunLoading(serial, ls_test::ProfileControl(file, false), 4);
  const TRunOutcome b = RunLoading(parallel, ls_test::ProfileControl(file, true), 4);
  std::filesystem::remove(file);
  ASSERT_TRUE(a.ok) << a.errors.Text();
  ASSERT_TRUE(b.ok) << b.errors.Text();
  SameResults(*serial.t.net, *parallel.t.net);
  const auto* accu = static_cast<TAccu*>(parallel.bus->ElementLijst.back());
  EXPECT_EQ(accu->SoC, 50.123456789);
}

// A step whose load flow fails in one worker's slice: the run fails with the reason, the
// same as one sequence gives.
TEST(NetbelastingParallelState, AFailedStepGivesItsReasonAsOneSequenceDoes) {
  const std::string file = ls_test::WriteProfileCsv("fail", 41, {"K*.H1"});
  std::vector<std::string> lines;
  {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  // Step 30 asks a load of no finite size: its load flow fails.
  std::string& step = lines.at(2 + 30);
  step = step.substr(0, step.rfind(';') + 1) + "1E300\r";
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
  TLSNet serial, parallel;
  const TRunOutcome a = RunLoading(serial, ls_test::ProfileControl(file, false), 4);
  const TRunOutcome b = RunLoading(parallel, ls_test::ProfileControl(file, true), 4);
  std::filesystem::remove(file);
  EXPECT_FALSE(a.ok);
  EXPECT_FALSE(b.ok);
  ASSERT_GT(a.errors.Count(), 0);
  EXPECT_EQ(b.errors.Text(), a.errors.Text());
}

// A series written through the rows, sixteen moments at a time, over moments left out and a
// house connection without quick results at two moments (its values there stay, and the blocks
// of the pass against the feeding node still take it in), gives what each moment written on its
// own gives, bit for bit: arrays, sums, counts and the battery's states of charge.
TEST(NetbelastingMoments, RowsWrittenInRunsGiveWhatEachMomentWrittenOnItsOwnGives) {
  TLSNet single, rows;
  for (TLSNet* n : {&single, &rows}) {
    ls_test::AddBattery(*n, 40.5);
    n->t.net->LSResult = new TLSNetwerkResult();
  }
  const TCalculationOptions o = lf_test::TestOptions();
  constexpr int32_t Moments = 45;
  TVoedingLijst feedSingle, feedRows;
  DetermineNearestSupply(*single.t.net, true, &feedSingle);
  DetermineNearestSupply(*rows.t.net, true, &feedRows);
  TLSMomentSchrijver schrijver(*rows.t.net, Moments, o, feedRows, true);
  for (int32_t i = 0; i < Moments; ++i) {
    if (i == 5 || i == 17 || i == 18) continue;
    for (TLSNet* n : {&single, &rows}) {
      TStringList errors;
      ASSERT_TRUE(BerekenQuickLF9(*n->t.net, nullptr, false, 0, 1.0, 0.4 + 0.03 * (i % 20), 1.0, 0.0, 0.0, 0, 0, 0, 1.0,
                                  1, o, &errors))
          << errors.Text();
      if (i == 20 || i == 21) FreeElementResults(n->houses[2], {bQ9LF});
    }
    const double duur = 1 / 96.0 + i * 1e-5;
    VerwerkTijdstip(*single.t.net, i, Moments, o, feedSingle, true, duur);
    schrijver.Verwerk(i, duur);
  }
  schrijver.Schrijf();
  SameResults(*single.t.net, *rows.t.net);
  EXPECT_GT(single.houses[2]->LSResult->Imax.at(19), 0.0f);
  EXPECT_EQ(single.houses[2]->LSResult->Imax.at(20), 0.0f);
  // Its voltage behind stays 0 at those moments, which against its live feeding node is -100 %.
  EXPECT_EQ(single.houses[2]->LSResult->Uachter->Umin.at(20), 0.0f);
  EXPECT_EQ(single.houses[2]->LSResult->Uachter->dVmin.at(20), -100.0f);
  EXPECT_NE(single.houses[2]->LSResult->Uachter->dVmin.at(19), -100.0f);
  const auto* a = static_cast<TAccu*>(single.bus->ElementLijst.back());
  const auto* b = static_cast<TAccu*>(rows.bus->ElementLijst.back());
  EXPECT_EQ(std::memcmp(&a->SoC, &b->SoC, sizeof(double)), 0);
  EXPECT_NE(a->SoC, 40.5);
}

// A series that reads its objects' values straight from the solution gives, bit for bit, what one
// that reads them from quick results gives: over moments that under-supply a cable load (its
// cable keeps its quick result for the supply flags) and a load at the far end, some of which
// start the motors (a house connection's heat pump), with one phase opened at a cable's far end
// (an end whose voltage is not its node's), house connections and a battery; half-way the series
// builds its model anew (other options), and the writer reads the new model's objects.
TEST(NetbelastingMoments, ValuesStraightFromTheSolutionAreThoseOfTheQuickResults) {
  TLSNet quick, straight;
  for (TLSNet* n : {&quick, &straight}) {
    ls_test::AddBattery(*n, 40.5);
    n->houses[0]->Warmtepomp.Aanwezig = true;
    n->houses[0]->Selected = true;
    n->t.Load(n->houses.back()->Knooppunt, bgS, 0.03, 0.01, 0, 0);
    n->t.net->LSResult = new TLSNetwerkResult();
    auto* cable = static_cast<TKabel*>(n->t.net->TakLijst.back());
    auto* load = new TKabelBelasting();
    load->Afstand = 50;
    load->G = 1;
    load->GedragSoort = bgS;
    load->Pa = 0.12;
    load->Qa = 0.03;
    cable->Belastingen.push_back(load);
    static_cast<TKabel*>(n->t.net->TakLijst.at(3))->Sec_s_L2 = false;
  }
  const TCalculationOptions o = lf_test::TestOptions();
  TCalculationOptions warmer = o;
  warmer.Wexa_WarmteWeerstand = o.Wexa_WarmteWeerstand + 1.5;
  constexpr int32_t Moments = 37;
  bool undersupplied = false;
  for (const auto& [n, uitvoer] : {std::pair{&quick, TLF9Uitvoer::Netbelasting}, {&straight, TLF9Uitvoer::Momentwaarden}}) {
    TNetwerk& net = *n->t.net;
    TVoedingLijst feeding;
    DetermineNearestSupply(net, true, &feeding);
    TLF9Reeks reeks(net, uitvoer);
    TLSMomentSchrijver schrijver(net, Moments, o, feeding, true);
    for (int32_t i = 0; i < Moments; ++i) {
      TStringList errors;
      const uint64_t model = reeks.Modelnummer();
      ASSERT_TRUE(reeks.Bereken(nullptr, false, 0, 1.0, 0.2 + 0.1 * (i % 12), 1.0, 0.0, 0.0, 0, 0, 0, 1.0,
                                i % 3 == 0 ? 2 : 1, i < 20 ? o : warmer, &errors))
          << errors.Text();
      EXPECT_EQ(reeks.Modelnummer() != model, i == 0 || i == 20);
      EXPECT_EQ(reeks.Oplossing() != nullptr, uitvoer == TLF9Uitvoer::Momentwaarden);
      if (uitvoer == TLF9Uitvoer::Momentwaarden) {
        EXPECT_FALSE(n->bus->Resultaten.Contains(bQ9LF));
        EXPECT_TRUE(net.TakLijst.back()->Resultaten.Contains(bQ9LF));
      }
      schrijver.Verwerk(i, 1 / 96.0, &reeks);
    }
    schrijver.Schrijf();
    VoltooiLSEinden(net);
    for (bool b : net.TakLijst.back()->LSResult->OndervoedMax) undersupplied = undersupplied || b;
  }
  SameResults(*quick.t.net, *straight.t.net);
  EXPECT_TRUE(undersupplied);
  // The far load is under-supplied at some moments only, and the last moment starts the heat pump.
  const std::vector<bool>& far = straight.houses.back()->Knooppunt->ElementLijst.back()->LSResult->OndervoedMax;
  EXPECT_NE(std::count(far.begin(), far.end(), true), 0);
  EXPECT_NE(std::count(far.begin(), far.end(), false), 0);
  EXPECT_TRUE(straight.houses[0]->LSResult->Starting);
  const auto* a = static_cast<TAccu*>(quick.bus->ElementLijst.back());
  const auto* b = static_cast<TAccu*>(straight.bus->ElementLijst.back());
  EXPECT_EQ(std::memcmp(&a->SoC, &b->SoC, sizeof(double)), 0);
}

// Chunks cover every step once, in order, each starting at a multiple of 64 (no two workers
// write one word of a flag array), large ones first and smaller ones towards the end.
TEST(NetbelastingChunks, ChunksCoverTheStepsInOrderFromMultiplesOf64SmallerTowardsTheEnd) {
  using S = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(VerdeelInBlokken(41, 4), (S{{0, 40}}));
  EXPECT_EQ(VerdeelInBlokken(200, 2), (S{{0, 63}, {64, 127}, {128, 191}, {192, 199}}));
  EXPECT_TRUE(VerdeelInBlokken(0, 4).empty());
  for (const auto& [N, P] : {std::pair{1440, 2}, {1440, 4}, {1440, 8}, {100000, 3}}) {
    const S chunks = VerdeelInBlokken(N, P);
    int32_t next = 0, previous = N;
    for (const auto& [first, last] : chunks) {
      EXPECT_EQ(first, next);
      EXPECT_EQ(first % StappenPerBlokMeervoud, 0);
      EXPECT_LE(last - first + 1, previous);
      previous = last - first + 1;
      next = last + 1;
    }
    EXPECT_EQ(next, N);
    EXPECT_GE(chunks.size(), static_cast<std::size_t>(std::min(2 * P, N / StappenPerBlokMeervoud)));
  }
  // With results in a scratch file no chunk exceeds the cap, still from multiples of 64.
  const S capped = VerdeelInBlokken(35040, 8, StappenPerBestandBlok);
  EXPECT_EQ(capped.front(), (std::pair{0, StappenPerBestandBlok - 1}));
  EXPECT_EQ(capped.back().second, 35039);
  for (const auto& [first, last] : capped) {
    EXPECT_EQ(first % StappenPerBlokMeervoud, 0);
    EXPECT_LE(last - first + 1, StappenPerBestandBlok);
  }
  EXPECT_EQ(Stapduur({44000.5}, 0), 0.0);
  EXPECT_NEAR(Stapduur({44000.5, 44000.5 + 1 / 96.0}, 1), 1 / 96.0, 1e-9);
}

TEST(NetbelastingModes, YearsAndStorageCodesFollowTheMode) {
  EXPECT_EQ(JarenVoor(sbLS, 7), (std::vector<int32_t>{7}));
  EXPECT_EQ(JarenVoor(sbLSdual, 0), (std::vector<int32_t>{0}));
  EXPECT_EQ(JarenVoor(sbLSdual, 4), (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(JarenVoor(sbLSperiode, 5).size(), 6u);
  EXPECT_EQ(TelwijzeVoor(sbLSdual, 0, 1), 2);
  EXPECT_EQ(TelwijzeVoor(sbLSdual, 0, 2), 0);
  EXPECT_EQ(TelwijzeVoor(sbLSperiode, 0, 6), 1);
}

TEST(NetbelastingCancel, ACancelledWorkerRunLeavesNoResultAndTheTapsAsTheyWere) {
  const std::string file = ls_test::WriteProfileCsv("cancel", 41, {"K*.H1"});
  TLSNet net;
  net.trafo->Trapstand = 6;
  TScriptedUserInterface ui;
  ui.CancelProgressAfter(2);
  const TUserInterfaceScope scope(ui);
  TLSControl c = ls_test::ProfileControl(file, true);
  const TRunOutcome r = RunLoading(net, c, 4);
  std::filesystem::remove(file);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(net.t.net->LSResult, nullptr);
  EXPECT_FALSE(net.t.net->Resultaten.Contains(bLS));
  for (const TKnooppunt* n : net.t.net->KnoopLijst) EXPECT_EQ(n->LSResult, nullptr);
  EXPECT_EQ(net.trafo->Trapstand, 6);
  EXPECT_EQ(ui.ProgressDepth, 0);
}

TEST(NetbelastingYears, LossEnergyAndCostFollowTheClosedFormsOfTheGrowthSeries) {
  // Yearly energy E = P/1000 H and cost K = P/1000 (H price + kW price); with growth g and
  // interest r the period sums are geometric series.
  const double P = 1500, H = 3000, g = 1.02, r = 1.05, n = 10;
  const double q = 1 / (g * g);
  EXPECT_NEAR(VerliesenergiePeriode(10, 2, H, P), P / 1000 * H * (1 - std::pow(q, n + 1)) / (1 - q), 1e-9);
  // Term k of the present value is Y g^(2k - 2n) / r^k = Y g^-2n x^k with x = g^2 / r.
  const double x = g * g / r;
  const double closed = JaarlijkseVerlieskosten(0.1, 2, H, P) * std::pow(g, -2 * n) * (1 - std::pow(x, n + 1)) / (1 - x);
  EXPECT_NEAR(ContanteVerlieskosten(10, 5, 2, 0.1, 2, H, P), closed, 1e-9);
  // Without interest and growth: n + 1 equal years.
  EXPECT_DOUBLE_EQ(ContanteVerlieskosten(4, 0, 0, 0.1, 2, H, P), 5 * JaarlijkseVerlieskosten(0.1, 2, H, P));
  EXPECT_DOUBLE_EQ(VerliesenergiePeriode(4, 0, H, P), 5 * P / 1000 * H);
  EXPECT_EQ(VerliesenergiePeriode(-1, 0, H, P), 0.0);
}

TEST(NetbelastingYears, PeriodRunSumsYearlyTermsAndALastYearRunSetsThePeriodTotals) {
  const TCalculationOptions o = lf_test::TestOptions();
  const double rr = 1 + o.LS_NettoRente / 100;
  TLSNet period, last;
  TLSControl c;
  c.Soort = sbLSperiode;
  c.Jaar = 2;
  ASSERT_TRUE(RunLoading(period, c, 1).ok);
  c.Soort = sbLS;
  c.Jaar = 10;
  ASSERT_TRUE(RunLoading(last, c, 1).ok);
  const TTak* cp = period.t.net->TakLijst.back();
  const TTak* cl = last.t.net->TakLijst.back();
  ASSERT_NE(cp->LSResult, nullptr);
  ASSERT_EQ(cp->LSResult->Pverlies.size(), 3u);
  EXPECT_EQ(period.t.net->LSResult->ViewIndex, 2);
  const double Hb = o.LS_BedrijfstijdBelastingVerlies, Ho = o.LS_BedrijfstijdOpwekkingVerlies;
  double energy = 0, cost = 0;
  for (int y = 0; y <= 2; ++y) {
    const double pb = cp->LSResult->Pverlies[y], po = cp->LSResult->Pverlies_laag[y];
    energy += pb / 1000 * Hb + po / 1000 * Ho;
    cost += (JaarlijkseVerlieskosten(o.LS_PrijsKWhVerlies, o.LS_PrijsKWVerlies, Hb, pb) +
             JaarlijkseVerlieskosten(o.LS_PrijsKWhVerlies, o.LS_PrijsKWVerlies, Ho, po)) /
            std::pow(rr, y);
  }
  EXPECT_NEAR(cp->LSResult->Everlies, energy, 1e-9 * energy);
  EXPECT_NEAR(cp->LSResult->Kverlies, cost, 1e-9 * cost);
  ASSERT_EQ(cl->LSResult->Pverlies.size(), 1u);
  const double pb = cl->LSResult->Pverlies[0], po = cl->LSResult->Pverlies_laag[0];
  const double Gm = GemiddeldeBelastingGroei(*last.t.net);
  EXPECT_NEAR(cl->LSResult->Everlies, VerliesenergiePeriode(10, Gm, Hb, pb) + 11 * po / 1000 * Ho, 1e-9 * pb);
  EXPECT_GT(pb, 0.0);
}

TEST(NetbelastingYears, AFailingYearLeavesNoResultsAndTheTapsRestored) {
  TLSNet net;
  net.trafo->Trapstand = 3;
  net.trafo->TrafoType->Snom = 0;  // a transformer the model refuses
  TLSControl c;
  c.Soort = sbLSperiode;
  c.Jaar = 3;
  const TRunOutcome r = RunLoading(net, c, 1);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.errors.Empty());
  EXPECT_EQ(net.t.net->LSResult, nullptr);
  EXPECT_EQ(net.trafo->Trapstand, 3);
}

// The texts of a detail page that begin with "I: ", in the order they are drawn.
std::vector<std::string> CurrentLines(TNetwerk& net, TSheet* sheet, TKnooppunt* node, TTak* branch, TElement* element,
                                      TDetailPagina page) {
  TDetailInfo d;
  d.Setup(&net, sheet, node, branch, element, nullptr, bLS, gvL, false);
  TRecordingCanvas canvas;
  d.PaintPagina(canvas, page, 600, 1.0, 0, 0, 8, true, 0);
  std::vector<std::string> lines;
  for (const TCanvasCall& call : canvas.Calls)
    if (call.Op == TCanvasOp::TextOut && call.Text.rfind("I: ", 0) == 0) lines.push_back(call.Text);
  return lines;
}

std::string Band(double a, double b) {
  return "I: " + FormatFloatDecimals(0, false, a) + " ... " + FormatFloatDecimals(0, false, b) + " A";
}

// A day at one-minute steps along a profile that varies strongly. Per load (each house
// connection) and per cable, the arrays hold the day's currents: the smallest of the day well
// below the largest, and the minimum array, the low end of each moment's spread band, equal to
// the maximum array at every moment (plain loads have no spread). The period line of the detail
// page gives the largest value of each of the two arrays, so it reads one value twice; the page
// of the quietest moment shows the smaller current.
TEST(NetbelastingCurrentRange, ADayAtMinuteStepsHoldsTheDaysCurrentsAndThePagesShowTheirBands) {
  CreateProgramOptions();
  const std::string file = ls_test::WriteProfileCsv("minuten", 1440, {"K*.H1"}, 1);
  TLSNet net(4);
  for (TAansluiting* house : net.houses) house->Fasen = 1;  // each load on L1, where its power lies
  const TRunOutcome run = RunLoading(net, ls_test::ProfileControl(file, true), 3);
  std::filesystem::remove(file);
  ASSERT_TRUE(run.ok) << run.errors.Text();
  TNetwerk& n = *net.t.net;
  ASSERT_EQ(n.LSResult->Berekend.size(), 1440u);
  for (std::size_t k = 0; k < net.houses.size(); ++k) {
    TAansluiting* house = net.houses[k];
    TTak* cable = n.TakLijst.at(k + 1);  // C1 .. C4 after the transformer
    ASSERT_EQ(cable->SecKnoop, house->Knooppunt);
    const TLSElementResult& e = *house->LSResult;
    const TLSTakResult& c = *cable->LSResult;
    const double lowest = GetLSElementResultMinimum(e, 9, true), highest = GetLSElementResultMaximum(e, 9, true);
    EXPECT_GT(std::fabs(highest), 1.0) << house->Naam;
    EXPECT_LT(std::fabs(lowest), 0.3 * std::fabs(highest)) << house->Naam;
    EXPECT_LT(std::fabs(GetLSBranchResultMinimum(c, 2, 9, true)), 0.5 * std::fabs(GetLSBranchResultMaximum(c, 2, 9, true)))
        << cable->Naam;
    for (std::size_t i = 0; i < 1440; ++i) {
      ASSERT_EQ(e.Imin.at(i), e.Imax.at(i)) << house->Naam << " at " << i;
      ASSERT_EQ(c.I2min.at(i), c.I2max.at(i)) << cable->Naam << " at " << i;
    }
    n.LSResult->ViewIndex = -1;
    EXPECT_EQ(CurrentLines(n, net.t.sheet, house->Knooppunt, nullptr, house, TDetailPagina::Element).at(0),
              Band(GetLSElementResultMaximum(e, 9, true), GetLSElementResultMaximum(e, 8, true)));
    EXPECT_EQ(CurrentLines(n, net.t.sheet, cable->SecKnoop, cable, nullptr, TDetailPagina::Tak).at(1),
              Band(GetLSBranchResultMaximum(c, 2, 9, true), GetLSBranchResultMaximum(c, 2, 8, true)));
    std::size_t quietest = 0;
    for (std::size_t i = 1; i < 1440; ++i)
      if (std::fabs(e.Imax[i]) < std::fabs(e.Imax[quietest])) quietest = i;
    n.LSResult->ViewIndex = static_cast<int32_t>(quietest);
    EXPECT_EQ(CurrentLines(n, net.t.sheet, house->Knooppunt, nullptr, house, TDetailPagina::Element).at(0),
              Band(lowest, lowest));
  }
  FreeProgramOptions();
}

// A house connection whose load type has spread: the period line gives the largest high end and
// the largest low end of the band, two values.
TEST(NetbelastingCurrentRange, WithSpreadThePeriodLineGivesBothEndsOfTheBand) {
  CreateProgramOptions();
  const std::string file = ls_test::WriteProfileCsv("spreiding", 40, {"K*.H1"});
  TLSNet net(2);
  TAansluiting& house = *net.houses.back();
  house.Belasting.Aanwezig = false;
  house.SA.Aanwezig = true;
  house.SA.Aantal = 6;
  house.SA.Belastingtype->JaarVerbruik[1] = 3500;
  house.SA.Belastingtype->Alfa[1] = 0.2;
  house.SA.Belastingtype->Beta[1] = 0.03;
  house.SA.Belastingtype->Cosinus[1] = 0.97;
  const TRunOutcome run = RunLoading(net, ls_test::ProfileControl(file, false), 1);
  std::filesystem::remove(file);
  ASSERT_TRUE(run.ok) << run.errors.Text();
  const TLSElementResult& e = *house.LSResult;
  const double high = GetLSElementResultMaximum(e, 9, true), low = GetLSElementResultMaximum(e, 8, true);
  EXPECT_LT(std::fabs(low), std::fabs(high));
  EXPECT_EQ(CurrentLines(*net.t.net, net.t.sheet, house.Knooppunt, nullptr, &house, TDetailPagina::Element).at(0),
            Band(high, low));
  EXPECT_NE(FormatFloatDecimals(0, false, high), FormatFloatDecimals(0, false, low));
  FreeProgramOptions();
}

}  // namespace
}  // namespace netbelasting_test
}  // namespace wexa
