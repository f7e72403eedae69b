/*
 * Runs a short-circuit study on a network and turns the outcome into results, colours and
 * warnings. RunShortCircuit checks the request, drops the previous results and calls
 * KortsluitingKern, which builds the conductor model, lets Prepare solve the fault-free state and
 * then has TEngine place faults on one object or on the whole selection. TShortCircuitState
 * carries matrices, factors, recording and the error code between these steps, so Prepare has to
 * succeed before a fault runs. A nonzero ErrorCode stops the loops and becomes an error line at
 * the end. Judging the results comes last, once the kernel has released its model.
 */
#include "core/calc/kortsluiting.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <string>

#include "core/calc/denselu.h"
#include "core/calc/kortsluitfout.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/kortsluitresultaten.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9bouw.h"
#include "core/calc/rekenselectie.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/sparselu.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/impedanties.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace kortsluiting_detail {

// Beyond this many locations the details of every further location are folded into the
// maxima and freed, which bounds the memory of large runs.
constexpr int32_t DetailedLocations = 100;

// Frees the conductor model on each way out of KortsluitingKern's try block: the early return for
// an empty model, the normal end and an exception. It is created before BouwGeleidermodel runs, so
// a model left half built by an exception is freed too.
struct TModelGuard {
  TNetwerk& Netwerk;
  ~TModelGuard() { VrijGeleidermodel(Netwerk); }
};

