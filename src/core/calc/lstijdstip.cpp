#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <array>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "core/calc/lfresultaten.h"
#include "core/calc/loadflow.h"
#include "core/calc/lsopslag.h"
#include "core/calc/lsschrijfkernen.h"
#include "core/calc/lsverwerking.h"
#include "core/calc/lsverwerking_intern.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/sunwind.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/grotepaginas.h"

namespace wexa {

namespace lsverwerking_detail {

// GerichteStroom of a current I of modulus m (GetComplexModulus of I).
inline double GerichteStroomVan(double m, TComplex I, TComplex U) {
  if (m <= 0.05 || (U.re == 0 && U.im == 0)) return m;
  constexpr double angle = -45.0 * 3.14159265358979323846 / 180.0;
  const double re = ((U / I) * MakeComplex(std::cos(angle), std::sin(angle))).re;
  return m * static_cast<double>((re > 0) - (re < 0));
}

const TLF9KnoopResult& VoltagesOf(const TLF9KnoopResult* v) {
  static const TLF9KnoopResult none{};
  return v != nullptr ? *v : none;
}

namespace {

// The lower and upper bound of each value hold the same bits (a moment without spread): the
// quantities read at either bound are then the same, and are worked out once.
bool SameBits(const TComplex& a, const TComplex& b) {
  return std::bit_cast<uint64_t>(a.re) == std::bit_cast<uint64_t>(b.re) &&
         std::bit_cast<uint64_t>(a.im) == std::bit_cast<uint64_t>(b.im);
}

bool SameBounds(const TLF9Waarde* const X[], int n) {
  for (int p = 0; p < n; ++p)
    if (X[p]->HasSpread() && !SameBits((*X[p])[-1], (*X[p])[1])) return false;
  return true;
}

}  // namespace

double SignedPhaseMax(const TLF9Waarde* const I[], const TLF9Waarde* const U[], int n, int ki, int ku) {
  double held = 0;
  for (int p = 0; p < n; ++p) held = GetLargerMagnitude(held, GerichteStroom((*I[p])[ki], (*U[p])[ku]));
  return held;
}

// What the deviations of a voltage block need of its node.
struct TNiveau {
  bool Laag = true;  // IsLowVoltageNode
  double Unom = 0;
};

namespace {

TNiveau NiveauVan(const TKnooppunt& node) { return {IsLowVoltageNode(&node), node.Unom}; }

// Percent deviation from the nominal voltage: phase to neutral at low voltage, phase to phase
// at medium voltage.
double DeviationOf(double U, const TNiveau& node) {
  if (!(node.Unom > 0)) return 0;
  if (node.Laag) return U / 10 / (node.Unom / std::sqrt(3.0)) - 100;
  return U / 10 / node.Unom - 100;
}

// The magnitudes of a value at its lower and its upper bound, each only where asked; one square
// root where both are asked and the bounds hold the same bits (a moment without spread).
struct TMagnitudes {
  double Lo = 0, Hi = 0;
};

TMagnitudes MagnitudesOf(const TLF9Waarde& w, bool lo, bool hi) {
  TMagnitudes m;
  if (hi) m.Hi = Mag(w, 1);
  if (lo) m.Lo = hi && (!w.HasSpread() || SameBits(w[-1], w[1])) ? m.Hi : Mag(w, -1);
  return m;
}
// A voltage of a moment without spread: both bounds are the value.
TMagnitudes MagnitudesOf(const TComplex& z, bool lo, bool hi) {
  const double r = hi || lo ? std::sqrt(z.re * z.re + z.im * z.im) : 0;
  return {lo ? r : 0, hi ? r : 0};
}

// The voltages a voltage block reads, of a moment without spread, straight from the voltages of
// the nine conductors (U[c], c 1..9) by the steps its quick result takes.
struct TMomentSpanningen {
  TComplex Uan, Ubn, Ucn, Uab, Uac, Ubc;
  TComplex Uh1, Uh2, Uh3, Uh4, Uh1n, Uh2n, Uh3n, Uh4n;
  template <class Geleider>
  explicit TMomentSpanningen(Geleider U)
      : Uan(U(1) - U(4)),
        Ubn(U(2) - U(4)),
        Ucn(U(3) - U(4)),
        Uab(U(1) - U(2)),
        Uac(U(1) - U(3)),
        Ubc(U(2) - U(3)),
        Uh1(U(6)),
        Uh2(U(7)),
        Uh3(U(8)),
        Uh4(U(9)),
        Uh1n(U(6) - U(4)),
        Uh2n(U(7) - U(4)),
        Uh3n(U(8) - U(4)),
        Uh4n(U(9) - U(4)) {}
};

// The fields of a voltage block, in the order of TLSKnoopResult.
enum TSpanningsVeld : int { vUmin, vdUmin, vdVmin, vUhmin, vUmax, vdUmax, vdVmax, vUhmax, vVelden };

TLSReeks& VeldVan(TLSKnoopResult& R, int veld) {
  TLSReeks* const velden[vVelden] = {&R.Umin, &R.dUmin, &R.dVmin, &R.Uhmin,
                                               &R.Umax, &R.dUmax, &R.dVmax, &R.Uhmax};
  return *velden[veld];
}

// A voltage block written at position i of the arrays, the moment counts along.
struct TArrayUit {
  TLSKnoopResult& R;
  std::size_t i;
  float& operator[](int veld) { return VeldVan(R, veld).at(i); }
  void Onder() { ++R.OnderspanningsAantal; }
  void Over() { ++R.OverspanningsAantal; }
};

// The block of one moment: the voltages of the node's phases (or phase pairs at medium voltage)
// and auxiliary conductors into Umin, dUmin, Uhmin (b.Min) and Umax, dUmax, Uhmax (b.Max).
template <class Spanningen, class Uit>
void VoltageBlockInto(const Spanningen& V, const TNiveau& node, Uit& R, const TCalculationOptions& o,
                      const TBlok& b) {
  using W = std::remove_cvref_t<decltype(V.Uan)>;
  const double threshold = 0.5 * o.LS_Umin;
  const double extra = 0.05 * o.LS_Umin;
  const auto magnitudes = [&b](const auto& w) { return MagnitudesOf(w, b.Min, b.Max); };
  if (b.Min) {
    R[vUmin] = 0;
    R[vUhmin] = 0;
  }
  if (b.Max) {
    R[vUmax] = 0;
    R[vUhmax] = 0;
  }
  if (!node.Laag) {
    const W* pairs[3] = {&V.Uab, &V.Uac, &V.Ubc};
    const uint16_t need[3] = {1 | 2, 1 | 4, 2 | 4};
    double umin = 0, umax = 0;
    for (int p = 0; p < 3; ++p) {
      if (b.PhasePairs && (b.Fasen & need[p]) != need[p]) continue;
      const TMagnitudes m = MagnitudesOf(*pairs[p], true, true);
      umin = MinimumBovenDrempel(m.Lo, umin, threshold);
      umax = std::max(umax, m.Hi);
    }
    if (b.Min) {
      R[vUmin] = static_cast<float>(umin);
      R[vdUmin] = static_cast<float>(DeviationOf(umin, node));
      if (b.DV) R[vdVmin] = R[vdUmin];
    }
    if (b.Max) {
      R[vUmax] = static_cast<float>(umax);
      R[vdUmax] = static_cast<float>(DeviationOf(umax, node));
      if (b.DV) R[vdVmax] = R[vdUmax];
    }
    return;
  }
  const W* phaseN[3] = {&V.Uan, &V.Ubn, &V.Ucn};
  const W* hk[4] = {&V.Uh1, &V.Uh2, &V.Uh3, &V.Uh4};
  const W* hkn[4] = {&V.Uh1n, &V.Uh2n, &V.Uh3n, &V.Uh4n};
  TMagnitudes phase[3], aux[4], auxN[4];
  for (int p = 0; p < 3; ++p)
    if ((b.Fasen & (1u << p)) != 0) phase[p] = magnitudes(*phaseN[p]);
  for (int k = 0; k < 4; ++k) {
    aux[k] = magnitudes(*hk[k]);
    // The voltage against neutral counts only on an auxiliary conductor that carries one.
    if (aux[k].Lo > extra || aux[k].Hi > extra) auxN[k] = magnitudes(*hkn[k]);
  }
  if (b.Min) {
    double umin = 0;
    for (int p = 0; p < 3; ++p)
      if ((b.Fasen & (1u << p)) != 0) umin = MinimumBovenDrempel(phase[p].Lo, umin, threshold);
    R[vUmin] = static_cast<float>(umin);
    R[vdUmin] = static_cast<float>(DeviationOf(umin, node));
    if (b.Tellen && IsUnderVoltage(R[vUmin], o.LS_Umin)) R.Onder();
    double uhmin = 0;
    for (int k = 0; k < 4; ++k)
      if (aux[k].Lo > extra) uhmin = MinimumBovenDrempel(auxN[k].Lo, uhmin, threshold);
    R[vUhmin] = static_cast<float>(uhmin);
    if (b.DV) R[vdVmin] = R[vdUmin];
  }
  if (b.Max) {
    double umax = 0;
    for (int p = 0; p < 3; ++p)
      if ((b.Fasen & (1u << p)) != 0) umax = std::max(umax, phase[p].Hi);
    R[vUmax] = static_cast<float>(umax);
    R[vdUmax] = static_cast<float>(DeviationOf(umax, node));
    if (b.Tellen && IsOverVoltage(R[vUmax], o.LS_Umax)) R.Over();
    double uhmax = 0;
    for (int k = 0; k < 4; ++k)
      if (aux[k].Hi > extra) uhmax = std::max(uhmax, auxN[k].Hi);
    R[vUhmax] = static_cast<float>(uhmax);
    if (b.DV) R[vdVmax] = R[vdUmax];
  }
}

}  // namespace

void VoltageBlock(const TLF9KnoopResult& V, const TKnooppunt& node, TLSKnoopResult& R, std::size_t i,
                  const TCalculationOptions& o, const TBlok& b) {
  TArrayUit uit{R, i};
  VoltageBlockInto(V, NiveauVan(node), uit, o, b);
}

namespace {

// The object whose results a moment writes: the object itself, or the one it was copied from.
template <class T>
T* TargetOf(T& object, bool inBron) {
  if (!inBron) return &object;
  auto* source = static_cast<T*>(object.CopyObject);
  if (source == nullptr) throw std::logic_error("a worker's object without its source");
  return source;
}

// The results an object holds now, nil when it holds none.
template <class T>
auto* HeldResult(const T& object) {
  return object.Resultaten.Contains(bLS) ? object.LSResult : nullptr;
}

template <class T, class Make>
auto& TargetResult(T& object, int32_t length, bool inBron, Make make, const std::shared_ptr<TLSOpslag>& opslag) {
  T& target = *TargetOf(object, inBron);
  if (auto* r = HeldResult(target)) return *r;
  if (inBron) throw std::logic_error("a worker's object without the results made for it");
  return *make(target, length, opslag);
}

}  // namespace

void FeedingNodePass(TNetwerk& net, std::size_t i, const TCalculationOptions& o, const TVoedingLijst& feeding,
                     bool doMin, bool doMax, bool inBron) {
  const double threshold = o.LS_Umin / 2;
  auto against = [&](TLSKnoopResult& r, const TLSKnoopResult& f) {
    if (doMin && f.Umin.at(i) > threshold)
      r.dVmin.at(i) = static_cast<float>(r.Umin.at(i) / static_cast<double>(f.Umin.at(i)) * 100 - 100);
    if (doMax && f.Umax.at(i) > threshold)
      r.dVmax.at(i) = static_cast<float>(r.Umax.at(i) / static_cast<double>(f.Umax.at(i)) * 100 - 100);
  };
  for (TKnooppunt* node : net.KnoopLijst) {
    TLSKnoopResult* r = HeldResult(*TargetOf(*node, inBron));
    if (r == nullptr) continue;
    const int32_t k = node->Voedingnabij;
    if (k <= 0 || static_cast<std::size_t>(k) >= feeding.size()) continue;
    TKnooppunt* f = feeding[static_cast<std::size_t>(k)];
    const TLSKnoopResult* fr = f != nullptr ? HeldResult(*TargetOf(*f, inBron)) : nullptr;
    if (fr == nullptr) continue;
    against(*r, *fr);
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting) continue;
      TLSElementResult* er = HeldResult(*TargetOf(*e, inBron));
      if (er != nullptr && er->Uachter != nullptr) against(*er->Uachter, *fr);
    }
  }
}

