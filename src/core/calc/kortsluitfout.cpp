#include "core/calc/kortsluitfout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/calc/denselu.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluitresultaten.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/engineering/impedanties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"

namespace wexa {

namespace kortsluitfout_detail {

// A compensated first state is taken only when the fault current it predicts is what the
// full voltage vector gives, within this (A).
constexpr double CompensationTolerance = 0.1;

void KeepError(TShortCircuitState& S, int32_t status) {
  ++S.FullSolves;
  if (S.FailAtFullSolve > 0 && S.FullSolves == S.FailAtFullSolve) status = SolverSingular;
  if (status != SolverOk && S.ErrorCode == 0) S.ErrorCode = status;
}

// The state of a fault at the location's equations K by compensation on fault-free factors F
// with their voltages U0 and the location's impedance columns on them (Cache, as far as
// CacheSet says, computed here where missing): true with the voltages in U when accepted. With
// Early, U's whole solution waits in S.Compensation for the solver of the state
// (TCompensatedSolver) to take it, with U only at the place's equations and at Early until then.
bool Compensate(TShortCircuitState& S, const TSparseMatrix& F, const TNodeComplexArray& U0,
                Array<bool, 1, 9>& CacheSet, Array<T9Complex, 1, 9>& Cache, const T9Integer& K, int32_t Kind,
                int32_t ResistanceIndex, TNodeComplexArray& U, const std::vector<int32_t>* Early = nullptr);

// The working matrix of a fault: the fault-free matrix with this fault's links added. Where the
// working values hold the fault-free pattern already, only the entries the fault before changed
// are put back.
void BuildWorkingMatrix(TShortCircuitState& S, const T9Integer& K, int32_t Kind, int32_t ResistanceIndex,
                        int32_t& WNNZ) {
  const auto n = static_cast<std::ptrdiff_t>(S.NNZ) + 1;
  if (S.WPatternNNZ != S.NNZ) {
    // With room for the entries of the most links a fault adds: otherwise its first entry moves
    // the whole copy to an array twice its size, mapped and faulted in afresh.
    const auto room = static_cast<std::size_t>(n) + 2 * std::size(TFaultLinks{}.Links);
    S.WValues.reserve(room);
    S.WRows.reserve(room);
    S.WCols.reserve(room);
    S.WValues.assign(S.Values.begin(), S.Values.begin() + n);
    S.WRows.assign(S.Rows.begin(), S.Rows.begin() + n);
    S.WCols.assign(S.Cols.begin(), S.Cols.begin() + n);
    S.WPatternNNZ = S.NNZ;
    // Every value may differ from those the working factors were made of.
    S.Work.Factorised = false;
  } else {
    for (const int32_t e : S.WChanged) S.WValues[static_cast<std::size_t>(e)] = S.Values[static_cast<std::size_t>(e)];
  }
  S.WChanged.clear();
  const TFaultLinks links = FaultKindLinks(Kind);
  for (int32_t l = 0; l < links.Count; ++l)
    for (const int8_t c : {links.Links[l].A, links.Links[l].B})
      if (K[c] >= 1 && K[c] <= S.NNZ) S.WChanged.push_back(K[c]);
  WNNZ = S.NNZ;
  AddFaultAdmittance(K, Kind, ResistanceIndex, S.WValues, S.WRows, S.WCols, WNNZ);
}

// The equations whose rows of the working matrix hold other values than when it was last
// factorised, into S.WDirty: those of the entries, among the ones that differed from the
// fault-free values then or differ now, whose value is not what it was then to the bit, and those
// of the entries the faults append after them where one is not the same entry with the same
// value. A row whose entries all hold their bits, below rows that do too, factorises to the same
// bits: the states of a fault, whose openings are applied anew each time, refactorise only the
// rows a new trip or a dropped machine changes, and the rows that depend on them.
void WorkingRowsChanged(TShortCircuitState& S, int32_t WNNZ) {
  const auto row = [&S](int32_t e) { return e <= S.N ? e : S.WRows[static_cast<std::size_t>(e)]; };
  const auto same = [](const TComplex& a, const TComplex& b) { return std::memcmp(&a, &b, sizeof(TComplex)) == 0; };
  std::vector<int32_t>& now = S.WChangedNow;
  now.assign(S.WChanged.begin(), S.WChanged.end());
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::vector<std::pair<int32_t, TComplex>>& then = S.WFactored;
  S.WDirty.clear();
  // Every entry up to NNZ that neither list holds is its fault-free value then and now.
  std::size_t i = 0, j = 0;
  while (i < then.size() || j < now.size()) {
    const int32_t e = j == now.size() || (i < then.size() && then[i].first < now[j]) ? then[i].first : now[j];
    const bool was = i < then.size() && then[i].first == e;
    if (j < now.size() && now[j] == e) ++j;
    if (e < 1 || e > S.NNZ) {
      S.WDirty.push_back(row(e));
    } else if (!same(S.WValues[static_cast<std::size_t>(e)], was ? then[i].second : S.Values[static_cast<std::size_t>(e)])) {
      S.WDirty.push_back(row(e));
    }
    if (was) ++i;
  }
  std::vector<TShortCircuitState::TAppended>& appended = S.WFactoredAppended;
  const auto count = static_cast<std::size_t>(std::max(WNNZ - S.NNZ, 0));
  for (std::size_t k = 0; k < std::max(count, appended.size()); ++k) {
    const auto e = static_cast<std::size_t>(S.NNZ) + 1 + k;
    const bool is = k < count, was = k < appended.size();
    if (is && was && appended[k].Row == S.WRows[e] && appended[k].Col == S.WCols[e] &&
        same(appended[k].Value, S.WValues[e]))
      continue;
    if (was) S.WDirty.push_back(appended[k].Row);
    if (is) S.WDirty.push_back(S.WRows[e]);
  }
  // What this factorisation is made of, for the next.
  then.clear();
  for (const int32_t e : now) then.emplace_back(e, e >= 1 && e <= S.NNZ ? S.WValues[static_cast<std::size_t>(e)] : ComplexZero);
  appended.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const auto e = static_cast<std::size_t>(S.NNZ) + 1 + k;
    appended[k] = {S.WRows[e], S.WCols[e], S.WValues[e]};
  }
}

// The states of one fault, the first solved into U already from the injections S.Feeding was
// started with. Ways gives the rest: Ways.Solve(I, Dropped, V) solves the state after a trip into
// V, driven by the injections I, with the induction machines in the circuit or dropped out of it;
// Ways.Solver() the state's voltages for other right-hand sides; Ways.Resolve(I) solves a first
// state again that its solver proved unsound once it completed it, from the first injections I;
// Ways.Drop(I, V) the state as the matrix stood at the last fork, the switches opened since
// closed again, without the machines. A state ends at a trip or never: the induction machines'
// shares die down within it, the protections' progress and the I²t following them step by step.
// Once the shares have gone the machines may stay in the circuit, as the paths their windings
// are, or drop out of it (their contactors, their protection, a stall): where a protection still
// trips after that, the fault goes on both ways, and is told the way that clears it later; every
// object's I²t is the larger of the two. At are the place's equations among those of the
// fault-free matrix, which tell whether the fault still flows. A fault that a protection clears
// only after the time that stands for never is told as one that nothing clears: that state is
// its last, lasting never. Its current still flows until that trip, though, and on in the
// states after it, so what it carries heats for that long, and those states, which no sequence
// tells, add their heat as well.
// The ways of solving a fault's states, from the caller's functions.
template <class TSolve, class TSolver, class TResolve, class TDrop>
struct TWaysOf {
  TSolve solve;
  TSolver solver;
  TResolve resolve;
  TDrop drop;
  void Solve(const TNodeComplexArray& I, bool Dropped, TNodeComplexArray& V) { solve(I, Dropped, V); }
  TStateSolver& Solver() { return solver(); }
  void Resolve(const TNodeComplexArray& I) { resolve(I); }
  void Drop(const TNodeComplexArray& I, TNodeComplexArray& V) { drop(I, V); }
};
template <class TSolve, class TSolver, class TResolve, class TDrop>
TWaysOf(TSolve, TSolver, TResolve, TDrop) -> TWaysOf<TSolve, TSolver, TResolve, TDrop>;

template <class Ways>
class TFaultStates {
 public:
  TFaultStates(TShortCircuitState& S, TKortsluitFaultResult* fault, const T9Integer& K, const T9Integer& At,
               int32_t Kind, int32_t ResistanceIndex, TAansluiting* house, TNodeComplexArray& U, Ways& ways)
      : s_(S), fault_(fault), k_(K), at_(At), kind_(Kind), resistance_(ResistanceIndex), house_(house), u_(U),
        ways_(ways), feeding_(*S.Feeding) {
    // Opening a switch closes no loop, so once the loop is open it stays open.
    closed_ = S.Groups.FaultFlows(At, Kind);
  }

