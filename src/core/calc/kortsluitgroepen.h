// Which faults of the short-circuit and touch-voltage studies can flow at all: the conductors
// the fault-free matrix joins, in groups, with what each group reaches (remote earth, a source
// that drives it), and the loops a fault could close, told apart by what they pass through.
// A conductor is joined along its own path (a cable conductor end to end, a switch, a winding)
// or only through what couples it to others (the mutual impedances between a cable's cores,
// which carry no source's voltage into an open conductor, and the capacitances between them,
// which close an earth fault's loop but feed no conductor). A fault flows, whatever current it
// carries, where its loop passes through the voltage of a source that keeps it (a network
// source, a synchronous generator, a transformer such a source drives); one whose conductor is
// dead, or whose loop closes only beside the fault, cannot. An induction machine keeps a
// voltage only while such a source feeds it: cut off, its flux dies within a few cycles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/calc/kortsluitbeveiliging.h"
#include "core/calc/machinemodel.h"
#include "core/calc/model9.h"
#include "core/calc/sparsematrix.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TWexaProtection;

// What the matrix alone does not tell of the model it was assembled from, taken from the
// models right after the assembly and the sources' injections:
// - the entries the cable blocks appended (cables and house connections' cables), among which
//   the couplings between a cable's conductors carry no current from one conductor into
//   another; the pairs of equations each cable joins by a conductor it carries end to end, and
//   those its capacitances join at an end;
// - the entries a transformer's blocks appended between its two sides, whose windings pass a
//   source's voltage across but close no loop from one side to the other (the PE it passes
//   through excepted);
// - every closed conductor of a protection, which a trip may open;
// - which equations are a neutral or protective conductor and nothing else, which carry no
//   source's voltage;
// - the machines that drive the network (their injection is not zero): the branches of each
//   one's admittance block, and whether it keeps its voltage (a network source, a synchronous
//   generator) or only while one of those feeds it (an induction motor or generator), and then
//   only as its share of a fault current dies down.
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
  struct TMachine {
    TWexa9Element* Model = nullptr;
    bool Sustains = false;
    // How its share of a fault current dies down from the fault's start (none for one that
    // keeps its voltage, whose share lasts).
    TInductionShare Share;
    int32_t Phase = 0;  // a single-phase machine's phase (1..3); 0 for one on all three
    std::vector<std::pair<int32_t, int32_t>> Branches;  // equations its admittance block joins
    std::vector<int32_t> Driving;                        // its phases' equations it injects into
    // The entries off the diagonal that its admittance block appended (one that does not keep
    // its voltage), through which its windings join its conductors while it is in the circuit.
    std::vector<int32_t> Entries;
  };
  std::vector<TBlock> Blocks;                        // in increasing order of entries
  std::vector<std::pair<int32_t, int32_t>> Through;  // equations a cable conductor joins end to end
  std::vector<std::pair<int32_t, int32_t>> Shunts;   // equations a cable's capacitance joins
  std::vector<TSwitch> Switches;
  std::vector<int32_t> SwitchEntries;  // the entries of the switches, in increasing order
  std::vector<uint8_t> Neutral;        // by equation (N + 1)
  std::vector<TMachine> Machines;
};
// Frequency (Hz) is the network's, which the induction machines' shares die down by.
TModelConductors ModelConductorsOf(TNetwerk& Netwerk, int32_t N, double Frequency);

// What a list of a search's blocks or components holds beyond the search with every switch
// closed it was copied from (Base; -1 none): the places written since, so that the next copy of
// the same search puts back only those.
struct TCopiedSearch {
  int32_t Base = -1;
  std::vector<uint32_t> Written;
};

