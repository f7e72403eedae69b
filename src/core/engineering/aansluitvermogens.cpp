/*
 * Turns what hangs on a node, a cable or a house connection into power totals, phase currents and
 * a conductor bit set. Phase currents come from conjugate powers gathered part by part in one
 * TPhaseSums and converted once at the end. The total powers follow a separate path that adds
 * plain P and Q without looking at phases. Both paths share the helpers for load types, lighting
 * and panels, so a change there shifts currents and totals together. Inside the house connection
 * and cable sums a consumer counts positive; ElementPower turns that round, because it reports
 * what an element delivers to its node.
 */
#include "core/engineering/aansluitvermogens.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/belastingen.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace aansluitvermogens_detail {

// Callers take the node from here instead of from the element, so a missing node ends in
// EWexaError and not in a null dereference.
const TKnooppunt& NodeOf(const TElement& element) {
  if (!element.Knooppunt) throw EWexaError(Vertaal("Element zonder knooppunt"));
  return *element.Knooppunt;
}

// The phase (1..3) on which a single-phase connection lands when it names none.
int32_t AutomaticPhase(const TAansluiting& c) {
  // The sum is widened to 64 bits before adding, so two large numbers cannot overflow. Adding 3
  // before the second remainder keeps a negative sum in range: Nr 7 with SubNr 1 gives 8,
  // remainder 2, phase 3; a sum of -1 gives -1 + 3 = 2, also phase 3.
  const int64_t sum = int64_t{NodeOf(c).Nr} + c.SubNr;
  return static_cast<int32_t>(((sum % 3) + 3) % 3) + 1;
}

// The connection's counts split over three phases: K1 + K2 + K3 = N, K3 >= K2 >= K1.
struct TShares {
  int32_t K1;
  int32_t K2;
  int32_t K3;
};
// Integer division leaves the remainder to the later shares: 5 gives 1, 2, 2; 4 gives 1, 1, 2; and
// 1 gives 0, 0, 1, so a single connection lands wholly in K3.
TShares SplitCount(int32_t n) {
  const int32_t k1 = n / 3;
  const int32_t k2 = (n - k1) / 2;
  return {k1, k2, n - k2 - k1};
}

// Six accumulators of conjugate powers P - jQ: star L1..L3 and delta L1-L2, L1-L3, L2-L3.
struct TPhaseSums {
  TComplex Star[3]{};
  TComplex Delta[3]{};

  // On phase 1..3; another phase takes nothing.
  void AddStar(int32_t phase, TComplex s) {
    if (phase >= 1 && phase <= 3) Star[phase - 1] += s;
  }
  // Takes a three-phase total and leaves the delta sums alone, so the total over the six
  // accumulators grows by exactly s.
  void Split(TComplex s) {
    for (TComplex& x : Star) x += s / 3.0;
  }
  // Fasen 0 on the automatic phase p, 1..3 on that phase, 4 split over the three, another
  // value nowhere.
  void AddByFasen(int32_t fasen, int32_t p, TComplex s) {
    if (fasen == 0) {
      AddStar(p, s);
    } else if (fasen >= 1 && fasen <= 3) {
      AddStar(fasen, s);
    } else if (fasen == 4) {
      Split(s);
    }
  }
};

// The sign of Q turns here, so callers pass Q as computed. Generating parts negate the complex
// result, which reverses P and Q together.
TComplex Conj(double P, double Q) { return {P, -Q}; }

struct TPower {
  double P{};
  double Q{};
};

// The sum of both components of Count connections of a load type.
TPower LoadTypePower(const TBelastingType* type, int32_t count) {
  TPower sum;
  for (int32_t i = 1; i <= 2; ++i) {
    double P = 0;
    double Q = 0;
    // The count goes into the calculation itself; multiplying the result for one connection by
    // count would give another answer.
    CalcSAPower(type, i, count, P, Q);
    sum.P += P;
    sum.Q += Q;
  }
  return sum;
}

