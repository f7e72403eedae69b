/*
 * Rates the low-voltage results of a network so that tap positions can be compared, and collects
 * the transformers whose tap may be varied. Score walks nodes, elements and branches over a range
 * of moments and gathers flags, volts outside the limits and distance from mid-range in TTermen.
 * The Beoordeel functions choose the moments and voltages, and the Beter functions hand the sums
 * to IsBetereScore, which keeps the best in the caller's variable. Results must be there
 * beforehand: a network without them scores zero, which nothing beats.
 */
#include "core/calc/trapstandzoeken.h"

#include <cmath>
#include <cstdlib>

#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace trapstandzoeken_detail {

struct TTermen {
  const TCalculationOptions& o;
  TTrapScore s{0, 0, 0};
  // Adds the volts beyond the limit, not a count: with LS_Umin 207 an undervoltage of 200 adds 7.
  void Buiten(double v) {
    if (IsUnderVoltage(v, o.LS_Umin)) s.Overschrijding += o.LS_Umin - v;
    if (IsOverVoltage(v, o.LS_Umax)) s.Overschrijding += v - o.LS_Umax;
  }
  // The wide band keeps voltages far from normal, such as 0 on a dead conductor, out of the
  // deviation. With limits 207 and 253 it runs from 103.5 to 506, and 240 adds 10. Buiten has no
  // such band.
  void Midden(double v) {
    if (IsExtendedWithinBounds(v, o.LS_Umin / 2, 2 * o.LS_Umax))
      s.Afwijking += std::fabs(v - GetDoubleMidpoint(o.LS_Umin, o.LS_Umax));
  }
  // A null list is skipped, but a list too short for moment i makes at() throw. Both flags set at
  // one moment count as two.
  void Flags(const std::vector<bool>* a, const std::vector<bool>* b, std::size_t i) {
    for (const std::vector<bool>* f : {a, b})
      if (f != nullptr && f->at(i)) ++s.Aantal;
  }
  // One moment of a voltage result: the minimum voltages, the maximum voltages, or both.
  void Spanning(const TLSKnoopResult& r, std::size_t i, bool minima, bool maxima) {
    if (minima) {
      const double u = r.Umin.at(i), uh = r.Uhmin.at(i);
      Buiten(u);
      Buiten(uh);
      Midden(u);
      Midden(uh);
    }
    if (maxima) {
      const double u = r.Umax.at(i), uh = r.Uhmax.at(i);
      Buiten(u);
      Buiten(uh);
      Midden(u);
      Midden(uh);
    }
  }
};

// Scores moments Van .. Tot with the minimum voltages and Max flags, the maximum voltages and Min
// flags, or both.
TTrapScore Score(const TNetwerk& net, int32_t van, int32_t tot, const TCalculationOptions& o, bool minima,
                 bool maxima) {
  TTermen t{o};
  // Both ends are included, so van equal to tot rates one moment. With tot below van nothing is
  // visited and the score stays zero.
  const auto moments = [&](auto&& f) {
    for (int32_t i = van; i <= tot; ++i) f(static_cast<std::size_t>(i));
  };
  for (const TKnooppunt* node : net.KnoopLijst)
    if (node->Resultaten.Contains(bLS) && node->LSResult != nullptr && IsLowVoltageNode(node) &&
        !IsPlainHouseConnectionNode(*node))
      moments([&](std::size_t i) { t.Spanning(*node->LSResult, i, minima, maxima); });
  for (const TKnooppunt* node : net.KnoopLijst)
    for (const TElement* e : node->ElementLijst) {
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) continue;
      const TLSElementResult& r = *e->LSResult;
      // Only a connection on a low-voltage node adds the voltages of Uachter; other elements count
      // by their flags alone.
      const bool connection = GetElementKindCode(e) == ekAansluiting && IsLowVoltageNode(node) && r.Uachter != nullptr;
      moments([&](std::size_t i) {
        t.Flags(minima ? &r.OndervoedMax : nullptr, minima ? &r.OvervoedMax : nullptr, i);
        t.Flags(maxima ? &r.OndervoedMin : nullptr, maxima ? &r.OvervoedMin : nullptr, i);
        if (connection) t.Spanning(*r.Uachter, i, minima, maxima);
      });
    }
  for (const TTak* b : net.TakLijst) {
    if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    const TLSTakResult& r = *b->LSResult;
    moments([&](std::size_t i) {
      t.Flags(minima ? &r.OndervoedMax : nullptr, minima ? &r.OvervoedMax : nullptr, i);
      t.Flags(maxima ? &r.OndervoedMin : nullptr, maxima ? &r.OvervoedMin : nullptr, i);
    });
  }
  return t.s;
}

}  // namespace trapstandzoeken_detail