TLSKnoopResult& NodeResult(TKnooppunt& n, int32_t length, bool inBron, const std::shared_ptr<TLSOpslag>& opslag) {
  return TargetResult(n, length, inBron, &MaakLSKnoopResult, opslag);
}
TLSTakResult& BranchResult(TTak& t, int32_t length, bool inBron, const std::shared_ptr<TLSOpslag>& opslag) {
  return TargetResult(t, length, inBron, &MaakLSTakResult, opslag);
}
TLSElementResult& ElementResult(TElement& e, int32_t length, bool inBron, const std::shared_ptr<TLSOpslag>& opslag) {
  return TargetResult(e, length, inBron, &MaakLSElementResult, opslag);
}

namespace {

double EfficiencyOf(const TRendementType* type, double value, double reference, double minimum) {
  if (type == nullptr) return 100;
  return InterpolateEfficiencyCurve(std::span<const double>(type->Input.begin(), type->Input.end()), value,
                                    reference, std::span<const double>(type->Output.begin(), type->Output.end()),
                                    minimum);
}

}  // namespace

namespace {

// The energy of one moment through the inverter into the store; the state of charge (%) before
// it is the result.
float AdvanceBatteryState(TComplex S, double& state, double capacity, double Pnom, const TRendementType* charging,
                          const TRendementType* discharging, double duur) {
  const auto before = static_cast<float>(state);
  double E = duur * (S.re * 1000) * 24;
  if (E > 0) E = EfficiencyOf(charging, S.re, Pnom, 0) * E / 100;
  if (E < 0) E = E / (EfficiencyOf(discharging, S.re, Pnom, 10) / 100);
  if (capacity > 0) state = state + E / (capacity * 1000) * 100;
  ClampDoubleInPlace(state, 0, 100);
  return before;
}

}  // namespace

// One moment of a battery: its state before the moment into the array, then the energy of the
// moment through the inverter into the store.
void AdvanceBattery(TLSElementResult& r, std::size_t i, TComplex S, double& state, double capacity, double Pnom,
                    const TRendementType* charging, const TRendementType* discharging, double duur) {
  float& at = r.SoC.at(i);
  at = AdvanceBatteryState(S, state, capacity, Pnom, charging, discharging, duur);
}

