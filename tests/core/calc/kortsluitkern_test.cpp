// The short-circuit engine over many fault places: the compensated first state against a full
// solve, which places and distances are faulted, the folding of details beyond a hundred
// places, and whole runs on the bundled low-voltage example through the entry, with progress,
// cancel and a failed factorisation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/kortsluitfout.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/model9.h"
#include "core/calc/rekenvensters.h"
#include "core/calc/sparselu.h"
#include "core/calc/rekenvoortgang.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten_overig.h"
#include "core/model/typecopy.h"
#include "eigenmap.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace kortsluitkern_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;

TKRTControl Many(std::initializer_list<int> kinds, std::initializer_list<int> resistances, uint8_t welke = 0) {
  TKRTControl c;
  c.Welke = welke;
  for (int k : kinds) c.SluitingArray[k] = true;
  for (int r : resistances) c.BoogweerstandArray[r] = true;
  return c;
}

// A feeder of two cables with house connections at its nodes.
struct TFeeder : TScNet {
  TKnooppunt* mid = t.Node(0.4);
  TKnooppunt* end = t.Node(0.4);
  TKabel* first;
  TKabel* second;
  TAansluiting* house1;
  TAansluiting* house2;
  TFeeder() : TScNet(11.0, 300.0) {
    first = Cable(lv, mid, 150, Bundled().Cable150);
    second = Cable(mid, end, 120, Bundled().Cable95);
    Fuse(first, 1, Bundled().Fuse400);
    house1 = HouseConnection(mid, 20, Bundled().Cable35);
    house2 = HouseConnection(end, 25, Bundled().Cable35);
  }
};

std::vector<const TKortsluitFaultsResult*> Locations(const TFeeder& f) {
  return {f.lv->KortsluitResult, f.mid->KortsluitResult, f.end->KortsluitResult, f.house1->KortsluitFaultsResult,
          f.house2->KortsluitFaultsResult};
}

TEST(ShortCircuitEngine, CompensatedFirstStateEqualsAFullSolveForEveryKind) {
  std::vector<int> all(FaultKindCount);
  for (int k = 0; k < FaultKindCount; ++k) all[k] = k;
  TKRTControl control;
  for (int k : all) control.SluitingArray[k] = true;
  control.BoogweerstandArray[0] = control.BoogweerstandArray[3] = true;

  std::vector<std::vector<float>> currents[2];
  int64_t compensated[2] = {};
  for (int pass = 0; pass < 2; ++pass) {
    TFeeder f;
    TShortCircuitTuning tuning;
    tuning.AllowCompensation = pass == 0;
    tuning.Inspect = [&](const TShortCircuitState& s) { compensated[pass] = s.CompensatedFirstStates; };
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*f.t.net, nullptr, control, kortsluit_test::Options(), &errors, &warnings, nullptr,
                                &tuning))
        << errors.Text();
    for (const TKortsluitFaultsResult* at : Locations(f)) {
      ASSERT_NE(at, nullptr);
      ASSERT_EQ(at->Results.size(), 40u);
      std::vector<float> first;
      for (const TKortsluitFaultResult* fault : at->Results) first.push_back(fault->Sequenties.at(0)->Ifout);
      currents[pass].push_back(first);
    }
  }
  EXPECT_GT(compensated[0], 100);
  EXPECT_EQ(compensated[1], 0);
  for (size_t at = 0; at < currents[0].size(); ++at)
    for (size_t i = 0; i < currents[0][at].size(); ++i)
      EXPECT_NEAR(currents[0][at][i], currents[1][at][i], 0.1) << "location " << at << " fault " << i;
}

// The whole first state, not only its fault current: every conductor voltage of the network
// that the compensation on the fault-free factors gives is that of a fresh factorisation of
// the faulted matrix, at a node and at a house connection, for kinds of one and three links
// (and one whose conductor the place lacks, which is the fault-free state).
TEST(ShortCircuitEngine, CompensatedVoltagesEqualAFullSolveEverywhere) {
  TFeeder f;
  f.end->Selected = true;
  int checked = 0;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    const TWexa9Element* house = ElementModel(f.house2);
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->NodeVoor, nullptr);
    const T9Integer* places[] = {&NodeModel(f.end)->K, &house->NodeVoor->K};
    for (const T9Integer* K : places)
      for (const int kind : {0, 1, 3, 5, 16, 19})
        for (const int r : {0, 3}) {
          S.ClearCache();
          TNodeComplexArray compensated;
          ASSERT_TRUE(CompensatedFirstState(S, *K, kind, r, compensated)) << "kind " << kind;
          TSparseComplexArray values(S.Values.begin(), S.Values.begin() + S.NNZ + 1);
          TSparseIntegerArray rows(S.Rows.begin(), S.Rows.begin() + S.NNZ + 1);
          TSparseIntegerArray cols(S.Cols.begin(), S.Cols.begin() + S.NNZ + 1);
          int32_t nnz = S.NNZ;
          AddFaultAdmittance(*K, kind, r, values, rows, cols, nnz);
          TSparseMatrix factors;
          TNodeComplexArray full(static_cast<size_t>(S.N) + 1, ComplexZero);
          ASSERT_EQ(FactoriseerEnLos(factors, S.N, nnz, values, rows, cols, S.I, full), SolverOk);
          ASSERT_EQ(compensated.size(), full.size());
          // Within rounding of the largest voltage (the medium-voltage side's, of some kV).
          double largest = 0.0, scale = 0.0;
          for (size_t e = 1; e < full.size(); ++e) {
            largest = std::max(largest, GetComplexModulus(compensated[e] - full[e]));
            scale = std::max(scale, GetComplexModulus(full[e]));
          }
          EXPECT_LT(largest, 1e-7 * scale) << "kind " << kind << ", resistance " << r;
          ++checked;
        }
  };
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*f.t.net, nullptr, Many({1}, {0}, 1), kortsluit_test::Options(), &errors, &warnings,
                              nullptr, &tuning))
      << errors.Text();
  EXPECT_EQ(checked, 24);
}

TEST(ShortCircuitEngine, ImpedanceColumnsAreComputedOncePerLocationAndConductor) {
  TFeeder f;
  f.end->Selected = true;
  int64_t columns = 0;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](const TShortCircuitState& s) { columns = s.ImpedanceColumns; };
  TStringList errors, warnings;
  // L1-N and L1-PE at 0 and 1 ohm: the columns of L1, N and PE.
  ASSERT_TRUE(RunShortCircuit(*f.t.net, nullptr, Many({1, 5}, {0, 3}, 1), kortsluit_test::Options(), &errors,
                              &warnings, nullptr, &tuning));
  EXPECT_EQ(columns, 3);
  ASSERT_EQ(f.end->KortsluitResult->Results.size(), 4u);
  const int order[4][2] = {{1, 0}, {1, 3}, {5, 0}, {5, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.end->KortsluitResult->Results[i]->SluitingIndex, order[i][0]);
    EXPECT_EQ(f.end->KortsluitResult->Results[i]->BoogweerstandIndex, order[i][1]);
  }
  EXPECT_EQ(f.mid->KortsluitResult, nullptr);
  EXPECT_EQ(f.end->Storingen[bKRT], 1);
}

TEST(ShortCircuitEngine, CableFaultsLieAtTheResolutionsSteps) {
  const struct {
    double length;
    int32_t resolution;
    std::vector<int32_t> distances;
  } cases[] = {
      {100, 10, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95}},
      {100, 3, [] {
         std::vector<int32_t> d;
         for (int i = 3; i <= 96; i += 3) d.push_back(i);
         return d;
       }()},
      {30, 50, {5, 25}},  // a step longer than the cable: only the end positions
      {8, 5, {5}},        // the end positions need 10 m
      {1.5, 1, {}},
  };
  for (const auto& k : cases) {
    TScNet n(11.0, 300.0);
    TKnooppunt* end = n.t.Node(0.4);
    TKabel* cable = n.Cable(n.lv, end, k.length, Bundled().Cable150);
    TCalculationOptions o = kortsluit_test::Options();
    o.Kortsluiting_KabelResolutie = k.resolution;
    cable->Selected = true;
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*n.t.net, nullptr, Many({1}, {0}, 1), o, &errors, &warnings, nullptr));
    std::vector<int32_t> got;
    if (cable->KortsluitFaultsResult != nullptr)
      for (const TKortsluitFaultResult* f : cable->KortsluitFaultsResult->Results) got.push_back(f->Afstand);
    EXPECT_EQ(got, k.distances) << k.length << " m at " << k.resolution << " m";
  }
}

TEST(ShortCircuitEngine, WithoutResolutionOnlyOpenEndsAreFaulted) {
  const struct {
    bool openFirstN;
    bool openSecondL1;
    std::vector<int32_t> distances;
  } cases[] = {{false, false, {}}, {true, false, {1}}, {false, true, {79}}, {true, true, {1, 79}}};
  for (const auto& k : cases) {
    TScNet n(11.0, 300.0);
    TKnooppunt* end = n.t.Node(0.4);
    TKabel* cable = n.Cable(n.lv, end, 80.4, Bundled().Cable150);
    cable->First_s_N = !k.openFirstN;
    cable->Sec_s_L1 = !k.openSecondL1;
    TKRTControl control = Many({1}, {0});
    control.SluitingIndex = 1;  // L1-N decides which ends count as open
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*n.t.net, nullptr, control, kortsluit_test::Options(), &errors, &warnings, nullptr));
    std::vector<int32_t> got;
    if (cable->KortsluitFaultsResult != nullptr)
      for (const TKortsluitFaultResult* f : cable->KortsluitFaultsResult->Results) got.push_back(f->Afstand);
    EXPECT_EQ(got, k.distances);
    EXPECT_EQ(cable->Storingen[bKRT] != 0, !k.distances.empty());
  }
}

TEST(ShortCircuitEngine, SomethingElseThanAFaultPlaceIsNoFaultAndAnEmptyChoiceIsRefused) {
  TFeeder f;
  TStringList errors, warnings;
  EXPECT_TRUE(RunShortCircuit(*f.t.net, nullptr, kortsluit_test::SingleFault(f.trafo, 1), kortsluit_test::Options(),
                              &errors, &warnings, nullptr));
  EXPECT_EQ(f.trafo->KortsluitFaultsResult, nullptr);
  EXPECT_TRUE(f.t.net->Resultaten.Contains(bKRT));
  // A many-objects run that asks for no fault kind, or no resistance, computes nothing.
  for (const TKRTControl& c : {Many({}, {0}), Many({1}, {})}) {
    TFeeder g;
    TStringList e, w;
    EXPECT_FALSE(RunShortCircuit(*g.t.net, nullptr, c, kortsluit_test::Options(), &e, &w, nullptr));
    EXPECT_EQ(e.Count(), 1);
    EXPECT_FALSE(g.t.net->Resultaten.Contains(bKRT));
    EXPECT_EQ(g.end->KortsluitResult, nullptr);
  }
}

