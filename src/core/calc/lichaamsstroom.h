// What a fault voltage does to a person touching an exposed part: the total body impedance
// against touch voltage for three percentiles of the population, the time/current danger
// curves (b, c1, c2, c3 of IEC/TS 60479-1 and a few company criteria) and fixed-time criteria,
// and the fault-voltage table that turns a fault voltage into touch voltage, body resistance,
// body current and the permitted time. Voltages in V, resistances in ohm, body current in mA,
// times in s.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

// No time limit.
inline constexpr double NoTimeLimit = 999.999;

struct TFaultVoltageRow {
  double Ufout = 0;  // fault voltage that gives this row
  double Ua = 0;     // touch voltage
  double Rm = 0;     // effective body resistance for the touch mode
  double Im = 0;     // body current, mA
};
using TFaultVoltageTable = std::array<TFaultVoltageRow, 21>;

// Whether the name (without regard to case) is one of the fourteen criteria: "A", "B", "C1",
// "C1, 5 s", "C2", "C3", "LC", "37 mA, 5 s", "5 s", "0.4 s", "0.2 s", "66 V, 5 s",
// "50 V, 5 s", "25 V, 5 s".
bool IsTouchCriterion(std::string_view Name);
// The touch-mode factor of the body resistance: 11 one hand to one foot 1, 12 one hand to two
// feet 2/3, 22 two hands to two feet 1/2; 0 for any other code.
double TouchModeFactor(int32_t TouchMode);
// The body impedance (ohm) of the percentile 5, 50 or 95 at table point 1..21; 0 otherwise.
double BodyImpedanceAt(int32_t Percentile, int32_t Point);
// The touch voltage of table point 1..21.
double BodyImpedanceVoltageAt(int32_t Point);

// The table for a touch mode, a percentile and a footwear resistance; false (table untouched)
// when the criterion, the percentile or the touch mode is none of the listed ones.
bool BuildFaultVoltageTable(TFaultVoltageTable& Table, int32_t TouchMode, int32_t Percentile,
                            std::string_view CriterionName, double Rextra);

// The table's values at fault voltage Ufout and the permitted time by the criterion; false
// (Tmax NoTimeLimit) for an unknown criterion. A curve gives no limit below its first current
// and its shortest time beyond its last; a curve of one current (A) none below that current and
// its shortest time at or above it.
bool LookupFaultVoltageTable(const TFaultVoltageTable& Table, std::string_view CriterionName, double Ufout,
                             float& Ua, float& Tmax, float& Im, float& Rm);

// Interpolation in a table of points X, Y (n >= 1), rising when X[n] > X[1], else falling:
// before the table ValueBefore, beyond it ValueBeyond, on a point its value.
double InterpolateTableLinear(std::span<const double> X, std::span<const double> Y, double x, double ValueBefore,
                              double ValueBeyond);
// The same on the logarithms of X, x and Y (ln of values up to 2e-22 taken as -50).
double InterpolateTableLogLog(std::span<const double> X, std::span<const double> Y, double x, double ValueBefore,
                              double ValueBeyond);

}  // namespace wexa
