/*
 * Builds one shared list of network objects and puts it in a chosen order. A fill function stores
 * its sort context in the globals, collects the objects that pass the sheet predicate, the
 * selection test and, where there is one, the kind mask, and hands the list to Sorteer. For a
 * result order a key function per object family turns an object's result into a TSleutel, and the
 * sort compares those keys. The key functions read quantity, extreme and view index from the
 * globals, so the context must be set before sorting. List and context are shared, so a second
 * fill replaces the first and two fills must not overlap.
 */
#include "core/calc/gesorteerdelijsten.h"

#include <span>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/calc/reducties.h"
#include "core/editing/topologie.h"
#include "core/engineering/teksthulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/utf8.h"

namespace wexa {

// Holds plain pointers that it does not own. A fill clears it first, so a caller that needs two
// lists side by side has to copy the first one.
std::vector<TKardonObject*> SortedObjectList;
int32_t SortQuantity = 0;
// Set for bLF, bLS and bSV alone; a fill for another calculation leaves the value of an earlier
// fill standing.
TSubBerekening SortSubResultaat = sbGeen;
int32_t SortExtremeKey = 1;
int32_t SortViewIndex = -1;

namespace gesorteerdelijsten_detail {

// The order of one result key.
enum class TVolgorde : uint8_t { Oplopend, Aflopend, AflopendGrootte };

// One object's result key, taken once before sorting.
struct TSleutel {
  // Compared before the number, so a low class always wins. The default of 2 makes an empty key
  // mean "no result".
  uint8_t Klasse = 2;  // 0 a finite number, 1 not a finite number, 2 no result
  double Waarde = 0;
};

TSleutel Geen() { return {}; }
// With enkel the number is narrowed to single precision before it is tested and compared: two
// values that differ only beyond a float's digits then tie and keep their network order.
TSleutel Waarde(double w, bool enkel) {
  if (enkel) w = static_cast<float>(w);
  // An infinite key (a relative voltage at a node without a rated voltage) is no number either.
  return {static_cast<uint8_t>(std::isfinite(w) ? 0 : 1), w};
}

// A per-step array read at one step; beyond it there is nothing.
bool Bij(std::span<const float> reeks, int32_t stap, double& w) {
  // On false w keeps its old value, so a caller has to test the return value before using it.
  if (stap < 0 || static_cast<size_t>(stap) >= reeks.size()) return false;
  w = reeks[static_cast<size_t>(stap)];
  return true;
}

// The key of a minimum-maximum row: the minimum ascending, the maximum or the spread descending.
TSleutel Extreem(double min, double max, TVolgorde& volgorde) {
  // With a minimum of 0.95 and a maximum of 1.05, key 2 sorts on 1.05 descending, key 3 on about
  // 0.10 descending, and any other key on 0.95 ascending. For the spread both ends are narrowed
  // first, subtracted as doubles and narrowed again, so it is the difference of the two
  // single-precision numbers.
  switch (SortExtremeKey) {
    case 2: volgorde = TVolgorde::Aflopend; return Waarde(static_cast<float>(max), true);
    case 3:
      volgorde = TVolgorde::Aflopend;
      return Waarde(static_cast<double>(static_cast<float>(max)) - static_cast<float>(min), true);
    default: volgorde = TVolgorde::Oplopend; return Waarde(static_cast<float>(min), true);
  }
}

// Of three deviations the one of the largest magnitude; of two of equal size the negative.
double GrootsteAfwijking(double a, double b, double c) {
  // For 3, -5 and 5 the running choice goes from 3 to -5 and stays there, since 5 is equally large
  // but not smaller. The sign is kept in the answer because Ordent uses it to break ties.
  double g = a;
  for (double x : {b, c})
    if (std::fabs(x) > std::fabs(g) || (std::fabs(x) == std::fabs(g) && x < g)) g = x;
  return g;
}

// The class decides first. Two keys of class 1 or 2 compare as equal both ways; comparing a NaN by
// value instead would break the strict weak ordering that std::stable_sort requires.
bool Ordent(const TSleutel& a, const TSleutel& b, TVolgorde v) {
  if (a.Klasse != b.Klasse) return a.Klasse < b.Klasse;
  if (a.Klasse != 0) return false;
  switch (v) {
    case TVolgorde::Oplopend: return a.Waarde < b.Waarde;
    case TVolgorde::Aflopend: return a.Waarde > b.Waarde;
    case TVolgorde::AflopendGrootte: {
      // Keys 3, 5 and -5 come out as -5, 5, 3.
      const double ga = std::fabs(a.Waarde), gb = std::fabs(b.Waarde);
      if (ga != gb) return ga > gb;
      return a.Waarde < b.Waarde;  // equal size: the negative first
    }
  }
  return false;
}

// Shared by nodes, branches and elements; quantities 5 to 8 count for elements alone. An unlisted
// quantity gives a finite 0, not "no result", so such objects tie with one another yet still
// precede the objects without a result.
TSleutel Betrouwbaarheid(const TBetrouwbaarheidResult* r, int32_t q, bool element) {
  if (!r) return Geen();
  switch (q) {
    case 1: return Waarde(r->F, false);
    case 2: return Waarde(r->D, false);
    case 3:
    case 4: return Waarde(r->P, false);
    default: break;
  }
  if (element) {
    switch (q) {
      case 5: return Waarde(r->NGE, false);
      case 6: return Waarde(r->GVm, false);
      case 7: return Waarde(r->RVm, false);
      case 8: return Waarde(r->KVm, false);
      default: break;
    }
  }
  return Waarde(0, false);
}

// Replaces the caller's descending order by order of magnitude, so that a large dip and a large
// rise both come to the front. The order is set before the null test, but SorteerOpResultaat
// ignores it for a key without a result.
TSleutel Stijfheid(const TSpanningsVastheidKnoopResult* r, TVolgorde& v) {
  v = TVolgorde::AflopendGrootte;
  if (!r) return Geen();
  if (SortSubResultaat == sbSVa || SortSubResultaat == sbSVas)
    return Waarde(GrootsteAfwijking(r->dUL1N, r->dUL2N, r->dUL3N), false);
  if (SortSubResultaat == sbSVs) return Waarde(GrootsteAfwijking(r->dUL1L2, r->dUL1L3, r->dUL2L3), false);
  return Waarde(0, false);
}

// A result needs both the flag in Resultaten and the object behind the pointer; if either is
// missing the node sorts last. The order starts as descending and is changed by Extreem or
// Stijfheid where they are used.
TSleutel KnooppuntSleutel(const TKnooppunt* k, TBerekening soort, TVolgorde& v) {
  v = TVolgorde::Aflopend;
  if (!k->Resultaten.Contains(soort)) return Geen();
  const double unom = k->Unom;
  switch (soort) {
    case bLF: {
      if (!k->LFResult) return Geen();
      double min = 0, max = 0;
      // Under sbLFp the minimum and maximum are looked up separately. Otherwise the single voltage
      // at index 1 serves as both, which makes the spread 0 for each such node.
      if (SortSubResultaat == sbLFp) {
        min = GetLFNodeVoltageMinimum(*k->LFResult, 0);
        max = GetLFNodeVoltageMaximum(*k->LFResult, 0);
      } else if (!Bij(k->LFResult->Umod, 1, min)) {
        return Geen();
      } else {
        max = min;
      }
      // Makes the voltage relative to the rated one. With unom 0 the quotient is infinite or NaN,
      // and the spread of two infinities is NaN; Waarde puts these in class 1, behind the finite
      // keys.
      if (SortQuantity == 1) min /= unom, max /= unom;
      return Extreem(min, max, v);
    }
    case bB: return Betrouwbaarheid(k->BetrouwbaarheidResult, SortQuantity, false);
    case bLS: {
      if (!k->LSResult) return Geen();
      double min = 0, max = 0;
      // View index -1 looks over the steps for the extremes; any other index reads that one step,
      // and a node whose arrays do not reach it counts as having no result.
      if (SortViewIndex == -1) {
        min = GetLSNodeResultMinimum(*k->LSResult, 0);
        max = GetLSNodeResultMaximum(*k->LSResult, 1);
      } else if (!Bij(k->LSResult->Umin, SortViewIndex, min) || !Bij(k->LSResult->Umax, SortViewIndex, max)) {
        return Geen();
      }
      // Here quantity 2 asks for the relative voltage, whereas the load flow case above uses
      // quantity 1.
      if (SortQuantity == 2) min /= unom, max /= unom;
      return Extreem(min, max, v);
    }
    case bWexa: return k->WexaResult ? Waarde(k->WexaResult->Voelgraad, false) : Geen();
    case bKRT: return k->KortsluitResult ? Waarde(k->KortsluitResult->Tk, false) : Geen();
    case bSV: return Stijfheid(k->SpanningsVastheidResult, v);
    case b9LF: {
      if (!k->LF9Result) return Geen();
      const TLF9KnoopResult& r = *k->LF9Result;
      // The moduli are compared, not the complex numbers: the smallest of the three phases at
      // index -1 and the largest at index 1.
      const double min = std::min({GetComplexModulus(r.Ua[-1]), GetComplexModulus(r.Ub[-1]), GetComplexModulus(r.Uc[-1])});
      const double max = std::max({GetComplexModulus(r.Ua[1]), GetComplexModulus(r.Ub[1]), GetComplexModulus(r.Uc[1])});
      return Extreem(min, max, v);
    }
    case b9H: return k->H9Result ? Waarde(k->H9Result->THD, false) : Geen();
    default: return Geen();
  }
}

// Branches sort on their highest value, descending. This function does not use Extreem, so sort
// kinds 4, 5 and 6 give the same order here.
TSleutel TakSleutel(const TTak* t, TBerekening soort, TVolgorde& v) {
  v = TVolgorde::Aflopend;
  if (!t->Resultaten.Contains(soort)) return Geen();
  const int32_t q = SortQuantity, s = SortViewIndex;
  switch (soort) {
    case bLF:
      if (!t->LFResult) return Geen();
      if (q == 2)
        return Waarde(std::max(GetLFBranchResultMaximum(*t->LFResult, 1, 4), GetLFBranchResultMaximum(*t->LFResult, 2, 4)),
                      true);
      return Waarde(GetLFBranchResultMaximum(*t->LFResult, 0, 6), true);
    case bB: return Betrouwbaarheid(t->BetrouwbaarheidResult, q, false);
    case bLS: {
      if (!t->LSResult) return Geen();
      const TLSTakResult& r = *t->LSResult;
      // As for nodes, -1 means over the steps. For a single step the arrays involved must all
      // reach it; one array that is too short makes the branch count as having no result.
      if (s == -1) {
        if (q == 2) return Waarde(std::max(GetLSBranchResultMaximum(r, 0, 13, false), GetLSBranchResultMaximum(r, 0, 12, false)), true);
        return Waarde(std::max({GetLSBranchResultMaximum(r, 1, 9, false), GetLSBranchResultMaximum(r, 1, 8, false),
                                GetLSBranchResultMaximum(r, 2, 9, false), GetLSBranchResultMaximum(r, 2, 8, false)}),
                      true);
      }
      double a = 0, b = 0, c = 0, d = 0;
      if (q == 2) {
        if (!Bij(r.BelastinggraadMax, s, a) || !Bij(r.BelastinggraadMin, s, b)) return Geen();
        return Waarde(std::max(a, b), true);
      }
      if (!Bij(r.I1max, s, a) || !Bij(r.I2max, s, b) || !Bij(r.I1min, s, c) || !Bij(r.I2min, s, d)) return Geen();
      return Waarde(std::max({a, b, c, d}), true);
    }
    case bKRT: {
      const TKortsluitTakResult* r = t->KortsluitResult;
      switch (q) {
        case 1: return r ? Waarde(r->IkIkT, true) : Geen();
        // An IkIkT of 50 against an IkIkTmax of 200 gives 0.25. A limit of zero or less gives 0,
        // which keeps the division from producing an infinite key.
        case 2: return r ? Waarde(r->IkIkTmax > 0 ? r->IkIkT / r->IkIkTmax : 0, true) : Geen();
        // Unlike quantities 1 and 2 this one does not yield "no result": a branch that was no
        // fault location, or has no fault result, gets 0 and stays among the finite keys.
        case 3:
          return Waarde(t->Storingen[bKRT] && t->KortsluitFaultsResult ? t->KortsluitFaultsResult->Tk : 0, true);
        default: return Waarde(0, true);
      }
    }
    case b9LF: {
      if (!t->LF9Result) return Geen();
      const TLF9TakResult& r = *t->LF9Result;
      return Waarde(std::max({GetComplexModulus(r.I1a[1]), GetComplexModulus(r.I1b[1]), GetComplexModulus(r.I1c[1]),
                              GetComplexModulus(r.I2a[1]), GetComplexModulus(r.I2b[1]), GetComplexModulus(r.I2c[1])}),
                    true);
    }
    default: return Geen();
  }
}

// Like branches, elements sort on their highest value whatever the extreme key is; only the bSV
// case changes the order, to magnitude. Short circuit is handled ahead of the general result test
// because it has the stricter conditions.
TSleutel ElementSleutel(const TElement* e, TBerekening soort, TVolgorde& v) {
  v = TVolgorde::Aflopend;
  const int32_t q = SortQuantity, s = SortViewIndex;
  // The casts to TAansluiting below are valid only where this kind test has passed.
  const bool hc = GetElementKindCode(e) == ekAansluiting;
  if (soort == bKRT) {
    // Only a house connection that was a fault location counts as having a result.
    if (!hc || !e->Storingen[bKRT] || !e->Resultaten.Contains(bKRT)) return Geen();
    const auto* a = static_cast<const TAansluiting*>(e);
    switch (q) {
      case 1: return a->KortsluitFaultsResult ? Waarde(a->KortsluitFaultsResult->Tk, true) : Geen();
      case 2: return a->KortsluitTakResult ? Waarde(a->KortsluitTakResult->IkIkT, true) : Geen();
      case 3:
        return a->KortsluitTakResult ? Waarde(a->KortsluitTakResult->IkIkTmax > 0
                                                  ? a->KortsluitTakResult->IkIkT / a->KortsluitTakResult->IkIkTmax
                                                  : 0,
                                              true)
                                     : Geen();
      default: return Waarde(0, true);
    }
  }
  if (!e->Resultaten.Contains(soort)) return Geen();
  switch (soort) {
    case bLF:
      if (!e->LFResult) return Geen();
      switch (q) {
        case 1: return Waarde(GetLFElementResultMaximum(*e->LFResult, 6), true);
        case 2: return Waarde(GetLFElementResultMaximum(*e->LFResult, 4), true);
        case 3:
        case 4: {
          // An element that is no ekTrafoBel, or has no transformer load result, gets 0 and so
          // ties with the others at 0.
          const auto* tb = GetElementKindCode(e) == ekTrafoBel ? static_cast<const TTrafoBel*>(e) : nullptr;
          return Waarde(tb && tb->LFTrafoBelResult ? GetLFTransformerLoadResultMinimum(*tb->LFTrafoBelResult, 0) : 0,
                        true);
        }
        default: return Waarde(0, true);
      }
    case bB: return Betrouwbaarheid(e->BetrouwbaarheidResult, q, true);
    case bLS: {
      if (!e->LSResult) return Geen();
      const TLSElementResult& r = *e->LSResult;
      // Quantity 2 selects the codes 13 and 12, anything else 9 and 8, the same pairs that
      // TakSleutel uses. The array choice for a single step below has to follow the same split.
      const int32_t hoog = q == 2 ? 13 : 9, laag = q == 2 ? 12 : 8;
      if (s == -1)
        return Waarde(std::max(GetLSElementResultMaximum(r, hoog, false), GetLSElementResultMaximum(r, laag, false)),
                      true);
      double a = 0, b = 0;
      if (!Bij(q == 2 ? r.BelastinggraadMax : r.Imax, s, a) || !Bij(q == 2 ? r.BelastinggraadMin : r.Imin, s, b))
        return Geen();
      return Waarde(std::max(a, b), true);
    }
    case bSV:
      return hc ? Stijfheid(static_cast<const TAansluiting*>(e)->SpanningsVastheidResult, v) : Geen();
    case b9LF: {
      if (!e->LF9Result) return Geen();
      const TLF9ElementResult& r = *e->LF9Result;
      return Waarde(std::max({GetComplexModulus(r.Ia[1]), GetComplexModulus(r.Ib[1]), GetComplexModulus(r.Ic[1])}),
                    true);
    }
    default: return Geen();
  }
}

// The context the comparators read.
void ZetContext(const TNetwerk& n, int32_t sortKind, TBerekening soort, int32_t quantity) {
  // Must run before Sorteer, as the key functions read these globals. What is not relevant to the
  // calculation keeps its earlier value. Sort kinds 4, 5 and 6 become extreme keys 1, 2 and 3.
  SortQuantity = quantity;
  if (soort == bLF) SortSubResultaat = n.LFSubResultaat;
  if (soort == bLS) SortSubResultaat = n.LSSubResultaat;
  if (soort == bSV) SortSubResultaat = n.SVSubResultaat;
  if (soort == bLS) SortViewIndex = n.LSResult ? n.LSResult->ViewIndex : -1;
  if (sortKind >= 4 && sortKind <= 6) SortExtremeKey = sortKind - 3;
}

// Re-encodes UTF-8 text as UTF-16 code units, because the two orders differ: U+1F600 starts with
// unit D83D and so sorts before U+FF5E, while in UTF-8 bytes it sorts after it.
std::u16string CodeEenheden(std::string_view s) {
  std::u16string u;
  for (char32_t c : Utf8ToUtf32(s)) {
    if (c >= 0x10000) {
      // For U+1F600 the remainder is F600; its upper bits give D800 + 3D = D83D and its lower ten
      // bits DC00 + 200 = DE00.
      c -= 0x10000;
      u.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      u.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      u.push_back(static_cast<char16_t>(c));
    }
  }
  return u;
}

// Takes the keys once, sorts key and pointer together and writes the pointers back. The comparison
// looks at the key alone; comparing whole pairs would order ties by memory address instead of
// network order.
template <class T>
void SorteerOp(std::vector<TKardonObject*>& lijst, const std::function<T(const TKardonObject*)>& sleutel) {
  std::vector<std::pair<T, TKardonObject*>> paren;
  paren.reserve(lijst.size());
  for (TKardonObject* o : lijst) paren.emplace_back(sleutel(o), o);
  std::stable_sort(paren.begin(), paren.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < paren.size(); ++i) lijst[i] = paren[i].second;
}

void SorteerOpResultaat(std::vector<TKardonObject*>& lijst,
                        const std::function<TSleutel(const TKardonObject*, TVolgorde&)>& sleutel) {
  std::vector<std::pair<TSleutel, TKardonObject*>> paren;
  paren.reserve(lijst.size());
  TVolgorde volgorde = TVolgorde::Aflopend;
  for (TKardonObject* o : lijst) {
    TVolgorde v = TVolgorde::Aflopend;
    const TSleutel s = sleutel(o, v);
    // A key function can return before it has set its order. In a sort on the minimum, a node
    // without a result still reports descending, and without this test it could overturn the
    // ascending order of the others.
    if (s.Klasse != 2) volgorde = v;  // one calculation and kind: every key has one order
    paren.emplace_back(s, o);
  }
  std::stable_sort(paren.begin(), paren.end(),
                   [volgorde](const auto& a, const auto& b) { return Ordent(a.first, b.first, volgorde); });
  for (size_t i = 0; i < paren.size(); ++i) lijst[i] = paren[i].second;
}

// The kind code decides which cast is valid; a kind not listed gets an empty name and therefore
// sorts to the front.
std::string NaamVan(const TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return static_cast<const TKnooppunt*>(o)->Naam;
    case okTak: return static_cast<const TTak*>(o)->Naam;
    case okDwTrafo: return static_cast<const TDwTrafo*>(o)->Naam;
    case okElement: return static_cast<const TElement*>(o)->Naam;
    case okSecundair: return static_cast<const TSecundair*>(o)->Naam;
    default: return {};
  }
}

// An element has no number of its own here and takes that of its node, so elements of one node tie
// and keep their order. Without a node it gets the number for unreached objects.
int32_t VolgnummerVan(const TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return static_cast<const TKnooppunt*>(o)->Volgnummer;
    case okTak: return static_cast<const TTak*>(o)->Volgnummer;
    case okDwTrafo: return static_cast<const TDwTrafo*>(o)->Volgnummer;
    case okElement: {
      const TKnooppunt* k = static_cast<const TElement*>(o)->Knooppunt;
      return k ? k->Volgnummer : VolgnummerOnbereikt;
    }
    default: return VolgnummerOnbereikt;
  }
}

