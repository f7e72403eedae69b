/*
 * Turns the varying part of loads and charging points into current injections and books the
 * voltage and current changes they cause. SolveLF9Spread walks the connections and then the
 * cables; for each case a builder fills RHS, the solver turns it into dU, and
 * AccumulateSpreadResults adds complex squares to the quick results. RHS and dU are shared work
 * vectors that the next case overwrites, so a case must be booked before the next one is built.
 * The builders scale by voltages from the quick results, so a load flow must have filled those
 * first. ClearElementInjections has to run beforehand as well, because SolveLF9Spread does not
 * call it.
 */
#include "core/calc/lfspreiding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/aansluitingmodel.h"
#include "core/calc/belastingmodel.h"
#include "core/calc/lfstromen.h"
#include "core/calc/lfvelden.h"
#include "core/calc/patronen.h"
#include "core/calc/sparselu.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lfspreiding_detail {

constexpr double kChargingSpread = 0.3257;  // kW per √kWh of annual consumption
constexpr double kChargingMinLoadFactor = 0.295;

TComplex& At(TNodeComplexArray& V, int32_t k) { return V.at(static_cast<size_t>(k)); }
const TComplex& At(const TNodeComplexArray& V, int32_t k) { return V.at(static_cast<size_t>(k)); }

void Clear(TNodeComplexArray& RHS) { std::fill(RHS.begin(), RHS.end(), ComplexZero); }

// A missing node gives 0, which the builders refuse through their Unom > 0 test before they divide
// by it.
double NodeUnom(const TKnooppunt* node) { return node != nullptr ? node->Unom : 0.0; }

// The load type gives a variation for the component.
bool VariesByType(const TBelastingType* T, int32_t Index) {
  // Both factors must be nonzero; otherwise the group is skipped before any power is computed or
  // any solve is spent on it.
  return T != nullptr && T->JaarVerbruik[Index] != 0.0 && T->Beta[Index] != 0.0;
}

// Which phase of a group is tested: Fasen 0 the phase when it holds connections, 1..3 that
// phase, 4 (three-phase) once, on phase 1.
bool PhaseGate(int8_t Fasen, const Array<int16_t, 1, 3>& AantalPerFase, int32_t Phase) {
  // With Fasen 0 each phase that holds connections passes in its own call, so its variation is
  // solved and squared apart from the other phases.
  if (Fasen == 0) return AantalPerFase[Phase] > 0;
  if (Fasen >= 1 && Fasen <= 3) return Phase == Fasen;
  // The three phases of such a group vary together and go into one injection; passing on phases 2
  // and 3 too would book the same variation three times.
  if (Fasen == 4) return Phase == 1;
  return false;
}

// Full and average power per phase (kW, kvar) of the group on the gated phase.
struct TGroupPowers {
  // Slot 0 is unused, and phases that the group does not load keep their zeros, so later loops can
  // run over all three phases.
  double P[4]{}, Q[4]{}, Pa[4]{}, Qa[4]{};  // [1..3]
};
TGroupPowers GroupPowers(const TBelastingType* T, int32_t Index, int8_t Fasen, const Array<int16_t, 1, 3>& perPhase,
                         int32_t Aantal, int32_t Phase) {
  TGroupPowers g;
  if (Fasen == 0 || (Fasen >= 1 && Fasen <= 3)) {
    const int32_t p = Fasen == 0 ? Phase : Fasen;
    const int32_t n = Fasen == 0 ? perPhase[Phase] : Aantal;
    CalcLoadTypePowerKW(T, Index, n, g.P[p], g.Q[p]);
    CalcLoadTypeProportionalPower(T, Index, n, g.Pa[p], g.Qa[p]);
  } else {
    // The power of the whole group is computed once and split evenly: 9 kW gives 3 kW in each of
    // the slots 1..3.
    double P = 0, Q = 0, Pa = 0, Qa = 0;
    CalcLoadTypePowerKW(T, Index, Aantal, P, Q);
    CalcLoadTypeProportionalPower(T, Index, Aantal, Pa, Qa);
    for (int32_t p = 1; p <= 3; ++p) {
      g.P[p] = P / 3;
      g.Q[p] = Q / 3;
      g.Pa[p] = Pa / 3;
      g.Qa[p] = Qa / 3;
    }
  }
  return g;
}

