// Inverters in the nine-conductor model: the steps from panel power to the active and reactive
// output of an inverter (efficiency curve, active-power limit, fixed power factor, Q(U) and
// Q(P) control), the terminal voltage in per unit, and the per-pass renewal of inverters whose
// output depends on that voltage (PV and wind of house connections, PV elements).
#pragma once

#include <cstdint>

#include "core/calc/model9.h"

namespace wexa {

struct TAansluiting;
struct TPV;
struct TPaneel;
struct TPCurve;
struct TQregeling;
struct TRendementType;
struct TKardonObject;

// ---- Inverter procedure ----

// The DC power of one panel group at the moment: at a date-time the irradiance on it at the
// place (Y, X) times its Pnom / 1000, otherwise its Pnom.
double PanelGroupDCPower(const TPaneel& Paneel, double Y, double X, double Moment);
// The DC power of three panel groups at the moment: at a date-time, the irradiance on each
// group at the place (Y, X) times its Pnom / 1000; otherwise the summed Pnom.
double PanelDCPower(const Array<TPaneel, 1, 3>& Paneel, double Y, double X, double Moment);
// Inverter efficiency in percent at the DC power Pdc against the rated Pnom; an inverter without
// an efficiency curve counts as lossless (100).
double InverterEfficiency(const TRendementType* RendementType, double Pnom, double Pdc);
// Taktiek 0: at most Pnom; 1 (P(U)): at most the curve's output at u times Pnom; other: no limit.
double LimitInverterActivePower(int8_t Taktiek, const TPCurve& Curve, double P, double Pnom, double u);
// The reactive power the inverter delivers: Taktiek 0 at the fixed power factor Cosref; 1 the
// Q(U) curve at u, 2 the Q(P) curve at P / Pnom, both times Pnom and 0 with GeenPgeenQ below 1 %
// of Pnom; other 0. An inverter of Pnom 0 delivers no reactive power by a curve.
double InverterReactivePower(const TQregeling& Regeling, double P, double Pnom, double u);

// Where an inverter's output goes: 1..3 that phase alone, 4 the three phases, 0 nowhere.
inline constexpr int32_t InverterThreePhase = 4;
// The terminal voltage in per unit of the phase (or the mean of the three, as a line value for
// InverterThreePhase) against the neutral UN, on a node of Unom kV (a positive number, see
// CheckedNodeVoltage). Nowhere gives 1.
double InverterTerminalVoltagePU(int32_t Placement, const TComplex& U1, const TComplex& U2, const TComplex& U3,
                                 const TComplex& UN, double Unom);
// The record's Ya, Yb, Yc for the delivered power P + jQ (MW, Mvar) at the placement: one phase
// (-P + jQ) / (Unom² / 3), three phases (-P + jQ) / Unom² each; the others zero. Object names
// the owner in the error for a node without nominal voltage.
void PlaceInverterOutput(RPVW& Record, int32_t Placement, double P, double Q, double Unom, const TKardonObject* Object);

// ---- Per-pass renewal ----

// The connection's PV output again at the voltages of its PV node, when its PV is present and
// under P(U) or Q(U) control; else nothing changes. Rewrites Ya, Yb, Yc and InverterRendement.
void UpdateHouseConnectionPVAdmittance(const TAansluiting& Aansluiting, const TComplex& U1, const TComplex& U2,
                                       double PVFactor, double Moment, const TComplex& U3, const TComplex& UN,
                                       RPVW& PV);
// The connection's wind-turbine output again at the voltages of its wind node, when present and
// under Q(U) control; else nothing changes. Rewrites Ya, Yb, Yc.
void UpdateHouseConnectionWindAdmittance(const TAansluiting& Aansluiting, const TComplex& U1, const TComplex& U2,
                                         double Moment, const TComplex& U3, const TComplex& UN, RPVW& Wind);
// The PV element's output again at the voltages of its own conductors, when under P(U) or Q(U)
// control, with the efficiency its build stored; else nothing changes.
void UpdatePVElementAdmittance(const TPV& PV, const TComplex& U1, const TComplex& U2, double PVFactor,
                               double Moment, const TComplex& U3, const TComplex& UN, RPVW& Record);

}  // namespace wexa
