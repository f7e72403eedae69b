#include "core/calc/kortsluitbeveiliging.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/calc/lfassemblage.h"
#include "core/calc/model9.h"
#include "core/calc/model9hulp.h"
#include "core/engineering/protcurves.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace kortsluitbeveiliging_detail {

// A stage that is not running: at the next advance its position falls back to 0.
constexpr double StageNotRunning = -1000.0;
// Two trip times this close count as equal; the one found first keeps the trip.
constexpr double TieMargin = 0.00000001;
// A pick-up time is never shorter than this (s), but within a state whose current changes as
// induction machines' shares die down: from one step to the next the time left is what it is,
// and only a time that the rounding leaves at or below nothing is raised to the second.
constexpr double ShortestTime = 0.001;
constexpr double ShortestGoingOn = 1e-9;
// The link conductance of a closed protection conductor (S): the current through it is the
// voltage across it times this.
constexpr double Link = Ymax;
// A protection whose current the induction machines' shares change by no more than this (A) in a
// state is judged on the current the state is left with.
constexpr double MovingCurrent = 0.1;

TComplex At(const TNodeComplexArray& U, int32_t e) { return U.at(static_cast<size_t>(e)); }

using TCandidate = TDecayingState::TCandidate;

// What a protection reads of a network state: the current through each of its conductors, the
// residual current, and its voltages against the neutral at its place.
struct TAtVoltages {
  const TNodeComplexArray& U;
  double Through(const TWexaProtection& P, int32_t slot) const {
    return GetComplexModulus(At(U, P.Van[slot]) - At(U, P.Naar[slot])) * Link;
  }
  double Residual(const TWexaProtection& P) const {
    TComplex sum = ComplexZero;
    for (int32_t slot = 0; slot <= 3; ++slot) sum += At(U, P.Van[slot]) - At(U, P.Naar[slot]);
    return GetComplexModulus(sum) * Link;
  }
  double Voltage(const TWexaProtection& P, int32_t slot) const {
    return GetComplexModulus(At(U, P.Van[slot]) - At(U, P.N));
  }
  double NeutralVoltage(const TWexaProtection& P) const { return GetComplexModulus(At(U, P.N)); }
};

// The smallest of |a + b p| for p between From and To: at either end, or where the line comes
// nearest to zero between them.
double SmallestOnTheWay(TComplex a, TComplex b, double From, double To) {
  const double lo = std::min(From, To), hi = std::max(From, To);
  double smallest = std::min(GetComplexModulus(a + b * lo), GetComplexModulus(a + b * hi));
  const double bb = b.re * b.re + b.im * b.im;
  if (bb > 0.0) {
    const double p = -(a.re * b.re + a.im * b.im) / bb;
    if (p > lo && p < hi) smallest = std::min(smallest, GetComplexModulus(a + b * p));
  }
  return smallest;
}

// The largest of the same: at one of the ends, a modulus of a line having no maximum between.
double LargestOnTheWay(TComplex a, TComplex b, double From, double To) {
  return std::max(GetComplexModulus(a + b * From), GetComplexModulus(a + b * To));
}

// The same of a step in which the induction machines' shares die down: the voltages Without
// plus the shares' part (U - Without) times a part that goes from From to To. Each current is the
// smallest its conductor carries on the way (or, Largest, the largest); the voltages are those at
// the step's end.
struct TOnTheWay {
  const TNodeComplexArray &U, &Without;
  double From, To;
  bool Largest = false;
  TComplex Across(const TNodeComplexArray& V, int32_t a, int32_t b) const { return At(V, a) - At(V, b); }
  double Along(TComplex a, TComplex b) const {
    return Largest ? LargestOnTheWay(a, b, From, To) : SmallestOnTheWay(a, b, From, To);
  }
  double Through(const TWexaProtection& P, int32_t slot) const {
    const TComplex a = Across(Without, P.Van[slot], P.Naar[slot]);
    return Along(a, Across(U, P.Van[slot], P.Naar[slot]) - a) * Link;
  }
  double Residual(const TWexaProtection& P) const {
    TComplex a = ComplexZero, b = ComplexZero;
    for (int32_t slot = 0; slot <= 3; ++slot) {
      const TComplex w = Across(Without, P.Van[slot], P.Naar[slot]);
      a += w;
      b += Across(U, P.Van[slot], P.Naar[slot]) - w;
    }
    return Along(a, b) * Link;
  }
  double Voltage(const TWexaProtection& P, int32_t slot) const {
    const TComplex a = Across(Without, P.Van[slot], P.N);
    return GetComplexModulus(a + (Across(U, P.Van[slot], P.N) - a) * To);
  }
  double NeutralVoltage(const TWexaProtection& P) const {
    const TComplex a = At(Without, P.N);
    return GetComplexModulus(a + (At(U, P.N) - a) * To);
  }
};

