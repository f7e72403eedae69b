/*
 * Tests the straight-line fit through an asynchronous machine's load points and the admittance
 * model built from its nameplate. The fit tests send five points through Fit, which gathers the
 * many output references in one FitResult. The model tests set nameplate data on a Machine, call
 * its Fit to obtain r and x, and then At, which needs both to build the 4 × 4 admittance matrix.
 * At multiplies that matrix by the terminal voltages, so slip, currents and power can be compared
 * with values worked out from the nameplate.
 */
#include "core/engineering/asynmachine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wexa {
namespace {

constexpr double Sqrt3 = 1.7320508075688772;

// Load points on an admittance circle G² + (B - b0)² = R² (centre on the
// reactive axis), with U = 1 and Pnom = 1: p = G, cos phi = G / |Y|. Then
// W = -|Y|² = 2 b0 X - (R² - b0²) exactly.
TAsynLoadPoints CirclePoints(double b0, double radius, double eta = 95) {
  TAsynLoadPoints pts;
  const double b[] = {0.6, 0.8, 1.0, 1.2, 1.4};
  // The points count from 1 while b counts from 0. With b0 = 2 and R = 1.5 the first point has G =
  // √(2.25 - 1.96) = 0.539, |Y| = √(0.29 + 0.36) = 0.806 and cos phi = 0.668.
  for (int k = 1; k <= 5; ++k) {
    // The radius must be at least |b - b0| for each b, or the root gives NaN and the point is
    // useless.
    const double g = std::sqrt(radius * radius - (b[k - 1] - b0) * (b[k - 1] - b0));
    pts[k] = {g, g / std::hypot(g, b[k - 1]), eta};
  }
  return pts;
}

// The start values show whether an output was written: after a refused fit slopeYX and fit must
// still be -1.
struct FitResult {
  double nominalPower = -1, nominalCos = -1, slopeYX = -1, slopeXY = -1, interceptYX = -1, interceptXY = -1, fit = -1;
  uint8_t status = 99;
};

FitResult Fit(bool generator, const TAsynLoadPoints& pts, double pnom = 1, double u = 1) {
  FitResult r;
  // Outputs and inputs are interleaved: nominal power and cos phi come before pnom and u, the
  // regression values and the status after the points.
  FitAsynchronousMachineLoadPoints(generator, r.nominalPower, r.nominalCos, pnom, u, pts, r.slopeYX, r.slopeXY,
                                   r.interceptYX, r.interceptXY, r.fit, r.status);
  return r;
}

// For b0 = 2 and R = 1.5 the line is W = 4 X + 1.75. When points lie exactly on a line, the
// regressions of Y on X and of X on Y coincide, so both slopes and both intercepts are equal. An
// efficiency that is the same at every point does not shift these values for a motor either.
TEST(AsynMachineFitTest, PointsOnACircleAroundTheReactiveAxisFitExactly) {
  for (bool generator : {true, false}) {
    const FitResult r = Fit(generator, CirclePoints(2.0, 1.5));
    EXPECT_EQ(r.status, AsynFitAccepted);
    EXPECT_NEAR(r.slopeYX, 4.0, 1e-9);  // 2 b0
    EXPECT_NEAR(r.interceptYX, 1.75, 1e-9);  // b0² - R²
    EXPECT_NEAR(r.slopeXY, 4.0, 1e-9);
    EXPECT_NEAR(r.interceptXY, 1.75, 1e-9);
    EXPECT_NEAR(r.fit, 1.0, 1e-12);
    EXPECT_EQ(r.nominalPower, 1.0);
  }
}

TEST(AsynMachineFitTest, ScatteredPointsAreAPoorFit) {
  // Equal |Y| at every point but different angles: W does not follow X.
  TAsynLoadPoints pts;
  const double c[] = {0.9, 0.5, 0.7, 0.3, 0.8};
  // Dividing p by cos phi leaves 1 + 0.01 k, so |Y| runs only from 1.01 to 1.05 while the angle
  // jumps about; the first point has p = 0.9 × 1.01 = 0.909.
  for (int k = 1; k <= 5; ++k) pts[k] = {c[k - 1] * (1 + 0.01 * k), c[k - 1], 95};
  const FitResult r = Fit(true, pts);
  EXPECT_EQ(r.status, AsynFitPoor);
  EXPECT_LT(r.fit, 0.98);
}

TEST(AsynMachineFitTest, PointsWithoutPowerDoNotCount) {
  TAsynLoadPoints pts = CirclePoints(2.0, 1.5);
  // Zero and negative power both disqualify a point, which leaves points 1, 3 and 5.
  pts[2].p = 0;
  pts[4].p = -0.5;
  EXPECT_EQ(Fit(false, pts).status, AsynFitAccepted);  // three points are enough
  // Only point 5 still has power, too few for a line.
  pts[1].p = 0;
  pts[3].p = 0;
  const FitResult r = Fit(false, pts, 0.7);
  EXPECT_EQ(r.status, AsynFitTooFewPoints);
  EXPECT_EQ(r.nominalPower, 0.7);
  // The nominal values are filled in even though the fit is refused: the power is the pnom passed
  // in, and cos phi comes from point 1 although its own p is now 0.
  EXPECT_EQ(r.nominalCos, pts[1].cos);
  EXPECT_EQ(r.slopeYX, -1);  // the regression values are left alone
  EXPECT_EQ(r.fit, -1);
}

TEST(AsynMachineFitTest, TheNominalPointIsTheFirstLaterPointAtFullPower) {
  TAsynLoadPoints pts = CirclePoints(2.0, 1.5);
  EXPECT_EQ(Fit(false, pts).nominalCos, pts[1].cos);  // no point at p = 1: point 1 even so
  // Points 3 and 5 now both have p equal to Pnom = 1; the lower index wins, so the result is 0.77
  // and not 0.55.
  pts[3] = {1.0, 0.77, 90};
  pts[5] = {1.0, 0.55, 80};
  EXPECT_EQ(Fit(false, pts).nominalCos, 0.77);
}

TEST(AsynMachineFitTest, AGeneratorsEfficienciesDoNotEnter) {
  TAsynLoadPoints a = CirclePoints(2.0, 1.5, 95), b = a;
  // The efficiencies become 67, 74, 81, 88 and 95, so they differ from point to point. The
  // generator's fit is compared for exact equality, which holds only while eta stays out of its
  // calculation altogether.
  for (int k = 1; k <= 5; ++k) b[k].eta = 60 + 7 * k;
  EXPECT_EQ(Fit(true, a).fit, Fit(true, b).fit);
  EXPECT_NE(Fit(false, a).fit, Fit(false, b).fit);  // a motor's do
}

// A machine at balanced voltages of U (kV) between phases.
struct Terminal {
  TComplex ua, ub, uc;
  explicit Terminal(double kV, double scale = 1) {
    // Line voltage in kV becomes phase voltage in V: 0.4 kV gives 400 / √3 = 230.9 V.
    const double up = kV * 1000 / Sqrt3 * scale;
    ua = {up, 0};
    // Phase b lags a by 120° and c lags by 240°, a purely positive-sequence set.
    ub = {up * std::cos(-2 * M_PI / 3), up * std::sin(-2 * M_PI / 3)};
    uc = {up * std::cos(-4 * M_PI / 3), up * std::sin(-4 * M_PI / 3)};
  }
};

// Rows, columns and currents use 1 to 3 for the phases and 4 for the neutral. Currents and power
// count as positive into the machine, so a generator shows negative active power.
struct Operating {
  bool ok = false;
  TCY44 y;
  double slip = 0, pcu = 0;
  TComplex current[5]{};  // 1..4
  TComplex power{};       // into the machine, VA
};

// The defaults form a valid 0.1 MW, 0.4 kV motor, of which a test changes a few fields. Fit writes
// r and x, so call it again after changing the nameplate, or At works with values from the old
// one.
struct Machine {
  bool generator = false, singlePhase = false;
  double p = 0.1, u = 0.4, eff = 95, cos = 0.86, speed = 1480, breakdown = 250, frequency = 50;
  double r = 0, x = 0;
  bool Fit() { return AsynchronousMachineImpedances(singlePhase, generator, r, p, u, eff, cos, speed, breakdown, x, frequency); }
  // power is the actual load in the same unit as the nameplate p, so At(m.p, ...) means full load.
  Operating At(double power, const Terminal& t, int32_t phase = 1, TComplex un = ComplexZero) const {
    Operating o;
    o.ok = BuildAsynchronousMachineAdmittance(singlePhase, phase, generator, power, p, u, eff, cos, speed, breakdown, r, x,
                                              t.ua, t.ub, t.uc, un, o.y, o.slip, o.pcu, frequency);
    // The unused element 0 keeps the voltage index equal to the matrix index.
    const TComplex v[5] = {ComplexZero, t.ua, t.ub, t.uc, un};
    for (int i = 1; i <= 4; ++i) {
      // Row i of I = Y · V must be summed completely before the next line uses it in S = V ·
      // conj(I).
      for (int j = 1; j <= 4; ++j) o.current[i] += o.y[i][j] * v[j];
      o.power += v[i] * ConjugateComplex(o.current[i]);
    }
    return o;
  }
  double NominalCurrent() const {
    const double phases = singlePhase ? 1 : Sqrt3;
    // A motor's p is shaft power, so the efficiency is divided out; a generator's p is already
    // electrical. The default motor draws 100000 / (√3 × 400 × 0.86 × 0.95) = 176.7 A, and as a
    // generator it would give 167.8 A.
    return generator ? p * 1e6 / (phases * u * 1000 * cos) : p * 1e6 / (phases * u * 1000 * cos * 0.01 * eff);
  }
};

TEST(AsynMachineModelTest, AtNominalPowerTheMachineRunsAtItsNameplate) {
  struct Case {
    const char* what;
    bool generator;
    double speed, frequency, slip;
  };
  // The expected slip is (ns - n) / ns with ns the synchronous speed: 1480 rpm against 1500 gives
  // 20 / 1500 = 0.0133, and 1520 rpm gives the same value negative. A nameplate at exactly
  // synchronous speed counts as one rpm of slip, since zero slip would carry no power.
  const Case cases[] = {
      {"motor 1480 rpm", false, 1480, 50, 20.0 / 1500},
      {"motor 1450 rpm, two pole pairs", false, 1450, 50, 50.0 / 1500},
      {"motor 960 rpm, three pole pairs", false, 960, 50, 40.0 / 1000},
      {"motor at synchronous speed", false, 1500, 50, 1.0 / 1500},
      {"motor on a 60 Hz network", false, 1780, 60, 20.0 / 1800},
      {"generator 1520 rpm", true, 1520, 50, -20.0 / 1500},
  };
  for (const Case& c : cases) {
    Machine m;
    m.generator = c.generator;
    m.speed = c.speed;
    m.frequency = c.frequency;
    ASSERT_TRUE(m.Fit()) << c.what;
    EXPECT_GT(m.x, 0) << c.what;
    // Both bounds matter, because building the admittance refuses an x of 0 or 1.
    EXPECT_LT(m.x, 1) << c.what;
    const Operating o = m.At(m.p, Terminal(m.u));
    ASSERT_TRUE(o.ok) << c.what;
    EXPECT_NEAR(o.slip, c.slip, 2e-4 * std::fabs(c.slip)) << c.what;
    for (int ph = 1; ph <= 3; ++ph) EXPECT_NEAR(GetComplexModulus(o.current[ph]), m.NominalCurrent(), 2e-4 * m.NominalCurrent()) << c.what;
    // At full load the power factor is the nameplate's or better.
    const double pf = std::fabs(o.power.re) / GetComplexModulus(o.power);
    EXPECT_GE(pf, m.cos - 1e-9) << c.what;
    EXPECT_GT(o.power.im, 0) << c.what;  // magnetising: reactive power drawn
    // A 0.1 MW generator should show -100 kW and a motor 100 / 0.95 = 105.3 kW, each within 2 kW.
    if (c.generator)
      EXPECT_NEAR(o.power.re, -m.p * 1e6, 0.02 * m.p * 1e6) << c.what;  // the electrical output
    else
      EXPECT_NEAR(o.power.re, m.p * 1e6 / (0.01 * m.eff), 0.02 * m.p * 1e6) << c.what;
    EXPECT_GT(o.pcu, 0) << c.what;
    // For the 1480 rpm motor this is 0.0133 × 100 kW = 1333 W, give or take 133 W.
    EXPECT_NEAR(o.pcu, std::fabs(c.slip) * m.p * 1e6, 0.1 * std::fabs(c.slip) * m.p * 1e6) << c.what;  // slip times air-gap power
  }
}

TEST(AsynMachineModelTest, TheCircuitsMaximumTorqueIsTheBreakdownTorque) {
  Machine m;
  ASSERT_TRUE(m.Fit());
  // The load torque at nominal speed reaches the breakdown torque at
  // P = Pnom · 250 %; there the slip is the circuit's breakdown slip r / x.
  const Operating below = m.At(0.999 * m.p * 2.5, Terminal(m.u));
  ASSERT_TRUE(below.ok);
  // The torque curve is flat at its top, so 99.9 % of the maximum already lies about 4.4 % below
  // the breakdown slip. That is why the tolerance is as wide as 5 %.
  EXPECT_NEAR(below.slip, m.r / m.x, 0.05 * m.r / m.x);
  const Operating half = m.At(0.5 * m.p * 2.5, Terminal(m.u));
  // With T / Tmax = 2 / (s / sk + sk / s), half the breakdown torque needs only about 0.27 of the
  // breakdown slip sk.
  EXPECT_LT(half.slip, 0.5 * m.r / m.x);
}

TEST(AsynMachineModelTest, AThreePhaseMachineHasNoNeutralOrZeroSequencePath) {
  Machine m;
  ASSERT_TRUE(m.Fit());
  const Operating o = m.At(0.06, Terminal(m.u, 1.03));
  ASSERT_TRUE(o.ok);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(GetComplexModulus(o.y[4][i]), 0.0);
    EXPECT_EQ(GetComplexModulus(o.y[i][4]), 0.0);
  }
  for (int i = 1; i <= 3; ++i) {
    // Equal voltages on all three phases must draw no current, so each row sums to zero. Rounding
    // remains, hence a limit relative to the diagonal.
    const TComplex zeroSequence = o.y[i][1] + o.y[i][2] + o.y[i][3];
    EXPECT_LT(GetComplexModulus(zeroSequence), 1e-12 * GetComplexModulus(o.y[i][i]));
  }
}

