// The zoom window's view: the sheet around a point at a fixed 0.75 pixels per sheet unit,
// the point in the middle of a window of w by h pixels, with the part of the sheet to draw
// (a margin of 10 pixels on every side).
#pragma once

#include <cstdint>

namespace wexa {

inline constexpr double ZoomVensterSchaal = 0.75;

struct TZoomBeeld {
  int32_t OffsetX = 0, OffsetY = 0;
  int32_t Links = 0, Boven = 0, Rechts = 0, Onder = 0;  // sheet units
};

TZoomBeeld ZoomVensterBeeld(int32_t w, int32_t h, int32_t mpX, int32_t mpY);

// The device scale that undoes a desktop resolution other than 96 dots per inch, so that one
// unit is one device pixel (1 when either resolution is below 1).
double ZoomVensterDpiSchaal(double dpi);

}  // namespace wexa
