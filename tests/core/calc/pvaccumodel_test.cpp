/*
 * Checks the models that BuildPVElementModel and BuildBatteryElementModel write into a record: per
 * phase, the power left after losses and limits, divided by kDelta04 for three phases or kStar04
 * for one. Two fixtures supply a valid element on a low-voltage node, and each test alters just
 * the fields it is about before building. Supplied power is negative, so solar output and a
 * discharging battery share a sign.
 */
#include "core/calc/pvaccumodel.h"

#include <gtest/gtest.h>

#include <string>

#include "belastingtesthulp.h"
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

// The element holds pointers to the node and the curve beside it in the same struct, so a copied
// fixture would still point into the original. Tests therefore build their own in place.
struct PVFixture {
  TKnooppunt node;
  TPV pv;
  TRendementType curve;
  RPVW record{};
  PVFixture() {
    belastingtest::MakeLowVoltageNode(node);
    pv.Knooppunt = &node;
    pv.Naam = "Zonnedak";
    pv.Schaling = 1000;
    pv.Paneel[1].Pnom = 0.01;
    pv.Inverter.Pnom = 0.012;
    pv.Inverter.Uuit = 0.44;
    pv.Inverter.Qregeling.Cosref = 1;
    // A flat 90 % curve.
    curve.Input[1] = 0.1;
    curve.Output[1] = 90;
    curve.Input[2] = 1;
    curve.Output[2] = 90;
    pv.Inverter.RendementType = &curve;
  }
};

TEST(PVElementModel, ThreePhaseOutputAfterEfficiency) {
  PVFixture f;
  BuildPVElementModel(f.pv, 1, f.record, 1, 0);
  EXPECT_DOUBLE_EQ(f.record.InverterRendement, 90);
  EXPECT_TRUE(f.record.aan);
  EXPECT_EQ(f.record.Uuit, 0.44);
  // The panel's 0.01 times 90 % gives 0.009, which stays under the inverter's 0.012 and so is not
  // limited.
  for (TComplex y : {f.record.Ya_act, f.record.Yb_act, f.record.Yc_act})
    ExpectComplexNear(y, {-0.009 / kDelta04, 0}, 1e-12);
}

TEST(PVElementModel, SinglePhaseByFaseAndNothingOutsideTheThreePhases) {
  struct Case {
    int8_t fase;
    int phase;
  };
  // Fase 2 fills the second phase alone. Fase 0 and 4 fill none, yet the record still counts as
  // switched on.
  for (const Case& k : {Case{2, 2}, Case{0, 0}, Case{4, 0}}) {
    PVFixture f;
    f.pv.Eenfasig = true;
    f.pv.Fase = k.fase;
    f.pv.Inverter.Pregeling.Taktiek = 0;
    f.pv.Inverter.Pnom = 0.005;  // the limit: 0.009 after efficiency becomes 0.005
    BuildPVElementModel(f.pv, 1, f.record, 1, 0);
    EXPECT_TRUE(f.record.aan);
    const TComplex got[3] = {f.record.Ya_act, f.record.Yb_act, f.record.Yc_act};
    for (int p = 1; p <= 3; ++p) {
      if (p == k.phase)
        ExpectComplexNear(got[p - 1], {-0.005 / kStar04, 0}, 1e-12);
      else
        ExpectZero(got[p - 1]);
    }
  }
}

TEST(PVElementModel, FixedPowerFactorGivesReactivePowerAndNoCurveMeansNoLoss) {
  PVFixture f;
  f.pv.Inverter.RendementType = nullptr;
  f.pv.Inverter.Qregeling.Cosref = 0.8;
  BuildPVElementModel(f.pv, 1, f.record, 0.5, 0);
  // The factor 0.5 halves the panel's 0.01, and without a curve nothing is lost. With a cosine of
  // 0.8 the sine is 0.6, so the reactive part is 0.005 * 0.6 / 0.8 = 0.00375.
  const double P = 0.005;
  ExpectComplexNear(f.record.Ya, TComplex{-P, P * 0.6 / 0.8} / kDelta04, 1e-12);
}

// Pref is twice the inverter's Pnom, so a test that leaves both alone sees the power limited to
// 0.005. Like the solar fixture it points into itself.
struct AccuFixture {
  TKnooppunt node;
  TAccu accu;
  RAccu record{};
  AccuFixture() {
    belastingtest::MakeLowVoltageNode(node);
    accu.Knooppunt = &node;
    accu.Naam = "Buurtbatterij";
    accu.Pref = 0.01;
    accu.Inverter.Pnom = 0.005;
  }
};

TEST(BatteryElementModel, StateOfChargeAndInverterLimits) {
  struct Case {
    double pref;
    double soc;
    double qref;
    double P;
  };
  // Positive Pref charges and negative discharges. Charging stops at 95 but not at 90, and
  // discharging stops at 5; in between, 0.01 is cut to 0.005 in either direction, while 0.003
  // passes unchanged.
  const Case cases[] = {{0.01, 95, 0.002, 0},        {0.01, 50, 0.002, 0.005}, {-0.01, 5, -0.002, 0},
                        {-0.01, 50, 0, -0.005},      {0.003, 90, 0, 0.003}};
  for (const Case& k : cases) {
    AccuFixture f;
    f.accu.Pref = k.pref;
    f.accu.SoC = k.soc;
    f.accu.Qref = k.qref;
    BuildBatteryElementModel(f.accu, 1, f.record, 0);
    // The reactive power stays whatever happens to P.
    const TComplex expected = TComplex{k.P, -k.qref} / kDelta04;
    for (TComplex y : {f.record.Ya_act, f.record.Yb_act, f.record.Yc_act}) ExpectComplexNear(y, expected, 1e-12);
  }
}

TEST(BatteryElementModel, SinglePhaseOnItsFase) {
  AccuFixture f;
  f.accu.SoC = 50;
  f.accu.Eenfasig = true;
  f.accu.Fase = 3;
  BuildBatteryElementModel(f.accu, 1, f.record, 0);
  ExpectZero(f.record.Ya_act);
  ExpectZero(f.record.Yb_act);
  ExpectComplexNear(f.record.Yc_act, {0.005 / kStar04, 0}, 1e-12);
  // The same record is built again on purpose: the value the first build left in the third phase
  // must be cleared, not kept.
  f.accu.Fase = 0;
  BuildBatteryElementModel(f.accu, 1, f.record, 0);
  ExpectZero(f.record.Yc_act);
}

TEST(ElementModels, NodeWithoutNominalVoltageStopsWithTheElementNamed) {
  PVFixture pv;
  pv.node.Unom = 0;
  belastingtest::ExpectDataErrorNaming([&] { BuildPVElementModel(pv.pv, 1, pv.record, 1, 0); }, "Zonnedak");
  AccuFixture accu;
  accu.node.Unom = 0;
  // Half charged, the battery has power to convert, so the missing voltage matters.
  accu.accu.SoC = 50;
  EXPECT_THROW(BuildBatteryElementModel(accu.accu, 1, accu.record, 0), EWexaError);
  accu.accu.Pref = 0;
  EXPECT_NO_THROW(BuildBatteryElementModel(accu.accu, 1, accu.record, 0)) << "an idle battery divides nothing";
}

}  // namespace
}  // namespace wexa