namespace {

std::size_t Len(int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// A slot of the run's block for series of n moments, none without a block (or one of other
// moments, or with every slot of the kind taken): the series then hold their own.
TLSSlot SlotVan(const std::shared_ptr<TLSOpslag>& opslag, TLSSlotSoort soort, std::size_t n) {
  if (opslag == nullptr || n == 0 || opslag->Lengte() != n) return {};
  return opslag->Neem(soort);
}

// The series show the slot's series in turn, n floats each, or hold n zeros of their own. A slot
// comes zeroed: nothing is written before the moments are.
void InSlot(std::initializer_list<TLSReeks*> reeksen, const TLSSlot& slot, std::size_t n) {
  std::size_t q = 0;
  for (TLSReeks* r : reeksen) {
    if (slot.Begin != nullptr)
      r->Toon(slot.Reeks(q++), n);
    else
      r->assign(n, 0.0f);
  }
}

// A run without spread: each minimum series shows its maximum's values, which it would hold at
// every moment anyway (its own place in the slot is never written). A moment then writes the
// same bits into them twice, which the writer leaves be.
void MinimaToonMaxima(std::initializer_list<std::pair<TLSReeks*, TLSReeks*>> paren, std::size_t n) {
  for (const auto& [minimum, maximum] : paren) minimum->Toon(maximum->data(), n);
}

void SizeNodeArrays(TLSKnoopResult& r, std::size_t n, const std::shared_ptr<TLSOpslag>& opslag, TLSSlotSoort soort) {
  const TLSSlot slot = SlotVan(opslag, soort, n);
  if (soort == TLSSlotSoort::Einde) {
    InSlot({&r.Umin, &r.dUmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.Uhmax}, slot, n);
    // The bits of the moments the end writes itself follow its series.
    if (slot.Begin != nullptr) r.Afwijkend = reinterpret_cast<uint64_t*>(slot.Reeks(LSEindReeksen));
  } else {
    InSlot({&r.Umin, &r.dUmin, &r.dVmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.dVmax, &r.Uhmax}, slot, n);
  }
  if (slot.Begin != nullptr) r.Opslag = opslag;
}

bool Bit(const uint64_t* bits, std::size_t i) { return ((bits[i / 64] >> (i % 64)) & 1u) != 0; }
void ZetBit(uint64_t* bits, std::size_t i) { bits[i / 64] |= uint64_t{1} << (i % 64); }

// ---- A moment's values in a row of the buffer ----

// The floats of a branch in a row, then the two end blocks.
enum TTakVeld : int {
  tI1max, tI2max, tSmax, tI1hmax, tI2hmax, tBgMax, tPverlies, tI1min, tI2min, tI1hmin, tI2hmin, tSmin, tBgMin,
  tIa, tIb, tIc, tVelden
};
// The floats of an element in a row, then its state of charge and the block behind a house
// connection where it has them.
enum TElementVeld : int {
  eImax, eIhmax, eBgMax, ePkabel, ePaccu, eImin, eIhmin, eBgMin, eIa, eIb, eIc, eVelden
};
// The flag bytes of a branch (Ondervoed, Overvoed) and of an element (and InverterUit, Starting).
enum TVlag : int { fOnder, fOver, fInverterUit, fStarting };
// A branch end keeps no dV: its block takes 6 floats, at these places.
constexpr int8_t EindPlek[vVelden] = {0, 1, -1, 2, 3, 4, -1, 5};

// A voltage block into a row. Counts are made when the row is written into the arrays.
struct TRijUit {
  float* F;
  const int8_t* Plek;  // nil: the fields in their own order
  float& operator[](int veld) { return F[Plek != nullptr ? Plek[veld] : veld]; }
  void Onder() {}
  void Over() {}
};

}  // namespace

struct TTakPlek {
  TTak* Tak;        // the object calculated (in a worker its copy)
  TLSTakResult* R;  // the results written (in a worker those of the source)
  int32_t F = 0;    // its first float in a row
  int32_t U1 = -1, U2 = -1;
  TNiveau N1, N2;
  // The blocks of its end nodes in a row (-1: the node writes none): an end that holds its
  // node's quick result takes the node's values.
  int32_t Knoop1 = -1, Knoop2 = -1;
  // Ends that write only their own moments: their places among those (their floats in a row
  // come after the floats of the arrays); -1 for an end written at every moment.
  int32_t E1 = -1, E2 = -1;
  int32_t B = 0;     // its first flag byte
  int32_t Trap = -1;  // its place in a row of taps
  bool NieuweKabel = false;
  // Gathered for moments read straight from the solution of one model: its model, and whether
  // each end has voltages of its own (not its node's).
  const TWexa9Branch* Model = nullptr;
  bool Eigen1 = true, Eigen2 = true;
};

struct TKnoopPlek {
  TKnooppunt* Knoop;
  TLSKnoopResult* R;
  int32_t F = 0;
  TNiveau N;
  bool Tellen = false;  // counts its moments of under- and over-voltage
  const TWexa9Node* Model = nullptr;  // as a branch's
};

struct TElementPlek {
  TElement* Element;
  TLSElementResult* R;
  int32_t F = 0;
  int32_t Uachter = -1;
  int32_t SoC = -1;
  int32_t B = 0;
  TNiveau N;
  uint16_t Fasen = 7;
  uint8_t Soort = 0;
  // Its values are read straight from the solution (LF9ElementMoment), its supply checked on the
  // voltages of Checks: they read only the element's connection and its data, which a series of
  // moments does not change.
  bool Rechtstreeks = false;
  TLF9VoltageChecks Checks{};
  const TWexa9Element* Model = nullptr;  // as a branch's, where Rechtstreeks
};

namespace {

template <class T>
bool HasQuick(const T& object) {
  return object.Resultaten.Contains(bQ9LF) && object.QuickLF9Result != nullptr;
}

// An end block is the node's block without dV, from the same voltages by the same steps: the
// node's block where the end holds its node's values (not own), else made from the end's
// voltages voltages() gives (asked for only then). An end that writes only the moments at which
// it is not its node's marks those (flag e). at < 0: the branch keeps no block of that end.
template <class Spanningen>
void StageEnd(float* row, int32_t at, int32_t nodeAt, bool own, Spanningen voltages, const TNiveau& level,
              int32_t e, uint8_t* ends, const TCalculationOptions& o) {
  if (at < 0) return;
  if (e >= 0) ends[e] = own ? 1 : 0;
  if (!own) {
    for (int veld = 0; veld < vVelden; ++veld)
      if (EindPlek[veld] >= 0) row[at + EindPlek[veld]] = row[nodeAt + veld];
    return;
  }
  TRijUit u{row + at, EindPlek};
  VoltageBlockInto(voltages(), level, u, o, TBlok{});
}

void StageTap(const TTakPlek& p, int32_t* taps) {
  if (p.Trap >= 0)
    taps[p.Trap] = GetBranchKindCode(p.Tak) == tkTrafo ? static_cast<const TTrafo*>(p.Tak)->Trapstand
                                                        : static_cast<const TSpecialTrafo*>(p.Tak)->Trapstand;
}

// Whether a branch end of a moment read straight from the solution has voltages of its own.
bool OwnEnd(int32_t nodeAt, const TKnooppunt* node, const T9Integer& K) {
  return !(nodeAt >= 0 && LF9EndHasNodeVoltages(node, K));
}

void StageBranch(const TTakPlek& p, const TLF9TakResult& Q, float* row, uint8_t* flags, int32_t* taps,
                 uint8_t* ends, const TCalculationOptions& o) {
  const TLF9KnoopResult& U1 = VoltagesOf(Q.U1);
  const TLF9KnoopResult& U2 = VoltagesOf(Q.U2);
  const TLF9Waarde* I1[3] = {&Q.I1a, &Q.I1b, &Q.I1c};
  const TLF9Waarde* I2[3] = {&Q.I2a, &Q.I2b, &Q.I2c};
  const TLF9Waarde* V1[3] = {&U1.Ua, &U1.Ub, &U1.Uc};
  const TLF9Waarde* V2[3] = {&U2.Ua, &U2.Ub, &U2.Uc};
  const TLF9Waarde* I1h[4] = {&Q.I1h1, &Q.I1h2, &Q.I1h3, &Q.I1h4};
  const TLF9Waarde* I2h[4] = {&Q.I2h1, &Q.I2h2, &Q.I2h3, &Q.I2h4};
  const TLF9Waarde* V1h[4] = {&U1.Uh1, &U1.Uh2, &U1.Uh3, &U1.Uh4};
  const TLF9Waarde* V2h[4] = {&U2.Uh1, &U2.Uh2, &U2.Uh3, &U2.Uh4};
  const bool same = SameBounds(I1, 3) && SameBounds(I2, 3);
  const bool sameH = SameBounds(I1h, 4) && SameBounds(I2h, 4);
  float* f = row + p.F;
  f[tI1max] = static_cast<float>(SignedPhaseMax(I1, V1, 3, 1, 0));
  f[tI2max] = static_cast<float>(SignedPhaseMax(I2, V2, 3, 1, 0));
  f[tSmax] = static_cast<float>(Q.S[1]);
  f[tI1hmax] = static_cast<float>(SignedPhaseMax(I1h, V1h, 4, 1, 0));
  f[tI2hmax] = static_cast<float>(SignedPhaseMax(I2h, V2h, 4, 1, 0));
  f[tBgMax] = static_cast<float>(Q.Belastinggraad[1]);
  f[tPverlies] = static_cast<float>(Q.Pverlies);
  f[tI1min] = same ? f[tI1max] : static_cast<float>(SignedPhaseMax(I1, V1, 3, -1, 0));
  f[tI2min] = same ? f[tI2max] : static_cast<float>(SignedPhaseMax(I2, V2, 3, -1, 0));
  f[tI1hmin] = sameH ? f[tI1hmax] : static_cast<float>(SignedPhaseMax(I1h, V1h, 4, -1, 0));
  f[tI2hmin] = sameH ? f[tI2hmax] : static_cast<float>(SignedPhaseMax(I2h, V2h, 4, -1, 0));
  f[tSmin] = static_cast<float>(Q.S[-1]);
  f[tBgMin] = static_cast<float>(Q.Belastinggraad[-1]);
  for (int k = 0; k < 3; ++k) {
    const double high = std::max(Mag(*I1[k], 1), Mag(*I2[k], 1));
    f[tIa + k] = static_cast<float>(same ? high : std::max({high, Mag(*I1[k], -1), Mag(*I2[k], -1)}));
  }
  const auto own = [](int32_t nodeAt, const TKnooppunt* node, const TLF9KnoopResult* q) {
    return !(nodeAt >= 0 && q != nullptr && node != nullptr && q == node->QuickLF9Result);
  };
  const auto end1 = [&U1]() -> const TLF9KnoopResult& { return U1; };
  const auto end2 = [&U2]() -> const TLF9KnoopResult& { return U2; };
  StageEnd(row, p.U1, p.Knoop1, own(p.Knoop1, p.Tak->FirstKnoop, Q.U1), end1, p.N1, p.E1, ends, o);
  StageEnd(row, p.U2, p.Knoop2, own(p.Knoop2, p.Tak->SecKnoop, Q.U2), end2, p.N2, p.E2, ends, o);
  flags[p.B + fOnder] = Q.Ondervoed;
  flags[p.B + fOver] = Q.Overvoed;
  StageTap(p, taps);
}

// GetLargerMagnitude in line: the moments take it for every conductor of every object.
inline double LargerMagnitude(double held, double x) { return std::abs(held) > std::abs(x) ? held : x; }

// SignedPhaseMax of the currents and voltages of conductors first .. first + n - 1 of a moment
// without spread, with the currents' moduli m.
double SignedMomentMax(const T9Complex& I, const T9Complex& U, const Array<double, 1, 9>& m, int32_t first,
                       int32_t n) {
  double held = 0;
  for (int32_t c = first; c < first + n; ++c) held = LargerMagnitude(held, GerichteStroomVan(m[c], I[c], U[c]));
  return held;
}

// The model of a branch and its blocks into the cache, for a branch to come.
void VraagVooruit(const TWexa9Branch& B) {
  __builtin_prefetch(&B);
  __builtin_prefetch(reinterpret_cast<const char*>(&B) + 64);
  const auto* begin = reinterpret_cast<const char*>(B._22CY99.Entries());
  const std::size_t bytes = B._22CY99.EntryCount() * sizeof(TComplex);
  for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(begin + at);
}

// StageEnd of a moment without spread, from the voltages U of the end's conductors.
void StageMomentEnd(float* row, int32_t at, int32_t nodeAt, bool own, const T9Complex& U, const TNiveau& level,
                    int32_t e, uint8_t* ends, const TCalculationOptions& o) {
  const auto voltages = [&U] { return TMomentSpanningen([&U](int32_t c) { return U[c]; }); };
  StageEnd(row, at, nodeAt, own, voltages, level, e, ends, o);
}

// A branch of a moment without spread, its values straight from the solution V: those StageBranch
// takes from the quick result, by the same steps, where every bound is the value. A branch that
// keeps its quick result (LF9BranchNeedsRecord) takes its supply flags from it.
// own1, own2: whether each end has voltages of its own (LF9EndHasNodeVoltages says not, or its
// node writes no block).
// M: room for the branch's moment values.
void StageBranchMoment(const TTakPlek& p, const TWexa9Branch& B, const TNodeComplexArray& V, float* row,
                       uint8_t* flags, int32_t* taps, uint8_t* ends, const TCalculationOptions& o, bool own1,
                       bool own2, TLF9TakMoment& M) {
  LF9BranchMoment(*p.Tak, B, V, M);
  float* f = row + p.F;
  f[tI1max] = static_cast<float>(SignedMomentMax(M.I1, M.U1, M.Modulus1, 1, 3));
  f[tI2max] = static_cast<float>(SignedMomentMax(M.I2, M.U2, M.Modulus2, 1, 3));
  f[tSmax] = static_cast<float>(M.S);
  f[tI1hmax] = static_cast<float>(SignedMomentMax(M.I1, M.U1, M.Modulus1, 6, 4));
  f[tI2hmax] = static_cast<float>(SignedMomentMax(M.I2, M.U2, M.Modulus2, 6, 4));
  f[tBgMax] = static_cast<float>(M.Belastinggraad);
  f[tPverlies] = static_cast<float>(M.Pverlies);
  f[tI1min] = f[tI1max];
  f[tI2min] = f[tI2max];
  f[tI1hmin] = f[tI1hmax];
  f[tI2hmin] = f[tI2hmax];
  f[tSmin] = f[tSmax];
  f[tBgMin] = f[tBgMax];
  for (int k = 1; k <= 3; ++k) f[tIa + k - 1] = static_cast<float>(std::max(M.Modulus1[k], M.Modulus2[k]));
  // An end with its node's voltages has its node's block: the same voltages by the same steps.
  StageMomentEnd(row, p.U1, p.Knoop1, own1, M.U1, p.N1, p.E1, ends, o);
  StageMomentEnd(row, p.U2, p.Knoop2, own2, M.U2, p.N2, p.E2, ends, o);
  const TLF9TakResult* Q = HasQuick(*p.Tak) ? p.Tak->QuickLF9Result : nullptr;
  flags[p.B + fOnder] = Q != nullptr && Q->Ondervoed;
  flags[p.B + fOver] = Q != nullptr && Q->Overvoed;
  StageTap(p, taps);
}

// The block behind a house connection, where it keeps one, from the voltages there.
template <class Spanningen>
void StageBehind(const TElementPlek& p, const Spanningen& V, float* row, const TCalculationOptions& o) {
  if (p.Uachter < 0) return;
  TBlok b;
  b.DV = true;
  b.Fasen = p.Fasen;
  b.PhasePairs = true;
  TRijUit u{row + p.Uachter, nullptr};
  VoltageBlockInto(V, p.N, u, o, b);
}

void StageElement(const TElementPlek& p, const TLF9ElementResult& Q, float* row, uint8_t* flags,
                  const TCalculationOptions& o) {
  const TLF9KnoopResult& U = VoltagesOf(Q.U);
  const TLF9Waarde* I[3] = {&Q.Ia, &Q.Ib, &Q.Ic};
  const TLF9Waarde* V[3] = {&U.Ua, &U.Ub, &U.Uc};
  const TLF9Waarde* Ih[4] = {&Q.Ih1, &Q.Ih2, &Q.Ih3, &Q.Ih4};
  const TLF9Waarde* Vh[4] = {&U.Uh1, &U.Uh2, &U.Uh3, &U.Uh4};
  const bool same = SameBounds(I, 3);
  const bool sameH = SameBounds(Ih, 4);
  float* f = row + p.F;
  f[eImax] = static_cast<float>(SignedPhaseMax(I, V, 3, 1, 0));
  f[eIhmax] = static_cast<float>(SignedPhaseMax(Ih, Vh, 4, 1, 0));
  f[eBgMax] = static_cast<float>(Q.Belastinggraad[1]);
  f[ePkabel] = static_cast<float>(Q.Pkabelverlies);
  f[ePaccu] = static_cast<float>(Q.Paccuinverterverlies[1]);
  flags[p.B + fStarting] = Q.Starting;
  flags[p.B + fOnder] = Q.Ondervoed;
  flags[p.B + fOver] = Q.Overvoed;
  flags[p.B + fInverterUit] = Q.InverterUit;
  f[eImin] = same ? f[eImax] : static_cast<float>(SignedPhaseMax(I, V, 3, -1, 0));
  f[eIhmin] = sameH ? f[eIhmax] : static_cast<float>(SignedPhaseMax(Ih, Vh, 4, -1, 0));
  f[eBgMin] = static_cast<float>(Q.Belastinggraad[-1]);
  for (int k = 0; k < 3; ++k)
    f[eIa + k] = static_cast<float>(same ? Mag(*I[k], 1) : std::max(Mag(*I[k], -1), Mag(*I[k], 1)));
  StageBehind(p, VoltagesOf(Q.Uachter), row, o);
}

// An element of a moment without spread, its values M straight from the solution: those
// StageElement takes from the quick result, by the same steps, where every bound is the value.
void StageElementMoment(const TElementPlek& p, const TLF9ElementMoment& M, float* row, uint8_t* flags,
                        const TCalculationOptions& o) {
  float* f = row + p.F;
  f[eImax] = static_cast<float>(SignedMomentMax(M.I, M.U, M.Modulus, 1, 3));
  f[eIhmax] = static_cast<float>(SignedMomentMax(M.I, M.U, M.Modulus, 6, 4));
  f[eBgMax] = static_cast<float>(M.Belastinggraad);
  f[ePkabel] = static_cast<float>(M.Pkabelverlies);
  f[ePaccu] = 0;  // no quick result holds a loss of a battery's inverter
  flags[p.B + fStarting] = M.Starting;
  flags[p.B + fOnder] = M.Ondervoed;
  flags[p.B + fOver] = M.Overvoed;
  flags[p.B + fInverterUit] = M.InverterUit;
  f[eImin] = f[eImax];
  f[eIhmin] = f[eIhmax];
  f[eBgMin] = f[eBgMax];
  for (int k = 1; k <= 3; ++k) f[eIa + k - 1] = static_cast<float>(M.Modulus[k]);
  if (M.Achter) StageBehind(p, TMomentSpanningen([&M](int32_t c) { return M.Uachter[c]; }), row, o);
}

// The power (MVA) a moment gives an element's battery, from its quick result or its moment values.
TComplex BatteryPowerOf(const TElementPlek& p, const TLF9ElementResult& Q) {
  if (p.Soort != ekAccu) return Q.Details.AansluitingAccu.S / 1e6;
  const TLF9KnoopResult& U = VoltagesOf(Q.U);
  return (U.Ua[0] * ConjugateComplex(Q.Ia[0]) + U.Ub[0] * ConjugateComplex(Q.Ib[0]) +
          U.Uc[0] * ConjugateComplex(Q.Ic[0]) + U.Un[0] * ConjugateComplex(Q.Inul[0])) /
         1e6;
}
TComplex BatteryPowerOf(const TElementPlek& p, const TLF9ElementMoment& M) {
  return (p.Soort == ekAccu ? M.S : M.AccuS) / 1e6;
}

// The battery of an element for one moment, of power S: its state before the moment into the row,
// then the moment's energy into the store.
void StageBattery(const TElementPlek& p, TComplex S, float* row, double duur) {
  TElement& e = *p.Element;
  if (p.Soort == ekAccu) {
    auto& a = static_cast<TAccu&>(e);
    row[p.SoC] = AdvanceBatteryState(S, a.SoC, a.Capaciteit, a.Inverter.Pnom, a.Inverter.OplaadRendementType,
                                     a.Inverter.OntlaadRendementType, duur);
  } else {
    auto& a = static_cast<TAansluiting&>(e);
    row[p.SoC] = AdvanceBatteryState(S, a.Accu.SoC, a.Accu.Capaciteit, a.Accu.Inverter.Pnom,
                                     a.Accu.Inverter.OplaadRendementType, a.Accu.Inverter.OntlaadRendementType, duur);
  }
}

}  // namespace

// A voltage block of the pass against the feeding nodes: in a row (a block the moment writes) or
// in its arrays (one of an object that holds results but has no quick results at this moment,
// whose values there stay as they are), reached through Cel(result, field, moment).
struct TBlokPlek {
  int32_t Rij = -1;
  TLSKnoopResult* R = nullptr;
  template <class TCel>
  float& Veld(float* row, std::size_t i, int veld, TCel& cel) const {
    return Rij >= 0 ? row[Rij + veld] : cel(*R, veld, i);
  }
};

// dVmin and dVmax of a block against those of its feeding node.
struct TVoedingPaar {
  TBlokPlek Blok, Voeding;
  template <class TCel>
  void Bereken(float* row, std::size_t i, double threshold, TCel& cel) const {
    const float fmin = Voeding.Veld(row, i, vUmin, cel);
    if (fmin > threshold)
      Blok.Veld(row, i, vdVmin, cel) =
          static_cast<float>(Blok.Veld(row, i, vUmin, cel) / static_cast<double>(fmin) * 100 - 100);
    const float fmax = Voeding.Veld(row, i, vUmax, cel);
    if (fmax > threshold)
      Blok.Veld(row, i, vdVmax, cel) =
          static_cast<float>(Blok.Veld(row, i, vUmax, cel) / static_cast<double>(fmax) * 100 - 100);
  }
};

}  // namespace lsverwerking_detail