  void Run() { RunOn(false); }

 private:
  // One state from T at the voltages V for time, ended by the trip (nil: the last). While the
  // second way of a fork waits, a told state adds its heat now and leaves its states on the
  // objects for when that way proves the one kept.
  void Record(const TNodeComplexArray& V, TStateTime time, const TProtectionTrip* trip, const TStateDecay* decay) {
    TKardonObject* device = trip != nullptr ? trip->BevObject : nullptr;
    const bool waits = waiting_ && time.Told;
    const TStateTime heat{time.Dt, time.Heat, time.Told && !waits};
    TShortCircuitState::TFork::TWaiting* w = nullptr;
    if (waits) {
      // The branches' currents the heat reads are kept for the states.
      TShortCircuitState::TFork& fork = s_.Fork;
      if (fork.WaitingCount == fork.Waiting.size()) fork.Waiting.emplace_back();
      w = &fork.Waiting[fork.WaitingCount];
      w->Branches.resize(s_.Recording.Branches.size());
      s_.Recording.StateCurrents = &w->Branches;
    }
    RecordStepCurrents(s_.Recording, device, V, heat, decay);
    s_.Recording.StateCurrents = nullptr;
    if (house_ != nullptr) RecordHouseConnectionStep(*house_, device, V, heat, decay);
    if (waits) Wait(*w, V, device, time.Dt);
    if (!time.Told) return;
    const float dt = time.Dt;
    auto* state = new TKortsluitFaultSequentie();
    state->AbsT = static_cast<float>(t_);
    state->Ifout = static_cast<float>(FaultCurrent(k_, kind_, resistance_, V));
    state->Gesloten = closed_;
    if (trip != nullptr) CopyTripFields(*state, *trip);
    if (dt != NeverTime) {
      state->BevdTuit = dt;
      state->BevTuit = static_cast<float>(t_ + dt);
    }
    if (fault_ != nullptr)
      fault_->Sequenties.push_back(state);
    else
      delete state;
  }

  // The state at V ends as End says (Trip describing its trip): recorded; false where it is the
  // fault's last.
  bool EndState(const TNodeComplexArray& V, TStateEnd end, const TProtectionTrip& trip, const TStateDecay* decay) {
    if (end == TStateEnd::Last) {
      // The last state is recorded as it begins; what it carries once the shares have gone
      // counts for the rest of its time.
      if (decay != nullptr) s_.Ran.push_back({NeverTime - trip.BevdTuit, 0.0});
      Record(V, {NeverTime, NeverTime, told_}, nullptr, decay);
      return false;
    }
    if (end == TStateEnd::Beyond) {
      // Told as the last, it heats until the trip, and never for less than a last state.
      const float heat = std::max(NeverTime, trip.BevdTuit);
      if (decay != nullptr && heat > trip.BevdTuit) s_.Ran.push_back({heat - trip.BevdTuit, 0.0});
      Record(V, {NeverTime, heat, true}, nullptr, decay);
      told_ = false;
    } else {
      Record(V, {trip.BevdTuit, trip.BevdTuit, told_}, &trip, decay);
    }
    return true;
  }

  // The told state at V waits in W, the next waiting place, with its states; once the waiting
  // voltages and branch currents would take more than their room, they are told now and the rest
  // of the way is told as it comes.
  void Wait(TShortCircuitState::TFork::TWaiting& w, const TNodeComplexArray& V, TKardonObject* device, float dt) {
    TShortCircuitState::TFork& fork = s_.Fork;
    ++fork.WaitingCount;
    w.U = V;
    w.Device = device;
    w.Dt = dt;
    w.Dropped = s_.Recording.Dropped;
    ++s_.SecondWayWaited;
    const std::size_t each = V.size() * sizeof(TComplex) + w.Branches.size() * sizeof(TBranchStateCurrents);
    if (fork.WaitingCount * each > s_.SecondWayRoom) TellWaiting();
  }

  // The waiting states told on the objects in their order, each as the machines stood in it;
  // nothing waits any more.
  void TellWaiting() {
    TShortCircuitState::TFork& fork = s_.Fork;
    const bool dropped = s_.Recording.Dropped;
    for (std::size_t i = 0; i < fork.WaitingCount; ++i) {
      const TShortCircuitState::TFork::TWaiting& w = fork.Waiting[i];
      s_.Recording.Dropped = w.Dropped;
      RecordStepStates(s_.Recording, house_, w.Device, w.U, w.Dt, &w.Branches);
    }
    s_.Recording.Dropped = dropped;
    fork.WaitingCount = 0;
    waiting_ = false;
  }

  // The state after a trip, solved into U.
  void Next(const TProtectionTrip& trip, bool dropped) {
    t_ += trip.BevdTuit;
    {
      // Nothing opens or closes a switch between the two questions.
      const TSwitchedGroups::TOneReading once(s_.Switched.get());
      if (!dropped) feeding_.AfterTrip(*s_.Switched);
      if (closed_) closed_ = s_.Switched->FaultFlows(at_, kind_, dropped);
    }
    ways_.Solve(dropped ? feeding_.Dropped() : feeding_.Injections(t_), dropped, u_);
  }

  double Latest() const { return told_ ? NeverTime - t_ : std::numeric_limits<double>::infinity(); }