// Beyond a hundred places the details are folded and freed; the maxima come out as when the
// places are run in two parts that keep their details.
// A run over more than a hundred places keeps the details of the first hundred and only the
// maxima of the others: every maximum of every cable and switch (value, fault place, kind)
// is that of two runs over the same places that keep all details.
struct TLongFeeder : TScNet {
  std::vector<TKnooppunt*> nodes;
  std::vector<TAansluiting*> houses;
  std::vector<TKabel*> cables;
  std::vector<TSecundair*> switches;
  TLongFeeder() : TScNet(11.0, 300.0) {
    TKnooppunt* from = lv;
    for (int i = 0; i < 60; ++i) {
      TKnooppunt* to = t.Node(0.4);
      cables.push_back(Cable(from, to, 12, i % 2 == 0 ? Bundled().Cable35 : Bundled().Cable95));
      houses.push_back(HouseConnection(to, 15, Bundled().Cable35));
      nodes.push_back(to);
      if (i % 5 == 0) Switch(cables.back(), static_cast<int8_t>(i % 2 + 1));
      if (i % 7 == 3) Switch(houses.back(), 1);
      from = to;
    }
  }
  void Switch(TKardonObject* carrier, int8_t side) {
    TLastSchakelaar* s = CreateLoadSwitch(t.net, carrier, side);
    t.net->SecundairLijst.push_back(s);
    AddSecondaryPresentation(s, t.sheet);
    switches.push_back(s);
  }
  // The place a maximum comes from, the same for the same place in another copy.
  int Place(const TKardonObject* o) const {
    if (o == mv) return -4;
    if (o == lv) return -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (o == nodes[i]) return static_cast<int>(i);
      if (o == houses[i]) return 1000 + static_cast<int>(i);
    }
    return -2;
  }
};

struct TMaximum {
  float value = 0.0f;
  int place = -3;
  int kind = -1;
  // Folding in visiting order: a later place takes over only with a larger value.
  void Fold(const TMaximum& later) {
    if (later.value > value) *this = later;
  }
  bool operator==(const TMaximum&) const = default;
};

std::vector<TMaximum> Maxima(const TLongFeeder& f) {
  std::vector<TMaximum> m;
  for (const TKabel* c : f.cables) {
    const TKortsluitTakResult& r = *c->KortsluitResult;
    m.push_back({r.IkIkT, f.Place(r.FoutObject), r.SluitingIndex});
    m.push_back({r.InInT, f.Place(r.FoutObject_n), r.SluitingIndex_n});
    m.push_back({r.IaIaT, f.Place(r.FoutObject_a), r.SluitingIndex_a});
    m.push_back({r.IhIhT, f.Place(r.FoutObject_h), r.SluitingIndex_h});
  }
  for (const TSecundair* s : f.switches) {
    const TKortsluitSecundairResult& r = *s->KortsluitResult;
    m.push_back({r.IkIkT, f.Place(r.FoutObject), r.SluitingIndex});
  }
  return m;
}

TEST(ShortCircuitEngine, FoldingBeyondAHundredPlacesKeepsTheMaxima) {
  TLongFeeder whole;
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*whole.t.net, nullptr, Many({0, 1}, {0}), kortsluit_test::Options(), &errors, &warnings,
                              nullptr));
  for (const TKabel* c : whole.cables) EXPECT_TRUE(c->KortsluitResult->Results.empty());
  for (const TSecundair* s : whole.switches) EXPECT_TRUE(s->KortsluitResult->Results.empty());

  // The same places in two runs of at most a hundred each.
  std::vector<TMaximum> maxima;
  std::vector<bool> proof(whole.cables.size(), true);
  for (int part = 0; part < 2; ++part) {
    TLongFeeder n;
    n.mv->Selected = n.lv->Selected = part == 0;
    for (size_t i = 0; i < n.nodes.size(); ++i) {
      const bool chosen = (i < n.nodes.size() / 2) == (part == 0);
      n.nodes[i]->Selected = chosen;
      for (TElement* e : n.nodes[i]->ElementLijst) e->Selected = chosen;
    }
    TStringList e, w;
    ASSERT_TRUE(RunShortCircuit(*n.t.net, nullptr, Many({0, 1}, {0}, 1), kortsluit_test::Options(), &e, &w, nullptr));
    for (size_t i = 0; i < n.cables.size(); ++i) {
      EXPECT_FALSE(n.cables[i]->KortsluitResult->Results.empty());
      proof[i] = proof[i] && n.cables[i]->KortsluitResult->KortsluitVast;
    }
    const std::vector<TMaximum> m = Maxima(n);
    if (part == 0)
      maxima = m;
    else
      for (size_t i = 0; i < m.size(); ++i) maxima[i].Fold(m[i]);
  }
  const std::vector<TMaximum> got = Maxima(whole);
  ASSERT_EQ(got.size(), maxima.size());
  bool anySwitchCurrent = false;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i], maxima[i]) << "maximum " << i << ": " << got[i].value << " from " << got[i].place << " against "
                                 << maxima[i].value << " from " << maxima[i].place;
    anySwitchCurrent = anySwitchCurrent || (i >= 4 * whole.cables.size() && got[i].value > 0.0f);
  }
  EXPECT_TRUE(anySwitchCurrent);
  for (size_t i = 0; i < whole.cables.size(); ++i)
    EXPECT_EQ(whole.cables[i]->KortsluitResult->KortsluitVast, proof[i]) << "cable " << i;
}

// The bundled low-voltage example through the entry, with the scripted progress window.
struct TExample : kortsluit_test::TBundledExample {
  bool AnyShortCircuitResult() const {
    bool any = net->KRTResult != nullptr || net->Resultaten.Contains(bKRT);
    for (const TKnooppunt* node : net->KnoopLijst) {
      any = any || node->Resultaten.Contains(bKRT) || node->KortsluitResult != nullptr;
      for (const TElement* e : node->ElementLijst) any = any || e->Resultaten.Contains(bKRT) || e->KortsluitResult;
    }
    for (const TTak* b : net->TakLijst) any = any || b->Resultaten.Contains(bKRT) || b->KortsluitResult;
    for (const TSecundair* s : net->SecundairLijst) any = any || s->Resultaten.Contains(bKRT) || s->KortsluitResult;
    return any;
  }
};

TEST(ShortCircuitEntry, TheBundledExampleRunsInTheRunWindowWithProgress) {
  TExample x;
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TStringList errors, warnings;
  const TKRTControl control = Many({0, 1}, {0});
  ASSERT_TRUE(BerekenKortsluiting(*x.net, nullptr, control, kortsluit_test::Options(), &errors, &warnings))
      << errors.Text();
  EXPECT_EQ(ui.ProgressDepth, 0);
  EXPECT_EQ(ui.BusyDepth, 0);
  EXPECT_EQ(ui.ProgressTexts.front(), "Voortgang van de kortsluitberekening");
  EXPECT_EQ(ui.ProgressPosition, ui.ProgressMax);
  EXPECT_GT(ui.ProgressMax, 100);
  EXPECT_TRUE(x.net->Resultaten.Contains(bKRT));
  ASSERT_NE(x.net->KRTResult, nullptr);
  EXPECT_EQ(x.net->KRTResult->Control, control);
  int faulted = 0;
  for (const TTak* b : x.net->TakLijst) faulted += b->KortsluitFaultsResult != nullptr;
  EXPECT_EQ(faulted, 0);  // no resolution: cables are faulted only at open ends, and none is open
}

TEST(ShortCircuitEntry, CancelKeepsTheResultsSoFarAndSucceeds) {
  TExample x;
  TScriptedUserInterface ui;
  ui.CancelProgressAfter(3);
  const TUserInterfaceScope scope(ui);
  TCalculationOptions o = kortsluit_test::Options();
  o.Kortsluiting_KabelResolutie = 10;
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenKortsluiting(*x.net, nullptr, Many({1}, {0}), o, &errors, &warnings)) << errors.Text();
  EXPECT_TRUE(errors.Empty());
  int nodes = 0;
  for (const TKnooppunt* node : x.net->KnoopLijst) nodes += node->KortsluitResult != nullptr;
  EXPECT_EQ(nodes, 3);
  for (const TTak* b : x.net->TakLijst) EXPECT_EQ(b->KortsluitFaultsResult, nullptr);
  EXPECT_TRUE(x.net->Resultaten.Contains(bKRT));
}

TEST(ShortCircuitEntry, AFailedFactorisationLeavesNoResultAndSaysSo) {
  TExample x;
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TShortCircuitTuning tuning;
  tuning.FailAtFullSolve = 5;
  TStringList errors, warnings;
  EXPECT_FALSE(BerekenKortsluiting(*x.net, nullptr, Many({0, 1}, {0, 1}), kortsluit_test::Options(), &errors,
                                   &warnings, &tuning));
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors[0], "! Kortsluiting: Fout 1");
  EXPECT_FALSE(x.AnyShortCircuitResult());
  EXPECT_EQ(ui.ProgressDepth, 0);
}

// A file whose source has no short-circuit power: the run says so first. The model takes the
// source as 1 kVA, whose faults of a few tenths of an ampere no protection clears: no node is
// safe, and each keeps the clearing time of a fault never interrupted.
TEST(ShortCircuitEntry, ASourceWithoutShortCircuitPowerIsSaidAndLeavesNoNodeSafe) {
  const test::TEigenMap eigen("kortsluit");
  const std::filesystem::path& folder = eigen.Path();
  {
    kortsluit_test::TBundledExample x;
    for (TKnooppunt* node : x.net->KnoopLijst)
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekNetvoeding) static_cast<TNetvoeding*>(e)->Sk2nom = 0;
    ASSERT_TRUE(SaveNetworkFile(*x.net, (folder / "zonder-vermogen.wnf").string(), FormatVersionCurrent, false));
  }
  kortsluit_test::TBundledExample x("zonder-vermogen", folder);
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenKortsluiting(*x.net, nullptr, Many({0, 1}, {0}), kortsluit_test::Options(), &errors, &warnings))
      << errors.Text();
  ASSERT_FALSE(warnings.Empty());
  EXPECT_TRUE(warnings[0].ends_with(": Het kortsluitvermogen van de netvoeding is nul.")) << warnings[0];
  int faulted = 0;
  for (const TKnooppunt* node : x.net->KnoopLijst) {
    if (node->KortsluitResult == nullptr) continue;
    ++faulted;
    EXPECT_FALSE(node->KortsluitResult->Netveilig) << node->Naam;
    EXPECT_NEAR(node->KortsluitResult->Tk, NeverTime, 1e-3) << node->Naam;
    for (const TKortsluitFaultResult* fault : node->KortsluitResult->Results)
      EXPECT_LE(fault->Sequenties.at(0)->Ifout, 5.0f) << node->Naam;
  }
  EXPECT_EQ(faulted, static_cast<int>(x.net->KnoopLijst.size()));
}

