/*
 * Computes an arc flash from typed texts and lays the outcome out as a report. BerekenVlamboog
 * parses the fields, estimates the arcing current, derives a normalised energy from it and applies
 * that in two directions: distance to energy and energy to distance. RX, PersoonAfstand and
 * Energie are each parsed on their own, so an unreadable one empties just its own results.
 * VlamboogRapport calculates nothing and prints the outcome it is given beside the input.
 */
#include "core/tools/vlamboog.h"

#include <cmath>
#include <limits>

#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr double kJoulePerCal = 4.1858;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsBox(int32_t type) { return type == 1 || type == 2; }

// Distance exponent. The low-voltage row holds up to and including 1 kV, like the calculation
// factor 1.5: the model's own tables give "0.208 to 1 kV" and "above 1 kV".
double DistanceExponent(double V, int32_t type) {
  if (!IsBox(type)) return 2.0;
  if (V <= 1) return type == 1 ? 1.473 : 1.641;
  return 0.973;
}

std::string Fixed(int32_t decimals, double x) { return FormatFloatDecimals(decimals, false, x); }

std::string EnergyText(double x) { return Fixed(x < 100 ? 1 : 0, x); }

}  // namespace

// Type 3 is tested first, so its 13 mm holds at any voltage; for the others the type matters only
// up to 1 kV.
double DefaultGeleiderAfstand(double V, int32_t type) {
  if (type == 3) return 13;
  if (V <= 1) return type == 2 ? 25 : 32;
  if (V <= 5) return 102;
  return 153;
}

TVlamboogUitkomst BerekenVlamboog(const TVlamboogInvoer& in) {
  TVlamboogUitkomst u;
  // NaN first, so an early return or a skipped block leaves its numbers marked as empty.
  u.Ia = u.Rarc = u.Parc = u.EJ = u.Ecal = u.Afstand = kNaN;
  double V = 0, G = 0, Ibf = 0, t = 0;
  const bool vLeesbaar = TryParseFloatText(in.Unom, V);
  u.DefaultMogelijk = vLeesbaar;
  // Unreadable voltage: treated as low voltage for what is shown, every result stays empty.
  u.LaagOfMiddenspanning = !vLeesbaar || V <= 15;
  // !(Ibf > 0) refuses zero, negatives and NaN, since the logarithm below needs a positive
  // current.
  if (!vLeesbaar || !TryParseFloatText(in.GeleiderAfstand, G) || !TryParseFloatText(in.Stroom, Ibf) ||
      !TryParseFloatText(in.Tijd, t) || !(Ibf > 0))
    return u;

  const double x = DistanceExponent(V, in.Type);
  const double lgIbf = std::log10(Ibf);
  double lgIa;
  // From 1 kV on the gap and the type drop out: 10 kA bolted gives lgIa 0.987, so about 9.71 kA.
  if (V >= 1)
    lgIa = 0.00402 + 0.983 * lgIbf;
  else
    lgIa = (IsBox(in.Type) ? -0.097 : -0.153) + 0.662 * lgIbf + 0.0966 * V + 0.000526 * G + 0.5588 * V * lgIbf -
           0.00304 * G * lgIbf;
  double Ia = std::pow(10.0, lgIa);
  // Capped at the bolted current, which also keeps Zarc at or above Zk and thus the root for Rarc
  // real.
  if (Ibf < Ia) Ia = Ibf;

  if (V <= 15) {
    u.Ia = Ia;
    u.Iarc = Fixed(2, Ia) + " kA";
    const double Zarc = V / (std::sqrt(3.0) * Ia);
    const double Zk = V / (std::sqrt(3.0) * Ibf);
    double rx = 0;
    if (TryParseFloatText(in.RX, rx) && rx > 0) {
      // Splits Zk by the ratio R/X: with rx 0.75 and Zk 1 this gives Xk 0.8 and Rk 0.6.
      const double Xk = Zk / std::sqrt(rx * rx + 1);
      const double Rk = rx * Xk;
      const double Rarc = std::sqrt(Zarc * Zarc - Xk * Xk) - Rk;
      if (Rarc >= 0) {
        u.Rarc = Rarc;
        // kA squared times Ohm gives MW directly.
        u.Parc = 3 * Ia * Ia * Rarc;
        u.RarcTekst = Fixed(3, Rarc) + " Ohm";
        u.ParcTekst = Fixed(3, u.Parc) + " MW";
      }
    }
  }

  const double lgEn = (IsBox(in.Type) ? -0.555 : -0.792) + (in.Geaard ? -0.113 : 0.0) + 1.081 * std::log10(Ia) +
                      0.0011 * G;
  const double En = std::pow(10.0, lgEn);
  const double Cf = V <= 1 ? 1.5 : 1.0;

  double D = 0;
  if (TryParseFloatText(in.PersoonAfstand, D) && D > 0) {
    // En holds for 0.2 s at 610 mm; time scales it linearly and distance by the power x, so with x
    // = 2 half the distance gives four times the energy.
    const double Ecal = V <= 15 ? Cf * En * (t / 0.2) * std::pow(610 / D, x) : 512000 * V * Ibf * t / (D * D);
    u.Ecal = Ecal;
    u.EJ = Ecal * kJoulePerCal;
    u.EnergieTekst = EnergyText(u.EJ) + " J/cm²";
    u.EnergieTekst2 = EnergyText(Ecal) + " cal/cm²";
  }
  double E = 0;
  if (TryParseFloatText(in.Energie, E) && E >= 0.01) {
    const double Ecal = E / kJoulePerCal;
    // The energy formula solved for the distance; the lower limit of 0.01 on E keeps the division
    // away from zero.
    const double Dist = V <= 15 ? std::pow(Cf * En * (t / 0.2) * std::pow(610, x) / Ecal, 1 / x)
                                : std::sqrt(512000 * V * Ibf * t / Ecal);
    u.Afstand = Dist;
    u.AfstandTekst = Fixed(0, Dist) + " mm";
  }
  return u;
}

