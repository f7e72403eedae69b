/*
 * Checks the text lines that stand beside nodes, branches, elements and secondary objects for the
 * various kinds of calculation. A test attaches a result, adds the kind to the object's
 * Resultaten, sets view switches and calls a Build function. It then compares whole lists, so a
 * superfluous line fails as much as a wrong one. Building replaces the earlier lines, which lets a
 * test alter a value and build again. The last tests cover the pass over the whole network, the
 * clearing of texts, and the macro hooks.
 */
#include "core/drawing/resultaatteksten.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing/annotatieteksten.h"
#include "core/drawing/weergaveteksten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/types.h"
#include "core/windows/main/bureaubladbestand.h"
#include "labeltesthulp.h"

namespace wexa {
namespace resultaatteksten_test {
namespace {

using labeltest::LabelTest;
using labeltest::Lines;
using model_testnet::TestNetwerk;

// The node's name is switched on, so K1 opens its result lines unless a test turns the name off to
// look at the results alone.
class ResultLabelTest : public labeltest::NetLabelTest {
 protected:
  void SetUp() override {
    NetLabelTest::SetUp();
    node->Naam = "K1";
    view.ResultKnooppuntNaam = true;
  }
};

// Fills the positions -1, 0 and 1 with the same value, so the outcome does not depend on which of
// them the text is taken from.
TLF9Waarde Phasor(double re, double im = 0) {
  TLF9Waarde v{};
  for (int k = -1; k <= 1; ++k) v.Set(k, TComplex{re, im});
  return v;
}

TEST_F(ResultLabelTest, AKindTheNodeDoesNotCarryShowsOnlyTheCommonLines) {
  node->LF9Result = new TLF9KnoopResult();
  // The node carries this one kind only. Asking for another must not fall back on the result that
  // happens to be there.
  node->Resultaten.Include(b9LF);
  for (TBerekening kind : {bGeen, bLS, bKRT}) {
    BuildNodeResultTexts(*node, *t.net, view, kind);
    EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"K1"})) << int(kind);
  }
}

// At 0.4 kV nominal the range 0.398 to 0.412 kV becomes 0.995 to 1.030 pu, and the difference of
// 0.014 kV is 3.5 %.
TEST_F(ResultLabelTest, LoadFlowOverAllMomentsShowsTheVoltageRange) {
  auto* r = new TLFKnoopResult();
  r->Umod = {0.412f, 0.398f, 0.405f};
  r->Berekend = {true, true, true};
  // The extremes are fields of their own beside the values per moment, so they are filled in by
  // hand to agree with the array.
  r->Umin = 0.398;
  r->Umax = 0.412;
  node->LFResult = r;
  node->Resultaten.Include(bLF);
  view.ResultKnooppuntNaam = false;
  view.LFResultKnooppuntUmod = view.LFResultKnooppuntUpu = view.LFResultKnooppuntdU = true;
  t.net->LFResult = new TLFNetwerkResult();
  // An index of -1 stands for all moments together; 0 and up picks one.
  t.net->LFResult->ViewIndex = -1;
  BuildNodeResultTexts(*node, *t.net, view, bLF);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"0.398 ... 0.412 kV", "0.995 ... 1.030 pu", "dU: 3.5 %"}));
  // A node without a nominal voltage leaves out what divides by it.
  node->Unom = 0;
  BuildNodeResultTexts(*node, *t.net, view, bLF);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"0.398 ... 0.412 kV"}));
  // The second moment has 0.398 kV. The dU line disappears, since a single moment has no range.
  t.net->LFResult->ViewIndex = 1;
  node->Unom = 0.4;
  BuildNodeResultTexts(*node, *t.net, view, bLF);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"0.398 kV", "0.995 pu"}));
  // A moment that was not calculated gives no lines at all, although the array still holds a
  // voltage for it.
  r->Berekend[1] = false;
  BuildNodeResultTexts(*node, *t.net, view, bLF);
  EXPECT_EQ(node->ResultUpStrings.Count(), 0);
  t.net->LFResult->ViewIndex = 7;  // beyond the arrays
  BuildNodeResultTexts(*node, *t.net, view, bLF);
  EXPECT_EQ(node->ResultUpStrings.Count(), 0);
}