// A power scaled by the moment's factor and by the load factor for consumption, the
// generation factor for generation; its reactive partner follows the sign of the scaled one.
void ScalePair(double& P, double& Q, double F, double GenFactor, double LoadFactor) {
  // P is overwritten first, and the next line tests the new value. With F = 0.5 and GenFactor =
  // 0.8, P = -2 becomes -0.8 and Q = 1 becomes 0.4. A P of zero counts as consumption.
  P = F * P * (P >= 0 ? LoadFactor : GenFactor);
  Q = F * Q * (P >= 0 ? LoadFactor : GenFactor);
}

// The deviation currents per phase (A), grown and negated: a demand is a negative injection.
void DeviationCurrents(TGroupPowers& g, double F, double GenFactor, double LoadFactor, double Unom, int32_t Index,
                       const TGroei* Groei, int32_t Jaar, TComplex (&I)[4]) {
  // Growth applies to component 1 only; component 2, or a group without growth data, keeps factor
  // 1.
  const double growth = (Index == 1 && Groei != nullptr) ? GetLoadGrowthFactor(*Groei, Jaar) : 1.0;
  // Unom in kV and powers in kW give amperes directly. With Unom = 0.4, Uf is 0.2309 kV, so a full
  // power of 3 kW against an average of 1 kW leaves 2 kW, or 8.66 A, stored as -8.66.
  const double Uf = Unom / std::numbers::sqrt3;
  for (int32_t p = 1; p <= 3; ++p) {
    // Full and average power are scaled separately before they are subtracted, since each picks
    // its factor by its own sign.
    ScalePair(g.P[p], g.Q[p], F, GenFactor, LoadFactor);
    ScalePair(g.Pa[p], g.Qa[p], F, GenFactor, LoadFactor);
    const TComplex S{g.P[p] - g.Pa[p], g.Q[p] - g.Qa[p]};
    I[p] = -(ConjugateComplex(S / Uf) * growth);
  }
}

// Turns each phase current to the angle of its phase voltage and scales it by the per-unit
// phase-to-neutral voltage of the node result, then injects it between the phase and N.
void InjectAtPhases(const TComplex (&I)[4], double share, const TLF9KnoopResult& U, double Unom, const int32_t* K,
                    TNodeComplexArray& RHS) {
  // The table lets the loop address the phase voltages by number; slot 0 is null and is never
  // read.
  const TLF9Waarde* phases[4] = {nullptr, &U.Ua, &U.Ub, &U.Uc};
  // Unom is in kV while the results are in volts, hence the 1000: 0.4 kV gives a base of 230.9 V.
  const double base = 1000.0 * Unom / std::numbers::sqrt3;
  for (int32_t p = 1; p <= 3; ++p) {
    const TComplex Up = (*phases[p])[0];
    const TComplex turn = ComputeComplexExp({0.0, GetComplexArgument(Up)});
    // The current follows the voltage in proportion: at 219.4 V between phase and neutral the
    // factor is 0.95, so 8.66 A becomes 8.23 A. The angle comes from the phase voltage itself, the
    // magnitude from its difference with Un.
    const TComplex Ip = I[p] * share * turn * (GetComplexModulus(Up - U.Un[0]) / base);
    // Added rather than assigned, since three phases share the neutral entry and a cable calls
    // this for both ends. What enters at the phase leaves at conductor 4, so the injection sums to
    // zero.
    At(RHS, K[p]) += Ip;
    At(RHS, K[4]) -= Ip;
  }
}