// A default run on the bundled medium-voltage example: at a 10 kV station the L1-N fault joins
// a neutral that nothing else joins and carries nothing, which leaves the verdict to the
// three-phase fault, cleared there in 0.1 s.
TEST(ShortCircuitEntry, TheMediumVoltageStationsOfTheExampleAreSafeOnADefaultRun) {
  kortsluit_test::TBundledExample x("mv-example");
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenKortsluiting(*x.net, nullptr, Many({0, 1}, {0}), kortsluit_test::Options(), &errors, &warnings))
      << errors.Text();
  int stations = 0;
  for (const TKnooppunt* node : x.net->KnoopLijst) {
    if (node->Naam != "MSR Kerkplein" && node->Naam != "MSR Molenweg" && node->Naam != "MSR Sportpark") continue;
    ++stations;
    ASSERT_NE(node->KortsluitResult, nullptr) << node->Naam;
    EXPECT_TRUE(node->KortsluitResult->Netveilig) << node->Naam;
    EXPECT_NEAR(node->KortsluitResult->Tk, 0.1, 1e-6) << node->Naam;
    ASSERT_EQ(node->KortsluitResult->Results.size(), 2u);
    EXPECT_LE(node->KortsluitResult->Results[1]->Sequenties.at(0)->Ifout, 5.0f) << node->Naam;
  }
  EXPECT_EQ(stations, 3);
}

// A node fed over a cable whose second and third phases are open at the busbar: its L2 kinds
// carry nothing and its verdict is that of L1-N, which the fuse clears. A node that no source
// feeds at all is not called safe.
TEST(ShortCircuitEntry, ASinglePhasePlaceIsJudgedByTheFaultsOfItsPhase) {
  TScNet n(10.0, 300.0);
  TKnooppunt* far = n.t.Node(0.4);
  TKabel* feeder = n.Cable(n.lv, far, 100, Bundled().Cable95);
  feeder->First_s_L2 = feeder->First_s_L3 = false;
  n.Fuse(feeder, 1, Bundled().Fuse100);
  TKnooppunt* alone = n.t.Node(0.4);
  TKnooppunt* beyond = n.t.Node(0.4);
  n.Cable(alone, beyond, 50, Bundled().Cable95);
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*n.t.net, nullptr, Many({1, 2, 16}, {0}), kortsluit_test::Options(), &errors, &warnings,
                              nullptr))
      << errors.Text();
  const TKortsluitFaultsResult* r = far->KortsluitResult;
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->Results.size(), 3u);
  EXPECT_GT(r->Results[0]->Sequenties.at(0)->Ifout, 1000.0f);  // L1-N
  EXPECT_LE(r->Results[1]->Sequenties.at(0)->Ifout, 5.0f);     // L2-N
  EXPECT_LE(r->Results[2]->Sequenties.at(0)->Ifout, 5.0f);     // L1-L2
  EXPECT_TRUE(r->Netveilig);
  EXPECT_EQ(r->Tk, r->Results[0]->Tk);
  EXPECT_LT(r->Tk, 5.0);
  for (const TKnooppunt* node : {alone, beyond}) {
    ASSERT_NE(node->KortsluitResult, nullptr);
    EXPECT_FALSE(node->KortsluitResult->Netveilig);
    EXPECT_EQ(node->KortsluitResult->Tk, 0.0);
  }
}

// What a run says of one place, and the largest current its faults start with.
struct TJudged {
  bool Netveilig = false;
  double Tk = -1.0;
  float Largest = 0.0f;
};

TJudged JudgedAs(const TKortsluitFaultsResult* r) {
  TJudged j;
  if (r == nullptr) return j;
  j.Netveilig = r->Netveilig;
  j.Tk = r->Tk;
  for (const TKortsluitFaultResult* f : r->Results) j.Largest = std::max(j.Largest, f->Sequenties.at(0)->Ifout);
  return j;
}

TJudged Judge(TNetwerk& net, const TKRTControl& control, const TKortsluitFaultsResult* const& place,
            TCalculationOptions options = kortsluit_test::Options()) {
  TStringList errors, warnings;
  EXPECT_TRUE(RunShortCircuit(net, nullptr, control, options, &errors, &warnings, nullptr)) << errors.Text();
  return JudgedAs(place);
}

template <class T>
T* Named(const std::vector<T*>& list, const std::string& name) {
  for (T* o : list)
    if (o->Naam == name) return o;
  throw std::runtime_error("not in the example: " + name);
}

TAansluiting* HouseConnectionNamed(TNetwerk& net, const std::string& name) {
  for (TKnooppunt* node : net.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && e->Naam == name) return static_cast<TAansluiting*>(e);
  throw std::runtime_error("not in the example: " + name);
}

void OpenAtFirstEnd(TTak& b) { b.First_s_L1 = b.First_s_L2 = b.First_s_L3 = b.First_s_N = b.First_s_PE = false; }

// The bundled medium-voltage example with its ring opened beyond MSR Kerkplein: the cables to
// Molenweg and to Mof Ring Noord open at their first ends, so that the station hangs on the
// 1,200 m of cable from OS Rietveld alone; the earth faults run at MSR Kerkplein.
TJudged OpenedRing(bool onlyLV) {
  kortsluit_test::TBundledExample x("mv-example");
  OpenAtFirstEnd(*Named(x.net->TakLijst, "Kerkplein-Molenweg"));
  for (TTak* b : x.net->TakLijst)
    if (b->Naam == "Ring Noord veld 4" && b->FirstKnoop->Naam == "OS Rietveld 10 kV") OpenAtFirstEnd(*b);
  TKnooppunt* station = Named(x.net->KnoopLijst, "MSR Kerkplein");
  station->Selected = true;
  TCalculationOptions o = kortsluit_test::Options();
  o.Kortsluiting_AlleenLSNetveiligheid = onlyLV;
  return Judge(*x.net, Many({5, 6, 7}, {0, 1, 2, 3}, 1), station->KortsluitResult, o);
}

// The same example with L2 and L3 also open at the source end of the cable to MSR Kerkplein:
// the station hangs on L1 alone, every fault kind runs at the station and at its low-voltage
// rack.
TJudged FedOnOnePhase(const std::string& place) {
  kortsluit_test::TBundledExample x("mv-example");
  OpenAtFirstEnd(*Named(x.net->TakLijst, "Kerkplein-Molenweg"));
  for (TTak* b : x.net->TakLijst)
    if (b->Naam == "Ring Noord veld 4" && b->FirstKnoop->Naam == "OS Rietveld 10 kV") OpenAtFirstEnd(*b);
  TTak* feeder = Named(x.net->TakLijst, "Ring Noord veld 3");
  feeder->First_s_L2 = feeder->First_s_L3 = false;
  TKnooppunt* at = Named(x.net->KnoopLijst, place);
  at->Selected = true;
  TKRTControl all = Many({}, {0}, 1);
  for (int k = 0; k < FaultKindCount; ++k) all.SluitingArray[k] = true;
  return Judge(*x.net, all, at->KortsluitResult);
}

// An element placed at a node of a network, shown beside the node on its first sheet.
template <class E>
E* Place(TNetwerk& net, TKnooppunt* node, E* e) {
  node->ElementLijst.push_back(e);
  AddElementPresentation(e, net.SheetLijst.at(0))->KnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(node->Presentaties.at(0));
  return e;
}

TSyngen* PlaceGenerator(TNetwerk& net, TKnooppunt* node) {
  TSyngen* g = Place(net, node, CreateSynchronousGenerator(node));
  CopySynchronousGeneratorType(Bundled().Generator1MVA, *g->SyngenType);
  return g;
}

// A bundled three-phase induction motor at 80 % of its power.
TASynMot* PlaceMotor(TNetwerk& net, TKnooppunt* node, const TASynMotType& type) {
  TASynMot* m = Place(net, node, CreateAsynchronousMotor(node));
  CopyAsynchronousMotorType(type, *m->AsynMotType);
  m->Pmech = m->_Pmech = 0.8 * type.Pmnom;
  m->IaInom = type.IaInom;
  return m;
}

// The bundled medium-voltage example on a default run, its compressor at LS-rek Industrieweg
// as bundled or, switched off, with a synchronous generator of 1 MVA beside it.
TJudged DefaultRun(const std::string& place, bool generator) {
  kortsluit_test::TBundledExample x("mv-example");
  if (generator) {
    TKnooppunt* rack = Named(x.net->KnoopLijst, "LS-rek Industrieweg");
    for (TElement* e : rack->ElementLijst)
      if (GetElementKindCode(e) == ekASynMot) e->Closed = e->_Closed = false;
    PlaceGenerator(*x.net, rack);
  }
  return Judge(*x.net, Many({0, 1}, {0}), Named(x.net->KnoopLijst, place)->KortsluitResult);
}

// A bundled induction machine at a node of the low-voltage example: a motor (at 80 % of its
// power) or an induction generator; none without a node.
struct TMachineAt {
  std::string node;
  const TASynMotType* motor = nullptr;
  const TASyngenType* generator = nullptr;
};
TMachineAt OnTheRail(const TASynMotType& motor) { return {"LS-rek Akkerweg", &motor}; }

void PlaceMachine(TNetwerk& net, const TMachineAt& machine) {
  if (machine.node.empty()) return;
  TKnooppunt* at = Named(net.KnoopLijst, machine.node);
  if (machine.motor != nullptr) PlaceMotor(net, at, *machine.motor);
  if (machine.generator != nullptr) {
    TASynGen* g = Place(net, at, CreateAsynchronousGenerator(at));
    CopyAsynchronousGeneratorType(*machine.generator, *g->AsynGenType);
  }
}

