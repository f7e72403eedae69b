// The rectangle a sheet's drawing covers, in sheet units: symbols, lines, label texts, fault
// marks and note anchors, with every text block estimated from its number of lines, its
// longest line and its text size (no canvas is needed); the same for one object; and whether
// every selected object lies in or crosses a rectangle.
#pragma once

#include <cstdint>
#include <memory>

#include "core/model/kardonobject.h"

namespace wexa {

class TSheetTextLayout;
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

// The box of line i (from 0) of a text object's display lines: from (X, Y + line height · i),
// as wide as the line's estimated width and one line high.
TRect GetTextLineBox(const TTekst& text, const TTekstPresentatie& presentation, int32_t line);

// Which layout of a sheet's texts is meant: the finished one, waited for where a window lays the
// texts out beside its thread (printing, the PDF, the exports and the report, which put the
// finished places on paper or in a file), or the one the screen shows now, never waited for
// (the window's other commands). No function takes either for granted: each caller says which.
enum class TTextsOf : uint8_t { Finished, Shown };

// The layout of the sheet's texts in the mode asked for.
std::shared_ptr<const TSheetTextLayout> SheetTextsOf(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                     TTextsOf texts);

// What the presentations visible on the sheet cover, of every object or of the selected ones
// only, measuring the result texts in result mode and the edit texts otherwise, where the layout
// asked for puts them; element texts count as vertical when verticalElementTexts. Objects are
// visited as texts, frames, legends, nodes each with its elements, branches, three-winding
// transformers, secondary objects. The centre is the rounded mean position of the node
// presentations that were added. False, with extent and centre untouched, when nothing was
// added; the centre is written only when a node presentation was.
bool GetSheetDrawingExtent(const TNetwerk& network, const TSheet* sheet, bool resultMode, TPoint& centre,
                           TRect& extent, bool verticalElementTexts, bool onlySelected, TTextsOf texts);
// The same for the presentations on the sheet of one object of the network, of any kind,
// selected or not.
bool GetObjectExtentOnSheet(const TNetwerk& network, const TKardonObject* object, const TSheet* sheet, bool resultMode,
                            TRect& extent, bool verticalElementTexts, TTextsOf texts);
// The same with the object's texts where they are stored, before any layout moves them: for a
// sheet whose layout is not made (the clipboard's).
bool GetObjectExtentAtStoredOffsets(const TKardonObject* object, const TSheet* sheet, bool resultMode, TRect& extent,
                                    bool verticalElementTexts);
// Whether every presentation visible on the sheet of every selected object lies in or crosses
// rect: the connection stretch of a node, the line of an element, a segment of a branch or
// three-winding transformer, a line of a text, an edge of a frame, the box of a legend or the
// symbol of a secondary object. True when nothing is selected.
bool AllSelectedInRect(const TNetwerk& network, const TSheet* sheet, const TRect& rect);

}  // namespace wexa
