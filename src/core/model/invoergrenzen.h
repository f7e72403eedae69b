// The ranges the property dialogs accept for values that other paths set as well (the map's
// edit commands from a service's answer, the edit grid, the Excel import, the short-circuit
// current file), in one place so that every path checks alike.
#pragma once

namespace wexa {

// A node's geographic X and Y, and those of a point of a course, in the units of the
// coordinate system: from -GeoCoordinaatGrens to GeoCoordinaatGrens.
inline constexpr double GeoCoordinaatGrens = 100000000;
// The length of a cable part in metres.
inline constexpr double KabelLengteMinimum = 1;
inline constexpr double KabelLengteMaximum = 1000000;
// A source's short-circuit power Sk"nom in MVA: from 0 to KortsluitvermogenMaximum.
inline constexpr double KortsluitvermogenMaximum = 100000000;
// A failure (or maintenance) frequency, per year: from 0 to FaalfrequentieMaximum.
inline constexpr double FaalfrequentieMaximum = 1000;
// A node's simultaneity factor: from 0 to GelijktijdigheidMaximum.
inline constexpr double GelijktijdigheidMaximum = 10;

}  // namespace wexa
