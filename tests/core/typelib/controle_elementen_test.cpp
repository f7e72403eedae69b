// Checks of sources, machines, loads, shunts, house connections, wind turbines, batteries
// and PV installations.
#include "core/typelib/controle_elementen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controle_testhulp.h"
#include "core/model/gedeeld.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using controle_test::CheckTest;

// Shared ground for the element tests: one low voltage node of 0.4 kV and one medium voltage node
// of 10 kV. The member initialisers run after the CheckTest constructor and before the constructor
// of a derived fixture, so those constructors can already place elements on either node.
class ElementChecks : public CheckTest {
 protected:
  TKnooppunt* lv = Node(0.4, "K");
  TKnooppunt* mv = Node(10, "M");
};

// The third argument of a check asks for repair, the fourth for bare text without the object's
// description. A null element has nothing to describe, so the text is the same with either value
// of the last flag.
TEST_F(ElementChecks, UnassignedElementsAndTheDispatcher) {
  struct Case {
    std::function<bool(std::string&)> check;
    const char* text;
  };
  const Case cases[] = {
      {[](std::string& m) { return CheckSource(nullptr, m, false, false); }, "Netvoeding niet toegekend; "},
      {[](std::string& m) { return CheckAsynchronousMotorGroup(nullptr, m, true, false); },
       "Asynchrone motorgroep niet toegekend; "},
      {[](std::string& m) { return CheckTransformerLoad(nullptr, m, false, true); },
       "Transformatorbelasting niet toegekend; "},
      {[](std::string& m) { return CheckHouseConnection(nullptr, m, false, false); }, "Aansluiting niet toegekend; "},
      {[](std::string& m) { return CheckPV(nullptr, m, false, false); }, "PV niet toegekend; "},
  };
  for (const Case& c : cases) {
    std::string m;
    EXPECT_FALSE(c.check(m));
    EXPECT_EQ(m, c.text);
  }
  // Unlike the separate checks, the dispatcher leaves the text alone when it gets null, so a
  // caller cannot rely on a message after this failure.
  messages = "unchanged";
  EXPECT_FALSE(CheckElement(nullptr, messages, false, false));
  EXPECT_EQ(messages, "unchanged");
}

TEST_F(ElementChecks, FreshElementsPassThroughTheDispatcher) {
  TElement* elements[] = {Place(CreateSource(mv)),    Place(CreateLoad(lv)),
                          Place(CreateShuntCoil(lv)), Place(CreateEarthingTransformer(mv)),
                          Place(CreateBattery(lv)),   Place(CreatePV(lv))};
  for (TElement* e : elements) EXPECT_TRUE(CheckElement(e, messages, false, true)) << messages;
  // The cast depends on the order of the array above: index 1 has to stay the load.
  TBelasting* load = static_cast<TBelasting*>(elements[1]);
  load->Naam = "L1";
  EXPECT_TRUE(CheckElement(load, messages, false, false));
  // A check that passes without the bare flag still leaves the description in the text. Success
  // must therefore be read from the return value, not from an empty string.
  EXPECT_EQ(messages, "Belasting L1 [1.1] aan K: ");
}

// Neither a missing type nor a missing node can be repaired: both calls ask for repair and still
// fail.
TEST_F(ElementChecks, NodeAndTypeTests) {
  TSyngen* g = Place(CreateSynchronousGenerator(mv));
  TSyngenType* type = g->SyngenType;
  g->SyngenType = nullptr;
  EXPECT_FALSE(CheckSynchronousGenerator(g, messages, true, true));
  EXPECT_EQ(messages, "type niet toegekend; ");
  g->SyngenType = type;
  // The type is back in place first, so the missing node is the one fault left and the exact text
  // can be compared.
  g->Knooppunt = nullptr;
  EXPECT_FALSE(CheckSynchronousGenerator(g, messages, true, true));
  EXPECT_EQ(messages, "knooppunt niet toegekend; ");
  g->Knooppunt = mv;
}

