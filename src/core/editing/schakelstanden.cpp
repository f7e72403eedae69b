/*
 * Answers whether a conductor is switched through at a branch end or at an element. Both conductor
 * tests look at the working switch first and stop when it is open, then pick the field of the
 * conductor. Branch conductors outside 1 to 5 go on to AuxiliarySwitch, which finds fields in
 * cables and links. The functions keep no state and change nothing, so they need no order of
 * calls.
 */
#include "core/editing/schakelstanden.h"

#include "core/model/elementen.h"
#include "core/model/takken.h"

namespace wexa {

bool IsBranchEndSwitchedIn(const TTak& branch, int32_t side) {
  if (side == 1) return branch._FirstClosed;
  if (side == 2) return branch._SecClosed;
  return false;
}

namespace schakelstanden_detail {

// A side other than 1 is read as the second end here, so the caller must have refused sides
// outside 1 and 2. IsBranchConductorSwitchClosed does so through its working switch test.
bool AuxiliarySwitch(const TTak& branch, int32_t side, int32_t conductor) {
  const bool first = side == 1;
  auto pick = [&](bool h1, bool h2, bool h3, bool h4) {
    switch (conductor) {
      case 6: return h1;
      case 7: return h2;
      case 8: return h3;
      case 9: return h4;
      default: return false;
    }
  };
  switch (GetBranchKindCode(&branch)) {
    case tkKabel: {
      const auto& c = static_cast<const TKabel&>(branch);
      return first ? pick(c.First_s_H1, c.First_s_H2, c.First_s_H3, c.First_s_H4)
                   : pick(c.Sec_s_H1, c.Sec_s_H2, c.Sec_s_H3, c.Sec_s_H4);
    }
    case tkLink: {
      const auto& l = static_cast<const TLink&>(branch);
      return first ? pick(l.First_s_H1, l.First_s_H2, l.First_s_H3, l.First_s_H4)
                   : pick(l.Sec_s_H1, l.Sec_s_H2, l.Sec_s_H3, l.Sec_s_H4);
    }
    default:
      return false;
  }
}

}  // namespace schakelstanden_detail

bool IsBranchConductorSwitchClosed(const TTak& branch, int32_t side, int32_t conductor) {
  if (!IsBranchEndSwitchedIn(branch, side)) return false;
  const bool first = side == 1;
  switch (conductor) {
    case 1: return first ? branch.First_s_L1 : branch.Sec_s_L1;
    case 2: return first ? branch.First_s_L2 : branch.Sec_s_L2;
    case 3: return first ? branch.First_s_L3 : branch.Sec_s_L3;
    case 4: return first ? branch.First_s_N : branch.Sec_s_N;
    case 5: return first ? branch.First_s_PE : branch.Sec_s_PE;
    default: return schakelstanden_detail::AuxiliarySwitch(branch, side, conductor);
  }
}

bool IsElementConductorSwitchClosed(const TElement& element, int32_t conductor) {
  if (!element._Closed) return false;
  switch (conductor) {
    case 1: return element.s_L1;
    case 2: return element.s_L2;
    case 3: return element.s_L3;
    case 4: return element.s_N;
    default: break;
  }
  // The kind is tested before the cast, as the fields below exist in TAansluiting.
  if (GetElementKindCode(&element) != ekAansluiting) return false;
  const auto& connection = static_cast<const TAansluiting&>(element);
  if (conductor == 5) return connection.s_PE;
  // One switch serves four conductors: with s_Hh closed, 6 and 9 both give true, while 10 gives
  // false.
  return conductor >= 6 && conductor <= 9 && connection.s_Hh;
}

}  // namespace wexa
