/*
 * Computes, for each low-voltage source with a switching frequency, how far its switching shifts
 * the voltages, and adds the severities up at the source and at the nodes. RunFlicker drives the
 * sequence: clear old results, run the quick load flow, determine the conductor islands, then
 * ComputeFlicker and the colouring. ComputeFlicker factorises the admittance matrix once and
 * reuses the factors per switching case: an injection function fills the right-hand side, the
 * solve gives voltage changes, and ChangeAt and Severity turn these into results. Sources and
 * nodes share the result kind bFl, and the sums rely on results having been cleared beforehand.
 */
#include "core/calc/flikker.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "core/calc/lfassemblage.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace flikker_detail {

// Declared before the model is built, so VrijGeleidermodel runs on every way out of the try block:
// the early return for an empty model, the normal end and an exception, including one thrown
// during the build.
struct TFlickerModelGuard {
  TNetwerk& network;
  ~TFlickerModelGuard() { VrijGeleidermodel(network); }
};

void AddFlickerLine(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

TComplex PrePhasor(const TLF9Waarde& v) { return v[0]; }

// The current leaves equation ex and enters ey. An index of 0 or beyond the vector is skipped on
// its own, so the other end still receives its share.
void Inject(TNodeComplexArray& v, int32_t ex, int32_t ey, TComplex I) {
  if (ex >= 1 && static_cast<size_t>(ex) < v.size()) v[static_cast<size_t>(ex)] -= I;
  if (ey >= 1 && static_cast<size_t>(ey) < v.size()) v[static_cast<size_t>(ey)] += I;
}

// A power (MW, Mvar) drawn at the pair x-y (conductors 1..4), its current aligned with the
// pre-switching phasor; delivered power reverses the signs.
void InjectPower(TNodeComplexArray& v, const T9Integer& K, int32_t x, int32_t y, TComplex S, TComplex U0, double Unom,
                 bool delivered) {
  // A zero part stops here, before the division by the reference voltage.
  if (AreComplexEqual(S, ComplexZero)) return;
  // Unom is in kV, so Uref is in MV and MW divided by MV gives ampere: 0.001 MW phase to neutral
  // at 0.4 kV is 0.001 / 0.000231 = 4.33 A.
  const double Uref = y == 4 ? Unom / std::numbers::sqrt3 / 1000.0 : Unom / 1000.0;
  // The conjugate gives the current for a voltage at angle zero; the exponential turns it to the
  // angle of U0. Only that angle is used: the magnitude follows from the nominal voltage.
  TComplex I = ConjugateComplex(S / Uref) * ComputeComplexExp({0.0, GetComplexArgument(U0)});
  if (delivered) I = -I;
  Inject(v, K[x], K[y], I);
}

// Works for any record with these twelve fields, so loads and both parts of a house connection
// share it. Each conductor pair must go with the phasor of that same pair, in the same direction,
// or the current gets the wrong angle.
template <class Record>
void InjectSixParts(TNodeComplexArray& v, const T9Integer& K, const Record& r, const TLF9KnoopResult& U, double Unom,
                    bool delivered) {
  InjectPower(v, K, 1, 4, {r.Pa, r.Qa}, PrePhasor(U.Uan), Unom, delivered);
  InjectPower(v, K, 2, 4, {r.Pb, r.Qb}, PrePhasor(U.Ubn), Unom, delivered);
  InjectPower(v, K, 3, 4, {r.Pc, r.Qc}, PrePhasor(U.Ucn), Unom, delivered);
  InjectPower(v, K, 1, 2, {r.Pab, r.Qab}, PrePhasor(U.Uab), Unom, delivered);
  InjectPower(v, K, 1, 3, {r.Pac, r.Qac}, PrePhasor(U.Uac), Unom, delivered);
  InjectPower(v, K, 2, 3, {r.Pbc, r.Qbc}, PrePhasor(U.Ubc), Unom, delivered);
}

void Zero(TNodeComplexArray& v) { std::fill(v.begin(), v.end(), ComplexZero); }

double NodeUnom(const TElement& e) { return e.Knooppunt != nullptr ? e.Knooppunt->Unom : 0.0; }

// The larger in magnitude, the first on a tie.
double Larger(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The changes at a place: the largest phase-neutral and phase-phase change (V) and d (%).
struct TChange {
  double pn = 0, pp = 0, d = 0;
};

// K maps conductors 1..4 to model equations, U0 holds the voltages before switching and dV the
// solved change per equation. The signs survive: a drop comes out negative.
TChange ChangeAt(const T9Integer& K, const TLF9KnoopResult& U0, const TNodeComplexArray& dV, double Unom) {
  // A conductor without an equation in the model counts as unchanged.
  const auto at = [&](int32_t c) {
    const int32_t e = K[c];
    return e >= 1 && static_cast<size_t>(e) < dV.size() ? dV[static_cast<size_t>(e)] : ComplexZero;
  };
  const auto change = [&](const TLF9Waarde& u, int32_t x, int32_t y) {
    const TComplex u0 = PrePhasor(u);
    // The difference of the moduli, not the modulus of the difference: on 230 V a change of -2.3 V
    // in phase gives -2.3 V, while 2.3 V at right angles gives only about 0.01 V.
    return GetComplexModulus(u0 + (at(x) - at(y))) - GetComplexModulus(u0);
  };
  TChange c;
  c.pn = Larger(Larger(change(U0.Uan, 1, 4), change(U0.Ubn, 2, 4)), change(U0.Ucn, 3, 4));
  c.pp = Larger(Larger(change(U0.Uab, 1, 2), change(U0.Uac, 1, 3)), change(U0.Ubc, 2, 3));
  // Each change is taken against its own nominal voltage before comparing. At 0.4 kV, -6.93 V
  // phase to neutral is about -3.0 % of 230.9 V and -8 V phase to phase is -2.0 % of 400 V, so d
  // becomes -3.0.
  c.d = Larger(c.pn / (Unom * 1000.0 / std::numbers::sqrt3) * 100.0, c.pp / (Unom * 1000.0) * 100.0);
  return c;
}

// The absolute value makes a rise count as much as a drop. With r = 1 and d = -3 the result is
// 1.02 cubed, about 1.06.
double Severity(double r, double d) { return r * std::pow(0.34 * std::fabs(d), 3.0); }

bool IsLowVoltage(const TKnooppunt& node) { return node.Unom < 1.0; }

}  // namespace flikker_detail

// Only a house connection has a case 2. The zero returned for a missing case or an absent part
// makes ComputeFlicker skip it.
double GetFlickerSwitchingFrequency(const TElement& e, int32_t c) {
  switch (GetElementKindCode(&e)) {
    case ekASynMot: return c == 1 ? static_cast<const TASynMot&>(e).InschakelFrequentie : 0.0;
    case ekBelasting: return c == 1 ? static_cast<const TBelasting&>(e).InschakelFrequentie : 0.0;
    case ekAansluiting: {
      const auto& a = static_cast<const TAansluiting&>(e);
      if (c == 1) return a.Belasting.Aanwezig ? a.Belasting.InschakelFrequentie : 0.0;
      if (c == 2) return a.Opwekking.Aanwezig ? a.Opwekking.InschakelFrequentie : 0.0;
      return 0.0;
    }
    default: return 0.0;
  }
}

void AddLoadSwitchingCurrents(const TBelasting& load, TNodeComplexArray& v) {
  using namespace flikker_detail;
  // Zeroing comes before the checks, so a load without model or voltages leaves an all-zero vector
  // rather than the previous source's currents.
  Zero(v);
  const TWexa9Element* m = ElementModel(&load);
  if (m == nullptr || load.QuickLF9Result == nullptr || load.QuickLF9Result->U == nullptr) return;
  InjectSixParts(v, m->K, load, *load.QuickLF9Result->U, NodeUnom(load), false);
}

void AddMotorStartCurrents(const TASynMot& motor, TNodeComplexArray& v) {
  using namespace flikker_detail;
  Zero(v);
  const TWexa9Element* m = ElementModel(&motor);
  const TASynMotType* y = motor.AsynMotType;
  if (m == nullptr || y == nullptr || motor.QuickLF9Result == nullptr || motor.QuickLF9Result->U == nullptr) return;
  // Both values are divisors in the starting power below.
  if (y->Rendement == 0.0 || y->Cosnom == 0.0) return;
  const TLF9KnoopResult& U = *motor.QuickLF9Result->U;
  const double Unom = NodeUnom(motor);
  if (Unom <= 0.0) return;
  // Rated shaft power to rated apparent power, times the starting current ratio: 0.01 MW at 90 %
  // efficiency, power factor 0.85 and ratio 6 gives about 0.078 MVA.
  const double Sa = y->Pmnom / (y->Rendement / 100.0) / y->Cosnom * motor.IaInom;
  // The starting angle follows from R/X. A ratio of 0 gives an infinite tangent and so 90 degrees,
  // a purely reactive current.
  const double phi = std::atan(y->R_X != 0.0 ? 1.0 / y->R_X : INFINITY);
  const TComplex S{Sa * std::cos(phi), Sa * std::sin(phi)};
  if (y->Eenfasig) {
    const TLF9Waarde* u = motor.Fase == 1 ? &U.Uan : motor.Fase == 2 ? &U.Ubn : motor.Fase == 3 ? &U.Ucn : nullptr;
    if (u == nullptr) return;
    const TComplex u0 = PrePhasor(*u);
    const TComplex Iref = ConjugateComplex(S / (Unom / 1000.0 / std::numbers::sqrt3));
    // k is the actual voltage over the nominal one; the current is scaled by its square, so 220 V
    // on a 0.4 kV node gives k = 0.953 and a factor of 0.907.
    const double k = std::numbers::sqrt3 * GetComplexModulus(u0) / 1000.0 / Unom;
    Inject(v, m->K[motor.Fase], m->K[4], Iref * (k * k) * ComputeComplexExp({0.0, GetComplexArgument(u0)}));
    return;
  }
  // Each of the three conductor pairs carries a third of the power at phase-to-phase voltage:
  // 0.078 MVA at 0.4 kV is about 65 A per pair.
  const TComplex Iref = ConjugateComplex(S / (3.0 * Unom / 1000.0));
  const struct {
    int32_t x, y;
    const TLF9Waarde* u;
  } pairs[] = {{1, 2, &U.Uab}, {1, 3, &U.Uac}, {2, 3, &U.Ubc}};
  for (const auto& p : pairs) {
    const TComplex u0 = PrePhasor(*p.u);
    const double k = GetComplexModulus(u0) / 1000.0 / Unom;
    Inject(v, m->K[p.x], m->K[p.y], Iref * (k * k) * ComputeComplexExp({0.0, GetComplexArgument(u0)}));
  }
}

void AddHouseConnectionSwitchingCurrents(const TAansluiting& a, int32_t c, TNodeComplexArray& v) {
  using namespace flikker_detail;
  Zero(v);
  const TWexa9Element* m = ElementModel(&a);
  if (m == nullptr || m->NodeAchter == nullptr || a.QuickLF9Result == nullptr || a.QuickLF9Result->Uachter == nullptr ||
      a.Knooppunt == nullptr)
    return;
  // The equations and voltages are those behind the connection, while the nominal voltage comes
  // from the node it hangs on. ComputeFlicker measures the change at this same place.
  const T9Integer& K = m->NodeAchter->K;
  const TLF9KnoopResult& U = *a.QuickLF9Result->Uachter;
  const double Unom = a.Knooppunt->Unom;
  const auto apply = [&](const auto& record, bool delivered) {
    if (!record.Aanwezig) return;
    int32_t phase = a.Fasen;
    // Phase 0 is spread over the phases by number, so a connection gets the same phase in each
    // run: node 7 with sub-number 1 gives 8 % 3 + 1 = 3.
    if (phase == 0) phase = static_cast<int32_t>((a.Knooppunt->Nr + a.SubNr) % 3) + 1;
    if (phase >= 1 && phase <= 3) {
      const TLF9Waarde& u = phase == 1 ? U.Uan : phase == 2 ? U.Ubn : U.Ucn;
      InjectPower(v, K, phase, 4, {record.P1, record.Q1}, PrePhasor(u), Unom, delivered);
    } else if (phase == 4) {
      InjectSixParts(v, K, record, U, Unom, delivered);
    }
  };
  if (c == 1) apply(a.Belasting, false);
  if (c == 2) apply(a.Opwekking, true);
}

bool ComputeFlicker(TNetwerk& network, TStringList* errors, double frequency, double temperature,
                    double thermalResistance) {
  using namespace flikker_detail;
  int32_t status = 0;
  try {
    const TFlickerModelGuard guard{network};
    int32_t n = 0;
    BouwGeleidermodel(network, false, ModelElementsFlicker, false, thermalResistance, n);
    if (n == 0) return true;
    TSparseComplexArray values;
    TSparseIntegerArray rows, cols;
    int32_t nnz = 0;
    AssembleAdmittanceMatrixForStudies(network, n, 1, frequency, temperature, temperature, false, false, false, true,
                                       false, values, rows, cols, nnz);
    TSparseMatrix factors;
    // From here on a failing status makes the loops below stop at once, and the error is reported
    // after the try block.
    status = PrepareSparseMatrix(factors, n, nnz, values, rows, cols);
    if (status == SolverOk) status = SparseFactoriseLU(factors);
    TNodeComplexArray rhs(static_cast<size_t>(n) + 1), dV(static_cast<size_t>(n) + 1);
    for (TKnooppunt* node : network.KnoopLijst) {
      if (status != SolverOk) break;
      if (node == nullptr || !IsLowVoltage(*node)) continue;
      for (TElement* e : node->ElementLijst) {
        if (status != SolverOk) break;
        if (e == nullptr || e->QuickLF9Result == nullptr || IsElementInConductorIsland(*e, true)) continue;
        const uint8_t kind = GetElementKindCode(e);
        const TWexa9Element* m = ElementModel(e);
        if (m == nullptr) continue;
        for (int32_t c = 1; c <= 2; ++c) {
          const double r = GetFlickerSwitchingFrequency(*e, c);
          if (r <= 0.0) continue;
          const T9Integer* K = &m->K;
          const TLF9KnoopResult* U0 = e->QuickLF9Result->U;
          if (kind == ekAansluiting) {
            if (m->NodeAchter == nullptr) continue;
            K = &m->NodeAchter->K;
            U0 = e->QuickLF9Result->Uachter;
          }
          if (U0 == nullptr) continue;
          e->Storingen[bFl] = 1;
          e->Resultaten.Include(bFl);
          // Both cases of a house connection share this record, so the second adds to the first.
          // RunFlicker also recognises by it that a source was calculated.
          if (e->FlikkerResult == nullptr) e->FlikkerResult = new TFlikkerElementResult();
          if (kind == ekBelasting) AddLoadSwitchingCurrents(static_cast<TBelasting&>(*e), rhs);
          else if (kind == ekASynMot) AddMotorStartCurrents(static_cast<TASynMot&>(*e), rhs);
          else AddHouseConnectionSwitchingCurrents(static_cast<TAansluiting&>(*e), c, rhs);
          // The right-hand side holds this source's currents alone, so dV is the change it causes,
          // not a voltage.
          status = SparseSolveLU(factors, rhs, dV);
          // This leaves only the loop over the cases; the status checks at the top of the two
          // outer loops end those.
          if (status != SolverOk) break;
          TFlikkerElementResult& er = *e->FlikkerResult;
          const TChange at = ChangeAt(*K, *U0, dV, node->Unom);
          if (std::fabs(at.pn) > std::fabs(er.dUfn)) er.dUfn = at.pn;
          if (std::fabs(at.pp) > std::fabs(er.dUff)) er.dUff = at.pp;
          if (std::fabs(at.d) > std::fabs(er.dUmaxperc)) er.dUmaxperc = at.d;
          er.Pst3 += Severity(r, at.d);
          for (TKnooppunt* q : network.KnoopLijst) {
            if (q == nullptr || q->QuickLF9Result == nullptr || !IsLowVoltage(*q) || IsNodeInConductorIsland(*q, true))
              continue;
            const TWexa9Node* qm = NodeModel(q);
            if (qm == nullptr) continue;
            if (!q->Resultaten.Contains(bFl) || q->FlikkerResult == nullptr) {
              if (q->FlikkerResult == nullptr) q->FlikkerResult = new TFlikkerKnoopResult();
              q->Resultaten.Include(bFl);
            }
            // The percentages at a node use its own nominal voltage, not that of the source's
            // node.
            const TChange nc = ChangeAt(qm->K, *q->QuickLF9Result, dV, q->Unom);
            TFlikkerKnoopResult& nr = *q->FlikkerResult;
            if (std::fabs(nc.d) > std::fabs(nr.dUmaxperc)) nr.dUmaxperc = nc.d;
            nr.Plt3 += Severity(r, nc.d);
          }
        }
      }
    }
  } catch (const std::exception& x) {
    AddFlickerLine(errors, Vertaal("! Flikker:") + " " + x.what());
    return false;
  }
  if (status != 0) {
    AddFlickerLine(errors, Vertaal("! Flikker: Fout") + " " + std::to_string(status));
    return false;
  }
  return true;
}

void ColourFlickerResults(TNetwerk& network) {
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // Plt3 is a sum of cubes, so the root brings it back to the scale of the limit: 0.8 is passed
    // once the sum exceeds 0.512.
    if (node->Resultaten.Contains(bFl) && node->FlikkerResult != nullptr && std::cbrt(node->FlikkerResult->Plt3) > 0.8)
      node->ResultKleuren[bFl] = high;
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && e->Resultaten.Contains(bFl) && e->FlikkerResult != nullptr &&
          std::cbrt(e->FlikkerResult->Pst3) > 1.0)
        e->ResultKleuren[bFl] = high;
  }
}