// The bundled low-voltage example, its source of Sk MVA (0: as bundled), with a bundled
// induction machine where one is given: the kinds of the control (both of the default run
// unless given) at one place.
TJudged LowVoltageExample(const std::string& place, double Sk, const TMachineAt& machine = {},
                          TKRTControl control = Many({0, 1}, {0}, 1)) {
  kortsluit_test::TBundledExample x;
  for (TKnooppunt* node : x.net->KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekNetvoeding && Sk > 0) static_cast<TNetvoeding*>(e)->Sk2nom = Sk;
  PlaceMachine(*x.net, machine);
  TKnooppunt* at = Named(x.net->KnoopLijst, place);
  at->Selected = true;
  return Judge(*x.net, control, at->KortsluitResult);
}

// A node 400 m behind a gG 100 A fuse, with a 200 kW motor at the end of 80 km of cable beyond it;
// L1-N at the node.
TJudged FedThroughAFarMotor() {
  TScNet n(10.0, 300.0);
  TKnooppunt* node = n.t.Node(0.4);
  n.Fuse(n.Cable(n.lv, node, 400, Bundled().Cable95), 1, Bundled().Fuse100);
  TKnooppunt* far = n.t.Node(0.4);
  n.Cable(node, far, 80000, Bundled().Cable95);
  n.Motor(far);
  return Judge(*n.t.net, Many({1}, {0}), node->KortsluitResult);
}

// A low-voltage mesh fed from two sides: the station's busbar A through 50 m of 4x150 Al to a
// joint, on which an 11 kW motor runs (where one is asked for), and 50 m of 4x95 Al on to the
// fault's node; a second 400 kVA transformer on the same medium-voltage node, its busbar B
// through 150 m of 4x150 Al to the same node. A's cable is fused at the busbar with a set of
// single-pole gG 100 A, B's with a three-pole gG 400 A fuse. L1-N at the fault's node.
TJudged MeshedFromTwoSides(bool motor) {
  TScNet n(10.0, 300.0);
  TKnooppunt* joint = n.t.Node(0.4);
  TKnooppunt* fault = n.t.Node(0.4);
  TKnooppunt* b = n.t.Node(0.4);
  TTrafo* second = n.t.Transformer(n.mv, b);
  CopyTransformerType(Bundled().Trafo400, *second->TrafoType);
  second->Trapstand = second->_Trapstand = static_cast<int16_t>(second->TrafoType->Tapnom);
  second->s_N_PE = second->s_PE_a = true;
  second->Ra = 1.0;
  n.Fuse(n.Cable(n.lv, joint, 50, Bundled().Cable150), 1, Bundled().Fuse100);
  n.Cable(joint, fault, 50, Bundled().Cable95);
  TSmeltveiligheidType threePole;
  CopyFuseType(Bundled().Fuse400, threePole);
  threePole.Driefasig = true;
  n.Fuse(n.Cable(b, fault, 150, Bundled().Cable150), 1, threePole);
  if (motor) PlaceMotor(*n.t.net, joint, Bundled().Motor11kW);
  fault->Selected = true;
  return Judge(*n.t.net, Many({1}, {0}, 1), fault->KortsluitResult);
}

// The same example with the cable from Lindelaan mof 3 to mof 4 open on its three phases at
// mof 3, its neutral and PE closed, and a synchronous generator of 1 MVA at mof 5.
TJudged IslandWithAGenerator() {
  kortsluit_test::TBundledExample x;
  for (TTak* b : x.net->TakLijst)
    if (b->FirstKnoop->Naam == "Lindelaan mof 3" && b->SecKnoop->Naam == "Lindelaan mof 4")
      b->First_s_L1 = b->First_s_L2 = b->First_s_L3 = false;
  TKnooppunt* at = Named(x.net->KnoopLijst, "Lindelaan mof 5");
  PlaceGenerator(*x.net, at);
  at->Selected = true;
  return Judge(*x.net, Many({0, 1, 5}, {0}, 1), at->KortsluitResult);
}

