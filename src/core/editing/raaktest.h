// Which drawn object lies under a point of a sheet: the object, the presentation that was hit,
// which piece of it (symbol, a text block, the note, a rail end, a frame side or corner) and,
// for lines, the corner points of the hit segment; and which rail system lies under a point.
// Text blocks are tried before any symbol, and symbols last drawn first, so that what lies on
// top is found. Pure queries: nothing changes.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TKardonObjectPresentatie;
struct THoekPunt;
struct TRailSysteem;

// What a hit test found; all nil and part 0 when nothing was hit.
//  node: 0 symbol, 1 and 2 the first and second end of a rail, 3 texts, 4 fault texts, 5 note;
//  element: 0 line or symbol, 1 first texts, 2 symbol texts, 5 note;
//  branch: 0 a corner (Corner1), a segment (its two corners) or the middle segment or symbol
//    (the last corners of both lists), 1 to 3 the first-end, second-end and middle texts,
//    4 fault texts, 5 note;
//  three-winding transformer: 0 symbol, corner or segment (a side's last corner and Positie for
//    the last one), 1 to 3 the side texts, 4 middle texts, 5 note;
//  secondary object: 0 symbol, 1 texts, 5 note; text: 0;
//  frame: 0 outline (with the corner or edge hit), 1 name, 2 texts, 3 to 6 the left, top, right
//    and bottom side of an ellipse (with the first two corners on that side);
//  legend: 0 body, 1 to 4 the corners (X1, Y1), (X2, Y1), (X1, Y2), (X2, Y2).
struct TSheetHit {
  TKardonObject* Object{};
  TKardonObjectPresentatie* Presentatie{};
  int32_t Part{};
  THoekPunt* HoekPunt1{};
  THoekPunt* HoekPunt2{};
};

// The pick tolerance in sheet units: 3 pixels below zoom 0.5, else 8 units.
int32_t PickTolerance(double zoom);

// Zoom is in pixels per sheet unit; result mode tries the result texts and the fault texts. A
// zoom that is not positive finds nothing.
TKardonObject* FindObjectAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, float zoom, int32_t y,
                                 bool resultMode, TKardonObjectPresentatie*& presentation, int32_t& part,
                                 THoekPunt*& hoekPunt1, THoekPunt*& hoekPunt2);
TSheetHit FindObjectAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, float zoom, int32_t y,
                            bool resultMode);

// The rail system of the first node (in list order) with a visible rail on the sheet whose
// symbol, widened by 20, holds the point; nil when none.
TRailSysteem* FindRailSystemAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, int32_t y);

}  // namespace wexa