TEST(AsynMachineModelTest, ASinglePhaseMachineSitsBetweenItsPhaseAndNeutral) {
  Machine m;
  m.singlePhase = true;
  m.p = 0.003;
  m.u = 0.23;
  ASSERT_TRUE(m.Fit());
  // Phase 2 at 230 V against a neutral at 0.
  Terminal t(0.4);
  t.ub = {0, -230};
  const Operating o = m.At(m.p, t, 2);
  ASSERT_TRUE(o.ok);
  EXPECT_NEAR(GetComplexModulus(o.current[2]), m.NominalCurrent(), 2e-4 * m.NominalCurrent());
  // What enters at the phase leaves through the neutral, so the two currents cancel.
  EXPECT_NEAR(GetComplexModulus(o.current[2] + o.current[4]), 0, 1e-9);
  EXPECT_EQ(GetComplexModulus(o.current[1]) + GetComplexModulus(o.current[3]), 0.0);

  // A phase outside 1 to 3 is no error: the build succeeds and leaves the machine unconnected,
  // with an empty matrix.
  for (int32_t phase : {0, 4, -1}) {
    const Operating none = m.At(m.p, t, phase);
    ASSERT_TRUE(none.ok);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) EXPECT_EQ(GetComplexModulus(none.y[i][j]), 0.0) << phase;
    EXPECT_EQ(none.pcu, 0.0);
  }
}

