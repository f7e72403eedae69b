// Marks for moving things on a sheet and the moving itself. Picked says which presentations
// take part in the next move or restyle; Slepen which presentations and corner points are being
// dragged now. Every dragged point carries a drag rectangle (SleepRect) that keeps it where it
// may go: a connection on its node's connection stretch, a horizontal or vertical piece of line
// horizontal or vertical. The network window picks, records the picked presentations in an undo
// session ("Slepen"), clears the drag marks, prepares the drag and then moves step by step.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

// A drag rectangle that limits nothing.
inline constexpr TRect FreeDragRect{-2000000000, -2000000000, 2000000000, 2000000000};

void UnpickAllPresentations(TNetwerk& network);
// Every presentation visible on the sheet of every selected object.
void PickSelectedPresentations(TNetwerk& network, const TSheet* sheet);
// What moves when the symbol of a node, text, frame or legend is dragged: the selected objects
// on the sheet, what a selected container frame holds, whole rail systems, and everything that
// hangs on a moving node.
void PickPresentationsForDrag(TNetwerk& network, const TSheet* sheet);
// The presentation and the secondary objects drawn on it.
void PickSecondariesOnPresentation(TKardonObjectPresentatie& presentation, TNetwerk& network);
void PickElementPresentation(TElementPresentatie& presentation, TNetwerk& network);
void PickBranchPresentation(TTakPresentatie& presentation, TNetwerk& network);
void PickThreeWindingPresentation(TDwTrafoPresentatie& presentation, TNetwerk& network);

// The extent of the points where elements, branches and windings attach to the node
// presentation; inside out (Left > Right, Top > Bottom) when nothing attaches. A rail's end may
// not be dragged past it.
void ExtendRectByNode(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, TRect& rect);

void ClearDragMarks(TNetwerk& network);
// After PickPresentationsForDrag.
void PrepareSelectionDrag(TNetwerk& network);
void PrepareElementDrag(TElementPresentatie& presentation, TNetwerk& network);
// A corner (hoekPunt2 nil) or the segment between the two corners that the hit test returned.
void PrepareBranchDrag(TTakPresentatie& presentation, THoekPunt* hoekPunt1, THoekPunt* hoekPunt2, TNetwerk& network);
// The symbol (hoekPunt1 nil), a corner, or a segment.
void PrepareThreeWindingDrag(TDwTrafoPresentatie& presentation, THoekPunt* hoekPunt1, THoekPunt* hoekPunt2,
                             TNetwerk& network);

// Moves everything being dragged by one step, each dragged point kept in its drag rectangle;
// nothing for a step of (0, 0). Secondary objects follow their carrier by themselves.
void MoveDraggedBy(TNetwerk& network, int32_t dx, int32_t dy);

}  // namespace wexa
