#include "core/calc/aansluitingmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/belastingmodel.h"
#include "core/calc/invertermodel.h"
#include "core/calc/kabelbelastingen9.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/sunwind.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/types.h"

namespace wexa {

namespace aansluitingmodel_detail {

constexpr TGedragComplex RLoad::*HousePhase[4] = {nullptr, &RLoad::Ya, &RLoad::Yb, &RLoad::Yc};

// The phase of an inverter for the connection's Fasen, its rating and its own Fasen.
int32_t InverterPlacement(const TAansluiting& c, double inverterPnom, int8_t inverterFasen) {
  const int32_t p0 = HouseConnectionOwnPhase(c);
  if (c.Fasen == 0) return p0;
  if (c.Fasen >= 1 && c.Fasen <= 3) return c.Fasen;
  if (c.Fasen != 4) return 0;
  // A three-phase connection feeds a small inverter (up to 5.001 kW) where the inverter says.
  if (inverterPnom > 0.005001) return InverterThreePhase;
  if (inverterFasen == 0) return p0;
  if (inverterFasen >= 1 && inverterFasen <= 4) return inverterFasen;
  return 0;
}

// One build of a connection's load record, with the installed generation the battery
// management sees.
struct THouseBuild {
  TAansluiting& c;
  double Unom;
  int32_t p0;
  RLoad& Load;
  double Installed = 0;

  TComplex Y(TComplex numerator, double divisor) const { return LoadAdmittanceFromPower(numerator, divisor, &c); }

  // A single-phase part by the connection's Fasen: 0 the own phase, 1..3 that phase; else 0.
  int32_t SinglePhase() const {
    if (c.Fasen == 0) return p0;
    if (c.Fasen >= 1 && c.Fasen <= 3) return c.Fasen;
    return 0;
  }
  // One phase for Fasen 0..3, the three phases for Fasen 4, nowhere else.
  int32_t SingleOrThree() const { return c.Fasen == 4 ? InverterThreePhase : SinglePhase(); }

  void AddOnPhase(int32_t phase, TBelastingGedragSoort b, TComplex y) {
    if (phase >= 1 && phase <= 3) (Load.*HousePhase[phase])[b] += y;
  }
  // numerator / (Unom² / 3) on one phase, or numerator / Unom² on each of the three.
  void AddPlaced(TBelastingGedragSoort b, TComplex numerator) {
    const int32_t where = SingleOrThree();
    if (where == InverterThreePhase) {
      const TComplex y = Y(numerator, DeltaDivisor(Unom));
      for (int32_t p = 1; p <= 3; ++p) AddOnPhase(p, b, y);
    } else {
      AddOnPhase(where, b, Y(numerator, StarDivisor(Unom)));
    }
  }

