#include "core/calc/sparselu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/calc/sparselukernen.h"

namespace wexa {

namespace sparselu_detail {

int32_t FactoriseRows(TSparseMatrix& m, TRegisters Width, const uint8_t* onlyRows, bool inPlace) {
  switch (std::min(Width, Registers)) {
#if WEXA_HAS_WIDE_REGISTERS
    case TRegisters::Wide512: return FactoriseRowsWith<sparselu_wide::TRuns512>(m, onlyRows, inPlace);
    case TRegisters::Wide256: return FactoriseRowsWith<sparselu_wide::TRuns256>(m, onlyRows, inPlace);
#endif
    default: return FactoriseRowsWith<TNoRuns>(m, onlyRows, inPlace);
  }
}

// With the widest registers the processor has.
int32_t FactoriseRows(TSparseMatrix& m, const uint8_t* onlyRows = nullptr, bool inPlace = false) {
  return FactoriseRows(m, Registers, onlyRows, inPlace);
}

int32_t CheckSolve(const TSparseMatrix& m, const TNodeComplexArray& RHS) {
  if (m.SolverStatus != SolverOk) return m.SolverStatus;
  if (!m.Factorised || !HasStructure(m) || RHS.size() < static_cast<std::size_t>(m.N) + 1) return SolverBadInput;
  return SolverOk;
}

// Forward substitution of row p: what the rows before it leave of w[p].
inline void ForwardRow(const TSparseMatrix& m, TComplex* w, int32_t p) {
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  auto s = Load(w[p]);
  const int32_t diag = m.SparseRowStart[p] + m.SparseDiagonalIndex[p];
  for (int32_t t = m.SparseRowStart[p] + 1; t < diag; ++t) s = SubtractProduct(s, f[t], w[column[t]]);
  w[p] = Store(s);
}

// Backward substitution of row p: what the rows after it (in x) leave of forward[p], into x[p];
// false when the entry is not finite. forward and x may be one row.
inline bool BackwardRow(const TSparseMatrix& m, const TComplex* forward, TComplex* x, int32_t p) {
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  auto s = Load(forward[p]);
  const int32_t diag = m.SparseRowStart[p] + m.SparseDiagonalIndex[p];
  const int32_t last = m.SparseRowStart[p] + m.SparseRowCount[p];
  for (int32_t t = diag + 1; t <= last; ++t) s = SubtractProduct(s, f[t], x[column[t]]);
  x[p] = Store(s) * m.PivotInverse[p];
  return IsFinite(x[p]);
}
inline bool BackwardRow(const TSparseMatrix& m, TComplex* w, int32_t p) { return BackwardRow(m, w, w, p); }

// Row p of the backward substitution for two vectors at once, each by the operations BackwardRow
// takes on it alone: the row's factors are read once for both.
inline void BackwardRowOfBoth(const TSparseMatrix& m, TComplex* a, TComplex* b, int32_t p, bool& finiteA,
                              bool& finiteB) {
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  auto s = Load(a[p]);
  auto t = Load(b[p]);
  const int32_t diag = m.SparseRowStart[p] + m.SparseDiagonalIndex[p];
  const int32_t last = m.SparseRowStart[p] + m.SparseRowCount[p];
  for (int32_t k = diag + 1; k <= last; ++k) {
    s = SubtractProduct(s, f[k], a[column[k]]);
    t = SubtractProduct(t, f[k], b[column[k]]);
  }
  a[p] = Store(s) * m.PivotInverse[p];
  b[p] = Store(t) * m.PivotInverse[p];
  finiteA = IsFinite(a[p]) && finiteA;
  finiteB = IsFinite(b[p]) && finiteB;
}

// Forward substitution from position `from` (the rows before it are zero) and
// the full backward substitution, on w in position order.
bool Substitute(const TSparseMatrix& m, TComplex* w, int32_t from) {
  const int32_t N = m.N;
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* count = m.SparseRowCount.data();
  const int32_t* diagonal = m.SparseDiagonalIndex.data();
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  const TComplex* inverse = m.PivotInverse.data();
  for (int32_t p = from < 2 ? 2 : from; p <= N; ++p) {
    auto s = Load(w[p]);
    const int32_t diag = start[p] + diagonal[p];
    for (int32_t t = start[p] + 1; t < diag; ++t) s = SubtractProduct(s, f[t], w[column[t]]);
    w[p] = Store(s);
  }
  bool finite = true;
  for (int32_t p = N; p >= 1; --p) {
    auto s = Load(w[p]);
    const int32_t diag = start[p] + diagonal[p];
    const int32_t last = start[p] + count[p];
    for (int32_t t = diag + 1; t <= last; ++t) s = SubtractProduct(s, f[t], w[column[t]]);
    w[p] = Store(s) * inverse[p];
    finite = finite && IsFinite(w[p]);
  }
  return finite;
}

// The path of the given equations (ascending), kept in m while they stay the same and the
// structure is the one it was found on: the positions they reach, the equation each of them takes
// its right-hand side from, and a forward row that is zero off them.
void PathOfEquations(TSparseMatrix& m, const TIntegerVector& equations) {
  if (m.PathFound && m.PathEquations == equations) return;
  const int32_t N = m.N;
  m.PathEquations = equations;
  std::vector<uint8_t> mark;
  SparseReachedPositions(m, m.PathEquations.data(), static_cast<int32_t>(m.PathEquations.size()), mark, m.Path);
  TIntegerVector given(static_cast<std::size_t>(N) + 1, 0);  // [position] its equation when given
  for (const int32_t e : m.PathEquations)
    if (e >= 1 && e <= N) given[m.SparsePosition[e]] = e;
  m.PathSource.resize(m.Path.size());
  for (std::size_t i = 0; i < m.Path.size(); ++i) m.PathSource[i] = given[m.Path[i]];
  m.PathForward.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  // The rows of the backward substitution but those with nothing beside their diagonal off the
  // path (their forward substitution stays zero), descending.
  mark.assign(static_cast<std::size_t>(N) + 1, 0);
  for (const int32_t p : m.Path) mark[static_cast<std::size_t>(p)] = 1;
  m.BackwardRows.clear();
  for (int32_t p = N; p >= 1; --p)
    if (m.SparseRowCount[p] > 1 || mark[static_cast<std::size_t>(p)] != 0) m.BackwardRows.push_back(p);
  m.AloneSolved = false;
  m.PathFound = true;
}

// The path of the equations whose right-hand side is not zero (a NaN counts as not zero).
void PathOfRightHandSide(TSparseMatrix& m, const TNodeComplexArray& RHS) {
  TIntegerVector equations;
  for (int32_t e = 1; e <= m.N; ++e)
    if (!IsZero(RHS[e])) equations.push_back(e);
  PathOfEquations(m, equations);
}

// X[e] := x[position of e] for e = 1..N, X enlarged to N + 1 when shorter. change, when given,
// receives the largest |X[e] after - X[e] before|: a running maximum of the squares in equation
// order from 0, taking a square that is not a number (which then stays), and its root.
void TakeSolution(const TSparseMatrix& m, const TComplex* x, TNodeComplexArray& X, double* change) {
  const int32_t N = m.N;
  if (X.size() < static_cast<std::size_t>(N) + 1) X.resize(static_cast<std::size_t>(N) + 1, ComplexZero);
  const int32_t* position = m.SparsePosition.data();
  if (change == nullptr) {
    for (int32_t e = 1; e <= N; ++e) X[e] = x[position[e]];
    return;
  }
  double largest = 0.0;
  for (int32_t e = 1; e <= N; ++e) {
    const TComplex now = x[position[e]];
    const TComplex d = now - X[e];
    const double m2 = d.re * d.re + d.im * d.im;
    if (!(m2 <= largest) && !std::isnan(largest)) largest = m2;
    X[e] = now;
  }
  *change = std::sqrt(largest);
}

// The positions (ascending) that the positions At(0..Count - 1) reach (0: none) up the
// elimination tree, as SparseReachedPositions.
template <class At>
void ReachedFrom(const TSparseMatrix& m, int32_t Count, At at, std::vector<uint8_t>& Mark, std::vector<int32_t>& Path) {
  Path.clear();
  if (!HasStructure(m)) return;
  const int32_t N = m.N;
  if (Mark.size() < static_cast<std::size_t>(N) + 1) Mark.resize(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t from = at(i);
    if (from < 1 || from > N) continue;
    // Up the tree until the root or a position already on a path: the parent of a position
    // is the first column after the diagonal in its row.
    for (int32_t p = from; p != 0 && Mark[p] == 0;) {
      Mark[p] = 1;
      Path.push_back(p);
      p = m.SparseDiagonalIndex[p] < m.SparseRowCount[p] ? m.SparseStructure[m.SparseRowStart[p] + m.SparseDiagonalIndex[p] + 1]
                                                         : 0;
    }
  }
  std::sort(Path.begin(), Path.end());
  for (const int32_t p : Path) Mark[p] = 0;
}

// Whether z is a positive zero, bit for bit.
inline bool PositiveZero(TComplex z) {
  const TComplex zero = ComplexZero;
  return std::memcmp(&z, &zero, sizeof z) == 0;
}

// The right-hand side by position into w; with find, the first position it is not zero at (0:
// none; a NaN counts as non-zero), else 1. Given, where asked for, receives the positions of
// every entry but a positive zero.
int32_t Permuted(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& w, bool find,
                 std::vector<int32_t>* given = nullptr) {
  const int32_t N = m.N;
  const int32_t* position = m.SparsePosition.data();
  w.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  if (given == nullptr) {
    for (int32_t e = 1; e <= N; ++e) w[position[e]] = RHS[e];
  } else {
    // A positive zero is what w holds already.
    given->clear();
    for (int32_t e = 1; e <= N; ++e)
      if (!PositiveZero(RHS[e])) {
        w[position[e]] = RHS[e];
        given->push_back(position[e]);
      }
  }
  if (!find) return 1;
  if (given != nullptr) {
    int32_t first = 0;
    for (const int32_t p : *given)
      if (!IsZero(w[p]) && (first == 0 || p < first)) first = p;
    return first;
  }
  for (int32_t p = 1; p <= N; ++p)
    if (!IsZero(w[p])) return p;
  return 0;
}

// The forward substitution of Substitute from the position `from` on, of a w that is a positive
// zero but at the positions Given: a row off the paths from those reads nothing but positive
// zeros there and stays one, so only the rows on them are substituted, in the same order.
void ForwardAlong(const TSparseMatrix& m, TComplex* w, const std::vector<int32_t>& given, int32_t from) {
  std::vector<uint8_t> mark;
  std::vector<int32_t> path;
  ReachedFrom(
      m, static_cast<int32_t>(given.size()), [&](int32_t i) { return given[static_cast<std::size_t>(i)]; }, mark, path);
  const int32_t first = from < 2 ? 2 : from;
  for (const int32_t p : path)
    if (p >= first) ForwardRow(m, w, p);
}

// Scratch: room for the permuted right-hand side (a vector of its own when nil). keepNotFinite:
// a solution that is not finite still goes to X, so that the caller can say where it is.
// change: as for TakeSolution.
int32_t SolvePermuted(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                      bool sparseRightHandSide, TNodeComplexArray* scratch = nullptr, bool keepNotFinite = false,
                      double* change = nullptr) {
  const int32_t checked = CheckSolve(m, RHS);
  if (checked != SolverOk) return checked;
  const int32_t N = m.N;
  TNodeComplexArray own;
  TNodeComplexArray& w = scratch != nullptr ? *scratch : own;
  std::vector<int32_t> given;
  const int32_t from = Permuted(m, RHS, w, sparseRightHandSide, sparseRightHandSide ? &given : nullptr);
  if (sparseRightHandSide) {
    if (from == 0) {
      if (X.size() < static_cast<std::size_t>(N) + 1) X.resize(static_cast<std::size_t>(N) + 1, ComplexZero);
      for (int32_t e = 1; e <= N; ++e) X[e] = ComplexZero;
      return SolverOk;
    }
    ForwardAlong(m, w.data(), given, from);
  }
  const bool finite = sparseRightHandSide ? BackSubstituteWhole(m, w.data()) : Substitute(m, w.data(), from);
  if (!finite && !keepNotFinite) return SolverNotFinite;
  TakeSolution(m, w.data(), X, change);
  return finite ? SolverOk : SolverNotFinite;
}

// The solve of a series pass. The right-hand side is read at the path's equations alone (those
// given, which hold every equation it can be other than zero at, or else those it is not zero
// at): the forward substitution runs along the positions they reach, in a row that stays zero
// off them from pass to pass, and the backward substitution writes the solution by position into
// a row of its own, from which X takes it; no row is swept but that one. A solution that is not
// finite still goes to X, so that the caller can say where it is.
int32_t SolveSeriesPass(TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                        const TIntegerVector* equations, double* change) {
  const int32_t checked = CheckSolve(m, RHS);
  if (checked != SolverOk) return Fail(m, checked);
  const int32_t N = m.N;
  if (equations != nullptr)
    PathOfEquations(m, *equations);
  else
    PathOfRightHandSide(m, RHS);
  TComplex* forward = m.PathForward.data();
  const int32_t* path = m.Path.data();
  const std::size_t n = m.Path.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t e = m.PathSource[i];
    forward[path[i]] = e > 0 ? RHS[static_cast<std::size_t>(e)] : ComplexZero;
  }
  // Off the path the forward substitution leaves the zeros as they are, to the bit.
  for (std::size_t i = 0; i < n; ++i) ForwardRow(m, forward, path[i]);
  if (m.Solution.size() != static_cast<std::size_t>(N) + 1) {
    m.Solution.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
    m.AloneSolved = false;
  }
  TComplex* x = m.Solution.data();
  bool finite = true;
  // A row with nothing beside its diagonal, off the path, reads zero times its pivot's inverse:
  // while that inverse is the one the last solve took, its solution is the one that solve left.
  if (m.AloneSolved) {
    for (const int32_t p : m.BackwardRows) finite = BackwardRow(m, forward, x, p) && finite;
  } else {
    for (int32_t p = N; p >= 1; --p) finite = BackwardRow(m, forward, x, p) && finite;
  }
  m.AloneSolved = finite;
  TakeSolution(m, x, X, change);
  if (!finite) Fail(m, SolverNotFinite);
  return m.SolverStatus;
}

// The tables of an incremental refill: each slot's row, and each slot's entries in entry order.
// False when an entry has no slot of the structure.
bool BuildSlotEntries(TSparseMatrix& m, int32_t NNZ) {
  const int32_t N = m.N;
  const std::size_t slots = m.SparseFactors.size();
  if (NNZ < 0 || m.EntrySlot.size() < static_cast<std::size_t>(NNZ) + 1) return false;
  m.SlotRow.assign(slots, 0);
  for (int32_t p = 1; p <= N; ++p)
    for (int32_t t = m.SparseRowStart[p] + 1; t <= m.SparseRowStart[p] + m.SparseRowCount[p]; ++t) m.SlotRow[t] = p;
  m.SlotEntryStart.assign(slots + 1, 0);
  for (int32_t k = 1; k <= NNZ; ++k) {
    const int32_t s = m.EntrySlot[k];
    if (s < 1 || static_cast<std::size_t>(s) >= slots || m.SlotRow[s] == 0) return false;
    ++m.SlotEntryStart[static_cast<std::size_t>(s) + 1];
  }
  for (std::size_t s = 1; s <= slots; ++s) m.SlotEntryStart[s] += m.SlotEntryStart[s - 1];
  m.SlotEntries.assign(static_cast<std::size_t>(NNZ), 0);
  TIntegerVector at(m.SlotEntryStart.begin(), m.SlotEntryStart.end() - 1);
  for (int32_t k = 1; k <= NNZ; ++k) m.SlotEntries[at[m.EntrySlot[k]]++] = k;
  m.RowChanged.assign(static_cast<std::size_t>(N) + 1, 0);
  return true;
}

// The slots of the changed entries summed again into m.Filled as a full fill sums them (from
// zero, in entry order); marks in m.RowChanged the rows they lie in and every row reduced by
// one of those (its ancestors in the elimination tree), which are to be factorised again from
// their slots as filled.
int32_t RefillChangedRows(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values,
                          const TIntegerVector& changed) {
  const int32_t N = m.N;
  if (m.SlotEntryStart.size() != m.SparseFactors.size() + 1 || m.SlotEntryStart.back() != NNZ ||
      m.SlotRow.size() != m.SparseFactors.size())
    if (!BuildSlotEntries(m, NNZ)) return SolverBadInput;
  if (Values.size() < static_cast<std::size_t>(NNZ) + 1 || m.Filled.size() != m.SparseFactors.size())
    return SolverBadInput;
  uint8_t* mark = m.RowChanged.data();
  TComplex* filled = m.Filled.data();
  const int32_t* entrySlot = m.EntrySlot.data();
  const int32_t* slotStart = m.SlotEntryStart.data();
  const int32_t* slotEntries = m.SlotEntries.data();
  const int32_t* slotRow = m.SlotRow.data();
  const TComplex* values = Values.data();
  // A slot's entries lie far apart among the values, and the slots of the changes far apart among
  // the slots: what the slots some changes ahead read is fetched, stage by stage, while this one
  // is summed.
  constexpr std::size_t Far = 24, Mid = 16, Near = 8;
  const std::size_t n = changed.size();
  const auto slotOf = [&](std::size_t j) {
    const int32_t k = changed[j];
    return k >= 1 && k <= NNZ ? entrySlot[k] : -1;
  };
  for (std::size_t j = 0; j < n; ++j) {
    if (j + Far < n)
      if (const int32_t s = slotOf(j + Far); s >= 0) __builtin_prefetch(slotStart + s);
    if (j + Mid < n)
      if (const int32_t s = slotOf(j + Mid); s >= 0) {
        __builtin_prefetch(slotEntries + slotStart[s]);
        __builtin_prefetch(slotRow + s);
      }
    if (j + Near < n)
      if (const int32_t s = slotOf(j + Near); s >= 0)
        for (int32_t e = slotStart[s]; e < slotStart[s + 1]; ++e) __builtin_prefetch(values + slotEntries[e]);
    const int32_t k = changed[j];
    if (k < 1 || k > NNZ) return SolverBadInput;
    const int32_t s = entrySlot[k];
    TComplex sum = ComplexZero;
    for (int32_t e = slotStart[s]; e < slotStart[s + 1]; ++e) sum += values[slotEntries[e]];
    filled[s] = sum;
    mark[slotRow[s]] = 1;
  }
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* count = m.SparseRowCount.data();
  const int32_t* diagonal = m.SparseDiagonalIndex.data();
  const int32_t* column = m.SparseStructure.data();
  // The parent (the first column right of the diagonal) is reduced by a row.
  for (int32_t p = 1; p <= N; ++p)
    if (mark[p] != 0 && diagonal[p] < count[p]) mark[column[start[p] + diagonal[p] + 1]] = 1;
  return SolverOk;
}

// The factorisation (factorise: of every row) and the solve after a successful fill.
int32_t FactoriseAndSolve(TSparseMatrix& m, int32_t status, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                          bool sparseRightHandSide, bool keepNotFinite, double* change, bool factorise = true) {
  if (status != SolverOk) return Fail(m, status);
  if (factorise) FactoriseRows(m);
  if (m.SolverStatus != SolverOk) return m.SolverStatus;
  // The factorisation's work row is free until the next factorisation: the solve works in it and
  // leaves it all zero again, as the factorisation needs it.
  const int32_t solved = SolvePermuted(m, RHS, X, sparseRightHandSide, &m.FactorWork, keepNotFinite, change);
  std::fill(m.FactorWork.begin(), m.FactorWork.end(), ComplexZero);
  if (solved != SolverOk) Fail(m, solved);
  return m.SolverStatus;
}

// One pass: the analysis at the first call (first()), a refill on the same structure after
// it (later()), then the factors and the solve.
template <class First, class Later>
int32_t DriveWith(TSparseMatrix& m, int32_t N, First first, Later later, const TNodeComplexArray& RHS,
                  TNodeComplexArray& X, bool sparseRightHandSide, bool keepNotFinite = false,
                  double* change = nullptr) {
  const int32_t status = m.FirstCall ? first() : N != m.N ? SolverBadInput : later();
  return FactoriseAndSolve(m, status, RHS, X, sparseRightHandSide, keepNotFinite, change);
}

int32_t Drive(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
              const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
              TNodeComplexArray& X, bool sparseRightHandSide) {
  return DriveWith(
      m, N, [&] { return PrepareSparseMatrix(m, N, NNZ, Values, Rows, Cols); },
      [&] { return FillSparseMatrixValues(m, NNZ, Values, Rows, Cols); }, RHS, X, sparseRightHandSide);
}

}  // namespace sparselu_detail