TEST_F(ResultLabelTest, PerConductorVoltagesOfALowVoltageNodeAndTheAuxiliaryThreshold) {
  auto* r = new TLF9KnoopResult();
  // The phase voltage of a 400 V system, about 230.9 V, shown as 231 V.
  const double ufn = 400 / std::sqrt(3.0);
  r->Uan = Phasor(ufn);
  // Turned by 120 degrees: a half and sqrt(3)/2 of the voltage together have the same magnitude
  // again, so the three phases read alike.
  r->Ubn = Phasor(-ufn / 2, -ufn * std::sqrt(3.0) / 2);
  r->Ucn = Phasor(-ufn / 2, ufn * std::sqrt(3.0) / 2);
  r->Un = Phasor(1.2);
  // From here the values lie around half a volt: 1.2 V gets a line, whereas the two of 0.49 V and
  // the 0.5 V of Uh1 do not.
  r->Upe = Phasor(0.49);
  r->Uh1 = Phasor(0.5);
  r->Uh1n = Phasor(3);
  r->Uh2 = Phasor(0.49);
  // The magnitude of 3 and 4 is 5, the current in the expected line.
  r->Ie = TComplex{3, 4};
  node->LF9Result = r;
  node->s_PE_a = true;
  node->Resultaten.Include(b9LF);
  BuildNodeResultTexts(*node, *t.net, view, b9LF);
  EXPECT_EQ(node->ResultUpStrings.Lines(),
            (Lines{"K1", "UL1N: 231 V", "UL2N: 231 V", "UL3N: 231 V", "UN: 1 V", "Uh1N: 3 V"}));
  EXPECT_EQ(node->StoringStrings.Lines(), (Lines{"Ie: 5 A"}));
  // At 10 kV the lines give voltages between phases, beginning with Uab, instead of phase to
  // neutral.
  node->Unom = 10;
  BuildNodeResultTexts(*node, *t.net, view, b9LF);
  // Still one line after a second build, so the earth current is replaced and not added again.
  EXPECT_EQ(node->StoringStrings.Count(), 1);
  EXPECT_EQ(node->ResultUpStrings[1].rfind("Uab: ", 0), 0u);
}