TEST(AsynMachineModelTest, WithoutLoadOnlyTheMagnetisingAdmittanceIsLeft) {
  // No power and no negative sequence: slip 0 and the pure magnetising
  // admittance, turned to the no-load cos phi of 0.2 times the nameplate's.
  for (bool generator : {false, true}) {
    Machine m;
    m.singlePhase = true;
    m.generator = generator;
    m.u = 0.23;
    m.p = 0.003;
    m.speed = generator ? 1520 : 1480;
    ASSERT_TRUE(m.Fit());
    Terminal t(0.4);
    t.ua = {230, 0};
    const Operating o = m.At(0, t, 1);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.slip, 0.0);
    // 0.2 × 0.86 = 0.172 gives an angle of 80.1°, negative for a motor and positive for a
    // generator.
    const double angle = std::acos(0.2 * m.cos) * (generator ? 1 : -1);
    EXPECT_NEAR(GetComplexArgument(o.y[1][1]), angle, 1e-12);
    EXPECT_NEAR(o.pcu, 0, 1e-9);
  }
}

TEST(AsynMachineModelTest, AnOverloadedMachineWithUnityPowerFactorStaysFinite) {
  Machine m;
  m.cos = 1.0;
  ASSERT_TRUE(m.Fit());
  // The negative load reverses the direction of power, a second way to leave the nominal working
  // point.
  for (double load : {1.5, -0.5}) {
    const Operating o = m.At(load * m.p, Terminal(m.u));
    ASSERT_TRUE(o.ok) << load;
    EXPECT_TRUE(std::isfinite(o.y[1][1].re) && std::isfinite(o.y[1][1].im)) << load;
  }
}

