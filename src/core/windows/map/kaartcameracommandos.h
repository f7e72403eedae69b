// The map window's camera commands and keys: the view brought back flat with north up
// (animated over 0.4 s on the window's frame timer), the camera's base height up and down,
// the objects drawn anew, the keyboard focus to the network nearest the view's centre, the
// aerial-photo switch with its moves into and out of the photo zoom levels, the panorama
// viewer opened at a clicked point, and the table of the window's shortcut keys.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace wexa {

class TKaartVenster;
struct TWebAdres;

struct TCameraStaat {
  // The flat north-up view on its way: the tilt and turn it started from, and when.
  static constexpr double kVlakNoordDuur = 0.4;  // seconds
  bool VlakNoordLoopt = false;
  double StartY = 0, StartZ = 0, T0 = 0;
  // The frame timer of the animation (true starts it, false stops it) and the clock in
  // seconds it reads; without either the view becomes flat at once.
  std::function<void(bool)> AnimatieTimer;
  std::function<double()> Klok;
  // The map window takes the keyboard focus back after a network window got it.
  std::function<void()> NeemFocus;
};

// ---- The commands ----
// Starts the flat north-up view (at once without a frame timer).
void StartVlakNoord(TKaartVenster& v);
// One frame of it; false once the view is flat and the timer stopped.
bool VlakNoordStap(TKaartVenster& v);
// The base height one step up (+1, at most -2) or down (-1, at least -20); drawn.
void ZetBaseZ(TKaartVenster& v, int32_t stap);
// The overlays fetched again, the scene built anew with the imported overlays, drawn.
void RedrawObjects(TKaartVenster& v);
// The network window whose shown node lies nearest the centre of the view gets the keyboard
// focus, and the map takes it back; false when no shown node is in view.
bool FocusNearestNetwork(TKaartVenster& v);
// The aerial-photo switch after its check mark toggled: on at level 1 the view moves into a
// photo level (50 cm below zz 1.5, else 10 cm), off it moves out of one. True when the level
// changed (the grid was laid anew).
bool FotosActnExecute(TKaartVenster& v);
// The panorama viewer's address at a ground point of the map: the point in the national grid
// (0, 0 outside it) in the query "q=X;Y;EPSG:28992"; nothing while no viewer host is set.
std::optional<TWebAdres> PanoramaKaartAdres(const TKaartVenster& v, double gx, double gy);
// "Open Cyclorama" at the point of the last right click: the address through the desktop (an
// https address only); without a viewer host set the user is told. False when nothing opened.
bool PMOpenCycloramaClick(TKaartVenster& v);
// Runs one of the commands above by its action; false for another action.
bool CameraCommando(TKaartVenster& v, std::string_view actie);

// ---- Keys ----
struct TKaartSneltoets {
  std::string_view Actie;
  std::string_view Toets;      // in the portable form "Ctrl+B", "Shift+F12", "+"
  std::string_view Toets2 = {};  // a second key for the same command, or empty
};
// The window's keys, one row per action.
std::span<const TKaartSneltoets> KaartSneltoetsen();

}  // namespace wexa
