#include "core/calc/aanrakingsveiligheid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/kortsluitbeveiliging.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluitgroepen.h"
#include "core/calc/kortsluitresultaten.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/lichaamsstroom.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/rekenselectie.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/sparselu.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace aanrakingsveiligheid_detail {

// A state whose permitted time is longer than this adds nothing to the feel degree; a fault no
// protection clears counts as 10 s of exposure.
constexpr double CountedTmax = 10.1;
constexpr double UnclearedExposure = 10.0;
// The series resistance every fault link gets, so that a bolted fault stays finite (ohm).
constexpr double FaultSeries = 1e-8;

struct TModelGuard {
  TNetwerk& Netwerk;
  ~TModelGuard() { VrijGeleidermodel(Netwerk); }
};

void AddLine(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

double Contribution(double exposure, double Tmax) { return Tmax <= CountedTmax ? exposure / Tmax * 100.0 : 0.0; }

TComplex At(const TNodeComplexArray& V, int32_t e) { return e >= 1 ? V.at(static_cast<size_t>(e)) : ComplexZero; }

void FreeTouchResult(TWexaKnoopResult*& r) {
  if (r == nullptr) return;
  for (TWexaSituatie* s : r->Situaties) delete s;
  delete r;
  r = nullptr;
}

TWexaKnoopResult* NewTouchResult(TWexaKnoopResult*& slot, TKardonObject* other) {
  FreeTouchResult(slot);
  slot = new TWexaKnoopResult();
  slot->AnderFoutObject = other;
  return slot;
}

// A house connection whose cable, by its data, joins nothing: no cable type, or none of length.
bool CableJoinsNothing(const TKardonObject& place) {
  if (GetObjectKindCode(&place) != okElement ||
      GetElementKindCode(static_cast<const TElement*>(&place)) != ekAansluiting)
    return false;
  const auto& a = static_cast<const TAansluiting&>(place);
  return a.Kabeltype == nullptr || IsCableTypeEmpty(*a.Kabeltype) || !(a.Lengte > 0);
}

// The fault place's PE equation, the equations a result reads its voltage at.
const T9Integer* BackNode(const TAansluiting& a) {
  const TWexa9Element* m = ElementModel(&a);
  return m != nullptr && m->NodeAchter != nullptr ? &m->NodeAchter->K : nullptr;
}

struct TEngine {
  TNetwerk& Netwerk;
  const TTouchVoltageRequest& R;
  const TCalculationOptions& O;
  int32_t N = 0;
  TSparseComplexArray Values;
  TSparseIntegerArray Rows, Cols;
  int32_t NNZ = 0;
  TNodeComplexArray I;
  TFaultVoltageTable TableN{}, TableR{};
  TModelProtections Protections;
  int32_t ErrorCode = 0;
  int32_t Phase = 1;
  // The fault place whose solve failed first, with the equations its fault joined; nil when the
  // voltages without a fault could not be solved.
  TKardonObject* FailedPlace = nullptr;
  int32_t FailedPhase = 0, FailedPE = 0;
  // The conductors the fault-free matrix joins, and the fault places whose fault to PE finds
  // no way back through them: the first, and how many.
  TConductorGroups Groups;
  std::unique_ptr<TSwitchedGroups> Switched;  // of Groups, once trips have opened switches
  std::unique_ptr<TFeedingMachines> Feeding;  // the injections of a fault's states
  // The steps in which the induction machines' shares die down in a state, and room to solve
  // in (a step's voltages too).
  std::vector<TDecayStep> Steps, Ran;
  std::vector<TProgressStep> Progress;
  TSolverRoom Room;
  TKardonObject* FirstWithoutPath = nullptr;
  const TKardonObject* LastWithoutPath = nullptr;
  int32_t WithoutPath = 0;
  // At the first of them the neutral itself has no way back to the source (it is open
  // somewhere), so that joining PE to it would not help.
  bool FirstNeutralCutOff = false;

  const TFaultVoltageTable& Table(bool risk) const { return risk ? TableR : TableN; }
  const std::string& Curve(bool risk) const { return risk ? O.AV_ItgRisicoCurve : O.AV_ItgCurve; }

  void Lookup(TWexaSituatie& s, bool risk) const {
    LookupFaultVoltageTable(Table(risk), Curve(risk), s.Ufout, s.Umens, s.PureTmax, s.Imens, s.Rmens);
  }

  bool Prepare() {
    const auto size = static_cast<size_t>(N) + 1;
    TNodeComplexArray Vpre;
    TSparseMatrix prefault;
    ErrorCode = SolvePrefaultVoltagesAndAssemble(Netwerk, N, O.Frequentie, true, Vpre, prefault, Values, Rows, Cols,
                                                 NNZ, [&] {
      prefault = TSparseMatrix{};  // the factors before the fault have served
      AssembleAdmittanceMatrixForStudies(Netwerk, N, 1, O.Frequentie, O.AV_GeleiderTemperatuurDikkekabel,
                                         O.AV_GeleiderTemperatuurDunnekabel, true, false, true, true, true, Values,
                                         Rows, Cols, NNZ);
    });
    if (ErrorCode != SolverOk) return false;
    I.assign(size, ComplexZero);
    ComputeSourceInjections(Netwerk, Vpre, I);
    Protections = CollectModelProtections(Netwerk);
    const TModelConductors conductors = ModelConductorsOf(Netwerk, N, O.Frequentie);
    Groups = TConductorGroups(Values, Rows, Cols, NNZ, N, DrivingEquations(Netwerk), conductors);
    Switched = std::make_unique<TSwitchedGroups>(Groups);
    Feeding = std::make_unique<TFeedingMachines>(Groups);
    return true;
  }

  // A fault from the phase at a to PE at b whose phase a source drives but which has no way
  // back (an island's places are told as islands).
  void NoteWithoutPath(TKardonObject& place, const T9Integer& K, int32_t a, int32_t b) {
    if (!Groups.Live(a) || Groups.WayBack(a, b)) return;
    if (&place == LastWithoutPath) return;  // a house connection's front and back
    LastWithoutPath = &place;
    if (FirstWithoutPath == nullptr) {
      FirstWithoutPath = &place;
      FirstNeutralCutOff = !Groups.WayBack(a, K[4]);
    }
    ++WithoutPath;
  }

  // The words for faults that find no way back: without a current nothing trips, and the touch
  // voltage stands until someone removes the fault. The place as the touch-voltage report names
  // a fault place, and what is missing there: a PE apart from a neutral that has a way back
  // wants the link or an electrode; a neutral with none (PE linked to it or not) wants closing.
  std::string WithoutPathText() const {
    std::string text = DescribeObject(FirstWithoutPath, 6) + ": " +
                       Vertaal("de fout naar PE vindt geen weg terug naar de bron, zodat er geen foutstroom loopt en "
                               "geen beveiliging afschakelt");
    if (WithoutPath > 1)
      text += " (" + Vertaal("zo ook op") + " " + std::to_string(WithoutPath - 1) + " " +
              Vertaal(WithoutPath == 2 ? "andere foutplaats" : "andere foutplaatsen") + ")";
    if (FirstNeutralCutOff)
      return text + ". " +
             Vertaal("Ook de nul heeft hier geen verbinding met het sterpunt van de bron, zodat een "
                     "\"Nul-PE-koppeling\" geen weg terug geeft: sluit de nul waar die open staat, of geef de "
                     "plaats een aardelektrode.");
    return text + ". " +
           Vertaal("Met vieraderige kabels vink \"Nul-PE-koppeling\" aan waar nul en PE samenkomen (bij het "
                   "knooppunt of in de aansluiting), of geef de plaats een aardelektrode.");
  }

  // Results of the fault at `fault` on the other low-voltage nodes and house connections.
  void CreateOtherResults(TKardonObject* fault) {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr || IsNodeDeleted(node) || !IsLowVoltageNode(node)) continue;
      if (node != fault && !IsPlainHouseConnectionNode(*node)) {
        node->Resultaten.Include(bWexa);
        NewTouchResult(node->WexaResult, fault);
      }
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) != ekAansluiting || e == fault || IsElementDeleted(e)) continue;
        auto& a = static_cast<TAansluiting&>(*e);
        a.Resultaten.Include(bWexa);
        NewTouchResult(a.WexaAchterResult, fault);
      }
    }
  }

  // What a state that starts at the voltages V exposes the PE at the equation pe to for dt s (the
  // last state: for the exposure of a fault no protection clears): its fault voltage held, or
  // where induction machines' shares die down in it (Decay), that of each of its steps, and of
  // the state once they have gone for the rest of a last state.
  double Exposure(int32_t pe, bool risk, const TNodeComplexArray& V, double dt, bool last,
                  const TStateDecay* Decay) const {
    const auto at = [&](TComplex u, double exposure) {
      TWexaSituatie s;
      s.Ufout = GetComplexModulus(u);
      Lookup(s, risk);
      return Contribution(exposure, s.PureTmax);
    };
    if (Decay == nullptr) return at(At(V, pe), last ? UnclearedExposure : dt);
    const TComplex start = At(V, pe), without = At(*Decay->Without, pe);
    double sum = 0.0;
    for (const TDecayStep& step : *Decay->Steps) sum += at(without + (start - without) * step.Part, step.Length);
    if (last) sum += at(without, UnclearedExposure);
    return sum;
  }

  void AddOtherSituations(TKardonObject* fault, const TWexaSituatie& S, const TNodeComplexArray& V,
                          const TStateDecay* Decay) {
    const auto add = [&](TWexaKnoopResult* r, int32_t pe, bool risk) {
      auto* s = new TWexaSituatie();
      s->AbsT = S.AbsT;
      s->Ufout = GetComplexModulus(At(V, pe));
      Lookup(*s, risk);
      CopyTripFields(*s, S);
      s->BevTuit = S.BevTuit;
      s->Voelgraadbijdrage = static_cast<float>(Exposure(pe, risk, V, S.BevdTuit, !(S.BevTuit > 0), Decay));
      r->Situaties.push_back(s);
    };
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr) continue;
      if (node->WexaResult != nullptr && node->WexaResult->AnderFoutObject == fault)
        if (const TWexa9Node* m = NodeModel(node)) add(node->WexaResult, m->K[5], false);
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) != ekAansluiting || e == fault) continue;
        auto& a = static_cast<TAansluiting&>(*e);
        if (a.WexaAchterResult == nullptr || a.WexaAchterResult->AnderFoutObject != fault) continue;
        if (const T9Integer* K = BackNode(a)) add(a.WexaAchterResult, (*K)[5], a.Risico);
      }
    }
  }

  static void SumFeelDegree(TWexaKnoopResult& r) {
    r.Voelgraad = 0;
    for (const TWexaSituatie* s : r.Situaties) r.Voelgraad += s->Voelgraadbijdrage;
    r.Veilig = r.Voelgraad <= 100.0;
  }

  void DecideOthers(TKardonObject* fault) {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr) continue;
      if (node->WexaResult != nullptr && node->WexaResult->AnderFoutObject == fault) SumFeelDegree(*node->WexaResult);
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) != ekAansluiting) continue;
        auto& a = static_cast<TAansluiting&>(*e);
        if (a.WexaAchterResult != nullptr && a.WexaAchterResult->AnderFoutObject == fault && e != fault)
          SumFeelDegree(*a.WexaAchterResult);
      }
    }
  }

  // The states of a fault from the phase at a to PE at b, on the matrix values (its fault link in
  // them), recorded in the place's result and, with others, in the results of the other places.
  // K are the place's equations and Kind the fault's kind, which tell whether it still flows.
  // A state ends at a trip or never: the induction machines' shares die down within it, the
  // protections' progress and the exposure following them step by step. Once the shares have
  // gone the machines may stay in the circuit or drop out of it: where a protection still trips
  // after that, the fault goes on both ways, and the place is judged the way that exposes it
  // more.
  struct TTouchStates {
    TEngine& e;
    TKardonObject& place;
    TWexaKnoopResult* result;
    TSparseComplexArray& values;
    TSparseIntegerArray &rows, &cols;
    int32_t nnz, a, b;
    double Rf;
    bool risk, others;
    const T9Integer& K;
    int32_t Kind;
    TSparseMatrix factors;
    TNodeComplexArray V = TNodeComplexArray(static_cast<size_t>(e.N) + 1, ComplexZero);
    double elapsed = 0.0;
    // Whether the fault flows with the protections' conductors as they stand, the machines in
    // the circuit or dropped out of it: a trip tells by it which idle poles go along.
    bool Flows(bool dropped) { return e.Switched->FaultFlows(K, Kind, dropped); }
    const TFaultFlows flows[2] = {[this] { return Flows(false); }, [this] { return Flows(true); }};

    void Failed(int32_t status) {
      if (status == SolverOk || e.ErrorCode != 0) return;
      e.ErrorCode = status;
      e.FailedPlace = &place;
      e.FailedPhase = a;
      e.FailedPE = b;
    }

    // One situation from elapsed at the voltages U for dt (never: the last), ended by the trip
    // (nil: none).
    void Situation(const TNodeComplexArray& U, double dt, const TProtectionTrip* trip, const TStateDecay* decay) {
      auto* s = new TWexaSituatie();
      s->AbsT = static_cast<float>(elapsed);
      s->Ifout = static_cast<float>(GetComplexModulus(At(U, a) - At(U, b)) / Rf);
      s->Ufout = GetComplexModulus(At(U, b));
      s->Zfout = s->Ifout >= 0.5f ? static_cast<float>(s->Ufout / s->Ifout) : 0.0f;
      e.Lookup(*s, risk);
      if (trip != nullptr) CopyTripFields(*s, *trip);
      const bool last = dt == NeverTime;
      if (!last) {
        s->BevdTuit = static_cast<float>(dt);
        s->BevTuit = static_cast<float>(elapsed + dt);
      }
      s->Voelgraadbijdrage = static_cast<float>(e.Exposure(b, risk, U, dt, last, decay));
      result->Situaties.push_back(s);
      if (others) e.AddOtherSituations(&place, *s, U, decay);
    }

    void Solve(bool dropped) {
      Failed(FactoriseerEnLos(factors, e.N, nnz, values, rows, cols,
                              dropped ? e.Feeding->Dropped() : e.Feeding->Injections(elapsed), V));
    }

    void Run() {
      e.Feeding->Start(e.I);
      Solve(false);
      RunOn(false);
    }

    // The states from the one in V on, until the last, with the machines in the circuit or
    // dropped out of it.
    void RunOn(bool dropped) {
      constexpr double Unbounded = std::numeric_limits<double>::infinity();
      for (;;) {
        TFactorsSolver solver(factors, e.Room);
        const bool decays = !dropped && e.Feeding->Any() && e.Feeding->Settle(elapsed, solver, V, e.Steps, e.Progress);
        const TNodeComplexArray& Without = e.Feeding->Settled();
        TProtectionTrip trip;
        TStateEnd end = TStateEnd::Last;
        if (decays) {
          TDecayingState state(e.Protections, V, Without, e.Steps, e.Progress, Unbounded, trip, e.Ran, &flows[0]);
          if (!state.Walk(end)) {
            e.Fork.Protections.Take(e.Protections);
            end = state.End();
            if (end != TStateEnd::Last && e.Feeding->Stays()) {
              BothWays(state, trip);
              return;
            }
          }
        } else {
          end = NextStateEnd(e.Protections, V, Unbounded, trip, false, &flows[dropped ? 1 : 0]);
        }
        if (!EndState(end, trip, decays)) return;
        if (!dropped) e.Feeding->AfterTrip(*e.Switched);
        Solve(dropped);
      }
    }

    // The state in V ends as End says: recorded; false where it is the last, or the run failed.
    bool EndState(TStateEnd end, const TProtectionTrip& trip, bool decays) {
      const TStateDecay decay{&e.Feeding->Settled(), &e.Ran};
      if (end == TStateEnd::Last) {
        // The last state is recorded as it begins; what stands once the shares have gone counts
        // for the exposure of a fault nothing clears.
        Situation(V, NeverTime, nullptr, decays ? &decay : nullptr);
        return false;
      }
      Situation(V, trip.BevdTuit, &trip, decays ? &decay : nullptr);
      elapsed += trip.BevdTuit;
      e.Openings.Open(e.Protections, values, nullptr);
      return e.ErrorCode == 0;
    }

    // The results the fault records its situations in.
    template <class Each>
    void EachResult(Each each) {
      each(*result);
      if (!others) return;
      for (TKnooppunt* node : e.Netwerk.KnoopLijst) {
        if (node == nullptr) continue;
        if (node->WexaResult != nullptr && node->WexaResult->AnderFoutObject == &place) each(*node->WexaResult);
        for (TElement* x : node->ElementLijst) {
          if (GetElementKindCode(x) != ekAansluiting || x == &place) continue;
          auto& c = static_cast<TAansluiting&>(*x);
          if (c.WexaAchterResult != nullptr && c.WexaAchterResult->AnderFoutObject == &place) each(*c.WexaAchterResult);
        }
      }
    }

    // The state in V, whose shares have gone within it and which a protection ends after them
    // (Trip) with the machines in the circuit: on that way, then again from the end of its shares
    // with the machines dropped out, and the way that exposes the place more kept.
    void BothWays(TDecayingState& state, TProtectionTrip& trip) {
      TEngine::TFork& fork = e.Fork;
      fork.U = V;
      fork.Settled = e.Feeding->Settled();
      const double at = elapsed;
      fork.Marks.clear();
      EachResult([&](TWexaKnoopResult& r) { fork.Marks.push_back(r.Situaties.size()); });
      e.Openings.Keep();
      // The machines in the circuit.
      const TStateDecay decay{&fork.Settled, &e.Ran};
      Situation(fork.U, trip.BevdTuit, &trip, &decay);
      elapsed += trip.BevdTuit;
      e.Openings.Open(e.Protections, values, nullptr);
      if (e.ErrorCode == 0) {
        e.Feeding->AfterTrip(*e.Switched);
        Solve(false);
        RunOn(false);
      }
      const double first = FeelDegree();
      fork.Aside.clear();
      std::size_t n = 0;
      EachResult([&](TWexaKnoopResult& r) {
        const std::size_t from = fork.Marks[n++];
        fork.Aside.push_back(std::vector<TWexaSituatie*>(r.Situaties.begin() + static_cast<std::ptrdiff_t>(from),
                                                         r.Situaties.end()));
        r.Situaties.resize(from);
      });
      // The machines dropped out with their shares: the state ends there, and the fault goes on
      // without them, each protection from what it had run or heated by then.
      elapsed = at;
      fork.Protections.Restore(e.Protections);
      e.Openings.Undo(values);
      state.DropOut();
      Situation(fork.U, trip.BevdTuit, nullptr, &decay);
      elapsed += trip.BevdTuit;
      e.Feeding->DropFrom(values, nullptr);
      Solve(true);
      TProtectionTrip next;
      const TStateEnd end =
          NextStateEnd(e.Protections, V, std::numeric_limits<double>::infinity(), next, true, &flows[1]);
      if (EndState(end, next, false)) {
        Solve(true);
        RunOn(true);
      }
      const bool second = FeelDegree() > first;
      n = 0;
      EachResult([&](TWexaKnoopResult& r) {
        std::vector<TWexaSituatie*>& aside = fork.Aside[n];
        const std::size_t from = fork.Marks[n++];
        if (second) {
          for (TWexaSituatie* x : aside) delete x;
        } else {
          for (std::size_t i = from; i < r.Situaties.size(); ++i) delete r.Situaties[i];
          r.Situaties.resize(from);
          r.Situaties.insert(r.Situaties.end(), aside.begin(), aside.end());
        }
        aside.clear();
      });
    }

    // The place's feel degree as its situations stand.
    double FeelDegree() const {
      double sum = 0.0;
      for (const TWexaSituatie* s : result->Situaties) sum += s->Voelgraadbijdrage;
      return sum;
    }
  };

  // Where a fault goes on two ways once the induction machines' shares have gone: the
  // protections and every result's situations at the fork, and the state's voltages at its start
  // and once the shares have gone.
  struct TFork {
    TProtectionsSnapshot Protections;
    std::vector<std::size_t> Marks;
    std::vector<std::vector<TWexaSituatie*>> Aside;
    TNodeComplexArray U, Settled;
  } Fork;
  TOpenings Openings;

  // The fault between the phase and PE at the equations K, with its result in `slot` (kept:
  // the place's own result, not one that only serves the others). A place that no source feeds
  // (none of its phases is live) has no fault to calculate and nothing that clears one: it is
  // not safe, as the short circuit judges it, and has no states. A house connection whose own
  // cable joins nothing by its data is no such place: its fault fails, and the run says what is
  // missing there.
  void Fault(TKardonObject& place, TWexaKnoopResult*& slot, const T9Integer& K, bool risk, bool others,
             bool kept = true) {
    place.Storingen[bWexa] = 1;
    place.Resultaten.Include(bWexa);
    TWexaKnoopResult* result = NewTouchResult(slot, nullptr);
    if (!Groups.Driven(K) && !CableJoinsNothing(place)) {
      result->Veilig = false;
      return;
    }
    if (others) CreateOtherResults(&place);
    ResetModelProtections(Protections);
    TSparseComplexArray values(Values.begin(), Values.begin() + NNZ + 1);
    TSparseIntegerArray rows(Rows.begin(), Rows.begin() + NNZ + 1), cols(Cols.begin(), Cols.begin() + NNZ + 1);
    int32_t nnz = NNZ;
    const double Rf = O.AV_Boogweerstand + FaultSeries;
    const int32_t a = K[Phase], b = K[5];
    if (a >= 1 && b >= 1 && a != b) AddComplexToVectors(a, b, TComplex{1.0 / Rf, 0.0}, values, rows, cols, nnz);
    if (kept && a >= 1 && b >= 1 && a != b) NoteWithoutPath(place, K, a, b);
    TTouchStates states{*this, place, result, values, rows, cols, nnz, a, b, Rf, risk, others, K,
                        FaultKindBetween(Phase, 5)};
    states.Run();
    SumFeelDegree(*result);
    if (others) DecideOthers(&place);
  }

  void NodeFault(TKnooppunt& node, bool others) {
    if (const TWexa9Node* m = NodeModel(&node)) Fault(node, node.WexaResult, m->K, false, others);
  }

  void HouseConnectionFault(TAansluiting& a, bool others) {
    const TWexa9Element* m = ElementModel(&a);
    if (m == nullptr || m->NodeVoor == nullptr || m->NodeAchter == nullptr) return;
    if (others || a.s_PEh_PEh) {
      Fault(a, a.WexaVoorResult, m->NodeVoor->K, a.Risico, others, a.s_PEh_PEh);
      if (!a.s_PEh_PEh) {
        // With the house PE apart from the network's the front result only served the others.
        FreeTouchResult(a.WexaVoorResult);
        a.Resultaten.Exclude(bWexa);
        a.Storingen[bWexa] = 0;
      }
    }
    if (R.OokAchterDeMeterkast && ErrorCode == 0) Fault(a, a.WexaAchterResult, m->NodeAchter->K, a.Risico, false);
  }

  // Whether the conductors at the two equations, and all that the unfaulted matrix joins to
  // them, reach remote earth through no admittance: each of their rows sums to the diagonal
  // seed alone (what leaves a conductor comes back through the others), so only the seed
  // holds their voltage and the fault's link between them leaves nothing to solve.
  bool JoinsOnlyFloatingConductors(int32_t a, int32_t b) const {
    return Groups.Floating(a) && Groups.Floating(b);
  }

  // The words of a failed solve: where, and what is missing there when that can be told. The
  // place named as the advice on a fault without a way back names it.
  std::string FailureText() const {
    if (FailedPlace == nullptr) return Vertaal("De spanningen van het net zonder fout zijn niet te berekenen.");
    const std::string where = DescribeObject(FailedPlace, 6) + ": ";
    if (ErrorCode != SolverSingular || !JoinsOnlyFloatingConductors(FailedPhase, FailedPE))
      return where + Vertaal("De fout op deze plaats is niet te berekenen.");
    if (CableJoinsNothing(*FailedPlace)) {
      // A connection cable without impedance joins nothing (a cable of 0 m neither).
      const auto& a = static_cast<const TAansluiting&>(*FailedPlace);
      const std::string joinsNothing =
          Vertaal("Zo verbindt de aansluitkabel niets, zodat een fout op de aansluiting niet te berekenen is.");
      if (a.Kabeltype == nullptr || IsCableTypeEmpty(*a.Kabeltype))
        return where + Vertaal("Kabeltype niet ingevuld.") + " " + joinsNothing;
      if (!(a.Lengte > 0)) return where + Vertaal("De aansluitkabel heeft geen lengte.") + " " + joinsNothing;
    }
    return where +
           Vertaal("De foutplaats en alles wat ermee verbonden is hebben geen verbinding met de verre aarde, "
                   "zodat er geen foutstroom kan lopen.") +
           " " +
           Vertaal("Vink hier \"Aardelektrode\" aan en vul Ra in, of aard het sterpunt in het station "
                   "(\"Nul-PE-koppeling\" en \"Aardelektrode\" bij de transformator).");
  }

  void Run() {
    if (R.WalkingConnection != nullptr) {
      HouseConnectionFault(*R.WalkingConnection, false);
      return;
    }
    if (TKardonObject* o = R.SingleObject) {
      if (GetObjectKindCode(o) == okKnooppunt) NodeFault(static_cast<TKnooppunt&>(*o), true);
      if (GetObjectKindCode(o) == okElement && GetElementKindCode(static_cast<TElement*>(o)) == ekAansluiting)
        HouseConnectionFault(static_cast<TAansluiting&>(*o), true);
      return;
    }
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr || !IsLowVoltageNode(node)) continue;
      if ((R.OokOpMoffen || !IsPlainHouseConnectionNode(*node)) && PassesCalculationSelection(node, R.Sheet, R.Welke)) {
        NodeFault(*node, false);
        if (R.Progress != nullptr) R.Progress->StepIt();
      }
      for (TElement* e : node->ElementLijst) {
        if (ErrorCode != 0) break;
        if (GetElementKindCode(e) != ekAansluiting || !PassesCalculationSelection(e, R.Sheet, R.Welke)) continue;
        HouseConnectionFault(static_cast<TAansluiting&>(*e), false);
        if (R.Progress != nullptr) R.Progress->StepIt();
      }
      if (RunCancelled(R.Progress) || ErrorCode != 0) return;
    }
  }
};

