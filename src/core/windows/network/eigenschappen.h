// The property dialog step of every object kind: the editor of the kind shows the object and
// writes it back on OK; around it the step does what the editors leave to the window (the
// revision stamp, a branch whose ends the dialog swapped, the switchgear on a line made thick)
// and tells its caller whether connections or the variant changed.
#pragma once

#include <functional>

#include "core/editing/undo.h"
#include "core/model/kardonobject.h"
#include "platform/ui.h"

namespace wexa {

// The editor of an object's kind on one of its presentations (nil for an object not yet
// drawn); mrOk when the user confirmed, having written the edits into the object.
using TObjectEditor = std::function<TModalResult(TNetwerk&, TKardonObject&, TKardonObjectPresentatie*, bool editable)>;

// Runs the editor and the window's part around it. Undo entries for what the step itself
// changes go into session 0 of undo when there is one. verbindingen: the caller sends change
// code 8 rather than 6. An unset editor answers Cancel.
TModalResult EditObjectStep(const TObjectEditor& editor, TNetwerk& network, TKardonObject& object,
                            TKardonObjectPresentatie* presentation, bool editable, TUndoList& undo,
                            bool& verbindingen);

// The switchgear drawn on the presentation on its sheet, widened to 2 (and a switch's or
// breaker's symbol grown to 2) so that it stays visible on a thick line.
void WidenSwitchgearOfThickLine(TNetwerk& network, const TKardonObjectPresentatie& presentation, TUndoList& undo);

// The name field of an object of any drawn kind; nil for texts and legends, which have none.
std::string* ObjectNaam(TKardonObject& object);

}  // namespace wexa
