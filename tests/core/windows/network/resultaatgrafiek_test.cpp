// The result charts: which rows the selection gets per kind and entry, the value axis and its
// buttons, the remembered results beside the current ones, and a filler that never fails on
// results it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/network/resultaatdiensten.h"
#include "core/windows/network/resultaatgrafiek.h"
#include "platform/locale.h"
#include "platform/recordingcanvas.h"
#include "platform/utf8.h"

namespace wexa {
namespace {

// AdjustAxisDecimals gets the two ends of the axis and not the span, so each row passes 10 + Span
// and 10. The expected formats only gain places: "###" takes one decimal at a span of 15, two at
// 1.5 and three at 0.1, and stays as it is at 25. A format that is already fine enough, such as
// "0.####" at 0.001, comes back unchanged.
TEST(ResultaatGrafiek, AxisDecimalsGrowForSmallSpansOnly) {
  struct {
    const char* Formaat;
    double Span;
    const char* Wordt;
  } const rijen[] = {
      {"###", 15, "##0.#"},      {"###", 1.5, "##0.##"},  {"###", 0.1, "##0.###"}, {"###", 25, "###"},
      {"0.###", 0.01, "0.####"}, {"0.###", 0.05, "0.###"}, {"#0.#", 1, "#0.##"},    {"#0.#", 0.1, "#0.###"},
      {"0.####", 0.001, "0.####"}, {"####", 5, "###0.#"},
  };
  for (const auto& r : rijen) EXPECT_EQ(AdjustAxisDecimals(r.Formaat, 10 + r.Span, 10), r.Wordt) << r.Formaat << " " << r.Span;
  {
    // The inner block ends the decimal comma before the decimal point is set for the checks below
    // it.
    TScopedLocaleSettings nl(DefaultLocaleSettings());
    EXPECT_EQ(FormatGrafiekWaarde("##0.##", 1.5), "1,5");  // as the value boxes show it
  }
  TScopedLocaleSettings punt(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  EXPECT_EQ(FormatGrafiekWaarde("##0.##", 1.5), "1.5");
  EXPECT_EQ(FormatGrafiekWaarde("###", 12.6), "13");
  // Rounded to four decimals this is zero, and the minus sign must go with it: "0", not "-0".
  EXPECT_EQ(FormatGrafiekWaarde("0.####", -0.00001), "0");
}

TEST(ResultaatGrafiek, DomainButtonsStepOnMultiplesAndRowsFitTheHeight) {
  double lo = 0, hi = 150;
  // The sign of the last argument picks the end that moves: -2 takes the lower end from 0 to -2,
  // and 1 takes the upper end from 150 to 151.
  EXPECT_TRUE(PasAsAan(lo, hi, -2));
  EXPECT_EQ(lo, -2);
  EXPECT_TRUE(PasAsAan(lo, hi, 1));
  EXPECT_EQ(hi, 151);
  lo = 0, hi = 0.001;
  // A refused step returns false and must leave the end exactly as it was.
  EXPECT_FALSE(PasAsAan(lo, hi, 2));
  EXPECT_EQ(hi, 0.001);
  lo = 0.013, hi = 1.5;  // step 0.01: the end lands on a multiple
  EXPECT_TRUE(PasAsAan(lo, hi, -1));
  // 0.013 less one step of 0.01 is 0.003, which goes to the multiple 0. The tolerance allows for
  // floating-point rounding.
  EXPECT_NEAR(lo, 0.0, 1e-12);
  // The expected counts agree with 80 of fixed height and 15 for each row: (200 - 80) / 15 is 8
  // and (95 - 80) / 15 is 1. A height of 50 would come out negative that way and has to give 0.
  for (auto [h, rijen] : {std::pair{200, 8}, {80, 0}, {50, 0}, {95, 1}}) EXPECT_EQ(RijenPerHoogte(h), rijen) << h;
}

TEST(ResultaatGrafiek, ShortenToWidthCutsWholeCharacters) {
  // The width counts characters and not bytes, so an é of two bytes weighs as much as a plain
  // letter. A cut in the middle of one would fail the comparison below.
  const TTekstMaat maat = [](const std::string& t) { return static_cast<int32_t>(Utf8Length(t)) * 10; };
  EXPECT_EQ(ShortenToWidth("Kort", maat), "Kort");
  EXPECT_EQ(ShortenToWidth("éééééééééééé", maat), "éééééééééé");
  EXPECT_EQ(ShortenToWidth("", maat), "");
}

// Builds a network with one sheet by hand and hangs result records with known numbers on its
// objects, so no engine runs. A test makes its nodes first, then branches and elements on them,
// attaches the results, sets keuze and calls Vul, which leaves the charts in g.
class Grafiek : public testing::Test {
 protected:
  void SetUp() override {
    InitializeModelGlobals();
    CreateProgramOptions();
    // These limits return as the limit lines of the voltage chart and determine its axis. They
    // have to follow CreateProgramOptions, which makes the object they are written to.
    ProgramOptions->Calc.LS_Umin = 207;
    ProgramOptions->Calc.LS_Umax = 253;
    n = CreateNetwork();
    blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
    FreeProgramOptions();
  }
  template <class T>
  T* Kies(T* o, const std::string& naam, TBerekening k) {
    o->Naam = naam;
    o->Selected = true;
    o->Resultaten.Include(k);
    n->Resultaten.Include(k);
    return o;
  }
  TKnooppunt* Knoop(const std::string& naam, TBerekening k, double unom = 0.4) {
    TKnooppunt* kn = Kies(CreateNode(n), naam, k);
    kn->Unom = unom;
    // Kept by node, because branches and elements need the presentation of the node they connect
    // to.
    presentaties[kn] = AddNodePresentation(kn, blad, 0, 0);
    n->KnoopLijst.push_back(kn);
    return kn;
  }
  // Both nodes must come from Knoop: looking up an unknown one in the map would silently insert a
  // null presentation.
  TTak* Tak(const std::string& naam, TBerekening k, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = Kies(CreateBranch(n, tkKabel, a, b), naam, k);
    TTakPresentatie* p = AddBranchPresentation(t, blad);
    p->FirstKnooppuntPresentatie = presentaties[a];
    p->SecKnooppuntPresentatie = presentaties[b];
    n->TakLijst.push_back(t);
    return t;
  }
  TElement* Element(uint8_t soort, const std::string& naam, TBerekening k, TKnooppunt* aan) {
    TElement* e = Kies(CreateElement(soort, aan), naam, k);
    aan->ElementLijst.push_back(e);
    AddElementPresentation(e, blad)->KnooppuntPresentatie = presentaties[aan];
    return e;
  }
  // Refills the same g each time, so a test that calls it twice also checks that rows of the
  // earlier fill are gone.
  void Vul(TBerekening k) { VulGrafieken(*n, blad, k, false, keuze, maat, g); }
  // Each pair is PureTmax followed by BevTuit; an empty list gives a result without situations.
  static TWexaKnoopResult* Wexa(std::vector<std::pair<float, float>> situaties, bool veilig) {
    auto* w = new TWexaKnoopResult;
    for (auto [tmax, tuit] : situaties) {
      auto* s = new TWexaSituatie;
      s->PureTmax = tmax;
      s->BevTuit = tuit;
      w->Situaties.push_back(s);
    }
    w->Veilig = veilig;
    return w;
  }
  TNetwerk* n = nullptr;
  TSheet* blad = nullptr;
  std::map<TKnooppunt*, TKnooppuntPresentatie*> presentaties;
  TGrafiekKeuze keuze;
  TTekstMaat maat = [](const std::string& t) { return static_cast<int32_t>(t.size()) * 6; };
  TResultaatGrafieken g;
};

TEST_F(Grafiek, NetworkLoadingVoltagesPerUnitAtTheStepShownAndLimitLinesInVolts) {
  n->LSResult = new TLSNetwerkResult;
  n->LSSubResultaat = sbLS;
  // Selects the second step, so A's band runs from 220 to 232 and its first values, 230 and 231,
  // must not show.
  n->LSResult->ViewIndex = 1;
  TKnooppunt* a = Knoop("A", bLS);
  a->LSResult = new TLSKnoopResult;
  a->LSResult->Umin = {230, 220};
  a->LSResult->Umax = {231, 232};
  TKnooppunt* b = Knoop("B", bLS, 10);
  b->LSResult = new TLSKnoopResult;
  b->LSResult->Umin = {0, 10200};
  b->LSResult->Umax = {0, 10400};
  TKnooppunt* kort = Knoop("kort", bLS);  // one step only: no band at step 1
  kort->LSResult = new TLSKnoopResult;
  kort->LSResult->Umin = {221};
  kort->LSResult->Umax = {236};
  Knoop("zonder", bLS)->LSResult = nullptr;  // flagged but absent
  keuze.Knooppunt = 1;  // "U (pu)"
  Vul(bLS);
  ASSERT_EQ(g.Knooppunt.Rijen.size(), 2u);
  const TGrafiekBalk& pu = g.Knooppunt.Rijen[0].Balken[0];
  // A low-voltage node is divided by its phase voltage: 400 / √3 is 230.94, so 220 gives 0.9526
  // and 232 gives 1.0046.
  EXPECT_NEAR(pu.Van, 0.9526, 5e-5);
  EXPECT_NEAR(pu.Tot, 1.0046, 5e-5);
  // The 10 kV node is divided by its full rated voltage instead: 10200 / 10000 is 1.02.
  EXPECT_NEAR(g.Knooppunt.Rijen[1].Balken[0].Van, 1.02, 1e-6);
  // GrafiekInt holds the object's row number in the chart, and -1 means that it has no row.
  EXPECT_EQ(kort->GrafiekInt, -1);
  EXPECT_TRUE(g.Knooppunt.Lijnen.empty());
  // The whole range in volts of the low-voltage nodes: the axis widened to the limits, two lines.
  b->Selected = false;
  n->LSSubResultaat = sbLSperiode;
  keuze.Knooppunt = 0;
  Vul(bLS);
  EXPECT_EQ(g.Knooppunt.AsTitel, "U (V)");
  // The bands only span 220 to 236, so the limits decide the axis: one volt below 207 and one
  // above 253.
  EXPECT_EQ(g.Knooppunt.AsMin, 206);
  EXPECT_EQ(g.Knooppunt.AsMax, 254);
  ASSERT_EQ(g.Knooppunt.Lijnen.size(), 2u);
  EXPECT_EQ(g.Knooppunt.Lijnen[0].Waarde, 207);
  EXPECT_EQ(g.Knooppunt.Lijnen[1].Waarde, 253);
  // The whole range (-1) under one-step results and a node without a rated voltage in per unit:
  // no band, nothing fails.
  n->LSSubResultaat = sbLS;
  n->LSResult->ViewIndex = -1;
  // A rated voltage of zero would be the divisor in per unit, just as -1 would be an index outside
  // the vectors.
  a->Unom = 0;
  keuze.Knooppunt = 1;
  Vul(bLS);
  EXPECT_TRUE(g.Knooppunt.Rijen.empty());
}

TEST_F(Grafiek, TouchSafetyPairsAndStiffnessBars) {
  TKnooppunt* a = Knoop("A", bWexa);
  a->WexaResult = Wexa({{12, 0}}, true);
  TKnooppunt* b = Knoop("B", bWexa);
  b->WexaResult = Wexa({{0.8f, 0.3f}}, true);
  Knoop("leeg", bWexa)->WexaResult = Wexa({}, false);  // no situations: no row
  auto* hc = static_cast<TAansluiting*>(Element(ekAansluiting, "H", bWexa, a));
  hc->WexaAchterResult = Wexa({{2, 1}}, false);
  Vul(bWexa);
  ASSERT_EQ(g.Knooppunt.Rijen.size(), 2u);
  const auto& p = g.Knooppunt.Rijen[0].Balken;
  ASSERT_EQ(p.size(), 2u);
  // The second bar follows PureTmax: B's 0.8 shows as it is, while A's 12 is held at 10. A's first
  // bar also reaches 10 and is red although its BevTuit is 0 and its result is marked Veilig, so
  // that flag alone does not decide the colour.
  EXPECT_EQ(p[0].Tot, 10);
  EXPECT_EQ(p[0].Kleur, GrafiekRood);
  EXPECT_EQ(p[1].Tot, 10);
  EXPECT_EQ(p[1].Kleur, GrafiekBlauw);
  EXPECT_EQ(g.Knooppunt.Rijen[1].Balken[0].Kleur, GrafiekGroen);
  EXPECT_FLOAT_EQ(static_cast<float>(g.Knooppunt.Rijen[1].Balken[1].Tot), 0.8f);
  ASSERT_EQ(g.Element.Rijen.size(), 1u);
  EXPECT_EQ(g.Element.Rijen[0].Label, "A.H (a)");
  EXPECT_EQ(g.Element.Rijen[0].Balken[0].Kleur, GrafiekRood);  // not safe
  EXPECT_TRUE(g.Tak.Rijen.empty());
  EXPECT_FALSE(g.Tak.Opgezet);

  n->SVSubResultaat = sbSVa;
  // The bar takes the phase with the largest magnitude and keeps its sign: of 3, -5 and 4 that is
  // -5. In the second case 5 and -5 tie, and the negative one is expected.
  for (auto [x, y, z, w] : {std::tuple{3.0, -5.0, 4.0, -5.0}, {5.0, -5.0, 4.0, -5.0}}) {
    a->Resultaten.Include(bSV);
    a->Storingen[bSV] = 1;
    // The node holds a plain pointer, so the first round's record is deleted before it is
    // replaced; in the first round the pointer is still null, which delete accepts.
    delete a->SpanningsVastheidResult;
    a->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult;
    a->SpanningsVastheidResult->dUL1Nmax = x;
    a->SpanningsVastheidResult->dUL2Nmax = y;
    a->SpanningsVastheidResult->dUL3Nmax = z;
    keuze.Knooppunt = 0;
    Vul(bSV);
    ASSERT_EQ(g.Knooppunt.Rijen.size(), 1u);
    EXPECT_EQ(g.Knooppunt.Rijen[0].Balken[0].Tot, w);
    EXPECT_EQ(g.Knooppunt.Titel, "Spanningsverandering");
  }
  a->Storingen[bSV] = 0;  // without the fault mark: no row
  Vul(bSV);
  EXPECT_TRUE(g.Knooppunt.Rijen.empty());
  EXPECT_EQ(a->GrafiekInt, -1);
}

TEST_F(Grafiek, ShortCircuitLoadingFixesItsAxisBelowOneHundredPercent) {
  TKnooppunt* a = Knoop("A", bGeen);
  TKnooppunt* b = Knoop("B", bGeen);
  TTak* t = Tak("K", bKRT, a, b);
  t->KortsluitResult = new TKortsluitTakResult;
  t->KortsluitResult->IkIkTmax = 10;
  TTak* zonder = Tak("Z", bKRT, a, b);  // no rated I²t: no row
  zonder->KortsluitResult = new TKortsluitTakResult;
  keuze.Tak = 1;
  // The bar is a percentage of the rated value 10: 4 gives 40 and keeps the axis at 0 to 100,
  // while 14 gives 140 and must not be held to 100.
  for (auto [i2t, vast] : {std::pair{4.0f, true}, {14.0f, false}}) {
    t->KortsluitResult->IkIkT = i2t;
    Vul(bKRT);
    ASSERT_EQ(g.Tak.Rijen.size(), 1u);
    EXPECT_EQ(g.Tak.Rijen[0].Label, "K: A - B");
    EXPECT_FLOAT_EQ(static_cast<float>(g.Tak.Rijen[0].Balken[0].Tot), i2t * 10);
    EXPECT_EQ(g.Tak.AsMin, 0);
    EXPECT_EQ(g.Tak.AsMax == 100, vast) << i2t;
  }
  EXPECT_EQ(zonder->GrafiekInt, -1);
}

TEST_F(Grafiek, RememberedBandsStandBesideTheNewRunAndClicksFindTheirOwnObject) {
  n->LF9Result = new TLF9NetwerkResult;
  n->LF9Result->Control.Ushow = 0;
  TKnooppunt* a = Knoop("A", b9LF);
  TKnooppunt* b = Knoop("B", b9LF);
  for (TKnooppunt* k : {a, b}) {
    k->LF9Result = new TLF9KnoopResult;
    // The values are complex and the chart shows magnitudes, so 228, 231 along the other axis and
    // 226 make a band from 226 to 231.
    k->LF9Result->Uan.Set(0, {228, 0});
    k->LF9Result->Ubn.Set(0, {0, 231});
    k->LF9Result->Ucn.Set(0, {226, 0});
  }
  // Must come before the results are freed below, since the silver bands are drawn from what is
  // remembered here.
  ASSERT_TRUE(ResultatenOnthouden(*n, b9LF));
  // The new run: other values, the old results freed.
  for (TKnooppunt* k : {a, b}) {
    FreeNodeResults(k, TBerekeningSet{b9LF});
    k->LF9Result = new TLF9KnoopResult;
    k->LF9Result->Uan.Set(0, {240, 0});
    k->Resultaten.Include(b9LF);
  }
  b->SaveResultaten = {};  // a copy without the kind: no silver band
  keuze.Knooppunt = 1;  // "ULN (V)"
  keuze.Onthouden = true;
  Vul(b9LF);
  ASSERT_EQ(g.Knooppunt.Rijen.size(), 2u);
  const auto& ra = g.Knooppunt.Rijen[0].Balken;
  ASSERT_EQ(ra.size(), 2u);
  EXPECT_EQ(ra[0].Tot, 240);
  EXPECT_EQ(ra[1].Rol, TBalkRol::Onthouden);
  EXPECT_EQ(ra[1].Kleur, GrafiekZilver);
  EXPECT_EQ(ra[1].Van, 226);
  EXPECT_EQ(ra[1].Tot, 231);
  EXPECT_EQ(g.Knooppunt.Rijen[1].Balken.size(), 1u);
  // A click on the silver band selects its own object, empty space none.
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 0, 228, 0), a);
  // The end of a band still belongs to it: 240 hits B, 250 lies past it, and row 5 does not exist
  // in a chart of two rows.
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 1, 240, 0), b);
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 1, 250, 0), nullptr);
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 5, 240, 0), nullptr);
  EXPECT_EQ(a->GrafiekInt, 0);
  EXPECT_EQ(b->GrafiekInt, 1);
  // "op naam" puts A before B whatever the list order.
  std::swap(n->KnoopLijst[0], n->KnoopLijst[1]);
  keuze.Sortering = 1;
  Vul(b9LF);
  EXPECT_EQ(g.Knooppunt.Rijen[0].Object, a);
}

