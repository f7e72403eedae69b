#include "core/calc/sparselu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/calc/brederegisters.h"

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

// The status of a row's pivot: singular when zero or some rounding units of its diagonal.
inline int32_t PivotStatus(TComplex pivot, double diagonalSize) {
  if (!IsFinite(pivot)) return SolverNotFinite;
  if (IsZero(pivot) || Size(pivot) <= SingularUnits * diagonalSize) return SolverSingular;
  return SolverOk;
}

// w[k] of a row about to be reduced by row k: the multiplier l = w[k] / U(k, k) that replaces
// it, false when the entry or the multiplier is zero (the row is then left as it is: subtracting
// a zero product could turn a zero's sign).
inline bool Multiplier(TComplex a, TComplex inverse, TComplex& l) {
  if (IsZero(a)) return false;
  l = a * inverse;
  return !IsZero(l);
}

// The arrays of the structure and the factors, for the row and run steps below.
struct TFactorArrays {
  const int32_t* start;
  const int32_t* count;
  const int32_t* diagonal;
  const int32_t* column;
  TComplex* f;
  TComplex* inverse;
  const TComplex* in;  // the row's slots as filled

  explicit TFactorArrays(TSparseMatrix& m, const TComplex* input)
      : start(m.SparseRowStart.data()),
        count(m.SparseRowCount.data()),
        diagonal(m.SparseDiagonalIndex.data()),
        column(m.SparseStructure.data()),
        f(m.SparseFactors.data()),
        inverse(m.PivotInverse.data()),
        in(input) {}
};

// The rows of a run side by side, four to a 512-bit register and up to eight a column (two
// cache lines), each column at its place in the window.
constexpr int32_t RunStride = FactorRunRows;
static_assert((FactorRunWindow & (FactorRunWindow - 1)) == 0);
inline int32_t RunPlace(int32_t c) { return (c & (FactorRunWindow - 1)) * RunStride; }

#if WEXA_HAS_WIDE_REGISTERS
WEXA_WIDE_REGISTERS_BEGIN
// The lanes of the complexes in v that are not zero (a complex is zero when both its parts are).
WEXA_WIDE_REGISTERS inline __mmask8 NonZeroLanes(__m512d v) {
  constexpr unsigned Real = 0x55;
  const unsigned z = _mm512_cmp_pd_mask(v, _mm512_setzero_pd(), _CMP_EQ_OQ);
  const unsigned keep = ~(z & (z >> 1)) & Real;
  return static_cast<__mmask8>(keep | (keep << 1));
}

// Rows from..S-1 of a run (side by side in W, RunStride per column) reduced by row k, each as
// TFactorRows::ReduceBy reduces a row, four rows to a 512-bit register: each lane makes the
// products and sums the SSE2 steps make for its row, in the same order and without fused
// multiply-adds (which GCC would otherwise form), so the factors are the same to the bit.
// Column c of the run at W + place(c).
template <int S, class Place>
WEXA_WIDE_REGISTERS void ReduceRunByWide(const TFactorArrays& r, TComplex* W, int32_t k, int from, Place place) {
  static_assert(S <= RunStride);
  constexpr int Registers = (S + 3) / 4;  // four rows to a register
  constexpr __mmask8 Real = 0x55;         // the real parts' lanes
  double* wk = &W[place(k)].re;
  const __m512d inverseRe = _mm512_set1_pd(r.inverse[k].re);
  const __m512d inverseIm = _mm512_set1_pd(r.inverse[k].im);
  const __m512d realSign = _mm512_castsi512_pd(_mm512_set_epi64(0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN));
  __m512d lre[Registers], lim[Registers];
  __mmask8 active[Registers];
  unsigned any = 0;
  for (int g = 0; g < Registers; ++g) {
    __mmask8 rows = 0;
    for (int i = std::max(from, 4 * g); i < std::min(S, 4 * g + 4); ++i) rows |= static_cast<__mmask8>(3U << (2 * (i - 4 * g)));
    const __m512d a = _mm512_loadu_pd(wk + 8 * g);
    const __m512d p1 = _mm512_mul_pd(a, inverseRe);
    const __m512d p2 = _mm512_mul_pd(_mm512_permute_pd(a, 0x55), inverseIm);
    const __m512d l = _mm512_mask_sub_pd(_mm512_add_pd(p1, p2), Real, p1, p2);
    active[g] = static_cast<__mmask8>(rows & NonZeroLanes(a) & NonZeroLanes(l));
    _mm512_storeu_pd(wk + 8 * g, _mm512_mask_blend_pd(active[g], a, l));
    lre[g] = _mm512_movedup_pd(l);                                   // (lre, lre)
    lim[g] = _mm512_xor_pd(_mm512_permute_pd(l, 0xFF), realSign);  // (-lim, lim)
    any |= active[g];
  }
  if (any == 0) return;
  const int32_t uEnd = r.start[k] + r.count[k];
  for (int32_t u = r.start[k] + r.diagonal[k] + 1; u <= uEnd; ++u) {
    const __m512d fu = _mm512_broadcast_f64x2(_mm_loadu_pd(&r.f[u].re));
    const __m512d fs = _mm512_permute_pd(fu, 0x55);
    double* wc = &W[place(r.column[u])].re;
    for (int g = 0; g < Registers; ++g) {
      const __m512d p = _mm512_maskz_add_pd(active[g], _mm512_mul_pd(lre[g], fu), _mm512_mul_pd(lim[g], fs));
      _mm512_storeu_pd(wc + 8 * g, _mm512_sub_pd(_mm512_loadu_pd(wc + 8 * g), p));
    }
  }
}

