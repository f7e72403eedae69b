// What a service's answer may set on the network: the values pass the checks the property
// dialogs apply to the same fields, so that an answer cannot put into a network what a user
// could not type (nor what a network file cannot hold).
#pragma once

#include <string>
#include <vector>

#include "core/windows/map/kaartberichten.h"

namespace wexa {

// Every point of a course from the routing service lies within the dialogs' coordinate
// range; false with the reason for the user otherwise.
bool RouteCoursBruikbaar(const std::vector<kaartdienst::Coordinate>& punten, std::string& reden);
// A cable part's length taken from a course lies within the cable dialog's range.
bool KabelLengteBruikbaar(double lengte, std::string& reden);

}  // namespace wexa
