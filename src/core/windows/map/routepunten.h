// Shaping a route on the map in edit mode: a click near a segment of a branch, house
// connection or frame route inserts a point there, a click near a point removes it. Each
// change is one "Geografisch bewerken" undo step of the front network window. Also the two
// small geometry writers of the rubber band (rectangle outline and selection circle).
#pragma once

#include <cstdint>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TKardonObject;

// The click tolerance in internal units: three pixels of the current level, more when the
// level's smooth zoom has gone out.
double RoutePuntTolerantie(const TKaartVenster& kaart);
// True when a point was inserted or a route created.
bool InsertRoutePoint(TKaartVenster& kaart, TKardonObject* object, double sx, double sy);
// True when a point was hit, also when the hit point stays (an end of a cable part's route).
bool DeleteRoutePoint(TKaartVenster& kaart, TKardonObject* object, double sx, double sy);

// The rubber-band rectangle between two screen points as four scene vertices at height 0, in
// map units: (x2, y2), (x2, y1), (x1, y2), (x1, y1), drawn as a strip.
void PickScreenRectangle(const TKaartVenster& kaart, uint32_t kleur, double sx1, double sy1, double sx2, double sy2,
                         TVertexBytes& uit);
// The selection circle around a centre through a rim point: 20 scene vertices (centre, 18 rim
// points every 20 degrees, the first rim point again), drawn as a fan.
void BuildSelectionCircle(const TKaartVenster& kaart, uint32_t kleur, double cx, double cy, double rx, double ry,
                          TVertexBytes& uit);

}  // namespace wexa
