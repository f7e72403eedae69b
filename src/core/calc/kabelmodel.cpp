/*
 * Computes the four 9x9 admittance blocks that join the two ends of a cable. BuildCableModel does
 * this for one uniform piece: it fills an impedance matrix, inverts it for the series part and
 * adds half the capacitance at each end. BuildCableSectionModel cuts a stretch out of a cable,
 * builds the piece of each part in it and joins the pieces one after another with Cascade.
 * Positions 1 to 3 are the phases, 4 the neutral, 5 the earth conductor and 6 to 9 the auxiliary
 * conductors. An absent conductor keeps its position with a row of zeros, and the inversions work
 * around such rows.
 */
#include "core/calc/kabelmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/calc/croutlu.h"
#include "core/calc/modelfout.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

void InverteerMatrix9(TCY99& A, int32_t n, TCY99& B, int32_t m, int32_t Mode, Array<double, 1, 9> Permutation,
                      int32_t& Status) {
  if (n < 0 || n > 9 || m < 0 || m > 9) throw std::out_of_range("InverteerMatrix9: order or column count above 9");
  // The sizes are checked once; the elimination itself runs on plain arrays (every cable of
  // every calculation passes here).
  using Raw = std::array<std::array<TComplex, 10>, 10>;
  // One larger than the matrices, so that the 1-based indices carry over; row and column 0 stay
  // unused.
  Raw a, b;
  std::array<double, 10> scale{}, perm{};
  for (int i = 1; i <= 9; ++i) {
    perm[i] = Permutation[i];
    for (int j = 1; j <= 9; ++j) {
      a[i][j] = A[i][j];
      b[i][j] = B[i][j];
    }
  }
  Status = CroutFactoriseAndSolve(a, n, b, m, Mode, scale, perm);
  // Copies back whatever the status is, so A is overwritten even when the factorisation fails;
  // callers that need A afterwards must keep a copy.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      A[i][j] = a[i][j];
      B[i][j] = b[i][j];
    }
}

namespace kabelmodel {

// Compares with exact zero, without a tolerance: absent conductors are recognised by entries that
// were never filled or were set to zero.
bool RowIsZero(const TCY99& Z, int i) {
  for (const TComplex& z : Z[i])
    if (z.re != 0.0 || z.im != 0.0) return false;
  return true;
}

bool IsFiniteMatrix(const TCY99& Z) {
  double probe = 0.0;  // not a number as soon as one entry is not finite
  // A finite number times 0 is 0, while infinity or NaN times 0 is NaN, and NaN stays in the sum.
  // The final comparison then fails. This relies on IEEE arithmetic, so compiler options that
  // assume finite numbers would break the test.
  for (const auto& row : Z)
    for (const TComplex& z : row) probe += z.re * 0.0 + z.im * 0.0;
  return probe == 0.0;
}

}  // namespace kabelmodel

