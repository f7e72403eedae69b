/*
 * Builds the four admittance blocks of a two-winding transformer. Type data and tap give
 * admittances per sequence, Vectorgroep chooses ratio, phase shift and zero-sequence paths, and
 * PhaseBlock turns the four diagonal sequence blocks into phase quantities. The star points, the
 * PE path, the N-PE link and the earthing follow in that order, because the earlier steps assign
 * entries that the later ones add to. Data the formulas cannot use end in ThrowModelDataError.
 */
#include "core/calc/trafomodel.h"

#include <cmath>
#include <numbers>

#include "core/calc/model9.h"
#include "core/calc/modelfout.h"
#include "core/calc/profielen.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

// A and B are copies, so C may be the same variable as either of them; with references the first
// element written would spoil the later sums.
void MultiplyMatrix3(TCY33 A, TCY33 B, TCY33& C) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      TComplex s = ComplexZero;
      for (int k = 1; k <= 3; ++k) s = AddComplex(s, MultiplyComplex(A[i][k], B[k][j]));
      C[i][j] = s;
    }
}

void MultiplyMatrixVector3(TCY33 M, T3Complex v, T3Complex& w) {
  for (int i = 1; i <= 3; ++i) {
    TComplex s = ComplexZero;
    for (int k = 1; k <= 3; ++k) s = AddComplex(s, MultiplyComplex(M[i][k], v[k]));
    w[i] = s;
  }
}

void MultiplyVectorMatrix3(T3Complex v, TCY33 M, T3Complex& w) {
  for (int j = 1; j <= 3; ++j) {
    TComplex s = ComplexZero;
    for (int k = 1; k <= 3; ++k) s = AddComplex(s, MultiplyComplex(v[k], M[k][j]));
    w[j] = s;
  }
}

void DotProduct3(T3Complex a, T3Complex b, TComplex& s) {
  s = ComplexZero;
  for (int k = 1; k <= 3; ++k) s = AddComplex(s, MultiplyComplex(a[k], b[k]));
}

void CopyVector3(T3Complex src, T3Complex& dst) { dst = src; }

void AddMatrix3(TCY33 A, TCY33 B, TCY33& C) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) C[i][j] = AddComplex(A[i][j], B[i][j]);
}

void ScaleMatrix3(TCY33 M, TCY33& R, double x) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) R[i][j] = ScaleComplex(M[i][j], x);
}

void ScaleMatrix3ByComplex(TCY33 M, TComplex c, TCY33& R) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) R[i][j] = MultiplyComplex(M[i][j], c);
}

void TransposeMatrix3(TCY33 M, TCY33& R) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) R[i][j] = M[j][i];
}

// A winding sees the phase voltage minus that of N, so column 4 is minus the row sums of P, row 4
// minus its column sums and [4][4] the sum of all its elements. With P = diag(2, 2, 2) these are
// -2, -2 and 6. Entries are assigned, so this must run before anything is added at [4][4].
void PlaceStarPointBlock(TCY99& Block, const TCY33& P, bool RowStar, bool ColumnStar) {
  T3Complex u;
  u.Fill(ComplexOne);
  T3Complex Pu, uP;
  MultiplyMatrixVector3(P, u, Pu);
  MultiplyVectorMatrix3(u, P, uP);
  if (ColumnStar)
    for (int r = 1; r <= 3; ++r) Block[r][4] = NegateComplex(Pu[r]);
  if (RowStar)
    for (int c = 1; c <= 3; ++c) Block[4][c] = NegateComplex(uP[c]);
  if (RowStar && ColumnStar) DotProduct3(u, Pu, Block[4][4]);
}

TCY33 DiagonalMatrix3(TComplex d1, TComplex d2, TComplex d3) {
  TCY33 m{};
  m[1][1] = d1;
  m[2][2] = d2;
  m[3][3] = d3;
  return m;
}

void LinkNeutralToEarthConductor(TCY99& Self) {
  Self[4][4] += YmaxComplex;
  Self[5][5] += YmaxComplex;
  Self[4][5] = Self[5][4] = -YmaxComplex;
}

void EarthProtectiveConductor(TCY99& Self, double Ra) {
  Self[5][5] += TComplex{Ra >= 1.0 / Ymax ? 1.0 / Ra : Ymax, 0.0};
}

