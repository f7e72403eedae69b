/*
 * Models asynchronous machines: it fits a line through measured load points, finds the circuit
 * values r and x that match a nameplate, and builds a 4 by 4 admittance matrix from them at given
 * voltages. The r and x found by the second step are meant for the third, with the same nameplate
 * data, because both derive speed, torque and base impedance through the same helpers. Each of
 * these two routines clears its results first and fills them only on success, so a false return
 * leaves zeros.
 */
#include "core/engineering/asynmachine.h"

#include <cmath>

#include "platform/checked.h"

namespace wexa {

namespace asynmachine_detail {

constexpr double Sqrt3 = 1.7320508075688772;

// The nameplate quantities both machine routines derive the same way.
struct Nameplate {
  double omega = 0;       // network angular frequency, rad/s
  double polePairs = 0;
  double syncSpeed = 0;   // rpm
  double torqueNom = 0;   // N·m
  double torqueBreak = 0; // N·m
};

// The finiteness test also rejects NaN and infinity, which would otherwise spread through the
// formulas.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// False when the data cannot describe a machine; the formulas would divide by
// zero or take the root of a negative number.
bool NameplateFromType(bool IsGenerator, double P, double Efficiency, double CosPhi, double Speed,
                       double BreakdownTorque, double Frequency, Nameplate& n) {
  if (!Positive(P) || !Positive(Efficiency) || !Positive(CosPhi) || CosPhi > 1 || !Positive(Speed) ||
      !Positive(BreakdownTorque) || !Positive(Frequency))
    return false;
  n.omega = 2 * M_PI * Frequency;
  // Pole pairs are whole, so the ratio is rounded: at 50 Hz and 1450 rpm, 3000 / 1450 = 2.07
  // becomes 2, and the synchronous speed is 3000 / 2 = 1500 rpm.
  n.polePairs = RoundHalfEvenValue(60 * Frequency / Speed);
  if (n.polePairs < 1) return false;  // faster than the synchronous speed of one pole pair
  n.syncSpeed = 60 * Frequency / n.polePairs;
  const double pW = P * 1e6;
  // Torque follows from shaft power. A motor's P already is that; a generator's P is electrical
  // and is first divided by its efficiency. A motor of 0.1 MW at 1450 rpm gives about 659 N·m.
  n.torqueNom = IsGenerator ? (pW / (0.01 * Efficiency)) * 60 / (2 * M_PI * Speed) : pW * 60 / (2 * M_PI * Speed);
  n.torqueBreak = n.torqueNom * BreakdownTorque / 100;
  return true;
}

// Magnetising reactance of the circuit that puts the breakdown torque at the
// maximum of the torque curve.
double MagnetisingImpedance(const Nameplate& n, double uV, double x) {
  // This is the breakdown torque formula solved for the impedance. x must lie between 0 and 1: at
  // 0 it divides by zero and at 1 the impedance vanishes.
  return n.polePairs * uV * uV * (1 - x) / (2 * n.omega * n.torqueBreak * x);
}

double SquaredModulus(TComplex z) { return z.re * z.re + z.im * z.im; }

bool Finite(TComplex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

}  // namespace asynmachine_detail

void FitAsynchronousMachineLoadPoints(bool IsGenerator, double& NominalPower, double& NominalCos, double Pnom,
                                      double U, const TAsynLoadPoints& Points, double& SlopeYX, double& SlopeXY,
                                      double& InterceptYX, double& InterceptXY, double& Fit, uint8_t& Status) {
  Status = AsynFitAccepted;
  NominalPower = Pnom;
  // Points count from 1. The first one with p exactly 1 among 2..5 supplies the nominal values,
  // and without such a point the first serves.
  int nominal = 1;
  for (int k = 2; k <= 5; ++k)
    if (Points[k].p == 1) {
      nominal = k;
      break;
    }
  NominalCos = Points[nominal].cos;
  const double etaNom = Points[nominal].eta;

  double sx = 0, sw = 0, sxx = 0, sww = 0, sxw = 0;
  int n = 0;
  for (int k = 1; k <= 5; ++k) {
    const TAsynLoadPoint& pt = Points[k];
    if (!(pt.p > 0)) continue;
    double e = pt.p * Pnom;
    // A motor's input grows as its efficiency drops. With 0.9 nominal and 0.8 at half load, e
    // becomes 0.5 * 0.9 / 0.8 = 0.5625 of Pnom, while the nominal point keeps its value.
    if (!IsGenerator) e = e * etaNom / pt.eta;
    const double y = e / (U * U * pt.cos);
    const double X = -y * std::sqrt(1 - pt.cos * pt.cos);
    const double W = -y * y;
    sx += X;
    sw += W;
    sxx += X * X;
    sww += W * W;
    sxw += X * W;
    ++n;
  }
  // Two distinct points always lie on a line, so they would say nothing about the fit. On this
  // return the slopes, intercepts and Fit keep what the caller put in them.
  if (n < 3) {
    Status = AsynFitTooFewPoints;
    return;
  }
  const double d1 = n * sxx - sx * sx;
  const double d2 = n * sww - sw * sw;
  const double d3 = n * sxw - sx * sw;
  const double d4 = sxx * sw - sx * sxw;
  const double d5 = sww * sx - sw * sxw;
  // Equal X values give no slope. The values 1.0 are fillers, and Fit becomes 0 below, so the
  // status reports a poor fit.
  if (d1 == 0) {
    SlopeYX = 1.0;
    InterceptYX = 1.0;
  } else {
    SlopeYX = d3 / d1;
    InterceptYX = d4 / d1;
  }
  if (d3 == 0) {
    SlopeXY = 1.0;
    InterceptXY = 1.0;
  } else {
    // This is the regression of X on W, rewritten as W against X. The two lines therefore compare
    // directly, and SlopeYX / SlopeXY equals Fit, being 1 when the points lie exactly on a line.
    SlopeXY = d2 / d3;
    InterceptXY = -d5 / d3;
  }
  Fit = (d1 == 0 || d2 == 0) ? 0.0 : d3 * d3 / (d1 * d2);
  // Written as a negation so that a NaN also counts as a poor fit.
  if (!(Fit >= 0.98)) Status = AsynFitPoor;
}

bool AsynchronousMachineImpedances(bool SinglePhase, bool IsGenerator, double& r, double P, double U,
                                   double Efficiency, double CosPhi, double Speed, double BreakdownTorque,
                                   double& x, double Frequency) {
  using namespace asynmachine_detail;
  r = 0;
  x = 0;
  Nameplate np;
  if (!NameplateFromType(IsGenerator, P, Efficiency, CosPhi, Speed, BreakdownTorque, Frequency, np) ||
      !Positive(U))
    return false;
  const double pW = P * 1e6;
  const double uV = U * 1000;
  const double phases = SinglePhase ? 1.0 : Sqrt3;
  // A motor draws more than its shaft power, so its rated current includes the efficiency.
  const double iNom = IsGenerator ? pW / (phases * uV * CosPhi) : pW / (phases * uV * CosPhi * 0.01 * Efficiency);

  // Slip 0 would make the start value and step of k zero, so a machine at synchronous speed gets
  // the slip of 1 rpm. A motor of 1450 at 1500 rpm has 50 / 1500 = 0.033.
  double s = Speed == np.syncSpeed ? 1 / np.syncSpeed : (np.syncSpeed - Speed) / np.syncSpeed;
  if (IsGenerator) s = -s;

  // k is the ratio r / x. It steers the torque while xx steers the current, each with its own step
  // of a tenth of its start value.
  double k = 4 * s;
  double xx = 0.05;
  double dx = 0.1 * xx;
  double dk = 0.1 * k;
  double prevT = 100, prevI = 100;
  double rr = 0;
  for (int pass = 0;;) {
    rr = xx * k;
    const double zb = MagnetisingImpedance(np, uV, xx);
    const double d = rr * rr + (xx * s) * (xx * s);
    double iPct = 100 * uV * std::sqrt((rr * rr + s * s) / d) / (zb * iNom);
    if (!SinglePhase) iPct /= Sqrt3;
    const double tPct = 100 * rr * s * (1 - xx) * np.polePairs * uV * uV / (d * np.torqueNom * np.omega * zb);

    // When the torque jumps across 100 percent the step was too large and shrinks tenfold. The
    // start value 100 makes the product 0 on the first pass, so nothing shrinks then.
    if ((prevT - 100) * (tPct - 100) < 0 && std::fabs(tPct - prevT) > 0.01) dk = 0.1 * dk;
    prevT = tPct;
    if (tPct < 99.99) {
      k -= dk;
    } else if (tPct > 100.01) {
      k += dk;
    } else {
      // The current is only corrected once the torque is right.
      if ((prevI - 100) * (iPct - 100) < 0 && std::fabs(iPct - prevI) > 0.01) dx = 0.1 * dx;
      prevI = iPct;
      if (iPct < 99.99)
        xx += dx;
      else if (iPct > 100.01)
        xx -= dx;
    }
    ++pass;
    if (pass > 100) break;
    // Besides the pass limit, the search ends when current and torque are both within 0.01 of 100
    // percent, or when both steps have become too small to matter.
    if (std::fabs(iPct - 100) < 0.01 && std::fabs(tPct - 100) < 0.01) break;
    if (std::fabs(dx) < 1e-6 && std::fabs(dk) < 1e-6) break;
  }
  if (!std::isfinite(rr) || !std::isfinite(xx)) return false;
  r = rr;
  x = xx;
  return true;
}

bool BuildAsynchronousMachineAdmittance(bool SinglePhase, int32_t Phase, bool IsGenerator, double P, double Pnom,
                                        double U, double Efficiency, double CosPhi, double Speed,
                                        double BreakdownTorque, double r, double x, const TComplex& Ua,
                                        const TComplex& Ub, const TComplex& Uc, const TComplex& Un, TCY44& Y,
                                        double& Slip, double& PCuRotor, double Frequency) {
  using namespace asynmachine_detail;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) Y[i][j] = ComplexZero;
  Slip = 0;
  PCuRotor = 0;
  Nameplate np;
  // An r or x of 0, as a failed impedance calculation leaves it, is refused here. The bounds on x
  // also keep the square root of 1 - x and the divisions by x valid.
  if (!NameplateFromType(IsGenerator, Pnom, Efficiency, CosPhi, Speed, BreakdownTorque, Frequency, np) ||
      !Positive(U) || !std::isfinite(P) || !std::isfinite(r) || r == 0 || !(x > 0 && x < 1))
    return false;

