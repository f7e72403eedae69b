// The head-up display over the 3D view, in pixels of the paint box: the frame round the view
// (edit mode or touch locked), the scale bar in the bottom left corner with its length, the
// colour legend of the colour range with its values and title, the compass, and the
// information panel of what the mouse points at (one row per object, its texts, a line in
// its colour, end icons and a red flag at an open end).
#pragma once

#include <cstdint>
#include <string>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
class TStringList;
struct TKaartBeeld;
struct TKaartStand;

// The lines of a string list on one line, each after a space, trimmed.
std::string RegelsTekst(const TStringList& l);

// Where the parts of the head-up buffer start and how many vertices they hold.
struct THudDelen {
  int32_t Kader = 0, KaderAantal = 0;      // the four frame sides
  int32_t Schaal = 0, SchaalAantal = 0;    // the scale backdrop and five segments
  int32_t Legenda = 0, LegendaAantal = 0;  // the legend backdrop and sixteen swatches
  int32_t Kompas = 0;                      // 26 vertices: a fan of 20, two needle triangles
  int32_t Rijen = 0, RijenAantal = 0;      // the info panel's rows
};

// ---- Scale bar ----
// The pixel length of one of the five scale segments and the bar's length in metres, both
// systems. legendaScale is a tenth of the bar's length in metres. cameraSchaal is how many
// times more ground a pixel covers through the camera than in the flat view (CameraSchaal).
double ScaleBarSegment(const TKaartBeeld& b, double zz, int32_t zl, double& legendaScale, double cameraSchaal = 1);
// How many times more ground one pixel at the centre of the view covers through the camera
// of this frame (its base height, tilt and turn) than looking straight down from the lowest
// base, which the flat map arithmetic assumes; 1 when the view's centre does not reach the
// ground.
double CameraSchaal(const TKaartStand& stand);
// The camera's view of the window's current frame.
TKaartStand KaartStand(const TKaartVenster& v);
// Web maps: the target length of the bar at a tile-server zoom level (levels above 19 take
// 19's, below 4 take 4's), and the pixels of one segment.
double ScaleBarTarget(int32_t tmsZoom, double zz);
double ScaleBarSegmentPixels(const TKaartBeeld& b, int32_t tmsZoom, double zz, double& doel);
// The scale-bar text: metres up to 999, then kilometres.
std::string ScaleBarText(double legendaScale);

// ---- Info panel ----
// Places the panel beside the mouse so that it stays in the paint box (h: its height margin).
void PlaatsInfoPaneel(TKaartVenster& v, int32_t x, int32_t y, int32_t h);
// The panels of a pointed node, a pointed sleeve and the pointed line objects; they compose
// the texts, size and place the panel and write its rows, lines and icons.
void ShowPointedInfo(TKaartVenster& v, int32_t x, int32_t y);
void ShowPointedSleeveInfo(TKaartVenster& v, int32_t x, int32_t y);
void ShowPointedLineInfo(TKaartVenster& v, int32_t x, int32_t y);
// The rows' backgrounds (at most 90) into the head-up buffer.
void BuildInfoRows(TKaartVenster& v, TVertexBytes& vb, int32_t n);

// ---- The whole display of one frame ----
// Writes the head-up buffer, the info panel's lines and icons and the screen texts; returns
// where its parts lie in the head-up buffer.
THudDelen BouwHud(TKaartVenster& v);

}  // namespace wexa
