/*
 * Checks the complex linear solver, the wildcard matcher and the release of protection situations,
 * each through small hand-made inputs. The solver tests build 1-based matrices with a shared
 * helper, run the solver in mode 0 (all at once) or in modes 1 and 2 (decompose, then solve), and
 * compare the outcome with a copy taken beforehand. In the two-step form the same matrix and work
 * array must go into both calls.
 */
#include "core/calc/model9hulp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/calc/model9.h"

namespace wexa {
namespace model9hulp_test {
namespace {

// Allocates one extra row and column so that indices 1..n and 1..cols are valid; index 0 stays
// zero. Square(3, 1) gives 4 rows of 2 entries.
TComplexSquareArray Square(int n, int cols) {
  return TComplexSquareArray(static_cast<std::size_t>(n) + 1,
                             std::vector<TComplex>(static_cast<std::size_t>(cols) + 1, ComplexZero));
}

// Sizes are compared before elements, so b is never indexed past its end when the shapes differ.
bool Same(const TComplexSquareArray& a, const TComplexSquareArray& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (!AreComplexEqual(a[i][j], b[i][j])) return false;
  }
  return true;
}

void ExpectNear(TComplex a, TComplex b) {
  EXPECT_NEAR(a.re, b.re, 1e-12);
  EXPECT_NEAR(a.im, b.im, 1e-12);
}

// A matrix that needs a row exchange (zero first pivot), with known inverse.
TComplexSquareArray Pivoting() {
  TComplexSquareArray a = Square(3, 3);
  a[1][1] = {0, 0};  a[1][2] = {2, 1}; a[1][3] = {0, 0};
  a[2][1] = {1, 0};  a[2][2] = {0, 0}; a[2][3] = {0, 1};
  a[3][1] = {0, 0};  a[3][2] = {0, 0}; a[3][3] = {4, 0};
  return a;
}

TEST(LUSolveComplex, InvertsWithTheIdentityAsRightHandSides) {
  TComplexSquareArray a = Pivoting();
  // The solver gets a modifiable, so the product check below needs its own copy of the matrix.
  const TComplexSquareArray original = a;
  TComplexSquareArray b = Square(3, 3);
  for (int i = 1; i <= 3; ++i) b[i][i] = ComplexOne;
  TWorkRealArray work(4, 0.0);
  // Starts at a value other than 0, so the check passes only if the solver itself reports success.
  int32_t status = -1;
  LUSolveComplex(a, 3, b, 3, 0, work, status);
  ASSERT_EQ(status, 0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      TComplex s = ComplexZero;
      for (int k = 1; k <= 3; ++k) s += original[i][k] * b[k][j];
      ExpectNear(s, i == j ? ComplexOne : ComplexZero);
    }
}

TEST(LUSolveComplex, DecomposeOnceSolveLater) {
  TComplexSquareArray a = Pivoting();
  TComplexSquareArray b = Square(3, 1);
  // Each right-hand side is the sum of its matrix row, so the solution is all ones: row 1 gives 0
  // + (2+i) + 0 = 2+i, row 2 gives 1 + 0 + i = 1+i.
  b[1][1] = {2, 1};
  b[2][1] = {1, 1};
  b[3][1] = {4, 0};
  const TComplexSquareArray rhs = b;
  TWorkRealArray work(4, 0.0);
  int32_t status = -1;
  LUSolveComplex(a, 3, b, 1, 1, work, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Same(b, rhs));  // mode 1 leaves the right-hand sides alone
  // Relies on a and work as mode 1 left them; work carries the pivot rows.
  LUSolveComplex(a, 3, b, 1, 2, work, status);
  ASSERT_EQ(status, 0);
  ExpectNear(b[1][1], ComplexOne);
  ExpectNear(b[2][1], ComplexOne);
  ExpectNear(b[3][1], ComplexOne);
}

TEST(LUSolveComplex, SingularMatrixLeavesTheRightHandSides) {
  for (int which = 0; which < 2; ++which) {
    TComplexSquareArray a = Square(2, 2);
    a[1][1] = {1, 0};
    a[1][2] = {2, 0};
    if (which == 1) {  // a row that repeats the first
      a[2][1] = {1, 0};
      a[2][2] = {2, 0};
    }  // else an all-zero row
    TComplexSquareArray b = Square(2, 1);
    // A nonzero value, so that overwriting or clearing the right-hand sides would show.
    b[1][1] = {3, 0};
    const TComplexSquareArray rhs = b;
    TWorkRealArray work(3, 0.0);
    int32_t status = 0;
    LUSolveComplex(a, 2, b, 1, 0, work, status);
    EXPECT_EQ(status, 129);
    EXPECT_TRUE(Same(b, rhs));
  }
}

TEST(LUSolveComplex, ArraysTooSmallAreRefused) {
  TComplexSquareArray a = Square(2, 2);
  TComplexSquareArray b = Square(2, 1);
  TWorkRealArray work(3, 0.0);
  TWorkRealArray shortWork(2, 0.0);
  int32_t status = 0;
  // Order 3 needs index 3, but a has only indices 0..2.
  EXPECT_THROW(LUSolveComplex(a, 3, b, 1, 0, work, status), std::out_of_range);
  // A second right-hand side needs column 2, but the rows of b end at column 1.
  EXPECT_THROW(LUSolveComplex(a, 2, b, 2, 0, work, status), std::out_of_range);
  // Order 2 needs work entries up to index 2; this array ends at 1.
  EXPECT_THROW(LUSolveComplex(a, 2, b, 1, 0, shortWork, status), std::out_of_range);
  // Mode 2 without a decomposition: no pivot rows to follow.
  EXPECT_THROW(LUSolveComplex(a, 2, b, 1, 2, work, status), std::out_of_range);
}

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool caseSensitive;
  bool wildcards;
  bool match;
};

// With wildcards off, the star is an ordinary character. For "*AB" on "ABAB", the piece AB is
// first found at position 0 and ends at 2, short of length 4, so there is no match.
TEST(WildcardMatch, Cases) {
  const WildcardCase cases[] = {
      {"AB*", "ABC", true, true, true},
      {"AB*", "AB", true, true, true},
      {"*C", "ABC", true, true, true},
      {"A*C", "ABC", true, true, true},
      {"A*C", "AC", true, true, true},
      {"A*C", "ABCD", true, true, false},
      // Each piece at its first occurrence: the last one found there must end the name.
      {"*AB", "ABAB", true, true, false},
      {"A*C", "ACBC", true, true, false},
      {"*AB", "XAB", true, true, true},
      {"*B*D", "ABCBD", true, true, true},
      {"A*B*B", "AB", true, true, false},  // pieces may not overlap
      {"A*", "A*", true, false, true},
      {"A*", "AB", true, false, false},
      {"ab*", "ABC", false, true, true},
      {"ab*", "ABC", true, true, false},
      {"kast é*", "KAST ÉÉN", false, true, true},
      {"K1", "K1", true, true, true},
      {"K1", "K12", true, true, false},
      {"*", "", true, true, true},
      {"a*b*c*d*e*f*g*h*i*j*k*l*m*n*o*p*q*r*s*t*u*v", "abcdefghijklmnopqrstuv", true, true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name, c.caseSensitive, c.wildcards), c.match)
        << c.pattern << " / " << c.name;
}

TEST(FreeProtectionSituations, FreesTheSituationsNotTheProtection) {
  TWexaProtection p;
  p.Situations.push_back(new TWexaProtectionSituation());
  p.Situations.push_back(new TWexaProtectionSituation());
  // The protection lives on the stack, so the call may release only what its list points to.
  FreeProtectionSituations(&p);
  EXPECT_TRUE(p.Situations.empty());
  // Has no expectation of its own: returning normally is the check that null is accepted.
  FreeProtectionSituations(nullptr);
}

}  // namespace
}  // namespace model9hulp_test
}  // namespace wexa
