// The label lines that stand beside every node, element, branch, three-winding transformer and
// secondary object in result mode: the lines that hold for any calculation (names, types, taps)
// and the results of the calculation kind on display.
#pragma once

#include "core/model/berekening.h"

namespace wexa {

struct TView;
struct TNetwerk;
struct TKnooppunt;
struct TElement;
struct TTak;
struct TDwTrafo;
struct TSecundair;
struct RDisplay;

// Clears ResultUpStrings and StoringStrings and fills them.
void BuildNodeResultTexts(TKnooppunt& node, const TNetwerk& network, const TView& view, TBerekening kind);
// Clears ResultSymStrings and ResultFirstStrings and fills them; a load or transformer load
// hidden in result mode (display.Result.Zichtbaarheid.GeenBelastingen) adds one summary line to
// its node's ResultUpStrings.
void BuildElementResultTexts(TElement& element, const TNetwerk& network, const TView& view, TBerekening kind,
                             const RDisplay& display);
// Clears and fills the four result lists of a branch (StoringStrings stays empty).
void BuildBranchResultTexts(TTak& branch, const TNetwerk& network, const TView& view, TBerekening kind);
// Clears and fills the four result lists of a three-winding transformer.
void BuildThreeWindingResultTexts(TDwTrafo& transformer, const TNetwerk& network, const TView& view,
                                  TBerekening kind);
// Clears and fills ResultStrings.
void BuildSecondaryResultTexts(TSecundair& secondary, const TNetwerk& network, const TView& view, TBerekening kind);

}  // namespace wexa
