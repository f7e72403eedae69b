/*
 * Computes the impedances per km of overhead circuits from their geometry and conductor data, and
 * words the checks and the report around them. BerekenLijnImpedanties tests its input, flattens
 * the circuits and earth wires into per-conductor arrays, builds the full matrix with a Carson
 * correction for each pair, eliminates the earth wires and transforms what is left to sequence
 * components. Every index rests on one order: three phases per circuit, then the earth wires.
 * LijnenVoorcontrole is a separate step that gathers many complaints at once, whereas the
 * calculation throws at the first one. The only shared state is a constant coefficient table.
 */
#include "core/tools/lijnimpedantie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/model9hulp.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr int kTerms = 25;
// Beyond this k the 25 terms of the series lose their accuracy fast (1e-3 at 10, 0.2 at 12), while
// the asymptotic expansion, 2e-3 off at 4, is within 5e-5 of the integral from here on.
constexpr double kAsymptoticFrom = 8.0;

// The series coefficients, indexed from 1 as in the formulas, so element 0 stays unused. Only even
// entries of c are filled, because only even terms contain the logarithm.
struct TCarsonCoefficients {
  double b[kTerms + 1]{}, c[kTerms + 1]{}, d[kTerms + 1]{};
  TCarsonCoefficients() {
    b[1] = std::numbers::sqrt2 / 6;
    b[2] = 1.0 / 16;
    for (int i = 3; i <= kTerms; ++i) {
      // The sign of b_i itself changes after every four terms (+ for 1..4, - for 5..8, ...);
      // the recursion carries magnitudes, or the signs of b7, b8, b15, b16, ... would flip.
      const double sign = ((i - 1) / 4) % 2 == 0 ? 1.0 : -1.0;
      // Each value follows from the one two places back: b3 = 0.2357 / 15 = 0.01571, and b5 =
      // -0.01571 / 35 = -0.000449.
      b[i] = sign * std::abs(b[i - 2]) / (i * (i + 2));
    }
    c[2] = 1.3659315;
    // For example c4 = 1.3659315 + 1/4 + 1/6 = 1.7825982.
    for (int i = 4; i <= kTerms; i += 2) c[i] = c[i - 2] + 1.0 / i + 1.0 / (i + 2);
    for (int i = 1; i <= kTerms; ++i) d[i] = std::numbers::pi / 4 * b[i];
  }
};

const TCarsonCoefficients& Coefficients() {
  // Built once, at the first call, and only read after that.
  static const TCarsonCoefficients c;
  return c;
}

}  // namespace

// Needs k above zero, because the series takes its logarithm; BuildLineImpedanceMatrix ensures
// this for its calls by requiring positive mean heights, with frequency and resistivity checked by
// BerekenLijnImpedanties.
void CarsonCorrection(double k, double theta, double& P, double& Q) {
  if (k > kAsymptoticFrom) {
    const double r2 = std::numbers::sqrt2;
    P = std::cos(theta) / (r2 * k) - std::cos(2 * theta) / (k * k) + std::cos(3 * theta) / (r2 * std::pow(k, 3)) +
        3 * std::cos(5 * theta) / (r2 * std::pow(k, 5)) - 45 * std::cos(7 * theta) / (r2 * std::pow(k, 7));
    Q = std::cos(theta) / (r2 * k) - std::cos(3 * theta) / (r2 * std::pow(k, 3)) +
        3 * std::cos(5 * theta) / (r2 * std::pow(k, 5)) + 45 * std::cos(7 * theta) / (r2 * std::pow(k, 7));
    return;
  }
  const TCarsonCoefficients& C = Coefficients();
  const double lnk = std::log(k);
  P = std::numbers::pi / 8;
  Q = 0.5 * (0.6159315 - lnk);
  // Holds k to the power m, raised by one factor per pass before it is used.
  double km = 1;
  for (int m = 1; m <= kTerms; ++m) {
    km *= k;
    const double cs = km * std::cos(m * theta);
    const double sn = km * std::sin(m * theta);
    if (m % 2 == 1) {
      // The sign alternates over the odd terms, minus for m = 1 and 5 and plus for 3 and 7, on top
      // of the sign b[m] already carries.
      P += ((m + 1) / 2 % 2 == 1 ? -1.0 : 1.0) * C.b[m] * cs;
      Q += C.b[m] * cs;
    } else if (m % 4 == 2) {
      P += C.b[m] * ((C.c[m] - lnk) * cs + theta * sn);
      Q -= C.d[m] * cs;
    } else {
      P -= C.d[m] * cs;
      Q -= C.b[m] * ((C.c[m] - lnk) * cs + theta * sn);
    }
  }
}

