// The painters of label blocks: lines of text laid out in sheet units beside an anchor, at
// the middle of a segment, slanted at 45 degrees, or in a legend cell; and the print scale
// that keeps printed font sizes in proportion to the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/drawing/canvasprim.h"

namespace wexa {

class TStringList;

// Line pitch 1.5 x the text size; estimated width 1.3 x the text size per character.
inline constexpr double TextLineHeightFactor = 1.5;
inline constexpr double TextCharWidthFactor = 1.3;

// 96 divided by the output's dots per inch, applied to font sizes in drawing modes 1 and 2.
// It starts at 1, so printing that never set it keeps screen proportions instead of
// shrinking every text to size 1.
extern float DrawingDpiFactor;
void SetPrintScaleFromDpi(int32_t dpi);  // a dpi of 0 or less leaves the factor at 1
void ResetPrintScale();

// The resolution printed pages count font sizes at: their canvases take a point to be a
// device pixel, with the print scale set from it. Whole points at the printer's own
// resolution would size a printed text up to half a point off its line pitch, and the
// lines of a block would run into each other.
inline constexpr int32_t PrintFontDpi = 72;

// The text settings of a presentation as the painters use them.
struct TTextLook {
  TColor Colour{};
  int32_t Size{};  // TekstGrootte, sheet units
  const std::string& Font;
  int32_t Style{};  // bits 1 bold, 2 italic, 4 underline
  bool UpsideDown{};
};

// The font of a text block: the name and Round(size x zoom), x DrawingDpiFactor in print;
// the colour black in mode 1, the given colour in modes 0 and 2; then the style bits.
void SetTextBlockFont(const TDrawContext& dc, const TTextLook& look);

// Offsets whose absolute value is 3 or less centre the block on the anchor in that
// direction; larger positive ones put it after the anchor, negative ones before it.
void DrawTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t anchorX,
                   int32_t anchorY, int32_t dx, int32_t dy, bool vertical);
// The box in sheet units that DrawTextBlock lays the lines out in, and the same for
// DrawSegmentTextBlock: the union of the estimated boxes of the lines that hold text. False,
// with rect untouched, when no line does.
bool GetTextBlockBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t anchorX, int32_t anchorY,
                     int32_t dx, int32_t dy, bool vertical, TRect& rect);
bool GetSegmentTextBlockBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t x1, int32_t y1,
                            int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical, TRect& rect);
// The same boxes with each line as wide as the drawing writes it in the look's font at its
// size, whatever the zoom, with room for the rounding of font sizes and advances to whole
// points and pixels (GetDrawnLineWidth); in a font whose widths are not known, as estimated.
// Only the size, font, style and upside-down flag of the look are read.
int32_t GetDrawnLineWidth(const std::string& line, int32_t size, const std::string& font, int32_t style);
bool GetDrawnTextBlockBox(const TStringList& lines, const TTextLook& look, int32_t anchorX, int32_t anchorY,
                          int32_t dx, int32_t dy, bool vertical, TRect& rect);
bool GetDrawnSegmentTextBlockBox(const TStringList& lines, const TTextLook& look, int32_t x1, int32_t y1, int32_t x2,
                                 int32_t y2, int32_t dx, int32_t dy, bool vertical, TRect& rect);
// The drawn width of each line in the look (GetDrawnLineWidth), and the same boxes of lines
// whose widths are known so: for a block whose box is asked at many offsets.
std::vector<int32_t> GetDrawnLineWidths(const TStringList& lines, const TTextLook& look);
bool GetDrawnTextBlockBox(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                          int32_t anchorX, int32_t anchorY, int32_t dx, int32_t dy, bool vertical, TRect& rect);
bool GetDrawnSegmentTextBlockBox(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                                 int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical,
                                 TRect& rect);
// How far the text of a block can reach from its origin (anchor plus offset) on either axis,
// whichever way it is laid out: the widest line's estimate plus the height of all lines.
int64_t GetTextBlockSpan(const TStringList& lines, int32_t size);
// Anchored at the middle of the segment ((x1 + x2) div 2, (y1 + y2) div 2).
void DrawSegmentTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x1,
                          int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical);
void DrawSlantedTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x,
                          int32_t y, int32_t dx, int32_t dy);
// Lines of a legend cell from the cell's corner plus the margins, cut at the cell's edges.
void DrawCellText(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2, int32_t mx, int32_t my);

}  // namespace wexa
