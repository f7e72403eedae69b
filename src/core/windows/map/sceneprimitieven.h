// The primitives the scene's buffer builders write: each appends whole vertices to a byte
// buffer in a fixed order, which the draw calls (point list, line list, triangle list, fan or
// strip) rely on. Discs and bars turn by the angle tables in steps of 20 degrees.
#pragma once

#include <cstdint>

#include "core/windows/map/scenerecords.h"

namespace wexa {

void AddTexturedPoint(TVertexBytes& vb, uint32_t colour, float size, float x, float y);
void AddHairLine(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, float z1, float z2);
// Two triangles of half width w around the piece; dx, dy as stored with the line piece.
void AddRectangleVertices(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, float dx,
                          float dy, float w);
void AddGroundTriangle(TVertexBytes& vb, uint32_t colour, float x1, float y1, float x2, float y2, float x3, float y3);
void AddGroundRect(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2);
// A fan of 18 segments, 20 vertices, fading from the centre colour to the rim colour.
void BuildDisc(TVertexBytes& vb, uint32_t centre, uint32_t rim, float x, float y, float radius);
// A panorama point as a fan of 20 vertices in one colour: a disc, or with active a disc with a
// pointed tip three radii out in the viewing direction (degrees, clockwise from north).
void AddPanoramaMarker(TVertexBytes& vb, bool active, uint32_t colour, float x, float y, float radius,
                       double viewDir);
// 58 vertices: the cap as a fan of 20, the side as a strip of 38.
void Add3DBar(TVertexBytes& vb, uint32_t color1, uint32_t color2, float x, float y, float z, float radius,
              float barheight, float capheight, bool bCone);
// An upright wall on a cable segment, its height and alpha by the row against the current row.
void AddDischargeWall(TVertexBytes& vb, double mpix, int32_t row, int32_t currentRow, float x1, float x2, float y1,
                      float y2, uint8_t r, uint8_t g, uint8_t b);
// Screen primitives (pixels of the view, z 0, rhw 1).
void AddThickLine2D(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, float w);
void AddRect2D(TVertexBytes& vb, uint32_t colour1, uint32_t colour2, float x1, float x2, float y1, float y2);
// A textured screen quad: two triangles from (x1, y1) to (x2, y2) over the picture cell
// (u1, v1)-(u2, v2).
void AddTexturedRect2D(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, float u1 = 0,
                       float v1 = 0, float u2 = 1, float v2 = 1);
// A quad over one cell of the icon picture.
void AddIcon2D(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, TIcoon icoon);
void AddCompass(TVertexBytes& vb, float cx, float cy, double angleZ);

}  // namespace wexa