void ConductorGMR(double Lint, double d_ext, double d_int, double& GMR, double& mu_r) {
  const double ro = d_ext / 2, ri = d_int / 2;
  // A solid conductor has the fixed factor 0.25. It needs its own branch because the tube formula
  // takes the logarithm of ro / ri; that formula approaches the same 0.25 as ri shrinks. The inner
  // diameter must stay below the outer one, or q becomes zero.
  double F = 0.25;
  if (ri != 0) {
    const double q = ro * ro - ri * ri;
    F = std::pow(ri, 4) * std::log(ro / ri) / (q * q) - (3 * ri * ri - ro * ro) / (4 * q);
  }
  // Lint is in mH/km here. A solid conductor with 0.05 mH/km gets a GMR of ro * exp(-0.25) =
  // 0.7788 ro and a relative permeability of 5 * 0.05 / 0.25 = 1.
  GMR = ro * std::exp(-5 * Lint);
  mu_r = 5 * Lint / F;
}

void BuildLineImpedanceMatrix(int32_t n, double f, double rho, const TLijnGeleiders& g, TComplexMatrix& Z) {
  const double omega = 2 * std::numbers::pi * f;
  // Multiplied by an image distance in metres this gives Carson's k. At 50 Hz and 100 Ohm.m it is
  // about 0.00199 per metre, so a conductor at 15 m (Dp = 30) has k = 0.06, and the asymptotic
  // branch starts only beyond about 4 km.
  const double kFactor = 4 * std::numbers::pi * std::sqrt(5.0) * 1e-4 * std::sqrt(f / rho);
  // Scales P and Q to Ohm/km: 0.1257 at 50 Hz, so the leading term pi/8 of P alone adds about
  // 0.049 Ohm/km of earth resistance.
  const double corr = 8 * std::numbers::pi * f * 1e-4;
  std::vector<double> h(n), gmreq(n);
  for (int32_t i = 0; i < n; ++i) {
    // The mean height over the span, two thirds of the sag below the attachment: 20 m with 6 m sag
    // gives 16 m.
    h.at(i) = g.y.at(i) - 2.0 / 3.0 * g.s.at(i);
    const int32_t cnt = g.count.at(i);
    if (cnt < 1 || cnt > 4) throw EWexaError(Vertaal("Aantal geleiders per fase moet 1 tot 4 zijn"));
    // Written as a negated comparison so that a NaN is refused as well as zero or a negative
    // value.
    if (!(g.rext.at(i) > 0)) throw EWexaError(Vertaal("Geleidertype met buitendiameter nul"));
    if (!(h[i] > 0)) throw EWexaError(Vertaal("Gemiddelde hoogte van een geleider niet boven de grond"));
    // The factor is 5000 where ConductorGMR has 5, because Lint is in H/km here.
    const double GMR = g.rext[i] * std::exp(-5000 * g.Lint.at(i));
    // Radius of the circle through the sub-conductors, placed as a regular polygon with the
    // spacing as its side: half the spacing for two, 283 mm for four at 400 mm. A single conductor
    // is kept out, as sin(pi) would leave a division by almost zero.
    const double B = cnt >= 2 ? g.spacing.at(i) / (2 * std::sin(std::numbers::pi / cnt)) : 0.0;
    // The bundle acts as one conductor with a larger GMR: two with GMR 10 mm at 400 mm give sqrt(2
    // * 10 * 200) = 63 mm. A bundle with spacing 0 falls back to the GMR of one conductor.
    gmreq[i] = B != 0 && cnt != 1 ? std::pow(cnt * GMR * std::pow(B, cnt - 1), 1.0 / cnt) : GMR;
  }
  Z.assign(n, std::vector<TComplex>(n, ComplexZero));
  for (int32_t i = 0; i < n; ++i) {
    // Only the upper triangle is computed; the other half is mirrored, since the mutual terms are
    // symmetric.
    for (int32_t j = i; j < n; ++j) {
      const double dx = g.x[j] - g.x[i];
      const double D = std::hypot(dx, h[i] - h[j]);
      // Distance to the other conductor's mirror image below the ground, or to its own image, at
      // twice its height.
      const double Dp = i == j ? 2 * h[i] : std::hypot(dx, h[i] + h[j]);
      // Checked before the logarithm of Dp / D, which would divide by zero.
      if (i != j && D == 0) throw EWexaError(Vertaal("Twee geleiders op dezelfde plaats"));
      // The angle from the vertical of the line to the image. Dp is at least the horizontal
      // distance, so the argument stays within 0 to 1.
      const double theta = i == j ? 0.0 : std::asin(std::abs(dx) / Dp);
      double P = 0, Q = 0;
      CarsonCorrection(kFactor * Dp, theta, P, Q);
      const double dR = corr * P, dX = corr * Q;
      // On the diagonal the sub-conductors share the current, hence R / count, and the factor 1000
      // brings Dp from metres to the millimetres of gmreq. Off the diagonal only the earth
      // contributes resistance.
      if (i == j) {
        // Lint acts through the GMR in the logarithm; adding omega.Lint once more would count
        // the internal inductance twice.
        Z[i][i] = MakeComplex(g.R[i] / g.count[i] + dR,
                              omega * 2e-4 * std::log(1000 * Dp / gmreq[i]) + dX);
      } else {
        Z[i][j] = Z[j][i] = MakeComplex(dR, omega * 2e-4 * std::log(Dp / D) + dX);
      }
    }
  }
}

