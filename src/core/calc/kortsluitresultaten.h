// The short-circuit results on the network objects: when each result object is made, the
// currents every element, branch and switch carries in every network state of every fault and
// their I²t, the clearing time and verdict of each fault location, and the maxima over all
// faults, which survive when the details of a long run are released. Currents in A, times in
// s, I²t in kA²s.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/calc/kortsluitbeveiliging.h"
#include "core/engineering/solverarrays.h"
#include "core/model/resultaten_overig.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TKabel;
struct TAansluiting;
struct TKortsluitFaultResult;
struct TElement;
struct TSecundair;
struct TWexa9Element;
struct TWexa9Branch;

// The time that stands for "never" (the last state of a fault, a fault nobody clears).
inline constexpr float NeverTime = 999.999f;

// After the model is built: an empty result on every modelled element, on every modelled
// branch (with the permissible I²t of its conductors) and on every live load switch and
// circuit breaker.
void InitShortCircuitResults(TNetwerk& Netwerk);

// A fault location's list of faults (Tk 0, not net-safe), and for a house connection also the
// result of its connection cable.
void InitNodeFaultResults(TKnooppunt& Node);
void InitCableFaultResults(TKabel& Cable);
void InitHouseConnectionFaultResults(TAansluiting& Connection);

// A new fault at the location (a node, cable or house connection that was initialised); for a
// house connection also a new per-fault result of its connection cable. Nil for anything else.
TKortsluitFaultResult* AddFaultResult(TKardonObject& Location, uint8_t Kind, uint8_t ResistanceIndex,
                                      int32_t Distance);

// A branch's currents in one state as its record of the state holds them: per end (1, 2) the
// largest phase current, the neutral's, the earth conductor's and the largest auxiliary's.
struct TBranchStateCurrents {
  Array<float, 1, 2> I{}, Inul{}, Ia{}, Ih{};
};

// The objects every fault records its currents on, listed once per run after
// InitShortCircuitResults (elements and branches with a model and a result, switches with a
// result), and how the faults are kept. In detail every fault gets a per-fault result with a
// record per network state on every object. A run that folds every further place into the
// maxima and frees its details right after it (Summary) keeps of such a place only what the
// folding reads: per fault the I²t sums of every branch and switch, folded into their maxima
// when the fault ends, without a record per object and state. The maxima are the same.
struct TShortCircuitRecording {
  struct TElementEntry {
    TElement* Element;
    const TWexa9Element* Model;
    TKortsluitElementResult* Result;
    bool House;    // a house connection: its current is that of its connection cable
    bool Carrier;  // a switch lies on it: in summary its current is still computed
    bool Induction = false;  // an induction motor or generator
  };
  struct TBranchEntry {
    const TWexa9Branch* Model;
    TKortsluitTakResult* Result;
    // How much its currents can change at most per volt its ends' voltages change by (below 0:
    // not yet known; NaN: not bounded so), known once a state needs it.
    double PerVolt = -1.0;
  };
  struct TSwitchEntry {
    TSecundair* Switch;
    TKortsluitSecundairResult* Result;
    int32_t Branch;   // the carrier's entry in Branches, or -1
    int32_t Element;  // the carrier's entry in Elements, or -1
  };
  std::vector<TElementEntry> Elements;
  std::vector<TBranchEntry> Branches;
  std::vector<TSwitchEntry> Switches;

  bool Summary = false;
  // The induction machines have dropped out of the circuit: they carry nothing.
  bool Dropped = false;
  // In summary: the current fault's sums per branch and switch (no states), and the currents
  // of the last state that the switches read from their carriers.
  std::vector<TKortsluit1TakResult> BranchFaults;
  std::vector<TKortsluit1SecundairResult> SwitchFaults;
  std::vector<Array<float, 1, 2>> BranchEndCurrents;
  std::vector<float> ElementCurrents;
  std::vector<uint8_t> ElementHasCurrent;
  // Where given, a state recorded in detail as one not told leaves here, per branch, the end
  // currents its states would hold, so that telling it after all (RecordStepStates) needs no
  // currents of the branches again.
  std::vector<TBranchStateCurrents>* StateCurrents = nullptr;
};

// Lists the objects of the model's network (after InitShortCircuitResults) in visiting order;
// starts in detail.
void ListShortCircuitRecording(TNetwerk& Netwerk, TShortCircuitRecording& Recording);

// A new fault on every listed object: in detail a per-fault result with the fault's
// identifying fields; in summary the sums start again from 0.
void AddObjectFaultResults(TShortCircuitRecording& Recording, TKardonObject* Location, uint8_t Kind,
                           int32_t Distance, uint8_t ResistanceIndex);

