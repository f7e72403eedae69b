// The PV element and the battery element of the nine-conductor model: their inverter and battery
// records for one moment, on the element's own conductors L1, L2, L3 and N.
#pragma once

#include <cstdint>

#include "core/calc/model9.h"

namespace wexa {

struct TPV;
struct TAccu;

// The PV record for the moment: panel power at the element's place, the efficiency curve (kept
// in InverterRendement), the active-power limit and the reactive power of its control at 1 per
// unit, on one phase when Eenfasig (by Fase; none outside 1..3) else over the three phases.
void BuildPVElementModel(const TPV& PV, int32_t h, RPVW& Record, double PVFactor, double Moment);
// The battery record for the moment: Pref (positive charging) and Qref by the element's curves,
// no charging above 90 % and no discharging below 10 % state of charge, at most the inverter's
// Pnom either way; one phase when Eenfasig, else three.
void BuildBatteryElementModel(const TAccu& Accu, int32_t h, RAccu& Record, double Moment);

// The PV element's DC power at the moment times its curve, Schaling (per mille) and PVFactor.
double PVElementDCOutput(const TPV& PV, double PVFactor, double Moment);
// Where the PV element feeds: its Fase (1..3, 0 outside) when Eenfasig, else the three phases.
int32_t PVElementPlacement(const TPV& PV);
// The admittances of the delivered power P + jQ: Eenfasig on its Fase only (the other phases
// are left as they are; a Fase outside 1..3 changes nothing), else a third on each phase.
void SetPVElementAdmittances(RPVW& Record, const TPV& PV, double P, double Q, double Unom);

}  // namespace wexa