// The S rows of n slots each from rows (one after another) into the block W, column j at
// W + j * RunStride with the rows side by side: a whole register of rows a store, so that the
// loads of the reductions that follow take it from the store.
template <int S>
WEXA_WIDE_REGISTERS void CopyIntoBlock(const TComplex* rows, int32_t n, TComplex* W) {
  for (int32_t j = 0; j < n; ++j) {
    double* at = &W[j * RunStride].re;
    for (int g = 0; 4 * g < S; ++g) {
      __m512d v = _mm512_setzero_pd();
      for (int i = 4 * g; i < std::min(S, 4 * g + 4); ++i) {
        const __m128d z = _mm_loadu_pd(&rows[static_cast<std::ptrdiff_t>(i) * n + j].re);
        switch (i - 4 * g) {
          case 0: v = _mm512_insertf64x2(v, z, 0); break;
          case 1: v = _mm512_insertf64x2(v, z, 1); break;
          case 2: v = _mm512_insertf64x2(v, z, 2); break;
          default: v = _mm512_insertf64x2(v, z, 3); break;
        }
      }
      _mm512_storeu_pd(at + 8 * g, v);
    }
  }
}

// The block's n columns of S rows all zero again, a register a store.
template <int S>
WEXA_WIDE_REGISTERS void ClearBlock(int32_t n, TComplex* W) {
  for (int32_t j = 0; j < n; ++j)
    for (int g = 0; 4 * g < S; ++g) _mm512_storeu_pd(&W[j * RunStride].re + 8 * g, _mm512_setzero_pd());
}
WEXA_WIDE_REGISTERS_END
#else
template <int S, class Place>
void ReduceRunByWide(const TFactorArrays&, TComplex*, int32_t, int, Place) {}
template <int S>
void CopyIntoBlock(const TComplex*, int32_t, TComplex*) {}
template <int S>
void ClearBlock(int32_t, TComplex*) {}
#endif

struct TFactorRows : TFactorArrays {
  using TFactorArrays::TFactorArrays;

  // The row in the work row w reduced by row k.
  void ReduceBy(TComplex* w, int32_t k) const {
    TComplex l;
    if (!Multiplier(w[k], inverse[k], l)) return;
    w[k] = l;
    const TFactor factor(l);
    const int32_t uEnd = start[k] + count[k];
    for (int32_t u = start[k] + diagonal[k] + 1; u <= uEnd; ++u) SubtractProduct(w[column[u]], factor, f[u]);
  }

  // Row by row, L and U of row p: the row's values are scattered into a dense work row over the
  // positions, the rows above it (already factorised) are subtracted in increasing order, and the
  // result is gathered back. The structure holds every fill slot, so the work row is touched only
  // at the row's own columns.
  int32_t Row(TComplex* w, int32_t p) const {
    const int32_t first = start[p] + 1;
    const int32_t last = start[p] + count[p];
    const int32_t diag = start[p] + diagonal[p];
    for (int32_t t = first; t <= last; ++t) w[column[t]] = in[t];
    const double diagonalSize = Size(in[diag]);
    for (int32_t t = first; t < diag; ++t) ReduceBy(w, column[t]);
    const TComplex pivot = w[p];
    const int32_t status = PivotStatus(pivot, diagonalSize);
    for (int32_t t = first; t <= last; ++t) {
      f[t] = w[column[t]];
      w[column[t]] = ComplexZero;
    }
    if (status == SolverOk) inverse[p] = Reciprocal(pivot);
    return status;
  }

