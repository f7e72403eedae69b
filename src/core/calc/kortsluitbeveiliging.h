// How the protections of the nine-conductor model respond while a fault is present: for one
// solved network state, which protection trips first, after how long, on which conductors and
// with which current and voltage; then every protection is advanced by that time, so that run
// times, stage positions and fuse heating carry over into the next state. The short-circuit
// and touch-voltage sequences call ResetModelProtections once per fault and then, per solved
// state, FindNextProtectionTrip until it finds nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"
#include "core/model/resultaten_overig.h"

namespace wexa {

struct TNetwerk;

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
  // Per protection, whether a state's judging found that advancing it leaves it as it stands.
  mutable std::vector<uint8_t> Still;
};

// The protections of the model in visiting order: per node its elements' Prot and HouseProt,
// then per branch FirstProt, SecProt and the two auxiliary-conductor protections.
TModelProtections CollectModelProtections(TNetwerk& Netwerk);

// ResetModelProtections over protections collected beforehand.
void ResetModelProtections(const TModelProtections& Protections);

// FindNextProtectionTrip over protections collected beforehand (a run collects them once).
bool FindNextProtectionTripIn(const TModelProtections& Protections, const TNodeComplexArray& U,
                              TProtectionTrip& Trip);

// Whether the fault a sequence follows flows with the protections' conductors as they stand: its
// loop closes through a source that keeps its voltage, whatever current it carries. Given, the
// poles of a set that are not opened together and have no time of their own go along with a trip
// of the set within its tolerance only where the fault stops once the tripping poles are open.
// Where it flows on, through them (a source driving it through an induction machine's windings
// from the phases they keep) or any other way (a second transformer of a mesh, another pole of
// the set), they stay closed, as on a current below their curve they do not melt. Without it
// they go along.
using TFaultFlows = std::function<bool()>;

// How a network state of a fault ends: a protection trips, a protection trips only after the
// latest time the caller reads as a trip (Beyond: the fault is told as one that nothing clears,
// though its current flows until that trip), or nothing ends it, and it is the fault's last.
enum class TStateEnd : uint8_t { Trip, Beyond, Last };

// FindNextProtectionTripIn for a state whose first trip counts only within Latest s: one that
// comes later is taken as any trip, but told as TStateEnd::Beyond; where none comes, the state
// is the fault's last (Trip cleared, nothing advanced). Continuing, the state follows one that
// no trip ended (induction machines dropped out of the circuit): what each protection has run
// or heated goes on as it stood, as from a step to the next. Flows, where given, tells which idle
// poles go along with the trip (TFaultFlows).
TStateEnd NextStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U, double Latest,
                       TProtectionTrip& Trip, bool Continuing = false, const TFaultFlows* Flows = nullptr);

// A step of a network state in which induction machines' shares of its current die down: for
// Length s their part of the voltages stands at Part times what it is at the state's start (the
// staircase that heats a conductor or exposes a person as the dying shares do).
struct TDecayStep {
  double Length = 0.0;
  double Part = 0.0;
};

// A step of such a state as the protections are judged on it: for Length s the shares' part goes
// from From to To times what it is at the state's start. A protection is judged at the smallest
// current each of its conductors carries on the way (a voltage at the step's end), so that its
// progress never runs ahead of the current as it dies down.
struct TProgressStep {
  double Length = 0.0;
  double From = 0.0, To = 0.0;
};

// The conductors the trips have opened, taken out of a matrix's values (every protection's,
// as UpdateAllModelProtections takes them out). While the values they replace are kept, they
// can be put back as they stood.
class TOpenings {
 public:
  // Changed, where given, receives the entries of every open conductor.
  void Open(const TModelProtections& Protections, TSparseComplexArray& Values, std::vector<int32_t>* Changed);
  // Keeps from now on what the openings replace.
  void Keep() {
    undo_.clear();
    keep_ = true;
  }
  // The values as they stood when Keep was called; nothing is kept any more.
  void Undo(TSparseComplexArray& Values);

 private:
  std::vector<std::pair<int32_t, TComplex>> undo_;
  bool keep_ = false;
};

// The state of the protections at a moment of a fault, taken to go on from there a second way:
// what each has opened and what the situations it goes on from hold. Only a protection that has
// run, heated or picked up is kept whole; every other one goes on from nothing.
class TProtectionsSnapshot {
 public:
  void Take(const TModelProtections& Protections);
  void Restore(const TModelProtections& Protections) const;