  // The states from the one in U on, until the last, with the machines in the circuit or
  // dropped out of it.
  void RunOn(bool dropped) {
    for (;;) {
      const bool decays = !dropped && feeding_.Any() && feeding_.Settle(t_, ways_.Solver(), u_, s_.Steps, s_.Progress);
      if (!dropped && ways_.Solver().Unsound()) {
        ways_.Resolve(feeding_.Restart());
        continue;
      }
      TProtectionTrip trip;
      TStateEnd end = TStateEnd::Last;
      if (decays) {
        TDecayingState state(s_.Protections, u_, feeding_.Settled(), s_.Steps, s_.Progress, Latest(), trip, s_.Ran,
                             &flows_[0]);
        if (!state.Walk(end)) {
          // The shares have gone within the state: a protection that trips after them may trip
          // otherwise where the machines drop out. That way is followed only where they stay a
          // path, and only then is what the protections stand at kept for it.
          const bool stays = feeding_.Stays();
          if (stays) s_.Fork.Protections.Take(s_.Protections);
          end = state.End();
          if (end != TStateEnd::Last && stays) {
            BothWays(state, end, trip);
            return;
          }
        }
        const TStateDecay decay{&feeding_.Settled(), &s_.Ran};
        if (!EndState(u_, end, trip, &decay)) return;
      } else {
        end = NextStateEnd(s_.Protections, u_, Latest(), trip, false, &flows_[dropped ? 1 : 0]);
        if (!EndState(u_, end, trip, nullptr)) return;
      }
      Next(trip, dropped);
    }
  }

  // The state in U, whose shares have gone within it and which A ends at Without (Trip): on with
  // the machines in the circuit, then again from the end of its shares with the machines
  // dropped out, and the way that clears the fault later kept.
  void BothWays(TDecayingState& state, TStateEnd end, TProtectionTrip& trip) {
    TShortCircuitState::TFork& fork = s_.Fork;
    fork.U = u_;
    fork.Settled = feeding_.Settled();
    const double t = t_;
    const bool told = told_, closed = closed_;
    const std::size_t states = fault_ != nullptr ? fault_->Sequenties.size() : 0;
    fork.Recording.Mark(s_.Recording, house_);
    s_.Openings.Keep();
    // The machines in the circuit.
    {
      const TStateDecay decay{&fork.Settled, &s_.Ran};
      if (EndState(fork.U, end, trip, &decay)) {
        Next(trip, false);
        RunOn(false);
      }
    }
    const float first = fault_ != nullptr ? FaultClearingTime(fault_->Sequenties) : 0.0f;
    fork.Recording.SetAside(s_.Recording, house_);
    fork.States.clear();
    if (fault_ != nullptr) {
      fork.States.assign(fault_->Sequenties.begin() + static_cast<std::ptrdiff_t>(states), fault_->Sequenties.end());
      fault_->Sequenties.resize(states);
    }
    // The machines dropped out with their shares: the state ends there, and the fault goes on
    // without them, each protection from what it had run or heated by then.
    t_ = t;
    told_ = told;
    closed_ = closed;
    fork.Protections.Restore(s_.Protections);
    state.DropOut();
    // Most often the first way is kept: the second's states on the objects wait until it ends.
    fork.WaitingCount = 0;
    waiting_ = !s_.Recording.Summary && s_.SecondWayRoom > 0;
    const TStateDecay decay{&fork.Settled, &s_.Ran};
    Record(fork.U, {trip.BevdTuit, trip.BevdTuit, told_}, nullptr, &decay);
    t_ += trip.BevdTuit;
    ways_.Drop(feeding_.Dropped(), u_);
    if (closed_) closed_ = s_.Switched->FaultFlows(at_, kind_, true);
    s_.Recording.Dropped = true;
    end = NextStateEnd(s_.Protections, u_, Latest(), trip, true, &flows_[1]);
    if (EndState(u_, end, trip, nullptr)) {
      Next(trip, true);
      RunOn(true);
    }
    s_.Recording.Dropped = false;
    // A fault that neither way clears is told as the machines in the circuit leave it.
    const bool second = fault_ != nullptr && std::min(FaultClearingTime(fault_->Sequenties), NeverTime) >
                                                 std::min(first, NeverTime);
    if (second) TellWaiting();
    fork.WaitingCount = 0;
    waiting_ = false;
    fork.Recording.Keep(s_.Recording, house_, second);
    if (fault_ != nullptr) {
      std::vector<TKortsluitFaultSequentie*>& told_states = fault_->Sequenties;
      if (second) {
        for (TKortsluitFaultSequentie* x : fork.States) delete x;
      } else {
        for (std::size_t i = states; i < told_states.size(); ++i) delete told_states[i];
        told_states.resize(states);
        told_states.insert(told_states.end(), fork.States.begin(), fork.States.end());
      }
    }
    fork.States.clear();
  }

  // Whether the fault flows with the protections' conductors as they stand, the machines in the
  // circuit or dropped out of it: a trip tells by it which idle poles go along. Where the loop
  // was open already, no trip closes it.
  bool Flows(bool dropped) { return closed_ && s_.Switched->FaultFlows(at_, kind_, dropped); }
  const TFaultFlows flows_[2] = {[this] { return Flows(false); }, [this] { return Flows(true); }};

  TShortCircuitState& s_;
  TKortsluitFaultResult* fault_;
  const T9Integer &k_, &at_;
  int32_t kind_, resistance_;
  TAansluiting* house_;
  TNodeComplexArray& u_;
  Ways& ways_;
  TFeedingMachines& feeding_;
  double t_ = 0.0;
  bool closed_ = false;
  // Whether the fault's sequence still tells its states.
  bool told_ = true;
  // Whether the told states' states on the objects wait (the second way of a fork).
  bool waiting_ = false;
};

// The voltages of a fault's first state for right-hand sides that are zero but at a few
// equations, by compensation on the fault-free factors as the first state itself: the solution
// on the fault-free network less what the fault's links, carrying the currents that make their
// voltages what their resistance gives, take of it. Its room is the run's, kept from fault to
// fault.
class TCompensatedSolver : public TStateSolver {
 public:
  TCompensatedSolver(TShortCircuitState& S, const T9Integer& K, int32_t Kind, int32_t ResistanceIndex)
      : s_(S), r_(S.Compensation), k_(K), kind_(Kind), resistance_(ResistanceIndex) {}
  bool Prepare(const std::vector<int32_t>& Equations) override;
  bool AtEquations(const std::vector<TComplex>& Rhs, std::vector<TComplex>& Out) override;
  bool SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) override;
  bool BlockAtEquations(const std::vector<std::vector<TComplex>>& Rhs, std::vector<std::vector<TComplex>>& Out) override;
  bool Complete(TNodeComplexArray& U) override;
  bool Unsound() const override { return r_.Unsound; }