double MinimumBovenDrempel(double Waarde, double Huidig, double Drempel) {
  if (Huidig <= Drempel) return Waarde > Drempel ? Waarde : GetSmallestPositive(Waarde, Huidig);
  return Waarde <= Drempel ? Huidig : GetSmallestPositive(Waarde, Huidig);
}

double GerichteStroom(TComplex I, TComplex U) {
  return lsverwerking_detail::GerichteStroomVan(GetComplexModulus(I), I, U);
}

TLSKnoopResult* MaakLSKnoopResult(TKnooppunt& Knooppunt, int32_t Lengte, const std::shared_ptr<TLSOpslag>& Opslag) {
  FreeNodeResults(&Knooppunt, {bLS});
  auto* r = new TLSKnoopResult();
  lsverwerking_detail::SizeNodeArrays(*r, lsverwerking_detail::Len(Lengte), Opslag, TLSSlotSoort::Knoop);
  Knooppunt.LSResult = r;
  Knooppunt.Resultaten.Include(bLS);
  return r;
}

TLSTakResult* MaakLSTakResult(TTak& Tak, int32_t Lengte, const std::shared_ptr<TLSOpslag>& Opslag) {
  using namespace lsverwerking_detail;
  FreeBranchResults(&Tak, {bLS});
  const std::size_t n = Len(Lengte);
  auto* r = new TLSTakResult();
  const TLSSlot slot = SlotVan(Opslag, TLSSlotSoort::Tak, n);
  InSlot({&r->I1max, &r->I2max, &r->I1hmax, &r->I2hmax, &r->Smax, &r->Pverlies, &r->Pverlies_laag,
          &r->BelastinggraadMax, &r->I1min, &r->I2min, &r->I1hmin, &r->I2hmin, &r->Smin, &r->BelastinggraadMin,
          &r->Iaanymax, &r->Ibanymax, &r->Icanymax},
         slot, n);
  if (slot.Begin != nullptr) {
    r->Opslag = Opslag;
    if (Opslag->ZonderSpreiding())
      MinimaToonMaxima({{&r->I1min, &r->I1max}, {&r->I2min, &r->I2max}, {&r->I1hmin, &r->I1hmax},
                        {&r->I2hmin, &r->I2hmax}, {&r->Smin, &r->Smax}, {&r->BelastinggraadMin, &r->BelastinggraadMax}},
                       n);
  }
  for (std::vector<bool>* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin})
    a->assign(n, false);
  // Only transformers write their taps; the others' pages of the block stay untouched.
  const TLSSlot taps = SlotVan(Opslag, TLSSlotSoort::Trap, n);
  static_assert(sizeof(TTrapstandPaar) == 2 * sizeof(float) && alignof(TTrapstandPaar) <= 2 * alignof(float));
  if (taps.Begin != nullptr) {
    r->NieuweTrapstanden.Toon(reinterpret_cast<TTrapstandPaar*>(taps.Begin), n);
    r->Opslag = Opslag;
  } else {
    r->NieuweTrapstanden.assign(n, TTrapstandPaar{});
  }
  r->U1 = new TLSKnoopResult();
  r->U2 = new TLSKnoopResult();
  SizeNodeArrays(*r->U1, n, Opslag, TLSSlotSoort::Einde);
  SizeNodeArrays(*r->U2, n, Opslag, TLSSlotSoort::Einde);
  Tak.LSResult = r;
  Tak.Resultaten.Include(bLS);
  return r;
}