void Offer(TCandidate& best, const TModelProtection& p, TWexaProtectionSituation* s, int32_t code, double t,
           double I, double U) {
  if (!(t > 0.0)) return;
  if (best.Protection != nullptr && !(best.T > t + TieMargin)) return;
  best = {&p, s, code, t, I, U};
}

// The residual-current stage of a main protection (slot 0, reported as N).
template <class View>
void EvaluateResidual(const TModelProtection& mp, TWexaProtectionSituation& s, const TWexaProtectionSituation* prev,
                      bool goingOn, const View& U, TCandidate& best) {
  const TWexaProtection& P = *mp.P;
  s.v_I[0][1] = StageNotRunning;
  s.dTuit_I[0] = 0.0;
  if (P.Uit[1] && P.Uit[2] && P.Uit[3]) return;
  s.Stroom[0] = U.Residual(P);
  if (P.Ie > 0.0 && s.Stroom[0] > P.Ie) {
    const double r = s.Stroom[0] / P.Ie;
    double t = r > 5.0 ? 0.13333 * P.Te : P.Te / r;
    if (prev != nullptr) t -= prev->Positie_eind_I[0][1];
    t = std::max(t, goingOn ? ShortestGoingOn : ShortestTime);
    s.v_I[0][1] = 1.0;
    s.dTuit_I[0] = t;
  }
  s.dTuit[0] = s.dTuit_I[0];
  Offer(best, mp, &s, gN, s.dTuit[0], s.Stroom[0], U.NeutralVoltage(P));
}

// What the running stages of a current protection have left (their rate above 0) from the
// positions p, without the shortest time a new state's pick-up is raised to: a stage whose
// position is a fraction of its operating time (a curve's or an inverse first stage, the second
// of kind 41 on its curve) has (1 - p) / rate left, a definite-time one its delay less p.
double StagesLeft(const TStroomType& t, const Array<double, 1, 3>& rate, const std::array<double, 4>& p) {
  const auto fraction = [&](int32_t stage) {
    const int8_t kind = t.InstellingSoort;
    if (stage == 1) return kind != 1;
    return kind == 41 && stage == 2 && t.Ist != 0.0;
  };
  const double delay[4] = {0.0, t.Tgroot, t.Tgroter, t.Tgrootst};
  double left = std::numeric_limits<double>::infinity();
  for (int32_t stage = 1; stage <= 3; ++stage) {
    if (!(rate[stage] > 0.0)) continue;
    const auto i = static_cast<std::size_t>(stage);
    left = std::min(left, fraction(stage) ? (1.0 - p[i]) / rate[stage] : delay[stage] - p[i]);
  }
  return std::isfinite(left) ? left : ShortestTime;
}

template <class View>
void EvaluateSlot(const TModelProtection& mp, int32_t slot, int32_t code, TWexaProtectionSituation& s,
                  const TWexaProtectionSituation* prev, bool goingOn, const View& U, TCandidate& best) {
  const TWexaProtection& P = *mp.P;
  for (int32_t stage = 1; stage <= 3; ++stage) s.v_I[slot][stage] = StageNotRunning;
  s.dTuit_I[slot] = 0.0;
  s.v_U[slot][1] = s.v_U[slot][2] = StageNotRunning;
  s.dTuit_U[slot] = 0.0;
  if (P.Uit[slot]) return;
  s.Stroom[slot] = U.Through(P, slot);
  s.Spanning[slot] = U.Voltage(P, slot);
  if (P.SmeltveiligheidType != nullptr) {
    int32_t count = 0;
    double multiple = 0.0;
    const double heated = prev != nullptr ? prev->Everwarming_eind[slot] : 0.0;
    const double I = s.Stroom[slot];
    if (goingOn && heated > 0.0) {
      // The melting time at this current less what the heating so far has used of it.
      const double whole = FuseTypeRemainingMeltingTime(*P.SmeltveiligheidType, s.k[slot], count, multiple, I, 0.0);
      s.dTuit_I[slot] = whole > 0.0 ? std::max(whole - heated / (I * I * s.k[slot]), ShortestGoingOn) : whole;
    } else {
      s.dTuit_I[slot] = FuseTypeRemainingMeltingTime(*P.SmeltveiligheidType, s.k[slot], count, multiple, I, heated);
    }
  }
  if (P.StroomType != nullptr) {
    const double p1 = prev != nullptr ? prev->Positie_eind_I[slot][1] : 0.0;
    const double p2 = prev != nullptr ? prev->Positie_eind_I[slot][2] : 0.0;
    const double p3 = prev != nullptr ? prev->Positie_eind_I[slot][3] : 0.0;
    int32_t stage = 0;
    double multiple = 0.0, reset1 = 0.0, reset2 = 0.0, reset3 = 0.0;
    s.dTuit_I[slot] = CurrentProtectionTripTime(*P.StroomType, s.Stroom[slot], 1.0, p1, p2, p3, s.v_I[slot][1],
                                                s.v_I[slot][2], s.v_I[slot][3], stage, multiple, reset1, reset2,
                                                reset3);
    if (goingOn && s.dTuit_I[slot] == ShortestTime)
      s.dTuit_I[slot] = std::max(StagesLeft(*P.StroomType, s.v_I[slot], {0.0, p1, p2, p3}), ShortestGoingOn);
  }
  if (P.SpanningType != nullptr) {
    const double q1 = prev != nullptr ? prev->Positie_eind_U[slot][1] : 0.0;
    const double q2 = prev != nullptr ? prev->Positie_eind_U[slot][2] : 0.0;
    int32_t stage = 0;
    s.dTuit_U[slot] =
        VoltageProtectionTripTime(*P.SpanningType, s.v_U[slot][1], s.v_U[slot][2], stage, s.Spanning[slot], q1, q2);
  }
  s.dTuit[slot] = GetSmallestPositive(s.dTuit_U[slot], s.dTuit_I[slot]);
  Offer(best, mp, &s, code, s.dTuit[slot], s.Stroom[slot], s.Spanning[slot]);
}

