/*
 * Turns the loads along a cable into admittances in two records, one for each cable end. A builder
 * first creates a TCableEnds, which derives the shares and voltages of the ends and clears both
 * records, then adds powers written as P - jQ, each divided by a voltage term that fits its unit
 * and connection. Finish closes the work by applying the harmonic order and copying the working
 * entries, so nothing may be added after it. The phase counters for houses and PV are passed by
 * reference and carry on from one load to the next, so the order in which loads are built affects
 * the phases they land on.
 */
#include "core/calc/kabelbelastingen9.h"

#include <cmath>
#include <numbers>

#include "core/calc/belastingmodel.h"
#include "core/calc/patronen.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/sunwind.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace kabelbelastingen9_detail {

// The two end records of one load along a cable with their shares and node voltages.
struct TCableEnds {
  const TKabel& Kabel;
  RLoad* Record[2];
  double Share[2];
  double U[2];

  TCableEnds(const TKabel& kabel, int16_t afstand, RLoad& first, RLoad& sec) : Kabel(kabel), Record{&first, &sec} {
    // Afstand is a percentage of the cable length: 25 gives the shares 0.75 and 0.25. The two
    // always add up to 1, so the split neither adds nor loses power.
    Share[0] = 1.0 - afstand / 100.0;
    Share[1] = afstand / 100.0;
    // An end without a node gets voltage 0, which leaves the decision about such an end to the
    // admittance calculation; the cable goes along with it there.
    U[0] = kabel.FirstKnoop ? kabel.FirstKnoop->Unom : 0.0;
    U[1] = kabel.SecKnoop ? kabel.SecKnoop->Unom : 0.0;
    ClearLoadAdmittances(first);
    ClearLoadAdmittances(sec);
  }

  // Adds numerator × share / divisor(U) of each end at the connection's behaviour entry.
  template <class Divisor>
  void Add(TGedragComplex RLoad::*connection, TBelastingGedragSoort behaviour, TComplex numerator,
           Divisor divisor) {
    // Adds to the entry instead of assigning it, because several contributions can meet in one
    // entry: the two components of a house load may both land in the same phase and behaviour.
    for (int e = 0; e < 2; ++e)
      (Record[e]->*connection)[behaviour] +=
          LoadAdmittanceFromPower(numerator * Share[e], divisor(U[e]), &Kabel);
  }
  void AddStar(TGedragComplex RLoad::*connection, TBelastingGedragSoort behaviour, TComplex numerator) {
    Add(connection, behaviour, numerator, StarDivisor);
  }
  void AddDelta(TGedragComplex RLoad::*connection, TBelastingGedragSoort behaviour, TComplex numerator) {
    Add(connection, behaviour, numerator, DeltaDivisor);
  }
  // Adds the same numerator to all three phase pairs, so the caller has to divide the total by 3
  // beforehand.
  void AddDeltaThreeWays(TBelastingGedragSoort behaviour, TComplex numerator) {
    AddDelta(&RLoad::Yab, behaviour, numerator);
    AddDelta(&RLoad::Yac, behaviour, numerator);
    AddDelta(&RLoad::Ybc, behaviour, numerator);
  }

  // The harmonic step changes the stored admittances, so it has to come before the copy; otherwise
  // the working entries would still hold the values of the fundamental.
  void Finish(int32_t h) {
    for (RLoad* r : Record) {
      if (h > 1) ApplyHarmonicToLoad(*r, h);
      CopyLoadActualAdmittances(*r);
    }
  }
};

// Entry 0 is a null member pointer that fills the place, so that phases 1 to 3 index the table
// directly; it must not be dereferenced.
constexpr TGedragComplex RLoad::*PhaseConnection[4] = {nullptr, &RLoad::Ya, &RLoad::Yb, &RLoad::Yc};

double PatternFactor(const TPatroon* patroon, double moment) {
  return ProfileOrPatternObjectValue(nullptr, patroon, moment);
}

}  // namespace kabelbelastingen9_detail