// Callers may pass no list at all; the line is then dropped.
void AddLine(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

// Holds references to the caller's state, options and control, so it must not outlive them.
// KortsluitingKern fills the first four members by position, which ties their order to that
// initialiser; Count keeps its default of 0.
struct TEngine {
  TShortCircuitState& S;
  const TCalculationOptions& O;
  const TKRTControl& C;
  TRunProgress* Progress;
  int32_t Count = 0;  // locations done

  bool OnlyLV() const { return O.Kortsluiting_AlleenLSNetveiligheid; }

  // Before the first fault of the location numbered Number: a location whose details are
  // folded and freed right after it is recorded as sums only, once the detailed ones before
  // it are folded (in their order, so that the maxima are those of folding all at once).
  void BeginFaults(int32_t Number) {
    // Locations 1 to 100 keep their details. Number 101 folds those hundred and switches the
    // recording to sums; from 102 on Summary is already set and this returns at once, so the
    // switch happens one time per run.
    if (Number <= DetailedLocations || S.Recording.Summary) return;
    AggregateShortCircuitResults(S.Netwerk, true);
    S.Recording.Summary = true;
  }

  void AfterLocation() {
    if (Count > DetailedLocations && !S.Recording.Summary) AggregateShortCircuitResults(S.Netwerk, true);
  }

  // Every flagged kind with every flagged resistance; false when the run must stop.
  template <class Fault>
  bool EveryFault(Fault fault) {
    // With two kinds and three resistances flagged this calls fault six times, with the
    // resistances as the inner loop. The error code is read after each fault, because the
    // callbacks return nothing and report failure through S.
    for (int32_t kind = 0; kind < FaultKindCount; ++kind) {
      if (!C.SluitingArray[kind]) continue;
      for (int32_t r = 0; r <= 3; ++r) {
        if (!C.BoogweerstandArray[r]) continue;
        fault(kind, r);
        if (S.ErrorCode != 0) return false;
      }
    }
    return true;
  }

  // ColourAndCountShortCircuitResults reads this mark to tell objects that were faulted themselves
  // from those that merely carry results of faults elsewhere.
  void Mark(TKardonObject& o) { o.Storingen[bKRT] = 1; }

  // Count is raised first because BeginFaults needs the number of this location, not of the one
  // before. BeginFaults must precede the first fault, since it decides how that fault is recorded.
  // When a fault fails, the function leaves before summarising, and ManyObjects ends the run on
  // the false it returns.
  bool FaultNode(TKnooppunt& node) {
    if (Progress != nullptr) Progress->StartIt(GetObjectCaption(&node, true));
    ++Count;
    Mark(node);
    InitNodeFaultResults(node);
    S.ClearCache();
    BeginFaults(Count);
    if (!EveryFault([&](int32_t k, int32_t r) { RunNodeFault(S, node, k, r); })) return false;
    SummariseNodeFaults(node, OnlyLV(), O.Kortsluiting_MaxFoutTijd);
    AfterLocation();
    if (Progress != nullptr) Progress->StepIt();
    return true;
  }

  // Follows the same order as FaultNode: number the location, mark it, prepare its results, choose
  // the recording, run the faults and summarise.
  bool FaultHouseConnection(TAansluiting& a) {
    if (Progress != nullptr) Progress->StartIt(a.Naam);
    ++Count;
    Mark(a);
    InitHouseConnectionFaultResults(a);
    S.ClearCache();
    BeginFaults(Count);
    if (!EveryFault([&](int32_t k, int32_t r) { RunHouseConnectionFault(S, a, k, r); })) return false;
    SummariseHouseConnectionFaults(a, OnlyLV(), false, O.Kortsluiting_MaxFoutTijd);
    AfterLocation();
    if (Progress != nullptr) Progress->StepIt();
    return true;
  }

  // The faults along one cable; false when the run must stop.
  bool FaultCable(TKabel& cable) {
    const double length = GetCableLength(cable);
    // A cable shorter than 2 has no room for a fault position at least 1 from both ends. It is
    // passed over without a mark or a location number, and true lets the run go on to the next
    // cable.
    if (length < 2.0) return true;
    if (Progress != nullptr) Progress->StartIt(cable.Naam);
    const int32_t r = O.Kortsluiting_KabelResolutie;
    if (r >= 1) {
      ++Count;
      Mark(cable);
      InitCableFaultResults(cable);
      BeginFaults(Count);
      const auto rounded = static_cast<int32_t>(std::nearbyint(length));
      // The integer division gives the number of whole steps that fit in the length less 2; the
      // extra one makes i = n the far end. Length 100 with r = 10 gives 98 / 10 + 1 = 10, so i = 1
      // to 9 yield 10, 20, up to 90. The last interior position is thus at most the rounded length
      // less 2.
      const int32_t n = static_cast<int32_t>(std::nearbyint(length - 2.0)) / r + 1;
      // End positions lie 5 from each end, so they need a length of at least 10, and they are left
      // out for resolutions finer than 5. Length 100 with r = 10 adds 5 and 95. Length 9 with r =
      // 3 gives n = 3 and no ends, which leaves 3 and 6.
      const bool ends = r >= 5 && length >= 10.0;
      for (int32_t i = 0; i <= n; ++i) {
        int32_t d = i * r;
        if (i == 0 || i == n) {
          if (!ends) continue;
          d = i == 0 ? 5 : rounded - 5;
        }
        if (!EveryFault([&](int32_t k, int32_t res) { RunCableFault(S, cable, d, k, res); })) return false;
      }
      SummariseCableFaults(cable, OnlyLV(), O.Kortsluiting_MaxFoutTijd);
      AfterLocation();
      return true;
    }
    // Without a resolution only the ends at which a conductor of the fault is switched open.
    const uint16_t involved = FaultKindConductors(C.SluitingIndex);
    // Bit c of the mask stands for conductor c, counted from 1 to 9. One open switch among the
    // involved conductors is enough; open switches of other conductors do not matter.
    const auto openAt = [&](int32_t side) {
      for (int32_t c = 1; c <= 9; ++c)
        if ((involved & (1u << c)) != 0 && !IsBranchConductorSwitchClosed(cable, side, c)) return true;
      return false;
    };
    bool faulted = false;
    for (int32_t side = 1; side <= 2; ++side) {
      if (!openAt(side)) continue;
      // Marking and initialising happen at the first open side alone. Repeating them for side 2
      // would start the cable's results afresh after side 1 had been calculated.
      if (!faulted) {
        Mark(cable);
        InitCableFaultResults(cable);
        BeginFaults(Count + 1);  // counted when its ends are done
        faulted = true;
      }
      // Side 1 is faulted at position 1 and side 2 at the whole part of the length less 1: length
      // 57.8 gives 56. The minimum length of 2 keeps this second position at 1 or more.
      const int32_t d = side == 1 ? 1 : static_cast<int32_t>(std::trunc(length)) - 1;
      if (!EveryFault([&](int32_t k, int32_t res) { RunCableFault(S, cable, d, k, res); })) return false;
    }
    // Both open ends together count as one location, in step with the Count + 1 given to
    // BeginFaults. A cable with neither end open leaves Count, its mark and its results untouched.
    if (faulted) {
      ++Count;
      SummariseCableFaults(cable, OnlyLV(), O.Kortsluiting_MaxFoutTijd);
      AfterLocation();
    }
    return true;
  }

  // Calculates one fault on one object, with the kind and resistance taken from the two indices
  // instead of the flag arrays. An object of another kind, or one that has no model, is left
  // without a fault and without an error, so the run still succeeds. The factorisation room can go
  // at once, because no working matrix takes over its analysis here.
  void SingleObject(TKardonObject& o) {
    ReleaseFactorisationRoom(S.Factors0);
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: {
        auto& node = static_cast<TKnooppunt&>(o);
        if (NodeModel(&node) == nullptr) return;
        Mark(node);
        InitNodeFaultResults(node);
        RunNodeFault(S, node, C.SluitingIndex, C.BoogweerstandIndex);
        SummariseNodeFaults(node, OnlyLV(), O.Kortsluiting_MaxFoutTijd);
        return;
      }
      case okElement: {
        auto& e = static_cast<TElement&>(o);
        if (GetElementKindCode(&e) != ekAansluiting || ElementModel(&e) == nullptr) return;
        auto& a = static_cast<TAansluiting&>(e);
        Mark(a);
        InitHouseConnectionFaultResults(a);
        RunHouseConnectionFault(S, a, C.SluitingIndex, C.BoogweerstandIndex);
        SummariseHouseConnectionFaults(a, OnlyLV(), false, O.Kortsluiting_MaxFoutTijd);
        return;
      }
      case okTak: {
        auto& b = static_cast<TTak&>(o);
        if (GetBranchKindCode(&b) != tkKabel || BranchModel(&b) == nullptr) return;
        auto& cable = static_cast<TKabel&>(b);
        Mark(cable);
        InitCableFaultResults(cable);
        // Afstand is a percentage of the cable length: length 250 at 40 gives position 100. Under
        // the default rounding mode halves go to the even number, so 33 percent of 250, or 82.5,
        // becomes 82.
        const auto d = static_cast<int32_t>(std::nearbyint(GetCableLength(cable) * C.Afstand / 100.0));
        RunCableFault(S, cable, d, C.SluitingIndex, C.BoogweerstandIndex);
        SummariseCableFaults(cable, OnlyLV(), O.Kortsluiting_MaxFoutTijd);
        return;
      }
      default:
        return;
    }
  }

  // Works in two rounds: first nodes with their house connections, on a pattern widened beforehand
  // for all of them, then cables on the pattern cut back to its fault-free size. A false from a
  // location function ends the run through ErrorCode. Cancelling leaves that code at 0, so the
  // kernel still aggregates what was done and returns true.
  void ManyObjects(const TSheet* sheet) {
    TNetwerk& net = S.Netwerk;
    const auto passes = [&](const TKardonObject* o) { return PassesCalculationSelection(o, sheet, C.Welke); };
    // Every wanted fault's positions in the pattern before the first full analysis.
    int32_t before = S.NNZ;
    bool first = true;
    const auto reserve = [&](const T9Integer& K) {
      int32_t b = 0;
      AddFaultStructure(K, C.SluitingArray, b, S.Values, S.Rows, S.Cols, S.NNZ);
      if (first) before = b;
      first = false;
    };
    for (TKnooppunt* node : net.KnoopLijst) {
      if (node == nullptr) continue;
      if (passes(node))
        if (const TWexa9Node* m = NodeModel(node)) reserve(m->K);
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting && passes(e))
          if (const TWexa9Element* m = ElementModel(e); m != nullptr && m->NodeVoor != nullptr) reserve(m->NodeVoor->K);
    }
    // The faults' links join conductors that fault-free entries join already, mostly: then the
    // working matrix's analysis is the fault-free one's, which it takes instead of finding it
    // again (with room for the slots of the most links a fault adds after these entries).
    const auto links = static_cast<int32_t>(2 * std::size(TFaultLinks{}.Links));
    if (!TakeSparseAnalysis(S.Work, S.Factors0, S.NNZ, S.Rows, S.Cols, links)) S.Work.FirstCall = true;
    ReleaseFactorisationRoom(S.Factors0);
    S.WPatternNNZ = -1;

    for (TKnooppunt* node : net.KnoopLijst) {
      if (node == nullptr) continue;
      if (passes(node) && NodeModel(node) != nullptr && !FaultNode(*node)) return;
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) != ekAansluiting || !passes(e) || ElementModel(e) == nullptr) continue;
        if (!FaultHouseConnection(static_cast<TAansluiting&>(*e))) return;
      }
      if (RunCancelled(Progress)) return;
    }
    // The positions reserved for node and house connection faults are of no use to the cable
    // faults and would only enlarge the matrix. The entry list has now changed, so the pattern
    // count is set to -1 again, a value no real entry count can equal.
    TruncateSparseEntries(S.Rows, S.Cols, S.NNZ, before);
    S.WPatternNNZ = -1;

    for (TTak* branch : net.TakLijst) {
      if (GetBranchKindCode(branch) != tkKabel || !passes(branch) || BranchModel(branch) == nullptr) continue;
      if (!FaultCable(static_cast<TKabel&>(*branch))) return;
      // The step is made here and not in FaultCable because that function has several successful
      // exits, among them cables too short or without an open end. These were counted in the
      // progress total as well.
      if (Progress != nullptr) Progress->StepIt();
      if (RunCancelled(Progress)) return;
    }
  }
};

