// Touch-voltage safety on the nine-conductor model: at every chosen low-voltage node and house
// connection a fault between one phase and the protective earth is placed, the protections
// clear it step by step, and every network state is judged by what the voltage of the
// protective earth against remote earth does to a person touching it (the fault-voltage table
// and the danger criterion). The exposure of each state over its permitted time, summed, is
// the feel degree; a place is safe up to 100 %. Also the low-voltage areas that a source feeds
// without any protection in between.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TAansluiting;
struct TCalculationOptions;
class TStringList;
class TRunProgress;

struct TTouchVoltageRequest {
  const TSheet* Sheet = nullptr;
  TRunProgress* Progress = nullptr;      // nil: no progress, no cancelling
  bool OokOpMoffen = false;              // also nodes that only serve house connections
  bool OokAchterDeMeterkast = false;     // also faults behind the meter box
  uint8_t Welke = 0;                     // 0 all, 1 selected, 2 selected on the sheet
  TKardonObject* SingleObject = nullptr; // one node or house connection: also its effect elsewhere
  TAansluiting* WalkingConnection = nullptr;
};

// Whether the options' criteria, percentile, touch mode and fault phase can be calculated;
// otherwise the line that says which is not, in Errors, and false.
bool CheckTouchVoltageOptions(const TCalculationOptions& Options, TStringList* Errors);

// The engine. True on success (also after a cancel); a solver failure adds
// "! Aanrakingsveiligheid: Fout <code>" and gives false, results written so far stay. Fault
// places where the fault to PE finds no way back to the source (its current is nil, nothing
// clears it) are said in Warnings, when given: the first by name, with what to tick.
bool AanrakingsveiligheidKern(TNetwerk& Netwerk, const TTouchVoltageRequest& Request, const TCalculationOptions& Options,
                              TStringList* Errors, TStringList* Warnings = nullptr);

// Sets DevBool[1] of every node: true when no network source reaches it without a protection
// in between (LijstIndex gets the node's place in the list).
void MarkProtectedNodes(TNetwerk& Netwerk);
// Gives every low-voltage node outside an island that a source reaches without protection the
// alert colour of the touch-voltage results.
void ColourUnprotectedSourceAreas(TNetwerk& Netwerk);

}  // namespace wexa
