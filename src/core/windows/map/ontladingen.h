// Partial-discharge measurements of one cable laid onto its route: the route of the window's
// private copy of the cable is cut into pieces of equal length by separator points, one per
// measured segment, and every measured day becomes a row of coloured walls on those pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/takken.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TKaartFilm;

// Cuts the branch's route into segmentCount pieces of equal length by inserting separator
// points (only their internal coordinates set), counted from the far end of each series.
void BranchRoutePoints(TTak& tak, int32_t segmentCount);
// The discharge records of every day row of the film along the pieces of its cable copy, the
// largest value, then the walls of the row shown.
void BuildDischargeSegments(TKaartVenster& kaart);
// The walls of the film's row shown, coloured green through light yellow to red on a log scale
// of the largest value; grey for no data, and all grey when the largest value gives no scale.
void FillDischarges(TKaartVenster& kaart);
void DischargeColour(double v, double maximum, bool risico, uint8_t& r, uint8_t& g, uint8_t& b);
// The walls' draw calls while the discharge film runs.
void OntladingsOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