// The division by 1000 brings the panels to the unit of the inverter's Pnom, with which the
// callers compare the result.
double PanelPower(const TAansluitingPV& pv) {
  return (pv.Paneel[1].Pnom + pv.Paneel[2].Pnom + pv.Paneel[3].Pnom) * pv.Schaling / 1000;
}

// A three-phase connection puts a small inverter (5 kW or less) where the inverter's own phase
// setting says, a larger one over the three phases.
void AddInverterOutput(TPhaseSums& sums, int32_t fasen, int32_t p, double inverterPnom, int32_t inverterFasen,
                       TComplex s) {
  if (fasen >= 0 && fasen <= 3) {
    // On a single-phase connection the connection's own phase decides and the inverter's setting
    // is not looked at.
    sums.AddByFasen(fasen, p, s);
  } else if (fasen == 4) {
    // Powers are in MW, so the limit is 0.005 and belongs to the small inverters. One of 0.0046
    // with its phase set to 2 puts everything on L2; one of 0.006 puts a third on each phase.
    if (inverterPnom <= 0.005) {
      sums.AddByFasen(inverterFasen, p, s);
    } else {
      sums.Split(s);
    }
  }
}

// P1/Q1 of a single-phase record, the six per-phase pairs of a three-phase one.
template <class Record>
void AddRecord(TPhaseSums& sums, int32_t fasen, int32_t p, double f, double sign, const Record& r) {
  // The factor f scales the record, and sign is -1 for generation, so one routine serves both load
  // and generation records.
  if (fasen >= 0 && fasen <= 3) {
    sums.AddByFasen(fasen, p, sign * f * Conj(r.P1, r.Q1));
  } else if (fasen == 4) {
    sums.Star[0] += sign * f * Conj(r.Pa, r.Qa);
    sums.Star[1] += sign * f * Conj(r.Pb, r.Qb);
    sums.Star[2] += sign * f * Conj(r.Pc, r.Qc);
    // The order ab, ac, bc must stay that of Delta, since PhaseCurrentsFromPowers receives the
    // three sums by position.
    sums.Delta[0] += sign * f * Conj(r.Pab, r.Qab);
    sums.Delta[1] += sign * f * Conj(r.Pac, r.Qac);
    sums.Delta[2] += sign * f * Conj(r.Pbc, r.Qbc);
  }
}

// Selects the same fields as AddRecord but adds them into one number, star and delta alike,
// because a total does not depend on where the power is connected. A Fasen outside 0..4 gives 0,
// just as AddRecord then adds nothing.
template <class Record>
double RecordP(int32_t fasen, double G, const Record& r) {
  if (fasen >= 0 && fasen <= 3) return r.P1 * G;
  if (fasen == 4) return G * (r.Pa + r.Pb + r.Pc + r.Pab + r.Pac + r.Pbc);
  return 0;
}

template <class Record>
double RecordQ(int32_t fasen, double G, const Record& r) {
  if (fasen >= 0 && fasen <= 3) return r.Q1 * G;
  if (fasen == 4) return G * (r.Qa + r.Qb + r.Qc + r.Qab + r.Qac + r.Qbc);
  return 0;
}

// P and Q of n lamps of a public-lighting type.
void LightingPower(const TOVType& t, int32_t n, double& P, double& Q) {
  // Ampere times kV gives kVA, and the division by 1000 makes it MVA. For 100 lamps of 0.4 A at
  // 0.23 kV and power factor 0.9, P is 100 * 0.4 * 0.23 * 0.9 / 1000 = 0.00828 MW.
  P = n * t.Inom * t.Unom * t.Cosnom / 1000;
  Q = SinPhiFromCosPhi(t.Cosnom) * n * t.Inom * t.Unom / 1000;
}

bool LampsBetweenPhases(const TOVType& t, const TKnooppunt& node) { return AreLampsBetweenPhases(t.Unom, node.Unom); }