// A situation as new, one the last reset gave back where there is one.
TWexaProtectionSituation* NewSituation(const TModelProtections& protections) {
  if (protections.Spare.empty()) return new TWexaProtectionSituation();
  TWexaProtectionSituation* s = protections.Spare.back().release();
  protections.Spare.pop_back();
  *s = TWexaProtectionSituation{};
  return s;
}

// Every stage of the protection into s, going on from prev.
template <class View>
void EvaluateInto(const TModelProtection& mp, TWexaProtectionSituation& s, const TWexaProtectionSituation* prev,
                  bool goingOn, const View& U, TCandidate& best) {
  if (mp.Aux) {
    for (int32_t slot = 1; slot <= 4; ++slot) EvaluateSlot(mp, slot, gH1 + slot - 1, s, prev, goingOn, U, best);
  } else {
    EvaluateResidual(mp, s, prev, goingOn, U, best);
    for (int32_t slot = 1; slot <= 3; ++slot) EvaluateSlot(mp, slot, gL1 + slot - 1, s, prev, goingOn, U, best);
  }
}

template <class View>
void Evaluate(const TModelProtections& protections, const TModelProtection& mp, const View& U, TCandidate& best,
              bool continuing) {
  TWexaProtection& P = *mp.P;
  // Only the situation before the new one is read again (what it ended with): older ones go back
  // to the spare ones, so that a fault of many states, or of many steps while shares die down,
  // keeps no more than two.
  if (P.Situations.size() >= 2) {
    protections.Spare.emplace_back(P.Situations.front());
    P.Situations.erase(P.Situations.begin());
  }
  const TWexaProtectionSituation* prev = P.Situations.empty() ? nullptr : P.Situations.back();
  // What the situation before ended with is read once the new one is judged, to tell whether an
  // advance leaves the protection as it stands: it comes into the cache while the judging runs.
  if (prev != nullptr) {
    const auto ask = [](const auto& field) {
      const auto* first = reinterpret_cast<const char*>(&field);
      for (const char* at = first; at < first + sizeof(field); at += 64) __builtin_prefetch(at);
      __builtin_prefetch(first + sizeof(field) - 1);
    };
    ask(prev->Positie_eind_I);
    ask(prev->Positie_eind_U);
  }
  P.Situations.reserve(2);
  TWexaProtectionSituation* s = NewSituation(protections);
  P.Situations.push_back(s);
  EvaluateInto(mp, *s, prev, continuing && prev != nullptr, U, best);
}

// Whether the protection picks up at all in the state U, going on from nothing.
template <class View>
bool PicksUp(const TModelProtection& mp, const View& U) {
  TWexaProtectionSituation s;
  TCandidate ignored;
  EvaluateInto(mp, s, nullptr, false, U, ignored);
  for (int32_t slot = 0; slot <= 4; ++slot)
    if (s.dTuit_I[slot] > 0.0) return true;
  return false;
}

