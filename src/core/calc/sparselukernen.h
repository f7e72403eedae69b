// The numeric factorisation of sparselu.cpp: the steps of a row, and the rows of a run side by
// side, whose reductions a set of runs (Runs) makes in the wide registers of its width, to the bit
// as row by row. FactoriseRowsWith<TNoRuns> goes row by row.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/calc/brederegisters.h"
#include "core/calc/sparsematrix.h"

namespace wexa::sparselu_detail {

// A pivot this many rounding units of its diagonal or less is what is left of
// an exact cancellation: the matrix is singular to working precision. The
// per-conductor model's weakest legitimate pivots (conductors that float on
// the 1e-8 S seed of the diagonal, joined by 1e5 S links) are some hundred
// rounding units of their diagonal, well above it.
constexpr double SingularUnits = 16 * std::numeric_limits<double>::epsilon();

// The first row from p on (up to N) that Marks marks, else N + 1: unmarked rows are passed over
// eight at a time, since a refactorisation marks a few thousand of a million rows.
inline int32_t NextMarkedRow(const uint8_t* Marks, int32_t p, int32_t N) {
  while (p <= N && Marks[p] == 0) {
    if (p % 8 == 0)
      while (p + 7 <= N) {
        uint64_t eight = 0;
        std::memcpy(&eight, Marks + p, sizeof eight);
        if (eight != 0) break;
        p += 8;
      }
    if (p <= N && Marks[p] == 0) ++p;
  }
  return p;
}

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
// f * x as MultiplyComplex (f, x) rounds it; s - f * x and s + f * x with that product.
inline __m128d Product(const TComplex& f, const TComplex& x) {
  const __m128d fv = _mm_loadu_pd(&f.re);
  const __m128d xv = _mm_loadu_pd(&x.re);
  const __m128d sign = _mm_set_pd(0.0, -0.0);
  const __m128d a = _mm_mul_pd(_mm_unpacklo_pd(fv, fv), xv);
  const __m128d b = _mm_xor_pd(_mm_mul_pd(_mm_unpackhi_pd(fv, fv), _mm_shuffle_pd(xv, xv, 1)), sign);
  return _mm_add_pd(a, b);
}
inline __m128d SubtractProduct(__m128d s, const TComplex& f, const TComplex& x) { return _mm_sub_pd(s, Product(f, x)); }
inline __m128d AddProduct(__m128d s, const TComplex& f, const TComplex& x) { return _mm_add_pd(s, Product(f, x)); }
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
inline TComplex AddProduct(TComplex s, const TComplex& f, const TComplex& x) { return s + f * x; }
inline TComplex Load(const TComplex& z) { return z; }
inline TComplex Store(TComplex z) { return z; }
#endif

inline int32_t Fail(TSparseMatrix& m, int32_t status) {
  if (m.SolverStatus == SolverOk) m.SolverStatus = status;
  return status;
}

inline bool HasStructure(const TSparseMatrix& m) {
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

// The rows of a run side by side, up to eight a column (two cache lines; two rows to a 256-bit
// register, four to a 512-bit one), each column at its place in the window.
constexpr int32_t RunStride = FactorRunRows;
static_assert((FactorRunWindow & (FactorRunWindow - 1)) == 0);
inline int32_t RunPlace(int32_t c) { return (c & (FactorRunWindow - 1)) * RunStride; }

// Row by row.
struct TNoRuns {
  static constexpr TRegisters Width = TRegisters::Plain;
  static constexpr bool Runs = false;
};

template <class Runs>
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
    for (int32_t t = start[p] + 1; t < firstDiag; ++t) Runs::template ReduceBy<S>(*this, W, column[t], 0, place);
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
      if (done + 1 < S) Runs::template ReduceBy<S>(*this, W, row, done + 1, place);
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
    Runs::template CopyIntoBlock<S>(in + start[p] + 1, n, W);
    double diagonalSize[S];
    for (int i = 0; i < S; ++i) diagonalSize[i] = Size(in[start[p + i] + diagonal[p + i]]);
    const auto place = [local](int32_t c) { return local[c]; };
    const int32_t left = diagonal[p] - 1;  // the columns left of the run's first row
    for (int32_t j = 0; j < left; ++j) Runs::template ReduceBy<S>(*this, W, columns[j], 0, place);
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
      if (done + 1 < S) Runs::template ReduceBy<S>(*this, W, row, done + 1, place);
    }
    Runs::template ClearBlock<S>(n, W);
    return status;
  }
};

