// Flicker: one switched load behind one source path gives the hand voltage change, relative to
// Unom / sqrt 3, and the severity r (0.34 d)^3 at the source and at its node; load and
// generation of one house connection count twice; colours strictly above the limits; nodes of
// 1 kV and more never take part.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/calc/flikker.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace flikker_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;
using kortsluit_test::Z;

struct TFlickerNet : TScNet {
  TKnooppunt* end = t.Node(0.4);
  static constexpr double length = 250.0;
  // Transposed, so that a balanced load sees the positive-sequence impedance on every phase.
  const TKabeltype cable = kortsluit_test::TransposedCable(Bundled().Cable95);
  TFlickerNet() : TScNet(10.0, 300.0) { Cable(lv, end, length, cable); }

  bool Run(TStringList& errors) {
    TStringList warnings;
    return RunFlicker(*t.net, kortsluit_test::Options(), &errors, &warnings);
  }
};

TEST(Flicker, ABalancedLoadGivesTheHandChangeAndItsSeverity) {
  TFlickerNet f;
  const double P = 0.01;  // MW per phase
  TBelasting* load = f.t.Load(f.end, bgS, P, 0, P, 0, P, 0);
  load->InschakelFrequentie = 10;
  TStringList errors;
  ASSERT_TRUE(f.Run(errors)) << errors.Text();
  ASSERT_NE(load->FlikkerResult, nullptr);
  ASSERT_NE(f.end->FlikkerResult, nullptr);

  // By hand: the positive-sequence path of the study's stiff source, the transformer and the
  // cable; the current of P at the nominal phase voltage, in phase with the voltage before.
  const Z path = kortsluit_test::SourceImpedanceLV(1000.0, 0.4) +
                 kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400) +
                 Z{f.cable.r_g - f.cable.r_gg_t, f.cable.x_g - f.cable.x_gg_t} * (TFlickerNet::length / 1000.0);
  const TComplex u = f.end->QuickLF9Result->Uan[0];
  const Z U0{u.re, u.im};
  const double Uph = 400.0 / std::numbers::sqrt3;
  const Z I = std::polar(P * 1e6 / Uph, std::arg(U0));
  const double dU = std::abs(U0 - path * I) - std::abs(U0);
  const double d = dU / Uph * 100.0;
  EXPECT_LT(load->FlikkerResult->dUfn, 0.0);
  EXPECT_NEAR(load->FlikkerResult->dUfn / dU, 1.0, 0.02);
  EXPECT_NEAR(load->FlikkerResult->dUmaxperc / d, 1.0, 0.02);
  const double pst = 10 * std::pow(0.34 * std::fabs(load->FlikkerResult->dUmaxperc), 3);
  EXPECT_DOUBLE_EQ(load->FlikkerResult->Pst3, pst);
  EXPECT_NEAR(f.end->FlikkerResult->Plt3 / pst, 1.0, 1e-6);
  EXPECT_TRUE(load->Storingen[bFl]);
  EXPECT_TRUE(f.t.net->Resultaten.Contains(bFl));
  EXPECT_EQ(f.mv->FlikkerResult, nullptr);  // not low voltage
  // The busbar nearer the source changes less.
  ASSERT_NE(f.lv->FlikkerResult, nullptr);
  EXPECT_LT(std::fabs(f.lv->FlikkerResult->dUmaxperc), std::fabs(f.end->FlikkerResult->dUmaxperc));

  // A second run replaces the first instead of adding to it.
  ASSERT_TRUE(f.Run(errors));
  EXPECT_DOUBLE_EQ(load->FlikkerResult->Pst3, pst);
}

TEST(Flicker, LoadAndGenerationOfOneConnectionCountTwice) {
  const auto run = [](bool load, bool generation, double& pst, double& plt, double& dNode) {
    TFlickerNet f;
    TAansluiting* h = f.HouseConnection(f.end, 10, Bundled().Cable35);
    h->Fasen = 4;
    for (auto* r : {&h->Belasting.Pa, &h->Belasting.Pb, &h->Belasting.Pc, &h->Opwekking.Pa, &h->Opwekking.Pb,
                    &h->Opwekking.Pc})
      *r = 0.004;
    h->Belasting.Aanwezig = load;
    h->Opwekking.Aanwezig = generation;
    h->Belasting.InschakelFrequentie = h->Opwekking.InschakelFrequentie = 6;
    TStringList errors;
    ASSERT_TRUE(f.Run(errors)) << errors.Text();
    ASSERT_NE(h->FlikkerResult, nullptr);
    pst = h->FlikkerResult->Pst3;
    plt = f.end->FlikkerResult->Plt3;
    dNode = f.end->FlikkerResult->dUmaxperc;
  };
  double pst1, plt1, d1, pst2, plt2, d2, pstG, pltG, dG;
  run(true, false, pst1, plt1, d1);
  run(true, true, pst2, plt2, d2);
  run(false, true, pstG, pltG, dG);
  EXPECT_LT(d1, 0.0);
  EXPECT_GT(dG, 0.0);  // generation lifts the voltage and keeps its sign
  EXPECT_NEAR(pst2 / (pst1 + pstG), 1.0, 1e-9);
  EXPECT_NEAR(plt2 / (plt1 + pltG), 1.0, 1e-9);
  EXPECT_NEAR(pst2 / pst1, 2.0, 0.1);
}

