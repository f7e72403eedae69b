#include "core/calc/kortsluitfouten.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/calc/lfassemblage.h"
#include "core/calc/machinemodel.h"
#include "core/calc/model9.h"
#include "core/calc/sparselu.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"

namespace wexa {

namespace kortsluitfouten_detail {

constexpr TFaultLinks KindLinks[FaultKindCount] = {
    {3, {{1, 4}, {2, 4}, {3, 4}}},  // 0 L1/L2/L3-N
    {1, {{1, 4}}},                  // 1 L1-N
    {1, {{2, 4}}},                  // 2 L2-N
    {1, {{3, 4}}},                  // 3 L3-N
    {3, {{1, 5}, {2, 5}, {3, 5}}},  // 4 L1/L2/L3-PE
    {1, {{1, 5}}},                  // 5 L1-PE
    {1, {{2, 5}}},                  // 6 L2-PE
    {1, {{3, 5}}},                  // 7 L3-PE
    {1, {{6, 4}}},                  // 8 h1-N
    {1, {{7, 4}}},                  // 9 h2-N
    {1, {{8, 4}}},                  // 10 h3-N
    {1, {{9, 4}}},                  // 11 h4-N
    {1, {{6, 5}}},                  // 12 h1-PE
    {1, {{7, 5}}},                  // 13 h2-PE
    {1, {{8, 5}}},                  // 14 h3-PE
    {1, {{9, 5}}},                  // 15 h4-PE
    {1, {{1, 2}}},                  // 16 L1-L2
    {1, {{1, 3}}},                  // 17 L1-L3
    {1, {{2, 3}}},                  // 18 L2-L3
    {3, {{1, 2}, {2, 3}, {3, 1}}},  // 19 L1-L2-L3
};

// The equations of a link, or false when the link has nothing to join.
bool LinkEquations(const T9Integer& K, const TFaultLink& link, int32_t& a, int32_t& b) {
  a = K[link.A];
  b = K[link.B];
  return a >= 1 && b >= 1 && a != b;
}

double Magnitude(const TNodeComplexArray& U, int32_t a, int32_t b) {
  return GetComplexModulus(U.at(static_cast<size_t>(a)) - U.at(static_cast<size_t>(b)));
}

}  // namespace kortsluitfouten_detail

TFaultLinks FaultKindLinks(int32_t Kind) {
  if (Kind < 0 || Kind >= FaultKindCount) return {0, {}};
  return kortsluitfouten_detail::KindLinks[Kind];
}

uint16_t FaultKindConductors(int32_t Kind) {
  const TFaultLinks links = FaultKindLinks(Kind);
  uint16_t set = 0;
  for (int32_t i = 0; i < links.Count; ++i)
    set = static_cast<uint16_t>(set | (1u << links.Links[i].A) | (1u << links.Links[i].B));
  return set;
}

int32_t FaultKindBetween(int32_t A, int32_t B) {
  for (int32_t kind = 0; kind < FaultKindCount; ++kind) {
    const TFaultLinks& links = kortsluitfouten_detail::KindLinks[kind];
    if (links.Count != 1) continue;
    const TFaultLink& l = links.Links[0];
    if ((l.A == A && l.B == B) || (l.A == B && l.B == A)) return kind;
  }
  return -1;
}

double ArcResistance(int32_t Index) {
  switch (Index) {
    case 1: return 0.01;
    case 2: return 0.1;
    case 3: return 1.0;
    default: return 0.0;
  }
}

double FaultLinkImpedance(int32_t Index) { return ArcResistance(Index) + 0.00001; }

void AddFaultAdmittance(const T9Integer& K, int32_t Kind, int32_t ResistanceIndex, TSparseComplexArray& Values,
                        TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ) {
  const TFaultLinks links = FaultKindLinks(Kind);
  const TComplex Yf{1.0 / FaultLinkImpedance(ResistanceIndex), 0.0};
  for (int32_t i = 0; i < links.Count; ++i) {
    int32_t a = 0, b = 0;
    if (kortsluitfouten_detail::LinkEquations(K, links.Links[i], a, b))
      AddComplexToVectors(a, b, Yf, Values, Rows, Cols, NNZ);
  }
}

void AddFaultStructure(const T9Integer& K, const TFaultKindFlags& Wanted, int32_t& CountBefore,
                       TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                       int32_t& NNZ) {
  CountBefore = NNZ;
  for (int32_t kind = 0; kind < FaultKindCount; ++kind) {
    if (!Wanted[kind]) continue;
    const TFaultLinks links = FaultKindLinks(kind);
    for (int32_t i = 0; i < links.Count; ++i) {
      int32_t a = 0, b = 0;
      if (!kortsluitfouten_detail::LinkEquations(K, links.Links[i], a, b)) continue;
      AppendSparsePosition(ComplexZero, a, b, Values, Rows, Cols, NNZ);
      AppendSparsePosition(ComplexZero, b, a, Values, Rows, Cols, NNZ);
    }
  }
}

void TruncateSparseEntries(TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ, int32_t EarlierCount) {
  if (EarlierCount >= NNZ || EarlierCount < 0) return;
  for (int32_t k = EarlierCount + 1; k <= NNZ; ++k) {
    Rows.at(static_cast<size_t>(k)) = 0;
    Cols.at(static_cast<size_t>(k)) = 0;
  }
  NNZ = EarlierCount;
}

double FaultCurrent(const T9Integer& K, int32_t Kind, int32_t ResistanceIndex, const TNodeComplexArray& U) {
  using namespace kortsluitfouten_detail;
  const double Z = FaultLinkImpedance(ResistanceIndex);
  if (Kind == 19) {
    // The phase current of a delta: what leaves phase p through its two links.
    double largest = 0.0;
    for (int32_t p = 1; p <= 3; ++p) {
      const int32_t ep = K[p];
      if (ep < 1) continue;
      TComplex sum = ComplexZero;
      for (int32_t q = 1; q <= 3; ++q) {
        const int32_t eq = K[q];
        if (q == p || eq < 1 || eq == ep) continue;
        sum += U.at(static_cast<size_t>(eq)) - U.at(static_cast<size_t>(ep));
      }
      largest = std::max(largest, GetComplexModulus(sum) / Z);
    }
    return largest;
  }
  const TFaultLinks links = FaultKindLinks(Kind);
  double largest = 0.0;
  for (int32_t i = 0; i < links.Count; ++i) {
    int32_t a = 0, b = 0;
    if (LinkEquations(K, links.Links[i], a, b)) largest = std::max(largest, Magnitude(U, a, b) / Z);
  }
  return largest;
}

void SetSourceVoltages(TNetwerk& Netwerk, TNodeComplexArray& U) {
  std::fill(U.begin(), U.end(), ComplexZero);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekNetvoeding) continue;
      const TWexa9Element* model = ElementModel(element);
      if (model == nullptr) continue;
      const auto& source = static_cast<const TNetvoeding&>(*element);
      const double E = (source.Umin + source.Umax) / 2.0 * 1000.0 / std::numbers::sqrt3;
      for (int32_t p = 1; p <= 3; ++p) {
        const int32_t e = model->K[p];
        if (e >= 1) U.at(static_cast<size_t>(e)) = ComputeComplexExp({0.0, -2.0 * std::numbers::pi * (p - 1) / 3.0}) * E;
      }
    }
  }
}

