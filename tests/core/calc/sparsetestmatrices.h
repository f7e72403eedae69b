// Test matrices for the sparse and dense solvers: entry lists in the layout the
// per-conductor model hands over, a dense copy, and a dense reference solve
// with partial pivoting.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/engineering/solverarrays.h"

namespace wexa::sparsetest {

struct Entries {
  int32_t N = 0;
  TSparseComplexArray Values{ComplexZero};
  TSparseIntegerArray Rows{0};
  TSparseIntegerArray Cols{0};
  int32_t NNZ() const { return static_cast<int32_t>(Values.size()) - 1; }
  void Add(int32_t r, int32_t c, TComplex v) {
    Values.push_back(v);
    Rows.push_back(r);
    Cols.push_back(c);
  }
  // Diagonal entries 1..N first, as the model lays them out.
  static Entries WithDiagonal(int32_t n, TComplex seed = ComplexZero) {
    Entries e;
    e.N = n;
    for (int32_t i = 1; i <= n; ++i) e.Add(i, i, seed);
    return e;
  }
  // An admittance y between equations p and q, stamped as the model does.
  void Stamp(int32_t p, int32_t q, TComplex y) {
    Values[p] += y;
    Values[q] += y;
    Add(p, q, -y);
    Add(q, p, -y);
  }
};

using Dense = std::vector<std::vector<TComplex>>;  // [1..N][1..N]

inline Dense ToDense(const Entries& e) {
  Dense a(static_cast<std::size_t>(e.N) + 1, std::vector<TComplex>(static_cast<std::size_t>(e.N) + 1, ComplexZero));
  for (int32_t k = 1; k <= e.NNZ(); ++k) a[e.Rows[k]][e.Cols[k]] += e.Values[k];
  return a;
}

inline double Modulus(TComplex z) { return std::hypot(z.re, z.im); }

// The row from i to n whose entry in column i is the largest by size, the first of equals.
template <class TSize>
int32_t LargestInColumn(const Dense& a, int32_t i, int32_t n, TSize size) {
  int32_t best = i;
  for (int32_t r = i + 1; r <= n; ++r)
    if (size(a[r][i]) > size(a[best][i])) best = r;
  return best;
}

// Gaussian elimination with partial pivoting; false when a pivot is exactly 0.
inline bool DenseReferenceSolve(Dense a, std::vector<TComplex> b, std::vector<TComplex>& x) {
  const auto n = static_cast<int32_t>(a.size()) - 1;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t best = LargestInColumn(a, i, n, Modulus);
    std::swap(a[i], a[best]);
    std::swap(b[i], b[best]);
    if (a[i][i].re == 0 && a[i][i].im == 0) return false;
    for (int32_t r = i + 1; r <= n; ++r) {
      const TComplex f = a[r][i] / a[i][i];
      for (int32_t c = i; c <= n; ++c) a[r][c] -= f * a[i][c];
      b[r] -= f * b[i];
    }
  }
  x.assign(static_cast<std::size_t>(n) + 1, ComplexZero);
  for (int32_t i = n; i >= 1; --i) {
    TComplex s = b[i];
    for (int32_t c = i + 1; c <= n; ++c) s -= a[i][c] * x[c];
    x[i] = s / a[i][i];
  }
  return true;
}

// Largest |x - y| over 1..n, relative to the largest |y|.
inline double RelativeDifference(const std::vector<TComplex>& x, const std::vector<TComplex>& y, int32_t n) {
  double d = 0, m = 0;
  for (int32_t i = 1; i <= n; ++i) {
    d = std::max(d, Modulus(x[i] - y[i]));
    m = std::max(m, Modulus(y[i]));
  }
  return m > 0 ? d / m : d;
}

// The componentwise backward error of x: the largest |b - A x| of a row over
// the sum of the moduli of its terms.
inline double BackwardError(const Entries& e, const std::vector<TComplex>& x, const std::vector<TComplex>& b) {
  std::vector<TComplex> r(b.begin(), b.begin() + e.N + 1);
  std::vector<double> size(static_cast<std::size_t>(e.N) + 1, 0);
  for (int32_t k = 1; k <= e.NNZ(); ++k) {
    r[e.Rows[k]] -= e.Values[k] * x[e.Cols[k]];
    size[e.Rows[k]] += Modulus(e.Values[k]) * Modulus(x[e.Cols[k]]);
  }
  double worst = 0;
  for (int32_t i = 1; i <= e.N; ++i) worst = std::max(worst, Modulus(r[i]) / (size[i] + Modulus(b[i])));
  return worst;
}

inline TComplex RandomComplex(std::mt19937& rng, double scale = 1.0) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  return TComplex{scale * u(rng), scale * u(rng)};
}

inline std::vector<TComplex> RandomVector(std::mt19937& rng, int32_t n) {
  std::vector<TComplex> b(static_cast<std::size_t>(n) + 1, ComplexZero);
  for (int32_t i = 1; i <= n; ++i) b[i] = RandomComplex(rng);
  return b;
}

// The per-conductor structure of a radial low-voltage network: five
// conductors per node, full 5x5 cable blocks, loads from L1..L3 to N, and at
// every third cable a fuse at the feeding end whose three phase conductors are
// equations of their own, joined to the node's by the 1e5 S of a closed switch.
inline Entries RadialNetwork(int32_t nodes, std::mt19937& rng, bool fuses) {
  std::vector<std::array<int32_t, 5>> at(static_cast<std::size_t>(nodes));
  int32_t next = 0;
  for (auto& node : at)
    for (auto& k : node) k = ++next;
  struct Cable {
    int32_t parent;
    std::array<int32_t, 5> from, to;
  };
  std::vector<Cable> cables;
  for (int32_t i = 1; i < nodes; ++i) {
    const int32_t parent = std::uniform_int_distribution<int32_t>(std::max(0, i - 20), i - 1)(rng);
    Cable c{parent, at[parent], at[i]};
    if (fuses && i % 3 == 0)
      for (int32_t k = 0; k < 3; ++k) c.from[k] = ++next;
    cables.push_back(c);
  }
  Entries e = Entries::WithDiagonal(next, {0, 1e-8});
  for (const Cable& c : cables) {
    const std::array<int32_t, 5>* side[2] = {&c.from, &c.to};
    for (int32_t a = 0; a < 5; ++a)
      for (int32_t b = 0; b < 5; ++b) {
        const TComplex y = a == b ? TComplex{40, -30} : TComplex{-5, 4};
        for (int32_t s = 0; s < 2; ++s)
          for (int32_t t = 0; t < 2; ++t) e.Add((*side[s])[a], (*side[t])[b], s == t ? y : -y);
      }
    for (int32_t k = 0; k < 3; ++k)
      if (c.from[k] != at[c.parent][k]) e.Stamp(c.from[k], at[c.parent][k], {1e5, 0});
  }
  for (const auto& node : at)
    for (int32_t ph = 0; ph < 3; ++ph) e.Stamp(node[ph], node[3], {0.01, -0.005});
  // The source: the first node's phases held against earth, its neutral earthed.
  for (int32_t ph = 0; ph < 4; ++ph) e.Values[at[0][ph]] += TComplex{1e3, -1e3};
  return e;
}

}  // namespace wexa::sparsetest
