// Automatic layout of presentations: corner points that run a branch orthogonally between
// its two node symbols without lying on other lines, the place of a new element beside its
// node in the first free direction, and a three-winding transformer's symbol at the centre
// of its three nodes with each winding routed to it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/drawing/symboolgeometrie.h"

namespace wexa {

// Direction sectors of 22.5 degrees counted counter-clockwise on the screen: 0 right,
// 4 up, 8 left, 12 down; -1 for two equal points. Counts are indexed -1 .. 15.
struct TSectorCounts {
  uint8_t Count[17]{};
  uint8_t& operator[](int32_t sector) { return Count[sector + 1]; }
  uint8_t operator[](int32_t sector) const { return Count[sector + 1]; }
};

// The order in which sectors are tried around a point node, per DefaultElementRichting.
extern const int8_t ElementPlacementOrder[3][16];

// Modes: 0 automatic (what the program uses), 1 automatic with a straight line between two
// point nodes, 2 centre to centre, 3 between the stretch points nearest to the common
// middle, 4 between the free grid points nearest to it. The old corner points are freed.
void RouteBranchPresentation(const TTak& branch, TTakPresentatie& presentation, uint8_t mode);
// At (x, y) snapped to the grid when either is then above 0, else automatically: around a
// point node in the first direction of the fewest connections, beside a rail at its free point
// nearest its middle. With `clear`, around a point node the first direction in that order whose
// place it accepts, the fewest connections first; beside a rail its free points nearest the
// middle in turn, each on the element's own side first, then the points where lines leave
// already on either side, then beyond the rail's two ends along it, the element's own end
// first; where it accepts none, the automatic place after all.
void PlaceElementPresentation(const TElement& element, TElementPresentatie& presentation, int32_t x, int32_t y,
                              const std::function<bool(const TElementPresentatie&)>& clear = {});
// Side 0 places the symbol and routes all three windings; 1 to 3 route only that winding.
void RouteThreeWindingPresentation(const TDwTrafo& transformer, TDwTrafoPresentatie& presentation, int32_t side);

// The attachments already made at a node presentation.
void CollectNodeConnectionPoints(const TKnooppunt& node, const TKnooppuntPresentatie& presentation,
                                 std::vector<TPoint>& points);
int32_t GetDirectionSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void CountOccupiedSectors(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, TSectorCounts& counts);
// FirstHoeken := [(x1, y1)] plus (x2, y2) unless it is (0, 0) or the first point; the same
// for SecHoeken with the other two points.
void SetBranchCornerPoints(TTakPresentatie& presentation, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                           int32_t y3, int32_t x4, int32_t y4);
void FindFreeRailPoint(const TKnooppuntPresentatie& presentation, const std::vector<TPoint>& points, int32_t wantX,
                       int32_t wantY, bool keepAway, int32_t& x, int32_t& y);
void FindStraightConnection(const TKnooppuntPresentatie& p1, const std::vector<TPoint>& points1,
                            const TKnooppuntPresentatie& p2, const std::vector<TPoint>& points2, int32_t wantX,
                            int32_t wantY, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);
bool RouteOverlapsBranchAtNode(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TKnooppunt& node,
                               const TKnooppuntPresentatie& presentation);
// Frees the corner points of a list and empties it.
void FreeCornerPoints(std::vector<THoekPunt*>& corners);

// The symbols drawn on one sheet that a branch's line is to keep off: nodes', elements',
// switches' and fuses', transformers' and those of the loads along cables. Gathered once for
// all the branches routed round them.
class TRouteObstacles {
 public:
  TRouteObstacles(const TNetwerk& network, const TSheet* sheet);
  const TSheet* Sheet() const { return sheet_; }
  // Whether the line over the points, the presentation's, keeps off every symbol, their edges
  // included (a line along an edge reads as drawn into the symbol), but its own: its nodes'
  // where it leaves them, those sitting on it and its own symbol.
  bool Clear(const std::vector<TPoint>& points, const TTakPresentatie& own) const;
  // What sits on the presentation gathered again, after its line changed.
  void Renew(const TNetwerk& network, const TTak& branch, const TTakPresentatie& presentation);

 private:
  struct TSymbol {
    TRect Box;
    const TKardonObjectPresentatie* Node;     // the node presentation whose symbol it is
    const TKardonObjectPresentatie* Carrier;  // the presentation it sits on or belongs to
  };
  void AddCarried(const TTak& branch, const TTakPresentatie& presentation);
  void AddSecondary(const TSecundair& secondary, const TSecundairPresentatie& presentation);
  const TSheet* sheet_;
  std::vector<TSymbol> symbols_;
};

// Where the presentation's line, from its first node over its corners to its second, runs
// through or along one of the symbols of its sheet and a route exists that keeps off every one:
// the line as it was with one of its inner pieces (between two bends) moved across itself by
// the fewest grid steps, up to twenty, that makes it keep off them while the pieces beside it
// keep their direction and the piece moved lies on no other line at its nodes; else the
// automatic route (mode 0) where that keeps off them; else that route with a piece so moved.
// Else the line stays as it was. Returns whether it changed; the symbols sitting on it are then
// gathered again.
bool RouteBranchAroundSymbols(const TNetwerk& network, const TTak& branch, TTakPresentatie& presentation,
                              TRouteObstacles& symbols);

}  // namespace wexa
