// The combined calculation, stored cases and the bottleneck analysis of the network window:
// which parts run, in which order, with which records and options, what the window shows
// afterwards, and what the analysis tells and resets. Engines and dialogs are faked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldvenster.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace combiberekening_test {
namespace {


// Runs the window's calculation commands against engines that only keep a record: each lambda set
// by Nep hands its kind and options to Noteer, which appends to runs and returns the outcome
// chosen when Nep was called. A test sets a dialog callback in v->Combi, gives the command, and
// then compares runs with the window's flags, mode and active result. The control defaults and
// ProgramOptions are shared state that outlives one command, so later steps in a test build on
// what earlier ones left there. Answers to message boxes must be queued before the window asks,
// and ui.Pending() at zero shows that all of them were used.
class Combi : public voorbeeld_test::TVoorbeeldVensterTest {
 protected:
  void SetUp() override {
    TVoorbeeldVensterTest::SetUp();
    Nep(true);
  }
  // Works the action states out afresh at each call, from the design state through the window's
  // own RibbonStaat, so a test can ask before and after it wires a callback and see the
  // difference.
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  // Engines that note their kind, the options and the record they got.
  void Nep(bool gelukt) {
    // The lambdas outlive this call, so gelukt is captured by value. Calling Nep again replaces
    // all five engines with the new outcome. This engine gets its error list by reference where
    // the other four get a pointer, hence the address passed to Noteer.
    v->Rekenen.Netbelasting = [=, this](TNetwerk&, const TSheet*, const TLSControl&, const TCalculationOptions& o,
                                        TStringList& e, TStringList&, TStringList&) {
      return Noteer(bLS, o, gelukt, &e);
    };
    v->Rekenen.Aanraking = [=, this](TNetwerk&, const TSheet*, const TWexaControl&, const TCalculationOptions& o,
                                     TStringList* e, TStringList*) { return Noteer(bWexa, o, gelukt, e); };
    v->Rekenen.Kortsluiting = [=, this](TNetwerk&, const TSheet*, const TKRTControl& c, const TCalculationOptions& o,
                                        TStringList* e, TStringList*) {
      // Taken from the record handed to the engine and not from KRTControlDefaults, so the case
      // test can tell which of the two records arrived here.
      welke = c.Welke;
      return Noteer(bKRT, o, gelukt, e);
    };
    v->Rekenen.Spanningsvastheid = [=, this](TNetwerk&, const TSheet*, const TSVControl&,
                                             const TCalculationOptions& o, TStringList* e, TStringList*) {
      return Noteer(bSV, o, gelukt, e);
    };
    v->Rekenen.LF9 = [=, this](TNetwerk&, const TSheet*, const TLF9Control&, const TCalculationOptions& o,
                               TStringList* e, TStringList*) { return Noteer(b9LF, o, gelukt, e); };
  }
  // Shared tail of all engines. On failure it writes a line to the error list, so e must then
  // point to a list, and it queues one answer; four failing parts thus leave four answers for the
  // window to use up.
  bool Noteer(TBerekening soort, const TCalculationOptions& o, bool gelukt, TStringList* e) {
    runs.push_back(soort);
    sbase = o.Sbase;
    if (!gelukt) {
      e->Add("mislukt");
      ui.AnswerMessage(mrCancel);  // the failure's box
    }
    return gelukt;
  }

