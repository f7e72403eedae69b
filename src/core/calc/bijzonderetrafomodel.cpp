/*
 * Turns the type data and tap positions of a special transformer into four admittance blocks, the
 * own and mutual terms of its two sides, with conductors 1 to 3 the phases, 4 the star point and 5
 * PE. The entry point clears the blocks, derives relative tap positions and picks a builder by the
 * type's Soort. A builder reduces the data to admittances, forms 3x3 phase blocks and then couples
 * star point and PE. Clearing must come first, since the builders fill only part of the blocks and
 * one adds to an entry.
 */
#include "core/calc/bijzonderetrafomodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/model9.h"
#include "core/calc/modelfout.h"
#include "core/calc/trafomodel.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

double InterpolateLinear(double x, double x0, double x1, double y0, double y1) {
  // Nothing clamps x, so a position outside x0..x1 extrapolates. Halfway 0..4, values 5 and 7 give
  // 6.
  if (x1 == x0) return 0.0;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

namespace specialtrafo {

// The internal ideal connections of the stAxa kind.
constexpr TComplex L{Ymax, -Ymax};

// d on the diagonal, o elsewhere.
TCY33 Symmetric(TComplex d, TComplex o) {
  TCY33 m;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m[i][j] = i == j ? d : o;
  return m;
}

// Writes rows and columns 1 to 3 only; star point and PE entries stay as they were.
void PlacePhases(TCY99& b, const TCY33& P) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) b[r][c] = P[r][c];
}

// Phase blocks with a star point on both sides, and PE passing through.
void PlaceStarBoth(T22CY99& Y, const TCY33& P11, const TCY33& P12, const TCY33& P21, const TCY33& P22) {
  PlacePhases(Y[1][1], P11);
  PlacePhases(Y[1][2], P12);
  PlacePhases(Y[2][1], P21);
  PlacePhases(Y[2][2], P22);
  PlaceStarPointBlock(Y[1][1], P11, true, true);
  PlaceStarPointBlock(Y[1][2], P12, true, true);
  PlaceStarPointBlock(Y[2][1], P21, true, true);
  PlaceStarPointBlock(Y[2][2], P22, true, true);
  Y[1][1][5][5] = Y[2][2][5][5] = YmaxComplex;
  Y[1][2][5][5] = Y[2][1][5][5] = -YmaxComplex;
}

// The N-PE link and the PE earthing, both on side 2.
void EarthSide2(const TSpecialTrafo& t, T22CY99& Y) {
  if (t.s_N_PE) LinkNeutralToEarthConductor(Y[2][2]);
  if (t.s_PE_a) EarthProtectiveConductor(Y[2][2], t.Ra);
}

// Snom is a divisor in the short-circuit impedances, and a Unom2 of 0 would make them 0.
void CheckNominal(const TSpecialTrafo& t, const TSpecialTrafotype& type) {
  if (type.Snom == 0.0) ThrowModelDataError(&t, "het nominale vermogen van het type is 0");
  if (type.Unom2 == 0.0) ThrowModelDataError(&t, "de secundaire spanning van het type is 0");
}

// 1 / (R0 + j sqrt(Z0^2 - R0^2)) of a measured zero-sequence impedance.
TComplex ZeroSequenceAdmittance(const TSpecialTrafo& t, double R0, double Z0) {
  // Callers come here only with a nonzero Z0, so the divisor cannot be 0. R0 = 3 and Z0 = 5 give 1
  // / (3 + j4) = 0.12 - j0.16.
  if (std::fabs(Z0) < std::fabs(R0)) ThrowModelDataError(&t, "een nulimpedantie Z0 van het type is kleiner dan R0");
  return 1.0 / TComplex{R0, std::sqrt(Z0 * Z0 - R0 * R0)};
}

double Ratio(const TSpecialTrafo& t, int32_t tap) {
  double U1 = 0.0, U2 = 0.0;
  GetSpecialTransformerTapVoltages(t, tap, U1, U2);
  if (U1 == 0.0 || U2 == 0.0) ThrowModelDataError(&t, "een wikkelspanning bij deze trapstand is 0");
  return U1 / U2;
}

