/*
 * Turns annual consumption into power, reactive power and current for growing numbers of
 * connections, and finds the two coefficients from measurements. UpdateLoadTable calls LoadPower
 * for one connection as reference and again for the rows, and ZeduvuTabelRegels pads the resulting
 * texts into columns. For the fit, LeesMetingen turns grid texts into pairs with V above 0,
 * FitAbsoluut or FitRelatief reduces them to coefficients, and ZeduvuCurve computes points from
 * these.
 */
#include "core/tools/zeduvu.h"

#include <cmath>
#include <limits>

#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr int32_t kRijen[16] = {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000};

std::string D(int32_t decimals, double x) { return FormatFloatDecimals(decimals, false, x); }

// Current of S kVA at 400 V between phases: per phase on one phase, or three-phase.
int64_t Stroom1(double S) { return static_cast<int64_t>(std::nearbyint(S / (0.4 / std::sqrt(3.0)))); }

}  // namespace

void LoadPower(TZeduvuSoort soort, double V, double c, double alfa1000, double beta, int32_t n, double& P,
               double& Q) {
  const double a = alfa1000 * 0.001;
  // The absolute value keeps the roots real; the sign of V returns on P afterwards.
  const double W = std::abs(V) * n;
  switch (soort) {
    case zsGemiddeld: P = a * W; break;
    // For a small W the root term outweighs the mean, so the minimum is held at 0.
    case zsMinimaal: P = std::max(0.0, a * W - beta * std::sqrt(W)); break;
    default: P = a * W + beta * std::sqrt(W); break;
  }
  if (V < 0) P = -P;
  // A cos phi of 0, or of 1 and above in size, gives Q 0; 0.8 with P 4 gives 3.
  Q = std::abs(c) > 0 && std::abs(c) < 1 ? std::sqrt(1 - c * c) * P / c : 0.0;
}

TZeduvuTabel UpdateLoadTable(TZeduvuAansluitwijze wijze, TZeduvuSoort soort, double V, double cosphi,
                             double alfa1000, double beta) {
  TZeduvuTabel t;
  double P1 = 0, Q1 = 0;
  LoadPower(soort, V, cosphi, alfa1000, beta, 1, P1, Q1);
  t.P1 = D(2, P1);
  static const char* kKop[3][4] = {{"n*Pmax,1 [kW]", "Pmax,n [kW]", "Qmax,n [kvar]", "Imax,n [A]"},
                                   {"n*Pgem,1 [kW]", "Pgem,n [kW]", "Qgem,n [kvar]", "Igem,n [A]"},
                                   {"n*Pmin,1 [kW]", "Pmin,n [kW]", "Qmin,n [kvar]", "Imin,n [A]"}};
  auto kop = [&](int i) { return soort == zsGemiddeld ? Vertaal(kKop[1][i]) : std::string(kKop[soort][i]); };
  t.Koppen = {"n", kop(0), "g", kop(1), kop(2), kop(3)};
  for (int32_t n : kRijen) {
    TZeduvuRij r;
    r.n = n;
    r.nP1 = D(1, n * P1);
    double P = 0, Q = 0;
    if (wijze == zaEenfasigVerdeeld) {
      // The phases differ by at most one connection: 5 gives nA 1, nB 2 and nC 2, and a single one
      // lands in nC.
      const int32_t nA = n / 3, nB = (n - nA) / 2, nC = n - nA - nB;
      int64_t I[3] = {};
      const int32_t groepen[3] = {nC, nB, nA};
      for (int k = 0; k < 3; ++k) {
        double p = 0, q = 0;
        // Each phase is a group of its own, so the root term is taken per phase and the maximum
        // can exceed that of one group of n.
        if (groepen[k] > 0) LoadPower(soort, V, cosphi, alfa1000, beta, groepen[k], p, q);
        P += p;
        Q += q;
        I[k] = Stroom1(std::hypot(p, q));
      }
      r.In = I[0] == I[1] && I[1] == I[2] ? "3 * " + std::to_string(I[0])
                                          : std::to_string(I[0]) + "+" + std::to_string(I[1]) + "+" + std::to_string(I[2]);
    } else {
      LoadPower(soort, V, cosphi, alfa1000, beta, n, P, Q);
      const double S = std::hypot(P, Q);
      r.In = wijze == zaEenfasig ? "1 * " + std::to_string(Stroom1(S))
                                 : "3 * " + std::to_string(static_cast<int64_t>(std::nearbyint(S / (std::sqrt(3.0) * 0.4))));
    }
    // g compares the group with n times one connection: 4.5 kW against 4 * 1.625 gives 0.69. It
    // stays empty at a zero reference.
    r.g = n * P1 != 0 ? D(2, P / (n * P1)) : std::string();
    r.Pn = D(1, P);
    r.Qn = D(1, Q);
    t.Rijen.push_back(std::move(r));
  }
  return t;
}

