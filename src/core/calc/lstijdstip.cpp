#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <stdexcept>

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

namespace wexa {

namespace lsverwerking_detail {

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
    if (!SameBits((*X[p])[-1], (*X[p])[1])) return false;
  return true;
}

}  // namespace

double SignedPhaseMax(const TLF9Waarde* const I[], const TLF9Waarde* const U[], int n, int ki, int ku) {
  double held = 0;
  for (int p = 0; p < n; ++p) held = GetLargerMagnitude(held, GerichteStroom((*I[p])[ki], (*U[p])[ku]));
  return held;
}

namespace {

// Percent deviation from the nominal voltage: phase to neutral at low voltage, phase to phase
// at medium voltage.
double DeviationOf(double U, const TKnooppunt& node) {
  if (!(node.Unom > 0)) return 0;
  if (IsLowVoltageNode(&node)) return U / 10 / (node.Unom / std::sqrt(3.0)) - 100;
  return U / 10 / node.Unom - 100;
}

}  // namespace

namespace {

// The magnitudes of a value at its lower and its upper bound, each only where asked; one square
// root where both are asked and the bounds hold the same bits (a moment without spread).
struct TMagnitudes {
  double Lo = 0, Hi = 0;
};

TMagnitudes MagnitudesOf(const TLF9Waarde& w, bool lo, bool hi) {
  TMagnitudes m;
  if (hi) m.Hi = Mag(w, 1);
  if (lo) m.Lo = hi && SameBits(w[-1], w[1]) ? m.Hi : Mag(w, -1);
  return m;
}

}  // namespace