// Each phase has its own tap and therefore its own ratio, so the phase blocks are diagonal.
// Impedances are referred to side 2; the ratios carry them to side 1.
void SpaarYN0asym(const TSpecialTrafo& t, const TSpecialTrafotype& type, int32_t h, T22CY99& Y) {
  CheckNominal(t, type);
  const double na = Ratio(t, t.Trapstand);
  const double nb = Ratio(t, t.Trapstand_b);
  const double nc = Ratio(t, t.Trapstand_c);
  const double U2sq = type.Unom2 * type.Unom2;
  const double Zk = type.Uknom / 100.0 * U2sq / type.Snom;
  const double Rk = type.Pknom / 1000.0 * U2sq / (type.Snom * type.Snom);
  // Tested before the root, because the floor on Xk would otherwise hide a Zk that is NaN.
  if (!std::isfinite(Zk) || !std::isfinite(Rk))
    ThrowModelDataError(&t, "de kortsluitimpedantie van het type is geen getal");
  double Xk = std::sqrt(Zk * Zk - Rk * Rk);
  // Losses too large for the short-circuit voltage give the root of a negative number; here that
  // becomes a tiny reactance, where Relo throws.
  if (std::isnan(Xk) || Xk < 1e-6) Xk = 1e-6;
  const TComplex y1 = 1.0 / TComplex{Rk * std::sqrt(static_cast<double>(h)), Xk * h};
  const TComplex ym = TransformerMagnetisingAdmittance(type.Pnul, type.Inul, type.Unom2);
  // With a ratio of 25 the side 1 term is y1 / 625 and the mutual term -y1 / 25. The magnetising
  // admittance sits on side 2 only.
  const TCY33 P11 = DiagonalMatrix3(y1 / (na * na), y1 / (nb * nb), y1 / (nc * nc));
  const TCY33 P12 = DiagonalMatrix3(-(y1 / na), -(y1 / nb), -(y1 / nc));
  const TCY33 P22 = DiagonalMatrix3(y1 + ym, y1 + ym, y1 + ym);
  PlaceStarBoth(Y, P11, P12, P12, P22);
  EarthSide2(t, Y);
}

void Relo(const TSpecialTrafo& t, const TSpecialTrafotype& type, int32_t h, int32_t dMin, int32_t dMax,
          int32_t dPos, T22CY99& Y) {
  CheckNominal(t, type);
  const double T = type.Tapgrootte;
  // The added voltage is a vector of fixed length UR, half the regulating range, that turns around
  // the middle voltage UM.
  const double mid = (static_cast<double>(dMax) + dMin) / 2.0;
  const double UM = type.Unom1 + mid * T;
  const double UR = (static_cast<double>(dMax) - dMin) / 2.0 * T;
  if (UM == 0.0) ThrowModelDataError(&t, "de middenspanning van het regelbereik is 0");
  double theta = 0.0;
  if (UR != 0.0) {
    if (dPos == 0) {
      theta = std::numbers::pi / 2.0;
    } else {
      // The cosine of the angle is the tap's distance from the middle over half the range: in a
      // range of -8..8, position 4 gives 0.5, so 60 degrees, and position 8 gives 0 degrees.
      const double c = (dPos - mid) * T / UR;
      // The negated test also rejects NaN. The margin of 1e-12 absorbs rounding, and the clamp
      // then keeps the argument within the domain of acos.
      if (!(c >= -1.0 - 1e-12 && c <= 1.0 + 1e-12))
        ThrowModelDataError(&t, "de trapstand ligt buiten het regelbereik van het type");
      theta = std::acos(std::clamp(c, -1.0, 1.0));
    }
  }
  const TComplex k = 1.0 / (1.0 + ScaleComplex(ComputeComplexExp({0.0, theta}), UR / UM));

  const double U2sq = type.Unom2 * type.Unom2;
  const double Zk = type.Uknom / 100.0 * U2sq / type.Snom;
  const double Rk = type.Pknom / 1000.0 * U2sq / (type.Snom * type.Snom);
  const double Xk = std::sqrt(Zk * Zk - Rk * Rk);
  if (std::isnan(Xk)) ThrowModelDataError(&t, "de kortsluitverliezen passen niet bij de kortsluitspanning");
  const TComplex zk{Rk * std::sqrt(static_cast<double>(h)), Xk * h};
  if (zk.re == 0.0 && zk.im == 0.0) ThrowModelDataError(&t, "de kortsluitimpedantie van het type is 0");
  const TComplex y1 = 1.0 / zk;
  // A Z0 of 0 counts as not given: the zero sequence then uses the short-circuit admittance.
  const TComplex y0 = type.Z0 == 0.0 ? y1 : ZeroSequenceAdmittance(t, type.R0, type.Z0);
  const TComplex ym = TransformerMagnetisingAdmittance(type.Pnul, type.Inul, type.Unom2);

  // Diagonal minus off-diagonal is y1, the positive sequence; diagonal plus twice off-diagonal is
  // y0. The same sums for Ym give ym and 0, so it draws no zero-sequence current.
  const TCY33 Ys = Symmetric((y0 + 2.0 * y1) / 3.0, (y0 - y1) / 3.0);
  const TCY33 Ym = Symmetric(2.0 * ym / 3.0, -(ym / 3.0));
  TCY33 I{};
  for (int i = 1; i <= 3; ++i) I[i][i] = ComplexOne;
  TCY33 It;
  TransposeMatrix3(I, It);
  // Tp' (X Tq) with both winding matrices the identity.
  auto framed = [&](const TCY33& X) {
    TCY33 xt, r;
    MultiplyMatrix3(X, I, xt);
    MultiplyMatrix3(It, xt, r);
    return r;
  };
  TCY33 X11, X12, X21, X22;
  // Side 2 sees side 1's voltage times the complex k, and the current returns through its
  // conjugate. The two mutual blocks therefore differ as soon as k turns the phase.
  ScaleMatrix3(Ys, X11, k.re * k.re + k.im * k.im);
  ScaleMatrix3ByComplex(Ys, -ConjugateComplex(k), X12);
  ScaleMatrix3ByComplex(Ys, -k, X21);
  AddMatrix3(Ys, Ym, X22);
  PlaceStarBoth(Y, framed(X11), framed(X12), framed(X21), framed(X22));
  EarthSide2(t, Y);
}