int32_t TapPositionAtMoment(const TTrafo& Trafo, double Moment) {
  // A moment that is not a number counts as one above 0.
  if (!(Moment <= 0.0) && Trafo.TrapstandProfiel != nullptr) {
    bool missing = false;
    const double v = ProfielWaardeOpTijd(*Trafo.TrapstandProfiel, missing, Moment);
    if (!missing) {
      const double p = RoundHalfEvenValue(v);
      // The range is tested on the double, since converting a value that does not fit an int32_t
      // is undefined. Rounding has been done by then: 2.5 gives tap 2 and 3.5 gives tap 4.
      if (!std::isfinite(p) || p < -32768.0 || p > 32767.0)
        ThrowModelDataError(&Trafo, "het trapstandprofiel geeft geen geldige trapstand");
      return static_cast<int32_t>(p);
    }
  }
  return Trafo.Trapstand;
}

namespace trafomodel {

const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});
const TComplex a2 = ComputeComplexExp({0.0, 4.0 * std::numbers::pi / 3.0});

// A turns (zero, positive, negative) sequence quantities into phase quantities.
TCY33 MakeA(bool inverse) {
  // With 1/sqrt(3) in both matrices, swapping a and a2 is enough to get the inverse: in the
  // product the diagonal is 3 · 1/3 = 1, and elsewhere 1 + a + a2 = 0.
  const double f = 1.0 / std::numbers::sqrt3;
  const TComplex b = inverse ? a : a2;
  const TComplex c = inverse ? a2 : a;
  TCY33 m;
  const TComplex rows[3][3] = {{ComplexOne, ComplexOne, ComplexOne}, {ComplexOne, b, c}, {ComplexOne, c, b}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i + 1][j + 1] = ScaleComplex(rows[i][j], f);
  return m;
}

// The phase block of a diagonal sequence block: A (D Ainv).
TCY33 PhaseBlock(const TCY33& D) {
  static const TCY33 A = MakeA(false);
  static const TCY33 Ainv = MakeA(true);
  TCY33 t, r;
  MultiplyMatrix3(D, Ainv, t);
  MultiplyMatrix3(A, t, r);
  return r;
}

bool IsStar(TSchakeling s) { return s == sY || s == sYN; }
bool IsZigzag(TSchakeling s) { return s == sZ || s == sZN; }

// What the vector group contributes. t is the complex ratio of side 1 to side 2 in the positive
// sequence, its angle the lag of side 2; k scales the positive and negative sequence. y0a couples
// the sides through the zero-sequence ratio r0, y0b acts on side 2 alone. The c flags switch the
// zero-sequence entry of each block. r0 starts at one because the divisions by it are worked out
// even where a flag is 0.
struct Groep {
  TComplex t{};
  double k = 1.0;
  TComplex y0a{};
  TComplex y0b{};
  TComplex r0{ComplexOne};
  int c11 = 0, c12 = 0, c21 = 0, c22 = 0;
  bool S1 = false, S2 = false;
};

Groep Vectorgroep(TSchakeling s1, TSchakeling s2, int K, double n, TComplex y0) {
  Groep g;
  const TComplex starDelta = ScaleComplex(DivideComplex(ComplexOne, SubtractComplex(ComplexOne, a2)),
                                          std::numbers::sqrt3 * n);  // n e^(-j pi/6), clock 11
  if (s1 == sD && IsStar(s2)) {
    g.t = ScaleComplex(ComputeComplexExp({0.0, K * std::numbers::pi / 6.0}), n);
    g.y0a = y0;
    g.c22 = 1;
    g.S2 = true;
  } else if (s1 == sD && IsZigzag(s2)) {
    g.t = ScaleComplex(ComputeComplexExp({0.0, K * std::numbers::pi / 6.0}), n);
    g.y0b = y0;
    g.c22 = 1;
    g.S2 = true;
  } else if (IsStar(s1) && s2 == sD) {
    g.t = K == 5 ? NegateComplex(starDelta) : starDelta;
    g.y0a = y0;
    g.r0 = {K == 5 ? 1.0 : -1.0, 0.0};
    g.c11 = 1;
    g.S1 = true;
  } else if (IsStar(s1) && IsStar(s2)) {
    g.t = {K == 0 ? n : -n, 0.0};
    // Half of y0 couples the sides and half hangs on side 2, so D22 gets y0 in full while D11 gets
    // y0 / (2 n²).
    g.y0a = g.y0b = ScaleComplex(y0, 0.5);
    g.r0 = g.t;
    g.c11 = g.c12 = g.c21 = g.c22 = 1;
    g.S1 = g.S2 = true;
  } else if (IsStar(s1) && IsZigzag(s2)) {
    // Minus starDelta lies at -30 + 180 = 150 degrees, clock 5. Clock 7 takes the clock 11 value
    // here and is reached afterwards by RotateSide2.
    g.t = K == 5 ? NegateComplex(starDelta) : starDelta;
    g.y0b = y0;
    g.c11 = g.c22 = 1;
    g.S1 = g.S2 = true;
  } else {
    // Dd, zigzag primaries and types without a connection: no zero sequence, no star point.
    g.t = {K == 0 ? n : -n, 0.0};
    g.k = 3.0;
  }
  return g;
}

