// Writing the solution onto the network's quick results, and the spread bounds, powers,
// loading degrees and supply flags derived from them.
#include "core/calc/lfresultaten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "core/calc/lfstromen.h"
#include "core/calc/lfvelden.h"
#include "core/calc/model9bouw.h"
#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"

namespace wexa {

namespace lfresultaten_detail {

TComplex At(const TNodeComplexArray& V, int32_t k) { return V.at(static_cast<size_t>(k)); }

using TQuantities = std::span<const TLF9NodeQuantity>;

// The network loading over time reads no voltage against PE and none between two auxiliary
// conductors.
constexpr bool ReadOverTime(const TLF9NodeQuantity& q) { return q.A != 5 && q.B != 5 && !(q.A >= 6 && q.B >= 6); }
constexpr std::size_t CountReadOverTime() {
  std::size_t n = 0;
  for (const TLF9NodeQuantity& q : LF9NodeQuantities) n += ReadOverTime(q) ? 1 : 0;
  return n;
}
constexpr auto NetloadQuantities = [] {
  std::array<TLF9NodeQuantity, CountReadOverTime()> a{};
  std::size_t n = 0;
  for (const TLF9NodeQuantity& q : LF9NodeQuantities)
    if (ReadOverTime(q)) a[n++] = q;
  return a;
}();

void Fill(TLF9KnoopResult& R, const T9Integer& K, const TNodeComplexArray& V, TQuantities qs) {
  for (const TLF9NodeQuantity& q : qs) {
    const TComplex a = At(V, K[q.A]);
    (R.*q.Field).Set(0, q.B == 0 ? a : a - At(V, K[q.B]));
  }
}

// ApplySpreadBounds, inlined where every quantity of every object passes it: without spread
// (the usual case) both bounds are a copy of the value.
inline void Bound(TLF9Waarde& Q) {
  if (!Q.HasSpread()) return;
  const TComplex sum = Q[2];
  if (sum.re == 0.0 && sum.im == 0.0) {
    Q.ClearSpread();
    return;
  }
  const TComplex s = ComputeComplexSqrt(sum);
  Q.Set(1, SpreadUpperBound(Q[0], s));
  Q.Set(-1, SpreadLowerBound(Q[0], s));
}

// A result field's owned node result, made afresh: cleared in place when there is one (a
// series of moments writes the same objects every moment), else new.
TLF9KnoopResult* NewNodeResult(TLF9KnoopResult*& field) {
  if (field != nullptr) {
    *field = TLF9KnoopResult{};
    return field;
  }
  field = new TLF9KnoopResult();
  return field;
}

// The same for an element's and a branch's result, keeping the node results they own.
template <class R>
R* NewObjectResult(R*& field) {
  if (field == nullptr) {
    field = new R();
    return field;
  }
  if constexpr (std::is_same_v<R, TLF9ElementResult>) {
    TLF9KnoopResult* const owned[4] = {field->U, field->Uachter, field->Upv, field->Uwind};
    *field = R{};
    field->U = owned[0];
    field->Uachter = owned[1];
    field->Upv = owned[2];
    field->Uwind = owned[3];
  } else {
    TLF9KnoopResult* const owned[2] = {field->U1, field->U2};
    *field = R{};
    field->U1 = owned[0];
    field->U2 = owned[1];
  }
  return field;
}

bool HasOutput(const RPVW& r) {
  return GetComplexModulus(r.Ya) > 0 || GetComplexModulus(r.Yb) > 0 || GetComplexModulus(r.Yc) > 0;
}
bool InverterOff(const RPVW& r) { return HasOutput(r) && !r.aan; }
bool InvertersOff(const TWexa9Element& E) {
  return InverterOff(E.PV()) || InverterOff(E.PVpotentieel()) || InverterOff(E.Wind());
}

// A house connection whose model has its cable and the nodes behind it: the one its results
// are made of.
bool IsCompleteHouseConnection(const TWexa9Element& E) {
  return E.Branch != nullptr && E.NodeAchter != nullptr && E.NodePV != nullptr && E.NodeWind != nullptr;
}
// A house connection's heat pump, or a selected asynchronous motor, at a moment that starts the
// motors (Motorstatus 2).
bool IsStarting(const TElement& element, uint8_t kind, int32_t Motorstatus) {
  if (kind == ekAansluiting)
    return static_cast<const TAansluiting&>(element).Warmtepomp.Aanwezig && Motorstatus == 2 && element.Selected;
  return kind == ekASynMot && Motorstatus == 2 && element.Selected;
}

// The power into four conductors (1..4) with the voltages u(c) and currents i(c), in VA.
template <class Spanning, class Stroom>
TComplex PowerOf4(Spanning u, Stroom i) {
  return u(1) * ConjugateComplex(i(1)) + u(2) * ConjugateComplex(i(2)) + u(3) * ConjugateComplex(i(3)) +
         u(4) * ConjugateComplex(i(4));
}

// The larger of two values; a value that is not a number wins, so that it is never lost.
double MaxOrNaN(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return a > b ? a : b;
}
// A rating counts when it is above zero or not a number.
bool RatingCounts(double rating) { return !(rating <= 0.0); }

// The moduli of the currents read by i(c), c 1..9: what the loading degrees below read.
template <class Stroom>
auto ModuliOf(Stroom i) {
  return [i](int32_t c) { return GetComplexModulus(i(c)); };
}

// The largest of the moduli m(c) of the currents of conductors first .. first + count - 1.
template <class Moduli>
double LargestModulusOf(Moduli m, int32_t first, int32_t count) {
  double largest = 0;
  for (int32_t c = first; c < first + count; ++c) largest = MaxOrNaN(largest, m(c));
  return largest;
}

// A house connection's loading degree (percent) against the ratings of its cable B, from the
// moduli m(c) of the currents (1..9) into it; zero where no rating counts.
template <class Moduli>
double HouseConnectionLoadingOf(const TWexa9Branch& B, Moduli m) {
  double g = 0;
  if (RatingCounts(B.Inom)) g = MaxOrNaN(MaxOrNaN(m(1), m(2)), m(3)) / B.Inom * 100.0;
  if (RatingCounts(B.Inom_n)) g = MaxOrNaN(g, m(4) / B.Inom_n * 100.0);
  if (RatingCounts(B.Inom_a)) g = MaxOrNaN(g, m(5) / B.Inom_a * 100.0);
  if (RatingCounts(B.Inom_h)) g = MaxOrNaN(g, LargestModulusOf(m, 6, 4) / B.Inom_h * 100.0);
  return g;
}

void BoundNode(TLF9KnoopResult& R, TQuantities qs) {
  for (const TLF9NodeQuantity& q : qs) Bound(R.*q.Field);
}

TLF9KnoopResult& WriteNodeResult(TKnooppunt& node, const TWexa9Node& model, const TNodeComplexArray& V,
                                 TQuantities qs) {
  node.Resultaten.Include(bQ9LF);
  TLF9KnoopResult* R = NewNodeResult(node.QuickLF9Result);
  Fill(*R, model.K, V, qs);
  R->Ie = At(V, model.K[5]) * model.CY[5];
  return *R;
}

void WriteElementResult(TElement& element, const TWexa9Element& E, int32_t Motorstatus, const TNodeComplexArray& V,
                        TLF9Uitvoer u) {
  const TQuantities qs = LF9NodeQuantitiesOf(u);
  element.Resultaten.Include(bQ9LF);
  TLF9ElementResult* R = NewObjectResult(element.QuickLF9Result);
  NewNodeResult(R->U);
  const uint8_t kind = GetElementKindCode(&element);
  T9Complex I{};
  switch (kind) {
    case ekAansluiting: {
      if (!IsCompleteHouseConnection(E)) break;
      T9Complex I2{};
      double verlies = 0;
      ComputeBranchCurrents(*E.Branch, V, I, I2, verlies);
      R->Pkabelverlies = verlies;
      for (int32_t c = 1; c <= 9; ++c) (R->*LF9ElementCurrents[c - 1]).Set(0, I[c]);
      const TWexa9Node& achter = *E.NodeAchter;
      R->Ie = At(V, achter.K[5]) * achter.CY[5];
      Fill(*R->U, E.Branch->VanK, V, qs);
      Fill(*NewNodeResult(R->Uachter), achter.K, V, qs);
      R->Starting = IsStarting(element, kind, Motorstatus);
      if (u == TLF9Uitvoer::Volledig) {
        FillLF9Node4Result(*NewNodeResult(R->Upv), E.NodePV->K, V);
        FillLF9Node4Result(*NewNodeResult(R->Uwind), E.NodeWind->K, V);
      }
      R->Details.AansluitingAccu.S =
          BlockPower4(E.Accu().CY44, At(V, achter.K[1]), At(V, achter.K[2]), At(V, achter.K[3]), At(V, achter.K[4]));
      break;
    }
    default:
      if (!IsElementVectorKind(kind)) break;
      ComputeElementVector(E, V, I);
      for (int32_t c = 1; c <= 5; ++c) (R->*LF9ElementCurrents[c - 1]).Set(0, I[c]);
      Fill(*R->U, E.K, V, qs);
      if (kind == ekASynGen || kind == ekASynMot) {
        R->Slip = E.Machine().Slip * 100.0;
        R->PCuRotor = E.Machine().PCuRotor;
      }
      R->Starting = IsStarting(element, kind, Motorstatus);
      break;
  }
  R->InverterUit = InvertersOff(E);
}

bool IsTransformerKind(const TTak& branch) {
  const uint8_t kind = GetBranchKindCode(&branch);
  return kind == tkTrafo || kind == tkSpecialTrafo;
}

// The transformer's earthing resistance and whether its PE is earthed.
void TransformerEarthing(const TTak& branch, bool& earthed, double& Ra) {
  if (GetBranchKindCode(&branch) == tkTrafo) {
    const auto& t = static_cast<const TTrafo&>(branch);
    earthed = t.s_PE_a;
    Ra = t.Ra;
  } else {
    const auto& t = static_cast<const TSpecialTrafo&>(branch);
    earthed = t.s_PE_a;
    Ra = t.Ra;
  }
}

bool IsZeroBits(const TComplex& z) {
  return std::bit_cast<uint64_t>(z.re) == 0 && std::bit_cast<uint64_t>(z.im) == 0;
}

// The node's quick result written in this run, when a branch end with the equation numbers K
// reads the same in every entry: the same numbers give the same voltages, here and in every
// spread solve, and the node carries no earth current (a branch end keeps none). Nil otherwise.
TLF9KnoopResult* SharableNodeResult(const TKnooppunt* node, const T9Integer& K) {
  if (node == nullptr || !node->Resultaten.Contains(bQ9LF) || node->QuickLF9Result == nullptr) return nullptr;
  const TWexa9Node* model = NodeModel(node);
  if (model == nullptr || !(model->K == K) || !IsZeroBits(node->QuickLF9Result->Ie)) return nullptr;
  return node->QuickLF9Result;
}

// The record of a branch end: its node's (nothing to fill, the node's writing filled it) or one of
// its own, made afresh (nil then means: fill the returned record). An own record that someone else
// still holds is let go rather than cleared under them.
TLF9KnoopResult* BranchEndResult(TLF9KnoopResult*& field, const TKnooppunt* node, const T9Integer& K) {
  if (TLF9KnoopResult* shared = SharableNodeResult(node, K)) {
    if (field != shared) {
      ReleaseLF9NodeResult(field);
      field = ShareLF9NodeResult(shared);
    }
    return nullptr;
  }
  if (IsLF9NodeResultShared(field)) ReleaseLF9NodeResult(field);
  return NewNodeResult(field);
}

void WriteBranchResult(TTak& branch, const TWexa9Branch& B, const TNodeComplexArray& V, TQuantities qs) {
  branch.Resultaten.Include(bQ9LF);
  TLF9TakResult* R = NewObjectResult(branch.QuickLF9Result);
  TLF9KnoopResult* const own1 = BranchEndResult(R->U1, branch.FirstKnoop, B.VanK);
  TLF9KnoopResult* const own2 = BranchEndResult(R->U2, branch.SecKnoop, B.NaarK);
  T9Complex I1{}, I2{};
  double verlies = 0;
  ComputeBranchCurrents(B, V, I1, I2, verlies);
  R->Pverlies = verlies;
  for (int32_t c = 1; c <= 9; ++c) {
    (R->*LF9BranchCurrents1[c - 1]).Set(0, I1[c]);
    (R->*LF9BranchCurrents2[c - 1]).Set(0, I2[c]);
  }
  if (IsTransformerKind(branch) && B.AardK > 0) {
    bool earthed = false;
    double Ra = 0;
    TransformerEarthing(branch, earthed, Ra);
    if (earthed) R->Ie = Ra >= 1.0 / Ymax ? At(V, B.AardK) / Ra : At(V, B.AardK) * Ymax;
  }
  if (own1 != nullptr) Fill(*own1, B.VanK, V, qs);
  if (own2 != nullptr) Fill(*own2, B.NaarK, V, qs);
}

// ---- Derived results ----


void BoundElementCurrents(TLF9ElementResult& R) {
  for (auto field : LF9ElementCurrents) Bound(R.*field);
}

void ElementDetails(TLF9ElementResult& R, const TWexa9Element& E) {
  const auto Y = [&E](int32_t i, int32_t j) {
    return E.Load.CY99[i][j] + E.Machine().CY44[i][j] + E.PV().CY44[i][j] + E.Accu().CY44[i][j];
  };
  const TLF9KnoopResult& U = *R.U;
  R.Details.Ian = Y(1, 4) * U.Uan[0];
  R.Details.Ibn = Y(2, 4) * U.Ubn[0];
  R.Details.Icn = Y(3, 4) * U.Ucn[0];
  R.Details.Iab = Y(1, 2) * U.Uab[0];
  R.Details.Iac = Y(1, 3) * U.Uac[0];
  R.Details.Ibc = Y(2, 3) * U.Ubc[0];
}

// Whether one of the first n quantities holds a spread; without, each reads its value at every
// band position.
template <class R>
bool AnySpread(const R& r, TLF9Waarde R::*const* fields, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if ((r.*fields[i]).HasSpread()) return true;
  return false;
}

// Band positions -1, 0 and 1 of a derived result by Make(k); where the currents it reads hold
// no spread all three read the same values, and position 0 is made once for all.
template <class Make, class... Bands>
void EachBandPosition(bool spread, Make make, Bands&... bands) {
  if (spread) {
    for (int32_t k = -1; k <= 1; ++k) make(k);
    return;
  }
  make(0);
  ((bands[-1] = bands[0], bands[1] = bands[0]), ...);
}

void ElementPowerAndLoading(TLF9ElementResult& R, const TWexa9Element& E, bool houseConnection, TLF9Uitvoer u) {
  const auto make = [&](int32_t k) {
    const auto current = [&R, k](int32_t c) { return (R.*LF9ElementCurrents[c - 1])[k]; };
    if (houseConnection) {
      if (R.Uachter == nullptr || E.Branch == nullptr) return;
      if (u == TLF9Uitvoer::Volledig) {
        TComplex S = ComplexZero;
        for (int32_t c = 1; c <= 9; ++c) {
          const TLF9NodeQuantity& q = LF9NodeQuantities[c <= 5 ? c - 1 : c + 8];  // Ua..Upe, Uh1..Uh4
          S += ((*R.Uachter).*q.Field)[0] * ConjugateComplex((R.*LF9ElementCurrents[c - 1])[k]);
        }
        R.S[k] = S;
      }
      R.Belastinggraad[k] = HouseConnectionLoadingOf(*E.Branch, ModuliOf(current));
    } else {
      const TLF9KnoopResult& U = *R.U;
      const TComplex S =
          PowerOf4([&U](int32_t c) { return (U.*LF9NodeQuantities[c - 1].Field)[0]; }, current);  // Ua, Ub, Uc, Un
      R.S[k] = S;
      if (E.MachinePnom > 0) R.Belastinggraad[k] = std::abs(S.re) / (E.MachinePnom * 10000.0);
    }
  };
  // A house connection reads all nine currents, another element its phases and neutral.
  EachBandPosition(AnySpread(R, LF9ElementCurrents, houseConnection ? 9 : 4), make, R.S, R.Belastinggraad);
}

void FinishElement(TElement& element, const TWexa9Element& E, TLF9Uitvoer u) {
  TLF9ElementResult* R = element.QuickLF9Result;
  if (R == nullptr || R->U == nullptr) return;
  const TQuantities qs = LF9NodeQuantitiesOf(u);
  BoundElementCurrents(*R);
  BoundNode(*R->U, qs);
  if (u == TLF9Uitvoer::Volledig) ElementDetails(*R, E);
  for (TLF9KnoopResult* v : {R->Uachter, R->Upv, R->Uwind})
    if (v != nullptr) BoundNode(*v, qs);
  ElementPowerAndLoading(*R, E, GetElementKindCode(&element) == ekAansluiting, u);
  R->Ondervoed = IsElementUndersupplied(element);
  R->Overvoed = IsElementOversupplied(element);
}

// The power into a branch end (kVA) from the end's phase and neutral voltages and currents,
// conductor c (1..4) read by u(c) and i(c).
template <class Spanning, class Stroom>
TComplex EndPowerOf(Spanning u, Stroom i) {
  return PowerOf4(u, i) / 1000.0;
}

// A branch's loading degree (percent) from the moduli m1(c), m2(c) of the currents at its two
// ends, conductor c 1..9; zero where no rating counts.
template <class Moduli1, class Moduli2>
double BranchLoadingOf(const TWexa9Branch& B, Moduli1 m1, Moduli2 m2) {
  double g = 0;
  if (RatingCounts(B.Inom)) g = MaxOrNaN(LargestModulusOf(m1, 1, 3), LargestModulusOf(m2, 1, 3)) / B.Inom * 100.0;
  if (RatingCounts(B.Inom_n)) g = MaxOrNaN(g, MaxOrNaN(m1(4), m2(4)) / B.Inom_n * 100.0);
  if (RatingCounts(B.Inom_a)) g = MaxOrNaN(g, MaxOrNaN(m1(5), m2(5)) / B.Inom_a * 100.0);
  if (RatingCounts(B.Inom_h))
    g = MaxOrNaN(g, MaxOrNaN(LargestModulusOf(m1, 6, 4), LargestModulusOf(m2, 6, 4)) / B.Inom_h * 100.0);
  return g;
}

void FinishBranch(TTak& branch, const TWexa9Branch& B, TQuantities qs) {
  TLF9TakResult* R = branch.QuickLF9Result;
  if (R == nullptr || R->U1 == nullptr || R->U2 == nullptr) return;
  for (int32_t c = 0; c < 9; ++c) {
    Bound(R->*LF9BranchCurrents1[c]);
    Bound(R->*LF9BranchCurrents2[c]);
  }
  if (!IsNodeRecord(R->U1, branch.FirstKnoop)) BoundNode(*R->U1, qs);
  if (!IsNodeRecord(R->U2, branch.SecKnoop)) BoundNode(*R->U2, qs);
  const bool loading = HasBranchLoading(branch);
  const auto make = [&](int32_t k) {
    const auto voltage = [](const TLF9KnoopResult& U) {
      return [&U](int32_t c) { return (U.*LF9NodeQuantities[c - 1].Field)[0]; };  // Ua, Ub, Uc, Un
    };
    const auto current1 = [R, k](int32_t c) { return (R->*LF9BranchCurrents1[c - 1])[k]; };
    const auto current2 = [R, k](int32_t c) { return (R->*LF9BranchCurrents2[c - 1])[k]; };
    R->S1[k] = EndPowerOf(voltage(*R->U1), current1);
    R->S2[k] = EndPowerOf(voltage(*R->U2), current2);
    R->S[k] = MaxOrNaN(GetComplexModulus(R->S1[k]), GetComplexModulus(R->S2[k]));
    if (loading) R->Belastinggraad[k] = BranchLoadingOf(B, ModuliOf(current1), ModuliOf(current2));
  };
  EachBandPosition(AnySpread(*R, LF9BranchCurrents1, 9) || AnySpread(*R, LF9BranchCurrents2, 9), make, R->S1, R->S2,
                   R->S, R->Belastinggraad);
  if (GetBranchKindCode(&branch) == tkKabel) {
    const auto& cable = static_cast<const TKabel&>(branch);
    R->Ondervoed = IsCableUndersupplied(cable);
    R->Overvoed = IsCableOversupplied(cable);
  } else {
    R->Ondervoed = false;
    R->Overvoed = false;
  }
}

}  // namespace lfresultaten_detail

bool IsNodeRecord(const TLF9KnoopResult* r, const TKnooppunt* node) {
  return r != nullptr && node != nullptr && r == node->QuickLF9Result;
}

std::span<const TLF9NodeQuantity> LF9NodeQuantitiesOf(TLF9Uitvoer Uitvoer) {
  if (Uitvoer != TLF9Uitvoer::Volledig) return lfresultaten_detail::NetloadQuantities;
  return LF9NodeQuantities;
}

void FillLF9NodeResult(TLF9KnoopResult& R, const T9Integer& K, const TNodeComplexArray& V) {
  lfresultaten_detail::Fill(R, K, V, LF9NodeQuantities);
}

void FillLF9Node4Result(TLF9KnoopResult& R, const T4Integer& K, const TNodeComplexArray& V) {
  using lfresultaten_detail::At;
  for (const TLF9NodeQuantity& q : LF9NodeQuantities) {
    if (q.A > 4) continue;  // PE and the auxiliary conductors stay zero
    const TComplex a = At(V, K[q.A]);
    (R.*q.Field).Set(0, (q.B == 0 || q.B > 4) ? a : a - At(V, K[q.B]));
  }
}

void FreeLF9ElementResult(TLF9ElementResult*& r) {
  if (r == nullptr) return;
  ReleaseLF9NodeResult(r->U);
  ReleaseLF9NodeResult(r->Uachter);
  ReleaseLF9NodeResult(r->Upv);
  ReleaseLF9NodeResult(r->Uwind);
  delete r;
  r = nullptr;
}

void FreeLF9BranchResult(TLF9TakResult*& r) {
  if (r == nullptr) return;
  ReleaseLF9NodeResult(r->U1);
  ReleaseLF9NodeResult(r->U2);
  delete r;
  r = nullptr;
}

void WriteLF9Results(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V, TLF9Uitvoer Uitvoer) {
  using namespace lfresultaten_detail;
  const TQuantities qs = LF9NodeQuantitiesOf(Uitvoer);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* model = NodeModel(node)) WriteNodeResult(*node, *model, V, qs);
    for (TElement* element : node->ElementLijst)
      if (const TWexa9Element* model = ElementModel(element))
        WriteElementResult(*element, *model, Motorstatus, V, Uitvoer);
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (const TWexa9Branch* model = BranchModel(branch)) WriteBranchResult(*branch, *model, V, qs);
}

