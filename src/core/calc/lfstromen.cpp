#include "core/calc/lfstromen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/calc/brederegisters.h"

namespace wexa {

namespace lfstromen_detail {

int32_t BlockDimension(const TWexa9Branch& b) { return std::clamp(b.CYdimensie, 0, 9); }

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
               TEndVoltages& b, const T9Complex* Ua = nullptr, const T9Complex* Ub = nullptr) {
  for (int32_t d = 1; d <= n; ++d) {
    const int32_t ka = At(Ka, d), kb = At(Kb, d);
    const bool both = ka >= 1 && kb >= 1;
    a.present[d] = b.present[d] = both;
    a.v[d] = !both ? ComplexZero : Ua != nullptr ? At(*Ua, d) : V.at(static_cast<size_t>(ka));
    b.v[d] = !both ? ComplexZero : Ub != nullptr ? At(*Ub, d) : V.at(static_cast<size_t>(kb));
  }
}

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

#if WEXA_HAS_WIDE_REGISTERS
WEXA_WIDE_REGISTERS_BEGIN
// The complex products a·b lane by lane, each part rounded as MultiplyComplex rounds it; bRe
// holds (b.re, b.re), bIm (b.im, b.im) of each lane's b.
WEXA_WIDE_REGISTERS inline __m512d Products(__m512d a, __m512d bRe, __m512d bIm) {
  constexpr __mmask8 Real = 0x55;  // the real parts' lanes
  const __m512d p1 = _mm512_mul_pd(a, bRe);                         // (a.re b.re, a.im b.re)
  const __m512d p2 = _mm512_mul_pd(_mm512_permute_pd(a, 0x55), bIm);  // (a.im b.im, a.re b.im)
  return _mm512_mask_sub_pd(_mm512_add_pd(p1, p2), Real, p1, p2);
}

// The first count (1..4) voltages of v in a register, the rest zero. They were just written one
// at a time: read so, for one wide read of several would wait for them to reach the cache.
WEXA_WIDE_REGISTERS inline __m512d VoltagesOf(const TComplex* v, int count) {
  __m512d r = _mm512_zextpd128_pd512(_mm_loadu_pd(&v[0].re));
  if (count > 1) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[1].re), 1);
  if (count > 2) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[2].re), 2);
  if (count > 3) r = _mm512_insertf64x2(r, _mm_loadu_pd(&v[3].re), 3);
  return r;
}

// The voltages of an end as the products take them: (v.re, v.re) and (v.im, v.im) of each
// column, four columns to a register.
template <int N>
struct TWideVoltages {
  static constexpr int Registers = (N + 3) / 4;  // columns 1..4, 5..8 and 9
  __m512d Re[Registers], Im[Registers];
  WEXA_WIDE_REGISTERS explicit TWideVoltages(const TEndVoltages& e) {
    for (int g = 0; g < Registers; ++g) {
      const __m512d v = VoltagesOf(&e.v[1 + 4 * g], std::min(N - 4 * g, 4));
      Re[g] = _mm512_movedup_pd(v);
      Im[g] = _mm512_permute_pd(v, 0xFF);
    }
  }
};

// The lanes of register g of a row of N columns.
template <int N>
constexpr __mmask8 ColumnLanes(int g) {
  return static_cast<__mmask8>((1U << (2 * std::min(N - 4 * g, 4))) - 1);
}

// Register g of a row's terms Ya[d]·va[d] + Yb[d]·vb[d], columns 4g + 1 ...
template <int N>
WEXA_WIDE_REGISTERS inline __m512d TermsOf(const TComplex* ra, const TComplex* rb, const TWideVoltages<N>& a,
                                           const TWideVoltages<N>& b, int g) {
  const __m512d ya = _mm512_maskz_loadu_pd(ColumnLanes<N>(g), &ra[4 * g].re);
  const __m512d yb = _mm512_maskz_loadu_pd(ColumnLanes<N>(g), &rb[4 * g].re);
  return _mm512_add_pd(Products(ya, a.Re[g], a.Im[g]), Products(yb, b.Re[g], b.Im[g]));
}

