// Electrical data of branches derived from their parts and component types: the line totals
// of cables and connections, temperature-corrected resistances, the nominal current of each
// branch end, nominal powers, the thermal short-circuit withstand and cable ratings by soil.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/objectgegevens.h"

namespace wexa {

struct TTak;
struct TKabel;
struct TKabeldeel;
struct TKabeltype;
struct TVerbinding;
struct TDwTrafo;

// The values that stand for "no limit": a nominal current (A) and a one-second
// short-circuit current (kA). A branch without parts reports them unchanged.
inline constexpr double NoNominalCurrentLimit = 10000.0;
inline constexpr double NoShortCircuitLimit = 1000.0;
// The conductor temperature that asks for the lowest permissible short-circuit temperature of
// the parts (never below 150 degrees).
inline constexpr double ShortCircuitTemperatureMarker = 999.0;

// (1 + 0.004 (T - 20)) / (1 + 0.004 (Tref - 20)).
double TemperatureCorrectionFactor(double T, double Tref);
double CorrectResistanceForTemperature(double T, double Tref, double R);
// Only the conductor part R of R0 is corrected: R0 - R + R corrected.
double CorrectZeroSequenceResistance(double T, double Tref, double R, double R0);

// The totals of a cable over its parts (lengths in m, impedances in Ohm, capacitances in µF,
// Inom the weakest rating in A, Ik1s the weakest one-second current in kA).
struct TCableTotals {
  double Lengte{};
  double Prijs{};
  double R{};
  double X{};
  double C{};
  double D{};
  double R0{};
  double X0{};
  double C0{};
  double D0{};
  double Inom{NoNominalCurrentLimit};
  double Ik1s{NoShortCircuitLimit};
};

// A part whose Parallel is below 1 (a file may hold 0) counts as a single cable in every
// total, so that no total becomes infinite or not a number. A part without a type counts as
// a type whose values are all 0.
TCableTotals SumCableParts(const TKabel& Cable, bool CorrectTemperature, double Frequency, double Temperature,
                           double G);
// Keys, compared in upper case: "LENGTE", "PRIJS", "R", "X", "C", "D", "R0", "X0", "C0", "D0",
// "INOM_", "IK1S"; any other key gives 0.
double GetCableTotalByKey(const TKabel& Cable, bool CorrectTemperature, std::string_view Key, double Frequency,
                          double Temperature, double G);
// The part with the smallest rating (Parallel × rating column × Rf), the earlier one on a tie;
// nil, with Rating 10000, when no part rates below 10000. A part with a Gselect outside 0..3 is
// skipped.
TKabeldeel* WeakestCablePart(const TKabel& Cable, double& Rating);
int32_t GetCableJointCount(const TKabel& Cable);

struct TConnectionTotals {
  double Lengte{};
  double R{};
  double X{};
  double C{};
  double R0{};
  double X0{};
  double C0{};
  double Inom1{NoNominalCurrentLimit};
  double Inom2{NoNominalCurrentLimit};
  double Inom3{NoNominalCurrentLimit};
  double Ik1s{NoShortCircuitLimit};
  double Inom_{};  // Inom1, Inom2 or Inom3 chosen by the Inom index, 0 for another index
};

TConnectionTotals ConnectionPartTotals(const TVerbinding& Connection, bool CorrectTemperature, int32_t InomIndex,
                                       double Temperature);
// Keys, compared in upper case: "LENGTE", "R", "X", "C", "R0", "X0", "C0", "INOM1", "INOM2",
// "INOM3", "IK1S", "INOM_"; any other key gives 0.
double GetConnectionTotalByKey(const TVerbinding& Connection, bool CorrectTemperature, int32_t InomIndex,
                               std::string_view Key, double Temperature);

// Nominal current (A) at both ends. A transformer winding whose type voltage is 0 gets the
// nominal current 0 (unknown), as do kinds without a rating.
void GetBranchNominalCurrents(const TTak* Branch, int32_t InomIndex, double& InomFirst, double& InomSec, double G);
// MVA.
double GetBranchNominalPower(const TTak* Branch, int32_t InomIndex, double G);
// The winding's own nominal power when above 0, else the type's; 0 for a winding outside 1..3.
double GetThreeWindingTransformerSnom(const TDwTrafo* Transformer, int32_t Winding);
// The permissible I²t of the branch (kA² s).
double BranchThermalWithstand(const TTak* Branch);

// 1.5 - 0.546 ln G.
double CableTypeGFactor(double G);
// The current rating of a cable type at soil thermal resistivity G, interpolated between its
// rating points in the space of I / CableTypeGFactor(g). Without a usable point, and for a G
// that is not above 0 (where the factor has no value), the rating is Inom0.
double GetCableTypeInomAtG(const TKabeltype& Type, double G);

}  // namespace wexa
