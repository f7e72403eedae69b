// The logic of the generator, motor, capacitor, earthing transformer, battery, PV and load
// dialogs: types offered by the node's voltage, set points from the type and the percentage
// menu, the one-phase connection with its pictures and its scheme, the zero-power warning, volts
// shown by the level and stored back only when typed, a bad value said once.
#include <algorithm>

#include "core/model/typelists.h"
#include "core/windows/editors/faccu.h"
#include "core/windows/editors/fasyngen.h"
#include "core/windows/editors/fasynmot.h"
#include "core/windows/editors/fbelasting.h"
#include "core/windows/editors/fcondensator.h"
#include "core/windows/editors/fnultrafo.h"
#include "core/windows/editors/fPV.h"
#include "core/windows/editors/fsyngen.h"
#include "core/windows/editors/takschema.h"
#include "editorsopzet.h"

namespace wexa::editors_test {
namespace {

// A type put into a library list for one test and taken out again: a copy of the library's
// first one, so that the values a test leaves alone pass the element's check.
template <class T>
struct TBibliotheekType {
  std::vector<T*>& lijst;
  T* type;
  explicit TBibliotheekType(std::vector<T*>& l) : lijst(l), type(l.empty() ? new T : new T(*l.front())) {
    type->Voorkeur = false;
    lijst.push_back(type);
  }
  ~TBibliotheekType() {
    lijst.erase(std::find(lijst.begin(), lijst.end(), type));
    delete type;
  }
  T* operator->() { return type; }
};

class ElementDialogen : public EditorsTest {
 protected:
  template <class T>
  T* Element(uint8_t soort, double unom) {
    return net.Element<T>(net.Knoop("K", unom), soort);
  }
  template <class D, class T>
  void Open(D& d, T& e) {
    d.Setup(e, static_cast<TElementPresentatie*>(e.Presentaties.front()), net.net, true);
    d.FormShow();
  }
  template <class D>
  bool OK(D& d) {
    TOkGang ok;
    d.OkButtonClick(ok);
    return ok.Ok();
  }
  template <class L>
  static std::vector<std::string> Namen(const L& lijst) {
    std::vector<std::string> namen;
    for (const auto& item : lijst.Items) namen.push_back(item);
    return namen;
  }
  TKleinNet net;
};

TEST_F(ElementDialogen, SynchronousGeneratorTypesPowerAndVoltage) {
  TBibliotheekType<TSyngenType> type(SynchronousGeneratorTypes);
  type->Naam = "Gen 500";
  type->Unom = 0.4;
  type->Snom = 0.5;
  type->Cosnom = 0.8;
  type->Qmin = -0.2;
  type->Qmax = 0.3;
  TBibliotheekType<TSyngenType> hoog(SynchronousGeneratorTypes);
  hoog->Naam = "Gen 10 kV";
  hoog->Unom = 10;
  hoog->Snom = 2;

  auto* g = Element<TSyngen>(ekSyngen, 0.4);
  g->Uref = 0.4;
  g->Regeling = sgrQ;
  *g->SyngenType = *hoog.type;
  TSynGenDialoog d;
  Open(d, *g);
  // The 10 kV type is not for a 0.4 kV node; the generator's own is listed last.
  const auto namen = Namen(d.Type);
  EXPECT_EQ(std::count(namen.begin(), namen.end(), "Gen 10 kV"), 1);
  EXPECT_EQ(namen.back(), "Gen 10 kV");
  EXPECT_EQ(d.Type.Index, static_cast<int32_t>(namen.size()) - 1);
  EXPECT_NE(std::find(namen.begin(), namen.end(), "Gen 500"), namen.end());
  // A reactive-power set point: neither control mode, both set points disabled.
  EXPECT_EQ(d.Regeling.Index, -1);
  EXPECT_FALSE(d.CosRef.Actief);
  EXPECT_FALSE(d.Uref.Actief);
  EXPECT_EQ(d.Uref.Tekst, "231");

  d.Type.Kies(static_cast<int32_t>(std::find(namen.begin(), namen.end(), "Gen 500") - namen.begin()));
  d.SynGenTypeComboBoxClick();
  EXPECT_EQ(d.Pref.Tekst, "400");
  EXPECT_EQ(d.Pref.State.Max, 600);
  d.PMClick(50);
  EXPECT_EQ(d.Pref.Tekst, "200");
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(g->Pref, 0.2);
  EXPECT_EQ(g->Regeling, sgrQ);
  EXPECT_EQ(g->SyngenType->Naam, "Gen 500");
  EXPECT_EQ(g->Uref, 0.4);  // shown as 231 V, untouched
}

TEST_F(ElementDialogen, AOnePhaseMotorTypeIsOfferedAtItsPhaseVoltage) {
  TBibliotheekType<TASynMotType> een(AsynchronousMotorTypes);
  een->Naam = "Motor 230 V";
  een->Unom = 0.23;
  een->Pmnom = 0.003;
  een->Eenfasig = true;
  TBibliotheekType<TASynMotType> drie(AsynchronousMotorTypes);
  drie->Naam = "Motor 400 V";
  drie->Unom = 0.4;
  drie->Pmnom = 0.01;
  drie->Eenfasig = false;
  const auto aangeboden = [&](double unom) {
    auto* m = Element<TASynMot>(ekASynMot, unom);
    TASynMotDialoog d;
    Open(d, *m);
    return Namen(d.Type);
  };
  const auto laag = aangeboden(0.4);
  EXPECT_NE(std::find(laag.begin(), laag.end(), "Motor 230 V"), laag.end());
  EXPECT_NE(std::find(laag.begin(), laag.end(), "Motor 400 V"), laag.end());
  const auto hoog = aangeboden(10);
  EXPECT_EQ(std::find(hoog.begin(), hoog.end(), "Motor 230 V"), hoog.end());

  // A one-phase type on a motor without a phase: L1, the radio buttons and the neutral box.
  auto* m = Element<TASynMot>(ekASynMot, 0.4);
  m->Fase = 0;
  m->Pmech = 0.002;
  TASynMotDialoog d;
  Open(d, *m);
  EXPECT_FALSE(d.Fase.Zichtbaar);
  EXPECT_FALSE(d.Frame.s_N.Zichtbaar);
  const auto namen = Namen(d.Type);
  d.Type.Kies(static_cast<int32_t>(std::find(namen.begin(), namen.end(), "Motor 230 V") - namen.begin()));
  d.AsynMotTypeComboBoxClick();
  EXPECT_EQ(d.Fase.Index, 0);
  EXPECT_TRUE(d.Fase.Zichtbaar);
  EXPECT_TRUE(d.Frame.s_N.Zichtbaar);
  EXPECT_EQ(d.Pref.Tekst, "3");
  d.Frame.s_L1.Aan = false;
  d.Frame.L1Click();
  EXPECT_TRUE(d.Frame.OpenBeeld.Zichtbaar);
  d.Frame.s_L1.Aan = true;
  d.Frame.s_L2.Aan = d.Frame.s_L3.Aan = false;
  d.Frame.ToonBeelden();
  EXPECT_FALSE(d.Frame.OpenBeeld.Zichtbaar);
  // Back to a three-phase type: hidden again, yet the phase and the neutral box are stored.
  d.Type.Kies(static_cast<int32_t>(std::find(namen.begin(), namen.end(), "Motor 400 V") - namen.begin()));
  d.AsynMotTypeComboBoxClick();
  EXPECT_FALSE(d.Fase.Zichtbaar);
  d.Frame.s_N.Aan = false;
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(m->Fase, 1);
  EXPECT_FALSE(m->s_N);
  EXPECT_EQ(m->AsynMotType->Naam, "Motor 400 V");
}

TEST_F(ElementDialogen, ZeroPowerIsWarnedAboutAndCancelWritesNothing) {
  TBibliotheekType<TASyngenType> type(AsynchronousGeneratorTypes);
  type->Naam = "AG 50";
  type->Unom = 0.4;
  type->Pnom = 0.05;
  type->IaInom = 5;
  type->Cosnom = 0.88;
  type->p2 = 0.75;
  type->cos2 = 0.86;
  type->p3 = 0.5;
  type->cos3 = 0.8;
  type->p4 = 0.25;
  type->cos4 = 0.65;
  auto* g = Element<TASynGen>(ekASynGen, 0.4);
  *g->AsynGenType = *type.type;
  g->Pref = 0.03;
  TASynGenDialoog d;
  Open(d, *g);
  EXPECT_EQ(d.Pref.State.Max, 75);
  d.Pref.Typ("0");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_THAT(ui.Asked.back().Text, testing::HasSubstr("P is nul"));
  EXPECT_EQ(g->Pref, 0.03);
  ui.AnswerMessage(mrOk);
  EXPECT_TRUE(OK(d));
  EXPECT_EQ(g->Pref, 0);

  // A type without a rated power: no positive power passes.
  g->AsynGenType->Pnom = 0;
  g->AsynGenType->Naam = "Leeg";
  Open(d, *g);
  d.Pref.Typ("1");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_EQ(g->Pref, 0);
}

TEST_F(ElementDialogen, CapacitorAndEarthingTransformer) {
  auto* c = Element<TCondensator>(ekCondensator, 10);
  c->Q = 0.05;
  TCondensatorDialoog d;
  Open(d, *c);
  EXPECT_EQ(d.Q.Tekst, "50");
  std::string letters;
  for (const auto& l : d.Frame.Letters) letters += l.Tekst;
  EXPECT_EQ(letters, "abcne");
  d.Q.Typ("75");
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(c->Q, 0.075);

  TBibliotheekType<TNulTrafoType> type(EarthingTransformerTypes);
  type->Naam = "NT 1";
  type->R0 = 1;
  type->X0 = 5;
  auto* n = Element<TNultrafo>(ekNultrafo, 0.4);
  n->NulTrafoType->Naam.clear();
  TNultrafoDialoog t;
  Open(t, *n);
  EXPECT_EQ(t.Type.Index, -1);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(t));
  EXPECT_EQ(ui.Asked.back().Text, "Type niet ingevuld.");
  // A type of its own is listed last and chosen; a library type replaces its values.
  n->NulTrafoType->Naam = "Eigen";
  n->NulTrafoType->R0 = 7;
  Open(t, *n);
  const auto namen = Namen(t.Type);
  EXPECT_EQ(namen.back(), "Eigen");
  EXPECT_EQ(t.Type.Index, static_cast<int32_t>(namen.size()) - 1);
  t.Type.Kies(static_cast<int32_t>(std::find(namen.begin(), namen.end(), "NT 1") - namen.begin()));
  t.NultrafoTypeComboBoxClick();
  ASSERT_TRUE(OK(t));
  EXPECT_EQ(n->NulTrafoType->Naam, "NT 1");
  EXPECT_EQ(n->NulTrafoType->R0, 1);
  EXPECT_EQ(n->NulTrafoType->X0, 5);
}

TEST_F(ElementDialogen, BatteryDCPowerAndOnePhaseConnection) {
  TRendementType curve;
  curve.Input = {0.1, 0.25, 0.5, 0.75, 1};
  curve.Output = {90, 93, 95, 95, 94};
  EXPECT_EQ(AccuPdcTekst(10, 20, curve, curve), "(Pdc: 9,50 kW)");
  EXPECT_EQ(AccuPdcTekst(-10, 20, curve, curve), "(Pdc: -10,5 kW)");
  EXPECT_EQ(AccuPdcTekst(0, 20, curve, curve), "");

  auto* a = Element<TAccu>(ekAccu, 0.4);
  a->Eenfasig = true;
  a->Fase = 2;
  TAccuDialoog d;
  Open(d, *a);
  EXPECT_EQ(d.Fase.Index, 1);
  EXPECT_TRUE(d.Fase.Zichtbaar);
  d.Frame.s_L2.Aan = false;
  d.Frame.ToonBeelden();
  EXPECT_TRUE(d.Frame.OpenBeeld.Zichtbaar);
  // Three-phase with no phase set, then one-phase: L1.
  a->Eenfasig = false;
  a->Fase = 0;
  Open(d, *a);
  EXPECT_FALSE(d.Fase.Zichtbaar);
  d.Aansluiting.Kies(1);
  d.AansluitingClick();
  EXPECT_EQ(d.Fase.Index, 0);
  for (const char* crate : {"1.5", "0.05"}) {
    d.Crate.Typ(crate);
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(OK(d)) << crate;
  }
  d.Crate.Typ("0.5");
  ASSERT_TRUE(OK(d));
  EXPECT_TRUE(a->Eenfasig);
  EXPECT_EQ(a->Fase, 1);
  EXPECT_EQ(a->Crate, 0.5);
  // An inverter too small for the battery is said as the dialog shows it: "Pnom" in kW.
  a->Capaciteit = 0.01;
  const double pnom = a->Inverter.Pnom;
  Open(d, *a);
  d.InverterPnom.Typ("1");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Pnom te klein: 1 kW, minimaal 2,5 kW.");
  EXPECT_EQ(a->Inverter.Pnom, pnom);
}

// What the connection scheme draws: the phases the element lands on, its neutral where it has
// one, the node's earthing where the kind shows it, the machine's letter.
TEST_F(ElementDialogen, TheConnectionSchemeDrawsTheConductorsTheElementHas) {
  TKnooppunt* k = net.Knoop("K", 0.4);
  k->s_N_PE = true;
  k->s_PE_a = true;
  auto* a = net.Element<TAccu>(k, ekAccu);
  a->Eenfasig = true;
  a->Fase = 3;
  TAccuDialoog accu;
  Open(accu, *a);
  const auto rijen = [](const TSchemaInhoud& s) {
    std::string r;
    for (int i = 0; i < 5; ++i) r += s.Rijen[static_cast<size_t>(i)].Zichtbaar ? '1' : '0';
    return r;
  };
  TSchemaInhoud s = ElementSchema(accu.Frame, {});
  EXPECT_EQ(rijen(s), "00110");  // L3 and N only
  EXPECT_TRUE(s.Aarding[0].Koppeling && s.Aarding[0].Elektrode);
  EXPECT_TRUE(s.Rijen[4].Stubs);  // the node's PE carries the earthing
  accu.Aansluiting.Kies(0);
  accu.AansluitingClick();
  EXPECT_EQ(rijen(ElementSchema(accu.Frame, {})), "11110");

  auto* g = net.Element<TASynGen>(k, ekASynGen);
  TASynGenDialoog asyngen;
  Open(asyngen, *g);
  s = ElementSchema(asyngen.Frame, {false, false, "A"});
  EXPECT_EQ(rijen(s), "11100");
  EXPECT_FALSE(s.Rijen[3].Stubs || s.Rijen[4].Stubs);
  EXPECT_FALSE(s.Aarding[0].Koppeling || s.Aarding[0].Elektrode || s.Aarding[0].Verbinding);
  EXPECT_EQ(s.ElementLetter, "A");

  // A three-phase motor draws no neutral line; its node still has one.
  auto* m = net.Element<TASynMot>(k, ekASynMot);
  TASynMotDialoog motor;
  Open(motor, *m);
  s = ElementSchema(motor.Frame, {true, false, "M"});
  EXPECT_EQ(rijen(s), "11100");
  EXPECT_TRUE(s.Rijen[3].Stubs);
}

// A load's value edits report their own bad values when they are left; leaving another edit
// says nothing more, and OK says it once.
TEST_F(ElementDialogen, ALoadSaysABadValueOnceAndNotAgainAtEveryExit) {
  auto* b = Element<TBelasting>(ekBelasting, 0.4);
  TBelastingDialoog d;
  Open(d, *b);
  d.Waarden.Rijen[1].Edit1.Typ("abc");
  d.ValueEditExit();  // an unexpected message would throw here
  d.Waarden.Rijen[4].Edit1.Typ("2");
  d.ValueEditExit();
  EXPECT_TRUE(ui.Asked.empty());
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(ui.Asked[0].Text.find("Ongeldige waarde."), std::string::npos);
}

// What the load dialog shows while the user edits comes from what the edits accepted: the
// currents above the pages leave a refused cos phi out, and "Weergave" does not turn a refused
// value into another form as if it were accepted.
TEST_F(ElementDialogen, ALoadShowsOnlyWhatItsEditsAccepted) {
  auto* b = Element<TBelasting>(ekBelasting, 0.4);
  b->Pa = b->Pb = b->Pc = 0.05;
  b->Qa = b->Qb = b->Qc = 0.01;
  TBelastingDialoog d;
  Open(d, *b);
  ASSERT_TRUE(d.Waarden.FaseSymmetrisch.Aan);
  ASSERT_EQ(d.Waarden.FaseBelastingFormNr, 3);  // I and cos phi
  const std::string stroom = d.Stromen[0].Tekst;
  EXPECT_EQ(stroom, "IL1: 221 A");
  const auto typ = [&d](TGetalInvoer& e, const char* tekst) {
    e.Typ(tekst);
    d.Waarden.EersteRijGewijzigd(false);
    d.ValueEditExit();
  };
  typ(d.Waarden.Rijen[1].Edit2, "2");
  EXPECT_EQ(d.Stromen[0].Tekst, stroom);
  EXPECT_EQ(d.Stromen[3].Tekst, "IN: 0 A");
  // A current typed beside it counts, at the cos phi the row had.
  typ(d.Waarden.Rijen[1].Edit1, "100");
  EXPECT_EQ(d.Stromen[0].Tekst, "IL1: 100 A");
  EXPECT_TRUE(ui.Asked.empty());
  ui.AnswerMessage(mrCancel);
  d.Waarden.FaseWeergaveClick();
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "cos phi: Waarde te groot. Maximaal 1.");
  EXPECT_EQ(d.Waarden.FaseBelastingFormNr, 3);
  EXPECT_EQ(d.Waarden.Rijen[1].Edit2.Tekst, "2");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_EQ(b->Pa, 0.05);
}

