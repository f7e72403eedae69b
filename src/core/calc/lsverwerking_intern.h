// The pieces the moment and year-case accumulations share: the voltage block, the signed
// maxima of currents and the second pass against the feeding node.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/calc/lsverwerking.h"
#include "core/model/resultaten.h"

namespace wexa {
struct TRendementType;
}

namespace wexa::lsverwerking_detail {

// Which half of a voltage block is done, and what comes with it.
struct TBlok {
  bool Min = true;
  bool Max = true;
  bool Tellen = false;         // moment counts of under- and over-voltage
  bool DV = false;             // dVmin and dVmax start equal to dUmin and dUmax
  uint16_t Fasen = 7;          // bit 1 L1, 2 L2, 4 L3
  bool PhasePairs = false;     // medium voltage: only the phase pairs within Fasen
};

const TLF9KnoopResult& VoltagesOf(const TLF9KnoopResult* v);
void VoltageBlock(const TLF9KnoopResult& V, const TKnooppunt& node, TLSKnoopResult& R, std::size_t i,
                  const TCalculationOptions& o, const TBlok& b);

// Magnitude and signed magnitude of a quick value at a band position (-1 low, 0 centre, 1 high).
// The magnitude is GetComplexModulus written out here, so that the per-moment loops need no
// call for it; the same expression gives the same bits.
inline double Mag(const TLF9Waarde& w, int k) {
  const TComplex& z = w[k];
  return std::sqrt(z.re * z.re + z.im * z.im);
}
// The signed maximum over the three phases or the four extra conductors.
double SignedPhaseMax(const TLF9Waarde* const I[], const TLF9Waarde* const U[], int n, int ki, int ku);

// The deviations against the nearest feeding node, for nodes and house connections. inBron:
// the results are those of the objects the network was copied from (see VerwerkTijdstip).
void FeedingNodePass(TNetwerk& net, std::size_t i, const TCalculationOptions& o, const TVoedingLijst& feeding,
                     bool doMin, bool doMax, bool inBron = false);

// One moment of a battery of capacity (MWh) with its inverter of Pnom: the state of charge (%)
// before the moment into r.SoC[i], then the moment's energy at power S (MVA) over duur days,
// through the charging or discharging efficiency (100 % without a type, at least 10 % when
// discharging), into the state, kept within 0 and 100.
void AdvanceBattery(TLSElementResult& r, std::size_t i, TComplex S, double& state, double capacity, double Pnom,
                    const TRendementType* charging, const TRendementType* discharging, double duur);

// Results of objects the quick load flow calculated, made on first use; inBron: the results,
// made beforehand, of the object the copy was made from (a missing one is an error).
// opslag: the run's block the results take their arrays from (nil: their own).
TLSKnoopResult& NodeResult(TKnooppunt& n, int32_t length, bool inBron = false, const std::shared_ptr<TLSOpslag>& opslag = nullptr);
TLSTakResult& BranchResult(TTak& t, int32_t length, bool inBron = false, const std::shared_ptr<TLSOpslag>& opslag = nullptr);
TLSElementResult& ElementResult(TElement& e, int32_t length, bool inBron = false,
                                const std::shared_ptr<TLSOpslag>& opslag = nullptr);

}  // namespace wexa::lsverwerking_detail
