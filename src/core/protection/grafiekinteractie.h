// The protection chart under the mouse, without its widgets: which mark box, curve, legend item
// or axis title a press hits, dragging a mark box (kept inside the chart), the leader line from a
// mark's anchor to its box, the window's own legend once the user edited an item of it, and the
// current-axis labels at every voltage level. All in chart pixels, y down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/protection/beveiligingsgrafiek.h"
#include "platform/canvas.h"

namespace wexa {

using TNaarScherm = std::function<TPixelPoint(TStroomTijdPunt)>;

// Left and top inside, right and bottom outside.
bool Bevat(const TPixelRect& r, int32_t x, int32_t y);

// Where the line from p towards the centre of r enters r; false (no leader line) when r holds p.
bool MarkRectangleLineCrossing(TPixelPoint p, const TPixelRect& r, TPixelPoint& c);
// Where the line from c to the anchor p crosses the anchor's pointer square (p ± 3 pixels).
TPixelPoint PointerSquareLineCrossing(TPixelPoint p, TPixelPoint c);

// Dragging and clicking marks.
struct TMarkInteractie {
  bool bMarkClicked{false};
  bool bMoveMark{false};
  int32_t iMarkMove{-1};
  int32_t Xleft_click{0}, Yleft_click{0};
  int32_t DeltaX_TopLeft{0}, DeltaY_TopLeft{0};
  int32_t Xmove{0}, Ymove{0};
};
// A press: the first mark (lowest index) whose box holds the point, or -1; with the left button
// it starts dragging that mark.
int32_t MarkPress(TMarkInteractie& m, const TBeveiligingsGrafiek& g, int32_t x, int32_t y, bool links);
// A move: true when a mark is being dragged (the chart must repaint).
bool MarkMove(TMarkInteractie& m, int32_t x, int32_t y);
// A release: the mark whose editor opens (a left release within 5 pixels of the press), or -1;
// a longer drag leaves the box where it was dragged. True in `sleepte` when a drag ended.
int32_t MarkRelease(TMarkInteractie& m, int32_t x, int32_t y, bool links, bool& sleepte);
// Places the dragged box at the mouse, kept inside the client area with its size.
void PlaatsVersleepteMark(const TMarkInteractie& m, TBeveiligingsGrafiek& g, const TPixelRect& client);
// The mark editor's answer for mark i: colours and text, or the mark's removal.
void PasMarkAan(TBeveiligingsGrafiek& g, int32_t i, TColor tekstKleur, TColor achtergrond, const std::string& tekst,
                bool verwijderen);

// Draws the marks whose anchors lie within the limits (all but `overslaan` when it is 0 or more)
// with their leader lines, in the frame colour; a new mark's box is first centred above its press.
void DrawMarks(TCanvas& canvas, TBeveiligingsGrafiek& g, const TNaarScherm& naarScherm, int32_t fontSize,
               TColor kaderKleur, int32_t overslaan = -1);
// The box being dragged: an outline with its leader line.
void DrawDraggedMark(TCanvas& canvas, TBeveiligingsGrafiek& g, int32_t i, const TNaarScherm& naarScherm,
                     TColor kaderKleur);

// The point index of series s under (x, y): the start of the segment passing within `marge`
// pixels (a point series: the marker within it), or -1.
int32_t SeriesPointAt(const TGrafiekSerie& s, const TNaarScherm& naarScherm, int32_t x, int32_t y, int32_t marge = 4);

// The window's own legend, from the first confirmed edit of an item on.
struct TEigenLegenda {
  bool bCustomLegend{false};
  std::vector<int32_t> nLegendStrPerItem, LegendSeriesIndex, SeriesLegendIndex;
  std::vector<TColor> LegendFontColors;
  std::vector<TPixelRect> LegendRects;
  TPixelRect NewRectLegend{};
  int32_t iSelLegendItem{-1};
  bool bSeriesSelected{false};
};
// The legend position of series s.
int32_t LegendPositie(const TEigenLegenda& l, int32_t s);
// After a rebuild: with another number of series the lists start again as the identity.
void PasLegendaAanSeries(TEigenLegenda& l, size_t series);
// The legend editor's answer for position p: the item's text (n lines), its text colour, its
// curve's colour and line style, and its new position q (swapped with the item there). The first
// answer takes the legend over.
void PasLegendaItemAan(TEigenLegenda& l, TBeveiligingsGrafiek& g, int32_t p, int32_t n, const std::string& tekst,
                       int32_t q, TColor tekstKleur, TColor lijnKleur, TGrafiekPen pen);
// The legend position whose last drawn area holds the point, or -1.
int32_t LegendItemAt(const TEigenLegenda& l, int32_t x, int32_t y);
// The hover highlight at a mouse position; true when the legend must be repainted.
bool LegendHover(TEigenLegenda& l, int32_t x, int32_t y);
// Draws the own legend into the chart legend's rectangle (top-left from `vak`), with the item
// under the mouse in red, and remembers every item's area and the legend's.
void DrawCustomLegend(TCanvas& canvas, TEigenLegenda& l, const TBeveiligingsGrafiek& g, const TPixelRect& vak,
                      int32_t fontSize, int32_t lijnDikte, TColor achtergrond, TColor kaderKleur);

// Current-axis labels at every voltage level: the decades within the axis, each with a line per
// level, the chosen level first; the last label names the unit and the levels.
struct TSpanningsLabel {
  double Waarde{0};
  std::vector<std::string> Regels;
};
std::vector<TSpanningsLabel> SpanningsLabels(double Imin, double Imax, double Uref, const std::vector<double>& andere);
// Whole numbers with a blank between every group of three digits.
std::string GetalMetDuizendtallen(double x);
// Draws the labels below the plot, each centred under its value at `y`; a label that would touch
// the one before it, or the legend, is moved clear of it or left out.
void DrawSpanningsLabels(TCanvas& canvas, const std::vector<TSpanningsLabel>& labels,
                         const std::function<int32_t(double)>& naarX, int32_t y, const TPixelRect& legenda,
                         int32_t fontSize);

}  // namespace wexa
