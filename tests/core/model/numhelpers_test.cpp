/*
 * Fixes the edge behaviour of small numeric helpers: integer arithmetic that throws instead of
 * wrapping, tie rules, clamping, rounding, splitting a range into parts and interpolating in a
 * table. Most tests run literal cases through one helper or a few related ones, with expected
 * values that can be checked by hand. The tests share nothing but three constants, so they can run
 * in any order. Many cases sit right on a boundary, such as equal arguments, zero, not-a-number or
 * the ends of the integer range, because callers can depend on the exact outcome there.
 */
#include "core/model/numhelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/checked.h"

namespace wexa {
namespace {

constexpr double kNumNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kNumMaxInt = std::numeric_limits<int32_t>::max();
// Has no positive counterpart in 32 bits, which makes it the input that breaks a plain absolute
// difference.
constexpr int32_t kNumMinInt = std::numeric_limits<int32_t>::min();

TEST(NumHelpers, MidpointsAndDifferencesTruncateAndRefuseToOverflow) {
  EXPECT_EQ(GetIntMidpoint(1, 4), 2);
  EXPECT_EQ(GetIntMidpoint(-1, -4), -2);  // toward zero, not down
  EXPECT_EQ(GetIntAbsDifference(-5, 7), 12);
  EXPECT_EQ(GetStepDirection(3, 3), 0);
  EXPECT_EQ(GetStepDirection(3, 4), 1);
  EXPECT_EQ(GetStepDirection(4, 3), -1);
  // Zero counts as positive here, unlike GetStepDirection, which has a separate 0 for equal
  // arguments.
  EXPECT_EQ(GetSignOfDouble(0.0), 1);
  EXPECT_EQ(GetSignOfDouble(-1e-300), -1);
  EXPECT_THROW(GetIntMidpoint(kNumMaxInt, 1), EIntOverflow);
  EXPECT_THROW(GetIntAbsDifference(kNumMinInt, 1), EIntOverflow);
  // The difference would be 2147483648, one more than an int32_t can hold.
  EXPECT_THROW(GetIntAbsDifference(0, kNumMinInt), EIntOverflow);
  EXPECT_THROW(GetInt64AbsDifference(std::numeric_limits<int64_t>::min(), 1), EIntOverflow);
}

TEST(NumHelpers, MagnitudeAndSmallestPositiveFollowTheirTieRules) {
  struct Case {
    double x, y, larger, smallestPositive;
  };
  const Case cases[] = {
      {-3, 3, 3, 3},     // equal magnitudes: the later argument
      {-4, 3, -4, 3},
      {-1, 2, 2, 2},
      {3, 5, 5, 3},
      {-1, -2, -2, -1},  // none positive: the larger of the two
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLargerMagnitude(c.x, c.y), c.larger) << c.x << ", " << c.y;
    EXPECT_EQ(GetSmallestPositive(c.x, c.y), c.smallestPositive) << c.x << ", " << c.y;
    EXPECT_EQ(GetSmallestPositiveExtended(c.x, c.y), c.smallestPositive);
  }
  EXPECT_EQ(GetLargestMagnitude3(2, -2, 2), 2);
  EXPECT_EQ(GetLargestMagnitude3(2, -3, 3), 3);
  EXPECT_EQ(GetSmallestPositive3(-1, 4, 2), 2);
  EXPECT_EQ(GetSmallestPositive3(-1, -5, -3), -1);
  // The index is 1-based and a tie goes to the earliest position, the opposite of the magnitude
  // helpers above, where the later argument wins.
  EXPECT_EQ(GetIndexOfLargest3(5, 5, 1), 1);
  EXPECT_EQ(GetIndexOfLargest3(1, 5, 5), 2);
  EXPECT_EQ(GetIndexOfLargest3(1, 2, 5), 3);
  EXPECT_EQ(GetMin3Double(2, -1, 0), -1);
  EXPECT_EQ(GetMax3Int(2, 9, 0), 9);
}

TEST(NumHelpers, RelativeToleranceTreatsZeroApart) {
  EXPECT_TRUE(IsRelativelyEqual(0, 0, 1e-6));
  EXPECT_FALSE(IsRelativelyEqual(0, 1e-20, 0.5));  // exactly one zero differs by 1
  // The difference of 0.00001 on 100 is about 1e-7 relative, inside the tolerance; the next line's
  // 0.001 is about 1e-5 and falls outside.
  EXPECT_TRUE(IsRelativelyEqual(100, 100.00001, 1e-6));
  EXPECT_FALSE(IsRelativelyEqual(100, 100.001, 1e-6));
  EXPECT_DOUBLE_EQ(GetRelativeDifference(-2, 2), 2.0);
  EXPECT_TRUE(AreThreeRelativelyEqual(1, 1.0000001, 0.9999999, 1e-6));
  EXPECT_FALSE(AreThreeRelativelyEqual(1, 1, 1.1, 1e-6));
  // Not-a-number compares unequal even to itself, so three of them are not equal.
  EXPECT_FALSE(AreThreeDoublesEqual(kNumNaN, kNumNaN, kNumNaN));
  EXPECT_TRUE(AreThreeFlagsEqual(false, false, false));
  EXPECT_FALSE(AreThreeFlagsEqual(true, true, false));
  EXPECT_TRUE(IsExactlyOneOfThree(false, true, false));
  EXPECT_FALSE(IsExactlyOneOfThree(true, true, false));
  EXPECT_EQ(ReplaceIfEqual(-1, -1, 7), 7);
  EXPECT_EQ(ReplaceIfEqual(-1.5, -1, 7), -1.5);
}

TEST(NumHelpers, ChoosingByCodeFallsBackToTheLastValue) {
  // Codes count from 1, so 4 picks the last value by right, while 0, 7 and -1 reach it as the
  // fallback.
  for (int32_t code : {0, 4, 7, -1}) EXPECT_EQ(ChooseIntByCode4(code, 10, 20, 30, 40), 40) << code;
  EXPECT_EQ(ChooseIntByCode4(3, 10, 20, 30, 40), 30);
  EXPECT_EQ(ChooseIntByCode3(3, 10, 20, 30), 30);
  EXPECT_EQ(ChooseStringByCode3(2, "a", "b", "c"), "b");
  // The page rule of the object dialogs: option value + 1 as code.
  for (bool filled : {false, true}) {
    EXPECT_EQ(ChooseByteByCode4(0 + 1, false, filled, true, false), 0);
    EXPECT_EQ(ChooseByteByCode4(1 + 1, false, filled, true, false), filled);
    EXPECT_EQ(ChooseByteByCode4(2 + 1, false, filled, true, false), 1);
  }
  // Unlike the choosers, this lookup counts from 0: index 2 is the last element, and index 3
  // already gives the default.
  const std::array<int32_t, 3> values{5, 6, 7};
  EXPECT_EQ(GetIntOfArrayOrDefault(2, values, -1), 7);
  EXPECT_EQ(GetIntOfArrayOrDefault(3, values, -1), -1);
  EXPECT_EQ(GetIntOfArrayOrDefault(-1, values, -1), -1);
  EXPECT_EQ(ChooseStringByFlag(false, "x", "y"), "y");
}

TEST(NumHelpers, ClampingRaisesFirstThenLowers) {
  int32_t v = 5;
  // With crossed bounds the upper one wins: 5 is raised to 10 and then lowered to 3.
  ClampIntInPlace(v, 10, 3);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(ClampInt(-4, 0, 9), 0);
  EXPECT_EQ(ClampInt64(40, 0, 9), 9);
  double d = kNumNaN;
  ClampDoubleInPlace(d, 1, 2);
  EXPECT_EQ(d, 1);
  d = kNumNaN;
  ClampDoubleInPlace(d, 3, 2);  // not a number becomes lo, then the usual lowering
  EXPECT_EQ(d, 2);
  float f = 7;
  ClampSingleInPlace(f, 0, 6.5f);
  EXPECT_EQ(f, 6.5f);
  // Not-a-number ends up as 0 too, although it is not below zero in a comparison.
  d = kNumNaN;
  ZeroIfNegative(d);
  EXPECT_EQ(d, 0);
  d = -0.5;
  ZeroIfNegative(d);
  EXPECT_EQ(d, 0);
  EXPECT_TRUE(IsDoubleWithinBounds(2, 2, 3));
  EXPECT_TRUE(IsIntWithinBounds(3, 2, 3));
  EXPECT_FALSE(IsIntWithinBounds(4, 2, 3));
}

TEST(NumHelpers, SumsMeansAndMultiples) {
  const std::vector<int32_t> ok{1, 2, 3};
  EXPECT_EQ(SumIntArray(ok), 6);
  const std::vector<int32_t> big{kNumMaxInt, 1};
  EXPECT_THROW(SumIntArray(big), EIntOverflow);
  const std::array<bool, 3> none{false, false, false};
  const std::array<bool, 3> one{false, true, false};
  EXPECT_FALSE(AnyBooleanTrue(none));
  EXPECT_TRUE(AnyBooleanTrue(one));
  // Weights that add up to 0 leave nothing to divide by. Equal values are then returned as they
  // are, and differing ones give 0, as the next line shows.
  EXPECT_EQ(GetWeightedMean3(2, 2, 2, 0, 0, 0), 2);
  EXPECT_EQ(GetWeightedMean3(1, 2, 3, 0, 0, 0), 0);
  // (1*1 + 2*1 + 3*2) / 4 = 2.25.
  EXPECT_EQ(GetWeightedMean3(1, 2, 3, 1, 1, 2), 2.25);
  EXPECT_EQ(RoundUpToMultiple(10, 4), 12);
  EXPECT_EQ(RoundUpToMultiple(12, 4), 12);
  // The next multiple of 4 would be 2147483648, which no longer fits.
  EXPECT_THROW(RoundUpToMultiple(kNumMaxInt, 4), EIntOverflow);
  EXPECT_THROW(RoundUpToMultiple(3, 0), EWexaError);
}

TEST(NumHelpers, CeilingsAndPowersOfTen) {
  struct Case {
    double x;
    int64_t ceil;
  };
  for (const Case& c : {Case{2.5, 3}, Case{2.0, 2}, Case{-2.5, -2}, Case{3.5, 4}, Case{-0.2, 0}, Case{0.2, 1}})
    EXPECT_EQ(CeilToInt64(c.x), c.ceil) << c.x;
  // Neither not-a-number nor 1e300 has an int64_t value, so both throw instead of being converted.
  EXPECT_THROW(CeilToInt64(kNumNaN), ERangeError);
  EXPECT_THROW(CeilToInt64(1e300), ERangeError);
  // 7.5 / 5 = 1.5 rounds to the even 2, hence 10.
  EXPECT_EQ(RoundToMultiple(7.5, 5), 10);
  EXPECT_EQ(RoundToMultiple(12.5, 5), 10);  // 2.5 goes to the even 2
  EXPECT_EQ(CeilToMultiple(10.1, 5), 15);
  EXPECT_EQ(FloorToPowerOfTen(345), 100);
  EXPECT_EQ(CeilToPowerOfTen(345), 1000);
  // Floor and ceiling follow the number line, not the magnitude: -1000 lies below -345, and -100
  // above it.
  EXPECT_EQ(FloorToPowerOfTen(-345), -1000);
  EXPECT_EQ(CeilToPowerOfTen(-345), -100);
  EXPECT_EQ(FloorToPowerOfTen(0), 0);
  EXPECT_DOUBLE_EQ(FloorToPowerOfTen(0.05), 0.01);
}

TEST(NumHelpers, RoundingToDecimalsAndSignificantDigits) {
  struct Case {
    int digits;
    double x, decimals, significant;
  };
  // For significant digits the number of decimals follows from the size of x: 0.0123456 needs four
  // decimals to show three digits, 12.3456 only one.
  const Case cases[] = {
      {1, 0.25, 0.2, 0.2},  // 2.5 rounds to the even 2
      {3, 0.0123456, 0.012, 0.0123},
      {3, 12.3456, 12.346, 12.3},
      {3, 1234, 1234, 1234},  // never left of the decimal point
      {3, 0, 0, 0},
      {10, 1.23456, 1.23456, 1.23456},
      {2, -1.2351, -1.24, -1.2},
  };
  for (const Case& c : cases) {
    // The table keeps digits as an int because a uint8_t would be streamed as a character in the
    // failure message.
    const auto n = static_cast<uint8_t>(c.digits);
    EXPECT_DOUBLE_EQ(RoundToDecimalPlaces(n, c.x), c.decimals) << c.digits << " " << c.x;
    EXPECT_DOUBLE_EQ(RoundToSignificantDigits(n, c.x), c.significant) << c.digits << " " << c.x;
  }
  EXPECT_EQ(RoundToDecimalPlaces(2, 2e10), 2e10);             // too large to round
  // Scaled by 1e9 this would be about 9.88e18, beyond the int64_t limit of about 9.22e18, so the
  // value must come back unchanged.
  EXPECT_DOUBLE_EQ(RoundToDecimalPlaces(9, 9.87654321e9), 9.87654321e9);  // no 64-bit overflow
  // Tiny values ask for more than 9 decimals and stay as they are.
  EXPECT_EQ(RoundToSignificantDigits(3, 1.23456e-257), 1.23456e-257);
  EXPECT_TRUE(std::isnan(RoundToSignificantDigits(3, kNumNaN)));
}

TEST(NumHelpers, PartRangesCoverTheRangeOnce) {
  struct Case {
    int32_t lo, hi, parts, index;
    bool exists;
    int32_t first, last;
  };
  // Ten values in three parts gives a part size of 4, rounded up, so the last part is shorter:
  // 1-4, 5-8, 9-10. Parts count from 1, and a part that would start past the end does not exist.
  // The last case spans 2^32 values, a count that itself does not fit 32 bits.
  const Case cases[] = {
      {1, 10, 3, 1, true, 1, 4},    {1, 10, 3, 2, true, 5, 8}, {1, 10, 3, 3, true, 9, 10},
      {1, 10, 3, 4, false, 0, 0},   {1, 10, 0, 1, false, 0, 0}, {5, 5, 4, 1, true, 5, 5},
      {5, 5, 4, 2, false, 0, 0},    {1, 10, 3, 0, false, 0, 0}, {10, 1, 3, 6, false, 0, 0},
      {kNumMinInt, kNumMaxInt, 2, 2, true, 0, kNumMaxInt},
  };
  for (const Case& c : cases) {
    int32_t first = 0, last = 0;
    EXPECT_EQ(GetPartRange(c.lo, c.hi, c.parts, c.index, first, last), c.exists)
        << c.lo << ".." << c.hi << " / " << c.parts << " #" << c.index;
    // The outputs are compared just for existing parts; their content after a false result is left
    // open.
    if (c.exists) {
      EXPECT_EQ(first, c.first);
      EXPECT_EQ(last, c.last);
    }
  }
}

TEST(NumHelpers, TableInterpolationSkipsEmptyPairsAndDoesNotExtrapolate) {
  // The pair (0, 0) counts as empty and the rest is used in order of x: (10, 100), (20, 200). So
  // 15 gives 150, while 5 gives the first y, 100, and not the 50 that a point at the origin would
  // produce.
  const std::vector<double> xs{0, 20, 10};
  const std::vector<double> ys{0, 200, 100};
  struct Case {
    double x, y;
  };
  for (const Case& c : {Case{15, 150}, Case{25, 200}, Case{5, 100}, Case{10, 100}, Case{20, 200}})
    EXPECT_DOUBLE_EQ(InterpolateInTable(xs, ys, c.x), c.y) << c.x;
  EXPECT_EQ(xs, (std::vector<double>{0, 20, 10}));  // the caller's table is untouched
  // An empty pair in the middle moves to the end; a real point at x = 0 stays.
  const std::vector<double> xs2{5, 0, 0, 1};
  // Without the empty pair the points are (0, 3), (1, 10) and (5, 50), so x = 3 gives 10 + 40 *
  // 2/4 = 30.
  const std::vector<double> ys2{50, 0, 3, 10};
  EXPECT_DOUBLE_EQ(InterpolateInTable(xs2, ys2, 0), 3);
  EXPECT_DOUBLE_EQ(InterpolateInTable(xs2, ys2, 3), 30);
  EXPECT_DOUBLE_EQ(InterpolateInTable(xs2, ys2, -1), 3);
  // Fewer ys than xs must throw rather than read past the end.
  const std::vector<double> shortYs{1};
  EXPECT_THROW(InterpolateInTable(xs, shortYs, 1), std::out_of_range);
  // With nothing but empty pairs no point is left, and the result is 0.
  const std::vector<double> zeros{0, 0};
  EXPECT_EQ(InterpolateInTable(zeros, zeros, 1), 0);
}

}  // namespace
}  // namespace wexa
