// A picture of one sheet as the copy command and the report make it: the objects of the
// sheet (all of them or only the selected ones) scaled so that the longer side is a given
// number of pixels, with a small margin. The geometry is worked out here; the picture
// itself is drawn by the interactive program, which sets the hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/tekenbereik.h"
#include "core/model/kardonobject.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

// Where and how large the picture of a drawing extent comes out.
struct TSheetPictureGeometry {
  float Zoom = 1;       // the smaller of size / width and size / height, at most 10
  TRect Box{};          // the extent widened by a hundredth of its size plus 5 units
  int32_t OffsetX = 0;  // -(Box.Left * Zoom), rounded halves to even
  int32_t OffsetY = 0;
  int32_t Width = 0;    // Box width and height times Zoom, rounded the same way
  int32_t Height = 0;
};
TSheetPictureGeometry SheetPictureGeometry(const TRect& extent, int32_t size);

// The rectangle of what is drawn of the sheet in the mode given, its label texts included
// where the layout asked for puts them, of every object or only of the selected ones (the
// drawing's own extent). False when nothing lies on the sheet.
bool GetSheetDrawingExtent(const TNetwerk& network, const TSheet& sheet, bool onlySelected, TRect& extent,
                           bool resultMode, TTextsOf texts);

// The sheet's picture as a PNG file's bytes, empty when the sheet has nothing to draw; size
// is the longer side in pixels. Set by the interactive program (the report's sheet pictures
// come from it); empty in batch mode and in core tests.
extern std::function<std::string(const TNetwerk& network, const TSheet& sheet, int32_t size, bool allObjects,
                                 bool resultMode, TWexaView view)>
    SheetPictureHook;

}  // namespace wexa
