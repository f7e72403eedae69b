// Small pieces the result-label builders share: number texts, phasor moduli and angles, the
// kind gate and the voltage divisions that must not show Inf or NaN.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/complex.h"
#include "core/model/kardonobject.h"
#include "core/model/texthelpers.h"

namespace wexa::resultaathulp {

// The highest calculation ordinal whose results a label may show.
inline constexpr int HighestLabelKind = 47;

// Whole numbers are most of what the labels show; they take a short way that writes what the
// general formatter writes (halves to even, no sign on a zero).
inline std::string FD(int32_t decimals, double x) {
  if (decimals == 0 && std::isfinite(x) && std::fabs(x) < 1e15) {
    const auto whole = static_cast<int64_t>(std::nearbyint(std::fabs(x)));
    std::string text = std::to_string(whole);
    if (std::signbit(x) && whole != 0) text.insert(text.begin(), '-');
    return text;
  }
  return FormatFloatDecimals(decimals, false, x);
}
inline double Mod(TComplex z) { return GetComplexModulus(z); }
inline double Degrees(TComplex z) { return GetComplexArgument(z) * 180.0 / std::numbers::pi; }

// The object carries results of the kind (and the kind may have labels).
inline bool ShowsKind(const TKardonObject& object, TBerekening kind) {
  return static_cast<int>(kind) <= HighestLabelKind && kind != bGeen && object.Resultaten.Contains(kind);
}

// x / divisor when the divisor is a usable voltage (finite and not 0); false otherwise, so that
// the caller leaves the line out rather than show Inf or NaN.
inline bool DivideByVoltage(double x, double divisor, double& result) {
  if (divisor == 0 || !std::isfinite(divisor)) return false;
  result = x / divisor;
  return true;
}

// The entry at i when the array holds it.
template <class Reeks>
bool EntryAt(const Reeks& values, int32_t i, double& value) {
  if (i < 0 || static_cast<size_t>(i) >= values.size()) return false;
  value = static_cast<double>(values[static_cast<size_t>(i)]);
  return true;
}
inline bool FlagAt(const std::vector<bool>& values, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < values.size() && values[static_cast<size_t>(i)];
}

// "tmax / tuit:" style: ">10" above 10 s, and " / »" when the protection does not switch off.
inline std::string TimeLimitText(double pureTmax, double bevTuit) {
  std::string t = pureTmax <= 10 ? FD(3, pureTmax) : std::string(">10");
  t += bevTuit > 0 ? " / " + FD(3, bevTuit) : std::string(" / \u00bb");
  return t;
}

}  // namespace wexa::resultaathulp
