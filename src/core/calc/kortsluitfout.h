// One fault of the short-circuit calculation, from the moment it arises until the protections
// have cleared it or nothing trips any more: each network state is solved, recorded and handed
// to the protection response; a trip opens its conductors and the next state is solved. The
// first state of a fault at a low-voltage node or house connection is solved without a new
// factorisation when the compensation on the fault-free factors is accepted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/calc/kortsluitbeveiliging.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluitgroepen.h"
#include "core/calc/kortsluitresultaten.h"
#include "core/calc/model9.h"
#include "core/calc/sparsematrix.h"
#include "core/engineering/solverarrays.h"
#include "platform/array.h"

namespace wexa {

struct TNetwerk;
struct TKnooppunt;
struct TKabel;
struct TAansluiting;

// What the faults of one run share: the fault-free short-circuit matrix, its factors and
// voltages, the injections, the impedance columns of the current location, the factorisation
// of full solves and the run's error code.
struct TShortCircuitState {
  explicit TShortCircuitState(TNetwerk& n) : Netwerk(n) {}
  TShortCircuitState(const TShortCircuitState&) = delete;
  TShortCircuitState& operator=(const TShortCircuitState&) = delete;

  TNetwerk& Netwerk;
  int32_t N = 0;
  // The fault-free short-circuit matrix, with the positions of the wanted faults reserved.
  TSparseComplexArray Values;
  TSparseIntegerArray Rows, Cols;
  int32_t NNZ = 0;
  TNodeComplexArray I;        // the injections every fault is driven by (N + 1)
  TSparseMatrix Factors0;     // of the fault-free matrix
  TNodeComplexArray U0;       // its voltages
  std::vector<int32_t> Driving;  // DrivingEquations
  TConductorGroups Groups;       // of its conductors
  std::unique_ptr<TSwitchedGroups> Switched;  // of Groups, once trips have opened switches
  // The injections of a fault's states as its induction machines stop feeding it, and which of
  // them the working matrix of the fault no longer holds.
  std::unique_ptr<TFeedingMachines> Feeding;
  std::vector<uint8_t> Taken;
  double Eps = 0.0;           // machine epsilon
  TSparseMatrix Work;         // full solves of node and house-connection faults
  int32_t ErrorCode = 0;      // the first solver failure of the run
  double ThickCableTemp = 20.0, ThinCableTemp = 20.0, Frequency = 50.0;
  TModelProtections Protections;
  TShortCircuitRecording Recording;  // the objects every fault records its currents on
  bool AllowCompensation = true;
  int32_t FailAtFullSolve = 0;  // a forced solver failure at this full solve (0 none)
  int64_t FullSolves = 0;

  // The impedance columns of the current location, at its own conductors: Cache[c][d] is the
  // voltage at conductor d that a unit current into conductor c gives. They come from solves
  // on the location's paths of the elimination tree alone (Path), and give the link currents
  // of a fault; its first state is then the fault-free voltages plus one solve for those
  // currents.
  Array<bool, 1, 9> CacheSet{};
  Array<T9Complex, 1, 9> Cache{};
  bool PathSet = false;
  std::vector<int32_t> Path;
  // The same for the states of a fault before any trip once induction machines have stopped
  // feeding it: the fault-free matrix without those whose shares have ended by time (the first
  // k as TFeedingMachines orders them, in Ended[k - 1]), its factors (of the same pattern),
  // voltages and the location's impedance columns on them, made when a fault first needs them.
  struct TEndedBasis {
    TSparseMatrix Factors;
    TNodeComplexArray U0;
    bool Usable = false;
    Array<bool, 1, 9> CacheSet{};
    Array<T9Complex, 1, 9> Cache{};
  };
  std::vector<std::unique_ptr<TEndedBasis>> Ended;
  int32_t FaultFreeNNZ = 0;  // the entries of the fault-free matrix, before any fault's are reserved
  void ClearCache() {
    CacheSet.Fill(false);
    PathSet = false;
    for (const std::unique_ptr<TEndedBasis>& basis : Ended)
      if (basis != nullptr) basis->CacheSet.Fill(false);
  }

  // How the first states were solved, and how many impedance columns were computed.
  int64_t CompensatedFirstStates = 0;
  int64_t FullFirstStates = 0;
  int64_t ImpedanceColumns = 0;

  // Scratch of the faults, kept so that the runs reuse their room.
  TSparseComplexArray WValues;
  TSparseIntegerArray WRows, WCols;
  // The entries of the fault-free pattern copied into WRows and WCols (-1 none): their rows
  // and columns stay between faults, only the values are copied again. Set to -1 whenever
  // Rows or Cols change.
  int32_t WPatternNNZ = -1;
  std::vector<int32_t> WChanged;  // the entries (up to NNZ) whose working values differ from Values
  TNodeComplexArray U;
  TComplexMatrix LinkSystem;   // the compensation's system of the fault's links
  TComplexVector LinkCurrents;
  TNodeComplexArray W;        // by position, zero between uses
  std::vector<uint8_t> Mark;  // zero between uses
  TSparseComplexArray CValues;
  TSparseIntegerArray CRows, CCols;
};

// One fault (kind 0..19, resistance index) at a node, at the house end of a house
// connection's cable (in front of its own protection) or on a cable Distance m from its first
// end. A solver failure is left in State.ErrorCode.
void RunNodeFault(TShortCircuitState& State, TKnooppunt& Node, int32_t Kind, int32_t ResistanceIndex);
void RunHouseConnectionFault(TShortCircuitState& State, TAansluiting& Connection, int32_t Kind,
                             int32_t ResistanceIndex);
void RunCableFault(TShortCircuitState& State, TKabel& Cable, int32_t Distance, int32_t Kind, int32_t ResistanceIndex);

// The first state of the fault at the location's equations K by compensation on the fault-free
// factors: true with the voltages in U when accepted, false when a full solve is needed.
bool CompensatedFirstState(TShortCircuitState& State, const T9Integer& K, int32_t Kind, int32_t ResistanceIndex,
                           TNodeComplexArray& U);

}  // namespace wexa
