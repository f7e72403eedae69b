// The per-pass renewal of the voltage-dependent admittances of loads, inverters and batteries
// from the conductor voltages of the previous solve: constant current scaled back to its
// nominal current, constant power set to take its nominal power at the present voltage,
// inverters switched off at under- and overvoltage. The caller rebuilds the block afterwards.
#pragma once

#include "core/calc/model9.h"

namespace wexa {

// Voltages in volts (conductors L1, L2, L3, N, H1..H4 of the record's place), Un the nominal
// voltage of the record's node in kV between phases. Updates the working entries of bgI (ten
// connections) and bgS (a, b, c, ab, ac, bc); a constant-power connection whose voltage is at
// or below about half its nominal voltage keeps its previous admittance.
void UpdateLoadAdmittances(RLoad& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                           const TComplex& V4, const TComplex& V6, const TComplex& V7, const TComplex& V8,
                           const TComplex& V9);

// Switches the inverter off for the rest of the run when a phase with output falls below
// 288 × Un volts or, with OverspanningsControle, rises above Uuit; while on, its working
// admittances take the nominal power at the present voltages; when off they are zero.
void UpdateInverterAdmittances(RPVW& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                               const TComplex& V4, bool OverspanningsControle);

// The working admittances take the battery's nominal power at the present voltages (a phase at
// or below 288 × Un volts keeps its admittance). A battery never switches off here.
void UpdateBatteryAdmittances(RAccu& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                              const TComplex& V4);

}  // namespace wexa