 private:
  // The first state's forward substitution, waiting, put into its room.
  TComplex* Waiting();
  // Its solution taken from its room into the voltages it completes; false where not finite.
  bool TakeWaiting(bool finite);
  // Its solution taken so (finite or not).
  bool Taken(bool finite);
  std::size_t Index(int32_t e) const {
    return static_cast<std::size_t>(std::lower_bound(r_.All.begin(), r_.All.end(), e) - r_.All.begin());
  }
  std::size_t Position(int32_t e) const { return static_cast<std::size_t>(s_.Factors0.SparsePosition[e]); }
  // The fault-free solution for Rhs at the given equations, at All (into z), and the links'
  // currents for it.
  bool Solve(const std::vector<TComplex>& Rhs, std::vector<TComplex>& z, TComplexVector& J);
  // The links' currents for the fault-free solution z at All.
  void LinkCurrents(const std::vector<TComplex>& z, TComplexVector& J) const;
  // The fault's solution at the equations asked for, from the fault-free z and the links' J.
  void AtEquationsFrom(const std::vector<TComplex>& z, const TComplexVector& J, std::vector<TComplex>& Out) const;
  // Whether the block kept is Rhs at the equations asked for.
  bool BlockKept(const std::vector<std::vector<TComplex>>& Rhs) const;
  // The fault-free solutions of Rhs on the paths of the equations asked for, kept.
  bool SolveBlock(const std::vector<std::vector<TComplex>>& Rhs);
  TShortCircuitState& s_;
  TCompensationRoom& r_;
  const T9Integer& k_;
  int32_t kind_, resistance_;
};

bool TCompensatedSolver::Prepare(const std::vector<int32_t>& Equations) {
  const TSparseMatrix& F = s_.Factors0;
  if (!F.Factorised || F.N != s_.N) return false;
  std::vector<TFaultLink>& links = r_.Links;
  links.clear();
  const TFaultLinks all = FaultKindLinks(kind_);
  for (int32_t i = 0; i < all.Count; ++i) {
    const TFaultLink& l = all.Links[i];
    if (k_[l.A] >= 1 && k_[l.B] >= 1 && k_[l.A] != k_[l.B]) links.push_back(l);
  }
  r_.Equations = Equations;
  r_.All = Equations;
  for (const TFaultLink& l : links) r_.All.insert(r_.All.end(), {k_[l.A], k_[l.B]});
  std::sort(r_.All.begin(), r_.All.end());
  r_.All.erase(std::unique(r_.All.begin(), r_.All.end()), r_.All.end());
  r_.EquationAt.resize(Equations.size());
  for (std::size_t i = 0; i < Equations.size(); ++i) r_.EquationAt[i] = Index(Equations[i]);
  r_.LinkAt.clear();
  for (const TFaultLink& l : links) r_.LinkAt.emplace_back(Index(k_[l.A]), Index(k_[l.B]));
  TSolverRoom& room = s_.Room;
  SparseReachedPositions(F, r_.All.data(), static_cast<int32_t>(r_.All.size()), room.Mark, room.Path);
  room.Fit(F.N);
  TNodeComplexArray& W = room.W;
  const std::vector<int32_t>& path = room.Path;
  // The impedance columns of the links' conductors at every equation asked for: a unit current
  // substituted forward along its own paths (the rest of the path reads positive zeros alone and
  // stays one), then backward along the whole path.
  r_.Columns.resize(10);
  for (std::vector<TComplex>& column : r_.Columns) column.clear();
  for (const TFaultLink& l : links)
    for (const int8_t c : {l.A, l.B}) {
      std::vector<TComplex>& column = r_.Columns[static_cast<std::size_t>(c)];
      if (!column.empty()) continue;
      W[Position(k_[c])] = ComplexOne;
      SparseReachedPositions(F, &k_[c], 1, room.Mark, r_.OwnPath);
      const bool finite = ForwardSubstituteRows(F, r_.OwnPath, W.data()) && BackSubstituteRows(F, path, W.data());
      column.resize(r_.All.size());
      for (std::size_t i = 0; i < r_.All.size(); ++i) column[i] = W[Position(r_.All[i])];
      for (const int32_t p : path) W[static_cast<std::size_t>(p)] = ComplexZero;
      if (!finite) return false;
    }
  const auto L = static_cast<int32_t>(links.size());
  if (L == 0) return true;
  const auto Z = [&](int32_t d, int32_t c) { return r_.Columns[static_cast<std::size_t>(c)][Index(k_[d])]; };
  TComplexMatrix& A = r_.System;
  ZeroComplexMatrix(A, links.size());
  for (int32_t l = 1; l <= L; ++l) {
    const TFaultLink& p = links[static_cast<std::size_t>(l - 1)];
    for (int32_t m = 1; m <= L; ++m) {
      const TFaultLink& q = links[static_cast<std::size_t>(m - 1)];
      A[l][m] = Z(p.A, q.A) - Z(p.A, q.B) - Z(p.B, q.A) + Z(p.B, q.B);
      if (l == m) A[l][m] += TComplex{FaultLinkImpedance(resistance_), 0.0};
    }
  }
  int32_t status = 0;
  ZeroComplexMatrix(r_.Inverse, links.size());
  InvertComplexMatrix(L, A, r_.Inverse, status);
  return status == 0;
}

void TCompensatedSolver::LinkCurrents(const std::vector<TComplex>& z, TComplexVector& J) const {
  const std::size_t L = r_.Links.size();
  J.assign(L + 1, ComplexZero);
  for (std::size_t l = 1; l <= L; ++l)
    for (std::size_t m = 1; m <= L; ++m) {
      const auto& [a, b] = r_.LinkAt[m - 1];
      J[l] += r_.Inverse[l][m] * (z[a] - z[b]);
    }
}

bool TCompensatedSolver::Solve(const std::vector<TComplex>& Rhs, std::vector<TComplex>& z, TComplexVector& J) {
  TNodeComplexArray& W = s_.Room.W;
  const std::vector<int32_t>& path = s_.Room.Path;
  for (std::size_t i = 0; i < r_.Equations.size(); ++i) W[Position(r_.Equations[i])] += Rhs[i];
  const bool finite = SubstituteOnPath(s_.Factors0, path, W.data());
  z.resize(r_.All.size());
  for (std::size_t i = 0; i < r_.All.size(); ++i) z[i] = W[Position(r_.All[i])];
  for (const int32_t p : path) W[static_cast<std::size_t>(p)] = ComplexZero;
  LinkCurrents(z, J);
  return finite;
}

void TCompensatedSolver::AtEquationsFrom(const std::vector<TComplex>& z, const TComplexVector& J,
                                         std::vector<TComplex>& Out) const {
  Out.resize(r_.Equations.size());
  for (std::size_t i = 0; i < r_.Equations.size(); ++i) {
    const std::size_t at = r_.EquationAt[i];
    TComplex v = z[at];
    for (std::size_t l = 1; l <= r_.Links.size(); ++l) {
      const TFaultLink& p = r_.Links[l - 1];
      v -= J[l] * (r_.Columns[static_cast<std::size_t>(p.A)][at] - r_.Columns[static_cast<std::size_t>(p.B)][at]);
    }
    Out[i] = v;
  }
}

bool TCompensatedSolver::AtEquations(const std::vector<TComplex>& Rhs, std::vector<TComplex>& Out) {
  if (!Solve(Rhs, r_.Z, r_.J)) return false;
  AtEquationsFrom(r_.Z, r_.J, Out);
  return true;
}