TEST_F(ResultLabelTest, TouchVoltageLinesAtANodeAndAtBothEndsOfAHouseConnection) {
  auto* r = new TWexaKnoopResult();
  auto* s = new TWexaSituatie();
  s->Ifout = 1250;
  s->Ufout = 70.26;
  // Above 10 s the exact time is not written, hence ">10". A switch-off time of 0 means that it
  // never comes, shown as the » sign.
  s->PureTmax = 12.5f;
  s->BevTuit = 0;
  r->Situaties.push_back(s);
  r->Tvrij = 0;
  node->WexaResult = r;
  node->Resultaten.Include(bWexa);
  // With this number set the fault current and the tvrij line appear too; at 0 only the touch
  // voltage and the times remain.
  node->Storingen[bWexa] = 1;
  view.ResultKnooppuntNaam = false;
  view.WEXAResultKnooppuntIf = view.WEXAResultKnooppuntUf = view.WEXAResultKnooppuntT = true;
  BuildNodeResultTexts(*node, *t.net, view, bWexa);
  EXPECT_EQ(node->ResultUpStrings.Lines(),
            (Lines{"Ifout: 1250 A", "Ufout: 70.3 V", "tmax / tuit: >10 / \u00bb s", "tvrij: \u00bb s"}));
  node->Storingen[bWexa] = 0;
  s->PureTmax = 0.4f;
  s->BevTuit = 0.2f;
  BuildNodeResultTexts(*node, *t.net, view, bWexa);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"Ufout: 70.3 V", "tmax / tuit: 0.400 / 0.200 s"}));
  // A result without a situation shows no situation lines and no crash.
  for (TWexaSituatie* x : r->Situaties) delete x;
  // The vector holds plain pointers, so the situations are deleted before it is emptied.
  r->Situaties.clear();
  BuildNodeResultTexts(*node, *t.net, view, bWexa);
  EXPECT_EQ(node->ResultUpStrings.Count(), 0);

  // A house connection has a result before and one after it, marked (v) and (a). The one after it
  // is left unsafe by default and has 2 interruptions of which 1 is safe, giving "1/2".
  auto* c = static_cast<TAansluiting*>(t.Element(ekAansluiting, node));
  c->WexaVoorResult = new TWexaKnoopResult();
  c->WexaVoorResult->Veilig = true;
  c->WexaAchterResult = new TWexaKnoopResult();
  c->WexaAchterResult->NOnderbreking = 2;
  c->WexaAchterResult->NOnderbreekVeilig = 1;
  c->Resultaten.Include(bWexa);
  view.WEXAResultElementAansluitingVoor = view.WEXAResultElementAansluitingAchter = true;
  view.WEXAResultElementAansluitingAanrakingsveiligheid = true;
  BuildElementResultTexts(*c, *t.net, view, bWexa, display);
  EXPECT_EQ(c->ResultSymStrings.Lines(),
            (Lines{"aanrakingsveilig (v)", "aanrakingsonveilig (a)", "onderbreking (a): 1/2 veilig"}));
}