// L and U of every row, or with onlyRows only of the rows it marks, each from its slots as
// filled in m.Filled (inPlace: as filled in the factors themselves, the rows left out holding
// their factors). With a set of runs in the wide registers, the rows of a run (RunLast) that
// are all to be factorised go side by side.
template <class Runs>
int32_t FactoriseRowsWith(TSparseMatrix& m, const uint8_t* onlyRows, bool inPlace = false) {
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
  const bool fromFilled = onlyRows != nullptr && !inPlace;
  if (fromFilled && m.Filled.size() != m.SparseFactors.size()) return Fail(m, SolverBadInput);
  const TFactorRows<Runs> rows(m, fromFilled ? m.Filled.data() : m.SparseFactors.data());
  const bool runs = Runs::Runs && m.RunLast.size() == n1 + 1 && m.RunWidth > 1;
  const std::size_t places = std::min<std::size_t>(n1, FactorRunWindow) * RunStride + 4;
  if (runs && m.RunWork.size() != places) m.RunWork.assign(places, ComplexZero);
  const bool dense = runs && m.RunSame.size() == n1 + 1;
  if (dense && m.RunLocal.size() != n1) m.RunLocal.assign(n1, 0);
  int32_t* local = m.RunLocal.data();
  TComplex* w = m.FactorWork.data();
  // A column's rows of a run fill whole cache lines.
  TComplex* W = m.RunWork.data();
  while (reinterpret_cast<std::uintptr_t>(W) % 64 != 0) ++W;
  // What the loop reads of m, held here: the compiler cannot tell m's members from the factors
  // the rows store, and would read them again for every row.
  const int32_t* const count = m.SparseRowCount.data();
  const int32_t* const runLast = m.RunLast.data();
  const uint8_t* const runSame = m.RunSame.data();
  const int32_t runWidth = m.RunWidth;
  bool alone = m.AloneSolved;
  bool sideBySide = false;

  for (int32_t p = 1; p <= N;) {
    // A row left out keeps the factors and pivot it has: its entries and every row it is
    // reduced by are as they were when it got them.
    if (onlyRows != nullptr && onlyRows[p] == 0) {
      p = NextMarkedRow(onlyRows, p, N);
      continue;
    }
    int32_t last = p;
    if (runs) {
      const int32_t end = std::min(runLast[p], p + runWidth - 1);
      while (last < end && (onlyRows == nullptr || onlyRows[last + 1] != 0)) ++last;
    }
    int32_t status = SolverOk;
    // A row with nothing beside its diagonal that gets a new pivot makes the solution kept for
    // such rows stale.
    for (int32_t q = p; q <= last && alone; ++q)
      if (count[q] == 1) alone = false;
    if constexpr (Runs::Runs) {
      sideBySide = sideBySide || last > p;
      // The rows of a run from any of them on hold the same columns when the whole run does.
      if (last > p && dense && runSame[p] != 0 && count[p] <= static_cast<int32_t>(places / RunStride)) {
        switch (last - p + 1) {
          case 2: status = rows.template DenseRun<2>(W, local, p); break;
          case 3: status = rows.template DenseRun<3>(W, local, p); break;
          case 4: status = rows.template DenseRun<4>(W, local, p); break;
          case 5: status = rows.template DenseRun<5>(W, local, p); break;
          case 6: status = rows.template DenseRun<6>(W, local, p); break;
          case 7: status = rows.template DenseRun<7>(W, local, p); break;
          default: status = rows.template DenseRun<8>(W, local, p); break;
        }
      } else {
        switch (last - p + 1) {
          case 1: status = rows.Row(w, p); break;
          case 2: status = rows.template Run<2>(W, p); break;
          case 3: status = rows.template Run<3>(W, p); break;
          case 4: status = rows.template Run<4>(W, p); break;
          case 5: status = rows.template Run<5>(W, p); break;
          case 6: status = rows.template Run<6>(W, p); break;
          case 7: status = rows.template Run<7>(W, p); break;
          default: status = rows.template Run<8>(W, p); break;
        }
      }
    } else {
      (void)local;
      (void)W;
      status = rows.Row(w, p);
    }
    if (status != SolverOk) {
      m.AloneSolved = false;
      return Fail(m, status);
    }
    p = last + 1;
  }
  NoteRegisters(TRegisterKernel::FactorRuns, sideBySide ? Runs::Width : TRegisters::Plain);
  m.AloneSolved = alone;
  m.Factorised = true;
  return SolverOk;
}

}  // namespace wexa::sparselu_detail

