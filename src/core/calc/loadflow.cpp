#include "core/calc/loadflow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "core/calc/lfassemblage.h"
#include "core/calc/lfregeling.h"
#include "core/calc/lfresultaten.h"
#include "core/calc/lfspreiding.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/modelfout.h"
#include "core/calc/patronen.h"
#include "core/calc/sparselu.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace loadflow_detail {

// Frees the model on every way out of a run.
struct TModelGuard {
  TNetwerk& Netwerk;
  explicit TModelGuard(TNetwerk& n) : Netwerk(n) {}
  ~TModelGuard() { VrijGeleidermodel(Netwerk); }
  TModelGuard(const TModelGuard&) = delete;
  TModelGuard& operator=(const TModelGuard&) = delete;
};

void AddLine(TStringList* list, std::string line) {
  if (list != nullptr) list->Add(std::move(line));
}

bool IsFinite(const TComplex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// Whether every part of z[from .. to] is a finite number: a look at the exponent bits alone, in a
// loop the compiler can run on several values at once; the searches for the first value that is
// not finite run only when there is one.
bool AllFinite(const TComplex* z, size_t from, size_t to) {
  constexpr uint64_t exponent = 0x7ff0000000000000ull;
  uint64_t bad = 0;
  for (size_t k = from; k <= to; ++k) {
    uint64_t re, im;
    std::memcpy(&re, &z[k].re, sizeof re);
    std::memcpy(&im, &z[k].im, sizeof im);
    bad |= static_cast<uint64_t>((re & exponent) == exponent) | static_cast<uint64_t>((im & exponent) == exponent);
  }
  return bad == 0;
}

// The network object each equation of the model belongs to, for naming it in a message:
// node conductors first, then what elements and branches add of their own; or, for what the
// elements inject, the elements first.
std::vector<const TKardonObject*> EquationOwners(const TNetwerk& Netwerk, int32_t N, bool elementsFirst = false) {
  std::vector<const TKardonObject*> owner(static_cast<size_t>(N) + 1, nullptr);
  const auto claim = [&](int32_t e, const TKardonObject* o) {
    if (e >= 1 && e <= N && owner[static_cast<size_t>(e)] == nullptr) owner[static_cast<size_t>(e)] = o;
  };
  const auto claimProtection = [&](const TWexaProtection* p, const TKardonObject* o) {
    if (p == nullptr) return;
    for (int32_t c = 0; c <= 4; ++c) claim(p->Naar[c], o);
  };
  const auto claimBranch = [&](const TWexa9Branch* B, const TKardonObject* o) {
    if (B == nullptr) return;
    for (int32_t c = 1; c <= 9; ++c) {
      claim(B->VanK[c], o);
      claim(B->NaarK[c], o);
      claim(B->SplitK[c], o);
    }
    claim(B->AardK, o);
    for (const TWexaProtection* p : {B->FirstProt, B->SecProt, B->First_h_Prot, B->Sec_h_Prot}) claimProtection(p, o);
  };
  const auto claimNodes = [&] {
    for (const TKnooppunt* node : Netwerk.KnoopLijst)
      if (const TWexa9Node* m = NodeModel(node))
        for (int32_t c = 1; c <= 9; ++c) claim(m->K[c], node);
  };
  if (!elementsFirst) claimNodes();
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* element : node->ElementLijst) {
      const TWexa9Element* E = ElementModel(element);
      if (E == nullptr) continue;
      for (int32_t c = 1; c <= 9; ++c) claim(E->K[c], element);
      for (const TWexa9Node* sub : {E->NodeVoor, E->NodeAchter})
        if (sub != nullptr)
          for (int32_t c = 1; c <= 9; ++c) claim(sub->K[c], element);
      for (const TWexa4Node* sub : {E->NodePV, E->NodeWind})
        if (sub != nullptr)
          for (int32_t c = 1; c <= 4; ++c) claim(sub->K[c], element);
      claimProtection(E->Prot, element);
      claimProtection(E->HouseProt, element);
      claimBranch(E->Branch, element);
    }
  }
  if (elementsFirst) claimNodes();
  for (const TTak* branch : Netwerk.TakLijst) claimBranch(BranchModel(branch), branch);
  return owner;
}

// Entries 1..n of a one-based array all finite numbers (and n within it).
template <class Values>
bool AllFiniteFrom1(const Values& values, int32_t n) {
  return n >= 1 && static_cast<size_t>(n) < values.size() && AllFinite(values.data(), 1, static_cast<size_t>(n));
}

// Stops the run when a value the solve depends on or produces is not a finite number: such
// a run has no meaning, and going on would only report it as not converged, or worse, as
// calculated. The message names the object of the first such equation.
template <class Values>
void ThrowOnFirstNotFinite(const TNetwerk& Netwerk, int32_t N, const Values& values, const char* problem,
                           bool injected = false) {
  if (AllFiniteFrom1(values, N)) return;
  for (int32_t e = 1; e <= N && static_cast<size_t>(e) < values.size(); ++e) {
    if (IsFinite(values[static_cast<size_t>(e)])) continue;
    const TKardonObject* owner = EquationOwners(Netwerk, N, injected).at(static_cast<size_t>(e));
    if (owner != nullptr) ThrowModelDataError(owner, problem);
    ThrowModelDataErrorFor(Vertaal("Vergelijking") + " " + std::to_string(e), problem);
  }
}

