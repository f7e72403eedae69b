// Sparse complex matrix of one linear system A·x = b handed over as a list of
// entries: the pattern is analysed once (rows collected, rows of identical
// pattern grouped, minimum-degree elimination order, all fill added), then the
// values are refilled for every pass on the same pattern. The factorisation and
// the solves are in sparselu.h.
//
// How a caller fills it (the per-conductor model does it so): entries k = 1..NNZ
// in three parallel arrays Values[k], Rows[k], Cols[k] (element 0 unused, the
// arrays may be longer than NNZ); equations are numbered 1..N; entries 1..N are
// normally the diagonal of equations 1..N and further entries are appended;
// entries on the same (row, column) add up. Later passes change Values in place
// (or rebuild all three arrays) on the same pattern and call the numeric fill.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

// Outcome of the sparse and dense solvers. On any status but SolverOk the
// solution vector is left as it was.
inline constexpr int32_t SolverOk = 0;
// A pivot is exactly zero, or so small against the entries of its row that it is
// rounding noise: the matrix is singular.
inline constexpr int32_t SolverSingular = 1;
// A pivot or the solution is not a finite number (a value of the matrix or of the
// right-hand side is not a number, or the matrix is so ill-conditioned that the
// solution overflows).
inline constexpr int32_t SolverNotFinite = 2;
// The caller broke the contract: N < 1, an entry outside 1..N, arrays shorter than
// N + 1 or NNZ + 1, a later fill with an entry outside the analysed pattern or
// another N, or a solve without a successful factorisation.
inline constexpr int32_t SolverBadInput = 3;

// Rows factorised side by side at most, and the columns their scratch has places for: a run
// whose columns would share a place is factorised row by row.
constexpr int32_t FactorRunRows = 8;
constexpr int32_t FactorRunWindow = 2048;

// Everything the solver keeps for one system between passes. The caller owns
// it; one per system and thread (the solver keeps no other state).
//
// Rows of the analysed structure are stored one after another: row p (a
// position in elimination order, 1..N) holds SparseRowCount[p] slots, its j-th
// slot (j = 1..count) at flat index SparseRowStart[p] + j of SparseStructure
// (the column's position, ascending) and SparseFactors (its value). Flat index
// 0 is unused. The structure is symmetric and holds every fill slot.
struct TSparseMatrix {
  int32_t N = 0;
  int32_t DuplicateEntryCount = 0;  // entries that repeat an earlier (row, column)
  bool FirstCall = true;            // the next driver call analyses the pattern
  int32_t SolverStatus = SolverOk;  // set by a failure, never reset by the solver
  bool Factorised = false;          // SparseFactors holds valid factors

  TIntegerVector SparsePosition;       // [equation 1..N] its place in the elimination order
  TIntegerVector SparseRowCount;       // [position] number of slots of the row
  TIntegerVector SparseRowStart;       // [position] flat index before the row's first slot
  TIntegerVector SparseDiagonalIndex;  // [position] j of the diagonal slot within the row
  TSparseIntegerArray SparseStructure; // [flat] column position
  TSparseComplexArray SparseFactors;   // [flat] the permuted matrix after a fill, L and U after factorising

  TIntegerVector EntrySlot;  // [entry] its flat slot at the last fill, checked and reused by the next
  TNodeComplexArray PivotInverse;  // [position] 1 / U(p, p) of the last factorisation
  // Scratch row of the factorisation, also of the drivers' solves (kept so that no pass
  // allocates); all zero between calls.
  TNodeComplexArray FactorWork;
  // [position] the last row of the run from p on in which each row has the columns left of the
  // row before it and that row itself (the rows of one node's conductors, mostly): the rows of a
  // run are reduced by the same rows above it, so they can be factorised side by side. Empty for
  // a structure not analysed here (then every row alone).
  TIntegerVector RunLast;
  int32_t RunWidth = 1;  // the rows of the longest run, capped at FactorRunRows
  // [position] 1 where the rows of the run from p on all hold the same columns (a dense block of
  // the factors), and [column] the place of each of its columns in the scratch while such a run
  // is factorised.
  std::vector<uint8_t> RunSame;
  TIntegerVector RunLocal;
  // Scratch of the rows factorised side by side, interleaved per column, column c at its place
  // c mod FactorRunWindow; all zero between calls.
  TNodeComplexArray RunWork;

  // A series of passes on one pattern whose caller names the entries it changed
  // (FactoriseerEnLosBewaardPatroon with a list): the factors are those of the entries as they
  // stood at the last such pass, so a row whose entries and earlier rows kept their values keeps
  // its factors. Cleared by every other fill or factorisation and by a failure.
  bool Bijgewerkt = false;
  TSparseComplexArray Filled;     // [flat] the slots as the last fill left them, before factorising
  TIntegerVector SlotRow;         // [flat] the position of the row the slot lies in
  TIntegerVector SlotEntryStart;  // [flat] first of the slot's entries in SlotEntries; [size] the end
  TIntegerVector SlotEntries;     // per slot, the entries added into it, in entry order
  std::vector<uint8_t> RowChanged;  // [position] scratch, all 0 between passes
  // The positions a right-hand side that is zero outside the given equations reaches (see
  // SparseReachedPositions), for the equations they were found for, with [i] the equation whose
  // right-hand side Path[i] takes (0: none of them, it takes zero).
  TIntegerVector PathEquations;
  TIntegerVector Path;
  TIntegerVector PathSource;
  bool PathFound = false;
  // A series pass's solve: [position] the forward substitution, zero off Path and kept so between
  // passes; and the backward substitution, the solution by position.
  TNodeComplexArray PathForward;
  TNodeComplexArray Solution;
  // The positions a series pass's backward substitution takes, descending: all but the rows with
  // nothing beside their diagonal off Path (the auxiliary conductors no branch joins, mostly);
  // and whether Solution holds those rows' solutions with the pivots they have now (a series
  // solve left them, and no factorisation since touched such a row).
  TIntegerVector BackwardRows;
  bool AloneSolved = false;
  // The entries 1..RowEntriesIndexed of a caller that names its changed rows
  // (SolveSparseSystemRefilling), per row position in entry order: RowEntries from
  // RowEntryStart[p] to RowEntryStart[p + 1] (-1: none indexed).
  TIntegerVector RowEntryStart, RowEntries;
  int32_t RowEntriesIndexed = -1;
};

