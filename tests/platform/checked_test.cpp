/*
 * Pins down the integer and rounding helpers at the edges of their types, where plain C++ would
 * overflow, wrap or be undefined. Arithmetic that leaves the int32_t range must throw
 * EIntOverflow, and conversions that do not fit must throw ERangeError. The rounding cases also
 * fix the order of work: first round or truncate, then test the range.
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace wexa {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Checked, ArithmeticThrowsOnOverflow) {
  EXPECT_EQ(CheckedAdd(kMax - 1, 1), kMax);
  EXPECT_EQ(CheckedSub(kMin + 1, 1), kMin);
  // Just inside: kMin lies 41708 lower. The 65536 * 32768 below is 2^31, one more than kMax.
  EXPECT_EQ(CheckedMul(-46341, 46340), -2147441940);
  EXPECT_EQ(CheckedDiv(-7, 2), -3);
  EXPECT_THROW(CheckedAdd(kMax, 1), EIntOverflow);
  EXPECT_THROW(CheckedSub(kMin, 1), EIntOverflow);
  EXPECT_THROW(CheckedMul(65536, 32768), EIntOverflow);
  // The one quotient that does not fit: 2^31 is kMax + 1.
  EXPECT_THROW(CheckedDiv(kMin, -1), EIntOverflow);
  EXPECT_THROW(CheckedDiv(1, 0), EWexaError);
  EXPECT_THROW(CheckedNeg(kMin), EIntOverflow);
}

TEST(Checked, NarrowCastThrowsOutsideTheTarget) {
  EXPECT_EQ(NarrowCast<int16_t>(int32_t{-32768}), -32768);
  EXPECT_EQ(NarrowCast<uint8_t>(255), 255);
  EXPECT_THROW(NarrowCast<int16_t>(int32_t{32768}), ERangeError);
  EXPECT_THROW(NarrowCast<uint8_t>(-1), ERangeError);
  EXPECT_THROW(NarrowCast<int32_t>(int64_t{1} << 31), ERangeError);
  // A plain conversion would wrap to 4294967295.
  EXPECT_THROW(NarrowCast<uint32_t>(int8_t{-1}), ERangeError);
}

TEST(Checked, RoundsHalvesToEven) {
  struct Case {
    double x;
    int32_t expected;
  };
  // The last case is the largest double below 0.5: adding 0.5 and rounding down would give 1,
  // since the sum itself rounds to 1.0.
  const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
                        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {1e9 + 0.5, 1000000000}, {0.49999999999999994, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
  // 2^52 + 1 is odd and has no fraction; adding 0.5 to it would already move it to the even
  // neighbour.
  EXPECT_EQ(RoundHalfEven<int64_t>(4503599627370497.0), 4503599627370497);
  EXPECT_EQ(RoundHalfEven<int16_t>(32767.4), 32767);
  // The tie goes to the even 32768, which no longer fits, while 32767.4 above still does.
  EXPECT_THROW(RoundHalfEven<int16_t>(32767.5), ERangeError);
  EXPECT_EQ(RoundHalfEven(2147483647.4), kMax);
  EXPECT_THROW(RoundHalfEven(2147483647.5), ERangeError);
  EXPECT_EQ(RoundHalfEven(-2147483648.5), kMin);
  EXPECT_THROW(RoundHalfEven(std::nan("")), ERangeError);
  EXPECT_THROW(RoundHalfEven<int64_t>(9223372036854775808.0), ERangeError);
  EXPECT_THROW(RoundHalfEven<uint8_t>(-0.6), ERangeError);
  EXPECT_EQ(RoundHalfEven<uint8_t>(-0.4), 0);
  EXPECT_EQ(RoundHalfEvenValue(-3.5), -4.0);
}

TEST(Checked, TruncatesTowardZero) {
  EXPECT_EQ(Truncate(2.999), 2);
  EXPECT_EQ(Truncate(-2.999), -2);
  // The fraction goes first, so a value below kMin still fits.
  EXPECT_EQ(Truncate(-2147483648.9), kMin);
  EXPECT_THROW(Truncate(2147483648.0), ERangeError);
  EXPECT_THROW(Truncate(std::numeric_limits<double>::infinity()), ERangeError);
  EXPECT_EQ(Truncate<int8_t>(-128.99), -128);
}

}  // namespace
}  // namespace wexa