// Whether a situation leaves nothing to go on from, and an advance of it leaves nothing either:
// no stage has run or heated by its end, and none runs or heats in it.
bool Idle(const TWexaProtectionSituation& s) {
  for (int32_t slot = 0; slot <= 4; ++slot) {
    if (s.dTuit_I[slot] > 0.0 || s.dTuit[slot] > 0.0) return false;
    for (int32_t stage = 1; stage <= 3; ++stage)
      if (s.Positie_eind_I[slot][stage] != 0.0 || s.v_I[slot][stage] > 0.0) return false;
  }
  for (int32_t slot = 1; slot <= 4; ++slot) {
    if (s.Everwarming_eind[slot] != 0.0 || s.dTuit_U[slot] > 0.0) return false;
    for (int32_t stage = 1; stage <= 2; ++stage)
      if (s.Positie_eind_U[slot][stage] != 0.0 || s.v_U[slot][stage] > 0.0) return false;
  }
  return true;
}

// The newest situation takes the end state of the one before and runs for dt.
void Advance(const TModelProtection& mp, double dt) {
  TWexaProtection& P = *mp.P;
  if (P.Situations.empty()) return;
  TWexaProtectionSituation& s = *P.Situations.back();
  const TWexaProtectionSituation* prev = P.Situations.size() >= 2 ? P.Situations[P.Situations.size() - 2] : nullptr;
  if (prev != nullptr) {
    s.Positie_eind_I = prev->Positie_eind_I;
    s.Positie_eind_U = prev->Positie_eind_U;
    s.Everwarming_eind = prev->Everwarming_eind;
  }
  const bool inverseFirst = P.StroomType != nullptr && P.StroomType->InstellingSoort != 1;
  for (int32_t slot = 0; slot <= 4; ++slot)
    for (int32_t stage = 1; stage <= 3; ++stage) {
      double& pos = s.Positie_eind_I[slot][stage];
      pos += s.v_I[slot][stage] * dt;
      if (pos < 0.0) pos = 0.0;
      if (stage == 1 && inverseFirst && pos > 1.0) pos = 1.0;
    }
  for (int32_t slot = 1; slot <= 4; ++slot) {
    if (s.dTuit_I[slot] > 0.0)
      s.Everwarming_eind[slot] += s.Stroom[slot] * s.Stroom[slot] * dt * s.k[slot];
    else
      s.Everwarming_eind[slot] = 0.0;
    for (int32_t stage = 1; stage <= 2; ++stage) {
      double& pos = s.Positie_eind_U[slot][stage];
      pos += s.v_U[slot][stage] * dt;
      if (pos < 0.0) pos = 0.0;
    }
  }
}

// Whether advancing the protection's newest situation by a finite time would leave it as it
// stands: its end positions and heat are plain zeros, as a new situation holds them, and stay so,
// for what it goes on from holds plain zeros too and no stage runs or heats in it (a stage that
// is not running, below zero, falls back to zero).
bool AdvanceLeavesAsIs(const TWexaProtection& P) {
  if (P.Situations.empty()) return true;
  const TWexaProtectionSituation& s = *P.Situations.back();
  const TWexaProtectionSituation& from = P.Situations.size() >= 2 ? *P.Situations[P.Situations.size() - 2] : s;
  const auto zero = [](double v) { return std::bit_cast<uint64_t>(v) == 0; };
  const auto stays = [&](double rate) { return rate < 0.0 || zero(rate); };
  for (int32_t slot = 0; slot <= 4; ++slot)
    for (int32_t stage = 1; stage <= 3; ++stage)
      if (!zero(s.Positie_eind_I[slot][stage]) || !zero(from.Positie_eind_I[slot][stage]) ||
          !stays(s.v_I[slot][stage]))
        return false;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    if (s.dTuit_I[slot] > 0.0 || !zero(s.Everwarming_eind[slot])) return false;
    for (int32_t stage = 1; stage <= 2; ++stage)
      if (!zero(s.Positie_eind_U[slot][stage]) || !zero(from.Positie_eind_U[slot][stage]) ||
          !stays(s.v_U[slot][stage]))
        return false;
  }
  return true;
}

// Whether a conductor whose time left is d goes with one that trips after T, both from a step
// that began Since s into its network state: their times are compared as from the state's start
// (a conductor without a time of its own, 0, goes along when the trip comes within the
// tolerance of that start).
bool Simultaneous(double d, double T, double Since) {
  const double at = Since + T, with = d > 0.0 ? Since + d : 0.0;
  return GetRelativeDifference(with, at) < 0.01 || std::fabs(at - with) < 0.01;
}

