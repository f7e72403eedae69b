#include "core/drawing/weergaveanalyses.h"

namespace wexa {

TDisplayAnalysisHooks& DisplayAnalysisHooks() {
  static TDisplayAnalysisHooks hooks;
  return hooks;
}

}  // namespace wexa
