// The one complex number type of the system: phasors, admittances, impedances.
// Plain value operations only, no shared state.
#pragma once

namespace wexa {

struct TComplex {
  double re;
  double im;
};

inline constexpr TComplex ComplexZero{0.0, 0.0};
inline constexpr TComplex ComplexOne{1.0, 0.0};

constexpr TComplex MakeComplex(double re, double im) { return TComplex{re, im}; }
constexpr TComplex ConjugateComplex(TComplex z) { return {z.re, -z.im}; }
constexpr double GetComplexReal(TComplex z) { return z.re; }
constexpr double GetComplexImag(TComplex z) { return z.im; }
constexpr TComplex AddRealToComplex(TComplex z, double x) { return {z.re + x, z.im}; }
constexpr TComplex AddComplex(TComplex a, TComplex b) { return {a.re + b.re, a.im + b.im}; }
constexpr TComplex SubtractComplex(TComplex a, TComplex b) { return {a.re - b.re, a.im - b.im}; }
constexpr TComplex NegateComplex(TComplex z) { return {-z.re, -z.im}; }
constexpr TComplex ScaleComplex(TComplex z, double f) { return {z.re * f, z.im * f}; }
constexpr TComplex MultiplyComplex(TComplex a, TComplex b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}
constexpr TComplex DivideComplexByReal(TComplex z, double d) { return {z.re / d, z.im / d}; }
// a / b straight from the formula, without rescaling: callers rely on the exact rounding.
constexpr TComplex DivideComplex(TComplex a, TComplex b) {
  const double n = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / n, (a.im * b.re - a.re * b.im) / n};
}
// x / z: x times the conjugate of z over its squared modulus.
constexpr TComplex DivideRealByComplex(TComplex z, double x) {
  const double n = z.re * z.re + z.im * z.im;
  return {x * z.re / n, -x * z.im / n};
}
// |z| as the square root of re² + im², in line: the per-moment loops take it for every object.
inline double GetComplexModulus(TComplex z) { return __builtin_sqrt(z.re * z.re + z.im * z.im); }
// Angle in -pi..+pi; (0,0) gives 0.
double GetComplexArgument(TComplex z);
TComplex ComputeComplexExp(TComplex z);
// Principal root; the root of a negative real lies on the positive imaginary axis.
TComplex ComputeComplexSqrt(TComplex z);
constexpr TComplex SquareComplex(TComplex z) { return {z.re * z.re - z.im * z.im, 2 * z.re * z.im}; }
constexpr bool AreComplexEqual(TComplex a, TComplex b) { return a.re == b.re && a.im == b.im; }

constexpr TComplex operator+(TComplex a, TComplex b) { return {a.re + b.re, a.im + b.im}; }
constexpr TComplex operator+(double x, TComplex b) { return {x + b.re, b.im}; }
constexpr TComplex operator+(TComplex a, double x) { return {a.re + x, a.im}; }
constexpr TComplex operator-(TComplex a, TComplex b) { return {a.re - b.re, a.im - b.im}; }
constexpr TComplex operator-(double x, TComplex b) { return {x - b.re, -b.im}; }
constexpr TComplex operator-(TComplex a, double x) { return {a.re - x, a.im}; }
constexpr TComplex operator-(TComplex a) { return {-a.re, -a.im}; }
constexpr TComplex operator*(TComplex a, TComplex b) { return MultiplyComplex(a, b); }
constexpr TComplex operator*(double x, TComplex b) { return {x * b.re, x * b.im}; }
constexpr TComplex operator*(TComplex a, double x) { return {a.re * x, a.im * x}; }
constexpr TComplex operator/(TComplex a, TComplex b) { return DivideComplex(a, b); }
constexpr TComplex operator/(double x, TComplex b) {
  const double c = x / (b.re * b.re + b.im * b.im);
  return {b.re * c, -c * b.im};
}
constexpr TComplex operator/(TComplex a, double x) { return {a.re / x, a.im / x}; }
inline TComplex& operator+=(TComplex& a, TComplex b) { a = a + b; return a; }
inline TComplex& operator-=(TComplex& a, TComplex b) { a = a - b; return a; }
inline TComplex& operator*=(TComplex& a, TComplex b) { a = a * b; return a; }
inline TComplex& operator*=(TComplex& a, double x) { a = a * x; return a; }

}  // namespace wexa
