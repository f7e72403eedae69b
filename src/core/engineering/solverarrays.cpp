/*
 * Expresses a tap range and position relative to the nominal tap.
 */
#include "core/engineering/solverarrays.h"

#include "platform/checked.h"

namespace wexa {

void GetRelativeTapRange(int32_t Tapmin, int32_t Tapmax, int32_t Tapnom, int32_t Tapstand, int32_t& RelMin,
                         int32_t& RelMax, int32_t& RelPos) {
  // Taps 5 to 1 with nominal 3 and position 2 give -2, 2 and 1.
  const bool reversed = Tapmin > Tapmax;
  const auto relative = [&](int32_t tap) {
    const int32_t d = CheckedSub(tap, Tapnom);
    return reversed ? CheckedNeg(d) : d;
  };
  // All three are computed before any output is written, so an overflow leaves the outputs
  // unchanged.
  const int32_t lo = relative(Tapmin);
  const int32_t hi = relative(Tapmax);
  const int32_t at = relative(Tapstand);
  RelMin = lo;
  RelMax = hi;
  RelPos = at;
}

}  // namespace wexa