// A fault that flows and that nothing interrupts within the maximum fault time makes its place
// unsafe, however weak it is; a fault that cannot flow at the place (a conductor the place
// lacks or that nothing joins, a loop through no source that keeps its voltage) plays no part;
// a place that nothing feeds is never safe, with nothing to clear. Each row is judged by hand
// here; gG 100 A melts from about 140 A, so a fault below that is never cleared and its place
// keeps Tk = 999.999 s.
TEST(ShortCircuitEntry, APlaceIsSafeOnlyWhereEveryFaultThatFlowsIsCleared) {
  const auto ttNode = [](double Ra) {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 100, Bundled().Cable95), 1, Bundled().Fuse100);
    far->s_PE_a = true;  // its PE, which the four-core cable does not carry, on an electrode of its own
    far->Ra = Ra;
    return Judge(*n.t.net, Many({5}, {0}), far->KortsluitResult);
  };
  const auto ttHouse = [](double Ra) {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 100, Bundled().Cable95), 1, Bundled().Fuse100);
    TAansluiting* a = n.HouseConnection(far, 20, Bundled().Cable35);
    a->s_Nh_PEh = false;  // the house's PE joined to nothing but its own electrode
    a->s_PEh_a = true;
    a->Ra = Ra;
    return Judge(*n.t.net, Many({5}, {0}), a->KortsluitFaultsResult);
  };
  const auto farCablePoint = [] {
    TScNet n(10.0, 300.0);
    TKabel* cable = n.Cable(n.lv, n.t.Node(0.4), 100000, Bundled().Cable95);
    n.Fuse(cable, 1, Bundled().Fuse100);
    TKRTControl end = kortsluit_test::SingleFault(cable, 1);
    end.Afstand = 100;
    return Judge(*n.t.net, end, cable->KortsluitFaultsResult);
  };
  const auto weakSource = [](double Sk) {
    TScNet n(10.0, Sk);
    TKnooppunt* far = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 200, Bundled().Cable95), 1, Bundled().Fuse100);
    return Judge(*n.t.net, Many({0, 1}, {0}), far->KortsluitResult);
  };
  const auto longHouseCable = [](double metres) {
    kortsluit_test::TBundledExample x;
    TAansluiting* a = HouseConnectionNamed(*x.net, "Akkerweg 1");
    a->Lengte = metres;
    a->Selected = true;
    return Judge(*x.net, Many({0, 1}, {0}, 1), a->KortsluitFaultsResult);
  };
  const auto singlePhase = [] {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    TKabel* feeder = n.Cable(n.lv, far, 100, Bundled().Cable95);
    feeder->First_s_L2 = feeder->First_s_L3 = false;
    n.Fuse(feeder, 1, Bundled().Fuse100);
    return Judge(*n.t.net, Many({0, 1, 2, 4, 5, 6, 16, 19}, {0}), far->KortsluitResult);
  };
  const auto feedTwice = [](bool bothFused) {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 100, Bundled().Cable95), 1, Bundled().Fuse100);
    TKabel* longPath = n.Cable(n.lv, far, 100000, Bundled().Cable95);
    if (bothFused) n.Fuse(longPath, 1, Bundled().Fuse100);
    return Judge(*n.t.net, Many({1}, {0}), far->KortsluitResult);
  };
  const auto island = [] {
    TScNet n(10.0, 300.0);
    TKnooppunt* alone = n.t.Node(0.4);
    n.Cable(alone, n.t.Node(0.4), 50, Bundled().Cable95);
    return Judge(*n.t.net, Many({0, 1, 5}, {0}), alone->KortsluitResult);
  };
  const auto behindOpenPhases = [](bool allFive) {
    TScNet n(10.0, 300.0);
    TKnooppunt* near = n.t.Node(0.4);
    TKnooppunt* behind = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, near, 100, Bundled().Cable95), 1, Bundled().Fuse100);
    TKabel* open = n.Cable(near, behind, 50, Bundled().Cable95);
    open->First_s_L1 = open->First_s_L2 = open->First_s_L3 = false;
    open->First_s_N = open->First_s_PE = !allFive;
    return Judge(*n.t.net, Many({0, 1, 5}, {0}), behind->KortsluitResult);
  };
  // Single-phase induction motors behind the feeder's fuse and beyond on an earthed node, and
  // one on a feeder the fuse leaves fed: the island keeps its neutral joined to the
  // transformer's, which no phase voltage reaches the motors through.
  const auto motorsBehindFuse = [] {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    TKnooppunt* beyond = n.t.Node(0.4);
    TKnooppunt* fed = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 100, Bundled().Cable95), 1, Bundled().Fuse100);
    n.Cable(far, beyond, 100, Bundled().Cable95);
    n.Cable(n.lv, fed, 100, Bundled().Cable95);
    for (TKnooppunt* k : {far, beyond, fed}) n.SinglePhaseMotor(k);
    for (TKnooppunt* k : {beyond, fed}) {
      k->s_N_PE = k->s_PE_a = true;
      k->Ra = 10;
    }
    return Judge(*n.t.net, Many({1}, {0}), far->KortsluitResult);
  };
  // A second transformer on the medium-voltage node with its three phases open there, its star
  // point joined to PE and earthed; its low-voltage side feeds a node with a single-phase motor,
  // whose neutral a cable without phases joins to the busbar. A node on the busbar's feeder has
  // a motor and an electrode too. The one loop through its windings runs from the busbar's
  // phase through the fed motor, the earth, its star point and winding, the unfed motor and the
  // neutral back: a loop of neutral, PE and earth that no phase voltage reaches it through.
  const auto transformerByItsStarPoint = [] {
    TScNet n(10.0, 300.0);
    TKnooppunt* fed = n.t.Node(0.4);
    n.Cable(n.lv, fed, 100, Bundled().Cable95);
    n.SinglePhaseMotor(fed);
    fed->s_N_PE = fed->s_PE_a = true;
    fed->Ra = 10;
    TKnooppunt* rail = n.t.Node(0.4);
    TTrafo* second = n.t.Transformer(n.mv, rail);
    CopyTransformerType(Bundled().Trafo400, *second->TrafoType);
    second->Trapstand = second->_Trapstand = static_cast<int16_t>(second->TrafoType->Tapnom);
    second->First_s_L1 = second->First_s_L2 = second->First_s_L3 = false;
    second->s_N_PE = second->s_PE_a = true;
    second->Ra = 1.0;
    TKnooppunt* beyond = n.t.Node(0.4);
    n.Cable(rail, beyond, 100, Bundled().Cable95);
    n.SinglePhaseMotor(beyond);
    TKabel* neutral = n.Cable(beyond, n.lv, 100, Bundled().Cable95);
    neutral->First_s_L1 = neutral->First_s_L2 = neutral->First_s_L3 = false;
    return Judge(*n.t.net, Many({0, 1}, {0}), beyond->KortsluitResult);
  };
  const auto beyondNever = [] {
    TScNet n(10.0, 300.0);
    TKnooppunt* far = n.t.Node(0.4);
    n.Fuse(n.Cable(n.lv, far, 2200, Bundled().Cable95), 1, Bundled().Fuse100);
    return Judge(*n.t.net, Many({1}, {0}), far->KortsluitResult);
  };
  const auto mvCablePoint = [] {
    kortsluit_test::TBundledExample x("mv-example");
    TTak* cable = Named(x.net->TakLijst, "Ring Noord veld 3");
    cable->Selected = true;
    TCalculationOptions o = kortsluit_test::Options();
    o.Kortsluiting_KabelResolutie = 300;
    return Judge(*x.net, Many({0, 1}, {0}, 1), cable->KortsluitFaultsResult, o);
  };
  const auto unearthedBusbar = [] {
    kortsluit_test::TBundledExample x;
    TKnooppunt* busbar = Named(x.net->KnoopLijst, "MS-veld Akkerweg");
    busbar->Selected = true;
    return Judge(*x.net, Many({5}, {0}, 1), busbar->KortsluitResult);
  };
  constexpr double Never = NeverTime;
  const struct {
    const char* place;
    std::function<TJudged()> run;
    bool netveilig;
    double tkFrom, tkTo;
    bool weak = false;  // every fault below 5 A: the verdict is not the 5 A line's
    double slack = 1e-3;  // on Tk (s)
  } rows[] = {
      // L1-PE through the place's electrode and the transformer's 1 ohm: 231 V / 21 ohm = 11 A.
      {"TT node, electrode 20 ohm", [&] { return ttNode(20); }, false, Never, Never},
      // 231 V / 101 ohm = 2.3 A: weaker still, and no more cleared.
      {"TT node, electrode 100 ohm", [&] { return ttNode(100); }, false, Never, Never, true},
      // The same through a house connection's PE on its own electrode: 2.3 A.
      {"TT house connection, electrode 100 ohm", [&] { return ttHouse(100); }, false, Never, Never, true},
      // L1-N at the far end of 100 km of 4x95 Al: a loop of about 60 ohm, some 4 A.
      {"point at the far end of a 100 km cable", farCablePoint, false, Never, Never, true},
      // 10 kV^2 / 0.001 MVA = 1e5 ohm, 160 ohm seen from 0.4 kV: no fault reaches 1.5 A.
      {"feeder behind 0.001 MVA", [&] { return weakSource(0.001); }, false, Never, Never, true},
      // Calculated as 1 kVA: the same currents and the same verdict.
      {"feeder behind 0 MVA", [&] { return weakSource(0); }, false, Never, Never, true},
      // 4x10 Cu, 1.8 ohm/km a conductor: L1-N over 3 km some 230 V / 11 ohm = 21 A, the
      // station's fuse far from melting.
      {"house connection behind 3,000 m", [&] { return longHouseCable(3000); }, false, Never, Never},
      // Over 30 km: L1-N about 2 A, the star of the three phases about 4 A.
      {"house connection behind 30,000 m", [&] { return longHouseCable(30000); }, false, Never, Never, true},
      // The station's earth fault carries the 1,200 m cable's charging current, some 3 A, round
      // through the unearthed network; no relay acts on it.
      {"MSR Kerkplein with the ring opened, earth faults", [] { return OpenedRing(false); }, false, Never, Never, true},
      // "Alleen voor LS": a 10 kV place is netveilig whatever its Tk.
      {"the same, only low voltage judged", [] { return OpenedRing(true); }, true, Never, Never, true},
      // L1-N of 3 kA cleared by the gG 100 A in milliseconds. L2 and L3 behind their open poles
      // are dead: their kinds carry less than a mA, coupled in by the cable's capacitance
      // between its cores, and play no part; nor do the PE kinds, the PE the four-core cable
      // does not carry being joined to nothing.
      {"single-phase place", singlePhase, true, 0.001, 0.1},
      // Fed also over 100 km of the same cable without protection: once the fuse has cleared
      // its path in milliseconds, the long path goes on feeding L1-N about 4 A.
      {"node fed a second time over 100 km", [&] { return feedTwice(false); }, false, Never, Never + 0.1},
      // The same with a gG 100 A on the long path too: its 4 A lie far below the 140 A it
      // melts from, so the fault goes on through that fuse.
      {"the same with both paths fused", [&] { return feedTwice(true); }, false, Never, Never + 0.1},
      // L1-N of some 3 kA with the motors' share, cleared by the gG 100 A in milliseconds; the
      // motors cut off with the fault then feed it nothing.
      {"behind a fuse with induction motors on its island", motorsBehindFuse, true, 0.001, 0.1},
      // No source: nothing flows, and nothing makes it safe.
      {"island", island, false, 0.0, 0.0},
      {"behind a cable with L1-L3 open, N and PE closed", [&] { return behindOpenPhases(false); }, false, 0.0, 0.0},
      {"behind a cable with all five open", [&] { return behindOpenPhases(true); }, false, 0.0, 0.0},
      // A point on the 10 kV cable from OS Rietveld: the cable carries no neutral, so L1-N is no
      // fault there, while the star of L1/L2/L3-N, its centre joined to nothing, is a
      // three-phase fault of 16-18 kA that VS veld 3's relay clears in 0.1 s.
      {"point on a 10 kV cable", mvCablePoint, true, 0.1, 0.1},
      // L1-PE at the unearthed 10 kV busbar of the low-voltage example, which no cable charges:
      // the only loop would run through the Dyn5 transformer's earthed star point, which passes
      // no earth-fault current to the delta side. No fault flows.
      {"unearthed busbar without cables, L1-PE", unearthedBusbar, true, 0.0, 0.0},
      // MSR Kerkplein fed on L1 alone from the unearthed source, whose L2 and L3 now reach
      // nothing: no loop through the station passes through the source's voltage. L1-PE
      // closes only through cable 1's own capacitance between its core and screen, beside the
      // fault; L2 and L3 at the station are reached only through the delta winding from L1.
      // Every kind carries some 0.1 to 0.3 mA of rest and none flows; the station is fed on L1
      // and nothing there needs clearing.
      {"MV station fed on L1 only, every kind", [] { return FedOnOnePhase("MSR Kerkplein"); }, true, 0.0, 0.0},
      // Its delta winding fed on one phase carries no voltage across: the rack behind it is
      // fed by nothing and unsafe as an island, with nothing to clear (its 3 to 5 mA are rest).
      {"its LV rack behind the delta", [] { return FedOnOnePhase("LS-rek Kerkplein"); }, false, 0.0, 0.0},
      // The three-phase fault of 11 kA, 14 kA at the joint, is cleared by VS veld 4's relay in
      // 0.1 s. The 55 kW compressor behind the station then feeds the fault 26 A alone, which
      // its own flux cannot keep up once the source is cut off: the fault ends with the trip.
      {"MSR Industrieweg on a default run", [] { return DefaultRun("MSR Industrieweg", false); }, true, 0.1, 0.1},
      {"Mof Ring Noord on a default run", [] { return DefaultRun("Mof Ring Noord", false); }, true, 0.1, 0.1},
      // A synchronous generator of 1 MVA keeps its voltage: xd'' 0.14 at 0.4 kV is 14 ohm seen
      // from 10 kV, with the 250 kVA transformer's 16 ohm it feeds the fault some 190 A after
      // the trip, below the relay's 400 A, and nothing clears that.
      {"MSR Industrieweg with a generator", [] { return DefaultRun("MSR Industrieweg", true); }, false, Never + 0.1,
       Never + 0.1},
      // The low-voltage example on a weak rural supply of 1 MVA: at Dorpsstraat mof 5 L1-N of
      // 1,142 A melts the station's gG 250 A ("Zekering Veld 3") in 6.92 s by its curve, the
      // three-phase fault's last pole goes at 7.50 s.
      {"Dorpsstraat mof 5 on 1 MVA", [] { return LowVoltageExample("Dorpsstraat mof 5", 1.0); }, false, 7.49,
       7.50},
      // A 55 kW motor on the rail adds its share, dying down as IEC 60909-0's breaking-current
      // factors have it (55 kW on two pairs of poles, 7 times its rated current at the start:
      // 0.53, 0.28 and 0.10 of it at 0.02, 0.05 and 0.10 s, none from 0.25 s). Were it to stay in
      // the circuit once its share has gone, with its locked-rotor impedance to what unbalances
      // the rail (400 V / (sqrt3 7 x 100 A) = 0.33 ohm beside the supply's 0.18 ohm of negative
      // sequence), L1-N would carry 1,221 A instead of 1,142 A and the three-phase fault's last
      // pole would go at 7.10 s. Dropped out with its share at 0.175 s, the motor leaves the
      // fault's currents of the rail alone: the three-phase fault's poles go at 1,164, 1,352 and
      // 1,096 A as without it, each a little sooner by what the share heated (the first at 6.38 s
      // instead of 6.44 s), the last at 7.44 s, which is the later way.
      {"the same with a 55 kW motor on the rail",
       [] { return LowVoltageExample("Dorpsstraat mof 5", 1.0, OnTheRail(Bundled().Motor55kW)); }, false, 7.43, 7.45},
      // On 0.001 MVA the source gives Beukenlaan mof 1 0.5 A (three-phase) and 1.5 A (L1-N),
      // which nothing clears; a 200 kW motor on the rail adds 794 and 938 A at first, dying down
      // to nothing by 0.28 s (0.67, 0.40, 0.21 and 0.02 of it at 0.02, 0.05, 0.10 and 0.25 s), far
      // short of the 1.7 and 3.9 s the gG 160 A needs at those currents: then the source's
      // current flows on, uncleared, in the one state each fault has.
      {"Beukenlaan mof 1 on 0.001 MVA with a 200 kW motor on the rail",
       [] { return LowVoltageExample("Beukenlaan mof 1", 0.001, OnTheRail(Bundled().Motor200kW)); }, false, Never,
       Never},
      // As bundled the source is stiff against a motor: Dorpsstraat mof 6's L1-N of 1,470 A
      // melts the fuse in 2.56 s. With a 200 kW motor on the rail it melts sooner by what the
      // share of a few per cent adds while it lasts; kept in the circuit after it, the motor's
      // locked-rotor impedance to the negative sequence would add 3 A more (1,473 A, 2.536 s),
      // dropped out the fault goes on at 1,470 A and the fuse melts at 2.552 s, the later way.
      {"Dorpsstraat mof 6 as bundled", [] { return LowVoltageExample("Dorpsstraat mof 6", 0); }, true, 2.55,
       2.56},
      {"the same with a 200 kW motor on the rail",
       [] { return LowVoltageExample("Dorpsstraat mof 6", 0, OnTheRail(Bundled().Motor200kW)); }, true, 2.551, 2.553},
      // On a weak supply of 1 MVA, Dorpsstraat mof 1's L1-L2 of 1,102 A melts Zekering Veld 3 (gG
      // 250 A) after 7.86 s. A 200 kW motor on the rail adds its share: 2,577 A at first, dying
      // down to the 1,561 A the fault would carry with the motor kept in the circuit, which would
      // melt the fuse at 1.65 s, netveilig on a path the motor gives the negative sequence for as
      // long as it stays. Dropped out with its share at 0.281 s, the motor leaves 1,102 A, and the
      // share's heat (the dying current integrated on the fuse's curve: 30 % of a melting) has the
      // fuse melt at 5.77 s; judged on the smallest current of each of the share's steps, at
      // 5.86 s: the later way, and unsafe as without the motor.
      {"Dorpsstraat mof 1 on 1 MVA with a 200 kW motor on the rail",
       [] { return LowVoltageExample("Dorpsstraat mof 1", 1.0, OnTheRail(Bundled().Motor200kW), Many({0, 1, 5, 16, 19}, {0}, 1)); },
       false, 5.85, 5.86},
      // Stiff too on 100 MVA: Lindelaan mof 1's L1-N of 5.9 kA with a 200 kW motor on the rail
      // melts Zekering Veld 5 in 6.3 ms (6.7 ms without the motor), while the share still stands
      // whole, and takes the idle poles of its set along.
      {"Lindelaan mof 1 on 100 MVA with a 200 kW motor on the rail",
       [] { return LowVoltageExample("Lindelaan mof 1", 100, OnTheRail(Bundled().Motor200kW)); }, true, 0.0062,
       0.0064, false, 1e-5},
      // An 11 kW motor on the rail (on 100 MVA) adds 2 A to Eikenhof mof 4's L1-N of 3,231 A:
      // Zekering Veld 4 melts 14.29 ms on, as without it (14.31 ms), though its share steps down
      // at 10 ms: the heating runs on from there as it stood.
      {"Eikenhof mof 4 on 100 MVA with an 11 kW motor on the rail, L1-N",
       [] { return LowVoltageExample("Eikenhof mof 4", 100, OnTheRail(Bundled().Motor11kW), Many({1}, {0}, 1)); },
       true, 0.01428, 0.01430, false, 1e-5},
      {"Eikenhof mof 4 on 100 MVA, L1-N", [] { return LowVoltageExample("Eikenhof mof 4", 100, {}, Many({1}, {0}, 1)); },
       true, 0.01431, 0.01432, false, 1e-5},
      // The 250 kW induction generator on the rail of the weak supply of 0.1 MVA gives Eikenhof
      // mof 2's three-phase fault 2,383 A at first, which held would melt the gG 160 A in its
      // 34 ms: its share dies down (0.70, 0.43, 0.23 and 0.03 of it at 0.02, 0.05, 0.10 and
      // 0.25 s, gone at 0.29 s), and what it gives the fuse by the curve, 10 ms of 34 ms at 2.4 kA,
      // 25 ms of 0.11 s at 1.7 kA, 40 ms of 0.76 s at 1.1 kA, 0.1 s of 6.9 s at 0.7 kA, is some
      // 0.6 of a melting. Then the source's 148 A flow on, below the fuse's curve: never cleared.
      // L1-N, which the generator's path for the negative sequence would have cleared after its
      // share, goes on at the source's 215 A once it drops out at 0.29 s: never cleared from there.
      {"Eikenhof mof 2 on 0.1 MVA with a 250 kW induction generator on the rail",
       [] { return LowVoltageExample("Eikenhof mof 2", 0.1, {"LS-rek Akkerweg", nullptr, &Bundled().Generator250kW}); },
       false, Never, Never + 0.3},
      // A 200 kW motor at Lindelaan mof 3, mid-feeder: L1-N at mof 5 (2.5 kA) melts Zekering Veld
      // 5's L1 pole in 0.13 s. Fed on by L2 and L3, the motor carries their voltage to L1 through
      // its windings; once its share has gone it draws nothing of the positive sequence and puts
      // its locked-rotor impedance, 400 V / (sqrt3 7 x 346 A) = 0.095 ohm, in the way of the
      // negative one, some 77 V of which stand at its terminals with L1 held at the fault: some
      // 600 A into the fault through L1 and out through L2 and L3, 589 A by the calculation, at
      // which the gG 200 A's other two poles melt after 47 s. (The motor dropped from the circuit
      // after its share, the fault would end with the first pole.)
      // The same fault nearer the station, at Lindelaan mof 1, 6,442 A: Zekering Veld 5's L1
      // pole carries 5,568 A of it (the motor's share brings the rest from beyond) and melts at
      // 7.2 ms; then the source drives the fault through the motor's windings from L2 and L3,
      // 632 A through the fuse's other poles, which its curve melts at after 33.0 s. Dropped out
      // of the circuit with its share, the motor would end the fault then (0.29 s): the later
      // way holds, unsafe.
      {"before a 200 kW motor at a mid-feeder joint, L1-N",
       [] {
         return LowVoltageExample("Lindelaan mof 1", 0, {"Lindelaan mof 3", &Bundled().Motor200kW}, Many({1}, {0}, 1));
       },
       false, 32.9, 33.1},
      {"beyond a 200 kW motor at a mid-feeder joint, L1-N",
       [] {
         return LowVoltageExample("Lindelaan mof 5", 0, {"Lindelaan mof 3", &Bundled().Motor200kW}, Many({1}, {0}, 1));
       },
       false, 46.9, 47.1},
      // On 1 MVA the three-phase fault at Lindelaan mof 1 melts two poles of Zekering Veld 5, at
      // 1.220 and 1.310 s, as without the motor at mof 3; the third phase then reaches the fault
      // and the motor's star alone, which closes no loop: the 2.5 mA that charge the conductors
      // the fault and the star join to that phase are no fault current, and the fault is cleared.
      {"the same on 1 MVA, L1-L2-L3 at mof 1",
       [] {
         return LowVoltageExample("Lindelaan mof 1", 1.0, {"Lindelaan mof 3", &Bundled().Motor200kW},
                                  Many({19}, {0}, 1));
       },
       true, 1.309, 1.311},
      // A motor at the end of 80 km of 4x95 Al beyond a fused node: L1-N at the node, 861 A, melts
      // the fuse's L1 pole at 0.17 s; then L2 and L3 drive the fault through the far motor's
      // windings, against its locked-rotor impedance and the 26 ohm of each of the long cable's
      // conductors: 4 A, below the fuse's curve and below 5 A, but a fault a source drives: never
      // cleared.
      {"a fault fed weakly through a far motor's windings", FedThroughAFarMotor, false, Never, Never + 0.2},
      // Lindelaan mof 4 and 5 are an island before the fault, which the generator at mof 5
      // drives: its xd'' of 0.14 and rg of 0.021 of (0.4 kV)^2 / 1 MVA are 0.0226 ohm, and a
      // fault at its node carries 231 V / 0.0226 ohm, 10.2 kA; nothing on the island clears it.
      {"a place on an island with a generator", IslandWithAGenerator, false, Never, Never},
      // The second transformer is fed by nothing (a loop of neutral, PE and earth carries no
      // voltage), nor the node behind it: unfed, with nothing to clear.
      {"behind a transformer joined to the source by its earthed star point alone", transformerByItsStarPoint, false,
       0.0, 0.0},
      // L1-N at the end of 2,200 m of 4x95 Al carries 160 A, where the gG 100 A's curve runs from
      // 21,600 s at 140 A to 1,800 s at 160 A: it would melt after half an hour, which is
      // never. The fault is not cleared, as one that nothing clears.
      {"a fuse that would melt after the time that stands for never", beyondNever, false, Never, Never},
      // An 11 kW motor at Lindelaan mof 3 on the bundled supply: L1-N at mof 1, 5,890 A, melts
      // Zekering Veld 5's L1 pole in 6.6 ms, while L2 and L3 carry nothing its gG 200 A melts at
      // (from 280 A). The source drives the fault on through them and the motor's windings, which
      // opening them would end: they stay closed, and 100 A flow on as the next state starts (the
      // motor's share still on its first stair), dying down to some 49 A once it has gone (L1 held
      // at the fault, 230/3 V of negative sequence over the motor's locked-rotor 1.58 ohm), each of
      // the two poles carrying about as much, far below its curve: never cleared, as the same fault
      // at mof 2, whose first pole melts only after 11.6 ms. The three-phase faults melt the three
      // poles together at the curve's 5 ms, which leaves the motor's star alone on the fault.
      {"Lindelaan mof 1 with an 11 kW motor at mof 3",
       [] { return LowVoltageExample("Lindelaan mof 1", 0, {"Lindelaan mof 3", &Bundled().Motor11kW}); }, false,
       Never, Never + 0.01},
      {"the same, L1-L2-L3",
       [] {
         return LowVoltageExample("Lindelaan mof 1", 0, {"Lindelaan mof 3", &Bundled().Motor11kW}, Many({19}, {0}, 1));
       },
       true, 0.005, 0.005, false, 1e-6},
      // L1-N in a mesh fed from two sides, 6.7 kA: A's L1 pole carries 3.6 kA and melts at the
      // gG 100 A's 5 ms, while B's three-pole gG 400 A carries 3.1 kA. The fault flows on through
      // B, and A's L2 and L3 poles, which carry nothing they melt at, stay closed: the fault's
      // return through A's neutral leaves A's star point through its L2 and L3 windings, 592 A
      // through each pole (1.3 s by the gG 100 A's curve), and B carries 3,588 A, which its curve
      // melts at after 0.557 s, less the 0.45 % of a melting of the first 5 ms: 0.554 s, cleared at
      // 0.559 s. (Taken along with the first pole, they would leave B 3,186 A, and 0.977 s.)
      {"a mesh fed from two sides, one of them through single-pole fuses", [] { return MeshedFromTwoSides(false); },
       true, 0.5586, 0.5586, false, 1e-4},
      // The same with the 11 kW motor at the joint on A's side: after B's fuse, A still feeds the
      // motor on L2 and L3 through the two poles that never melted, and the motor drives the L1
      // fault through its windings, 48 A (230/3 V of negative sequence over its locked-rotor
      // 1.58 ohm: 48.7 A), far below the gG 100 A's curve: never cleared.
      {"the same with an 11 kW motor on the side of the single-pole fuses", [] { return MeshedFromTwoSides(true); },
       false, Never, Never + 0.6},
  };
  std::map<std::string, TJudged> judged;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.place);
    const TJudged j = row.run();
    EXPECT_EQ(j.Netveilig, row.netveilig);
    EXPECT_GE(j.Tk, row.tkFrom - row.slack);
    EXPECT_LE(j.Tk, row.tkTo + row.slack);
    if (row.weak) {
      EXPECT_GT(j.Largest, 0.1f);
      EXPECT_LT(j.Largest, 5.0f);
    }
    judged[row.place] = j;
  }
  // A source of 0 MVA gives the currents of one of 0.001 MVA.
  EXPECT_EQ(judged["feeder behind 0 MVA"].Largest, judged["feeder behind 0.001 MVA"].Largest);
  // The motors' shares are in the first states.
  EXPECT_GT(judged["the same with a 55 kW motor on the rail"].Largest, judged["Dorpsstraat mof 5 on 1 MVA"].Largest);
  EXPECT_GT(judged["the same with a 200 kW motor on the rail"].Largest, judged["Dorpsstraat mof 6 as bundled"].Largest);
  EXPECT_GT(judged["Eikenhof mof 4 on 100 MVA with an 11 kW motor on the rail, L1-N"].Largest,
            judged["Eikenhof mof 4 on 100 MVA, L1-N"].Largest);
  EXPECT_NEAR(judged["a place on an island with a generator"].Largest, 10.2e3, 0.3e3);
}