TEST_F(Grafiek, LimitLinesSelectNothingAndARowPaintsOnAnyCanvas) {
  n->LSResult = new TLSNetwerkResult;
  n->LSSubResultaat = sbLSperiode;
  TKnooppunt* a = Knoop("A", bLS);
  a->LSResult = new TLSKnoopResult;
  a->LSResult->Umin = {221};
  a->LSResult->Umax = {236};
  Vul(bLS);
  ASSERT_EQ(g.Knooppunt.Lijnen.size(), 2u);
  // 207 lies on the lower limit line but outside the band of 221 to 236, so only the line could
  // have been hit.
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 0, 207, 0.1), nullptr);
  EXPECT_EQ(GrafiekObjectBij(g.Knooppunt, 0, 230, 0.1), a);
  TRecordingCanvas c;
  TekenGrafiek(c, g.Knooppunt, {0, 0, 600, 200}, 0, 10);
  std::vector<std::string> teksten;
  int32_t lijnen = 0;
  for (const TCanvasCall& k : c.Calls) {
    if (!k.Text.empty()) teksten.push_back(k.Text);
    // Limit lines are recognised by their option colours together with a pen width of 2, which
    // keeps other strokes out of the count.
    if (k.Op == TCanvasOp::LineTo && (k.Pen.Color == ProgramOptions->LaagKleur || k.Pen.Color == ProgramOptions->HoogKleur) && k.Pen.Width == 2) ++lijnen;
  }
  for (const char* t : {"A", "U (V)", "Knooppuntspanningsband"})
    EXPECT_NE(std::find(teksten.begin(), teksten.end(), t), teksten.end()) << t;
  EXPECT_EQ(lijnen, 2);
  EXPECT_EQ(GrafiekAlsTekst(g.Knooppunt, {0}), "A\t221\t236\n");
}

