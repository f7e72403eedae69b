// The nodal admittance matrix of the nine-conductor model as a list of entries (entries
// 1..N the diagonal of equations 1..N, further entries appended, equal (row, column) pairs
// adding up), assembled from the branch and element models with the entry index of every
// block entry kept in the model for changes in place; the changes the fault studies make to
// it; and the Norton currents of the network sources on the right-hand side.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TNetvoeding;

// Written into every diagonal entry before anything else, so that a conductor with no
// admittance of its own still has a pivot.
inline constexpr TComplex DiagonalSeed{0.0, 1e-8};

// What the cables without loads along them add to a series' matrix, which no moment changes:
// for each run of such cables one after another in the list of branches, what they add to the
// diagonal in the order they add it, and the entries they append (whose values stay in the
// entry list from one assembly to the next, since no pass changes them).
struct TKabelband {
  struct TRun {
    size_t FirstBranch = 0, EndBranch = 0;  // the run's branches in TakLijst
    int32_t FirstEntry = 0, EndEntry = 0;   // the entries it appends
    size_t FirstAdd = 0, EndAdd = 0;        // its diagonal additions in Adds
  };
  std::vector<TRun> Runs;
  std::vector<std::pair<int32_t, TComplex>> Adds;  // (equation, value)
  bool Valid = false;  // the assembly that recorded it completed
};

// What the assembly of one moment of a series keeps from the assembly before it on the same
// model (the network loading over time): the blocks of cables and connection cables, which no
// moment changes, and the entry pattern.
struct TAssemblyReuse {
  // In: blocks of cables, house-connection cables and inverter cables that an earlier assembly
  // with this set built on the model stay; the others are built and kept.
  bool KeepCableBlocks = false;
  // In: the entries the lists hold from the last assembly on this model (0: none). Out: this
  // assembly put its entries in exactly those rows and columns, in that order, so that the
  // analysis of that pattern holds for it (the lists then hold the same pattern still).
  int32_t PatternCount = 0;
  bool SamePattern = false;
  // In and out, may be nil: the runs of cables without loads along them. Where the entries so far
  // are those of the kept pattern and a run starts at the entry it started at before, the
  // assembly repeats its diagonal additions instead of building and stamping its cables.
  TKabelband* Kabelband = nullptr;
  // Out: the entries [first, end) of the runs so repeated, in increasing order. The assembly did
  // not write them: they hold what an earlier assembly on the model wrote there.
  std::vector<std::pair<int32_t, int32_t>> Herhaald;
};

// Assembles the matrix of the model built on the network (N equations). The arrays grow as
// the entries need (an object may append more entries than any estimate); a caller that
// reserves room beforehand saves only the growing. Afterwards Values[1..NNZ], Rows and Cols
// hold the matrix and every block entry's index is in the model. Throws what a model builder
// throws on unusable data (EWexaError naming the object); a selected starting motor's
// Aansluitwijze is restored also then.
//   h: harmonic order (1 in the load flow); the temperatures in degrees C for thick and thin
//   cables; the factors, Moment, Jaar, OVstatus and Motorstatus of the load-flow control;
//   StiffSources: sources as stiff EMFs (load flow) or by their short-circuit power;
//   MachineFaultModels: machines by their fault models; Reuse: see TAssemblyReuse (nil: every
//   block built afresh, every entry written).
void BouwAdmittantiematrix(TNetwerk& Netwerk, int32_t N, int32_t h, double Frequency, double ThickCableTemp,
                           double ThinCableTemp, double GenFactor, double LoadFactor, double PVFactor,
                           double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar, int32_t OVstatus,
                           double OVFactor, int32_t Motorstatus, bool StiffSources, bool MachineFaultModels,
                           TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                           int32_t& NNZ, TAssemblyReuse* Reuse = nullptr);

// The assembly for the fault and quality studies: generation, loads and PV at full size or
// left out, no potentials, no moment, no growth, motors running.
void AssembleAdmittanceMatrixForStudies(TNetwerk& Netwerk, int32_t N, int32_t h, double Frequency,
                                        double ThickCableTemp, double ThinCableTemp, bool WithGeneration,
                                        bool WithLoads, bool WithPV, bool StiffSources, bool MachineFaultModels,
                                        TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                                        TSparseIntegerArray& Cols, int32_t& NNZ);

// A first estimate of the number of entries of a network's matrix (N plus a share per live
// object by kind), for reserving room; the assembly itself grows the arrays where an object
// needs more.
int64_t EstimateMatrixEntries(const TNetwerk& Netwerk, int32_t N);

// Room for the entries the estimate expects, without touching the memory and, with LargePages,
// in large pages where the system offers them (the lists grow further where objects need more).
void ReserveMatrixEntries(TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                          int64_t estimate, bool LargePages = true);
// A vector of the equations, size elements of zero, its room taken in large pages.
void SizeEquationVector(TNodeComplexArray& v, size_t size);

// ---- Changes in place, for the fault studies ----

// Appends one entry at Count + 1 (Count grows by one); an exact zero appends nothing. The
// arrays grow when they are full.
void AppendSparseEntry(TComplex Value, int32_t Row, int32_t Col, TSparseComplexArray& Values,
                       TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& Count);
// The same, also for an exact zero (so that the position is in the pattern and a later pass
// can give it a value); returns the entry's index.
int32_t AppendSparsePosition(TComplex Value, int32_t Row, int32_t Col, TSparseComplexArray& Values,
                             TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& Count);
// Adds the admittance Y between equations I and J: Y on both diagonal entries, -Y appended at
// (I, J) and (J, I).
void AddComplexToVectors(int32_t I, int32_t J, TComplex Y, TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                         TSparseIntegerArray& Cols, int32_t& Count);
// Takes the closed switch of every tripped conductor of the protection out of the matrix
// (once: a switch already taken out is left alone).
void OpenTrippedProtection(const TWexaProtection& P, TSparseComplexArray& Values);
// OpenTrippedProtection on every protection of the network's model.
void UpdateAllModelProtections(TNetwerk& Netwerk, TSparseComplexArray& Values);

// ---- Sources ----

// RHS (sized N + 1 by the caller) := the Norton currents of the EMFs of every modelled network
// source: Uref -1 the low, +1 the high voltage, otherwise the set-point along its profile at a
// moment, else the mean of low and high; positive sequence from L1.
void SetSourceVoltages(TNetwerk& Netwerk, int32_t Uref, TNodeComplexArray& RHS, double Moment);
// The modelled network sources in the order SetSourceVoltages takes them.
std::vector<TNetvoeding*> ModelledSources(const TNetwerk& Netwerk);
// SetSourceVoltages for a right-hand side that is zero but at Equations (every equation the
// Sources, from ModelledSources, inject into): those are zeroed and the injections added, the same
// sums in the same order; the rest is left as it is.
void SetSourceVoltagesOf(const std::vector<TNetvoeding*>& Sources, const TIntegerVector& Equations, int32_t Uref,
                         TNodeComplexArray& RHS, double Moment);
// Iinj[1..4] := the machine block times the EMFs E[1..4]; Iinj[5..9] := 0.
void SourceCurrentInjection(TWexa9Element& Element, const T9Complex& E);

}  // namespace wexa