// Every place of the bundled low-voltage example on a default run, where no machine feeds a
// fault: a first pole of a station's fuse set that melts within 10 ms takes the idle poles of its
// set along, as nothing drives the fault through them (L1-N at Lindelaan mof 1, 5,845 A, 6.5 ms),
// and every place is netveilig but the two busbars, whose faults nothing clears, and three house
// connections at the end of Dorpsstraat, cleared after the 5 s.
TEST(ShortCircuitEntry, TheBundledExampleWithoutMachinesIsSafeWhereItWas) {
  kortsluit_test::TBundledExample x;
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*x.net, nullptr, Many({0, 1}, {0}), kortsluit_test::Options(), &errors, &warnings,
                              nullptr))
      << errors.Text();
  const std::map<std::string, double> unsafe = {{"MS-veld Akkerweg", NeverTime}, {"LS-rek Akkerweg", NeverTime},
                                                {"Dorpsstraat 9", 5.152},        {"Dorpsstraat 11", 8.096},
                                                {"Dorpsstraat 12", 5.268}};
  int32_t places = 0;
  const auto judge = [&](const std::string& name, const TKortsluitFaultsResult* r) {
    if (r == nullptr) return;
    SCOPED_TRACE(name);
    ++places;
    const auto u = unsafe.find(name);
    EXPECT_EQ(r->Netveilig, u == unsafe.end());
    if (u != unsafe.end()) EXPECT_NEAR(r->Tk, u->second, 1e-3);
  };
  for (const TKnooppunt* node : x.net->KnoopLijst) {
    judge(node->Naam, node->KortsluitResult);
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting)
        judge(e->Naam, static_cast<const TAansluiting*>(e)->KortsluitFaultsResult);
  }
  EXPECT_EQ(places, 81);
  const TKortsluitFaultsResult* r = Named(x.net->KnoopLijst, "Lindelaan mof 1")->KortsluitResult;
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->Results.size(), 2u);
  const TKortsluitFaultSequentie& first = *r->Results[1]->Sequenties.at(0);
  EXPECT_NEAR(first.BevTuit, 0.00655, 1e-5);
  EXPECT_EQ(first.BevUit, (TWexaGeleiderSet{gL1, gL2, gL3}));
  EXPECT_NEAR(r->Tk, 0.00655, 1e-5);
}

