/*
 * Checks how working admittances follow the voltage between load flow passes, for loads, inverters
 * and batteries. Each test fills the built admittances, copies or activates them into the working
 * entries, and then calls the update with chosen voltages. That order matters, because an update
 * may keep the working value it finds. Voltages are in volts but the nominal voltage is passed in
 * kV. One test closes the loop with a small circuit and iterates until power or current settles.
 */
#include "core/calc/belastingupdate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "belastingtesthulp.h"
#include "core/calc/belastingmodel.h"

namespace wexa {
namespace belastingupdate_test {
namespace {

using belastingtest::ExpectComplexNear;
using belastingtest::ExpectZero;

constexpr double kUn = 0.4;
const double kPhase = 400 / std::numbers::sqrt3;  // nominal phase voltage, V
constexpr TComplex kZero = ComplexZero;

// Phase voltages of a balanced system scaled by f, neutral at 0.
struct Voltages {
  TComplex V1, V2, V3;
  explicit Voltages(double f) {
    // L2 lags L1 by 120 degrees and L3 leads it by as much. With f = 1 each phase has 230.94 V to
    // neutral and any two phases differ by 400 V.
    const double m = kPhase * f;
    V1 = {m, 0};
    V2 = {m * -0.5, -m * std::numbers::sqrt3 / 2};
    V3 = {m * -0.5, m * std::numbers::sqrt3 / 2};
  }
};

// The nominal voltage sits between V2 and V3 in the argument list. After V3 come the neutral and
// the four auxiliary conductors, of which only H1 is live, at the voltage of L1.
void UpdateAt(RLoad& r, double f) {
  const Voltages v(f);
  UpdateLoadAdmittances(r, v.V1, v.V2, kUn, v.V3, kZero, v.V1, kZero, kZero, kZero);
}

TEST(LoadUpdate, AtNominalVoltageNothingChanges) {
  RLoad r{};
  r.Ya[bgI] = {2, -1};
  r.Yab[bgI] = {0.5, 0};
  r.Yh1[bgI] = {1, 0};
  r.Yb[bgS] = {3, -0.5};
  r.Ybc[bgS] = {0.2, -0.1};
  CopyLoadActualAdmittances(r);
  UpdateAt(r, 1.0);
  ExpectComplexNear(r.Ya_act[bgI], {2, -1}, 1e-12);
  ExpectComplexNear(r.Yab_act[bgI], {0.5, 0}, 1e-12);
  ExpectComplexNear(r.Yh1_act[bgI], {1, 0}, 1e-12);
  ExpectComplexNear(r.Yb_act[bgS], {3, -0.5}, 1e-12);
  ExpectComplexNear(r.Ybc_act[bgS], {0.2, -0.1}, 1e-12);
}

// The step is 1 + (1 - 0.9) = 1.1 and not the exact 1 / 0.9 = 1.111, so a single pass does not
// fully restore the nominal current. Repeated passes do, as
// PassesConvergeToTheNominalPowerAndCurrent shows.
TEST(LoadUpdate, ConstantCurrentAtNinetyPercentIsRaisedByATenth) {
  RLoad r{};
  r.Ya[bgI] = {2, -1};
  r.Yac[bgI] = {0.5, 0.25};
  r.Yh1[bgI] = {1, 0};  // H1 carries the L1 voltage in this test
  CopyLoadActualAdmittances(r);
  UpdateAt(r, 0.9);
  ExpectComplexNear(r.Ya_act[bgI], TComplex{2, -1} * 1.1, 1e-12, "star");
  ExpectComplexNear(r.Yac_act[bgI], TComplex{0.5, 0.25} * 1.1, 1e-12, "delta");
  ExpectComplexNear(r.Yh1_act[bgI], TComplex{1, 0} * 1.1, 1e-12, "auxiliary");
  // The constant admittance is never touched.
  r.Ya[bgY] = {7, 7};
  UpdateAt(r, 0.5);
  ExpectComplexNear(r.Ya[bgY], {7, 7}, 0);
}

TEST(LoadUpdate, ConstantPowerTakesItsNominalPowerAtThePresentVoltage) {
  RLoad r{};
  r.Ya[bgS] = {18.75, -6.25};
  r.Yab[bgS] = {6.25, 0};
  r.Yh1[bgS] = {1, 0};
  CopyLoadActualAdmittances(r);
  UpdateAt(r, 0.95);
  // At 95 % the admittance has to grow by 1 / 0.95², so 18.75 becomes about 20.78. The star
  // connection sees 219.4 V and the delta connection 380 V, each compared with its own nominal
  // voltage.
  const double dvStar = kPhase * 0.95;
  const double dvDelta = 400 * 0.95;
  // |dV|² × y is the nominal power.
  ExpectComplexNear(r.Ya_act[bgS] * (dvStar * dvStar), TComplex{18.75, -6.25} * (kPhase * kPhase), 1e-6);
  ExpectComplexNear(r.Yab_act[bgS] * (dvDelta * dvDelta), TComplex{6.25, 0} * (400.0 * 400.0), 1e-6);
  // The auxiliary conductors keep the admittance of the build.
  ExpectComplexNear(r.Yh1_act[bgS], {1, 0}, 0);
}

TEST(LoadUpdate, ConstantPowerNearZeroVoltageKeepsItsAdmittance) {
  RLoad r{};
  r.Ya[bgS] = {18.75, 0};
  r.Yab[bgS] = {6.25, 0};
  CopyLoadActualAdmittances(r);
  // These values differ from the built 18.75 and 6.25 on purpose: they tell keeping the last
  // working value from falling back to the built one.
  r.Ya_act[bgS] = {20, 0};
  r.Yab_act[bgS] = {7, 0};
  // Just below 288 × Un = 115.2 V on a star connection and 500 × Un = 200 V between phases.
  const double f = 115.0 / kPhase;
  // 115 V to neutral is 199.2 V between phases, so this one voltage lies just under both
  // thresholds.
  UpdateAt(r, f);
  ExpectComplexNear(r.Ya_act[bgS], {20, 0}, 0, "star below its threshold");
  ExpectComplexNear(r.Yab_act[bgS], {7, 0}, 0, "delta below its threshold");
  UpdateAt(r, 0);
  ExpectComplexNear(r.Ya_act[bgS], {20, 0}, 0, "dead phase");
}

// A source of 230 V behind a feeder impedance feeds one phase-to-neutral load; each pass
// solves the circuit with the working admittance and renews it, as the load flow does.
template <class Check>
void RunPasses(RLoad& r, int passes, Check check) {
  const TComplex source{230, 0};
  const TComplex feeder{0.3, 0.1};
  for (int pass = 1; pass <= passes; ++pass) {
    // Constant admittance is read from its built entry, as it has no working one.
    const TComplex y = r.Ya_act[bgS] + r.Ya[bgY] + r.Ya_act[bgI];
    const TComplex V = source / (1.0 + feeder * y);
    // The last pass solves but does not update, so the voltage and admittance handed to the check
    // belong to the same solution.
    if (pass == passes) {
      check(V, y);
      return;
    }
    UpdateLoadAdmittances(r, V, kZero, kUn, kZero, kZero, kZero, kZero, kZero, kZero);
  }
}

TEST(LoadUpdate, PassesConvergeToTheNominalPowerAndCurrent) {
  // 30 kW constant power: 0.03 MW / (0.4² / 3).
  RLoad power{};
  // This is 0.5625 S. The first pass finds about 196.6 V and only 21.7 kW; later ones raise the
  // admittance until 30 kW is drawn at about 179 V, still above the 115.2 V below which updating
  // stops.
  power.Ya[bgS] = {0.03 / belastingtest::kStar04, 0};
  CopyLoadActualAdmittances(power);
  RunPasses(power, 30, [](TComplex V, TComplex y) {
    const double P = GetComplexModulus(V) * GetComplexModulus(V) * y.re;
    EXPECT_NEAR(P, 30000, 1);
  });

  RLoad current{};
  current.Ya[bgI] = {0.03 / belastingtest::kStar04, 0};
  CopyLoadActualAdmittances(current);
  // 0.5625 S at 230.94 V gives about 129.9 A, the current that must flow whatever the voltage at
  // the load becomes.
  const double I0 = 0.03 / belastingtest::kStar04 * kPhase;
  RunPasses(current, 30, [I0](TComplex V, TComplex y) { EXPECT_NEAR(GetComplexModulus(V * y), I0, 1e-3); });
}

// The flag aan acts as a latch: an update can clear it, but a recovered voltage does not set it
// again. Undervoltage trips even though the last argument, the overvoltage check, is false.
TEST(InverterUpdate, UndervoltageSwitchesOffForTheRestOfTheRun) {
  RPVW pv{};
  InitInverterRecord(pv);
  pv.Ya = {-10, 0};
  pv.aan = true;
  ActivateInverterRecord(pv);
  const Voltages nominal(1.0);
  const Voltages low(100.0 / kPhase);  // below 288 × 0.4 = 115.2 V
  UpdateInverterAdmittances(pv, nominal.V1, nominal.V2, kUn, nominal.V3, kZero, false);
  EXPECT_TRUE(pv.aan);
  ExpectComplexNear(pv.Ya_act, {-10, 0}, 1e-12);
  UpdateInverterAdmittances(pv, low.V1, low.V2, kUn, low.V3, kZero, false);
  EXPECT_FALSE(pv.aan);
  ExpectZero(pv.Ya_act);
  UpdateInverterAdmittances(pv, nominal.V1, nominal.V2, kUn, nominal.V3, kZero, true);
  EXPECT_FALSE(pv.aan) << "stays off when the voltage recovers";
  ExpectZero(pv.Ya_act);
}

TEST(InverterUpdate, OvervoltageOnlyWithTheCheckAndASetting) {
  struct Case {
    double Uuit;
    bool check;
    bool stillOn;
  };
  // 250 V to neutral; a setting of 0.42 kV trips above 242.5 V.
  const Case cases[] = {{0.42, true, false}, {0.42, false, true}, {0, true, true}, {0.45, true, true}};
  const TComplex high{250, 0};
  for (const Case& c : cases) {
    RPVW pv{};
    InitInverterRecord(pv);
    pv.Ya = {-10, 0};
    pv.Uuit = c.Uuit;
    pv.aan = true;
    ActivateInverterRecord(pv);
    UpdateInverterAdmittances(pv, high, kZero, kUn, kZero, kZero, c.check);
    EXPECT_EQ(pv.aan, c.stillOn) << c.Uuit << " " << c.check;
    // An inverter that stays on keeps its power: -10 S at 230.94 V becomes about -8.53 S at 250 V.
    if (c.stillOn) ExpectComplexNear(pv.Ya_act * (250.0 * 250.0), TComplex{-10, 0} * (kPhase * kPhase), 1e-6);
  }
}

// Only L2 has an admittance, so only its voltage may decide. Were the other phases counted, 0 V on
// L1 or 400 V on L3 would switch the inverter off.
TEST(InverterUpdate, PhaseWithoutOutputTakesNoPartInTheSwitchOff) {
  RPVW pv{};
  InitInverterRecord(pv);
  pv.Yb = {-5, 1};
  pv.Uuit = 0.42;
  pv.aan = true;
  ActivateInverterRecord(pv);
  // L1 and L3 are dead and way over the setting respectively, but carry no output.
  UpdateInverterAdmittances(pv, kZero, {kPhase, 0}, kUn, {400, 0}, kZero, true);
  EXPECT_TRUE(pv.aan);
  ExpectComplexNear(pv.Yb_act, {-5, 1}, 1e-12);
}

TEST(BatteryUpdate, FollowsTheVoltageAndNeverSwitchesOff) {
  RAccu accu{};
  accu.Ya = {3, -1};
  ActivateBatteryRecord(accu);
  // Below nominal voltage the admittance rises by (230.94 / 200)² = 1.333, from 3 - j1 to about 4
  // - j1.33.
  UpdateBatteryAdmittances(accu, {200, 0}, kZero, kUn, kZero, kZero);
  ExpectComplexNear(accu.Ya_act * (200.0 * 200.0), TComplex{3, -1} * (kPhase * kPhase), 1e-6);
  // At 50 V the value of the previous update must survive, not the one first built, so it is saved
  // here for an exact comparison.
  const TComplex before = accu.Ya_act;
  UpdateBatteryAdmittances(accu, {50, 0}, kZero, kUn, kZero, kZero);
  ExpectComplexNear(accu.Ya_act, before, 0, "kept near zero voltage");
}

}  // namespace
}  // namespace belastingupdate_test
}  // namespace wexa