// Builds and prepares the fault-free state; false when a factorisation failed.
bool Prepare(TShortCircuitState& S, const TCalculationOptions& O) {
  TNetwerk& net = S.Netwerk;
  S.Frequency = O.Frequentie;
  S.ThickCableTemp = O.Kortsluiting_GeleiderTemperatuurDikkekabel;
  S.ThinCableTemp = O.Kortsluiting_GeleiderTemperatuurDunnekabel;
  // One place more than N, so that index N itself is valid in the current and voltage vectors.
  const auto size = static_cast<size_t>(S.N) + 1;
  // The state before the fault: the unloaded network driven by its sources.
  {
    TNodeComplexArray Upre;
    TSparseMatrix prefault;
    const int32_t status = SolvePrefaultVoltagesAndAssemble(
        net, S.N, S.Frequency, false, Upre, prefault, S.Values, S.Rows, S.Cols, S.NNZ, [&] {
          // The fault-free short-circuit matrix, driven by what the machines inject at the
          // voltages before the fault.
          AssembleAdmittanceMatrixForStudies(net, S.N, 1, S.Frequency, S.ThickCableTemp, S.ThinCableTemp, false,
                                             false, false, false, true, S.Values, S.Rows, S.Cols, S.NNZ);
        });
    // The solver's status travels through ErrorCode; KortsluitingKern skips the engine and prints
    // it as an error line.
    if (status != SolverOk) {
      S.ErrorCode = status;
      return false;
    }
    // Where no machine's fault model adds entries of its own, the fault-free matrix has the
    // entries of the one before the fault, in their order: then it takes their analysis instead
    // of finding it again.
    if (!TakeSparseAnalysis(S.Factors0, prefault, S.NNZ, S.Rows, S.Cols)) S.Factors0.FirstCall = true;
    // Dropped as soon as its analysis has been offered to Factors0, so that it does not take up
    // memory while the conductor groups are built. Moving this above the call would leave nothing
    // to take over.
    prefault = TSparseMatrix{};
    S.I.assign(size, ComplexZero);
    ComputeSourceInjections(net, Upre, S.I);
    S.Driving = DrivingEquations(net);
    const TModelConductors conductors = ModelConductorsOf(net, S.N, S.Frequency);
    // The groups need the assembled entries and the driving equations, so both come first.
    // Switched and Feeding are in turn constructed from S.Groups and must be made again whenever
    // it is replaced.
    S.Groups = TConductorGroups(S.Values, S.Rows, S.Cols, S.NNZ, S.N, S.Driving, conductors);
    S.Switched = std::make_unique<TSwitchedGroups>(S.Groups);
    S.Feeding = std::make_unique<TFeedingMachines>(S.Groups);
  }
  S.Eps = MachineEpsilon();
  S.U0.assign(size, ComplexZero);
  // Its room for filling and factorising goes once the faults' working matrix has taken what it
  // needs of it.
  const int32_t status = FactoriseerEnLos(S.Factors0, S.N, S.NNZ, S.Values, S.Rows, S.Cols, S.I, S.U0);
  S.ClearCache();
  S.Compensation.Forget();
  InitShortCircuitResults(net);
  ListShortCircuitRecording(net, S.Recording);
  if (status != SolverOk) {
    S.ErrorCode = status;
    return false;
  }
  S.Protections = CollectModelProtections(net);
  return true;
}

