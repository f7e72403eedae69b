// The branch currents of lfstromen.cpp: the sums of a branch's block rows times its end voltages,
// by the plain loops and in the wide registers, each width a set of sums (AddEnd) that
// BranchCurrentsWith takes. Every set gives the plain loops' bits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/calc/brederegisters.h"
#include "core/calc/lfstromen.h"
#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa::lfstromen_detail {

// Entry i of a fixed array whose index the caller keeps within its range (the loops below run
// over conductors 1..n with n clamped to 0..9): read without the checked access, which these
// loops would otherwise pay as a call for every entry.
template <class A>
inline const auto& At(const A& a, int32_t i) {
  return a.v[static_cast<size_t>(i - A::Low)];
}
template <class A>
inline auto& At(A& a, int32_t i) {
  return a.v[static_cast<size_t>(i - A::Low)];
}

// The voltages of one end's conductors 1..n, zero where a conductor is missing at either end
// (such a conductor takes no part in the branch's blocks, as the assembly stamps them); what lies
// beyond n is never set nor read.
struct TEndVoltages {
  TComplex v[10];
  bool present[10];
};
// The two ends' voltages from those of their conductors (Ua, Ub: the voltages at the equation
// numbers Ka, Kb), or read from V where Ua, Ub are nil.
void GatherEnd(const T9Integer& Ka, const T9Integer& Kb, int32_t n, const TNodeComplexArray& V, TEndVoltages& a,
               TEndVoltages& b, const T9Complex* Ua = nullptr, const T9Complex* Ub = nullptr);
// What a load block and an earthing at one end take, on the conductors present there.
void AddEndLoadCurrents(const RLoad* Load, const T9Complex& Earthing, const T9Integer& K, int32_t n,
                        const TNodeComplexArray& V, T9Complex& I);
// Whether the voltages U of an end's conductors 1..n that have a number (K) are numbers.
bool EndVoltagesFinite(const T9Integer& K, int32_t n, const T9Complex& U);

// Re(V·conj(I)) without forming the conjugate.
inline double ActivePower(const TComplex& v, const TComplex& i) { return v.re * i.re + v.im * i.im; }

// I[i] += Ya[i]·va + Yb[i]·vb over the conductors present at both ends; row(i) gives row i of
// the two blocks.
template <class Rows>
void AddEndCurrents(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n, T9Complex& I) {
  for (int32_t i = 1; i <= n; ++i) {
    if (!va.present[i]) continue;
    const auto [ra, rb] = row(i);
    TComplex s = ComplexZero;
    for (int32_t d = 1; d <= n; ++d) s += ra[d - 1] * va.v[d] + rb[d - 1] * vb.v[d];
    At(I, i) += s;
  }
}

// The plain loops as a set of sums; AddEnd finds I zero.
struct TPlainSums {
  template <class Rows>
  static void AddEnd(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n, T9Complex& I) {
    AddEndCurrents(row, va, vb, n, I);
  }
};