int32_t SparseFactoriseLU(TSparseMatrix& m) { return sparselu_detail::FactoriseRows(m); }

// The row-by-row form and the elimination by pivot rows give the same factors
// (the same subtractions in the same order); one routine serves both.
int32_t SparseFactoriseLURowwise(TSparseMatrix& m) { return sparselu_detail::FactoriseRows(m); }

int32_t SparseSolveLU(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X) {
  return sparselu_detail::SolvePermuted(m, RHS, X, false);
}

int32_t SolveLuSparseRightHandSide(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X) {
  return sparselu_detail::SolvePermuted(m, RHS, X, true);
}

int32_t SparseSolveLUInPlace(const TSparseMatrix& m, TNodeComplexArray& V) {
  const int32_t checked = sparselu_detail::CheckSolve(m, V);
  if (checked != SolverOk) return checked;
  return sparselu_detail::Substitute(m, V.data(), 1) ? SolverOk : SolverNotFinite;
}

void SparseReachedPositions(const TSparseMatrix& m, const int32_t* Equations, int32_t Count,
                            std::vector<uint8_t>& Mark, std::vector<int32_t>& Path) {
  sparselu_detail::ReachedFrom(
      m, Count,
      [&](int32_t i) {
        const int32_t e = Equations[i];
        return e >= 1 && e <= m.N ? m.SparsePosition[e] : 0;
      },
      Mark, Path);
}