// The stAxa regulating transformer: winding factors from the tap, short-circuit and
// zero-sequence data interpolated between the given positions, a zero-sequence pi.
void Axa(const TSpecialTrafo& t, const TSpecialTrafotype& type, int32_t h, int32_t dMin, int32_t dMax,
         int32_t dPosIn, T22CY99& Y) {
  if (type.Snom == 0.0) ThrowModelDataError(&t, "het nominale vermogen van het type is 0");
  int32_t dPos = dPosIn;
  if (dPos == 0) dPos = 1;
  // At dPos = dMin both p and r below become 1/x, so their cubes cancel in e, which is a divisor;
  // the next position is used instead. Only dMin = -1 with dPos = -1 ends at 0, the
  // straight-through case at the end.
  if (dPos == dMin) dPos = dMin + 1;
  const double T = type.Tapgrootte;
  const bool side1 = type.Tapzijde == 1;
  double Ua, Ub;
  // Ub is the voltage of the side that plays U further on, Ua that of the side that plays R. The
  // roles swap with the sign of dPos.
  if (side1) {
    Ua = dPos < 0 ? type.Unom1 + dMin * T : type.Unom2 + dMin * T;
    Ub = dPos < 0 ? type.Unom2 : type.Unom1 + dPos * T;
  } else {
    Ua = dPos < 0 ? type.Unom2 + dMin * T : type.Unom1 + dMin * T;
    Ub = dPos < 0 ? type.Unom1 : type.Unom2 + dPos * T;
  }
  const TComplex ym = TransformerMagnetisingAdmittance(type.Pnul, type.Inul, type.Unom2);

  if (dPos != 0) {
    if (Ua == 0.0) ThrowModelDataError(&t, "een wikkelspanning bij deze trapstand is 0");
    // Equal voltages give x = 0; Ub / Ua = 1.1 gives sqrt(2.88) - 1.5 = 0.197. With dMin = -10 and
    // dPos = 5, q is half of x, r = 10.15 and p = 11.15.
    const double x = std::sqrt(3.0 * (Ub / Ua) * (Ub / Ua) - 0.75) - 1.5;
    double q = 0.0, r = 0.0, p = 0.0;
    if (dPos < 0) {
      if (dMin != 0) q = dPos * x / dMin;
      if (x != 0.0) p = (1.0 / x + 1.0) * (static_cast<double>(dMin) / dPos) - 1.0;
    } else {
      if (dMin != 0) q = -dPos * x / dMin;
      if (x != 0.0) p = (1.0 / x + 1.0) * (static_cast<double>(dMin) / -dPos) - 1.0;
    }
    if (q != 0.0) r = 1.0 / q;
    const double e = p * p * p - r * r * r;
    const double d1 = p * p / e + 1.0;
    const double d2 = p * r / e;
    const double d3 = r * r / e;
    // Algebraically t2 equals w: the squared magnitude of d1, d2 and d3 added as vectors 120
    // degrees apart. Factors 2, 1 and 0 give 3 in both.
    const double t2 = (d1 - d2 / 2.0 - d3 / 2.0) * (d1 - d2 / 2.0 - d3 / 2.0) + 0.75 * (d3 - d2) * (d3 - d2);
    const double w = d1 * d1 + d2 * d2 + d3 * d3 - d1 * d2 - d2 * d3 - d3 * d1;

    // Interpolates between the nominal value at position 0 and the value at the end on dPos's
    // side: position 2 of 8 between 10 and 14 gives 11. The flag decides which value counts when
    // that end is itself 0.
    auto atPosition = [&](double vmin, double vnom, double vmax, bool endValueAtNominalEnd) {
      if (dPos < 0)
        return dMin == 0 ? (endValueAtNominalEnd ? vmin : vnom) : InterpolateLinear(dPos, dMin, 0, vmin, vnom);
      return dMax == 0 ? (endValueAtNominalEnd ? vmax : vnom) : InterpolateLinear(dPos, 0, dMax, vnom, vmax);
    };
    const double Uk = atPosition(type.Ukmin, type.Uknom, type.Ukmax, true);
    const double Pk = atPosition(type.Pkmin, type.Pknom, type.Pkmax, true);
    const double Rk = Pk / 1000.0 * (Ub / type.Snom) * (Ub / type.Snom);
    const double Zk = Uk / 100.0 * Ub * Ub / type.Snom;
    const double Xk = std::sqrt(Zk * Zk - Rk * Rk);
    TComplex ys = 1.0 / TComplex{Rk * std::sqrt(static_cast<double>(h)), Xk * h};
    // The R side multiplies ys by w, so this division leaves the unreduced short-circuit
    // admittance there.
    if (dPos > 0) ys = ys / t2;
    const TComplex ymU = ym / 2.0;
    const TComplex ymR = ym / 2.0;

    const double R0URo = atPosition(type.R0URomin, type.R0URonom, type.R0URomax, false);
    const double Z0URo = atPosition(type.Z0URomin, type.Z0URonom, type.Z0URomax, false);
    const double R0URk = atPosition(type.R0URkmin, type.R0URknom, type.R0URkmax, false);
    const double Z0URk = atPosition(type.Z0URkmin, type.Z0URknom, type.Z0URkmax, false);
    const double R0RUk = atPosition(type.R0RUkmin, type.R0RUknom, type.R0RUkmax, false);
    const double Z0RUk = atPosition(type.Z0RUkmin, type.Z0RUknom, type.Z0RUkmax, false);
    // Unless all three impedances are given, the zero sequence passes through a near-ideal
    // connection without shunt branches.
    TComplex y0m = L, y0U = ComplexZero, y0R = ComplexZero;
    if (Z0URo != 0.0 && Z0URk != 0.0 && Z0RUk != 0.0) {
      const TComplex yo = ZeroSequenceAdmittance(t, R0URo, Z0URo);
      const TComplex yk = ZeroSequenceAdmittance(t, R0URk, Z0URk);
      const TComplex yr = ZeroSequenceAdmittance(t, R0RUk, Z0RUk);
      // Solves the pi from three admittances: yk = y0U + y0m, yr = y0R + y0m and yo = yk - y0m *
      // y0m / yr.
      y0m = ComputeComplexSqrt(yr * (yk - yo));
      y0U = yk - y0m;
      y0R = yr - y0m;
    }

    const TComplex SUd = ((y0m + y0U) + 2.0 * (ys + ymU)) / 3.0;
    const TComplex SUo = ((y0m + y0U) - (ys + ymU)) / 3.0;
    const TComplex SRd = ((y0m + y0R) + 2.0 * w * (ys + ymR)) / 3.0;
    const TComplex SRo = ((y0m + y0R) - w * (ys + ymR)) / 3.0;
    // The ys parts of M1, M2 and M3 cancel in their sum, leaving -y0m: only the zero-sequence link
    // couples equal phase voltages.
    const TComplex M1 = (y0m + ys * (2.0 * d1 - d2 - d3)) / -3.0;
    const TComplex M2 = (y0m + ys * (-d1 + 2.0 * d2 - d3)) / -3.0;
    const TComplex M3 = (y0m + ys * (-d1 - d2 + 2.0 * d3)) / -3.0;
    // The neutral terms make each phase row, and through NN the neutral row, sum to zero, so equal
    // potentials on all conductors drive no current.
    const TComplex NU = -(2.0 * SUo + ((SUd + M1) + (M2 + M3)));
    const TComplex NR = -(2.0 * SRo + ((SRd + M1) + (M2 + M3)));
    const TComplex NN = -3.0 * (NU + NR);

    const TCY33 SU = Symmetric(SUd, SUo);
    const TCY33 SR = Symmetric(SRd, SRo);
    TCY33 F;  // R rows, U columns
    const TComplex frows[3][3] = {{M1, M3, M2}, {M2, M1, M3}, {M3, M2, M1}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) F[i + 1][j + 1] = frows[i][j];
    TCY33 G;  // U rows, R columns
    TransposeMatrix3(F, G);

    // Which winding plays U and which R, and where the common neutral is modelled.
    const bool side1IsR = side1 ? dPos < 0 : dPos > 0;
    const int c = side1 ? 1 : 2;
    const int o = 3 - c;
    PlacePhases(Y[1][1], side1IsR ? SR : SU);
    PlacePhases(Y[2][2], side1IsR ? SU : SR);
    PlacePhases(Y[1][2], side1IsR ? F : G);
    PlacePhases(Y[2][1], side1IsR ? G : F);
    const bool cIsR = (c == 1) == side1IsR;
    const TComplex Nc = cIsR ? NR : NU;
    const TComplex No = cIsR ? NU : NR;
    // The phases of both sides couple to the neutral of side c alone; side o reaches it through
    // the L link added below.
    for (int i = 1; i <= 3; ++i) {
      Y[c][c][i][4] = Y[c][c][4][i] = Nc;
      Y[c][o][4][i] = Y[o][c][i][4] = No;
    }
    Y[c][c][4][4] = NN;
  }

  const int c = side1 ? 1 : 2;
  const int o = 3 - c;
  // Added, not assigned, to keep the NN placed above.
  Y[c][c][4][4] += L;
  Y[o][o][4][4] = L;
  Y[1][2][4][4] = Y[2][1][4][4] = -L;
  Y[1][1][5][5] = Y[2][2][5][5] = L;
  Y[1][2][5][5] = Y[2][1][5][5] = -L;

  if (dPos == 0) {
    // Straight through: only the magnetising admittance on side 1, positive and negative
    // sequence.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) Y[1][1][i][j] = -(ym / 3.0);
    for (int i = 1; i <= 3; ++i) {
      Y[1][1][i][i] = 2.0 * ym / 3.0 + L;
      Y[1][1][i][4] = Y[1][1][4][i] = ComplexZero;
    }
    Y[1][1][4][4] = L;
    Y[1][1][5][5] = L;
    // These assignments replace the mutual and side 2 diagonals, tying each of the five conductors
    // to its counterpart.
    for (int i = 1; i <= 5; ++i) {
      Y[1][2][i][i] = Y[2][1][i][i] = -L;
      Y[2][2][i][i] = L;
    }
  }
}

}  // namespace specialtrafo

void BuildSpecialTransformerModel(const TSpecialTrafo& Trafo, int32_t h, T22CY99& Y, int32_t& Dim) {
  const TSpecialTrafotype* type = Trafo.SpecialTrafoType;
  if (type == nullptr) ThrowModelDataError(&Trafo, "de speciale transformator heeft geen type");
  Y = T22CY99{};
  int32_t dMin = 0, dMax = 0, dPos = 0;
  GetRelativeTapRange(type->Tapmin, type->Tapmax, type->Tapnom, Trafo.Trapstand, dMin, dMax, dPos);
  switch (type->Soort) {
    case stAxa: specialtrafo::Axa(Trafo, *type, h, dMin, dMax, dPos, Y); break;
    case stRelo: specialtrafo::Relo(Trafo, *type, h, dMin, dMax, dPos, Y); break;
    case stSpaarYN0asym: specialtrafo::SpaarYN0asym(Trafo, *type, h, Y); break;
    // The blocks stay zero, yet Dim still becomes 5.
    default: break;  // no admittance of its own
  }
  Dim = 5;
  // Axa does not test its own root or the divisor e, so a NaN or infinity from there first meets a
  // check here.
  CheckBranchBlocksFinite(Y, 5, &Trafo);
}

}  // namespace wexa