// How the currents of a state die down in it as induction machines' shares of them do: the
// voltages without the shares, and the steps of the state as they ran (TDecayingState).
struct TStateDecay {
  const TNodeComplexArray* Without = nullptr;
  const std::vector<TDecayStep>* Steps = nullptr;
};

// How long a network state lasts: Dt as the fault's sequence tells it, Heat as long as its
// currents heat what they flow through. They differ for a fault that a protection clears only
// after the time that stands for never: it is told as one that nothing clears, its last state
// lasting never, but its current flows and heats until that trip, and in the states after it
// too, which no sequence tells (Told false).
struct TStateTime {
  float Dt = 0.0f;
  float Heat = 0.0f;
  bool Told = true;
};

// One network state on every listed object's newest fault (with the device that tripped at its
// end, nil for the last state), with the I²t above the nominal currents. A state is recorded
// with the currents it starts with, U's; where they die down in it (Decay), its I²t is that of
// each of its steps, else that of Time.Heat. A state that is not told adds its I²t only.
void RecordStepCurrents(TShortCircuitRecording& Recording, TKardonObject* Device, const TNodeComplexArray& U,
                        TStateTime Time, const TStateDecay* Decay = nullptr);

// After the last state of a fault: in summary its sums are folded into the maxima of every
// branch and switch, as AggregateShortCircuitResults folds a per-fault result; in detail
// nothing.
void FinishFaultRecording(TShortCircuitRecording& Recording);
// The same for the connection cable of the house connection that is the fault location.
void RecordHouseConnectionStep(TAansluiting& Connection, TKardonObject* Device, const TNodeComplexArray& U,
                               TStateTime Time, const TStateDecay* Decay = nullptr);
// The states a told state leaves on every listed object and on the house connection's cable
// (nil: none), lasting Dt, without its heat: for a state that was recorded as one not told (its
// heat added then) and is told after all; Branches, where given, what that state left in
// StateCurrents. Nothing in summary.
void RecordStepStates(TShortCircuitRecording& Recording, TAansluiting* House, TKardonObject* Device,
                      const TNodeComplexArray& U, float Dt,
                      const std::vector<TBranchStateCurrents>* Branches = nullptr);

// A fault's records from a moment of its sequence on, set aside to go on from that moment a
// second way, and then one of the two ways kept: every object's states of the one, and each I²t
// the larger of the two.
class TRecordingFork {
 public:
  // Where the fault's records on every object stand now.
  void Mark(const TShortCircuitRecording& Recording, TAansluiting* House);
  // What was recorded since the mark, set aside, and the records as they stood at it.
  void SetAside(TShortCircuitRecording& Recording, TAansluiting* House);
  // The states recorded since (Second) or those set aside kept, the others freed.
  void Keep(TShortCircuitRecording& Recording, TAansluiting* House, bool Second);

 private:
  // Per object its states at the mark and how many it set aside, and those states (each
  // object's in turn).
  std::vector<uint32_t> markedStates_, asideStates_;
  std::vector<void*> aside_;
  // Per branch and switch (the house connection's cable last) the I²t at the mark and as the
  // first way left them.
  std::vector<std::array<float, 4>> marked_, first_;
};

// Tk of a fault whose states are these: the end of the last that flows (the last state's never).
float FaultClearingTime(const std::vector<TKortsluitFaultSequentie*>& States);
// How a fault ends, by the same states: it never flows (no state flows, or no source drives its
// place: Tk 0, it plays no part), a protection clears it (at its Tk, a state that flows being
// ended by a trip), or it flows on in its last state, which nothing ends (Tk 999.999 s on).
enum class TFaultEnd : uint8_t { DoesNotFlow, Cleared, NeverCleared };
TFaultEnd FaultEnd(const TKortsluitFaultResult& Fault);

// Tk of every fault and of the location, and Netveilig (returned): Tk within MaxFoutTijd, or
// with OnlyLV a location whose node is not low-voltage.
bool SummariseNodeFaults(TKnooppunt& Node, bool OnlyLV, double MaxFoutTijd);
bool SummariseCableFaults(TKabel& Cable, bool OnlyLV, double MaxFoutTijd);
// Also folds the connection cable's per-fault I²t into its maxima (freed when asked).
bool SummariseHouseConnectionFaults(TAansluiting& Connection, bool OnlyLV, bool FreeDetails, double MaxFoutTijd);

// Folds the per-fault results of branches and switches into their maxima and verdicts; with
// FreeDetails the per-fault results of elements, branches and switches are freed. Folding in
// portions gives the same maxima as folding once.
void AggregateShortCircuitResults(TNetwerk& Netwerk, bool FreeDetails);

}  // namespace wexa