// What the conductors come to with the protections' switches as they stand:
// - the groups along the series path, where a cable joins each of its conductors end to end
//   only: a conductor whose series group neither holds a driving source nor reaches earth (an
//   open phase behind a pole, a lone neutral) is dead, whatever the couplings around it;
// - the groups along the phases, the series path without the neutral and protective
//   conductors and without a transformer's windings from one side to the other: a phase is
//   live when its group holds a source that keeps its voltage, or a terminal of a transformer
//   such a source drives. A transformer is driven when its windings lie in a loop, of
//   conductors, windings, links and earth electrodes, through such a source's voltage or
//   another driven transformer's windings: a delta fed on one phase only passes nothing on;
// - the loops a fault can close, also through the cables' capacitances (the charging current
//   of an earth fault in an unearthed network returns through them): the equations the loops
//   join at all, and the same without the loops that pass through a driving voltage. A fault
//   between two equations of one such group and of two groups without it closes its loop
//   through a driving voltage: every path between them runs through one;
// - the same of the loops without the capacitances, which a fault between two phases closes
//   by: one that closes only through them does no more than charge a conductor cut off from
//   every source (behind an open pole, joined to the live phase through the fault or through an
//   induction machine's star), and carries no fault current;
// - per machine that does not keep its voltage, whether such a source still feeds it.
// An induction machine's windings are in the circuit, joining its phases through its star, as
// long as it is (a state of a fault in which the machines have dropped out has none of them).
struct TConductorState {
  struct TGrouping {
    std::vector<uint32_t> Group;  // per equation
    std::vector<uint8_t> Reach;   // per group: bit 1 reaches earth, bit 2 holds a driving source
    // Of a state's evaluation, in place of Group: the groups without the switches joined through
    // those closed, each to its group's root (TConductorGroups::GroupOf).
    std::vector<uint32_t> Joined;
  };
  TGrouping Series, Phase;
  bool Gone = false;  // evaluated without the induction machines
  // Series taken (a state after a trip asks its groups along the series path only where its
  // caller wants them: its flow test walks from the fault's conductors over the closed switches).
  bool SeriesTaken = false;
  // Per equation the component of the loops, and per edge their block (none, ~0u, for an edge
  // they leave out) and per block whether it passes through a driving voltage: with the
  // capacitances and without. Two equations lie in one group of the loops that pass through no
  // driving voltage where edges of such blocks join them.
  std::vector<uint32_t> Joined, JoinedDirect;
  std::vector<uint32_t> Blocks, BlocksDirect;
  std::vector<uint8_t> Through, ThroughDirect;
  // Of Joined, JoinedDirect, Blocks and BlocksDirect (TBlockSearch), which go back to the search's
  // room when the state is evaluated anew.
  TCopiedSearch JoinedCopied, JoinedDirectCopied, BlocksCopied, BlocksDirectCopied;
  std::vector<uint8_t> Fed;                            // per machine of TModelConductors::Machines
  std::vector<uint8_t> Driven;                         // per transformer: its windings driven
  bool Loops = false;  // Joined, Blocks and Through taken (only a fault that may still flow needs them)
};

// Room the evaluation of a state works in, kept from one to the next.
struct TBlockSearch {
  struct TFrame {
    uint32_t Vertex, Via, Next;
  };
  std::vector<uint32_t> BlockOf, ComponentOf, Order, Low, Pending;
  std::vector<TFrame> Frames;
  // Of a search that takes up the blocks of another: per vertex the last walk that met it; the
  // vertices of the block it walks, the blocks it has taken up, the vertices of those that fell
  // apart, and the vertices a walk of a split component met.
  std::vector<uint32_t> Seen, Met, Taken, Split, Part;
  uint32_t Walk = 0;
  uint32_t Count = 0;  // the blocks of the last search
  TCopiedSearch BlockFrom, ComponentFrom;  // of BlockOf and ComponentOf
};
struct TConductorWork {
  std::vector<uint32_t> Series, Phase;
  std::vector<uint8_t> Use, Driving, Driven, Live, LiveGroup;
  // Of the loops without the capacitances and of those with them: each room keeps what it copied
  // of its own closed search.
  TBlockSearch Search, LoopSearch;
};

