// Small generation models of the network elements: the sun's irradiance on a tilted panel at a
// place and clock time, the built-in wind-turbine power curves, and five-point efficiency curves.
#pragma once

#include <cstdint>
#include <span>

namespace wexa {

// Irradiance in W/m2 on a panel facing PanelAzimuth (compass degrees, 180 south) tilted PanelTilt
// degrees from the horizontal, at a stored geo point (RD X east and Y north, or longitude X and
// latitude Y); a point without a valid position counts as 52 N, 5 E. DateTime is local clock time.
double GetSolarIrradianceAtGeoPoint(double PanelAzimuth, double PanelTilt, double Y, double X, double DateTime);
double GetSolarIrradiance(double PanelAzimuth, double PanelTilt, double Latitude, double Longitude,
                          double DateTime);

// Output of a built-in wind-turbine power curve (kind 0..3) as a fraction of nominal power at a
// wind speed in m/s; 0 outside the curves.
double InterpolateFactorTable(int32_t Kind, double WindSpeed);

// The output of an efficiency curve at |Value / Reference|; pairs (0, 0) at the start are unused
// points; the result is never below Minimum. Output must be at least as long as Input.
double InterpolateEfficiencyCurve(std::span<const double> Input, double Value, double Reference,
                                  std::span<const double> Output, double Minimum);

}  // namespace wexa
