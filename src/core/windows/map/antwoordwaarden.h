// What a service's answer may set on the network: the values pass the checks the property
// dialogs apply to the same fields, so that an answer cannot put into a network what a user
// could not type (nor what a network file cannot hold).
#pragma once

#include <string>
#include <vector>

#include "core/model/takken.h"
#include "core/windows/map/kaartberichten.h"

namespace wexa {

struct TKaartBeeld;

// Every point of a course from the routing service lies within the dialogs' coordinate
// range; false with the reason for the user otherwise.
bool RouteCoursBruikbaar(const std::vector<kaartdienst::Coordinate>& punten, std::string& reden);
// A cable part's length taken from a course lies within the cable dialog's range.
bool KabelLengteBruikbaar(double lengte, std::string& reden);

// The course a routing answer gives a cable: its first node, the answer's points and its
// second node, with their internal coordinates for the view, and the rounded length along
// them. False with the reason when the dialogs would not accept the points or the length;
// nothing of the cable changes here.
bool KabelKoersUitRoute(const TKaartBeeld& beeld, const TKabel& kabel, const std::vector<kaartdienst::Coordinate>& route,
                        std::vector<TGeoPunt>& koers, double& lengte, std::string& reden);

}  // namespace wexa
