// The vertex buffers of what lies over the map: labelled markers, the KML overlays' lines,
// placemarks and perimeter discs, the triangle layers, heat-map discs, the net locations'
// label boxes, the GPS position, the measured lines, and the veil with the map-unit tile
// buffer it belongs to. Each routine fills its buffer whole from the scene records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TKaartBeeld;
struct TMapUnit;
struct TStation;

// A pushpin with the text in the colour ($00BBGGRR, made opaque) at map coordinates; the
// pushpin buffer refilled. An empty text adds nothing.
void AddLabelText(TKaartVenster& v, const std::string& tekst, uint32_t kleur, double x, double y);
void FillPushpins(TKaartVenster& v);
void FillImportLines(TKaartVenster& v);
void FillImportPoints(TKaartVenster& v);
void FillImportPerimeters(TKaartVenster& v);
void FillImportTriangles(TKaartVenster& v);
// trackBarHeatmap: the disc size track bar (80 gives factor 1).
void FillHeatMapCircles(TKaartVenster& v, int32_t trackBarHeatmap);
// The label box of every shown net location; nPointed the one under the mouse (-1 none).
void FillStations(TKaartVenster& v, int32_t nPointed);
// A net location's label box in map coordinates at the view's scale: from its point to the
// right and down, 8 pixels a letter of its name and 4 more wide, 16 high (x1 < x2, y2 < y1).
void StationKader(const TKaartBeeld& beeld, const TStation& station, double& x1, double& y1, double& x2, double& y2);
void BuildGPSMarker(TKaartVenster& v, const TGPSMarker& marker);
void BuildMeasuredLines(TKaartVenster& v);

// The units' quads, grid first (column by column) and the veil after it, into the tile
// buffer; each unit's dwOffset is where its quad starts.
void FillMapTreeBuffer(std::vector<TMapUnit>& units, int32_t unitsX, int32_t unitsY, TVertexBytes& buffer);
// The veil: the unit after the grid, ten units beyond it on every side, in the colour
// ($00BBGGRR) at the opacity; then the tile buffer refilled.
void SetVeilQuad(const TKaartBeeld& beeld, std::vector<TMapUnit>& units, uint8_t alfa, uint32_t kleur,
                 TVertexBytes& buffer);

}  // namespace wexa
