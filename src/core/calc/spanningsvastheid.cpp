/*
 * Computes how far voltages move when a test load is added, and the impedance seen by that load.
 * RunVoltageStiffness runs a load flow first, because its phasors give the operating point and the
 * angle of the test currents, then calls SpanningsvastheidKern and finally colours and counts the
 * outcome. The kernel builds the conductor model, factorises its admittance matrix once and lets
 * TEngine walk over the nodes and house connections. Every test is a solve against those shared
 * factors that overwrites dU, so results must be taken from dU before the next solve.
 */
#include "core/calc/spanningsvastheid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "core/calc/lfassemblage.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/rekenselectie.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/sparselu.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace spanningsvastheid_detail {

// Releases the conductor model on every way out of the kernel, including an exception. It is
// created before the model is built, so a build that throws halfway is also cleaned up.
struct TModelGuard {
  TNetwerk& Netwerk;
  ~TModelGuard() { VrijGeleidermodel(Netwerk); }
};

void AddLine(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

// The load-flow phasor (the value entry) of a voltage.
TComplex Phasor(const TLF9Waarde& v) { return v[0]; }

// A test place: its equations, nominal voltage (kV) and load-flow voltages.
struct TPlace {
  // Nothing here is owned. K points into the conductor model and is valid only while that model
  // exists; Slot is the address of the object's own result pointer, so that ResultOf can allocate
  // into it.
  TKardonObject* Object = nullptr;
  const T9Integer* K = nullptr;
  double Unom = 0;
  const TLF9KnoopResult* LF = nullptr;
  TSpanningsVastheidKnoopResult** Slot = nullptr;
};

// Fills p only if the object has both model equations and a load-flow result; otherwise it returns
// false and p stays unchanged. A house connection is measured at the node behind it, with the
// load-flow voltages of that point, but takes its nominal voltage from the network node it hangs
// on.
bool PlaceOf(TKardonObject* o, TPlace& p) {
  if (GetObjectKindCode(o) == okKnooppunt) {
    auto* node = static_cast<TKnooppunt*>(o);
    const TWexa9Node* m = NodeModel(node);
    if (m == nullptr || node->QuickLF9Result == nullptr || !node->Resultaten.Contains(bQ9LF)) return false;
    p = {node, &m->K, node->Unom, node->QuickLF9Result, &node->SpanningsVastheidResult};
    return true;
  }
  if (GetObjectKindCode(o) == okElement && GetElementKindCode(static_cast<TElement*>(o)) == ekAansluiting) {
    auto* a = static_cast<TAansluiting*>(o);
    const TWexa9Element* m = ElementModel(a);
    if (m == nullptr || m->NodeAchter == nullptr || a->QuickLF9Result == nullptr ||
        a->QuickLF9Result->Uachter == nullptr || !a->Resultaten.Contains(bQ9LF) || a->Knooppunt == nullptr)
      return false;
    p = {a, &m->NodeAchter->K, a->Knooppunt->Unom, a->QuickLF9Result->Uachter, &a->SpanningsVastheidResult};
    return true;
  }
  return false;
}

// Allocates the result at first use and reuses it afterwards, so a reference obtained earlier in a
// test stays valid when Spread visits the same object again.
TSpanningsVastheidKnoopResult& ResultOf(const TPlace& p) {
  if (*p.Slot == nullptr) *p.Slot = new TSpanningsVastheidKnoopResult();
  p.Object->Resultaten.Include(bSV);
  return **p.Slot;
}

// Equation numbers start at 1. A conductor without an equation has number 0 or lower and counts as
// having no voltage change.
TComplex At(const TNodeComplexArray& V, int32_t e) { return e >= 1 ? V.at(static_cast<size_t>(e)) : ComplexZero; }

// The change of a voltage's magnitude: |U + dU| - |U|.
double Change(TComplex U, TComplex dU) { return GetComplexModulus(U + dU) - GetComplexModulus(U); }

// State of one kernel run. Status keeps the first solver error and ends the walk in Run; Rhs and
// dU are reused by successive tests. The network and the request are held by reference and must
// outlive the engine.
struct TEngine {
  TNetwerk& Netwerk;
  const TStiffnessRequest& R;
  TSparseMatrix Factors;
  int32_t N = 0;
  int32_t Status = 0;
  TNodeComplexArray Rhs, dU;
  bool Asym = false, Sym = false;
  int32_t Phase = 1;

  // dU for the test current of `Amps` from conductor a to conductor b at the place.
  TComplex Solve(const TPlace& p, int32_t a, int32_t b, TComplex current) {
    // One extra entry because equations are numbered from 1; entry 0 stays unused. The vector is
    // cleared each time so that no current of the previous test remains.
    Rhs.assign(static_cast<size_t>(N) + 1, ComplexZero);
    // A load draws its current out of conductor a and returns it into conductor b. Indices 1 to 3
    // are the phases and 4 is the neutral; a conductor without an equation gets no entry.
    const int32_t ea = (*p.K)[a], eb = (*p.K)[b];
    if (ea >= 1) Rhs[static_cast<size_t>(ea)] -= current;
    if (eb >= 1) Rhs[static_cast<size_t>(eb)] += current;
    const int32_t s = SparseSolveLU(Factors, Rhs, dU);
    if (s != SolverOk && Status == 0) Status = s;
    return -current;  // the current injected at conductor a
  }

  // The spread of the single object's test over every node with a load-flow result.
  template <class Fill>
  void Spread(Fill fill) {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      TPlace q;
      if (node != nullptr && PlaceOf(node, q)) fill(q, ResultOf(q));
    }
  }

  const TLF9Waarde& PhaseNeutral(const TLF9KnoopResult& U, int32_t p) const {
    return p == 1 ? U.Uan : p == 2 ? U.Ubn : U.Ucn;
  }

  // Runs the asymmetric and symmetric tests at one place, as far as requested. The result is reset
  // first, after which each part fills its own fields. With a single object the dips are also
  // spread over the nodes, but the max fields and impedances are written only at the tested place.
  void Test(const TPlace& p) {
    p.Object->Storingen[bSV] = 1;
    const bool single = R.SingleObject != nullptr;
    TSpanningsVastheidKnoopResult& r = ResultOf(p);
    r = TSpanningsVastheidKnoopResult{};
    if (Asym) {
      // From kW and kvar to VA. The current follows from the nominal phase voltage, not the
      // calculated one: 1 kW at 0.4 kV is 1000 / 230.9 = 4.33 A.
      const TComplex S{R.Pasym * 1000.0, R.Qasym * 1000.0};
      const double Uph = p.Unom * 1000.0 / std::numbers::sqrt3;
      const TComplex I0 = ConjugateComplex(S / Uph);
      const double theta = GetComplexArgument(Phasor(PhaseNeutral(*p.LF, Phase)));
      // Turns the current by the angle of the actual phase-to-neutral voltage, so that the ratio
      // of P to Q holds relative to the voltage at this place and not to the reference axis.
      const TComplex I = I0 * ComputeComplexExp({0.0, theta});
      const TComplex injected = Solve(p, Phase, 4, I);
      const auto fill = [this](const TPlace& q, TSpanningsVastheidKnoopResult& x) {
        // The neutral moves as well, so its change is subtracted from that of each phase before
        // the magnitudes are compared.
        const TComplex dN = At(dU, (*q.K)[4]);
        x.dUL1N = Change(Phasor(q.LF->Uan), At(dU, (*q.K)[1]) - dN);
        x.dUL2N = Change(Phasor(q.LF->Ubn), At(dU, (*q.K)[2]) - dN);
        x.dUL3N = Change(Phasor(q.LF->Ucn), At(dU, (*q.K)[3]) - dN);
        x.UN = GetComplexModulus(dN);
      };
      fill(p, r);
      r.dUL1Nmax = r.dUL1N;
      r.dUL2Nmax = r.dUL2N;
      r.dUL3Nmax = r.dUL3N;
      r.UNmax = r.UN;
      // Voltage change over the injected current. Solve returns the current with a minus sign, so
      // a drop gives a positive value: -2 V over -10 A is 0.2 ohm.
      r.Zcircuit = (At(dU, (*p.K)[Phase]) - At(dU, (*p.K)[4])) / injected;
      if (single) Spread(fill);
    }
    if (Sym) {
      const TComplex S{R.Psym * 1000.0, R.Qsym * 1000.0};
      // Line current of a balanced three-phase load with this total power: 10 kW at 0.4 kV gives
      // 10000 / (1.732 * 400) = 14.4 A. That current is applied between two phases at a time.
      const TComplex I0 = ConjugateComplex(S / (std::numbers::sqrt3 * p.Unom * 1000.0));
      // Each row ties a phase pair to its load-flow voltage and to the result fields it fills, so
      // one loop body can handle the three tests. The conductor order must match the voltage: Uac
      // belongs to 1 and 3, not 3 and 1.
      const struct {
        int32_t a, b;
        TLF9Waarde TLF9KnoopResult::*U;
        double TSpanningsVastheidKnoopResult::*max;
        double TSpanningsVastheidKnoopResult::*plain;
        TComplex TSpanningsVastheidKnoopResult::*Z;
      } pairs[3] = {
          {1, 2, &TLF9KnoopResult::Uab, &TSpanningsVastheidKnoopResult::dUL1L2max,
           &TSpanningsVastheidKnoopResult::dUL1L2, &TSpanningsVastheidKnoopResult::ZL1L2},
          {1, 3, &TLF9KnoopResult::Uac, &TSpanningsVastheidKnoopResult::dUL1L3max,
           &TSpanningsVastheidKnoopResult::dUL1L3, &TSpanningsVastheidKnoopResult::ZL1L3},
          {2, 3, &TLF9KnoopResult::Ubc, &TSpanningsVastheidKnoopResult::dUL2L3max,
           &TSpanningsVastheidKnoopResult::dUL2L3, &TSpanningsVastheidKnoopResult::ZL2L3},
      };
      // The dips, the impedance and the spread of a pair must be finished within its own pass,
      // since the next Solve replaces dU.
      for (const auto& pr : pairs) {
        const TComplex I = I0 * ComputeComplexExp({0.0, GetComplexArgument(Phasor((*p.LF).*pr.U))});
        const TComplex injected = Solve(p, pr.a, pr.b, I);
        const auto fill = [&](const TPlace& q, TSpanningsVastheidKnoopResult& x) {
          x.*pr.plain = Change(Phasor((*q.LF).*pr.U), At(dU, (*q.K)[pr.a]) - At(dU, (*q.K)[pr.b]));
        };
        fill(p, r);
        r.*pr.max = r.*pr.plain;
        r.*pr.Z = (At(dU, (*p.K)[pr.a]) - At(dU, (*p.K)[pr.b])) / injected;
        if (single) Spread(fill);
      }
      // Each pair impedance is the sum of two phase impedances, and these combinations solve for
      // the single ones. With L1L2 = 0.5, L2L3 = 0.6 and L1L3 = 0.7 ohm, L1 becomes (0.5 - 0.6 +
      // 0.7) / 2 = 0.3, L2 0.2 and L3 0.4.
      r.ZL1 = (r.ZL1L2 - r.ZL2L3 + r.ZL1L3) / 2.0;
      r.ZL2 = (r.ZL2L3 - r.ZL1L3 + r.ZL1L2) / 2.0;
      r.ZL3 = (r.ZL1L3 - r.ZL1L2 + r.ZL2L3) / 2.0;
    }
    if (R.Progress != nullptr) R.Progress->StepIt();
  }

  // Also fills p for the caller. A single object is accepted on identity alone, before the
  // voltage, island and selection checks, which apply only to a run over many places.
  bool IsTestPlace(TKardonObject* o, bool node, TPlace& p) {
    if (!PlaceOf(o, p)) return false;
    if (R.SingleObject != nullptr) return o == R.SingleObject;
    // Nodes must be below 1 kV. The negated comparison also rejects a nominal voltage that is not
    // a number.
    if (node && !(p.Unom < 1.0)) return false;
    const bool island = node ? IsNodeInConductorIsland(static_cast<TKnooppunt&>(*o), true)
                             : IsElementInConductorIsland(static_cast<TElement&>(*o), true);
    return !island && PassesCalculationSelection(o, R.Sheet, R.Welke);
  }

  void Run() {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr) continue;
      TPlace p;
      if (IsTestPlace(node, true, p)) Test(p);
      for (TElement* e : node->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting && IsTestPlace(e, false, p)) Test(p);
      // Checked once per node, after its house connections. Cancelling leaves Status at 0, so the
      // kernel still reports success with the places tested so far.
      if (Status != 0 || RunCancelled(R.Progress)) return;
    }
  }
};

}  // namespace spanningsvastheid_detail

