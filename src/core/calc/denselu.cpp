#include "core/calc/denselu.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/sparselukernen.h"

namespace wexa {

namespace denselu_detail {

constexpr double Tolerance = 1e-15;

inline bool IsZero(TComplex z) { return z.re == 0 && z.im == 0; }
inline bool IsFinite(TComplex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

void CheckMatrix(int32_t N, const TComplexMatrix& A, const char* what) {
  bool fits = N >= 0 && A.size() >= static_cast<std::size_t>(N) + 1;
  for (int32_t i = 1; fits && i <= N; ++i) fits = A[i].size() >= static_cast<std::size_t>(N) + 1;
  if (!fits) throw std::out_of_range(std::string(what) + " smaller than the order " + std::to_string(N));
}

// The pivot row of an elimination step, and a row plus f times it, each entry's two parts in one
// register as the sparse solver's steps take them (f x as MultiplyComplex rounds it). With SSE2
// each entry is also kept with its parts swapped and the real one negated, (-x.im, x.re), so that
// the product is two multiplications and a sum per entry, f.re x + f.im (-x.im, x.re): a negated
// factor negates its product exactly, which gives the bits of the product formed in full.
class TPivotRow {
 public:
  void Take(const TComplex* Row, int32_t N) {
    row_ = Row;
    n_ = N;
#if defined(__SSE2__)
    swapped_.resize(static_cast<std::size_t>(N) + 1);
    const __m128d sign = _mm_set_pd(0.0, -0.0);
    for (int32_t c = 1; c <= N; ++c) {
      const __m128d x = _mm_loadu_pd(&Row[c].re);
      _mm_storeu_pd(&swapped_[static_cast<std::size_t>(c)].re, _mm_xor_pd(_mm_shuffle_pd(x, x, 1), sign));
    }
#endif
  }
  void AddTimes(TComplex f, TComplex* Row) const {
#if defined(__SSE2__)
    const __m128d re = _mm_set1_pd(f.re), im = _mm_set1_pd(f.im);
    const TComplex* swapped = swapped_.data();
    for (int32_t c = 1; c <= n_; ++c) {
      const __m128d product =
          _mm_add_pd(_mm_mul_pd(re, _mm_loadu_pd(&row_[c].re)), _mm_mul_pd(im, _mm_loadu_pd(&swapped[c].re)));
      _mm_storeu_pd(&Row[c].re, _mm_add_pd(_mm_loadu_pd(&Row[c].re), product));
    }
#else
    for (int32_t c = 1; c <= n_; ++c)
      Row[c] = sparselu_detail::Store(sparselu_detail::AddProduct(sparselu_detail::Load(Row[c]), f, row_[c]));
#endif
  }
  // Two rows, each as AddTimes takes it, the pivot row's entries read once for both.
  void AddTimes(TComplex f, TComplex* Row, TComplex g, TComplex* Other) const {
#if defined(__SSE2__)
    const __m128d fre = _mm_set1_pd(f.re), fim = _mm_set1_pd(f.im);
    const __m128d gre = _mm_set1_pd(g.re), gim = _mm_set1_pd(g.im);
    const TComplex* swapped = swapped_.data();
    for (int32_t c = 1; c <= n_; ++c) {
      const __m128d x = _mm_loadu_pd(&row_[c].re), y = _mm_loadu_pd(&swapped[c].re);
      const __m128d a = _mm_add_pd(_mm_mul_pd(fre, x), _mm_mul_pd(fim, y));
      const __m128d b = _mm_add_pd(_mm_mul_pd(gre, x), _mm_mul_pd(gim, y));
      _mm_storeu_pd(&Row[c].re, _mm_add_pd(_mm_loadu_pd(&Row[c].re), a));
      _mm_storeu_pd(&Other[c].re, _mm_add_pd(_mm_loadu_pd(&Other[c].re), b));
    }
#else
    AddTimes(f, Row);
    AddTimes(g, Other);
#endif
  }

 private:
  const TComplex* row_ = nullptr;
  int32_t n_ = 0;
  std::vector<TComplex> swapped_;
};

}  // namespace denselu_detail

int32_t DenseComplexLUDecompose(int32_t N, TComplexMatrix& A, int32_t& SolverStatus) {
  using namespace denselu_detail;
  CheckMatrix(N, A, "matrix");
  const auto fail = [&](int32_t status) {
    if (SolverStatus == SolverOk) SolverStatus = status;
    return status;
  };
  for (int32_t i = 1; i <= N; ++i) {
    const TComplex pivot = A[i][i];
    if (!IsFinite(pivot)) return fail(SolverNotFinite);
    if (IsZero(pivot)) return fail(SolverSingular);
    for (int32_t j = i + 1; j <= N; ++j) {
      const TComplex f = A[j][i] / pivot;
      if (IsZero(f)) continue;
      for (int32_t k = i + 1; k <= N; ++k) A[j][k] -= f * A[i][k];
      A[j][i] = f;
    }
  }
  return SolverOk;
}

int32_t DenseComplexLUSolve(int32_t N, const TComplexMatrix& A, TComplexVector& B) {
  using namespace denselu_detail;
  CheckMatrix(N, A, "matrix");
  if (B.size() < static_cast<std::size_t>(N) + 1) throw std::out_of_range("vector smaller than the order");
  TComplexVector x(B.begin(), B.begin() + N + 1);
  for (int32_t i = 2; i <= N; ++i)
    for (int32_t j = 1; j < i; ++j) x[i] -= A[i][j] * x[j];
  bool finite = true;
  for (int32_t i = N; i >= 1; --i) {
    for (int32_t k = i + 1; k <= N; ++k) x[i] -= A[i][k] * x[k];
    x[i] = x[i] / A[i][i];
    finite = finite && IsFinite(x[i]);
  }
  if (!finite) return SolverNotFinite;
  for (int32_t i = 1; i <= N; ++i) B[i] = x[i];
  return SolverOk;
}

void InvertComplexMatrix(int32_t N, const TComplexMatrix& A, TComplexMatrix& Ainv, int32_t& status) {
  using namespace denselu_detail;
  CheckMatrix(N, A, "matrix");
  CheckMatrix(N, Ainv, "inverse");
  for (int32_t r = 1; r <= N; ++r)
    for (int32_t c = 1; c <= N; ++c) Ainv[r][c] = ComplexZero;

  bool diagonal = true;
  for (int32_t r = 1; diagonal && r <= N; ++r) {
    for (int32_t c = r + 1; diagonal && c <= N; ++c) diagonal = GetComplexModulus(A[r][c]) <= Tolerance;
    for (int32_t c = r - 1; diagonal && c >= 1; --c) diagonal = GetComplexModulus(A[r][c]) <= Tolerance;
  }
  if (diagonal) {
    for (int32_t i = 1; i <= N; ++i) {
      if (!(GetComplexModulus(A[i][i]) > Tolerance)) {
        status = InvertSingularDiagonal;
        return;
      }
      Ainv[i][i] = 1.0 / A[i][i];
    }
    return;
  }

  for (int32_t r = 1; r <= N; ++r)
    for (int32_t c = 1; c <= N; ++c) Ainv[r][c] = A[r][c];
  std::vector<int32_t> exchange(static_cast<std::size_t>(N) + 1, 0);
  TPivotRow pivot;
  for (int32_t i = 1; i <= N; ++i) {
    int32_t best = i;
    double bestModulus = GetComplexModulus(Ainv[i][i]);
    for (int32_t r = i + 1; r <= N; ++r) {
      const double m = GetComplexModulus(Ainv[r][i]);
      if (m > bestModulus) {
        best = r;
        bestModulus = m;
      }
    }
    if (best != i) {
      exchange[i] = best;
      for (int32_t c = 1; c <= N; ++c) std::swap(Ainv[i][c], Ainv[best][c]);
    }
    if (!(GetComplexModulus(Ainv[i][i]) >= Tolerance)) {
      status = InvertSmallPivot;
      return;
    }
    const TComplex p = 1.0 / Ainv[i][i];
    pivot.Take(Ainv[i].data(), N);
    // Every other row plus its multiple of the pivot row, two at a time: each row's step reads
    // only the row itself and the pivot row.
    int32_t waiting = 0;
    TComplex waitingFactor = ComplexZero;
    const auto eliminate = [&](int32_t r) {
      if (!(GetComplexModulus(Ainv[r][i]) > Tolerance)) return;
      const TComplex f = -(Ainv[r][i] * p);
      if (waiting == 0) {
        waiting = r;
        waitingFactor = f;
        return;
      }
      pivot.AddTimes(waitingFactor, Ainv[waiting].data(), f, Ainv[r].data());
      Ainv[waiting][i] = waitingFactor;
      Ainv[r][i] = f;
      waiting = 0;
    };
    for (int32_t r = i + 1; r <= N; ++r) eliminate(r);
    for (int32_t r = i - 1; r >= 1; --r) eliminate(r);
    if (waiting != 0) {
      pivot.AddTimes(waitingFactor, Ainv[waiting].data());
      Ainv[waiting][i] = waitingFactor;
    }
    for (int32_t c = 1; c <= N; ++c) Ainv[i][c] = Ainv[i][c] * p;
    Ainv[i][i] = p;
  }
  for (int32_t i = N; i >= 1; --i)
    if (exchange[i] != 0)
      for (int32_t r = 1; r <= N; ++r) std::swap(Ainv[r][i], Ainv[r][exchange[i]]);
}

double ComplexMatrixOneNorm(int32_t N, const TComplexMatrix& A) {
  denselu_detail::CheckMatrix(N, A, "matrix");
  double norm = 0;
  for (int32_t c = 1; c <= N; ++c) {
    double sum = 0;
    for (int32_t r = 1; r <= N; ++r) sum += GetComplexModulus(A[r][c]);
    // A column with a value that is not a number gives a norm that is not one
    // either, rather than being passed over by the comparison.
    if (std::isnan(sum) || sum > norm) norm = sum;
  }
  return norm;
}

double ComplexMatrixRcond(int32_t N, const TComplexMatrix& A) {
  denselu_detail::CheckMatrix(N, A, "matrix");
  TComplexMatrix inverse(static_cast<std::size_t>(N) + 1, TComplexVector(static_cast<std::size_t>(N) + 1, ComplexZero));
  int32_t status = 0;
  InvertComplexMatrix(N, A, inverse, status);
  if (status != 0) return 0;
  const double a = ComplexMatrixOneNorm(N, A);
  const double b = ComplexMatrixOneNorm(N, inverse);
  if (a == 0 || b == 0) return 0;
  const double rcond = 1 / (a * b);
  // A matrix with a value that is not a number has no condition number.
  return std::isfinite(rcond) ? rcond : 0;
}

double MachineEpsilon() { return std::numeric_limits<double>::epsilon(); }

}  // namespace wexa
