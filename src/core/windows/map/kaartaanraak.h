// Touch on the map: pinch to zoom, pan to move (or, from the outer edges, to tilt), rotate to
// turn, a two-finger tap to lock panning into mouse moves; and the click on the compass that
// sets the view flat with north up. Plain events in, the window's view state out.
#pragma once

#include <cstdint>

namespace wexa {

class TKaartVenster;

enum class TGebaarSoort : uint8_t { Zoom, Pan, Draai, TweeVingerTik };

struct TGebaar {
  TGebaarSoort Soort{};
  int32_t X = 0, Y = 0;
  bool Begin = false, Eind = false;
  double Hoek = 0;     // radians (rotate)
  double Afstand = 0;  // finger distance in pixels (zoom)
};

struct TAanraakStaat {
  double TouchPrevDistance = 0, TouchPrevAngle = 0;
  int32_t TouchOrgX = 0, TouchOrgY = 0;
  bool TiltTouch = false;
};

// One gesture event; true when it was handled (every kind above is).
bool PaintBoxGesture(TKaartVenster& v, const TGebaar& g);
// The click after a press at (MouseOrgX, MouseOrgY): within 30 pixels of the compass the view
// becomes flat with north up. True when it did.
bool CompassClick(TKaartVenster& v);
// The view flat, north up.
void FlatNorthView(TKaartVenster& v);

}  // namespace wexa