bool SpanningsvastheidKern(TNetwerk& Netwerk, const TStiffnessRequest& Request, TStringList* Errors) {
  using namespace spanningsvastheid_detail;
  TEngine e{Netwerk, Request};
  // A test with zero active and reactive power is skipped altogether.
  e.Asym = Request.Pasym != 0.0 || Request.Qasym != 0.0;
  e.Sym = Request.Psym != 0.0 || Request.Qsym != 0.0;
  e.Phase = std::clamp(Request.Phase, 1, 3);
  try {
    const TModelGuard guard{Netwerk};
    BouwGeleidermodel(Netwerk, false, ModelElementsVoltageStiffness, false, Request.WarmteWeerstand, e.N);
    // A model without equations has nothing to test and is no error.
    if (e.N == 0) return true;
    TSparseComplexArray values;
    TSparseIntegerArray rows, cols;
    int32_t nnz = 0;
    AssembleAdmittanceMatrixForStudies(Netwerk, e.N, 1, Request.Frequency, Request.Temperature, Request.Temperature,
                                       false, false, false, true, false, values, rows, cols, nnz);
    // The steps depend on one another: factorising needs a prepared matrix and solving needs the
    // factors, so the first failure skips the rest and its code is reported below.
    e.Status = PrepareSparseMatrix(e.Factors, e.N, nnz, values, rows, cols);
    if (e.Status == SolverOk) e.Status = SparseFactoriseLU(e.Factors);
    if (e.Status == SolverOk) e.Run();
  } catch (const std::exception& x) {
    AddLine(Errors, Vertaal("! Spanningsvastheid:") + " " + x.what());
    return false;
  }
  if (e.Status != 0) {
    AddLine(Errors, Vertaal("! Spanningsvastheid: Fout") + " " + std::to_string(e.Status));
    return false;
  }
  return true;
}