  // Rows p to p + S - 1 of a run side by side in W, row p + i of column c at W + RunPlace(c) + i.
  // Every row of a run is reduced first by the rows left of the run's first row, in the same
  // increasing order, then by the run's rows before it, each as soon as that row is done: the
  // subtractions of each entry are those of Row, in the same order, but the rows' reductions
  // overlap and share the loads of the rows they are reduced by. On a failure the rows after the
  // failed one are left as they were in the factors, as Row by Row leaves them. W is left zero.
  template <int S>
  int32_t Run(TComplex* W, int32_t p) const {
    double diagonalSize[S];
    for (int i = 0; i < S; ++i) {
      for (int32_t t = start[p + i] + 1; t <= start[p + i] + count[p + i]; ++t) W[RunPlace(column[t]) + i] = in[t];
      diagonalSize[i] = Size(in[start[p + i] + diagonal[p + i]]);
    }
    const auto place = [](int32_t c) { return RunPlace(c); };
    const int32_t firstDiag = start[p] + diagonal[p];
    for (int32_t t = start[p] + 1; t < firstDiag; ++t) ReduceRunByWide<S>(*this, W, column[t], 0, place);
    int32_t status = SolverOk;
    int done = 0;
    for (; done < S; ++done) {
      const int32_t row = p + done;
      const TComplex pivot = W[RunPlace(row) + done];
      status = PivotStatus(pivot, diagonalSize[done]);
      for (int32_t t = start[row] + 1; t <= start[row] + count[row]; ++t) {
        f[t] = W[RunPlace(column[t]) + done];
        W[RunPlace(column[t]) + done] = ComplexZero;
      }
      if (status != SolverOk) break;
      inverse[row] = Reciprocal(pivot);
      if (done + 1 < S) ReduceRunByWide<S>(*this, W, row, done + 1, place);
    }
    for (int later = done + 1; later < S; ++later)
      for (int32_t t = start[p + later] + 1; t <= start[p + later] + count[p + later]; ++t)
        W[RunPlace(column[t]) + later] = ComplexZero;
    return status;
  }

  // The same for a run whose rows all hold the columns of its first row (FindFactorRuns marks
  // them in RunSame): its j-th column at W + j * RunStride, a block of its own that stays in the
  // cache, each row copied in and out of it in slot order without a look at its columns; local
  // receives the place of each of the run's columns, for the rows the run is reduced by. The
  // operations on every entry are those of Run, in the same order.
  template <int S>
  int32_t DenseRun(TComplex* W, int32_t* local, int32_t p) const {
    const int32_t n = count[p];
    const int32_t* columns = column + start[p] + 1;
    for (int32_t j = 0; j < n; ++j) local[columns[j]] = j * RunStride;
    // The rows lie one after another, n slots each.
    CopyIntoBlock<S>(in + start[p] + 1, n, W);
    double diagonalSize[S];
    for (int i = 0; i < S; ++i) diagonalSize[i] = Size(in[start[p + i] + diagonal[p + i]]);
    const auto place = [local](int32_t c) { return local[c]; };
    const int32_t left = diagonal[p] - 1;  // the columns left of the run's first row
    for (int32_t j = 0; j < left; ++j) ReduceRunByWide<S>(*this, W, columns[j], 0, place);
    int32_t status = SolverOk;
    int done = 0;
    for (; done < S; ++done) {
      const int32_t row = p + done;
      TComplex* out = f + start[row] + 1;
      TComplex* at = W + done;
      const TComplex pivot = at[(left + done) * RunStride];
      status = PivotStatus(pivot, diagonalSize[done]);
      // The row's lanes keep what it leaves until the block is cleared: the reductions by the
      // later rows pass them by (they leave every lane of a row done as it is).
      for (int32_t j = 0; j < n; ++j) out[j] = at[j * RunStride];
      if (status != SolverOk) break;
      inverse[row] = Reciprocal(pivot);
      if (done + 1 < S) ReduceRunByWide<S>(*this, W, row, done + 1, place);
    }
    ClearBlock<S>(n, W);
    return status;
  }
};

