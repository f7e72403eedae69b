/*
 * Computes conductor currents by multiplying admittance blocks with node voltages, for branches
 * and for elements. The branch functions differ in where the end voltages come from and whether
 * the second end is wanted; they all end in BranchCurrents, which picks a kernel by register
 * width. Elements go through ComputeElementVector, which sums the blocks row by row and subtracts
 * the injected currents. Conductors are numbered from 1, and a node number below 1 marks one that
 * is absent.
 */
#include "core/calc/lfstromen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/calc/lfstromenkernen.h"

namespace wexa {

namespace lfstromen_detail {

// The blocks have nine rows, so a dimension outside 0..9 is clamped; at 0 the loops over
// conductors do nothing.
int32_t BlockDimension(const TWexa9Branch& b) { return std::clamp(b.CYdimensie, 0, 9); }

// Collects the voltages of both ends, from Ua and Ub when given and otherwise from V.
void GatherEnd(const T9Integer& Ka, const T9Integer& Kb, int32_t n, const TNodeComplexArray& V, TEndVoltages& a,
               TEndVoltages& b, const T9Complex* Ua, const T9Complex* Ub) {
  for (int32_t d = 1; d <= n; ++d) {
    const int32_t ka = At(Ka, d), kb = At(Kb, d);
    // A conductor counts only when it has a node at both ends. With numbers 7 and 0 it is absent
    // at both, and both voltages become zero.
    const bool both = ka >= 1 && kb >= 1;
    a.present[d] = b.present[d] = both;
    a.v[d] = !both ? ComplexZero : Ua != nullptr ? At(*Ua, d) : V.at(static_cast<size_t>(ka));
    b.v[d] = !both ? ComplexZero : Ub != nullptr ? At(*Ub, d) : V.at(static_cast<size_t>(kb));
  }
}

// An exact comparison: -0 counts as zero, while a NaN makes the block nonzero and so keeps it in
// the calculation.
bool IsZeroBlock(const TCY99& Y, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    const TComplex* r = At(Y, i).v.data();
    for (int32_t d = 0; d < n; ++d)
      if (r[d].re != 0.0 || r[d].im != 0.0) return false;
  }
  return true;
}

void AddEndLoadCurrents(const RLoad* Load, const T9Complex& Earthing, const T9Integer& K, int32_t n,
                        const TNodeComplexArray& V, T9Complex& I) {
  TComplex v[10]{};
  // Voltages of absent conductors become zero, so their columns add nothing to the finite rows.
  for (int32_t d = 1; d <= n; ++d) v[d] = At(K, d) >= 1 ? V.at(static_cast<size_t>(At(K, d))) : ComplexZero;
  // A missing or entirely zero load block skips the inner product; the earthing term is added
  // either way.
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

// Absent conductors are passed over, so a NaN in an unused slot does not make the end count as
// invalid.
bool EndVoltagesFinite(const T9Integer& K, int32_t n, const T9Complex& U) {
  for (int32_t i = 1; i <= n; ++i) {
    if (At(K, i) < 1) continue;
    const TComplex& v = At(U, i);
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return false;
  }
  return true;
}

void BranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2,
                    T9Complex& I1, T9Complex& I2, double& Verlies, TRegisters Width, bool SecondEnd) {
  // A caller can ask for a narrower kernel than Registers, but a wider request is cut back to it.
  const TRegisters width = std::min(Width, Registers);
  NoteRegisters(TRegisterKernel::BranchCurrents, width);
  switch (width) {
#if WEXA_HAS_WIDE_REGISTERS
    case TRegisters::Wide512:
      BranchCurrentsWith<lfstromen_wide::TSums512>(Branch, V, U1, U2, I1, I2, Verlies, SecondEnd);
      break;
    case TRegisters::Wide256:
      BranchCurrentsWith<lfstromen_wide::TSums256>(Branch, V, U1, U2, I1, I2, Verlies, SecondEnd);
      break;
#endif
    // Without WEXA_HAS_WIDE_REGISTERS the cases above are not compiled, and each width ends up
    // here.
    default: BranchCurrentsWith<TPlainSums>(Branch, V, U1, U2, I1, I2, Verlies, SecondEnd); break;
  }
}

// The end voltages of the branch's conductors, read from V, and its currents.
void BranchCurrentsAt(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                      double& Verlies, bool SecondEnd) {
  const int32_t n = BlockDimension(Branch);
  T9Complex U1, U2;
  for (int32_t c = 1; c <= n; ++c) {
    // No test for absent conductors: number 0 reads slot 0 of V, so V needs that slot, and a
    // number outside V throws.
    At(U1, c) = V.at(static_cast<size_t>(At(Branch.VanK, c)));
    At(U2, c) = V.at(static_cast<size_t>(At(Branch.NaarK, c)));
  }
  BranchCurrents(Branch, V, U1, U2, I1, I2, Verlies, Registers, SecondEnd);
}

}  // namespace lfstromen_detail

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                           double& Verlies) {
  lfstromen_detail::BranchCurrentsAt(Branch, V, I1, I2, Verlies, true);
}

