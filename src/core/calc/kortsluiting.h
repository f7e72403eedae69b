// The short-circuit calculation of a network on the nine-conductor model: the engine that
// builds the model, prepares the fault-free state, runs every requested fault kind and
// resistance at every chosen node, house connection and cable with its protection sequence and
// keeps the results; and the run behind the user's command, which colours and counts what
// fails a criterion and reports it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKRTControl;
struct TCalculationOptions;
class TStringList;
class TRunProgress;
struct TShortCircuitState;

// How the engine may be steered by the benchmark and the tests: the compensation of first
// states switched off (every first state a full solve), a look at the working state before
// the model is freed, and a solver failure forced at the n-th full solve (1 the first), to see
// how a failed run ends. Runs given none use the defaults.
struct TShortCircuitTuning {
  bool AllowCompensation = true;
  std::function<void(TShortCircuitState&)> Inspect;
  int32_t FailAtFullSolve = 0;
};

// The engine. Progress nil: no progress and no cancelling. True when no solver failure
// occurred (also after a cancel); on a failure one line "! Kortsluiting: Fout <code>" in
// Errors.
bool KortsluitingKern(TNetwerk& Netwerk, const TSheet* Sheet, TStringList* Errors, TRunProgress* Progress,
                      const TCalculationOptions& Options, const TKRTControl& Control,
                      const TShortCircuitTuning* Tuning = nullptr);

// Whether the control record asks for anything: a single object with a fault kind of 0..19,
// or at least one fault kind and one resistance.
bool ShortCircuitControlIsComplete(const TKRTControl& Control);

// One line for every active source without short-circuit power (its description and "Het
// kortsluitvermogen van de netvoeding is nul."): the run's faults then carry no current.
std::vector<std::string> SourcesWithoutShortCircuitPower(const TNetwerk& Netwerk);

// The calculation as the user starts it (results of kind bKRT). Progress as for the engine.
// Its warnings name first the sources without short-circuit power.
bool RunShortCircuit(TNetwerk& Netwerk, const TSheet* Sheet, TKRTControl Control, TCalculationOptions Options,
                     TStringList* Errors, TStringList* Warnings, TRunProgress* Progress,
                     const TShortCircuitTuning* Tuning = nullptr);

// The progress maximum: nodes, house connections and cables that pass the selection.
int32_t CountShortCircuitLocations(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke);

struct TShortCircuitCounts {
  int32_t Islands = 0;
  int32_t Switches = 0;
  int32_t Transformers = 0;
  int32_t Cables = 0;
  int32_t BranchesNotNetSafe = 0;
  int32_t HouseConnectionsNotNetSafe = 0;
  int32_t NodesNotNetSafe = 0;
};
// Gives the objects that fail a criterion the high colour and counts them.
TShortCircuitCounts ColourAndCountShortCircuitResults(TNetwerk& Netwerk);

}  // namespace wexa