TLSElementResult* MaakLSElementResult(TElement& Element, int32_t Lengte, const std::shared_ptr<TLSOpslag>& Opslag) {
  using namespace lsverwerking_detail;
  FreeElementResults(&Element, {bLS});
  const std::size_t n = Len(Lengte);
  auto* r = new TLSElementResult();
  const TLSSlot slot = SlotVan(Opslag, TLSSlotSoort::Element, n);
  InSlot({&r->Imax, &r->Ihmax, &r->Pkabelverlies, &r->Paccuinverterverlies, &r->BelastinggraadMax, &r->Imin,
          &r->Ihmin, &r->BelastinggraadMin, &r->Iaanymax, &r->Ibanymax, &r->Icanymax, &r->SoC},
         slot, n);
  if (slot.Begin != nullptr) {
    r->Opslag = Opslag;
    if (Opslag->ZonderSpreiding())
      MinimaToonMaxima(
          {{&r->Imin, &r->Imax}, {&r->Ihmin, &r->Ihmax}, {&r->BelastinggraadMin, &r->BelastinggraadMax}}, n);
  }
  for (std::vector<bool>* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin, &r->InverterUit})
    a->assign(n, false);
  if (GetElementKindCode(&Element) == ekAansluiting) {
    r->Uachter = new TLSKnoopResult();
    SizeNodeArrays(*r->Uachter, n, Opslag, TLSSlotSoort::Achter);
  }
  Element.LSResult = r;
  Element.Resultaten.Include(bLS);
  return r;
}

double KabelInvesteringskosten(const TKabel& Kabel) {
  double sum = 0;
  for (const TKabeldeel* part : Kabel.Kabeldelen)
    if (part != nullptr && part->Kabeltype != nullptr) sum += part->Lengte * part->Kabeltype->Prijs;
  return sum;
}

void HerstelLaadtoestanden(TNetwerk& Netwerk) {
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) == ekAccu) static_cast<TAccu*>(e)->SoC = e->PBReal[1];
      else if (GetElementKindCode(e) == ekAansluiting) static_cast<TAansluiting*>(e)->Accu.SoC = e->PBReal[1];
    }
}

double StapVerliesenergie(float P, double Duur) { return static_cast<double>(P) / 1000 * Duur * 24; }
double StapVerlieskosten(float P, double Duur, double PrijsKWh) {
  return Duur * (static_cast<double>(P) / 1000) * 24 * PrijsKWh;
}

// ---- The moments of a series ----

struct TLSMomentSchrijver::TStaat {
  TNetwerk& Net;
  const int32_t Lengte;
  const TCalculationOptions& O;
  const TVoedingLijst& Voeding;
  const bool Tellen;  // sums and counts, made as the rows are written
  const bool InBron;

  bool Verzameld = false;
  // The objects were gathered for moments read straight from the solution: the nodes and
  // branches calculated are those with a model, and have no quick result. Model: the number of
  // the series' model their models were kept from (0: none kept).
  bool Rechtstreeks = false;
  uint64_t Model = 0;
  std::vector<lsverwerking_detail::TTakPlek> Takken;
  std::vector<lsverwerking_detail::TKnoopPlek> Knopen;
  std::vector<lsverwerking_detail::TElementPlek> Elementen;
  std::vector<lsverwerking_detail::TVoedingPaar> Paren;
  // Per float of a row, per flag byte and per tap: the array it goes into (two for a flag of
  // both the maximum and the minimum case; none for Starting, which is no array).
  std::vector<float*> Doel;
  std::vector<std::array<std::vector<bool>*, 2>> VlagDoel;
  std::vector<TTrapstandPaar*> TrapDoel;
  // Branch ends that write only the moments at which they are not their nodes', and the bits of
  // those of branches that the moment does not calculate (their moment stays as it is).
  std::vector<TLSKnoopResult*> Einden;
  std::vector<uint64_t*> Afwezig;
  std::size_t Breedte = 0;  // the floats of a row: Doel's, then 6 of each end of Einden
  std::size_t Ruimte = 0;  // the shortest array: every moment must lie below it
  // The run's block the arrays live in, whether its windows are open (and the run's stop), and
  // per float of Doel its series in the block (-1: an array of its own).
  TLSOpslag* Blok = nullptr;
  bool Vensters = false;
  // This writer's part of the block's pages, of Werkers, and whether it has taken them.
  std::size_t Werker = 0, Werkers = 1;
  bool PaginasGenomen = true;
  const std::atomic<bool>* Stop = nullptr;
  std::vector<std::ptrdiff_t> Eenheid;
  float Weg = 0;  // where a value goes that a stopped run no longer writes

  // The rows of the moments not yet written, and the moment and duration of each.
  std::vector<float> Rijen;
  std::vector<uint8_t> Vlaggen;
  // Per element, the power of its battery at the moment being made (where it has one), and an
  // element's moment values as they are read.
  std::vector<TComplex> Accu;
  TLF9ElementMoment Moment;
  TLF9TakMoment TakMoment;  // a branch's moment values as they are read
  std::vector<int32_t> Trappen;
  std::vector<uint8_t> EindVlaggen;  // per row and end of Einden: the end wrote its own
  std::size_t Index[RijenPerSchrijfbeurt]{};
  double Duur[RijenPerSchrijfbeurt]{};
  int32_t Rij = 0;

  TStaat(TNetwerk& net, int32_t lengte, const TCalculationOptions& o, const TVoedingLijst& voeding, bool tellen,
         bool inBron)
      : Net(net),
        Lengte(lengte),
        O(o),
        Voeding(voeding),
        Tellen(tellen && !inBron),
        InBron(inBron),
        Opslag(!inBron && net.LSResult != nullptr ? net.LSResult->Opslag : nullptr) {
    Blok = Opslag.get();
  }

  const std::shared_ptr<TLSOpslag> Opslag;  // the run's block the results made here take

  int32_t Floats(std::initializer_list<TLSReeks*> arrays) {
    const auto first = static_cast<int32_t>(Doel.size());
    for (TLSReeks* a : arrays) {
      Doel.push_back(a->data());
      Ruimte = std::min(Ruimte, a->size());
    }
    return first;
  }
  int32_t VoltageFloats(TLSKnoopResult& r, bool withDV) {
    if (withDV) return Floats({&r.Umin, &r.dUmin, &r.dVmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.dVmax, &r.Uhmax});
    return Floats({&r.Umin, &r.dUmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.Uhmax});
  }
  int32_t Flags(std::initializer_list<std::array<std::vector<bool>*, 2>> arrays) {
    const auto first = static_cast<int32_t>(VlagDoel.size());
    for (const auto& a : arrays) {
      VlagDoel.push_back(a);
      for (std::vector<bool>* v : a)
        if (v != nullptr) Ruimte = std::min(Ruimte, v->size());
    }
    return first;
  }

  // Whether the moment calculated a node or branch: it has a quick result, or, for a moment read
  // straight from the solution, a model.
  bool Berekend(const TKnooppunt& node) const {
    return Rechtstreeks ? NodeModel(&node) != nullptr : lsverwerking_detail::HasQuick(node);
  }
  bool Berekend(const TTak& branch) const {
    return Rechtstreeks ? BranchModel(&branch) != nullptr : lsverwerking_detail::HasQuick(branch);
  }
  // An element of a moment read straight from the solution whose values are read straight from
  // it too: its model, when it has one and needs no quick result; nil otherwise.
  const TWexa9Element* RechtstreeksModel(const TElement& e) const {
    if (!Rechtstreeks) return nullptr;
    const TWexa9Element* model = ElementModel(&e);
    return model != nullptr && !LF9ElementNeedsRecord(e, *model) ? model : nullptr;
  }
  bool Berekend(const TElement& e) const {
    return RechtstreeksModel(e) != nullptr || lsverwerking_detail::HasQuick(e);
  }