void WriteAndFinishLF9Results(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V, bool KeepModel,
                              TLF9Uitvoer Uitvoer) {
  using namespace lfresultaten_detail;
  const TQuantities qs = LF9NodeQuantitiesOf(Uitvoer);
  // The same steps as writing and then finishing, in the same order per object: an object's
  // derived results read only its own results and model, and a branch end its node's record. The
  // node models go last: the branch ends are matched against their numbers.
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* model = NodeModel(node)) BoundNode(WriteNodeResult(*node, *model, V, qs), qs);
    for (TElement* element : node->ElementLijst) {
      const TWexa9Element* model = ElementModel(element);
      if (model == nullptr) continue;
      WriteElementResult(*element, *model, Motorstatus, V, Uitvoer);
      FinishElement(*element, *model, Uitvoer);
      if (!KeepModel) VrijObjectModel(*element);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* model = BranchModel(branch);
    if (model == nullptr) continue;
    WriteBranchResult(*branch, *model, V, qs);
    FinishBranch(*branch, *model, qs);
    if (!KeepModel) VrijObjectModel(*branch);
  }
  if (KeepModel) return;
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    if (NodeModel(node) != nullptr) VrijObjectModel(*node);
}

bool LF9EndHasNodeVoltages(const TKnooppunt* Knoop, const T9Integer& K) {
  const TWexa9Node* model = NodeModel(Knoop);
  if (model == nullptr) return false;
  // Asked of both ends of every branch at every moment: nine numbers compared in line.
  bool same = true;
  for (int32_t c = 1; c <= 9; ++c) same &= model->K[c] == K[c];
  return same;
}