TEST_F(ResultLabelTest, ShortCircuitClearingTimeAndI2tShares) {
  auto* f = new TKortsluitFaultsResult();
  // A clearing time this long is written as », where 2.56 s and 0.25 s elsewhere in the test are
  // written out.
  f->Tk = 900;
  f->Netveilig = false;
  node->KortsluitResult = f;
  node->Resultaten.Include(bKRT);
  view.ResultKnooppuntNaam = false;
  view.KRTResultKnooppuntTk = view.KRTResultKnooppuntNetveiligheid = true;
  BuildNodeResultTexts(*node, *t.net, view, bKRT);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"tk: \u00bb s", "netonveilig"}));

  // Several faults at a place: each keeps its current on the sheet, named by its kind, and says
  // how it ends, as its states tell. A three-phase fault that a motor's share feeds has a first
  // step that ends with the share, no protection acting in it, and is cleared 2.56 s on; a
  // high-resistance fault that its fuse clears after 900 s gives that time as the tk line writes
  // it; a single-phase fault whose first step ends in a pole's melting flows on, never cleared,
  // without a time; one that cannot flow (L-N at a node without a neutral, or at a place no source
  // drives) says so.
  struct TState {
    // One step of a fault: its current, the moment it begins, how long it lasts, whether the fault
    // is still closed, and whether a protection ends it.
    float current, at, lasts;
    bool closed, acts;
  };
  const auto fault = [this](uint8_t kind, uint8_t arc, std::vector<TState> states, float tk, bool undriven) {
    auto* r = new TKortsluitFaultResult();
    r->SluitingIndex = kind;
    r->BoogweerstandIndex = arc;
    r->Tk = tk;
    r->Ongevoed = undriven;
    for (const TState& s : states) {
      auto* q = new TKortsluitFaultSequentie();
      q->Ifout = s.current;
      q->AbsT = s.at;
      q->Gesloten = s.closed;
      // The node merely serves as some object that acts. Whether BevObject is set tells the text
      // that a protection ended the step.
      if (s.acts) q->BevObject = node;
      q->BevdTuit = s.lasts;
      // The switch-off time counts from the start of the fault: the second step of the first fault
      // begins at 0.281 s, lasts 2.279 s and so ends at 2.56 s.
      q->BevTuit = s.at + s.lasts;
      r->Sequenties.push_back(q);
    }
    return r;
  };
  // The third fault ends in a closed step with current and no acting protection, so no time is
  // shown despite its tk. The last two both carry 0 A, one because its step is not closed and one
  // because no source feeds it.
  f->Results = {
      fault(0, 0, {{2770, 0, 0.281f, true, false}, {1165, 0.281f, 2.279f, true, true}, {0, 2.56f, 0, false, false}},
            2.56f, false),
      fault(16, 3, {{812, 0, 950.5f, true, true}, {0, 950.5f, 0, false, false}}, 950.5f, false),
      fault(1, 3, {{1149, 0, 0.01f, true, true}, {318, 0.01f, 0, true, false}}, 1000.009f, false),
      fault(1, 0, {{0, 0, 0, false, false}}, 0, false),
      fault(1, 0, {{0, 0, 0, true, false}}, 0, true),
  };
  BuildNodeResultTexts(*node, *t.net, view, bKRT);
  EXPECT_EQ(node->ResultUpStrings.Lines(),
            (Lines{"L1/L2/L3-N: 2770 A op 2.560 s", "L1-L2 (1 Ohm): 812 A op \u00bb s", "L1-N (1 Ohm): 1149 A",
                   "L1-N: 0 A, vloeit niet", "L1-N: 0 A, vloeit niet", "tk: \u00bb s", "netonveilig"}));
  // One fault: a line a step, as the fault's sequence tells it.
  while (f->Results.size() > 1) {
    // The steps are deleted before the fault that holds them, and only then does its pointer leave
    // the list.
    for (TKortsluitFaultSequentie* q : f->Results.back()->Sequenties) delete q;
    delete f->Results.back();
    f->Results.pop_back();
  }
  BuildNodeResultTexts(*node, *t.net, view, bKRT);
  // The first step has no acting protection and shows its current alone. The second gives the time
  // at which it ends, and the last the 0 A that remains.
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"2770 A", "1165 A op 2.560 s", "0 A", "tk: \u00bb s", "netonveilig"}));

  auto* c = static_cast<TAansluiting*>(t.Element(ekAansluiting, node));
  c->Kabeltype->r_g = 1;
  c->KortsluitFaultsResult = new TKortsluitFaultsResult();
  c->KortsluitFaultsResult->Tk = 0.25;
  c->KortsluitTakResult = new TKortsluitTakResult();
  c->Storingen[bKRT] = 1;
  c->Resultaten.Include(bKRT);
  view.KRTResultElementTk = view.KRTResultElementIItprocent = true;
  // Shares of the permitted value: 2 of 4 is 50 %. With a limit of 0 no share can be worked out,
  // so 0 gives 0 % and any load gives ». The neutral's 2 of 1.5 is shown as 133 %, whereas its 1
  // of 1.5, or 67 %, gets no line.
  struct Case {
    float limit, value;
    float nLimit, nValue;
    Lines lines;
  } cases[] = {
      {0, 0, 0, 0, {"tk: 0.250 s", "I\u00b2t/I\u00b2t,max: 0 %"}},
      {0, 2, 0, 0, {"tk: 0.250 s", "I\u00b2t/I\u00b2t,max: \u00bb %"}},
      {4, 2, 1.5f, 2, {"tk: 0.250 s", "I\u00b2t/I\u00b2t,max: 50 %", "In\u00b2t/In\u00b2t,max: 133 %"}},
      {4, 2, 1.5f, 1, {"tk: 0.250 s", "I\u00b2t/I\u00b2t,max: 50 %"}},
  };
  for (const Case& k : cases) {
    c->KortsluitTakResult->IkIkTmax = k.limit;
    c->KortsluitTakResult->IkIkT = k.value;
    c->KortsluitTakResult->InInTmax = k.nLimit;
    c->KortsluitTakResult->InInT = k.nValue;
    BuildElementResultTexts(*c, *t.net, view, bKRT, display);
    EXPECT_EQ(c->ResultSymStrings.Lines(), k.lines) << k.limit << " " << k.value << " " << k.nValue;
  }
}

