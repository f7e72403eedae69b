// Printing part of a sheet on one page without footer: the part the window shows, or one
// map sheet of the sheet's map-sheet grid with the names of the far nodes where branches
// cross its border and arrows to the numbered neighbouring map sheets. Also the grid's
// geometry and numbering, which the window's pop-up menu uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

class TCanvas;
struct TNetwerk;
struct TSheet;

// The sheet extent of the map-sheet grid; false when the sheet has no map-sheet size.
bool GetKaartbladRaster(const TSheet& sheet, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
bool IsPointInKaartbladRaster(const TSheet& sheet, int32_t x, int32_t y);
// The number of the map sheet under the point; false (number 0) without numbering 1 or 2
// or outside the grid.
bool GetKaartbladNummer(const TSheet& sheet, int32_t x, int32_t y, int32_t& number);
// The caption of the pop-up menu's item for the point: "Kaartblad 106 afdrukken..." or,
// without a number, "Kaartblad afdrukken..."; empty outside the grid.
std::string KaartbladMenuCaption(const TSheet& sheet, int32_t x, int32_t y);

// The printer page drawn on: its canvas, its size in pixels, its resolution and the
// number of colours it reports.
struct TPrintPage {
  TCanvas& Canvas;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Dpi = 0;
  int32_t Colours = 2;
};

// The page geometry of a target rectangle fitted within the margins, proportions kept.
struct TPrintFit {
  TRect Area{};
  double Scale = 1;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
};
TPrintFit FitPrintTarget(const TRect& margins, const TRect& target);

// What the window shows of the sheet (view, sheet units).
void PrintScreen(const TPrintPage& page, const TNetwerk& network, const TSheet& sheet, const TRect& view,
                 TWexaView conductorView, bool resultMode, bool allObjects);
// The map sheet that holds the sheet point (x, y).
void PrintSheet(const TPrintPage& page, const TNetwerk& network, const TSheet& sheet, int32_t x, int32_t y,
                TWexaView conductorView, bool resultMode, bool allObjects);

// The map sheet that holds the point: its cell of the grid.
TRect KaartbladAt(const TSheet& sheet, int32_t x, int32_t y);

// One label where a segment crosses a map sheet's border: the text, the crossing in sheet
// units and the angle (0 top, 180 bottom, 90 left, 270 right).
struct TBorderCrossing {
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Angle = 0;
};
// The crossings of the segment p-q with the four borders, 20 sheet units of tolerance:
// entering crossings first (labelled with the near text), then the leaving ones (far text).
void LabelBorderCrossings(const TRect& box, TPoint p, TPoint q, const std::string& nearText,
                          const std::string& farText, std::vector<TBorderCrossing>& out);

}  // namespace wexa