// Passes false for SecondEnd and drops the local I2 and loss, for callers that need one end only.
void ComputeFirstEndCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1) {
  T9Complex I2;
  double loss = 0.0;
  lfstromen_detail::BranchCurrentsAt(Branch, V, I1, I2, loss, false);
}

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1,
                           const T9Complex& U2, T9Complex& I1, T9Complex& I2, double& Verlies) {
  lfstromen_detail::BranchCurrents(Branch, V, U1, U2, I1, I2, Verlies, Registers);
}

// The result is the admittance current minus Iinj. AccumulateSpreadResults relies on Iinj being
// zero to get the admittance part alone.
void ComputeElementVector(const TWexa9Element& Element, const TNodeComplexArray& V, T9Complex& I) {
  I.Fill(ComplexZero);
  using lfstromen_detail::At;
  const T9Integer& K = Element.K;
  TComplex v[10]{};
  bool finite = true;
  for (int32_t d = 1; d <= 9; ++d) {
    v[d] = At(K, d) >= 1 ? V.at(static_cast<size_t>(At(K, d))) : ComplexZero;
    // One NaN or infinity among the nine voltages switches the whole element to the full sums,
    // because zero times such a value is NaN and not zero.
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
      // Each set bit is a stamped column, bit 0 being column 1, and columns &= columns - 1 drops
      // the lowest one. Bits 1010 give d = 2 and then d = 4. A builder that fills a column without
      // marking it would lose that current here.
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
  // Runs over all nine conductors, including absent ones, whose entry is then zero minus Iinj.
  for (int32_t i = 1; i <= 9; ++i) At(I, i) -= At(Element.Iinj, i);
}

void MultiplyBlock4(const TCY44& Y, const TComplex& x1, const TComplex& x2, const TComplex& x3, const TComplex& x4,
                    TComplex& r1, TComplex& r2, TComplex& r3, TComplex& r4) {
  // Inputs are copied first and results written last, so the same variables may serve as both
  // input and output.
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

// The power taken up by the block, as the sum of V times the conjugate of I. With only Y[1][1] =
// 0.1 and V1 = 230, I1 is 23 and the power 5290.
TComplex BlockPower4(const TCY44& Y, const TComplex& V1, const TComplex& V2, const TComplex& V3, const TComplex& V4) {
  TComplex I1, I2, I3, I4;
  MultiplyBlock4(Y, V1, V2, V3, V4, I1, I2, I3, I4);
  return V1 * ConjugateComplex(I1) + V2 * ConjugateComplex(I2) + V3 * ConjugateComplex(I3) +
         V4 * ConjugateComplex(I4);
}

}  // namespace wexa