// Subtracts Zpe . Zee^-1 . Zep from the phase block, which holds when the earth wires carry no
// voltage. Without earth wires the result is a plain copy of the phase block.
void EliminateEarthWires(int32_t n, int32_t np, const TComplexMatrix& Z, TComplexMatrix& Zabc) {
  Zabc.assign(np, std::vector<TComplex>(np, ComplexZero));
  for (int32_t i = 0; i < np; ++i)
    for (int32_t j = 0; j < np; ++j) Zabc[i][j] = Z.at(i).at(j);
  const int32_t ne = n - np;
  if (ne <= 0) return;
  // Zee^-1 . Zep, solved for the coupling columns at once.
  TComplexSquareArray A(ne + 1, std::vector<TComplex>(ne + 1, ComplexZero));
  // One larger in each direction because the solver arrays count from 1, while Z counts from 0.
  TComplexSquareArray X(ne + 1, std::vector<TComplex>(np + 1, ComplexZero));
  for (int32_t a = 1; a <= ne; ++a) {
    // Earth wire a sits at index np + a - 1 of Z. The block is copied, so the solver works on A
    // and Z stays intact for the product below.
    for (int32_t b = 1; b <= ne; ++b) A[a][b] = Z.at(np + a - 1).at(np + b - 1);
    for (int32_t q = 1; q <= np; ++q) X[a][q] = Z.at(np + a - 1).at(q - 1);
  }
  TWorkRealArray work(ne + 1);
  int32_t status = 0;
  // X enters with the coupling columns and is read afterwards as the solution.
  LUSolveComplex(A, ne, X, np, 0, work, status);
  if (status != 0) throw EWexaError(Vertaal("De matrix van de aarddraden is singulier"));
  for (int32_t i = 0; i < np; ++i)
    for (int32_t j = 0; j < np; ++j) {
      TComplex s = ComplexZero;
      for (int32_t a = 1; a <= ne; ++a) s += Z[i][np + a - 1] * X[a][j + 1];
      Zabc[i][j] -= s;
    }
}

