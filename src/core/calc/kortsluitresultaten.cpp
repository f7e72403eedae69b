#include "core/calc/kortsluitresultaten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "core/calc/lfstromen.h"
#include "core/calc/model9.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace kortsluitresultaten_detail {

template <class List>
void FreeList(List& list) {
  for (auto* item : list) delete item;
  list.clear();
}

void FreeTakFault(TKortsluit1TakResult* r) {
  FreeList(r->Sequenties);
  delete r;
}
void FreeElementFault(TKortSluit1ElementResult* r) {
  FreeList(r->Sequenties);
  delete r;
}
void FreeSecundairFault(TKortsluit1SecundairResult* r) {
  FreeList(r->Sequenties);
  delete r;
}
void FreeTakFaults(TKortsluitTakResult& r) {
  for (TKortsluit1TakResult* f : r.Results) FreeTakFault(f);
  r.Results.clear();
}

double Square(double x) { return x * x; }
float I2t(float dt, double I) { return static_cast<float>(dt * Square(I / 1000.0)); }

// The object's result, made when it has none (the engine frees earlier results of its kind
// before a run, so an existing one is only met when a caller skipped that).
template <class R>
R* Renew(R*& slot) {
  if (slot == nullptr) slot = new R();
  return slot;
}

TKortsluitTakResult* NewTakResult(TKortsluitTakResult*& slot, double IkIkTmax) {
  TKortsluitTakResult* r = Renew(slot);
  r->IkIkTmax = static_cast<float>(IkIkTmax);
  r->KortsluitVast = true;
  return r;
}

const TKabeltype* FirstCableType(const TKabel& cable) {
  return cable.Kabeldelen.empty() || cable.Kabeldelen.front() == nullptr ? nullptr
                                                                         : cable.Kabeldelen.front()->Kabeltype;
}

double SwitchThermalWithstand(const TSecundair& s) {
  if (GetSecondaryKindCode(&s) == skLastSchakelaar) {
    const TLastSchakelaarType* t = static_cast<const TLastSchakelaar&>(s).LastSchakelaarType;
    return t != nullptr ? Square(t->Ikthermisch) * t->Tthermisch : 0.0;
  }
  const TVermogenSchakelaarType* t = static_cast<const TVermogenSchakelaar&>(s).VermogenSchakelaarType;
  return t != nullptr ? Square(t->Ikthermisch) * t->Tthermisch : 0.0;
}

bool IsSwitchKind(const TSecundair* s) {
  const uint8_t kind = GetSecondaryKindCode(s);
  return kind == skLastSchakelaar || kind == skVermogenSchakelaar;
}

// The per-conductor currents of one branch end reduced to what the result keeps.
struct TEndCurrents {
  double I = 0, Inul = 0, Ia = 0, Ih = 0;
};
TEndCurrents Reduce(const T9Complex& c) {
  const TComplex* v = c.v.data();  // conductors 1..9 at 0..8
  TEndCurrents e;
  for (int32_t k = 0; k < 3; ++k) e.I = std::max(e.I, GetComplexModulus(v[k]));
  e.Inul = GetComplexModulus(v[3]);
  e.Ia = GetComplexModulus(v[4]);
  for (int32_t k = 5; k < 9; ++k) e.Ih = std::max(e.Ih, GetComplexModulus(v[k]));
  return e;
}

// What a state's record reads of each object, asked into the cache ahead of its turn. The record
// walks every branch and element of the network, whose models and results lie apart in memory,
// and waiting for each in turn costs more than the sums on them. Each object's data hangs from
// pointers that are read only once they are there, so they are asked for in steps, a lead apart.
constexpr std::size_t Lead = 4;

