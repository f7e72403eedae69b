// Symbol geometry and connection points, in sheet units (x right, y down): the box of a
// node symbol, the stretch of a rail where lines attach, where a line leaves a symbol's
// outline, rails of a rail system, the corner points and segments of branch ends and
// windings, the boxes of element, transformer and three-winding symbols, and points in the
// frame of a segment. Everything here is a pure function of the presentations, except
// InsertBranchBend. Drawing, hit testing, routing, label placement and the exports share it.
//
// A function returning false has not written (all of) its outputs. Integer arithmetic that
// overflows throws EIntOverflow.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

// The drawing grid step (20); rails attach on its multiples.
extern int32_t DrawingGridStep;
// Sheet units per step of Grootte of element, branch and three-winding symbols (20). A
// caller that draws at another scale may set it while it draws and must restore it.
extern int32_t SymbolSizeUnit;
// The gap between an element symbol and its text (5).
extern int32_t SymbolTextGap;

// A segment from (X1, Y1) to (X2, Y2); the first point is the end at the node.
struct TSegment {
  int32_t X1{};
  int32_t Y1{};
  int32_t X2{};
  int32_t Y2{};
  friend bool operator==(const TSegment&, const TSegment&) = default;
};

// Node symbols 2 to 14 (everything but the two rails).
bool IsNonRailNodeSymbol(uint8_t symbol);
bool IsRailSymbol(uint8_t symbol);

// ---- Node symbols ----
void GetNodeSymbolRect(const TKnooppuntPresentatie& node, TRect& rect);
// A grid-aligned stretch of a rail; the centre point of any other symbol.
void GetNodeConnectionRange(const TKnooppuntPresentatie& node, TSegment& range);
// The offset from the symbol's centre to its outline toward (tx, ty).
void GetNodeOutlineOffset(const TKnooppuntPresentatie& node, int32_t tx, int32_t ty, TPoint& offset);
// The step of length 10 from (x1, y1) toward (x2, y2), truncated; (0, 0) for equal points.
void GetStepToward(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TPoint& offset);

// ---- Rails in a rail system ----
bool IsNodeOnRailSystem(const TKnooppunt* node);
bool IsRailSystemRail(const TKnooppunt* node, const TKnooppuntPresentatie& presentation);
bool AreRailsSideBySide(const TKnooppuntPresentatie& a, const TKnooppuntPresentatie& b);
// The line across every parallel rail of the node's rail system at (x, y).
bool GetRailSystemSpan(const TKnooppunt* node, const TKnooppuntPresentatie& presentation, int32_t x, int32_t y,
                       TSegment& span);
// Whether the point lies in the band between the outermost rails of the span.
bool IsPointOnSpanLine(int32_t px, int32_t py, const TSegment& span);

// ---- Branches, end 1 or 2 ----
// The first three corner points of the whole line seen from that end (nil where none).
void GetBranchCornerPoints(const TTakPresentatie& presentation, int32_t end, THoekPunt*& p1, THoekPunt*& p2,
                           THoekPunt*& p3);
void FindBranchCornerNeighbours(const TTakPresentatie& presentation, const THoekPunt* corner, THoekPunt*& before,
                                THoekPunt*& after);
// The connection point of the end on its node.
bool GetBranchEndPoint(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TPoint& point);
// Where the drawn line starts: the connection point moved onto the symbol's outline.
bool GetBranchLineEndPoint(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TPoint& point);
bool GetBranchConnectionSegment(const TTak& branch, const TTakPresentatie& presentation, int32_t end,
                                TSegment& segment);
bool GetBranchEndSegment(const TTak& branch, const TTakPresentatie& presentation, int32_t end, TSegment& segment);
bool GetBranchMiddleSegment(const TTak& branch, const TTakPresentatie& presentation, TSegment& segment);
bool GetBranchMiddlePoint(const TTak& branch, const TTakPresentatie& presentation, TPoint& point);
// The box of a transformer, special-transformer or choke-coil symbol.
bool GetBranchMiddleBox(const TTak& branch, const TTakPresentatie& presentation, TRect& box);
// Adds a corner point between the neighbouring corner points p1 and p2 near (x, y).
bool InsertBranchBend(TTakPresentatie& presentation, const THoekPunt* p1, const THoekPunt* p2, int32_t x,
                      int32_t y);

// ---- Three-winding transformers, winding 1 to 3 ----
void GetThreeWindingSymbolRect(const TDwTrafoPresentatie& presentation, TRect& rect);
void GetThreeWindingCornerPoints(const TDwTrafoPresentatie& presentation, int32_t winding, THoekPunt*& p1,
                                 THoekPunt*& p2, THoekPunt*& p3);
void FindThreeWindingCornerNeighbours(const TDwTrafoPresentatie& presentation, const THoekPunt* corner,
                                      THoekPunt*& before, THoekPunt*& after);
bool GetThreeWindingEndPoint(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation, int32_t winding,
                             TPoint& point);
bool GetThreeWindingLineEndPoint(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                                 int32_t winding, TPoint& point);
bool GetThreeWindingConnectionSegment(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                                      int32_t winding, TSegment& segment);
bool GetThreeWindingEndSegment(const TDwTrafo& transformer, const TDwTrafoPresentatie& presentation,
                               int32_t winding, TSegment& segment);
// The node presentation and node of a winding; nil for another number.
TKnooppuntPresentatie* GetThreeWindingNodePresentation(const TDwTrafoPresentatie& presentation, int32_t winding);
TKnooppunt* GetThreeWindingNode(const TDwTrafo& transformer, int32_t winding);

// ---- Elements ----
// The symbol's length in multiples of its size unit, by element kind (0 for no kind).
int32_t GetElementSymbolLengthFactor(const TElement& element);
void GetElementSymbolRect(const TElement& element, const TElementPresentatie& presentation, TRect& rect);
void GetElementConnectionPoint(const TElement& element, const TElementPresentatie& presentation, TPoint& point);
void GetElementLineEndPoint(const TElement& element, const TElementPresentatie& presentation, TPoint& point);
// Connection point to position.
void GetElementEndPoints(const TElement& element, const TElementPresentatie& presentation, TSegment& segment);
// Line end point to position.
void GetElementEndSegment(const TElement& element, const TElementPresentatie& presentation, TSegment& segment);
// A segment beyond the symbol of a transformer load, along the connection direction.
void GetTransformerLoadFarSegment(const TElement& element, const TElementPresentatie& presentation,
                                  TSegment& segment);

// ---- Any object ----
bool GetObjectEndSegment(const TKardonObject* object, const TKardonObjectPresentatie* presentation, int32_t end,
                         TSegment& segment);

// ---- Points in the frame of a segment ----
// Origin (x1, y1), first axis toward (x2, y2), second axis the first turned a quarter
// toward positive y; the local point is (along + extraAlong, across). A degenerate segment
// takes the positive x direction.
void GetPointInSegmentFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t along, int32_t extraAlong,
                            int32_t across, TPoint& point);
void GetPointInSegmentFrameReal(double x1, double y1, double x2, double y2, double along, double extraAlong,
                                double across, double& x, double& y);
// The same with the origin at the segment's second point.
void GetPointInSegmentEndFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double along, double across,
                               TPoint& point);
void GetPointInSegmentEndFrameReal(double x1, double y1, double x2, double y2, double along, double across,
                                   double& x, double& y);

}  // namespace wexa