  // Symmetrical components: T maps sequence to phase quantities.
  const double a = 1 / Sqrt3;
  const TComplex h{-0.5, Sqrt3 / 2};
  const TComplex h2{-0.5, -Sqrt3 / 2};
  const TComplex one = ComplexOne;
  const TComplex T[3][3] = {{one, one, one}, {one, h2, h}, {one, h, h2}};
  const TComplex Tinv[3][3] = {{one, one, one}, {one, h, h2}, {one, h2, h}};
  const TComplex up[3] = {Ua, Ub, Uc};
  TComplex seq[3];
  for (int i = 0; i < 3; ++i) {
    seq[i] = ComplexZero;
    for (int j = 0; j < 3; ++j) seq[i] += Tinv[i][j] * up[j];
    seq[i] = seq[i] * a;
  }

  // Shaft power is positive for a motor; a generator is driven, so its electrical P is enlarged by
  // the losses and negated.
  const double pW = IsGenerator ? -P * 1e6 / (0.01 * Efficiency) : P * 1e6;
  const double pN = Pnom * 1e6;
  const double uV = U * 1000;
  const double zb = MagnetisingImpedance(np, uV, x);
  const double sb = uV * uV / zb;

  TComplex u1 = ComplexZero, u2 = ComplexZero;
  if (SinglePhase) {
    if (Phase >= 1 && Phase <= 3) u1 = (up[Phase - 1] - Un) / uV;
  } else {
    u1 = seq[1] / uV;
    u2 = seq[2] / uV;
  }