TEST_F(ElementChecks, SourceVoltagesInVolts) {
  TNetvoeding* s = Place(CreateSource(lv));
  // At low voltage the source limits are compared as phase voltages: 0.38 kV / sqrt 3 = 219 V. The
  // window runs from 0.5 to 1.5 times the node's phase voltage of 231 V.
  s->Umin = 0.38;  // 219 V phase against 115..346 V
  EXPECT_TRUE(CheckSource(s, messages, false, true)) << messages;
  // 0.1 kV / sqrt 3 = 57.7 V, reported rounded as 58.
  s->Umin = 0.1;
  EXPECT_FALSE(CheckSource(s, messages, true, true));  // no repair form
  EXPECT_EQ(messages, "Umin te klein: 58, minimaal 115; ");
  TNetvoeding* m = Place(CreateSource(mv));
  // At 10 kV the figures are not divided by sqrt 3: 9 kV is reported as 9000. The lower limit of
  // Umax is here Umin itself, 10 kV, so the pair must be in ascending order.
  m->Umin = 10;
  m->Umax = 9;
  EXPECT_FALSE(CheckSource(m, messages, false, true));
  EXPECT_EQ(messages, "Umax te klein: 9000, minimaal 10000; ");
}

// Ratings as small as 0.0001 pass until the set point asks for more. Qmin and Qmax are moved along
// with Snom each time, which keeps Snom the only fault in the exact text.
TEST_F(ElementChecks, SynchronousGeneratorRatingFollowsItsSetPoint) {
  TSyngen* g = Place(CreateSynchronousGenerator(mv));
  TSyngenType& t = *g->SyngenType;
  t.Snom = 0.0001;
  t.Qmin = -0.0001;
  t.Qmax = 0.0001;
  EXPECT_TRUE(CheckSynchronousGenerator(g, messages, false, true)) << messages;
  // The minimum for a set point of 12 is 10, not 12, so a set point somewhat above the rating is
  // accepted.
  g->Pref = 12;
  t.Snom = 9;
  t.Qmin = -9;
  t.Qmax = 9;
  EXPECT_FALSE(CheckSynchronousGenerator(g, messages, false, true));
  EXPECT_EQ(messages, "Snom te klein: 9, minimaal 10; ");
  // The run without repair left the rating at 9, as the old value in the note shows. Repair raises
  // it to the limit, returns true and records the change on the generator, although the changed
  // value sits in its type.
  EXPECT_TRUE(CheckSynchronousGenerator(g, messages, true, true)) << messages;
  EXPECT_EQ(t.Snom, 10);
  EXPECT_EQ(g->Notitie, "Aanpassing van Snom: 9 --> 10");
}

TEST_F(ElementChecks, StarPointEarthingThroughAnotherNode) {
  TSyngen* g = Place(CreateSynchronousGenerator(lv));
  g->SyngenType->Snom = 1;
  g->SyngenType->Qmin = -1;
  g->SyngenType->Qmax = 1;
  g->N = 2;
  // The earthing node may not have a higher voltage than the generator's own node: 10 kV against
  // 0.4 kV.
  g->AardingsKnooppunt = mv;
  EXPECT_FALSE(CheckSynchronousGenerator(g, messages, false, true));
  EXPECT_EQ(messages, "Unom van het externe aardingsknooppunt te groot: 10, maximaal 0.4; ");
  // Repair does not look for another earthing node. It sets the value that the note calls
  // Sterpuntaarding from 2 to 0, after which the voltage of the external node no longer matters.
  EXPECT_TRUE(CheckSynchronousGenerator(g, messages, true, true)) << messages;
  EXPECT_EQ(g->N, 0);
  EXPECT_EQ(g->Notitie, "Aanpassing van Sterpuntaarding: 2 --> 0");
}

// Adds a motor on the low voltage node with its mechanical power, 0.05, at half the nominal 0.1.
// The tests start from this passing state and spoil one thing at a time.
class MotorChecks : public ElementChecks {
 protected:
  MotorChecks() {
    motor = Place(CreateAsynchronousMotor(lv));
    TASynMotType& t = *motor->AsynMotType;
    t.Pmnom = 0.1;
    motor->Pmech = 0.05;
  }
  TASynMot* motor{};
};

