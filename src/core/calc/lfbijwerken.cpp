// The per-pass renewal of the voltage-dependent element admittances of the load flow: each
// block is taken out of the matrix at its entry indices, rebuilt from the voltages of the
// previous solve and put back.
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include "core/calc/belastingmodel.h"
#include "core/calc/belastingupdate.h"
#include "core/calc/invertermodel.h"
#include "core/calc/lfregeling.h"
#include "core/calc/machinemodel.h"
#include "core/calc/modelfout.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lfbijwerken_detail {

constexpr double kV = 1000.0 / std::numbers::sqrt3;

// The positions (i, j) of a block that ChangeBlock takes, in row order.
struct TPosition {
  int8_t i, j;
};

// Adds sign × the block's entries at the given positions (the others zero) to the matrix values
// at their entry indices.
template <int Hi>
void ChangeBlockAt(Array<Array<TComplex, 1, Hi>, 1, Hi>& Y, const Array<Array<int32_t, 1, Hi>, 1, Hi>& M,
                   std::span<const TPosition> positions, TSparseComplexArray& Values, double sign,
                   TIntegerVector* written) {
  // Adding y times plus or minus one is adding or subtracting y, to the bit.
  const bool add = sign > 0;
  if (sign != 1.0 && sign != -1.0) throw std::invalid_argument("a block is added or taken out whole");
  TComplex* values = Values.data();
  const std::size_t n = Values.size();
  for (const TPosition& at : positions) {
    TComplex& y = Y[at.i][at.j];
    if (y.re == 0.0 && y.im == 0.0) continue;
    const int32_t m = M[at.i][at.j];
    if (m <= 0) {
      y = ComplexZero;
      continue;
    }
    if (static_cast<std::size_t>(m) >= n) throw std::out_of_range("a block entry beyond the matrix");
    TComplex& v = values[m];
    v.re = add ? v.re + y.re : v.re - y.re;
    v.im = add ? v.im + y.im : v.im - y.im;
    if (written != nullptr) written->push_back(m);
  }
}

template <int Hi>
constexpr std::array<TPosition, Hi * Hi> EveryPosition() {
  std::array<TPosition, Hi * Hi> a{};
  for (int i = 1; i <= Hi; ++i)
    for (int j = 1; j <= Hi; ++j) a[static_cast<std::size_t>((i - 1) * Hi + j - 1)] = {static_cast<int8_t>(i), static_cast<int8_t>(j)};
  return a;
}

// Adds sign × the block to the matrix values at its entry indices. A non-zero position without
// an entry never reached the matrix; the block drops it too, so that currents computed from
// the block balance the matrix.
template <int Hi>
void ChangeBlock(Array<Array<TComplex, 1, Hi>, 1, Hi>& Y, const Array<Array<int32_t, 1, Hi>, 1, Hi>& M,
                 TSparseComplexArray& Values, double sign, TIntegerVector* written) {
  static constexpr auto every = EveryPosition<Hi>();
  ChangeBlockAt(Y, M, std::span<const TPosition>(every), Values, sign, written);
}
// The same for a load's block, at the positions of the connections its builder stamped: it is
// zero everywhere else, and a zero adds nothing.
void ChangeLoadBlock(RLoad& load, TSparseComplexArray& Values, double sign, TIntegerVector* written) {
  std::array<TPosition, 81> at;
  std::size_t n = 0;
  load.Gestempeld.ForEach([&](int i, int j) { at[n++] = {static_cast<int8_t>(i), static_cast<int8_t>(j)}; });
  ChangeBlockAt(load.CY99, load.M, std::span<const TPosition>(at.data(), n), Values, sign, written);
}

// Which blocks an element kind renews.
struct TBlocks {
  bool Machine, Load, PV, PVpotentieel, Wind, Accu;
};
TBlocks BlocksOf(uint8_t kind) {
  switch (kind) {
    case ekSyngen:
    case ekASynGen:
    case ekASynMot: return {true, false, false, false, false, false};
    case ekBelasting: return {false, true, false, false, false, false};
    case ekAansluiting: return {true, true, true, true, true, true};
    case ekAccu: return {false, false, false, false, false, true};
    case ekPV: return {false, false, true, false, false, false};
    default: return {false, false, false, false, false, false};
  }
}