std::vector<std::string> VlamboogRapport(const TVlamboogInvoer& in, const TVlamboogUitkomst& u,
                                         const std::vector<std::string>& typeNamen) {
  auto item = [](std::string_view label, int32_t width, const std::string& value) {
    return "- " + PadWithTrailingSpaces(Vertaal(label), width) + ": " + value;
  };
  std::vector<std::string> r;
  r.push_back(Vertaal("Installatie:"));
  r.push_back(item("Unom", 20, in.Unom + " kV"));
  if (u.LaagOfMiddenspanning) {
    const std::string type =
        in.Type >= 0 && static_cast<size_t>(in.Type) < typeNamen.size() ? typeNamen[in.Type] : std::string();
    r.push_back(item("Type", 20, type));
    r.push_back(item("Geaard", 20, Vertaal(in.Geaard ? "ja" : "nee")));
    r.push_back(item("Geleiderafstand", 20, in.GeleiderAfstand + " mm"));
  }
  r.push_back("");
  r.push_back(Vertaal("Botte kortsluiting:"));
  r.push_back(item("Stroom", 10, in.Stroom + " kA"));
  r.push_back(item("Tijd", 10, in.Tijd + " s"));
  r.push_back("");
  r.push_back(Vertaal("Vlamboog:"));
  // Above 15 kV u.Iarc is empty and the line shows its label without a value.
  r.push_back(item("Ia", 10, u.Iarc));
  r.push_back("");
  r.push_back(Vertaal("Persoonsafstand --> energie:"));
  r.push_back(item("Afstand", 10, in.PersoonAfstand + " mm"));
  r.push_back(item("Energie", 10, u.EnergieTekst));
  r.push_back("");
  r.push_back(Vertaal("Energie --> persoonsafstand:"));
  r.push_back(item("Energie", 10, in.Energie + " J/cm²"));
  r.push_back(item("Afstand", 10, u.AfstandTekst));
  return r;
}

}  // namespace wexa
