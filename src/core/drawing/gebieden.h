// Supply areas: the part of the network that one transformer side, one winding pair of a
// three-winding transformer or one source feeds, numbered into every object's GebiedInt.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;

// GebiedInt := 0 on every node, element, branch, three-winding transformer and secondary
// object; the areas count as not determined.
void ResetGebieden(TNetwerk& network);
// Numbers the areas unless they are determined and force is false (count then stays). count
// receives the number of traces (at most 32767, the highest area number); an object reached by
// several traces keeps the number of the smallest; a secondary object takes its carrier's number
// (0 without a carrier). Without the trace analyses wired in nothing is numbered and the areas
// stay undetermined.
void BepaalGebieden(TNetwerk& network, bool force, int32_t& count);

}  // namespace wexa