void LF9BranchMoment(const TTak& Tak, const TWexa9Branch& Model, const TNodeComplexArray& V, TLF9TakMoment& M) {
  using namespace lfresultaten_detail;
  M.Pverlies = 0;
  for (int32_t c = 1; c <= 9; ++c) {
    M.U1[c] = At(V, Model.VanK[c]);
    M.U2[c] = At(V, Model.NaarK[c]);
  }
  ComputeBranchCurrents(Model, V, M.U1, M.U2, M.I1, M.I2, M.Pverlies);
  // The currents beyond the blocks' dimension are +0, whose modulus is +0.
  const int32_t n = std::clamp(Model.CYdimensie, 0, 9);
  for (int32_t c = 1; c <= 9; ++c) {
    M.Modulus1[c] = c <= n ? GetComplexModulus(M.I1[c]) : 0.0;
    M.Modulus2[c] = c <= n ? GetComplexModulus(M.I2[c]) : 0.0;
  }
  // As the quick result makes them without spread: the power and loading of band position 0.
  const auto voltage1 = [&M](int32_t c) { return M.U1[c]; };
  const auto voltage2 = [&M](int32_t c) { return M.U2[c]; };
  const auto current1 = [&M](int32_t c) { return M.I1[c]; };
  const auto current2 = [&M](int32_t c) { return M.I2[c]; };
  M.S = MaxOrNaN(GetComplexModulus(EndPowerOf(voltage1, current1)), GetComplexModulus(EndPowerOf(voltage2, current2)));
  const auto modulus1 = [&M](int32_t c) { return M.Modulus1[c]; };
  const auto modulus2 = [&M](int32_t c) { return M.Modulus2[c]; };
  M.Belastinggraad = HasBranchLoading(Tak) ? BranchLoadingOf(Model, modulus1, modulus2) : 0.0;
}