// The same for the matrix entries, each named by the object of its row.
// RowOf(k): the equation of entry k.
template <class RowOf>
void ThrowOnNotFiniteEntry(const TNetwerk& Netwerk, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                           RowOf rowOf) {
  if (AllFiniteFrom1(Values, NNZ)) return;
  for (int32_t k = 1; k <= NNZ; ++k) {
    if (IsFinite(Values[static_cast<size_t>(k)])) continue;
    const int32_t row = rowOf(k);
    const TKardonObject* owner =
        row >= 1 && row <= N ? EquationOwners(Netwerk, N).at(static_cast<size_t>(row)) : nullptr;
    if (owner != nullptr) ThrowModelDataError(owner, modelfout::NotFiniteAdmittance);
    ThrowModelDataErrorFor(Vertaal("Vergelijking") + " " + std::to_string(row), modelfout::NotFiniteAdmittance);
  }
}

// Which equations the assembled matrix connects to a phase of a network source.
std::vector<uint8_t> FedEquations(TNetwerk& Netwerk, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                  const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols) {
  // The rows' neighbours in compressed form: row r holds adjacent[start[r] .. start[r + 1] - 1].
  const auto n = static_cast<size_t>(N) + 1;
  const auto isEdge = [&](size_t k) {
    return Rows[k] != Cols[k] && (Values[k].re != 0.0 || Values[k].im != 0.0);
  };
  std::vector<int32_t> start(n + 1, 0);
  for (int32_t k = N + 1; k <= NNZ; ++k)
    if (isEdge(static_cast<size_t>(k))) ++start[static_cast<size_t>(Rows[static_cast<size_t>(k)]) + 1];
  for (size_t i = 1; i <= n; ++i) start[i] += start[i - 1];
  std::vector<int32_t> adjacent(static_cast<size_t>(start[n]));
  std::vector<int32_t> pos(start.begin(), start.end() - 1);
  for (int32_t k = N + 1; k <= NNZ; ++k) {
    const auto kk = static_cast<size_t>(k);
    if (isEdge(kk)) adjacent[static_cast<size_t>(pos[static_cast<size_t>(Rows[kk])]++)] = Cols[kk];
  }
  std::vector<uint8_t> fed(n, 0);
  std::vector<int32_t> stack;
  const auto feed = [&](int32_t e) {
    if (e < 1 || e > N || fed[static_cast<size_t>(e)]) return;
    fed[static_cast<size_t>(e)] = 1;
    stack.push_back(e);
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst)
      if (GetElementKindCode(element) == ekNetvoeding)
        if (const TWexa9Element* E = ElementModel(element))
          for (int32_t c = 1; c <= 3; ++c) feed(E->K[c]);
  }
  while (!stack.empty()) {
    const auto r = static_cast<size_t>(stack.back());
    stack.pop_back();
    for (int32_t j = start[r]; j < start[r + 1]; ++j) feed(adjacent[static_cast<size_t>(j)]);
  }
  return fed;
}

template <class K>
bool Unfed(const std::vector<uint8_t>& fed, const K& k, int32_t c) {
  return k[c] < 1 || !fed.at(static_cast<size_t>(k[c]));
}

void CollectUnfed(TNetwerk& Netwerk, const std::vector<uint8_t>& fed, TLF9RunStatus& Status) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* m = NodeModel(node)) {
      uint16_t mask = 0;
      for (int32_t c = 1; c <= 9; ++c)
        if (Unfed(fed, m->K, c)) mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
      if (mask != 0) Status.UnfedNodes.emplace_back(node, mask);
    }
    for (TElement* element : node->ElementLijst) {
      const TWexa9Element* E = ElementModel(element);
      if (E == nullptr) continue;
      uint16_t mask = 0;
      for (int32_t c = 1; c <= 9; ++c)
        if (Unfed(fed, E->K, c)) mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
      if (mask != 0) Status.UnfedElements.emplace_back(element, mask);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* B = BranchModel(branch);
    if (B == nullptr) continue;
    uint16_t mask = 0;
    for (int32_t c = 1; c <= 9; ++c)
      if (Unfed(fed, B->VanK, c) && Unfed(fed, B->NaarK, c)) mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
    if (mask != 0) Status.UnfedBranches.emplace_back(branch, mask);
  }
}

// Conductors the calculation did not reach count as islands in the colouring too.
template <class T>
void MarkUnfed(const std::vector<std::pair<T*, uint16_t>>& list) {
  for (const auto& [object, mask] : list)
    for (int32_t c = 1; c <= 9; ++c)
      if (mask & (1u << (c - 1))) object->WexaEiland[c] = true;
}

