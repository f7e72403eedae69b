/*
 * Holds one set of hooks shared by all callers, and counts presentations itself when no hook does.
 */
#include "core/drawing/weergaveanalyses.h"

#include "core/model/predicaten.h"

namespace wexa {

TDisplayAnalysisHooks& DisplayAnalysisHooks() {
  static TDisplayAnalysisHooks hooks;
  return hooks;
}

bool ObjectHasMultiplePresentations(const TKardonObject& object) {
  const TDisplayAnalysisHooks& hooks = DisplayAnalysisHooks();
  if (hooks.HasMultiplePresentations) return hooks.HasMultiplePresentations(object);
  int live = 0;
  // Null entries do not count: one live, one deleted and one null give 1, so false.
  for (const TKardonObjectPresentatie* p : object.Presentaties) live += p != nullptr && !IsPresentationDeleted(p);
  return live > 1;
}

}  // namespace wexa
