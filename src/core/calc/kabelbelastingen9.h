// The loads along a cable in the nine-conductor model: plain loads, load-type houses, public
// lighting, PV, heat pumps, charging points and cooking, each divided over the cable's two ends
// by its position and written as admittances into two end records; and the earthing of the PE
// conductor by the houses.
#pragma once

#include <cstdint>

#include "core/calc/model9.h"

namespace wexa {

struct TKabel;
struct TKabelBelasting;
struct TKabelSA;
struct TKabelOV;
struct TKabelPV;
struct TKabelWarmtepomp;
struct TKabelLaadpunt;
struct TKabelKoken;
struct TBelastingType;

// Every model clears both records, fills them (the share 1 - Afstand/100 at the first end, at
// the first node's voltage; Afstand/100 at the second end, at the second node's voltage),
// applies the harmonic order h when above 1 and copies the working entries. Powers that need a
// node voltage on a node without one throw EWexaError naming the cable.

void BuildCableLoadModel(const TKabelBelasting& Load, const TKabel& Kabel, int32_t Jaar, double GenFactor,
                         double LoadFactor, double Moment, int32_t h, RLoad& First, RLoad& Sec);

// Houses of a load type. With Fasen 0 they are spread over the phases from the rotating
// counter (1..3, advanced here) and the counts are written into Load.AantalPerFase. Consuming
// phases are constant current, generating phases constant power.
void BuildCableSAModel(TKabelSA& Load, const TKabel& Kabel, int32_t Jaar, double GenFactor, double LoadFactor,
                       double Moment, int32_t h, uint8_t& SAFaseTeller, RLoad& First, RLoad& Sec);

// OVstatus 1 burning (scaled by OVFactor), 2 igniting (not scaled), else off. Constant current.
void BuildCableOVModel(const TKabelOV& Load, const TKabel& Kabel, int32_t OVstatus, double OVFactor, int32_t h,
                       RLoad& First, RLoad& Sec);

// At a date-time moment the panels follow the sun at 52 N, 5 E; else their peak power. With
// Fasen 0 the installations rotate over the phases from the PV counter. Constant power.
void BuildCablePVModel(const TKabelPV& Load, const TKabel& Kabel, int32_t h, double PVFactor, double Moment,
                       uint8_t& PVFaseTeller, RLoad& First, RLoad& Sec);

// Constant power, between the phases.
void BuildCableHeatPumpModel(const TKabelWarmtepomp& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                             double Moment, RLoad& First, RLoad& Sec);
void BuildCableChargePointModel(const TKabelLaadpunt& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                                double Moment, RLoad& First, RLoad& Sec);
// Only at a load factor above 0.695.
void BuildCableCookingModel(const TKabelKoken& Load, const TKabel& Kabel, int32_t h, double LoadFactor,
                            RLoad& First, RLoad& Sec);

// The PE earthing of the houses of a load-type load, shared over the two ends: Aantal / WoningRa
// (1e8 per house when WoningRa is 0 or less), when the cable earths its houses and has earth
// conductor data. Both outputs are cleared first.
void BuildCableHouseEarthing(const TKabelSA& Load, const TKabel& Kabel, T9Complex& FirstEarthing,
                             T9Complex& SecEarthing);

// The spread of n single-phase connections over L1..L3 from the counter r (1..3): counts per
// phase, and r advanced to where the next spread starts. A count below 0 spreads nothing.
void SpreadOverPhases(int32_t n, uint8_t& r, Array<int32_t, 1, 3>& Counts);

// The per-phase powers P - jQ (kW, kvar) of component 1 or 2 of load-type houses: by Fasen 0
// each phase with its count in AantalPerFase, 1..3 all Aantal on that phase, 4 a third of the
// power of all Aantal on each phase, another value none. Each phase is scaled by the curve value
// and the generation factor (generating) or load factor (consuming), then by Growth.
Array<TComplex, 1, 3> LoadTypePhasePowers(const TBelastingType* Type, int32_t Component, int32_t Fasen,
                                          int32_t Aantal, const Array<int16_t, 1, 3>& AantalPerFase,
                                          double Curve, double Growth, double GenFactor, double LoadFactor);

}  // namespace wexa