// The magnetising admittance on side 2 from the no-load data.
TComplex Magnetising(double Pnul, double Inul, double Unom2) {
  // With Pnul 1, Inul 5 and Unom2 0.4, G is 0.00625 and Ym 0.02165, so the result is 0.00625 -
  // j0.0207 siemens.
  const double G = Pnul / (Unom2 * Unom2 * 1000.0);
  const double Ym = Inul / (1000.0 * Unom2 / std::numbers::sqrt3);
  const double d = Ym * Ym - G * G;
  return {G, d > 0.0 ? -std::sqrt(d) : 0.0};
}

// Rotates the side-2 phase conductors for clock 7 with a zigzag secondary: the new L1, L2, L3
// are the old L3, L1, L2.
void RotateSide2(T22CY99& Y) {
  // Y[2][2] gets both its rows and its columns turned, the coupling blocks only the side that
  // belongs to side 2. The entries towards N and PE move along, so the blocks must be complete. At
  // clock 11 side 2 leads by 30 degrees; taking the old L3 adds 120, and a lead of 150 is a lag of
  // 210, clock 7.
  for (int p : {1, 2}) {
    TCY99& b = Y[2][p];
    for (int c = 1; c <= 9; ++c) {
      const TComplex l3 = b[3][c];
      b[3][c] = b[2][c];
      b[2][c] = b[1][c];
      b[1][c] = l3;
    }
  }
  for (int p : {1, 2}) {
    TCY99& b = Y[p][2];
    for (int r = 1; r <= 9; ++r) {
      const TComplex l3 = b[r][3];
      b[r][3] = b[r][2];
      b[r][2] = b[r][1];
      b[r][1] = l3;
    }
  }
}

}  // namespace trafomodel

TComplex TransformerMagnetisingAdmittance(double Pnul, double Inul, double Unom2) {
  return trafomodel::Magnetising(Pnul, Inul, Unom2);
}