TEST_F(ResultLabelTest, HarmonicsShowRootsOfTheSquaresAndFlickerCubeRoots) {
  auto* h = new TH9KnoopResult();
  // The result holds squares, so the text must take the root: the third phase's 4 reads 2.0 V.
  h->Uan_rms_Kwadraat = 230.0f * 230.0f;
  h->Ubn_rms_Kwadraat = 229.5f * 229.5f;
  h->Ucn_rms_Kwadraat = 4;
  h->THD = 3.456;
  node->H9Result = h;
  node->FlikkerResult = new TFlikkerKnoopResult();
  node->FlikkerResult->dUmaxperc = 2.26;
  // The third power is stored here: the cube root of 0.125 is 0.5.
  node->FlikkerResult->Plt3 = 0.125;
  node->Resultaten.Include(b9H);
  node->Resultaten.Include(bFl);
  view.ResultKnooppuntNaam = false;
  BuildNodeResultTexts(*node, *t.net, view, b9H);
  EXPECT_EQ(node->ResultUpStrings.Lines(),
            (Lines{"Urms,L1N: 230.0 V", "Urms,L2N: 229.5 V", "Urms,L3N: 2.0 V", "THD: 3.46 %"}));
  // The node carries both results at once, and the kind that is asked for decides which lines
  // appear.
  BuildNodeResultTexts(*node, *t.net, view, bFl);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"dUmax: 2.3 %", "Plt: 0.500"}));
}

// The sign of the second side's current gives the direction: -120 reads as 120 A from MS to LS,
// and the positive 0.6 as 1 A from LS to MS.
TEST_F(ResultLabelTest, NetworkLoadingOfAnMvLvBranchShowsTheDirectionOfItsCurrent) {
  TKnooppunt* mv = t.Node();
  mv->Unom = 10;
  TTak* trafo = t.Branch(tkTrafo, mv, node);
  auto* r = new TLSTakResult();
  r->I1max = {10};
  r->I1min = {4};
  // Exactly half an ampere of harmonic current is not mentioned, while 0.6 A is rounded up to the
  // "& 1" of the other line.
  r->I1hmin = {0.5f};
  r->I1hmax = {0.6f};
  r->I2max = {-120};
  r->I2min = {0.6f};
  r->NieuweTrapstanden = {TTrapstandPaar{}};
  trafo->LSResult = r;
  trafo->Resultaten.Include(bLS);
  t.net->LSResult = new TLSNetwerkResult();
  t.net->LSResult->ViewIndex = 0;
  view.LSResultTakI = true;
  struct Case {
    // The choice of moment: 0 shows the minimum and the maximum, 1 the maximum only and 2 the
    // minimum only.
    uint8_t welke;
    Lines first, sec;
  } cases[] = {
      {0, {"4 A", "10 & 1 A"}, {"1 A (LS->MS)", "120 A (MS->LS)"}},
      {1, {"10 & 1 A"}, {"120 A (MS->LS)"}},
      {2, {"4 A"}, {"1 A (LS->MS)"}},
  };
  for (const Case& c : cases) {
    view.LSResultTakWelke = c.welke;
    BuildBranchResultTexts(*trafo, *t.net, view, bLS);
    EXPECT_EQ(trafo->ResultFirstStrings.Lines(), c.first) << int(c.welke);
    EXPECT_EQ(trafo->ResultSecStrings.Lines(), c.sec) << int(c.welke);
  }
  // Along the profile both lines show whatever the choice, the equal one once.
  t.net->LSSubResultaat = sbLSprofiel;
  // The choice is still 2 from the loop. Both the current and its harmonic part are made equal to
  // the maximum, so that the two lines coincide and one is left.
  r->I1min = {10};
  r->I1hmin = {0.6f};
  BuildBranchResultTexts(*trafo, *t.net, view, bLS);
  EXPECT_EQ(trafo->ResultFirstStrings.Lines(), (Lines{"10 & 1 A"}));
}

