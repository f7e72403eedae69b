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

// How a network state of a fault ends: a protection trips; a share of the current ends before
// any protection acts (a boundary, after which the state goes on with the current that
// remains); or nothing ends it, and it is the fault's last.
enum class TStateEnd : uint8_t { Trip, Boundary, Last };

// FindNextProtectionTripIn for a state that lasts at most Within s, where a share of its
// current ends: a trip that would come later is none in this state; every protection is
// advanced by Within instead (what each has run or heated carries over into the next state as
// at a trip), and Trip is cleared but for its BevdTuit, Within. A state in which no protection
// picks up, or the first only after Latest s, is the fault's last (Trip cleared, nothing
// advanced): a current that picks nothing up while the share flows picks nothing up once it
// has gone.
TStateEnd NextStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U, double Within,
                       double Latest, TProtectionTrip& Trip);

}  // namespace wexa
