// The house-connection areas (the Voronoi cell of every connection of the front network,
// filled in its colour) and the heat-map discs (one per node whose voltage is off nominal,
// grey by how far), built from the scene's networks into their record arrays and buffers.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/berekening.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;

// The grey level of a relative voltage v: 255 at nominal, 0 at 10 % under or 7 % over.
uint8_t HeatLevel(double v);
// The relative voltage the heat map shows for a node, or -1 when it shows none.
struct TKnooppunt;
struct TNetwerk;
// filmStap: the profile film's step while it runs (-1: none), which the voltage is read at.
double HeatMapVoltage(const TKnooppunt& k, const TNetwerk& n, TBerekening kind, int32_t filmStap = -1);

// The colour ramp of the cold or hot heat map: 256 columns of ARGB, from transparent white at
// column 0 to the full colour, linear between the sample columns.
std::array<uint32_t, 256> HeatMapRamp(THeatMapType type);

// Areas: the triangles and borders of the cells; both empty with VlakkenActn off.
void BuildVoronoi(TKaartVenster& venster);
void FillTriangles(TKaartVenster& venster);
// Heat map: the discs of the front network in result mode, then their buffer.
void BuildHeatMap(TKaartVenster& venster);
void FillHeatMapCircles(TKaartVenster& venster);

}  // namespace wexa