// Live three-winding transformers at modelled nodes: the load flow does not calculate them.
void WarnThreeWindingTransformers(const TNetwerk& Netwerk, TStringList* Warnings) {
  for (const TDwTrafo* t : Netwerk.DwTrafoLijst) {
    if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
    if (NodeModel(t->FirstKnoop) == nullptr && NodeModel(t->SecKnoop) == nullptr && NodeModel(t->ThirdKnoop) == nullptr)
      continue;
    AddLine(Warnings, SayForm(loadflowmeldingen::ThreeWindingNotCalculated, {DescribeThreeWindingTransformerLong(t)}));
  }
}

struct TRun {
  TNetwerk& Netwerk;
  TStringList* Errors;
  TStringList* Warnings;
  TLF9RunStatus& Status;
  // The caller reads the conductors the model leaves unfed (they cost a walk of the matrix).
  bool WantsUnfed = true;
};

// What the passes work in: the entry lists, the equation vectors and the factors. A single run
// makes it afresh and gives its room back as soon as it can; a series of moments on one model
// (TLF9Reeks) keeps it, with its blocks and pattern, from moment to moment.
struct TWorkspace {
  TSparseComplexArray Values;
  TSparseIntegerArray Rows, Cols;
  TNodeComplexArray RHS, V;
  TSparseMatrix Factors;
  bool Kept = false;
  // A series: the entries of the pattern the factors hold the analysis of (0: none yet).
  int32_t Analysed = 0;
  // A series: the runs of cables whose stamp no moment changes, the cables whose loads follow the
  // voltages, and what it makes of the quick results.
  TKabelband Kabelband;
  TBelasteKabels BelasteKabels;
  TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig;
  // The last moment of output Momentwaarden made quick results only of the objects whose values
  // need them: V holds what the others read, at motor status Motorstatus.
  bool Rechtstreeks = false;
  int32_t Motorstatus = 1;
  // A series: the entries as the last factorisation had them, and those that changed since,
  // so that the factors are renewed only where they must be.
  TSparseComplexArray Vorige;
  TIntegerVector Gewijzigd;
  bool GewijzigdBekend = false;
  TIntegerVector Geschreven;  // the entries the updates between two passes wrote
  // A series: the equations the sources inject into, ascending, found once for the model (the
  // right-hand side is zero at every other one).
  TIntegerVector Bronvergelijkingen;
  bool BronnenGevonden = false;
  // A series: the modelled sources, found with their equations, and whether the right-hand side
  // is zero but at those equations (as the sources leave it; the spread solve writes elsewhere).
  std::vector<TNetvoeding*> Bronnen;
  bool AlleenBronnen = false;
  // A series: whether the model holds loads that spread (HasLF9SpreadGroups), asked once; -1 not
  // yet. The objects a model holds keep their loads' kinds while it lasts.
  int8_t Spreiding = -1;
};

// The equations the sources (ModelledSources) inject into, the only ones at which
// SetSourceVoltages can give a right-hand side other than zero, ascending and each once.
TIntegerVector SourceEquations(const std::vector<TNetvoeding*>& Sources) {
  TIntegerVector equations;
  for (const TNetvoeding* source : Sources) {
    const TWexa9Element* model = ElementModel(source);
    for (int32_t c = 1; c <= 9; ++c)
      if (model->K[c] >= 1) equations.push_back(model->K[c]);
  }
  std::sort(equations.begin(), equations.end());
  equations.erase(std::unique(equations.begin(), equations.end()), equations.end());
  return equations;
}

