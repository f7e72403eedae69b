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
#include <utility>
#include <vector>

#include "core/engineering/solverarrays.h"
#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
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
// Why the nodes will not be judged against a norm although a norm was meant: the type library
// in force (named by its files) holds no harmonics norms, or the chosen norm is not among
// them. Empty when the norm is found, and when the library has norms and none was chosen.
std::string HarmonicsNormMissingText(const std::string& norm);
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

// ---- The spectra chart ----

enum class THarmonicChart : uint8_t { Node, Branch, Element };

// One bar series: an object's spectrum over the orders 2..100 (Values[h - 2]).
struct THarmonicSeries {
  std::string Title;
  std::vector<double> Values;
};
struct THarmonicChartData {
  std::vector<THarmonicSeries> Series;
  bool LS = false, MS = false, HS = false;  // the voltage levels of the nodes drawn
};
// The selected objects of the chart's kind with a presentation visible on the sheet and
// results of the kind: a node's voltages in percent of its fundamental (the largest phase
// quantity whose fundamental is above 1 V), a branch's and an element's largest phase current.
THarmonicChartData CollectHarmonicSpectra(const TNetwerk& network, const TSheet* sheet, TBerekening kind,
                                          THarmonicChart chart);
// The bar width in percent of the room per order for n series: 50 / n rounded half to even,
// at least 10; and series i's shift along the order axis.
int32_t HarmonicBarWidthPercent(int32_t n);
double HarmonicBarOffset(int32_t i, int32_t n);

// The limits of the norm the last run judged by, per voltage level 1..3 ("LS", "MS", "HS"):
// points (order, percent) for the orders 2..50 whose limit is above 0.1. Empty when the run
// named no norm the type library holds.
struct THarmonicNormMarkers {
  std::string Title;
  int32_t Level = 0;
  std::vector<std::pair<double, double>> Points;
};
std::vector<THarmonicNormMarkers> HarmonicNormMarkers(const TNetwerk& network);
// The norm's name, ", " as far as the title stays within 32 characters, then the level text.
std::string HarmonicNormMarkerTitle(const std::string& name, const std::string& level);

}  // namespace wexa