// Appends to Lijst without clearing it. The type is tested for null before its taps are read, and
// a type with a single tap is left out as there is nothing to vary. The charge states are copied
// to PBReal[1] even when TrapstandenAanpassen is false.
void VerzamelRegelTrafos(TNetwerk& Netwerk, bool TrapstandenAanpassen, std::vector<TTrafo*>& Lijst) {
  for (TTak* b : Netwerk.TakLijst) {
    if (!TrapstandenAanpassen || GetBranchKindCode(b) != tkTrafo) continue;
    auto* t = static_cast<TTrafo*>(b);
    if (!TestBranchPredicateNoSheet(b, 2) || !IsBranchSideClosed(*b, 1) || !IsBranchSideClosed(*b, 2)) continue;
    if (t->SpanningsRegeling.Status == 1 || t->TrafoType == nullptr) continue;
    if (t->TrafoType->Tapmax == t->TrafoType->Tapmin) continue;
    Lijst.push_back(t);
  }
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) == ekAansluiting) e->PBReal[1] = static_cast<float>(static_cast<TAansluiting*>(e)->Accu.SoC);
      else if (GetElementKindCode(e) == ekAccu) e->PBReal[1] = static_cast<float>(static_cast<TAccu*>(e)->SoC);
    }
}

// The positions are added, not multiplied: taps 1..5 and 1..3 give 8. abs allows Tapmax below
// Tapmin, and each transformer must have a type, as VerzamelRegelTrafos ensures.
int32_t AantalTrapstanden(const std::vector<TTrafo*>& Lijst) {
  int32_t n = 0;
  for (const TTrafo* t : Lijst) n += std::abs(t->TrafoType->Tapmax - t->TrafoType->Tapmin) + 1;
  return n;
}

void BeoordeelProfielreeks(const TNetwerk& Netwerk, int32_t Van, int32_t Tot, double& Afwijking,
                           double& Overschrijding, int32_t& Aantal, const TCalculationOptions& Options) {
  const TTrapScore s = trapstandzoeken_detail::Score(Netwerk, Van, Tot, Options, true, true);
  Afwijking = s.Afwijking;
  Overschrijding = s.Overschrijding;
  Aantal = s.Aantal;
}

void BeoordeelMaximaleBelasting(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options,
                                double& Afwijking, double& Overschrijding, int32_t& Aantal) {
  const TTrapScore s = trapstandzoeken_detail::Score(Netwerk, Index, Index, Options, true, false);
  Afwijking = s.Afwijking;
  Overschrijding = s.Overschrijding;
  Aantal = s.Aantal;
}

void BeoordeelMaximaleOpwekking(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options,
                                double& Afwijking, double& Overschrijding, int32_t& Aantal) {
  const TTrapScore s = trapstandzoeken_detail::Score(Netwerk, Index, Index, Options, false, true);
  Afwijking = s.Afwijking;
  Overschrijding = s.Overschrijding;
  Aantal = s.Aantal;
}

bool IsBetereScore(const TTrapScore& Nieuw, TTrapScore& Beste) {
  const bool better =
      Nieuw.Aantal < Beste.Aantal ||
      (Nieuw.Aantal == Beste.Aantal && !(Nieuw.Overschrijding >= Beste.Overschrijding)) ||
      (Nieuw.Aantal == Beste.Aantal && Nieuw.Overschrijding >= Beste.Overschrijding &&
       IsRelativelyEqual(Nieuw.Overschrijding, Beste.Overschrijding, 0.01) && !(Nieuw.Afwijking >= Beste.Afwijking));
  if (better) Beste = Nieuw;
  return better;
}

bool BeterJaarScore(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options, TTrapScore& Beste) {
  TTrapScore a, b;
  BeoordeelMaximaleBelasting(Netwerk, Index, Options, a.Afwijking, a.Overschrijding, a.Aantal);
  BeoordeelMaximaleOpwekking(Netwerk, Index, Options, b.Afwijking, b.Overschrijding, b.Aantal);
  // Load and generation are compared as one sum, so a tap may do worse in one of them if it gains
  // more in the other.
  const TTrapScore sum{a.Aantal + b.Aantal, a.Overschrijding + b.Overschrijding, a.Afwijking + b.Afwijking};
  return IsBetereScore(sum, Beste);
}

bool BeterProfielScore(const TNetwerk& Netwerk, int32_t Van, int32_t Tot, const TCalculationOptions& Options,
                       TTrapScore& Beste) {
  TTrapScore s;
  BeoordeelProfielreeks(Netwerk, Van, Tot, s.Afwijking, s.Overschrijding, s.Aantal, Options);
  return IsBetereScore(s, Beste);
}

}  // namespace wexa