TEST_F(MotorChecks, CurvePointsOnlyWhenPresent) {
  ASSERT_TRUE(CheckAsynchronousMotor(motor, messages, false, true)) << messages;
  TASynMotType& t = *motor->AsynMotType;
  const double p2 = t.p2;
  // A point of the curve counts while its p is not zero, so cos2 = 0.05 is refused here. With p2
  // at 0 the same cos2, and even n2 = 0, go unnoticed.
  t.p2 = 0.5;
  t.cos2 = 0.05;
  EXPECT_FALSE(CheckAsynchronousMotor(motor, messages, false, true));
  EXPECT_EQ(messages, "cos2 te klein: 0.05, minimaal 0.1; ");
  t.p2 = 0;
  t.n2 = 0;
  EXPECT_TRUE(CheckAsynchronousMotor(motor, messages, false, true)) << messages;
  t.p2 = p2;
}

TEST_F(MotorChecks, CurveFitNeedsThreePoints) {
  TASynMotType& t = *motor->AsynMotType;
  // Clearing three of the five points leaves two at most, too few for the fit. Repair is requested
  // but cannot invent points, so the check still fails.
  t.p3 = t.p4 = t.p5 = 0;
  EXPECT_FALSE(CheckAsynchronousMotor(motor, messages, true, true));
  EXPECT_EQ(messages, "p-cos-rendement-curve heeft minder dan drie records; ");
}

TEST_F(MotorChecks, PoorFitOfAGenerator) {
  // The generator has a type object of its own, AsynGenType; the motor of the fixture plays no
  // part here.
  TASynGen* g = Place(CreateAsynchronousGenerator(lv));
  TASyngenType& t = *g->AsynGenType;
  t.Pnom = 0.1;
  ASSERT_TRUE(CheckAsynchronousGenerator(g, messages, false, true)) << messages;
  // Points that no circle can hold.
  t.cos2 = 0.2;
  t.cos3 = 1;
  t.cos4 = 0.15;
  t.cos5 = 1;
  EXPECT_FALSE(CheckAsynchronousGenerator(g, messages, false, true));
  // Only the start and the end of the text are compared, because the digits of the fit parameter
  // depend on the numerical result. rfind with position 0 serves as a starts-with test.
  EXPECT_EQ(messages.rfind("p-cos-curve fit niet. Parameter: 0.", 0), 0u) << messages;
  EXPECT_EQ(messages.substr(messages.size() - 2), "; ");
}

TEST_F(MotorChecks, AutotransformerStart) {
  // Connection kind 3 brings the autotransformer data into the check. With the node at 0.4 kV the
  // second voltage must be at least 0.5 x 0.4 = 0.2 kV, and repair raises 0.1 to just that.
  motor->Aansluitwijze = 3;
  motor->AutoTrafo.Unom1 = 0.4;
  motor->AutoTrafo.Unom2 = 0.1;  // at least half the node voltage
  EXPECT_FALSE(CheckAsynchronousMotor(motor, messages, false, true));
  EXPECT_EQ(messages, "Autotransformator.Unom2 te klein: 0.1, minimaal 0.2; ");
  EXPECT_TRUE(CheckAsynchronousMotor(motor, messages, true, true)) << messages;
  EXPECT_EQ(motor->AutoTrafo.Unom2, 0.2);
}

// The lower limit of Aantal is AantalIn: 3 against 5 fails even with repair. Lowering AantalIn to
// 2 resolves it from the other side, with Aantal untouched.
TEST_F(MotorChecks, GroupCountIsNotRepaired) {
  TASynMotGroep* group = Place(CreateAsynchronousMotorGroup(lv));
  group->AsynMotType->Pmnom = 0.1;
  group->Aantal = 3;
  group->AantalIn = 5;
  EXPECT_FALSE(CheckAsynchronousMotorGroup(group, messages, true, true));
  EXPECT_EQ(messages, "Aantal te klein: 3, minimaal 5; ");
  group->AantalIn = 2;
  EXPECT_TRUE(CheckAsynchronousMotorGroup(group, messages, false, true)) << messages;
}

// ---- Loads and shunts ----