// ComputeBranchCurrents with U1 and U2 read, the blocks' products summed by the set Sums; without
// SecondEnd only the first end's currents, I2 and Verlies left zero.
template <class Sums>
void BranchCurrentsWith(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1,
                        const T9Complex& U2, T9Complex& I1, T9Complex& I2, double& Verlies, bool SecondEnd = true) {
  I1.Fill(ComplexZero);
  I2.Fill(ComplexZero);
  Verlies = 0.0;
  const int32_t n = BlockDimension(Branch);
  if (!Branch.Splitted) {
    const TBranchBlocks& Y = Branch._22CY99;
    if (Y.Dimension() < n) throw std::out_of_range("branch blocks below their dimension");
    TEndVoltages first, second;
    GatherEnd(Branch.VanK, Branch.NaarK, n, V, first, second, &U1, &U2);
    const auto rows = [&Y](int32_t a, int32_t b) {
      return [&Y, a, b](int32_t i) { return std::pair{Y.Row(a, a, i), Y.Row(a, b, i)}; };
    };
    Sums::AddEnd(rows(1, 2), first, second, n, I1);
    if (SecondEnd) Sums::AddEnd(rows(2, 1), second, first, n, I2);
  } else {
    const T22CY99& Y0 = Branch.Split_22CY99.at(0);
    const T22CY99& Y1 = Branch.Split_22CY99.at(1);
    const auto rows = [](const T22CY99& Y, int32_t a, int32_t b) {
      return [&Y, a, b](int32_t i) { return std::pair{&Y[a][a][i][1], &Y[a][b][i][1]}; };
    };
    TEndVoltages first{}, second{}, split{};
    GatherEnd(Branch.VanK, Branch.SplitK, n, V, first, split, &U1);
    Sums::AddEnd(rows(Y0, 1, 2), first, split, n, I1);
    if (SecondEnd) {
      GatherEnd(Branch.NaarK, Branch.SplitK, n, V, second, split, &U2);
      Sums::AddEnd(rows(Y1, 2, 1), second, split, n, I2);
    }
  }
  if (SecondEnd)
    for (int32_t i = 1; i <= n; ++i) {
      Verlies += ActivePower(At(U1, i), At(I1, i));
      Verlies += ActivePower(At(U2, i), At(I2, i));
    }
  // A branch without loads at its ends and without end earthings (most of them) would add a zero
  // of either sign to each current, which leaves it as it is (no current here is -0) while the
  // voltages are numbers.
  if (!Branch.FirstLoad && !Branch.SecLoad && !Branch.EndEarthings && EndVoltagesFinite(Branch.VanK, n, U1) &&
      EndVoltagesFinite(Branch.NaarK, n, U2))
    return;
  static const TEndEarthings none{};
  const TEndEarthings& earthings = Branch.EndEarthings ? *Branch.EndEarthings : none;
  AddEndLoadCurrents(Branch.FirstLoad.get(), earthings.First, Branch.VanK, n, V, I1);
  if (SecondEnd) AddEndLoadCurrents(Branch.SecLoad.get(), earthings.Sec, Branch.NaarK, n, V, I2);
}

}  // namespace wexa::lfstromen_detail

#if WEXA_HAS_WIDE_REGISTERS
namespace wexa {
inline namespace WEXA_REGISTERS_VARIANT {
namespace lfstromen_wide {

using lfstromen_detail::At;
using lfstromen_detail::TEndVoltages;

// Calls add(N) with N the block dimension n (1..9) as a constant. Always inlined, so that what
// add calls in the wide registers is inlined into the caller that has them.
template <class Add>
[[gnu::always_inline]] inline void ForDimension(int32_t n, Add add) {
  switch (n) {
    case 1: add(std::integral_constant<int, 1>{}); break;
    case 2: add(std::integral_constant<int, 2>{}); break;
    case 3: add(std::integral_constant<int, 3>{}); break;
    case 4: add(std::integral_constant<int, 4>{}); break;
    case 5: add(std::integral_constant<int, 5>{}); break;
    case 6: add(std::integral_constant<int, 6>{}); break;
    case 7: add(std::integral_constant<int, 7>{}); break;
    case 8: add(std::integral_constant<int, 8>{}); break;
    case 9: add(std::integral_constant<int, 9>{}); break;
    default: break;
  }
}

WEXA_WIDE_REGISTERS_BEGIN

// ---- 512 bits: four complexes to a register.

// The first count (1..4) voltages of v in a register, the rest zero. They were just written one
// at a time: read so, for one wide read of several would wait for them to reach the cache.
WEXA_REGISTERS_512 inline __m512d VoltagesOf512(const TComplex* v, int count) {
  __m512d r = _mm512_zextpd128_pd512(_mm_loadu_pd(&v[0].re));
  if (count > 1) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[1].re), 1);
  if (count > 2) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[2].re), 2);
  if (count > 3) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[3].re), 3);
  return r;
}

// The voltages of an end as the products take them: (v.re, v.re) and (v.im, v.im) of each
// column, four columns to a register.
template <int N>
struct TVoltages512 {
  static constexpr int Registers = (N + 3) / 4;  // columns 1..4, 5..8 and 9
  __m512d Re[Registers], Im[Registers];
  WEXA_REGISTERS_512 explicit TVoltages512(const TEndVoltages& e) {
    for (int g = 0; g < Registers; ++g) {
      const __m512d v = VoltagesOf512(&e.v[1 + 4 * g], std::min(N - 4 * g, 4));
      Re[g] = _mm512_movedup_pd(v);
      Im[g] = _mm512_permute_pd(v, 0xFF);
    }
  }
};

// The lanes of register g of a row of N columns.
template <int N>
constexpr __mmask8 ColumnLanes512(int g) {
  return static_cast<__mmask8>((1U << (2 * std::min(N - 4 * g, 4))) - 1);
}

