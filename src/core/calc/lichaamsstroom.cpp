/*
 * Turns a fault voltage into the touch voltage, body resistance, body current and permitted time
 * for a chosen criterion. BuildFaultVoltageTable works from touch voltage, at which the impedance
 * is tabulated, towards the fault voltage; LookupFaultVoltageTable reads that table in the
 * opposite direction by linear interpolation, then derives the time from a danger curve or a fixed
 * threshold. The table must therefore be built before it is looked up. All other data are
 * constants, and no state is kept between calls.
 */
#include "core/calc/lichaamsstroom.h"

#include <cmath>

#include "core/engineering/protcurves.h"
#include "platform/utf8.h"

namespace wexa {

namespace lichaamsstroom_detail {

// Total body impedance against touch voltage, percentiles 5, 50 and 95; the last rows hold the
// asymptotic value.
constexpr double BodyUa[21] = {0, 25, 30, 35, 40, 45, 50, 55, 60, 75, 100, 125, 150, 220, 300, 400, 500, 600, 700, 1000,
                               10000};
constexpr double Body5[21] = {5000, 1750, 1670, 1595, 1515, 1440, 1375, 1310, 1260, 1125, 990,
                              900,  850,  780,  740,  700,  625,  590,  575,  575,  575};
constexpr double Body50[21] = {10000, 3250, 3090, 2930, 2780, 2630, 2500, 2375, 2270, 2000, 1725,
                               1550,  1400, 1230, 1100, 950,  850,  800,  775,  775,  775};
constexpr double Body95[21] = {20000, 6100, 5790, 5480, 5160, 4860, 4600, 4360, 4140, 3600, 3125,
                               2675,  2350, 1920, 1600, 1275, 1150, 1090, 1050, 1050, 1050};

// The danger curves: body current (mA) against permitted time (ms), from long to short times.
constexpr double CurveTime[19] = {10000, 7071, 5000, 3162, 2000, 1414, 1000, 707, 500, 316,
                                  200,   141,  100,  71,   50,   32,   20,   14,  10};
// All currents are equal, so Interpolate treats this curve as a single step: from 0.5 mA on, the
// time is the last entry of CurveTime, 10 ms.
constexpr double CurveA[19] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                               0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
constexpr double CurveB[19] = {5, 5, 5.8, 7.5, 9.8, 11.9, 14.5, 17.7, 21.5, 28, 36.3, 44.3, 53.9, 65.5, 80, 103, 135,
                               165, 200};
constexpr double CurveC1[19] = {36.8,  37,    37.3,  37.9,  40.8,  44.7,  51.9,  67.1,  100.6, 247.9,
                                366.4, 413.2, 438.8, 459.1, 480.2, 502.4, 510,   517.7, 521.6};
constexpr double CurveC2[19] = {50.4,  50.8,  51.2,  51.9,  56.8,  64.1,  80.3, 113.5,  200.9, 419.5,
                                592.7, 709.9, 800.6, 876.1, 930.4, 988.1, 1003, 1018.2, 1025.9};
constexpr double CurveC3[19] = {81.5,   82.1,   82.8,   84,     90.6,   100.6,  133.9,  226.5,  401,   688.8,
                                916.5,  1065.2, 1201.3, 1314.6, 1375.3, 1482.6, 1505,   1527.8, 1539.4};
constexpr double CurveLC[19] = {27, 27, 27, 29, 31, 33, 36, 42, 52, 87, 140, 185, 224, 275, 320, 375, 410, 425, 440};
// Unlike CurveC1 this one starts at 5 mA and holds 5 s up to 37.3 mA: at 20 mA it gives 5 s, where
// C1 still gives no limit.
constexpr double CurveC1_5sI[19] = {5,     20,    37.3,  37.9,  40.8,  44.7,  51.9,  67.1,  100.6, 247.9,
                                    366.4, 413.2, 438.8, 459.1, 480.2, 502.4, 510,   517.7, 521.6};
constexpr double CurveC1_5sT[19] = {5000, 5000, 5000, 3162, 2000, 1414, 1000, 707, 500, 316,
                                    200,  141,  100,  71,   50,   32,   20,   14,  10};
// The repeated 37 makes a step: at exactly 37 mA the second point is used, giving 5 s, and the
// 10000 ms of the first point is never returned.
constexpr double Curve37I[19] = {37, 37, 40, 50, 60, 70, 80, 90, 100, 120, 150, 200, 400, 600, 800, 1000, 2000, 4000,
                                 6000};
constexpr double Curve37T[19] = {10000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000,
                                 5000,  5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000};

// The pointers carry no length: each array must have 19 entries, the count LookupFaultVoltageTable
// reads, with currents that do not fall.
struct TCurve {
  const char* Name;
  const double* I;  // mA
  const double* T;  // ms
};
constexpr TCurve Curves[8] = {{"A", CurveA, CurveTime},          {"B", CurveB, CurveTime},
                              {"C1", CurveC1, CurveTime},        {"C1, 5 s", CurveC1_5sI, CurveC1_5sT},
                              {"C2", CurveC2, CurveTime},        {"C3", CurveC3, CurveTime},
                              {"LC", CurveLC, CurveTime},        {"37 mA, 5 s", Curve37I, Curve37T}};
// The position in this list is the case number in the switch of LookupFaultVoltageTable, so the
// two must change together.
constexpr const char* FixedCriteria[6] = {"5 s", "0.4 s", "0.2 s", "66 V, 5 s", "50 V, 5 s", "25 V, 5 s"};

const TCurve* FindCurve(std::string_view name) {
  for (const TCurve& c : Curves)
    if (SameTextIgnoringCase(name, c.Name)) return &c;
  return nullptr;
}

int FixedCriterion(std::string_view name) {
  for (int i = 0; i < 6; ++i)
    if (SameTextIgnoringCase(name, FixedCriteria[i])) return i;
  return -1;
}

// Shared by the linear and the log-log interpolation: f maps both axes, and logarithmic has the
// result mapped back with exp. Only the first and last X decide the direction; the points between
// must follow it. The returned before and beyond values are not transformed.
template <class F>
double Interpolate(std::span<const double> X, std::span<const double> Y, double x, double before, double beyond,
                   F f, bool logarithmic) {
  const size_t n = std::min(X.size(), Y.size());
  if (n == 0) return before;
  const double first = X[0], last = X[n - 1];
  // A table of one abscissa is a line: nothing before it, the last value from it on.
  if (last == first) return x < first ? before : beyond;
  const bool rising = last > first;
  if (rising ? x < first : x > first) return before;
  if (rising ? x > last : x < last) return beyond;
  size_t k = n - 1;
  // Finds the first point strictly past x, so among repeated abscissas the last one counts. With x
  // equal to the last abscissa none is found and k stays at the last point.
  for (size_t i = 0; i + 1 < n; ++i)
    if (rising ? x < X[i] : x > X[i]) {
      k = i;
      break;
    }
  if (k == 0) k = 1;
  const double x0 = X[k - 1], x1 = X[k], y0 = Y[k - 1], y1 = Y[k];
  if (x0 == x) return y0;
  const double fx0 = f(x0), fx1 = f(x1), fx = f(x), fy0 = f(y0), fy1 = f(y1);
  // Points that coincide after the logarithm would divide by zero, and a flat segment returns its
  // value directly, without the rounding of a logarithm and exp.
  if (logarithmic && (fx0 == fx || fy0 == fy1)) return y0;
  if (fx1 == fx0) return y0;
  // For C1 at 80 mA, between 67.1 mA (0.707 s) and 100.6 mA (0.5 s), the logarithms put x at 0.434
  // of the segment, which gives about 0.61 s.
  const double r = fy0 + (fx - fx0) * (fy1 - fy0) / (fx1 - fx0);
  return logarithmic ? std::exp(r) : r;
}

}  // namespace lichaamsstroom_detail

bool IsTouchCriterion(std::string_view Name) {
  using namespace lichaamsstroom_detail;
  return FindCurve(Name) != nullptr || FixedCriterion(Name) >= 0;
}

double TouchModeFactor(int32_t TouchMode) {
  switch (TouchMode) {
    case 11: return 1.0;
    case 12: return 2.0 / 3.0;
    case 22: return 0.5;
    default: return 0.0;
  }
}

double BodyImpedanceAt(int32_t Percentile, int32_t Point) {
  using namespace lichaamsstroom_detail;
  if (Point < 1 || Point > 21) return 0.0;
  switch (Percentile) {
    case 5: return Body5[Point - 1];
    case 50: return Body50[Point - 1];
    case 95: return Body95[Point - 1];
    default: return 0.0;
  }
}

double BodyImpedanceVoltageAt(int32_t Point) {
  return Point >= 1 && Point <= 21 ? lichaamsstroom_detail::BodyUa[Point - 1] : 0.0;
}

bool BuildFaultVoltageTable(TFaultVoltageTable& Table, int32_t TouchMode, int32_t Percentile,
                            std::string_view CriterionName, double Rextra) {
  const double factor = TouchModeFactor(TouchMode);
  // Everything is checked before the first row is written. A zero at point 1 identifies an
  // unlisted percentile, since the listed ones have no zero entries; with the factor test this
  // also keeps Rm from being a zero divisor below.
  if (!IsTouchCriterion(CriterionName) || BodyImpedanceAt(Percentile, 1) == 0.0 || factor == 0.0) return false;
  for (int32_t k = 1; k <= 21; ++k) {
    TFaultVoltageRow& row = Table[static_cast<size_t>(k - 1)];
    row.Ua = BodyImpedanceVoltageAt(k);
    row.Rm = BodyImpedanceAt(Percentile, k) * factor;
    // The same current flows through the body and Rextra in series. For percentile 50, mode 12 and
    // Ua 100 V, Rm is 1725 * 2/3 = 1150 ohm and Im about 87 mA; with Rextra 1000 ohm, Ufout is
    // about 187 V.
    row.Im = row.Ua / row.Rm * 1000.0;
    row.Ufout = row.Im / 1000.0 * (row.Rm + Rextra);
  }
  return true;
}

bool LookupFaultVoltageTable(const TFaultVoltageTable& Table, std::string_view CriterionName, double Ufout,
                             float& Ua, float& Tmax, float& Im, float& Rm) {
  using namespace lichaamsstroom_detail;
  std::array<double, 21> X{}, ua{}, rm{}, im{};
  for (size_t k = 0; k < 21; ++k) {
    X[k] = Table[k].Ufout;
    ua[k] = Table[k].Ua;
    rm[k] = Table[k].Rm;
    im[k] = Table[k].Im;
  }
  const auto at = [&](const std::array<double, 21>& Y) {
    // Outside the table the nearest end row applies, so a fault voltage beyond the last row gives
    // that row's values instead of an extrapolation.
    return InterpolateTableLinear(X, Y, Ufout, Y.front(), Y.back());
  };
  const double a = at(ua), r = at(rm), i = at(im);
  // These three are set before the criterion is examined, so they are filled in even when the
  // function returns false.
  Ua = static_cast<float>(a);
  Rm = static_cast<float>(r);
  Im = static_cast<float>(i);
  Tmax = static_cast<float>(NoTimeLimit);
  if (const TCurve* c = FindCurve(CriterionName)) {
    std::array<double, 19> T{};
    // The curves hold ms, while Tmax and NoTimeLimit are in s.
    for (size_t k = 0; k < 19; ++k) T[k] = c->T[k] / 1000.0;
    Tmax = static_cast<float>(
        InterpolateTableLogLog(std::span<const double>(c->I, 19), T, i, NoTimeLimit, T.back()));
    return true;
  }
  // Cases 0 to 2 test the body current against 5 mA, case 3 the fault voltage itself, and cases 4
  // and 5 the interpolated touch voltage. A value exactly on the threshold already gets the time
  // limit.
  switch (FixedCriterion(CriterionName)) {
    case 0: Tmax = static_cast<float>(i < 5.0 ? NoTimeLimit : 5.0); return true;
    case 1: Tmax = static_cast<float>(i < 5.0 ? NoTimeLimit : 0.4); return true;
    case 2: Tmax = static_cast<float>(i < 5.0 ? NoTimeLimit : 0.2); return true;
    case 3: Tmax = static_cast<float>(Ufout < 66.0 ? NoTimeLimit : 5.0); return true;
    case 4: Tmax = static_cast<float>(a < 50.0 ? NoTimeLimit : 5.0); return true;
    case 5: Tmax = static_cast<float>(a < 25.0 ? NoTimeLimit : 5.0); return true;
    default: return false;
  }
}

double InterpolateTableLinear(std::span<const double> X, std::span<const double> Y, double x, double ValueBefore,
                              double ValueBeyond) {
  return lichaamsstroom_detail::Interpolate(X, Y, x, ValueBefore, ValueBeyond, [](double v) { return v; }, false);
}

double InterpolateTableLogLog(std::span<const double> X, std::span<const double> Y, double x, double ValueBefore,
                              double ValueBeyond) {
  // The floored logarithm keeps a zero in the data from producing minus infinity.
  return lichaamsstroom_detail::Interpolate(X, Y, x, ValueBefore, ValueBeyond, [](double v) { return FlooredLn(v); },
                                            true);
}

}  // namespace wexa