bool ProtectedByOwnField(const TNetwerk& net, const TElement* element) {
  for (const TSecundair* s : net.SecundairLijst) {
    if (s == nullptr || s->KardonObject != element || IsSecondaryDeleted(s)) continue;
    const uint8_t kind = GetSecondaryKindCode(s);
    if (kind == skSmeltVeiligheid || kind == skVermogenSchakelaar) return true;
  }
  return false;
}

bool PhaseClosedWithoutProtection(const TNetwerk& net, const TTak* b, int32_t side) {
  const bool closed = side == 1 ? (b->First_s_L1 || b->First_s_L2 || b->First_s_L3)
                                : (b->Sec_s_L1 || b->Sec_s_L2 || b->Sec_s_L3);
  return closed && !HasProtectionAt(net, b, side, false);
}

}  // namespace aanrakingsveiligheid_detail

bool CheckTouchVoltageOptions(const TCalculationOptions& Options, TStringList* Errors) {
  using aanrakingsveiligheid_detail::AddLine;
  std::string problem;
  if (BodyImpedanceAt(Options.AV_UaRmCurve, 1) == 0.0)
    problem = Vertaal("Onbekend percentiel van de lichaamsimpedantie:") + " " + std::to_string(Options.AV_UaRmCurve);
  else if (TouchModeFactor(Options.AV_Aanraakwijze) == 0.0)
    problem = Vertaal("Onbekende aanraakwijze:") + " " + std::to_string(Options.AV_Aanraakwijze);
  else if (!IsTouchCriterion(Options.AV_ItgCurve))
    problem = Vertaal("Onbekend aanrakingscriterium:") + " \"" + Options.AV_ItgCurve + "\"";
  else if (!IsTouchCriterion(Options.AV_ItgRisicoCurve))
    problem = Vertaal("Onbekend aanrakingscriterium bij risico:") + " \"" + Options.AV_ItgRisicoCurve + "\"";
  else if (!((Options.AV_Foutfase >= 1 && Options.AV_Foutfase <= 3) ||
             (Options.AV_Foutfase >= 6 && Options.AV_Foutfase <= 9)))
    problem = Vertaal("Onbekende foutfase:") + " " + std::to_string(Options.AV_Foutfase);
  if (problem.empty()) return true;
  AddLine(Errors, problem);
  return false;
}

