#include "core/calc/lfstromen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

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

// The voltages of one end's conductors, zero where a conductor is missing at either end (such
// a conductor takes no part in the branch's blocks, as the assembly stamps them).
struct TEndVoltages {
  TComplex v[10]{};
  bool present[10]{};
};
void GatherEnd(const T9Integer& Ka, const T9Integer& Kb, int32_t n, const TNodeComplexArray& V, TEndVoltages& a,
               TEndVoltages& b) {
  for (int32_t d = 1; d <= n; ++d) {
    const int32_t ka = At(Ka, d), kb = At(Kb, d);
    const bool both = ka >= 1 && kb >= 1;
    a.present[d] = b.present[d] = both;
    a.v[d] = both ? V.at(static_cast<size_t>(ka)) : ComplexZero;
    b.v[d] = both ? V.at(static_cast<size_t>(kb)) : ComplexZero;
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

// Whether the voltages of an end's conductors 1..n that have a number are numbers.
bool EndVoltagesFinite(const T9Integer& K, int32_t n, const TNodeComplexArray& V) {
  for (int32_t i = 1; i <= n; ++i) {
    if (At(K, i) < 1) continue;
    const TComplex& v = V.at(static_cast<size_t>(At(K, i)));
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return false;
  }
  return true;
}

}  // namespace lfstromen_detail

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                           double& Verlies) {
  using namespace lfstromen_detail;
  I1.Fill(ComplexZero);
  I2.Fill(ComplexZero);
  Verlies = 0.0;
  const int32_t n = BlockDimension(Branch);
  TEndVoltages first, second;
  if (!Branch.Splitted) {
    const TBranchBlocks& Y = Branch._22CY99;
    if (Y.Dimension() < n) throw std::out_of_range("branch blocks below their dimension");
    GatherEnd(Branch.VanK, Branch.NaarK, n, V, first, second);
    const auto rows = [&Y](int32_t a, int32_t b) {
      return [&Y, a, b](int32_t i) { return std::pair{Y.Row(a, a, i), Y.Row(a, b, i)}; };
    };
    AddEndCurrents(rows(1, 2), first, second, n, I1);
    AddEndCurrents(rows(2, 1), second, first, n, I2);
  } else {
    const T22CY99& Y0 = Branch.Split_22CY99.at(0);
    const T22CY99& Y1 = Branch.Split_22CY99.at(1);
    const auto rows = [](const T22CY99& Y, int32_t a, int32_t b) {
      return [&Y, a, b](int32_t i) { return std::pair{&Y[a][a][i][1], &Y[a][b][i][1]}; };
    };
    TEndVoltages split;
    GatherEnd(Branch.VanK, Branch.SplitK, n, V, first, split);
    AddEndCurrents(rows(Y0, 1, 2), first, split, n, I1);
    GatherEnd(Branch.NaarK, Branch.SplitK, n, V, second, split);
    AddEndCurrents(rows(Y1, 2, 1), second, split, n, I2);
  }
  for (int32_t i = 1; i <= n; ++i) {
    Verlies += ActivePower(V.at(static_cast<size_t>(At(Branch.VanK, i))), At(I1, i));
    Verlies += ActivePower(V.at(static_cast<size_t>(At(Branch.NaarK, i))), At(I2, i));
  }
  // A branch without loads at its ends and without end earthings (most of them) would add a zero
  // of either sign to each current, which leaves it as it is (no current here is -0) while the
  // voltages are numbers.
  if (!Branch.FirstLoad && !Branch.SecLoad && !Branch.EndEarthings && EndVoltagesFinite(Branch.VanK, n, V) &&
      EndVoltagesFinite(Branch.NaarK, n, V))
    return;
  static const TEndEarthings none{};
  const TEndEarthings& earthings = Branch.EndEarthings ? *Branch.EndEarthings : none;
  AddEndLoadCurrents(Branch.FirstLoad.get(), earthings.First, Branch.VanK, n, V, I1);
  AddEndLoadCurrents(Branch.SecLoad.get(), earthings.Sec, Branch.NaarK, n, V, I2);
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
    if (i <= 4) {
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