void BuildTransformerModel(const TTrafo& Trafo, int32_t h, T22CY99& Y, double Moment, int32_t& Dim) {
  using namespace trafomodel;
  const TTrafotype* type = Trafo.TrafoType;
  if (type == nullptr) ThrowModelDataError(&Trafo, "de transformator heeft geen type");
  if (type->Snom == 0.0) ThrowModelDataError(&Trafo, "het nominale vermogen van het type is 0");
  if (type->Unom2 == 0.0) ThrowModelDataError(&Trafo, "de secundaire spanning van het type is 0");

  const int32_t p = TapPositionAtMoment(Trafo, Moment);
  double U1 = 0.0, U2 = 0.0;
  GetTransformerTapVoltages(Trafo, p, U1, U2);
  if (U1 == 0.0 || U2 == 0.0) ThrowModelDataError(&Trafo, "een wikkelspanning bij deze trapstand is 0");
  const double n = U1 / U2;

  const double U2sq = type->Unom2 * type->Unom2;
  // With Uk 4, Pk 4, Snom 0.4 and Unom2 0.4, Zk is 0.016 ohm, Rk 0.004 ohm and Xk sqrt(0.000256 -
  // 0.000016) = 0.0155 ohm, seen from side 2.
  const double Zk = type->Uk / 100.0 * U2sq / type->Snom;
  const double Rk = type->Pk / 1000.0 * U2sq / (type->Snom * type->Snom);
  // A reactance that cannot be had from the losses is taken as tiny; data that are no
  // number at all would otherwise pass as a transformer of no impedance.
  if (!std::isfinite(Zk) || !std::isfinite(Rk))
    ThrowModelDataError(&Trafo, "de kortsluitimpedantie van het type is geen getal");
  double Xk = std::sqrt(Zk * Zk - Rk * Rk);
  if (std::isnan(Xk) || Xk < 1e-6) Xk = 1e-6;
  const TComplex y1 = 1.0 / TComplex{Rk * std::sqrt(static_cast<double>(h)), Xk * h};
  const TComplex y2 = y1;
  // Below R0 the root for y0 would be taken of a negative number. A Z0 of 0 passes, as y0 then
  // follows from y1, with 0.95 times its impedance.
  if (type->Z0 != 0.0 && std::fabs(type->Z0) < std::fabs(type->R0))
    ThrowModelDataError(&Trafo, "de nulimpedantie Z0 van het type is kleiner dan R0");
  const TComplex y0 =
      type->Z0 == 0.0
          ? y1 / 0.95
          : 1.0 / TComplex{std::sqrt(static_cast<double>(h)) * type->R0,
                           h * std::sqrt(type->Z0 * type->Z0 - type->R0 * type->R0)};
  const TComplex ym = Magnetising(type->Pnul, type->Inul, type->Unom2);

  const int K = type->Klok;
  const Groep g = Vectorgroep(type->Schak1, type->Schak2, K, n, y0);
  const double t2 = g.t.re * g.t.re + g.t.im * g.t.im;
  const TComplex tc = ConjugateComplex(g.t);
  auto zero = [](int c, TComplex v) { return c != 0 ? v : ComplexZero; };
  // The diagonals run zero, positive, negative sequence. One coupling block divides by t and the
  // other by its conjugate, and the negative sequence swaps the two because its phase shift is
  // opposite. t2 is not 0, as U1 was checked above.
  const TCY33 D11 = DiagonalMatrix3(zero(g.c11, g.y0a / (g.r0 * g.r0)), g.k * y1 / t2, g.k * y2 / t2);
  const TCY33 D12 = DiagonalMatrix3(zero(g.c12, -(g.y0a / g.r0)), -(g.k * y1 / tc), -(g.k * y2 / g.t));
  const TCY33 D21 = DiagonalMatrix3(zero(g.c21, -(g.y0a / g.r0)), -(g.k * y1 / g.t), -(g.k * y2 / tc));
  const TCY33 D22 = DiagonalMatrix3(zero(g.c22, g.y0a + g.y0b), g.k * (y1 + ym), g.k * (y2 + ym));
  const TCY33 P11 = PhaseBlock(D11);
  const TCY33 P12 = PhaseBlock(D12);
  const TCY33 P21 = PhaseBlock(D21);
  const TCY33 P22 = PhaseBlock(D22);

  Y = T22CY99{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      Y[1][1][r][c] = P11[r][c];
      Y[1][2][r][c] = P12[r][c];
      Y[2][1][r][c] = P21[r][c];
      Y[2][2][r][c] = P22[r][c];
    }
  // The windings act between each phase and the side's N where the side has a star point.
  PlaceStarPointBlock(Y[1][1], P11, g.S1, g.S1);
  PlaceStarPointBlock(Y[2][2], P22, g.S2, g.S2);
  PlaceStarPointBlock(Y[1][2], P12, g.S1, g.S2);
  PlaceStarPointBlock(Y[2][1], P21, g.S2, g.S1);

  Y[1][1][5][5] = Y[2][2][5][5] = YmaxComplex;
  Y[1][2][5][5] = Y[2][1][5][5] = -YmaxComplex;

  // The link is laid once, on side 2 if that has a star point and otherwise on side 1; without any
  // star point there is no N to link.
  if (Trafo.s_N_PE && (g.S1 || g.S2)) LinkNeutralToEarthConductor(g.S2 ? Y[2][2] : Y[1][1]);
  if (Trafo.s_PE_a) EarthProtectiveConductor(Y[2][2], Trafo.Ra);

  if (IsStar(type->Schak1) && IsZigzag(type->Schak2) && K == 7) RotateSide2(Y);
  Dim = 5;
  CheckBranchBlocksFinite(Y, 5, &Trafo);
}

}  // namespace wexa
