// Touch-voltage safety: the fault voltage of a TN feeder against a hand divider and the feel
// degree of its protection sequence, the areas a source feeds without protection, the run with
// its single object, refusals, the walking standard connection and interrupted connections.
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "core/calc/aanrakingsrun.h"
#include "core/calc/aanrakingsveiligheid.h"
#include "core/calc/lichaamsstroom.h"
#include "core/calc/rekenvensters.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/netwerkkopie.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace aanrakingsveiligheid_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;
using kortsluit_test::Z;

TCalculationOptions Options() {
  TCalculationOptions o = kortsluit_test::Options();
  o.AV_GeleiderTemperatuurDikkekabel = o.AV_GeleiderTemperatuurDunnekabel = 20;
  o.AV_Foutfase = 1;
  o.AV_Aanraakwijze = 11;
  o.AV_UaRmCurve = 50;
  o.AV_ItgCurve = "C1";
  o.AV_ItgRisicoCurve = "C1";
  o.AV_Boogweerstand = 0;
  o.AV_Schoeiselweerstand = 0;
  o.AV_KabelResolutie = 0;
  return o;
}

// A TN-C-S feeder: the neutral joined to PE at the transformer and at the far node, earthed
// only at the transformer; a gG fuse at the feeder's start.
struct TFeeder : TScNet {
  TKnooppunt* end = t.Node(0.4);
  TKabel* cable;
  TSmeltVeiligheid* fuse;
  explicit TFeeder(double length) : TScNet(11.0, 300.0) {
    cable = Cable(lv, end, length, Bundled().Cable95);
    fuse = Fuse(cable, 1, Bundled().Fuse160);
    end->s_N_PE = true;
    lv->s_N_PE = true;
  }
};

// The fault current returns through the neutral, which carries half the cable's loop; nothing
// flows through earth, so the protective earth at the fault stands at that half against remote
// earth.
TEST(TouchVoltage, FaultVoltageOfATnFeederAndTheFeelDegreeOfItsSequence) {
  const double length = 300.0;
  TFeeder f(length);
  const Z ZQ = kortsluit_test::SourceImpedanceLV(1000.0, 0.4);  // the source as the study takes it
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(Bundled().Cable95) * (length / 1000.0);
  const double E = 11.0 / 10.0 * 400.0 / std::numbers::sqrt3;
  const double Uf = E * std::abs(loop / 2.0) / std::abs(2.0 * ZQ / 3.0 + ZT + loop);

  TWexaControl control;
  control.SingleNodeKardonObject = f.end;
  TStringList errors, warnings;
  ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, control, Options(), &errors, &warnings, nullptr))
      << errors.Text();
  const TWexaKnoopResult& r = *f.end->WexaResult;
  ASSERT_EQ(r.Situaties.size(), 2u);
  const TWexaSituatie& first = *r.Situaties[0];
  EXPECT_NEAR(first.Ufout / Uf, 1.0, 0.01) << first.Ufout << " V against " << Uf;
  EXPECT_EQ(first.BevObject, f.fuse);
  EXPECT_GT(first.BevdTuit, 0.0f);
  // The permitted time is the curve's at the body current of that fault voltage.
  TFaultVoltageTable table{};
  ASSERT_TRUE(BuildFaultVoltageTable(table, 11, 50, "C1", 0));
  float Ua, Tmax, Im, Rm;
  LookupFaultVoltageTable(table, "C1", first.Ufout, Ua, Tmax, Im, Rm);
  EXPECT_FLOAT_EQ(first.PureTmax, Tmax);
  EXPECT_NEAR(r.Voelgraad, first.BevdTuit / first.PureTmax * 100.0, 1e-3);
  EXPECT_LT(r.Situaties[1]->Ufout, 1.0);  // the fuse has cleared the fault
  EXPECT_EQ(r.Situaties[1]->Voelgraadbijdrage, 0.0f);
  EXPECT_EQ(r.Veilig, r.Voelgraad <= 100.0);
  EXPECT_EQ(f.end->Storingen[bWexa], 1);
  // The single object's fault as the other places see it.
  ASSERT_NE(f.lv->WexaResult, nullptr);
  EXPECT_EQ(f.lv->WexaResult->AnderFoutObject, f.end);
  EXPECT_EQ(f.lv->WexaResult->Situaties.size(), 2u);
}

