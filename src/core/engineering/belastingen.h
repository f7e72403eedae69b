// Loads as powers and currents: the power of a load type for a number of connections, the
// phase and neutral currents that star and delta powers draw from a node, the per-phase sums of
// a load, reactive power from cos φ, growth factors, and the pairing of type names with
// protection types, growths and profiles through the program options' name lists.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/complex.h"

namespace wexa {

struct TBelasting;
struct TBelastingType;
struct TKabelBelasting;
struct TSecundair;
struct TGroei;

// The paired entry of the program options' name lists, or empty when the name is not listed
// (compared exactly) or there are no program options.
void GetProtectionTypeNameForCableType(const std::string& TypeName, std::string& Text);
void GetProtectionTypeNameForSynchronousGeneratorType(const std::string& TypeName, std::string& Text);
void GetProtectionTypeNameForAsynchronousGeneratorType(const std::string& TypeName, std::string& Text);
void GetProtectionTypeNameForAsynchronousMotorType(const std::string& TypeName, std::string& Text);
// An entry "MV;LV" gives the part before ";" above 1 kV, the part after it otherwise; an entry
// without ";" is given whole.
void GetProtectionTypeNameForTransformerType(const std::string& TypeName, std::string& Text, double Unom);
// The standard type name the options' lists give for what the protection guards: the cable
// type of a cable's first part, the transformer type at the protection's side, or the type of
// a synchronous or asynchronous machine; empty for none.
std::string StandardProtectionTypeName(const TSecundair& Protection);
void GetSAPGrowth(const std::string& LoadTypeName, std::string& Text);
// Which 1 or 2; any other value gives an empty text.
void GetProfileNameForLoadType(const std::string& LoadTypeName, int32_t Which, std::string& Text);

// The power of Count connections of component Index (1 or 2) of a load type, in MW and Mvar;
// 0 for a nil type or a count of 0 or less. An index other than 1 or 2 throws std::out_of_range.
void CalcSAPower(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q);
// The same in kW and kvar.
void CalcLoadTypePowerKW(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q);
double GetLoadTypeActivePowerKW(const TBelastingType* Type, int32_t Index, int32_t Count);
// The linear (per-connection) term alone, kW and kvar; 0 for a nil type.
void CalcLoadTypeProportionalPower(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q);

// Phase currents (A) of three star powers (L1, L2, L3 to neutral) and three delta powers
// (L1-L2, L1-L3, L2-L3), each given as P - jQ in MW and Mvar, at a node voltage in kV. I2 and
// I3 are referred to the voltage of their own phase. A phase current is negative when its
// real part is, the neutral current when the star powers draw active power; when no power is
// active at all, none is negative. A node voltage of 0 gives all currents 0 (no current can
// be derived without a voltage).
void PhaseCurrentsFromPowers(TComplex sa, TComplex sb, TComplex sc, TComplex sab, TComplex sac, TComplex sbc,
                             double Unom, double& I1, double& I2, double& I3, double& IN);
// At the Unom of the load's node; a load without a node throws EWexaError.
void LoadPhaseValues(const TBelasting& Load, double& I1, double& I2, double& I3, double& IN);
// At the voltage the caller passes (the cable's first node).
void CableLoadPhaseCurrents(const TKabelBelasting& Load, double& I1, double& I2, double Unom, double& I3,
                            double& IN);
double LoadAverageCurrent(const TBelasting& Load);
double GetLoadPhaseSumP(const TBelasting& Load);
double GetLoadPhaseSumQ(const TBelasting& Load);
// √(P² + Q²) of the sums, negative when the P sum is negative.
double LoadApparentPower(const TBelasting& Load);
// True when the star P, star Q, delta P and delta Q each agree within a relative 0.01.
bool IsLoadBalanced(const TBelasting& Load);
// P and _P become the P sum, Q and _Q the Q sum.
void SetLoadPQFromPhaseValues(TBelasting& Load);

// √(1 - c²) × P / c for |c| <= 1 (negative for a negative c), 100 × P for c = 0, 0 for |c| > 1.
// This is also the rule wherever a reactive power is P × tan(arccos c).
double CalcReactivePowerFromCosPhi(double P, double CosPhi);
// √(1 - c²), 0 for |c| > 1.
double SinPhiFromCosPhi(double CosPhi);

// The growth factor after Years years, times the growth's scaling; never negative.
double GetLoadGrowthFactor(const TGroei& Growth, int32_t Years);

}  // namespace wexa