// Sorts the shared list by the kind; the result kinds through the object family's key.
void Sorteer(TNetwerk& n, int32_t sortKind, const std::function<TSleutel(const TKardonObject*, TVolgorde&)>& sleutel) {
  std::vector<TKardonObject*>& lijst = SortedObjectList;
  switch (sortKind) {
    case 1: SorteerOp<std::string>(lijst, NaamVan); break;
    case 2:
      SorteerOp<std::u16string>(lijst, [](const TKardonObject* o) { return CodeEenheden(GetObjectIDText(o)); });
      break;
    case 3:
      // Has to come before the sort, which reads Volgnummer from the objects.
      DetermineSupplyOrder(n);
      SorteerOp<int32_t>(lijst, VolgnummerVan);
      break;
    case 4:
    case 5:
    case 6:
      // The switchgear list passes an empty function, and calling that would throw
      // std::bad_function_call.
      if (sleutel) SorteerOpResultaat(lijst, sleutel);
      break;
    default: break;
  }
}

bool Neemt(const TKardonObject* o, const TSheet* sheet, int32_t predicaat, bool alleenGeselecteerd) {
  return TestObjectPredicate(o, sheet, predicaat) && (!alleenGeselecteerd || o->Selected);
}

}  // namespace gesorteerdelijsten_detail