bool SubstituteOnPath(const TSparseMatrix& m, const std::vector<int32_t>& Path, TComplex* W) {
  return ForwardSubstituteRows(m, Path, W) && BackSubstituteRows(m, Path, W);
}

bool ForwardSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W) {
  using namespace sparselu_detail;
  if (!m.Factorised || !HasStructure(m)) return false;
  for (const int32_t p : Rows) ForwardRow(m, W, p);
  return true;
}

bool BackSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W) {
  using namespace sparselu_detail;
  if (!m.Factorised || !HasStructure(m)) return false;
  bool finite = true;
  for (auto p = Rows.rbegin(); p != Rows.rend(); ++p) finite = BackwardRow(m, W, *p) && finite;
  return finite;
}

bool TransposedSubstituteRows(const TSparseMatrix& m, const std::vector<int32_t>& Rows, TComplex* W) {
  using namespace sparselu_detail;
  if (!m.Factorised || !HasStructure(m)) return false;
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  bool finite = true;
  for (const int32_t p : Rows) {
    const TComplex y = W[p] * m.PivotInverse[p];
    W[p] = y;
    finite = finite && IsFinite(y);
    if (IsZero(y)) continue;
    const int32_t diag = m.SparseRowStart[p] + m.SparseDiagonalIndex[p];
    const int32_t last = m.SparseRowStart[p] + m.SparseRowCount[p];
    for (int32_t t = diag + 1; t <= last; ++t) W[column[t]] -= f[t] * y;
  }
  return finite;
}