TEST_F(ResultLabelTest, PerConductorBranchCurrentsPowerAndTheLinkRule) {
  TKnooppunt* other = t.Node();
  other->Unom = 0.4;
  TTak* trafo = t.Branch(tkTrafo, other, node);
  auto* r = new TLF9TakResult();
  r->I1a = r->I1b = r->I1c = Phasor(20);
  r->I2a = r->I2b = r->I2c = Phasor(200);
  // Of the auxiliary conductors 0.49 A is left out and 0.6 A is shown as 1 A, whereas the neutral
  // and protective conductor get their lines even at 0 A.
  r->I2h1 = Phasor(0.49);
  r->I2h2 = Phasor(0.6);
  r->S[1] = 138.6;
  r->Belastinggraad[1] = 55.4;
  trafo->LF9Result = r;
  trafo->Resultaten.Include(b9LF);
  BuildBranchResultTexts(*trafo, *t.net, view, b9LF);
  EXPECT_EQ(trafo->ResultSecStrings.Lines(), (Lines{"IL1: 200 A", "IL2: 200 A", "IL3: 200 A", "IN: 0 A", "IPE: 0 A", "Ih2: 1 A"}));
  ASSERT_GE(trafo->ResultMidStrings.Count(), 1);
  EXPECT_EQ(trafo->ResultMidStrings[0], "S: 139 kVA");
  // The unit setting does not change this line: the power stays in kVA.
  ProgramOptions->Eenheden = 'M';
  BuildBranchResultTexts(*trafo, *t.net, view, b9LF);
  EXPECT_EQ(trafo->ResultMidStrings[0], "S: 139 kVA");

  // A link with the same current at both ends tells it once, on the first side. Once the ends
  // differ, 5 against 6 A, the second side gets its lines too.
  TTak* link = t.Branch(tkLink, other, node);
  auto* lr = new TLF9TakResult();
  lr->I1a = lr->I2a = Phasor(5);
  link->LF9Result = lr;
  link->Resultaten.Include(b9LF);
  BuildBranchResultTexts(*link, *t.net, view, b9LF);
  EXPECT_GT(link->ResultFirstStrings.Count(), 0);
  EXPECT_EQ(link->ResultSecStrings.Count(), 0);
  lr->I2a = Phasor(6);
  BuildBranchResultTexts(*link, *t.net, view, b9LF);
  EXPECT_GT(link->ResultSecStrings.Count(), 0);
}

TEST_F(ResultLabelTest, ElementLoadingHarmonicCurrentNeedsMoreThanHalfAnAmpere) {
  auto* c = static_cast<TAansluiting*>(t.Element(ekAansluiting, node));
  auto* r = new TLSElementResult();
  // The minimum current is paired with the highest voltage and the maximum with the lowest, so 12
  // A stands beside 236 V and 32 A beside 221 V. A harmonic part of 0.5 A is dropped, one of 0.51
  // A is shown as 1 A.
  r->Imax = {32};
  r->Ihmax = {0.5f};
  r->Imin = {12};
  r->Ihmin = {0.51f};
  r->Uachter = new TLSKnoopResult();
  r->Uachter->Umax = {236};
  r->Uachter->Umin = {221};
  r->Uachter->dUmax = {1};
  r->Uachter->dUmin = {-4};
  r->Uachter->dVmax = {0};
  r->Uachter->dVmin = {0};
  r->Uachter->Uhmax = {0};
  r->Uachter->Uhmin = {0};
  // Undervoltage at the maximum load adds a line of its own after the two with currents.
  r->OndervoedMax = {true};
  c->LSResult = r;
  c->Resultaten.Include(bLS);
  t.net->LSResult = new TLSNetwerkResult();
  view.LSResultElementI = view.LSResultElementU = view.LSResultKnooppuntUmodProcent = true;
  BuildElementResultTexts(*c, *t.net, view, bLS, display);
  EXPECT_EQ(c->ResultSymStrings.Lines(), (Lines{"12 & 1 A / 236 V (1.0 %)", "32 A / 221 V (-4.0 %)", "Ondervoed!"}));
}