// The conductors of the fault-free matrix, in groups, with what each reaches: remote earth,
// where one of its rows sums to more than the diagonal seed (what leaves a conductor comes back
// through the others unless an admittance leads to earth), and a source, generator or motor
// that drives it (DrivingEquations). Every place has all nine conductors as equations: one that
// nothing joins (the neutral of a medium-voltage node, a PE no cable carries) is a group of its
// own that reaches nothing.
class TConductorGroups {
 public:
  TConductorGroups() = default;
  // Of the N equations of the entries 1..NNZ of the model's conductors, with the equations the
  // sources drive, every switch closed.
  TConductorGroups(const TSparseComplexArray& Values, const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                   int32_t NNZ, int32_t N, const std::vector<int32_t>& Driving, const TModelConductors& Conductors);
  // The equation's group, through every entry, reaches remote earth nowhere (false outside
  // 1..N).
  bool Floating(int32_t e) const;
  // A fault between the two equations has a way back along the series path: one series group,
  // or two that both reach remote earth.
  bool WayBack(int32_t a, int32_t b) const;
  // The conductor at the equation is a live phase.
  bool Live(int32_t e) const;
  // A phase of the place at the equations K is live.
  bool Driven(const T9Integer& K) const;
  // A fault of the kind at the place at the equations K flows, whatever current it carries:
  // two of the conductors its links join (a star's legs meet in its fourth conductor, a
  // delta's in each other), one of them live and neither dead, with every path between them
  // through a driving voltage (between two phases, a path of conductors, windings, links and
  // earth electrodes). With every switch closed, or as the state has them (its loops taken).
  bool FaultFlows(const T9Integer& K, int32_t Kind) const { return FaultFlows(first_, K, Kind); }
  bool FaultFlows(const TConductorState& State, const T9Integer& K, int32_t Kind) const;

  // The state with the switches open where Open (per switch of the model's conductors) is set;
  // with Gone, without the induction machines (they have dropped out): all but the loops
  // through the capacitances, which EvaluateLoops adds; without Series, all but the groups
  // along the series path, which EvaluateSeries adds.
  void Evaluate(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State, TConductorWork& Work,
                bool Series = true) const;
  void EvaluateSeries(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State, TConductorWork& Work) const;
  void EvaluateLoops(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State, TConductorWork& Work) const;
  const std::vector<TModelConductors::TSwitch>& Switches() const { return switches_; }
  const std::vector<TModelConductors::TMachine>& Machines() const { return machines_; }