// Every cache line that [at, at + bytes) touches.
void LinesAhead(const void* at, std::size_t bytes) {
  const auto first = reinterpret_cast<std::uintptr_t>(at) & ~std::uintptr_t{63};
  const auto end = reinterpret_cast<std::uintptr_t>(at) + bytes;
  for (std::uintptr_t line = first; line < end; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Step 2 of a branch's model: the model itself, up to what its currents and nominal currents
// read (its loads, earthings and whether it is split, after its blocks' place).
void ModelAhead(const TWexa9Branch* B) {
  if (B != nullptr) LinesAhead(B, std::min<std::size_t>(sizeof(TWexa9Branch), 256));
}
// Step 3: its blocks and the voltages of its ends.
void BlocksAhead(const TWexa9Branch* B, const TNodeComplexArray& U) {
  if (B == nullptr) return;
  LinesAhead(B->_22CY99.Entries(), B->_22CY99.EntryCount() * sizeof(TComplex));
  const int32_t n = lfstromen_detail::BlockDimension(*B);
  for (int32_t d = 1; d <= n; ++d)
    for (const int32_t e : {B->VanK[d], B->NaarK[d]})
      if (e >= 1 && static_cast<std::size_t>(e) < U.size()) LinesAhead(U.data() + e, sizeof(TComplex));
}
// Steps 2 and 3 of an object's result: its newest per-fault result, and where its next state goes.
template <class R>
void NewestAhead(const R* result) {
  if (result == nullptr || result->Results.empty()) return;
  LinesAhead(result->Results.back(), sizeof(*result->Results.back()));
}
template <class R>
void StatesAhead(const R* result) {
  if (result == nullptr || result->Results.empty()) return;
  const auto& states = result->Results.back()->Sequenties;
  __builtin_prefetch(states.data() + states.size(), 1);
}

// The currents of a modelled branch in one state at both ends.
void BranchCurrents(const TWexa9Branch& B, const TNodeComplexArray& U, T9Complex& I1, T9Complex& I2) {
  double loss = 0.0;
  ComputeBranchCurrents(B, U, I1, I2, loss);
}

// The same reduced at both ends.
void BranchEndCurrents(const TWexa9Branch& B, const TNodeComplexArray& U, TEndCurrents& e1, TEndCurrents& e2) {
  T9Complex I1{}, I2{};
  BranchCurrents(B, U, I1, I2);
  e1 = Reduce(I1);
  e2 = Reduce(I2);
}

// Currents Part of the way from Without (those without the induction machines' shares) to At.
T9Complex Between(const T9Complex& Without, const T9Complex& At, double Part) {
  T9Complex c{};
  for (std::size_t k = 0; k < c.v.size(); ++k) c.v[k] = Without.v[k] + (At.v[k] - Without.v[k]) * Part;
  return c;
}

// The I²t of one state above the branch's nominal currents, added to its fault.
void AddBranchI2t(const TWexa9Branch& B, const TEndCurrents& e1, const TEndCurrents& e2, float dt,
                  TKortsluit1TakResult& fault) {
  const double I = std::max(e1.I, e2.I), In = std::max(e1.Inul, e2.Inul), Ia = std::max(e1.Ia, e2.Ia),
               Ih = std::max(e1.Ih, e2.Ih);
  if (I > B.Inom) fault.IkIkT += I2t(dt, I);
  if (In > B.Inom_n) fault.InInT += I2t(dt, In);
  if (Ia > B.Inom_a) fault.IaIaT += I2t(dt, Ia);
  if (Ih > B.Inom_h) fault.IhIhT += I2t(dt, Ih);
}

// A current below this part of a nominal current stays below it too taken part of the way to
// another such, rounding and all.
constexpr double NominalMargin = 1.0 - 1e-9;

// Whether currents at both ends stay below the branch's nominal currents by that margin.
bool BelowNominal(const TWexa9Branch& B, const TEndCurrents& e1, const TEndCurrents& e2) {
  return std::max(e1.I, e2.I) <= B.Inom * NominalMargin && std::max(e1.Inul, e2.Inul) <= B.Inom_n * NominalMargin &&
         std::max(e1.Ia, e2.Ia) <= B.Inom_a * NominalMargin && std::max(e1.Ih, e2.Ih) <= B.Inom_h * NominalMargin;
}

double Manhattan(const TComplex& z) { return std::fabs(z.re) + std::fabs(z.im); }

// a raised to b, where b is larger or not a number.
void Raise(double& a, double b) {
  if (!(b <= a)) a = b;
}

// How much the current of any conductor into the branch at either end can change at most per
// volt that the voltages of its ends' conductors change by: the largest sum over a row of its two
// blocks of |re| + |im|, which is no less than the magnitude. NaN where its currents take more
// than its blocks (a split branch, loads or earthings at its ends).
double CurrentPerVolt(const TWexa9Branch& B) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  if (B.Splitted || B.FirstLoad || B.SecLoad || B.EndEarthings) return none;
  const int32_t n = lfstromen_detail::BlockDimension(B);
  const TBranchBlocks& Y = B._22CY99;
  if (Y.Dimension() < n) return none;
  double largest = 0.0;
  for (int32_t a = 1; a <= 2; ++a)
    for (int32_t i = 1; i <= n; ++i) {
      const TComplex* own = Y.Row(a, a, i);
      const TComplex* other = Y.Row(a, 3 - a, i);
      double sum = 0.0;
      for (int32_t d = 0; d < n; ++d) sum += Manhattan(own[d]) + Manhattan(other[d]);
      Raise(largest, sum);
    }
  return largest;
}

// Whether the branch's currents at Without stay below its nominal currents as BelowNominal tells
// it, known without computing them: its currents at U (e1, e2) move by no more than PerVolt
// times the largest change of its ends' voltages from U to Without, with room for the rounding
// of the currents computed at either. False where that does not show it.
bool StaysBelowNominal(const TWexa9Branch& B, double PerVolt, const TEndCurrents& e1, const TEndCurrents& e2,
                       const TNodeComplexArray& U, const TNodeComplexArray& Without) {
  if (!(PerVolt >= 0.0) || B.Splitted) return false;
  const int32_t n = lfstromen_detail::BlockDimension(B);
  const std::size_t size = std::min(U.size(), Without.size());
  double moved = 0.0, level = 0.0;
  for (int32_t d = 1; d <= n; ++d)
    for (const int32_t e : {B.VanK[d], B.NaarK[d]}) {
      if (e < 1) continue;
      if (static_cast<std::size_t>(e) >= size) return false;
      const TComplex& u = U[static_cast<std::size_t>(e)];
      const TComplex& w = Without[static_cast<std::size_t>(e)];
      Raise(moved, Manhattan(u - w));
      Raise(level, Manhattan(u) + Manhattan(w));
    }
  // Each current is a sum of at most 18 products, none larger than PerVolt times level.
  const double change = PerVolt * moved + 64.0 * std::numeric_limits<double>::epsilon() * PerVolt * level;
  // A conductor beyond the blocks' dimension carries nothing at U and Without alike.
  const auto below = [&](double at1, double at2, double nominal, int32_t first) {
    return std::max(at1, at2) * (1.0 + 1e-12) + (first <= n ? change : 0.0) <= nominal * NominalMargin;
  };
  return below(e1.I, e2.I, B.Inom, 1) && below(e1.Inul, e2.Inul, B.Inom_n, 4) && below(e1.Ia, e2.Ia, B.Inom_a, 5) &&
         below(e1.Ih, e2.Ih, B.Inom_h, 6);
}

// The same for a state that starts with the currents I1 and I2 (e1 and e2 reduced) at U: held
// for dt, or where they die down in it, step by step. A conductor's current part of the way
// between two is no larger than the larger of them, so a branch below its nominal currents at
// the state's start and once the shares have gone adds nothing on the way; PerVolt (see
// CurrentPerVolt, NaN: none) may tell that without the currents once they have gone.
void AddStateI2t(const TWexa9Branch& B, const TNodeComplexArray& U, const T9Complex& I1, const T9Complex& I2,
                 const TEndCurrents& e1, const TEndCurrents& e2, float dt, const TStateDecay* decay, double PerVolt,
                 TKortsluit1TakResult& fault) {
  if (decay == nullptr) {
    AddBranchI2t(B, e1, e2, dt, fault);
    return;
  }
  if (StaysBelowNominal(B, PerVolt, e1, e2, U, *decay->Without)) return;
  T9Complex W1{}, W2{};
  BranchCurrents(B, *decay->Without, W1, W2);
  if (BelowNominal(B, e1, e2) && BelowNominal(B, Reduce(W1), Reduce(W2))) return;
  for (const TDecayStep& step : *decay->Steps)
    AddBranchI2t(B, Reduce(Between(W1, I1, step.Part)), Reduce(Between(W2, I2, step.Part)),
                 static_cast<float>(step.Length), fault);
}

// A branch's currents at both ends as its record of a state holds them.
TBranchStateCurrents StateCurrents(const TEndCurrents& e1, const TEndCurrents& e2) {
  TBranchStateCurrents c;
  c.I[1] = static_cast<float>(e1.I);
  c.I[2] = static_cast<float>(e2.I);
  c.Inul[1] = static_cast<float>(e1.Inul);
  c.Inul[2] = static_cast<float>(e2.Inul);
  c.Ia[1] = static_cast<float>(e1.Ia);
  c.Ia[2] = static_cast<float>(e2.Ia);
  c.Ih[1] = static_cast<float>(e1.Ih);
  c.Ih[2] = static_cast<float>(e2.Ih);
  return c;
}

// A state of a branch with those currents, lasting dt and ended by device, appended to its fault.
void AppendBranchState(TKortsluit1TakResult& fault, const TBranchStateCurrents& c, TKardonObject* device, float dt) {
  auto* step = new TKortsluitTakSequentie();
  for (int32_t end = 1; end <= 2; ++end) {
    step->I[end] = c.I[end];
    step->Inul[end] = c.Inul[end];
    step->Ia[end] = c.Ia[end];
    step->Ih[end] = c.Ih[end];
  }
  step->dt = dt;
  step->BevObject = device;
  fault.Sequenties.push_back(step);
}

// Adds the I²t of a modelled branch's state to its newest per-fault result (with Heat), and
// appends the state where it is told.
void RecordBranch(const TWexa9Branch& B, TKortsluitTakResult& result, TKardonObject* device,
                  const TNodeComplexArray& U, TStateTime time, const TStateDecay* decay, double perVolt,
                  bool heat = true) {
  if (result.Results.empty()) return;
  T9Complex I1{}, I2{};
  BranchCurrents(B, U, I1, I2);
  const TEndCurrents e1 = Reduce(I1), e2 = Reduce(I2);
  TKortsluit1TakResult& fault = *result.Results.back();
  if (heat) AddStateI2t(B, U, I1, I2, e1, e2, time.Heat, decay, perVolt, fault);
  if (!time.Told) return;
  AppendBranchState(fault, StateCurrents(e1, e2), device, time.Dt);
}

// The conductor currents of a modelled element in one state (a house connection those of its
// connection cable at its node); false when it has none.
bool ElementCurrents(const TWexa9Element& model, bool house, const TNodeComplexArray& U, T9Complex& I) {
  if (house) {
    if (model.Branch == nullptr) return false;
    ComputeFirstEndCurrents(*model.Branch, U, I);
  } else {
    ComputeElementVector(model, U, I);
  }
  return true;
}

double Largest(const T9Complex& I, std::size_t conductors) {
  double largest = 0.0;
  for (std::size_t k = 0; k < conductors; ++k) largest = std::max(largest, GetComplexModulus(I.v[k]));
  return largest;
}

// The largest conductor current of a modelled element in one state; false when it has none.
bool ElementLargestCurrent(const TWexa9Element& model, bool house, const TNodeComplexArray& U,
                           float& largestCurrent) {
  T9Complex I{};
  if (!ElementCurrents(model, house, U, I)) return false;
  largestCurrent = static_cast<float>(Largest(I, 9));
  return true;
}

// The current a switch sees in the state just recorded: that of its carrier's end, read from
// the carrier's newest state; false when the carrier has none.
bool SwitchCurrentFromCarrier(const TSecundair& s, double& current) {
  TKardonObject* carrier = s.KardonObject;
  const uint8_t carrierKind = GetObjectKindCode(carrier);
  if (carrierKind == okTak) {
    const TKortsluitTakResult* tr = static_cast<TTak*>(carrier)->KortsluitResult;
    if (tr == nullptr || !carrier->Resultaten.Contains(bKRT) || tr->Results.empty() ||
        tr->Results.back()->Sequenties.empty() || (s.Zijde != 1 && s.Zijde != 2))
      return false;
    current = tr->Results.back()->Sequenties.back()->I[s.Zijde];
    return true;
  }
  if (carrierKind == okElement) {
    const TKortsluitElementResult* er = static_cast<TElement*>(carrier)->KortsluitResult;
    if (er == nullptr || !carrier->Resultaten.Contains(bKRT) || er->Results.empty() ||
        er->Results.back()->Sequenties.empty())
      return false;
    current = er->Results.back()->Sequenties.back()->I;
    return true;
  }
  return false;
}

// The same in summary, from the currents the state left in the recording.
bool SwitchCurrentInSummary(const TShortCircuitRecording& r, const TShortCircuitRecording::TSwitchEntry& w,
                            double& current) {
  const TSecundair& s = *w.Switch;
  if (w.Branch >= 0) {
    if (s.Zijde != 1 && s.Zijde != 2) return false;
    current = r.BranchEndCurrents[static_cast<size_t>(w.Branch)][s.Zijde];
    return true;
  }
  if (w.Element >= 0) {
    if (r.ElementHasCurrent[static_cast<size_t>(w.Element)] == 0) return false;
    current = r.ElementCurrents[static_cast<size_t>(w.Element)];
    return true;
  }
  // A carrier the run does not record: whatever its result holds, as in detail.
  return SwitchCurrentFromCarrier(s, current);
}

// The I²t a switch takes over a state whose currents die down in it, step by step from its
// carrier's currents (the phases at its end of a branch, every conductor of an element), none
// where they stay below its nominal current from the state's start to where the shares have
// gone; false where the run does not record its carrier.
bool SwitchStateI2t(const TShortCircuitRecording& r, const TShortCircuitRecording::TSwitchEntry& w,
                    const TNodeComplexArray& U, const TStateDecay& decay, float& I2tSum) {
  const TSecundair& s = *w.Switch;
  T9Complex at{}, without{};
  std::size_t conductors = 9;
  if (w.Branch >= 0) {
    if (s.Zijde != 1 && s.Zijde != 2) return false;
    const TWexa9Branch& B = *r.Branches[static_cast<size_t>(w.Branch)].Model;
    T9Complex other{};
    if (s.Zijde == 1) {
      BranchCurrents(B, U, at, other);
      BranchCurrents(B, *decay.Without, without, other);
    } else {
      BranchCurrents(B, U, other, at);
      BranchCurrents(B, *decay.Without, other, without);
    }
    conductors = 3;
  } else if (w.Element >= 0) {
    const auto& e = r.Elements[static_cast<size_t>(w.Element)];
    if (!ElementCurrents(*e.Model, e.House, U, at) || !ElementCurrents(*e.Model, e.House, *decay.Without, without))
      return false;
  } else {
    return false;
  }
  const double Inom = GetSecondaryInom(&s);
  if (std::max(Largest(at, conductors), Largest(without, conductors)) <= Inom * NominalMargin) return true;
  for (const TDecayStep& step : *decay.Steps) {
    const double current = Largest(Between(without, at, step.Part), conductors);
    if (current > Inom) I2tSum += I2t(static_cast<float>(step.Length), current);
  }
  return true;
}

// Tk of every fault at the location and the location's Tk; whether no source drives the
// location. A state counts while the fault flows in it: its loop closes through a source that
// keeps its voltage, whatever current it carries, or it carries more than 5 A. A fault that
// flows and that nothing interrupts thus keeps its last state's time and 999.999 s, however
// weak it is (behind a very long cable, a high earth electrode, a source of almost no strength,
// the charging current of an unearthed network); a fault whose loop does not close (L-N at a
// 10 kV node without a neutral, the dead phases behind an open pole, a loop through no source)
// keeps Tk 0 and plays no part; and one that only an induction machine feeds once the trips
// have cut off every such source ends with that trip. A state ends at a trip (the induction
// machines' shares die down within it); the last one never ends. A place that no
// source feeds has nothing to clear: its faults keep Tk 0, and it is unsafe as an island.
bool SummariseFaults(TKortsluitFaultsResult& r) {
  r.Tk = 0.0;
  bool undriven = false;
  for (TKortsluitFaultResult* fault : r.Results) {
    fault->Tk = 0.0f;
    if (fault->Ongevoed) {
      undriven = true;
      continue;
    }
    fault->Tk = FaultClearingTime(fault->Sequenties);
    r.Tk = std::max(r.Tk, static_cast<double>(fault->Tk));
  }
  return undriven;
}

// A location that no source drives has only faults that do not flow, and none is cleared: it
// is not called safe.
bool Verdict(TKortsluitFaultsResult& r, const TKnooppunt* node, bool OnlyLV, double MaxFoutTijd) {
  const bool undriven = SummariseFaults(r);
  r.Netveilig = (!undriven && r.Tk <= MaxFoutTijd) || (OnlyLV && node != nullptr && !IsLowVoltageNode(node));
  return r.Netveilig;
}

struct TMaximum {
  float TKortsluitTakResult::*Value;
  TKardonObject* TKortsluitTakResult::*Fout;
  uint8_t TKortsluitTakResult::*Sluiting;
  uint8_t TKortsluitTakResult::*Boog;
  int32_t TKortsluitTakResult::*Afstand;
  float TKortsluit1TakResult::*FaultValue;
};
constexpr TMaximum TakMaxima[4] = {
    {&TKortsluitTakResult::IkIkT, &TKortsluitTakResult::FoutObject, &TKortsluitTakResult::SluitingIndex,
     &TKortsluitTakResult::BoogweerstandIndex, &TKortsluitTakResult::Afstand, &TKortsluit1TakResult::IkIkT},
    {&TKortsluitTakResult::InInT, &TKortsluitTakResult::FoutObject_n, &TKortsluitTakResult::SluitingIndex_n,
     &TKortsluitTakResult::BoogweerstandIndex_n, &TKortsluitTakResult::Afstand_n, &TKortsluit1TakResult::InInT},
    {&TKortsluitTakResult::IaIaT, &TKortsluitTakResult::FoutObject_a, &TKortsluitTakResult::SluitingIndex_a,
     &TKortsluitTakResult::BoogweerstandIndex_a, &TKortsluitTakResult::Afstand_a, &TKortsluit1TakResult::IaIaT},
    {&TKortsluitTakResult::IhIhT, &TKortsluitTakResult::FoutObject_h, &TKortsluitTakResult::SluitingIndex_h,
     &TKortsluitTakResult::BoogweerstandIndex_h, &TKortsluitTakResult::Afstand_h, &TKortsluit1TakResult::IhIhT},
};

// Folds one per-fault result into the maxima; a house connection's cable takes only values
// above the threshold (and no distance), a branch also a value equal to it.
void FoldTakFault(TKortsluitTakResult& r, const TKortsluit1TakResult& f, bool strictThreshold, bool withDistance) {
  for (const TMaximum& m : TakMaxima) {
    const float v = f.*m.FaultValue;
    const bool above = strictThreshold ? v > 0.005f : v >= 0.005f;
    if (!above || !(v > r.*m.Value)) continue;
    r.*m.Value = v;
    r.*m.Fout = f.FoutObject;
    r.*m.Sluiting = f.SluitingIndex;
    r.*m.Boog = f.BoogweerstandIndex;
    if (withDistance) r.*m.Afstand = f.Afstand;
  }
}

void FoldTakMaxima(TKortsluitTakResult& r, bool strictThreshold, bool withDistance) {
  for (const TKortsluit1TakResult* f : r.Results) FoldTakFault(r, *f, strictThreshold, withDistance);
}

void FoldSwitchFault(TKortsluitSecundairResult& r, const TKortsluit1SecundairResult& f) {
  if (!(f.IkIkT >= 0.005f) || !(f.IkIkT > r.IkIkT)) return;
  r.IkIkT = f.IkIkT;
  r.FoutObject = f.FoutObject;
  r.SluitingIndex = f.SluitingIndex;
  r.BoogweerstandIndex = f.BoogweerstandIndex;
  r.Afstand = f.Afstand;
}

void JudgeTak(TKortsluitTakResult& r) {
  if (r.IkIkT > r.IkIkTmax || r.InInT > r.InInTmax || r.IaIaT > r.IaIaTmax || r.IhIhT > r.IhIhTmax)
    r.KortsluitVast = false;
}

}  // namespace kortsluitresultaten_detail