std::string Phrase(const std::string& countPhrase, const char* tail) { return countPhrase + " " + Vertaal(tail); }

}  // namespace kortsluiting_detail

// A single object uses one kind by index, so the flag arrays play no part and only that index is
// checked against its range. A run over a selection needs at least one flagged kind and one
// flagged resistance, as EveryFault would otherwise run no fault at all.
bool ShortCircuitControlIsComplete(const TKRTControl& Control) {
  if (Control.SingleNodeKardonObject != nullptr) return Control.SluitingIndex < FaultKindCount;
  bool kind = false, resistance = false;
  for (int32_t k = 0; k < FaultKindCount; ++k) kind = kind || Control.SluitingArray[k];
  for (int32_t r = 0; r <= 3; ++r) resistance = resistance || Control.BoogweerstandArray[r];
  return kind && resistance;
}

bool KortsluitingKern(TNetwerk& Netwerk, const TSheet* Sheet, TStringList* Errors, TRunProgress* Progress,
                      const TCalculationOptions& Options, const TKRTControl& Control,
                      const TShortCircuitTuning* Tuning) {
  using namespace kortsluiting_detail;
  // Declared outside the try block so that ErrorCode can still be read after the model has been
  // freed.
  TShortCircuitState S(Netwerk);
  if (Tuning != nullptr) {
    S.AllowCompensation = Tuning->AllowCompensation;
    S.FailAtFullSolve = Tuning->FailAtFullSolve;
  }
  try {
    const TModelGuard guard{Netwerk};
    BouwGeleidermodel(Netwerk, false, ModelElementsShortCircuit, true, Options.Wexa_WarmteWeerstand, S.N);
    // An empty model counts as success: the caller goes on to colour and store a run without
    // faults.
    if (S.N == 0) return true;  // nothing to calculate
    TEngine engine{S, Options, Control, Progress};
    if (Prepare(S, Options)) {
      if (Control.SingleNodeKardonObject != nullptr)
        engine.SingleObject(*Control.SingleNodeKardonObject);
      else
        engine.ManyObjects(Sheet);
    }
    // Also reached when Prepare failed or a fault stopped the loops. Both this and Inspect run
    // while the guard still keeps the conductor model alive.
    AggregateShortCircuitResults(Netwerk, false);
    if (Tuning != nullptr && Tuning->Inspect) Tuning->Inspect(S);
  } catch (const std::exception& e) {
    // Unusable data (a model that gives no admittance) or a failure inside the run: a clear
    // error, and the run fails.
    AddLine(Errors, Vertaal("! Kortsluiting:") + " " + e.what());
    return false;
  }
  if (S.ErrorCode != 0) {
    AddLine(Errors, Vertaal("! Kortsluiting: Fout") + " " + std::to_string(S.ErrorCode));
    return false;
  }
  return true;
}