// A result counts only while the object's Resultaten set contains bQ9LF; otherwise null comes back
// and the builder injects nothing.
const TLF9ElementResult* QuickResult(const TElement& e) {
  return e.Resultaten.Contains(bQ9LF) ? e.QuickLF9Result : nullptr;
}
const TLF9TakResult* QuickResult(const TTak& b) { return b.Resultaten.Contains(bQ9LF) ? b.QuickLF9Result : nullptr; }

// Copies conductors 1..9 into a plain array for InjectAtPhases; slot 0 is left as the caller
// initialised it.
void K9(const T9Integer& K, int32_t (&k)[10]) {
  for (int32_t c = 1; c <= 9; ++c) k[c] = K[c];
}

}  // namespace lfspreiding_detail

// ComputeElementVector subtracts Iinj from the admittance currents. If the values of the load flow
// stayed in place, they would be squared into the spread of each group.
void ClearElementInjections(TNetwerk& Netwerk) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst)
      if (TWexa9Element* E = ElementModel(element)) E->Iinj.Fill(ComplexZero);
  }
}

bool BuildConnectionSpreadInjection(const TAansluiting& Connection, int32_t Index, int32_t Phase, double GenFactor,
                                    double LoadFactor, double Moment, int32_t Jaar, TNodeComplexArray& RHS) {
  using namespace lfspreiding_detail;
  const TWexa9Element* E = ElementModel(&Connection);
  const TAansluitingSA& sa = Connection.SA;
  if (E == nullptr || E->NodeAchter == nullptr || !sa.Aanwezig || sa.Aantal <= 0) return false;
  if (!VariesByType(sa.Belastingtype, Index)) return false;
  if (!PhaseGate(Connection.Fasen, sa.AantalPerFase, Phase)) return false;
  const TLF9ElementResult* R = QuickResult(Connection);
  const double Unom = NodeUnom(Connection.Knooppunt);
  // Written as !(Unom > 0) so that a NaN is refused as well as zero or a negative value.
  if (R == nullptr || R->Uachter == nullptr || !(Unom > 0)) return false;
  // Cleared only after the last test, which keeps RHS untouched on each false return; the
  // injection below adds to what is there.
  Clear(RHS);
  TGroupPowers g = GroupPowers(sa.Belastingtype, Index, Connection.Fasen, sa.AantalPerFase, sa.Aantal, Phase);
  const double F = ProfileOrPatternObjectValue(sa.Profiel[Index], sa.Patroon[Index], Moment);
  TComplex I[4]{};
  DeviationCurrents(g, F, GenFactor, LoadFactor, Unom, Index, sa.Groei, Jaar, I);
  int32_t K[10]{};
  K9(E->NodeAchter->K, K);
  // The load sits behind the connection, so both the conductor numbers and the voltages are those
  // of NodeAchter, not of the network node.
  InjectAtPhases(I, 1.0, *R->Uachter, Unom, K, RHS);
  return true;
}