bool TCompensatedSolver::BlockKept(const std::vector<std::vector<TComplex>>& Rhs) const {
  if (!r_.BlockSet || r_.BlockEquations != r_.Equations || r_.BlockRhs.size() != Rhs.size()) return false;
  for (std::size_t n = 0; n < Rhs.size(); ++n)
    if (Rhs[n].size() != r_.BlockRhs[n].size() ||
        std::memcmp(Rhs[n].data(), r_.BlockRhs[n].data(), Rhs[n].size() * sizeof(TComplex)) != 0)
      return false;
  return true;
}

bool TCompensatedSolver::SolveBlock(const std::vector<std::vector<TComplex>>& Rhs) {
  r_.BlockSet = false;
  const TSparseMatrix& F = s_.Factors0;
  TSolverRoom& room = s_.Room;
  SparseReachedPositions(F, r_.Equations.data(), static_cast<int32_t>(r_.Equations.size()), room.Mark, r_.BlockPath);
  TComplex* W = room.W.data();
  r_.BlockForward.resize(Rhs.size());
  r_.BlockAt.resize(Rhs.size());
  const TComplex zero = ComplexZero;
  for (std::size_t n = 0; n < Rhs.size(); ++n) {
    // Forward along the paths of the equations where the right-hand side is not a positive zero:
    // every other row of the block's path reads positive zeros alone and stays one.
    r_.Given.clear();
    for (std::size_t i = 0; i < r_.Equations.size(); ++i) {
      TComplex& w = W[Position(r_.Equations[i])];
      w += Rhs[n][i];
      if (std::memcmp(&w, &zero, sizeof(TComplex)) != 0) r_.Given.push_back(r_.Equations[i]);
    }
    SparseReachedPositions(F, r_.Given.data(), static_cast<int32_t>(r_.Given.size()), room.Mark,
                           r_.OwnPath);
    if (!ForwardSubstituteRows(F, r_.OwnPath, W)) return false;
    std::vector<std::pair<int32_t, TComplex>>& forward = r_.BlockForward[n];
    forward.clear();
    for (const int32_t p : r_.OwnPath)
      if (std::memcmp(&W[p], &zero, sizeof(TComplex)) != 0) forward.emplace_back(p, W[p]);
    const bool finite = BackSubstituteRows(F, r_.BlockPath, W);
    std::vector<TComplex>& at = r_.BlockAt[n];
    at.resize(r_.Equations.size());
    for (std::size_t i = 0; i < r_.Equations.size(); ++i) at[i] = W[Position(r_.Equations[i])];
    for (const int32_t p : r_.BlockPath) W[p] = ComplexZero;
    if (!finite) return false;
  }
  r_.BlockEquations = r_.Equations;
  r_.BlockRhs = Rhs;
  r_.BlockSet = true;
  return true;
}

// Each right-hand side solved as AtEquations does, on the paths of the equations asked for and
// of the links' conductors. Every entry of a solve is what the rows it reads give, and a row
// off a right-hand side's paths is left zero by its forward substitution: the block's solutions
// at the equations serve every fault as they are, and at the links' conductors each is what its
// kept forward substitution gives substituted backward along the links' paths alone.
bool TCompensatedSolver::BlockAtEquations(const std::vector<std::vector<TComplex>>& Rhs,
                                          std::vector<std::vector<TComplex>>& Out) {
  if (!BlockKept(Rhs) && !SolveBlock(Rhs)) return false;
  const TSparseMatrix& F = s_.Factors0;
  r_.LinkEquations.clear();
  for (const TFaultLink& l : r_.Links) r_.LinkEquations.insert(r_.LinkEquations.end(), {k_[l.A], k_[l.B]});
  SparseReachedPositions(F, r_.LinkEquations.data(), static_cast<int32_t>(r_.LinkEquations.size()), s_.Room.Mark,
                         r_.LinkPath);
  r_.Where.assign(r_.All.size(), -1);
  for (std::size_t i = r_.Equations.size(); i > 0; --i)
    r_.Where[r_.EquationAt[i - 1]] = static_cast<std::ptrdiff_t>(i - 1);
  TComplex* W = s_.Room.W.data();
  Out.resize(Rhs.size());
  for (std::size_t n = 0; n < Rhs.size(); ++n) {
    for (const auto& [p, value] : r_.BlockForward[n]) W[p] = value;
    const bool finite = BackSubstituteRows(F, r_.LinkPath, W);
    const std::vector<TComplex>& at = r_.BlockAt[n];
    r_.Z.resize(r_.All.size());
    for (std::size_t i = 0; i < r_.All.size(); ++i)
      r_.Z[i] = r_.Where[i] >= 0 ? at[static_cast<std::size_t>(r_.Where[i])] : W[Position(r_.All[i])];
    for (const auto& [p, value] : r_.BlockForward[n]) W[p] = ComplexZero;
    for (const int32_t p : r_.LinkPath) W[p] = ComplexZero;
    if (!finite) return false;
    LinkCurrents(r_.Z, r_.J);
    AtEquationsFrom(r_.Z, r_.J, Out[n]);
  }
  return true;
}

TComplex* TCompensatedSolver::Waiting() {
  TNodeComplexArray& room = r_.PendingRoom;
  if (room.size() < static_cast<std::size_t>(s_.N) + 1) room.assign(static_cast<std::size_t>(s_.N) + 1, ComplexZero);
  for (const auto& [p, value] : r_.Pending) room[static_cast<std::size_t>(p)] = value;
  return room.data();
}

bool TCompensatedSolver::TakeWaiting(bool finite) {
  TakeWhole(s_.Factors0, r_.PendingRoom, s_.U0, *r_.PendingU);
  return Taken(finite);
}

bool TCompensatedSolver::Taken(bool finite) {
  r_.PendingU = nullptr;
  r_.Unsound = !finite;
  return finite;
}

bool TCompensatedSolver::Complete(TNodeComplexArray& U) {
  if (r_.PendingU != &U) return !r_.Unsound;
  static const std::vector<int32_t> none;
  return TakeWaiting(SubstituteFromPath(s_.Factors0, none, Waiting()));
}

// Where Base is the first state still waiting, both are substituted backward in one pass over
// the factors, each as a pass of its own takes it.
bool TCompensatedSolver::SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base,
                                  TNodeComplexArray& V) {
  if (!Solve(Rhs, r_.Z, r_.J)) return false;
  TNodeComplexArray& W = s_.Room.W;
  for (std::size_t i = 0; i < r_.Equations.size(); ++i) W[Position(r_.Equations[i])] += Rhs[i];
  for (std::size_t l = 1; l <= r_.Links.size(); ++l) {
    W[Position(k_[r_.Links[l - 1].A])] -= r_.J[l];
    W[Position(k_[r_.Links[l - 1].B])] += r_.J[l];
  }
  bool finite = false;
  if (r_.PendingU == &Base) {
    bool first = false;
    if (ForwardSubstituteRows(s_.Factors0, s_.Room.Path, W.data()))
      BackSubstituteBoth(s_.Factors0, Waiting(), W.data(), first, finite);
    TakeWholeOfBoth(s_.Factors0, r_.PendingRoom, s_.U0, *r_.PendingU, W, V);
    return Taken(first) && finite;
  }
  finite = SubstituteFromPath(s_.Factors0, s_.Room.Path, W.data());
  TakeWhole(s_.Factors0, W, Base, V);
  return finite;
}