// Whether the idle poles of a set (in its Slots from the code First on) go along with the trip
// of the poles of Tripping: where the fault stops once those are open (TFaultFlows). Every pole
// is left as it was.
bool IdleGoAlong(TWexaProtection& P, int32_t First, int32_t Slots, TWexaGeleiderSet Tripping,
                 const TFaultFlows& Flows) {
  const auto open = [&](bool opened) {
    for (int32_t slot = 1; slot <= Slots; ++slot)
      if (Tripping.Contains(static_cast<TWexaGeleider>(First + slot - 1))) P.Uit[slot] = opened;
  };
  open(true);
  const bool along = !Flows();
  open(false);
  return along;
}

// The trip of the best candidate, T s after a part of its state that began Since s into it:
// its fields, and its conductors (with those of the same device that go with it) marked open.
// Largest, where the part is a step in which the shares die down, is the device judged on the
// largest currents its conductors have carried since the state began: a conductor that has no
// time of its own at the step's smallest current but had one on the way has been heating, and
// stays. Flows, where given, tells whether the idle poles of a set not opened together go along.
void Take(const TCandidate& best, double Since, TProtectionTrip& Trip,
          const TWexaProtectionSituation* Largest = nullptr, const TFaultFlows* Flows = nullptr) {
  TWexaProtection& P = *best.Protection->P;
  const TWexaProtectionSituation& s = *best.Situation;
  const double T = best.T;
  Trip.BevObject = P.WexaObject;
  Trip.BevI = static_cast<float>(best.I);
  Trip.BevU = static_cast<float>(best.U);
  Trip.BevdTuit = static_cast<float>(T);
  Trip.BevSign.Include(static_cast<TWexaGeleider>(best.Code));
  // Conductors of the same device that trip at (nearly) the same moment go with it.
  const bool phase = best.Code >= gL1 && best.Code <= gL3;
  const bool aux = best.Code >= gH1 && best.Code <= gH4;
  if (phase || aux) {
    const int32_t slots = phase ? 3 : 4;
    const int32_t first = phase ? gL1 : gH1;
    // The poles without a time of their own that the tolerance takes along.
    TWexaGeleiderSet idle;
    const bool together = phase && P.Driefasig;
    for (int32_t slot = 1; slot <= slots; ++slot) {
      const auto code = static_cast<TWexaGeleider>(first + slot - 1);
      if (Trip.BevSign.Contains(code) || P.Uit[slot]) continue;
      if (!(s.dTuit[slot] > 0.0) && Largest != nullptr && Largest->dTuit[slot] > 0.0) continue;
      if (!Simultaneous(s.dTuit[slot], T, Since)) continue;
      if (s.dTuit[slot] > 0.0 || together || Flows == nullptr)
        Trip.BevSign.Include(code);
      else
        idle.Include(code);
    }
    if (idle.Bits != 0 && IdleGoAlong(P, first, slots, Trip.BevSign, *Flows)) Trip.BevSign.Bits |= idle.Bits;
  }
  Trip.BevUit = Trip.BevSign;
  if (best.Code == gN) {
    Trip.BevSign = Trip.BevUit = TWexaGeleiderSet{gL1, gL2, gL3, gN};
    for (int32_t slot = 0; slot <= 3; ++slot) P.Uit[slot] = true;
  } else if (phase) {
    if (P.Driefasig) Trip.BevUit = TWexaGeleiderSet{gL1, gL2, gL3};
    for (int32_t slot = 1; slot <= 3; ++slot)
      if (Trip.BevUit.Contains(static_cast<TWexaGeleider>(gL1 + slot - 1))) P.Uit[slot] = true;
  } else {
    for (int32_t slot = 1; slot <= 4; ++slot)
      if (Trip.BevUit.Contains(static_cast<TWexaGeleider>(gH1 + slot - 1))) P.Uit[slot] = true;
  }
}

}  // namespace kortsluitbeveiliging_detail

void ResetModelProtections(TNetwerk& Netwerk) { ResetModelProtections(CollectModelProtections(Netwerk)); }

void ResetModelProtections(const TModelProtections& Protections) {
  for (const TModelProtection& mp : Protections) {
    mp.P->Uit.Fill(false);
    for (TWexaProtectionSituation*& s : mp.P->Situations) {
      Protections.Spare.emplace_back(s);
      s = nullptr;
    }
    mp.P->Situations.clear();
  }
}

TModelProtections CollectModelProtections(TNetwerk& Netwerk) {
  TModelProtections list;
  const auto add = [&list](TWexaProtection* p, bool aux) {
    if (p != nullptr) list.push_back({p, aux});
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      TWexa9Element* m = ElementModel(element);
      if (m == nullptr) continue;
      add(m->Prot, false);
      add(m->HouseProt, false);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    TWexa9Branch* m = BranchModel(branch);
    if (m == nullptr) continue;
    add(m->FirstProt, false);
    add(m->SecProt, false);
    add(m->First_h_Prot, true);
    add(m->Sec_h_Prot, true);
  }
  return list;
}