TEST_F(Grafiek, ReliabilityPointsOfTheSelectionOnTheSheetByFrequency) {
  // Takes the result pointer by reference, so the new record lands in the node's own field.
  auto zet = [](TKardonObject* o, TBetrouwbaarheidResult*& r, double f, double d) {
    r = new TBetrouwbaarheidResult;
    r->F = f;
    r->D = d;
    (void)o;
  };
  TKnooppunt* a = Knoop("A", bB);
  TKnooppunt* b = Knoop("B", bB);
  TKnooppunt* c = Knoop("C", bB);
  zet(a, a->BetrouwbaarheidResult, 0.5, 60);
  zet(b, b->BetrouwbaarheidResult, 0.1, 30);
  zet(c, c->BetrouwbaarheidResult, 0.2, 30);
  // C is left out of both the current and the remembered points, hence two of each below instead
  // of three.
  c->Selected = false;
  ASSERT_TRUE(ResultatenOnthouden(*n, bB));
  EXPECT_TRUE(BetrouwbaarheidOpgeslagenMogelijk(*n));
  TBetrouwbaarheidGrafieken bg;
  VulBetrouwbaarheidGrafieken(*n, blad, false, true, maat, bg);
  ASSERT_EQ(bg.Knooppunt.Huidig.size(), 2u);
  // B comes first with 0.1 although A, with 0.5, was added earlier: the points are in rising order
  // of F.
  EXPECT_EQ(bg.Knooppunt.Huidig[0].Label, "B");
  EXPECT_EQ(bg.Knooppunt.Huidig[1].F, 0.5);
  ASSERT_EQ(bg.Knooppunt.Onthouden.size(), 2u);
  EXPECT_TRUE(bg.Knooppunt.Onthouden[0].Label.empty());
  EXPECT_EQ(bg.Knooppunt.Onthouden[0].Kleur, GrafiekZilver);
  // Only the network's flag is removed; the nodes keep their results, and that is enough to
  // withdraw the choice.
  n->Resultaten.Exclude(bB);
  EXPECT_FALSE(BetrouwbaarheidOpgeslagenMogelijk(*n));
}

}  // namespace
}  // namespace wexa