// Gives the phase at r the largest count and the last of the three the smallest, then moves r on
// by the remainder of n / 3. With n = 5 and r = 1, third is 1 and half is 2, so phases 1, 2 and 3
// get 2, 2 and 1, and r becomes 3. The next load then starts at the phase that came up short,
// which keeps the phases level over a series of loads.
void SpreadOverPhases(int32_t n, uint8_t& r, Array<int32_t, 1, 3>& Counts) {
  Counts.Fill(0);
  if (n < 0) n = 0;
  const int32_t third = n / 3;
  const int32_t half = (n - third) / 2;
  Counts[PhaseOfIndex(static_cast<uint8_t>(r + 2))] = third;
  Counts[PhaseOfIndex(static_cast<uint8_t>(r + 1))] = half;
  // Taken as what is left rather than by another division, so that the three counts always add up
  // to n.
  Counts[PhaseOfIndex(r)] = n - half - third;
  r = static_cast<uint8_t>(PhaseOfIndex(static_cast<uint8_t>(n % 3 + r)));
}

Array<TComplex, 1, 3> LoadTypePhasePowers(const TBelastingType* Type, int32_t Component, int32_t Fasen,
                                          int32_t Aantal, const Array<int16_t, 1, 3>& AantalPerFase,
                                          double Curve, double Growth, double GenFactor, double LoadFactor) {
  Array<TComplex, 1, 3> S{};
  const auto power = [&](int32_t count, double share, TComplex& s) {
    double P = 0;
    double Q = 0;
    // A count of 0 or less skips the call and leaves the power at zero.
    if (count > 0) CalcLoadTypeProportionalPower(Type, Component, count, P, Q);
    s = TComplex{P * share, -Q * share};
  };
  if (Fasen == 0) {
    for (int32_t p = 1; p <= 3; ++p) power(AantalPerFase[p], 1, S[p]);
  } else if (Fasen >= 1 && Fasen <= 3) {
    power(Aantal, 1, S[Fasen]);
  } else if (Fasen == 4) {
    // Takes the power of the whole Aantal and divides that, since the count is an integer: 10
    // houses split by count would lose one.
    for (int32_t p = 1; p <= 3; ++p) power(Aantal, 1.0 / 3, S[p]);
  }
  for (TComplex& s : S) {
    double P = s.re;
    // S holds P - jQ, so the sign is turned back to get Q itself, and turned again when the scaled
    // value is stored.
    double Q = -s.im;
    P *= (IsGeneratedPower(P) ? GenFactor : LoadFactor) * Curve;
    // The reactive part follows the sign of the scaled active part.
    Q *= (IsGeneratedPower(P) ? GenFactor : LoadFactor) * Curve;
    s = TComplex{P * Growth, -Q * Growth};
  }
  return S;
}

void BuildCableLoadModel(const TKabelBelasting& Load, const TKabel& Kabel, int32_t Jaar, double GenFactor,
                         double LoadFactor, double Moment, int32_t h, RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  const double g = Load.Groei ? GetLoadGrowthFactor(*Load.Groei, Jaar) : 1.0;
  // Holds what the six power pairs have in common. The generation or load factor stays out of it,
  // because that depends on the sign of each pair's own P and one load may both consume and
  // generate.
  const double k = g * Load.G * PatternFactor(Load.Patroon, Moment);
  for (const TPowerPair& c : SixPowerPairs(Load)) {
    const double f = IsGeneratedPower(c.P) ? GenFactor : LoadFactor;
    // For example P = 0.3, Q = 0.1, a load factor of 0.5 and k = 1.1 give 0.165 - j0.055.
    const TComplex s = TComplex{c.P, -c.Q} * (f * k);
    if (c.Delta)
      ends.AddDelta(c.Y, Load.GedragSoort, s);
    else
      ends.AddStar(c.Y, Load.GedragSoort, s);
  }
  ends.Finish(h);
}

