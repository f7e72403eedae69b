// The statistical spread of load-type groups (the variation part of their demand) and of
// charging points in the per-conductor load flow: each group's variation becomes a set of
// current injections, solved alone on the factors of the last load-flow pass, and the
// complex square of every change of voltage and current is added to entry [2] of the
// matching quick result.
#pragma once

#include <cstdint>

#include "core/calc/lfresultaten.h"
#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TKabel;
struct TAansluiting;
struct TKardonObject;
struct TLF9KnoopResult;
struct TSparseMatrix;

// Iinj := 0 on every model element, so that the element currents of a spread solve are those
// of the admittances alone.
void ClearElementInjections(TNetwerk& Netwerk);

// Each builder clears RHS and writes the deviation currents of one group on one phase (Index:
// component 1 or 2 of the load type; Phase 1..3) and returns true; false, RHS untouched, when
// the group gives nothing there. Item: the 0-based position in the cable's list.
bool BuildConnectionSpreadInjection(const TAansluiting& Connection, int32_t Index, int32_t Phase, double GenFactor,
                                    double LoadFactor, double Moment, int32_t Jaar, TNodeComplexArray& RHS);
bool BuildCableSASpreadInjection(const TKabel& Cable, int32_t Item, int32_t Index, int32_t Phase, double GenFactor,
                                 double LoadFactor, double Moment, int32_t Jaar, TNodeComplexArray& RHS);
bool BuildConnectionChargingSpreadInjection(const TAansluiting& Connection, int32_t Phase, TNodeComplexArray& RHS,
                                            double LoadFactor);
bool BuildCableChargingSpreadInjection(const TKabel& Cable, int32_t Item, TNodeComplexArray& RHS, double LoadFactor);

// Adds the complex squares of the voltage changes dU and of the currents they drive to entry
// [2] of every quick result (of the quantities the run's output makes); Tested, the cable whose
// own group was injected, has the injected currents RHS taken out of its end currents.
void AccumulateSpreadResults(TNetwerk& Netwerk, const TKardonObject* Tested, const TNodeComplexArray& dU,
                             const TNodeComplexArray& RHS, TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig);
void AccumulateNodeSpread(TLF9KnoopResult& Result, const T9Integer& K, const TNodeComplexArray& dU,
                          std::span<const TLF9NodeQuantity> Quantities);
void AccumulateNode4Spread(TLF9KnoopResult& Result, const T4Integer& K, const TNodeComplexArray& dU);

// Whether the network holds a group SolveLF9Spread solves for: a load type or a charging point
// at a modelled house connection or along a modelled cable. It may say so where the spread then
// finds nothing to inject, never the other way round; without groups the factors are not needed.
bool HasLF9SpreadGroups(const TNetwerk& Netwerk);
// The same for every house connection and cable, modelled or not (before a model is built): false
// means that no run on the network's objects as they are gives a spread.
bool MayHaveLF9SpreadGroups(const TNetwerk& Netwerk);

// Every group of the network in turn: house connections in node order, then the cables in
// branch order, each solved on Factors with RHS and dU as work vectors (sized N + 1).
// Returns the solver's status (0, or the status of the first solve that failed).
int32_t SolveLF9Spread(TNetwerk& Netwerk, const TSparseMatrix& Factors, double GenFactor, double LoadFactor,
                       double Moment, int32_t Jaar, TNodeComplexArray& RHS, TNodeComplexArray& dU,
                       TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig);

}  // namespace wexa
