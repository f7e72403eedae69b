// The faults of the short-circuit and touch-voltage studies: the twenty fault kinds as links
// between conductors of one location, the fault resistances, how a fault is written into (or
// reserved in) the sparse admittance matrix, the fault current read back from solved voltages,
// and the driving voltages of the network sources turned into current injections.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"
#include "platform/array.h"

namespace wexa {

struct TNetwerk;
struct TSparseMatrix;

inline constexpr int32_t FaultKindCount = 20;  // kinds 0..19

// One fault link between two conductor positions (1 L1 .. 5 PE, 6..9 H1..H4) of a location.
struct TFaultLink {
  int8_t A;
  int8_t B;
};
// The links of a fault kind: one (most kinds) or three (kinds 0, 4 and 19).
struct TFaultLinks {
  int8_t Count;
  TFaultLink Links[3];
};
// The links of kind 0..19; no link for any other kind.
TFaultLinks FaultKindLinks(int32_t Kind);

// The conductors a fault kind involves, as a set of positions (bit c for position c).
uint16_t FaultKindConductors(int32_t Kind);

// The kind of the one link between the positions A and B (either way round): L1-PE for 1 and 5;
// -1 where no kind is that link alone.
int32_t FaultKindBetween(int32_t A, int32_t B);

// The fault resistance of a resistance index in ohm: 1 0.01, 2 0.1, 3 1, any other 0.
double ArcResistance(int32_t Index);
// The resistance of one link with the small series part every fault gets, so that a bolted
// fault is still a finite admittance: R + 0.00001 ohm.
double FaultLinkImpedance(int32_t Index);

// The flags of the wanted fault kinds.
using TFaultKindFlags = Array<bool, 0, 19>;

// Adds the fault's links (conductance 1 / FaultLinkImpedance each) between the equations K of
// the location. A link to a conductor the location lacks (equation 0), or between two
// conductors that are one equation, is left out; the kind's other links stand. A kind outside
// 0..19 adds nothing.
void AddFaultAdmittance(const T9Integer& K, int32_t Kind, int32_t ResistanceIndex, TSparseComplexArray& Values,
                        TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ);

// Reserves the matrix positions of every wanted kind's links at the location (entries of value
// 0), so that the first analysis of the pattern already holds their fill and later faults only
// change numbers. CountBefore receives the entry count before the additions.
void AddFaultStructure(const T9Integer& K, const TFaultKindFlags& Wanted, int32_t& CountBefore,
                       TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                       int32_t& NNZ);

// Drops the entries after EarlierCount again (their rows and columns become 0).
void TruncateSparseEntries(TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ, int32_t EarlierCount);

// The fault current magnitude (A) from solved voltages U (indexed by equation, U[0] zero):
// a single link its current; kinds 0 and 4 the largest leg; kind 19 the largest phase
// current of the delta; 0 for any other kind.
double FaultCurrent(const T9Integer& K, int32_t Kind, int32_t ResistanceIndex, const TNodeComplexArray& U);

// U (sized N + 1) := 0, then at every modelled network source its EMF, the mean of Umin and
// Umax between phases, positive sequence from L1.
void SetSourceVoltages(TNetwerk& Netwerk, TNodeComplexArray& U);

// The voltages before a fault (U, sized N + 1), from the matrix of the unloaded network
// (entries 1..NNZ, which may grow): driven by the network sources, and where a synchronous
// generator stands on an island of its own before the fault (none of them gives its terminals
// a voltage), by that generator, which keeps its island at its rated voltage behind its
// subtransient impedance. The solver's status; Factors receives the factors it solved with
// (whatever it held before is dropped).
int32_t SolvePrefaultVoltages(TNetwerk& Netwerk, int32_t N, TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                              TSparseIntegerArray& Cols, int32_t NNZ, TNodeComplexArray& U, TSparseMatrix& Factors);

// The voltages before a fault (U, by SolvePrefaultVoltages with Factors) from the unloaded
// network's matrix at 20 degrees C (network sources stiff or by their short-circuit power), and
// then a study's fault-free matrix (entries 1..NNZ), which Assemble assembles into Values, Rows
// and Cols: the unloaded network's matrix is assembled there first, so that the study's takes
// its room. The lists end at the study's last entry. The solver's status; on a failure the
// lists are empty and Assemble is not called.
int32_t SolvePrefaultVoltagesAndAssemble(TNetwerk& Netwerk, int32_t N, double Frequency, bool StiffSources,
                                         TNodeComplexArray& U, TSparseMatrix& Factors, TSparseComplexArray& Values,
                                         TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ,
                                         const std::function<void()>& Assemble);

// I (sized N + 1) := the currents every modelled source, generator and motor injects at the
// voltages U: its own admittance block times the voltages at its conductors (a house
// connection at its node behind its own protection).
void ComputeSourceInjections(TNetwerk& Netwerk, const TNodeComplexArray& U, TNodeComplexArray& I);
// After ComputeSourceInjections: the equations into which a source, generator or motor
// injects. A network source of short-circuit power 0 is among them: the model gives it 1 kVA,
// and the faults it feeds carry that current.
std::vector<int32_t> DrivingEquations(TNetwerk& Netwerk);

}  // namespace wexa
