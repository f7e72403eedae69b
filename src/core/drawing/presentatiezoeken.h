// Turning an object into its presentation on a sheet: visible before present before any
// on that sheet, front to back; with a fall-back to another sheet; the nearest node
// presentation to a point; and whether an object is shown more than once.
#pragma once

#include <cstdint>

namespace wexa {

struct TKardonObject;
struct TKardonObjectPresentatie;
struct TKnooppunt;
struct TKnooppuntPresentatie;
struct TSheet;

// The first presentation visible on the sheet, else the first present on it, else the
// first on it (deleted or not); nil when none is. A nil sheet finds a presentation
// without a sheet in the last pass.
TKardonObjectPresentatie* FindPresentationOnSheet(const TKardonObject* object, const TSheet* sheet);
// FindPresentationOnSheet; else the first visible presentation on any sheet, the first
// present one, the first of the list; nil for an object without presentations.
TKardonObjectPresentatie* FindPresentationOnSheetOrFirst(const TKardonObject* object, const TSheet* sheet);
// More than one presentation that is not deleted.
bool HasMultiplePresentations(const TKardonObject* object);
// Of the node's presentations on the sheet (by the passes above), the one whose symbol box
// lies nearest to the point; the earlier one on equal distance.
TKnooppuntPresentatie* FindNearestNodePresentationOnSheet(const TKnooppunt* node, const TSheet* sheet, int32_t x,
                                                          int32_t y);

}  // namespace wexa
