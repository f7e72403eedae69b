/*
 * Copies the outcome of one quick load flow into the LS results at one moment, and works out the
 * energy and cost of the losses. The two public entry points differ in the case they store:
 * maximum load fills the Max currents and Min voltages, maximum generation the opposite. Both go
 * through StoreYearCase, which walks branches, nodes and elements and ends with the feeding nodes.
 * The load flow must have run first, and its tap positions must still be set on the transformers.
 * When losses are totalled over a period, the load case has to be stored before the generation
 * case, because it resets the totals.
 */
#include <algorithm>
#include <cmath>

#include "core/calc/lsverwerking.h"
#include "core/calc/lsverwerking_intern.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lsverwerking_detail {

namespace {

// One stored case, handed down unchanged. Telwijze 0 skips the loss sums, 1 adds the single year
// Jaar, and another value totals years 0 up to and including Jaar. Gm is the load growth in
// percent, which only the load case uses.
struct TJaarCase {
  bool Load;  // the maximum-load case, else the maximum-generation case
  int32_t Jaar;
  std::size_t t;
  int32_t Lengte;
  int32_t Telwijze;
  double Gm;
};

// The no-load loss of a transformer at the tap the load flow used, split over its two sides (W).
double NoLoadLoss(const TTak& branch) {
  // Half of the no-load loss goes to each side and scales with the square of node voltage over tap
  // voltage. With Pnul 0.4 and both ratios 1 the result is 200 + 200 = 400 W.
  double Pnul = 0, U1 = 0, U2 = 0;
  if (GetBranchKindCode(&branch) == tkTrafo) {
    const auto& t = static_cast<const TTrafo&>(branch);
    // Without a type the no-load loss is 0, so YearLosses treats the whole loss as dependent on
    // the load.
    if (t.TrafoType == nullptr) return 0;
    Pnul = t.TrafoType->Pnul;
    GetTransformerTapVoltages(t, t.Trapstand, U1, U2);
  } else {
    const auto& t = static_cast<const TSpecialTrafo&>(branch);
    if (t.SpecialTrafoType == nullptr) return 0;
    Pnul = t.SpecialTrafoType->Pnul;
    GetSpecialTransformerTapVoltages(t, t.Trapstand, U1, U2);
  }
  const auto side = [Pnul](const TKnooppunt* node, double U) {
    // The negated test also turns away a NaN, and a tap voltage of 0 would otherwise be divided
    // by.
    if (node == nullptr || !(U > 0)) return 0.0;
    const double ratio = node->Unom / U;
    return Pnul * 1000 / 2 * ratio * ratio;
  };
  return side(branch.FirstKnoop, U1) + side(branch.SecKnoop, U2);
}

// Reads the loss that YearBranch has just stored at moment t, so it must run after that. Year by
// year the amounts accumulate, which means storing the same year twice counts it twice.
void YearLosses(TTak& branch, TLSTakResult& r, const TJaarCase& c, const TCalculationOptions& o) {
  if (c.Telwijze == 0) return;
  const int32_t n = c.Jaar;
  // Brings the cost of year n back to year 0: at 4 percent and n = 2 it divides by 1.0816.
  const double rr = std::pow(1 + o.LS_NettoRente / 100, n);
  const double kwh = o.LS_PrijsKWhVerlies, kw = o.LS_PrijsKWVerlies;
  const double Hb = o.LS_BedrijfstijdBelastingVerlies, Ho = o.LS_BedrijfstijdOpwekkingVerlies;
  const double rente = o.LS_NettoRente;
  switch (GetBranchKindCode(&branch)) {
    case tkKabel:
    case tkSmoorSpoel: {
      if (c.Load) {
        // Set rather than added, so storing several years does not multiply the investment.
        if (GetBranchKindCode(&branch) == tkKabel && static_cast<TKabel&>(branch).Nieuw)
          r.Kinvestering = KabelInvesteringskosten(static_cast<TKabel&>(branch));
        const double P = r.Pverlies.at(c.t);
        if (c.Telwijze == 1) {
          // P is in W, so 500 W over 2000 hours gives 1000 kWh.
          r.Everlies += P / 1000 * Hb;
          r.Kverlies += JaarlijkseVerlieskosten(kwh, kw, Hb, P) / rr;
        } else {
          // The period formula already holds the earlier years, hence an assignment. The
          // generation case adds its share to this, and would lose it if it came first.
          r.Everlies = VerliesenergiePeriode(n, c.Gm, Hb, P);
          r.Kverlies = ContanteVerlieskosten(n, rente, c.Gm, kwh, kw, Hb, P);
        }
      } else {
        const double P = r.Pverlies_laag.at(c.t);
        if (c.Telwijze == 1) {
          r.Everlies += P / 1000 * Ho;
          r.Kverlies += JaarlijkseVerlieskosten(kwh, kw, Ho, P) / rr;
        } else {
          r.Everlies += VerliesenergiePeriode(n, 0, Ho, P);
          r.Kverlies += ContanteVerlieskosten(n, rente, 0, kwh, kw, Ho, P);
        }
      }
      break;
    }
    case tkTrafo:
    case tkSpecialTrafo: {
      const double P0 = NoLoadLoss(branch);
      if (c.Load) {
        const double P = r.Pverlies.at(c.t);
        // Splits the loss into a no-load part, which lasts all 8760 hours of the year, and a load
        // part, which lasts Hb hours. With P = 900 and P0 = 400 that is 400 and 500; with P = 300
        // it is 300 and 0, so the parts always add up to P.
        const double Pn = std::min(P, P0);
        const double Pb = P - P0 > 0 ? P - P0 : 0;
        if (c.Telwijze == 1) {
          r.Everlies += Pn / 1000 * 8760 + Pb / 1000 * Hb;
          r.Kverlies += JaarlijkseVerlieskosten(kwh, kw, 8760, Pn) / rr + JaarlijkseVerlieskosten(kwh, kw, Hb, Pb) / rr;
        } else {
          r.Everlies = VerliesenergiePeriode(n, 0, 8760, Pn) + VerliesenergiePeriode(n, c.Gm, Hb, Pb);
          r.Kverlies = ContanteVerlieskosten(n, rente, 0, kwh, kw, 8760, Pn) +
                       ContanteVerlieskosten(n, rente, c.Gm, kwh, kw, Hb, Pb);
        }
      } else {
        // Only the part above the no-load loss counts here, because the load case has already
        // charged the no-load loss for the full year.
        const double d = r.Pverlies_laag.at(c.t) - P0;
        const double Pb = d > 0 ? d : 0;
        if (c.Telwijze == 1) {
          r.Everlies += Pb / 1000 * Ho;
          r.Kverlies += JaarlijkseVerlieskosten(kwh, kw, Ho, Pb) / rr;
        } else {
          r.Everlies += VerliesenergiePeriode(n, 0, Ho, Pb);
          r.Kverlies += ContanteVerlieskosten(n, rente, 0, kwh, kw, Ho, Pb);
        }
      }
      break;
    }
    default: break;
  }
}

// Needs a quick result on the branch, which StoreYearCase checks. Each quantity has one series per
// case, so the two cases of a moment do not overwrite each other's currents, loads or losses.
void YearBranch(TTak& branch, const TJaarCase& c, const TCalculationOptions& o) {
  const TLF9TakResult& Q = *branch.QuickLF9Result;
  TLSTakResult& r = BranchResult(branch, c.Lengte);
  const std::size_t t = c.t;
  const int ku = c.Load ? -1 : 1;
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
  (c.Load ? r.I1max : r.I1min).at(t) = static_cast<float>(SignedPhaseMax(I1, V1, 3, 1, ku));
  (c.Load ? r.I2max : r.I2min).at(t) = static_cast<float>(SignedPhaseMax(I2, V2, 3, 1, ku));
  (c.Load ? r.I1hmax : r.I1hmin).at(t) = static_cast<float>(SignedPhaseMax(I1h, V1h, 4, 1, ku));
  (c.Load ? r.I2hmax : r.I2hmin).at(t) = static_cast<float>(SignedPhaseMax(I2h, V2h, 4, 1, ku));
  (c.Load ? r.Smax : r.Smin).at(t) = static_cast<float>(Q.S[1]);
  (c.Load ? r.BelastinggraadMax : r.BelastinggraadMin).at(t) = static_cast<float>(Q.Belastinggraad[1]);
  (c.Load ? r.OndervoedMax : r.OndervoedMin).at(t) = Q.Ondervoed;
  (c.Load ? r.OvervoedMax : r.OvervoedMin).at(t) = Q.Overvoed;
  // These series are shared by both cases and keep the larger value, taken over both ends of the
  // branch. A load case of 120 A followed by a generation case of 80 A leaves 120, in either
  // order.
  TLSReeks* any[3] = {&r.Iaanymax, &r.Ibanymax, &r.Icanymax};
  for (int p = 0; p < 3; ++p)
    any[p]->at(t) = std::max(any[p]->at(t), static_cast<float>(std::max(Mag(*I1[p], 1), Mag(*I2[p], 1))));
  if (c.Load) r.Pverlies.at(t) = static_cast<float>(Q.Pverlies);
  else r.Pverlies_laag.at(t) = static_cast<float>(Q.Pverlies);
  // Load pulls voltages down and generation pushes them up, so the load case gives the minimum and
  // the generation case the maximum.
  TBlok ends;
  ends.Min = c.Load;
  ends.Max = !c.Load;
  if (branch.FirstKnoop != nullptr && r.U1 != nullptr) VoltageBlock(U1, *branch.FirstKnoop, *r.U1, t, o, ends);
  if (branch.SecKnoop != nullptr && r.U2 != nullptr) VoltageBlock(U2, *branch.SecKnoop, *r.U2, t, o, ends);
  // Each case has its own place in the pair, so both tap positions of the moment are kept.
  const int pair = c.Load ? 2 : 1;
  if (GetBranchKindCode(&branch) == tkTrafo) r.NieuweTrapstanden.at(t)[pair] = static_cast<TTrafo&>(branch).Trapstand;
  if (GetBranchKindCode(&branch) == tkSpecialTrafo)
    r.NieuweTrapstanden.at(t)[pair] = static_cast<TSpecialTrafo&>(branch).Trapstand;
  YearLosses(branch, r, c, o);
}

// The element's counterpart of YearBranch, with one end instead of two and no loss costs.
void YearElement(TElement& e, const TKnooppunt& node, const TJaarCase& c, const TCalculationOptions& o) {
  const TLF9ElementResult& Q = *e.QuickLF9Result;
  TLSElementResult& r = ElementResult(e, c.Lengte);
  const std::size_t t = c.t;
  const int ku = c.Load ? -1 : 1;
  const TLF9KnoopResult& U = VoltagesOf(Q.U);
  const TLF9Waarde* I[3] = {&Q.Ia, &Q.Ib, &Q.Ic};
  const TLF9Waarde* V[3] = {&U.Ua, &U.Ub, &U.Uc};
  const TLF9Waarde* Ih[4] = {&Q.Ih1, &Q.Ih2, &Q.Ih3, &Q.Ih4};
  const TLF9Waarde* Vh[4] = {&U.Uh1, &U.Uh2, &U.Uh3, &U.Uh4};
  (c.Load ? r.Imax : r.Imin).at(t) = static_cast<float>(SignedPhaseMax(I, V, 3, 1, ku));
  (c.Load ? r.Ihmax : r.Ihmin).at(t) = static_cast<float>(SignedPhaseMax(Ih, Vh, 4, 1, ku));
  (c.Load ? r.BelastinggraadMax : r.BelastinggraadMin).at(t) = static_cast<float>(Q.Belastinggraad[1]);
  (c.Load ? r.OndervoedMax : r.OndervoedMin).at(t) = Q.Ondervoed;
  (c.Load ? r.OvervoedMax : r.OvervoedMin).at(t) = Q.Overvoed;
  r.InverterUit.at(t) = Q.InverterUit;
  TLSReeks* any[3] = {&r.Iaanymax, &r.Ibanymax, &r.Icanymax};
  for (int p = 0; p < 3; ++p) any[p]->at(t) = std::max(any[p]->at(t), static_cast<float>(Mag(*I[p], 1)));
  if (c.Load) {
    r.Pkabelverlies.at(t) = static_cast<float>(Q.Pkabelverlies);
    r.Paccuinverterverlies.at(t) = static_cast<float>(Q.Paccuinverterverlies[1]);
    // A single value per element, not per moment, so the last load case stored decides it.
    r.Starting = Q.Starting;
  }
  // Only a connection has voltages behind it as well as at its node; they go into a block of their
  // own, limited to the case's own extreme.
  if (GetElementKindCode(&e) == ekAansluiting && r.Uachter != nullptr) {
    TBlok b;
    b.Min = c.Load;
    b.Max = !c.Load;
    b.DV = true;
    b.Fasen = HouseConnectionPhase(static_cast<const TAansluiting&>(e));
    b.PhasePairs = true;
    VoltageBlock(VoltagesOf(Q.Uachter), node, *r.Uachter, t, o, b);
  }
}

// An object takes part only when it carries the bQ9LF mark and has a result. The elements of a
// node are visited even when the node itself has no result.
void StoreYearCase(TNetwerk& net, const TJaarCase& c, const TCalculationOptions& o, const TVoedingLijst& feeding) {
  for (TTak* branch : net.TakLijst)
    if (branch->Resultaten.Contains(bQ9LF) && branch->QuickLF9Result != nullptr) YearBranch(*branch, c, o);
  for (TKnooppunt* node : net.KnoopLijst) {
    if (node->Resultaten.Contains(bQ9LF) && node->QuickLF9Result != nullptr) {
      TBlok b;
      b.Min = c.Load;
      b.Max = !c.Load;
      b.DV = true;
      VoltageBlock(*node->QuickLF9Result, *node, NodeResult(*node, c.Lengte), c.t, o, b);
    }
    for (TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bQ9LF) && e->QuickLF9Result != nullptr) YearElement(*e, *node, c, o);
  }
  FeedingNodePass(net, c.t, o, feeding, c.Load, !c.Load);
}