void AddPublicLighting(TPhaseSums& sums, const TAansluiting& c, int32_t p) {
  const TAansluitingOV& ov = c.OV;
  const int32_t n = ov.Aantal;
  // A count of 0 must stop here, because the shares further down divide by n.
  if (n <= 0 || !ov.OVtype) return;
  double P = 0;
  double Q = 0;
  LightingPower(*ov.OVtype, n, P, Q);
  const TComplex s = Conj(P, Q);
  const bool between = LampsBetweenPhases(*ov.OVtype, NodeOf(c));
  if (ov.Fasen >= 1 && ov.Fasen <= 3) {
    if (between) {
      // Between phases, Fasen 1, 2 and 3 select the pairs L1-L2, L1-L3 and L2-L3, in the order of
      // Delta.
      sums.Delta[ov.Fasen - 1] += s;
    } else {
      sums.Star[ov.Fasen - 1] += s;
    }
  } else if (ov.Fasen == 0 && p >= 1 && p <= 3) {
    // The largest share on the connection's own phase (or the pair that starts there), the
    // others on the next ones in turn.
    const TShares k = SplitCount(n);
    // Lamp power is proportional to the count, so s for all n lamps can be divided by shares. With
    // n = 5 and p = 2 the second and third entries get 2/5 each and the first gets 1/5; the
    // remainders wrap the index past 3. The cast prevents an integer division that would give 0.
    TComplex* target = between ? sums.Delta : sums.Star;
    target[p - 1] += s * (static_cast<double>(k.K3) / n);
    target[p % 3] += s * (static_cast<double>(k.K2) / n);
    target[(p + 1) % 3] += s * (static_cast<double>(k.K1) / n);
  }
}

void AddLoadTypeConnections(TPhaseSums& sums, const TAansluiting& c, int32_t p) {
  const int32_t n = c.SA.Aantal;
  if (n <= 0) return;
  // Each share is computed with its own count: the power of a load type does not grow in
  // proportion to the count.
  const auto power = [&](int32_t count) {
    const TPower s = LoadTypePower(c.SA.Belastingtype, count);
    return Conj(s.P, s.Q);
  };
  if (c.Fasen >= 1 && c.Fasen <= 3) {
    sums.AddStar(c.Fasen, power(n));
  } else if (c.Fasen == 4) {
    sums.Split(power(n));
  } else if (c.Fasen == 0) {
    // With p = 3 and n = 4, phase 3 gets the power of two connections and phases 1 and 2 that of
    // one each. The largest share starts at p, so neighbouring connections with different
    // automatic phases do not all burden the same one.
    const TShares k = SplitCount(n);
    sums.AddStar(p, power(k.K3));
    sums.AddStar((p % 3) + 1, power(k.K2));
    sums.AddStar(((p + 1) % 3) + 1, power(k.K1));
  }
}

double WindPower(const TAansluitingWindmolen& w) { return std::min(w.Snom, w.Inverter.Pnom); }

// The inverter caps the panels: 0.006 MW of panels behind a 0.005 MW inverter deliver 0.005 MW.
double PVPower(const TAansluitingPV& pv) { return std::min(pv.Inverter.Pnom, PanelPower(pv)); }

// An efficiency of 0 or less in a type cannot divide a power: it counts as no loss.
double EfficiencyFraction(double rendement) { return rendement > 0 ? rendement / 100 : 1.0; }

// The reactive power an asynchronous machine draws at its type's cos φ; none without a type.
double MachineReactive(double P, const double* cosnom) {
  // The result is in the delivery sign of ElementPower, so drawing is negative. The absolute value
  // makes that hold for motor and generator alike, whichever sign P has.
  return cosnom ? -std::fabs(CalcReactivePowerFromCosPhi(P, *cosnom)) : 0;
}

