/*
 * Turns a drawing extent and a pixel size into the scale, offset and size of a sheet picture, and
 * asks the drawing code for that extent, dropping the centre it also gives.
 */
#include "core/exchange/bladkopie.h"

#include <algorithm>

#include "core/drawing/tekenbereik.h"
#include "platform/checked.h"

namespace wexa {

std::function<std::string(const TNetwerk&, const TSheet&, int32_t, bool, bool, TWexaView)> SheetPictureHook;

TSheetPictureGeometry SheetPictureGeometry(const TRect& extent, int32_t size) {
  TSheetPictureGeometry g;
  // At least 1, so an empty extent does not divide by zero.
  const int32_t w = std::max(1, extent.Right - extent.Left);
  const int32_t h = std::max(1, extent.Bottom - extent.Top);
  g.Zoom = std::min({static_cast<float>(size) / static_cast<float>(w), static_cast<float>(size) / static_cast<float>(h),
                     10.0f});
  // The margin comes on top of size: 200 by 100 units at size 1000 gives zoom 5 and 7 units on
  // each side, so a width of 1070 pixels.
  g.Box = {extent.Left - w / 100 - 5, extent.Top - h / 100 - 5, extent.Right + w / 100 + 5,
           extent.Bottom + h / 100 + 5};
  const double z = g.Zoom;
  g.OffsetX = RoundHalfEven<int32_t>(-(g.Box.Left * z));
  g.OffsetY = RoundHalfEven<int32_t>(-(g.Box.Top * z));
  g.Width = RoundHalfEven<int32_t>((g.Box.Right - g.Box.Left) * z);
  g.Height = RoundHalfEven<int32_t>((g.Box.Bottom - g.Box.Top) * z);
  return g;
}

bool GetSheetDrawingExtent(const TNetwerk& network, const TSheet& sheet, bool onlySelected, TRect& extent,
                           bool resultMode, TTextsOf texts) {
  TPoint centre{};
  return GetSheetDrawingExtent(network, &sheet, resultMode, centre, extent, false, onlySelected, texts);
}

}  // namespace wexa