bool FindNextProtectionTrip(TNetwerk& Netwerk, const TNodeComplexArray& U, TProtectionTrip& Trip) {
  return FindNextProtectionTripIn(CollectModelProtections(Netwerk), U, Trip);
}

bool FindNextProtectionTripIn(const TModelProtections& Protections, const TNodeComplexArray& U,
                              TProtectionTrip& Trip) {
  constexpr double Unbounded = std::numeric_limits<double>::infinity();
  return NextStateEnd(Protections, U, Unbounded, Trip) == TStateEnd::Trip;
}

TStateEnd NextStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U, double Latest,
                       TProtectionTrip& Trip, bool Continuing, const TFaultFlows* Flows) {
  using namespace kortsluitbeveiliging_detail;
  Trip = TProtectionTrip{};
  TCandidate best;
  // Whether each protection's advance leaves it as it stands is told while its situations are at
  // hand: most lie far from the fault, and the advance would read them all again.
  std::vector<uint8_t>& still = Protections.Still;
  still.resize(Protections.size());
  for (std::size_t i = 0; i < Protections.size(); ++i) {
    Evaluate(Protections, Protections[i], TAtVoltages{U}, best, Continuing);
    still[i] = AdvanceLeavesAsIs(*Protections[i].P);
  }
  if (best.Protection == nullptr) return TStateEnd::Last;
  Take(best, 0.0, Trip, nullptr, Flows);
  const bool finite = std::isfinite(best.T);
  for (std::size_t i = 0; i < Protections.size(); ++i)
    if (!finite || still[i] == 0) Advance(Protections[i], best.T);
  return best.T > Latest ? TStateEnd::Beyond : TStateEnd::Trip;
}

void TOpenings::Open(const TModelProtections& Protections, TSparseComplexArray& Values, std::vector<int32_t>* Changed) {
  for (const TModelProtection& mp : Protections) {
    const TWexaProtection& P = *mp.P;
    for (int32_t c = 0; c <= 4; ++c) {
      if (!P.Uit[c] || P.M[c][1] < 1) continue;
      const TComplex& coupling = Values.at(static_cast<std::size_t>(P.M[c][1]));
      const bool opens = keep_ && !(coupling.re == 0.0 && coupling.im == 0.0);
      for (const int32_t e : {P.Van[c], P.Naar[c], P.M[c][1], P.M[c][2]}) {
        if (e < 1) continue;
        if (Changed != nullptr) Changed->push_back(e);
        if (opens) undo_.emplace_back(e, Values.at(static_cast<std::size_t>(e)));
      }
    }
    OpenTrippedProtection(P, Values);
  }
}

void TOpenings::Undo(TSparseComplexArray& Values) {
  for (auto e = undo_.rbegin(); e != undo_.rend(); ++e) Values.at(static_cast<std::size_t>(e->first)) = e->second;
  undo_.clear();
  keep_ = false;
}

void TProtectionsSnapshot::Take(const TModelProtections& Protections) {
  using namespace kortsluitbeveiliging_detail;
  uit_.resize(Protections.size());
  count_.resize(Protections.size());
  keptCount_ = 0;
  // Every protection and its situations are read, lying apart in memory: each is asked into the
  // cache ahead of its turn, the situations once the protection that holds them is there.
  constexpr std::size_t Lead = 4;
  const std::size_t count = Protections.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * Lead < count) {
      const TWexaProtection* ahead = Protections[i + 2 * Lead].P;
      __builtin_prefetch(&ahead->Uit);
      __builtin_prefetch(&ahead->Situations);
    }
    if (i + Lead < count)
      for (const TWexaProtectionSituation* s : Protections[i + Lead].P->Situations)
        for (std::size_t at = 0; at < sizeof(*s); at += 64) __builtin_prefetch(reinterpret_cast<const char*>(s) + at);
    const TWexaProtection& P = *Protections[i].P;
    for (int32_t c = 0; c <= 4; ++c) uit_[i][static_cast<std::size_t>(c)] = P.Uit[c];
    count_[i] = static_cast<uint8_t>(std::min<std::size_t>(P.Situations.size(), 2));
    if (std::all_of(P.Situations.begin(), P.Situations.end(), [](const TWexaProtectionSituation* s) { return Idle(*s); }))
      continue;
    if (keptCount_ == kept_.size()) kept_.emplace_back();
    TKept& k = kept_[keptCount_++];
    k.Index = i;
    k.Situations.clear();
    for (const TWexaProtectionSituation* s : P.Situations) k.Situations.push_back(*s);
  }
}