TEST_F(ElementChecks, LoadGrowthAndShunts) {
  TBelasting* load = Place(CreateLoad(lv));
  load->Groei = nullptr;
  EXPECT_FALSE(CheckLoad(load, messages, false, true));
  EXPECT_EQ(messages, "groei niet toegekend; ");
  EXPECT_TRUE(CheckLoad(load, messages, true, true));
  // The comparison is on pointers: repair hands the load the shared default growth, not a copy. A
  // change made through this load would thus reach every user of that default.
  EXPECT_EQ(load->Groei, DefaultLoadGrowth());

  TCondensator* capacitor = Place(CreateShuntCapacitor(lv));
  capacitor->PassiefFilter.Frequentie = 3000;
  EXPECT_FALSE(CheckShuntCapacitor(capacitor, messages, false, true));
  EXPECT_EQ(messages, "Filterfrequentie te groot: 3000, maximaal 2500; ");
  EXPECT_TRUE(CheckShuntCapacitor(capacitor, messages, true, true));
  EXPECT_EQ(capacitor->PassiefFilter.Frequentie, 2500);
  EXPECT_EQ(capacitor->Notitie, "Aanpassing van Filterfrequentie: 3000 --> 2500");

  TNultrafo* earthing = Place(CreateEarthingTransformer(mv));
  // The type is deleted before the pointer is cleared, otherwise nothing could reach it any more.
  delete earthing->NulTrafoType;
  earthing->NulTrafoType = nullptr;  // its type is not tested
  EXPECT_TRUE(CheckEarthingTransformer(earthing, messages, false, true));
}

// Adds a transformer load on the 10 kV node with a type that passes: delta to star with neutral,
// clock number 5. The clock test depends on this combination, which needs an odd number.
class TransformerLoadChecks : public ElementChecks {
 protected:
  TransformerLoadChecks() {
    load = Place(CreateTransformerLoad(mv));
    TTrafotype& t = *load->TrafoType;
    t.Snom = 0.4;
    t.Unom2 = 0.4;
    t.Uk = 4;
    t.Schak1 = sD;
    t.Schak2 = sYN;
    t.Klok = 5;
  }
  TTrafoBel* load{};
};

TEST_F(TransformerLoadChecks, Taps) {
  ASSERT_TRUE(CheckTransformerLoad(load, messages, false, true)) << messages;
  TTrafotype& t = *load->TrafoType;
  // A tap range may run downwards: from 5 to -5 is accepted, with the tap position at its far end.
  t.Tapmin = 5;
  t.Tapmax = -5;
  load->Trapstand = -5;
  EXPECT_TRUE(CheckTransformerLoad(load, messages, false, true)) << messages;
  // Without a tap side the largest tap size allowed is 0, so 0.25 is refused although it was not
  // the size that was wrong before.
  t.Tapzijde = 0;
  t.Tapgrootte = 0.25;
  EXPECT_FALSE(CheckTransformerLoad(load, messages, false, true));
  EXPECT_EQ(messages, "Trapgrootte te groot: 0.25, maximaal 0; ");
}

// Delta to star needs an odd clock number, star to star an even one. Repair does not pick the
// nearest number but a fixed one for each case: 4 becomes -1 for delta to star, 5 becomes 0 for
// star to star.
TEST_F(TransformerLoadChecks, ClockNumber) {
  TTrafotype& t = *load->TrafoType;
  t.Klok = 4;
  EXPECT_FALSE(CheckTransformerLoad(load, messages, false, true));
  EXPECT_EQ(messages, "even klokgetal: 4; ");
  EXPECT_TRUE(CheckTransformerLoad(load, messages, true, true));
  EXPECT_EQ(t.Klok, -1);
  EXPECT_EQ(load->Notitie, "Aanpassing van Klokgetal: 4 --> -1");
  t.Schak1 = sY;
  t.Schak2 = sY;
  t.Klok = 6;
  EXPECT_TRUE(CheckTransformerLoad(load, messages, false, true));
  t.Klok = 5;
  EXPECT_FALSE(CheckTransformerLoad(load, messages, false, true));
  EXPECT_EQ(messages, "oneven klokgetal: 5; ");
  EXPECT_TRUE(CheckTransformerLoad(load, messages, true, true));
  EXPECT_EQ(t.Klok, 0);
}