// The states after a trip, on the working factors. Where machines feed, a state's whole solution
// waits after its forward substitution (S.WorkForward), with its values at the machines'
// terminals taken along their own paths, which gives them as a whole pass does; the machines
// settle from these, and the state and its settled state are substituted backward together, in
// one pass over the factors, each as a pass of its own takes it.
class TWorkSolver : public TFactorsSolver {
 public:
  explicit TWorkSolver(TShortCircuitState& S) : TFactorsSolver(S.Work, S.Room), s_(S) {}
  // After a pass that left only its forward substitution: U at the terminals, the rest waiting.
  void Await(TNodeComplexArray& U);
  bool Prepare(const std::vector<int32_t>& Equations) override {
    equations_ = Equations;
    return TFactorsSolver::Prepare(Equations);
  }
  bool SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) override;
  bool Complete(TNodeComplexArray& U) override;

 private:
  // The waiting state taken: where it proves not finite, U keeps what it held before, as a solve
  // that fails leaves it, and the run's error says so.
  bool Taken(bool finite, TNodeComplexArray& U);
  TShortCircuitState& s_;
  TNodeComplexArray* pending_ = nullptr;
  std::vector<int32_t> equations_;
  std::vector<TComplex> before_;
};

void TWorkSolver::Await(TNodeComplexArray& U) {
  const TSparseMatrix& F = s_.Work;
  const std::vector<int32_t>& terminals = s_.Feeding->Terminals();
  SparseReachedPositions(F, terminals.data(), static_cast<int32_t>(terminals.size()), s_.Room.Mark, s_.WorkEarlyPath);
  s_.Room.Fit(F.N);
  TComplex* W = s_.Room.W.data();
  for (const int32_t p : s_.WorkEarlyPath) W[p] = s_.WorkForward[static_cast<std::size_t>(p)];
  // Rows read beyond a path are on it: a backward substitution along it gives its entries as a
  // whole one does (a failure there shows once the state is whole).
  static_cast<void>(BackSubstituteRows(F, s_.WorkEarlyPath, W));
  if (U.size() < static_cast<std::size_t>(F.N) + 1) U.resize(static_cast<std::size_t>(F.N) + 1, ComplexZero);
  before_.clear();
  for (const int32_t e : terminals) {
    before_.push_back(U[static_cast<std::size_t>(e)]);
    U[static_cast<std::size_t>(e)] = W[F.SparsePosition[e]];
  }
  for (const int32_t p : s_.WorkEarlyPath) W[p] = ComplexZero;
  pending_ = &U;
  ++s_.WaitingStates;
}

bool TWorkSolver::Taken(bool finite, TNodeComplexArray& U) {
  pending_ = nullptr;
  if (finite) return true;
  const std::vector<int32_t>& terminals = s_.Feeding->Terminals();
  for (std::size_t i = 0; i < terminals.size() && i < before_.size(); ++i)
    U[static_cast<std::size_t>(terminals[i])] = before_[i];
  if (s_.Work.SolverStatus == SolverOk) s_.Work.SolverStatus = SolverNotFinite;
  if (s_.ErrorCode == 0) s_.ErrorCode = SolverNotFinite;
  return false;
}

bool TWorkSolver::Complete(TNodeComplexArray& U) {
  if (pending_ != &U) return true;
  const TSparseMatrix& F = s_.Work;
  const bool finite = BackSubstituteWhole(F, s_.WorkForward.data());
  if (finite)
    for (int32_t e = 1; e <= F.N; ++e) U[static_cast<std::size_t>(e)] = s_.WorkForward[F.SparsePosition[e]];
  Taken(finite, U);
  return true;
}

bool TWorkSolver::SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) {
  if (pending_ != &Base) return TFactorsSolver::SumWhole(Rhs, Base, V);
  TNodeComplexArray& U = *pending_;
  const TSparseMatrix& F = s_.Work;
  TNodeComplexArray& W = s_.Room.W;
  for (std::size_t i = 0; i < equations_.size(); ++i) W[F.SparsePosition[equations_[i]]] = Rhs[i];
  bool first = false, finite = false;
  if (ForwardSubstituteRows(F, s_.Room.Path, W.data()))
    BackSubstituteBoth(F, s_.WorkForward.data(), W.data(), first, finite);
  Taken(first, U);
  if (first)
    TakeWholeOnSolved(F, s_.WorkForward, U, W, V);
  else
    TakeWhole(F, W, U, V);
  return finite;
}

// Whether a source drives the place: one of its phases is live.
void JudgeFaultPlace(TKortsluitFaultResult* fault, const TConductorGroups& groups, const T9Integer& At) {
  if (fault != nullptr) fault->Ongevoed = !groups.Driven(At);
}

// A fault at the location's equations K (a node or a house connection's front node).
void RunLocationFault(TShortCircuitState& S, TKardonObject& location, const T9Integer& K, double Unom,
                      TAansluiting* house, int32_t Kind, int32_t ResistanceIndex) {
  AddObjectFaultResults(S.Recording, &location, static_cast<uint8_t>(Kind), 0, static_cast<uint8_t>(ResistanceIndex));
  TKortsluitFaultResult* fault =
      AddFaultResult(location, static_cast<uint8_t>(Kind), static_cast<uint8_t>(ResistanceIndex), 0);
  JudgeFaultPlace(fault, S.Groups, K);
  ResetModelProtections(S.Protections);
  S.U.assign(static_cast<size_t>(S.N) + 1, ComplexZero);

  bool built = false;
  int32_t WNNZ = 0;
  // The state on the working matrix into V; with Waiting, a pass that refills leaves only its
  // forward substitution, in S.WorkForward (true).
  const auto full = [&](const TNodeComplexArray& I, TNodeComplexArray& V, bool Waiting = false) {
    if (!built) {
      BuildWorkingMatrix(S, K, Kind, ResistanceIndex, WNNZ);
      built = true;
    }
    S.Openings.Open(S.Protections, S.WValues, &S.WChanged);
    WorkingRowsChanged(S, WNNZ);
    if (!S.AllowRefill) S.Work.Factorised = false;
    bool whole = true;
    KeepError(S, Waiting ? SolveSparseSystemRefillingForward(S.Work, S.N, WNNZ, S.NNZ, S.WValues, S.WRows, S.WCols,
                                                             S.WDirty, I, V, S.WorkForward, whole)
                         : SolveSparseSystemRefilling(S.Work, S.N, WNNZ, S.NNZ, S.WValues, S.WRows, S.WCols,
                                                      S.WDirty, I, V));
    return !whole;
  };
  S.Feeding->Start(S.I);
  // The first state by compensation on the fault-free factors where it is accepted, and so too
  // its voltages for the induction machines' shares. Where machines feed, its whole solution
  // waits for their settled state, which is summed onto it in the same pass; only its values at
  // their terminals are needed before.
  bool compensated = S.AllowCompensation && Unom < 1.0 &&
                     Compensate(S, S.Factors0, S.U0, S.CacheSet, S.Cache, K, Kind, ResistanceIndex, S.U,
                                S.Feeding->Any() ? &S.Feeding->Terminals() : nullptr);
  kortsluitfout_detail::TWorkSolver onWork(S);
  // A state after a trip with the machines in the circuit, where they feed: its whole solution
  // waits for their settled state.
  const auto solve = [&](const TNodeComplexArray& I, bool Dropped, TNodeComplexArray& V) {
    compensated = false;
    if (full(I, V, !Dropped && S.AllowWaiting && S.Feeding->Any())) onWork.Await(V);
  };
  // A compensated first state that proves not finite once whole is solved in full, as one that
  // is not accepted.
  const auto resolve = [&](const TNodeComplexArray& I) {
    --S.CompensatedFirstStates;
    ++S.FullFirstStates;
    solve(I, false, S.U);
  };
  // The state at the fork without the machines: the working matrix as it stood there, without
  // their blocks from then on.
  const auto drop = [&](const TNodeComplexArray& I, TNodeComplexArray& V) {
    S.Openings.Undo(S.WValues);
    compensated = false;
    if (!built) {
      BuildWorkingMatrix(S, K, Kind, ResistanceIndex, WNNZ);
      built = true;
    }
    S.Feeding->DropFrom(S.WValues, &S.WChanged);
    full(I, V);
  };
  kortsluitfout_detail::TCompensatedSolver onFaultFree(S, K, Kind, ResistanceIndex);
  const auto solver = [&]() -> TStateSolver& {
    if (compensated) return onFaultFree;
    return onWork;
  };
  if (compensated) {
    ++S.CompensatedFirstStates;
  } else {
    ++S.FullFirstStates;
    full(S.I, S.U);
  }
  TWaysOf ways{solve, solver, resolve, drop};
  TFaultStates(S, fault, K, K, Kind, ResistanceIndex, house, S.U, ways).Run();
  FinishFaultRecording(S.Recording);
}