bool SubstituteFromPath(const TSparseMatrix& m, const std::vector<int32_t>& Path, TComplex* W) {
  using namespace sparselu_detail;
  if (!m.Factorised || !HasStructure(m)) return false;
  for (const int32_t p : Path) ForwardRow(m, W, p);
  bool finite = true;
  for (int32_t p = m.N; p >= 1; --p) finite = BackwardRow(m, W, p) && finite;
  return finite;
}

bool BackSubstituteBoth(const TSparseMatrix& m, TComplex* A, TComplex* B, bool& FiniteA, bool& FiniteB) {
  using namespace sparselu_detail;
  FiniteA = FiniteB = false;
  if (!m.Factorised || !HasStructure(m)) return false;
  FiniteA = FiniteB = true;
  for (int32_t p = m.N; p >= 1; --p) BackwardRowOfBoth(m, A, B, p, FiniteA, FiniteB);
  return true;
}

int32_t FactoriseerEnLos(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                         const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                         TNodeComplexArray& X) {
  return sparselu_detail::Drive(m, N, NNZ, Values, Rows, Cols, RHS, X, false);
}

int32_t FactoriseerEnLosVastPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                    TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                                    TNodeComplexArray& X, double* LargestChange) {
  return sparselu_detail::DriveWith(
      m, N, [&] { return PrepareSparseMatrixTakingPattern(m, N, NNZ, Values, Rows, Cols); },
      [&] { return FillSparseMatrixBySlot(m, NNZ, Values); }, RHS, X, false, true, LargestChange);
}

int32_t FactoriseerEnLosBewaardPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                       const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                                       const TNodeComplexArray& RHS, TNodeComplexArray& X,
                                       const TIntegerVector* Gewijzigd, const TIntegerVector* RHSEquations,
                                       double* LargestChange) {
  using namespace sparselu_detail;
  if (m.FirstCall) m.PathFound = false;  // a path holds for the structure it was found on
  if (Gewijzigd == nullptr)
    return DriveWith(
        m, N, [&] { return PrepareSparseMatrix(m, N, NNZ, Values, Rows, Cols); },
        [&] { return FillSparseMatrixBySlot(m, NNZ, Values); }, RHS, X, false, true, LargestChange);
  const bool incremental = !m.FirstCall && m.Bijgewerkt && N == m.N;
  int32_t status = SolverOk;
  if (m.FirstCall)
    status = PrepareSparseMatrix(m, N, NNZ, Values, Rows, Cols);
  else if (N != m.N)
    status = SolverBadInput;
  else if (incremental)
    status = RefillChangedRows(m, NNZ, Values, *Gewijzigd);
  else
    status = FillSparseMatrixBySlot(m, NNZ, Values);
  // A full fill is what the next passes refill their changed rows from.
  if (status == SolverOk && !incremental) m.Filled = m.SparseFactors;
  if (status != SolverOk) {
    m.Bijgewerkt = false;
    if (!m.RowChanged.empty()) std::fill(m.RowChanged.begin(), m.RowChanged.end(), uint8_t{0});
    return Fail(m, status);
  }
  FactoriseRows(m, incremental ? m.RowChanged.data() : nullptr);
  if (incremental) std::fill(m.RowChanged.begin(), m.RowChanged.end(), uint8_t{0});
  if (m.SolverStatus != SolverOk) return m.SolverStatus;
  m.Bijgewerkt = true;
  return SolveSeriesPass(m, RHS, X, RHSEquations, LargestChange);
}