// Four-core cables carry no PE: where nothing joins a node's PE to the neutral, the fault to PE
// there finds no way back and carries nothing, and the run says so, with what to tick, instead
// of a fault current of 0 A without a word. With the link ticked it is a fault as any other.
// The place is named as the touch-voltage report names a fault place, by its kind and name: no
// empty brackets for an ID it does not have.
TEST(TouchVoltage, AFaultToPEWithoutAWayBackIsSaid) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "linked" : "not linked");
    TFeeder f(300.0);
    f.end->Naam = "END";
    f.end->s_N_PE = linked;
    TKnooppunt* beyond = f.t.Node(0.4);
    f.Cable(f.end, beyond, 50, Bundled().Cable95);
    beyond->s_N_PE = linked;
    TStringList errors, warnings;
    ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, TWexaControl{}, Options(), &errors, &warnings, nullptr))
        << errors.Text();
    const std::string said = "Knooppunt END: de fout naar PE vindt geen weg terug naar de bron, zodat er geen "
                             "foutstroom loopt en geen beveiliging afschakelt (zo ook op 1 andere foutplaats). Met "
                             "vieraderige kabels vink \"Nul-PE-koppeling\" aan";
    bool found = false;
    for (const std::string& w : warnings.Lines()) found = found || w.rfind(said, 0) == 0;
    EXPECT_EQ(found, !linked) << warnings.Text();
    ASSERT_NE(f.end->WexaResult, nullptr);
    EXPECT_EQ(f.end->WexaResult->Situaties.front()->Ifout > 100.0f, linked);
    ASSERT_NE(f.lv->WexaResult, nullptr);
    EXPECT_GT(f.lv->WexaResult->Situaties.front()->Ifout, 100.0f);  // joined at the busbar
  }
}

// Where the neutral itself has no way back (open on the cable before the place), the link at
// the place, ticked or not, gives none either: the run names what is missing there, the
// neutral's way to the source, whatever the couplings between the cable's cores carry into it.
// A place that no source feeds is an island, which the run counts as such, not a place without
// a way back.
TEST(TouchVoltage, AFaultWithoutAWayBackSaysWhatIsMissingThere) {
  const std::string head = "Knooppunt END: de fout naar PE vindt geen weg terug naar de bron, zodat er geen "
                           "foutstroom loopt en geen beveiliging afschakelt. ";
  const std::string neutral = head + "Ook de nul heeft hier geen verbinding met het sterpunt van de bron, zodat een "
                                     "\"Nul-PE-koppeling\" geen weg terug geeft: sluit de nul waar die open staat, "
                                     "of geef de plaats een aardelektrode.";
  const struct {
    const char* what;
    bool linked, neutralOpen, island;
    std::string said;  // empty: no such line
  } cases[] = {
      {"link ticked, neutral open before the place", true, true, false, neutral},
      {"no link, neutral open before the place", false, true, false, neutral},
      {"link ticked, neutral closed", true, false, false, ""},
      {"link ticked, neutral closed, an island beside", true, false, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFeeder f(50.0);
    f.end->s_N_PE = true;
    TKnooppunt* far = f.t.Node(0.4);
    far->Naam = "END";
    far->s_N_PE = c.linked;
    TKabel* longer = f.Cable(f.end, far, 300, Bundled().Cable95);
    longer->First_s_N = !c.neutralOpen;
    if (c.island) {
      // Its PE apart from the neutral on an electrode, so that its faults can be solved.
      TKnooppunt* a = f.t.Node(0.4);
      TKnooppunt* b = f.t.Node(0.4);
      f.Cable(a, b, 50, Bundled().Cable95);
      for (TKnooppunt* n : {a, b}) {
        n->s_PE_a = true;
        n->Ra = 10;
      }
    }
    TStringList errors, warnings;
    ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, TWexaControl{}, Options(), &errors, &warnings, nullptr))
        << errors.Text();
    std::string found;
    for (const std::string& w : warnings.Lines())
      if (w.find("geen weg terug") != std::string::npos) found = w;
    EXPECT_EQ(found, c.said) << warnings.Text();
    ASSERT_NE(far->WexaResult, nullptr);
    EXPECT_EQ(far->WexaResult->Situaties.front()->Ifout > 100.0f, c.said.empty());
  }
}

