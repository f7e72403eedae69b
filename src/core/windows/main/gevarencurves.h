// The two previews of the touch-safety options: the hazard curves (body current against
// time) drawn into a small box, and the body-resistance curves; with the list of hazard
// curves the options offer and the unit switch of the IEC 61363 times.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace wexa {

// The hazard-curve list: item text (Dutch) and the code stored in the options.
struct TGevarenCurveItem {
  std::string_view Tekst;
  std::string_view Code;
};
std::span<const TGevarenCurveItem> GevarenCurveItems();
// The item of a stored code, compared ignoring case; -1 when none matches.
int32_t GevarenCurveItemVanCode(std::string_view code);

// A curve: up to 19 points (ms, mA); a time of 0 ends it early.
struct TGevarenCurve {
  std::string_view Naam;
  std::array<double, 19> TijdMs;
  std::array<double, 19> StroomMa;
};
// The ten tables, in the drawing order of the unselected curves: 0.2 s, 0.4 s, 5 s, 37 mA, B,
// Lc, C1, C1 5 s, C2, C3.
std::span<const TGevarenCurve> GevarenCurves();
// The table drawn for a list item (items 7..10 share the 37 mA table); -1 for no item.
int32_t GevarenCurveVanItem(int32_t item);

// The preview's axes: left margin 25, bottom margin 20 of a box of w by h pixels; the
// current 1 mA..10 A spans the plot width, the time 10 s (top) .. 10 ms (bottom) its height.
struct TPixel {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TPixel&, const TPixel&) = default;
};
TPixel GevarenPixel(double stroomMa, double tijdMs, int32_t w, int32_t h);
// The points of one curve as pixels (stopping at the first time 0).
std::vector<TPixel> GevarenCurvePixels(const TGevarenCurve& curve, int32_t w, int32_t h);

// Body resistance: the touch voltages and the resistances at 5, 50 and 95 %.
struct TLichaamsweerstand {
  int32_t Percentage;
  std::array<double, 21> WeerstandOhm;
};
const std::array<double, 21>& AanraakSpanningen();
std::span<const TLichaamsweerstand> LichaamsweerstandCurves();

// The IEC 61363 times in the other unit: milliseconds per period is 1000 / frequency.
double PeriodesNaarMs(double periodes, double frequentieHz);
double MsNaarPeriodes(double ms, double frequentieHz);

}  // namespace wexa
