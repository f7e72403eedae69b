/*
 * Builds the calculation records of a PV installation and a battery: the power at a moment,
 * bounded by the inverter, becomes an admittance per phase. Both builders initialise the record,
 * work out P and Q, fill the phases through SetElementPhaseAdmittances, scale for harmonics above
 * the first and activate the record last. Power is passed on as positive for consumption, so PV
 * output enters negated while the charging power of a battery keeps its sign.
 */
#include "core/calc/pvaccumodel.h"

#include "core/calc/belastingmodel.h"
#include "core/calc/invertermodel.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"

namespace wexa {

namespace pvaccumodel_detail {

// Eenfasig: S / (Unom² / 3) on the phase of Fase alone; else a third of S on each phase.
template <class Record>
void SetElementPhaseAdmittances(Record& r, bool eenfasig, int8_t fase, TComplex S, double Unom,
                                const TElement& element) {
  TComplex* Y[3] = {&r.Ya, &r.Yb, &r.Yc};
  if (eenfasig) {
    // A phase number outside 1 to 3 writes nothing, so the record keeps the admittances it came
    // with.
    if (fase >= 1 && fase <= 3) *Y[fase - 1] = LoadAdmittanceFromPower(S, StarDivisor(Unom), &element);
  } else {
    const TComplex y = LoadAdmittanceFromPower(S / 3.0, StarDivisor(Unom), &element);
    for (TComplex* p : Y) *p = y;
  }
}

}  // namespace pvaccumodel_detail

double PVElementDCOutput(const TPV& PV, double PVFactor, double Moment) {
  const double dc = PanelDCPower(PV.Paneel, PV.Breedtegraad, PV.Lengtegraad, Moment);
  return ProfileOrPatternObjectValue(PV.Profiel, PV.Patroon, Moment) * dc * PV.Schaling / 1000 * PVFactor;
}

int32_t PVElementPlacement(const TPV& PV) {
  if (!PV.Eenfasig) return InverterThreePhase;
  // 0 stands for a single-phase installation without a valid phase, the same case in which no
  // admittance is written.
  return PV.Fase >= 1 && PV.Fase <= 3 ? PV.Fase : 0;
}

void SetPVElementAdmittances(RPVW& Record, const TPV& PV, double P, double Q, double Unom) {
  pvaccumodel_detail::SetElementPhaseAdmittances(Record, PV.Eenfasig, PV.Fase, TComplex{-P, Q}, Unom, PV);
}

void BuildPVElementModel(const TPV& PV, int32_t h, RPVW& Record, double PVFactor, double Moment) {
  InitInverterRecord(Record);
  const TPVInverter& inv = PV.Inverter;
  const double Pdc = PVElementDCOutput(PV, PVFactor, Moment);
  Record.InverterRendement = InverterEfficiency(inv.RendementType, inv.Pnom, Pdc);
  double P = Pdc * Record.InverterRendement / 100;
  P = LimitInverterActivePower(inv.Pregeling.Taktiek, inv.Pregeling.Curve, P, inv.Pnom, 1.0);
  // Q is derived from the active power after limiting, so this has to follow
  // LimitInverterActivePower.
  const double Q = InverterReactivePower(inv.Qregeling, P, inv.Pnom, 1.0);
  SetPVElementAdmittances(Record, PV, P, Q, ElementNode(PV).Unom);
  Record.Uuit = inv.Uuit;
  Record.aan = true;
  if (h > 1) ScaleInverterRecordForHarmonic(Record, h);
  ActivateInverterRecord(Record);
}

void BuildBatteryElementModel(const TAccu& Accu, int32_t h, RAccu& Record, double Moment) {
  InitBatteryRecord(Record);
  double P = ProfileOrPatternObjectValue(Accu.Profiel, Accu.Patroon, Moment) * Accu.Pref;
  // Q shares the profile with P but has its own pattern, and neither the charge check nor the
  // clamp below changes it.
  const double Qc = ProfileOrPatternObjectValue(Accu.Profiel, Accu.Q_Patroon, Moment) * Accu.Qref;
  // A full battery takes no charge, an empty one gives none.
  if ((P > 0 && Accu.SoC > 90) || (P < 0 && Accu.SoC < 10)) P = 0;
  ClampDoubleInPlace(P, -Accu.Inverter.Pnom, Accu.Inverter.Pnom);
  pvaccumodel_detail::SetElementPhaseAdmittances(Record, Accu.Eenfasig, Accu.Fase, TComplex{P, -Qc},
                                                 ElementNode(Accu).Unom, Accu);
  if (h > 1) ScaleBatteryRecordForHarmonic(Record, h);
  ActivateBatteryRecord(Record);
}

}  // namespace wexa
