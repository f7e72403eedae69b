/*
 * Checks how BuildHouseConnectionModel turns the parts of one low-voltage house connection into
 * complex admittances per phase and between phases. Each test fills the TAansluiting inside a
 * House, calls Build with a set of factors and compares the resulting load, PV or battery entries
 * with values worked out by hand. Powers are in MW, with consumption positive and delivery
 * negative, and a load P + jQ is expected as P − jQ over a voltage divisor. That divisor is
 * kStar04 for power on one phase, and kDelta04 for power between two phases or for a three-phase
 * total seen from one phase.
 */
#include "core/calc/aansluitingmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "belastingtesthulp.h"
#include "core/calc/belastingmodel.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa {
namespace {

using belastingtest::ExpectComplexNear;
using belastingtest::ExpectZero;
using belastingtest::kDelta04;
using belastingtest::kStar04;

// Holds the connection, its node and the five result records, so a test sets only the parts it
// needs. The connection points at the node inside the same object, so a copied House would still
// refer to the node of the original. Because node is declared before c, it also outlives c on
// destruction.
struct House {
  TKnooppunt node;
  TAansluiting c;
  RLoad load{};
  RPVW pv{};
  RPVW wind{};
  RAccu accu{};
  RPVW pvpot{};
  // Node 7, SubNr 2: own phase ((7 + 2) mod 3) + 1 = L1; SubNr 3 gives L2, 4 gives L3.
  explicit House(int16_t subNr = 2) {
    belastingtest::MakeLowVoltageNode(node, 7);
    c.Knooppunt = &node;
    c.SubNr = subNr;
    c.Naam = "Dorpsstraat 1";
  }
  // The defaults are neutral: every factor is 1, the harmonic order is 1 and the lighting state is
  // 1, the normal burning state. A test therefore names only the value it varies.
  struct Factors {
    double gen = 1, load = 1, pv = 1, pvpot = 1, laadpuntpot = 1, moment = 0, ov = 1;
    int32_t ovstatus = 1, jaar = 0, h = 1;
  };
  // Results go into the members of this House. Several tests call this twice or more on one object
  // and expect the values of a fresh build, so results must not accumulate between calls.
  void Build(const Factors& f) {
    BuildHouseConnectionModel(c, f.jaar, f.ovstatus, f.gen, f.load, f.pv, f.pvpot, f.laadpuntpot, f.moment, f.ov,
                              f.h, load, pv, wind, accu, pvpot);
  }
  void Build() { Build(Factors{}); }
};

TEST(HouseConnectionModel, SinglePhaseDwellingLoadLandsOnTheOwnPhase) {
  struct Case {
    int16_t subNr;
    int8_t fasen;
    int phase;
  };
  // Fasen 0 falls back on the own phase derived from SubNr, while 2 and 3 name the phase directly
  // and override it: SubNr 2 with Fasen 3 lands on L3, not L1. Expected phase 0 matches no p in
  // the loop, so Fasen 5 must leave all three phase entries zero.
  const Case cases[] = {{2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {2, 3, 3}, {2, 2, 2}, {2, 5, 0}};
  for (const Case& k : cases) {
    House h(k.subNr);
    h.c.Fasen = k.fasen;
    h.c.Belasting.Aanwezig = true;
    h.c.Belasting.GedragSoort = bgI;
    h.c.Belasting.P1 = 0.003;
    h.c.Belasting.Q1 = 0.001;
    h.Build();
    const TComplex y = TComplex{0.003, -0.001} / kStar04;
    const TComplex got[3] = {h.load.Ya[bgI], h.load.Yb[bgI], h.load.Yc[bgI]};
    for (int p = 1; p <= 3; ++p) {
      if (p == k.phase)
        ExpectComplexNear(got[p - 1], y, 1e-12, "placed");
      else
        ExpectZero(got[p - 1], "elsewhere");
    }
    // Tolerance 0 demands an exact match: after the build the working value equals the nominal
    // one.
    ExpectComplexNear(h.load.Ya_act[bgI], h.load.Ya[bgI], 0, "working entry");
  }
}

TEST(HouseConnectionModel, GenerationFactorFollowsTheSignAndTheReversal) {
  struct Case {
    bool reversed;
    double factor;
  };
  // A negative P counts as generation and takes the generation factor 0.5. With PiektOmgekeerd set
  // it takes the load factor 2 instead. The sign of P stays negative in both cases.
  for (const Case& k : {Case{false, 0.5}, Case{true, 2.0}}) {
    House h;
    h.c.Belasting.Aanwezig = true;
    h.c.Belasting.GedragSoort = bgS;
    h.c.Belasting.P1 = -0.002;
    h.c.Belasting.PiektOmgekeerd = k.reversed;
    House::Factors f;
    f.gen = 0.5;
    f.load = 2;
    h.Build(f);
    EXPECT_NEAR(h.load.Ya[bgS].re, -0.002 / kStar04 * k.factor, 1e-12) << k.reversed;
  }
  // Other generation is delivered: a positive P becomes a negative load at the generation factor.
  House h;
  h.c.Fasen = 4;
  h.c.Opwekking.Aanwezig = true;
  h.c.Opwekking.GedragSoort = bgS;
  h.c.Opwekking.Pb = 0.002;
  h.c.Opwekking.Qb = 0.001;
  h.c.Opwekking.Pac = 0.003;
  House::Factors f;
  f.gen = 0.5;
  f.load = 2;
  h.Build(f);
  // The factor 0.5 applies, not the load factor 2, and both parts change sign: P − jQ = 0.002 −
  // 0.001j becomes −0.002 + 0.001j.
  ExpectComplexNear(h.load.Yb[bgS], TComplex{-0.002, 0.001} * (0.5 / kStar04), 1e-12);
  ExpectComplexNear(h.load.Yac[bgS], TComplex{-0.003, 0} * (0.5 / kDelta04), 1e-12);
}

TEST(HouseConnectionModel, LoadTypeCountIsSpreadFromTheOwnPhaseAndStored) {
  struct Case {
    int16_t subNr;
    int16_t aantal;
    int16_t l1, l2, l3;
  };
  // SubNr 3: own phase L2; SubNr 4: L3.
  const Case cases[] = {{3, 10, 3, 4, 3}, {4, 2, 1, 0, 1}};
  for (const Case& k : cases) {
    House h(k.subNr);
    TBelastingType type;
    type.Alfa[1] = 1;
    type.JaarVerbruik[1] = 1000;  // 1 kW per house
    type.Cosinus[1] = 1;
    h.c.SA.Aanwezig = true;
    h.c.SA.Aantal = k.aantal;
    h.c.SA.Belastingtype = &type;
    h.Build();
    EXPECT_EQ(h.c.SA.AantalPerFase[1], k.l1);
    EXPECT_EQ(h.c.SA.AantalPerFase[2], k.l2);
    EXPECT_EQ(h.c.SA.AantalPerFase[3], k.l3);
    // The type works in kW where the other parts use MW, hence the extra 1000 in the divisor.
    EXPECT_NEAR(h.load.Ya[bgI].re, k.l1 / (0.16 * 1000 / 3), 1e-12) << "kW: constant current";
    EXPECT_NEAR(h.load.Yb[bgI].re, k.l2 / (0.16 * 1000 / 3), 1e-12);
    // type is declared after h and so is destroyed first; clearing the pointer keeps h from
    // referring to a dead object.
    h.c.SA.Belastingtype = nullptr;
  }
}

TEST(HouseConnectionModel, PublicLightingByLampVoltageAndState) {
  TOVType lamp;
  lamp.Inom = 0.4;
  lamp.Iontsteek = 1.0;
  lamp.Cosnom = 0.6;
  struct Case {
    double lampUnom;
    int32_t status;
    double current;
    bool between;
  };
  // State 1 gives Inom times the lighting factor, 0.4 × 0.5 = 0.2 A per lamp. State 2 gives the
  // ignition current of 1.0 A without that factor, and state 0 gives no current. The lamp voltage
  // selects the connection: with Fasen 3, a 0.32 kV lamp sits between L2 and L3 and a 0.23 kV lamp
  // between L3 and neutral.
  const Case cases[] = {{0.32, 1, 0.4 * 0.5, true}, {0.23, 1, 0.4 * 0.5, false}, {0.23, 2, 1.0, false},
                        {0.23, 0, 0, false}};
  for (const Case& k : cases) {
    House h;
    lamp.Unom = k.lampUnom;
    h.c.OV.Aanwezig = true;
    h.c.OV.Aantal = 2;
    h.c.OV.Fasen = 3;
    h.c.OV.OVtype = &lamp;
    House::Factors f;
    f.ovstatus = k.status;
    f.ov = 0.5;
    h.Build(f);
    // 0.8 is the sine that belongs to Cosnom 0.6, and 2 is the number of lamps. At 0.2 A each this
    // gives 0.24 + 0.32j A, which is then divided by the voltage across the lamp.
    const TComplex I = TComplex{0.6, 0.8} * (2 * k.current);
    if (k.between) {
      ExpectComplexNear(h.load.Ybc[bgI], I / 400.0, 1e-12, "between L2 and L3");
      ExpectZero(h.load.Yc[bgI]);
    } else {
      ExpectComplexNear(h.load.Yc[bgI], I / (400.0 / std::numbers::sqrt3), 1e-12, "L3 to N");
      ExpectZero(h.load.Ybc[bgI]);
    }
  }
}

TEST(HouseConnectionModel, CookingChargingAndHeatPumpParts) {
  struct Case {
    double loadFactor;
    double cooking;  // expected conductance of cooking on L1
  };
  // Cooking counts only once the load factor is high enough: 0.695 gives nothing, while 0.7 gives
  // 0.2 × 0.01 × 0.7 = 0.0014 MW.
  for (const Case& k : {Case{0.695, 0}, Case{0.7, 0.2 * 0.01 * 0.7 / kStar04}}) {
    House h;
    h.c.Koken.Aanwezig = true;
    h.c.Koken.P = 0.01;
    House::Factors f;
    f.load = k.loadFactor;
    h.Build(f);
    EXPECT_NEAR(h.load.Ya[bgI].re, k.cooking, 1e-12) << k.loadFactor;
  }

  House h;
  h.c.Fasen = 4;
  h.c.Laadpunt.Aanwezig = true;
  h.c.Laadpunt.P = 0.011;
  h.c.Laadpunt.V = 5000;  // the kind decides: 5000 × 0.0004083 / 1000 MW, not P
  h.c.Warmtepomp.Aanwezig = true;
  h.c.Warmtepomp.Aantal = 2;
  h.c.Warmtepomp.Soort = wps1kW;
  h.c.Warmtepomp.Cosnom = 0.8;
  h.Build();
  const double laadpunt = 5000 * 0.0004083 / 1000;
  for (const auto* y : {&h.load.Ya, &h.load.Yb, &h.load.Yc}) {
    ExpectComplexNear((*y)[bgI], {laadpunt / kDelta04, 0}, 1e-12, "charging point, a third per phase");
    // Two pumps of 1 kW make 0.002 MW, and a power factor of 0.8 adds Q = 0.75 × P = 0.0015 MW.
    ExpectComplexNear((*y)[bgS], TComplex{0.002, -0.0015} / kDelta04, 1e-12, "heat pump");
  }
}

TEST(HouseConnectionModel, SmallInverterOfAThreePhaseConnectionFeedsItsOwnPhase) {
  struct Case {
    double pnom;
    int8_t inverterFasen;
    bool threePhase;
  };
  // The limit lies at 5 kW with a small margin, so 0.005001 still counts as small and feeds only
  // the phase in Inverter.Fasen, here L2, although SubNr 2 would give L1. At 0.0051 that setting
  // is ignored and the power is spread over all three phases.
  const Case cases[] = {{0.005001, 2, false}, {0.0051, 2, true}};
  for (const Case& k : cases) {
    House h;
    h.c.Fasen = 4;
    h.c.PV.Aanwezig = true;
    h.c.PV.Schaling = 1000;
    h.c.PV.Paneel[1].Pnom = 0.004;
    h.c.PV.Inverter.Pnom = k.pnom;
    h.c.PV.Inverter.Fasen = k.inverterFasen;
    h.c.PV.Inverter.Uuit = 0.44;
    h.c.PV.Inverter.Qregeling.Cosref = 1;
    h.Build();
    EXPECT_TRUE(h.pv.aan);
    EXPECT_EQ(h.pv.Uuit, 0.44);
    EXPECT_EQ(h.pv.InverterRendement, 100) << "no efficiency curve: lossless";
    if (k.threePhase) {
      for (TComplex y : {h.pv.Ya_act, h.pv.Yb_act, h.pv.Yc_act}) ExpectComplexNear(y, {-0.004 / kDelta04, 0}, 1e-12);
    } else {
      ExpectZero(h.pv.Ya_act);
      ExpectComplexNear(h.pv.Yb_act, {-0.004 / kStar04, 0}, 1e-12);
      ExpectZero(h.pv.Yc_act);
    }
  }
}

TEST(HouseConnectionModel, QOfPWithNoPowerNoReactivePower) {
  House h;
  h.c.PV.Aanwezig = true;
  h.c.PV.Schaling = 1000;
  // 0.00005 / 0.01 is 0.5 % of the inverter rating. With GeenPgeenQ set, the curve is then skipped
  // and Q is zero; without it the same power gives Q = −0.101 × 0.01 = −0.00101.
  h.c.PV.Paneel[1].Pnom = 0.00005;  // below 1 % of the inverter
  h.c.PV.Inverter.Pnom = 0.01;
  h.c.PV.Inverter.Qregeling.Taktiek = 2;
  h.c.PV.Inverter.Qregeling.GeenPgeenQ = true;
  h.c.PV.Inverter.Qregeling.Curve.Input = {{{0, 0.5, 1, 0, 0}}};
  h.c.PV.Inverter.Qregeling.Curve.Output_pu = {{{-0.1, -0.2, -0.3, 0, 0}}};
  h.Build();
  ExpectComplexNear(h.pv.Ya, {-0.00005 / kStar04, 0}, 1e-15, "no reactive power");
  h.c.PV.Inverter.Qregeling.GeenPgeenQ = false;
  h.Build();
  // Q(P) at P / Pnom = 0.005: interpolated between (0, -0.1) and (0.5, -0.2).
  const double Q = (-0.1 - 0.1 * 0.005 / 0.5) * 0.01;
  ExpectComplexNear(h.pv.Ya, TComplex{-0.00005, Q} / kStar04, 1e-12);
}

// The battery of a connection with PV behind the meter and the home energy management.
struct BatteryHouse : House {
  BatteryHouse() {
    c.Accu.Aanwezig = true;
    c.Accu.Capaciteit = 0.01;
    c.Accu.Crate = 0.5;
    c.Accu.Pref = 0.003;
    c.Accu.SoC = 50;
    c.Accu.Inverter.Pnom = 0.004;
    c.Accu.Inverter.Cosref = 1;
  }
};

TEST(HouseConnectionModel, BatteryStateOfChargeLimits) {
  struct Case {
    double pref;
    double soc;
    double P;
  };
  // Positive Pref charges and negative Pref discharges. Charging is still allowed at exactly 90 %
  // and discharging at exactly 10 %; just beyond those limits the power drops to zero. The last
  // two cases clip 6 kW to the 4 kW inverter in either direction.
  const Case cases[] = {{0.003, 90, 0.003}, {0.003, 90.1, 0}, {-0.003, 10, -0.003},
                        {-0.003, 9.9, 0},   {0.006, 50, 0.004}, {-0.006, 50, -0.004}};
  for (const Case& k : cases) {
    BatteryHouse h;
    h.c.Accu.Pref = k.pref;
    h.c.Accu.SoC = k.soc;
    h.Build();
    EXPECT_NEAR(h.accu.Ya_act.re, k.P / kStar04, 1e-12) << k.pref << " at " << k.soc << " %";
  }
}

TEST(HouseConnectionModel, PVAndBatteryBehindTheMeterWithEnergyManagement) {
  // 2 kW dwelling load, 6 kW of panels on a 5 kW inverter, all on L1; the battery takes the
  // surplus of 3 kW (its own limit Capaciteit × Crate = 5 kW, inverter 4 kW).
  BatteryHouse h;
  h.c.Belasting.Aanwezig = true;
  h.c.Belasting.GedragSoort = bgS;
  h.c.Belasting.P1 = 0.002;
  h.c.PV.Aanwezig = true;
  h.c.PV.Schaling = 1000;
  h.c.PV.Paneel[1].Pnom = 0.006;
  h.c.PV.Inverter.Pnom = 0.005;
  h.c.PV.Inverter.Qregeling.Cosref = 1;
  h.c.HEMS.Aanwezig = true;
  h.c.HEMS.Regime = hrEigenStroomEerst;
  h.Build();
  ExpectComplexNear(h.load.Ya[bgS], {0.002 / kStar04, 0}, 1e-12, "dwelling");
  ExpectComplexNear(h.pv.Ya_act, {-0.005 / kStar04, 0}, 1e-12, "PV limited to its inverter");
  ExpectComplexNear(h.accu.Ya_act, {0.003 / kStar04, 0}, 1e-12, "battery charges the surplus");
  ExpectZero(h.accu.Yb_act);

  // Feed in first: the surplus minus 50 % of the installed 6 kW leaves nothing to charge.
  h.c.HEMS.Regime = hrEerstTerugleveren;
  // The share is taken of the 6 kW of panels, not of the 5 kW the inverter lets through: 3 − 0.5 ×
  // 6 = 0, whereas 2.5 kW would leave 0.5 kW to charge.
  h.c.HEMS.Parameter[0] = 50;
  h.Build();
  ExpectComplexNear(h.accu.Ya_act, ComplexZero, 1e-12, "feeds in first");
  // Without management the battery follows its Pref.
  h.c.HEMS.Aanwezig = false;
  h.Build();
  ExpectComplexNear(h.accu.Ya_act, {0.003 / kStar04, 0}, 1e-12);
}

TEST(HouseConnectionModel, NightChargingByTheHourOfTheMoment) {
  struct Case {
    double moment;
    double P;
  };
  // A surplus-free house: without the night rule P = 0; at night Capaciteit × Crate × Parameter[2].
  const double day = 45000;  // a date
  // The night begins after 23:00: 23.5 h charges at 0.01 × 0.5 × 0.6 = 0.003 MW, while 23.0 h does
  // not. 3:00 still belongs to the night, and so does the hour 0 that a plain moment number
  // yields.
  const Case cases[] = {{day + 23.5 / 24, 0.01 * 0.5 * 0.6}, {day + 23.0 / 24, 0}, {day + 3.0 / 24, 0.003},
                        {12, 0.003}};  // a moment number: hour 0
  for (const Case& k : cases) {
    BatteryHouse h;
    h.c.HEMS.Aanwezig = true;
    h.c.HEMS.Regime = hrDesNachtsOpladen;
    h.c.HEMS.Parameter[2] = 0.6;
    House::Factors f;
    f.moment = k.moment;
    h.Build(f);
    EXPECT_NEAR(h.accu.Ya_act.re, k.P / kStar04, 1e-9) << k.moment;
  }
}

TEST(HouseConnectionModel, HarmonicOrderScalesEveryReactance) {
  House h;
  h.c.Belasting.Aanwezig = true;
  h.c.Belasting.GedragSoort = bgY;
  h.c.Belasting.P1 = 0.002;
  h.c.Belasting.Q1 = 0.001;
  House::Factors f;
  f.h = 5;
  h.Build(f);
  TComplex expected = TComplex{0.002, -0.001} / kStar04;
  // The helper changes expected in place. Since the reference value uses it too, this test covers
  // that the build applies the scaling for order 5, not the formula itself.
  ScaleReactanceByHarmonic(expected, 5);
  ExpectComplexNear(h.load.Ya[bgY], expected, 1e-12);
}

TEST(HouseConnectionModel, ZeroPowerFactorGivesTheDocumentedFallbackNotInfinity) {
  House h;
  h.c.Warmtepomp.Aanwezig = true;
  h.c.Warmtepomp.Aantal = 1;
  h.c.Warmtepomp.Soort = wps1kW;
  h.c.Warmtepomp.Cosnom = 0;
  h.Build();
  EXPECT_TRUE(std::isfinite(h.load.Ya[bgS].im));
  // The ratio Q / P is infinite at power factor 0, so a fixed 100 × P replaces it: 100 × 0.001 =
  // 0.1 MW of reactive power.
  EXPECT_NEAR(h.load.Ya[bgS].im, -100 * 0.001 / kStar04, 1e-9);
}

// A load cannot become an admittance without a nominal voltage, so the build must stop with a data
// error carrying the connection's Naam. A connection with no parts present needs no voltage and
// must build without an exception, with its PV left off.
TEST(HouseConnectionModel, NodeWithoutNominalVoltageStopsWithTheConnectionNamed) {
  House h;
  h.node.Unom = 0;
  h.c.Belasting.Aanwezig = true;
  h.c.Belasting.P1 = 0.002;
  belastingtest::ExpectDataErrorNaming([&] { h.Build(); }, "Dorpsstraat 1");
  House empty;
  empty.node.Unom = 0;
  EXPECT_NO_THROW(empty.Build());
  EXPECT_FALSE(empty.pv.aan);
}

}  // namespace
}  // namespace wexa