  // The objects the moment calculated, their results (made on first use) and their places.
  // Model: the number of the series' model a moment read straight from the solution was
  // calculated on (0: none); the objects' models are kept with them for the moments of that model.
  void Verzamel(bool rechtstreeks, uint64_t model) {
    using namespace lsverwerking_detail;
    Rechtstreeks = rechtstreeks;
    Model = rechtstreeks ? model : 0;
    Takken.clear();
    Knopen.clear();
    Elementen.clear();
    Paren.clear();
    Doel.clear();
    VlagDoel.clear();
    TrapDoel.clear();
    Einden.clear();
    Afwezig.clear();
    Ruimte = std::numeric_limits<std::size_t>::max();
    // A pending end (nil: none) by its place among Einden.
    const auto pending = [this](TLSKnoopResult* u) {
      if (u == nullptr || u->Afwijkend == nullptr) return -1;
      Ruimte = std::min(Ruimte, u->Umin.size());
      Einden.push_back(u);
      return static_cast<int32_t>(Einden.size()) - 1;
    };
    for (TTak* branch : Net.TakLijst) {
      if (!Berekend(*branch)) {
        if (TLSTakResult* held = HeldResult(*TargetOf(*branch, InBron)))
          for (TLSKnoopResult* u : {held->U1, held->U2})
            if (u != nullptr && u->Afwijkend != nullptr) Afwezig.push_back(u->Afwijkend);
        continue;
      }
      TLSTakResult& r = BranchResult(*branch, Lengte, InBron, Opslag);
      TTakPlek p{branch, &r};
      if (Rechtstreeks) p.Model = BranchModel(branch);
      p.F = Floats({&r.I1max, &r.I2max, &r.Smax, &r.I1hmax, &r.I2hmax, &r.BelastinggraadMax, &r.Pverlies, &r.I1min,
                    &r.I2min, &r.I1hmin, &r.I2hmin, &r.Smin, &r.BelastinggraadMin, &r.Iaanymax, &r.Ibanymax,
                    &r.Icanymax});
      if (branch->FirstKnoop != nullptr && r.U1 != nullptr) {
        p.E1 = pending(r.U1);
        p.U1 = p.E1 >= 0 ? p.E1 : VoltageFloats(*r.U1, false);
        p.N1 = NiveauVan(*branch->FirstKnoop);
      }
      if (branch->SecKnoop != nullptr && r.U2 != nullptr) {
        p.E2 = pending(r.U2);
        p.U2 = p.E2 >= 0 ? p.E2 : VoltageFloats(*r.U2, false);
        p.N2 = NiveauVan(*branch->SecKnoop);
      }
      p.B = Flags({{&r.OndervoedMax, &r.OndervoedMin}, {&r.OvervoedMax, &r.OvervoedMin}});
      const uint8_t kind = GetBranchKindCode(branch);
      if (kind == tkTrafo || kind == tkSpecialTrafo) {
        p.Trap = static_cast<int32_t>(TrapDoel.size());
        TrapDoel.push_back(r.NieuweTrapstanden.data());
        Ruimte = std::min(Ruimte, r.NieuweTrapstanden.size());
      }
      p.NieuweKabel = kind == tkKabel && static_cast<const TKabel*>(branch)->Nieuw;
      Takken.push_back(p);
    }
    // The blocks the moment writes, by the results they go into.
    std::unordered_map<const TLSKnoopResult*, int32_t> blockAt;
    for (TKnooppunt* node : Net.KnoopLijst) {
      if (Berekend(*node)) {
        TLSKnoopResult& r = NodeResult(*node, Lengte, InBron, Opslag);
        TKnoopPlek p{node, &r};
        if (Rechtstreeks) p.Model = NodeModel(node);
        p.F = VoltageFloats(r, true);
        p.N = NiveauVan(*node);
        p.Tellen = Tellen && !IsPlainHouseConnectionNode(*node);
        blockAt.emplace(&r, p.F);
        Knopen.push_back(p);
      }
      for (TElement* e : node->ElementLijst) {
        if (!Berekend(*e)) continue;
        TLSElementResult& r = ElementResult(*e, Lengte, InBron, Opslag);
        TElementPlek p{e, &r};
        p.F = Floats({&r.Imax, &r.Ihmax, &r.BelastinggraadMax, &r.Pkabelverlies, &r.Paccuinverterverlies, &r.Imin,
                      &r.Ihmin, &r.BelastinggraadMin, &r.Iaanymax, &r.Ibanymax, &r.Icanymax});
        p.Soort = GetElementKindCode(e);
        p.N = NiveauVan(*node);
        p.B = Flags({{&r.OndervoedMax, &r.OndervoedMin},
                     {&r.OvervoedMax, &r.OvervoedMin},
                     {&r.InverterUit, nullptr},
                     {nullptr, nullptr}});
        if (p.Soort == ekAccu || (p.Soort == ekAansluiting && static_cast<const TAansluiting*>(e)->Accu.Aanwezig))
          p.SoC = Floats({&r.SoC});
        if (p.Soort == ekAansluiting && r.Uachter != nullptr) {
          p.Uachter = VoltageFloats(*r.Uachter, true);
          p.Fasen = HouseConnectionPhase(*static_cast<const TAansluiting*>(e));
          blockAt.emplace(r.Uachter, p.Uachter);
        }
        p.Model = RechtstreeksModel(*e);
        p.Rechtstreeks = p.Model != nullptr;
        if (p.Rechtstreeks) p.Checks = GetElementVoltageChecks(*e);
        Elementen.push_back(p);
      }
    }
    std::unordered_map<const TKnooppunt*, int32_t> nodeAt;
    for (const TKnoopPlek& p : Knopen) nodeAt.emplace(p.Knoop, p.F);
    const auto blockOf = [&nodeAt](const TKnooppunt* node) {
      const auto f = nodeAt.find(node);
      return f != nodeAt.end() ? f->second : -1;
    };
    // The floats of the pending ends come after those of the arrays.
    Breedte = Doel.size() + LSEindReeksen * Einden.size();
    for (TTakPlek& p : Takken) {
      p.Knoop1 = blockOf(p.Tak->FirstKnoop);
      p.Knoop2 = blockOf(p.Tak->SecKnoop);
      if (p.Model != nullptr) {
        p.Eigen1 = OwnEnd(p.Knoop1, p.Tak->FirstKnoop, p.Model->VanK);
        p.Eigen2 = OwnEnd(p.Knoop2, p.Tak->SecKnoop, p.Model->NaarK);
      }
      if (p.E1 >= 0) p.U1 = static_cast<int32_t>(Doel.size() + LSEindReeksen * static_cast<std::size_t>(p.E1));
      if (p.E2 >= 0) p.U2 = static_cast<int32_t>(Doel.size() + LSEindReeksen * static_cast<std::size_t>(p.E2));
    }
    // The pass against the nearest feeding node: every node that holds results and is fed from a
    // node that holds results, with the blocks behind its house connections.
    const auto place = [&blockAt](TLSKnoopResult* r) {
      const auto f = blockAt.find(r);
      return f != blockAt.end() ? TBlokPlek{f->second, r} : TBlokPlek{-1, r};
    };
    for (TKnooppunt* node : Net.KnoopLijst) {
      TLSKnoopResult* r = HeldResult(*TargetOf(*node, InBron));
      if (r == nullptr) continue;
      const int32_t k = node->Voedingnabij;
      if (k <= 0 || static_cast<std::size_t>(k) >= Voeding.size()) continue;
      TKnooppunt* f = Voeding[static_cast<std::size_t>(k)];
      TLSKnoopResult* fr = f != nullptr ? HeldResult(*TargetOf(*f, InBron)) : nullptr;
      if (fr == nullptr) continue;
      Paren.push_back({place(r), place(fr)});
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) != ekAansluiting) continue;
        TLSElementResult* er = HeldResult(*TargetOf(*e, InBron));
        if (er != nullptr && er->Uachter != nullptr) Paren.push_back({place(er->Uachter), place(fr)});
      }
    }
    Eenheid.assign(Doel.size(), -1);
    if (Blok != nullptr)
      for (std::size_t s = 0; s < Doel.size(); ++s) Eenheid[s] = Blok->EenheidVan(Doel[s]);
    Accu.assign(Elementen.size(), ComplexZero);
    // The rows are read a series at a time across all of them, some megabytes apart: in 2 MB
    // pages they take few translations.
    if (Rijen.size() != RijenPerSchrijfbeurt * Breedte) {
      std::vector<float> rows;
      rows.reserve(RijenPerSchrijfbeurt * Breedte);
      AdviseHugePages(rows);
      rows.resize(RijenPerSchrijfbeurt * Breedte);
      Rijen.swap(rows);
    } else {
      std::fill(Rijen.begin(), Rijen.end(), 0.0f);
    }
    EindVlaggen.assign(RijenPerSchrijfbeurt * Einden.size(), 0);
    Vlaggen.assign(RijenPerSchrijfbeurt * VlagDoel.size(), 0);
    Trappen.assign(RijenPerSchrijfbeurt * TrapDoel.size(), 0);
    Rij = 0;
    Verzameld = true;
  }

  // The row pointers of the next row.
  struct TRij {
    float* F;
    uint8_t* Einden;
    uint8_t* Vlaggen;
    int32_t* Trappen;
  };
  TRij VolgendeRij() {
    const auto r = static_cast<std::size_t>(Rij);
    return {Rijen.data() + r * Breedte, EindVlaggen.data() + r * Einden.size(), Vlaggen.data() + r * VlagDoel.size(),
            Trappen.data() + r * TrapDoel.size()};
  }

  // A node's block, from its quick result or (V not nil) from the solution with its model.
  void StageNode(const lsverwerking_detail::TKnoopPlek& p, const TWexa9Node* model, const TNodeComplexArray* V,
                 float* row) const {
    using namespace lsverwerking_detail;
    TBlok b;
    b.DV = true;
    TRijUit u{row + p.F, nullptr};
    if (V == nullptr) {
      VoltageBlockInto(*p.Knoop->QuickLF9Result, p.N, u, O, b);
      return;
    }
    const TNodeComplexArray& solution = *V;
    TComplex U[10];
    for (int32_t c = 1; c <= 9; ++c) U[c] = solution.at(static_cast<std::size_t>(model->K[c]));
    VoltageBlockInto(TMomentSpanningen([&U](int32_t c) { return U[c]; }), p.N, u, O, b);
  }

  // Element at of the gathered ones: from the solution with its model where it has one read
  // straight from it (model not nil), else from its quick result.
  void StageElementAt(std::size_t at, const TWexa9Element* model, const TNodeComplexArray* V, int32_t motorstatus,
                      const TRij& r) {
    using namespace lsverwerking_detail;
    const TElementPlek& p = Elementen[at];
    const TElement& e = *p.Element;
    if (model != nullptr) {
      LF9ElementMoment(e, *model, motorstatus, *V, Moment);
      LF9ElementMomentSupply(e, p.Checks, Moment);
      StageElementMoment(p, Moment, r.F, r.Vlaggen, O);
      if (p.SoC >= 0) Accu[at] = BatteryPowerOf(p, Moment);
    } else {
      StageElement(p, *e.QuickLF9Result, r.F, r.Vlaggen, O);
      if (p.SoC >= 0) Accu[at] = BatteryPowerOf(p, *e.QuickLF9Result);
    }
  }

  // The moment into the row by the network's lists, every object asked whether the moment
  // calculated it; false when those are no longer the objects gathered.
  bool StageByLists(const TNodeComplexArray* V, int32_t motorstatus, const TRij& r) {
    using namespace lsverwerking_detail;
    // Whether the next object calculated of the network's lists is the next one gathered.
    const auto next = [this](const auto& object, const auto& gathered, std::size_t at, auto member) {
      const bool quick = Berekend(object);
      const bool listed = at < gathered.size() && gathered[at].*member == &object;
      return quick == listed ? (quick ? 1 : 0) : -1;
    };
    // The nodes first: branch ends take the blocks of their nodes.
    std::size_t t = 0, n = 0, m = 0;
    for (TKnooppunt* node : Net.KnoopLijst) {
      const int take = next(*node, Knopen, n, &TKnoopPlek::Knoop);
      if (take < 0) return false;
      if (take > 0) StageNode(Knopen[n++], V != nullptr ? NodeModel(node) : nullptr, V, r.F);
      for (TElement* e : node->ElementLijst) {
        const int takeElement = next(*e, Elementen, m, &TElementPlek::Element);
        if (takeElement < 0) return false;
        if (takeElement == 0) continue;
        const TWexa9Element* model = RechtstreeksModel(*e);
        if ((model != nullptr) != Elementen[m].Rechtstreeks) return false;
        StageElementAt(m++, model, V, motorstatus, r);
      }
    }
    for (TTak* branch : Net.TakLijst) {
      const int take = next(*branch, Takken, t, &TTakPlek::Tak);
      if (take < 0) return false;
      if (take == 0) continue;
      const TTakPlek& p = Takken[t++];
      if (V != nullptr) {
        const TWexa9Branch& B = *BranchModel(branch);
        StageBranchMoment(p, B, *V, r.F, r.Vlaggen, r.Trappen, r.Einden, O, OwnEnd(p.Knoop1, branch->FirstKnoop, B.VanK),
                          OwnEnd(p.Knoop2, branch->SecKnoop, B.NaarK), TakMoment);
      } else {
        StageBranch(p, *branch->QuickLF9Result, r.F, r.Vlaggen, r.Trappen, r.Einden, O);
      }
    }
    return t == Takken.size() && n == Knopen.size() && m == Elementen.size();
  }

  // The moment into the row from the solution V of the model the objects were gathered on: the
  // objects it calculated are those gathered (a model calculates the objects it was built for),
  // each read with the model kept for it; only an element that reads its quick result is asked
  // whether it has one.
  bool StageByModel(const TNodeComplexArray& V, int32_t motorstatus, const TRij& r) {
    using namespace lsverwerking_detail;
    for (const TKnoopPlek& p : Knopen) StageNode(p, p.Model, &V, r.F);
    for (std::size_t at = 0; at < Elementen.size(); ++at) {
      const TElementPlek& p = Elementen[at];
      if (p.Model == nullptr && !HasQuick(*p.Element)) return false;
      StageElementAt(at, p.Model, &V, motorstatus, r);
    }
    // A branch's blocks lie apart from the others', and the moment's solve has taken the cache:
    // they are asked for some branches ahead.
    constexpr std::size_t Vooruit = 2;
    for (std::size_t t = 0; t < Takken.size(); ++t) {
      if (t + Vooruit < Takken.size()) VraagVooruit(*Takken[t + Vooruit].Model);
      const TTakPlek& p = Takken[t];
      StageBranchMoment(p, *p.Model, V, r.F, r.Vlaggen, r.Trappen, r.Einden, O, p.Eigen1, p.Eigen2, TakMoment);
    }
    return true;
  }

  // The moment i into the next row, read from the quick results or (V not nil) straight from the
  // solution V of model number model; false, with nothing changed, when the objects it calculated
  // are no longer those gathered.
  bool Maak(std::size_t i, double duur, const TNodeComplexArray* V, int32_t motorstatus, uint64_t model) {
    using namespace lsverwerking_detail;
    if ((V != nullptr) != Rechtstreeks) return false;
    const TRij r = VolgendeRij();
    const bool staged = V != nullptr && model != 0 && model == Model ? StageByModel(*V, motorstatus, r)
                                                                     : StageByLists(V, motorstatus, r);
    if (!staged) return false;
    if (i >= Ruimte) throw std::out_of_range("a moment beyond the network-loading results");
    const double threshold = O.LS_Umin / 2;
    const auto cel = [this](TLSKnoopResult& r, int veld, std::size_t at) -> float& {
      return Cel(VeldVan(r, veld), at);
    };
    for (const TVoedingPaar& p : Paren) p.Bereken(r.F, i, threshold, cel);
    // The states of charge last, once nothing can refuse the moment.
    for (std::size_t k = 0; k < Elementen.size(); ++k)
      if (Elementen[k].SoC >= 0) StageBattery(Elementen[k], Accu[k], r.F, duur);
    return true;
  }

  void Verwerk(int32_t index, double duur, const TNodeComplexArray* V, int32_t motorstatus, uint64_t model) {
    const std::size_t i = index > 0 ? static_cast<std::size_t>(index) : 0;
    // A moment of another model than the one gathered on (the series built its model again) is
    // gathered anew as well, so that the models kept are those of the moment.
    const bool otherModel = Verzameld && V != nullptr && model != 0 && model != Model;
    if (otherModel) Schrijf();
    if (!Verzameld || otherModel) Verzamel(V != nullptr, model);
    if (!Maak(i, duur, V, motorstatus, model)) {
      // Other objects were calculated now: what the earlier moments wrote goes first, then the
      // objects are gathered anew.
      Schrijf();
      Verzamel(V != nullptr, model);
      if (!Maak(i, duur, V, motorstatus, model))
        throw std::logic_error("a moment's objects changed while it was written");
    }
    Index[Rij] = i;
    Duur[Rij] = duur;
    TelRij(static_cast<std::size_t>(Rij));
    if (!PaginasGenomen) NeemPaginas();
    if (++Rij == RijenPerSchrijfbeurt) Schrijf();
  }

  // The part of the block's pages of the series the row just made gives a value.
  void NeemPaginas() {
    PaginasGenomen = true;
    const float* row = Rijen.data() + static_cast<std::size_t>(Rij) * Breedte;
    std::vector<const float*> series;
    for (std::size_t s = 0; s < Doel.size(); ++s)
      if (Eenheid[s] >= 0 && std::bit_cast<uint32_t>(row[s]) != 0) series.push_back(Doel[s]);
    Blok->NeemPaginas(std::move(series), Werker, Werkers);
  }

  // Moment i of an array, to be written, in its window while the windows are open.
  float& Cel(TLSReeks& a, std::size_t i) {
    const std::ptrdiff_t u = Blok != nullptr ? Blok->EenheidVan(a.data()) : -1;
    if (u < 0) return a.at(i);
    if (i >= a.size()) throw std::out_of_range("a moment beyond the network-loading results");
    Blok->ZetBeschreven(u);
    if (!Vensters) return a[i];
    const TLSOpslag::TVensterPlek plek = Blok->Venster(i, *Stop);
    if (plek.Begin == nullptr) return Weg = 0;
    plek.Vuil[u].store(1, std::memory_order_relaxed);
    return plek.Begin[static_cast<std::size_t>(u) * TLSOpslag::VensterMomenten];
  }

  // The rows into the arrays.
  void Schrijf() {
    using namespace lsverwerking_detail;
    const auto rows = static_cast<std::size_t>(Rij);
    if (rows == 0) return;
    const std::size_t nf = Breedte, nb = VlagDoel.size(), nt = TrapDoel.size(), ne = Einden.size();
    const std::size_t eerste = Index[0];
    if (Vensters) {
      NoteRegisters(TRegisterKernel::MomentWriter, TRegisters::Plain);
      SchrijfInVensters(rows);
    } else {
      SchrijfReeksen(rows);
    }
    // A pending end writes the moments at which it is not its node's, and those it wrote before
    // (a series run again), which then take this run's values.
    for (std::size_t e = 0; e < ne; ++e) {
      TLSKnoopResult& u = *Einden[e];
      TLSReeks* const series[LSEindReeksen] = {&u.Umin, &u.dUmin, &u.Uhmin, &u.Umax, &u.dUmax, &u.Uhmax};
      const std::size_t at = Doel.size() + LSEindReeksen * e;
      for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t i = Index[k];
        if (EindVlaggen[k * ne + e] == 0 && !Bit(u.Afwijkend, i)) continue;
        ZetBit(u.Afwijkend, i);
        for (std::size_t f = 0; f < LSEindReeksen; ++f) (*series[f])[i] = Rijen[k * nf + at + f];
      }
    }
    for (uint64_t* bits : Afwezig)
      for (std::size_t k = 0; k < rows; ++k) ZetBit(bits, Index[k]);
    // A flag that holds one value over consecutive moments goes in by the word.
    bool consecutive = true;
    for (std::size_t k = 1; k < rows && consecutive; ++k) consecutive = Index[k] == eerste + k;
    for (std::size_t s = 0; s < nb; ++s) {
      bool one = consecutive;
      for (std::size_t k = 1; k < rows && one; ++k) one = (Vlaggen[k * nb + s] != 0) == (Vlaggen[s] != 0);
      for (std::vector<bool>* d : VlagDoel[s]) {
        if (d == nullptr) continue;
        if (one && eerste + rows <= d->size()) {
          const auto from = d->begin() + static_cast<std::ptrdiff_t>(eerste);
          std::fill(from, from + static_cast<std::ptrdiff_t>(rows), Vlaggen[s] != 0);
        } else {
          for (std::size_t k = 0; k < rows; ++k) (*d)[Index[k]] = Vlaggen[k * nb + s] != 0;
        }
      }
    }
    for (std::size_t s = 0; s < nt; ++s)
      for (std::size_t k = 0; k < rows; ++k) {
        const int32_t tap = Trappen[k * nt + s];
        TTrapstandPaar& pair = TrapDoel[s][Index[k]];
        pair[1] = tap;
        pair[2] = tap;
      }
    Rij = 0;
  }

  // The sums, counts and last values of row k, as the moments are made (and so in their order),
  // while the row is at hand.
  void TelRij(std::size_t k) {
    using namespace lsverwerking_detail;
    const float* row = Rijen.data() + k * Breedte;
    const uint8_t* flags = Vlaggen.data() + k * VlagDoel.size();
    const double duur = Duur[k];
    const bool last = !InBron || Index[k] + 1 == static_cast<std::size_t>(Lengte);
    for (const TTakPlek& p : Takken) {
      if (Tellen) {
        const float P = row[p.F + tPverlies];
        p.R->Everlies += StapVerliesenergie(P, duur);
        p.R->Kverlies += StapVerlieskosten(P, duur, O.LS_PrijsKWhVerlies);
      }
      if (p.NieuweKabel && last) p.R->Kinvestering = KabelInvesteringskosten(*static_cast<const TKabel*>(p.Tak));
    }
    // Only a low-voltage block counts its moments.
    for (const TKnoopPlek& p : Knopen)
      if (p.Tellen && p.N.Laag) Count(*p.R, row + p.F);
    for (const TElementPlek& p : Elementen) {
      if (Tellen) {
        p.R->Ekabelverlies += StapVerliesenergie(row[p.F + ePkabel], duur);
        p.R->Eaccuinverterverlies += StapVerliesenergie(row[p.F + ePaccu], duur);
      }
      if (last) p.R->Starting = flags[p.B + fStarting] != 0;
      if (Tellen && p.Uachter >= 0 && p.N.Laag) Count(*p.R->Uachter, row + p.Uachter);
    }
  }

  // Per float of Doel whether its series was ever written into.
  struct TBeschreven {
    const std::vector<std::ptrdiff_t>& Eenheid;
    TLSOpslag* Blok;
    bool Beschreven(std::size_t s) const { return Eenheid[s] < 0 || Blok->Beschreven(Eenheid[s]); }
    void ZetBeschreven(std::size_t s) { Blok->ZetBeschreven(Eenheid[s]); }
  };

  // The rows' floats of Doel into their arrays, in the widest registers the processor has where
  // the rows are of consecutive moments.
  void SchrijfReeksen(std::size_t rows) {
    using namespace lsschrijf_detail;
    const TReeksRijen r{Doel.data(), Doel.size(), Rijen.data(), Breedte, Index, rows};
    TBeschreven b{Eenheid, Blok};
    const TRegisters width = Opeenvolgend(r) ? Registers : TRegisters::Plain;
    NoteRegisters(TRegisterKernel::MomentWriter, width);
    switch (width) {
#if WEXA_HAS_WIDE_REGISTERS
      case TRegisters::Wide512: lsschrijf_wide::TSchrijver512::Schrijf(r, b); break;
      case TRegisters::Wide256: lsschrijf_wide::TSchrijver256::Schrijf(r, b); break;
#endif
      default: lsschrijf_detail::SchrijfReeksen(r, b); break;
    }
  }

  // The rows' floats of Doel through the windows: a series of the file takes the moments in its
  // window (a value already there, to the bit, not written again, so a series that stays zero
  // never goes into the file), the others go straight into their arrays; then the windows count
  // the moments as done.
  void SchrijfInVensters(std::size_t rows) {
    constexpr std::size_t W = TLSOpslag::VensterMomenten, Vooruit = 16;
    const std::size_t nf = Breedte;
    TLSOpslag::TVensterPlek plek[RijenPerSchrijfbeurt];
    for (std::size_t k = 0; k < rows; ++k) plek[k] = Blok->Venster(Index[k], *Stop);
    const auto cel = [&](std::size_t s, std::size_t k) -> float* {
      const std::ptrdiff_t u = Eenheid[s];
      if (u < 0) return Doel[s] + Index[k];
      return plek[k].Begin != nullptr ? plek[k].Begin + static_cast<std::size_t>(u) * W : nullptr;
    };
    for (std::size_t s = 0; s < Doel.size(); ++s) {
      if (s + Vooruit < Doel.size()) {
        if (float* p = cel(s + Vooruit, 0)) __builtin_prefetch(p, 1);
        if (float* p = cel(s + Vooruit, rows - 1)) __builtin_prefetch(p, 1);
      }
      const float* v = Rijen.data() + s;
      const std::ptrdiff_t u = Eenheid[s];
      bool beschreven = u < 0 || Blok->Beschreven(u);
      for (std::size_t k = 0; k < rows; ++k) {
        const float x = v[k * nf];
        if (!beschreven && std::bit_cast<uint32_t>(x) == 0) continue;
        float* at = cel(s, k);
        if (at == nullptr || std::bit_cast<uint32_t>(*at) == std::bit_cast<uint32_t>(x)) continue;
        *at = x;
        if (u < 0) continue;
        plek[k].Vuil[u].store(1, std::memory_order_relaxed);
        if (!beschreven) Blok->ZetBeschreven(u);
        beschreven = true;
      }
    }
    for (std::size_t k = 0; k < rows; ++k) Blok->Klaar(Index[k], 1);
  }

  void Count(TLSKnoopResult& r, const float* block) const {
    if (IsUnderVoltage(block[lsverwerking_detail::vUmin], O.LS_Umin)) ++r.OnderspanningsAantal;
    if (IsOverVoltage(block[lsverwerking_detail::vUmax], O.LS_Umax)) ++r.OverspanningsAantal;
  }
};