TEST_F(TransformerLoadChecks, BehaviourDefault) {
  // As with the growth of a load, a missing behaviour is replaced by the shared default object,
  // and the check then passes.
  load->Gedrag = nullptr;
  EXPECT_FALSE(CheckTransformerLoad(load, messages, false, true));
  EXPECT_EQ(messages, "gedrag niet toegekend; ");
  EXPECT_TRUE(CheckTransformerLoad(load, messages, true, true));
  EXPECT_EQ(load->Gedrag, DefaultLoadBehaviour());
}

// ---- House connections ----

class HouseConnectionChecks : public ElementChecks {
 protected:
  // A length of 20 keeps the service cable above its minimum of 1, so each test sees just the
  // fault it makes.
  HouseConnectionChecks() {
    home = Place(CreateHouseConnection(lv));
    home->Lengte = 20;
  }
  TAansluiting* home{};
};

TEST_F(HouseConnectionChecks, FreshConnectionPassesOnlyAtLowVoltage) {
  EXPECT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;
  // The voltage level of the node is a condition that repair cannot meet, hence the failure with
  // repair on.
  home->Knooppunt = mv;
  EXPECT_FALSE(CheckHouseConnection(home, messages, true, true));
  EXPECT_EQ(messages, "niet aan LS-knooppunt; ");
  home->Knooppunt = lv;
}

TEST_F(HouseConnectionChecks, ServiceCableLength) {
  home->Lengte = 0.5;
  EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
  EXPECT_EQ(messages, "Lengte te klein: 0.5, minimaal 1; ");
  EXPECT_TRUE(CheckHouseConnection(home, messages, true, true));
  EXPECT_EQ(home->Lengte, 1);
  EXPECT_EQ(home->Notitie, "Aanpassing van Lengte: 0.5 --> 1");
}

