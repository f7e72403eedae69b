#include "core/calc/kortsluitfout.h"

#include <algorithm>
#include <cmath>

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
// CacheSet says, computed here where missing): true with the voltages in U when accepted.
bool Compensate(TShortCircuitState& S, const TSparseMatrix& F, const TNodeComplexArray& U0,
                Array<bool, 1, 9>& CacheSet, Array<T9Complex, 1, 9>& Cache, const T9Integer& K, int32_t Kind,
                int32_t ResistanceIndex, TNodeComplexArray& U);

// The working matrix of a fault: the fault-free matrix with this fault's links added. Where the
// working values hold the fault-free pattern already, only the entries the fault before changed
// are put back.
void BuildWorkingMatrix(TShortCircuitState& S, const T9Integer& K, int32_t Kind, int32_t ResistanceIndex,
                        int32_t& WNNZ) {
  const auto n = static_cast<std::ptrdiff_t>(S.NNZ) + 1;
  if (S.WPatternNNZ != S.NNZ) {
    S.WValues.assign(S.Values.begin(), S.Values.begin() + n);
    S.WRows.assign(S.Rows.begin(), S.Rows.begin() + n);
    S.WCols.assign(S.Cols.begin(), S.Cols.begin() + n);
    S.WPatternNNZ = S.NNZ;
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

// The tripped conductors taken out of the working values, noting the entries it changes.
void OpenTrippedSwitches(TShortCircuitState& S) {
  for (const TModelProtection& mp : S.Protections) {
    const TWexaProtection& P = *mp.P;
    for (int32_t c = 0; c <= 4; ++c)
      if (P.Uit[c] && P.M[c][1] >= 1)
        for (const int32_t e : {P.Van[c], P.Naar[c], P.M[c][1], P.M[c][2]})
          if (e >= 1) S.WChanged.push_back(e);
    OpenTrippedProtection(P, S.WValues);
  }
}

// The states of one fault, the first solved into U already from the injections S.Feeding was
// started with; Solve(I, switched) solves the next state into U, driven by the injections I,
// after a trip (switched) or where an induction machine's share of the current ended. At are
// the place's equations among those of the fault-free matrix, which tell whether the fault
// still flows. A protection that would act only after the time that stands for never clears
// nothing: the state is the fault's last, as one that nothing clears.
template <class Solve>
void RunStates(TShortCircuitState& S, TKortsluitFaultResult* fault, const T9Integer& K, const T9Integer& At,
               int32_t Kind, int32_t ResistanceIndex, TAansluiting* house, TNodeComplexArray& U, Solve solve) {
  double T = 0.0;
  // Opening a switch closes no loop, so once the loop is open it stays open.
  bool closed = S.Groups.FaultFlows(At, Kind);
  TFeedingMachines& feeding = *S.Feeding;
  for (;;) {
    auto* state = new TKortsluitFaultSequentie();
    state->AbsT = static_cast<float>(T);
    state->Ifout = static_cast<float>(FaultCurrent(K, Kind, ResistanceIndex, U));
    state->Gesloten = closed;
    TProtectionTrip trip;
    const TStateEnd end = NextStateEnd(S.Protections, U, feeding.NextEnd() - T, NeverTime - T, trip);
    const float dt = end == TStateEnd::Last ? NeverTime : trip.BevdTuit;
    if (end == TStateEnd::Trip) CopyTripFields(*state, trip);
    if (end != TStateEnd::Last) {
      T += trip.BevdTuit;
      state->BevdTuit = trip.BevdTuit;
      state->BevTuit = static_cast<float>(T);
    }
    RecordStepCurrents(S.Recording, trip.BevObject, U, dt);
    if (house != nullptr) RecordHouseConnectionStep(*house, trip.BevObject, U, dt);
    if (fault != nullptr)
      fault->Sequenties.push_back(state);
    else
      delete state;
    if (end == TStateEnd::Last) return;
    const bool tripped = end == TStateEnd::Trip;
    feeding.After(T, tripped, *S.Switched);
    if (tripped && closed) closed = S.Switched->FaultFlows(At, Kind);
    solve(feeding.Injections(), tripped);
  }
}

// The fault-free factors and voltages without the induction machines whose shares have ended by
// time, as a fault's states have them until a trip cuts one off; nil where they cannot be
// solved. Made when a fault first needs them, from the fault-free matrix less those machines.
// Each holds factors of the size of the fault-free ones: beyond the first few (machines whose
// shares end at as many times) a state is solved in full, as after a trip.
TShortCircuitState::TEndedBasis* EndedBasis(TShortCircuitState& S) {
  constexpr std::size_t Kept = 4;
  const std::size_t ended = S.Feeding->EndedByTime();
  if (ended == 0 || !S.Factors0.Factorised) return nullptr;
  if (S.Ended.size() < ended) S.Ended.resize(ended);
  std::unique_ptr<TShortCircuitState::TEndedBasis>& basis = S.Ended[ended - 1];
  if (basis == nullptr) {
    const auto made = std::count_if(S.Ended.begin(), S.Ended.end(), [](const auto& b) { return b != nullptr; });
    if (static_cast<std::size_t>(made) >= Kept) return nullptr;
    basis = std::make_unique<TShortCircuitState::TEndedBasis>();
    const auto n = static_cast<std::ptrdiff_t>(S.FaultFreeNNZ) + 1;
    TSparseComplexArray values(S.Values.begin(), S.Values.begin() + n);
    std::vector<uint8_t> taken;
    S.Feeding->TakeOutStopped(values, taken);
    basis->Factors = S.Factors0;  // the same pattern, refilled
    basis->U0.assign(S.U0.size(), ComplexZero);
    basis->Usable = FactoriseerEnLos(basis->Factors, S.N, S.FaultFreeNNZ, values, S.Rows, S.Cols,
                                     S.Feeding->Injections(), basis->U0) == SolverOk;
  }
  return basis->Usable ? basis.get() : nullptr;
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
  const auto full = [&](const TNodeComplexArray& I) {
    if (!built) {
      BuildWorkingMatrix(S, K, Kind, ResistanceIndex, WNNZ);
      S.Taken.clear();
      built = true;
    }
    S.Feeding->TakeOutStopped(S.WValues, S.Taken, &S.WChanged);
    OpenTrippedSwitches(S);
    KeepError(S, SolveSparseSystem(S.Work, S.N, WNNZ, S.WValues, S.WRows, S.WCols, I, S.U));
  };
  S.Feeding->Start(S.I);
  // Until a trip the states differ only by the machines that have stopped feeding: where the
  // first was compensated, so are they, on the fault-free matrix without those machines.
  bool compensated =
      S.AllowCompensation && Unom < 1.0 && CompensatedFirstState(S, K, Kind, ResistanceIndex, S.U);
  const auto solve = [&](const TNodeComplexArray& I, bool switched) {
    compensated = compensated && !switched;
    if (compensated) {
      TShortCircuitState::TEndedBasis* basis = EndedBasis(S);
      if (basis != nullptr &&
          kortsluitfout_detail::Compensate(S, basis->Factors, basis->U0, basis->CacheSet, basis->Cache, K, Kind,
                                           ResistanceIndex, S.U))
        return;
      compensated = false;
    }
    full(I);
  };
  if (compensated)
    ++S.CompensatedFirstStates;
  else {
    ++S.FullFirstStates;
    full(S.I);
  }
  RunStates(S, fault, K, K, Kind, ResistanceIndex, house, S.U, solve);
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

}  // namespace kortsluitfout_detail

bool kortsluitfout_detail::Compensate(TShortCircuitState& S, const TSparseMatrix& F, const TNodeComplexArray& U0,
                                      Array<bool, 1, 9>& CacheSet, Array<T9Complex, 1, 9>& Cache, const T9Integer& K,
                                      int32_t Kind, int32_t ResistanceIndex, TNodeComplexArray& U) {
  const TFaultLinks all = FaultKindLinks(Kind);
  TFaultLink links[3];
  int32_t L = 0;
  for (int32_t i = 0; i < all.Count; ++i) {
    const TFaultLink& l = all.Links[i];
    if (K[l.A] >= 1 && K[l.B] >= 1 && K[l.A] != K[l.B]) links[L++] = l;
  }
  const auto size = static_cast<size_t>(S.N) + 1;
  if (L == 0) {  // nothing to join: the fault-free state
    U = U0;
    return true;
  }
  if (!F.Factorised || F.N != S.N) return false;
  if (S.W.size() != size) S.W.assign(size, ComplexZero);
  TComplex* W = S.W.data();
  const auto at = [&F](int32_t e) { return static_cast<size_t>(F.SparsePosition[e]); };
  // The location's paths of the elimination tree, once per location: a unit current into one
  // of its conductors gives there the voltages a full solve gives.
  if (!S.PathSet) {
    int32_t equations[9];
    int32_t n = 0;
    for (int32_t c = 1; c <= 9; ++c)
      if (K[c] >= 1) equations[n++] = K[c];
    SparseReachedPositions(F, equations, n, S.Mark, S.Path);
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
  A.resize(static_cast<size_t>(L) + 1);
  for (TComplexVector& row : A) row.assign(static_cast<size_t>(L) + 1, ComplexZero);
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
  const bool finite = SubstituteFromPath(F, S.Path, W);
  U.resize(size);
  U[0] = U0[0];
  for (size_t e = 1; e < size; ++e) {
    const size_t p = at(static_cast<int32_t>(e));
    U[e] = U0[e] + W[p];
  }
  std::fill(S.W.begin(), S.W.end(), ComplexZero);
  if (!finite) return false;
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
  return std::fabs(FaultCurrent(K, Kind, ResistanceIndex, U) - predicted) <= kortsluitfout_detail::CompensationTolerance;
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
  S.Taken.clear();
  const auto solve = [&](const TNodeComplexArray& rhs, bool) {
    S.Feeding->TakeOutStopped(S.CValues, S.Taken);
    UpdateAllModelProtections(S.Netwerk, S.CValues);
    KeepError(S, FactoriseerEnLos(factors, N, CNNZ, S.CValues, S.CRows, S.CCols, rhs, U));
  };
  S.Feeding->Start(I);
  solve(I, true);
  RunStates(S, fault, model->SplitK, at, Kind, ResistanceIndex, nullptr, U, solve);
  FinishFaultRecording(S.Recording);
}

}  // namespace wexa
