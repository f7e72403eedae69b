/*
 * Small numeric building blocks: choosing, comparing, clamping, rounding, splitting ranges and
 * looking up tables. Templates in the detail namespace hold the shared logic, and the typed public
 * functions are mostly thin wrappers over them, so a change in a template reaches each number type
 * that uses it. The functions keep no state between calls. Many comparisons are written in a
 * particular direction because that decides what happens to ties and NaN.
 */
#include "core/model/numhelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/checked.h"

namespace wexa {

namespace numhelpers_detail {

template <class T>
T CheckedAdd64(T a, T b) {
  T r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

template <class T>
T CheckedSub64(T a, T b) {
  T r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

// The lowest value has no positive counterpart in its type, so it throws instead of being negated.
template <class T>
T NumCheckedAbs(T a) {
  if (a == std::numeric_limits<T>::min()) throw EIntOverflow();
  return a < 0 ? -a : a;
}

// Returns the value with its sign, not the magnitude. On a tie y wins: -5 and 5 give 5, but 5 and
// -5 give -5.
template <class T>
T LargerMagnitude(T x, T y) {
  using std::abs;
  return abs(x) > abs(y) ? x : y;
}

// Starts from the larger value and lowers it to any smaller positive one: 2 and 7 give 2, -3 and 5
// give 5. When neither is positive the larger remains, so -3 and -1 give -1.
template <class T>
T SmallestPositive(T x, T y) {
  T r = y >= x ? y : x;
  if (x > 0 && x < r) r = x;
  if (y > 0 && y < r) r = y;
  return r;
}

template <class T>
T NumMax3(T a, T b, T c) {
  T r = a;
  if (b > r) r = b;
  if (c > r) r = c;
  return r;
}

// Codes count from 1; any code outside 1..3, also 0 or a negative one, selects the last value.
template <class T>
T NumChoose4(int32_t code, const T& a, const T& b, const T& c, const T& d) {
  switch (code) {
    case 1: return a;
    case 2: return b;
    case 3: return c;
    default: return d;
  }
}

template <class T>
T NumChoose3(int32_t code, const T& a, const T& b, const T& c) {
  switch (code) {
    case 1: return a;
    case 2: return b;
    default: return c;
  }
}

template <class T>
T OfArrayOrDefault(int32_t index, std::span<const T> values, const T& def) {
  // The index counts from 0. The sign is tested before the cast, since a negative index would turn
  // into a huge unsigned one.
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return def;
  return values[static_cast<std::size_t>(index)];
}

// The upper limit is applied last, so it wins when lo lies above hi.
template <class T>
void ClampIntegral(T& v, T lo, T hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
}

template <class T>
void ClampReal(T& v, T lo, T hi) {
  // NaN fails both comparisons and would slip through, so it is tested explicitly and becomes lo.
  if (std::isnan(v) || v < lo) v = lo;
  if (v > hi) v = hi;
}

// Both limits are included; NaN is never within bounds.
template <class T>
bool NumWithinBounds(T v, T lo, T hi) {
  return lo <= v && v <= hi;
}

// Multiplies by 10^decimals with a single constant, as the rounding of texts and files expects.
constexpr double kPowersOfTen[10] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

}  // namespace numhelpers_detail

using namespace numhelpers_detail;

// The division truncates toward zero: 3 and 4 give 3, -3 and 0 give -1.
int32_t GetIntMidpoint(int32_t a, int32_t b) { return CheckedAdd(a, b) / 2; }
double GetDoubleMidpoint(double a, double b) { return (a + b) / 2; }
int32_t GetIntAbsDifference(int32_t a, int32_t b) { return NumCheckedAbs(CheckedSub(a, b)); }
int64_t GetInt64AbsDifference(int64_t a, int64_t b) { return NumCheckedAbs(CheckedSub64(a, b)); }
double GetDoubleAbsDifference(double a, double b) { return std::abs(a - b); }
// The step that leads from a toward b: 1 upward, -1 downward, 0 when they are equal.
int32_t GetStepDirection(int32_t a, int32_t b) { return a < b ? 1 : (a > b ? -1 : 0); }
// Zero counts as positive, so the result is never 0; NaN gives -1.
int32_t GetSignOfDouble(double x) { return x >= 0 ? 1 : -1; }

double GetLargerMagnitude(double x, double y) { return LargerMagnitude(x, y); }
long double GetLargerMagnitudeExtended(long double x, long double y) { return LargerMagnitude(x, y); }
double GetLargestMagnitude3(double x, double y, double z) {
  return GetLargerMagnitude(GetLargerMagnitude(x, y), z);
}
double GetSmallestPositive(double x, double y) { return SmallestPositive(x, y); }
long double GetSmallestPositiveExtended(long double x, long double y) { return SmallestPositive(x, y); }
// Works as the two-value form: -1, 4 and 2 start at 4 and end at 2; without a positive value the
// largest is returned.
double GetSmallestPositive3(double a, double b, double c) {
  double r = NumMax3(a, b, c);
  for (double v : {a, b, c})
    if (v > 0 && v < r) r = v;
  return r;
}
int32_t GetMin3Int(int32_t a, int32_t b, int32_t c) { return std::min({a, b, c}); }
double GetMin3Double(double a, double b, double c) {
  double r = a;
  if (b < r) r = b;
  if (c < r) r = c;
  return r;
}
int32_t GetMax3Int(int32_t a, int32_t b, int32_t c) { return NumMax3(a, b, c); }
float GetMax3Single(float a, float b, float c) { return NumMax3(a, b, c); }
double GetMax3Double(double a, double b, double c) { return NumMax3(a, b, c); }
long double GetMax3Extended(long double a, long double b, long double c) { return NumMax3(a, b, c); }
// Returns 1, 2 or 3. Among equal largest values the first wins: 5, 5, 1 gives 1 and 2, 5, 5 gives
// 2.
int32_t GetIndexOfLargest3(double a, double b, double c) {
  if (a >= b && a >= c) return 1;
  if (b > a && b >= c) return 2;
  return 3;
}

bool AreThreeFlagsEqual(bool a, bool b, bool c) { return b == a && c == a; }
bool AreThreeDoublesEqual(double a, double b, double c) { return a == b && a == c; }
// The difference is taken relative to the larger magnitude: 90 and 100 give 0.1. Values of
// opposite sign can reach 2. Two zeros are handled apart to avoid 0/0.
double GetRelativeDifference(double x, double y) {
  const double m = std::max(std::abs(x), std::abs(y));
  if (m == 0) return 0;
  return std::abs(x - y) / m;
}
// The comparison is strict, so with a tolerance of 0 even identical values do not count as equal.
bool IsRelativelyEqual(double x, double y, double tol) { return GetRelativeDifference(x, y) < tol; }
// All three pairs are needed, because closeness does not carry over: with tolerance 0.1, 100 is
// close to both 92 and 108, but those two differ by 16/108, about 0.148.
bool AreThreeRelativelyEqual(double a, double b, double c, double tol) {
  return IsRelativelyEqual(a, b, tol) && IsRelativelyEqual(a, c, tol) && IsRelativelyEqual(b, c, tol);
}
// The match is exact, without tolerance; a NaN marker therefore never matches.
double ReplaceIfEqual(double value, double marker, double replacement) {
  return value == marker ? replacement : value;
}
bool IsExactlyOneOfThree(bool a, bool b, bool c) { return int(a) + int(b) + int(c) == 1; }

void SwapBytes(uint8_t& a, uint8_t& b) { std::swap(a, b); }
void SwapShortInts(int8_t& a, int8_t& b) { std::swap(a, b); }
void SwapInts(int32_t& a, int32_t& b) { std::swap(a, b); }
void SwapDoubles(double& a, double& b) { std::swap(a, b); }

int32_t ChooseIntByCode3(int32_t code, int32_t a, int32_t b, int32_t c) { return NumChoose3(code, a, b, c); }
double ChooseDoubleByCode3(int32_t code, double a, double b, double c) { return NumChoose3(code, a, b, c); }
std::string ChooseStringByCode3(int32_t code, const std::string& a, const std::string& b, const std::string& c) {
  return NumChoose3(code, a, b, c);
}
uint8_t ChooseByteByCode4(int32_t code, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return NumChoose4(code, a, b, c, d);
}
int32_t ChooseIntByCode4(int32_t code, int32_t a, int32_t b, int32_t c, int32_t d) {
  return NumChoose4(code, a, b, c, d);
}
double ChooseDoubleByCode4(int32_t code, double a, double b, double c, double d) {
  return NumChoose4(code, a, b, c, d);
}
long double ChooseExtendedByCode4(int32_t code, long double a, long double b, long double c, long double d) {
  return NumChoose4(code, a, b, c, d);
}
std::string ChooseStringByCode4(int32_t code, const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d) {
  return NumChoose4(code, a, b, c, d);
}
uint8_t GetByteOfArrayOrDefault(int32_t index, std::span<const uint8_t> values, uint8_t def) {
  return OfArrayOrDefault(index, values, def);
}
int32_t GetIntOfArrayOrDefault(int32_t index, std::span<const int32_t> values, int32_t def) {
  return OfArrayOrDefault(index, values, def);
}
std::string GetStringOfArrayOrDefault(int32_t index, std::span<const std::string> values, const std::string& def) {
  return OfArrayOrDefault(index, values, def);
}
uint8_t ChooseByteByFlag(bool flag, uint8_t a, uint8_t b) { return flag ? a : b; }
int32_t ChooseIntByFlag(bool flag, int32_t a, int32_t b) { return flag ? a : b; }
double ChooseDoubleByFlag(bool flag, double a, double b) { return flag ? a : b; }
long double ChooseExtendedByFlag(bool flag, long double a, long double b) { return flag ? a : b; }
std::string ChooseStringByFlag(bool flag, const std::string& a, const std::string& b) { return flag ? a : b; }

void ClampByteInPlace(uint8_t& v, uint8_t lo, uint8_t hi) { ClampIntegral(v, lo, hi); }
void ClampIntInPlace(int32_t& v, int32_t lo, int32_t hi) { ClampIntegral(v, lo, hi); }
void ClampSmallIntInPlace(int16_t& v, int16_t lo, int16_t hi) { ClampIntegral(v, lo, hi); }
void ClampInt64InPlace(int64_t& v, int64_t lo, int64_t hi) { ClampIntegral(v, lo, hi); }
void ClampSingleInPlace(float& v, float lo, float hi) { ClampReal(v, lo, hi); }
void ClampDoubleInPlace(double& v, double lo, double hi) { ClampReal(v, lo, hi); }
void ClampExtendedInPlace(long double& v, long double lo, long double hi) { ClampReal(v, lo, hi); }
int32_t ClampInt(int32_t v, int32_t lo, int32_t hi) {
  ClampIntegral(v, lo, hi);
  return v;
}
int64_t ClampInt64(int64_t v, int64_t lo, int64_t hi) {
  ClampIntegral(v, lo, hi);
  return v;
}
long double ClampExtended(long double v, long double lo, long double hi) {
  ClampReal(v, lo, hi);
  return v;
}
void ZeroIfNegative(double& x) {
  // The negated test also turns NaN into 0.
  if (!(x >= 0)) x = 0;
}
bool IsByteWithinBounds(uint8_t v, uint8_t lo, uint8_t hi) { return NumWithinBounds(v, lo, hi); }
bool IsIntWithinBounds(int32_t v, int32_t lo, int32_t hi) { return NumWithinBounds(v, lo, hi); }
bool IsInt64WithinBounds(int64_t v, int64_t lo, int64_t hi) { return NumWithinBounds(v, lo, hi); }
bool IsDoubleWithinBounds(double v, double lo, double hi) { return NumWithinBounds(v, lo, hi); }
bool IsExtendedWithinBounds(long double v, long double lo, long double hi) { return NumWithinBounds(v, lo, hi); }

int32_t SumIntArray(std::span<const int32_t> values) {
  int32_t sum = 0;
  for (int32_t v : values) sum = CheckedAdd(sum, v);
  return sum;
}
bool AnyBooleanTrue(std::span<const bool> values) {
  return std::any_of(values.begin(), values.end(), [](bool b) { return b; });
}
// Values 1, 2, 3 with weights 1, 1, 2 give 9/4 = 2.25. When the weights sum to 0 there is no mean:
// the common value is returned if all three are equal, otherwise 0.
double GetWeightedMean3(double x1, double x2, double x3, double w1, double w2, double w3) {
  const double w = w1 + w2 + w3;
  if (w == 0) return (x1 == x2 && x1 == x3) ? x1 : 0.0;
  return (x1 * w1 + x2 * w2 + x3 * w3) / w;
}
// Adding b - 1 before the truncating division moves a non-multiple up: for a = 7 and b = 3, 9/3 =
// 3 gives 9, while a = 6 gives 8/3 = 2 and stays 6.
int32_t RoundUpToMultiple(int32_t a, int32_t b) {
  return CheckedMul(CheckedDiv(CheckedSub(CheckedAdd(a, b), 1), b), b);
}
int64_t CeilToInt64(double x) {
  // 2^63 is exactly representable; every double below it converts without overflow.
  int64_t n = RoundHalfEven<int64_t>(x);
  // Rounding to nearest may have gone down, and then one is added: 2.3 rounds to 2 and becomes 3,
  // whereas 2.7 is already 3.
  if (static_cast<double>(n) < x) n = CheckedAdd64(n, int64_t{1});
  return n;
}
// Halves go to the even multiple: 5 with step 2 is 2.5 steps, rounded to 2, giving 4. The step
// must not be 0.
double RoundToMultiple(double x, double step) { return step * RoundHalfEvenValue(x / step); }
// The number of steps passes through a 64-bit integer, so x / step has to fit in one.
double CeilToMultiple(double x, double step) { return step * static_cast<double>(CeilToInt64(x / step)); }
// 250 gives 100. A negative x is mirrored through the partner function, because rounding down
// means a larger magnitude there: -250 gives -1000. The partner then gets a positive value, so the
// recursion stops after one step.
double FloorToPowerOfTen(double x) {
  if (x > 0) return std::pow(10.0, std::floor(std::log10(x)));
  if (x == 0) return 0;
  return -CeilToPowerOfTen(-x);
}
// The mirror image of FloorToPowerOfTen: 250 gives 1000 and -250 gives -100.
double CeilToPowerOfTen(double x) {
  if (x > 0) return std::pow(10.0, std::ceil(std::log10(x)));
  if (x == 0) return 0;
  return -FloorToPowerOfTen(-x);
}
double RoundToDecimalPlaces(uint8_t decimals, double x) {
  // The table of powers ends at 9 decimals. The negated comparison returns NaN unchanged, along
  // with values of 1e10 and beyond.
  if (decimals > 9 || !(std::abs(x) < 1e10)) return x;
  const double p = kPowersOfTen[decimals];
  const double scaled = decimals == 0 ? x : x * p;
  // Rounding the double itself gives the same integer as going through 64 bits,
  // without overflowing where abs(x) * 10^decimals passes 2^63.
  const double r = RoundHalfEvenValue(scaled);
  return decimals == 0 ? r : r / p;
}
// Translates significant digits into decimal places. 123.456 with 4 digits has k = 2 and d = 1,
// giving 123.5; 0.0123 with 2 digits has k = -1 and d = 3, giving 0.012.
double RoundToSignificantDigits(uint8_t digits, double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double a = std::abs(x);
  const int32_t k = static_cast<int32_t>(std::trunc(std::log10(a)));
  // Truncating the logarithm goes toward zero, so k is one less than the number of digits before
  // the point for a >= 1, but counts the zeros after the point below 1; hence the two formulas.
  int32_t d = a >= 1 ? int32_t{digits} - k - 1 : int32_t{digits} - k;
  // Digits before the point are not rounded away: 12345.6 with 2 digits gives 12346.
  if (d < 0) d = 0;
  if (d > 9) return x;
  return RoundToDecimalPlaces(static_cast<uint8_t>(d), x);
}
// Cuts lo..hi, both included, into pieces of equal size rounded up, numbered from 1; the last may
// be shorter. 1..10 in 3 parts gives 1..4, 5..8 and 9..10. Rounding up can use up the range early:
// 1..4 in 3 parts gives 1..2 and 3..4, and piece 3 returns false. On false first and last are
// untouched.
bool GetPartRange(int32_t lo, int32_t hi, int32_t parts, int32_t index, int32_t& first, int32_t& last) {
  // No piece of an empty range, no piece 0 or below, no division into 0 or fewer parts.
  if (parts <= 0 || index < 1 || hi < lo) return false;
  // The count is taken in double and the bounds below in 64 bits, because hi - lo + 1 can exceed
  // 32 bits.
  const int64_t size = CeilToInt64((static_cast<double>(hi) - static_cast<double>(lo) + 1.0) / parts);
  const int64_t f = int64_t{lo} + size * (int64_t{index} - 1);
  if (f > hi) return false;
  int64_t l = f + size - 1;
  if (l > hi) l = hi;
  first = static_cast<int32_t>(f);
  last = static_cast<int32_t>(l);
  return true;
}
// Interpolates linearly between the neighbouring points and holds the end values outside the
// table. Points (1, 10) and (3, 20) give 15 at x = 2, 10 below 1 and 20 above 3. The table may be
// unsorted, since a copy is sorted; surplus y values are ignored.
double InterpolateInTable(std::span<const double> xsIn, std::span<const double> ysIn, double x) {
  if (ysIn.size() < xsIn.size()) throw std::out_of_range("interpolation table: fewer y values than x values");
  const std::size_t n = xsIn.size();
  std::vector<double> xs(xsIn.begin(), xsIn.end());
  std::vector<double> ys(ysIn.begin(), ysIn.begin() + static_cast<std::ptrdiff_t>(n));
  // A pair of two zeros marks an unused slot, so a point at (0, 0) takes no part in the
  // interpolation.
  auto empty = [&](std::size_t i) { return xs[i] == 0 && ys[i] == 0; };
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (empty(j)) continue;
      // An empty slot gives way to any filled pair, which moves the unused slots to the end.
      if (empty(i) || xs[j] < xs[i]) {
        std::swap(xs[i], xs[j]);
        std::swap(ys[i], ys[j]);
      }
    }
  // After the sort the filled pairs come first, in ascending x.
  std::size_t count = 0;
  while (count < n && !empty(count)) ++count;
  // Also keeps count - 1 below from wrapping around.
  if (count == 0) return 0;
  const std::size_t last = count - 1;
  // Exact hits go first. After this loop no x in the table equals the one sought, so the two
  // neighbours used below differ and the division is never by zero, even with duplicate x values.
  for (std::size_t i = 0; i <= last; ++i)
    if (xs[i] == x) return ys[i];
  for (std::size_t i = 0; i <= last; ++i) {
    if (xs[i] > x) {
      if (i == 0) return ys[0];
      return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
    }
  }
  return ys[last];
}

}  // namespace wexa
