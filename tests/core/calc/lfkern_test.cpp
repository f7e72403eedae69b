// The load-flow run as callers see it: nothing to calculate, a run that does not converge,
// data that give no model, the restored motor arrangement, runs in several threads at once,
// three-winding transformers, and the statistical spread of house connections.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

#include "core/calc/loadflow.h"
#include "core/model/dwtrafo.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

// The one-cable network with the two ways to run it.
struct TSmallNet : lf_test::TOneCableNet {
  explicit TSmallNet(double length = 150) : TOneCableNet(10.0, length) {}
  bool Full(TStringList& errors, TStringList& warnings, TLF9RunStatus* status = nullptr) {
    return BerekenLF9(*t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings, status);
  }
  bool Quick(TStringList& errors, TLF9RunStatus* status = nullptr) {
    return BerekenQuickLF9(*t.net, nullptr, false, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, lf_test::TestOptions(), &errors,
                           nullptr, status);
  }
};

bool AnyResults(const TNetwerk& net) {
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (n->QuickLF9Result != nullptr || n->LF9Result != nullptr) return true;
    for (const TElement* e : n->ElementLijst)
      if (e->QuickLF9Result != nullptr || e->LF9Result != nullptr) return true;
  }
  for (const TTak* b : net.TakLijst)
    if (b->QuickLF9Result != nullptr || b->LF9Result != nullptr) return true;
  return false;
}

TEST(LoadFlowRun, NothingToCalculateSucceedsWithoutResults) {
  TLFNet t;
  TStringList errors, warnings;
  EXPECT_TRUE(BerekenLF9(*t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings));
  EXPECT_EQ(errors.Count(), 0);
  EXPECT_FALSE(AnyResults(*t.net));
}

TEST(LoadFlowRun, ARunThatDoesNotConvergeSaysSoAndKeepsItsResults) {
  // A heavy constant-power load at the end of a long cable: every pass still moves the voltage.
  TSmallNet n(900);
  n.t.Load(n.end, bgS, 0.030, 0.006, 0, 0);
  TStringList errors, warnings;
  TLF9RunStatus status;
  ASSERT_TRUE(n.Full(errors, warnings, &status)) << errors.Text();
  EXPECT_FALSE(status.Converged);
  EXPECT_EQ(status.Passes, LF9MaxPasses);
  EXPECT_GE(status.LastChange, LF9Convergence);
  EXPECT_NE(warnings.Text().find("niet geconvergeerd"), std::string::npos) << warnings.Text();
  EXPECT_NE(n.end->LF9Result, nullptr);

  // A light load converges and says nothing.
  TSmallNet light(100);
  light.t.Load(light.end, bgS, 0.003, 0.001, 0, 0);
  TStringList e2, w2;
  TLF9RunStatus s2;
  ASSERT_TRUE(light.Full(e2, w2, &s2)) << e2.Text();
  EXPECT_TRUE(s2.Converged);
  EXPECT_EQ(s2.Passes, 3);
  EXPECT_LT(s2.LastChange, LF9Convergence);
  EXPECT_EQ(w2.Count(), 0) << w2.Text();
}

// Data without a finite admittance stop the run with a line naming the object, and leave no
// result behind.
struct TBadData {
  const char* name;
  std::function<void(TSmallNet&)> spoil;
};
class LoadFlowBadData : public testing::TestWithParam<TBadData> {};

TEST_P(LoadFlowBadData, GivesAnErrorAndNoResults) {
  TSmallNet n;
  n.t.Load(n.end, bgY, 0.003, 0.001, 0, 0);
  GetParam().spoil(n);
  TStringList errors, warnings;
  EXPECT_FALSE(n.Full(errors, warnings));
  ASSERT_EQ(errors.Count(), 1) << errors.Text();
  EXPECT_EQ(errors.Text().rfind("! Loadflow", 0), 0u) << errors.Text();
  EXPECT_FALSE(AnyResults(*n.t.net));
  EXPECT_EQ(n.t.net->LF9Result, nullptr);
  TStringList quickErrors;
  EXPECT_FALSE(n.Quick(quickErrors));
  EXPECT_EQ(quickErrors.Count(), 1);
  EXPECT_FALSE(AnyResults(*n.t.net));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFlowBadData,
    testing::Values(
        TBadData{"ChokeCoilWithoutImpedance",
                 [](TSmallNet& n) {
                   TKnooppunt* k = n.t.Node(0.4);
                   n.t.Add(CreateChokeCoil(n.t.net, n.end, k));  // its type has R = X = 0
                 }},
        TBadData{"TransformerWithoutRating", [](TSmallNet& n) { n.trafo->TrafoType->Snom = 0; }},
        TBadData{"CableDataNotANumber",
                 [](TSmallNet& n) { n.cable->Kabeldelen[0]->Kabeltype->r_g = std::nan(""); }},
        TBadData{"CableWithoutParts",
                 [](TSmallNet& n) {
                   TKnooppunt* k = n.t.Node(0.4);
                   n.t.Add(CreateCable(n.t.net, n.end, k));
                 }}),
    [](const testing::TestParamInfo<TBadData>& info) { return std::string(info.param.name); });

