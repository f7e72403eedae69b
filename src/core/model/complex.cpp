/*
 * Works in polar form: the square root takes the root of the modulus and half the argument, so its
 * branch follows from the argument's range.
 */
#include "core/model/complex.h"

#include <cmath>

namespace wexa {

double GetComplexArgument(TComplex z) {
  if (z.re == 0.0) {
    if (z.im > 0.0) return M_PI / 2;
    if (z.im < 0.0) return -M_PI / 2;
    return 0.0;
  }
  const double a = std::atan(z.im / z.re);
  if (z.re > 0.0) return a;
  // The quotient loses the quadrant: (-1, 1) gives a = -pi/4, and adding pi yields 3pi/4.
  return z.im >= 0.0 ? a + M_PI : a - M_PI;
}

TComplex ComputeComplexExp(TComplex z) {
  const double r = std::exp(z.re);
  return {r * std::cos(z.im), r * std::sin(z.im)};
}

TComplex ComputeComplexSqrt(TComplex z) {
  const double r = std::sqrt(GetComplexModulus(z));
  const double t = GetComplexArgument(z) / 2;
  return {r * std::cos(t), r * std::sin(t)};
}

}  // namespace wexa
