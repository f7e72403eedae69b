// Drawing the selected objects of one sheet once more on another sheet of the same network:
// new presentations only, placed as a group at a point with the look and, where both ends
// come along, the route of the source sheet.
#pragma once

#include <cstdint>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTekenHaken;
class TStringList;

// For every presentation visible on source of a selected object, a presentation on target,
// moved by the offset that brings the selection's top left corner (its texts where the screen
// shows them, never waited for) to (x, y) in whole grid steps. A presentation that cannot be
// made (the object is on target already, or a node or carrier it hangs on is not) gives a line
// in messages. Each new presentation is recorded in undo session 0 (kind uaNieuwPresentatie;
// nothing is recorded when the list is empty).
// Afterwards the selection on target (scope as DeselectObjects) is what was represented.
void RepresentObjects(TNetwerk& network, const TSheet& source, TSheet& target, int32_t x, int32_t y, int32_t scope,
                      TStringList& messages, TUndoList& undoList, const TTekenHaken& hooks);
// The same with the drawing's own hooks.
void RepresentObjects(TNetwerk& network, const TSheet& source, TSheet& target, int32_t x, int32_t y, int32_t scope,
                      TStringList& messages, TUndoList& undoList);

}  // namespace wexa