inline bool SameBits(const TComplex& a, const TComplex& b) {
  uint64_t x[2], y[2];
  std::memcpy(x, &a, sizeof x);
  std::memcpy(y, &b, sizeof y);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

// Entry k, when its bits differ from those of the last look, listed as changed and taken into
// ws.Vorige; false when it changed into a number that is not finite.
inline bool TakeIfChanged(TWorkspace& ws, int32_t k) {
  const TComplex& now = ws.Values[static_cast<size_t>(k)];
  TComplex& before = ws.Vorige[static_cast<size_t>(k)];
  if (SameBits(now, before)) return true;
  before = now;
  ws.Gewijzigd.push_back(k);
  return IsFinite(now);
}

// A series: the entries 1..NNZ whose bits differ from those of the last look, listed in
// ws.Gewijzigd and taken into ws.Vorige (with a first look, or entries of another number, every
// entry counts as changed). Returns whether every changed entry is a finite number; the others
// were when they were last looked at. Untouched (may be nil): ranges [first, end) of entries in
// increasing order that nothing wrote since the last look, passed over.
bool LookForChanges(TWorkspace& ws, int32_t NNZ, const std::vector<std::pair<int32_t, int32_t>>* Untouched = nullptr) {
  const TSparseComplexArray& Values = ws.Values;
  const auto n = static_cast<size_t>(NNZ) + 1;
  ws.Gewijzigd.clear();
  if (NNZ < 1 || Values.size() < n) {
    ws.GewijzigdBekend = false;
    return AllFiniteFrom1(Values, NNZ);
  }
  if (ws.Vorige.size() != n) {
    ws.Vorige.assign(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(n));
    ws.GewijzigdBekend = false;
    return AllFinite(Values.data(), 1, static_cast<size_t>(NNZ));
  }
  ws.GewijzigdBekend = true;
  bool finite = true;
  size_t k = 1;
  if (Untouched != nullptr)
    for (const auto& [first, end] : *Untouched) {
      const auto from = static_cast<size_t>(first), to = static_cast<size_t>(end);
      if (from < k || to > n) break;  // not in increasing order within the entries: the rest is looked at
      for (; k < from; ++k) finite = TakeIfChanged(ws, static_cast<int32_t>(k)) && finite;
      k = to;
    }
  for (; k < n; ++k) finite = TakeIfChanged(ws, static_cast<int32_t>(k)) && finite;
  return finite;
}

// A series, between two passes: of the entries the updates wrote (ws.Geschreven), those whose
// bits changed, as LookForChanges finds them; the other entries were not written.
bool TakeWrittenChanges(TWorkspace& ws, int32_t NNZ) {
  const auto n = static_cast<size_t>(NNZ) + 1;
  if (!ws.GewijzigdBekend || ws.Vorige.size() != n || ws.Values.size() < n) return LookForChanges(ws, NNZ);
  ws.Gewijzigd.clear();
  bool finite = true;
  for (const int32_t k : ws.Geschreven) {
    if (k < 1 || k > NNZ) return LookForChanges(ws, NNZ);
    finite = TakeIfChanged(ws, k) && finite;
  }
  return finite;
}

// The run itself, with the model built and guarded by the caller.
bool RunPasses(TRun& run, TWorkspace& ws, int32_t N, double Frequentie, double GeleiderTemperatuur, int32_t Uref,
               double GenFactor, double LoadFactor, double PVFactor, double PVpotFactor, double LaadpuntPotFactor,
               double Moment, int32_t Jaar, int32_t OVstatus, double OVFactor, int32_t Motorstatus) {
  TNetwerk& Netwerk = run.Netwerk;
  ws.Rechtstreeks = false;
  TSparseComplexArray& Values = ws.Values;
  TSparseIntegerArray& Rows = ws.Rows;
  TSparseIntegerArray& Cols = ws.Cols;
  if (!ws.Kept || Values.empty()) ReserveMatrixEntries(Values, Rows, Cols, EstimateMatrixEntries(Netwerk, N));
  int32_t NNZ = 0;
  TAssemblyReuse reuse;
  reuse.KeepCableBlocks = ws.Kept;
  reuse.PatternCount = ws.Analysed;
  if (ws.Kept) reuse.Kabelband = &ws.Kabelband;
  BouwAdmittantiematrix(Netwerk, N, 1, Frequentie, GeleiderTemperatuur, GeleiderTemperatuur, GenFactor, LoadFactor,
                        PVFactor, PVpotFactor, LaadpuntPotFactor, Moment, Jaar, OVstatus, OVFactor, Motorstatus, true,
                        false, Values, Rows, Cols, NNZ, ws.Kept ? &reuse : nullptr);
  // The entries of the cable runs the assembly repeated were not written: they are as it left them
  // at an earlier moment, which the look after it took in.
  const bool finite = ws.Kept ? LookForChanges(ws, NNZ, &reuse.Herhaald) : AllFiniteFrom1(Values, NNZ);
  for (int32_t k = 1; !finite && k <= NNZ; ++k) {
    if (!IsFinite(Values[static_cast<size_t>(k)])) {
      AddLine(run.Errors, SayForm(loadflowmeldingen::MatrixFault, {}));
      ThrowOnNotFiniteEntry(Netwerk, N, NNZ, Values, [&Rows](int32_t e) { return Rows[static_cast<size_t>(e)]; });
    }
  }
  if (run.WantsUnfed) CollectUnfed(Netwerk, FedEquations(Netwerk, N, NNZ, Values, Rows, Cols), run.Status);
  WarnThreeWindingTransformers(Netwerk, run.Warnings);
  // Entries that fall elsewhere than those of the last moment need an analysis of their own.
  if (ws.Kept && !(reuse.SamePattern && ws.Factors.N == N)) ws.Factors = TSparseMatrix{};
  ws.Analysed = 0;

  const auto size = static_cast<size_t>(N) + 1;
  TNodeComplexArray& RHS = ws.RHS;
  TNodeComplexArray& V = ws.V;
  if (RHS.size() != size) ws.AlleenBronnen = false;
  for (TNodeComplexArray* v : {&RHS, &V})
    if (v->size() != size) SizeEquationVector(*v, size);
  // A series renews the right-hand side at the sources' equations alone while it is zero
  // everywhere else.
  if (ws.Kept && ws.BronnenGevonden && ws.AlleenBronnen)
    SetSourceVoltagesOf(ws.Bronnen, ws.Bronvergelijkingen, Uref, RHS, Moment);
  else
    SetSourceVoltages(Netwerk, Uref, RHS, Moment);
  if (ws.Kept && !ws.BronnenGevonden) {
    ws.Bronnen = ModelledSources(Netwerk);
    ws.Bronvergelijkingen = SourceEquations(ws.Bronnen);
    ws.BronnenGevonden = true;
  }
  ws.AlleenBronnen = ws.Kept;
  // A series' right-hand side is zero but at the sources' equations: only there can it be no
  // finite number.
  const auto finiteAtSources = [&] {
    for (const int32_t e : ws.Bronvergelijkingen)
      if (!IsFinite(RHS[static_cast<size_t>(e)])) return false;
    return true;
  };
  if (!ws.Kept || !finiteAtSources()) ThrowOnFirstNotFinite(Netwerk, N, RHS, modelfout::NotFiniteSource, true);
  TSparseMatrix& factors = ws.Factors;
  int32_t status = SolverOk;
  double change = 0.0;
  bool converged = false;
  for (int32_t pass = 1; pass <= LF9MaxPasses; ++pass) {
    if (pass >= 2) {
      ws.Geschreven.clear();
      TIntegerVector* written = ws.Kept ? &ws.Geschreven : nullptr;
      UpdateElementAdmittances(Netwerk, pass, Motorstatus, GenFactor, LoadFactor, PVFactor, PVpotFactor, Moment,
                               Frequentie, V, Values, ws.Kept ? &ws.BelasteKabels : nullptr, written);
      RegulateTransformerTaps(Netwerk, Uref, V, Moment, Values, written);
      // A single run's row and column lists went with the first pass; the factors know each
      // entry's row.
      if (ws.Kept) {
        if (!TakeWrittenChanges(ws, NNZ))
          ThrowOnNotFiniteEntry(Netwerk, N, NNZ, Values, [&Rows](int32_t e) { return Rows[static_cast<size_t>(e)]; });
      } else
        ThrowOnNotFiniteEntry(Netwerk, N, NNZ, Values,
                              [&factors](int32_t e) { return SparseEntryEquation(factors, e); });
    }
    // From pass 3 the solve, as it writes V, measures how far it moved from the pass before.
    double moved = 0.0;
    double* largest = pass >= 3 ? &moved : nullptr;
    status = ws.Kept ? FactoriseerEnLosBewaardPatroon(factors, N, NNZ, Values, Rows, Cols, RHS, V,
                                                      ws.GewijzigdBekend ? &ws.Gewijzigd : nullptr,
                                                      &ws.Bronvergelijkingen, largest)
                     : FactoriseerEnLosVastPatroon(factors, N, NNZ, Values, Rows, Cols, RHS, V, largest);
    run.Status.Passes = pass;
    // The solve tests every voltage it makes; one that is not a finite number it leaves in V, to
    // be named by its object.
    if (status == SolverNotFinite) ThrowOnFirstNotFinite(Netwerk, N, V, modelfout::NotFiniteVoltage);
    if (status != SolverOk) break;
    if (pass >= 3) {
      change = moved;
      run.Status.LastChange = change;
      if (change < LF9Convergence) {
        converged = true;
        break;
      }
    }
  }
  run.Status.SolverStatus = status;
  if (status != SolverOk) {
    AddLine(run.Errors, SayForm(loadflowmeldingen::Fault, {std::to_string(status)}));
    return false;
  }
  if (ws.Kept) ws.Analysed = NNZ;
  if (!converged) {
    run.Status.Converged = false;
    AddLine(run.Warnings, SayForm(loadflowmeldingen::NotConverged, {FormatFixed(change, 3)}));
  }
  if (!ws.Kept) {
    // The matrix entries and the factorisation's scratch row are done with (the spread only
    // solves): their room goes back before the results take theirs.
    TSparseComplexArray().swap(Values);
    TSparseIntegerArray().swap(Rows);
    TSparseIntegerArray().swap(Cols);
    TIntegerVector().swap(factors.EntrySlot);
    TNodeComplexArray().swap(factors.FactorWork);
  }
  // Without groups to spread the factors and the right-hand side are done with as well, and
  // the bounds are the values: each object's results are finished as they are written and (in a
  // single run) its model freed at once, so the results take the room the model gives back.
  if (!ws.Kept || ws.Spreiding < 0) ws.Spreiding = HasLF9SpreadGroups(Netwerk) ? 1 : 0;
  if (ws.Spreiding == 0) {
    if (!ws.Kept) {
      factors = TSparseMatrix{};
      TNodeComplexArray().swap(RHS);
    }
    if (ws.Kept && ws.Uitvoer == TLF9Uitvoer::Momentwaarden) {
      WriteAndFinishLF9MomentRecords(Netwerk, Motorstatus, V, ws.Uitvoer);
      ws.Rechtstreeks = true;
      ws.Motorstatus = Motorstatus;
    } else {
      WriteAndFinishLF9Results(Netwerk, Motorstatus, V, ws.Kept, ws.Uitvoer);
    }
    return true;
  }
  WriteLF9Results(Netwerk, Motorstatus, V, ws.Uitvoer);
  ClearElementInjections(Netwerk);
  ws.AlleenBronnen = false;
  status = SolveLF9Spread(Netwerk, factors, GenFactor, LoadFactor, Moment, Jaar, RHS, V, ws.Uitvoer);
  if (status != SolverOk) {
    run.Status.SolverStatus = status;
    AddLine(run.Errors, SayForm(loadflowmeldingen::Fault, {std::to_string(status)}));
    return false;
  }
  if (!ws.Kept) factors = TSparseMatrix{};
  FinishLF9Results(Netwerk, ws.Uitvoer);
  return true;
}

// A failed run leaves no quick results, and no conductors named unfed.
void ForgetFailedRun(TNetwerk& Netwerk, TLF9RunStatus& status) {
  FreeAllResults(Netwerk, {bQ9LF});
  status.UnfedNodes.clear();
  status.UnfedElements.clear();
  status.UnfedBranches.clear();
}

}  // namespace loadflow_detail