void InitShortCircuitResults(TNetwerk& Netwerk) {
  using namespace kortsluitresultaten_detail;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (ElementModel(element) == nullptr) continue;
      Renew(element->KortsluitResult);
      element->Resultaten.Include(bKRT);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (BranchModel(branch) == nullptr) continue;
    const double IkIkTmax = BranchThermalWithstand(branch);
    TKortsluitTakResult* r = NewTakResult(branch->KortsluitResult, IkIkTmax);
    switch (GetBranchKindCode(branch)) {
      case tkKabel:
        if (const TKabeltype* t = FirstCableType(static_cast<const TKabel&>(*branch))) {
          r->InInTmax = static_cast<float>(Square(t->Nul) * IkIkTmax);
          r->IaIaTmax = Square(t->Ik1s_a);
          r->IhIhTmax = static_cast<float>(Square(t->Ik1s_h));
        }
        break;
      case tkTrafo:
      case tkSpecialTrafo:
        r->InInTmax = static_cast<float>(IkIkTmax);
        r->IaIaTmax = 1000000.0;
        break;
      case tkSmoorSpoel:
        r->InInTmax = 1000000.0f;
        r->IaIaTmax = 1000000.0;
        break;
      case tkLink:
        r->InInTmax = r->IhIhTmax = static_cast<float>(IkIkTmax);
        r->IaIaTmax = IkIkTmax;
        break;
      default:
        break;
    }
    branch->Resultaten.Include(bKRT);
  }
  for (TSecundair* s : Netwerk.SecundairLijst) {
    if (s == nullptr || !IsSwitchKind(s) || IsSecondaryDeleted(s)) continue;
    TKortsluitSecundairResult* r = Renew(s->KortsluitResult);
    r->IkIkTmax = static_cast<float>(SwitchThermalWithstand(*s));
    r->KortsluitVast = true;
    s->Resultaten.Include(bKRT);
  }
}

