// Estimates of the rectangles that label blocks cover on a sheet (from their number of lines,
// longest line and text size, without a canvas) and the extent that collects points and
// rectangles; the parts of a sheet's drawing extent that need no symbol geometry.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

class TStringList;

// A rectangle under construction: the first point gives (x - 1, y - 1, x + 1, y + 1), later ones
// widen it just enough.
struct TDrawingExtent {
  bool Found{};
  TRect Rect{};
  void AddPoint(int32_t x, int32_t y);
  void AddRect(const TRect& r);
};

// The block of lines at (x + ox, y + oy): centred along an axis whose offset lies in -3..3,
// to the left of (above) the anchor for a smaller offset and to the right (below) for a larger
// one; a vertical block swaps width and height. False, with rect untouched, when every line is
// blank (or there are none).
bool GetTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x, int32_t y, int32_t ox,
                      int32_t oy, TRect& rect);
// The middle block of a segment: at its midpoint plus the offsets, centred along a vertical
// segment and placed across it by the offset rule; along any other segment centred in X.
bool GetMidTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x1, int32_t y1, int32_t x2,
                         int32_t y2, int32_t ox, int32_t oy, TRect& rect);
// A node block written at 45 degrees.
bool GetSlantedTextBlockRect(const TStringList& lines, int32_t size, int32_t x, int32_t y, int32_t ox, int32_t oy,
                             TRect& rect);
// A side text counts as vertical with the option VerticaleTeksten on, a vertical carrying
// segment and small offsets (|ox| < 10 and, unless middle, |oy| < 40).
bool IsSideTextVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ox, int32_t oy, bool middle);

}  // namespace wexa