bool BuildCableSASpreadInjection(const TKabel& Cable, int32_t Item, int32_t Index, int32_t Phase, double GenFactor,
                                 double LoadFactor, double Moment, int32_t Jaar, TNodeComplexArray& RHS) {
  using namespace lfspreiding_detail;
  const TWexa9Branch* B = BranchModel(&Cable);
  // An Item outside the list throws here, before the tests below can return false.
  const TKabelSA* G = Cable.SAs.at(static_cast<size_t>(Item));
  if (B == nullptr || G == nullptr || G->Aantal < 1 || !VariesByType(G->Belastingtype, Index)) return false;
  if (!PhaseGate(G->Fasen, G->AantalPerFase, Phase)) return false;
  const TLF9TakResult* R = QuickResult(Cable);
  const double U1 = NodeUnom(Cable.FirstKnoop), U2 = NodeUnom(Cable.SecKnoop);
  // Both ends are needed, because the group's current is divided over them.
  if (R == nullptr || R->U1 == nullptr || R->U2 == nullptr || !(U1 > 0) || !(U2 > 0)) return false;
  Clear(RHS);
  TGroupPowers g = GroupPowers(G->Belastingtype, Index, G->Fasen, G->AantalPerFase, G->Aantal, Phase);
  // Without a pattern the factor stays 1, so the group counts at its unscaled power.
  double F = 1.0;
  if (const TPatroon* pattern = G->Patroon[Index]; pattern != nullptr && pattern->PatroonType != nullptr) {
    bool missing = false;
    F = GetPatternValueAtTime(*pattern->PatroonType, missing, Moment);
  }
  TComplex I[4]{};
  // The currents are computed once, on the nominal voltage of the first end; each injection below
  // then scales them by the actual voltage of its own end.
  DeviationCurrents(g, F, GenFactor, LoadFactor, U1, Index, G->Groei, Jaar, I);
  // Afstand is a percentage measured from the first end. At 25, d is 0.25: three quarters of the
  // current goes in at the first end and one quarter at the second, so the nearer end takes the
  // larger part.
  const double d = G->Afstand / 100.0;
  int32_t K1[10]{}, K2[10]{};
  K9(B->VanK, K1);
  K9(B->NaarK, K2);
  InjectAtPhases(I, 1.0 - d, *R->U1, U1, K1, RHS);
  InjectAtPhases(I, d, *R->U2, U2, K2, RHS);
  return true;
}

bool BuildConnectionChargingSpreadInjection(const TAansluiting& Connection, int32_t Phase, TNodeComplexArray& RHS,
                                            double LoadFactor) {
  using namespace lfspreiding_detail;
  if (LoadFactor <= kChargingMinLoadFactor) return false;
  const TWexa9Element* E = ElementModel(&Connection);
  const TAansluitingLaadpunt& lp = Connection.Laadpunt;
  if (E == nullptr || E->NodeAchter == nullptr || !lp.Aanwezig || lp.V < 1) return false;
  const int8_t Fasen = Connection.Fasen;
  // PhaseGate is not used here because a Fasen of 0 is tested on the connection's own phase
  // instead of on counts per phase. Any other Fasen leaves the gate closed.
  bool gate = false;
  if (Fasen == 0) gate = Phase == HouseConnectionOwnPhase(Connection);
  if (Fasen >= 1 && Fasen <= 3) gate = Phase == Fasen;
  if (Fasen == 4) gate = Phase == 1;
  if (!gate) return false;
  const TLF9ElementResult* R = QuickResult(Connection);
  const double Unom = NodeUnom(Connection.Knooppunt);
  if (R == nullptr || R->Uachter == nullptr || !(Unom > 0)) return false;
  Clear(RHS);
  // The spread grows with the root of V: V = 3600 at load factor 1 gives 0.3257 * 60 = 19.54 kW.
  const double dP = kChargingSpread * std::sqrt(static_cast<double>(lp.V)) * LoadFactor;
  const double Uf = Unom / std::numbers::sqrt3;
  TComplex I[4]{};
  for (int32_t p = 1; p <= 3; ++p) {
    // Three-phase charging gets a third on each phase, 6.51 kW of those 19.54; otherwise the
    // tested phase carries everything. The reactive part is zero.
    const double share = Fasen == 4 ? dP / 3 : (p == Phase ? dP : 0.0);
    I[p] = -ConjugateComplex(TComplex{share, 0.0} / Uf);
  }
  int32_t K[10]{};
  K9(E->NodeAchter->K, K);
  InjectAtPhases(I, 1.0, *R->Uachter, Unom, K, RHS);
  return true;
}

