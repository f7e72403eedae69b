// Harmonic load flow: the injection of a spectrum applied to a fundamental current, the
// harmonic voltage one injection gives behind a source impedance worked out by hand at the
// order, THD = 100 sqrt(sum Uh^2) / |U1|, and the norm test of the bundled harmonic voltage
// norms (EN 50160: 6 % at order 5, THD 8 %), strictly above the level, never above order 50.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>

#include "core/calc/harmonischen.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/types.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace harmonischen_test {
namespace {

using Z = std::complex<double>;

TComplex Polar(double magnitude, double degrees) {
  const Z z = std::polar(magnitude, degrees * std::numbers::pi / 180.0);
  return {z.real(), z.imag()};
}
Z AsZ(TComplex z) { return {z.re, z.im}; }

// A low-voltage node fed by the study's stiff source (the model's 1000 MVA at 0.4 kV) and a
// load drawing no fundamental power of its own whose quick load-flow currents the test sets.
struct THarmNet {
  lf_test::TLFNet t;
  TKnooppunt* node = t.Node(0.4);
  TNetvoeding* source = t.Source(node, 0.4);
  TBelasting* load = t.Load(node, bgS, 0, 0, 0, 0);

  THarmNet() {
    load->QuickLF9Result = new TLF9ElementResult();
    load->Resultaten.Include(bQ9LF);
    node->QuickLF9Result = new TLF9KnoopResult();
    for (TLF9Waarde* u : {&node->QuickLF9Result->Uan, &node->QuickLF9Result->Ubn, &node->QuickLF9Result->Ucn})
      u->Set(0, Polar(230.0, 0));
    node->Resultaten.Include(bQ9LF);
  }
  THarmonischenType& Spectrum() { return *load->VariabelHarmonischenType; }
  TLF9ElementDetails& Fundamental() { return load->QuickLF9Result->Details; }
};

struct TModel {
  TNetwerk& net;
  explicit TModel(TNetwerk& n) : net(n) {
    int32_t count = 0;
    BouwGeleidermodel(net, false, ModelElementsLoadFlow, false, 1.0, count);
  }
  ~TModel() { VrijGeleidermodel(net); }
};

TEST(HarmonicInjection, SpectrumAppliedToTheFundamental) {
  THarmNet f;
  f.Spectrum().Percentages[5] = 20;
  f.Fundamental().Ian = Polar(10, -30);
  const TModel model(*f.t.net);
  const TWexa9Element& m = *ElementModel(f.load);
  TNodeComplexArray v(64);
  VulHarmonischeInjecties(*f.t.net, 5, v);
  EXPECT_NEAR(std::abs(AsZ(m.Iinj[1]) - AsZ(Polar(2, -150))), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(AsZ(m.Iinj[4]) + AsZ(Polar(2, -150))), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(AsZ(v[static_cast<size_t>(m.K[1])]) - AsZ(Polar(2, -150))), 0.0, 1e-12);
  for (int32_t h : {2, 3, 7, 100}) {
    VulHarmonischeInjecties(*f.t.net, h, v);
    EXPECT_EQ(AsZ(m.Iinj[1]), Z{}) << h;
  }
}

TEST(HarmonicInjection, TheLineCurrentAToCRunsReversed) {
  // Even orders: the reversed current injects with the opposite sign of the unreversed one;
  // odd orders: the same.
  const struct {
    int32_t h;
    double atA;  // real part injected into conductor a by a 10 A a-c current at 0 degrees, 10 %
  } cases[] = {{2, -1.0}, {3, 1.0}, {4, -1.0}, {5, 1.0}};
  for (const auto& c : cases) {
    THarmNet f;
    f.Spectrum().Percentages[c.h] = 10;
    f.Fundamental().Iac = Polar(10, 0);
    const TModel model(*f.t.net);
    TNodeComplexArray v(64);
    VulHarmonischeInjecties(*f.t.net, c.h, v);
    const TWexa9Element& m = *ElementModel(f.load);
    EXPECT_NEAR(m.Iinj[1].re, c.atA, 1e-12) << c.h;
    EXPECT_NEAR(m.Iinj[3].re, -c.atA, 1e-12) << c.h;
    EXPECT_NEAR(m.Iinj[1].im, 0.0, 1e-12) << c.h;
  }
}

TEST(HarmonicLoadFlow, AFifthHarmonicCurrentBehindTheSourceImpedance) {
  THarmNet f;
  f.Spectrum().Percentages[5] = 20;  // 2 A of a 10 A fundamental
  f.Fundamental().Ian = Polar(10, -30);
  TStringList messages, warnings;
  THarmLFControl control;
  ASSERT_TRUE(BerekenHarmonischen(*f.t.net, control, kortsluit_test::Options(), &messages, &warnings))
      << messages.Text();
  EXPECT_EQ(warnings.Text().find("geen oplossing"), std::string::npos) << warnings.Text();
  ASSERT_NE(f.node->H9Result, nullptr);
  const TH9KnoopResult& r = *f.node->H9Result;
  // By hand: the stiff source, |Z1| = 0.4^2 / 1000 ohm with X = 0.995 |Z1|, at order 5 R + j5X.
  const double z = 0.4 * 0.4 / 1000.0;
  const Z Z5{z * std::sqrt(1 - 0.995 * 0.995), 5 * 0.995 * z};
  const double U5 = 2.0 * std::abs(Z5);
  EXPECT_NEAR(std::abs(AsZ(r.Uan[5])) / U5, 1.0, 1e-6);
  EXPECT_TRUE(r.Active[5] == (U5 > 0.1));
  for (int32_t h : {2, 3, 4, 6, 7, 50, 51, 100}) EXPECT_NEAR(std::abs(AsZ(r.Uan[h])), 0.0, 1e-12) << h;
  EXPECT_NEAR(r.Uan_h_Kwadraat, U5 * U5, 1e-6 * U5 * U5);
  EXPECT_NEAR(r.Uan_rms_Kwadraat, 230.0 * 230.0 + U5 * U5, 1e-2);
  EXPECT_NEAR(r.THD, 100.0 * U5 / 230.0, 1e-6 * r.THD);
  // The load carries the injected current on its phase and neutral.
  ASSERT_NE(f.load->H9Result, nullptr);
  EXPECT_NEAR(std::abs(AsZ(f.load->H9Result->Ia[5])), 2.0, 1e-6);
  EXPECT_NEAR(std::abs(AsZ(f.load->H9Result->Inul[5])), 2.0, 1e-6);
  EXPECT_TRUE(f.t.net->Resultaten.Contains(b9H));
  ASSERT_NE(f.t.net->HarmLFResult, nullptr);
}

TEST(HarmonicLoadFlow, WithoutSourcesEverySpectrumStaysZero) {
  THarmNet f;
  f.Fundamental().Ian = Polar(10, -30);  // no percentages
  TStringList messages;
  ASSERT_TRUE(BerekenHarmonischen(*f.t.net, THarmLFControl{}, kortsluit_test::Options(), &messages));
  const TH9KnoopResult& r = *f.node->H9Result;
  for (int32_t h = FirstHarmonicOrder; h <= LastHarmonicOrder; ++h) EXPECT_FALSE(r.Active[h]) << h;
  EXPECT_EQ(r.THD, 0.0);
  EXPECT_EQ(r.Uan_h_Kwadraat, 0.0f);
}

TEST(HarmonicThd, LargestPhaseQuantityWithAFundamentalAboveOne) {
  const struct {
    double unom, uan_lf, uab_lf;
    double u5an, u5ab;
    double thd;
  } cases[] = {
      {0.4, 230, 400, 23, 0, 10.0},   // low voltage: phase to neutral
      {0.4, 1.0, 400, 23, 40, 0.0},   // fundamental at 1 V does not count; line voltages never below 1 kV
      {10, 5774, 10000, 0, 500, 5.0}, // medium voltage: line voltages only
  };
  for (const auto& c : cases) {
    lf_test::TLFNet t;
    TKnooppunt* n = t.Node(c.unom);
    n->Resultaten.Include(b9H);
    n->H9Result = new TH9KnoopResult();
    TH9KnoopResult& r = *n->H9Result;
    r.Uan_lf = r.Ubn_lf = r.Ucn_lf = Polar(c.uan_lf, 0);
    r.Uab_lf = r.Uac_lf = r.Ubc_lf = Polar(c.uab_lf, 30);
    r.Uan_h_Kwadraat = static_cast<float>(c.u5an * c.u5an);
    r.Uab_h_Kwadraat = static_cast<float>(c.u5ab * c.u5ab);
    BerekenTHD(*t.net);
    EXPECT_NEAR(r.THD, c.thd, 1e-4) << c.unom << " " << c.uan_lf;
  }
}

// The bundled type library, read for one test and emptied again.
struct TBundledLibrary {
  TBundledLibrary() {
    TStringList messages;
    LeesTypeBestanden((std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string(), "",
                      messages);
  }
  ~TBundledLibrary() { ClearTypeLibrary(); }
};

TEST(HarmonicNorm, ColouredStrictlyAboveTheBundledLevels) {
  const kortsluit_test::TProgramOptionsScope options;
  ProgramOptions->HoogKleur = 0x0000FF;
  const TBundledLibrary library;
  const THarmonischenNormType* norm = FindHarmonicsNormTypeByName("EN 50160");
  ASSERT_NE(norm, nullptr);
  ASSERT_DOUBLE_EQ(norm->Umax[1][5], 6.0);
  ASSERT_DOUBLE_EQ(norm->THDmax[1], 8.0);
  const struct {
    const char* what;
    double unom;
    int32_t order;
    double uh, thd;  // the harmonic voltage against a fundamental of 250 V
    bool coloured;
  } cases[] = {
      {"fifth exactly at 6 %", 0.4, 5, 15.0, 6.0, false},
      {"fifth just above 6 %", 0.4, 5, 15.01, 6.004, true},
      {"THD exactly at 8 %", 0.4, 0, 0, 8.0, false},
      {"THD just above 8 %", 0.4, 0, 0, 8.001, true},
      {"order 51 far above", 0.4, 51, 125.0, 0, false},
      {"order 99 far above", 0.4, 99, 125.0, 0, false},
      {"no norm at high voltage", 50, 5, 125.0, 50.0, false},
  };
  for (const auto& c : cases) {
    lf_test::TLFNet t;
    TKnooppunt* n = t.Node(c.unom);
    n->Resultaten.Include(b9H);
    n->H9Result = new TH9KnoopResult();
    TH9KnoopResult& r = *n->H9Result;
    r.Uan_lf = r.Ubn_lf = r.Ucn_lf = r.Uab_lf = r.Uac_lf = r.Ubc_lf = {250.0, 0.0};
    if (c.order > 0) r.Uan[c.order] = r.Uab[c.order] = {c.uh, 0.0};
    r.THD = c.thd;
    THarmLFControl control;
    control.Norm = "EN 50160";
    ToetsHarmonischenNorm(*t.net, control);
    EXPECT_EQ(n->ResultKleuren[b9H] == 0x0000FFu, c.coloured) << c.what;
  }
  // An unknown norm colours nothing.
  lf_test::TLFNet t;
  TKnooppunt* n = t.Node(0.4);
  n->Resultaten.Include(b9H);
  n->H9Result = new TH9KnoopResult{};
  n->H9Result->THD = 50;
  THarmLFControl control;
  control.Norm = "onbekend";
  ToetsHarmonischenNorm(*t.net, control);
  EXPECT_EQ(n->ResultKleuren[b9H], 0u);
}

// A run meant to be judged against a norm that the type library in force cannot give says so,
// in the dialog and after the run, and names the library's files.
TEST(HarmonicNorm, AMissingNormNamesTheLibrary) {
  const TBundledLibrary library;
  const std::string file = LoadedTypeFiles.FileNaam1;
  ASSERT_FALSE(file.empty());
  const std::string judged = ": de knooppunten worden niet aan een norm getoetst.";
  EXPECT_EQ(HarmonicsNormMissingText("EN 50160"), "");
  EXPECT_EQ(HarmonicsNormMissingText(""), "");  // the user chose none
  EXPECT_EQ(HarmonicsNormMissingText("verdwenen"),
            "De norm \"verdwenen\" staat niet in het objecttypenbestand \"" + file + "\"" + judged);

  ClearTypeList(HarmonicsNormTypes);  // a library without norms
  const std::string none = "Het objecttypenbestand \"" + file + "\" bevat geen harmonischennormen" + judged;
  EXPECT_EQ(HarmonicsNormMissingText(""), none);
  EXPECT_EQ(HarmonicsNormMissingText("EN 50160"), none);
  THarmNet f;
  TStringList messages, warnings;
  ASSERT_TRUE(BerekenHarmonischen(*f.t.net, THarmLFControl{}, kortsluit_test::Options(), &messages, &warnings));
  EXPECT_EQ(warnings.Text(), "Harmonischen: " + none + "\n");

  LoadedTypeFiles.FileNaam2 = "/elders/Extra.xlsx";
  EXPECT_EQ(HarmonicsNormMissingText(""), "De objecttypenbestanden \"" + file +
                                              "\" en \"/elders/Extra.xlsx\" bevatten geen harmonischennormen" + judged);
  LoadedTypeFiles.FileNaam1.clear();
  LoadedTypeFiles.FileNaam2.clear();
  EXPECT_EQ(HarmonicsNormMissingText(""), "Er is geen objecttypenbestand ingelezen" + judged);
}

TEST(HarmonicLoadFlow, RunsOnTheBundledExample) {
  kortsluit_test::TBundledExample x;
  const TBundledLibrary library;
  TStringList errors, warnings;
  const TCalculationOptions o = kortsluit_test::Options();
  const TLF9Control& lf = LF9ControlDefaults;
  ASSERT_TRUE(BerekenQuickLF9(*x.net, nullptr, false, lf.Uref, lf.OpwekkingSchalingsPercentage / 100.0,
                              lf.BelastingSchalingsPercentage / 100.0, lf.PVSchalingsPercentage / 100.0,
                              lf.PVpotentieelSchalingsPercentage / 100.0,
                              lf.LaadpuntpotentieelSchalingsPercentage / 100.0, 0.0, lf.Jaar, lf.OVstatus,
                              lf.OVSchalingsPercentage / 100.0, lf.Motorstatus, o, &errors))
      << errors.Text();
  THarmLFControl control;
  control.Norm = "IEC 61000-2-2";
  ASSERT_TRUE(BerekenHarmonischen(*x.net, control, o, &errors, &warnings)) << errors.Text();
  EXPECT_TRUE(x.net->Resultaten.Contains(b9H));
  int withResult = 0;
  for (TKnooppunt* n : x.net->KnoopLijst)
    if (n->H9Result != nullptr) {
      ++withResult;
      EXPECT_TRUE(std::isfinite(n->H9Result->THD));
    }
  EXPECT_GT(withResult, 0);
}

TEST(HarmonicChart, BarWidthsAndNormTitles) {
  const struct {
    int32_t n, width;
  } widths[] = {{1, 50}, {2, 25}, {4, 12}, {5, 10}, {6, 10}, {20, 10}};
  for (const auto& w : widths) EXPECT_EQ(HarmonicBarWidthPercent(w.n), w.width) << w.n;
  EXPECT_DOUBLE_EQ(HarmonicBarOffset(3, 4), 0.6);
  const struct {
    size_t length;
    const char* between;
  } titles[] = {{10, ", "}, {30, ", "}, {31, ","}, {32, ""}, {40, ""}};
  for (const auto& t : titles)
    EXPECT_EQ(HarmonicNormMarkerTitle(std::string(t.length, 'n'), "MS"), std::string(t.length, 'n') + t.between + "MS")
        << t.length;
}

TEST(HarmonicChart, SelectedObjectsOnTheSheetWithResults) {
  THarmNet f;
  f.Spectrum().Percentages[5] = 20;
  f.Fundamental().Ian = Polar(10, -30);
  ASSERT_TRUE(BerekenHarmonischen(*f.t.net, THarmLFControl{}, kortsluit_test::Options(), nullptr));
  f.node->Naam = "K1";
  f.load->Naam = "B1";
  EXPECT_TRUE(CollectHarmonicSpectra(*f.t.net, f.t.sheet, b9H, THarmonicChart::Node).Series.empty());
  f.node->Selected = f.load->Selected = true;
  const THarmonicChartData nodes = CollectHarmonicSpectra(*f.t.net, f.t.sheet, b9H, THarmonicChart::Node);
  ASSERT_EQ(nodes.Series.size(), 1u);
  EXPECT_EQ(nodes.Series[0].Title, "K1");
  EXPECT_TRUE(nodes.LS);
  EXPECT_FALSE(nodes.MS || nodes.HS);
  ASSERT_EQ(nodes.Series[0].Values.size(), 99u);
  EXPECT_NEAR(nodes.Series[0].Values[5 - 2], 100.0 * std::abs(AsZ(f.node->H9Result->Uan[5])) / 230.0, 1e-9);
  EXPECT_EQ(nodes.Series[0].Values[7 - 2], 0.0);
  const THarmonicChartData elements = CollectHarmonicSpectra(*f.t.net, f.t.sheet, b9H, THarmonicChart::Element);
  ASSERT_EQ(elements.Series.size(), 1u);
  EXPECT_EQ(elements.Series[0].Title, "B1 aan K1");
  EXPECT_NEAR(elements.Series[0].Values[5 - 2], 2.0, 1e-6);
  // Another sheet, or another kind of results: nothing drawn.
  EXPECT_TRUE(CollectHarmonicSpectra(*f.t.net, nullptr, b9H, THarmonicChart::Node).Series.empty());
  EXPECT_TRUE(CollectHarmonicSpectra(*f.t.net, f.t.sheet, bFl, THarmonicChart::Node).Series.empty());
  // The run named no norm: no limits.
  EXPECT_TRUE(HarmonicNormMarkers(*f.t.net).empty());
}

TEST(HarmonicChart, TheLimitsOfTheRunsNorm) {
  const TBundledLibrary library;
  lf_test::TLFNet t;
  t.net->HarmLFResult = new THarmLFNetwerkResult();
  t.net->HarmLFResult->Control.Norm = "EN 50160";
  const std::vector<THarmonicNormMarkers> m = HarmonicNormMarkers(*t.net);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].Title, "EN 50160, LS");
  EXPECT_EQ(m[2].Title, "EN 50160, HS");
  EXPECT_TRUE(m[2].Points.empty());  // no limits at high voltage
  ASSERT_FALSE(m[0].Points.empty());
  bool fifth = false;
  for (const auto& [x, y] : m[0].Points) {
    EXPECT_LE(x, 50.0);
    if (x == 5.0) fifth = y == 6.0;
  }
  EXPECT_TRUE(fifth);
  EXPECT_NEAR(m[1].Points.front().first - static_cast<int>(m[1].Points.front().first), 0.1, 1e-9);
}

}  // namespace
}  // namespace harmonischen_test
}  // namespace wexa
