#include "core/calc/denselu.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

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
  using sparselu_detail::Load;
  using sparselu_detail::Store;
  using sparselu_detail::AddProduct;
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
    const TComplex* pivotRow = Ainv[i].data();
    const auto eliminate = [&](int32_t r) {
      if (!(GetComplexModulus(Ainv[r][i]) > Tolerance)) return;
      // Row r plus f times the pivot row, each entry's two parts in one register as the sparse
      // solver's steps take them.
      const TComplex f = -(Ainv[r][i] * p);
      TComplex* row = Ainv[r].data();
      for (int32_t c = 1; c <= N; ++c) row[c] = Store(AddProduct(Load(row[c]), f, pivotRow[c]));
      row[i] = f;
    };
    for (int32_t r = i + 1; r <= N; ++r) eliminate(r);
    for (int32_t r = i - 1; r >= 1; --r) eliminate(r);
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