bool BuildCableChargingSpreadInjection(const TKabel& Cable, int32_t Item, TNodeComplexArray& RHS, double LoadFactor) {
  using namespace lfspreiding_detail;
  if (LoadFactor <= kChargingMinLoadFactor) return false;
  const TWexa9Branch* B = BranchModel(&Cable);
  const TKabelLaadpunt* G = Cable.Laadpunten.at(static_cast<size_t>(Item));
  if (B == nullptr || G == nullptr || G->Aantal < 1 || G->V < 1) return false;
  const TLF9TakResult* R = QuickResult(Cable);
  const double U1 = NodeUnom(Cable.FirstKnoop), U2 = NodeUnom(Cable.SecKnoop);
  if (R == nullptr || R->U1 == nullptr || R->U2 == nullptr || !(U1 > 0) || !(U2 > 0)) return false;
  Clear(RHS);
  // Taken as balanced between the three phase pairs.
  const double dP = LoadFactor * kChargingSpread * std::sqrt(static_cast<double>(G->V) * G->Aantal) / 3;
  // The power is taken between two phases, so it is divided by the full line voltage and not by
  // the phase voltage: 10.86 kW at 0.4 kV is 27.1 A per pair.
  const TComplex I = -ConjugateComplex(TComplex{dP, 0.0} / U1);
  const double d = G->Afstand / 100.0;
  // Injects the three pair currents at one end, each turned to its line voltage and scaled by that
  // voltage in per unit. The neutral takes no part.
  const auto inject = [&](const TLF9KnoopResult& U, double share, double Unom, const T9Integer& K) {
    // The order of x and y must match the direction of the voltage, since the current is added at
    // x and taken away at y.
    const struct {
      const TLF9Waarde* Uxy;
      int32_t x, y;
    } pairs[3] = {{&U.Uab, 1, 2}, {&U.Uac, 1, 3}, {&U.Ubc, 2, 3}};
    for (const auto& pr : pairs) {
      const TComplex Uxy = (*pr.Uxy)[0];
      const TComplex Ixy = I * ComputeComplexExp({0.0, GetComplexArgument(Uxy)}) *
                           (share * GetComplexModulus(Uxy) / (1000.0 * Unom));
      At(RHS, K[pr.x]) += Ixy;
      At(RHS, K[pr.y]) -= Ixy;
    }
  };
  inject(*R->U1, 1.0 - d, U1, B->VanK);
  inject(*R->U2, d, U2, B->NaarK);
  return true;
}

// Adds one solve to the sums already in the result. Separate solves therefore combine as squares:
// real changes of 3 V and 4 V add 9 and 16, whose root is 5 V rather than 7 V.
void AccumulateNodeSpread(TLF9KnoopResult& Result, const T9Integer& K, const TNodeComplexArray& dU,
                          std::span<const TLF9NodeQuantity> Quantities) {
  TComplex u[10];
  u[0] = ComplexZero;  // remote earth
  for (int32_t c = 1; c <= 9; ++c) u[c] = dU.at(static_cast<size_t>(K[c]));
  // The difference is taken before squaring, because a line or neutral voltage change cannot be
  // recovered from the squares of its two ends. Index 0 in a quantity means against earth.
  for (const TLF9NodeQuantity& q : Quantities) (Result.*q.Field).AddSpreadSquare(SquareComplex(u[q.A] - u[q.B]));
}

// For the four-conductor nodes behind a connection. It goes through the full quantity table, not
// the selection for the run's output.
void AccumulateNode4Spread(TLF9KnoopResult& Result, const T4Integer& K, const TNodeComplexArray& dU) {
  // No PE: the deviation against earth is the phase deviation itself.
  TComplex u[10]{};
  for (int32_t c = 1; c <= 4; ++c) u[c] = dU.at(static_cast<size_t>(K[c]));
  // Slots 5..9 of u stay zero, so a quantity with such a B reduces to the change of conductor A;
  // quantities with A above 4 are left out.
  for (const TLF9NodeQuantity& q : LF9NodeQuantities)
    if (q.A <= 4) (Result.*q.Field).AddSpreadSquare(SquareComplex(u[q.A] - u[q.B]));
}

