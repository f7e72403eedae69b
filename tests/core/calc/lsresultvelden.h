// Every value of the network-loading result of an element and of a branch, one after another in
// one order, for the checks that compare all of them (the results-as-before tests, the
// benchmark's hash). The visitor takes Series (a per-moment array), Flags (per-moment flags),
// Taps (the tap pairs), Voltages (a voltage block, nil for none; Block gives its values), Count,
// Flag and Real.
#pragma once

#include "core/model/resultaten.h"

namespace wexa::lsresultvelden {

template <class V>
void Block(const TLSKnoopResult& r, V& v) {
  for (const auto* a : {&r.Umin, &r.dUmin, &r.dVmin, &r.Uhmin, &r.Umax, &r.dUmax, &r.dVmax, &r.Uhmax}) v.Series(*a);
  v.Count(r.OnderspanningsAantal);
  v.Count(r.OverspanningsAantal);
}

template <class V>
void Element(const TLSElementResult& r, V& v) {
  for (const auto* a : {&r.Imax, &r.Ihmax, &r.Pkabelverlies, &r.Paccuinverterverlies, &r.BelastinggraadMax, &r.Imin,
                        &r.Ihmin, &r.BelastinggraadMin, &r.Iaanymax, &r.Ibanymax, &r.Icanymax, &r.SoC})
    v.Series(*a);
  for (const auto* a : {&r.OndervoedMax, &r.OvervoedMax, &r.OndervoedMin, &r.OvervoedMin, &r.InverterUit})
    v.Flags(*a);
  v.Voltages(r.Uachter);
  v.Flag(r.Starting);
  for (double d : {r.Ekabelverlies, r.Eaccuinverterverlies, r.Eopgenomen, r.Egeleverd}) v.Real(d);
}

template <class V>
void Branch(const TLSTakResult& r, V& v) {
  for (const auto* a : {&r.I1max, &r.I2max, &r.I1hmax, &r.I2hmax, &r.Smax, &r.Pverlies, &r.Pverlies_laag,
                        &r.BelastinggraadMax, &r.I1min, &r.I2min, &r.I1hmin, &r.I2hmin, &r.Smin, &r.BelastinggraadMin,
                        &r.Iaanymax, &r.Ibanymax, &r.Icanymax})
    v.Series(*a);
  for (const auto* a : {&r.OndervoedMax, &r.OvervoedMax, &r.OndervoedMin, &r.OvervoedMin}) v.Flags(*a);
  v.Taps(r.NieuweTrapstanden);
  v.Voltages(r.U1);
  v.Voltages(r.U2);
  for (double d : {r.Everlies, r.Kinvestering, r.Kverlies}) v.Real(d);
}

}  // namespace wexa::lsresultvelden