// Net power of the parts present. Charge point and cooking draw no reactive power; PV and
// wind deliver at their inverters' power factors.
TPower HouseConnectionPowers(const TAansluiting& c) {
  // G scales the load and generation records only; the other parts enter at their own power.
  const double G = NodeOf(c).G;
  TPower s;
  if (c.Belasting.Aanwezig) {
    s.P += RecordP(c.Fasen, G, c.Belasting);
    s.Q += RecordQ(c.Fasen, G, c.Belasting);
  }
  if (c.Opwekking.Aanwezig) {
    s.P -= RecordP(c.Fasen, G, c.Opwekking);
    s.Q -= RecordQ(c.Fasen, G, c.Opwekking);
  }
  if (c.SA.Aanwezig) {
    const TPower sa = LoadTypePower(c.SA.Belastingtype, c.SA.Aantal);
    s.P += sa.P;
    s.Q += sa.Q;
  }
  if (c.OV.Aanwezig && c.OV.Aantal > 0 && c.OV.OVtype) {
    TPower ov;
    LightingPower(*c.OV.OVtype, c.OV.Aantal, ov.P, ov.Q);
    s.P += ov.P;
    s.Q += ov.Q;
  }
  if (c.Laadpunt.Aanwezig) s.P += c.Laadpunt.P;
  const double heatPump = GetHouseConnectionHeatPumpPower(c);
  s.P += heatPump;
  if (c.Warmtepomp.Aanwezig) s.Q += CalcReactivePowerFromCosPhi(heatPump, c.Warmtepomp.Cosnom);
  // Cooking counts for a fifth of its P, the same factor as in the phase currents and in the cable
  // total, so the three must change together.
  if (c.Koken.Aanwezig) s.P += 0.2 * c.Koken.P;
  if (c.PV.Aanwezig) {
    const double pv = PVPower(c.PV);
    s.P -= pv;
    // Generated Q is subtracted together with P, so it offsets the consumers' Q in the net value.
    s.Q -= CalcReactivePowerFromCosPhi(pv, c.PV.Inverter.Qregeling.Cosref);
  }
  if (c.Windmolen.Aanwezig) {
    const double wind = WindPower(c.Windmolen);
    s.P -= wind;
    s.Q -= CalcReactivePowerFromCosPhi(wind, c.Windmolen.Inverter.Qregeling.Cosref);
  }
  return s;
}

// Adds up the load lists of the cable with consumers positive and PV negative. No node factor
// enters, and each load record always contributes its six phase pairs, since there is no phase
// choice to make.
TPower CableLoadPowers(const TKabel& cable) {
  TPower s;
  for (const TKabelBelasting* b : cable.Belastingen) {
    s.P += b->Pa + b->Pb + b->Pc + b->Pab + b->Pac + b->Pbc;
    s.Q += b->Qa + b->Qb + b->Qc + b->Qab + b->Qac + b->Qbc;
  }
  for (const TKabelSA* sa : cable.SAs) {
    const TPower p = LoadTypePower(sa->Belastingtype, sa->Aantal);
    s.P += p.P;
    s.Q += p.Q;
  }
  for (const TKabelOV* ov : cable.OVs) {
    // Lighting without a type has no current or voltage to calculate with and is passed over.
    if (!ov->OVType) continue;
    TPower p;
    LightingPower(*ov->OVType, ov->Aantal, p.P, p.Q);
    s.P += p.P;
    s.Q += p.Q;
  }
  for (const TKabelPV* pv : cable.PVs) {
    // The scaling belongs to the cable and applies equally to each PV entry on it.
    const double P = pv->Aantal * pv->Pnom * cable.PVSchaling / 1000;
    s.P -= P;
    s.Q -= CalcReactivePowerFromCosPhi(P, pv->Cosref);
  }
  for (const TKabelWarmtepomp* wp : cable.Warmtepompen) {
    const double P = GetCableHeatPumpLoadPower(*wp);
    s.P += P;
    s.Q += CalcReactivePowerFromCosPhi(P, wp->Cosnom);
  }
  for (const TKabelLaadpunt* lp : cable.Laadpunten) s.P += lp->Aantal * lp->P;
  for (const TKabelKoken* k : cable.Kokens) s.P += k->Aantal * k->P * 0.2;
  return s;
}

}  // namespace aansluitvermogens_detail

