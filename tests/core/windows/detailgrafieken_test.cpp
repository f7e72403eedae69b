// The data of the detail window's charts: phasors, rebuilt waveforms and a cable's thermal line.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/model/aanmaken.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/testnetwerk.h"
#include "core/model/types.h"
#include "core/windows/detail/detailgrafieken.h"
#include "platform/locale.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// Makes a complex number from a length and an angle in degrees, so Polair(100, 90) is 100 along
// the imaginary axis apart from rounding.
TComplex Polair(double r, double graden) {
  const double a = graden * std::numbers::pi / 180;
  return {r * std::cos(a), r * std::sin(a)};
}

// The options have to exist while the charts are built; the locale member puts the settings back
// when the test ends.
struct GrafiekOpzet : TestNetwerk {
  GrafiekOpzet() { CreateProgramOptions(); }
  ~GrafiekOpzet() { FreeProgramOptions(); }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST(DetailGrafieken, PhasorsFollowTheShownVoltageState) {
  GrafiekOpzet t;
  TKnooppunt* ls = t.Node();
  ls->Unom = 0.4;
  ls->LF9Result = new TLF9KnoopResult();
  // The result object alone is not all: the set tells which calculations a node has results for,
  // so both are filled.
  ls->Resultaten.Include(b9LF);
  // Index 0 and 1 are two voltage states, and Control.Ushow picks which one is drawn. The values
  // to earth and to neutral differ by 1 V, so that the checks can tell which is used where.
  ls->LF9Result->Ua.Set(0, Polair(231, 0));
  ls->LF9Result->Uan.Set(0, Polair(230, 0));
  ls->LF9Result->Ua.Set(1, Polair(240, 0));
  ls->LF9Result->Uan.Set(1, Polair(239.6, 0));
  t.net->LF9Result = new TLF9NetwerkResult();
  TVectorGrafiek g = VectorGrafiek(ls, 0, *t.net);
  ASSERT_EQ(g.Pijlen.size(), 4u);
  EXPECT_EQ(g.Pijlen[0].Label, "UN (0 V)");
  EXPECT_EQ(g.Pijlen[1].Label, "UL1N (230 V)");
  // The axes follow the largest arrow, the 231 V to earth, while the label gives the 230 V to
  // neutral.
  EXPECT_DOUBLE_EQ(g.A, 231);
  t.net->LF9Result->Control.Ushow = 1;
  g = VectorGrafiek(ls, 0, *t.net);
  // 239.6 V from state 1, rounded to whole volts.
  EXPECT_EQ(g.Pijlen[1].Label, "UL1N (240 V)");
  // A medium-voltage node: three line-to-line arrows; small voltages still give axes of 10.
  TKnooppunt* mv = t.Node();
  mv->Unom = 10;
  mv->LF9Result = new TLF9KnoopResult();
  mv->Resultaten.Include(b9LF);
  g = VectorGrafiek(mv, 0, *t.net);
  ASSERT_EQ(g.Pijlen.size(), 3u);
  EXPECT_EQ(g.Pijlen[0].Label.substr(0, 3), "Uab");
  EXPECT_DOUBLE_EQ(g.A, 10);
  EXPECT_TRUE(VectorGrafiek(t.Node(), 0, *t.net).Titel.empty()) << "no result";
  delete t.net->LF9Result;
  // Cleared after the delete, so the network is not left with a dangling pointer.
  t.net->LF9Result = nullptr;
}

TEST(DetailGrafieken, TheRebuiltWaveHasTheRmsOfItsSpectrum) {
  GrafiekOpzet t;
  TKnooppunt* n = t.Node();
  n->Unom = 0.4;
  n->H9Result = new TH9KnoopResult();
  n->Resultaten.Include(b9H);
  TH9KnoopResult& r = *n->H9Result;
  r.Uan_lf = Polair(230, 10);
  // The index is the harmonic order. The angles are chosen freely, since they do not affect the
  // RMS value over whole periods.
  r.Uan[3] = Polair(12, 30);
  r.Uan[5] = Polair(7, -45);
  r.Uan[11] = Polair(3, 100);
  const TGolfGrafiek g = GolfGrafiek(n, *t.net);
  ASSERT_TRUE(g.Series[0].Actief);
  EXPECT_FALSE(g.Series[3].Actief || g.Series[4].Actief);
  ASSERT_EQ(g.Series[0].Waarden.size(), static_cast<size_t>(GolfPunten));
  // Five whole periods at 50 Hz: the mean square of the samples is the sum of the squared
  // RMS phasors.
  double kwadraat = 0;
  // The last sample falls at the end of the fifth period and repeats the first, so it is left out;
  // counting it would give that moment double weight. The sum of squares is 52900 + 144 + 49 + 9 =
  // 53102, an RMS value of about 230.4.
  for (int i = 0; i < GolfPunten - 1; ++i) kwadraat += g.Series[0].Waarden[static_cast<size_t>(i)] * g.Series[0].Waarden[static_cast<size_t>(i)];
  const double rms = std::sqrt(kwadraat / (GolfPunten - 1));
  EXPECT_NEAR(rms, std::sqrt(230.0 * 230 + 12 * 12 + 7 * 7 + 3 * 3), 1e-9);
  // Without harmonics: a pure sine of amplitude √2 |U1|.
  THarmSpectrum leeg{};
  // With an angle of 90 degrees the wave starts at its peak, 141.4. At 50 Hz a quarter period is
  // 0.005 s, so the next check finds the zero crossing.
  EXPECT_NEAR(GolfWaarde(Polair(100, 90), leeg, 50, 0), 100 * std::numbers::sqrt2, 1e-9);
  EXPECT_NEAR(GolfWaarde(Polair(100, 90), leeg, 50, 0.005), 0, 1e-9);
}

// The currents of a low-voltage cable: "IN -->" shown only when its type has a neutral.
TEST(DetailGrafieken, ACableWithoutNeutralShowsNoNeutralCurrent) {
  GrafiekOpzet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  a->Unom = b->Unom = 0.4;
  auto* kabel = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  // A reference to the type inside the cable part, so changing Nul in the loop changes the cable
  // itself.
  TKabeltype& type = *AddCablePart(kabel, false)->Kabeltype;
  type.r_g = 0.2;
  kabel->H9Result = new TH9TakResult();
  kabel->Resultaten.Include(b9H);
  // Just a phase current is set. Whether the neutral series is active therefore depends on the
  // type, not on a current being found.
  kabel->H9Result->I1a_lf = Polair(100, 0);
  for (const bool nul : {true, false}) {
    SCOPED_TRACE(nul);
    type.Nul = nul ? 1 : 0;
    const TGolfGrafiek g = GolfGrafiek(kabel, *t.net);
    EXPECT_EQ(g.Series[0].Titel, "IL1 -->");
    EXPECT_TRUE(g.Series[0].Actief);
    EXPECT_EQ(g.Series[3].Titel, "IN -->");
    EXPECT_EQ(g.Series[3].Actief, nul);
  }
}

TEST(DetailGrafieken, ThermalLineFromRatedCurrentToTenKiloampere) {
  GrafiekOpzet t;
  auto* kabel = static_cast<TKabel*>(t.Branch(tkKabel, t.Node(), t.Node()));
  EXPECT_TRUE(ThermischeGrafiek(*kabel).Punten.empty()) << "a cable without parts";
  TKabeldeel* deel = AddCablePart(kabel, false);
  deel->Kabeltype->Naam = "4x150Al";
  deel->Kabeltype->Inom0 = 200;
  deel->Kabeltype->Ik1s = 10;
  // One parallel cable and a factor of 1 leave the rated current at 200 A, the start of the line.
  deel->Parallel = 1;
  deel->Rf = 1;
  const TThermischeGrafiek g = ThermischeGrafiek(*kabel);
  EXPECT_EQ(g.SerieTitel, "4x150Al");
  ASSERT_EQ(g.Punten.size(), 2u);
  EXPECT_DOUBLE_EQ(g.Punten[0].first, 200);
  // The heat I²t is constant along the line. 10 kA for 1 s allows (10000 / 200)² = 2500 s at the
  // rated current and 1 s at 10 kA.
  EXPECT_DOUBLE_EQ(g.Punten[0].second, 2500);
  EXPECT_DOUBLE_EQ(g.Punten[1].first, 10000);
  EXPECT_DOUBLE_EQ(g.Punten[1].second, 1);
}

}  // namespace
}  // namespace wexa