TEST(LoadFlowRun, AStartingMotorGetsItsArrangementBackAlsoWhenItsModelFails) {
  for (const bool goodType : {true, false}) {
    TSmallNet n;
    TASynMot* motor = n.t.Add(CreateAsynchronousMotor(n.end), n.end);
    TASynMotType& y = *motor->AsynMotType;
    if (goodType) {
      y.Unom = 0.4;
      y.Pmnom = 0.011;
      y.IaInom = 6;
      y.Toerental = 1450;
      y.KippKoppel = 2.5;
      y.Cosnom = 0.85;
      y.Rendement = 90;
      y.R_X = 0.4;
      motor->Pmech = 0.009;
    } else {
      y.Pmnom = 0;  // no locked-rotor impedance can be derived
    }
    motor->Selected = true;
    motor->Aansluitwijze = 1;
    TLF9Control control = lf_test::TestControl();
    control.Motorstatus = 2;
    TStringList errors, warnings;
    const bool ok =
        BerekenLF9(*n.t.net, nullptr, control, lf_test::TestOptions(), &errors, &warnings);
    EXPECT_EQ(ok, goodType) << errors.Text();
    EXPECT_EQ(motor->Aansluitwijze, 1);
    if (goodType) {
      ASSERT_NE(motor->LF9Result, nullptr);
      EXPECT_TRUE(motor->LF9Result->Starting);
      EXPECT_GT(GetComplexModulus(motor->LF9Result->Ia[0]), 50.0);  // a starting current of several times rated
    }
  }
}

// The voltages of a quick run on a freshly built network.
std::vector<TComplex> QuickRunVoltages(int seed) {
  TSmallNet n(100 + 10 * seed);
  n.t.Load(n.end, bgS, 0.004 + 0.001 * seed, 0.001, 0.002, 0.0005);
  TStringList errors;
  std::vector<TComplex> v;
  if (!n.Quick(errors)) return v;
  for (const TKnooppunt* k : n.t.net->KnoopLijst)
    for (const TLF9Waarde* q : {&k->QuickLF9Result->Ua, &k->QuickLF9Result->Un, &k->QuickLF9Result->Upe})
      v.push_back((*q)[0]);
  return v;
}

TEST(LoadFlowRun, QuickRunsInSeveralThreadsAtOnceGiveTheSameResults) {
  InitializeModelGlobals();
  constexpr int kRuns = 6;
  std::vector<std::vector<TComplex>> alone(kRuns), together(kRuns);
  for (int i = 0; i < kRuns; ++i) alone[static_cast<size_t>(i)] = QuickRunVoltages(i);
  std::vector<std::thread> threads;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kRuns; ++i)
      threads.emplace_back([i, &together] { together[static_cast<size_t>(i)] = QuickRunVoltages(i); });
    for (std::thread& th : threads) th.join();
    threads.clear();
    for (int i = 0; i < kRuns; ++i) {
      ASSERT_FALSE(alone[static_cast<size_t>(i)].empty());
      ASSERT_EQ(together[static_cast<size_t>(i)].size(), alone[static_cast<size_t>(i)].size());
      for (size_t k = 0; k < alone[static_cast<size_t>(i)].size(); ++k)
        EXPECT_TRUE(AreComplexEqual(together[static_cast<size_t>(i)][k], alone[static_cast<size_t>(i)][k]));
    }
  }
}

// Options for the colour tests, freed again at the end.
struct TOptionsScope {
  TOptionsScope() { CreateProgramOptions(); }
  ~TOptionsScope() { FreeProgramOptions(); }
};