// The conductors at a cable's split point as the fault-free matrix has them: each is what the
// cable joins it to from end to end, its first end's equation (which the cable's conductor
// joins to the second end's); one the cable does not carry is there and joined to nothing
// (below 1), so that it still joins the legs of a star fault.
T9Integer SplitPointAmongFaultFree(const TWexa9Branch& cable) {
  T9Integer at{};
  for (int32_t c = 1; c <= 9; ++c) {
    const TComplex through = cable._22CY99(1, 2, c, c);
    const bool carried = c <= cable.CYdimensie && cable.VanK[c] >= 1 && (through.re != 0.0 || through.im != 0.0);
    at[c] = carried ? cable.VanK[c] : -c;
  }
  return at;
}

// Gives a split cable its equation numbers back on every way out.
struct TUnsplitGuard {
  TKabel& Cable;
  int32_t& N;
  ~TUnsplitGuard() { UnsplitCableModel(Cable, N); }
};

// The compensation's injections in S.Room.W (by position, on S.Path) substituted forward and
// left waiting in S.Compensation, with U0 plus their solution taken into U at the place's
// equations K and at Early: these come from a backward substitution along their own paths,
// which gives them as a whole one does. False where those are not finite; S.Room.W is left zero.
bool AwaitWhole(TShortCircuitState& S, const TSparseMatrix& F, const TNodeComplexArray& U0, const T9Integer& K,
                const std::vector<int32_t>& Early, TNodeComplexArray& U) {
  TCompensationRoom& r = S.Compensation;
  std::vector<int32_t>& equations = r.EarlyEquations;
  equations = Early;
  for (int32_t c = 1; c <= 9; ++c)
    if (K[c] >= 1) equations.push_back(K[c]);
  if (!S.EarlyPathSet) {
    SparseReachedPositions(F, equations.data(), static_cast<int32_t>(equations.size()), S.Room.Mark, S.EarlyPath);
    S.EarlyPathSet = true;
  }
  TComplex* W = S.Room.W.data();
  bool finite = ForwardSubstituteRows(F, S.Path, W);
  r.Pending.clear();
  for (const int32_t p : S.Path) r.Pending.emplace_back(p, W[p]);
  finite = finite && BackSubstituteRows(F, S.EarlyPath, W);
  if (U.size() < U0.size()) U.resize(U0.size(), ComplexZero);
  for (const int32_t e : equations) {
    const auto at = static_cast<std::size_t>(e);
    if (at < U0.size()) U[at] = U0[at] + W[F.SparsePosition[e]];
  }
  for (const int32_t p : S.EarlyPath) W[p] = ComplexZero;
  if (finite) r.PendingU = &U;
  return finite;
}

}  // namespace kortsluitfout_detail