// A node added to the bundled example and not yet cabled is fed by no source: it has no fault to
// calculate and nothing that clears one. The run judges every other place as without it and says
// that node unsafe, as the short circuit says an unfed place, counted among the islands, without
// the advice of an electrode that does not apply there.
TEST(TouchVoltage, APlaceNoSourceFeedsIsUnsafeAndEveryOtherPlaceIsJudged) {
  const kortsluit_test::TBundledExample example;
  const kortsluit_test::TProgramOptionsScope options;
  TNetwerk& net = *example.net;
  const auto run = [&](TStringList& warnings) {
    TStringList errors;
    EXPECT_TRUE(RunTouchVoltageSafety(net, nullptr, TWexaControl{}, Options(), &errors, &warnings, nullptr))
        << errors.Text();
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    std::vector<double> judged;
    for (const TKnooppunt* n : net.KnoopLijst)
      if (n->WexaResult != nullptr) judged.push_back(n->WexaResult->Voelgraad);
    return judged;
  };
  TStringList before;
  const std::vector<double> without = run(before);
  TKnooppunt* alone = CreateNode(&net);
  alone->Naam = "C4n";
  alone->Unom = 0.4;
  net.KnoopLijst.push_back(alone);
  AddNodePresentation(alone, net.SheetLijst.at(0), 0, 0);
  TStringList warnings;
  std::vector<double> with = run(warnings);
  ASSERT_NE(alone->WexaResult, nullptr);
  EXPECT_FALSE(alone->WexaResult->Veilig);
  EXPECT_TRUE(alone->WexaResult->Situaties.empty());
  ASSERT_EQ(with.size(), without.size() + 1);
  with.pop_back();  // the new node, last in the list
  EXPECT_EQ(with, without);
  EXPECT_GE(warnings.IndexOf("1 knooppunt/aansluiting is in eiland."), 0) << warnings.Text();
  EXPECT_LT(before.IndexOf("1 knooppunt/aansluiting is in eiland."), 0) << before.Text();
  for (const std::string& w : warnings.Lines()) EXPECT_EQ(w.find("Aardelektrode"), std::string::npos) << w;
}

TEST(TouchVoltage, AFaultNoProtectionClearsCountsTenSeconds) {
  TFeeder f(300.0);
  f.fuse->ForceDeleted = true;
  TWexaControl control;
  control.SingleNodeKardonObject = f.end;
  TStringList errors, warnings;
  ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, control, Options(), &errors, &warnings, nullptr));
  const TWexaKnoopResult& r = *f.end->WexaResult;
  ASSERT_EQ(r.Situaties.size(), 1u);
  EXPECT_NEAR(r.Voelgraad, 10.0 / r.Situaties[0]->PureTmax * 100.0, 1e-3);
  EXPECT_FALSE(r.Veilig);
}

TEST(UnprotectedSourceAreas, AreasEndAtTheFirstProtection) {
  for (const bool transformerFuse : {false, true}) {
    TFeeder f(100.0);
    TKnooppunt* beyond = f.t.Node(0.4);
    f.Cable(f.end, beyond, 50, Bundled().Cable95);
    if (transformerFuse) f.Fuse(f.trafo, 2, Bundled().Fuse400);
    MarkProtectedNodes(*f.t.net);
    EXPECT_EQ(f.mv->DevBool[1], false);
    EXPECT_EQ(f.lv->DevBool[1], transformerFuse) << "busbar";
    EXPECT_TRUE(f.end->DevBool[1]);
    EXPECT_TRUE(beyond->DevBool[1]);
  }
  // A source switched out on its three phases starts no area.
  TFeeder f(100.0);
  f.source->s_L1 = f.source->s_L2 = f.source->s_L3 = false;
  MarkProtectedNodes(*f.t.net);
  EXPECT_TRUE(f.lv->DevBool[1]);
}

TEST(TouchVoltage, UnknownSettingsAreRefusedAndLeaveNoResult) {
  const struct {
    const char* what;
    void (*spoil)(TCalculationOptions&);
    const char* line;
  } cases[] = {
      {"curve", [](TCalculationOptions& o) { o.AV_ItgCurve = "Z9"; }, "Onbekend aanrakingscriterium: \"Z9\""},
      {"risk curve", [](TCalculationOptions& o) { o.AV_ItgRisicoCurve = ""; },
       "Onbekend aanrakingscriterium bij risico: \"\""},
      {"percentile", [](TCalculationOptions& o) { o.AV_UaRmCurve = 60; },
       "Onbekend percentiel van de lichaamsimpedantie: 60"},
      {"touch mode", [](TCalculationOptions& o) { o.AV_Aanraakwijze = 21; }, "Onbekende aanraakwijze: 21"},
      {"phase", [](TCalculationOptions& o) { o.AV_Foutfase = 4; }, "Onbekende foutfase: 4"},
  };
  for (const auto& k : cases) {
    TFeeder f(100.0);
    TCalculationOptions o = Options();
    k.spoil(o);
    TStringList errors, warnings;
    EXPECT_FALSE(RunTouchVoltageSafety(*f.t.net, nullptr, TWexaControl{}, o, &errors, &warnings, nullptr)) << k.what;
    ASSERT_EQ(errors.Count(), 1) << k.what;
    EXPECT_EQ(errors[0], k.line);
    EXPECT_EQ(f.end->WexaResult, nullptr);
    EXPECT_FALSE(f.t.net->Resultaten.Contains(bWexa));
  }
}