 private:
  // What joins the two equations (0 remote earth) of an edge of the graph of conductors.
  enum TEdgeKind : uint8_t {
    ePassive,   // an entry along the series path: a conductor, link, load, machine, switch...
    eWinding,   // a transformer's winding within a side (owner the transformer)
    eAcross,    // a transformer's windings from one side to the other: series path only
    eShunt,     // a cable's capacitance: loops only
    eEarth,     // an admittance to remote earth: loops only
    eSource,    // a branch of a source that keeps its voltage: loops only
    eMachine,   // a branch of a machine that does not (owner the machine): loops only
    eWindings,  // an entry of such a machine's block (owner the machine): a passive path
    eSwitch,    // a protection's closed conductor (owner the switch)
  };
  std::vector<uint8_t> neutral_;  // by equation
  std::vector<uint8_t> reach_;    // by equation: bit 1 reaches earth, bit 2 a driving source
  std::vector<int32_t> sustained_;  // phase equations of the sources that keep their voltage
  TConductorState::TGrouping all_;  // every entry, every switch closed
  friend class TSwitchedGroups;
  // The groups without the switches, and what each reaches: along the series path as a state
  // has it, along the phases with the transformers driven when every switch is closed, which
  // a trip can only take away; with the induction machines in the circuit ([0]) and without
  // them ([1], whose liveness along the phases PhaseLive(true) gives).
  struct TBase {
    std::vector<uint32_t> Series, Phase;
    std::vector<uint8_t> SeriesReach, PhaseLive;
  };
  TBase base_[2];
  // FaultFlows in the state, where Dead(e) tells whether the equation's group along the series
  // path reaches neither earth nor a source (the state's own groups there need not be taken).
  template <class TDead>
  bool FaultFlowsWith(const TConductorState& State, const T9Integer& K, int32_t Kind, TDead Dead) const;
  // The equation's group in a state's grouping along the series path (Series) or the phases.
  uint32_t GroupOf(const TConductorState& State, bool Series, std::size_t e) const;
  // Per edge its kind and owner; per equation its edges from offsets_[e] to offsets_[e + 1]
  // in incident_, and the equation at their other end in adjacent_.
  std::vector<uint8_t> kind_;
  std::vector<int32_t> owner_;
  std::vector<uint32_t> offsets_, incident_, adjacent_;
  std::vector<uint32_t> switchEdges_;
  // Per switch its edge (~0u none); per way (the induction machines in the circuit or not) per
  // edge whether a state's loops use it with every switch closed, the capacitances left out:
  // taken the first time a state after a trip asks, so that a run in which nothing trips keeps
  // none of it.
  struct TClosedUse {
    std::once_flag Once;
    std::vector<uint32_t> EdgeOfSwitch;
    std::vector<uint8_t> Use[2];
  };
  std::unique_ptr<TClosedUse> closedUse_;  // none while the groups are being built
  // Per edge whether a state's loops use it with every switch closed (the switches' edges
  // among them), the capacitances left out.
  void UsedWithEveryClosed(bool Gone, std::vector<uint8_t>& Use) const;
  // The edges of the few kinds a state's evaluation looks at one by one.
  std::vector<uint32_t> sourceEdges_, machineEdges_, shuntEdges_;
  std::vector<std::vector<uint32_t>> windings_;  // per transformer its winding edges
  std::vector<std::vector<int32_t>> terminals_;  // per transformer its phases' equations
  std::vector<TModelConductors::TSwitch> switches_;
  std::vector<TModelConductors::TMachine> machines_;
  TConductorState first_;  // every switch closed
  // The blocks of the graph with every switch closed, of a state's evaluation ([0]) and of its
  // loops through the capacitances ([1]), and its components: with the induction machines in
  // the circuit how many blocks (the blocks and components are those of first_); with them out
  // of it all of it, taken the first time a state of that way asks, so that a run in which no
  // trip follows a machine's share keeps none of it.
  uint32_t closedBlocks_[2] = {0, 0};
  struct TClosedSearch {
    std::vector<uint32_t> BlockOf, ComponentOf;
    uint32_t Blocks = 0;
  };
  struct TGoneSearch {
    std::once_flag Once, LiveOnce;
    TClosedSearch Closed[2];
    std::vector<uint8_t> PhaseLive;
  };
  std::unique_ptr<TGoneSearch> gone_;  // none while the groups are being built
  const TClosedSearch& GoneSearch(bool Loops) const;
  // Per group along the phases whether it is live with every switch closed, with the induction
  // machines in the circuit or (Gone) not: the latter taken the first time a state asks.
  const std::vector<uint8_t>& PhaseLive(bool Gone) const;
  static void LiveOf(const std::vector<uint32_t>& Phase, const std::vector<uint8_t>& Live,
                     std::vector<uint8_t>& PhaseLive);
  // The blocks and components of the graph of the edges Use holds (a state's, with the switches
  // open where Open is set), into Search; how many blocks. An open switch splits at most the
  // block it lies in with every switch closed: only those blocks are searched again, unless
  // one falls apart, which splits a component.
  uint32_t SearchBlocks(const std::vector<uint8_t>& Open, bool Gone, bool Loops, const std::vector<uint8_t>& Use,
                        TBlockSearch& Search) const;
  // Per edge whether a state's loops use it, the capacitances left out: with the switches open
  // where Open is set, the induction machines in the circuit or (Gone) not.
  void InUse(const std::vector<uint8_t>& Open, bool Gone, std::vector<uint8_t>& Use) const;
  // Whether no edges of the blocks (BlockOf) that pass through no driving voltage (Through) join
  // the equations a and b: a walk from each, a step of one then of the other, until one has met
  // its whole group or the two meet, so that it costs at most twice the smaller group.
  bool Apart(const std::vector<uint32_t>& BlockOf, const std::vector<uint8_t>& Through, uint32_t a, uint32_t b) const;
};

// The groups of a fault's later states, as trips open switches, kept from state to state and
// from fault to fault for the switches that were open the last few times.
class TSwitchedGroups {
 public:
  explicit TSwitchedGroups(const TConductorGroups& Groups) : g_(Groups) {}
  // The state with the switches as the protections' open conductors now stand, with the
  // induction machines in the circuit or, Gone, without them.
  const TConductorState& Now(bool Gone = false);
  // Its machines fed (TConductorState::Fed).
  const std::vector<uint8_t>& Fed(bool Gone = false) { return Kept(Gone).State.Fed; }
  // FaultFlows in that state. Only a fault whose conductors a trip has left live and joined
  // along the series path needs the loops of the state: the rest is told from the switches.
  bool FaultFlows(const T9Integer& K, int32_t Kind, bool Gone = false);
  // While one lives, the switches are read once, where a state is first asked for, and every
  // later state asked for is found from that reading (the walks of MayFlow still read the
  // switches they pass): for questions between which no switch opens or closes.
  class TOneReading {
   public:
    explicit TOneReading(TSwitchedGroups* Groups) : g_(Groups) {
      if (g_ != nullptr) g_->reading_ = TReading::Wanted;
    }
    ~TOneReading() {
      if (g_ != nullptr) g_->reading_ = TReading::Each;
    }
    TOneReading(const TOneReading&) = delete;
    TOneReading& operator=(const TOneReading&) = delete;