void PhaseToSequenceImpedances(int32_t nc, const TComplexMatrix& Zabc, TComplexMatrix& Z012) {
  // A rotation over 120 degrees; its square is the one over 240 degrees.
  const TComplex a = MakeComplex(-0.5, std::sqrt(3.0) / 2);
  const TComplex a2 = a * a;
  const TComplex Am[3][3] = {{ComplexOne, ComplexOne, ComplexOne}, {ComplexOne, a2, a}, {ComplexOne, a, a2}};
  // Three times the inverse of Am; the division by 3 follows where each element is stored.
  const TComplex Ai[3][3] = {{ComplexOne, ComplexOne, ComplexOne}, {ComplexOne, a, a2}, {ComplexOne, a2, a}};
  const int32_t n = 3 * nc;
  Z012.assign(n, std::vector<TComplex>(n, ComplexZero));
  // Block by block: Z012[ci][cj] = A^-1 . Zabc[ci][cj] . A.
  for (int32_t ci = 0; ci < nc; ++ci)
    for (int32_t cj = 0; cj < nc; ++cj)
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
          // A balanced block with 0.4 on its diagonal and 0.1 elsewhere gives 0.4 + 2 * 0.1 = 0.6
          // for the zero sequence and 0.4 - 0.1 = 0.3 for the positive and negative ones.
          TComplex s = ComplexZero;
          for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) s += Ai[r][p] * Zabc.at(3 * ci + p).at(3 * cj + q) * Am[q][c];
          Z012[3 * ci + r][3 * cj + c] = s / 3.0;
        }
}

std::string ComplexToText(TComplex z, int32_t decRe, int32_t decIm) {
  // The sign is written apart from the absolute value, so a negative imaginary part shows one "-"
  // and not "+-".
  return FormatFloatDecimals(decRe, false, z.re) + (z.im < 0 ? "-" : "+") +
         FormatFloatDecimals(decIm, false, std::abs(z.im)) + "j";
}

std::vector<std::string> LijnenVoorcontrole(const std::vector<TCircuit>& circuits,
                                            const std::vector<TAarddraad>& aarddraden) {
  // More conductors than a tower carries: that alone is said, not a line for each of them.
  if (std::string fout = LijnenAantalFout(circuits.size(), aarddraden.size()); !fout.empty()) return {fout};
  std::vector<std::string> m;
  auto add = [&m](std::string_view text, const std::string& naam) { m.push_back(Vertaal(text) + " " + naam); };
  static constexpr std::string_view kYNul[3] = {"Ya is nul van circuit", "Yb is nul van circuit",
                                                "Yc is nul van circuit"};
  static constexpr std::string_view kSag[3] = {"Doorhang a te groot van circuit", "Doorhang b te groot van circuit",
                                               "Doorhang c te groot van circuit"};
  for (const TCircuit& c : circuits) {
    if (!c.GeledeiderType) add("Geleidertype niet toegekend van circuit", c.Naam);
    for (int p = 0; p < 3; ++p)
      if (c.Y[p] == 0) add(kYNul[p], c.Naam);
    // A sag equal to a positive height passes, because the mean height is still a third of it: 6 m
    // with 6 m sag leaves 2 m.
    for (int p = 0; p < 3; ++p)
      if (c.Y[p] < c.Sag[p]) add(kSag[p], c.Naam);
    if (c.AantalGeleiders < 1 || c.AantalGeleiders > 4) add("Aantal geleiders buiten 1 tot 4 van circuit", c.Naam);
    // Tested only with a type assigned, which avoids the null pointer and a second line for the
    // same cause.
    if (c.GeledeiderType && !(c.GeledeiderType->d_ext > 0)) add("Buitendiameter nul van geleidertype van circuit", c.Naam);
  }
  for (const TAarddraad& e : aarddraden) {
    if (!e.GeledeiderType) add("Geleidertype niet toegekend van aarddraad", e.Naam);
    if (e.Y == 0) add("Y is nul van aarddraad", e.Naam);
    if (e.Y < e.Sag) add("Doorhang te groot van aarddraad", e.Naam);
    if (e.GeledeiderType && !(e.GeledeiderType->d_ext > 0)) add("Buitendiameter nul van geleidertype van aarddraad", e.Naam);
  }
  // Conductors at one mean height and place leave no distance between them: one line per
  // such place, naming the first two and counting the others, found by sorting.
  struct TPlek { double x, h; size_t volgorde; const std::string* naam; };
  std::vector<TPlek> plekken;
  // The mean height uses the same expression as BuildLineImpedanceMatrix, so the exact comparisons
  // below find the places where the distance there would be zero. The name pointers refer to the
  // caller's lists, which outlive this function.
  for (const TCircuit& c : circuits)
    for (int p = 0; p < 3; ++p) plekken.push_back({c.X[p], c.Y[p] - 2.0 / 3.0 * c.Sag[p], plekken.size(), &c.Naam});
  for (const TAarddraad& e : aarddraden) plekken.push_back({e.X, e.Y - 2.0 / 3.0 * e.Sag, plekken.size(), &e.Naam});
  // Puts equal places side by side; the original order breaks ties, so the first two conductors
  // entered are the ones named.
  std::sort(plekken.begin(), plekken.end(), [](const TPlek& a, const TPlek& b) {
    return a.x != b.x ? a.x < b.x : a.h != b.h ? a.h < b.h : a.volgorde < b.volgorde;
  });
  std::vector<std::pair<size_t, std::string>> samen;  // by the first conductor's place in the lists
  for (size_t i = 0; i < plekken.size();) {
    size_t j = i + 1;
    while (j < plekken.size() && plekken[j].x == plekken[i].x && plekken[j].h == plekken[i].h) ++j;
    // Four conductors in one place give one line with two names and "en nog 2".
    if (j - i >= 2) {
      std::string t = Vertaal("Twee geleiders op dezelfde plaats:") + " " + *plekken[i].naam + ", " + *plekken[i + 1].naam;
      if (j - i > 2) t += " " + Vertaal("en nog") + " " + std::to_string(j - i - 2);
      samen.emplace_back(plekken[i].volgorde, std::move(t));
    }
    i = j;
  }
  // Returns the lines from coordinate order to the order of the input lists.
  std::sort(samen.begin(), samen.end());
  for (auto& s : samen) m.push_back(std::move(s.second));
  return m;
}