void InitNodeFaultResults(TKnooppunt& Node) {
  kortsluitresultaten_detail::Renew(Node.KortsluitResult);
  Node.Resultaten.Include(bKRT);
}

void InitCableFaultResults(TKabel& Cable) {
  kortsluitresultaten_detail::Renew(Cable.KortsluitFaultsResult);
  Cable.Resultaten.Include(bKRT);
}

void InitHouseConnectionFaultResults(TAansluiting& Connection) {
  using namespace kortsluitresultaten_detail;
  Renew(Connection.KortsluitFaultsResult);
  double Ik1s = 0, Nul = 0, Ik1s_a = 0, Ik1s_h = 0;
  if (const TKabeltype* t = Connection.Kabeltype) {
    Ik1s = t->Ik1s;
    Nul = t->Nul;
    Ik1s_a = t->Ik1s_a;
    Ik1s_h = t->Ik1s_h;
  }
  TKortsluitTakResult* r = NewTakResult(Connection.KortsluitTakResult, Square(Ik1s));
  r->InInTmax = static_cast<float>(Square(Ik1s * Nul));
  r->IaIaTmax = Square(Ik1s_a);
  r->IhIhTmax = static_cast<float>(Square(Ik1s_h));
  Connection.Resultaten.Include(bKRT);
}