void BuildCableModel(const TKabeltype& Kabeltype, int32_t h, T22CY99& Y, double Lengte, double Unom,
                     double Frequency, double ThickCableTemp, double ThinCableTemp, int32_t& CYdimensie,
                     const TKardonObject* Eigenaar) {
  const TKabeltype& t = Kabeltype;

  // Only the conductor's own share of its resistance follows the temperature.
  const double T = t.r_g - t.r_gg_n <= 0.7 ? ThickCableTemp : ThinCableTemp;
  double Rg, Rn, Rpe;
  if (T > 0.0) {
    // Resistance rises by 0.4 % per degree above the type's reference temperature TR. With TR = 20
    // and T = 70, b is 1.2; r_g = 0.30 and r_gg_n = 0.05 then give Rg = 0.05 + 0.25 × 1.2 = 0.35.
    const double b = 1.0 + 0.004 * (T - t.TR);
    Rg = t.r_gg_n + (t.r_g - t.r_gg_n) * b;
    Rn = t.r_gg_n + (t.r_g - t.r_gg_n) * b / t.Nul;
    Rpe = t.r_ga + (t.r_a - t.r_ga) * b;
  } else {
    Rg = t.r_g;
    Rn = t.r_gg_n + (t.r_g - t.r_gg_n) / t.Nul;
    Rpe = t.r_a;
  }
  // With Nul 0 the divisions above yield infinity or NaN. Without this reset the finite check
  // further on would reject a cable that merely has no neutral.
  if (t.Nul == 0.0) Rn = 0.0;

  const double len = Lengte / 1000.0;
  // Reactance grows in proportion to frequency: type data for 50 Hz in a 50 Hz network at h = 5
  // give a factor of 5. A type without a frequency is scaled by h alone.
  const double hf = t.Frequentie > 0.0 ? Frequency / t.Frequentie * h : static_cast<double>(h);
  auto Zof = [&](double r, double x) { return TComplex{r * len, x * hf * len}; };

  const TComplex Zg = Zof(Rg, t.x_g);
  const TComplex Zn = Zof(Rn, t.x_g);
  const TComplex Zgn = Zof(t.r_gg_n, t.x_gg_n);
  const TComplex Zgt = Zof(t.r_gg_t, t.x_gg_t);
  const TComplex Zga = Zof(t.r_ga, t.x_ga);
  const TComplex Za = Zof(Rpe, t.x_a);
  const TComplex Zhn = Zof(t.r_gh_n, t.x_gh_n);
  const TComplex Zht = Zof(t.r_gh_t, t.x_gh_t);
  const TComplex Zha = Zof(t.r_ha, t.x_ha);
  const TComplex Zh = Zof(t.r_h, t.x_h);
  const TComplex Zhhn = Zof(t.r_hh_n, t.x_hh_n);
  const TComplex Zhht = Zof(t.r_hh_t, t.x_hh_t);

  TCY99 Z{};
  const bool mv = Unom >= 1.0;
  if (mv) {
    // The four conductors go to positions 1, 2, 3 and 5. Row 4 stays zero, which marks the neutral
    // as absent, and the dimension must still be 5 to include the earth conductor.
    const int pos[4] = {1, 2, 3, 5};
    const TComplex m[4][4] = {
        {Zg, Zgn, Zgt, Zga}, {Zgn, Zg, Zgn, Zga}, {Zgt, Zgn, Zg, Zga}, {Zga, Zga, Zga, Za}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) Z[pos[i]][pos[j]] = m[i][j];
    CYdimensie = 5;
  } else {
    // The n terms belong to neighbours and the t terms to conductors further apart: core 1 lies
    // next to 2 and 4 and opposite 3. Auxiliary conductor 6 lies between cores 4 and 1, 7 between
    // 1 and 2, 8 between 2 and 3, and 9 between 3 and 4. The matrix has to stay symmetric.
    const TComplex m[9][9] = {
        {Zg, Zgn, Zgt, Zgn, Zga, Zhn, Zhn, Zht, Zht},
        {Zgn, Zg, Zgn, Zgt, Zga, Zht, Zhn, Zhn, Zht},
        {Zgt, Zgn, Zg, Zgn, Zga, Zht, Zht, Zhn, Zhn},
        {Zgn, Zgt, Zgn, Zn, Zga, Zhn, Zht, Zht, Zhn},
        {Zga, Zga, Zga, Zga, Za, Zha, Zha, Zha, Zha},
        {Zhn, Zht, Zht, Zhn, Zha, Zh, Zhhn, Zhht, Zhhn},
        {Zhn, Zhn, Zht, Zht, Zha, Zhhn, Zh, Zhhn, Zhht},
        {Zht, Zhn, Zhn, Zht, Zha, Zhht, Zhhn, Zh, Zhhn},
        {Zht, Zht, Zhn, Zhn, Zha, Zhhn, Zhht, Zhhn, Zh}};
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) Z[i + 1][j + 1] = m[i][j];
    // Zn and the mutual terms are still filled when Nul is 0, so both row and column are cleared
    // to let the neutral be seen as absent.
    if (t.Nul == 0.0)
      for (int j = 1; j <= 9; ++j) Z[4][j] = Z[j][4] = ComplexZero;
    const TComplex hdata[6] = {Zhn, Zht, Zha, Zh, Zhhn, Zhht};
    bool anyH = false;
    for (const TComplex& z : hdata) anyH = anyH || z.re != 0.0 || z.im != 0.0;
    // Without auxiliary conductor data the last four rows are zero and an inversion of order 5 is
    // enough.
    CYdimensie = anyH ? 9 : 5;
  }
  // Checked before the inversion, so that bad type data are reported as such and not as a singular
  // matrix.
  if (!kabelmodel::IsFiniteMatrix(Z)) {
    if (Eigenaar != nullptr) ThrowModelDataError(Eigenaar, "de kabelgegevens zijn geen getallen");
    ThrowModelDataErrorFor(Vertaal("kabeltype") + " " + t.Naam, "de kabelgegevens zijn geen getallen");
  }

  // Must be recorded before the diagonal is changed, because afterwards the rows can no longer be
  // told apart from real ones.
  Array<bool, 1, 9> absent{};
  for (int i = 1; i <= 9; ++i) {
    absent[i] = kabelmodel::RowIsZero(Z, i);
    if (absent[i]) Z[i][i] = ComplexOne;  // keeps the matrix invertible
  }

  TCY99 B{};
  for (int i = 1; i <= 9; ++i) B[i][i] = ComplexOne;
  int32_t status = 0;
  InverteerMatrix9(Z, CYdimensie, B, CYdimensie, 0, Array<double, 1, 9>{}, status);
  if (status != 0) B = TCY99{};  // a singular cable joins nothing in series
  // Takes out the ones that stood in for absent conductors. With dimension 5 this also clears the
  // ones that B still holds on positions 6 to 9, which the solve did not touch.
  for (int i = 1; i <= 9; ++i)
    if (absent[i]) B[i][i] = ComplexZero;

  {
    // Y[2][2] is left for later: it becomes a copy of Y[1][1] once the capacitances have been
    // added there.
    TCY99& y11 = Y[1][1];
    TCY99& y12 = Y[1][2];
    TCY99& y21 = Y[2][1];
    for (std::size_t r = 0; r < 9; ++r)
      for (std::size_t c = 0; c < 9; ++c) {
        const TComplex b = B.v[r].v[c];
        y11.v[r].v[c] = b;
        y12.v[r].v[c] = -b;
        y21.v[r].v[c] = -b;
      }
  }

  // Half the capacitive admittance of the whole cable at each end.
  const double w = std::numbers::pi * Frequency * 1e-6 * len;
  const TComplex Yc0 = absent[5] ? ComplexZero : TComplex{0.0, w * t.C0};
  // C is taken as C0 plus three times the capacitance between two cores, so C = 0.30 and C0 = 0.18
  // give 0.04 between each pair.
  const TComplex Ycm = absent[1] ? ComplexZero : TComplex{0.0, w * (t.C - t.C0) / 3.0};
  // Each core has two coupled neighbours and the earth conductor, in both layouts below. With this
  // diagonal every row adds up to zero, so conductors at equal voltage draw no charging current.
  const TComplex Yd = 2.0 * Ycm + Yc0;
  TCY99& Y11 = Y[1][1];
  // Without a neutral the three cores are coupled pairwise. With four cores only neighbours are
  // coupled, in the ring 1-2-3-4-1.
  if (mv || absent[4]) {
    for (int i = 1; i <= 3; ++i) {
      Y11[i][i] += Yd;
      Y11[i][5] -= Yc0;
      Y11[5][i] -= Yc0;
      for (int j = 1; j <= 3; ++j)
        if (j != i) Y11[i][j] -= Ycm;
    }
    Y11[5][5] += 3.0 * Yc0;
  } else {
    for (int i = 1; i <= 4; ++i) {
      Y11[i][i] += Yd;
      Y11[i][5] -= Yc0;
      Y11[5][i] -= Yc0;
      const int next = i % 4 + 1;  // L1-L2, L2-L3, L3-N, N-L1: the cores side by side
      Y11[i][next] -= Ycm;
      Y11[next][i] -= Ycm;
    }
    Y11[5][5] += 4.0 * Yc0;
  }
  // The cable is the same seen from either end, so the second end takes over the finished block.
  Y[2][2] = Y11;

  // Finite impedances can still overflow during the inversion, for instance when they are
  // extremely small, so the result is checked as well.
  if (!AreBranchBlocksFinite(Y, 9)) {
    if (Eigenaar != nullptr) ThrowModelDataError(Eigenaar, modelfout::NotFiniteAdmittance);
    ThrowModelDataErrorFor(Vertaal("kabeltype") + " " + t.Naam, modelfout::NotFiniteAdmittance);
  }
}

