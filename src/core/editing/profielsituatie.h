// The pattern situation: the pattern factors of one moment written into the entered values
// of the network's elements, as one undoable edit.
#pragma once

#include <string>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

// Multiplies the entered values of every active element by its pattern factors at the
// moment (a battery's reactive power and a transformer load's generation by their own
// pattern). Every changed element is recorded in session 0 of undoList, which the caller
// has begun; an element whose scaled values fail its check keeps its old values and leaves
// the check's text in messages. Changed elements visible by the selection mode are selected.
void SetPatternSituation(TNetwerk& network, const TSheet* sheet, int32_t selectionMode,
                         std::vector<std::string>& messages, TUndoList& undoList, double moment);

}  // namespace wexa