// Supplies the length of the progress bar. It needs the load-flow results and the conductor
// islands to be up to date, because it tests both.
int32_t CountStiffnessLocations(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke) {
  int32_t n = 0;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr || !IsLowVoltageNode(node)) continue;
    const auto counts = [&](TKardonObject* o, bool island) {
      return o->Resultaten.Contains(bQ9LF) && !island && PassesCalculationSelection(o, Sheet, Welke);
    };
    if (counts(node, IsNodeInConductorIsland(*node, true))) ++n;
    for (TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && counts(e, IsElementInConductorIsland(*e, true))) ++n;
  }
  return n;
}

// The set index s is used unchecked on the option arrays; RunVoltageStiffness has already confined
// it to 1..3.
TStiffnessCounts ColourAndCountStiffnessResults(TNetwerk& Netwerk, int32_t s, const TCalculationOptions& O) {
  TStiffnessCounts n;
  const TColor alert = ProgramOptions != nullptr ? ProgramOptions->AlertKleur : TColor{};
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  const auto judge = [&](TKardonObject& o, const TSpanningsVastheidKnoopResult& r, double Unom, int32_t& count) {
    // A limit of 0 switches its check off, here and for the dips. For the three-phase impedance
    // the worst phase decides.
    const double zasym = O.SV_MaxImpedantieasym[s], zsym = O.SV_MaxImpedantiesym[s];
    if (zasym > 0.0 && GetComplexModulus(r.Zcircuit) > zasym)
      o.ResultKleuren[bSV] = alert;
    else if (zsym > 0.0 &&
             std::max({GetComplexModulus(r.ZL1), GetComplexModulus(r.ZL2), GetComplexModulus(r.ZL3)}) > zsym)
      o.ResultKleuren[bSV] = alert;
    const auto largest = [](double a, double b, double c) {
      return std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    };
    // Dips become percentages of the nominal voltage, phase or line. At 0.4 kV a 9.24 V phase dip
    // is 9.24 / 230.9 = 4 percent, and an 8 V line dip is 2 percent. The absolute value makes a
    // rise count as much as a drop.
    const double dipAsym = largest(r.dUL1N, r.dUL2N, r.dUL3N) / (Unom * 1000.0 / std::numbers::sqrt3) * 100.0;
    const double dipSym = largest(r.dUL1L2, r.dUL1L3, r.dUL2L3) / (Unom * 1000.0) * 100.0;
    // Comes after the impedance check, so the high colour replaces the alert colour when both
    // limits are exceeded. An impedance over its limit alone colours the object but is not
    // counted.
    if ((O.SV_MaxDipasym[s] > 0.0 && dipAsym > O.SV_MaxDipasym[s]) ||
        (O.SV_MaxDipsym[s] > 0.0 && dipSym > O.SV_MaxDipsym[s])) {
      o.ResultKleuren[bSV] = high;
      ++count;
    }
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (IsLowVoltageNode(node) && node->Resultaten.Contains(bSV) && node->SpanningsVastheidResult != nullptr)
      judge(*node, *node->SpanningsVastheidResult, node->Unom, n.Nodes);
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || !e->Resultaten.Contains(bSV)) continue;
      auto& a = static_cast<TAansluiting&>(*e);
      if (a.SpanningsVastheidResult != nullptr) judge(a, *a.SpanningsVastheidResult, node->Unom, n.HouseConnections);
    }
  }
  return n;
}

