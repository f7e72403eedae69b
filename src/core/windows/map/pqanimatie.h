// The power-flow animation of the map: points spaced evenly along the routes of the front
// network's cables, connections, HVDC links and (zoomed in) house connections, numbered in the
// direction of the active or reactive power and lit in turn by a 200 ms timer, larger where
// more power flows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/model/berekening.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TKardonObject;

struct TPQAnimatie {
  static constexpr int32_t kInterval = 200;  // ms per step
  int32_t PQstep = 0, PQstep2 = 0;            // 1..3 and 1..27 once running
  bool Loopt = false;
  std::function<void(bool)> Timer;  // starts or stops the window's step timer
};

// The spacing of the points in metres by zoom level and voltage (at least 1).
int32_t PQAfstand(int32_t zl, double mpix, double unom, int32_t coordSysteem);
// The signed speed factor of the object's flow (positive: from its first end to its second),
// 0 for none; its size lies in 0.1..1.
double PQFlowFactor(const TKardonObject* object, char16_t pq, TBerekening kind, int32_t index);
// Rebuilds every point from the front network's results; starts the timer when any was made.
void BuildPQAnimation(TKaartVenster& kaart);
void BuildPQRoutePoints(TKaartVenster& kaart, TKardonObject* object, TBerekening kind, int32_t index);
// Writes the points of the current steps into the point buffer.
void StepPQAnimation(TKaartVenster& kaart);
// One 200 ms tick: the two counters on, the points written, a redraw.
void PQAnimatieTimerTimer(TKaartVenster& kaart);
// After a scene build: the points again while the animation is on, else none and no timer.
void PQNaSceneBouw(TKaartVenster& kaart);
// The action handlers: on builds the points, off stops the timer; the P/Q choice rebuilds.
void PQViewGewijzigd(TKaartVenster& kaart);
// The points' draw calls while the animation shows.
void PQOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
