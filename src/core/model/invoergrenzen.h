// The ranges the property dialogs accept for values that other paths set as well (the map's
// edit commands from a service's answer, the edit grid, the Excel import, the short-circuit
// current file), in one place so that every path checks alike; and the rule for a name that
// keys a line of a settings file.
#pragma once

#include <string>
#include <string_view>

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

// Why a name cannot key a line of a settings file (an ini file in the Windows code page): the
// reader would take the line for a comment or for another key and value, would trim the name,
// or would read a character the code page lacks as "?". Empty when the name comes back as
// written; a blank name is the caller's case. Entry may ask more (the definition lists do).
std::string NaamSleutelFout(std::string_view naam);

}  // namespace wexa