bool LF9Kern(TNetwerk& Netwerk, bool AlleenDitBlad, double Frequentie, double GeleiderTemperatuur,
             double WarmteWeerstand, int32_t Uref, double GenFactor, double LoadFactor, double PVFactor,
             double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar, int32_t OVstatus,
             double OVFactor, int32_t Motorstatus, TStringList* Errors, TStringList* Warnings,
             TLF9RunStatus* Status) {
  using namespace loadflow_detail;
  TLF9RunStatus local;
  TLF9RunStatus& status = Status != nullptr ? *Status : local;
  status = TLF9RunStatus{};
  bool ok = false;
  try {
    const TModelGuard guard(Netwerk);
    int32_t N = 0;
    BouwGeleidermodel(Netwerk, AlleenDitBlad, ModelElementsLoadFlow, false, WarmteWeerstand, N);
    if (N == 0) return true;  // nothing to calculate
    TRun run{Netwerk, Errors, Warnings, status, Status != nullptr};
    TWorkspace ws;
    ok = RunPasses(run, ws, N, Frequentie, GeleiderTemperatuur, Uref, GenFactor, LoadFactor, PVFactor, PVpotFactor,
                   LaadpuntPotFactor, Moment, Jaar, OVstatus, OVFactor, Motorstatus);
  } catch (const std::exception& e) {
    // Unusable data (a model that gives no admittance) or a failure inside the run: a clear
    // error, never a half result.
    AddLine(Errors, SayForm(loadflowmeldingen::BrokenOff, {e.what()}));
    ok = false;
  }
  if (!ok) ForgetFailedRun(Netwerk, status);
  return ok;
}

