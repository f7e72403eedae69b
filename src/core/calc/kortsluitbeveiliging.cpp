#include "core/calc/kortsluitbeveiliging.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

struct TCandidate {
  const TModelProtection* Protection = nullptr;
  TWexaProtectionSituation* Situation = nullptr;
  int32_t Code = 0;  // TWexaGeleider ordinal of the winning stage
  double T = 0.0;
  double I = 0.0;
  double U = 0.0;
};

void Offer(TCandidate& best, const TModelProtection& p, TWexaProtectionSituation* s, int32_t code, double t,
           double I, double U) {
  if (!(t > 0.0)) return;
  if (best.Protection != nullptr && !(best.T > t + TieMargin)) return;
  best = {&p, s, code, t, I, U};
}

// The residual-current stage of a main protection (slot 0, reported as N).
void EvaluateResidual(const TModelProtection& mp, TWexaProtectionSituation& s, const TWexaProtectionSituation* prev,
                      bool goingOn, const TNodeComplexArray& U, TCandidate& best) {
  const TWexaProtection& P = *mp.P;
  s.v_I[0][1] = StageNotRunning;
  s.dTuit_I[0] = 0.0;
  if (P.Uit[1] && P.Uit[2] && P.Uit[3]) return;
  TComplex sum = ComplexZero;
  for (int32_t slot = 0; slot <= 3; ++slot) sum += At(U, P.Van[slot]) - At(U, P.Naar[slot]);
  s.Stroom[0] = GetComplexModulus(sum) * Link;
  if (P.Ie > 0.0 && s.Stroom[0] > P.Ie) {
    const double r = s.Stroom[0] / P.Ie;
    double t = r > 5.0 ? 0.13333 * P.Te : P.Te / r;
    if (prev != nullptr) t -= prev->Positie_eind_I[0][1];
    t = std::max(t, goingOn ? ShortestGoingOn : ShortestTime);
    s.v_I[0][1] = 1.0;
    s.dTuit_I[0] = t;
  }
  s.dTuit[0] = s.dTuit_I[0];
  Offer(best, mp, &s, gN, s.dTuit[0], s.Stroom[0], GetComplexModulus(At(U, P.N)));
}

