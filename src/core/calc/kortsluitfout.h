// One fault of the short-circuit calculation, from the moment it arises until the protections
// have cleared it or nothing trips any more: each network state is solved, recorded and handed
// to the protection response; a trip opens its conductors and the next state is solved. The
// first state of a fault at a low-voltage node or house connection is solved without a new
// factorisation when the compensation on the fault-free factors is accepted.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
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

// Room of a fault's state solver on the fault-free factors, kept from fault to fault. A block of
// right-hand sides solved on them is kept too: the induction machines' driving currents, the
// same in every fault's first state, each by what its forward substitution leaves and by its
// solution at its equations, from which every fault takes what it needs along its links' paths.
struct TCompensationRoom {
  std::vector<TFaultLink> Links;
  std::vector<int32_t> Equations, All;          // the equations asked for; with the links' conductors
  // Where each equation asked for lies in All, and each link's two conductors.
  std::vector<std::size_t> EquationAt;
  std::vector<std::pair<std::size_t, std::size_t>> LinkAt;
  std::vector<std::vector<TComplex>> Columns;   // per conductor 1..9 of the place, at All (empty: unused)
  TComplexMatrix System, Inverse;               // of the links
  std::vector<TComplex> Z;
  TComplexVector J;
  // The block kept: valid only on the factors it was solved on (Forget when they change). Per
  // right-hand side the entries its forward substitution leaves other than zero (by position),
  // and its solution at BlockEquations.
  bool BlockSet = false;
  std::vector<int32_t> BlockEquations, BlockPath;
  // Of one right-hand side substituted forward along its own paths: the equations where it is not
  // a positive zero, and the positions they reach.
  std::vector<int32_t> Given, OwnPath;
  std::vector<std::vector<TComplex>> BlockRhs, BlockAt;
  std::vector<std::vector<std::pair<int32_t, TComplex>>> BlockForward;
  // A fault's links' equations and their paths; per equation of All its index in Equations (-1
  // none).
  std::vector<int32_t> LinkEquations, LinkPath;
  std::vector<std::ptrdiff_t> Where;
  // A first state whose whole solution waits for the backward substitution that also takes the
  // induction machines' settled state: what its forward substitution left (by position), the
  // voltages it completes (only their values at the place and the machines' terminals are
  // there until then), and room for it, zero between uses; the equations asked for early. Unsound
  // once its whole solution proved not finite: the state is then solved in full.
  std::vector<std::pair<int32_t, TComplex>> Pending;
  std::vector<int32_t> EarlyEquations;
  TNodeComplexArray* PendingU = nullptr;
  TNodeComplexArray PendingRoom;
  bool Unsound = false;
  void Forget() { BlockSet = false; }
};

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
  // The injections of a fault's states as its induction machines' shares die down.
  std::unique_ptr<TFeedingMachines> Feeding;
  double Eps = 0.0;           // machine epsilon
  TSparseMatrix Work;         // full solves of node and house-connection faults
  int32_t ErrorCode = 0;      // the first solver failure of the run
  double ThickCableTemp = 20.0, ThinCableTemp = 20.0, Frequency = 50.0;
  TModelProtections Protections;
  TShortCircuitRecording Recording;  // the objects every fault records its currents on
  bool AllowCompensation = true;
  // Whether a later state with machines in the circuit waits for their settled state
  // (TWorkSolver), and how many did.
  bool AllowWaiting = true;
  int64_t WaitingStates = 0;
  // Whether a later state refactorises only the rows of the working matrix whose values changed
  // since it was last factorised (else every state is factorised whole).
  bool AllowRefill = true;
  // How much the voltages and branch currents of the told states of a fork's second way may take
  // while their states on the objects wait until that way proves the one kept (bytes; 0: they
  // never wait), and how many states waited.
  std::size_t SecondWayRoom = std::size_t{64} << 20;
  int64_t SecondWayWaited = 0;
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
  // The paths of the location's conductors and of the induction machines' terminals, where a
  // first state's values are needed before its whole solution.
  bool EarlyPathSet = false;
  std::vector<int32_t> EarlyPath;
  void ClearCache() {
    CacheSet.Fill(false);
    PathSet = EarlyPathSet = false;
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
  // What Work was last factorised from where it differed from the fault-free values: those
  // entries (up to NNZ, ascending) with their working values then, and every entry the faults
  // appended after them, by its row, column and value. The equations of the rows that hold
  // other values than then (its refill), and scratch.
  std::vector<std::pair<int32_t, TComplex>> WFactored;
  struct TAppended {
    int32_t Row, Col;
    TComplex Value;
  };
  std::vector<TAppended> WFactoredAppended;
  std::vector<int32_t> WDirty, WChangedNow;
  TNodeComplexArray U;
  // A later state on Work whose whole solution waits for the machines' settled state
  // (TWorkSolver): its forward substitution by position, and the paths of the machines'
  // terminals, along which its values there are taken before.
  TNodeComplexArray WorkForward;
  std::vector<int32_t> WorkEarlyPath;
  // The steps in which the induction machines' shares die down in a state, as they ran.
  std::vector<TDecayStep> Steps, Ran;
  std::vector<TProgressStep> Progress;
  // Where a fault goes on two ways once the induction machines' shares have gone: the
  // protections, the records and the fault's own states at the fork, and the state's voltages at
  // its start and once the shares have gone.
  struct TFork {
    TProtectionsSnapshot Protections;
    TRecordingFork Recording;
    TNodeComplexArray U, Settled;
    std::vector<TKortsluitFaultSequentie*> States;
    // The told states of the second way whose states on the objects wait until that way proves
    // the one kept (their heat added as they came): the first WaitingCount, their room kept from
    // fork to fork.
    struct TWaiting {
      TNodeComplexArray U;
      std::vector<TBranchStateCurrents> Branches;  // as the state left them on the branches
      TKardonObject* Device = nullptr;
      float Dt = 0.0f;
      bool Dropped = false;
    };
    std::vector<TWaiting> Waiting;
    std::size_t WaitingCount = 0;
  } Fork;
  TOpenings Openings;  // of the working values of a fault's states
  TSolverRoom Room;  // also of the compensation, and a step's voltages as the shares die down
  TCompensationRoom Compensation;
  TComplexMatrix LinkSystem;   // the compensation's system of the fault's links
  TComplexVector LinkCurrents;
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
