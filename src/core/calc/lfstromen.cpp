#include "core/calc/lfstromen.h"

#include <algorithm>

namespace wexa {

namespace lfstromen_detail {

int32_t BlockDimension(const TWexa9Branch& b) { return std::clamp(b.CYdimensie, 0, 9); }

// Adds the rows of the two blocks of one end (Ya against the voltages at Ka, Yb against those
// at Kb) into I. Only conductors present at both ends take part, as the assembly stamps them,
// so that these currents balance the matrix row by row.
void AddEndCurrents(const TCY99& Ya, const TCY99& Yb, const T9Integer& Ka, const T9Integer& Kb, int32_t n,
                    const TNodeComplexArray& V, T9Complex& I) {
  for (int32_t i = 1; i <= n; ++i) {
    if (Ka[i] < 1 || Kb[i] < 1) continue;
    TComplex s = ComplexZero;
    for (int32_t d = 1; d <= n; ++d) {
      if (Ka[d] < 1 || Kb[d] < 1) continue;
      s += Ya[i][d] * V.at(static_cast<size_t>(Ka[d]));
      s += Yb[i][d] * V.at(static_cast<size_t>(Kb[d]));
    }
    I[i] += s;
  }
}

// Re(V·conj(I)) without forming the conjugate.
double ActivePower(const TComplex& v, const TComplex& i) { return v.re * i.re + v.im * i.im; }

// What a load block and an earthing at one end take, on the conductors present there.
void AddEndLoadCurrents(const TCY99& Load, const T9Complex& Earthing, const T9Integer& K, int32_t n,
                        const TNodeComplexArray& V, T9Complex& I) {
  for (int32_t i = 1; i <= n; ++i) {
    if (K[i] < 1) continue;
    TComplex s = Earthing[i] * V.at(static_cast<size_t>(K[i]));
    for (int32_t d = 1; d <= n; ++d)
      if (K[d] >= 1) s += Load[i][d] * V.at(static_cast<size_t>(K[d]));
    I[i] += s;
  }
}

}  // namespace lfstromen_detail

void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                           double& Verlies) {
  using namespace lfstromen_detail;
  I1.Fill(ComplexZero);
  I2.Fill(ComplexZero);
  Verlies = 0.0;
  const int32_t n = BlockDimension(Branch);
  if (!Branch.Splitted) {
    const T22CY99& Y = Branch._22CY99;
    AddEndCurrents(Y[1][1], Y[1][2], Branch.VanK, Branch.NaarK, n, V, I1);
    AddEndCurrents(Y[2][2], Y[2][1], Branch.NaarK, Branch.VanK, n, V, I2);
  } else {
    const T22CY99& Y0 = Branch.Split_22CY99.at(0);
    const T22CY99& Y1 = Branch.Split_22CY99.at(1);
    AddEndCurrents(Y0[1][1], Y0[1][2], Branch.VanK, Branch.SplitK, n, V, I1);
    AddEndCurrents(Y1[2][2], Y1[2][1], Branch.NaarK, Branch.SplitK, n, V, I2);
  }
  for (int32_t i = 1; i <= n; ++i) {
    Verlies += ActivePower(V.at(static_cast<size_t>(Branch.VanK[i])), I1[i]);
    Verlies += ActivePower(V.at(static_cast<size_t>(Branch.NaarK[i])), I2[i]);
  }
  AddEndLoadCurrents(Branch.FirstLoad.CY99, Branch.FirstEarthingY, Branch.VanK, n, V, I1);
  AddEndLoadCurrents(Branch.SecLoad.CY99, Branch.SecEarthingY, Branch.NaarK, n, V, I2);
}

void ComputeElementVector(const TWexa9Element& Element, const TNodeComplexArray& V, T9Complex& I) {
  I.Fill(ComplexZero);
  const T9Integer& K = Element.K;
  for (int32_t i = 1; i <= 9; ++i) {
    if (K[i] < 1) continue;
    TComplex s = ComplexZero;
    for (int32_t d = 1; d <= 9; ++d) {
      if (K[d] < 1) continue;
      TComplex y = Element.Load.CY99[i][d];
      if (i <= 4 && d <= 4) y += Element.Machine.CY44[i][d] + Element.PV.CY44[i][d] + Element.Accu.CY44[i][d];
      s += y * V.at(static_cast<size_t>(K[d]));
    }
    I[i] = s;
  }
  for (int32_t i = 1; i <= 9; ++i) I[i] -= Element.Iinj[i];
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
