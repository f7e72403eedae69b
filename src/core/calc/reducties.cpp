/*
 * Turns a side and code into one result array and that array into its smallest or largest entry,
 * and builds compressed time-value series. The public getters fix the direction; a selector
 * returns a pointer to the array, or null for a code it does not list, and the reducers turn null
 * into 0, so an unlisted code needs no error path. Load-flow arrays go through the reducer that
 * honours Berekend, network-loading arrays through reducers that look at every entry. Flags,
 * losses and tap positions of network loading have reductions of their own, tried before the
 * general one.
 */
#include "core/calc/reducties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/model/numhelpers.h"
#include "core/model/resultaten.h"

namespace wexa {

namespace reducties_detail {

// The comparison is strict, so on a tie the earlier entry stays. By magnitude this decides the
// sign: of -5 followed by 5, -5 is returned.
bool Wins(double candidate, double current, bool maximum) {
  return maximum ? candidate > current : candidate < current;
}

// Over the entries whose Berekend entry is set.
template <class T>
double ReduceCalculated(const std::vector<T>* values, const std::vector<bool>& calculated, bool maximum) {
  // Null is how the selectors report a code or side they do not list.
  if (values == nullptr) return 0;
  bool found = false;
  double current = 0;
  // The shorter of the two lengths bounds the loop, so an entry without a flag counts as not
  // calculated and neither array is read past its end.
  const std::size_t n = std::min(values->size(), calculated.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!calculated[i]) continue;
    const double x = static_cast<double>((*values)[i]);
    // The first counted entry is taken unconditionally; otherwise the initial 0 would win every
    // minimum over positive values. With values 3, 7, 5 and flags false, true, true the minimum
    // skips 3, starts at 7 and ends at 5.
    if (!found || Wins(x, current, maximum)) current = x;
    found = true;
  }
  return current;
}

// Over all entries; by magnitude the absolute values compete and the winner keeps its sign.
template <class Reeks>
double ReduceAll(const Reeks* values, bool maximum, bool byMagnitude) {
  // The empty test must come before the first entry is read as the starting value.
  if (values == nullptr || values->empty()) return 0;
  double current = (*values)[0];
  for (std::size_t i = 1; i < values->size(); ++i) {
    const double x = (*values)[i];
    // For -8, 5, 6 the maximum by magnitude stays -8, since neither 5 nor 6 exceeds 8; the signed
    // maximum is 6.
    if (byMagnitude ? Wins(std::fabs(x), std::fabs(current), maximum) : Wins(x, current, maximum)) current = x;
  }
  return current;
}

// Gives 1.0 or 0.0 rather than a bool so that flag codes share the return type of the numeric
// ones; null and empty both give 0.
double AnySet(const std::vector<bool>* flags) {
  return flags != nullptr && std::find(flags->begin(), flags->end(), true) != flags->end() ? 1.0 : 0.0;
}

// ---- Load flow ----

const std::vector<float>* LFElementArray(const TLFElementResult& r, int32_t code) {
  // The pointers returned here and by the other selectors lead into the result record itself, so
  // they hold only as long as that record lives unchanged.
  switch (code) {
    case 1: return &r.P;
    case 2: return &r.Q;
    case 3: return &r.S;
    case 4: return &r.I;
    case 5: return &r.cos;
    case 6: return &r.Belastinggraad;
    default: return nullptr;
  }
}

// Sides 1 and 2 share the codes 1 to 6, while side 0 has a separate set. Code 7 gives null here
// because LFBranch handles it before asking.
const std::vector<float>* LFBranchArray(const TLFTakResult& r, int32_t side, int32_t code) {
  if (side == 1 || side == 2) {
    const bool first = side == 1;
    switch (code) {
      case 1: return first ? &r.P1 : &r.P2;
      case 2: return first ? &r.Q1 : &r.Q2;
      case 3: return first ? &r.S1 : &r.S2;
      case 4: return first ? &r.I1 : &r.I2;
      case 5: return first ? &r.Cos1 : &r.Cos2;
      case 6: return first ? &r.Belastinggraad1 : &r.Belastinggraad2;
      default: return nullptr;
    }
  }
  if (side != 0) return nullptr;
  if (code == 6) return &r.Belastinggraad;
  if (code == 8) return &r.Pverlies;
  return nullptr;
}

double LFBranch(const TLFTakResult& r, int32_t side, int32_t code, bool maximum) {
  // The tap positions bypass the selector, which can only return float arrays; the reducer is a
  // template and takes their entry type as it is.
  if (side == 0 && code == 7) return ReduceCalculated(&r.NieuweTrapstand, r.Berekend, maximum);
  return ReduceCalculated(LFBranchArray(r, side, code), r.Berekend, maximum);
}

const std::vector<float>* LFThreeWindingArray(const TLFDwTrafoResult& r, int32_t side, int32_t code) {
  if (side >= 1 && side <= 3) {
    using TWinding = std::array<const std::vector<float>*, 6>;
    // Rows are windings and columns are codes less one, so the column order must follow the code
    // numbers. Side 2 with code 4 reads windings[1][3], which is I2.
    const TWinding windings[3] = {
        TWinding{&r.P1, &r.Q1, &r.S1, &r.I1, &r.Cos1, &r.Belastinggraad1},
        TWinding{&r.P2, &r.Q2, &r.S2, &r.I2, &r.Cos2, &r.Belastinggraad2},
        TWinding{&r.P3, &r.Q3, &r.S3, &r.I3, &r.Cos3, &r.Belastinggraad3}};
    // The code is checked before it is used as an index, since the table itself has no bounds
    // test.
    return code >= 1 && code <= 6 ? windings[side - 1][static_cast<std::size_t>(code - 1)] : nullptr;
  }
  if (side != 0) return nullptr;
  if (code == 6) return &r.Belastinggraad;
  if (code == 8) return &r.Pverlies;
  return nullptr;
}

double LFThreeWinding(const TLFDwTrafoResult& r, int32_t side, int32_t code, bool maximum) {
  if (side == 0 && code == 7) return ReduceCalculated(&r.NieuweTrapstand, r.Berekend, maximum);
  return ReduceCalculated(LFThreeWindingArray(r, side, code), r.Berekend, maximum);
}

const std::vector<float>* LFTransformerLoadArray(const TLFTrafoBelResult& r, int32_t code) {
  if (code == 0) return &r.Uls;
  if (code == 8) return &r.Pverlies;
  return nullptr;
}

// ---- Network loading ----

const TLSReeks* LSNodeArray(const TLSKnoopResult* r, int32_t code) {
  // Elements and branch ends pass their voltage results as pointers; a null one becomes a null
  // array and so reduces to 0.
  if (r == nullptr) return nullptr;
  switch (code) {
    case 0: return &r->Umin;
    case 1: return &r->Umax;
    case 2: return &r->dUmin;
    case 3: return &r->dUmax;
    case 4: return &r->dVmin;
    case 5: return &r->dVmax;
    case 6: return &r->Uhmin;
    case 7: return &r->Uhmax;
    default: return nullptr;
  }
}

const TLSReeks* LSElementArray(const TLSElementResult& r, int32_t code) {
  // Only the node codes 0 to 5 are passed on. Codes 6 and 7 exist for a node but fall through to
  // the default here and give 0.
  if (code >= 0 && code <= 5) return LSNodeArray(r.Uachter, code);
  switch (code) {
    case 8: return &r.Imin;
    case 9: return &r.Imax;
    case 10: return &r.Ihmin;
    case 11: return &r.Ihmax;
    case 12: return &r.BelastinggraadMin;
    case 13: return &r.BelastinggraadMax;
    case 17: return &r.Pkabelverlies;
    case 18: return &r.Paccuinverterverlies;
    default: return nullptr;
  }
}

// A non-null result also tells LSElement that the code is a flag code, so a code listed here never
// reaches LSElementArray.
const std::vector<bool>* LSElementFlags(const TLSElementResult& r, int32_t code) {
  switch (code) {
    case 19: return &r.OvervoedMin;
    case 20: return &r.OvervoedMax;
    case 21: return &r.OndervoedMin;
    case 22: return &r.OndervoedMax;
    case 24: return &r.InverterUit;
    default: return nullptr;
  }
}

const TLSReeks* LSBranchArray(const TLSTakResult& r, int32_t side, int32_t code) {
  if (side == 1 || side == 2) {
    const bool first = side == 1;
    switch (code) {
      // The end's voltage record is chosen first and the node selector then picks Umin or Umax,
      // which also covers a null record.
      case 0: return LSNodeArray(first ? r.U1 : r.U2, 0);
      case 1: return LSNodeArray(first ? r.U1 : r.U2, 1);
      case 8: return first ? &r.I1min : &r.I2min;
      case 9: return first ? &r.I1max : &r.I2max;
      case 10: return first ? &r.I1hmin : &r.I2hmin;
      case 11: return first ? &r.I1hmax : &r.I2hmax;
      default: return nullptr;
    }
  }
  if (side != 0) return nullptr;
  switch (code) {
    case 12: return &r.BelastinggraadMin;
    case 13: return &r.BelastinggraadMax;
    case 14: return &r.Smin;
    case 15: return &r.Smax;
    default: return nullptr;
  }
}

// Flags belong to the branch as a whole, so sides 1 and 2 give null and the caller goes on to the
// numeric arrays.
const std::vector<bool>* LSBranchFlags(const TLSTakResult& r, int32_t side, int32_t code) {
  if (side != 0) return nullptr;
  switch (code) {
    case 19: return &r.OvervoedMin;
    case 20: return &r.OvervoedMax;
    case 21: return &r.OndervoedMin;
    case 22: return &r.OndervoedMax;
    default: return nullptr;
  }
}

// Pverlies and Pverlies_laag as one sequence. The minimum starts from the first entry whatever
// its sign and then takes only smaller entries above 0, so a step without losses does not hide
// the smallest real loss.
double LossReduction(const TLSTakResult& r, bool maximum) {
  // This spans both arrays: the first entry of Pverlies_laag is the starting value only when
  // Pverlies is empty.
  bool found = false;
  double current = 0;
  for (const TLSReeks* part : {&r.Pverlies, &r.Pverlies_laag}) {
    for (const float value : *part) {
      const double x = value;
      if (!found) {
        current = x;
        // For 5, 0, 3 the minimum starts at 5, passes over 0 and ends at 3; the maximum stays 5.
        found = true;
      } else if (maximum ? x > current : (x > 0 && x < current)) {
        current = x;
      }
    }
  }
  return current;
}

double TapReduction(const TLSTakResult& r, bool maximum) {
  if (r.NieuweTrapstanden.empty()) return 0;
  double current = 0;
  bool found = false;
  for (const TTrapstandPaar& pair : r.NieuweTrapstanden) {
    // Each pair is first reduced to its own extreme in the same direction. Pairs (3, 5) and (2, 4)
    // give 5 and 4 for the maximum, hence 5, and 3 and 2 for the minimum, hence 2.
    const double x = maximum ? std::max(pair[1], pair[2]) : std::min(pair[1], pair[2]);
    if (!found || Wins(x, current, maximum)) current = x;
    found = true;
  }
  return current;
}

double LSElement(const TLSElementResult& r, int32_t code, bool byMagnitude, bool maximum) {
  // The minimum of a flag code is 0 without looking at the entries; byMagnitude has no effect on
  // flags.
  if (const std::vector<bool>* flags = LSElementFlags(r, code)) return maximum ? AnySet(flags) : 0.0;
  return ReduceAll(LSElementArray(r, code), maximum, byMagnitude);
}

double LSBranch(const TLSTakResult& r, int32_t side, int32_t code, bool byMagnitude, bool maximum) {
  if (const std::vector<bool>* flags = LSBranchFlags(r, side, code)) return maximum ? AnySet(flags) : 0.0;
  // Codes 16 and 23 must be caught before the general reduction, because LSBranchArray does not
  // list them and would give 0. Both ignore byMagnitude.
  if (side == 0 && code == 16) return LossReduction(r, maximum);
  if (side == 0 && code == 23) return TapReduction(r, maximum);
  return ReduceAll(LSBranchArray(r, side, code), maximum, byMagnitude);
}

}  // namespace reducties_detail

