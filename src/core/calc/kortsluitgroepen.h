// Which faults of the short-circuit and touch-voltage studies can flow at all: the conductors
// the fault-free matrix joins, in groups, with what each group reaches (remote earth, a source
// that drives it), told apart by the way a conductor is joined: along its own path (a cable
// conductor end to end, a switch, a winding) or only through what couples it to others (the
// mutual impedances and capacitances between a cable's cores), which carries no source's
// voltage into an open conductor. A fault whose loop closes flows whatever current it carries;
// one whose conductor is dead (an open phase behind a pole, a neutral nothing joins) cannot.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TWexaProtection;

// What the matrix alone does not tell of the model it was assembled from, taken from the
// models right after the assembly:
// - the entries the cable blocks appended (cables and house connections' cables), among which
//   the couplings between a cable's conductors carry no current from one conductor into
//   another, and the pairs of equations each cable joins by a conductor it carries end to end;
// - the entries a transformer's blocks appended between its two sides, whose windings pass a
//   source's voltage across but close no loop from one side to the other (the PE it passes
//   through excepted);
// - every closed conductor of a protection, which a trip may open;
// - which equations are a neutral or protective conductor and nothing else, which carry no
//   source's voltage.
struct TModelConductors {
  struct TBlock {
    int32_t First = 0, End = 0;  // the entries [First, End)
    bool Cable = false;          // else a transformer, with the equations of its two sides
    T9Integer Van{}, Naar{};
  };
  struct TSwitch {
    const TWexaProtection* P = nullptr;
    int32_t Slot = 0;          // the protection's conductor slot
    int32_t Van = 0, Naar = 0;  // the equations it joins
  };
  std::vector<TBlock> Blocks;                        // in increasing order of entries
  std::vector<std::pair<int32_t, int32_t>> Through;  // equations a cable conductor joins end to end
  std::vector<TSwitch> Switches;
  std::vector<int32_t> SwitchEntries;  // the entries of the switches, in increasing order
  std::vector<uint8_t> Neutral;        // by equation (N + 1)
};
TModelConductors ModelConductorsOf(TNetwerk& Netwerk, int32_t N);

// The conductors of the fault-free matrix in groups, with what each group reaches: remote
// earth, where one of its rows sums to more than the diagonal seed (what leaves a conductor
// comes back through the others unless an admittance leads to earth), and a source, generator
// or motor that drives it (DrivingEquations). Every place has all nine conductors as
// equations: one that nothing joins (the neutral of a medium-voltage node, a PE no cable
// carries) is a group of its own that reaches nothing.
//
// Given the model's conductors, four groupings:
// - through every entry;
// - along the series path, where a cable joins each of its conductors end to end only: a
//   conductor whose series group neither holds a driving source nor reaches earth (an open
//   phase behind a pole, a lone neutral) is dead, whatever the couplings around it;
// - along the phases, the series path without the neutral and protective conductors: a phase
//   is live when its phase group holds a driving source. The neutral and PE, which every
//   transformer's star winding joins to its phases and which run through the whole network,
//   carry no source's voltage into a part that a switch has cut off;
// - through what closes a loop: every entry but a transformer's windings between its sides, so
//   that the loop of an earth fault in an unearthed network closes through the cables'
//   capacitances and not through the earthed star point of a transformer it feeds.
// Without the model's conductors all four are the first.
class TConductorGroups {
 public:
  TConductorGroups() = default;
  // Of the N equations of the entries 1..NNZ, with the equations the sources drive, every
  // switch closed.
  TConductorGroups(const TSparseComplexArray& Values, const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                   int32_t NNZ, int32_t N, const std::vector<int32_t>& Driving,
                   const TModelConductors* Conductors = nullptr);
  // The equation's group reaches remote earth nowhere (false outside 1..N).
  bool Floating(int32_t e) const;
  // A fault between the two equations has a way back along the series path: one series group,
  // or two that both reach remote earth.
  bool WayBack(int32_t a, int32_t b) const;
  // The conductor at the equation is a phase that a source drives.
  bool Live(int32_t e) const;
  // A phase of the place at the equations K is live.
  bool Driven(const T9Integer& K) const;
  // A fault of the kind at the place at the equations K flows, whatever current it carries:
  // two of the conductors its links join (a star's legs meet in its fourth conductor, a
  // delta's in each other) form a loop with one of them live, neither dead, closing through
  // one group of what closes a loop or through remote earth from two.
  bool FaultFlows(const T9Integer& K, int32_t Kind) const;

  // A grouping: the group of every equation, and per group bit 1 reaches earth, bit 2 holds a
  // driving source.
  struct TGrouping {
    std::vector<uint32_t> Group;
    std::vector<uint8_t> Reach;
  };
  // The groupings kept besides the one through every entry.
  enum TKind : int32_t { Series, Phase, Loop, Kinds };

 private:
  friend class TSwitchedGroups;
  std::vector<uint8_t> neutral_;             // by equation
  TGrouping all_;                            // every entry, every switch closed
  TGrouping base_[Kinds], closed_[Kinds];    // without the switches, and with every one closed
  std::vector<TModelConductors::TSwitch> switches_;
};

// The groups of a fault's later state, once trips have opened switches: the groups without the
// switches joined again through those still closed. Kept from state to state.
class TSwitchedGroups {
 public:
  explicit TSwitchedGroups(const TConductorGroups& Groups) : g_(Groups) {}
  // FaultFlows with the switches as the protections' open conductors now stand.
  bool FaultFlows(const T9Integer& K, int32_t Kind);

 private:
  const TConductorGroups& g_;
  // Per grouping, for the groups a closed switch joins: the joined group and what it reaches,
  // valid where the stamp is the current one.
  struct TJoined {
    std::vector<uint32_t> Parent, Stamp;
    std::vector<uint8_t> Reach;
  };
  TJoined j_[TConductorGroups::Kinds];
  uint32_t stamp_ = 0;
};

}  // namespace wexa
