/*
 * Turns panel power into inverter output and stores that output as phase admittances. The chain
 * runs from DC power through efficiency and the active-power limit to reactive power, in that
 * order, since each step uses the previous result. The update functions repeat it with the latest
 * conductor voltages, and only for control modes that read the voltage. They overwrite the record
 * made at build time, so an early return keeps the earlier admittances in force.
 */
#include "core/calc/invertermodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "core/calc/aansluitingmodel.h"
#include "core/calc/belastingmodel.h"
#include "core/calc/patronen.h"
#include "core/calc/pvaccumodel.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/sunwind.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/types.h"

namespace wexa {

namespace invertermodel_detail {

// The span covers the whole storage, with element 0 being index Lo, and only borrows it: the array
// must outlive the span.
template <class T, int Lo, int Hi>
std::span<const T> AsSpan(const Array<T, Lo, Hi>& a) {
  return {a.v.data(), a.v.size()};
}

}  // namespace invertermodel_detail

// ---- Inverter procedure ----

double PanelGroupDCPower(const TPaneel& Paneel, double Y, double X, double Moment) {
  if (!IsAboveThousand(Moment)) return Paneel.Pnom;
  // Pnom counts as the output at an irradiance of 1000: 600 on a group of Pnom 5 gives 3.
  return GetSolarIrradianceAtGeoPoint(Paneel.Orientatie, Paneel.Helling, Y, X, Moment) * Paneel.Pnom / 1000;
}

double PanelDCPower(const Array<TPaneel, 1, 3>& Paneel, double Y, double X, double Moment) {
  double dc = 0;
  for (const TPaneel& p : Paneel) dc += PanelGroupDCPower(p, Y, X, Moment);
  return dc;
}

double InverterEfficiency(const TRendementType* RendementType, double Pnom, double Pdc) {
  using invertermodel_detail::AsSpan;
  if (!RendementType) return 100;
  return InterpolateEfficiencyCurve(AsSpan(RendementType->Input), Pdc, Pnom, AsSpan(RendementType->Output), 0);
}

double LimitInverterActivePower(int8_t Taktiek, const TPCurve& Curve, double P, double Pnom, double u) {
  using invertermodel_detail::AsSpan;
  switch (Taktiek) {
    case 0: return std::min(P, Pnom);
    // The curve only caps, it never raises P. With a curve value of 0.6 and Pnom 10, P = 8 becomes
    // 6 while P = 5 stays 5.
    case 1: return std::min(P, InterpolateInTable(AsSpan(Curve.Input), AsSpan(Curve.Output), u) * Pnom);
    default: return P;
  }
}

double InverterReactivePower(const TQregeling& Regeling, double P, double Pnom, double u) {
  using invertermodel_detail::AsSpan;
  // Handled before the tests on Pnom and GeenPgeenQ, so neither affects a fixed power factor.
  if (Regeling.Taktiek == 0) return CalcReactivePowerFromCosPhi(P, Regeling.Cosref);
  if (Regeling.Taktiek != 1 && Regeling.Taktiek != 2) return 0;
  // A curve gives reactive power in per unit of Pnom: nothing without a rating.
  if (Pnom == 0) return 0;
  if (Regeling.GeenPgeenQ && P < 0.01 * Pnom) return 0;
  // The division is covered by the return on Pnom 0 above.
  const double x = Regeling.Taktiek == 1 ? u : P / Pnom;
  return InterpolateInTable(AsSpan(Regeling.Curve.Input), AsSpan(Regeling.Curve.Output_pu), x) * Pnom;
}

double InverterTerminalVoltagePU(int32_t Placement, const TComplex& U1, const TComplex& U2, const TComplex& U3,
                                 const TComplex& UN, double Unom) {
  // Measured against the neutral conductor, not earth, so a shifted neutral changes the result.
  const double d[3] = {GetComplexModulus(U1 - UN), GetComplexModulus(U2 - UN), GetComplexModulus(U3 - UN)};
  // Volts to kV, then phase value to line value: 230.94 V at Unom 0.4 gives 1.0. The three-phase
  // sum divided by √3 is the mean times √3, so it has the same scale.
  if (Placement >= 1 && Placement <= 3) return std::numbers::sqrt3 * d[Placement - 1] / 1000 / Unom;
  if (Placement == InverterThreePhase) return (d[0] + d[1] + d[2]) / std::numbers::sqrt3 / 1000 / Unom;
  return 1.0;
}

void PlaceInverterOutput(RPVW& Record, int32_t Placement, double P, double Q, double Unom, const TKardonObject* Object) {
  TComplex* Y[3] = {&Record.Ya, &Record.Yb, &Record.Yc};
  // Cleared first, so a placement of 0 leaves no output and a single-phase one leaves nothing on
  // the other phases.
  for (TComplex* y : Y) *y = ComplexZero;
  // Delivery is a negative load. The admittance follows from the conjugate of the power, which
  // turns -P - jQ into -P + jQ.
  const TComplex s{-P, Q};
  if (Placement >= 1 && Placement <= 3) {
    *Y[Placement - 1] = LoadAdmittanceFromPower(s, StarDivisor(Unom), Object);
  } else if (Placement == InverterThreePhase) {
    // A third of the power over Unom² / 3 equals the whole over Unom². For P = 0.003 MW at 0.4 kV
    // each phase gets -0.01875 S, where a single phase would get -0.05625 S.
    const TComplex y = LoadAdmittanceFromPower(s, DeltaDivisor(Unom), Object);
    for (TComplex* p : Y) *p = y;
  }
}

// ---- Per-pass renewal ----

void UpdateHouseConnectionPVAdmittance(const TAansluiting& Aansluiting, const TComplex& U1, const TComplex& U2,
                                       double PVFactor, double Moment, const TComplex& U3, const TComplex& UN,
                                       RPVW& PV) {
  const TAansluitingPVInverter& inv = Aansluiting.PV.Inverter;
  // Only mode 1 reads the voltage. Other modes would give the same output in every pass, so the
  // record is left alone.
  if (!Aansluiting.PV.Aanwezig || (inv.Pregeling.Taktiek != 1 && inv.Qregeling.Taktiek != 1)) return;
  // Must come before the per-unit step, which divides by Unom.
  const double Unom = CheckedNodeVoltage(ElementNode(Aansluiting).Unom, &Aansluiting);
  const int32_t placement = HouseConnectionPVPlacement(Aansluiting);
  const double u = InverterTerminalVoltagePU(placement, U1, U2, U3, UN, Unom);
  double P = 0;
  double Q = 0;
  HouseConnectionPVOutput(Aansluiting, PVFactor, Moment, u, P, Q, PV.InverterRendement);
  PlaceInverterOutput(PV, placement, P, Q, Unom, &Aansluiting);
}

void UpdateHouseConnectionWindAdmittance(const TAansluiting& Aansluiting, const TComplex& U1, const TComplex& U2,
                                         double Moment, const TComplex& U3, const TComplex& UN, RPVW& Wind) {
  // Only the reactive control is tested here: unlike PV, no active-power mode triggers a renewal.
  if (!Aansluiting.Windmolen.Aanwezig || Aansluiting.Windmolen.Inverter.Qregeling.Taktiek != 1) return;
  const double Unom = CheckedNodeVoltage(ElementNode(Aansluiting).Unom, &Aansluiting);
  const int32_t placement = HouseConnectionWindPlacement(Aansluiting);
  const double u = InverterTerminalVoltagePU(placement, U1, U2, U3, UN, Unom);
  double P = 0;
  double Q = 0;
  HouseConnectionWindOutput(Aansluiting, Moment, u, P, Q);
  PlaceInverterOutput(Wind, placement, P, Q, Unom, &Aansluiting);
}

void UpdatePVElementAdmittance(const TPV& PV, const TComplex& U1, const TComplex& U2, double PVFactor,
                               double Moment, const TComplex& U3, const TComplex& UN, RPVW& Record) {
  const TPVInverter& inv = PV.Inverter;
  // Q(P) control alone does not lead to a renewal, but under P(U) it is evaluated again because P
  // moves with the voltage.
  if (inv.Pregeling.Taktiek != 1 && inv.Qregeling.Taktiek != 1) return;
  const double Unom = CheckedNodeVoltage(ElementNode(PV).Unom, &PV);
  const int32_t placement = PVElementPlacement(PV);
  const double u = InverterTerminalVoltagePU(placement, U1, U2, U3, UN, Unom);
  // The efficiency of the build stays: the curve is not evaluated again per pass.
  double P = PVElementDCOutput(PV, PVFactor, Moment) * Record.InverterRendement / 100;
  // P is limited before Q is derived, because fixed power factor and Q(P) start from the limited
  // value: P = 8 cut to 6 at Pnom 10 reads the Q(P) curve at 0.6.
  P = LimitInverterActivePower(inv.Pregeling.Taktiek, inv.Pregeling.Curve, P, inv.Pnom, u);
  const double Q = InverterReactivePower(inv.Qregeling, P, inv.Pnom, u);
  SetPVElementAdmittances(Record, PV, P, Q, Unom);
}

}  // namespace wexa