// A load without growth data is left out of the count too, so it does not pull the average towards
// 0.
double GrowthOf(const TGroei* g, double& sum, int32_t& count) {
  if (g == nullptr) return sum;
  sum += g->Groei[1];
  ++count;
  return sum;
}

}  // namespace

}  // namespace lsverwerking_detail

void VerwerkMaximaleBelasting(TNetwerk& Netwerk, int32_t Jaar, int32_t Index, const TCalculationOptions& Options,
                              const TVoedingLijst& VoedingLijst, int32_t Telwijze, int32_t Lengte) {
  // The growth matters only for totals over a period, so the walk through the network is skipped
  // otherwise.
  const double Gm = Telwijze == 2 ? GemiddeldeBelastingGroei(Netwerk) : 0;
  lsverwerking_detail::StoreYearCase(
      Netwerk, {true, Jaar, static_cast<std::size_t>(std::max(Index, 0)), Lengte, Telwijze, Gm}, Options,
      VoedingLijst);
}

// Passes growth 0, so the generation loss is taken as equal in each year of a period.
void VerwerkMaximaleOpwekking(TNetwerk& Netwerk, int32_t Jaar, int32_t Index, const TCalculationOptions& Options,
                              const TVoedingLijst& VoedingLijst, int32_t Telwijze, int32_t Lengte) {
  lsverwerking_detail::StoreYearCase(
      Netwerk, {false, Jaar, static_cast<std::size_t>(std::max(Index, 0)), Lengte, Telwijze, 0}, Options,
      VoedingLijst);
}

