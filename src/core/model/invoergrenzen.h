// The ranges the property dialogs accept for values that commands outside them set as well
// (the map's edit commands from a service's answer), in one place so that both check alike.
#pragma once

namespace wexa {

// A node's geographic X and Y, and those of a point of a course, in the units of the
// coordinate system: from -GeoCoordinaatGrens to GeoCoordinaatGrens.
inline constexpr double GeoCoordinaatGrens = 100000000;
// The length of a cable part in metres.
inline constexpr double KabelLengteMinimum = 1;
inline constexpr double KabelLengteMaximum = 1000000;

}  // namespace wexa
