/*
 * Scales the entered values of the network's elements by the pattern factors of one moment. For
 * each element the factors are read first, then the element is recorded for undo, its values are
 * multiplied in place and its check decides whether they stay or are put back. The recording has
 * to come before the first write.
 */
#include "core/editing/profielsituatie.h"

#include <utility>

#include "core/calc/patronen.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/typelib/controle_elementen.h"

namespace wexa {

namespace {

// A pattern value that is not available counts as 1.
double FactorAt(const TPatroon* pattern, double moment) {
  // An element without a pattern also gets 1, which the caller takes as nothing to do.
  if (pattern == nullptr || pattern->PatroonType == nullptr) return 1;
  bool notAvailable = false;
  const double f = GetPatternValueAtTime(*pattern->PatroonType, notAvailable, moment);
  return notAvailable ? 1 : f;
}

// The entered values a factor scales, by element kind: first those of f, then those of g.
void ScaledValues(TElement& e, std::vector<double*>& byF, std::vector<double*>& byG) {
  // The pointers lead into the element itself, so writing through them changes it. Kinds not
  // listed leave both lists empty.
  switch (GetElementKindCode(&e)) {
    case ekNetvoeding: byF = {&static_cast<TNetvoeding&>(e).Uref}; break;
    case ekSyngen: byF = {&static_cast<TSyngen&>(e).Pref}; break;
    case ekSynMot: byF = {&static_cast<TSynMot&>(e).Pref}; break;
    case ekASynGen: byF = {&static_cast<TASynGen&>(e).Pref}; break;
    case ekASynMot: byF = {&static_cast<TASynMot&>(e).Pmech}; break;
    case ekASynMotGroep: byF = {&static_cast<TASynMotGroep&>(e).Bref}; break;
    case ekBelasting: {
      auto& l = static_cast<TBelasting&>(e);
      byF = {&l.P, &l.Q};
      break;
    }
    case ekTrafoBel: {
      auto& t = static_cast<TTrafoBel&>(e);
      byF = {&t.Belasting.P, &t.Belasting.Q};
      byG = {&t.Opwekking.P, &t.Opwekking.Q};
      break;
    }
    case ekCondensator: byF = {&static_cast<TCondensator&>(e).Q}; break;
    case ekSpoel: byF = {&static_cast<TSpoel&>(e).Q}; break;
    case ekWindturbine: {
      auto& w = static_cast<TWindturbine&>(e);
      // The turbine is scaled by wind speed or by power, whichever Opgave says was entered.
      byF = {w.Opgave == wtoV ? &w.Windsnelheid : &w.Pref};
      break;
    }
    case ekAccu: {
      auto& a = static_cast<TAccu&>(e);
      byF = {&a.Pref};
      byG = {&a.Qref};
      break;
    }
    case ekPV: byF = {&static_cast<TPV&>(e).Schaling}; break;
    default: break;
  }
}

}  // namespace

void SetPatternSituation(TNetwerk& network, const TSheet* sheet, int32_t selectionMode,
                         std::vector<std::string>& messages, TUndoList& undoList, double moment) {
  for (TKnooppunt* n : network.KnoopLijst) {
    for (TElement* e : n->ElementLijst) {
      if (!TestElementPredicateNoSheet(e, 2)) continue;
      const double f = FactorAt(e->Patroon, moment);
      double g = 1;
      if (GetElementKindCode(e) == ekAccu) g = FactorAt(static_cast<TAccu*>(e)->Q_Patroon, moment);
      if (GetElementKindCode(e) == ekTrafoBel) g = FactorAt(static_cast<TTrafoBel*>(e)->Opwekking.Patroon, moment);
      // Two factors of exactly 1 change nothing, so the element is neither recorded, checked nor
      // selected.
      if (f == 1 && g == 1) continue;
      if (!undoList.empty()) AddObjectToUndoSession(undoList, 0, network, e, nullptr);
      std::vector<double*> byF, byG;
      ScaledValues(*e, byF, byG);
      // Holds each value as it was before scaling. A P of 100 with factor 0.8 becomes 80, and a
      // failed check writes the 100 back.
      std::vector<std::pair<double*, double>> kept;
      for (double* v : byF) kept.emplace_back(v, *v), *v *= f;
      for (double* v : byG) kept.emplace_back(v, *v), *v *= g;
      std::string text;
      if (CheckElement(e, text, false, true)) {
        if (TestObjectVisibility(e, sheet, selectionMode)) e->Selected = true;
        continue;
      }
      messages.push_back(text);
      for (auto& [v, old] : kept) *v = old;
      // The element has its old values again, so its undo record is withdrawn too.
      if (!undoList.empty()) RemoveObjectFromUndoSession(undoList, 0, e);
    }
  }
}

}  // namespace wexa
