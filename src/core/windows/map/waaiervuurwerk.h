// Two short animations of the map scene on timers the window owns: the node fan (circles
// lying on top of each other move out onto a circle in six 20 ms steps, each tied to its
// true place by a thin white spoke) and the fireworks (an emitter travels along the route
// of the one selected branch, spraying rockets every 10 ms; Escape stops it).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/windows/map/deeltjes.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TTak;

struct TVuurwerk {
  static constexpr int32_t kInterval = 10;  // ms per step
  std::vector<TParticlePosition> ParticleEmitterTraject;  // ground units
  int32_t ParticleTimerCount = 0;
  int32_t ParticleTimerCountEnding = 0;
  CParticleSystem ParticleSystem{512, 2048, 0.03f};
  uint32_t NumParticlesToEmit = 0;
  TParticleColors ParticleColor = COLOR_WHITE;
  bool Loopt = false;  // the step timer runs
  // Starts (true) or stops the window's step timer.
  std::function<void(bool)> Timer;
};

// ---- The node fan ----
// One unfold step (the fan's 20 ms timer): spokes and fanned circles one sixth further out;
// the timer stops after the sixth step.
void TimerUitklappenTimer(TKaartVenster& kaart);

// ---- Fireworks ----
// The emitter's path along the branch's route (the straight line between its nodes when it
// has none), sampled by the zoom; starts the step timer.
void BuildParticleTrajectory(TKaartVenster& kaart, TTak* branch);
// The fireworks command: along the one selected shown branch of the front network; false
// when there is not exactly one.
bool StartVuurwerk(TKaartVenster& kaart);
// One step; false when the show has ended (the emitter stood at the end for 201 steps) and
// the timer stopped.
bool ParticleTimerTimer(TKaartVenster& kaart);
// Escape while the fireworks run stops them (true: the key was handled); any other key, or
// Escape without fireworks, is passed on.
bool FormShortCut(TKaartVenster& kaart, int32_t toets);

// ---- Drawing ----
// The spokes' draw calls while the fan shows (drawn under the node circles).
void UitklapOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen);
// The particles' buffer and draw calls while the fireworks run (drawn last).
void VuurwerkOproepen(TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