// ---- A series of quick runs on one model ----

struct TLF9Reeks::TStaat {
  loadflow_detail::TWorkspace Werk;
  int32_t N = 0;
  bool AlleenDitBlad = false;
  const TSheet* Sheet = nullptr;
  double WarmteWeerstand = 0;
};

TLF9Reeks::TLF9Reeks(TNetwerk& Netwerk) : net_(Netwerk) {}

TLF9Reeks::TLF9Reeks(TNetwerk& Netwerk, TLF9Uitvoer Uitvoer) : net_(Netwerk), uitvoer_(Uitvoer) {}

TLF9Reeks::~TLF9Reeks() { Vergeet(); }

const TNodeComplexArray* TLF9Reeks::Oplossing() const {
  return staat_ != nullptr && staat_->Werk.Rechtstreeks ? &staat_->Werk.V : nullptr;
}

int32_t TLF9Reeks::Motorstatus() const { return staat_ != nullptr ? staat_->Werk.Motorstatus : 1; }

void TLF9Reeks::Vergeet() {
  if (staat_ == nullptr) return;
  staat_.reset();
  VrijGeleidermodel(net_);
}

bool TLF9Reeks::Voorbereid(const TSheet* Sheet, bool AlleenDitBlad, const TCalculationOptions& Options,
                           TStringList* Errors) {
  using namespace loadflow_detail;
  // The model of an earlier moment holds only for the same objects and ratings.
  if (staat_ != nullptr && staat_->AlleenDitBlad == AlleenDitBlad && staat_->Sheet == Sheet &&
      staat_->WarmteWeerstand == Options.Wexa_WarmteWeerstand)
    return true;
  Vergeet();
  try {
    // As a single quick run starts: the sheet's objects marked, the quick results of before
    // freed, the model built.
    if (AlleenDitBlad) MarkSheetObjects(net_, Sheet);
    FreeAllResults(net_, {bQ9LF});
    auto staat = std::make_unique<TStaat>();
    staat->AlleenDitBlad = AlleenDitBlad;
    staat->Sheet = Sheet;
    staat->WarmteWeerstand = Options.Wexa_WarmteWeerstand;
    staat->Werk.Kept = true;
    staat->Werk.Uitvoer = uitvoer_;
    staat_ = std::move(staat);
    ++modelnummer_;
    BouwGeleidermodel(net_, AlleenDitBlad, ModelElementsLoadFlow, false, Options.Wexa_WarmteWeerstand, staat_->N);
  } catch (const std::exception& e) {
    AddLine(Errors, SayForm(loadflowmeldingen::BrokenOff, {e.what()}));
    Vergeet();
    return false;
  }
  return true;
}