// Whether UpdateElement renews anything of an element of this kind (its blocks or its machine
// state): the kinds BlocksOf gives a block.
bool RenewsBlock(uint8_t kind) {
  const TBlocks b = BlocksOf(kind);
  return b.Machine || b.Load || b.PV || b.PVpotentieel || b.Wind || b.Accu;
}

// An absent record is all zero: its block changes nothing.
template <class Record>
void ChangeRecord(TElementRecord<Record>& R, TSparseComplexArray& Values, double sign, TIntegerVector* written) {
  if (R.Present()) ChangeBlock<4>(R.Get().CY44, R.Get().M, Values, sign, written);
}

void ChangeBlocks(TWexa9Element& E, const TBlocks& b, TSparseComplexArray& Values, double sign,
                  TIntegerVector* written) {
  if (b.Machine) ChangeRecord(E.MachineRecord(), Values, sign, written);
  if (b.Load) ChangeLoadBlock(E.Load, Values, sign, written);
  if (b.PV) ChangeRecord(E.PVRecord(), Values, sign, written);
  if (b.PVpotentieel) ChangeRecord(E.PVpotentieelRecord(), Values, sign, written);
  if (b.Wind) ChangeRecord(E.WindRecord(), Values, sign, written);
  if (b.Accu) ChangeRecord(E.AccuRecord(), Values, sign, written);
}

// The voltages of up to nine conductors (0 for a conductor without a number: U[0] is zero, and
// for the conductors a four-conductor node does not have).
struct TV9 {
  TComplex v[10]{};
  const TComplex& operator[](int32_t c) const { return v[c]; }
};
template <class TK>
TV9 Voltages(const TNodeComplexArray& U, const TK& K) {
  TV9 r;
  for (int32_t c = 1; c <= TK::High; ++c) r.v[c] = U.at(static_cast<size_t>(K[c]));
  return r;
}

// Adds y between conductors a and b of a 4x4 block.
void StampMachineAdmittance(TCY44& Y, const TComplex& y, int32_t a, int32_t b) {
  if (y.re == 0.0 && y.im == 0.0) return;
  Y[a][a] += y;
  Y[b][b] += y;
  Y[a][b] -= y;
  Y[b][a] -= y;
}

double QFromPowerFactor(double P, double cos) { return P * std::sqrt(1.0 - cos * cos) / cos; }

// Three constant-power admittances phase to star point, for the delivered P and Q (MW, Mvar).
void UpdateSyngen(const TSyngen& g, TWexa9Element& E, int32_t Pass, double GenFactor, double Moment,
                  const TNodeComplexArray& U) {
  const TSyngenType* t = g.SyngenType;
  if (t == nullptr) return;  // the build has refused it already
  const TV9 V = Voltages(U, E.K);
  const double P = ProfileOrPatternObjectValue(g.Profiel, g.Patroon, Moment) * GenFactor * g.Pref;
  double Q = 0.0;
  switch (g.Regeling) {
    case sgrCos:
      Q = QFromPowerFactor(P, g.Cosref);
      break;
    case sgrU: {
      const double Umean = (GetComplexModulus(V[1] - V[4]) + GetComplexModulus(V[2] - V[4]) +
                            GetComplexModulus(V[3] - V[4])) / 3.0;
      const double Qprev = Pass == 2 ? QFromPowerFactor(P, t->Cosnom) : E.Machine().Q1;
      Q = SyngenVoltageControlStep(Qprev, Umean, g.Uref * kV, Pass, t->Qmin, t->Qmax);
      E.Machine().Q1 = Q;
      break;
    }
    case sgrQ:
      Q = g.Qref * GenFactor;  // the set reactive power, as the generator's first block has it
      break;
  }
  if (!std::isfinite(P) || !std::isfinite(Q))
    ThrowModelDataError(&g, "de gegevens geven geen eindig vermogen");
  const double limit = 0.2 * t->Unom * kV;
  E.Machine().CY44 = TCY44{};
  for (int32_t p = 1; p <= 3; ++p) {
    const TComplex Up = V[p] - V[4];
    const double m = GetComplexModulus(Up);
    if (m <= limit) continue;  // a dead phase takes no admittance
    const TComplex S{-P * 1e6 / 3.0, -Q * 1e6 / 3.0};
    StampMachineAdmittance(E.Machine().CY44, ConjugateComplex(S) / (m * m), p, 4);
  }
}