// Register g of a row's terms Ya[d]·va[d] + Yb[d]·vb[d], columns 4g + 1 ...
template <int N>
WEXA_REGISTERS_512 inline __m512d TermsOf512(const TComplex* ra, const TComplex* rb, const TVoltages512<N>& a,
                                             const TVoltages512<N>& b, int g) {
  const __m512d ya = _mm512_maskz_loadu_pd(ColumnLanes512<N>(g), &ra[4 * g].re);
  const __m512d yb = _mm512_maskz_loadu_pd(ColumnLanes512<N>(g), &rb[4 * g].re);
  return _mm512_add_pd(Products512(ya, a.Re[g], a.Im[g]), Products512(yb, b.Re[g], b.Im[g]));
}

// AddEndCurrents to the bit for blocks of N conductors: the terms of a row, four columns to a
// register, added in column order as the plain sum adds them, four rows side by side (each its
// own lane of the sums) and the last rows one at a time. I is zero before, so each of its rows
// present becomes +0 + the row's sum.
template <int N, class Rows>
WEXA_REGISTERS_512 void AddEnd512(Rows row, const TEndVoltages& va, const TEndVoltages& vb, T9Complex& I) {
  constexpr int Registers = TVoltages512<N>::Registers;
  const TVoltages512<N> a(va), b(vb);
  int32_t i = 1;
  for (; i + 3 <= N; i += 4) {
    __mmask8 present = 0;
    for (int r = 0; r < 4; ++r)
      if (va.present[i + r]) present = static_cast<__mmask8>(present | (3U << (2 * r)));
    if (present == 0) continue;
    // The terms of the four rows, then by columns: lane r of column d holds row i + r's term.
    __m512d terms[4][Registers];
    for (int r = 0; r < 4; ++r) {
      const auto [ra, rb] = row(i + r);
      for (int g = 0; g < Registers; ++g) terms[r][g] = TermsOf512(ra, rb, a, b, g);
    }
    __m512d s = _mm512_setzero_pd();
    for (int g = 0; g < Registers; ++g) {
      const __m512d low01 = _mm512_shuffle_f64x2(terms[0][g], terms[1][g], 0x44);   // r0 d0 d1, r1 d0 d1
      const __m512d high01 = _mm512_shuffle_f64x2(terms[0][g], terms[1][g], 0xEE);  // r0 d2 d3, r1 d2 d3
      const __m512d low23 = _mm512_shuffle_f64x2(terms[2][g], terms[3][g], 0x44);
      const __m512d high23 = _mm512_shuffle_f64x2(terms[2][g], terms[3][g], 0xEE);
      const __m512d column[4] = {_mm512_shuffle_f64x2(low01, low23, 0x88), _mm512_shuffle_f64x2(low01, low23, 0xDD),
                                 _mm512_shuffle_f64x2(high01, high23, 0x88),
                                 _mm512_shuffle_f64x2(high01, high23, 0xDD)};
      for (int d = 0; d < std::min(N - 4 * g, 4); ++d) s = _mm512_add_pd(s, column[d]);
    }
    _mm512_mask_storeu_pd(&At(I, i).re, present, _mm512_add_pd(_mm512_setzero_pd(), s));
  }
  for (; i <= N; ++i) {
    if (!va.present[i]) continue;
    const auto [ra, rb] = row(i);
    __m128d s = _mm_setzero_pd();
    for (int g = 0; g < Registers; ++g) {
      const __m512d terms = TermsOf512(ra, rb, a, b, g);
      const int count = N - 4 * g;  // the register's columns, one after another into the sum
      s = _mm_add_pd(s, _mm512_castpd512_pd128(terms));
      if (count > 1) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 1));
      if (count > 2) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 2));
      if (count > 3) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 3));
    }
    _mm_storeu_pd(&At(I, i).re, _mm_add_pd(_mm_setzero_pd(), s));
  }
}

struct TSums512 {
  template <class Rows>
  WEXA_REGISTERS_512 static void AddEnd(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n,
                                    T9Complex& I) {
    ForDimension(n, [&](auto N) { AddEnd512<N()>(row, va, vb, I); });
  }
};

// ---- 256 bits: two complexes to a register.

// The first count (1 or 2) complexes at v in a register, the rest zero; just written, they are
// read one at a time (see VoltagesOf512).
WEXA_REGISTERS_256 inline __m256d VoltagesOf256(const TComplex* v, int count) {
  const __m256d r = _mm256_zextpd128_pd256(_mm_loadu_pd(&v[0].re));
  return count > 1 ? _mm256_insertf128_pd(r, _mm_loadu_pd(&v[1].re), 1) : r;
}