bool TLF9Reeks::Bereken(const TSheet* Sheet, bool AlleenDitBlad, int32_t Uref, double GenFactor, double LoadFactor,
                        double PVFactor, double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar,
                        int32_t OVstatus, double OVFactor, int32_t Motorstatus, const TCalculationOptions& Options,
                        TStringList* Errors, TStringList* Warnings, TLF9RunStatus* Status) {
  using namespace loadflow_detail;
  TLF9RunStatus local;
  TLF9RunStatus& status = Status != nullptr ? *Status : local;
  status = TLF9RunStatus{};
  bool ok = false;
  if (Voorbereid(Sheet, AlleenDitBlad, Options, Errors)) {
    if (staat_->N == 0) {
      Vergeet();  // nothing to calculate, as a single run finds again next time
      net_.Resultaten.Include(bQ9LF);
      return true;
    }
    try {
      TRun run{net_, Errors, Warnings, status, Status != nullptr};
      ok = RunPasses(run, staat_->Werk, staat_->N, Options.Frequentie, Options.GeleiderTemperatuur, Uref, GenFactor,
                     LoadFactor, PVFactor, PVpotFactor, LaadpuntPotFactor, Moment, Jaar, OVstatus, OVFactor,
                     Motorstatus);
    } catch (const std::exception& e) {
      AddLine(Errors, SayForm(loadflowmeldingen::BrokenOff, {e.what()}));
      ok = false;
    }
  }
  if (!ok) {
    // Whatever the failure left in the model goes with it: the next moment starts afresh.
    Vergeet();
    ForgetFailedRun(net_, status);
    return false;
  }
  net_.Resultaten.Include(bQ9LF);
  return true;
}

bool IsUnsupportedVectorGroup(const TTrafo& Trafo) {
  if (Trafo.TrafoType == nullptr) return false;
  const TSchakeling s1 = Trafo.TrafoType->Schak1;
  const TSchakeling s2 = Trafo.TrafoType->Schak2;
  const int32_t klok = Trafo.TrafoType->Klok;
  const auto in = [klok](std::initializer_list<int32_t> clocks) {
    return std::find(clocks.begin(), clocks.end(), klok) != clocks.end();
  };
  bool supported = false;
  switch (s1) {
    case sZ:
    case sZN: supported = false; break;
    case sD: supported = s2 != sD; break;
    case sY:
    case sYN:
      switch (s2) {
        case sD: supported = in({5, 11}); break;
        case sY:
        case sYN: supported = in({0, 6}); break;
        case sZ:
        case sZN: supported = in({5, 7, 11}); break;
        case sGeen: supported = true; break;
      }
      break;
    case sGeen: supported = true; break;
  }
  return !supported;
}

bool FindUnsupportedTransformerVectorGroups(const TNetwerk& Netwerk, std::string& Message) {
  std::vector<std::string> texts;
  for (const TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) != tkTrafo || IsBranchDeleted(branch)) continue;
    const auto& t = static_cast<const TTrafo&>(*branch);
    if (!IsUnsupportedVectorGroup(t)) continue;
    std::string text = VectorGroupText(t.TrafoType->Schak1, t.TrafoType->Schak2, t.TrafoType->Klok);
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
  }
  Message.clear();
  if (texts.empty()) return false;
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : ", ") + t;
  if (texts.size() == 1)
    Message = SayForm(loadflowmeldingen::VectorGroupNotSupported, {joined});
  else
    Message = SayForm(loadflowmeldingen::VectorGroupsNotSupported, {joined});
  return true;
}

void MarkSheetObjects(TNetwerk& Netwerk, const TSheet* Sheet) {
  DetermineConductorIslandsFrom(Netwerk, Sheet);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    node->LLBool[1] = !IsNodeInConductorIsland(*node, false);
    for (TElement* element : node->ElementLijst)
      if (element != nullptr) element->LLBool[1] = !IsElementInConductorIsland(*element, false);
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (branch == nullptr) continue;
    branch->LLBool[1] = !IsBranchInConductorIsland(*branch, false);
    if (!branch->LLBool[1]) continue;
    if (branch->FirstKnoop != nullptr) branch->FirstKnoop->LLBool[1] = true;
    if (branch->SecKnoop != nullptr) branch->SecKnoop->LLBool[1] = true;
  }
  for (TSecundair* s : Netwerk.SecundairLijst)
    if (s != nullptr) s->LLBool[1] = !IsSecondaryInConductorIsland(s);
}