TLSMomentSchrijver::TLSMomentSchrijver(TNetwerk& Netwerk, int32_t Lengte, const TCalculationOptions& Options,
                                       const TVoedingLijst& VoedingLijst, bool Tellen, bool InBron)
    : staat_(std::make_unique<TStaat>(Netwerk, Lengte, Options, VoedingLijst, Tellen, InBron)) {}

TLSMomentSchrijver::~TLSMomentSchrijver() = default;

void TLSMomentSchrijver::Verwerk(int32_t Index, double Duur, const TLF9Reeks* Reeks) {
  if (Reeks == nullptr) {
    staat_->Verwerk(Index, Duur, nullptr, 1, 0);
    return;
  }
  staat_->Verwerk(Index, Duur, Reeks->Oplossing(), Reeks->Motorstatus(), Reeks->Modelnummer());
}

void TLSMomentSchrijver::Schrijf() { staat_->Schrijf(); }

void TLSMomentSchrijver::InBlok(TLSOpslag& Opslag, const std::atomic<bool>& Stop, std::size_t Werker,
                                std::size_t Werkers) {
  staat_->Schrijf();
  staat_->Blok = &Opslag;
  staat_->Vensters = Opslag.VenstersOpen();
  staat_->Stop = &Stop;
  staat_->Verzameld = false;
  staat_->Werker = Werker;
  staat_->PaginasGenomen = Werkers < 2 || staat_->Vensters;
  staat_->Werkers = Werkers;
}

