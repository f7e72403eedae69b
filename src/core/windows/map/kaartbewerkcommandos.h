// The commands of the map's edit popup: a new node, cable or connection where the right
// press was, unplaced nodes or an unplaced frame placed there, the trace length of a cable,
// connection or house connection taken over, a cable's course along the road network from
// the routing service, and a cable looped into a node. Every change goes through the front
// network window's brackets, so that it is one undo step there; a window that refuses the
// change leaves the network as it was.
#pragma once

#include <optional>
#include <string_view>

#include "core/model/takken.h"
#include "core/windows/map/kaartberichten.h"

namespace wexa {

class TKaartVenster;
class TKaartNetwerkVenster;
class TDienstWerker;
struct TKaartBeeld;
struct TKnooppunt;
struct TKabel;

// The edit popup's items that these commands carry out.
bool IsBewerkCommando(std::string_view item);
// Runs one; false when it changed nothing (no network, nothing selected, cancelled, refused).
bool BewerkCommando(TKaartVenster& kaart, std::string_view item);

// The length of a series: the map distances between consecutive placed points.
double GeoSeriesLength(const TKaartBeeld& beeld, const TGeoSerie& serie);

// Where a cable is looped in: walks the cable's parts from its first node, snapping the point
// (geographic coordinates, in and out) to a part's end within 5 m or to a route point within
// 1 m, or inserting it as a route point into a segment that is neither the first nor the last
// of its part. The distance from the first node to the point along the route.
double FindLoopInPoint(TKaartVenster& kaart, TKabel& kabel, double& px, double& py);
// Loops the cable into the node at the point (geographic coordinates) on the front window:
// the route first, then the split, as one undo step.
bool LoopInCable(TKaartVenster& kaart, TKabel* kabel, TKnooppunt* knooppunt, double px, double py);

// The course of the single selected cable along the road network: the request, when the
// cable and both its end nodes qualify.
struct TTraceVerzoek {
  TKaartNetwerkVenster* Venster = nullptr;
  TKabel* Kabel = nullptr;
  kaartdienst::PlanParams Params;
};
std::optional<TTraceVerzoek> TraceVerzoek(TKaartVenster& kaart);
// The service's answer (or its failure) applied on the user-interface thread: the first cable
// part's route and length, one undo step. False when nothing changed.
bool TraceToepassen(TKaartVenster& kaart, const TTraceVerzoek& verzoek,
                    const std::optional<kaartdienst::PlanResult>& resultaat, bool gelukt);

}  // namespace wexa