void VoltageBlock(const TLF9KnoopResult& V, const TKnooppunt& node, TLSKnoopResult& R, std::size_t i,
                  const TCalculationOptions& o, const TBlok& b) {
  const double threshold = 0.5 * o.LS_Umin;
  const double extra = 0.05 * o.LS_Umin;
  const auto magnitudes = [&b](const TLF9Waarde& w) { return MagnitudesOf(w, b.Min, b.Max); };
  if (b.Min) {
    R.Umin.at(i) = 0;
    R.Uhmin.at(i) = 0;
  }
  if (b.Max) {
    R.Umax.at(i) = 0;
    R.Uhmax.at(i) = 0;
  }
  if (!IsLowVoltageNode(&node)) {
    const TLF9Waarde* pairs[3] = {&V.Uab, &V.Uac, &V.Ubc};
    const uint16_t need[3] = {1 | 2, 1 | 4, 2 | 4};
    double umin = 0, umax = 0;
    for (int p = 0; p < 3; ++p) {
      if (b.PhasePairs && (b.Fasen & need[p]) != need[p]) continue;
      const TMagnitudes m = MagnitudesOf(*pairs[p], true, true);
      umin = MinimumBovenDrempel(m.Lo, umin, threshold);
      umax = std::max(umax, m.Hi);
    }
    if (b.Min) {
      R.Umin.at(i) = static_cast<float>(umin);
      R.dUmin.at(i) = static_cast<float>(DeviationOf(umin, node));
      if (b.DV) R.dVmin.at(i) = R.dUmin.at(i);
    }
    if (b.Max) {
      R.Umax.at(i) = static_cast<float>(umax);
      R.dUmax.at(i) = static_cast<float>(DeviationOf(umax, node));
      if (b.DV) R.dVmax.at(i) = R.dUmax.at(i);
    }
    return;
  }
  const TLF9Waarde* phaseN[3] = {&V.Uan, &V.Ubn, &V.Ucn};
  const TLF9Waarde* hk[4] = {&V.Uh1, &V.Uh2, &V.Uh3, &V.Uh4};
  const TLF9Waarde* hkn[4] = {&V.Uh1n, &V.Uh2n, &V.Uh3n, &V.Uh4n};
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
    R.Umin.at(i) = static_cast<float>(umin);
    R.dUmin.at(i) = static_cast<float>(DeviationOf(umin, node));
    if (b.Tellen && IsUnderVoltage(R.Umin.at(i), o.LS_Umin)) ++R.OnderspanningsAantal;
    double uhmin = 0;
    for (int k = 0; k < 4; ++k)
      if (aux[k].Lo > extra) uhmin = MinimumBovenDrempel(auxN[k].Lo, uhmin, threshold);
    R.Uhmin.at(i) = static_cast<float>(uhmin);
    if (b.DV) R.dVmin.at(i) = R.dUmin.at(i);
  }
  if (b.Max) {
    double umax = 0;
    for (int p = 0; p < 3; ++p)
      if ((b.Fasen & (1u << p)) != 0) umax = std::max(umax, phase[p].Hi);
    R.Umax.at(i) = static_cast<float>(umax);
    R.dUmax.at(i) = static_cast<float>(DeviationOf(umax, node));
    if (b.Tellen && IsOverVoltage(R.Umax.at(i), o.LS_Umax)) ++R.OverspanningsAantal;
    double uhmax = 0;
    for (int k = 0; k < 4; ++k)
      if (aux[k].Hi > extra) uhmax = std::max(uhmax, auxN[k].Hi);
    R.Uhmax.at(i) = static_cast<float>(uhmax);
    if (b.DV) R.dVmax.at(i) = R.dUmax.at(i);
  }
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
auto& TargetResult(T& object, int32_t length, bool inBron, Make make) {
  T& target = *TargetOf(object, inBron);
  if (auto* r = HeldResult(target)) return *r;
  if (inBron) throw std::logic_error("a worker's object without the results made for it");
  return *make(target, length);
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

TLSKnoopResult& NodeResult(TKnooppunt& n, int32_t length, bool inBron) {
  return TargetResult(n, length, inBron, &MaakLSKnoopResult);
}
TLSTakResult& BranchResult(TTak& t, int32_t length, bool inBron) {
  return TargetResult(t, length, inBron, &MaakLSTakResult);
}
TLSElementResult& ElementResult(TElement& e, int32_t length, bool inBron) {
  return TargetResult(e, length, inBron, &MaakLSElementResult);
}

namespace {

double EfficiencyOf(const TRendementType* type, double value, double reference, double minimum) {
  if (type == nullptr) return 100;
  return InterpolateEfficiencyCurve(std::span<const double>(type->Input.begin(), type->Input.end()), value,
                                    reference, std::span<const double>(type->Output.begin(), type->Output.end()),
                                    minimum);
}

}  // namespace

// One moment of a battery: its state before the moment into the array, then the energy of the
// moment through the inverter into the store.
void AdvanceBattery(TLSElementResult& r, std::size_t i, TComplex S, double& state, double capacity, double Pnom,
                    const TRendementType* charging, const TRendementType* discharging, double duur) {
  r.SoC.at(i) = static_cast<float>(state);
  double E = duur * (S.re * 1000) * 24;
  if (E > 0) E = EfficiencyOf(charging, S.re, Pnom, 0) * E / 100;
  if (E < 0) E = E / (EfficiencyOf(discharging, S.re, Pnom, 10) / 100);
  if (capacity > 0) state = state + E / (capacity * 1000) * 100;
  ClampDoubleInPlace(state, 0, 100);
}

namespace {

std::size_t Len(int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

void SizeNodeArrays(TLSKnoopResult& r, std::size_t n, bool withDV) {
  for (std::vector<float>* a : {&r.Umin, &r.dUmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.Uhmax}) a->assign(n, 0.0f);
  if (withDV) {
    r.dVmin.assign(n, 0.0f);
    r.dVmax.assign(n, 0.0f);
  }
}

// inBron: a worker's moment (see VerwerkTijdstip): the scalars that hold the last moment's value
// are written at the series' last moment only.
void MomentBranch(TTak& branch, std::size_t i, int32_t length, const TCalculationOptions& o, bool tellen,
                  double duur, bool inBron) {
  const TLF9TakResult& Q = *branch.QuickLF9Result;
  TLSTakResult& r = BranchResult(branch, length, inBron);
  const bool last = !inBron || i + 1 == Len(length);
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
  r.I1max.at(i) = static_cast<float>(SignedPhaseMax(I1, V1, 3, 1, 0));
  r.I2max.at(i) = static_cast<float>(SignedPhaseMax(I2, V2, 3, 1, 0));
  r.Smax.at(i) = static_cast<float>(Q.S[1]);
  r.I1hmax.at(i) = static_cast<float>(SignedPhaseMax(I1h, V1h, 4, 1, 0));
  r.I2hmax.at(i) = static_cast<float>(SignedPhaseMax(I2h, V2h, 4, 1, 0));
  r.BelastinggraadMax.at(i) = static_cast<float>(Q.Belastinggraad[1]);
  r.Pverlies.at(i) = static_cast<float>(Q.Pverlies);
  r.OndervoedMax.at(i) = Q.Ondervoed;
  r.OvervoedMax.at(i) = Q.Overvoed;
  r.I1min.at(i) = same ? r.I1max[i] : static_cast<float>(SignedPhaseMax(I1, V1, 3, -1, 0));
  r.I2min.at(i) = same ? r.I2max[i] : static_cast<float>(SignedPhaseMax(I2, V2, 3, -1, 0));
  r.I1hmin.at(i) = sameH ? r.I1hmax[i] : static_cast<float>(SignedPhaseMax(I1h, V1h, 4, -1, 0));
  r.I2hmin.at(i) = sameH ? r.I2hmax[i] : static_cast<float>(SignedPhaseMax(I2h, V2h, 4, -1, 0));
  r.Smin.at(i) = static_cast<float>(Q.S[-1]);
  r.BelastinggraadMin.at(i) = static_cast<float>(Q.Belastinggraad[-1]);
  r.OndervoedMin.at(i) = Q.Ondervoed;
  r.OvervoedMin.at(i) = Q.Overvoed;
  std::vector<float>* any[3] = {&r.Iaanymax, &r.Ibanymax, &r.Icanymax};
  for (int p = 0; p < 3; ++p) {
    const double high = std::max(Mag(*I1[p], 1), Mag(*I2[p], 1));
    any[p]->at(i) = static_cast<float>(same ? high : std::max({high, Mag(*I1[p], -1), Mag(*I2[p], -1)}));
  }
  TBlok ends;
  if (branch.FirstKnoop != nullptr && r.U1 != nullptr) VoltageBlock(U1, *branch.FirstKnoop, *r.U1, i, o, ends);
  if (branch.SecKnoop != nullptr && r.U2 != nullptr) VoltageBlock(U2, *branch.SecKnoop, *r.U2, i, o, ends);
  if (tellen) {
    r.Everlies += StapVerliesenergie(r.Pverlies.at(i), duur);
    r.Kverlies += StapVerlieskosten(r.Pverlies.at(i), duur, o.LS_PrijsKWhVerlies);
  }
  switch (GetBranchKindCode(&branch)) {
    case tkTrafo: {
      const int32_t tap = static_cast<TTrafo&>(branch).Trapstand;
      r.NieuweTrapstanden.at(i)[1] = tap;
      r.NieuweTrapstanden.at(i)[2] = tap;
      break;
    }
    case tkSpecialTrafo: {
      const int32_t tap = static_cast<TSpecialTrafo&>(branch).Trapstand;
      r.NieuweTrapstanden.at(i)[1] = tap;
      r.NieuweTrapstanden.at(i)[2] = tap;
      break;
    }
    case tkKabel:
      if (last && static_cast<TKabel&>(branch).Nieuw)
        r.Kinvestering = KabelInvesteringskosten(static_cast<TKabel&>(branch));
      break;
    default: break;
  }
}

void MomentElement(TElement& e, const TKnooppunt& node, std::size_t i, int32_t length, const TCalculationOptions& o,
                   bool tellen, double duur, bool inBron) {
  const TLF9ElementResult& Q = *e.QuickLF9Result;
  TLSElementResult& r = ElementResult(e, length, inBron);
  const TLF9KnoopResult& U = VoltagesOf(Q.U);
  const TLF9Waarde* I[3] = {&Q.Ia, &Q.Ib, &Q.Ic};
  const TLF9Waarde* V[3] = {&U.Ua, &U.Ub, &U.Uc};
  const TLF9Waarde* Ih[4] = {&Q.Ih1, &Q.Ih2, &Q.Ih3, &Q.Ih4};
  const TLF9Waarde* Vh[4] = {&U.Uh1, &U.Uh2, &U.Uh3, &U.Uh4};
  const bool same = SameBounds(I, 3);
  const bool sameH = SameBounds(Ih, 4);
  r.Imax.at(i) = static_cast<float>(SignedPhaseMax(I, V, 3, 1, 0));
  r.Ihmax.at(i) = static_cast<float>(SignedPhaseMax(Ih, Vh, 4, 1, 0));
  r.BelastinggraadMax.at(i) = static_cast<float>(Q.Belastinggraad[1]);
  r.Pkabelverlies.at(i) = static_cast<float>(Q.Pkabelverlies);
  r.Paccuinverterverlies.at(i) = static_cast<float>(Q.Paccuinverterverlies[1]);
  if (tellen) {
    r.Ekabelverlies += StapVerliesenergie(r.Pkabelverlies.at(i), duur);
    r.Eaccuinverterverlies += StapVerliesenergie(r.Paccuinverterverlies.at(i), duur);
  }
  if (!inBron || i + 1 == Len(length)) r.Starting = Q.Starting;
  r.OndervoedMax.at(i) = Q.Ondervoed;
  r.OvervoedMax.at(i) = Q.Overvoed;
  r.Imin.at(i) = same ? r.Imax[i] : static_cast<float>(SignedPhaseMax(I, V, 3, -1, 0));
  r.Ihmin.at(i) = sameH ? r.Ihmax[i] : static_cast<float>(SignedPhaseMax(Ih, Vh, 4, -1, 0));
  r.BelastinggraadMin.at(i) = static_cast<float>(Q.Belastinggraad[-1]);
  r.OndervoedMin.at(i) = Q.Ondervoed;
  r.OvervoedMin.at(i) = Q.Overvoed;
  r.InverterUit.at(i) = Q.InverterUit;
  std::vector<float>* any[3] = {&r.Iaanymax, &r.Ibanymax, &r.Icanymax};
  for (int p = 0; p < 3; ++p)
    any[p]->at(i) = static_cast<float>(same ? Mag(*I[p], 1) : std::max(Mag(*I[p], -1), Mag(*I[p], 1)));
  if (GetElementKindCode(&e) == ekAccu) {
    auto& a = static_cast<TAccu&>(e);
    const TComplex S = (U.Ua[0] * ConjugateComplex(Q.Ia[0]) + U.Ub[0] * ConjugateComplex(Q.Ib[0]) +
                        U.Uc[0] * ConjugateComplex(Q.Ic[0]) + U.Un[0] * ConjugateComplex(Q.Inul[0])) /
                       1e6;
    AdvanceBattery(r, i, S, a.SoC, a.Capaciteit, a.Inverter.Pnom, a.Inverter.OplaadRendementType,
                   a.Inverter.OntlaadRendementType, duur);
  } else if (GetElementKindCode(&e) == ekAansluiting) {
    auto& a = static_cast<TAansluiting&>(e);
    if (r.Uachter != nullptr) {
      TBlok b;
      b.Tellen = tellen;
      b.DV = true;
      b.Fasen = HouseConnectionPhase(a);
      b.PhasePairs = true;
      VoltageBlock(VoltagesOf(Q.Uachter), node, *r.Uachter, i, o, b);
    }
    if (a.Accu.Aanwezig)
      AdvanceBattery(r, i, Q.Details.AansluitingAccu.S / 1e6, a.Accu.SoC, a.Accu.Capaciteit, a.Accu.Inverter.Pnom,
                     a.Accu.Inverter.OplaadRendementType, a.Accu.Inverter.OntlaadRendementType, duur);
  }
}

}  // namespace

}  // namespace lsverwerking_detail

double MinimumBovenDrempel(double Waarde, double Huidig, double Drempel) {
  if (Huidig <= Drempel) return Waarde > Drempel ? Waarde : GetSmallestPositive(Waarde, Huidig);
  return Waarde <= Drempel ? Huidig : GetSmallestPositive(Waarde, Huidig);
}

double GerichteStroom(TComplex I, TComplex U) {
  const double m = GetComplexModulus(I);
  if (m <= 0.05 || (U.re == 0 && U.im == 0)) return m;
  constexpr double angle = -45.0 * 3.14159265358979323846 / 180.0;
  const double re = ((U / I) * MakeComplex(std::cos(angle), std::sin(angle))).re;
  return m * static_cast<double>((re > 0) - (re < 0));
}

TLSKnoopResult* MaakLSKnoopResult(TKnooppunt& Knooppunt, int32_t Lengte) {
  FreeNodeResults(&Knooppunt, {bLS});
  auto* r = new TLSKnoopResult();
  lsverwerking_detail::SizeNodeArrays(*r, lsverwerking_detail::Len(Lengte), true);
  Knooppunt.LSResult = r;
  Knooppunt.Resultaten.Include(bLS);
  return r;
}

TLSTakResult* MaakLSTakResult(TTak& Tak, int32_t Lengte) {
  FreeBranchResults(&Tak, {bLS});
  const std::size_t n = lsverwerking_detail::Len(Lengte);
  auto* r = new TLSTakResult();
  for (std::vector<float>* a :
       {&r->I1max, &r->I2max, &r->I1hmax, &r->I2hmax, &r->Smax, &r->Pverlies, &r->Pverlies_laag,
        &r->BelastinggraadMax, &r->I1min, &r->I2min, &r->I1hmin, &r->I2hmin, &r->Smin, &r->BelastinggraadMin,
        &r->Iaanymax, &r->Ibanymax, &r->Icanymax})
    a->assign(n, 0.0f);
  for (std::vector<bool>* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin})
    a->assign(n, false);
  r->NieuweTrapstanden.assign(n, TTrapstandPaar{});
  r->U1 = new TLSKnoopResult();
  r->U2 = new TLSKnoopResult();
  lsverwerking_detail::SizeNodeArrays(*r->U1, n, false);
  lsverwerking_detail::SizeNodeArrays(*r->U2, n, false);
  Tak.LSResult = r;
  Tak.Resultaten.Include(bLS);
  return r;
}