void TLSMomentSchrijver::Overgeslagen(int32_t Index) {
  if (staat_->Vensters && Index >= 0) staat_->Blok->Klaar(static_cast<std::size_t>(Index), 1);
}

namespace {

// A pending end of a node (nil: none) settled: see VoltooiLSEinden.
void VoltooiEinde(TLSKnoopResult& u, const TKnooppunt* node) {
  if (u.Afwijkend == nullptr) return;
  const std::size_t n = u.Umin.size();
  const uint64_t* bits = u.Afwijkend;
  u.Afwijkend = nullptr;
  TLSReeks* const mine[LSEindReeksen] = {&u.Umin, &u.dUmin, &u.Uhmin, &u.Umax, &u.dUmax, &u.Uhmax};
  TLSKnoopResult* k = node != nullptr && node->Resultaten.Contains(bLS) ? node->LSResult : nullptr;
  // Without the node's arrays the moments the end did not write stay zero, as they came.
  if (k == nullptr) return;
  TLSReeks* const its[LSEindReeksen] = {&k->Umin, &k->dUmin, &k->Uhmin, &k->Umax, &k->dUmax, &k->Uhmax};
  for (TLSReeks* a : its)
    if (a->size() != n) return;
  bool any = false;
  for (std::size_t w = 0; w < LSEindBitWoorden(n) && !any; ++w) any = bits[w] != 0;
  // The node's arrays are shown only where they live in the run's block, which the end's branch
  // keeps alive as long as it shows them.
  if (!any && k->Opslag != nullptr && !k->Umin.Eigen()) {
    for (std::size_t f = 0; f < LSEindReeksen; ++f) mine[f]->Toon(its[f]->data(), n);
    return;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!lsverwerking_detail::Bit(bits, i))
      for (std::size_t f = 0; f < LSEindReeksen; ++f) (*mine[f])[i] = (*its[f])[i];
}

}  // namespace

void VoltooiLSEinden(TNetwerk& Netwerk) {
  for (TTak* b : Netwerk.TakLijst) {
    TLSTakResult* r = b->Resultaten.Contains(bLS) ? b->LSResult : nullptr;
    if (r == nullptr) continue;
    if (r->U1 != nullptr) VoltooiEinde(*r->U1, b->FirstKnoop);
    if (r->U2 != nullptr) VoltooiEinde(*r->U2, b->SecKnoop);
  }
}

void VerwerkTijdstip(TNetwerk& Netwerk, int32_t Index, int32_t Lengte, const TCalculationOptions& Options,
                     const TVoedingLijst& VoedingLijst, bool Tellen, double Duur, bool InBron) {
  TLSMomentSchrijver schrijver(Netwerk, Lengte, Options, VoedingLijst, Tellen, InBron);
  schrijver.Verwerk(Index, Duur);
  schrijver.Schrijf();
}

}  // namespace wexa
