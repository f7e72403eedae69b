/*
 * Scales a cable's nominal current from a base situation to the user's case.
 * BerekenKabelbelastbaarheid validates the input texts, records a state per field, and computes a
 * factor for the base and one for the case only when the fields it needs are valid. In the ground
 * a factor is temperature times soil, with grouping added for the case; otherwise it is
 * temperature, with the tray table for the case. The quotient of case and base is the correction
 * shown and applied to the current.
 */
#include "core/tools/kabelbelastbaarheid.h"

#include <cmath>

#include "core/model/texthelpers.h"

namespace wexa {

namespace {

struct TTempCoeff {
  double a, b, c;
};
// [laying][material]: f(theta) = a - b.theta - c.theta^2
constexpr TTempCoeff kTempCoeff[2][3] = {
    {{1.1338, 0.0060078, 0.00002987}, {1.1983, 0.0089091, 0.000051515}, {1.2768, 0.0113811, 0.0001230394}},
    {{1.2118, 0.0056527, 0.000045221}, {1.2789, 0.0053268, 0.00012494}, {1.6566, 0.015863454, 0.000200803}},
};

// [construction - 1][trays - 1][circuits - 1]
constexpr double kTrays[6][3][20] = {
    {{1.00, 0.87, 0.82, 0.80, 0.80, 0.79, 0.79, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78},
     {1.00, 0.86, 0.80, 0.78, 0.77, 0.76, 0.75, 0.74, 0.73, 0.73, 0.72, 0.72, 0.72, 0.71, 0.71, 0.70, 0.70, 0.70, 0.69, 0.69},
     {1.00, 0.85, 0.79, 0.76, 0.75, 0.73, 0.72, 0.71, 0.70, 0.69, 0.69, 0.68, 0.68, 0.67, 0.67, 0.66, 0.66, 0.65, 0.65, 0.64}},
    {{1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
     {1.00, 0.99, 0.98, 0.97, 0.97, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96},
     {1.00, 0.98, 0.97, 0.96, 0.95, 0.93, 0.92, 0.91, 0.90, 0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.83, 0.82, 0.81, 0.80, 0.79}},
    {{1.00, 0.88, 0.82, 0.79, 0.78, 0.76, 0.75, 0.74, 0.73, 0.73, 0.72, 0.72, 0.72, 0.72, 0.71, 0.71, 0.71, 0.71, 0.71, 0.71},
     {1.00, 0.87, 0.80, 0.77, 0.75, 0.73, 0.72, 0.70, 0.68, 0.67, 0.65, 0.64, 0.63, 0.62, 0.61, 0.60, 0.59, 0.58, 0.56, 0.55},
     {1.00, 0.86, 0.79, 0.76, 0.74, 0.71, 0.69, 0.68, 0.66, 0.64, 0.63, 0.61, 0.60, 0.58, 0.57, 0.55, 0.54, 0.53, 0.51, 0.50}},
    {{1.00, 1.00, 0.98, 0.95, 0.93, 0.91, 0.89, 0.88, 0.86, 0.85, 0.84, 0.83, 0.82, 0.82, 0.81, 0.80, 0.80, 0.79, 0.79, 0.78},
     {1.00, 0.99, 0.96, 0.92, 0.90, 0.87, 0.85, 0.83, 0.81, 0.80, 0.79, 0.78, 0.77, 0.76, 0.75, 0.74, 0.73, 0.73, 0.72, 0.71},
     {1.00, 0.98, 0.95, 0.91, 0.88, 0.85, 0.82, 0.80, 0.78, 0.76, 0.74, 0.72, 0.71, 0.69, 0.68, 0.66, 0.65, 0.64, 0.63, 0.62}},
    {{1.00, 0.88, 0.82, 0.78, 0.76, 0.73, 0.73, 0.72, 0.72, 0.71, 0.71, 0.70, 0.70, 0.70, 0.69, 0.69, 0.69, 0.69, 0.68, 0.68},
     {1.00, 0.88, 0.81, 0.76, 0.74, 0.71, 0.71, 0.70, 0.70, 0.69, 0.68, 0.67, 0.67, 0.67, 0.66, 0.66, 0.66, 0.66, 0.65, 0.65},
     {1.00, 0.87, 0.80, 0.75, 0.73, 0.69, 0.69, 0.68, 0.68, 0.67, 0.66, 0.65, 0.64, 0.64, 0.63, 0.63, 0.63, 0.63, 0.62, 0.62}},
    {{1.00, 0.91, 0.89, 0.88, 0.88, 0.87, 0.87, 0.87, 0.87, 0.87, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86},
     {1.00, 0.91, 0.88, 0.87, 0.86, 0.85, 0.85, 0.85, 0.84, 0.84, 0.84, 0.84, 0.84, 0.84, 0.83, 0.83, 0.83, 0.83, 0.83, 0.83},
     {1.00, 0.90, 0.87, 0.86, 0.85, 0.84, 0.83, 0.83, 0.82, 0.82, 0.82, 0.81, 0.81, 0.81, 0.80, 0.80, 0.80, 0.80, 0.80, 0.80}},
};

// The inverse hyperbolic cosine of 2x/D: the thermal resistance of the soil grows with it.
double DepthTerm(double depth, double diameter) {
  // Both lengths must be in the same unit, and u must be at least 1 for the root to be real. The
  // accepted fields give at least 2 x 0.5 / 0.16 = 6.25. A depth of 0.7 m and a diameter of 0.035
  // m give u = 40 and a result of about 4.38.
  const double u = 2 * depth / diameter;
  return std::log(u + std::sqrt(u * u - 1));
}

// A field that was not examined is not Normaal either, so it blocks the calculation just like a
// wrong value.
bool Alle(const TKabelbelastbaarheidUitkomst& u, std::initializer_list<TKabelbelastbaarheidVeld> velden) {
  for (auto v : velden)
    if (u.Toestand[v] != TVeldToestand::Normaal) return false;
  return true;
}

}  // namespace

// Indices outside the table give 0, which the calculation treats as no usable factor. Laying 0
// with material 0 at 20 degrees gives 1.1338 - 0.1202 - 0.0119, about 1.00.
double CableTemperatureFactor(int32_t ligging, int32_t materiaal, double theta) {
  if (ligging < 0 || ligging > 1 || materiaal < 0 || materiaal > 2) return 0;
  const TTempCoeff& k = kTempCoeff[ligging][materiaal];
  return k.a - k.b * theta - k.c * theta * theta;
}

double SoilFactor(bool inPipe, double rho, double depthCm, double diameterMm) {
  // Diameter comes in millimetres and depth in centimetres; both become metres before they are
  // divided.
  const double D = diameterMm / 1000;
  const double L = depthCm / 100;
  const double A = inPipe ? 1.166 : 1.5;
  const double B = inPipe ? -0.1774 : -0.546;
  // The depth term is taken relative to 1 m, so at 100 cm only rho counts: outside a pipe, rho 2.5
  // gives 1.5 - 0.546 x 0.916, about 1.0. B is negative, so a higher rho or a greater depth lowers
  // the factor.
  return A + B * std::log(rho * DepthTerm(L, D) / DepthTerm(1, D));
}

double GroupingFactor(int32_t n, double spacingCm) {
  // A single circuit needs its own exit, since the formula would give slightly more than 1 for it:
  // about 1.027 at 7 cm.
  if (n <= 1) return 1;
  // Wider spacing brings the exponent closer to 0 and so weakens the effect of n. Three circuits
  // at 7 cm give about 0.707 x 1.027 = 0.73.
  return std::pow(static_cast<double>(n), -0.361990757 * std::exp(-0.019830048 * spacingCm)) *
         (1.032054181 - 0.000774738 * spacingCm);
}

// Outside the table the factor is a neutral 1. The construction comes straight from the input, so
// this test is what guards its index. Three circuits on two trays with construction 1 give 0.80.
double TrayFactor(int32_t circuits, int32_t trays, int32_t construction) {
  if (construction < 1 || construction > 6 || trays < 1 || trays > 3 || circuits < 1 || circuits > 20) return 1;
  return kTrays[construction - 1][trays - 1][circuits - 1];
}

TKabelbelastbaarheidUitkomst BerekenKabelbelastbaarheid(const TKabelbelastbaarheidInvoer& in) {
  TKabelbelastbaarheidUitkomst u;
  // Fields that do not apply to the chosen laying keep this state, so they are not marked as
  // wrong.
  u.Toestand.fill(TVeldToestand::Ongemoeid);
  const bool grond = in.Ligging == 0;
  const int32_t mat = in.Isolatiemateriaal;

  int32_t tb = 0, lb = 0, diam = 0;
  double rhob = 0;
  u.Toestand[kbvBasisTemperatuur] = ValidateIntegerField(in.BasisTemperatuur, 10, 50, tb);
  // The base in the ground is always computed outside a pipe; only the case below looks at InBuis.
  if (grond) {
    u.Toestand[kbvBasisWarmteweerstand] = ValidateRealField(in.BasisWarmteweerstand, 0.5, 3.0, rhob);
    u.Toestand[kbvBasisDiepte] = ValidateIntegerField(in.BasisDiepte, 50, 500, lb);
    u.Toestand[kbvBasisDiameter] = ValidateIntegerField(in.BasisDiameter, 10, 160, diam);
    if (Alle(u, {kbvBasisTemperatuur, kbvBasisWarmteweerstand, kbvBasisDiepte, kbvBasisDiameter}))
      u.Fb = CableTemperatureFactor(0, mat, tb) * SoilFactor(false, rhob, lb, diam);
  } else if (u.Toestand[kbvBasisTemperatuur] == TVeldToestand::Normaal) {
    u.Fb = CableTemperatureFactor(1, mat, tb);
  }

  int32_t tc = 0, lc = 0, n = 0, s = 0, banen = 0, d2 = 0;
  double rhoc = 0;
  if (grond) {
    double dummy = 0;
    // As long as one of these three texts is not a number, the case fields are not validated at
    // all and keep their state, and no case factor is computed.
    if (IsIntegerText(in.CasusTemperatuur) && IsIntegerText(in.CasusDiepte) &&
        TryParseFloatText(in.CasusWarmteweerstand, dummy)) {
      u.Toestand[kbvCasusTemperatuur] = ValidateIntegerField(in.CasusTemperatuur, 10, 50, tc);
      u.Toestand[kbvCasusWarmteweerstand] = ValidateRealField(in.CasusWarmteweerstand, 0.5, 3.0, rhoc);
      u.Toestand[kbvCasusDiepte] = ValidateIntegerField(in.CasusDiepte, 50, 500, lc);
      u.Toestand[kbvAantalCircuits] = ValidateIntegerField(in.AantalCircuits, 1, 20, n);
      u.Toestand[kbvOnderlingeAfstand] = ValidateIntegerField(in.OnderlingeAfstand, 7, 50, s);
      // Base and case share one diameter field; this repeats the check with the same limits and
      // stores the value for the case.
      u.Toestand[kbvBasisDiameter] = ValidateIntegerField(in.BasisDiameter, 10, 160, d2);
      if (Alle(u, {kbvCasusTemperatuur, kbvCasusWarmteweerstand, kbvCasusDiepte, kbvAantalCircuits,
                   kbvOnderlingeAfstand, kbvBasisDiameter})) {
        u.Fc = CableTemperatureFactor(0, mat, tc) * SoilFactor(in.InBuis, rhoc, lc, d2);
        // The spacing only has effect from two circuits on, but its field must be valid for one
        // circuit too.
        if (n > 1) u.Fc *= GroupingFactor(n, s);
      }
    }
  } else {
    u.Toestand[kbvCasusTemperatuur] = ValidateIntegerField(in.CasusTemperatuur, 10, 50, tc);
    u.Toestand[kbvAantalCircuits] = ValidateIntegerField(in.AantalCircuits, 1, 20, n);
    u.Toestand[kbvAantalBanen] = ValidateIntegerField(in.AantalBanen, 1, 3, banen);
    if (Alle(u, {kbvCasusTemperatuur, kbvAantalCircuits, kbvAantalBanen})) {
      // Sunshine counts as a warmer surrounding: setting 1 turns 30 degrees into 45 before the
      // temperature factor is taken.
      const double zon = in.Zoninstraling == 1 ? 15 : in.Zoninstraling == 2 ? 20 : 0;
      u.Fc = CableTemperatureFactor(1, mat, tc + zon) * TrayFactor(n, banen, in.Constructie);
    }
  }
  // A temperature factor at or below zero means the cable cannot carry its load there at all:
  // no case current, rather than a negative one.
  if (u.Fc < 0) u.Fc = 0;

  // Requiring both factors to be nonzero also keeps the divisions below from dividing by zero.
  u.FactorZichtbaar = u.Fb != 0 && u.Fc != 0;
  if (u.FactorZichtbaar) u.FactorTekst = FormatFloatDecimals(2, false, u.Fc / u.Fb);
  double inom = 0;
  // The current uses the unrounded quotient, not the text shown above. With Fb 1, Fc 0.8 and 250 A
  // this gives 200 A; an unreadable current or a hidden factor gives "0 A".
  if (u.FactorZichtbaar && TryParseFloatText(in.BasisInom, inom))
    u.InomTekst = FormatFloatDecimals(0, false, inom * u.Fc / u.Fb) + " A";
  else
    u.InomTekst = "0 A";
  return u;
}

}  // namespace wexa