double GetLFNodeVoltageMinimum(const TLFKnoopResult& result, int32_t code) {
  return code == 0 ? reducties_detail::ReduceCalculated(&result.Umod, result.Berekend, false) : 0.0;
}
double GetLFNodeVoltageMaximum(const TLFKnoopResult& result, int32_t code) {
  return code == 0 ? reducties_detail::ReduceCalculated(&result.Umod, result.Berekend, true) : 0.0;
}
double GetLFElementResultMinimum(const TLFElementResult& result, int32_t code) {
  return reducties_detail::ReduceCalculated(reducties_detail::LFElementArray(result, code), result.Berekend, false);
}
double GetLFElementResultMaximum(const TLFElementResult& result, int32_t code) {
  return reducties_detail::ReduceCalculated(reducties_detail::LFElementArray(result, code), result.Berekend, true);
}
double GetLFBranchResultMinimum(const TLFTakResult& result, int32_t side, int32_t code) {
  return reducties_detail::LFBranch(result, side, code, false);
}
double GetLFBranchResultMaximum(const TLFTakResult& result, int32_t side, int32_t code) {
  return reducties_detail::LFBranch(result, side, code, true);
}

double GetLFThreeWindingResultMinimum(const TLFDwTrafoResult& result, int32_t side, int32_t code) {
  return reducties_detail::LFThreeWinding(result, side, code, false);
}
double GetLFThreeWindingResultMaximum(const TLFDwTrafoResult& result, int32_t side, int32_t code) {
  return reducties_detail::LFThreeWinding(result, side, code, true);
}
double GetLFTransformerLoadResultMinimum(const TLFTrafoBelResult& result, int32_t code) {
  return reducties_detail::ReduceCalculated(reducties_detail::LFTransformerLoadArray(result, code), result.Berekend,
                                            false);
}
double GetLFTransformerLoadResultMaximum(const TLFTrafoBelResult& result, int32_t code) {
  return reducties_detail::ReduceCalculated(reducties_detail::LFTransformerLoadArray(result, code), result.Berekend,
                                            true);
}