void FillSortedNodeList(TNetwerk& Network, const TSheet* Sheet, int32_t Predicate, bool OnlySelected, int32_t SortKind,
                        TBerekening Calculation, int32_t Quantity) {
  using namespace gesorteerdelijsten_detail;
  ZetContext(Network, SortKind, Calculation, Quantity);
  SortedObjectList.clear();
  for (TKnooppunt* k : Network.KnoopLijst)
    if (Neemt(k, Sheet, Predicate, OnlySelected)) SortedObjectList.push_back(k);
  Sorteer(Network, SortKind, [Calculation](const TKardonObject* o, TVolgorde& v) {
    // The cast holds because the loop above collected nodes and nothing else. The calculation
    // travels in the capture; the rest of the context comes from the globals.
    return KnooppuntSleutel(static_cast<const TKnooppunt*>(o), Calculation, v);
  });
}

void FillSortedBranchList(TNetwerk& Network, uint8_t KindMask, const TSheet* Sheet, int32_t Predicate,
                          bool OnlySelected, int32_t SortKind, TBerekening Calculation, int32_t Quantity) {
  using namespace gesorteerdelijsten_detail;
  ZetContext(Network, SortKind, Calculation, Quantity);
  SortedObjectList.clear();
  for (TTak* t : Network.TakLijst)
    if (IsBranchKindInSet(KindMask, GetBranchKindCode(t)) && Neemt(t, Sheet, Predicate, OnlySelected))
      SortedObjectList.push_back(t);
  Sorteer(Network, SortKind, [Calculation](const TKardonObject* o, TVolgorde& v) {
    return TakSleutel(static_cast<const TTak*>(o), Calculation, v);
  });
}