// The first count (1 or 2) entries of a block row in a register, the rest zero, nothing read
// beyond them.
WEXA_REGISTERS_256 inline __m256d RowOf256(const TComplex* r, int count) {
  return count > 1 ? _mm256_loadu_pd(&r->re) : _mm256_zextpd128_pd256(_mm_loadu_pd(&r->re));
}

template <int N>
struct TVoltages256 {
  static constexpr int Registers = (N + 1) / 2;  // columns 1..2, 3..4, ... 9
  __m256d Re[Registers], Im[Registers];
  WEXA_REGISTERS_256 explicit TVoltages256(const TEndVoltages& e) {
    for (int g = 0; g < Registers; ++g) {
      const __m256d v = VoltagesOf256(&e.v[1 + 2 * g], std::min(N - 2 * g, 2));
      Re[g] = _mm256_movedup_pd(v);
      Im[g] = _mm256_permute_pd(v, 0xF);
    }
  }
};

// Register g of a row's terms, columns 2g + 1 and 2g + 2.
template <int N>
WEXA_REGISTERS_256 inline __m256d TermsOf256(const TComplex* ra, const TComplex* rb, const TVoltages256<N>& a,
                                             const TVoltages256<N>& b, int g) {
  const int count = std::min(N - 2 * g, 2);
  const __m256d ya = RowOf256(&ra[2 * g], count);
  const __m256d yb = RowOf256(&rb[2 * g], count);
  return _mm256_add_pd(Products256(ya, a.Re[g], a.Im[g]), Products256(yb, b.Re[g], b.Im[g]));
}

// AddEnd512 with two rows side by side, each in its half of the sums, the last row of an odd
// dimension alone.
template <int N, class Rows>
WEXA_REGISTERS_256 void AddEnd256(Rows row, const TEndVoltages& va, const TEndVoltages& vb, T9Complex& I) {
  constexpr int Registers = TVoltages256<N>::Registers;
  const TVoltages256<N> a(va), b(vb);
  int32_t i = 1;
  for (; i + 1 <= N; i += 2) {
    const bool first = va.present[i], second = va.present[i + 1];
    if (!first && !second) continue;
    const auto [ra0, rb0] = row(i);
    const auto [ra1, rb1] = row(i + 1);
    __m256d s = _mm256_setzero_pd();
    for (int g = 0; g < Registers; ++g) {
      const __m256d t0 = TermsOf256(ra0, rb0, a, b, g), t1 = TermsOf256(ra1, rb1, a, b, g);
      s = _mm256_add_pd(s, _mm256_permute2f128_pd(t0, t1, 0x20));  // column 2g + 1 of both rows
      if (2 * g + 1 < N) s = _mm256_add_pd(s, _mm256_permute2f128_pd(t0, t1, 0x31));
    }
    s = _mm256_add_pd(_mm256_setzero_pd(), s);
    if (first && second)
      _mm256_storeu_pd(&At(I, i).re, s);
    else if (first)
      _mm_storeu_pd(&At(I, i).re, _mm256_castpd256_pd128(s));
    else
      _mm_storeu_pd(&At(I, i + 1).re, _mm256_extractf128_pd(s, 1));
  }
  if (i == N && va.present[N]) {
    const auto [ra, rb] = row(N);
    __m128d s = _mm_setzero_pd();
    for (int g = 0; g < Registers; ++g) {
      const __m256d terms = TermsOf256(ra, rb, a, b, g);
      s = _mm_add_pd(s, _mm256_castpd256_pd128(terms));
      if (2 * g + 1 < N) s = _mm_add_pd(s, _mm256_extractf128_pd(terms, 1));
    }
    _mm_storeu_pd(&At(I, N).re, _mm_add_pd(_mm_setzero_pd(), s));
  }
}

struct TSums256 {
  template <class Rows>
  WEXA_REGISTERS_256 static void AddEnd(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n,
                                    T9Complex& I) {
    ForDimension(n, [&](auto N) { AddEnd256<N()>(row, va, vb, I); });
  }
};

WEXA_WIDE_REGISTERS_END

}  // namespace lfstromen_wide
}  // namespace WEXA_REGISTERS_VARIANT
}  // namespace wexa
#endif