double GetLSNodeResultMinimum(const TLSKnoopResult& result, int32_t code) {
  // Node results are compared with their sign, so the largest negative deviation is what a minimum
  // finds.
  return reducties_detail::ReduceAll(reducties_detail::LSNodeArray(&result, code), false, false);
}
double GetLSNodeResultMaximum(const TLSKnoopResult& result, int32_t code) {
  return reducties_detail::ReduceAll(reducties_detail::LSNodeArray(&result, code), true, false);
}
double GetLSElementResultMinimum(const TLSElementResult& result, int32_t code, bool byMagnitude) {
  return reducties_detail::LSElement(result, code, byMagnitude, false);
}
double GetLSElementResultMaximum(const TLSElementResult& result, int32_t code, bool byMagnitude) {
  return reducties_detail::LSElement(result, code, byMagnitude, true);
}
double GetLSBranchResultMinimum(const TLSTakResult& result, int32_t side, int32_t code, bool byMagnitude) {
  return reducties_detail::LSBranch(result, side, code, byMagnitude, false);
}
double GetLSBranchResultMaximum(const TLSTakResult& result, int32_t side, int32_t code, bool byMagnitude) {
  return reducties_detail::LSBranch(result, side, code, byMagnitude, true);
}

void AppendTimeValueIfChanged(TTijdWaardeArray& items, double Tijd, double Waarde) {
  // The comparison is with the last stored value, not the last one offered, so a slow drift still
  // shows: after 100, a value of 100.6 is dropped, but 101.2 is then compared with 100 and
  // appended.
  if (!items.empty() && IsRelativelyEqual(Waarde, items.back().Waarde, 0.01)) return;
  items.push_back({Tijd, Waarde, 0});
}

void AddTimeValueIfChanged(TTijdWaardeArray& items, double Tijd, double Waarde, double Tijdsduur) {
  if (items.empty() || !IsRelativelyEqual(Waarde, items.back().Waarde, 0.01)) {
    items.push_back({Tijd, Waarde, Tijdsduur});
    return;
  }
  // On a merge the last item keeps its own Tijd and Waarde; only its duration changes, so the
  // merged item still starts at the earlier moment.
  TTijdWaarde& last = items.back();
  // An open end is a marker and must replace a closed duration, not be added to it: 0.25 followed
  // by 999.999 becomes 999.999. Two closed durations add up, 0.25 and 0.5 giving 0.75.
  if (IsRelativelyEqual(Tijdsduur, OpenTijdsduur, 0.0001) && last.Tijdsduur < OpenTijdsduur)
    last.Tijdsduur = Tijdsduur;
  else
    last.Tijdsduur += Tijdsduur;
}

}  // namespace wexa