struct TPass {
  int32_t Pass, Motorstatus;
  double GenFactor, LoadFactor, PVFactor, Moment, Frequency;
  const TNodeComplexArray& U;
  bool Overvoltage() const { return Pass >= 3; }
};

void UpdateElement(TElement& element, TWexa9Element& E, const TPass& s) {
  const double Unom = element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0;
  const TNodeComplexArray& U = s.U;
  switch (GetElementKindCode(&element)) {
    case ekSyngen:
      UpdateSyngen(static_cast<const TSyngen&>(element), E, s.Pass, s.GenFactor, s.Moment, U);
      break;
    case ekASynGen: {
      const TV9 V = Voltages(U, E.K);
      double slip = E.Machine().Slip, pcu = E.Machine().PCuRotor;
      AsyncGeneratorOperatingBlock(static_cast<const TASynGen&>(element), V[1], V[2], s.GenFactor, s.Moment, V[3],
                                   E.Machine(), slip, pcu, s.Frequency);
      E.Machine().Slip = slip;
      E.Machine().PCuRotor = pcu;
      break;
    }
    case ekASynMot: {
      // A selected motor that is off or starting keeps the block it was built with.
      if (element.Selected && s.Motorstatus != 1) break;
      const TV9 V = Voltages(U, E.K);
      double slip = E.Machine().Slip, pcu = E.Machine().PCuRotor;
      AsyncMotorOperatingBlock(static_cast<const TASynMot&>(element), V[1], V[2], s.LoadFactor, s.Moment, V[3], V[4],
                               E.Machine(), slip, pcu, s.Frequency);
      E.Machine().Slip = slip;
      E.Machine().PCuRotor = pcu;
      break;
    }
    case ekBelasting: {
      const TV9 V = Voltages(U, E.K);
      UpdateLoadAdmittances(E.Load, V[1], V[2], Unom, V[3], V[4], V[6], V[7], V[8], V[9]);
      BuildLoadBlock(E.Load);
      break;
    }
    case ekAansluiting: {
      if (E.NodeAchter == nullptr || E.NodePV == nullptr || E.NodeWind == nullptr) break;
      const auto& a = static_cast<const TAansluiting&>(element);
      const TV9 A = Voltages(U, E.NodeAchter->K);
      const TV9 P = Voltages(U, E.NodePV->K);
      const TV9 W = Voltages(U, E.NodeWind->K);
      UpdateLoadAdmittances(E.Load, A[1], A[2], Unom, A[3], A[4], A[6], A[7], A[8], A[9]);
      BuildLoadBlock(E.Load);
      UpdateHouseConnectionPVAdmittance(a, P[1], P[2], s.PVFactor, s.Moment, P[3], P[4], E.PV());
      UpdateInverterAdmittances(E.PV(), P[1], P[2], Unom, P[3], P[4], s.Overvoltage());
      BuildInverterBlock(E.PV());
      UpdateInverterAdmittances(E.PVpotentieel(), A[1], A[2], Unom, A[3], A[4], s.Overvoltage());
      BuildInverterBlock(E.PVpotentieel());
      UpdateHouseConnectionWindAdmittance(a, W[1], W[2], s.Moment, W[3], W[4], E.Wind());
      UpdateInverterAdmittances(E.Wind(), W[1], W[2], Unom, W[3], W[4], s.Overvoltage());
      BuildInverterBlock(E.Wind());
      UpdateBatteryAdmittances(E.Accu(), A[1], A[2], Unom, A[3], A[4]);
      BuildBatteryBlock(E.Accu());
      break;
    }
    case ekAccu: {
      const TV9 V = Voltages(U, E.K);
      UpdateBatteryAdmittances(E.Accu(), V[1], V[2], Unom, V[3], V[4]);
      BuildBatteryBlock(E.Accu());
      break;
    }
    case ekPV: {
      const TV9 V = Voltages(U, E.K);
      UpdatePVElementAdmittance(static_cast<const TPV&>(element), V[1], V[2], s.PVFactor, s.Moment, V[3], V[4], E.PV());
      UpdateInverterAdmittances(E.PV(), V[1], V[2], Unom, V[3], V[4], s.Overvoltage());
      BuildInverterBlock(E.PV());
      break;
    }
    default:
      break;
  }
}

