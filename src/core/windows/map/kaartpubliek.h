// What other windows can show on the map through the map window: a planned route, a labelled
// coordinate, a pulsing GPS position, a picture of the view written once the tiles are in,
// and the street-level panorama points kept in step with a panorama viewer. Coordinates are
// network coordinates of either system (national grid metres, or longitude and latitude).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/windows/map/kaartberichten.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;

struct TKaartPubliek {
  TGPSMarker GPSMarker;
  bool GPSAan = false;  // the marker's timer runs
  std::string SaveBeeldFileName;
  bool SaveBeeldAan = false;  // a picture is waiting for the tiles
  bool LaatsteBeeldGelukt = false;
  // The window's timers: the marker's steps (400 ms), the picture's tries (500 ms).
  std::function<void(bool aan)> GPSTimer, SaveBeeldTimer;
  static constexpr int32_t kGPSInterval = 400, kSaveBeeldInterval = 500;
  static constexpr int32_t kMaxRouteLijnen = 9999;
};

// The route line of a routing result (its geometry in national-grid metres), replacing any
// measured lines; only while the window is visible.
void ShowRoute(TKaartVenster& kaart, const kaartdienst::PlanResult& route);
void ClearRoute(TKaartVenster& kaart);
// A label at the coordinate, and the view zoomed to it (also while hidden).
void ShowCoordinatesMarker(TKaartVenster& kaart, double X, double Y, const std::string& tekst);
// The pulsing marker at the coordinate, and the view zoomed to it; (0, 0) stops it.
void ShowGPSMarker(TKaartVenster& kaart, double X, double Y);
void ClearGPSMarker(TKaartVenster& kaart);
// One step of the marker's timer.
void GPSTimerTimer(TKaartVenster& kaart);
// The picture goes to the file at the first try of the timer that finds no tiles loading.
void SaveBeeld(TKaartVenster& kaart, const std::string& bestand);
// One try; true when it took the picture (written whole or not at all).
bool TimerSaveBeeldTimer(TKaartVenster& kaart, bool tegelsBezig);
// The panorama points replaced by the given ones (positions in national-grid metres); nothing
// unless there are as many as the window has. False when nothing changed.
bool SynchronizeCycloramas(TKaartVenster& kaart, const std::vector<TCyclorama>& punten);
// The point with the same image identifier goes (the last one takes its place).
void DoRemoveCyclorama(TKaartVenster& kaart, const TCyclorama& punt);

}  // namespace wexa