// The low-voltage example on a weak supply of 0.1 MVA with one machine at mof 3 of each feeder
// (11, 55 and 200 kW motors, the 250 kW induction generator on Eikenhof, a 200 kW motor on
// Lindelaan).
void OnAWeakSupplyWithMachines(TNetwerk& net) {
  for (TKnooppunt* node : net.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekNetvoeding) static_cast<TNetvoeding*>(e)->Sk2nom = 0.1;
  PlaceMotor(net, Named(net.KnoopLijst, "Akkerweg mof 3"), Bundled().Motor11kW);
  PlaceMotor(net, Named(net.KnoopLijst, "Beukenlaan mof 3"), Bundled().Motor55kW);
  PlaceMotor(net, Named(net.KnoopLijst, "Dorpsstraat mof 3"), Bundled().Motor200kW);
  PlaceMachine(net, {"Eikenhof mof 3", nullptr, &Bundled().Generator250kW});
  PlaceMotor(net, Named(net.KnoopLijst, "Lindelaan mof 3"), Bundled().Motor200kW);
}

// Every machine still fed settles anew in every state, however little the state moves it. The
// low-voltage example on a weak supply of 0.1 MVA with one machine at mof 3 of each feeder (11,
// 55 and 200 kW motors, the 250 kW induction generator on Eikenhof, a 200 kW motor on
// Lindelaan): L1-N at the house connection Eikenhof 5 melts Zekering Veld 4's L1 pole after 175 s
// (174.5 s by the shares' heat integrated as they die down), long after every share has gone;
// then the fault goes on through the generator's windings,
// driven by L2 and L3. The 11 kW motor on Akkerweg, whose current that state moves by less than
// 5 A, draws nothing of the positive sequence in it either: settled at its own voltages with the
// others, 249 A flow into the fault. (Left as the first state, with L1 down at the rail, had
// settled it, it would go on driving the rail through its locked-rotor impedance, 231 V / (7 x
// 20 A) = 1.65 ohm, as stiff as the supply's 1.76 ohm, and the state would carry 195 A.) With
// the machines dropped out after their shares the supply's own current is not cleared either:
// neither way clears the fault, and it is told with the machines in the circuit.
TEST(ShortCircuitEntry, EveryMachineSettlesAnewInEveryState) {
  kortsluit_test::TBundledExample x;
  OnAWeakSupplyWithMachines(*x.net);
  TAansluiting* house = HouseConnectionNamed(*x.net, "Eikenhof 5");
  house->Selected = true;
  Judge(*x.net, Many({1}, {0}, 1), house->KortsluitFaultsResult);
  ASSERT_NE(house->KortsluitFaultsResult, nullptr);
  ASSERT_EQ(house->KortsluitFaultsResult->Results.size(), 1u);
  const std::vector<TKortsluitFaultSequentie*>& states = house->KortsluitFaultsResult->Results[0]->Sequenties;
  ASSERT_EQ(states.size(), 2u);
  EXPECT_NEAR(states[0]->BevTuit, 174.8, 0.5);
  EXPECT_NEAR(states[1]->Ifout, 249.0, 2.0);
}

// Where a motor feeds, a compensated first state is solved whole only in the pass that also takes
// the motor's settled state; its values at the place and the motor's terminals are taken before,
// along their own paths. A first state that then proves not finite elsewhere is no compensated
// state: it is solved in full, as one that is not accepted, and the fault's states are those of
// a run without compensation. (A pivot of the fault-free factors off those paths made not a
// number stands for it.)
TEST(ShortCircuitEngine, AFirstStateThatProvesNotFiniteOnlyOnceWholeIsSolvedInFull) {
  TFeeder f;
  PlaceMotor(*f.t.net, f.mid, Bundled().Motor55kW);
  f.end->Selected = true;
  std::vector<TKortsluitFaultSequentie> poisoned, reference;
  int64_t compensated = 0, full = 0;
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    const auto states = [&] {
      std::vector<TKortsluitFaultSequentie> out;
      for (const TKortsluitFaultSequentie* q : f.end->KortsluitResult->Results.back()->Sequenties) out.push_back(*q);
      return out;
    };
    ASSERT_TRUE(S.EarlyPathSet);
    int32_t off = 0;
    for (int32_t p = S.N; p >= 1 && off == 0; --p)
      if (std::find(S.EarlyPath.begin(), S.EarlyPath.end(), p) == S.EarlyPath.end()) off = p;
    ASSERT_GT(off, 0);
    const TComplex kept = S.Factors0.PivotInverse[off];
    S.Factors0.PivotInverse[off] = {std::nan(""), std::nan("")};
    compensated = S.CompensatedFirstStates;
    full = S.FullFirstStates;
    RunNodeFault(S, *f.end, 1, 0);
    poisoned = states();
    compensated = S.CompensatedFirstStates - compensated;
    full = S.FullFirstStates - full;
    S.Factors0.PivotInverse[off] = kept;
    S.AllowCompensation = false;
    RunNodeFault(S, *f.end, 1, 0);
    reference = states();
  };
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*f.t.net, nullptr, Many({1}, {0}, 1), kortsluit_test::Options(), &errors, &warnings,
                              nullptr, &tuning))
      << errors.Text();
  EXPECT_EQ(compensated, 0);
  EXPECT_EQ(full, 1);
  ASSERT_FALSE(reference.empty());
  ASSERT_EQ(poisoned.size(), reference.size());
  for (std::size_t i = 0; i < reference.size(); ++i) {
    EXPECT_EQ(poisoned[i].Ifout, reference[i].Ifout) << i;
    EXPECT_EQ(poisoned[i].BevTuit, reference[i].BevTuit) << i;
    EXPECT_EQ(poisoned[i].BevObject, reference[i].BevObject) << i;
  }
}

// Every listed object's newest per-fault result, its I²t and its states, to the bit (below).
std::vector<std::string> NewestRecords(const TShortCircuitState& S);