// The address and the connection value are stored between apostrophes: the collective dialog,
// the import of connections and a macro's change meet an apostrophe in them as in a name.
TEST_F(HouseConnectionChecks, AnAddressWithAnApostropheIsRefused) {
  // Pointers to members let one loop try the four text fields in turn. The caption is both the
  // name in the expected message and the trace shown when a case fails.
  const struct {
    std::string TAansluiting::*field;
    const char* refused;
    const char* caption;
  } cases[] = {{&TAansluiting::Adres, "'t Hofje 3", "Adres"},
               {&TAansluiting::Postcode, "52'11 AB", "Postcode"},
               {&TAansluiting::Woonplaats, "'s-Hertogenbosch", "Woonplaats"},
               {&TAansluiting::Aansluitwaarde, "3'x25A", "Aansluitwaarde"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    (*home).*c.field = c.refused;
    EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
    EXPECT_EQ(messages, std::string(c.caption) + " bevat quote(s); ");
    (*home).*c.field = "Hofje";
    EXPECT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;
  }
}

TEST_F(HouseConnectionChecks, PVPartOnlyWhenPresent) {
  TAansluitingPV& pv = home->PV;
  pv.Paneel[1].Pnom = 4;
  pv.Paneel[2].Pnom = 3;
  pv.Paneel[3].Pnom = 3;
  pv.Inverter.Pnom = 4;
  pv.Inverter.Qregeling.Cosref = -0.05;
  // An inverter that is too small and a power factor of -0.05 both go unnoticed while the PV part
  // is marked absent.
  EXPECT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;
  pv.Aanwezig = true;
  pv.Patroon = DefaultLoadPattern();
  // The panels add up to 4 + 3 + 3 = 10 and the inverter must reach half of that, 5. The power
  // factor is wrong as well but is not mentioned: without repair the check ends at the first
  // fault.
  EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
  EXPECT_EQ(messages, "PV.Inverter.Pnom te klein: 4, minimaal 5; ");
  EXPECT_TRUE(CheckHouseConnection(home, messages, true, true)) << messages;
  EXPECT_EQ(pv.Inverter.Pnom, 5);
  // The limit of 0.1 applies to the size of the power factor; the sign is kept, so -0.05 becomes
  // -0.1.
  EXPECT_EQ(pv.Inverter.Qregeling.Cosref, -0.1);
  pv.Inverter.Qregeling.Cosref = -0.8;
  EXPECT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;
}

TEST_F(HouseConnectionChecks, BatteryPart) {
  TAansluitingAccu& accu = home->Accu;
  accu.Aanwezig = true;
  // Capacity 10 x C-rate 0.5 = 5, equal to the inverter power, so a set point of 6 is one too high
  // and is repaired to 5.
  accu.Capaciteit = 10;
  accu.Crate = 0.5;
  accu.Pref = 6;
  accu.Inverter.Pnom = 5;
  EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
  EXPECT_EQ(messages, "Accu.Pref te groot: 6, maximaal 5; ");
  EXPECT_TRUE(CheckHouseConnection(home, messages, true, true)) << messages;
  EXPECT_EQ(accu.Pref, 5);
  EXPECT_EQ(home->Notitie, "Aanpassing van Accu.Pref: 6 --> 5");
  accu.Crate = 0;
  EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
  EXPECT_EQ(messages, "Accu.C-rate te klein: 0, minimaal 0.1; ");
}

// Both parts hold a fault, a scaling of 2000 and a C-rate of 0, yet the text names only the one in
// the PV part. The battery is not reached.
TEST_F(HouseConnectionChecks, AFailingPartStopsTheLaterOnes) {
  home->PV.Aanwezig = true;
  home->PV.Schaling = 2000;
  home->Accu.Aanwezig = true;
  home->Accu.Crate = 0;
  EXPECT_FALSE(CheckHouseConnection(home, messages, false, true));
  EXPECT_EQ(messages, "PV.Schaling te groot: 2000, maximaal 1500; ");
}

TEST_F(HouseConnectionChecks, TwoProtections) {
  ASSERT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;
  // The fuse and the relay type both exist on a new connection; the conflict arises once both hold
  // values. The check cannot tell which of the two to keep, so repair changes nothing in the
  // outcome.
  home->Smeltveiligheidtype->I[1] = 100;
  home->Smeltveiligheidtype->t[1] = 1;
  EXPECT_TRUE(CheckHouseConnection(home, messages, false, true)) << messages;  // the relay has no curve yet
  home->Stroomtype->I[1] = 200;
  home->Stroomtype->t[1] = 0.5;
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckHouseConnection(home, messages, repair, true));
    EXPECT_EQ(messages, "Twee aansluitbeveiligingen: smeltveiligheid en stroombeveiliging; ");
  }
}

// ---- Wind turbines, batteries and PV ----

class GenerationChecks : public ElementChecks {
 protected:
  // The tests below that use the turbine start from this type rating of 0.1, with which a new
  // turbine passes.
  GenerationChecks() {
    turbine = Place(CreateWindTurbine(lv));
    turbine->WindturbineType->Snom = 0.1;
  }
  TWindturbine* turbine{};
};

TEST_F(GenerationChecks, WindSpeedsInOrder) {
  ASSERT_TRUE(CheckWindTurbine(turbine, messages, false, true)) << messages;
  // Each wind speed is limited by its neighbour, so repair brings the cut-in speed down to the
  // nominal 14; equal speeds are accepted.
  turbine->WindturbineType->WindCutIn = 15;  // above the nominal 14
  EXPECT_FALSE(CheckWindTurbine(turbine, messages, false, true));
  EXPECT_EQ(messages, "Cut-in windsnelheid te groot: 15, maximaal 14; ");
  EXPECT_TRUE(CheckWindTurbine(turbine, messages, true, true));
  EXPECT_EQ(turbine->WindturbineType->WindCutIn, 14);
}