namespace kortsluitfouten_detail {

// Calls fn(element, model, equations) for every modelled source, generator, motor and house
// connection, the equations its injection goes into (a house connection's behind its own
// protection).
template <class Fn>
void ForEachInjectingModel(TNetwerk& Netwerk, Fn fn) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      const uint8_t kind = GetElementKindCode(element);
      const bool machine = kind == ekNetvoeding || kind == ekSyngen || kind == ekASynGen || kind == ekASynMot;
      if (!machine && kind != ekAansluiting) continue;
      TWexa9Element* model = ElementModel(element);
      if (model == nullptr) continue;
      fn(*element, *model, kind == ekAansluiting && model->NodeAchter != nullptr ? model->NodeAchter->K : model->K);
    }
  }
}

}  // namespace kortsluitfouten_detail

void ComputeSourceInjections(TNetwerk& Netwerk, const TNodeComplexArray& U, TNodeComplexArray& I) {
  std::fill(I.begin(), I.end(), ComplexZero);
  kortsluitfouten_detail::ForEachInjectingModel(Netwerk, [&](TElement&, TWexa9Element& model, const T9Integer& K) {
    T9Complex E{};
    for (int32_t c = 1; c <= 9; ++c)
      if (K[c] >= 1) E[c] = U.at(static_cast<size_t>(K[c]));
    SourceCurrentInjection(model, E);
    for (int32_t c = 1; c <= 9; ++c)
      if (K[c] >= 1) I.at(static_cast<size_t>(K[c])) += model.Iinj[c];
  });
}

