// The map's measuring and route modes: four switches of which at most one is on (drawing a
// measured polyline, measuring the selected lines, a road route along the selected nodes of
// the front network, a road route from A to B), what a click means while one is on, and the
// planned route shown step by step as labels and a line through its geometry. The road
// routes come from the provider's routing service, asked off the user-interface thread; a
// route that comes back after its mode was switched off or restarted is dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/windows/map/kaartberichten.h"
#include "core/windows/map/kaarttour.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TMuis;

// The paint box's cursors.
enum class TKaartCursor : uint8_t { Standaard, Meetkruis, Vraag, Bezig };

struct TKaartRoute {
  int32_t StartRouteX = 0, StartRouteY = 0, EndRouteX = 0, EndRouteY = 0;
  int32_t RoutePuntenCount = 0;  // clicks made in A-to-B mode
  std::optional<kaartdienst::PlanResult> ABRoute;
  std::vector<kaartdienst::PlanResult> MultiRoute;  // one result per leg of the route along nodes
  std::vector<TTourPunt> RouteKnooplijst;           // the ordered tour (its node pointers are not kept for use)
  double MeasuredDistance = 0;                      // metres drawn in measure mode
  bool Bezig = false;                               // a route is being asked for
  uint32_t Generatie = 0;                           // raised at every reset
  std::shared_ptr<std::atomic<bool>> Afbreken;      // set: the legs still to ask are skipped
};

// The five commands of the groups "Opmeten" and "Route"; false for another action.
bool RouteCommando(TKaartVenster& v, std::string_view actie);
// The mode handlers; each reads its action's check mark (a caller switching a mode off clears
// the mark first).
void MeasureModeDrawActnExecute(TKaartVenster& v);
void MeasureModeSelectActnExecute(TKaartVenster& v);
void ClearMeasuresActnExecute(TKaartVenster& v);
void KnptRouteActnExecute(TKaartVenster& v);
void ABRouteActnExecute(TKaartVenster& v);

// A release that is a click: true when a measure or route mode took it (then it selects
// nothing and opens no menu).
bool ModusKlik(TKaartVenster& v, const TMuis& m);
// The clicks of the modes at a ground point.
void MeasureClick(TKaartVenster& v, bool links, double gx, double gy);
void ABRouteClick(TKaartVenster& v, double gx, double gy);
void NodeRouteClick(TKaartVenster& v, double gx, double gy);
// Orders the selected nodes into a tour from the start point and asks the legs; false when no
// tour could be made (the legs come back later, through the window's service worker).
bool PlanNodeRoute(TKaartVenster& v, int32_t x, int32_t y);
// Shows the route at the current step: its labels and its line.
void ShowRouteStep(TKaartVenster& v);

// The lengths of the selected lines of the front network (measure-select mode), with the part
// of the line last pointed at; shown in status panel 3.
void SelectedLength(const TKaartVenster& v, double& total, double& part);
void UpdateSelectedLength(TKaartVenster& v);
// "Totale lengte: ..." with " | Deellengte: ..." when part is not -1; total -1 leaves it out.
std::string LengteTekst(double total, double part);
void ShowLengthInStatusBar(TKaartVenster& v, double total, double part);
// The selected visible nodes of the front network.
int32_t CountSelectedNodesInFrontNetwork(const TKaartVenster& v);

// ---- In the frame ----
// The line each marker's label takes under its point so that labels of markers at (nearly)
// the same place do not cover one another: 0 for a label clear of the earlier ones, else the
// first line below them that is free. Two markers are at the same place when they lie less
// than dx apart across and dy along the lines (in the caller's units).
std::vector<int32_t> LabelRegels(const std::vector<std::pair<double, double>>& punten, double dx, double dy);
// The labelled markers and measured lines laid out again in map units of the current view,
// and the markers' texts after the scene's labels.
void MarkeringenBouwen(TKaartVenster& v);
// The measured lines' draw calls (hair lines, in chunks the renderer takes).
void MeetlijnOproepen(const TKaartVenster& v, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