TEST(AsynMachineModelTest, DataThatCannotDescribeAMachineIsRefused) {
  struct Case {
    const char* what;
    double speed, cos, eff, p;
  };
  const Case cases[] = {
      {"zero speed", 0, 0.86, 95, 0.1},
      {"no pole pair at all (6000 rpm at 50 Hz)", 6000, 0.86, 95, 0.1},
      {"cos phi above 1", 1480, 1.2, 95, 0.1},
      {"zero cos phi", 1480, 0, 95, 0.1},
      {"no efficiency", 1480, 0.86, 0, 0.1},
      {"no power", 1480, 0.86, 95, 0},
      {"not a number", std::nan(""), 0.86, 95, 0.1},
  };
  for (const Case& c : cases) {
    Machine m;
    m.speed = c.speed;
    m.cos = c.cos;
    m.eff = c.eff;
    m.p = c.p;
    EXPECT_FALSE(m.Fit()) << c.what;
    EXPECT_EQ(m.r, 0.0) << c.what;
    // Usable r and x are put in by hand, so At has to refuse on the nameplate data itself and not
    // on the zeros a failed Fit leaves.
    m.r = 0.005;
    m.x = 0.08;
    const Operating o = m.At(0.1, Terminal(0.4));
    EXPECT_FALSE(o.ok) << c.what;
    EXPECT_EQ(GetComplexModulus(o.y[1][1]), 0.0) << c.what;
  }
  Machine m;
  ASSERT_TRUE(m.Fit());
  // The nameplate is valid here and r is fitted, so x alone causes the refusal; the limits 0 and 1
  // are themselves excluded.
  for (double x : {0.0, 1.0, -0.1}) {
    m.x = x;
    EXPECT_FALSE(m.At(0.1, Terminal(0.4)).ok) << x;
  }
}

}  // namespace
}  // namespace wexa