  std::vector<TBerekening> runs;
  // Holds the value of the last engine run, unlike runs, which keeps growing until a test clears
  // it.
  double sbase = 0;
  uint8_t welke = 0;
};

// One row: the five ticks of the dialog and the engine runs they must give. The two Kind ticks
// share one bKRT run and Asym and Sym share one bSV run, so five ticks give four runs with bLS in
// front.
struct TCombiRij {
  bool Aanraking, Kind0, Kind1, Asym, Sym;
  std::vector<TBerekening> Runs;
};

TEST_F(Combi, RunsTheTickedPartsInOrderAndShowsTheLast) {
  const TCombiRij rijen[] = {
      {false, false, false, false, false, {bLS}},
      {true, true, true, true, true, {bLS, bWexa, bKRT, bSV}},
      {false, false, true, false, false, {bLS, bKRT}},
      {true, false, false, false, true, {bLS, bWexa, bSV}},
      {false, true, false, true, false, {bLS, bKRT, bSV}},
  };
  for (const TCombiRij& r : rijen) {
    SCOPED_TRACE(r.Runs.size());
    runs.clear();
    // The same window serves all rows. Without this reset a flag set by the row with every tick
    // would still be true in the next row, which expects two of them false.
    v->CombiBerekend = v->CombiWexaBerekend = v->CombiKRTBerekend = v->CombiSVBerekend = false;
    v->Combi.CombiDialoog = [&](TLSControl& ls, bool& wexa, TWexaControl& w, TKRTControl& krt, TSVControl& sv) {
      // Starts from what the records hold and then overwrites all five ticks. Leaving one out
      // would carry over the previous row: Kind0 from the second row would still be on in the
      // third, which wants Kind1 alone.
      TCombiEntries e = CombiEntriesOf(ls, krt, sv);
      e.Aanrakingsveiligheid = r.Aanraking;
      e.Kind0 = r.Kind0;
      e.Kind1 = r.Kind1;
      e.Asymmetric = r.Asym;
      e.Symmetric = r.Sym;
      GetoutCombi(e, ls, wexa, w, krt, sv);
      return true;
    };
    v->MCombiBerekening(false);
    EXPECT_EQ(runs, r.Runs);
    EXPECT_TRUE(v->CombiBerekend);
    EXPECT_EQ(v->CombiWexaBerekend, r.Aanraking);
    EXPECT_EQ(v->CombiKRTBerekend, r.Kind0 || r.Kind1);
    EXPECT_EQ(v->CombiSVBerekend, r.Asym || r.Sym);
    // The last part that ran decides what is shown: bLS when nothing is ticked, bKRT for the third
    // row, bSV for the others.
    EXPECT_EQ(v->ActiveBerekening, r.Runs.back());
    EXPECT_EQ(v->ActiveResultaat, r.Runs.back());
    EXPECT_EQ(v->NetwerkMode, nmResult);
    // The records keep what the dialog wrote, for the whole network.
    EXPECT_EQ(KRTControlDefaults.SluitingArray[0], r.Kind0);
    EXPECT_EQ(KRTControlDefaults.SluitingArray[1], r.Kind1);
    // The combined dialog sets indexes 0 and 1; the remaining fault kinds must be off after the
    // run.
    for (int32_t k = 2; k <= 19; ++k) EXPECT_FALSE(KRTControlDefaults.SluitingArray[k]);
    EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, nullptr);
    EXPECT_FALSE(LSControlDefaults.OVonsteken);
    // The repeat repeats only the last part.
    runs.clear();
    v->MLastBerekening();
    EXPECT_EQ(runs, std::vector<TBerekening>{r.Runs.back()});
  }
  // The next dialog opens with the touch-voltage box as it was left.
  bool aanraking = true;
  v->Combi.CombiDialoog = [&](TLSControl&, bool& wexa, TWexaControl&, TKRTControl&, TSVControl&) {
    // The comma stores the flag first and then returns false, which cancels the dialog so that no
    // engine runs.
    return aanraking = wexa, false;
  };
  v->MCombiBerekening(false);
  // The last row left the flag false while the variable started as true, so this also proves that
  // the dialog was called.
  EXPECT_EQ(aanraking, rijen[std::size(rijen) - 1].Aanraking);
  EXPECT_EQ(ui.Pending(), 0u);
}