bool AanrakingsveiligheidKern(TNetwerk& Netwerk, const TTouchVoltageRequest& Request, const TCalculationOptions& Options,
                              TStringList* Errors, TStringList* Warnings) {
  using namespace aanrakingsveiligheid_detail;
  if (!CheckTouchVoltageOptions(Options, Errors)) return false;
  TEngine engine{Netwerk, Request, Options};
  engine.Phase = Options.AV_Foutfase;
  BuildFaultVoltageTable(engine.TableN, Options.AV_Aanraakwijze, Options.AV_UaRmCurve, Options.AV_ItgCurve,
                         Options.AV_Schoeiselweerstand);
  BuildFaultVoltageTable(engine.TableR, 22, Options.AV_UaRmCurve, Options.AV_ItgRisicoCurve, 0.0);
  try {
    const TModelGuard guard{Netwerk};
    BouwGeleidermodel(Netwerk, false, ModelElementsLoadFlow, true, Options.Wexa_WarmteWeerstand, engine.N);
    if (engine.N == 0) return true;
    if (engine.Prepare()) engine.Run();
  } catch (const std::exception& e) {
    AddLine(Errors, Vertaal("! Aanrakingsveiligheid:") + " " + e.what());
    return false;
  }
  if (engine.ErrorCode != 0) {
    // Said in words before the solver's code.
    AddLine(Errors, engine.FailureText());
    AddLine(Errors, Vertaal("! Aanrakingsveiligheid: Fout") + " " + std::to_string(engine.ErrorCode));
    return false;
  }
  if (engine.WithoutPath > 0) AddLine(Warnings, engine.WithoutPathText());
  return true;
}

