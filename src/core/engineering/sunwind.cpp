#include "core/engineering/sunwind.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/engineering/geo.h"
#include "core/model/numhelpers.h"
#include "platform/datetime.h"
#include "platform/errors.h"

namespace wexa {

namespace sunwind_detail {

constexpr double kSunRad = std::numbers::pi / 180.0;
constexpr double kSolarConstant = 1367.0;      // W/m2
constexpr double kTimeZoneMeridian = 15.0;     // degrees east
constexpr double kGroundReflectance = 0.2;
constexpr double kFallbackLatitude = 52.0;
constexpr double kFallbackLongitude = 5.0;

double SunSinDeg(double deg) { return std::sin(deg * kSunRad); }
double SunCosDeg(double deg) { return std::cos(deg * kSunRad); }
// Rounding can carry a sine or cosine a hair beyond 1.
double SunAsinDeg(double v) { return std::asin(std::clamp(v, -1.0, 1.0)) / kSunRad; }
double SunAcosDeg(double v) { return std::acos(std::clamp(v, -1.0, 1.0)) / kSunRad; }

// Output as a fraction of nominal power at 0, 1, ..., 25 m/s; the trailing zeros are the cut-out.
constexpr double kWindCurves[4][26] = {
    {0, 0, 0.05, 0.12, 0.22, 0.36, 0.50, 0.62, 0.78, 0.92, 1.02, 1.11, 1.14,
     1.12, 1.02, 0.90, 0.90, 0.89, 0.88, 0.88, 0.88, 0.88, 0, 0, 0, 0},
    {0, 0, 0.02, 0.05, 0.15, 0.24, 0.40, 0.56, 0.70, 0.84, 0.92, 1.00, 1.04,
     1.05, 1.04, 0.98, 0.96, 0.95, 0.94, 0.94, 0.94, 0.94, 0.94, 0.94, 0, 0},
    {0, 0.03, 0.08, 0.15, 0.26, 0.40, 0.58, 0.75, 0.85, 0.95, 0.98, 1.00, 0.98,
     0.95, 0.93, 0.90, 0.89, 0.88, 0.86, 0.85, 0.84, 0.83, 0.81, 0, 0, 0},
    {0, 0, 0.03, 0.08, 0.21, 0.40, 0.63, 0.79, 0.93, 0.98, 1.00, 1.00, 1.00,
     0.99, 0.98, 0.95, 0.93, 0.90, 0.88, 0.85, 0.83, 0.80, 0, 0, 0, 0},
};

}  // namespace sunwind_detail

using namespace sunwind_detail;

double GetSolarIrradianceAtGeoPoint(double PanelAzimuth, double PanelTilt, double Y, double X, double DateTime) {
  double lat = 0, lon = 0;
  if (!ConvertGeoPointToWGS84(lat, lon, X, Y)) {
    lat = kFallbackLatitude;
    lon = kFallbackLongitude;
  }
  return GetSolarIrradiance(PanelAzimuth, PanelTilt, lat, lon, DateTime);
}

double GetSolarIrradiance(double PanelAzimuth, double PanelTilt, double Latitude, double Longitude,
                          double DateTime) {
  const double A = (180.0 - PanelAzimuth) * kSunRad;  // from south, positive towards east
  const double beta = PanelTilt * kSunRad;
  const double phi = Latitude * kSunRad;

  int year = 0, month = 0, day = 0, weekday = 0;
  try {
    DecodeDate(DateTime, year, month, day);
    weekday = IsoDayOfWeek(DateTime);
  } catch (const EWexaError&) {
    return 0;  // no calendar date: no sun to speak of
  }
  int32_t N = day;
  for (int m = 1; m < month; ++m) N += DaysInMonth(year, m);
  double h = 24.0 * TimeOf(DateTime);

  // Clock time is summer time from the last Sunday of March to the last Sunday of October.
  // On a weekday the last Sunday has passed when the Sunday before it fell on the 25th or later
  // (d - w >= 25; a Sunday on the 24th is never the last one). Sundays keep the rule w <= d - 24:
  // of the switch Sundays only 31 March counts as summer time, in October all but the 31st do.
  const int lastSundayFrom = weekday == 7 ? 24 : 25;
  if (month == 3) {
    if (weekday <= day - lastSundayFrom) h -= 1;
  } else if (month >= 4 && month <= 9) {
    h -= 1;
  } else if (month == 10) {
    if (weekday > day - lastSundayFrom) h -= 1;
  }

  const double B = static_cast<double>((N - 81) * 360) / 364.0;
  const double EoT = 9.87 * SunSinDeg(2 * B) - 7.53 * SunCosDeg(B) - 1.5 * SunSinDeg(B);  // minutes
  const double TC = 4.0 * (Longitude - kTimeZoneMeridian) + EoT;
  const double LST = h + TC / 60.0;
  const double HRA = 15.0 * (12.0 - LST);  // positive before solar noon

  const double G0 = kSolarConstant * (1.0 + 0.034 * std::cos(2 * std::numbers::pi * N / 365.25));
  const double k = 0.174 + 0.035 * SunSinDeg(static_cast<double>((N - 100) * 360) / 365.0);
  const double delta = 23.45 * SunSinDeg(static_cast<double>((N + 284) * 360) / 365.25);

  const double alpha = SunAsinDeg(std::cos(phi) * SunCosDeg(delta) * SunCosDeg(HRA) + std::sin(phi) * SunSinDeg(delta));
  const double cosAlpha = SunCosDeg(alpha);
  const double azPrime = cosAlpha == 0 ? 0.0 : SunAsinDeg(SunCosDeg(delta) * SunSinDeg(HRA) / cosAlpha);
  double Az;
  if (SunCosDeg(HRA) >= std::tan(delta * kSunRad) / std::tan(phi)) {
    if (azPrime > 90)
      Az = azPrime - 90;
    else if (azPrime < -90)
      Az = azPrime + 90;
    else
      Az = azPrime;
  } else {
    if (azPrime > 0 && azPrime < 90)
      Az = 180 - azPrime;
    else if (azPrime > -90 && azPrime < 0)
      Az = -180 - azPrime;
    else
      Az = azPrime;
  }

  const double theta =
      SunAcosDeg(cosAlpha * std::cos(Az * kSunRad - A) * std::sin(beta) + SunSinDeg(alpha) * std::cos(beta));
  const double Ib = alpha > 0 ? G0 * std::exp(-k / SunSinDeg(alpha)) : 0.0;
  const double beam = std::abs(theta) > 90 ? 0.0 : SunCosDeg(theta) * Ib;
  const double C = 0.095 + 0.04 * SunSinDeg(static_cast<double>((N - 100) * 360) / 365.0);
  const double diffuse = (1 + std::cos(beta)) / 2 * C * Ib;
  const double reflected = (SunSinDeg(alpha) + C) * kGroundReflectance * Ib * (1 - std::cos(beta)) / 2;
  return beam + diffuse + reflected;
}

double InterpolateFactorTable(int32_t Kind, double WindSpeed) {
  if (Kind < 0 || Kind > 3) return 0;
  // The rounded-up speed must lie in 1..25, that is 0 < WindSpeed <= 25 (also false for not a number).
  if (!(WindSpeed > 0 && WindSpeed <= 25)) return 0;
  const int64_t n = CeilToInt64(WindSpeed);
  const double* T = kWindCurves[Kind];
  return T[n] + (T[n] - T[n - 1]) * (WindSpeed - static_cast<double>(n));
}

double InterpolateEfficiencyCurve(std::span<const double> Input, double Value, double Reference,
                                  std::span<const double> Output, double Minimum) {
  if (Output.size() < Input.size()) throw std::out_of_range("efficiency curve: fewer outputs than inputs");
  auto raised = [Minimum](double v) { return v < Minimum ? Minimum : v; };
  if (Reference == 0 || Input.empty()) return raised(0);
  const double r = std::abs(Value / Reference);

  const std::size_t count = Input.size();
  std::vector<double> in(Input.begin(), Input.end());
  std::vector<double> out(Output.begin(), Output.begin() + static_cast<std::ptrdiff_t>(count));
  for (std::size_t i = 0; i + 1 < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j)
      if (in[j] < in[i] || (in[j] == in[i] && out[j] < out[i])) {
        std::swap(in[i], in[j]);
        std::swap(out[i], out[j]);
      }

  const std::size_t H = count - 1;
  std::size_t first = H;
  for (std::size_t i = 0; i < count; ++i)
    if (in[i] != 0 || out[i] != 0) {
      first = i;
      break;
    }
  for (std::size_t i = H + 1; i-- > first;)
    if (in[i] == r) return raised(out[i]);
  for (std::size_t k = first; k < count; ++k) {
    if (in[k] > r) {
      if (k == first) return raised(out[first]);
      return raised(out[k - 1] + (out[k] - out[k - 1]) * (r - in[k - 1]) / (in[k] - in[k - 1]));
    }
  }
  return raised(out[H]);
}

}  // namespace wexa
