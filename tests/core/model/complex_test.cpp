/*
 * Pins the complex number helpers to known values at the places where they easily go wrong: the
 * axes, the negative real axis, zero and the order of operands.
 */
#include "core/model/complex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wexa {
namespace {

TEST(Complex, ArgumentCoversEveryQuadrantAndTheAxes) {
  EXPECT_EQ(GetComplexArgument({0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(GetComplexArgument({0, 2}), M_PI / 2);
  EXPECT_DOUBLE_EQ(GetComplexArgument({0, -2}), -M_PI / 2);
  EXPECT_DOUBLE_EQ(GetComplexArgument({-1, 0}), M_PI);
  // Third quadrant: the result is about -2.68, so the angle is counted backwards from zero and not
  // given as 3.61.
  const double a = GetComplexArgument({-1, -0.5});
  EXPECT_GT(a, -M_PI);
  EXPECT_LT(a, -M_PI / 2);
}

TEST(Complex, RootsExponentAndQuotients) {
  const TComplex r = ComputeComplexSqrt({-4, 0});
  EXPECT_NEAR(r.re, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(r.im, 2.0);
  EXPECT_TRUE(AreComplexEqual(ComputeComplexSqrt({0, 0}), ComplexZero));
  const TComplex e = ComputeComplexExp({0, M_PI});
  EXPECT_DOUBLE_EQ(e.re, -1.0);
  EXPECT_NEAR(e.im, 0.0, 1e-15);
  EXPECT_TRUE(AreComplexEqual(DivideComplex({1, 0}, {0, 1}), MakeComplex(0, -1)));
  // The divisor comes first: this is 4 / 2i = -2i.
  EXPECT_TRUE(AreComplexEqual(DivideRealByComplex({0, 2}, 4), MakeComplex(0, -2)));
  EXPECT_TRUE(AreComplexEqual(4.0 / MakeComplex(0, 2), MakeComplex(0, -2)));
  EXPECT_TRUE(AreComplexEqual(3.0 - MakeComplex(1, 2), MakeComplex(2, -2)));
}

TEST(Complex, EqualityIsExact) {
  const double x = 0.1;
  // One representable step away from 0.1 already counts as different; there is no tolerance.
  EXPECT_FALSE(AreComplexEqual({x, 1}, {std::nextafter(x, 1.0), 1}));
}

}  // namespace
}  // namespace wexa