// Adds the requested parts into one set of six power sums and derives the currents from that. The
// node is fetched first, so a connection without one throws before any output is written.
void CalcHouseConnectionPhaseCurrents(const TAansluiting& Connection, double& I1, double& I2, double& I3,
                                      double& IN, const THouseConnectionParts& Parts) {
  using namespace aansluitvermogens_detail;
  const TAansluiting& c = Connection;
  const TKnooppunt& node = NodeOf(c);
  const int32_t p = AutomaticPhase(c);
  // This factor reaches only the load and generation records; FactorOne therefore leaves the other
  // parts as they are.
  const double f = Parts.FactorOne ? 1.0 : node.G;
  TPhaseSums sums;

  if (Parts.Load && c.Belasting.Aanwezig) AddRecord(sums, c.Fasen, p, f, 1.0, c.Belasting);
  if (Parts.SA && c.SA.Aanwezig) AddLoadTypeConnections(sums, c, p);
  if (Parts.PublicLighting && c.OV.Aanwezig) AddPublicLighting(sums, c, p);
  if (Parts.ChargePoint && c.Laadpunt.Aanwezig) sums.AddByFasen(c.Fasen, p, Conj(c.Laadpunt.P, 0));
  if (Parts.HeatPump && c.Warmtepomp.Aanwezig) {
    const double P = GetHouseConnectionHeatPumpPower(c);
    sums.AddByFasen(c.Fasen, p, Conj(P, CalcReactivePowerFromCosPhi(P, c.Warmtepomp.Cosnom)));
  }
  if (Parts.Cooking && c.Koken.Aanwezig) sums.AddByFasen(c.Fasen, p, Conj(0.2 * c.Koken.P, 0));
  if (Parts.Generation && c.Opwekking.Aanwezig) AddRecord(sums, c.Fasen, p, f, -1.0, c.Opwekking);
  if (Parts.PV && c.PV.Aanwezig) {
    const auto& inv = c.PV.Inverter;
    const double P = std::min(PanelPower(c.PV), inv.Pnom);
    const double Q = CalcReactivePowerFromCosPhi(P, inv.Qregeling.Cosref);
    // The factor -1 makes the infeed count against the consumption gathered in the same sums.
    AddInverterOutput(sums, c.Fasen, p, inv.Pnom, inv.Fasen, -1.0 * Conj(P, Q));
  }
  if (Parts.WindTurbine && c.Windmolen.Aanwezig) {
    const auto& inv = c.Windmolen.Inverter;
    const double P = std::min(c.Windmolen.Snom * inv.Qregeling.Cosref, inv.Pnom);
    const double Q = CalcReactivePowerFromCosPhi(P, inv.Qregeling.Cosref);
    AddInverterOutput(sums, c.Fasen, p, inv.Pnom, inv.Fasen, -1.0 * Conj(P, Q));
  }
  // A battery under home energy management is run by that system, not by these currents.
  if (Parts.Battery && c.Accu.Aanwezig && !c.HEMS.Aanwezig) {
    // Pref enters with the sign of a load, so a positive value burdens the phases and a negative
    // one relieves them.
    const double P = c.Accu.Pref;
    sums.AddByFasen(c.Fasen, p, Conj(P, CalcReactivePowerFromCosPhi(P, c.Accu.Inverter.Cosref)));
  }

  // Powers are summed before this conversion because currents with different power factors do not
  // add up as plain magnitudes.
  PhaseCurrentsFromPowers(sums.Star[0], sums.Star[1], sums.Star[2], sums.Delta[0], sums.Delta[1], sums.Delta[2],
                          node.Unom, I1, I2, I3, IN);
}

double HouseConnectionPower(const TAansluiting& Connection) {
  return aansluitvermogens_detail::HouseConnectionPowers(Connection).P;
}

double HouseConnectionReactivePower(const TAansluiting& Connection) {
  return aansluitvermogens_detail::HouseConnectionPowers(Connection).Q;
}

// The stored count is ignored while the part is absent, so a leftover number does not mark extra
// phases as occupied.
int32_t GetHouseConnectionSACount(const TAansluiting& Connection) {
  return Connection.SA.Aanwezig ? Connection.SA.Aantal : 0;
}