#if WEXA_HAS_WIDE_REGISTERS
namespace wexa {
inline namespace WEXA_REGISTERS_VARIANT {
namespace sparselu_wide {

using sparselu_detail::RunStride;
using sparselu_detail::TFactorArrays;

WEXA_WIDE_REGISTERS_BEGIN

// Four rows of a run to a 512-bit register.
struct TRuns512 {
  static constexpr TRegisters Width = TRegisters::Wide512;
  static constexpr bool Runs = true;

  // The lanes of the complexes in v that are not zero (a complex is zero when both its parts are).
  WEXA_REGISTERS_512 static __mmask8 NonZeroLanes(__m512d v) {
    constexpr unsigned Real = 0x55;
    const unsigned z = _mm512_cmp_pd_mask(v, _mm512_setzero_pd(), _CMP_EQ_OQ);
    const unsigned keep = ~(z & (z >> 1)) & Real;
    return static_cast<__mmask8>(keep | (keep << 1));
  }

  // Rows from..S-1 of a run (side by side in W, RunStride per column) reduced by row k, each as
  // TFactorRows::ReduceBy reduces a row: each lane makes the products and sums the SSE2 steps
  // make for its row, in the same order, so the factors are the same to the bit. Column c of the
  // run at W + place(c).
  template <int S, class Place>
  WEXA_REGISTERS_512 static void ReduceBy(const TFactorArrays& r, TComplex* W, int32_t k, int from, Place place) {
    static_assert(S <= RunStride);
    constexpr int Registers = (S + 3) / 4;
    double* wk = &W[place(k)].re;
    const __m512d inverseRe = _mm512_set1_pd(r.inverse[k].re);
    const __m512d inverseIm = _mm512_set1_pd(r.inverse[k].im);
    const __m512d realSign =
        _mm512_castsi512_pd(_mm512_set_epi64(0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN));
    __m512d lre[Registers], lim[Registers];
    __mmask8 active[Registers];
    unsigned any = 0;
    for (int g = 0; g < Registers; ++g) {
      __mmask8 rows = 0;
      for (int i = std::max(from, 4 * g); i < std::min(S, 4 * g + 4); ++i)
        rows |= static_cast<__mmask8>(3U << (2 * (i - 4 * g)));
      const __m512d a = _mm512_loadu_pd(wk + 8 * g);
      const __m512d l = Products512(a, inverseRe, inverseIm);
      active[g] = static_cast<__mmask8>(rows & NonZeroLanes(a) & NonZeroLanes(l));
      _mm512_storeu_pd(wk + 8 * g, _mm512_mask_blend_pd(active[g], a, l));
      lre[g] = _mm512_movedup_pd(l);                                 // (lre, lre)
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
  WEXA_REGISTERS_512 static void CopyIntoBlock(const TComplex* rows, int32_t n, TComplex* W) {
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
  WEXA_REGISTERS_512 static void ClearBlock(int32_t n, TComplex* W) {
    for (int32_t j = 0; j < n; ++j)
      for (int g = 0; 4 * g < S; ++g) _mm512_storeu_pd(&W[j * RunStride].re + 8 * g, _mm512_setzero_pd());
  }
};

// Two rows of a run to a 256-bit register, each step as TRuns512's; a lane's mask is all ones
// in both parts of its complex or all zeros.
struct TRuns256 {
  static constexpr TRegisters Width = TRegisters::Wide256;
  static constexpr bool Runs = true;

  // The complexes in v that are zero (both their parts).
  WEXA_REGISTERS_256 static __m256d ZeroLanes(__m256d v) {
    const __m256d z = _mm256_cmp_pd(v, _mm256_setzero_pd(), _CMP_EQ_OQ);
    return _mm256_and_pd(z, _mm256_permute_pd(z, 0x5));
  }

  template <int S, class Place>
  WEXA_REGISTERS_256 static void ReduceBy(const TFactorArrays& r, TComplex* W, int32_t k, int from, Place place) {
    static_assert(S <= RunStride);
    constexpr int Registers = (S + 1) / 2;
    double* wk = &W[place(k)].re;
    const __m256d inverseRe = _mm256_set1_pd(r.inverse[k].re);
    const __m256d inverseIm = _mm256_set1_pd(r.inverse[k].im);
    const __m256d realSign = _mm256_set_pd(0.0, -0.0, 0.0, -0.0);
    __m256d lre[Registers], lim[Registers], active[Registers];
    int any = 0;
    for (int g = 0; g < Registers; ++g) {
      const auto taken = [from](int i) { return i >= from && i < S ? int64_t{-1} : int64_t{0}; };
      const __m256d rows =
          _mm256_castsi256_pd(_mm256_set_epi64x(taken(2 * g + 1), taken(2 * g + 1), taken(2 * g), taken(2 * g)));
      const __m256d a = _mm256_loadu_pd(wk + 4 * g);
      const __m256d l = Products256(a, inverseRe, inverseIm);
      active[g] = _mm256_andnot_pd(ZeroLanes(a), _mm256_andnot_pd(ZeroLanes(l), rows));
      _mm256_storeu_pd(wk + 4 * g, _mm256_blendv_pd(a, l, active[g]));
      lre[g] = _mm256_movedup_pd(l);                                 // (lre, lre)
      lim[g] = _mm256_xor_pd(_mm256_permute_pd(l, 0xF), realSign);  // (-lim, lim)
      any |= _mm256_movemask_pd(active[g]);
    }
    if (any == 0) return;
    const int32_t uEnd = r.start[k] + r.count[k];
    for (int32_t u = r.start[k] + r.diagonal[k] + 1; u <= uEnd; ++u) {
      const __m256d fu = _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(&r.f[u].re));
      const __m256d fs = _mm256_permute_pd(fu, 0x5);
      double* wc = &W[place(r.column[u])].re;
      for (int g = 0; g < Registers; ++g) {
        // A lane passed by takes +0 off its entry, which leaves it as it is.
        const __m256d p = _mm256_and_pd(_mm256_add_pd(_mm256_mul_pd(lre[g], fu), _mm256_mul_pd(lim[g], fs)), active[g]);
        _mm256_storeu_pd(wc + 4 * g, _mm256_sub_pd(_mm256_loadu_pd(wc + 4 * g), p));
      }
    }
  }

  template <int S>
  WEXA_REGISTERS_256 static void CopyIntoBlock(const TComplex* rows, int32_t n, TComplex* W) {
    for (int32_t j = 0; j < n; ++j) {
      double* at = &W[j * RunStride].re;
      for (int i = 0; i < S; i += 2) {
        const __m256d low = _mm256_zextpd128_pd256(_mm_loadu_pd(&rows[static_cast<std::ptrdiff_t>(i) * n + j].re));
        const __m256d v =
            i + 1 < S ? _mm256_insertf128_pd(low, _mm_loadu_pd(&rows[static_cast<std::ptrdiff_t>(i + 1) * n + j].re), 1)
                      : low;
        _mm256_storeu_pd(at + 2 * i, v);
      }
    }
  }

  template <int S>
  WEXA_REGISTERS_256 static void ClearBlock(int32_t n, TComplex* W) {
    for (int32_t j = 0; j < n; ++j)
      for (int i = 0; i < S; i += 2) _mm256_storeu_pd(&W[j * RunStride].re + 2 * i, _mm256_setzero_pd());
  }
};

WEXA_WIDE_REGISTERS_END

}  // namespace sparselu_wide
}  // namespace WEXA_REGISTERS_VARIANT
}  // namespace wexa
#endif