void BuildCableSAModel(TKabelSA& Load, const TKabel& Kabel, int32_t Jaar, double GenFactor, double LoadFactor,
                       double Moment, int32_t h, uint8_t& SAFaseTeller, RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  if (Load.Fasen == 0) {
    Array<int32_t, 1, 3> counts{};
    // Done once, before the loop over the components: both components use the same counts, and the
    // counter must advance once for each load. LoadTypePhasePowers reads these counts from
    // AantalPerFase when Fasen is 0.
    SpreadOverPhases(Load.Aantal, SAFaseTeller, counts);
    for (int32_t p = 1; p <= 3; ++p) Load.AantalPerFase[p] = static_cast<int16_t>(counts[p]);
  }
  const double growth = Load.Groei ? GetLoadGrowthFactor(*Load.Groei, Jaar) : 1.0;
  // The components are added separately because the sign of each decides its behaviour entry: a
  // phase can consume through one component and generate through the other. The divisor is the
  // square of the phase voltage, U² / 3, with 1000 for kW; at 0.4 kV it is 53.33.
  for (int32_t c = 1; c <= 2; ++c) {
    // Only the first component grows.
    const Array<TComplex, 1, 3> S =
        LoadTypePhasePowers(Load.Belastingtype, c, Load.Fasen, Load.Aantal, Load.AantalPerFase,
                            PatternFactor(Load.Patroon[c], Moment), c == 1 ? growth : 1.0, GenFactor, LoadFactor);
    // kW: the divisor carries the factor 1000.
    for (int32_t p = 1; p <= 3; ++p)
      ends.Add(PhaseConnection[p], S[p].re >= 0 ? bgI : bgS, S[p], [](double U) { return U * U * 1000.0 / 3.0; });
  }
  ends.Finish(h);
}

void BuildCableOVModel(const TKabelOV& Load, const TKabel& Kabel, int32_t OVstatus, double OVFactor, int32_t h,
                       RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  // Without a lamp type there are no lamp data to calculate with.
  if (const TOVType* t = Load.OVType) {
    const TComplex phasor{t->Cosnom, SinPhiFromCosPhi(t->Cosnom)};
    // Stays zero for any status other than 1 or 2, so lamps that are off add no admittance while
    // the records are still cleared and finished.
    TComplex S = ComplexZero;
    if (OVstatus == 1)
      S = phasor * (Load.Aantal * t->Inom * OVFactor);
    else if (OVstatus == 2)
      S = phasor * (Load.Aantal * t->Iontsteek);
    // The voltage at the first end decides the connection for both ends.
    if (AreLampsBetweenPhases(t->Unom, ends.U[0])) {
      // S is built from currents here, so the divisor is a plain voltage and not a square; the
      // factor 1000 turns kV into V.
      const auto divisor = [](double U) { return U * 1000.0; };
      switch (Load.Fasen) {
        case 0:
          ends.Add(&RLoad::Yab, bgI, S / 3.0, divisor);
          ends.Add(&RLoad::Yac, bgI, S / 3.0, divisor);
          ends.Add(&RLoad::Ybc, bgI, S / 3.0, divisor);
          break;
        case 1: ends.Add(&RLoad::Yab, bgI, S, divisor); break;
        case 2: ends.Add(&RLoad::Yac, bgI, S, divisor); break;
        case 3: ends.Add(&RLoad::Ybc, bgI, S, divisor); break;
        default: break;
      }
    } else {
      // These lamps see the phase voltage: 0.4 kV gives a divisor of about 230.9 V.
      const auto divisor = [](double U) { return U * 1000.0 / std::numbers::sqrt3; };
      // Fasen 4 to 7 put the lamps on the auxiliary conductors Yh1 to Yh4, beyond the three
      // phases.
      constexpr TGedragComplex RLoad::*single[8] = {nullptr,     &RLoad::Ya,  &RLoad::Yb,  &RLoad::Yc,
                                                    &RLoad::Yh1, &RLoad::Yh2, &RLoad::Yh3, &RLoad::Yh4};
      if (Load.Fasen == 0) {
        // An even split without a rotating counter, unlike houses and PV: each phase carries a
        // third of the total current.
        for (int32_t p = 1; p <= 3; ++p) ends.Add(PhaseConnection[p], bgI, S / 3.0, divisor);
      } else if (Load.Fasen >= 1 && Load.Fasen <= 7) {
        ends.Add(single[Load.Fasen], bgI, S, divisor);
      }
    }
  }
  ends.Finish(h);
}