// L and U of every row, or with onlyRows only of the rows it marks, each from its slots as
// filled in m.Filled. The rows of a run (RunLast) that are all to be factorised go side by side.
int32_t FactoriseRows(TSparseMatrix& m, const uint8_t* onlyRows = nullptr) {
  m.Bijgewerkt = false;
  if (onlyRows == nullptr) m.AloneSolved = false;
  if (!HasStructure(m)) return Fail(m, SolverBadInput);
  m.Factorised = false;
  const int32_t N = m.N;
  const auto n1 = static_cast<std::size_t>(N) + 1;
  if (m.FactorWork.size() != n1) m.FactorWork.assign(n1, ComplexZero);
  // Multiplying by the pivot's inverse instead of dividing by the pivot keeps
  // the division out of the inner loops; it changes the last bit at most.
  if (m.PivotInverse.size() != n1) m.PivotInverse.assign(n1, ComplexZero);
  if (onlyRows != nullptr && m.Filled.size() != m.SparseFactors.size()) return Fail(m, SolverBadInput);
  const TFactorRows rows(m, onlyRows != nullptr ? m.Filled.data() : m.SparseFactors.data());
  // Rows go side by side only where the wide registers take them.
  const bool runs = WideRegisters && m.RunLast.size() == n1 + 1 && m.RunWidth > 1;
  const std::size_t places = std::min<std::size_t>(n1, FactorRunWindow) * RunStride + 4;
  if (runs && m.RunWork.size() != places) m.RunWork.assign(places, ComplexZero);
  const bool dense = runs && m.RunSame.size() == n1 + 1;
  if (dense && m.RunLocal.size() != n1) m.RunLocal.assign(n1, 0);
  int32_t* local = m.RunLocal.data();
  TComplex* w = m.FactorWork.data();
  // A column's rows of a run fill whole cache lines.
  TComplex* W = m.RunWork.data();
  while (reinterpret_cast<std::uintptr_t>(W) % 64 != 0) ++W;

  for (int32_t p = 1; p <= N;) {
    // A row left out keeps the factors and pivot it has: its entries and every row it is
    // reduced by are as they were when it got them.
    if (onlyRows != nullptr && onlyRows[p] == 0) {
      ++p;
      continue;
    }
    int32_t last = p;
    if (runs) {
      const int32_t end = std::min(m.RunLast[p], p + m.RunWidth - 1);
      while (last < end && (onlyRows == nullptr || onlyRows[last + 1] != 0)) ++last;
    }
    int32_t status = SolverOk;
    // A row with nothing beside its diagonal that gets a new pivot makes the solution kept for
    // such rows stale.
    for (int32_t q = p; q <= last && m.AloneSolved; ++q)
      if (m.SparseRowCount[q] == 1) m.AloneSolved = false;
    // The rows of a run from any of them on hold the same columns when the whole run does.
    if (last > p && dense && m.RunSame[p] != 0 && m.SparseRowCount[p] <= static_cast<int32_t>(places / RunStride)) {
      switch (last - p + 1) {
        case 2: status = rows.DenseRun<2>(W, local, p); break;
        case 3: status = rows.DenseRun<3>(W, local, p); break;
        case 4: status = rows.DenseRun<4>(W, local, p); break;
        case 5: status = rows.DenseRun<5>(W, local, p); break;
        case 6: status = rows.DenseRun<6>(W, local, p); break;
        case 7: status = rows.DenseRun<7>(W, local, p); break;
        default: status = rows.DenseRun<8>(W, local, p); break;
      }
    } else {
      switch (last - p + 1) {
        case 1: status = rows.Row(w, p); break;
        case 2: status = rows.Run<2>(W, p); break;
        case 3: status = rows.Run<3>(W, p); break;
        case 4: status = rows.Run<4>(W, p); break;
        case 5: status = rows.Run<5>(W, p); break;
        case 6: status = rows.Run<6>(W, p); break;
        case 7: status = rows.Run<7>(W, p); break;
        default: status = rows.Run<8>(W, p); break;
      }
    }
    if (status != SolverOk) {
      m.AloneSolved = false;
      return Fail(m, status);
    }
    p = last + 1;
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

// Scratch: room for the permuted right-hand side (a vector of its own when nil). keepNotFinite:
// a solution that is not finite still goes to X, so that the caller can say where it is.
// change: as for TakeSolution.
int32_t SolvePermuted(const TSparseMatrix& m, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                      bool sparseRightHandSide, TNodeComplexArray* scratch = nullptr, bool keepNotFinite = false,
                      double* change = nullptr) {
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
  const bool finite = Substitute(m, w.data(), from);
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

// The factorisation and the solve after a successful fill.
int32_t FactoriseAndSolve(TSparseMatrix& m, int32_t status, const TNodeComplexArray& RHS, TNodeComplexArray& X,
                          bool sparseRightHandSide, bool keepNotFinite, double* change) {
  if (status != SolverOk) return Fail(m, status);
  FactoriseRows(m);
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

}  // namespace wexa