// One counter runs through three steps: the cancelled dialog makes it 1, the accepted one 2, and
// the quick start must leave it at 2.
TEST_F(Combi, CancelRunsNothingQuickStartAsksNothingAndAFailedPartDoesNotStopTheRest) {
  int dialogen = 0;
  v->Combi.CombiDialoog = [&](TLSControl&, bool&, TWexaControl&, TKRTControl&, TSVControl&) {
    return ++dialogen, false;
  };
  v->MCombiBerekening(false);
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(v->CombiBerekend);
  v->Combi.CombiDialoog = [&](TLSControl& ls, bool& wexa, TWexaControl& w, TKRTControl& krt, TSVControl& sv) {
    TCombiEntries e = CombiEntriesOf(ls, krt, sv);
    // These three ticks, together with the load flow that is not optional, give all four runs.
    // They stay in the records, which is where the quick start below finds them.
    e.Aanrakingsveiligheid = e.Kind0 = e.Asymmetric = true;
    GetoutCombi(e, ls, wexa, w, krt, sv);
    return ++dialogen, true;
  };
  v->MCombiBerekening(false);
  // A quick start takes the records as the dialog left them, without showing it.
  runs.clear();
  Nep(false);
  // Left over from a single-object short circuit: a fault kind the combined run does not
  // offer and one object; the combined run covers the whole network with its two kinds.
  KRTControlDefaults.SluitingArray[5] = true;
  KRTControlDefaults.SingleNodeKardonObject = v->Netwerk()->KnoopLijst.front();
  v->MCombiBerekening(true);
  EXPECT_FALSE(KRTControlDefaults.SluitingArray[5]);
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, nullptr);
  EXPECT_EQ(dialogen, 2);
  EXPECT_EQ(runs, (std::vector<TBerekening>{bLS, bWexa, bKRT, bSV}));
  EXPECT_TRUE(v->CombiBerekend && v->CombiWexaBerekend && v->CombiKRTBerekend && v->CombiSVBerekend);
  // All four parts of the quick start fail, so the window does not end in result mode, although
  // the flags above say the parts were run and ActiveBerekening names the last one tried.
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(v->ActiveBerekening, bSV);
  EXPECT_EQ(ui.Pending(), 0u);
}

// The class and the kind are given separately, so a test can make a case whose class does not fit
// its kind. The raw pointer goes into n.Cases and the caller does not delete it.
template <class TCase>
TCase* NieuweCasus(TNetwerk& n, TBerekening soort) {
  auto* c = new TCase();
  c->Naam = "casus";
  c->Berekening = soort;
  n.Cases.push_back(c);
  return c;
}

TEST_F(Combi, ACaseRunsOnItsOwnRecordAndCompletedOptionsLeavingTheProgramsAlone) {
  // Two program values with different fates: the case fixes its own Sbase, so 1.0 must not reach
  // the engine, while it leaves Umin_MS open and must take over 0.95.
  ProgramOptions->Calc.Sbase = 1.0;
  ProgramOptions->Calc.Umin_MS = 0.95;
  auto* casus = NieuweCasus<TKRTCase>(*v->Netwerk(), bKRT);
  casus->Control.Welke = 7;
  casus->CalculationOptions.Active[11] = true;  // the case fixes Sbase
  casus->CalculationOptions.Sbase = 2.0;
  const uint8_t welkeVoor = KRTControlDefaults.Welke;
  EXPECT_FALSE(Staat()["BerekenenCasusAction"].Enabled);  // no dialog wired
  // Starts at a kind the dialog is not expected to get, so bGeen afterwards can only come from the
  // call.
  TBerekening getoond = bLF;
  v->Combi.CasusKiezen = [&](TNetwerk&, TBerekening actief, bool&) -> TCalcCase* { return getoond = actief, casus; };
  EXPECT_TRUE(Staat()["BerekenenCasusAction"].Enabled);
  v->MCasusBerekening();
  EXPECT_EQ(getoond, bGeen);
  EXPECT_EQ(runs, std::vector<TBerekening>{bKRT});
  EXPECT_EQ(welke, 7);
  EXPECT_DOUBLE_EQ(sbase, 2.0);
  // The completed options are written back into the case itself: the open Umin_MS becomes 0.95 and
  // the fixed Sbase stays 2.0.
  EXPECT_DOUBLE_EQ(casus->CalculationOptions.Umin_MS, 0.95);
  EXPECT_DOUBLE_EQ(casus->CalculationOptions.Sbase, 2.0);
  EXPECT_DOUBLE_EQ(ProgramOptions->Calc.Sbase, 1.0);
  EXPECT_EQ(KRTControlDefaults.Welke, welkeVoor);
  EXPECT_EQ(v->ActiveResultaat, bKRT);
}

