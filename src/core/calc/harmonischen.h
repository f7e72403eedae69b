// Harmonic load flow (results of kind b9H): the non-linear loads, motors, batteries and PV
// installations inject their harmonics type's spectrum, applied to their own fundamental
// currents from the quick per-conductor load flow; the per-conductor model is solved once per
// order 2..100 at that multiple of the fundamental frequency. Every node, branch and element
// keeps its spectrum per conductor, the sums of squares of the rms values and a THD; the
// nodes are judged against a harmonic voltage norm of the type library (orders 2..50 and
// THD per voltage level) and the ones exceeding it coloured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct THarmLFControl;
struct TCalculationOptions;
class TStringList;

inline constexpr int32_t FirstHarmonicOrder = 2;
inline constexpr int32_t LastHarmonicOrder = 100;
inline constexpr int32_t LastJudgedHarmonicOrder = 50;

// Creates the result objects (replacing earlier ones) with their fundamentals.
void MaakHarmonischenResultaten(TNetwerk& network);
// Stores the solution of one order; V is indexed by equation number, V[0] zero.
void BewaarHarmonischeOrde(TNetwerk& network, int32_t order, const TNodeComplexArray& V);
// THD in percent of every object with b9H results: the largest 100 sqrt(sum Uh^2) / |U1| over
// the phase quantities whose fundamental is above 1 (V or A).
void BerekenTHD(TNetwerk& network);
// Colours the nodes that exceed the norm control.Norm names (no norm: nothing coloured).
void ToetsHarmonischenNorm(TNetwerk& network, const THarmLFControl& control);
// The injection vector of one order (one current per equation, entry 0 unused), zeroed first.
void VulHarmonischeInjecties(TNetwerk& network, int32_t order, TNodeComplexArray& vector);

// The engine. An order whose factorisation fails stores nothing; the run fails only when the
// last order fails ("! Harmonischen: Fout <status>"). failedOrders lists every order that
// failed.
bool BerekenHarmonischeOrden(TNetwerk& network, TStringList* messages, double frequency, double conductorTemperature,
                             double thermalResistance, std::vector<int32_t>* failedOrders = nullptr);
// The calculation on a network whose quick per-conductor load flow has just run. Orders that
// failed below the last one leave their share out of every THD: warnings names them.
bool BerekenHarmonischen(TNetwerk& network, const THarmLFControl& control, const TCalculationOptions& options,
                         TStringList* messages, TStringList* warnings = nullptr);

}  // namespace wexa
