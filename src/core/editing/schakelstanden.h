// Whether a conductor of a branch end or of an element is switched through. A conductor
// conducts only when its own switch is closed and the working switch of the whole end (or
// element) is closed too, so that a study that opens an end opens every conductor of it.
// The topology analyses read switches only through here, and the per-conductor model must
// do the same, so that islands and calculated results agree.
#pragma once

#include <cstdint>

namespace wexa {

struct TTak;
struct TElement;

// The working switch of the end: _FirstClosed for side 1, _SecClosed for side 2; false for
// any other side.
bool IsBranchEndSwitchedIn(const TTak& branch, int32_t side);

// Conductor 1..9 (L1, L2, L3, N, PE, H1..H4) at side 1 or 2: the per-conductor switch of that
// end (First_s_L1 .. First_s_PE, and for cables and links First_s_H1 .. First_s_H4; the second
// end alike) together with IsBranchEndSwitchedIn. Auxiliary conductors of the other branch
// kinds, other conductors and other sides: false.
bool IsBranchConductorSwitchClosed(const TTak& branch, int32_t side, int32_t conductor);

// Conductor 1..4 by s_L1, s_L2, s_L3, s_N; for a house connection also 5 by s_PE and 6..9 by
// s_Hh; each together with the element's working switch _Closed. Anything else: false.
bool IsElementConductorSwitchClosed(const TElement& element, int32_t conductor);

}  // namespace wexa