namespace kabelmodel {

void Scale(T22CY99& Y, double f) {
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q)
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) Y[p][q][r][c] = Y[p][q][r][c] * f;
}

// C = A B over 9x9.
void Mul(const TCY99& A, const TCY99& B, TCY99& C) {
  // Entries of C are written while A and B are still being read, so C must be a different matrix
  // from both.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      TComplex s = ComplexZero;
      for (int k = 1; k <= 9; ++k) s += A[i][k] * B[k][j];
      C[i][j] = s;
    }
}

// Two two-ports in series, their junction eliminated: with S = A22 + B11 over the conductors
// present at the junction, Y11 = A11 - A12 S^-1 A21, Y12 = -A12 S^-1 B12, Y21 = -B21 S^-1 A21,
// Y22 = B22 - B21 S^-1 B12. False when S cannot be inverted.
bool Cascade(const T22CY99& A, const T22CY99& B, T22CY99& Y) {
  TCY99 S{};
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) S[r][c] = A[2][2][r][c] + B[1][1][r][c];
  // With conductors 1, 2, 3 and 5 present, n is 4 and row 4 of the reduced matrix stands for
  // conductor 5. Leaving the zero rows in would make S singular.
  Array<int, 1, 9> at{};  // junction conductor of each row of the reduced matrix
  int n = 0;
  for (int i = 1; i <= 9; ++i)
    if (!RowIsZero(S, i)) at[++n] = i;
  TCY99 Sr{}, Sinv{};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) Sr[i][j] = S[at[i]][at[j]];
    Sinv[i][i] = ComplexOne;
  }
  int32_t status = 0;
  // With no conductor at the junction there is nothing to invert; Si stays zero and the outer
  // blocks pass through uncoupled.
  if (n > 0) InverteerMatrix9(Sr, n, Sinv, n, 0, Array<double, 1, 9>{}, status);
  if (status != 0) return false;
  TCY99 Si{};  // S^-1 back on the nine positions, 0 for the absent ones
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Si[at[i]][at[j]] = Sinv[i][j];
  TCY99 SA21, SB12, t;
  Mul(Si, A[2][1], SA21);
  Mul(Si, B[1][2], SB12);
  Mul(A[1][2], SA21, t);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Y[1][1][r][c] = A[1][1][r][c] - t[r][c];
  Mul(A[1][2], SB12, t);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Y[1][2][r][c] = -t[r][c];
  Mul(B[2][1], SA21, t);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Y[2][1][r][c] = -t[r][c];
  Mul(B[2][1], SB12, t);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Y[2][2][r][c] = B[2][2][r][c] - t[r][c];
  return true;
}

}  // namespace kabelmodel