// A cable without loads along it has no records: nothing depends on its voltages.
bool HasCableLoads(const TWexa9Branch& B) { return B.FirstLoad && B.SecLoad; }

template <class Visit>
void EachLoadedCable(TNetwerk& Netwerk, Visit visit) {
  for (TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel) continue;
    if (TWexa9Branch* B = BranchModel(branch); B != nullptr && HasCableLoads(*B))
      visit(static_cast<const TKabel&>(*branch), *B);
  }
}

void UpdateCableLoads(const TKabel& cable, TWexa9Branch& B, const TNodeComplexArray& U, TSparseComplexArray& Values,
                      TIntegerVector* written) {
  if (!HasCableLoads(B)) return;
  RLoad& first = *B.FirstLoad;
  RLoad& sec = *B.SecLoad;
  ChangeLoadBlock(first, Values, -1.0, written);
  ChangeLoadBlock(sec, Values, -1.0, written);
  const TV9 V1 = Voltages(U, B.VanK);
  const TV9 V2 = Voltages(U, B.NaarK);
  const double U1 = cable.FirstKnoop != nullptr ? cable.FirstKnoop->Unom : 0.0;
  const double U2 = cable.SecKnoop != nullptr ? cable.SecKnoop->Unom : 0.0;
  UpdateLoadAdmittances(first, V1[1], V1[2], U1, V1[3], V1[4], V1[6], V1[7], V1[8], V1[9]);
  UpdateLoadAdmittances(sec, V2[1], V2[2], U2, V2[3], V2[4], V2[6], V2[7], V2[8], V2[9]);
  BuildCableLoadBlock(cable, first);
  BuildCableLoadBlock(cable, sec);
  ChangeLoadBlock(first, Values, 1.0, written);
  ChangeLoadBlock(sec, Values, 1.0, written);
}

}  // namespace lfbijwerken_detail

void UpdateElementAdmittances(TNetwerk& Netwerk, int32_t Pass, int32_t Motorstatus, double GenFactor,
                              double LoadFactor, double PVFactor, double /*PVpotFactor: applied at the build*/,
                              double Moment, double Frequency, const TNodeComplexArray& U,
                              TSparseComplexArray& Values, TBelasteKabels* Kabels, TIntegerVector* Written) {
  using namespace lfbijwerken_detail;
  const TPass s{Pass, Motorstatus, GenFactor, LoadFactor, PVFactor, Moment, Frequency, U};
  const auto element = [&](TElement& e, TWexa9Element& E, uint8_t kind) {
    const TBlocks blocks = BlocksOf(kind);
    ChangeBlocks(E, blocks, Values, -1.0, Written);
    UpdateElement(e, E, s);
    ChangeBlocks(E, blocks, Values, 1.0, Written);
  };
  // An element of a kind that renews no block has nothing to update.
  const auto eachElement = [&Netwerk](auto visit) {
    for (TKnooppunt* node : Netwerk.KnoopLijst) {
      if (node == nullptr) continue;
      for (TElement* e : node->ElementLijst)
        if (TWexa9Element* E = ElementModel(e); E != nullptr)
          if (const uint8_t kind = GetElementKindCode(e); RenewsBlock(kind)) visit(*e, *E, kind);
    }
  };
  const auto update = [&U, &Values, Written](const TKabel& cable, TWexa9Branch& B) {
    UpdateCableLoads(cable, B, U, Values, Written);
  };
  if (Kabels == nullptr) {
    eachElement(element);
    EachLoadedCable(Netwerk, update);
    return;
  }
  if (!Kabels->Gevonden) {
    Kabels->Elementen.clear();
    eachElement([Kabels](TElement& e, TWexa9Element& E, uint8_t kind) { Kabels->Elementen.push_back({&e, &E, kind}); });
    Kabels->Kabels.clear();
    EachLoadedCable(Netwerk, [Kabels](const TKabel& cable, TWexa9Branch& B) { Kabels->Kabels.emplace_back(&cable, &B); });
    Kabels->Gevonden = true;
  }
  for (const TBelasteKabels::TElementModel& e : Kabels->Elementen) element(*e.Element, *e.Model, e.Soort);
  for (const auto& [cable, B] : Kabels->Kabels) update(*cable, *B);
}

}  // namespace wexa