int32_t SolveSparseSystem(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                          const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                          TNodeComplexArray& X) {
  return sparselu_detail::Drive(m, N, NNZ, Values, Rows, Cols, RHS, X, true);
}

namespace sparselu_detail {

// Per row position the entries 1..Indexed that lie in it, in entry order.
void IndexRowEntries(TSparseMatrix& m, int32_t Indexed, const TSparseIntegerArray& Rows) {
  const int32_t N = m.N;
  m.RowEntryStart.assign(static_cast<std::size_t>(N) + 2, 0);
  for (int32_t k = 1; k <= Indexed; ++k) ++m.RowEntryStart[static_cast<std::size_t>(m.SparsePosition[Rows[k]]) + 1];
  for (int32_t p = 1; p <= N + 1; ++p) m.RowEntryStart[p] += m.RowEntryStart[p - 1];
  m.RowEntries.assign(static_cast<std::size_t>(Indexed), 0);
  TIntegerVector at(m.RowEntryStart.begin(), m.RowEntryStart.end() - 1);
  for (int32_t k = 1; k <= Indexed; ++k) m.RowEntries[at[m.SparsePosition[Rows[k]]]++] = k;
  m.RowEntriesIndexed = Indexed;
}

// The rows Dirty's equations lie in and every row reduced by one of those (its ancestors in the
// elimination tree) refilled from their entries as a full fill sums them (from zero, in entry
// order), and marked in m.RowChanged. False where an entry has no slot of the structure.
bool RefillDirtyRows(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                     const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty) {
  const int32_t N = m.N;
  if (m.RowChanged.size() != static_cast<std::size_t>(N) + 1) m.RowChanged.assign(static_cast<std::size_t>(N) + 1, 0);
  uint8_t* mark = m.RowChanged.data();
  const int32_t* position = m.SparsePosition.data();
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* count = m.SparseRowCount.data();
  const int32_t* diagonal = m.SparseDiagonalIndex.data();
  const int32_t* column = m.SparseStructure.data();
  for (const int32_t e : Dirty)
    if (e >= 1 && e <= N) mark[position[e]] = 1;
  // The parent (the first column right of the diagonal) is reduced by a row; it lies after the
  // row, so a row passed over unmarked stays so.
  for (int32_t p = NextMarkedRow(mark, 1, N); p <= N; p = NextMarkedRow(mark, p + 1, N))
    if (diagonal[p] < count[p]) mark[column[start[p] + diagonal[p] + 1]] = 1;
  TComplex* value = m.SparseFactors.data();
  for (int32_t p = NextMarkedRow(mark, 1, N); p <= N; p = NextMarkedRow(mark, p + 1, N)) {
    std::fill(value + start[p] + 1, value + start[p] + count[p] + 1, ComplexZero);
    for (int32_t i = m.RowEntryStart[p]; i < m.RowEntryStart[p + 1]; ++i) {
      const int32_t k = m.RowEntries[static_cast<std::size_t>(i)];
      value[m.EntrySlot[k]] += Values[k];
    }
  }
  // The entries after the indexed ones come after them in every slot's sum.
  for (int32_t k = m.RowEntriesIndexed + 1; k <= NNZ; ++k) {
    const int32_t r = Rows[k], c = Cols[k];
    if (r < 1 || r > N || c < 1 || c > N) return false;
    const int32_t p = position[r];
    if (mark[p] == 0) continue;
    // The row's columns are sorted.
    const int32_t* first = column + start[p] + 1;
    const int32_t* last = column + start[p + 1] + 1;
    const int32_t* at = std::lower_bound(first, last, position[c]);
    if (at == last || *at != position[c]) return false;
    const auto s = static_cast<int32_t>(at - column);
    value[s] += Values[k];
  }
  return true;
}

}  // namespace sparselu_detail