void TProtectionsSnapshot::Restore(const TModelProtections& Protections) const {
  using namespace kortsluitbeveiliging_detail;
  auto kept = kept_.begin();
  const auto keptEnd = kept_.begin() + static_cast<std::ptrdiff_t>(keptCount_);
  for (std::size_t i = 0; i < Protections.size() && i < uit_.size(); ++i) {
    TWexaProtection& P = *Protections[i].P;
    for (int32_t c = 0; c <= 4; ++c) P.Uit[c] = uit_[i][static_cast<std::size_t>(c)];
    const bool whole = kept != keptEnd && kept->Index == i;
    // An idle protection goes on from a situation that holds nothing, as it did, or from none.
    const std::size_t count = whole ? kept->Situations.size() : std::min<std::size_t>(count_[i], 1);
    while (P.Situations.size() > count) {
      Protections.Spare.emplace_back(P.Situations.back());
      P.Situations.pop_back();
    }
    while (P.Situations.size() < count) P.Situations.push_back(NewSituation(Protections));
    for (std::size_t n = 0; n < count; ++n)
      *P.Situations[n] = whole ? kept->Situations[n] : TWexaProtectionSituation{};
    if (whole) ++kept;
  }
}

TDecayingState::TDecayingState(const TModelProtections& Protections, const TNodeComplexArray& U,
                               const TNodeComplexArray& Without, const std::vector<TDecayStep>& Heat,
                               const std::vector<TProgressStep>& Progress, double Latest, TProtectionTrip& Trip,
                               std::vector<TDecayStep>& Ran, const TFaultFlows* Flows)
    : p_(Protections), u_(U), without_(Without), heat_(Heat), progress_(Progress), latest_(Latest), trip_(Trip),
      ran_(Ran), flows_(Flows) {
  using namespace kortsluitbeveiliging_detail;
  Trip = TProtectionTrip{};
  Ran.clear();
  const TModelProtections& P = Protections;
  const std::size_t size = std::min(U.size(), Without.size());
  const auto known = [&](int32_t e) { return e >= 1 && static_cast<std::size_t>(e) < size; };
  const auto across = [&](const TNodeComplexArray& V, int32_t a, int32_t b) {
    return (known(a) ? V[static_cast<std::size_t>(a)] : ComplexZero) - (known(b) ? V[static_cast<std::size_t>(b)] : ComplexZero);
  };
  // The range of the shares' part over the steps: a current, the modulus of a line in it, is
  // largest at one of its ends.
  double lo = 1.0, hi = 0.0;
  for (const TProgressStep& step : Progress) {
    lo = std::min({lo, step.From, step.To});
    hi = std::max({hi, step.From, step.To});
  }
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TWexaProtection& p = *P[i].P;
    bool moves = p.SpanningType != nullptr;
    for (int32_t slot = 0; slot <= 4 && !moves; ++slot)
      moves = GetComplexModulus(across(U, p.Van[slot], p.Naar[slot]) - across(Without, p.Van[slot], p.Naar[slot])) * Link >
              MovingCurrent;
    if (!moves) {
      Evaluate(P, P[i], TAtVoltages{Without}, still_, false);
      continue;
    }
    moving_.push_back(i);
    // One that picks up in no step and has nothing to go on from stays as it is until the shares
    // have gone.
    const bool fresh = p.Situations.empty() || Idle(*p.Situations.back());
    const bool walked = p.SpanningType != nullptr || !fresh || Progress.empty() ||
                        PicksUp(P[i], TOnTheWay{U, Without, lo, lo}) || PicksUp(P[i], TOnTheWay{U, Without, hi, hi});
    walked_.push_back(walked ? 1 : 0);
  }
}

TDecayingState::TCandidate TDecayingState::Earliest(const TCandidate& Moved, double Since) const {
  using namespace kortsluitbeveiliging_detail;
  // The earlier of the two candidates, from the part's start: a tie goes to the one visited first.
  TCandidate first = Moved;
  if (still_.Protection != nullptr) {
    const double left = still_.T - Since;
    if (first.Protection == nullptr || left < first.T - TieMargin ||
        (!(first.T < left - TieMargin) && still_.Protection < first.Protection)) {
      first = still_;
      first.T = left;
    }
  }
  return first;
}