   private:
    TSwitchedGroups* g_;
  };

 private:
  bool MayFlow(const T9Integer& K, int32_t Kind, bool Gone);
  struct TKept;
  TKept& Kept(bool Gone);
  // Now, with its loops through the capacitances.
  const TConductorState& WithLoops(bool Gone);
  const TConductorGroups& g_;
  // Whether the group of the grouping (0 series, 1 phase) that the closed switches join the
  // equation's group without them into reaches what Wanted has a bit of: a walk from its group
  // over the closed switches, until one does. The groups the walk met carry its stamp.
  bool Reaches(int32_t Grouping, int32_t e, uint8_t Wanted, bool Gone);
  // Per way (the machines in the circuit or not) and grouping the switches that join each group
  // without them to others: those of group g from Offsets[g] to Offsets[g + 1] in Next, each
  // with the group at its other end; taken once a trip has opened a switch.
  struct TSwitchesOf {
    std::vector<uint32_t> Offsets;
    std::vector<std::pair<uint32_t, uint32_t>> Next;  // the switch, the group it joins to
  };
  TSwitchesOf joins_[2][2];
  const TSwitchesOf& Joins(bool Gone, int32_t Grouping);
  std::vector<uint32_t> met_, walk_;
  uint32_t stamp_ = 0;
  struct TKept {
    std::vector<uint8_t> Open;
    bool Gone = false;
    TConductorState State;
    uint64_t Used = 0;
  };
  std::vector<TKept> kept_;
  std::vector<uint8_t> open_;
  // Whether open_ is read for each state asked for, or once while a TOneReading lives.
  enum class TReading : uint8_t { Each, Wanted, Taken };
  TReading reading_ = TReading::Each;
  TConductorWork work_;
  uint64_t clock_ = 0;
};

// A state's voltages for right-hand sides that are zero but at a few equations: its factors,
// or the fault-free ones with the fault's links, as the state at hand has them.
class TStateSolver {
 public:
  virtual ~TStateSolver() = default;
  // Ready for right-hand sides that are zero but at Equations (model equations, each once).
  virtual bool Prepare(const std::vector<int32_t>& Equations) = 0;
  // The solution at those equations for the right-hand side Rhs there (by their index).
  virtual bool AtEquations(const std::vector<TComplex>& Rhs, std::vector<TComplex>& Out) = 0;
  // The whole solution for such a right-hand side added to Base, into V (by equation; V may be
  // Base).
  virtual bool SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) = 0;
  // The same added to V.
  bool AddWhole(const std::vector<TComplex>& Rhs, TNodeComplexArray& V) { return SumWhole(Rhs, V, V); }
  // AtEquations for each of the right-hand sides Rhs, into Out (as many).
  virtual bool BlockAtEquations(const std::vector<std::vector<TComplex>>& Rhs, std::vector<std::vector<TComplex>>& Out);
  // What readings take of solutions: Out[m][n] (1-based) what Readings[m] (weights at
  // equations) takes of the solution for the right-hand side Rhs[n] (values at equations), each
  // zero at every other equation. Where Couples is false, BlockAtEquations serves instead.
  using TAtEquations = std::vector<std::pair<int32_t, TComplex>>;
  virtual bool Couples() const { return false; }
  virtual bool Couplings(const std::vector<TAtEquations>& Rhs, const std::vector<TAtEquations>& Readings,
                         TComplexMatrix& Out);
  // A state whose whole solution the solver holds back, to take it in one pass with the first
  // whole solution that SumWhole adds onto it: only its values at the equations asked for
  // beforehand are in U until then. Complete fills in the rest (nothing to do where nothing
  // waits); false where it proves not finite, which Unsound then tells: that state must be
  // solved another way.
  virtual bool Complete(TNodeComplexArray& U);
  virtual bool Unsound() const { return false; }
};

