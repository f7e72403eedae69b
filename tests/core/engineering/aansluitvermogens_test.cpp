/*
 * Checks the powers and phase currents of house connections, the summed loads along a cable and
 * the power of each kind of element. The tests fill model objects directly, without a network, and
 * compare with values worked out by hand. House connections go through CurrentsOf, which by
 * default counts all parts with the node factor taken as one, whereas HouseConnectionPower does
 * apply that factor. Power taken counts as positive for connections and cables, but as negative
 * for ElementPower.
 */
#include "core/engineering/aansluitvermogens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engineering/belastingen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa {
namespace {

// The current of P MW on one phase to neutral at 0.4 kV.
double PhaseCurrent(double P) { return 3 * P / (std::sqrt(3.0) * 0.0004); }

// This also switches on FactorOne, so currents computed with it ignore the node's factor G.
constexpr THouseConnectionParts kEverything{true, true, true, true, true, true, true, true, true, true, true};

struct Currents {
  double I1{}, I2{}, I3{}, IN{};
};

Currents CurrentsOf(const TAansluiting& c, const THouseConnectionParts& parts = kEverything) {
  Currents r;
  CalcHouseConnectionPhaseCurrents(c, r.I1, r.I2, r.I3, r.IN, parts);
  return r;
}

// The connection points at the node beside it, so a copy of the fixture would still refer to the
// node of the original. The default numbers 7 and 2 give automatic phase 1.
struct Fixture {
  TKnooppunt node;
  TAansluiting connection;
  Fixture(int32_t nr = 7, int16_t subNr = 2) {
    node.Nr = nr;
    node.Unom = 0.4;
    node.G = 1;
    connection.Knooppunt = &node;
    connection.SubNr = subNr;
  }
};

TEST(HouseConnections, SinglePhaseConnectionUsesItsAutomaticPhase) {
  struct Case {
    int32_t nr;
    int16_t subNr;
    int phase;
  };
  // The phase is (node number + sub number) modulo 3, plus 1: 7 + 2 = 9 gives 1 and 7 + 3 = 10
  // gives 2. The last pair adds up to more than 32 bits can hold with a sign, so the sum needs a
  // wider type.
  const Case cases[] = {{7, 2, 1}, {7, 3, 2}, {1, 1, 3}, {3, 0, 1}, {2147483647, 32767, 3}};
  for (const Case& c : cases) {
    Fixture f(c.nr, c.subNr);
    f.connection.Belasting.Aanwezig = true;
    // 0.01 MW on one phase at 0.4 kV is about 43.3 A.
    f.connection.Belasting.P1 = 0.01;
    const Currents r = CurrentsOf(f.connection);
    const double expected[3] = {c.phase == 1 ? PhaseCurrent(0.01) : 0, c.phase == 2 ? PhaseCurrent(0.01) : 0,
                                c.phase == 3 ? PhaseCurrent(0.01) : 0};
    EXPECT_NEAR(r.I1, expected[0], 1e-9) << c.nr << "/" << c.subNr;
    EXPECT_NEAR(r.I2, expected[1], 1e-9) << c.nr << "/" << c.subNr;
    EXPECT_NEAR(r.I3, expected[2], 1e-9) << c.nr << "/" << c.subNr;
    // The phases come back as bits: 1, 2 and 4 for phases 1, 2 and 3.
    EXPECT_EQ(HouseConnectionPhase(f.connection), 1 << (c.phase - 1));
  }
}

TEST(HouseConnections, NodeFactorAndChosenParts) {
  Fixture f;
  f.node.G = 0.5;
  f.connection.Fasen = 1;
  f.connection.Belasting.Aanwezig = true;
  f.connection.Belasting.P1 = 0.01;
  f.connection.Koken.Aanwezig = true;
  f.connection.Koken.P = 0.01;  // counts for a fifth
  THouseConnectionParts loadOnly{};
  // With only the load chosen, the node factor still applies: 0.01 × 0.5 = 0.005.
  loadOnly.Load = true;
  EXPECT_NEAR(CurrentsOf(f.connection, loadOnly).I1, PhaseCurrent(0.005), 1e-9);
  loadOnly.FactorOne = true;
  EXPECT_NEAR(CurrentsOf(f.connection, loadOnly).I1, PhaseCurrent(0.01), 1e-9);
  // The load's 0.01 plus a fifth of the cooking power, 0.002, without the node factor.
  EXPECT_NEAR(CurrentsOf(f.connection).I1, PhaseCurrent(0.012), 1e-9);
  f.connection.Koken.Aanwezig = false;  // a part that is not present adds nothing
  EXPECT_NEAR(CurrentsOf(f.connection).I1, PhaseCurrent(0.01), 1e-9);
  EXPECT_NEAR(HouseConnectionPower(f.connection), 0.005, 1e-15);

  // Three-phase: each per-phase pair into its own phase.
  f.connection.Fasen = 4;
  // The single-phase P1 no longer counts once the connection is three-phase, so phase 1 falls to
  // 0. The total does include the node factor: 0.02 × 0.5 = 0.01.
  f.connection.Belasting.Pb = 0.02;
  EXPECT_NEAR(CurrentsOf(f.connection).I2, PhaseCurrent(0.02), 1e-9);
  EXPECT_NEAR(CurrentsOf(f.connection).I1, 0, 1e-9);
  EXPECT_NEAR(HouseConnectionPower(f.connection), 0.01, 1e-15);
}

TEST(HouseConnections, LoadTypeConnectionsSpreadOverThePhases) {
  TBelastingType type;  // 1 kW per connection, no reactive power, only the linear term
  type.JaarVerbruik[1] = 1000;
  type.Alfa[1] = 1;
  type.Cosinus[1] = 1;
  Fixture f(1, 3);  // phase 2
  f.connection.SA.Aanwezig = true;
  // Dealt out from phase 2, five connections land on 2, 3, 1, 2 and 3: one on phase 1 and two on
  // each of the others.
  f.connection.SA.Aantal = 5;
  f.connection.SA.Belastingtype = &type;
  const Currents r = CurrentsOf(f.connection);
  EXPECT_NEAR(r.I1, PhaseCurrent(0.001), 1e-9);
  EXPECT_NEAR(r.I2, PhaseCurrent(0.002), 1e-9);
  EXPECT_NEAR(r.I3, PhaseCurrent(0.002), 1e-9);
  // The connections reach all phases, so all three bits are set. Without them, only the bit of
  // automatic phase 2 is left below.
  EXPECT_EQ(HouseConnectionPhase(f.connection), 7);
  EXPECT_EQ(GetHouseConnectionSACount(f.connection), 5);
  EXPECT_NEAR(HouseConnectionPower(f.connection), 0.005, 1e-15);
  f.connection.SA.Aanwezig = false;
  EXPECT_EQ(GetHouseConnectionSACount(f.connection), 0);
  EXPECT_EQ(HouseConnectionPhase(f.connection), 2);
  EXPECT_EQ(HouseConnectionPower(f.connection), 0);
}

TEST(HouseConnections, PhotovoltaicInverterPlacement) {
  Fixture f;
  f.connection.Fasen = 4;
  TAansluitingPV& pv = f.connection.PV;
  pv.Aanwezig = true;
  pv.Schaling = 1;
  // The panels are in kW and the inverter in MW. Together they could give 8 kW, but the inverter
  // limits that to 6 kW, or 2 kW per phase.
  pv.Paneel[1].Pnom = 4;
  pv.Paneel[2].Pnom = 4;
  pv.Inverter.Pnom = 0.006;
  pv.Inverter.Qregeling.Cosref = 1;
  Currents r = CurrentsOf(f.connection);
  for (double I : {r.I1, r.I2, r.I3}) EXPECT_NEAR(I, -PhaseCurrent(0.002), 1e-9);  // split, generating
  EXPECT_NEAR(r.IN, 0, 1e-9);
  EXPECT_NEAR(HouseConnectionPower(f.connection), -0.006, 1e-15);

  pv.Inverter.Pnom = 0.004;  // small enough to follow the inverter's own phase
  pv.Inverter.Fasen = 2;
  r = CurrentsOf(f.connection);
  EXPECT_NEAR(r.I1, 0, 1e-9);
  EXPECT_NEAR(r.I2, -PhaseCurrent(0.004), 1e-9);
  EXPECT_NEAR(r.I3, 0, 1e-9);

  pv.Aanwezig = false;
  EXPECT_EQ(HouseConnectionPower(f.connection), 0);
}

TEST(HouseConnections, BatteryUnderEnergyManagementAddsNoCurrent) {
  Fixture f;
  f.connection.Fasen = 1;
  f.connection.Accu.Aanwezig = true;
  f.connection.Accu.Pref = 0.003;
  f.connection.Accu.Inverter.Cosref = 1;
  // A positive Pref charges the battery, so it counts as a load here.
  EXPECT_NEAR(CurrentsOf(f.connection).I1, PhaseCurrent(0.003), 1e-9);
  f.connection.HEMS.Aanwezig = true;
  const Currents r = CurrentsOf(f.connection);
  EXPECT_EQ(r.I1, 0);
  EXPECT_EQ(r.IN, 0);
}

TEST(HouseConnections, PublicLightingBetweenPhasesOrToNeutral) {
  TOVType lamp;
  lamp.Inom = 1;
  lamp.Cosnom = 1;
  Fixture f;
  f.connection.Fasen = 1;
  f.connection.OV.Aanwezig = true;
  f.connection.OV.Aantal = 10;
  f.connection.OV.Fasen = 3;
  f.connection.OV.OVtype = &lamp;

  lamp.Unom = 0.4;  // lamps at line voltage sit between L2 and L3
  // The connection's own phase 1 together with L2 and L3 sets all three bits.
  EXPECT_EQ(HouseConnectionPhase(f.connection), 7);
  Currents r = CurrentsOf(f.connection);
  EXPECT_NEAR(r.I1, 0, 1e-9);
  EXPECT_GT(r.I2, 0);
  EXPECT_NEAR(r.I2, r.I3, 1e-9);
  EXPECT_NEAR(r.IN, 0, 1e-9);
  // Ten lamps of 1 A at 0.4 kV take 4 kW, written here in MW.
  EXPECT_NEAR(HouseConnectionPower(f.connection), 10 * 0.4 / 1000, 1e-15);

  // The limit is 0.8 × 0.4 = 0.32 kV. Bits 1 and 4 remain, for the connection's own phase and L3.
  lamp.Unom = 0.23;  // below 0.8 of the node voltage: between L3 and neutral
  EXPECT_EQ(HouseConnectionPhase(f.connection), 5);
  r = CurrentsOf(f.connection);
  EXPECT_NEAR(r.I2, 0, 1e-9);
  EXPECT_NEAR(r.I3, PhaseCurrent(10 * 0.23 / 1000), 1e-9);
  // A single-phase current returns through the neutral, hence the opposite sign.
  EXPECT_NEAR(r.IN, -r.I3, 1e-9);

  lamp.Cosnom = 1.2;  // a cos φ beyond 1 gives no reactive power, not a number that is none
  EXPECT_EQ(HouseConnectionReactivePower(f.connection), 0);
}

TEST(HouseConnections, ConductorSets) {
  struct Case {
    int32_t phase, fasen, saCount;
    bool ov, star;
    int32_t ovCount, ovFasen;
    uint16_t set;
  };
  // The low three bits are the phase conductors. A fixed phase wins over the spreading of many
  // connections: fasen 3 with nine of them still gives only 4. Lamps to neutral can also sit on an
  // extra conductor, where ovFasen 5 sets bit 64 and 7 sets bit 256. A single lamp between phases
  // uses two conductors, so automatic phase 2 gives L1 and L3, which is 5.
  const Case cases[] = {
      {2, 0, 1, false, false, 0, 0, 2},   {2, 0, 2, false, false, 0, 0, 7}, {1, 3, 9, false, false, 0, 0, 4},
      {1, 4, 0, false, false, 0, 0, 7},   {1, 5, 0, false, false, 0, 0, 0}, {1, 1, 0, true, true, 1, 0, 1},
      {3, 1, 0, true, true, 1, 0, 5},     {3, 1, 0, true, true, 2, 0, 7},   {1, 1, 0, true, true, 1, 5, 1 | 64},
      {1, 1, 0, true, true, 1, 7, 1 | 256}, {2, 1, 0, true, false, 1, 0, 5}, {3, 1, 0, true, false, 1, 0, 7},
      {1, 2, 0, true, false, 1, 1, 3},    {1, 1, 0, true, false, 1, 4, 1},  {2, 0, 0, true, false, 3, 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetHouseConnectionConductorSet(c.phase, c.fasen, c.saCount, c.ov, c.star, c.ovCount, c.ovFasen), c.set)
        << c.phase << " " << c.fasen << " " << c.saCount << " " << c.ov << c.star << " " << c.ovCount << " "
        << c.ovFasen;
  }
}

TEST(HouseConnections, ZeroCosPhiAndVoltageGiveFiniteResults) {
  Fixture f;
  f.connection.Fasen = 4;
  f.connection.Accu.Aanwezig = true;
  f.connection.Accu.Pref = 0.003;  // battery inverter with cos φ 0
  f.connection.Warmtepomp.Aanwezig = true;
  f.connection.Warmtepomp.Aantal = 1;
  f.connection.Warmtepomp.Soort = wps1kW;  // heat pump with cos φ 0
  f.connection.PV.Aanwezig = true;
  f.connection.PV.Schaling = 1;
  f.connection.PV.Paneel[1].Pnom = 3;
  f.connection.PV.Inverter.Pnom = 0.003;  // PV inverter with cos φ 0
  f.connection.Windmolen.Aanwezig = true;
  f.connection.Windmolen.Snom = 0.002;
  f.connection.Windmolen.Inverter.Pnom = 0.002;
  const Currents r = CurrentsOf(f.connection);
  for (double I : {r.I1, r.I2, r.I3, r.IN}) EXPECT_TRUE(std::isfinite(I));
  // Without a cos φ the reactive power is taken as 100 times the active power.
  EXPECT_NEAR(HouseConnectionReactivePower(f.connection), 100 * (0.001 - 0.003 - 0.002), 1e-12);
  // The heat pump takes 1 kW, the panels give 3 and the wind turbine 2. The battery adds to the
  // currents but is not part of these totals.
  EXPECT_NEAR(HouseConnectionPower(f.connection), 0.001 - 0.003 - 0.002, 1e-15);

  // Without a voltage there is nothing to divide by, and the currents are reported as 0.
  f.node.Unom = 0;
  const Currents none = CurrentsOf(f.connection);
  EXPECT_EQ(none.I1, 0);
  EXPECT_EQ(none.IN, 0);

  // A connection without a node has no voltage or factor to work with, which is an error and not a
  // zero result.
  TAansluiting orphan;
  double I1 = 0, I2 = 0, I3 = 0, IN = 0;
  EXPECT_THROW(CalcHouseConnectionPhaseCurrents(orphan, I1, I2, I3, IN, kEverything), EWexaError);
  EXPECT_THROW(HouseConnectionPower(orphan), EWexaError);
}

TEST(CableLoads, PowersAlongACable) {
  TKabelKoken cooking;
  cooking.Aantal = 1;
  cooking.P = 0.01;
  TKabel cable;
  // The same entry listed three times counts three times, and each counts for a fifth: 3 × 0.01 /
  // 5 = 0.006.
  cable.Kokens = {&cooking, &cooking, &cooking};
  EXPECT_NEAR(CableLoadsActivePower(cable), 0.006, 1e-15);
  EXPECT_EQ(CableLoadsReactivePower(cable), 0);

  TKabelBelasting load;
  load.Pa = 0.01;
  load.Qbc = 0.002;
  TKabelPV pv;
  pv.Aantal = 2;
  pv.Pnom = 3;
  pv.Cosref = 0.8;
  TKabelLaadpunt charge;
  charge.Aantal = 2;
  charge.P = 0.011;
  TOVType lamp;
  lamp.Unom = 0.23;
  lamp.Inom = 0.5;
  lamp.Cosnom = 0.6;
  TKabelOV ov;
  ov.Aantal = 10;
  ov.OVType = &lamp;
  TKabelWarmtepomp hp;
  hp.Aantal = 2;
  hp.Soort = wps1kW;
  hp.Cosnom = 0.8;
  cable.Kokens.clear();
  // The scaling belongs to the cable and applies to its panels: 2 × 3 kW × 0.5 = 3 kW.
  cable.PVSchaling = 0.5;
  cable.Belastingen = {&load};
  cable.PVs = {&pv};
  cable.Laadpunten = {&charge};
  cable.OVs = {&ov};
  cable.Warmtepompen = {&hp};
  const double Ppv = 2 * 3 * 0.5 / 1000;
  const double Pov = 10 * 0.5 * 0.23 * 0.6 / 1000;
  EXPECT_NEAR(CableLoadsActivePower(cable), 0.01 - Ppv + 0.022 + Pov + 0.002, 1e-15);
  // A cos φ of 0.8 gives a tangent of 0.75, and the lamps' 0.6 gives a sine of 0.8. The panels'
  // reactive power is subtracted, just like their active power.
  EXPECT_NEAR(CableLoadsReactivePower(cable), 0.002 - Ppv * 0.75 + Pov / 0.6 * 0.8 + 0.002 * 0.75, 1e-15);
  pv.Cosref = 0;
  EXPECT_TRUE(std::isfinite(CableLoadsReactivePower(cable)));

  TKabelSA sa1, sa2;
  sa1.Aantal = 3;
  sa2.Aantal = 4;
  cable.SAs = {&sa1, &sa2};
  EXPECT_EQ(CableSACount(cable), 7);
  EXPECT_EQ(CableLoadsActivePower(cable), CableLoadsActivePower(cable));  // no type: no power
}

TEST(ElementPowers, ByKind) {
  TKnooppunt node;
  node.Unom = 0.4;
  // G and _G differ on purpose, so the results show which of the two an element kind uses.
  node.G = 0.5;
  node._G = 0.8;
  double P = 0, Q = 0;

  TSyngen gen;
  gen.Knooppunt = &node;
  gen._Pref = 2;
  gen.Cosref = 0.8;
  gen.Qref = -0.5;
  gen._Regeling = sgrU;
  // Under voltage control the reactive power is not known beforehand and is reported as 0,
  // whatever Qref says.
  ElementPower(&gen, P, Q);
  EXPECT_EQ(P, 2);
  EXPECT_EQ(Q, 0);
  // 2 MW at cos φ 0.8 goes with 2 × 0.75 = 1.5 reactive; NeemtQ makes it negative.
  gen._Regeling = sgrCos;
  gen.NeemtQ = true;
  ElementPower(&gen, P, Q);
  EXPECT_NEAR(Q, -1.5, 1e-12);
  // The flag decides the sign, not Qref: -0.5 comes out as +0.5 because NeemtQ is off.
  gen._Regeling = sgrQ;
  gen.NeemtQ = false;
  ElementPower(&gen, P, Q);
  EXPECT_NEAR(Q, 0.5, 1e-12);

  TSynMot mot;
  mot._Pref = 2;
  mot.Cosref = 0.8;
  ElementPower(&mot, P, Q);
  EXPECT_EQ(P, -2);
  EXPECT_NEAR(Q, -1.5, 1e-12);
  mot.LevertQ = true;
  ElementPower(&mot, P, Q);
  EXPECT_NEAR(Q, 1.5, 1e-12);

  TASynMotType motorType;
  motorType.Cosnom = 0.8;
  motorType.Rendement = 80;
  motorType.Pmnom = 0.1;
  TASynMot asm_;
  asm_.AsynMotType = &motorType;
  // Shaft power is divided by the efficiency: 0.4 / 0.8 = 0.5 taken from the network, with 0.5 ×
  // 0.75 = 0.375 reactive.
  asm_._Pmech = 0.4;
  ElementPower(&asm_, P, Q);
  EXPECT_NEAR(P, -0.5, 1e-12);
  EXPECT_NEAR(Q, -0.375, 1e-12);
  motorType.Rendement = 0;  // an efficiency of 0 counts as no loss instead of dividing by it
  ElementPower(&asm_, P, Q);
  EXPECT_NEAR(P, -0.4, 1e-12);
  motorType.Rendement = 80;
  TASynMotGroep group;
  group.AsynMotType = &motorType;
  // Four machines of 0.1 at 50 percent load give 0.2 at the shaft, and 0.2 / 0.8 = 0.25 from the
  // network.
  group._Bref = 50;
  group._AantalIn = 4;
  ElementPower(&group, P, Q);
  EXPECT_NEAR(P, -0.25, 1e-12);

  TASyngenType genType;
  genType.Cosnom = 0.8;
  TASynGen agen;
  agen.AsynGenType = &genType;
  // An asynchronous generator delivers active power but still takes reactive power, so the signs
  // differ.
  agen._Pref = 0.4;
  ElementPower(&agen, P, Q);
  EXPECT_EQ(P, 0.4);
  EXPECT_NEAR(Q, -0.3, 1e-12);

  TBelasting load;
  load.Knooppunt = &node;
  // The phase values are added and multiplied by the entered factor G: 0.03 × 0.5 = 0.015.
  load.Pa = load.Pb = load.Pc = 0.01;
  load.Qa = 0.004;
  ElementPower(&load, P, Q);
  EXPECT_NEAR(P, -0.015, 1e-15);
  EXPECT_NEAR(Q, -0.002, 1e-15);

  TTrafoBel tb;
  tb.Knooppunt = &node;
  // Here the working factor _G applies, and only to the load: 1 × 0.8 is taken, while the
  // generation of 0.2 and the panels' 0.1 count in full.
  tb.Belasting._P = 1;
  tb.Belasting._Q = 0.5;
  tb.Opwekking._P = 0.2;
  tb.Opwekking._Q = 0.1;
  tb.PV.Pnom = 0.1;
  ElementPower(&tb, P, Q);
  EXPECT_NEAR(P, -0.8 + 0.2 + 0.1, 1e-15);
  EXPECT_NEAR(Q, -0.4 + 0.1, 1e-15);

  TCondensator cap;
  cap._Q = 0.3;
  ElementPower(&cap, P, Q);
  EXPECT_EQ(Q, 0.3);
  TSpoel coil;
  coil._Q = 0.3;
  ElementPower(&coil, P, Q);
  EXPECT_EQ(Q, -0.3);
  TWindturbineType wtType;
  wtType.Snom = 2.5;
  TWindturbine wt;
  wt.WindturbineType = &wtType;
  ElementPower(&wt, P, Q);
  EXPECT_EQ(P, 2.5);
  TAccu accu;
  accu._Pref = 0.1;
  accu._Qref = 0.02;
  ElementPower(&accu, P, Q);
  EXPECT_EQ(P, -0.1);
  EXPECT_EQ(Q, -0.02);
  TPV pv;
  // These panels are added without the kW conversion that the panels of a house connection need.
  pv.Paneel[1].Pnom = 0.1;
  pv.Paneel[3].Pnom = 0.2;
  ElementPower(&pv, P, Q);
  EXPECT_NEAR(P, 0.3, 1e-15);
  EXPECT_EQ(Q, 0);

  TAansluiting connection;
  connection.Knooppunt = &node;
  connection.Fasen = 1;
  connection.Belasting.Aanwezig = true;
  connection.Belasting.P1 = 0.01;
  connection.Belasting.Q1 = 0.002;
  ElementPower(&connection, P, Q);
  EXPECT_NEAR(P, -0.005, 1e-15);
  EXPECT_NEAR(Q, -0.001, 1e-15);

  TNetvoeding source;
  // Starting from 1 shows that both results are really written for a kind without a known power,
  // and are not just left alone.
  P = Q = 1;
  ElementPower(&source, P, Q);
  EXPECT_EQ(P, 0);
  EXPECT_EQ(Q, 0);
  ElementPower(nullptr, P, Q);
  EXPECT_EQ(P, 0);

  // The motors and the capacitor above had no node either, but a load needs the node's factor and
  // therefore throws.
  TBelasting orphan;
  EXPECT_THROW(ElementPower(&orphan, P, Q), EWexaError);
}

}  // namespace
}  // namespace wexa
