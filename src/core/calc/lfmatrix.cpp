// The entry list of the nine-conductor matrix: appending with growth, the size estimate, and
// the changes the fault studies make in place.
#include <algorithm>

#include "core/calc/lfassemblage.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "platform/checked.h"
#include "platform/grotepaginas.h"

namespace wexa {

namespace lfmatrix_detail {

// v[k] := x, the vector growing to k + 1 elements when shorter (by appending where it ends at k,
// the usual case of a list built entry by entry).
template <class T>
void PutAtIndex(std::vector<T>& v, size_t k, const T& x) {
  if (k < v.size()) {
    v[k] = x;
    return;
  }
  if (k > v.size()) v.resize(k);
  v.push_back(x);
}

bool IsExactZero(const TComplex& z) { return z.re == 0.0 && z.im == 0.0; }

// Entries per live object of each kind: enough for the usual networks (a five-conductor
// cable stamps about 90, a house connection about as many plus its inverters and
// protections); the assembly grows the arrays for the objects that need more. Reserving
// much more is not free: arrays of tens of megabytes get mappings of their own, which go
// back to the system when freed, so the results written after the matrix cannot reuse
// their room and every page of them is fetched afresh.
constexpr int32_t EntriesPerElementKind[16] = {0, 6, 6, 0, 6, 6, 0, 12, 0, 6, 0, 12, 0, 170, 6, 6};
constexpr int32_t EntriesPerBranchKind[7] = {0, 0, 160, 90, 10, 90, 18};

}  // namespace lfmatrix_detail

void ReserveMatrixEntries(TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                          int64_t estimate, bool LargePages) {
  // Beyond this the estimate is not trusted for room taken ahead.
  constexpr int64_t MaxReservedEntries = int64_t{1} << 26;
  const auto n = static_cast<size_t>(std::clamp<int64_t>(estimate + 1, 1, MaxReservedEntries));
  Values.reserve(n);
  Rows.reserve(n);
  Cols.reserve(n);
  if (!LargePages) return;
  AdviseHugePages(Values);
  AdviseHugePages(Rows);
  AdviseHugePages(Cols);
}

void SizeEquationVector(TNodeComplexArray& v, size_t size) {
  v.reserve(size);
  AdviseHugePages(v);
  v.resize(size);
}

int32_t AppendSparsePosition(TComplex Value, int32_t Row, int32_t Col, TSparseComplexArray& Values,
                             TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& Count) {
  using namespace lfmatrix_detail;
  const int32_t k = CheckedAdd(Count, 1);
  const auto index = static_cast<size_t>(k);
  PutAtIndex(Values, index, Value);
  PutAtIndex(Rows, index, Row);
  PutAtIndex(Cols, index, Col);
  Count = k;
  return k;
}

void AppendSparseEntry(TComplex Value, int32_t Row, int32_t Col, TSparseComplexArray& Values,
                       TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& Count) {
  if (!lfmatrix_detail::IsExactZero(Value)) AppendSparsePosition(Value, Row, Col, Values, Rows, Cols, Count);
}

void AddComplexToVectors(int32_t I, int32_t J, TComplex Y, TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                         TSparseIntegerArray& Cols, int32_t& Count) {
  Values.at(static_cast<size_t>(I)) += Y;
  Values.at(static_cast<size_t>(J)) += Y;
  AppendSparseEntry(-Y, I, J, Values, Rows, Cols, Count);
  AppendSparseEntry(-Y, J, I, Values, Rows, Cols, Count);
}

void OpenTrippedProtection(const TWexaProtection& P, TSparseComplexArray& Values) {
  for (int32_t c = 0; c <= 4; ++c) {
    const int32_t first = P.M[c][1];
    if (!P.Uit[c] || first <= 0) continue;
    TComplex& coupling = Values.at(static_cast<size_t>(first));
    if (lfmatrix_detail::IsExactZero(coupling)) continue;  // taken out before
    Values.at(static_cast<size_t>(P.Van[c])) -= YmaxComplex;
    Values.at(static_cast<size_t>(P.Naar[c])) -= YmaxComplex;
    coupling = ComplexZero;
    if (P.M[c][2] > 0) Values.at(static_cast<size_t>(P.M[c][2])) = ComplexZero;
  }
}

void UpdateAllModelProtections(TNetwerk& Netwerk, TSparseComplexArray& Values) {
  const auto open = [&Values](const TWexaProtection* p) {
    if (p != nullptr) OpenTrippedProtection(*p, Values);
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      const TWexa9Element* model = ElementModel(element);
      if (model == nullptr) continue;
      open(model->Prot);
      open(model->HouseProt);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* model = BranchModel(branch);
    if (model == nullptr) continue;
    open(model->FirstProt);
    open(model->SecProt);
    open(model->First_h_Prot);
    open(model->Sec_h_Prot);
  }
}

int64_t EstimateMatrixEntries(const TNetwerk& Netwerk, int32_t N) {
  using namespace lfmatrix_detail;
  int64_t estimate = N;
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* element : node->ElementLijst) {
      const uint8_t kind = GetElementKindCode(element);
      if (kind >= 1 && kind <= 15 && !IsElementDeleted(element)) estimate += EntriesPerElementKind[kind];
    }
  }
  for (const TTak* branch : Netwerk.TakLijst) {
    const uint8_t kind = GetBranchKindCode(branch);
    if (kind >= 1 && kind <= 6 && !IsBranchDeleted(branch)) estimate += EntriesPerBranchKind[kind];
  }
  return estimate;
}

}  // namespace wexa