// Energy and power price together: 1000 W during 2000 hours at 0.10 per kWh and 50 per kW costs
// 200 + 50 = 250.
double JaarlijkseVerlieskosten(double PrijsKWh, double PrijsKW, double Uren, double P) {
  return P / 1000 * (Uren * PrijsKWh + PrijsKW);
}

// P is the loss in the last year, n. Earlier years are scaled back with the square of the growth,
// as losses follow the square of the current. For n = 2 and 10 percent the years weigh 0.683,
// 0.826 and 1, together about 2.51 times the last year.
double VerliesenergiePeriode(int32_t n, double Groei, double Uren, double P) {
  if (n < 0) return 0;
  const double g = 1 + Groei / 100;
  const double top = std::pow(g, 2.0 * n);
  double sum = 0;
  for (int32_t k = 0; k <= n; ++k) sum += (P / 1000 * Uren) * std::pow(g, 2.0 * k) / top;
  return sum;
}

// Same scaling as VerliesenergiePeriode, with the cost of year k also discounted over k years. A
// yearly cost of 100 without growth, n = 1 and 4 percent interest gives 100 + 96.15 = 196.15.
double ContanteVerlieskosten(int32_t n, double Rente, double Groei, double PrijsKWh, double PrijsKW, double Uren,
                             double P) {
  if (n < 0) return 0;
  const double g = 1 + Groei / 100;
  const double r = 1 + Rente / 100;
  const double top = std::pow(g, 2.0 * n);
  const double yearly = JaarlijkseVerlieskosten(PrijsKWh, PrijsKW, Uren, P);
  double sum = 0;
  for (int32_t k = 0; k <= n; ++k) sum += yearly * std::pow(g, 2.0 * k) / top / std::pow(r, k);
  return sum;
}