TLSElementResult* MaakLSElementResult(TElement& Element, int32_t Lengte) {
  FreeElementResults(&Element, {bLS});
  const std::size_t n = lsverwerking_detail::Len(Lengte);
  auto* r = new TLSElementResult();
  for (std::vector<float>* a : {&r->Imax, &r->Ihmax, &r->Pkabelverlies, &r->Paccuinverterverlies,
                                &r->BelastinggraadMax, &r->Imin, &r->Ihmin, &r->BelastinggraadMin, &r->Iaanymax,
                                &r->Ibanymax, &r->Icanymax, &r->SoC})
    a->assign(n, 0.0f);
  for (std::vector<bool>* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin, &r->InverterUit})
    a->assign(n, false);
  if (GetElementKindCode(&Element) == ekAansluiting) {
    r->Uachter = new TLSKnoopResult();
    lsverwerking_detail::SizeNodeArrays(*r->Uachter, n, true);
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

std::vector<bool> PlainHouseConnectionNodes(const TNetwerk& Netwerk) {
  std::vector<bool> plain;
  plain.reserve(Netwerk.KnoopLijst.size());
  for (const TKnooppunt* node : Netwerk.KnoopLijst) plain.push_back(node != nullptr && IsPlainHouseConnectionNode(*node));
  return plain;
}

void VerwerkTijdstip(TNetwerk& Netwerk, int32_t Index, int32_t Lengte, const TCalculationOptions& Options,
                     const TVoedingLijst& VoedingLijst, bool Tellen, double Duur, bool InBron,
                     const std::vector<bool>* GewoneAansluitknopen) {
  using namespace lsverwerking_detail;
  const std::size_t i = Len(Index);
  const bool tellen = Tellen && !InBron;
  const std::vector<bool>* plain =
      GewoneAansluitknopen != nullptr && GewoneAansluitknopen->size() == Netwerk.KnoopLijst.size()
          ? GewoneAansluitknopen
          : nullptr;
  for (TTak* branch : Netwerk.TakLijst)
    if (branch->Resultaten.Contains(bQ9LF) && branch->QuickLF9Result != nullptr)
      MomentBranch(*branch, i, Lengte, Options, tellen, Duur, InBron);
  for (std::size_t n = 0; n < Netwerk.KnoopLijst.size(); ++n) {
    TKnooppunt* node = Netwerk.KnoopLijst[n];
    if (node->Resultaten.Contains(bQ9LF) && node->QuickLF9Result != nullptr) {
      TBlok b;
      b.Tellen = tellen && !(plain != nullptr ? (*plain)[n] : IsPlainHouseConnectionNode(*node));
      b.DV = true;
      VoltageBlock(*node->QuickLF9Result, *node, NodeResult(*node, Lengte, InBron), i, Options, b);
    }
    for (TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bQ9LF) && e->QuickLF9Result != nullptr)
        MomentElement(*e, *node, i, Lengte, Options, tellen, Duur, InBron);
  }
  FeedingNodePass(Netwerk, i, Options, VoedingLijst, true, true, InBron);
}

}  // namespace wexa
