/*
 * Checks how inverter control turns a measured voltage into active and reactive power, and how
 * that reaches the admittances of the load flow. The first tests call the control functions
 * directly; the later ones build a model record, pass phase voltages to an update function and
 * compare the rewritten admittances. The build has to come first, because an update adjusts an
 * existing record. Powers are in MW and Mvar, and delivered power gives a negative real part.
 */
#include "core/calc/invertermodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "belastingtesthulp.h"
#include "core/calc/aansluitingmodel.h"
#include "core/calc/belastingupdate.h"
#include "core/calc/pvaccumodel.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"

namespace wexa {
namespace invertermodel_test {
namespace {

using belastingtest::ExpectComplexNear;
using belastingtest::ExpectZero;
using belastingtest::kDelta04;
using belastingtest::kStar04;

constexpr TComplex kZero = ComplexZero;

// Phase-to-neutral voltages of the given moduli at 0, -120 and 120 degrees.
struct Voltages {
  TComplex V1, V2, V3;
  Voltages(double a, double b, double c)
      : V1{a, 0}, V2{-0.5 * b, -b * std::numbers::sqrt3 / 2}, V3{-0.5 * c, c * std::numbers::sqrt3 / 2} {}
  // One argument is per unit, three are volts: Voltages(1.1) puts about 254 V on each phase, while
  // Voltages(240, 235, 230) is taken literally.
  explicit Voltages(double pu) : Voltages(Phase(pu), Phase(pu), Phase(pu)) {}
  static double Phase(double pu) { return pu * 400 / std::numbers::sqrt3; }
};

TEST(InverterTerminalVoltage, PerUnitOfOnePhaseOrOfTheMeanOfThree) {
  const Voltages v(240, 235, 230);
  EXPECT_NEAR(InverterTerminalVoltagePU(InverterThreePhase, v.V1, v.V2, v.V3, kZero, 0.4), 1.0176, 1e-4);
  EXPECT_NEAR(InverterTerminalVoltagePU(2, v.V1, v.V2, v.V3, kZero, 0.4), std::numbers::sqrt3 * 235 / 400, 1e-12);
  // The fifth argument is the neutral voltage, which is subtracted first: 240 - 10 leaves 230 V on
  // L1.
  EXPECT_NEAR(InverterTerminalVoltagePU(1, v.V1, v.V2, v.V3, TComplex{10, 0}, 0.4), std::numbers::sqrt3 * 230 / 400,
              1e-12);
  EXPECT_EQ(InverterTerminalVoltagePU(0, v.V1, v.V2, v.V3, kZero, 0.4), 1.0);
}

TEST(InverterControl, ActiveLimitAndReactiveRules) {
  TPCurve p;
  p.Input = {{{1.0, 1.1, 0, 0, 0}}};
  p.Output = {{{1.0, 0.5, 0, 0, 0}}};
  // Rule 0 caps 0.02 at the rating. Rule 1 reads the curve at 1.05 pu, halfway from 1.0 to 0.5,
  // and caps at 0.75 × 0.01 = 0.0075. Rule 5 lets 0.02 through, even above the rating.
  EXPECT_DOUBLE_EQ(LimitInverterActivePower(0, p, 0.02, 0.01, 1.0), 0.01);
  EXPECT_DOUBLE_EQ(LimitInverterActivePower(1, p, 0.008, 0.01, 1.05), 0.0075);
  EXPECT_DOUBLE_EQ(LimitInverterActivePower(5, p, 0.02, 0.01, 1.05), 0.02);

  TQregeling q;
  q.Taktiek = 2;
  q.Curve.Input = {{{0, 1, 0, 0, 0}}};
  q.Curve.Output_pu = {{{0.1, -0.4, 0, 0, 0}}};
  // The curve is entered with P over the rating: 0.005 / 0.01 = 0.5 lies halfway from 0.1 to -0.4,
  // so Q is -0.15 of the rating.
  EXPECT_DOUBLE_EQ(InverterReactivePower(q, 0.005, 0.01, 1.0), (0.1 - 0.25) * 0.01);
  EXPECT_EQ(InverterReactivePower(q, 0.005, 0, 1.0), 0) << "no rating: no division by it";
  q.Taktiek = 0;
  q.Cosref = 0.8;
  EXPECT_DOUBLE_EQ(InverterReactivePower(q, 0.008, 0.01, 1.0), 0.006);
  q.Taktiek = 3;
  EXPECT_EQ(InverterReactivePower(q, 0.008, 0.01, 1.0), 0);
}

// A PV element with Q(U) control: no reactive power up to 1.05 pu, absorbing 0.3 pu at 1.1 pu.
struct QUFixture {
  TKnooppunt node;
  TPV pv;
  RPVW record{};
  QUFixture() {
    belastingtest::MakeLowVoltageNode(node);
    pv.Knooppunt = &node;
    pv.Schaling = 1000;
    pv.Paneel[1].Pnom = 0.008;
    pv.Inverter.Pnom = 0.01;
    pv.Inverter.Qregeling.Taktiek = 1;
    pv.Inverter.Qregeling.Curve.Input = {{{0.95, 1.05, 1.1, 0, 0}}};
    pv.Inverter.Qregeling.Curve.Output_pu = {{{0, 0, -0.3, 0, 0}}};
    BuildPVElementModel(pv, 1, record, 1, 0);
  }
};

TEST(PVElementUpdate, QOfUStepFollowsTheMeasuredVoltage) {
  QUFixture f;
  // A load P + jQ has admittance (P - jQ) / U², so delivering 0.008 MW shows as -0.008. At 1 pu
  // the curve asks for no reactive power.
  ExpectComplexNear(f.record.Ya, TComplex{-0.008, 0} / kDelta04, 1e-12, "built at 1 pu");
  const Voltages high(1.1);
  // V3 comes after the two scalars, apart from V1 and V2. At 1.1 pu the curve gives -0.3 × 0.01 =
  // -0.003 Mvar.
  UpdatePVElementAdmittance(f.pv, high.V1, high.V2, 1, 0, high.V3, kZero, f.record);
  for (TComplex y : {f.record.Ya, f.record.Yb, f.record.Yc})
    ExpectComplexNear(y, TComplex{-0.008, -0.003} / kDelta04, 1e-9, "absorbs 0.3 pu");
  const Voltages mid(1.075);
  UpdatePVElementAdmittance(f.pv, mid.V1, mid.V2, 1, 0, mid.V3, kZero, f.record);
  ExpectComplexNear(f.record.Yb, TComplex{-0.008, -0.0015} / kDelta04, 1e-9, "halfway down the slope");
}

TEST(PVElementUpdate, SinglePhaseElementRewritesOnlyItsPhase) {
  QUFixture f;
  f.pv.Eenfasig = true;
  f.pv.Fase = 2;
  BuildPVElementModel(f.pv, 1, f.record, 1, 0);
  // Only L2 is high. The mean of the phases, 1.033 pu, is still on the flat part of the curve, so
  // the full -0.003 shows that the element measures its own phase.
  const Voltages v(Voltages::Phase(1.0), Voltages::Phase(1.1), Voltages::Phase(1.0));
  UpdatePVElementAdmittance(f.pv, v.V1, v.V2, 1, 0, v.V3, kZero, f.record);
  ExpectZero(f.record.Ya);
  ExpectZero(f.record.Yc);
  ExpectComplexNear(f.record.Yb, TComplex{-0.008, -0.003} / kStar04, 1e-9);
}

TEST(PVElementUpdate, WithoutVoltageControlNothingChanges) {
  QUFixture f;
  // Q now depends on active power, so even 1.2 pu must leave the record as built; the tolerance of
  // 0 demands the identical value.
  f.pv.Inverter.Qregeling.Taktiek = 2;
  BuildPVElementModel(f.pv, 1, f.record, 1, 0);
  const RPVW before = f.record;
  const Voltages high(1.2);
  UpdatePVElementAdmittance(f.pv, high.V1, high.V2, 1, 0, high.V3, kZero, f.record);
  ExpectComplexNear(f.record.Ya, before.Ya, 0);
}

TEST(PVElementUpdate, PassesConvergeOnAFeeder) {
  // One single-phase inverter at the end of a feeder from a 240 V source; each pass solves the
  // circuit, renews the control and the admittance, as the load flow does.
  QUFixture f;
  f.pv.Eenfasig = true;
  f.pv.Fase = 1;
  f.pv.Paneel[1].Pnom = 0.005;
  BuildPVElementModel(f.pv, 1, f.record, 1, 0);
  // 240 V is 1.039 pu, below the knee at 1.05; the power delivered through the feeder lifts the
  // terminal voltage onto the slope.
  const TComplex source{240, 0};
  const TComplex feeder{0.5, 0.2};
  double u = 0;
  double previous = 0;
  TComplex V{};
  for (int pass = 1; pass <= 40; ++pass) {
    V = source / (1.0 + feeder * f.record.Ya_act);
    previous = u;
    u = std::numbers::sqrt3 * GetComplexModulus(V) / 400;
    UpdatePVElementAdmittance(f.pv, V, kZero, 1, 0, kZero, kZero, f.record);
    // Follows the control update, so that the Ya_act used by the next pass carries the reactive
    // power just set.
    UpdateInverterAdmittances(f.record, V, kZero, 0.4, kZero, kZero, pass >= 3);
  }
  EXPECT_NEAR(u, previous, 1e-9) << "settled";
  EXPECT_GT(u, 1.05) << "the test runs on the slope of the curve";
  // The curve falls from 0 at 1.05 to -0.3 at 1.1, hence the 0.05. At 1.08 pu this would give
  // -0.18 × 0.01 = -0.0018.
  const double targetQ = (-0.3 * (u - 1.05) / 0.05) * 0.01;  // MW
  const double m2 = GetComplexModulus(V) * GetComplexModulus(V);
  EXPECT_NEAR(f.record.Ya_act.re * m2 / 1e6, -0.005, 1e-6) << "delivers its active power";
  EXPECT_NEAR(f.record.Ya_act.im * m2 / 1e6, targetQ, 1e-6) << "and the reactive power of its curve";
}

struct HouseFixture {
  TKnooppunt node;
  TAansluiting c;
  RLoad load{};
  RPVW pv{};
  RPVW wind{};
  RAccu accu{};
  RPVW pvpot{};
  HouseFixture() {
    belastingtest::MakeLowVoltageNode(node, 7);
    c.Knooppunt = &node;
    c.SubNr = 2;  // own phase L1
  }
  // Fills the records from the present settings of c, so a test that changes c has to call it
  // again before updating.
  void Build() { BuildHouseConnectionModel(c, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, load, pv, wind, accu, pvpot); }
};

TEST(HouseConnectionUpdate, PVWithoutVoltageControlKeepsItsBuild) {
  HouseFixture h;
  h.c.PV.Aanwezig = true;
  h.c.PV.Schaling = 1000;
  h.c.PV.Paneel[1].Pnom = 0.003;
  h.c.PV.Inverter.Pnom = 0.004;
  h.c.PV.Inverter.Qregeling.Taktiek = 2;  // Q(P)
  h.c.PV.Inverter.Qregeling.Curve.Input = {{{0, 1, 0, 0, 0}}};
  h.c.PV.Inverter.Qregeling.Curve.Output_pu = {{{0, -0.5, 0, 0, 0}}};
  h.Build();
  const TComplex built = h.pv.Ya;
  const Voltages high(1.2);
  UpdateHouseConnectionPVAdmittance(h.c, high.V1, high.V2, 1, 0, high.V3, kZero, h.pv);
  ExpectComplexNear(h.pv.Ya, built, 0);

  // With Q(U) the same PV follows the voltage of its phase.
  h.c.PV.Inverter.Qregeling.Taktiek = 1;
  h.c.PV.Inverter.Qregeling.Curve.Input = {{{1.0, 1.1, 0, 0, 0}}};
  h.c.PV.Inverter.Qregeling.Curve.Output_pu = {{{0, -0.5, 0, 0, 0}}};
  h.Build();
  ExpectComplexNear(h.pv.Ya, TComplex{-0.003, 0} / kStar04, 1e-12);
  // 1.2 pu lies beyond the last point at 1.1, where the curve holds its end value: -0.5 × 0.004 =
  // -0.002 Mvar. The zeros that pad the curve do not count as points.
  UpdateHouseConnectionPVAdmittance(h.c, high.V1, high.V2, 1, 0, high.V3, kZero, h.pv);
  ExpectComplexNear(h.pv.Ya, TComplex{-0.003, -0.002} / kStar04, 1e-9);
  ExpectZero(h.pv.Yb);
  EXPECT_EQ(h.pv.InverterRendement, 100);
}

TEST(HouseConnectionUpdate, SmallWindInverterOfAThreePhaseConnectionMeasuresAndFeedsItsPhase) {
  HouseFixture h;
  h.c.Fasen = 4;
  h.c.Windmolen.Aanwezig = true;
  h.c.Windmolen.Windsnelheid = 10;
  h.c.Windmolen.Snom = 0.003;
  h.c.Windmolen.Soort = 1;
  h.c.Windmolen.Inverter.Pnom = 0.004;
  h.c.Windmolen.Inverter.Fasen = 2;
  h.c.Windmolen.Inverter.Qregeling.Taktiek = 1;
  h.c.Windmolen.Inverter.Qregeling.Cosref = 1;
  h.c.Windmolen.Inverter.Qregeling.Curve.Input = {{{1.0, 1.1, 0, 0, 0}}};
  h.c.Windmolen.Inverter.Qregeling.Curve.Output_pu = {{{0, -0.5, 0, 0, 0}}};
  h.Build();
  ASSERT_TRUE(h.wind.aan);
  // The turbine's output is not fixed in advance: it is read back from the built admittance, and
  // the update must then leave it unchanged.
  const double P = -h.wind.Yb.re * kStar04;
  ASSERT_GT(P, 0) << "the turbine runs at this wind speed";
  ExpectZero(h.wind.Ya);
  // Only L2 is high: the measurement is on L2.
  const Voltages v(Voltages::Phase(1.0), Voltages::Phase(1.05), Voltages::Phase(1.0));
  UpdateHouseConnectionWindAdmittance(h.c, v.V1, v.V2, 0, v.V3, kZero, h.wind);
  // At 1.05 pu the curve is halfway to -0.5, so Q is -0.25 × 0.004 = -0.001 Mvar. Measuring the
  // mean of the phases, 1.017 pu, would give a third of that.
  ExpectComplexNear(h.wind.Yb, TComplex{-P, -0.25 * 0.004} / kStar04, 1e-9);
  ExpectZero(h.wind.Ya);
  ExpectZero(h.wind.Yc);

  // Under Q(P) the turbine is not renewed per pass.
  h.c.Windmolen.Inverter.Qregeling.Taktiek = 2;
  h.Build();
  const TComplex built = h.wind.Yb;
  UpdateHouseConnectionWindAdmittance(h.c, v.V1, v.V2, 0, v.V3, kZero, h.wind);
  ExpectComplexNear(h.wind.Yb, built, 0);
}

}  // namespace
}  // namespace invertermodel_test
}  // namespace wexa