// AddEndCurrents to the bit for blocks of N conductors: the terms of a row, four columns to a
// register, added in column order as the plain sum adds them, four rows side by side (each its
// own lane of the sums) and the last rows one at a time. I is zero before, so each of its rows
// present becomes +0 + the row's sum.
template <int N, class Rows>
WEXA_WIDE_REGISTERS void AddEndCurrentsWide(Rows row, const TEndVoltages& va, const TEndVoltages& vb, T9Complex& I) {
  constexpr int Registers = TWideVoltages<N>::Registers;
  const TWideVoltages<N> a(va), b(vb);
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
      for (int g = 0; g < Registers; ++g) terms[r][g] = TermsOf(ra, rb, a, b, g);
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
      const __m512d terms = TermsOf(ra, rb, a, b, g);
      const int count = N - 4 * g;  // the register's columns, one after another into the sum
      s = _mm_add_pd(s, _mm512_castpd512_pd128(terms));
      if (count > 1) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 1));
      if (count > 2) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 2));
      if (count > 3) s = _mm_add_pd(s, _mm512_extractf64x2_pd(terms, 3));
    }
    _mm_storeu_pd(&At(I, i).re, _mm_add_pd(_mm_setzero_pd(), s));
  }
}

template <class Rows>
WEXA_WIDE_REGISTERS void AddEndCurrentsWide(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n,
                                            T9Complex& I) {
  switch (n) {
    case 1: AddEndCurrentsWide<1>(row, va, vb, I); break;
    case 2: AddEndCurrentsWide<2>(row, va, vb, I); break;
    case 3: AddEndCurrentsWide<3>(row, va, vb, I); break;
    case 4: AddEndCurrentsWide<4>(row, va, vb, I); break;
    case 5: AddEndCurrentsWide<5>(row, va, vb, I); break;
    case 6: AddEndCurrentsWide<6>(row, va, vb, I); break;
    case 7: AddEndCurrentsWide<7>(row, va, vb, I); break;
    case 8: AddEndCurrentsWide<8>(row, va, vb, I); break;
    case 9: AddEndCurrentsWide<9>(row, va, vb, I); break;
    default: break;
  }
}
WEXA_WIDE_REGISTERS_END
#endif

// AddEndCurrents in the wide registers (where the processor has them) or the plain loop; I is
// zero before.
template <class Rows>
void AddEnd(Rows row, const TEndVoltages& va, const TEndVoltages& vb, int32_t n, T9Complex& I, bool wide) {
#if WEXA_HAS_WIDE_REGISTERS
  if (wide && WideRegisters) {
    AddEndCurrentsWide(row, va, vb, n, I);
    return;
  }
#endif
  AddEndCurrents(row, va, vb, n, I);
}

// Re(V·conj(I)) without forming the conjugate.
double ActivePower(const TComplex& v, const TComplex& i) { return v.re * i.re + v.im * i.im; }

bool IsZeroBlock(const TCY99& Y, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    const TComplex* r = At(Y, i).v.data();
    for (int32_t d = 0; d < n; ++d)
      if (r[d].re != 0.0 || r[d].im != 0.0) return false;
  }
  return true;
}

// What a load block and an earthing at one end take, on the conductors present there.
void AddEndLoadCurrents(const RLoad* Load, const T9Complex& Earthing, const T9Integer& K, int32_t n,
                        const TNodeComplexArray& V, T9Complex& I) {
  TComplex v[10]{};
  for (int32_t d = 1; d <= n; ++d) v[d] = At(K, d) >= 1 ? V.at(static_cast<size_t>(At(K, d))) : ComplexZero;
  const bool loads = Load != nullptr && !IsZeroBlock(Load->CY99, n);
  for (int32_t i = 1; i <= n; ++i) {
    if (At(K, i) < 1) continue;
    TComplex s = At(Earthing, i) * v[i];
    if (loads) {
      const TComplex* r = At(Load->CY99, i).v.data();
      for (int32_t d = 1; d <= n; ++d) s += r[d - 1] * v[d];
    }
    At(I, i) += s;
  }
}

// Whether the voltages U of an end's conductors 1..n that have a number (K) are numbers.
bool EndVoltagesFinite(const T9Integer& K, int32_t n, const T9Complex& U) {
  for (int32_t i = 1; i <= n; ++i) {
    if (At(K, i) < 1) continue;
    const TComplex& v = At(U, i);
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return false;
  }
  return true;
}

void BranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2,
                    T9Complex& I1, T9Complex& I2, double& Verlies, bool Wide) {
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
    AddEnd(rows(1, 2), first, second, n, I1, Wide);
    AddEnd(rows(2, 1), second, first, n, I2, Wide);
  } else {
    const T22CY99& Y0 = Branch.Split_22CY99.at(0);
    const T22CY99& Y1 = Branch.Split_22CY99.at(1);
    const auto rows = [](const T22CY99& Y, int32_t a, int32_t b) {
      return [&Y, a, b](int32_t i) { return std::pair{&Y[a][a][i][1], &Y[a][b][i][1]}; };
    };
    TEndVoltages first{}, second{}, split{};
    GatherEnd(Branch.VanK, Branch.SplitK, n, V, first, split, &U1);
    AddEnd(rows(Y0, 1, 2), first, split, n, I1, Wide);
    GatherEnd(Branch.NaarK, Branch.SplitK, n, V, second, split, &U2);
    AddEnd(rows(Y1, 2, 1), second, split, n, I2, Wide);
  }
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
  AddEndLoadCurrents(Branch.SecLoad.get(), earthings.Sec, Branch.NaarK, n, V, I2);
}

}  // namespace lfstromen_detail

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                           double& Verlies) {
  using lfstromen_detail::At;
  const int32_t n = lfstromen_detail::BlockDimension(Branch);
  T9Complex U1, U2;
  for (int32_t c = 1; c <= n; ++c) {
    At(U1, c) = V.at(static_cast<size_t>(At(Branch.VanK, c)));
    At(U2, c) = V.at(static_cast<size_t>(At(Branch.NaarK, c)));
  }
  ComputeBranchCurrents(Branch, V, U1, U2, I1, I2, Verlies);
}

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1,
                           const T9Complex& U2, T9Complex& I1, T9Complex& I2, double& Verlies) {
  lfstromen_detail::BranchCurrents(Branch, V, U1, U2, I1, I2, Verlies, true);
}

void ComputeElementVector(const TWexa9Element& Element, const TNodeComplexArray& V, T9Complex& I) {
  I.Fill(ComplexZero);
  using lfstromen_detail::At;
  const T9Integer& K = Element.K;
  TComplex v[10]{};
  bool finite = true;
  for (int32_t d = 1; d <= 9; ++d) {
    v[d] = At(K, d) >= 1 ? V.at(static_cast<size_t>(At(K, d))) : ComplexZero;
    finite = finite && std::isfinite(v[d].re) && std::isfinite(v[d].im);
  }
  const bool machines =
      Element.MachineRecord().Present() || Element.PVRecord().Present() || Element.AccuRecord().Present();
  for (int32_t i = 1; i <= 9; ++i) {
    if (At(K, i) < 1) continue;
    const TComplex* load = At(Element.Load.CY99, i).v.data();
    TComplex s = ComplexZero;
    // The load's block holds admittances only where its builder stamped them. Every other term
    // is a zero of either sign while the voltages are numbers, and adding one leaves the sum as it
    // is (a sum that starts at +0 is never -0), so those terms are passed over.
    if (finite) {
      for (uint32_t columns = Element.Load.Gestempeld.Row(i); columns != 0; columns &= columns - 1) {
        const int32_t d = std::countr_zero(columns) + 1;
        s += load[d - 1] * v[d];
      }
    } else {
      for (int32_t d = 1; d <= 9; ++d) s += load[d - 1] * v[d];
    }
    // Without a machine, PV or battery record their blocks are zero: each term is a zero of either
    // sign while the voltages are numbers.
    if (i <= 4 && (!finite || machines)) {
      const TComplex* m = At(Element.Machine().CY44, i).v.data();
      const TComplex* pv = At(Element.PV().CY44, i).v.data();
      const TComplex* accu = At(Element.Accu().CY44, i).v.data();
      for (int32_t d = 1; d <= 4; ++d) s += (m[d - 1] + pv[d - 1] + accu[d - 1]) * v[d];
    }
    At(I, i) = s;
  }
  for (int32_t i = 1; i <= 9; ++i) At(I, i) -= At(Element.Iinj, i);
}

void MultiplyBlock4(const TCY44& Y, const TComplex& x1, const TComplex& x2, const TComplex& x3, const TComplex& x4,
                    TComplex& r1, TComplex& r2, TComplex& r3, TComplex& r4) {
  const TComplex x[4] = {x1, x2, x3, x4};
  TComplex r[4];
  for (int32_t row = 1; row <= 4; ++row) {
    TComplex s = ComplexZero;
    for (int32_t c = 1; c <= 4; ++c) s += Y[row][c] * x[c - 1];
    r[row - 1] = s;
  }
  r1 = r[0];
  r2 = r[1];
  r3 = r[2];
  r4 = r[3];
}

TComplex BlockPower4(const TCY44& Y, const TComplex& V1, const TComplex& V2, const TComplex& V3, const TComplex& V4) {
  TComplex I1, I2, I3, I4;
  MultiplyBlock4(Y, V1, V2, V3, V4, I1, I2, I3, I4);
  return V1 * ConjugateComplex(I1) + V2 * ConjugateComplex(I2) + V3 * ConjugateComplex(I3) +
         V4 * ConjugateComplex(I4);
}

}  // namespace wexa