// The bundled example through the entry: every low-voltage node and connection judged, with
// the connections behind the meter box when asked.
TEST(TouchVoltage, TheBundledExampleThroughItsEntry) {
  const kortsluit_test::TBundledExample example;
  TNetwerk* net = example.net;
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TWexaControl control;
  control.OokAchterDeMeterkast = true;
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenAanrakingsveiligheid(*net, nullptr, control, Options(), &errors, &warnings)) << errors.Text();
  EXPECT_EQ(ui.ProgressTexts.front(), "Voortgang van de aanrakingsveiligheidberekening");
  EXPECT_EQ(ui.ProgressPosition, ui.ProgressMax);
  int connections = 0, behind = 0;
  for (const TKnooppunt* node : net->KnoopLijst)
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting) {
        ++connections;
        behind += static_cast<const TAansluiting*>(e)->WexaAchterResult != nullptr;
      }
  EXPECT_EQ(behind, connections);
  ASSERT_NE(net->WexaResult, nullptr);
  EXPECT_TRUE(net->Resultaten.Contains(bWexa));
  // Its faults to PE all find their way back, also where a house has an electrode of its own.
  for (const std::string& w : warnings.Lines()) EXPECT_EQ(w.find("geen weg terug"), std::string::npos) << w;
}

// The bundled low-voltage example is TN-C-S. A fault at the joint where the Dorpsstraat
// feeder's old cable begins, re-derived from the network's own data: the loop of source
// (through the Dyn transformer two thirds of its impedance), transformer and the station
// cable's phase and PEN; the PEN carries half that cable's loop back to the rail. The
// electrodes beyond the fault stand at its PE voltage and the station's and the other
// feeders' at the rail's: the earth between them divides the PEN drop.
TEST(TouchVoltage, TheBundledExampleFaultVoltageFollowsFromItsEarthingData) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  TKnooppunt* joint = nullptr;
  const TNetvoeding* source = nullptr;
  const TTrafo* trafo = nullptr;
  const TKabel* cable = nullptr;
  for (TKnooppunt* n : net.KnoopLijst) {
    if (n->Naam == "Dorpsstraat overgangsmof") joint = n;
    for (const TElement* e : n->ElementLijst)
      if (GetElementKindCode(e) == ekNetvoeding) source = static_cast<const TNetvoeding*>(e);
  }
  ASSERT_NE(joint, nullptr);
  ASSERT_NE(source, nullptr);
  for (const TTak* b : net.TakLijst) {
    if (GetBranchKindCode(b) == tkTrafo) trafo = static_cast<const TTrafo*>(b);
    if (b->SecKnoop == joint) cable = static_cast<const TKabel*>(b);
  }
  ASSERT_NE(trafo, nullptr);
  ASSERT_NE(cable, nullptr);
  ASSERT_TRUE(trafo->s_N_PE && trafo->s_PE_a && joint->s_N_PE);

  // Conductances of the electrodes on the faulted feeder beyond the joint, and of all others
  // (the station's, the other feeders', the houses' own).
  double beyond = 0, near = 1.0 / trafo->Ra;
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (n->s_PE_a) (n->Naam.rfind("Dorpsstraat mof", 0) == 0 ? beyond : near) += 1.0 / n->Ra;
    for (const TElement* e : n->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && static_cast<const TAansluiting*>(e)->s_PEh_a)
        near += 1.0 / static_cast<const TAansluiting*>(e)->Ra;
  }
  ASSERT_GT(beyond, 0.0);
  const TTrafotype& y = *trafo->TrafoType;
  const double E = source->Uref / y.Unom1 * y.Unom2 * 1000.0 / std::numbers::sqrt3;
  const Z ZQ = kortsluit_test::SourceImpedanceLV(source->Sk2nom, y.Unom2);
  const Z ZT = kortsluit_test::TransformerImpedanceLV(y);
  const TKabeldeel& part = *cable->Kabeldelen.front();
  const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(*part.Kabeltype) * (part.Lengte / 1000.0);
  const Z total = 2.0 * ZQ / 3.0 + ZT + loop;
  const double drop = E * std::abs(loop / 2.0) / std::abs(total);
  const double Uf = drop * (1.0 / beyond) / (1.0 / beyond + 1.0 / near);

  TWexaControl control;
  control.SingleNodeKardonObject = joint;
  TStringList errors, warnings;
  ASSERT_TRUE(RunTouchVoltageSafety(net, nullptr, control, Options(), &errors, &warnings, nullptr)) << errors.Text();
  ASSERT_NE(joint->WexaResult, nullptr);
  const TWexaSituatie& first = *joint->WexaResult->Situaties.front();
  EXPECT_NEAR(first.Ifout / (E / std::abs(total)), 1.0, 0.02) << first.Ifout;
  EXPECT_NEAR(first.Ufout / Uf, 1.0, 0.02) << first.Ufout << " V against " << Uf << " V by hand";
  // Without the earth the PE would stand at the whole PEN drop: the electrodes matter.
  EXPECT_LT(first.Ufout, 0.97 * drop);
}