// Flat index of slot j (1-based) of row p.
inline int32_t SparseSlot(const TSparseMatrix& m, int32_t p, int32_t j) { return m.SparseRowStart[p] + j; }

// Gives back the room that only filling and factorising take, for factors that are only
// substituted in from now on; a later fill analyses the pattern anew.
void ReleaseFactorisationRoom(TSparseMatrix& m);

// Analyses the pattern of entries 1..NNZ and fills the values: the row lists,
// the groups of identical rows, the elimination order and the fill, then the
// values, summed as FillSparseMatrixValues sums them. An equation without a
// diagonal entry still gets a diagonal slot. Clears FirstCall and Factorised;
// returns SolverOk or SolverBadInput (then the matrix is left empty).
int32_t PrepareSparseMatrix(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                            const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols);

// As PrepareSparseMatrix, for a caller whose entries keep their places from pass to pass: the
// row and column lists are taken and emptied (their room given back) as soon as every entry
// has its slot, before the factors take theirs. Later fills go by those slots alone
// (FillSparseMatrixBySlot); on SolverBadInput the lists are left as they were.
int32_t PrepareSparseMatrixTakingPattern(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                         TSparseIntegerArray& Rows, TSparseIntegerArray& Cols);

// Gives m the analysis Like holds (its order, slots and fill) for the entries 1..NNZ of Rows and
// Cols, where the first of them are the entries Like was last filled with (each on its slot; Like
// still keeps their slots) and every later one repeats the row and column of one of those: an
// analysis of them all finds exactly that one, since a repeated entry changes no row's pattern.
// m is then as after PrepareSparseMatrix but not filled yet (the next pass fills it by
// FillSparseMatrixValues), with room for the slots of Room entries more that later passes may
// append; its failure status stays. False, m untouched, where Like holds no such analysis or an
// entry breaks the rule.
bool TakeSparseAnalysis(TSparseMatrix& m, const TSparseMatrix& Like, int32_t NNZ, const TSparseIntegerArray& Rows,
                        const TSparseIntegerArray& Cols, int32_t Room = 0);

// New values for the entries 1..NNZ of the first fill, each added to the slot it had then, in
// entry order (the sums FillSparseMatrixValues makes). Returns SolverOk, or SolverBadInput when
// there are more entries than then or no analysis (then the factors are invalid).
int32_t FillSparseMatrixBySlot(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values);

// The equation (row) of entry k of the first fill, 0 when there is none; for messages.
int32_t SparseEntryEquation(const TSparseMatrix& m, int32_t k);

// Puts new values on the analysed pattern: every slot is cleared, then each
// entry is added to its slot. Entries may be fewer than at the analysis, and the
// arrays may be rebuilt, as long as every (row, column) is a slot of the
// structure. Returns SolverOk or SolverBadInput (then the factors are invalid).
int32_t FillSparseMatrixValues(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values,
                               const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols);

// The runs of rows the factorisation takes side by side (RunLast, RunWidth) in the analysed
// structure; the last step of the analysis.
void FindFactorRuns(TSparseMatrix& m);

// The steps of the analysis, for tests and for callers that study the order.
// Row lists are indexed by equation 1..N (element 0 empty) and hold equation
// numbers; RowGroups[r] lists the followers of leader r.

// The distinct columns of each row in order of first arrival, then the mirror
// entries the pattern lacks, in increasing row order. Returns false when an
// entry lies outside 1..N.
bool BuildSparseRowStructure(int32_t N, int32_t NNZ, const TSparseIntegerArray& Rows,
                             const TSparseIntegerArray& Cols, int32_t& DuplicateEntryCount, TIntegerMatrix& RowLists);
// Whether rows a and b hold the same set of columns. Mark has N + 1 entries,
// all false on entry and on return.
bool RowPatternsIdentical(const TIntegerMatrix& RowLists, int32_t a, int32_t b, std::vector<uint8_t>& Mark);
// Groups the rows of identical pattern under their smallest equation number.
void FindIdenticalRowGroups(int32_t N, const TIntegerMatrix& RowLists, TIntegerMatrix& RowGroups,
                            TBooleanVector& IsFollower);
// Minimum-degree order (the degree of a row counts every equation in it not
// yet eliminated; a group is eliminated at once, its followers right after
// their leader; a row whose degree falls to the minimum during a step is taken
// next) with the fill of the elimination added to RowLists. Fills Position.
// PrepareSparseMatrix then renumbers the order in a postorder of the
// elimination tree, which keeps the fill and puts related rows side by side.
void OrderAndFillSparseStructure(int32_t N, const TIntegerMatrix& RowGroups, const TBooleanVector& IsFollower,
                                 TIntegerMatrix& RowLists, TIntegerVector& Position);

}  // namespace wexa