std::vector<std::string> ZeduvuTabelRegels(const TZeduvuTabel& t, TZeduvuSoort soort) {
  static const char* kKop[3] = {
      "   n  n*Pmax,1[kW]       g  Pmax,n [kW]  Qmax,n [kvar]      Imax,n [A]",
      "   n  n*Pgem,1[kW]       g  Pgem,n [kW]  Qgem,n [kvar]      Igem,n [A]",
      "   n  n*Pmin,1[kW]       g  Pmin,n [kW]  Qmin,n [kvar]      Imin,n [A]"};
  std::vector<std::string> l{kKop[soort], "----  ------------  ------  -----------  -------------  --------------"};
  for (const TZeduvuRij& r : t.Rijen)
    l.push_back(PadWithLeadingSpaces(std::to_string(r.n), 4) + "  " + PadWithLeadingSpaces(r.nP1, 12) + "  " +
                PadWithLeadingSpaces(r.g, 6) + "  " + PadWithLeadingSpaces(r.Pn, 11) + "  " +
                PadWithLeadingSpaces(r.Qn, 13) + "  " + PadWithLeadingSpaces(r.In, 14));
  return l;
}

std::vector<std::pair<double, double>> LeesMetingen(const std::vector<std::pair<std::string, std::string>>& rijen,
                                                    std::string& melding) {
  std::vector<std::pair<double, double>> m;
  melding.clear();
  for (size_t i = 0; i < rijen.size(); ++i) {
    const std::string r = std::to_string(i + 1);
    const auto& [a, b] = rijen[i];
    if (IsBlankText(a) && IsBlankText(b)) continue;
    double V = 0, P = 0;
    bool goed = true;
    if (IsBlankText(a)) melding += Vertaal("Jaarverbruik") + r + " " + Vertaal("is niet ingevuld.") + "\n", goed = false;
    else if (!TryParseFloatText(a, V)) melding += a + " " + Vertaal("is geen getal.") + "\n", goed = false;
    else if (!(V > 0)) melding += Vertaal("Jaarverbruik") + r + " " + Vertaal("moet groter dan 0 zijn.") + "\n", goed = false;
    if (IsBlankText(b)) melding += "Pmax" + r + " " + Vertaal("is niet ingevuld.") + "\n", goed = false;
    else if (!TryParseFloatText(b, P)) melding += b + " " + Vertaal("is geen getal.") + "\n", goed = false;
    // A faulty row is left out while the good ones still return, so a caller has to look at the
    // message too.
    if (goed) m.emplace_back(V, P);
  }
  return m;
}

bool FitAbsoluut(const std::vector<std::pair<double, double>>& m, TZeduvuFit& fit) {
  double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0;
  for (auto [V, P] : m) {
    const double r = std::sqrt(V);
    S1 += V * V, S2 += V * r, S3 += V, S4 += V * P, S5 += r * P;
  }
  // What remains for beta once alfa is eliminated from S1*alfa + S2*beta = S4 and S2*alfa +
  // S3*beta = S5. Without pairs this is NaN, and the test on S1 then returns false.
  const double noemer = S3 - S2 * S2 / S1;
  // All at one consumption: V and sqrt V are then proportional and alfa and beta not apart.
  if (!(S1 > 0) || !(std::abs(noemer) > 1e-12 * S3)) return false;
  const double beta = (S5 - S4 * S2 / S1) / noemer;
  fit.Beta = beta;
  fit.Alfa1000 = (S4 - S2 * beta) / S1 * 1000;
  return std::isfinite(fit.Beta) && std::isfinite(fit.Alfa1000);
}

// Tries 201,000 combinations: Alfa1000 from 0.001 to 1 and Beta from 0 to 0.2, both in steps of
// 0.001. Without pairs each error is 0 and the first combination stays.
TZeduvuFit FitRelatief(const std::vector<std::pair<double, double>>& m) {
  double best = std::numeric_limits<double>::quiet_NaN();
  TZeduvuFit fit;
  for (int i = 1; i <= 1000; ++i) {
    const double a = i / 1000000.0;
    for (int j = 0; j <= 200; ++j) {
      const double b = j / 1000.0;
      double E = 0;
      for (auto [V, P] : m) {
        // The deviation is relative to the model's power, not the measured one; a stays above 0,
        // so with V above 0 there is no division by zero.
        const double d = 1 - P / (b * std::sqrt(V) + a * V);
        E += d * d;
      }
      if ((i == 1 && j == 0) || E < best || std::isnan(E) || std::isnan(best)) {
        best = E;
        fit.Alfa1000 = a * 1000;
        fit.Beta = b;
      }
    }
  }
  return fit;
}

std::vector<std::pair<double, double>> ZeduvuCurve(const TZeduvuFit& fit, double M) {
  std::vector<std::pair<double, double>> c;
  const double a = fit.Alfa1000 / 1000;
  auto p = [&](double x) { return a * x + fit.Beta * std::sqrt(x); };
  for (double x : {1e3, 2e3, 5e3, 1e4, 2e4, 5e4, 1e5, 2e5, 5e5, 1e6, 2e6, 5e6})
    if (x <= M) c.emplace_back(x, p(x));
  // M closes the curve: 3000 gives points at 1000, 2000 and 3000; an M equal to a step appears
  // twice.
  c.emplace_back(M, p(M));
  return c;
}

}  // namespace wexa