TLijnGeleiders LijnGeleiders(const std::vector<TCircuit>& circuits, const std::vector<TAarddraad>& aarddraden) {
  TLijnGeleiders g;
  // A missing type gives zeros instead of a null access, and the zero radius then makes
  // BuildLineImpedanceMatrix throw.
  auto add = [&g](double x, double y, double s, const TLijnGeleiderType* t, int32_t count, double spacingMm) {
    g.x.push_back(x);
    g.y.push_back(y);
    g.s.push_back(s);
    g.R.push_back(t ? t->R : 0);
    g.count.push_back(count);
    g.rext.push_back(t ? t->d_ext / 2 : 0);
    g.rint.push_back(t ? t->d_int / 2 : 0);
    g.spacing.push_back(spacingMm);
    // From mH/km in the type to the H/km the matrix builder expects.
    g.Lint.push_back(t ? t->Lint / 1000 : 0);
  };
  // Fixes the conductor order the later steps index by. The spacing goes from cm to mm, so 40 cm
  // becomes 400.
  for (const TCircuit& c : circuits)
    for (int p = 0; p < 3; ++p)
      add(c.X[p], c.Y[p], c.Sag[p], c.GeledeiderType, c.AantalGeleiders, c.GeleiderAfstand * 10);
  for (const TAarddraad& e : aarddraden) add(e.X, e.Y, e.Sag, e.GeledeiderType, 1, 0);
  return g;
}

// Exactly 12 circuits and 6 earth wires still pass. Circuits are tested first, so an excess of
// both reports only the circuits.
std::string LijnenAantalFout(std::size_t circuits, std::size_t aarddraden) {
  if (circuits > MaxLijnCircuits)
    return Vertaal("Meer circuits dan één mast draagt") + ": " + std::to_string(circuits) + " (" + Vertaal("ten hoogste") +
           " " + std::to_string(MaxLijnCircuits) + ")";
  if (aarddraden > MaxLijnAarddraden)
    return Vertaal("Meer aarddraden dan één mast draagt") + ": " + std::to_string(aarddraden) + " (" +
           Vertaal("ten hoogste") + " " + std::to_string(MaxLijnAarddraden) + ")";
  return {};
}