bool kortsluitfout_detail::Compensate(TShortCircuitState& S, const TSparseMatrix& F, const TNodeComplexArray& U0,
                                      Array<bool, 1, 9>& CacheSet, Array<T9Complex, 1, 9>& Cache, const T9Integer& K,
                                      int32_t Kind, int32_t ResistanceIndex, TNodeComplexArray& U,
                                      const std::vector<int32_t>* Early) {
  S.Compensation.PendingU = nullptr;
  S.Compensation.Unsound = false;
  const TFaultLinks all = FaultKindLinks(Kind);
  TFaultLink links[3];
  int32_t L = 0;
  for (int32_t i = 0; i < all.Count; ++i) {
    const TFaultLink& l = all.Links[i];
    if (K[l.A] >= 1 && K[l.B] >= 1 && K[l.A] != K[l.B]) links[L++] = l;
  }
  if (L == 0) {  // nothing to join: the fault-free state
    U = U0;
    return true;
  }
  if (!F.Factorised || F.N != S.N) return false;
  S.Room.Fit(S.N);
  TComplex* W = S.Room.W.data();
  const auto at = [&F](int32_t e) { return static_cast<size_t>(F.SparsePosition[e]); };
  // The location's paths of the elimination tree, once per location: a unit current into one
  // of its conductors gives there the voltages a full solve gives.
  if (!S.PathSet) {
    int32_t equations[9];
    int32_t n = 0;
    for (int32_t c = 1; c <= 9; ++c)
      if (K[c] >= 1) equations[n++] = K[c];
    SparseReachedPositions(F, equations, n, S.Room.Mark, S.Path);
    S.PathSet = true;
  }
  const auto clearPath = [&S, W] {
    for (const int32_t p : S.Path) W[p] = ComplexZero;
  };
  // The impedance columns of the conductors the fault involves, once per location.
  for (int32_t i = 0; i < L; ++i)
    for (const int8_t c : {links[i].A, links[i].B}) {
      if (CacheSet[c]) continue;
      W[at(K[c])] = ComplexOne;
      const bool finite = SubstituteOnPath(F, S.Path, W);
      for (int32_t d = 1; d <= 9; ++d) Cache[c][d] = K[d] >= 1 ? W[at(K[d])] : ComplexZero;
      clearPath();
      if (!finite) return false;
      CacheSet[c] = true;
      ++S.ImpedanceColumns;
    }
  // Z(d, c): the voltage at conductor d for a unit current into conductor c.
  const auto Z = [&Cache](int32_t d, int32_t c) { return Cache[c][d]; };
  const double Zf = FaultLinkImpedance(ResistanceIndex);
  // The link currents J (from A to B through each link) solve (Zf + Zt) J = the fault-free
  // voltages across the links.
  TComplexMatrix& A = S.LinkSystem;
  ZeroComplexMatrix(A, static_cast<size_t>(L));
  TComplexVector& J = S.LinkCurrents;
  J.assign(static_cast<size_t>(L) + 1, ComplexZero);
  for (int32_t l = 1; l <= L; ++l) {
    const TFaultLink& p = links[l - 1];
    J[l] = U0[static_cast<size_t>(K[p.A])] - U0[static_cast<size_t>(K[p.B])];
    for (int32_t m = 1; m <= L; ++m) {
      const TFaultLink& q = links[m - 1];
      A[l][m] = Z(p.A, q.A) - Z(p.A, q.B) - Z(p.B, q.A) + Z(p.B, q.B);
      if (l == m) A[l][m] += TComplex{Zf, 0.0};
    }
  }
  if (L == 1) {
    if (A[1][1].re == 0.0 && A[1][1].im == 0.0) return false;
    J[1] = J[1] / A[1][1];
  } else {
    if (!(ComplexMatrixRcond(L, A) >= 100.0 * S.Eps)) return false;
    int32_t status = SolverOk;
    if (DenseComplexLUDecompose(L, A, status) != SolverOk) return false;
    if (DenseComplexLUSolve(L, A, J) != SolverOk) return false;
  }
  // The link currents as injections into the fault-free network (each leaves at A and enters
  // at B): by superposition the faulted state is the fault-free voltages plus what they give,
  // one solve on the fault-free factors that is zero outside the location's paths until the
  // backward substitution.
  for (int32_t l = 1; l <= L; ++l) {
    W[at(K[links[l - 1].A])] -= J[l];
    W[at(K[links[l - 1].B])] += J[l];
  }
  if (Early != nullptr) {
    if (!AwaitWhole(S, F, U0, K, *Early, U)) return false;
  } else {
    const bool finite = SubstituteFromPath(F, S.Path, W);
    TakeWhole(F, S.Room.W, U0, U);
    if (!finite) return false;
  }
  double predicted = 0.0;
  if (Kind == 19) {
    for (int32_t p = 1; p <= 3; ++p) {
      TComplex out = ComplexZero;
      for (int32_t l = 1; l <= L; ++l) {
        if (links[l - 1].A == p) out += J[l];
        if (links[l - 1].B == p) out -= J[l];
      }
      predicted = std::max(predicted, GetComplexModulus(out));
    }
  } else {
    for (int32_t l = 1; l <= L; ++l) predicted = std::max(predicted, GetComplexModulus(J[l]));
  }
  const bool accepted =
      std::fabs(FaultCurrent(K, Kind, ResistanceIndex, U) - predicted) <= kortsluitfout_detail::CompensationTolerance;
  if (!accepted) S.Compensation.PendingU = nullptr;
  return accepted;
}

bool CompensatedFirstState(TShortCircuitState& S, const T9Integer& K, int32_t Kind, int32_t ResistanceIndex,
                           TNodeComplexArray& U) {
  return kortsluitfout_detail::Compensate(S, S.Factors0, S.U0, S.CacheSet, S.Cache, K, Kind, ResistanceIndex, U);
}

void RunNodeFault(TShortCircuitState& State, TKnooppunt& Node, int32_t Kind, int32_t ResistanceIndex) {
  const TWexa9Node* model = NodeModel(&Node);
  if (model == nullptr) return;
  kortsluitfout_detail::RunLocationFault(State, Node, model->K, Node.Unom, nullptr, Kind, ResistanceIndex);
}

void RunHouseConnectionFault(TShortCircuitState& State, TAansluiting& Connection, int32_t Kind,
                             int32_t ResistanceIndex) {
  const TWexa9Element* model = ElementModel(&Connection);
  if (model == nullptr || model->NodeVoor == nullptr) return;
  const double Unom = Connection.Knooppunt != nullptr ? Connection.Knooppunt->Unom : 0.0;
  kortsluitfout_detail::RunLocationFault(State, Connection, model->NodeVoor->K, Unom, &Connection, Kind,
                                         ResistanceIndex);
}

void RunCableFault(TShortCircuitState& State, TKabel& Cable, int32_t Distance, int32_t Kind, int32_t ResistanceIndex) {
  using namespace kortsluitfout_detail;
  TShortCircuitState& S = State;
  TWexa9Branch* model = BranchModel(&Cable);
  if (model == nullptr) return;
  const double length = GetCableLength(Cable);
  const auto last = static_cast<int32_t>(std::trunc(length - 1.0));
  const int32_t d = std::max(1, std::min(Distance, last));
  AddObjectFaultResults(S.Recording, &Cable, static_cast<uint8_t>(Kind), d, static_cast<uint8_t>(ResistanceIndex));
  TKortsluitFaultResult* fault =
      AddFaultResult(Cable, static_cast<uint8_t>(Kind), static_cast<uint8_t>(ResistanceIndex), d);

  int32_t N = S.N;
  SplitCableModel(Cable, N, length > 0.0 ? d / length : 0.0);
  const TUnsplitGuard unsplit{Cable, N};
  ResetModelProtections(S.Protections);
  int32_t CNNZ = 0;
  AssembleAdmittanceMatrixForStudies(S.Netwerk, N, 1, S.Frequency, S.ThickCableTemp, S.ThinCableTemp, false, false,
                                     false, false, true, S.CValues, S.CRows, S.CCols, CNNZ);
  const T9Integer at = SplitPointAmongFaultFree(*model);
  JudgeFaultPlace(fault, S.Groups, at);
  AddFaultAdmittance(model->SplitK, Kind, ResistanceIndex, S.CValues, S.CRows, S.CCols, CNNZ);
  TNodeComplexArray I = S.I;
  I.resize(static_cast<size_t>(N) + 1, ComplexZero);
  TNodeComplexArray U(static_cast<size_t>(N) + 1, ComplexZero);
  TSparseMatrix factors;
  const auto solve = [&](const TNodeComplexArray& rhs, bool, TNodeComplexArray& V) {
    S.Openings.Open(S.Protections, S.CValues, nullptr);
    KeepError(S, FactoriseerEnLos(factors, N, CNNZ, S.CValues, S.CRows, S.CCols, rhs, V));
  };
  const auto resolve = [&](const TNodeComplexArray& rhs) { solve(rhs, false, U); };
  const auto drop = [&](const TNodeComplexArray& rhs, TNodeComplexArray& V) {
    S.Openings.Undo(S.CValues);
    S.Feeding->DropFrom(S.CValues, nullptr);
    solve(rhs, true, V);
  };
  TFactorsSolver onFactors(factors, S.Room);
  const auto solver = [&]() -> TStateSolver& { return onFactors; };
  S.Feeding->Start(I);
  solve(I, false, U);
  TWaysOf ways{solve, solver, resolve, drop};
  TFaultStates(S, fault, model->SplitK, at, Kind, ResistanceIndex, nullptr, U, ways).Run();
  FinishFaultRecording(S.Recording);
}

}  // namespace wexa