TEST_F(Combi, CasesThatCalculateNothingOrAreNotChosenChangeNothing) {
  TNetwerk& n = *v->Netwerk();
  TCalcCase* gekozen = nullptr;
  v->Combi.CasusKiezen = [&](TNetwerk&, TBerekening, bool&) { return gekozen; };
  // Its kind could be calculated, so the refusal must come from its absence in n.Cases.
  TCalcCase vreemd;  // not one of the network's cases
  vreemd.Berekening = bLS;
  // The null row is a dialog closed without a choice. The rows after it are real cases of the
  // network that still must not start an engine.
  TCalcCase* rijen[] = {nullptr, NieuweCasus<TCalcCase>(n, b9H), NieuweCasus<TCalcCase>(n, bFl),
                        NieuweCasus<TCalcCase>(n, bNT), NieuweCasus<TLFCase>(n, bLF),
                        NieuweCasus<TCalcCase>(n, bLS),  // a case whose class lacks its record
                        &vreemd};
  for (TCalcCase* c : rijen) {
    gekozen = c;
    v->MCasusBerekening();
  }
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(v->ActiveResultaat, bGeen);
}

TEST_F(Combi, BottleneckAnalysisShowsItsListsInBlocksAndEndsInEditModeWithoutResults) {
  EXPECT_FALSE(Staat()["BerekenenKnelpuntenAnalyseAction"].Enabled);
  v->MKnelpuntenAnalyse();  // not wired: nothing happens
  // Gives the window results to lose; without them the edit mode checked inside the analysis would
  // prove nothing.
  v->MLF9Berekening(true);
  ASSERT_EQ(v->NetwerkMode, nmResult);
  int analyses = 0;
  v->Combi.Knelpunten = [&](TNetwerk&, TStringList& e, TStringList& w, TStringList& i) {
    ++analyses;
    EXPECT_EQ(v->NetwerkMode, nmEdit);
    EXPECT_TRUE(v->Rekent());
    // With 45 lines and 30 to a block, the first box holds 0 to 29 followed by dots and the second
    // holds 30 to 44.
    for (int k = 0; k < 45; ++k) w.Add("knelpunt " + std::to_string(k));
    i.Add("klaar");
    (void)e;
  };
  EXPECT_TRUE(Staat()["BerekenenKnelpuntenAnalyseAction"].Enabled);
  // The answers are used in order: All moves on to the second block of warnings, the next OK
  // closes that block and the last one closes the information box.
  ui.AnswerMessage(mrAll);
  ui.AnswerMessage(mrOk);
  ui.AnswerMessage(mrOk);
  v->MKnelpuntenAnalyse();
  EXPECT_EQ(analyses, 1);
  ASSERT_EQ(ui.Asked.size(), 3u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_NE(ui.Asked[0].Text.find("knelpunt 29"), std::string::npos);
  EXPECT_EQ(ui.Asked[0].Text.find("knelpunt 30"), std::string::npos);
  EXPECT_NE(ui.Asked[0].Text.find("..."), std::string::npos);
  EXPECT_NE(ui.Asked[0].Buttons & mbAll, 0u);
  EXPECT_NE(ui.Asked[1].Text.find("knelpunt 44"), std::string::npos);
  EXPECT_EQ(ui.Asked[1].Text.find("knelpunt 29"), std::string::npos);
  EXPECT_EQ(ui.Asked[2].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(v->ActiveResultaat, bGeen);
  EXPECT_FALSE(v->Rekent());
  // OK on the first block shows no more; a failing analysis still resets the window.
  v->Combi.Knelpunten = [&](TNetwerk&, TStringList&, TStringList& w, TStringList&) {
    for (int k = 0; k < 45; ++k) w.Add("knelpunt");
    throw std::runtime_error("kapot");
  };
  // The error box comes first and takes Cancel; the warnings gathered before the throw follow, and
  // OK ends them after one block. That makes three earlier boxes plus two.
  ui.AnswerMessage(mrCancel);
  ui.AnswerMessage(mrOk);
  v->MKnelpuntenAnalyse();
  ASSERT_EQ(ui.Asked.size(), 5u);
  EXPECT_EQ(ui.Asked[3].Type, TMsgDlgType::mtError);
  EXPECT_NE(ui.Asked[3].Text.find("kapot"), std::string::npos);
  EXPECT_FALSE(v->Rekent());
  EXPECT_EQ(ui.Pending(), 0u);
}

}  // namespace
}  // namespace combiberekening_test
}  // namespace wexa