TEST_F(ElementDialogen, PVCutOutVoltageByLevelAndTheControlPanels) {
  auto* pv = Element<TPV>(ekPV, 0.4);
  pv->Inverter.Uuit = 0.438;
  pv->Inverter.Qregeling.Taktiek = 0;
  TPVDialoog d;
  Open(d, *pv);
  EXPECT_EQ(d.Uuit.Tekst, "253");
  EXPECT_TRUE(d.CosrefRij.Zichtbaar);
  EXPECT_FALSE(d.QCurve.Zichtbaar);
  d.QTaktiek.Kies(1);
  d.QRegelingTaktiekComboBoxClick();
  EXPECT_TRUE(d.QCurve.Zichtbaar);
  EXPECT_FALSE(d.CosrefRij.Zichtbaar);
  EXPECT_EQ(d.QInLabel.Tekst, "U [pu]");
  d.QTaktiek.Kies(0);
  d.QRegelingTaktiekComboBoxClick();
  EXPECT_TRUE(d.CosrefRij.Zichtbaar);
  for (auto [invoer, tekst] : {std::pair{&d.Orientatie[0], "400"}, {&d.Tilt[0], "95"}}) {
    const std::string oud = invoer->Tekst;
    invoer->Typ(tekst);
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(OK(d)) << tekst;
    invoer->Typ(oud);
  }
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(pv->Inverter.Uuit, 0.438);

  auto* hoog = Element<TPV>(ekPV, 10);
  hoog->Inverter.Uuit = 10.5;
  hoog->Eenfasig = true;
  hoog->Fase = 3;
  Open(d, *hoog);
  EXPECT_EQ(d.Uuit.Tekst, "10500");
  EXPECT_EQ(d.Fase.Index, 2);
}

}  // namespace
}  // namespace wexa::editors_test
