/*
 * Holds fixed curves of current against time and of body resistance against voltage, and turns the
 * first kind into pixels for a logarithmic chart. A code leads to an item index,
 * GevarenCurveVanItem turns that into an index in the curve table, and GevarenCurvePixels scales
 * the chosen curve to a width and height. The tables refer to each other by position alone, so
 * reordering one means adjusting the others.
 */
#include "core/windows/main/gevarencurves.h"

#include <cmath>

#include "platform/utf8.h"

namespace wexa {

namespace {

constexpr TGevarenCurveItem kItems[] = {
    {"B", "B"},          {"Lc", "Lc"},
    {"C1", "C1"},        {"C1 en t < 5 s", "C1, 5 s"},
    {"C2", "C2"},        {"C3", "C3"},
    {"t < 5 s", "5 s"},  {"Im < 37 mA of t < 5 s", "37 mA, 5 s"},
    {"Uf < 66 V of t < 5 s", "66 V, 5 s"}, {"Ua < 50 V of t < 5 s", "50 V, 5 s"},
    {"Ua < 25 V of t < 5 s", "25 V, 5 s"}, {"t < 0,4 s", "0.4 s"},
    {"t < 0,2 s", "0.2 s"},
};

#define WEXA_VOLLE_TIJDEN \
  {10000, 7071, 5000, 3162, 2000, 1414, 1000, 707, 500, 316, 200, 141, 100, 71, 50, 32, 20, 14, 10}

// Times and currents are paired by position. "0.2 s" runs from 5 mA at 10000 ms down to 200 ms and
// then across to 10000 mA.
constexpr TGevarenCurve kCurves[] = {
    {"0.2 s", {10000, 200, 200}, {5, 5, 10000}},
    {"0.4 s", {10000, 400, 400}, {5, 5, 10000}},
    {"5 s", {10000, 5000, 5000}, {4.7, 4.7, 10000}},
    {"37 mA", {10000, 5000, 5000}, {36.8, 36.8, 10000}},
    {"B", WEXA_VOLLE_TIJDEN,
     {5, 5, 5.8, 7.5, 9.8, 11.9, 14.5, 17.7, 21.5, 28, 36.3, 44.3, 53.9, 65.5, 80, 103, 135, 165, 200}},
    {"Lc", WEXA_VOLLE_TIJDEN,
     {27, 27, 27, 29, 31, 33, 36, 42, 52, 87, 140, 185, 224, 275, 320, 375, 410, 425, 440}},
    {"C1", WEXA_VOLLE_TIJDEN,
     {36.8, 37, 37.3, 37.9, 40.8, 44.7, 51.9, 67.1, 100.6, 247.9, 366.4, 413.2, 438.8, 459.1, 480.2, 502.4, 510, 517.7,
      521.6}},
    {"C1, 5 s",
     {10000, 5000, 5000, 3162, 2000, 1414, 1000, 707, 500, 316, 200, 141, 100, 71, 50, 32, 20, 14, 10},
     {4.7, 4.7, 37.3, 37.9, 40.8, 44.7, 51.9, 67.1, 100.6, 247.9, 366.4, 413.2, 438.8, 459.1, 480.2, 502.4, 510, 517.7,
      521.6}},
    {"C2", WEXA_VOLLE_TIJDEN,
     {50.4, 50.8, 51.2, 51.9, 56.8, 64.1, 80.3, 113.5, 200.9, 419.5, 592.7, 709.9, 800.6, 876.1, 930.4, 988.1, 1003,
      1018.2, 1025.9}},
    {"C3", WEXA_VOLLE_TIJDEN,
     {81.5, 82.1, 82.8, 84, 90.6, 100.6, 133.9, 226.5, 401, 688.8, 916.5, 1065.2, 1201.3, 1314.6, 1375.3, 1482.6, 1505,
      1527.8, 1539.4}},
};
#undef WEXA_VOLLE_TIJDEN

// Shared by all rows of kWeerstanden: entry 10, the value 100, belongs to entry 10 of each row,
// which is 990 in the row of 5.
constexpr std::array<double, 21> kSpanningen = {0,   25,  30,  35,  40,  45,  50,  55,  60,   75,   100,
                                                125, 150, 220, 300, 400, 500, 600, 700, 1000, 10000};

constexpr TLichaamsweerstand kWeerstanden[] = {
    {5, {5000, 1750, 1670, 1595, 1515, 1440, 1375, 1310, 1260, 1125, 990, 900, 850, 780, 740, 700, 625, 590, 575, 575,
         575}},
    {50, {10000, 3250, 3090, 2930, 2780, 2630, 2500, 2375, 2270, 2000, 1725, 1550, 1400, 1230, 1100, 950, 850, 800,
          775, 775, 775}},
    {95, {20000, 6100, 5790, 5480, 5160, 4860, 4600, 4360, 4140, 3600, 3125, 2675, 2350, 1920, 1600, 1275, 1150, 1090,
          1050, 1050, 1050}},
};

}  // namespace

std::span<const TGevarenCurveItem> GevarenCurveItems() { return kItems; }

// Ignores case; an unknown code gives -1, which GevarenCurveVanItem passes on as -1.
int32_t GevarenCurveItemVanCode(std::string_view code) {
  for (size_t i = 0; i < std::size(kItems); ++i)
    if (SameTextIgnoringCase(kItems[i].Code, code)) return static_cast<int32_t>(i);
  return -1;
}

std::span<const TGevarenCurve> GevarenCurves() { return kCurves; }

int32_t GevarenCurveVanItem(int32_t item) {
  // item -> table: B 4, Lc 5, C1 6, C1 5 s 7, C2 8, C3 9, 5 s 2, the four "of t < 5 s" 3,
  // 0.4 s 1, 0.2 s 0.
  static constexpr int32_t kTabel[] = {4, 5, 6, 7, 8, 9, 2, 3, 3, 3, 3, 1, 0};
  if (item < 0 || item >= static_cast<int32_t>(std::size(kTabel))) return -1;
  return kTabel[item];
}

// Both inputs must be above zero for the logarithm. 1 mA falls at x 25 and 10000 mA at w; 10000 ms
// falls at y 0 and 10 ms at h - 20. With w 425 and h 320, 100 mA and 100 ms give (225, 200).
TPixel GevarenPixel(double stroomMa, double tijdMs, int32_t w, int32_t h) {
  const double x = std::log10(stroomMa) * (w - 25) / 4.0 + 25;
  const double y = (4 - std::log10(tijdMs)) * (h - 20) / 3.0;
  return {static_cast<int32_t>(std::nearbyint(x)), static_cast<int32_t>(std::nearbyint(y))};
}

std::vector<TPixel> GevarenCurvePixels(const TGevarenCurve& curve, int32_t w, int32_t h) {
  std::vector<TPixel> punten;
  for (size_t k = 0; k < curve.TijdMs.size(); ++k) {
    // Shorter curves leave the rest of the array zero, so the first zero time ends the curve; "5
    // s" yields three points.
    if (curve.TijdMs[k] == 0) break;
    punten.push_back(GevarenPixel(curve.StroomMa[k], curve.TijdMs[k], w, h));
  }
  return punten;
}

const std::array<double, 21>& AanraakSpanningen() { return kSpanningen; }
std::span<const TLichaamsweerstand> LichaamsweerstandCurves() { return kWeerstanden; }

// At 50 Hz a period lasts 20 ms, so 10 periods give 200 ms. The frequency must not be zero.
double PeriodesNaarMs(double periodes, double frequentieHz) { return periodes * (1000.0 / frequentieHz); }
double MsNaarPeriodes(double ms, double frequentieHz) { return ms / (1000.0 / frequentieHz); }

}  // namespace wexa