TEST_F(GenerationChecks, ControlTactics) {
  TInverterRegeling& inv = turbine->Inverter;
  // Tactic and curve point are both out of range, but without repair the tactic alone is reported.
  // Repair corrects them in one run.
  inv.Pregeling.Taktiek = 2;
  inv.Pregeling.Curve.Input[1] = 2;
  EXPECT_FALSE(CheckWindTurbine(turbine, messages, false, true));
  EXPECT_EQ(messages, "P-regelingtaktiek te groot: 2, maximaal 1; ");
  EXPECT_TRUE(CheckWindTurbine(turbine, messages, true, true));
  EXPECT_EQ(inv.Pregeling.Taktiek, 1);
  EXPECT_EQ(inv.Pregeling.Curve.Input[1], 1.2);  // the curve is tested once a tactic is set

  // Without Q tactic the power factor is tested, not the curve; with one the reverse.
  inv.Qregeling.Taktiek = 0;
  inv.Qregeling.Cosref = 0.05;
  inv.Qregeling.Curve.Output_pu[0] = -0.9;
  EXPECT_FALSE(CheckWindTurbine(turbine, messages, false, true));
  EXPECT_EQ(messages, "cos phi te klein: 0.05, minimaal 0.1; ");
  inv.Qregeling.Taktiek = 1;
  EXPECT_FALSE(CheckWindTurbine(turbine, messages, false, true));
  // The text gives the size 0.9 for a stored -0.9 and counts from one, so index 0 appears as
  // Output[1]. Repair keeps the sign and gives -0.75.
  EXPECT_EQ(messages, "Q-curve.Output[1] te groot: 0.9, maximaal 0.75; ");
  EXPECT_TRUE(CheckWindTurbine(turbine, messages, true, true));
  EXPECT_EQ(inv.Qregeling.Curve.Output_pu[0], -0.75);
  EXPECT_EQ(inv.Qregeling.Cosref, 0.05);
}

TEST_F(GenerationChecks, WindTurbineWithoutTypeIsReportedNotCrashed) {
  // Even with repair a type is not created; the check must stop before it reads any value through
  // the null pointer.
  delete turbine->WindturbineType;
  turbine->WindturbineType = nullptr;
  EXPECT_FALSE(CheckWindTurbine(turbine, messages, true, true));
  EXPECT_EQ(messages, "type niet toegekend; ");
}

TEST_F(GenerationChecks, BatteryApparentPower) {
  TAccu* battery = Place(CreateBattery(lv));
  battery->Capaciteit = 10;
  battery->Crate = 0.5;
  battery->Inverter.Pnom = 5;
  // The battery of a house connection with the same capacity, C-rate and inverter may not go above
  // 5. Here 8 is accepted, because the limit met is that on S: sqrt(8 x 8 + 6 x 6) = 10.
  battery->Pref = 8;
  battery->Qref = 6;  // S = 10, the maximum
  EXPECT_TRUE(CheckBattery(battery, messages, false, true)) << messages;
  // sqrt(9 x 9 + 6 x 6) = 10.81665, above 10. Repair gives the same failure, as S is derived from
  // two set points and neither is adjusted.
  battery->Pref = 9;
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckBattery(battery, messages, repair, true));
    EXPECT_EQ(messages.rfind("S te groot: 10.81665", 0), 0u) << messages;
  }
  battery->Pref = 8;
  // Pref is back at 8, so the missing pattern is the only fault; repair fills in the shared
  // default.
  battery->Q_Patroon = nullptr;
  EXPECT_FALSE(CheckBattery(battery, messages, false, true));
  EXPECT_EQ(messages, "profiel niet toegekend; ");
  EXPECT_TRUE(CheckBattery(battery, messages, true, true));
  EXPECT_EQ(battery->Q_Patroon, DefaultLoadPattern());
}

TEST_F(GenerationChecks, PVPosition) {
  TPV* pv = Place(CreatePV(lv));
  ASSERT_TRUE(CheckPV(pv, messages, false, true)) << messages;
  pv->Lengtegraad = 400;
  EXPECT_FALSE(CheckPV(pv, messages, false, true));
  EXPECT_EQ(messages, "Lengtegraad te groot: 400, maximaal 360; ");
  // A valid longitude again, so the tilt is the first fault met. The panel index in the text
  // equals the array index, unlike that of the Q-curve points.
  pv->Lengtegraad = 5;
  pv->Paneel[2].Helling = 95;
  EXPECT_FALSE(CheckPV(pv, messages, false, true));
  EXPECT_EQ(messages, "Helling[2] te groot: 95, maximaal 90; ");
}

}  // namespace
}  // namespace wexa