uint16_t HouseConnectionPhase(const TAansluiting& Connection) {
  using namespace aansluitvermogens_detail;
  const TAansluiting& c = Connection;
  // Without a lamp type the voltage is 0, which lies below the threshold of a node with positive
  // Unom, so the lamps count as star-connected.
  const double lampVoltage = c.OV.OVtype ? c.OV.OVtype->Unom : 0;
  const bool star = lampVoltage < 0.8 * NodeOf(c).Unom;
  return GetHouseConnectionConductorSet(AutomaticPhase(c), c.Fasen, GetHouseConnectionSACount(c), c.OV.Aanwezig,
                                        star, c.OV.Aantal, c.OV.Fasen);
}

// Builds the set from the connection first and then adds the lighting. For Phase 2, Fasen 0, one
// load-type connection and star lighting with OVFasen 5, the connection gives bit 2 and the
// lighting 32 << 1 = 64, together 66.
uint16_t GetHouseConnectionConductorSet(int32_t Phase, int32_t Fasen, int32_t SACount, bool OVPresent, bool OVStar,
                                        int32_t OVCount, int32_t OVFasen) {
  constexpr uint16_t allPhases = 7;
  const auto phaseBit = [](int32_t phase) -> uint16_t {
    return phase >= 1 && phase <= 3 ? static_cast<uint16_t>(1u << (phase - 1)) : 0;
  };
  uint16_t set = 0;
  if (Fasen >= 1 && Fasen <= 3) {
    set = phaseBit(Fasen);
  } else if (Fasen == 4) {
    set = allPhases;
  } else if (Fasen == 0) {
    // From two load-type connections on, the set counts all three phases, without working out the
    // separate shares.
    set = SACount > 1 ? allPhases : phaseBit(Phase);
  }
  // Lighting only adds conductors, so without it the set is complete here.
  if (!OVPresent) return set;
  if (OVStar) {
    if (OVFasen == 0) {
      set |= phaseBit(Phase);
      if (OVCount > 1) set = allPhases;
    } else if (OVFasen >= 1 && OVFasen <= 3) {
      set |= phaseBit(OVFasen);
    } else if (OVFasen >= 4 && OVFasen <= 7) {
      // OVFasen 4, 5, 6 and 7 give 32, 64, 128 and 256, the bits of h1 to h4, which lie apart from
      // the phase bits.
      set |= static_cast<uint16_t>(32u << (OVFasen - 4));
    }
  } else {
    // The pair of phases that starts at the phase: L1-L2, L2-L3... as the bits 3, 5, 6 give them.
    const auto pairBits = [](int32_t phase) -> uint16_t {
      switch (phase) {
        case 1: return 3;
        case 2: return 5;
        case 3: return 6;
        default: return 0;
      }
    };
    if (OVFasen == 0) {
      set |= pairBits(Phase);
      if (OVCount > 1) set = allPhases;
    } else if (OVFasen >= 1 && OVFasen <= 3) {
      set |= pairBits(OVFasen);
    }
  }
  return set;
}

double CableLoadsActivePower(const TKabel& Cable) { return aansluitvermogens_detail::CableLoadPowers(Cable).P; }

double CableLoadsReactivePower(const TKabel& Cable) { return aansluitvermogens_detail::CableLoadPowers(Cable).Q; }

int32_t CableSACount(const TKabel& Cable) {
  int32_t n = 0;
  // Signed overflow is undefined in C++, hence CheckedAdd and not a plain addition.
  for (const TKabelSA* sa : Cable.SAs) n = CheckedAdd(n, sa->Aantal);
  return n;
}

