/*
 * Turns the parts and component types of a branch into the figures calculations ask for: series
 * impedance, capacitance, nominal current, power and thermal withstand. SumCableParts and
 * ConnectionPartTotals walk the parts once, adding the quantities that accumulate and keeping the
 * smallest of the limits. The by-key getters, the nominal current and power functions and the
 * thermal withstand all read those totals, while transformers and coils are read straight from
 * their type. Limits start at the "no limit" constants, so a cable or connection without parts
 * reports these instead of 0. Nothing is cached or written back to the model, so each call
 * computes afresh.
 */
#include "core/engineering/impedanties.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/utf8.h"

namespace wexa {

namespace impedanties_detail {

// The empty type is a single static object, so the returned reference stays valid after the call
// and callers need no null test of their own.
const TKabeltype& TypeOrEmpty(const TKabeltype* type) {
  static const TKabeltype empty{};
  return type ? *type : empty;
}

// A cable part carries at least one cable: a count below 1 in a file must not divide a total.
double EffectiveParallel(const TKabeldeel& part) { return part.Parallel >= 1 ? part.Parallel : 1.0; }

// The temperature 999 stands for the lowest permissible short-circuit temperature of the
// parts, where a permissible temperature of 150 or lower counts as 150.
template <class Parts, class PartTIk1s>
double ResolveTemperature(double temperature, const Parts& parts, PartTIk1s tik1s) {
  // Only an exact 999 is resolved; every other temperature, 0 included, passes through unchanged.
  if (temperature != ShortCircuitTemperatureMarker) return temperature;
  // Parts permitting 250 and 90 degrees give min(250, max(150, 90)) = 150. Without parts the
  // marker itself comes back, which does no harm because there is then no resistance to correct.
  double t = ShortCircuitTemperatureMarker;
  for (const auto* part : parts) t = std::min(t, std::max(150.0, tik1s(*part)));
  return t;
}

// The strict comparison means a value equal to the running one, or not a number, leaves it as it
// is. Since the running value starts at a limit constant, no result can exceed that constant.
void KeepSmaller(double& running, double value) {
  if (value < running) running = value;
}

double SnomOf(double own, double typeSnom) { return own > 0 ? own : typeSnom; }

// S × 1000 / (√3 × U); a winding without voltage has no known nominal current.
double WindingNominalCurrent(double S, double U) {
  // S is in MVA and U in kV, so the factor 1000 gives amperes: 10 MVA at 10 kV is 10000 / 17.32,
  // about 577 A.
  if (U == 0) return 0;
  return S * 1000 / (std::numbers::sqrt3 * U);
}

}  // namespace impedanties_detail

// Both temperatures are referred to 20 degrees, so the factor is 1 when T equals Tref. From Tref
// 20 to T 150 it is 1 + 0.004 × 130 = 1.52.
double TemperatureCorrectionFactor(double T, double Tref) {
  return (1 + 0.004 * (T - 20)) / (1 + 0.004 * (Tref - 20));
}

double CorrectResistanceForTemperature(double T, double Tref, double R) {
  return R * TemperatureCorrectionFactor(T, Tref);
}

double CorrectZeroSequenceResistance(double T, double Tref, double R, double R0) {
  // With R 0.1, R0 0.4 and the factor 1.52, the result is 0.4 - 0.1 + 0.152 = 0.452; the 0.3
  // outside the conductor keeps its value.
  return R0 - R + CorrectResistanceForTemperature(T, Tref, R);
}

TCableTotals SumCableParts(const TKabel& Cable, bool CorrectTemperature, double Frequency, double Temperature,
                           double G) {
  using namespace impedanties_detail;
  // Resolved once over the whole cable before the loop, so that every part is corrected to the
  // same temperature. A part without a type has TIk1s 0 and therefore pulls the marker down to
  // 150.
  const double T = ResolveTemperature(Temperature, Cable.Kabeldelen,
                                      [](const TKabeldeel& p) { return TypeOrEmpty(p.Kabeltype).TIk1s; });
  TCableTotals s;
  for (const TKabeldeel* part : Cable.Kabeldelen) {
    const TKabeltype& t = TypeOrEmpty(part->Kabeltype);
    const double L = part->Lengte;
    const double n = EffectiveParallel(*part);
    const double r = CorrectTemperature ? CorrectResistanceForTemperature(T, t.TR, t.R) : t.R;
    // Reactance is proportional to frequency, so X is scaled from the frequency the type is given
    // at. A type without a frequency keeps its X, which also avoids a division by 0.
    const double x = t.Frequentie > 0 ? t.X * Frequency / t.Frequentie : t.X;
    const double r0 = CorrectTemperature ? CorrectZeroSequenceResistance(T, t.TR, t.R, t.R0) : t.R0;
    s.Lengte += L;
    s.Prijs += n * t.Prijs * L;
    // Type values are per km and lengths in m, hence the division by 1000. Parallel cables divide
    // series impedance and multiply capacitance: 0.2 Ohm/km, 2 cables and 500 m give 0.2 / 2 × 500
    // / 1000 = 0.05 Ohm.
    s.R += r / n * L / 1000;
    s.X += x / n * L / 1000;
    s.C += n * t.C * L / 1000;
    // The loss terms weigh each part's capacitance by its TanDelta, so D / C is the loss factor of
    // the whole cable, and D0 / C0 that of the zero sequence.
    s.D += t.C * t.TanDelta * n * L / 1000;
    s.R0 += r0 / n * L / 1000;
    s.X0 += t.X0 / n * L / 1000;
    s.C0 += n * t.C0 * L / 1000;
    s.D0 += t.C0 * t.TanDelta * n * L / 1000;
    // The weakest part decides both limits. A part without a type rates 0 and so brings both down
    // to 0.
    KeepSmaller(s.Inom, GetCableTypeInomAtG(t, G));
    KeepSmaller(s.Ik1s, n * t.Ik1s);
  }
  return s;
}

double GetCableTotalByKey(const TKabel& Cable, bool CorrectTemperature, std::string_view Key, double Frequency,
                          double Temperature, double G) {
  // Every call sums all parts again; code that needs several totals of one cable does better to
  // call SumCableParts once.
  const TCableTotals s = SumCableParts(Cable, CorrectTemperature, Frequency, Temperature, G);
  const std::string k = AsciiUpperCase(Key);
  if (k == "LENGTE") return s.Lengte;
  if (k == "PRIJS") return s.Prijs;
  if (k == "R") return s.R;
  if (k == "X") return s.X;
  if (k == "C") return s.C;
  if (k == "D") return s.D;
  if (k == "R0") return s.R0;
  if (k == "X0") return s.X0;
  if (k == "C0") return s.C0;
  if (k == "D0") return s.D0;
  // The underscore belongs to the key: "INOM" is unknown here and gives 0.
  if (k == "INOM_") return s.Inom;
  if (k == "IK1S") return s.Ik1s;
  return 0;
}

TKabeldeel* WeakestCablePart(const TKabel& Cable, double& Rating) {
  Rating = NoNominalCurrentLimit;
  TKabeldeel* weakest = nullptr;
  for (TKabeldeel* part : Cable.Kabeldelen) {
    const TKabeltype& t = impedanties_detail::TypeOrEmpty(part->Kabeltype);
    double r = 0;
    // Gselect picks the rating column directly, without the interpolation by soil resistivity that
    // SumCableParts uses.
    switch (part->Gselect) {
      case 0: r = t.Inom0; break;
      case 1: r = t.Inom1; break;
      case 2: r = t.Inom2; break;
      case 3: r = t.Inom3; break;
      // This continue belongs to the for loop, so the part is passed over entirely instead of
      // being rated 0, which would make it the weakest.
      default: continue;
    }
    // Two parallel cables of 200 A with Rf 0.9 rate 2 × 200 × 0.9 = 360 A.
    const double rating = impedanties_detail::EffectiveParallel(*part) * r * part->Rf;
    if (rating < Rating) {
      Rating = rating;
      weakest = part;
    }
  }
  return weakest;
}

int32_t GetCableJointCount(const TKabel& Cable) {
  const auto joints = static_cast<int64_t>(Cable.Moffen.size());
  const auto parts = static_cast<int64_t>(Cable.Kabeldelen.size());
  // Parts in a row need one joint between each pair, so the recorded joints count only when there
  // are more: 4 parts with 1 recorded joint give 3. The sizes are made signed first, because 0
  // parts must give -1, which loses to the joint count, and not a huge unsigned number.
  return static_cast<int32_t>(std::max(joints, parts - 1));
}

TConnectionTotals ConnectionPartTotals(const TVerbinding& Connection, bool CorrectTemperature, int32_t InomIndex,
                                       double Temperature) {
  using namespace impedanties_detail;
  const double T = ResolveTemperature(Temperature, Connection.Verbindingdelen,
                                      [](const TVerbindingdeel& p) { return p.TIk1s; });
  TConnectionTotals s;
  for (const TVerbindingdeel* p : Connection.Verbindingdelen) {
    s.Lengte += p->Lengte;
    // Parts of a connection hold values for the whole part, so they are added without a length or
    // parallel factor, unlike those of a cable.
    s.R += CorrectTemperature ? CorrectResistanceForTemperature(T, p->TR, p->R) : p->R;
    s.X += p->X;
    s.C += p->C;
    s.R0 += CorrectTemperature ? CorrectZeroSequenceResistance(T, p->TR, p->R, p->R0) : p->R0;
    s.X0 += p->X0;
    s.C0 += p->C0;
    KeepSmaller(s.Inom1, p->Inom1);
    KeepSmaller(s.Inom2, p->Inom2);
    KeepSmaller(s.Inom3, p->Inom3);
    KeepSmaller(s.Ik1s, p->Ik1s);
  }
  // The choice has to wait until the loop has found the three minima. With index 2 and parts of
  // 400 A and 300 A in Inom2, Inom_ becomes 300.
  switch (InomIndex) {
    case 1: s.Inom_ = s.Inom1; break;
    case 2: s.Inom_ = s.Inom2; break;
    case 3: s.Inom_ = s.Inom3; break;
    default: s.Inom_ = 0; break;
  }
  return s;
}

double GetConnectionTotalByKey(const TVerbinding& Connection, bool CorrectTemperature, int32_t InomIndex,
                               std::string_view Key, double Temperature) {
  // InomIndex affects only "INOM_", and the temperature arguments only "R" and "R0".
  const TConnectionTotals s = ConnectionPartTotals(Connection, CorrectTemperature, InomIndex, Temperature);
  const std::string k = AsciiUpperCase(Key);
  if (k == "LENGTE") return s.Lengte;
  if (k == "R") return s.R;
  if (k == "X") return s.X;
  if (k == "C") return s.C;
  if (k == "R0") return s.R0;
  if (k == "X0") return s.X0;
  if (k == "C0") return s.C0;
  if (k == "INOM1") return s.Inom1;
  if (k == "INOM2") return s.Inom2;
  if (k == "INOM3") return s.Inom3;
  if (k == "IK1S") return s.Ik1s;
  if (k == "INOM_") return s.Inom_;
  return 0;
}

void GetBranchNominalCurrents(const TTak* Branch, int32_t InomIndex, double& InomFirst, double& InomSec, double G) {
  using namespace impedanties_detail;
  // Both results are cleared first, so a missing type or a kind without a case reports 0 and not
  // what the caller had in the variables.
  InomFirst = 0;
  InomSec = 0;
  switch (GetBranchKindCode(Branch)) {
    case tkVerbinding:
      InomFirst = ConnectionPartTotals(*static_cast<const TVerbinding*>(Branch), false, InomIndex, 0).Inom_;
      InomSec = InomFirst;
      break;
    case tkKabel:
      // The frequency 50 and temperature 0 are only fillers here: they enter X and the corrected
      // resistances, never Inom.
      InomFirst = SumCableParts(*static_cast<const TKabel*>(Branch), false, 50, 0, G).Inom;
      InomSec = InomFirst;
      break;
    case tkTrafo: {
      const auto* trafo = static_cast<const TTrafo*>(Branch);
      if (const TTrafotype* t = trafo->TrafoType) {
        // The branch's own power replaces only that of the type; the voltages still come from the
        // type. With 0.4 MVA and 10/0.4 kV the ends get about 23 A and 577 A.
        const double S = SnomOf(trafo->Snom_, t->Snom);
        InomFirst = WindingNominalCurrent(S, t->Unom1);
        InomSec = WindingNominalCurrent(S, t->Unom2);
      }
      break;
    }
    case tkSpecialTrafo: {
      const auto* trafo = static_cast<const TSpecialTrafo*>(Branch);
      if (const TSpecialTrafotype* t = trafo->SpecialTrafoType) {
        const double S = SnomOf(trafo->Snom_, t->Snom);
        InomFirst = WindingNominalCurrent(S, t->Unom1);
        InomSec = WindingNominalCurrent(S, t->Unom2);
      }
      break;
    }
    case tkSmoorSpoel:
      if (const TSmoorSpoelType* t = static_cast<const TSmoorSpoel*>(Branch)->SmoorSpoelType) {
        InomFirst = t->Inom;
        InomSec = t->Inom;
      }
      break;
    case tkLink: {
      const auto* link = static_cast<const TLink*>(Branch);
      // An unrestricted link reports the constant 10000, so comparisons with a load current need
      // no special case.
      InomFirst = link->Beperkt ? link->Inom : NoNominalCurrentLimit;
      InomSec = InomFirst;
      break;
    }
    default:
      break;
  }
}

double GetBranchNominalPower(const TTak* Branch, int32_t InomIndex, double G) {
  using namespace impedanties_detail;
  double I = 0;
  switch (GetBranchKindCode(Branch)) {
    case tkVerbinding:
      I = ConnectionPartTotals(*static_cast<const TVerbinding*>(Branch), false, InomIndex, 0).Inom_;
      break;
    case tkKabel:
      I = SumCableParts(*static_cast<const TKabel*>(Branch), false, 50, 0, G).Inom;
      break;
    case tkSmoorSpoel:
      if (const TSmoorSpoelType* t = static_cast<const TSmoorSpoel*>(Branch)->SmoorSpoelType) I = t->Inom;
      break;
    case tkLink: {
      const auto* link = static_cast<const TLink*>(Branch);
      I = link->Beperkt ? link->Inom : NoNominalCurrentLimit;
      break;
    }
    // Transformers return their rated power directly; the other kinds leave the switch with a
    // current that is converted below.
    case tkTrafo: {
      const auto* trafo = static_cast<const TTrafo*>(Branch);
      return SnomOf(trafo->Snom_, trafo->TrafoType ? trafo->TrafoType->Snom : 0);
    }
    case tkSpecialTrafo: {
      const auto* trafo = static_cast<const TSpecialTrafo*>(Branch);
      return SnomOf(trafo->Snom_, trafo->SpecialTrafoType ? trafo->SpecialTrafoType->Snom : 0);
    }
    default:
      return 0;
  }
  // Only the voltage of the first node is used, and without that node the power is 0. For 300 A at
  // 10 kV the result is 1.732 × 300 × 10 / 1000, about 5.2 MVA.
  const double U = Branch->FirstKnoop ? Branch->FirstKnoop->Unom : 0;
  return std::numbers::sqrt3 * I * U / 1000;
}

double GetThreeWindingTransformerSnom(const TDwTrafo* Transformer, int32_t Winding) {
  if (!Transformer) return 0;
  const TDwTrafoType* t = Transformer->DwTrafotype;
  switch (Winding) {
    case 1: return impedanties_detail::SnomOf(Transformer->Snom1_, t ? t->Snom1 : 0);
    case 2: return impedanties_detail::SnomOf(Transformer->Snom2_, t ? t->Snom2 : 0);
    case 3: return impedanties_detail::SnomOf(Transformer->Snom3_, t ? t->Snom3 : 0);
    default: return 0;
  }
}

double BranchThermalWithstand(const TTak* Branch) {
  const auto square = [](double x) { return x * x; };
  // Ik2s is a two-second current, so I²t is twice its square: 20 kA gives 2 × 400 = 800 kA² s. The
  // one-second currents of cables, connections and links need only the square.
  const auto twiceSquared = [&](double ik2s) { return 2 * square(ik2s); };
  switch (GetBranchKindCode(Branch)) {
    case tkVerbinding:
      // The index 1 has no influence on Ik1s. A connection without parts keeps the limit of 1000
      // kA and so gives 1000000.
      return square(ConnectionPartTotals(*static_cast<const TVerbinding*>(Branch), false, 1, 0).Ik1s);
    case tkKabel:
      return square(SumCableParts(*static_cast<const TKabel*>(Branch), false, 50, 0, 1).Ik1s);
    case tkTrafo: {
      const TTrafotype* t = static_cast<const TTrafo*>(Branch)->TrafoType;
      return t ? twiceSquared(t->Ik2s) : 0;
    }
    case tkSmoorSpoel: {
      const TSmoorSpoelType* t = static_cast<const TSmoorSpoel*>(Branch)->SmoorSpoelType;
      return t ? twiceSquared(t->Ik2s) : 0;
    }
    case tkSpecialTrafo: {
      const TSpecialTrafotype* t = static_cast<const TSpecialTrafo*>(Branch)->SpecialTrafoType;
      return t ? twiceSquared(t->Ik2s) : 0;
    }
    case tkLink: {
      const auto* link = static_cast<const TLink*>(Branch);
      return square(link->Beperkt ? link->Ik1s : NoShortCircuitLimit);
    }
    default:
      return 0;
  }
}

// The factor falls as G rises: 1.5 at G = 1, about 1 at 2.5 and 0 near 15.6, beyond which it is
// negative. ln needs a G above 0, so callers must test that first.
double CableTypeGFactor(double G) { return 1.5 - 0.546 * std::log(G); }

double GetCableTypeInomAtG(const TKabeltype& Type, double G) {
  // A G that equals a rating point exactly gets the stored rating, with no scaling. This also
  // ensures that no point used further down lies at G itself.
  if (G == Type.G1) return Type.Inom1;
  if (G == Type.G2) return Type.Inom2;
  if (G == Type.G3) return Type.Inom3;
  // The soil factor has no value at a resistivity of 0 or below.
  if (!(G > 0)) return Type.Inom0;

  const double ratings[3] = {Type.Inom1, Type.Inom2, Type.Inom3};
  const double resistivities[3] = {Type.G1, Type.G2, Type.G3};
  double I[3];
  double g[3];
  for (int k = 0; k < 3; ++k) {
    I[k] = ratings[k];
    // A point whose soil factor is 0 cannot be scaled from and takes no part.
    const bool used = resistivities[k] > 0 && ratings[k] > 0 && CableTypeGFactor(resistivities[k]) != 0;
    // From here on a resistivity of 0 marks a point as out of use; merge and the search for
    // neighbours both rely on that.
    g[k] = used ? resistivities[k] : 0;
  }
  // Two points at the same resistivity become one with their mean rating, 200 A and 220 A giving
  // 210 A, so the result does not hang on which of them comes first.
  const auto merge = [&](int i, int j) {
    if (g[i] > 0 && g[i] == g[j]) {
      I[i] = (I[i] + I[j]) / 2;
      g[j] = 0;
    }
  };
  merge(0, 1);
  merge(0, 2);
  merge(1, 2);

  // a becomes the nearest usable point below G and b the nearest above it; -1 means there is none
  // on that side.
  int a = -1;
  int b = -1;
  for (int k = 0; k < 3; ++k) {
    if (g[k] <= 0) continue;
    if (g[k] <= G && (a < 0 || G - g[k] < G - g[a])) a = k;
    if (g[k] >= G && (b < 0 || g[k] - G < g[b] - G)) b = k;
  }
  const double F = CableTypeGFactor(G);
  if (a >= 0 && b >= 0) {
    // Ratings are divided by their factor, interpolated linearly and multiplied by the factor at
    // G. With 188 A at 0.5 and 150 A at 1, both quotients are about 100, so G = 0.75 with factor
    // 1.657 gives about 166 A. The divisor is above 0 because a lies below G and b above it.
    return F * (I[a] / CableTypeGFactor(g[a]) * (g[b] - G) + I[b] / CableTypeGFactor(g[b]) * (G - g[a])) /
           (g[b] - g[a]);
  }
  // With points on one side only, the nearest is scaled by the ratio of the factors, so the rating
  // still follows the soil outside the range of the points.
  if (a >= 0) return I[a] * F / CableTypeGFactor(g[a]);
  if (b >= 0) return I[b] * F / CableTypeGFactor(g[b]);
  return Type.Inom0;
}

}  // namespace wexa
