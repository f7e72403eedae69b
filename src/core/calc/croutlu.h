// Complex LU by Crout's method with row-scaled partial pivoting, and the solves on its
// factors, for small dense matrices indexed from 1 (the fixed 9x9 blocks of the cable
// model and the square arrays of the engineering calculators share it).
#pragma once

#include <cstdint>
#include <stdexcept>

#include "core/model/complex.h"

namespace wexa {

// The status of a singular matrix.
inline constexpr int32_t CroutSingular = 129;

// Mode 0 factorises a (n x n) and solves a X = b for columns 1..m of b, X replacing b;
// mode 1 only factorises; mode 2 only solves, with a holding the factors and perm the
// pivot rows of that factorisation. scale and perm may be the same array: a row's scale is
// no longer read once its pivot row is written. On status CroutSingular b is untouched and
// a holds a partial factorisation.
template <class Mat, class Rhs, class Scale, class Perm>
int32_t CroutFactoriseAndSolve(Mat& a, int32_t n, Rhs& b, int32_t m, int32_t mode, Scale& scale, Perm& perm) {
  int32_t status = 0;
  if (mode == 0 || mode == 1) {
    for (int32_t i = 1; i <= n; ++i) {
      double big = 0.0;
      for (int32_t j = 1; j <= n; ++j) {
        const double v = GetComplexModulus(a[i][j]);
        if (v > big) big = v;
      }
      if (big == 0.0)
        status = CroutSingular;
      else
        scale[i] = 1.0 / big;
    }
    if (status != 0) return status;
    for (int32_t j = 1; j <= n; ++j) {
      for (int32_t i = 1; i < j; ++i) {
        TComplex sum = a[i][j];
        for (int32_t k = 1; k < i; ++k) sum -= a[i][k] * a[k][j];
        a[i][j] = sum;
      }
      double big = 0.0;
      int32_t p = j;
      for (int32_t i = j; i <= n; ++i) {
        TComplex sum = a[i][j];
        for (int32_t k = 1; k < j; ++k) sum -= a[i][k] * a[k][j];
        a[i][j] = sum;
        const double w = scale[i] * GetComplexModulus(sum);
        if (w > big) {
          big = w;
          p = i;
        }
      }
      // A pivot that is nothing against the order of the matrix: singular.
      if (static_cast<double>(n) + big == static_cast<double>(n)) {
        status = CroutSingular;
        continue;
      }
      if (p != j) {
        for (int32_t k = 1; k <= n; ++k) {
          const TComplex x = a[p][k];
          a[p][k] = a[j][k];
          a[j][k] = x;
        }
        scale[p] = scale[j];
      }
      perm[j] = p;
      for (int32_t i = j + 1; i <= n; ++i) a[i][j] = a[i][j] / a[j][j];
    }
  }
  if ((mode == 0 || mode == 2) && status == 0) {
    for (int32_t c = 1; c <= m; ++c) {
      int32_t first = 0;
      for (int32_t i = 1; i <= n; ++i) {
        const double pd = perm[i];
        if (!(pd >= 1.0 && pd <= static_cast<double>(n))) throw std::out_of_range("pivot row outside the matrix");
        const auto p = static_cast<int32_t>(pd);
        TComplex s = b[p][c];
        b[p][c] = b[i][c];
        if (first != 0) {
          for (int32_t k = first; k < i; ++k) s -= a[i][k] * b[k][c];
        } else if (s.re != 0.0 || s.im != 0.0) {
          first = i;
        }
        b[i][c] = s;
      }
      for (int32_t i = n; i >= 1; --i) {
        TComplex s = b[i][c];
        for (int32_t k = i + 1; k <= n; ++k) s -= a[i][k] * b[k][c];
        b[i][c] = s / a[i][i];
      }
    }
  }
  return status;
}

}  // namespace wexa
