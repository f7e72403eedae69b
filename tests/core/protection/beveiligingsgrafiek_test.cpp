#include "core/protection/beveiligingsgrafiek.h"
#include "core/protection/grafiekinteractie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/calc/kortsluittestnet.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/recordingcanvas.h"
#include "testpaths.h"

namespace wexa {
namespace {

// The bundled example with nothing selected.
struct Voorbeeld : kortsluit_test::TBundledExample {
  Voorbeeld() {
    for (auto* s : net->SecundairLijst) s->Selected = false;
    for (auto* t : net->TakLijst) t->Selected = false;
    for (auto* k : net->KnoopLijst) {
      k->Selected = false;
      for (auto* e : k->ElementLijst) e->Selected = false;
    }
  }
  TSmeltVeiligheid* EersteZekering() {
    for (auto* s : net->SecundairLijst)
      if (GetSecondaryKindCode(s) == skSmeltVeiligheid) return static_cast<TSmeltVeiligheid*>(s);
    return nullptr;
  }
  template <class T>
  T* EersteTak(uint8_t kind) {
    for (auto* t : net->TakLijst)
      if (GetBranchKindCode(t) == kind) return static_cast<T*>(t);
    return nullptr;
  }
};

TBeveiligingsOpties Alles() { return {}; }

// Time at current I on a curve by log-log interpolation (the curve's points rising in I).
double TijdBij(const TStroomTijd& p, double I) {
  for (size_t k = 1; k < p.size(); ++k)
    if (p[k - 1].I <= I && I <= p[k].I && p[k].I > p[k - 1].I) {
      const double f = std::log(I / p[k - 1].I) / std::log(p[k].I / p[k - 1].I);
      return std::exp(std::log(p[k - 1].T) + f * std::log(p[k].T / p[k - 1].T));
    }
  return NAN;
}

const TGrafiekSerie* Serie(const TBeveiligingsGrafiek& g, std::string_view titel) {
  for (const auto& s : g.Series)
    if (s.Titel == titel) return &s;
  return nullptr;
}

TEST(Beveiligingsgrafiek, BundledFuseMeetsTheGatesAndFollowsTheChartVoltage) {
  Voorbeeld v;
  TSmeltVeiligheid* z = v.EersteZekering();
  ASSERT_NE(z, nullptr);
  {
    TStringList m;
    LeesTypeBestanden((std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string(), "", m);
    const TSmeltveiligheidType* gG63 = FindFuseTypeByName("gG 63 A");
    ASSERT_NE(gG63, nullptr);
    CopyFuseType(*gG63, *z->SmeltveiligheidType);
    ClearTypeLibrary();
  }
  z->Naam = "Z1";
  z->Selected = true;
  TBeveiligingsGrafiek g;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  EXPECT_TRUE(g.bStroombeveiligingen);
  EXPECT_FALSE(g.bThermischeBelastbaarheid);
  BuildCurves(g, Alles());
  ASSERT_EQ(g.Series.size(), 2u);
  const TGrafiekSerie* min10 = Serie(g, "Z1 (-10%)");
  const TGrafiekSerie* smelt = Serie(g, "Z1");
  ASSERT_TRUE(min10 && smelt);
  ASSERT_EQ(g.HatchSeriesIndices.size(), 1u);
  EXPECT_EQ(min10->Kleur, smelt->Kleur);
  // IEC 60269-1 gates of a gG 63 A: no melting before 10 s at 160 A nor before 0.1 s at 450 A;
  // melting within 5 s at 320 A and within 0.1 s at 820 A.
  EXPECT_GE(TijdBij(smelt->Punten, 160), 10);
  EXPECT_LE(TijdBij(smelt->Punten, 320), 5);
  EXPECT_GE(TijdBij(smelt->Punten, 450), 0.1);
  EXPECT_LE(TijdBij(smelt->Punten, 820), 0.1);
  // The -10 % curve is the melting curve at 0.9 times the current; both start with a vertical
  // line from 10000 s and end with a horizontal one to 1000000 A.
  ASSERT_EQ(min10->Punten.size(), smelt->Punten.size());
  for (size_t k = 1; k + 1 < smelt->Punten.size(); ++k)
    EXPECT_NEAR(min10->Punten[k].I, 0.9 * smelt->Punten[k].I, 1e-9);
  EXPECT_GE(smelt->Punten.front().T, 10000);
  EXPECT_EQ(smelt->Punten.back().I, 1000000);

  // With the transformer selected too, 10 kV is on the list; "Bij" at 10 kV draws the 0.4 kV fuse at 0.04 times.
  v.EersteTak<TTrafo>(tkTrafo)->Selected = true;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  TBeveiligingsOpties o = Alles();
  BuildCurves(g, o);
  const TStroomTijd bij04 = Serie(g, "Z1")->Punten;
  ASSERT_NE(std::find(g.Spanningen.begin(), g.Spanningen.end(), "10,0"), g.Spanningen.end())
      << ::testing::PrintToString(g.Spanningen);
  o.ZelfdeSpanning = true;
  o.Spanning = "10,0";
  BuildCurves(g, o);
  EXPECT_EQ(g.StroomAsTitel, "I (A) bij 10 kV");
  const TStroomTijd bij10 = Serie(g, "Z1")->Punten;
  ASSERT_EQ(bij04.size(), bij10.size());
  EXPECT_NEAR(bij10[3].I, 0.04 * bij04[3].I, 1e-9);
}

// In the "kleur" schemes every device of the selection takes a colour of its own, which its
// curves share (a fuse's "-10%" curve and its melting curve, hatched between them).
TEST(Beveiligingsgrafiek, EveryDeviceTakesAColourOfItsOwnInTheColourSchemes) {
  Voorbeeld v;
  int zekeringen = 0;
  for (auto* s : v.net->SecundairLijst)
    if (GetSecondaryKindCode(s) == skSmeltVeiligheid && zekeringen < 6) {
      s->Selected = true;
      s->Naam = "Z" + std::to_string(++zekeringen);
      auto* z = static_cast<TSmeltVeiligheid*>(s);
      z->SmeltveiligheidType->I[1] = 100;
      z->SmeltveiligheidType->t[1] = 10;
      z->SmeltveiligheidType->I[2] = 1000;
      z->SmeltveiligheidType->t[2] = 0.01;
    }
  ASSERT_GE(zekeringen, 4);
  for (int32_t schema : {2, 3}) {
    SCOPED_TRACE(schema);
    TBeveiligingsGrafiek g;
    wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
    TBeveiligingsOpties o = Alles();
    o.KleurEnStijl = schema;
    BuildCurves(g, o);
    ASSERT_EQ(g.Series.size(), 2u * static_cast<size_t>(zekeringen));
    std::set<TColor> kleuren;
    for (int n = 1; n <= zekeringen; ++n) {
      const std::string naam = "Z" + std::to_string(n);
      const TGrafiekSerie* min10 = Serie(g, naam + " (-10%)");
      const TGrafiekSerie* smelt = Serie(g, naam);
      ASSERT_TRUE(min10 && smelt) << naam;
      EXPECT_EQ(min10->Kleur, smelt->Kleur) << naam;
      EXPECT_NE(smelt->Kleur, 0xFFFFFFu) << naam;
      kleuren.insert(smelt->Kleur);
    }
    EXPECT_EQ(kleuren.size(), static_cast<size_t>(zekeringen));
  }
}

TTrafo* Trafo(TTrafotype*& type, double uk, double ik2s) {
  auto* t = new TTrafo;
  type = new TTrafotype;
  t->TrafoType = type;
  type->Snom = 0.63;
  type->Unom1 = 10;
  type->Unom2 = 0.4;
  type->Uk = uk;
  type->Ik2s = ik2s;
  type->Schak1 = sD;
  type->Schak2 = sYN;
  return t;
}

TEST(Beveiligingsgrafiek, TransformerDamageCurves) {
  // IEC 60076-5: the transformer withstands its own short-circuit current for 2 s. Below uk 4 %
  // the through-fault curve runs down to 25 In at 2 s; above, it is cut at 0.7 Ik (0.5 above
  // 5 MVA) and joined to (Ik, 2 s) by a line of constant I2t, starting at 2 / 0.7^2 s.
  const double In = 630 / (std::sqrt(3.0) * 0.4);
  TTrafotype* type = nullptr;
  std::unique_ptr<TTrafo> t(Trafo(type, 6, 15));
  std::unique_ptr<TTrafotype> eigen(type);
  std::vector<double> I, T;
  ASSERT_TRUE(TransformerDamageCurve(*t, 0.4, I, T));
  ASSERT_EQ(I.size(), 1u + 32 + 3);
  EXPECT_NEAR(I[33], 0.7 * 15000, 1e-6);
  EXPECT_NEAR(T[33], 9.393, 0.001);
  EXPECT_NEAR(I[34], 10500, 1e-6);
  EXPECT_NEAR(T[34], 2 / (0.7 * 0.7), 1e-9);
  EXPECT_NEAR(I[35], 15000, 1e-6);
  EXPECT_EQ(T[35], 2);
  EXPECT_NEAR(I[34] * I[34] * T[34], I[35] * I[35] * T[35], 1e-3);

  type->Uk = 4;
  ASSERT_TRUE(TransformerDamageCurve(*t, 0.4, I, T));
  ASSERT_EQ(I.size(), 40u);
  EXPECT_NEAR(I[1], 2 * In, 0.01);
  EXPECT_NEAR(I[39], 25 * In, 0.01);
  EXPECT_EQ(T[39], 2);
  // At 10 kV the delta winding is drawn: its phase current, In1 / sqrt 3.
  ASSERT_TRUE(TransformerDamageCurve(*t, 10, I, T));
  EXPECT_NEAR(I[39], 25 * 630 / (std::sqrt(3.0) * 10) / std::sqrt(3.0), 1e-6);
  EXPECT_FALSE(TransformerDamageCurve(*t, 20, I, T));
}

TEST(Beveiligingsgrafiek, ThermalCapacityInrushAndTheExampleTransformer) {
  Voorbeeld v;
  auto* kabel = v.EersteTak<TKabel>(tkKabel);
  auto* trafo = v.EersteTak<TTrafo>(tkTrafo);
  ASSERT_TRUE(kabel && trafo && !kabel->Kabeldelen.empty());
  for (auto* d : kabel->Kabeldelen) d->Kabeltype->Ik1s = 10;
  kabel->Kabeldelen.back()->Kabeltype->Ik1s = 6;  // the weakest part counts: K = 36 kA2s
  kabel->Naam = "K";
  kabel->Selected = true;
  trafo->Naam = "T";
  trafo->Selected = true;
  trafo->TrafoType->Ki = 10;
  trafo->TrafoType->Tau = 0.1;
  TBeveiligingsGrafiek g;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  EXPECT_TRUE(g.bThermischeBelastbaarheid && g.bInrush);
  TBeveiligingsOpties o = Alles();
  o.Spanning = "0,40";
  BuildCurves(g, o);
  const TGrafiekSerie* k = Serie(g, "K");
  ASSERT_NE(k, nullptr);
  // t = K / I^2: 10 s at 1000 sqrt(3.6) A, 0.1 s at 1000 sqrt(360) A.
  EXPECT_NEAR(k->Punten.front().I, 1897.37, 0.01);
  EXPECT_EQ(k->Punten.front().T, 10);
  EXPECT_NEAR(k->Punten.back().I, 18973.67, 0.01);
  EXPECT_EQ(k->Punten.back().T, 0.1);
  // The example's 400 kVA transformer gets its damage curve at the chart voltage.
  const TGrafiekSerie* schade = Serie(g, "T");
  ASSERT_NE(schade, nullptr);
  EXPECT_EQ(schade->Soort, bksThermischeBelastbaarheid);
  EXPECT_NEAR(schade->Punten.back().T, 2, 1e-12);
  // Inrush: Ki In / sqrt 2 . e^(-t / tau), ending where it has fallen to 0.1 In.
  const TGrafiekSerie* inrush = Serie(g, "T (inrush)");
  ASSERT_NE(inrush, nullptr);
  const double tEnd = 0.1 * std::log(10 / (0.1 * std::sqrt(2.0)));
  EXPECT_NEAR(tEnd, 0.4259, 1e-4);
  double laatsteT = 0;
  for (const auto& p : inrush->Punten) laatsteT = std::max(laatsteT, p.T);
  EXPECT_NEAR(laatsteT, tEnd, 1e-12);
  // A Ki at or below 0.1 sqrt 2 never rises above 0.1 In: no series, nothing at or below 0 s.
  trafo->TrafoType->Ki = 0.1;
  BuildCurves(g, o);
  EXPECT_EQ(Serie(g, "T (inrush)"), nullptr);
}

// A transformer type whose inrush ends a few ulps after the first point, 0.01 s: the
// logarithmic step rounds to nothing, and the curve still takes its twenty steps and ends.
TEST(Beveiligingsgrafiek, AnInrushThatEndsRightAfterItsStartTakesItsTwentySteps) {
  kortsluit_test::TBundledExample v("network-inrush-end-near-first-step",
                                    std::filesystem::path(testpaths::FixturesDir()) / "hostile");
  for (auto* t : v.net->TakLijst) t->Selected = true;
  const auto* trafo = static_cast<const TTrafo*>(v.net->TakLijst.at(0));
  ASSERT_EQ(trafo->TrafoType->Tau, 0.010000000000000002);
  TBeveiligingsGrafiek g;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  BuildCurves(g, Alles());
  const TGrafiekSerie* inrush = Serie(g, "Trafo Akkerweg (inrush)");
  ASSERT_NE(inrush, nullptr);
  EXPECT_LE(inrush->Punten.size(), 21u);
  const double tEnd = -trafo->TrafoType->Tau * std::log(0.1 * std::sqrt(2.0) / trafo->TrafoType->Ki);
  for (const auto& p : inrush->Punten) EXPECT_LE(p.T, tEnd);
}

TEST(Beveiligingsgrafiek, AxisLimitsStayPositiveAndMarksFollowTheirCurves) {
  Voorbeeld v;
  TBeveiligingsGrafiek g;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  BuildCurves(g, Alles());
  // No curves: 1 to 100000 A and 0.01 to 10000 s.
  EXPECT_EQ(g.Limieten.Imin, 1);
  EXPECT_EQ(g.Limieten.Imax, 100000);
  EXPECT_EQ(g.Limieten.Tmin, 0.01);
  EXPECT_EQ(g.Limieten.Tmax, 10000);

  TEigenKarakteristiek e;
  e.Naam = "Eigen";
  e.Unom = 0.4;
  e.I = {35, 0, 4200, -5};
  e.T = {12, 1, 0.004, 2};  // a typed zero and a negative current have no place on log axes
  e.Plotten = true;
  g.EditEigenKarakteristieken = {e};
  BuildCurves(g, Alles());
  ASSERT_EQ(g.Series.size(), 1u);
  EXPECT_EQ(g.Series[0].Punten.size(), 2u);
  EXPECT_GT(g.Limieten.Imin, 0);
  EXPECT_EQ(g.Limieten.Tmin, 0.001);
  // Curves between 35 and 4200 A and 0.004 and 12 s; up to 150000 A; a lowest current of 0.05 A.
  TAsLimieten l = AutomaticAxisLimits(35, 4200, 0.004, 12);
  EXPECT_EQ(l.Imin, 10);
  EXPECT_EQ(l.Imax, 10000);
  EXPECT_EQ(l.Tmin, 0.001);
  EXPECT_EQ(l.Tmax, 100);
  EXPECT_EQ(AutomaticAxisLimits(35, 150000, 0.01, 12).Imax, 100000);
  l = AutomaticAxisLimits(0.05, 4200, 0.01, 12);
  EXPECT_EQ(l.IFormaat, "# ### ##0.00");
  // Nothing drawn at all: still axes that a logarithmic scale can show.
  l = AutomaticAxisLimits(0, 0, 0, 0);
  EXPECT_GT(l.Imin, 0);
  EXPECT_GT(l.Imax, l.Imin);
  EXPECT_GT(l.Tmax, l.Tmin);

  // A mark on the user characteristic stays on it when thermal capacity curves come in before it.
  g.Markeringen.push_back({{100, 1}, "hier", 0, bksEigenKarakteristiek});
  v.EersteTak<TKabel>(tkKabel)->Selected = true;
  BuildCurves(g, Alles());
  ASSERT_EQ(g.Series.size(), 2u);
  ASSERT_EQ(g.Markeringen.size(), 1u);
  EXPECT_EQ(g.Markeringen[0].Serie, 1);
  EXPECT_EQ(g.Series[g.Markeringen[0].Serie].Titel, "Eigen");
  // Renamed in the legend, the curve keeps its mark through the next rebuild.
  TEigenLegenda legenda;
  PasLegendaItemAan(legenda, g, 1, 1, "Relais van de klant", 1, 0, 0xFF, TGrafiekPen::Doorgetrokken);
  ASSERT_EQ(g.Series[1].Titel, "Relais van de klant");
  BuildCurves(g, Alles());
  ASSERT_EQ(g.Markeringen.size(), 1u);
  EXPECT_EQ(g.Markeringen[0].Serie, 1);
  EXPECT_EQ(g.Series[1].Sleutel, "Eigen");
  // Its curve gone, the mark goes too, and never points past the end of the series.
  g.EditEigenKarakteristieken[0].Plotten = false;
  BuildCurves(g, Alles());
  EXPECT_TRUE(g.Markeringen.empty());
  EXPECT_EQ(RoundDownToPowerOfTen(0, 1), 1);
  EXPECT_EQ(RoundUpToPowerOfTen(-3, 7), 7);
}

TEST(Beveiligingsgrafiek, FixedTimeCharacteristicAndTheCommit) {
  Voorbeeld v;
  auto* eigen = new TEigenKarakteristiek{"R", 0.4, true, {400, 100}, {0.1, 1}, false};
  v.net->EigenKarakteristiekLijst.push_back(eigen);
  TBeveiligingsGrafiek g;
  wexa::Setup(g, *v.net, v.net->SheetLijst.at(0));
  ASSERT_EQ(g.EditEigenKarakteristieken.size(), 1u);
  g.EditEigenKarakteristieken[0].Plotten = true;
  BuildCurves(g, Alles());
  ASSERT_EQ(g.Series.size(), 1u);
  const TStroomTijd verwacht{{100, 10000}, {100, 1}, {400, 1}, {400, 0.1}, {100000, 0.1}};
  EXPECT_EQ(g.Series[0].Punten, verwacht);
  EXPECT_EQ(g.Series[0].Kleur, 0xFF0000u);
  // Only which ones are drawn changed: written back, but not a change of the network.
  EXPECT_FALSE(CommitEigenKarakteristieken(g));
  EXPECT_TRUE(v.net->EigenKarakteristiekLijst.at(0)->Plotten);
  g.EditEigenKarakteristieken[0].T.back() = 2;
  EXPECT_TRUE(CommitEigenKarakteristieken(g));
  EXPECT_EQ(v.net->EigenKarakteristiekLijst.at(0)->T.back(), 2);
}

}  // namespace
}  // namespace wexa

namespace wexa {
namespace {

TEST(Beveiligingsgrafiek, MarksAnchorOnStepsAndDrawWithinTheAxes) {
  const TStroomTijd trap{{100, 10000}, {100, 1}, {400, 1}, {400, 0.1}};
  // A vertical step keeps its current, a horizontal one its time; the last point looks back.
  EXPECT_EQ(MarkAnchor(trap, 0, 120, 30), (TStroomTijdPunt{100, 30}));
  EXPECT_EQ(MarkAnchor(trap, 1, 250, 0.9), (TStroomTijdPunt{250, 1}));
  EXPECT_EQ(MarkAnchor(trap, 3, 390, 0.2), (TStroomTijdPunt{400, 0.2}));

  TBeveiligingsGrafiek g;
  TGrafiekSerie s;
  s.Soort = bksEigenKarakteristiek;
  s.Punten = trap;
  s.Kleur = 0xFF0000;
  g.Series.push_back(s);
  EXPECT_FALSE(AddMark(g, 0, 4, 400, 0.1, 50, 50));  // past the end of the series
  EXPECT_FALSE(AddMark(g, 1, 0, 400, 0.1, 50, 50));  // no such series
  ASSERT_TRUE(AddMark(g, 0, 0, 120, 30, 200, 200));
  EXPECT_EQ(g.Markeringen[0].Tekst, "I = 100 A\r\nt = 30,000 s");
  TRecordingCanvas c;
  auto naar = [](TStroomTijdPunt p) {
    return TPixelPoint{static_cast<int32_t>(100 * std::log10(p.I)), static_cast<int32_t>(400 - 100 * std::log10(p.T))};
  };
  DrawMarks(c, g, naar, 8, 0);
  int teksten = 0, lijnen = 0;
  for (const TCanvasCall& call : c.Calls) teksten += call.Op == TCanvasOp::TextOut, lijnen += call.Op == TCanvasOp::LineTo;
  EXPECT_EQ(teksten, 2);
  EXPECT_EQ(lijnen, 1);
  // Outside the axes it is not drawn, but it stays.
  g.Limieten.Imin = 1000;
  TRecordingCanvas leeg;
  DrawMarks(leeg, g, naar, 8, 0);
  EXPECT_TRUE(leeg.Calls.empty() || std::none_of(leeg.Calls.begin(), leeg.Calls.end(), [](const TCanvasCall& k) {
    return k.Op == TCanvasOp::TextOut;
  }));
  EXPECT_EQ(g.Markeringen.size(), 1u);
}

}  // namespace
}  // namespace wexa
