// The shapes a hit test on a sheet tries: text blocks (straight, along a segment, written at
// 45 degrees, one line), notes that keep their size on screen, element symbols with their
// line, the middle symbol of a transformer or choke coil, and the five switchgear symbols on
// their carrier's segment. Text extents are estimates: a character 0.75 and a line 1.5 times
// the text size. Every box includes its bounds; the tests change nothing.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

class TStringList;
struct TElement;
struct TElementPresentatie;
struct TTak;
struct TTakPresentatie;

// A block of lines anchored at (ax + ox, ay + oy): an offset in -3..3 centres it on that axis,
// a larger one puts it after the anchor, a smaller one before. Upside down reverses the line
// order of a horizontal block; a vertical block runs its lines as columns left to right.
bool IsPointInTextBlock(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, bool vertical,
                        bool upsideDown, const TStringList& lines, int32_t size);
bool IsPointInSingleLineText(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy,
                             const std::string& text, int32_t size);
// The block at the midpoint of the segment (x1, y1)-(x2, y2): centred along a segment that is
// not vertical, centred across the lines beside a vertical one.
bool IsPointInMiddleTextBlock(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ox,
                              int32_t oy, bool vertical, bool upsideDown, const TStringList& lines, int32_t size);
// Lines rising at 45 degrees to the right.
bool IsPointInSlantedTextBlock(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, bool upsideDown,
                               const TStringList& lines, int32_t size);
// The rounded distance of the point from the line through (x1, y1) toward (x2, y2), positive
// on the side where (x2 - x1)(py - y1) - (y2 - y1)(px - x1) is positive.
int32_t GetSignedDistanceToLine(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A note's box, its lines split at CR LF, sized for text size 10 on screen whatever the zoom.
bool IsPointInNoteText(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, double zoom,
                       const std::string& note);
// The element's line from its connection point, widened by margin, and its symbol box.
bool IsPointOnElementSymbol(int32_t px, int32_t py, const TElement& element, const TElementPresentatie& presentation,
                            int32_t margin);
// The middle symbol of a transformer, special transformer (3 size units long) or choke coil (2).
bool IsPointOnBranchMiddleSymbol(int32_t px, int32_t py, const TTak& branch, const TTakPresentatie& presentation);

// Switchgear symbols on the carrier segment from (x1, y1), where the symbol sits, outward to
// (x2, y2); size is the presentation's Grootte.
bool IsPointOnFuseSymbol(int32_t px, int32_t py, int32_t size, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsPointOnLoadSwitchSymbol(int32_t px, int32_t py, int32_t size, bool hasMakingCapacity, bool disconnector,
                               int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsPointOnCircuitBreakerSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t relays, int32_t x1,
                                   int32_t y1, int32_t x2, int32_t y2);
bool IsPointOnFaultIndicatorSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t currentClass,
                                   int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool IsPointOnMeasuringFieldSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t distance,
                                   bool voltageTransformer, bool currentTransformer1, bool currentTransformer2,
                                   int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace wexa