  // Load torque in units of p·Sb/omega, less the braking torque of the negative sequence.
  const double m = pW * 60 * np.omega / (2 * M_PI * Speed * np.polePairs * sb);
  // The negative sequence meets the rotor at slip 2 - slip. Since slip is not known yet, it is
  // taken as 2.
  const double m2 = SquaredModulus(u2) * 2 * r * (1 - x) / (4 * x * x + r * r);
  const double m1 = m - m2;

  const double u1sq = SquaredModulus(u1);
  // Setting the circuit torque equal to m1 gives a quadratic in the slip; k1 to k4 are the terms
  // of its root formula.
  const double k1 = u1sq * (1 - x);
  const double k2 = u1sq * u1sq * (1 - x) * (1 - x);
  const double k3 = 4 * m1 * m1 * x * x;
  double k4 = 2 * x * x * m1;
  // Without load torque the root would be 0 / 0. The small divisor makes it k1 - k1 over 1e-10, so
  // slip 0.
  if (std::fabs(k4) < 1e-10) k4 = 1e-10;
  // The root nearer zero; beyond the breakdown torque the circuit cannot carry
  // the load and the slip is taken from the linear part.
  const double slip = k2 - k3 >= 0 ? r * (k1 - std::sqrt(k2 - k3)) / k4 : r * k1 / k4;

