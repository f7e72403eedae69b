// Small stateless numeric helpers used throughout the program: midpoints,
// choosing by code or flag, clamping, tolerant comparison, rounding and table lookup.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wexa {

// Midpoints and differences. The integer versions throw EIntOverflow (platform/checked.h)
// when an intermediate result does not fit its type.
int32_t GetIntMidpoint(int32_t a, int32_t b);
double GetDoubleMidpoint(double a, double b);
int32_t GetIntAbsDifference(int32_t a, int32_t b);
int64_t GetInt64AbsDifference(int64_t a, int64_t b);
double GetDoubleAbsDifference(double a, double b);
int32_t GetStepDirection(int32_t a, int32_t b);
int32_t GetSignOfDouble(double x);

// Magnitude, minimum and maximum. On equal magnitudes the later argument wins.
double GetLargerMagnitude(double x, double y);
long double GetLargerMagnitudeExtended(long double x, long double y);
double GetLargestMagnitude3(double x, double y, double z);
// The smallest value above 0; when none is, the largest of the values.
double GetSmallestPositive(double x, double y);
long double GetSmallestPositiveExtended(long double x, long double y);
double GetSmallestPositive3(double a, double b, double c);
int32_t GetMin3Int(int32_t a, int32_t b, int32_t c);
double GetMin3Double(double a, double b, double c);
int32_t GetMax3Int(int32_t a, int32_t b, int32_t c);
float GetMax3Single(float a, float b, float c);
double GetMax3Double(double a, double b, double c);
long double GetMax3Extended(long double a, long double b, long double c);
// 1, 2 or 3; equal values go to the lower position.
int32_t GetIndexOfLargest3(double a, double b, double c);

// Equality and tolerance.
bool AreThreeFlagsEqual(bool a, bool b, bool c);
bool AreThreeDoublesEqual(double a, double b, double c);
// abs(x - y) / max(abs(x), abs(y)); 0 when both are 0.
double GetRelativeDifference(double x, double y);
bool IsRelativelyEqual(double x, double y, double tol);
bool AreThreeRelativelyEqual(double a, double b, double c, double tol);
double ReplaceIfEqual(double value, double marker, double replacement);
bool IsExactlyOneOfThree(bool a, bool b, bool c);

void SwapBytes(uint8_t& a, uint8_t& b);
void SwapShortInts(int8_t& a, int8_t& b);
void SwapInts(int32_t& a, int32_t& b);
void SwapDoubles(double& a, double& b);

// Choosing: code 1, 2 (, 3) pick the first values, every other code the last one.
int32_t ChooseIntByCode3(int32_t code, int32_t a, int32_t b, int32_t c);
double ChooseDoubleByCode3(int32_t code, double a, double b, double c);
std::string ChooseStringByCode3(int32_t code, const std::string& a, const std::string& b, const std::string& c);
uint8_t ChooseByteByCode4(int32_t code, uint8_t a, uint8_t b, uint8_t c, uint8_t d);
int32_t ChooseIntByCode4(int32_t code, int32_t a, int32_t b, int32_t c, int32_t d);
double ChooseDoubleByCode4(int32_t code, double a, double b, double c, double d);
long double ChooseExtendedByCode4(int32_t code, long double a, long double b, long double c, long double d);
std::string ChooseStringByCode4(int32_t code, const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d);
// values[index] when 0 <= index < size, else the default.
uint8_t GetByteOfArrayOrDefault(int32_t index, std::span<const uint8_t> values, uint8_t def);
int32_t GetIntOfArrayOrDefault(int32_t index, std::span<const int32_t> values, int32_t def);
std::string GetStringOfArrayOrDefault(int32_t index, std::span<const std::string> values, const std::string& def);
uint8_t ChooseByteByFlag(bool flag, uint8_t a, uint8_t b);
int32_t ChooseIntByFlag(bool flag, int32_t a, int32_t b);
double ChooseDoubleByFlag(bool flag, double a, double b);
long double ChooseExtendedByFlag(bool flag, long double a, long double b);
std::string ChooseStringByFlag(bool flag, const std::string& a, const std::string& b);

// Clamping: v is first raised to lo, then lowered to hi (so lo > hi gives hi).
// The real versions also set a value that is not a number to lo first.
void ClampByteInPlace(uint8_t& v, uint8_t lo, uint8_t hi);
void ClampIntInPlace(int32_t& v, int32_t lo, int32_t hi);
void ClampSmallIntInPlace(int16_t& v, int16_t lo, int16_t hi);
void ClampInt64InPlace(int64_t& v, int64_t lo, int64_t hi);
void ClampSingleInPlace(float& v, float lo, float hi);
void ClampDoubleInPlace(double& v, double lo, double hi);
void ClampExtendedInPlace(long double& v, long double lo, long double hi);
int32_t ClampInt(int32_t v, int32_t lo, int32_t hi);
int64_t ClampInt64(int64_t v, int64_t lo, int64_t hi);
long double ClampExtended(long double v, long double lo, long double hi);
// Sets x to 0 unless x >= 0 (not-a-number included).
void ZeroIfNegative(double& x);
// lo <= v <= hi, both bounds included.
bool IsByteWithinBounds(uint8_t v, uint8_t lo, uint8_t hi);
bool IsIntWithinBounds(int32_t v, int32_t lo, int32_t hi);
bool IsInt64WithinBounds(int64_t v, int64_t lo, int64_t hi);
bool IsDoubleWithinBounds(double v, double lo, double hi);
bool IsExtendedWithinBounds(long double v, long double lo, long double hi);

// Sums, means and steps.
int32_t SumIntArray(std::span<const int32_t> values);  // EIntOverflow on overflow
bool AnyBooleanTrue(std::span<const bool> values);
// The weighted mean; with weights summing to exactly 0: x1 when the three values are equal, else 0.
double GetWeightedMean3(double x1, double x2, double x3, double w1, double w2, double w3);
// a rounded up to a multiple of b (a >= 0, b > 0); EIntOverflow on overflow, EWexaError for b = 0.
int32_t RoundUpToMultiple(int32_t a, int32_t b);
// The smallest integer not below x; ERangeError when x is not a number or beyond 64 bits.
int64_t CeilToInt64(double x);
double RoundToMultiple(double x, double step);
double CeilToMultiple(double x, double step);
double FloorToPowerOfTen(double x);
double CeilToPowerOfTen(double x);
// Rounds halves to even; more than 9 decimals or abs(x) >= 1e10 leave x unchanged.
double RoundToDecimalPlaces(uint8_t decimals, double x);
// Never rounds to the left of the decimal point (1234 to 3 digits stays 1234).
double RoundToSignificantDigits(uint8_t digits, double x);
// Piece index (from 1) of lo..hi divided into parts equal pieces; false when that piece does not exist.
bool GetPartRange(int32_t lo, int32_t hi, int32_t parts, int32_t index, int32_t& first, int32_t& last);
// Lookup with linear interpolation in a table of (x, y) pairs; a pair with both values exactly 0 is
// empty. Outside the table's range the nearest end value is returned; no pair at all gives 0.
// ys must be at least as long as xs (std::out_of_range otherwise).
double InterpolateInTable(std::span<const double> xs, std::span<const double> ys, double x);

}  // namespace wexa