void ElementPower(const TElement* Element, double& P, double& Q) {
  using namespace aansluitvermogens_detail;
  // Both results start at 0, so a kind without a case, or a machine group without a type, leaves a
  // defined value.
  P = 0;
  Q = 0;
  // The kind code is what justifies each static_cast below; a new case must cast to the type that
  // belongs to its code.
  switch (GetElementKindCode(Element)) {
    case ekSyngen: {
      const auto* g = static_cast<const TSyngen*>(Element);
      P = g->_Pref;
      // Under another regulation Q stays 0. Otherwise NeemtQ alone sets the sign: a Qref of -3
      // without NeemtQ gives +3.
      if (g->_Regeling == sgrCos || g->_Regeling == sgrQ) {
        Q = g->_Regeling == sgrCos ? CalcReactivePowerFromCosPhi(g->_Pref, g->Cosref) : g->Qref;
        Q = g->NeemtQ ? -std::fabs(Q) : std::fabs(Q);
      }
      break;
    }
    case ekSynMot: {
      const auto* m = static_cast<const TSynMot*>(Element);
      P = -m->_Pref;
      Q = std::fabs(CalcReactivePowerFromCosPhi(m->_Pref, m->Cosref));
      // The motor's Q is first made positive, then negated unless the motor supplies it.
      if (!m->LevertQ) Q = -Q;
      break;
    }
    case ekASynGen: {
      const auto* g = static_cast<const TASynGen*>(Element);
      P = g->_Pref;
      Q = MachineReactive(P, g->AsynGenType ? &g->AsynGenType->Cosnom : nullptr);
      break;
    }
    case ekASynMot: {
      const auto* m = static_cast<const TASynMot*>(Element);
      const TASynMotType* t = m->AsynMotType;
      // The shaft power is divided by the efficiency to get what the motor draws: 0.9 MW at 90
      // percent gives P = -1 MW. Without a type the 0 passed on means no loss.
      P = -m->_Pmech / EfficiencyFraction(t ? t->Rendement : 0);
      Q = MachineReactive(P, t ? &t->Cosnom : nullptr);
      break;
    }
    case ekASynMotGroep: {
      const auto* m = static_cast<const TASynMotGroep*>(Element);
      const TASynMotType* t = m->AsynMotType;
      if (t) {
        // _Bref is a percentage and Pmnom the shaft power of one motor. Three motors in service of
        // 0.1 MW at 80 percent load and 80 percent efficiency give 0.8 * 3 * 0.1 / 0.8, so P =
        // -0.3 MW.
        P = -m->_Bref / 100 * m->_AantalIn * t->Pmnom / EfficiencyFraction(t->Rendement);
        Q = MachineReactive(P, &t->Cosnom);
      }
      break;
    }
    case ekBelasting: {
      const auto* b = static_cast<const TBelasting*>(Element);
      const double G = NodeOf(*b).G;
      P = -GetLoadPhaseSumP(*b) * G;
      Q = -GetLoadPhaseSumQ(*b) * G;
      break;
    }
    case ekTrafoBel: {
      const auto* t = static_cast<const TTrafoBel*>(Element);
      const double G = NodeOf(*t)._G;
      // The load is scaled by the node's factor before it is set against generation and PV, which
      // count in full.
      P = -t->Belasting._P * G + t->Opwekking._P + t->PV.Pnom;
      Q = -t->Belasting._Q * G + t->Opwekking._Q;
      break;
    }
    case ekCondensator:
      // A capacitor delivers reactive power and a coil draws it, hence the opposite signs of these
      // two cases.
      Q = static_cast<const TCondensator*>(Element)->_Q;
      break;
    case ekSpoel:
      Q = -static_cast<const TSpoel*>(Element)->_Q;
      break;
    case ekWindturbine: {
      const TWindturbineType* t = static_cast<const TWindturbine*>(Element)->WindturbineType;
      P = t ? t->Snom : 0;
      break;
    }
    case ekAansluiting: {
      const auto* c = static_cast<const TAansluiting*>(Element);
      // The house connection totals count consumption positive, so both are negated here.
      P = -HouseConnectionPower(*c);
      Q = -HouseConnectionReactivePower(*c);
      break;
    }
    case ekAccu: {
      const auto* a = static_cast<const TAccu*>(Element);
      P = -a->_Pref;
      Q = -a->_Qref;
      break;
    }
    case ekPV: {
      const auto* pv = static_cast<const TPV*>(Element);
      P = pv->Paneel[1].Pnom + pv->Paneel[2].Pnom + pv->Paneel[3].Pnom;
      break;
    }
    default:
      break;
  }
}

}  // namespace wexa
