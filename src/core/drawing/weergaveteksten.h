// The pass that rebuilds the label lines of every object of a network for edit mode, result
// mode or both, and the routine that empties them.
#pragma once

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TView;
struct RDisplay;

// Rebuilds the chosen sets of every node (with its elements), branch, three-winding
// transformer and secondary object, deleted or not, and the lines of every text, frame and
// legend that is not deleted (when any set is chosen). The caller's display record is copied.
void BuildDisplayTexts(TNetwerk& network, const TView& view, TBerekening kind, bool editTexts, bool resultTexts,
                       RDisplay display);
// The same with a display record of its own that hides nothing.
void BuildDisplayTextsDefault(TNetwerk& network, const TView& view, TBerekening kind, bool editTexts,
                              bool resultTexts);
// Empties the chosen sets; texts, frames and legend cells only with the edit set.
void ClearDisplayTexts(TNetwerk& network, bool editTexts, bool resultTexts);

}  // namespace wexa