// The whole example: unsafe are only the connections where a fault in front of the meter is
// cleared by nothing faster than the station's 250 A fuse of the long Dorpsstraat feeder, far
// from the station.
TEST(TouchVoltage, TheBundledExampleIsUnsafeOnlyWhereItsDataSay) {
  const kortsluit_test::TBundledExample example;
  const kortsluit_test::TProgramOptionsScope options;
  TNetwerk& net = *example.net;
  TStringList errors, warnings;
  // With the program's own settings, as a user who opens the example runs it.
  ASSERT_TRUE(RunTouchVoltageSafety(net, nullptr, TWexaControl{}, ProgramOptions->Calc, &errors, &warnings, nullptr))
      << errors.Text();
  int safe = 0, unsafe = 0;
  for (const TKnooppunt* n : net.KnoopLijst)
    for (const TElement* e : n->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting) continue;
      const TWexaKnoopResult* r = static_cast<const TAansluiting*>(e)->WexaVoorResult;
      ASSERT_NE(r, nullptr) << e->Naam;
      // PE is held by the PEN: far below the phase voltage everywhere.
      for (const TWexaSituatie* s : r->Situaties) EXPECT_LT(s->Ufout, 150.0) << e->Naam;
      if (r->Veilig) {
        ++safe;
        continue;
      }
      ++unsafe;
      // On the far half of that feeder (joints 4 to 6 of 6).
      EXPECT_TRUE(n->Naam.rfind("Dorpsstraat mof ", 0) == 0 && n->Naam.back() >= '4') << e->Naam << " at " << n->Naam;
      ASSERT_FALSE(r->Situaties.empty());
      ASSERT_NE(r->Situaties.front()->BevObject, nullptr);
      EXPECT_EQ(static_cast<const TSecundair*>(r->Situaties.front()->BevObject)->Naam, "Zekering Veld 3") << e->Naam;
    }
  EXPECT_GT(unsafe, 0);
  EXPECT_GT(safe, 40);
}

// An induction motor feeds a fault only while a source that keeps its voltage feeds it, and only
// as its share dies down. A fault to PE at the end of a TN feeder with a single-phase 200 kW motor
// on L1 there: the motor's share adds to the fault current while the feeder's gG 160 A fuse heats,
// so that the fuse clears it sooner than without the motor; after the trip no current flows into
// the fault (the motor's locked-rotor current, some 2.7 kA, would otherwise be shown flowing there
// for ever) and nothing stands on PE. So too with a second such motor beyond it on an earthed node
// and a motor on a feeder the fuse leaves fed: the island's neutral stays joined to the
// transformer's, but a loop through the neutral and the earth alone carries no voltage to the
// motors.
TEST(TouchVoltage, AnInductionMotorCutOffFromItsSupplyFeedsTheFaultNoLonger) {
  const auto earthed = [](TKnooppunt* k) {
    k->s_N_PE = true;
    k->s_PE_a = true;
    k->Ra = 10;
  };
  float alone = 0.0f, aloneCurrent = 0.0f;
  for (const int motors : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(motors) + " motors");
    TFeeder f(300.0);
    if (motors > 0) f.SinglePhaseMotor(f.end);
    if (motors > 1) {
      TKnooppunt* far = f.t.Node(0.4);
      f.Cable(f.end, far, 100, Bundled().Cable95);
      earthed(far);
      f.SinglePhaseMotor(far);
      TKnooppunt* fed = f.t.Node(0.4);
      f.Cable(f.lv, fed, 100, Bundled().Cable95);
      earthed(fed);
      f.SinglePhaseMotor(fed);
    }
    TWexaControl control;
    control.SingleNodeKardonObject = f.end;
    TStringList errors, warnings;
    ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, control, Options(), &errors, &warnings, nullptr))
        << errors.Text();
    ASSERT_NE(f.end->WexaResult, nullptr);
    const std::vector<TWexaSituatie*>& states = f.end->WexaResult->Situaties;
    ASSERT_EQ(states.size(), 2u);
    const TWexaSituatie& cleared = *states.front();
    EXPECT_EQ(cleared.BevObject, f.fuse);
    EXPECT_GT(cleared.Ufout, 20.0);
    if (motors == 0) {
      alone = cleared.BevTuit;
      aloneCurrent = cleared.Ifout;
    } else {
      EXPECT_GT(cleared.Ifout, aloneCurrent);
      EXPECT_LT(cleared.BevTuit, alone);
    }
    EXPECT_LT(states.back()->Ifout, 1.0);
    EXPECT_LT(states.back()->Ufout, 1.0);
    EXPECT_EQ(states.back()->Voelgraadbijdrage, 0.0f);
    EXPECT_TRUE(f.end->WexaResult->Veilig);
  }
}