// Gives the progress bar its total, using the same selection as ManyObjects. It is called before
// the conductor model exists, so it cannot leave out objects that turn out to have no model. A
// selected node with two selected house connections counts as 3.
int32_t CountShortCircuitLocations(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke) {
  int32_t n = 0;
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (PassesCalculationSelection(node, Sheet, Welke)) ++n;
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && PassesCalculationSelection(e, Sheet, Welke)) ++n;
  }
  for (const TTak* b : Netwerk.TakLijst)
    if (GetBranchKindCode(b) == tkKabel && PassesCalculationSelection(b, Sheet, Welke)) ++n;
  return n;
}

// Goes through nodes, house connections, branches and secondary objects, colours those with a bad
// verdict and counts them by sort. One object can raise several counters: a house connection that
// fails both tests adds to Cables and to HouseConnectionsNotNetSafe. Without program options the
// default colour is used.
TShortCircuitCounts ColourAndCountShortCircuitResults(TNetwerk& Netwerk) {
  TShortCircuitCounts n;
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  const auto colour = [high](TKardonObject& o) { o.ResultKleuren[bKRT] = high; };
  const auto faulted = [](const TKardonObject& o) { return o.Resultaten.Contains(bKRT) && o.Storingen[bKRT] != 0; };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (faulted(*node) && node->KortsluitResult != nullptr) {
      if (IsNodeInConductorIsland(*node, false)) ++n.Islands;
      if (!node->KortsluitResult->Netveilig) {
        colour(*node);
        ++n.NodesNotNetSafe;
      }
    }
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || !faulted(*e)) continue;
      auto& a = static_cast<TAansluiting&>(*e);
      if (IsElementInConductorIsland(a, false)) ++n.Islands;
      if (a.KortsluitTakResult != nullptr && !a.KortsluitTakResult->KortsluitVast) {
        colour(a);
        ++n.Cables;
      }
      if (a.KortsluitFaultsResult != nullptr && !a.KortsluitFaultsResult->Netveilig) {
        colour(a);
        ++n.HouseConnectionsNotNetSafe;
      }
    }
  }
  for (TTak* b : Netwerk.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(bKRT)) continue;
    // This test does not ask for the fault mark, since a branch also carries the current of faults
    // placed elsewhere. The verdict on net safety below does, as it concerns faults on the branch
    // itself. Branches other than cables and transformers are coloured here but not counted.
    if (b->KortsluitResult != nullptr && !b->KortsluitResult->KortsluitVast) {
      colour(*b);
      const uint8_t kind = GetBranchKindCode(b);
      if (kind == tkKabel) ++n.Cables;
      if (kind == tkTrafo || kind == tkSpecialTrafo) ++n.Transformers;
    }
    if (b->Storingen[bKRT] != 0) {
      if (IsBranchInConductorIsland(*b, false)) ++n.Islands;
      if (b->KortsluitFaultsResult != nullptr && !b->KortsluitFaultsResult->Netveilig) {
        colour(*b);
        ++n.BranchesNotNetSafe;
      }
    }
  }
  for (TSecundair* s : Netwerk.SecundairLijst) {
    if (s == nullptr || !s->Resultaten.Contains(bKRT) || s->KortsluitResult == nullptr) continue;
    if (!s->KortsluitResult->KortsluitVast) {
      colour(*s);
      ++n.Switches;
    }
  }
  return n;
}

