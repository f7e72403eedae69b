// The branch, element and secondary kinds of the round-trip network, added by the tests of
// those sections; and the fields of those kinds that the file by design does not keep as
// they were built (the round-trip comparison leaves them out).
#pragma once

#include <string>
#include <vector>

namespace wexa::fileformat_test {

struct TRoundTripNetwork;

inline void AddObjectSectionKinds(TRoundTripNetwork&) {}

inline std::vector<std::string> ObjectSectionFieldsNotKept() { return {}; }

}  // namespace wexa::fileformat_test
