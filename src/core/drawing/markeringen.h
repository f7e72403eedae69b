// Small standard marks that the drawers add: the lightning flash of a fault, earth symbols
// under a node, the warning triangle and feed names of a network-part boundary, the
// conductor ticks of a cable or house connection, the circles where a connection crosses a
// rail of a rail system, and the anchors of a node's fault texts and note.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/canvasprim.h"

namespace wexa {

class TStringList;

bool FaultMarkTouchesRect(int32_t x, int32_t y, const TRect& clip);
bool NodeMarkTouchesRect(int32_t x, int32_t y, const TRect& clip);
// A lightning flash hanging down-left from (x, y).
void DrawFaultMarker(const TDrawContext& dc, int32_t x, int32_t y);
// The flash on one end segment of a branch or winding (at most 60 units along it).
void DrawFaultMarkerNearEnd(const TDrawContext& dc, const TKardonObject& object,
                            const TKardonObjectPresentatie& presentation, int32_t end);
void DrawEarthSymbol(const TDrawContext& dc, int32_t x, int32_t y);
void DrawEarthBar(const TDrawContext& dc, int32_t x, int32_t y);
void DrawWarningTriangle(const TDrawContext& dc, int32_t x, int32_t y, int32_t size);
void DrawConductorMarks(const TDrawContext& dc, bool phases, bool neutral, bool earth, bool extra, int32_t x1,
                        int32_t y1, int32_t x2, int32_t y2);
void DrawRailConnectionCircle(const TDrawContext& dc, int32_t x, int32_t y, bool filled, int32_t lineStyleCode);
// The circles where a connection at (x, y) crosses the rails of the node's rail system that
// lie beside np and are visible on its sheet; the circle on the node's own rail is filled
// when ownFilled; rails of a node for which skip holds get none.
void DrawRailCrossingCircles(const TDrawContext& dc, const TKnooppunt& node, const TKnooppuntPresentatie& np,
                             int32_t x, int32_t y, bool ownFilled, int32_t lineStyleCode,
                             const std::function<bool(const TKnooppunt&)>& skip = {});
void GetNodeFaultAnchor(const TKnooppuntPresentatie& presentation, int32_t& x, int32_t& y);
void GetNodeNoteAnchor(const TKnooppuntPresentatie& presentation, int32_t& x, int32_t& y);
// The feed names and the places of the triangle and text at an open boundary end; nothing
// is written without an end segment.
void GetBoundaryMarkPositions(const TTak& branch, const TTakPresentatie& presentation, int32_t end, bool reversed,
                              std::string nearText, std::string farText, TStringList& lines, int32_t& triangleX,
                              int32_t& triangleY, int32_t& textX, int32_t& textY);

}  // namespace wexa
