// How the protections of the nine-conductor model respond while a fault is present: for one
// solved network state, which protection trips first, after how long, on which conductors and
// with which current and voltage; then every protection is advanced by that time, so that run
// times, stage positions and fuse heating carry over into the next state. The short-circuit
// and touch-voltage sequences call ResetModelProtections once per fault and then, per solved
// state, FindNextProtectionTrip until it finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/engineering/solverarrays.h"
#include "core/model/resultaten_overig.h"

namespace wexa {

struct TNetwerk;
struct TWexaProtection;
struct TWexaProtectionSituation;

// What one trip is: the device reported, the conductors opened and those that tripped (codes
// of TWexaGeleider), the current and voltage the winning stage saw, and its time (s).
struct TProtectionTrip {
  TKardonObject* BevObject{};
  TWexaGeleiderSet BevUit{};
  TWexaGeleiderSet BevSign{};
  float BevI{};
  float BevU{};
  float BevdTuit{};
};

// The protection response that ends a network state, copied into a record of that state (a
// fault sequence step or a touch-voltage situation); the elapsed time at the trip is the
// caller's.
template <class To, class From>
void CopyTripFields(To& to, const From& trip) {
  to.BevdTuit = trip.BevdTuit;
  to.BevI = trip.BevI;
  to.BevU = trip.BevU;
  to.BevUit = trip.BevUit;
  to.BevSign = trip.BevSign;
  to.BevObject = trip.BevObject;
}

// Every protection of the model closed again, its situations freed.
void ResetModelProtections(TNetwerk& Netwerk);

// Gives every protection one new situation for the voltages U (indexed by equation, U[0]
// zero). True when some protection trips: Trip describes it, its conductors are marked open
// and every protection is advanced by the trip time. False (Trip cleared) when none trips.
bool FindNextProtectionTrip(TNetwerk& Netwerk, const TNodeComplexArray& U, TProtectionTrip& Trip);

// A protection of the model and whether it guards the auxiliary conductors (slots 1..4 H1..H4)
// rather than the phases (slots 1..3, with the neutral in slot 0).
struct TModelProtection {
  TWexaProtection* P;
  bool Aux;
};
// The protections of the model in visiting order, with the situations their last reset gave
// back: a fault's every state gives each protection one, and the next fault takes them again,
// cleared, instead of new ones.
struct TModelProtections : std::vector<TModelProtection> {
  mutable std::vector<std::unique_ptr<TWexaProtectionSituation>> Spare;
};

// The protections of the model in visiting order: per node its elements' Prot and HouseProt,
// then per branch FirstProt, SecProt and the two auxiliary-conductor protections.
TModelProtections CollectModelProtections(TNetwerk& Netwerk);

// ResetModelProtections over protections collected beforehand.
void ResetModelProtections(const TModelProtections& Protections);

// FindNextProtectionTrip over protections collected beforehand (a run collects them once).
bool FindNextProtectionTripIn(const TModelProtections& Protections, const TNodeComplexArray& U,
                              TProtectionTrip& Trip);

// How a network state of a fault ends: a protection trips, a protection trips only after the
// latest time the caller reads as a trip (Beyond: the fault is told as one that nothing clears,
// though its current flows until that trip), or nothing ends it, and it is the fault's last.
enum class TStateEnd : uint8_t { Trip, Beyond, Last };

// FindNextProtectionTripIn for a state whose first trip counts only within Latest s: one that
// comes later is taken as any trip, but told as TStateEnd::Beyond; where none comes, the state
// is the fault's last (Trip cleared, nothing advanced).
TStateEnd NextStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U, double Latest,
                       TProtectionTrip& Trip);

// A step of a network state in which induction machines' shares of its current die down: for
// Length s their part of the voltages stands at Part times what it is at the state's start.
struct TDecayStep {
  double Length = 0.0;
  double Part = 0.0;
};

// NextStateEnd for a state in which induction machines' shares of the current die down: U are
// its voltages at its start, Without those once the shares have gone, and Steps how the shares'
// part goes on from there (their part of U - Without, in turn); after the last step the state goes
// on at Without. A protection whose currents the shares move is judged step by step at each
// step's voltages and once more at Without, what it has run or heated going on into the next
// step as it stood (a fuse's time left is not raised to the shortest pick-up time a trip's new
// state starts from), so that its progress follows the current as it dies down and one that
// picks up only once the shares have gone still trips; every other one is judged once, at
// Without, for the whole state. The idle poles that go along with a trip are told by the
// state's start, not the step's. The state ends at the first trip, in a step or after them:
// TStateEnd::Trip with Trip.BevdTuit from the state's start, or TStateEnd::Beyond where that
// comes later than Latest s after its start. Where nothing trips after
// the steps either, TStateEnd::Last with Trip.BevdTuit the time of the steps: what flows after
// them, at Without, is the fault's last state. Ran receives the steps as they ran, the last cut at
// the trip, and after them one of Part 0 for the time run at Without before a trip. Scratch is
// room for a step's voltages, by equation, zero on entry and left so.
TStateEnd NextDecayingStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U,
                               const TNodeComplexArray& Without, const std::vector<TDecayStep>& Steps, double Latest,
                               TProtectionTrip& Trip, std::vector<TDecayStep>& Ran, TNodeComplexArray& Scratch);

}  // namespace wexa