TKortsluitFaultResult* AddFaultResult(TKardonObject& Location, uint8_t Kind, uint8_t ResistanceIndex,
                                      int32_t Distance) {
  TKortsluitFaultsResult* faults = nullptr;
  TAansluiting* connection = nullptr;
  switch (GetObjectKindCode(&Location)) {
    case okKnooppunt:
      faults = static_cast<TKnooppunt&>(Location).KortsluitResult;
      break;
    case okTak:
      faults = static_cast<TTak&>(Location).KortsluitFaultsResult;
      break;
    case okElement:
      if (GetElementKindCode(static_cast<TElement*>(&Location)) == ekAansluiting) {
        connection = static_cast<TAansluiting*>(&Location);
        faults = connection->KortsluitFaultsResult;
      }
      break;
    default:
      break;
  }
  if (faults == nullptr) return nullptr;
  auto* fault = new TKortsluitFaultResult();
  fault->SluitingIndex = Kind;
  fault->BoogweerstandIndex = ResistanceIndex;
  fault->Afstand = Distance;
  faults->Results.push_back(fault);
  if (connection != nullptr && connection->KortsluitTakResult != nullptr) {
    auto* cable = new TKortsluit1TakResult();
    cable->FoutObject = connection;
    cable->SluitingIndex = Kind;
    cable->BoogweerstandIndex = ResistanceIndex;
    connection->KortsluitTakResult->Results.push_back(cable);
  }
  return fault;
}

void ListShortCircuitRecording(TNetwerk& Netwerk, TShortCircuitRecording& Recording) {
  Recording = TShortCircuitRecording{};
  std::unordered_map<const TKardonObject*, int32_t> branchAt, elementAt;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      const TWexa9Element* model = ElementModel(element);
      if (model == nullptr || element->KortsluitResult == nullptr) continue;
      elementAt.emplace(element, static_cast<int32_t>(Recording.Elements.size()));
      const uint8_t kind = GetElementKindCode(element);
      Recording.Elements.push_back({element, model, element->KortsluitResult, kind == ekAansluiting, false,
                                    kind == ekASynMot || kind == ekASynGen});
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* model = BranchModel(branch);
    if (model == nullptr || branch->KortsluitResult == nullptr) continue;
    branchAt.emplace(branch, static_cast<int32_t>(Recording.Branches.size()));
    Recording.Branches.push_back({model, branch->KortsluitResult});
  }
  for (TSecundair* s : Netwerk.SecundairLijst) {
    if (s == nullptr || s->KortsluitResult == nullptr || !s->Resultaten.Contains(bKRT)) continue;
    TShortCircuitRecording::TSwitchEntry w{s, s->KortsluitResult, -1, -1};
    if (const auto b = branchAt.find(s->KardonObject); b != branchAt.end() && s->KardonObject->Resultaten.Contains(bKRT))
      w.Branch = b->second;
    if (const auto e = elementAt.find(s->KardonObject);
        e != elementAt.end() && s->KardonObject->Resultaten.Contains(bKRT)) {
      w.Element = e->second;
      Recording.Elements[static_cast<size_t>(e->second)].Carrier = true;
    }
    Recording.Switches.push_back(w);
  }
  Recording.BranchFaults.resize(Recording.Branches.size());
  Recording.SwitchFaults.resize(Recording.Switches.size());
  Recording.BranchEndCurrents.resize(Recording.Branches.size());
  Recording.ElementCurrents.resize(Recording.Elements.size());
  Recording.ElementHasCurrent.resize(Recording.Elements.size());
}