bool RunFlicker(TNetwerk& network, const TCalculationOptions& options, TStringList* errors, TStringList* warnings) {
  using namespace flikker_detail;
  const TCalculationOptions o = options;
  std::string message;
  if (FindUnsupportedTransformerVectorGroups(network, message)) AddFlickerLine(warnings, message);
  ClearFaultMarksOfCalculation(network, bFl);
  // Severities add up over the sources of one run: a run over earlier results would count
  // every source twice.
  FreeAllResults(network, {bFl});
  // The voltages before switching are those of the network at no load, whatever the load-flow
  // dialog holds: every factor 0, motors running, no public lighting, the average source voltage.
  if (!BerekenQuickLF9(network, nullptr, false, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0, 1, o, errors))
    return false;
  // ComputeFlicker leaves out elements and nodes in conductor islands, so these must be known
  // before it starts.
  DetermineConductorIslands(network);
  if (!ComputeFlicker(network, errors, o.Frequentie, o.GeleiderTemperatuur, o.Wexa_WarmteWeerstand)) return false;
  // A run without a single switching source has calculated nothing: it says so rather than
  // leave empty results that look like a network without flicker.
  bool anySource = false;
  for (const TKnooppunt* node : network.KnoopLijst)
    for (const TElement* e : node != nullptr ? node->ElementLijst : std::vector<TElement*>{})
      anySource = anySource || (e != nullptr && e->FlikkerResult != nullptr);
  // This is only a warning: the run still counts as done and the results are marked present.
  if (!anySource)
    AddFlickerLine(warnings, Vertaal("Flikker: het laagspanningsnet heeft geen belasting, motor of aansluiting met een "
                                     "inschakelfrequentie; er is niets berekend."));
  // Clearing comes before both colouring steps, which set the colours for this run.
  ClearResultColours(network, bFl);
  ColourConductorIslands(network, bFl);
  network.Resultaten.Include(bFl);
  ColourFlickerResults(network);
  return true;
}

}  // namespace wexa