TStateEnd TDecayingState::Trip(const TCandidate& First, double Since, const TProgressStep* InStep) {
  using namespace kortsluitbeveiliging_detail;
  const TModelProtections& P = p_;
  const bool InSteps = InStep != nullptr;
  // A still protection's times are from the state's start.
  if (First.Protection == still_.Protection) {
    Take(still_, 0.0, trip_, nullptr, flows_);
  } else if (InSteps) {
    // The device once more on the largest currents since the state's start (the shares only die
    // down, and a current, the modulus of a line in their part, is largest at one of its ends),
    // from where it went on.
    const std::vector<TWexaProtectionSituation*>& situations = First.Protection->P->Situations;
    const TWexaProtectionSituation* prev = situations.size() >= 2 ? situations[situations.size() - 2] : nullptr;
    TWexaProtectionSituation largest;
    TCandidate ignored;
    EvaluateInto(*First.Protection, largest, prev, InStep != progress_.data() && prev != nullptr,
                 TOnTheWay{u_, without_, progress_.front().From, InStep->To, true}, ignored);
    Take(First, Since, trip_, &largest, flows_);
  } else {
    Take(First, Since, trip_, nullptr, flows_);
  }
  // Those judged in this part go on from its start, the others from the state's.
  for (std::size_t m = 0; m < moving_.size(); ++m)
    if (walked_[m] != 0 || !InSteps) Advance(P[moving_[m]], First.T);
  AdvanceStill(Since + First.T);
  // The heat steps as they ran until the trip.
  const double at = Since + First.T;
  double from = 0.0;
  for (const TDecayStep& step : heat_) {
    if (InSteps && !(at > from + step.Length)) {
      ran_.push_back({at - from, step.Part});
      break;
    }
    ran_.push_back(step);
    from += step.Length;
  }
  if (!InSteps) ran_.push_back({First.T, 0.0});
  trip_.BevdTuit = static_cast<float>(at);
  return First.T > latest_ - Since ? TStateEnd::Beyond : TStateEnd::Trip;
}

bool TDecayingState::Walk(TStateEnd& End) {
  using namespace kortsluitbeveiliging_detail;
  const TModelProtections& P = p_;
  t_ = 0.0;
  for (std::size_t j = 0; j < progress_.size(); ++j) {
    const TProgressStep& step = progress_[j];
    const TOnTheWay on{u_, without_, step.From, step.To};
    TCandidate moved;
    for (std::size_t m = 0; m < moving_.size(); ++m)
      if (walked_[m] != 0) Evaluate(P, P[moving_[m]], on, moved, j > 0);
    const TCandidate first = Earliest(moved, t_);
    if (first.Protection != nullptr && !(first.T > step.Length + TieMargin)) {
      End = Trip(first, t_, &step);
      return true;
    }
    for (std::size_t m = 0; m < moving_.size(); ++m)
      if (walked_[m] != 0) Advance(P[moving_[m]], step.Length);
    t_ += step.Length;
  }
  return false;
}

TStateEnd TDecayingState::End() {
  using namespace kortsluitbeveiliging_detail;
  const TModelProtections& P = p_;
  TCandidate moved;
  for (const std::size_t i : moving_) Evaluate(P, P[i], TAtVoltages{without_}, moved, !progress_.empty());
  const TCandidate first = Earliest(moved, t_);
  if (first.Protection != nullptr) return Trip(first, t_, nullptr);
  trip_ = TProtectionTrip{};
  trip_.BevdTuit = static_cast<float>(t_);
  ran_ = heat_;
  return TStateEnd::Last;
}

void TDecayingState::AdvanceStill(double dt) const {
  using namespace kortsluitbeveiliging_detail;
  // A finite advance leaves most as they stand, which costs less to tell than to write.
  const bool finite = std::isfinite(dt);
  for (std::size_t i = 0, m = 0; i < p_.size(); ++i) {
    if (m < moving_.size() && moving_[m] == i) {
      ++m;
      continue;
    }
    if (!finite || !AdvanceLeavesAsIs(*p_[i].P)) Advance(p_[i], dt);
  }
}

void TDecayingState::DropOut() {
  AdvanceStill(t_);
  trip_ = TProtectionTrip{};
  trip_.BevdTuit = static_cast<float>(t_);
  ran_ = heat_;
}

TStateEnd NextDecayingStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U,
                               const TNodeComplexArray& Without, const std::vector<TDecayStep>& Heat,
                               const std::vector<TProgressStep>& Progress, double Latest, TProtectionTrip& Trip,
                               std::vector<TDecayStep>& Ran) {
  TDecayingState state(Protections, U, Without, Heat, Progress, Latest, Trip, Ran);
  TStateEnd end = TStateEnd::Last;
  if (state.Walk(end)) return end;
  return state.End();
}

std::vector<TProgressStep> StaircaseProgress(const std::vector<TDecayStep>& Heat) {
  std::vector<TProgressStep> steps;
  steps.reserve(Heat.size());
  for (const TDecayStep& step : Heat) steps.push_back({step.Length, step.Part, step.Part});
  return steps;
}
}  // namespace wexa
