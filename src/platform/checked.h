// Checked 32-bit arithmetic, narrowing, rounding and truncation: a result that
// does not fit its type throws instead of wrapping around.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/errors.h"

namespace wexa {

// An integer result outside its type's range.
struct EIntOverflow : EWexaError {
  EIntOverflow() : EWexaError("Overloop bij rekenen met gehele getallen") {}
};
// A value that does not fit the type it is put into (also a real that is not a number).
struct ERangeError : EWexaError {
  ERangeError() : EWexaError("Waarde buiten bereik") {}
};

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
inline int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
inline int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
// Integer division toward zero; division by zero throws EWexaError.
inline int32_t CheckedDiv(int32_t a, int32_t b) {
  if (b == 0) throw EWexaError("Deling door nul");
  if (a == std::numeric_limits<int32_t>::min() && b == -1) throw EIntOverflow();
  return a / b;
}
inline int32_t CheckedNeg(int32_t a) { return CheckedSub(0, a); }

// x converted to the integer type To; throws ERangeError when it does not fit.
template <class To, class From>
To NarrowCast(From x) {
  static_assert(std::is_integral_v<To> && std::is_integral_v<From>, "NarrowCast is for integers; use RoundHalfEven or Truncate for reals");
  if (!std::in_range<To>(x)) throw ERangeError();
  return static_cast<To>(x);
}

namespace checked_detail {
// Whether the whole number t (already rounded or truncated) fits T.
template <class T>
bool WholeFits(double t) {
  constexpr int digits = std::numeric_limits<T>::digits;
  const double upper = std::ldexp(1.0, digits);  // exclusive
  const double lower = std::is_signed_v<T> ? -upper : 0.0;
  return t >= lower && t < upper;
}
}  // namespace checked_detail

// x rounded to the nearest whole number, exact halves to the even neighbour;
// independent of the floating-point rounding mode.
inline double RoundHalfEvenValue(double x) {
  if (!std::isfinite(x)) return x;
  double t = std::trunc(x);
  const double f = std::fabs(x - t);  // exact
  if (f > 0.5 || (f == 0.5 && std::fmod(t, 2.0) != 0.0)) t += std::copysign(1.0, x);
  return t;
}

// RoundHalfEvenValue as the integer type T; throws ERangeError for a value that
// does not fit and for a value that is not a finite number.
template <class T = int32_t>
T RoundHalfEven(double x) {
  static_assert(std::is_integral_v<T>);
  if (!std::isfinite(x)) throw ERangeError();
  const double t = RoundHalfEvenValue(x);
  if (!checked_detail::WholeFits<T>(t)) throw ERangeError();
  return static_cast<T>(t);
}

// x cut toward zero as the integer type T; throws like RoundHalfEven.
template <class T = int32_t>
T Truncate(double x) {
  static_assert(std::is_integral_v<T>);
  if (!std::isfinite(x)) throw ERangeError();
  const double t = std::trunc(x);
  if (!checked_detail::WholeFits<T>(t)) throw ERangeError();
  return static_cast<T>(t);
}

}  // namespace wexa
