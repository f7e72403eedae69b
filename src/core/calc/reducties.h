// Reductions of results over moments: the smallest or largest entry of one result array of a
// load-flow result over calculated moments or of a network-loading result over its time steps,
// the array chosen by a code (and, for branches, a side); and the compressed series of
// (moment, value, duration) items the detail painters draw.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TLFKnoopResult;
struct TLFElementResult;
struct TLFTakResult;
struct TLFDwTrafoResult;
struct TLFTrafoBelResult;
struct TLSKnoopResult;
struct TLSElementResult;
struct TLSTakResult;

// A code (or side) that a member does not list gives 0, and so does an array without a counted
// entry.

// Over the moments whose Berekend entry is set. Node: code 0 Umod. Element: 1 P, 2 Q, 3 S,
// 4 I, 5 cos, 6 Belastinggraad. Branch side 1 or 2: 1 P, 2 Q, 3 S, 4 I, 5 Cos, 6 Belastinggraad
// of that end; side 0: 6 Belastinggraad, 7 NieuweTrapstand, 8 Pverlies.
double GetLFNodeVoltageMinimum(const TLFKnoopResult& result, int32_t code);
double GetLFNodeVoltageMaximum(const TLFKnoopResult& result, int32_t code);
double GetLFElementResultMinimum(const TLFElementResult& result, int32_t code);
double GetLFElementResultMaximum(const TLFElementResult& result, int32_t code);
double GetLFBranchResultMinimum(const TLFTakResult& result, int32_t side, int32_t code);
double GetLFBranchResultMaximum(const TLFTakResult& result, int32_t side, int32_t code);
// Three-winding transformer, side 1, 2 or 3: the codes of a branch end for that winding; side 0:
// 6 Belastinggraad, 7 NieuweTrapstand, 8 Pverlies. Transformer load: 0 Uls, 8 Pverlies.
double GetLFThreeWindingResultMinimum(const TLFDwTrafoResult& result, int32_t side, int32_t code);
double GetLFThreeWindingResultMaximum(const TLFDwTrafoResult& result, int32_t side, int32_t code);
double GetLFTransformerLoadResultMinimum(const TLFTrafoBelResult& result, int32_t code);
double GetLFTransformerLoadResultMaximum(const TLFTrafoBelResult& result, int32_t code);

// Over all time steps; byMagnitude compares absolute values and returns the winner with its
// sign. Node: 0 Umin, 1 Umax, 2 dUmin, 3 dUmax, 4 dVmin, 5 dVmax, 6 Uhmin, 7 Uhmax (signed).
// Element: 0..5 the node codes 0..5 of Uachter, 8 Imin, 9 Imax, 10 Ihmin, 11 Ihmax,
// 12 BelastinggraadMin, 13 BelastinggraadMax, 17 Pkabelverlies, 18 Paccuinverterverlies; the
// maximum also 19 OvervoedMin, 20 OvervoedMax, 21 OndervoedMin, 22 OndervoedMax, 24 InverterUit
// (1 when any entry is set). Branch side 1 or 2: 0 Umin and 1 Umax of that end's voltages,
// 8 Imin, 9 Imax, 10 Ihmin, 11 Ihmax of that end; side 0: 12 BelastinggraadMin,
// 13 BelastinggraadMax, 14 Smin, 15 Smax, 16 Pverlies and Pverlies_laag together (the minimum
// over entries above 0 after the first), 23 the tap positions of NieuweTrapstanden; the maximum
// also the flags 19 .. 22.
double GetLSNodeResultMinimum(const TLSKnoopResult& result, int32_t code);
double GetLSNodeResultMaximum(const TLSKnoopResult& result, int32_t code);
double GetLSElementResultMinimum(const TLSElementResult& result, int32_t code, bool byMagnitude);
double GetLSElementResultMaximum(const TLSElementResult& result, int32_t code, bool byMagnitude);
double GetLSBranchResultMinimum(const TLSTakResult& result, int32_t side, int32_t code, bool byMagnitude);
double GetLSBranchResultMaximum(const TLSTakResult& result, int32_t side, int32_t code, bool byMagnitude);

// One item of a time-value series: the value holds from Tijd for Tijdsduur days (999.999 marks
// an open end).
struct TTijdWaarde {
  double Tijd{};
  double Waarde{};
  double Tijdsduur{};
};
using TTijdWaardeArray = std::vector<TTijdWaarde>;

inline constexpr double OpenTijdsduur = 999.999;

// Appends (Tijd, Waarde, 0) unless the value equals the last item's within 1 %.
void AppendTimeValueIfChanged(TTijdWaardeArray& items, double Tijd, double Waarde);
// Appends (Tijd, Waarde, Tijdsduur), or, when the value equals the last item's within 1 %,
// lengthens the last item: an open end replaces a closed duration, any other duration adds.
void AddTimeValueIfChanged(TTijdWaardeArray& items, double Tijd, double Waarde, double Tijdsduur);

}  // namespace wexa