bool LF9BranchNeedsRecord(const TTak& Tak) {
  if (GetBranchKindCode(&Tak) != tkKabel) return false;
  const auto& cable = static_cast<const TKabel&>(Tak);
  return !cable.Belastingen.empty() || !cable.SAs.empty() || !cable.OVs.empty();
}

bool LF9ElementNeedsRecord(const TElement& Element, const TWexa9Element& Model) {
  const uint8_t kind = GetElementKindCode(&Element);
  if (kind == ekAansluiting) return !lfresultaten_detail::IsCompleteHouseConnection(Model);
  return !IsElementVectorKind(kind);
}

void LF9ElementMoment(const TElement& Element, const TWexa9Element& Model, int32_t Motorstatus,
                      const TNodeComplexArray& V, TLF9ElementMoment& M) {
  using namespace lfresultaten_detail;
  if (LF9ElementNeedsRecord(Element, Model)) throw std::logic_error("an element's moment values need its record");
  const uint8_t kind = GetElementKindCode(&Element);
  const auto current = [&M](int32_t c) { return M.I[c]; };
  M.S = ComplexZero;
  M.AccuS = ComplexZero;
  M.Belastinggraad = 0;
  if (kind == ekAansluiting) {
    const TWexa9Branch& cable = *Model.Branch;
    const TWexa9Node& achter = *Model.NodeAchter;
    T9Complex U2, I2;
    for (int32_t c = 1; c <= 9; ++c) {
      M.U[c] = At(V, cable.VanK[c]);
      U2[c] = At(V, cable.NaarK[c]);
      M.Uachter[c] = At(V, achter.K[c]);
    }
    ComputeBranchCurrents(cable, V, M.U, U2, M.I, I2, M.Pkabelverlies);
    for (int32_t c = 1; c <= 9; ++c) M.Modulus[c] = GetComplexModulus(M.I[c]);
    M.Achter = true;
    M.AccuS = BlockPower4(Model.Accu().CY44, M.Uachter[1], M.Uachter[2], M.Uachter[3], M.Uachter[4]);
    M.Belastinggraad = HouseConnectionLoadingOf(cable, [&M](int32_t c) { return M.Modulus[c]; });
  } else {
    ComputeElementVector(Model, V, M.I);
    // Its record keeps the currents of the phases, neutral and PE only.
    for (int32_t c = 6; c <= 9; ++c) M.I[c] = ComplexZero;
    for (int32_t c = 1; c <= 9; ++c) {
      M.U[c] = At(V, Model.K[c]);
      M.Modulus[c] = GetComplexModulus(M.I[c]);
    }
    M.Achter = false;
    M.Pkabelverlies = 0;
    M.S = PowerOf4([&M](int32_t c) { return M.U[c]; }, current);
    if (Model.MachinePnom > 0) M.Belastinggraad = std::abs(M.S.re) / (Model.MachinePnom * 10000.0);
  }
  M.Starting = IsStarting(Element, kind, Motorstatus);
  M.InverterUit = InvertersOff(Model);
}