// Nothing to calculate is said, not shown as a network without flicker.
TEST(Flicker, NoSwitchingSourceGivesNoResultsButSucceedsAndSaysSo) {
  TFlickerNet f;
  f.t.Load(f.end, bgS, 0.01, 0, 0, 0)->InschakelFrequentie = 0;
  TStringList errors, warnings;
  ASSERT_TRUE(RunFlicker(*f.t.net, kortsluit_test::Options(), &errors, &warnings));
  EXPECT_TRUE(f.t.net->Resultaten.Contains(bFl));
  EXPECT_EQ(f.end->FlikkerResult, nullptr);
  EXPECT_EQ(warnings.Lines(), std::vector<std::string>{"Flikker: het laagspanningsnet heeft geen belasting, motor of "
                                                       "aansluiting met een inschakelfrequentie; er is niets berekend."});
}

TEST(Flicker, ColoursStrictlyAboveTheLimits) {
  const kortsluit_test::TProgramOptionsScope options;
  const TColor high = ProgramOptions->HoogKleur = 0x0000FF;
  const struct {
    double pst, plt;
    bool elementColoured, nodeColoured;
  } cases[] = {{1.0, 0.512, false, false}, {1.001, 0.513, true, true}, {0.5, 0.6, false, true}};
  for (const auto& c : cases) {
    TFlickerNet f;
    TBelasting* load = f.t.Load(f.end, bgS, 0.01, 0, 0, 0);
    load->Resultaten.Include(bFl);
    load->FlikkerResult = new TFlikkerElementResult{0, 0, 0, c.pst};
    f.end->Resultaten.Include(bFl);
    f.end->FlikkerResult = new TFlikkerKnoopResult{0, c.plt};
    ColourFlickerResults(*f.t.net);
    EXPECT_EQ(load->ResultKleuren[bFl] == high, c.elementColoured) << c.pst;
    EXPECT_EQ(f.end->ResultKleuren[bFl] == high, c.nodeColoured) << c.plt;
  }
}

// The examples' switching loads and motor: the cold store's compressor starting on its small
// transformer is the one source above the limit.
TEST(Flicker, RunsOnTheBundledExamples) {
  for (const char* example : {"lv-example", "mv-example"}) {
    kortsluit_test::TBundledExample x(example);
    TStringList errors, warnings;
    ASSERT_TRUE(RunFlicker(*x.net, kortsluit_test::Options(), &errors, &warnings)) << errors.Text();
    EXPECT_EQ(warnings.Count(), 0) << warnings.Text();
    EXPECT_TRUE(x.net->Resultaten.Contains(bFl));
    int sources = 0, above = 0;
    for (const TKnooppunt* n : x.net->KnoopLijst)
      for (const TElement* e : n->ElementLijst)
        if (e->FlikkerResult != nullptr) {
          ++sources;
          above += std::cbrt(e->FlikkerResult->Pst3) > 1.0;
        }
    EXPECT_GT(sources, 0) << example;
    EXPECT_EQ(above, example[0] == 'm' ? 1 : 0) << example;
  }
}

// The voltages before switching are the no-load voltages: what the load-flow dialog last held
// (load, generation and PV at 0, 50 or 100 %, lighting, motors, year, source voltage) changes
// no bit of any result.
TEST(Flicker, StartsFromNoLoadWhateverTheLoadFlowDialogHolds) {
  kortsluit_test::ExpectTheSameWhateverTheLoadFlowDialogHolds([] {
    kortsluit_test::TBundledExample x;
    TStringList errors, warnings;
    EXPECT_TRUE(RunFlicker(*x.net, kortsluit_test::Options(), &errors, &warnings)) << errors.Text();
    std::vector<double> values;
    for (const TKnooppunt* n : x.net->KnoopLijst) {
      if (n->FlikkerResult != nullptr) values.insert(values.end(), {n->FlikkerResult->dUmaxperc, n->FlikkerResult->Plt3});
      for (const TElement* e : n->ElementLijst)
        if (const TFlikkerElementResult* r = e->FlikkerResult)
          values.insert(values.end(), {r->dUfn, r->dUff, r->dUmaxperc, r->Pst3});
    }
    return values;
  });
}

}  // namespace
}  // namespace flikker_test
}  // namespace wexa