// A state after a trip in which machines feed waits, once solved forward, for their settled
// state: its values at their terminals are taken along their own paths, and the state and its
// settled state are substituted backward together. Its states are those, to the bit, of a run in
// which every such state is solved whole first. L1-N at Eikenhof 5 on a weak supply with machines
// on every feeder: the fuse's pole melts after the shares, and the fault goes on through the
// machines' windings.
TEST(ShortCircuitEngine, ALaterStateThatWaitsForItsSettledStateGetsTheBitsOfOneSolvedWholeFirst) {
  kortsluit_test::TBundledExample x;
  OnAWeakSupplyWithMachines(*x.net);
  TAansluiting* house = HouseConnectionNamed(*x.net, "Eikenhof 5");
  house->Selected = true;
  std::vector<TKortsluitFaultSequentie> ways[2];
  std::vector<std::string> records[2];
  int64_t waited[2] = {};
  TShortCircuitTuning tuning;
  tuning.Inspect = [&](TShortCircuitState& S) {
    for (const bool waiting : {false, true}) {
      S.AllowWaiting = waiting;
      const int64_t before = S.WaitingStates;
      RunHouseConnectionFault(S, *house, 1, 0);
      waited[waiting] = S.WaitingStates - before;
      for (const TKortsluitFaultSequentie* q : house->KortsluitFaultsResult->Results.back()->Sequenties)
        ways[waiting].push_back(*q);
      records[waiting] = NewestRecords(S);
    }
  };
  TStringList errors, warnings;
  ASSERT_TRUE(RunShortCircuit(*x.net, nullptr, Many({1}, {0}, 1), kortsluit_test::Options(), &errors, &warnings,
                              nullptr, &tuning))
      << errors.Text();
  EXPECT_EQ(waited[0], 0);
  EXPECT_GT(waited[1], 0);
  ASSERT_GE(ways[0].size(), 2u);
  ASSERT_EQ(ways[1].size(), ways[0].size());
  for (std::size_t i = 0; i < ways[0].size(); ++i) {
    EXPECT_EQ(std::memcmp(&ways[1][i].Ifout, &ways[0][i].Ifout, sizeof(float)), 0) << i;
    EXPECT_EQ(std::memcmp(&ways[1][i].BevTuit, &ways[0][i].BevTuit, sizeof(float)), 0) << i;
    EXPECT_EQ(std::memcmp(&ways[1][i].AbsT, &ways[0][i].AbsT, sizeof(float)), 0) << i;
    EXPECT_EQ(ways[1][i].BevObject, ways[0][i].BevObject) << i;
  }
  EXPECT_EQ(records[1], records[0]);
}

// Every listed object's newest per-fault result, its I²t and its states, to the bit.
std::vector<std::string> NewestRecords(const TShortCircuitState& S) {
  std::vector<std::string> out;
  const auto line = [&](char what, std::initializer_list<float> values, const void* device = nullptr) {
    std::string text(1, what);
    char number[32];
    for (const float v : values) {
      std::snprintf(number, sizeof number, " %a", static_cast<double>(v));
      text += number;
    }
    std::snprintf(number, sizeof number, " %p", device);
    out.push_back(text + number);
  };
  for (const auto& e : S.Recording.Elements)
    for (const TKortsluitElementSequentie* q : e.Result->Results.back()->Sequenties) line('e', {q->I, q->dt});
  for (const auto& b : S.Recording.Branches) {
    const TKortsluit1TakResult& f = *b.Result->Results.back();
    line('b', {f.IkIkT, f.InInT, f.IaIaT, f.IhIhT});
    for (const TKortsluitTakSequentie* q : f.Sequenties)
      line('s', {q->I[1], q->I[2], q->Inul[1], q->Inul[2], q->Ia[1], q->Ia[2], q->Ih[1], q->Ih[2], q->dt},
           q->BevObject);
  }
  for (const auto& w : S.Recording.Switches) {
    const TKortsluit1SecundairResult& f = *w.Result->Results.back();
    line('w', {f.IkIkT});
    for (const TKortsluitSecundairSequentie* q : f.Sequenties) line('q', {q->I, q->dt});
  }
  return out;
}

// Where a fault goes on two ways after the machines' shares, the told states of the second way
// add their heat as they come and leave their states on the objects waiting until that way
// ends: told then where it proves the one kept, dropped where not, and told at once, with the
// rest of the way as it comes, once their voltages would take more than their room. Either way
// every object's states and I²t are, to the bit, those of a run in which none waits. On 1 MVA
// with a 200 kW
// motor on the rail, Dorpsstraat mof 1's L1-L2 is cleared at 5.86 s on the second way (the motor
// dropped out); L1-N at Lindelaan mof 1 with the motor at mof 3 at 33.0 s on the first.
TEST(ShortCircuitEngine, AForksSecondWayLeavesTheStatesOfARunInWhichNoneWaits) {
  struct TCase {
    std::string place;
    double Sk;
    TMachineAt machine;
    int32_t kind;
    double tk;
  };
  const TCase cases[] = {
      {"Dorpsstraat mof 1", 1.0, OnTheRail(Bundled().Motor200kW), 16, 5.86},
      {"Lindelaan mof 1", 0.0, {"Lindelaan mof 3", &Bundled().Motor200kW}, 1, 33.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.place);
    kortsluit_test::TBundledExample x;
    for (TKnooppunt* node : x.net->KnoopLijst)
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekNetvoeding && c.Sk > 0) static_cast<TNetvoeding*>(e)->Sk2nom = c.Sk;
    PlaceMachine(*x.net, c.machine);
    TKnooppunt* at = Named(x.net->KnoopLijst, c.place);
    at->Selected = true;
    // None waits; only the first, its room overflowing; all of them.
    const std::size_t rooms[3] = {0, 1, std::size_t{64} << 20};
    std::vector<std::string> records[3];
    int64_t waited[3] = {};
    float tk[3] = {};
    TShortCircuitTuning tuning;
    tuning.Inspect = [&](TShortCircuitState& S) {
      for (std::size_t i = 0; i < 3; ++i) {
        S.SecondWayRoom = rooms[i];
        const int64_t before = S.SecondWayWaited;
        RunNodeFault(S, *at, c.kind, 0);
        waited[i] = S.SecondWayWaited - before;
        records[i] = NewestRecords(S);
        tk[i] = FaultClearingTime(at->KortsluitResult->Results.back()->Sequenties);
      }
    };
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*x.net, nullptr, Many({c.kind}, {0}, 1), kortsluit_test::Options(), &errors,
                                &warnings, nullptr, &tuning))
        << errors.Text();
    EXPECT_EQ(waited[0], 0);
    EXPECT_EQ(waited[1], 1);
    EXPECT_GT(waited[2], 1);
    EXPECT_NEAR(tk[0], c.tk, 0.05);
    ASSERT_GT(records[0].size(), x.net->TakLijst.size());
    for (std::size_t i = 1; i < 3; ++i) {
      SCOPED_TRACE(rooms[i]);
      EXPECT_EQ(tk[i], tk[0]);
      ASSERT_EQ(records[i].size(), records[0].size());
      const auto differ = std::mismatch(records[i].begin(), records[i].end(), records[0].begin());
      EXPECT_TRUE(differ.first == records[i].end()) << *differ.first << " against " << *differ.second;
    }
  }
}

// A state after a trip refactorises only the rows whose entries changed since the working
// matrix was last factorised, and those below them: the openings applied anew in every state, the
// fault's own links and the machines dropped at a fork change nothing more. Every object's states
// and I²t are, to the bit, those of a run that factorises every state whole. The faults of the
// test above (each cleared on one of its two ways), and L1-N at Eikenhof 5 on a weak supply with
// machines on every feeder, whose states wait for their settled states.
TEST(ShortCircuitEngine, ALaterStateRefactorisesOnlyWhatChangedAndGetsTheBitsOfAWholeFactorisation) {
  struct TCase {
    std::string place;
    double Sk;
    TMachineAt machine;
    int32_t kind;
    bool house;
  };
  const TCase cases[] = {
      {"Dorpsstraat mof 1", 1.0, OnTheRail(Bundled().Motor200kW), 16, false},
      {"Lindelaan mof 1", 0.0, {"Lindelaan mof 3", &Bundled().Motor200kW}, 1, false},
      {"Eikenhof 5", -1.0, {}, 1, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.place);
    kortsluit_test::TBundledExample x;
    if (c.Sk < 0) OnAWeakSupplyWithMachines(*x.net);
    for (TKnooppunt* node : x.net->KnoopLijst)
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekNetvoeding && c.Sk > 0) static_cast<TNetvoeding*>(e)->Sk2nom = c.Sk;
    if (c.machine.motor != nullptr) PlaceMachine(*x.net, c.machine);
    TAansluiting* house = c.house ? HouseConnectionNamed(*x.net, c.place) : nullptr;
    TKnooppunt* node = c.house ? nullptr : Named(x.net->KnoopLijst, c.place);
    if (house != nullptr) house->Selected = true;
    if (node != nullptr) node->Selected = true;
    std::vector<std::string> records[2];
    std::vector<TKortsluitFaultSequentie> states[2];
    TShortCircuitTuning tuning;
    tuning.Inspect = [&](TShortCircuitState& S) {
      for (const bool refill : {false, true}) {
        S.AllowRefill = refill;
        // A fault before, so that the refilling one starts from another fault's factors.
        if (house != nullptr) {
          RunHouseConnectionFault(S, *house, 0, 0);
          RunHouseConnectionFault(S, *house, c.kind, 0);
        } else {
          RunNodeFault(S, *node, 0, 0);
          RunNodeFault(S, *node, c.kind, 0);
        }
        records[refill] = NewestRecords(S);
        const TKortsluitFaultResult& fault =
            house != nullptr ? *house->KortsluitFaultsResult->Results.back() : *node->KortsluitResult->Results.back();
        for (const TKortsluitFaultSequentie* q : fault.Sequenties) states[refill].push_back(*q);
      }
    };
    TStringList errors, warnings;
    ASSERT_TRUE(RunShortCircuit(*x.net, nullptr, Many({c.kind}, {0}, 1), kortsluit_test::Options(), &errors,
                                &warnings, nullptr, &tuning))
        << errors.Text();
    ASSERT_GE(states[0].size(), 2u);
    ASSERT_EQ(states[1].size(), states[0].size());
    for (std::size_t i = 0; i < states[0].size(); ++i) {
      EXPECT_EQ(std::memcmp(&states[1][i].Ifout, &states[0][i].Ifout, sizeof(float)), 0) << i;
      EXPECT_EQ(std::memcmp(&states[1][i].BevTuit, &states[0][i].BevTuit, sizeof(float)), 0) << i;
      EXPECT_EQ(states[1][i].BevObject, states[0][i].BevObject) << i;
    }
    ASSERT_EQ(records[1].size(), records[0].size());
    const auto differ = std::mismatch(records[1].begin(), records[1].end(), records[0].begin());
    EXPECT_TRUE(differ.first == records[1].end()) << *differ.first << " against " << *differ.second;
  }
}

TEST(ShortCircuitEntry, OneChosenObjectRunsUnderTheBusyCursorWithoutAWindow) {
  TExample x;
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TKnooppunt* node = x.net->KnoopLijst.back();
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenKortsluiting(*x.net, nullptr, kortsluit_test::SingleFault(node, 1), kortsluit_test::Options(),
                                  &errors, &warnings));
  EXPECT_EQ(ui.MaxBusyDepth, 1);
  EXPECT_TRUE(ui.ProgressTexts.empty());
  EXPECT_EQ(ui.ProgressPolls, 0);
  ASSERT_NE(node->KortsluitResult, nullptr);
  EXPECT_EQ(node->KortsluitResult->Results.size(), 1u);
}

}  // namespace
}  // namespace kortsluitkern_test
}  // namespace wexa