void AddObjectFaultResults(TShortCircuitRecording& Recording, TKardonObject* Location, uint8_t Kind,
                           int32_t Distance, uint8_t ResistanceIndex) {
  // The fault's identifying fields on a per-fault result.
  const auto identify = [&](auto& r) {
    r.FoutObject = Location;
    r.SluitingIndex = Kind;
    r.BoogweerstandIndex = ResistanceIndex;
    r.Afstand = Distance;
  };
  if (Recording.Summary) {
    for (TKortsluit1TakResult& f : Recording.BranchFaults) {
      f = TKortsluit1TakResult{};
      identify(f);
    }
    for (TKortsluit1SecundairResult& f : Recording.SwitchFaults) {
      f = TKortsluit1SecundairResult{};
      identify(f);
    }
    return;
  }
  // One per-fault result of its kind on a result's list.
  const auto add = [&](auto& list) {
    auto* r = new std::remove_pointer_t<typename std::remove_reference_t<decltype(list)>::value_type>();
    identify(*r);
    list.push_back(r);
  };
  for (const auto& e : Recording.Elements) add(e.Result->Results);
  for (const auto& b : Recording.Branches) add(b.Result->Results);
  for (const auto& w : Recording.Switches) add(w.Result->Results);
}

namespace kortsluitresultaten_detail {

// RecordStepCurrents, or with Heat false a told state's states on every object without its heat,
// the branches' from Kept where given.
void RecordStep(TShortCircuitRecording& Recording, TKardonObject* Device, const TNodeComplexArray& U,
                TStateTime Time, const TStateDecay* Decay, bool Heat,
                const std::vector<TBranchStateCurrents>* Kept = nullptr) {
  TShortCircuitRecording& r = Recording;
  if (Heat) Kept = nullptr;
  const bool summary = r.Summary;
  // A state no sequence tells leaves only its heat, and the currents its switches read for it.
  const bool sums = summary || !Time.Told;
  if (sums && !Heat) return;
  // An element's entry a given lead ahead, where the record computes its current.
  const auto elementAhead = [&](size_t i, size_t lead) -> const TShortCircuitRecording::TElementEntry* {
    if (i + lead >= r.Elements.size()) return nullptr;
    const auto& e = r.Elements[i + lead];
    return !sums || e.Carrier ? &e : nullptr;
  };
  const auto cable = [](const TShortCircuitRecording::TElementEntry* e) {
    return e != nullptr && e->House ? e->Model->Branch : nullptr;
  };
  for (size_t i = 0; i < r.Elements.size(); ++i) {
    const auto& e = r.Elements[i];
    if (const auto* a = elementAhead(i, 3 * Lead)) {
      __builtin_prefetch(&a->Model->Branch);
      if (!sums) __builtin_prefetch(a->Result);
    }
    if (const auto* a = elementAhead(i, 2 * Lead)) {
      ModelAhead(cable(a));
      if (!sums) NewestAhead(a->Result);
    }
    if (const auto* a = elementAhead(i, Lead)) {
      BlocksAhead(cable(a), U);
      if (!sums) StatesAhead(a->Result);
    }
    const bool none = r.Dropped && e.Induction;
    if (sums) {
      // Only a carrier's current is read again (by its switch, below).
      r.ElementHasCurrent[i] = e.Carrier && ElementLargestCurrent(*e.Model, e.House, U, r.ElementCurrents[i]);
      if (none) r.ElementCurrents[i] = 0.0f;
      continue;
    }
    if (e.Result->Results.empty()) continue;
    float largest = 0.0f;
    if (!ElementLargestCurrent(*e.Model, e.House, U, largest)) continue;
    if (none) largest = 0.0f;
    auto* step = new TKortsluitElementSequentie();
    step->I = largest;
    step->dt = Time.Dt;
    e.Result->Results.back()->Sequenties.push_back(step);
  }
  for (size_t i = 0; i < r.Branches.size(); ++i) {
    auto& b = r.Branches[i];
    const bool detail = !summary;
    if (i + 3 * Lead < r.Branches.size() && detail) __builtin_prefetch(r.Branches[i + 3 * Lead].Result);
    if (i + 2 * Lead < r.Branches.size()) {
      if (Kept == nullptr) ModelAhead(r.Branches[i + 2 * Lead].Model);
      if (detail) NewestAhead(r.Branches[i + 2 * Lead].Result);
    }
    if (i + Lead < r.Branches.size()) {
      if (Kept == nullptr) BlocksAhead(r.Branches[i + Lead].Model, U);
      if (!sums) StatesAhead(r.Branches[i + Lead].Result);
    }
    if (Decay != nullptr && b.PerVolt < 0.0) b.PerVolt = CurrentPerVolt(*b.Model);
    if (Kept != nullptr) {
      if (!b.Result->Results.empty()) AppendBranchState(*b.Result->Results.back(), (*Kept)[i], Device, Time.Dt);
      continue;
    }
    if (!sums) {
      RecordBranch(*b.Model, *b.Result, Device, U, Time, Decay, b.PerVolt, Heat);
      continue;
    }
    T9Complex I1{}, I2{};
    BranchCurrents(*b.Model, U, I1, I2);
    const TEndCurrents e1 = Reduce(I1), e2 = Reduce(I2);
    r.BranchEndCurrents[i][1] = static_cast<float>(e1.I);
    r.BranchEndCurrents[i][2] = static_cast<float>(e2.I);
    if (r.StateCurrents != nullptr && !summary) (*r.StateCurrents)[i] = StateCurrents(e1, e2);
    TKortsluit1TakResult* fault =
        summary ? &r.BranchFaults[i] : (b.Result->Results.empty() ? nullptr : b.Result->Results.back());
    if (fault != nullptr) AddStateI2t(*b.Model, U, I1, I2, e1, e2, Time.Heat, Decay, b.PerVolt, *fault);
  }
  for (size_t i = 0; i < r.Switches.size(); ++i) {
    const auto& w = r.Switches[i];
    TSecundair* s = w.Switch;
    if (s->KardonObject == nullptr) continue;
    double current = 0.0;
    // Its I²t held at the current it starts with for dt, or step by step where that dies down.
    const auto addI2t = [&](float& sum) {
      if (Decay != nullptr && SwitchStateI2t(r, w, U, *Decay, sum)) return;
      if (current > GetSecondaryInom(s)) sum += I2t(Time.Heat, current);
    };
    if (sums) {
      if (!SwitchCurrentInSummary(r, w, current)) continue;
      if (summary)
        addI2t(r.SwitchFaults[i].IkIkT);
      else if (!w.Result->Results.empty())
        addI2t(w.Result->Results.back()->IkIkT);
      continue;
    }
    if (w.Result->Results.empty() || !SwitchCurrentFromCarrier(*s, current)) continue;
    auto* step = new TKortsluitSecundairSequentie();
    step->I = static_cast<float>(current);
    step->dt = Time.Dt;
    TKortsluit1SecundairResult& fault = *w.Result->Results.back();
    fault.Sequenties.push_back(step);
    if (Heat) addI2t(fault.IkIkT);
  }
}

}  // namespace kortsluitresultaten_detail