void AccumulateSpreadResults(TNetwerk& Netwerk, const TKardonObject* Tested, const TNodeComplexArray& dU,
                             const TNodeComplexArray& RHS, TLF9Uitvoer Uitvoer) {
  using lfspreiding_detail::At;
  const std::span<const TLF9NodeQuantity> qs = LF9NodeQuantitiesOf(Uitvoer);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* m = NodeModel(node); m != nullptr && node->QuickLF9Result != nullptr)
      AccumulateNodeSpread(*node->QuickLF9Result, m->K, dU, qs);
    for (TElement* element : node->ElementLijst) {
      const TWexa9Element* E = ElementModel(element);
      TLF9ElementResult* R = element != nullptr ? element->QuickLF9Result : nullptr;
      // Skipping here also protects the writes through R->U below, while the optional voltage
      // records are tested one by one.
      if (E == nullptr || R == nullptr || R->U == nullptr) continue;
      T9Complex I{};
      switch (GetElementKindCode(element)) {
        case ekAansluiting: {
          // All four parts of the model must be present, or the connection gets nothing from this
          // solve, not even its currents.
          if (E->Branch == nullptr || E->NodeAchter == nullptr || E->NodePV == nullptr || E->NodeWind == nullptr)
            break;
          T9Complex I2{};
          double loss = 0;
          // Only the first-end currents are booked; I2 and the loss are by-products that are
          // dropped.
          ComputeBranchCurrents(*E->Branch, dU, I, I2, loss);
          for (int32_t c = 1; c <= 9; ++c) (R->*LF9ElementCurrents[c - 1]).AddSpreadSquare(SquareComplex(I[c]));
          AccumulateNodeSpread(*R->U, E->Branch->VanK, dU, qs);
          if (R->Uachter != nullptr) AccumulateNodeSpread(*R->Uachter, E->NodeAchter->K, dU, qs);
          if (R->Upv != nullptr) AccumulateNode4Spread(*R->Upv, E->NodePV->K, dU);
          if (R->Uwind != nullptr) AccumulateNode4Spread(*R->Uwind, E->NodeWind->K, dU);
          break;
        }
        default:
          if (!IsElementVectorKind(GetElementKindCode(element))) break;
          ComputeElementVector(*E, dU, I);
          // Elements of this kind book five currents, against nine for a connection.
          for (int32_t c = 1; c <= 5; ++c) (R->*LF9ElementCurrents[c - 1]).AddSpreadSquare(SquareComplex(I[c]));
          AccumulateNodeSpread(*R->U, E->K, dU, qs);
          break;
      }
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* B = BranchModel(branch);
    TLF9TakResult* R = branch != nullptr ? branch->QuickLF9Result : nullptr;
    if (B == nullptr || R == nullptr || R->U1 == nullptr || R->U2 == nullptr) continue;
    T9Complex I1{}, I2{};
    double loss = 0;
    ComputeBranchCurrents(*B, dU, I1, I2, loss);
    // The group is modelled as injections at the cable's end nodes, but its current flows inside
    // the cable, so the end current must include it. An admittance current of 2 A with an
    // injection of -6 A gives 2 - (-6) = 8 A. A tested element matches no branch here.
    if (branch == Tested) {
      // Four conductors suffice, as the cable builders inject on phases and neutral only.
      for (int32_t c = 1; c <= 4; ++c) {
        I1[c] -= At(RHS, B->VanK[c]);
        I2[c] -= At(RHS, B->NaarK[c]);
      }
    }
    for (int32_t c = 1; c <= 9; ++c) {
      (R->*LF9BranchCurrents1[c - 1]).AddSpreadSquare(SquareComplex(I1[c]));
      (R->*LF9BranchCurrents2[c - 1]).AddSpreadSquare(SquareComplex(I2[c]));
    }
    // An end that holds its node's record took the node's sums above.
    if (!IsNodeRecord(R->U1, branch->FirstKnoop)) AccumulateNodeSpread(*R->U1, B->VanK, dU, qs);
    if (!IsNodeRecord(R->U2, branch->SecKnoop)) AccumulateNodeSpread(*R->U2, B->NaarK, dU, qs);
  }
}

