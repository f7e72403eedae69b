// The drawing services the editing operations call, as hooks: the symbol geometry and the
// default text places are built with the schematic drawing, and whoever wires the editing
// to it (the network window) sets these. An unset hook does nothing: a search finds no
// presentation, an offset stays where it is. Tests set fakes.
#pragma once

#include <cstdint>
#include <functional>

namespace wexa {

struct TSheet;
struct TKnooppunt;
struct TKnooppuntPresentatie;
struct TTak;
struct TTakPresentatie;
struct TElement;
struct TElementPresentatie;
struct TSecundair;
struct TSecundairPresentatie;
struct TKardonObject;
struct TKardonObjectPresentatie;
struct TDwTrafo;
struct TDwTrafoPresentatie;

struct TTekenHaken {
  // Of the node's presentations on the sheet (visible first, then present, then any) the
  // one nearest to the point; nil when it has none there.
  std::function<TKnooppuntPresentatie*(const TKnooppunt&, const TSheet*, int32_t, int32_t)>
      FindNearestNodePresentationOnSheet;
  // The object's presentation on the sheet; nil when none.
  std::function<TKardonObjectPresentatie*(const TKardonObject&, const TSheet*)> FindPresentationOnSheet;
  // Default offsets of every text block, forced.
  std::function<void(TKnooppuntPresentatie&)> SetDefaultNodeTextOffsets;
  std::function<void(TTak&, TTakPresentatie&)> SetDefaultBranchTextOffsets;
  std::function<void(TElement&, TElementPresentatie&)> SetDefaultElementTextOffsets;
  std::function<void(TSecundair&, TSecundairPresentatie&)> SetDefaultSecondaryTextOffsets;
  // The corner points of a branch anew between its two node presentations (automatic mode).
  std::function<void(TTak&, TTakPresentatie&)> RouteBranchPresentation;
  // The stretch of a node symbol where lines attach (the centre for a point symbol).
  std::function<void(const TKnooppuntPresentatie&, int32_t&, int32_t&, int32_t&, int32_t&)> GetNodeConnectionRange;
  // The point (along, sideways) from (x1, y1) in the frame of the segment towards (x2, y2)
  // of length l: (x1, y1) + h (cos(t + f), sin(t + f)).
  std::function<void(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t along, int32_t sideways, int32_t l,
                     int32_t& x, int32_t& y)>
      PlaceAlongSegment;
  // The symbol of an element beside its node: at (x, y) snapped to the grid, or
  // automatically in the first free place around the node for (0, 0).
  std::function<void(TElement&, TElementPresentatie&, int32_t, int32_t)> PlaceElementPresentation;
  // Side 0 places the symbol and routes all three windings; 1 to 3 only that winding.
  std::function<void(TDwTrafo&, TDwTrafoPresentatie&, int32_t)> RouteThreeWindingPresentation;
  // Default offsets of every text block of a three-winding transformer, forced.
  std::function<void(TDwTrafo&, TDwTrafoPresentatie&)> SetDefaultThreeWindingTextOffsets;
};

// The hooks wired to the schematic drawing's geometry.
TTekenHaken DrawingHooks();

}  // namespace wexa