namespace sparselu_detail {

// The forward substitution of a solve, by position into Forward, as SolvePermuted takes it; false
// (Forward left as it may be) where the right-hand side is all zero.
bool ForwardOfSolve(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& Forward) {
  std::vector<int32_t> given;
  const int32_t from = Permuted(m, RHS, Forward, true, &given);
  if (from == 0) return false;
  ForwardAlong(m, Forward.data(), given, from);
  return true;
}

// A refilling pass; with Forward, one that refills stops after the forward substitution.
int32_t Refilling(TSparseMatrix& m, int32_t N, int32_t NNZ, int32_t Indexed, const TSparseComplexArray& Values,
                  const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty,
                  const TNodeComplexArray& RHS, TNodeComplexArray& X, TNodeComplexArray* Forward, bool& Whole) {
  Whole = true;
  const bool refill = !m.FirstCall && m.Factorised && m.SolverStatus == SolverOk && N == m.N && HasStructure(m) &&
                      Indexed >= 0 && Indexed <= NNZ && m.EntrySlot.size() > static_cast<std::size_t>(Indexed) &&
                      Values.size() > static_cast<std::size_t>(NNZ);
  if (!refill) {
    // A full pass may analyse anew and give the rows new positions: the next refilling pass
    // indexes them again.
    m.RowEntriesIndexed = -1;
    return Drive(m, N, NNZ, Values, Rows, Cols, RHS, X, true);
  }
  // Indexed once the analysis has positioned the rows, and only by a pass that refills: a run
  // whose passes are all full ones keeps no index.
  if (m.RowEntriesIndexed != Indexed) IndexRowEntries(m, Indexed, Rows);
  m.Factorised = false;
  m.Bijgewerkt = false;
  const bool filled = RefillDirtyRows(m, NNZ, Values, Rows, Cols, Dirty);
  if (filled) FactoriseRows(m, m.RowChanged.data(), true);
  std::fill(m.RowChanged.begin(), m.RowChanged.end(), uint8_t{0});
  if (!filled) {
    m.RowEntriesIndexed = -1;
    return Fail(m, SolverBadInput);
  }
  const auto whole = [&] { return FactoriseAndSolve(m, SolverOk, RHS, X, true, false, nullptr, false); };
  if (Forward == nullptr || m.SolverStatus != SolverOk) return whole();
  const int32_t checked = CheckSolve(m, RHS);
  if (checked != SolverOk) return Fail(m, checked);
  if (!ForwardOfSolve(m, RHS, *Forward)) return whole();
  Whole = false;
  return SolverOk;
}

}  // namespace sparselu_detail