// Returns one line for each active supply whose Sk2nom is not above zero, which includes negative
// values. Inactive supplies are passed over.
std::vector<std::string> SourcesWithoutShortCircuitPower(const TNetwerk& Netwerk) {
  std::vector<std::string> lines;
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekNetvoeding && IsElementActive(e) &&
          !(static_cast<const TNetvoeding*>(e)->Sk2nom > 0))
        lines.push_back(DescribeObject(e, 8) + ": " + Vertaal("Het kortsluitvermogen van de netvoeding is nul."));
  }
  return lines;
}

// Control and Options are taken by value and stored with the results. An incomplete request
// returns before anything is cleared, so earlier results survive it; a failure in the kernel does
// not keep them, as they were freed before it started.
bool RunShortCircuit(TNetwerk& Netwerk, const TSheet* Sheet, TKRTControl Control, TCalculationOptions Options,
                     TStringList* Errors, TStringList* Warnings, TRunProgress* Progress,
                     const TShortCircuitTuning* Tuning) {
  using namespace kortsluiting_detail;
  if (!ShortCircuitControlIsComplete(Control)) {
    AddLine(Errors, Vertaal("Kies ten minste één soort kortsluiting en één boogweerstand."));
    return false;
  }
  std::string message;
  if (FindUnsupportedTransformerVectorGroups(Netwerk, message)) AddLine(Warnings, message);
  // The model takes such a source as 1 kVA: its faults carry that current, which no protection
  // clears, and the verdicts below show them so.
  for (const std::string& line : SourcesWithoutShortCircuitPower(Netwerk)) AddLine(Warnings, line);
  ClearFaultMarksOfCalculation(Netwerk, bKRT);
  // A new run replaces the results of the one before.
  FreeAllResults(Netwerk, {bKRT});
  // A single-object run reports no progress; the null pointer also spares the count of locations.
  TRunProgress* progress = Control.SingleNodeKardonObject != nullptr ? nullptr : Progress;
  if (progress != nullptr)
    progress->SetProgress(Vertaal("Berekenen..."), 0, CountShortCircuitLocations(Netwerk, Sheet, Control.Welke));
  if (!KortsluitingKern(Netwerk, Sheet, Errors, progress, Options, Control, Tuning)) {
    FreeAllResults(Netwerk, {bKRT});
    return false;
  }
  // Old colours go first and the verdicts are coloured last, so an object that lies in an island
  // and also fails a test ends up with the colour of the failed test.
  ClearResultColours(Netwerk, bKRT);
  DetermineConductorIslands(Netwerk);
  ColourConductorIslands(Netwerk, bKRT);
  const TShortCircuitCounts n = ColourAndCountShortCircuitResults(Netwerk);
  Netwerk.Resultaten.Include(bKRT);
  // The network holds this result through a raw pointer, so the old one is deleted before the new
  // one takes its place.
  delete Netwerk.KRTResult;
  Netwerk.KRTResult = new TKRTNetwerkResult{Control, Options};

  if (n.Islands > 0)
    AddLine(Warnings, std::to_string(n.Islands) + " " +
                          Vertaal(n.Islands == 1 ? "object is in eiland." : "objecten zijn in eiland."));
  if (n.NodesNotNetSafe > 0)
    AddLine(Warnings, Phrase(FormatObjectCountPhrase(okKnooppunt, n.NodesNotNetSafe, "zijn"), "netonveilig."));
  if (n.BranchesNotNetSafe > 0)
    AddLine(Warnings, Phrase(FormatBranchCountPhrase(tkKabel, n.BranchesNotNetSafe, "zijn"), "netonveilig."));
  if (n.HouseConnectionsNotNetSafe > 0)
    AddLine(Warnings,
            Phrase(FormatElementCountPhrase(ekAansluiting, n.HouseConnectionsNotNetSafe, "zijn"), "netonveilig."));
  // Cables holds ordinary cables and house connections together, hence the bracketed prefix. It
  // has to stand between the number and the noun, so the number is written separately in front.
  if (n.Cables > 0)
    AddLine(Warnings, std::to_string(n.Cables) + " " + Vertaal("(aansluit)") +
                          FormatBranchCountPhrase(tkKabel, -n.Cables, "zijn") + " " + Vertaal("niet kortsluitvast."));
  if (n.Transformers > 0)
    AddLine(Warnings, Phrase(FormatBranchCountPhrase(tkTrafo, n.Transformers, "zijn"), "niet kortsluitvast."));
  if (n.Switches > 0)
    AddLine(Warnings, std::to_string(n.Switches) + " " + Vertaal("schakelaars zijn niet kortsluitvast."));
  return true;
}

}  // namespace wexa