void RecordStepCurrents(TShortCircuitRecording& Recording, TKardonObject* Device, const TNodeComplexArray& U,
                        TStateTime Time, const TStateDecay* Decay) {
  kortsluitresultaten_detail::RecordStep(Recording, Device, U, Time, Decay, true);
}

void FinishFaultRecording(TShortCircuitRecording& Recording) {
  using namespace kortsluitresultaten_detail;
  if (!Recording.Summary) return;
  for (size_t i = 0; i < Recording.Branches.size(); ++i)
    FoldTakFault(*Recording.Branches[i].Result, Recording.BranchFaults[i], false, true);
  for (size_t i = 0; i < Recording.Switches.size(); ++i)
    FoldSwitchFault(*Recording.Switches[i].Result, Recording.SwitchFaults[i]);
}

namespace kortsluitresultaten_detail {

void RecordHouseConnection(TAansluiting& Connection, TKardonObject* Device, const TNodeComplexArray& U,
                           TStateTime Time, const TStateDecay* Decay, bool Heat) {
  const TWexa9Element* model = ElementModel(&Connection);
  if (model == nullptr || model->Branch == nullptr || Connection.KortsluitTakResult == nullptr) return;
  RecordBranch(*model->Branch, *Connection.KortsluitTakResult, Device, U, Time, Decay,
               std::numeric_limits<double>::quiet_NaN(), Heat);
}

}  // namespace kortsluitresultaten_detail

void RecordHouseConnectionStep(TAansluiting& Connection, TKardonObject* Device, const TNodeComplexArray& U,
                               TStateTime Time, const TStateDecay* Decay) {
  kortsluitresultaten_detail::RecordHouseConnection(Connection, Device, U, Time, Decay, true);
}

void RecordStepStates(TShortCircuitRecording& Recording, TAansluiting* House, TKardonObject* Device,
                      const TNodeComplexArray& U, float Dt, const std::vector<TBranchStateCurrents>* Branches) {
  using namespace kortsluitresultaten_detail;
  if (Recording.Summary) return;
  const TStateTime told{Dt, 0.0f, true};
  RecordStep(Recording, Device, U, told, nullptr, false, Branches);
  if (House != nullptr) RecordHouseConnection(*House, Device, U, told, nullptr, false);
}

namespace kortsluitresultaten_detail {

// The fault flows in the state: its loop closes through a source that keeps its voltage, whatever
// it carries, or it carries more than 5 A.
bool Flows(const TKortsluitFaultSequentie& s) { return s.Gesloten || s.Ifout > 5.0f; }

// The last state of these in which the fault flows; none: their count.
std::size_t LastFlowing(const std::vector<TKortsluitFaultSequentie*>& States) {
  for (std::size_t i = States.size(); i-- > 0;)
    if (Flows(*States[i])) return i;
  return States.size();
}

}  // namespace kortsluitresultaten_detail

float FaultClearingTime(const std::vector<TKortsluitFaultSequentie*>& States) {
  const std::size_t i = kortsluitresultaten_detail::LastFlowing(States);
  if (i == States.size()) return 0.0f;
  const TKortsluitFaultSequentie& s = *States[i];
  return s.AbsT + (i + 1 < States.size() ? s.BevdTuit : NeverTime);
}

TFaultEnd FaultEnd(const TKortsluitFaultResult& Fault) {
  const std::size_t i = kortsluitresultaten_detail::LastFlowing(Fault.Sequenties);
  if (Fault.Ongevoed || i == Fault.Sequenties.size()) return TFaultEnd::DoesNotFlow;
  return i + 1 < Fault.Sequenties.size() ? TFaultEnd::Cleared : TFaultEnd::NeverCleared;
}

namespace kortsluitresultaten_detail {

// The newest per-fault result of a list, nil for none.
template <class R>
auto* Newest(R* result) {
  return result == nullptr || result->Results.empty() ? nullptr : result->Results.back();
}

std::array<float, 4> BranchI2t(const TKortsluit1TakResult* f) {
  if (f == nullptr) return {};
  return {f->IkIkT, f->InInT, f->IaIaT, f->IhIhT};
}

void SetBranchI2t(TKortsluit1TakResult* f, const std::array<float, 4>& v) {
  if (f == nullptr) return;
  f->IkIkT = v[0];
  f->InInT = v[1];
  f->IaIaT = v[2];
  f->IhIhT = v[3];
}

std::array<float, 4> I2tOf(const TKortsluit1TakResult* b, const TKortsluit1SecundairResult* w) {
  if (w != nullptr) return {w->IkIkT, 0.0f, 0.0f, 0.0f};
  return BranchI2t(b);
}

void SetI2t(TKortsluit1TakResult* b, TKortsluit1SecundairResult* w, const std::array<float, 4>& v) {
  if (w != nullptr) w->IkIkT = v[0];
  SetBranchI2t(b, v);
}

// Every object's newest per-fault record in one walk: states(its states) for each that has one
// (none in summary), and i2t(n, branch, switch) with the n-th I²t of every branch and switch, the
// house connection's cable last, as the recording has them.
template <class States, class Each>
void EachRecord(TShortCircuitRecording& r, TAansluiting* house, States states, Each i2t) {
  const bool detail = !r.Summary;
  if (detail)
    for (auto& e : r.Elements)
      if (auto* f = Newest(e.Result)) states(f->Sequenties);
  std::size_t n = 0;
  for (std::size_t i = 0; i < r.Branches.size(); ++i, ++n) {
    TKortsluit1TakResult* f = detail ? Newest(r.Branches[i].Result) : &r.BranchFaults[i];
    if (detail && f != nullptr) states(f->Sequenties);
    i2t(n, f, nullptr);
  }
  for (std::size_t i = 0; i < r.Switches.size(); ++i, ++n) {
    TKortsluit1SecundairResult* f = detail ? Newest(r.Switches[i].Result) : &r.SwitchFaults[i];
    if (detail && f != nullptr) states(f->Sequenties);
    i2t(n, nullptr, f);
  }
  TKortsluit1TakResult* f = house != nullptr ? Newest(house->KortsluitTakResult) : nullptr;
  if (detail && f != nullptr) states(f->Sequenties);
  i2t(n, f, nullptr);
}

}  // namespace kortsluitresultaten_detail

