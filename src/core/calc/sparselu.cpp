#include "core/calc/sparselu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wexa {

namespace sparselu_detail {

// A pivot this many rounding units of its diagonal or less is what is left of
// an exact cancellation: the matrix is singular to working precision. The
// per-conductor model's weakest legitimate pivots (conductors that float on
// the 1e-8 S seed of the diagonal, joined by 1e5 S links) are some hundred
// rounding units of their diagonal, well above it.
constexpr double SingularUnits = 16 * std::numeric_limits<double>::epsilon();

inline bool IsZero(TComplex z) { return z.re == 0 && z.im == 0; }
inline bool IsFinite(TComplex z) { return std::isfinite(z.re) && std::isfinite(z.im); }
// |re| + |im|: within a factor sqrt(2) of the modulus and, unlike the squared
// modulus, without underflow for tiny values.
inline double Size(TComplex z) { return std::fabs(z.re) + std::fabs(z.im); }

// 1 / z by Smith's scaling, exact to rounding also where |z|² would underflow.
inline TComplex Reciprocal(TComplex z) {
  if (std::fabs(z.re) >= std::fabs(z.im)) {
    const double r = z.im / z.re;
    const double d = z.re + z.im * r;
    return {1 / d, -r / d};
  }
  const double r = z.re / z.im;
  const double d = z.re * r + z.im;
  return {r / d, -1 / d};
}

// w - l * f with l = (lre, lim), the product rounded as MultiplyComplex rounds it (each of its four
// products, then one sum per part): with SSE2 both parts in one register. The real part
// lre fre + (-lim) fim equals lre fre - lim fim to the bit, and the imaginary part adds the same
// two products in the other order, which gives the same sum.
#if defined(__SSE2__)
struct TFactor {
  __m128d re, im;  // (lre, lre) and (-lim, lim)
  explicit TFactor(TComplex l) : re(_mm_set1_pd(l.re)), im(_mm_set_pd(l.im, -l.im)) {}
};
inline void SubtractProduct(TComplex& w, const TFactor& l, const TComplex& f) {
  const __m128d fv = _mm_loadu_pd(&f.re);
  const __m128d p = _mm_add_pd(_mm_mul_pd(l.re, fv), _mm_mul_pd(l.im, _mm_shuffle_pd(fv, fv, 1)));
  _mm_storeu_pd(&w.re, _mm_sub_pd(_mm_loadu_pd(&w.re), p));
}
// s - f * x, the product as MultiplyComplex (f, x) rounds it.
inline __m128d SubtractProduct(__m128d s, const TComplex& f, const TComplex& x) {
  const __m128d fv = _mm_loadu_pd(&f.re);
  const __m128d xv = _mm_loadu_pd(&x.re);
  const __m128d sign = _mm_set_pd(0.0, -0.0);
  const __m128d a = _mm_mul_pd(_mm_unpacklo_pd(fv, fv), xv);
  const __m128d b = _mm_xor_pd(_mm_mul_pd(_mm_unpackhi_pd(fv, fv), _mm_shuffle_pd(xv, xv, 1)), sign);
  return _mm_sub_pd(s, _mm_add_pd(a, b));
}
inline __m128d Load(const TComplex& z) { return _mm_loadu_pd(&z.re); }
inline TComplex Store(__m128d v) {
  TComplex z;
  _mm_storeu_pd(&z.re, v);
  return z;
}
#else
struct TFactor {
  TComplex l;
  explicit TFactor(TComplex v) : l(v) {}
};
inline void SubtractProduct(TComplex& w, const TFactor& l, const TComplex& f) { w -= l.l * f; }
inline TComplex SubtractProduct(TComplex s, const TComplex& f, const TComplex& x) { return s - f * x; }
inline TComplex Load(const TComplex& z) { return z; }
inline TComplex Store(TComplex z) { return z; }
#endif

int32_t Fail(TSparseMatrix& m, int32_t status) {
  if (m.SolverStatus == SolverOk) m.SolverStatus = status;
  return status;
}

bool HasStructure(const TSparseMatrix& m) {
  return m.N >= 1 && m.SparseFactors.size() == m.SparseStructure.size() &&
         m.SparseRowStart.size() == static_cast<std::size_t>(m.N) + 2;
}

// Row by row, L and U of row p: the row's values are scattered into a dense work row over the
// positions, the rows above it (already factorised) are subtracted in
// increasing order, and the result is gathered back. The structure holds every
// fill slot, so the work row is touched only at the row's own columns.
int32_t FactoriseRows(TSparseMatrix& m) {
  if (!HasStructure(m)) return Fail(m, SolverBadInput);
  m.Factorised = false;
  const int32_t N = m.N;
  auto& work = m.FactorWork;
  if (work.size() != static_cast<std::size_t>(N) + 1) work.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  TComplex* w = work.data();
  if (m.PivotInverse.size() != static_cast<std::size_t>(N) + 1)
    m.PivotInverse.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  // Multiplying by the pivot's inverse instead of dividing by the pivot keeps
  // the division out of the inner loops; it changes the last bit at most.
  TComplex* inverse = m.PivotInverse.data();
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* count = m.SparseRowCount.data();
  const int32_t* diagonal = m.SparseDiagonalIndex.data();
  const int32_t* column = m.SparseStructure.data();
  TComplex* f = m.SparseFactors.data();

  for (int32_t p = 1; p <= N; ++p) {
    const int32_t first = start[p] + 1;
    const int32_t last = start[p] + count[p];
    const int32_t diag = start[p] + diagonal[p];
    for (int32_t t = first; t <= last; ++t) w[column[t]] = f[t];
    const double diagonalSize = Size(f[diag]);
    for (int32_t t = first; t < diag; ++t) {
      const int32_t k = column[t];
      const TComplex a = w[k];
      if (IsZero(a)) continue;
      const TComplex l = a * inverse[k];
      if (IsZero(l)) continue;
      w[k] = l;
      const TFactor factor(l);
      const int32_t uEnd = start[k] + count[k];
      for (int32_t u = start[k] + diagonal[k] + 1; u <= uEnd; ++u) SubtractProduct(w[column[u]], factor, f[u]);
    }
    const TComplex pivot = w[p];
    int32_t status = SolverOk;
    if (!IsFinite(pivot))
      status = SolverNotFinite;
    else if (IsZero(pivot) || Size(pivot) <= SingularUnits * diagonalSize)
      status = SolverSingular;
    for (int32_t t = first; t <= last; ++t) {
      f[t] = w[column[t]];
      w[column[t]] = ComplexZero;
    }
    if (status != SolverOk) return Fail(m, status);
    inverse[p] = Reciprocal(pivot);
  }
  m.Factorised = true;
  return SolverOk;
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

// Backward substitution of row p from the rows after it; false when the entry is not finite.
inline bool BackwardRow(const TSparseMatrix& m, TComplex* w, int32_t p) {
  const int32_t* column = m.SparseStructure.data();
  const TComplex* f = m.SparseFactors.data();
  auto s = Load(w[p]);
  const int32_t diag = m.SparseRowStart[p] + m.SparseDiagonalIndex[p];
  const int32_t last = m.SparseRowStart[p] + m.SparseRowCount[p];
  for (int32_t t = diag + 1; t <= last; ++t) s = SubtractProduct(s, f[t], w[column[t]]);
  w[p] = Store(s) * m.PivotInverse[p];
  return IsFinite(w[p]);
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

// Scratch: room for the permuted right-hand side (a vector of its own when nil).
int32_t SolvePermuted(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                      bool sparseRightHandSide, TNodeComplexArray* scratch = nullptr) {
  const int32_t checked = CheckSolve(m, RHS);
  if (checked != SolverOk) return checked;
  const int32_t N = m.N;
  const int32_t* position = m.SparsePosition.data();
  TNodeComplexArray own;
  TNodeComplexArray& w = scratch != nullptr ? *scratch : own;
  w.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  for (int32_t e = 1; e <= N; ++e) w[position[e]] = RHS[e];
  int32_t from = 1;
  if (sparseRightHandSide) {
    from = 0;
    for (int32_t p = 1; p <= N; ++p)
      if (!IsZero(w[p])) {  // a NaN counts as non-zero
        from = p;
        break;
      }
    if (from == 0) {
      if (X.size() < static_cast<std::size_t>(N) + 1) X.resize(static_cast<std::size_t>(N) + 1, ComplexZero);
      for (int32_t e = 1; e <= N; ++e) X[e] = ComplexZero;
      return SolverOk;
    }
  }
  if (!Substitute(m, w.data(), from)) return SolverNotFinite;
  if (X.size() < static_cast<std::size_t>(N) + 1) X.resize(static_cast<std::size_t>(N) + 1, ComplexZero);
  for (int32_t e = 1; e <= N; ++e) X[e] = w[position[e]];
  return SolverOk;
}

// The factorisation and the solve after a successful fill.
int32_t FactoriseAndSolve(TSparseMatrix& m, int32_t status, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                          bool sparseRightHandSide) {
  if (status != SolverOk) return Fail(m, status);
  FactoriseRows(m);
  if (m.SolverStatus != SolverOk) return m.SolverStatus;
  // The factorisation's work row is free until the next factorisation: the solve works in it and
  // leaves it all zero again, as the factorisation needs it.
  const int32_t solved = SolvePermuted(m, RHS, X, sparseRightHandSide, &m.FactorWork);
  std::fill(m.FactorWork.begin(), m.FactorWork.end(), ComplexZero);
  if (solved != SolverOk) Fail(m, solved);
  return m.SolverStatus;
}

// One pass: the analysis at the first call (first()), a refill on the same structure after
// it (later()), then the factors and the solve.
template <class First, class Later>
int32_t DriveWith(TSparseMatrix& m, int32_t N, First first, Later later, const TNodeComplexArray& RHS,
                  TNodeComplexArray& X, bool sparseRightHandSide) {
  const int32_t status = m.FirstCall ? first() : N != m.N ? SolverBadInput : later();
  return FactoriseAndSolve(m, status, RHS, X, sparseRightHandSide);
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
  Path.clear();
  if (!sparselu_detail::HasStructure(m)) return;
  const int32_t N = m.N;
  if (Mark.size() < static_cast<std::size_t>(N) + 1) Mark.resize(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t e = Equations[i];
    if (e < 1 || e > N) continue;
    // Up the tree until the root or a position already on a path: the parent of a position
    // is the first column after the diagonal in its row.
    for (int32_t p = m.SparsePosition[e]; p != 0 && Mark[p] == 0;) {
      Mark[p] = 1;
      Path.push_back(p);
      p = m.SparseDiagonalIndex[p] < m.SparseRowCount[p] ? m.SparseStructure[m.SparseRowStart[p] + m.SparseDiagonalIndex[p] + 1]
                                                         : 0;
    }
  }
  std::sort(Path.begin(), Path.end());
  for (const int32_t p : Path) Mark[p] = 0;
}

bool SubstituteOnPath(const TSparseMatrix& m, const std::vector<int32_t>& Path, TComplex* W) {
  using namespace sparselu_detail;
  if (!m.Factorised || !HasStructure(m)) return false;
  for (const int32_t p : Path) ForwardRow(m, W, p);
  bool finite = true;
  for (auto p = Path.rbegin(); p != Path.rend(); ++p) finite = BackwardRow(m, W, *p) && finite;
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

int32_t FactoriseerEnLos(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                         const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                         TNodeComplexArray& X) {
  return sparselu_detail::Drive(m, N, NNZ, Values, Rows, Cols, RHS, X, false);
}

int32_t FactoriseerEnLosVastPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                    TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                                    TNodeComplexArray& X) {
  return sparselu_detail::DriveWith(
      m, N, [&] { return PrepareSparseMatrixTakingPattern(m, N, NNZ, Values, Rows, Cols); },
      [&] { return FillSparseMatrixBySlot(m, NNZ, Values); }, RHS, X, false);
}

int32_t FactoriseerEnLosBewaardPatroon(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                       const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                                       const TNodeComplexArray& RHS, TNodeComplexArray& X) {
  return sparselu_detail::DriveWith(
      m, N, [&] { return PrepareSparseMatrix(m, N, NNZ, Values, Rows, Cols); },
      [&] { return FillSparseMatrixBySlot(m, NNZ, Values); }, RHS, X, false);
}

int32_t SolveSparseSystem(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                          const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols, const TNodeComplexArray& RHS,
                          TNodeComplexArray& X) {
  return sparselu_detail::Drive(m, N, NNZ, Values, Rows, Cols, RHS, X, true);
}

}  // namespace wexa