namespace {

// Any house connection or cable whose loads spread; modelled: only those the model holds.
bool SpreadGroupsOf(const TNetwerk& Netwerk, bool modelled) {
  // Checks presence only, not whether a group varies or has a usable result, and stops at the
  // first hit.
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* element : node->ElementLijst) {
      // The kind test comes first because it is what makes the static_cast below valid.
      if (GetElementKindCode(element) != ekAansluiting || (modelled && ElementModel(element) == nullptr)) continue;
      const auto& a = static_cast<const TAansluiting&>(*element);
      if (a.SA.Aanwezig || a.Laadpunt.Aanwezig) return true;
    }
  }
  for (const TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel || (modelled && BranchModel(branch) == nullptr)) continue;
    const auto& cable = static_cast<const TKabel&>(*branch);
    if (!cable.SAs.empty() || !cable.Laadpunten.empty()) return true;
  }
  return false;
}

}  // namespace

bool HasLF9SpreadGroups(const TNetwerk& Netwerk) { return SpreadGroupsOf(Netwerk, true); }

bool MayHaveLF9SpreadGroups(const TNetwerk& Netwerk) { return SpreadGroupsOf(Netwerk, false); }

// One case is one solve: a connection's load type gives up to two components times three phases.
// What varies together is in one right-hand side, and separate cases meet only as squares in the
// results.
int32_t SolveLF9Spread(TNetwerk& Netwerk, const TSparseMatrix& Factors, double GenFactor, double LoadFactor,
                       double Moment, int32_t Jaar, TNodeComplexArray& RHS, TNodeComplexArray& dU,
                       TLF9Uitvoer Uitvoer) {
  int32_t status = SolverOk;
  const auto solve = [&](const TKardonObject* tested) {
    // After the first failure the remaining calls return at once, so that status is kept. The
    // results then still hold the squares of the cases solved before it.
    if (status != SolverOk) return;
    status = SolveLuSparseRightHandSide(Factors, RHS, dU);
    if (status != SolverOk) return;
    // RHS is read again here to correct the tested cable's end currents, so it must still hold the
    // injection after the solve.
    AccumulateSpreadResults(Netwerk, tested, dU, RHS, Uitvoer);
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekAansluiting || ElementModel(element) == nullptr) continue;
      const auto& a = static_cast<const TAansluiting&>(*element);
      if (a.SA.Aanwezig)
        for (int32_t index = 1; index <= 2; ++index)
          for (int32_t phase = 1; phase <= 3; ++phase)
            if (BuildConnectionSpreadInjection(a, index, phase, GenFactor, LoadFactor, Moment, Jaar, RHS))
              solve(element);
      if (a.Laadpunt.Aanwezig)
        for (int32_t phase = 1; phase <= 3; ++phase)
          if (BuildConnectionChargingSpreadInjection(a, phase, RHS, LoadFactor)) solve(element);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel || BranchModel(branch) == nullptr) continue;
    const auto& cable = static_cast<const TKabel&>(*branch);
    // This skips the charging points of the cable as well as its load groups, although only the
    // load groups inject on the neutral.
    if (!HasBranchPhaseConductorData(cable) || !HasBranchNeutralConductor(cable, 1)) continue;
    for (size_t item = 0; item < cable.SAs.size(); ++item)
      for (int32_t index = 1; index <= 2; ++index)
        for (int32_t phase = 1; phase <= 3; ++phase)
          if (BuildCableSASpreadInjection(cable, static_cast<int32_t>(item), index, phase, GenFactor, LoadFactor,
                                          Moment, Jaar, RHS))
            solve(branch);
    for (size_t item = 0; item < cable.Laadpunten.size(); ++item)
      if (BuildCableChargingSpreadInjection(cable, static_cast<int32_t>(item), RHS, LoadFactor)) solve(branch);
  }
  return status;
}

}  // namespace wexa