void BuildCablePVModel(const TKabelPV& Load, const TKabel& Kabel, int32_t h, double PVFactor, double Moment,
                       uint8_t& PVFaseTeller, RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  double p = Load.Pnom * Kabel.PVSchaling / 1000 * PVFactor;
  // Scales by the irradiance relative to 1000 W/m², so 600 W/m² leaves 0.6 of the power.
  if (IsAboveThousand(Moment)) p *= GetSolarIrradiance(Load.Orientatie, Load.Helling, 52, 5, Moment) / 1000;
  p *= PatternFactor(Kabel.PVPatroon, Moment);

  double P[4] = {};
  if (Load.Fasen == 0) {
    Array<int32_t, 1, 3> counts{};
    SpreadOverPhases(Load.Aantal, PVFaseTeller, counts);
    for (int32_t k = 1; k <= 3; ++k) P[k] = counts[k] * p;
  } else if (Load.Fasen >= 1 && Load.Fasen <= 3) {
    P[Load.Fasen] = Load.Aantal * p;
  } else if (Load.Fasen == 4) {
    for (int32_t k = 1; k <= 3; ++k) P[k] = Load.Aantal * p / 3;
  }
  for (int32_t k = 1; k <= 3; ++k) {
    const double Q = CalcReactivePowerFromCosPhi(P[k], Load.Cosref);
    // Generation is negative consumption: P - jQ with both parts negated becomes -P + jQ, while Q
    // itself was derived from the positive P.
    ends.AddStar(PhaseConnection[k], bgS, TComplex{-P[k], Q});
  }
  ends.Finish(h);
}

void BuildCableHeatPumpModel(const TKabelWarmtepomp& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                             double Moment, RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  const double P = GetCableHeatPumpLoadPower(Load);  // MW
  const double Q = CalcReactivePowerFromCosPhi(P, Load.Cosnom);
  const double x = PatternFactor(Load.Patroon, Moment);
  // Each phase pair takes a third of the power: 0.006 MW gives 0.002 MW per pair before the load
  // factor and pattern value are applied.
  ends.AddDeltaThreeWays(bgS, TComplex{P, -Q} * (LoadFactor * x / 3.0));
  ends.Finish(h);
}

void BuildCableChargePointModel(const TKabelLaadpunt& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                                double Moment, RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  // A charging point given by its kind V draws 0.4083 kW per unit of V.
  const double P = Load.V <= 0 ? Load.Aantal * Load.P : Load.Aantal * 0.001 * 0.4083 * Load.V / 1000;
  const double x = PatternFactor(Load.Patroon, Moment);
  ends.AddDeltaThreeWays(bgS, TComplex{P / 3.0 * LoadFactor * x, 0});
  ends.Finish(h);
}

void BuildCableCookingModel(const TKabelKoken& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                            RLoad& First, RLoad& Sec) {
  using namespace kabelbelastingen9_detail;
  TCableEnds ends(Kabel, Load.Afstand, First, Sec);
  // Cooking counts only at high load (the evening peak), at a fifth of its power.
  if (LoadFactor > 0.695) ends.AddDeltaThreeWays(bgS, TComplex{Load.Aantal * Load.P / 3.0 * 0.2 * LoadFactor, 0});
  // Also runs when no cooking power was added, so the records then hold a finished, empty load and
  // nothing from an earlier use.
  ends.Finish(h);
}

void BuildCableHouseEarthing(const TKabelSA& Load, const TKabel& Kabel, T9Complex& FirstEarthing,
                             T9Complex& SecEarthing) {
  // Cleared before the early return, so that a cable without house earthing yields zeros instead
  // of old values.
  FirstEarthing.Fill(ComplexZero);
  SecEarthing.Fill(ComplexZero);
  if (Load.Aantal <= 0 || !Kabel.WoningAarding || !HasBranchEarthConductorData(Kabel)) return;
  // No resistance (or a meaningless negative one) earths solidly, 1e8 S per house.
  const double g = Kabel.WoningRa > 0 ? Load.Aantal / Kabel.WoningRa : Load.Aantal * 1e8;
  // Ten houses of 50 ohm give 0.2 S; at Afstand 25 the first end gets 0.15 S and the second 0.05
  // S.
  const double s2 = Load.Afstand / 100.0;
  FirstEarthing[gcPE] = TComplex{g * (1.0 - s2), 0};
  SecEarthing[gcPE] = TComplex{g * s2, 0};
}

}  // namespace wexa