TEST_F(ResultLabelTest, AHiddenLoadSumsItsNameAndConsumersOnItsNodeInResultMode) {
  auto* load = static_cast<TBelasting*>(t.Element(ekBelasting, node));
  load->Naam = "B1";
  load->Grootverbruikers = 1;
  load->Kleinverbruikers = 3;
  view.ResultElementNaam = view.ResultElementVerbruikers = true;
  // Set for result mode only; the edit display has a switch of its own.
  display.Result.Zichtbaarheid.GeenBelastingen = true;
  BuildDisplayTexts(*t.net, view, bGeen, false, true, display);
  // The load's own lines are built even though it is hidden; the node gets them in one shortened
  // line besides.
  EXPECT_EQ(load->ResultSymStrings.Lines(), (Lines{"B1", "1 grootverbruiker", "3 kleinverbruikers"}));
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"K1", "B1; 1 gv; 3 kv"}));
  // This variant is not handed the display options, so the load does not count as hidden and the
  // node shows its name alone.
  BuildDisplayTextsDefault(*t.net, view, bGeen, false, true);
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"K1"}));
}

TEST_F(ResultLabelTest, ThreeWindingMonitorAndSecondaryNetworkTestLines) {
  TDwTrafo* three = t.ThreeWinding(node, t.Node(), t.Node());
  three->MonitorResult = new TMonitorDwTrafoResult();
  // Only one phase has a current, yet the three lines appear, zeros included.
  three->MonitorResult->I2b = 12.5;
  three->Resultaten.Include(bMon);
  BuildThreeWindingResultTexts(*three, *t.net, view, bMon);
  EXPECT_EQ(three->ResultSecStrings.Lines(), (Lines{"a: 0 A", "b: 12.5 A", "c: 0 A"}));
  EXPECT_EQ(three->ResultThirdStrings.Count(), 3);

  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, t.Branch(tkKabel, node, t.Node()), 1);
  fuse->NettoetsResult = new TNettoetsSecundairResult();
  // Minimum and maximum are equal both before and after, so the two lines would be the same and
  // one is shown. Raising the maximum afterwards to 40 brings the second line back.
  fuse->NettoetsResult->Imin_voor = fuse->NettoetsResult->Imax_voor = 10;
  fuse->NettoetsResult->Imin_na = fuse->NettoetsResult->Imax_na = 30;
  fuse->Resultaten.Include(bNT);
  BuildSecondaryResultTexts(*fuse, *t.net, view, bNT);
  EXPECT_EQ(fuse->ResultStrings.Lines(), (Lines{"10 --> 30 A"}));
  fuse->NettoetsResult->Imax_na = 40;
  BuildSecondaryResultTexts(*fuse, *t.net, view, bNT);
  EXPECT_EQ(fuse->ResultStrings.Lines(), (Lines{"10 --> 30 A", "10 --> 40 A"}));
}

// ---- The pass, clearing and texts ----

