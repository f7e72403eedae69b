// The short-circuit results on the network objects: when each result object is made, the
// currents every element, branch and switch carries in every network state of every fault and
// their I²t, the clearing time and verdict of each fault location, and the maxima over all
// faults, which survive when the details of a long run are released. Currents in A, times in
// s, I²t in kA²s.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TKabel;
struct TAansluiting;
struct TKortsluitFaultResult;

// The time that stands for "never" (the last state of a fault, a fault nobody clears).
inline constexpr float NeverTime = 999.999f;

// After the model is built: an empty result on every modelled element, on every modelled
// branch (with the permissible I²t of its conductors) and on every live load switch and
// circuit breaker.
void InitShortCircuitResults(TNetwerk& Netwerk);

// A fault location's list of faults (Tk 0, not net-safe), and for a house connection also the
// result of its connection cable.
void InitNodeFaultResults(TKnooppunt& Node);
void InitCableFaultResults(TKabel& Cable);
void InitHouseConnectionFaultResults(TAansluiting& Connection);

// A new fault at the location (a node, cable or house connection that was initialised); for a
// house connection also a new per-fault result of its connection cable. Nil for anything else.
TKortsluitFaultResult* AddFaultResult(TKardonObject& Location, uint8_t Kind, uint8_t ResistanceIndex,
                                      int32_t Distance);

// A new per-fault result on every element and branch with a model and on every switch with a
// short-circuit result.
void AddObjectFaultResults(TNetwerk& Netwerk, TKardonObject* Location, uint8_t Kind, int32_t Distance,
                           uint8_t ResistanceIndex);

// One network state of duration dt on every object's newest per-fault result (with the device
// that tripped at its end, nil for the last state), with the I²t above the nominal currents.
void RecordStepCurrents(TNetwerk& Netwerk, TKardonObject* Device, const TNodeComplexArray& U, float dt);
// The same for the connection cable of the house connection that is the fault location.
void RecordHouseConnectionStep(TAansluiting& Connection, TKardonObject* Device, const TNodeComplexArray& U, float dt);

// Tk of every fault and of the location, and Netveilig (returned): Tk within MaxFoutTijd, or
// with OnlyLV a location whose node is not low-voltage.
bool SummariseNodeFaults(TKnooppunt& Node, bool OnlyLV, double MaxFoutTijd);
bool SummariseCableFaults(TKabel& Cable, bool OnlyLV, double MaxFoutTijd);
// Also folds the connection cable's per-fault I²t into its maxima (freed when asked).
bool SummariseHouseConnectionFaults(TAansluiting& Connection, bool OnlyLV, bool FreeDetails, double MaxFoutTijd);

// Folds the per-fault results of branches and switches into their maxima and verdicts; with
// FreeDetails the per-fault results of elements, branches and switches are freed. Folding in
// portions gives the same maxima as folding once.
void AggregateShortCircuitResults(TNetwerk& Netwerk, bool FreeDetails);

}  // namespace wexa