TLijnImpedanties BerekenLijnImpedanties(const std::vector<TCircuit>& circuits,
                                        const std::vector<TAarddraad>& aarddraden, double f, double rho) {
  if (const std::string fout = LijnenAantalFout(circuits.size(), aarddraden.size()); !fout.empty())
    throw EWexaError(fout);
  // The negated comparisons refuse NaN too; zero would break the square root of f / rho or the
  // logarithm of k.
  if (!(f > 0) || !(rho > 0)) throw EWexaError(Vertaal("Frequentie en bodemweerstand moeten groter dan nul zijn"));
  const int32_t nc = static_cast<int32_t>(circuits.size());
  const int32_t n = 3 * nc + static_cast<int32_t>(aarddraden.size());
  TLijnImpedanties r;
  TComplexMatrix Z;
  BuildLineImpedanceMatrix(n, f, rho, LijnGeleiders(circuits, aarddraden), Z);
  EliminateEarthWires(n, 3 * nc, Z, r.Zabc);
  PhaseToSequenceImpedances(nc, r.Zabc, r.Z012);
  // The labels are added in the index order of the matrices: three phases, or sequences 0, 1 and
  // 2, per circuit.
  for (const TCircuit& c : circuits) {
    for (const char* s : {" (a)", " (b)", " (c)"}) r.ZabcFaseNamen.push_back(c.Naam + s);
    for (const char* s : {" (0)", " (1)", " (2)"}) r.Z012SysteemNamen.push_back(c.Naam + s);
  }
  return r;
}

std::vector<std::string> LijnenRapport(const std::vector<TCircuit>& circuits, const TLijnImpedanties& r) {
  // Cut and padded to exactly 20 characters, so a long name cannot push the columns out of line.
  auto naam20 = [](const std::string& s) { return PadWithTrailingSpaces(TakeLeftChars(s, 20), 20); };
  auto z15 = [](TComplex z) { return PadWithLeadingSpaces(ComplexToText(z, 4, 4), 15); };
  std::vector<std::string> l;
  l.push_back(Vertaal("Circuits:"));
  l.push_back("");
  l.push_back(Vertaal("Naam") + "                              Z1              Z0");
  l.push_back(MakeSpaces(20) + "          Ohm/km          Ohm/km");
  l.push_back(MakeDashes(20) + " " + MakeDashes(15) + " " + MakeDashes(15));
  // Limits the loops to circuits that have both a name and a complete block in the matrix.
  const size_t nc = std::min(circuits.size(), r.Z012.size() / 3);
  // In each block of three, index 0 is the zero sequence and index 1 the positive one, so Z1 comes
  // from 3c + 1 and Z0 from 3c.
  for (size_t c = 0; c < nc; ++c)
    l.push_back(naam20(circuits[c].Naam) + " " + z15(r.Z012[3 * c + 1][3 * c + 1]) + " " +
                z15(r.Z012[3 * c][3 * c]));
  l.push_back("");
  l.push_back("");
  if (nc >= 2) {
    l.push_back(Vertaal("Mutuele koppelingen:"));
    l.push_back("");
    l.push_back(Vertaal("Circuit 1            Circuit 2                        Z00"));
    // Two names of 20, two separators and a right-aligned column of 15 make 57 characters; 51
    // spaces end the 6 of "Ohm/km" at that edge.
    l.push_back(MakeSpaces(51) + "Ohm/km");
    l.push_back(MakeDashes(20) + " " + MakeDashes(20) + " " + MakeDashes(15));
    // Lists each pair once, so three circuits give three lines, with only the coupling between
    // their zero sequences.
    for (size_t i = 0; i < nc; ++i)
      for (size_t j = i + 1; j < nc; ++j)
        l.push_back(naam20(circuits[i].Naam) + " " + naam20(circuits[j].Naam) + " " + z15(r.Z012[3 * i][3 * j]));
  }
  return l;
}

}  // namespace wexa