 private:
  struct TKept {
    std::size_t Index;
    std::vector<TWexaProtectionSituation> Situations;
  };
  std::vector<std::array<bool, 5>> uit_;
  std::vector<uint8_t> count_;  // how many situations each holds (at most two)
  // The first keptCount_ hold this snapshot; the rest keep their room for the next one, which a
  // fault with machines takes at every state whose shares end.
  std::vector<TKept> kept_;
  std::size_t keptCount_ = 0;
};

// A network state in which induction machines' shares of the current die down: U are its
// voltages at its start, Without those once the shares have gone, Heat how the shares' part goes
// on (their part of U - Without, in turn) as it heats, and Progress as the protections are judged
// on it; after the steps the state goes on at what the shares leave. A protection whose currents
// the shares move is judged step by step, what it has run or heated going on into the next step
// as it stood (a fuse's time left is not raised to the shortest pick-up time a trip's new state
// starts from), so that its progress follows the current as it dies down and one that picks up
// only once the shares have gone still trips; one that picks up in no step and has nothing to go
// on from is left as it is until the shares have gone; every other one is judged once, at
// Without, for the whole state. The idle poles that go along with a trip are told by the state's
// start, not the step's. Trip.BevdTuit counts from the state's start; a trip later than Latest s
// after its start is told as TStateEnd::Beyond. Ran receives the heat steps as they ran, the last
// cut at the trip, and after them one whose Part is 0 for the time run once the shares have gone
// before a trip. Flows as for NextStateEnd. The state, its lists and Flows must outlive it.
class TDecayingState {
 public:
  TDecayingState(const TModelProtections& Protections, const TNodeComplexArray& U, const TNodeComplexArray& Without,
                 const std::vector<TDecayStep>& Heat, const std::vector<TProgressStep>& Progress, double Latest,
                 TProtectionTrip& Trip, std::vector<TDecayStep>& Ran, const TFaultFlows* Flows = nullptr);
  // The steps: true with the state's end where a protection trips within them.
  bool Walk(TStateEnd& End);
  // After the steps, with the shares gone, at Without. Where nothing trips, TStateEnd::Last
  // with Trip.BevdTuit the steps' time.
  TStateEnd End();
  // Or the state ends with the steps, the induction machines dropping out of the circuit with
  // their shares: every protection has run or heated by then what it has (Trip cleared, its
  // BevdTuit the steps' time, Ran the steps), and goes on from there in the state without them
  // (NextStateEnd, Continuing).
  void DropOut();
  double StepsTime() const { return t_; }

  struct TCandidate {
    const TModelProtection* Protection = nullptr;
    TWexaProtectionSituation* Situation = nullptr;
    int32_t Code = 0;  // TWexaGeleider ordinal of the winning stage
    double T = 0.0;
    double I = 0.0;
    double U = 0.0;
  };

 private:
  void AdvanceStill(double dt) const;
  const TModelProtections& p_;
  const TNodeComplexArray &u_, &without_;
  const std::vector<TDecayStep> heat_;
  const std::vector<TProgressStep>& progress_;
  double latest_;
  TProtectionTrip& trip_;
  std::vector<TDecayStep>& ran_;
  const TFaultFlows* flows_;
  // The protections the shares move, and whether each is walked step by step; the earliest trip
  // of the others, judged once for the whole state.
  std::vector<std::size_t> moving_;
  std::vector<uint8_t> walked_;
  // InStep: the step of the shares the trip comes in, or none after them.
  TStateEnd Trip(const TCandidate& First, double Since, const TProgressStep* InStep);
  TCandidate Earliest(const TCandidate& Moved, double Since) const;
  TCandidate still_;
  double t_ = 0.0;  // the steps' time
};

// The same walked and ended at Without in one go.
TStateEnd NextDecayingStateEnd(const TModelProtections& Protections, const TNodeComplexArray& U,
                               const TNodeComplexArray& Without, const std::vector<TDecayStep>& Heat,
                               const std::vector<TProgressStep>& Progress, double Latest, TProtectionTrip& Trip,
                               std::vector<TDecayStep>& Ran);
// The progress steps of a staircase: each of its steps at its own part.
std::vector<TProgressStep> StaircaseProgress(const std::vector<TDecayStep>& Heat);

}  // namespace wexa