  TComplex y1 = TComplex{r, slip} / TComplex{-x * slip, r};
  const TComplex y2 = TComplex{r, 2 - slip} / TComplex{-x * (2 - slip), r};

  // Bring the positive-sequence power factor to the part-load cos phi of the type.
  double theta;
  if (y1.re != 0)
    theta = std::atan(y1.im / y1.re);
  else
    theta = y1.im >= 0 ? M_PI / 2 : -M_PI / 2;
  const double rho = IsGenerator ? std::fabs(pW) / pN : pW / pN;
  const double c = CosPhi;
  const double e = std::exp(0.028 * 100 * std::pow(c / 0.9, 5) * rho);
  // Overload or reverse power can push the part-load formula past +-1; the
  // arc cosine of such a value is not a number.
  double cLoad = c - 0.8 * c * (1 - rho) / e;
  if (cLoad > 1) cLoad = 1;
  if (cLoad < -1) cLoad = -1;
  const double phi = IsGenerator ? std::acos(cLoad) : -std::acos(cLoad);
  // The factor has modulus 1, so the angle of the admittance changes but not its size.
  if (phi - theta > 0) y1 = y1 * TComplex{std::cos(phi - theta), std::sin(phi - theta)};

  TCY44 result;
  if (SinglePhase) {
    if (Phase >= 1 && Phase <= 3) {
      const TComplex yf = y1 / zb;
      // The admittance lies between the phase and conductor 4, so rows and columns sum to zero and
      // the phase current returns there.
      result[Phase][Phase] = yf;
      result[Phase][4] = -yf;
      result[4][Phase] = -yf;
      result[4][4] = yf;
    }
  } else {
    const TComplex d[3] = {ComplexZero, y1 / zb, y2 / zb};  // no zero-sequence path
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        TComplex sum = ComplexZero;
        for (int q = 0; q < 3; ++q) sum += T[i][q] * d[q] * Tinv[q][j];
        // Transforms the sequence admittances back to phases; a * a is the 1/3 that belongs to the
        // two transformation matrices.
        result[i + 1][j + 1] = sum * (a * a);
      }
  }

  const double sq = std::sqrt(1 - x);
  const TComplex i1 = u1 * (TComplex{0, -slip * sq} / TComplex{-x * slip, r});
  const TComplex i2 = u2 * (TComplex{0, -(2 - slip) * sq} / TComplex{-x * (2 - slip), r});
  // Copper loss is the squared rotor current of both sequences times r, and sb brings it from per
  // unit to watts.
  const double pCu = (SquaredModulus(i1) + SquaredModulus(i2)) * r * sb;

  // The check comes before the outputs are written, so a result that is not finite never reaches
  // the caller in part.
  bool finite = std::isfinite(slip) && std::isfinite(pCu);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) finite = finite && Finite(result[i][j]);
  if (!finite) return false;
  Y = result;
  Slip = slip;
  PCuRotor = pCu;
  return true;
}

}  // namespace wexa
