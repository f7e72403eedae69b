// Flicker: every switching source of a low-voltage network (a load or an asynchronous motor
// with a switching frequency, the load part and the generation part of a house connection) is
// switched on once, alone, as a current injection into the per-conductor model on top of the
// operating point of a quick load flow. The voltage change it causes, in percent (phase to
// neutral against Unom / sqrt 3, phase to phase against Unom), gives per switching case the
// severity contribution r (0.34 |d|)^3 with r the case's switching frequency: summed at the
// source into Pst3 and at every low-voltage node into Plt3.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TElement;
struct TBelasting;
struct TASynMot;
struct TAansluiting;
struct TCalculationOptions;
class TStringList;

// The switching frequency of an element's case 1 or 2; 0 when the element has no such case.
double GetFlickerSwitchingFrequency(const TElement& element, int32_t switchingCase);

// The injection vectors (one current per model equation, entry 0 unused), zeroed first.
void AddLoadSwitchingCurrents(const TBelasting& load, TNodeComplexArray& vector);
void AddMotorStartCurrents(const TASynMot& motor, TNodeComplexArray& vector);
void AddHouseConnectionSwitchingCurrents(const TAansluiting& connection, int32_t switchingCase,
                                         TNodeComplexArray& vector);

// The engine; needs the quick load flow's results and the conductor islands. On a
// factorisation failure "! Flikker: Fout <status>" and false.
bool ComputeFlicker(TNetwerk& network, TStringList* errors, double frequency, double conductorTemperature,
                    double thermalResistance);
// Nodes whose cube root of Plt3 exceeds 0.8 and elements whose cube root of Pst3 exceeds 1.0
// get the high colour.
void ColourFlickerResults(TNetwerk& network);
// The calculation as the user starts it (results of kind bFl).
bool RunFlicker(TNetwerk& network, const TCalculationOptions& options, TStringList* errors, TStringList* warnings);

}  // namespace wexa