// A bundled induction motor (the 200 kW one unless given) at 80 % of its power at a node of a
// bundled example, shown beside the node.
void PlaceMotor(TNetwerk& net, TKnooppunt* node, const TASynMotType& type = Bundled().Motor200kW) {
  TASynMot* m = CreateAsynchronousMotor(node);
  node->ElementLijst.push_back(m);
  AddElementPresentation(m, net.SheetLijst.at(0))->KnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(node->Presentaties.at(0));
  CopyAsynchronousMotorType(type, *m->AsynMotType);
  m->Pmech = m->_Pmech = 0.8 * type.Pmnom;
  m->IaInom = type.IaInom;
}

// The run of one place of a network, with the settings of these tests.
void RunAt(TNetwerk& net, TKardonObject* place) {
  TWexaControl control;
  control.SingleNodeKardonObject = place;
  TStringList errors, warnings;
  ASSERT_TRUE(RunTouchVoltageSafety(net, nullptr, control, Options(), &errors, &warnings, nullptr)) << errors.Text();
}

// The bundled low-voltage example with a 200 kW motor at Lindelaan mof 5, the end of its
// feeder: a fault to PE at the house connection Lindelaan 9 there starts at 1,653 A and 121 V on
// PE. The motor's share dies down, and after it the motor, fed on by L2 and L3, takes part of
// the fault's current through its windings (its locked-rotor impedance to the negative
// sequence), so that Zekering Veld 5's L1 pole carries less and melts only after 0.99 s (0.65 s
// were the motor dropped from the circuit after its share): near a second at some 120 V make a
// feel degree of 150 %, unsafe. After that pole the fault goes on through the motor, 521 A at
// first at 40 V on PE, until the fuse's other poles melt after 88 and 93 s.
TEST(TouchVoltage, AFaultFedThroughAMotorsWindingsLastsUntilItsPathIsCleared) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  TKnooppunt* mof5 = nullptr;
  for (TKnooppunt* n : net.KnoopLijst)
    if (n->Naam == "Lindelaan mof 5") mof5 = n;
  ASSERT_NE(mof5, nullptr);
  PlaceMotor(net, mof5);
  TAansluiting* house = nullptr;
  for (TElement* e : mof5->ElementLijst)
    if (GetElementKindCode(e) == ekAansluiting && e->Naam == "Lindelaan 9") house = static_cast<TAansluiting*>(e);
  ASSERT_NE(house, nullptr);
  RunAt(net, house);
  ASSERT_NE(house->WexaVoorResult, nullptr);
  const std::vector<TWexaSituatie*>& states = house->WexaVoorResult->Situaties;
  ASSERT_GE(states.size(), 3u);
  // The first state's exposure follows its fault voltage as the share dies down: less than the
  // voltage at its start held until its trip.
  const TWexaSituatie& first = *states[0];
  ASSERT_LE(first.PureTmax, 10.1f);
  EXPECT_LT(first.Voelgraadbijdrage, 0.99f * first.BevdTuit / first.PureTmax * 100.0f);
  EXPECT_GT(states[1]->Ifout, 400.0f);
  EXPECT_GT(states[1]->BevTuit, 60.0f);
  EXPECT_FALSE(house->WexaVoorResult->Veilig);
}