void EvaluateSlot(const TModelProtection& mp, int32_t slot, int32_t code, TWexaProtectionSituation& s,
                  const TWexaProtectionSituation* prev, bool goingOn, const TNodeComplexArray& U, TCandidate& best) {
  const TWexaProtection& P = *mp.P;
  for (int32_t stage = 1; stage <= 3; ++stage) s.v_I[slot][stage] = StageNotRunning;
  s.dTuit_I[slot] = 0.0;
  s.v_U[slot][1] = s.v_U[slot][2] = StageNotRunning;
  s.dTuit_U[slot] = 0.0;
  if (P.Uit[slot]) return;
  s.Stroom[slot] = GetComplexModulus(At(U, P.Van[slot]) - At(U, P.Naar[slot])) * Link;
  s.Spanning[slot] = GetComplexModulus(At(U, P.Van[slot]) - At(U, P.N));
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

void Evaluate(const TModelProtections& protections, const TModelProtection& mp, const TNodeComplexArray& U,
              TCandidate& best, bool continuing) {
  TWexaProtection& P = *mp.P;
  // Only the situation before the new one is read again (what it ended with): older ones go back
  // to the spare ones, so that a fault of many states, or of many steps while shares die down,
  // keeps no more than two.
  if (P.Situations.size() >= 2) {
    protections.Spare.emplace_back(P.Situations.front());
    P.Situations.erase(P.Situations.begin());
  }
  const TWexaProtectionSituation* prev = P.Situations.empty() ? nullptr : P.Situations.back();
  P.Situations.reserve(2);
  TWexaProtectionSituation* s = NewSituation(protections);
  P.Situations.push_back(s);
  const bool goingOn = continuing && prev != nullptr;
  if (mp.Aux) {
    for (int32_t slot = 1; slot <= 4; ++slot) EvaluateSlot(mp, slot, gH1 + slot - 1, *s, prev, goingOn, U, best);
  } else {
    EvaluateResidual(mp, *s, prev, goingOn, U, best);
    for (int32_t slot = 1; slot <= 3; ++slot) EvaluateSlot(mp, slot, gL1 + slot - 1, *s, prev, goingOn, U, best);
  }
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

// Whether a conductor whose time left is d goes with one that trips after T, both from a step
// that began Since s into its network state: their times are compared as from the state's start
// (a conductor without a time of its own, 0, goes along when the trip comes within the
// tolerance of that start).
bool Simultaneous(double d, double T, double Since) {
  const double at = Since + T, with = d > 0.0 ? Since + d : 0.0;
  return GetRelativeDifference(with, at) < 0.01 || std::fabs(at - with) < 0.01;
}

// The trip of the best candidate, T s after a part of its state that began Since s into it:
// its fields, and its conductors (with those of the same device that go with it) marked open.
void Take(const TCandidate& best, double Since, TProtectionTrip& Trip) {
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
    for (int32_t slot = 1; slot <= slots; ++slot) {
      const auto code = static_cast<TWexaGeleider>(first + slot - 1);
      if (Trip.BevSign.Contains(code) || P.Uit[slot]) continue;
      if (Simultaneous(s.dTuit[slot], T, Since)) Trip.BevSign.Include(code);
    }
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
                       TProtectionTrip& Trip) {
  using namespace kortsluitbeveiliging_detail;
  Trip = TProtectionTrip{};
  TCandidate best;
  for (const TModelProtection& mp : Protections) Evaluate(Protections, mp, U, best, false);
  if (best.Protection == nullptr) return TStateEnd::Last;
  Take(best, 0.0, Trip);
  for (const TModelProtection& mp : Protections) Advance(mp, best.T);
  return best.T > Latest ? TStateEnd::Beyond : TStateEnd::Trip;
}

TStateEnd NextDecayingStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U,
                               const TNodeComplexArray& Without, const std::vector<TDecayStep>& Steps, double Latest,
                               TProtectionTrip& Trip, std::vector<TDecayStep>& Ran, TNodeComplexArray& Scratch) {
  using namespace kortsluitbeveiliging_detail;
  Trip = TProtectionTrip{};
  Ran.clear();
  const TModelProtections& P = Protections;
  const std::size_t size = std::min(U.size(), Without.size());
  // The protections whose currents the shares move, and the equations they read; every other
  // one sees the state as one of the current it is left with, and is judged once.
  // Their room kept from call to call, as the calls of a run are many.
  thread_local std::vector<std::size_t> moving;
  thread_local std::vector<int32_t> read;
  moving.clear();
  read.clear();
  const auto known = [&](int32_t e) { return e >= 1 && static_cast<std::size_t>(e) < size; };
  const auto across = [&](const TNodeComplexArray& V, int32_t a, int32_t b) {
    return (known(a) ? V[static_cast<std::size_t>(a)] : ComplexZero) - (known(b) ? V[static_cast<std::size_t>(b)] : ComplexZero);
  };
  TCandidate still;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TWexaProtection& p = *P[i].P;
    bool moves = p.SpanningType != nullptr;
    for (int32_t slot = 0; slot <= 4 && !moves; ++slot)
      moves = GetComplexModulus(across(U, p.Van[slot], p.Naar[slot]) - across(Without, p.Van[slot], p.Naar[slot])) * Link >
              MovingCurrent;
    if (!moves) {
      Evaluate(P, P[i], Without, still, false);
      continue;
    }
    moving.push_back(i);
    for (int32_t slot = 0; slot <= 4; ++slot) read.insert(read.end(), {p.Van[slot], p.Naar[slot]});
    read.push_back(p.N);
  }
  std::sort(read.begin(), read.end());
  read.erase(std::unique(read.begin(), read.end()), read.end());
  if (Scratch.size() < size) Scratch.resize(size, ComplexZero);
  // Scratch is left as it was found, zero where it was.
  const auto clear = [&] {
    for (const int32_t e : read)
      if (known(e)) Scratch[static_cast<std::size_t>(e)] = ComplexZero;
  };
  // The earlier of the two candidates, from the part's start: a tie goes to the one visited
  // first.
  const auto earliest = [&](const TCandidate& moved, double since) {
    TCandidate first = moved;
    if (still.Protection != nullptr) {
      const double left = still.T - since;
      if (first.Protection == nullptr || left < first.T - TieMargin ||
          (!(first.T < left - TieMargin) && still.Protection < first.Protection)) {
        first = still;
        first.T = left;
      }
    }
    return first;
  };
  const auto trip = [&](const TCandidate& first, double since, double part) {
    // A still protection's times are from the state's start.
    if (first.Protection == still.Protection) {
      Take(still, 0.0, Trip);
    } else {
      Take(first, since, Trip);
    }
    for (const std::size_t i : moving) Advance(P[i], first.T);
    for (std::size_t i = 0, m = 0; i < P.size(); ++i) {
      if (m < moving.size() && moving[m] == i) {
        ++m;
        continue;
      }
      Advance(P[i], since + first.T);
    }
    Ran.push_back({first.T, part});
    Trip.BevdTuit = static_cast<float>(since + first.T);
    clear();
    return first.T > Latest - since ? TStateEnd::Beyond : TStateEnd::Trip;
  };
  double t = 0.0;
  for (std::size_t j = 0; j < Steps.size(); ++j) {
    const TDecayStep& step = Steps[j];
    for (const int32_t e : read)
      if (known(e)) {
        const auto k = static_cast<std::size_t>(e);
        Scratch[k] = Without[k] + (U[k] - Without[k]) * step.Part;
      }
    TCandidate moved;
    for (const std::size_t i : moving) Evaluate(P, P[i], Scratch, moved, j > 0);
    const TCandidate first = earliest(moved, t);
    if (first.Protection != nullptr && !(first.T > step.Length + TieMargin)) return trip(first, t, step.Part);
    for (const std::size_t i : moving) Advance(P[i], step.Length);
    Ran.push_back(step);
    t += step.Length;
  }
  clear();
  // Once the shares have gone.
  TCandidate moved;
  for (const std::size_t i : moving) Evaluate(P, P[i], Without, moved, !Steps.empty());
  const TCandidate first = earliest(moved, t);
  if (first.Protection != nullptr) return trip(first, t, 0.0);
  Trip = TProtectionTrip{};
  Trip.BevdTuit = static_cast<float>(t);
  return TStateEnd::Last;
}

}  // namespace wexa