// A plain average in which a small load weighs as much as a large one; growths of 1, 2 and 3
// percent give 2.
double GemiddeldeBelastingGroei(const TNetwerk& Netwerk) {
  double sum = 0;
  int32_t count = 0;
  using lsverwerking_detail::GrowthOf;
  for (const TKnooppunt* node : Netwerk.KnoopLijst)
    for (const TElement* e : node->ElementLijst) {
      if (IsElementDeleted(e) || !IsElementClosed(*e)) continue;
      if (GetElementKindCode(e) == ekBelasting) {
        GrowthOf(static_cast<const TBelasting*>(e)->Groei, sum, count);
      } else if (GetElementKindCode(e) == ekAansluiting) {
        const auto* a = static_cast<const TAansluiting*>(e);
        // A connection can count twice, once for its load and once for its SA.
        if (a->Belasting.Aanwezig) GrowthOf(a->Belasting.Groei, sum, count);
        if (a->SA.Aanwezig) GrowthOf(a->SA.Groei, sum, count);
      }
    }
  for (const TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel || IsBranchDeleted(branch)) continue;
    // A cable closed at one side can still be fed, so only one open at both sides is passed over.
    if (!IsBranchSideClosed(*branch, 1) && !IsBranchSideClosed(*branch, 2)) continue;
    const auto* cable = static_cast<const TKabel*>(branch);
    for (const TKabelBelasting* l : cable->Belastingen)
      if (l != nullptr) GrowthOf(l->Groei, sum, count);
    for (const TKabelSA* s : cable->SAs)
      if (s != nullptr) GrowthOf(s->Groei, sum, count);
  }
  // Without a single growth the answer is 0, which the period formulas read as a constant load.
  return count > 0 ? sum / count : 0;
}

}  // namespace wexa