// Room the solvers work in, kept from state to state: by position, zero between uses.
struct TSolverRoom {
  TNodeComplexArray W;
  std::vector<uint8_t> Mark;
  std::vector<int32_t> Path;
  // W of at least N + 1 entries.
  void Fit(int32_t N) {
    if (W.size() < static_cast<std::size_t>(N) + 1) W.resize(static_cast<std::size_t>(N) + 1, ComplexZero);
  }
};

// Base plus the solution that a substitution on F left in W (by position), into V (by equation;
// V may be Base), W left zero as the solvers' room is between uses.
void TakeWhole(const TSparseMatrix& F, TNodeComplexArray& W, const TNodeComplexArray& Base, TNodeComplexArray& V);
// TakeWhole of A onto Start into Base and then of W onto Base into V, in one pass over the
// equations.
void TakeWholeOfBoth(const TSparseMatrix& F, TNodeComplexArray& A, const TNodeComplexArray& Start,
                     TNodeComplexArray& Base, TNodeComplexArray& W, TNodeComplexArray& V);
// Base as the whole solution Solved holds (by position, left as it is), and TakeWhole of W onto it
// into V, in one pass over the equations: each of V's entries is Base's plus W's, as it is taken
// after Base.
void TakeWholeOnSolved(const TSparseMatrix& F, const TNodeComplexArray& Solved, TNodeComplexArray& Base,
                       TNodeComplexArray& W, TNodeComplexArray& V);

// The solver of a factorised state matrix.
class TFactorsSolver : public TStateSolver {
 public:
  TFactorsSolver(const TSparseMatrix& Factors, TSolverRoom& Room) : f_(Factors), room_(Room) {}
  bool Prepare(const std::vector<int32_t>& Equations) override;
  bool AtEquations(const std::vector<TComplex>& Rhs, std::vector<TComplex>& Out) override;
  bool SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) override;
  // From each right-hand side's forward substitution along its own paths and each reading's
  // transposed backward one along its own: a reading of a solution is the product of the two
  // over the positions they share, so no right-hand side is solved along another's paths. The
  // products are summed position by position, in increasing order, for every pair that shares
  // the position: a position only one of the two reaches adds nothing to the pair's sum.
  bool Couples() const override { return true; }
  bool Couplings(const std::vector<TAtEquations>& Rhs, const std::vector<TAtEquations>& Readings,
                 TComplexMatrix& Out) override;

 private:
  // A vector at equations substituted along its paths (transposed: backward with Uᵀ), by
  // position, into Out.
  bool Along(const TAtEquations& At, bool Transposed, TAtEquations& Out);
  const TSparseMatrix& f_;
  TSolverRoom& room_;
  std::vector<int32_t> equations_;
  std::vector<int32_t> at_, path_;
  std::vector<TAtEquations> forward_, readings_;
  // Of Couplings: the positions its vectors reach (increasing), and per position from
  // offsets_[k] to offsets_[k + 1] the right-hand sides' entries there (by right-hand side, in
  // order) and the readings' likewise.
  struct TEntry {
    uint32_t Index;
    TComplex Value;
  };
  std::vector<int32_t> positions_;
  std::vector<uint32_t> forwardAt_, readingAt_;
  std::vector<TEntry> forwardEntries_, readingEntries_;
};

// The protections' steps of a state that starts T s after the fault's start, in which shares of
// induction machines (Shares, each weighed by Weights, Decaying of them in all at the state's
// start) die down: each share as it dies down itself (TInductionShare::Dying), a new step
// wherever one of them has lost a hundredth or changes how it dies down, and one step for what is
// left once they have all but gone (TProgressStep).
void DyingShareSteps(const std::vector<const TInductionShare*>& Shares, const std::vector<double>& Weights, double T,
                     double Decaying, std::vector<TProgressStep>& Steps);