int32_t SolvePrefaultVoltages(TNetwerk& Netwerk, int32_t N, TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                              TSparseIntegerArray& Cols, int32_t NNZ, TNodeComplexArray& U, TSparseMatrix& Factors) {
  using namespace kortsluitfouten_detail;
  const auto size = static_cast<size_t>(N) + 1;
  TNodeComplexArray E(size), I(size);
  SetSourceVoltages(Netwerk, E);
  ComputeSourceInjections(Netwerk, E, I);
  U.assign(size, ComplexZero);
  Factors = TSparseMatrix{};
  int32_t status = FactoriseerEnLos(Factors, N, NNZ, Values, Rows, Cols, I, U);
  if (status != SolverOk) return status;
  // A generator that the network sources leave without voltage: what reaches its terminals is
  // at most what the couplings between a cable's cores carry across an open pole, many orders
  // below its own.
  constexpr double Island = 1e-3;
  bool islands = false;
  int32_t nnz = NNZ;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekSyngen) continue;
      const TWexa9Element* model = ElementModel(element);
      const auto& generator = static_cast<const TSyngen&>(*element);
      if (model == nullptr || generator.SyngenType == nullptr) continue;
      const double rated = (generator.SyngenType->Unom > 0.0 ? generator.SyngenType->Unom : node->Unom) * 1000.0 /
                           std::numbers::sqrt3;
      double reached = 0.0;
      for (int32_t p = 1; p <= 3; ++p)
        if (model->K[p] >= 1) reached = std::max(reached, GetComplexModulus(U.at(static_cast<size_t>(model->K[p]))));
      if (!(rated > 0.0) || reached >= Island * rated) continue;
      // Its subtransient impedance between its phases and its star point, driven by its rated
      // voltage, positive sequence from L1 as the sources'.
      RMachine block;
      BuildSyngenFaultModel(generator, 1, block);
      T9Complex own{};
      for (int32_t p = 1; p <= 3; ++p)
        own[p] = ComputeComplexExp({0.0, -2.0 * std::numbers::pi * (p - 1) / 3.0}) * rated;
      for (int32_t i = 1; i <= 4; ++i) {
        const int32_t r = model->K[i];
        if (r < 1) continue;
        for (int32_t j = 1; j <= 4; ++j) {
          const int32_t c = model->K[j];
          if (c < 1) continue;
          const TComplex y = block.CY44[i][j];
          I.at(static_cast<size_t>(r)) += y * own[j];
          if (r == c)
            Values.at(static_cast<size_t>(r)) += y;
          else
            AppendSparsePosition(y, r, c, Values, Rows, Cols, nnz);
        }
      }
      islands = true;
    }
  }
  if (!islands) return status;
  Factors = TSparseMatrix{};
  return FactoriseerEnLos(Factors, N, nnz, Values, Rows, Cols, I, U);
}

int32_t SolvePrefaultVoltagesAndAssemble(TNetwerk& Netwerk, int32_t N, double Frequency, bool StiffSources,
                                         TNodeComplexArray& U, TSparseMatrix& Factors, TSparseComplexArray& Values,
                                         TSparseIntegerArray& Rows, TSparseIntegerArray& Cols, int32_t& NNZ,
                                         const std::function<void()>& Assemble) {
  // Room for the entries the network's objects are expected to stamp, so that the lists are
  // not moved to arrays twice their size as they fill (each move maps and faults in its room
  // afresh); they still grow where an object stamps more. In small pages: asked for large ones,
  // the kernel may compact memory to find them, which costs more than the faults it spares.
  ReserveMatrixEntries(Values, Rows, Cols, EstimateMatrixEntries(Netwerk, N), false);
  AssembleAdmittanceMatrixForStudies(Netwerk, N, 1, Frequency, 20.0, 20.0, false, false, false, StiffSources, false,
                                     Values, Rows, Cols, NNZ);
  const int32_t status = SolvePrefaultVoltages(Netwerk, N, Values, Rows, Cols, NNZ, U, Factors);
  if (status != SolverOk) {
    Values.clear();
    Rows.clear();
    Cols.clear();
    NNZ = 0;
    return status;
  }
  // The study's matrix overwrites the one before the fault in its room; the lists end at its
  // last entry, as where they were filled from empty.
  Assemble();
  const auto size = static_cast<size_t>(NNZ) + 1;
  Values.resize(size);
  Rows.resize(size);
  Cols.resize(size);
  return status;
}

std::vector<int32_t> DrivingEquations(TNetwerk& Netwerk) {
  std::vector<int32_t> equations;
  kortsluitfouten_detail::ForEachInjectingModel(Netwerk, [&](TElement&, TWexa9Element& model, const T9Integer& K) {
    for (int32_t c = 1; c <= 9; ++c)
      if (K[c] >= 1 && (model.Iinj[c].re != 0.0 || model.Iinj[c].im != 0.0)) equations.push_back(K[c]);
  });
  return equations;
}

}  // namespace wexa