bool RunVoltageStiffness(TNetwerk& Netwerk, const TSheet* Sheet, TSVControl Control, TCalculationOptions Options,
                         TStringList* Errors, TStringList* Warnings, TRunProgress* Progress) {
  using namespace spanningsvastheid_detail;
  std::string message;
  // An unsupported vector group only produces a warning; the calculation goes on.
  if (FindUnsupportedTransformerVectorGroups(Netwerk, message)) AddLine(Warnings, message);
  const bool single = Control.SingleNodeKardonObject != nullptr;
  // A single-object run goes without progress reporting, and so also without cancelling through
  // it.
  TRunProgress* progress = single ? nullptr : Progress;
  const int32_t s = Control.Setje;
  // Must come before the options are indexed with s. Earlier results are freed only after this
  // check, so an unknown set leaves them in place.
  if (s < 1 || s > 3) {
    AddLine(Errors, Vertaal("Onbekende set van de spanningsvastheid:") + " " + std::to_string(s));
    return false;
  }
  ClearFaultMarksOfCalculation(Netwerk, bSV);
  FreeAllResults(Netwerk, {bSV});  // a new run replaces the results of the one before
  if (progress != nullptr) progress->SetProgress(Vertaal("Voorbereiden..."), 0, 1);
  // The test loads come on top of the network at no load, whatever the load-flow dialog holds:
  // every factor 0, motors running, no public lighting, the average source voltage.
  if (!BerekenQuickLF9(Netwerk, Sheet, false, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0, 1, Options, Errors))
    return false;
  if (progress != nullptr) {
    progress->StepIt();
    if (progress->Cancelled()) return false;
  }
  // The island state is used by the count, by the kernel's choice of places and by the colouring,
  // so it is determined before them.
  DetermineConductorIslands(Netwerk);
  if (progress != nullptr)
    progress->SetProgress(Vertaal("Berekenen..."), 0, CountStiffnessLocations(Netwerk, Sheet, Control.Welke));
  const bool asym = Control.Soort == sbSVa || Control.Soort == sbSVas;
  const bool sym = Control.Soort == sbSVs || Control.Soort == sbSVas;
  TStiffnessRequest r;
  r.Sheet = Sheet;
  r.Progress = progress;
  r.Welke = Control.Welke;
  r.SingleObject = Control.SingleNodeKardonObject;
  // A kind of test that was not chosen gets zero power, which is how the kernel knows to skip it.
  r.Pasym = asym ? Options.SV_Pasym[s] : 0.0;
  r.Qasym = asym ? Options.SV_Qasym[s] : 0.0;
  r.Psym = sym ? Options.SV_Psym[s] : 0.0;
  r.Qsym = sym ? Options.SV_Qsym[s] : 0.0;
  r.Phase = Options.SV_Faseasym[s];
  r.WarmteWeerstand = Options.Wexa_WarmteWeerstand;
  r.Temperature = Options.GeleiderTemperatuur;
  r.Frequency = Options.Frequentie;
  // A failure can come after some places were already tested; their partial results are removed.
  if (!SpanningsvastheidKern(Netwerk, r, Errors)) {
    FreeAllResults(Netwerk, {bSV});
    return false;
  }
  // Clearing has to precede the two colouring steps, or it would wipe their colours.
  ClearResultColours(Netwerk, bSV);
  ColourConductorIslands(Netwerk, bSV);
  const TStiffnessCounts n = ColourAndCountStiffnessResults(Netwerk, s, Options);
  Netwerk.Resultaten.Include(bSV);
  // Judged by the loads and not by the chosen kind: if both tests were asked for but the symmetric
  // load is zero, the network is marked as asymmetric only.
  const bool asymRan = r.Pasym != 0.0 || r.Qasym != 0.0, symRan = r.Psym != 0.0 || r.Qsym != 0.0;
  Netwerk.SVSubResultaat = asymRan && symRan ? sbSVas : asymRan ? sbSVa : symRan ? sbSVs : sbGeen;
  // The network owns this record, so the old one is deleted before a copy of the control and
  // options of this run takes its place.
  delete Netwerk.SVResult;
  Netwerk.SVResult = new TSVNetwerkResult{Control, Options};
  if (n.Nodes > 0)
    AddLine(Warnings, FormatObjectCountPhrase(okKnooppunt, n.Nodes, "hebben") + " " + Vertaal("een probleem."));
  if (n.HouseConnections > 0)
    AddLine(Warnings,
            FormatElementCountPhrase(ekAansluiting, n.HouseConnections, "hebben") + " " + Vertaal("een probleem."));
  return true;
}

}  // namespace wexa
