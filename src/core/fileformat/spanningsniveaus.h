// Small services of the calculations and the monitor: voltage levels of a nominal voltage,
// the limit tests of measured voltages and loadings, texts of fault kinds, fault marks per
// calculation kind, and the result summary of a main cable. None keeps state.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/berekening.h"

namespace wexa {

struct TCalculationOptions;
struct TKardonObject;
struct TNetwerk;
struct THoofdkabel;

// 1 low (0 <= U < 1 kV), 2 medium (< 35), 3 intermediate (< 100), 4 high; 0 below 0.
int32_t ClassifyVoltageLevel(double unomKV);

// limitStep 0 takes the first limit (Umax_.., Bmax_..), 1 the second (Umaxmax_.., Bmaxmax_..).
bool MonitorVoltageAboveLimit(int32_t limitStep, const TCalculationOptions& options, double u, double unom);
bool MonitorVoltageBelowLimit(int32_t limitStep, const TCalculationOptions& options, double u, double unom);
bool MonitorLoadingAboveLimit(const TKardonObject* object, int32_t limitStep, const TCalculationOptions& options,
                              double loadingPercent);
bool MonitorLoadingBelowLimit(const TKardonObject* object, const TCalculationOptions& options, double loadingPercent);

// limit < value < 2 x limit; limit / 2 < value < limit.
bool IsOverVoltage(double value, double limit);
bool IsUnderVoltage(double value, double limit);

bool FaultKindSetsOverlap(TFaultSoortSet a, TFaultSoortSet b);
// The text of a fault kind, in the form put before a following word or the plain form;
// kinds outside the enumeration leave text as it is.
void FaultLocationKindText(TFaultSoort kind, bool prefixForm, std::string& text);
// The texts of the kinds in the set, in kind order, joined by ", ".
void FaultKindSetText(TFaultSoortSet set, bool prefixForm, std::string& text);
// The short code of a fault kind ("a-0", "Oab", ...), not translated.
void FaultKindText(TFaultSoort kind, std::string& text);

// Storingen[kind] := 0 on every node, element, branch, three-winding transformer and
// secondary object, deleted or not.
void ClearFaultMarksOfCalculation(TNetwerk& network, TBerekening kind);
// Storing := Storingen[kind] on the same objects; for bIEC a marked branch shows 2 and a
// marked three-winding transformer 3.
void SelectFaultStates(TNetwerk& network, TBerekening kind);

// The main cable's results from those of its cables.
void UpdateMainCableResults(THoofdkabel& mainCable);

}  // namespace wexa