  // The dwelling load (sign +1) or the other generation (sign -1) of a record with the pairs
  // P1..Qbc; generating(P) chooses the generation factor of a pair.
  template <class Part, class Generating>
  void AddPairs(const Part& part, double f, double sign, double GenFactor, double LoadFactor,
                Generating generating) {
    const auto value = [&](double P, double Q) {
      const double k = generating(P) != part.PiektOmgekeerd ? GenFactor : LoadFactor;
      return TComplex{P, -Q} * (sign * k * f);
    };
    if (c.Fasen >= 0 && c.Fasen <= 3) {
      AddOnPhase(SinglePhase(), part.GedragSoort, Y(value(part.P1, part.Q1), StarDivisor(Unom)));
    } else if (c.Fasen == 4) {
      for (const TPowerPair& pair : SixPowerPairs(part))
        (Load.*pair.Y)[part.GedragSoort] +=
            Y(value(pair.P, pair.Q), pair.Delta ? DeltaDivisor(Unom) : StarDivisor(Unom));
    }
  }
};

void AddLoadTypeHouses(THouseBuild& b, int32_t Jaar, double GenFactor, double LoadFactor, double Moment) {
  TAansluitingSA& sa = b.c.SA;
  if (b.c.Fasen == 0) {
    Array<int32_t, 1, 3> counts{};
    uint8_t r = static_cast<uint8_t>(b.p0);
    SpreadOverPhases(sa.Aantal, r, counts);
    for (int32_t p = 1; p <= 3; ++p) sa.AantalPerFase[p] = static_cast<int16_t>(counts[p]);
  }
  for (int32_t i = 1; i <= 2; ++i) {
    // Only the first component grows.
    const double growth = i == 1 && sa.Groei ? GetLoadGrowthFactor(*sa.Groei, Jaar) : 1.0;
    const Array<TComplex, 1, 3> S =
        LoadTypePhasePowers(sa.Belastingtype, i, b.c.Fasen, sa.Aantal, sa.AantalPerFase,
                            ProfileOrPatternObjectValue(sa.Profiel[i], sa.Patroon[i], Moment), growth, GenFactor,
                            LoadFactor);
    // kW: the divisor carries the factor 1000.
    for (int32_t p = 1; p <= 3; ++p)
      b.AddOnPhase(p, S[p].re >= 0 ? bgI : bgS, b.Y(S[p], StarDivisor(b.Unom) * 1000));
  }
}

void AddPublicLighting(THouseBuild& b, int32_t OVstatus, double OVFactor) {
  const TAansluitingOV& ov = b.c.OV;
  // Without a lamp type there are no lamp data to calculate with.
  const TOVType* t = ov.OVtype;
  if (!t) return;
  const TComplex phasor{t->Cosnom, SinPhiFromCosPhi(t->Cosnom)};
  TComplex I = ComplexZero;
  if (OVstatus == 1)
    I = phasor * (t->Inom * OVFactor);
  else if (OVstatus == 2)
    I = phasor * t->Iontsteek;
  Array<int32_t, 1, 3> counts{};
  if (ov.Fasen == 0) {
    uint8_t r = static_cast<uint8_t>(b.p0);
    SpreadOverPhases(ov.Aantal, r, counts);
  }
  if (AreLampsBetweenPhases(t->Unom, b.Unom)) {
    const double D = b.Unom * 1000;
    constexpr TGedragComplex RLoad::*pairs[4] = {nullptr, &RLoad::Yab, &RLoad::Yac, &RLoad::Ybc};
    if (ov.Fasen == 0) {
      for (int32_t p = 1; p <= 3; ++p) (b.Load.*pairs[p])[bgI] += b.Y(I * counts[p], D);
    } else if (ov.Fasen >= 1 && ov.Fasen <= 3) {
      (b.Load.*pairs[ov.Fasen])[bgI] += b.Y(I * ov.Aantal, D);
    }
  } else {
    const double D = b.Unom * 1000 / std::numbers::sqrt3;
    constexpr TGedragComplex RLoad::*single[8] = {nullptr,     &RLoad::Ya,  &RLoad::Yb,  &RLoad::Yc,
                                                  &RLoad::Yh1, &RLoad::Yh2, &RLoad::Yh3, &RLoad::Yh4};
    if (ov.Fasen == 0) {
      for (int32_t p = 1; p <= 3; ++p) b.AddOnPhase(p, bgI, b.Y(I * counts[p], D));
    } else if (ov.Fasen >= 1 && ov.Fasen <= 7) {
      (b.Load.*single[ov.Fasen])[bgI] += b.Y(I * ov.Aantal, D);
    }
  }
}

// The battery power (MW, charging positive) the home energy management asks for at the moment.
double HemsBatteryPower(const THouseBuild& b, const RPVW& PV, const RPVW& Wind, const RPVW& PVpotentieel,
                        double Moment) {
  const TAansluitingAccu& accu = b.c.Accu;
  const TAansluitingHEMS& hems = b.c.HEMS;
  if (hems.Regime > hrVelmarZomer) return 0;
  const RLoad& L = b.Load;
  TComplex Ss = ComplexZero;
  TComplex Sd = ComplexZero;
  for (int32_t k = bgI; k <= bgY; ++k) {
    Ss += L.Ya[k] + L.Yb[k] + L.Yc[k];
    Sd += L.Yab[k] + L.Yac[k] + L.Ybc[k];
  }
  for (const RPVW* r : {&PV, &Wind, &PVpotentieel}) Ss += r->Ya + r->Yb + r->Yc;
  // A surplus of generation charges the battery.
  double P = -(Ss.re * StarDivisor(b.Unom) + Sd.re * DeltaDivisor(b.Unom));
  const double maxPower = accu.Capaciteit * accu.Crate;
  ClampDoubleInPlace(P, -maxPower, maxPower);

  // The hour of the day as a real number, from the time of day rounded to the millisecond as
  // date-times are read, so that 23:00 is 23 and not a hair above or below it.
  const double ms = std::fmod(std::nearbyint((Moment - std::trunc(Moment)) * 86400000.0), 86400000.0);
  const double x = ms / 3600000.0;
  const auto feedInFirst = [&](double p) {
    if (p <= 0) return p;
    return std::max(p - hems.Parameter[0] / 100 * b.Installed, 0.0);
  };
  const double evening = -accu.Capaciteit * std::min(accu.Crate, 0.2);
  switch (hems.Regime) {
    case hrEigenStroomEerst: break;
    case hrEerstTerugleveren: P = feedInFirst(P); break;
    case hrLaterTerugleveren:
      if (P > 0 && accu.SoC > hems.Parameter[1]) P = feedInFirst(P);
      break;
    case hrDesMorgensLeeg: {
      // An hour outside the day (a negative or unusable moment) is a range error.
      const int32_t hour = x >= 0 && x < 24 ? static_cast<int32_t>(x) : -1;
      if (accu.SoC > MorningEmptySoCLimits[hour]) {
        if (P > 0)
          P = std::max(P - 0.5 * b.Installed, 0.0);
        else if (P < 0)
          P = -0.5 * maxPower;
      }
      break;
    }
    case hrDesNachtsOpladen:
      if (x < 7 || x > 23) P = maxPower * hems.Parameter[2];
      break;
    case hrVelmarWinter:
      if (x < 6 || x > 22)
        P = maxPower * hems.Parameter[2];
      else if (x >= 17 && x <= 22)
        P = evening;
      break;
    case hrVelmarZomer:
      if (x >= 17 && x <= 22)
        P = evening;
      else if (P > 0 && accu.SoC > hems.Parameter[1])
        P = feedInFirst(P);
      break;
  }
  return P;
}

}  // namespace aansluitingmodel_detail

int32_t HouseConnectionOwnPhase(const TAansluiting& Aansluiting) {
  const int64_t sum = int64_t{ElementNode(Aansluiting).Nr} + Aansluiting.SubNr;
  return static_cast<int32_t>(((sum % 3) + 3) % 3) + 1;
}

int32_t HouseConnectionPVPlacement(const TAansluiting& Aansluiting) {
  const TAansluitingPVInverter& inv = Aansluiting.PV.Inverter;
  return aansluitingmodel_detail::InverterPlacement(Aansluiting, inv.Pnom, inv.Fasen);
}

int32_t HouseConnectionWindPlacement(const TAansluiting& Aansluiting) {
  const TAansluitingWindInverter& inv = Aansluiting.Windmolen.Inverter;
  return aansluitingmodel_detail::InverterPlacement(Aansluiting, inv.Pnom, inv.Fasen);
}

void HouseConnectionPVOutput(const TAansluiting& Aansluiting, double PVFactor, double Moment, double u, double& P,
                             double& Q, double& Rendement) {
  const TAansluitingPV& pv = Aansluiting.PV;
  const TAansluitingPVInverter& inv = pv.Inverter;
  const double dc = PanelDCPower(pv.Paneel, Aansluiting.GY, Aansluiting.GX, Moment);
  const double Pdc = ProfileOrPatternObjectValue(pv.Profiel, pv.Patroon, Moment) * dc * pv.Schaling / 1000 * PVFactor;
  Rendement = InverterEfficiency(inv.RendementType, inv.Pnom, Pdc);
  P = LimitInverterActivePower(inv.Pregeling.Taktiek, inv.Pregeling.Curve, Pdc * Rendement / 100, inv.Pnom, u);
  Q = InverterReactivePower(inv.Qregeling, P, inv.Pnom, u);
}

void HouseConnectionWindOutput(const TAansluiting& Aansluiting, double Moment, double u, double& P, double& Q) {
  const TAansluitingWindmolen& w = Aansluiting.Windmolen;
  const TAansluitingWindInverter& inv = w.Inverter;
  const double v = ProfileOrPatternObjectValue(w.Profiel, w.Patroon, Moment) * w.Windsnelheid;
  P = InterpolateFactorTable(w.Soort, v) * w.Snom * inv.Qregeling.Cosref;
  const double eff = InverterEfficiency(inv.RendementType, inv.Pnom, P);
  P = std::min(P * eff / 100, inv.Pnom);
  Q = InverterReactivePower(inv.Qregeling, P, inv.Pnom, u);
}

void BuildHouseConnectionModel(TAansluiting& Aansluiting, int32_t Jaar, int32_t OVstatus, double GenFactor,
                               double LoadFactor, double PVFactor, double PVpotFactor, double LaadpuntPotFactor,
                               double Moment, double OVFactor, int32_t h, RLoad& Load, RPVW& PV, RPVW& Wind,
                               RAccu& Accu, RPVW& PVpotentieel) {
  using namespace aansluitingmodel_detail;
  TAansluiting& c = Aansluiting;
  const TKnooppunt& node = ElementNode(c);
  ClearLoadAdmittances(Load);
  InitInverterRecord(PV);
  InitInverterRecord(Wind);
  InitBatteryRecord(Accu);
  THouseBuild b{c, node.Unom, HouseConnectionOwnPhase(c), Load};
  const auto pat = [Moment](const TProfiel* profiel, const TPatroon* patroon) {
    return ProfileOrPatternObjectValue(profiel, patroon, Moment);
  };

  // 1. Dwelling load.
  if (c.Belasting.Aanwezig) {
    const double g = c.Belasting.Groei ? GetLoadGrowthFactor(*c.Belasting.Groei, Jaar) : 1.0;
    b.AddPairs(c.Belasting, g * node.G * pat(c.Profiel, c.Patroon), 1.0, GenFactor, LoadFactor,
               [](double P) { return IsGeneratedPower(P); });
  }
  // 2. Other generation, delivered: the sign turns it into a negative load.
  if (c.Opwekking.Aanwezig) {
    const TAansluitingOpwekking& o = c.Opwekking;
    b.Installed += o.Pa + o.Pb + o.Pc + o.Pab + o.Pac + o.Pbc;
    b.AddPairs(o, node.G * pat(o.Profiel, o.Patroon), -1.0, GenFactor, LoadFactor,
               [](double P) { return P >= 0; });
  }
  // 3. Load-type houses.
  if (c.SA.Aanwezig) AddLoadTypeHouses(b, Jaar, GenFactor, LoadFactor, Moment);
  // 4. Public lighting.
  if (c.OV.Aanwezig) AddPublicLighting(b, OVstatus, OVFactor);
  // 5. Heat pump.
  if (c.Warmtepomp.Aanwezig) {
    const double P = GetHouseConnectionHeatPumpPower(c);
    const double Q = CalcReactivePowerFromCosPhi(P, c.Warmtepomp.Cosnom);
    b.AddPlaced(bgS, TComplex{P, -Q} * (LoadFactor * pat(c.Warmtepomp.Profiel, c.Warmtepomp.Patroon)));
  }
  // 6. Charging point: given by its kind V, 0.4083 kW per unit of V.
  if (c.Laadpunt.Aanwezig) {
    const double P = c.Laadpunt.V < 1 ? c.Laadpunt.P : c.Laadpunt.V * 0.0004083 / 1000;
    b.AddPlaced(bgI, TComplex{P * LoadFactor * pat(c.Laadpunt.Profiel, c.Laadpunt.Patroon), 0});
  }
  // 7. Charging-point potential.
  if (c.LaadpuntPotentieel.Aanwezig) {
    const TAansluitingLaadpuntPotentieel& lp = c.LaadpuntPotentieel;
    b.AddPlaced(bgI, TComplex{lp.P * LaadpuntPotFactor * pat(lp.Profiel, lp.Patroon), 0});
  }
  // 8. Cooking counts only at high load (the evening peak), at a fifth of its power.
  if (c.Koken.Aanwezig && LoadFactor > 0.695) b.AddPlaced(bgI, TComplex{0.2 * c.Koken.P * LoadFactor, 0});
  // 9. PV.
  if (c.PV.Aanwezig) {
    for (const TPaneel& p : c.PV.Paneel) b.Installed += p.Pnom;
    double P = 0;
    double Q = 0;
    HouseConnectionPVOutput(c, PVFactor, Moment, 1.0, P, Q, PV.InverterRendement);
    PlaceInverterOutput(PV, HouseConnectionPVPlacement(c), P, Q, node.Unom, &c);
    PV.Uuit = c.PV.Inverter.Uuit;
    PV.aan = true;
  }
  // 10. PV potential: panel power only, no curve and no reactive power.
  if (c.PVpotentieel.Aanwezig) {
    const TPaneel& panel = c.PVpotentieel.Paneel;
    b.Installed += panel.Pnom;
    const double P = PanelGroupDCPower(panel, c.GY, c.GX, Moment) * PVpotFactor;
    int32_t where = b.SingleOrThree();
    if (where == InverterThreePhase && !(panel.Pnom > 0.005001)) where = b.p0;
    InitInverterRecord(PVpotentieel);
    PlaceInverterOutput(PVpotentieel, where, P, 0, node.Unom, &c);
    PVpotentieel.Uuit = c.PVpotentieel.Uuit;
    PVpotentieel.aan = true;
  }
  // 11. Wind turbine.
  if (c.Windmolen.Aanwezig) {
    b.Installed += c.Windmolen.Snom * c.Windmolen.Inverter.Qregeling.Cosref;
    double P = 0;
    double Q = 0;
    HouseConnectionWindOutput(c, Moment, 1.0, P, Q);
    PlaceInverterOutput(Wind, HouseConnectionWindPlacement(c), P, Q, node.Unom, &c);
    Wind.Uuit = c.Windmolen.Inverter.Uuit;
    Wind.aan = true;
  }
  // 12. Battery, charging positive.
  if (c.Accu.Aanwezig) {
    const TAansluitingAccu& a = c.Accu;
    double P = c.HEMS.Aanwezig ? HemsBatteryPower(b, PV, Wind, PVpotentieel, Moment)
                               : pat(a.Profiel, a.Patroon) * a.Pref;
    // A full battery takes no charge, an empty one gives none.
    if ((P > 0 && a.SoC > 90) || (P < 0 && a.SoC < 10)) P = 0;
    ClampDoubleInPlace(P, -a.Inverter.Pnom, a.Inverter.Pnom);
    const TComplex s{P, -CalcReactivePowerFromCosPhi(P, a.Inverter.Cosref)};
    const int32_t where = b.SingleOrThree();
    TComplex* Y[3] = {&Accu.Ya, &Accu.Yb, &Accu.Yc};
    if (where == InverterThreePhase) {
      const TComplex y = b.Y(s, DeltaDivisor(node.Unom));
      for (TComplex* p : Y) *p = y;
    } else if (where >= 1 && where <= 3) {
      *Y[where - 1] = b.Y(s, StarDivisor(node.Unom));
    }
  }

  if (h >= 2) {
    ApplyHarmonicToLoad(Load, h);
    ScaleInverterRecordForHarmonic(PV, h);
    ScaleInverterRecordForHarmonic(Wind, h);
    ScaleInverterRecordForHarmonic(PVpotentieel, h);
    ScaleBatteryRecordForHarmonic(Accu, h);
  }
  CopyLoadActualAdmittances(Load);
  ActivateInverterRecord(PV);
  ActivateInverterRecord(Wind);
  ActivateInverterRecord(PVpotentieel);
  ActivateBatteryRecord(Accu);
}

}  // namespace wexa