void TRecordingFork::Mark(const TShortCircuitRecording& Recording, TAansluiting* House) {
  using namespace kortsluitresultaten_detail;
  auto& r = const_cast<TShortCircuitRecording&>(Recording);
  markedStates_.clear();
  aside_.clear();
  marked_.clear();
  EachRecord(
      r, House, [&](const auto& states) { markedStates_.push_back(static_cast<uint32_t>(states.size())); },
      [&](std::size_t, const TKortsluit1TakResult* b, const TKortsluit1SecundairResult* w) {
        marked_.push_back(I2tOf(b, w));
      });
}

void TRecordingFork::SetAside(TShortCircuitRecording& Recording, TAansluiting* House) {
  using namespace kortsluitresultaten_detail;
  std::size_t n = 0;
  first_.clear();
  EachRecord(
      Recording, House,
      [&](auto& states) {
        const std::size_t from = std::min<std::size_t>(markedStates_[n++], states.size());
        for (std::size_t i = from; i < states.size(); ++i) aside_.push_back(states[i]);
        asideStates_.push_back(static_cast<uint32_t>(states.size() - from));
        states.resize(from);
      },
      [&](std::size_t i, TKortsluit1TakResult* b, TKortsluit1SecundairResult* w) {
        first_.push_back(I2tOf(b, w));
        SetI2t(b, w, marked_[i]);
      });
}

void TRecordingFork::Keep(TShortCircuitRecording& Recording, TAansluiting* House, bool Second) {
  using namespace kortsluitresultaten_detail;
  std::size_t n = 0, at = 0;
  EachRecord(
      Recording, House,
      [&](auto& states) {
        using TState = std::remove_pointer_t<typename std::remove_reference_t<decltype(states)>::value_type>;
        const std::size_t from = std::min<std::size_t>(markedStates_[n], states.size());
        const std::size_t count = asideStates_[n++];
        if (Second) {
          for (std::size_t i = 0; i < count; ++i) delete static_cast<TState*>(aside_[at + i]);
        } else {
          for (std::size_t i = from; i < states.size(); ++i) delete states[i];
          states.resize(from);
          for (std::size_t i = 0; i < count; ++i) states.push_back(static_cast<TState*>(aside_[at + i]));
        }
        at += count;
      },
      [&](std::size_t i, TKortsluit1TakResult* b, TKortsluit1SecundairResult* w) {
        std::array<float, 4> v = I2tOf(b, w);
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = std::max(v[k], first_[i][k]);
        SetI2t(b, w, v);
      });
  aside_.clear();
  asideStates_.clear();
}

bool SummariseNodeFaults(TKnooppunt& Node, bool OnlyLV, double MaxFoutTijd) {
  if (Node.KortsluitResult == nullptr) return false;
  return kortsluitresultaten_detail::Verdict(*Node.KortsluitResult, &Node, OnlyLV, MaxFoutTijd);
}

bool SummariseCableFaults(TKabel& Cable, bool OnlyLV, double MaxFoutTijd) {
  if (Cable.KortsluitFaultsResult == nullptr) return false;
  return kortsluitresultaten_detail::Verdict(*Cable.KortsluitFaultsResult, Cable.FirstKnoop, OnlyLV, MaxFoutTijd);
}

bool SummariseHouseConnectionFaults(TAansluiting& Connection, bool OnlyLV, bool FreeDetails, double MaxFoutTijd) {
  using namespace kortsluitresultaten_detail;
  if (Connection.KortsluitFaultsResult == nullptr) return false;
  const bool safe = Verdict(*Connection.KortsluitFaultsResult, Connection.Knooppunt, OnlyLV, MaxFoutTijd);
  if (TKortsluitTakResult* r = Connection.KortsluitTakResult) {
    FoldTakMaxima(*r, true, false);
    if (FreeDetails) FreeTakFaults(*r);
    JudgeTak(*r);
  }
  return safe;
}

void AggregateShortCircuitResults(TNetwerk& Netwerk, bool FreeDetails) {
  using namespace kortsluitresultaten_detail;
  if (FreeDetails) {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr) continue;
      for (TElement* element : node->ElementLijst) {
        if (element->KortsluitResult == nullptr || !element->Resultaten.Contains(bKRT)) continue;
        for (TKortSluit1ElementResult* f : element->KortsluitResult->Results) FreeElementFault(f);
        element->KortsluitResult->Results.clear();
      }
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    TKortsluitTakResult* r = branch->KortsluitResult;
    if (r == nullptr || !branch->Resultaten.Contains(bKRT)) continue;
    FoldTakMaxima(*r, false, true);
    if (FreeDetails) FreeTakFaults(*r);
    JudgeTak(*r);
  }
  for (TSecundair* s : Netwerk.SecundairLijst) {
    TKortsluitSecundairResult* r = s != nullptr ? s->KortsluitResult : nullptr;
    if (r == nullptr || !s->Resultaten.Contains(bKRT)) continue;
    for (const TKortsluit1SecundairResult* f : r->Results) FoldSwitchFault(*r, *f);
    if (FreeDetails) {
      for (TKortsluit1SecundairResult* f : r->Results) FreeSecundairFault(f);
      r->Results.clear();
    }
    if (r->IkIkTmax > 0.0f && r->IkIkT > r->IkIkTmax) r->KortsluitVast = false;
  }
}

}  // namespace wexa