void MarkProtectedNodes(TNetwerk& Netwerk) {
  using namespace aanrakingsveiligheid_detail;
  const auto& nodes = Netwerk.KnoopLijst;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] != nullptr) nodes[i]->LijstIndex = static_cast<int32_t>(i);
  std::vector<std::vector<int32_t>> neighbours(nodes.size());
  for (const TTak* b : Netwerk.TakLijst) {
    if (b == nullptr || b->FirstKnoop == nullptr || b->SecKnoop == nullptr || !IsBranchActive(b)) continue;
    if (!PhaseClosedWithoutProtection(Netwerk, b, 1) || !PhaseClosedWithoutProtection(Netwerk, b, 2)) continue;
    const auto a = static_cast<size_t>(b->FirstKnoop->LijstIndex), c = static_cast<size_t>(b->SecKnoop->LijstIndex);
    if (a >= nodes.size() || c >= nodes.size()) continue;
    neighbours[a].push_back(static_cast<int32_t>(c));
    neighbours[c].push_back(static_cast<int32_t>(a));
  }
  std::vector<int32_t> label(nodes.size(), 0);
  std::vector<int32_t> stack;  // an area may span every node: no recursion
  int32_t next = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TKnooppunt* node = nodes[i];
    if (node == nullptr || label[i] != 0 || !IsNodeActive(node)) continue;
    bool source = false;
    for (const TElement* e : node->ElementLijst)
      source = source || (GetElementKindCode(e) == ekNetvoeding && IsElementActive(e) &&
                          (e->s_L1 || e->s_L2 || e->s_L3) && !ProtectedByOwnField(Netwerk, e));
    if (!source) continue;
    label[i] = ++next;
    stack.push_back(static_cast<int32_t>(i));
    while (!stack.empty()) {
      const auto n = static_cast<size_t>(stack.back());
      stack.pop_back();
      for (const int32_t m : neighbours[n])
        if (label[static_cast<size_t>(m)] == 0) {
          label[static_cast<size_t>(m)] = next;
          stack.push_back(m);
        }
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] != nullptr) nodes[i]->DevBool[1] = label[i] == 0;
}

void ColourUnprotectedSourceAreas(TNetwerk& Netwerk) {
  MarkProtectedNodes(Netwerk);
  const TColor alert = ProgramOptions != nullptr ? ProgramOptions->AlertKleur : TColor{};
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    if (node != nullptr && IsLowVoltageNode(node) && !IsNodeInConductorIsland(*node, false) && !node->DevBool[1])
      node->ResultKleuren[bWexa] = alert;
}

}  // namespace wexa