// The injections that drive a fault's states as its induction machines' shares of the current
// die down. A machine feeds by its share (TMachine::Share) of its initial current, which it drives
// through its locked-rotor admittance as a voltage behind it; until a trip cuts it off from every
// source that keeps its voltage: without such a source its flux, and with it what it feeds into a
// fault, dies within a few cycles. As its share dies down, what drives it falls to what its own
// terminals hold, so that at last it draws nothing of the sequence it runs on (a fault study
// takes no load) and stays in the circuit with its locked-rotor admittance to what unbalances its
// terminals: a three-phase motor fed on two phases carries the sources' voltage to the third
// through its windings, while one whose terminals a three-phase fault has brought down feeds it
// nothing more. The matrices of the states hold it throughout. The short-circuit and the
// touch-voltage sequences both take their injections from here.
class TFeedingMachines {
 public:
  explicit TFeedingMachines(const TConductorGroups& Groups);
  // Whether any induction machine feeds the network's faults.
  bool Any() const { return !order_.empty(); }
  // A fault's first state, driven by Injections (every machine at its initial share), which
  // stay as they are and must outlive the fault.
  void Start(const TNodeComplexArray& Injections);
  // The injections of a state that starts T s after the fault's start: each induction machine
  // still fed by its share then, and beyond it by what it came to hold in the state before.
  // They stand until the state is settled.
  const TNodeComplexArray& Injections(double T);
  // A state that starts T s after the fault's start, solved into U from Injections(T), its
  // voltages for other right-hand sides from Solver: Settled() the state once the shares have
  // gone, every machine still fed, however little the state moves it, driven by what its own
  // terminals hold then; U the state at its start, with what the machines hold so far. True
  // where the shares still die down in the state, with their part of U - Settled() in Steps (by
  // the shares of the machines, weighed by what each gives of that part, until the last is
  // gone); false where U is the state throughout.
  // U's whole solution may wait in Solver until then (TStateSolver::Complete): Settle reads it
  // only at the machines' terminals before, and leaves it whole.
  // Progress receives the same steps as the protections are judged on them
  // (TDecayingState).
  bool Settle(double T, TStateSolver& Solver, TNodeComplexArray& U, std::vector<TDecayStep>& Steps,
              std::vector<TProgressStep>& Progress);
  const TNodeComplexArray& Settled() const { return room_; }
  // The equations of the terminals of the machines that do not keep their voltage, each once.
  const std::vector<int32_t>& Terminals() const { return terminals_; }
  // The fault's first state again, as Start left it; its injections.
  const TNodeComplexArray& Restart() {
    Start(*first_);
    return *first_;
  }
  // A trip has opened switches: Switched tells which machines a source that keeps its voltage
  // still feeds (it is asked only while one still feeds).
  void AfterTrip(TSwitchedGroups& Switched);

  // Whether a machine that still feeds stays in the circuit after its share other than as
  // nothing: a three-phase one, whose windings stay a path (a single-phase one draws nothing
  // then, and dropping out changes nothing).
  bool Stays() const;
  // Once the induction machines have dropped out of the circuit with their shares: the
  // injections of the fault's states, the first state's without what they inject, and the
  // matrix values without their admittance blocks (the entries changed into Changed, where given).
  const TNodeComplexArray& Dropped();
  void DropFrom(TSparseComplexArray& Values, std::vector<int32_t>* Changed) const;

 private:
  double Level(std::size_t k, double T) const;  // the share of order_[k] at T
  bool SettleState(double T, TStateSolver& Solver, TNodeComplexArray& U, std::vector<TDecayStep>& Steps,
                   std::vector<TProgressStep>& Progress);
  const TConductorGroups& g_;
  std::vector<std::size_t> order_;  // the machines that do not keep their voltage
  std::vector<int32_t> terminals_;
  std::vector<uint8_t> gone_;       // per machine of order_: cut off by a trip
  std::size_t feeding_ = 0;         // how many of order_ still feed
  // Per machine of order_: what drives it once its share has gone, in units of its initial
  // driving voltage (1 until a state has settled it).
  std::vector<TComplex> held_;
  const TNodeComplexArray* first_ = nullptr;
  TNodeComplexArray room_;  // the injections of a state, then the state settled
  TNodeComplexArray dropped_;
  // Scratch of Settle: the machines it settles, their levels, driving currents and what they
  // draw beyond them (from 1).
  std::vector<int32_t> equations_;
  std::vector<std::size_t> fed_;
  std::vector<std::array<std::size_t, 5>> at_;  // per machine settled, its conductors' places among equations_
  std::vector<TComplex> level_, driving_, x_, rhs_, one_, change_, start_;
  std::vector<double> weight_, ends_;
  std::vector<const TInductionShare*> shares_;
  std::vector<std::vector<TComplex>> unit_, responses_;  // per machine its driving current's right-hand side; its response
  std::vector<TStateSolver::TAtEquations> driven_, drawn_;  // the same by equation; what it draws of its running sequence
  TComplexMatrix system_, inverse_, couplings_;
};

}  // namespace wexa
