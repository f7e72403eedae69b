/*
 * Computes the offset, the visible part of the sheet and the device scale for the zoom window.
 */
#include "core/windows/main/zoomvenster.h"

#include <cmath>

namespace wexa {

namespace {
int32_t Rond(double x) { return static_cast<int32_t>(std::nearbyint(x)); }
}  // namespace

TZoomBeeld ZoomVensterBeeld(int32_t w, int32_t h, int32_t mpX, int32_t mpY) {
  const double s = ZoomVensterSchaal;
  TZoomBeeld b;
  // For w 800 and mpX 1000 the offset is -350, which puts the point at 1000 * 0.75 - 350 = 400,
  // the middle.
  b.OffsetX = Rond((w - 2 * s * mpX) / 2);
  b.OffsetY = Rond((h - 2 * s * mpY) / 2);
  const int32_t marge = Rond(10 / s);
  b.Links = mpX - Rond(w / 2.0 / s) - marge;
  b.Boven = mpY - Rond(h / 2.0 / s) - marge;
  b.Rechts = mpX + Rond(w / 2.0 / s) + marge;
  b.Onder = mpY + Rond(h / 2.0 / s) + marge;
  return b;
}

double ZoomVensterDpiSchaal(double dpi) {
  // At 192 dpi the result is 0.5.
  if (dpi < 1 || dpi == 96) return 1;
  return 96 / dpi;
}

}  // namespace wexa