int32_t SolveSparseSystemRefilling(TSparseMatrix& m, int32_t N, int32_t NNZ, int32_t Indexed,
                                   const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                                   const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty,
                                   const TNodeComplexArray& RHS, TNodeComplexArray& X) {
  bool whole = true;
  return sparselu_detail::Refilling(m, N, NNZ, Indexed, Values, Rows, Cols, Dirty, RHS, X, nullptr, whole);
}

int32_t SolveSparseSystemRefillingForward(TSparseMatrix& m, int32_t N, int32_t NNZ, int32_t Indexed,
                                          const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                                          const TSparseIntegerArray& Cols, const std::vector<int32_t>& Dirty,
                                          const TNodeComplexArray& RHS, TNodeComplexArray& X,
                                          TNodeComplexArray& Forward, bool& Whole) {
  return sparselu_detail::Refilling(m, N, NNZ, Indexed, Values, Rows, Cols, Dirty, RHS, X, &Forward, Whole);
}

bool BackSubstituteWhole(const TSparseMatrix& m, TComplex* W) {
  if (!m.Factorised || !sparselu_detail::HasStructure(m)) return false;
  bool finite = true;
  for (int32_t p = m.N; p >= 1; --p) finite = sparselu_detail::BackwardRow(m, W, p) && finite;
  return finite;
}

}  // namespace wexa