TEST(LoadFlowRun, WhatOnlyAThreeWindingTransformerFeedsIsAnIslandAndIsNamed) {
  TOptionsScope options;
  TSmallNet n;
  TKnooppunt* far = n.t.Node(0.4);
  TKnooppunt* other = n.t.Node(0.4);
  TDwTrafo* dw = CreateThreeWindingTransformer(n.t.net, n.mv, far, other);
  n.t.net->DwTrafoLijst.push_back(dw);
  n.mv->FirstDwTrafos.push_back(dw);
  far->SecDwTrafos.push_back(dw);
  other->ThirdDwTrafos.push_back(dw);
  TDwTrafoPresentatie* p = AddThreeWindingTransformerPresentation(dw, n.t.sheet);
  p->FirstKnooppuntPresentatie = TLFNet::NodePresentation(n.mv);
  p->SecKnooppuntPresentatie = TLFNet::NodePresentation(far);
  p->ThirdKnooppuntPresentatie = TLFNet::NodePresentation(other);
  TBelasting* beyond = n.t.Load(far, bgY, 0.003, 0.001, 0, 0);
  TStringList errors, warnings;
  ASSERT_TRUE(n.Full(errors, warnings)) << errors.Text();
  EXPECT_NE(warnings.Text().find("Driewikkelingstransformator"), std::string::npos) << warnings.Text();
  const TColor island = ProgramOptions->EilandKleur;
  EXPECT_EQ(far->ResultKleuren[b9LF], island);
  EXPECT_EQ(beyond->ResultKleuren[b9LF], island);  // undersupplied, but an island keeps its colour
  EXPECT_TRUE(beyond->LF9Result->Ondervoed);
  EXPECT_NE(n.end->ResultKleuren[b9LF], island);
  EXPECT_GE(n.t.net->LF9Result->NOndervoed, 1);
}

// A house connection with load-type houses behind a feeder.
TAansluiting* AddHouseConnection(TLFNet& t, TKnooppunt* node, int16_t houses) {
  TAansluiting* a = t.Add(CreateHouseConnection(node), node);
  a->Lengte = 15;
  lf_test::SetLowVoltageCableType(*a->Kabeltype);
  a->Fasen = 0;
  a->SA.Aanwezig = houses > 0;
  a->SA.Aantal = houses;
  TBelastingType& y = *a->SA.Belastingtype;
  y.JaarVerbruik[1] = 3500;
  y.Alfa[1] = 0.2;
  y.Beta[1] = 0.03;
  y.Cosinus[1] = 0.97;
  return a;
}

TEST(LoadFlowRun, LoadTypeHousesSpreadTheVoltagesAroundTheValue) {
  TSmallNet n;
  TAansluiting* a = AddHouseConnection(n.t, n.end, 20);
  TAansluiting* none = AddHouseConnection(n.t, n.lv, 0);
  TStringList errors, warnings;
  ASSERT_TRUE(n.Full(errors, warnings)) << errors.Text();
  const TLF9KnoopResult& back = *a->LF9Result->Uachter;
  bool spread = false;
  for (const TLF9Waarde* q : {&back.Uan, &back.Ubn, &back.Ucn}) {
    const double lo = GetComplexModulus((*q)[-1]), v = GetComplexModulus((*q)[0]), hi = GetComplexModulus((*q)[1]);
    EXPECT_LE(lo, v);
    EXPECT_LE(v, hi);
    spread = spread || hi - lo > 0.5;
  }
  EXPECT_TRUE(spread);
  // The spread reaches every other object too, and its currents have bounds of their own.
  EXPECT_GT(GetComplexModulus(none->LF9Result->Uachter->Uan[2]), 0.0);
  EXPECT_GE(n.cable->LF9Result->Belastinggraad[1], n.cable->LF9Result->Belastinggraad[0]);
  EXPECT_GT(a->LF9Result->Belastinggraad[0], 0.0);
}

// A charging point alone is a group to spread too: the factors must outlive the results
// then, and the voltages behind the meter get bounds around the value.
TEST(LoadFlowRun, AChargingPointAloneSpreadsTheVoltages) {
  TSmallNet n;
  TAansluiting* a = AddHouseConnection(n.t, n.end, 0);
  a->Laadpunt.Aanwezig = true;
  a->Laadpunt.P = 11;
  a->Laadpunt.V = 4;
  TStringList errors, warnings;
  ASSERT_TRUE(n.Full(errors, warnings)) << errors.Text();
  const TLF9KnoopResult& back = *a->LF9Result->Uachter;
  double widest = 0;
  for (const TLF9Waarde* q : {&back.Uan, &back.Ubn, &back.Ucn})
    widest = std::max(widest, GetComplexModulus((*q)[1]) - GetComplexModulus((*q)[-1]));
  EXPECT_GT(widest, 0.1);
}

}  // namespace
}  // namespace wexa