void BuildCableSectionModel(const TKabel& Kabel, double Van, double Tot, int32_t h, T22CY99& Y, double Unom,
                            double Frequency, double ThickCableTemp, double ThinCableTemp, int32_t& CYdimensie) {
  if (Kabel.Kabeldelen.empty()) ThrowModelDataError(&Kabel, "de kabel heeft geen kabeldelen");
  // Checks every part, also those outside the stretch, before any piece is built.
  for (const TKabeldeel* d : Kabel.Kabeldelen)
    if (d == nullptr || d->Kabeltype == nullptr) ThrowModelDataError(&Kabel, "een kabeldeel heeft geen kabeltype");
  bool any = false;
  double start = 0.0;
  T22CY99 piece;
  for (const TKabeldeel* d : Kabel.Kabeldelen) {
    // Clips the part to the stretch. With parts of 100 m and 200 m, Van = 50 and Tot = 150 give
    // pieces of 50 m and 50 m. The start moves on before the skip below, so parts that are left
    // out still count for the position of later ones.
    const double from = std::max(start, Van);
    const double to = std::min(start + d->Lengte, Tot);
    start += d->Lengte;
    if (!(to > from)) continue;
    int32_t dim = 0;
    BuildCableModel(*d->Kabeltype, h, piece, to - from, Unom, Frequency, ThickCableTemp, ThinCableTemp, dim,
                    &Kabel);
    // Equal cables side by side carry their currents together, so all admittances are multiplied
    // by their number.
    if (d->Parallel > 1) kabelmodel::Scale(piece, d->Parallel);
    if (!any) {
      Y = piece;
      CYdimensie = dim;
      any = true;
    } else {
      // Cascade writes Y while it reads its inputs, so the stretch built so far is copied first.
      const T22CY99 left = Y;
      if (!kabelmodel::Cascade(left, piece, Y)) ThrowModelDataError(&Kabel, "de kabeldelen zijn niet te koppelen");
      CYdimensie = std::max(CYdimensie, dim);
    }
  }
  if (!any) {
    // Length 0 makes all impedances and capacitances zero, so every conductor counts as absent and
    // the blocks come out as zeros with dimension 5.
    BuildCableModel(*Kabel.Kabeldelen.front()->Kabeltype, h, Y, 0.0, Unom, Frequency, ThickCableTemp, ThinCableTemp,
                    CYdimensie, &Kabel);
    return;
  }
  CheckBranchBlocksFinite(Y, 9, &Kabel);
}

}  // namespace wexa