void FillSortedThreeWindingTransformerList(TNetwerk& Network, const TSheet* Sheet, int32_t Predicate,
                                           bool OnlySelected, int32_t SortKind, TBerekening Calculation,
                                           int32_t Quantity) {
  using namespace gesorteerdelijsten_detail;
  ZetContext(Network, SortKind, Calculation, Quantity);
  SortedObjectList.clear();
  for (TDwTrafo* d : Network.DwTrafoLijst)
    if (Neemt(d, Sheet, Predicate, OnlySelected)) SortedObjectList.push_back(d);
  // No calculation gives a three-winding transformer a result: under a result sort all tie.
  Sorteer(Network, SortKind, [](const TKardonObject*, TVolgorde& v) {
    v = TVolgorde::Aflopend;
    return Geen();
  });
}

void FillSortedElementList(TNetwerk& Network, uint16_t KindMask, const TSheet* Sheet, int32_t Predicate,
                           bool OnlySelected, int32_t SortKind, TBerekening Calculation, int32_t Quantity) {
  using namespace gesorteerdelijsten_detail;
  ZetContext(Network, SortKind, Calculation, Quantity);
  SortedObjectList.clear();
  // Walks the elements node by node, so the network order that ties fall back on is node order
  // first, then the order within the node.
  for (TKnooppunt* k : Network.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (IsElementKindInSet(KindMask, GetElementKindCode(e)) && Neemt(e, Sheet, Predicate, OnlySelected))
        SortedObjectList.push_back(e);
  Sorteer(Network, SortKind, [Calculation](const TKardonObject* o, TVolgorde& v) {
    return ElementSleutel(static_cast<const TElement*>(o), Calculation, v);
  });
}

void FillSortedSwitchgearList(TNetwerk& Network, uint8_t KindMask, const TSheet* Sheet, int32_t Predicate,
                              bool OnlySelected, int32_t SortKind) {
  using namespace gesorteerdelijsten_detail;
  // ZetContext is not called here: quantity, sub-result and view index keep the values of an
  // earlier fill.
  if (SortKind >= 4 && SortKind <= 6) SortExtremeKey = SortKind - 3;
  SortedObjectList.clear();
  for (TSecundair* s : Network.SecundairLijst)
    if (IsSecondaryKindInSet(KindMask, GetSecondaryKindCode(s)) && Neemt(s, Sheet, Predicate, OnlySelected))
      SortedObjectList.push_back(s);
  // Supply order and the result kinds are left out on purpose of this test, so under those the
  // switchgear stays in network order.
  if (SortKind == 1 || SortKind == 2) Sorteer(Network, SortKind, {});
}

}  // namespace wexa
