// Touch on the map: pinch to zoom, pan to move (or, from the outer edges, to tilt), rotate to
// turn, a two-finger tap to lock panning into mouse moves; and the click on the compass that
// sets the view flat with north up. Plain events in, the window's view state out.
#pragma once

#include <cstdint>
#include <vector>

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

// One finger on the screen at one moment.
struct TAanraakPunt {
  int32_t Id = 0;
  double X = 0, Y = 0;
};

// What the fingers did: gesture events in order, and a tap taken as a click.
struct TAanraakUitkomst {
  std::vector<TGebaar> Gebaren;
  bool Klik = false;
  bool RechtsKlik = false;  // a finger held still: the right button's click
  int32_t KlikX = 0, KlikY = 0;
};

// Turns the fingers of a touch screen into the gestures above. One finger pans once it moved
// more than kPanDrempel pixels (a short tap without moving is a click, a long one a right
// click); two fingers zoom by their distance and turn by their angle (counter-clockwise
// positive); two fingers put down and lifted again quickly without moving are a two-finger
// tap. A third finger is ignored. Times are the touch events' own, in milliseconds.
class TAanraakHerkenner {
 public:
  static constexpr double kPanDrempel = 8;     // pixels before a finger pans
  static constexpr double kTikBeweging = 10;   // pixels a tapping finger may move
  static constexpr int64_t kTikDuur = 500;     // ms of a two-finger tap at most
  static constexpr int64_t kVasthouden = 800;  // ms of a still finger for a right click

  // The fingers on the screen now (empty once the last was lifted).
  TAanraakUitkomst Punten(const std::vector<TAanraakPunt>& punten, int64_t tijdMs);
  // The system took the touch sequence: a pan in progress ends, nothing is clicked.
  TAanraakUitkomst Afgebroken();

 private:
  struct TVinger {
    int32_t Id;
    double X0, Y0, X, Y;
  };
  std::vector<TVinger> vingers_;  // the first two down, in order
  std::size_t meeste_ = 0;        // most fingers down in this sequence
  bool pan_ = false;              // one finger pans now
  bool gepand_ = false;           // a pan ran in this sequence
  bool bewogen_ = false;          // a finger moved further than a tap allows
  int64_t start_ = 0;
  double hoek_ = 0, hoekSom_ = 0;  // the fingers' last angle and the turn since two were down
};

// One gesture event; true when it was handled (every kind above is).
bool PaintBoxGesture(TKaartVenster& v, const TGebaar& g);
// The click after a press at (MouseOrgX, MouseOrgY): within 30 pixels of the compass the view
// becomes flat with north up. True when it did.
bool CompassClick(TKaartVenster& v);
// The view flat, north up.
void FlatNorthView(TKaartVenster& v);
// The click on a net location's marker (outside edit mode, not at the end of a drag): its
// network opened when it is not, then that window shows the location's sheet and the map
// fits that sheet. True when it did; a network file that is missing is said.
bool StationKlik(TKaartVenster& v);

}  // namespace wexa
