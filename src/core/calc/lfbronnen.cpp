// The right-hand side of the load flow: the Norton currents of the network sources' EMFs.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/calc/belastingmodel.h"
#include "core/calc/lfassemblage.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"

namespace wexa {

namespace lfbronnen_detail {

// Phase-to-neutral EMF magnitude in volts for the voltage case.
double SourcePhaseVoltage(const TNetvoeding& source, int32_t Uref, double Moment) {
  // Source voltages are in kV between phases; k turns them into volts phase to neutral, so 10 kV
  // becomes about 5773.5 V.
  const double k = 1000.0 / std::numbers::sqrt3;
  if (Uref == -1) return source.Umin * k;
  if (Uref == 1) return source.Umax * k;
  if (!(Moment <= 0.0))  // a moment that is not a number evaluates the profile too
    return source.Uref * k * ProfileOrPatternObjectValue(source.Profiel, source.Patroon, Moment);
  // Without a moment the middle of the range counts, not source.Uref: 10.2 and 10.8 kV give 10.5
  // kV, or about 6062 V.
  return (source.Umin + source.Umax) / 2.0 * k;
}

}  // namespace lfbronnen_detail

void SourceCurrentInjection(TWexa9Element& Element, const T9Complex& E) {
  // The product below fills conductors 1 to 4 while the caller reads all nine, so the rest must be
  // zero.
  Element.Iinj.Fill(ComplexZero);
  for (int32_t d = 1; d <= 4; ++d) {
    TComplex s = ComplexZero;
    for (int32_t e = 1; e <= 4; ++e) s += Element.Machine().CY44[d][e] * E[e];
    Element.Iinj[d] = s;
  }
}

namespace lfbronnen_detail {

// The source's injection added into RHS.
void AddSourceInjection(TNetvoeding& source, TWexa9Element& model, int32_t Uref, TNodeComplexArray& RHS,
                        double Moment) {
  const double U = SourcePhaseVoltage(source, Uref, Moment);
  T9Complex E{};
  // The phases get the angles 0, -120 and -240 degrees; E[4] stays zero, so the neutral has no
  // EMF.
  for (int32_t p = 1; p <= 3; ++p) E[p] = ComputeComplexExp({0.0, -2.0 * std::numbers::pi * (p - 1) / 3.0}) * U;
  SourceCurrentInjection(model, E);
  // Adding instead of assigning lets sources on the same equation sum up. A conductor with K below
  // 1 has no equation and is skipped.
  for (int32_t c = 1; c <= 9; ++c)
    if (model.K[c] >= 1) RHS.at(static_cast<size_t>(model.K[c])) += model.Iinj[c];
}

}  // namespace lfbronnen_detail

std::vector<TNetvoeding*> ModelledSources(const TNetwerk& Netwerk) {
  std::vector<TNetvoeding*> sources;
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst)
      if (GetElementKindCode(element) == ekNetvoeding && ElementModel(element) != nullptr)
        sources.push_back(static_cast<TNetvoeding*>(element));
  }
  return sources;
}

void SetSourceVoltages(TNetwerk& Netwerk, int32_t Uref, TNodeComplexArray& RHS, double Moment) {
  std::fill(RHS.begin(), RHS.end(), ComplexZero);
  for (TNetvoeding* source : ModelledSources(Netwerk))
    lfbronnen_detail::AddSourceInjection(*source, *ElementModel(source), Uref, RHS, Moment);
}

// Each source needs a model, as those from ModelledSources have, because it is dereferenced
// untested. Equations must cover every index the sources inject into: an entry left out keeps its
// old value and the injections pile up on it.
void SetSourceVoltagesOf(const std::vector<TNetvoeding*>& Sources, const TIntegerVector& Equations, int32_t Uref,
                         TNodeComplexArray& RHS, double Moment) {
  for (const int32_t e : Equations) RHS.at(static_cast<size_t>(e)) = ComplexZero;
  for (TNetvoeding* source : Sources)
    lfbronnen_detail::AddSourceInjection(*source, *ElementModel(source), Uref, RHS, Moment);
}

}  // namespace wexa
