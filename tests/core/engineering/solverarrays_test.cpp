/*
 * Checks the solver's numeric groundwork: base impedances, tap positions relative to the nominal
 * tap, and fixed arrays that are indexed from 1 and throw outside their range.
 */
#include "core/engineering/solverarrays.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/checked.h"

namespace wexa {
namespace {

TEST(SolverArraysTest, BaseImpedanceOfTheSolversBasePower) {
  EXPECT_EQ(BasePower, 10.0);
  EXPECT_DOUBLE_EQ(BaseImpedance(10), 10.0);
  EXPECT_DOUBLE_EQ(BaseImpedance(0.4), 0.016);
}

TEST(SolverArraysTest, RelativeTapRangeFollowsTheDirectionOfTheTapNumbers) {
  struct Case {
    int32_t tapmin, tapmax, tapnom, tapstand, relmin, relmax, relpos;
  };
  // Positions are steps from tapnom, with the sign turned when tapmin exceeds tapmax: for 17..1
  // and nominal 9, tap 12 gives -(12 - 9) = -3.
  const Case cases[] = {
      {1, 17, 9, 12, -8, 8, 3},
      {17, 1, 9, 12, -8, 8, -3},
      {1, 5, 1, 1, 0, 4, 0},
      {-5, 5, 0, -5, -5, 5, -5},
      {3, 3, 3, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t lo = 99, hi = 99, at = 99;
    GetRelativeTapRange(c.tapmin, c.tapmax, c.tapnom, c.tapstand, lo, hi, at);
    EXPECT_EQ(lo, c.relmin) << c.tapmin << ".." << c.tapmax;
    EXPECT_EQ(hi, c.relmax) << c.tapmin << ".." << c.tapmax;
    EXPECT_EQ(at, c.relpos) << c.tapmin << ".." << c.tapmax;
  }
  int32_t lo = 0, hi = 0, at = 0;
  // The smallest int32_t minus the nominal tap 1 does not fit in 32 bits, and this must throw, not
  // wrap.
  EXPECT_THROW(GetRelativeTapRange(std::numeric_limits<int32_t>::min(), 1, 1, 1, lo, hi, at), EIntOverflow);
}

TEST(SolverArraysTest, FixedMatricesStartAtZeroAndCheckTheirIndices) {
  T22CY99 y;
  EXPECT_EQ(y[2][1][9][9].re, 0.0);
  y[1][2][3][4] = {1, 2};
  EXPECT_EQ(y[1][2][3][4].im, 2.0);
  EXPECT_THROW(y[0][1][1][1], std::out_of_range);
  EXPECT_THROW(y[1][1][10][1], std::out_of_range);
  TCY44 m;
  EXPECT_THROW(m[1][5], std::out_of_range);
}

}  // namespace
}  // namespace wexa