void WriteAndFinishLF9MomentRecords(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V,
                                    TLF9Uitvoer Uitvoer) {
  using namespace lfresultaten_detail;
  const TQuantities qs = LF9NodeQuantitiesOf(Uitvoer);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst)
      if (const TWexa9Element* model = ElementModel(element); model != nullptr && LF9ElementNeedsRecord(*element, *model)) {
        WriteElementResult(*element, *model, Motorstatus, V, Uitvoer);
        FinishElement(*element, *model, Uitvoer);
      }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* model = BranchModel(branch);
    if (model == nullptr || !LF9BranchNeedsRecord(*branch)) continue;
    WriteBranchResult(*branch, *model, V, qs);
    FinishBranch(*branch, *model, qs);
  }
}

TComplex SpreadUpperBound(const TComplex& X, const TComplex& s) {
  const TComplex A = X + s;
  const TComplex B = X - s;
  return GetComplexModulus(B) <= GetComplexModulus(A) ? A : B;
}

TComplex SpreadLowerBound(const TComplex& X, const TComplex& s) {
  const TComplex A = X + s;
  const TComplex B = X - s;
  TComplex lower = GetComplexModulus(B) <= GetComplexModulus(A) ? B : A;
  if (GetComplexModulus(s) > 1e-8) {
    // The point of the segment from A to B nearest to the origin, when it lies inside.
    const TComplex d = B - A;
    const double u = (d.re * -A.re + d.im * -A.im) / (d.re * d.re + d.im * d.im);
    if (u > 0 && u < 1) lower = {A.re + u * d.re, A.im + u * d.im};
  }
  return lower;
}

void ApplySpreadBounds(TLF9Waarde& Q) { lfresultaten_detail::Bound(Q); }

void ApplyNodeSpreadBounds(TLF9KnoopResult& R) { lfresultaten_detail::BoundNode(R, LF9NodeQuantities); }

void FinishLF9Results(TNetwerk& Netwerk, TLF9Uitvoer Uitvoer) {
  using namespace lfresultaten_detail;
  const TQuantities qs = LF9NodeQuantitiesOf(Uitvoer);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (NodeModel(node) != nullptr && node->QuickLF9Result != nullptr) BoundNode(*node->QuickLF9Result, qs);
    for (TElement* element : node->ElementLijst)
      if (const TWexa9Element* model = ElementModel(element)) FinishElement(*element, *model, Uitvoer);
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (const TWexa9Branch* model = BranchModel(branch)) FinishBranch(*branch, *model, qs);
}

}  // namespace wexa