// The bundled low-voltage example with an 11 kW motor at Lindelaan mof 3: a fault to PE at
// Lindelaan mof 1, 5,920 A with 83 V on PE, melts Zekering Veld 5's L1 pole in 6.5 ms, while
// its L2 and L3 poles carry nothing they melt at. The source drives the fault on through them
// and the motor's windings: they stay closed, and the fault goes on, never cleared, at the
// motor's back-feed (some 100 A as the state begins, its share still on its first stair, 49 A
// once that has gone: 230/3 V of negative sequence over its locked-rotor 1.58 ohm). So small a
// current holds PE at about 1 V, which a person may touch for ever: the place stays safe.
TEST(TouchVoltage, AFuseSetsIdlePolesStayClosedWhereAMotorFeedsTheFaultOnThroughThem) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  TKnooppunt* mof1 = nullptr;
  for (TKnooppunt* n : net.KnoopLijst) {
    if (n->Naam == "Lindelaan mof 1") mof1 = n;
    if (n->Naam == "Lindelaan mof 3") PlaceMotor(net, n, Bundled().Motor11kW);
  }
  ASSERT_NE(mof1, nullptr);
  RunAt(net, mof1);
  ASSERT_NE(mof1->WexaResult, nullptr);
  const std::vector<TWexaSituatie*>& states = mof1->WexaResult->Situaties;
  ASSERT_EQ(states.size(), 2u);
  EXPECT_NEAR(states[0]->BevTuit, 0.0065, 0.0001);
  EXPECT_EQ(states[0]->BevUit, TWexaGeleiderSet{gL1});
  EXPECT_EQ(states[1]->BevObject, nullptr);
  EXPECT_GT(states[1]->Ifout, 45.0f);
  EXPECT_LT(states[1]->Ufout, 5.0);
  EXPECT_EQ(states[1]->Voelgraadbijdrage, 0.0f);
  EXPECT_TRUE(mof1->WexaResult->Veilig);
}

// Once an induction machine's share has gone it may stay in the circuit or drop out of it, and a
// place is judged the way that exposes it more. A fault to PE at the house connection Dorpsstraat
// 7 of the bundled low-voltage example, with the program's own touch settings: without a motor 1,346 A and 110 V on PE until Zekering
// Veld 3 melts at 3.71 s, 3.71 s of a permitted 5 s, 74 %. A 200 kW motor at Dorpsstraat mof 3,
// in the circuit after its share, takes part of the fault's current past the fuse's L1 pole,
// which carries less and melts only after 5.41 s at 119 V: 108 %, unsafe (dropped out with its
// share, it would leave the fuse to melt at 3.7 s, 76 %). The same motor on the rail, kept,
// speeds the fuse a little through its path for the negative sequence (74 % less a tenth);
// dropped out at 0.281 s, when its share has gone, it leaves the fault as without it, 1,346 A
// for another 3.43 s: 5.6 % and 68.5 %, the more, and so the way told.
TEST(TouchVoltage, APlaceIsJudgedTheWayAMachineExposesItMoreOnceItsShareHasGone) {
  const auto judge = [](const char* motorAt) {
    const kortsluit_test::TBundledExample example;
    TNetwerk& net = *example.net;
    TAansluiting* house = nullptr;
    for (TKnooppunt* n : net.KnoopLijst) {
      if (n->Naam == motorAt) PlaceMotor(net, n);
      for (TElement* e : n->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting && e->Naam == "Dorpsstraat 7") house = static_cast<TAansluiting*>(e);
    }
    TWexaControl control;
    control.SingleNodeKardonObject = house;
    TStringList errors, warnings;
    EXPECT_TRUE(RunTouchVoltageSafety(net, nullptr, control, kortsluit_test::Options(), &errors, &warnings, nullptr))
        << errors.Text();
    struct {
      double Voelgraad;
      bool Veilig;
      std::vector<TWexaSituatie> States;
    } judged{house->WexaVoorResult->Voelgraad, house->WexaVoorResult->Veilig, {}};
    for (const TWexaSituatie* s : house->WexaVoorResult->Situaties) judged.States.push_back(*s);
    return judged;
  };
  const auto alone = judge("");
  EXPECT_NEAR(alone.Voelgraad, 74.17, 0.01);
  const auto kept = judge("Dorpsstraat mof 3");
  EXPECT_NEAR(kept.Voelgraad, 108.20, 0.01);
  EXPECT_FALSE(kept.Veilig);
  const auto dropped = judge("LS-rek Akkerweg");
  EXPECT_NEAR(dropped.Voelgraad, 74.13, 0.01);
  ASSERT_EQ(dropped.States.size(), 3u);
  EXPECT_EQ(dropped.States[0].BevObject, nullptr);
  EXPECT_NEAR(dropped.States[0].BevdTuit, 0.281, 0.001);
  EXPECT_NEAR(dropped.States[1].Ifout, alone.States.at(0).Ifout, 0.01f);
  EXPECT_TRUE(dropped.Veilig);
}