bool BerekenLF9(TNetwerk& Netwerk, const TSheet* Sheet, TLF9Control Control, TCalculationOptions Options,
                TStringList* Errors, TStringList* Warnings, TLF9RunStatus* Status) {
  using namespace loadflow_detail;
  const int32_t m = Control.BelastingOpgaveWijze;
  if (m == 1 || m == 2) {
    bool vrij = false, vrijVarierend = false, tijd = false, tijdVarierend = false;
    int32_t minItems = -1, maxItems = 0;
    const bool combinable = CheckLoadFlowProfiles(Netwerk, vrij, vrijVarierend, tijd, tijdVarierend, minItems, maxItems);
    const char* problem = nullptr;
    if (!combinable)
      problem = "Tijdgelerateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.";
    else if (tijdVarierend && m != 1)
      problem = "De profieltijd is niet opgegeven.";
    else if (vrijVarierend && m != 2)
      problem = "Het profielitem is niet opgegeven.";
    else if (vrijVarierend && Control.PatroonItem > minItems)
      problem = "Het profielitem is te groot.";
    if (problem != nullptr) {
      AddLine(Errors, SayForm(loadflowmeldingen::ProfileProblem, {problem}));
      return false;
    }
  }
  std::string message;
  if (FindUnsupportedTransformerVectorGroups(Netwerk, message)) AddLine(Warnings, message);
  if (Control.AlleenDitBlad) MarkSheetObjects(Netwerk, Sheet);
  FreeAllResults(Netwerk, {bQ9LF});

  double GenFactor = 0, LoadFactor = 0, PVFactor = 0, Moment = 0;
  switch (m) {
    case 0:
      GenFactor = Control.OpwekkingSchalingsPercentage / 100.0;
      LoadFactor = Control.BelastingSchalingsPercentage / 100.0;
      PVFactor = Control.PVSchalingsPercentage / 100.0;
      break;
    case 1:
      GenFactor = LoadFactor = PVFactor = 1.0;
      Moment = Control.PatroonTijd;
      break;
    case 2:
      GenFactor = LoadFactor = PVFactor = 1.0;
      Moment = Control.PatroonItem;
      break;
    default:
      break;
  }
  TLF9RunStatus local;
  TLF9RunStatus& status = Status != nullptr ? *Status : local;
  if (!LF9Kern(Netwerk, Control.AlleenDitBlad, Options.Frequentie, Options.GeleiderTemperatuur,
               Options.Wexa_WarmteWeerstand, Control.Uref, GenFactor, LoadFactor, PVFactor,
               Control.PVpotentieelSchalingsPercentage / 100.0, Control.LaadpuntpotentieelSchalingsPercentage / 100.0,
               Moment, Control.Jaar, Control.OVstatus, Control.OVSchalingsPercentage / 100.0, Control.Motorstatus,
               Errors, Warnings, &status))
    return false;

  // The run's results become the full results; a second copy would double the memory of the
  // largest thing a run leaves behind.
  MoveQuickLF9Results(Netwerk);
  delete Netwerk.LF9Result;
  Netwerk.LF9Result = new TLF9NetwerkResult();
  Netwerk.LF9Result->Control = Control;
  Netwerk.LF9Result->CalculationOptions = Options;
  Netwerk.Resultaten.Include(b9LF);

  ClearResultColours(Netwerk, b9LF);
  DetermineConductorIslands(Netwerk);
  MarkUnfed(status.UnfedNodes);
  MarkUnfed(status.UnfedElements);
  MarkUnfed(status.UnfedBranches);
  ColourConductorIslands(Netwerk, b9LF);
  ColourLF9Results(Netwerk, Control.Ushow);
  return true;
}

bool BerekenQuickLF9(TNetwerk& Netwerk, const TSheet* Sheet, bool AlleenDitBlad, int32_t Uref, double GenFactor,
                     double LoadFactor, double PVFactor, double PVpotFactor, double LaadpuntPotFactor, double Moment,
                     int32_t Jaar, int32_t OVstatus, double OVFactor, int32_t Motorstatus,
                     TCalculationOptions Options, TStringList* Errors, TStringList* Warnings,
                     TLF9RunStatus* Status) {
  if (AlleenDitBlad) MarkSheetObjects(Netwerk, Sheet);
  FreeAllResults(Netwerk, {bQ9LF});
  const bool ok = LF9Kern(Netwerk, AlleenDitBlad, Options.Frequentie, Options.GeleiderTemperatuur,
                          Options.Wexa_WarmteWeerstand, Uref, GenFactor, LoadFactor, PVFactor, PVpotFactor,
                          LaadpuntPotFactor, Moment, Jaar, OVstatus, OVFactor, Motorstatus, Errors, Warnings, Status);
  if (ok) Netwerk.Resultaten.Include(bQ9LF);
  return ok;
}

std::vector<TMessageForm> LoadFlowErrorForms() {
  using namespace loadflowmeldingen;
  return {MatrixFault, Fault, BrokenOff, ProfileProblem};
}

std::vector<TMessageForm> LoadFlowWarningForms() {
  using namespace loadflowmeldingen;
  return {NotConverged, ThreeWindingNotCalculated, VectorGroupNotSupported, VectorGroupsNotSupported};
}

}  // namespace wexa