TEST_F(ResultLabelTest, ThePassLeavesEverythingAloneWithoutSetsAndClearsOnlyWhatIsAsked) {
  TTekst* text = t.Text();
  text->Tekst.Add("Station");
  // An empty line is part of the typed text and must survive, as it keeps the spacing.
  text->Tekst.Add("");
  TTekst* gone = t.Text();
  gone->Strings.Add("old");
  // Its only presentation is deleted, so the pass skips this text and the old line stays.
  gone->Presentaties[0]->Deleted = true;
  view.EditKnooppuntNaam = true;
  // With both the edit and the result set switched off nothing may be built, not even the texts
  // that belong to neither.
  BuildDisplayTexts(*t.net, view, bGeen, false, false, display);
  EXPECT_EQ(node->EditUpStrings.Count(), 0);
  EXPECT_EQ(text->Strings.Count(), 0);
  BuildDisplayTexts(*t.net, view, bGeen, true, true, display);
  EXPECT_EQ(node->EditUpStrings.Lines(), (Lines{"K1"}));
  EXPECT_EQ(node->ResultUpStrings.Lines(), (Lines{"K1"}));
  EXPECT_EQ(text->Strings.Lines(), (Lines{"Station", ""}));
  // The pass also puts the result colour back to -1, meaning none.
  EXPECT_EQ(text->ResultKleur, static_cast<TColor>(-1));
  EXPECT_EQ(gone->Strings.Lines(), (Lines{"old"}));
  // The flags are for edit and result lines in that order. The typed text is cleared along with
  // the edit lines, so it is still there after this call.
  ClearDisplayTexts(*t.net, false, true);
  EXPECT_EQ(node->ResultUpStrings.Count(), 0);
  EXPECT_EQ(node->EditUpStrings.Count(), 1);
  EXPECT_EQ(text->Strings.Count(), 2);
  ClearDisplayTexts(*t.net, true, false);
  EXPECT_EQ(node->EditUpStrings.Count(), 0);
  EXPECT_EQ(text->Strings.Count(), 0);
}

// Typed lines show as text until the macro language is wired in; once it is, a macro's output
// replaces them, or its colour alone is kept.
TEST_F(ResultLabelTest, TextMacrosShowAsTextUntilTheMacroLanguageRunsThem) {
  TKader* frame = t.Frame();
  frame->Tekst.Add("print Totaal");
  TLegenda* legend = t.Legend();
  auto* cell = new TLegendaCel();
  // A line that names a bitmap is taken as a picture and not as text, in spite of the spaces
  // around it and the capitals.
  cell->Tekst.Add(" logo.BMP ");
  cell->Tekst.Add("Stations");
  legend->Cellen.push_back(cell);
  BuildDisplayTexts(*t.net, view, bGeen, true, false, display);
  EXPECT_EQ(frame->Strings.Lines(), (Lines{"print Totaal"}));
  EXPECT_EQ(cell->Strings.Lines(), (Lines{"Stations"}));

  // The hooks are global and this fixture does not reset them, so the test does so itself in its
  // last step; the lambdas refer to its local variables.
  TTextMacroHooks& hooks = TextMacroHooks();
  int runs = 0;
  bool printLines = true;
  // Here a macro is recognised by its first line starting with "print".
  hooks.IsTextMacro = [](const TStringList& lines) { return lines.Count() > 0 && lines[0].rfind("print", 0) == 0; };
  hooks.RunTextMacro = [&](const TStringList&, const TNetwerk&, TSheet*, TBerekening, const TCalculationOptions&,
                           bool& colourSet, TColor& colour, const TStringList&, TStringList& output) {
    ++runs;
    if (printLines) output.Add("Totaal: 12");
    // The macro sets a colour in both runs. It is dropped when there is output and kept when there
    // is none.
    colourSet = true;
    colour = 255;
  };
  BuildFrameTexts(*frame, *t.net, bGeen);
  EXPECT_EQ(frame->Strings.Lines(), (Lines{"Totaal: 12"}));
  EXPECT_EQ(frame->ResultKleur, static_cast<TColor>(-1));
  printLines = false;
  BuildFrameTexts(*frame, *t.net, bGeen);
  EXPECT_EQ(frame->Strings.Count(), 0);
  EXPECT_EQ(frame->ResultKleur, 255u);
  // One run for each build: the macro is neither run twice nor remembered from the build before.
  EXPECT_EQ(runs, 2);
  hooks = TTextMacroHooks{};
}

}  // namespace
}  // namespace resultaatteksten_test
}  // namespace wexa
