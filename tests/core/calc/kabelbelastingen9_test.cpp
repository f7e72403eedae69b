/*
 * Checks how loads along a cable become admittances at its two end nodes. Typically a test sets up
 * a cable and one kind of load, calls a builder with scaling factors and reads both end records.
 * The position divides the load between the ends, and the behaviour (bgY, bgI or bgS) selects the
 * entry within a record. The house builder also takes a phase counter by reference, which carries
 * the rotation from one call to the next.
 */
#include "core/calc/kabelbelastingen9.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "belastingtesthulp.h"
#include "core/calc/belastingmodel.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa {
namespace {

using belastingtest::ExpectComplexNear;
using belastingtest::ExpectZero;
using belastingtest::kDelta04;
using belastingtest::kStar04;

// A later build into the same Ends replaces the entries it writes instead of adding to them; the
// PV, cooking and charging tests rely on this.
struct Ends {
  RLoad first{};
  RLoad second{};
};

TEST(CableLoads, PositionSharesTheLoadBetweenTheEnds) {
  struct Case {
    int16_t afstand;
    double s1;
    double s2;
  };
  // Afstand is a percentage from the first end: 25 leaves 0.75 of the load there and puts 0.25 at
  // the second.
  const Case cases[] = {{0, 1, 0}, {25, 0.75, 0.25}, {100, 0, 1}};
  for (const Case& c : cases) {
    belastingtest::TestCable t;
    TKabelBelasting load;
    load.Afstand = c.afstand;
    load.G = 1;
    load.GedragSoort = bgY;
    load.Pa = 0.01;
    load.Pbc = 0.02;
    load.Qbc = 0.01;
    Ends e;
    BuildCableLoadModel(load, t.cable, 0, 1, 1, 0, 1, e.first, e.second);
    EXPECT_NEAR(e.first.Ya[bgY].re, 0.01 / kStar04 * c.s1, 1e-12) << c.afstand;
    EXPECT_NEAR(e.second.Ya[bgY].re, 0.01 / kStar04 * c.s2, 1e-12) << c.afstand;
    // Consumed reactive power becomes a negative imaginary part, so Qbc = 0.01 shows as -0.01.
    ExpectComplexNear(e.first.Ybc[bgY], TComplex{0.02, -0.01} * (c.s1 / kDelta04), 1e-12);
    ExpectComplexNear(e.second.Ybc[bgY], TComplex{0.02, -0.01} * (c.s2 / kDelta04), 1e-12);
  }
}

TEST(CableLoads, PlainLoadChoosesItsFactorBySignWithoutReversal) {
  belastingtest::TestCable t;
  TKabelBelasting load;
  load.G = 0.8;
  load.GedragSoort = bgS;
  load.Pa = -0.01;
  load.Pb = 0.01;
  Ends e;
  // The factor 0.5 applies to the negative load and 2 to the positive one: -0.01 × 0.5 × 0.8 =
  // -0.004 and 0.01 × 2 × 0.8 = 0.016.
  BuildCableLoadModel(load, t.cable, 0, 0.5, 2, 0, 1, e.first, e.second);
  EXPECT_NEAR(e.first.Ya[bgS].re, -0.01 / kStar04 * 0.5 * 0.8, 1e-12);
  EXPECT_NEAR(e.first.Yb[bgS].re, 0.01 / kStar04 * 2 * 0.8, 1e-12);
  ExpectComplexNear(e.first.Yb_act[bgS], e.first.Yb[bgS], 0, "working entry");
}

TEST(CableLoads, HousesRotateOverThePhases) {
  Array<int32_t, 1, 3> counts{};
  uint8_t r = 1;
  // From L1, five houses go to L1, L2, L3, L1, L2, and r is left on L3 for the next house.
  SpreadOverPhases(5, r, counts);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(r, 3);
  // The counts are replaced, not added to: four houses from L3 go to L3, L1, L2, L3.
  SpreadOverPhases(4, r, counts);
  EXPECT_EQ(counts[3], 2) << "the next spread starts on L3";
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(r, 1);
  SpreadOverPhases(-2, r, counts);
  EXPECT_EQ(counts[1] + counts[2] + counts[3], 0);
  EXPECT_EQ(r, 1);
}

struct SAFixture {
  belastingtest::TestCable t;
  TBelastingType type;
  TKabelSA sa;
  SAFixture(double jaarVerbruik, double cosinus) {
    type.Alfa[1] = 1;
    type.JaarVerbruik[1] = jaarVerbruik;  // Alfa × |W| / 1000 kW per house
    type.Cosinus[1] = cosinus;
    // Points into this same fixture, so a copied fixture would still refer to the type of the
    // original.
    sa.Belastingtype = &type;
  }
};

TEST(CableLoads, LoadTypeHousesConsumeAtConstantCurrentAndGenerateAtConstantPower) {
  // Five houses of 2 kW each spread from L1: L1 and L2 two houses, L3 one.
  SAFixture f(2000, 0.9);
  f.sa.Aantal = 5;
  f.sa.Afstand = 50;
  Ends e;
  uint8_t counter = 1;
  BuildCableSAModel(f.sa, f.t.cable, 0, 1, 1, 0, 1, counter, e.first, e.second);
  EXPECT_EQ(f.sa.AantalPerFase[1], 2);
  EXPECT_EQ(f.sa.AantalPerFase[2], 2);
  EXPECT_EQ(f.sa.AantalPerFase[3], 1);
  EXPECT_EQ(counter, 3);
  const double P = 4;  // kW on L1
  const double Q = P * std::sqrt(1 - 0.81) / 0.9;
  // The 0.5 is the share of the first end at position 50. The 0.16 is 0.4 kV squared, times 1000
  // because P and Q are in kW here.
  ExpectComplexNear(e.first.Ya[bgI], TComplex{P, -Q} * (0.5 / (0.16 * 1000 / 3)), 1e-12, "L1 consumes");
  ExpectZero(e.first.Ya[bgS]);

  // A negative yearly use means generation, which goes to bgS instead of bgI: three houses of 2 kW
  // on L2 give -6 kW, before the factor 0.5.
  SAFixture g(-2000, 1);
  g.sa.Aantal = 3;
  g.sa.Fasen = 2;
  Ends e2;
  BuildCableSAModel(g.sa, g.t.cable, 0, 0.5, 1, 0, 1, counter, e2.first, e2.second);
  EXPECT_EQ(counter, 3) << "houses on a given phase do not move the counter";
  EXPECT_NEAR(e2.first.Yb[bgS].re, -6 * 0.5 / (0.16 * 1000 / 3), 1e-12) << "generation factor";
  ExpectZero(e2.first.Yb[bgI]);
  ExpectZero(e2.first.Ya[bgS]);
}

TEST(CableLoads, HousesEarthThePEConductor) {
  struct Case {
    bool woningAarding;
    bool earthData;
    double ra;
    double g;
  };
  // Four houses of 20 ohm in parallel give 4 / 20 = 0.2 S. A resistance of 0 cannot be inverted
  // and counts as 1e8 S per house. Without house earthing on the cable, or without r_a in the load
  // type, nothing is connected.
  const Case cases[] = {{true, true, 0, 4e8}, {true, true, 20, 0.2}, {false, true, 20, 0}, {true, false, 20, 0}};
  for (const Case& c : cases) {
    SAFixture f(2000, 1);
    f.t.cable.WoningAarding = c.woningAarding;
    f.t.cable.WoningRa = c.ra;
    if (c.earthData) f.t.type.r_a = 0.3;
    f.sa.Aantal = 4;
    f.sa.Afstand = 25;
    T9Complex first{};
    T9Complex second{};
    first[1] = {5, 5};
    BuildCableHouseEarthing(f.sa, f.t.cable, first, second);
    ExpectZero(first[1], "cleared");
    // The tolerance grows with the conductance, because near 3e8 a double cannot resolve 1e-9.
    EXPECT_NEAR(first[gcPE].re, c.g * 0.75, 1e-9 * (1 + c.g));
    EXPECT_NEAR(second[gcPE].re, c.g * 0.25, 1e-9 * (1 + c.g));
    EXPECT_EQ(first[gcPE].im, 0.0);
  }
}

TEST(CableLoads, PublicLightingByStateAndLampVoltage) {
  TOVType lamp;
  lamp.Inom = 0.5;
  lamp.Iontsteek = 1.2;
  lamp.Cosnom = 0.8;
  struct Case {
    double lampUnom;
    int32_t status;
    int8_t fasen;
    double current;  // per lamp, A
    bool between;
  };
  const Case cases[] = {
      {0.23, 1, 1, 0.5 * 0.5, false},  // burning, scaled by the lighting factor
      {0.23, 2, 1, 1.2, false},        // igniting: not scaled
      {0.23, 0, 1, 0, false},          // off
      {0.32, 1, 1, 0.5 * 0.5, true},   // 0.32 >= 0.8 × 0.4: between phases
  };
  for (const Case& c : cases) {
    belastingtest::TestCable t;
    lamp.Unom = c.lampUnom;
    TKabelOV ov;
    ov.Aantal = 3;
    ov.Fasen = c.fasen;
    ov.OVType = &lamp;
    Ends e;
    BuildCableOVModel(ov, t.cable, c.status, 0.5, 1, e.first, e.second);
    const TComplex I = TComplex{0.8, 0.6} * (3 * c.current);
    // Amperes over volts gives siemens, the same unit as MW over kV². The divisor is the voltage
    // across the lamp: 400 V between phases, 400 / √3 to neutral.
    const TComplex expected = c.between ? I / 400.0 : I / (400.0 / std::numbers::sqrt3);
    ExpectComplexNear(c.between ? e.first.Yab[bgI] : e.first.Ya[bgI], expected, 1e-12);
    if (c.between) ExpectZero(e.first.Ya[bgI]);
  }
}

TEST(CableLoads, PVWithoutDateTimeUsesItsPeakPower) {
  belastingtest::TestCable t;
  t.cable.PVSchaling = 1000;  // per mille
  TKabelPV pv;
  pv.Aantal = 2;
  pv.Pnom = 0.004;
  pv.Cosref = 1;
  pv.Fasen = 3;
  Ends e;
  uint8_t counter = 1;
  // Both moments must give the same 2 × 0.004 × 0.5 = 0.004 MW, delivered on L3.
  for (double moment : {0.0, 1000.0}) {
    BuildCablePVModel(pv, t.cable, 1, 0.5, moment, counter, e.first, e.second);
    ExpectComplexNear(e.first.Yc[bgS], {-0.004 * 2 * 0.5 / kStar04, 0}, 1e-12);
    ExpectZero(e.first.Ya[bgS]);
  }
}

TEST(CableLoads, CookingOnlyAboveTheThreshold) {
  belastingtest::TestCable t;
  TKabelKoken koken;
  koken.Aantal = 3;
  koken.P = 0.004;
  Ends e;
  BuildCableCookingModel(koken, t.cable, 1, 0.695, e.first, e.second);
  ExpectZero(e.first.Yab[bgS], "at 0.695 nothing");
  BuildCableCookingModel(koken, t.cable, 1, 0.7, e.first, e.second);
  // The 0.012 MW is split over three phase pairs and still multiplied by the factor 0.7, so
  // passing the threshold does not switch to full power.
  const double y = 3 * 0.004 / 3 * 0.2 * 0.7 / kDelta04;
  for (TComplex v : {e.first.Yab[bgS], e.first.Yac[bgS], e.first.Ybc[bgS]}) ExpectComplexNear(v, {y, 0}, 1e-12);
}

TEST(CableLoads, HeatPumpsAndChargingPointsLieBetweenThePhases) {
  belastingtest::TestCable t;
  TKabelWarmtepomp wp;
  wp.Aantal = 3;
  wp.Soort = wps1kW;  // one kW per dwelling
  wp.Cosnom = 0.8;
  Ends e;
  BuildCableHeatPumpModel(wp, t.cable, 1, 1, 0, e.first, e.second);
  // Three dwellings of 1 kW make 0.003 MW, and cos phi 0.8 adds 0.00225 Mvar.
  const double P = 0.003;
  const double Q = P * 0.6 / 0.8;
  ExpectComplexNear(e.first.Ybc[bgS], TComplex{P, -Q} / 3.0 / kDelta04, 1e-12);

  TKabelLaadpunt lp;
  lp.Aantal = 2;
  lp.P = 0.011;
  BuildCableChargePointModel(lp, t.cable, 1, 0.5, 0, e.first, e.second);
  ExpectComplexNear(e.first.Yab[bgS], {0.022 / 3 * 0.5 / kDelta04, 0}, 1e-12, "by power");
  // Once V is set it takes the place of P: 2 × 0.0004083 × 11000 / 1000 = 0.00898 MW instead of
  // 0.022.
  lp.V = 11000;
  BuildCableChargePointModel(lp, t.cable, 1, 1, 0, e.first, e.second);
  ExpectComplexNear(e.first.Yab[bgS], {2 * 0.0004083 * 11000 / 1000 / 3 / kDelta04, 0}, 1e-12, "by kind");
}

TEST(CableLoads, NodeWithoutNominalVoltageStopsWithTheCableNamed) {
  belastingtest::TestCable t;
  t.cable.Naam = "K17";
  t.second.Unom = 0;
  TKabelBelasting load;
  load.G = 1;
  load.Pa = 0.01;
  load.Afstand = 0;  // nothing at the second end: nothing to divide there
  Ends e;
  EXPECT_NO_THROW(BuildCableLoadModel(load, t.cable, 0, 1, 1, 0, 1, e.first, e.second));
  // Now 40 % of the load lands at the node with zero voltage, so the build must end in a data
  // error that carries the cable's name.
  load.Afstand = 40;
  belastingtest::ExpectDataErrorNaming([&] { BuildCableLoadModel(load, t.cable, 0, 1, 1, 0, 1, e.first, e.second); }, "K17");
}

}  // namespace
}  // namespace wexa