// The program options and type library the walking connection takes its standard from, for
// one test.
struct TStandardSettings {
  TStandardSettings() {
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden((std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string(), "",
                      messages);
    TOptions& o = *ProgramOptions;
    o.Wexa_DefaultKnooppuntS_na[1] = true;
    o.Wexa_DefaultAansluitingAardingS_na[1] = true;
    o.Wexa_DefaultAansluitingAardingS_ma[1] = true;
    o.Wexa_DefaultAansluitingKabelLengte[1] = 15;
    o.Wexa_DefaultAansluitingKabeltypeNaam[1] = "4x35 Al XLPE";
    o.Wexa_DefaultAansluitingBeveiligingTypeNaam[1] = "gG 40 A";
  }
  ~TStandardSettings() {
    ClearTypeLibrary();
    FreeProgramOptions();
  }
};

TWexaControl WalkControl() {
  TWexaControl c;
  c.WandelendeKnooppuntConfiguratie = 1;
  c.WandelendeAansluitingAardingConfiguratie = 1;
  c.WandelendeAansluitingKabelSet = 1;
  c.WandelendeAansluitingBeveiligingSet = 1;
  return c;
}

TEST(WalkingConnection, PositionsAlongTheCableAndTheCableRestoredAfter) {
  const TStandardSettings settings;
  TFeeder f(10.0);
  TSmeltVeiligheid* far = f.Fuse(f.cable, 2, Bundled().Fuse160);
  TCalculationOptions o = Options();
  o.AV_KabelResolutie = 5;
  TStringList errors, warnings;
  ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, WalkControl(), o, &errors, &warnings, nullptr))
      << errors.Text();
  ASSERT_NE(f.cable->WexaResult, nullptr);
  std::vector<float> at;
  for (const TWexaKabelSituatie* s : f.cable->WexaResult->KabelSituaties) at.push_back(s->OpLengte);
  EXPECT_EQ(at, (std::vector<float>{1, 5, 9}));
  for (const TWexaKabelSituatie* s : f.cable->WexaResult->KabelSituaties) EXPECT_GT(s->Ifout, 100.0f);
  // The real network is as it was.
  EXPECT_EQ(f.fuse->KardonObject, f.cable);
  EXPECT_EQ(far->KardonObject, f.cable);
  EXPECT_FALSE(f.cable->ForceDeleted);
  EXPECT_EQ(f.t.net->TakLijst.size(), 2u);
}

TEST(WalkingConnection, BadStandardSettingsStopTheRunOnlyWhenThereIsAWalk) {
  const TStandardSettings settings;
  TWexaControl bad = WalkControl();
  bad.WandelendeAansluitingKabelSet = 4;
  for (const int32_t resolution : {0, 5}) {
    TFeeder f(20.0);
    TCalculationOptions o = Options();
    o.AV_KabelResolutie = resolution;
    TStringList errors, warnings;
    EXPECT_EQ(RunTouchVoltageSafety(*f.t.net, nullptr, bad, o, &errors, &warnings, nullptr), resolution == 0);
    if (resolution != 0) {
      ASSERT_EQ(errors.Count(), 1);
      EXPECT_EQ(errors[0], "Onbekende kabel van standaardaansluiting!");
      EXPECT_EQ(f.end->WexaResult, nullptr);
    }
  }
}

TEST(Interruptions, EveryCandidateIsCalculatedOnceOnACopy) {
  TFeeder f(100.0);
  TAansluiting* house = f.HouseConnection(f.end, 15, Bundled().Cable35);
  house->s_PEh_PEh = true;
  TCalculationOptions o = Options();
  o.AV_Onderbreking_Berekenen = true;
  TStringList errors, warnings;
  // No candidate kind chosen: nothing is counted.
  ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, TWexaControl{}, o, &errors, &warnings, nullptr));
  EXPECT_EQ(f.end->WexaResult->NOnderbreking, 0);
  EXPECT_TRUE(CollectInterruptions(*f.t.net, o).empty());
  // The cable's neutral and the node's neutral-earth links: three candidates.
  o.AV_Onderbreking_NulKabel = true;
  o.AV_Onderbreking_NulAardeKnooppunt = true;
  const std::vector<TOnderBreking> candidates = CollectInterruptions(*f.t.net, o);
  ASSERT_EQ(candidates.size(), 3u);
  SetInterruptionSwitch(candidates[2], false);
  EXPECT_TRUE(f.cable->First_s_N);
  EXPECT_FALSE(f.cable->Sec_s_N);  // a cable is opened at its second end
  SetInterruptionSwitch(candidates[2], true);
  ASSERT_TRUE(RunTouchVoltageSafety(*f.t.net, nullptr, TWexaControl{}, o, &errors, &warnings, nullptr))
      << errors.Text();
  EXPECT_EQ(f.end->WexaResult->NOnderbreking, 3);
  EXPECT_EQ(house->WexaVoorResult->NOnderbreking, 3);
  EXPECT_LE(f.end->WexaResult->NOnderbreekVeilig, 3);
  EXPECT_TRUE(f.cable->Sec_s_N);
  EXPECT_TRUE(f.end->s_N_PE);
}

}  // namespace
}  // namespace aanrakingsveiligheid_test
}  // namespace wexa
